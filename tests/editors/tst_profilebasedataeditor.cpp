/*
 * Checks through its widgets how the profile editor turns base data into fields, hints and a
 * result. A test builds a screen fixture, fills a base data record, creates an editor on the
 * fixture's providers and settings, then types, taps or picks and compares both the widgets and
 * the record read back. Widgets are reached by object name, so those names are part of what is
 * tested. The arithmetic behind the expected numbers is total = pieces x length - (pieces - 1) x
 * overlap. Unit system and translator are application-wide state, so they are put back after use.
 */
#include "editors/profilebasedataeditor.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "dialogs/pluggableprofileindicator.h"
#include "dialogs/valueedit.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"
#include "widgets/combobox.h"
#include "widgets/style.h"

#include "syntheticmouse.h"
#include "testsupport/entrydriver.h"
#include "testsupport/fixedtranslator.h"
#include "testsupport/modaldriver.h"
#include "testsupport/panelfont.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QScopeGuard>
#include <QStyleOptionComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Takes the first valid material the fixture's provider lists, so that records point at one that
// can be found. With no valid material the null id comes back, and tests expecting acceptable
// input would then fail.
QUuid storedMaterial(const testsupport::ScreenFixture &fixture)
{
    const auto materials = fixture.providers().materialProvider()->materials();
    for (const auto &material : materials) {
        if (material->isValid())
            return material->id();
    }
    return QUuid();
}

// Pieces of 2000 mm overlapping by 100 mm, of a kind and a stored material.
profile::ProfileBaseData pieces(const testsupport::ScreenFixture &fixture, ProfileType type)
{
    // One piece covering the whole total is the starting point. Tests that need a real subdivision
    // raise pieces and totalLength afterwards, or type them in.
    profile::ProfileBaseData data;
    data.type = type;
    data.materialId = storedMaterial(fixture);
    data.precutType = PrecutType::RECTANGULAR;
    data.length = 2000.0;
    data.overlap = 100.0;
    data.totalLength = 2000.0;
    data.pieces = 1.0;
    data.plugSpacing = 0.5;
    return data;
}

// Finds a descendant by type and object name, with ValueEdit as the default because most lookups
// are for value fields. The warning names the missing widget, since the null returned would not
// tell which lookup failed.
template<typename T = ValueEdit>
T *child(const QWidget &editor, const char *name)
{
    auto *widget = editor.findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

// The name must belong to an existing label, as the result of the lookup is used directly.
QString label(const QWidget &editor, const char *name)
{
    return child<QLabel>(editor, name)->text();
}

// Sends a real left click, so the button's own signal path runs rather than a slot being called.
// The button has to exist under that name.
void tap(const QWidget &editor, const char *button)
{
    QTest::mouseClick(child<QPushButton>(editor, button), Qt::LeftButton);
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data feeds the one of the same
// name, which then runs once per row. Tests build their own fixture and editor, so they do not
// depend on the order they run in.
class tst_ProfileBaseDataEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    // The unit system is set through a static call and outlives a test. Resetting it after each
    // test and each row, failed ones included, keeps an inch row from changing the texts the next
    // one expects.
    void cleanup() { UnitTransformer::setUnitSystem(UnitTransformer::METRIC); }
    void rowsAndResultByType_data();
    void rowsAndResultByType();
    void subdivision_data();
    void subdivision();
    void calculateButtons_data();
    void calculateButtons();
    void longPieceIsTheWhole();
    void precutOptions();
    void badInput_data();
    void badInput();
    void materialFallbackAndTap();
    void smallPanelBoxesHoldTheirChoices();
    void unitsStandAtTheGapFromTheirFields_data();
    void unitsStandAtTheGapFromTheirFields();
};

void tst_ProfileBaseDataEditor::rowsAndResultByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<double>("pieces");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("overlap");
    QTest::addColumn<double>("spacing");
    // The record given in carries an overlap of 100 and a spacing of 0.5, yet 0 is expected for
    // both: a type that does not show these fields must not hand out their values.
    QTest::newRow("plain") << 1 << QStringList{"lengthVE", "precutVE"} << 1.0 << 2000.0 << 0.0 << 0.0;
    QTest::newRow("tapered") << 2 << QStringList{"lengthVE", "precutVE", "precutTypeCB"} << 1.0 << 2000.0 << 0.0
                             << 0.0;
    QTest::newRow("pluggable") << 3
                               << QStringList{"lengthVE", "precutVE", "precutTypeCB", "overlapVE", "totalLengthVE",
                                              "piecesVE", "spacingVE", "indicator"}
                               << 1.0 << 2000.0 << 100.0 << 0.5;
    // Three pieces, whatever the record said.
    QTest::newRow("continuous") << 5
                                << QStringList{"lengthVE", "precutVE", "precutTypeCB", "overlapVE", "spacingVE",
                                               "indicator"}
                                << 3.0 << 5800.0 << 100.0 << 0.5;
}

