#include "job/jobnode.h"

#include "machine/processnodes.h"

#include <QCoreApplication>

#include <memory>

namespace job {

JobNode::JobNode(QObject *parent)
    : QObject(parent)
{}

JobNode::~JobNode() = default;

void JobNode::setMode(Globals::EM_MODE mode)
{
    _mode = mode;
    if (currentJob())
        emitJobChanged();
}

void JobNode::setJob(const process::ProcessContainer &job)
{
    if (_mode == Globals::EM_BEND) {
        _bendJob = job;
        emit jobChanged_bend(_bendJob);
    } else if (_mode == Globals::EM_SHEAR) {
        _shearJob = job;
        emit jobChanged_shear(_shearJob);
    }
    emit jobChanged(job);
}

void JobNode::setJob()
{
    if (_mode == Globals::EM_BEND)
        emit jobChanged_bend(_bendJob);
    else if (_mode == Globals::EM_SHEAR)
        emit jobChanged_shear(_shearJob);
    const process::ProcessContainer *job = currentJob();
    emit jobChanged(job ? *job : process::ProcessContainer());
}

void JobNode::setJobPreview(const process::ProcessContainer &job)
{
    emit jobPreview(job);
}

void JobNode::setMaterial(const QSharedPointer<Material> &material)
{
    if (process::ProcessContainer *job = currentJob()) {
        job->setMaterial(material);
        emitJobChanged();
    }
}

void JobNode::setJobPrecut(double precut, double cutLength)
{
    if (process::ProcessContainer *job = currentJob()) {
        job->setPrecut(precut);
        job->setPrecutRemaining(precut - cutLength);
        emitJobChanged();
    }
}

void JobNode::setJobLength(double length)
{
    if (process::ProcessContainer *job = currentJob()) {
        job->setLength(length);
        emitJobChanged();
    }
}

void JobNode::setJobCoating(Coating coating)
{
    if (process::ProcessContainer *job = currentJob()) {
        job->setCoating(coating);
        emitJobChanged();
    }
}

void JobNode::setJobAngleCorrection(double angleProfile)
{
    if (process::ProcessContainer *job = currentJob()) {
        job->setCorrectionAngleProfile(angleProfile);
        emitJobChanged();
    }
}

void JobNode::setJobProfileType(ProfileType type)
{
    if (process::ProcessContainer *job = currentJob()) {
        job->setType(type);
        emitJobChanged();
    }
}

double JobNode::getJobPrecut() const
{
    const process::ProcessContainer *job = currentJob();
    return job ? job->getPrecut() : 0.0;
}

double JobNode::getJobLength() const
{
    const process::ProcessContainer *job = currentJob();
    return job ? job->getLength() : 0.0;
}

QSharedPointer<Material> JobNode::material() const
{
    const process::ProcessContainer *job = currentJob();
    return job ? job->getMaterial() : QSharedPointer<Material>();
}

process::ProcessContainer *JobNode::currentJob()
{
    return const_cast<process::ProcessContainer *>(qAsConst(*this).currentJob());
}

const process::ProcessContainer *JobNode::currentJob() const
{
    switch (_mode) {
    case Globals::EM_BEND: return &_bendJob;
    case Globals::EM_SHEAR: return &_shearJob;
    default: return nullptr;
    }
}

// The mode's own signal, then jobChanged, both with the job of the mode.
void JobNode::emitJobChanged()
{
    if (_mode == Globals::EM_BEND)
        emit jobChanged_bend(_bendJob);
    else
        emit jobChanged_shear(_shearJob);
    emit jobChanged(*currentJob());
}

} // namespace job

namespace machine {

namespace {

std::unique_ptr<job::JobNode> &processJobNode()
{
    static std::unique_ptr<job::JobNode> holder;
    return holder;
}

// Runs in the application object's destructor, before the application goes.
void destroyJobNode()
{
    processJobNode().reset();
}

} // namespace

job::JobNode *jobNode()
{
    std::unique_ptr<job::JobNode> &holder = processJobNode();
    if (!holder) {
        holder = std::make_unique<job::JobNode>();
        qAddPostRoutine(destroyJobNode);
    }
    return holder.get();
}

} // namespace machine
