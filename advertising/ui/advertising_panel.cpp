#include "advertising/ui/advertising_panel.hpp"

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
#include "files/text_file.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/text_conversion.hpp"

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

AdvertisingPanel::AdvertisingPanel(HtmlPanel* panel, Dialogs& dialogs,
                                   const ProgramFolders& folders, Window window, QObject* parent)
    : QObject(parent),
      panel_(panel),
      dialogs_(dialogs),
      window_(std::move(window)),
      files_(folders),
      requests_(std::make_unique<ActivationRunner>()) {
  setObjectName(QStringLiteral("AdvertisingPanel"));
  Timer_Ini_Publ = CreateAdvertisingTimer(this, "Timer_Ini_Publ", kStartInterval);
  Timer_Ini_Publ->setSingleShot(true);
  HTML_Publ_On_Line_Timer =
      CreateAdvertisingTimer(this, "HTML_Publ_On_Line_Timer", kOnlineInterval);
  HTML_Publ_Off_Line_Timer =
      CreateAdvertisingTimer(this, "HTML_Publ_Off_Line_Timer", kOfflineInterval);
  connect(Timer_Ini_Publ, &QTimer::timeout, this, &AdvertisingPanel::Timer_Ini_PublTimer);
  connect(HTML_Publ_On_Line_Timer, &QTimer::timeout, this,
          &AdvertisingPanel::HTML_Publ_On_Line_TimerTimer);
  connect(HTML_Publ_Off_Line_Timer, &QTimer::timeout, this,
          &AdvertisingPanel::HTML_Publ_Off_Line_TimerTimer);

  panel_->document()->setDefaultStyleSheet(
      QStringLiteral("pre, code, tt { font-family: \"Courier New\", monospace; }"));
  panel_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  panel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panel_->SetPictureSource(
      [this](const QString& address) { return HTML_Publicidade_NovoGetImage(address); });
  panel_->SetDefaultPicture(DefaultPictureOf(folders.data));
  connect(panel_, &HtmlPanel::LinkClicked, this,
          &AdvertisingPanel::IpHtmlPanel_PublicidadeHotClick);
}

AdvertisingPanel::~AdvertisingPanel() = default;

void AdvertisingPanel::Start() {
  URL_Publicidade_ = orvanta::URL_Publicidade(
      Endereco_Site(std::getenv(kSiteAddressVariable), build_config::kSiteAddress));
  Pagina_Publicidade_ = std::string(kPagina_Publicidade);
  Timer_Ini_Publ->start();
}

void AdvertisingPanel::Timer_Ini_PublTimer() {
  Timer_Ini_Publ->stop();
  if (window_.before_start) window_.before_start();
  Ativar_HTML_Publicidade();
}

void AdvertisingPanel::Ativar_HTML_Publicidade() {
  HTML_Publ_On_Line_Timer->stop();
  HTML_Publ_Off_Line_Timer->stop();
  ActivationInput input{URL_Publicidade_, Pagina_Publicidade_, Sufixo_Publicidade_,
                        window_.language_file_invalid(), window_.splash_up()};
  requests_->Start(std::move(input), state_, files_,
                   [this](const ActivationAction& action) { ApplyActivationAction(action); });
}

void AdvertisingPanel::ApplyActivationAction(const ActivationAction& action) {
  if (const auto* finished = std::get_if<activation::Finished>(&action)) {
    if (finished->phase == AdvertisingPhase::Online) HTML_Publ_On_Line_Timer->start();
    if (finished->phase == AdvertisingPhase::Offline) HTML_Publ_Off_Line_Timer->start();
  }
  window_.act(action);
}

// A page refused gives its step to the next one, as far as one pass over the pages and
// kMostRefusalsPerStep refusals go.
void AdvertisingPanel::HTML_Publ_On_Line_TimerTimer() {
  int refusals = 0;
  for (int step_taken = 0; step_taken <= state_.Qtd_Publ_On_Line; ++step_taken) {
    const RotationStep step = OnlineRotationStep(state_);
    if (step.kind != RotationStep::Kind::Show ||
        StepDone(HTML_Publicidade_Abrir(step.page), refusals)) {
      return;
    }
  }
}

void AdvertisingPanel::HTML_Publ_Off_Line_TimerTimer() {
  int refusals = 0;
  for (int step_taken = 0; step_taken <= state_.Qtd_Publ_Off_Line; ++step_taken) {
    const RotationStep step = OfflineRotationStep(state_);
    if (step.kind == RotationStep::Kind::Show) {
      if (StepDone(HTML_Publicidade_Abrir(step.page), refusals)) return;
    } else {
      if (step.kind == RotationStep::Kind::Activate) {
        HTML_Publ_Off_Line_Timer->stop();
        Ativar_HTML_Publicidade();
      }
      return;
    }
  }
}

bool AdvertisingPanel::StepDone(PageOutcome outcome, int& refusals) {
  if (outcome == PageOutcome::Refused) return ++refusals >= kMostRefusalsPerStep;
  return outcome == PageOutcome::Done;
}

// A page that is not there (deleted during the run, say) leaves the panel as it is. A page the
// panel refuses is not read again until its file changes.
AdvertisingPanel::PageOutcome AdvertisingPanel::HTML_Publicidade_Abrir(const std::string& path) {
  if (!InAdvertisingFolder(path)) return PageOutcome::Done;
  const std::optional<std::filesystem::path> file = files_.Locate(path);
  if (!file) return PageOutcome::Done;
  const std::optional<PageVersion> version = VersionOf(*file);
  if (version && refused_.Refused(path, *version)) return PageOutcome::PassedOver;
  const FileRead page = ReadFile(*file, kPageFileLimit);
  if (!page.ok()) return PageOutcome::Done;
  if (panel_->ShowPage(page.bytes)) return PageOutcome::Done;
  if (version) refused_.Refuse(path, *version);
  return PageOutcome::Refused;
}

// Pictures come from local files under "Publ" only (the page rewriting's placeholder among
// them); for anything else, or a picture that is missing or does not load, the panel draws the
// default picture.
std::optional<std::filesystem::path> AdvertisingPanel::HTML_Publicidade_NovoGetImage(
    const QString& address) const {
  const std::string path = ToCp1252(address);
  if (!InAdvertisingFolder(path)) return std::nullopt;
  return files_.Locate(path);
}

// Web and FTP links go to the desktop's browser as web addresses ("www..." as "http://www...",
// "ftp..." without a scheme as "ftp://ftp..."); every other address (mail, files, other schemes,
// local paths) does nothing.
void AdvertisingPanel::IpHtmlPanel_PublicidadeHotClick(const QString& address) {
  if (const std::optional<QString> web = BrowserAddress(address)) dialogs_.OpenWebAddress(*web);
}

void AdvertisingPanel::Stop() {
  Timer_Ini_Publ->stop();
  HTML_Publ_Off_Line_Timer->stop();
  HTML_Publ_On_Line_Timer->stop();
  requests_->Stop();
  state_.Lista_Buffer.BufferExcluir(files_);
}

}  // namespace orvanta::ui
