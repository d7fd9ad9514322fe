#include "testsupport/programlanguage.h"

#include "core/pavriksettings.h"
#include "core/translationloader.h"

#include <QCoreApplication>
#include <QTranslator>

namespace testsupport {

ProgramLanguage::ProgramLanguage(const QString &code)
    : _before(PavrikSettings().locale())
    , _wasInstalled(QCoreApplication::removeTranslator(&language::translator()))
{
    PavrikSettings().setLocale(QLocale(code));
    language::changeTranslation();
    _loaded = language::translator().filePath() == QStringLiteral(":/Translations/pavrik_%1.qm").arg(code)
              && QCoreApplication::removeTranslator(&language::translator())
              && QCoreApplication::installTranslator(&language::translator());
}

ProgramLanguage::~ProgramLanguage()
{
    PavrikSettings().setLocale(_before);
    if (_wasInstalled)
        language::changeTranslation();
    else
        QCoreApplication::removeTranslator(&language::translator());
}

QStringList ProgramLanguage::codes()
{
    return {QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"), QStringLiteral("en"),
            QStringLiteral("es"), QStringLiteral("fi"), QStringLiteral("fr"), QStringLiteral("it"),
            QStringLiteral("nb"), QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("ru"),
            QStringLiteral("sk"), QStringLiteral("sv"), QStringLiteral("tr")};
}

} // namespace testsupport
