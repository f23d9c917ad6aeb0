#pragma once

#include "shell/db/Valor.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace db {

// Names looked up without regard to case, as a linear scan would find them, without the scan:
// a row of a wide table is read column by column, and a batch of writes binds hundreds of
// parameters by name.
class IndiceNomes
{
public:
    IndiceNomes() = default;
    explicit IndiceNomes(const QStringList &nomes);
    // The positions whose name equals `nome` case-insensitively, in order.
    std::vector<int> todos(QStringView nome) const;
    int primeiro(QStringView nome) const; // -1 when none

private:
    const QStringList *m_nomes = nullptr;
    std::vector<std::pair<std::size_t, int>> m_porHash; // sorted by hash, then position
    int m_semAscii = 0;                                 // names with letters beyond ASCII
};

// Column names of a result, upper-cased as Firebird reports them (aliases included).
class Colunas
{
public:
    explicit Colunas(QStringList nomes);
    Colunas(const Colunas &) = delete;
    Colunas &operator=(const Colunas &) = delete;
    int indice(QStringView nome) const; // -1 when absent (case-insensitive)
    const QStringList &nomes() const { return m_nomes; }
    int quantidade() const { return int(m_nomes.size()); }

private:
    QStringList m_nomes;
    IndiceNomes m_indice;
};

class Linha
{
public:
    Linha(std::shared_ptr<const Colunas> colunas, std::vector<Valor> valores);

    bool temColuna(QStringView nome) const;
    // Accessors by column name throw ErroUso for an unknown name. NULL reads as the empty value.
    const Valor &valor(QStringView nome) const;
    bool nulo(QStringView nome) const { return ehNulo(valor(nome)); }
    QString texto(QStringView nome) const { return paraTexto(valor(nome)); }
    std::int64_t inteiro(QStringView nome) const { return paraInteiro(valor(nome)); }
    Decimal decimal(QStringView nome) const { return paraDecimal(valor(nome)); }
    double real(QStringView nome) const { return paraReal(valor(nome)); }
    QDate data(QStringView nome) const { return paraData(valor(nome)); }
    QTime hora(QStringView nome) const { return paraHora(valor(nome)); }
    QDateTime dataHora(QStringView nome) const { return paraDataHora(valor(nome)); }
    QByteArray bytes(QStringView nome) const { return paraBytes(valor(nome)); }

    const Valor &valor(int indice) const { return m_valores.at(std::size_t(indice)); }
    int quantidade() const { return int(m_valores.size()); }
    const Colunas &colunas() const { return *m_colunas; }

private:
    std::shared_ptr<const Colunas> m_colunas;
    std::vector<Valor> m_valores;
};

// All rows of a statement, fetched at once.
class Resultado
{
public:
    Resultado() = default;
    Resultado(std::shared_ptr<const Colunas> colunas, std::vector<Linha> linhas);

    bool vazio() const { return m_linhas.empty(); }
    int quantidade() const { return int(m_linhas.size()); }
    const Linha &operator[](int i) const { return m_linhas.at(std::size_t(i)); }
    const Linha &primeira() const; // throws ErroUso when empty
    auto begin() const { return m_linhas.begin(); }
    auto end() const { return m_linhas.end(); }
    const Colunas *colunas() const { return m_colunas.get(); }

private:
    std::shared_ptr<const Colunas> m_colunas;
    std::vector<Linha> m_linhas;
};

} // namespace db
