/*
 * Condenses a position in the pipeline into flags for the buttons. Everything is worked out afresh
 * from the arguments, and operator== compares all the flags, so a caller can tell whether anything
 * changed.
 */
#include "editors/jobprogress.h"

#include "process/pipeline.h"

JobProgress JobProgress::from(bool jobRunning, int stepIndex, int piece, const std::shared_ptr<Pipeline> &pipeline)
{
    JobProgress progress;
    progress.isJobRunning = jobRunning;
    progress.isFirstStep = stepIndex <= 0;
    // Piece 0 is the first one during a job, but when idle only a negative index counts as first.
    progress.isFirstPiece = jobRunning ? piece <= 0 : piece < 0;
    if (!pipeline)
        return progress;

    const int stepNr = pipeline->stepAtIndex(stepIndex, true, piece).stepNr();
    const int count = pipeline->allSteps(piece).size();
    // Several steps can share a number: with 5 steps, index 3 is already last if its number runs
    // on to index 4.
    progress.isLastStep = stepIndex == count || pipeline->lastStepIndexForStepNumber(stepNr, 0) >= count - 1;
    // A number without a step is no sequenced neighbour; read with clamping,
    // its index of -1 would report the piece's first step instead.
    const auto sequenced = [&pipeline, piece](int number) {
        const int index = pipeline->firstStepIndexForStepNumber(number, 0);
        return index >= 0 && pipeline->stepAtIndex(index, true, piece).stepNr() > 0;
    };
    progress.isPreviousStepSequenced = sequenced(stepNr - 1);
    progress.isNextStepSequenced = sequenced(stepNr + 1);
    progress.isProfileSequenced = pipeline->isSequenced();
    // With 3 full pieces, index 2 and anything above it count as last.
    progress.isLastPiece = piece >= pipeline->fullPieces() - 1;
    return progress;
}

bool JobProgress::operator==(const JobProgress &other) const
{
    return isFirstStep == other.isFirstStep && isLastStep == other.isLastStep
           && isPreviousStepSequenced == other.isPreviousStepSequenced && isNextStepSequenced == other.isNextStepSequenced
           && isProfileSequenced == other.isProfileSequenced && isFirstPiece == other.isFirstPiece
           && isLastPiece == other.isLastPiece && isJobRunning == other.isJobRunning;
}
