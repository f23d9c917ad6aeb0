#pragma once

#include "pdv/encerramento/PreencheParcelas.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class EditorData;
class EditorInteiro;
class EditorValor;
class TecladoDialogo;
} // namespace shell

namespace pdv {

// "Financiamento": the amount split into at most 24 dated instalments, with a down payment and an
// interest rate. Works on the caller's list, written back only on Ok.
class TFPreencheParcelas : public QDialog
{
    Q_OBJECT
public:
    explicit TFPreencheParcelas(QWidget *parent = nullptr);

    // True when the user confirmed; the first 24 entries of the list then hold the form's pairs.
    bool FPreencheParcelas(ListaEncerramento<ParcelaEncerramento, kMaxParcelas> &lista, const Decimal &total,
                           bool mostraJuros, bool geraReceberAVista);

    // The list shown without waiting (FPreencheParcelas before its modal loop).
    void PCarregaParcelas(const ListaEncerramento<ParcelaEncerramento, kMaxParcelas> &lista,
                          const Decimal &total, bool mostraJuros, bool geraReceberAVista);
    const EstadoPreencheParcelas &estado() const { return m_e; }

    bool QuantParcExit();
    bool TxJurosExit();
    bool DtEntradaExit();
    bool PValidaData(int indice);
    void BtOkClick();
    void BtLimparClick();

    QLineEdit *TotalDoPedido = nullptr;
    shell::EditorValor *TxJuros = nullptr;
    shell::EditorInteiro *QuantParc = nullptr;
    shell::EditorValor *Entrada = nullptr;
    shell::EditorData *DtEntrada = nullptr;
    QLineEdit *ParcelaFix = nullptr;
    QLineEdit *ParJuros = nullptr;
    QLineEdit *TotalParcelas = nullptr;
    QLineEdit *TotalJuros = nullptr;
    std::array<shell::EditorData *, kParcelasFormulario> VencParc{};
    std::array<shell::EditorValor *, kParcelasFormulario> VlrParc{};
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;
    QPushButton *BtLimpar = nullptr;

private:
    void leTela();
    void mostraTela();
    // Shows the refusal; false when refused.
    bool mostra(const shell::Recusa &r);

    EstadoPreencheParcelas m_e;
    std::vector<QWidget *> m_juros; // the interest fields and their captions
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
