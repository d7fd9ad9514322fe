#pragma once

#include "referencing/referencingprocess.h"

#include <QWidget>

#include <memory>

class HandModeTimer;
class QLabel;
class QToolButton;
class ScreenContext;

/**
 * The overview page of the referencing screen: the three done indicators
 * (a tap resets that group's reference point after a question), the one
 * step button of what the operator does next, and the foot-switch and
 * Repeat indicators of that step. While shown the machine is in REFERENCE
 * and the page's referencing process polls the controller.
 */
class ReferenceGeneral : public QWidget
{
    Q_OBJECT

public:
    ReferenceGeneral(ScreenContext &context, QWidget *parent = nullptr);
    ~ReferenceGeneral() override;

    referencing::ReferencingProcess &process() { return _process; }

public slots:
    void slot_stepChanged(referencing::RefState::REFSTEP newStep);
    void slot_doneChanged(int newDone);
    void slot_RemoteChanged(int remote);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();
    void disableAllDoneButtons();
    void disableAllStepButtons();
    void disableAllReferencingButtons();
    void startReferencingProcess();
    void holdPressed(HandModeTimer &timer, const QString &name);
    void holdReleased(HandModeTimer &timer);
    void resetAsked(const QString &question, void (referencing::ReferencingProcess::*reset)());
    void setLook(QToolButton *button, int border, const QColor &color);

    struct Ui;
    std::unique_ptr<Ui> _ui;
    ScreenContext &_context;
    referencing::ReferencingProcess _process;
    QString _baseStyleSheet;
    HandModeTimer *_heldTimer = nullptr;
    std::unique_ptr<HandModeTimer> _cbHoldTimer;
    std::unique_ptr<HandModeTimer> _bbHoldTimer;
};
