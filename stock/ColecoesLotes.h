#pragma once

#include "shell/texto/Decimal.h"
#include "stock/ListaDona.h"

#include <QDate>
#include <QString>

#include <memory>

// The lots chosen for the items of a document, in memory: the products, each with its lots.
// Ownership runs downward and is never shared: the document's list owns its products, a product
// its lot list, the lot list its lots.
namespace estoque {

class TLotes
{
public:
    virtual ~TLotes() = default;
    virtual QString FRetornaCodLote() const { return m_codLote; }
    virtual Decimal FRetornaQuantidade() const { return m_quantidade; }
    virtual QDate FRetornaDt_Fabricacao() const { return m_dtFabricacao; }
    virtual QDate FRetornaDt_Validade() const { return m_dtValidade; }
    virtual QString FRetornaCodFornec() const { return m_codFornec; }
    virtual QString FRetornaDoctoOrig() const { return m_doctoOrig; }
    virtual void PAtribuiCodLote(const QString &v) { m_codLote = v; }
    virtual void PAtribuiQuantidade(const Decimal &v) { m_quantidade = v; }
    virtual void PAtribuiDt_Fabricacao(const QDate &v) { m_dtFabricacao = v; }
    virtual void PAtribuiDt_Validade(const QDate &v) { m_dtValidade = v; }
    virtual void PAtribuiCodFornec(const QString &v) { m_codFornec = v; }
    virtual void PAtribuiDoctoOrig(const QString &v) { m_doctoOrig = v; }

private:
    QString m_codLote;
    QString m_codFornec;
    QString m_doctoOrig;
    QDate m_dtFabricacao;
    QDate m_dtValidade;
    Decimal m_quantidade;
};

// The lots of one product.
class TColLotes
{
public:
    virtual ~TColLotes() = default;
    // Appends the lot (owned from then on, duplicates accepted); its index.
    int FAdicionaLote(std::unique_ptr<TLotes> lote) { return m_lotes.adiciona(std::move(lote)); }
    virtual int FQuantidade() const { return m_lotes.quantidade(); }
    // The lot at the index; null beyond the last one.
    TLotes *FRetornaLote(int indice) const;

private:
    ListaDona<TLotes> m_lotes;
};

// One product of the document and its lots.
class TProdColLotes
{
public:
    void PAtribuiCodProd(const QString &codProd) { m_codProd = codProd; }
    QString FRetornaCodProd() const { return m_codProd; }
    // The product owns the lots from then on (null allowed).
    void PAtribuiLotes(std::unique_ptr<TColLotes> lotes) { m_lotes = std::move(lotes); }
    // Null until lots are attached.
    TColLotes *FRetornaLotes() const { return m_lotes.get(); }

private:
    QString m_codProd;
    std::unique_ptr<TColLotes> m_lotes;
};

// The products of a document; the same product may come twice (two items).
class TColProdsLotes
{
public:
    int FAdicionaProduto(std::unique_ptr<TProdColLotes> produto)
    {
        return m_produtos.adiciona(std::move(produto));
    }
    int FQuantidade() const { return m_produtos.quantidade(); }
    // The entry at the index; outside 0..count - 1 throws std::out_of_range.
    TProdColLotes *FRetornaItem(int indice) const { return m_produtos.item(indice); }
    // Index of the first entry of exactly that code (case and blanks count); -1 when none.
    int FLocalizaProduto(const QString &codProd) const;

private:
    ListaDona<TProdColLotes> m_produtos;
};

} // namespace estoque
