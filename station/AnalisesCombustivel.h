#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The fuel quality analyses of a delivery: a numbered receipt (ANALISC) with one item per product
// received (ANALISI), its search by period and its two printouts, "Modelo 5" (the witness sample's
// label, a page per product) and "Modelo 6" (the register of analyses, the products side by side).
namespace posto {

struct ItemAnalise
{
    QString codProd, nfProd;
    Decimal volProd;
    QString coleta, lacre, codFornec, codTransp, placa, motorista, rgMotorista, analista, resPreCebe, aspecto,
        corProduto, densidade, massa, teorGasol, teorAEHC;
};

struct ReciboAnalise
{
    QString numero; // 8 digits
    QDate emissao;
    std::vector<ItemAnalise> itens;
};

// A receipt's number as typed: digits only, padded to 8.
QString FNumeroRecibo(const QString &digitado);

// The supplier's invoice number of an item: refused (warning) when blank or not a number
// ("12A"); `numero` gets it padded to 8.
struct NotaDoItem : shell::Recusa
{
    QString numero;
};
NotaDoItem FNotaDoItem(const QString &digitado);

// A plate as stored, without the mask's hyphen ("ABC-1234" gives "ABC1234"), and as shown and
// printed again ("ABC-1234"; empty: a lone "-").
QString FPlacaGravada(const QString &digitada);
QString FPlacaImpressa(const QString &gravada);

// The number an inclusion proposes: one more than the highest stored, "00000001" on none.
QString FProximoRecibo(db::Conexao &conexao);

// The branch's receipt; none when not found or another branch's.
std::optional<ReciboAnalise> FLeRecibo(db::Conexao &conexao, const QString &empresa, const QString &numero);

// Saves a receipt of the branch in one unit of work, its items rewritten (an item removed is
// deleted). A new one (empty number) takes the next free number, the one another workstation saved
// first passed over; the number used. Refused with ErroNegocio: no item, a product twice, no date,
// an alteration of a receipt that is not the branch's.
QString PGravaRecibo(db::Conexao &conexao, const QString &empresa, const ReciboAnalise &recibo);
// Deletes the branch's receipt and its items in one transaction.
void PExcluiRecibo(db::Conexao &conexao, const QString &empresa, const QString &numero);

struct ReciboListado
{
    QString numero;
    QDate emissao;
};
// The branch's receipts of the period, both ends included, by number.
std::vector<ReciboListado> FPesquisaRecibos(db::Conexao &conexao, const QString &empresa, const QDate &inicio,
                                            const QDate &fim);

// The two printouts of the branch's receipt into a started job ("FRegAnaComb"): model 5 a page per
// product (width 75), model 6 one page with a column per product (width 102). `PPreparaModelo` sets the
// titles and width before the job starts.
void PPreparaModelo(impressao::TPrintFast &pf, int modelo);
void PImprimeModelo5(db::Conexao &conexao, impressao::TPrintFast &pf, const QString &empresa,
                     const QString &numero);
void PImprimeModelo6(db::Conexao &conexao, impressao::TPrintFast &pf, const QString &empresa,
                     const QString &numero);

} // namespace posto
