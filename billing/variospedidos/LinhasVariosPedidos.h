#pragma once

#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

// The item lines of an invoice of several orders: every item of the marked orders merged into one
// line per product and grade, its price after the window's discount and the order's own discounts
// and surcharge, the serial and exchange texts wrapped to the printed form, and each line's share
// in the totals of the invoice it is written on. Pure: the readings and writes are the run's.
namespace faturamento {

// Width of a printed line of serials or exchanges, and the blanks their continuation lines start with.
inline constexpr int kLarguraTextoLinha = 140;
inline constexpr int kRecuoSeries = 14;
inline constexpr int kRecuoPermutas = 15;

// The order's own values that adjust its items' prices (PEDIDOC).
struct AjustePedido
{
    Decimal totalPedido, descontoPerc, descontoVlr, descontoTroca, vlrAcrescimo;
};
// The surcharge percentage minus the discount percentage, over the order's value without its
// surcharge; an exchange discount alone gives none. An order whose value is all surcharge has no
// base to spread over: 0.
Decimal FPercentualAjuste(const AjustePedido &pedido);

// The net unit price of an order item: (price - unit discount) x (1 - window's percentage / 100).
Decimal FPrecoUnit(const Decimal &precoUnit, const Decimal &descontoVlr, const Decimal &descontoPercJanela);

// The item's value with the order's adjustment, to 2 decimals: cut with the station's rounding mode 2
// (PARAPOSTO.TipoArredondamento), rounded otherwise.
Decimal FValorItemLinha(const Decimal &quantidade, const Decimal &precoUnit, const Decimal &ajuste,
                        int tipoArredondamento);

struct LinhaItens
{
    QString codProd, codGrade = QStringLiteral("0000");
    Decimal quantidade, valor;
    Decimal aliqIpi, aliqIcm, baseIcm, aliqIss;
    QString codTribut;
    QString series, permutas;      // as read; wrapped by FQuebraSeries/FQuebraPermutas for the printout
    QString tipoPedido, codPedido; // the order that opened the line
    bool servico = false;
    // The unit price written: the value over the quantity (the average of the merged items).
    Decimal precoMedio() const;
};

// The line of a product and grade; -1 when there is none.
int FAchaGrid(const std::vector<LinhaItens> &linhas, const QString &codProd, const QString &codGrade);

// The smallest code "P" + n (5 digits, from 1) that is neither a line with grade "0000" nor among
// `doPedido`, the products typed without register on the same order (its PRDNCAD codes).
QString FCodigoLivreP(const std::vector<LinhaItens> &linhas, const QStringList &doPedido);

// Merges an item into the lines: a new line for a product and grade not yet there, else its
// quantity, value and texts added to that line (the serials and exchanges of every merged item are
// kept, joined by " / "). A code typed without register ("P...") already on a line is the caller's
// to renumber first (FCodigoLivreP), as it must change the order in the database.
void PJuntaItem(std::vector<LinhaItens> &linhas, const LinhaItens &item);

// A text wrapped to the printed lines, and how many lines it takes (0 when empty).
struct TextoQuebrado
{
    QString texto;
    int linhas = 0;
};
// Serials: cut after each ","; a piece that would pass 140 characters starts a new line of 14 blanks.
TextoQuebrado FQuebraSeries(const QString &texto);
// Exchanges: the rest appended whole when it fits, else its first piece up to a blank, a "," or a ";"
// that fits; none fitting starts a new line of 15 blanks, and a word longer than a whole line is cut.
TextoQuebrado FQuebraPermutas(const QString &texto);

// The ISS rates an invoice lists ("5/2/"): a rate not yet among the entries is added; the list keeps
// at most 10 characters.
QString FJuntaAliquotaIss(const QString &lista, const Decimal &aliquota);

// One invoice's totals as its items are written.
struct TotaisVariosPedidos
{
    Decimal totalNf, totalIcm, baseIcm, totalIpi, totalIss, baseIss;
    QString aliquotasIss;
};
// Adds the line written with quantity q and unit price u: the value with its IPI to the total, the
// taxes at `decimais` (shell::FDecimaisValorNota).
void PSomaLinha(TotaisVariosPedidos &totais, const LinhaItens &linha, int decimais, int tipoArredondamento);

} // namespace faturamento
