#pragma once

#include "prescriptions/PesquisaMedicos.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace receitas {

// "Pesquisa Médicos": the doctors whose name begins with what is typed (Enter searches); Enter in the
// grid, a double click or Ok chooses, Esc and Sair leave without a choice.
class TFormPesquisaMedicos : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPesquisaMedicos(db::Conexao &conexao, QWidget *pai = nullptr);

    // Shows the search; the chosen doctor's code, empty without a choice.
    static QString FPesquisaMedico(db::Conexao &conexao, QWidget *pai = nullptr);

    QLineEdit *EditNome = nullptr;
    QTableWidget *Grid = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    QString escolhido() const { return m_escolhido; }

private:
    void pesquisa();
    void escolhe();
    void limpa();

    db::Conexao &m_conexao;
    std::vector<MedicoPesquisado> m_linhas;
    QString m_escolhido;
};

} // namespace receitas
