#include "core/httpdownloader.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Per-request state kept on the reply, so that requests do not share it.
const char QuietProperty[] = "pavrikQuiet";
const char RedirectsProperty[] = "pavrikRedirects";
const char AbortReasonProperty[] = "pavrikAbortReason";
const QString BodyName = QStringLiteral("pavrikBody");
const QString TimerName = QStringLiteral("pavrikTimeLimit");
// How much Qt may hold for us before we read it.
constexpr qint64 ReadBufferSize = 64 * 1024;

void abortWith(QNetworkReply *reply, const QString &reason)
{
    if (reply->isFinished() || reply->property(AbortReasonProperty).isValid())
        return;
    reply->setProperty(AbortReasonProperty, reason);
    reply->abort();
}

QString timedOut(const QUrl &url)
{
    return QStringLiteral("Request timed out for URL: ") + url.toString();
}

QString tooLarge(const QUrl &url)
{
    return QStringLiteral("Response too large for URL: ") + url.toString();
}

} // namespace

HttpDownloader::HttpDownloader(QObject *parent)
    : QObject(parent)
    , _networkAccess(new QNetworkAccessManager(this))
{
    _networkAccess->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    connect(_networkAccess, &QNetworkAccessManager::finished, this, &HttpDownloader::replyFinished);
}

HttpDownloader::~HttpDownloader() = default;

void HttpDownloader::download(const QUrl &url, bool quiet)
{
    get(url, quiet, 0, _timeLimitMs);
}

QUrl HttpDownloader::redirectTarget(const QUrl &from, const QUrl &location, QString *error)
{
    if (location.isEmpty()) {
        *error = QStringLiteral("Invalid URL: ");
        return QUrl();
    }
    const QUrl next = from.resolved(location);
    if (from.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
        *error = QStringLiteral("Refused redirect from https to %1 for URL: %2").arg(next.scheme(), from.toString());
        return QUrl();
    }
    return next;
}

void HttpDownloader::setTimeLimit(int milliseconds)
{
    _timeLimitMs = milliseconds;
}

void HttpDownloader::setMaxBodySize(qint64 bytes)
{
    _maxBodySize = bytes;
}

void HttpDownloader::get(const QUrl &url, bool quiet, int redirects, int timeLimitMs)
{
    // Only the web: a page must not make us read local files (file:, qrc:).
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(QStringLiteral("Invalid URL: ") + url.toString());
        return;
    }
    if (timeLimitMs <= 0) {
        fail(timedOut(url));
        return;
    }

    QNetworkReply *reply = _networkAccess->get(QNetworkRequest(url));
    reply->setProperty(QuietProperty, quiet);
    reply->setProperty(RedirectsProperty, redirects);
    reply->setReadBufferSize(ReadBufferSize);

    // The body is taken as it arrives, decoded: the cap holds for what the
    // reply unpacks to, not only for what travels over the network.
    auto *body = new QBuffer(reply);
    body->setObjectName(BodyName);
    body->open(QIODevice::WriteOnly);
    const qint64 maxBodySize = _maxBodySize;
    connect(reply, &QIODevice::readyRead, reply, [reply, body, maxBodySize] {
        while (reply->bytesAvailable() > 0 && body->size() <= maxBodySize)
            body->write(reply->read(maxBodySize + 1 - body->size()));
        if (body->size() > maxBodySize)
            abortWith(reply, tooLarge(reply->url()));
    });
    auto *timer = new QTimer(reply);
    timer->setObjectName(TimerName);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] { abortWith(reply, timedOut(reply->url())); });
    timer->start(timeLimitMs);
}

void HttpDownloader::fail(const QString &error)
{
    emit finished(QByteArray(), error);
}

void HttpDownloader::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const bool quiet = reply->property(QuietProperty).toBool();
    const int redirects = reply->property(RedirectsProperty).toInt();

    const QVariant abortReason = reply->property(AbortReasonProperty);
    if (abortReason.isValid()) {
        fail(abortReason.toString());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(quiet ? QString() : reply->errorString());
        return;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    switch (status) {
    case 200: {
        QBuffer *body = reply->findChild<QBuffer *>(BodyName, Qt::FindDirectChildrenOnly);
        if (!body) {
            fail(tooLarge(reply->url()));
            return;
        }
        body->write(reply->read(_maxBodySize + 1 - body->size()));
        if (body->size() > _maxBodySize || reply->bytesAvailable() > 0)
            fail(tooLarge(reply->url()));
        else
            emit finished(body->data(), QString());
        return;
    }
    case 301:
    case 302:
    case 304:
    case 307:
    case 308: {
        if (redirects >= MaxRedirects) {
            fail(QStringLiteral("Too many redirects for URL: ") + reply->url().toString());
            return;
        }
        QString error;
        const QUrl next = redirectTarget(
            reply->url(), reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(), &error);
        if (next.isEmpty()) {
            fail(error);
            return;
        }
        // The next hop gets what is left of this download's time.
        const QTimer *timer = reply->findChild<QTimer *>(TimerName, Qt::FindDirectChildrenOnly);
        get(next, false, redirects + 1, timer ? timer->remainingTime() : 0);
        return;
    }
    default:
        fail(QStringLiteral("Server sent an unhandled HTTP status response (%1) for URL: %2")
                 .arg(status)
                 .arg(reply->url().toString()));
    }
}
