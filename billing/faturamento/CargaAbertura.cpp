#include "billing/faturamento/CargaAbertura.h"

#include "billing/faturamento/ColunasLidas.h"
#include "billing/regras/LeiturasEntrada.h"
#include "clients/AcessoCliente.h"
#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/Erros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"

#include <map>

namespace faturamento {

namespace {

using colunas::texto;
using colunas::valor;

const QString kWhereChave = QStringLiteral(
    " WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO");

// `antes` + the order's key + `depois`, the key bound.
db::Resultado doPedido(db::Conexao &conexao, const QString &antes, const estoque::PedidoEntrada &p,
                       const QString &depois = {})
{
    return conexao.consultar(antes + kWhereChave + depois, {{QStringLiteral("PCODEMPRESA"), p.codEmpresa},
                                                            {QStringLiteral("PTIPOPEDIDO"), p.tipoPedido},
                                                            {QStringLiteral("PCODPEDIDO"), p.codPedido}});
}

std::optional<Unidade> leUnidade(db::Conexao &conexao, std::map<QString, std::optional<Unidade>> &cache,
                                 const QString &unidade)
{
    const auto achou = cache.find(unidade);
    if (achou != cache.end())
        return achou->second;
    std::optional<Unidade> u;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT MULTDIVIDE, FATORCONVERSAO FROM UNIDADES WHERE UNIDADE = :PUNIDADE"),
        {{QStringLiteral("PUNIDADE"), unidade}});
    if (!r.vazio())
        u = Unidade{texto(&r.primeira(), u"MULTDIVIDE").toUpper() == u"D",
                    valor(&r.primeira(), u"FATORCONVERSAO")};
    cache.emplace(unidade, u);
    return u;
}

} // namespace

std::optional<SeriesFilial> FLocaliza_Filiais(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha *l = &r.primeira();
    return SeriesFilial{texto(l, u"SERIEFILIAIS"), texto(l, u"SERIEFILIAISSERVICO"),
                        texto(l, u"SERIESINTEGRAD")};
}

bool FUsaLinhasAdicionais(db::Conexao &conexao)
{
    try {
        const db::Resultado r = conexao.consultar(QStringLiteral(
            "SELECT COUNT(*) AS TOTAL FROM TABULANF WHERE NOME IN ('Linha Adicional 1', 'Linha "
            "Adicional 2', 'Linha Adicional 3', 'Linha Adicional 4', 'Linha Adicional 5', 'Linha "
            "Adicional 6', 'Linha Adicional 7', 'Linha Adicional 8')"));
        return !r.vazio() && r.primeira().inteiro(u"TOTAL") > 0;
    } catch (const db::ErroBanco &) {
        return false;
    }
}

PedidoFatura FCarregaPedidoFatura(db::Conexao &conexao, const estoque::PedidoEntrada &pedido)
{
    const db::Resultado r = doPedido(conexao, QStringLiteral("SELECT * FROM PEDIDOC"), pedido);
    PedidoFatura p;
    if (r.vazio())
        return p;
    const db::Linha *l = &r.primeira();
    p.descontoPerc = valor(l, u"DESCONTOPERC");
    p.descontoVlr = valor(l, u"DESCONTOVLR");
    p.frete = valor(l, u"FRETE");
    p.outrasDespesas = valor(l, u"OUTRASDESPESAS");
    p.seguro = valor(l, u"SEGURO");
    p.tipoFrete = texto(l, u"TIPOFRETE");
    p.codTranspt = texto(l, u"CODTRANSPT");
    p.faturado = texto(l, u"FATURADO").toUpper() == u"S";
    p.codPedidoImportado = texto(l, u"CODPEDIDOIMPORTADO");
    p.tipoPedidoImportado = texto(l, u"TIPOPEDIDOIMPORTADO");
    p.codEmpresaImportado = texto(l, u"CODEMPRESAIMPORTADO");
    p.codOrc = texto(l, u"CODORC");
    p.codEmpresaOrc = texto(l, u"CODEMPRESAORC");
    return p;
}

