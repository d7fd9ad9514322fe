/*
 * Checks that the dialogs, menus and pages choose their compact form by the panel size of the
 * context they are given and not by the settings file. PanelCase sets the two against each other,
 * compactForm() makes one part the way its screen does and reports whether it looks compact, and
 * each part is run both ways round. Parts that open as modal dialogs are looked at in a callback
 * that has to be registered before the dialog opens, because the opening call returns only when
 * the dialog is closed.
 */
#include "appdata/paramsexport.h"
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/inputdialog.h"
#include "dialogs/materialproperties.h"
#include "dialogs/materialselectiondialog.h"
#include "dialogs/numberinputdialog.h"
#include "dialogs/passwordchangedialog.h"
#include "dialogs/valueedit.h"
#include "editors/profilebasedataeditor.h"
#include "editors/profilebasedatawizard.h"
#include "explorer/explorerdialog.h"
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
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "widgets/pavriktableview.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriktreeview.h"
#include "widgets/quantityedit.h"
#include "widgets/style.h"

#include "testsupport/firstchoiceanswers.h"
#include "testsupport/modaldriver.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// What each family of the screens' parts shows of the small panel's compact
// form, made the way its screen makes it.
enum class Probe {
    // A new value needs a case in compactForm() and an entry in the table of probes. Without the
    // case compactForm() returns false, which would let the large-context row pass without looking
    // at anything.
    EasySideMenuWidth,
    ParameterSideMenuWidth,
    DigitPadSheet,
    DigitKeyLook,
    BaseDataFields,
    ProfileExplorerButtons,
    ExportPageButtons,
    SaveAsTextEntry,
    PasswordEntry,
    NumberEntryOfAField,
    MaterialPropertiesSpacing,
    StatusHeaderLogo,
    ParameterTableFont,
    SnapValueFont,
    ProfileFolderTreeWidth,
};

// A context whose panel is one size over a settings file that names the
// other: whatever asked the file on the spot would take the wrong form.
class PanelCase
{
public:
    PanelCase(const QSize &contextPanel, const QSize &filePanel)
        : _panel(QStringLiteral("context-panel.ini"))
    {
        // The fixture's settings hold the file's size, the one a plain PavrikSettings() reads. The
        // second service holds the size the context answers with.
        _fixture.settings().set(&PavrikSettings::setFullScreenSize, filePanel);
        _panel.set(&PavrikSettings::setFullScreenSize, contextPanel);
        // The context works with the fixture's stores, so its settings have to name the folder
        // those stores live in.
        _panel.set(&PavrikSettings::setDatabaseDirectory, _fixture.path());
        _context = std::make_unique<ScreenContext>(_fixture.providers(), _panel, *_fixture.machineNode(),
                                                   *_fixture.jobNode());
    }

    ScreenContext &context() const { return *_context; }

private:
    // The context is built on the fixture and on _panel. It is declared last so that it is
    // destroyed first.
    testsupport::ScreenFixture _fixture;
    SettingsService _panel;
    std::unique_ptr<ScreenContext> _context;
};

// A part the probe looks at; its absence ends the run, so that no row passes
// on a form that was never made.
template<typename T>
T *present(T *part, const char *what)
{
    // qFatal() aborts the whole program and not just the row. The part is handed back, so the call
    // can stand in the middle of an expression.
    if (!part)
        qFatal("no %s", what);
    return part;
}

template<typename T>
QList<T *> present(const QList<T *> &parts, const char *what)
{
    // std::all_of is true for an empty list, so without this check a pad without keys would count
    // as compact.
    if (parts.isEmpty())
        qFatal("no %s", what);
    return parts;
}

// The letter pad of a text entry on the small panel: the panel's width less
// the entry's margins.
constexpr int c_smallLetterPadWidth = 1008;

bool compactLetterPad(const QWidget *entry)
{
    // On the 1024 pixel wide panel 1008 leaves 16 pixels for the margins.
    return present(entry->findChild<QFrame *>(QStringLiteral("frameLetterPad")), "letter pad")->minimumWidth()
           == c_smallLetterPadWidth;
}

bool compactDigitKeys(const QWidget *pad)
{
    const QList<keyboard::DigitButton *> keys = present(pad->findChildren<keyboard::DigitButton *>(), "digit keys");
    return std::all_of(keys.cbegin(), keys.cend(), [](const keyboard::DigitButton *key) {
        // Only the start of the sheet is compared, so a key may add rules of its own after the
        // common ones.
        return key->styleSheet().startsWith(Style::CSS_PAVRIKDIGITBUTTON_CE);
    });
}

