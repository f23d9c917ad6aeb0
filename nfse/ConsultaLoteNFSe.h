#pragma once

#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Conexao;
}

// The batches the city may still hold, and asking it about one again: what "Status NFS-e" lists and
// does.
namespace nfse {

// A batch of the branch the city may still hold (LOTENFSE.STATUS 0, 1, 2 or 4).
struct LotePendenteNFSe
{
    int lote = 0;
    QDate criacao;
    int quantidadeRPS = 0;
    QString status;    // the lowest STATUS of its RPS
    QString protocolo; // COMPLNFSE.PROTOCOLO; empty when the city gave none
};

// The branch's pending batches, the newest first.
std::vector<LotePendenteNFSe> FLotesPendentesNFSe(db::Conexao &conexao, const QString &codEmpresa);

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
