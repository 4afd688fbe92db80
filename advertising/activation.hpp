#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "advertising/advertising_files.hpp"
#include "advertising/advertising_lists.hpp"
#include "advertising/page_rewriting.hpp"
#include "advertising/stored_files.hpp"

// Ativar_HTML_Publicidade as a machine driven by the outcomes of its requests: the window asks
// it for the next thing to do, runs each request without blocking and hands the outcome back;
// tests drive it with scripted answers. Everything else it does (reading the lists, rewriting
// and storing the pages and pictures, the offline index) happens inside, on the files passed in.
namespace orvanta {

enum class AdvertisingPhase { Idle, Activating, Online, Offline };

// The advertising's state, held by the main window for the whole run.
struct AdvertisingState {
  AdvertisingPhase phase = AdvertisingPhase::Idle;
  std::vector<std::string> Indice_Online;
  uint8_t Qtd_Publ_On_Line = 0;
  uint8_t Pos_Publ_On_Line = 0;
  std::array<bool, kMaxOnlinePages + 1> Publ_Baixada{};  // pages 1 to 20
  std::vector<std::string> Indice_Offline;
  uint8_t Qtd_Publ_Off_Line = 0;
  uint8_t Pos_Publ_Off_Line = 0;
  StoredFiles Lista_Buffer;
};

enum class FetchPurpose { Index, Page, Picture, ReplacementList, ReplacementFile };

// The most a request may bring: 64 KiB for the index and the replacement list, 1 MiB for a
// page, 4 MiB for a picture or a replaced file. A larger answer is a failed request.
std::size_t SizeLimit(FetchPurpose purpose);

// The outcome of one request: the HTTP status (0 when there was no answer: no connection, a
// time-out, an aborted or oversized transfer) and the body.
struct FetchResult {
  int status = 0;
  std::string body;
};

// A request succeeded when its status is 200 and its body is within the purpose's limit.
bool Succeeded(const FetchResult& result, FetchPurpose purpose);

// What the activation asks of the window, in order.
namespace activation {
// Obter_URL: one GET of the address; deliver its outcome with Activation::Deliver.
struct Fetch {
  std::string address;
  FetchPurpose purpose;
  std::size_t size_limit;
};
// Raise the splash's progress bar.
struct AdvanceSplash {
  int amount;
};
// Close and release the splash.
struct CloseSplash {};
// The language options window, as the menu opens it (it only takes the focus when open).
struct OpenLanguageWindow {};
// Start Timer_Fim_Apresentacao, which fills the splash's bar and closes it.
struct StartSplashEndTimer {};
// LC.INI was read afresh: the main window's ListaLC becomes these lines.
struct LanguageFileRead {
  std::vector<std::string> ListaLC;
};
// The activation is over: start the online rotation timer (Online), the offline one
// (Offline) or neither (Idle), and clear Apresentacao_Ativa.
struct Finished {
  AdvertisingPhase phase;
};
}  // namespace activation

using ActivationAction =
    std::variant<activation::Fetch, activation::AdvanceSplash, activation::CloseSplash,
                 activation::OpenLanguageWindow, activation::StartSplashEndTimer,
                 activation::LanguageFileRead, activation::Finished>;

struct ActivationInput {
  std::string URL_Publicidade;  // empty: offline only, no request is made
  std::string Pagina_Publicidade;
  std::string Sufixo_Publicidade;
  bool LC_Invalido = false;
  bool Apresentacao_Ativa = false;
};

// How many times in a row the activation starts itself again when the index, fetched once,
// cannot be fetched a second time; after that it goes offline.
inline constexpr int kMaxRestarts = 3;

class Activation {
 public:
  // Starts the activation: the window has stopped both rotation timers. `state` and `files`
  // must outlive the activation.
  Activation(ActivationInput input, AdvertisingState& state, AdvertisingFiles& files);

  // The next thing to do. A Fetch is returned again until its outcome is delivered; Finished
  // is returned from then on once the activation is over.
  ActivationAction Next();
  // The outcome of the pending Fetch (ignored when none is pending).
  void Deliver(const FetchResult& result);
  // The activation ran out of time: the pending request and every later one fail.
  void Expire();

  bool Done() const { return finished_; }

 private:
  enum class Step { Index, OnlineIndex, Page, Picture, ReplacementList, ReplacementFile };

  void StartActivation();
  void Request(std::string address, FetchPurpose purpose);
  void FailRequestsThatCannotBeMade();
  void Handle(const FetchResult& result);
  void HandleOnlineIndex(const FetchResult& result);
  void StartPage();
  void ContinuePage();
  void EndPage(bool stored);
  void StartReplacement();
  void NextReplacement();
  void EndOnlineIndexing();
  void HTML_Publ_Off_Line_Indice();
  void Finish();
  bool SplashUp() const { return apresentacao_ativa_; }

  ActivationInput input_;
  AdvertisingState& state_;
  AdvertisingFiles& files_;

  std::deque<ActivationAction> actions_;
  std::optional<activation::Fetch> pending_;
  Step step_ = Step::Index;
  bool apresentacao_ativa_;
  bool expired_ = false;
  bool finished_ = false;
  // Activations started again from the online indexing, each still to end after this one.
  int restarts_ = 0;
  // Whether the innermost activation's first request succeeded.
  bool index_answered_ = false;

  std::optional<OnlineIndex> index_;
  int page_ = 0;
  int progress_step_ = 0;
  int progress_remainder_ = 0;
  std::optional<PageRewriting> rewriting_;
  std::string picture_file_name_;
  int pictures_to_skip_ = 0;  // pictures of the page past kMostPicturesPerPage
  std::vector<Replacement> replacements_;
  std::size_t replacement_ = 0;
};

}  // namespace orvanta
