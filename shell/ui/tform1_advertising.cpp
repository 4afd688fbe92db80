#include <QImage>
#include <QProgressBar>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <variant>

#include "advertising/advertising_addresses.hpp"
#include "advertising/page_rewriting.hpp"
#include "advertising/rotation.hpp"
#include "advertising/ui/activation_runner.hpp"
#include "build_config.hpp"
#include "document/text_file.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/first_frame.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"

// The advertising panel: a moment after the window is shown (and after a saved language
// change) the activation fetches the site's pages, or falls back to the installed ones; the
// panel then shows them one after another. The requests never hold up the window: the
// activation runs on, request by request, as their answers arrive. The panel shows local files
// only and hands web links to the desktop's browser.
namespace orvanta::ui {

namespace {

QTimer* CreateAdvertisingTimer(QObject* owner, const char* name, int interval) {
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(interval);
  return timer;
}

// A link that starts with "htt", "ftp" or "www" as the address the browser is given, when it
// is a whole http, https or ftp address with a host.
std::optional<QString> BrowserAddress(const QString& link) {
  QString address = link.trimmed();
  const QString start = address.left(3).toLower();
  if (start == QLatin1String("www")) {
    address.prepend(QStringLiteral("http://"));
  } else if (start == QLatin1String("ftp") && !address.contains(QLatin1String("://"))) {
    address.prepend(QStringLiteral("ftp://"));
  } else if (start != QLatin1String("htt") && start != QLatin1String("ftp")) {
    return std::nullopt;
  }
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
       scheme != QLatin1String("ftp"))) {
    return std::nullopt;
  }
  return address;
}

// The local paths the advertising shows: only under "Publ", the cache's or the installed one.
bool InAdvertisingFolder(std::string_view path) {
  return path.size() > 5 && (path.starts_with("Publ\\") || path.starts_with("Publ/"));
}

}  // namespace

void TForm1::ConnectAdvertising() {
  Timer_Ini_Publ = CreateAdvertisingTimer(this, "Timer_Ini_Publ", kStartInterval);
  Timer_Ini_Publ->setSingleShot(true);
  HTML_Publ_On_Line_Timer =
      CreateAdvertisingTimer(this, "HTML_Publ_On_Line_Timer", kOnlineInterval);
  HTML_Publ_Off_Line_Timer =
      CreateAdvertisingTimer(this, "HTML_Publ_Off_Line_Timer", kOfflineInterval);
  connect(Timer_Ini_Publ, &QTimer::timeout, this, &TForm1::Timer_Ini_PublTimer);
  connect(HTML_Publ_On_Line_Timer, &QTimer::timeout, this, &TForm1::HTML_Publ_On_Line_TimerTimer);
  connect(HTML_Publ_Off_Line_Timer, &QTimer::timeout, this, &TForm1::HTML_Publ_Off_Line_TimerTimer);

  IpHtmlPanel_Publicidade->document()->setDefaultStyleSheet(
      QStringLiteral("pre, code, tt { font-family: \"Courier New\", monospace; }"));
  IpHtmlPanel_Publicidade->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  IpHtmlPanel_Publicidade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  IpHtmlPanel_Publicidade->SetPictureSource(
      [this](const QString& address) { return HTML_Publicidade_NovoGetImage(address); });
  IpHtmlPanel_Publicidade->SetDefaultPicture(DefaultPictureOf(folders_.data));
  connect(IpHtmlPanel_Publicidade, &HtmlPanel::LinkClicked, this,
          &TForm1::IpHtmlPanel_PublicidadeHotClick);
}

// Steps 5 to 7 of the start-up: the addresses, then the start timer. The environment may name
// another site (a local one for testing); an empty address keeps the advertising offline.
void TForm1::RunPresentationStart() {
  URL_Publicidade_ = orvanta::URL_Publicidade(
      Endereco_Site(std::getenv(kSiteAddressVariable), build_config::kSiteAddress));
  Pagina_Publicidade_ = std::string(kPagina_Publicidade);
  Timer_Ini_Publ->start();
}

