#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "shell/ui/dialogs.hpp"

namespace orvanta::ui::teste {

// A Dialogos for window tests: every answer is scripted in advance and every question is
// recorded. A call with no scripted answer fails the test (and answers "cancel"), so a test
// never waits on a real dialog.
class DialogosRoteirizados : public Dialogos {
 public:
  struct MensagemMostrada {
    QString titulo;
    QString texto;
    Icone icone;
  };
  struct PedidoArquivo {
    QString titulo;
    QString filtro;
    QString sufixo_padrao;
    QString nome_proposto;
  };
  struct PedidoCalculadora {
    QString titulo;
    double valor_inicial;
    QChar simbolo_decimal;
  };

  // Scripted answers, used front first.
  int mensagens_esperadas = 0;  // how many message boxes may be shown
  std::deque<Resposta> respostas_pergunta;
  std::deque<std::optional<QString>> respostas_abrir;
  std::deque<std::optional<QString>> respostas_salvar;
  std::deque<std::optional<double>> respostas_calculadora;

  // What was asked.
  std::vector<MensagemMostrada> mensagens;
  std::vector<MensagemMostrada> perguntas;
  std::vector<PedidoArquivo> pedidos_abrir;
  std::vector<PedidoArquivo> pedidos_salvar;
  std::vector<PedidoCalculadora> pedidos_calculadora;

  void Mensagem(QWidget*, const QString& titulo, const QString& texto, Icone icone) override {
    mensagens.push_back({titulo, texto, icone});
    if (static_cast<int>(mensagens.size()) > mensagens_esperadas) {
      ADD_FAILURE() << "unexpected message box: " << texto.toStdString();
    }
  }

  Resposta PerguntaSimNaoCancelar(QWidget*, const QString& titulo, const QString& texto) override {
    perguntas.push_back({titulo, texto, Icone::Informacao});
    return Proxima(respostas_pergunta, Resposta::Cancelar, "question", texto);
  }

  std::optional<QString> AbrirArquivo(QWidget*, const QString& titulo, const QString& filtro,
                                      const QString& sufixo, const QString& nome) override {
    pedidos_abrir.push_back({titulo, filtro, sufixo, nome});
    return Proxima(respostas_abrir, std::optional<QString>{}, "open dialog", titulo);
  }

  std::optional<QString> SalvarArquivo(QWidget*, const QString& titulo, const QString& filtro,
                                       const QString& sufixo, const QString& nome) override {
    pedidos_salvar.push_back({titulo, filtro, sufixo, nome});
    return Proxima(respostas_salvar, std::optional<QString>{}, "save dialog", titulo);
  }

  std::optional<double> Calculadora(QWidget*, const QString& titulo, double valor_inicial,
                                    QChar simbolo_decimal) override {
    pedidos_calculadora.push_back({titulo, valor_inicial, simbolo_decimal});
    return Proxima(respostas_calculadora, std::optional<double>{}, "calculator", titulo);
  }

 private:
  template <typename T>
  static T Proxima(std::deque<T>& fila, T padrao, const char* tipo, const QString& contexto) {
    if (fila.empty()) {
      ADD_FAILURE() << "unexpected " << tipo << ": " << contexto.toStdString();
      return padrao;
    }
    T resposta = std::move(fila.front());
    fila.pop_front();
    return resposta;
  }
};

}  // namespace orvanta::ui::teste
