#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A product's grades (PRODGRADE) and sale units (PRODUNID) while the product is edited: the
// grade screens and the units screen change only this working set, and one writer stores it
// with the product, in the save's transaction.
namespace produtos {

// One PRODGRADE row.
struct TProdGrade
{
    QString CodProd;
    QString CodGrade;
    QString CodBarra;
    Decimal PrecoGrade;
    QString CodGradeBaixar; // grade of the product to deduct that moves with this one
};
// A pair grade -> grade to deduct, without bar code or price.
inline TProdGrade FParGradeBaixar(const QString &codProd, const QString &codGrade,
                                  const QString &codGradeBaixar)
{
    return {codProd, codGrade, {}, {}, codGradeBaixar};
}

// Grade rows of a product; the working set keeps in one the pairs grade -> grade to deduct.
// Nothing here starts or ends a transaction.
class TColProdGrade
{
public:
    // Appends the item; its index.
    int FAdiciona(const TProdGrade &item);
    void PLimpa() { m_itens.clear(); }
    // Appends the product's rows (the list is not emptied first); with `soComGradeBaixar` only
    // rows whose CODGRADEBAIXAR is not null (an empty text is kept).
    void PCarrega(db::Conexao &conexao, const QString &codProd, bool soComGradeBaixar);
    // A new product's code given to every item.
    void PAtribuiCodProd(const QString &codProd);
    // The item's CODGRADEBAIXAR written to its row.
    static void PGravaGradeBaixar(db::Conexao &conexao, const TProdGrade &item);

    // The text shown for a grade of a product: "GRADE PADRÃO" for "0000" or a product without
    // grades, empty for a grade the product lacks; a common or special grade's description, or a
    // composite grade's two sub-grade descriptions.
    static QString PMontaDescricaoGrade(db::Conexao &conexao, const QString &codProd,
                                        const QString &codGrade);
    // The text of a grade code for a grade kind (3 composite: both sub-grades), without looking at
    // any product.
    static QString PMontaDescricaoSubGrade(db::Conexao &conexao, const QString &codGrade, int tipoGrade);

    int quantidade() const { return int(m_itens.size()); }
    bool vazia() const { return m_itens.empty(); }
    const TProdGrade &operator[](int i) const { return m_itens.at(std::size_t(i)); }
    TProdGrade &operator[](int i) { return m_itens.at(std::size_t(i)); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }
    // The grade to deduct paired with `codGrade`; empty when none.
    QString gradeBaixar(const QString &codGrade) const;

private:
    std::vector<TProdGrade> m_itens;
};

// One sale unit of a product; operation and factor are empty for units added all at once.
struct UnidadeProduto
{
    QString Unidade;
    QString MultDivide;
    std::optional<Decimal> FatorConversao;
};

// The working set of the product being edited.
struct ConjuntoGrades
{
    // Grade codes in grid order.
    QStringList GradesSelecionadas;
    QStringList &ListaGradesProduto() { return GradesSelecionadas; }
    // Grade code -> bar code (trimmed; no key when empty).
    QMap<QString, QString> CodBarraGrades;
    QMap<QString, QString> &BarrasPorGrade() { return CodBarraGrades; }
    // Grade code -> price (no key when none was given: stored as NULL).
    QMap<QString, Decimal> PrecoGrades;
    QMap<QString, Decimal> &PrecoPorGrade() { return PrecoGrades; }
    // The pairs grade -> grade to deduct.
    TColProdGrade GradesBaixar;
    // Sale units chosen since the product was shown; none means PRODUNID is left as stored. A
    // product being included keeps them here until it has its code.
    std::optional<std::vector<UnidadeProduto>> UnidadesPendentes;

    // Replaces the set by the product's stored grades (by code) and links; no pending units.
    void carrega(db::Conexao &conexao, const QString &codProd);
    void limpa();
    bool temGrades() const { return !GradesSelecionadas.isEmpty(); }
};

// Stores the set as the product's rows inside the caller's transaction (never commits):
// PRODGRADE ends holding exactly the set's grades, in place, so a kept grade keeps its
// CODGRADEBAIXAR; the set's links are written after them; the pending units, when any, replace
// PRODUNID. With the session's integration on, an "E" MVINTEG row for every row there was and an "I" row for
// every row there is ("PRODGRADE", key product;grade). Writers of one product's grades wait for
// each other, so two saves never mix their sets. Refuses, before writing anything, a negative
// price, a bar code over 20 characters and removing a grade with stock movements in any branch.
void PGravaConjuntoGrades(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codProd,
                          const ConjuntoGrades &conjunto);

// Whether the product has ledger rows under the grade in any branch.
bool FGradeComMovimento(db::Conexao &conexao, const QString &codProd, const QString &codGrade);

// The refusal for removing a grade with movements from a product's list; the composite grades'
// removal of them all words it "Existe" where the others say "Exite".
QString FMensagemGradeComMovimento(const QString &codGrade, const QString &produto, bool composta = false);

// The stored sale units of a product, in table order.
std::vector<UnidadeProduto> FUnidadesProduto(db::Conexao &conexao, const QString &codProd);

} // namespace produtos
