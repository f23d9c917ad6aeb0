#include "shell/db/Resultado.h"

#include "shell/db/Erros.h"

namespace db {

Colunas::Colunas(QStringList nomes) : m_nomes(std::move(nomes)) {}

int Colunas::indice(QStringView nome) const
{
    for (qsizetype i = 0; i < m_nomes.size(); ++i)
        if (QStringView(m_nomes[i]).compare(nome, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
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
