#include "shell/ui/result_view.hpp"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "shell/ui/text_conversion.hpp"

namespace orvanta::ui {

// The gutter beside the text that shows the line numbers.
class MargemNumeros : public QWidget {
 public:
  explicit MargemNumeros(SynEditResultado* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return {editor_->LarguraMargemNumeros(), 0}; }

 protected:
  void paintEvent(QPaintEvent* evento) override { editor_->PintarMargemNumeros(evento); }

 private:
  SynEditResultado* editor_;
};

namespace {

QFont FonteResultado() {
  const QString preferida = QStringLiteral("Lucida Console");
  if (QFontDatabase::families().contains(preferida)) {
    QFont fonte(preferida, 9);
    fonte.setStyleHint(QFont::TypeWriter);
    return fonte;
  }
  QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setPointSize(9);
  return fonte;
}

// The view's own text: lines separated by paragraph separators; the core form uses CR LF.
QString ParaTextoDaVista(std::string_view cp1252) {
  QString texto = ParaQString(cp1252);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return texto;
}

std::string ParaTextoDoNucleo(QString texto) {
  texto.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  texto.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return ParaCp1252(texto);
}

// The view holds its last line break as a final empty block: a view that is not empty always
// ends with one, so the end of the text is the start of that empty block.
bool BlocoFinalVazio(const QTextDocument* documento) {
  const QTextBlock ultimo = documento->lastBlock();
  return ultimo.blockNumber() > 0 && ultimo.length() == 1;
}

}  // namespace

SynEditResultado::SynEditResultado(QWidget* parent)
    : QPlainTextEdit(parent), margem_numeros_(new MargemNumeros(this)) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines of the working are wider than the view at its smallest; they scroll sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFont(FonteResultado());

  connect(this, &QPlainTextEdit::blockCountChanged, this,
          [this](int) { AtualizarLarguraMargem(); });
  connect(this, &QPlainTextEdit::updateRequest, this, &SynEditResultado::AtualizarAreaMargem);
  AtualizarLarguraMargem();
}

std::string SynEditResultado::Texto() const {
  QString texto = document()->toRawText();
  if (texto.isEmpty()) return {};
  if (BlocoFinalVazio(document())) {
    texto.chop(1);  // the final empty block's separator stands for the last line break
  }
  std::string resultado = ParaTextoDoNucleo(texto);
  resultado += "\r\n";
  return resultado;
}

void SynEditResultado::DefinirTexto(std::string_view cp1252) {
  QString texto = ParaTextoDaVista(cp1252);
  if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n'))) texto += QLatin1Char('\n');
  setPlainText(texto);
  CursorNoInicio();
}

std::size_t SynEditResultado::Tamanho() const {
  const QTextDocument* documento = document();
  const std::size_t caracteres = static_cast<std::size_t>(documento->characterCount());
  const std::size_t blocos = static_cast<std::size_t>(documento->blockCount());
  if (caracteres <= 1) return 0;
  // characterCount counts one separator per block; the text counts two per line break.
  return BlocoFinalVazio(documento) ? caracteres + blocos - 2 : caracteres + blocos;
}

int SynEditResultado::PosicaoNoDocumento(std::size_t posicao) const {
  const std::size_t deslocamento = posicao > 0 ? posicao - 1 : 0;
  std::size_t inicio_linha = 0;  // offset of the block's first character in the core text
  for (QTextBlock bloco = document()->firstBlock(); bloco.isValid(); bloco = bloco.next()) {
    const std::size_t comprimento = static_cast<std::size_t>(bloco.length() - 1);
    if (deslocamento <= inicio_linha + comprimento) {
      return bloco.position() + static_cast<int>(deslocamento - inicio_linha);
    }
    if (deslocamento < inicio_linha + comprimento + 2) {
      return bloco.position() + static_cast<int>(comprimento);
    }
    inicio_linha += comprimento + 2;
  }
  return document()->characterCount() - 1;
}

std::size_t SynEditResultado::PosicaoNoTexto(int posicao_documento) const {
  const QTextBlock bloco = document()->findBlock(posicao_documento);
  return static_cast<std::size_t>(posicao_documento) +
         static_cast<std::size_t>(std::max(bloco.blockNumber(), 0)) + 1;
}

