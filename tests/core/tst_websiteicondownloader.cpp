#include "core/websiteicondownloader.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "testsupport/localhttpserver.h"
#include "testsupport/testenvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using testsupport::LocalHttpServer;

class tst_WebsiteIconDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void candidatesInOrder_data();
    void candidatesInOrder();
    void savesFirstIconThatCanBeFetched();
    void unknownExtensionsAreSkipped();
    void sitesOneAfterAnother();
    void clearedBookmarkDeletesIcons();
    void nextWriteRemovesWhatACutShortOneLeft();

private:
    // Runs a downloader over the given sites until `finished`.
    bool run(const QList<QPair<QString, QString>> &sites);
    static void removeIcons();

    std::unique_ptr<LocalHttpServer> _server;
};

void tst_WebsiteIconDownloader::initTestCase()
{
    testsupport::isolateStandardPaths();
    static logging::LogfileLogger logger;
    Q_UNUSED(logger)
}

void tst_WebsiteIconDownloader::removeIcons()
{
    // The icons live in the application folder, the test binary's folder;
    // only this test writes them there.
    for (int site = 1; site <= 4; ++site) {
        for (const QString &extension : WebsiteIconDownloader::IconExtensions)
            QFile::remove(WebsiteIconDownloader::iconFilePath(QStringLiteral("website%1").arg(site), extension));
    }
}

void tst_WebsiteIconDownloader::init()
{
    removeIcons();
    // No bookmark may reach out to the internet from a test.
    PavrikSettings settings;
    settings.setServiceBrowserUrl1(QString());
    settings.setServiceBrowserUrl2(QString());
    settings.setServiceBrowserUrl3(QString());
    settings.setServiceBrowserUrl4(QString());
    _server = std::make_unique<LocalHttpServer>();
    QVERIFY(_server->start());
}

void tst_WebsiteIconDownloader::cleanup()
{
    removeIcons();
}

bool tst_WebsiteIconDownloader::run(const QList<QPair<QString, QString>> &sites)
{
    WebsiteIconDownloader downloader;
    for (const auto &site : sites)
        downloader.add(site.first, site.second);
    QSignalSpy finished(&downloader, &WebsiteIconDownloader::finished);
    downloader.start();
    if (finished.isEmpty() && !finished.wait(20000))
        return false;
    QTest::qWait(20);
    return finished.count() == 1;
}

void tst_WebsiteIconDownloader::candidatesInOrder_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("requests");

    QTest::addRow("apple-touch icon first")
        << QByteArray("<html><head>"
                      "<link rel=\"icon\" sizes=\"16x16\" href=\"a.png\">"
                      "<link rel=\"apple-touch-icon\" sizes=\"120x120\" href=\"b.png\">"
                      "</head></html>")
        << QStringList({"/site/", "/site/b.png", "/site/a.png", "/favicon.png", "/favicon.ico"});
    QTest::addRow("larger first, no size last")
        << QByteArray("<link rel=\"icon\" href=\"none.png\">"
                      "<link rel=\"icon\" sizes=\"32x32\" href=\"/32.png\">"
                      "<link rel=\"stylesheet\" href=\"style.css\">"
                      "<link rel=\"icon\" sizes=\"64x64\" href=\"/64.png\">")
        << QStringList({"/site/", "/64.png", "/32.png", "/site/none.png", "/favicon.png", "/favicon.ico"});
    QTest::addRow("unclosed link at the end")
        << QByteArray("<link rel=\"icon\" href=\"x.ico\"") << QStringList({"/site/", "/site/x.ico", "/favicon.png",
                                                                          "/favicon.ico"});
    QTest::addRow("no links") << QByteArray("<html>nothing</html>")
                              << QStringList({"/site/", "/favicon.png", "/favicon.ico"});
}

void tst_WebsiteIconDownloader::candidatesInOrder()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, requests);

    // Nothing but the page is served, so every candidate is tried in turn.
    _server->setPage(QStringLiteral("/site/"), page);
    QVERIFY(run({{QStringLiteral("website1"), _server->url(QStringLiteral("/site/")).toString()}}));
    QCOMPARE(_server->requests(), requests);
}

void tst_WebsiteIconDownloader::savesFirstIconThatCanBeFetched()
{
    _server->setPage(QStringLiteral("/"), "<link rel=\"apple-touch-icon\" href=\"/gone.png\">"
                                            "<link rel=\"icon\" href=\"/Icon.ICO\">");
    _server->setPage(QStringLiteral("/Icon.ICO"), "ICON");
    _server->setPage(QStringLiteral("/favicon.png"), "PNG");
    QVERIFY(run({{QStringLiteral("website2"), _server->url(QStringLiteral("/")).toString()}}));

    QCOMPARE(_server->requests(), QStringList({"/", "/gone.png", "/Icon.ICO"}));
    QFile icon(WebsiteIconDownloader::iconFilePath(QStringLiteral("website2"), QStringLiteral("ico")));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    QCOMPARE(icon.readAll(), QByteArray("ICON"));
    QVERIFY(!QFile::exists(WebsiteIconDownloader::iconFilePath(QStringLiteral("website2"), QStringLiteral("png"))));
}

