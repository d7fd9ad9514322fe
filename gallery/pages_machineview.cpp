// Gallery pages of the 2D machine view and the sequence view: a U with
// return flanges and a hemmed cover profile, each at its first, a middle and
// its last step, over the built-in tool store of a KOR machine.

#include "gallery.h"

#include "animation/machineview.h"
#include "animation/progressstate.h"
#include "animation/sequenceview.h"
#include "core/pavriksettings.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "testsupport/builtintools.h"
#include "tool/tooldatabase.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QWidget>

namespace {

struct Point
{
    QPointF position;
    int stepNr = 0; // 0: an end point
    bool backwards = false;
    Instruction instruction = Instruction::NO_ACTION;
    int hem = 0; // 1 opening, 2 closing
};

QSharedPointer<profile::ProfileDescriptor> profileOf(const QVector<Point> &points)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    descriptor->setLength(2000.0);
    for (int i = 0; i < points.size(); ++i) {
        const Point &p = points.at(i);
        descriptor->appendPoint(profile::ProfilePoint(p.position.x(), p.position.y()), TaperedPointSet::MAIN, 0);
        profile::BendPoint bend;
        if (p.stepNr > 0) {
            // Both bends of a hem carry the fold's (closing) point.
            bend.setPointIndex(p.hem == 1 ? i + 1 : i);
            bend.setBend1(p.stepNr);
            bend.setBendPlane1(p.backwards ? QStringLiteral("LEFT") : QStringLiteral("RIGHT"));
            bend.setInstruction(p.instruction);
            if (p.hem == 1)
                bend.setDirection(2);
            if (p.hem == 2) {
                bend.setClosingHem(true);
                bend.setTurnOverType(QStringLiteral("LEFT"));
            }
        }
        descriptor->appendBend(bend, 0);
    }
    return descriptor;
}

// A U with return flanges, 1.5 mm steel.
QSharedPointer<profile::ProfileDescriptor> uProfile()
{
    return profileOf({{{30, -60}},
                      {{0, -60}, 1},
                      {{0, 0}, 2},
                      {{120, 0}, 3, false, Instruction::TURN},
                      {{120, -60}, 4},
                      {{90, -60}}});
}

// A cover with a closed hem at its start, the last bend worked backwards.
QSharedPointer<profile::ProfileDescriptor> hemmedProfile()
{
    return profileOf({{{20, -1.6}},
                      {{0, -1.6}, 1, false, Instruction::NO_ACTION, 1},
                      {{0, 0}, 2, false, Instruction::NO_ACTION, 2},
                      {{100, 0}, 3, true, Instruction::ROTATE},
                      {{100, -40}}});
}

DataProviders machineProviders()
{
    PavrikSettings settings;
    testsupport::chooseBuiltInKorTools(settings);
    settings.sync();
    return DataProviders(nullptr, nullptr, new tool::ToolDatabase, nullptr, nullptr);
}

std::shared_ptr<Pipeline> pipelineOf(const DataProviders &providers,
                                      const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    auto pipeline = std::make_shared<Pipeline>(providers);
    pipeline->setClampBeamTool(testsupport::builtInKorClampBeamTool());
    pipeline->setProfile(profile);
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    return pipeline;
}

enum class Shown { First, Middle, Last };

// The sequence tab's pair of views: the machine view big at the step, the
// sequence view small beside it.
class MachinePage : public QWidget
{
public:
    MachinePage(const QSharedPointer<profile::ProfileDescriptor> &profile, Shown shown)
        : _providers(machineProviders())
        , _pipeline(pipelineOf(_providers, profile))
        , _progress(QSharedPointer<ProgressState>::create())
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Style::GREY);
        setPalette(p);
        const int count = _pipeline->stepCount(0);
        const int step = shown == Shown::First ? 0 : shown == Shown::Middle ? count / 2 : count - 1;
        _progress->setState(step, 0);
        _machine = new animation::MachineView(_providers, _pipeline, _progress, this);
        _machine->setBgLimitValues(5.9, 750);
        _machine->setBigGraphicView(true);
        _sequence = new animation::SequenceView(_pipeline, _progress, this);
        _sequence->setBigGraphicView(false);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(8);
        layout->addWidget(_machine, 3);
        layout->addWidget(_sequence, 1);
    }

private:
    DataProviders _providers;
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProgressState> _progress;
    animation::MachineView *_machine = nullptr;
    animation::SequenceView *_sequence = nullptr;
};

// The sequence view big, on a profile half sequenced: green step numbers,
// red question marks.
class SequencePage : public QWidget
{
public:
    SequencePage()
        : _pipeline(pipelineOf(DataProviders(), uProfile()))
        , _progress(QSharedPointer<ProgressState>::create())
    {
        (void)_pipeline->unsequenceLastStep();
        (void)_pipeline->unsequenceLastStep();
        _progress->setState(0, 0);
        auto *view = new animation::SequenceView(_pipeline, _progress, this);
        view->setBigGraphicView(true);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }

private:
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProgressState> _progress;
};

template<Shown shown>
std::unique_ptr<QWidget> buildU(const gallery::Context &)
{
    return std::make_unique<MachinePage>(uProfile(), shown);
}

template<Shown shown>
std::unique_ptr<QWidget> buildHemmed(const gallery::Context &)
{
    return std::make_unique<MachinePage>(hemmedProfile(), shown);
}

const gallery::Registration registration([] {
    gallery::addDisplayPage({QStringLiteral("machine-view-u-first"), &buildU<Shown::First>});
    gallery::addDisplayPage({QStringLiteral("machine-view-u-middle"), &buildU<Shown::Middle>});
    gallery::addDisplayPage({QStringLiteral("machine-view-u-last"), &buildU<Shown::Last>});
    gallery::addDisplayPage({QStringLiteral("machine-view-hemmed-first"), &buildHemmed<Shown::First>});
    gallery::addDisplayPage({QStringLiteral("machine-view-hemmed-middle"), &buildHemmed<Shown::Middle>});
    gallery::addDisplayPage({QStringLiteral("machine-view-hemmed-last"), &buildHemmed<Shown::Last>});
    gallery::addDisplayPage({QStringLiteral("sequence-view"), [](const gallery::Context &) -> std::unique_ptr<QWidget> {
                                 return std::make_unique<SequencePage>();
                             }});
});

} // namespace
