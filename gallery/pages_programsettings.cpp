// Gallery pages of the program settings page on the Parameter screen, one per
// tab the operator reaches there, and the tabs the page keeps hidden made
// current just for the picture: a supervisor's panel on a machine whose
// controller tells its versions and that has five back-gauge fingers, with
// the stores in the panel's data folder. The hidden tabs show what their
// managers would report; none of them runs a system command here.

#include "gallery.h"
#include "samplemachine.h"

#include "core/datetimemanager.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/userrole.h"
#include "machine/machinenodebase.h"
#include "modes/parametermode.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "settings/paramsprogram.h"
#include "tool/itoolpersistentstorage.h"

#include <QLabel>
#include <QListView>
#include <QMap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <memory>

namespace {

// A controller with its firmware, safety firmware and operating system.
class VersionedMachine : public machine::MachineNodeBase
{
public:
    bool getFirmwareVersion(int &major, int &minor, int &patch) override { return fill(major, minor, patch, 2, 14, 3); }
    bool getFirmwareVersionSty(int &major, int &minor, int &patch) override
    {
        return fill(major, minor, patch, 1, 6, 0);
    }
    bool getLasalOsVersion(int &major, int &minor, int &patch) override { return fill(major, minor, patch, 1, 3, 7); }

private:
    static bool fill(int &major, int &minor, int &patch, int first, int second, int third)
    {
        major = first;
        minor = second;
        patch = third;
        return true;
    }
};

// The tool store as the page sees it: only its file is shown.
class ToolStoreFile : public IToolPersistentStorage
{
public:
    void factoryReset() override {}
    void closeConnection() override {}
    void openConnection() override {}
    void changeConnection(const QString &) override {}
    QString getName() override { return QStringLiteral("/home/pavrik/Databases/ToolDb"); }
    QVector<tool::ToolDescriptor> getTools(Filter) override { return {}; }
    tool::ToolDescriptor getTool(const QString &) override { return {}; }
    void importFromResource(const QString &) override {}
    void exportToResource(const QString &, const QString &, int, bool) override {}
};

} // namespace

std::unique_ptr<machine::MachineNodeBase> gallery::versionedController()
{
    return std::make_unique<VersionedMachine>();
}

namespace {

// What the pages are built with; made once, gone with the application.
struct Panel
{
    Panel()
    {
        // Fingers 0 to 4, the second one in use.
        auto finger = QSharedPointer<ParameterDescriptor>::create();
        finger->setNr(570);
        finger->setValue(1.0, 0.0, 4.0);
        if (!providers.parameterProvider()->save(finger))
            qWarning("the gallery's machine has no back-gauge fingers");
    }

    VersionedMachine machine;
    DataProviders providers{nullptr, nullptr, new ToolStoreFile, new ParameterDatabase(nullptr), nullptr};
    ScreenContext context{providers, gallery::screenContext().settings(), machine, gallery::screenContext().jobNode()};
};

Panel &panel()
{
    static std::unique_ptr<Panel> made;
    if (!made) {
        made = std::make_unique<Panel>();
        qAddPostRoutine([] { made.reset(); });
    }
    return *made;
}

// Puts the gallery's settings back when the page goes, for the pages after it.
class SettingsRestorer : public QObject
{
public:
    SettingsRestorer(QObject *page, SettingsService &settings)
        : QObject(page)
        , _settings(settings)
    {
        for (const QString &key : keys())
            _values.insert(key, settings.values().value(key));
    }
    ~SettingsRestorer() override
    {
        _settings.write([this](PavrikSettings &values) {
            for (auto value = _values.cbegin(); value != _values.cend(); ++value) {
                if (value->isValid())
                    values.setValue(value.key(), *value);
                else
                    values.remove(value.key());
            }
        });
    }

