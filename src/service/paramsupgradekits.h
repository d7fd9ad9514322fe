#pragma once

#include "machine/diagnosticprocess.h"
#include "widgets/icon.h"
#include "widgets/paramspage.h"

#include <vector>

class ConfigureBb;
class ConfigureBg;
class ConfigureCb;
class PavrikToolButton;
class QHBoxLayout;
class QStackedWidget;
class ScreenContext;

/**
 * The upgrade-kit page of the Parameter screen: a wizard of three direction
 * checks (clamping beam, bending beam, back gauge) in which service staff
 * move each axis by hand and watch its encoder increments. The page polls
 * the increments while it is shown and hands every reading to all three
 * steps. Moves are for supervisors and developers only, and only after the
 * operator has confirmed the warning once per visit of the page.
 */
class ParamsUpgradekits : public ParamsPage
{
    Q_OBJECT

public:
    // On the small panel the move buttons show their icons only.
    explicit ParamsUpgradekits(ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsUpgradekits() override;

signals:
    void homeModeRequested();

public slots:
    void pageChanged(int index);
    void previousPageRequested();
    void nextPageRequested();
    void diagnosticIncsUpdated(std::vector<int> increments);

protected:
    QString pageTitle() const override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createUi(bool smallPanel);
    void setupToolButton(PavrikToolButton *button, Icon::Name icon);
    // Whether a step may start a move now; asks the operator when not yet.
    bool mayMove();

    ScreenContext &_context;
    QHBoxLayout *_bottomBar;
    QStackedWidget *_steps;
    ConfigureCb *_clampingBeam;
    ConfigureBb *_bendingBeam;
    ConfigureBg *_backGauge;
    diagnose::DiagnosticProcess _poller;
    PavrikToolButton *_previous;
    PavrikToolButton *_start;
    PavrikToolButton *_next;
    // Confirmed in this visit of the page; a hide ends the visit.
    bool _warningConfirmed = false;
};
