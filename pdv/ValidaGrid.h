#pragma once

#include "pdv/PedidoBalcao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The checks of the counter order's item lines: each line when it is confirmed and the whole order
// before it is saved or invoiced: the code, the stock (of the product, of the product whose stock it
// lowers, of a kit's components), the exempt groups, the minimum-stock warning and the
// placeholder and cost rules. Rows are indices of PedidoBalcao::itens.
namespace pdv {

// The settings the checks read, once per screen.
struct ConfigEstoquePdv
{
    QString validarEstoquePDV;         // PARAFAT: "S", "A", "F", anything else no check
    bool avisarEstoqueOnLine = false;  // PARAPDV
    bool validaEstPorGrupo = false;    // PARAPDV
    bool estoqueEmTransito = false;    // PARATLM
    bool baixaEstGrvPDV = false;       // PARATLM
    bool ignoraReserva = false;        // PARAFAT.UsaReserva "N"
    bool avisaEstoqueMinimo = false;   // PARAPDV
    bool validaComponentesKit = false; // PARAPDV
    bool gradeBaixarReceitas = false;  // PARACAD.GRAVARRECEITAS "P" and DADOSOFTALMOLOGICOSCLI "S"
    QString mascQuant;                 // PARAFAT.MascQuant
    int casasQuantidade = 2;           // its decimals
};
ConfigEstoquePdv FCarregaConfigEstoquePdv(db::Conexao &conexao);

// What the stock check needs of a product.
struct ProdutoEstoque
{
    int grade = 0; // kind: 0 none, 1, 2 (stock of all grades together), 3
    QString codProdBaixa;
    Decimal fatorConvBaixa;
    QString multDivBaixa; // "M" multiply, "D" divide
    QString tipoProd, controleSerie;
    QString codGrupo, codSubgrupo;
};

// A COMPPROD row of the current branch.
struct LinhaCompProd
{
    Decimal estoque, estoqueDisponivel, quantBloqueada, precoCusto, estMinimo;
};

// Where the checks read the register; DadosEstoquePdv reads the database.
class IDadosEstoquePdv
{
public:
    virtual ~IDadosEstoquePdv() = default;
    virtual std::optional<ProdutoEstoque> produto(const QString &codProd) = 0;
    // The row of that product and grade; `codGrade` empty: the first row of any grade.
    virtual std::optional<LinhaCompProd> compProd(const QString &codProd, const QString &codGrade) = 0;
    // GRUPOSNAOVALIDAEST: the whole group ("ZZZ") or that subgroup.
    virtual bool grupoIsento(const QString &codGrupo, const QString &codSubgrupo) = 0;
    // FQuantidadeReservada: what the imported quote's reservation holds of the product and grade.
    virtual Decimal quantidadeReservada(const QString &codOrc, const QString &codProd,
                                        const QString &codGrade) = 0;
    // CDOPERC.TPOPERACAO.
    virtual QString tipoOperacao(const QString &codOper) = 0;
    // PRODGRADE.CODGRADEBAIXAR (FGradeBaixar); empty when none.
    virtual QString gradeBaixar(const QString &codProd, const QString &codGrade) = 0;
    // An item of the ready-delivery order (PEDIDOI type "55").
    virtual bool itemDoPedido(const QString &codPedido, const QString &codProd) = 0;
    // FValidaFracionado.
    virtual shell::Recusa validaFracionado(const QString &codProd, const Decimal &quantidade) = 0;
};

class DadosEstoquePdv : public IDadosEstoquePdv
{
public:
    DadosEstoquePdv(db::Conexao &conexao, const QString &filial) : m_cx(conexao), m_filial(filial) {}
    std::optional<ProdutoEstoque> produto(const QString &codProd) override;
    std::optional<LinhaCompProd> compProd(const QString &codProd, const QString &codGrade) override;
    bool grupoIsento(const QString &codGrupo, const QString &codSubgrupo) override;
    Decimal quantidadeReservada(const QString &codOrc, const QString &codProd,
                                const QString &codGrade) override;
    QString tipoOperacao(const QString &codOper) override;
    QString gradeBaixar(const QString &codProd, const QString &codGrade) override;
    bool itemDoPedido(const QString &codPedido, const QString &codProd) override;
    shell::Recusa validaFracionado(const QString &codProd, const Decimal &quantidade) override;

private:
    db::Conexao &m_cx;
    QString m_filial;
};

// The kits a component limits (FCalculaEstoqueKit): none when every component is a service or a
// placeholder.
struct EstoqueKit
{
    std::optional<Decimal> kits; // empty: no limit
    QString codComponente;       // the limiting component among those checked
};

// The line checks over one order, with the state the screen keeps between them.
// The original order of the code check: PedidoCliente zero-padded when F10 and it are shown and it holds a
// number; empty (no check) otherwise.
QString FPedidoOriginal(bool f10Visivel, bool pedidoClienteVisivel, const QString &pedidoCliente);

class ValidacaoGrid
{
public:
    ValidacaoGrid(IDadosEstoquePdv &dados, const ConfigEstoquePdv &config, const PedidoBalcao &pedido)
        : m_dados(dados), m_config(config), m_pedido(pedido)
    {
    }

