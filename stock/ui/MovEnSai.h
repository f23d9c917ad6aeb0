#pragma once

#include "shell/cadastro/Modos.h"
#include "stock/MovEnSai.h"
#include "stock/Referencias.h"
#include "stock/ui/PesEnSa.h"

#include "shell/ui/FrmBasico.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace shell {
class EditorData;
}

// "Entradas/Saídas": manual stock entries, exits and used-goods purchases. The form binds the
// document model of stock/MovEnSai.h: it fills a DocumentoEntSai from its grids and calls the
// checks and services there.
namespace estoque {

class TFImpEntSai;

// What the lot dialog checks a lot against: the document (kind, number, branch), the form's mode
// and the item's product.
struct ContextoLote
{
    db::Conexao *conexao = nullptr;
    ConfigEntSai cfg{};
    DocumentoEntSai doc{};
    shell::ModoTela modo = shell::ModoTela::Nenhum;
    QString codProd{};
};

// "Digite o lote": the lot of one item (code, manufacture and expiry dates, manufacturer,
// germination). An exit picks a lot with a balance from the list under the lot field.
class TFDigLotes : public QDialog
{
    Q_OBJECT
public:
    explicit TFDigLotes(const LoteItem &inicial, const ContextoLote &contexto = {},
                        QWidget *parent = nullptr);
    LoteItem lote() const;
    QLineEdit *EdLote = nullptr, *EdFabricante = nullptr, *EdGerminacao = nullptr;
    shell::EditorData *EdFabricacao = nullptr, *EdValidade = nullptr;
    QLabel *LbQtdeDisponivel = nullptr;
    QListWidget *ListaLotes = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    void BtOkClick();
    // Leaving the lot field with Enter: an exit's lot looked up, the list opened for a blank one.
    void PValidaLote();
    // Enter on the manufacturer: a code typed must be registered.
    bool FValidaFabricante();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void escolheLote();
    void limpa();
    bool saida() const { return m_contexto.doc.tipo == QLatin1String("S"); }

    ContextoLote m_contexto;
    Decimal m_qtdeBaixada;
};

class TFMovEnSai : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFMovEnSai(db::Conexao &conexao, QWidget *parent = nullptr);

    enum Coluna
    {
        ColCodigo,
        ColDescricao,
        ColUnidade,
        ColGrade,
        ColQtde,
        ColPreco,
        ColTotal,
        ColReferencia,
        NumColunas
    };

    shell::EditorData *EdData = nullptr;
    QLineEdit *EdTipo = nullptr, *EdDocumento = nullptr, *EdTotal = nullptr;
    QComboBox *CbTipo = nullptr;
    QTableWidget *GridEntSai = nullptr, *GridSeries = nullptr;
    // The grades of the row's product, opened under the row when its grade is left empty.
    QListWidget *ListaGrade = nullptr;
    // The serial list's hints, shown with it; the mode and the hint of the status line; the lot's
    // hint, shown on an item row under lot control.
    QLabel *LbSeries = nullptr, *LbSeriesEnd = nullptr, *LbStatus = nullptr, *LbDica = nullptr,
           *LbLote = nullptr;
    // The stock labels of the product being typed.
    QLabel *LbEstoqueDisponivel = nullptr, *LbEstoqueAtual = nullptr, *LbPrecoCusto = nullptr;
    QPushButton *BtIncluir = nullptr, *BtAlterar = nullptr, *BtExcluir = nullptr, *BtConsultar = nullptr,
                *BtOk = nullptr, *BtCancelar = nullptr, *BtSair = nullptr, *BtConfigura = nullptr;
    QPushButton *BtPesquisa = nullptr, *BtVoltar = nullptr, *BtImprime = nullptr;
    // The documents found by the search, shown instead of the document while it is open.
    QTableWidget *GridPesquisa = nullptr;

    // "" idle, "I", "A", "E", "C".
    shell::ModoTela modo() const { return m_modo; }
    void PAtivaModo(shell::ModoTela modo);
    void BtOkClick();
    void BtCancelarClick();
    // The header accepted: the document checked for the mode; false keeps the focus there.
    bool FValidaCabecalho();
    // The document as typed.
    DocumentoEntSai documentoNaTela() const;
    const ConfigEntSai &configuracao() const { return m_cfg; }

