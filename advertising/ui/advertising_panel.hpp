#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "advertising/activation.hpp"
#include "advertising/advertising_files.hpp"
#include "advertising/rotation.hpp"
#include "files/program_folders.hpp"

class QTimer;

namespace orvanta::ui {

class ActivationRunner;
class Dialogs;
class HtmlPanel;

// The advertising panel: a moment after the window is shown (and after a saved language
// change) the activation fetches the site's pages, or falls back to the installed ones; the
// panel then shows them one after another. The requests never hold up the window: the
// activation runs on, request by request, as their answers arrive. The panel shows local files
// only and hands web links to the desktop's browser. A page the panel refuses as too costly to
// show gives its step to the next page, and is passed over until its file changes.
class AdvertisingPanel : public QObject {
  Q_OBJECT

 public:
  // What the activation needs of the window around the panel: whether LC.INI was unusable and
  // whether the splash is up when an activation starts, and what to do with the actions that
  // concern the splash and the language window (every action but the requests reaches it, the
  // last of each activation being activation::Finished).
  struct Window {
    std::function<bool()> language_file_invalid;
    std::function<bool()> splash_up;
    std::function<void(const ActivationAction&)> act;
    // Runs as the advertising starts: a window slow to reach the screen still has its splash
    // first.
    std::function<void()> before_start;
  };

  AdvertisingPanel(HtmlPanel* panel, Dialogs& dialogs, const ProgramFolders& folders, Window window,
                   QObject* parent);
  ~AdvertisingPanel() override;

  // Steps 5 to 7 of the start-up: the addresses, then the start timer. The environment may name
  // another site (a local one for testing); an empty address keeps the advertising offline.
  void Start();
  // At the end of the run: no more timers or requests, and the fetched pages are deleted.
  void Stop();

  // The country suffix of the advertising's pages, from LC.INI's list.
  void SetSuffix(std::string suffix) { Sufixo_Publicidade_ = std::move(suffix); }
  const std::string& Sufixo_Publicidade() const { return Sufixo_Publicidade_; }
  // Empty when there is no site address: the advertising is then offline only and makes no
  // request.
  const std::string& URL_Publicidade() const { return URL_Publicidade_; }
  const AdvertisingState& State() const { return state_; }
  // What runs the activation's requests (its time-outs can be set).
  ActivationRunner& Requests() const { return *requests_; }

 public slots:
  // The start once the window is up, and the steps of the online and offline rotations.
  void Timer_Ini_PublTimer();
  void HTML_Publ_On_Line_TimerTimer();
  void HTML_Publ_Off_Line_TimerTimer();

 private:
  void Ativar_HTML_Publicidade();
  void ApplyActivationAction(const ActivationAction& action);
  enum class PageOutcome {
    Done,        // shown, or not there: the step is over
    Refused,     // read and refused by the panel
    PassedOver,  // refused before, unchanged since: not read
  };
  PageOutcome HTML_Publicidade_Abrir(const std::string& path);
  // Whether a rotation step ends with this page; counts the step's refusals.
  static bool StepDone(PageOutcome outcome, int& refusals);
  std::optional<std::filesystem::path> HTML_Publicidade_NovoGetImage(const QString& address) const;
  void IpHtmlPanel_PublicidadeHotClick(const QString& address);

  HtmlPanel* panel_;
  Dialogs& dialogs_;
  Window window_;
  std::string Sufixo_Publicidade_;
  std::string URL_Publicidade_;
  std::string Pagina_Publicidade_;
  AdvertisingState state_;
  RefusedPages refused_;
  FolderFiles files_;
  // Declared after the state and files it works on, so it goes first.
  std::unique_ptr<ActivationRunner> requests_;
  QTimer* Timer_Ini_Publ = nullptr;
  QTimer* HTML_Publ_On_Line_Timer = nullptr;
  QTimer* HTML_Publ_Off_Line_Timer = nullptr;
};

}  // namespace orvanta::ui
