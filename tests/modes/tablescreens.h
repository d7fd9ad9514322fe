#pragma once

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "job/jobnode.h"
#include "process/processcontainer.h"
#include "core/settingsservice.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "testsupport/manualprofile.h"
#include "testsupport/screenfixture.h"

#include <QMap>
#include <QtTest>

// What the tests of the table screens and their job views share: the
// machine parameters the tables read (the stores of a test start without
// any), tools and material in the settings, and profiles stored as the
// screens store them.

inline void storeTableParameters(const QSharedPointer<ParameterProvider> &parameters)
{
    const QMap<int, double> values{{102, 135.0}, {203, -10.0}, {204, 10.0}, {302, 500.0}, {304, 0.0},
                                   {305, 5.0},   {340, 50.0},  {341, 0.0},  {502, 3000.0}, {503, 5.0},
                                   {506, 10.0},  {510, 1000.0}};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        auto descriptor = QSharedPointer<ParameterDescriptor>::create();
        descriptor->setNr(it.key());
        descriptor->setValue(it.value(), -100000.0, 100000.0);
        QVERIFY(parameters->save(descriptor));
    }
}

inline QSharedPointer<Material> storedMaterial(const DataProviders &providers)
{
    const auto materials = providers.materialProvider()->materials();
    for (const auto &material : materials) {
        if (material->isValid())
            return material;
    }
    return {};
}

inline QSharedPointer<Material> storedMaterial(const testsupport::ScreenFixture &fixture)
{
    return storedMaterial(fixture.providers());
}

// Tools, material and the machine parameters the screens read.
inline void prepare(testsupport::ScreenFixture &fixture)
{
    fixture.selectToolsAndMaterial(storedMaterial(fixture)->id());
    storeTableParameters(fixture.providers().parameterProvider());
}

// A stored profile of the creator with these steps (back gauge in mm, end
// angle in degrees), entered as on the Easy screen.
inline QSharedPointer<profile::ProfileDescriptor> storedBends(const DataProviders &providers,
                                                              profile::ProfileDescriptor::CREATOR creator,
                                                              const QVector<QPair<double, double>> &bends,
                                                              const QString &name = QStringLiteral("Bends"))
{
    auto descriptor = testsupport::manualProfile();
    descriptor->setCreator(creator);
    descriptor->setMaterial(storedMaterial(providers)->id(), storedMaterial(providers)->thickness());
    Pipeline pipeline(providers);
    pipeline.setProfile(descriptor);
    for (int step = 1; step <= bends.size(); ++step)
        pipeline.addStepWithBackgauge(step, bends.at(step - 1).first, bends.at(step - 1).second);
    const auto profiles = providers.profileProvider();
    const QUuid id = pipeline.saveProfileAs(name, profiles->ensureNonNullTargetFolder(QUuid()), QString());
    return profiles->profile(id);
}

inline QSharedPointer<profile::ProfileDescriptor> storedBends(testsupport::ScreenFixture &fixture,
                                                              profile::ProfileDescriptor::CREATOR creator,
                                                              const QVector<QPair<double, double>> &bends,
                                                              const QString &name = QStringLiteral("Bends"))
{
    return storedBends(fixture.providers(), creator, bends, name);
}

// A stored profile of the creator with `bends` steps of 90 degrees, entered
// as on the Easy screen.
inline QSharedPointer<profile::ProfileDescriptor> storedProfile(testsupport::ScreenFixture &fixture,
                                                                profile::ProfileDescriptor::CREATOR creator, int bends,
                                                                const QString &name)
{
    QVector<QPair<double, double>> steps;
    for (int step = 1; step <= bends; ++step)
        steps.append({100.0 * (bends + 1 - step), 90.0});
    return storedBends(fixture, creator, steps, name);
}

struct Cut
{
    double width;
    int quantity;
};

// A stored profile of cuts with its precut, each cut entered as the Shear
// screen's table writes one.
inline QSharedPointer<profile::ProfileDescriptor> storedCuts(const DataProviders &providers, const QVector<Cut> &cuts,
                                                             double precut)
{
    auto descriptor = testsupport::manualProfile();
    descriptor->setCreator(profile::ProfileDescriptor::SHEAR_MODE);
    descriptor->setPrecut(precut);
    descriptor->setMaterial(storedMaterial(providers)->id(), storedMaterial(providers)->thickness());
    Pipeline pipeline(providers);
    pipeline.setProfile(descriptor);
    for (int step = 1; step <= cuts.size(); ++step) {
        pipeline.addStepWithBackgauge(step, cuts.at(step - 1).width, 0.0);
        pipeline.updateStamping(step, Stamping::SHEAR);
        (void)pipeline.updateRepetitions(step, cuts.at(step - 1).quantity);
    }
    const auto profiles = providers.profileProvider();
    const QUuid id = pipeline.saveProfileAs(QStringLiteral("Strips"), profiles->ensureNonNullTargetFolder(QUuid()),
                                            QString());
    return profiles->profile(id);
}

inline QSharedPointer<profile::ProfileDescriptor> storedCuts(testsupport::ScreenFixture &fixture,
                                                             const QVector<Cut> &cuts, double precut)
{
    return storedCuts(fixture.providers(), cuts, precut);
}

// What a profile screen writes into its job node before its job view starts,
// into the job node the view's job runner reads.
inline void shareJob(job::JobNode &node, const std::shared_ptr<Pipeline> &pipeline,
                     const QSharedPointer<Material> &material)
{
    node.setMode(Globals::EM_BEND);
    if (pipeline->profile())
        node.setJob(process::ProcessContainer(*pipeline->profile()));
    node.setMaterial(material);
}
