/*
 * Accepts HTTP connections on a loopback port the system picks, gathers each socket's bytes until
 * one full request is in, records it, then hands socket and request to the current answer
 * function. The static factories build such functions, so a test sets the behaviour by passing one
 * in or swapping it later. A swap counts for requests completed afterwards; an answer already
 * under way runs on with the values it captured. Reads and timed answers run from Qt's event loop,
 * so a test must keep it turning while it waits.
 */
#pragma once
// A report service on this machine for the tests: it keeps every request
// and answers as it is told, at once or later, whole or a byte at a time;
// with status 0 it holds every request without an answer, as a service
// that has gone quiet.
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

namespace Orvanti::app::testing {

struct Request {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

class ReportService : public QObject {
  public:
    // Writes the answer to one request (the socket closes once it is written).
    using Answer = std::function<void(QTcpSocket*, const Request&)>;

    explicit ReportService(int status) : ReportService(answer_status(status)) {}
    explicit ReportService(Answer answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // drained.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }
    QString origin(const char* host = "127.0.0.1") const {
        return QString("http://%1:%2").arg(host).arg(server_.serverPort());
    }
    QString url(const char* path = "/report") const { return origin() + path; }
    void set_status(int status) { answer_ = answer_status(status); }
    void set_answer(Answer answer) { answer_ = std::move(answer); }

    QList<Request> requests;
    // Filled together with requests, so the same index names the same request in both.
    QList<QByteArray> bodies;
    // Bytes of answers written to the sockets so far.
    std::shared_ptr<qint64> written = std::make_shared<qint64>(0);

    static void send(QTcpSocket* socket, const QByteArray& bytes) {
        socket->write(bytes);
        socket->disconnectFromHost();
    }
    // The text in headers goes in as it is, so each header line must bring its own CRLF.
    static QByteArray head(int status, const QByteArray& headers = "Content-Length: 0\r\n") {
        return "HTTP/1.1 " + QByteArray::number(status) + " Answer\r\n" + headers +
               "Connection: close\r\n\r\n";
    }
    static Answer answer_status(int status) {
        return [status](QTcpSocket* socket, const Request&) {
            if (status != 0) send(socket, head(status));
        };
    }
    static Answer redirect(int status, const QString& location) {
        return [status, location](QTcpSocket* socket, const Request&) {
            send(socket,
                 head(status, "Location: " + location.toUtf8() + "\r\nContent-Length: 0\r\n"));
        };
    }
    // A 200 whose body comes one byte every `interval_ms`: never silent for
    // long, and never done in time.
    static Answer trickle(int interval_ms) {
        return [interval_ms](QTcpSocket* socket, const Request&) {
            socket->write(head(200, "Content-Length: 1000\r\n"));
            auto left = std::make_shared<int>(1000);
            // The socket owns the timer, so a client that hangs up ends the trickle once the
            // socket is destroyed. At 100 ms a byte the full body would take 100 seconds.
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, left] {
                socket->write("x");
                if (--*left == 0) {
                    timer->stop();
                    socket->disconnectFromHost();
                }
            });
            timer->start(interval_ms);
        };
    }
    // A body of `size` bytes, streamed as the reader takes it.
    Answer huge(int status, qint64 size) const {
        // The answer shares the counter rather than the service, so it can go on counting without
        // a pointer to the service.
        return [status, size, written = written](QTcpSocket* socket, const Request&) {
            socket->write(head(status, "Content-Length: " + QByteArray::number(size) + "\r\n"));
            auto left = std::make_shared<qint64>(size);
            const auto more = [socket, left, written] {
                const QByteArray chunk(qsizetype{64} * 1024, 'x');
                // Queues up to about 256 KiB (four chunks) and then waits for bytesWritten to call
                // again, so a reader that stops also stops the count in written. That count
                // includes bytes still queued in the socket.
                while (*left > 0 && socket->state() == QAbstractSocket::ConnectedState &&
                       socket->bytesToWrite() < 4 * chunk.size()) {
                    // The last chunk is cut to what is left: a size of 100 KiB goes as 64 and then
                    // 36.
                    const qint64 n = std::min<qint64>(*left, chunk.size());
                    socket->write(chunk.constData(), n);
                    *left -= n;
                    *written += n;
                }
                if (*left == 0) socket->disconnectFromHost();
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
        };
    }
    static Answer later(int delay_ms, int status) {
        return [delay_ms, status](QTcpSocket* socket, const Request&) {
            const QPointer<QTcpSocket> alive(socket);
            // With the socket as context, the timer is dropped if the socket is destroyed first.
            QTimer::singleShot(delay_ms, socket, [alive, status] {
                if (alive) send(alive, head(status));
            });
        };
    }

  private:
    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype head_end = buffer.indexOf("\r\n\r\n");
        if (head_end < 0) return;
        Request request;
        // Splitting at the line feed leaves a carriage return on each line, which the trims below
        // take off.
        const QList<QByteArray> lines = buffer.left(head_end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] =
                    lines[i].mid(colon + 1).trimmed();
        }
        // Without a Content-Length the value is empty and converts to 0, so the request ends with
        // its head.
        const qsizetype length = request.headers.value("content-length").toLongLong();
        // The 4 is the blank line's CRLF pair. With the head ending at 100 and a length of 20, 124
        // bytes are needed; until then the buffer stays for the next readyRead.
        if (buffer.size() < head_end + 4 + length) return;
        request.body = buffer.mid(head_end + 4, length);
        // This ends the life of what buffer refers to, so the body is copied out before it.
        buffers_.remove(socket);
        requests << request;
        bodies << request.body;
        answer_(socket, request);
    }

    QTcpServer server_;
    Answer answer_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// The value of a multipart form field, or empty.
inline QByteArray form_field(const QByteArray& body, const QByteArray& name) {
    // The closing quote keeps a name from matching a longer one that starts with it.
    const qsizetype at = body.indexOf("name=\"" + name + "\"");
    if (at < 0) return {};
    const qsizetype start = body.indexOf("\r\n\r\n", at) + 4;
    return body.mid(start, body.indexOf("\r\n--", start) - start);
}

}  // namespace Orvanti::app::testing
