#pragma once

#include "billing/parcelas/Abastecimentos.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// Pump fills tied by hand to an invoice the branch already issued: the invoice typed and checked,
// then the fills ticked marked with its number and series.
namespace faturamento {

// The invoice typed on "Baixar Abastecimentos": refused in the "Informação" box, the number field
// cleared; accepted with the number padded to 8 and the series of the choice.
struct NotaDaBaixa : shell::Recusa
{
    QString numNf, serie;
};

// `serieD`: "Série D" chosen ("D"), else "Única" ("U"). The invoice must be the branch's (NFSAIDC).
NotaDaBaixa FValidaNotaBaixa(db::Conexao &conexao, const QString &empresa, const QString &digitado,
                             bool serieD);

// Marks the ticked fills of the branch with the invoice, all in one transaction: a fill another
// workstation invoiced meanwhile (no row left to mark) rolls every mark back. Throws ErroNegocio
// "Erro ao atualizar a tabela MVAbast.\rMotivo: " + the reason.
void PBaixaAbastecimentos(db::Conexao &conexao, const QString &empresa, const QString &numNf,
                          const QString &serie, const TColMvAbastecimento &fills);

} // namespace faturamento
