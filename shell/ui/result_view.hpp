#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include <string>
#include <string_view>

class QMenu;

namespace orvanta::ui {

// The read-only result view. Its text crosses to the core as code page 1252 with CR LF after
// every line; inside it holds lines. Positions given to and taken from it are 1-based
// character positions in that core form, where each line break counts as two characters.
class SynEditResultado : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kColunaMargemDireita = 87;

  explicit SynEditResultado(QWidget* parent = nullptr);

  // The whole text: every line followed by CR LF; empty when the view holds no line.
  std::string Texto() const;
  // Replaces the whole text. CR LF, LF and CR all end a line; a last line without a line
  // break is kept as a line. The caret goes to the start.
  void DefinirTexto(std::string_view cp1252);
  // Length of Texto(), without building it.
  std::size_t Tamanho() const;

  // Selects the characters from `inicio` up to, not including, `fim` (1-based; `fim` equal to
  // `inicio` leaves an empty selection there). Positions beyond the end go to the end; a
  // position between CR and LF counts as the end of its line. The view scrolls to it.
  void Selecionar(std::size_t inicio, std::size_t fim);
  std::size_t InicioSelecao() const;
  std::size_t FimSelecao() const;
  std::string TextoSelecionado() const;
  // Replaces the selection (or inserts at the caret) with a text in the core form.
  void SubstituirSelecao(std::string_view cp1252);

  void SelecionarTudo();
  // Puts the selected text on the clipboard as Unicode; without a selection nothing happens.
  void Copiar();
  void CursorNoInicio();

  void DefinirMenuContexto(QMenu* menu) { menu_contexto_ = menu; }

  int LarguraMargemNumeros() const;
  // Horizontal position, in viewport pixels, of the right-edge marker.
  int PosicaoMargemDireita() const;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;

 private:
  friend class MargemNumeros;

  int PosicaoNoDocumento(std::size_t posicao) const;
  std::size_t PosicaoNoTexto(int posicao_documento) const;
  void PintarMargemNumeros(QPaintEvent* evento);
  void AtualizarLarguraMargem();
  void AtualizarAreaMargem(const QRect& area, int deslocamento_vertical);

  QWidget* margem_numeros_;
  QMenu* menu_contexto_ = nullptr;
};

}  // namespace orvanta::ui
