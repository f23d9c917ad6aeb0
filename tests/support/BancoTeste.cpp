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
    p.escritaForcada = false;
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

namespace {

QString marcaDoModelo(const QString &arquivo)
{
    return arquivo + QStringLiteral(".passos");
}

// What the template was built from: the names of the steps, in order.
QByteArray passosAtuais()
{
    QByteArray nomes;
    for (const dbupdate::Passo &p : dbupdate::passosDoSistema())
        nomes += p.nome.toUtf8() + '\n';
    return nomes;
}

bool modeloAtual(const QString &arquivo)
{
    QFile marca(marcaDoModelo(arquivo));
    return QFile::exists(arquivo) && marca.open(QIODevice::ReadOnly) && marca.readAll() == passosAtuais();
}

} // namespace

void constroiModeloEsquema(const QString &arquivo)
{
    // Built under another name and renamed, so a failed build never leaves a template behind.
    const QString provisorio = arquivo + QStringLiteral(".novo");
    QFile::remove(provisorio);
    QFile::remove(marcaDoModelo(arquivo));
    db::Conexao::Parametros p;
    p.banco = provisorio;
    p.escritaForcada = false;
    db::Conexao::criarBanco(p);
    {
        db::Conexao c;
        c.conectar(p);
        dbupdate::AtualizadorBanco atualizador(c, dbupdate::passosDoSistema());
        const dbupdate::RelatorioAtualizacao r = atualizador.executar();
        if (!r.ok()) {
            c.desconectar();
            QFile::remove(provisorio);
            throw std::runtime_error(
                ("falha na criação do esquema de teste: " + r.linhasFalhas().join(QLatin1Char('\n')))
                    .toStdString());
        }
        c.desconectar();
    }
    QFile::remove(arquivo);
    if (!QFile::rename(provisorio, arquivo))
        throw std::runtime_error("não foi possível gravar o banco modelo");
    QFile marca(marcaDoModelo(arquivo));
    if (!marca.open(QIODevice::WriteOnly | QIODevice::Truncate) || marca.write(passosAtuais()) < 0)
        throw std::runtime_error("não foi possível gravar a marca do banco modelo");
}

QString caminhoModeloEsquema()
{
    static std::unique_ptr<QTemporaryDir> pasta;
    static QString caminho;
    if (caminho.isEmpty()) {
#ifdef CORVANE_MODELO_ESQUEMA
        // The build keeps one template, rebuilt whenever the steps change.
        const QString daCompilacao = QStringLiteral(CORVANE_MODELO_ESQUEMA);
        if (modeloAtual(daCompilacao))
            return caminho = daCompilacao;
#endif
        // Run by hand without a current template: build one for this program only.
        pasta = novaPasta();
        const QString arquivo = pasta->path() + QStringLiteral("/modelo.fdb");
        constroiModeloEsquema(arquivo);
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

std::unique_ptr<db::Conexao> BancoTeste::conectarComoPrograma() const
{
    db::Conexao::Parametros p = m_parametros;
    p.esperaBloqueioSegundos = db::Conexao::Parametros{}.esperaBloqueioSegundos;
    auto c = std::make_unique<db::Conexao>();
    c->conectar(p);
    return c;
}

} // namespace teste
