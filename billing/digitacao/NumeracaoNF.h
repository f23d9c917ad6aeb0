#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <cstdint>
#include <optional>

// The invoices' numbers as stored: NUMERNF (per branch, the last number issued in each counter), the
// sequence G_NUMNF and the issued invoices of NFSAIDC they are checked against. The invoicing draws
// its numbers through billing/faturamento/NumeroNota.h; the settings dialog changes them here.
namespace faturamento {

// Invoice numbers are eight digits.
constexpr std::int64_t kMaiorNumeroNF = 99999999;

// The three counters of a branch's row.
enum class ContadorNF
{
    Unica,  // NUMNF: the single series ("U" or the branch's own)
    SerieD, // NUMNFD
    Servico // NUMNFA: service invoices
};
QString FColunaContador(ContadorNF contador);

// NUMERNF's row of the branch; an empty counter reads 0.
struct LinhaNumeracaoNF
{
    bool existe = false;
    std::int64_t numNf = 0, numNfd = 0, numNfa = 0;
    std::int64_t contador(ContadorNF c) const;
};
LinhaNumeracaoNF FLeNumeracaoNF(db::Conexao &conexao, const QString &codEmpresa);

// The number zero-padded to 8.
QString FNumeroNF(std::int64_t numero);
// A typed number: digits only (blanks around it allowed), 0 to 99999999; none otherwise.
std::optional<std::int64_t> FLeNumeroNF(const QString &texto);

// The series the branch's invoices of `serie` are stored under: any but "D" becomes the branch's
// FILIAIS.SERIEFILIAIS, trimmed, when that is filled.
QString FSerieDaFilial(db::Conexao &conexao, const QString &codEmpresa, const QString &serie);
// NFSAIDC holds the number (zero-padded to 8) in the branch and the series as FSerieDaFilial gives it.
bool FExisteNFNumero(db::Conexao &conexao, const QString &codEmpresa, const QString &serie,
                     std::int64_t numero);
// The highest number of NFSAIDC in the series (as stored), in the branch or, with an empty branch, in
// all of them; none when there is none.
std::optional<std::int64_t> FMaiorNumeroNF(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &serie);

// G_NUMNF's current value.
std::int64_t FValorGeradorNumNF(db::Conexao &conexao);
// The statement that sets G_NUMNF (object statements take no parameters, so the value is checked
// first); shell::ErroNegocio for a value that is no invoice number.
QString FComandoGeradorNumNF(std::int64_t valor);

// The counters a settings change writes, each with the value loaded when the dialog opened.
struct AlteracaoNumeracaoNF
{
    std::int64_t numNf = 0;
    std::optional<std::int64_t> numNfa; // unchanged when none
    std::optional<std::int64_t> numNfd; // unchanged when none
    bool usaGerador = false;            // PARATLM.USARGENERATORNUMNF "S": NUMNF also moves G_NUMNF
    std::int64_t geradorAoAbrir = 0;    // G_NUMNF when the dialog opened (0 when not in use)
};

// The settings' change of the branch's numbers inside the caller's transaction: the NUMERNF row is
// locked first (appended when missing), each new number is checked against the highest issued
// invoice of its series (an invoice issued meanwhile on another workstation would be issued again),
// then the row is written, G_NUMNF set and, when its value changed, the audit row "G_NUMNF" with
// "Old:..;New:..;Dif:.." written. Refuses with shell::ErroNegocio; database errors reach the caller.
void PGravaNumeracaoNF(db::Conexao &conexao, const shell::Sessao &sessao,
                       const AlteracaoNumeracaoNF &alteracao);

} // namespace faturamento
