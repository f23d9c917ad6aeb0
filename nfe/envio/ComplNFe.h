#pragma once
// What the sending keeps of an invoice's NF-e in COMPLNFE (by branch, number and series): the key,
// the authorisation, the refusal, the contingency and the invoices still to transmit. Each write is
// a unit of its own: the invoice was committed before its document goes.

#include "nfe/envio/EnvioNFe.h"

#include <vector>

namespace db {
class Conexao;
}

namespace nfe {

// STATUS of an invoice whose document is still to reach the authority: issued in contingency, or
// sent in normal mode without the authority's answer.
inline const QString kStatusContingencia = QStringLiteral("T");
inline const QString kStatusPendente = QStringLiteral("P");

// The contingency forms the branch may use (PARANFE PERMITEDPEC / PERMITEFSDA, "N" refuses).
OpcoesContingencia FContingenciasDaFilial(db::Conexao &conexao, const QString &codEmpresa);

// The normal attempt's key and signed document, before it goes.
void PGravaEmissaoNFe(db::Conexao &conexao, const NotaNFe &nota, const XmlNFe &xml,
                      const QByteArray &assinado, const QString &tpEmis);
// The authority's authorisation: the protocol kept (XMLPROTNFE the nfeProc of the signed document
// and the protocol's protNFe), the invoice no longer pending. An empty
// `assinado` keeps the document already stored; `chave` replaces the stored key when given.
void PGravaAutorizacaoNFe(db::Conexao &conexao, const NotaNFe &nota, const QByteArray &assinado,
                          const ProtocoloNFe &protocolo, const QByteArray &retorno,
                          const QString &chave = {});
// A refusal or a failed transmission: its status and reason (the pending status kept).
void PGravaRecusaNFe(db::Conexao &conexao, const NotaNFe &nota, const QString &cStat, const QString &motivo,
                     const QByteArray &retorno);
// A document that never left (cancelled before any transmission): its key and document dropped, so
// that nothing is asked of the authority about it.
void PDescartaEmissaoNFe(db::Conexao &conexao, const NotaNFe &nota);
// No answer of the authority on a document it may hold: pending transmission.
void PGravaPendenteNFe(db::Conexao &conexao, const NotaNFe &nota, const QString &motivo);

struct RegistroContingencia
{
    QString chave, chaveNormal, tpEmis, xJust;
    QDateTime dhCont;
    QByteArray assinado;
    QString nRegDPEC;
    QDateTime dhRegDPEC;
    QByteArray xmlDpec;
};
// The contingency document in place of the normal one: STATUS "T".
void PGravaContingenciaNFe(db::Conexao &conexao, const NotaNFe &nota, const RegistroContingencia &r);

struct NotaPendenteNFe
{
    NotaNFe nota;
    QString status, chave, chaveNormal, tpEmis, nRegDPEC, motivo;
    QByteArray assinado;
};
// The branch's invoices in contingency or pending, by series and number: the statement (the branch bound
// as :PCODEMPRESA), which the transmission screen lists too, and its rows.
const QString &FConsultaNotasPendentesNFe();
std::vector<NotaPendenteNFe> FNotasPendentesNFe(db::Conexao &conexao, const QString &codEmpresa);

} // namespace nfe
