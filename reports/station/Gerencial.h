#pragma once

#include "reports/common/Relatorio.h"
#include "reports/station/Cupons.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// "Relatório Gerencial": one fiscal printer's sales of one day by product group, by subgroup and, on
// request, the fuels by product and nozzle, as a 40-column text printed or saved.
namespace relatorios {

struct FiltrosGerencial
{
    FiltroCupons cupons;         // branch, the day (both dates), machine, shift, attendant
    QString textoData;           // the day as typed
    bool porCombustivel = false; // "Totalizar por combustível"
    QString grupoCombustivel;    // the session's GrupoCombustivelEcf
    int arredondamento = 0;      // the session's TipoArredondamentoPosto
};

// The totals as gathered, in the order their rows were first met.
struct TotalGrupo
{
    QString codGrupo, descricao;
    Decimal quantidade, valor;
};
struct TotalSubGrupo
{
    QString codGrupo, codSubGrupo, descricao;
    Decimal quantidade, valor;
};
struct TotalBico
{
    QString codProd, descricao, codBico;
    Decimal quantidade, valor;
};
struct TotaisGerencial
{
    std::vector<TotalGrupo> grupos;
    std::vector<TotalSubGrupo> subgrupos;
    std::vector<TotalBico> bicos;
};

// Products with a group and no subgroup by group (the fuel group left to the nozzles when asked),
// products with a subgroup by subgroup, the fuel group's items by product and nozzle; each item's
// value rounded by itself by the station's mode.
TotaisGerencial FLeGerencial(db::Conexao &conexao, const FiltrosGerencial &f);
// The 40-column lines. "Total Geral" adds every line's quantity, litres and pieces alike.
QStringList FTextoGerencial(const FiltrosGerencial &f, const TotaisGerencial &t);
// The lines as the file keeps them: code page 1252, each followed by CR LF.
QByteArray FArquivoGerencial(const QStringList &linhas);
// Printed: "RELATORIO GERENCIAL" over the day, one empty line, then the lines (80 columns).
Desfecho PImprimeGerencial(const QString &textoData, const QStringList &linhas, Pagina &pagina);

} // namespace relatorios