ClienteAbertura FCarregaClienteAbertura(db::Conexao &conexao, const QString &codCliente)
{
    ClienteAbertura c;
    const db::Resultado r = clientes::registroCliente(conexao, codCliente.trimmed());
    c.fatura.codCliente = codCliente.trimmed();
    if (r.vazio())
        return c;
    const db::Linha *l = &r.primeira();
    ClienteFatura &f = c.fatura;
    f.tipoCliente = texto(l, u"TIPOCLIENTE");
    f.estado = texto(l, u"ESTADO").toUpper();
    f.estadoEnt = texto(l, u"ESTADOENT").toUpper();
    f.pessoaFJ = texto(l, u"PESSOA_FJ").toUpper();
    f.codSegmento = texto(l, u"CODSEGMENTO");
    f.retemPisCofins = texto(l, u"RETEMPISCOFINS").toUpper();
    f.optanteSimples = texto(l, u"OPTANTESIMPLES").toUpper();
    f.codFornec = texto(l, u"CODFORNEC");
    c.outrasDespesasNF = valor(l, u"OUTRASDESPESASNF");
    return c;
}

std::optional<Decimal> FAliquotaEstado(db::Conexao &conexao, const QString &uf)
{
    if (uf.trimmed().isEmpty() || !cadastros::FEstadoCadastrado(conexao, uf.trimmed()))
        return std::nullopt;
    return shell::FAliquotaICMSEstado(conexao, uf.trimmed());
}

std::optional<CaixaImportado> FCaixaPedidoImportado(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QString &codPedido)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT (COALESCE(VLRDINHEIRO, 0) - COALESCE(VLRTROCO, 0)) AS TOTAL, VLRRECEBER FROM ENCEFAT "
            "WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = '55' AND CODPEDIDO = :PCODPEDIDO"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PCODPEDIDO"), codPedido}});
    if (r.vazio())
        return std::nullopt;
    return CaixaImportado{valor(&r.primeira(), u"TOTAL"), valor(&r.primeira(), u"VLRRECEBER")};
}

QStringList FCarregaReceituarios(db::Conexao &conexao, const estoque::PedidoEntrada &pedido)
{
    const db::Resultado r = doPedido(conexao, QStringLiteral("SELECT NUMRECEITUARIO FROM PEDIDOIRECEITUARIO"),
                                     pedido, QStringLiteral(" GROUP BY NUMRECEITUARIO"));
    QStringList numeros;
    for (const db::Linha &l : r)
        if (!texto(&l, u"NUMRECEITUARIO").isEmpty())
            numeros << texto(&l, u"NUMRECEITUARIO");
    return numeros;
}

std::vector<GrupoResumoIcm> FCarregaResumoIcm(db::Conexao &conexao, const estoque::PedidoEntrada &pedido)
{
    const db::Resultado r =
        doPedido(conexao, QStringLiteral("SELECT CODPROD, BASEICM, ALIQICM, TOTALRATEADO FROM PEDIDOI"),
                 pedido, QStringLiteral(" ORDER BY BASEICM, ALIQICM"));
    std::vector<GrupoResumoIcm> grupos;
    std::map<QString, bool> substrib;
    for (const db::Linha &l : r) {
        const QString cod = texto(&l, u"CODPROD");
        if (!substrib.contains(cod)) {
            const std::optional<produtos::SubsTribSaidaProduto> p =
                produtos::FSubsTribSaidaProduto(conexao, cod);
            substrib[cod] = p && p->substTrib[0].toUpper() == u"S";
        }
        const Decimal base = valor(&l, u"BASEICM"), aliq = valor(&l, u"ALIQICM");
        const bool st = substrib[cod];
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const GrupoResumoIcm &x) {
            return x.baseIcm == base && x.aliqIcm == aliq && x.substribSaida == st;
        });
        if (g == grupos.end())
            grupos.push_back({base, aliq, valor(&l, u"TOTALRATEADO"), st});
        else
            g->total += valor(&l, u"TOTALRATEADO");
    }
    return grupos;
}

