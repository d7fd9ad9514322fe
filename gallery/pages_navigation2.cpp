// Gallery pages of the side menus of the measure, drawing and parameter
// screens and of the axis navigation bar: each at the right edge of a screen
// whose work area is left empty, with the values an operator would meet.

#include "gallery.h"

#include "core/unittransformer.h"
#include "navigation/drawsidemenu.h"
#include "navigation/measuresidemenu.h"
#include "navigation/navigationbar.h"
#include "navigation/parametersidemenu.h"
#include "navigation/sidemenustyle.h"
#include "screens/screencontext.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabWidget>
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

navigation::MeasureSideMenu *measureMenu()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    return new navigation::MeasureSideMenu;
}

std::unique_ptr<QWidget> measureMain(const gallery::Context &)
{
    navigation::MeasureSideMenu *menu = measureMenu();
    menu->setPlugFlowButtonsVisible(true);
    menu->setMoveProfileVisible(true);
    menu->setPrecutVisible(false);
    auto page = screen(menu);
    menu->setUndoEnabled(false);
    return page;
}

std::unique_ptr<QWidget> measureLine(const gallery::Context &)
{
    navigation::MeasureSideMenu *menu = measureMenu();
    menu->setMoveEditorVisible(true);
    menu->setPinPointVisible(true);
    menu->setPrecutAlignmentVisible(true);
    // The menu opens on its main page; the selection arrives once it shows.
    QTimer::singleShot(0, menu, [menu] { menu->onLineLengthChangeRequested(2, 1250.0); });
    return screen(menu);
}

std::unique_ptr<QWidget> measureAngle(const gallery::Context &)
{
    navigation::MeasureSideMenu *menu = measureMenu();
    QTimer::singleShot(0, menu, [menu] { menu->onSegmentAngleChangeRequested(3, -135.0); });
    return screen(menu);
}

std::unique_ptr<QWidget> measureArc(const gallery::Context &)
{
    navigation::MeasureSideMenu *menu = measureMenu();
    QTimer::singleShot(0, menu, [menu] { menu->onArcChangeRequested(4, 12, 90.0, 150.0, 25.0, TaperedPointSet::BOTH); });
    return screen(menu);
}

std::unique_ptr<QWidget> drawProfiles(const gallery::Context &)
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    auto *menu = new navigation::DrawSideMenu(gallery::screenContext());
    menu->setStartEndSwitchEnabled(false);
    return screen(menu);
}

std::unique_ptr<QWidget> drawCapture(const gallery::Context &)
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    auto *menu = new navigation::DrawSideMenu(gallery::screenContext());
    menu->findChild<QTabWidget *>()->setCurrentIndex(1);
    return screen(menu);
}

std::unique_ptr<QWidget> parameterMenu(const gallery::Context &)
{
    auto *menu = new navigation::ParameterSideMenu;
    menu->enableButtonParamUpgradekits(true);
    return screen(menu);
}

std::unique_ptr<QWidget> parameterMenuPad(const gallery::Context &)
{
    auto *menu = new navigation::ParameterSideMenu;
    menu->enableButtonParamUpgradekits(true);
    QTimer::singleShot(0, menu, [menu] { menu->expandDigitPad(true); });
    return screen(menu);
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
    gallery::addPage({QStringLiteral("measure-side-menu"), &measureMain});
    gallery::addPage({QStringLiteral("measure-side-menu-line"), &measureLine});
    gallery::addPage({QStringLiteral("measure-side-menu-angle"), &measureAngle});
    gallery::addPage({QStringLiteral("measure-side-menu-arc"), &measureArc});
    gallery::addPage({QStringLiteral("draw-side-menu"), &drawProfiles});
    gallery::addPage({QStringLiteral("draw-side-menu-capture"), &drawCapture});
    gallery::addPage({QStringLiteral("parameter-side-menu"), &parameterMenu});
    gallery::addPage({QStringLiteral("parameter-side-menu-pad"), &parameterMenuPad});
    gallery::addPage({QStringLiteral("navigation-bar"), &navigationBar});
});

} // namespace
