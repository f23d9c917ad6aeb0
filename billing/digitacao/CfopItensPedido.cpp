#include "CfopItensPedido.h"

#include "billing/regras/ChecagensItem.h"
#include "orders/Pedidos.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QStringList>

namespace faturamento {

std::vector<ItemCfop> FItensCfopPedido(db::Conexao &conexao, const ChavePedidoCfop &chave)
{
    std::vector<ItemCfop> r;
    QStringList vistos;
    for (const db::Linha &l : pedidos::FLeColunas(
             conexao, pedidos::Tabela::Itens, {chave.codEmpresa, chave.tipoPedido, chave.codPedido},
             {QStringLiteral("CODPROD"), QStringLiteral("CODTRIBUT"), QStringLiteral("CFOP")},
             {{QStringLiteral("CODCLIENTE"), chave.codCliente}},
             {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")})) {
        const QString prod = l.texto(u"CODPROD").trimmed();
        if (vistos.contains(prod))
            continue;
        vistos << prod;
        r.push_back({prod, {}, l.texto(u"CODTRIBUT").trimmed(), l.texto(u"CFOP").trimmed()});
    }
    for (ItemCfop &i : r)
        i.descricao = shell::nomePorCodigo(conexao, shell::pesquisaProdutos(), i.codProd).trimmed();
    return r;
}

shell::Recusa FValidaItemCfop(db::Conexao &conexao, const ItemCfop &item, const QString &nop,
                              const QString &nop2)
{
    const QString cfop = item.cfop.trimmed();
    return FValidaCFOPConfirmacao(cfop, !cfop.isEmpty() && cadastros::FCfopCadastrado(conexao, cfop), nop,
                                  nop2);
}

ConfirmacaoCfop FConfereCfops(db::Conexao &conexao, const std::vector<ItemCfop> &editados, const QString &nop,
                              const QString &nop2)
{
    ConfirmacaoCfop r;
    for (int i = 0; i < int(editados.size()); ++i)
        if (const shell::Recusa x = FValidaItemCfop(conexao, editados[std::size_t(i)], nop, nop2);
            x.recusada()) {
            r.recusa = x;
            r.linha = i;
            return r;
        }
    return r;
}

ConfirmacaoCfop FConfirmaCfops(db::Conexao &conexao, const ChavePedidoCfop &chave,
                               const std::vector<ItemCfop> &lidos, const std::vector<ItemCfop> &editados,
                               const QString &nop, const QString &nop2,
                               const std::function<void()> &falhaTeste)
{
    ConfirmacaoCfop r = FConfereCfops(conexao, editados, nop, nop2);
    if (r.recusa.recusada())
        return r;
    try {
        // One transaction for all rows: what is written is what is committed.
        shell::PExecutaUnidade(
            conexao,
            [&] {
                r.alteradas = 0;
                for (std::size_t i = 0; i < editados.size(); ++i) {
                    const ItemCfop &e = editados[i];
                    if (i < lidos.size() && lidos[i].codProd == e.codProd && lidos[i].cst == e.cst &&
                        lidos[i].cfop == e.cfop)
                        continue;
                    pedidos::FAltera(db::EscopoTransacao(conexao, QStringLiteral("PGravaCfopItens")),
                                     pedidos::Tabela::Itens,
                                     {chave.codEmpresa, chave.tipoPedido, chave.codPedido},
                                     {{QStringLiteral("CODTRIBUT"), e.cst.trimmed()},
                                      {QStringLiteral("CFOP"), e.cfop.trimmed()}},
                                     {{QStringLiteral("CODCLIENTE"), chave.codCliente},
                                      {QStringLiteral("CODPROD"), e.codProd}});
                    ++r.alteradas;
                }
                if (falhaTeste)
                    falhaTeste();
            },
            [](const QString &motivo) {
                return QStringLiteral("Ocorreu o seguinte erro durante a gravação :\r") + motivo +
                       QStringLiteral("\rFavor entrar em contato com a KVZ Infomática.");
            });
    } catch (const shell::ErroNegocio &x) {
        r.recusa = shell::Recusa::de(x.texto(), QStringLiteral("CFOP"));
        r.alteradas = 0;
    }
    return r;
}

} // namespace faturamento
