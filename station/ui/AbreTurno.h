#pragma once

#include "station/AberturaTurno.h"
#include "station/ListaTurnos.h"
#include "station/ui/FormModos.h"

#include <QPointer>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace shell {
class EditorData;
}

// "Abertura de Turno": which attendants work a shift over a period. The checks and the write are
// station/AberturaTurno.h; the form holds the mode, the opening loaded and the search list.
namespace posto {

class TFAbreTurno : public TFrmModos
{
    Q_OBJECT
public:
    explicit TFAbreTurno(db::Conexao &conexao, QWidget *parent = nullptr);

    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QLineEdit *HoraIni = nullptr, *HoraFim = nullptr, *CodTurno = nullptr;
    QComboBox *MostraTurno = nullptr;       // description and code of every shift
    QListWidget *ListaFrentistas = nullptr; // "code  name", ticked when working
    QLabel *LbStatus = nullptr;
    QPushButton *BtIncluir = nullptr, *BtAlterar = nullptr, *BtExcluir = nullptr, *BtConsultar = nullptr,
                *BtImprimir = nullptr, *BtPesquisar = nullptr, *BtOk = nullptr, *BtCancelar = nullptr,
                *BtAnterior = nullptr, *BtProximo = nullptr, *BtSair = nullptr;
    QWidget *PainelLista = nullptr; // "  Listagem de Turnos em Aberto"
    QTableWidget *GridTurnos = nullptr;

    // "" idle, "I", "A", "E", "C", "P".
    void PAtivaModo(shell::ModoTela modo);

    // The field checks, as Enter runs them; false keeps the focus on the refused field.
    bool DataIniExit2();
    bool DataFimExit2();
    bool HoraIniExit2();
    bool HoraFimExit2();
    bool CodTurnoExit2(bool confirmando);
    bool ListaFrentistasExit2();

    void BtOkClick();
    void BtCancelarClick();
    void BtPesquisarClick();
    // The opening of a line of the search list, shown.
    void PCarregaLinha(int linha);
    void BtProxClick();
    void BtAntClick();

    // Imprimir: the shift report of the menu (its placeholder until the station reports exist).
    std::function<void()> abreRelatorio;

    QSize sizeHint() const override { return {720, 520}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    // The shifts, the sellers and the rounding mode, read once the form is first shown.
    void carregaTabelas();
    void PExecutaOpcao();
    void PEstadoInicial();
    void limpaCampos();
    void habilitaCampos(bool sim);
    void habilitaPeriodo(bool sim);
    void PMostraDados(const AberturaGravada &a, bool periodo, const QDate &dIni = {}, const QTime &hIni = {},
                      const QDate &dFim = {}, const QTime &hFim = {});
    void mostraLista(bool sim);
    // The attendant list with a current row, so that Space ticks at once.
    void focaFrentistas();
    void mostraDescricaoTurno();
    void excluiCarregada(bool perguntar);
    AberturaTurno aberturaNaTela() const;

    db::Conexao &m_cx;
    QWidget *m_corpo = nullptr;
    bool m_tabelasLidas = false;
    bool m_aberturaCarregada = false; // shown by Consulta or the search list
    AberturaGravada m_aberta;         // the opening shown, its rows and controls
    std::vector<TurnoAberto> m_lista;
    int m_linhaLista = -1;
};

} // namespace posto
