#pragma once

#include "pdv/PortasPedido.h"
#include "shell/db/Conexao.h"

// What the counter order reads of invoicing: the invoices issued from it (directly, or from an entry
// order that imported it) and how much of a product they already took from stock.
namespace faturamento {

class LigacoesFaturamento : public pdv::IInvoicingLinks
{
public:
    explicit LigacoesFaturamento(db::Conexao &conexao) : m_conexao(conexao) {}
    // Only invoices that are not cancelled, of operations that move stock.
    Decimal estoqueBaixadoPorNota(const pdv::ChavePedido &pedido, const QString &codProd,
                                  const QString &codGrade) override;
    // Not cancelled, by number.
    std::vector<pdv::NotaDoPedido> notasDoPedido(const pdv::ChavePedido &pedido) override;

private:
    db::Conexao &m_conexao;
};

} // namespace faturamento
