#include "reports/generator/execucao/Conjuntos.h"

#include "reports/generator/consultas/Filtros.h"
#include "shell/db/Conexao.h"

namespace relatorios::execucao {

Conjunto::~Conjunto() = default;

void Conjunto::PDefineFiltro(const QString &texto)
{
    m_textoFiltro = texto;
    m_filtro.reset();
    if (!texto.trimmed().isEmpty())
        m_filtro.emplace(texto);
}

void Conjunto::Open()
{
    m_resultado = carrega();
    m_linhas.clear();
    for (const db::Linha &l : m_resultado)
        if (!m_filtro || m_filtro->aceita(l))
            m_linhas.push_back(&l);
    m_pos = 0;
    m_aberto = true;
}

void Conjunto::First()
{
    m_pos = 0;
}

void Conjunto::Next()
{
    if (m_pos < m_linhas.size())
        ++m_pos;
}

bool Conjunto::Eof() const
{
    return m_pos >= m_linhas.size();
}

std::optional<db::Valor> Conjunto::FValor(const QString &coluna) const
{
    const db::Colunas *colunas = m_resultado.colunas();
    if (m_linhas.empty())
        return colunas && colunas->indice(coluna) < 0 ? std::nullopt : std::optional<db::Valor>(db::Nulo);
    const db::Linha &l = *m_linhas[std::min(m_pos, m_linhas.size() - 1)];
    const int i = l.colunas().indice(coluna);
    if (i < 0)
        return std::nullopt;
    return l.valor(i);
}

std::size_t Conjunto::FTipoColuna(const QString &coluna) const
{
    for (const db::Linha *l : m_linhas) {
        const int i = l->colunas().indice(coluna);
        if (i < 0)
            break;
        if (!db::ehNulo(l->valor(i)))
            return l->valor(i).index();
    }
    return 5; // text
}

ConjuntoConsulta::ConjuntoConsulta(consultas::ConsultaGravada consulta,
                                   consultas::TQueryGroup::AbreConsulta abre)
    : m_consulta(std::move(consulta)), m_abre(std::move(abre))
{
}

void ConjuntoConsulta::PConfereParametro(const QString &nome)
{
    for (const QString &p : db::nomesParametrosSql(m_consulta.sql))
        if (p.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return;
    throw consultas::ErroDefinicao(
        QStringLiteral("A consulta %1 não tem o parâmetro %2.").arg(m_consulta.codigo).arg(nome.trimmed()));
}

void ConjuntoConsulta::PLigaParametro(const QString &nome, const db::Valor &valor)
{
    PConfereParametro(nome);
    const QString n = nome.trimmed();
    for (auto &[chave, v] : m_valores)
        if (chave.compare(n, Qt::CaseInsensitive) == 0) {
            v = valor;
            return;
        }
    m_valores.emplace_back(n, valor);
}

db::Resultado ConjuntoConsulta::carrega()
{
    return m_abre(m_consulta, m_valores);
}

ConjuntoGrupo::ConjuntoGrupo(std::unique_ptr<consultas::TQueryGroup> grupo) : m_grupo(std::move(grupo)) {}

void ConjuntoGrupo::PLigaParametro(const QString &nome, const db::Valor &valor)
{
    m_grupo->FParametro(nome.trimmed()) = valor;
}

db::Resultado ConjuntoGrupo::carrega()
{
    m_grupo->Open();
    const QStringList nomes = m_grupo->FNomesCampos();
    auto colunas = std::make_shared<const db::Colunas>(nomes);
    std::vector<db::Linha> linhas;
    for (m_grupo->First(); !m_grupo->Eof(); m_grupo->Next()) {
        std::vector<db::Valor> valores;
        for (const QString &n : nomes)
            valores.push_back(m_grupo->FieldByName(n));
        linhas.emplace_back(colunas, std::move(valores));
    }
    m_grupo->Close();
    return db::Resultado(colunas, std::move(linhas));
}

} // namespace relatorios::execucao