void tst_ProfileBaseDataEditor::rowsAndResultByType()
{
    QFETCH(int, type);
    QFETCH(QStringList, shown);
    QFETCH(double, pieces);
    QFETCH(double, total);
    QFETCH(double, overlap);
    QFETCH(double, spacing);
    testsupport::ScreenFixture fixture;
    // The editor starts with an undefined type and gets the real one through setBaseData, so the
    // rows checked are those after a change of type. The leading :: is needed because the fetched
    // double hides the function of the same name.
    ProfileBaseDataEditor editor(::pieces(fixture, ProfileType::UNDEFINED), fixture.providers(), fixture.settings(),
                                 fixture.context().isSmallPanel());
    editor.setBaseData(::pieces(fixture, ProfileType(type)));

    QStringList visible;
    // The names run in the same order as in the data rows, because the string lists are compared
    // element by element. A new field has to go into both at the same position.
    for (const char *name : {"lengthVE", "precutVE", "precutTypeCB", "overlapVE", "totalLengthVE", "piecesVE",
                             "spacingVE"}) {
        // The editor is not shown in this test, so isVisible() would be false throughout.
        // isVisibleTo() tells whether the widget would appear if the editor did.
        if (child<QWidget>(editor, name)->isVisibleTo(&editor))
            visible << QLatin1String(name);
    }
    if (editor.findChild<PluggableProfileIndicator *>()->isVisibleTo(&editor))
        visible << QStringLiteral("indicator");
    QCOMPARE(visible, shown);

    // Type 3 is exempt because its record holds one piece, and a pluggable profile with fewer than
    // two is refused. The other types must accept the record as it is.
    QVERIFY(editor.inputIsAcceptable() || type == 3);
    const profile::ProfileBaseData result = editor.baseData();
    QCOMPARE(int(result.type), type);
    QCOMPARE(result.length, 2000.0);
    QCOMPARE(result.pieces, pieces);
    QCOMPARE(result.totalLength, total);
    QCOMPARE(result.overlap, overlap);
    QCOMPARE(result.plugSpacing, spacing);
    // Expected for the plain type too, although its precut type box is hidden: hiding the box must
    // not lose the type.
    QCOMPARE(result.precutType, PrecutType::RECTANGULAR);
    QCOMPARE(result.partialPiecePosition, PartialPiecePosition::NONE);
}

void tst_ProfileBaseDataEditor::subdivision_data()
{
    QTest::addColumn<bool>("inches");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("look");
    QTest::addColumn<bool>("partialBox");
    QTest::addColumn<bool>("acceptable");
    const QString plain = QStringLiteral("plain");
    const QString orange = QStringLiteral("orange");
    const QString red = QStringLiteral("red");
    for (const bool inches : {false, true}) {
        const char *unit = inches ? "inches" : "mm";
        // Picks the text for the row's unit and adds the suffix the labels use, so both unit
        // systems share the same cases.
        const auto at = [inches](const char *mm, const char *in) {
            return QString::fromLatin1(inches ? in : mm) + (inches ? QStringLiteral(" ''") : QStringLiteral(" mm"));
        };
        // The inch texts are rounded: 228.346 x 25.4 is about 5799.99 mm, not 5800. The row still
        // expects an exact fit, so the editor must not report a shorter last piece or a remainder
        // for such a difference.
        const QString exact = inches ? QStringLiteral("228.346") : QStringLiteral("5800");
        const QString shorter = inches ? QStringLiteral("196.85") : QStringLiteral("5000");
        QTest::addRow("%s: pieces fit exactly", unit)
            << inches << exact << "3" << "3 piece(s) at " + at("2000.0", "78.740") << QString() << plain << false
            << true;
        // Two pieces cover 2 x 2000 - 100 = 3900 of the 5000, leaving 1100. The last piece also
        // needs the overlap of 100, hence 1200. This is the case in which the position of the
        // partial piece can be chosen.
        QTest::addRow("%s: last piece shorter", unit)
            << inches << shorter << "3" << "2 piece(s) at " + at("2000.0", "78.740")
            << "1 piece at " + at("1200.0", "47.244") << plain << true << true;
        // The same 1100 is left over, but no third piece is asked for, so it is reported as it is,
        // without the overlap. Orange is a warning only: the input stays acceptable.
        QTest::addRow("%s: length remaining", unit)
            << inches << shorter << "2" << "2 piece(s) at " + at("2000.0", "78.740")
            << "with " + at("1100.0", "43.307") + " remaining" << orange << false << true;
        // Four pieces already reach 4 x 2000 - 3 x 100 = 7700, beyond the 5000, so nothing is left
        // for a fifth to cover.
        QTest::addRow("%s: too many pieces", unit)
            << inches << shorter << "5" << "Not possible" << QString() << red << false << false;
    }
    QTest::newRow("no total length") << false << "0" << "3" << "0 pieces" << QString() << red << false << false;
}

