#include "GravaPedido.h"

#include "ComissaoItem.h"
#include "ComplementoPedido.h"
#include "DadosPedido.h"
#include "EntradaItem.h"
#include "EntregasPedido.h"
#include "ImpostosPedido.h"
#include "LotesPdv.h"
#include "NumeracaoPedido.h"
#include "PrecosPdv.h"
#include "ReceitasPedido.h"
#include "ReservaOrcamento.h"
#include "TrocaPdv.h"
#include "pdv/OrcamentoPdv.h"

#include "orders/Pedidos.h"
#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "stock/ConfereMvGeral.h"

#include <QTime>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <utility>

namespace pdv {

namespace {

const QString kClienteNenhum = QStringLiteral("00000000");

// Parameters built up as the statement grows.
using Parametros = std::vector<std::pair<QString, db::Valor>>;

db::Resultado roda(db::Conexao &c, const QString &sql, const Parametros &prm)
{
    return c.consultarComPresentes(sql, prm);
}

std::vector<shell::CampoIntegracao> camposDaLinha(const db::Linha &l)
{
    return FCamposIntegracao(l);
}

// What one save reads again and again, read once: the products (the register's record and the
// sale's row), the settings and the ledger's branch. Nothing of it changes while the save runs.
class Memoria
{
public:
    Memoria(db::Conexao &c, const shell::Sessao &sessao) : m_c(c), m_sessao(sessao) {}

    db::Conexao &conexao() const { return m_c; }

    const std::optional<produtos::Produto> &produto(const QString &codProd)
    {
        auto it = m_produtos.find(codProd);
        if (it == m_produtos.end())
            it = m_produtos.emplace(codProd, produtos::FLeProduto(m_c, codProd)).first;
        return it->second;
    }
    // FMontaSqlProduto of the branch.
    const std::optional<db::Linha> &produtoVenda(const QString &filial, const QString &codProd)
    {
        const QString chave = filial + u'|' + codProd;
        auto it = m_vendas.find(chave);
        if (it == m_vendas.end()) {
            precoPorFilial();
            it = m_vendas
                     .emplace(chave, produtos::FProdutoVenda(m_c, shell::FZeroEsquerda(filial.trimmed(), 2),
                                                             *m_precoPorFilial,
                                                             shell::FZeroEsquerda(codProd.trimmed(), 6)))
                     .first;
        }
        return it->second;
    }
    // The products of a save's lines read together: one round trip for all, not two per line.
    void carregaProdutos(const QString &filial, const std::vector<QString> &codigos)
    {
        QStringList registro, venda;
        for (const QString &c : codigos) {
            if (!m_produtos.count(c) && !registro.contains(c))
                registro << c;
            const QString cod = shell::FZeroEsquerda(c.trimmed(), 6);
            if (!m_vendas.count(filial + u'|' + c) && !venda.contains(cod))
                venda << cod;
        }
        auto lidos = produtos::FLeProdutos(m_c, registro);
        for (qsizetype k = 0; k < registro.size(); ++k)
            m_produtos.emplace(registro[k], std::move(lidos[size_t(k)]));
        if (venda.isEmpty())
            return;
        precoPorFilial();
        const auto vendas = produtos::FProdutosVenda(m_c, shell::FZeroEsquerda(filial.trimmed(), 2),
                                                     *m_precoPorFilial, venda);
        for (const QString &c : codigos) {
            const qsizetype k = venda.indexOf(shell::FZeroEsquerda(c.trimmed(), 6));
            if (k >= 0)
                m_vendas.emplace(filial + u'|' + c, vendas[size_t(k)]);
        }
    }
    // The items' commission by price level, its settings read once per save.
    const ComissaoItemPdv &comissao(const QString &filial, const CabecalhoPedido &cabecalho)
    {
        if (!m_comissao)
            m_comissao.emplace(m_c, filial, cabecalho);
        return *m_comissao;
    }
    // The save's statements run once per line: kept by the connection's GuardaComandos.
    db::Resultado roda(const QString &sql, const Parametros &prm)
    {
        return m_c.consultarComPresentes(sql, prm);
    }
    bool parametro(const QString &tabela, const QString &coluna)
    {
        const QString chave = tabela + u'.' + coluna;
        auto it = m_parametros.find(chave);
        if (it == m_parametros.end())
            it = m_parametros.emplace(chave, shell::FParametroSim(m_c, tabela, coluna)).first;
        return it->second;
    }
    bool auditoria()
    {
        if (!m_auditoria)
            m_auditoria = shell::FUsarLog(m_c);
        return *m_auditoria;
    }
    // A save's audit rows wait to go together at its end (enviaAuditoria): one round trip, not one per
    // item and ledger row, while the order's number is held.
    void juntaAuditoria() { m_auditoriaJunta.emplace(); }
    void audita(const QString &nomeTab, const QString &chave, const QString &acao)
    {
        if (m_noFim)
            m_noFim->auditoria(nomeTab, chave);
        if (m_auditoriaJunta)
            m_auditoriaJunta->junta(m_sessao, nomeTab, chave, acao);
        else
            shell::PGravaMovLog(m_c, m_sessao, nomeTab, chave, acao);
    }
    void enviaAuditoria()
    {
        if (m_auditoriaJunta)
            m_auditoriaJunta->envia(m_c);
    }
    bool integracao()
    {
        return m_sessao.UsarIntegracao &&
               parametro(QStringLiteral("PARAINT"), QStringLiteral("IMPPDVNAOFISCAL"));
    }
    // The branch the ledger rows go under: FILIAIS.CODEMPRESAMVGERAL of the session's branch when
    // set, else the line's own.
    QString filialMvGeral(const QString &filial)
    {
        if (!m_filialMv) {
            const db::Resultado f = m_c.consultarLembrando(
                QStringLiteral("SELECT CODEMPRESAMVGERAL FROM FILIAIS WHERE CODEMPRESA = :F"),
                {{QStringLiteral("F"), shell::FZeroEsquerda(m_sessao.CodEmpresaAtual.trimmed(), 2)}},
                {QStringLiteral("FILIAIS")});
            m_filialMv = f.vazio() ? QString() : f.primeira().texto(u"CODEMPRESAMVGERAL").trimmed();
        }
        return m_filialMv->isEmpty() ? filial : *m_filialMv;
    }

