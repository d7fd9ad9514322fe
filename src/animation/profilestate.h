#pragma once

#include "animation/measureselection.h"
#include "animation/profileidx.h"
#include "animation/selection.h"
#include "process/profilepiece.h"
#include "profile/pointinfo.h"
#include "profile/profileenums.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QStack>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class Pipeline;

// Precut alignment after the given one: start, centre, end, start, ...
PrecutAlignment next(PrecutAlignment alignment);

// The undoable working copy of the profile that a measure or sequence editor
// shows: the pieces of the split profile, the current piece, the shown and the
// edited point set, plug and precut settings, the selections and a stack of
// at most 20 earlier states. Edits change only the copy; saveToPipeline()
// writes it back. GUI thread only.
class ProfileState : public QObject
{
    Q_OBJECT

public:
    static constexpr int c_maxUndoSteps = 20;

    // Everything an edit changes, copied whole onto the undo stack.
    struct State
    {
        QVector<ProfilePiece> pieces;
        ProfilePiece wholeProfilePiece;
        int pieceIndex = -1;
        double totalLength = 0.0;
        TaperedPointSet displayPointSet = TaperedPointSet::MAIN;
        TaperedPointSet editPointSet = TaperedPointSet::BOTH;
        PlugFlow plugFlow = PlugFlow::NONE;
        PlugSide plugSide = PlugSide::NONE;
        Selection selection;
        ProfileIdx pinnedPoints;
        bool editPointSetInteractive = false;
        MeasureSelection measureSelection;
        PrecutType precutType = PrecutType::UNDEFINED;
        double precut = 0.0;
        bool precutFixed = false;
        bool precutFixedFromProfile = false;
        PrecutAlignment precutAlignment = PrecutAlignment::CENTER;
        QHash<QString, QVariant> dynamicStateProperties;
        bool plugViewUpsideDown = false;
    };

    ProfileState(const std::shared_ptr<Pipeline> &pipeline, QObject *parent = nullptr);
    ~ProfileState() override;

    // The one road by which edited outlines reach a Pipeline: the outlines
    // of the whole profile, split into pieces as the Pipeline's plug side and
    // flow demand, replace its points. With force the Pipeline reports the
    // profile modified even when no point moved.
    static void writeOutlines(Pipeline &pipeline, const profile::ProfilePolygon &mainPointSet,
                              const profile::ProfilePolygon &taperedPointSet, bool force);

    // --- pieces and settings ---
    int piecesCount() const { return _current.pieces.size(); }
    ProfilePiece currentPiece() const { return piece(_current.pieceIndex); }
    ProfilePiece previousPiece() const;
    ProfilePiece nextPiece() const;
    // Bounded to -1 .. count - 1; -1 the whole profile; without pieces the
    // empty piece (index -1).
    ProfilePiece piece(int index) const;
    int pieceIndex() const { return _current.pieceIndex; }
    double totalLength() const { return _current.totalLength; }
    PlugFlow plugFlow() const { return _current.plugFlow; }
    PlugSide plugSide() const { return _current.plugSide; }
    bool isTapered() const;
    bool pluggable() const;
    bool continuous() const;
    double plugSpacing() const;
    double overlap() const;
    PartialPiecePosition partialPiece() const;
    TaperedPointSet displayPointSet() const { return _current.displayPointSet; }
    TaperedPointSet editPointSet() const { return _current.editPointSet; }
    bool isEditPointSetInteractive() const { return _current.editPointSetInteractive; }
    PrecutType precutType() const { return _current.precutType; }
    double precut() const;
    bool precutFixed() const { return _current.precutFixed; }
    bool precutFixedFromProfile() const { return _current.precutFixedFromProfile; }
    PrecutAlignment precutAlignment() const { return _current.precutAlignment; }
    bool plugViewUpsideDown() const { return _current.plugViewUpsideDown; }
    double materialThickness() const;
    Coating precutCoating() const;
    QVariant dynamicStateProperty(const QString &name, const QVariant &defaultValue = QVariant()) const;
    void setDynamicStateProperty(const QString &name, const QVariant &value, bool saveUndo);
    const State &state() const { return _current; }
    int undoCount() const { return _undo.size(); }

    // --- selections ---
    Selection selection() const { return _current.selection; }
    bool isLineSelected() const;
    bool isPointSelected() const;
    bool isArcSelected() const;
    bool isBendSelected() const;
    bool isValidLineIndex(int index) const;
    bool isValidPointIndex(int index) const;
    static Selection indexToSelection(TaperedPointSet set, int index, bool isPoint);
    static bool isValidSelection(const Selection &selection) { return selection.isValid(); }
    ProfileIdx pinnedPoint() const { return _current.pinnedPoints; }
    MeasureSelection measureSelection() const { return _current.measureSelection; }
    bool isMeasureSelected() const;
    bool isMeasureSelectedButNotMarked() const;
    bool hasAnyMeasureSelection() const;
    double measureValue(TaperedPointSet set) const;

