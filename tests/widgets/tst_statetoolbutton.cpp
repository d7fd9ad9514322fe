/*
 * Checks a tool button that switches between two states, each with its own label and icon. The
 * cases reach the states by click, by setState(), by changeState() and by a simulated press, and
 * then compare the state with what the button shows. Icons of one plain colour make it possible to
 * tell from a single pixel which of the two is shown. Storing a label and icon pair is separate
 * from showing it, and several cases depend on that difference.
 */
#include "widgets/statetoolbutton.h"

#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QIcon colouredIcon(Qt::GlobalColor color)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QColor iconColour(const QAbstractButton &button)
{
    // The centre of the 8 by 8 picture stands for the whole icon. A button without an icon gives
    // an invalid colour, which matches none of the expected ones.
    return button.icon().pixmap(8, 8).toImage().pixelColor(4, 4);
}

} // namespace

class tst_StateToolButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void clickToggles();
    void newButtonShowsNothingUntilSet();
    void iconOfTheCurrentStateAtOnce();
    void iconOnlyStyleKeepsTheTextOnClicks();
    void changeStateReportsAChange();
};

void tst_StateToolButton::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_StateToolButton::clickToggles()
{
    StateToolButton button(nullptr, StateToolButton::STATE_0);
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setLabel(QStringLiteral("Ein"), QStringLiteral("Aus"));
    button.setIcon(colouredIcon(Qt::red), colouredIcon(Qt::green));
    // setLabel() and setIcon() leave the button blank, so the state is set explicitly before the
    // button is used.
    button.setState(StateToolButton::STATE_0);
    button.show();

    // Receivers connected later see the new state.
    QList<int> seen;
    // Slots on one signal run in the order they were connected. The button must therefore have
    // switched by the time this lambda runs, and the list records the new state, not the old one.
    connect(&button, &QAbstractButton::clicked, this, [&] { seen << button.getState(); });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(button.getState(), StateToolButton::STATE_1);
    QCOMPARE(button.text(), QStringLiteral("Aus"));
    QCOMPARE(iconColour(button), QColor(Qt::green));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(button.getState(), StateToolButton::STATE_0);
    QCOMPARE(button.text(), QStringLiteral("Ein"));
    // First click to STATE_1, second click back to STATE_0.
    QCOMPARE(seen, QList<int>({1, 0}));

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // The simulated press switches the state like a click but must not emit clicked(), so
    // receivers do not act on it.
    button.simulateMousePressEvent();
    QCOMPARE(button.getState(), StateToolButton::STATE_1);
    QCOMPARE(clicked.count(), 0);
}

void tst_StateToolButton::newButtonShowsNothingUntilSet()
{
    StateToolButton button(nullptr, StateToolButton::STATE_1);
    button.setLabel(QStringLiteral("Ein"), QStringLiteral("Aus"));
    button.setIcon(colouredIcon(Qt::red), colouredIcon(Qt::green));
    QCOMPARE(button.getState(), StateToolButton::STATE_1);
    // The state is known from the constructor on, yet text and icon stay empty because nothing has
    // applied them so far.
    QVERIFY(button.text().isEmpty());
    QVERIFY(button.icon().isNull());
}

void tst_StateToolButton::iconOfTheCurrentStateAtOnce()
{
    StateToolButton button(nullptr, StateToolButton::STATE_0);
    button.setIcon0(colouredIcon(Qt::blue));
    // Unlike setIcon() with a pair, setIcon0() shows its icon at once if STATE_0 is the current
    // state.
    QCOMPARE(iconColour(button), QColor(Qt::blue));
    button.setIcon1(colouredIcon(Qt::yellow));
    // The icon for STATE_1 is stored but must not replace the one on show.
    QCOMPARE(iconColour(button), QColor(Qt::blue));
}

void tst_StateToolButton::iconOnlyStyleKeepsTheTextOnClicks()
{
    StateToolButton button(nullptr, StateToolButton::STATE_0);
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setLabel(QStringLiteral("Ein"), QStringLiteral("Aus"));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // With the icon-only style a click leaves the text alone, here still empty.
    QVERIFY(button.text().isEmpty());
    button.setState(StateToolButton::STATE_0);
    // setState() writes the text whatever the style is, in contrast to the click above.
    QCOMPARE(button.text(), QStringLiteral("Ein"));
}

// A caller that folds something out or in only when the button changes, as
// the side menus do with their digit pads.
void tst_StateToolButton::changeStateReportsAChange()
{
    StateToolButton button(nullptr, StateToolButton::STATE_0);
    button.setLabel(QStringLiteral("Ein"), QStringLiteral("Aus"));
    button.setIcon(colouredIcon(Qt::red), colouredIcon(Qt::green));
    // The button already is in STATE_0, so the call returns false and applies nothing, although
    // label and icon have been stored since construction.
    QVERIFY(!button.changeState(StateToolButton::STATE_0));
    QVERIFY(button.text().isEmpty()); // nothing shown for no change
    QVERIFY(button.changeState(StateToolButton::STATE_1));
    QCOMPARE(button.getState(), StateToolButton::STATE_1);
    QCOMPARE(button.text(), QStringLiteral("Aus"));
    QCOMPARE(iconColour(button), QColor(Qt::green));
    // Asking for the same state a second time reports no change, so a caller does not fold its pad
    // twice.
    QVERIFY(!button.changeState(StateToolButton::STATE_1));
    QVERIFY(button.changeState(StateToolButton::STATE_0));
    QCOMPARE(button.text(), QStringLiteral("Ein"));
}

QTEST_MAIN(tst_StateToolButton)
#include "tst_statetoolbutton.moc"
