#pragma once

#include "products/ECommerceCaracteristicas.h"
#include "products/ECommerceProduto.h"
#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <vector>

// The data access of a product's shop data: ECOM_PRODUTO, the parent/child tree of SKUs
// (PRODUTO.CODPRODPAI), the marks the shop synchronisation reads (STATUSINTEGRACAO,
// PRODUTO.FLAG_REPLICACAO_ECOM, ECOM_SINCRONIZACAO.EXCLUSAO_REMOTA). No routine here starts or
// ends a transaction: the writers need the caller's.
namespace produtos {

// One product found by PPesquisaProdutos.
struct ProdutoListadoECom
{
    QString CodProd, CodProdPai, Descricao, RefFabricante, CodGrupo, CodSubGrupo, CodFabric;
    Decimal PrecoPor, PrecoCheio;
    QString TituloProd, Modelo;
};

class TDmProdutoECommerce
{
public:
    explicit TDmProdutoECommerce(db::Conexao &conexao) : m_conexao(&conexao) {}
    void PConecta(db::Conexao &conexao) { m_conexao = &conexao; }
    db::Conexao &conexao() const { return *m_conexao; }

    // The product with its shop record; without one the title is the description, the type
    // "Produto" and the gift flag "Não". ErroNegocio "Não foi encontrado nenhum produto com o
    // código \"%s\"" when the product does not exist.
    void PCarregaProduto(const QString &codProd, TProdutoECom &produto);
    // The product and all its descendants, depth first (a child's descendants follow it). A
    // product met twice throws ErroNegocio "Detectado loop na hierarquia pai-filho do produto
    // %s. ..." naming codProd.
    void PCarregaSKUs(const QString &codProd, TListaInformacaoSKU &lista);

    // The PRODUTO columns of the reference, then the ECOM_PRODUTO row (inserted the first time);
    // STATUSINTEGRACAO "2", or "1" when it was "1".
    void PGravaProduto(const TProdutoECom &produto);
    void PGravaDadosProduto(const TProdutoECom &produto);
    void PGravaDadosECom(const TProdutoECom &produto);
    // Creates the SKUs coded "*" (a copy of their parent, under a new code of the branch's numbering
    // written back into the list), then writes every SKU's characteristics (STATUSINTEGRACAO "2"), reference,
    // price and active flag.
    void PGravaSKUs(TListaInformacaoSKU &lista, const QString &codEmpresa);
    // After a save: a child goes through PECOM_REPLICA_FILHO_PAI, any other product has its
    // replication flag cleared.
    void PReplicaFilhos(const TProdutoECom &produto);

    void PDesativaProduto(const QString &codProd);
    void PDesativaProdutoECom(const QString &codProd);
    // A product with children is only deactivated; otherwise its shop row goes and it is
    // deactivated.
    void PExcluiProdutoECom(const QString &codProd);
    // Deactivates it and asks the synchronisation to delete it in the shop.
    void PMarcaExclusaoRemota(const QString &codProd);

    bool FTemFilhos(const QString &codProd);
    bool FProdutoAtivo(const QString &codProd);
    // The first product with that manufacturer reference, or empty.
    QString FCodProdPorRefFabricante(const QString &refFabricante);
    // The notice for turning the active flag of a product with children to novoAtivo, or empty.
    QString FAvisoDesativacao(const QString &codProd, bool novoAtivo);
    // Appends the products with a shop row whose description or title contains the filter (case
    // as typed), each child right after its parent.
    void PPesquisaProdutos(const QString &filtro, std::vector<ProdutoListadoECom> &listagem);

    // The code of a new SKU by the installation's numbering (a typed-code installation takes the
    // highest code plus one); codEmpresa is the branch a branch-led numbering starts with.
    QString PGeraCodigoProduto(const QString &codEmpresa);

private:
    void PIncluiSKU(TInformacaoSKU &sku, const QString &codEmpresa);
    db::Conexao *m_conexao;
};

// What a save of the shop form stored: the SKUs listed as "code (reference)", those that had a
// shop row before and those that got one now.
struct ResultadoGravacaoECom
{
    int quantidadeSkus = 0;
    QStringList atualizados, incluidos;
};

// The shop form's one save, inside the caller's transaction (exigeTransacao), new SKUs numbered for
// the branch codEmpresa: the product (PGravaProduto), its characteristic values, with `skus` (the tree of the
// product's root as the grid left it; nullptr when products are not kept as parents and children) the SKUs,
// then the deactivation in the shop of the product's own descendants when it is not active there, then
// PReplicaFilhos. Nothing is committed or rolled back here.
ResultadoGravacaoECom PGravaDadosECommerce(db::Conexao &conexao, const QString &codEmpresa,
                                           TProdutoECom &produto, TListaEComDadoCaracteGrupo &caracteristicas,
                                           TListaInformacaoSKU *skus);

// The codes of codProd's descendants in the tree (not codProd itself), as the list holds them.
QStringList FDescendentes(const TListaInformacaoSKU &lista, const QString &codProd);

// "Dados de e-commerce do produto %s %s com sucesso." with "atualizados" for an alteration,
// "incluídos" otherwise, and with more than one SKU the "\rSKU's atualizados: " and
// "\rSKU's incluídos: " lists (ten at most each, then ", etc.").
QString FMensagemGravacao(const QString &codProd, bool alteracao, const ResultadoGravacaoECom &resultado);

} // namespace produtos
