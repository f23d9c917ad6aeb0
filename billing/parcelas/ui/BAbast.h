#pragma once

#include "billing/parcelas/Abastecimentos.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace shell {
class TecladoDialogo;
}

namespace faturamento {

// "Baixar Abastecimentos": an invoice the branch already issued, then the pump fills it covers
// ticked in the picker and marked with its number and series.
class TFBAbast : public QDialog
{
    Q_OBJECT
public:
    explicit TFBAbast(QWidget *owner = nullptr);

    // The whole operation on `conexao` for `empresa`: false only when the marking failed (its
    // message shown). Cancelled: nothing marked, true.
    bool FExecuta(db::Conexao &conexao, const QString &empresa);
    // The typed invoice, refused in its box (the number cleared and focused).
    bool FValidaNota();
    // Asks for the fills and marks them, all or none.
    bool FBaixaAbastecimentos(const QString &numNf, const QString &serie);

    QRadioButton *RbUnica = nullptr, *RbSerieD = nullptr; // rgTipoNota
    QLineEdit *NumNF = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

private:
    db::Conexao *m_conexao = nullptr;
    QString m_empresa, m_numNf, m_serie;
    shell::TecladoDialogo *m_teclado = nullptr;
};

// "&Baixar Abastecimento" of the menu: a new dialog for each click, on the main connection and the
// current branch.
void instalaBaixaAbastecimentos();

} // namespace faturamento
