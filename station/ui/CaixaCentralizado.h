#pragma once

#include "shell/ui/FrmBasico.h"
#include "station/CaixaCentralizado.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Caixa Centralizado": the day's statement, and "Configuração do Caixa Centralizado", its typed
// amounts and the cash accounts of each kind of receipt and payment.
namespace posto {

class TFConfigCxaCentr : public QDialog
{
    Q_OBJECT
public:
    TFConfigCxaCentr(db::Conexao &conexao, QWidget *pai = nullptr);

    // Shown modally; true when Ok saved the day.
    static bool FConfigura(db::Conexao &conexao, QWidget *pai);

    void BtOkClick();
    void PMostraContaCx();

    QLineEdit *DataMov = nullptr;
    std::vector<QLineEdit *> Valores; // the seven amounts, in the table's order
    QComboBox *CbFuncoes = nullptr, *CbConteudo = nullptr;
    QListWidget *ListaContaCx = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

private:
    void PMontaConteudo();
    void marcaConta(int linha);
    db::Conexao &m_conexao;
    QString m_empresa;
    QDate m_dia;
    std::vector<AtribuicaoConta> m_copia; // the branch's assignments until Ok
    std::vector<ContaCaixa> m_contas;
    bool m_preenchendo = false;
};

class TFCaixaCentr : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFCaixaCentr(QWidget *parent = nullptr);

    void PMostraCxCentralizado();
    void BtSalvarClick();
    void BtImprimeClick();
    // The file the statement is saved to (a save dialog unless set).
    std::function<QString(QWidget *)> escolheArquivo;

    QPlainTextEdit *MemoCxCentralizado = nullptr;
    QPushButton *BtConfig = nullptr, *BtAtualiza = nullptr, *BtImprime = nullptr, *BtSalvar = nullptr,
                *BtSair = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
};

} // namespace posto
