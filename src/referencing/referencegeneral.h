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
    // A page with a process of its own.
    ReferenceGeneral(ScreenContext &context, QWidget *parent = nullptr);
    // A page over its screen's process, which outlives the page.
    ReferenceGeneral(ScreenContext &context, referencing::ReferencingProcess &process, QWidget *parent = nullptr);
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
    ReferenceGeneral(ScreenContext &context, std::unique_ptr<referencing::ReferencingProcess> own,
                     referencing::ReferencingProcess *shared, QWidget *parent);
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
    std::unique_ptr<referencing::ReferencingProcess> _ownProcess;
    referencing::ReferencingProcess &_process;
    QString _baseStyleSheet;
    HandModeTimer *_heldTimer = nullptr;
    std::unique_ptr<HandModeTimer> _cbHoldTimer;
    std::unique_ptr<HandModeTimer> _bbHoldTimer;
};