    // --- queries on the current piece ---
    double lineLength(TaperedPointSet set, int index) const;
    double angle(int index) const;
    profile::PointInfo pointData(TaperedPointSet set, int index) const;

public slots:
    void resetProfile();
    void saveToPipeline();
    void setPieceIndex(int pieceIdx);
    void toPreviousPiece(bool running = false, bool skipTotalProfile = false);
    void toNextPiece(bool running = false, bool skipTotalProfile = false);
    void updateCurrentPiece(const profile::ProfilePolygon &main, const profile::ProfilePolygon &tapered);
    void togglePlugFlow();
    void togglePlugSide();
    void setDisplayPointSet(TaperedPointSet pointSet);
    void setEditPointSet(TaperedPointSet pointSet);
    void setEditPointSetInteractive(bool interactive);

    void deselect();
    void selectLine(TaperedPointSet pointSet, int lineIdx);
    void selectPoint(TaperedPointSet pointSet, int pointIdx);
    void togglePinnedPoint();
    void clearPinnedPoints();
    void deselectMeasure();
    void selectMeasure(MeasureType type, QPair<int, int> indexes, int selectedMeasureIndex,
                       QVector<int> updatableIndexes);

    void setLineLength(int lineIdx, double length);
    void setMultiLineDistance(double distance);
    void setSegmentAngle(int pointIdx, double angle);
    void setMultiSegmentAngle(double angle);
    void setArcSegmentCount(int pointIdx, int segments);
    void setArcAngle(int pointIdx, double angle);
    void setArcRadius(int pointIdx, double radius);
    void setArcRise(int pointIdx, double rise);
    void alignToAxis();
    void rotate(double angle);

    void undoLastChange();
    void clearUndo();
    void setPrecutType(PrecutType precutType);
    void setPrecut(double precut);
    void setPrecutFixed(bool fixed);
    void setPrecutFixedFromProfile(bool fixed);
    void saveState();
    void setPrecutAlignment(PrecutAlignment alignment);
    void toNextPrecutAlignment();
    void togglePlugViewUpsideDown();
    void prepareForReset();
    void handleMaterialChange();

signals:
    void reset();
    void currentPieceChanged(const ProfilePiece &piece, int index);
    void displayPointSetChanged(TaperedPointSet pointSet);
    void editPointSetChanged(TaperedPointSet pointSet);
    void editPointSetInteractiveChanged(bool enabled);
    void arcSelected(TaperedPointSet pointSet, int arcStartIndex);
    void bendSelected(int pointIndex);
    void lineSelected(TaperedPointSet pointSet, int lineIndex);
    void nothingSelected();
    void measureSelected(TaperedPointSet pointSet, MeasureSelection selection);
    void measureSelectionCleared();
    void pinnedPointsChanged(const ProfileIdx &pinned);
    void undoChanged(bool hasUndoableChange);
    void lastChangeUndone();
    void cutLengthChanged(double cutLength);
    void precutTypeChanged(PrecutType precutType);
    void precutChanged(double precut);
    void precutFixedChanged(bool fixed);
    void precutFixedFromProfileChanged(bool fixed);
    void precutAlignmentChanged(PrecutAlignment alignment);
    void plugViewUpsideDownChanged(bool upsideDown);

private:
    // 0 no point selected, 1 an arc point, 2 a bend point.
    int selectedPointKind() const;
    void updateSelection();
    static int togglePinnedIndex(const profile::ProfilePolygon &polygon, int line, int pinned);
    void updatePinnedPoints();
    int showAllOrCurrentDialog() const;
    void setLineLengthForAllPieces(int index, double value, bool relative);
    void setArcRadiusForAllPieces(int index, double value, bool relative);
    bool setMultiLineDistanceForAllPieces(double value, bool relative);
    // The current piece's polygons, or the whole profile's while it is shown.
    QPair<profile::ProfilePolygon, profile::ProfilePolygon> currentPolygons() const;
    void emitPieceChanged();
    void recalculatePieces(const profile::ProfilePolygon &main, const profile::ProfilePolygon &tapered);
    void repieceWholeProfile();
    // Both polygons of every piece.
    template<typename Edit>
    void editAllPieces(Edit edit);
    // The polygons of every piece that the edit point set names, each with
    // its pinned point.
    template<typename Edit>
    void editEachPieceBySet(Edit edit);
    const profile::ProfilePolygon &displayedPolygon(const ProfilePiece &piece) const;

    std::shared_ptr<Pipeline> _pipeline;
    ProfilePiece _emptyPiece;
    State _current;
    QStack<State> _undo;
};
