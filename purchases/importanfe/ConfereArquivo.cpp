#include "purchases/importanfe/ConfereArquivo.h"

#include "nfe/ligacao/NFe.h"
#include "registers/AcessoCadastros.h"
#include "signer/Assinatura.h"

#include <QFile>

namespace compras {

namespace {

QString soDigitos(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// "NAME:CNPJ": the digits after the last colon.
QString cnpjDoTitular(const QString &titular)
{
    const qsizetype dois = titular.lastIndexOf(QLatin1Char(':'));
    return dois < 0 ? QString() : soDigitos(titular.mid(dois + 1));
}

} // namespace

bool FChaveAcessoValida(const QString &chave)
{
    if (chave.size() != 44 || soDigitos(chave) != chave)
        return false;
    int soma = 0;
    int peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += chave.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int dv = resto < 2 ? 0 : 11 - resto;
    return chave.at(43).digitValue() == dv;
}

QString FConfereArquivoFornecedor(const QByteArray &xml, const QString &cnpjFilial, OrigemArquivo origem)
{
    std::shared_ptr<nfe::TXMLTNfeProc> proc;
    try {
        proc = nfe::LoadnfeProcDeBytes(xml);
    } catch (const std::exception &) {
        return QStringLiteral("NF escolhida para a importação não é válida!");
    }
    nfe::TXMLInfNFe *inf = proc->NFe()->infNFe();

    const QString filial = soDigitos(cnpjFilial);
    const QString cnpjDest = inf->dest()->CNPJ();
    if (filial.isEmpty())
        return QStringLiteral(
            "A filial não tem CNPJ cadastrado: não é possível conferir o destinatário da NF-e.");
    if (cnpjDest.isEmpty())
        return QStringLiteral("A NF-e não é destinada a esta filial: o destinatário não tem CNPJ (%1).")
            .arg(inf->dest()->CPF().isEmpty() ? QStringLiteral("sem documento")
                                              : QStringLiteral("CPF ") + inf->dest()->CPF());
    if (soDigitos(cnpjDest) != filial)
        return QStringLiteral(
                   "A NF-e não é destinada a esta filial: o CNPJ do destinatário é %1 e o da filial, %2.")
            .arg(cnpjDest, filial);
    if (origem == OrigemArquivo::Transferencia)
        return {};

    const QString id = inf->Id();
    const QString chave = id.startsWith(u"NFe") ? id.mid(3) : QString();
    if (!FChaveAcessoValida(chave))
        return QStringLiteral("A chave de acesso da NF-e (%1) não é válida.").arg(id);

    nfe::TXMLInfProt *prot = proc->protNFe()->infProt();
    const QString cStat = prot->cStat();
    const bool layout200 = proc->versao() == u"2.00";
    if (cStat != u"100" && !(layout200 && cStat == u"150"))
        return QStringLiteral("A NF-e não está autorizada: o protocolo tem a situação %1 %2.")
            .arg(cStat.isEmpty() ? QStringLiteral("(vazia)") : cStat, prot->xMotivo())
            .trimmed();
    if (prot->chNFe() != chave)
        return QStringLiteral("O protocolo de autorização é de outra NF-e (chave %1).").arg(prot->chNFe());

    nfe::TXMLSignatureType *assinatura = proc->NFe()->Signature();
    const QString digest = assinatura->SignedInfo()->Reference()->DigestValue();
    if (digest.isEmpty() || prot->digVal() != digest)
        return QStringLiteral("O protocolo de autorização não corresponde ao conteúdo da NF-e (digVal).");

    const QString erro = assinador::FVerificaAssinatura(xml, QStringLiteral("infNFe"));
    if (!erro.isEmpty())
        return QStringLiteral("A assinatura digital da NF-e não confere: %1").arg(erro);

    // The key that signed is the one in KeyInfo: it must be the issuer's own certificate, alone.
    int certificados = 0;
    for (nfe::TXMLNode *n : assinatura->KeyInfo()->X509Data()->filhos())
        if (n->LocalName() == u"X509Certificate")
            ++certificados;
    if (certificados != 1)
        return QStringLiteral("A assinatura digital da NF-e deve trazer um único certificado.");
    const QByteArray der =
        QByteArray::fromBase64(assinatura->KeyInfo()->X509Data()->X509Certificate().toLatin1());
    const QString cnpjCertificado = cnpjDoTitular(assinador::FTitularCertificado(der));
    if (cnpjCertificado.isEmpty() || cnpjCertificado != soDigitos(inf->emit()->CNPJ()))
        return QStringLiteral(
                   "A NF-e foi assinada com o certificado de outra empresa (CNPJ %1), não do emitente %2.")
            .arg(cnpjCertificado.isEmpty() ? QStringLiteral("desconhecido") : cnpjCertificado,
                 inf->emit()->CNPJ());
    return {};
}

QString FConfereArquivoFornecedor(db::Conexao &conexao, const QString &caminho, const QString &codEmpresa,
                                  OrigemArquivo origem)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Erro ao carregar o XML. %1").arg(f.errorString());
    return FConfereArquivoFornecedor(f.readAll(), cadastros::FCnpjFilial(conexao, codEmpresa), origem);
}

} // namespace compras
