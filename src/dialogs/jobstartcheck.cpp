/*
 * Checks the size of the job first and the content of the table second, and shows at most one
 * message or question per call.
 */
#include "dialogs/jobstartcheck.h"

#include "core/globals.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/tablemodel.h"

bool JobStartCheck::accepted(TableModel &model, int stepsSent)
{
    // Equality is refused too: if a step took 10 values and the limit were 100, 9 steps would pass
    // and 10 would not.
    if (stepsSent * Globals::SIZE_OF_JOB >= Globals::NR_OF_JOB_VALUES) {
        // The controller's own wording, never translated.
        ConfirmationDialog::message(QStringLiteral("Job is too large. Too many bends defined."));
        return false;
    }

    int usableRows = 0;
    QString message;
    const int status = model.statusOfData(usableRows, message);
    if (status == TableModel::Ok)
        return true;
    if (!TableModel::canStart(status, usableRows)) {
        ConfirmationDialog::message(message);
        return false;
    }
    // The empty caption leaves out the second accept button. Closing the dialog in another way
    // gives Rejected, so only Start returns true.
    return ConfirmationDialog::question(message, tr("Start"), QString(), tr("Cancel")) == ConfirmationDialog::FirstAccept;
}

QString JobStartCheck::jobNotSentText()
{
    return tr("The job could not be sent to the machine.");
}

QString JobStartCheck::jobNotStartedText()
{
    return tr("The machine did not start the job.");
}

QString JobStartCheck::notCalculatedText()
{
    return tr("The bending steps could not be calculated, so the job cannot start. Please check the machine "
              "parameters.");
}
