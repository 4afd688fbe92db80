/*
 * Runs the help window: a topic list, the page of the selected topic and two keyword searches.
 * PTraduzir applies a language: it fills the captions and the message store, then loads the index
 * into Lista_Topicos_, from which ShowTopics rebuilds the lists. Pages go through OpenPageFile,
 * which keeps the shown file, its picture folders and its text in step. The in-page search marks
 * that text, writes it to the cache folder and opens it the same way. ShowTopics emits no
 * selection signal, so its callers open the first page themselves.
 */
#include "help/ui/tform5.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <system_error>

#include "files/text_file.hpp"
#include "localization/catalogue.hpp"
#include "localization/lc_ini.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/file_error_message.hpp"
#include "widgets/html_panel.hpp"
#include "widgets/named_components.hpp"
#include "widgets/path_conversion.hpp"
#include "widgets/text_conversion.hpp"
#include "widgets/type_growth.hpp"
#include "widgets/window_texts.hpp"

namespace orvanta::ui {

namespace {

// The least size in pixels; FitMinimumSize raises either side when the texts of a language need
// more room.
constexpr int kMinimumWidth = 624;
constexpr int kMinimumHeight = 416;
constexpr int kStartWidth = 760;
constexpr int kStartHeight = 520;
constexpr int kTopicListWidth = 200;

// An index or page address ("help\Topics.INI") as a file of `folder`.
std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view address) {
  // Outside Windows a backslash is an ordinary character of a file name, so it has to become a
  // slash before the parts count as folder and file. The address must be relative: joining an
  // absolute path would discard `folder`.
  std::string relative(address);
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return folder / std::filesystem::path(relative);
}

// Changes only the weight of the font the component already has, so its family and size stay.
void MakeBold(QWidget* component) {
  QFont font = component->font();
  font.setBold(true);
  component->setFont(font);
}

QPushButton* CreateButton(QWidget* parent, const char* name) {
  return CreateWithText<QPushButton>(parent, name);
}

// Addresses the desktop's browser opens; any other address names a help page.
bool IsWebAddress(const QString& address) {
  // Three letters cover both http and https, and lowering them makes "HTTP" count too.
  // "help\Page.Html" gives "hel" and stays a help page; an address shorter than three letters
  // matches nothing.
  const QString start = address.left(3).toLower();
  return start == QLatin1String("htt") || start == QLatin1String("ftp") ||
         start == QLatin1String("www");
}

}  // namespace

