#pragma once

#include "billing/faturamento/AberturaFatura.h"
#include "billing/faturamento/ItensPedidoNota.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The rows of the invoices of an order: each invoice's header (NFSAIDC) and items (NFSAIDI) with the
// values the item writer computes on the way, the header values only the first invoice carries, the
// header's discount spread over the items and the integration rows. Every writer runs inside the
// invoicing's transaction and never commits.
namespace faturamento {

// The header values of the form that only the first invoice of an order carries (the Frete column
// itself is kept on every invoice).
struct ValoresCabecalhoNota
{
    Decimal outrasDespesas, seguro, descontoVlr, qtdVolumes;
    QString especie;
};
// Invoice k (from 1): the form's values on the first, zeros and an empty kind after.
ValoresCabecalhoNota FValoresCabecalhoDaNota(int k, const ValoresCabecalhoNota &doForm);

// The freight of the first invoice as the totals take it: added to the total ("Pago" only with
// SOMARFRETECIFTOTALNF), in the ICMS base (CDOPERC.FreteIncideIcms), none for "Autônomo".
struct FreteNota
{
    Decimal noTotal, naBaseIcms;
};
// tipoFrete: 1 "Pago", 2 "A Pagar", 3 "Autônomo" (the radio group's index + 1).
FreteNota FFreteDaNota(int k, int tipoFrete, const Decimal &frete, bool somaFreteCifTotal,
                       bool freteIncideIcms);

// NFSAIDC, as the invoice loop fills it.
struct CabecalhoNota
{
    QString codEmpresa, numNf, serie, codPedido, tipoPedido = QStringLiteral("51");
    QDate dtEmissao;
    std::optional<QDate> dataSaida;
    QString horaSaida; // empty or "  :  ": null
    QString codCliente, codOper;
    Decimal frete;
    QString tipoFrete;
    Decimal encForaNF;
    QString fretePorConta;
    Decimal outrasDespesas, seguro;
    QString codTranspt, cancelado = QStringLiteral("N"), codPrazo, codVendedor;
    Decimal qtdVolumes;
    QString especie;
    Decimal pesoBruto, pesoLiq;
    QString observacao, dadosAdic;
    Decimal descontoPerc;
    QString geraLivro, geraLivroIPI, nop, nop2, obsLivroFiscal;
    std::array<QString, 4> campoLivreTexto;  // CAMPOLIVRE1..4
    std::array<Decimal, 4> campoLivreNumero; // CAMPOLIVRE5..8
    std::optional<QDate> campoLivre9;
    Decimal descontoVlr;
    QString anotacoes;
    Decimal percInssRetido, inssRetido;
    // The totals, once the items are written.
    Decimal icmsReduzido, totalIcm, baseIcm, totalIpi, baseSubsTrib, totalIcmsSubsTrib, baseIpi;
    Decimal totalIss, valorIssRetido, baseIss, aliquotaIss, vlrRetPisCofins, irrf, aliqIrrf, totalIcmLucro;
    Decimal totalNf, totalAVista, totalAPrazo;
};

// NFSAIDI, one per item written.
struct ItemNota
{
    QString codEmpresa, numNf, serie, codProd, codGrade;
    Decimal quantidade;
    QString codTribut;
    Decimal precoUnit, descontoVlr, aliqIpi, aliqIcm, baseIcm;
    QString codCsosn;
    Decimal aliqIss;
    Decimal aliqPis, vlrPis;
    QString cstPis;
    Decimal aliqCofins, vlrCofins;
    QString cstCofins;
    QString codPedido, tipoPedido, unidadeSaida;
    Decimal qtdeUnidPadrao;
    QString cfop;
    Decimal valorIpi, vlrIpiNDest;
    int pagina = 1;
    QString numFormulario;
    Decimal percBaseSubsTribSaida, percIcmsSubsTribSaida, percRateioItem, totDescItem;
    Decimal vlrBaseIcmsSt, vlrIcmsSt, vlrBaseIcms, vlrIcms, vlrIcmsStNDest;
};

// What the item writer knows of the run and the invoice being written.
struct ContextoItemNota
{
    QString codEmpresa, numNf, serie, numFormulario;
    int pagina = 1;
    int decimais = 2; // the run's price decimals
    bool primeiraNota = true;
    Decimal descontoPerc; // the header's percentage
    Decimal totalRateio;  // FValorItemIPI over the first invoice's items
    // The first invoice's header values (0 on the others).
    Decimal freteNoTotal, freteNaBaseIcms, descontoCabecalho, despesasTributadas;
    // The freight's ICMS rate and base percentage (FAliquotaIcmsFrete).
    Decimal aliqIcmsFrete, percBaseIcmsFrete;
    QString tipoOperacao; // CDOPERC.TpOperacao
    bool emiteNFe = false;
    bool ipiNfNaoDestaca = false;  // CDOPERC.IPINFNAODESTACA "S"
    bool stNfNaoDestaca = false;   // CDOPERC.STNFNAODESTACA "S"
    bool subsTribManual = false;   // CDOPERC.SubsTribManual "S"
    bool subsTribSaida = false;    // PARACAD.SubsTribSaida "S"
    bool freteIncideIcms = true;   // CDOPERC.FreteIncideIcms not "N"
    bool ipiIncideFrete = false;   // CDOPERC.IPIIncideFrete "S"
    bool ipiSempreBaseIcm = false; // CDOPERC.IpiSempreBaseIcm "S"
    bool icmsBaseReduzida = false; // CDOPERC.ICMSBaseReduzida "S"
    bool descAbateIcms = false;    // PARANF.DESCABATEICMS "S"
    bool pessoaFisica = false;     // the client's Pessoa_FJ "F"
    // An import order (FCFOPImportacao) and PARANF.CalcBaseICMSImportacao (1: the ICMS of each item
    // grossed up over the order's value; other than -2: the header values are not spread on it).
    bool cfopImportacao = false;
    int calcBaseIcmsImportacao = 0;
    bool operacaoIcms = false;        // CDOPERC.ICMS "S"
    Decimal valorItensImportacao;     // PCalculaBaseIcmsImportacao's items value (G)
    Decimal outrasDespesasImportacao; // the form's OutrasDespesas
    // ICMS on profit (PARAFAT.UsarIcmLucroProduto "S") with the client's segment and state.
    bool usarIcmLucroProduto = false;
    QString segmentoCliente, ufFilial, estadoCliente;
    std::optional<Decimal> aliquotaEstadoCliente;
    // PARAFAT has PesoPorNota and it is 0: the invoice's weights are its items'.
    bool pesoPorNota = false;
    Decimal percCsll; // PARATLM.PercCsll, for the retentions of an item the client retains
};

// What the caller looked up for the current item: the product's kind, its PIS/COFINS and ST.
struct DadosItemNota
{
    bool servico = false; // PRODUTO.TipoProd "S"
    Decimal aliqPis, aliqCofins;
    bool pisSt = false, cofinsSt = false;
    QString cstPis, cstCofins;
    // PCalculaSubsTribItem's answer for the item.
    Decimal percBaseSubsTrib, percIcmsSubsTrib, baseSubsTrib, valorSubsTrib;
    // The exchange value of the item's product (FRetPermuta).
    Decimal valorPermuta;
    // Of the product for the ICMS on profit and the weight; no weight when it is not registered.
    QString segmentoIcmLucro;
    Decimal percIcmMargemLucro, aliqInternaIcmLucro;
    std::optional<Decimal> peso;
    // FRetemPisCofins for the item: the client retains its PIS, COFINS and CSLL.
    bool retemPisCofins = false;
};
// The product's values the item writer reads (PRODUTO.TipoProd, the ICMS on profit, Peso).
DadosItemNota FDadosProdutoItemNota(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd);

// The invoice's accumulators (zeroed at each invoice start).
struct TotaisItensNota
{
    Decimal totalItens, totalIcm, baseIcm, totalIpi, baseIpi;
    Decimal totalServicos, baseIss, totalIss;
    QStringList aliquotasIss;
    Decimal icmsReduzido, valorImportacao, baseSubsTrib, valorSubsTrib;
    Decimal valorPermuta;   // the exchange value of this invoice's items only
    Decimal totalIcmLucro;  // ICMS on profit
    Decimal peso;           // the items' weight (gross and net), with pesoPorNota
    Decimal valorRetencoes; // retained PIS + COFINS + CSLL of this invoice's items
    // The ISS rates as the header keeps them ("5/2").
    QString textoAliquotasIss() const { return aliquotasIss.join(QLatin1Char('/')); }
};

// The ICMS of an item, one rule for the item writer and the invoicing form's totals before OK: its
// base and value (VlrBaseIcms, VlrIcms), added to the invoice's running ICMS total, base and dispensed
// ICMS; `rateio` is the item's share of the first invoice's header values (FRateioItemNota).
struct ItemIcmsNota
{
    Decimal quantidade, precoUnit, descontoVlr, aliqIpi, aliqIcm, baseIcm;
};
struct IcmsItemNota
{
    Decimal base, valor;
};
IcmsItemNota FSomaIcmsItemNota(const ItemIcmsNota &item, const ContextoItemNota &contexto,
                               const Decimal &rateio, TotaisItensNota &totais);
Decimal FRateioItemNota(const ItemIcmsNota &item, const ContextoItemNota &contexto);

// The ICMS base and value of an order's items taken as the first invoice of its run takes them (the
// share of the header values over all of them): what the invoicing form shows before OK.
struct IcmsNota
{
    Decimal base, valor;
};
IcmsNota FIcmsDosItens(const std::vector<ItemIcmsNota> &itens, ContextoItemNota contexto);

// FGravaItemNota's values: the NFSAIDI row of the item, and its share in the invoice's totals.
ItemNota FCalculaItemNota(const ItemPedidoNota &item, const ContextoItemNota &contexto,
                          const DadosItemNota &dados, TotaisItensNota &totais);

// The retentions of an invoice once its items are written: the retained PIS/COFINS/CSLL below
// PARATLM.VlrMinPisCofins are none; a company client outside the Simples Nacional retains IRRF on the
// services at PARATLM.AliqIRRF, none below PARATLM.VlrMinimoIRRF.
struct RetencoesItensNota
{
    Decimal valorRetencoes, irrf, aliqIrrf;
};
RetencoesItensNota FRetencoesDaNota(const TotaisItensNota &totais, const Decimal &vlrMinPisCofins,
                                    const Decimal &aliqIrrf, const Decimal &vlrMinimoIrrf,
                                    const QString &optanteSimples, const QString &pessoaFJ);

// The invoice's total (steps of the header): the first invoice's other expenses, insurance and
// freight less the discount, the items less their percentage discount with their IPI and ST, less
// this invoice's own exchange value, retained PIS/COFINS, IRRF and retained ISS.
struct TotalNotaArgs
{
    int decimais = 2;
    Decimal outrasDespesas, seguro, freteNoTotal, descontoVlr, icmsDispensado, inssRetido;
    Decimal descontoPerc;
    bool devolucaoComImpostos = false; // a purchase return with typed taxes: no IPI of the items
    Decimal vlrRetPisCofins, irrf, issRetido, totalIcmLucro;
};
Decimal FTotalNota(const TotaisItensNota &totais, const TotalNotaArgs &a);

// The IPI of an import typed on the form ("IPI Import (%):" over the import duty, the items' import
// value, the invoice's freight and insurance) replaces the items' IPI of an import operation whose
// header CFOP is not an import one, or whose ICMS base is taken over the order (-2).
struct EntradaIpiImportacao
{
    bool cfopImportacao = false; // operation "A" with CDOPERC.NOP starting "3"
    bool notaImportacao = false; // the header CFOP of an import (FNotaImportacao)
    int codigoBaseIcmsImportacao = 0;
    Decimal ipiImport, impostoImport, valorImportacao, frete, seguro;
};
struct IpiImportacao
{
    Decimal base, total;
};
std::optional<IpiImportacao> FIpiImportacao(const EntradaIpiImportacao &e);

// A single invoice whose dispensed ICMS was replaced by its items' value is checked again: the
// instalments must still match the invoice (the caller's instalment check), and with a bank but no
// payment term the invoice may not exceed what the cheques, imported receivables, agreement and cash pay.
struct ConferenciaNotaUnica
{
    bool parcelasConferem = true;
    bool bancoSemPrazo = false; // CodBanco filled and the payment term empty
    Decimal valorNota, valorPago;
};
shell::Recusa FConfereNotaUnica(const ConferenciaNotaUnica &c);

// Writers (the caller's transaction).
void PGravaCabecalhoNota(db::Conexao &conexao, const CabecalhoNota &c);
void PGravaItemNotaSaida(db::Conexao &conexao, const ItemNota &i);
// The invoice's totals written back once its items are (the values of CabecalhoNota after the items).
void PAtualizaTotaisNota(db::Conexao &conexao, const CabecalhoNota &c);
// PRATEIA_DESC_NFSAIDI: the header's discount spread over the items (DESCRATEADO, TOTALRATEADO).
void PRateiaDescontoNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                         const QString &serie);
// PZeraSTItensNF: the invoice's items keep no ST (base, value and their percentages).
void PZeraSTItensNF(db::Conexao &conexao, const QString &numNf, const QString &serie,
                    const QString &codEmpresa);