void tst_WebsiteIconDownloader::unknownExtensionsAreSkipped()
{
    // The page decides which URL is fetched, never which file is written.
    _server->setPage(QStringLiteral("/"), "<link rel=\"icon\" href=\"/icon\">"
                                            "<link rel=\"icon\" href=\"/evil.sh\">"
                                            "<link rel=\"icon\" href=\"/../../x/evil.png.sh\">"
                                            "<link rel=\"icon\" href=\"file:///etc/hosts.png\">");
    _server->setPage(QStringLiteral("/icon"), "ICON");
    _server->setPage(QStringLiteral("/evil.sh"), "ICON");
    _server->setPage(QStringLiteral("/favicon.png"), "PNG");
    QVERIFY(run({{QStringLiteral("website1"), _server->url(QStringLiteral("/")).toString()}}));

    QCOMPARE(_server->requests(), QStringList({"/", "/favicon.png"}));
    QVERIFY(QFile::exists(WebsiteIconDownloader::iconFilePath(QStringLiteral("website1"), QStringLiteral("png"))));
}

void tst_WebsiteIconDownloader::sitesOneAfterAnother()
{
    _server->setPage(QStringLiteral("/one"), "<p>no icons</p>");
    _server->setPage(QStringLiteral("/favicon.ico"), "ICO");
    _server->setRedirect(QStringLiteral("/moved"), 301, "/one");
    QVERIFY(run({{QStringLiteral("website1"), _server->url(QStringLiteral("/missing")).toString()},
                 {QStringLiteral("website3"), _server->url(QStringLiteral("/moved")).toString()}}));

    // The missing page is logged and skipped; the moved one is followed.
    QVERIFY(logging::LogfileLogger::getWarnings().last().contains(QLatin1String("/missing")));
    QCOMPARE(_server->requests(), QStringList({"/missing", "/moved", "/one", "/favicon.png", "/favicon.ico"}));
    QVERIFY(!QFile::exists(WebsiteIconDownloader::iconFilePath(QStringLiteral("website1"), QStringLiteral("ico"))));
    QVERIFY(QFile::exists(WebsiteIconDownloader::iconFilePath(QStringLiteral("website3"), QStringLiteral("ico"))));
}

void tst_WebsiteIconDownloader::clearedBookmarkDeletesIcons()
{
    for (const QString &extension : {QStringLiteral("ico"), QStringLiteral("png")}) {
        QFile icon(WebsiteIconDownloader::iconFilePath(QStringLiteral("website4"), extension));
        QVERIFY(icon.open(QIODevice::WriteOnly));
    }
    QVERIFY(run({{QStringLiteral("website4"), QString()}}));
    QVERIFY(!QFile::exists(WebsiteIconDownloader::iconFilePath(QStringLiteral("website4"), QStringLiteral("ico"))));
    QVERIFY(!QFile::exists(WebsiteIconDownloader::iconFilePath(QStringLiteral("website4"), QStringLiteral("png"))));
    QVERIFY(_server->requests().isEmpty());
}

// A write of an icon killed in its middle left its temporary beside it: the
// next write of that icon removes it, and nothing that only looks alike.
void tst_WebsiteIconDownloader::nextWriteRemovesWhatACutShortOneLeft()
{
    const QString icon = WebsiteIconDownloader::iconFilePath(QStringLiteral("website2"), QStringLiteral("ico"));
    const QString leftover = icon + QStringLiteral(".Abcdef");
    const QStringList unrelated = {
        icon + QStringLiteral(".Abc123"), icon + QStringLiteral(".Abcdefg"),
        WebsiteIconDownloader::iconFilePath(QStringLiteral("website3"), QStringLiteral("ico")) + QStringLiteral(".Abcdef")};
    const auto removeAll = qScopeGuard([&] {
        for (const QString &path : unrelated + QStringList{leftover})
            QFile::remove(path);
    });
    for (const QString &path : unrelated + QStringList{leftover}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("part") == 4);
    }
    _server->setPage(QStringLiteral("/"), "<link rel=\"icon\" href=\"/Icon.ICO\">");
    _server->setPage(QStringLiteral("/Icon.ICO"), "ICON");
    QVERIFY(run({{QStringLiteral("website2"), _server->url(QStringLiteral("/")).toString()}}));

    QCOMPARE(testsupport::fileContent(icon), QByteArray("ICON"));
    QVERIFY(!QFileInfo::exists(leftover));
    for (const QString &path : unrelated)
        QCOMPARE(testsupport::fileContent(path), QByteArray("part"));
}

QTEST_GUILESS_MAIN(tst_WebsiteIconDownloader)
#include "tst_websiteicondownloader.moc"
