/*
 * Runs HttpDownloader against a local HTTP server and checks the bytes and the error text it
 * reports for redirects, refused statuses, oversized bodies and slow servers. A test sets up paths
 * on the server, starts the download through fetch(), which turns the asynchronous `finished`
 * signal into a returned pair, and often reads requests() to see which paths were really asked
 * for. The redirect rules are also tested directly through the static redirectTarget(). The gzip
 * bodies for the size tests come from a small bit writer and from zlib.
 */
#include "core/httpdownloader.h"

#include "testsupport/localhttpserver.h"
#include "testsupport/testenvironment.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QtTest>

#include <sys/resource.h>
#include <zlib.h>

using testsupport::LocalHttpServer;

class tst_HttpDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void redirects_data();
    void redirects();
    void statusAndErrors_data();
    void statusAndErrors();
    void redirectLoopEnds();
    void neverFromHttpsToHttp();
    void redirectTargets_data();
    void redirectTargets();
    void bodySizeIsCapped_data();
    void bodySizeIsCapped();
    void packedBodyIsCappedAsItUnpacks();
    void packedBombStaysWithinTheCap();
    void silentServerTimesOut();
    void timeLimitCoversAllRedirects();

private:
    // Downloads and waits for the one `finished`; returns (bytes, error).
    QPair<QByteArray, QString> fetch(HttpDownloader &downloader, const QUrl &url, bool quiet = false);

    // Replaced by init() before each test function and each data row, so requests() and the pages
    // set up never carry over from an earlier row.
    std::unique_ptr<LocalHttpServer> _server;
};

void tst_HttpDownloader::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_HttpDownloader::init()
{
    _server = std::make_unique<LocalHttpServer>();
    QVERIFY(_server->start());
}

// The texts "no answer" and "2 results" are made up here. They match no expected error, so a
// missing or repeated signal fails the comparison in the caller.
QPair<QByteArray, QString> tst_HttpDownloader::fetch(HttpDownloader &downloader, const QUrl &url, bool quiet)
{
    // The spy has to exist before download() is called, as an invalid URL may be answered within
    // that call. In that case wait() must be skipped, since it would wait for a second signal
    // until its 20 seconds are over.
    QSignalSpy finished(&downloader, &HttpDownloader::finished);
    downloader.download(url, quiet);
    if (finished.isEmpty() && !finished.wait(20000))
        return {QByteArray(), QStringLiteral("no answer")};
    // Exactly one result per download, also after redirects.
    QTest::qWait(50);
    if (finished.count() != 1)
        return {QByteArray(), QStringLiteral("%1 results").arg(finished.count())};
    // The signal's first argument holds the bytes, the second the error text.
    return {finished.at(0).at(0).toByteArray(), finished.at(0).at(1).toString()};
}

void tst_HttpDownloader::redirects_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("relative");

    QTest::addRow("301") << 301 << false;
    QTest::addRow("302") << 302 << false;
    QTest::addRow("307") << 307 << false;
    QTest::addRow("308") << 308 << false;
    QTest::addRow("302 relative") << 302 << true;
}

void tst_HttpDownloader::redirects()
{
    QFETCH(int, status);
    QFETCH(bool, relative);

    _server->setPage(QStringLiteral("/target"), "the page");
    _server->setRedirect(QStringLiteral("/start"), status,
                          relative ? QByteArray("/target") : _server->url(QStringLiteral("/target")).toEncoded());
    HttpDownloader downloader;
    const auto result = fetch(downloader, _server->url(QStringLiteral("/start")));
    QCOMPARE(result.second, QString());
    QCOMPARE(result.first, QByteArray("the page"));
    // The exact list shows that both paths were requested once and in this order.
    QCOMPARE(_server->requests(), QStringList({QStringLiteral("/start"), QStringLiteral("/target")}));
}

