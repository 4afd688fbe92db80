#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QtGlobal>
#include <functional>

class QTcpSocket;

namespace orvanta::ui::test {

// A web server on the loopback address for network tests: it answers GET requests from a
// script of answers by path, and answers 404 for any path not in the script.
class LocalHttpServer : public QObject {
  Q_OBJECT

 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    // Without a Content-Length the body ends when the connection closes.
    bool announce_length = true;
    // Accepts the request and never answers it.
    bool never_answer = false;
  };

  LocalHttpServer();
  ~LocalHttpServer() override;

  // "http://127.0.0.1:<port>", without a trailing "/".
  QString Address() const;
  void Serve(const QString& path, Answer answer) { answers_.insert(path, std::move(answer)); }
  void Serve(const QString& path, const QByteArray& body) { Serve(path, Answer{200, body}); }

  // Every path asked for, in order.
  const QStringList& RequestedPaths() const { return requested_paths_; }

 private:
  void Accept();
  void Read(QTcpSocket* socket);

  QTcpServer server_;
  QHash<QString, Answer> answers_;
  QHash<QTcpSocket*, QByteArray> pending_;
  QStringList requested_paths_;
};

// Names the site for the windows made while it lives ("" again afterwards, as every test
// starts: no site at all).
class SiteAddressForTest {
 public:
  explicit SiteAddressForTest(const QString& address) {
    qputenv("ORVANTA_ENDERECO_SITE", address.toUtf8());
  }
  ~SiteAddressForTest() { qputenv("ORVANTA_ENDERECO_SITE", ""); }
  SiteAddressForTest(const SiteAddressForTest&) = delete;
  SiteAddressForTest& operator=(const SiteAddressForTest&) = delete;
};

// Runs the event loop until `condition` holds or `limit_ms` have passed; whether it holds.
bool ProcessEventsUntil(const std::function<bool()>& condition, int limit_ms = 5000);

}  // namespace orvanta::ui::test
