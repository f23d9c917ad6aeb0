#pragma once

#include "billing/parcelas/ParcelasRec.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace faturamento {

// "Vencimento de Parcelas": the 24 instalments of an invoice whose order has no payment term.
// Modeless, one per invoicing form and freed with it; its OK writes the rows and the target total
// back into the invoicing's instalments and shows the invoicing form again.
class TFParcelasRec : public QDialog
{
    Q_OBJECT
public:
    // The invoicing form's dialog, made on first use with the form as its owner.
    static TFParcelasRec *doForm(QWidget *formFatura, db::Conexao &conexao, ParcelasDaFatura &fatura);

    void defineCliente(const QString &codigo, const QString &nome);
    void defineEmissao(const QDate &emissao);
    // The target total again from the invoice's amounts (the client's ISS flag among them).
    void PRecalculaTotal(const BaseAlvoParcelas &base);
    // The invoicing's instalments into the fields, shown without waiting.
    void abre();
    Decimal alvo() const { return m_modelo.alvo; }

    // The checks, the credit limit and the write-back; true when confirmed.
    bool BtOkClick();
    // Run after a confirmation (the invoicing refreshes what depends on the instalments).
    std::function<void()> confirmado;

    std::array<QLineEdit *, kParcelasInformadas> VencParc{};
    std::array<QLineEdit *, kParcelasInformadas> VlrParc{};
    QLabel *LbCliente = nullptr;
    QLabel *LbTotal = nullptr;
    QLabel *LbSoma = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

protected:
    bool event(QEvent *e) override;

private:
    TFParcelasRec(QWidget *formFatura, db::Conexao &conexao, ParcelasDaFatura &fatura);
    void carregaDaFatura();
    void leCampos();
    void mostraSoma();
    bool conferePassouLimite();

    db::Conexao &m_conexao;
    ParcelasDaFatura &m_fatura;
    ParcelasInformadas m_carregadas{};
    ModeloParcelasRec m_modelo;
    QString m_codCliente;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace faturamento
