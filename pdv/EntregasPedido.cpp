#include "EntregasPedido.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

IEntregasPedido *&entregasPedido()
{
    static IEntregasPedido *face = nullptr;
    return face;
}

QString FDocumentoEntrega(const QString &numeroCampo)
{
    const QString n = numeroCampo.trimmed();
    return n.isEmpty() ? QStringLiteral("________") : shell::FZeroEsquerda(n, 8);
}

shell::Recusa FPodeDefinirEntrega(const QString &codCliente, const std::vector<ItemPedido> &itens)
{
    if (codCliente.trimmed().isEmpty())
        return shell::Recusa::de(kMsgClienteNaoInformadoEntrega, QStringLiteral("CodCliente"));
    for (const ItemPedido &i : itens)
        if (!i.codProd.trimmed().isEmpty())
            return {};
    return shell::Recusa::de(kMsgSemProdutosEntrega, QStringLiteral("Grade"));
}

DadosEntregaPdv FMontaDadosEntrega(const QString &documento, const QString &codEmpresa,
                                   const QString &codCliente, const QString &tipo, const QString &modoPedido,
                                   const QString &mascaraQuantidade, const QString &dataEntrega,
                                   const QString &codOrcamento, const std::vector<ItemPedido> &itens)
{
    DadosEntregaPdv d{documento,         codEmpresa,  codCliente,   tipo, modoPedido,
                      mascaraQuantidade, dataEntrega, codOrcamento, {}};
    for (const ItemPedido &i : itens)
        if (!i.codProd.trimmed().isEmpty())
            d.produtos.push_back({i.codProd.trimmed(), i.descricao, i.quantidade});
    return d;
}

bool FTemControleEntrega(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                         const QString &codPedido)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT COUNT(*) AS TOTAL FROM CONTROLEENTREGA WHERE CODEMPRESA = :PCODEMPRESA AND "
                       "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), tipoPedido},
         {QStringLiteral("PCODPEDIDO"), codPedido}});
    return !r.vazio() && r.primeira().inteiro(u"TOTAL") > 0;
}

} // namespace pdv
