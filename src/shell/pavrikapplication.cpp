#include "shell/pavrikapplication.h"

#include "appdata/applicationdatareplacer.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/pavrikversions.h"
#include "core/settingsfolder.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "machine/machinenodebase.h"
#include "machine/processnodes.h"
#include "service/paramsupdate.h"
#include "settings/networkdrive.h"

#include <QFont>

namespace {

// What the machine link takes from the settings, read once before the node
// is made.
machine::MachineSettings machineSettings(const PavrikSettings &settings)
{
    machine::MachineSettings machine;
    machine.library = settings.machineDll();
    machine.address = settings.machineIp();
    machine.idleDelay = settings.commDelayIdle();
    machine.referenceDelay = settings.commDelayReference();
    machine.handDelay = settings.commDelayHand();
    machine.processDelay = settings.commDelayProcess();
    machine.diagnoseDelay = settings.commDelayDiagnose();
    return machine;
}

} // namespace

// The resource trees live in libPavrik; a shared library's trees are
// registered when it is loaded, so naming them here only documents what the
// application relies on.

PavrikApplication::PavrikApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    setOrganizationName(QStringLiteral("Torvanek"));
    setApplicationName(QStringLiteral("Pavrik"));

    // Before the first read: an import cut short must not leave its copies of
    // the password hashes for good. A folder that cannot be written is told
    // to the operator by the main window.
    (void)SettingsFolder::prepare(PavrikSettings().fileName());

    language::changeTranslation();

    const PavrikSettings settings;
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(settings.unitsystem()));

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    setFont(font);

    _logger = std::make_unique<logging::LogfileLogger>();
    logging::LogfileLogger::log(QStringLiteral("This is %1 version %2.")
                                    .arg(applicationName(), PavrikVersions::appVersion()),
                                logging::LogLevel::INFO, true);
    // An update's unpacking, a 3D asset import or a network drive's mount
    // killed with the program left its folder.
    ParamsUpdate::removeLeftUnpackFolders();
    ApplicationDataReplacer::removeLeftAssetFolders();
    NetworkDrive::removeLeftCredentialFolders();

    machine::configureControl(machineSettings(settings));
    machine::control()->startStatusTimer();
}

PavrikApplication::~PavrikApplication()
{
    machine::MachineNodeBase *node = machine::control();
    node->stopStatusTimer();
    (void)node->disconnectMachine();
    logging::LogfileLogger::log(
        QStringLiteral("Finished cleaning-up of application. Application shutting down."),
        logging::LogLevel::INFO, true);
    _logger.reset();
}
