/*
 * Checks the form in which a material is edited, first as a bare MaterialEditor and then inside
 * MaterialEditorDialog. Helpers build sheets and a fixed set of categories, and the cases enter
 * values through the field, list and entry drivers as an operator would. They then compare three
 * things: what the fields show, what inputChanged last reported, and what material() returns.
 * Entries that open a further dialog have its answer queued beforehand. The unit system, the
 * confirmation provider and the collected messages outlive a case, so cleanup() resets them.
 */
#include "dialogs/materialeditor.h"

#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "dialogs/materialeditordialog.h"
#include "dialogs/numberinputdialog.h"
#include "dialogs/valueedit.h"
#include "testsupport/entrydriver.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using testsupport::chooseEntry;
using testsupport::enterNumber;
using testsupport::enterText;
using testsupport::whenModalShown;

class tst_MaterialEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void newMaterialBecomesAcceptableByTouch();
    void thicknessValidatorFollowsTheUnit_data();
    void thicknessValidatorFollowsTheUnit();
    void rangeLabelsFollowTheUnitSystem_data();
    void rangeLabelsFollowTheUnitSystem();
    void nameInUseIsAnError();
    void builtInMaterialKeepsItsIdentity_data();
    void builtInMaterialKeepsItsIdentity();
    void untouchedThicknessKeepsItsPrecision();
    void numbersAreNormalised_data();
    void numbersAreNormalised();
    void categoryChoosesItsColour_data();
    void categoryChoosesItsColour();
    void newCategoryTakesCustomColour();
    void existingCategoryNameIsRefused();
    void cancelledNewCategoryLeavesNone();
    void baseValueStaysWithItsCategory();
    void missingCategoryAsksNothingWhileBuilding();
    void dialogOkFollowsTheForm();
    void dialogCancelKeepsTheMaterial();

private:
    // The texts passed to the confirmation dialog's answer provider, in the order asked; emptied
    // after each case.
    QStringList _messages;
};

namespace {

// The panel initTestCase() configures.
const QSize c_panel(1920, 1080);

// Created once per run and shared by the helpers, so a case can tell by id which category a
// material ended up with.
const QUuid c_steelId = QUuid::createUuid();
const QUuid c_sheetId = QUuid::createUuid();
const QUuid c_zincId = QUuid::createUuid();
const QUuid c_customId = QUuid::createUuid();

// The base values all differ, so the text of the base value field shows which category was chosen.
// "Blech" has the 5.0 that userSheet() uses, so the editor finds that sheet's category in the
// list.
QVector<Material::Type> categories()
{
    return {Material::Type(c_sheetId, QStringLiteral("Blech"), 5.0),
            Material::Type(c_customId, QStringLiteral("Custom 1"), 1.0),
            Material::Type(c_steelId, QStringLiteral("Steel"), 6.0),
            Material::Type(c_zincId, QStringLiteral("Zinc"), 4.0)};
}

// A category named like no colour: the sheet keeps its own colour.
Material userSheet()
{
    Material material;
    material.setName(QStringLiteral("Dach"));
    material.setType(c_sheetId, QStringLiteral("Blech"), 5.0);
    material.setThickness(1.5);
    material.setColor(Material::Copper);
    // Each range holds its own number, range 3 the value 3.0, so a value read from the wrong range
    // shows.
    for (int range = 0; range < Material::RANGE_COUNT; ++range)
        material.setSpringBackRange(range, range);
    return material;
}

// Has no name of its own and cannot be deleted. The copper colour of userSheet() stays although
// the category is steel, which lets a case see the category's colour win over the material's.
Material builtInSteel()
{
    Material material = userSheet();
    material.setName(QString());
    material.setType(c_steelId, QStringLiteral("Steel"), 6.0);
    material.setDeletable(false);
    return material;
}

// The unit system is kept in two places, the stored setting and the transformer's own state. Both
// are set so that they agree.
void setUnitSystem(int system)
{
    PavrikSettings().setUnitSystem(system);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(system));
}

