#pragma once

#include "shell/ui/FrmCadastroBasico.h"
#include "station/AnalisesCombustivel.h"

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

// A register on the base form (posto::descricaoAnalisesCombustivel()): the receipt's number is the
// key, its items sit under it in a grid, each typed in an editor that takes the grid's place.
class TFRegAnaComb : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFRegAnaComb(QWidget *parent = nullptr);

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
    QLabel *MostraProd = nullptr, *MostraFornec = nullptr, *MostraTrans = nullptr;
    QPushButton *BtIncluir = nullptr, *BtAlterar = nullptr, *BtExcluir = nullptr, *BtConsulta = nullptr,
                *BtImprime = nullptr, *BtPesquisa = nullptr, *BtOk = nullptr, *BtCancelar = nullptr,
                *BtSair = nullptr, *BtVoltar = nullptr, *BtIncItem = nullptr, *BtAltItem = nullptr,
                *BtExcItem = nullptr, *BtOkItem = nullptr, *BtCancItem = nullptr, *BtIncluiFornec = nullptr,
                *BtIncluiTransp = nullptr;

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    // The writers of station/AnalisesCombustivel.h run each in a unit of work of their own.
    bool FEscritaPropria() const override { return true; }
    void PLimpaCampos(QObject *componente) override;
    // The branch's receipts of a period asked first.
    void PPreencheGradePesquisa() override;
    void PMostraBotoes() override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    bool tabelaVazia() override { return false; } // the number is typed whatever the branch holds
    bool perguntaExclusao(const QString &pergunta) override;
    void PCarregaGridItens();
    void PHabilitaItens(bool editor);
    void PMostraItem(const ItemAnalise &i);
    // The codes left with Enter: a blank one opens its search, a typed one is padded and must be
    // registered; true when the focus may move on.
    bool FConfereProduto();
    // The supplier's invoice left with Enter: a number, padded to 8; blank or not a number refused.
    bool FConfereNotaProduto();
    bool FConfereFornecedor();
    bool FConfereTransportadora();
    void voltaAoCampo(QLineEdit *campo);
    void habilitaImprime();
    // Items may be added, altered and removed: an inclusion, or an alteration of a receipt read.
    bool editaItens() const;
    bool m_carregado = false;
    bool m_imprimeAposConsulta = false; // Imprimir with no receipt asks its number first
    int m_itemEditado = -1;             // -1: a new item
    bool m_editandoItem = false;
    ReciboAnalise m_recibo;
    std::optional<ReciboAnalise> m_lido; // what the key typed found
};

} // namespace posto