std::vector<ItemPassagem> FCarregaItensPassagem(db::Conexao &conexao, db::Conexao &conexaoEstoque,
                                                const estoque::PedidoEntrada &pedido,
                                                const QString &codCliente, bool entradaOuDevolucao)
{
    const db::Resultado linhas = doPedido(conexao, QStringLiteral("SELECT * FROM PEDIDOI"), pedido,
                                          QStringLiteral(" ORDER BY CODPROD, CODGRADE"));
    std::map<QString, std::optional<Unidade>> unidades;
    struct Prod
    {
        std::optional<produtos::Produto> produto;
        std::optional<db::Linha> venda;
    };
    std::map<QString, Prod> produtosLidos;
    const auto produto = [&](const QString &cod) -> const Prod & {
        auto it = produtosLidos.find(cod);
        if (it == produtosLidos.end())
            it = produtosLidos
                     .emplace(cod, Prod{produtos::FLeProduto(conexao, cod),
                                        produtos::FProdutoVenda(conexao, pedido.codEmpresa,
                                                                QStringLiteral("N"), cod)})
                     .first;
        return it->second;
    };

    std::vector<ItemPassagem> itens;
    std::vector<OutroItemEstoque> semGrade; // every grade-less item, for the others' share
    for (const db::Linha &l : linhas) {
        ItemPassagem i;
        i.codProd = texto(&l, u"CODPROD");
        i.codGrade = texto(&l, u"CODGRADE");
        i.unidadeSaida = texto(&l, u"UNIDADESAIDA");
        i.mensagemTrib = texto(&l, u"MENSAGEMTRIB");
        i.quantidade = valor(&l, u"QUANTIDADE");
        i.qtdeUnidPadrao = l.temColuna(u"QTDEUNIDPADRAO") && !l.nulo(u"QTDEUNIDPADRAO")
                               ? valor(&l, u"QTDEUNIDPADRAO")
                               : i.quantidade;
        i.precoUnit = valor(&l, u"PRECOUNIT");
        i.descontoVlr = valor(&l, u"DESCONTOVLR");
        const Prod &p = produto(i.codProd);
        i.produtoCadastrado = p.produto.has_value();
        if (p.produto) {
            i.unidadeSaidaProduto = p.produto->unidadeSaida.trimmed();
            i.codProdBaixa = p.produto->codProdBaixa.trimmed();
            i.multDivBaixa = p.produto->multDivBaixa.trimmed();
            i.fatorConvBaixa = p.produto->fatorConvBaixa;
            i.tipoProd = p.produto->tipoProd.trimmed().toUpper();
            i.grade = p.produto->grade;
            i.controleSerie = p.produto->controleSerie.trimmed().toUpper() == u"S";
        }
        if (p.venda) {
            const db::Linha *v = &*p.venda;
            i.peso = valor(v, u"PESO");
            i.segmentoIcmLucro = texto(v, u"SEGMENTOICMLUCRO");
            i.percIcmMargemLucro = valor(v, u"PERCICMMARGEMLUCRO");
            i.aliqInternaIcmLucro = valor(v, u"ALIQINTERNAICMLUCRO");
        }
        if (i.unidadeSaida != i.unidadeSaidaProduto && !i.unidadeSaida.isEmpty())
            i.unidade = leUnidade(conexao, unidades, i.unidadeSaida);

        // A kit: its components as sold.
        const db::Resultado kit =
            conexao.consultar(QStringLiteral("SELECT CODPROD, QUANTIDADE FROM BAIXANF") + kWhereChave +
                                  QStringLiteral(" AND CODKIT = :PCODKIT"),
                              {{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
                               {QStringLiteral("PTIPOPEDIDO"), pedido.tipoPedido},
                               {QStringLiteral("PCODPEDIDO"), pedido.codPedido},
                               {QStringLiteral("PCODKIT"), i.codProd}});
        for (const db::Linha &k : kit) {
            const Prod &c = produto(texto(&k, u"CODPROD"));
            i.kit.push_back({valor(&k, u"QUANTIDADE"), c.venda ? valor(&*c.venda, u"PESO") : Decimal(),
                             i.unidadeSaidaProduto});
        }
        if (i.kit.empty()) {
            const bool porGrade = i.grade == 1 || i.grade == 3;
            const QString estoqueDe =
                !i.codProdBaixa.isEmpty() && !i.fatorConvBaixa.zero() ? i.codProdBaixa : i.codProd;
            const db::Resultado e = conexaoEstoque.consultar(
                QStringLiteral(
                    "SELECT * FROM COMPPROD WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD AND "
                    "CODGRADE = :PCODGRADE"),
                {{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
                 {QStringLiteral("PCODPROD"), estoqueDe},
                 {QStringLiteral("PCODGRADE"), porGrade ? i.codGrade : QStringLiteral("0000")}});
            if (!e.vazio())
                i.estoque =
                    EstoqueLinha{valor(&e.primeira(), u"ESTOQUE"), valor(&e.primeira(), u"QUANTBLOQUEADA")};
            i.qtdeJaBaixada = FQtdeEstoqueBaixado(conexaoEstoque, pedido.codEmpresa, pedido.codPedido,
                                                  i.codProd, i.codGrade, i.grade, entradaOuDevolucao);
            if (i.codGrade == u"0000")
                semGrade.push_back(
                    {i.codProd, i.codProdBaixa, i.multDivBaixa, i.qtdeUnidPadrao, i.fatorConvBaixa});
        }
        itens.push_back(std::move(i));
    }
    Q_UNUSED(codCliente);
    // The others' share of the same stock product, each item left out of its own.
    for (std::size_t n = 0; n < itens.size(); ++n) {
        ItemPassagem &i = itens[n];
        if (!i.kit.empty() || i.codGrade != u"0000" || i.grade == 2)
            continue;
        const QString estoqueDe =
            !i.codProdBaixa.isEmpty() && !i.fatorConvBaixa.zero() ? i.codProdBaixa : i.codProd;
        std::vector<OutroItemEstoque> outros;
        for (const OutroItemEstoque &o : semGrade)
            if (o.codProd != i.codProd)
                outros.push_back(o);
        i.outrosItens = FOutrosItensEstoque(estoqueDe, outros);
    }
    return itens;
}

Decimal FValorPermuta(db::Conexao &conexao, const estoque::PedidoEntrada &pedido)
{
    const db::Resultado r =
        doPedido(conexao, QStringLiteral("SELECT SUM(VALORUSADO) AS TOTAL FROM CTPERMU"), pedido);
    return r.vazio() ? Decimal() : valor(&r.primeira(), u"TOTAL");
}

bool FSomenteServicos(const std::vector<ItemFatura> &itens)
{
    for (const ItemFatura &i : itens)
        if (i.st && i.tipoProd != u"S")
            return false;
    return true;
}

std::vector<ItemCupom> FCarregaItensCupom(db::Conexao &conexao, const QString &codEmpresa,
                                          const CupomImportado &cupom)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT V.ALIQICMS, V.QUANTIDADE * V.VLRUNIT AS TOTALITEM, E.VLRACRESCIMO, E.VLRDESCONTO FROM "
            "VENDPDV V JOIN ENCERRA E ON E.CODEMPRESA = V.CODEMPRESA AND E.PDV = V.PDV AND E.CUPOM = "
            "V.CUPOM WHERE V.CODEMPRESA = :PCODEMPRESA AND V.PDV = :PPDV AND V.CUPOM = :PCUPOM"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PPDV"), cupom.pdv},
         {QStringLiteral("PCUPOM"), cupom.cupom}});
    std::vector<ItemCupom> itens;
    for (const db::Linha &l : r)
        itens.push_back({valor(&l, u"ALIQICMS"), valor(&l, u"TOTALITEM"), valor(&l, u"VLRACRESCIMO"),
                         valor(&l, u"VLRDESCONTO")});
    return itens;
}

