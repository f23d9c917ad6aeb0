#include "pdv/ManutencaoGrid.h"

#include "products/Produto.h"

#include <map>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString gradeDaLinha(const ItemPedido &i)
{
    return (i.codGrade.isEmpty() ? i.textoGrade : i.codGrade).left(4);
}

bool vazia(const ItemPedido &i)
{
    return i.codProd.trimmed().isEmpty() || i.descricao.trimmed().isEmpty();
}

} // namespace

Repeticao FProdutosRepetidos(const std::vector<ItemPedido> &itens, bool pedidoDeOrcamento,
                             bool aceitaRepetidos)
{
    Repeticao r;
    if (pedidoDeOrcamento || aceitaRepetidos)
        return r;
    for (size_t j = 1; j < itens.size(); ++j)
        for (size_t i = 0; i < j; ++i)
            if (!itens[j].codProd.trimmed().isEmpty() &&
                itens[i].codProd.trimmed() == itens[j].codProd.trimmed() &&
                gradeDaLinha(itens[i]) == gradeDaLinha(itens[j])) {
                r.linha = int(j);
                r.recusa = shell::Recusa::de(
                    S("Existem produtos com códigos repetidos.\rVerifique os produtos informados."),
                    S("GridPDV"));
                return r;
            }
    return r;
}

void PRemoveLinhasVazias(std::vector<ItemPedido> &itens)
{
    for (size_t i = 0; i < itens.size() && itens.size() > 1;)
        if (vazia(itens[i]))
            itens.erase(itens.begin() + std::ptrdiff_t(i));
        else
            ++i;
}

std::vector<ItemPromocao> FPromocoesOrcamento(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &codOrc)
{
    std::vector<ItemPromocao> r;
    for (const db::Linha &l : conexao.consultar(
             S("SELECT ORCITEMPROMOCAO.CODPROD, ORCITEMPROMOCAO.QUANTIDADE, ORCITEMPROMOCAO.PRECOUNIT, "
               "PROMOCAO.CODPROD AS CODPRODORIGINAL FROM ORCITEMPROMOCAO INNER JOIN PROMOCAO ON "
               "PROMOCAO.CODPROMOCAO = ORCITEMPROMOCAO.CODPROMOCAO WHERE ORCITEMPROMOCAO.CODEMPRESA = :E AND "
               "ORCITEMPROMOCAO.CODORC = :O"),
             {{S("E"), codEmpresa}, {S("O"), codOrc}}))
        r.push_back({l.texto(u"CODPROD").trimmed(), l.texto(u"CODPRODORIGINAL").trimmed(),
                     l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOUNIT")});
    return r;
}

void PRetiraPromocaoOrcamento(std::vector<ItemPedido> &itens, std::vector<ItemPromocao> &promocoes,
                              const QString &codProd, Decimal &descontoVlr)
{
    for (;;) {
        const auto promo = std::find_if(promocoes.begin(), promocoes.end(),
                                        [&](const ItemPromocao &p) { return p.codProdOriginal == codProd; });
        if (promo == promocoes.end())
            return;
        const auto linha = std::find_if(itens.begin(), itens.end(), [&](const ItemPedido &i) {
            return i.codProd.trimmed() == promo->codProd;
        });
        if (linha == itens.end())
            return;
        const Decimal valor = promo->quantidade * promo->precoUnit;
        const Decimal resta = linha->quantidade - promo->quantidade;
        descontoVlr -= valor;
        if (descontoVlr < Decimal())
            descontoVlr = Decimal();
        if (resta > Decimal())
            linha->quantidade = resta;
        else {
            *linha = ItemPedido{};
            PRemoveLinhasVazias(itens);
        }
        promocoes.erase(promo);
    }
}

std::vector<db::Linha> FMontaSQLPedidoI(db::Conexao &conexao, const FiltroPedidoI &f)
{
    QString sql = S("SELECT PEDIDOI.* FROM PEDIDOI");
    QStringList condicoes;
    const std::pair<const char *, const QString *> filtros[] = {
        {"CODEMPRESA", &f.codEmpresa}, {"TIPOPEDIDO", &f.tipoPedido}, {"CODPEDIDO", &f.codPedido},
        {"CODCLIENTE", &f.codCliente}, {"CODPROD", &f.codProd},       {"CODGRADE", &f.codGrade}};
    for (const auto &[coluna, valor] : filtros)
        if (!valor->isEmpty())
            condicoes << S("(PEDIDOI.%1 = :P%1)").arg(QString::fromLatin1(coluna));
    if (!condicoes.isEmpty())
        sql += S(" WHERE ") + condicoes.join(S(" AND "));
    db::Comando c = conexao.preparar(sql);
    for (const auto &[coluna, valor] : filtros)
        if (!valor->isEmpty())
            c.bind(S("P%1").arg(QString::fromLatin1(coluna)), *valor);
    std::vector<db::Linha> linhas;
    std::map<QString, bool> doGrupo;
    for (const db::Linha &l : c.executar()) {
        if (!f.grupos.isEmpty()) {
            const QString cod = l.texto(u"CODPROD");
            auto it = doGrupo.find(cod);
            if (it == doGrupo.end()) {
                const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, cod);
                it = doGrupo.emplace(cod, p && f.grupos.contains(p->codGrupo)).first;
            }
            if (!it->second)
                continue;
        }
        linhas.push_back(l);
    }
    return linhas;
}

bool LocalizaCompProd::FLocalizaCompProd(const QString &codEmpresa, const QString &codProd,
                                         const QString &codGrade)
{
    if (!m_aberto || m_empresa != codEmpresa || m_prod != codProd || m_grade != codGrade) {
        const db::Resultado r = m_cx.consultar(
            S("SELECT * FROM COMPPROD WHERE CODEMPRESA = :F AND CODPROD = :P AND CODGRADE = :G"),
            {{S("F"), codEmpresa}, {S("P"), codProd}, {S("G"), codGrade}});
        m_linha = r.vazio() ? std::nullopt : std::optional(r.primeira());
        m_aberto = true;
        m_empresa = codEmpresa;
        m_prod = codProd;
        m_grade = codGrade;
        ++m_leituras;
    }
    return m_linha.has_value();
}

} // namespace pdv
