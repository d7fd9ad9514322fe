#pragma once

#include "process/processcontainer.h"

#include <QObject>

#include <optional>
#include <vector>

class Status;
namespace job {
class JobNode;
}
namespace machine {
class MachineNodeBase;
}

/**
 * What the machine and job nodes tell a status header that its screen has
 * not made yet: the last report of each kind and the job whose material the
 * header would show. A screen that makes its header at its first show hands
 * the record to it then, and the header shows what a header made at
 * start-up would show.
 */
class StatusRecord : public QObject
{
    Q_OBJECT

public:
    StatusRecord(machine::MachineNodeBase &machine, job::JobNode &jobs, QObject *parent = nullptr);
    ~StatusRecord() override;

    // Tells the header made now what was recorded; the header takes the
    // nodes' reports itself from then on, and the record can go.
    void replay(Status &header) const;

private:
    void takeMessages(bool messageAvailable, const std::vector<int> &messages);
    void takeJob(const process::ProcessContainer &job);
    void takePreview(const process::ProcessContainer &job);
    void takePiece(int piece);
    // The header shows the current job's material whenever it shows no
    // errors.
    void headerUpdated();

    std::optional<std::pair<bool, std::vector<int>>> _messages;
    bool _errorsShown = false;
    std::optional<int> _piece;
    std::optional<process::ProcessContainer> _job;
    // The last job with a material that the header would have shown; it
    // stays on view while later jobs have none.
    std::optional<process::ProcessContainer> _shownMaterial;
};
