#include "EstoqueFatura.h"

#include "products/Produto.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <optional>
#include <vector>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kGradePadrao = QStringLiteral("0000");

bool sim(const QString &v)
{
    return v.trimmed() == QLatin1String("S");
}

std::optional<produtos::Produto> produto(db::Conexao &c, const QString &codProd)
{
    return produtos::FLeProduto(c, codProd);
}

bool servico(const std::optional<produtos::Produto> &p)
{
    return p && p->tipoProd.trimmed() == QLatin1String("S");
}

QString tipoMovimento(const EntradaEstoqueFatura &e)
{
    if (e.tpOperacao.trimmed() == QLatin1String("A") || e.devVenda)
        return S("06");
    return S("51");
}

// The returned sale's cost of the grade, when above 0.001 (VarianteCustoDevolucaoVenda).
Decimal custoDevolucao(db::Conexao &c, const shell::Sessao &sessao, const EntradaEstoqueFatura &e,
                       const QString &codProd, const QString &codGrade)
{
    if (!sessao.variante(S("VarianteCustoDevolucaoVenda")) || e.tpOperacao.trimmed() != QLatin1String("A") ||
        !e.devVenda || e.codPedidoDevol.trimmed().isEmpty())
        return {};
    const db::Resultado r = c.consultar(S("SELECT FIRST 1 PRECOCUSTO FROM MVGERAL WHERE CODEMPRESA = :E AND "
                                          "TIPOAGENTE = 'C' AND DOCUMENTO = :D "
                                          "AND CODPROD = :P AND CODGRADE = :G AND TIPOMOV = :T"),
                                        {{S("E"), e.codEmpresa},
                                         {S("D"), e.codPedidoDevol.trimmed()},
                                         {S("P"), codProd},
                                         {S("G"), codGrade},
                                         {S("T"), e.tipoPedidoDevol.trimmed()}});
    if (r.vazio())
        return {};
    const Decimal custo = r.primeira().decimal(u"PRECOCUSTO");
    return custo > Decimal::doTexto(u"0.001") ? custo : Decimal();
}

} // namespace

QString FDataBaixaEstoque(int tipoBaixaEstDigEmNF, const QString &dataPedido, const QString &dtEmissao)
{
    return tipoBaixaEstDigEmNF == 1 ? dataPedido : dtEmissao;
}

namespace {

// One row of a product as PGravaMvGeral writes it.
shell::MovimentoEstoque movimentoItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const EntradaEstoqueFatura &e, const QString &codProd,
                                      const QString &codGrade, const Decimal &quantidade,
                                      const Decimal &precoUnit, const Decimal &descontoVlr,
                                      const QString &unidadeSaida)
{
    const auto p = produto(conexao, codProd);
    shell::MovimentoEstoque m;
    m.codEmpresa = e.codEmpresa;
    m.codProd = codProd;
    m.codGrade = (!p || p->grade < 1 || p->grade == 2) ? kGradePadrao : codGrade;
    m.dtMovimento = e.dtMovimento;
    m.tipoAgente = S("C");
    m.codigoAgente = e.codCliente;
    m.tipoMov = tipoMovimento(e);
    m.documento = e.codPedido;
    m.quantidade = quantidade;
    m.precoCusto = custoDevolucao(conexao, sessao, e, codProd, m.codGrade);
    m.precoVenda = (precoUnit - descontoVlr) * (Decimal(1) - e.descontoPerc / Decimal(100));
    m.unidadeSaida = unidadeSaida;
    m.converterQuantPreco = S("S");
    m.baixarOutroProduto = S("S");
    m.operacao = S("I");
    return m;
}

void gravaItem(db::Conexao &conexao, const shell::Sessao &sessao, const shell::MovimentoEstoque &m)
{
    try {
        shell::gravaMvGeral(
            conexao, sessao, m,
            S("Não gravou o ítem \"%1\" no arquivo MvGeral, devido a ocorrência de um erro!").arg(m.codProd));
    } catch (const shell::ErroNegocio &erro) {
        throw shell::ErroNegocio(S("Ocorreu o seguinte erro durante a gravação do MvGeral do produto %1:\r%2")
                                     .arg(m.codProd, erro.texto()));
    }
}

