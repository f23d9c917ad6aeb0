#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Receivable instalments from a payment term or from instalments the user typed, the fixed-day
// due dates, holidays and the interest of late titles. The writer runs inside the caller's
// transaction; a refusal is an ErroNegocio the caller shows before rolling back.
namespace shell {

// One CONDPAG row.
struct CondicaoPagamento
{
    QString codPrazo;
    int numParcelas = 0;
    std::array<int, 7> prazo{};       // days after the base date
    std::array<Decimal, 7> percent{}; // share of the total, 0 = equal shares
    int vencerNoDia = 0;              // fixed day of the month, 0 = none
    int carencia = 0;                 // grace days before the fixed-day rule
};

// The row of the code; empty when there is none.
std::optional<CondicaoPagamento> FLeCondPag(db::Conexao &conexao, const QString &codPrazo);

// One typed instalment.
struct Registro
{
    QString vencimento; // "dd/mm/yyyy"
    Decimal valor;
};

struct Parcela
{
    QString codDocto;
    QDate vencimento;
    Decimal valor;
};

// The instalments of Total - Entrada: from the term when `condicao` is given, else from the
// typed instalments (entry 0 and the consecutive positive ones after it). Values are rounded to
// cents and the last one takes the difference, so they always add up to the total. A term due on a
// fixed day counts from the session's movement date.
std::vector<Parcela> PGeraParcelas(const Sessao &sessao, const std::optional<CondicaoPagamento> &condicao,
                                   const QString &codDocto, const Decimal &total, const QString &data,
                                   const Decimal &entrada, const std::vector<Registro> &parcelas);
// The same, reading the term; ErroNegocio "Código do prazo não cadastrado!..." for an unknown
// code (the caller is told, nothing is generated).
std::vector<Parcela> PGeraParcelas(db::Conexao &conexao, const Sessao &sessao, const QString &codPrazo,
                                   const QString &codDocto, const Decimal &total, const QString &data,
                                   const Decimal &entrada, const std::vector<Registro> &parcelas);

// Day Dia of the month of Data + Carencia when that day is still ahead, else of the next month;
// a day the month lacks becomes its last day.
QDate FVencimentoDiaFixo(int dia, int carencia, const QString &data);

struct ArgsParcelasReceber
{
    QString codDocto;
    QString tipoDocto; // empty: "AV"
    Decimal total;
    QString codCliente;
    QString data;     // issue date, base of the due dates
    QString codPrazo; // empty: typed instalments
    QString codOper;
    QString codMoeda;
    QString numOrd;
    QString numDocOrigSufixo;
    QString numDocOrigPrefixo;
    QString codVendedor;
    std::vector<Registro> parcelas;
    QString liquidar; // "S": paid at once written as paid; "2": not written; other: open
    QString contaCxa;
    QString codCart;  // blank: "999"
    QString codBanco; // blank: "9999"
    Decimal entrada;
    int numParcela = 0;
    QString tipoVinculo, codVinculo, codPlanoVinculo, codFormaVinculo;
    Decimal taxaRetencao;
    QString vencimento; // typed mode: due date of every title when not empty
    Decimal percDesconto;
    int codProj = 0;
    Decimal descFinanc;
};

struct TotaisParcelas
{
    Decimal aVista;
    Decimal aPrazo;
};

// Writes the titles (DOCUREC) with their opening movements (MOVIREC) and, with PARACAD.USARLOG
// "S", their audit rows; branch, user and the fixed-day base are the session's. Refusals (unknown
// term, no typed instalment) throw ErroNegocio.
TotaisParcelas PGeraParcelasReceber(db::Conexao &conexao, const Sessao &sessao, const ArgsParcelasReceber &a);

// --- Interest ---

struct ParamJuros
{
    QString tipoDiasJuros;
    Decimal taxaJuros;     // monthly, percent
    Decimal carenciaJuros; // grace days
    Decimal jurosVmDolar;  // fine, percent
    QString tipoJuros;     // "C" compound
    QString usarDtMov;
    QString sugereJuros;
};
ParamJuros PCarregaParamJuros(db::Conexao &conexao);

struct Encargos
{
    Decimal juros;
    Decimal multa;
    int dias = 0;
};

// First day from Data on that is neither Saturday, Sunday nor a FERIADOS "dd/mm".
QDate FProximoDiaUtil(db::Conexao &conexao, const QDate &data);
QString FDataUltimaBaixaParcial(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                                const QString &codDocto, const QString &codCliente);
Encargos PCalculaJurosMulta(const QString &tipoJuros, const Decimal &valor, const Decimal &taxaMes, int dias,
                            int carencia, const Decimal &percMulta);
Encargos PCalculaEncargosAtraso(db::Conexao &conexao, const ParamJuros &p, const QString &situacao,
                                const QString &codEmpresa, const QString &tipoDocto,
                                const QDate &dtVencimento, const QDate &dataReferencia, const Decimal &valor,
                                const QString &codDocto, const QString &codCliente);

} // namespace shell
