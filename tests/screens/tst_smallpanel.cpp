#include "appdata/paramsexport.h"
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/valueedit.h"
#include "editors/profilebasedataeditor.h"
#include "editors/profilebasedatawizard.h"
#include "explorer/pavrikexplorer.h"
#include "explorer/profileselectiondialog.h"
#include "keyboard/digitbutton.h"
#include "keyboard/keyboard.h"
#include "modes/parametermode.h"
#include "modes/shearmode.h"
#include "navigation/drawsidemenu.h"
#include "navigation/easysidemenu.h"
#include "navigation/parametersidemenu.h"
#include "navigation/sidemenustyle.h"
#include "screens/screencontext.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include "testsupport/firstchoiceanswers.h"
#include "testsupport/modaldriver.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// What each family of the screens' parts shows of the small panel's compact
// form, made the way its screen makes it.
enum class Probe {
    EasySideMenuWidth,
    ParameterSideMenuWidth,
    DigitPadSheet,
    DigitKeyLook,
    BaseDataFields,
    ProfileExplorerButtons,
    ExportPageButtons,
};

// A context whose panel is one size over a settings file that names the
// other: whatever asked the file on the spot would take the wrong form.
class PanelCase
{
public:
    PanelCase(const QSize &contextPanel, const QSize &filePanel)
        : _panel(QStringLiteral("context-panel.ini"))
    {
        _fixture.settings().set(&PavrikSettings::setFullScreenSize, filePanel);
        _panel.set(&PavrikSettings::setFullScreenSize, contextPanel);
        _panel.set(&PavrikSettings::setDatabaseDirectory, _fixture.path());
        _context = std::make_unique<ScreenContext>(_fixture.providers(), _panel, *_fixture.machineNode(),
                                                   *_fixture.jobNode());
    }

    ScreenContext &context() const { return *_context; }

private:
    testsupport::ScreenFixture _fixture;
    SettingsService _panel;
    std::unique_ptr<ScreenContext> _context;
};

// A part the probe looks at; its absence ends the run, so that no row passes
// on a form that was never made.
template<typename T>
T *present(T *part, const char *what)
{
    if (!part)
        qFatal("no %s", what);
    return part;
}

template<typename T>
QList<T *> present(const QList<T *> &parts, const char *what)
{
    if (parts.isEmpty())
        qFatal("no %s", what);
    return parts;
}

