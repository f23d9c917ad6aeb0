#pragma once

#include "station/Encerrantes.h"
#include "station/ui/FormModos.h"

#include <QPointer>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace shell {
class EditorData;
}

// "Fechamento de Turnos": the shift closing by pump totalisers. Everything it reads, checks and
// writes is station/Encerrantes.h; the form holds the mode, the closing on show and the search.
namespace posto {

class TFEncerrantes : public TFrmModos
{
    Q_OBJECT
public:
    explicit TFEncerrantes(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodTurno = nullptr;
    QComboBox *MostraTurno = nullptr;
    shell::EditorData *DtAbertura = nullptr, *DtMovimento = nullptr;
    QPushButton *SpPesqTurnos = nullptr;
    QTabWidget *PCEncerra = nullptr;
    QTableWidget *GridBombas = nullptr, *GridProd = nullptr, *GridPesq = nullptr;
    QListWidget *MostraFrentistas = nullptr;
    std::array<QLineEdit *, kCamposFrentista> camposFrentista{}; // the attendant's fields
    QLineEdit *TotalFrent = nullptr;
    std::array<QLineEdit *, kCamposFrentista> totais{}; // "Total do Caixa", per field
    QLineEdit *Caixa = nullptr, *Movimento = nullptr, *MovimentoAux = nullptr, *Diferenca = nullptr,
              *DiferencaECF_Bomba = nullptr;
    QWidget *PPesq = nullptr;
    QLabel *LbPesq = nullptr, *LbStatus = nullptr;
    QPushButton *BtIncluir = nullptr, *BtAlterar = nullptr, *BtExcluir = nullptr, *BtConsultar = nullptr,
                *BtImprimir = nullptr, *BtPesquisar = nullptr, *BtOk = nullptr, *BtCancelar = nullptr,
                *BtAnterior = nullptr, *BtProximo = nullptr, *BtSair = nullptr;
    QPushButton *BtEncAutomatico = nullptr; // enabled in every state
    QPushButton *BtCompara = nullptr;       // hidden: F10
    QProgressBar *BarraProgress = nullptr;  // shown while the comparison reads the coupons

    // The automatic readings of the shift in the header (station/ui/ImpEncerrante.cpp).
    void BtEncAutomaticoClick();
    // Imprimir (F7): the options, the destination, then the closing report.
    void PImprime();
    // F10 on a stored closing: the comparison with its coupons; the form is then back to its
    // initial state.
    void BtComparaClick();

    const Encerramento &encerramento() const { return m_enc; }
    void PAtivaModo(shell::ModoTela modo);
    // The closing date confirmed with Enter: starts or opens the closing of the header.
    bool DtMovimentoExit2();
    bool CodTurnoExit2();
    void BtOkClick();
    void BtCancelarClick();
    void BtPesquisarClick();
    void PCarregaLinhaPesquisa(int linha);
    void BtAntClick();
    void BtProxClick();
    void SpPesqTurnosClick();
    // Enter in a reading cell of the nozzle grid.
    void PConfirmaCelula(int linha, int coluna);
    void PSelecionaFrentista(int indice);

    QSize sizeHint() const override { return {1120, 540}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    void carregaTabelas();
    void PExecutaOpcao();
    void PEstadoInicial();
    void PLimpaCampos();
    void PCabecalhoEnabled(bool sim);
    void PDadosEnabled(bool sim);
    void PMostraDados();
    void mostraBombas();
    void mostraProdutos();
    void mostraTotais();
    void mostraFrentista();
    void mostraPesquisa(bool sim);
    bool abreGravado();
    void excluiCarregado();
    void alteraCampo(CampoFrentista campo);

    db::Conexao &m_cx;
    QWidget *m_corpo = nullptr;
    bool m_tabelasLidas = false;
    bool m_carregado = false; // a stored closing on show (search or consultation)
    bool m_mostrando = false; // filling the widgets: no change is the user's
    ParametrosEncerrante m_param;
    DireitosEncerrante m_direitos;
    Encerramento m_enc;
    int m_frentista = -1;
    std::vector<ResumoEncerramento> m_pesquisa;
    int m_linhaPesquisa = -1;
};

} // namespace posto
