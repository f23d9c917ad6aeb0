#include "pdv/TrocaPdv.h"

#include "orders/Pedidos.h"
#include "pdv/ComplementoPedido.h"
#include "pdv/DadosPedido.h"
#include "pdv/EntregasPedido.h"
#include "pdv/GravaPedido.h"
#include "pdv/ImpostosPedido.h"
#include "pdv/KitsPdv.h"

#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "stock/ConfereMvGeral.h"

#include "shell/texto/Funcoes.h"

#include <QTime>

#include <algorithm>

namespace pdv {

shell::Recusa MatrizTroca::FIncluiItem(const ItemMatrizTroca &item)
{
    if (NumItensTroca() >= kMaxItensTroca)
        return shell::Recusa{.texto = MensagemLimiteItensTroca};
    m_itens.push_back(item);
    return {};
}

void MatrizTroca::PLimpa()
{
    cabecalho = {};
    m_itens.clear();
}

void PTotalizaTroca(EstadoTroca &troca, const Decimal &totalGeral)
{
    troca.totalTroca = Decimal();
    troca.percDescTroca = Decimal();
    if (!troca.vendaComTroca)
        return;
    troca.totalTroca = troca.matriz.cabecalho.valor;
    if (!totalGeral.zero())
        troca.percDescTroca = troca.totalTroca * Decimal(100) / totalGeral;
}

shell::Recusa PCarregaTroca(EstadoTroca &troca, const TrocaPedido &armazenada, const Decimal &totalGeral)
{
    troca = {};
    if (!armazenada.carregada)
        return {};
    MatrizTroca m;
    m.cabecalho = {armazenada.codPedidoOriginal, armazenada.codCliente, armazenada.codVendedor,
                   armazenada.dataPedido, armazenada.totalPedido};
    for (const ItemTroca &i : armazenada.itens)
        if (shell::Recusa r = m.FIncluiItem({i.codProd, i.codGrade, i.quantidade, i.precoUnit, {}});
            r.recusada())
            return r;
    troca.matriz = std::move(m);
    troca.totalTroca = armazenada.totalPedido;
    if (!totalGeral.zero())
        troca.percDescTroca = troca.totalTroca * Decimal(100) / totalGeral;
    troca.vendaComTroca = true;
    return {};
}

void PExcluiMvGeralTroca(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                         const PedidoBalcao &pedido, const QString &codEmpresa, const QString &codCliente,
                         const QString &documento)
{
    const QString filial = shell::FZeroEsquerda(codEmpresa.trimmed(), 2);
    const db::Resultado rows = escopo.conexao().consultar(
        QStringLiteral("SELECT CODPROD, CODGRADE, QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :F AND "
                       "TIPOAGENTE = 'C' AND CODIGOAGENTE = :C AND DOCUMENTO = :D AND TIPOMOV = '09'"),
        {{QStringLiteral("F"), filial}, {QStringLiteral("C"), codCliente}, {QStringLiteral("D"), documento}});
    std::vector<BaixaEstoque> copia;
    for (const db::Linha &r : rows)
        copia.push_back({r.texto(u"CODPROD"), r.texto(u"CODGRADE"), r.decimal(u"QUANTIDADE")});
    for (const BaixaEstoque &b : copia) {
        LinhaMvGeral l;
        l.codEmpresa = filial;
        l.codProd = b.codProd;
        l.codGrade = b.codGrade;
        l.documento = documento;
        l.codCliente = codCliente;
        l.quantidade = b.quantidade;
        l.troca = true;
        l.opcao = QStringLiteral("E");
        PGravaMvGeral(escopo, sessao, pedido, l);
    }
}

EstoqueMovido FEstoqueMovido(const produtos::Produto *produto, const QString &codProd,
                             const Decimal &quantidade)
{
    if (!produto)
        return {codProd, quantidade};
    const QString baixa = produto->codProdBaixa.trimmed();
    const QString modo = produto->multDivBaixa.trimmed().toUpper();
    // As the ledger's conversion: no factor, no substitute; generic codes are never one.
    if (baixa.isEmpty() || baixa.startsWith(u'S') || baixa.startsWith(u'P') ||
        produto->fatorConvBaixa.zero() || (modo != u"M" && modo != u"D"))
        return {codProd, quantidade};
    return {baixa,
            modo == u"M" ? quantidade * produto->fatorConvBaixa : quantidade / produto->fatorConvBaixa};
}

namespace {

bool ehKit(db::Conexao &c, const QString &codProd)
{
    return !c.consultar(QStringLiteral("SELECT FIRST 1 1 FROM KITPADRAO WHERE CODKIT = :K"),
                        {{QStringLiteral("K"), codProd}})
                .vazio();
}

void confereEstoquePedido(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente,
                          bool troca)
{
    db::Conexao &c = escopo.conexao();
    if (!shell::FParametroSim(c, QStringLiteral("PARAFAT"), QStringLiteral("CHECAGRVESTPDV")))
        return;
    const bool series = shell::FParametroSim(c, QStringLiteral("PARAFAT"), QStringLiteral("CONTROLESERIE"));
    const QString pedido = shell::FZeroEsquerda(codPedido.trimmed(), 8);
    const db::Resultado itens = pedidos::FLeColunas(
        c, pedidos::Tabela::Itens, {shell::FZeroEsquerda(codEmpresa.trimmed(), 2), kTipoPedidoPdv, pedido},
        {QStringLiteral("CODEMPRESA"), QStringLiteral("CODCLIENTE"), QStringLiteral("CODPEDIDO"),
         QStringLiteral("CODPROD"), QStringLiteral("QUANTIDADE")},
        {{QStringLiteral("CODCLIENTE"), codCliente}},
        {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")});
    const bool kitsDaVenda =
        !troca && !c.consultar(QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOIKIT WHERE CODEMPRESA = :F AND "
                                              "TIPOPEDIDO = '55' AND CODPEDIDO = :P"),
                               {{QStringLiteral("F"), shell::FZeroEsquerda(codEmpresa.trimmed(), 2)},
                                {QStringLiteral("P"), pedido}})
                       .vazio();
    // One check per product moved, over all its grades and lines, on the product and quantity the
    // ledger rows were written to: a CODPRODBAIXA product's sale and exchange both land on the
    // other product, converted by its factor.
    std::vector<estoque::ConferenciaMvGeral> conferencias;
    for (const db::Linha &i : itens) {
        const QString codProd = i.texto(u"CODPROD");
        // A kit moves its components, never itself.
        if ((kitsDaVenda || troca) && ehKit(c, codProd))
            continue;
        const std::optional<produtos::Produto> cadastro = produtos::FLeProduto(c, codProd);
        const EstoqueMovido movido =
            FEstoqueMovido(cadastro ? &*cadastro : nullptr, codProd, i.decimal(u"QUANTIDADE"));
        auto it =
            std::find_if(conferencias.begin(), conferencias.end(),
                         [&](const estoque::ConferenciaMvGeral &k) { return k.codProd == movido.codProd; });
        if (it == conferencias.end()) {
            estoque::ConferenciaMvGeral k;
            k.codEmpresa = i.texto(u"CODEMPRESA");
            k.tipoAgente = QStringLiteral("C");
            k.codigoAgente = i.texto(u"CODCLIENTE");
            k.codProd = movido.codProd;
            k.tipoMov = troca ? QStringLiteral("09") : kTipoPedidoPdv;
            k.documento = i.texto(u"CODPEDIDO");
            k.pastaPrograma = sessao.DiretorioExecutavel;
            conferencias.push_back(k);
            it = std::prev(conferencias.end());
        }
        it->quantidadeEsperada += movido.quantidade;
        it->confereSeries =
            it->confereSeries || (series && cadastro && cadastro->controleSerie.trimmed().toUpper() == u"S");
    }
    for (const estoque::ConferenciaMvGeral &k : conferencias)
        estoque::PConfereMvGeral(c, k);
}

} // namespace

void PConfereEstoqueVenda(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente)
{
    confereEstoquePedido(escopo, sessao, codEmpresa, codPedido, codCliente, false);
}

void PConfereEstoqueTroca(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente)
{
    confereEstoquePedido(escopo, sessao, codEmpresa, codPedido, codCliente, true);
}

namespace {

db::Linha pedidoC(db::Conexao &c, const QString &filial, const QString &codPedido)
{
    const db::Resultado r = pedidos::FLe(c, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, codPedido});
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral("Pedido ") + codPedido + QStringLiteral(" não localizado."));
    return r.primeira();
}

// The row of one table written into the integration queue, under PARAINT.IMPPDVNAOFISCAL "S".
void integra(db::Conexao &c, const QString &tabela, const QStringList &chave, const QString &acao,
             const db::Resultado &r)
{
    shell::PGravaMvInteg(c, tabela, chave.join(u';'), acao,
                         r.vazio() ? std::vector<shell::CampoIntegracao>{} : FCamposIntegracao(r.primeira()),
                         tabela);
}

QString gravaTroca(const db::EscopoTransacao &escopo, const shell::Sessao &sessao, const PedidoBalcao &pedido,
                   EstadoTroca &troca, const DadosGravacaoTroca &d)
{
    db::Conexao &c = escopo.conexao();
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    const QString venda = shell::FZeroEsquerda(d.codPedidoVenda.trimmed(), 8);
    const db::Linha v = pedidoC(c, filial, venda); // a sale not there is a failure, not a warning
    const QString codCliente = v.texto(u"CODCLIENTE");
    if (troca.vendaComTroca) {
        const bool faturada = v.texto(u"FATURADO").trimmed() == u"S";
        const QString tpOpTroca =
            shell::FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("TPOPTROCA"));
        const QDate hoje = sessao.dataMovimento();
        QString numero = v.texto(u"CODPEDIDOTROCA").trimmed();
        const bool existe =
            !numero.isEmpty() &&
            !pedidos::FLe(c, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, numero}).vazio();
        if (!existe) {
            // Nobody types the exchange order's number: under manual numbering, an exchange that is
            // not a quote's takes the branch's next number instead of the empty field's zero.
            FontesNumeracao fontes = d.numeracao;
            if (!d.aNumerar.trocaOrcamento) {
                fontes.numerarAuto = true;
                fontes.numeroIgualOrcamento = false;
            }
            numero =
                shell::FZeroEsquerda(QString::number(PedidoCBeforeInsert(c, filial, fontes, d.aNumerar)), 8);
            CabecalhoPedido h;
            h.codEmpresa = filial;
            h.codPedido = numero;
            h.codCliente = d.codCliente;
            h.observacoes = {{}, {}, {}};
            PIncluiPedidoC(escopo, h);
        }
        auto data = [](const QDate &x) { return x.isValid() ? db::Valor(x) : db::Valor(); };
        const pedidos::ChavePedido daTroca{filial, kTipoPedidoPdv, numero};
        pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, daTroca,
                         {{QStringLiteral("DATAPEDIDO"), hoje},
                          {QStringLiteral("CODCLIENTE"), d.codCliente},
                          {QStringLiteral("CODPRAZO"), d.codPrazo},
                          {QStringLiteral("CODOPER"), tpOpTroca},
                          {QStringLiteral("COMISSAO"), troca.comissaoVendaTroca},
                          {QStringLiteral("CODVENDEDOR"), d.codVendedor},
                          {QStringLiteral("DATAPOSPAGO"), data(d.dataVenPos)},
                          {QStringLiteral("CODTVENDA"), d.codTVenda},
                          {QStringLiteral("OBSERVACAO1"), d.observacoes.value(0)},
                          {QStringLiteral("OBSERVACAO2"), d.observacoes.value(1)},
                          {QStringLiteral("OBSERVACAO3"), d.observacoes.value(2)},
                          {QStringLiteral("FRETE"), std::int64_t(0)},
                          {QStringLiteral("DESCONTOVLR"), std::int64_t(0)},
                          {QStringLiteral("DESCONTOPERC"), std::int64_t(0)},
                          {QStringLiteral("DESCPERCTROCA"), std::int64_t(0)},
                          {QStringLiteral("VLRACRESCIMO"), std::int64_t(0)},
                          {QStringLiteral("CODPEDIDOVENDA"), venda},
                          {QStringLiteral("CODPEDIDOORIGINAL"), troca.matriz.cabecalho.codPedidoOriginal},
                          {QStringLiteral("FATURADO"), faturada ? QStringLiteral("S") : QStringLiteral("N")},
                          {QStringLiteral("DATAFATURA"), faturada ? db::Valor(hoje) : db::Valor()},
                          {QStringLiteral("USUARIO"), sessao.UsuarioAtual},
                          {QStringLiteral("HORA"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))},
                          {QStringLiteral("DATAENTREGA"), data(d.dataEntrega)}});
        PGravaDadosPosto(escopo, QStringLiteral("PEDIDOC"), filial, numero, kTipoPedidoPdv, d.turno);
        pedidos::PExclui(escopo, pedidos::Tabela::Itens, daTroca);
        const std::optional<cadastros::OperacaoCadastrada> operacao =
            cadastros::FOperacaoCadastrada(c, tpOpTroca);
        const bool atualizaEstoque = operacao && operacao->atualEst.trimmed() == u"S";
        const bool integracao =
            sessao.UsarIntegracao &&
            shell::FParametroSim(c, QStringLiteral("PARAINT"), QStringLiteral("IMPPDVNAOFISCAL"));
        if (integracao)
            integra(c, QStringLiteral("PEDIDOC"), {filial, kTipoPedidoPdv, numero, d.codCliente},
                    QStringLiteral("I"),
                    pedidos::FLe(c, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, numero}));
        IEntregasPedido *entregas = entregasPedido();
        const bool plano = entregas && entregas->usaControleEntrega(c);
        // Each item's tax code as the exchange's operation and client give it for that product.
        const ContextoImpostos impostos = FCarregaContextoImpostos(c, filial, tpOpTroca, d.codCliente);
        const QString precoPorFilial =
            shell::FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("PRECOPORFILIAL")).toUpper();
        // The ledger rows of the exchange: its own kits, and prices as the exchange gives them.
        PedidoBalcao kitsTroca;
        Decimal valor;
        bool entradas = false;
        for (const ItemMatrizTroca &i : troca.matriz.itens()) {
            const QString codTribut =
                FImpostosGravados(c, impostos,
                                  produtos::FProdutoVenda(c, filial, precoPorFilial,
                                                          shell::FZeroEsquerda(i.codProd.trimmed(), 6)),
                                  i.codProd)
                    .item.codTribut;
            // A product returned on two lines adds up on its one row.
            const pedidos::Condicoes doItem{{QStringLiteral("CODCLIENTE"), d.codCliente},
                                            {QStringLiteral("CODPROD"), i.codProd},
                                            {QStringLiteral("CODGRADE"), i.codGrade}};
            pedidos::Colunas valores{
                {QStringLiteral("QUANTIDADE"), i.quantidade, pedidos::Coluna::Modo::Soma},
                {QStringLiteral("QTDEUNIDPADRAO"), i.quantidade, pedidos::Coluna::Modo::Soma},
                {QStringLiteral("PRECOUNIT"), i.precoUnit},
                {QStringLiteral("ALIQIPI"), std::int64_t(0)},
                {QStringLiteral("ALIQICM"), std::int64_t(0)},
                {QStringLiteral("BASEICM"), std::int64_t(0)},
                {QStringLiteral("DESCONTOVLR"), std::int64_t(0)},
                {QStringLiteral("CODTRIBUT"), codTribut}};
            if (pedidos::FAltera(escopo, pedidos::Tabela::Itens, daTroca, valores, doItem) == 0) {
                valores.insert(valores.begin(), {{QStringLiteral("CODEMPRESA"), filial},
                                                 {QStringLiteral("TIPOPEDIDO"), kTipoPedidoPdv},
                                                 {QStringLiteral("CODPEDIDO"), numero},
                                                 {QStringLiteral("CODCLIENTE"), d.codCliente},
                                                 {QStringLiteral("CODPROD"), i.codProd},
                                                 {QStringLiteral("CODGRADE"), i.codGrade}});
                for (pedidos::Coluna &k : valores)
                    k.modo = pedidos::Coluna::Modo::Valor;
                pedidos::PInclui(escopo, pedidos::Tabela::Itens, valores);
            }
            if (plano)
                entregas->incluiItemTroca(escopo, venda, i.codProd, i.quantidade, filial);
            if (integracao)
                integra(c, QStringLiteral("PEDIDOI"),
                        {filial, kTipoPedidoPdv, numero, d.codCliente, i.codProd, i.codGrade},
                        QStringLiteral("I"),
                        pedidos::FLe(c, pedidos::Tabela::Itens, {filial, kTipoPedidoPdv, numero},
                                     {{QStringLiteral("CODCLIENTE"), d.codCliente},
                                      {QStringLiteral("CODPROD"), i.codProd},
                                      {QStringLiteral("CODGRADE"), i.codGrade}}));
            valor += i.quantidade * i.precoUnit;
            if (!faturada || !atualizaEstoque)
                continue;
            const auto p = produtos::FLeProduto(c, i.codProd);
            if (!p ||
                (p->tipoProd.trimmed().toUpper() == u"S" && p->controleSerie.trimmed().toUpper() != u"S"))
                continue;
            LinhaMvGeral l;
            l.codEmpresa = filial;
            l.codGrade = p->grade < 1 || p->grade == 2 ? QStringLiteral("0000") : i.codGrade;
            if (ehKit(c, i.codProd)) {
                if (!kitsTroca.kit(i.codProd))
                    kitsTroca.kits.push_back(
                        *FKitDevolvido(c, filial, troca.matriz.cabecalho.codPedidoOriginal, i.codProd));
                l.codProd = i.codProd;
                l.quantidade = i.quantidade;
            } else {
                const EstoqueMovido movido = FEstoqueMovido(&*p, i.codProd, i.quantidade);
                l.codProd = movido.codProd;
                l.quantidade = movido.quantidade;
            }
            l.documento = numero;
            l.codCliente = d.codCliente;
            l.dataMovimento = hoje;
            l.preco = i.precoUnit;
            l.troca = true;
            PGravaMvGeral(escopo, sessao, kitsTroca, l);
            entradas = true;
        }
        if (!d.totalGeral.arredondado(6).zero())
            troca.percDescTroca = valor * Decimal(100) / d.totalGeral;
        // Only entries written can be checked: an unbilled sale's exchange enters nothing yet.
        if (entradas)
            PConfereEstoqueTroca(escopo, sessao, filial, numero, d.codCliente);
        pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, venda},
                         {{QStringLiteral("CODPEDIDOTROCA"), numero},
                          {QStringLiteral("DESCONTOTROCA"), valor},
                          {QStringLiteral("DESCPERCTROCA"), troca.percDescTroca}});
        if (integracao)
            integra(c, QStringLiteral("PEDIDOC"), {filial, kTipoPedidoPdv, venda, codCliente},
                    QStringLiteral("A"),
                    pedidos::FLe(c, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, venda}));
    }
    const QString numeroTroca = pedidoC(c, filial, venda).texto(u"CODPEDIDOTROCA").trimmed();
    if (!numeroTroca.isEmpty())
        PTotalizaPedidoCI(escopo, filial, kTipoPedidoPdv, numeroTroca, codCliente);
    return numeroTroca;
}

} // namespace

