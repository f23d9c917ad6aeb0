#pragma once
// The request documents of the ABRASF cities, as the texts the work files hold: Belo Horizonte
// (PARANFSE.PREFEITURA 0, and every value but 2) and Rio de Janeiro (2). Each builder answers the
// document; signing, files and recording are the generator's.

#include "nfse/ObjetosRPS.h"

#include <QString>
#include <QStringList>

namespace nfse {

inline constexpr int kPrefeituraBH = 0;
inline constexpr int kPrefeituraRio = 2;

inline constexpr const char *kDeclaracaoXmlNFSe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// "Ao validar o XML, foi encontrado o erro na linha %s, coluna %s: %s\r\n%s"
inline const QString kMsgErroValidacaoXml =
    QStringLiteral("Ao validar o XML, foi encontrado o erro na linha %1, coluna %2: %3\r\n%4");

// The provider block, from the branch (PCarregaDadosFilial).
struct PrestadorABRASF
{
    QString cnpj, inscricaoMunicipal, codigoMunicipio;
};

QString FNamespaceNFSe(int prefeitura);
// "cabecalho_envio.xml": the header the signer program sends with every request.
QString FXmlCabecalhoNFSe(int prefeitura);
// The "Rps" element of one RPS (no declaration): the text that is signed at "InfRps" and then
// joined into the batch's list.
QString FXmlRpsABRASF(int prefeitura, const faturamento::TObjRPS &rps, const PrestadorABRASF &prestador);
// A signed file's text without its declaration (and the line end the signer leaves), so that it
// can stand inside another document.
QString FSemDeclaracaoXml(const QString &texto);
// The "ListaRps" around the RPS texts, written as text so that signed RPS stay byte for byte; a
// declaration in front of an RPS text is dropped.
QString FXmlListaRps(int prefeitura, const QStringList &rps);
// The batch: "GerarNfseEnvio" for a Belo Horizonte batch of up to 3 RPS, else "EnviarLoteRpsEnvio";
// `listaRps` goes in before "</LoteRps>".
QString FRaizLoteRps(int prefeitura, int quantidadeRps);
QString FXmlLoteRpsABRASF(int prefeitura, const QString &numeroLote, int quantidadeRps,
                          const PrestadorABRASF &prestador, const QString &listaRps);
// The two consultations of a batch by its protocol.
QString FXmlConsultaLoteABRASF(int prefeitura, bool situacao, const PrestadorABRASF &prestador,
                               const QString &protocolo);
// The cancellation request of an NFS-e (code "2"); signed at "InfPedidoCancelamento".
QString FXmlCancelamentoABRASF(int prefeitura, const QString &numeroNFSe, const PrestadorABRASF &prestador);

// The main schema a document of the city is checked against, in `pastaEsquemas` (a folder holding
// "nfse-abrasf-bh" and "nfse-rio"); empty for a city without one.
QString FEsquemaPrincipalNFSe(int prefeitura, const QString &pastaEsquemas);
// Raises ErroNegocio with kMsgErroValidacaoXml on the first schema error (line, column, reason and
// the line's text).
void PValidaXMLNFSe(int prefeitura, const QString &texto, const QString &pastaEsquemas);

} // namespace nfse
