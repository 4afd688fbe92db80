#include <benchmark/benchmark.h>

#include <random>

#include "calculation/calculation_block.hpp"
#include "calculation/calculation_texts.hpp"

namespace orvanta {
namespace {

void MontarComTudo(benchmark::State& state, const TextosCampos& textos) {
  const TextosCalculo ingles = *TextosCalculoDoIdioma("EN");
  const ContextoCalculo contexto{",2N.10", ingles};
  for (auto _ : state) {
    BlocoCalculo bloco = Montar_Bloco("1", textos, {true, true, true, true}, contexto);
    benchmark::DoNotOptimize(bloco);
  }
}

TextosCampos Campos(std::initializer_list<const char*> valores) {
  TextosCampos textos;
  textos.fill("0");
  std::size_t i = 0;
  for (const char* valor : valores) textos[i++] = valor;
  return textos;
}

void BM_DozeEDezoito(benchmark::State& state) { MontarComTudo(state, Campos({"12", "18"})); }
BENCHMARK(BM_DozeEDezoito);

void BM_ExemploDoCatalogo(benchmark::State& state) {
  MontarComTudo(state, Campos({"4.096", "1.296", "729"}));
}
BENCHMARK(BM_ExemploDoCatalogo);

// The ten largest primes below 2^31 - 1 (and 2^31 - 1 itself).
void BM_DezPrimosGrandes(benchmark::State& state) {
  MontarComTudo(state, Campos({"2147483647", "2147483629", "2147483587", "2147483579",
                               "2147483563", "2147483549", "2147483543", "2147483497",
                               "2147483489", "2147483477"}));
}
BENCHMARK(BM_DezPrimosGrandes)->Unit(benchmark::kMicrosecond);

void BM_DezValoresAleatorios(benchmark::State& state) {
  std::mt19937 gerador(20261215);
  std::uniform_int_distribution<int32_t> distribuicao(2, 2147483646);
  TextosCampos textos;
  for (auto& texto : textos) texto = std::to_string(distribuicao(gerador));
  MontarComTudo(state, textos);
}
BENCHMARK(BM_DezValoresAleatorios)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