void tst_HttpDownloader::statusAndErrors_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("quiet");
    // %1 stands for the server's base URL, whose port is known only at run time. A url that starts
    // with a slash is a path on that server; other values are used as they are.
    QTest::addColumn<QString>("error");

    QTest::addRow("unhandled status") << "/created" << false
                                      << "Server sent an unhandled HTTP status response (201) for URL: %1/created";
    // The error has to name /seeother itself. An error for /created would mean that the redirect
    // had been followed.
    QTest::addRow("303 is not followed") << "/seeother" << false
                                         << "Server sent an unhandled HTTP status response (303) for URL: %1/seeother";
    // A 304 is handled like a redirect here, and its empty target is what gets reported, so
    // nothing follows the colon.
    QTest::addRow("304 without target") << "/notmodified" << false << "Invalid URL: ";
    QTest::addRow("not found") << "/missing" << false
                               << "Error transferring %1/missing - server replied: Status";
    // With quiet set, the same failure gives an empty error along with empty bytes. The size and
    // time limit tests also pass quiet and still expect their texts, so it does not silence those
    // errors.
    QTest::addRow("not found, quiet") << "/missing" << true << "";
    // The space in the host makes the QUrl invalid, and an invalid QUrl prints as an empty string.
    // The file URL in the next row is valid and is refused for its scheme, so it appears in the
    // text.
    QTest::addRow("invalid URL") << "http://exa mple.com/" << false << "Invalid URL: ";
    QTest::addRow("local file") << "file:///etc/passwd" << false << "Invalid URL: file:///etc/passwd";
}

void tst_HttpDownloader::statusAndErrors()
{
    QFETCH(QString, url);
    QFETCH(bool, quiet);
    QFETCH(QString, error);

    const QString base = _server->url(QString()).toString();
    _server->setResponse(QStringLiteral("/created"), {201, "body", {}, LocalHttpServer::Behaviour::Answer, 0, {}});
    _server->setRedirect(QStringLiteral("/seeother"), 303, _server->url(QStringLiteral("/created")).toEncoded());
    _server->setRedirect(QStringLiteral("/notmodified"), 304, QByteArray());

    HttpDownloader downloader;
    const QUrl target = url.startsWith(QLatin1Char('/')) ? _server->url(url) : QUrl(url);
    const auto result = fetch(downloader, target, quiet);
    QCOMPARE(result.first, QByteArray());
    // arg() is called only where there is a %1, because Qt prints a warning when the placeholder
    // is missing.
    QCOMPARE(result.second, error.contains(QLatin1String("%1")) ? error.arg(base) : error);
}

void tst_HttpDownloader::redirectLoopEnds()
{
    _server->setRedirect(QStringLiteral("/a"), 302, "/b");
    _server->setRedirect(QStringLiteral("/b"), 302, "/a");
    HttpDownloader downloader;
    const auto result = fetch(downloader, _server->url(QStringLiteral("/a")));
    QCOMPARE(result.first, QByteArray());
    QVERIFY2(result.second.startsWith(QLatin1String("Too many redirects for URL: ")), qPrintable(result.second));
    // The first request is not a redirect, hence the one on top: a limit of 5 would give 6
    // requests, /a, /b, /a, /b, /a, /b.
    QCOMPARE(_server->requests().size(), HttpDownloader::MaxRedirects + 1);
}

void tst_HttpDownloader::redirectTargets_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");

    QTest::addRow("absolute") << "http://a.example/x" << "https://b.example/y" << "https://b.example/y" << "";
    // A relative path replaces the last segment of the old one, so "y" seen from /dir/x becomes
    // /dir/y, while "/y" in the next row starts at the root.
    QTest::addRow("relative path") << "https://a.example/dir/x" << "y" << "https://a.example/dir/y" << "";
    QTest::addRow("relative root") << "https://a.example/dir/x" << "/y" << "https://a.example/y" << "";
    QTest::addRow("https to https") << "https://a.example/" << "https://b.example/" << "https://b.example/" << "";
    QTest::addRow("https to http") << "https://a.example/" << "http://a.example/" << ""
                                   << "Refused redirect from https to http for URL: https://a.example/";
    // A location without a scheme takes over that of the page it came from, here http.
    QTest::addRow("scheme-relative") << "http://a.example/" << "//b.example/" << "http://b.example/"
                                                   << "";
    QTest::addRow("empty") << "http://a.example/" << "" << "" << "Invalid URL: ";
}

void tst_HttpDownloader::redirectTargets()
{
    QFETCH(QString, from);
    QFETCH(QString, location);
    QFETCH(QString, target);
    QFETCH(QString, error);

    // Stays null when the target is accepted. QString treats null and empty as equal, so it
    // matches the empty error of those rows.
    QString reported;
    QCOMPARE(HttpDownloader::redirectTarget(QUrl(from), QUrl(location), &reported).toString(), target);
    QCOMPARE(reported, error);
}

