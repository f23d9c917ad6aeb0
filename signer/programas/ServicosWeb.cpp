#include "signer/programas/ServicosWeb.h"

#include "signer/Assinatura.h"
#include "signer/Programas.h"
#include "signer/transporte/ArquivoEnderecos.h"
#include "signer/transporte/ClienteSoap.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace assinador {

namespace {

// The NF-e verbs and the rows of the transport's table of services they run.
const char *servicoDoVerbo(const QString &verbo)
{
    static const char *const tabela[][2] = {
        {kVerboStatusServico, "NfeStatusServico2"}, {kVerboEnviaLote, "NfeRecepcao2"},
        {kVerboConsultaRecibo, "NfeRetRecepcao2"},  {kVerboConsultaSituacao, "NfeConsulta2"},
        {kVerboCancela, "NfeCancelamento2"},        {kVerboInutiliza, "NfeInutilizacao2"},
        {kVerboEnviaDpec, "SCERecepcaoRFB"},        {kVerboConsultaDpec, "SCEConsultaRFB"},
    };
    for (const auto &t : tabela)
        if (verbo == QLatin1String(t[0]))
            return t[1];
    return nullptr;
}

// The failures on the way to the city, worth another run; a refused certificate or address is not.
void verificaResposta(const transporte::RespostaSoap &r)
{
    using transporte::FalhaTransporte;
    switch (r.falha) {
    case FalhaTransporte::Nenhuma:
        return;
    case FalhaTransporte::NomeNaoResolvido:
    case FalhaTransporte::Conexao:
    case FalhaTransporte::TempoEsgotado:
    case FalhaTransporte::SemResposta:
    case FalhaTransporte::RespostaInvalida:
        throw ErroComunicacao(r.mensagem());
    default:
        throw ErroAssinatura(r.mensagem());
    }
}

QByteArray leArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroAssinatura(
            QStringLiteral("O arquivo %1 não pôde ser lido.").arg(QFileInfo(caminho).fileName()));
    return f.readAll();
}

// Private to the user like every work file.
void gravaArquivo(const QString &caminho, const QByteArray &bytes)
{
    QFile saida(caminho);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) || saida.write(bytes) != bytes.size())
        throw ErroAssinatura(
            QStringLiteral("O arquivo %1 não pôde ser gravado.").arg(QFileInfo(caminho).fileName()));
    saida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

transporte::ConfiguracaoTransporte configuracaoTransporte(const Execucao &execucao)
{
    transporte::ConfiguracaoTransporte c;
    c.certificadoPkcs12 = FArquivoCertificado(execucao.valorIni(QStringLiteral("pastaCertificados")),
                                              execucao.valorIni(QStringLiteral("nomeCertificado")));
    c.senhaCertificado = execucao.segredos.senhaCertificado;
    c.caBundle = execucao.valorIni(QStringLiteral("arquivoCA"));
    c.proxyUrl = execucao.valorIni(QStringLiteral("proxyURL"));
    c.proxyUsuario = execucao.valorIni(QStringLiteral("proxyUsuario"));
    c.proxySenha = execucao.segredos.senhaProxy;
    return c;
}

// The local name of the document's root.
QString raizDoDocumento(const QByteArray &xml)
{
    static const QRegularExpression inicio(QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?([A-Za-z_][\\w.-]*)"));
    return inicio.match(QString::fromUtf8(xml)).captured(1);
}

// The request's signed copies beside it: "x.xml" -> "x" + Sufixo + ".xml".
QString copiaAssinada(const QString &pedido, const QString &sufixo)
{
    const QString base =
        pedido.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ? pedido.chopped(4) : pedido;
    return base + sufixo + QStringLiteral(".xml");
}

// "enviocompleto" and "cancelamentocompleto": the items first (each RPS, or their signed texts), then the
// batch or the request; the copies stay beside the request, where the transmitters look for them.
QByteArray assinaParaEnvio(const Execucao &execucao, const transporte::ServicoSoap &servico,
                           const QString &arquivoPedido, const QByteArray &documento)
{
    const auto certificado =
        FCarregaCertificadoA1(FArquivoCertificado(execucao.valorIni(QStringLiteral("pastaCertificados")),
                                                  execucao.valorIni(QStringLiteral("nomeCertificado"))),
                              execucao.segredos.senhaCertificado);
    const bool lote = execucao.verbo == QLatin1String("enviocompleto");
    QByteArray xml = documento;
    switch (servico.assinaturaItens) {
    case transporte::AssinaturaItens::Nenhuma:
        break;
    case transporte::AssinaturaItens::PorElemento:
        xml = FAssinaXml(xml, QString::fromLatin1(servico.elementoItens), *certificado);
        break;
    case transporte::AssinaturaItens::TextoSP:
        xml = FAssinaRpsSP(xml, *certificado);
        break;
    case transporte::AssinaturaItens::ResumoCampinas:
        xml = FAssinaRpsCampinas(xml);
        break;
    }
    if (lote)
        gravaArquivo(copiaAssinada(arquivoPedido, QStringLiteral(".assinado-rps")), xml);
    if (*servico.elementoAssinado)
        xml = FAssinaXml(xml, QString::fromLatin1(servico.elementoAssinado), *certificado);
    gravaArquivo(copiaAssinada(arquivoPedido, lote ? QStringLiteral(".assinado-rps.assinado-lote")
                                                   : QStringLiteral(".assinado")),
                 xml);
    return xml;
}

} // namespace

