#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "stock/ColecoesLotes.h"
#include "stock/ContextoPedido.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {
class Conexao;
}

// The lots of every lot-controlled item of an imported quote: proposed first to expire first,
// launched by hand per item, checked against each item's quantity. Only reads the database.
namespace estoque {

class ModeloInfLoteImpOrc
{
public:
    struct Item
    {
        QString codProd;
        QString descricao;
        Decimal quantidade;
    };

    // One item per row of the entry's lot table (CODPROD, QUANTIDADE), in its order.
    ModeloInfLoteImpOrc(db::Conexao &conexao, shell::Sessao sessao, ContextoPedido &contexto);

    const std::vector<Item> &itens() const { return m_itens; }
    const QString &mascara() const { return m_mascara; }
    QString formata(const Decimal &v) const;
    // Mode 0 (PARAFAT.CONFLOTESAIDA) proposes lots, first to expire first; any other, none.
    void propoe(int confLoteSaida);
    // The item's lots; null until chosen.
    const TColLotes *lotes(int item) const;
    // Before the launch dialog: the entry's table emptied. After it: the rows it left become the
    // item's lots (an empty table, a launch left without Ok, keeps the previous ones).
    void iniciaLancamento();
    void recebeLancamento(int item);
    // "&OK": the first item whose lots do not add up (its index, -1 if none) and the refusal that
    // names it.
    struct Conferencia
    {
        int item = -1;
        shell::Recusa recusa{};
    };
    Conferencia confere() const;
    // The items and their lots, one entry per item in order; the caller owns them.
    std::unique_ptr<TColProdsLotes> resultado();

private:
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    ContextoPedido &m_contexto;
    QString m_mascara;
    std::vector<Item> m_itens;
    std::unique_ptr<TColProdsLotes> m_produtos;
};

} // namespace estoque
