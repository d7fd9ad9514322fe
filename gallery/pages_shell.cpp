// Gallery pages of the application shell: the first-run configuration, the
// Home screen in its window, the Info dialog's two pages, the status header
// in its variants, and the work screens as far as they are built.

#include "gallery.h"
#include "samplemachine.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "material/material.h"
#include "modes/easymode.h"
#include "modes/handmode.h"
#include "modes/parametermode.h"
#include "modes/shearmode.h"
#include "modes/starttouchmode.h"
#include "parameter/parameter_initializationcsv.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "referencing/referencingmode.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "shell/configurationmode.h"
#include "shell/homemode.h"
#include "shell/legalmode.h"
#include "shell/pavrikmainwindow.h"
#include "widgets/style.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

void gallery::configureKorMachine(const DataProviders &providers, int electricAxes)
{
    const QSharedPointer<ParameterProvider> provider = providers.parameterProvider();
    if (!provider)
        return;
    ParameterInitializationCsv initialization(machine::MachineGlobal::KOR, 2500, 400, machine::MachineGlobal::ARRESTER(3),
                                              machine::MachineGlobal::BG(0), true, false, false, electricAxes, 4711, 2026, false,
                                              false);
    if (!initialization.initializeParameter())
        return;
    const QList<ParameterDescriptor> parameters = initialization.getParameters().valueList();
    for (const ParameterDescriptor &parameter : parameters) {
        if (provider->parameter(parameter.getNo())->getNo() != parameter.getNo())
            (void)provider->save(QSharedPointer<ParameterDescriptor>::create(parameter));
    }
    // Read back as the configuration does: the store names every parameter
    // in the page's language.
    provider->repopulate();
}

