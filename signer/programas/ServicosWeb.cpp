#include "signer/programas/ServicosWeb.h"

#include "signer/Assinatura.h"
#include "signer/Programas.h"
#include "signer/transporte/ArquivoEnderecos.h"
#include "signer/transporte/ClienteSoap.h"

#include <QFile>
#include <QFileInfo>

namespace assinador {

namespace {

// The NF-e verbs and the rows of the transport's table of services they run.
const char *servicoDoVerbo(const QString &verbo)
{
    static const char *const tabela[][2] = {
        {kVerboStatusServico, "NfeStatusServico2"}, {kVerboEnviaLote, "NfeRecepcao2"},
        {kVerboConsultaRecibo, "NfeRetRecepcao2"},  {kVerboConsultaSituacao, "NfeConsulta2"},
        {kVerboCancela, "NfeCancelamento2"},        {kVerboInutiliza, "NfeInutilizacao2"},
    };
    for (const auto &t : tabela)
        if (verbo == QLatin1String(t[0]))
            return t[1];
    return nullptr;
}

QByteArray leArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroAssinatura(
            QStringLiteral("O arquivo %1 não pôde ser lido.").arg(QFileInfo(caminho).fileName()));
    return f.readAll();
}

} // namespace

// The city services are not in this build of the signer yet.
void PExecutaServicoNFSe(const Execucao &, const PedidoServicoWeb &pedido)
{
    throw ErroAssinatura(
        QStringLiteral(
            "A operação %1 (comunicação com o webservice) não está disponível nesta versão do assinador.")
            .arg(pedido.verbo));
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
    transporte::ConfiguracaoTransporte c;
    c.certificadoPkcs12 = FArquivoCertificado(execucao.valorIni(QStringLiteral("pastaCertificados")),
                                              execucao.valorIni(QStringLiteral("nomeCertificado")));
    c.senhaCertificado = execucao.segredos.senhaCertificado;
    c.caBundle = execucao.valorIni(QStringLiteral("arquivoCA"));
    c.proxyUrl = execucao.valorIni(QStringLiteral("proxyURL"));
    c.proxyUsuario = execucao.valorIni(QStringLiteral("proxyUsuario"));
    c.proxySenha = execucao.segredos.senhaProxy;
    QString cUF = execucao.valorIni(QStringLiteral("cUF")).trimmed();
    if (cUF.isEmpty())
        cUF = transporte::FCodigoDaUF(pedido.endereco);
    const transporte::RespostaSoap r =
        transporte::FEnviaSoap(c, url, *servico, cUF, leArquivo(pedido.pedido));
    if (!r.ok())
        throw ErroAssinatura(r.mensagem());
    // Only the reply document, as received; private to the user like every work file.
    QFile saida(pedido.resposta);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        saida.write(r.documento) != r.documento.size())
        throw ErroAssinatura(
            QStringLiteral("O arquivo %1 não pôde ser gravado.").arg(QFileInfo(pedido.resposta).fileName()));
    saida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace assinador
