#include "core/translationloader.h"

#include "core/pavriksettings.h"

#include <QCoreApplication>
#include <QTranslator>

namespace language {

QTranslator &translator()
{
    static QTranslator instance;
    return instance;
}

void changeTranslation()
{
    QTranslator &current = translator();
    QCoreApplication::removeTranslator(&current);
    const QLocale locale = PavrikSettings().locale();
    // load() drops what the translator held before, also when it fails.
    if (current.load(locale, QStringLiteral(":/Translations/pavrik"), QStringLiteral("_")))
        QCoreApplication::installTranslator(&current);
}

} // namespace language
