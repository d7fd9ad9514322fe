#pragma once

#include "screens/axesscreen.h"
#include "tool/tooldescriptor.h"

#include <QList>

#include <memory>
#include <vector>

class ProgressSideMenu;
class PavrikToolButton;
class QFrame;
class ReferenceBase;
class ReferenceCbChange;
class ReferenceGeneral;
namespace referencing {
class ReferencingProcess;
}

/**
 * The screen that references the machine's axes and adjusts them: the
 * overview page that references the axis groups, the back-gauge page, the
 * clamping-beam, bending-beam and pivot adjustment pages and the
 * clamping-beam tool change, one at a time, with the live values in the side
 * menu. Which page buttons it offers follows the machine's electric axes
 * (parameter 930) and whether it has a back gauge (parameter 551).
 *
 * The pages are made at the first show; the overview's referencing process
 * stands from the start.
 */
class ReferencingMode : public AxesScreen
{
    Q_OBJECT

public:
    // The pages, in the order of their buttons; the tool change has none.
    enum Page { Overview = 0, Backgauge = 1, ClampingBeam = 2, BendingBeam = 3, Pivot = 4, ToolChange = 5 };

    explicit ReferencingMode(ScreenContext &context, QWidget *parent = nullptr);
    ~ReferencingMode() override;

    QString title() const override;
    Page currentPage() const { return _current; }

    // Enters a clamping-beam tool change at the next activation; call it
    // while the screen is not the current one. Makes the pages when they
    // are not made yet.
    void setCbToolChange(int selector, bool flag, const tool::ToolDescriptor &oldTool,
                         const tool::ToolDescriptor &newTool);
    void changeState(Page page);

protected:
    void createContent() override;
    void activated() override;
    void deactivated() override;
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fixSideFrameWidth();
    void showPageButtons();

    // The overview page's, made with the screen: it is stopped, and says so
    // in the log, when the screen goes, whether the page was made or not.
    std::unique_ptr<referencing::ReferencingProcess> _process;
    ReferenceGeneral *_overview = nullptr;
    ReferenceCbChange *_toolChange = nullptr;
    QList<ReferenceBase *> _axisPages;
    QList<QWidget *> _pages;
    QList<PavrikToolButton *> _pageButtons;
    PavrikToolButton *_homeButton = nullptr;
    ProgressSideMenu *_sideMenu = nullptr;
    QFrame *_sideFrame = nullptr;
    Page _current = Overview;
    // What the machine reported before the pages were made: its remote mode
    // and its axes' positions, and whether a language change came after
    // those (it shows the position displays as zero until the next report).
    int _remote = 0;
    std::vector<double> _reportedPositions;
    bool _positionsReset = false;
};
