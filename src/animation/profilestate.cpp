/*
 * Keeps a working copy of a pipeline's profile in _current: the pieces, the precut, the selections
 * and the shown piece. resetProfile fills it from the pipeline, edits change only the copy, and
 * saveToPipeline writes it back. Piece index -1 means the whole profile, composed of the first
 * piece's main outline and the last piece's tapered outline. A typical edit checks its input,
 * pushes a snapshot with saveState, changes copies of the polygons, stores them in the pieces and
 * announces the result. The snapshot has to come before the change, as undo puts back the entire
 * _current.
 */
#include "animation/profilestate.h"

#include "core/calculator.h"
#include "core/operatorquestion.h"
#include "material/material.h"
#include "process/bendingstep.h"
#include "process/pipeline.h"
#include "process/processenumhelpers.h"
#include "profile/profile_polygon.h"

#include <QLineF>

#include <cmath>

using profile::ProfilePolygon;

// Steps through START, CENTER, END and back to START; the default branch is what closes the circle
// after END.
PrecutAlignment next(PrecutAlignment alignment)
{
    switch (alignment) {
    case PrecutAlignment::START:
        return PrecutAlignment::CENTER;
    case PrecutAlignment::CENTER:
        return PrecutAlignment::END;
    default:
        return PrecutAlignment::START;
    }
}

namespace {

// Writes an index into the slots of a point set: 0 main, 1 tapered, any other
// value both.
void storeIndex(TaperedPointSet set, int index, int &mainSlot, int &taperedSlot)
{
    // Each test excludes only the opposite set, so BOTH passes the two of them: index 4 with MAIN
    // fills mainSlot alone, with BOTH it fills both slots. A slot that is not addressed keeps its
    // value, so callers that need it empty start from a fresh selection.
    if (set != TaperedPointSet::TAPERED)
        mainSlot = index;
    if (set != TaperedPointSet::MAIN)
        taperedSlot = index;
}

// True for MAIN and BOTH. Together with editsTapered it lets an edit treat the two outlines in
// turn, without a separate case for BOTH.
bool editsMain(TaperedPointSet set)
{
    return set != TaperedPointSet::TAPERED;
}

bool editsTapered(TaperedPointSet set)
{
    return set != TaperedPointSet::MAIN;
}

// The same pair of indexes can have several distances; selectedMeasureIndex picks the one the
// operator chose.
double measuredDistance(const ProfilePolygon &polygon, MeasureType type, const QPair<int, int> &indexes,
                        int selectedMeasureIndex)
{
    return polygon.distance(type, indexes.first, indexes.second).value(selectedMeasureIndex);
}

} // namespace

ProfileState::ProfileState(const std::shared_ptr<Pipeline> &pipeline, QObject *parent)
    : QObject(parent)
    , _pipeline(pipeline)
{
    // Registered so that these types can travel in queued signals and in QVariant.
    qRegisterMetaType<ProfilePiece>();
    qRegisterMetaType<MeasureSelection>();
    qRegisterMetaType<ProfileIdx>();
    _emptyPiece.setIndex(-1);
    _current.wholeProfilePiece.setIndex(-1);
    // Nobody can be connected to this object yet, so the signals of this first load reach no one;
    // users read the state after construction. Without a pipeline the state simply stays empty.
    resetProfile();
    if (_pipeline) {
        // A new material can change how a pluggable profile is divided, whereas the start of a
        // load empties the state.
        connect(_pipeline.get(), &Pipeline::materialChanged, this, &ProfileState::handleMaterialChange);
        connect(_pipeline.get(), &Pipeline::loadProfileBegin, this, &ProfileState::prepareForReset);
    }
}

ProfileState::~ProfileState() = default;

// --- pieces --------------------------------------------------------------

ProfilePiece ProfileState::piece(int index) const
{
    if (_current.pieces.isEmpty())
        return _emptyPiece;
    // Out-of-range indexes are clamped instead of refused: with 3 pieces, 7 gives piece 2 and -5
    // gives the whole profile.
    index = qBound(-1, index, _current.pieces.size() - 1);
    if (index >= 0)
        return _current.pieces.at(index);
    // The whole profile starts with the main outline of the first piece and ends with the tapered
    // outline of the last, over the total length.
    return ProfilePiece(-1, _current.pieces.first().mainPointSet(), _current.pieces.last().taperedPointSet(),
                        _current.totalLength);
}

ProfilePiece ProfileState::previousPiece() const
{
    // Neither the first piece nor the whole profile has a predecessor; both answer with the empty
    // piece.
    if (_current.pieceIndex <= 0)
        return _emptyPiece;
    return piece(_current.pieceIndex - 1);
}

ProfilePiece ProfileState::nextPiece() const
{
    // From the whole profile (-1) the next piece is piece 0. With 3 pieces, index 2 already has no
    // successor.
    if (_current.pieceIndex + 1 >= _current.pieces.size())
        return _emptyPiece;
    return piece(_current.pieceIndex + 1);
}

bool ProfileState::isTapered() const
{
    if (_current.pieces.isEmpty() || !_pipeline)
        return false;
    // A pluggable profile that is not tapered counts as tapered only while a single piece is
    // shown; seen as a whole it does not. The answer therefore depends on the current piece index,
    // not on the pipeline alone.
    if (_pipeline->pluggable() && !_pipeline->tapered() && _current.pieceIndex < 0)
        return false;
    return _pipeline->tapered() || _pipeline->pluggable();
}

bool ProfileState::pluggable() const
{
    return _pipeline && _pipeline->pluggable();
}

bool ProfileState::continuous() const
{
    return _pipeline && _pipeline->continuous();
}

double ProfileState::plugSpacing() const
{
    return _pipeline ? _pipeline->plugSpacing() : 0.0;
}

double ProfileState::overlap() const
{
    return _pipeline ? _pipeline->overlap() : 0.0;
}

PartialPiecePosition ProfileState::partialPiece() const
{
    return _pipeline ? _pipeline->partialPiecePosition() : PartialPiecePosition::NONE;
}

double ProfileState::precut() const
{
    // While the precut is fixed from the profile, the cut length of the first piece's main outline
    // overrides the stored number, so the result follows edits of the outline.
    if (_current.precutFixedFromProfile && !_current.pieces.isEmpty())
        return _current.pieces.first().mainPointSet().cutLength();
    return _current.precut;
}