    // A new order's ledger rows wait to go in one round trip after its items: the other counters
    // wait on its number meanwhile. Only without the integration, which reads each row back as it
    // is written.
    void juntaMovimentos() { m_juntos.emplace(); }
    bool juntando() const { return m_juntos.has_value(); }
    void junta(shell::MovimentoComFalha m) { m_juntos->push_back(std::move(m)); }
    // A ledger row written under the order's provisional key.
    void notaMovimento(const shell::MovimentoEstoque &m, const QString &movido)
    {
        if (m_noFim)
            m_noFim->movimento(m.codEmpresa, movido, m.codGrade,
                               QDate::fromString(m.dtMovimento, QStringLiteral("dd/MM/yyyy")));
    }
    // The order numbered at the end: its keyed rows are noted, and the number is taken in the
    // transaction's last step.
    void numeraNoFim(std::shared_ptr<NumeracaoNoFim> noFim) { m_noFim = std::move(noFim); }
    // Whether the joined ledger rows' step takes that number.
    bool numeraComOsJuntos() const { return m_numeraComJuntos; }
    // The joined rows, and the grades' locks before them, left for the end of the transaction.
    void adiaJuntos(std::vector<shell::GradeATravar> grades) { m_gradesAdiadas = std::move(grades); }
    void gravaJuntos()
    {
        if (!m_juntos)
            return;
        std::vector<shell::MovimentoComFalha> juntos = std::move(*m_juntos);
        m_juntos.reset();
        if (!m_gradesAdiadas) {
            shell::gravaMvGeralEmBloco(m_c, m_sessao, juntos);
            return;
        }
        // An order numbered at the end takes the number first, as every sale takes it before its
        // grades (two counters never hold one each while waiting on the other), and its ledger rows
        // are written with the number.
        m_numeraComJuntos = m_noFim != nullptr;
        m_c.antesDeConfirmar([&c = m_c, sessao = m_sessao, grades = std::move(*m_gradesAdiadas),
                              juntos = std::move(juntos), noFim = m_noFim]() mutable {
            if (noFim) {
                noFim->numera(c, grades);
                for (shell::MovimentoComFalha &j : juntos)
                    if (j.movimento.documento == noFim->provisorio())
                        j.movimento.documento = noFim->numero();
            } else {
                shell::PTravaGrades(c, grades);
            }
            shell::gravaMvGeralEmBloco(c, sessao, juntos);
        });
        m_gradesAdiadas.reset();
    }

private:
    // FMontaSqlProduto with the price setting read once.
    void precoPorFilial()
    {
        if (!m_precoPorFilial)
            m_precoPorFilial =
                shell::FValorParametro(m_c, QStringLiteral("PARAFAT"), QStringLiteral("PRECOPORFILIAL"))
                    .toUpper();
    }

