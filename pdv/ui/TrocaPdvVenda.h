#pragma once

#include "pdv/TrocaVenda.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

// "Formulário de Troca": the goods a client brings back, over ModeloTroca; keyboard-first (Enter
// moves on, Esc clears the number or leaves, Delete removes a row).
namespace pdv {

// What the form answers its caller.
struct ResultadoFormTroca
{
    bool confirmada = false;
    ConfirmacaoTroca dados;
    bool excluida = false; // the stored exchange order was deleted on leaving
    Decimal devolvido;     // unconfirmed from the closing: the value given back to its discount
};

class TFTrocaPdvVenda : public QDialog
{
    Q_OBJECT
public:
    TFTrocaPdvVenda(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTroca contexto,
                    const EstadoTroca &atual, QWidget *parent = nullptr);
    ~TFTrocaPdvVenda() override;

    const ResultadoFormTroca &resultado() const { return m_resultado; }
    ModeloTroca &modelo() { return *m_modelo; }

    QLineEdit *CodPedido = nullptr;
    QLineEdit *DataPedido = nullptr;
    QLineEdit *CodCliente = nullptr, *MostraCliente = nullptr;
    QLineEdit *CodVendedor = nullptr, *MostraVendedor = nullptr;
    QTableWidget *StringTroca = nullptr;
    QListWidget *ListaGrade = nullptr;
    QLineEdit *VlrPedido = nullptr, *VlrTroca = nullptr, *VlrLiquido = nullptr;
    QWidget *PanelSenha = nullptr;
    QLineEdit *Senha = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    void CodPedidoExit();
    void SenhaExit();
    void PEnterGrade();
    void PTeclaDelete();
    void PAbreGrades(int linha);
    void PEscolheGrade();
    void BtOkClick();
    void BtLimparClick();
    void PMostraLinhas();
    void PMostraCabecalho();
    void PVai(int linha, ColunaTroca coluna);
    bool FPodeSair();

    db::Conexao &m_conexao;
    std::unique_ptr<ModeloTroca> m_modelo;
    ParametrosTroca m_param;
    QString m_mascQuant, m_mascPreco;
    ResultadoFormTroca m_resultado;
    bool m_saindo = false;
};

// FInformaTroca's form: shown modally over `pai`.
ResultadoFormTroca FMostraTrocaPdvVenda(QWidget *pai, db::Conexao &conexao, const shell::Sessao &sessao,
                                        const ContextoTroca &contexto, const EstadoTroca &atual);

} // namespace pdv
