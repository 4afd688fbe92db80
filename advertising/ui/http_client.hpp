#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

class QObject;

namespace orvanta::ui {

// The advertising's HTTP requests, made by the network module (liborvanta-network.so), which
// the program loads with the first request: an offline start never loads Qt Network, TLS or
// the network stack's other libraries (see widgets/program_modules.hpp).

struct HttpGet {
  QUrl url;  // absolute http or https
  QByteArray user_agent;
  int max_redirects = 0;  // followed only when no less safe (never https to http)
  qint64 size_limit = 0;  // a body larger than this fails the request
};

struct HttpOutcome {
  bool ok = false;  // a body within its limit arrived (whatever the status)
  int status = 0;
  QByteArray body;
};

// A GET under way. It belongs to the client, which deletes it some time after its end.
class HttpRequest {
 public:
  // Ends the request at once and silently: no callback is called after it.
  virtual void Drop() = 0;

 protected:
  ~HttpRequest() = default;
};

class HttpClient {
 public:
  struct Callbacks {
    std::function<void()> progressed;                  // something arrived
    std::function<void(const HttpOutcome&)> finished;  // the end, once, from the event loop
  };

  virtual ~HttpClient() = default;
  // Starts the request; its callbacks are called on the thread that started it.
  virtual HttpRequest* Get(const HttpGet& get, Callbacks callbacks) = 0;
};

inline constexpr const char* kNetworkModuleFile = "liborvanta-network.so";
// Named after the version, so that a module of another build is never called.
inline constexpr const char* kNetworkModuleEntry = "orvanta_create_http_client_v1";
// The entry point: a new client owned by `parent` (Qt's ownership).
using CreateHttpClient = HttpClient* (*)(QObject* parent);

}  // namespace orvanta::ui
