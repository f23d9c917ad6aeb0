#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QString>

// Two more station reports over the closings: the cash differences per closing (127 columns) and
// the day's fuel movement (160 columns).
namespace relatorios {

struct FiltrosDiferencasCaixa
{
    QString empresa;
    QDate dataIni, dataFim;
    QString textoIni, textoFim;
    QString codTurno; // empty: every shift
    bool frentistas = false;
};
Desfecho PImprimeDiferencasCaixa(db::Conexao &conexao, const FiltrosDiferencasCaixa &f, Pagina &pagina,
                                 const Andamento &andamento);

struct FiltrosMovimentoDiario
{
    QString empresa;
    QDate dia;
    QString textoDia;
    QString grupoCombustivel; // the session's GrupoCombustivelEcf
};
Desfecho PImprimeMovimentoDiario(db::Conexao &conexao, const FiltrosMovimentoDiario &f, Pagina &pagina,
                                 const Andamento &andamento);

} // namespace relatorios