    // The two numbers of a serial range (F5 in the serial grid); false when cancelled. Tests
    // replace it.
    std::function<bool(QString &, QString &)> pedeFaixaSeries;
    // The lot of an item (F5 on its row); empty when cancelled. Tests replace it.
    std::function<std::optional<LoteItem>(const LoteItem &)> pedeLote;
    // The search filter (F8); cancelled when left with "Sair". Tests replace it.
    std::function<FiltroEntSai()> pedeFiltro;
    // The row chosen among the products sharing a typed reference (" Referencia "); empty when
    // cancelled.
    std::function<std::optional<int>(const std::vector<ProdutoReferencia> &)> escolheReferencia;
    // The settings dialog ("Configura", full-access users only). Tests replace it.
    std::function<void()> pedeConfiguracao;
    // Reconciles the serials typed with the item's quantity when the serial list is left: true
    // when the clerk goes on typing serials.
    bool FConfereQuantidadeSeries();
    // "Configura": the settings, then the form reads them again.
    void btConfClick();

    // F8: the filter, then the list of the documents found.
    void BtPesqClick();
    // The document of a list row shown in Consulta (mode "P").
    void PMostraConsulta(int linha);
    void BtVoltarClick();
    // F6: the items report, one window while it is open.
    void BtImprimeClick();

    QSize sizeHint() const override { return {1180, 600}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaF5(int &tecla) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void limpa();
    void habilitaCabecalho(bool sim);
    void mostraDocumento(const DocumentoEntSai &doc);
    bool enterNaGrade();
    bool validaCelula(int linha, int coluna);
    // The product typed in the code cell (code, reference or another configured key); empty,
    // with the message shown, when none is taken.
    QString produtoDigitado(int linha);
    // The chosen product's data in the row (the grade text for products without grades, zero
    // quantity and total, its price).
    void PPreencheGrade(int linha, const ProdutoReferencia &p);
    // The grade step of a row: the default grade for products without grades, else the list of
    // the product's grades under the row when its grade cell is empty. True when the list opened.
    bool PMostraListaGrade(int linha);
    // The list's entry into the row's grade, then on to the quantity (checked when `conferir`).
    void escolheGrade(bool conferir);
    void excluiLinha(int linha);
    // The stock labels and the lot hint for the row's product; zeroed and hidden without one.
    void mostraEstoque(int linha);
    void limpaEstoque();
    // "Confirma este item?"; No empties the row. False when the row was emptied.
    bool FConfirmaItem(int linha);
    void limpaLinha(int linha);
    // The repeated-product checks of a row; true (with the warning shown) when refused.
    bool FProdutoRepetido(int linha, const QString &cod);
    bool FProdutoGradeRepetido(int linha, const QString &cod, const QString &grade);
    // A typed key the mode does not let into the grid: the warning shown, true when swallowed.
    bool recusaDigitacao(int tecla, const QString &texto);
    void teclaDelete();
    void mostraSeries(int linha);
    void guardaSeries();
    void numeraSeries();
    void informaLote(int linha);
    void recalculaTotal();
    void garanteLinhaVazia();
    QString texto(int linha, int coluna) const;
    void defineTexto(int linha, int coluna, const QString &t);

    void mostraPesquisa(bool sim);
    void doDocumentoMostrado(shell::ModoTela modo);

    db::Conexao &m_cx;
    QPointer<TFImpEntSai> m_impressao; // the report F6 opened, brought forward by the next F6
    QWidget *m_corpo = nullptr;
    std::vector<ChaveEntSai> m_pesquisa;
    ConfigEntSai m_cfg;
    shell::ModoTela m_modo = shell::ModoTela::Nenhum;
    // Serials and lot of each row, kept while the document is typed.
    std::vector<QStringList> m_series;
    std::vector<std::optional<LoteItem>> m_lotes;
    int m_linhaSeries = -1;
    // "CodProd;NumSerie" of sold serials the clerk agreed to take back in, kept while the form lives.
    QStringList m_seriesConfirmadas;
    QString m_codProdLote; // the product whose lot the dialog is asked for
    bool m_linhaRemovida = false;
};

} // namespace estoque
