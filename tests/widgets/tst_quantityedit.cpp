/*
 * Drives a QuantityEdit with simulated keys, focus changes and resizes, and checks what it
 * commits, shows and how it lays out its name, unit and value. A fresh edit is built before a test
 * row runs and destroyed after it, so rows share no widget state. Keys go to the inner line edit
 * found by its object name, while results are mostly read back through the edit itself. Tests that
 * depend on the panel size build the edit again, so child pointers have to be fetched after that
 * step.
 */
#include "widgets/quantityedit.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "widgets/doublevalidator.h"
#include "widgets/intvalidator.h"
#include "widgets/pavriklabel.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

class tst_QuantityEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs the private slots in the order declared here. A slot with the suffix _data is
    // no test: it fills the table for the slot of the same name, which then runs once for each
    // row.
    void refusedValues_data();
    void refusedValues();
    void textThatCannotBeCompletedIsNoCommit();
    void focusSignalsAreForwarded();
    void valueRangeInstallsOneValidator_data();
    void valueRangeInstallsOneValidator();
    void fontFollowsThePanelSize_data();
    void fontFollowsThePanelSize();
    void nameAndUnitShareTheTopRow();
    void longNameIsSetSmallerBeforeItIsElided_data();
    void longNameIsSetSmallerBeforeItIsElided();
    void valueFieldTakesTheLowerRow();
    void unitStandsApartInTheCaptionsSize_data();
    void unitStandsApartInTheCaptionsSize();
    void valueStringTrimsZeros();

private:
    // A new edit under test, shown, made for the small panel when `small`.
    void makeEdit(bool small);
    // Sends the keys to the inner field one by one. Characters go through toLatin1(), so the text
    // has to stay within Latin-1.
    void type(const QString &keys);

    std::unique_ptr<QuantityEdit> _edit;
    // Owned by the edit, not by the test. It is valid only while _edit holds the same widget, so
    // makeEdit() renews both together.
    SignalLineEdit *_value = nullptr;
};

void tst_QuantityEdit::initTestCase()
{
    // Runs once, ahead of the first init(), so it is in place before an edit is created.
    testsupport::isolateStandardPaths();
}

void tst_QuantityEdit::init()
{
    // The unit system is static state that outlives an edit. It is set before the edit is built,
    // so that rows start out metric whatever ran earlier.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    makeEdit(false);
}

// Replaces the current edit: the new one is constructed first, then the assignment deletes the old
// one together with its children. Pointers to labels of the earlier edit dangle from then on. The
// object name "value" is part of the contract with the widget; without it the field is not found
// and the check fails.
void tst_QuantityEdit::makeEdit(bool small)
{
    _edit = std::make_unique<QuantityEdit>(small);
    _edit->resize(185, 90);
    _edit->show();
    // Qt gives keyboard focus only to widgets of the active window, and the focus and commit tests
    // need the field to have it.
    QApplication::setActiveWindow(_edit.get());
    _value = _edit->findChild<SignalLineEdit *>(QStringLiteral("value"));
    QVERIFY(_value);
}

void tst_QuantityEdit::cleanup()
{
    // Qt Test calls this after a failed row too, so the edit is gone and the size is back at 1920
    // x 1080 before the next row starts.
    _edit.reset();
    PavrikSettings().setFullScreenSize(QSize(1920, 1080));
}

void tst_QuantityEdit::type(const QString &keys)
{
    for (const QChar key : keys)
        QTest::keyClick(_value, key.toLatin1());
}

// The rows pin down that an invalid entry stands for its multiples as well: 180 is 2 x 90 and -270
// is -3 x 90, both refused, while 135 is 1.5 x 90 and passes. In the same way 4.5 is 3 x 1.5, but
// 4 is no multiple of 1.5. An entry of 0 refuses zero in its spellings "0", "0.0" and "-0", and
// leaves 5 alone.
void tst_QuantityEdit::refusedValues_data()
{
    QTest::addColumn<QVector<double>>("invalid");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");

    const QVector<double> zero{0.0};
    const QVector<double> right{90.0};
    const QVector<double> half{1.5};
    QTest::addRow("0 refuses 0") << zero << 1 << "0" << true;
    QTest::addRow("0 refuses 0.0") << zero << 1 << "0.0" << true;
    QTest::addRow("0 refuses -0") << zero << 1 << "-0" << true;
    QTest::addRow("0 takes 5") << zero << 1 << "5" << false;
    QTest::addRow("90 refuses 90") << right << 0 << "90" << true;
    QTest::addRow("90 refuses 180") << right << 0 << "180" << true;
    QTest::addRow("90 refuses -270") << right << 0 << "-270" << true;
    QTest::addRow("90 takes 45") << right << 0 << "45" << false;
    QTest::addRow("90 takes 135") << right << 0 << "135" << false;
    QTest::addRow("1.5 refuses 4.5") << half << 1 << "4.5" << true;
    QTest::addRow("1.5 takes 4") << half << 1 << "4" << false;
}

