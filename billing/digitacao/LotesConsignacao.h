#pragma once

#include "billing/digitacao/SqlPedido.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "stock/ContextoPedido.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Goods held in consignment by a client (or, for the return of unsold goods, by the supplier linked
// to the client): the balance of a product and the window "Baixa de Lotes na Consignação" without
// its widgets, which says how much of each consigned lot an item settles. Only reads; the chosen
// lots go to the item's in-memory lot table.
namespace faturamento {

// The item and the order the consignment is read for.
struct ItemConsignacao
{
    QString codEmpresa;       // the current branch
    QString codCliente;       // the order's client: agent "C"
    QString codFornecCliente; // its supplier: agent "F" with DevConsigNaoVend
    bool devConsigNaoVend = false;
    QString codProd, codGrade = QStringLiteral("0000");
    QString codPedidoDevol; // only the consignments of that document, when filled
    Decimal quantidade;     // the item's
    // The order's rows (MvLotesTmp): branch and number of the header, the lot movement type.
    QString codEmpresaPedido, codPedido, tipoMov;
};

// FSaldoConsignado: the product's balance with the agent ("01" and "05" add, others subtract),
// of one branch when given; with DevConsigNaoVend capped by the branch's stock.
Decimal FSaldoConsignado(db::Conexao &conexao, const ItemConsignacao &item, const QString &codEmpresa = {});

// FMontaSqlLotesConsig: LOTES of the branch, and of the document, product and lot given.
ConsultaMontada FMontaSqlLotesConsig(const QString &codEmpresa, const QString &documento,
                                     const QString &codProd, const QString &codLote);

class ModeloLotesConsignacao
{
public:
    struct Linha
    {
        QString codLote;
        QDate fabricacao, validade;
        QString documento;
        Decimal saldo;
        std::optional<Decimal> baixar; // "Quant. Baixar"; blank: none
    };

    ModeloLotesConsignacao(db::Conexao &conexao, ItemConsignacao item);

    // FLoteConsigActivate: the consigned lots with a balance, each with what the item already takes
    // of it (`escolhidos`, the item's in-memory lots, else its stored MVLOTES). Refused (the window
    // closes) when there is no consignment or no lot.
    shell::Recusa carrega(const std::vector<estoque::LinhaLoteTmp> &escolhidos);

    const std::vector<Linha> &linhas() const { return m_linhas; }
    QString produto() const { return m_produto; }

    // Enter in "Quant. Baixar": the text read and checked against the row's balance and, added to the
    // rows above, the item's quantity. Accepted: the row holds it.
    shell::Recusa informa(int linha, const QString &texto);
    // "&Ok": the rows must add up to the item's quantity; then the item's lots.
    shell::Recusa confirma();
    const std::vector<estoque::LinhaLoteTmp> &resultado() const { return m_resultado; }
    // "&Limpar".
    void limpa();
    bool temQuantidade() const;

private:
    db::Conexao &m_conexao;
    ItemConsignacao m_item;
    QString m_produto;
    std::vector<Linha> m_linhas;
    std::vector<estoque::LinhaLoteTmp> m_resultado;
};

// "##,###,##0.00"
QString FFormataQuantConsig(const Decimal &v);

} // namespace faturamento
