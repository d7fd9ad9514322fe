#include "widgets/icon.h"

#include "core/pavriklogging.h"

#include <QMap>
#include <QMetaEnum>

QString Icon::toString(Name name)
{
    if (name == NoIcon)
        return QString();

    // The drawings are named after the enumerators, so the enumeration itself
    // is the table of file names.
    static const QMap<Name, QString> fileNames = [] {
        QMap<Name, QString> map;
        const QMetaEnum names = QMetaEnum::fromType<Name>();
        for (int i = 0; i < names.keyCount(); ++i) {
            if (names.value(i) != NoIcon)
                map.insert(Name(names.value(i)), QLatin1String(names.key(i)) + QLatin1String(".svg"));
        }
        return map;
    }();

    const QString fileName = fileNames.value(name);
    if (fileName.isEmpty())
        qCDebug(pavrik).noquote() << "static QString Icon::toString(Icon::Name)"
                                  << QStringLiteral("[%1]").arg(__LINE__)
                                  << "No icon found for enum value" << int(name);
    return QStringLiteral(":/Icons/resources/icons/") + fileName;
}
