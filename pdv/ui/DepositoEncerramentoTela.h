#pragma once

#include "pdv/encerramento/DepositoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace pdv {

// The closing's deposit tab (TabDeposito): bank, agency, account of the branch or of every branch,
// document and amount. OK hands the amount to `aoConfirmar`, Cancelar calls `aoCancelar`.
class DepositoEncerramentoTela : public QWidget
{
public:
    DepositoEncerramentoTela(db::Conexao &conexao, const QString &filial, QWidget *parent = nullptr);

    // Enter through the fields runs their checks (the closing form's keys).
    void ligaTeclas(shell::TecladoDialogo &teclado);

    QLineEdit *CodBancoDep = nullptr, *CodAgenDep = nullptr, *ContaDep = nullptr, *NumDoc = nullptr,
              *ValorDeposito = nullptr, *Historico = nullptr;
    QComboBox *MostraBancoDep = nullptr, *MostraAgenciaDep = nullptr, *MostraContaDep = nullptr;
    QPushButton *BtOkDeposito = nullptr, *BtCancelarDeposito = nullptr;

    std::function<void(const Decimal &valor)> aoConfirmar;
    std::function<void()> aoCancelar;

    // TabDepositoShow and the amount proposed.
    void TabDepositoShow(const Decimal &valor);
    void PLimpaDadosDeposito();
    // What the closing writes.
    DadosDeposito dados() const;

    bool CodBancoDepExit2(bool noOk);
    bool CodAgenDepExit2(bool noOk);
    bool ContaDepExit2(bool noOk);
    bool ValorDepositoExit2();
    bool NumDocExit2();
    void BtOkDepositoClick();

private:
    void carregaAgencias();
    void carregaContas();
    bool mostra(const shell::Recusa &r, QLineEdit *campo);

    db::Conexao &m_conexao;
    QString m_filial;
    ContaDeposito m_conta;
};

} // namespace pdv
