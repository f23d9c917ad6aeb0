// The booklet an installation without its own template prints: the duplicata-style header of all
// instalments, then two stubs per instalment.
#include "pdv/impressao/CarneGrafico.h"

namespace pdv {

namespace {

const char *const kCarne = R"({
  "pagina": {"largura": 210, "altura": 297, "margem": 10},
  "fonte": {"familia": "DejaVu Sans", "tamanho": 8},
  "secoes": [
    {"elementos": [
      {"tipo": "retangulo", "x": 0, "y": 0, "largura": 190, "altura": 30},
      {"tipo": "texto", "x": 2, "y": 2, "largura": 120, "tamanho": 11, "negrito": true, "texto": "{Cabecalho.QrlNomeFilial}"},
      {"tipo": "texto", "x": 2, "y": 8, "largura": 120, "texto": "{Cabecalho.QrlEndFilial}"},
      {"tipo": "texto", "x": 2, "y": 12, "largura": 120, "texto": "{Cabecalho.QrlCidadeFilial}"},
      {"tipo": "texto", "x": 2, "y": 16, "largura": 120, "texto": "{Cabecalho.QrlFoneFilial}"},
      {"tipo": "texto", "x": 2, "y": 20, "largura": 120, "texto": "{Cabecalho.QrlCnpjFilial}"},
      {"tipo": "texto", "x": 125, "y": 2, "largura": 63, "alinhamento": "direita", "tamanho": 12, "negrito": true, "texto": "Duplicata de Venda"},
      {"tipo": "texto", "x": 125, "y": 10, "largura": 63, "alinhamento": "direita", "texto": "Data de Emissão da Nota: {Cabecalho.QrlDataEmissao}"},
      {"tipo": "texto", "x": 0, "y": 33, "negrito": true, "texto": "Desdobramento das Parcelas"},
      {"tipo": "retangulo", "x": 0, "y": 38, "largura": 190, "altura": 62},
      {"tipo": "texto", "x": 2, "y": 40, "negrito": true, "texto": "Fatura"},
      {"tipo": "texto", "x": 2, "y": 45, "texto": "Valor"},
      {"tipo": "texto", "x": 2, "y": 50, "largura": 36, "texto": "{Cabecalho.QrlValorTotal}"},
      {"tipo": "texto", "x": 40, "y": 40, "negrito": true, "texto": "Duplicata"},
      {"tipo": "texto", "x": 40, "y": 45, "largura": 36, "texto": "{Cabecalho.QrlDuplicata}"},
      {"tipo": "texto", "x": 80, "y": 40, "negrito": true, "texto": "Vencimento"},
      {"tipo": "texto", "x": 80, "y": 45, "largura": 30, "texto": "{Cabecalho.QrmVencimentos}"},
      {"tipo": "texto", "x": 112, "y": 40, "negrito": true, "texto": "Valor"},
      {"tipo": "texto", "x": 112, "y": 45, "largura": 36, "texto": "{Cabecalho.QrmValores}"},
      {"tipo": "texto", "x": 150, "y": 40, "negrito": true, "texto": "CN"},
      {"tipo": "texto", "x": 158, "y": 40, "largura": 30, "texto": "Para uso da\nInstituição Financeira"},
      {"tipo": "texto", "x": 2, "y": 104, "largura": 186, "texto": "{Cabecalho.QrlNomeCliente}"},
      {"tipo": "texto", "x": 2, "y": 109, "largura": 186, "texto": "{Cabecalho.QrlEndCliente}"},
      {"tipo": "texto", "x": 2, "y": 114, "largura": 90, "texto": "{Cabecalho.QrlCepCliente}"},
      {"tipo": "texto", "x": 95, "y": 114, "largura": 93, "texto": "{Cabecalho.QrlCidadeCliente}"},
      {"tipo": "texto", "x": 2, "y": 119, "largura": 90, "texto": "{Cabecalho.QrlEstadoCliente}"},
      {"tipo": "texto", "x": 95, "y": 119, "largura": 93, "texto": "{Cabecalho.QrlPraca}"},
      {"tipo": "texto", "x": 2, "y": 124, "largura": 90, "texto": "{Cabecalho.QrlCpfCliente}"},
      {"tipo": "texto", "x": 95, "y": 124, "largura": 93, "texto": "{Cabecalho.QrlInscrCliente}"},
      {"tipo": "texto", "x": 2, "y": 131, "negrito": true, "texto": "Valor Por Extenso"},
      {"tipo": "texto", "x": 2, "y": 136, "largura": 186, "texto": "{Cabecalho.QrlValorPorExtenso}"},
      {"tipo": "texto", "x": 2, "y": 146, "texto": "Desconto de"},
      {"tipo": "texto", "x": 60, "y": 146, "texto": "até"},
      {"tipo": "texto", "x": 2, "y": 152, "texto": "Cond.Especiais:"},
      {"tipo": "texto", "x": 2, "y": 160, "largura": 186, "texto": "{Cabecalho.QrlTexto}"},
      {"tipo": "linha", "x": 2, "y": 190, "x2": 60},
      {"tipo": "texto", "x": 2, "y": 191, "texto": "Assinatura do Sacado"},
      {"tipo": "linha", "x": 66, "y": 190, "x2": 124},
      {"tipo": "texto", "x": 66, "y": 191, "texto": "Assinatura do Sacado"},
      {"tipo": "linha", "x": 130, "y": 190, "x2": 188},
      {"tipo": "texto", "x": 130, "y": 191, "texto": "Assinatura do Sacado"}
    ]},
    {"elementos": [
      {"tipo": "banda", "visao": "Recibos", "x": 0, "y": 0, "altura": 92, "elementos": [
        {"tipo": "retangulo", "x": 0, "y": 0, "largura": 58, "altura": 86},
        {"tipo": "texto", "x": 2, "y": 1, "negrito": true, "texto": "RECIBO"},
        {"tipo": "texto", "x": 2, "y": 5, "texto": "Via do Sacado"},
        {"tipo": "texto", "x": 2, "y": 10, "texto": "Parcela {Parcela}"},
        {"tipo": "texto", "x": 30, "y": 10, "texto": "Plano"},
        {"tipo": "texto", "x": 2, "y": 15, "texto": "Vencimento"},
        {"tipo": "texto", "x": 2, "y": 19, "texto": "{DT_VENCIMENTO}"},
        {"tipo": "texto", "x": 2, "y": 24, "texto": "Valor do Documento"},
        {"tipo": "texto", "x": 2, "y": 28, "texto": "{QrlValor}"},
        {"tipo": "texto", "x": 2, "y": 33, "texto": "(-) Desconto / Abatimento"},
        {"tipo": "texto", "x": 2, "y": 40, "texto": "(+) Mora / Multa"},
        {"tipo": "texto", "x": 2, "y": 47, "texto": "Data Doc"},
        {"tipo": "texto", "x": 2, "y": 51, "texto": "{DT_EMISSAO}"},
        {"tipo": "texto", "x": 30, "y": 47, "texto": "Nº Doc"},
        {"tipo": "texto", "x": 30, "y": 51, "texto": "{CODDOCTO}"},
        {"tipo": "texto", "x": 2, "y": 57, "largura": 54, "texto": "{NOMECLIENTE}"},
        {"tipo": "retangulo", "x": 62, "y": 0, "largura": 128, "altura": 86},
        {"tipo": "texto", "x": 64, "y": 1, "largura": 80, "negrito": true, "texto": "{QrlFilial}"},
        {"tipo": "texto", "x": 150, "y": 1, "largura": 38, "alinhamento": "direita", "texto": "Via do Cedente"},
        {"tipo": "texto", "x": 64, "y": 6, "largura": 80, "texto": "Pagável somente no local acima citado"},
        {"tipo": "texto", "x": 150, "y": 6, "texto": "Vencimento"},
        {"tipo": "texto", "x": 150, "y": 10, "texto": "{DT_VENCIMENTO}"},
        {"tipo": "texto", "x": 64, "y": 15, "texto": "Data Documento"},
        {"tipo": "texto", "x": 64, "y": 19, "texto": "{DT_EMISSAO}"},
        {"tipo": "texto", "x": 95, "y": 15, "texto": "Nº Documento"},
        {"tipo": "texto", "x": 95, "y": 19, "texto": "{CODDOCTO}"},
        {"tipo": "texto", "x": 122, "y": 15, "texto": "Data Processo"},
        {"tipo": "texto", "x": 150, "y": 15, "texto": "Valor do Documento"},
        {"tipo": "texto", "x": 150, "y": 19, "texto": "{QrlValor}"},
        {"tipo": "texto", "x": 64, "y": 26, "texto": "OBS:"},
        {"tipo": "texto", "x": 64, "y": 31, "largura": 84, "texto": "{QrlMulta}"},
        {"tipo": "texto", "x": 64, "y": 36, "largura": 84, "texto": "e juros por Dia de Atraso"},
        {"tipo": "texto", "x": 150, "y": 26, "texto": "(-) Desconto"},
        {"tipo": "texto", "x": 150, "y": 36, "texto": "(+) Multa"},
        {"tipo": "texto", "x": 150, "y": 46, "texto": "(=) Valor Cobrado"},
        {"tipo": "texto", "x": 64, "y": 60, "texto": "Sacado"},
        {"tipo": "texto", "x": 64, "y": 64, "largura": 124, "texto": "{NOMECLIENTE}"},
        {"tipo": "linha", "x": 0, "y": 89, "x2": 190}
      ]}
    ]}
  ]
})";

} // namespace

const QByteArray &modeloCarnePadrao()
{
    static const QByteArray modelo(kCarne);
    return modelo;
}

} // namespace pdv
