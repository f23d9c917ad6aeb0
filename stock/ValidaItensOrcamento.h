#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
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
    // The quote is the branch codEmpresa's; the stock is the session's branch.
    ModeloValidaItensOrcamento(db::Conexao &conexao, shell::Sessao sessao, const QString &codOrc,
                               const QString &codEmpresa, std::vector<ItemOrcImportado> &itens);

    // What the last calls said, in order; the dialog shows and empties them.
    std::vector<shell::Aviso> mensagens;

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
    // the dialog asks perguntaDivergencias() whether to print them.
    bool confere();
    const QStringList &divergencias() const { return m_divergencias; }
    static QString perguntaDivergencias();
    static QString titulo();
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

    void aviso(const QString &texto);

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    QString m_codOrc;
    QString m_codEmpresa;
    std::vector<ItemOrcImportado> &m_itens;
    QString m_regraEstoque;
    bool m_aberta = false;
    int m_decimais = 2;
    QStringList m_divergencias;
};

// The report option of the divergence printout (printer settings and the destination prompt).
inline constexpr const char *OpcaoDivergenciasOrcamento = "FValidaItensOrcamento";

} // namespace estoque
