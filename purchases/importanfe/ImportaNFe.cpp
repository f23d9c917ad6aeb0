#include "purchases/importanfe/ImportaNFe.h"

#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/db/Conexao.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace compras {

namespace {

const QString kMsgNfInvalida = QStringLiteral("NF escolhida para a importação não é válida!");
const QString kMsgNaoConfigurado =
    QStringLiteral("O sistema não esta configurado para importar NF-e na versão ");

// A schema file is named within its folder: no separator, no way up.
bool nomeEsquemaAceito(const QString &nome)
{
    return !nome.trimmed().isEmpty() && !nome.contains(QLatin1Char('/')) &&
           !nome.contains(QLatin1Char('\\')) && !nome.contains(QStringLiteral("..")) &&
           !QDir::isAbsolutePath(nome);
}

// The document's line N as the source text of a violation.
QString linhaDoDocumento(const QByteArray &documento, int linha)
{
    const QList<QByteArray> linhas = documento.split('\n');
    if (linha < 1 || linha > linhas.size())
        return {};
    QByteArray texto = linhas.at(linha - 1);
    if (texto.endsWith('\r'))
        texto.chop(1);
    return QString::fromUtf8(texto);
}

} // namespace

QString ParametrosImportacaoNFeBanco::FPortalFiscal(const QString &codEmpresa)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT PORTALFISCAL FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? QString() : r[0].texto(u"PORTALFISCAL");
}

std::optional<LeiauteImportacao> ParametrosImportacaoNFeBanco::FLeiaute(const QString &codEmpresa,
                                                                        const QString &versao)
{
    // The version comes from the file: one longer than the column can have no row (the engine would
    // refuse the parameter instead of answering none).
    if (versao.size() > 10 || codEmpresa.size() > 2)
        return std::nullopt;
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT DIRETORIOXSD, CODIGO FROM PARANFEIMP WHERE CODEMPRESA = :PCODEMPRESA AND "
                       "VERSAOLAYOUT = :PVERSAO"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PVERSAO"), versao}});
    if (r.vazio())
        return std::nullopt;
    return LeiauteImportacao{r[0].texto(u"DIRETORIOXSD"), int(r[0].inteiro(u"CODIGO"))};
}

QStringList ParametrosImportacaoNFeBanco::FArquivosXsd(int codParaNfeImp)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT NOMEARQUIVO FROM PARANFEIMPXSD WHERE CODPARANFEIMP = :PCODIGO ORDER BY ORDEM"),
        {{QStringLiteral("PCODIGO"), std::int64_t(codParaNfeImp)}});
    QStringList nomes;
    for (int i = 0; i < r.quantidade(); ++i)
        nomes << r[i].texto(u"NOMEARQUIVO").trimmed();
    return nomes;
}

QString FPastaXsdImportacao(const QString &diretorioXsd)
{
    if (QDir::isAbsolutePath(diretorioXsd))
        return QDir::cleanPath(diretorioXsd);
    return QDir::cleanPath(QDir(nfe::PastasNFe::padrao().esquemas).filePath(diretorioXsd));
}

void TClassNFeImportaXML::FValidaArquivo(db::Conexao &conexao, const QString &arquivo,
                                         const QString &codEmpresa, const QString &diretorio,
                                         QString &msgErro)
{
    ParametrosImportacaoNFeBanco parametros(conexao);
    FValidaArquivo(parametros, arquivo, codEmpresa, diretorio, msgErro);
}

