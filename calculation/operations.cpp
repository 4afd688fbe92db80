#include "calculation/operations.hpp"

#include <algorithm>
#include <functional>
#include <gmpxx.h>

#include "calculation/prime_factors.hpp"
#include "calculation/layout.hpp"
#include "calculation/text_lines.hpp"
#include "calculation/number_format.hpp"

namespace orvanta {
namespace {

constexpr std::string_view kVezes = " \xD7 ";  // the multiplication sign between factors

using Linhas = std::vector<std::string>;

std::string Juntar(std::span<const int32_t> numeros, std::string_view separador,
                   std::string_view linha_config) {
  std::string texto;
  for (std::size_t i = 0; i < numeros.size(); ++i) {
    if (i > 0) texto += separador;
    texto += PFormatNumInt(linha_config, static_cast<double>(numeros[i]));
  }
  return texto;
}

void AcrescentarTitulo(Linhas& linhas, const std::string& titulo) {
  linhas.push_back(titulo);
  linhas.push_back(RepetirCaract("-", static_cast<int>(titulo.size())));
  linhas.emplace_back();
}

void AcrescentarFrase(Linhas& linhas, const std::string& frase) {
  for (auto& linha : QuebrarEmLinhas(frase, kLarguraTexto)) linhas.push_back(std::move(linha));
}

void AcrescentarResultado(Linhas& linhas, const TextosCalculo& textos, std::string linha_resultado) {
  linhas.emplace_back();
  linhas.push_back(textos.Msg_Resultado);
  linhas.emplace_back();
  linhas.push_back(std::move(linha_resultado));
  linhas.emplace_back();
}

std::span<const int32_t> ValoresDe(const EstadoCalculo& estado) {
  return std::span<const int32_t>(estado.Valores.data(), estado.Qtd_Valores);
}

}  // namespace

TabelaDivisao Tabela_Divisao(std::span<const int32_t> valores, std::string_view linha_config) {
  TabelaDivisao tabela;
  std::vector<int32_t> atuais(valores.begin(), valores.end());
  std::vector<std::size_t> larguras;
  for (int32_t v : valores) {
    larguras.push_back(PFormatNumInt(linha_config, static_cast<double>(v)).size());
  }
  auto linha_de = [&] {
    std::string linha = atuais.size() > 1 ? " " : "";
    for (std::size_t k = 0; k < atuais.size(); ++k) {
      if (k > 0) linha += ", ";
      const std::string numero = PFormatNumInt(linha_config, static_cast<double>(atuais[k]));
      linha += RepetirCaract(".", static_cast<int>(larguras[k] - numero.size()));
      linha += numero;
    }
    return linha + " |";
  };

  // Each row's divisor is the least prime dividing a remaining value; the primes that can
  // ever divide are exactly the prime factors of the values, so only those are tried.
  std::vector<int32_t> primos;
  for (int32_t v : valores) {
    for (int32_t fator : FatoresPrimos(v)) primos.push_back(fator);
  }
  std::sort(primos.begin(), primos.end());
  primos.erase(std::unique(primos.begin(), primos.end()), primos.end());

  tabela.linhas.push_back(linha_de());
  for (int32_t primo : primos) {
    while (std::any_of(atuais.begin(), atuais.end(), [&](int32_t u) { return u % primo == 0; })) {
      tabela.linhas.back() += PFormatNumInt(linha_config, static_cast<double>(primo));
      for (int32_t& u : atuais) {
        if (u % primo == 0) u /= primo;
      }
      tabela.linhas.push_back(linha_de());
      tabela.divisores.push_back(primo);
    }
  }
  return tabela;
}

std::string Fatoracao(const EstadoCalculo& estado, const ContextoCalculo& contexto) {
  const auto valores = ValoresDe(estado);
  const auto& textos = contexto.textos;
  const TabelaDivisao tabela = Tabela_Divisao(valores, contexto.linha_config);
  const std::string numeros = Juntar(valores, ", ", contexto.linha_config);
  const std::string fatores = Juntar(tabela.divisores, kVezes, contexto.linha_config);

  Linhas linhas;
  AcrescentarTitulo(linhas, textos.TituloFatoracao);
  linhas.insert(linhas.end(), tabela.linhas.begin(), tabela.linhas.end());
  AcrescentarResultado(linhas, textos, ":. " + textos.Msg_DPF + numeros + ") = " + fatores);
  const std::string& inicio = valores.size() == 1 ? textos.Msg_DPFNumero : textos.Msg_DPFNumeros;
  AcrescentarFrase(linhas, inicio + numeros + textos.Msg_IgualA + fatores +
                               (tabela.divisores.empty() ? "" : "."));
  linhas.emplace_back();
  return JuntarLinhas(linhas);
}

std::string MMC(const EstadoCalculo& estado, const ContextoCalculo& contexto) {
  const auto valores = ValoresDe(estado);
  const auto& textos = contexto.textos;
  const TabelaDivisao tabela = Tabela_Divisao(valores, contexto.linha_config);
  mpz_class produto = 1;
  for (int32_t d : tabela.divisores) produto *= d;
  const std::string numeros = Juntar(valores, ", ", contexto.linha_config);
  const std::string mmc = PFormatNumInt(contexto.linha_config, produto);

  Linhas linhas;
  AcrescentarTitulo(linhas, textos.TituloMMC);
  linhas.insert(linhas.end(), tabela.linhas.begin(), tabela.linhas.end());
  AcrescentarResultado(linhas, textos,
                       ":. " + textos.Msg_MMC + numeros + ") = " +
                           Juntar(tabela.divisores, kVezes, contexto.linha_config) + " = " + mmc);
  AcrescentarFrase(linhas, valores.size() == 1
                               ? textos.Msg_MMCUnico
                               : textos.Msg_MMCNumeros + numeros + textos.Msg_IgualA + mmc + ".");
  linhas.emplace_back();
  return JuntarLinhas(linhas);
}

std::string MDC(const EstadoCalculo& estado, const ContextoCalculo& contexto) {
  const auto valores = ValoresDe(estado);
  const auto& textos = contexto.textos;
  std::vector<int32_t> ordenados(valores.begin(), valores.end());
  std::sort(ordenados.begin(), ordenados.end(), std::greater<>());

  Linhas linhas;
  AcrescentarTitulo(linhas, textos.TituloMDC);
  Linhas linhas_dpf;
  struct Comum {
    int32_t primo;
    std::size_t contador;
  };
  std::vector<Comum> comuns;
  for (std::size_t k = 0; k < ordenados.size(); ++k) {
    const int32_t valor = ordenados[k];
    const TabelaDivisao tabela = Tabela_Divisao(std::span<const int32_t>(&valor, 1),
                                                contexto.linha_config);
    linhas.insert(linhas.end(), tabela.linhas.begin(), tabela.linhas.end());
    linhas.emplace_back();
    linhas_dpf.push_back(textos.Msg_DPF + PFormatNumInt(contexto.linha_config, static_cast<double>(valor)) +
                         ") = " + Juntar(tabela.divisores, kVezes, contexto.linha_config));
    if (k == 0) {
      for (int32_t fator : tabela.divisores) comuns.push_back({fator, 1});
      continue;
    }
    // The j-th occurrence of a prime matches the j-th common entry of that prime.
    for (std::size_t i = 0; i < tabela.divisores.size(); ++i) {
      const int32_t primo = tabela.divisores[i];
      const auto ocorrencia = std::count(tabela.divisores.begin(), tabela.divisores.begin() + i, primo);
      std::ptrdiff_t vistos = 0;
      for (Comum& comum : comuns) {
        if (comum.primo != primo) continue;
        if (vistos++ == ocorrencia) {
          ++comum.contador;
          break;
        }
      }
    }
  }
  linhas.emplace_back();
  linhas.insert(linhas.end(), linhas_dpf.begin(), linhas_dpf.end());

  std::vector<int32_t> compartilhados;
  int64_t mdc = 1;
  for (const Comum& comum : comuns) {
    if (comum.contador != ordenados.size()) continue;
    compartilhados.push_back(comum.primo);
    mdc *= comum.primo;
  }
  const std::string numeros = Juntar(valores, ", ", contexto.linha_config);
  const std::string texto_mdc = PFormatNumInt(contexto.linha_config, static_cast<double>(mdc));
  std::string resultado = ":. " + textos.Msg_MDC + numeros + ") = ";
  if (!compartilhados.empty()) {
    resultado += Juntar(compartilhados, kVezes, contexto.linha_config) + " = ";
  }
  AcrescentarResultado(linhas, textos, resultado + texto_mdc);
  AcrescentarFrase(linhas, valores.size() == 1 ? textos.Msg_MDCUnico
                                               : textos.Msg_MDCNumeros + numeros +
                                                     textos.Msg_IgualA + texto_mdc + ".");
  linhas.emplace_back();
  return JuntarLinhas(linhas);
}

std::string DS(const EstadoCalculo& estado, const ContextoCalculo& contexto) {
  const auto& textos = contexto.textos;
  const auto fmt = [&](int32_t n) { return PFormatNumInt(contexto.linha_config, static_cast<double>(n)); };
  Linhas linhas;
  AcrescentarTitulo(linhas, textos.Msg_DSTitulo);
  if (estado.Qtd_Valores != 2) {
    linhas.emplace_back();
    AcrescentarFrase(linhas, textos.Msg_DSDoisNumeros);
    linhas.emplace_back();
    return JuntarLinhas(linhas);
  }
  const int32_t x = estado.Valores[0];
  const int32_t y = estado.Valores[1];
  int32_t a = y < x ? x : y;
  int32_t b = y < x ? y : x;
  auto passo = [&] {
    linhas.emplace_back();
    linhas.push_back(" " + fmt(a) + " \xF7 " + fmt(b) + " = " + fmt(a / b) + textos.Msg_Resto +
                     fmt(a % b));
  };
  passo();
  while (a % b != 0) {
    const int32_t resto = a % b;
    a = b;
    b = resto;
    passo();
  }
  const std::string numeros = fmt(x) + ", " + fmt(y);
  AcrescentarResultado(linhas, textos, ":. " + textos.Msg_MDC + numeros + ") = " + fmt(b));
  AcrescentarFrase(linhas, textos.Msg_MDCNumeros + numeros + textos.Msg_IgualA + fmt(b) + ".");
  linhas.emplace_back();
  return JuntarLinhas(linhas);
}

}  // namespace orvanta
