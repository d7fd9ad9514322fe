#pragma once

#include "core/globals.h"
#include "material/material.h"
#include "process/processcontainer.h"
#include "profile/profileenums.h"

#include <QObject>
#include <QSharedPointer>

namespace job {

// The current jobs of the operating screens: one for bending and one for
// shearing, selected by the job mode. The profile screens write their job
// into it; the status header and the job runner read it. While no mode is
// selected the setters do nothing.
class JobNode : public QObject
{
    Q_OBJECT

public:
    explicit JobNode(QObject *parent = nullptr);
    ~JobNode() override;

    void setMode(Globals::EM_MODE mode);
    // Replaces the job of the mode; jobChanged goes out in every mode.
    void setJob(const process::ProcessContainer &job);
    // Announces the job of the mode again.
    void setJob();
    void setJobPreview(const process::ProcessContainer &job);
    void setMaterial(const QSharedPointer<Material> &material);
    // The remaining precut becomes precut - cutLength.
    void setJobPrecut(double precut, double cutLength);
    void setJobLength(double length);
    void setJobCoating(Coating coating);
    void setJobAngleCorrection(double angleProfile);
    void setJobProfileType(ProfileType type);

    double getJobPrecut() const;
    double getJobLength() const;
    // Null while no mode is selected.
    QSharedPointer<Material> material() const;

signals:
    void jobChanged(process::ProcessContainer job);
    void jobChanged_bend(process::ProcessContainer job);
    void jobChanged_shear(process::ProcessContainer job);
    void jobPreview(process::ProcessContainer job);

private:
    // The job of the mode; null in mode 0.
    process::ProcessContainer *currentJob();
    const process::ProcessContainer *currentJob() const;
    void emitJobChanged();

    process::ProcessContainer _bendJob;
    process::ProcessContainer _shearJob;
    int _mode = Globals::EM_NONE;
};

} // namespace job
