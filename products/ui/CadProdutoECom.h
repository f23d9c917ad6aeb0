#pragma once

#include "products/ECommerceCaracteristicas.h"
#include "products/ECommerceDados.h"
#include "products/ECommerceProduto.h"
#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Cadastro de Dados de Produtos para E-Commerce": the shop data of products that exist already,
// opened from the product form. The key is an existing product's code (or its manufacturer's
// reference); Inclusão and Alteração follow whether it has shop data yet.
namespace produtos {

class TFrameEdicaoHtml;
class TGerenciadorGridCaracteGrupo;
class TGerenciadorGridSKU;

class TFCadProdutoECom : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCadProdutoECom(QWidget *parent = nullptr);
    ~TFCadProdutoECom() override;

    // The product form's entry: the one window, shown, with the product opened.
    static TFCadProdutoECom *PMostraProduto(const QString &codProd, db::Conexao *conexao = nullptr);
    // Opens the product in the mode its data and the user's level call for; an empty code starts
    // an inclusion. Throws when the product cannot be read.
    void PAbreProduto(const QString &codProd);

    QWidget *campo(const QString &nome) const;
    QLineEdit *edit(const QString &nome) const;
    QCheckBox *marca(const QString &nome) const;
    QTabWidget *pcnPrincipal = nullptr, *pcnECommerce = nullptr;
    QWidget *tshDadosIniciais = nullptr, *tshECommerce = nullptr, *tshApresentacao = nullptr,
            *tshTextos = nullptr, *tshCaracteristicasGrupo = nullptr, *tshSKU = nullptr;
    QComboBox *MostraSubGrupo = nullptr, *MostraTipoProdWeb = nullptr, *MostraPresente = nullptr;
    TFrameEdicaoHtml *DescricaoECom = nullptr, *CaracteECom = nullptr;
    QTableWidget *GridCaracteGrupo = nullptr, *GridSKU = nullptr;
    QLabel *lblHintCaracteristica = nullptr;
    QPushButton *btExcluiNoECommerce = nullptr, *BtIncluiGrupo = nullptr, *BtIncluiSubGrupo = nullptr,
                *BtIncluiFabric = nullptr;
    QPushButton *btInclusaoSKU = nullptr, *btAlteracaoSKU = nullptr, *btExclusaoSKU = nullptr,
                *btOKSKU = nullptr, *btCancelarSKU = nullptr;
    TGerenciadorGridCaracteGrupo *gerenciadorCaracteristicas() const { return m_gradeCaracte; }
    TGerenciadorGridSKU *gerenciadorSKU() const { return m_gradeSKU; }
    const TProdutoECom &produto() const { return m_produto; }

    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;

    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PConfirmaTransacao() override;
    void PExcluiRegistroAtual() override;
    void PProximoRegistro() override;
    void PRegistroAnterior() override;
    void PPreencheGradePesquisa() override;
    void PImprimeLista(shell::PedidoLista &pedido) override;
    void PFocaCampoSeguinte() override;

private:
    void montaCampos();
    TDmProdutoECommerce &dm();
    TDmEComCaracteGrupo &dmCaracte();
    bool skuVisivel() const;
    void PMostraPaginasIniciais();
    void PMostraDadosProduto();
    void PAtualizaObjeto();
    void PCarregaSKUsDaTela();
    // The checks of the key, the reference and each field when left with Enter.
    bool CodProdExit2();
    bool RefFabricanteExit2();
    bool CodGrupoExit2(bool porEnter);
    bool CodSubGrupoExit2();
    bool CodFabricExit2(bool porEnter);
    bool verificaNumerico(const QString &nome);
    void recusa(const QString &mensagem, QWidget *campoRecusado);
    void mostraPagina(QWidget *controle);
    void CodGrupoChange();
    void DesativadoClick();
    void GridSKUExit();
    void btExcluiNoECommerceClick();
    void PAtivaBotoesSKU();
    void mostraDica(int coluna);
    bool pedeFiltro(QString &filtro);
    void abreRegistro(int qual);
    void trocaModo(const QString &modo);

    std::unique_ptr<TDmProdutoECommerce> m_dm;
    std::unique_ptr<TDmEComCaracteGrupo> m_dmCaracte;
    TProdutoECom m_produto;
    bool m_produtoCarregado = false;
    TListaEComDadoCaracteGrupo m_caracteristicas;
    TListaInformacaoSKU m_skus;
    TGerenciadorGridCaracteGrupo *m_gradeCaracte = nullptr;
    TGerenciadorGridSKU *m_gradeSKU = nullptr;
    QString m_grupoCarregado;
    std::optional<bool> m_prodPaiFilho;
    std::vector<ProdutoListadoECom> m_listagem;
    int m_posListagem = -1;
    QString m_mensagemGravacao;
    std::map<QString, QWidget *> m_campos;
};

} // namespace produtos
