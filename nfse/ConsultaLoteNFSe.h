#pragma once

#include "shell/cadastro/ListaConsulta.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

namespace db {
class Conexao;
}

// The batches the city may still hold, and asking it about one again: what "Status NFS-e" lists and
// does.
namespace nfse {

// "Status NFS-e": the branch's batches the city may still hold (the lowest status of their RPS 0, 1, 2
// or 4), the newest first, keyed by the batch; its Consultar action (F5, Enter) is the form's.
inline const QString kTituloStatusNFSe = QStringLiteral("Status NFS-e");
inline const QString kMsgSemLotesPendentesNFSe =
    QStringLiteral("Não há lote de NFS-e pendente nesta filial.");
enum ColunaStatusNFSe
{
    ColLoteNFSe,
    ColCriacaoNFSe,
    ColRpsNFSe,
    ColSituacaoNFSe,
    ColProtocoloNFSe,
    ColResultadoNFSe
};
const shell::DescricaoListaConsulta &descricaoStatusNFSe();

// LOTENFSE.STATUS in words ("0" ... "7").
QString FDescricaoStatusNFSe(const QString &status);

// Asks the city about a pending batch of the session's branch through the generator of its city: its
// situation first, then its return, processed as the issuing processes it (the NFS-e recorded on the
// RPS and the invoices, or the city's errors kept). A batch without the city's protocol (it never
// confirmed receiving it) is sent again under its number instead. One Cancel stops the whole of it.
// Answers what the clerk is told: the batch's status now, with the city's errors or what is left to do.
// Throws shell::ErroNegocio: a batch that is not pending, or the consultation's or the send's own reason
// (the network, the certificate, the city's refusal).
QString FConsultaLotePendenteNFSe(db::Conexao &conexao, const shell::Sessao &sessao, int lote);

} // namespace nfse
