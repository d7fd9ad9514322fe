/*
 * Answers HTTP requests on a loopback port from a table of responses keyed by path. Each
 * connection's bytes gather in serve() until the request head is complete; the path is then
 * recorded and looked up, and answer() writes the reply, at once or after a delay. With a
 * certificate set, sockets are switched to TLS before they are queued, so the later steps are the
 * same for http and https. All of it runs from the event loop, so a client must not block the
 * server's thread.
 */
#include "testsupport/localhttpserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace testsupport {

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = nextPendingConnection()) {
            // Sockets are children of the server and would otherwise pile up until it goes. The
            // deletion is deferred because the signal comes from the socket itself.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

bool LocalHttpServer::start()
{
    // Port 0 lets the system pick a free port, so url() gives a usable address only after this
    // call.
    return listen(QHostAddress::LocalHost, 0);
}

bool LocalHttpServer::startTls(const QSslCertificate &certificate, const QSslKey &key)
{
    // Stored before listening, since incomingConnection() and url() choose TLS by whether the
    // certificate is null.
    _certificate = certificate;
    _key = key;
    return start();
}

void LocalHttpServer::incomingConnection(qintptr socketDescriptor)
{
    if (_certificate.isNull()) {
        QTcpServer::incomingConnection(socketDescriptor);
        return;
    }
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(_certificate);
    socket->setPrivateKey(_key);
    socket->startServerEncryption();
    // The override has to queue the socket itself; without this nextPendingConnection() would not
    // return it.
    addPendingConnection(socket);
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(_certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https"))
                    .arg(serverPort())
                    .arg(path));
}

void LocalHttpServer::setResponse(const QString &path, const Response &response)
{
    _responses.insert(path, response);
}

void LocalHttpServer::setPage(const QString &path, const QByteArray &body)
{
    Response response;
    response.body = body;
    setResponse(path, response);
}

void LocalHttpServer::setRedirect(const QString &path, int status, const QByteArray &location)
{
    Response response;
    response.status = status;
    // A null location leaves the header out, while an empty but non-null one sends it without a
    // value.
    if (!location.isNull())
        response.headers.append({"Location", location});
    setResponse(path, response);
}

void LocalHttpServer::serve(QTcpSocket *socket)
{
    // A request may arrive in several pieces, so the bytes so far are kept on the socket. The
    // "served" mark stops later bytes from starting a second answer.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n") || socket->property("served").toBool())
        return;
    socket->setProperty("served", true);

    // "GET /a HTTP/1.1" gives "/a"; a query string stays part of the path.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    _requests.append(path);

    Response response;
    if (_responses.contains(path))
        response = _responses.value(path);
    else
        response.status = 404;

    if (response.behaviour == Behaviour::NeverAnswer)
        return;
    if (response.delayMs > 0) {
        // The client may hang up during the delay; the pointer is then null and the answer is
        // dropped.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(response.delayMs, this, [this, guarded, response] {
            if (guarded)
                answer(guarded, response);
        });
        return;
    }
    answer(socket, response);
}

void LocalHttpServer::answer(QTcpSocket *socket, const Response &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    for (const auto &header : qAsConst(response.headers))
        head += header.first + ": " + header.second + "\r\n";
    if (response.behaviour == Behaviour::EndlessBody) {
        // Without a Content-Length the client cannot tell the size beforehand.
        socket->write(head + "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + response.body);
        // Keep the pipe full for as long as the client listens.
        const QByteArray chunk = response.endlessChunk.isEmpty() ? QByteArray(64 * 1024, 'x') : response.endlessChunk;
        auto *pump = new QTimer(socket);
        connect(pump, &QTimer::timeout, socket, [socket, chunk] {
            // Stops the buffer growing without bound: with 64 KiB chunks, more is written only
            // while less than 256 KiB waits.
            if (socket->bytesToWrite() < 4 * chunk.size())
                socket->write(chunk);
        });
        pump->start(1);
        return;
    }
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + response.body);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
}

} // namespace testsupport
