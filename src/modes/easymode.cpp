/*
 * Sets up the table screen for profiles of easy mode and decides which profiles it accepts. The
 * shared work lies in TableScreen, which the constructor gives the screen's id, creator, temporary
 * profile id, settings accessors and a function that makes the job view. openProfile filters by
 * creator, asks for the screen and then loads by id.
 */
#include "modes/easymode.h"

#include "dialogs/confirmationdialog.h"
#include "modes/jobprocessview.h"

const QUuid EasyMode::c_temporaryProfileId(QStringLiteral("{2812f267-b4b0-4266-825f-ac65627906ef}"));

EasyMode::EasyMode(ScreenContext &context, QWidget *parent)
    : TableScreen({ScreenId::Easy, profile::ProfileDescriptor::EASY_MODE, c_temporaryProfileId,
                   &PavrikSettings::easyModeLastBendJob, &PavrikSettings::setEasyModeLastBendJob},
                  [](ScreenContext &c, const std::shared_ptr<Pipeline> &pipeline, QWidget *screen) {
                      return new JobProcessView(c, pipeline, screen);
                  },
                  context, parent)
{
    setObjectName(QStringLiteral("EasyMode"));
    requestsScreen(&EasyMode::easyModeRequested, ScreenId::Easy);
    retranslate();
}

EasyMode::~EasyMode() = default;

JobProcessView *EasyMode::processView()
{
    // The cast holds because the function passed to the constructor makes a JobProcessView.
    return static_cast<JobProcessView *>(jobView());
}

void EasyMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile)
        return;
    const profile::ProfileDescriptor::CREATOR creator = profile->getCreator();
    // Two creators pass: a SIMPLE_BEND_MODE profile is loaded as an import after a message, an
    // EASY_MODE profile as it is. Others are ignored without a request for the screen.
    const bool import = creator == profile::ProfileDescriptor::SIMPLE_BEND_MODE;
    if (import) {
        // A profile of the neighbouring table screen lacks what this screen
        // keeps per step; the operator completes it here.
        ConfirmationDialog::message(tr("Profile does not contain backgauge values, please add them."));
    } else if (creator != profile::ProfileDescriptor::EASY_MODE) {
        return;
    }
    emit easyModeRequested();
    loadProfile(profile->id(), import);
}

QString EasyMode::title() const
{
    return tr("Easy Mode");
}

void EasyMode::setLanguageResources()
{
    setButtonTexts(tr("Home"), tr("Edit profile"), tr("Select"), tr("Material"));
}