template<typename T>
T *child(QWidget &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    // Names the missing child in the log. The null is still returned, so callers need a name that
    // exists.
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

ValueEdit *field(QWidget &editor, const char *name)
{
    return child<ValueEdit>(editor, QLatin1String(name));
}

QComboBox *categoryList(QWidget &editor)
{
    return child<QComboBox>(editor, QStringLiteral("categoryList"));
}

QComboBox *colorList(QWidget &editor)
{
    return child<QComboBox>(editor, QStringLiteral("colorselector"));
}

// Answers the new-category entry that choosing "+" opens.
void answerNewCategory(const QString &text)
{
    whenModalShown<InputDialog>([text](InputDialog *entry) {
        // The entry opens with a suggested name, which is checked before it is replaced.
        QCOMPARE(entry->text(), QStringLiteral("New Category"));
        if (text.isNull()) {
            QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("rejectBtn")), Qt::LeftButton);
            return;
        }
        entry->setText(text);
        QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    });
}

// Notes (and closes) any dialog shown while it exists.
class DialogWatch : public QObject
{
public:
    // A filter on the application object sees the events of its widgets, so a dialog is noticed
    // without a pointer to it.
    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }
    bool shown() const { return _shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && event->type() == QEvent::Show) {
            _shown = true;
            // Queued because the Show event is still being delivered here; the dialog is closed
            // once control is back in the event loop. This also keeps an unexpected exec() from
            // blocking the test.
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        // The event is only watched, so it goes on to its receiver.
        return false;
    }

private:
    bool _shown = false;
};

// Gives -1 when the list has no entry of that name. The index already counts the "+" entry at 0.
int indexOfCategory(QComboBox *list, const QString &name)
{
    return list->findText(name);
}

} // namespace

void tst_MaterialEditor::initTestCase()
{
    testsupport::isolateStandardPaths();
    PavrikSettings settings;
    settings.setFullScreenSize(QSize(1920, 1080));
    settings.setLocale(QLocale(QLocale::English));
}

