/*
 * Builds the window's menu bar and the result view's pop-up menu, and ties each item to the
 * command it runs. CreateMenus lays out both, in the order in which the entries appear. Ordinary
 * items go through AddItems, which connects a TForm1 method; exports go through AddExportItems,
 * which takes names and keys from the format's entry and hands the format to one shared command.
 * The result view must already exist, since the finished pop-up is attached to it at the end.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "export/result_export.hpp"
#include "shell/ui/result_output.hpp"
#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"

namespace orvanta::ui {

namespace {

// The name becomes both the first text and the objectName, by which other code finds the action,
// as ShowPicturesPane does with "MI_Pictures". Without a shortcut argument the action gets no key.
// The owner deletes it.
QAction* CreateAction(QObject* owner, const char* name, const QKeySequence& shortcut = {}) {
  auto* action = new QAction(QString::fromLatin1(name), owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}

// Each call appends to the bar, so the order of the calls is the order of the menus on screen.
QMenu* CreateMenu(QMenuBar* bar, const char* name) {
  auto* menu = new QMenu(QString::fromLatin1(name), bar);
  menu->setObjectName(QString::fromLatin1(name));
  bar->addMenu(menu);
  return menu;
}

// A menu item and the command it runs.
struct Item {
  const char* name;
  // Left empty as {} for an item without a key, such as MI_Idioma.
  QKeySequence shortcut;
  void (TForm1::*command)();
};

QList<QAction*> AddItems(TForm1* window, QMenu* menu, std::initializer_list<Item> items) {
  QList<QAction*> actions;
  for (const Item& item : items) {
    QAction* action = CreateAction(window, item.name, item.shortcut);
    // The checked state that triggered carries is dropped, as the commands take no arguments;
    // MI_PicturesClick therefore flips pictures_shown_ instead of reading the tick.
    QObject::connect(action, &QAction::triggered, window, item.command);
    actions.append(action);
  }
  menu->addActions(actions);
  return actions;
}

// The items of the export formats, in the given order: their main-menu items or, `popup`, their
// pop-up items. Each runs `command` with its format.
QList<QAction*> AddExportItems(TForm1* window, QMenu* menu,
                               std::initializer_list<ExportFormat> formats, bool popup,
                               const std::function<void(ExportFormat)>& command) {
  QList<QAction*> actions;
  for (const ExportFormat format : formats) {
    const ExportFormatEntry& entry = ExportFormatOf(format);
    QAction* action = CreateAction(window, popup ? entry.popup_item : entry.menu_item,
                                   QKeySequence(QString::fromLatin1(entry.shortcut)));
    // The main menu's twin holds the same key and runs it from the window; bound to the pop-up
    // alone, this one never makes the key ambiguous.
    if (popup) action->setShortcutContext(Qt::WidgetShortcut);
    // Both are captured by value: the action fires long after this function's parameters and loop
    // variable are gone.
    QObject::connect(action, &QAction::triggered, window, [command, format] { command(format); });
    actions.append(action);
  }
  menu->addActions(actions);
  return actions;
}

}  // namespace

void TForm1::CreateMenus() {
  // Captures the window, not output_, which is therefore looked up when an item is triggered
  // rather than while the menus are built.
  const auto export_command = [this](ExportFormat format) { output_->Export(format); };
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  QMenu* file = CreateMenu(bar, "MM_Arquivo");
  AddItems(this, file,
           {{"MI_Novo", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::MI_NovoClick},
            {"MI_Abrir", QKeySequence(Qt::CTRL | Qt::Key_A), &TForm1::MI_AbrirClick},
            {"MI_Salvar", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::MI_SalvarClick},
            {"MI_SalvarComo", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
             &TForm1::MI_SalvarComoClick}});
  file->addSeparator();
  AddItems(this, file,
           {{"MI_Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P), &TForm1::MI_ImprimirClick}});
  AddExportItems(this, file, {ExportFormat::kPdf}, false, export_command);
  QMenu* calculation = CreateMenu(bar, "MM_Calculo");
  AddItems(this, calculation,
           {{"MI_Explicacao", QKeySequence(Qt::Key_F3), &TForm1::MI_ExplicacaoClick},
            {"MI_Calculadora", QKeySequence(Qt::Key_F4), &TForm1::MI_CalculadoraClick},
            {"MI_Calculo", QKeySequence(Qt::Key_F5), &TForm1::Button_CalcularClick}});
  // The list holds exactly one action, so front() is MI_Pictures. It must be checkable for the
  // setChecked call in ShowPicturesPane to show a tick.
  AddItems(this, calculation,
           {{"MI_Pictures", QKeySequence(Qt::Key_F9), &TForm1::MI_PicturesClick}})
      .front()
      ->setCheckable(true);
  AddExportItems(this, calculation, {ExportFormat::kRtf, ExportFormat::kHtml}, false,
                 export_command);
  calculation->addSeparator();
  AddItems(this, calculation,
           {{"MI_FolhaPratica", {}, &TForm1::MI_FolhaPraticaClick},
            {"MI_Pratica", QKeySequence(Qt::Key_F8), &TForm1::MI_PraticaClick}});
  AddItems(
      this, CreateMenu(bar, "MM_Opcao"),
      {{"MI_Idioma", {}, &TForm1::MI_IdiomaClick}, {"MI_Config", {}, &TForm1::MI_ConfigClick}});
  AddItems(this, CreateMenu(bar, "MM_ajuda"),
           {{"MI_Topicos", QKeySequence(Qt::Key_F1), &TForm1::MI_TopicosClick},
            {"MI_sobre", QKeySequence(Qt::CTRL | Qt::Key_F1), &TForm1::MI_sobreClick}});
  // Sits directly on the bar with no menu below it, so a click on it runs the command at once;
  // AddItems needs a menu, hence the connection by hand.
  QAction* close = CreateAction(this, "MM_fechar");
  bar->addAction(close);
  connect(close, &QAction::triggered, this, &TForm1::MM_fecharClick);

  // Pop-up menu of the result view. Select All and Copy work from the whole window; the
  // exports share their keys with the main menu.
  ui_.PopupMenu_Resultado = new QMenu(this);
  ui_.PopupMenu_Resultado->setObjectName(QStringLiteral("PopupMenu_Resultado"));
  // AddItems puts the two actions in the pop-up, which does not hang from the menu bar; adding
  // them to the window as well is what makes Ctrl+T and Ctrl+C respond while the pop-up is closed.
  addActions(AddItems(
      this, ui_.PopupMenu_Resultado,
      {{"MenuItem_Selecionar", QKeySequence(Qt::CTRL | Qt::Key_T),
        &TForm1::MenuItem_SelecionarClick},
       {"MenuItem_Copiar", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::MenuItem_CopiarClick}}));
  AddExportItems(this, ui_.PopupMenu_Resultado, {ExportFormat::kRtf, ExportFormat::kHtml}, true,
                 export_command);
  ui_.SynEdit_Resultado->SetContextMenu(ui_.PopupMenu_Resultado);
}

}  // namespace orvanta::ui
