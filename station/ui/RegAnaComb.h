#pragma once

#include "station/AnalisesCombustivel.h"
#include "station/ui/FormModos.h"

#include <QDialog>

#include <optional>
#include <utility>

class QGroupBox;
class QStackedWidget;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace shell {
class EditorValor;
}

// "Registro das Análises de Qualidade": the receipts of fuel deliveries with one analysis per
// product, their search by period ("Pesquisa Análise Comb.") and their printouts.
namespace posto {

class TFPesqAnaComb : public QDialog
{
    Q_OBJECT
public:
    explicit TFPesqAnaComb(QWidget *pai = nullptr);
    // Shown modally: the period confirmed by Ok (both ends typed), none after Cancelar or Esc.
    static std::optional<std::pair<QDate, QDate>> FEscolhePeriodo(QWidget *pai, const QDate &inicial);

    QLineEdit *DataIni = nullptr, *DataFim = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

private:
    std::optional<std::pair<QDate, QDate>> m_periodo;
};

class TFRegAnaComb : public TFrmModos
{
    Q_OBJECT
public:
    explicit TFRegAnaComb(QWidget *parent = nullptr);

    void PAtivaModo(shell::ModoTela modo);
    bool NFRecebeExit2();
    void BtOkClick();
    void BtCancelarClick();
    void BtPesquisaClick();
    void BtImprimeClick();
    void BtIncItemClick();
    void BtAltItemClick();
    void BtExcItemClick();
    bool BtOkItemClick();
    void BtCancItemClick();
    // The receipt on screen, as it would be saved.
    ReciboAnalise recibo() const { return m_recibo; }

    QLineEdit *NFRecebe = nullptr, *DataEmissao = nullptr;
    QTableWidget *GridAnaComb = nullptr, *GridRecebe = nullptr;
    QGroupBox *Item = nullptr;
    // The item group shows the grid, or the editor in its place while an item is typed.
    QStackedWidget *PaginasItem = nullptr;
    QWidget *EditorItem = nullptr;
    QLineEdit *CodProd = nullptr, *NFProd = nullptr, *Coleta = nullptr, *Lacre = nullptr,
              *CodFornec = nullptr, *CodTrans = nullptr, *Placa = nullptr, *Motorista = nullptr,
              *RGMotorista = nullptr, *Analista = nullptr, *RespRecebe = nullptr, *Aspecto = nullptr,
              *CorProd = nullptr, *Densidade = nullptr, *Massa = nullptr, *TeorGasol = nullptr,
              *TeorAEHC = nullptr;
    shell::EditorValor *Quantidade = nullptr;
    QLabel *MostraProd = nullptr, *MostraFornec = nullptr, *MostraTrans = nullptr, *LbStatus = nullptr;
    QPushButton *BtIncluir = nullptr, *BtAlterar = nullptr, *BtExcluir = nullptr, *BtConsulta = nullptr,
                *BtImprime = nullptr, *BtPesquisa = nullptr, *BtOk = nullptr, *BtCancelar = nullptr,
                *BtSair = nullptr, *BtVoltar = nullptr, *BtIncItem = nullptr, *BtAltItem = nullptr,
                *BtExcItem = nullptr, *BtOkItem = nullptr, *BtCancItem = nullptr, *BtIncluiFornec = nullptr,
                *BtIncluiTransp = nullptr;

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    void PCarregaGridItens();
    void PHabilitaItens(bool editor);
    void PMostraItem(const ItemAnalise &i);
    void PHabilitaOpcao();
    // The codes left with Enter: a blank one opens its search, a typed one is padded and must be
    // registered; true when the focus may move on.
    bool FConfereProduto();
    // The supplier's invoice left with Enter: a number, padded to 8; blank or not a number refused.
    bool FConfereNotaProduto();
    bool FConfereFornecedor();
    bool FConfereTransportadora();
    void voltaAoCampo(QLineEdit *campo);
    bool m_carregado = false;
    bool m_imprimeAposConsulta = false; // Imprimir with no receipt asks its number first
    int m_itemEditado = -1;             // -1: a new item
    bool m_editandoItem = false;
    ReciboAnalise m_recibo;
    QWidget *m_painelPesquisa = nullptr;
};

} // namespace posto
