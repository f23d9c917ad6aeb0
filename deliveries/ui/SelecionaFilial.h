#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace entregas {

// "Selecione Filial": the pick-up branch of a plan line.
class TFSelecionaFilial : public QDialog
{
public:
    explicit TFSelecionaFilial(db::Conexao &conexao, QWidget *pai = nullptr);

    // The chosen branch code, or empty on Cancel (an empty code on OK counts as none).
    QString PSelecionaFilial(QString &codEmpresa);

    QLineEdit *CodEmpresa;
    QComboBox *MostraEmpresa;
    QPushButton *BtOk, *BtSair;

    // On leaving the field with Enter and on OK; shows the refusal and keeps the focus.
    bool FValidaFilial(bool noOk);

private:
    void carregaFiliais();

    db::Conexao &m_conexao;
};

} // namespace entregas
