// Gallery pages of the Parameter screen's side menu, in the main window with
// its digit pad folded and open, and of the axis navigation bar at the right
// edge of a screen whose work area is left empty.

#include "gallery.h"
#include "samplemachine.h"

#include "core/unittransformer.h"
#include "modes/parametermode.h"
#include "navigation/navigationbar.h"
#include "navigation/parametersidemenu.h"
#include "navigation/sidemenustyle.h"
#include "shell/pavrikmainwindow.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTimer>

namespace {

// A screen: an empty work area with the menu at its right edge.
std::unique_ptr<QWidget> screen(QWidget *menu)
{
    auto page = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(page.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *work = new QFrame;
    work->setStyleSheet(QStringLiteral("background-color: %1;").arg(Style::GREY_9.name()));
    layout->addWidget(work, 1);
    layout->addWidget(menu);
    return page;
}

// The Parameter screen of a configured machine on one of its pages, the
// side menu as the operator meets it there.
std::unique_ptr<PavrikMainWindow> parameterScreen(int page)
{
    std::unique_ptr<PavrikMainWindow> window = gallery::korMainWindow({});
    // The tables of a configured machine: its whole parameter set.
    gallery::configureKorMachine(window->dataProviders());
    emit window->parameterScreen()->parameterInitialized();
    window->showParameterMode();
    gallery::showParameterPage(*window->parameterScreen(), page);
    if (auto *menu = window->parameterScreen()->findChild<navigation::ParameterSideMenu *>())
        menu->enableButtonParamUpgradekits(true);
    return window;
}

std::unique_ptr<QWidget> parameterMenu(const gallery::Context &)
{
    return parameterScreen(ParameterMode::Program);
}

// A value of the General table being entered: the digit pad unfolded.
std::unique_ptr<QWidget> parameterMenuPad(const gallery::Context &)
{
    std::unique_ptr<PavrikMainWindow> window = parameterScreen(ParameterMode::General);
    if (auto *menu = window->parameterScreen()->findChild<navigation::ParameterSideMenu *>())
        QTimer::singleShot(0, menu, [menu] { menu->expandDigitPad(true); });
    return window;
}

std::unique_ptr<QWidget> navigationBar(const gallery::Context &)
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    auto *column = new QWidget;
    column->setFixedWidth(navigation::c_sideMenuWidth);
    column->setStyleSheet(QStringLiteral("background-color: %1;").arg(Style::BLUE.name()));
    auto *layout = new QHBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new navigation::NavigationBar;
    layout->addWidget(bar);
    bar->updateBackgaugePosition(612.35);
    bar->updateBendingBeamPosition(89.96);
    bar->updateStampingIndex(3);
    // The clamping beam has not reported yet.
    return screen(column);
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("parameter-side-menu"), &parameterMenu});
    gallery::addPage({QStringLiteral("parameter-side-menu-pad"), &parameterMenuPad});
    gallery::addPage({QStringLiteral("navigation-bar"), &navigationBar});
});

} // namespace
