#include "nfe/comum/ExecutaAssinador.h"
#include "nfe/comum/SenhaCertificado.h"

#include "nfe/servicos/LogNFe.h"
#include "platform/ArquivoIni.h"
#include "platform/EscritaIni.h"
#include "platform/ProcessoRedirecionado.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/EsperaTransmissao.h"
#include "signer/Programas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>
#include <vector>

namespace nfe {
namespace {

constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void grava(const QString &arquivo, const QString &secao,
           const std::vector<std::pair<QString, QString>> &chaves)
{
    platform::EscritaIni escrita(arquivo);
    for (const auto &[chave, valor] : chaves)
        escrita.defineValor(chave, valor);
    // Made empty and 0600 first, so the file is never readable by others.
    if (!QFileInfo::exists(arquivo)) {
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.setPermissions(kSoDono);
    }
    if (!escrita.gravaSecao(secao) || !QFile::setPermissions(arquivo, kSoDono))
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
}

bool logAtivo()
{
    try {
        return FRetornaLog().ativo();
    } catch (const shell::ErroNegocio &) {
        return false;
    }
}

QString pastaCertificados(const QString &informada)
{
    return informada.isEmpty() ? FPastaCertificadosNFe() : informada;
}

} // namespace

void PGravaIniAssinador(const QString &arquivo, const IniAssinadorNFSe &ini)
{
    std::vector<std::pair<QString, QString>> chaves = {
        {QStringLiteral("nomeCertificado"), ini.nomeCertificado},
        {QStringLiteral("proxyURL"), ini.proxyURL},
        {QStringLiteral("proxyUsuario"), ini.proxyUsuario},
        {QStringLiteral("proxySenha"), QString()},
        {QStringLiteral("tipoNota"), ini.tipoNota},
        {QStringLiteral("pastaNFE"), ini.pastaNFE},
        {QStringLiteral("pastaXSD"), ini.pastaXSD},
        {QStringLiteral("tipoAmb"), ini.tipoAmb},
    };
    if (!ini.arquivosXsdRps.isEmpty() || !ini.arquivosXsdLote.isEmpty()) {
        chaves.emplace_back(QStringLiteral("arquivosXSD.rps"), ini.arquivosXsdRps);
        chaves.emplace_back(QStringLiteral("arquivosXSD.lote"), ini.arquivosXsdLote);
    }
    const QString certificados = pastaCertificados(ini.pastaCertificados);
    chaves.emplace_back(QStringLiteral("pastaCertificados"), certificados);
    // The NFS-e signer talks to the city itself: it is told which authorities to trust.
    QString ca = ini.arquivoCA;
    if (ca.isEmpty() && QFileInfo::exists(QDir(certificados).filePath(QStringLiteral("icp-brasil.pem"))))
        ca = QDir(certificados).filePath(QStringLiteral("icp-brasil.pem"));
    if (!ca.isEmpty())
        chaves.emplace_back(QStringLiteral("arquivoCA"), ca);
    grava(arquivo, QString::fromLatin1(assinador::kSecaoIniNFSe), chaves);
}

void PGravaIniAssinador(const QString &arquivo, const IniAssinadorNFe &ini)
{
    grava(arquivo, QString::fromLatin1(assinador::kSecaoIniNFe),
          {
              {QStringLiteral("nomeCertificado"), ini.nomeCertificado},
              {QStringLiteral("pastaCertificados"), pastaCertificados(ini.pastaCertificados)},
              {QStringLiteral("proxyURL"), ini.proxyURL},
              {QStringLiteral("proxyUsuario"), ini.proxyUsuario},
              {QStringLiteral("proxySenha"), QString()},
              {QStringLiteral("cUF"), ini.cUF},
              {QStringLiteral("tipoAmb"), ini.tipoAmb},
              {QStringLiteral("pastaXSD"), ini.pastaXSD},
              {QStringLiteral("arquivoEnderecos"), ini.arquivoEnderecos},
          });
}

QString FPastaCertificadosNFe(const QString &pastaPrograma, const QString &pastaDados)
{
    const platform::ArquivoIni ini(QDir(pastaPrograma).filePath(QStringLiteral("Corvane.ini")));
    QString pasta = ini.valor(QStringLiteral("NFe"), QStringLiteral("PastaCertificados"));
    if (pasta.isEmpty())
        pasta = QStringLiteral("certificados");
    return QDir::cleanPath(QDir(pastaDados).filePath(pasta));
}

QString FPastaCertificadosNFe()
{
    return FPastaCertificadosNFe(QCoreApplication::applicationDirPath(), PastasNFe::padrao().dados);
}

QString FProgramaAssinadorNFe(const PastasNFe &pastas)
{
    return QDir(pastas.programas).filePath(QString::fromLatin1(assinador::kProgramaAssinadorNFe));
}

QString FProgramaAssinadorNFSe(const PastasNFe &pastas)
{
    return QDir(pastas.programas).filePath(QString::fromLatin1(assinador::kProgramaAssinadorNFSe));
}

QStringList FArgumentosAssinaNFSe(const QString &tag, const QString &arquivo, const QString &nomeCertificado)
{
    return {QStringLiteral("assina"), tag, arquivo, arquivo, nomeCertificado};
}

QStringList FArgumentosServicoNFSe(const QString &verbo, const QString &url, const QString &cabecalho,
                                   const QString &pedido, const QString &resposta)
{
    return {verbo, url, cabecalho, pedido, resposta};
}

QStringList FArgumentosAssinaNFe(const QString &tag, const QString &entrada, const QString &saida)
{
    return {QStringLiteral("assina"), tag, entrada, saida};
}

void PVerificaErroAssinador(const QString &saida)
{
    const QString marcador = QString::fromLatin1("Erro Simplificado:");
    const qsizetype i = saida.indexOf(marcador);
    if (i >= 0)
        throw shell::ErroNegocio(saida.mid(i + marcador.size()).trimmed());
}

RespostaAssinador FExecutaAssinador(const ChamadaAssinador &chamada)
{
    const QString nome = QFileInfo(chamada.programa).fileName();
    if (!QFileInfo(chamada.programa).isExecutable())
        throw shell::ErroNegocio(
            QStringLiteral("O programa assinador %1 não está instalado.").arg(chamada.programa));
    const QStringList segredos = {chamada.segredos.senhaCertificado, chamada.segredos.senhaProxy};
    if (logAtivo())
        FRetornaLog().PInfo(QStringLiteral("Assinador: ") +
                            platform::FLinhaComandoExibicao(chamada.programa, chamada.argumentos, segredos));
    const QString entrada = chamada.segredos.senhaCertificado + QLatin1Char('\n') +
                            chamada.segredos.senhaProxy + QLatin1Char('\n');
    // The signer talks to the web services: its run waits as every transmission does, off the
    // program's thread, ended when the window that follows it asks.
    platform::ResultadoProcesso r;
    const bool terminou = shell::FExecutaEsperando<bool>(
        QStringLiteral("Aguardando o programa assinador."), [&](const shell::SinalInterrupcao &sinal) {
            return platform::FExecutaProcessoRedirecionado(
                chamada.programa, chamada.argumentos, r, entrada, chamada.janela, chamada.foraDaTela,
                chamada.tempoLimiteMs, [sinal] { return sinal.pedido(); });
        });
    RespostaAssinador resposta{r.saida, r.erro, r.codigoSaida};
    if (r.interrompido)
        throw ErroAssinadorInterrompido();
    if (!r.iniciado)
        throw shell::ErroNegocio(QStringLiteral("O programa assinador %1 não pôde ser executado.").arg(nome));
    if (!terminou)
        throw shell::ErroNegocio(QStringLiteral("O programa assinador %1 não respondeu em %2 segundos.")
                                     .arg(nome)
                                     .arg(chamada.tempoLimiteMs / 1000));
    try {
        PVerificaErroAssinador(r.saida);
    } catch (const shell::ErroNegocio &e) {
        if (logAtivo())
            FRetornaLog().PErro(QStringLiteral("Assinador: ") + e.texto());
        // A refused password is asked again next time.
        if (e.texto().contains(QLatin1String("senha do certificado digital")) &&
            e.texto().contains(QLatin1String("incorreta")))
            PEsqueceSenhaCertificado();
        FEsqueceSenhaProxyRecusada(e.texto());
        if (r.codigoSaida == assinador::kSaidaComunicacao)
            throw ErroComunicacaoAssinador(e.texto());
        throw;
    }
    if (r.codigoSaida != 0)
        throw shell::ErroNegocio(
            QStringLiteral("O programa assinador %1 terminou com o código %2.").arg(nome).arg(r.codigoSaida));
    return resposta;
}

PastaTrabalhoAssinador::PastaTrabalhoAssinador(const PastasNFe &pastas)
    : m_caminho(FCriaPastaTrabalhoNFe(QDir(pastas.dados).filePath(QStringLiteral("Temp"))))
{
}

PastaTrabalhoAssinador::~PastaTrabalhoAssinador()
{
    QDir(m_caminho).removeRecursively();
}

QString PastaTrabalhoAssinador::arquivo(const QString &nome) const
{
    return QDir(m_caminho).filePath(nome);
}

QString PastaTrabalhoAssinador::grava(const QString &nome, const QByteArray &conteudo) const
{
    const QString caminho = arquivo(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.setPermissions(kSoDono) ||
        f.write(conteudo) != conteudo.size())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
    return caminho;
}

namespace {

QByteArray leAssinado(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw shell::ErroNegocio(QStringLiteral("O arquivo assinado não foi gerado."));
    return f.readAll();
}

} // namespace

QByteArray FAssinaXMLNFe(const PastasNFe &pastas, const IniAssinadorNFe &ini,
                         const SegredosAssinador &segredos, const QString &tag, const QByteArray &xml)
{
    const PastaTrabalhoAssinador pasta(pastas);
    PGravaIniAssinador(pasta.arquivo(QString::fromLatin1(assinador::kIniAssinadorNFe)), ini);
    const QString entrada = pasta.grava(QStringLiteral("documento.xml"), xml);
    const QString saida = pasta.arquivo(QStringLiteral("documento-assinado.xml"));
    ChamadaAssinador chamada;
    chamada.programa = FProgramaAssinadorNFe(pastas);
    chamada.argumentos = FArgumentosAssinaNFe(tag, entrada, saida);
    chamada.segredos = segredos;
    FExecutaAssinador(chamada);
    return leAssinado(saida);
}

} // namespace nfe
