#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// "Resumo de Operações": one branch's period, its money side from the shift closings (FECHAMC,
// FECHAMP) and its goods side from the stock ledger (MVGERAL), analytic or synthetic.
namespace relatorios {

struct FiltrosResumoOper
{
    QString empresa;
    QDate dataIni, dataFim;
    QString textoIni, textoFim;
    QString codGrupo, descricaoGrupo; // empty code: every group
    QString grupoCombustivel;         // the session's GrupoCombustivelEcf
    bool sintetico = false;
    bool totalizaTurnos = false; // synthetic only: the receipts per shift
};

// The period's receipts of the branch, each kind summed over its closings (a NULL kind adds 0).
// NOTAS is the closings' CONVENIO column: the station's closing keeps the receipt notes there.
struct RecebimentosPeriodo
{
    Decimal dinheiro, cheque, chequePre, cartao, prazo, tickets, notas, ctf, cartaFrete, consumoProprio;
    // TOTALREC: the ten kinds.
    Decimal total() const;
};
RecebimentosPeriodo FLeRecebimentos(db::Conexao &conexao, const FiltrosResumoOper &f);

// The apportionment factor of a chosen group: its products' pump-closing total P over the
// closings' receipts C (without CTF and freight letters) when C > 0 and C > P; otherwise 1.
Decimal FRateiaFormasRec(const Decimal &totalGrupo, const Decimal &recebido);
Decimal FRateiaFormasRec(db::Conexao &conexao, const FiltrosResumoOper &f);

// One movement of the ledger as the summary reads it.
struct MovimentoResumo
{
    QString codGrade, tipoMov;
    Decimal quantidade, estoqAnt;
};
struct EstoqueCombustivel
{
    Decimal inicial, final;
};
// A fuel's stock over the period from its movements (in grade, date and SEQUENCIA order, types
// "01", "45", "51", "55", "56", "95"): the start adds the stock before the first movement of each
// grade; types below 50 enter, above 50 leave.
EstoqueCombustivel PCalculaEstoqueCombustivel(const std::vector<MovimentoResumo> &movimentos);

// A row of the in-memory table: a fuel product (tipo "1") or another product group ("2", its
// code "---" + the group's).
struct LinhaResumoOper
{
    QString codProd, descricao; // descricao cut to 26
    Decimal totVendas, qtdVendas, qtdCompras, totCompras, estoqIni, estoqFim;
    QString tipo;
};
// The rows of the synthetic variant, fuels first then groups, each part in description order;
// nullopt when stopped.
std::optional<std::vector<LinhaResumoOper>> FReuneResumoOper(db::Conexao &conexao, const FiltrosResumoOper &f,
                                                             const Andamento &andamento);
struct TotaisResumoOper
{
    Decimal qtdVendas, totVendas, qtdCompras, totCompras, estoqIni, estoqFim;
};
// nullopt when stopped.
std::optional<TotaisResumoOper> PTotalizaDados(const std::vector<LinhaResumoOper> &MvGeralAux,
                                               const Andamento &andamento);

// The analytic page (120 columns): each product with closings and the period's receipts apportioned
// by its share (0 when nothing was received). Always prints.
Desfecho PImprimeResumoOperAnalitico(db::Conexao &conexao, const FiltrosResumoOper &f, Pagina &pagina);
// The synthetic page (158 columns): receipts beside the products and groups, totals, the difference
// and optionally the receipts per shift. A stopped run prints nothing.
Desfecho PImprimeResumoOperSintetico(db::Conexao &conexao, const FiltrosResumoOper &f, Pagina &pagina,
                                     const Andamento &andamento);
Desfecho PImprimeResumoOper(db::Conexao &conexao, const FiltrosResumoOper &f, Pagina &pagina,
                            const Andamento &andamento);

// The group's description when CODGRUPO is registered.
std::optional<QString> FDescricaoGrupo(db::Conexao &conexao, const QString &codGrupo);

} // namespace relatorios
