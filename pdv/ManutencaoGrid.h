#pragma once

#include "pdv/PedidoBalcao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

// The counter order's item grid housekeeping: repeated products, empty lines, the gifts of an
// imported quote leaving with the product that earned them, the order's item query and the stock
// row look-up.
namespace pdv {

// The same product and grade on two lines: refused naming the second line (`linha`), unless the
// order came from a quote or PARAFAT.ACEITARPRODUTOSREPETIDOS is "S".
struct Repeticao
{
    shell::Recusa recusa;
    int linha = -1;
};
Repeticao FProdutosRepetidos(const std::vector<ItemPedido> &itens, bool pedidoDeOrcamento,
                             bool aceitaRepetidos);

// Lines without code or description leave; a grid of one line keeps it, and so does the last
// line of a grid with nothing else.
void PRemoveLinhasVazias(std::vector<ItemPedido> &itens);

// A gift of the imported quote (OrcItemPromocao) and the product that earned it.
struct ItemPromocao
{
    QString codProd, codProdOriginal;
    Decimal quantidade, precoUnit;
};

// The gifts of a quote of the branch, with the product that earned each.
std::vector<ItemPromocao> FPromocoesOrcamento(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &codOrc);

// The product `codProd` left the order: each gift it earned comes off its line (the line goes when
// nothing is left of it), its value off the quote's discount (never below 0), and off the list.
void PRetiraPromocaoOrcamento(std::vector<ItemPedido> &itens, std::vector<ItemPromocao> &promocoes,
                              const QString &codProd, Decimal &descontoVlr);

// PEDIDOI rows narrowed by each filter given (empty: none), every value bound; `grupos` given
// keeps products of those groups only.
struct FiltroPedidoI
{
    QString codEmpresa{}, tipoPedido{}, codPedido{}, codCliente{}, codProd{}, codGrade{};
    QStringList grupos{};
};
std::vector<db::Linha> FMontaSQLPedidoI(db::Conexao &conexao, const FiltroPedidoI &filtro);

// LocCompProd: the COMPPROD row of a company, product and grade, read again only when the key
// changes.
class LocalizaCompProd
{
public:
    explicit LocalizaCompProd(db::Conexao &conexao) : m_cx(conexao) {}
    bool FLocalizaCompProd(const QString &codEmpresa, const QString &codProd, const QString &codGrade);
    const std::optional<db::Linha> &linha() const { return m_linha; }
    int leituras() const { return m_leituras; }

private:
    db::Conexao &m_cx;
    bool m_aberto = false;
    QString m_empresa, m_prod, m_grade;
    std::optional<db::Linha> m_linha;
    int m_leituras = 0;
};

} // namespace pdv