// What `look` sees of the entry a tap on `field` opens over the dialog
// `outer`; the entry is then cancelled, and so is `outer`.
template<typename Entry>
std::optional<bool> lookAtEntry(QDialog *outer, QWidget *field, bool (*look)(const QWidget *))
{
    // Stays empty when no entry of the type Entry opens. The callers pass that on to present(),
    // which then ends the run instead of reporting a form nobody saw.
    std::optional<bool> seen;
    testsupport::whenModalShown<Entry>(
        [&seen, look](Entry *entry) {
            seen = look(entry);
            entry->reject();
        },
        outer);
    // The callback is registered by now and rejects the entry it gets to see. That order matters,
    // since a modal entry would keep this call from returning until someone closes it.
    QTest::mouseClick(field, Qt::LeftButton);
    outer->reject();
    return seen;
}

// A folder name far wider than the folder tree may grow on either panel.
QString longFolderName()
{
    return QStringLiteral("Dachrinnen, Kantteile und Anschlussbleche der Halle drei, Bauabschnitt Nord, "
                          "zweites Obergeschoss");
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
        // The side menu belongs to the content, which a screen makes only at its first show. This
        // screen is never shown, so the content is asked for here.
        screen.ensureContent();
        const auto *menu = present(screen.findChild<navigation::ParameterSideMenu *>(), "parameter side menu");
        return menu->minimumWidth() == navigation::c_sideMenuWidthEC;
    }
    case Probe::DigitPadSheet: {
        const navigation::DrawSideMenu menu(context);
        const auto *pad = present(menu.findChild<keyboard::KeyBoard *>(), "digit pad");
        // The pad has to carry exactly the compact sheet, while its keys in the next case only
        // have to begin with theirs.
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
            // A widget without a width limit has the maximum QWIDGETSIZE_MAX, so any smaller value
            // means that the field was narrowed. The first field speaks for the rest.
            compact = fields.first()->maximumWidth() < QWIDGETSIZE_MAX;
            wizard->reject();
        });
        // Opens the wizard and returns once the callback has rejected it, so `compact` is set
        // before the next line reads it.
        screen.editProfileBaseData();
        // Turns the optional into a pointer for present(): null if the wizard never opened, which
        // ends the run, and otherwise the value that was seen.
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
                // The compact explorer shows its buttons as icons without text, and every one of
                // them has to.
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
        // One button of the small size is enough here, as the page need not give that size to all
        // of its buttons. On the large panel not a single one may have it.
        return std::any_of(buttons.cbegin(), buttons.cend(), [](const PavrikToolButton *button) {
            return button->minimumSize() == Style::BUTTON_SIZE_PARAMETER_SMALL;
        });
    }
    case Probe::SaveAsTextEntry: {
        ShearMode screen(context);
        std::optional<bool> compact;
        testsupport::whenModalShown<ExplorerDialog>([&compact](ExplorerDialog *dialog) {
            // Two dialogs deep: the explorer dialog is open, and the tap on its name field opens
            // the text entry over it. lookAtEntry() closes both, which lets auxSaveProfileAs()
            // return.
            compact = lookAtEntry<InputDialog>(
                dialog, present(dialog->findChild<QLineEdit *>(QStringLiteral("LE_Name")), "name field"),
                compactLetterPad);
        });
        screen.auxSaveProfileAs();
        return *present(compact ? &*compact : nullptr, "text entry of the name");
    }
    case Probe::PasswordEntry: {
        // As the program settings page makes it, on the settings it works with.
        const PasswordChangeDialog dialog(context.settings());
        // The letter pad is part of the dialog itself, so the dialog is not shown and no callback
        // is needed.
        return compactLetterPad(&dialog);
    }
    case Probe::NumberEntryOfAField: {
        ShearMode screen(context);
        std::optional<bool> compact;
        testsupport::whenModalShown<ProfileBaseDataWizard>([&compact](ProfileBaseDataWizard *wizard) {
            // The same two steps as for the name above, with the wizard as the outer dialog and
            // the first value field as the one tapped.
            compact = lookAtEntry<NumberInputDialog>(
                wizard, present(wizard->findChildren<ValueEdit *>(), "base data fields").first(), compactDigitKeys);
        });
        screen.editProfileBaseData();
        return *present(compact ? &*compact : nullptr, "number entry of a field");
    }
    case Probe::MaterialPropertiesSpacing: {
        ShearMode screen(context);
        // A form made small on purpose gives the spacing to compare with, so no number has to be
        // kept here. It is measured before the dialog opens and goes into the callback by value.
        const MaterialProperties smallForm(true);
        const int smallSpacing =
            present(smallForm.findChild<QGridLayout *>(QStringLiteral("generalGrid")), "general grid")->verticalSpacing();
        std::optional<bool> compact;
        testsupport::whenModalShown<MaterialSelectionDialog>([&compact, smallSpacing](MaterialSelectionDialog *dialog) {
            const auto *properties = present(dialog->findChild<MaterialProperties *>(), "material properties");
            compact = present(properties->findChild<QGridLayout *>(QStringLiteral("generalGrid")), "general grid")
                          ->verticalSpacing()
                      == smallSpacing;
            dialog->reject();
        });
        screen.showMaterialSelectionDialog();
        return *present(compact ? &*compact : nullptr, "material selection dialog");
    }
    case Probe::StatusHeaderLogo: {
        ParameterMode screen(context);
        screen.ensureContent();
        const auto *header = present(screen.findChild<Status *>(), "status header");
        const auto *logo = present(header->findChild<QLabel *>(QStringLiteral("TL_Logo")), "logo");
        // The small panel's logo is the square one.
        return logo->minimumWidth() == logo->minimumHeight();
    }
    case Probe::ParameterTableFont: {
        ParameterMode screen(context);
        screen.ensureContent();
        // The table is looked at on the General page, so the screen has to be brought there first.
        screen.changeState(ParameterMode::General);
        const auto *table = present(screen.findChild<PavrikTableView *>(QStringLiteral("TV_Parameters")),
                                    "parameter table");
        return table->styleSheet().contains(QLatin1String("font-size: 16px;"));
    }
    case Probe::SnapValueFont: {
        const navigation::DrawSideMenu menu(context);
        const QList<QuantityEdit *> edits = present(menu.findChildren<QuantityEdit *>(), "value entries");
        // Every value entry in the menu has to carry the larger digits; one with another size
        // makes the form count as not compact.
        return std::all_of(edits.cbegin(), edits.cend(), [](const QuantityEdit *edit) {
            return edit->styleSheet().contains(QLatin1String("font-size: 26px;"));
        });
    }
    case Probe::ProfileFolderTreeWidth: {
        const QSharedPointer<profile::ProfileFolderModel> folders = context.providers().profileProvider()->folderTreeModel();
        // The folder has to be in the model before the explorer opens, since the width of the tree
        // comes from its longest name.
        folders->newFolder(longFolderName(), QUuid());
        ShearMode screen(context);
        std::optional<bool> compact;
        testsupport::whenModalShown<ProfileSelectionDialog>([&compact](ProfileSelectionDialog *dialog) {
            auto *tree = present(dialog->findChild<PavrikTreeView *>(QStringLiteral("folderTreeView")), "folder tree");
            // The tree takes its width once it is laid out.
            QCoreApplication::processEvents();
            // A second pass takes in the events that handling the first ones may have posted.
            QCoreApplication::processEvents();
            // The long name holds the tree at the most it may take: two
            // fifths of the panel.
            compact = tree->minimumWidth() == Globals::SIZE_MIN.width() * 2 / 5;
            dialog->reject();
        });
        screen.showExplorer();
        return *present(compact ? &*compact : nullptr, "profile selection dialog");
    }
    }
    // Reached only by a value without a case, since each case above returns.
    return false;
}

} // namespace

