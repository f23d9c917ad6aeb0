#pragma once

#include "pdv/PedidoBalcao.h"
#include "pdv/encerramento/Rentabilidade.h"
#include "security/LiberaPedido.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What the profitability grid shows of a computed sale: one row of 15 texts per line, the eight
// totals below it and the colour of a row by its operational profitability against the planned one.
namespace pdv {

inline constexpr int kColunasGradeRentabilidade = 15;
inline constexpr int kColunaEmissaoDocumento = 8; // filled, never shown
inline constexpr int kColunaRentOperacional = 14;
inline const QString kTituloRentabilidadeVenda = QStringLiteral("Rentabilidade da Venda");
inline const QString kMsgRentabilidadeNaoGerente =
    QStringLiteral(" Não é possível calcular a Rentabilidade. O usuário não é GERENTE!");

const std::array<QString, kColunasGradeRentabilidade> &FTitulosGradeRentabilidade();

// "###,##0.00".
QString FFormataRentabilidade(const Decimal &valor);

// PPreencheLinhaRentabilidade: the 15 cells of a line ("Frete" and no operational cost on the freight row).
QStringList FLinhaGradeRentabilidade(const LinhaRentabilidade &linha);

enum class CorRentabilidade
{
    Vermelho, // below 0: white text
    Verde,    // 0, or at least the planned: white text
    Amarelo   // between: black text
};
CorRentabilidade FCorRentabilidade(const Decimal &rentOperacional, const Decimal &percRentDesejado);
// The colour of a row from its "Rtb. Oper.(%)" text as shown; a text that is no number counts as 0.
CorRentabilidade FCorRentabilidadeTexto(const QString &celula, const Decimal &percRentDesejado);

struct TotaisGradeRentabilidade
{
    QString edTotVenda, edTotCusto, edMargemBrt, edMargemOp, edPercentBruto, edPercentOp;
    QString edCustoAquisicao, edCustoVenda; // percents of the net value; 0 for a sale worth 0
    Decimal rentOperacional;                // colours the four profitability totals
};
TotaisGradeRentabilidade FTotaisGradeRentabilidade(const FigurasRentabilidade &totais);

struct GradeRentabilidade
{
    std::vector<QStringList> linhas;
    TotaisGradeRentabilidade totais;
    Decimal percRentDesejado;
};
GradeRentabilidade FMontaGradeRentabilidade(const ResultadoRentabilidade &resultado,
                                            const Decimal &percRentDesejado);

// Which sale a button computes: "btRent" the stored order called up, "btRentEncPdv" the order being
// closed; any other name none.
enum class BotaoRentabilidade
{
    Pedido,
    Encerramento,
    Outro
};
BotaoRentabilidade FBotaoRentabilidade(const QString &nome);
// The stored order's number from the order field's text (its characters 3 to 10).
QString FCodPedidoRentabilidade(const QString &textoCodPedido);
// The order being closed as the profitability reads it: the lines with a product code, the
// header's seller, term, commission, freight and date, the receivables' base date.
VendaRentabilidade FVendaRentabilidade(const PedidoBalcao &pedido, const QDate &dataReceber);

// What a release request tells of the computed sale: each line's figures ("FRETE" for the freight)
// and the sale's totals.
seguranca::RentabilidadeRequisicao FRentabilidadeRequisicao(const ResultadoRentabilidade &resultado);
// The profitability block of a release request: only with PARARENTABILIDADE.AtivaRentabilidade "S"
// and an order being closed (estado; null when the release is asked outside the closing). Lines whose
// code does not begin with a digit are left out.
std::optional<seguranca::RentabilidadeRequisicao> FRentabilidadeDaRequisicao(db::Conexao &conexao,
                                                                             const shell::Sessao &sessao,
                                                                             const EstadoEncerramento *estado,
                                                                             VendaRentabilidade venda);

} // namespace pdv
