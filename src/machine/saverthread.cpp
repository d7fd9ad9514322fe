#include "machine/saverthread.h"

#include <QSaveFile>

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
    // A stick pulled while writing must not keep half a trace under the
    // final name.
    QSaveFile file(_path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    for (const QString &line : _lines) {
        if (!written)
            break;
        written = file.write(line.toUtf8() + '\n') >= 0;
    }
    if (written && file.commit())
        emit savingFinished(QStringLiteral("Saved trace `%1` successfully.").arg(_path));
    else
        emit savingFinished(QStringLiteral("Failed to save trace `%1`.").arg(_path));
}

} // namespace machine