// Needed for the QTest column of this type. The macro has to stand at global scope, outside the
// unnamed namespace that holds the enum.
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
    // Made anew for every data row, because Qt Test runs init() and cleanup() around each row and
    // not just around each test function.
    _answers = std::make_unique<testsupport::FirstChoiceAnswers>(_messages);
}

void tst_SmallPanel::cleanup()
{
    _answers.reset();
}

// Two rows per part, with context and file always of opposite size. A part that read the file
// would look large in the first row and small in the second, and so fail both.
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
        {"dialogs: text entry of a page", Probe::SaveAsTextEntry},
        {"dialogs: password entry", Probe::PasswordEntry},
        {"dialogs: number entry of a value field", Probe::NumberEntryOfAField},
        {"dialogs: material properties", Probe::MaterialPropertiesSpacing},
        {"screens: status header", Probe::StatusHeaderLogo},
        {"service: parameter table", Probe::ParameterTableFont},
        {"navigation: value entry", Probe::SnapValueFont},
        {"explorer: folder tree", Probe::ProfileFolderTreeWidth},
    };
    for (const auto &entry : probes) {
        // The part's name begins the row's name, so a failing row shows at once which part took
        // the wrong form.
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
    // This check and the next make sure that the two sources really disagree. If both named the
    // same size, the row could pass whichever of them the part had asked.
    QCOMPARE(panelCase.context().isSmallPanel(), contextPanel == Globals::SIZE_MIN);
    QCOMPARE(PavrikSettings().fullScreenSize(), filePanel);
    // The screens and dialogs live only inside compactForm(), so they are gone before panelCase
    // takes the context away.
    QCOMPARE(compactForm(probe, panelCase.context()), compact);
}

// The parts are widgets and need a full QApplication, which this macro makes before the cases run.
QTEST_MAIN(tst_SmallPanel)
#include "tst_smallpanel.moc"
