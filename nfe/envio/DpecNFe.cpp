#include "nfe/envio/DpecNFe.h"

#include "nfe/ligacao/NFe.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QFile>
#include <QTemporaryDir>

namespace nfe {

namespace {

QByteArray elemento(const char *nome, const QString &valor)
{
    return QByteArray("<") + nome + '>' + valor.trimmed().toHtmlEscaped().toUtf8() + "</" + nome + '>';
}

// An absent total reads as zero: the layout demands the three values.
QString valorOuZero(const QString &v)
{
    return v.trimmed().isEmpty() ? QStringLiteral("0.00") : v.trimmed();
}

} // namespace

QByteArray FMontaEnvDPEC(const QByteArray &documento)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nfe.xml"));
    {
        QFile f(arquivo);
        if (!pasta.isValid() || !f.open(QIODevice::WriteOnly) || f.write(documento) != documento.size())
            throw shell::ErroNegocio(QStringLiteral("Não foi possível preparar o DPEC da NF-e."));
    }
    std::shared_ptr<TXMLTNFe> nota;
    try {
        nota = LoadNFe(arquivo);
    } catch (const std::exception &erro) {
        throw shell::ErroNegocio(QStringLiteral("O XML da NF-e não pôde ser lido para o DPEC.\r\n") +
                                 QString::fromUtf8(erro.what()));
    }
    TXMLInfNFe *inf = nota->infNFe();
    TXMLIde *ide = inf->ide();
    TXMLEmit *emit = inf->emit();
    TXMLDest *dest = inf->dest();
    TXMLICMSTot *tot = inf->total()->ICMSTot();
    const QString cnpj = emit->CNPJ().trimmed();
    if (cnpj.size() != 14)
        throw shell::ErroNegocio(QStringLiteral("O DPEC exige o CNPJ do emitente da NF-e."));
    QString chave = inf->Id().trimmed();
    if (chave.startsWith(u"NFe"))
        chave = chave.mid(3);

    QByteArray xml =
        "<envDPEC xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><infDPEC Id=\"DPEC" +
        cnpj.toUtf8() + "\"><ideDec>" + elemento("cUF", ide->cUF()) + elemento("tpAmb", ide->tpAmb()) +
        elemento("verProc", ide->verProc()) + elemento("CNPJ", cnpj) + elemento("IE", emit->IE()) +
        "</ideDec><resNFe>" + elemento("chNFe", chave);
    if (!dest->CPF().trimmed().isEmpty())
        xml += elemento("CPF", dest->CPF());
    else
        xml += elemento("CNPJ", dest->CNPJ()); // empty for a recipient abroad
    xml += elemento("UF", dest->enderDest()->UF()) + elemento("vNF", valorOuZero(tot->vNF())) +
           elemento("vICMS", valorOuZero(tot->vICMS())) + elemento("vST", valorOuZero(tot->vST())) +
           "</resNFe></infDPEC></envDPEC>";
    return xml;
}

} // namespace nfe
