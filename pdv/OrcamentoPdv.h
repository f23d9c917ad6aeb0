#pragma once

#include "pdv/ItemOrcamento.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/SqlPdv.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "stock/ImportaOrcamento.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// A quote taken over by the counter order: the quote's queries, the button's refusals, the header
// and items the screen places, the kits, the exchange quote, the manual-grid comparison and the
// claim a save makes on the quote so that two stations never sell one quote twice.
namespace pdv {

// A statement built line by line with its bound values.
struct SqlMontada
{
    QStringList linhas;
    ParametrosSql parametros;
    QString texto() const { return linhas.join(u' '); }
};
// FMontaSqlOrcCabe / FMontaSqlOrcItem: an empty argument leaves its condition out.
SqlMontada FMontaSqlOrcCabe(const QString &codEmpresa, const QString &codOrc);
SqlMontada FMontaSqlOrcItem(const QString &codEmpresa, const QString &codOrc, const QString &codProd = {});
db::Resultado FAbreSql(db::Conexao &conexao, const SqlMontada &sql);

// BtImpOrcClick's checks before the picker opens.
struct EntradaBotaoOrcamento
{
    bool numPdvIgualOrc = false; // PARAFAT.NUMPDVIGUALORC "S"
    bool numerarPdvAuto = false; // PARAFAT.NUMERARPDVAUTO "S"
    bool numeroPedidoValido = false;
    bool dataPedidoVazia = false;
};
shell::Recusa FRecusaBotaoOrcamento(const EntradaBotaoOrcamento &e);

inline const QString kPerguntaSegundoOrcamento = QStringLiteral(
    "Este PDV já importou um orçamento. Se você Importar Orçamento duas vezes no mesmo PDV, a primeira "
    "importação será ignorada!\rConfirma a nova importação?");

// What the screen holds when the quote is placed.
struct TelaOrcamento
{
    QString codVendedor, codPrazo; // as typed
    bool tipoVendaVisivel = false;
    QDate dataTrabalho;
};

// The quote's header as the screen takes it.
struct CabecalhoOrcamentoPdv
{
    QString codEmpresa, codOrc;
    QString codCliente, nomeCliente;
    QString codVendedor, codVendedor2, codPrazo, codTVenda, codTranspt, codForma;
    QString codLocal;
    Decimal frete, qtdFrete;
    Decimal descontoPerc, descontoValor, descPromocao, descontoDevol;
    Decimal taxaServico, totalOrcamento;
    Decimal comissao; // the quote seller's
    QDate dataOrcamento, dataEntrega;
    QStringList observacoes; // three lines
    QString orcVendaTroca;
    bool geraReserva = false;
    std::array<QDate, 6> vencParc{};
    std::array<Decimal, 6> vlrParc{};
};

struct ItemOrcamentoPdv
{
    LinhaOrcItem linha;
    QString descricao;
    KitPedido kit; // PCarregaKitOrcamento: ORCITENSKIT per kit unit; empty components when none
};

// PCarregaOrcamento's reading: the refusal that stops the import (the header is then not placed),
// the warnings that do not, the header, the items chosen (none in the manual-grid mode) and the
// exchange the quote names.
struct CargaOrcamento : shell::Recusa
{
    bool cancelaPdv = false; // a refusal after the header was placed: the order is abandoned
    bool gridManual = false; // PARAFAT.GRIDMANUALIMPORC "S": the seller keys the items
    QString numeroPedido;    // PARAFAT.NUMPDVIGUALORC "S": the quote's number padded to 10
    CabecalhoOrcamentoPdv cabecalho;
    std::vector<ItemOrcamentoPdv> itens;
    QStringList semCadastro; // items whose product is not registered (skipped)
    TrocaPedido troca;       // the exchange quote's items, when it has any
};
CargaOrcamento FCarregaOrcamento(db::Conexao &conexao, const shell::Sessao &sessao,
                                 const estoque::TOrcamentoImportado &escolhido, const TelaOrcamento &tela);

// The header of a row of ORCCABE.
CabecalhoOrcamentoPdv FCabecalhoOrcamento(const db::Linha &linha);

// Step 15: the exchange quote's items at their net price, reduced by its own order discount.
TrocaPedido FTrocaDoOrcamento(db::Conexao &conexao, const QString &codEmpresa, const QString &codOrcTroca);

inline const QString kMsgProdutoOrcSemCadastro =
    QStringLiteral("Consta um produto no orçamento e este não está no cadastro de produtos.");
// TIPOVENDA.DESCPERC of the sale type; 0 when none.
Decimal FDescPercTipoVenda(db::Conexao &conexao, const QString &codTVenda);

// The order's discounts once the quote's items are placed (the lines' total before discounts).
struct DescontoOrcamento
{
    Decimal percentual, valor, promocao;
};
DescontoOrcamento FDescontoOrcamento(const CabecalhoOrcamentoPdv &cab, const Decimal &totalItens,
                                     const Decimal &descontoTipoVenda);

// The messages that end an import whose items were refused (step 16): the payment-form list and
// the stock list; empty when none.
QString FMensagemFormaPagamentoOrc(const QStringList &codigos);
QString FMensagemEstoqueOrc(const QStringList &codigos);

// FValidaOrcManual: the lines keyed hold exactly the quote's products, quantities and prices.
shell::Recusa FValidaOrcManual(const std::vector<LinhaOrcItem> &orcamento,
                               const std::vector<ItemPedido> &itens);
std::vector<LinhaOrcItem> FItensOrcamento(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &codOrc);

// PConfiguraGridOrcamento: the lines only browsed (PARAPDV.VALIDAITENSORCAMENTO "S" on a quote's
// order).
bool FGradeSoLeituraOrcamento(bool pedidoDeOrcamento, bool validaItensOrcamento);

// The save's claim on the quote, first in its transaction: the quote's row is locked, so a second
// station saving the same quote waits and, once the first committed, runs again and is refused.
inline const QString kMsgOrcamentoJaImportado = QStringLiteral("Este orçamento já foi importado!");
void PTomaOrcamento(const db::EscopoTransacao &escopo, const QString &filial, const QString &codEmpresaOrc,
                    const QString &codOrc, const QString &codPedido);

} // namespace pdv
