#include "billing/regras/AjusteCstPedido.h"

#include "orders/Pedidos.h"
#include "shell/db/Conexao.h"

namespace faturamento {

std::vector<ItemTributacao> FItensTributacao(db::Conexao &conexao, const ChavePedidoEntrada &pedido)
{
    std::vector<ItemTributacao> v;
    for (const db::Linha &l : pedidos::FLeColunas(
             conexao, pedidos::Tabela::Itens, {pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido},
             {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("CODTRIBUT"),
              QStringLiteral("CODCSOSN"), QStringLiteral("CFOP"), QStringLiteral("ALIQICM"),
              QStringLiteral("BASEICM"), QStringLiteral("ALIQISS"), QStringLiteral("PRECOUNIT")},
             {{QStringLiteral("CODCLIENTE"), pedido.codCliente}},
             {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")})) {
        ItemTributacao i;
        i.codProd = l.texto(u"CODPROD");
        i.codGrade = l.texto(u"CODGRADE");
        i.codTribut = l.texto(u"CODTRIBUT").trimmed();
        i.codCsosn = l.texto(u"CODCSOSN").trimmed();
        i.cfop = l.texto(u"CFOP").trimmed();
        i.aliqIcm = l.decimal(u"ALIQICM");
        i.baseIcm = l.decimal(u"BASEICM");
        i.aliqIss = l.decimal(u"ALIQISS");
        i.precoUnit = l.decimal(u"PRECOUNIT");
        v.push_back(i);
    }
    return v;
}

} // namespace faturamento