void tst_ProfileBaseDataEditor::subdivision()
{
    QFETCH(bool, inches);
    QFETCH(QString, total);
    QFETCH(QString, count);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, look);
    QFETCH(bool, partialBox);
    QFETCH(bool, acceptable);
    // Set before the editor exists, so that it is built and filled in inches from the start. The
    // record itself stays in millimetres.
    if (inches)
        UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    testsupport::ScreenFixture fixture;
    ProfileBaseDataEditor editor(pieces(fixture, ProfileType::NOT_TAPERED_PLUGGABLE), fixture.providers(),
                                 fixture.settings(), fixture.context().isSmallPanel());
    editor.setBaseData(pieces(fixture, ProfileType::NOT_TAPERED_PLUGGABLE));
    // Attached before the entries are made, so the last recorded signal describes the state after
    // both the total and the count.
    QSignalSpy acceptance(&editor, &ProfileBaseDataEditor::inputChanged);
    editor.show();
    // The entries as the operator makes them; the total first, so that the
    // piece count is not reset by it.
    testsupport::enterNumber(child(editor, "totalLengthVE"), total);
    testsupport::enterNumber(child(editor, "piecesVE"), count);

    // The length was not typed: this checks that the stored 2000 mm is shown converted, as 2000 /
    // 25.4 = 78.740.
    QCOMPARE(child(editor, "lengthVE")->text(), inches ? QStringLiteral("78.740") : QStringLiteral("2000.0"));
    QCOMPARE(label(editor, "subdivisionFirstLB"), first);
    QCOMPARE(label(editor, "subdivisionSecondLB"), second);
    auto *firstLine = child<QLabel>(editor, "subdivisionFirstLB");
    auto *secondLine = child<QLabel>(editor, "subdivisionSecondLB");
    // Both sides are booleans, so the check works in both directions: red must appear for the
    // impossible cases and must be absent otherwise. The orange check on the second line works the
    // same way.
    QCOMPARE(firstLine->styleSheet() == Style::CSS_LABEL_RED, look == QLatin1String("red"));
    QCOMPARE(secondLine->styleSheet() == Style::CSS_LABEL_ORANGE, look == QLatin1String("orange"));
    QCOMPARE(child<QWidget>(editor, "subdivisionPartialPositionCB")->isVisible(), partialBox);
    QVERIFY(!acceptance.isEmpty());
    QCOMPARE(acceptance.last().first().toBool(), acceptable);
    QCOMPARE(child(editor, "piecesVE")->stateHint(),
             acceptable ? ValueEdit::StateHint::Ok : ValueEdit::StateHint::NotOk);

    // The operator's choice of the shorter piece is kept only where there is one.
    child<ComboBox>(editor, "subdivisionPartialPositionCB")->setCurrentIndex(0);
    QCOMPARE(editor.baseData().partialPiecePosition,
             partialBox ? PartialPiecePosition::FIRST : PartialPiecePosition::NONE);
}

