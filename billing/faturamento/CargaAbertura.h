#pragma once

#include "billing/faturamento/AberturaFatura.h"
#include "billing/faturamento/DadosFatura.h"
#include "billing/faturamento/TextosNota.h"
#include "billing/faturamento/TotaisNota.h"
#include "shell/db/Conexao.h"
#include "stock/ContextoPedido.h"

#include <QDate>

// What the invoicing form reads when it opens an order: the branch's series, the order's header,
// the client, the items with their products and stock for the opening pass, the cash of the counter
// sale it came from, the prescriptions, the ICMS summary, the layout in use.
namespace faturamento {

// FLocaliza_Filiais: the branch's FILIAIS row and its series; none when the branch is not registered.
std::optional<SeriesFilial> FLocaliza_Filiais(db::Conexao &conexao, const QString &codEmpresa);

// The layout TABULANF has one of the rows "Linha Adicional 1" to "Linha Adicional 8"; false on any
// error.
bool FUsaLinhasAdicionais(db::Conexao &conexao);

struct PedidoFatura
{
    Decimal descontoPerc{}, descontoVlr{}, frete{}, outrasDespesas{}, seguro{};
    QString tipoFrete, codTranspt;
    bool faturado = false;
    QString codPedidoImportado, tipoPedidoImportado, codEmpresaImportado;
    QString codOrc, codEmpresaOrc; // the quote the order was made from
};
PedidoFatura FCarregaPedidoFatura(db::Conexao &conexao, const estoque::PedidoEntrada &pedido);

// The client through its area's face; CADSEGM's RETEMPISCOFINS through the registers'.
struct ClienteAbertura
{
    ClienteFatura fatura{};
    Decimal outrasDespesasNF{};
};
ClienteAbertura FCarregaClienteAbertura(db::Conexao &conexao, const QString &codCliente);

// ESTADOS.AliqIcm; none when the state is not registered.
std::optional<Decimal> FAliquotaEstado(db::Conexao &conexao, const QString &uf);

// ENCEFAT of the counter sale: cash less change, and what was left to receive.
struct CaixaImportado
{
    Decimal dinheiro{}, receber{};
};
std::optional<CaixaImportado> FCaixaPedidoImportado(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QString &codPedido);

// The order's distinct PEDIDOIRECEITUARIO numbers.
QStringList FCarregaReceituarios(db::Conexao &conexao, const estoque::PedidoEntrada &pedido);

// PMontaResumoICM's groups: base, rate and the product's SubstribSaida with their TotalRateado.
std::vector<GrupoResumoIcm> FCarregaResumoIcm(db::Conexao &conexao, const estoque::PedidoEntrada &pedido);

// The items of the opening pass with their products, units, stock rows, kits and what the other
// grade-less items take of the same stock product; the stock rows and what was taken of them are
// read on `conexaoEstoque`.
std::vector<ItemPassagem> FCarregaItensPassagem(db::Conexao &conexao, db::Conexao &conexaoEstoque,
                                                const estoque::PedidoEntrada &pedido,
                                                const QString &codCliente, bool entradaOuDevolucao);

// Sum(ValorUsado) of CTPERMU for the order; 0 when none.
Decimal FValorPermuta(db::Conexao &conexao, const estoque::PedidoEntrada &pedido);

// FSomenteServicos over the items read: none is a registered product other than a service.
bool FSomenteServicos(const std::vector<ItemFatura> &itens);

// The items of the fiscal coupon the order was imported from (VENDPDV with its ENCERRA's surcharge
// and discount), for the ICMS paid through it.
std::vector<ItemCupom> FCarregaItensCupom(db::Conexao &conexao, const QString &codEmpresa,
                                          const CupomImportado &cupom);

// The freight columns of the purchase invoice a purchase return names (NFENTRC of the branch, the
// number and the client's supplier); none when it is not there or the columns are missing.
std::optional<FreteDevolucao> FCarregaFreteDevolucao(db::Conexao &conexao, const QString &codEmpresa,
                                                     const QString &numeroNf, const QString &codFornec);

// The choices of "Banco:" ("CodBanco-NomeBanco", BANCOS) and "Carteira:" ("CodCart-Descricao", CARTEIR);
// empty when the table is missing.
QStringList FListaBancos(db::Conexao &conexao);
QStringList FListaCarteiras(db::Conexao &conexao);

// "TABULANFEMP" when the branch has its own selected non-fixed rows, else "TABULANF".
QString FLayoutDaFilial(db::Conexao &conexao, const QString &codEmpresa);

// The order layout's "Numero de Copias" Tamanho; none when the row is absent.
std::optional<int> FCopiasPedido(db::Conexao &conexao);

// PARAFAT.DefaultImprDigNf in its own transaction.
void PGravaDefaultImprimir(db::Conexao &conexao, bool marcado);

// The items' lots for the page count: LOTEMOVBAIXA of the order (LOTES of its entry for an
// operation "A"), one flag per item in the order of PEDIDOI.
std::vector<bool> FItensComLote(db::Conexao &conexao, const estoque::PedidoEntrada &pedido, bool entradaA);
// The layout's lot row ("Lote Simples", "Lote Simples/Quant.", "Número de Lote") Linha.
std::optional<int> FLinhaLoteLayout(db::Conexao &conexao, const QString &tabela, const QString &codEmpresa);

// The form's look-up lists, code with its description.
using CodigosDescricoes = std::vector<std::pair<QString, QString>>;
// QryPContas: the cash accounts of PCONTAS with a 7-digit code and DC `dc`, by description.
CodigosDescricoes FContasCaixaFatura(db::Conexao &conexao, const QString &dc);
// The currencies (IDENMOE) by description and the agreements (CARTCON) by name.
CodigosDescricoes FMoedasFatura(db::Conexao &conexao);
CodigosDescricoes FConveniosFatura(db::Conexao &conexao);

// ST paid in advance: the order's items whose product has SubsTrib "S", with the branch's cost of the
// product and grade and the rate of its main supplier's state (none when any of them is missing).
std::vector<ItemStCusto> FCarregaItensStCusto(db::Conexao &conexao, const estoque::PedidoEntrada &pedido);
// The same products and grades, quantities summed, each with the last purchase line entered on or
// before `dataMov` (else the product's last entry price and the rates kept in its free fields).
std::vector<ItemStEntrada> FCarregaItensStEntrada(db::Conexao &conexao, const estoque::PedidoEntrada &pedido,
                                                  const QDate &dataMov);
// Every item with the open purchase lines of its product and grade in the branch, oldest first; a
// column an older database lacks counts as 0 (nothing delivered, no tax).
std::vector<ItemEntradasSt> FCarregaEntradasSt(db::Conexao &conexao, const estoque::PedidoEntrada &pedido,
                                               const QString &ufFilial);

} // namespace faturamento
