#pragma once

#include "products/CadProd.h"
#include "products/ChecagemProduto.h"
#include "products/CompanhiaProduto.h"
#include "products/ProdutoModelo.h"
#include "products/ui/PaginasProduto.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/LigacaoFoco.h"

#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace shell {
class EditorValor;
}

namespace produtos {

// "Cadastro de Produtos": the product register on the base register form, its fields, pages and modes
// the description descricaoCadProd(); this class reads the product into its model, checks it with
// ChecagemProduto and saves it with PGravaProduto.
class TFCdProd : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdProd(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    ~TFCdProd() override;

    ConfiguracaoCadProd configuracao;
    ProdutoModelo modelo;

    // A described field's input by its control name, or one of the names shown beside a field
    // ("MostraGrupo", "edMostraFornec", "MostraFabricante"); null when none.
    QLineEdit *edit(const QString &nome) const;
    // A text a field's check shows beside it (a name, a description).
    void mostraAoLado(const QString &controle, const QString &texto);
    QComboBox *lista(const QString &nome) const { return listaAoLado(nome); } // beside a code
    QCheckBox *caixa(const QString &nome) const;
    QTabWidget *PageProdutos = nullptr, *DadosTrib = nullptr;
    QPlainTextEdit *Observacao = nullptr;
    QTableWidget *Estatistica = nullptr;
    TPaginaAplicacoes *ListaAplic = nullptr;
    TPaginaComplementos *Complementos = nullptr;
    QLabel *StatusModo = nullptr, *StatusDica = nullptr;

    // What a companion dialog sees of the product on screen.
    ProdutoEmFoco produtoEmFoco() const;
    // Opens a companion ("OutrosFornecedores", "IncluirFoto", "EstLocal", "Config"); a program
    // that has them sets this (until then the buttons say the screen is not available).
    static std::function<void(TFCdProd &, const QString &)> &abreCompanhia();
    // After the settings dialog saved: the price rules and decimals are read again and applied.
    void PReleConfiguracoes();
    // "Grade Baixar": the grade -> grade to deduct relation of the working set.
    void btGradeBaixarClick();
    // "Pesquisar Atividade para NFS-e": the activity and service-list codes from the search.
    void BtPesqAtividadeNFSeClick();
    // "Outras Tributações": the group of the second miscellaneous set over the main tax page.
    void BtOutrasTributClick();
    // The remarks rewritten with a line break wherever the memo wraps them (done before the save).
    void PQuebraLinhasObservacao();
    // "Desativado" or "Fracionado" clicked: a fractioned product keeps no serial nor lot control; the
    // shop's notice for a product with children being (de)activated.
    void DesativadoClick(bool desativado);
    // Ok, as the clerk presses it.
    void BtOkClick();
    void CalculaReferenciaClick();
    // "Disponibiliza outras unidades de venda p/ o produto na Nota Fiscal".
    void BtUnidSaidaClick();
    // "Copia dados de um produto para o que esta sendo incluído": the product's data into the
    // inclusion, without its code.
    void PCopiaProduto(const QString &codigo);
    // A product another window wants on screen (ignored during an inclusion or alteration).
    void mostraProduto(const QString &codigo);

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    // The save owns its transaction (and the deletion, which asks before it).
    bool FEscritaPropria() const override { return true; }
    void PExcluiRegistroAtual() override;
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    void PMostraBotoes() override;
    void PFocaCampoSeguinte() override;
    void PPreencheGradePesquisa() override;
    // The last search put back, on the product taken from it, where the installation keeps it.
    void PAbrePesquisa() override;
    // Lista opens the product selection instead of a listing.
    void PImprimeLista(shell::PedidoLista &pedido) override;
    void PProximoRegistro() override;
    void PRegistroAnterior() override;
    std::unique_ptr<shell::ContextoVerificacao> FContextoVerificacao() override;
    bool FTeclaF2(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaF12(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void PGravaEstadoJanela() override;

private:
    shell::LigacaoFoco m_ligacaoFoco;
    // Inclusão refused under a numbering the settings leave invalid.
    bool recusaModo(shell::Botao b) override;
    db::Conexao &conexao() const;
    void montaExtras();
    void ligaBotoes();
    // What one field's value decides of others (PIS/COFINS under substitution, the promotion, the
    // kind's taxes), and the buttons beside and on the pages.
    void habilitaDependentes();
    // The register's own buttons by the state.
    void aplicaBotoesProprios();
    void mostraModelo(const ProdutoExibido &x);
    void coletaModelo();
    // Shows a refusal or a warning of the checks and moves to its field; false when refused.
    bool mostraResultado(const shell::Recusa &r);
    void vizinho(bool posterior);
    void abreCustos();
    void abreGrades();
    // The price edits the user's rights exclude are disabled (nothing is enabled here).
    void PHabilitaPrecos();
    void aplicaConfiguracao();
    // The captions the installation names: region 00, the second currency.
    void aplicaRotulos();
    void mostraDolarReal();
    // Tier n (1..4) of the price tab: the price its profit gives (PCalcPrecoVenda), the profit its
    // price gives (`soPositivos`: both price and cost above zero, as entering tier 1's profit asks).
    void PCalcPrecoVenda(int faixa);
    void lucroPeloPreco(int faixa, bool soPositivos);
    int faixaDoCampo(const QObject *campo, const char *prefixo) const;
    void mostraCampo(const char *nome, bool visivel);
    // Where Enter goes from the last fields of the substitution page and from the last CFOP, when
    // not to the next field; null: the next field.
    QWidget *FDestinoAposSubstituicao(QWidget *foco) const;
    // The field focused, its tab pages brought forward.
    void vaiPara(QWidget *campo);
    // The deletion as the user answers it: a moved product is offered its deactivation instead.
    void excluiConfirmado(const QString &codigo);
    shell::EditorValor *valor(const QString &nome) const;
    bool temProduto() const; // a product read onto the screen
    bool edita() const;      // its fields open (Inclusão, Alteração of a product)

    db::Conexao *m_conexao = nullptr;
    ParametrosProduto m_parametros;
    ParametrosExibicao m_exibicao;
    EstadoProduto m_checagem;
    std::map<QString, QLineEdit *> m_mostrados;     // names shown beside their fields
    std::optional<ProdutoExibido> m_exibido;        // the product FLocalizaChave read
    QString m_escolhido;                            // a product taken from the grid or another window
    QString m_copiaDe;                              // the product copied into this inclusion
    QString m_contextoTexto, m_contextoCodigo;      // the last search and the product taken from it
    QString m_campoPesquisado;                      // "Código" after Consulta, "Descrição" after Pesquisa
    QString m_nivel;                                // the user's level on the form
    QString m_dicaDoEstado;                         // the state's hint, shown on the first page
    std::vector<QPushButton *> m_escondidosNaGrade; // the bar's own, out of sight beside the grid
    QLabel *m_dolarReal = nullptr;                  // "Preço <moeda> Conv. Real <valor>"
    bool m_edita = false;
    bool m_comMovimento = false;   // the product on screen has ledger rows
    bool m_variasUnidades = false; // more than one sale unit: no product to deduct
    // The activity whose service-list items were last looked up, and whether it has any.
    QString m_atividadeLida;
    bool m_listaDaAtividade = false;
};

// The menu item "&Produtos".
void instalaCadastroProdutos();

} // namespace produtos
