#pragma once

#include "billing/impressao/ImpressaoDuplicata.h"
#include "billing/impressao/ImpressaoPedido.h"
#include "billing/impressao/ImpressaoProposta.h"
#include "shell/db/Conexao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// What the order printout and the duplicatas read of the database.
namespace faturamento {

struct PedidoParaListar
{
    QString codEmpresa, codPedido;
    QDate dataMovimento;
    // The invoicing's discounts; none: the order header's (the orders of a period).
    std::optional<Decimal> descontoVlr, descontoPerc;
    Decimal descRec;
    int copias = 1;
};

// The order (type "51"), its items with products and free descriptions, receivables, cheques,
// TABULAPD and the sources of generic fields.
DadosImpressaoPedido FCarregaImpressaoPedido(db::Conexao &conexao, const PedidoParaListar &pedido);

// TABULAPD "Numero de Copias" Tamanho, 1 without the row.
int FCopiasTabulacaoPedido(db::Conexao &conexao);

// The orders of a period one after another, each in the copies of TABULAPD "Numero de Copias" (the
// header's discounts), a page break after each with `umPorPagina`, `avanca` after each; the order
// being printed is kept in `atual` for the caller's message when one fails.
void PImprimePedidosPeriodo(SaidaTexto &saida, db::Conexao &conexao, const QString &codEmpresa,
                            const QDate &dataMovimento, const QStringList &pedidos, bool umPorPagina,
                            const std::function<void()> &avanca, QString *atual);

// The duplicatas of an order's receivables (by due date); a receivable or client not found gives its
// warning and no duplicata.
DadosDuplicatas FCarregaDuplicatas(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                                   const QDate &dataMovimento);
// One duplicata by the receivable's key; not found, or its client not found: the warning and none.
std::optional<DuplicataImpressao> FCarregaDuplicata(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QString &codCliente, const QString &tipoDocto,
                                                    const QString &codDocto, std::vector<QString> &avisos);
// The source documents of a bill (FATURA = the first 8 characters of its document): the invoices of
// each grouped order, or its grouped documents when it has none; at most 20.
std::vector<DocumentoOrigem> PCarregaDocumentosFatura(db::Conexao &conexao, const QString &codEmpresa,
                                                      const QString &codDocto);

// The proposal printout of an order made from a quote: the order's invoices (never another order's),
// their items with the quote's texts (the quote's free descriptions, order type "99"), the client,
// operation, branch and carriers.
DadosProposta FCarregaProposta(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                               const QDate &dataMovimento);

} // namespace faturamento
