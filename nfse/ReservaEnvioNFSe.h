#pragma once

#include <QString>

namespace db {
class Conexao;
}

namespace nfse {

// A claim older than this was left by a station that stopped midway (the longest send, with its tries
// and consultations, lasts a few minutes): another may take the batch then.
inline constexpr int kMinutosReservaEnvioNFSe = 15;

// This station's name as its claims on a batch carry it.
QString FEstacaoEnvioNFSe();

// One station at a time takes a batch to the city (COMPLNFSE.ESTACAOENVIO, DT_INICIOENVIO). The claim
// is written and committed in a unit of its own before the city is asked, and cleared the same way when
// this ends, so no transaction is held across the network wait; a second station finds it taken and is
// refused with its name (shell::ErroNegocio). The issue records its batches already claimed
// (PGravaComplNFSe) and clears them with PLiberaReservaEnvioNFSe.
class ReservaEnvioNFSe
{
public:
    // Reenvio: the batch goes to the city again (else it is consulted), for the refusal's words.
    ReservaEnvioNFSe(db::Conexao &conexao, const QString &codEmpresa, int lote, bool reenvio);
    ~ReservaEnvioNFSe();
    ReservaEnvioNFSe(const ReservaEnvioNFSe &) = delete;
    ReservaEnvioNFSe &operator=(const ReservaEnvioNFSe &) = delete;

private:
    db::Conexao &m_conexao;
    QString m_codEmpresa;
    int m_lote;
    bool m_reservado = false;
};

// Clears this station's claim on the batch, in a unit of its own (joining the caller's transaction when
// one is open). Never throws: a claim left behind lapses by itself.
void PLiberaReservaEnvioNFSe(db::Conexao &conexao, const QString &codEmpresa, int lote) noexcept;

} // namespace nfse
