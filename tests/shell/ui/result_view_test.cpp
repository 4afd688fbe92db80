#include "shell/ui/result_view.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextBlock>
#include <string>

#include "support/text_and_data.hpp"
#include "support/ui/qt_gtest.hpp"

namespace orvanta::ui {
namespace {

using orvanta::teste::Cp;

TEST(SynEditResultado, WholeTextComesBackWithCrLfAfterEveryLine) {
  const struct {
    const char* definido;
    const char* lido;
  } casos[] = {
      {"", ""},
      {"A\r\nB\r\n", "A\r\nB\r\n"},
      {"A\r\nB", "A\r\nB\r\n"},
      {"A\nB\rC", "A\r\nB\r\nC\r\n"},
      {"\r\n", "\r\n"},
      {"\r\n\r\nX\r\n\r\n", "\r\n\r\nX\r\n\r\n"},
  };
  SynEditResultado vista;
  for (const auto& caso : casos) {
    vista.DefinirTexto(caso.definido);
    EXPECT_EQ(vista.Texto(), caso.lido) << caso.definido;
    EXPECT_EQ(vista.Tamanho(), std::string(caso.lido).size()) << caso.definido;
  }
  // Code page 1252 characters cross the boundary both ways.
  const std::string especial = Cp("Nº[1] 2 × 3 ÷ 1 – fim\r\n");
  vista.DefinirTexto(especial);
  EXPECT_EQ(vista.Texto(), especial);
  EXPECT_EQ(vista.document()->firstBlock().text(), QStringLiteral("Nº[1] 2 × 3 ÷ 1 – fim"));
}

TEST(SynEditResultado, PositionsCountEachLineBreakAsTwoCharacters) {
  SynEditResultado vista;
  // Positions: a=1 b=2 CR=3 LF=4 c=5 d=6 CR=7 LF=8, the end is 9.
  vista.DefinirTexto("ab\r\ncd\r\n");
  const struct {
    std::size_t inicio, fim;
    const char* selecionado;
    std::size_t inicio_lido, fim_lido;
  } casos[] = {
      {1, 5, "ab\r\n", 1, 5}, {5, 9, "cd\r\n", 5, 9}, {2, 6, "b\r\nc", 2, 6},
      {4, 6, "\r\nc", 3, 6},   // between CR and LF counts as the end of the line
      {9, 9, "", 9, 9},        // the empty last line
      {7, 100, "\r\n", 7, 9},  // beyond the end goes to the end
  };
  for (const auto& caso : casos) {
    vista.Selecionar(caso.inicio, caso.fim);
    EXPECT_EQ(vista.TextoSelecionado(), caso.selecionado) << caso.inicio << "-" << caso.fim;
    EXPECT_EQ(vista.InicioSelecao(), caso.inicio_lido) << caso.inicio;
    EXPECT_EQ(vista.FimSelecao(), caso.fim_lido) << caso.fim;
  }
}

TEST(SynEditResultado, ReplacesTheSelectionOrInsertsAtTheEnd) {
  SynEditResultado vista;
  vista.DefinirTexto("ab\r\ncd\r\nef\r\n");
  vista.Selecionar(5, 9);
  vista.SubstituirSelecao("xy\r\nzw\r\n");
  EXPECT_EQ(vista.Texto(), "ab\r\nxy\r\nzw\r\nef\r\n");

  const std::size_t fim = vista.Tamanho() + 1;
  vista.Selecionar(fim, fim);
  vista.SubstituirSelecao("q\r\n");
  EXPECT_EQ(vista.Texto(), "ab\r\nxy\r\nzw\r\nef\r\nq\r\n");

  SynEditResultado vazia;
  vazia.Selecionar(1, 1);
  vazia.SubstituirSelecao("linha\r\n");
  EXPECT_EQ(vazia.Texto(), "linha\r\n");
}

TEST(SynEditResultado, IsReadOnlyForTheUser) {
  SynEditResultado vista;
  vista.DefinirTexto("12\r\n");
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  QApplication::sendEvent(&vista, &tecla);
  QKeyEvent apagar(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(&vista, &apagar);
  EXPECT_EQ(vista.Texto(), "12\r\n");
  EXPECT_TRUE(vista.isReadOnly());
  EXPECT_EQ(vista.lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST(SynEditResultado, CopiesTheSelectionAsUnicode) {
  SynEditResultado vista;
  vista.DefinirTexto(Cp("2 × 3\r\n= 6\r\n"));
  QApplication::clipboard()->setText(QStringLiteral("before"));
  vista.Copiar();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
  vista.SelecionarTudo();
  vista.Copiar();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2 × 3\n= 6\n"));
}

TEST(SynEditResultado, MonospacedWithTheRightEdgeAfterColumn87) {
  SynEditResultado vista;
  vista.resize(900, 200);
  const QFontMetricsF medidas(vista.font());
  EXPECT_EQ(medidas.horizontalAdvance(QLatin1Char('i')),
            medidas.horizontalAdvance(QLatin1Char('M')))
      << QFontInfo(vista.font()).family().toStdString();
  vista.DefinirTexto(std::string(100, 'x') + "\r\n");
  QTextCursor cursor(vista.document());
  cursor.setPosition(SynEditResultado::kColunaMargemDireita);
  EXPECT_NEAR(vista.cursorRect(cursor).left(), vista.PosicaoMargemDireita(), 1);
  EXPECT_GT(vista.LarguraMargemNumeros(), 0);
  EXPECT_EQ(vista.viewport()->x(), vista.LarguraMargemNumeros() + vista.frameWidth());
}

}  // namespace
}  // namespace orvanta::ui
