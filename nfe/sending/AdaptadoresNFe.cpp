#include "nfe/sending/AdaptadoresNFe.h"

#include "nfe/issuing/MontaXmlNFe.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace nfe {

MontaXmlPrograma::MontaXmlPrograma(db::Conexao &conexao, QString xsdNFe)
    : m_conexao(conexao), m_xsd(std::move(xsdNFe))
{
}

XmlNFe MontaXmlPrograma::monta(const NotaNFe &nota, const EmissaoNFe &emissao, bool incluiCobranca)
{
    // The document stays nowhere but in memory and COMPLNFE: the folder goes with the call.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível criar a pasta de trabalho da NF-e."));
    XmlNFe r;
    QString erro;
    const ContingenciaNFe contingencia{emissao.tpEmis == kTpEmisNormal ? QDateTime() : emissao.dhCont,
                                       emissao.tpEmis == kTpEmisNormal ? QString() : emissao.xJust};
    if (m_xsd.isEmpty())
        PMontaXMLNFe(m_conexao, nota.codEmpresa, nota.numNf, nota.serie, emissao.tpEmis, pasta.path(),
                     r.chave, incluiCobranca, erro, contingencia);
    else
        PMontaXMLNFe(m_conexao, nota.codEmpresa, nota.numNf, nota.serie, emissao.tpEmis, pasta.path(),
                     r.chave, incluiCobranca, erro, contingencia, m_xsd);
    if (!erro.isEmpty())
        throw shell::ErroNegocio(erro);
    QFile f(QDir(pasta.path()).filePath(QStringLiteral("XML_NFE") + nota.numNf + QStringLiteral(".XML")));
    if (!f.open(QIODevice::ReadOnly))
        throw shell::ErroNegocio(QStringLiteral("O XML da NF-e não foi gravado."));
    r.xml = f.readAll();
    return r;
}

} // namespace nfe
