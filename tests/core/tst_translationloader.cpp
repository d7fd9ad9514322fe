#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "testsupport/testenvironment.h"

#include <QFile>
#include <QTranslator>
#include <QtTest>

namespace {

// Whether the translator is installed, leaving it as it was.
bool isInstalled()
{
    if (!QCoreApplication::removeTranslator(&language::translator()))
        return false;
    QCoreApplication::installTranslator(&language::translator());
    return true;
}

QString user()
{
    return QCoreApplication::translate("dx_core::UserRole", "User");
}

} // namespace

class tst_TranslationLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLanguageHasItsTranslation_data();
    void everyLanguageHasItsTranslation();
    void storedLanguageDecides_data();
    void storedLanguageDecides();
    void oneTranslatorForTheProcess();
};

void tst_TranslationLoader::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_TranslationLoader::everyLanguageHasItsTranslation_data()
{
    QTest::addColumn<QString>("code");
    const QStringList codes{"cs", "da", "de", "en", "es", "fi", "fr", "it", "nb", "nl", "pl", "ru", "sk", "sv", "tr"};
    for (const QString &code : codes)
        QTest::newRow(qPrintable(code)) << code;
}

void tst_TranslationLoader::everyLanguageHasItsTranslation()
{
    QFETCH(QString, code);
    QVERIFY(QFile::exists(QStringLiteral(":/Translations/pavrik_%1.qm").arg(code)));
}

void tst_TranslationLoader::storedLanguageDecides_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("userText");
    // Rows run in order: each starts from the state the one before left.
    QTest::newRow("nothing stored") << false << QLocale() << ":/Translations/pavrik_en.qm" << "User";
    QTest::newRow("German") << true << QLocale(QLocale::German) << ":/Translations/pavrik_de.qm" << "Benutzer";
    QTest::newRow("Austrian German") << true << QLocale(QLocale::German, QLocale::Austria) << ":/Translations/pavrik_de.qm" << "Benutzer";
    QTest::newRow("Hungarian") << true << QLocale(QLocale::Hungarian) << "" << "User";
    QTest::newRow("Norwegian") << true << QLocale(QLocale::NorwegianBokmal) << ":/Translations/pavrik_nb.qm" << "User";
    QTest::newRow("English again") << true << QLocale(QLocale::English) << ":/Translations/pavrik_en.qm" << "User";
}

void tst_TranslationLoader::storedLanguageDecides()
{
    QFETCH(bool, stored);
    QFETCH(QLocale, locale);
    QFETCH(QString, file);
    QFETCH(QString, userText);
    {
        PavrikSettings settings;
        if (stored)
            settings.setLocale(locale);
        else
            settings.remove(LANGUAGE);
        // The loader reads through its own instance while this one is open.
        language::changeTranslation();
    }
    QCOMPARE(language::translator().filePath(), file);
    QCOMPARE(isInstalled(), !file.isEmpty());
    QCOMPARE(user(), userText);
}

void tst_TranslationLoader::oneTranslatorForTheProcess()
{
    PavrikSettings().setLocale(QLocale(QLocale::German));
    language::changeTranslation();
    language::changeTranslation();
    QCOMPARE(&language::translator(), &language::translator());
    QVERIFY(QCoreApplication::removeTranslator(&language::translator()));
    // Installed once only: after one removal no German text is left.
    QCOMPARE(user(), QStringLiteral("User"));
}

QTEST_GUILESS_MAIN(tst_TranslationLoader)
#include "tst_translationloader.moc"
