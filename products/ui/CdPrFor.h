#pragma once

#include "products/RelProdFornec.h"
#include "products/ui/CompanhiasProduto.h"
#include "shell/cadastro/Modos.h"
#include "shell/ui/FrmBasico.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace produtos {

// "Cadastro de Produto - > Relação de Fornecedores": every supplier link of one product in a
// grid, stored as a whole by Ok. From the menu the user types the product; opened by the product
// form it follows that form's product, and in its modes "C" and "P" only shows the links.
class TFCdPrFor : public shell::TFrmChildBasico, public CompanhiaProduto
{
    Q_OBJECT
public:
    explicit TFCdPrFor(db::Conexao &conexao, QWidget *parent = nullptr);

    // Grid columns: the hidden main-supplier mark, code, name, the supplier's code of the product.
    enum Coluna
    {
        ColPrincipal = 0,
        ColCodigo = 1,
        ColNome = 2,
        ColReferencia = 3
    };

    void segueProduto(const ProdutoEmFoco &produto) override;
    // Ties the window to the product form: `fonte` is asked again on each activation while
    // `form` lives.
    void segueForm(QWidget *form, FonteProdutoEmFoco fonte);
    // The window was activated: it takes the product form's product again.
    void ativado();

    void PHabilitaOpcao();
    bool CodProdExit2();
    void BtIncClick();
    void BtOkClick();
    void BtCancelarClick();
    // Enter, Insert and Delete as the grid takes them.
    void GridFornecedorKeyDown(int tecla);

    std::vector<LinhaFornecedorProduto> linhas() const;
    shell::ModoTela modo() const { return m_modo; }
    bool somenteLeitura() const;

    QLineEdit *CodProd = nullptr, *MostraProduto = nullptr;
    QTableWidget *GridFornecedor = nullptr;
    // The products sharing a typed reference; Enter on one takes it.
    QTableWidget *GridProdRef = nullptr;
    QPushButton *BtInc = nullptr, *BtOk = nullptr, *BtCancelar = nullptr, *BtSair = nullptr;
    QLabel *BarraStatus = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaEnter(int &tecla) override;
    bool FPodeFechar(int &tecla) override;

private:
    void PMostraDados(const std::vector<LinhaFornecedorProduto> &linhas);
    void PLinha(int linha, const LinhaFornecedorProduto &l);
    void PExecutaOpcao();
    void PExcluiNoGrid(int linha);
    void PEliminaLinhasVazias();
    bool CodFornec(int linha);
    bool FValidaLinha(int linha);
    void terminaEdicao();
    bool mostraMesmaReferencia(const QString &referencia);
    void escolheReferencia(bool escolhe);
    void vaiPara(int linha, int coluna);
    void inclusaoFornecedores();
    QString texto(int linha, int coluna) const;

    db::Conexao &m_conexao;
    shell::ModoTela m_modo = shell::ModoTela::Nenhum; // showing, or Inclusão adding
    QString m_nivel;                                  // the user's level on this form
    bool m_comForm = false;                           // opened by the product form, which is still open
    FonteProdutoEmFoco m_fonte;
    QString m_codForm;      // the product form's product
    bool m_leitura = false; // the product form is in "C" or "P"
};

} // namespace produtos