    db::Conexao &m_c;
    const shell::Sessao &m_sessao;
    std::optional<std::vector<shell::MovimentoComFalha>> m_juntos;
    std::optional<std::vector<shell::GradeATravar>> m_gradesAdiadas;
    std::shared_ptr<NumeracaoNoFim> m_noFim;
    bool m_numeraComJuntos = false;
    std::map<QString, std::optional<produtos::Produto>> m_produtos;
    std::map<QString, std::optional<db::Linha>> m_vendas;
    std::map<QString, bool> m_parametros;
    std::optional<bool> m_auditoria;
    std::optional<shell::LoteMovLog> m_auditoriaJunta;
    std::optional<ComissaoItemPdv> m_comissao;
    std::optional<QString> m_filialMv, m_precoPorFilial;
};

// FProdutoServico.
bool produtoServico(Memoria &m, const QString &codProd)
{
    const auto &p = m.produto(codProd);
    return p && p->tipoProd.trimmed().toUpper() == u"S";
}

// Codes of "P" or "S" and five digits: products the seller describes, outside the register.
bool codigoGenerico(const QString &codProd)
{
    const QString c = codProd.trimmed().toUpper();
    return c.startsWith(u'P') || c.startsWith(u'S');
}

QString gradeDoItem(const ItemPedido &i)
{
    const QString g = i.codGrade.trimmed().left(4);
    return g.isEmpty() ? QStringLiteral("0000") : g;
}

// The stock grade: "0000" for a product without grades (GRADE below 1) or of kind 2.
QString gradeEstoque(Memoria &m, const QString &codProd, const QString &grade)
{
    const auto &p = m.produto(codProd);
    const int tipo = p ? p->grade : 0;
    return tipo < 1 || tipo == 2 ? QStringLiteral("0000") : grade;
}

// FContaQuantidade: every line of the product and grade.
Decimal quantidadeSomada(const PedidoBalcao &pedido, const QString &codProd, const QString &grade)
{
    Decimal soma;
    for (const ItemPedido &i : pedido.itens)
        if (i.codProd == codProd && gradeDoItem(i) == grade)
            soma += i.quantidade;
    return soma;
}

QString clienteDoPedido(const CabecalhoPedido &h)
{
    const QString c = h.codCliente.trimmed();
    return c.isEmpty() ? kClienteNenhum : shell::FZeroEsquerda(c, 8);
}

QString horaAgora()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

QDate dataTrabalho(const shell::Sessao &sessao)
{
    return QDate::fromString(sessao.DataMovAtual, QStringLiteral("dd/MM/yyyy"));
}

// FPrecoTabela with the released price of a second sale number first.
Decimal precoTabela(Memoria &m, const QString &filial, const CabecalhoPedido &h, const QString &codProd)
{
    if (!h.pedidoCliente.trimmed().isEmpty()) {
        const db::Resultado lib =
            FMontaSqlLibPrecDesc(m.conexao(), h.pedidoCliente.trimmed(), QStringLiteral("98"), codProd);
        if (!lib.vazio())
            return lib[lib.quantidade() - 1].decimal(u"PRECO");
    }
    const auto &p = m.produtoVenda(filial, codProd);
    return p ? p->decimal(u"PRECO") : Decimal();
}

struct Contexto
{
    db::Conexao &c;
    const db::EscopoTransacao &escopo;
    const shell::Sessao &sessao;
    const PedidoBalcao &pedido;
    const GravacaoPedido &gravacao;
    Memoria &m;
    QString filial, numero, cliente;
    bool auditoria = false, integracao = false;
    bool faturaNaGravacao = false, baixaNaGravacao = false, atualizaEstoque = false;
    QDate dataFatura, dataEstoque;
    ContextoImpostos impostos;
};

pedidos::ChavePedido chaveDoPedido(const Contexto &x)
{
    return {x.filial, kTipoPedidoPdv, x.numero};
}

Parametros chavePedido(const Contexto &x)
{
    return {{QStringLiteral("PCODEMPRESA"), x.filial},
            {QStringLiteral("PTIPOPEDIDO"), kTipoPedidoPdv},
            {QStringLiteral("PCODPEDIDO"), x.numero}};
}

void auditaItem(const Contexto &x, const QString &codProd, const QString &grade, const QString &acao)
{
    if (x.auditoria)
        x.m.audita(QStringLiteral("PEDIDOI"),
                   x.filial + kTipoPedidoPdv + x.numero + x.cliente + codProd + grade, acao);
}

void integraItem(const Contexto &x, const QString &codProd, const QString &grade)
{
    if (!x.integracao)
        return;
    const db::Resultado r = pedidos::FLe(x.c, pedidos::Tabela::Itens, chaveDoPedido(x),
                                         {{QStringLiteral("CODCLIENTE"), x.cliente},
                                          {QStringLiteral("CODPROD"), codProd},
                                          {QStringLiteral("CODGRADE"), grade}});
    shell::PGravaMvInteg(
        x.c, QStringLiteral("PEDIDOI"),
        QStringList{x.filial, kTipoPedidoPdv, x.numero, x.cliente, codProd, grade}.join(u';'),
        QStringLiteral("I"), r.vazio() ? std::vector<shell::CampoIntegracao>{} : camposDaLinha(r.primeira()),
        QStringLiteral("PEDIDOI"));
}

// The values of the item's row.
pedidos::Colunas colunasItem(const Contexto &x, const ItemPedido &i, const QString &grade)
{
    const Decimal soma = quantidadeSomada(x.pedido, i.codProd, grade);
    const auto &venda = x.m.produtoVenda(x.filial, i.codProd);
    const ImpostosGravados imp = FImpostosGravados(x.c, x.impostos, venda, i.codProd);
    const Decimal comissao =
        x.m.comissao(x.filial, x.pedido.cabecalho)
            .FComissaoItem(i.codProd, grade, venda ? venda->decimal(u"PRECO") : Decimal(),
                           venda ? venda->decimal(u"PRECO4") : Decimal(), i.precoUnit);
    const Decimal total = shell::FArredonda(2, soma * i.precoUnit);
    return {{QStringLiteral("CODEMPRESA"), x.filial},
            {QStringLiteral("TIPOPEDIDO"), kTipoPedidoPdv},
            {QStringLiteral("CODPEDIDO"), x.numero},
            {QStringLiteral("CODCLIENTE"), x.cliente},
            {QStringLiteral("CODPROD"), i.codProd},
            {QStringLiteral("CODGRADE"), grade},
            {QStringLiteral("CODCSOSN"), imp.codCsosn},
            {QStringLiteral("ALIQIPI"), imp.aliqIpi},
            {QStringLiteral("ALIQICM"), imp.item.aliqIcms},
            {QStringLiteral("BASEICM"), imp.item.baseIcms},
            {QStringLiteral("ALIQISS"), imp.item.aliqIss},
            {QStringLiteral("CODTRIBUT"), imp.item.codTribut},
            {QStringLiteral("QUANTIDADE"), soma},
            {QStringLiteral("QTDEUNIDPADRAO"), soma},
            {QStringLiteral("DESCONTOVLR"), std::int64_t(0)},
            {QStringLiteral("UNIDADESAIDA"), i.unidade},
            {QStringLiteral("PRECOUNIT"), i.precoUnit},
            {QStringLiteral("PRECOTABELA"), precoTabela(x.m, x.filial, x.pedido.cabecalho, i.codProd)},
            {QStringLiteral("TIPOPRECO"), i.tipoPreco},
            {QStringLiteral("COMISSAOPERC"), comissao},
            // The totals PTOTALIZA_PEDIDOCI works out at the save's end, as they come without a
            // discount on the order: it rewrites only a row that holds something else, so a plain
            // sale's items are written once.
            {QStringLiteral("TOTALITEM"), total},
            {QStringLiteral("TOTALRATEADO"), total},
            {QStringLiteral("FLAGINTEGRACAO"), QStringLiteral(" ")}};
}

// The first rows of a new order's products in one round trip per few dozen (the engine's messages
// have a size limit), in the items' order: the other counters wait on the order's number
// meanwhile. With the items' totals waiting for the order's nothing reads them before the end of
// the save.
// The wait for the order's totalisation set and the rows an earlier save left of the order removed
// (the kits' only on alteration): the start of a block.
void abertura(const Contexto &x, pedidos::Lote &lote, bool kits)
{
    lote.adiaTotais();
    lote.junta(pedidos::FExclusao(pedidos::Tabela::NaoCadastrados, chaveDoPedido(x)));
    const auto tipos = pedidos::FTiposChave(QStringLiteral("PCODEMPRESA"), QStringLiteral("PTIPOPEDIDO"),
                                            QStringLiteral("PCODPEDIDO"));
    for (const char *tabela : {"PEDIDOIKIT", "PEDIDOIRECEITUARIO"}) {
        if (!kits && tabela == std::string_view("PEDIDOIKIT"))
            continue;
        lote.juntaTrecho(QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                                        ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO")
                             .arg(QLatin1String(tabela)),
                         chavePedido(x), tipos);
    }
}

void gravaItensDeUmaVez(const Contexto &x, std::span<const std::pair<const ItemPedido *, QString>> itens,
                        bool abre)
{
    constexpr size_t kPorBloco = 20;
    if (itens.size() > kPorBloco) {
        for (size_t inicio = 0; inicio < itens.size(); inicio += kPorBloco)
            gravaItensDeUmaVez(x, itens.subspan(inicio, std::min(kPorBloco, itens.size() - inicio)),
                               abre && inicio == 0);
        return;
    }
    if (itens.empty())
        return;
    pedidos::Lote lote;
    if (abre)
        abertura(x, lote, false);
    for (const auto &[item, grade] : itens) {
        lote.junta(pedidos::FInclusao(pedidos::Tabela::Itens, colunasItem(x, *item, grade)));
    }
    PGravaLinhaPedido(x.escopo, QStringLiteral("PedidoI"), OperacaoGravacao::Inclusao,
                      [&](db::Conexao &) { lote.envia(x.escopo); });
}

// The item's row: appended, or, for a product already written by an earlier line, rewritten; left
// alone when it was written with the others (gravaItensDeUmaVez). Then what goes with the item.
void gravaItem(const Contexto &x, const ItemPedido &i, const QString &grade, bool existe, bool linhaGravada)
{
    const Decimal soma = quantidadeSomada(x.pedido, i.codProd, grade);
    if (!linhaGravada) {
        pedidos::Colunas colunas = colunasItem(x, i, grade);
        PGravaLinhaPedido(
            x.escopo, QStringLiteral("PedidoI"),
            existe ? OperacaoGravacao::Alteracao : OperacaoGravacao::Inclusao, [&](db::Conexao &) {
                if (!existe) {
                    pedidos::PInclui(x.escopo, pedidos::Tabela::Itens, colunas);
                    return;
                }
                // The key's columns narrow the row; the rest is rewritten.
                pedidos::Condicoes onde;
                pedidos::Colunas valores;
                for (pedidos::Coluna &k : colunas)
                    if (k.nome == u"CODCLIENTE" || k.nome == u"CODPROD" || k.nome == u"CODGRADE")
                        onde.emplace_back(k.nome, k.valor);
                    else if (k.nome != u"CODEMPRESA" && k.nome != u"TIPOPEDIDO" && k.nome != u"CODPEDIDO")
                        valores.push_back(std::move(k));
                pedidos::PAltera(x.escopo, pedidos::Tabela::Itens, chaveDoPedido(x), valores, onde);
            });
    }
    // The kit's components as sold, written with the item (once per product).
    const KitPedido *kit = existe ? nullptr : x.pedido.kit(i.codProd);
    if (kit)
        for (const ComponenteKitPedido &k : kit->componentes)
            PGravaLinhaPedido(
                x.escopo, QStringLiteral("PedidoIKit"), OperacaoGravacao::Inclusao, [&](db::Conexao &c) {
                    x.m.roda(QStringLiteral("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                                            "CODKIT, CODPROD, QUANTIDADE, PRECOUNIT) VALUES (:F, :T, :P, "
                                            ":K, :C, :Q, :U)"),
                             {{QStringLiteral("F"), x.filial},
                              {QStringLiteral("T"), kTipoPedidoPdv},
                              {QStringLiteral("P"), x.numero},
                              {QStringLiteral("K"), i.codProd},
                              {QStringLiteral("C"), k.codProd},
                              {QStringLiteral("Q"), k.quantidade * soma},
                              {QStringLiteral("U"), k.precoUnit}});
                });
    if (!existe && (codigoGenerico(i.codProd) || i.naoCadastrado)) {
        const auto &prod = x.m.produtoVenda(x.filial, i.codProd);
        const Decimal lucro = prod ? prod->decimal(u"LUCRO") : Decimal();
        const Decimal custo = i.precoUnit / (Decimal(1) + lucro / Decimal(100));
        PGravaLinhaPedido(x.escopo, QStringLiteral("PrdNCad"), OperacaoGravacao::Inclusao,
                          [&](db::Conexao &) {
                              pedidos::PInclui(x.escopo, pedidos::Tabela::NaoCadastrados,
                                               {{QStringLiteral("CODEMPRESA"), x.filial},
                                                {QStringLiteral("TIPOPEDIDO"), kTipoPedidoPdv},
                                                {QStringLiteral("CODPEDIDO"), x.numero},
                                                {QStringLiteral("CODPROD"), i.codProd},
                                                {QStringLiteral("LINHA1"), i.descricao.mid(0, 50)},
                                                {QStringLiteral("LINHA2"), i.descricao.mid(50, 50)},
                                                {QStringLiteral("LINHA3"), i.descricao.mid(100, 50)},
                                                {QStringLiteral("PRECOCUSTO"), custo}});
                          });
    }
}

void gravaMvGeralLinha(const db::EscopoTransacao &escopo, Memoria &m, const shell::Sessao &sessao,
                       const PedidoBalcao &pedido, const LinhaMvGeral &linha);
void excluiBaixas(const db::EscopoTransacao &escopo, Memoria &m, const shell::Sessao &sessao,
                  PedidoBalcao &pedido, const QString &numero, const QString &cliente);

void estoqueDaLinha(const Contexto &x, const ItemPedido &i, const QString &grade, const Decimal &quantidade)
{
    if (codigoGenerico(i.codProd) || !x.atualizaEstoque || x.gravacao.prontaEntrega)
        return;
    LinhaMvGeral l;
    l.codEmpresa = x.filial;
    l.codProd = i.codProd;
    l.codGrade = gradeEstoque(x.m, i.codProd, grade);
    l.documento = x.numero;
    l.codCliente = x.cliente;
    l.dataMovimento = x.dataEstoque;
    l.quantidade = quantidade;
    l.preco = i.precoUnit;
    gravaMvGeralLinha(x.escopo, x.m, x.sessao, x.pedido, l);
}

// The check after billing: the ledger holds each product's quantity. Run once the order's lines are
// all written (a repeated product's lines move one by one on alteration), under the ledger's own
// branch; kits and generic codes move no row of their own.
void confereEstoque(const Contexto &x)
{
    const QString filial = x.m.filialMvGeral(x.filial);
    std::vector<QString> conferidos;
    for (const ItemPedido &i : x.pedido.itens) {
        if (i.codProd.trimmed().isEmpty() || codigoGenerico(i.codProd) ||
            std::find(conferidos.begin(), conferidos.end(), i.codProd) != conferidos.end())
            continue;
        conferidos.push_back(i.codProd);
        const KitPedido *kit = x.pedido.kit(i.codProd);
        if (i.ehKit || (kit && !kit->componentes.empty()))
            continue;
        const auto &p = x.m.produto(i.codProd);
        if (p && p->tipoProd.trimmed().toUpper() == u"S" && p->controleSerie.trimmed().toUpper() != u"S")
            continue;
        Decimal quantidade;
        for (const ItemPedido &o : x.pedido.itens)
            if (o.codProd == i.codProd)
                quantidade += o.quantidade;
        estoque::ConferenciaMvGeral c;
        c.codEmpresa = filial;
        c.tipoAgente = QStringLiteral("C");
        c.codigoAgente = x.cliente;
        // Where the rows were written: the CODPRODBAIXA product takes the converted quantity.
        const EstoqueMovido movido = FEstoqueMovido(p ? &*p : nullptr, i.codProd, quantidade);
        c.codProd = movido.codProd;
        c.tipoMov = kTipoPedidoPdv;
        c.documento = x.numero;
        c.quantidadeEsperada = movido.quantidade;
        c.pastaPrograma = x.sessao.DiretorioExecutavel;
        estoque::PConfereMvGeral(x.c, c);
    }
}

void gravaCabecalhoInclusao(Contexto &x)
{
    const PedidoBalcao &p = x.pedido;
    CabecalhoPedido h = p.cabecalho;
    h.codEmpresa = x.filial;
    h.tipoPedido = kTipoPedidoPdv;
    h.codPedido = x.numero;
    h.codCliente = x.cliente;
    h.descontoPerc = p.FDescontoPercGravado();
    h.descontoVlr = p.vlrDescontoVenda;
    h.frete = p.freteVenda;
    h.qtdFrete = p.qtdFreteVenda;
    h.codLocal = p.codLocalVenda;
    h.pedidoCliente = h.pedidoCliente.trimmed();
    h.faturado = x.faturaNaGravacao ? QStringLiteral("S") : QStringLiteral("N");
    h.usuario = x.sessao.UsuarioAtual;
    if (p.orcamento.pedidoDeOrcamento) {
        h.codOrc = p.orcamento.codOrc;
        h.codEmpresaOrc = p.orcamento.codEmpresaOrc;
    } else {
        h.codOrc.clear();
        h.codEmpresaOrc.clear();
    }
    // The row and the save's own columns in one round trip (an update after the insertion, so that
    // the header's totalisation runs as it always has): the other counters wait on the number.
    pedidos::Lote lote;
    lote.junta(pedidos::FInclusao(pedidos::Tabela::Cabecalho, FColunasInclusaoPedidoC(h)));
    const QString hora = horaAgora();
    lote.junta(pedidos::FAlteracao(
        pedidos::Tabela::Cabecalho, chaveDoPedido(x),
        {{QStringLiteral("DATAFATURA"), x.dataFatura.isValid() ? db::Valor(x.dataFatura) : db::Valor()},
         {QStringLiteral("TIPOENCERRAMENTO"), std::int64_t(FTipoEncerramento(x.gravacao.botao))},
         {QStringLiteral("HORA"), hora},
         {QStringLiteral("HORAENTREGA"), hora, pedidos::Coluna::Modo::SeVazia},
         {QStringLiteral("TIPOFRETE"), QStringLiteral("2")},
         {QStringLiteral("DESCPERCTROCA"), std::int64_t(0)},
         {QStringLiteral("DESCONTOTROCA"), std::int64_t(0)},
         {QStringLiteral("VLRACRESCIMO"), std::int64_t(0)}}));
    PGravaLinhaPedido(x.escopo, QStringLiteral("PedidoC"), OperacaoGravacao::Inclusao,
                      [&](db::Conexao &) { lote.envia(x.escopo); });
}

void gravaCabecalhoAlteracao(Contexto &x)
{
    const PedidoBalcao &p = x.pedido;
    const CabecalhoPedido &h = p.cabecalho;
    const db::Resultado r = pedidos::FLe(x.c, pedidos::Tabela::Cabecalho, chaveDoPedido(x));
    if (r.vazio())
        return;
    const QString guardado = r.primeira().texto(u"CODCLIENTE");
    if (!shell::FParametroSim(x.c, QStringLiteral("PARATLM"), QStringLiteral("PERMITEALTERARCLIENTEPDV")) &&
        guardado != x.cliente)
        throw shell::ErroNegocio(QStringLiteral("Atenção: você está tentando alterar o cliente do pedido de "
                                                "%1 para %2.\rIsto não será possível.")
                                     .arg(guardado, x.cliente));
    if (r.primeira().texto(u"FATURADO") == u"S")
        throw shell::ErroNegocio(QStringLiteral("Atenção: O pedido %1 já foi faturado.\rNão será possível "
                                                "prosseguir com o encerramento do PDV.")
                                     .arg(h.codPedido));
    auto ouNulo = [](const QDate &d) { return d.isValid() ? db::Valor(d) : db::Valor(); };
    const std::pair<const char *, db::Valor> colunas[] = {
        {"CODOPER", h.codOper},
        {"CODVENDEDOR", h.codVendedor},
        {"CODTVENDA", h.codTVenda},
        {"DATAPOSPAGO", ouNulo(h.dataPosPago)},
        {"OBSERVACAO1", h.observacoes.value(0)},
        {"OBSERVACAO2", h.observacoes.value(1)},
        {"OBSERVACAO3", h.observacoes.value(2)},
        {"DATAPEDIDO", ouNulo(h.dataPedido)},
        {"CODPRAZO", h.codPrazo},
        {"COMISSAO", h.comissao},
        {"COMISSAO2", h.comissao2},
        {"CODSTATUSPEDIDO", h.codStatusPedido},
        {"FRETE", p.freteVenda},
        {"CODLOCAL", p.codLocalVenda},
        {"QTDFRETE", p.qtdFreteVenda},
        {"CODCLIENTE", x.cliente},
        {"DATAENTREGA", ouNulo(h.dataEntrega)},
        {"PEDIDOCLIENTE", h.pedidoCliente.trimmed()},
        {"DESCONTOVLR", p.vlrDescontoVenda},
        {"DESCONTOPERC", p.FDescontoPercGravado()},
        {"USUARIO", x.sessao.UsuarioAtual},
        {"CODTRANSPT", h.codTranspt},
        {"CODVENDEDOR2", h.codVendedor2},
        {"CODCLIENTE2", h.codCliente2},
        {"TIPOENCERRAMENTO", std::int64_t(FTipoEncerramento(x.gravacao.botao))},
    };
    pedidos::Colunas sets;
    for (const auto &[coluna, valor] : colunas)
        sets.emplace_back(QString::fromLatin1(coluna), valor);
    if (x.faturaNaGravacao) {
        sets.emplace_back(QStringLiteral("FATURADO"), QStringLiteral("S"));
        sets.emplace_back(QStringLiteral("DATAFATURA"), x.dataFatura);
    }
    sets.emplace_back(QStringLiteral("HORAENTREGA"), horaAgora(), pedidos::Coluna::Modo::SeVazia);
    PGravaLinhaPedido(x.escopo, QStringLiteral("PedidoC"), OperacaoGravacao::Alteracao, [&](db::Conexao &) {
        pedidos::PAltera(x.escopo, pedidos::Tabela::Cabecalho, chaveDoPedido(x), sets);
    });
    if (x.baixaNaGravacao) {
        PedidoBalcao revertido = p;
        excluiBaixas(x.escopo, x.m, x.sessao, revertido, x.numero, x.cliente);
        // The old exchange's entries go too: the exchange is written again after the sale.
        if (p.dadosTroca.vendaComTroca && !p.cabecalho.codPedidoTroca.trimmed().isEmpty())
            PExcluiMvGeralTroca(x.escopo, x.sessao, p, x.filial, x.cliente,
                                p.cabecalho.codPedidoTroca.trimmed());
    }
    PExcluiItens(x.escopo, x.sessao, x.numero, p.orcamento.pedidoDeOrcamento);
}

// The stock grades the save will move or give back, locked first in one order: two workstations
// selling the same products in another order of items wait for each other instead of crossing.
// The grades the save moves, in their locking order.
std::vector<shell::GradeATravar> gradesATravar(const Contexto &x)
{
    // The exchange's entries follow the sale in the same transaction when the sale is billed now (F11)
    // or by the closing: their grades are taken here too, in the one order, or two counters each
    // holding the other's next grade would cross.
    const bool entradasTroca = x.pedido.dadosTroca.vendaComTroca &&
                               (x.faturaNaGravacao || x.gravacao.botao == BotaoGravacao::Faturar);
    if (!x.atualizaEstoque && !(x.baixaNaGravacao && !x.pedido.estBaixado.empty()) && !entradasTroca)
        return {};
    const QString filial = x.m.filialMvGeral(x.filial);
    std::vector<shell::MovimentoEstoque> movimentos;
    auto junta = [&](const QString &codProd, const QString &codGrade) {
        shell::MovimentoEstoque m;
        m.codEmpresa = filial;
        m.codProd = shell::FZeroEsquerda(codProd.trimmed(), 6);
        m.codGrade = codGrade;
        m.tipoMov = kTipoPedidoPdv;
        m.converterQuantPreco = QStringLiteral("N");
        // Only a product that names another to deduct can move another's grade: the others are
        // their own, without asking the engine one by one. An unknown one locks nothing (its own
        // write says so).
        const auto &p = x.m.produto(m.codProd);
        if (!p)
            return;
        m.baixarOutroProduto =
            p->codProdBaixa.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
        movimentos.push_back(m);
    };
    if (x.atualizaEstoque && !x.gravacao.prontaEntrega)
        for (const ItemPedido &i : x.pedido.itens) {
            if (i.codProd.trimmed().isEmpty() || codigoGenerico(i.codProd))
                continue;
            const QString grade = gradeEstoque(x.m, i.codProd, gradeDoItem(i));
            const KitPedido *kit = x.pedido.kit(i.codProd);
            if (kit && !kit->componentes.empty())
                for (const ComponenteKitPedido &k : kit->componentes)
                    junta(k.codProd, grade);
            else
                junta(i.codProd, grade);
        }
    if (x.baixaNaGravacao && x.gravacao.opcao == u"A")
        for (const BaixaEstoque &b : x.pedido.estBaixado)
            junta(b.codProd, b.codGrade);
    if (entradasTroca)
        for (const ItemMatrizTroca &i : x.pedido.dadosTroca.matriz.itens()) {
            const auto &p = x.m.produto(shell::FZeroEsquerda(i.codProd.trimmed(), 6));
            if (!p)
                continue;
            const QString grade = p->grade < 1 || p->grade == 2 ? QStringLiteral("0000") : i.codGrade;
            // A returned kit enters its components, each on its own row, under the kit's grade.
            if (const auto kit = FKitDevolvido(
                    x.c, x.filial, x.pedido.dadosTroca.matriz.cabecalho.codPedidoOriginal, i.codProd)) {
                for (const ComponenteKitPedido &k : kit->componentes) {
                    junta(k.codProd, grade);
                    movimentos.back().tipoMov = QStringLiteral("09"); // as the entry resolves its product
                }
                continue;
            }
            const EstoqueMovido movido = FEstoqueMovido(&*p, i.codProd, i.quantidade);
            junta(movido.codProd, grade);
        }
    return shell::FGradesATravar(x.c, movimentos);
}

void apagaDoPedido(const Contexto &x, const char *tabela)
{
    roda(x.c,
         QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO "
                        "AND CODPEDIDO = :PCODPEDIDO")
             .arg(QLatin1String(tabela)),
         chavePedido(x));
}

} // namespace

