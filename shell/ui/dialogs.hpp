#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace orvanta::ui {

// Every modal question the windows ask goes through this interface, so tests can answer it
// without a real dialog.
class Dialogos {
 public:
  enum class Icone { Informacao, Erro };
  enum class Resposta { Sim, Nao, Cancelar };

  virtual ~Dialogos() = default;

  // A plain message box with an OK button.
  virtual void Mensagem(QWidget* pai, const QString& titulo, const QString& texto, Icone icone) = 0;

  // A question with the buttons Yes, No and Cancel; closing the box counts as Cancel.
  virtual Resposta PerguntaSimNaoCancelar(QWidget* pai, const QString& titulo,
                                          const QString& texto) = 0;

  // File dialogs. `filtro` is written as "Description|*.ext" pairs, several pairs joined by
  // "|" ("Format HTML|*.html"). `sufixo_padrao` ("html" or ".html") is added to a name typed
  // without one. Nothing when the user cancels.
  virtual std::optional<QString> AbrirArquivo(QWidget* pai, const QString& titulo,
                                              const QString& filtro, const QString& sufixo_padrao,
                                              const QString& nome_proposto) = 0;
  virtual std::optional<QString> SalvarArquivo(QWidget* pai, const QString& titulo,
                                               const QString& filtro, const QString& sufixo_padrao,
                                               const QString& nome_proposto) = 0;

  // The calculator: starts at `valor_inicial` and writes decimals with `simbolo_decimal`; the
  // confirmed value, or nothing when cancelled.
  virtual std::optional<double> Calculadora(QWidget* pai, const QString& titulo,
                                            double valor_inicial, QChar simbolo_decimal) = 0;
};

// The real dialogs: QMessageBox, QFileDialog and the calculator dialog.
class DialogosQt : public Dialogos {
 public:
  void Mensagem(QWidget* pai, const QString& titulo, const QString& texto, Icone icone) override;
  Resposta PerguntaSimNaoCancelar(QWidget* pai, const QString& titulo,
                                  const QString& texto) override;
  std::optional<QString> AbrirArquivo(QWidget* pai, const QString& titulo, const QString& filtro,
                                      const QString& sufixo_padrao,
                                      const QString& nome_proposto) override;
  std::optional<QString> SalvarArquivo(QWidget* pai, const QString& titulo, const QString& filtro,
                                       const QString& sufixo_padrao,
                                       const QString& nome_proposto) override;
  std::optional<double> Calculadora(QWidget* pai, const QString& titulo, double valor_inicial,
                                    QChar simbolo_decimal) override;
};

// "Format HTML|*.html|All|*" becomes "Format HTML (*.html);;All (*)".
QString FiltroParaQt(const QString& filtro);

}  // namespace orvanta::ui