double ProfileState::materialThickness() const
{
    const QSharedPointer<Material> material = _pipeline ? _pipeline->material() : QSharedPointer<Material>();
    // Without a pipeline or a material, a thickness of 2.0 is assumed, so callers get a usable
    // value.
    return material ? material->thickness() : 2.0;
}

Coating ProfileState::precutCoating() const
{
    if (!_pipeline || !_pipeline->isSequenced())
        return Coating::NO_COATING;
    const BendingStep &step = _pipeline->stepAtIndex(0, true, _current.pieceIndex);
    // The side is taken from the first step of the current piece. A step that runs backward along
    // the points sees the coating from the other side, hence the reversal.
    if (step.pointIndexDirection() == PointIndexDirection::BACKWARD)
        return reverse(step.coating());
    return step.coating();
}

QVariant ProfileState::dynamicStateProperty(const QString &name, const QVariant &defaultValue) const
{
    return _current.dynamicStateProperties.value(name, defaultValue);
}

void ProfileState::setDynamicStateProperty(const QString &name, const QVariant &value, bool saveUndo)
{
    // The properties are part of _current, so with saveUndo the old value returns on undo. Without
    // it, the change is simply contained in whatever snapshot is taken next.
    if (saveUndo)
        saveState();
    _current.dynamicStateProperties.insert(name, value);
}

void ProfileState::emitPieceChanged()
{
    // The whole profile is a stored copy built from the first and last piece, so it is rebuilt
    // before anybody is told that a piece changed.
    _current.wholeProfilePiece = piece(-1);
    const ProfilePiece shown = currentPiece();
    emit currentPieceChanged(shown, _current.pieceIndex);
    emit cutLengthChanged(shown.cutLength());
}

void ProfileState::recalculatePieces(const ProfilePolygon &main, const ProfilePolygon &tapered)
{
    if (!_pipeline)
        return;
    // Uses the plug side and flow of the working copy, not those of the pipeline, so toggles that
    // have not been saved yet count. Without a pipeline the pieces stay as they are.
    _current.pieces = _pipeline->calculatePieces(main, tapered, _current.plugSide, _current.plugFlow);
}

// Reloads the working copy from the pipeline and discards edits that were not saved. The undo
// stack is left alone; clearUndo is a separate call.
void ProfileState::resetProfile()
{
    deselectMeasure();
    deselect();
    if (!_pipeline)
        return;
    const bool isPluggable = _pipeline->pluggable();
    // A pluggable profile opens on the whole profile, any other on its piece 0.
    _current.pieceIndex = isPluggable ? -1 : 0;
    _current.plugFlow = _pipeline->plugFlow();
    _current.plugSide = _pipeline->plugSide();
    _current.pieces.clear();
    _current.pinnedPoints = ProfileIdx();
    _current.totalLength = isPluggable ? _pipeline->totalLength() : _pipeline->length(0);
    _current.editPointSet = TaperedPointSet::BOTH;
    _current.precutType = _pipeline->precutType();
    _current.precut = _pipeline->precut();
    _current.precutFixed = _pipeline->precutFixed();
    _current.precutFixedFromProfile = _pipeline->precutFixedFromProfile();
    _current.precutAlignment = _pipeline->precutAlignment();
    _current.plugViewUpsideDown = _pipeline->plugViewUpsideDown();
    // Each piece's own index equals its position in the list, which is what the access by
    // pieceIndex relies on.
    for (int i = 0; i < _pipeline->fullPieces(); ++i) {
        _current.pieces.append(ProfilePiece(i, _pipeline->finalDrawProfile(TaperedPointSet::MAIN, i),
                                            _pipeline->finalDrawProfile(TaperedPointSet::TAPERED, i),
                                            _pipeline->length(i)));
    }
    _current.wholeProfilePiece = piece(-1);
    // isTapered reads the pieces and the piece index, so this has to come after both are set. A
    // profile that is pluggable but not tapered has just been put on index -1 and therefore
    // displays BOTH.
    _current.displayPointSet = isTapered() ? TaperedPointSet::MAIN : TaperedPointSet::BOTH;
    emit reset();
    emit cutLengthChanged(currentPiece().cutLength());
}

// Empties the state before a load, so that nothing of the old profile can be queried or edited
// meanwhile. It does not emit reset; apart from the signals of the two deselect calls it is
// silent.
void ProfileState::prepareForReset()
{
    deselectMeasure();
    deselect();
    _current.pieceIndex = 0;
    _current.plugFlow = PlugFlow::NONE;
    _current.plugSide = PlugSide::NONE;
    _current.pieces.clear();
    _current.wholeProfilePiece = _emptyPiece;
    _current.pinnedPoints = ProfileIdx();
    _current.totalLength = 0.0;
    _current.editPointSet = TaperedPointSet::BOTH;
    _current.editPointSetInteractive = false;
    _current.precutType = PrecutType::UNDEFINED;
    _current.precut = 0.0;
    _current.precutFixed = false;
    _current.precutFixedFromProfile = false;
    _current.precutAlignment = PrecutAlignment::CENTER;
}

void ProfileState::handleMaterialChange()
{
    if (!pluggable() || _current.pieces.isEmpty())
        return;
    // The first main and the last tapered outline define the whole profile, so dividing them again
    // yields pieces that suit the new material. The piece index and the selection are kept.
    recalculatePieces(_current.pieces.first().mainPointSet(), _current.pieces.last().taperedPointSet());
    _current.wholeProfilePiece = piece(-1);
    emit reset();
    emit cutLengthChanged(currentPiece().cutLength());
}

// Works on the given pipeline with that pipeline's own plug side and flow, and leaves the working
// copy of this state untouched.
void ProfileState::writeOutlines(Pipeline &pipeline, const ProfilePolygon &mainPointSet,
                                 const ProfilePolygon &taperedPointSet, bool force)
{
    pipeline.updateProfilePoints(
            pipeline.calculatePieces(mainPointSet, taperedPointSet, pipeline.plugSide(), pipeline.plugFlow()), force);
}

