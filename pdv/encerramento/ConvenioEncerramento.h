#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The agreement payments of the closing: the tab's checks, the entries taken into the closing
// state, and the writer the closing transaction runs for them (one CONVENCEFAT row, the receivable
// of the agreement's client and, for an agreement paid at once, a cash entry per entry).
namespace pdv {

// One active agreement of CARTCON as the tab offers it.
struct CartaoConvenio
{
    QString codigo, nome, codCliente, codPrazo, contaCxa, dc;
    Decimal percDesc;
    int diaVencimento = 0, diasCompensacao = 0;
};
// The active agreements by name.
std::vector<CartaoConvenio> FCarregaCartCon(db::Conexao &conexao);

using PerguntaConvenio = std::function<bool(const QString &pergunta)>;

// BtConvenioClick: refused when the sale is paid; otherwise the amount the tab proposes.
struct AberturaConvenio : shell::Recusa
{
    Decimal valorConv;
};
AberturaConvenio BtConvenioClick(const EstadoEncerramento &e);

// CodigoExit2: the code zero-padded to 4 and found among the agreements; an agreement without a
// due day, compensation days or term is refused. `listaFocada`: the look-up list has the focus (an
// empty code is then not refused).
struct CodigoConvenioVerificado : shell::Recusa
{
    QString codigo;
    std::optional<CartaoConvenio> cartao;
};
CodigoConvenioVerificado CodigoExit2(const std::vector<CartaoConvenio> &cartoes, const QString &codigo,
                                     bool listaFocada = false);

// FValidaValorConvenio: above 0 and not above what is still missing; refused, the amount the
// field is to show.
struct ValorConvenioVerificado : shell::Recusa
{
    Decimal valorConv;
};
ValorConvenioVerificado FValidaValorConvenio(const EstadoEncerramento &e, const Decimal &valorConv);

// What the tab holds at OK.
struct ConvenioDigitado
{
    QString codigo, matricula, conveniado;
    Decimal valorConv;
};
// BtOkConvClick: both checks, then the entry of the same agreement and registration (summed on Yes;
// No takes nothing) or a new one; the totals and the change follow. A full list is refused.
struct OkConvenio : shell::Recusa
{
    bool tomado = false; // an amount was taken: the tab goes back to Encerramento
    QString codigo;      // the code as it stands after the check
    Decimal valorConv;   // the amount as it stands after the check
};
OkConvenio BtOkConvClick(EstadoEncerramento &e, const std::vector<CartaoConvenio> &cartoes,
                         const ConvenioDigitado &digitado, const PerguntaConvenio &pergunta);

// The closing transaction's agreement step: for each entry, its CONVENCEFAT row, a movement number,
// its receivable through the payment condition (link kind 1) and the cash entry of a term "000"
// agreement under an operation whose INTCXA is "2" (or "3" on Yes, one answer per such agreement,
// through the closing's answers); then the receivables' integration rows. Every failure throws and
// rolls the closing back.
void PGravaConvenios(const ContextoPassoEncerramento &k);
// Puts that step on the service.
void registraConvenios(ServicoEncerramento &servico);

} // namespace pdv
