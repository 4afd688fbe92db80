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

// A menu item and the command it runs.
struct Item {
  const char* name;
  QKeySequence shortcut;
  void (TForm1::*command)();
};

QList<QAction*> AddItems(TForm1* window, QMenu* menu, std::initializer_list<Item> items) {
  QList<QAction*> actions;
  for (const Item& item : items) {
    QAction* action = CreateAction(window, item.name, item.shortcut);
    QObject::connect(action, &QAction::triggered, window, item.command);
    actions.append(action);
  }
  menu->addActions(actions);
  return actions;
}

}  // namespace

QAction* TForm1::Action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

void TForm1::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  AddItems(this, CreateMenu(bar, "MM_Arquivo"),
           {{"MI_Novo", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::MI_NovoClick},
            {"MI_Abrir", QKeySequence(Qt::CTRL | Qt::Key_A), &TForm1::MI_AbrirClick},
            {"MI_Salvar", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::MI_SalvarClick},
            {"MI_SalvarComo", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
             &TForm1::MI_SalvarComoClick}});
  AddItems(this, CreateMenu(bar, "MM_Calculo"),
           {{"MI_Explicacao", QKeySequence(Qt::Key_F3), &TForm1::MI_ExplicacaoClick},
            {"MI_Calculadora", QKeySequence(Qt::Key_F4), &TForm1::MI_CalculadoraClick},
            {"MI_Calculo", QKeySequence(Qt::Key_F5), &TForm1::Button_CalcularClick},
            {"MI_ConverterRTF", QKeySequence(Qt::Key_F6), &TForm1::MenuItem_ConverterRTFClick},
            {"MI_ConverterHTML", QKeySequence(Qt::Key_F7), &TForm1::MenuItem_ConverterHTMLClick}});
  AddItems(
      this, CreateMenu(bar, "MM_Opcao"),
      {{"MI_Idioma", {}, &TForm1::MI_IdiomaClick}, {"MI_Config", {}, &TForm1::MI_ConfigClick}});
  AddItems(this, CreateMenu(bar, "MM_ajuda"),
           {{"MI_Topicos", QKeySequence(Qt::Key_F1), &TForm1::MI_TopicosClick},
            {"MI_sobre", QKeySequence(Qt::CTRL | Qt::Key_F1), &TForm1::MI_sobreClick}});
  QAction* close = CreateAction(this, "MM_fechar");
  bar->addAction(close);
  connect(close, &QAction::triggered, this, &TForm1::MM_fecharClick);

  // Pop-up menu of the result view. Select All and Copy work from the whole window; the two
  // exports share F6 and F7 with the main menu, so theirs act only inside the open pop-up.
  PopupMenu_Resultado = new QMenu(this);
  PopupMenu_Resultado->setObjectName(QStringLiteral("PopupMenu_Resultado"));
  const QList<QAction*> items = AddItems(
      this, PopupMenu_Resultado,
      {{"MenuItem_Selecionar", QKeySequence(Qt::CTRL | Qt::Key_T),
        &TForm1::MenuItem_SelecionarClick},
       {"MenuItem_Copiar", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::MenuItem_CopiarClick},
       {"MenuItem_ConverterRTF", QKeySequence(Qt::Key_F6), &TForm1::MenuItem_ConverterRTFClick},
       {"MenuItem_ConverterHTML", QKeySequence(Qt::Key_F7), &TForm1::MenuItem_ConverterHTMLClick}});
  addAction(items[0]);
  addAction(items[1]);
  items[2]->setShortcutContext(Qt::WidgetShortcut);
  items[3]->setShortcutContext(Qt::WidgetShortcut);
  SynEdit_Resultado->SetContextMenu(PopupMenu_Resultado);
}

void TForm1::MenuItem_SelecionarClick() {
  SynEdit_Resultado->SelectAll();
}

// A selection over many calculations is rendered from a copy of the document in the background.
// One that reaches the end of the text while the view still measures the document goes on to the
// document's end, as the selection itself does once the view is whole.
void TForm1::MenuItem_CopiarClick() {
  const std::uint64_t start = SynEdit_Resultado->SelectionStart() - 1;
  const std::uint64_t end = SynEdit_Resultado->SelectionEnd() - 1;
  const WorkingIndex& index = SynEdit_Resultado->Index();
  if (start == end || index.Sections() == 0) return;
  const bool to_the_end = FillingResults() && end == index.CharacterCount();
  const std::size_t first = index.SectionOfCharacter(start);
  const std::size_t last =
      to_the_end ? document_.Result().Sections() - 1 : index.SectionOfCharacter(end - 1);
  const std::size_t sections = last - first + 1;
  if (sections <= background_from_ && !to_the_end) {
    SynEdit_Resultado->Copy();
    return;
  }
  if (BackgroundWorkRunning()) return;
  auto copy = std::make_shared<const WorkingCopy>(document_.Buffer_Calculos(), document_.Result());
  auto held = std::make_shared<const WorkingIndex>(index);
  auto text = std::make_shared<QString>();
  background_work_ = std::make_unique<BackgroundWork>(
      this, MenuCaption("MenuItem_Copiar"), sections,
      [copy, held, text, start, end, first, last](BackgroundWork::Progress& progress) {
        const auto stop = [&progress] { return progress.cancelled.load(); };
        std::string copied = TextBetween(
            copy->Result(), *held, start, end, stop,
            [&progress, first](std::size_t section) { progress.done = section - first + 1; });
        for (std::size_t section = held->Sections(); section <= last; ++section) {
          if (stop()) return;
          const std::shared_ptr<const Working::Lines> lines = copy->Result().RenderSection(section);
          for (const std::string& line : *lines) {
            copied.append(line).append("\r\n");
          }
          progress.done = section - first + 1;
        }
        *text = ToQString(copied);
        text->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      },
      [text](bool cancelled) {
        if (!cancelled) QGuiApplication::clipboard()->setText(*text);
      });
}

}  // namespace orvanta::ui
