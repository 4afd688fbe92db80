#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "shell/ui/result_view.hpp"
#include "shell/ui/tform1.hpp"

namespace orvanta::ui {

namespace {

QAction* CriarAcao(QObject* dono, const char* nome, const QKeySequence& atalho = {}) {
  auto* acao = new QAction(QString::fromLatin1(nome), dono);
  acao->setObjectName(QString::fromLatin1(nome));
  acao->setShortcut(atalho);
  return acao;
}

QMenu* CriarMenu(QMenuBar* barra, const char* nome) {
  auto* menu = new QMenu(QString::fromLatin1(nome), barra);
  menu->setObjectName(QString::fromLatin1(nome));
  barra->addMenu(menu);
  return menu;
}

}  // namespace

QAction* TForm1::Acao(const char* nome) const {
  return findChild<QAction*>(QString::fromLatin1(nome));
}

void TForm1::CriarMenus() {
  QMenuBar* barra = menuBar();
  barra->setObjectName(QStringLiteral("MainMenu"));

  QMenu* arquivo = CriarMenu(barra, "MM_Arquivo");
  QAction* novo = CriarAcao(this, "MI_Novo", QKeySequence(Qt::CTRL | Qt::Key_N));
  QAction* abrir = CriarAcao(this, "MI_Abrir", QKeySequence(Qt::CTRL | Qt::Key_A));
  QAction* salvar = CriarAcao(this, "MI_Salvar", QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* salvar_como =
      CriarAcao(this, "MI_SalvarComo", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  arquivo->addActions({novo, abrir, salvar, salvar_como});
  connect(novo, &QAction::triggered, this, &TForm1::MI_NovoClick);
  connect(abrir, &QAction::triggered, this, &TForm1::MI_AbrirClick);
  connect(salvar, &QAction::triggered, this, &TForm1::MI_SalvarClick);
  connect(salvar_como, &QAction::triggered, this, &TForm1::MI_SalvarComoClick);

  QMenu* calculo = CriarMenu(barra, "MM_Calculo");
  QAction* explicacao = CriarAcao(this, "MI_Explicacao", QKeySequence(Qt::Key_F3));
  QAction* calculadora = CriarAcao(this, "MI_Calculadora", QKeySequence(Qt::Key_F4));
  QAction* calcular = CriarAcao(this, "MI_Calculo", QKeySequence(Qt::Key_F5));
  QAction* rtf = CriarAcao(this, "MI_ConverterRTF", QKeySequence(Qt::Key_F6));
  QAction* html = CriarAcao(this, "MI_ConverterHTML", QKeySequence(Qt::Key_F7));
  calculo->addActions({explicacao, calculadora, calcular, rtf, html});
  connect(explicacao, &QAction::triggered, this, &TForm1::MI_ExplicacaoClick);
  connect(calculadora, &QAction::triggered, this, &TForm1::MI_CalculadoraClick);
  connect(calcular, &QAction::triggered, this, &TForm1::Button_CalcularClick);
  connect(rtf, &QAction::triggered, this, &TForm1::MenuItem_ConverterRTFClick);
  connect(html, &QAction::triggered, this, &TForm1::MenuItem_ConverterHTMLClick);

  QMenu* opcao = CriarMenu(barra, "MM_Opcao");
  QAction* idioma = CriarAcao(this, "MI_Idioma");
  QAction* config = CriarAcao(this, "MI_Config");
  opcao->addActions({idioma, config});
  connect(idioma, &QAction::triggered, this, &TForm1::MI_IdiomaClick);
  connect(config, &QAction::triggered, this, &TForm1::MI_ConfigClick);

  QMenu* ajuda = CriarMenu(barra, "MM_ajuda");
  QAction* topicos = CriarAcao(this, "MI_Topicos", QKeySequence(Qt::Key_F1));
  QAction* sobre = CriarAcao(this, "MI_sobre", QKeySequence(Qt::CTRL | Qt::Key_F1));
  ajuda->addActions({topicos, sobre});
  connect(topicos, &QAction::triggered, this, &TForm1::MI_TopicosClick);
  connect(sobre, &QAction::triggered, this, &TForm1::MI_sobreClick);

  QAction* fechar = CriarAcao(this, "MM_fechar");
  barra->addAction(fechar);
  connect(fechar, &QAction::triggered, this, &TForm1::MM_fecharClick);

  // Pop-up menu of the result view. Select All and Copy work from the whole window; the two
  // exports share F6 and F7 with the main menu, so theirs act only inside the open pop-up.
  PopupMenu_Resultado = new QMenu(this);
  PopupMenu_Resultado->setObjectName(QStringLiteral("PopupMenu_Resultado"));
  QAction* selecionar = CriarAcao(this, "MenuItem_Selecionar", QKeySequence(Qt::CTRL | Qt::Key_T));
  QAction* copiar = CriarAcao(this, "MenuItem_Copiar", QKeySequence(Qt::CTRL | Qt::Key_C));
  QAction* popup_rtf = CriarAcao(this, "MenuItem_ConverterRTF", QKeySequence(Qt::Key_F6));
  QAction* popup_html = CriarAcao(this, "MenuItem_ConverterHTML", QKeySequence(Qt::Key_F7));
  popup_rtf->setShortcutContext(Qt::WidgetShortcut);
  popup_html->setShortcutContext(Qt::WidgetShortcut);
  PopupMenu_Resultado->addActions({selecionar, copiar, popup_rtf, popup_html});
  addAction(selecionar);
  addAction(copiar);
  connect(selecionar, &QAction::triggered, this, &TForm1::MenuItem_SelecionarClick);
  connect(copiar, &QAction::triggered, this, &TForm1::MenuItem_CopiarClick);
  connect(popup_rtf, &QAction::triggered, this, &TForm1::MenuItem_ConverterRTFClick);
  connect(popup_html, &QAction::triggered, this, &TForm1::MenuItem_ConverterHTMLClick);
  SynEdit_Resultado->DefinirMenuContexto(PopupMenu_Resultado);
}

void TForm1::MenuItem_SelecionarClick() {
  SynEdit_Resultado->SelecionarTudo();
}

void TForm1::MenuItem_CopiarClick() {
  SynEdit_Resultado->Copiar();
}

}  // namespace orvanta::ui
