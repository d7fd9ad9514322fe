#pragma once

#include "screens/axesscreen.h"
#include "widgets/icon.h"

#include <memory>

class HandModeTimer;
class PavrikToolButton;
class ProgressSideMenu;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpacerItem;
namespace navigation {
class NavigationBar;
}

/**
 * The screen that moves the machine's axes by hand, hold to run: each of its
 * eight move buttons repeats one move request while it is held and stops the
 * axis when it is let go. At most one move runs at a time.
 *
 * Whatever takes the operator's finger off the running button without a
 * release (the screen hidden, the window losing focus, a cancelled touch,
 * remote mode disabling the button) stops the move as a release would.
 *
 * A move the machine refuses is told on the screen, once per press.
 */
class HandMode : public AxesScreen
{
    Q_OBJECT

public:
    explicit HandMode(ScreenContext &context, QWidget *parent = nullptr);
    ~HandMode() override;

    QString title() const override;
    // Whether a move runs; false also after a stop that no release caused.
    bool isMoving() const { return _running != nullptr; }

public slots:
    // A non-zero remote mode leaves only the slow back-gauge moves usable.
    void remoteChanged(int remote);

protected:
    void createContent() override;
    void activated() override;
    void deactivated() override;
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Move;

    void setupUi();
    QGroupBox *createGroup(QWidget *parent, const char *name, Icon::Name icon, QLabel **title, QGridLayout **grid);
    void pressMove(Move &move);
    void releaseMove(Move &move);
    void stopRunningMove();
    void showBackGauge();
    void setBackGaugeRowShown(bool shown);
    void keepBeamButtonHeights();
    void restyleButtons();
    Move *moveOf(QObject *button);

    std::vector<std::unique_ptr<Move>> _moves;
    // The move whose press was taken; only its own release ends it.
    Move *_running = nullptr;
    // The last remote mode, for the buttons made later.
    int _remote = 0;
    ProgressSideMenu *_progress = nullptr;
    navigation::NavigationBar *_navigationBar = nullptr;
    PavrikToolButton *_homeButton = nullptr;
    QGroupBox *_backGaugeGroup = nullptr;
    QLabel *_backGaugeTitle = nullptr;
    QLabel *_clampingBeamTitle = nullptr;
    QLabel *_bendingBeamTitle = nullptr;
    QGridLayout *_clampingBeamGrid = nullptr;
    QGridLayout *_bendingBeamGrid = nullptr;
    QSpacerItem *_clampingBeamSpacer = nullptr;
    QSpacerItem *_bendingBeamSpacer = nullptr;
    // Shown from the first refusal of a press until the next press.
    QLabel *_refusal = nullptr;
    // Parameter 551 at the last show: a machine without back gauge.
    bool _noBackGauge = false;
};
