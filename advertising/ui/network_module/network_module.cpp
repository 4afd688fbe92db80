// The network module: the advertising's HTTP client on Qt Network, loaded by the program with
// its first request (advertising/ui/http_client.hpp).
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <utility>

#include "advertising/ui/http_client.hpp"

namespace orvanta::ui {
namespace {

// One GET from start to end: the reply's signals gather the body in body_, then either Finished
// reports the outcome or Drop silences it. Both leave deletion to deleteLater, because Finished
// runs inside a signal of the reply, which is a child of this object.
class QtHttpRequest : public QObject, public HttpRequest {
 public:
  QtHttpRequest(QNetworkReply* reply, qint64 size_limit, HttpClient::Callbacks callbacks,
                QObject* parent)
      : QObject(parent), reply_(reply), size_limit_(size_limit), callbacks_(std::move(callbacks)) {
    reply->setParent(this);
    connect(reply, &QNetworkReply::metaDataChanged, this, &QtHttpRequest::Progressed);
    connect(reply, &QNetworkReply::readyRead, this, &QtHttpRequest::Progressed);
    connect(reply, &QNetworkReply::finished, this, &QtHttpRequest::Finished);
  }

  void Drop() override {
    // Must come before abort(), which emits finished itself and would otherwise lead to the
    // callback.
    Forget();
    if (reply_ != nullptr) reply_->abort();
    deleteLater();
  }

 private:
  // Anything arriving counts as progress; an answer that outgrows its bound is cut off at once.
  void Progressed() {
    if (reply_ == nullptr) return;
    body_ += reply_->readAll();
    const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
    // With a limit of 1000, an announced 5000 is refused before its body is read; without an
    // announced length, chunks of 600 and 600 are refused at 1200.
    const bool announced_too_large = announced.isValid() && announced.toLongLong() > size_limit_;
    if (announced_too_large || body_.size() > size_limit_) {
      // Set before abort(), since Finished can run inside that call and must see the flag to
      // report a failure.
      too_large_ = true;
      body_.clear();
      reply_->abort();  // its end arrives through Finished
      return;
    }
    if (callbacks_.progressed) callbacks_.progressed();
  }

  void Finished() {
    if (reply_ == nullptr) return;
    HttpOutcome outcome;
    // Bytes may still be unread when the reply ends, so the size is checked again after this last
    // read; a body exactly at the limit passes.
    if (!too_large_) body_ += reply_->readAll();
    if (!too_large_ && reply_->error() == QNetworkReply::NoError && body_.size() <= size_limit_) {
      outcome.ok = true;
      outcome.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      outcome.body = std::move(body_);
    }
    // The callback may drop nothing of ours any more, nor be called twice.
    const auto finished = std::move(callbacks_.finished);
    // Clears callbacks_ and body_, which is why the callback and the body were moved out first.
    Forget();
    deleteLater();
    if (finished) finished(outcome);
  }

  void Forget() {
    if (reply_ != nullptr) disconnect(reply_, nullptr, this, nullptr);
    callbacks_ = {};
    body_.clear();
  }

  // Becomes null by itself if the reply is destroyed, which the null checks above rely on.
  QPointer<QNetworkReply> reply_;
  qint64 size_limit_;
  HttpClient::Callbacks callbacks_;
  QByteArray body_;
  bool too_large_ = false;
};

// Makes all its requests through one access manager and parents them to itself, so destroying the
// client also deletes requests still under way.
class QtHttpClient : public QObject, public HttpClient {
 public:
  explicit QtHttpClient(QObject* parent)
      : QObject(parent), network_(new QNetworkAccessManager(this)) {}

  HttpRequest* Get(const HttpGet& get, Callbacks callbacks) override {
    QNetworkRequest request(get.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(get.max_redirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, get.user_agent);
    return new QtHttpRequest(network_->get(request), get.size_limit, std::move(callbacks), this);
  }

 private:
  QNetworkAccessManager* network_;
};

}  // namespace
}  // namespace orvanta::ui

// C linkage keeps the symbol unmangled and the visibility attribute exports it, so it can be
// looked up by the text of kNetworkModuleEntry; the two names must stay equal.
extern "C" __attribute__((visibility("default"))) orvanta::ui::HttpClient*
orvanta_create_http_client_v1(QObject* parent) {
  return new orvanta::ui::QtHttpClient(parent);
}
