#include "SqlPedido.h"

#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

// One condition line for a non-empty value, bound under its own name.
void condicao(ConsultaMontada &c, const QString &valor, const char *coluna, const char *parametro)
{
    if (valor.trimmed().isEmpty())
        return;
    const QString p = QLatin1String(parametro);
    c.linhas << (c.parametros.empty() ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) +
                    QStringLiteral("(%1 = :%2)").arg(QLatin1String(coluna), p);
    c.parametros.push_back({p, valor});
}

QString empresa(const QString &codEmpresa)
{
    return codEmpresa.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(codEmpresa.trimmed(), 2);
}

QString pedido(const QString &codPedido)
{
    return codPedido.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(codPedido.trimmed(), 8);
}

} // namespace

ConsultaMontada FMontaSqlPedidoC(const QString &codEmpresa, const QString &tipoPedido,
                                 const QString &codPedido)
{
    ConsultaMontada c;
    c.linhas << QStringLiteral("SELECT * FROM PEDIDOC");
    condicao(c, empresa(codEmpresa), "CODEMPRESA", "PCODEMPRESA");
    condicao(c, tipoPedido, "TIPOPEDIDO", "PTIPOPEDIDO");
    condicao(c, pedido(codPedido), "CODPEDIDO", "PCODPEDIDO");
    return c;
}

ConsultaMontada FMontaSqlPedidoI(const QString &codEmpresa, const QString &tipoPedido,
                                 const QString &codPedido, const QString &codCliente, const QString &codProd,
                                 const QString &codGrade, const QString &codProdAgrupado)
{
    ConsultaMontada c;
    c.linhas << QStringLiteral("SELECT * FROM PEDIDOI");
    condicao(c, empresa(codEmpresa), "CODEMPRESA", "PCODEMPRESA");
    condicao(c, tipoPedido, "TIPOPEDIDO", "PTIPOPEDIDO");
    condicao(c, pedido(codPedido), "CODPEDIDO", "PCODPEDIDO");
    condicao(c, codCliente, "CODCLIENTE", "PCODCLIENTE");
    condicao(c, codProd, "CODPROD", "PCODPROD");
    condicao(c, codGrade, "CODGRADE", "PCODGRADE");
    condicao(c, codProdAgrupado, "CODPRODAGRUPADO", "PCODPRODAGRUPADO");
    return c;
}

ConsultaMontada FMontaSqlNfSaidC(const QString &codEmpresa, const QString &numNf, const QString &serie)
{
    ConsultaMontada c;
    c.linhas << QStringLiteral("SELECT * FROM NFSAIDC");
    condicao(c, empresa(codEmpresa), "CODEMPRESA", "PCODEMPRESA");
    condicao(c, numNf, "NUMNF", "PNUMNF");
    condicao(c, serie, "SERIE", "PSERIE");
    return c;
}

ConsultaMontada FMontaSqlNfSaidI(const QString &codEmpresa, const QString &numNf, const QString &serie,
                                 const QString &codProd, const QString &codGrade)
{
    ConsultaMontada c;
    c.linhas << QStringLiteral("SELECT * FROM NFSAIDI");
    condicao(c, empresa(codEmpresa), "CODEMPRESA", "PCODEMPRESA");
    condicao(c, numNf, "NUMNF", "PNUMNF");
    condicao(c, serie, "SERIE", "PSERIE");
    condicao(c, codProd, "CODPROD", "PCODPROD");
    condicao(c, codGrade, "CODGRADE", "PCODGRADE");
    return c;
}

ConsultaMontada FMontaSqlBaixaNf(const QString &codEmpresa, const QString &tipoPedido,
                                 const QString &codPedido, const QString &codKit)
{
    ConsultaMontada c;
    c.linhas << QStringLiteral("SELECT BAIXANF.*, PRODUTO.DESCRICAO, PRODUTO.TIPOPROD FROM BAIXANF")
             << QStringLiteral("LEFT JOIN PRODUTO ON (PRODUTO.CODPROD = BAIXANF.CODPROD)");
    condicao(c, empresa(codEmpresa), "BAIXANF.CODEMPRESA", "PCODEMPRESA");
    condicao(c, tipoPedido, "BAIXANF.TIPOPEDIDO", "PTIPOPEDIDO");
    condicao(c, pedido(codPedido), "BAIXANF.CODPEDIDO", "PCODPEDIDO");
    condicao(c, codKit, "BAIXANF.CODKIT", "PCODKIT");
    return c;
}

ConsultaMontada PMontaSqlCompProd(const QString &codEmpresa, const QString &codProd, const QString &codGrade)
{
    ConsultaMontada c;
    c.linhas << QStringLiteral("SELECT * FROM COMPPROD");
    condicao(c, empresa(codEmpresa), "CODEMPRESA", "PCODEMPRESA");
    condicao(c, codProd, "CODPROD", "PCODPROD");
    condicao(c, codGrade, "CODGRADE", "PCODGRADE");
    return c;
}

std::optional<NotaDoPedido> FNotaDoPedido(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &tipoPedido, const QString &codPedido)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
            ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND COALESCE(CANCELADO, '') <> 'S' ORDER BY "
            "NUMNF DESC"),
        {{QStringLiteral("PCODEMPRESA"), shell::FZeroEsquerda(codEmpresa.trimmed(), 2)},
         {QStringLiteral("PTIPOPEDIDO"), tipoPedido},
         {QStringLiteral("PCODPEDIDO"), shell::FZeroEsquerda(codPedido.trimmed(), 8)}});
    if (r.vazio())
        return std::nullopt;
    return NotaDoPedido{r.primeira().texto(u"NUMNF"), r.primeira().texto(u"SERIE")};
}

} // namespace faturamento
