// Gallery pages of the side menus: each at the right edge of a screen, as the
// screens place them, with the values of a running or edited job. The menus
// with a digit pad that folds on the small panel are shown folded and
// unfolded.

#include "gallery.h"

#include "job/jobnode.h"
#include "navigation/easysidemenu.h"
#include "navigation/progresssidemenu.h"
#include "navigation/sequencesidemenu.h"
#include "navigation/sidemenustyle.h"
#include "process/processcontainer.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "testsupport/seededparameters.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QMap>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

// The side menu at the right of an empty screen area; `shown` runs once the
// screen is on show, as the machine's and the editor's pushes come after the
// menu's own show handling.
class Screen : public QWidget
{
public:
    Screen(QWidget *menu, std::function<void()> shown)
        : _shown(std::move(shown))
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *area = new QWidget(this);
        area->setStyleSheet(QStringLiteral("background: %1;").arg(Style::GREY.name()));
        // The screen, not an entry of the menu, has the focus at first.
        area->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(area, 1);
        menu->setParent(this);
        layout->addWidget(menu);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        if (_shown)
            std::exchange(_shown, nullptr)();
    }

private:
    std::function<void()> _shown;
};

std::unique_ptr<QWidget> buildProgressSideMenu(bool padOpen)
{
    const DataProviders providers(nullptr, nullptr, nullptr,
                                  new testsupport::SeededParameters({{914, 1}, {930, 192}, {917, 1}}), nullptr);
    auto *menu = new ProgressSideMenu(providers);
    return std::make_unique<Screen>(menu, [menu, padOpen] {
        menu->updateBackgaugeDistance(245.3, 251.8);
        menu->updateBendingAngle(89.96);
        menu->updateUpperBeamClearance(12.0);
        menu->updateBendingBeamAdjustment(0.4, 0.6);
        menu->updateBendingStep(2, 3);
        menu->updateTeachInEnabled(true);
        menu->updateLightBarrierStatus(machine::MachineNodeBase::LB_ORANGE_GREEN);
        menu->enableDigitPad(true);
        if (padOpen)
            menu->expandDigitPad();
    });
}

void showEasyJob()
{
    job::JobNode *node = gallery::screenContext().jobNode();
    node->setMode(Globals::EM_BEND);
    process::ProcessContainer job;
    job.setPrecut(600.0);
    job.setLength(2500.0);
    job.setCoating(Coating::BOTTOM);
    job.setCorrectionAngleProfile(-0.5);
    node->setJob(job);
}

std::unique_ptr<QWidget> buildEasySideMenu(bool padOpen)
{
    showEasyJob();
    auto *menu = new navigation::EasySideMenu(gallery::screenContext());
    return std::make_unique<Screen>(menu, [menu, padOpen] {
        showEasyJob();
        menu->setSaveButtonsEnabled(false, true);
        if (padOpen)
            menu->expandDigitPad();
    });
}

std::unique_ptr<QWidget> buildSequenceSideMenu(int tab)
{
    auto *menu = new navigation::SequenceSideMenu;
    menu->updateBendingBeamCorrectionLimits(-90, 90);
    menu->updateBackgaugeCorrectionLimits(-500, 500);
    menu->updateClampingLimits(0, 150);
    menu->updateUpperBeamCorrectionLimits(-1.5, 15);
    menu->updateHemgapLimits(-3, 20);
    return std::make_unique<Screen>(menu, [menu, tab] {
        menu->findChild<QTabWidget *>()->setCurrentIndex(tab);
        menu->configureMenu(2, false, Stamping::AUTOMATIC, PowerMode::ON, BackgaugeUnderTable::OFF, true, 1.5,
                            -0.4, 0.0, 0.2, 25.0, SideStop::LEFT, Coating::TOP);
        menu->setUndoEnabled(true);
    });
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("progress-side-menu"),
                      [](const gallery::Context &) { return buildProgressSideMenu(false); }});
    gallery::addPage({QStringLiteral("progress-side-menu-digit-pad"),
                      [](const gallery::Context &) { return buildProgressSideMenu(true); }});
    gallery::addPage(
        {QStringLiteral("easy-side-menu"), [](const gallery::Context &) { return buildEasySideMenu(false); }});
    gallery::addPage({QStringLiteral("easy-side-menu-digit-pad"),
                      [](const gallery::Context &) { return buildEasySideMenu(true); }});
    gallery::addPage({QStringLiteral("sequence-side-menu-step"),
                      [](const gallery::Context &) { return buildSequenceSideMenu(0); }});
    gallery::addPage({QStringLiteral("sequence-side-menu-sequence"),
                      [](const gallery::Context &) { return buildSequenceSideMenu(1); }});
});

} // namespace