// The components must exist before FormCreate, which puts texts and topics into them and opens the
// first page.
TForm5::TForm5(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent)
    : SecondaryWindow(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      folders_(folders) {
  setObjectName(QStringLiteral("TForm5"));
  setWindowTitle(QStringLiteral("Topics for Help"));
  resize(kStartWidth, kStartHeight);
  CreateComponents();
  FormCreate();
}

TForm5::~TForm5() = default;

void TForm5::CreateComponents() {
  Image_logo = Create<QLabel>(this, "Image_logo");
  Image_logo->setFixedSize(136, 40);
  Image_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image_logo->setPixmap(QPixmap(QStringLiteral(":/logo_orvanta.bmp")));

  Label_Pesquisar = CreateLabel(this, "Label_Pesquisar");
  Edit_Pesquisar = Create<QLineEdit>(this, "Edit_Pesquisar");
  Button_Pesquisar = CreateButton(this, "Button_Pesquisar");
  MakeBold(Button_Pesquisar);
  Label_Tipo = CreateLabel(this, "Label_Tipo");
  ComboBox_Tipo = CreateEditableList(this, "ComboBox_Tipo");
  ComboBox_Tipo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Button_Remover = CreateButton(this, "Button_Remover");
  MakeBold(Button_Remover);
  // Its place is kept while it is hidden, so showing it moves nothing.
  QSizePolicy keeps_place = Button_Remover->sizePolicy();
  keeps_place.setRetainSizeWhenHidden(true);
  Button_Remover->setSizePolicy(keeps_place);
  Button_Remover->hide();

  Button_Erro_Topics = CreateButton(this, "Button_Erro_Topics");
  Button_Erro_Topics2 = CreateButton(this, "Button_Erro_Topics2");
  // These buttons serve as notices: no click is connected, and without focus they stay out of the
  // Tab order. They remain hidden until ShowIndexError.
  for (QPushButton* banner : {Button_Erro_Topics, Button_Erro_Topics2}) {
    MakeBold(banner);
    banner->setFocusPolicy(Qt::NoFocus);
    banner->hide();
  }

  Label_Topico = CreateLabel(this, "Label_Topico");
  ListBox_Topico = Create<QListWidget>(this, "ListBox_Topico");
  ListBox_Topico->setWordWrap(true);
  ListBox_Topico->setSpacing(2);  // a title on two lines still reads as one topic
  ListBox_Topico->setFixedWidth(Grown(kTopicListWidth, TypeGrowth(this)));
  Label_Conteudo = CreateLabel(this, "Label_Conteudo");
  // Set up completely before FormCreate opens a page, because a default style sheet applies only
  // to HTML that is set after it.
  IpHtmlPanel_Conteudo = new HtmlPanel(this);
  IpHtmlPanel_Conteudo->setObjectName(QStringLiteral("IpHtmlPanel_Conteudo"));
  IpHtmlPanel_Conteudo->setFrameShape(QFrame::Box);
  IpHtmlPanel_Conteudo->setLineWidth(1);
  // The worked examples read at the size of the text around them, whatever size the page
  // gives the block that holds them.
  IpHtmlPanel_Conteudo->document()->setDefaultStyleSheet(
      QStringLiteral("pre, code, tt { font-family: \"Courier New\", monospace; font-size: %1pt; }")
          .arg(IpHtmlPanel_Conteudo->font().pointSizeF()));
  // NovoGetImage looks in the folders of the current page at the moment of the call, so the source
  // is set once and serves every page.
  IpHtmlPanel_Conteudo->SetPictureSource(
      [this](const QString& address) { return NovoGetImage(address); });
  IpHtmlPanel_Conteudo->SetDefaultPicture(DefaultPictureOf(folders_.data));
  // Never shown: row n holds the page address of the topic in row n of ListBox_Topico, so both
  // lists must be filled and cleared together.
  ListBox_Endereco = Create<QListWidget>(this, "ListBox_Endereco");
  ListBox_Endereco->hide();

  auto* search = new QGridLayout;
  search->addWidget(Label_Pesquisar, 0, 0);
  search->addWidget(Edit_Pesquisar, 0, 1, 1, 2);
  search->addWidget(Button_Pesquisar, 0, 3);
  search->addWidget(Label_Tipo, 1, 0);
  search->addWidget(ComboBox_Tipo, 1, 1);
  search->addWidget(Button_Remover, 1, 2, Qt::AlignLeft);
  // The keyword field spans columns 1 and 2, so the spare width given to column 2 lengthens the
  // field while the type list in column 1 keeps its own width.
  search->setColumnStretch(2, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(Image_logo, 0, Qt::AlignTop);
  top->addLayout(search, 1);

  auto* body = new QGridLayout;
  body->addWidget(Label_Topico, 0, 0);
  body->addWidget(Label_Conteudo, 0, 1);
  body->addWidget(ListBox_Topico, 1, 0);
  body->addWidget(IpHtmlPanel_Conteudo, 1, 1);
  body->setColumnStretch(1, 1);
  body->setRowStretch(1, 1);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(4, 4, 4, 4);
  window->addLayout(top);
  window->addWidget(Button_Erro_Topics);
  window->addWidget(Button_Erro_Topics2);
  window->addLayout(body, 1);

  LinkLabel(Label_Pesquisar, Edit_Pesquisar);
  LinkLabel(Label_Tipo, ComboBox_Tipo);
  LinkLabel(Label_Topico, ListBox_Topico);
  LinkLabel(Label_Conteudo, IpHtmlPanel_Conteudo);

  setTabOrder(Edit_Pesquisar, Button_Pesquisar);
  setTabOrder(Button_Pesquisar, ComboBox_Tipo);
  setTabOrder(ComboBox_Tipo, Button_Remover);
  setTabOrder(Button_Remover, ListBox_Topico);
  setTabOrder(ListBox_Topico, IpHtmlPanel_Conteudo);

  connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm5::Button_PesquisarClick);
  // Enter in the keyword field searches, as long as the Search button may be used.
  connect(Edit_Pesquisar, &QLineEdit::returnPressed, this, [this] {
    if (Button_Pesquisar->isEnabled()) Button_PesquisarClick();
  });
  connect(Button_Remover, &QPushButton::clicked, this, &TForm5::Button_RemoverClick);
  connect(ListBox_Topico, &QListWidget::currentRowChanged, this,
          &TForm5::ListBox_TopicoSelectionChange);
  // Clicking the selected topic again brings its page back after an in-page search.
  connect(ListBox_Topico, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = ListBox_Topico->row(item);
    if (row < 0 || row >= ListBox_Endereco->count()) return;
    const std::optional<std::filesystem::path> file =
        LocalFileOf(ListBox_Endereco->item(row)->text(), {folders_.data});
    // A click on another topic has already opened its page through currentRowChanged, so the files
    // are equal and nothing loads twice. They differ after an in-page search, whose page is a
    // cache file, or after a link led elsewhere.
    if (file != shown_page_) ListBox_TopicoSelectionChange();
  });
  connect(IpHtmlPanel_Conteudo, &HtmlPanel::LinkClicked, this,
          &TForm5::IpHtmlPanel_ConteudoHotClick);
}

