#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// The movement date of fiscal coupons corrected by the data of a Z reading: every coupon of a PDV in a
// coupon range gets the date in ENCERRA, and the counter's orders of those coupons (type "56", code = the
// PDV's last two digits and the coupon) get it as their order date in PEDIDOC.
namespace fiscal {

enum class ColunaAcerto
{
    Pdv = 0,
    CupomInicial = 1,
    CupomFinal = 2,
    Data = 3
};

// A cell typed into the grid, checked and normalised: the PDV to 4 digits, the coupons to 6, the date
// ("030405", "03042005" or "03/04/05") completed to "dd/mm/yyyy" with the session's century pivot. The
// refusal carries the system's text (an information box); the final coupon is compared with the
// initial one as typed in its row.
struct CelulaAcerto
{
    QString texto;
    shell::Recusa recusa{};
};
CelulaAcerto FFormataCelulaAcerto(ColunaAcerto coluna, const QString &texto, const QString &cupomInicial,
                                  const QDate &hoje, int anoBase);

// The corrections need level "2" or "3" on the form.
shell::Recusa FConfereNivelAcerto(const QString &nivel);

struct LinhaAcerto
{
    QString pdv, cupomInicial, cupomFinal; // already normalised
    QDate data;
};

struct ResultadoAcerto
{
    int cupons = 0, pedidos = 0;
};

// Applies every line in one unit of work: the branch's coupons (ENCERRA of the session's branch only)
// and orders of type "56", and one MOVLOG row per line with the range and the date. A line that is not
// normalised, or whose final coupon comes before its initial one, is refused before anything is written
// (ErroNegocio); any failure rolls back every line. `passo` is called once per line (the progress bar).
ResultadoAcerto PAplicaAcertos(db::Conexao &conexao, const shell::Sessao &sessao,
                               const std::vector<LinhaAcerto> &linhas,
                               const std::function<void()> &passo = {});

} // namespace fiscal
