#pragma once

#include "nfe/publicacao/DadosNFe.h"
#include "shell/db/Conexao.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace nfse {

// LOTENFSE.STATUS of an RPS.
namespace status {
inline constexpr int kGravado = 0;     // recorded in a batch, not yet answered
inline constexpr int kNaoRecebido = 1; // the city reports the batch as not received
inline constexpr int kEmProcesso = 2;  // an answer is being processed
inline constexpr int kComErros = 3;    // errors returned (COMPLNFSE.LISTAERROS)
inline constexpr int kProcessado = 4;  // processed by the city, NFS-e not yet recorded here
inline constexpr int kNFSeGravada = 5; // number, verification code and XML recorded
inline constexpr int kCancelada = 6;   // NFS-e cancelled
inline constexpr int kRemovido = 7;    // removed from its batch
} // namespace status

// Whether a row at De may be set to Para. A cancelled or removed RPS never moves again; a cancellation
// takes only an issued NFS-e (4 or 5); a recorded NFS-e only moves to cancelled or removed; nothing
// returns to 0.
bool FTransicaoPermitida(int de, int para);

// The text of a failure caught while storing (business text, database message or what()).
QString FTextoDoErro(const std::exception &e);

using TipoSinc = nfe::TTipoSincNFe;

// Wakes the publication thread after an NFS-e was queued; the program's thread unless installed
// otherwise (tests record it).
using DespertaPublicacaoNFSe = std::function<void(db::Conexao &conexao, const QString &codEmpresa)>;
void instalaDespertaPublicacaoNFSe(DespertaPublicacaoNFSe desperta); // empty: the program's thread

// The storage of what the cities answer, and the status of every RPS. Every statement runs on the
// connection for the branch; EmTransacao true runs the operation in a transaction of its own (joining
// one already open), false inside the caller's.
class TClassProcessaNFSe
{
public:
    TClassProcessaNFSe(db::Conexao &conexao, const QString &codEmpresa);

    QString FParametroLog();
    const QString &Log() const { return m_log; }

    // STATUS of the batch's rows, or of one RPS when NumeroRPS is not 0 and both series and type are
    // given. Rows the status machine does not let go there keep theirs.
    void PAtualizaStatus(int lote, qint64 numeroRPS, const QString &serieRPS, const QString &tipoRPS,
                         int status, bool emTransacao);
    void PGravaProtocolo(int lote, const QString &protocolo, bool emTransacao);
    // The list in COMPLNFSE.LISTAERROS and status 3 on the batch, together.
    void PGravaListaErros(int lote, const QString &erros, bool emTransacao);
    // The non-empty values into the RPS's row (empty ones leave their columns), in the caller's
    // transaction.
    void PAtualizaRPS(const QString &numeroRPS, const QString &serieRPS, const QString &tipoRPS,
                      const QString &codCliente, const QString &tipoDocto, const QString &codDocto,
                      const QString &tipoPedido, const QString &codPedido, const QString &numNF,
                      const QString &serieNF, const QString &numeroNFSe, const QString &codigoVerificacao,
                      const QString &nfseGerada, const QString &cancelXML);
    // The next service-invoice number of the branch, 8 digits; the counter is raised before it is read,
    // so two workstations never get the same one. In the caller's transaction.
    QString FProximoNumeroNFServico();
    QString FSerieNFServico();
    QString FEstadoFilial();
    QString FNaturezaOperacao(const QString &codOper);
    bool FLotePossuiDocumento(int lote);
    // Status 7 on the batch (Lote not 0) or on one RPS, in a transaction of its own.
    void PRemoveLoteRPS(int lote, qint64 numeroRPS, const QString &serieRPS, const QString &tipoRPS);
    // Cancelled in this system only, queued for publication; in the caller's transaction.
    void PForcaCancelamento(const QString &numeroNFSe, const QString &numNF, const QString &serieNF);
    // The invoice's rows marked pending for publication in the caller's transaction, then the wake-up.
    void PAdicionaFilaSincronizacao(TipoSinc tipo, const QString &codEmpresa, const QString &serieNF,
                                    const QString &numNF);
    void PIniciaSincronizacao();

private:
    void atualizaStatus(int lote, qint64 numeroRPS, const QString &serieRPS, const QString &tipoRPS,
                        int status);

    db::Conexao &m_conexao;
    QString m_codEmpresa;
    QString m_log;
};

} // namespace nfse
