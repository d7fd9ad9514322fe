/*
 * Fetches one icon for each queued site and saves it beside the program. start() downloads a
 * site's page, grepIconLinks() turns it into a queue of icon addresses, and these are tried in
 * order until one delivers content; then the next site follows, and finished() is emitted when
 * none is left. Both steps share one downloader, so just one download runs at a time, and each
 * step connects its own handler before the download and disconnects it as soon as the result
 * arrives.
 */
#include "core/websiteicondownloader.h"

#include "core/httpdownloader.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/savefiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

// Used in two ways: an icon address with another extension is skipped, and clearing a bookmark
// removes the site's file for each of these.
const QStringList WebsiteIconDownloader::IconExtensions = {
    QStringLiteral("ico"), QStringLiteral("png"), QStringLiteral("svg"),
    QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif")};

namespace {

void log(const QString &text, logging::LogLevel::LEVEL level)
{
    logging::LogfileLogger::log(text, level, true);
}

// The width of a link's sizes="WxH" attribute; 0 when it has none.
int linkWidth(const QString &link)
{
    const int sizes = link.indexOf(QLatin1String("sizes="));
    if (sizes < 0)
        return 0;
    // Skips the six characters of sizes= and the opening quote, so sizes="32x32" yields 32. A
    // value that is no number, such as "any", becomes 0 through toInt().
    const int start = sizes + 7;
    const int end = link.indexOf(QLatin1Char('x'), start);
    if (end < 0)
        return 0;
    return link.mid(start, end - start).toInt();
}

// The extension of an icon URL's file name in lower case, or empty when it is
// not one of the icon extensions.
QString iconExtension(const QUrl &url)
{
    // Taking only the path leaves out a query: /img/icon.PNG?v=2 gives png.
    const QString suffix = QFileInfo(url.path()).suffix().toLower();
    return WebsiteIconDownloader::IconExtensions.contains(suffix) ? suffix : QString();
}

} // namespace

WebsiteIconDownloader::WebsiteIconDownloader(QObject *parent)
    : QObject(parent)
    , _downloader(new HttpDownloader(this))
{
    const PavrikSettings settings;
    // The name becomes the base name of the saved icon, website1.png for example.
    add(QStringLiteral("website1"), settings.serviceBrowserUrl1());
    add(QStringLiteral("website2"), settings.serviceBrowserUrl2());
    add(QStringLiteral("website3"), settings.serviceBrowserUrl3());
    add(QStringLiteral("website4"), settings.serviceBrowserUrl4());
}

WebsiteIconDownloader::~WebsiteIconDownloader() = default;

QString WebsiteIconDownloader::iconFilePath(const QString &siteName, const QString &extension)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + siteName + QLatin1Char('.') + extension;
}

void WebsiteIconDownloader::add(const QString &name, const QString &url)
{
    if (name.isEmpty())
        return;
    if (!url.isEmpty()) {
        _siteQueue.enqueue({name, url});
        return;
    }
    // A cleared bookmark keeps no icon.
    for (const QString &extension : IconExtensions)
        QFile::remove(iconFilePath(name, extension));
}

void WebsiteIconDownloader::start()
{
    // A site whose icon was saved early leaves untried addresses behind; they would otherwise be
    // fetched for the next site and saved under its name.
    _iconQueue.clear();
    _iconExtension.clear();
    if (_siteQueue.isEmpty()) {
        emit finished();
        return;
    }
    const Job job = _siteQueue.dequeue();
    _siteName = job.name;
    _siteUrl = QUrl(job.url, QUrl::TolerantMode);
    log(QStringLiteral("Downloading %1").arg(_siteUrl.toString()), logging::LogLevel::DEBUG);
    connect(_downloader, &HttpDownloader::finished, this, &WebsiteIconDownloader::handleWebsiteDownload);
    _downloader->download(_siteUrl, false);
}

void WebsiteIconDownloader::handleWebsiteDownload(const QByteArray &content, const QString &error)
{
    // Without this, the page handler would also receive the icon that is downloaded next.
    disconnect(_downloader, &HttpDownloader::finished, this, &WebsiteIconDownloader::handleWebsiteDownload);
    // An error is only logged; whether content arrived decides how to go on.
    if (!error.isEmpty())
        log(error, logging::LogLevel::WARNING);
    if (content.isEmpty()) {
        startNextSiteJob();
        return;
    }
    grepIconLinks(content);
    startNextIconDownload();
}

