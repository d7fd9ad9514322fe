/*
 * Shows the finished profile of the current piece with its step badges and lets a tap on a bend
 * choose the current step. The tap travels from the profile item to the handler here, which sets
 * the step in the shared progress state; the state's signal then reloads the profile from the
 * pipeline and highlights the step's point. The highlight thus follows the progress state, whoever
 * changed it. Both pipeline and progress state may be null, and the code tests for that before
 * using them.
 */
#include "animation/sequenceview.h"

#include "animation/progressstate.h"
#include "animation/sequenceprofileitem.h"
#include "process/pipeline.h"
#include "profile/label.h"

#include <QGraphicsScene>
#include <QVBoxLayout>

namespace animation {

// The raw pointers own nothing: the scene is a child of the view, and the item belongs to the
// scene once added. The methods use the item unchecked, so the constructor must create it before
// any of them runs.
class SequenceView::Impl
{
public:
    void resetProfileItem();
    void selectStepIdx(int stepIdx);
    void handlePointSelection(int point);
    profile::ProfilePolygon withUnsequencedMarks(const profile::ProfilePolygon &profile, int piece) const;
    // The first list index of the current piece whose step bends the point
    // (or has it as its hem point); -1 for none.
    int stepIndexOfPoint(int point) const;

    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProgressState> _progressState;
    QGraphicsScene *_scene = nullptr;
    SequenceProfileItem *_profileItem = nullptr;
    SequenceView *_view = nullptr;
};

void SequenceView::Impl::resetProfileItem()
{
    if (!_pipeline)
        return;
    const QSharedPointer<Material> material = _pipeline->material();
    _profileItem->setThickness(material ? material->thickness() : 0.0, true);
    const int piece = _progressState ? _progressState->pieceIndex() : 0;
    const profile::ProfilePolygon profile = withUnsequencedMarks(_pipeline->finalSequenceProfile(piece), piece);
    const profile::ProfilePolygon backside = _pipeline->finalDrawProfile(TaperedPointSet::TAPERED, piece);
    // The scene is sized for both outlines together, even while the backside is hidden, so showing
    // it later needs no new size.
    _view->checkAndResizeSzeneForItems(profile.asPolygon().boundingRect().united(backside.asPolygon().boundingRect()));
    _profileItem->setProfile(profile, -1);
    _profileItem->setBacksideProfile(backside);
    // Comes after setProfile, so that the point index refers to the profile now in the item.
    selectStepIdx(_progressState ? _progressState->stepIndex() : -1);
    _view->forceFitProfileInView();
    _scene->update();
}

void SequenceView::Impl::selectStepIdx(int stepIdx)
{
    const int point = _pipeline ? _pipeline->stepAtIndex(stepIdx, false, 0).pointIndex() : -1;
    _profileItem->setPointSelected(point);
}

profile::ProfilePolygon SequenceView::Impl::withUnsequencedMarks(const profile::ProfilePolygon &profile,
                                                                  int piece) const
{
    // The sequence labels leave a bend without a step unlabelled; here it
    // gets its "?" badge.
    QVector<profile::Label> labels = profile.pointLabels();
    bool changed = false;
    const QVector<BendingStep> steps = _pipeline->allSteps(piece);
    for (const BendingStep &step : steps) {
        // A bend at point 1 has label 0. Steps already sequenced, points without a label slot and
        // bends that carry a label are left alone.
        const int label = step.pointIndex() - 1;
        if (step.isSequenced() || label < 0 || label >= labels.size() || !labels.at(label).isUndefined())
            continue;
        labels[label] = profile::Label::fromStepPair({0, step.hem() == Hem::CLOSING ? 0 : -1});
        changed = true;
    }
    return changed ? profile::ProfilePolygon(profile.pointInfos(), true, labels, true) : profile;
}

int SequenceView::Impl::stepIndexOfPoint(int point) const
{
    const QVector<BendingStep> steps = _pipeline->allSteps(_progressState ? _progressState->pieceIndex() : 0);
    // A hem step answers to either of its two points. When several steps match, the earliest in
    // the list wins.
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).pointIndex() == point || steps.at(i).hemPointIndex() == point)
            return i;
    }
    return -1;
}

