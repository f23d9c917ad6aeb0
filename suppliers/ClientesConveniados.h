#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// The agreement clients report: the closed sales paid, wholly or in part, through an agreement
// (ENCEFAT.VLRCONVENIO above zero), with their filters' checks.
namespace fornecedores {

struct FiltroConveniados
{
    QString empresaIni, empresaFim; // branch codes, both or none
    QString dataIni, dataFim;       // "dd/mm/yyyy"; blank "  /  /    " or empty
    QString convenio;               // CARTCON code, empty for all
};

// A branch code of the range, padded to 2: the first or the second (`segundo`) not registered,
// or the second below the first. Empty when accepted.
QString FValidaEmpresaConveniados(db::Conexao &conexao, FiltroConveniados &f, bool segundo);
// The agreement code, padded to 4; `nome` gets its name. Empty when accepted.
QString FValidaConvenio(db::Conexao &conexao, QString &codigo, QString &nome);
// The two dates as leaving either field leaves them: completed, blank ones as 01/01/1901 and
// 01/01/2999. The refusal, when any (a final date before the initial one worded by the field left,
// `saidaFinal`), and in `campoFinal` whether the final date is the one to focus. `anoBase`: the
// session's century pivot; a suspicious year's warning goes to `avisos`, shown before the refusal.
QString FCompletaDatasConveniados(FiltroConveniados &f, bool saidaFinal, bool &campoFinal, int anoBase,
                                  std::vector<shell::Aviso> &avisos);

// The report's statement, with the branch range and the agreement when asked for; the period
// bounds the read by ENCEFAT's date index.
QString FSqlRelatorioConveniados(bool empresas, bool convenio);

// The report (width 145); the dates are completed first (with the session's pivot, their warnings
// to `avisos`, shown before printing), so a blank one never stops it.
shell::PedidoLista FRelatorioConveniados(db::Conexao &conexao, const shell::Sessao &sessao,
                                         FiltroConveniados f, const QString &nomeConvenio,
                                         std::vector<shell::Aviso> &avisos);

} // namespace fornecedores