void ProfileState::saveToPipeline()
{
    if (!_pipeline)
        return;
    _pipeline->setPlugFlow(_current.plugFlow);
    _pipeline->setPlugSide(_current.plugSide);
    _pipeline->setPlugViewUpsideDown(_current.plugViewUpsideDown);

    const bool rectangular = _current.precutType == PrecutType::RECTANGULAR;
    // In this chain the setter stands to the left of the || so that it runs in every case. With
    // changed on the left, the first reported change would skip all later setters.
    bool changed = _pipeline->setPrecutType(_current.precutType);
    changed = _pipeline->setPrecut(_current.precut) || changed;
    // The fixed flag reaches the pipeline only for a rectangular precut on a pluggable or tapered
    // profile; otherwise false is written, whatever the working copy holds.
    changed = _pipeline->setPrecutFixed((_pipeline->pluggable() || _pipeline->tapered()) && rectangular
                                        && _current.precutFixed)
              || changed;
    // The counterpart needs a continuous profile and likewise a rectangular precut.
    changed = _pipeline->setPrecutFixedFromProfile(_pipeline->continuous() && rectangular
                                                   && _current.precutFixedFromProfile)
              || changed;
    changed = _pipeline->setPrecutAlignment(_current.precutAlignment) || changed;

    // Outlines are compared only while no precut setter has reported a change, and the loop stops
    // at the first difference, since one is enough to write all pieces.
    for (int i = 0; i < _current.pieces.size() && !changed; ++i) {
        const ProfilePiece &piece = _current.pieces.at(i);
        // The comparison is fuzzy, so rounding noise in the coordinates does not count as an edit.
        changed = !utils::fuzzyCompare(piece.mainPointSet().asPolygon(),
                                       _pipeline->finalDrawProfile(TaperedPointSet::MAIN, i).asPolygon())
                  || !utils::fuzzyCompare(piece.taperedPointSet().asPolygon(),
                                          _pipeline->finalDrawProfile(TaperedPointSet::TAPERED, i).asPolygon());
    }
    if (changed)
        _pipeline->updateProfilePoints(_current.pieces, true);
}

void ProfileState::setPieceIndex(int pieceIdx)
{
    // Selections are dropped while the old piece is still current, so listeners are told to clear
    // before the new piece arrives.
    deselectMeasure();
    deselect();
    // Without pieces both bounds are -1, and so is the result.
    _current.pieceIndex = qBound(-1, pieceIdx, _current.pieces.size() - 1);
    emitPieceChanged();
}

void ProfileState::toPreviousPiece(bool running, bool skipTotalProfile)
{
    if (continuous()) {
        // A continuous profile stays on piece 1 in either direction; there is nothing to step
        // through.
        _current.pieceIndex = 1;
    } else if (_current.pieces.size() > 1) {
        deselectMeasure();
        deselect();
        // The whole profile takes part in the round only when nothing is running and it is not
        // skipped. With 3 pieces, going back from piece 0 leads to -1 and then to 2; while running
        // it leads from 0 straight to 2.
        const int lowest = (running || skipTotalProfile) ? 0 : -1;
        int index = _current.pieceIndex - 1;
        if (index < lowest)
            index = _current.pieces.size() - 1;
        _current.pieceIndex = index;
        const ProfilePiece shown = currentPiece();
        emit currentPieceChanged(shown, _current.pieceIndex);
    } else {
        _current.pieceIndex = -1;
    }
    emit cutLengthChanged(currentPiece().cutLength());
}

void ProfileState::toNextPiece(bool running, bool skipTotalProfile)
{
    if (continuous()) {
        _current.pieceIndex = 1;
    } else if (!pluggable() || _current.pieces.size() <= 1) {
        _current.pieceIndex = -1;
    } else {
        deselectMeasure();
        deselect();
        int index = _current.pieceIndex + 1;
        // After the last piece the round begins again: with 3 pieces, index 2 is followed by -1,
        // or by 0 when running or when the whole profile is skipped.
        if (index >= _current.pieces.size())
            index = (running || skipTotalProfile) ? 0 : -1;
        _current.pieceIndex = index;
        const ProfilePiece shown = currentPiece();
        emit currentPieceChanged(shown, _current.pieceIndex);
    }
    emit cutLengthChanged(currentPiece().cutLength());
}

// Common end of the edits that touch only what is shown. It stores the two outlines but takes no
// snapshot, so the caller has to call saveState beforehand.
void ProfileState::updateCurrentPiece(const ProfilePolygon &main, const ProfilePolygon &tapered)
{
    if (_current.pieces.isEmpty()) {
        emit currentPieceChanged(_emptyPiece, _current.pieceIndex);
        emit cutLengthChanged(_emptyPiece.cutLength());
        return;
    }
    // An edit of the whole profile has no piece of its own to go to: the outlines are divided
    // again and replace all pieces.
    if (_current.pieceIndex < 0) {
        recalculatePieces(main, tapered);
    } else {
        // A reference into the list, so the setters change the stored piece and not a copy.
        ProfilePiece &piece = _current.pieces[_current.pieceIndex];
        piece.setMainPointSet(main);
        piece.setTaperedPointSet(tapered);
    }
    emitPieceChanged();
}

// Switches between FIRST and SECOND; from NONE it goes to FIRST. A profile that is not pluggable
// is put back to NONE without an undo step.
void ProfileState::togglePlugFlow()
{
    if (!pluggable()) {
        _current.plugFlow = PlugFlow::NONE;
        return;
    }
    saveState();
    _current.plugFlow = _current.plugFlow == PlugFlow::FIRST ? PlugFlow::SECOND : PlugFlow::FIRST;
    repieceWholeProfile();
}

void ProfileState::togglePlugSide()
{
    if (!pluggable()) {
        _current.plugSide = PlugSide::NONE;
        return;
    }
    // The snapshot precedes both the new side and the new division, so a single undo takes back
    // the two together.
    saveState();
    _current.plugSide = _current.plugSide == PlugSide::FIRST ? PlugSide::SECOND : PlugSide::FIRST;
    repieceWholeProfile();
}

// Only the outer outlines go into the new division, so everything the pieces hold between them is
// computed anew with the side or flow just set.
void ProfileState::repieceWholeProfile()
{
    const ProfilePiece whole = piece(-1);
    recalculatePieces(whole.mainPointSet(), whole.taperedPointSet());
    emitPieceChanged();
}

// Changes only how the plug is viewed; the pieces stay the same, so no piece signal follows.
void ProfileState::togglePlugViewUpsideDown()
{
    saveState();
    _current.plugViewUpsideDown = !_current.plugViewUpsideDown;
    emit plugViewUpsideDownChanged(_current.plugViewUpsideDown);
}

