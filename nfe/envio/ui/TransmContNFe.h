#pragma once
// "Transmissão NF-e em Contingência" (menu NF-e): the branch's invoices issued in contingency or
// left pending, transmitted on F10, each with what the authority answered.

#include "nfe/envio/TransmissaoContingencia.h"
#include "shell/ui/FrmBasico.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}

namespace nfe {

inline const QString kTituloTransmContNFe = QStringLiteral("Transmissão NF-e em Contingência");
inline const QString kMsgSemNotasContingencia =
    QStringLiteral("Não há NF-e em contingência ou pendente de transmissão nesta filial.");

class TFTransmContNFe : public shell::TFrmChildBasico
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
    QPushButton *BtSair = nullptr;

    // The branch's invoices to transmit, read again.
    void PCarregaNotas();
    // Transmits them all and shows each result; the summary told at the end.
    void PTransmite();

private:
    db::Conexao &m_conexao;
    QString m_codEmpresa;
    ITransmissaoNFe *m_transmissao;
    IDanfeNFe *m_publicacao;
};

} // namespace nfe