void SynEditResultado::Selecionar(std::size_t inicio, std::size_t fim) {
  QTextCursor cursor(document());
  const int ancora = PosicaoNoDocumento(inicio);
  const int posicao = PosicaoNoDocumento(std::max(inicio, fim));
  // Show the start of the range first, so that a long block is seen from its header line.
  cursor.setPosition(ancora);
  setTextCursor(cursor);
  ensureCursorVisible();
  cursor.setPosition(posicao, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  ensureCursorVisible();
  const QTextBlock primeiro = document()->findBlock(ancora);
  if (primeiro.isValid() && blockBoundingGeometry(primeiro).translated(contentOffset()).top() < 0) {
    verticalScrollBar()->setValue(primeiro.blockNumber());
  }
}

std::size_t SynEditResultado::InicioSelecao() const {
  return PosicaoNoTexto(textCursor().selectionStart());
}

std::size_t SynEditResultado::FimSelecao() const {
  return PosicaoNoTexto(textCursor().selectionEnd());
}

std::string SynEditResultado::TextoSelecionado() const {
  return ParaTextoDoNucleo(textCursor().selectedText());
}

void SynEditResultado::SubstituirSelecao(std::string_view cp1252) {
  QTextCursor cursor = textCursor();
  cursor.insertText(ParaTextoDaVista(cp1252));
  setTextCursor(cursor);
  ensureCursorVisible();
}

void SynEditResultado::SelecionarTudo() {
  selectAll();
}

void SynEditResultado::Copiar() {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  QString texto = cursor.selectedText();
  texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
  QGuiApplication::clipboard()->setText(texto);
}

void SynEditResultado::CursorNoInicio() {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::Start);
  setTextCursor(cursor);
}

int SynEditResultado::LarguraMargemNumeros() const {
  int digitos = 1;
  for (int maior = std::max(1, blockCount() - 1); maior >= 10; maior /= 10) ++digitos;
  digitos = std::max(digitos, 2);
  return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digitos;
}

int SynEditResultado::PosicaoMargemDireita() const {
  const QFontMetricsF medidas(font());
  const qreal x = contentOffset().x() + document()->documentMargin() +
                  medidas.horizontalAdvance(QLatin1Char('M')) * kColunaMargemDireita;
  return static_cast<int>(x + 0.5);
}

void SynEditResultado::AtualizarLarguraMargem() {
  setViewportMargins(LarguraMargemNumeros(), 0, 0, 0);
}

void SynEditResultado::AtualizarAreaMargem(const QRect& area, int deslocamento_vertical) {
  if (deslocamento_vertical != 0) {
    margem_numeros_->scroll(0, deslocamento_vertical);
  } else {
    margem_numeros_->update(0, area.y(), margem_numeros_->width(), area.height());
  }
  if (area.contains(viewport()->rect())) AtualizarLarguraMargem();
}

void SynEditResultado::resizeEvent(QResizeEvent* evento) {
  QPlainTextEdit::resizeEvent(evento);
  const QRect area = contentsRect();
  margem_numeros_->setGeometry(
      QRect(area.left(), area.top(), LarguraMargemNumeros(), area.height()));
}

void SynEditResultado::paintEvent(QPaintEvent* evento) {
  QPlainTextEdit::paintEvent(evento);
  QPainter pintor(viewport());
  pintor.setPen(QColor(192, 192, 192));
  const int x = PosicaoMargemDireita();
  pintor.drawLine(x, 0, x, viewport()->height());
}

void SynEditResultado::PintarMargemNumeros(QPaintEvent* evento) {
  QPainter pintor(margem_numeros_);
  pintor.fillRect(evento->rect(), palette().color(QPalette::Window));
  pintor.setPen(palette().color(QPalette::Mid));
  pintor.drawLine(margem_numeros_->width() - 1, evento->rect().top(), margem_numeros_->width() - 1,
                  evento->rect().bottom());
  pintor.setPen(palette().color(QPalette::WindowText));
  pintor.setFont(font());

  const QTextBlock ultimo = document()->lastBlock();
  const bool ocultar_ultimo = BlocoFinalVazio(document());
  QTextBlock bloco = firstVisibleBlock();
  int topo = qRound(blockBoundingGeometry(bloco).translated(contentOffset()).top());
  int base = topo + qRound(blockBoundingRect(bloco).height());
  const int largura = margem_numeros_->width() - 5;
  while (bloco.isValid() && topo <= evento->rect().bottom()) {
    if (bloco.isVisible() && base >= evento->rect().top() && !(ocultar_ultimo && bloco == ultimo)) {
      pintor.drawText(0, topo, largura, fontMetrics().height(), Qt::AlignRight,
                      QString::number(bloco.blockNumber()));
    }
    bloco = bloco.next();
    topo = base;
    base = topo + qRound(blockBoundingRect(bloco).height());
  }
}

void SynEditResultado::contextMenuEvent(QContextMenuEvent* evento) {
  if (menu_contexto_ == nullptr) {
    QPlainTextEdit::contextMenuEvent(evento);
    return;
  }
  menu_contexto_->popup(evento->globalPos());
}

}  // namespace orvanta::ui
