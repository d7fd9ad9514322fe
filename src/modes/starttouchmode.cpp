/*
 * Sets TableScreen up for simple bend jobs and decides which profiles the screen takes.
 * openProfile filters by creator, asks for the screen to be shown and hands the id to the base's
 * loadProfile, which makes a temporary copy of an Easy profile. That load calls back
 * profileLoaded, which writes the back gauge value into the Pipeline's steps before the table is
 * drawn from them.
 */
#include "modes/starttouchmode.h"

#include "core/globals.h"
#include "dialogs/confirmationdialog.h"
#include "modes/jobstarttouchview.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/bendpoint.h"
#include "screens/screencontext.h"

const QUuid StartTouchMode::c_temporaryProfileId(QStringLiteral("{2812f257-b4b0-4266-825f-ac65627906ef}"));

StartTouchMode::StartTouchMode(ScreenContext &context, QWidget *parent)
    : TableScreen({ScreenId::StartTouch, profile::ProfileDescriptor::SIMPLE_BEND_MODE, c_temporaryProfileId,
                   &PavrikSettings::startTouchModeLastBendJob, &PavrikSettings::setStartTouchModeLastBendJob},
                  [](ScreenContext &c, const std::shared_ptr<Pipeline> &pipeline, QWidget *screen) {
                      return new JobStartTouchView(c, pipeline, screen);
                  },
                  context, parent)
{
    setObjectName(QStringLiteral("StartTouchMode"));
    requestsScreen(&StartTouchMode::pavrikStartModeRequested, ScreenId::StartTouch);
    retranslate();
}

StartTouchMode::~StartTouchMode() = default;

void StartTouchMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile)
        return;
    const profile::ProfileDescriptor::CREATOR creator = profile->getCreator();
    const bool import = creator == profile::ProfileDescriptor::EASY_MODE;
    if (import) {
        if (profile->getBendSequence(0).size() >= Globals::NR_OF_PROCESSES_SC) {
            // The controller's own wording.
            ConfirmationDialog::message(tr("EasyMode profile has to many steps to be loaded."));
            // Refused before the signal goes out and before the load, so the screen keeps the
            // profile it has.
            return;
        }
        ConfirmationDialog::message(tr("Loading EasyMode profile dismisses backgauge values."));
    } else if (creator != profile::ProfileDescriptor::SIMPLE_BEND_MODE) {
        // Profiles of other creators are dropped without a message.
        return;
    }
    emit pavrikStartModeRequested();
    loadProfile(profile->id(), import);
}

// Every sequenced bend stands at the back gauge's full travel.
void StartTouchMode::profileLoaded()
{
    if (!_currentProfile)
        return;
    const QSharedPointer<ParameterProvider> parameters = context().providers().parameterProvider();
    const int bendCount = _currentProfile->getBendCount();
    const QMap<int, profile::BendPoint> bends = _currentProfile->getBendsInPointOrder(0);
    for (const profile::BendPoint &bend : bends) {
        const int stepNr = bend.getBend1();
        // Steps run from 0 to bendCount - 2, so with a count of 5 steps 0 to 3 are written; a bend
        // with a number outside that range is left alone.
        if (stepNr < 0 || stepNr >= bendCount - 1)
            continue;
        // Without a provider the bends get 0. The bend's own angle is passed along with the gauge
        // value, as the update takes both.
        const double backgauge = parameters ? parameters->parameter(510)->getValueAsPrimitiveType() : 0.0;
        (void)_pipeline->updateStepWithBackgauge(stepNr, backgauge, bend.getBendingAngle());
    }
}

QString StartTouchMode::title() const
{
    return tr("Start Touch Mode");
}

void StartTouchMode::setLanguageResources()
{
    setButtonTexts(tr("Home"), tr("Edit profile"), tr("Select"), tr("Material"));
}
