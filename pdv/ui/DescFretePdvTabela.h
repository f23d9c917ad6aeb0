#pragma once

#include "pdv/ui/DescFretePDV.h"

#include "shell/db/Conexao.h"

namespace pdv {

class TFreComboBox;

// "Descontos / Frete" with the freight table: a TBFRETE line and its quantity price the freight.
class TFDescFretePdvTabela : public QDialog, public IDescontoFretePDV
{
    Q_OBJECT
public:
    explicit TFDescFretePdvTabela(db::Conexao &conexao, QWidget *parent = nullptr);

    bool PInformaDescontoFrete(DadosDescontoFrete &dados, const Decimal &totalPedido) override;
    void BtOkDescClick();
    // Leaving the freight line: a valid code opens the quantity, none closes it at 0.
    bool FreFreteExit();

    TFreComboBox *FreFrete = nullptr;
    shell::EditorValor *Quantidade = nullptr;
    shell::EditorValor *Frete = nullptr;
    shell::EditorValor *DescontoValor = nullptr;
    shell::EditorValor *DescontoPerc = nullptr;
    QPushButton *BtOkDesc = nullptr;

private:
    void QuantidadeChange();

    Decimal m_totalPedido;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
