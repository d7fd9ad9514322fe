/*
 * Drives the material browser and its selection dialog through simulated taps, clicks and typed
 * entries, then checks the lists, the property panel, the provider, the database and the stored
 * settings. A test case gets its own directory, a store opened in it and a provider over that
 * store; the widgets are built on the provider and a settings service. Confirmation questions are
 * answered by a callback that records the text and returns a preset answer, while editor and
 * selection dialogs are operated by callbacks registered before the dialog opens. Some cases close
 * and reopen the store to tell what was written from what was only held in memory.
 */
#include "dialogs/materialmode.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "dialogs/materialeditordialog.h"
#include "dialogs/materialproperties.h"
#include "dialogs/materialselectiondialog.h"
#include "dialogs/numberinputdialog.h"
#include "dialogs/valueedit.h"
#include "material/materialdatabase.h"
#include "material/materialprovider.h"
#include "testsupport/entrydriver.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriklabel.h"
#include "widgets/pavriklistview.h"
#include "widgets/statetoolbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>

#include <memory>

using testsupport::whenModalShown;

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after, also for the single rows of a _data function. Functions declared outside the slots
// section are plain helpers and are not run as tests.
class tst_MaterialMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshSystemOpensOnTheDefault();
    void storedSelectionThatIsGone_data();
    void storedSelectionThatIsGone();
    void filtersNarrowTheList_data();
    void filtersNarrowTheList();
    void thicknessFilterIsDroppedWithTheCategory();
    void categoryChangeKeepsAListedMaterial();
    void builtInIsEditableNotRemovable();
    void addedMaterialSurvivesIntoANewDialog();
    void baseChangeIsAskedFirst_data();
    void baseChangeIsAskedFirst();
    void editUnderTheFavouritesListsAll();
    void removalAsksAndKeepsTheCategory_data();
    void removalAsksAndKeepsTheCategory();
    void refusedSaveIsShownAndChangesNothing();
    void okStoresTheSelectionCancelDoesNot();
    void compactLayoutFoldsTheFilters();
    void shownFiltersLeaveEveryNameWhole();

private:
    void openStore();
    void closeStore();
    QSharedPointer<Material> addUserMaterial(const QString &name, const QString &type, double thickness,
                                             bool favourite);
    QString dbPath() const;

    // The database lies under this directory, so cleanup() releases it only after the provider and
    // the store.
    std::unique_ptr<testsupport::CaseDir> _dir;
    QSharedPointer<MaterialDatabase> _store;
    QSharedPointer<MaterialProvider> _provider;
    // The settings the browser writes through, as the screens hand them.
    std::unique_ptr<SettingsService> _settings;
    // Filled by the answer callback in the order the questions come up and emptied in init(), so a
    // case can check both that a question was asked and that none was.
    QStringList _questions;
    // Read at the moment a question comes up, not when the callback is installed, so a case may
    // change it between two clicks.
    int _answer = ConfirmationDialog::FirstAccept;
};

