#pragma once

#include <QMetaType>

#include <memory>

class Pipeline;

// What the screen's step, piece and start buttons need to know about the
// sequence tab's position: a plain record, rebuilt at every progress update.
struct JobProgress
{
    bool isFirstStep = false;
    bool isLastStep = false;
    bool isPreviousStepSequenced = false;
    bool isNextStepSequenced = false;
    bool isProfileSequenced = false;
    bool isFirstPiece = false;
    bool isLastPiece = false;
    bool isJobRunning = false;

    // The record for step index `stepIndex` of piece `piece`; the index equal
    // to the piece's step count is the position after the last step. While a
    // job runs only the single pieces count, so piece 0 is the first.
    static JobProgress from(bool jobRunning, int stepIndex, int piece, const std::shared_ptr<Pipeline> &pipeline);

    bool operator==(const JobProgress &other) const;
    bool operator!=(const JobProgress &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(JobProgress)
