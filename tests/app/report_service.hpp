#pragma once
// A report service on this machine for the tests: it takes every POST,
// keeps its body, and answers with the status set; with status 0 it holds
// every request without an answer, as a service that has gone quiet.
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace Orvanti::app::testing {

class ReportService : public QObject {
  public:
    explicit ReportService(int status) : status_(status) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }
    QString url() const { return QString("http://127.0.0.1:%1/report").arg(server_.serverPort()); }
    void set_status(int status) { status_ = status; }
    QList<QByteArray> bodies;

  private:
    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype head_end = buffer.indexOf("\r\n\r\n");
        if (head_end < 0) return;
        const QByteArray head = buffer.left(head_end).toLower();
        const qsizetype at = head.indexOf("content-length:");
        const qsizetype length =
            at < 0 ? 0
                   : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
        if (buffer.size() < head_end + 4 + length) return;
        bodies << buffer.mid(head_end + 4, length);
        buffers_.remove(socket);
        if (status_ == 0) return;
        const QByteArray reason = status_ == 200 ? "OK" : "Refused";
        socket->write("HTTP/1.1 " + QByteArray::number(status_) + " " + reason +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    int status_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace Orvanti::app::testing
