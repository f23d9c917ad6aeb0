#include "ReprocessaEcf.h"
#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/db/Erros.h"
#include "shell/estoque/MvGeral.h"
#include "shell/estoque/PedidoCupom.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QTime>

#include <algorithm>
#include <iterator>
#include <map>

namespace posto {

namespace {

// PEDIDOI's price and discount columns.
constexpr int kCasasItem = 4;

QString texto(const char *s)
{
    return QString::fromUtf8(s);
}

QString mensagemItem(const QString &codProd, const QString &fim)
{
    return QStringLiteral("Não gravou o item \"") + codProd +
           QStringLiteral("\" no arquivo MvGeral, devido a ") + fim;
}

struct Produto
{
    QString unidadeSaida;
    QString codGrupo;
};

class Reprocessamento
{
public:
    Reprocessamento(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoReprocessaEcf &pedido)
        : m_cx(conexao), m_sessao(sessao), m_pedido(pedido)
    {
    }

    ResultadoReprocessaEcf executa()
    {
        const db::Resultado cupons =
            m_cx.consultar(FSqlCuponsReprocessa(), {{texto("PCODEMPRESA"), m_pedido.codEmpresa},
                                                    {texto("PINICIO"), m_pedido.inicio},
                                                    {texto("PFIM"), m_pedido.fim}});
        m_resultado.cupons = cupons.quantidade();
        if (cupons.vazio())
            return m_resultado;

        const ResultadoReprocessaEcf inicio = m_resultado;
        // The whole period is one unit of work: a lock conflict runs it again from the first coupon.
        shell::PExecutaUnidade(
            m_cx,
            [&] {
                m_resultado = inicio;
                m_codOper = operacaoDosCupons();
                int feitos = 0;
                for (const db::Linha &c : cupons) {
                    processaCupom(c);
                    if (m_pedido.progresso)
                        m_pedido.progresso(++feitos, m_resultado.cupons);
                }
            },
            m_pedido.espera);
        return m_resultado;
    }

private:
    pedidos::ChavePedido chave(const QString &numero) const
    {
        return {m_pedido.codEmpresa, texto(shell::TipoPedidoCupom), numero};
    }
    // The period's unit of work.
    db::EscopoTransacao escopo() const { return db::EscopoTransacao(m_cx, texto("PReprocessaEcf")); }

    // The branch's own coupon operation; a branch without a row takes the first one there is.
    QString operacaoDosCupons()
    {
        const db::Resultado r = m_cx.consultar(
            texto("SELECT FIRST 1 CDOPERECF FROM PARAMECF ORDER BY CASE WHEN CODEMPRESA = :PCODEMPRESA "
                  "THEN 0 ELSE 1 END, CODEMPRESA"),
            {{texto("PCODEMPRESA"), m_pedido.codEmpresa}});
        return r.vazio() ? QString() : r.primeira().texto(u"CDOPERECF");
    }

    void processaCupom(const db::Linha &c)
    {
        const QString pdv = c.texto(u"PDV");
        const QString cupom = c.texto(u"CUPOM");
        const QString numero = shell::FNumeroPedidoCupom(pdv, cupom);
        const db::Resultado existente = pedidos::FLe(m_cx, pedidos::Tabela::Cabecalho, chave(numero));
        if (!existente.vazio()) {
            // An order written before the register was kept is taken as this coupon's own.
            const QString dono = existente.primeira().texto(u"MAQUINA").trimmed();
            if (!dono.isEmpty() && dono != pdv.trimmed()) {
                m_resultado.semPedido.push_back({pdv, cupom, numero, dono});
                return;
            }
        } else {
            insereCabecalho(c, numero);
        }
        for (const ItemPedidoEcf &item : FAgrupaItensCupom(itensDoCupom(pdv, cupom)))
            processaItem(c, numero, item);
    }