void TClassNFeImportaXML::FValidaArquivo(IParametrosImportacaoNFe &parametros, const QString &arquivo,
                                         const QString &codEmpresa, const QString &diretorio,
                                         QString &msgErro)
{
    if (arquivo.isEmpty()) {
        msgErro = QStringLiteral("Nenhum arquivo informado para importação!");
        avisa(msgErro);
        return;
    }
    // Only the last three characters count: no dot needed, and a shorter name fails.
    if (arquivo.size() < 3 || arquivo.right(3).toUpper() != u"XML") {
        msgErro = QStringLiteral(
            "Arquivo inválido para importação!\rFavor selecionar um arquivo válido (Extensão XML).");
        avisa(msgErro);
        return;
    }
    const QString caminho = diretorio + arquivo;
    QString versao;
    try {
        FDocumento = nfe::v110::LoadnfeProc(caminho);
        versao = FDocumento->versao();
    } catch (const std::exception &) {
        FDocumento.reset();
        msgErro = kMsgNfInvalida;
        avisa(msgErro);
        return;
    }

    const QString portal = parametros.FPortalFiscal(codEmpresa);
    Q_UNUSED(portal); // each schema names its own target namespace
    const std::optional<LeiauteImportacao> leiaute = parametros.FLeiaute(codEmpresa, versao);
    const QStringList nomes = leiaute ? parametros.FArquivosXsd(leiaute->codigo) : QStringList();
    // A layout without its schema files is not configured: nothing would be checked.
    if (!leiaute || nomes.isEmpty()) {
        avisa(kMsgNaoConfigurado + versao + QStringLiteral(". Favor realizar a configuração!"));
        msgErro = kMsgNaoConfigurado + versao;
        return;
    }
    msgErro.clear();

    const QDir pasta(FPastaXsdImportacao(leiaute->diretorioXsd));
    QStringList esquemas;
    for (const QString &nome : nomes) {
        if (!nomeEsquemaAceito(nome)) {
            msgErro = QStringLiteral("Erro ao carregar os XSD's: %1")
                          .arg(QStringLiteral("nome de arquivo de esquema inválido \"%1\"").arg(nome));
            return;
        }
        const QString xsd = pasta.filePath(nome);
        if (!QFile::exists(xsd)) {
            msgErro =
                QStringLiteral("Erro ao carregar os XSD's: %1")
                    .arg(QStringLiteral("arquivo %1 não encontrado").arg(QDir::toNativeSeparators(xsd)));
            return;
        }
        const QString erro = nfe::FErroCompilacaoEsquema(xsd);
        if (!erro.isEmpty()) {
            msgErro = QStringLiteral("Erro ao carregar os XSD's: %1").arg(erro);
            return;
        }
        esquemas << xsd;
    }

    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        msgErro = QStringLiteral("Erro ao carregar o XML. %1").arg(f.errorString());
        return;
    }
    const QByteArray documento = f.readAll();

    static const QRegularExpression formato(QStringLiteral("^linha (\\d+), coluna (\\d+): (.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (const QString &xsd : esquemas) {
        const QStringList erros = nfe::FErrosEsquema(documento, xsd);
        if (erros.isEmpty())
            continue;
        const QRegularExpressionMatch m = formato.match(erros.first());
        const QString linha = m.hasMatch() ? m.captured(1) : QStringLiteral("0");
        const QString coluna = m.hasMatch() ? m.captured(2) : QStringLiteral("0");
        const QString razao = m.hasMatch() ? m.captured(3) : erros.first();
        avisa(QStringLiteral("NF escolhida para importação não é válida."));
        msgErro = QStringLiteral("Erro na linha %1, coluna %2: %3\r\n%4")
                      .arg(linha, coluna, razao, linhaDoDocumento(documento, linha.toInt()));
        return;
    }
}

void TClassNFeImportaXML::PCarregaXML(const QString &arquivo, QString &msgErro)
{
    msgErro.clear();
    try {
        FDocumento = nfe::v110::LoadnfeProc(arquivo);
    } catch (const std::exception &) {
        FDocumento.reset();
        msgErro = kMsgNfInvalida;
        avisa(msgErro);
    }
}

int TClassNFeImportaXML::FVersaoLayout() const
{
    if (!FDocumento)
        return -1;
    const QString versao = FDocumento->versao();
    if (versao == u"1.10")
        return 0;
    if (versao == u"2.00")
        return 1;
    return -1;
}

void TClassNFeImportaXML::PSetDetCProd(int, const QString &) {}
void TClassNFeImportaXML::PSetDetVUnCom(int, const QString &) {}
void TClassNFeImportaXML::PSetDetQCom(int, const QString &) {}

} // namespace compras
