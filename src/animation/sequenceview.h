#pragma once

#include "animation/graphicview.h"

#include <QSharedPointer>

#include <memory>

class Pipeline;
class ProgressState;

namespace animation {

class SequenceProfileItem;

// The view in which the operator builds the bending sequence by finger: the
// fully bent profile of the current piece with a badge at every bend.
// Tapping an unsequenced bend gives it the next step number; tapping a
// sequenced bend makes its step the current step of the shared progress
// state (a hem's point alternates between its two bends).
class SequenceView : public graphics::GraphicView
{
    Q_OBJECT

public:
    SequenceView(const std::shared_ptr<Pipeline> &pipeline, const QSharedPointer<ProgressState> &progressState,
                 QWidget *parent = nullptr);
    ~SequenceView() override;

    void resetProfile();
    void unsequenceLastStep();
    void unsequenceAll();
    void selectStepIdx(int stepIdx);
    void setBacksideProfileVisible(bool visible);
    SequenceProfileItem *profileItem() const;

public slots:
    void setBigGraphicView(bool big) override;
    virtual void handlePointSelection(int pointIndex);

protected:
    void fitProfileInViewHook() override;
    void forceFitProfileInViewHook() override;
    void showEvent(QShowEvent *event) override;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace animation
