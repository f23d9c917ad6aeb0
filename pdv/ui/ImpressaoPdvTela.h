#pragma once

#include "pdv/impressao/RotasImpressao.h"

class QWidget;

namespace db {
class Conexao;
}

namespace pdv {

// The print routes' questions as the program asks them: the destination prompt "Você Deseja?",
// the copies box, the password box, the print choice "Impressão do PDV" (through the order screen's
// dialogs), the supervisor's release and the message boxes.
class DialogosImpressaoTela : public IDialogosImpressao
{
public:
    DialogosImpressaoTela(db::Conexao &conexao, QWidget *pai);

    QString destino(const QString &relatorio, const QString &titulo) override;
    impressao::EstadoImpressao &estado() override;
    std::optional<QString> pergunta(const QString &titulo, const QString &texto,
                                    const QString &padrao) override;
    std::optional<QString> senha(const QString &titulo, const QString &texto) override;
    std::optional<EscolhaImpressao> escolhe(const QDate &validade, const QDate &dataPedido) override;
    bool liberaSupervisor() override;
    void mensagem(shell::TipoMensagem tipo, const QString &texto) override;

private:
    db::Conexao &m_conexao;
    QWidget *m_pai;
};

// The order's printouts of other modules the program installs (the laser reports, the promissory
// notes, the booklets by layout and graphic); unset until they exist.
ImpressoesPedido &impressoesPedido();

// "Impressão do PDV" on the connection: the copies, the models and the validity date.
std::optional<EscolhaImpressao> FEscolheImpressaoTela(db::Conexao &conexao, const QDate &validade,
                                                      const QDate &dataPedido, QWidget *pai);

// The closing's printout after its commit (RotasImpressao::PImprimeEncerramento).
void PImprimeVendaEncerrada(db::Conexao &conexao, const PedidoNaTela &pedido, QWidget *pai);

} // namespace pdv
