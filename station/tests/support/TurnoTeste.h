#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <map>
#include <optional>
#include <vector>

// Writes a whole shift as the shift opening and the fiscal-printer front end leave it: the
// attendants' openings, coupons and items per nozzle, drops, supplies, vouchers, expenses,
// receipts, payment exchanges and calibration fills, all tagged with the opening's control. For
// the station's tests and benchmarks; every value is bound.
namespace teste {

struct BicoTurno
{
    QString codBico;  // "PP/NN"
    QString codProd;  // the tank's fuel
    QString codGrade; // the tank's code without its slash
    Decimal preco;
};

// The shift to build; the movements per attendant are spread over the nozzles in turn.
struct EspecTurno
{
    QString codEmpresa = QStringLiteral("01");
    QString codTurno = QStringLiteral("01");
    QString descricaoTurno = QStringLiteral("MANHA");
    QDate data = QDate(2026, 12, 1);
    QTime abertura = QTime(6, 0);
    QDate termino = QDate(2026, 12, 1);
    QTime hrTermino = QTime(14, 0);
    QStringList vendedores = {QStringLiteral("0001"), QStringLiteral("0002")};
    std::vector<BicoTurno> bicos;
    int cuponsPorBico = 2;                 // per attendant and nozzle
    Decimal litrosPorItem = Decimal(20);   // one item per coupon
    Decimal sangria = Decimal(100);        // per attendant
    Decimal suprimento = Decimal(50);      // per attendant
    Decimal vale = Decimal(30);            // per attendant
    Decimal despesaDinheiro = Decimal(15); // per attendant
    Decimal recebimentoDinheiro = Decimal(40);
    Decimal trocaCheque = Decimal(25); // cheque given for cash
    Decimal afericao = Decimal(20);    // litres per nozzle, first attendant
};

// What was written, for the readers' checks.
struct TurnoGerado
{
    QString numOrd;
    QStringList controles; // one per attendant, in the order of EspecTurno::vendedores
    int cupons = 0;
    std::map<QString, Decimal> litrosPorBico;   // coupon litres
    std::map<QString, Decimal> afericaoPorBico; // calibration litres
    Decimal totalCupons;                        // money of the coupons (all paid in cash)
    Decimal sangrias, suprimentos, vales, despesas, recebimentos, trocas;
};

// A coupon of one item with its payment as the front end may leave it.
struct CupomTurno
{
    QString controle, codVendedor, codTurno;
    QDate data;
    BicoTurno bico;
    Decimal litros;
    std::optional<Decimal> preco;    // the nozzle's price when not given
    std::optional<Decimal> dinheiro; // the coupon's total when not given
    Decimal troco;
    Decimal consumoProprio;
    Decimal cartao;
    std::optional<QString> cancelado = QStringLiteral("N"); // nullopt: NULL
    QString itemCancelado = QStringLiteral("N");
    QString controleAnterior; // empty: NULL
};

class ConstrutorTurno
{
public:
    explicit ConstrutorTurno(db::Conexao &conexao, QString codEmpresa = QStringLiteral("01"));

    // The shift code (registered when missing) and an attendant (registered when missing).
    void cadastraTurno(const QString &codTurno, const QString &descricao);
    void cadastraVendedor(const QString &codVendedor, const QString &nome);

    // One opening shared by the attendants (one NUMORD): one MVTURNO row each, with its control.
    QStringList abre(const QString &codTurno, const QDate &data, const QTime &abertura, const QDate &termino,
                     const QTime &hrTermino, const QStringList &vendedores,
                     const QString &status = QStringLiteral("N"));

    // A coupon of one item on a nozzle, paid in cash; its number.
    QString cupom(const QString &controle, const QString &codVendedor, const QString &codTurno,
                  const QDate &data, const BicoTurno &bico, const Decimal &litros);
    QString cupom(const CupomTurno &c);
    void sangria(const QString &controle, const Decimal &valor);
    void suprimento(const QString &controle, const Decimal &valor, bool considerar = true);
    void vale(const QString &controle, const QString &codVendedor, const QString &codTurno, const QDate &data,
              const Decimal &valor);
    void despesa(const QString &controle, const QString &codVendedor, const QString &codTurno,
                 const QDate &data, const Decimal &dinheiro, const Decimal &chequeTroco = Decimal());
    void recebimento(const QString &controle, const QString &codVendedor, const QString &codTurno,
                     const QDate &data, const Decimal &dinheiro, const Decimal &troco = Decimal());
    void troca(const QString &controle, const QDate &data, const Decimal &cheque, const Decimal &dinheiro);
    void afericao(const QString &controle, const QString &codBico, const QDate &data, const Decimal &litros);

    // Everything of EspecTurno in one go.
    TurnoGerado geraTurno(const EspecTurno &espec);

private:
    QString proximo(const char *tabela, const char *coluna, int tamanho);

    db::Conexao &m_conexao;
    QString m_codEmpresa;
    int m_sequencia = 0;
};

} // namespace teste