std::optional<FreteDevolucao> FCarregaFreteDevolucao(db::Conexao &conexao, const QString &codEmpresa,
                                                     const QString &numeroNf, const QString &codFornec)
{
    if (numeroNf.trimmed().isEmpty() || codFornec.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT * FROM NFENTRC WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONF = :PNUMERONF AND "
                       "CODFORNEC = :PCODFORNEC"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PNUMERONF"), numeroNf.trimmed()},
         {QStringLiteral("PCODFORNEC"), codFornec.trimmed()}});
    if (r.vazio() || !r.primeira().temColuna(u"ALIQICMFRETENF"))
        return std::nullopt;
    const db::Linha *l = &r.primeira();
    return FreteDevolucao{valor(l, u"ALIQICMFRETENF"), valor(l, u"BASEICMFRETENF"), valor(l, u"FRETENF")};
}

namespace {

QStringList lista(db::Conexao &conexao, const QString &sql, QStringView codigo, QStringView nome)
{
    QStringList l;
    try {
        for (const db::Linha &r : conexao.consultar(sql))
            l << texto(&r, codigo) + QLatin1Char('-') + texto(&r, nome);
    } catch (const db::ErroBanco &) {
    }
    return l;
}

} // namespace

QStringList FListaBancos(db::Conexao &conexao)
{
    return lista(conexao, QStringLiteral("SELECT * FROM BANCOS ORDER BY CODBANCO"), u"CODBANCO",
                 u"NOMEBANCO");
}

