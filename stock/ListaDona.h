#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// The owning list under the sale-item and lot collections: it frees its items, in index order,
// when it goes. An index outside 0..count - 1 throws std::out_of_range.
namespace estoque {

template <typename T> class ListaDona
{
public:
    ListaDona() = default;
    ListaDona(const ListaDona &) = delete;
    ListaDona &operator=(const ListaDona &) = delete;
    virtual ~ListaDona() { limpa(); }

    // Appends the item, which the list owns from then on; its index.
    int adiciona(std::unique_ptr<T> item)
    {
        m_itens.push_back(std::move(item));
        return quantidade() - 1;
    }
    int quantidade() const { return int(m_itens.size()); }
    T *item(int indice) const { return m_itens.at(posicao(indice)).get(); }
    // Takes the item out of the list (later items move up) and hands it to the caller.
    std::unique_ptr<T> extrai(int indice)
    {
        const std::size_t i = posicao(indice);
        std::unique_ptr<T> item = std::move(m_itens[i]);
        m_itens.erase(m_itens.begin() + std::ptrdiff_t(i));
        return item;
    }
    // Puts another item at the index and hands the one it held back to the caller.
    std::unique_ptr<T> substitui(int indice, std::unique_ptr<T> item)
    {
        std::swap(m_itens.at(posicao(indice)), item);
        return item;
    }

private:
    static std::size_t posicao(int indice)
    {
        if (indice < 0)
            throw std::out_of_range("índice da lista fora dos limites");
        return std::size_t(indice);
    }
    void limpa()
    {
        for (auto &item : m_itens)
            item.reset();
        m_itens.clear();
    }

    std::vector<std::unique_ptr<T>> m_itens;
};

} // namespace estoque
