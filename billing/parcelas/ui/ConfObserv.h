#pragma once

#include "billing/parcelas/ObservacoesNota.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace faturamento {

// "Configurar campos de observação da NF.": the invoices' default observation and additional-data
// texts. One instance, made on first use; shown modally.
class TFConfObserv : public QDialog
{
    Q_OBJECT
public:
    static TFConfObserv &instancia(db::Conexao &conexao);
    // Reads the texts and shows the dialog until OK or Cancelar.
    int executa();

    bool BtOkClick();

    QPlainTextEdit *Observacao = nullptr;
    QPlainTextEdit *DadosAdic = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

private:
    explicit TFConfObserv(db::Conexao &conexao);

    db::Conexao *m_conexao;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace faturamento
