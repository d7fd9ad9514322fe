#pragma once

#include <QDateTime>
#include <QString>

class QDebug;

// The record of one job run: which profile ran with which material, when it
// started and ended, and how many pieces the controller counted. Each value
// is taken once; only the pieces follow the controller. Stopping writes the
// record file when job-data export is switched on.
class JobRecord
{
public:
    JobRecord() = default;
    JobRecord(const JobRecord &other) = default;
    JobRecord &operator=(const JobRecord &other) = default;
    ~JobRecord() = default;

    // "undefined" while empty.
    QString profileName() const;
    // Taken only when not empty and no name is set yet.
    bool setProfileName(const QString &name);
    QString materialName() const;
    bool setMaterialName(const QString &name);
    double materialThickness() const { return _materialThickness; }
    // Taken only when not zero and no thickness is set yet.
    bool setMaterialThickness(double thickness);

    // Stamps the start time once.
    bool start();
    // Stamps the end time once and then writes the record file on the global
    // thread pool when job-data export is on.
    bool stop();
    QDateTime started() const { return _started; }
    QDateTime stopped() const { return _stopped; }

    int pieces() const { return _pieces; }
    void setPieces(int pieces);

private:
    QString _profileName;
    QString _materialName;
    double _materialThickness = 0.0;
    QDateTime _started;
    QDateTime _stopped;
    int _pieces = 0;
};

// Writes the record as XML into the job-data folder, named by its start time
// and profile name. False when nothing was written (no folder set, or the
// file could not be written, which the operator log tells).
bool write(const JobRecord &record);

QDebug operator<<(QDebug debug, const JobRecord &record);
