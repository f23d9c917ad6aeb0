#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Configuração do Kardex": the days proposed as the screen's period and the order of its
// navigation, for every workstation.
namespace estoque {

class TFConfigKardex : public QDialog
{
    Q_OBJECT
public:
    explicit TFConfigKardex(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *NumeroDias = nullptr;
    QCheckBox *CkOrdemAlfabetica = nullptr;
    QPushButton *BtOk = nullptr, *BtSair = nullptr;

    void PMostraConfiguracao();
    void PGravaConfiguracao();
    void BtOkClick();

private:
    db::Conexao &m_conexao;
};

} // namespace estoque
