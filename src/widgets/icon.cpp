#include "widgets/icon.h"

#include "core/pavriklogging.h"

#include <QMap>

QString Icon::toString(Name name)
{
    if (name == NoIcon)
        return QString();

    static const QMap<Name, QString> fileNames{
        {MaterialFavorite, QStringLiteral("MaterialFavorite.svg")},
    };

    const QString fileName = fileNames.value(name);
    if (fileName.isEmpty())
        qCDebug(pavrik).noquote() << "static QString Icon::toString(Icon::Name)"
                                  << QStringLiteral("[%1]").arg(__LINE__)
                                  << "No icon found for enum value" << int(name);
    return QStringLiteral(":/Icons/resources/icons/") + fileName;
}
