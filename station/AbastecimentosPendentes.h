#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace posto {

// A pump fill not invoiced yet, as MVABAST keeps it.
struct AbastecimentoPendente
{
    QDate data;
    QString hora, codBico;
    Decimal litragem;
};

// The fills whose EMITIDO is "N" in the order the engine reads them: of the branch whose nozzle
// (BOMBAS) dispensed them, of every branch when `empresa` is empty.
std::vector<AbastecimentoPendente> FAbastecimentosPendentes(db::Conexao &conexao,
                                                            const QString &empresa = {});

// The fills ticked for an invoice marked EMITIDO "F" with its number and series, by date, time and
// nozzle, in the caller's transaction. Only fills still pending are marked, so a fill another
// workstation invoiced meanwhile keeps that invoice; with `empresa`, only the fills of that branch's
// nozzles. The rows marked.
int PMarcaAbastecimentosFaturados(db::Conexao &conexao, const std::vector<AbastecimentoPendente> &fills,
                                  const QString &numNf, const QString &serie, const QString &empresa = {});

// The fills an invoice marked pending again (EMITIDO "N", without number and series), when its
// invoicing is cancelled; in the caller's transaction. The fills unmarked.
int PDesmarcaAbastecimentosFaturados(db::Conexao &conexao, const QString &numNf, const QString &serie);

} // namespace posto
