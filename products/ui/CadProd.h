#pragma once

#include "products/CadProd.h"
#include "products/ChecagemProduto.h"
#include "products/CompanhiaProduto.h"
#include "products/EstadoCadProd.h"
#include "products/ProdutoModelo.h"
#include "products/ui/PaginasProduto.h"
#include "shell/ui/FrmBasico.h"

#include <QPointer>

#include <functional>
#include <map>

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

// "Cadastro de Produtos": the product register. The modes come from TEstadoCadProd, the checks
// from ChecagemProduto, the save from PGravaProduto; this class shows the model and collects it.
class TFCdProd : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFCdProd(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    ~TFCdProd() override;

    TEstadoCadProd estado;
    ConfiguracaoCadProd configuracao;
    ProdutoModelo modelo;

    // The form's controls by name.
    QLineEdit *edit(const QString &nome) const;
    // A text a field's check shows beside it (a name, a description, the kind's list).
    void mostraAoLado(const QString &controle, const QString &texto);
    QComboBox *lista(const QString &nome) const; // the list beside a code edit
    QCheckBox *caixa(const QString &nome) const;
    QPushButton *botao(BotaoProduto b) const;
    QTabWidget *PageProdutos = nullptr, *DadosTrib = nullptr;
    QComboBox *MostraTipoProd = nullptr, *Ordenar = nullptr;
    QPlainTextEdit *Observacao = nullptr;
    QTableWidget *GridProdutos = nullptr;
    QLineEdit *EdtPesquisa = nullptr;
    QWidget *BarraPesquisa = nullptr, *Estatistica = nullptr;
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

    void clica(BotaoProduto b);
    void BtOkClick();
    void BtLocalizarClick();
    void CalculaReferenciaClick();
    // "Disponibiliza outras unidades de venda p/ o produto na Nota Fiscal".
    void BtUnidSaidaClick();
    void PMostraDados(const QString &codigo);
    // "Copia dados de um produto para o que esta sendo incluído": the product's data into the
    // inclusion, without its code.
    void PCopiaProduto(const QString &codigo);
    // A product another window wants on screen (ignored during an inclusion or alteration).
    void mostraProduto(const QString &codigo);

protected:
    bool FTeclaF2(int &) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FPodeFechar(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void PGravaEstadoJanela() override;

private:
    db::Conexao &conexao() const;
    void constroi();
    void aplicaEstado();
    // What one field's value decides of others (PIS/COFINS under substitution, the promotion).
    void habilitaDependentes();
    void limpaCampos();
    void mostraModelo(const ProdutoExibido &x);
    void coletaModelo();
    bool teclaFuncao(int numero);
    // Shows a refusal or a warning of the checks and moves to its field; false when refused.
    bool mostraResultado(const shell::Recusa &r);
    bool saidaComEnter(QWidget *campo);
    void mostraPesquisa();
    void escolheNaGrade();
    void navega(bool posterior);
    void abreCustos();
    void abreGrades();
    // Leaving the last field of "Outras Tributações" forwards closes it; false when it was not open.
    bool fechaOutrasTributacoes();
    // The price edits the user's rights exclude are disabled (nothing is enabled here).
    void PHabilitaPrecos();

    db::Conexao *m_conexao = nullptr;
    ParametrosProduto m_parametros;
    ParametrosExibicao m_exibicao;
    EstadoProduto m_checagem;
    std::map<QString, QLineEdit *> m_edits;
    std::map<QString, QCheckBox *> m_caixas;
    std::map<BotaoProduto, QPushButton *> m_botoes;
    std::map<QString, shell::EditorValor *> m_valores;
    std::map<QString, QComboBox *> m_listas; // the lists beside code edits, by the edit's name
    QStringList m_aplicacoes;
    QString m_descricaoGravada;
    QString m_copiaDe;                         // the product copied into this inclusion
    QString m_contextoTexto, m_contextoCodigo; // the last search and the product taken from it
    bool m_comMovimento = false;               // the product on screen has ledger rows
    bool m_variasUnidades = false;             // more than one sale unit: no product to deduct

    void aplicaConfiguracao();
    void mostraCampo(const char *nome, bool visivel);
};

// The menu item "&Produtos".
void instalaCadastroProdutos();

} // namespace produtos
