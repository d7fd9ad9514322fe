#include "core/translationloader.h"

#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "core/translationnotifier.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace language {

namespace {

// The languages the program ships a translation for. A stored language
// outside them is not an error: its texts stay in their source form.
bool isShipped(const QLocale &locale)
{
    static const QStringList codes{
        QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
        QStringLiteral("fi"), QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("nb"), QStringLiteral("nl"),
        QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("sk"), QStringLiteral("sv"), QStringLiteral("tr")};
    return codes.contains(locale.name().section(QLatin1Char('_'), 0, 0));
}

} // namespace

QTranslator &translator()
{
    static QTranslator instance;
    return instance;
}

void changeTranslation()
{
    changeTranslation(QStringLiteral(":/Translations/pavrik"));
}

void changeTranslation(const QString &fileBase)
{
    const QString prefix = QStringLiteral("_");
    const QLocale locale = PavrikSettings().locale();
    QTranslator &current = translator();
    // load() drops what the translator held before, also when it fails: a
    // file that should be there is tried on a scratch translator first, so
    // that a bad one leaves the installed translation working.
    if (isShipped(locale)) {
        QTranslator probe;
        if (!probe.load(locale, fileBase, prefix)) {
            const QString file = fileBase + prefix + locale.name().section(QLatin1Char('_'), 0, 0)
                                 + QStringLiteral(".qm");
            qCWarning(pavrik()).noquote()
                << QStringLiteral("The translation %1 is %2; the texts stay in the language shown before.")
                       .arg(file, QFileInfo::exists(file) ? QStringLiteral("damaged") : QStringLiteral("missing"));
            return;
        }
    }
    QCoreApplication::removeTranslator(&current);
    if (current.load(locale, fileBase, prefix))
        QCoreApplication::installTranslator(&current);
    emit translationNotifier().translationChanged();
}

} // namespace language