namespace {

std::unique_ptr<QWidget> configuredWindow()
{
    {
        // Before the window: Home lays out its mode grid for the control
        // type it finds at construction.
        PavrikSettings settings;
        settings.setConfigDone(true);
        settings.setControlType(0);
        settings.setServiceRemoteControl(false);
        settings.setClock(true);
        settings.sync();
    }
    auto window = std::make_unique<PavrikMainWindow>();
    gallery::configureKorMachine(window->dataProviders());
    return window;
}

std::unique_ptr<QWidget> buildHome(const gallery::Context &)
{
    {
        // No network set up, whatever a page before left behind.
        PavrikSettings settings;
        settings.setConfigNetworkDrives({});
        settings.setWifiKnownSsids(QString());
        settings.sync();
    }
    auto window = configuredWindow();
    auto *main = static_cast<PavrikMainWindow *>(window.get());
    main->homeScreen()->statusChanged(1 + 32);
    // With nothing set up the WiFi and drive buttons show no icon.
    main->showHomeMode();
    return window;
}

// Takes the network set up for one page away again when the page goes, after
// the drives and the WiFi networks were written back at their end, so the
// pages after it start without.
class NetworkSetUpRemover : public QObject
{
public:
    using QObject::QObject;
    ~NetworkSetUpRemover() override
    {
        PavrikSettings settings;
        settings.setConfigNetworkDrives({});
        settings.setWifiKnownSsids(QString());
        settings.sync();
    }
};

// Home on a panel with a network drive and a WiFi network set up, neither
// in reach at start: the two buttons between Info and Shut down show them in
// red.
std::unique_ptr<QWidget> buildHomeNetwork(const gallery::Context &)
{
    {
        PavrikSettings settings;
        settings.setConfigNetworkDrives(
                {QStringLiteral(R"({"domain":"","hasPasword":false,"ip":"nas","name":"Public","path":"public","user":""})")});
        settings.setWifiKnownSsids(QStringLiteral(R"([{"hasPassword":true,"ssid":"Workshop"}])"));
        settings.sync();
    }
    auto window = configuredWindow();
    new NetworkSetUpRemover(window.get());
    auto *main = static_cast<PavrikMainWindow *>(window.get());
    main->homeScreen()->statusChanged(1 + 32);
    main->showHomeMode();
    return window;
}

std::unique_ptr<QWidget> buildConfiguration(const gallery::Context &)
{
    // Marked done so that the flags keep the page's language.
    PavrikSettings().setConfigDone(true);
    return std::make_unique<ConfigurationMode>(gallery::screenContext());
}

// The first run after a reset, with the notice of the copy kept (or, when no
// copy could be made, of the reset left undone) under the form.
std::unique_ptr<QWidget> buildConfigurationAfterReset(bool failed)
{
    PavrikSettings().setConfigDone(true);
    auto screen = std::make_unique<ConfigurationMode>(gallery::screenContext());
    const QString folder = QStringLiteral("/home/pavrik/.local/share/Pavrik/backup-20261217-061502");
    screen->setResetNotice(failed ? QCoreApplication::translate("PavrikMainWindow",
                                                                "The stored data could not be copied to %1, so it "
                                                                "was not reset.")
                                            .arg(folder)
                                  : QCoreApplication::translate("PavrikMainWindow",
                                                                "A copy of the previous data was kept in %1.")
                                            .arg(folder),
                           failed);
    return screen;
}

// The Info dialog as the Home screen places it: 80 % wide, below the logo.
std::unique_ptr<QWidget> buildLegal(const gallery::Context &context, bool notice)
{
    auto page = std::make_unique<QWidget>();
    page->setStyleSheet(QStringLiteral("QWidget#LegalBackdrop { background-color: %1; }").arg(Style::BLUE.name()));
    page->setObjectName(QStringLiteral("LegalBackdrop"));
    auto window = configuredWindow();
    auto *main = static_cast<PavrikMainWindow *>(window.get());
    // A machine whose controller tells its versions, as the program settings
    // and the update page picture it.
    machine::MachineNodeBase *controller = gallery::versionedController().release();
    controller->setParent(page.get());
    auto *legal = new LegalMode(main->dataProviders().parameterProvider(), *controller, page.get());
    legal->setWindowFlags(Qt::Widget);
    const int offset = context.screen.height() / 5;
    legal->setFixedSize(int(0.8 * context.screen.width()), context.screen.height() - offset);
    if (notice)
        legal->legalTabRequested();
    auto *layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(0, offset - 8, 0, 8);
    layout->addWidget(legal, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The main window's stores must live as long as the dialog's provider.
    QWidget *stores = window.release();
    stores->setParent(page.get());
    stores->hide();
    return page;
}

process::ProcessContainer exampleJob(const gallery::Context &context)
{
    auto material = QSharedPointer<Material>::create();
    material->setName(gallery::sample(context, "Galvanised steel"));
    material->setThickness(1.5);
    material->setColor(Material::Zinc);
    process::ProcessContainer job;
    job.setProcessHeader(gallery::sample(context, "Parapet, double"),
                         gallery::sample(context, "Order 2026-118"), material, 120.0, 2500.0,
                         Coating::TOP, 0.0, QStringLiteral("4.3"));
    job.setPrecutRemaining(45.0);
    job.setType(ProfileType(3));
    return job;
}

// The header as the screens show it: graphic (all details), profile table,
// parameter screen, a job instruction and the controller's error page.
std::unique_ptr<QWidget> buildStatus(const gallery::Context &context)
{
    PavrikSettings().setControlType(0);
    PavrikSettings().setClock(true);
    auto page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("StatusPage"));
    page->setStyleSheet(QStringLiteral("QWidget#StatusPage { background-color: %1; }").arg(Style::GREY.name()));
    auto *layout = new QVBoxLayout(page.get());
    layout->setSpacing(24);
    const process::ProcessContainer job = exampleJob(context);
    DateTimeManager::DateTime now;
    now.setYear(2026);
    now.setMonth(12);
    now.setDay(16);
    now.setHours(14);
    now.setMinutes(5);

    SettingsService &settings = gallery::screenContext().settings();
    auto add = [&](Status *status) {
        status->slot_jobChanged(job);
        status->setMachineOnlineStatus(machine::MachineNodeBase::ONLINE);
        status->updateTime(now);
        layout->addWidget(status);
        return status;
    };
    add(new Status(settings, true, true, page.get()));
    add(new Status(settings, true, false, page.get()))->setMachineOnlineStatus(machine::MachineNodeBase::OFFLINE);
    add(new Status(settings, false, true, page.get()));
    Status *running = add(new Status(settings, true, true, page.get()));
    running->setJobRunning(true);
    running->onInstructionUpdated(Instruction::TURN);
    Status *error = add(new Status(settings, true, true, page.get()));
    error->slot_jobMessage(true, {int((1u << 23) | machine::MachineGlobal::GENERAL)});
    layout->addStretch(1);
    return page;
}

template<typename Screen>
std::unique_ptr<QWidget> buildScreen(const gallery::Context &)
{
    return std::make_unique<Screen>(gallery::screenContext());
}

// A screen that runs tables as jobs checks its profile's base data and its
// material when shown and, with none, asks in modal dialogs; the picture
// shows it with a material and without the check.
template<typename Screen>
std::unique_ptr<QWidget> buildTableScreen(const gallery::Context &context)
{
    auto screen = std::make_unique<Screen>(gallery::screenContext());
    screen->setCheckForValidProfileBaseDataEnabled(false);
    (void)screen->pipeline()->setMaterial(gallery::sampleMaterial(context));
    return gallery::withNoticesAnswered(std::move(screen));
}

// The start's notice where the profiles an interrupted import had set aside
// could not be put back, as the operator reads it over Home.
std::unique_ptr<QWidget> buildStartNotice(const gallery::Context &)
{
    const QString kept = QStringLiteral("/home/operator/.config/Torvanek/Pavrik/database/ProfileDb.previous");
    ConfirmationDialog dialog(QCoreApplication::translate("PavrikMainWindow",
                                                          "The profiles in use before an interrupted import could not "
                                                          "be put back; they are kept in %1. Please call service.")
                                  .arg(kept),
                              QCoreApplication::translate("ConfirmationDialog", "OK"), QString(), QString());
    return gallery::picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("shell_configuration"), &buildConfiguration});
    gallery::addPage({QStringLiteral("shell_configuration_backup"),
                      [](const gallery::Context &) { return buildConfigurationAfterReset(false); }});
    gallery::addPage({QStringLiteral("shell_configuration_nobackup"),
                      [](const gallery::Context &) { return buildConfigurationAfterReset(true); }});
    gallery::addPage({QStringLiteral("shell_home"), &buildHome});
    gallery::addPage({QStringLiteral("shell_home_network"), &buildHomeNetwork});
    gallery::addPage({QStringLiteral("shell_legal_machine"),
                      [](const gallery::Context &context) { return buildLegal(context, false); }});
    gallery::addPage({QStringLiteral("shell_legal_notice"),
                      [](const gallery::Context &context) { return buildLegal(context, true); }});
    gallery::addPage({QStringLiteral("shell_status"), &buildStatus});
    gallery::addPage({QStringLiteral("shell_start_notice"), &buildStartNotice});
    gallery::addPage({QStringLiteral("modes_easy"), &buildTableScreen<EasyMode>});
    gallery::addPage({QStringLiteral("modes_starttouch"), &buildTableScreen<StartTouchMode>});
    gallery::addPage({QStringLiteral("modes_shear"), &buildTableScreen<ShearMode>});
    gallery::addPage({QStringLiteral("modes_hand"), &buildScreen<HandMode>});
    gallery::addPage({QStringLiteral("modes_parameter"), &buildScreen<ParameterMode>});
    gallery::addPage({QStringLiteral("referencing"), &buildScreen<ReferencingMode>});
});

} // namespace
