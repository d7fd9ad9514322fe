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

QStringList g_logged;

void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_logged << text;
}

QByteArray builtIn(const QString &code)
{
    QFile file(QStringLiteral(":/Translations/pavrik_%1.qm").arg(code));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    void badFileKeepsThePreviousTranslation_data();
    void badFileKeepsThePreviousTranslation();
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
    QTest::newRow("Norwegian") << true << QLocale(QLocale::NorwegianBokmal) << ":/Translations/pavrik_nb.qm" << "Bruker";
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

void tst_TranslationLoader::badFileKeepsThePreviousTranslation_data()
{
    // What stands in the French file; a null array: no file at all.
    QTest::addColumn<QByteArray>("french");
    QTest::addColumn<QString>("state");
    const QByteArray german = builtIn(QStringLiteral("de"));
    QVERIFY(!german.isEmpty());
    QTest::newRow("missing") << QByteArray() << "missing";
    QTest::newRow("damaged") << QByteArray("no translation at all") << "damaged";
    QTest::newRow("cut short") << german.left(german.size() / 2) << "damaged";
}

// One of the program's languages whose file cannot be read: one warning, and
// the translation shown before stays.
void tst_TranslationLoader::badFileKeepsThePreviousTranslation()
{
    QFETCH(QByteArray, french);
    QFETCH(QString, state);
    testsupport::CaseDir dir;
    const QString base = dir.filePath(QStringLiteral("pavrik"));
    QFile german(base + QStringLiteral("_de.qm"));
    QVERIFY(german.open(QIODevice::WriteOnly) && german.write(builtIn(QStringLiteral("de"))) > 0);
    german.close();
    if (!french.isNull()) {
        QFile file(base + QStringLiteral("_fr.qm"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(french) == french.size());
    }
    PavrikSettings().setLocale(QLocale(QLocale::German));
    language::changeTranslation(base);
    QCOMPARE(user(), QStringLiteral("Benutzer"));

    PavrikSettings().setLocale(QLocale(QLocale::French));
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    language::changeTranslation(base);
    qInstallMessageHandler(previous);

    QCOMPARE(g_logged, QStringList{QStringLiteral("The translation %1_fr.qm is %2; the texts stay in the language "
                                                  "shown before.")
                                       .arg(base, state)});
    QCOMPARE(language::translator().filePath(), german.fileName());
    QVERIFY(isInstalled());
    QCOMPARE(user(), QStringLiteral("Benutzer"));
    QVERIFY(QCoreApplication::removeTranslator(&language::translator()));
}

QTEST_GUILESS_MAIN(tst_TranslationLoader)
#include "tst_translationloader.moc"
