#pragma once

#include "pdv/encerramento/ChequesEncerramento.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/ui/PainelPagamento.h"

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

// The closing's cheque tab ("Dados do Cheque"): one cheque typed or read from the reader, or a run
// of cheques; OK takes it into the closing's list, Cancelar (and Esc) leaves the list as it was.
class PainelCheque : public PainelPagamento
{
    Q_OBJECT
public:
    PainelCheque(db::Conexao &conexao, EstadoEncerramento &estado, QWidget *parent = nullptr);

    // Enter on the fields runs their checks through the form's keys.
    void ligaTeclas(shell::TecladoDialogo &teclado);

    // F8: false, with its message shown, when the tab cannot be used; the client of the order,
    // whether the sale type takes only cash and whether the client's payment forms allow cheques.
    bool BtChequeClick(const QString &codCliente, bool somenteAVista, bool chequeLiberado = true);
    void BtOkChClick();
    void BtCancChClick();
    void btCapturaClick();
    void BtIncCheqClick();
    // The cleaning of the closing empties the fields.
    void PLimpaCampos();
    QString codCliente() const;

    // The totals shown again (an overwritten cheque left them).
    std::function<void()> mostraValores;
    // The client's credit offered once more for the cheque's client (the closing is cleaned when it is
    // taken): true when taken.
    std::function<bool(const QString &codCliente)> ofereceCredito;
    // The receivables tab's payment term, which decides whether its amount counts against the credit.
    std::function<QString()> codPrazo;

    QLineEdit *Dt_Emissao = nullptr;
    QLineEdit *Dt_Entrada = nullptr;
    QLineEdit *Pagamento = nullptr;
    QLineEdit *Prazo = nullptr;
    QLineEdit *CodClienteCh = nullptr;
    QLineEdit *MostraCliente1 = nullptr;
    QLineEdit *CGCCPFcli = nullptr;
    QLineEdit *Sacado = nullptr;
    QLineEdit *CodBanco = nullptr;
    QLineEdit *Banco = nullptr;
    QLineEdit *CodAgen = nullptr;
    QLineEdit *Conta = nullptr;
    QLineEdit *NumCheque = nullptr;
    QLineEdit *ValorCh = nullptr;
    QPushButton *BtOkCh = nullptr;
    QPushButton *BtCancCh = nullptr;
    QPushButton *btCaptura = nullptr;
    QPushButton *BtIncCheq = nullptr;

private:
    bool Dt_EmissaoExit2();
    bool Dt_EntradaExit2();
    bool CodClienteChExit();
    void CGCCPFExit();
    void PHabilitaIncCheq();
    void PMostraPrazo();
    void PLimpaCheque();
    void mostraCliente(const QString &codCliente);
    bool refusa(const shell::Recusa &r);
    Decimal valorCh() const;
    void defineValor(const Decimal &v);
    RegrasCheque regras();
    Decimal aCobrir() const;

    bool m_somenteAVista = false;
    QString m_ultimaDataEntrada;
};

} // namespace pdv