// Reads LC.INI afresh on each call, so Button_RemoverClick also picks up a language saved since
// the window was opened.
void TForm5::FormCreate() {
  PTraduzir(SecondaryWindowLanguage(LerLC(folders_.LcFile())));
}

void TForm5::PTraduzir(std::string_view language_code) {
  const std::vector<CatalogueEntry> entries = WindowEntries(Window::TForm5, language_code);
  // No entries means that the code is not in the language table; leaving before any member is
  // touched keeps the window as it was.
  if (entries.empty()) return;
  language_ = std::string(language_code);
  // Read before the texts are applied, because the presence of an index decides whether the
  // banners get theirs.
  const std::optional<std::vector<Topic>> index = Ler_Topicos(
      ReadFileIfPresent(FileIn(folders_.data, kTopicsIndex), kSmallFileLimit), language_code);
  const WindowTexts texts(
      this, [this](const std::string& name, const std::string& text) { messages_.Set(name, text); },
      // The banners get their texts only when they are to be shown.
      [has_index = index.has_value()](const std::string& name, const std::string&) {
        return has_index && name.starts_with("Button_Erro_Topics");
      });
  // Must come before a page is opened: OpenPageFile takes Msg_PaginaRecusada from messages_ when
  // the panel refuses a page.
  ApplyEntries(Window::TForm5, language_code, texts);
  // Measured after the texts are applied, since the width the search types need depends on the
  // language.
  ComboBox_Tipo->setMinimumWidth(ComboBox_Tipo->sizeHint().width());
  if (index) {
    Lista_Topicos_ = *index;
    Qtd_Topicos_ = Lista_Topicos_.size();
    ShowTopics();
    // ShowTopics selects row 0 silently, so the page is opened here. front() relies on Ler_Topicos
    // returning at least one topic whenever it returns a list.
    Abrir_HTML_Coneteudo(ToQString(Lista_Topicos_.front().page_address));
  } else {
    ShowIndexError();
  }
  ApplyAccessibleTexts(this, Window::TForm5, language_code);
  // Comes last, because the new captions and any visible banner count towards the layout's
  // minimum.
  FitMinimumSize();
}

