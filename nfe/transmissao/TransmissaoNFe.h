#pragma once

#include "nfe/transmissao/ContextoNFe.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace db {
class Conexao;
}

// The NF-e operations at the tax authority: service status, batch send with its receipt and the
// protocol recorded, invoice status, cancellation, invalidation and the internet check. Every
// request passes the schema before it leaves (a request that fails it is never sent); the replies are
// read through the binding's loaders from the answer files, and kept in COMPLNFE as received, each
// step in a transaction of its own.
namespace nfe {

// What the authority says of an NF-e. Desconhecida: no answer could be read, nothing may be assumed
// (the number is not free).
enum class SituacaoNFe
{
    Autorizada,
    Cancelada,
    Denegada,
    Rejeitada,
    NaoEncontrada,
    Desconhecida,
};

// Service status: "" when the service is in operation ("107"), else the reply's xMotivo or the
// failure with its hint; `falhaTransmissao` tells the latter.
QString FStatusServicoNFe(db::Conexao &conexao, const ContextoNFe &contexto,
                          bool *falhaTransmissao = nullptr);
// What the NF-e menu's service status tells the clerk: in operation (information), the authority's
// reason when it is not (warning), or why it could not be asked (error).
struct AvisoStatusServicoNFe
{
    bool emOperacao = false, falhaTransmissao = false;
    QString texto;
};
AvisoStatusServicoNFe FAvisoStatusServicoNFe(db::Conexao &conexao, const ContextoNFe &contexto);

// Signs the element Tag of the document in process with the context's A1 certificate (its file and
// password); the failure thrown as shell::ErroNegocio "Falha ao assinar o XML: ...".
QByteArray FAssinaDocumentoNFe(const ContextoNFe &contexto, const QByteArray &documento, const QString &tag);

// The steps of the sending, each one call to the authority with nothing kept: the caller keeps what
// it needs its own way. A request failing its schema or a missing address
// throws shell::ErroNegocio before anything leaves.
struct RetornoNFe
{
    bool respondeu = false; // false: no readable answer, `mensagem` says why (with its hint)
    QString mensagem;
    QByteArray documento; // the reply as received
    QString cStat, xMotivo;
};

// A protocol of the invoice's key, its protNFe rebuilt in the order it is kept in.
struct ProtocoloLidoNFe
{
    bool encontrado = false;
    QString chNFe, cStat, xMotivo, nProt, dhRecbto;
    QByteArray protNFe;
};

struct RetornoLoteNFe : RetornoNFe
{
    QString nRec;
};

struct RetornoReciboNFe : RetornoNFe
{
    int protocolos = 0;         // protNFe elements of a "104"
    bool loteRecusado = false;  // the first protocol "999": the batch refused as a whole (its xMotivo)
    ProtocoloLidoNFe protocolo; // of the key; an authorisation wins over another protocol of it
    ProtocoloLidoNFe outro;     // the first protocol, when none is of the key
};

struct RetornoConsultaNFe : RetornoNFe
{
    ProtocoloLidoNFe protocolo; // of a "100" or a denial
    QByteArray recibo;          // that answer rewritten as a batch receipt, to be kept as one
};

struct RetornoDpecNFe : RetornoNFe
{
    QString nRegDPEC;
    QDateTime dhRegDPEC;
};

// The batch (enviNFe, idLote from G_LOTENFE) of this one signed NF-e, checked against its schema.
QByteArray FLoteNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QByteArray &nfeAssinada);
RetornoLoteNFe FEnviaLoteNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QByteArray &lote);
// One receipt query of the batch; the protocol of `chave` picked out of a "104".
RetornoReciboNFe FConsultaReciboNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QString &nRec,
                                    const QString &chave);
// The invoice status query of a key.
RetornoConsultaNFe FConsultaChaveNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QString &chave);
// The signed envDPEC to the national DPEC service ("124" registered), and the query of a key's DPEC
// ("125" found); the context's state and environment, the emission type "4".
RetornoDpecNFe FEnviaDpecNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QByteArray &envDpec);
RetornoDpecNFe FConsultaDpecNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QString &chave);

// The invoice status query of the invoice's stored key; "100" also records the protocol when it
// is not yet. Autorizada, Cancelada, Denegada, NaoEncontrada (no NF-e key kept, or the authority does
// not know it) or Desconhecida (no answer).
SituacaoNFe FConsultaSituacaoNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QString &numNf,
                                 const QString &serie, QString *mensagem = nullptr);

struct ResultadoCancelamento
{
    bool aceito = false;
    QString mensagem; // "" when accepted, else the refusal (xMotivo) or the failure
    QString resumo;   // FResumoCancelamentoNFe of the stored reply
    // Nothing at the authority to cancel: no NF-e key, no authorisation, or cancelled already.
    bool nadaACancelar = false;
};

// The signed cancellation of an authorised NF-e with its justification (15 to 255 characters);
// "101" keeps the reply, its protocol and STATUSPROC "101".
ResultadoCancelamento PCancelaNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QString &numNf,
                                  const QString &serie, const QString &justificativa);
// The cancellation summary of a stored reply: its date and time, protocol, reason and key.
QString FResumoCancelamentoNFe(const QByteArray &retCancNFe, const QString &pastaTrabalho);

struct ResultadoInutilizacao
{
    bool aceito = false;
    QString mensagem;
    qint64 id = 0; // INUTILIZACAONFE.IDINUTILIZACAONFE written
};

// The signed invalidation of the numbers Inicial to Final of Serie of the context's branch; "102"
// writes an INUTILIZACAONFE row with STATUS "A", the date, series, limits and both documents.
ResultadoInutilizacao PInutilizaNFe(db::Conexao &conexao, const ContextoNFe &contexto, int serie,
                                    qint64 inicial, qint64 final, const QString &justificativa);

// The internet check before transmitting: the status service's host looked up and connected to
// within the context's time-out. "" when reachable, else the failure with its hint.
QString FVerificaInternetNFe(db::Conexao &conexao, const ContextoNFe &contexto);

// dhRecbto taken apart by position (year 1-4, month 6-7, day 9-10, time 12-19); invalid when short.
QDateTime FDataHoraRecebimento(const QString &dhRecbto);

} // namespace nfe
