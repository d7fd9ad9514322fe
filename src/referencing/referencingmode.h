#pragma once

#include "screens/axesscreen.h"
#include "tool/tooldescriptor.h"

#include <QList>

class ProgressSideMenu;
class PavrikToolButton;
class QFrame;
class ReferenceBase;
class ReferenceCbChange;
class ReferenceGeneral;

/**
 * The screen that references the machine's axes and adjusts them: the
 * overview page that references the axis groups, the back-gauge page, the
 * clamping-beam, bending-beam and pivot adjustment pages and the
 * clamping-beam tool change, one at a time, with the live values in the side
 * menu. Which page buttons it offers follows the machine's electric axes
 * (parameter 930) and whether it has a back gauge (parameter 551).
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
    // while the screen is not the current one.
    void setCbToolChange(int selector, bool flag, const tool::ToolDescriptor &oldTool,
                         const tool::ToolDescriptor &newTool);
    void changeState(Page page);

protected:
    void activated() override;
    void deactivated() override;
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fixSideFrameWidth();
    void showPageButtons();

    ReferenceGeneral *_overview;
    ReferenceCbChange *_toolChange;
    QList<QWidget *> _pages;
    QList<PavrikToolButton *> _pageButtons;
    PavrikToolButton *_homeButton;
    ProgressSideMenu *_sideMenu;
    QFrame *_sideFrame;
    Page _current = Overview;
};
