#include "testsupport/standingfifo.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

StandingFifo::StandingFifo(const QString &path, QByteArray content, Kind kind)
    : _fifo(QFile::encodeName(kind == Kind::Fifo ? path : path + QStringLiteral(".pipe")))
    , _content(std::move(content))
{
    if (::mkfifo(_fifo.constData(), 0600) != 0)
        return;
    if (kind == Kind::LinkToFifo && !QFile::link(QFile::decodeName(_fifo), path))
        return;
    // A writer that finds the reader gone gets EPIPE instead of the signal.
    _previousHandler = std::signal(SIGPIPE, SIG_IGN);
    _valid = true;
    _writer = std::thread([this] {
        const int handle = ::open(_fifo.constData(), O_WRONLY);
        if (handle < 0)
            return;
        if (!_releasing.load())
            _openedBeforeRelease.store(true);
        (void)::write(handle, _content.constData(), size_t(_content.size()));
        ::close(handle);
    });
}

StandingFifo::~StandingFifo()
{
    if (!_valid)
        return;
    release();
    std::signal(SIGPIPE, _previousHandler);
}

bool StandingFifo::wasOpened()
{
    release();
    return _openedBeforeRelease.load();
}

void StandingFifo::release()
{
    if (_released)
        return;
    _released = true;
    _releasing.store(true);
    // A reader of our own lets a writer still waiting for one go.
    const int reader = ::open(_fifo.constData(), O_RDONLY | O_NONBLOCK);
    _writer.join();
    if (reader >= 0)
        ::close(reader);
}

} // namespace testsupport
