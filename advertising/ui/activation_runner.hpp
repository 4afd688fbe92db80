#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "advertising/activation.hpp"
#include "advertising/ui/http_client.hpp"

class QTimer;

namespace orvanta::ui {

// Runs an advertising activation on the window's thread without ever waiting: each request the
// activation asks for (Obter_URL) goes out through the network module, loaded with the first
// request, and its outcome is handed back when it arrives, so the window keeps answering input
// all the while. Every other action of the activation goes to the handler given at the start,
// in order. Without the module every request fails, as it does offline.
class ActivationRunner : public QObject {
  Q_OBJECT

 public:
  using ActionHandler = std::function<void(const ActivationAction& action)>;

  // A request that brings nothing for this long fails; so does every request still to come once
  // an activation has run for the total bound.
  static constexpr std::chrono::milliseconds kStallTimeout{10000};
  static constexpr std::chrono::milliseconds kTotalTimeout{120000};

  explicit ActivationRunner(QObject* parent = nullptr);
  ~ActivationRunner() override;

  void SetStallTimeout(std::chrono::milliseconds timeout) { stall_timeout_ = timeout; }
  void SetTotalTimeout(std::chrono::milliseconds timeout) { total_timeout_ = timeout; }
  // Where the network module is looked for (widgets/program_modules.hpp); before the first
  // request only.
  void SetModuleFolders(QStringList folders) { module_folders_ = std::move(folders); }
  // Why the network module could not be loaded; empty while it loaded or was never needed.
  const QString& ModuleError() const { return module_error_; }

  // Starts an activation in place of any still running, which is dropped with its request.
  // `state` and `files` must outlive the activation; the handler gets every action but the
  // requests, the last one being activation::Finished. An activation that needs no request
  // (offline only) runs to its end before Start returns.
  void Start(ActivationInput input, AdvertisingState& state, AdvertisingFiles& files,
             ActionHandler handler);
  // Drops the running activation, if any, and its request; the handler hears nothing more.
  void Stop();
  bool Running() const { return activation_ != nullptr; }

 private:
  // Hands the activation's actions on until it waits for a request or is over.
  void Pump();
  // Obter_URL: one GET of an absolute http or https address, bounded to `size_limit` bytes;
  // false when no request can be made for it (the outcome is then a failure at once).
  bool Obter_URL(const std::string& address, std::size_t size_limit);
  // The network module's client, loaded with the first request; null when it cannot be.
  HttpClient* Client();
  void ReplyFinished(const HttpOutcome& outcome);
  void Stalled();
  void TotalTimeUp();
  // Forgets the request under way, aborting it without hearing its outcome.
  void DropReply();

  QStringList module_folders_;
  HttpClient* client_ = nullptr;  // a child of this runner, made with the first request
  bool client_tried_ = false;
  QString module_error_;
  QTimer* stall_timer_ = nullptr;
  QTimer* total_timer_ = nullptr;
  std::chrono::milliseconds stall_timeout_ = kStallTimeout;
  std::chrono::milliseconds total_timeout_ = kTotalTimeout;

  std::unique_ptr<Activation> activation_;
  ActionHandler handler_;
  // Counts the activations started, so that a handler that starts or stops one is noticed.
  unsigned generation_ = 0;

  HttpRequest* request_ = nullptr;  // the client's, under way
};

}  // namespace orvanta::ui
