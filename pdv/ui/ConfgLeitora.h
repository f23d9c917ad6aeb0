#pragma once

#include "pdv/encerramento/LeitoraCheques.h"
#include "shell/db/Conexao.h"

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

// "Configuração do Leitor de Cheques": a cheque passed through the reader shows where its account
// lies; four buttons move the window over the line and Ok stores it for the bank (CONFLEITOR).
class TConfgLeitora : public QDialog
{
    Q_OBJECT
public:
    explicit TConfgLeitora(db::Conexao &conexao, QWidget *parent = nullptr);
    ~TConfgLeitora() override;

    // Shown modally.
    static void FConfigura(db::Conexao &conexao, QWidget *parent = nullptr);

    void CodBarraChange();
    void BtMaisEClick();
    void BtMenosEClick();
    void BtMenosDClick();
    void BtMaisDClick();
    void BtOkClick();
    void PLimpaCampos();
    const JanelaConta &janela() const { return m_janela; }

    QLineEdit *CodBarra = nullptr;
    QLineEdit *CodBanco = nullptr;
    QLabel *MostraBanco = nullptr;
    QLineEdit *CodAgen = nullptr;
    QLineEdit *NumCheque = nullptr;
    QLineEdit *Conta = nullptr;
    QPushButton *BtMaisE = nullptr;
    QPushButton *BtMenosE = nullptr;
    QPushButton *BtMenosD = nullptr;
    QPushButton *BtMaisD = nullptr;
    QPushButton *BtLimpar = nullptr;
    QPushButton *BtSair = nullptr;
    QPushButton *BtOk = nullptr;

private:
    bool temLinha(bool limpa);
    void mostraConta();

    db::Conexao &m_conexao;
    JanelaConta m_janela;
    shell::TecladoDialogo *m_teclado = nullptr;
    std::unique_ptr<CamposCmc7> m_cmc7;
};

} // namespace pdv
