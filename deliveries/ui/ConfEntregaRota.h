#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace entregas {

// "Endereço de Entrega / Rota": the delivery address and route of a plan.
class TFConfEntregaRota : public QDialog
{
public:
    explicit TFConfEntregaRota(db::Conexao &conexao, QWidget *pai = nullptr);

    // `dados`: street address, neighbourhood, state, postal code (digits), route code, city code. True on
    // OK with the list refilled in the same order.
    bool FEditaEndereco(QStringList &dados);

    QLineEdit *Endereco, *Bairro, *Cep, *CodRota, *Estado, *CodCidade;
    QComboBox *MostraRota, *MostraCidade;
    QPushButton *BtOk, *BtCancela;

    // Each check shows its refusal and leaves the focus on the field; false when refused.
    bool FValidaEndereco();
    bool FValidaRotaDigitada();
    bool FValidaEstado();
    bool FValidaCidade(bool noOk);

private:
    void carregaCidades();
    void BtOkClick();

    db::Conexao &m_conexao;
    QString m_estadoDasCidades;
};

} // namespace entregas
