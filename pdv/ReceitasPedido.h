#pragma once

#include "pdv/PedidoBalcao.h"
#include "pdv/encerramento/PortaEncerramento.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The optical prescriptions of a counter order belong to the prescriptions area, which the counter does
// not include: the composition root gives it their face (app/Areas.cpp), holding the order's list
// between the entry screen and the save. Without a face no prescription is checked or written.
namespace pdv {

class IReceitasPedido
{
public:
    virtual ~IReceitasPedido() = default;
    // FReceitaObrigatoria: the product's family demands prescriptions.
    virtual bool receitaObrigatoria(db::Conexao &conexao, const QString &codProd) = 0;
    // FContaReceitasProduto over the order's list: lens entries naming product and grade.
    virtual int contaReceitas(const QString &codProd, const QString &codGrade) = 0;
    // PRemoveProdutoReceitas: a line's product or grade was changed, so the lens groups naming the old
    // ones are cleared and the prescriptions left without lens go to the removal list.
    virtual void removeProduto(const QString &codProd, const QString &codGrade) = 0;
    // The order on screen changed: its list is loaded (an empty number: a new order, no list).
    virtual void carregaPedido(db::Conexao &conexao, const QString &codPedido, const QString &codEmpresa) = 0;
    // The expected delivery date of a list that holds any prescription.
    virtual std::optional<QDate> previsaoEntrega() = 0;
    // PGravaReceitas of the list under the order and PExcluiReceitas of the removed ones, inside the
    // save's transaction; throws its failure.
    virtual void grava(const db::EscopoTransacao &escopo, const QString &codPedido,
                       const QString &codEmpresa) = 0;
    // After the commit: what was removed has gone.
    virtual void gravado() = 0;
};

// The face in use; null when none was given.
IReceitasPedido *&receitasPedido();

// FValidaReceitas, with PARACAD.DADOSOFTALMOLOGICOSCLI "S" and GRAVARRECEITAS "P" (usaReceitas): a
// line named by more lens entries than its quantity is refused at once; lines whose family demands
// prescriptions and whose entries do not cover the quantity are listed in one refusal.
shell::Recusa FValidaReceitas(db::Conexao &conexao, IReceitasPedido &receitas, bool usaReceitas,
                              const std::vector<ItemPedido> &itens);

// The quantity step's warning (usaReceitas): more lens entries name the line's product and grade
// than its quantity; empty when not.
QString FAvisoReceitasQuantidade(IReceitasPedido &receitas, bool usaReceitas, const ItemPedido &item);
inline const QString kMsgMaisReceitasQueQuantidade =
    QStringLiteral("Existem mais receitas que a quantidade do produto. Verifique as receitas.");

// FControlaReceituarios' list, before the dialog edits it: every product of the grid whose
// PRODUTODETALHE.CONTROLERECEITUARIO is "S" once, with the number it already had (on alteration the
// stored one); a product no longer on the grid leaves the list.
std::vector<ReceituarioItem> FListaReceituarios(db::Conexao &conexao,
                                                const std::vector<ReceituarioItem> &atual,
                                                const std::vector<ItemPedido> &itens, bool alteracao,
                                                const ChavePedido &pedido);

// TFControleReceituario's result: the rows without a number leave the list; true when none did.
bool FReceituariosCompletos(std::vector<ReceituarioItem> &lista);

// The prescription-record rows of the order (PEDIDOIRECEITUARIO), run by the writer inside its
// transaction. PExcluiReceituarioItem: of the whole order, or of one product, or of one product and
// grade. PGravaReceituarioItem: the row of one item when the list has a number for its product.
void PExcluiReceituarioItem(const db::EscopoTransacao &escopo, const QString &codEmpresa,
                            const QString &codPedido, const QString &codGrade = {},
                            const QString &codProd = {});
void PGravaReceituarioItem(const db::EscopoTransacao &escopo, const QString &codEmpresa,
                           const QString &codPedido, const QString &codGrade, const QString &codProd,
                           const std::vector<ReceituarioItem> &lista);

inline const QString kMsgInformeClienteReceitas =
    QStringLiteral("Informe o cliente antes de informar as receitas.");
inline const QString kMsgInformeItensReceitas =
    QStringLiteral("Informe os itens do pedido antes de informar as receitas.");

} // namespace pdv
