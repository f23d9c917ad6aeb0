// The templates an installation prints with before it draws its own.
#include "pdv/impressao/ImpressaoLaser.h"

namespace pdv {

namespace {

const char *const kPdvLaser = R"({
  "pagina": {"largura": 210, "altura": 297, "margem": 10},
  "fonte": {"familia": "DejaVu Sans", "tamanho": 9},
  "elementos": [
    {"tipo": "texto", "x": 0, "y": 0, "largura": 120, "tamanho": 12, "negrito": true, "texto": "{DSFilial.NOMEEMPRESA}"},
    {"tipo": "texto", "x": 0, "y": 6, "largura": 120, "texto": "{DSFilial.ENDERECO} {DSFilial.BAIRRO} - {DSFilial.CIDADE}/{DSFilial.ESTADO}"},
    {"tipo": "texto", "x": 0, "y": 10, "largura": 120, "texto": "CNPJ {:CgcComMascara}  Fone {DSFilial.TELEFONE}"},
    {"tipo": "texto", "x": 120, "y": 0, "largura": 70, "alinhamento": "direita", "tamanho": 12, "negrito": true, "texto": "PEDIDO {DSPedidoC.CODPEDIDO}"},
    {"tipo": "texto", "x": 120, "y": 6, "largura": 70, "alinhamento": "direita", "texto": "{DSPedidoC.DATAPEDIDO} {DSPedidoC.HORA}"},
    {"tipo": "texto", "x": 120, "y": 10, "largura": 70, "alinhamento": "direita", "negrito": true, "texto": "{DsTemp.Reimpressao} {DsTemp.MarcaFaturamento}"},
    {"tipo": "linha", "x": 0, "y": 15, "x2": 190},
    {"tipo": "texto", "x": 0, "y": 17, "largura": 190, "texto": "Cliente: {DsTemp.ClienteStatus}   CPF/CNPJ: {:CpfMascara}"},
    {"tipo": "texto", "x": 0, "y": 21, "largura": 190, "texto": "{DSPedidoC.ENDERECO} {DSPedidoC.BAIRRO} - {DSPedidoC.NOMECIDADECLI}/{DSPedidoC.ESTADO}  CEP {:CepMascara}  Fone {:TelMascara}"},
    {"tipo": "texto", "x": 0, "y": 25, "largura": 190, "texto": "Vendedor: {DSPedidoC.VENDEDOR}   Prazo: {DSPedidoC.PRAZO}   {:NumParcela}"},
    {"tipo": "linha", "x": 0, "y": 30, "x2": 190},
    {"tipo": "texto", "x": 0, "y": 31, "negrito": true, "texto": "Código"},
    {"tipo": "texto", "x": 16, "y": 31, "negrito": true, "texto": "Descrição"},
    {"tipo": "texto", "x": 110, "y": 31, "negrito": true, "texto": "Un"},
    {"tipo": "texto", "x": 120, "y": 31, "largura": 22, "alinhamento": "direita", "negrito": true, "texto": "Qtde"},
    {"tipo": "texto", "x": 144, "y": 31, "largura": 22, "alinhamento": "direita", "negrito": true, "texto": "Unitário"},
    {"tipo": "texto", "x": 168, "y": 31, "largura": 22, "alinhamento": "direita", "negrito": true, "texto": "Total"},
    {"tipo": "banda", "visao": "DSPedidoI", "x": 0, "y": 36, "altura": 4.5, "ate": 200, "elementos": [
      {"tipo": "texto", "x": 0, "y": 0, "texto": "{CODPROD}"},
      {"tipo": "texto", "x": 16, "y": 0, "largura": 92, "altura": 4.5, "texto": "{DESCRICAO} {MarcaTroca}"},
      {"tipo": "texto", "x": 110, "y": 0, "texto": "{UNIDADESAIDA}"},
      {"tipo": "texto", "x": 120, "y": 0, "largura": 22, "alinhamento": "direita", "texto": "{QUANTIDADE}"},
      {"tipo": "texto", "x": 144, "y": 0, "largura": 22, "alinhamento": "direita", "texto": "{PRECOUNIT}"},
      {"tipo": "texto", "x": 168, "y": 0, "largura": 22, "alinhamento": "direita", "texto": "{TOTAL}"}]},
    {"tipo": "linha", "x": 0, "y": 202, "x2": 190, "paginas": "ultima"},
    {"tipo": "texto", "x": 100, "y": 204, "largura": 90, "alinhamento": "direita", "paginas": "ultima", "texto": "Subtotal {DsTemp.SubTotal}   Desconto {DsTemp.Desconto}   Acréscimo {DsTemp.Acrescimo}"},
    {"tipo": "texto", "x": 100, "y": 209, "largura": 90, "alinhamento": "direita", "tamanho": 11, "negrito": true, "paginas": "ultima", "texto": "Total {DsTemp.TotalFinal}"},
    {"tipo": "texto", "x": 0, "y": 204, "largura": 95, "paginas": "ultima", "texto": "{DsTemp.Extenso1}\n{DsTemp.Extenso2}"},
    {"tipo": "texto", "x": 0, "y": 216, "negrito": true, "paginas": "ultima", "texto": "Vencimentos"},
    {"tipo": "banda", "visao": "DSDocuRec", "x": 0, "y": 221, "altura": 4.5, "ate": 262, "elementos": [
      {"tipo": "texto", "x": 0, "y": 0, "texto": "{CodDocto}"},
      {"tipo": "texto", "x": 40, "y": 0, "texto": "{Dt_Vencimento}"},
      {"tipo": "texto", "x": 70, "y": 0, "largura": 30, "alinhamento": "direita", "texto": "{ValorDocto}"}]},
    {"tipo": "texto", "x": 0, "y": 264, "largura": 190, "paginas": "ultima", "texto": "Obs.: {DSPedidoC.OBSERVACOES}"},
    {"tipo": "linha", "x": 100, "y": 272, "x2": 190, "paginas": "ultima"},
    {"tipo": "texto", "x": 100, "y": 273, "largura": 90, "alinhamento": "centro", "paginas": "ultima", "texto": "{DSPedidoC.NOMECLIENTE}"},
    {"tipo": "texto", "x": 0, "y": 273, "largura": 95, "paginas": "ultima", "texto": "{:CidadeData}"}
  ]
})";

} // namespace

const std::map<QString, QByteArray> &modelosLaserPadrao()
{
    static const std::map<QString, QByteArray> modelos{
        {QStringLiteral("PdvLaser.rav"), QByteArray(kPdvLaser)},
        {QStringLiteral("PdvLaser2.rav"), QByteArray(kPdvLaser)},
    };
    return modelos;
}

} // namespace pdv
