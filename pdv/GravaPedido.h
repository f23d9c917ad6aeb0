#pragma once

#include "pdv/NumeracaoPedido.h"
#include "pdv/PedidoBalcao.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/db/Conexao.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <memory>

// The counter order written from the order in memory: the header, its items with their kit
// components and not-registered products, the stock-ledger rows, the audit and integration rows.
// Every write runs inside the save's one transaction; a failure of any of them undoes the save.
namespace pdv {

// The button that started the save (BotaoGravacao).
enum class BotaoGravacao
{
    SoGrava, // F10
    Gravar,  // F11: saves and, with PARAFAT.FATURARPDVNOF11 "S", bills at once
    Faturar, // F12, through the closing
    Troca
};

struct GravacaoPedido
{
    QString opcao = QStringLiteral("I"); // "I" a new order, "A" the loaded order altered
    BotaoGravacao botao = BotaoGravacao::SoGrava;
    bool prontaEntrega = false;    // FProntaEntrega: a ready-delivery sale moves no stock
    bool gravaComplemento = false; // the professional field shown: PGravaCOMPPEDIDOC after the order
    // Set by a caller that notes its own rows there: a new plain sale numbered by the NPDV row is then
    // written under its provisional key and numbered just before the commit (NumeracaoNoFim::ativa).
    std::shared_ptr<NumeracaoNoFim> numeracaoNoFim = nullptr;
};

// PEDIDOC.TIPOENCERRAMENTO of the button: F10 0, F11 1, anything else 2.
int FTipoEncerramento(BotaoGravacao botao);

// PGravaPedido: writes the order inside the caller's transaction and answers its 8-digit number
// (the numbering of PedidoCBeforeInsert on inclusion). The alteration refuses a client change
// without PARATLM.PERMITEALTERARCLIENTEPDV "S" and an order already billed. Throws on any refusal
// or failure; the caller rolls back.
QString PGravaPedido(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                     const PedidoBalcao &pedido, const GravacaoPedido &gravacao);

// PExcluiBaixas: every row of EstBaixado reversed through the order's ledger write (operation
// "E"), in order, under the order's number and client; then EstBaixado is emptied, so nothing
// counts the reversed quantities as still taken. A reversal that fails throws: the save stops.
void PExcluiBaixas(const db::EscopoTransacao &escopo, const shell::Sessao &sessao, PedidoBalcao &pedido,
                   const QString &numero, const QString &cliente);

// One order line's stock (PGravaMvGeral).
struct LinhaMvGeral
{
    QString codEmpresa, codProd, codGrade;
    QString documento; // the order number
    QString codCliente;
    QDate dataMovimento; // FDataEstoque
    Decimal quantidade, preco, desconto;
    bool troca = false;                  // an exchange's entry: movement "09" instead of "55"
    QString opcao = QStringLiteral("I"); // "E" removes the line's rows
};

// Writes (or removes) the ledger rows of one line through the stock writer, each with its
// integration and audit rows: services move nothing, the branch is FILIAIS.CODEMPRESAMVGERAL of
// the session's branch when set, the price is net of the sale type's and the order's discount, a
// kit moves its components (from the order's kits) and never itself. Every failure, the ledger's
// own included, is thrown: the caller's save rolls back instead of going on without the rows.
void PGravaMvGeral(const db::EscopoTransacao &escopo, const shell::Sessao &sessao, const PedidoBalcao &pedido,
                   const LinhaMvGeral &linha);

// The values of one row, in column order, as the integration queue packs them.
std::vector<shell::CampoIntegracao> FCamposIntegracao(const db::Linha &linha);

// FDataEstoque: the date the order's ledger rows carry.
QDate FDataEstoque(db::Conexao &conexao, const QDate &dataPedido, const QDate &dataFatura,
                   const QDate &dataEntrega, const QDate &dataTrabalho);

} // namespace pdv
