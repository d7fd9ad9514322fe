#include "material/exchangefilename.h"

#include <QDir>
#include <QFileInfo>

QString ExchangeFileName::component(const QString &name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || forbidden.contains(c))
            result.append(QLatin1Char('_'));
        else
            result.append(c);
    }
    result = result.trimmed();
    // A leading dot would hide the file (and "." or ".." name a folder).
    int dots = 0;
    while (dots < result.size() && result.at(dots) == QLatin1Char('.'))
        ++dots;
    result.replace(0, dots, QString(dots, QLatin1Char('_')));
    return result;
}

QString ExchangeFileName::pathInFolder(const QString &folder, const QString &name, const QString &suffix)
{
    const QString base = component(name);
    if (base.isEmpty() || folder.isEmpty())
        return QString();
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(base + suffix));
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return QString();
    return path;
}