    void insereCabecalho(const db::Linha &c, const QString &numero)
    {
        try {
            pedidos::PInclui(escopo(), pedidos::Tabela::Cabecalho,
                             {{texto("CODEMPRESA"), m_pedido.codEmpresa},
                              {texto("TIPOPEDIDO"), texto(shell::TipoPedidoCupom)},
                              {texto("CODPEDIDO"), numero},
                              {texto("CODCLIENTE"), c.valor(u"CODCLIENTE")},
                              {texto("CODVENDEDOR"), c.valor(u"CODVENDEDOR")},
                              {texto("CODOPER"), m_codOper},
                              {texto("CODPRAZO"), c.valor(u"CODPRAZO")},
                              {texto("DESCONTOPERC"), std::int64_t(0)},
                              {texto("DESCONTOVLR"), std::int64_t(0)},
                              {texto("VLRACRESCIMO"), c.valor(u"VLRACRESCIMO")},
                              {texto("FRETE"), std::int64_t(0)},
                              {texto("DATAPEDIDO"), c.valor(u"DT_MOVIMENTO")},
                              {texto("FATURADO"), texto("S")},
                              {texto("CONTROLE"), c.valor(u"CONTROLE")},
                              {texto("TURNO"), c.valor(u"CODTURNO")},
                              {texto("MAQUINA"), c.texto(u"PDV")},
                              {texto("NUMCUPOM"), c.texto(u"CUPOM")}});
        } catch (const db::ErroDeadlock &) {
            throw;
        } catch (const db::ErroBanco &e) {
            throw shell::ErroNegocio(QStringLiteral("Não gravou o pedido ") + numero +
                                     QStringLiteral(", devido a ocorrência do seguinte erro:\r") +
                                     e.mensagem());
        }
        ++m_resultado.pedidos;
    }

    std::vector<ItemCupomEcf> itensDoCupom(const QString &pdv, const QString &cupom)
    {
        std::vector<ItemCupomEcf> itens;
        for (const db::Linha &l : m_cx.consultar(
                 texto(
                     "SELECT CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, VLRDESC FROM VENDPDV WHERE CODEMPRESA = "
                     ":PCODEMPRESA AND PDV = :PPDV AND CUPOM = :PCUPOM AND COALESCE(CANCELADO, '') <> 'S' "
                     "ORDER BY ITEM"),
                 {{texto("PCODEMPRESA"), m_pedido.codEmpresa},
                  {texto("PPDV"), pdv},
                  {texto("PCUPOM"), cupom}}))
            itens.push_back({l.texto(u"CODPROD"), l.texto(u"CODGRADE"), l.decimal(u"QUANTIDADE"),
                             l.decimal(u"VLRUNIT"), l.decimal(u"VLRDESC")});
        return itens;
    }

    const Produto &produto(const QString &codProd)
    {
        auto it = m_produtos.find(codProd);
        if (it == m_produtos.end()) {
            Produto p;
            if (const auto lido = produtos::FLeProduto(m_cx, codProd))
                p = {lido->unidadeSaida, lido->codGrupo};
            it = m_produtos.emplace(codProd, p).first;
        }
        return it->second;
    }

    void processaItem(const db::Linha &c, const QString &numero, const ItemPedidoEcf &item)
    {
        const bool existe =
            !pedidos::FLe(m_cx, pedidos::Tabela::Itens, chave(numero),
                          {{texto("CODPROD"), item.codProd}, {texto("CODGRADE"), item.codGrade}})
                 .vazio();
        if (existe)
            return;
        const Produto &p = produto(item.codProd);
        const QString cliente = c.texto(u"CODCLIENTE");
        try {
            pedidos::PInclui(escopo(), pedidos::Tabela::Itens,
                             {{texto("CODEMPRESA"), m_pedido.codEmpresa},
                              {texto("TIPOPEDIDO"), texto(shell::TipoPedidoCupom)},
                              {texto("CODPEDIDO"), numero},
                              {texto("CODCLIENTE"), cliente},
                              {texto("CODPROD"), item.codProd},
                              {texto("CODGRADE"), item.codGrade},
                              {texto("QUANTIDADE"), item.quantidade},
                              {texto("PRECOUNIT"), item.precoUnit},
                              {texto("DESCONTOVLR"), item.descontoVlr},
                              {texto("UNIDADESAIDA"), p.unidadeSaida},
                              {texto("HORAMOV"), hora()}});
        } catch (const db::ErroDeadlock &) {
            throw;
        } catch (const db::ErroBanco &e) {
            throw shell::ErroNegocio(
                QStringLiteral("Não gravou o item \"") + item.codProd + QStringLiteral("\" do pedido ") +
                numero + QStringLiteral(", devido a ocorrência do seguinte erro:\r") + e.mensagem());
        }
        ++m_resultado.itens;
        if (!m_pedido.geraEstoque || p.codGrupo == m_pedido.grupoCombustivel)
            return;
        shell::MovimentoEstoque mv;
        mv.codEmpresa = m_pedido.codEmpresa;
        mv.codProd = item.codProd;
        mv.codGrade = item.codGrade;
        mv.dtMovimento = c.data(u"DT_MOVIMENTO").toString(QStringLiteral("dd/MM/yyyy"));
        mv.tipoAgente = QStringLiteral("C");
        mv.codigoAgente = cliente;
        mv.tipoMov = texto(shell::TipoPedidoCupom);
        mv.documento = numero;
        mv.quantidade = item.quantidade;
        mv.baixarOutroProduto = QStringLiteral("S");
        mv.operacao = QStringLiteral("I");
        try {
            shell::gravaMvGeral(m_cx, m_sessao, mv,
                                mensagemItem(item.codProd, QStringLiteral("ocorrência de um erro !")));
        } catch (const db::ErroDeadlock &) {
            throw;
        } catch (const shell::ErroNegocio &) {
            throw;
        } catch (const std::exception &e) {
            throw shell::ErroNegocio(
                mensagemItem(item.codProd, QStringLiteral("ocorrência do seguinte erro:\r")) +
                QString::fromUtf8(e.what()));
        }
        ++m_resultado.saidas;
    }

