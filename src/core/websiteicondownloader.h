#pragma once

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>

class HttpDownloader;

/**
 * Fetches an icon for each of the four service-browser bookmarks: downloads
 * each bookmarked page, collects the icons it declares (apple-touch icons
 * first, larger before smaller, then /favicon.png and /favicon.ico) and saves
 * the first one that can be fetched as "website1" to "website4" plus its
 * file extension in the application folder.
 *
 * One request at a time; `finished()` once when no site is left.
 */
class WebsiteIconDownloader : public QObject
{
    Q_OBJECT

public:
    struct Job
    {
        QString name;
        QString url;
    };

    // The only icon files this side writes.
    static const QStringList IconExtensions;

    explicit WebsiteIconDownloader(QObject *parent = nullptr);
    ~WebsiteIconDownloader() override;

    void add(const QString &name, const QString &url);
    void start();

    static QString iconFilePath(const QString &siteName, const QString &extension);

signals:
    void finished();

public slots:
    void handleWebsiteDownload(const QByteArray &content, const QString &error);
    void handleIconDownload(const QByteArray &content, const QString &error);

private:
    void grepIconLinks(const QByteArray &content);
    static bool sortLinks(const QString &first, const QString &second);
    void startNextIconDownload();
    void startNextSiteJob();

    HttpDownloader *_downloader = nullptr;
    QString _siteName;
    QString _iconExtension;
    QUrl _siteUrl;
    QQueue<Job> _siteQueue;
    QQueue<Job> _iconQueue;
};
