#pragma once

#include "deliveries/Entregas.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// The delivery plan of one document kept in memory: built from the sale, brought in line with a sale
// that changed, written back inside the caller's transaction.
namespace entregas {

struct LinhaPlano
{
    QString CodProd;
    QString Descricao;
    QString TipoEntrega;
    Decimal Quantidade;
    QDate DataPEntrega;
    QString Observacao;
    QString FilialRetirada;
    QString Status;
};

// What the plan reads of a product (PRODUTO), and the default delivery type for it.
struct ProdutoPlano
{
    QString Descricao;
    QString UnidadeSaida;
    QString TipoPadrao;
    Decimal LimIni;
    Decimal LimFim;
    bool caminhao = false; // unit of sale equals PARAMENTREGA.UNIDADECAMINHAO
    bool controlaLote() const { return !caminhao && FDezMilesimos(LimIni + LimFim) > 0; }
};
using LeProdutoPlano = std::function<ProdutoPlano(const QString &codProd)>;

// Splits a quantity in batches of LimFim once it reaches LimIni; below LimIni one "R" row. A size of
// zero or less gives one row of the whole quantity (the split would never end).
std::vector<LinhaPlano> PDivideLote(const QString &codProd, const QString &descricao, const Decimal &limFim,
                                    const Decimal &limIni, const QDate &data, const Decimal &quantidade,
                                    const QString &tipoPadrao);
// The rows of one product sold: batches, truck units ("E" of 1) or one row of the default type.
std::vector<LinhaPlano> FLinhasDoProduto(const TProdutoEntrega &produto, const ProdutoPlano &info,
                                         const QDate &data);
// A new plan from the sale's products, in list order.
std::vector<LinhaPlano> FMontaPlano(const TListaProdutosEntrega &produtos, const LeProdutoPlano &leProduto,
                                    const QDate &data);
// Brings a kept plan in line with the sale: removed products go, batch products are split again, a
// larger quantity adds a row (truck units one by one), a smaller one is taken from the first rows.
void PSincronizaPlano(std::vector<LinhaPlano> &plano, const TListaProdutosEntrega &produtos,
                      const LeProdutoPlano &leProduto, const QDate &data);

// PRODUTO and PARAMENTREGA as the plan reads them; freteTotal steers the default type.
LeProdutoPlano FLeProdutoDoBanco(db::Conexao &conexao, const Decimal &freteTotal);

// The header written with a plan.
struct CabecalhoPlano
{
    QString CodEmpresa;
    QString Documento;
    QString Tipo;
    QString CodCliente;
    QString CodRota;
    QString Endereco, Bairro, CodCidade, Estado, Cep;
    QString ObsCompra;
    Decimal FreteTotal;
};
struct LogPlano
{
    QDate Data;
    QString Hora, Usuario, Rotina, Documento, Produto, Historico;
};

// Writes header, items and log inside the caller's transaction (never committing it). An existing plan
// keeps its exchange ("D") items; while any item is in delivery it is refused with
// "Existem itens entregues neste documento." (shell::ErroNegocio). Returns the header id.
std::int64_t PGravaPlanoEntrega(db::Conexao &conexao, const CabecalhoPlano &cabecalho,
                                const std::vector<LinhaPlano> &plano, const std::vector<LogPlano> &log);

} // namespace entregas
