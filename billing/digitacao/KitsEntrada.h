#pragma once

#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "stock/ColecoesVenda.h"
#include "stock/ComponentesKit.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Kits in the order/NF entry: a product whose components (KITPADRAO) leave stock in its place. The
// entry keeps the kits of the item being edited in a kit collection; the item save writes the
// components of the whole item (BAIXANF) inside its own transaction, and invoicing asks first
// whether every component's stock covers the kits of the order.
namespace faturamento {

// FPrecoKit / FModoPrecoKit: PARAPDV.PRECOKIT when above 0, else 1.
int FModoPrecoKit(db::Conexao &conexao);
// PCampoPrecoKit: the price column of a number: 1 PRECO, 2 PRECO2, 3 PRECO3, any other PRECO4
// (a fixed list: the number never reaches the statement).
QString PCampoPrecoKit(int numero);

struct ComponentePadrao
{
    QString codProd;
    Decimal quantidade; // per kit unit
    Decimal preco;      // of the price column asked
};
// Where the price is read from: the branch (PARAFAT.PRECOPORFILIAL "S": its own prices) and the
// column number.
struct PrecoKit
{
    QString codEmpresa, precoPorFilial;
    int numero = 1;
};
// FLocalizaComponentesKit: the components of the kit with their prices; a code of seven or more
// characters is never a kit (none, without a query).
std::vector<ComponentePadrao> FLocalizaComponentesKit(db::Conexao &conexao, const QString &codProd,
                                                      const PrecoKit &preco);
bool FEhKit(db::Conexao &conexao, const QString &codProd);

// "&Kit" (btKitClick) without its dialog: builds the item's kit (the first time from KITPADRAO,
// later refreshed: quantities from the sold components in option "A", else from KITPADRAO; prices
// from the current column), lets `editor` change the components (`editavel` as PARANF.
// ALTERACOMPONENTESKIT and the item option allow; false: left, the components stay) and keeps one
// kit of that code in the collection. False when the product is no kit (nothing happens).
struct ItemKit
{
    QString codEmpresa, codPedido, codKit;
    shell::ModoTela opcaoItem = shell::ModoTela::Nenhum;
    Decimal quantidadeGravada; // PEDIDOI.QUANTIDADE of the stored item (option "A")
};
using EditorKit = std::function<bool(estoque::TKit &kit, bool editavel)>;
bool PMontaKitItem(db::Conexao &conexao, estoque::TColecaoKit &colecao, const ItemKit &item,
                   const PrecoKit &preco, const EditorKit &editor);

// PCarregaKitItem: the collection replaced by the kit as sold in the order (BAIXANF rows); nothing
// (the collection kept) for a product that is no kit.
void PCarregaKitItem(db::Conexao &conexao, std::unique_ptr<estoque::TColecaoKit> &colecao,
                     const QString &codEmpresa, const QString &codPedido, const QString &codKit);

// The components of a kit as sold in the order (its BAIXANF rows by component), for the printout;
// none for a product that is no kit or a kit the order keeps no rows of.
std::vector<estoque::ComponenteKitImpresso>
FComponentesVendidosKit(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                        const QString &codPedido, const QString &codKit);

// The kit rows of one item as the save writes them, inside the caller's transaction.
struct GravacaoKit
{
    QString codEmpresa, tipoPedido, codPedido, codKit;
    Decimal quantidade;             // the item's
    bool alteraComponentes = false; // PARANF.ALTERACOMPONENTESKIT "S"
    PrecoKit preco;                 // for a kit that is not in the collection
};
// PGravaComponentesKit: one BAIXANF row per component, its quantity for the whole item. Throws
// "Não há itens selecionados para o kit " + code + "." when there is none.
void PGravaComponentesKit(db::Conexao &conexao, const estoque::TColecaoKit *colecao, const GravacaoKit &g);
// PRegravaComponentesKit: the item's rows deleted and written again from the collection.
void PRegravaComponentesKit(db::Conexao &conexao, const estoque::TColecaoKit *colecao, const GravacaoKit &g);
// PExcluiComponentesKit: the BAIXANF rows of one kit of the order.
void PExcluiComponentesKit(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                           const QString &codKit, const QString &tipoPedido);

// FEstoqueKit: the kits the branch's stock of the collection's components allows (services and "P"
// lines left out); none when the collection does not hold the kit or no component counts.
std::optional<Decimal> FEstoqueKit(db::Conexao &conexao, const estoque::TColecaoKit *colecao,
                                   const QString &codKit, const QString &codEmpresa);

// FEstoqueComponentesKit / FEstoqueKitsPedido: the components' stock against the kits sold, by
// PARATLM.ACAONFSEMESTOQUE: "A" every short component announced, "B" the first refuses, "I" no
// check, another value needs the release password: refused on kCampoSenhaLiberacao (LiberacaoEntrada.h)
// with the message until `senha` is it.
// Services never count. The messages come as warnings; `recusa` says whether invoicing stops.
using SenhaKit = std::optional<QString>; // typed at the form's prompt; none: not asked yet
shell::Recusa FEstoqueComponentesKit(db::Conexao &conexao, const QString &codEmpresa,
                                     const QString &codPedido, const QString &codKit, const QString &acao,
                                     const SenhaKit &senha);
shell::Recusa FEstoqueKitsPedido(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                                 const QString &codCliente, const QString &codPedido, const SenhaKit &senha);

} // namespace faturamento