void ProfileState::setDisplayPointSet(TaperedPointSet pointSet)
{
    if (_current.displayPointSet != pointSet) {
        _current.displayPointSet = pointSet;
        emit displayPointSetChanged(pointSet);
    }
    // An edit set of one side follows the display: editing MAIN and switching the display to
    // TAPERED edits TAPERED from then on. BOTH is kept. This also runs when the display set did
    // not change, which brings a differing edit set back in line.
    if (_current.editPointSet != TaperedPointSet::BOTH)
        setEditPointSet(pointSet);
}

void ProfileState::setEditPointSet(TaperedPointSet pointSet)
{
    if (_current.editPointSet == pointSet)
        return;
    _current.editPointSet = pointSet;
    emit editPointSetChanged(pointSet);
    // The current selection was made for the old set; it is made again so that its slots match the
    // new one.
    updateSelection();
}

// This flag only tells the interface whether it may offer the choice; setEditPointSet does not
// consult it.
void ProfileState::setEditPointSetInteractive(bool interactive)
{
    if (_current.editPointSetInteractive == interactive)
        return;
    _current.editPointSetInteractive = interactive;
    emit editPointSetInteractiveChanged(interactive);
}

// --- precut --------------------------------------------------------------

void ProfileState::setPrecutType(PrecutType precutType)
{
    if (_current.precutType == precutType)
        return;
    saveState();
    _current.precutType = precutType;
    emit precutTypeChanged(precutType);
}

void ProfileState::setPrecut(double precut)
{
    // Values that are not finite are dropped. The comparison is relative, so starting from a
    // precut of 0 any other number counts as a change.
    if (!std::isfinite(precut) || qFuzzyCompare(_current.precut, precut))
        return;
    saveState();
    _current.precut = precut;
    emit precutChanged(precut);
}

void ProfileState::setPrecutFixed(bool fixed)
{
    if (_current.precutFixed == fixed)
        return;
    saveState();
    _current.precutFixed = fixed;
    // The two ways of fixing the precut exclude each other. The other flag is cleared before the
    // signal, so a listener that reads the state finds a consistent pair; no separate signal is
    // sent for it.
    if (fixed)
        _current.precutFixedFromProfile = false;
    emit precutFixedChanged(fixed);
}

void ProfileState::setPrecutFixedFromProfile(bool fixed)
{
    if (_current.precutFixedFromProfile == fixed)
        return;
    saveState();
    _current.precutFixedFromProfile = fixed;
    // Same exclusion from the other side: fixing from the profile releases the fixed value.
    if (fixed)
        _current.precutFixed = false;
    emit precutFixedFromProfileChanged(fixed);
}

void ProfileState::setPrecutAlignment(PrecutAlignment alignment)
{
    if (_current.precutAlignment == alignment)
        return;
    saveState();
    _current.precutAlignment = alignment;
    emit precutAlignmentChanged(alignment);
}

void ProfileState::toNextPrecutAlignment()
{
    // The setter takes the snapshot and emits the signal; as the next alignment differs from the
    // present one, it does not return early.
    setPrecutAlignment(next(_current.precutAlignment));
}

// --- undo ----------------------------------------------------------------

void ProfileState::saveState()
{
    // Pushes a full copy of the state, selections, pins and piece index included. It has to run
    // before the first change of an edit, or undo would restore the edited values.
    _undo.push(_current);
    // Beyond c_maxUndoSteps the oldest snapshots are dropped, the newest stay.
    while (_undo.size() > c_maxUndoSteps)
        _undo.removeFirst();
    emit undoChanged(true);
}

void ProfileState::undoLastChange()
{
    if (_undo.isEmpty())
        return;
    // Everything returns at once, but only the piece and its cut length are announced below.
    // Listeners that show other values, such as the precut, have to read them again on these
    // signals.
    _current = _undo.pop();
    emit undoChanged(!_undo.isEmpty());
    emit lastChangeUndone();
    const ProfilePiece shown = currentPiece();
    emit currentPieceChanged(shown, _current.pieceIndex);
    emit cutLengthChanged(shown.cutLength());
}

void ProfileState::clearUndo()
{
    _undo.clear();
    emit undoChanged(false);
}

// --- selections ----------------------------------------------------------

// Indexes from the end, which the polygon accepts, are refused here: an edit
// names its line or point from the start.
bool ProfileState::isValidLineIndex(int index) const
{
    // The first piece's main outline speaks for all. Edits use the same index on both outlines of
    // each piece, so the outlines must agree in their number and order of points.
    return index >= 0 && !_current.pieces.isEmpty()
           && _current.pieces.first().mainPointSet().isValidLineIndex(index);
}

bool ProfileState::isValidPointIndex(int index) const
{
    return index >= 0 && !_current.pieces.isEmpty()
           && _current.pieces.first().mainPointSet().isValidPointIndex(index);
}

// Builds a selection with either point or line slots filled; the other kind stays at its default
// and so counts as not selected.
Selection ProfileState::indexToSelection(TaperedPointSet set, int index, bool isPoint)
{
    Selection selection;
    if (isPoint)
        storeIndex(set, index, selection.mainPoint, selection.taperedPoint);
    else
        storeIndex(set, index, selection.mainLine, selection.taperedLine);
    return selection;
}

bool ProfileState::isLineSelected() const
{
    return _current.selection.mainLine >= 0 || _current.selection.taperedLine >= 0;
}

bool ProfileState::isPointSelected() const
{
    return _current.selection.mainPoint >= 0 || _current.selection.taperedPoint >= 0;
}

// Returns 0 for no point, 1 for an arc and 2 for a bend. The main slot is asked first and the
// tapered one only if it is empty, each against its own outline.
int ProfileState::selectedPointKind() const
{
    const ProfilePiece shown = currentPiece();
    bool arc = false;
    if (_current.selection.mainPoint >= 0)
        arc = shown.mainPointSet().at(_current.selection.mainPoint).arcMember;
    else if (_current.selection.taperedPoint >= 0)
        arc = shown.taperedPointSet().at(_current.selection.taperedPoint).arcMember;
    else
        return 0;
    return arc ? 1 : 2;
}

bool ProfileState::isArcSelected() const
{
    return selectedPointKind() == 1;
}

bool ProfileState::isBendSelected() const
{
    return selectedPointKind() == 2;
}

void ProfileState::deselect()
{
    if (!_current.selection.isValid())
        return;
    // The selection is emptied before the signals go out, so a listener that calls deselect again
    // returns at the check above.
    _current.selection = Selection();
    clearPinnedPoints();
    emit nothingSelected();
}

