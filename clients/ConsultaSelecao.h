#pragma once

#include "clients/SelecaoClientes.h"
#include "printing/PrintFast.h"
#include "shell/cadastro/VarCorel.h"

#include <functional>

namespace shell {
struct Sessao;
}

// The client selection's grid: the configured columns of the listing "FFILTROCL" filled from the
// selection query, and its "Tabulado" text report "LISTAGEM DE CLIENTES".
namespace clientes {

inline constexpr const char16_t *NomeFormSelecaoClientes = u"FFILTROCL";

struct GradeClientes
{
    shell::ColunasRelatorio colunas;
    shell::LinhasGrade linhas; // one per client, without the title row
    QStringList codigos;       // the client of each row
    int aniversariantes = 0;   // rows that passed a birthday range; 0 without one
    int quantidade = 0;        // rows of the query
    std::vector<bool> datas;   // the columns whose cells are dates "dd/mm/yyyy"
    std::vector<bool> numeros; // the columns of number columns (amounts, quantities), as formatted
    bool temTotal = false;
};

// Inside the birthday bounds (month * 100 + day, FMesDiaAniversario), as the query compares.
bool FAniversarioNaFaixa(const QDate &nascimento, int inicio, int fim);

// The last invoiced sales-map sale of each client the selection holds (CODCLIENTE, ULTIMA); bound
// with the selection's own parameters.
QString FSqlUltimaVendaSelecao(const ConsultaSelecao &consulta);

// Fills the grid with the columns of the working set (selecionados) or the default set; throws
// ErroNegocio "Não existem campos definidos para esta consulta." without columns. The lookup
// tables are read once and the last sale of every client in one grouped query. progresso gets
// (row, rows) and answers false to stop.
GradeClientes PCarregaGradeClientes(db::Conexao &conexao, const shell::TListagemConfigurada &listagem,
                                    bool selecionados, const ConsultaSelecao &consulta,
                                    const CriteriosSelecao &criterios,
                                    const std::function<bool(int, int)> &progresso = {});

// The descriptions the lookup lists showed beside the typed codes.
struct NomesCriterios
{
    QString praca, cidade, status, segmento, vendedor, transportadora, responsavel;
};
// The criteria lines printed under the header of the text report.
QStringList FLinhasCriterios(const CriteriosSelecao &criterios, const NomesCriterios &nomes);

// "LISTAGEM DE CLIENTES": header, criteria, one line per client, totals and the count. The caller
// has started the job and ends it (PFinaliza).
void PPreparaTabulado(impressao::TPrintFast &pf, const shell::Sessao &sessao, const GradeClientes &grade);
void PImprimeTabulado(impressao::TPrintFast &pf, const GradeClientes &grade, const QStringList &criterios);

} // namespace clientes
