#include "GeraXMLNFSeCMP.h"

#include "nfse/FuncoesNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/sp/TransmiteNFSeSP.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"

namespace nfse {

QString TClassGeraXMLNFSeCMP::FCodigoSIAFICidade(const QString &codigoIBGE)
{
    // The branch's city, of which CodigoMunicipioFilial is the IBGE code.
    std::optional<cadastros::MunicipioCidade> municipio;
    try {
        const db::Resultado f =
            Conexao.consultar(QStringLiteral("SELECT CODCIDADE FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                              {{QStringLiteral("PCODEMPRESA"), CodEmpresa}});
        if (!f.vazio())
            municipio = cadastros::FMunicipioDaCidade(Conexao, f.primeira().texto(u"CODCIDADE").trimmed());
    } catch (const std::exception &) {
        municipio.reset();
    }
    if (municipio && municipio->codMunicipio == codigoIBGE && !municipio->codSiafi.isEmpty())
        return municipio->codSiafi;
    throw shell::ErroNegocio(QStringLiteral("Cadastre o código SIAFI no cadastro da cidade de %1.")
                                 .arg(municipio ? municipio->cidade : QString()));
}

void TClassGeraXMLNFSeCMP::PPreparaCabecalho(const TObjLoteRPS &lote)
{
    m_codigoSIAFICidade = FCodigoSIAFICidade(CodigoMunicipioFilial);
    m_totais = PTotaisLote(lote.FRetornaRPS(0).NumNF(), lote.FRetornaRPS(0).SerieNF());
}

std::unique_ptr<ITransmissorNFSeSP> TClassGeraXMLNFSeCMP::FCriaTransmissor()
{
    return std::make_unique<TClassTransmiteNFSeSP>(Conexao, CodEmpresa, pastaTrabalho(), PGravaIniAssinador(),
                                                   CidadeNFSeSP::Campinas(), [this](int ms) { espera(ms); });
}

QByteArray TClassGeraXMLNFSeCMP::FDocumentoLote(const TObjLoteRPS &lote)
{
    return FXmlEnvioCMP(prestador(), m_codigoSIAFICidade, lote, m_totais);
}

void registraGeradorNFSeCMP()
{
    registraGeradorNFSe(RegraNFSe::Campinas, [](db::Conexao &conexao, const QString &codEmpresa) {
        return std::unique_ptr<TClassGeraXMLNFSe>(
            std::make_unique<TClassGeraXMLNFSeCMP>(conexao, codEmpresa));
    });
}

} // namespace nfse