void ProfileState::selectLine(TaperedPointSet pointSet, int lineIdx)
{
    // A line or point selection and a measure exclude each other: selecting one of them clears the
    // other.
    deselectMeasure();
    clearPinnedPoints();
    // Starts from an empty selection because storeIndex leaves the slots it does not address
    // untouched; an old tapered line would otherwise survive a selection in MAIN.
    _current.selection = Selection();
    storeIndex(pointSet, lineIdx, _current.selection.mainLine, _current.selection.taperedLine);
    emit lineSelected(pointSet, lineIdx);
}

void ProfileState::selectPoint(TaperedPointSet pointSet, int pointIdx)
{
    deselectMeasure();
    clearPinnedPoints();
    _current.selection = Selection();
    const ProfilePolygon main = currentPiece().mainPointSet();
    // Any point of an arc stands for the whole arc and is replaced by the arc's start: for an arc
    // that begins at point 3, selecting point 5 stores 3. An arc keeps the requested set, since
    // its radius can differ between the sides, while any other point is selected in both sets.
    if (pointIdx >= 0 && main.isValidPointIndex(pointIdx) && main.at(pointIdx).arcMember)
        pointIdx = main.arcStartPointIndex(pointIdx);
    else
        pointSet = TaperedPointSet::BOTH;
    storeIndex(pointSet, pointIdx, _current.selection.mainPoint, _current.selection.taperedPoint);
    // The kind is read back from the slots just stored. A negative index gives neither an arc nor
    // a bend, so no signal is sent.
    if (isArcSelected())
        emit arcSelected(pointSet, pointIdx);
    else if (isBendSelected())
        emit bendSelected(pointIdx);
}

void ProfileState::updateSelection()
{
    // A copy, because selectLine and selectPoint overwrite the selection they are called from.
    const Selection old = _current.selection;
    // Both slots hold the same index when both are set, so the first one filled is sufficient.
    const int line = old.mainLine >= 0 ? old.mainLine : old.taperedLine;
    const int point = old.mainPoint >= 0 ? old.mainPoint : old.taperedPoint;
    // Selecting clears the pins; keep them so that they can follow the line.
    const ProfileIdx pinned = _current.pinnedPoints;
    if (line >= 0)
        selectLine(_current.editPointSet, line);
    if (point >= 0)
        selectPoint(_current.editPointSet, point);
    _current.pinnedPoints = pinned;
    // The restored pins still belong to the old set; this moves them to the new one, or clears
    // them if no line is selected.
    updatePinnedPoints();
}

int ProfileState::togglePinnedIndex(const ProfilePolygon &polygon, int line, int pinned)
{
    if (line < 0 || !polygon.isValidLineIndex(line))
        return -1;
    if (pinned < 0)
        return line;
    if (pinned == line)
        return line + 1;
    return -1;
}

void ProfileState::togglePinnedPoint()
{
    if (!isLineSelected()) {
        clearPinnedPoints();
        return;
    }
    const ProfilePiece shown = currentPiece();
    const Selection &s = _current.selection;
    ProfileIdx &pinned = _current.pinnedPoints;
    // With both sides selected the main outline and the main pin decide, and both pins get the
    // result, so they cannot drift apart.
    if (s.mainLine >= 0 && s.taperedLine >= 0) {
        const int index = togglePinnedIndex(shown.mainPointSet(), s.mainLine, pinned.main);
        pinned.main = index;
        pinned.tapered = index;
    } else if (s.taperedLine >= 0) {
        // The pin of the side that is not selected is removed, so it cannot hold a point of that
        // side during a later edit.
        pinned.main = -1;
        pinned.tapered = togglePinnedIndex(shown.taperedPointSet(), s.taperedLine, pinned.tapered);
    } else {
        pinned.main = togglePinnedIndex(shown.mainPointSet(), s.mainLine, pinned.main);
        pinned.tapered = -1;
    }
    emit pinnedPointsChanged(pinned);
}

void ProfileState::clearPinnedPoints()
{
    _current.pinnedPoints = ProfileIdx();
    emit pinnedPointsChanged(_current.pinnedPoints);
}

// Moves the pin to the side or sides on which the line is now selected. If MAIN had point 3 pinned
// and the line is now selected in TAPERED, the pins go from {3, -1} to {-1, 3}.
void ProfileState::updatePinnedPoints()
{
    const Selection &s = _current.selection;
    ProfileIdx &pinned = _current.pinnedPoints;
    int line = -1;
    int index = -1;
    if (s.mainLine >= 0 && s.taperedLine >= 0) {
        index = pinned.main >= 0 ? pinned.main : pinned.tapered;
        pinned = {index, index};
        line = s.mainLine;
    } else if (s.taperedLine >= 0) {
        index = pinned.tapered >= 0 ? pinned.tapered : pinned.main;
        pinned = {-1, index};
        line = s.taperedLine;
    } else if (s.mainLine >= 0) {
        index = pinned.main >= 0 ? pinned.main : pinned.tapered;
        pinned = {index, -1};
        line = s.mainLine;
    }
    if (line >= 0 && index >= line && index <= line + 1)
        emit pinnedPointsChanged(pinned);
    else
        clearPinnedPoints();
}

// True for an incomplete measure as well, so deselectMeasure also removes one of which only the
// type or one end is set.
bool ProfileState::hasAnyMeasureSelection() const
{
    const MeasureSelection &m = _current.measureSelection;
    return m.type != MeasureType::NONE || m.first.isValid() || m.second.isValid() || !m.updatable.isEmpty();
}

bool ProfileState::isMeasureSelected() const
{
    // Editing a measure needs at least one line or point that may be changed to reach the new
    // value; reading it does without.
    return isMeasureSelectedButNotMarked() && !_current.measureSelection.updatable.isEmpty();
}

bool ProfileState::isMeasureSelectedButNotMarked() const
{
    const MeasureSelection &m = _current.measureSelection;
    return m.type != MeasureType::NONE && m.first.isValid() && m.second.isValid();
}

void ProfileState::deselectMeasure()
{
    if (!hasAnyMeasureSelection())
        return;
    // Reset before the signal, so that listeners already find no measure.
    _current.measureSelection = MeasureSelection();
    emit measureSelectionCleared();
}