void SequenceView::Impl::handlePointSelection(int point)
{
    // A true result from sequencePoint ends the tap here; otherwise the tap looks for a step that
    // bends the point.
    if (!_pipeline || _pipeline->sequencePoint(point))
        return;
    const int index = stepIndexOfPoint(point);
    if (index < 0)
        return;
    BendingStep step = _pipeline->stepAtIndex(index, false, 0);
    // A further tap on the hem step that is already current switches to its partner. For a step at
    // point 4, the step of point 3 is taken if it is a hem, else the step found for point 5; with
    // neither, the step stays.
    if (step.isHem() && _progressState && index == _progressState->stepIndex()) {
        // The hem's other bend: the one found for the point before the hem's
        // point when that is a hem, else the one after it.
        const int before = stepIndexOfPoint(step.pointIndex() - 1);
        const BendingStep other = before >= 0 ? _pipeline->stepAtIndex(before, false, 0) : BendingStep();
        if (other.isHem()) {
            step = other;
        } else {
            const int after = stepIndexOfPoint(step.pointIndex() + 1);
            if (after >= 0)
                step = _pipeline->stepAtIndex(after, false, 0);
        }
    }
    // The index is looked up from the step number, so steps that share a number lead to the same
    // index. A change signals at once and reloads the profile; an equal index does nothing.
    if (_progressState)
        _progressState->setStepIndex(_pipeline->firstStepIndexForStepNumber(step.stepNr(), 0));
}

SequenceView::SequenceView(const std::shared_ptr<Pipeline> &pipeline,
                           const QSharedPointer<ProgressState> &progressState, QWidget *parent)
    : GraphicView(parent)
    , _impl(std::make_unique<Impl>())
{
    _impl->_pipeline = pipeline;
    _impl->_progressState = progressState;
    _impl->_view = this;
    _impl->_scene = new QGraphicsScene(-4000, -4000, 8000, 8000, this);
    setScene(_impl->_scene);
    setScenePointer(_impl->_scene);
    _impl->_profileItem = new SequenceProfileItem;
    _impl->_profileItem->setLabelingEnabled(true);
    _impl->_scene->addItem(_impl->_profileItem);
    // Must follow addItem, as an item can only grab the mouse within a scene. While it holds the
    // grab, it receives the mouse events that would otherwise go to the badges, its children.
    _impl->_profileItem->grabMouse();

    auto *column = new QVBoxLayout;
    setupBottomLeftCorner(column);
    setLeftLayout(column);

    connect(_impl->_profileItem, &ProfileItem::selectedPointChanged, this, &SequenceView::handlePointSelection);
    // The cast picks the overload of relabel that takes no arguments.
    connect(this, &GraphicView::relabellingRequested, _impl->_profileItem,
            static_cast<void (ProfileItem::*)()>(&ProfileItem::relabel));
    connect(this, &GraphicView::viewUpdated, this, [this] { _impl->_profileItem->setScale(scaleFactor()); });
    // The signal's indexes are dropped, as the reload reads them from the state. With the view as
    // context, the connection ends when the view is destroyed.
    if (progressState)
        connect(progressState.data(), &ProgressState::stateChanged, this, [this] { resetProfile(); });
    connect(this, &GraphicView::viewSettingsChanged, this, [this] {
        _impl->_profileItem->setBacksideProfileVisible(viewSetting(ViewSetting::BACKSIDE_PROFILE).on);
        forceFitProfileInView();
    });
}

SequenceView::~SequenceView() = default;

void SequenceView::resetProfile()
{
    _impl->resetProfileItem();
    forceFitProfileInView();
}

void SequenceView::unsequenceLastStep()
{
    if (_impl->_pipeline)
        _impl->_pipeline->unsequenceLastStep();
    // Clears only the highlight; the progress state keeps its step, and the badges change with the
    // next reload.
    selectStepIdx(-1);
}

void SequenceView::unsequenceAll()
{
    if (_impl->_pipeline)
        _impl->_pipeline->unsequenceAll();
    selectStepIdx(-1);
}

void SequenceView::selectStepIdx(int stepIdx)
{
    _impl->selectStepIdx(stepIdx);
}

void SequenceView::setBacksideProfileVisible(bool visible)
{
    _impl->_profileItem->setBacksideProfileVisible(visible);
}

SequenceProfileItem *SequenceView::profileItem() const
{
    return _impl->_profileItem;
}

void SequenceView::handlePointSelection(int pointIndex)
{
    _impl->handlePointSelection(pointIndex);
}

void SequenceView::setBigGraphicView(bool big)
{
    ViewSetting setting = viewSetting(ViewSetting::BACKSIDE_PROFILE);
    // Worked out anew at each size change, since it depends on the pipeline's current answers. The
    // backside switch is offered only in the big view, for a tapered or pluggable profile.
    setting.setVisible(big && _impl->_pipeline && (_impl->_pipeline->tapered() || _impl->_pipeline->pluggable()));
    updateViewSetting(setting);
    GraphicView::setBigGraphicView(big);
}

void SequenceView::fitProfileInViewHook()
{
    forceFitProfileInViewHook();
}

void SequenceView::forceFitProfileInViewHook()
{
    auxFitProfileInView();
}

void SequenceView::showEvent(QShowEvent *event)
{
    GraphicView::showEvent(event);
    // The constructor connects no signal of the pipeline, so showing the view is a point at which
    // its changes are picked up. The scale is set last, after the reload has fitted the view.
    resetProfile();
    _impl->_profileItem->setScale(scaleFactor());
}

} // namespace animation