void tst_ProfileBaseDataEditor::calculateButtons_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("overlap");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");
    // (5000 - 100) / (2000 - 100) is about 2.58, so three pieces are needed.
    QTest::newRow("pieces, rounded up") << 2000.0 << 100.0 << 5000.0 << 1 << "calculatePiecesBtn" << "piecesVE"
                                        << "3";
    QTest::newRow("total") << 2000.0 << 100.0 << 1000.0 << 3 << "calculateTotalBtn" << "totalLengthVE"
                           << "5800.0";
    // The formula solved for the length: (5800 + 2 x 100) / 3 = 2000.
    QTest::newRow("piece length") << 1000.0 << 100.0 << 5800.0 << 3 << "calculateLengthBtn" << "lengthVE"
                                  << "2000.0";
    // Solved for the overlap: (3 x 2000 - 5800) / 2 = 100. The divisor is the number of joints,
    // which is 0 for a single piece, so the next row expects 0.0 rather than a division.
    QTest::newRow("overlap") << 2000.0 << 50.0 << 5800.0 << 3 << "calculateOverlapBtn" << "overlapVE" << "100.0";
    QTest::newRow("overlap of one piece") << 2000.0 << 50.0 << 5800.0 << 1 << "calculateOverlapBtn" << "overlapVE"
                                          << "0.0";
    // No subdivision: nothing is written, nothing infinite becomes a count.
    QTest::newRow("pieces of the overlap's length")
        << 100.0 << 100.0 << 5000.0 << 3 << "calculatePiecesBtn" << "piecesVE" << "3";
    QTest::newRow("piece length of no pieces")
        << 2000.0 << 100.0 << 5000.0 << 0 << "calculateLengthBtn" << "lengthVE" << "2000.0";
    QTest::newRow("total of no pieces") << 2000.0 << 100.0 << 5000.0 << 0 << "calculateTotalBtn" << "totalLengthVE"
                                        << "5000.0";
}

void tst_ProfileBaseDataEditor::calculateButtons()
{
    QFETCH(double, length);
    QFETCH(double, overlap);
    QFETCH(double, total);
    QFETCH(int, pieces);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, written);
    testsupport::ScreenFixture fixture;
    profile::ProfileBaseData data = ::pieces(fixture, ProfileType::TAPERED_PLUGGABLE);
    data.length = length;
    data.overlap = overlap;
    data.totalLength = total;
    data.pieces = pieces;
    ProfileBaseDataEditor editor(data, fixture.providers(), fixture.settings(), fixture.context().isSmallPanel());
    editor.setBaseData(data);
    editor.show();
    tap(editor, qPrintable(button));
    QCOMPARE(child(editor, qPrintable(field))->text(), written);
    // These are the rows without a possible subdivision. Besides leaving the field alone, the
    // editor must say so in red and refuse the input.
    if (pieces == 0 || qFuzzyCompare(length, overlap)) {
        QCOMPARE(label(editor, "subdivisionFirstLB"), QStringLiteral("Not possible"));
        QCOMPARE(child<QLabel>(editor, "subdivisionFirstLB")->styleSheet(), Style::CSS_LABEL_RED);
        QVERIFY(!editor.inputIsAcceptable());
    }
}

void tst_ProfileBaseDataEditor::longPieceIsTheWhole()
{
    testsupport::ScreenFixture fixture;
    // A machine long enough for the piece.
    auto machineLength = QSharedPointer<ParameterDescriptor>::create();
    machineLength->setNr(907);
    machineLength->setValue(10000.0, 0.0, 100000.0);
    // Stored before the editor is created. With 10000 as the machine length, the 6000 typed below
    // is not refused for being too long, so the refusal at the end comes from the piece count
    // alone.
    QVERIFY(fixture.providers().parameterProvider()->save(machineLength));
    profile::ProfileBaseData data = pieces(fixture, ProfileType::NOT_TAPERED_PLUGGABLE);
    data.totalLength = 5000.0;
    data.pieces = 3.0;
    ProfileBaseDataEditor editor(data, fixture.providers(), fixture.settings(), fixture.context().isSmallPanel());
    editor.setBaseData(data);
    editor.show();
    QVERIFY(editor.inputIsAcceptable());
    // 6000 exceeds the total of 5000, so one piece is already more than the whole. The editor then
    // drops to one piece without overlap and raises the total to the piece's length.
    testsupport::enterNumber(child(editor, "lengthVE"), QStringLiteral("6000"));
    QCOMPARE(child(editor, "lengthVE")->text(), QStringLiteral("6000.0"));
    QCOMPARE(child(editor, "piecesVE")->text(), QStringLiteral("1"));
    QCOMPARE(child(editor, "overlapVE")->text(), QStringLiteral("0.0"));
    QCOMPARE(child(editor, "totalLengthVE")->text(), QStringLiteral("6000.0"));
    // A pluggable profile needs two pieces at least.
    QVERIFY(!editor.inputIsAcceptable());
    QCOMPARE(child(editor, "piecesVE")->stateHint(), ValueEdit::StateHint::NotOk);
}

