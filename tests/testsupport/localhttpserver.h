#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace testsupport {

/**
 * A small HTTP/1.1 server on 127.0.0.1 for the tests of the program's
 * downloads. Each path gets a canned answer; every request path is recorded
 * in order. Each connection serves one request and is closed.
 */
class LocalHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class Behaviour {
        Answer,     // status, headers and body, then close
        NeverAnswer, // read the request and say nothing
        EndlessBody  // status 200, the body, then endlessChunk again and again
    };

    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        Behaviour behaviour = Behaviour::Answer;
        int delayMs = 0;         // before the answer starts
        QByteArray endlessChunk; // empty: 64 KiB of "x"
    };

    explicit LocalHttpServer(QObject *parent = nullptr);

    bool start();
    // Serves https with the given certificate instead of plain http.
    bool startTls(const QSslCertificate &certificate, const QSslKey &key);
    QUrl url(const QString &path) const;

    void setResponse(const QString &path, const Response &response);
    void setPage(const QString &path, const QByteArray &body);
    void setRedirect(const QString &path, int status, const QByteArray &location);

    // The paths requested so far, in order of arrival.
    QStringList requests() const { return _requests; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response);

    QSslCertificate _certificate;
    QSslKey _key;

    QHash<QString, Response> _responses;
    QStringList _requests;
};

} // namespace testsupport
