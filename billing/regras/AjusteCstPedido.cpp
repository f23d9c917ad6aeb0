#include "billing/regras/AjusteCstPedido.h"

#include "orders/Pedidos.h"
#include "shell/db/Conexao.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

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

shell::Recusa FAjustaCSTSimplesNacionalPedido(db::Conexao &conexao, const ChavePedidoEntrada &pedido,
                                              bool nfe, bool ajusteNfe, bool simplesNacional)
{
    const std::vector<ItemTributacao> antes = FItensTributacao(conexao, pedido);
    std::vector<ItemTributacao> itens = antes;
    if (!FAjustaCSTSimplesNacional(itens, nfe, ajusteNfe, simplesNacional))
        return {};
    try {
        shell::PExecutaUnidade(conexao, [&] {
            for (std::size_t n = 0; n < itens.size(); ++n) {
                const ItemTributacao &i = itens[n];
                if (i.codTribut == antes[n].codTribut && i.aliqIcm == antes[n].aliqIcm &&
                    i.baseIcm == antes[n].baseIcm)
                    continue;
                pedidos::FAltera(db::EscopoTransacao(conexao, QStringLiteral("PAjustaCstPedido")),
                                 pedidos::Tabela::Itens,
                                 {pedido.codEmpresa, pedido.tipoPedido, pedido.codPedido},
                                 {{QStringLiteral("CODTRIBUT"), i.codTribut},
                                  {QStringLiteral("ALIQICM"), std::int64_t(0)},
                                  {QStringLiteral("BASEICM"), std::int64_t(0)}},
                                 {{QStringLiteral("CODCLIENTE"), pedido.codCliente},
                                  {QStringLiteral("CODPROD"), i.codProd},
                                  {QStringLiteral("CODGRADE"), i.codGrade}});
            }
        });
    } catch (const shell::ErroNegocio &e) {
        return shell::Recusa::de(kMsgErroAjusteCst + e.texto());
    } catch (const db::ErroBanco &e) {
        return shell::Recusa::de(kMsgErroAjusteCst + e.mensagem());
    }
    shell::Recusa r;
    r.avisa(kMsgAjusteSimplesNacional, shell::TipoMensagem::Informacao);
    return r;
}

} // namespace faturamento