void ProfileState::selectMeasure(MeasureType type, QPair<int, int> indexes, int selectedMeasureIndex,
                                 QVector<int> updatableIndexes)
{
    // deselect clears a line or point selection; an earlier measure needs no clearing, as it is
    // replaced as a whole further down.
    deselect();
    // An angle is common to both outlines, so it is selected in both regardless of the edit set.
    const TaperedPointSet set = type == MeasureType::ANGLE ? TaperedPointSet::BOTH : _current.editPointSet;
    MeasureSelection m;
    m.type = type;
    storeIndex(set, selectedMeasureIndex, m.selectedMeasureIndexMain, m.selectedMeasureIndexTapered);
    // The type decides whether an index means a point or a line. For POINT_TO_LINE the first is a
    // point and the second a line; an arc is named by a point, so POINT_TO_ARC has points at both
    // ends.
    const bool firstIsPoint = type == MeasureType::POINT_TO_POINT || type == MeasureType::POINT_TO_LINE
                              || type == MeasureType::POINT_TO_ARC;
    const bool secondIsPoint = type == MeasureType::POINT_TO_POINT || type == MeasureType::POINT_TO_ARC;
    m.first = indexToSelection(set, indexes.first, firstIsPoint);
    m.second = indexToSelection(set, indexes.second, secondIsPoint);
    // An angle is changed at its bend points, a distance through the lengths of lines, so the
    // updatable indexes are stored accordingly.
    for (int index : qAsConst(updatableIndexes))
        m.updatable.append(indexToSelection(set, index, type == MeasureType::ANGLE));
    _current.measureSelection = m;
    emit measureSelected(set, m);
}

double ProfileState::measureValue(TaperedPointSet set) const
{
    if (!isMeasureSelectedButNotMarked())
        return 0.0;
    const MeasureSelection &m = _current.measureSelection;
    const ProfilePiece shown = currentPiece();
    if (m.type == MeasureType::ANGLE) {
        // Angles are stored for both sets, so the MAIN slots are filled and the main outline
        // suffices.
        const QPair<int, int> lines = m.selectionIndexes(TaperedPointSet::MAIN);
        return shown.mainPointSet().multiSegmentAngle(lines.first, lines.second).value(0);
    }
    // For BOTH the main outline supplies the value. The reference points into shown, which must
    // therefore stay alive until the return.
    const ProfilePolygon &polygon =
        set == TaperedPointSet::TAPERED ? shown.taperedPointSet() : shown.mainPointSet();
    return measuredDistance(polygon, m.type, m.selectionIndexes(set), m.selectedMeasureIndex(set));
}

// --- queries -------------------------------------------------------------

double ProfileState::lineLength(TaperedPointSet set, int index) const
{
    if (!isValidLineIndex(index))
        return 0.0;
    const ProfilePiece shown = currentPiece();
    // BOTH names no single outline, so the one on display is measured; a set of one side is taken
    // as it is.
    const bool tapered = set == TaperedPointSet::TAPERED
                         || (set == TaperedPointSet::BOTH && _current.displayPointSet == TaperedPointSet::TAPERED);
    return (tapered ? shown.taperedPointSet() : shown.mainPointSet()).lineLength(index);
}

double ProfileState::angle(int index) const
{
    if (!isValidPointIndex(index))
        return 0.0;
    // The main outline answers for both, because angle edits are applied to both outlines alike.
    return currentPiece().mainPointSet().segmentAngle(index);
}

profile::PointInfo ProfileState::pointData(TaperedPointSet set, int index) const
{
    // An index that is out of range, negative, or asked for without pieces gives a default
    // PointInfo instead of reaching the polygon.
    if (!isValidPointIndex(index))
        return profile::PointInfo();
    const ProfilePiece shown = currentPiece();
    const bool tapered = set == TaperedPointSet::TAPERED
                         || (set == TaperedPointSet::BOTH && _current.displayPointSet == TaperedPointSet::TAPERED);
    return (tapered ? shown.taperedPointSet() : shown.mainPointSet()).at(index);
}

// --- edits ---------------------------------------------------------------

QPair<ProfilePolygon, ProfilePolygon> ProfileState::currentPolygons() const
{
    const ProfilePiece shown = currentPiece();
    return qMakePair(shown.mainPointSet(), shown.taperedPointSet());
}

// Applies the same change to both outlines of every piece, whatever the edit set is. It is meant
// for what the pieces share, such as angles. Listeners are told once, after the last piece, so
// they do not see a half-changed profile.
template<typename Edit>
void ProfileState::editAllPieces(Edit edit)
{
    for (ProfilePiece &piece : _current.pieces) {
        ProfilePolygon main = piece.mainPointSet();
        ProfilePolygon tapered = piece.taperedPointSet();
        edit(main);
        edit(tapered);
        piece.setMainPointSet(main);
        piece.setTaperedPointSet(tapered);
    }
    emitPieceChanged();
}

// The answer tells how the edit spreads: FirstAccept to every piece by the
// same change, SecondAccept to every piece as the exact value, Rejected to
// the shown piece only (also when there is nothing to ask).
int ProfileState::showAllOrCurrentDialog() const
{
    // For the whole profile (-1) the answer Rejected leads to updateCurrentPiece, which divides
    // the edited outlines again and so reaches all pieces without a question.
    if (_current.pieces.size() < 2 || _current.pieceIndex < 0)
        return OperatorQuestion::Rejected;
    if (_pipeline && _pipeline->tapered()) {
        return OperatorQuestion::ask(
            tr("Apply change to all pieces (as relative change or as exact value) or only to current piece?"),
            tr("All (relative)"), tr("All (exact)"), tr("Current Only"));
    }
    // No first button: "All" answers SecondAccept, the exact value.
    return OperatorQuestion::ask(tr("Apply change to all pieces or only to current piece?"), QString(), tr("All"),
                                 tr("Current Only"));
}

// Unlike editAllPieces, this respects the edit set and passes each outline its own pinned point.
// An outline outside the set is not touched.
template<typename Edit>
void ProfileState::editEachPieceBySet(Edit edit)
{
    const TaperedPointSet set = _current.editPointSet;
    for (ProfilePiece &piece : _current.pieces) {
        if (editsMain(set)) {
            ProfilePolygon main = piece.mainPointSet();
            edit(main, _current.pinnedPoints.main);
            piece.setMainPointSet(main);
        }
        if (editsTapered(set)) {
            ProfilePolygon tapered = piece.taperedPointSet();
            edit(tapered, _current.pinnedPoints.tapered);
            piece.setTaperedPointSet(tapered);
        }
    }
    emitPieceChanged();
}

