/*
 * Drives an Activation as a pull loop: Pump takes its next action, passes it to the handler, and
 * returns once a request is under way. The request's end or the stall timer then delivers a
 * result, or the total timer expires the activation, and Pump resumes. These entry points share
 * request_ and activation_, so each settles the request before pumping again.
 */
#include "advertising/ui/activation_runner.hpp"

#include <QTimer>
#include <QUrl>
#include <utility>
#include <variant>

#include "build_config.hpp"
#include "widgets/program_modules.hpp"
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
  // Ends a Pump loop further up the stack whose handler called Start or Stop; testing activation_
  // alone would miss a Start, which leaves a new activation in place.
  ++generation_;
  DropReply();
  total_timer_->stop();
  activation_.reset();
  handler_ = nullptr;
}

void ActivationRunner::Pump() {
  const unsigned generation = generation_;
  while (activation_ != nullptr && generation == generation_ && request_ == nullptr) {
    const ActivationAction action = activation_->Next();
    if (const auto* fetch = std::get_if<activation::Fetch>(&action)) {
      // An address that cannot be requested is answered at once with an empty result and the loop
      // goes on; otherwise request_ is now set and the loop ends.
      if (!Obter_URL(fetch->address, fetch->size_limit)) activation_->Deliver({});
      continue;
    }
    // The handler may start or stop an activation itself; it is kept alive while it runs.
    const ActionHandler handler = handler_;
    // Cleared before the handler runs, so that an activation it starts is not wiped afterwards and
    // Running() is already false inside it.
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
  HttpClient* client = Client();
  if (client == nullptr) return false;
  HttpGet get;
  get.url = url;
  get.user_agent = QByteArray("Orvanta/") + build_config::kVersion;
  get.max_redirects = kMaxRedirects;
  get.size_limit = static_cast<qint64>(size_limit);
  HttpClient::Callbacks callbacks;
  // Anything arriving counts as progress.
  callbacks.progressed = [this] { stall_timer_->start(stall_timeout_); };
  callbacks.finished = [this](const HttpOutcome& outcome) { ReplyFinished(outcome); };
  request_ = client->Get(get, std::move(callbacks));
  stall_timer_->start(stall_timeout_);
  return true;
}

HttpClient* ActivationRunner::Client() {
  if (!client_tried_) {
    // Set before the attempt, so a failed load is not repeated: later requests find client_ null
    // and fail immediately.
    client_tried_ = true;
    const QStringList folders = module_folders_.isEmpty() ? ModuleFolders() : module_folders_;
    if (const auto create = reinterpret_cast<CreateHttpClient>(
            ModuleEntry(folders, kNetworkModuleFile, kNetworkModuleEntry, module_error_))) {
      client_ = create(this);
    }
  }
  return client_;
}

void ActivationRunner::ReplyFinished(const HttpOutcome& outcome) {
  stall_timer_->stop();
  // Pump does not loop while request_ is set, so it must be cleared before the call below.
  request_ = nullptr;
  FetchResult result;
  if (outcome.ok) {
    result.status = outcome.status;
    result.body = outcome.body.toStdString();
  }
  if (activation_ != nullptr) activation_->Deliver(result);
  Pump();
}

void ActivationRunner::Stalled() {
  if (request_ == nullptr || activation_ == nullptr) return;
  // Dropped before the failure is delivered, so a late answer cannot deliver a second result for
  // the same request.
  DropReply();
  activation_->Deliver({});
  Pump();
}

void ActivationRunner::TotalTimeUp() {
  if (activation_ == nullptr) return;
  DropReply();
  // The activation is expired rather than discarded, so that Pump can still carry it to its
  // Finished action.
  activation_->Expire();
  Pump();
}

void ActivationRunner::DropReply() {
  stall_timer_->stop();
  HttpRequest* request = std::exchange(request_, nullptr);
  if (request != nullptr) request->Drop();
}

}  // namespace orvanta::ui
