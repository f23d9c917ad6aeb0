#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace shell {
struct Sessao;
}

// "Relatórios de Produtos Entrada/Saída": the items of the branch's stock in/out documents over a
// period on the text engine, one layout without grades and one by document with grades.
namespace estoque {

inline constexpr const char *OpcaoMenuImpEntSai = "FImpEntSai";

struct FiltroImpEntSai
{
    QString codEmpresa; // the branch whose documents are listed
    QDate dataIni, dataFim;
    QString tipoMov;   // "E", "S", "C" or empty for every kind
    QString documento; // empty: every document
    bool produtoPorDescricao = false;
    bool gradePorDescricao = false;
    bool totalizarPorProduto = false;
};

struct LinhaImpEntSai
{
    QDate data;
    QString tipoMov, documento, codProd, codGrade, descricao, referencia, unidadeEnt, descricaoGrade;
    Decimal quantidade, valorUnit;
};

// The items of the filter's branch, in date, document, product and grade order
// (every value bound).
std::vector<LinhaImpEntSai> FAbreMovimentosImpEntSai(db::Conexao &conexao, const FiltroImpEntSai &filtro);

// Header on, page width 149 and the header lines.
void PPreparaImpEntSai(impressao::TPrintFast &pf, const shell::Sessao &sessao, bool controleGrade);
// Writes the rows into a started job. `continua` runs before each row with its position; false
// ends the listing with the abort line and without totals (the answer is then false too).
bool PEscreveImpEntSai(impressao::TPrintFast &pf, const std::vector<LinhaImpEntSai> &linhas,
                       const FiltroImpEntSai &filtro, bool controleGrade,
                       const std::function<bool(int)> &continua = {});

} // namespace estoque
