#pragma once
// "Transmissão NF-e em Contingência" (menu NF-e): the list of the branch's invoices issued in
// contingency or left pending (nfe::descricaoTransmContNFe), transmitted on F10, each with what the
// authority answered.

#include "nfe/envio/TransmissaoContingencia.h"
#include "shell/ui/FrmListaConsulta.h"

namespace nfe {

class TFTransmContNFe : public shell::TFrmListaConsulta
{
    Q_OBJECT
public:
    // transmissao: the authority's services, publicacao where an authorised NF-e is published (the
    // program's when transmissao is null).
    TFTransmContNFe(db::Conexao &conexao, const QString &codEmpresa, ITransmissaoNFe *transmissao = nullptr,
                    IDanfeNFe *publicacao = nullptr, QWidget *parent = nullptr);
    // Menu item "TrCtNFe".
    static void instala();

    QTableWidget *GradeNotas = nullptr;
    QLabel *LbSituacao = nullptr;
    QPushButton *BtTransmitir = nullptr;
    QPushButton *BtAtualizar = nullptr;
    QPushButton *BtSair = nullptr;

    // The branch's invoices to transmit, read again.
    void PCarregaNotas() { PAtualiza(); }
    // Transmits them all and shows each result on its row; the summary told at the end.
    void PTransmite();

private:
    ITransmissaoNFe *m_transmissao;
    IDanfeNFe *m_publicacao;
};

} // namespace nfe
