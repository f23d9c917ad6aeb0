#pragma once
// The layout tables as a run reads them (GREL_LAYOUTS and its six detail tables, made by the step
// GeradorRelatorios_Layouts and filled from outside the program): every value bound, nothing of a
// user's typing ever written into the statements.

#include "reports/generator/bandas/Bandas.h"
#include "reports/generator/consultas/Filtros.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

namespace relatorios::execucao {

struct Layout
{
    int codigo = 0;
    QString descricao;
    int linhasPagina = 0, colunasPagina = 0;
    QString usuario;
};

// The layouts by description: for a blank user every one, otherwise those without owner (NULL or
// "") and the user's own.
std::vector<Layout> FLayoutsDoUsuario(db::Conexao &conexao, const QString &usuario);

// A run-time parameter row (GREL_LAYOUTS_PARAM) with its columns as text, as the field builder
// takes them.
struct LinhaParametroLayout
{
    QString parametro, tipoParam, tamanho, descricao, tabelaLookup, chaveLookup, campoListagem;
};
// In SEQUENCIA order.
std::vector<LinhaParametroLayout> FParametrosLayout(db::Conexao &conexao, int codLayout);

// A dataset of the layout: its short name and the stored query (up to 4999) or query group code.
struct ConsultaLayout
{
    QString abrevQuery;
    int codQuery = 0;
};
std::vector<ConsultaLayout> FConsultasLayout(db::Conexao &conexao, int codLayout);

// The filter rows of one dataset, in CODFILTRO order.
std::vector<consultas::LinhaFiltro> FFiltrosLayout(db::Conexao &conexao, int codLayout,
                                                   const QString &abrevQuery);

// The band, field and group-formula rows, in CODBANDA, CODCAMPO and CODAGRUP order.
bandas::DefinicaoBandas FBandasLayout(db::Conexao &conexao, int codLayout);

} // namespace relatorios::execucao
