/*
 * Asks the program's modal questions with Qt's dialogs and turns the answers into plain values.
 * Opening and saving share MostrarDialogoArquivo, which differs by accept mode and adapts the
 * filter and suffix to Qt's forms. Each call blocks until its dialog closes, and a cancelled file
 * or calculator dialog yields nullopt.
 */
#include "shell/ui/dialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "export/ui/calculator_dialog.hpp"

namespace orvanta::ui {

QString FiltroParaQt(const QString& filtro) {
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList filtros;
  // Parts are read in pairs, description then patterns; the bound skips a last description that
  // has no patterns. "Pictures|*.png;*.jpg" becomes "Pictures (*.png *.jpg)", since Qt separates
  // patterns with spaces.
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString padroes = partes[i + 1];
    padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Both values go into one arg() call, so a "%2" inside a description is not taken for a
    // placeholder.
    filtros << QStringLiteral("%1 (%2)").arg(partes[i], padroes);
  }
  return filtros.join(QStringLiteral(";;"));
}

namespace {

// Removes one leading dot: ".html" gives "html", and "html" stays as it is.
QString SemPonto(const QString& sufixo) {
  return sufixo.startsWith(QLatin1Char('.')) ? sufixo.mid(1) : sufixo;
}

std::optional<QString> MostrarDialogoArquivo(QWidget* pai, QFileDialog::AcceptMode modo,
                                             const QString& titulo, const QString& filtro,
                                             const QString& sufixo_padrao,
                                             const QString& nome_proposto) {
  QFileDialog dialogo(pai, titulo);
  dialogo.setAcceptMode(modo);
  // Opening accepts only a file that exists; saving accepts a new name too.
  dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  // The commands decide themselves about overwriting.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialogo.setNameFilter(FiltroParaQt(filtro));
  dialogo.setDefaultSuffix(SemPonto(sufixo_padrao));
  if (!nome_proposto.isEmpty()) dialogo.selectFile(nome_proposto);
  // The test for an empty selection protects the first() below.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialogo.selectedFiles().first();
}

}  // namespace

void DialogosQt::Mensagem(QWidget* pai, const QString& titulo, const QString& texto, Icone icone) {
  if (icone == Icone::Erro) {
    QMessageBox::critical(pai, titulo, texto);
  } else {
    QMessageBox::information(pai, titulo, texto);
  }
}

Dialogos::Resposta DialogosQt::PerguntaSimNaoCancelar(QWidget* pai, const QString& titulo,
                                                      const QString& texto) {
  // Yes is the default button, so Enter chooses it. Results other than Yes and No fall through to
  // Cancelar.
  const auto botao = QMessageBox::question(pai, titulo, texto,
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                           QMessageBox::Yes);
  if (botao == QMessageBox::Yes) return Resposta::Sim;
  if (botao == QMessageBox::No) return Resposta::Nao;
  return Resposta::Cancelar;
}

std::optional<QString> DialogosQt::AbrirArquivo(QWidget* pai, const QString& titulo,
                                                const QString& filtro, const QString& sufixo_padrao,
                                                const QString& nome_proposto) {
  return MostrarDialogoArquivo(pai, QFileDialog::AcceptOpen, titulo, filtro, sufixo_padrao,
                               nome_proposto);
}

std::optional<QString> DialogosQt::SalvarArquivo(QWidget* pai, const QString& titulo,
                                                 const QString& filtro,
                                                 const QString& sufixo_padrao,
                                                 const QString& nome_proposto) {
  return MostrarDialogoArquivo(pai, QFileDialog::AcceptSave, titulo, filtro, sufixo_padrao,
                               nome_proposto);
}

std::optional<double> DialogosQt::Calculadora(QWidget* pai, const QString& titulo,
                                              double valor_inicial, QChar simbolo_decimal) {
  CalculadoraDialog dialogo(simbolo_decimal, pai);
  dialogo.setWindowTitle(titulo);
  // The starting value must be set before exec(), which returns only when the dialog is closed;
  // the dialog object outlives it, so Valor() can still be read.
  dialogo.DefinirValor(valor_inicial);
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return dialogo.Valor();
}

}  // namespace orvanta::ui