void tst_QuantityEdit::refusedValues()
{
    QFETCH(QVector<double>, invalid);
    QFETCH(int, decimals);
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    _edit->setValueRange(-360.0, 360.0, decimals);
    _edit->setInvalidEntries(invalid);
    // The value a refused entry must fall back to. No row types 30, so the two outcomes cannot be
    // confused. It is itself 20 x 1.5, so the 1.5 rows also expect a value set by code to be kept
    // where a typed one would be refused.
    _edit->setValueString(QStringLiteral("30"));
    QSignalSpy committed(_edit.get(), &QuantityEdit::valueCommitted);
    // The keys that follow have to replace 30, not extend it: typing 5 must give 5 and not 305.
    _edit->selectEditField();
    type(typed);
    QTest::keyClick(_value, Qt::Key_Return);

    // Every commit is told, a refused one too; the side menu then reads the
    // earlier value.
    QCOMPARE(committed.count(), 1);
    if (refused) {
        QCOMPARE(_edit->valueString(), QStringLiteral("30"));
    } else {
        // The committed text may gain decimals, "5" becoming "5.0" for instance, so the test
        // compares the beginning and the number instead of the whole string.
        QVERIFY(_edit->valueString().startsWith(typed));
        QCOMPARE(_edit->valueString().toDouble(), typed.toDouble());
    }
    // Holds for both outcomes: the field's text to restore is the value now in force, and it is
    // selected, ready to be replaced by the next key.
    QCOMPARE(_value->textOnEntry(), _edit->valueString());
    QCOMPARE(_value->selectedText(), _edit->valueString());
}

void tst_QuantityEdit::textThatCannotBeCompletedIsNoCommit()
{
    _edit->setValueRange(1.0, 30.0, 0);
    _edit->setValueString(QStringLiteral("12"));
    QSignalSpy committed(_edit.get(), &QuantityEdit::valueCommitted);
    _edit->selectEditField();
    // One Backspace is enough to empty the field, because the first key after selecting acts on
    // the whole value and not on the last digit.
    QTest::keyClick(_value, Qt::Key_Backspace);
    QTest::keyClick(_value, Qt::Key_Enter);
    QCOMPARE(committed.count(), 0);

    // Out of range is bounded instead.
    type(QStringLiteral("45"));
    // 45 lies above the upper limit of 30 and is committed as 30. The count of 1 covers the whole
    // test, since the spy has been listening from before the empty attempt.
    QTest::keyClick(_value, Qt::Key_Enter);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(_edit->valueString(), QStringLiteral("30"));
}

void tst_QuantityEdit::focusSignalsAreForwarded()
{
    // The field may already have the focus from showing the window. Setting it again would then
    // raise no focus event and the list would stay empty.
    _value->clearFocus();
    QStringList order;
    connect(_edit.get(), &QuantityEdit::focused, this, [&] { order << QStringLiteral("focused"); });
    connect(_edit.get(), &QuantityEdit::digitPadRequested, this, [&] { order << QStringLiteral("digitPad"); });
    // Focus given to the outer edit has to end up in the inner field. The order matters as well: a
    // listener hears that the field was entered before it is asked for the digit pad.
    _edit->setFocus();
    QVERIFY(_value->hasFocus());
    QCOMPARE(order, QStringList({QStringLiteral("focused"), QStringLiteral("digitPad")}));
}

// Zero decimals call for an integer validator, anything else here for a double one. Limits for
// whole numbers are rounded to the nearest: 0.4 becomes 0 and 99.6 becomes 100, where cutting off
// would give 99.
void tst_QuantityEdit::valueRangeInstallsOneValidator_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");

    QTest::addRow("whole numbers") << 0.0 << 100.0 << 0 << true << 0.0 << 100.0;
    QTest::addRow("whole numbers rounded") << 0.4 << 99.6 << 0 << true << 0.0 << 100.0;
    QTest::addRow("one decimal") << 0.0 << 100.0 << 1 << false << 0.0 << 100.0;
}

