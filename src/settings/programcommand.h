#pragma once

#include "core/systemcommand.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtConcurrent>

#include <utility>

/**
 * Runs one program of the operating system with an argument list, without a
 * shell, and waits for it on the calling thread; meant for worker threads,
 * never for the GUI thread. Each argument reaches the program as it is, so an
 * operator value (a network name, an address) needs no quoting and can
 * never become a second command. Secrets go to the standard input, never
 * into the arguments, as one line ended by a line break. A program, an
 * argument or an input that holds a control character (the input's closing
 * line break aside) is not run at all (SystemCommand::NotStarted): a program
 * reading line by line would take what follows a line break for a line of
 * its own.
 *
 * Like SystemCommand the program runs with LC_ALL=C, so that its output
 * reads the same on every panel, and as the leader of a process group of its
 * own, which the time limit ends as a whole. Standard output and error come
 * back merged in `standardOutput`.
 */
class ProgramCommand
{
public:
    static SystemCommand::Result run(const QString &program, const QStringList &arguments,
                                     int timeLimitMs,
                                     const QByteArray &standardInput = QByteArray());

    // Runs the task on the global thread pool and hands its result to
    // `handler` on the receiver's thread. The watcher is a child of the
    // receiver, so a result that arrives after the receiver is gone is
    // dropped; while any watcher exists, the receiver has work under way.
    template<typename Task, typename Handler>
    static void runInBackground(QObject *receiver, Task task, Handler handler)
    {
        using Result = decltype(task());
        auto *watcher = new QFutureWatcher<Result>(receiver);
        QObject::connect(watcher, &QFutureWatcher<Result>::finished, receiver,
                         [watcher, handler = std::move(handler)] {
                             handler(watcher->result());
                             watcher->deleteLater();
                         });
        watcher->setFuture(QtConcurrent::run(std::move(task)));
    }
};
