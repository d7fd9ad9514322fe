/*
 * Records a bending run as text lines and hands them to a saver thread for a file on a mounted
 * volume. Entering PROCESS opens a recording with a start line and the job's steps, position and
 * step updates add to it, and IDLE or INPUT closes it. The lines go through log(), which drops
 * them while logging is disabled and prints them to the debug output when no volume was found.
 */
#include "machine/machinetracerecorder.h"

#include "machine/saverthread.h"
#include "material/exchangefilename.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QList>
#include <QPointer>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace machine {

class MachineTraceRecorder::Impl : public QObject
{
    Q_OBJECT

public:
    ~Impl() override;

    void startLogging(const QString &timeStamp);
    void stopLogging();
    void log(const QString &line);
    static QString currentTimeStamp();
    QString usbDrivePath() const;
    static QString userName();

    bool _enabled = false;
    // Empty when no volume was found at the start of the run.
    QString _traceFilePath;
    QStringList _traceLines;
    QString _profileName;
    // Kept apart from the trace lines, so the same job is written again at the start of each run
    // until clearSteps().
    QStringList _jobLines;
    bool _recording = false;
    int _lastLoopCount = -1;
    int _lastStep = -1;
    QString _mediaRoot = QStringLiteral("/media");
    // The pointers turn null when a saver is deleted elsewhere, so the destructor cannot delete
    // one twice.
    QList<QPointer<SaverThread>> _savers;

public slots:
    void onSavingFinished(QString msg);
};

MachineTraceRecorder::Impl::~Impl()
{
    // A trace still being written is finished before the recorder goes, so
    // no thread outlives the node that started it.
    for (const QPointer<SaverThread> &saver : qAsConst(_savers))
        delete saver.data();
}

// The target is chosen once per run; a volume mounted later is used from the next run on.
void MachineTraceRecorder::Impl::startLogging(const QString &timeStamp)
{
    const QString stick = usbDrivePath();
    _traceFilePath = stick.isEmpty()
            ? QString()
            : QStringLiteral("%1/trace_%2_%3.txt")
                      .arg(stick, ExchangeFileName::component(_profileName), timeStamp);
    _traceLines.clear();
    _recording = true;
    _lastLoopCount = -1;
    _lastStep = -1;
}

void MachineTraceRecorder::Impl::stopLogging()
{
    _recording = false;
    // With logging disabled no lines were collected, so no file is started.
    if (_traceFilePath.isEmpty() || _traceLines.isEmpty())
        return;
    auto *saver = new SaverThread(_traceFilePath, _traceLines);
    connect(saver, &SaverThread::savingFinished, this, &Impl::onSavingFinished);
    // Drops the entries of savers that are already deleted, which keeps the list from growing with
    // each run.
    _savers.removeAll(QPointer<SaverThread>());
    _savers.append(saver);
    saver->start();
}

void MachineTraceRecorder::Impl::log(const QString &line)
{
    if (!_enabled)
        return;
    if (_traceFilePath.isEmpty())
        qDebug().noquote() << line;
    else
        _traceLines.append(line);
}

QString MachineTraceRecorder::Impl::currentTimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd#hh-mm-ss"));
}

// Looks for the first folder below the media root and the user's name. A name that component()
// would alter is refused, as it could not serve unchanged as one folder name. The listing is
// unsorted, so with several volumes no particular one is preferred.
QString MachineTraceRecorder::Impl::usbDrivePath() const
{
    const QString user = userName();
    if (user.isEmpty() || ExchangeFileName::component(user) != user)
        return QString();
    const QDir media(_mediaRoot + QLatin1Char('/') + user);
    // Only a real folder is a mounted volume; a link could lead anywhere.
    const QStringList volumes =
            media.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    if (volumes.isEmpty())
        return QString();
    return QStringLiteral("%1/%2").arg(media.path(), volumes.first());
}

QString MachineTraceRecorder::Impl::userName()
{
    // The account's name from the user database: the environment could name
    // another user's folder.
#ifdef Q_OS_UNIX
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system names no limit, so a fixed size is used.
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    struct passwd entry;
    struct passwd *found = nullptr;
    // A missing account also returns 0 but leaves the result pointer null, so both are checked.
    // The name lies in the local buffer and has to be copied before the function ends.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
#endif
    return QString();
}

void MachineTraceRecorder::Impl::onSavingFinished(QString msg)
{
    qDebug().noquote() << msg;
}

MachineTraceRecorder::MachineTraceRecorder(QObject *parent)
    : QObject(parent)
    , _impl(std::make_unique<Impl>())
{}

MachineTraceRecorder::~MachineTraceRecorder() = default;

void MachineTraceRecorder::setLoggingEnabled(bool enabled)
{
    _impl->_enabled = enabled;
}

void MachineTraceRecorder::setProfileName(const QString &name)
{
    _impl->_profileName = name;
}

void MachineTraceRecorder::clearSteps()
{
    _impl->_jobLines.clear();
}

// Step 2 with the values 5 and 7 becomes "job:2,5,7".
void MachineTraceRecorder::appendStep(int stepIndex, const std::vector<int> &values)
{
    QStringList numbers{QString::number(stepIndex)};
    for (const int value : values)
        numbers.append(QString::number(value));
    _impl->_jobLines.append(QStringLiteral("job:") + numbers.join(QLatin1Char(',')));
}

// Modes other than PROCESS, IDLE and INPUT leave a running recording open and only add their mode
// line.
void MachineTraceRecorder::setMode(machine::ControlMode mode)
{
    if (mode == PROCESS && !_impl->_recording) {
        // One stamp for the file name and its start line, so a run that
        // starts across a second's edge still names the file it is in.
        const QString timeStamp = Impl::currentTimeStamp();
        _impl->startLogging(timeStamp);
        _impl->log(QStringLiteral("start:%1,%2").arg(_impl->_profileName, timeStamp));
        for (const QString &line : qAsConst(_impl->_jobLines))
            _impl->log(line);
    } else if ((mode == IDLE || mode == INPUT) && _impl->_recording) {
        // Has to be logged before stopLogging(), which passes the collected lines to the saver.
        _impl->log(QStringLiteral("stop:%1").arg(Impl::currentTimeStamp()));
        _impl->stopLogging();
    }
    _impl->log(QStringLiteral("mode:%1").arg(fromControlMode(mode)));
}

void MachineTraceRecorder::updateMachinePositions(double backgaugeLeft, double backgaugeRight, double clearance,
                                                  double angle, int stampIndex)
{
    // log() checks the flag as well; returning here spares the formatting at each update.
    if (!_impl->_enabled)
        return;
    _impl->log(QStringLiteral("pos:%1,%2,%3,%4,%5")
                       .arg(backgaugeLeft)
                       .arg(backgaugeRight)
                       .arg(clearance)
                       .arg(angle)
                       .arg(stampIndex));
}

void MachineTraceRecorder::setMediaRoot(const QString &root)
{
    _impl->_mediaRoot = root;
}

void MachineTraceRecorder::updateBendingStep(int loopCount, int step)
{
    // Writes a line only when the pair changes. startLogging() resets both values to -1, so a new
    // run records its first step even if it equals the last one of the run before.
    if (loopCount == _impl->_lastLoopCount && step == _impl->_lastStep)
        return;
    _impl->_lastLoopCount = loopCount;
    _impl->_lastStep = step;
    _impl->log(QStringLiteral("step:%1,%2").arg(loopCount).arg(step));
}

} // namespace machine

#include "machinetracerecorder.moc"