    QString hora() const
    {
        return m_pedido.hora ? m_pedido.hora() : QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    }

    db::Conexao &m_cx;
    const shell::Sessao &m_sessao;
    const PedidoReprocessaEcf &m_pedido;
    ResultadoReprocessaEcf m_resultado;
    QString m_codOper;
    std::map<QString, Produto> m_produtos;
};

} // namespace

std::vector<ItemPedidoEcf> FAgrupaItensCupom(const std::vector<ItemCupomEcf> &itens)
{
    struct Soma
    {
        QString codProd, codGrade;
        Decimal quantidade, valor, desconto, somaPrecos;
        int linhas = 0;
    };
    std::vector<Soma> somas;
    for (const ItemCupomEcf &i : itens) {
        auto it = std::find_if(somas.begin(), somas.end(), [&](const Soma &s) {
            return s.codProd == i.codProd && s.codGrade == i.codGrade;
        });
        if (it == somas.end()) {
            somas.push_back({i.codProd, i.codGrade, {}, {}, {}, {}, 0});
            it = std::prev(somas.end());
        }
        it->quantidade += i.quantidade;
        it->valor += i.quantidade * i.vlrUnit;
        it->desconto += i.vlrDesc;
        it->somaPrecos += i.vlrUnit;
        ++it->linhas;
    }
    std::vector<ItemPedidoEcf> r;
    r.reserve(somas.size());
    for (const Soma &s : somas) {
        ItemPedidoEcf item{s.codProd, s.codGrade, s.quantidade, {}, {}};
        if (s.quantidade.zero()) {
            item.precoUnit = shell::FArredonda(kCasasItem, s.somaPrecos / Decimal(s.linhas));
        } else {
            item.precoUnit = shell::FArredonda(kCasasItem, s.valor / s.quantidade);
            item.descontoVlr = shell::FArredonda(kCasasItem, s.desconto / s.quantidade);
        }
        r.push_back(item);
    }
    return r;
}

QString mensagemSemVendasEcf()
{
    return QStringLiteral("Não há vendas no período digitado!");
}

QString FMensagemCuponsSemPedido(const std::vector<CupomSemPedido> &cupons)
{
    if (cupons.empty())
        return {};
    QString m = QStringLiteral("Os cupons abaixo ficaram sem pedido: o número do pedido já é de um cupom de "
                               "outro ECF.");
    for (const CupomSemPedido &c : cupons)
        m += QStringLiteral("\rECF ") + c.pdv + QStringLiteral(" cupom ") + c.cupom +
             QStringLiteral(": pedido ") + c.codPedido + QStringLiteral(" do ECF ") + c.pdvDoPedido;
    return m;
}

ResultadoReprocessaEcf PReprocessaEcf(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const PedidoReprocessaEcf &pedido)
{
    return Reprocessamento(conexao, sessao, pedido).executa();
}

QString FSqlCuponsReprocessa()
{
    return QStringLiteral(
        "SELECT E.PDV, E.CUPOM, E.DT_MOVIMENTO, E.CODCLIENTE, E.CODVENDEDOR, E.CODPRAZO, "
        "E.VLRACRESCIMO, E.CONTROLE, E.CODTURNO FROM ENCERRA E WHERE E.CODEMPRESA = :PCODEMPRESA "
        "AND E.DT_MOVIMENTO BETWEEN :PINICIO AND :PFIM AND COALESCE(E.CANCELADO, '') <> 'S' "
        "ORDER BY E.DT_MOVIMENTO, E.PDV, E.CUPOM");
}

} // namespace posto
