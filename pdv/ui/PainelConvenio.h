#pragma once

#include "pdv/FaturamentoPdv.h"
#include "pdv/encerramento/ConvenioEncerramento.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/ui/PainelPagamento.h"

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
class PainelConvenio : public PainelPagamento
{
    Q_OBJECT
public:
    PainelConvenio(db::Conexao &conexao, EstadoEncerramento &estado, QWidget *parent = nullptr);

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

    std::vector<CartaoConvenio> m_cartoes;
};

} // namespace pdv
