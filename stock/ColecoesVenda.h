#pragma once

#include "shell/texto/Decimal.h"
#include "stock/ListaDona.h"

#include <QString>

#include <memory>

// What the sales forms pass one another for the items of one order: the serial numbers of an item and
// the components of the kits sold. (The prescriptions travel as pdv::ReceituarioItem lists.)
// Ownership: a kit collection owns its kits, a kit its component list, the list its components,
// a serial list its serials; a component only refers to its serial list, which whoever attached
// it keeps and frees.
namespace estoque {

class TSeries
{
public:
    virtual ~TSeries() = default;
    virtual QString FRetornaNumSerie() const { return m_numSerie; }
    virtual void PAtribuiNumSerie(const QString &numSerie) { m_numSerie = numSerie; }

private:
    QString m_numSerie;
};

// The serial numbers of one order item or kit component.
class TColSerial
{
public:
    virtual ~TColSerial() = default;
    // Appends the serial (owned from then on); its index.
    int PAdiciona(std::unique_ptr<TSeries> serie) { return m_series.adiciona(std::move(serie)); }
    int FQuantidade() const { return m_series.quantidade(); }
    virtual TSeries *FRetornaSerie(int indice) const { return m_series.item(indice); }

private:
    ListaDona<TSeries> m_series;
};

// The text form in which a serial list travels: every serial followed by ";" (read back by the order
// entry's budget import).
QString FTextoSeries(const TColSerial &series);

class TComponenteKit
{
public:
    virtual ~TComponenteKit() = default;
    virtual QString FRetornaCodProd() const { return m_codProd; }
    virtual Decimal FRetornaQuantidade() const { return m_quantidade; }
    virtual Decimal FRetornaPreco() const { return m_preco; }
    // The attached serial list, or null; never owned.
    virtual TColSerial *FRetornaSeries() const { return m_series; }
    virtual void PAtribuiCodProd(const QString &codProd) { m_codProd = codProd; }
    virtual void PAtribuiQuantidade(const Decimal &quantidade) { m_quantidade = quantidade; }
    virtual void PAtribuiPreco(const Decimal &preco) { m_preco = preco; }
    // Stores the reference only (null detaches); nothing is freed.
    void PAtribuiSeries(TColSerial *series) { m_series = series; }

private:
    QString m_codProd;
    Decimal m_quantidade;
    Decimal m_preco;
    TColSerial *m_series = nullptr;
};

class TComponentesKit : public ListaDona<TComponenteKit>
{
public:
    virtual TComponenteKit *FRetornaComponente(int indice) const { return item(indice); }
};

class TKit
{
public:
    virtual ~TKit() = default;
    virtual QString FRetornaCodKit() const { return m_codKit; }
    // The owned component list; null until one is attached.
    virtual TComponentesKit *FRetornaComponentes() const { return m_componentes.get(); }
    virtual void PAtribuiCodKit(const QString &codKit) { m_codKit = codKit; }
    // The kit owns the new list; the one it replaces goes back to the caller, not freed.
    virtual std::unique_ptr<TComponentesKit> PAtribuiComponentes(std::unique_ptr<TComponentesKit> componentes)
    {
        std::swap(m_componentes, componentes);
        return componentes;
    }

private:
    QString m_codKit;
    std::unique_ptr<TComponentesKit> m_componentes;
};

// All kits of an order.
class TColecaoKit : public ListaDona<TKit>
{
public:
    virtual TKit *FRetornaKit(int indice) const { return item(indice); }
    // Puts the kit at the index; the replaced kit goes back to the caller, not freed.
    virtual std::unique_ptr<TKit> PAtribuiKit(int indice, std::unique_ptr<TKit> kit)
    {
        return substitui(indice, std::move(kit));
    }
    // Index of the first kit of exactly that code (case, blanks and zeros count); -1 when none.
    int FIndiceKit(const QString &codKit) const;
};

} // namespace estoque