// A kit's components as sold (BAIXANF, services left out, grade "0000"), else its standard
// composition (KITPADRAO, services left out), each component taking its share of the kit's price by
// its quantity in the kit, so that the components add up to the kit. None when the product is no kit.
std::optional<std::vector<shell::MovimentoEstoque>> movimentosKit(db::Conexao &conexao,
                                                                  const shell::Sessao &sessao,
                                                                  const EntradaEstoqueFatura &e,
                                                                  const ItemEstoqueFatura &item)
{
    std::vector<shell::MovimentoEstoque> linhas;
    const db::Resultado vendidos = conexao.consultar(
        S("SELECT CODPROD, QUANTIDADE, PRECOVENDA, UNIDADESAIDA FROM BAIXANF WHERE CODEMPRESA = :E AND "
          "TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODKIT = :K ORDER BY CODPROD"),
        {{S("E"), item.codEmpresa},
         {S("T"), item.tipoPedido},
         {S("P"), item.codPedido},
         {S("K"), item.codProd}});
    if (!vendidos.vazio()) {
        for (const db::Linha &l : vendidos) {
            const QString codProd = l.texto(u"CODPROD").trimmed();
            if (servico(produto(conexao, codProd)))
                continue;
            linhas.push_back(movimentoItem(conexao, sessao, e, codProd, kGradePadrao,
                                           l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOVENDA"), Decimal(),
                                           l.texto(u"UNIDADESAIDA").trimmed()));
        }
        return linhas;
    }
    const db::Resultado padrao =
        conexao.consultar(S("SELECT CODPROD, QUANTIDADE FROM KITPADRAO WHERE CODKIT = :K ORDER BY CODPROD"),
                          {{S("K"), item.codProd}});
    if (padrao.vazio())
        return std::nullopt;
    struct Componente
    {
        QString codProd, unidadeSaida;
        Decimal fator;
    };
    std::vector<Componente> componentes;
    Decimal unidades;
    for (const db::Linha &l : padrao) {
        const QString codProd = l.texto(u"CODPROD").trimmed();
        const auto p = produto(conexao, codProd);
        if (servico(p))
            continue;
        Decimal fator = l.decimal(u"QUANTIDADE");
        if (fator.zero())
            fator = Decimal(1);
        componentes.push_back({codProd, p ? p->unidadeSaida.trimmed() : QString(), fator});
        unidades += fator;
    }
    // The kit's price is shared by its units of components, so that the rows add up to the kit.
    for (const Componente &k : componentes)
        linhas.push_back(movimentoItem(conexao, sessao, e, k.codProd, item.codGrade,
                                       item.quantidade * k.fator, item.precoUnit / unidades,
                                       item.descontoVlr / unidades, k.unidadeSaida));
    return linhas;
}

} // namespace

void PGravaMvGeral(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaEstoqueFatura &e,
                   const QString &codProd, const QString &codGrade, const Decimal &quantidade,
                   const Decimal &precoUnit, const Decimal &descontoVlr, const QString &unidadeSaida)
{
    shell::MovimentoEstoque m;
    try {
        m = movimentoItem(conexao, sessao, e, codProd, codGrade, quantidade, precoUnit, descontoVlr,
                          unidadeSaida);
    } catch (const shell::ErroNegocio &erro) {
        throw shell::ErroNegocio(S("Ocorreu o seguinte erro durante a gravação do MvGeral do produto %1:\r%2")
                                     .arg(codProd, erro.texto()));
    }
    gravaItem(conexao, sessao, m);
}

std::vector<shell::MovimentoEstoque> FMovimentosEstoqueItem(db::Conexao &conexao, const shell::Sessao &sessao,
                                                            const EntradaEstoqueFatura &e,
                                                            const ItemEstoqueFatura &item)
{
    if (!e.atualEst || e.baixaEstoqueNFAuto)
        return {};
    if (item.codProd.startsWith(QLatin1Char('P')))
        return {};
    const auto p = produto(conexao, item.codProd);
    if (servico(p) && !sim(p->controleSerie))
        return {};
    if (auto kit = movimentosKit(conexao, sessao, e, item))
        return std::move(*kit);
    return {movimentoItem(conexao, sessao, e, item.codProd, item.codGrade, item.quantidade, item.precoUnit,
                          item.descontoVlr, item.unidadeSaida)};
}

