#pragma once

#include "nfse/ObjetosRPS.h"

#include <QByteArray>
#include <QString>

// The request documents of São Paulo and Campinas, built from the branch's data and one batch. Each
// is the whole file text: the declaration, then the root without indentation (UTF-8). The signatures
// the cities require are the signer program's, so none is written here.
namespace nfse {

inline constexpr const char *kNamespaceNFeSP = "http://www.prefeitura.sp.gov.br/nfe";
inline constexpr const char *kNamespaceTiposSP = "http://www.prefeitura.sp.gov.br/nfe/tipos";
inline constexpr const char *kNamespaceABRASF = "http://www.abrasf.org.br/nfse.xsd";
inline constexpr const char *kNamespaceLoteCMP = "http://nfse.campinas.sp.gov.br/WsNFe2/lote";
inline constexpr const char *kNamespaceTiposCMP = "http://nfse.campinas.sp.gov.br/WsNFe2/tp";
inline constexpr const char *kEsquemaLoteCMP =
    "http://nfse.campinas.sp.gov.br/WsNFe2/xsd/ReqEnvioLoteRPS.xsd";

struct PrestadorNFSe
{
    QString cnpj, inscricaoMunicipal, razaoSocial, codigoMunicipio;
};

// The period of the invoices behind a batch.
struct TotaisLoteNFSe
{
    QString dtInicio, dtFim; // "YYYY-MM-DD"
};

// The header's ValorTotalServicos: the sum of the batch's RPS service values, a point and two decimals
// (not the invoices' TOTALNF, which withholdings leave below the gross service value).
QString FValorTotalServicos(const TObjLoteRPS &lote);

// "PedidoEnvioRPS" for a batch of one RPS, "PedidoEnvioLoteRPS" (header with the batch's period and
// totals) for a larger one.
QString FRaizEnvioSP(const TObjLoteRPS &lote);
QByteArray FXmlEnvioSP(const PrestadorNFSe &prestador, const TObjLoteRPS &lote, const TotaisLoteNFSe &totais);
// "PedidoCancelamentoNFe" of one issued note (also Campinas's).
QByteArray FXmlCancelamentoSP(const PrestadorNFSe &prestador, const QString &numeroNFSe);
// The ABRASF-form consultations both cities use: Raiz "ConsultarSituacaoLoteRpsEnvio" or
// "ConsultarLoteRpsEnvio".
QByteArray FXmlConsultaNFSe(const QString &raiz, const PrestadorNFSe &prestador, const QString &protocolo);
// "ns1:ReqEnvioLoteRPS": the header from the batch and its first RPS, then one "Lote" holding every RPS.
QByteArray FXmlEnvioCMP(const PrestadorNFSe &prestador, const QString &codigoSIAFICidade,
                        const TObjLoteRPS &lote, const TotaisLoteNFSe &totais);

} // namespace nfse
