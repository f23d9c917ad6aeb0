#pragma once

#include "stock/ImportaOrcamento.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}

namespace estoque {

// "Pesquisa de Orçamento": the open quotes of a period; Enter or double click picks one.
class TFPesqOrc : public QDialog
{
    Q_OBJECT
public:
    explicit TFPesqOrc(db::Conexao &conexao, QWidget *parent = nullptr);

    // The picked quote's number; empty when cancelled (or OK on an empty grid).
    QString FPesquisaOrcamento(const QString &empresa);
    // What showing the dialog does: blank dates filled, the grid left empty until F9.
    void prepara(const QString &empresa);
    // "F9 - Pesquisar".
    void pesquisa();
    QString escolhido() const { return m_escolhido; }

    QLineEdit *DataIni = nullptr, *DataFim = nullptr, *CodCliente = nullptr, *NomeCliente = nullptr;
    QComboBox *Ordem = nullptr;
    QTableWidget *GridPesqOrc = nullptr;
    QPushButton *BtPesquisar = nullptr, *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;

private:
    bool datas();
    bool validaCliente();
    void seleciona();
    void limpa();
    void limpaGrade();

    db::Conexao &m_conexao;
    QString m_empresa;
    QString m_escolhido;
};

} // namespace estoque
