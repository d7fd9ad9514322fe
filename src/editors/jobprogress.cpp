#include "editors/jobprogress.h"

#include "process/pipeline.h"

JobProgress JobProgress::from(bool jobRunning, int stepIndex, int piece, const std::shared_ptr<Pipeline> &pipeline)
{
    JobProgress progress;
    progress.jobRunning = jobRunning;
    progress.firstStep = stepIndex <= 0;
    progress.firstPiece = jobRunning ? piece <= 0 : piece < 0;
    if (!pipeline)
        return progress;

    const int stepNr = pipeline->stepAtIndex(stepIndex, true, piece).stepNr();
    const int count = pipeline->allSteps(piece).size();
    progress.lastStep = stepIndex == count || pipeline->lastStepIndexForStepNumber(stepNr, 0) >= count - 1;
    const auto sequenced = [&pipeline, piece](int number) {
        const int index = pipeline->firstStepIndexForStepNumber(number, 0);
        return pipeline->stepAtIndex(index, true, piece).stepNr() > 0;
    };
    progress.previousStepSequenced = sequenced(stepNr - 1);
    progress.nextStepSequenced = sequenced(stepNr + 1);
    progress.profileSequenced = pipeline->isSequenced();
    progress.lastPiece = piece >= pipeline->fullPieces() - 1;
    return progress;
}

bool JobProgress::operator==(const JobProgress &other) const
{
    return firstStep == other.firstStep && lastStep == other.lastStep
           && previousStepSequenced == other.previousStepSequenced && nextStepSequenced == other.nextStepSequenced
           && profileSequenced == other.profileSequenced && firstPiece == other.firstPiece
           && lastPiece == other.lastPiece && jobRunning == other.jobRunning;
}