namespace {

// Id of the category the store lists as Zinc. Cases store it as the last selected category, and
// use it to find the materials that share one springback base.
const QUuid c_zincType("{4eb6d46c-bc4b-4234-967d-c67f00e54e10}");

// Looks the view up by object name at any depth below the widget. The result is null when no view
// of that type has the name, and callers use it unchecked, so renaming a view in the browser means
// changing the names here too.
PavrikListView *list(QWidget &browser, const char *name)
{
    return browser.findChild<PavrikListView *>(QLatin1String(name));
}

QAbstractButton *button(QWidget &browser, const char *name)
{
    return browser.findChild<QAbstractButton *>(QLatin1String(name));
}

// Reads the column the view displays, top row first, so comparisons with this result check the
// sorting as well as the content. The position in the result equals the model row, which tap()
// relies on.
QStringList texts(PavrikListView *view)
{
    QStringList result;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        result << view->model()->index(row, view->modelColumn()).data().toString();
    return result;
}

// Gives an empty list when nothing is highlighted. Comparing with a one-element list therefore
// checks both which row is selected and that it is the only one.
QStringList selectedTexts(PavrikListView *view)
{
    QStringList result;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        result << index.data().toString();
    return result;
}

// A finger's quick tap on the row with the text.
void tap(PavrikListView *view, const QString &text)
{
    // The first row with an equal text wins, so a text should be unique in the view it is used on.
    const int row = texts(view).indexOf(text);
    // On failure the macro returns from this helper only. The test is marked as failed, but the
    // caller goes on with its next line.
    QVERIFY2(row >= 0, qPrintable(text));
    const QModelIndex index = view->model()->index(row, view->modelColumn());
    // A row outside the visible part has a rectangle outside the viewport, and a press there would
    // not hit it. The scroll therefore has to come before visualRect() is read.
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    // The release waits 40 ms after the press, so the view sees a short touch and not two events
    // at the same instant.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre, 40);
}

// Takes the size from the settings, so a case that needs the small panel must set it first.
// Waiting for exposure gives the layout a real geometry before rows are located and tapped.
void showFullScreen(QWidget &widget)
{
    widget.resize(PavrikSettings().fullScreenSize());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

// Collects the full label texts, which may differ from what a narrow label paints. Visible text is
// compared through shownText() instead, as the last case does.
QStringList panelTexts(QWidget &browser)
{
    QStringList result;
    const QList<PavrikLabel *> labels = browser.findChild<MaterialProperties *>()->findChildren<PavrikLabel *>();
    for (const PavrikLabel *label : labels)
        result << label->text();
    return result;
}

ValueEdit *field(QWidget *dialog, const char *name)
{
    return dialog->findChild<ValueEdit *>(QLatin1String(name));
}

// An unknown name gives index -1 from findText(). The comparison at the end catches that, and also
// an entry that was tapped but did not become current.
void chooseCategory(QWidget *editor, const QString &name)
{
    auto *categories = editor->findChild<QComboBox *>(QStringLiteral("categoryList"));
    testsupport::chooseEntry(categories, categories->findText(name));
    QCOMPARE(categories->currentText(), name);
}

// Serves the material editor and the selection dialog alike, since both name their accept button
// the same. A click on a disabled button would do nothing and leave the modal dialog open, so the
// enabled state is checked first.
void pressOk(QWidget *dialog)
{
    QPushButton *ok = dialog->findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

} // namespace

void tst_MaterialMode::initTestCase()
{
    // Comes before the first PavrikSettings object is made, so that the settings written by the
    // tests go to the isolated paths.
    testsupport::isolateStandardPaths();
    // The cases compare displayed texts such as "Favourites" and "0.63 mm", which depend on the
    // language and its decimal sign.
    PavrikSettings().setLocale(QLocale(QLocale::English));
}

void tst_MaterialMode::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    // Must be set before openStore(), which passes no path of its own; dbPath() builds the file
    // name from the same directory.
    settings.setDatabaseDirectory(_dir->filePath(QStringLiteral("database")));
    // Puts back the large layout, because the last two cases change the stored size to 1024 x 768.
    settings.setFullScreenSize(QSize(1920, 1080));
    // Removing the keys is not the same as storing null ids: without the keys the dialog opens on
    // Steel 0.63, with null ids it opens on the favourites with nothing highlighted.
    settings.remove(QStringLiteral("SETTINGS/LAST-SELECTED-MATERIAL"));
    settings.remove(QStringLiteral("SETTINGS/LAST-SELECTED-MATERIAL-CATEGORY"));
    settings.sync();
    _settings = std::make_unique<SettingsService>();
    openStore();
    _questions.clear();
    _answer = ConfirmationDialog::FirstAccept;
    // Replaces the real confirmation with an immediate reply, so a click that leads to a question
    // returns without anyone pressing a button. The callback captures this object, and cleanup()
    // takes it out again.
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _questions << text;
        return _answer;
    });
}

void tst_MaterialMode::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
    // Closing a modal window may need the event loop, so this polls for a while instead of
    // checking once. Otherwise a window left from one case could block the input of the next.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    closeStore();
    _settings.reset();
    _dir.reset();
}

void tst_MaterialMode::openStore()
{
    _store = QSharedPointer<MaterialDatabase>::create();
    _provider = QSharedPointer<MaterialProvider>::create(_store);
}

void tst_MaterialMode::closeStore()
{
    // The provider was created on the store, so it is let go first and the store afterwards.
    _provider.reset();
    _store.reset();
}

QString tst_MaterialMode::dbPath() const
{
    return QDir(_dir->filePath(QStringLiteral("database"))).filePath(QStringLiteral("MaterialDb"));
}