void tst_ProfileBaseDataEditor::precutOptions()
{
    testsupport::ScreenFixture fixture;
    profile::ProfileBaseData data = pieces(fixture, ProfileType::CONTINUOUS);
    data.precut = 0.0;
    ProfileBaseDataEditor editor(data, fixture.providers(), fixture.settings(), fixture.context().isSmallPanel());
    editor.setBaseData(data);
    editor.show();
    auto *fixed = child<QCheckBox>(editor, "precutFixedCB");
    auto *fromProfile = child<QCheckBox>(editor, "precutFromProfileCB");
    QVERIFY(fixed->isVisible() && fromProfile->isVisible());

    // A fixed precut of 0 is none.
    QTest::mouseClick(fixed, Qt::LeftButton);
    QVERIFY(fixed->isChecked());
    QVERIFY(!editor.inputIsAcceptable());
    QCOMPARE(child(editor, "precutVE")->stateHint(), ValueEdit::StateHint::NotOk);
    testsupport::enterNumber(child(editor, "precutVE"), QStringLiteral("12.5"));
    QVERIFY(editor.inputIsAcceptable());
    QVERIFY(editor.baseData().precutFixed);

    // Taken from the base profile instead: no precut of its own.
    QTest::mouseClick(fromProfile, Qt::LeftButton);
    QVERIFY(!fixed->isChecked());
    QCOMPARE(child(editor, "precutVE")->text(), QStringLiteral("0.0"));
    QVERIFY(editor.baseData().precutFixedFromProfile);
    QCOMPARE(editor.baseData().precut, 0.0);

    // An undefined precut type is not acceptable and never handed out.
    child<ComboBox>(editor, "precutTypeCB")->setCurrentIndex(0);
    QVERIFY(!fixed->isVisible());
    QVERIFY(!editor.inputIsAcceptable());
    QCOMPARE(child<ComboBox>(editor, "precutTypeCB")->stateHint(), ComboBox::NotOk);
    QCOMPARE(editor.baseData().precutType, PrecutType::RECTANGULAR);
}

void tst_ProfileBaseDataEditor::badInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Text that is no number is replaced by zero in the field's own format, so lengths become 0.0
    // and the piece count 0. Numbers beyond a limit are left standing as typed, not clamped, and
    // only make the input unacceptable.
    QTest::newRow("length no number") << "lengthVE" << "abc" << "0.0";
    QTest::newRow("length beyond the machine") << "lengthVE" << "99999" << "99999.0";
    QTest::newRow("total no number") << "totalLengthVE" << "x" << "0.0";
    QTest::newRow("pieces no number") << "piecesVE" << "many" << "0";
    QTest::newRow("pieces beyond the limit") << "piecesVE" << "1001" << "1001";
    QTest::newRow("spacing beyond the limit") << "spacingVE" << "1000" << "1000.0";
}

void tst_ProfileBaseDataEditor::badInput()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    testsupport::ScreenFixture fixture;
    profile::ProfileBaseData data = pieces(fixture, ProfileType::NOT_TAPERED_PLUGGABLE);
    data.totalLength = 5800.0;
    data.pieces = 3.0;
    ProfileBaseDataEditor editor(data, fixture.providers(), fixture.settings(), fixture.context().isSmallPanel());
    editor.setBaseData(data);
    // The record with 3 pieces and 5800 is acceptable first, so the refusal further down can only
    // come from the text entered.
    QVERIFY(editor.inputIsAcceptable());
    // What the entry dialog hands back, as it reaches the field.
    auto *edit = child(editor, qPrintable(field));
    edit->setText(text);
    // Setting a line edit's text from code does not emit textEdited, so the signal is sent by hand
    // for the editor to treat the text as an entry.
    emit edit->textEdited(text);
    QCOMPARE(edit->text(), shown);
    QVERIFY(!editor.inputIsAcceptable());
    QVERIFY(editor.baseData().precutType != PrecutType::UNDEFINED);
}

