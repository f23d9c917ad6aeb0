#include "nfe/envio/ui/DanfeEnvio.h"

#include "billing/digitacao/SqlPedido.h"
#include "nfe/danfe/ui/EmailNFeTela.h"
#include "nfe/envio/AdaptadoresNFe.h"
#include "nfe/servicos/FuncoesNFe.h"
#include "nfe/transmissao/RequisicoesNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace nfe {

namespace {

void grava(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void imprimeNaImpressora(TXMLTNFe &nota, const ProtocoloDanfe &protocolo)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QStringLiteral("DANFE"));
    // Without a printer the device is still "valid" but cannot be opened: said as no printer.
    if (!impressora.isValid() || impressora.printerName().isEmpty())
        throw shell::ErroNegocio(QStringLiteral("Nenhuma impressora disponível para o DANFE."));
    PDesenhaDanfe(nota, protocolo, impressora);
}

} // namespace

DanfePrograma::DanfePrograma(db::Conexao &conexao, QString pastaTrabalho, QWidget *janela)
    : m_conexao(conexao), m_pasta(std::move(pastaTrabalho)), m_janela(janela)
{
}

void DanfePrograma::imprimeEEnvia(const NotaNFe &nota, const QByteArray &nfeAssinada,
                                  const ProtocoloNFe *protocolo)
{
    // The key is digits only: a safe file name.
    const QString chave = FChaveDaNFe(nfeAssinada);
    if (chave.size() != 44)
        throw shell::ErroNegocio(QStringLiteral("O XML da NF-e não traz a chave de acesso."));
    const QDir pasta(m_pasta);
    const QString arquivoNFe = pasta.filePath(chave + QStringLiteral("-nfe.xml"));
    grava(arquivoNFe, nfeAssinada);
    const std::shared_ptr<TXMLTNFe> documento = LoadNFe(arquivoNFe);
    ProtocoloDanfe p;
    if (protocolo) {
        p.nProt = protocolo->nProt;
        if (protocolo->dhRecbto.isValid())
            p.dhRecbto = protocolo->dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    // No printer does not keep the e-mail from going: the failure is told after it.
    QString falhaImpressao;
    try {
        (imprime ? imprime : imprimeNaImpressora)(*documento, p);
    } catch (const shell::ErroNegocio &e) {
        falhaImpressao = e.texto();
    }

    const QString arquivoPdf = pasta.filePath(chave + QStringLiteral(".pdf"));
    PGeraDanfePdf(arquivoNFe, p, arquivoPdf);
    QString arquivoXml = arquivoNFe;
    if (protocolo && !protocolo->xml.isEmpty()) {
        arquivoXml = pasta.filePath(chave + QStringLiteral("-procNFe.xml"));
        grava(arquivoXml, FNfeProc(nfeAssinada, protocolo->xml));
    }
    const db::Resultado nf =
        faturamento::FMontaSqlNfSaidC(nota.codEmpresa, nota.numNf, nota.serie).roda(m_conexao);
    const QString codCliente = nf.vazio() ? QString() : nf.primeira().texto(u"CODCLIENTE").trimmed();
    const EmailNFe email = FMontaEmailNFe(
        *documento, FDestinatariosEmailNFe(m_conexao, nota.codEmpresa, nota.numNf, nota.serie, codCliente),
        arquivoPdf, arquivoXml);
    if (enviaEmail)
        enviaEmail(email);
    else
        PEnviaEmailNFe(email, &m_conexao, m_janela);
    if (!falhaImpressao.isEmpty())
        throw shell::ErroNegocio(falhaImpressao);
}

void DanfePrograma::publica(const NotaNFe &nota)
{
    const db::Resultado r =
        m_conexao.consultar(QStringLiteral("SELECT TIPOAMBIENTE FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA"),
                            {{QStringLiteral("CODEMPRESA"), nota.codEmpresa}});
    const bool producao = !r.vazio() && r.primeira().texto(u"TIPOAMBIENTE").trimmed() == u"1";
    PPublicaNFeAutorizada(m_conexao, nota, producao, desperta);
}

} // namespace nfe
