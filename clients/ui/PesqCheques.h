#pragma once

#include "shell/db/Conexao.h"
#include "shell/ui/FrmBasico.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStatusBar;
class QLabel;
class QTableWidget;

// "Pesquisa de Cheques em Aberto" and "Configurações do IP das Filiais".
namespace clientes {

struct ChequeAberto;

class TFPesqCheques : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    // Without a connection the form works on the main window's.
    explicit TFPesqCheques(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    QLineEdit *CgcCpf = nullptr, *MostraCliente = nullptr;
    QTableWidget *GridCheques = nullptr;
    QLabel *Painel0 = nullptr, *Painel1 = nullptr;
    QPushButton *btPesqLocal = nullptr, *btPesqFiliais = nullptr, *btConfig = nullptr, *btLimpar = nullptr,
                *btSair = nullptr, *btParar = nullptr;

    void btPesqLocalClick();
    void btPesqFiliaisClick();
    void btLimparClick();
    bool buscando() const { return m_buscando; }

protected:
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    bool FPodeFechar(int &tecla) override;

private:
    bool confereDocumento(QString *digitos);
    void esvaziaGrid();
    void adiciona(const ChequeAberto &c, bool primeiraDaFilial, const QString &oculto);
    void habilitaBotoes(bool habilitados);
    bool cancelou();
    void progresso();

    bool m_buscando = false;
    bool m_cancelada = false;
    int m_pontos = 0;
    int m_linhas = 0;
};

class TFConfigIP : public QDialog
{
    Q_OBJECT
public:
    TFConfigIP(db::Conexao &conexao, QWidget *parent = nullptr);
    QTableWidget *GridFiliais = nullptr;
    void btOkClick();

private:
    db::Conexao &m_conexao;
};

} // namespace clientes
