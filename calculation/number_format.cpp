#include "calculation/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace orvanta {
namespace {

std::string_view Simbolo(const char& c) { return std::string_view(&c, 1); }

// The decimal digits of the absolute integer part of a finite value, exactly.
std::string DigitosInteiros(double valor) {
  if (!std::isfinite(valor)) return "0";
  const double absoluto = std::trunc(std::fabs(valor));
  if (absoluto < 9.2e18) {
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos,
                                   static_cast<int64_t>(absoluto)).ptr;
    return std::string(digitos, fim);
  }
  mpz_class inteiro(absoluto);
  return inteiro.get_str();
}

// A value written in fixed notation with at most 15 significant digits: integer part digits
// and fraction digits (no trailing zeros), of the absolute value.
struct TextoDecimal {
  std::string inteiro;
  std::string fracao;
};

TextoDecimal DecimalGeral(double valor) {
  if (!std::isfinite(valor)) return {"0", ""};
  const double absoluto = std::fabs(valor);
  if (std::trunc(absoluto) == absoluto) return {DigitosInteiros(absoluto), ""};
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", absoluto);
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa += *p;
  }
  const int expoente = std::atoi(p + 1);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int digitos_inteiros = expoente + 1;
  if (digitos_inteiros <= 0) {
    return {"0", std::string(static_cast<std::size_t>(-digitos_inteiros), '0') + mantissa};
  }
  if (static_cast<std::size_t>(digitos_inteiros) >= mantissa.size()) {
    return {mantissa + std::string(digitos_inteiros - mantissa.size(), '0'), ""};
  }
  return {mantissa.substr(0, digitos_inteiros), mantissa.substr(digitos_inteiros)};
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Config_Numerica Ler_Config(std::string_view linha) {
  Config_Numerica config;
  if (linha.size() < 6) return config;
  config.SimboloD = linha[0];
  config.SimboloA = linha[3] != linha[0] ? linha[3] : '.';
  config.Agrupamento = (linha[4] >= '0' && linha[4] <= '3') ? linha[4] - '0' : 1;
  return config;
}

std::string AgruparDigitos(std::string_view digitos, std::string_view simbolo, int estilo) {
  const std::size_t n = digitos.size();
  std::string resultado;
  resultado.reserve(n + n * simbolo.size() / 2 + 1);
  auto agrupar_em = [&](std::string_view parte, std::size_t tamanho) {
    std::string texto;
    for (std::size_t i = 0; i < parte.size(); ++i) {
      if (i > 0 && (parte.size() - i) % tamanho == 0) texto += simbolo;
      texto += parte[i];
    }
    return texto;
  };
  switch (estilo) {
    case 1:
      return n > 3 ? agrupar_em(digitos, 3) : std::string(digitos);
    case 2:
      return n > 2 ? agrupar_em(digitos, 2) : std::string(digitos);
    case 3: {
      if (n <= 3) return std::string(digitos);
      const std::string_view frente = digitos.substr(0, n - 3);
      resultado = frente.size() > 2 ? agrupar_em(frente, 2) : std::string(frente);
      resultado += simbolo;
      resultado += digitos.substr(n - 3);
      return resultado;
    }
    default:
      return std::string(digitos);
  }
}

std::string FormatNumInt(const mpz_class& valor, std::string_view simbolo, int estilo) {
  const std::string digitos = mpz_class(abs(valor)).get_str();
  return (valor < 0 ? "-" : "") + AgruparDigitos(digitos, simbolo, estilo);
}

std::string FormatNumInt(double valor, std::string_view simbolo, int estilo) {
  const std::string digitos = DigitosInteiros(valor);
  const bool negativo = std::isfinite(valor) && valor < 0 && digitos != "0";
  return (negativo ? "-" : "") + AgruparDigitos(digitos, simbolo, estilo);
}

