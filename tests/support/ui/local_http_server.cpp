/*
 * Speaks just enough HTTP for one request per connection: Accept adopts the socket, Read gathers
 * bytes until the headers end, looks up the path and closes after replying. It all runs on
 * signals, so a test must keep an event loop turning, which ProcessEventsUntil does.
 */
#include "support/ui/local_http_server.hpp"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace orvanta::ui::test {

namespace {

QByteArray ReasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  // Port 0 lets the system pick a free port, which Address reports.
  EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0)) << server_.errorString().toStdString();
  connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::Accept);
}

LocalHttpServer::~LocalHttpServer() {
  // The connections go first, while the state their handlers use is still there.
  for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
    // Deleting an open socket can emit disconnected, whose handler would then touch a socket
    // already being destroyed.
    disconnect(socket, nullptr, this, nullptr);
    delete socket;
  }
}

QString LocalHttpServer::Address() const {
  return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void LocalHttpServer::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // As a child of this object, a socket still open is found by the destructor.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      pending_.remove(socket);
      socket->deleteLater();
    });
  }
}

void LocalHttpServer::Read(QTcpSocket* socket) {
  QByteArray& request = pending_[socket];
  request += socket->readAll();
  const qsizetype end = request.indexOf("\r\n\r\n");
  // Headers may arrive in pieces; what came so far stays in pending_ for the next readyRead.
  if (end < 0) return;
  // "GET /a HTTP/1.1" splits into three parts, and the second, /a, is the path.
  const QList<QByteArray> request_line = request.left(request.indexOf("\r\n")).split(' ');
  request.clear();
  const QString path = request_line.size() >= 2 ? QString::fromLatin1(request_line[1]) : QString();
  requested_paths_ << path;
  const auto found = answers_.constFind(path);
  const Answer answer = found != answers_.constEnd() ? *found : Answer{404, "missing"};
  if (answer.never_answer) return;
  QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                        ReasonPhrase(answer.status) + "\r\nConnection: close\r\n";
  if (answer.announce_length) {
    response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
  }
  response += "\r\n" + answer.body;
  socket->write(response);
  // Closes only once the written bytes have been sent.
  socket->disconnectFromHost();
}

bool ProcessEventsUntil(const std::function<bool()>& condition, int limit_ms) {
  if (condition()) return true;
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(5);
  // The timer wakes the loop even when nothing else happens, so the time limit is noticed too.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (condition() || clock.elapsed() > limit_ms) loop.quit();
  });
  poll.start();
  loop.exec();
  return condition();
}

}  // namespace orvanta::ui::test
