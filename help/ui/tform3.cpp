/*
 * Lays out the About window, which shows the shared presentation parts above and below a scrolling
 * licence text. The constructor creates the parts, then reads the language and passes it to
 * PTraduzir, which fills in the texts and raises the minimum size to what they need. Unlike the
 * splash it can be resized, and the licence box takes up the extra height. The close button
 * reports its outcome through SetOutcome, and clicks on the invitation and the maker's logo go to
 * the Dialogs object, which must outlive the window.
 */
#include "help/ui/tform3.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "build_config.hpp"
#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/named_components.hpp"
#include "widgets/program_fonts.hpp"
#include "widgets/text_conversion.hpp"
#include "widgets/window_texts.hpp"

namespace orvanta::ui {

namespace {

// The window opens at 640 x 480 and can be made smaller down to 585 x 390, or to a larger limit
// that PTraduzir finds for the language.
constexpr int kMinimumWidth = 585;
constexpr int kMinimumHeight = 390;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kLicencePixels = 14;

}  // namespace

QFont LicenceFont() {
  QFont font = FixedPitchFont(QStringLiteral("Lucida Console"));
  // A size in pixels does not follow the desktop's point size, so the licence type keeps its
  // height when the other texts grow.
  font.setPixelSize(kLicencePixels);
  return font;
}

TForm3::TForm3(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent)
    : SecondaryWindow(parent, Qt::Window), dialogs_(dialogs) {
  setObjectName(QStringLiteral("TForm3"));
  setWindowTitle(QStringLiteral("TForm3"));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kWidth, kHeight);
  // FormCreate relies on this having run: it puts text in Memo_Licensa, gives it the focus and
  // measures the layout.
  CreateComponents();
  FormCreate(folders);
}

TForm3::~TForm3() = default;

void TForm3::CreateComponents() {
  presentation_ = CreatePresentation(this);
  const PresentationComponents& p = presentation_;

  Panel1 = Create<QFrame>(this, "Panel1");
  Panel1->setFixedHeight(9);
  // A child widget does not paint its own background by default; without this the green set below
  // would not show and the band would be invisible.
  Panel1->setAutoFillBackground(true);
  QPalette green = Panel1->palette();
  green.setColor(QPalette::Window, QColor(0, 64, 0));
  Panel1->setPalette(green);

  Label_Licensa = CreateLabel(this, "Label_Licensa");
  // This copy is used again for Button_Fechar further down, so the button takes the label's family
  // and size as well as the weight.
  QFont bold = Label_Licensa->font();
  bold.setBold(true);
  Label_Licensa->setFont(bold);

  Memo_Licensa = Create<QPlainTextEdit>(this, "Memo_Licensa");
  Memo_Licensa->setReadOnly(true);
  // Read with the window's width: the agreement's paragraphs are single long lines. A word
  // wider than the box (a web address in a narrow window) brings the horizontal bar.
  Memo_Licensa->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo_Licensa->setWordWrapMode(QTextOption::WordWrap);
  Memo_Licensa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo_Licensa->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo_Licensa->setFont(LicenceFont());
  // Paper and ink are set together, so a dark desktop theme cannot leave light text on the white
  // box.
  QPalette paper = Memo_Licensa->palette();
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  Memo_Licensa->setPalette(paper);

  Button_Fechar = CreateWithText<QPushButton>(this, "Button_Fechar");
  Button_Fechar->setFont(bold);

  // CreatePresentation sets no alignment for these five. They stand at the right edge here, under
  // the maker's logo and opposite the close button.
  for (QLabel* label :
       {p.Label_Pais, p.Label_Ano, p.Label_Direito, p.Label_Desenvolvedor, p.Label_Documentacao}) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  auto* versions = new QVBoxLayout;
  versions->setSpacing(0);
  for (QLabel* label : p.VersionLines()) {
    versions->addWidget(label);
  }
  versions->addStretch(1);
  auto* maker = new QVBoxLayout;
  maker->setSpacing(0);
  maker->addWidget(p.Image_logo, 0, Qt::AlignRight);
  maker->addWidget(p.Label_Pais);
  maker->addWidget(p.Label_Ano);
  maker->addStretch(1);
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(p.Image_logo_Software, 0, Qt::AlignTop);
  top->addLayout(versions, 1);
  top->addLayout(maker);

  auto* rights = new QVBoxLayout;
  rights->setSpacing(0);
  rights->addWidget(p.Label_Direito);
  rights->addWidget(p.Label_Desenvolvedor);
  rights->addWidget(p.Label_Documentacao);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(12);
  bottom->addWidget(Button_Fechar, 0, Qt::AlignBottom | Qt::AlignLeft);
  bottom->addLayout(rights, 1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 6, 6, 6);
  column->setSpacing(3);
  column->addLayout(top);
  column->addWidget(p.Label_Software);
  column->addWidget(p.Label_Distribuicao);
  column->addWidget(Panel1);
  column->addWidget(p.Label_Convite);
  column->addWidget(Label_Licensa);
  // The only item in this column with a stretch factor, so height gained by enlarging the window
  // goes to the licence text.
  column->addWidget(Memo_Licensa, 1);
  column->addLayout(bottom);

  CallOnClick(p.Label_Convite, [this] { Label_ConviteClick(); });
  CallOnClick(p.Image_logo, [this] { Image_logoClick(); });
  connect(Button_Fechar, &QPushButton::clicked, this, &TForm3::Button_FecharClick);
  LinkLabel(Label_Licensa, Memo_Licensa);
  // The two calls form a chain, the second starting where the first ends: Tab goes from the
  // licence to the close button and then to the invitation.
  setTabOrder(Memo_Licensa, Button_Fechar);
  setTabOrder(Button_Fechar, p.Label_Convite);
}

void TForm3::FormCreate(const ProgramFolders& folders) {
  PTraduzir(SecondaryWindowLanguage(LerLC(folders.LcFile())));
  // The window is not shown yet, so the focus takes effect once it becomes active. The arrow and
  // page keys then scroll the licence without a click first.
  Memo_Licensa->setFocus(Qt::OtherFocusReason);
}

void TForm3::PTraduzir(std::string_view language_code) {
  // The callback handles the licence itself and returns true for it; for other names it returns
  // false and touches nothing. It captures this window and is used only during this call.
  const WindowTexts texts(this, {}, [this](const std::string& name, const std::string& text) {
    if (name != "Memo_Licensa") return false;
    // Line ends become single newlines, so "a\r\nb" is stored as "a\nb". setPlainText replaces the
    // former text, so a change of language leaves nothing of the old one behind.
    Memo_Licensa->setPlainText(
        ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return true;
  });
  ApplyEntries(Window::TForm3, language_code, texts);
  ApplyAccessibleTexts(this, Window::TForm3, language_code);
  // Never smaller than the texts of the language need.
  layout()->activate();
  // Takes the larger value for each side: a layout that needs 610 x 350 gives 610 x 390. Comparing
  // with the constants and not with the present minimum lets the limit come down again for a
  // language with shorter texts.
  setMinimumSize(layout()->minimumSize().expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
}

void TForm3::Label_ConviteClick() {
  dialogs_.OpenWebAddress(QString::fromUtf8(build_config::kSiteAddress));
}

void TForm3::Image_logoClick() {
  dialogs_.OpenWebAddress(QString::fromUtf8(build_config::kSiteAddress));
}

// Does not call close() itself; it only passes on that the button ended the window.
void TForm3::Button_FecharClick() {
  SetOutcome(WindowOutcome::kClosedByButton);
}

}  // namespace orvanta::ui
