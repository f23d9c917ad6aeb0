#pragma once

#include "pdv/ConsultaPedido.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class EditorData;
class TecladoDialogo;
} // namespace shell

namespace pdv {

// "Informar filtros": the period, only orders not yet closed, the client and, where PARAFAT asks
// for it, the second sale number of the counter orders the order screen's search lists. It only
// collects and checks them; the screen searches with filtro() (FPesquisaPedidos).
class TFDlgPesqPDVNFisc : public QDialog
{
    Q_OBJECT
public:
    TFDlgPesqPDVNFisc(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent = nullptr);

    // The start-date, end-date and client checks in this order; accepted only when all pass.
    void BtOkClick();
    void BtCancelarClick();

    // The checks of leaving a field with Enter; true when it may be left.
    bool DataIniExit();
    bool DataFimExit();
    bool CodClienteExit(bool comEnter);
    void PedidoClienteExit();

    // The values once accepted.
    FiltroPedidos filtro() const;

    // Shows the dialog modally: the filter when Ok, nothing when cancelled (Cancelar, Esc, closing).
    static std::optional<FiltroPedidos> FEscolhe(db::Conexao &conexao, const shell::Sessao &sessao,
                                                 QWidget *parent = nullptr);

    shell::EditorData *DataIni = nullptr;
    shell::EditorData *DataFim = nullptr;
    QCheckBox *ckSomenteNaoFaturados = nullptr;
    QLineEdit *CodCliente = nullptr;
    QLineEdit *MostraCliente = nullptr;
    QLabel *LblSegNum = nullptr;
    QLineEdit *PedidoCliente = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;

private:
    bool aplicaDatas(const DatasFiltro &d);

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace pdv
