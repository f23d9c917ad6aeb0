#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace db {
class Conexao;
}
namespace shell {
class TecladoDialogo;
}

namespace boletos {

// "Não gerar boletos para": the payment terms ticked here print no boleto. One instance, made on
// first use; shown modally.
class TFPrazosnaogerarboletos : public QDialog
{
    Q_OBJECT
public:
    static TFPrazosnaogerarboletos &instancia(db::Conexao &conexao);
    // Lists the terms and shows the dialog until OK or Cancelar.
    int executa();

    bool BtOkClick();

    QListWidget *ListaPrazos = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

private:
    explicit TFPrazosnaogerarboletos(db::Conexao &conexao);

    db::Conexao *m_conexao;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace boletos