// Stores a material directly through the provider, without the editor, and returns the object so
// that the caller has its id. It has to run before the browser under test is built, as the callers
// do, for the material to be in its lists from the start.
QSharedPointer<Material> tst_MaterialMode::addUserMaterial(const QString &name, const QString &type,
                                                           double thickness, bool favourite)
{
    auto material = QSharedPointer<Material>::create();
    material->setName(name);
    Material::Type category;
    for (const Material::Type &known : _provider->materialTypes()) {
        if (known.name == type)
            category = known;
    }
    // A known category keeps its id and its springback base, so adding to Zinc leaves the base at
    // 4.0. An unknown name such as "Blei" matches nothing, the id stays null, and the material
    // founds a new category with a fresh id and base 3.0.
    material->setType(category.id.isNull() ? QUuid::createUuid() : category.id, type,
                      category.id.isNull() ? 3.0 : category.springBackBase);
    material->setThickness(thickness);
    material->setFavorite(favourite);
    // A failed save only prints a warning and the object is returned all the same; the case then
    // fails later, where it looks for the material.
    if (!_provider->save(material))
        qWarning("the fixture material was not stored");
    return material;
}

void tst_MaterialMode::freshSystemOpensOnTheDefault()
{
    MaterialSelectionDialog dialog(_provider, *_settings);
    showFullScreen(dialog);
    MaterialMode *browser = dialog.findChild<MaterialMode *>();
    QCOMPARE(selectedTexts(list(*browser, "categoryList")), QStringList{QStringLiteral("Steel")});
    QCOMPARE(selectedTexts(list(*browser, "materialList")), QStringList{QStringLiteral("Steel 0.63")});
    // The lists compare names, this compares the id, so a different material that happened to be
    // called Steel 0.63 would be noticed.
    QCOMPARE(dialog.material()->id(), DEFAULT_MATERIAL_ID);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"))->isEnabled());
    QVERIFY(panelTexts(*browser).contains(QStringLiteral("0.63 mm")));
}

void tst_MaterialMode::storedSelectionThatIsGone_data()
{
    QTest::addColumn<QUuid>("category");
    QTest::addColumn<QUuid>("material");
    QTest::addColumn<QStringList>("selectedCategory");
    QTest::addColumn<int>("listed");
    // 15 is the number of favourites among the built-in materials and 32 the number of built-in
    // materials. Changing the built-in set means changing these, and the 33 in the favourites edit
    // case.
    QTest::addRow("none stored: the favourites") << QUuid() << QUuid() << QStringList{"Favourites"} << 15;
    QTest::addRow("ids the store lacks: all") << QUuid::createUuid() << QUuid::createUuid() << QStringList() << 32;
}

void tst_MaterialMode::storedSelectionThatIsGone()
{
    QFETCH(QUuid, category);
    QFETCH(QUuid, material);
    QFETCH(QStringList, selectedCategory);
    QFETCH(int, listed);
    {
        // The settings are written in a block of their own and before the dialog is built, which
        // takes its first selection from them.
        PavrikSettings settings;
        QVERIFY(settings.setLastSelectedMaterialCategory(category));
        QVERIFY(settings.setLastSelectedMaterial(material));
    }
    MaterialSelectionDialog dialog(_provider, *_settings);
    showFullScreen(dialog);
    MaterialMode *browser = dialog.findChild<MaterialMode *>();
    PavrikListView *materials = list(*browser, "materialList");
    QCOMPARE(selectedTexts(list(*browser, "categoryList")), selectedCategory);
    QCOMPARE(materials->model()->rowCount(), listed);
    QVERIFY(selectedTexts(materials).isEmpty());
    QPushButton *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    QVERIFY(!ok->isEnabled());
    // With nothing highlighted, material() still returns an object that can be asked for
    // isValid(); it is not a null pointer.
    QVERIFY(!dialog.material()->isValid());

    // Shows that the empty start is not a dead end: one tap on a listed material enables OK and
    // makes it the result.
    tap(materials, QStringLiteral("Aluminum 0.7"));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.material()->thickness(), 0.7);
}

void tst_MaterialMode::filtersNarrowTheList_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("thicknesses");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QStringList>("listed");
    // The third column is the thickness to tap, the second what the thickness list must offer
    // before that. Zinc comes in 0.7, 0.8 and 1, so tapping 0.8 leaves one material; under the
    // favourites, 0.7 leaves four from different categories.
    QTest::addRow("a category") << QStringLiteral("Zinc") << QStringList{"0.7", "0.8", "1"} << QStringLiteral("0.8")
                                << QStringList{"Zinc 0.8"};
    QTest::addRow("the favourites") << QStringLiteral("Favourites")
                                    << QStringList{"0.5", "0.6", "0.63", "0.7", "0.8", "0.9", "1"}
                                    << QStringLiteral("0.7")
                                    << QStringList{"Aluminum 0.7", "Copper 0.7", "Steel 0.7", "Zinc 0.7"};
}

