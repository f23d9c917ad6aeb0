#pragma once

#include "station/EstadoDadosRedZ.h"
#include "station/ui/FormModos.h"

#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class EditorData;
class EditorValor;
} // namespace shell

// "Cadastro de Dados Gerais da Redução Z": the counters of each fiscal printer's Reduction Z keyed
// by hand, and their listing. The modes and checks are posto::TEstadoDadosRedZ; the form copies
// its fields into it, runs it and shows what it says, with the user's level on the buttons.
namespace posto {

class TFDadosRedZ : public TFrmModos
{
    Q_OBJECT
public:
    explicit TFDadosRedZ(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *ECF = nullptr;
    shell::EditorData *DtUltRed = nullptr;
    QLineEdit *NumUltRed = nullptr;
    // "Grande Total" ... "Acréscimos Financ.", in the order of ColunasValoresRedZ.
    std::array<shell::EditorValor *, QuantidadeValoresRedZ> Valores{};
    QWidget *PainelPesquisa = nullptr;
    QLineEdit *PesqECF = nullptr;
    shell::EditorData *PesqDtUltRed = nullptr;
    QTableWidget *GridPesq = nullptr;
    QLabel *LbStatus = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr, *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr,
                *BtCons = nullptr, *BtLista = nullptr, *BtPesq = nullptr, *BtSair = nullptr,
                *BtLimpar = nullptr, *BtVoltar = nullptr;

    const TEstadoDadosRedZ &estado() const { return m_estado; }

    void BtOkClick();
    void BtCancelarClick();
    void BtListaClick();
    void BtLimparClick();
    void GridPesqEscolhe(int linha);

    QSize sizeHint() const override { return {800, 400}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    void ativaModo(shell::ModoTela m);
    void leCampos();
    void aplica();

    db::Conexao &m_cx;
    TEstadoDadosRedZ m_estado;
    QWidget *m_corpo = nullptr;
};

} // namespace posto
