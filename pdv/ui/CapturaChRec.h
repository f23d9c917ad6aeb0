#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
} // namespace shell

namespace pdv {

class CamposCmc7;

// What a confirmed capture hands the cheque tab (texts as shown).
struct ChequeCapturado
{
    QString codBanco, nomeBanco, codAgen, cgccpf, cmc7, sacado, dtEntrada, dtEmissao, conta, numCheque;
    Decimal valor;
};

// "Captura de Cheques": the reader types the CMC7 line into CodBarra; bank, agency, number and account
// are cut out of it, the issuer is proposed from the account's earlier cheques, and Ok refuses a
// cheque already stored for the branch.
class TFCapturaChRec : public QDialog
{
    Q_OBJECT
public:
    TFCapturaChRec(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent = nullptr);
    ~TFCapturaChRec() override;

    // Shown modally; true and `cheque` filled when it closed with Ok.
    static bool FCaptura(db::Conexao &conexao, const shell::Sessao &sessao, ChequeCapturado &cheque,
                         QWidget *parent = nullptr);

    void CodBarraChange();
    void BtOkClick();
    void BtConfigClick();
    void PLimpaCampos();
    bool edtCnpjCpfExit();
    ChequeCapturado capturado() const;

    QLineEdit *CodBarra = nullptr;
    QLineEdit *CodBanco = nullptr;
    QLabel *MostraBanco = nullptr;
    QLineEdit *CodAgen = nullptr;
    QLineEdit *NumCheque = nullptr;
    QLineEdit *Conta = nullptr;
    QLineEdit *Dt_Emissao = nullptr;
    QLineEdit *Dt_Entrada = nullptr;
    QLineEdit *VlrCheque = nullptr;
    QLineEdit *edtCnpjCpf = nullptr;
    QLabel *LbSacado = nullptr;
    QLineEdit *Sacado = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtLimpar = nullptr;
    QPushButton *BtSair = nullptr;
    QPushButton *BtConfig = nullptr;

private:
    bool validaCampo(QLineEdit *campo, const QString &rotulo);
    bool Dt_EmissaoExit();
    bool Dt_EntradaExit();

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    bool m_infDadosAdicionais = false;
    QString m_bancoRecusado; // the bank whose configuration was declined for this line
    shell::TecladoDialogo *m_teclado = nullptr;
    std::unique_ptr<CamposCmc7> m_cmc7;
};

} // namespace pdv
