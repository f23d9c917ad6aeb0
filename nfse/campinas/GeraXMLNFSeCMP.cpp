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

TotaisLoteNFSe TClassGeraXMLNFSeCMP::PTotaisLote(const QString &numNF, const QString &serieNF)
{
    // The order of the invoice: from NfePedi, else the invoice's own.
    QString codPedido;
    for (const char *tabela : {"NFEPEDI", "NFSAIDC"}) {
        const db::Resultado r = Conexao.consultar(
            QStringLiteral(
                "SELECT FIRST 1 CODPEDIDO FROM %1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                "AND SERIE = :PSERIE")
                .arg(QLatin1String(tabela)),
            {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
             {QStringLiteral("PNUMNF"), numNF},
             {QStringLiteral("PSERIE"), serieNF}});
        if (!r.vazio() && !r.primeira().nulo(u"CODPEDIDO")) {
            codPedido = r.primeira().texto(u"CODPEDIDO");
            break;
        }
    }
    return FTotaisDaConsulta(Conexao.consultar(
        QStringLiteral(
            "SELECT MIN(C.DT_EMISSAO) AS INICIO, MAX(C.DT_EMISSAO) AS FIM, SUM(C.TOTALNF) AS TOTAL FROM "
            "NFSAIDC "
            "C WHERE C.CODEMPRESA = :PCODEMPRESA AND C.SERIE = :PSERIE AND (C.NUMNF = :PNUMNF OR C.NUMNF IN "
            "(SELECT P.NUMNF FROM NFEPEDI P WHERE P.CODEMPRESA = :PCODEMPRESA AND P.SERIE = :PSERIE AND "
            "(P.NUMNF = :PNUMNF OR P.CODPEDIDO = :PCODPEDIDO)))"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PSERIE"), serieNF},
         {QStringLiteral("PNUMNF"), numNF},
         {QStringLiteral("PCODPEDIDO"), codPedido}}));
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

void TClassGeraXMLNFSeCMP::PCancelaNFSe(const QString &numeroNFSe, const QString &numNF,
                                        const QString &serieNF)
{
    PConfereCancelavel(numeroNFSe, numNF, serieNF);
    throw shell::ErroNegocio(
        QStringLiteral("O cancelamento da NFS-e %1 de Campinas não pode ser enviado por este "
                       "sistema: cancele a nota no portal da prefeitura.")
            .arg(numeroNFSe));
}

void registraGeradorNFSeCMP()
{
    registraGeradorNFSe(RegraNFSe::Campinas, [](db::Conexao &conexao, const QString &codEmpresa) {
        return std::unique_ptr<TClassGeraXMLNFSe>(
            std::make_unique<TClassGeraXMLNFSeCMP>(conexao, codEmpresa));
    });
}

} // namespace nfse