void PBaixaEstoqueItem(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaEstoqueFatura &e,
                       const ItemEstoqueFatura &item)
{
    shell::exigeTransacao(conexao, S("PBaixaEstoqueItem"));
    for (const shell::MovimentoEstoque &m : FMovimentosEstoqueItem(conexao, sessao, e, item))
        gravaItem(conexao, sessao, m);
}

std::vector<shell::MovimentoEstoque> FMovimentosPermuta(db::Conexao &conexao, const EntradaEstoqueFatura &e,
                                                        const QString &codProdNovo)
{
    if (!e.atualEst || !e.controleSerie)
        return {};
    // A used product's quantity is the number of its serials: rows without one count for nothing.
    const db::Resultado usados = conexao.consultar(
        S("SELECT CODPRODUSADO, COUNT(NULLIF(TRIM(NUMSERIE), '')) AS QUANTIDADE FROM CTPERMU WHERE "
          "CODEMPRESA = "
          ":E AND TIPOPEDIDO = '51' AND CODPEDIDO = :P AND CODPRODNOVO = :N GROUP BY CODPRODUSADO ORDER BY "
          "CODPRODUSADO"),
        {{S("E"), e.codEmpresa}, {S("P"), e.numOrdem}, {S("N"), codProdNovo}});
    std::vector<shell::MovimentoEstoque> linhas;
    for (const db::Linha &l : usados) {
        const QString codProd = l.texto(u"CODPRODUSADO").trimmed();
        if (servico(produto(conexao, codProd)))
            continue;
        shell::MovimentoEstoque m;
        m.codEmpresa = e.codEmpresa;
        m.codProd = codProd;
        m.codGrade = kGradePadrao;
        m.dtMovimento = e.dtMovimento;
        m.tipoAgente = S("C");
        m.codigoAgente = e.codCliente;
        m.tipoMov = S("07");
        m.documento = e.numOrdem;
        m.quantidade = l.decimal(u"QUANTIDADE");
        m.converterQuantPreco = S("N");
        m.baixarOutroProduto = S("S");
        m.operacao = S("I");
        linhas.push_back(m);
    }
    return linhas;
}

void PGravaMvGeral_Permuta(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaEstoqueFatura &e,
                           const QString &codProdNovo)
{
    shell::exigeTransacao(conexao, S("PGravaMvGeral_Permuta"));
    for (const shell::MovimentoEstoque &m : FMovimentosPermuta(conexao, e, codProdNovo))
        shell::gravaMvGeral(conexao, sessao, m, S("Atenção! Não conseguiu gravar o MvGeral das Permutas."));
}

void PTravaEstoqueFatura(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaEstoqueFatura &e,
                         const std::vector<ItemEstoqueFatura> &itens)
{
    std::vector<shell::MovimentoEstoque> todos;
    for (const ItemEstoqueFatura &item : itens) {
        for (shell::MovimentoEstoque &m : FMovimentosEstoqueItem(conexao, sessao, e, item))
            todos.push_back(std::move(m));
        for (shell::MovimentoEstoque &m : FMovimentosPermuta(conexao, e, item.codProd))
            todos.push_back(std::move(m));
    }
    shell::PTravaGradesEmOrdem(conexao, todos);
}

TextoPermuta FRetPermuta(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                         const QString &codProdNovo, const QString &tipoPedido)
{
    TextoPermuta r;
    const db::Resultado linhas = conexao.consultar(
        S("SELECT CODPRODUSADO, NUMSERIE, VALORUSADO FROM CTPERMU WHERE CODEMPRESA = :E "
          "AND TIPOPEDIDO = :T "
          "AND CODPEDIDO = :P AND CODPRODNOVO = :N ORDER BY CODPRODUSADO, NUMSERIE"),
        {{S("E"), codEmpresa}, {S("T"), tipoPedido}, {S("P"), codPedido}, {S("N"), codProdNovo}});
    for (const db::Linha &l : linhas) {
        if (const auto p = produto(conexao, l.texto(u"CODPRODUSADO").trimmed()))
            r.texto += p->descricao.left(40).trimmed();
        const Decimal valor = l.decimal(u"VALORUSADO");
        r.valor += valor;
        r.texto += S("(Série: ") + l.texto(u"NUMSERIE").trimmed() + S(" - Valor: ") +
                   shell::FFormataNumero(S("###,###,###0.00"), valor).trimmed() + S(") / ");
    }
    if (!r.texto.isEmpty())
        r.texto.chop(3);
    return r;
}

} // namespace faturamento
