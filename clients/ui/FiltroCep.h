#pragma once

#include "clients/Cep.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}

namespace clientes {

// "Filtro de CEP": criteria, order and a grid of postal codes; Enter or a double click on a row
// answers it. Created for each use (see pesquisa()).
class TFFiltroCep : public QDialog
{
    Q_OBJECT
public:
    explicit TFFiltroCep(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    // Shows the dialog modally; the chosen row's address, or five empty texts when cancelled.
    void PPesquisaCep(REndereco &endereco);
    // The city code of the grid's current row ("" without one).
    QString PBuscaCodCidade();

    // What a caller does: the dialog made for this use, then freed.
    static REndereco pesquisa(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    void BtOkClick();
    void BtLimparClick();

    QLineEdit *EdtRua = nullptr, *EdtBairro = nullptr, *EdtCidade = nullptr, *EdtEstado = nullptr,
              *EdtCep = nullptr;
    QLabel *LCep = nullptr;
    QButtonGroup *Ordem = nullptr;
    QTableWidget *DBGradeCEP = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtVoltar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    db::Conexao *conexao() const;
    void escolhe();
    void mostra(const std::vector<LinhaCep> &linhas);

    db::Conexao *m_conexao;
    std::vector<LinhaCep> m_linhas;
    bool m_aberto = false; // a result is shown
};

} // namespace clientes