// Runs after each case and data row, failed ones included. It goes back to system 0, which the
// cases treat as metric, and waits until no modal dialog is left that would take the next case's
// input.
void tst_MaterialEditor::cleanup()
{
    setUnitSystem(0);
    ConfirmationDialog::setAnswerProvider({});
    _messages.clear();
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void tst_MaterialEditor::newMaterialBecomesAcceptableByTouch()
{
    const Material fresh;
    MaterialEditor editor(fresh, categories(), {QStringLiteral("Dach")}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The spy is set up after the editor is built and shown, so it records only changes made by
    // the entries below.
    QSignalSpy changed(&editor, &MaterialEditor::inputChanged);
    QVERIFY(!editor.inputIsAcceptable());
    // A new material has no category or colour yet, and the lists show this as no selection
    // instead of offering their first entry.
    QCOMPARE(categoryList(editor)->currentIndex(), -1);
    QCOMPARE(colorList(editor)->currentIndex(), -1);
    QCOMPARE(field(editor, "thicknessEdit")->text(), QStringLiteral("0.0"));

    enterText(field(editor, "nameEdit"), QStringLiteral("Vordach"));
    chooseEntry(categoryList(editor), indexOfCategory(categoryList(editor), QStringLiteral("Steel")));
    // Choosing the category fills in its base value, 6.0 for steel, and its colour, without any
    // entry in those fields.
    QCOMPARE(field(editor, "baseValueEdit")->text(), QStringLiteral("6.0"));
    QCOMPARE(colorList(editor)->currentIndex(), int(Material::Steel));
    // Name and category are set, but the thickness is still 0.0, which is outside the allowed
    // range.
    QVERIFY(!editor.inputIsAcceptable());
    QCOMPARE(changed.last().at(0).toBool(), false);

    enterNumber(field(editor, "thicknessEdit"), QStringLiteral("1.2"));
    QCOMPARE(field(editor, "thicknessEdit")->text(), QStringLiteral("1.2"));
    QVERIFY(editor.inputIsAcceptable());
    QCOMPARE(changed.last().at(0).toBool(), true);
    QTest::mouseClick(child<QCheckBox>(editor, QStringLiteral("favouriteBox")), Qt::LeftButton);

    const Material taken = editor.material();
    // The edited material keeps the id of the one passed in, so the caller can match the two.
    QCOMPARE(taken.id(), fresh.id());
    QCOMPARE(taken.name(), QStringLiteral("Vordach"));
    QCOMPARE(taken.type().id, c_steelId);
    QCOMPARE(taken.type().springBackBase, 6.0);
    QCOMPARE(taken.thickness(), 1.2);
    QCOMPARE(taken.color(), Material::Steel);
    QVERIFY(taken.favorite());
    QVERIFY(taken.isValid());
}

void tst_MaterialEditor::thicknessValidatorFollowsTheUnit_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addRow("smallest metric") << 0 << QStringLiteral("0.1") << int(QValidator::Acceptable);
    // Below the minimum is Intermediate, not Invalid, because further typing can still make it
    // valid: "0.0" has to be passable on the way to other input.
    QTest::addRow("zero") << 0 << QStringLiteral("0.0") << int(QValidator::Intermediate);
    // Metric thickness takes one decimal. A second one is Invalid, as more typing cannot mend it.
    QTest::addRow("two decimals metric") << 0 << QStringLiteral("0.75") << int(QValidator::Invalid);
    QTest::addRow("largest metric") << 0 << QStringLiteral("5000.0") << int(QValidator::Acceptable);
    QTest::addRow("beyond metric") << 0 << QStringLiteral("5001.0") << int(QValidator::Intermediate);
    // Imperial thickness takes three decimals; 0.059 in is about 1.5 mm.
    QTest::addRow("three decimals imperial") << 1 << QStringLiteral("0.059") << int(QValidator::Acceptable);
    // The metric limit converted: 5000 / 25.4 = 196.850.
    QTest::addRow("largest imperial") << 1 << QStringLiteral("196.850") << int(QValidator::Acceptable);
    // 0.001 in is about 0.025 mm, below the smallest metric thickness of 0.1 mm.
    QTest::addRow("below imperial") << 1 << QStringLiteral("0.001") << int(QValidator::Intermediate);
}

void tst_MaterialEditor::thicknessValidatorFollowsTheUnit()
{
    QFETCH(int, system);
    QFETCH(QString, text);
    QFETCH(int, state);
    // Set before the editor is built, so that its fields and validators are made for this unit.
    setUnitSystem(system);
    MaterialEditor editor(Material(), categories(), {}, c_panel);
    ValueEdit *thickness = field(editor, "thicknessEdit");
    QCOMPARE(thickness->text(), system == 0 ? QStringLiteral("0.0") : QStringLiteral("0.000"));
    int position = 0;
    // validate() takes its text and position by non-const reference, so both have to be local
    // variables.
    QCOMPARE(int(thickness->validator()->validate(text, position)), state);
}

// Each range ends one step before the next begins, 1.0 in metric and 0.010 in imperial. The
// imperial bounds are round numbers, not exact conversions: 1000 mm would be 39.37 in, but the
// label says 40.000.
void tst_MaterialEditor::rangeLabelsFollowTheUnitSystem_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("labels");
    QTest::addRow("metric") << 0
                            << QStringList{"   0 ... 999.0", "1000.0 ... 1499.0", "1500.0 ... 1999.0",
                                           "2000.0 ... 2499.0", "2500.0 ... 2999.0", "3000.0 ... 3499.0",
                                           "3500.0 ... 4000.0"};
    QTest::addRow("imperial") << 1
                              << QStringList{"   0 ... 39.990", "40.000 ... 59.990", "60.000 ... 79.990",
                                             "80.000 ... 99.990", "100.000 ... 119.990", "120.000 ... 139.990",
                                             "140.000 ... 160.000"};
}

void tst_MaterialEditor::rangeLabelsFollowTheUnitSystem()
{
    QFETCH(int, system);
    QFETCH(QStringList, labels);
    setUnitSystem(system);
    MaterialEditor editor(userSheet(), categories(), {}, c_panel);
    QStringList shown;
    // The range labels are picked out by their " ... " text. The comparison covers their order
    // too, which findChildren() takes from the widget tree.
    const QList<QLabel *> all = editor.findChildren<QLabel *>();
    for (const QLabel *label : all) {
        if (label->text().contains(QLatin1String(" ... ")))
            shown << label->text();
    }
    QCOMPARE(shown, labels);
}

void tst_MaterialEditor::nameInUseIsAnError()
{
    MaterialEditor editor(userSheet(), categories(), {QStringLiteral("Rinne")}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.inputIsAcceptable());
    QSignalSpy changed(&editor, &MaterialEditor::inputChanged);
    ValueEdit *name = field(editor, "nameEdit");

    enterText(name, QStringLiteral("Rinne"));
    // The field keeps the refused name and marks it with the error style, so the operator sees
    // what to correct.
    QCOMPARE(name->styleSheet(), Style::CSS_LINEEDIT_ERROR);
    QCOMPARE(changed.last().at(0).toBool(), false);
    // A refused name does not reach the material, which still has its last valid one.
    QCOMPARE(editor.material().name(), QStringLiteral("Dach"));

    // Only the whole name counts as taken: "Rinne 2" begins with the name in use and is accepted.
    enterText(name, QStringLiteral("Rinne 2"));
    QCOMPARE(name->styleSheet(), Style::CSS_LINEEDIT);
    QCOMPARE(changed.last().at(0).toBool(), true);
    QCOMPARE(editor.material().name(), QStringLiteral("Rinne 2"));
}