// The city is the ini's tipoNota, the operation that city's row for the verb and the document's root;
// the address comes on the command line.
void PExecutaServicoNFSe(const Execucao &execucao, const PedidoServicoWeb &pedido)
{
    const QString cidade = execucao.valorIni(QStringLiteral("tipoNota")).trimmed();
    if (!transporte::FCidadeNFSeConhecida(cidade))
        throw ErroAssinatura(
            QStringLiteral("O tipo de nota \"%1\" do arquivo %2 não tem webservice neste assinador.")
                .arg(cidade, QFileInfo(execucao.arquivoIni).fileName()));
    const QString motivo = transporte::FVerificaEnderecoWebService(pedido.endereco);
    if (!motivo.isEmpty())
        throw ErroAssinatura(motivo);
    QByteArray documento = leArquivo(pedido.pedido);
    const QString raiz = raizDoDocumento(documento);
    const transporte::ServicoSoap *servico = transporte::FServicoNFSe(cidade, raiz, pedido.verbo);
    if (!servico)
        throw ErroAssinatura(QStringLiteral("A operação %1 não se aplica ao documento %2 (%3) de %4.")
                                 .arg(pedido.verbo, raiz.isEmpty() ? QStringLiteral("sem elementos") : raiz,
                                      QFileInfo(pedido.pedido).fileName(), cidade));
    if (pedido.verbo.endsWith(QLatin1String("completo")))
        documento = assinaParaEnvio(execucao, *servico, pedido.pedido, documento);
    QByteArray cabecalho;
    if (*servico->parametroCabecalho && QFileInfo(pedido.cabecalho).isFile())
        cabecalho = leArquivo(pedido.cabecalho);
    const transporte::RespostaSoap r =
        transporte::FEnviaSoap(configuracaoTransporte(execucao), pedido.endereco.trimmed(), *servico,
                               QString(), documento, cabecalho);
    verificaResposta(r);
    gravaArquivo(pedido.resposta, r.documento);
}

void PExecutaServicoNFe(const Execucao &execucao, const PedidoServicoWeb &pedido)
{
    const char *nome = servicoDoVerbo(pedido.verbo);
    const transporte::ServicoSoap *servico =
        nome ? transporte::FServicoSoap(QString::fromLatin1(nome)) : nullptr;
    if (!servico)
        throw ErroAssinatura(
            QStringLiteral(
                "A operação %1 (comunicação com o webservice) não está disponível nesta versão do assinador.")
                .arg(pedido.verbo));
    const QString url =
        transporte::FUrlDoArquivoEnderecos(execucao.valorIni(QStringLiteral("arquivoEnderecos")),
                                           QString::fromLatin1(nome), pedido.endereco, pedido.ambiente);
    if (url.isEmpty())
        throw ErroAssinatura(QStringLiteral("Endereço do webservice %1 não encontrado para %2 (%3).")
                                 .arg(QString::fromLatin1(nome), pedido.endereco, pedido.ambiente));
    QString cUF = execucao.valorIni(QStringLiteral("cUF")).trimmed();
    if (cUF.isEmpty())
        cUF = transporte::FCodigoDaUF(pedido.endereco);
    // The national DPEC service's header names no state.
    if (QByteArray(servico->elementoCabecalho) == "sceCabecMsg")
        cUF.clear();
    const transporte::RespostaSoap r = transporte::FEnviaSoap(configuracaoTransporte(execucao), url, *servico,
                                                              cUF, leArquivo(pedido.pedido));
    if (!r.ok())
        throw ErroAssinatura(r.mensagem());
    // Only the reply document, as received.
    gravaArquivo(pedido.resposta, r.documento);
}

} // namespace assinador