int FTipoEncerramento(BotaoGravacao botao)
{
    switch (botao) {
    case BotaoGravacao::SoGrava:
        return 0;
    case BotaoGravacao::Gravar:
        return 1;
    default:
        return 2;
    }
}

std::vector<shell::CampoIntegracao> FCamposIntegracao(const db::Linha &linha)
{
    std::vector<shell::CampoIntegracao> campos;
    for (int i = 0; i < linha.quantidade(); ++i)
        campos.push_back({linha.valor(i), false});
    return campos;
}

QDate FDataEstoque(db::Conexao &conexao, const QDate &dataPedido, const QDate &dataFatura,
                   const QDate &dataEntrega, const QDate &dataTrabalho)
{
    QDate d = dataFatura.isValid() ? dataFatura : dataPedido;
    if (shell::FParametroSim(conexao, QStringLiteral("PARATLM"), QStringLiteral("DTMVGERALDTPEDIDO")))
        d = dataPedido;
    if (shell::FParametroSim(conexao, QStringLiteral("PARATLM"), QStringLiteral("DTMVGERALDTENTREGA")))
        d = dataEntrega.isValid() ? dataEntrega : dataTrabalho;
    return d;
}

namespace {

void gravaMvGeralLinha(const db::EscopoTransacao &escopo, Memoria &memoria, const shell::Sessao &sessao,
                       const PedidoBalcao &pedido, const LinhaMvGeral &linha)
{
    db::Conexao &c = escopo.conexao();
    const QString codProd = shell::FZeroEsquerda(linha.codProd.trimmed(), 6);
    if (produtoServico(memoria, codProd))
        return;
    const QString tipoMov = linha.troca ? QStringLiteral("09") : kTipoPedidoPdv;
    const QString filial = memoria.filialMvGeral(linha.codEmpresa);
    const Decimal liquido =
        (Decimal(1) - (pedido.descontoTipoVenda + pedido.percDescontoVenda) / Decimal(100)) *
        (linha.preco - linha.desconto);
    const auto &prod = memoria.produto(codProd);
    const QString baixa = prod ? prod->codProdBaixa.trimmed() : QString();
    if (tipoMov > u"50" && !baixa.isEmpty() &&
        (prod->fatorConvBaixa.zero() || prod->multDivBaixa.trimmed().isEmpty()))
        throw shell::ErroNegocio(QStringLiteral("O produto ") + codProd +
                                 QStringLiteral(" está configurado para baixar o estoque do produto ") +
                                 baixa + QStringLiteral(".\r") +
                                 QStringLiteral("No entanto, o fator de conversão para o mesmo não foi "
                                                "corretamente configurado.\r") +
                                 QStringLiteral("Acesse o produto ") + codProd +
                                 QStringLiteral(" no cadastro de produtos, e corrija o problema."));

    const bool auditoria = memoria.auditoria();
    const bool integracao = memoria.integracao();
    const QString data = linha.dataMovimento.toString(QStringLiteral("dd/MM/yyyy"));

    // The rows of one product: written, or found and removed.
    auto umProduto = [&](const QString &produtoLinha, const Decimal &quantidade) {
        const auto &pl = memoria.produto(produtoLinha);
        const QString baixaLinha = pl ? pl->codProdBaixa.trimmed() : QString();
        const QString movido = tipoMov != u"09" && !baixaLinha.isEmpty() ? baixaLinha : produtoLinha;
        auto rowsDoMovido = [&](bool comData, const QString &dataRow) {
            QString sql = QStringLiteral("SELECT * FROM MVGERAL WHERE CODEMPRESA = :F AND TIPOAGENTE = 'C' "
                                         "AND TIPOMOV = :T AND CODGRADE = "
                                         ":G AND CODPROD = :P AND DOCUMENTO = :D");
            Parametros prm{{QStringLiteral("F"), filial},
                           {QStringLiteral("T"), tipoMov},
                           {QStringLiteral("G"), linha.codGrade},
                           {QStringLiteral("P"), movido},
                           {QStringLiteral("D"), linha.documento}};
            if (comData) {
                sql += QStringLiteral(" AND DT_MOVIMENTO = :DT");
                prm.push_back(
                    {QStringLiteral("DT"), QDate::fromString(dataRow, QStringLiteral("dd/MM/yyyy"))});
            }
            return memoria.roda(sql, prm);
        };
        auto seguintes = [&](const db::Resultado &rows, const QString &acao) {
            for (const db::Linha &r : rows) {
                const QStringList chave{filial,
                                        movido,
                                        linha.codGrade,
                                        r.data(u"DT_MOVIMENTO").toString(QStringLiteral("dd/MM/yyyy")),
                                        r.texto(u"CODIGOAGENTE"),
                                        QStringLiteral("C"),
                                        tipoMov,
                                        linha.documento};
                if (integracao)
                    shell::PGravaMvInteg(c, QStringLiteral("MVGERAL"), chave.join(u';'), acao,
                                         camposDaLinha(r), QStringLiteral("MVGERAL"));
                if (auditoria)
                    memoria.audita(QStringLiteral("MVGERAL"), chave.join(QString()), acao);
            }
        };
        shell::MovimentoEstoque m;
        m.codEmpresa = filial;
        m.codProd = produtoLinha;
        m.codGrade = linha.codGrade;
        m.tipoAgente = QStringLiteral("C");
        m.tipoMov = tipoMov;
        m.documento = linha.documento;
        m.precoVenda = liquido;
        m.converterQuantPreco = QStringLiteral("N");
        m.baixarOutroProduto = QStringLiteral("S");
        const QString falha = QStringLiteral("Não gravou o ítem \"") + produtoLinha +
                              QStringLiteral("\" no arquivo MvGeral, devido a ocorrência de um erro!");
        if (linha.opcao != u"E") {
            m.dtMovimento = data;
            m.codigoAgente = linha.codCliente;
            m.quantidade = quantidade;
            m.operacao = QStringLiteral("I");
            if (memoria.juntando() && !integracao) {
                memoria.junta({m, falha});
                // The row is the one written: its key is known without reading it back.
                if (auditoria)
                    memoria.audita(QStringLiteral("MVGERAL"),
                                   QStringList{filial, movido, linha.codGrade, data, linha.codCliente,
                                               QStringLiteral("C"), tipoMov, linha.documento}
                                       .join(QString()),
                                   QStringLiteral("I"));
                return;
            }
            memoria.notaMovimento(m, movido);
            shell::gravaMvGeral(c, sessao, m, falha);
            // The rows written are read back only for the integration queue and the audit log.
            if (integracao || auditoria)
                seguintes(rowsDoMovido(true, data), QStringLiteral("I"));
            return;
        }
        const db::Resultado rows = rowsDoMovido(false, {});
        seguintes(rows, QStringLiteral("E"));
        for (const db::Linha &r : rows) {
            m.dtMovimento = r.data(u"DT_MOVIMENTO").toString(QStringLiteral("dd/MM/yyyy"));
            m.codigoAgente = r.texto(u"CODIGOAGENTE");
            m.quantidade = r.decimal(u"QUANTIDADE");
            m.operacao = QStringLiteral("E");
            shell::gravaMvGeral(c, sessao, m, falha);
        }
    };

    const KitPedido *kit = pedido.kit(codProd);
    if (!kit || kit->componentes.empty()) {
        const bool marcadoKit =
            std::any_of(pedido.itens.begin(), pedido.itens.end(),
                        [&](const ItemPedido &i) { return i.codProd == codProd && i.ehKit; });
        if (marcadoKit)
            throw shell::ErroNegocio(QStringLiteral("Kit ") + codProd +
                                     QStringLiteral(" não encontrado na coleção de kits do PDV.") +
                                     QStringLiteral("\r") +
                                     QStringLiteral("É possível que este kit seja componente de outro kit."));
        umProduto(codProd, linha.quantidade);
        return;
    }
    for (const ComponenteKitPedido &k : kit->componentes) {
        if (k.quantidade <= Decimal(0) || produtoServico(memoria, k.codProd))
            continue;
        umProduto(k.codProd, k.quantidade * linha.quantidade);
    }
}

void excluiBaixas(const db::EscopoTransacao &escopo, Memoria &m, const shell::Sessao &sessao,
                  PedidoBalcao &pedido, const QString &numero, const QString &cliente)
{
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    for (const BaixaEstoque &b : pedido.estBaixado) {
        LinhaMvGeral l;
        l.codEmpresa = filial;
        l.codProd = b.codProd;
        l.codGrade = b.codGrade;
        l.documento = numero;
        l.codCliente = cliente;
        l.quantidade = b.quantidade;
        l.opcao = QStringLiteral("E");
        gravaMvGeralLinha(escopo, m, sessao, pedido, l);
    }
    pedido.estBaixado.clear();
}

} // namespace

