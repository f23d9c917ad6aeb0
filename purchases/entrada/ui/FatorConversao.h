#pragma once

#include "purchases/entrada/ConversaoUnidade.h"

#include <QDialog>

namespace shell {
class EditorValor;
}
class QLineEdit;
class QPushButton;

namespace compras {

// "Fator de Conversão": the unit an item arrives in, the factor to the product's stock unit and
// whether quantities are multiplied ("M") or divided ("D") by it.
class TselFatorConversao : public QDialog
{
public:
    explicit TselFatorConversao(QWidget *pai = nullptr);

    void mostra(const TFatorConversao &fator);
    // The fields as confirmed (valid after "&Ok" accepted).
    const TFatorConversao &resultado() const { return m_resultado; }

    // The dialog shown modally: the record confirmed, or `fator` unchanged when it was closed
    // any other way.
    static TFatorConversao PSelecionaFatorConversao(const TFatorConversao &fator, QWidget *pai = nullptr);

    QLineEdit *unEnt() const { return m_unEnt; }
    shell::EditorValor *fatorConv() const { return m_fator; }
    QLineEdit *multDivide() const { return m_multDivide; }

private:
    void confirma();
    void limpa();
    bool vazio() const;

    QLineEdit *m_unEnt = nullptr;
    QLineEdit *m_unSaida = nullptr;
    shell::EditorValor *m_fator = nullptr;
    QLineEdit *m_multDivide = nullptr;
    TFatorConversao m_resultado;
};

} // namespace compras
