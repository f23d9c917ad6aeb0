#pragma once

#include "pdv/PedidoBalcao.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <cstdint>
#include <vector>

// The delivery plan of a counter order belongs to the deliveries area, which the counter does not
// include: the composition root gives the counter its face (app/Areas.cpp). Without it there is no
// plan to touch.
namespace pdv {

inline const QString kMsgClienteNaoInformadoEntrega = QStringLiteral("Cliente não informado.");
inline const QString kMsgSemProdutosEntrega = QStringLiteral("Não existem produtos para a entrega.");

struct ProdutoEntregaPdv
{
    QString codProd, descricao;
    Decimal quantidade;
};

// The sale as the delivery plan sees it (the deliveries area's TDadosEntrega, built by the counter).
struct DadosEntregaPdv
{
    QString documento; // the number padded to 8, "________" while the order has none
    QString codEmpresa, codCliente, tipo, modoPedido, mascaraQuantidade;
    QString dataEntrega; // "dd/mm/yyyy" or empty; both of the plan's date texts
    QString codOrcamento;
    std::vector<ProdutoEntregaPdv> produtos; // one per line with a code, in grid order
};

// The document of the order-number field: padded to 8, eight underscores when empty.
QString FDocumentoEntrega(const QString &numeroCampo);

// FPodeDefinirEntrega: a client and at least one line with a product.
shell::Recusa FPodeDefinirEntrega(const QString &codCliente, const std::vector<ItemPedido> &itens);

// FMontaDadosEntrega: every line with a product code becomes a product of the plan's data.
DadosEntregaPdv FMontaDadosEntrega(const QString &documento, const QString &codEmpresa,
                                   const QString &codCliente, const QString &tipo, const QString &modoPedido,
                                   const QString &mascaraQuantidade, const QString &dataEntrega,
                                   const QString &codOrcamento, const std::vector<ItemPedido> &itens);

// FTemControleEntrega: CONTROLEENTREGA has a row of the order.
bool FTemControleEntrega(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                         const QString &codPedido);
inline const QString kMsgControleEntregaCancelamento =
    QStringLiteral("O pedido não poderá ser cancelado pois o mesmo possui controle de entrega cadastrado.");

// What the writer hands the plan when the order is saved.
struct GravacaoEntregaPdv
{
    DadosEntregaPdv dados; // under the number just drawn
    Decimal freteTotal;
    QString codOrcamento, codEmpresaOrcamento; // an imported quote whose plan is deleted
    bool importaEntregaOrcamento = false;      // PARAPDV.IMPORTAENTREGAORC: the plan is the quote's
    bool faturado = false;                     // billed at the save: the plan is released
};

class IEntregasPedido
{
public:
    virtual ~IEntregasPedido() = default;
    // FUsaControleEntrega: plans are kept for the counter's sales.
    virtual bool usaControleEntrega(db::Conexao &conexao) = 0;
    // FExcluiEntrega inside the caller's transaction: refused while items of the plan are in delivery.
    virtual shell::Recusa excluiEntrega(const db::EscopoTransacao &escopo, const QString &documento,
                                        const QString &tipo, const QString &codEmpresa) = 0;
    // PIncluiItemTrocaEntrega inside the caller's transaction: a returned product's "D" line on the
    // plan of the sale (type "55"), when the sale has one and the plan settings ask for it.
    // A face without plans writes nothing.
    virtual void incluiItemTroca(const db::EscopoTransacao & /*escopo*/, const QString & /*codPedidoVenda*/,
                                 const QString & /*codProd*/, const Decimal & /*quantidade*/,
                                 const QString & /*codEmpresa*/)
    {
    }
    // FAchaIdEntregaC: the plan's header id, 0 without one.
    virtual std::int64_t idEntregaC(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                                    const QString &documento)
    {
        (void)conexao, (void)codEmpresa, (void)tipo, (void)documento;
        return 0;
    }
    // The plan kept for the order on screen (the one the definition screen edits), written inside the
    // save's transaction; throws its failure.
    virtual void gravaPlano(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                            const GravacaoEntregaPdv &gravacao)
    {
        (void)escopo, (void)sessao, (void)gravacao;
    }
    // PParamImprimeEntregaFinalPDV: "1" every ticket of the plan at the end of the closing, "2" the
    // deliveries' only, anything else none (the order is printed instead).
    virtual QString imprimeEntregaFinalPdv(db::Conexao &conexao)
    {
        (void)conexao;
        return {};
    }
    // A new order or another order on screen: the kept plan is dropped.
    virtual void descartaPlano() {}
};

// The face in use; null when none was given.
IEntregasPedido *&entregasPedido();

} // namespace pdv
