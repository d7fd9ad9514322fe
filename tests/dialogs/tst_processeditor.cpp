#include "dialogs/processeditor.h"

#include "core/unittransformer.h"
#include "stepoptionlook.h"
#include "testsupport/testenvironment.h"
#include "widgets/signallineedit.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const ProcessEditor::Range c_bbDropRange{0.0, 10.0};
const ProcessEditor::Range c_cbCorrectionRange{-5.0, 5.0};
const ProcessEditor::Range c_movebackRange{1.0, 20.0};

std::unique_ptr<ProcessEditor> makeEditor(bool showBbDrop = true, bool movebackEditable = true, int flags = 0,
                                          QRect placement = QRect(100, 200, 800, 400))
{
    auto editor = std::make_unique<ProcessEditor>(showBbDrop, c_bbDropRange, c_cbCorrectionRange, c_movebackRange,
                                                  movebackEditable, flags, placement, false);
    editor->setStep(QStringLiteral("3"));
    editor->setBbDrop(2.0);
    editor->setCbCorrection(1.5);
    editor->setHgMoveback(4.0);
    return editor;
}

// The fields in the order of their rows.
QList<SignalLineEdit *> fields(const ProcessEditor &editor)
{
    return editor.findChildren<SignalLineEdit *>();
}

void tapKey(const ProcessEditor &editor, const QString &key)
{
    QTest::mouseClick(editor.findChild<QAbstractButton *>(key), Qt::LeftButton);
}

void showActive(ProcessEditor &editor)
{
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
}

} // namespace

class tst_ProcessEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void closeRepairsTypedValues_data();
    void closeRepairsTypedValues();
    void fieldLeftWithoutEnterKeepsItsValue();
    void hiddenAndLockedFieldsKeepTheirValues();
    void optionTapsReachTheOwner();
    void placementOnTheCell_data();
    void placementOnTheCell();
    void imperialValuesShowThreeDecimals();
};

void tst_ProcessEditor::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProcessEditor::init()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_ProcessEditor::closeRepairsTypedValues_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const QString r = QStringLiteral("BTN_DigitR");
    QTest::addRow("whole number gets its decimal") << 0 << QStringList{"BTN_Digit5"} << "5.0" << 5.0;
    QTest::addRow("beyond the upper limit")
        << 0 << QStringList{"BTN_Digit1", "BTN_Digit2", "BTN_Digit5"} << "10.0" << 10.0;
    QTest::addRow("negative below the limit")
        << 1 << QStringList{"BTN_Digit8", "BTN_DigitPM"} << "-5.0" << -5.0;
    QTest::addRow("emptied field is zero clamped into range") << 2 << QStringList{r} << "1.0" << 1.0;
    QTest::addRow("emptied field within range") << 1 << QStringList{r} << "0.0" << 0.0;
    QTest::addRow("acceptable value untouched")
        << 2 << QStringList{"BTN_Digit7", "BTN_DigitDecimal", "BTN_Digit5"} << "7.5" << 7.5;
}

