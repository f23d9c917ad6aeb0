#pragma once

#include "fiscal/sintegra/Geracao.h"
#include "fiscal/sintegra/Registros.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace db {
class Conexao;
}

// The stock of the branch valued at the end of a day, for records 74, 88SP02 and 88Q.
namespace sintegra {

// A quantity and its unit price.
struct Avaliacao
{
    Decimal Q, P;
};

// How the unit price of a grade is taken: the average of its last movement ("Médio"), the cost of
// its last movement ("Custo" "Do Dia") or the average registered cost of the product's grades
// ("Custo" "Atual").
struct OpcoesAvaliacao
{
    int OpcaoPrecoInventario = 0; // 0 "Médio", 1 "Custo"
    int OpcaoCusto = 1;           // 0 "Atual", 1 "Do Dia"
};

// Every product of the branch valued at the end of `data`, by code; a product whose grades never
// moved up to that day is absent. One read for all products (the last movement of each grade), or
// for the one `codProd` names.
QHash<QString, Avaliacao> PSaldoProdutoData(db::Conexao &conexao, const shell::Sessao &sessao,
                                            const QDate &data, const OpcoesAvaliacao &opcoes,
                                            const QString &codProd = {});
// Adds one grade's stock and price into the running valuation; the price keeps its value when the
// quantities cancel out.
void PSomaAvaliacao(Avaliacao &v, const Decimal &estoque, const Decimal &preco);

// Record 74 of products and materials at the dates of the chosen option.
void PGeraInventario(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                     TDMSintegra &dm);
// The state inventory record 88SP02 at the SAPI inventory date.
void PGeraInventarioSAPI(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                         TDMSintegra &dm);
// Two 88Q rows per product of the 88E list: before the period and at its end.
void PGeraInventarioGAM(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                        TDMSintegra &dm);

} // namespace sintegra
