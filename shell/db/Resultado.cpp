#include "shell/db/Resultado.h"

#include "shell/db/Erros.h"

#include <algorithm>

namespace db {

namespace {

// ASCII letters folded: a name with other letters is also scanned, as before.
std::size_t hashSemCaixa(QStringView s, bool &soAscii)
{
    std::size_t h = 1469598103934665603ull;
    soAscii = true;
    for (const QChar c : s) {
        char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - 32);
        else if (u > 0x7f)
            soAscii = false;
        h = (h ^ u) * 1099511628211ull;
    }
    return h;
}

bool iguais(const QString &a, QStringView b)
{
    return a.size() == b.size() && QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IndiceNomes::IndiceNomes(const QStringList &nomes) : m_nomes(&nomes)
{
    m_porHash.reserve(std::size_t(nomes.size()));
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        bool soAscii = true;
        m_porHash.emplace_back(hashSemCaixa(nomes[i], soAscii), int(i));
        m_semAscii += soAscii ? 0 : 1;
    }
    std::sort(m_porHash.begin(), m_porHash.end());
}

std::vector<int> IndiceNomes::todos(QStringView nome) const
{
    std::vector<int> achados;
    if (!m_nomes)
        return achados;
    bool soAscii = true;
    const std::size_t h = hashSemCaixa(nome, soAscii);
    // A name with other letters than ASCII may match without sharing the ASCII fold's hash.
    if (!soAscii || m_semAscii > 0) {
        for (qsizetype i = 0; i < m_nomes->size(); ++i)
            if (iguais((*m_nomes)[i], nome))
                achados.push_back(int(i));
        return achados;
    }
    for (auto it = std::lower_bound(m_porHash.begin(), m_porHash.end(), std::pair{h, -1});
         it != m_porHash.end() && it->first == h; ++it)
        if (iguais((*m_nomes)[it->second], nome))
            achados.push_back(it->second);
    return achados;
}

int IndiceNomes::primeiro(QStringView nome) const
{
    if (!m_nomes)
        return -1;
    bool soAscii = true;
    const std::size_t h = hashSemCaixa(nome, soAscii);
    if (soAscii)
        for (auto it = std::lower_bound(m_porHash.begin(), m_porHash.end(), std::pair{h, -1});
             it != m_porHash.end() && it->first == h; ++it)
            if (iguais((*m_nomes)[it->second], nome))
                return it->second;
    if (soAscii && m_semAscii == 0)
        return -1;
    for (qsizetype i = 0; i < m_nomes->size(); ++i)
        if (iguais((*m_nomes)[i], nome))
            return int(i);
    return -1;
}

Colunas::Colunas(QStringList nomes) : m_nomes(std::move(nomes)), m_indice(m_nomes) {}

int Colunas::indice(QStringView nome) const
{
    return m_indice.primeiro(nome);
}

Linha::Linha(std::shared_ptr<const Colunas> colunas, std::vector<Valor> valores)
    : m_colunas(std::move(colunas)), m_valores(std::move(valores))
{
}

bool Linha::temColuna(QStringView nome) const
{
    return m_colunas->indice(nome) >= 0;
}

const Valor &Linha::valor(QStringView nome) const
{
    const int i = m_colunas->indice(nome);
    if (i < 0)
        throw ErroUso(QStringLiteral("Campo %1 não existe no resultado").arg(nome));
    return m_valores[std::size_t(i)];
}

Resultado::Resultado(std::shared_ptr<const Colunas> colunas, std::vector<Linha> linhas)
    : m_colunas(std::move(colunas)), m_linhas(std::move(linhas))
{
}

const Linha &Resultado::primeira() const
{
    if (m_linhas.empty())
        throw ErroUso(QStringLiteral("A consulta não retornou registros"));
    return m_linhas.front();
}

} // namespace db
