#pragma once

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// "Relatório de Fechamento de Vendas", 82 columns: the closed orders of a branch range and period
// with their payments, items, serials and exchanges, the totals per payment form, the purchases,
// the orders not closed, the sales per group and the totals per service. Reads only.
namespace pdv {

inline const QString kRelatorioFechaVd = QStringLiteral("FRelFechaVd");
inline constexpr int kLarguraFechaVd = 82;

// The filters as typed.
struct FiltroFechaVd
{
    QString empresa1, empresa2; // branch codes; in a single-branch installation both are that branch
    QString dataIni, dataFim;   // "dd/mm/yyyy"
    QString usuario;            // blank: every user
};

// The branch of a single-branch installation (FILIAIS with one row): code and name.
struct FilialUnica
{
    QString codigo, nome;
    // "Empresa " + code + " - " + name, the label shown in place of the branch fields.
    QString rotulo() const;
};
std::optional<FilialUnica> FFilialUnica(db::Conexao &conexao);

// The check of a branch field left with Enter (lado 1 or 2): the code padded to 2 and looked up;
// unknown or out of order refused naming "CodEmpresa1"/"CodEmpresa2", to be cleared. `nome` gets the
// branch's name when found.
shell::Recusa FConfereEmpresaFechaVd(db::Conexao &conexao, FiltroFechaVd &f, int lado,
                                     QString *nome = nullptr);

// The check of a date field left with Enter (qual "Ini" or "Fim"): blank becomes 01/01/1950 or
// 01/01/2999, otherwise the period check for that side; refusals name "Dataini"/"DataFim".
shell::Recusa FConfereDataFechaVd(FiltroFechaVd &f, const QString &qual, const QDate &hoje, int anoBase);
// Imprimir's check: both dates, each must pass.
shell::Recusa FConferePeriodoFechaVd(FiltroFechaVd &f, const QDate &hoje, int anoBase);

// What the printout covers, once the filters passed.
struct FaixaFechaVd
{
    QString empresaIni, empresaFim;
    QDate ini, fim;
    QString textoIni, textoFim; // as shown in the title
    QString usuario;            // trimmed; blank for every user
};
// An empty first branch is "00", an empty last "99"; a single-branch installation uses its branch.
FaixaFechaVd FFaixaFechaVd(const FiltroFechaVd &f, const std::optional<FilialUnica> &unica);

// The orders of the range, period and user, in the report's order (every order type).
db::Resultado FMontaSqlPedidoC(db::Conexao &conexao, const FaixaFechaVd &faixa);

// The header, width and page settings, before the job starts.
void PPreparaFechaVd(impressao::TPrintFast &pf, const shell::Sessao &sessao, const FaixaFechaVd &faixa);
// The lines on a started job; `progresso` hears each order of the query (from 1). The caller ends
// the job with its page break.
void PImprimeFechaVd(db::Conexao &conexao, impressao::TPrintFast &pf, const FaixaFechaVd &faixa,
                     const db::Resultado &pedidos, const std::function<void(int)> &progresso = {});

// The whole job after the prompt: header, the report's printer settings and `estado`, the lines, the
// last page break and the end. False when the job could not start (its warnings in `pf`).
bool PExecutaFechaVd(db::Conexao &conexao, const shell::Sessao &sessao, impressao::TPrintFast &pf,
                     impressao::EstadoImpressao &estado, const FaixaFechaVd &faixa,
                     const db::Resultado &pedidos, const std::function<void(int)> &progresso = {});

} // namespace pdv
