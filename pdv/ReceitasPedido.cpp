#include "ReceitasPedido.h"

#include "pdv/SqlPdv.h"
#include "products/Produto.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {
QString grade4(const ItemPedido &i)
{
    const QString g = i.codGrade.trimmed().isEmpty() ? i.textoGrade.trimmed() : i.codGrade.trimmed();
    return g.left(4);
}

QString textoGradeLinha(const ItemPedido &i)
{
    return i.textoGrade.trimmed().isEmpty() ? i.codGrade.trimmed() : i.textoGrade.trimmed();
}

const ReceituarioItem *doProduto(const std::vector<ReceituarioItem> &lista, const QString &codProd)
{
    const auto it = std::find_if(lista.begin(), lista.end(),
                                 [&](const ReceituarioItem &r) { return r.codProd == codProd; });
    return it == lista.end() ? nullptr : &*it;
}
} // namespace

IReceitasPedido *&receitasPedido()
{
    static IReceitasPedido *face = nullptr;
    return face;
}

shell::Recusa FValidaReceitas(db::Conexao &conexao, IReceitasPedido &receitas, bool usaReceitas,
                              const std::vector<ItemPedido> &itens)
{
    if (!usaReceitas)
        return {};
    QString faltando;
    for (const ItemPedido &i : itens) {
        const QString cod = i.codProd.trimmed();
        if (cod.isEmpty())
            continue;
        const int entradas = receitas.contaReceitas(cod, grade4(i));
        if (receitas.receitaObrigatoria(conexao, cod) && i.quantidade > Decimal(entradas))
            faltando += cod + QStringLiteral(" - ") + i.descricao + QStringLiteral(" - ") +
                        textoGradeLinha(i) + u'\r';
        if (Decimal(entradas) > i.quantidade)
            return shell::Recusa::de(QStringLiteral("A quantidade do produto ") + cod +
                                         QStringLiteral(" - ") + i.descricao.trimmed() +
                                         QStringLiteral(" - ") + textoGradeLinha(i) +
                                         QStringLiteral("\ré inferior à quantidade de receitas."),
                                     QStringLiteral("Grade"));
    }
    if (!faltando.isEmpty())
        return shell::Recusa::de(
            QStringLiteral("Pedido não pode ser gravado porque não foi informada receita "
                           "para o(s) seguinte(s) produto(s): \r") +
                faltando + u'\r',
            QStringLiteral("Grade"));
    return {};
}

QString FAvisoReceitasQuantidade(IReceitasPedido &receitas, bool usaReceitas, const ItemPedido &item)
{
    const QString cod = item.codProd.trimmed();
    if (!usaReceitas || cod.isEmpty() ||
        Decimal(receitas.contaReceitas(cod, grade4(item))) <= item.quantidade)
        return {};
    return kMsgMaisReceitasQueQuantidade;
}

std::vector<ReceituarioItem> FListaReceituarios(db::Conexao &conexao,
                                                const std::vector<ReceituarioItem> &atual,
                                                const std::vector<ItemPedido> &itens, bool alteracao,
                                                const ChavePedido &pedido)
{
    std::vector<ReceituarioItem> lista;
    for (const ReceituarioItem &r : atual)
        if (std::any_of(itens.begin(), itens.end(),
                        [&](const ItemPedido &i) { return i.codProd == r.codProd; }) &&
            !doProduto(lista, r.codProd))
            lista.push_back(r);
    for (const ItemPedido &i : itens) {
        const QString cod = i.codProd.trimmed();
        if (cod.isEmpty() || doProduto(lista, cod) || !produtos::FExigeReceituario(conexao, cod))
            continue;
        ReceituarioItem novo{cod, grade4(i), {}, i.descricao.trimmed()};
        if (alteracao) {
            const db::Resultado r = conexao.consultar(
                QStringLiteral(
                    "SELECT NUMRECEITUARIO FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :CODEMPRESA AND "
                    "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND "
                    "CODGRADE = :CODGRADE"),
                {{QStringLiteral("CODEMPRESA"), pedido.codEmpresa},
                 {QStringLiteral("TIPOPEDIDO"), pedido.tipoPedido},
                 {QStringLiteral("CODPEDIDO"), pedido.codPedido},
                 {QStringLiteral("CODPROD"), cod},
                 {QStringLiteral("CODGRADE"), grade4(i)}});
            if (!r.vazio())
                novo.numReceituario = r.primeira().texto(u"NUMRECEITUARIO").trimmed();
        }
        lista.push_back(novo);
    }
    return lista;
}

bool FReceituariosCompletos(std::vector<ReceituarioItem> &lista)
{
    const std::size_t antes = lista.size();
    std::erase_if(lista, [](const ReceituarioItem &r) { return r.numReceituario.trimmed().isEmpty(); });
    return lista.size() == antes;
}

void PExcluiReceituarioItem(const db::EscopoTransacao &escopo, const QString &codEmpresa,
                            const QString &codPedido, const QString &codGrade, const QString &codProd)
{
    QString sql =
        QStringLiteral("DELETE FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                       ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO");
    ParametrosSql p{{QStringLiteral("PCODEMPRESA"), codEmpresa},
                    {QStringLiteral("PTIPOPEDIDO"), kTipoPedidoPdv},
                    {QStringLiteral("PCODPEDIDO"), codPedido}};
    if (!codProd.isEmpty()) {
        sql += QStringLiteral(" AND CODPROD = :PCODPRODUTO");
        p.push_back({QStringLiteral("PCODPRODUTO"), codProd});
    }
    if (!codGrade.isEmpty()) {
        sql += QStringLiteral(" AND CODGRADE = :PCODGRADE");
        p.push_back({QStringLiteral("PCODGRADE"), codGrade});
    }
    rodaSql(escopo.conexao(), sql, p);
}

void PGravaReceituarioItem(const db::EscopoTransacao &escopo, const QString &codEmpresa,
                           const QString &codPedido, const QString &codGrade, const QString &codProd,
                           const std::vector<ReceituarioItem> &lista)
{
    const ReceituarioItem *r = doProduto(lista, codProd);
    if (!r || r->numReceituario.trimmed().isEmpty())
        return;
    rodaSql(escopo.conexao(),
            QStringLiteral(
                "INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                "NUMRECEITUARIO) VALUES (:CODEMPRESA, :TIPOPEDIDO, :CODPEDIDO, :CODPROD, :CODGRADE, "
                ":NUMRECEITUARIO)"),
            {{QStringLiteral("CODEMPRESA"), codEmpresa},
             {QStringLiteral("TIPOPEDIDO"), kTipoPedidoPdv},
             {QStringLiteral("CODPEDIDO"), codPedido},
             {QStringLiteral("CODPROD"), codProd},
             {QStringLiteral("CODGRADE"), codGrade},
             {QStringLiteral("NUMRECEITUARIO"), r->numReceituario.trimmed()}});
}

} // namespace pdv