    // The order's situation the checks read.
    bool prontaEntrega = false;      // FProntaEntrega
    bool orcamentoImportado = false; // OrcamentoImportado
    bool mensagensOrcamento = true;  // the quote import lets messages be shown
    bool alteracao = false;          // ModoPedido "A"
    bool reservaImportada = false;   // a reservation was imported into the order
    QString codOrcamentoImportado;   // for the reservation's quantity
    QString codPedidoProntaEntrega;  // the original order the items must come from (FPedidoOriginal)

    // Set by the screen: the kit-component dialog of a line (FConfirmaComponentesKit) and the checks
    // that belong to other parts of the line (grade, price, price type); left unset they pass.
    std::function<bool(int linha)> confirmaComponentesKit;
    std::function<shell::Recusa(int linha, bool faturando, bool gravando)> validaGradeGrid;
    std::function<shell::Recusa(int linha)> validaPrecoGrid;
    std::function<shell::Recusa(int linha)> permiteTipoPreco;
    // The components scanned for a kit line (FConfereComponentesKit); the screen may open the kit
    // dialog before refusing.
    std::function<shell::Recusa(int linha)> confereComponentesKit;

    // The whole order (F11, F10, F12).
    shell::Recusa FValidaGrid(bool faturando, bool gravando);
    shell::Recusa FValidaLinhaGrid(int linha, bool pedidoInteiro, bool faturando, bool gravando);
    shell::Recusa FValidaCodProdGrid(int linha);
    // The stock check of a line; `quantidade` as the caller measures it (all lines of the code and
    // grade when a quantity is keyed).
    shell::Recusa FValidaEstoqueLinhaGrid(int linha, bool avisoImediato, const Decimal &quantidade,
                                          bool pedidoInteiro, bool faturando);
    // The product whose stock the line lowers and the quantity the order takes from it.
    void PQtdeBaixaEstoque(const QString &codProd, const QString &codGrade, QString &codProdEstoque,
                           Decimal &quantidade, shell::Recusa &avisos);
    bool FValidaEstoqueGrupo(const QString &codProd);
    Decimal FEstoqueDisponivel(const QString &codProd, const QString &codGrade);
    Decimal FQtdeBloqueada(const QString &codProd, const QString &codGrade, const LinhaCompProd &linha);
    EstoqueKit FCalculaEstoqueKit(const QString &codKit);
    // The stock label's text (PExibeEstoqueProd) with the quantity mask's decimals.
    QString FTextoEstoqueProd(const QString &codProd, const QString &codGrade, bool ehKit);
    // Warnings only (PAvisaEstoqueMinimo).
    shell::Recusa PAvisaEstoqueMinimo(const QString &codProd, const Decimal &quantidade);

    const QStringList &listaEstoqueInsuficiente() const { return m_listaEstoqueInsuficiente; }
    const QString &codProdEstoque() const { return m_codProdEstoque; }
    const Decimal &qtdeEstoqueBaixa() const { return m_qtdeEstoqueBaixa; }
    bool kitsValidados = false;
    bool itemOrcamentoRecusado = false; // a quote item refused for stock
    int linhaFoco = -1, colunaFoco = -1;

private:
    void reportaFalta(shell::Recusa &r, const QString &codProd, const QString &textoGrade, bool avisoImediato,
                      bool tardio);
    Decimal qtdeBaixadaPedido(const QString &codProd, const QString &codGrade) const;

    IDadosEstoquePdv &m_dados;
    const ConfigEstoquePdv &m_config;
    const PedidoBalcao &m_pedido;
    QStringList m_listaEstoqueInsuficiente;
    QString m_codProdEstoque;
    Decimal m_qtdeEstoqueBaixa;
};

} // namespace pdv