void tst_QuantityEdit::valueRangeInstallsOneValidator()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(int, decimals);
    QFETCH(bool, whole);
    QFETCH(double, bottom);
    QFETCH(double, top);

    // Installs a validator that the next call has to replace. Were the old one left behind as a
    // child of the field, the count below would be 2.
    _edit->setValueRange(-5.0, 5.0, 2);
    _edit->setValueRange(lowest, highest, decimals);
    QCOMPARE(_value->findChildren<QValidator *>().size(), 1);
    if (whole) {
        const auto *validator = qobject_cast<const IntValidator *>(_value->validator());
        QVERIFY(validator);
        QCOMPARE(double(validator->bottom()), bottom);
        QCOMPARE(double(validator->top()), top);
    } else {
        const auto *validator = qobject_cast<const DoubleValidator *>(_value->validator());
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), bottom);
        QCOMPARE(validator->top(), top);
        QCOMPARE(validator->decimals(), decimals);
    }
}

void tst_QuantityEdit::fontFollowsThePanelSize_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("valueFont");

    QTest::addRow("1920 x 1080") << QSize(1920, 1080) << 32;
    QTest::addRow("1024 x 768") << Globals::SIZE_MIN << 26;
}

void tst_QuantityEdit::fontFollowsThePanelSize()
{
    QFETCH(QSize, panel);
    QFETCH(int, valueFont);

    // The panel size is decided at construction, so the edit from init() is replaced here. The
    // label is looked up afterwards for that reason.
    makeEdit(Globals::isSmallPanel(panel));
    _edit->resize(200, 90); // the sheet is made anew at every resize
    QCOMPARE(QFontInfo(_value->font()).pixelSize(), valueFont);
    const auto *name = _edit->findChild<PavrikLabel *>(QStringLiteral("name"));
    // Only the value's font depends on the panel; the name is 16 px on both.
    QCOMPARE(QFontInfo(name->font()).pixelSize(), 16);
    QCOMPARE(_edit->height(), 90);
}

// The unit takes just the width of its text and the name gets the rest. For a unit text 20 px
// wide, the name would have 185 - 20 - 16 = 149 px, less TEXT_GAP.
void tst_QuantityEdit::nameAndUnitShareTheTopRow()
{
    _edit->resize(185, 90);
    _edit->setUnit(QStringLiteral("mm"));
    const auto *unit = _edit->findChild<PavrikLabel *>(QStringLiteral("unit"));
    QCOMPARE(unit->width(), unit->textLength());
    _edit->setName(QStringLiteral("Länge"));
    const auto *name = _edit->findChild<PavrikLabel *>(QStringLiteral("name"));
    QCOMPARE(_edit->nameLabelWidth(), 185 - unit->textLength() - Style::TEXT_GAP - 16);
    QCOMPARE(name->width(), _edit->nameLabelWidth());
    QCOMPARE(name->text(), QStringLiteral("Länge"));
}

// "smaller" means set below 16 px, "whole" that the shown text equals the name, with nothing
// elided. The two are separate because a name can be shrunk and still be complete.
void tst_QuantityEdit::longNameIsSetSmallerBeforeItIsElided_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("whole");

    QTest::addRow("fits") << QStringLiteral("Hem gap") << false << true;
    QTest::addRow("a step smaller") << QStringLiteral("Backgauge correction") << true << true;
    QTest::addRow("too long even at 12 px") << QStringLiteral("Backgauge correction of the left and right side")
                                            << true << false;
    // Too long for one line at 12 px, read whole on two.
    QTest::addRow("two lines") << QStringLiteral("Подъем прижимной балки") << true << true;
}

// The tile keeps its width and its 16 px names; a name that needs more room
// than the unit leaves is set smaller, down to 12 px, and only beyond that
// elided.
void tst_QuantityEdit::longNameIsSetSmallerBeforeItIsElided()
{
    QFETCH(QString, name);
    QFETCH(bool, smaller);
    QFETCH(bool, whole);
    _edit->resize(185, 90);
    _edit->setUnit(QStringLiteral("mm"));
    _edit->setName(name);
    // Handles the events posted by the changes above, pending layout requests among them, before
    // sizes are read.
    QApplication::processEvents();
    const auto *label = _edit->findChild<PavrikLabel *>(QStringLiteral("name"));
    // shownFont() is the font the label settled on for this text, which may be smaller than the 16
    // px its font() has.
    const int size = QFontInfo(label->shownFont()).pixelSize();
    QCOMPARE(size < 16, smaller);
    QVERIFY(size >= 12);
    QCOMPARE(label->shownText() == name, whole);
    QCOMPARE(label->width(), _edit->nameLabelWidth());

    // A shorter name in its place is set at 16 px again.
    _edit->setName(QStringLiteral("Hem gap"));
    QCOMPARE(QFontInfo(label->shownFont()).pixelSize(), 16);
}

