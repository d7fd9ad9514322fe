#include "core/httpdownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Per-request state kept on the reply, so that requests do not share it.
const char QuietProperty[] = "pavrikQuiet";
const char RedirectsProperty[] = "pavrikRedirects";
const char AbortReasonProperty[] = "pavrikAbortReason";

void abortWith(QNetworkReply *reply, const QString &reason)
{
    if (reply->isFinished() || reply->property(AbortReasonProperty).isValid())
        return;
    reply->setProperty(AbortReasonProperty, reason);
    reply->abort();
}

} // namespace

HttpDownloader::HttpDownloader(QObject *parent)
    : QObject(parent)
    , m_networkAccess(new QNetworkAccessManager(this))
{
    m_networkAccess->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    connect(m_networkAccess, &QNetworkAccessManager::finished, this, &HttpDownloader::replyFinished);
}

HttpDownloader::~HttpDownloader() = default;

void HttpDownloader::download(const QUrl &url, bool quiet)
{
    get(url, quiet, 0);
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
    m_timeLimitMs = milliseconds;
}

void HttpDownloader::setMaxBodySize(qint64 bytes)
{
    m_maxBodySize = bytes;
}

void HttpDownloader::get(const QUrl &url, bool quiet, int redirects)
{
    // Only the web: a page must not make us read local files (file:, qrc:).
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(QStringLiteral("Invalid URL: ") + url.toString());
        return;
    }

    QNetworkReply *reply = m_networkAccess->get(QNetworkRequest(url));
    reply->setProperty(QuietProperty, quiet);
    reply->setProperty(RedirectsProperty, redirects);

    const qint64 maxBodySize = m_maxBodySize;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBodySize](qint64 received, qint64) {
        if (received > maxBodySize)
            abortWith(reply, QStringLiteral("Response too large for URL: ") + reply->url().toString());
    });
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        abortWith(reply, QStringLiteral("Request timed out for URL: ") + reply->url().toString());
    });
    timer->start(m_timeLimitMs);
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
        const QByteArray body = reply->readAll();
        if (body.size() > m_maxBodySize)
            fail(QStringLiteral("Response too large for URL: ") + reply->url().toString());
        else
            emit finished(body, QString());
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
        get(next, false, redirects + 1);
        return;
    }
    default:
        fail(QStringLiteral("Server sent an unhandled HTTP status response (%1) for URL: %2")
                 .arg(status)
                 .arg(reply->url().toString()));
    }
}