// The name shown is made from the category and the thickness in the current unit: 1.5 mm gives
// "Steel 1.5", and 1.5 / 25.4 gives "Steel 0.059".
void tst_MaterialEditor::builtInMaterialKeepsItsIdentity_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("name");
    QTest::addRow("metric") << 0 << QStringLiteral("Steel 1.5");
    QTest::addRow("imperial") << 1 << QStringLiteral("Steel 0.059");
}

void tst_MaterialEditor::builtInMaterialKeepsItsIdentity()
{
    QFETCH(int, system);
    QFETCH(QString, name);
    setUnitSystem(system);
    MaterialEditor editor(builtInSteel(), categories(), {}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(field(editor, "nameEdit")->text(), name);
    // Name, category and thickness identify a built-in material and are locked; the base value can
    // still be changed.
    QVERIFY(!field(editor, "nameEdit")->isEnabled());
    QVERIFY(!categoryList(editor)->isEnabled());
    QVERIFY(!field(editor, "thicknessEdit")->isEnabled());
    QVERIFY(field(editor, "baseValueEdit")->isEnabled());
    QVERIFY(editor.inputIsAcceptable());

    enterNumber(field(editor, "baseValueEdit"), QStringLiteral("7.5"));
    const Material taken = editor.material();
    QCOMPARE(taken.type().springBackBase, 7.5);
    QCOMPARE(taken.type().id, c_steelId);
    // The name in the field is for display only. The stored one stays empty, so the shown name can
    // follow the unit.
    QCOMPARE(taken.name(), QString());
    // Holds in the imperial row as well, where the field shows 0.059: reading that back would give
    // 1.4986 mm.
    QCOMPARE(taken.thickness(), 1.5);
    // A category named like a colour gives that colour, whatever the material had.
    QCOMPARE(taken.color(), Material::Steel);
}

void tst_MaterialEditor::untouchedThicknessKeepsItsPrecision()
{
    // 0.75 mm shows as 0.8 in a one-decimal field; an edit of something else
    // must not round the stored thickness.
    Material fine = userSheet();
    fine.setThickness(0.75);
    MaterialEditor editor(fine, categories(), {}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(field(editor, "thicknessEdit")->text(), QStringLiteral("0.8"));
    // Any other edit will do here; it makes the editor take over a change while the thickness
    // field is untouched.
    QTest::mouseClick(child<QCheckBox>(editor, QStringLiteral("favouriteBox")), Qt::LeftButton);
    QVERIFY(editor.material().favorite());
    QCOMPARE(editor.material().thickness(), 0.75);

    enterNumber(field(editor, "thicknessEdit"), QStringLiteral("1.0"));
    QCOMPARE(editor.material().thickness(), 1.0);
    // Entering the shown text again gives back the stored 0.75, not 0.8. Going through 1.0 first
    // shows that the text is compared with the original thickness, not merely left alone.
    enterNumber(field(editor, "thicknessEdit"), QStringLiteral("0.8"));
    QCOMPARE(editor.material().thickness(), 0.75);
}

void tst_MaterialEditor::numbersAreNormalised_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::addRow("whole") << QStringLiteral("2") << QStringLiteral("2.0") << 2.0;
    QTest::addRow("comma") << QStringLiteral("2,5") << QStringLiteral("2.5") << 2.5;
    // The field stays empty and is not filled with "0.0", yet the form is acceptable and the value
    // is 0.
    QTest::addRow("empty counts as 0") << QString() << QString() << 0.0;
}

void tst_MaterialEditor::numbersAreNormalised()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);
    MaterialEditor editor(userSheet(), categories(), {}, c_panel);
    ValueEdit *springback = field(editor, "springbackEdit3");
    // Range 3 starts at 3.0 from userSheet(), which none of the rows expects, so a value that was
    // not taken over would show.
    springback->setText(typed);
    QCOMPARE(springback->text(), shown);
    QVERIFY(editor.inputIsAcceptable());
    QCOMPARE(editor.material().springBackRanges().at(3), value);
}