std::optional<KitPedido> FKitDevolvido(db::Conexao &c, const QString &filial,
                                       const QString &codPedidoOriginal, const QString &codKit)
{
    if (!ehKit(c, codKit))
        return std::nullopt;
    KitPedido kit{codKit, {}};
    if (!codPedidoOriginal.trimmed().isEmpty()) {
        const db::ListaParametros chave{
            {QStringLiteral("F"), filial},
            {QStringLiteral("P"), shell::FZeroEsquerda(codPedidoOriginal.trimmed(), 8)},
            {QStringLiteral("K"), codKit}};
        const db::Resultado vendido = c.consultar(
            QStringLiteral(
                "SELECT SUM(QUANTIDADE) AS Q FROM PEDIDOI WHERE CODEMPRESA = :F AND TIPOPEDIDO = '55' "
                "AND CODPEDIDO = :P AND CODPROD = :K"),
            chave);
        const Decimal quantidade = vendido.vazio() ? Decimal() : vendido.primeira().decimal(u"Q");
        if (!quantidade.zero())
            for (const db::Linha &l : c.consultar(
                     QStringLiteral("SELECT CODPROD, QUANTIDADE FROM PEDIDOIKIT WHERE CODEMPRESA = :F AND "
                                    "TIPOPEDIDO = '55' AND CODPEDIDO = :P AND CODKIT = :K ORDER BY CODPROD"),
                     chave))
                kit.componentes.push_back(
                    {l.texto(u"CODPROD"), {}, l.decimal(u"QUANTIDADE") / quantidade, {}});
    }
    if (kit.componentes.empty())
        for (const auto &[codProd, porKit] : FComponentesKitPadrao(c, codKit))
            kit.componentes.push_back({codProd, {}, porKit, {}});
    return kit;
}