QStringList FListaCarteiras(db::Conexao &conexao)
{
    return lista(conexao, QStringLiteral("SELECT * FROM CARTEIR ORDER BY CODCART"), u"CODCART", u"DESCRICAO");
}

QString FLayoutDaFilial(db::Conexao &conexao, const QString &codEmpresa)
{
    try {
        const db::Resultado r = conexao.consultar(
            QStringLiteral(
                "SELECT COUNT(*) AS TOTALREGIMPRESSAO FROM TABULANFEMP WHERE (CODEMPRESA = :PCODEMPRESA) "
                "AND (FIXO = 'N') AND (SELECIONADO_IMPRESSO = 'S')"),
            {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
        if (!r.vazio() && r.primeira().inteiro(u"TOTALREGIMPRESSAO") > 0)
            return QStringLiteral("TABULANFEMP");
    } catch (const db::ErroBanco &) {
    }
    return QStringLiteral("TABULANF");
}

std::optional<int> FCopiasPedido(db::Conexao &conexao)
{
    try {
        const db::Resultado r =
            conexao.consultar(QStringLiteral("SELECT TAMANHO FROM TABULAPD WHERE NOME = 'Numero de Copias'"));
        if (r.vazio())
            return std::nullopt;
        return r.primeira().nulo(u"TAMANHO") ? 0 : int(r.primeira().inteiro(u"TAMANHO"));
    } catch (const db::ErroBanco &) {
        return std::nullopt;
    }
}

void PGravaDefaultImprimir(db::Conexao &conexao, bool marcado)
{
    shell::PExecutaUnidade(conexao, [&] {
        conexao.executar(
            QStringLiteral("UPDATE PARAFAT SET DEFAULTIMPRDIGNF = :PDEFAULTIMPRDIGNF"),
            {{QStringLiteral("PDEFAULTIMPRDIGNF"), marcado ? QStringLiteral("S") : QStringLiteral("N")}});
    });
}

std::vector<bool> FItensComLote(db::Conexao &conexao, const estoque::PedidoEntrada &pedido, bool entradaA)
{
    const db::Resultado r = doPedido(conexao, QStringLiteral("SELECT CODPROD FROM PEDIDOI"), pedido,
                                     QStringLiteral(" ORDER BY CODPROD, CODGRADE"));
    std::vector<bool> lotes;
    for (const db::Linha &l : r) {
        const QString cod = texto(&l, u"CODPROD");
        const db::Resultado m = entradaA
                                    ? shell::FAbreLotes(conexao, pedido.codEmpresa, QStringLiteral("01"), {},
                                                        pedido.tipoPedido + pedido.codPedido, cod, {})
                                    : shell::FAbreLoteMovBaixa(conexao, pedido.codEmpresa, pedido.tipoPedido,
                                                               pedido.codPedido, cod, {});
        lotes.push_back(!m.vazio());
    }
    return lotes;
}

std::optional<int> FLinhaLoteLayout(db::Conexao &conexao, const QString &tabela, const QString &codEmpresa)
{
    const QString nome = tabela.trimmed().toUpper();
    if (nome != u"TABULANF" && nome != u"TABULANFD" && nome != u"TABULANFEMP")
        return std::nullopt;
    const bool porFilial = nome == u"TABULANFEMP";
    const QString sql = QStringLiteral("SELECT NOME, LINHA FROM %1 WHERE NOME IN ('Lote Simples', 'Lote "
                                       "Simples/Quant.', 'Número de Lote')")
                            .arg(nome) +
                        (porFilial ? QStringLiteral(" AND CODEMPRESA = :PCODEMPRESA") : QString());
    const db::Resultado r = porFilial ? conexao.consultar(sql, {{QStringLiteral("PCODEMPRESA"), codEmpresa}})
                                      : conexao.consultar(sql);
    for (const char *n : {"Lote Simples", "Lote Simples/Quant.", "Número de Lote"})
        for (const db::Linha &l : r)
            if (texto(&l, u"NOME") == QString::fromUtf8(n))
                return l.nulo(u"LINHA") ? 0 : int(l.inteiro(u"LINHA"));
    return std::nullopt;
}

} // namespace faturamento

namespace faturamento {

namespace {

const QString kItensSt = QStringLiteral(
    "SELECT I.CODPROD, I.CODGRADE, I.QUANTIDADE, I.ALIQIPI, P.LUCROSUBSTRIB, P.PR_ULT_ENT1, P.CAMPOLIVRE2, "
    "P.CAMPOLIVRE3, C.PRECOCUSTO, F.ESTADO AS ESTADOFORNEC FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = "
    "I.CODPROD LEFT JOIN COMPPROD C ON C.CODEMPRESA = I.CODEMPRESA AND C.CODPROD = I.CODPROD AND "
    "C.CODGRADE = I.CODGRADE LEFT JOIN FORNECE F ON F.CODFORNEC = P.PRINCIPALFORNEC WHERE I.CODEMPRESA = "
    ":PCODEMPRESA AND I.TIPOPEDIDO = :PTIPOPEDIDO AND I.CODPEDIDO = :PCODPEDIDO AND P.SUBSTRIB = 'S' "
    "ORDER BY I.CODPROD, I.CODGRADE");

db::Resultado itensSt(db::Conexao &conexao, const estoque::PedidoEntrada &p)
{
    return conexao.consultar(kItensSt, {{QStringLiteral("PCODEMPRESA"), p.codEmpresa},
                                        {QStringLiteral("PTIPOPEDIDO"), p.tipoPedido},
                                        {QStringLiteral("PCODPEDIDO"), p.codPedido}});
}

// A rate kept as text in a free field; what cannot be read counts as 0.
Decimal taxaDoTexto(const QString &t)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::deTexto(s).value_or(Decimal(0));
}

} // namespace

std::vector<ItemStCusto> FCarregaItensStCusto(db::Conexao &conexao, const estoque::PedidoEntrada &pedido)
{
    std::map<QString, std::optional<Decimal>> aliquotas;
    std::vector<ItemStCusto> itens;
    for (const db::Linha &l : itensSt(conexao, pedido)) {
        ItemStCusto i;
        i.quantidade = valor(&l, u"QUANTIDADE");
        i.precoCusto = valor(&l, u"PRECOCUSTO");
        i.aliqIpi = valor(&l, u"ALIQIPI");
        i.lucroSubstrib = valor(&l, u"LUCROSUBSTRIB");
        const QString uf = texto(&l, u"ESTADOFORNEC");
        auto it = aliquotas.find(uf);
        if (it == aliquotas.end())
            it = aliquotas.emplace(uf, FAliquotaEstado(conexao, uf)).first;
        i.aliqEstadoFornecedor = it->second;
        itens.push_back(i);
    }
    return itens;
}

std::vector<ItemStEntrada> FCarregaItensStEntrada(db::Conexao &conexao, const estoque::PedidoEntrada &pedido,
                                                  const QDate &dataMov)
{
    std::vector<ItemStEntrada> itens;
    QString ultimo;
    for (const db::Linha &l : itensSt(conexao, pedido)) {
        const QString codProd = texto(&l, u"CODPROD"), codGrade = texto(&l, u"CODGRADE");
        const QString chave = codProd + QLatin1Char('/') + codGrade;
        if (chave == ultimo) { // the same product and grade again: quantities summed
            itens.back().quantidade += valor(&l, u"QUANTIDADE");
            continue;
        }
        ultimo = chave;
        ItemStEntrada i;
        i.quantidade = valor(&l, u"QUANTIDADE");
        i.lucroSubstrib = valor(&l, u"LUCROSUBSTRIB");
        const db::Resultado e = conexao.consultar(
            QStringLiteral(
                "SELECT I.* FROM NFENTRI I JOIN NFENTRC C ON C.CODEMPRESA = I.CODEMPRESA AND "
                "C.CODFORNEC = I.CODFORNEC AND C.NUMERONF = I.NUMERONF WHERE I.CODPROD = :PCODPROD "
                "AND I.CODGRADE = :PCODGRADE AND C.DT_ENTRADA <= :PDATA ORDER BY C.DT_ENTRADA "
                "DESC, C.NUMORD DESC ROWS 1"),
            {{QStringLiteral("PCODPROD"), codProd},
             {QStringLiteral("PCODGRADE"), codGrade},
             {QStringLiteral("PDATA"), dataMov}});
        if (!e.vazio()) {
            const db::Linha &u = e.primeira();
            i.precoNf = valor(&u, u"PRECONF");
            i.aliqIpi = valor(&u, u"ALIQIPI");
            i.aliqIcm = valor(&u, u"ALIQICM");
        } else {
            i.precoNf = valor(&l, u"PR_ULT_ENT1");
            i.aliqIpi = taxaDoTexto(texto(&l, u"CAMPOLIVRE3"));
            i.aliqIcm = taxaDoTexto(texto(&l, u"CAMPOLIVRE2"));
        }
        itens.push_back(i);
    }
    return itens;
}

std::vector<ItemEntradasSt> FCarregaEntradasSt(db::Conexao &conexao, const estoque::PedidoEntrada &pedido,
                                               const QString &ufFilial)
{
    // The purchase invoice's header values and total, read once per invoice.
    struct Nota
    {
        Decimal total{}, frete{}, encargos{}, descVlr{}, descPerc{};
        bool doEstado = false;
    };
    std::map<QString, Nota> notas;
    const auto nota = [&](const QString &codFornec, const QString &numeroNf) -> const Nota & {
        const QString chave = codFornec + QLatin1Char('/') + numeroNf;
        if (auto it = notas.find(chave); it != notas.end())
            return it->second;
        const db::ListaParametros p{{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
                                    {QStringLiteral("PCODFORNEC"), codFornec},
                                    {QStringLiteral("PNUMERONF"), numeroNf}};
        Nota n;
        const db::Resultado c = conexao.consultar(
            QStringLiteral("SELECT C.*, F.ESTADO AS ESTADOFORNEC FROM NFENTRC C LEFT JOIN FORNECE F ON "
                           "F.CODFORNEC = C.CODFORNEC WHERE C.CODEMPRESA = :PCODEMPRESA AND C.CODFORNEC = "
                           ":PCODFORNEC AND C.NUMERONF = :PNUMERONF"),
            p);
        if (!c.vazio()) {
            const db::Linha &l = c.primeira();
            n.frete = valor(&l, u"FRETENF");
            n.encargos = valor(&l, u"ENCARGOS");
            n.descVlr = valor(&l, u"DESCVLRNF");
            n.descPerc = valor(&l, u"DESCPERC");
            n.doEstado = texto(&l, u"ESTADOFORNEC").toUpper() == ufFilial.trimmed().toUpper();
        }
        const db::Resultado t = conexao.consultar(
            QStringLiteral("SELECT SUM(QUANTIDADE * PRECONF) AS TOTAL FROM NFENTRI WHERE CODEMPRESA = "
                           ":PCODEMPRESA AND CODFORNEC = :PCODFORNEC AND NUMERONF = :PNUMERONF"),
            p);
        if (!t.vazio())
            n.total = valor(&t.primeira(), u"TOTAL");
        return notas.emplace(chave, n).first->second;
    };

    std::vector<ItemEntradasSt> itens;
    for (const db::Linha &l :
         doPedido(conexao, QStringLiteral("SELECT CODPROD, CODGRADE, QUANTIDADE FROM PEDIDOI"), pedido,
                  QStringLiteral(" ORDER BY CODPROD, CODGRADE"))) {
        ItemEntradasSt item;
        item.quantidade = valor(&l, u"QUANTIDADE");
        const db::Resultado linhas = conexao.consultar(
            QStringLiteral("SELECT I.*, P.DVV AS DVVPRODUTO FROM NFENTRI I JOIN NFENTRC C ON C.CODEMPRESA = "
                           "I.CODEMPRESA AND C.CODFORNEC = I.CODFORNEC AND C.NUMERONF = I.NUMERONF LEFT JOIN "
                           "PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :PCODEMPRESA AND "
                           "I.CODPROD = :PCODPROD AND I.CODGRADE = :PCODGRADE ORDER BY C.DT_ENTRADA, "
                           "C.NUMERONF"),
            {{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
             {QStringLiteral("PCODPROD"), texto(&l, u"CODPROD")},
             {QStringLiteral("PCODGRADE"), texto(&l, u"CODGRADE")}});
        for (const db::Linha &e : linhas) {
            LinhaEntradaSt s;
            s.saldo = valor(&e, u"QUANTIDADE") - valor(&e, u"QTDEENTREGUE");
            if (!(s.saldo > Decimal(0)))
                continue; // delivered already
            s.numeroNf = texto(&e, u"NUMERONF");
            s.codFornec = texto(&e, u"CODFORNEC");
            const Nota &n = nota(s.codFornec, s.numeroNf);
            s.fornecedorDoEstado = n.doEstado;
            s.precoNf = valor(&e, u"PRECONF");
            s.aliqIpi = valor(&e, u"ALIQIPI");
            s.totalItem = e.temColuna(u"TOTALITEM") && !e.nulo(u"TOTALITEM")
                              ? valor(&e, u"TOTALITEM")
                              : valor(&e, u"QUANTIDADE") * s.precoNf;
            s.totalNota = n.total;
            s.freteNf = n.frete;
            s.encargos = n.encargos;
            s.descVlrNf = n.descVlr;
            s.descPerc = n.descPerc;
            s.dvv = valor(&e, u"DVVPRODUTO");
            s.baseIcm = valor(&e, u"BASEICM");
            s.aliqIcm = valor(&e, u"ALIQICM");
            item.linhas.push_back(s);
        }
        itens.push_back(std::move(item));
    }
    return itens;
}

namespace {

CodigosDescricoes codigosDescricoes(const db::Resultado &r)
{
    CodigosDescricoes l;
    for (const db::Linha &linha : r)
        l.emplace_back(texto(&linha, u"CODIGO"), texto(&linha, u"DESCRICAO"));
    return l;
}

} // namespace

CodigosDescricoes FContasCaixaFatura(db::Conexao &conexao, const QString &dc)
{
    return codigosDescricoes(conexao.consultar(
        QStringLiteral(
            "SELECT CONTACX AS CODIGO, DESCRICAO FROM PCONTAS WHERE CONTACX LIKE '_______' AND DC = "
            ":PDC ORDER BY DESCRICAO, CONTACX"),
        {{QStringLiteral("PDC"), dc}}));
}

CodigosDescricoes FMoedasFatura(db::Conexao &conexao)
{
    return codigosDescricoes(conexao.consultar(
        QStringLiteral("SELECT CODMOEDA AS CODIGO, DESCRICAO FROM IDENMOE ORDER BY DESCRICAO, CODMOEDA")));
}

CodigosDescricoes FConveniosFatura(db::Conexao &conexao)
{
    return codigosDescricoes(conexao.consultar(
        QStringLiteral("SELECT CODIGO, NOME AS DESCRICAO FROM CARTCON ORDER BY NOME, CODIGO")));
}

} // namespace faturamento