void tst_MaterialMode::filtersNarrowTheList()
{
    QFETCH(QString, category);
    QFETCH(QStringList, thicknesses);
    QFETCH(QString, thickness);
    QFETCH(QStringList, listed);
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    PavrikListView *materials = list(browser, "materialList");
    tap(list(browser, "categoryList"), category);
    // The names are taken once, before the thickness is tapped, so the loop checks the effect of
    // the category filter alone.
    const QStringList names = texts(materials);
    for (const QString &name : names) {
        // Column 0 of the model holds the material id, while the view shows another column. Going
        // from name to row to id reaches the provider's object, whose favourite flag and category
        // are then compared.
        const QSharedPointer<Material> shown =
            _provider->material(materials->model()->index(names.indexOf(name), 0).data().toUuid());
        QVERIFY(category == QLatin1String("Favourites") ? shown->favorite() : shown->type().name == category);
    }
    QCOMPARE(texts(list(browser, "thicknessList")), thicknesses);
    tap(list(browser, "thicknessList"), thickness);
    QCOMPARE(texts(materials), listed);
}

void tst_MaterialMode::thicknessFilterIsDroppedWithTheCategory()
{
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    PavrikListView *thicknesses = list(browser, "thicknessList");
    // The browser opens on Steel, so 1.5 narrows the Steel materials to one. If that filter
    // outlived the change of category, the list would be cut down to Aluminum of 1.5 instead of
    // the eight expected below.
    tap(thicknesses, QStringLiteral("1.5"));
    QCOMPARE(texts(list(browser, "materialList")), QStringList{QStringLiteral("Steel 1.5")});
    tap(list(browser, "categoryList"), QStringLiteral("Aluminum"));
    QVERIFY(selectedTexts(thicknesses).isEmpty());
    QCOMPARE(texts(list(browser, "materialList")).size(), 8);
}

void tst_MaterialMode::categoryChangeKeepsAListedMaterial()
{
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    // Created after the browser is shown, so signals sent while it opens are not counted.
    QSignalSpy chosen(&browser, &MaterialMode::selectedMaterialChanged);
    PavrikListView *materials = list(browser, "materialList");
    tap(list(browser, "categoryList"), QStringLiteral("Favourites"));
    // Steel 0.63 is a favourite too, so it is still listed after the change and stays highlighted.
    // Copper does not contain it, so the second tap clears the selection and reports a null id.
    QCOMPARE(selectedTexts(materials), QStringList{QStringLiteral("Steel 0.63")});
    // Reading last() needs at least one signal, so the browser has to report the material on a
    // category change even when it stays the same.
    QCOMPARE(chosen.last().at(0).toUuid(), DEFAULT_MATERIAL_ID);

    tap(list(browser, "categoryList"), QStringLiteral("Copper"));
    QVERIFY(selectedTexts(materials).isEmpty());
    QCOMPARE(chosen.last().at(0).toUuid(), QUuid());
    QVERIFY(browser.material() && !browser.material()->isValid());
}

void tst_MaterialMode::builtInIsEditableNotRemovable()
{
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    QVERIFY(button(browser, "editButton")->isEnabled());
    QVERIFY(!button(browser, "removeButton")->isEnabled());
    QVERIFY(button(browser, "addButton")->isEnabled());
    // A tap on the highlighted row clears it: nothing to edit.
    tap(list(browser, "materialList"), QStringLiteral("Steel 0.63"));
    QVERIFY(!button(browser, "editButton")->isEnabled());
    QVERIFY(!panelTexts(browser).contains(QStringLiteral("0.63 mm")));
}

