/*
 * Lays out the splash and sizes it to its language. The constructor sets the window up, creates
 * the parts and their layout, then reads the language and passes it to PTraduzir, which fills in
 * the texts, fits them to the width and finally derives the height from the result. Clicks on the
 * invitation and the maker's logo are handed to the Dialogs object, which must outlive the window.
 * The progress bar is only created here; its value is moved from outside.
 */
#include "help/ui/tform2.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "build_config.hpp"
#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/named_components.hpp"
#include "widgets/text_conversion.hpp"
#include "widgets/type_growth.hpp"
#include "widgets/window_texts.hpp"

namespace orvanta::ui {

namespace {

// The width is the base that large type may widen, and the height is a minimum. kGap is both the
// spacing in the layouts and a term in the sums of FitTexts, so the two stay in step.
constexpr int kWidth = 390;
constexpr int kHeight = 260;
constexpr int kBarHeight = 14;
constexpr int kGap = 8;

}  // namespace

TForm2::TForm2(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::SplashScreen | Qt::FramelessWindowHint |
                          Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("TForm2"));
  // Never shown on a title bar (there is none), but what a screen reader names the window.
  setWindowTitle(ToQString(kProgramTitle));
  // Showing the window does not activate it, so the window in use keeps the keyboard; the
  // WindowDoesNotAcceptFocus flag asks the same of the window system.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(kWidth, kHeight);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  // The parts come first: FormCreate ends in PTraduzir, which needs the labels and the installed
  // layout.
  CreateComponents();
  FormCreate(folders);
}

TForm2::~TForm2() = default;

void TForm2::CreateComponents() {
  presentation_ = CreatePresentation(this);
  const PresentationComponents& p = presentation_;

  ProgressBar_Carregar_ = Create<QProgressBar>(this, "ProgressBar_Carregar");
  ProgressBar_Carregar_->setRange(0, 100);
  ProgressBar_Carregar_->setValue(0);
  ProgressBar_Carregar_->setTextVisible(false);
  ProgressBar_Carregar_->setFixedHeight(kBarHeight);

  // Here the country and the year are bold as well (the About window keeps them plain).
  for (QLabel* label : {p.Label_Pais, p.Label_Ano}) {
    // Done before any text is fitted, since FitTexts measures with the label's own font and bold
    // type runs wider.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
  }

  // Wrapping makes these labels' height depend on their width, and PTraduzir relies on that when
  // it asks the layout for a height.
  for (QLabel* label : {p.Label_Software, p.Label_Distribuicao, p.Label_Convite, p.Label_Direito,
                        p.Label_Desenvolvedor, p.Label_Documentacao}) {
    label->setWordWrap(true);
  }

  auto* versions = new QVBoxLayout;
  versions->setSpacing(0);
  for (QLabel* label : p.VersionLines()) {
    versions->addWidget(label);
  }
  versions->addStretch(1);
  auto* top = new QHBoxLayout;
  top->setSpacing(kGap);
  top->addWidget(p.Image_logo_Software, 0, Qt::AlignTop);
  top->addLayout(versions, 1);

  auto* made = new QVBoxLayout;
  made->setSpacing(0);
  made->addStretch(1);
  made->addWidget(p.Label_Pais);
  made->addWidget(p.Label_Ano);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(kGap);
  bottom->addLayout(made, 1);
  bottom->addWidget(p.Image_logo, 0, Qt::AlignBottom);

  // Constructed with the window as parent, so it becomes the window's layout; PTraduzir and
  // FitTexts use layout() without a null check.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 4, 6, 4);
  column->setSpacing(2);
  column->addLayout(top);
  column->addWidget(p.Label_Software);
  column->addWidget(p.Label_Distribuicao);
  column->addWidget(ProgressBar_Carregar_);
  column->addWidget(p.Label_Convite);
  column->addWidget(p.Label_Direito);
  column->addWidget(p.Label_Desenvolvedor);
  column->addWidget(p.Label_Documentacao);
  column->addStretch(1);
  column->addLayout(bottom);

  CallOnClick(p.Label_Convite, [this] { Label_ConviteClick(); });
  CallOnClick(p.Image_logo, [this] { Image_logoClick(); });
}

void TForm2::FormCreate(const ProgramFolders& folders) {
  PTraduzir(SecondaryWindowLanguage(LerLC(folders.LcFile())));
}

// The order matters: texts first, then the fitting, which may add a line break or shrink type, and
// the height last because it depends on both.
void TForm2::PTraduzir(std::string_view language_code) {
  ApplyEntries(Window::TForm2, language_code, WindowTexts(this));
  ApplyAccessibleTexts(this, Window::TForm2, language_code);
  FitTexts();
  // The width stays (wider only for large type); a language whose sentences wrap to more lines
  // gets the height they need.
  const int width = Grown(kWidth, TypeGrowth(this));
  // A layout that needs 300 pixels gets 300, while one that needs 240 still gets the 260 of
  // kHeight.
  setFixedSize(width, std::max(kHeight, layout()->totalHeightForWidth(width)));
}

void TForm2::FitTexts() {
  const QMargins margins = layout()->contentsMargins();
  // Must use the same grown width as PTraduzir. Without growth this is 390 - 6 - 6 = 378 pixels.
  const int inner = Grown(kWidth, TypeGrowth(this)) - margins.left() - margins.right();
  const PresentationComponents& p = presentation_;
  KeepAddressWhole(p.Label_Convite, inner);
  // The lines beside the logos do not wrap: on a desktop whose type runs wide they get
  // smaller instead.
  for (QLabel* label : p.VersionLines()) {
    // Room left beside the 198-pixel product logo: 378 - 198 - 8 = 172 pixels when the type has
    // not grown.
    FitWidth(label, inner - p.Image_logo_Software->width() - kGap);
  }
  for (QLabel* label : {p.Label_Pais, p.Label_Ano}) {
    // The same sum with the 136-pixel maker's logo leaves 234 pixels.
    FitWidth(label, inner - p.Image_logo->width() - kGap);
  }
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centres on the first show only, so a later show keeps the position the window has then.
  if (centred_) return;
  centred_ = true;
  if (const QScreen* shown_on = screen()) {
    // Puts the window's middle on the middle of the area left free by taskbars. With 1920 x 1040
    // free at the origin, a 390 x 260 splash moves to (959 - 194, 519 - 129) = (765, 390).
    move(shown_on->availableGeometry().center() - rect().center());
  }
}

void TForm2::closeEvent(QCloseEvent* event) {
  // Sent before the base class handles the event, so a directly connected slot runs while the
  // window is still in use. Such a slot must not delete it on the spot; deleteLater is the way.
  emit Closed();
  QWidget::closeEvent(event);
}

void TForm2::Label_ConviteClick() {
  dialogs_.OpenWebAddress(QString::fromUtf8(build_config::kSiteAddress));
}

void TForm2::Image_logoClick() {
  dialogs_.OpenWebAddress(QString::fromUtf8(build_config::kSiteAddress));
}

}  // namespace orvanta::ui