DadosGravacaoTroca FDadosGravacaoTroca(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const PedidoBalcao &pedido, const QString &numeroVenda,
                                       const TurnoPdv &turno, bool dataEntregaVisivel)
{
    const CabecalhoPedido &h = pedido.cabecalho;
    DadosGravacaoTroca d;
    d.codPedidoVenda = numeroVenda;
    d.codCliente = h.codCliente.trimmed().isEmpty() ? QStringLiteral("00000000")
                                                    : shell::FZeroEsquerda(h.codCliente.trimmed(), 8);
    d.codPrazo = h.codPrazo;
    d.codVendedor = h.codVendedor;
    d.codTVenda = h.codTVenda;
    d.dataVenPos = h.dataPosPago;
    if (dataEntregaVisivel)
        d.dataEntrega = h.dataEntrega;
    d.observacoes = h.observacoes;
    d.totalGeral = pedido.totalGeral;
    d.numeracao = FCarregaFontesNumeracao(conexao, shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2));
    // A quote paired with an exchange quote: the exchange order takes that quote's number when the
    // order is not numbered by the program.
    if (const VinculoOrcamento &o = pedido.orcamento; o.pedidoDeOrcamento) {
        d.aNumerar.deOrcamento = true;
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT ORCVENDATROCA FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"),
            {{QStringLiteral("E"), o.codEmpresaOrc}, {QStringLiteral("O"), o.codOrc}});
        if (!r.vazio() && !r.primeira().texto(u"ORCVENDATROCA").trimmed().isEmpty()) {
            d.aNumerar.trocaOrcamento = true;
            d.aNumerar.orcVendaTroca = r.primeira().texto(u"ORCVENDATROCA").trimmed();
        }
    }
    d.turno = turno;
    return d;
}

QString PGravaTroca(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                    const PedidoBalcao &pedido, EstadoTroca &troca, const DadosGravacaoTroca &dados)
{
    try {
        return gravaTroca(escopo, sessao, pedido, troca, dados);
    } catch (const db::ErroDeadlock &) {
        throw; // a lock conflict is the save's to run again, not a failure of the exchange
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(MensagemFalhaTroca + e.texto() +
                                 QStringLiteral("\rCancele o pedido e refaça-o."));
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(MensagemFalhaTroca + QString::fromUtf8(e.what()) +
                                 QStringLiteral("\rCancele o pedido e refaça-o."));
    }
}

} // namespace pdv
