#pragma once

#include "clients/ConsultaSelecao.h"
#include "shell/ui/FrmBasico.h"

#include <functional>
#include <map>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;

namespace clientes {

class TCampoCodificado;
class TCartasSelecao;
class TEtiquetasSelecao;

// "Seleção de Clientes": clients chosen by their criteria and shown in a grid ("Procura", mode 1)
// or printed as "LISTAGEM DE CLIENTES" ("Lista", mode 2) with the columns configured for
// FFILTROCL.
class TFFiltroCl : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFFiltroCl(db::Conexao *conexao = nullptr, QWidget *parent = nullptr);

    int Tag = 1;
    // The items of rgRelatorio in mode 2.
    static constexpr int IndiceTotal = 0, IndiceTabulado = 1, IndiceParcial = 2;
    QTabWidget *PageControl1 = nullptr;
    QButtonGroup *Ordem = nullptr, *rgInativos = nullptr, *rgBloqueados = nullptr, *rgOrdemRel = nullptr,
                 *rgRelatorio = nullptr, *Grupos = nullptr;
    QLineEdit *ClienteInic = nullptr, *ClienteFim = nullptr, *NomeInicial = nullptr, *NomeFinal = nullptr;
    QLineEdit *TipoPessoa = nullptr, *Bairro = nullptr, *MesIni = nullptr, *MesFim = nullptr;
    QLineEdit *edtDataIni = nullptr, *edtDataFim = nullptr;
    QComboBox *MostraTipoPes = nullptr;
    TCampoCodificado *CodEmpresa = nullptr, *CodPraca = nullptr, *Estado = nullptr, *CodCidade = nullptr,
                     *CodClasCli = nullptr, *CodSegmento = nullptr, *CodVendedor = nullptr,
                     *CodTranspt = nullptr, *CodRota = nullptr, *edtFormaPagamento = nullptr,
                     *edtPrazoPagamento = nullptr, *CodResponsavel = nullptr;
    // "Contrato": "Com", "Sem", "Ambos"; with CodResponsavel shown only under the installation
    // variant SelecaoContratoResponsavel.
    QButtonGroup *RgContrato = nullptr;
    QCheckBox *chkPeriodo = nullptr, *CkExcel = nullptr;
    QPushButton *BitBtn1 = nullptr, *btGruProd = nullptr;
    QLabel *LbStatusSelecionados = nullptr, *LbGruposSelecionados = nullptr, *BarraStatus = nullptr;
    QTableWidget *GridVendas = nullptr;
    QPushButton *BtOk = nullptr, *BtVoltar = nullptr, *BtConfig = nullptr, *BtLimpar = nullptr;
    QString StatusSelecionados, GruposSelecionados;
    // Mode 0: the pages "Dados para Cartas" and "Docs. Selecionados".
    TCartasSelecao *Cartas = nullptr;
    // Mode 3: the label report choice and the page "Visualização".
    TEtiquetasSelecao *Etiquetas = nullptr;

    // The opening operation: the mode (0 letters, 1 Procura, 2 Lista, 3 labels) and its set-up.
    void PAbreSelecao(int modo);
    void BtOkClick();
    void BtLimparClick();
    void BtConfigClick();
    void PLimpaSelecao();
    // Every field check in order; false at the first refusal (shown, field cleared and focused).
    bool FValidaCriterios();
    bool confere(QWidget *campo);
    CriteriosSelecao criterios() const;
    const GradeClientes &grade() const { return m_grade; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    // Never while a run is going on.
    bool FPodeFechar(int &tecla) override;

private:
    bool recusa(QWidget *campo, const QString &mensagem);
    void mostraGrade(bool mostra);
    void OrdemClick();
    bool intocado() const;
    shell::TListagemConfigurada &colunas();
    void imprimeTabulado();
    // "Total" (the full list) or "Parcial".
    void imprimeLista(bool parcial);
    void exportaPlanilha();

    QGroupBox *m_selecao = nullptr, *m_grupoOrdem = nullptr, *m_grupos = nullptr, *m_grupoRelatorio = nullptr,
              *m_grupoOrdemRel = nullptr;
    QLabel *m_rotuloFaixa = nullptr;
    std::map<QWidget *, std::function<bool()>> m_verificacoes;
    std::vector<QWidget *> m_ordemVerificacoes;
    std::unique_ptr<shell::TListagemConfigurada> m_colunas;
    GradeClientes m_grade;
    bool m_configurou = false;
    bool m_emExecucao = false;
    bool m_cancelado = false; // Esc's question answered Yes during a run
    bool m_contratoResponsavel = false;
    QGroupBox *m_grupoContrato = nullptr;
};

// The client form's "P&rocura" (1), "&Lista" (2) and "E&tiquetas" (3) and the menu item "Cartas e
// E-&mails" (0, the letters): the one selection, created on first use.
TFFiltroCl *abreSelecaoClientes(int modo);

} // namespace clientes