void TForm5::FitMinimumSize() {
  // Never smaller than the texts of the language need.
  layout()->activate();
  // Each side takes the larger value: a layout needing 700 by 300 gives a minimum of 700 by 416.
  setMinimumSize(layout()->minimumSize().expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
}

// Fills both lists in one loop, which keeps their rows matched. It also undoes ShowIndexError, for
// when an index can be read after one that could not.
void TForm5::ShowTopics() {
  Button_Erro_Topics->hide();
  Button_Erro_Topics2->hide();
  ListBox_Topico->setEnabled(true);
  Button_Pesquisar->setEnabled(true);
  // Without this, selecting row 0 would emit currentRowChanged and open the page a second time, as
  // the callers open it too.
  const QSignalBlocker quiet(ListBox_Topico);
  ListBox_Topico->clear();
  ListBox_Endereco->clear();
  for (const Topic& topic : Lista_Topicos_) {
    ListBox_Topico->addItem(ToQString(topic.title));
    ListBox_Endereco->addItem(ToQString(topic.page_address));
  }
  // The first topic is the one whose page is opened.
  ListBox_Topico->setCurrentRow(Lista_Topicos_.empty() ? -1 : 0);
}

// Disabling the Search button also stops Enter in the keyword field, which checks the button
// first. The page panel is left as it is.
void TForm5::ShowIndexError() {
  Lista_Topicos_.clear();
  Qtd_Topicos_ = 0;
  {
    const QSignalBlocker quiet(ListBox_Topico);
    ListBox_Topico->clear();
  }
  ListBox_Endereco->clear();
  Button_Erro_Topics->show();
  Button_Erro_Topics2->show();
  ListBox_Topico->setEnabled(false);
  Button_Pesquisar->setEnabled(false);
}

void TForm5::Abrir_HTML_Coneteudo(const QString& address) {
  if (const std::optional<std::filesystem::path> file = LocalFileOf(address, {folders_.data})) {
    OpenPageFile(*file, {folders_.data});
  }
}

bool TForm5::OpenPageFile(const std::filesystem::path& file,
                          std::vector<std::filesystem::path> picture_folders) {
  // Nothing is assigned until the file has been read, so after a failure the members still
  // describe the page in the panel.
  FileRead page = ReadFile(file, kPageFileLimit);
  if (!page.ok()) return false;
  shown_page_ = file;
  // Set before ShowPage, so that pictures requested while the new page is loaded are looked for in
  // its own folders.
  picture_folders_ = std::move(picture_folders);
  // A page too costly to show leaves nothing for the in-page search, and the panel says why.
  if (IpHtmlPanel_Conteudo->ShowPage(page.bytes)) {
    Texto_Pagina_ = std::move(page.bytes);
  } else {
    Texto_Pagina_.clear();
    // The message is plain text placed inside HTML, hence the escaping, and it is converted
    // because the panel is given pages as code page 1252 bytes. shown_page_ still names the
    // refused file.
    IpHtmlPanel_Conteudo->ShowPage(
        "<html><body><p>" + ToCp1252(ToQString(messages_.Msg_PaginaRecusada).toHtmlEscaped()) +
        "</p></body></html>");
  }
  return true;
}

std::optional<std::filesystem::path> TForm5::NovoGetImage(const QString& address) const {
  return LocalFileOf(address, picture_folders_);
}

void TForm5::ListBox_TopicoSelectionChange() {
  const int row = ListBox_Topico->currentRow();
  // The row is -1 when nothing is selected, as after a title search that kept no topic.
  if (row < 0 || row >= ListBox_Endereco->count()) return;
  Abrir_HTML_Coneteudo(ListBox_Endereco->item(row)->text());
}

void TForm5::IpHtmlPanel_ConteudoHotClick(const QString& address) {
  if (!IsWebAddress(address)) {
    Abrir_HTML_Coneteudo(address);
  } else if (address.startsWith(QLatin1String("www"), Qt::CaseInsensitive)) {
    // An address starting with "www" has no scheme, so one is put in front before it goes to the
    // browser.
    dialogs_.OpenWebAddress(QStringLiteral("http://") + address);
  } else {
    dialogs_.OpenWebAddress(address);
  }
}

void TForm5::Button_PesquisarClick() {
  // Converted to the code page of the page text, so that the search compares like bytes.
  const std::string keyword = ToCp1252(Edit_Pesquisar->text());
  if (keyword.empty()) {
    Warn(messages_.Msg_PesquisaSemChave);
    return;
  }
  // The type list is editable, so its text may be anything the user typed; text that matches no
  // search type gives a warning and no search.
  switch (TypeOfSearch(ToCp1252(ComboBox_Tipo->currentText()))) {
    case SearchType::kUnknown:
      Warn(messages_.Msg_PesquisaSemTipo);
      return;
    case SearchType::kAllTopics:
      SearchTitles(keyword);
      break;
    case SearchType::kInThisTopic:
      SearchThisPage(keyword);
      break;
  }
}

// Filters the list as it stands, not the whole index, so a second search narrows the result of the
// first until Button_Remover reloads everything.
void TForm5::SearchTitles(const std::string& keyword) {
  Button_Remover->show();
  Edit_Pesquisar->setEnabled(false);
  const TitleSearch search = Filtrar_Topicos(Lista_Topicos_, keyword);
  Qtd_Topicos_ = search.count;
  // A list that was not searched keeps what it shows; otherwise the first kept topic is the
  // selected one, as its page is opened.
  if (search.kept != Lista_Topicos_ || Qtd_Topicos_ >= 1) {
    Lista_Topicos_ = search.kept;
    ShowTopics();
  }
  // Without a match the page on show stays; otherwise this is the page of the row ShowTopics has
  // just selected.
  if (Qtd_Topicos_ >= 1) Abrir_HTML_Coneteudo(ToQString(Lista_Topicos_.front().page_address));
  Inform(OccurrencesMessage(Qtd_Topicos_, messages_));
  Edit_Pesquisar->setEnabled(true);
}

// The marked page goes through a file so that OpenPageFile can treat it like any other;
// shown_page_ then names the cache file, which lets a click on the selected topic bring the
// original page back.
void TForm5::SearchThisPage(const std::string& keyword) {
  PageMarks marks = Marcar_Ocorrencias(Texto_Pagina_, keyword);
  Texto_Pagina_ = std::move(marks.page);
  const std::filesystem::path file = FileIn(folders_.cache, kSearchResultPage);
  // Failure is reported through this code instead of an exception; a folder that already exists is
  // no error.
  std::error_code folder_error;
  std::filesystem::create_directories(file.parent_path(), folder_error);
  std::optional<FileError> error;
  if (folder_error) {
    error = FileError{file.parent_path(), folder_error};
  } else {
    error = WriteFileAtomically(file, Texto_Pagina_, LinkAtTarget::kReplace);
  }
  if (error) {
    dialogs_.Message(this, ToQString(kProgramTitle),
                     FileErrorMessage(messages_.Msg_ErroGravar, *error, language_),
                     Dialogs::Icon::Error);
    return;
  }
  // Its pictures and links are the page's own, found in the data folder.
  OpenPageFile(file, {folders_.data, folders_.cache});
  // Only the page was moved out of `marks`, so its count can still be read here.
  Inform(OccurrencesMessage(marks.count, messages_));
}

void TForm5::Button_RemoverClick() {
  Button_Remover->hide();
  // As when the window was created: language, captions, search type, the whole list and the
  // first page; the keyword stays.
  FormCreate();
}

void TForm5::Warn(const std::string& cp1252_text) {
  dialogs_.Message(this, ToQString(kProgramTitle), ToQString(cp1252_text), Dialogs::Icon::Plain);
}

void TForm5::Inform(const std::string& cp1252_text) {
  dialogs_.Message(this, ToQString(kProgramTitle), ToQString(cp1252_text),
                   Dialogs::Icon::Information);
}

}  // namespace orvanta::ui
