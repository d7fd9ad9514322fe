#pragma once

#include <QStringList>
#include <QTest>

#include <array>

class QWidget;
class ScreenContext;

namespace testsupport {

// What a screen shows, widget by widget in the order of the object tree:
// each shown widget's class and name, whether it takes input, its text
// (labels, buttons, inputs, group titles) and its own style sheet. Two
// screens built alike give equal lists when they show the same.
QStringList widgetStates(const QWidget &screen);

// Whether two screens built alike show the same: equal widget states and
// equal pictures. Fails the running test with the first difference.
void compareScreens(QWidget &actual, QWidget &expected);

// Three screens of one kind over one context, to tell whether a screen that
// makes its content at its first show shows then what it would otherwise:
// one shown and activated before what reaches the screens, one whose content
// stands from its construction on, and one that makes it at its first show,
// after what reached them. All three are as large as the large panel.
template<typename Screen>
struct FirstShowScreens
{
    explicit FirstShowScreens(ScreenContext &context)
        : shownFirst(context)
        , madeFirst(context)
        , madeLater(context)
    {
        madeFirst.ensureContent();
        for (Screen *screen : all())
            screen->resize(1920, 1080);
        shownFirst.show();
        (void)QTest::qWaitForWindowExposed(&shownFirst);
        shownFirst.activate();
        shownFirst.deactivate();
        shownFirst.hide();
    }

    std::array<Screen *, 3> all() { return {&shownFirst, &madeFirst, &madeLater}; }

    // Each shown and activated, as the navigation table shows a screen, and
    // laid out anew after what the activation changed.
    void show()
    {
        for (Screen *screen : all()) {
            screen->show();
            (void)QTest::qWaitForWindowExposed(screen);
            screen->activate();
        }
        QCoreApplication::processEvents();
    }

    // The one made later shows what the one shown first shows, and the
    // picture of the one made first (a second show may lay a screen out a
    // pixel apart from its first).
    void compare()
    {
        QCOMPARE(widgetStates(madeLater), widgetStates(shownFirst));
        compareScreens(madeLater, madeFirst);
    }

    Screen shownFirst;
    Screen madeFirst;
    Screen madeLater;
};

} // namespace testsupport
