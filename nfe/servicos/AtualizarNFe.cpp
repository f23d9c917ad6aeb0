#include "nfe/servicos/AtualizarNFe.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdlib>

namespace nfe {

namespace {

bool temCampo(db::Conexao &cx, const QString &tabela, const QString &campo)
{
    return !cx.consultar(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND "
                                        "RDB$FIELD_NAME = :C"),
                         {{QStringLiteral("T"), tabela}, {QStringLiteral("C"), campo}})
                .vazio();
}

int prefeitura(db::Conexao &cx, const QString &codEmpresa)
{
    if (!temCampo(cx, QStringLiteral("PARANFSE"), QStringLiteral("PREFEITURA")))
        return 0;
    const db::Resultado r =
        cx.consultar(QStringLiteral("SELECT PREFEITURA FROM PARANFSE WHERE CODEMPRESA = :PCODEMPRESA"),
                     {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? 0 : r.primeira().texto(u"PREFEITURA").trimmed().toInt();
}

QString versaoInstalada(const QString &pasta, const QString &programa)
{
    QFile f(QDir(pasta).filePath(programa + QStringLiteral(".versao")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

} // namespace

PastasNFe PastasNFe::padrao()
{
    const QString programa = QCoreApplication::applicationDirPath();
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
            programa + QStringLiteral("/xsd"), programa + QStringLiteral("/assinadores")};
}

QStringList FArquivosXsdPrefeitura(int prefeitura)
{
    QStringList r{QStringLiteral("nfse.xsd"), QStringLiteral("xmldsig-core-schema.xsd")};
    switch (prefeitura) {
    case 1:
        r << QStringLiteral("xmldsig-core-schema_v01.xsd") << QStringLiteral("TiposNFe_v01.xsd")
          << QStringLiteral("PedidoEnvioRPS_v01.xsd") << QStringLiteral("PedidoEnvioLoteRPS_v01.xsd");
        break;
    case 2:
        r << QStringLiteral("xmldsig-core-schema_v01.xsd") << QStringLiteral("tipos_nfse_v01.xsd")
          << QStringLiteral("nfse_pcrj_v01.xsd");
        break;
    case 3:
        r << QStringLiteral("xmldsig-core-schema_v1.01.xsd") << QStringLiteral("Tipos.xsd")
          << QStringLiteral("ReqEnvioLoteRPS.xsd");
        break;
    default:
        break;
    }
    return r;
}

QStringList FArquivosXsdDispensaveis(int prefeitura)
{
    // Campinas's own schemas are only named to the signer: neither the program nor the signer checks a
    // Campinas document against them, and the package has none to install.
    if (prefeitura == 3)
        return {QStringLiteral("Tipos.xsd"), QStringLiteral("ReqEnvioLoteRPS.xsd")};
    return {};
}

TAtualizarNFe::TAtualizarNFe(db::Conexao &conexao, QString codEmpresa, PastasNFe pastas)
    : m_conexao(conexao), m_codEmpresa(std::move(codEmpresa)), m_pastas(std::move(pastas))
{
}

void TAtualizarNFe::PAtualizaArquivos()
{
    const QDir dados(m_pastas.dados);
    if (!QDir().mkpath(dados.filePath(QStringLiteral("Temp"))))
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível criar a pasta %1.").arg(dados.filePath(QStringLiteral("Temp"))));
    const QString xsd = dados.filePath(QStringLiteral("nfse_xsd"));
    QDir().mkpath(xsd);
    const int cidade = prefeitura(m_conexao, m_codEmpresa);
    const QStringList dispensaveis = FArquivosXsdDispensaveis(cidade);
    for (const QString &arquivo : FArquivosXsdPrefeitura(cidade)) {
        const QString destino = QDir(xsd).filePath(arquivo);
        const QString origem = QDir(m_pastas.esquemas).filePath(arquivo);
        if (QFile::exists(destino) || (dispensaveis.contains(arquivo) && !QFile::exists(origem)))
            continue;
        if (!QFile::copy(origem, destino))
            throw shell::ErroNegocio(QStringLiteral("Falha ao copiar %1 para o diretório.").arg(arquivo));
    }
    if (!temCampo(m_conexao, QStringLiteral("VERSAOEXEKVZ"), QStringLiteral("VERSAO")))
        return;
    const db::Resultado versoes =
        m_conexao.consultar(QStringLiteral("SELECT NOMEPROGRAMA, VERSAO FROM VERSAOEXEKVZ"));
    for (const db::Linha &l : versoes) {
        const QString programa = l.texto(u"NOMEPROGRAMA").trimmed();
        const QString exigida = l.texto(u"VERSAO").trimmed();
        if (programa.isEmpty() || exigida.isEmpty())
            continue;
        if (!QFile::exists(QDir(m_pastas.programas).filePath(programa)))
            throw shell::ErroNegocio(QStringLiteral("O programa assinador %1 não está instalado em %2.")
                                         .arg(programa, m_pastas.programas));
        if (versaoInstalada(m_pastas.programas, programa) != exigida)
            throw shell::ErroNegocio(QStringLiteral("Efetue a atualização da base de dados."));
    }
}

QString FCriaPastaTrabalhoNFe(const QString &pasta)
{
    if (!QDir().mkpath(pasta))
        throw shell::ErroNegocio(QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta));
    QByteArray modelo = QFile::encodeName(QDir(pasta).filePath(QStringLiteral("nfe-XXXXXX")));
    // mkdtemp makes the folder 0700 and never reuses one that exists.
    if (!::mkdtemp(modelo.data()))
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível criar a pasta de trabalho em %1.").arg(pasta));
    return QFile::decodeName(modelo);
}

QString FArquivoDoNumeroNFe(const QString &pasta, const QString &prefixo, const QString &numero,
                            const QString &sufixo)
{
    const QString n = numero.trimmed();
    bool soDigitos = !n.isEmpty();
    for (const QChar c : n)
        soDigitos = soDigitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!soDigitos)
        throw shell::ErroNegocio(
            QStringLiteral("Número de nota inválido para nome de arquivo: \"%1\".").arg(numero));
    return QDir(pasta).filePath(prefixo + n + sufixo);
}

} // namespace nfe