// Needs two servers: a TLS one whose /up stays on https and whose /down leads to the plain server.
// /up has to succeed first, as it proves that the certificate is accepted and that the failure of
// /down is due to the redirect.
void tst_HttpDownloader::neverFromHttpsToHttp()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS support in this Qt");
    // A certificate for 127.0.0.1, trusted by this process only.
    testsupport::CaseDir dir;
    QProcess openssl;
    // The address must be in subjectAltName, because the certificate is checked against the host
    // of the URL. -nodes leaves the key unencrypted, so that QSslKey can read it without a
    // passphrase.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                   dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                   dir.filePath(QStringLiteral("cert.pem"))});
    // waitForFinished() is also false when openssl could not be started, so a machine without it
    // skips the test.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        QSKIP("cannot make a test certificate");
    QFile certificateFile(dir.filePath(QStringLiteral("cert.pem")));
    QFile keyFile(dir.filePath(QStringLiteral("key.pem")));
    QVERIFY(certificateFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(certificateFile.readAll());
    const QSslKey key(keyFile.readAll(), QSsl::Rsa);
    // The existing default is copied and extended, not replaced. It must be set before the first
    // TLS request, and it stays in force for the later tests of this process.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusted);

    LocalHttpServer tls;
    QVERIFY(tls.startTls(certificate, key));
    tls.setPage(QStringLiteral("/page"), "secure page");
    tls.setRedirect(QStringLiteral("/up"), 302, "/page");
    tls.setRedirect(QStringLiteral("/down"), 302, _server->url(QStringLiteral("/page")).toEncoded());
    _server->setPage(QStringLiteral("/page"), "plain page");

    HttpDownloader downloader;
    const auto secure = fetch(downloader, tls.url(QStringLiteral("/up")));
    QCOMPARE(secure.second, QString());
    QCOMPARE(secure.first, QByteArray("secure page"));

    const auto refused = fetch(downloader, tls.url(QStringLiteral("/down")));
    QCOMPARE(refused.first, QByteArray());
    QCOMPARE(refused.second,
             QStringLiteral("Refused redirect from https to http for URL: ") + tls.url(QStringLiteral("/down")).toString());
    // An empty list shows that the redirect was refused before the plain server was contacted, not
    // after its page had been loaded.
    QVERIFY(_server->requests().isEmpty());
}

void tst_HttpDownloader::bodySizeIsCapped_data()
{
    QTest::addColumn<bool>("endless");

    QTest::addRow("too large") << false;
    QTest::addRow("never ending") << true;
}

void tst_HttpDownloader::bodySizeIsCapped()
{
    QFETCH(bool, endless);

    LocalHttpServer::Response response;
    // 307,200 bytes against a cap of 262,144. In the endless case the reply has no end at which
    // its size could be checked, so the cap must act while data is still arriving.
    response.body = QByteArray(300 * 1024, 'b');
    response.behaviour = endless ? LocalHttpServer::Behaviour::EndlessBody : LocalHttpServer::Behaviour::Answer;
    _server->setResponse(QStringLiteral("/big"), response);

    HttpDownloader downloader;
    downloader.setMaxBodySize(256 * 1024);
    const auto result = fetch(downloader, _server->url(QStringLiteral("/big")), true);
    QCOMPARE(result.first, QByteArray());
    QCOMPARE(result.second, QStringLiteral("Response too large for URL: ") + _server->url(QStringLiteral("/big")).toString());
}

namespace {

// Writes bits least significant first, as deflate does; Huffman codes go in
// most significant bit first.
class BitWriter
{
public:
    // For example bits(1, 2) writes 1, then 0.
    void bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1u);
    }
    // For example code(0xc5, 8) writes 1, 1, 0, 0, 0, 1, 0, 1.
    void code(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            bit((value >> i) & 1u);
    }
    QByteArray bytes() const { return _bytes; }

private:
    void bit(quint32 b)
    {
        // A new zero byte is opened whenever the previous one is full, so only the set bits need
        // to be written. The first bit goes to the lowest position of the byte.
        if (_used % 8 == 0)
            _bytes.append('\0');
        if (b)
            _bytes[_bytes.size() - 1] = char(_bytes.at(_bytes.size() - 1) | (1 << (_used % 8)));
        ++_used;
    }
    QByteArray _bytes;
    int _used = 0;
};

