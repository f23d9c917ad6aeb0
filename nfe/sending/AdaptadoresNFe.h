#pragma once
// The sending's ports over the system's own pieces, as the program installs them.

#include "nfe/sending/EnvioNFe.h"

namespace db {
class Conexao;
}

namespace nfe {

// The builder's document of the invoice (PMontaXMLNFe), built into a private folder of the run and
// read back; its MsgErro thrown as shell::ErroNegocio. xsdNFe: the main schema (the installed
// package's when empty).
class MontaXmlPrograma : public IMontaXmlNFe
{
public:
    explicit MontaXmlPrograma(db::Conexao &conexao, QString xsdNFe = {});
    XmlNFe monta(const NotaNFe &nota, const EmissaoNFe &emissao, bool incluiCobranca) override;

private:
    db::Conexao &m_conexao;
    QString m_xsd;
};

} // namespace nfe
