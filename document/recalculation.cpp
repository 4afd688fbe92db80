#include "document/recalculation.hpp"

#include "calculation/number_format.hpp"

namespace orvanta {

DocumentoRecalculado RecalcularDocumento(const LeituraDocumento& leitura,
                                         const ContextoCalculo& contexto) {
  DocumentoRecalculado documento;
  documento.buffer.SubstituirLinhas(leitura.linhas);
  for (int calculo = 1; calculo <= leitura.quantidade; ++calculo) {
    const BufferCalculos::Calculo guardado = documento.buffer.Ler_Calculo(calculo);
    TextosCampos campos;
    TextosCampos armazenados;
    for (int i = 0; i < kQtdCampos; ++i) {
      campos[i] = NormalizarCampo(guardado.valores[i], contexto.linha_config);
      armazenados[i] =
          TextoNumeroSimples(contexto.linha_config, PCFormatNum(contexto.linha_config, campos[i]));
    }
    const FlagsOperacoes flags = ChekBox_Mostrar(guardado.flags);
    documento.buffer.Gravar_Calculo(calculo, armazenados, ChekBox_Gravar(flags));
    const BlocoCalculo bloco = Montar_Bloco(std::to_string(calculo), campos, flags, contexto);
    documento.linhas_resultado.insert(documento.linhas_resultado.end(), bloco.linhas.begin(),
                                      bloco.linhas.end());
  }
  return documento;
}

}  // namespace orvanta
