#include "BancoTeste.h"

#include "dbupdate/AtualizadorBanco.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace teste {

namespace {

db::Conexao::Parametros parametrosPara(const QString &arquivo)
{
    db::Conexao::Parametros p;
    const QString servidor = qEnvironmentVariable("CORVANE_TESTE_SERVIDOR");
    p.banco = servidor.isEmpty() ? arquivo : servidor + QLatin1Char(':') + arquivo;
    p.usuario = qEnvironmentVariable("CORVANE_TESTE_USUARIO", QStringLiteral("SYSDBA"));
    p.senha = qEnvironmentVariable("CORVANE_TESTE_SENHA");
    p.esperaBloqueioSegundos = 3;
    return p;
}

std::unique_ptr<QTemporaryDir> novaPasta()
{
    auto pasta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/corvane-teste-XXXXXX"));
    if (!pasta->isValid())
        throw std::runtime_error("não foi possível criar a pasta temporária");
    // A Firebird server runs as its own user and must write there too.
    QFile::setPermissions(pasta->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                              QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    return pasta;
}

void permiteTodos(const QString &arquivo)
{
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                       QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                       QFileDevice::WriteOther);
}

} // namespace

bool BancoTeste::viaServidor()
{
    return !qEnvironmentVariableIsEmpty("CORVANE_TESTE_SERVIDOR");
}

QString caminhoModeloEsquema()
{
    static std::unique_ptr<QTemporaryDir> pasta;
    static QString caminho;
    if (caminho.isEmpty()) {
        pasta = novaPasta();
        const QString arquivo = pasta->path() + QStringLiteral("/modelo.fdb");
        const db::Conexao::Parametros p = parametrosPara(arquivo);
        db::Conexao::criarBanco(p);
        db::Conexao c;
        c.conectar(p);
        dbupdate::AtualizadorBanco atualizador(c, dbupdate::passosDoSistema());
        const dbupdate::RelatorioAtualizacao r = atualizador.executar();
        if (!r.ok())
            throw std::runtime_error(
                ("falha na criação do esquema de teste: " + r.linhasFalhas().join(QLatin1Char('\n')))
                    .toStdString());
        c.desconectar();
        caminho = arquivo;
    }
    return caminho;
}

BancoTeste::BancoTeste(Conteudo conteudo)
{
    const QString modelo = conteudo == Conteudo::Esquema ? caminhoModeloEsquema() : QString();
    m_pasta = novaPasta();
    m_caminhoPasta = m_pasta->path();
    const QString arquivo = m_caminhoPasta + QStringLiteral("/teste.fdb");
    m_parametros = parametrosPara(arquivo);
    if (modelo.isEmpty()) {
        db::Conexao::criarBanco(m_parametros);
    } else {
        if (!QFile::copy(modelo, arquivo))
            throw std::runtime_error("não foi possível copiar o banco modelo");
        permiteTodos(arquivo);
    }
}

BancoTeste::~BancoTeste() = default;

const QString &BancoTeste::pasta() const
{
    return m_caminhoPasta;
}

std::unique_ptr<db::Conexao> BancoTeste::conectar() const
{
    auto c = std::make_unique<db::Conexao>();
    c->conectar(m_parametros);
    return c;
}

} // namespace teste