// Returns a reference into the given piece. A temporary piece is fine within one expression, but
// the reference must not be kept beyond it.
const ProfilePolygon &ProfileState::displayedPolygon(const ProfilePiece &piece) const
{
    return _current.displayPointSet == TaperedPointSet::TAPERED ? piece.taperedPointSet() : piece.mainPointSet();
}

void ProfileState::setLineLengthForAllPieces(int index, double value, bool relative)
{
    // The difference is taken once, from the displayed outline of the shown piece and before any
    // piece changes. If its line goes from 50 to 53, the difference is 3 and a line of 40 in
    // another piece becomes 43; as an exact value both become 53.
    const double delta = relative ? value - displayedPolygon(currentPiece()).lineLength(index) : 0.0;
    editEachPieceBySet([&](ProfilePolygon &polygon, int pinned) {
        polygon.updateLineLength(index, relative ? polygon.lineLength(index) + delta : value, pinned);
    });
}

void ProfileState::setArcRadiusForAllPieces(int index, double value, bool relative)
{
    // Relative radii work the same way: raising the shown arc from 30 to 35 adds 5 to the radius
    // in each outline of the edit set.
    const double delta = relative ? value - displayedPolygon(currentPiece()).at(index).arcRadius : 0.0;
    editEachPieceBySet([&](ProfilePolygon &polygon, int) {
        polygon.changeArcRadius(index, relative ? polygon.at(index).arcRadius + delta : value, true);
    });
}

bool ProfileState::setMultiLineDistanceForAllPieces(double value, bool relative)
{
    const TaperedPointSet set = _current.editPointSet;
    // Measured before the loop, while the shown piece still has its old value. For BOTH this is
    // the main outline's distance, and the same difference is then added to the tapered one.
    const double delta = relative ? value - measureValue(set) : 0.0;
    const MeasureSelection &m = _current.measureSelection;
    const MeasureType type = m.type;
    const QPair<int, int> indexes = m.selectionIndexes(set);
    const QVector<int> updatable = m.updatableIndexes(set);
    const int k = m.selectedMeasureIndex(set);
    for (ProfilePiece &piece : _current.pieces) {
        ProfilePolygon main = piece.mainPointSet();
        ProfilePolygon tapered = piece.taperedPointSet();
        bool ok = true;
        if (editsMain(set)) {
            const double target = relative ? measuredDistance(main, type, indexes, k) + delta : value;
            // The call stands before && ok so that it runs regardless of the result so far.
            ok = main.updateMultiSegmentDistance(type, k, indexes, updatable, target) && ok;
        }
        if (editsTapered(set)) {
            const double target = relative ? measuredDistance(tapered, type, indexes, k) + delta : value;
            ok = tapered.updateMultiSegmentDistance(type, k, indexes, updatable, target) && ok;
        }
        // Pieces handled earlier in the loop already hold their new outlines at this point. The
        // caller has to restore the snapshot it took before the call.
        if (!ok)
            return false;
        piece.setMainPointSet(main);
        piece.setTaperedPointSet(tapered);
    }
    _current.wholeProfilePiece = piece(-1);
    emit currentPieceChanged(currentPiece(), _current.pieceIndex);
    return true;
}

void ProfileState::setLineLength(int lineIdx, double length)
{
    if (!isValidLineIndex(lineIdx) || !std::isfinite(length))
        return;
    // The question comes before the snapshot, so the undo step holds the state exactly as it is
    // when the edit begins.
    const int answer = showAllOrCurrentDialog();
    saveState();
    if (answer != OperatorQuestion::Rejected) {
        setLineLengthForAllPieces(lineIdx, length, answer == OperatorQuestion::FirstAccept);
        return;
    }
    auto polygons = currentPolygons();
    // Both outlines are copies; one outside the edit set goes back unchanged in
    // updateCurrentPiece.
    if (editsMain(_current.editPointSet))
        polygons.first.updateLineLength(lineIdx, length, _current.pinnedPoints.main);
    if (editsTapered(_current.editPointSet))
        polygons.second.updateLineLength(lineIdx, length, _current.pinnedPoints.tapered);
    updateCurrentPiece(polygons.first, polygons.second);
}

void ProfileState::setMultiLineDistance(double distance)
{
    if (!isMeasureSelected() || !std::isfinite(distance))
        return;
    const int answer = showAllOrCurrentDialog();
    saveState();
    bool ok = true;
    // Rejected means only the shown piece, or the whole profile when that is on view.
    if (answer == OperatorQuestion::Rejected) {
        const TaperedPointSet set = _current.editPointSet;
        const MeasureSelection &m = _current.measureSelection;
        auto polygons = currentPolygons();
        if (editsMain(set))
            ok = polygons.first.updateMultiSegmentDistance(m.type, m.selectedMeasureIndex(set),
                                                           m.selectionIndexes(set), m.updatableIndexes(set),
                                                           distance)
                 && ok;
        if (editsTapered(set))
            ok = polygons.second.updateMultiSegmentDistance(m.type, m.selectedMeasureIndex(set),
                                                            m.selectionIndexes(set), m.updatableIndexes(set),
                                                            distance)
                 && ok;
        // If one of the two outlines cannot reach the distance, neither is stored, so main and
        // tapered do not separate.
        if (ok)
            updateCurrentPiece(polygons.first, polygons.second);
    } else {
        ok = setMultiLineDistanceForAllPieces(distance, answer == OperatorQuestion::FirstAccept);
    }
    if (!ok) {
        // Takes back the snapshot pushed above. That repairs pieces already changed in the loop
        // over all pieces and removes the useless undo step.
        undoLastChange();
        OperatorQuestion::ask(tr("Cannot process input:\nThe selected input would lead to impossible results."),
                              tr("OK"), QString(), QString());
    }
}

void ProfileState::setSegmentAngle(int pointIdx, double angle)
{
    if (!isValidPointIndex(pointIdx) || !std::isfinite(angle))
        return;
    saveState();
    // There is no question about the pieces here: a bend has one angle throughout the profile, so
    // every outline gets it.
    editAllPieces([&](ProfilePolygon &polygon) { polygon.updateSegmentAngle(pointIdx, angle); });
}