std::string FormatNum(double valor, std::string_view simbolo_agrupamento,
                      std::string_view simbolo_decimal, int estilo, int casas, int zero,
                      bool ocultar) {
  TextoDecimal decimal = DecimalGeral(valor);
  mpz_class inteiro(decimal.inteiro);
  std::string fracao = decimal.fracao;
  const std::size_t lugares = casas < 0 ? 0 : static_cast<std::size_t>(casas);
  if (lugares < fracao.size()) {
    const bool arredondar = fracao[lugares] >= '6';
    fracao.resize(lugares);
    if (arredondar) {
      std::size_t i = fracao.size();
      bool vai_um = true;
      while (vai_um && i > 0) {
        --i;
        if (fracao[i] == '9') {
          fracao[i] = '0';
        } else {
          ++fracao[i];
          vai_um = false;
        }
      }
      if (vai_um) ++inteiro;
    }
  } else if (fracao.size() < lugares && !(ocultar && fracao.empty())) {
    fracao.append(lugares - fracao.size(), '0');
  }
  std::string t = AgruparDigitos(inteiro.get_str(), simbolo_agrupamento, estilo);
  if (inteiro == 0 && zero == 1) t.clear();
  std::string resultado = valor < 0 ? "-" : "";
  resultado += t;
  if (!fracao.empty()) {
    resultado += simbolo_decimal;
    resultado += fracao;
  }
  return resultado;
}

double CFormatNum(std::string_view texto, std::string_view simbolo_agrupamento,
                  std::string_view simbolo_decimal) {
  const char agrupamento = simbolo_agrupamento.empty() ? '\0' : simbolo_agrupamento[0];
  const char decimal = simbolo_decimal.empty() ? '\0' : simbolo_decimal[0];
  const bool tem_agrupamento = !simbolo_agrupamento.empty();
  const bool tem_decimal = !simbolo_decimal.empty();
  std::string limpo;
  bool marca_vista = false;
  for (std::size_t i = texto.size(); i-- > 0;) {
    const char c = texto[i];
    if (tem_agrupamento && c == agrupamento) continue;
    if (tem_decimal && c == decimal) {
      if (!marca_vista) {
        marca_vista = true;
        limpo += '.';
      }
      continue;
    }
    if (c == '-') {
      if (i == 0) limpo += '-';
      continue;
    }
    if (Digito(c)) limpo += c;
  }
  std::string numero(limpo.rbegin(), limpo.rend());
  if (numero.empty() || numero == "-" || numero == "." || numero == "-.") return 0.0;
  double valor = 0.0;
  const char* inicio = numero.data();
  const char* fim = numero.data() + numero.size();
  const auto [ptr, erro] = std::from_chars(inicio, fim, valor);
  if (erro != std::errc() || ptr != fim || !std::isfinite(valor)) return 0.0;
  return valor;
}

int32_t CFormatNumInt(std::string_view texto, std::string_view simbolo_agrupamento,
                      std::string_view simbolo_decimal) {
  const double inteiro = std::trunc(CFormatNum(texto, simbolo_agrupamento, simbolo_decimal));
  if (inteiro >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (inteiro <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(inteiro);
}

namespace {
char SimboloAgrupamentoGravado(std::string_view linha) { return linha.size() >= 6 ? linha[3] : '.'; }
int AgrupamentoGravado(std::string_view linha) { return Ler_Config(linha).Agrupamento; }
}  // namespace

std::string PFormatNumInt(std::string_view linha_config, double valor) {
  const char simbolo = SimboloAgrupamentoGravado(linha_config);
  return FormatNumInt(valor, Simbolo(simbolo), AgrupamentoGravado(linha_config));
}

std::string PFormatNumInt(std::string_view linha_config, const mpz_class& valor) {
  const char simbolo = SimboloAgrupamentoGravado(linha_config);
  return FormatNumInt(valor, Simbolo(simbolo), AgrupamentoGravado(linha_config));
}

double PCFormatNum(std::string_view linha_config, std::string_view texto) {
  const Config_Numerica config = Ler_Config(linha_config);
  return CFormatNum(texto, Simbolo(config.SimboloA), Simbolo(config.SimboloD));
}

int32_t PCFormatNumInt(std::string_view linha_config, std::string_view texto) {
  const Config_Numerica config = Ler_Config(linha_config);
  return CFormatNumInt(texto, Simbolo(config.SimboloA), Simbolo(config.SimboloD));
}

std::string TextoNumeroSimples(std::string_view linha_config, double valor) {
  const TextoDecimal decimal = DecimalGeral(valor);
  std::string texto = (valor < 0 && (decimal.inteiro != "0" || !decimal.fracao.empty())) ? "-" : "";
  texto += decimal.inteiro;
  if (!decimal.fracao.empty()) {
    texto += Ler_Config(linha_config).SimboloD;
    texto += decimal.fracao;
  }
  return texto;
}

}  // namespace orvanta