void tst_ProcessEditor::closeRepairsTypedValues()
{
    QFETCH(int, field);
    QFETCH(QStringList, keys);
    auto editor = makeEditor();
    showActive(*editor);
    SignalLineEdit *edit = fields(*editor).at(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    for (const QString &key : qAsConst(keys))
        tapKey(*editor, key);

    QSignalSpy closing(editor.get(), &ProcessEditor::processEditorCloseRequested);
    tapKey(*editor, QStringLiteral("BTN_Close"));
    QCOMPARE(closing.count(), 1);
    QTEST(edit->text(), "text");
    const double values[] = {editor->getBbDrop(), editor->getCbCorrection(), editor->getHgMoveback()};
    QTEST(values[field], "value");
    // The editor stays open: its owner reads the values and closes it.
    QVERIFY(editor->isVisible());
}

void tst_ProcessEditor::fieldLeftWithoutEnterKeepsItsValue()
{
    auto editor = makeEditor();
    showActive(*editor);
    const QList<SignalLineEdit *> edits = fields(*editor);
    QTest::mouseClick(edits.at(0), Qt::LeftButton);
    tapKey(*editor, QStringLiteral("BTN_Digit7"));
    QTest::mouseClick(edits.at(1), Qt::LeftButton);
    tapKey(*editor, QStringLiteral("BTN_Digit3"));
    tapKey(*editor, QStringLiteral("BTN_DigitE"));
    tapKey(*editor, QStringLiteral("BTN_Close"));
    QCOMPARE(editor->getBbDrop(), 2.0);
    QCOMPARE(editor->getCbCorrection(), 3.0);
}

void tst_ProcessEditor::hiddenAndLockedFieldsKeepTheirValues()
{
    auto editor = makeEditor(false, false);
    editor->setBbDrop(12.0);
    editor->setHgMoveback(0.5);
    showActive(*editor);
    const QList<SignalLineEdit *> edits = fields(*editor);
    QVERIFY(!edits.at(0)->isVisible());
    QVERIFY(!edits.at(2)->isEnabled());
    QTest::mouseClick(edits.at(2), Qt::LeftButton);
    QVERIFY(QApplication::focusWidget() != edits.at(2));

    tapKey(*editor, QStringLiteral("BTN_Close"));
    QCOMPARE(editor->getBbDrop(), 10.0);
    QCOMPARE(editor->getHgMoveback(), 1.0);
    QCOMPARE(editor->getCbCorrection(), 1.5);
}

void tst_ProcessEditor::optionTapsReachTheOwner()
{
    auto editor = makeEditor();
    editor->setInstruction(Instruction::ROTATE);
    editor->setStampState(Stamping::MANUAL);
    editor->setTeachState(false);
    editor->setBackgaugeUnderTable(BackgaugeUnderTable::ON);
    showActive(*editor);
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("LB_Step"))->text(), QStringLiteral("Step number: 3"));
    QCOMPARE(editor->getBackgaugeUnderTable(), BackgaugeUnderTable::OFF);

    tapKey(*editor, QStringLiteral("BTN_Rfo"));
    tapKey(*editor, QStringLiteral("BTN_PowerMode"));
    tapKey(*editor, QStringLiteral("BTN_Swap"));
    tapKey(*editor, QStringLiteral("BTN_Stamp"));
    tapKey(*editor, QStringLiteral("BTN_BgUnderTable"));
    tapKey(*editor, QStringLiteral("BTN_Close"));
    QCOMPARE(editor->getInstruction(), Instruction::FLIP);
    QCOMPARE(editor->getPowerModeState(), PowerMode::ON);
    QVERIFY(editor->getSwapState());
    QCOMPARE(editor->getStampState(), Stamping::NO);
    QCOMPARE(editor->getBackgaugeUnderTable(), BackgaugeUnderTable::ON);
    QCOMPARE(lookOf(editor->findChild<QToolButton *>(QStringLiteral("BTN_BgUnderTable"))), Style::GREEN);
}

void tst_ProcessEditor::placementOnTheCell_data()
{
    QTest::addColumn<QRect>("placement");
    QTest::addRow("cell of a job view") << QRect(100, 200, 800, 400);
    QTest::addRow("no parent widget") << QRect();
}

void tst_ProcessEditor::placementOnTheCell()
{
    QFETCH(QRect, placement);
    auto editor = makeEditor(true, true, 0, placement);
    showActive(*editor);
    const QRect frame = editor->geometry();
    QVERIFY(frame.width() >= 900);
    QVERIFY(frame.height() >= 450);
    QCOMPARE(frame.x(), placement.left());
    QVERIFY(qAbs(frame.center().y() - placement.center().y()) <= 1);
}

void tst_ProcessEditor::imperialValuesShowThreeDecimals()
{
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    ProcessEditor editor(true, {0.0, 0.5}, {-0.2, 0.2}, {0.0, 1.0}, true, 0, QRect(), false);
    editor.setBbDrop(0.25);
    editor.setCbCorrection(0.3);
    editor.setHgMoveback(1);
    const QList<SignalLineEdit *> edits = fields(editor);
    QCOMPARE(edits.at(0)->text(), QStringLiteral("0.250"));
    QCOMPARE(edits.at(2)->text(), QStringLiteral("1.000"));
    editor.onProcessEditorCloseRequested();
    QCOMPARE(edits.at(1)->text(), QStringLiteral("0.200"));
}

QTEST_MAIN(tst_ProcessEditor)
#include "tst_processeditor.moc"