    static QString Material() { return QStringLiteral("APPLICATION/DATABASE-Material"); }
    static QString Profile() { return QStringLiteral("APPLICATION/DATABASE-Profile"); }

private:
    // What the pages below write: the role, the databases and the input
    // defaults.
    static QStringList keys()
    {
        return {QStringLiteral("APPLICATION/ROLE"),
                Material(),
                Profile(),
                QStringLiteral("SETTINGS/GRAPHICMODE-PinchRotateSnapAngle"),
                QStringLiteral("SETTINGS/GRAPHICMODE-GridSpacing"),
                QStringLiteral("SETTINGS/GRAPHICMODE-PrecutOffsetRounding"),
                QStringLiteral("SETTINGS/EASYMODE-DefaultPrecut"),
                QStringLiteral("SETTINGS/EASYMODE-DefaultLength"),
                QStringLiteral("SETTINGS/HEM-OneLine"),
                QStringLiteral("CONFIGURATION/NETWORK-Drives"),
                QStringLiteral("SETTINGS/JOBDATA-JobDataExportEnabled"),
                QStringLiteral("SETTINGS/JOBDATA-JobDataExportDirectory")};
    }

    SettingsService &_settings;
    QMap<QString, QVariant> _values;
};

std::unique_ptr<ParameterMode> buildScreen(const gallery::Context &page)
{
    ScreenContext &context = panel().context;
    SettingsService &settings = context.settings();
    auto *restorer = new SettingsRestorer(nullptr, settings);
    settings.write([&page](PavrikSettings &values) {
        values.setRole(dx_core::UserRole::SUPERVISOR);
        values.setValue(SettingsRestorer::Material(), QStringLiteral("/home/pavrik/Databases/MaterialDb"));
        values.setValue(SettingsRestorer::Profile(), QStringLiteral("/home/pavrik/Databases/ProfileDb"));
        // A workshop's input defaults: sheets of 2 m with a short precut.
        values.setPinchRotateSnapAngle(15);
        values.setGridSpacing(10.0);
        values.setPrecutOffsetRounding(0.5);
        values.setDefaultPrecut(5.0);
        values.setDefaultLength(2000.0);
        values.setHemInOneLineEnabled(true);
        // Two shares of the office server, and job records written to a
        // stick.
        // Named in the page's language, as the workshop would name them.
        values.setConfigNetworkDrives(
                {QStringLiteral(R"({"domain":"%1","hasPasword":true,"ip":"192.168.10.5","name":"%2",)"
                                R"("path":"%3","user":"%4"})")
                         .arg(gallery::sample(page, "PLANT"), gallery::sample(page, "Design"),
                              gallery::sample(page, "cad/profiles"),
                              gallery::sample(page, "bending")),
                 QStringLiteral(R"({"domain":"","hasPasword":false,"ip":"192.168.10.5","name":"%1",)"
                                R"("path":"%2","user":""})")
                         .arg(gallery::sample(page, "Archive"), gallery::sample(page, "archive"))});
        values.setJobDataExportEnabled(true);
        values.setJobDataExportDirectory(gallery::sample(page, "/media/usb0/Orders"));
    });
    auto screen = std::make_unique<ParameterMode>(context);
    restorer->setParent(screen.get());
    screen->changeState(ParameterMode::Program);
    return screen;
}

std::unique_ptr<QWidget> buildTab(const gallery::Context &page, const char *button)
{
    std::unique_ptr<ParameterMode> screen = buildScreen(page);
    screen->findChild<ParamsProgram *>()->findChild<QToolButton *>(QLatin1String(button))->click();
    return screen;
}

// A hidden tab made current without entering it, which would start its
// managers' commands; its slots get what the managers would report.
std::unique_ptr<QWidget> buildHiddenTab(const gallery::Context &context, int tab,
                                        const std::function<void(ParamsProgram &)> &fill)
{
    std::unique_ptr<ParameterMode> screen = buildScreen(context);
    auto *page = screen->findChild<ParamsProgram *>();
    page->findChild<QTabWidget *>(QStringLiteral("TABW_ParamsProgram"))->setCurrentIndex(tab);
    fill(*page);
    return screen;
}

void fillNetwork(ParamsProgram &page)
{
    const QString address = QStringLiteral("192.168.10.21");
    const QString netmask = QStringLiteral("255.255.255.0");
    const QString gateway = QStringLiteral("192.168.10.1");
    QMetaObject::invokeMethod(&page, "onWiredNetworkSettingsRetrieved", Q_ARG(bool, false), Q_ARG(QString, address),
                              Q_ARG(QString, netmask), Q_ARG(QString, gateway));
    QMetaObject::invokeMethod(&page, "onWiredNetworkConnected", Q_ARG(QString, address), Q_ARG(QString, netmask),
                              Q_ARG(QString, gateway));
    QMetaObject::invokeMethod(&page, "onWiredNetworkStateChanged", Q_ARG(int, 2));
    // The addresses of the panel itself, not of the machine the gallery
    // runs on.
    auto *addresses = page.findChild<QListView *>(QStringLiteral("LV_IpAdresses"));
    if (auto *model = qobject_cast<QStringListModel *>(addresses->model()))
        model->setStringList({QStringLiteral("192.168.200.1"), address});
    page.findChild<QLabel *>(QStringLiteral("LB_MacAdressMachineValue"))->setText(QStringLiteral("00:60:65:4A:1C:02"));
    page.findChild<QLabel *>(QStringLiteral("LB_MacAdressOtherValue"))->setText(QStringLiteral("00:60:65:4A:1C:03"));
}

// The drive group lies below the other groups: scrolled to, with the
// first stored drive shown.
void fillDrives(ParamsProgram &page)
{
    fillNetwork(page);
    auto *drives = page.findChild<QListView *>(QStringLiteral("LV_MountedDrives"));
    drives->setCurrentIndex(drives->model()->index(1, 0));
    auto *area = page.findChild<QScrollArea *>(QStringLiteral("SA_Network"));
    auto *group = page.findChild<QWidget *>(QStringLiteral("GB_NetworkDrives"));
    QTimer::singleShot(0, area, [area, group] { area->verticalScrollBar()->setValue(group->y()); });
}

void fillDateTime(ParamsProgram &page)
{
    QMetaObject::invokeMethod(&page, "onTimezoneListUpdated",
                              Q_ARG(QStringList, (QStringList{QStringLiteral("Europe/Berlin"),
                                                              QStringLiteral("Europe/Vienna"),
                                                              QStringLiteral("Europe/Zurich")})));
    DateTimeManager::DateTime now;
    now.setYear(2026);
    now.setMonth(12);
    now.setDay(18);
    now.setHours(9);
    now.setMinutes(42);
    now.setTimezone(QStringLiteral("Europe/Berlin"));
    now.setSystemClockSynched(true);
    QMetaObject::invokeMethod(&page, "onDateTimeEvaluated", Q_ARG(DateTimeManager::DateTime, now));
}

const gallery::Registration registration([] {
    const struct
    {
        const char *name;
        const char *button;
    } tabs[] = {
        {"settings_program_general", "BTN_ParameterGeneral"},
        {"settings_program_language", "BTN_ParameterLanguage"},
        {"settings_program_database", "BTN_ParameterDatabase"},
        {"settings_program_input", "BTN_ParameterInput"},
    };
    for (const auto &tab : tabs) {
        const char *button = tab.button;
        gallery::addPage({QLatin1String(tab.name),
                          [button](const gallery::Context &page) { return buildTab(page, button); }});
    }
    gallery::addPage({QStringLiteral("settings_program_network"),
                      [](const gallery::Context &page) { return buildHiddenTab(page, 5, fillNetwork); }});
    gallery::addPage({QStringLiteral("settings_program_network_drives"),
                      [](const gallery::Context &page) { return buildHiddenTab(page, 5, fillDrives); }});
    gallery::addPage({QStringLiteral("settings_program_jobdata"),
                      [](const gallery::Context &page) { return buildHiddenTab(page, 6, [](ParamsProgram &) {}); }});
    gallery::addPage({QStringLiteral("settings_program_datetime"),
                      [](const gallery::Context &page) { return buildHiddenTab(page, 7, fillDateTime); }});
});

} // namespace
