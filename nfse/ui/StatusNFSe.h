#pragma once
// "Status NFS-e" (menu NFS-e): the branch's batches the city may still hold, each consulted again on
// F5: its situation, then its return, processed as the issuing processes it; one the city never gave a
// protocol for is sent again under its number.

#include "shell/nucleo/Sessao.h"
#include "shell/ui/FrmBasico.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}

namespace nfse {

inline const QString kTituloStatusNFSe = QStringLiteral("Status NFS-e");
inline const QString kMsgSemLotesPendentesNFSe =
    QStringLiteral("Não há lote de NFS-e pendente nesta filial.");

class TFStatusNFSe : public shell::TFrmChildBasico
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
    void PCarregaLotes();
    // Consults the selected batch and tells what came of it.
    void PConsultaLote();

private:
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    // What the last consultation of a batch said, shown on its row while it stays pending.
    QHash<int, QString> m_resultados;
};

} // namespace nfse