void tst_MaterialMode::addedMaterialSurvivesIntoANewDialog()
{
    {
        MaterialSelectionDialog dialog(_provider, *_settings);
        showFullScreen(dialog);
        MaterialMode *browser = dialog.findChild<MaterialMode *>();
        // The callback has to be registered before the click on Add: the line after the click
        // already reads the lists, so the editor must have been filled in and closed by then.
        whenModalShown<MaterialEditorDialog>(
            [](MaterialEditorDialog *editor) {
                testsupport::enterText(field(editor, "nameEdit"), QStringLiteral("Dachblech"), editor);
                chooseCategory(editor, QStringLiteral("Zinc"));
                testsupport::enterNumber(field(editor, "thicknessEdit"), QStringLiteral("0.6"), editor);
                pressOk(editor);
            },
            &dialog);
        QTest::mouseClick(button(*browser, "addButton"), Qt::LeftButton);
        QCOMPARE(selectedTexts(list(*browser, "categoryList")), QStringList{QStringLiteral("Zinc")});
        QCOMPARE(selectedTexts(list(*browser, "materialList")), QStringList{QStringLiteral("Dachblech")});
        QVERIFY(button(*browser, "removeButton")->isEnabled());
        QCOMPARE(dialog.material()->name(), QStringLiteral("Dachblech"));
        // The new material leaves the springback base of Zinc alone, so no confirmation may
        // appear.
        QVERIFY(_questions.isEmpty());
        // Cancel: the material stays stored, the last selection is kept.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // A new store and provider read the database again, so finding the material below proves that
    // it was written and not merely kept by the first provider.
    closeStore();
    openStore();
    MaterialSelectionDialog next(_provider, *_settings);
    showFullScreen(next);
    MaterialMode *browser = next.findChild<MaterialMode *>();
    QCOMPARE(selectedTexts(list(*browser, "materialList")), QStringList{QStringLiteral("Steel 0.63")});
    tap(list(*browser, "categoryList"), QStringLiteral("Zinc"));
    QVERIFY(texts(list(*browser, "materialList")).contains(QStringLiteral("Dachblech")));
    // Zinc offered 0.7, 0.8 and 1 before; the added 0.6 must appear in the filter, sorted to the
    // front.
    QCOMPARE(texts(list(*browser, "thicknessList")), (QStringList{"0.6", "0.7", "0.8", "1"}));
}

void tst_MaterialMode::baseChangeIsAskedFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<double>("storedBase");
    // 4.0 is the base Zinc starts with and 5.5 the value typed into the editor, so the second
    // column tells whether the edit took effect.
    QTest::addRow("cancel drops the edit") << int(ConfirmationDialog::Rejected) << 4.0;
    QTest::addRow("ok stores it for the whole category") << int(ConfirmationDialog::FirstAccept) << 5.5;
}

void tst_MaterialMode::baseChangeIsAskedFirst()
{
    QFETCH(int, answer);
    QFETCH(double, storedBase);
    const QSharedPointer<Material> own = addUserMaterial(QStringLiteral("Rinne"), QStringLiteral("Zinc"), 0.6, false);
    // Stored before the browser is built, so it opens with Rinne highlighted and the edit button
    // can be clicked without any taps.
    PavrikSettings().setLastSelectedMaterial(own->id());
    PavrikSettings().setLastSelectedMaterialCategory(c_zincType);
    _answer = answer;
    {
        MaterialMode browser(_provider, *_settings);
        showFullScreen(browser);
        QCOMPARE(selectedTexts(list(browser, "materialList")), QStringList{QStringLiteral("Rinne")});
        // The edit changes the name along with the base. After a refused question the old name
        // must still be there, which shows that the edit is dropped as a whole and not just its
        // base value.
        whenModalShown<MaterialEditorDialog>([](MaterialEditorDialog *editor) {
            testsupport::enterText(field(editor, "nameEdit"), QStringLiteral("Rinne neu"), editor);
            testsupport::enterNumber(field(editor, "baseValueEdit"), QStringLiteral("5.5"), editor);
            pressOk(editor);
        });
        QTest::mouseClick(button(browser, "editButton"), Qt::LeftButton);
        QCOMPARE(_questions.size(), 1);
        QVERIFY(_questions.first().startsWith(
            QStringLiteral("The springback base value of the selected material category was changed.")));
        const QString name = answer == ConfirmationDialog::Rejected ? QStringLiteral("Rinne")
                                                                    : QStringLiteral("Rinne neu");
        QCOMPARE(_provider->material(own->id())->name(), name);
        // Every listed material of the category shows the base in force.
        const QVector<QSharedPointer<Material>> all = _provider->materials();
        // The base belongs to the category, not to one material. With 5.5 accepted, the built-in
        // Zinc materials must show 5.5 as well, although only Rinne was edited.
        for (const QSharedPointer<Material> &material : all) {
            if (material->type().id == c_zincType)
                QCOMPARE(material->type().springBackBase, storedBase);
        }
    }
    closeStore();
    openStore();
    // The same check on a reopened store: the first loop covers the objects in memory, this one
    // what the database holds.
    const QVector<QSharedPointer<Material>> all = _provider->materials();
    for (const QSharedPointer<Material> &material : all) {
        if (material->type().id == c_zincType)
            QCOMPARE(material->type().springBackBase, storedBase);
    }
}

