#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

/**
 * Fetches one resource by HTTP GET and hands back its bytes or an error text
 * in one `finished` signal. Redirects are followed, at most MaxRedirects in a
 * row and never from https to http. A download has one time limit, for all
 * its redirects together, and its body a size cap that counts the bytes as
 * they arrive, as they travel and as a packed reply unpacks, so that no
 * server can hold the program or fill its memory, also not with a packed
 * reply: the reply is asked for unpacked, and a gzip or deflate reply that
 * comes anyway is unpacked here step by step.
 */
class HttpDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRedirects = 10;
    static constexpr int DefaultTimeLimitMs = 30000;
    static constexpr qint64 DefaultMaxBodySize = 8 * 1024 * 1024;

    explicit HttpDownloader(QObject *parent = nullptr);
    ~HttpDownloader() override;

    // Starts a GET of an http or https URL. With quiet set, network errors
    // are reported with an empty error text.
    void download(const QUrl &url, bool quiet);

    // Where a redirect from `from` with the target `location` leads: a
    // relative target is taken relative to `from`. Empty, with *error set,
    // for an empty target and for a step down from https to http.
    static QUrl redirectTarget(const QUrl &from, const QUrl &location, QString *error);

    void setTimeLimit(int milliseconds);
    void setMaxBodySize(qint64 bytes);

signals:
    void finished(const QByteArray &result, const QString &error);

public slots:
    void replyFinished(QNetworkReply *reply);

private:
    // timeLimitMs: what is left of the download's time limit.
    void get(const QUrl &url, bool quiet, int redirects, int timeLimitMs);
    void fail(const QString &error);

    QNetworkAccessManager *_networkAccess = nullptr;
    int _timeLimitMs = DefaultTimeLimitMs;
    qint64 _maxBodySize = DefaultMaxBodySize;
};