// Whether the part shows its compact form.
bool compactForm(Probe probe, ScreenContext &context)
{
    switch (probe) {
    case Probe::EasySideMenuWidth: {
        const navigation::EasySideMenu menu(context);
        return menu.minimumWidth() == navigation::c_sideMenuWidthEC;
    }
    case Probe::ParameterSideMenuWidth: {
        ParameterMode screen(context);
        screen.ensureContent();
        const auto *menu = present(screen.findChild<navigation::ParameterSideMenu *>(), "parameter side menu");
        return menu->minimumWidth() == navigation::c_sideMenuWidthEC;
    }
    case Probe::DigitPadSheet: {
        const navigation::DrawSideMenu menu(context);
        const auto *pad = present(menu.findChild<keyboard::KeyBoard *>(), "digit pad");
        return pad->styleSheet() == Style::CSS_KEYBOARD_CE;
    }
    case Probe::DigitKeyLook: {
        const navigation::DrawSideMenu menu(context);
        const QList<keyboard::DigitButton *> keys = present(menu.findChildren<keyboard::DigitButton *>(), "digit keys");
        return std::all_of(keys.cbegin(), keys.cend(), [](const keyboard::DigitButton *key) {
            return key->styleSheet().startsWith(Style::CSS_PAVRIKDIGITBUTTON_CE);
        });
    }
    case Probe::BaseDataFields: {
        ShearMode screen(context);
        std::optional<bool> compact;
        testsupport::whenModalShown<ProfileBaseDataWizard>([&compact](ProfileBaseDataWizard *wizard) {
            const QList<ValueEdit *> fields = present(wizard->findChildren<ValueEdit *>(), "base data fields");
            compact = fields.first()->maximumWidth() < QWIDGETSIZE_MAX;
            wizard->reject();
        });
        screen.editProfileBaseData();
        return *present(compact ? &*compact : nullptr, "base data wizard");
    }
    case Probe::ProfileExplorerButtons: {
        ShearMode screen(context);
        std::optional<bool> compact;
        testsupport::whenModalShown<ProfileSelectionDialog>([&compact](ProfileSelectionDialog *dialog) {
            const QList<PavrikToolButton *> buttons = present(
                present(dialog->findChild<PavrikExplorer *>(), "explorer")->findChildren<PavrikToolButton *>(),
                "explorer buttons");
            compact = std::all_of(buttons.cbegin(), buttons.cend(), [](const PavrikToolButton *button) {
                return button->toolButtonStyle() == Qt::ToolButtonIconOnly;
            });
            dialog->reject();
        });
        screen.showExplorer();
        return *present(compact ? &*compact : nullptr, "profile selection dialog");
    }
    case Probe::ExportPageButtons: {
        ParameterMode screen(context);
        screen.ensureContent();
        screen.changeState(ParameterMode::Export);
        const auto *page = present(screen.findChild<ParamsExport *>(), "Export/Import page");
        const QList<PavrikToolButton *> buttons = present(page->findChildren<PavrikToolButton *>(), "page buttons");
        return std::any_of(buttons.cbegin(), buttons.cend(), [](const PavrikToolButton *button) {
            return button->minimumSize() == Style::BUTTON_SIZE_PARAMETER_SMALL;
        });
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Probe)

class tst_SmallPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theContextsPanelPicksTheForm_data();
    void theContextsPanelPicksTheForm();

private:
    QStringList _messages;
    std::unique_ptr<testsupport::FirstChoiceAnswers> _answers;
};

void tst_SmallPanel::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_SmallPanel::init()
{
    _messages.clear();
    _answers = std::make_unique<testsupport::FirstChoiceAnswers>(_messages);
}

void tst_SmallPanel::cleanup()
{
    _answers.reset();
}

void tst_SmallPanel::theContextsPanelPicksTheForm_data()
{
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QSize>("contextPanel");
    QTest::addColumn<QSize>("filePanel");
    QTest::addColumn<bool>("compact");

    const QSize large(1920, 1080);
    const struct
    {
        const char *name;
        Probe probe;
    } probes[] = {
        {"navigation: easy side menu", Probe::EasySideMenuWidth},
        {"navigation: parameter side menu", Probe::ParameterSideMenuWidth},
        {"keyboard: digit pad", Probe::DigitPadSheet},
        {"keyboard: digit keys", Probe::DigitKeyLook},
        {"editor: profile base data", Probe::BaseDataFields},
        {"explorer: profile selection", Probe::ProfileExplorerButtons},
        {"appdata: export and import", Probe::ExportPageButtons},
    };
    for (const auto &entry : probes) {
        QTest::addRow("%s, small context over a large file", entry.name)
            << entry.probe << Globals::SIZE_MIN << large << true;
        QTest::addRow("%s, large context over a small file", entry.name)
            << entry.probe << large << Globals::SIZE_MIN << false;
    }
}

void tst_SmallPanel::theContextsPanelPicksTheForm()
{
    QFETCH(Probe, probe);
    QFETCH(QSize, contextPanel);
    QFETCH(QSize, filePanel);
    QFETCH(bool, compact);

    const PanelCase panelCase(contextPanel, filePanel);
    QCOMPARE(panelCase.context().isSmallPanel(), contextPanel == Globals::SIZE_MIN);
    QCOMPARE(PavrikSettings().fullScreenSize(), filePanel);
    QCOMPARE(compactForm(probe, panelCase.context()), compact);
}

QTEST_MAIN(tst_SmallPanel)
#include "tst_smallpanel.moc"
