#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace sintegra {

// The key of a row: its fields joined by a character no stored text holds, so that comparing two
// keys as texts compares them field by field.
inline QString juntaChave(std::initializer_list<QString> campos)
{
    QString chave;
    for (const QString &c : campos) {
        chave += c;
        chave += QChar(0);
    }
    return chave;
}

// One record table of a run: its rows in insertion order, a lookup by the adder's key and the
// order of the index the writer reads (fields compared as text; equal keys keep their order).
template <typename Linha> class Tabela
{
public:
    using FuncaoChave = std::function<QString(const Linha &)>;

    // Without an index function the rows are read in insertion order.
    explicit Tabela(FuncaoChave indice = {}) : m_indice(std::move(indice)) {}

    void esvazia()
    {
        m_linhas.clear();
        m_busca.clear();
    }
    void defineIndice(FuncaoChave indice) { m_indice = std::move(indice); }

    int tamanho() const { return static_cast<int>(m_linhas.size()); }
    bool vazia() const { return m_linhas.empty(); }
    const Linha &operator[](int i) const { return m_linhas[static_cast<std::size_t>(i)]; }
    Linha &operator[](int i) { return m_linhas[static_cast<std::size_t>(i)]; }
    const std::vector<Linha> &linhas() const { return m_linhas; }

    void acrescenta(Linha linha) { m_linhas.push_back(std::move(linha)); }

    // The row whose adder key equals `chave`, or nullptr. `acrescentaComChave` registers it.
    Linha *procura(const QString &chave)
    {
        const auto it = m_busca.constFind(chave);
        return it == m_busca.constEnd() ? nullptr : &m_linhas[static_cast<std::size_t>(*it)];
    }
    Linha &acrescentaComChave(const QString &chave, Linha linha)
    {
        m_busca.insert(chave, tamanho());
        m_linhas.push_back(std::move(linha));
        return m_linhas.back();
    }

    // Row positions in the order of the index.
    std::vector<int> ordem() const
    {
        std::vector<int> ordem(m_linhas.size());
        std::iota(ordem.begin(), ordem.end(), 0);
        if (!m_indice) {
            return ordem;
        }
        std::vector<QString> chaves;
        chaves.reserve(m_linhas.size());
        for (const Linha &l : m_linhas) {
            chaves.push_back(m_indice(l));
        }
        // Gatherers mostly add rows in index order already: one linear pass spares the sort.
        if (std::is_sorted(chaves.begin(), chaves.end())) {
            return ordem;
        }
        std::stable_sort(ordem.begin(), ordem.end(), [&chaves](int a, int b) {
            return chaves[static_cast<std::size_t>(a)] < chaves[static_cast<std::size_t>(b)];
        });
        return ordem;
    }

private:
    FuncaoChave m_indice;
    std::vector<Linha> m_linhas;
    QHash<QString, int> m_busca;
};

} // namespace sintegra