void WebsiteIconDownloader::grepIconLinks(const QByteArray &content)
{
    QStringList links;
    int position = 0;
    while (position < content.size() - 1) {
        // A plain, case-sensitive text search over the page, not an HTML parser.
        const int begin = content.indexOf("<link", position);
        if (begin < 0)
            break;
        const int end = content.indexOf('>', begin);
        // A page that breaks off inside a tag still gives the part received, which may already
        // contain the address.
        if (end < 0) {
            links.append(QString::fromUtf8(content.mid(begin)));
            break;
        }
        links.append(QString::fromUtf8(content.mid(begin, end - begin + 1)));
        position = end + 1;
    }

    QStringList icons;
    for (const QString &link : qAsConst(links)) {
        // The closing quote is part of the match, so rel="shortcut icon" is not taken.
        if (link.contains(QLatin1String("rel=\"icon\"")) || link.contains(QLatin1String("rel=\"apple-touch-icon\"")))
            icons.append(link);
    }
    // The stable sort keeps the page's order among links of equal rank, for example those without
    // sizes.
    std::stable_sort(icons.begin(), icons.end(), &WebsiteIconDownloader::sortLinks);

    QList<QUrl> urls;
    for (const QString &icon : qAsConst(icons)) {
        const int href = icon.indexOf(QLatin1String("href=\""));
        if (href < 0)
            continue;
        const int start = href + 6;
        const int end = icon.indexOf(QLatin1Char('"'), start);
        if (end < 0)
            continue;
        // A relative address such as img/a.png is completed from the site's own; an absolute one
        // stays as it is.
        urls.append(_siteUrl.resolved(QUrl(icon.mid(start, end - start), QUrl::TolerantMode)));
    }
    // Tried after the links the page declares, and the only candidates when it declares none. The
    // leading slash places them at the root of the site, whatever page the bookmark opens.
    urls.append(_siteUrl.resolved(QUrl(QStringLiteral("/favicon.png"))));
    urls.append(_siteUrl.resolved(QUrl(QStringLiteral("/favicon.ico"))));

    for (const QUrl &url : qAsConst(urls))
        _iconQueue.enqueue({_siteName, url.toString()});
}

bool WebsiteIconDownloader::sortLinks(const QString &first, const QString &second)
{
    const bool firstApple = first.contains(QLatin1String("apple-touch-icon"));
    const bool secondApple = second.contains(QLatin1String("apple-touch-icon"));
    // The kind of link outranks the width: an apple-touch-icon without sizes still comes before an
    // icon of width 512. Within one kind the wider link comes first, and equal widths compare
    // false both ways, as the sort requires.
    if (firstApple != secondApple)
        return firstApple;
    return linkWidth(first) > linkWidth(second);
}

void WebsiteIconDownloader::startNextIconDownload()
{
    // Unsuitable addresses are skipped within the loop. The first suitable one starts a download
    // and leaves; handleIconDownload() returns here if it brings nothing.
    while (!_iconQueue.isEmpty()) {
        const Job job = _iconQueue.dequeue();
        const QUrl url(job.url, QUrl::TolerantMode);
        // The name of the saved file comes from the page; only the known
        // icon extensions may end it.
        _iconExtension = iconExtension(url);
        const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
        if (_iconExtension.isEmpty() || !web || !url.isValid())
            continue;
        connect(_downloader, &HttpDownloader::finished, this, &WebsiteIconDownloader::handleIconDownload);
        log(QStringLiteral("Downloading %1").arg(job.url), logging::LogLevel::DEBUG);
        _downloader->download(url, true);
        return;
    }
    startNextSiteJob();
}

void WebsiteIconDownloader::handleIconDownload(const QByteArray &content, const QString &error)
{
    // Must come before the next attempt, which connects the same handler again; two connections
    // would handle one result twice.
    disconnect(_downloader, &HttpDownloader::finished, this, &WebsiteIconDownloader::handleIconDownload);
    if (!error.isEmpty())
        log(error, logging::LogLevel::WARNING);
    if (content.isEmpty()) {
        startNextIconDownload();
        return;
    }
    // _iconExtension still belongs to this download, because the next address is not taken before
    // the result has been handled.
    const QString path = iconFilePath(_siteName, _iconExtension);
    savefiles::removeLeftovers(path);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), which is
    // reached once all bytes are written. After a failure the previous icon therefore stays in
    // place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        log(QStringLiteral("Could not open file for writing") + path, logging::LogLevel::WARNING);
    // Follows a failed save as well; the remaining addresses are tried only when a download comes
    // back empty.
    startNextSiteJob();
}

void WebsiteIconDownloader::startNextSiteJob()
{
    if (_siteQueue.isEmpty())
        emit finished();
    else
        start();
}
