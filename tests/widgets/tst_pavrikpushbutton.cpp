#include "widgets/pavrikpushbutton.h"

#include "widgets/pavriktoolbutton.h"
#include "widgets/presstimer.h"
#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A button with the sheets of its normal and its pressed look.
struct Sample
{
    std::unique_ptr<QAbstractButton> button;
    QString normal;
    QString pressed;
    std::function<void()> updateStyle;
};

Sample pushButton()
{
    auto *button = new PavrikPushButton(nullptr, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    return {std::unique_ptr<QAbstractButton>(button),
            Style::createPushButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), 20, false, Style::FONTSIZE_21),
            Style::createPushButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), 20, true, Style::FONTSIZE_21),
            [button] { button->updateStyle(); }};
}

Sample toolButton()
{
    auto *button = new PavrikToolButton(Style::FONTSIZE_16);
    const auto sheet = [](bool pressed) {
        return Style::createToolButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                            QMargins(0, 0, 0, 0), pressed, Style::GREEN.name(),
                                            Style::BLUE_3.name());
    };
    return {std::unique_ptr<QAbstractButton>(button), sheet(false), sheet(true), [button] { button->updateStyle(); }};
}

} // namespace

class tst_PavrikPushButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tapShowsThePressedLookBriefly_data() { buttonKinds(); }
    void tapShowsThePressedLookBriefly();
    void holdKeepsItUntilRelease_data() { buttonKinds(); }
    void holdKeepsItUntilRelease();
    void stuckPressEndsAfterFiftyRechecks_data() { buttonKinds(); }
    void stuckPressEndsAfterFiftyRechecks();

private:
    static void buttonKinds();
};

void tst_PavrikPushButton::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikPushButton::buttonKinds()
{
    QTest::addColumn<bool>("tool");
    QTest::addRow("push button") << false;
    QTest::addRow("tool button") << true;
}

void tst_PavrikPushButton::tapShowsThePressedLookBriefly()
{
    QFETCH(bool, tool);
    Sample sample = tool ? toolButton() : pushButton();
    QAbstractButton *button = sample.button.get();
    button->show();
    QCOMPARE(button->styleSheet(), sample.normal);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->styleSheet(), sample.pressed);
    // Timers never fire much early: 100 ms after the tap the look is on.
    QTest::qWait(100);
    QCOMPARE(button->styleSheet(), sample.pressed);
    QTRY_COMPARE_WITH_TIMEOUT(button->styleSheet(), sample.normal, 1000);
}

void tst_PavrikPushButton::holdKeepsItUntilRelease()
{
    QFETCH(bool, tool);
    Sample sample = tool ? toolButton() : pushButton();
    QAbstractButton *button = sample.button.get();
    button->show();

    QTest::mousePress(button, Qt::LeftButton);
    QTest::qWait(300);
    QVERIFY(button->isDown());
    QCOMPARE(button->styleSheet(), sample.pressed);
    QTest::mouseRelease(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(button->styleSheet(), sample.normal, 1000);
}

void tst_PavrikPushButton::stuckPressEndsAfterFiftyRechecks()
{
    QFETCH(bool, tool);
    Sample sample = tool ? toolButton() : pushButton();
    QAbstractButton *button = sample.button.get();
    button->show();

    // The re-checks are run here one by one instead of waiting 2650 ms.
    for (int round = 0; round < 2; ++round) {
        QTest::mousePress(button, Qt::LeftButton);
        for (int check = 0; check < PressTimer::c_maxRechecks; ++check) {
            sample.updateStyle();
            QCOMPARE(button->styleSheet(), sample.pressed);
        }
        // The 51st run ends the look although the finger is still down...
        sample.updateStyle();
        QVERIFY(button->isDown());
        QCOMPARE(button->styleSheet(), sample.normal);
        // ...and the next press counts from zero again.
        QTest::mouseRelease(button, Qt::LeftButton);
    }
}

QTEST_MAIN(tst_PavrikPushButton)
#include "tst_pavrikpushbutton.moc"
