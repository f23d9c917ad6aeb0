#include "shell/db/QueryBdeDbExpress.h"

#include "shell/nucleo/ErroNegocio.h"

namespace shell {

TQueryBdeDbExpress::TQueryBdeDbExpress(QObject *conexao)
{
    if (!conexao)
        throw ErroNegocio(QStringLiteral("Objeto de conexão não informado"));
    m_conexao = qobject_cast<db::Conexao *>(conexao);
    if (!m_conexao)
        throw ErroNegocio(QStringLiteral("Objeto de conexão inválido"));
}

TQueryBdeDbExpress::~TQueryBdeDbExpress() = default;

void TQueryBdeDbExpress::sincronizaParametros()
{
    const QString texto = m_sql.join(QLatin1Char('\n'));
    if (texto == m_sqlDosParametros)
        return;
    std::map<QString, db::Valor> novos;
    for (const QString &nome : db::nomesParametrosSql(texto)) {
        auto it = m_params.find(nome);
        novos[nome] = it != m_params.end() ? it->second : db::Nulo;
    }
    m_params = std::move(novos);
    m_sqlDosParametros = texto;
}

std::map<QString, db::Valor> &TQueryBdeDbExpress::Params()
{
    sincronizaParametros();
    return m_params;
}

db::Valor &TQueryBdeDbExpress::ParamByName(const QString &nome)
{
    sincronizaParametros();
    auto it = m_params.find(nome.toUpper());
    if (it == m_params.end())
        throw ErroNegocio(QStringLiteral("Parâmetro '%1' não encontrado").arg(nome));
    return it->second;
}

db::Comando &TQueryBdeDbExpress::comando()
{
    const QString texto = m_sql.join(QLatin1Char('\n'));
    // The prepared statement is kept while the text stays the same: reopening is cheap.
    if (!m_comando || texto != m_sqlPreparado) {
        m_comando.reset();
        m_comando = std::make_unique<db::Comando>(*m_conexao, texto);
        m_sqlPreparado = texto;
    }
    sincronizaParametros();
    for (const auto &[nome, valor] : m_params)
        m_comando->bind(nome, valor);
    return *m_comando;
}

void TQueryBdeDbExpress::Open()
{
    Close();
    m_resultado = comando().executar();
    m_posicao = 0;
}

void TQueryBdeDbExpress::Close()
{
    m_resultado.reset();
    m_posicao = 0;
}

bool TQueryBdeDbExpress::IsEmpty() const
{
    return !m_resultado || m_resultado->vazio();
}

CampoConsulta TQueryBdeDbExpress::FieldByName(const QString &nome) const
{
    if (!m_resultado || Eof()) {
        static const db::Valor nulo;
        if (m_resultado && m_resultado->colunas() && m_resultado->colunas()->indice(nome) < 0)
            throw ErroNegocio(QStringLiteral("Campo '%1' não encontrado").arg(nome));
        return CampoConsulta(nulo);
    }
    const db::Linha &linha = (*m_resultado)[m_posicao];
    if (!linha.temColuna(nome))
        throw ErroNegocio(QStringLiteral("Campo '%1' não encontrado").arg(nome));
    return CampoConsulta(linha.valor(nome));
}

void TQueryBdeDbExpress::First()
{
    m_posicao = 0;
}

void TQueryBdeDbExpress::Next()
{
    if (m_resultado && m_posicao < m_resultado->quantidade())
        ++m_posicao;
}

bool TQueryBdeDbExpress::Eof() const
{
    return !m_resultado || m_posicao >= m_resultado->quantidade();
}

int TQueryBdeDbExpress::RecordCount() const
{
    return m_resultado ? m_resultado->quantidade() : 0;
}

} // namespace shell
