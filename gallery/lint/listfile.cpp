#include "lint/listfile.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace gallery {

QList<ListLine> listLines(const QString &contents)
{
    QList<ListLine> result;
    const QStringList lines = contents.split(QLatin1Char('\n'));
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines.at(number - 1).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            result.append({number, line});
    }
    return result;
}

bool readListFile(const QString &fileName, QString *contents)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    *contents = stream.readAll();
    return true;
}

} // namespace gallery