void tst_ProfileBaseDataEditor::materialFallbackAndTap()
{
    testsupport::ScreenFixture fixture;
    const QUuid stored = storedMaterial(fixture);
    profile::ProfileBaseData data = pieces(fixture, ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    // A fresh random id, so it matches no stored material and forces the fallback.
    data.materialId = QUuid::createUuid();

    // Neither the record's material nor the last choice is stored: no
    // material at all.
    QVERIFY(fixture.settings().set(&PavrikSettings::setLastSelectedMaterial, QUuid::createUuid()));
    // Only the constructor is used here, without setBaseData, so the choice of the material has to
    // happen during construction. A second editor is therefore built once the setting has changed.
    ProfileBaseDataEditor without(data, fixture.providers(), fixture.settings(), fixture.context().isSmallPanel());
    QVERIFY(!without.inputIsAcceptable());
    QVERIFY(without.baseData().materialId.isNull());
    QVERIFY(label(without, "materialName").isEmpty());

    // The last choice stands in for an unknown one.
    QVERIFY(fixture.settings().set(&PavrikSettings::setLastSelectedMaterial, stored));
    ProfileBaseDataEditor editor(data, fixture.providers(), fixture.settings(), fixture.context().isSmallPanel());
    QVERIFY(editor.inputIsAcceptable());
    QCOMPARE(editor.baseData().materialId, stored);
    QVERIFY(!label(editor, "materialName").isEmpty());

    // A tap on the material opens the choice, a long press does not.
    QStringList opened;
    // Arms an answer for one modal dialog: it notes the class name and closes the dialog. It has
    // to be armed before the touch, because a modal dialog runs its own event loop and would
    // otherwise hold up the test.
    const auto closeNextModal = [&opened]() {
        testsupport::whenModalShown([&opened](QWidget *dialog) {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        });
    };
    editor.show();
    auto *area = child<QWidget>(editor, "materialArea");
    closeNextModal();
    // The two touches lie on either side of the limit: 300 still counts as a tap, 301 is already a
    // long press.
    syntheticmouse::touch(area, 300);
    QCOMPARE(opened, QStringList{QStringLiteral("MaterialSelectionDialog")});
    closeNextModal();
    syntheticmouse::touch(area, 301);
    QCOMPARE(opened.size(), 1);
    // The armed answer is used up by a dialog of the test's own.
    QDialog probe;
    // Had the long press opened a dialog, the answer would be gone already and the list would hold
    // two entries. Using it up here also keeps it from closing a later dialog.
    probe.exec();
    QCOMPARE(opened.last(), QStringLiteral("QDialog"));
    // The selection dialog was closed without a choice, so the material must be unchanged.
    QCOMPARE(editor.baseData().materialId, stored);
}

// On the small panel, in Russian, whose captions are long, the precut type
// box stays inside the page and holds its choice clear of its arrow.
void tst_ProfileBaseDataEditor::unitsStandAtTheGapFromTheirFields_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("size");

    QTest::addRow("large panel") << QSize(1920, 1080) << QSize(1100, 800);
    // The part of the small panel's wizard the editor gets.
    QTest::addRow("small panel") << Globals::SIZE_MIN << QSize(552, 638);
}

