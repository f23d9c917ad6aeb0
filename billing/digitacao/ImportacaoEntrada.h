#pragma once

#include "billing/digitacao/CfopItensPedido.h"
#include "billing/regras/ImpostosItem.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// What the entry's imports of a counter order, a fiscal coupon and a quote share: whether the
// source's items fit the operation, an item's CFOP from the header CFOPs, the copy of an item's free
// description, the taxes of an imported item and the stock check of the counter order's items.
namespace faturamento {

class DigitacaoPedido;

enum class OrigemImportacao
{
    PDV,       // a counter order (type "55")
    Orcamento, // a quote
    ECF        // a fiscal coupon
};

// FValidaItensOperacao: products and services of the source against the operation type (and the
// NFS-e activity codes); a counter order of services only may carry no freight, other charges or
// insurance. `documento` is the order, the quote or the PDV number; `cupom` the coupon.
shell::Recusa FValidaItensOperacao(db::Conexao &conexao, const QString &codEmpresa, const QString &documento,
                                   OrigemImportacao origem, const QString &cupom, const QString &tpOperacao,
                                   bool usaNFSe);

// PDefineCFOPPorCST: the first of the header's four CFOPs (NOP 1-4, NOP 6-9, NOP2 1-4, NOP2 6-9) that
// CST_CFOP lists for the CST; NOP's first when the CST lists none. Throws the import's refusal naming
// the product when none is listed.
QString PDefineCFOPPorCST(db::Conexao &conexao, const QString &codTribut, const QString &nop,
                          const QString &nop2, const QString &codProd);
inline const QString kMsgCfopNaoCadastradoCst =
    QStringLiteral("O(s) CFOP(s) da nota não esta(ão) cadastrado(s) para o\rCódigo Tributário do produto ");

// PCFOPPadraoProduto: the product's CFOP for the client's state (outside: CFOPFORAUF) when it is one of
// the header's; otherwise the first of CFOPCabec.
QString FCFOPPadraoProduto(const QString &cfopProduto, const QString &cfopCabec, const QString &cfopCabec2);

// An order key (PRDNCAD, PARCPEDC).
struct ChaveDocumento
{
    QString codEmpresa, tipoPedido, codPedido;
};
// PCopiaDescricaoPrdNCad, inside the caller's transaction: the source item's free description, or with
// PARANF.PRODUTO3DESCRICOES the product's three descriptions, into the order's PRDNCAD row (updated or
// inserted); nothing when there is none. Throws "Erro ao importar a tabela PRDNCAD.\r" + the reason.
void PCopiaDescricaoPrdNCad(db::Conexao &conexao, const ChaveDocumento &origem, const ChaveDocumento &destino,
                            const QString &codProd, bool produto3Descricoes);

// The taxes of an item of the entry's order, read once per import (client, operation, settings).
class ImpostosImportacao
{
public:
    ImpostosImportacao(db::Conexao &conexao, const DigitacaoPedido &entrada, const QString &codCliente);
    // CarregaImpostos for the product, quantity and price; the product's CSOSN beside.
    ImpostosItem carrega(const QString &codProd, const Decimal &quantidade, const Decimal &precoUnit);

private:
    db::Conexao &m_conexao;
    ClienteImpostos m_cliente;
    OperacaoImpostos m_operacao;
    ParametrosImpostos m_parametros;
    IssItem m_iss;
};

// One item of an import as it is written (PEDIDOI).
struct ItemImportado
{
    QString codProd, codGrade, cfop, unidade, csosn;
    Decimal quantidade, precoUnit, descontoVlr, precoTabela, comissaoPerc;
    ImpostosItem impostos;
    bool controlaLote = false;
    QString codEmpresaOrigem; // the source item's branch (its descriptions and kit)
    QString seriais;          // chosen serials, each followed by ";"
};
// The CST and CFOP of the items to import, one row per product (its description read), for the
// confirmation asked before they are written; then the rows confirmed put back into every grade.
std::vector<ItemCfop> FItensCfopImportacao(db::Conexao &conexao, const std::vector<ItemImportado> &itens);
void PAplicaCfopsImportacao(std::vector<ItemImportado> &itens, const std::vector<ItemCfop> &confirmados);
// The item row of the order (branch, "51", number, client), inside the caller's transaction.
void PInsereItemImportado(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                          const QString &codCliente, const ItemImportado &item);

// The items of an import written with the order's totals computed once, after the last one (inside the
// caller's transaction): each item would otherwise rewrite every item before it.
class TotaisAdiados
{
public:
    TotaisAdiados(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                  const QString &codCliente);
    // PTOTALIZA_PEDIDOCI once for the order.
    void totaliza();

private:
    db::Conexao &m_conexao;
    QString m_empresa, m_pedido, m_cliente;
};

// ProdutosSemEst: one row per product and grade, a later check replacing the quantity.
struct ProdutoSemEstoque
{
    QString codProd, codGrade;
    Decimal quantidade;
};
struct ProdutosSemEstoque
{
    std::vector<ProdutoSemEstoque> linhas;
    std::vector<shell::Aviso> avisos; // the conversion-factor warning
    void PLogaQuantProd(const QString &codProd, const QString &codGrade, const Decimal &quantidade);
    // "000010, 000011 (Grade 0002)"
    QString lista() const;
};
// FVerificaEst for one item of the counter order `pedidoOrigem` (its kit components as sold).
struct PedidoOrigemKit
{
    QString codEmpresa, codPedido;
};
void FVerificaEst(db::Conexao &conexao, const QString &codEmpresaAtual, const QString &acaoNfSemEstoque,
                  const QString &tpOperacao, const QString &precoPorFilial,
                  const PedidoOrigemKit &pedidoOrigem, const QString &codProd, const QString &codGrade,
                  const Decimal &quantidade, ProdutosSemEstoque &semEstoque);

} // namespace faturamento