void tst_QuantityEdit::valueFieldTakesTheLowerRow()
{
    // The whole lower part of the tile is the field a finger taps, at both
    // panel sizes.
    for (const QSize &panel : {QSize(1920, 1080), Globals::SIZE_MIN}) {
        makeEdit(Globals::isSmallPanel(panel));
        _edit->resize(185, 90);
        QApplication::processEvents();
        const QRect field = _value->geometry();
        const auto *name = _edit->findChild<PavrikLabel *>(QStringLiteral("name"));
        QVERIFY2(field.height() >= 40, qPrintable(QString::number(field.height())));
        // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below
        // the name and + 2 the gap. A name covering rows 8 to 27 puts the field at row 30. By the
        // same counting the field ends at row 89 of the 90.
        QCOMPARE(field.top(), name->geometry().bottom() + 1 + 2);
        QCOMPARE(field.bottom(), _edit->height() - 1);
    }
}

// "before" is a name set ahead of the tested one, empty for none. "short after long" uses it to
// prove that the unit grows back together with the caption.
void tst_QuantityEdit::unitStandsApartInTheCaptionsSize_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QSize>("panel");

    QTest::addRow("short name") << QString() << QStringLiteral("Länge") << QStringLiteral("mm")
                                << QSize(1920, 1080);
    QTest::addRow("a step smaller") << QString() << QStringLiteral("Backgauge correction") << QStringLiteral("mm")
                                    << QSize(1920, 1080);
    QTest::addRow("a step smaller, small panel")
            << QString() << QStringLiteral("Klemmkorrektur der Oberwange") << QStringLiteral("mm") << Globals::SIZE_MIN;
    QTest::addRow("two lines") << QString() << QStringLiteral("Подъем прижимной балки") << QStringLiteral("mm")
                               << QSize(1920, 1080);
    QTest::addRow("short after long") << QStringLiteral("Backgauge correction") << QStringLiteral("Hem gap")
                                      << QStringLiteral("mm") << QSize(1920, 1080);
    QTest::addRow("degrees") << QString() << QStringLiteral("Angle correction") << QStringLiteral("°")
                             << QSize(1920, 1080);
}

// The caption and its unit share the top row: the unit keeps the gap from
// the caption and is set in the caption's size, also where a long caption
// took a smaller step of its font.
void tst_QuantityEdit::unitStandsApartInTheCaptionsSize()
{
    QFETCH(QString, before);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(QSize, panel);

    makeEdit(Globals::isSmallPanel(panel));
    _edit->resize(185, 90);
    _edit->setUnit(unit);
    if (!before.isEmpty())
        _edit->setName(before);
    _edit->setName(name);
    QApplication::processEvents();
    const auto *nameLabel = _edit->findChild<PavrikLabel *>(QStringLiteral("name"));
    const auto *unitLabel = _edit->findChild<PavrikLabel *>(QStringLiteral("unit"));
    // right() is the last column of the name, so the strict comparison leaves at least TEXT_GAP
    // free columns between the two labels.
    QVERIFY2(nameLabel->geometry().right() + Style::TEXT_GAP < unitLabel->geometry().left(),
             qPrintable(QStringLiteral("name ends at %1, unit begins at %2")
                                .arg(nameLabel->geometry().right())
                                .arg(unitLabel->geometry().left())));
    QCOMPARE(QFontInfo(unitLabel->shownFont()).pixelSize(), QFontInfo(nameLabel->shownFont()).pixelSize());
    QCOMPARE(unitLabel->shownText(), unit);
    // For a width of 185 the unit may reach column 177 at most, which keeps the last 7 columns
    // free.
    QVERIFY(unitLabel->geometry().right() <= _edit->width() - 8);
}

// Trailing zeros go, but one digit stays after the point. The trimmed text is also the one to
// restore, and no value range is needed for this.
void tst_QuantityEdit::valueStringTrimsZeros()
{
    _edit->setValueString(QStringLiteral("12.000"));
    QCOMPARE(_edit->valueString(), QStringLiteral("12.0"));
    QCOMPARE(_value->textOnEntry(), QStringLiteral("12.0"));
}

// Supplies main() with the QApplication that widgets need. The .moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_QuantityEdit)
#include "tst_quantityedit.moc"
