#include "ComplementoPedido.h"

#include "orders/Pedidos.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/SqlPdv.h"
#include "products/Produto.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {
// The record number is the product's: every grade of it sold in the order carries it.
bool temReceituario(const PedidoBalcao &pedido, const QString &codProd)
{
    return std::any_of(pedido.receituarios.begin(), pedido.receituarios.end(), [&](const ReceituarioItem &r) {
        return !r.numReceituario.trimmed().isEmpty() && r.codProd == codProd;
    });
}
} // namespace

void PTotalizaPedidoCI(const db::EscopoTransacao &escopo, const QString &codEmpresa,
                       const QString &tipoPedido, const QString &codPedido, const QString &codCliente)
{
    pedidos::PTotaliza(escopo, {codEmpresa, tipoPedido, codPedido}, codCliente);
}

void PGravaCOMPPEDIDOC(const db::EscopoTransacao &escopo, const QString &codEmpresa, const QString &codPedido,
                       const QString &codCliente, const QString &codProfissional)
{
    db::Conexao &c = escopo.conexao();
    const QString numero = shell::FZeroEsquerda(codPedido.trimmed(), 8);
    const ParametrosSql chave{{QStringLiteral("PCODPEDIDO"), numero},
                              {QStringLiteral("PTIPOPEDIDO"), kTipoPedidoPdv},
                              {QStringLiteral("PCODEMPRESA"), codEmpresa}};

    // Whole units only: 2.9 of a product counts as 2.
    Decimal pontos;
    ParametrosSql itens = chave;
    itens.push_back({QStringLiteral("PCODCLIENTE"), codCliente});
    const db::Resultado r =
        rodaSql(c,
                QStringLiteral(
                    "SELECT PEDIDOI.QUANTIDADE, PRODUTODETALHE.PONTOBONUS FROM PEDIDOI LEFT JOIN "
                    "PRODUTODETALHE ON PRODUTODETALHE.CODPROD = PEDIDOI.CODPROD WHERE PEDIDOI.CODPEDIDO "
                    "=:PCODPEDIDO AND PEDIDOI.TIPOPEDIDO =:PTIPOPEDIDO AND PEDIDOI.CODEMPRESA =:PCODEMPRESA "
                    "AND PEDIDOI.CODCLIENTE =:PCODCLIENTE"),
                itens);
    for (const db::Linha &l : r)
        pontos += shell::FTruncaDecimais(0, l.decimal(u"QUANTIDADE")) * l.decimal(u"PONTOBONUS");

    db::Valor codProf, comissao;
    if (!codProfissional.trimmed().isEmpty()) {
        const QString cod = shell::FZeroEsquerda(codProfissional.trimmed(), 5);
        codProf = cod;
        const db::Resultado p =
            rodaSql(c, QStringLiteral("SELECT COMISSAO FROM PROFISSIONAL WHERE CODPROF = :P"),
                    {{QStringLiteral("P"), cod}});
        if (!p.vazio())
            comissao = p.primeira().valor(u"COMISSAO");
    }

    pedidos::Colunas valores{{QStringLiteral("CODPROF"), codProf},
                             {QStringLiteral("COMISSAOPROF"), comissao},
                             {QStringLiteral("CODCLIENTE"), codCliente},
                             {QStringLiteral("PONTOBONUS"), pontos}};
    // Found and written under the one stored key: the row was looked for by the order's number and
    // updated by the number field's text, which missed it whenever the field was not ten digits.
    const pedidos::ChavePedido doPedido{codEmpresa, kTipoPedidoPdv, numero};
    if (!pedidos::FLe(c, pedidos::Tabela::Complemento, doPedido).vazio()) {
        pedidos::PAltera(escopo, pedidos::Tabela::Complemento, doPedido, valores);
        return;
    }
    valores.insert(valores.begin(), {{QStringLiteral("CODEMPRESA"), codEmpresa},
                                     {QStringLiteral("TIPOPEDIDO"), kTipoPedidoPdv},
                                     {QStringLiteral("CODPEDIDO"), numero}});
    pedidos::PInclui(escopo, pedidos::Tabela::Complemento, valores);
}

QString FTextoProdutoNaoCadastrado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                                   const QString &codProd, const QString &codPedido)
{
    const db::Resultado r =
        pedidos::FLe(conexao, pedidos::Tabela::NaoCadastrados, {codEmpresa, tipoPedido, codPedido},
                     {{QStringLiteral("CODPROD"), codProd}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    QStringList partes{l.texto(u"LINHA1"), l.texto(u"LINHA2"), l.texto(u"LINHA3")};
    if (l.temColuna(u"DESCLIVRE"))
        partes << l.texto(u"DESCLIVRE");
    return partes.join(QStringLiteral("\r\n"));
}

bool FValidaReceituario(db::Conexao &conexao, bool controleReceituario, const PedidoBalcao &pedido)
{
    if (!controleReceituario)
        return true;
    return std::all_of(pedido.itens.begin(), pedido.itens.end(), [&](const ItemPedido &i) {
        return i.codProd.trimmed().isEmpty() || temReceituario(pedido, i.codProd) ||
               !produtos::FExigeReceituario(conexao, i.codProd);
    });
}

} // namespace pdv