void ProfileState::setMultiSegmentAngle(double angle)
{
    if (!isMeasureSelected() || !std::isfinite(angle))
        return;
    saveState();
    // Angle measures are stored for both sets, so the MAIN slots name the lines and points for the
    // tapered outlines too.
    const QPair<int, int> lines = _current.measureSelection.selectionIndexes(TaperedPointSet::MAIN);
    const QVector<int> points = _current.measureSelection.updatableIndexes(TaperedPointSet::MAIN);
    editAllPieces([&](ProfilePolygon &polygon) { polygon.updateMultiSegmentAngle(lines, points, angle); });
}

void ProfileState::setArcSegmentCount(int pointIdx, int segments)
{
    if (pointIdx < 0)
        return;
    const profile::PointInfo info = piece(-1).mainPointSet().at(pointIdx);
    // A point outside an arc or an unchanged count ends here, before an undo step that would
    // change nothing is pushed.
    if (!info.arcMember || info.arcSegmentCount == segments)
        return;
    saveState();
    editAllPieces([&](ProfilePolygon &polygon) { polygon.changeArcSegmentCount(pointIdx, segments); });
}

void ProfileState::setArcAngle(int pointIdx, double angle)
{
    if (!isValidPointIndex(pointIdx) || !std::isfinite(angle))
        return;
    saveState();
    // The angle of an arc is shared like that of a bend, whereas its radius may differ between the
    // sides and pieces.
    editAllPieces([&](ProfilePolygon &polygon) { polygon.changeArcAngle(pointIdx, angle); });
}

void ProfileState::setArcRadius(int pointIdx, double radius)
{
    saveState();
    if (!isValidPointIndex(pointIdx) || !std::isfinite(radius))
        return;
    const int answer = showAllOrCurrentDialog();
    if (answer != OperatorQuestion::Rejected) {
        setArcRadiusForAllPieces(pointIdx, radius, answer == OperatorQuestion::FirstAccept);
        return;
    }
    auto polygons = currentPolygons();
    // An existing rise is taken out first, so the new radius is applied to an arc without one.
    polygons.first.changeArcRise(pointIdx, 0.0);
    polygons.second.changeArcRise(pointIdx, 0.0);
    // Without a taper both outlines get the radius regardless of the edit set. They go into the
    // first and the last piece, from which the whole profile is composed.
    if (!isTapered()) {
        polygons.first.changeArcRadius(pointIdx, radius, false);
        polygons.second.changeArcRadius(pointIdx, radius, false);
        if (!_current.pieces.isEmpty()) {
            _current.pieces.first().setMainPointSet(polygons.first);
            _current.pieces.last().setTaperedPointSet(polygons.second);
        }
        emitPieceChanged();
        return;
    }
    if (editsMain(_current.editPointSet))
        polygons.first.changeArcRadius(pointIdx, radius, true);
    if (editsTapered(_current.editPointSet))
        polygons.second.changeArcRadius(pointIdx, radius, true);
    updateCurrentPiece(polygons.first, polygons.second);
}

void ProfileState::setArcRise(int pointIdx, double rise)
{
    if (!isArcSelected() || !std::isfinite(rise))
        return;
    auto polygons = currentPolygons();
    if (!polygons.first.at(pointIdx).arcMember)
        return;
    saveState();
    // Both radii are read before any change, since the ratio below needs the original values.
    const double mainRadius = polygons.first.at(pointIdx).arcRadius;
    const double taperedRadius = polygons.second.at(pointIdx).arcRadius;
    // The displayed side gets the rise as entered and the other side is derived from it.
    switch (_current.displayPointSet) {
    case TaperedPointSet::MAIN: {
        // The other side is scaled from the value changeArcRise returns, not from the input. The
        // rise is inverse to the radius: with radii of 100 main and 50 tapered, 2 on the main side
        // gives 2 * 100 / 50 = 4 on the tapered side.
        const double applied = polygons.first.changeArcRise(pointIdx, rise);
        // A radius of 0 on the other side has no proportion: that side gets
        // the same rise.
        polygons.second.changeArcRise(pointIdx,
                                      qFuzzyIsNull(taperedRadius) ? applied : applied * mainRadius / taperedRadius);
        break;
    }
    case TaperedPointSet::TAPERED: {
        const double applied = polygons.second.changeArcRise(pointIdx, rise);
        polygons.first.changeArcRise(pointIdx,
                                     qFuzzyIsNull(mainRadius) ? applied : applied * taperedRadius / mainRadius);
        break;
    }
    default:
        polygons.first.changeArcRise(pointIdx, rise);
        polygons.second.changeArcRise(pointIdx, rise);
        break;
    }
    updateCurrentPiece(polygons.first, polygons.second);
}

void ProfileState::alignToAxis()
{
    saveState();
    if (!isLineSelected())
        return;
    const ProfilePiece shown = currentPiece();
    const bool tapered = _current.displayPointSet == TaperedPointSet::TAPERED;
    const ProfilePolygon &polygon = tapered ? shown.taperedPointSet() : shown.mainPointSet();
    // Line and outline must come from the same side. If the line is selected only on the side not
    // displayed, the index is negative and nothing is rotated.
    const int line = tapered ? _current.selection.taperedLine : _current.selection.mainLine;
    if (!polygon.isValidLineIndex(line) || line < 0)
        return;
    double a = polygon.lineSegment(line).angle();
    // This check also protects the loop below, which would not end for an infinite angle.
    if (!std::isfinite(a))
        return;
    // Brings the angle into the range up to 90 by quarter turns: 200 becomes 110 and then 20,
    // while exactly 90 stays.
    while (a > 90.0)
        a -= 90.0;
    // A line at 0 is already on an axis; it gets a full quarter turn, so repeated calls move the
    // profile from one axis to the next.
    if (qFuzzyIsNull(a))
        a = 90.0;
    rotate(a);
}

void ProfileState::rotate(double angle)
{
    if (!std::isfinite(angle))
        return;
    saveState();
    for (ProfilePiece &piece : _current.pieces) {
        // Each piece turns about the centre of its own bounding box. The centre is taken before
        // either outline changes and serves for both, so main and tapered keep their position to
        // each other.
        const QPointF centre = piece.boundingRect().center();
        ProfilePolygon main = piece.mainPointSet();
        ProfilePolygon tapered = piece.taperedPointSet();
        main.rotate(angle, centre);
        tapered.rotate(angle, centre);
        piece.setMainPointSet(main);
        piece.setTaperedPointSet(tapered);
    }
    emitPieceChanged();
}
