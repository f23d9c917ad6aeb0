#pragma once

#include "products/PesquisaProduto.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace shell {
class TecladoDialogo;
}

// "Pesquisa de Produtos": the modal product search of the sales, stock and purchase forms.
// Callers open it with FPesquisaProduto, which answers the product chosen; only one dialog exists
// at a time (FPesqProduto()) and it frees itself on closing.
namespace produtos {

// The product chosen in the search.
struct ProdutoPesquisado
{
    QString codProd, descricao, unidadeSaida;
};

// What the next search starts from, for the whole run: the text of the last one (kept on leaving
// with a choice or Esc) and the code last chosen (where it opens again when the context is kept).
inline QString TextoPesquisaProduto;
inline QString UltimoCodProdPesquisado;

class TFPesqProduto : public QDialog
{
    Q_OBJECT
public:
    explicit TFPesqProduto(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    ~TFPesqProduto() override;

    static constexpr int Pagina = 100; // rows read at a time

    QLineEdit *EdtDescProd = nullptr;
    QButtonGroup *ProcuraPor = nullptr;
    QButtonGroup *Ordenar = nullptr;
    QLineEdit *edAplicacao = nullptr;
    QComboBox *cbbMostraAplic = nullptr;
    QTableWidget *DbGridPesquisaProd = nullptr;
    QListWidget *GridAplic = nullptr;
    QLabel *LbEstoque = nullptr, *LbGrade = nullptr, *LbEstSegundaFilial = nullptr;
    QPushButton *BtNovaConsulta = nullptr, *BtFinalizar = nullptr, *BtSair = nullptr;
    QPushButton *BtProdSim = nullptr, *BtVoltar = nullptr;

    // Runs the search of the field (or the similars of the kept product); false when nothing
    // was found (after the warning).
    bool PPesquisaProd(bool similares);
    // Leaving the search field with Enter: an old reference is told, else the search runs.
    void EdtDescProdExit();
    void BtNovaConsultaClick();
    void BtProdSimClick();
    void BtVoltarClick();
    // The grid's pop-up item "Configurar Pesquisa".
    void PesquisaClick();
    // Closing with the highlighted row as the choice ("&Finalizar", Enter or a double click).
    void escolhe();
    // Closing without a choice (Esc, "&Sair").
    void sai();
    // The next page into the grid; false when there is none.
    bool PCarregaMais();
    // The statement of the last search (tests read its plan).
    const ConsultaMontada &consulta() const { return m_consulta; }
    // The product taken on closing; nothing before, or when none was.
    const std::optional<ProdutoPesquisado> &escolhido() const { return m_escolhido; }

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void FormActivate();
    void montaColunas();
    void mostraLinhas(const db::Resultado &r);
    void linhaMudou();
    void PCompoeGridAplic();
    void PChecaBtProdSim();
    void PTitulosColunasPreco();
    void posiciona(const QString &codigo);
    QString valorLinha(const QString &campo) const;
    void leIni();
    void gravaIni();
    void fecha(bool comEscolha);
    void guardaTexto();
    db::Conexao &conexao() const;
    void mostraDetalhes(bool visivel);

    db::Conexao *m_conexao;
    shell::TecladoDialogo *m_teclado = nullptr;
    PedidoPesquisaProduto m_base;
    ConsultaMontada m_consulta;
    std::vector<std::pair<QString, QString>> m_colunas; // field, title
    int m_lidas = 0;
    bool m_fim = true;
    bool m_aberta = false; // a result is open
    bool m_fechando = false;
    bool m_ativada = false;
    bool m_manterContexto = false;
    bool m_segundaFilial = false;
    bool m_temAplicacoes = false;
    QString m_textoAntesSimilar, m_codigoSimilar;
    std::unique_ptr<CacheSimilares> m_similares;
    QLabel *m_lbEstoque1 = nullptr, *m_lbGrade1 = nullptr, *m_lbAplic = nullptr;
    QList<QRadioButton *> m_ordens;
    QList<int> m_larguraLivre; // columns without a saved width
    int m_decimais = 2;        // of the number columns (CONFPESQUISA.DECIMAIS)
    std::optional<ProdutoPesquisado> m_escolhido;
};

// The search open now (the program's one, shell::janelaAberta); nullptr when none.
TFPesqProduto *FPesqProduto();

// How callers open it: modally, only while none is open; the product chosen, nothing when it is
// left without one (or another search is open).
std::optional<ProdutoPesquisado> FPesquisaProduto(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

// Installs the search where other areas ask for it (the label form's empty code).
void instalaPesquisaProduto();

} // namespace produtos
