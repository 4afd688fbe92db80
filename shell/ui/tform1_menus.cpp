#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "document/working_copy.hpp"
#include "shell/ui/background_work.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/text_conversion.hpp"

namespace orvanta::ui {

namespace {

QAction* CreateAction(QObject* owner, const char* name, const QKeySequence& shortcut = {}) {
  auto* action = new QAction(QString::fromLatin1(name), owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}

QMenu* CreateMenu(QMenuBar* bar, const char* name) {
  auto* menu = new QMenu(QString::fromLatin1(name), bar);
  menu->setObjectName(QString::fromLatin1(name));
  bar->addMenu(menu);
  return menu;
}

}  // namespace

QAction* TForm1::Action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

void TForm1::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));

  QMenu* file = CreateMenu(bar, "MM_Arquivo");
  QAction* fresh = CreateAction(this, "MI_Novo", QKeySequence(Qt::CTRL | Qt::Key_N));
  QAction* open = CreateAction(this, "MI_Abrir", QKeySequence(Qt::CTRL | Qt::Key_A));
  QAction* save = CreateAction(this, "MI_Salvar", QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* save_as =
      CreateAction(this, "MI_SalvarComo", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  file->addActions({fresh, open, save, save_as});
  connect(fresh, &QAction::triggered, this, &TForm1::MI_NovoClick);
  connect(open, &QAction::triggered, this, &TForm1::MI_AbrirClick);
  connect(save, &QAction::triggered, this, &TForm1::MI_SalvarClick);
  connect(save_as, &QAction::triggered, this, &TForm1::MI_SalvarComoClick);

  QMenu* calculation = CreateMenu(bar, "MM_Calculo");
  QAction* explanation = CreateAction(this, "MI_Explicacao", QKeySequence(Qt::Key_F3));
  QAction* calculator = CreateAction(this, "MI_Calculadora", QKeySequence(Qt::Key_F4));
  QAction* calculate = CreateAction(this, "MI_Calculo", QKeySequence(Qt::Key_F5));
  QAction* rtf = CreateAction(this, "MI_ConverterRTF", QKeySequence(Qt::Key_F6));
  QAction* html = CreateAction(this, "MI_ConverterHTML", QKeySequence(Qt::Key_F7));
  calculation->addActions({explanation, calculator, calculate, rtf, html});
  connect(explanation, &QAction::triggered, this, &TForm1::MI_ExplicacaoClick);
  connect(calculator, &QAction::triggered, this, &TForm1::MI_CalculadoraClick);
  connect(calculate, &QAction::triggered, this, &TForm1::Button_CalcularClick);
  connect(rtf, &QAction::triggered, this, &TForm1::MenuItem_ConverterRTFClick);
  connect(html, &QAction::triggered, this, &TForm1::MenuItem_ConverterHTMLClick);

  QMenu* option = CreateMenu(bar, "MM_Opcao");
  QAction* language = CreateAction(this, "MI_Idioma");
  QAction* config = CreateAction(this, "MI_Config");
  option->addActions({language, config});
  connect(language, &QAction::triggered, this, &TForm1::MI_IdiomaClick);
  connect(config, &QAction::triggered, this, &TForm1::MI_ConfigClick);

  QMenu* help = CreateMenu(bar, "MM_ajuda");
  QAction* topics = CreateAction(this, "MI_Topicos", QKeySequence(Qt::Key_F1));
  QAction* about = CreateAction(this, "MI_sobre", QKeySequence(Qt::CTRL | Qt::Key_F1));
  help->addActions({topics, about});
  connect(topics, &QAction::triggered, this, &TForm1::MI_TopicosClick);
  connect(about, &QAction::triggered, this, &TForm1::MI_sobreClick);

  QAction* close = CreateAction(this, "MM_fechar");
  bar->addAction(close);
  connect(close, &QAction::triggered, this, &TForm1::MM_fecharClick);

  // Pop-up menu of the result view. Select All and Copy work from the whole window; the two
  // exports share F6 and F7 with the main menu, so theirs act only inside the open pop-up.
  PopupMenu_Resultado = new QMenu(this);
  PopupMenu_Resultado->setObjectName(QStringLiteral("PopupMenu_Resultado"));
  QAction* select = CreateAction(this, "MenuItem_Selecionar", QKeySequence(Qt::CTRL | Qt::Key_T));
  QAction* copy = CreateAction(this, "MenuItem_Copiar", QKeySequence(Qt::CTRL | Qt::Key_C));
  QAction* popup_rtf = CreateAction(this, "MenuItem_ConverterRTF", QKeySequence(Qt::Key_F6));
  QAction* popup_html = CreateAction(this, "MenuItem_ConverterHTML", QKeySequence(Qt::Key_F7));
  popup_rtf->setShortcutContext(Qt::WidgetShortcut);
  popup_html->setShortcutContext(Qt::WidgetShortcut);
  PopupMenu_Resultado->addActions({select, copy, popup_rtf, popup_html});
  addAction(select);
  addAction(copy);
  connect(select, &QAction::triggered, this, &TForm1::MenuItem_SelecionarClick);
  connect(copy, &QAction::triggered, this, &TForm1::MenuItem_CopiarClick);
  connect(popup_rtf, &QAction::triggered, this, &TForm1::MenuItem_ConverterRTFClick);
  connect(popup_html, &QAction::triggered, this, &TForm1::MenuItem_ConverterHTMLClick);
  SynEdit_Resultado->SetContextMenu(PopupMenu_Resultado);
}

void TForm1::MenuItem_SelecionarClick() {
  SynEdit_Resultado->SelectAll();
}

// A selection over many calculations is rendered from a copy of the document in the background.
void TForm1::MenuItem_CopiarClick() {
  const std::uint64_t start = SynEdit_Resultado->SelectionStart() - 1;
  const std::uint64_t end = SynEdit_Resultado->SelectionEnd() - 1;
  const WorkingIndex& index = SynEdit_Resultado->Index();
  if (start == end || index.Sections() == 0) return;
  const std::size_t first = index.SectionOfCharacter(start);
  const std::size_t sections = index.SectionOfCharacter(end - 1) - first + 1;
  if (sections <= background_from_) {
    SynEdit_Resultado->Copy();
    return;
  }
  if (BackgroundWorkRunning()) return;
  auto copy = std::make_shared<const WorkingCopy>(document_.Buffer_Calculos(), document_.Result());
  auto held = std::make_shared<const WorkingIndex>(index);
  auto text = std::make_shared<QString>();
  background_work_ = std::make_unique<BackgroundWork>(
      this, MenuCaption("MenuItem_Copiar"), sections,
      [copy, held, text, start, end, first](BackgroundWork::Progress& progress) {
        *text = ToQString(TextBetween(
            copy->Result(), *held, start, end, [&progress] { return progress.cancelled.load(); },
            [&progress, first](std::size_t section) { progress.done = section - first + 1; }));
        text->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      },
      [text](bool cancelled) {
        if (!cancelled) QGuiApplication::clipboard()->setText(*text);
      });
}

}  // namespace orvanta::ui