void tst_MaterialEditor::categoryChoosesItsColour_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("color");
    QTest::addRow("named like a colour") << QString() << QStringLiteral("Zinc") << int(Material::Zinc);
    // The sheet's own copper stays when the category's name matches no colour.
    QTest::addRow("Custom 1 is no colour name") << QString() << QStringLiteral("Custom 1") << int(Material::Copper);
    // Built-in categories come named in the panel's language.
    QTest::addRow("British English") << QStringLiteral("en") << QStringLiteral("Aluminium") << int(Material::Aluminum);
    QTest::addRow("German") << QStringLiteral("de") << QStringLiteral("Zink") << int(Material::Zinc);
}

void tst_MaterialEditor::categoryChoosesItsColour()
{
    QFETCH(QString, language);
    QFETCH(QString, category);
    QFETCH(int, color);
    QVector<Material::Type> offered = categories();
    if (!language.isEmpty()) {
        // The locale is stored first because changeTranslation() takes no language argument. Both
        // come before the editor is built, so its colour names are in the language of the
        // category.
        PavrikSettings().setLocale(QLocale(language));
        language::changeTranslation();
        // The translated names are not in categories(), so the row's category is added. The
        // untranslated rows use one that is already there.
        offered.append(Material::Type(QUuid::createUuid(), category, 3.0));
    }
    // The other cases run on the source texts.
    const auto untranslated = qScopeGuard([] {
        PavrikSettings().setLocale(QLocale(QLocale::English));
        QCoreApplication::removeTranslator(&language::translator());
    });
    MaterialEditor editor(userSheet(), offered, {}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // "Blech" names no colour, so the editor starts with the colour the sheet has.
    QCOMPARE(colorList(editor)->currentIndex(), int(Material::Copper));
    chooseEntry(categoryList(editor), indexOfCategory(categoryList(editor), category));
    QCOMPARE(colorList(editor)->currentIndex(), color);
    QCOMPARE(int(editor.material().color()), color);
    QCOMPARE(editor.material().type().name, category);
}

void tst_MaterialEditor::newCategoryTakesCustomColour()
{
    MaterialEditor editor(userSheet(), categories(), {}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    answerNewCategory(QStringLiteral("Zinc-Titan"));
    // Index 0 is the "+" entry, which opens the name entry answered above.
    chooseEntry(categoryList(editor), 0);
    // Waits with QTRY because the entry may be answered only once the event loop runs.
    QTRY_COMPARE(categoryList(editor)->currentText(), QStringLiteral("Zinc-Titan"));
    // The name has to match a colour as a whole: "Zinc-Titan" contains "Zinc" but gets the custom
    // colour, and below a category id of its own.
    QCOMPARE(colorList(editor)->currentIndex(), int(Material::Custom0));
    QCOMPARE(field(editor, "baseValueEdit")->text(), QStringLiteral("0.0"));
    const Material taken = editor.material();
    QCOMPARE(taken.type().name, QStringLiteral("Zinc-Titan"));
    QVERIFY(!taken.type().id.isNull());
    QVERIFY(taken.type().id != c_zincId);
    QCOMPARE(taken.color(), Material::Custom0);
}

void tst_MaterialEditor::existingCategoryNameIsRefused()
{
    // Answers the message box in place of the operator and notes its text, so the refusal can be
    // checked without a blocking dialog.
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _messages << text;
        return int(ConfirmationDialog::FirstAccept);
    });
    MaterialEditor editor(userSheet(), categories(), {}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy changed(&editor, &MaterialEditor::inputChanged);
    // Lower case on purpose: "steel" counts as the same name as the existing "Steel".
    answerNewCategory(QStringLiteral("steel"));
    chooseEntry(categoryList(editor), 0);
    QTRY_COMPARE(_messages, QStringList{QStringLiteral("A material category by this name already exists!")});
    // After a refusal the list stays on "+", which is not a category, so the form is not
    // acceptable.
    QCOMPARE(categoryList(editor)->currentIndex(), 0);
    QCOMPARE(changed.last().at(0).toBool(), false);
    QVERIFY(!editor.inputIsAcceptable());
    // The "+" entry never takes a base value of its own.
    enterNumber(field(editor, "baseValueEdit"), QStringLiteral("3"));
    QVERIFY(!categoryList(editor)->itemData(0).isValid());
    QVERIFY(!editor.inputIsAcceptable());
    // The material keeps its last valid category while the list has none.
    QCOMPARE(editor.material().type().name, QStringLiteral("Blech"));
}

void tst_MaterialEditor::cancelledNewCategoryLeavesNone()
{
    MaterialEditor editor(userSheet(), categories(), {}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    answerNewCategory(QString());
    chooseEntry(categoryList(editor), 0);
    // Cancelling clears the selection, unlike a refused name, which leaves the list on "+". The
    // previous category is not selected again.
    QTRY_COMPARE(categoryList(editor)->currentIndex(), -1);
    QCOMPARE(field(editor, "baseValueEdit")->text(), QStringLiteral("0.0"));
    QVERIFY(!editor.inputIsAcceptable());
    // With nothing selected, material() still returns the category it had before.
    QCOMPARE(editor.material().type().id, c_sheetId);
}

void tst_MaterialEditor::baseValueStaysWithItsCategory()
{
    MaterialEditor editor(userSheet(), categories(), {}, c_panel);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QComboBox *list = categoryList(editor);
    // The changed value is kept with the "Blech" entry. Zinc then shows its own 4.0, and going
    // back brings up 8.5, not the original 5.0.
    enterNumber(field(editor, "baseValueEdit"), QStringLiteral("8.5"));
    QCOMPARE(editor.material().type().springBackBase, 8.5);
    chooseEntry(list, indexOfCategory(list, QStringLiteral("Zinc")));
    QCOMPARE(field(editor, "baseValueEdit")->text(), QStringLiteral("4.0"));
    chooseEntry(list, indexOfCategory(list, QStringLiteral("Blech")));
    QCOMPARE(field(editor, "baseValueEdit")->text(), QStringLiteral("8.5"));
    QCOMPARE(editor.material().type().springBackBase, 8.5);
    QCOMPARE(editor.material().type().id, c_sheetId);
}

void tst_MaterialEditor::missingCategoryAsksNothingWhileBuilding()
{
    // Created before the editor, so that a dialog opened from the editor's constructor would be
    // noticed as well.
    DialogWatch watch;
    Material other = userSheet();
    // The id is known but the base value is not: 9.0 against the 5.0 in the list. A category has
    // to match in both to be selected.
    other.setType(c_sheetId, QStringLiteral("Blech"), 9.0); // no such base among the categories
    MaterialEditor editor(other, categories(), {}, c_panel);
    // No selection, and not index 0: that is the "+" entry, which would ask for a new category.
    QCOMPARE(categoryList(editor)->currentIndex(), -1);
    QCOMPARE(field(editor, "baseValueEdit")->text(), QStringLiteral("0.0"));
    QVERIFY(!editor.inputIsAcceptable());
    QVERIFY(!watch.shown());
}

void tst_MaterialEditor::dialogOkFollowsTheForm()
{
    // An empty material is incomplete, so OK has to be off from the start, before any inputChanged
    // signal from an entry.
    MaterialEditorDialog fresh(Material(), categories(), {}, c_panel);
    QVERIFY(!fresh.findChild<QPushButton *>(QStringLiteral("acceptBtn"))->isEnabled());

    MaterialEditorDialog dialog(userSheet(), categories(), {QStringLiteral("Rinne")}, c_panel);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    QVERIFY(ok->isEnabled());
    // The steps run while exec() blocks below. OK goes off for the name in use and on again for a
    // free one, and only then can the click end the dialog.
    whenModalShown<MaterialEditorDialog>([](MaterialEditorDialog *open) {
        auto *okButton = open->findChild<QPushButton *>(QStringLiteral("acceptBtn"));
        ValueEdit *name = field(*open, "nameEdit");
        enterText(name, QStringLiteral("Rinne"), open);
        QVERIFY(!okButton->isEnabled());
        enterText(name, QStringLiteral("Traufe"), open);
        QVERIFY(okButton->isEnabled());
        QTest::mouseClick(okButton, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.material().name(), QStringLiteral("Traufe"));
}

void tst_MaterialEditor::dialogCancelKeepsTheMaterial()
{
    const Material given = userSheet();
    MaterialEditorDialog dialog(given, categories(), {}, c_panel);
    whenModalShown<MaterialEditorDialog>([](MaterialEditorDialog *open) {
        // A valid change, so the result below comes from cancelling and not from a form that could
        // not be accepted.
        enterText(field(*open, "nameEdit"), QStringLiteral("Anders"), open);
        QTest::mouseClick(open->findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The caller's material was passed in and edited in the form, yet it keeps its name: the
    // changes stay in the dialog's own copy.
    QCOMPARE(given.name(), QStringLiteral("Dach"));
}

QTEST_MAIN(tst_MaterialEditor)
#include "tst_materialeditor.moc"
