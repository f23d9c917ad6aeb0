#pragma once
// "Status NFS-e" (menu NFS-e): the list of the branch's batches the city may still hold
// (nfse::descricaoStatusNFSe), each consulted again on F5 or Enter: its situation, then its return,
// processed as the issuing processes it; one the city never gave a protocol for is sent again under its
// number.

#include "nfse/ConsultaLoteNFSe.h"
#include "shell/nucleo/Sessao.h"
#include "shell/ui/FrmListaConsulta.h"

namespace nfse {

class TFStatusNFSe : public shell::TFrmListaConsulta
{
public:
    TFStatusNFSe(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent = nullptr);
    // Menu item "StatNFSe".
    static void instala();

    QTableWidget *GradeLotes = nullptr;
    QLabel *LbSituacao = nullptr;
    QPushButton *BtConsultar = nullptr;
    QPushButton *BtAtualizar = nullptr;
    QPushButton *BtSair = nullptr;

    // The branch's pending batches, read again.
    void PCarregaLotes() { PAtualiza(); }
    // Consults the selected batch and tells what came of it; the answer stays on its row while it is
    // listed.
    void PConsultaLote();

private:
    shell::Sessao m_sessao;
};

} // namespace nfse
