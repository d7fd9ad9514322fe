#include "machine/saverthread.h"

#include "core/plainfile.h"

namespace machine {

SaverThread::SaverThread(const QString &path, const QStringList &lines, QObject *parent)
    : QThread(parent)
    , _path(path)
    , _lines(lines)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

SaverThread::~SaverThread()
{
    wait();
}

void SaverThread::run()
{
    QByteArray content;
    for (const QString &line : _lines)
        content += line.toUtf8() + '\n';
    // A stick pulled while writing must not keep half a trace under the
    // final name, and a link on the stick under that name must not lead the
    // trace to the file it points to: it is refused as a file that cannot be
    // written.
    if (utils::PlainFile::write(_path, content) == utils::PlainFile::WriteResult::Written)
        emit savingFinished(QStringLiteral("Saved trace `%1` successfully.").arg(_path));
    else
        emit savingFinished(QStringLiteral("Failed to save trace `%1`.").arg(_path));
}

} // namespace machine
