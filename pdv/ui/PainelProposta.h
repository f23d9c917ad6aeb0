#pragma once

#include "pdv/encerramento/LiberacaoFechamento.h"
#include "pdv/encerramento/PropostaEncerramento.h"

#include "shell/db/Conexao.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace pdv {

// The closing's proposal tab (TabProposta): the customer's price against the order's, the
// difference, both profits, and the proposal password or its remote release when the profit is
// below the minimum. OK and Cancelar hand the closing's profit text to `volta`.
class PainelProposta : public QWidget
{
public:
    PainelProposta(db::Conexao &conexao, EstadoEncerramento &estado, LiberacoesFechamento &liberacoes,
                   QWidget *parent = nullptr);

    void ligaTeclas(shell::TecladoDialogo &teclado);

    // btPropostaClick once the closing was cleaned.
    void abre();
    bool VlrPropostaExit();
    void brPropotaOkClick();
    void btCancelarPropostaClick();
    void BtLibPropostaClick();
    void PLimpaProposta();
    const PropostaEncerramento &proposta() const { return m_proposta; }

    QLineEdit *VlrPedido = nullptr, *VlrProposta = nullptr, *VlrDiferencaP = nullptr,
              *PercDescontoP = nullptr;
    QLabel *LDesconto = nullptr, *LucroPedido = nullptr, *LucroP = nullptr;
    QLabel *lbSenhaProposta = nullptr, *LbSenhaProp = nullptr;
    QLineEdit *SenhaProposta = nullptr;
    QPushButton *BtLibProposta = nullptr, *brPropotaOk = nullptr, *btCancelarProposta = nullptr;

    // Back to the closing tab with the text its profit label takes.
    std::function<void(const QString &lucro)> volta;
    // The request text of the proposal's release of that code.
    std::function<QString(int codigo, const PropostaEncerramento &)> montaDados;

private:
    void mostraValores();
    void mostraSenha(bool visivel);
    bool mostra(const shell::Recusa &r, QWidget *campo);

    db::Conexao &m_conexao;
    EstadoEncerramento &m_estado;
    LiberacoesFechamento &m_liberacoes;
    ParametrosProposta m_param;
    PropostaEncerramento m_proposta;
};

} // namespace pdv