void tst_MaterialMode::editUnderTheFavouritesListsAll()
{
    const QSharedPointer<Material> own = addUserMaterial(QStringLiteral("Rinne"), QStringLiteral("Zinc"), 0.6, true);
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    tap(list(browser, "categoryList"), QStringLiteral("Favourites"));
    tap(list(browser, "materialList"), QStringLiteral("Rinne"));
    whenModalShown<MaterialEditorDialog>([](MaterialEditorDialog *editor) {
        // Rinne was stored as a favourite, so one click clears the flag, and the material no
        // longer belongs to the category it was opened from.
        QTest::mouseClick(editor->findChild<QAbstractButton *>(QStringLiteral("favouriteBox")), Qt::LeftButton);
        pressOk(editor);
    });
    QTest::mouseClick(button(browser, "editButton"), Qt::LeftButton);
    // The browser reloaded the store: the provider's object is the shared one.
    QVERIFY(!_provider->material(own->id())->favorite());
    QVERIFY(selectedTexts(list(browser, "categoryList")).isEmpty());
    // Staying on the favourites would hide the material just edited. The browser drops the
    // category instead and lists the 32 built-in materials plus Rinne, with Rinne still
    // highlighted.
    QCOMPARE(texts(list(browser, "materialList")).size(), 33);
    QCOMPARE(selectedTexts(list(browser, "materialList")), QStringList{QStringLiteral("Rinne")});
}

void tst_MaterialMode::removalAsksAndKeepsTheCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("alone");
    QTest::addColumn<QStringList>("categoryAfter");
    QTest::addRow("category stays") << QStringLiteral("Zinc") << false << QStringList{"Zinc"};
    // "Blei" is not among the built-in categories; it exists only through the material added for
    // this row and goes away with it, so no category can stay selected.
    QTest::addRow("last of its category: all") << QStringLiteral("Blei") << true << QStringList();
    QTest::addRow("favourites stay") << QStringLiteral("Favourites") << false << QStringList{"Favourites"};
}

void tst_MaterialMode::removalAsksAndKeepsTheCategory()
{
    QFETCH(QString, category);
    QFETCH(bool, alone);
    QFETCH(QStringList, categoryAfter);
    const QString type = alone ? category : QStringLiteral("Zinc");
    // Saved as a favourite in each row, so that the same material can also be found under
    // Favourites, where its own category is still Zinc.
    const QSharedPointer<Material> own = addUserMaterial(QStringLiteral("Rinne"), type, 0.6, true);
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    tap(list(browser, "categoryList"), category);
    tap(list(browser, "materialList"), QStringLiteral("Rinne"));
    QVERIFY(button(browser, "removeButton")->isEnabled());

    // The refusal comes first on the same browser: the question must appear and the material must
    // survive. Only then is the answer switched and the button clicked again.
    _answer = ConfirmationDialog::Rejected;
    QTest::mouseClick(button(browser, "removeButton"), Qt::LeftButton);
    QCOMPARE(_questions, QStringList{QStringLiteral("Delete the selected material?")});
    QVERIFY(_provider->material(own->id()));

    _answer = ConfirmationDialog::FirstAccept;
    // Started after the refused attempt, so what it records comes from the real removal.
    QSignalSpy chosen(&browser, &MaterialMode::selectedMaterialChanged);
    QTest::mouseClick(button(browser, "removeButton"), Qt::LeftButton);
    QVERIFY(_provider->material(own->id()).isNull());
    Material gone;
    // The provider and the database are asked separately, since a material dropped from memory
    // alone would come back with the next start.
    QVERIFY(!_store->material(own->id(), gone));
    QCOMPARE(selectedTexts(list(browser, "categoryList")), categoryAfter);
    QVERIFY(!texts(list(browser, "materialList")).contains(QStringLiteral("Rinne")));
    QVERIFY(selectedTexts(list(browser, "materialList")).isEmpty());
    QVERIFY(!chosen.isEmpty());
    QCOMPARE(chosen.last().at(0).toUuid(), QUuid());
    QVERIFY(!panelTexts(browser).contains(QStringLiteral("0.60 mm")));
    QVERIFY(!button(browser, "removeButton")->isEnabled());
}

