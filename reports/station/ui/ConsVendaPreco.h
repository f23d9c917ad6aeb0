#pragma once

#include "reports/station/RelatoriosGerencia.h"
#include "shell/ui/FrmBasico.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class EditorData;
}

// "Consulta de Vendas por preço praticado": a branch, the period and a shift filter the fuel order
// items into the grid; Imprimir prints the rows kept by the consult, "Nova Consulta" clears the
// filters and the grid and leaves the totals.
namespace relatorios {

class TFConsVendaPreco : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFConsVendaPreco(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodEmpresa = nullptr, *CodTurno = nullptr;
    QComboBox *MostraEmpresa = nullptr, *MostraTurno = nullptr;
    shell::EditorData *DateIni = nullptr, *DateEnd = nullptr;
    QTableWidget *GridPesquisa = nullptr;
    QPushButton *BtConsultar = nullptr, *BtImprimir = nullptr, *BtNovaConsulta = nullptr, *BtSair = nullptr;
    QLineEdit *NeQuantidadeTotal = nullptr, *NeValorTotal = nullptr;
    QLabel *Processo = nullptr;
    // "C" consult, "L" print, "N" new consult; empty when idle.
    QString OperacaoConsulta;

    void BtConsultarClick();
    void BtImprimirClick();
    void BtNovaConsultaClick();
    bool FValidaFiltros();
    // `origem`: empty (the consult button), "EDIT" or "LOOKUP".
    bool FValidaEmpresa(const QString &origem);
    void PValidaTurno(const QString &origem);
    bool FValidaDataFiltro(shell::EditorData *data);
    void PHabilitaFiltros(bool sim);
    void PLimpaCampos();
    void PLimpaGrade();
    const std::vector<LinhaVendaPreco> &linhas() const { return m_linhas; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void PExecutaOperacao();
    void PConsulta();
    void PImprime();
    void PProcesso();

    db::Conexao &m_cx;
    std::vector<ItemLista> m_empresas, m_turnos;
    std::vector<LinhaVendaPreco> m_linhas;
    TotaisVendaPreco m_totais;
    // The open list was last answered by the mouse (its row picked with it), not by a key.
    bool m_listaPeloMouse = false;
    std::vector<const QWidget *> m_vistasListas; // the lists' pop-up windows
};

} // namespace relatorios
