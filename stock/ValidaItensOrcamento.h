#pragma once

#include "shell/texto/Decimal.h"
#include "stock/ImportaOrcamento.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}
namespace impressao {
class TPrintFast;
}

// The goods handed over for a quote taken by the counter order screen ("Validação de Ítens do
// Orçamento"): each reading adds to the checked list, which the import hands back. Only reads.
namespace estoque {

class ModeloValidaItensOrcamento
{
public:
    struct ProdutoLido
    {
        QString codProd;
        QString codGrade;
        Decimal multiplo; // at least 1
    };

    // itens: the caller's list, filled with one row per product and grade (quantities summed).
    ModeloValidaItensOrcamento(db::Conexao &conexao, const QString &codOrc, const QString &codEmpresa,
                               std::vector<ItemOrcImportado> &itens);

    bool conferenciaAberta() const { return m_aberta; }
    int decimais() const { return m_decimais; }

    // The reference read: the product (and grade) it names, or the refusal shown.
    std::optional<ProdutoLido> localiza(const QString &referencia);
    // A reading in open checking: found and added at once with its multiple. Quote-bound checking
    // only finds it (the quantity is typed, then confirmaItem). The quantity proposed for the field
    // comes back in `quantidade`.
    bool leReferencia(const QString &referencia, Decimal &quantidade);
    // Enter in the quantity field.
    bool confirmaItem(const QString &referencia, const Decimal &quantidade);
    // The stock check of quote-bound checking; the typed quantity plus what was already checked.
    bool FValidaEstoque(const QString &codProd, const QString &codGrade, const Decimal &quantidade);
    // "&Ok": every quote item checked (quote-bound) or every quantity equal (open). On divergences
    // the operator is asked whether to print them: `imprimirDivergencias()` keeps the answer.
    bool confere();
    const QStringList &divergencias() const { return m_divergencias; }
    bool imprimirDivergencias() const { return m_imprimir; }
    // The divergence report through the text engine, 102 columns: the header of a started job
    // (before FIniciaImpressao), then its body.
    void PPreparaDivergencias(impressao::TPrintFast &pf, const QString &nomeEmpresa,
                              const QString &tituloSistema) const;
    void PEscreveDivergencias(impressao::TPrintFast &pf) const;
    void limpa() { m_itens.clear(); }

private:
    Decimal estoqueDisponivel(const QString &codProd, QString codGrade);
    Decimal kitsDisponiveis(const QString &codKit, const QString &codGrade);
    void inclui(const ProdutoLido &p, const Decimal &quantidade);
    QString linhaDivergencia(const QString &codProd, const Decimal &orcado, const Decimal &conferido);

    db::Conexao &m_conexao;
    QString m_codOrc;
    QString m_codEmpresa;
    std::vector<ItemOrcImportado> &m_itens;
    QString m_regraEstoque;
    bool m_aberta = false;
    int m_decimais = 2;
    QStringList m_divergencias;
    bool m_imprimir = false;
};

// The report option of the divergence printout (printer settings and the destination prompt).
inline constexpr const char *OpcaoDivergenciasOrcamento = "FValidaItensOrcamento";

} // namespace estoque
