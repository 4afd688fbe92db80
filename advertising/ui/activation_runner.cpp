#include "advertising/ui/activation_runner.hpp"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <utility>
#include <variant>

#include "build_config.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

constexpr int kMaxRedirects = 5;

}  // namespace

ActivationRunner::ActivationRunner(QObject* parent)
    : QObject(parent), stall_timer_(new QTimer(this)), total_timer_(new QTimer(this)) {
  stall_timer_->setSingleShot(true);
  total_timer_->setSingleShot(true);
  connect(stall_timer_, &QTimer::timeout, this, &ActivationRunner::Stalled);
  connect(total_timer_, &QTimer::timeout, this, &ActivationRunner::TotalTimeUp);
}

ActivationRunner::~ActivationRunner() {
  Stop();
}

void ActivationRunner::Start(ActivationInput input, AdvertisingState& state,
                             AdvertisingFiles& files, ActionHandler handler) {
  Stop();
  handler_ = std::move(handler);
  activation_ = std::make_unique<Activation>(std::move(input), state, files);
  total_timer_->start(total_timeout_);
  Pump();
}

void ActivationRunner::Stop() {
  ++generation_;
  DropReply();
  total_timer_->stop();
  activation_.reset();
  handler_ = nullptr;
}

void ActivationRunner::Pump() {
  const unsigned generation = generation_;
  while (activation_ != nullptr && generation == generation_ && reply_ == nullptr) {
    const ActivationAction action = activation_->Next();
    if (const auto* fetch = std::get_if<activation::Fetch>(&action)) {
      if (!Obter_URL(fetch->address, fetch->size_limit)) activation_->Deliver({});
      continue;
    }
    // The handler may start or stop an activation itself; it is kept alive while it runs.
    const ActionHandler handler = handler_;
    if (std::holds_alternative<activation::Finished>(action)) {
      activation_.reset();
      handler_ = nullptr;
      total_timer_->stop();
    }
    if (handler) handler(action);
  }
}

bool ActivationRunner::Obter_URL(const std::string& address, std::size_t size_limit) {
  const QUrl url(ToQString(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    return false;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("Orvanta/%1").arg(QLatin1String(build_config::kVersion)));
  body_.clear();
  size_limit_ = size_limit;
  too_large_ = false;
  // Made with the first request: an offline start never sets up the network stack.
  if (network_ == nullptr) network_ = new QNetworkAccessManager(this);
  QNetworkReply* reply = network_->get(request);
  reply_ = reply;
  connect(reply, &QNetworkReply::metaDataChanged, this, &ActivationRunner::ReplyProgressed);
  connect(reply, &QNetworkReply::readyRead, this, &ActivationRunner::ReplyProgressed);
  connect(reply, &QNetworkReply::finished, this, &ActivationRunner::ReplyFinished);
  stall_timer_->start(stall_timeout_);
  return true;
}

// Anything arriving counts as progress; an answer that outgrows its bound is cut off at once.
void ActivationRunner::ReplyProgressed() {
  QNetworkReply* reply = reply_.data();
  if (reply == nullptr || sender() != reply) return;
  stall_timer_->start(stall_timeout_);
  body_ += reply->readAll();
  const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
  const bool announced_too_large =
      announced.isValid() && announced.toULongLong() > static_cast<qulonglong>(size_limit_);
  if (announced_too_large || static_cast<std::size_t>(body_.size()) > size_limit_) {
    too_large_ = true;
    reply->abort();  // its end arrives through ReplyFinished
  }
}

void ActivationRunner::ReplyFinished() {
  QNetworkReply* reply = reply_.data();
  if (reply == nullptr || sender() != reply) return;
  stall_timer_->stop();
  if (!too_large_) body_ += reply->readAll();
  FetchResult result;
  if (!too_large_ && reply->error() == QNetworkReply::NoError &&
      static_cast<std::size_t>(body_.size()) <= size_limit_) {
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = body_.toStdString();
  }
  reply_ = nullptr;
  body_.clear();
  disconnect(reply, nullptr, this, nullptr);
  reply->deleteLater();
  if (activation_ != nullptr) activation_->Deliver(result);
  Pump();
}

void ActivationRunner::Stalled() {
  if (reply_ == nullptr || activation_ == nullptr) return;
  DropReply();
  activation_->Deliver({});
  Pump();
}

void ActivationRunner::TotalTimeUp() {
  if (activation_ == nullptr) return;
  DropReply();
  activation_->Expire();
  Pump();
}

void ActivationRunner::DropReply() {
  stall_timer_->stop();
  body_.clear();
  QNetworkReply* reply = reply_.data();
  reply_ = nullptr;
  if (reply == nullptr) return;
  disconnect(reply, nullptr, this, nullptr);
  reply->abort();
  reply->deleteLater();
}

}  // namespace orvanta::ui
