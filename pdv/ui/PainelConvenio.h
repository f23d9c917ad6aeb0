#pragma once

#include "pdv/FaturamentoPdv.h"
#include "pdv/closing/ClosingState.h"
#include "pdv/closing/ConvenioEncerramento.h"

#include "shell/db/Conexao.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class TecladoDialogo;
}

namespace pdv {

// The closing's agreement tab ("Convênios"): agreement, registration, member and amount; OK takes
// the amount into the closing state, Cancelar (and Esc) leaves it as it was.
class PainelConvenio : public QWidget
{
    Q_OBJECT
public:
    PainelConvenio(db::Conexao &conexao, ClosingState &estado, QWidget *parent = nullptr);

    // Enter on the fields runs their checks through the form's keys.
    void ligaTeclas(shell::TecladoDialogo &teclado);

    // F6: false, with its message shown, when the sale is already paid.
    bool BtConvenioClick();
    void BtOkConvClick();
    void BtCancConvClick();
    // The cleaning of the closing empties the four fields.
    void PLimpaCampos();
    // The agreement last typed on the tab (the closing record keeps it).
    ConvenioEncerramento digitado() const;
    // An amount was taken after this order's closing had committed (the closing then refuses).
    bool pagamentoAposGravar() const { return m_aposGravar; }

    // Back to Encerramento with the totals shown again.
    std::function<void()> volta;
    // The Yes/No question of a registration already used; unset asks in a box.
    std::function<bool(const QString &)> pergunta;

    QLineEdit *Codigo = nullptr;
    QComboBox *MostraConvenio = nullptr;
    QLineEdit *Matricula = nullptr;
    QLineEdit *Conveniado = nullptr;
    QLineEdit *ValorConv = nullptr;
    QPushButton *BtOkConv = nullptr;
    QPushButton *BtCancConv = nullptr;

private:
    void PCarregaConvenios();
    void PMostraCodigo(const QString &codigo);
    bool CodigoExit(bool listaFocada);
    bool ValorConvExit();
    Decimal valorConv() const;
    void defineValor(const Decimal &v);

    db::Conexao &m_conexao;
    ClosingState &m_estado;
    std::vector<CartaoConvenio> m_cartoes;
    bool m_aposGravar = false;
};

} // namespace pdv
