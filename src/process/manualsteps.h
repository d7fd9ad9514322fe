#pragma once

#include "core/backgauge.h"
#include "process/piecesdatacollection.h"
#include "process/stepdefaults.h"

#include <functional>

namespace process {

// Steps addressed by their step number on the step lists of the pieces: the
// manual profiles' steps entered as back gauge and angle, the runs of small
// bends of stamped steps and arcs, and the per-step edits that reach a step
// by its number, creating it where the list ends before it.
//
// A manual list holds one entry per step number, or one entry per small bend
// of a stamped step, numbered 1, 2, 3 without gaps, with point index = list
// index + 1. A stamped step's first small bend carries stamp index R, its
// last 1; the back gauge entered for it is the advance between two small
// bends, its angle that of one full small bend. Nothing is calculated here;
// the Pipeline recalculates after an edit.
class ManualSteps
{
public:
    // data: the pieces, of which the first `pieces` are edited by step
    // number; defaults and profileCorrection: what new entries take; precut:
    // where the back gauge stands before the first small bend of the list.
    ManualSteps(PiecesDataCollection &data, int pieces, const StepDefaults &defaults, double profileCorrection,
                double precut);

    // The first entry of step stepNr, appended (with the steps missing
    // before it) when the list ends before it; (-1, -1) for an invalid piece
    // or a step number below 1.
    PiecesDataCollection::StepReference prepareStepCollection(int piece, int stepNr);
    // Prepares step stepNr in every piece; the list index in piece 0 and
    // whether any piece grew.
    int prepareStepCollections(int stepNr, bool &appended);
    // Edits the entries of step stepNr (all of them, or only the first) in
    // one piece or (piece -1) in the first `pieces` pieces, creating the step
    // where it is missing; whether an edit or an append changed anything.
    bool editStep(int stepNr, int piece, bool allEntries, const std::function<bool(BendingStep &)> &edit);

    void appendStepWithBackgauge(int piece, int stepNr, int repetitions, double backgauge, double angle);
    void insertStepWithBackgauge(int piece, int stepNr, double backgauge, double angle);
    void updateStepIndexes(int piece, int stepNr, int delta);
    void updatePointIndexes(int piece, int stepNr, int oldCount, int newCount);
    void updateStampingSteps(int piece, int stepNr, int repetitions, const Backgauge &stamp, double angle);
    void insertStampingSteps(int piece, int stepNr, int oldRepetitions, int newRepetitions);
    void removeStampingSteps(int piece, int stepNr, int oldRepetitions, int newRepetitions);

    // In every piece.
    void addStepWithBackgauge(int stepNr, double backgauge, double angle);
    // False for a step number below 1.
    bool updateStepWithBackgauge(int stepNr, double backgauge, double angle);
    // Whether anything changed.
    bool updateRepetitions(int stepNr, int repetitions);
    // All pieces or none: false for a step number outside 1 up to the
    // highest, or when a piece lacks the step.
    bool removeStep(int stepNr);

private:
    PiecesDataCollection &_data;
    int _pieces = 1;
    StepDefaults _defaults;
    double _profileCorrection = 0.0;
    double _precut = 0.0;
};

} // namespace process
