#pragma once

#include <QCoreApplication>
#include <QString>

class TableModel;

// The questions asked before the rows of a table go to the machine as a job,
// shared by every screen that starts jobs from a table: a job the
// controller cannot hold and a table without a usable row are refused with
// their message, values out of range are asked ("Start" or "Cancel").
class JobStartCheck
{
    Q_DECLARE_TR_FUNCTIONS(JobStartCheck)

public:
    // `stepsSent` is the number of step blocks the job will hold. True when
    // the job may start; the operator has been told why not otherwise.
    [[nodiscard]] static bool accepted(TableModel &model, int stepsSent);

    // The messages of a job the machine did not take.
    static QString jobNotSentText();
    static QString jobNotStartedText();
    // The message of a job whose steps were not calculated: a stopped
    // calculation leaves steps that hold no machine positions.
    static QString notCalculatedText();
};
