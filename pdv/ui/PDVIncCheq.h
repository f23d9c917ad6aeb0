#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/IncluiCheques.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class TecladoDialogo;
} // namespace shell

namespace pdv {

// What the cheque tab hands the run form: the tab's fields, the amount to pay by cheques, the entry
// date the run starts from and the credit rule (PARAFAT.ChecaLimiteClienteCheque).
struct EntradaIncCheq
{
    DadosTabCheque tab;
    Decimal valorCh;
    QDate dtEntrada;
    QString checaLimiteClienteCheque;
};

// "Inclusão de Cheques": a run of consecutive cheques of one account built as grid rows, edited, and
// put into the closing's cheque list on Ok.
class TFPDVIncCheq : public QDialog
{
    Q_OBJECT
public:
    TFPDVIncCheq(EstadoEncerramento &estado, db::Conexao &conexao, const shell::Sessao &sessao,
                 const EntradaIncCheq &entrada, QWidget *parent = nullptr);

    // The sale type takes only cash; the amount already to cover by the client's credit.
    void PInicializa(bool somenteAVista, const Decimal &aCobrir);
    // True once Ok took the run.
    bool confirmado() const { return m_confirmado; }

    // Shown modally; true when the run was taken.
    static bool FIncluiCheques(EstadoEncerramento &estado, db::Conexao &conexao, const shell::Sessao &sessao,
                               const EntradaIncCheq &entrada, bool somenteAVista, const Decimal &aCobrir,
                               QWidget *parent = nullptr);

    void BtIncCheqClick();
    void BtOkClick();
    void BtLimparClick();
    std::vector<LinhaIncCheq> linhas() const;

    QLineEdit *EdtNumCheqIni = nullptr;
    QLineEdit *EdtNumCheqFim = nullptr;
    QLineEdit *NumVlrCheq = nullptr;
    QPushButton *BtIncCheq = nullptr;
    QTableWidget *GridIncCheq = nullptr;
    QLineEdit *NumTotal = nullptr;
    QLineEdit *NumTotalCheq = nullptr;
    QLineEdit *NumRest = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancela = nullptr;
    QPushButton *BtLimpar = nullptr;
    QLabel *LbParcelamento = nullptr;
    QLabel *LbSairGrade = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void PTotalizaCheques();
    void titulos();
    bool linhaComEnter(int linha);
    bool FValidaDatas();
    bool FGravaCheques();
    bool FVerificaLimiteCredito(const Decimal &valor);
    void mostraLinhas(const std::vector<LinhaIncCheq> &linhas);

    EstadoEncerramento &m_estado;
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    EntradaIncCheq m_entrada;
    bool m_somenteAVista = false;
    Decimal m_aCobrir;
    bool m_liberado = false;
    bool m_confirmado = false;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
