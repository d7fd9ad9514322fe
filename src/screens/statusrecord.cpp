/*
 * Keeps the latest messages, job and piece reported by the machine and job nodes, so that a status
 * header made later can be brought up to date. A new report overwrites the last of its kind, and
 * all but a preview then run headerUpdated, which settles whose material the header would be
 * showing. replay passes what was kept through the header's own slots and skips kinds that never
 * came.
 */
#include "screens/statusrecord.h"

#include "diagnose/messagebox.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "screens/status.h"

StatusRecord::StatusRecord(machine::MachineNodeBase &machine, job::JobNode &jobs, QObject *parent)
    : QObject(parent)
{
    connect(&machine, &machine::MachineNodeBase::messageReceived, this, &StatusRecord::takeMessages);
    // The step is dropped here; replay passes 0 in its place.
    connect(&machine, &machine::MachineNodeBase::bendingStepUpdated, this, [this](int piece, int) { takePiece(piece); });
    connect(&jobs, &job::JobNode::jobChanged, this, &StatusRecord::takeJob);
    connect(&jobs, &job::JobNode::jobPreview, this, &StatusRecord::takePreview);
}

StatusRecord::~StatusRecord() = default;

void StatusRecord::takeMessages(bool messageAvailable, const std::vector<int> &messages)
{
    _messages = std::make_pair(messageAvailable, messages);
    // The header's own test for errors to show.
    _errorsShown = messageAvailable
                   && !diagnose::MessageBox(messages)
                           .toString(diagnose::MessageBox::ERROR, machine::MachineGlobal::ELEMENT(0), true, 4)
                           .isEmpty();
    // Needs _errorsShown set first: once the errors clear, this call picks up the material of a
    // job that came while they were shown.
    headerUpdated();
}

void StatusRecord::takeJob(const process::ProcessContainer &job)
{
    _job = job;
    headerUpdated();
}

void StatusRecord::takePreview(const process::ProcessContainer &job)
{
    // A preview counts even while errors are shown; one without a material leaves the earlier job
    // in place.
    if (job.getMaterial())
        _shownMaterial = job;
}

void StatusRecord::takePiece(int piece)
{
    _piece = piece;
    headerUpdated();
}

void StatusRecord::headerUpdated()
{
    if (!_errorsShown && _job && _job->getMaterial())
        _shownMaterial = _job;
}

// The material first, as the current job's own fields cover it where it
// has a material; the messages last, as errors cover the rest.
void StatusRecord::replay(Status &header) const
{
    if (_shownMaterial)
        header.slot_jobPreview(*_shownMaterial);
    if (_job)
        header.slot_jobChanged(*_job);
    if (_piece)
        header.onPieceUpdated(*_piece, 0);
    if (_messages)
        header.slot_jobMessage(_messages->first, _messages->second);
}
