#include "document/calculation_buffer.hpp"

#include "document/text_file.hpp"

namespace orvanta {

BufferCalculos::BufferCalculos() { Reiniciar_Buffer(); }

int BufferCalculos::BuscaIndice(int campo, int calculo_atual) const {
  if (calculo_atual <= 0) return 0;
  return campo + 12 * calculo_atual - 12;
}

void BufferCalculos::Gravar_Calculo(int calculo_atual, const TextosCampos& valores,
                                    std::string_view flags) {
  if (calculo_atual <= 0) return;
  const auto necessarias = static_cast<std::size_t>(BuscaIndice(12, calculo_atual)) + 1;
  if (linhas_.size() < necessarias) linhas_.resize(necessarias);
  for (int i = 0; i < kQtdCampos; ++i) linhas_[BuscaIndice(i + 2, calculo_atual)] = valores[i];
  linhas_[BuscaIndice(12, calculo_atual)] = std::string(flags);
}

BufferCalculos::Calculo BufferCalculos::Ler_Calculo(int calculo_atual) const {
  Calculo calculo;
  if (calculo_atual <= 0) return calculo;
  auto linha = [&](int campo) -> std::string {
    const auto indice = static_cast<std::size_t>(BuscaIndice(campo, calculo_atual));
    return indice < linhas_.size() ? linhas_[indice] : std::string();
  };
  for (int i = 0; i < kQtdCampos; ++i) calculo.valores[i] = linha(i + 2);
  calculo.flags = linha(12);
  return calculo;
}

void BufferCalculos::Acrescentar_Calculo(int numero) {
  linhas_.push_back(std::to_string(numero));
  linhas_.insert(linhas_.end(), 11, std::string());
  linhas_[0] = std::to_string(numero);
}

void BufferCalculos::Reiniciar_Buffer() { linhas_ = DividirLinhas(kTexto_Inicial); }

bool BufferCalculos::Documento_Alterado() const { return Texto() != kTexto_Inicial; }

std::string BufferCalculos::Texto() const { return JuntarLinhas(linhas_); }

std::string ChekBox_Gravar(const FlagsOperacoes& flags) {
  std::string texto;
  for (bool marcado : flags) texto += marcado ? 'S' : 'N';
  return texto;
}

FlagsOperacoes ChekBox_Mostrar(std::string_view flags) {
  FlagsOperacoes marcados{};
  if (flags.size() < 4) return marcados;
  for (std::size_t i = 0; i < marcados.size(); ++i) marcados[i] = flags[i] == 'S' || flags[i] == 's';
  return marcados;
}

std::optional<PosicaoBloco> Localizar_Bloco(std::string_view texto, std::string_view numero) {
  const std::string marcador = Marcador_Calculo(numero);
  const std::size_t inicio = texto.find(marcador);
  if (inicio == std::string_view::npos) return std::nullopt;
  const std::string separador = std::string(kLinhaSeparadora) + "\r\n";
  const std::size_t fim = texto.find(separador, inicio + 1);
  if (fim == std::string_view::npos) return std::nullopt;
  return PosicaoBloco{inicio + 1, fim + 1 + separador.size()};
}

}  // namespace orvanta
