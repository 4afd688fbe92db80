#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/program_folders.hpp"
#include "help/help_topics.hpp"
#include "localization/window_messages.hpp"
#include "widgets/secondary_window.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvanta::ui {

class Dialogs;
class HtmlPanel;

// The help topics window: the topic list of help\Topics.INI in the language of LC.INI, the
// selected topic's page, and the two searches (titles of all topics, or the text of the page
// shown). Its components carry their names as objectName. Pages and pictures come from the
// data folder; the page of the in-page search, help\FindType2.Html, is written to the cache
// folder. The window has no outcome: the user closes it.
class TForm5 : public SecondaryWindow {
  Q_OBJECT

 public:
  // Runs FormCreate: reads LC.INI and the topic index and opens the first topic's page.
  TForm5(Dialogs& dialogs, const ProgramFolders& folders, QWidget* parent = nullptr);
  ~TForm5() override;

  // Applies a language code of the table (compared exactly) to the captions and the message
  // store, and loads that language's topic list; any other code changes nothing. Without a
  // usable index the window shows its two error banners, no topics and no search.
  void PTraduzir(std::string_view language_code);
  const TopicsMessages& Messages() const { return messages_; }

  // Opens a page named as the index and the pages name them ("help\Page.Html"), a file of the
  // data folder. An address naming no file there changes nothing.
  void Abrir_HTML_Coneteudo(const QString& address);
  // The file of the picture a page names: in the data folder (for the search's page, also the
  // cache folder). The panel draws the default picture ErroOpenImagem.xpm, when installed, for
  // a picture that has none.
  std::optional<std::filesystem::path> NovoGetImage(const QString& address) const;

  // State, read side.
  const std::vector<Topic>& Lista_Topicos() const { return Lista_Topicos_; }
  std::size_t Qtd_Topicos() const { return Qtd_Topicos_; }
  // The page shown (code page 1252), as the in-page search finds it; empty when the panel
  // refused the page as too costly to show.
  const std::string& Texto_Pagina() const { return Texto_Pagina_; }
  // The file of the page shown; empty before any page.
  const std::filesystem::path& ShownPageFile() const { return shown_page_; }

 public slots:
  void ListBox_TopicoSelectionChange();
  void IpHtmlPanel_ConteudoHotClick(const QString& address);
  void Button_PesquisarClick();
  void Button_RemoverClick();

 private:
  void FormCreate();
  void CreateComponents();
  void ShowTopics();
  void ShowIndexError();
  void FitMinimumSize();
  // Shows a page file; its pictures are looked for in `picture_folders`. False when the file
  // cannot be read (the panel then keeps its page).
  bool OpenPageFile(const std::filesystem::path& file,
                    std::vector<std::filesystem::path> picture_folders);
  void SearchTitles(const std::string& keyword);
  void SearchThisPage(const std::string& keyword);
  // A warning about what the user typed: a plain box. A search's result: an information box.
  void Warn(const std::string& cp1252_text);
  void Inform(const std::string& cp1252_text);

  Dialogs& dialogs_;
  const ProgramFolders folders_;
  TopicsMessages messages_;
  std::string language_;

  std::vector<Topic> Lista_Topicos_;
  std::size_t Qtd_Topicos_ = 0;
  std::string Texto_Pagina_;
  std::filesystem::path shown_page_;
  std::vector<std::filesystem::path> picture_folders_;

  QLabel* Image_logo = nullptr;
  QLabel* Label_Pesquisar = nullptr;
  QLineEdit* Edit_Pesquisar = nullptr;
  QPushButton* Button_Pesquisar = nullptr;
  QLabel* Label_Tipo = nullptr;
  QComboBox* ComboBox_Tipo = nullptr;
  QPushButton* Button_Remover = nullptr;
  QPushButton* Button_Erro_Topics = nullptr;
  QPushButton* Button_Erro_Topics2 = nullptr;
  QLabel* Label_Topico = nullptr;
  QListWidget* ListBox_Topico = nullptr;
  QLabel* Label_Conteudo = nullptr;
  HtmlPanel* IpHtmlPanel_Conteudo = nullptr;
  QListWidget* ListBox_Endereco = nullptr;
};

}  // namespace orvanta::ui