void tst_MaterialMode::refusedSaveIsShownAndChangesNothing()
{
    // Has to be saved before the trigger exists, because the trigger would refuse this write too.
    const QSharedPointer<Material> own = addUserMaterial(QStringLiteral("Rinne"), QStringLiteral("Zinc"), 0.6, false);
    PavrikSettings().setLastSelectedMaterial(own->id());
    PavrikSettings().setLastSelectedMaterialCategory(c_zincType);
    {
        // The store refuses every further write of a material.
        QSqlDatabase refusing = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refusing"));
        refusing.setDatabaseName(dbPath());
        QVERIFY(refusing.open());
        // The query and the connection object live in this inner block because removeDatabase()
        // must not be called while either still refers to the connection.
        QSqlQuery query(refusing);
        // A trigger is part of the database file, so one created over this second connection also
        // applies to the store's own. REPLACE counts as an insert in SQLite, so it fires for a
        // changed material as well as a new one, and ABORT undoes the statement.
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON MATERIALS "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        refusing.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refusing"));
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    whenModalShown<MaterialEditorDialog>([](MaterialEditorDialog *editor) {
        testsupport::enterText(field(editor, "nameEdit"), QStringLiteral("Rinne neu"), editor);
        pressOk(editor);
    });
    // ignoreMessage() also demands the message: the case fails if one of the three is not logged.
    // The patterns tie them to the write into MATERIALS and to the text raised by the trigger.
    QTest::ignoreMessage(QtCriticalMsg, "Database query failed!");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Query was: REPLACE INTO MATERIALS ")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^The last error was: refused")));
    QTest::mouseClick(button(browser, "editButton"), Qt::LeftButton);
    // The failure notice passes through the same callback as the questions. It is the only entry,
    // since the name was edited but not the springback base.
    QCOMPARE(_questions, QStringList{QStringLiteral("The material could not be saved.")});
    // The edit must not reach the provider's object before the write succeeds, or the browser
    // would show a name the database does not have.
    QCOMPARE(_provider->material(own->id())->name(), QStringLiteral("Rinne"));
    QCOMPARE(selectedTexts(list(browser, "materialList")), QStringList{QStringLiteral("Rinne")});
}