// One deflate block with fixed codes, not the last one, that repeats the
// byte before it 6 x 258 times; 88 bits, so copies of it follow each other
// byte-aligned: 11 bytes that unpack to 1548.
QByteArray zeroRunBlock()
{
    // The bits add up to 3 for the header, 6 x (8 + 5) for the runs and 7 for the end, which makes
    // 88.
    BitWriter writer;
    writer.bits(0, 1); // not the final block
    writer.bits(1, 2); // fixed Huffman codes
    for (int i = 0; i < 6; ++i) {
        // In the fixed table the codes 280 to 287 start at 0xc0, so 285 is 0xc5. It carries no
        // extra length bits.
        writer.code(0xc5, 8); // length 258 (code 285)
        writer.code(0, 5);    // distance 1
    }
    writer.code(0, 7); // end of block
    return writer.bytes();
}

} // namespace

// The cap holds for the unpacked bytes, as they arrive: 132 bytes of gzip
// that unpack to 100,000, and a gzip reply that never ends and unpacks about
// 140 times larger than it travels.
void tst_HttpDownloader::packedBodyIsCappedAsItUnpacks()
{
    LocalHttpServer::Response small;
    small.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    small.body = QByteArray::fromHex("1f8b0800000000000203edc13101000000c2a0da8b6f0d0fa0" + QByteArray(192, '0')
                                     + "805703711107fea0860100");
    // 25 bytes at the start, 96 from the 192 zero digits and 11 at the end. A slip in the literals
    // shows up here and not as a puzzling unpack error.
    QCOMPARE(small.body.size(), 132);
    _server->setResponse(QStringLiteral("/small"), small);
    HttpDownloader fits;
    fits.setMaxBodySize(100000);
    QCOMPARE(fetch(fits, _server->url(QStringLiteral("/small"))), qMakePair(QByteArray(100000, 'x'), QString()));
    HttpDownloader tooSmall;
    // One byte less than the unpacked size. Together with the download above it shows that a body
    // of exactly the cap is still accepted.
    tooSmall.setMaxBodySize(99999);
    QCOMPARE(fetch(tooSmall, _server->url(QStringLiteral("/small"))).second,
             QStringLiteral("Response too large for URL: ") + _server->url(QStringLiteral("/small")).toString());

    LocalHttpServer::Response response;
    response.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    // gzip header, then a stored block with the one zero byte the runs repeat.
    response.body = QByteArray::fromHex("1f8b0800000000000003") + QByteArray::fromHex("000100feff00");
    // 66,000 bytes that unpack to 9,288,000, so a single chunk is already more than twice the 4
    // MiB cap set below.
    response.endlessChunk = zeroRunBlock().repeated(6000);
    // A block that did not fill whole bytes would leave padding bits, which the decoder would read
    // as the start of the next block.
    QCOMPARE(zeroRunBlock().size(), 11);
    response.behaviour = LocalHttpServer::Behaviour::EndlessBody;
    _server->setResponse(QStringLiteral("/packed"), response);

    HttpDownloader downloader;
    // Travelling bytes alone would stay below this cap for minutes and the
    // unpacked ones would grow to gigabytes meanwhile.
    downloader.setMaxBodySize(4 * 1024 * 1024);
    // Longer than the 20 seconds fetch() waits, so the time limit cannot be what ends this
    // download.
    downloader.setTimeLimit(60000);
    const auto result = fetch(downloader, _server->url(QStringLiteral("/packed")), true);
    QCOMPARE(result.first, QByteArray());
    QCOMPARE(result.second, QStringLiteral("Response too large for URL: ") + _server->url(QStringLiteral("/packed")).toString());
}