// PZeraSTItensNF with the header: an operation that does not show the ST keeps none on the invoice.
void PZeraSTNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf, const QString &serie);
// The integration rows of an invoice (header "NFSaidC" and items "NFSaidI", action "I"), as written.
void PIntegraNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                  const QString &serie);

// The ST on the freight, once every invoice of the run is written: the first invoice's freight times
// the run's freight-ST base and value over the items' total of the run (0 without items), added to
// that invoice when it is not an NF-e and the form's ST fields are both 0. The first invoice missing
// refuses with its message.
struct SubsTribFreteArgs
{
    QString codEmpresa, primeiraNota, serie;
    int decimais = 2;
    Decimal baseFreteSt, valorFreteSt; // the accumulators of the invoices with freight type "2" or "3"
    Decimal totalItensRun;
    Decimal baseCalcSubsTribForm, icmsSubsTribForm;
    bool emiteNFe = false;
};
struct SubsTribFrete
{
    Decimal base, valor;
};
SubsTribFrete PSubsTribFretePrimeiraNota(db::Conexao &conexao, const SubsTribFreteArgs &a);

// PARATLM.NumFormulario after a single invoice's forms.
void PGravaNumFormulario(db::Conexao &conexao, int numFormulario);

// One invoice whole: header, items, the discount spread and, with integration on, its rows.
void PGravaNotaSaida(db::Conexao &conexao, const CabecalhoNota &cabecalho, const std::vector<ItemNota> &itens,
                     bool integra);

} // namespace faturamento