void TForm1::Timer_Ini_PublTimer() {
  Timer_Ini_Publ->stop();
  // A window slow to reach the screen still has its splash before the advertising starts.
  if (splash_after_first_frame_ != nullptr) splash_after_first_frame_->RunNow();
  Ativar_HTML_Publicidade();
}

void TForm1::Ativar_HTML_Publicidade() {
  HTML_Publ_On_Line_Timer->stop();
  HTML_Publ_Off_Line_Timer->stop();
  ActivationInput input{URL_Publicidade_, Pagina_Publicidade_, Sufixo_Publicidade_, LC_Invalido_,
                        Apresentacao_Ativa_};
  advertising_requests_->Start(
      std::move(input), advertising_, advertising_files_,
      [this](const ActivationAction& action) { ApplyActivationAction(action); });
}

void TForm1::ApplyActivationAction(const ActivationAction& action) {
  if (const auto* advance = std::get_if<activation::AdvanceSplash>(&action)) {
    // The user may have closed the splash early.
    if (QProgressBar* bar = ProgressBar_Carregar()) bar->setValue(bar->value() + advance->amount);
  } else if (std::holds_alternative<activation::CloseSplash>(action)) {
    CloseSplash();
  } else if (std::holds_alternative<activation::OpenLanguageWindow>(action)) {
    MI_IdiomaClick();
  } else if (std::holds_alternative<activation::StartSplashEndTimer>(action)) {
    StartSplashEnding();
  } else if (const auto* read = std::get_if<activation::LanguageFileRead>(&action)) {
    ListaLC_ = read->ListaLC;
  } else if (const auto* finished = std::get_if<activation::Finished>(&action)) {
    if (finished->phase == AdvertisingPhase::Online) HTML_Publ_On_Line_Timer->start();
    if (finished->phase == AdvertisingPhase::Offline) HTML_Publ_Off_Line_Timer->start();
    Apresentacao_Ativa_ = false;
  }
}

void TForm1::HTML_Publ_On_Line_TimerTimer() {
  const RotationStep step = OnlineRotationStep(advertising_);
  if (step.kind == RotationStep::Kind::Show) HTML_Publicidade_Abrir(step.page);
}

void TForm1::HTML_Publ_Off_Line_TimerTimer() {
  const RotationStep step = OfflineRotationStep(advertising_);
  if (step.kind == RotationStep::Kind::Show) {
    HTML_Publicidade_Abrir(step.page);
  } else if (step.kind == RotationStep::Kind::Activate) {
    HTML_Publ_Off_Line_Timer->stop();
    Ativar_HTML_Publicidade();
  }
}

// A page that is not there (deleted during the run, say) leaves the panel as it is.
void TForm1::HTML_Publicidade_Abrir(const std::string& path) {
  if (!InAdvertisingFolder(path)) return;
  const std::optional<std::filesystem::path> file = advertising_files_.Locate(path);
  if (!file) return;
  const FileRead page = ReadFile(*file, kPageFileLimit);
  if (!page.ok()) return;
  IpHtmlPanel_Publicidade->ShowPage(page.bytes);
}

// Pictures come from local files under "Publ" only (the page rewriting's placeholder among
// them); for anything else, or a picture that is missing or does not load, the panel draws the
// default picture.
std::optional<std::filesystem::path> TForm1::HTML_Publicidade_NovoGetImage(
    const QString& address) const {
  const std::string path = ToCp1252(address);
  if (!InAdvertisingFolder(path)) return std::nullopt;
  return advertising_files_.Locate(path);
}

// Web and FTP links go to the desktop's browser as web addresses ("www..." as "http://www...",
// "ftp..." without a scheme as "ftp://ftp..."); every other address (mail, files, other schemes,
// local paths) does nothing.
void TForm1::IpHtmlPanel_PublicidadeHotClick(const QString& address) {
  if (const std::optional<QString> web = BrowserAddress(address)) dialogs_.OpenWebAddress(*web);
}

void TForm1::FormClose() {
  Timer_Ini_Publ->stop();
  HTML_Publ_Off_Line_Timer->stop();
  HTML_Publ_On_Line_Timer->stop();
  advertising_requests_->Stop();
  advertising_.Lista_Buffer.BufferExcluir(advertising_files_);
}

}  // namespace orvanta::ui