void tst_MaterialMode::okStoresTheSelectionCancelDoesNot()
{
    {
        MaterialSelectionDialog dialog(_provider, *_settings);
        // exec() returns only once the dialog is closed, so the taps must be arranged beforehand
        // and run from inside its event loop.
        whenModalShown<MaterialSelectionDialog>([](MaterialSelectionDialog *open) {
            MaterialMode *browser = open->findChild<MaterialMode *>();
            tap(list(*browser, "categoryList"), QStringLiteral("Copper"));
            tap(list(*browser, "materialList"), QStringLiteral("Copper 0.8"));
            QTest::mouseClick(open->findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
    // The key was removed in init(), so the default id here means that Cancel wrote no other
    // selection.
    QCOMPARE(PavrikSettings().lastSelectedMaterial(), DEFAULT_MATERIAL_ID);
    QUuid chosen;
    // Created between the two dialogs, so a change heard here can only come from the one closed
    // with OK or later.
    QSignalSpy heard(_settings.get(), &SettingsService::valueChanged);
    {
        MaterialSelectionDialog dialog(_provider, *_settings);
        whenModalShown<MaterialSelectionDialog>([](MaterialSelectionDialog *open) {
            MaterialMode *browser = open->findChild<MaterialMode *>();
            QCOMPARE(selectedTexts(list(*browser, "materialList")), QStringList{QStringLiteral("Steel 0.63")});
            tap(list(*browser, "categoryList"), QStringLiteral("Copper"));
            tap(list(*browser, "materialList"), QStringLiteral("Copper 0.8"));
            pressOk(open);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        chosen = dialog.material()->id();
        QCOMPARE(dialog.material()->thickness(), 0.8);
    }
    QCOMPARE(PavrikSettings().lastSelectedMaterial(), chosen);
    // The screens that show the material hear of the new one.
    QVERIFY(heard.contains({LAST_SELECTED_MATERIAL}));
    MaterialSelectionDialog next(_provider, *_settings);
    showFullScreen(next);
    MaterialMode *browser = next.findChild<MaterialMode *>();
    QCOMPARE(selectedTexts(list(*browser, "categoryList")), QStringList{QStringLiteral("Copper")});
    QCOMPARE(selectedTexts(list(*browser, "materialList")), QStringList{QStringLiteral("Copper 0.8")});
}

void tst_MaterialMode::compactLayoutFoldsTheFilters()
{
    // Replaces the size set by init() and has to come before the browser is built for it to take
    // the compact layout.
    PavrikSettings().setFullScreenSize(QSize(1024, 768));
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    auto *collapse = browser.findChild<StateToolButton *>(QStringLiteral("collapseButton"));
    QVERIFY(collapse);
    auto *properties = browser.findChild<MaterialProperties *>();
    PavrikListView *categories = list(browser, "categoryList");
    // At first the filters are folded away and the properties are open. The collapse button swaps
    // the two, so they are not both open at once.
    QVERIFY(!categories->isVisible());
    QVERIFY(!list(browser, "thicknessList")->isVisible());
    QVERIFY(!properties->isCollapsed());

    QTest::mouseClick(collapse, Qt::LeftButton);
    QCOMPARE(collapse->getState(), StateToolButton::STATE_1);
    QVERIFY(categories->isVisible());
    QVERIFY(list(browser, "thicknessList")->isVisible());
    QVERIFY(properties->isCollapsed());
    // The filters must work while unfolded, not just be visible: Zinc leaves its three built-in
    // materials.
    tap(categories, QStringLiteral("Zinc"));
    QCOMPARE(texts(list(browser, "materialList")).size(), 3);

    QTest::mouseClick(collapse, Qt::LeftButton);
    QCOMPARE(collapse->getState(), StateToolButton::STATE_0);
    QVERIFY(!categories->isVisible());
    QVERIFY(!properties->isCollapsed());
    // Half of the 1024 pixels of the panel; the width must come back when the filters are folded
    // again.
    QCOMPARE(properties->minimumWidth(), 512);
}

// On the small panel the four columns share the width so that no list cuts
// a name at its edge and the panel shows the highlighted material's name.
void tst_MaterialMode::shownFiltersLeaveEveryNameWhole()
{
    PavrikSettings().setFullScreenSize(QSize(1024, 768));
    const QString name = QStringLiteral("Roofing titanium zinc");
    addUserMaterial(name, QStringLiteral("Zinc"), 0.7, false);
    MaterialMode browser(_provider, *_settings);
    showFullScreen(browser);
    QTest::mouseClick(browser.findChild<StateToolButton *>(QStringLiteral("collapseButton")), Qt::LeftButton);
    // Passing through another category refills the material and thickness lists before Zinc is
    // chosen, so the widths are checked after changes and not only on the first layout.
    tap(list(browser, "categoryList"), QStringLiteral("Stainless Steel"));
    tap(list(browser, "categoryList"), QStringLiteral("Zinc"));
    tap(list(browser, "materialList"), name);
    // Lets pending layout and paint events run, so that the widths and the shown text below are
    // the final ones.
    QApplication::processEvents();

    for (const char *listName : {"materialList", "categoryList", "thicknessList"}) {
        PavrikListView *view = list(browser, listName);
        QVERIFY2(!view->horizontalScrollBar()->isVisible(), listName);
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, view->modelColumn());
            // The hint is the width a row wants, the viewport the width it gets. A row that wants
            // 210 pixels in a viewport of 200 would be cut, and its text is then printed with the
            // failure.
            QVERIFY2(view->sizeHintForIndex(index).width() <= view->viewport()->width(),
                     qPrintable(index.data().toString()));
        }
    }
    const QList<PavrikLabel *> labels = browser.findChild<MaterialProperties *>()->findChildren<PavrikLabel *>();
    // The label is found by its full text and then asked for what it displays. A shortened name
    // would still be found here, but fail the comparison of shownText().
    const auto shown = std::find_if(labels.cbegin(), labels.cend(),
                                    [&name](const PavrikLabel *label) { return label->text() == name; });
    QVERIFY(shown != labels.cend());
    QCOMPARE((*shown)->shownText(), name);
}

// Supplies main() with the application object the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_MaterialMode)
#include "tst_materialmode.moc"
