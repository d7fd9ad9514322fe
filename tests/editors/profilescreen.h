#pragma once

#include "editors/profilebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"

#include <QLabel>

// A profile screen as the operating screens build one: a content widget in
// the base's frame, the profile loaded by id through the Pipeline, and the
// base's protected operations open to the test.
class ProfileScreen : public ProfileBase
{
public:
    explicit ProfileScreen(ScreenContext &context, ScreenId id = ScreenId::Easy)
        : ProfileBase(id, context)
    {
        setupTableViewUi(new QLabel(QStringLiteral("content")));
        retranslate();
    }

    QString title() const override { return QStringLiteral("Profiles"); }

    void loadProfile(const QUuid &id, bool importFromOtherMode) override
    {
        takeProfile(id);
        ProfileBase::loadProfile(id, importFromOtherMode);
    }

    using ProfileBase::loadProfile;
    using ProfileBase::checkForPowermode;
    using ProfileBase::checkForValidProfileBaseData;
    using ProfileBase::profileBaseData;
    using ProfileBase::setProfileModified;
    using ProfileBase::showSaveCurrentProfileDialog;
    using ProfileBase::updateMaterial;
    using ProfileBase::updateProfileBaseData;

    int saveButtonUpdates = 0;

protected:
    void setLanguageResources() override {}
    void updateSaveButtons() override { ++saveButtonUpdates; }
};

// Stores a machine parameter; the stores of a test start without any.
inline bool storeParameter(const QSharedPointer<ParameterProvider> &parameters, int number, double value)
{
    auto descriptor = QSharedPointer<ParameterDescriptor>::create();
    descriptor->setNr(number);
    descriptor->setValue(value, -100000.0, 100000.0);
    return parameters->save(descriptor);
}
