#include "core/httpdownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <zlib.h>

#include <algorithm>

namespace {

// Per-request state kept on the reply, so that requests do not share it.
const char QuietProperty[] = "pavrikQuiet";
const char RedirectsProperty[] = "pavrikRedirects";
const char AbortReasonProperty[] = "pavrikAbortReason";
const QString BodyName = QStringLiteral("pavrikBody");
const QString TimerName = QStringLiteral("pavrikTimeLimit");
// How much Qt may hold for us before we read it, and how much we read or
// unpack at a time.
constexpr qint64 ReadBufferSize = 64 * 1024;
constexpr int UnpackStep = 16 * 1024;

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

QString unreadable(const QUrl &url)
{
    return QStringLiteral("Response could not be unpacked for URL: ") + url.toString();
}

/**
 * The body of one reply as it arrives. Qt is asked for the bytes as they
 * travel (it would unpack a packed reply whole, a gigabyte from a megabyte,
 * before anyone could count them); a server that packs anyway is unpacked
 * here step by step, so that neither the travelling nor the unpacked bytes
 * ever hold more than the cap and one step.
 */
class ReplyBody : public QObject
{
public:
    enum class State { Reading, TooLarge, Unreadable };

    ReplyBody(QNetworkReply *reply, qint64 maxSize)
        : QObject(reply)
        , _reply(reply)
        , _maxSize(maxSize)
    {
        setObjectName(BodyName);
    }

    ~ReplyBody() override
    {
        if (_inflating)
            inflateEnd(&_stream);
    }

    ReplyBody(const ReplyBody &) = delete;
    ReplyBody &operator=(const ReplyBody &) = delete;

    // Takes what the reply holds; aborts it once the body cannot be had.
    State drain()
    {
        while (_state == State::Reading && _reply->bytesAvailable() > 0) {
            const QByteArray wire = _reply->read(std::min<qint64>(ReadBufferSize, _maxSize + 1 - _wireSize));
            _wireSize += wire.size();
            if (_wireSize > _maxSize)
                _state = State::TooLarge;
            else
                take(wire);
        }
        if (_state == State::TooLarge)
            abortWith(_reply, tooLarge(_reply->url()));
        else if (_state == State::Unreadable)
            abortWith(_reply, unreadable(_reply->url()));
        return _state;
    }

    // The whole body once the reply has finished; an error text otherwise.
    QString finish()
    {
        if (drain() == State::Reading && _inflating && !_ended)
            _state = State::Unreadable;
        switch (_state) {
        case State::Reading: return QString();
        case State::TooLarge: return tooLarge(_reply->url());
        case State::Unreadable: return unreadable(_reply->url());
        }
        return QString();
    }

    QByteArray data() const { return _data; }

private:
    void take(const QByteArray &wire)
    {
        if (!_encodingKnown)
            startDecoding();
        if (_state != State::Reading || _discard)
            return;
        if (!_inflating) {
            append(wire.constData(), wire.size());
            return;
        }
        if (_ended)
            return;
        _stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(wire.constData()));
        _stream.avail_in = static_cast<uInt>(wire.size());
        char out[UnpackStep];
        while (_state == State::Reading && !_ended && (_stream.avail_in > 0 || _stream.avail_out == 0)) {
            _stream.next_out = reinterpret_cast<Bytef *>(out);
            _stream.avail_out = UnpackStep;
            const int result = inflate(&_stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                _state = State::Unreadable;
                return;
            }
            append(out, UnpackStep - static_cast<int>(_stream.avail_out));
            _ended = result == Z_STREAM_END;
            if (result == Z_BUF_ERROR)
                break;
        }
    }

    void startDecoding()
    {
        _encodingKnown = true;
        // Only a found resource has a body anyone reads; the others' bodies
        // are counted and dropped.
        if (_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
            _discard = true;
            return;
        }
        const QByteArray encoding = _reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (encoding.isEmpty() || encoding == "identity")
            return;
        if (encoding != "gzip" && encoding != "x-gzip" && encoding != "deflate") {
            _state = State::Unreadable;
            return;
        }
        // Window bits 15 + 32: a gzip or a zlib header, as the header says.
        if (inflateInit2(&_stream, MAX_WBITS + 32) != Z_OK) {
            _state = State::Unreadable;
            return;
        }
        _inflating = true;
    }

    void append(const char *bytes, int size)
    {
        if (_data.size() + size > _maxSize) {
            _state = State::TooLarge;
            return;
        }
        _data.append(bytes, size);
    }

    QNetworkReply *_reply;
    const qint64 _maxSize;
    State _state = State::Reading;
    qint64 _wireSize = 0;
    QByteArray _data;
    bool _encodingKnown = false;
    bool _inflating = false;
    bool _ended = false;
    bool _discard = false;
    z_stream _stream = {};
};

ReplyBody *bodyOf(QNetworkReply *reply)
{
    return static_cast<ReplyBody *>(reply->findChild<QObject *>(BodyName, Qt::FindDirectChildrenOnly));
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

    QNetworkRequest request(url);
    // Unpacked, please: Qt would unpack a packed reply before we could count
    // it (see ReplyBody).
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = _networkAccess->get(request);
    reply->setProperty(QuietProperty, quiet);
    reply->setProperty(RedirectsProperty, redirects);
    reply->setReadBufferSize(ReadBufferSize);

    // The body is taken as it arrives: the cap holds for what travels and for
    // what a packed reply unpacks to.
    auto *body = new ReplyBody(reply, _maxBodySize);
    connect(reply, &QIODevice::readyRead, body, [body] { (void)body->drain(); });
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
        ReplyBody *body = bodyOf(reply);
        if (!body) {
            fail(tooLarge(reply->url()));
            return;
        }
        const QString error = body->finish();
        if (error.isEmpty())
            emit finished(body->data(), QString());
        else
            fail(error);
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