namespace {

// gzip of that many zero bytes, packed about a thousand to one.
QByteArray gzipOfZeros(qint64 size)
{
    z_stream stream = {};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
    // format.
    if (deflateInit2(&stream, 9, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray zeros(1024 * 1024, '\0');
    QByteArray packed;
    char out[64 * 1024];
    // The bound includes 0 so that an empty input still gets one round with Z_FINISH and becomes a
    // complete gzip stream.
    for (qint64 left = size; left >= 0; left -= zeros.size()) {
        const bool last = left <= zeros.size();
        stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
        stream.avail_in = static_cast<uInt>(last ? left : zeros.size());
        // A completely filled output buffer means that deflate may hold more, so it is called
        // again until some room is left.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out);
            stream.avail_out = sizeof out;
            (void)deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(out, int(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
        // Needed for sizes that are a multiple of the buffer: left would drop to exactly 0, and
        // the loop would run once more on a finished stream.
        if (last)
            break;
    }
    deflateEnd(&stream);
    return packed;
}

// The most memory this process has held so far, in KiB.
long peakResidentKiB()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// A megabyte of gzip that unpacks to a gigabyte, sent at once as one reply:
// refused by the default cap of 8 MB, with no more memory taken than about
// the cap.
void tst_HttpDownloader::packedBombStaysWithinTheCap()
{
    LocalHttpServer::Response bomb;
    bomb.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    bomb.body = gzipOfZeros(qint64(1024) * 1024 * 1024);
    // Makes sure that the bomb was built and really is small, so that its size as sent cannot be
    // what exceeds the cap.
    QVERIFY2(bomb.body.size() > 512 * 1024 && bomb.body.size() < 2 * 1024 * 1024,
             qPrintable(QString::number(bomb.body.size())));
    _server->setResponse(QStringLiteral("/bomb"), bomb);

    HttpDownloader downloader;
    // No cap is set on this downloader, so the test depends on the default and pins its value.
    QCOMPARE(HttpDownloader::DefaultMaxBodySize, qint64(8 * 1024 * 1024));
    // Read after the bomb has been built, so that the memory for building it is not counted as
    // growth.
    const long before = peakResidentKiB();
    const auto result = fetch(downloader, _server->url(QStringLiteral("/bomb")), true);
    QCOMPARE(result.first, QByteArray());
    QCOMPARE(result.second, QStringLiteral("Response too large for URL: ") + _server->url(QStringLiteral("/bomb")).toString());
    const long grown = peakResidentKiB() - before;
    // 64 MiB leaves room for buffers on top of the 8 MiB cap, yet is far below the 1024 MiB that
    // unpacking the whole body would take.
    QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(grown)));
}

void tst_HttpDownloader::silentServerTimesOut()
{
    LocalHttpServer::Response response;
    response.behaviour = LocalHttpServer::Behaviour::NeverAnswer;
    _server->setResponse(QStringLiteral("/silent"), response);

    HttpDownloader downloader;
    downloader.setTimeLimit(300);
    const auto result = fetch(downloader, _server->url(QStringLiteral("/silent")), true);
    QCOMPARE(result.first, QByteArray());
    QCOMPARE(result.second, QStringLiteral("Request timed out for URL: ") + _server->url(QStringLiteral("/silent")).toString());
}

// Ten hops that each answer well within the time limit still end when the
// download as a whole has run out of time.
void tst_HttpDownloader::timeLimitCoversAllRedirects()
{
    // The ten delays add up to 1500 ms, while each is well below the limit of 600 ms. A timer
    // restarted at each hop would never run out, and /hop10 would be reached.
    for (int hop = 0; hop < 10; ++hop) {
        LocalHttpServer::Response response;
        response.status = 302;
        response.headers.append(qMakePair(QByteArray("Location"), QByteArray("/hop") + QByteArray::number(hop + 1)));
        response.delayMs = 150;
        _server->setResponse(QStringLiteral("/hop%1").arg(hop), response);
    }
    _server->setPage(QStringLiteral("/hop10"), "far away");

    HttpDownloader downloader;
    downloader.setTimeLimit(600);
    const auto result = fetch(downloader, _server->url(QStringLiteral("/hop0")), true);
    QCOMPARE(result.first, QByteArray());
    // Which hop is running when time is up depends on the machine, so just the common start of the
    // URLs is compared.
    QVERIFY2(result.second.startsWith(QStringLiteral("Request timed out for URL: ") + _server->url(QStringLiteral("/hop")).toString()),
             qPrintable(result.second));
    QVERIFY(!_server->requests().contains(QStringLiteral("/hop10")));
}

QTEST_GUILESS_MAIN(tst_HttpDownloader)
#include "tst_httpdownloader.moc"
