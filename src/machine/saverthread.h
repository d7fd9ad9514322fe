#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

namespace machine {

// Writes the lines of one finished run trace to its file, off the GUI thread.
// Works only on its own copies; deletes itself once finished.
class SaverThread : public QThread
{
    Q_OBJECT

public:
    SaverThread(const QString &path, const QStringList &lines, QObject *parent = nullptr);
    ~SaverThread() override;

signals:
    void savingFinished(QString msg);

protected:
    void run() override;

private:
    const QString _path;
    const QStringList _lines;
};

} // namespace machine
