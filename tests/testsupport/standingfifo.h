#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <csignal>
#include <thread>

namespace testsupport {

// A FIFO named like a file that a reader is handed, with a writer standing
// by: a reader that opens it gets the content and an end of file, so code
// that should have refused it reads the content instead of waiting for good,
// and the test fails rather than hangs. A reader that refuses it leaves the
// writer waiting until the FIFO is let go.
//
// With a link path, the FIFO is made beside it under another name and the
// link put at the path.
class StandingFifo
{
public:
    enum class Kind { Fifo, LinkToFifo };

    StandingFifo(const QString &path, QByteArray content, Kind kind = Kind::Fifo);
    // Lets the writer go if no reader came, and waits for it.
    ~StandingFifo();
    StandingFifo(const StandingFifo &) = delete;
    StandingFifo &operator=(const StandingFifo &) = delete;

    bool isValid() const { return _valid; }
    // True when something opened the FIFO for reading before the test let
    // it go: the code under test did not refuse it.
    bool wasOpened();

private:
    void release();

    QByteArray _fifo;
    QByteArray _content;
    bool _valid = false;
    bool _released = false;
    std::atomic<bool> _releasing{false};
    std::atomic<bool> _openedBeforeRelease{false};
    void (*_previousHandler)(int) = SIG_DFL;
    std::thread _writer;
};

} // namespace testsupport
