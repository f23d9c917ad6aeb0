#pragma once

#include "billing/parcelas/DadosClienteAv.h"

#include <QDialog>

#include <map>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace faturamento {

// "Dados do Cliente": the recipient of an invoice to the walk-in client, typed for this invoice
// only. Modal; OK writes the record back to the invoicing, Cancelar and Esc leave it as it was.
class TFDadosClienteAv : public QDialog
{
    Q_OBJECT
public:
    TFDadosClienteAv(db::Conexao &conexao, const QString &codOper, const QString &codCliente,
                     DestinatarioNota &destinatario, QWidget *parent = nullptr);

    // Each field by its control name (kCampoNome ...).
    QLineEdit *campo(const QString &nome) const;
    QLabel *LbCidade = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

    bool BtOkClick();

private:
    DestinatarioNota daTela() const;
    void naTela(const DestinatarioNota &d);
    bool confereCampo(const QString &nome);
    void mostraCidade();

    db::Conexao &m_conexao;
    DestinatarioNota &m_destinatario;
    std::map<QString, QLineEdit *> m_campos;
    QString m_pessoaFJ; // what the document's check found
    shell::TecladoDialogo *m_teclado = nullptr;
};

// The invoicing's walk-in step: opens the dialog (owned by the form) when FAbreDadosClienteAv says so
// and none is open already; true when it was shown.
bool PLancaDadosClienteAv(QWidget *formFatura, db::Conexao &conexao, const QString &codOper,
                          const QString &codCliente, DestinatarioNota &destinatario, bool forcar);

} // namespace faturamento
