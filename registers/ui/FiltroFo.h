#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace db {
class Conexao;
}

// The supplier listing filter "Seleção para Listagem" of the supplier register.
namespace cadastros {

class TFFiltroFo : public QDialog
{
    Q_OBJECT
public:
    explicit TFFiltroFo(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    // The use, as the supplier register sets it: 0 listing and 2 labels are shown modally, 1
    // selection modelessly. Returns the dialog's result for the modal uses, 0 otherwise.
    int PMostra(int tag);

    // The codes chosen (empty: any).
    QString codTipo() const;
    QString codCidade() const;
    QString contaContabil() const;
    QString contaCaixa() const;

    QComboBox *CbTipo = nullptr, *CbCidade = nullptr, *CbContaCtb = nullptr, *CbContaCx = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;
};

// Created once; the supplier register clears it when it closes.

} // namespace cadastros
