#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// The instalment entry form's arithmetic and checks (TFPreencheParcelas), over a plain value that
// holds what the form shows: the form copies its fields in, runs one of these and shows the value
// again. Values are cents: the value fields show 2 decimals, so what is kept is what is seen.
namespace pdv {

inline constexpr int kParcelasFormulario = 24;

// One date/value pair of the form.
struct ParParcela
{
    QString vencimento{}; // "dd/mm/yyyy"; empty: none
    Decimal valor{};
    bool dataHabilitada = false;
    bool valorHabilitado = false;
    bool operator==(const ParParcela &) const = default;
};

struct EstadoPreencheParcelas
{
    Decimal TotalDoPedido;
    Decimal TxJuros; // percent per month
    int QuantParc = 0;
    Decimal Entrada;
    QString DtEntrada; // "dd/mm/yyyy"; empty: blank
    Decimal ParcelaFix;
    Decimal ParJuros;
    Decimal TotalParcelas; // the interest
    Decimal TotalJuros;    // the amount with interest
    Decimal parcelaFixa;   // the fixed instalment without interest
    std::array<ParParcela, kParcelasFormulario> parcelas{};

    QDate movimento;                // the session's movement date
    bool geraReceberAVista = false; // cash instalments generate receivables
    int anoBase = 0;                // century pivot of a typed two-digit year
};

// The payment of an annuity paid at the end of each period: Valor over Periodos at TaxaPercent per
// period, in cents; at rate 0 Valor / Periodos. 0 for no periods.
Decimal FParcelaAnuidade(const Decimal &valor, int periodos, const Decimal &taxaPercent);
// The Meses-th monthly due date after Movimento: its day of the month, the last day of a shorter month.
QDate FVencimentoMensal(const QDate &movimento, int meses);

// The form opened on the caller's list (FormCreate and PCarregaParcelas): a list whose values add up
// to the total keeps its dates and values; any other is generated afresh.
EstadoPreencheParcelas PCarregaParcelas(const ListaEncerramento<ParcelaEncerramento, kMaxParcelas> &lista,
                                        const Decimal &total, const QDate &movimento, bool geraReceberAVista,
                                        int anoBase);
// ParcelaFix, ParJuros, TotalParcelas and TotalJuros of QuantParc instalments after the down payment.
void PCalculaTotais(EstadoPreencheParcelas &e);
// The down payment at position 1, then QuantParc monthly instalments of ParJuros each.
void PGeraVencimentos(EstadoPreencheParcelas &e);
// Without interest the cents the division left go to the last instalment.
void PAjustaUltimaParcela(EstadoPreencheParcelas &e);
// Index (0-based) of the last pair with a value above 0; -1 when none.
int FUltimaParcela(const EstadoPreencheParcelas &e);

// The number of instalments or the down payment left: checked, then the plan generated again.
shell::Recusa FValidaEntrada(EstadoPreencheParcelas &e);
shell::Recusa QuantParcExit(EstadoPreencheParcelas &e);
shell::Recusa TxJurosExit(EstadoPreencheParcelas &e);
// DtEntrada completed; blank gives the movement date; then the plan generated again.
shell::Recusa DtEntradaExit(EstadoPreencheParcelas &e);
// One due date completed (Indice 0-based); an impossible one refused and cleared.
shell::Recusa PValidaData(EstadoPreencheParcelas &e, int indice);
// Typing in QuantParc: the plan shown is no longer valid.
void QuantParcChange(EstadoPreencheParcelas &e);
void BtLimparClick(EstadoPreencheParcelas &e);

// What Ok finds: the refusals in the order shown (one for the rate, down payment and number; one per
// wrong due date), and the warning that does not refuse.
struct ConfirmacaoParcelas
{
    std::vector<shell::Recusa> recusas;
    std::vector<shell::Aviso> avisos;
    bool aceita() const { return recusas.empty(); }
};
std::vector<shell::Recusa> FValidaVencimentos(const EstadoPreencheParcelas &e);
ConfirmacaoParcelas BtOkClick(EstadoPreencheParcelas &e);

// Ok: the first 24 entries of the list take the form's pairs (the list grows to 24 when shorter).
void PGravaParcelas(const EstadoPreencheParcelas &e,
                    ListaEncerramento<ParcelaEncerramento, kMaxParcelas> &lista);

// The names of the form's pair fields: "VencParc01", "VlrParc24".
QString FNomeVencimento(int indice);
QString FNomeValor(int indice);

} // namespace pdv