void PGravaMvGeral(const db::EscopoTransacao &escopo, const shell::Sessao &sessao, const PedidoBalcao &pedido,
                   const LinhaMvGeral &linha)
{
    Memoria m(escopo.conexao(), sessao);
    gravaMvGeralLinha(escopo, m, sessao, pedido, linha);
}

void PExcluiBaixas(const db::EscopoTransacao &escopo, const shell::Sessao &sessao, PedidoBalcao &pedido,
                   const QString &numero, const QString &cliente)
{
    Memoria m(escopo.conexao(), sessao);
    excluiBaixas(escopo, m, sessao, pedido, numero, cliente);
}

QString PGravaPedido(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                     const PedidoBalcao &pedido, const GravacaoPedido &gravacao)
{
    // One row per product and grade: lines of different prices would be saved at the first one.
    if (const auto d = FPrecoRepetidoDivergente(pedido.itens))
        throw shell::ErroNegocio(d->recusa.texto);
    db::Conexao &c = escopo.conexao();
    Memoria memoria(c, sessao);
    Contexto x{c,     escopo, sessao, pedido, gravacao, memoria, {}, {}, {},
               false, false,  false,  false,  false,    {},      {}, {}};
    x.filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    x.cliente = clienteDoPedido(pedido.cabecalho);
    x.auditoria = memoria.auditoria();
    if (x.auditoria)
        memoria.juntaAuditoria();
    x.integracao = memoria.integracao();
    x.faturaNaGravacao =
        gravacao.botao == BotaoGravacao::Gravar &&
        shell::FParametroSim(c, QStringLiteral("PARAFAT"), QStringLiteral("FATURARPDVNOF11"));
    x.baixaNaGravacao = shell::FParametroSim(c, QStringLiteral("PARATLM"), QStringLiteral("BAIXAESTGRVPDV"));
    if (x.faturaNaGravacao)
        x.dataFatura = dataTrabalho(sessao);
    x.dataEstoque = FDataEstoque(c, pedido.cabecalho.dataPedido, x.dataFatura, pedido.cabecalho.dataEntrega,
                                 dataTrabalho(sessao));
    const auto oper = cadastros::FOperacaoCadastrada(c, pedido.cabecalho.codOper);
    x.atualizaEstoque =
        (x.faturaNaGravacao || x.baixaNaGravacao) && oper && oper->atualEst.trimmed().toUpper() == u"S";
    x.impostos = FCarregaContextoImpostos(c, x.filial, pedido.cabecalho.codOper, x.cliente);

    // The grid's Enter refuses these; a line that reached the save without it is refused here, before
    // any write, by the same rules of stored texts and numbers.
    for (const ItemPedido &i : pedido.itens) {
        if (i.codProd.trimmed().isEmpty())
            continue;
        if (codigoGenerico(i.codProd) || i.naoCadastrado)
            shell::exigeSemCaractereControle(i.descricao, QStringLiteral("Descrição"));
        if (const QString fora = FRecusaNumerosLinha(i.quantidade, i.precoUnit); !fora.isEmpty())
            throw shell::ErroNegocio(fora);
    }
    const bool inclusao = gravacao.opcao == u"I";
    // The quote first: a second station saving the same quote waits here, not on the stock rows.
    if (inclusao && pedido.orcamento.pedidoDeOrcamento)
        PTomaOrcamento(escopo, x.filial, pedido.orcamento.codEmpresaOrc, pedido.orcamento.codOrc, {});
    // Read before the stock rows are locked: the other workstations wait on those.
    const FontesNumeracao fontes = inclusao ? FCarregaFontesNumeracao(c, x.filial) : FontesNumeracao{};
    if (inclusao || gravacao.opcao == u"A") {
        std::vector<QString> codigos;
        for (const ItemPedido &i : pedido.itens)
            if (!i.codProd.trimmed().isEmpty()) {
                codigos.push_back(i.codProd);
                codigos.push_back(shell::FZeroEsquerda(i.codProd.trimmed(), 6));
            }
        memoria.carregaProdutos(x.filial, codigos);
        if (!codigos.empty())
            memoria.comissao(x.filial, pedido.cabecalho);
    }
    const std::vector<shell::GradeATravar> grades = gradesATravar(x);
    // A new plain sale's ledger rows all go in one block, and nothing of the save or the closing
    // reads them or moves those grades before the commit (no stock conference, exchange, quote or
    // integration): its grades are then locked, in their order, and its rows written just before
    // the commit, so that the other counters selling the same products wait on them for a moment,
    // not for the whole closing.
    const bool estoqueNoFim =
        inclusao && !x.integracao && !pedido.dadosTroca.vendaComTroca &&
        !pedido.orcamento.pedidoDeOrcamento && pedido.estBaixado.empty() &&
        !shell::FParametroSim(c, QStringLiteral("PARAFAT"), QStringLiteral("CHECAGRVESTPDV")) &&
        std::any_of(pedido.itens.begin(), pedido.itens.end(),
                    [](const ItemPedido &i) { return !i.codProd.trimmed().isEmpty(); });
    // The number's row before the grades: every new counter sale takes it, so the counters queue
    // there once and then find their grades free. No writer takes it after a grade. A plain sale
    // whose caller notes its own rows (the closing) is written under a provisional key and takes the
    // number in its last step, just before its grades and ledger rows, holding the row from there to
    // the commit only. Not where a writer leaves the key in rows the renumbering does not know
    // (prescriptions, deliveries, lots, an imported reservation).
    if (inclusao) {
        PedidoANumerar n;
        n.deOrcamento = pedido.orcamento.pedidoDeOrcamento;
        n.numeroDigitado = pedido.cabecalho.codPedido;
        IEntregasPedido *entregas = entregasPedido();
        const bool noFim =
            gravacao.numeracaoNoFim && estoqueNoFim && FNumeraPelaLinhaNPDV(fontes, n) && !receitasPedido() &&
            !(entregas && entregas->usaControleEntrega(c)) && pedido.lotesModTmp.empty() &&
            !(pedido.reserva.reservaImportada && !pedido.reserva.codReservaImportada.trimmed().isEmpty()) &&
            !(shell::FParametroSim(c, "PARAFAT", "CONTROLELOTE") &&
              shell::FParametroSim(c, "PARAFAT", "BAIXARLOTENAVENDA"));
        if (noFim) {
            gravacao.numeracaoNoFim->inicia(x.filial, shell::FProximoNumOrd(c));
            memoria.numeraNoFim(gravacao.numeracaoNoFim);
            x.numero = gravacao.numeracaoNoFim->provisorio();
        } else {
            x.numero = shell::FZeroEsquerda(QString::number(PedidoCBeforeInsert(c, x.filial, fontes, n)), 8);
        }
    }
    if (estoqueNoFim)
        memoria.adiaJuntos(grades);
    else
        shell::PTravaGrades(c, grades);
    if (inclusao) {
        gravaCabecalhoInclusao(x);
    } else if (gravacao.opcao == u"A") {
        x.numero = shell::FZeroEsquerda(pedido.cabecalho.codPedido.trimmed(), 8);
        gravaCabecalhoAlteracao(x);
    } else {
        x.numero = shell::FZeroEsquerda(pedido.cabecalho.codPedido.trimmed(), 8);
    }

    // Each item written would total the whole order again (every item rewritten each time): the
    // items' totals wait for the order's one at the end of the save. Only the integration reads an
    // item's row back before that.
    const bool totalAdiado = (inclusao || gravacao.opcao == u"A") && !x.integracao;
    // Every record row goes first and each item written puts its own back: a removed item leaves
    // none. With the totals waiting, the rows left of an earlier save go in the same round trip as
    // the wait is set, and a new order's item rows (nothing reads them back one by one) in that
    // one too: with a new order the other counters wait on its number meanwhile.
    std::vector<std::pair<const ItemPedido *, QString>> primeiras;
    if (inclusao && totalAdiado)
        for (const ItemPedido &i : pedido.itens) {
            if (i.codProd.trimmed().isEmpty())
                continue;
            const QString grade = gradeDoItem(i);
            if (std::none_of(primeiras.begin(), primeiras.end(), [&](const auto &j) {
                    return j.first->codProd == i.codProd && j.second == grade;
                }))
                primeiras.emplace_back(&i, grade);
        }
    const bool deUmaVez = !primeiras.empty();
    if (totalAdiado && !deUmaVez) {
        pedidos::Lote lote;
        abertura(x, lote, !inclusao);
        lote.envia(escopo);
    }
    if (inclusao || gravacao.opcao == u"A") {
        if (!totalAdiado) {
            pedidos::PExclui(escopo, pedidos::Tabela::NaoCadastrados, chaveDoPedido(x));
            if (!inclusao)
                apagaDoPedido(x, "PEDIDOIKIT");
            PExcluiReceituarioItem(escopo, x.filial, x.numero);
        }
        if (deUmaVez) {
            gravaItensDeUmaVez(x, primeiras, true);
            memoria.juntaMovimentos();
        }
        std::vector<std::pair<QString, QString>> escritos;
        for (const ItemPedido &i : pedido.itens) {
            if (i.codProd.trimmed().isEmpty())
                continue;
            const QString grade = gradeDoItem(i);
            const bool existe =
                std::find(escritos.begin(), escritos.end(), std::pair{i.codProd, grade}) != escritos.end();
            // On inclusion the first line of a repeated product carries the sum and moves it; on
            // alteration every line moves its own quantity.
            if (existe && inclusao)
                continue;
            gravaItem(x, i, grade, existe, deUmaVez);
            if (!existe) {
                escritos.emplace_back(i.codProd, grade);
                PGravaReceituarioItem(escopo, x.filial, x.numero, grade, i.codProd, pedido.receituarios);
            }
            integraItem(x, i.codProd, grade);
            auditaItem(x, i.codProd, grade,
                       inclusao || pedido.orcamento.pedidoDeOrcamento ? QStringLiteral("I")
                                                                      : QStringLiteral("A"));
            estoqueDaLinha(x, i, grade, inclusao ? quantidadeSomada(pedido, i.codProd, grade) : i.quantidade);
        }
        memoria.gravaJuntos();
    }

    if (x.faturaNaGravacao && x.atualizaEstoque && !gravacao.prontaEntrega &&
        shell::FParametroSim(c, QStringLiteral("PARAFAT"), QStringLiteral("CHECAGRVESTPDV")))
        confereEstoque(x);

    if ((inclusao || gravacao.opcao == u"A") && receitasPedido()) {
        receitasPedido()->grava(escopo, x.numero, x.filial);
        // The prescriptions' expected delivery is the order's.
        if (const std::optional<QDate> previsao = receitasPedido()->previsaoEntrega();
            previsao && previsao->isValid()) {
            pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, chaveDoPedido(x),
                             {{QStringLiteral("DATAPREVISTAENTREGA"), *previsao}});
        }
    }
    if (IEntregasPedido *entregas = entregasPedido();
        (inclusao || gravacao.opcao == u"A") && entregas && entregas->usaControleEntrega(c)) {
        GravacaoEntregaPdv plano;
        plano.dados = FMontaDadosEntrega(
            x.numero, x.filial, clienteDoPedido(pedido.cabecalho), kTipoPedidoPdv, gravacao.opcao,
            shell::FValorParametro(c, "PARAFAT", "MASCQUANT"),
            pedido.cabecalho.dataEntrega.isValid() ? pedido.cabecalho.dataEntrega.toString(u"dd/MM/yyyy")
                                                   : QString(),
            pedido.orcamento.codOrc, pedido.itens);
        plano.freteTotal = pedido.freteVenda;
        if (inclusao && pedido.orcamento.pedidoDeOrcamento) {
            plano.codOrcamento = pedido.orcamento.codOrc;
            plano.codEmpresaOrcamento = pedido.orcamento.codEmpresaOrc;
        }
        plano.faturado = x.faturaNaGravacao;
        entregas->gravaPlano(escopo, sessao, plano);
    }
    // The wait ends with the order's total: an item written after the save in the same transaction
    // (an exchange's) totals as it is written.
    if (totalAdiado) {
        pedidos::Lote lote;
        lote.totalizaAdiados(chaveDoPedido(x), x.cliente);
        lote.envia(escopo);
    } else {
        pedidos::PTotaliza(escopo, chaveDoPedido(x), x.cliente);
    }
    PConcluiOrcamentoReserva(
        escopo, sessao, pedido, x.numero,
        {inclusao, gravacao.botao == BotaoGravacao::Faturar, x.faturaNaGravacao, x.baixaNaGravacao});
    if (x.auditoria)
        memoria.audita(QStringLiteral("PEDIDOC"), x.filial + kTipoPedidoPdv + x.numero + x.cliente,
                       gravacao.opcao);
    if (inclusao || gravacao.opcao == u"A")
        PGravaMovLotes(escopo, pedido,
                       {x.filial, x.numero, x.cliente, pedido.cabecalho.dataPedido, x.faturaNaGravacao,
                        x.baixaNaGravacao});
    memoria.enviaAuditoria();
    if (const std::shared_ptr<NumeracaoNoFim> noFim = gravacao.numeracaoNoFim;
        noFim && noFim->ativa() && !memoria.numeraComOsJuntos())
        c.antesDeConfirmar([&c, noFim] { noFim->numera(c); });
    return x.numero;
}

} // namespace pdv