// Each value's unit keeps the style's gap from the field, also where the
// small panel sets the columns closer.
void tst_ProfileBaseDataEditor::unitsStandAtTheGapFromTheirFields()
{
    QFETCH(QSize, panel);
    QFETCH(QSize, size);
    testsupport::ScreenFixture fixture;
    // Set before the editor is built, since the fixture's small panel flag is passed to the
    // constructor.
    fixture.settings().set(&PavrikSettings::setFullScreenSize, panel);
    ProfileBaseDataEditor editor(pieces(fixture, ProfileType::NOT_TAPERED_PLUGGABLE), fixture.providers(),
                                 fixture.settings(), fixture.context().isSmallPanel());
    editor.resize(size);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    int checked = 0;
    // The piece count is left out, as it is a number without a unit of length.
    for (const char *name : {"lengthVE", "precutVE", "overlapVE", "totalLengthVE", "spacingVE"}) {
        const ValueEdit *field = child(editor, name);
        QVERIFY(field);
        if (!field->isVisible())
            continue;
        // Field and labels can have different parents, so both are mapped to the editor's
        // coordinates before they are compared.
        const QRect box(field->mapTo(&editor, QPoint(0, 0)), field->size());
        const QLabel *unit = nullptr;
        int unitText = 0;
        for (const QLabel *candidate : editor.findChildren<QLabel *>()) {
            const QRect at(candidate->mapTo(&editor, QPoint(0, 0)), candidate->size());
            // A candidate must be visible, show the current unit, begin to the right of the field
            // and have its vertical centre within the field's height. Using the box's own x in the
            // point leaves only the height to decide.
            if (!candidate->isVisible() || candidate->text() != UnitTransformer::label() || at.left() < box.right()
                || !box.contains(QPoint(box.center().x(), at.center().y())))
                continue;
            const int text = at.left() + candidate->contentsRect().left();
            // Other columns can hold the same unit in the same row, so the label whose text begins
            // nearest to the field is taken.
            if (!unit || text < unitText) {
                unit = candidate;
                unitText = text;
            }
        }
        QVERIFY2(unit, name);
        ++checked;
        // QRect::right() is the last pixel inside the box, hence the extra 1. A box at 100 with
        // width 50 ends at 149, and a text starting at 160 leaves 160 - 149 - 1 = 10 free pixels.
        QVERIFY2(unitText - box.right() - 1 >= Style::TEXT_GAP,
                 qPrintable(QStringLiteral("%1 ends at %2, its unit begins at %3")
                                    .arg(QLatin1String(name))
                                    .arg(box.right())
                                    .arg(unitText)));
    }
    // Hidden fields are skipped above, so without this count the test would pass even if none had
    // been measured.
    QCOMPARE(checked, 5);
}

void tst_ProfileBaseDataEditor::smallPanelBoxesHoldTheirChoices()
{
    // Text widths depend on the font, so it is put in place before any widget is created and stays
    // until the test ends.
    const testsupport::PanelFont panelFont;
    testsupport::FixedTranslator russian({{{"ProfileBaseDataEditor", "Rectangular"}, QStringLiteral("Прямоугольный")},
                                          {{"ProfileBaseDataEditor", "Total Length"}, QStringLiteral("Общая длина")}});
    QCoreApplication::installTranslator(&russian);
    // Declared after the translator, so it runs before the translator is destroyed, also when a
    // failed check returns early. Later tests then see the untranslated texts again.
    const auto uninstall = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });
    testsupport::ScreenFixture fixture;
    fixture.settings().set(&PavrikSettings::setFullScreenSize, Globals::SIZE_MIN);
    ProfileBaseDataEditor editor(pieces(fixture, ProfileType::NOT_TAPERED_PLUGGABLE), fixture.providers(),
                                 fixture.settings(), fixture.context().isSmallPanel());
    // The part of the small panel's wizard the editor gets.
    editor.resize(552, 638);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    auto *box = child<ComboBox>(editor, "precutTypeCB");
    // Makes sure the translation is really in the box. With the shorter source text the width
    // check below would prove little.
    QCOMPARE(box->currentText(), QStringLiteral("Прямоугольный"));
    const QRect onEditor(box->mapTo(&editor, QPoint(0, 0)), box->size());
    QVERIFY2(editor.rect().contains(onEditor), qPrintable(QStringLiteral("%1 .. %2 in %3")
                                                              .arg(onEditor.left())
                                                              .arg(onEditor.right())
                                                              .arg(editor.width())));
    QStyleOptionComboBox option;
    option.initFrom(box);
    // Asks the box's style for the area left for the text, without frame and arrow. The whole
    // widget's width would count the arrow as room for the text.
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->currentText()) <= field.width(),
             qPrintable(QStringLiteral("%1 in %2").arg(box->fontMetrics().horizontalAdvance(box->currentText())).arg(field.width())));
}

// Creates the QApplication the widgets need and runs the slots. The .moc include follows because
// the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(tst_ProfileBaseDataEditor)
#include "tst_profilebasedataeditor.moc"
