#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

// Writing and reading numbers with the number-format settings.
//
// The core operations take the settings explicitly. The "P" operations take the current
// settings line (Linha_Config) and decode it afresh on every call, so a reloaded line takes
// effect at once. All texts are code page 1252.
namespace orvanta {

inline constexpr std::string_view kLinhaConfigPadrao = ",2N.10";

struct Config_Numerica {
  char SimboloD = ',';
  int CasasD = 2;
  bool OcultarD = false;
  char SimboloA = '.';
  int Agrupamento = 1;
  int Zero = 0;
};

// The main window's decoding of a settings line: symbols and grouping style only; the other
// fields keep the default line's values.
Config_Numerica Ler_Config(std::string_view linha_config);

// Inserts the grouping symbol into a run of decimal digits (no sign) by grouping style 0-3.
std::string AgruparDigitos(std::string_view digitos, std::string_view simbolo, int estilo);

// The integer part (truncated toward zero) of a value, grouped. Every finite value is written
// with all the digits of its integer part; a value that is not finite is written as "0".
std::string FormatNumInt(double valor, std::string_view simbolo_agrupamento, int estilo);
std::string FormatNumInt(const mpz_class& valor, std::string_view simbolo_agrupamento, int estilo);

std::string FormatNum(double valor, std::string_view simbolo_agrupamento,
                      std::string_view simbolo_decimal, int estilo, int casas, int zero,
                      bool ocultar);

// Reads a typed text. A text that cleans to nothing, or whose value is too large to be held as
// a real, reads 0.
double CFormatNum(std::string_view texto, std::string_view simbolo_agrupamento,
                  std::string_view simbolo_decimal);

// The integer part of CFormatNum, held to the signed 32-bit range (values beyond it give the
// nearest end of the range). Never fails.
int32_t CFormatNumInt(std::string_view texto, std::string_view simbolo_agrupamento,
                      std::string_view simbolo_decimal);

std::string PFormatNumInt(std::string_view linha_config, double valor);
std::string PFormatNumInt(std::string_view linha_config, const mpz_class& valor);
double PCFormatNum(std::string_view linha_config, std::string_view texto);
int32_t PCFormatNumInt(std::string_view linha_config, std::string_view texto);

// The plain number text that the Calculate command stores for a typed value: integral values
// as plain digits (a leading "-" when negative, no grouping, never an exponent); fractional
// values with at most 15 significant digits and the current decimal symbol, so the text reads
// back with the same settings as the value that was typed.
std::string TextoNumeroSimples(std::string_view linha_config, double valor);

}  // namespace orvanta
