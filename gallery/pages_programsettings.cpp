// Gallery pages of the program settings page on the Parameter screen, one per
// tab the operator reaches there: a supervisor's panel on a machine whose
// controller tells its versions, with the stores in the panel's data folder.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/userrole.h"
#include "machine/machinenodebase.h"
#include "modes/parametermode.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "settings/paramsprogram.h"
#include "tool/itoolpersistentstorage.h"

#include <QToolButton>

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

// What the pages are built with; made once, gone with the application.
struct Panel
{
    VersionedMachine machine;
    DataProviders providers{nullptr, nullptr, new ToolStoreFile, nullptr, nullptr};
    ScreenContext context{providers, gallery::screenContext().settings(), &machine, gallery::screenContext().jobNode()};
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
        , _role(settings.values().role())
        , _material(settings.values().value(Material()))
        , _profile(settings.values().value(Profile()))
    {
    }
    ~SettingsRestorer() override
    {
        _settings.write([this](PavrikSettings &values) {
            values.setRole(dx_core::UserRole::USER_ROLE(_role));
            restore(values, Material(), _material);
            restore(values, Profile(), _profile);
        });
    }

    static QString Material() { return QStringLiteral("APPLICATION/DATABASE-Material"); }
    static QString Profile() { return QStringLiteral("APPLICATION/DATABASE-Profile"); }

private:
    static void restore(PavrikSettings &values, const QString &key, const QVariant &value)
    {
        if (value.isValid())
            values.setValue(key, value);
        else
            values.remove(key);
    }

    SettingsService &_settings;
    int _role;
    QVariant _material;
    QVariant _profile;
};

std::unique_ptr<QWidget> buildTab(const char *button)
{
    ScreenContext &context = panel().context;
    SettingsService &settings = context.settings();
    auto *restorer = new SettingsRestorer(nullptr, settings);
    settings.write([](PavrikSettings &values) {
        values.setRole(dx_core::UserRole::SUPERVISOR);
        values.setValue(SettingsRestorer::Material(), QStringLiteral("/home/pavrik/Databases/MaterialDb"));
        values.setValue(SettingsRestorer::Profile(), QStringLiteral("/home/pavrik/Databases/ProfileDb"));
    });
    auto screen = std::make_unique<ParameterMode>(context);
    restorer->setParent(screen.get());
    screen->changeState(ParameterMode::Program);
    screen->findChild<ParamsProgram *>()->findChild<QToolButton *>(QLatin1String(button))->click();
    return screen;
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
    };
    for (const auto &tab : tabs) {
        const char *button = tab.button;
        gallery::addPage({QLatin1String(tab.name), [button](const gallery::Context &) { return buildTab(button); }});
    }
});

} // namespace
