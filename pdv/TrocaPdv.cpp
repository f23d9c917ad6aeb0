#include "pdv/TrocaPdv.h"

#include "pdv/ComplementoPedido.h"
#include "pdv/DadosPedido.h"
#include "pdv/GravaPedido.h"

#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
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

void PExcluiMvGeralTroca(const EscopoTransacao &escopo, const shell::Sessao &sessao,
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

namespace {

void confereEstoquePedido(const EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente,
                          bool troca)
{
    db::Conexao &c = escopo.conexao();
    if (!shell::FParametroSim(c, QStringLiteral("PARAFAT"), QStringLiteral("CHECAGRVESTPDV")))
        return;
    const bool series = shell::FParametroSim(c, QStringLiteral("PARAFAT"), QStringLiteral("CONTROLESERIE"));
    const db::Resultado itens = c.consultar(
        QStringLiteral(
            "SELECT I.CODEMPRESA, I.CODCLIENTE, I.CODPEDIDO, I.CODPROD, I.QUANTIDADE FROM PEDIDOI I "
            "WHERE I.CODEMPRESA = :F AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND I.CODCLIENTE = :C "
            "ORDER BY I.CODPROD, I.CODGRADE"),
        {{QStringLiteral("F"), shell::FZeroEsquerda(codEmpresa.trimmed(), 2)},
         {QStringLiteral("T"), kTipoPedidoPdv},
         {QStringLiteral("P"), shell::FZeroEsquerda(codPedido.trimmed(), 8)},
         {QStringLiteral("C"), codCliente}});
    // One check per product moved, over all its grades and lines.
    std::vector<estoque::ConferenciaMvGeral> conferencias;
    for (const db::Linha &i : itens) {
        const std::optional<produtos::Produto> cadastro = produtos::FLeProduto(c, i.texto(u"CODPROD"));
        const QString baixa = cadastro ? cadastro->codProdBaixa.trimmed() : QString();
        const QString produto = !troca && !baixa.isEmpty() ? baixa : i.texto(u"CODPROD");
        auto it = std::find_if(conferencias.begin(), conferencias.end(),
                               [&](const estoque::ConferenciaMvGeral &k) { return k.codProd == produto; });
        if (it == conferencias.end()) {
            estoque::ConferenciaMvGeral k;
            k.codEmpresa = i.texto(u"CODEMPRESA");
            k.tipoAgente = QStringLiteral("C");
            k.codigoAgente = i.texto(u"CODCLIENTE");
            k.codProd = produto;
            k.tipoMov = troca ? QStringLiteral("09") : kTipoPedidoPdv;
            k.documento = i.texto(u"CODPEDIDO");
            k.pastaPrograma = sessao.DiretorioExecutavel;
            conferencias.push_back(k);
            it = std::prev(conferencias.end());
        }
        it->quantidadeEsperada += i.decimal(u"QUANTIDADE");
        it->confereSeries =
            it->confereSeries || (series && cadastro && cadastro->controleSerie.trimmed().toUpper() == u"S");
    }
    for (const estoque::ConferenciaMvGeral &k : conferencias)
        estoque::PConfereMvGeral(c, k);
}

} // namespace

void PConfereEstoqueVenda(const EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente)
{
    confereEstoquePedido(escopo, sessao, codEmpresa, codPedido, codCliente, false);
}

void PConfereEstoqueTroca(const EscopoTransacao &escopo, const shell::Sessao &sessao,
                          const QString &codEmpresa, const QString &codPedido, const QString &codCliente)
{
    confereEstoquePedido(escopo, sessao, codEmpresa, codPedido, codCliente, true);
}

namespace {

db::Linha pedidoC(db::Conexao &c, const QString &filial, const QString &codPedido)
{
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT * FROM PEDIDOC WHERE CODEMPRESA = :F AND TIPOPEDIDO = '55' AND CODPEDIDO = :P"),
        {{QStringLiteral("F"), filial}, {QStringLiteral("P"), codPedido}});
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral("Pedido ") + codPedido + QStringLiteral(" não localizado."));
    return r.primeira();
}

QString gravaTroca(const EscopoTransacao &escopo, const shell::Sessao &sessao, const PedidoBalcao &pedido,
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
            !c.consultar(
                  QStringLiteral("SELECT 1 FROM PEDIDOC WHERE CODEMPRESA = :F AND TIPOPEDIDO = '55' AND "
                                 "CODPEDIDO = :P"),
                  {{QStringLiteral("F"), filial}, {QStringLiteral("P"), numero}})
                 .vazio();
        if (!existe) {
            numero = shell::FZeroEsquerda(
                QString::number(PedidoCBeforeInsert(c, filial, d.numeracao, d.aNumerar)), 8);
            CabecalhoPedido h;
            h.codEmpresa = filial;
            h.codPedido = numero;
            h.codCliente = d.codCliente;
            h.observacoes = {{}, {}, {}};
            PIncluiPedidoC(escopo, h);
        }
        auto data = [](const QDate &x) { return x.isValid() ? db::Valor(x) : db::Valor(); };
        c.executar(
            QStringLiteral(
                "UPDATE PEDIDOC SET DATAPEDIDO = :DP, CODCLIENTE = :C, CODPRAZO = :PR, CODOPER = :O, "
                "COMISSAO = :COM, CODVENDEDOR = :V, DATAPOSPAGO = :POS, CODTVENDA = :TV, OBSERVACAO1 = :O1, "
                "OBSERVACAO2 = :O2, OBSERVACAO3 = :O3, FRETE = 0, DESCONTOVLR = 0, DESCONTOPERC = 0, "
                "DESCPERCTROCA = 0, VLRACRESCIMO = 0, CODPEDIDOVENDA = :PV, CODPEDIDOORIGINAL = :PO, "
                "FATURADO = :FAT, DATAFATURA = :DF, USUARIO = :U, HORA = :H, DATAENTREGA = :DE WHERE "
                "CODEMPRESA = :F AND TIPOPEDIDO = '55' AND CODPEDIDO = :P"),
            {{QStringLiteral("DP"), hoje},
             {QStringLiteral("C"), d.codCliente},
             {QStringLiteral("PR"), d.codPrazo},
             {QStringLiteral("O"), tpOpTroca},
             {QStringLiteral("COM"), troca.comissaoVendaTroca},
             {QStringLiteral("V"), d.codVendedor},
             {QStringLiteral("POS"), data(d.dataVenPos)},
             {QStringLiteral("TV"), d.codTVenda},
             {QStringLiteral("O1"), d.observacoes.value(0)},
             {QStringLiteral("O2"), d.observacoes.value(1)},
             {QStringLiteral("O3"), d.observacoes.value(2)},
             {QStringLiteral("PV"), venda},
             {QStringLiteral("PO"), troca.matriz.cabecalho.codPedidoOriginal},
             {QStringLiteral("FAT"), faturada ? QStringLiteral("S") : QStringLiteral("N")},
             {QStringLiteral("DF"), faturada ? db::Valor(hoje) : db::Valor()},
             {QStringLiteral("U"), sessao.UsuarioAtual},
             {QStringLiteral("H"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))},
             {QStringLiteral("DE"), data(d.dataEntrega)},
             {QStringLiteral("F"), filial},
             {QStringLiteral("P"), numero}});
        PGravaDadosPosto(escopo, QStringLiteral("PEDIDOC"), filial, numero, kTipoPedidoPdv, d.turno);
        c.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE CODEMPRESA = :F AND TIPOPEDIDO = '55' AND "
                                  "CODPEDIDO = :P"),
                   {{QStringLiteral("F"), filial}, {QStringLiteral("P"), numero}});
        const std::optional<cadastros::OperacaoCadastrada> operacao =
            cadastros::FOperacaoCadastrada(c, tpOpTroca);
        const bool atualizaEstoque = operacao && operacao->atualEst.trimmed() == u"S";
        Decimal valor;
        for (const ItemMatrizTroca &i : troca.matriz.itens()) {
            c.executar(
                QStringLiteral(
                    "UPDATE OR INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                    "CODGRADE, "
                    "QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, ALIQIPI, ALIQICM, BASEICM, DESCONTOVLR) VALUES "
                    "(:F, "
                    "'55', :P, :C, :PR, :G, COALESCE((SELECT QUANTIDADE FROM PEDIDOI WHERE CODEMPRESA = :F "
                    "AND "
                    "TIPOPEDIDO = '55' AND CODPEDIDO = :P AND CODCLIENTE = :C AND CODPROD = :PR AND CODGRADE "
                    "= "
                    ":G), 0) + :Q, COALESCE((SELECT QTDEUNIDPADRAO FROM PEDIDOI WHERE CODEMPRESA = :F AND "
                    "TIPOPEDIDO = '55' AND CODPEDIDO = :P AND CODCLIENTE = :C AND CODPROD = :PR AND CODGRADE "
                    "= "
                    ":G), 0) + :Q, :PU, 0, 0, 0, 0) MATCHING (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                    "CODPROD, CODGRADE)"),
                {{QStringLiteral("F"), filial},
                 {QStringLiteral("P"), numero},
                 {QStringLiteral("C"), d.codCliente},
                 {QStringLiteral("PR"), i.codProd},
                 {QStringLiteral("G"), i.codGrade},
                 {QStringLiteral("Q"), i.quantidade},
                 {QStringLiteral("PU"), i.precoUnit}});
            valor += i.quantidade * i.precoUnit;
            if (!faturada || !atualizaEstoque)
                continue;
            const auto p = produtos::FLeProduto(c, i.codProd);
            if (!p ||
                (p->tipoProd.trimmed().toUpper() == u"S" && p->controleSerie.trimmed().toUpper() != u"S"))
                continue;
            LinhaMvGeral l;
            l.codEmpresa = filial;
            l.codProd = i.codProd;
            l.codGrade = p->grade < 1 || p->grade == 2 ? QStringLiteral("0000") : i.codGrade;
            l.quantidade = i.quantidade;
            if (!p->codProdBaixa.trimmed().isEmpty()) {
                l.codProd = p->codProdBaixa.trimmed();
                l.quantidade = p->multDivBaixa.trimmed().toUpper() == u"M" ? i.quantidade * p->fatorConvBaixa
                                                                           : i.quantidade / p->fatorConvBaixa;
            }
            l.documento = numero;
            l.codCliente = d.codCliente;
            l.dataMovimento = hoje;
            l.preco = i.precoUnit;
            l.troca = true;
            PGravaMvGeral(escopo, sessao, pedido, l);
        }
        if (!d.totalGeral.arredondado(6).zero())
            troca.percDescTroca = valor * Decimal(100) / d.totalGeral;
        PConfereEstoqueTroca(escopo, sessao, filial, numero, d.codCliente);
        c.executar(
            QStringLiteral("UPDATE PEDIDOC SET CODPEDIDOTROCA = :T, DESCONTOTROCA = :V, DESCPERCTROCA = "
                           ":PC WHERE CODEMPRESA = :F AND TIPOPEDIDO = '55' AND CODPEDIDO = :P"),
            {{QStringLiteral("T"), numero},
             {QStringLiteral("V"), valor},
             {QStringLiteral("PC"), troca.percDescTroca},
             {QStringLiteral("F"), filial},
             {QStringLiteral("P"), venda}});
    }
    const QString numeroTroca = pedidoC(c, filial, venda).texto(u"CODPEDIDOTROCA").trimmed();
    if (!numeroTroca.isEmpty())
        PTotalizaPedidoCI(escopo, filial, kTipoPedidoPdv, numeroTroca, codCliente);
    return numeroTroca;
}

} // namespace

QString PGravaTroca(const EscopoTransacao &escopo, const shell::Sessao &sessao, const PedidoBalcao &pedido,
                    EstadoTroca &troca, const DadosGravacaoTroca &dados)
{
    try {
        return gravaTroca(escopo, sessao, pedido, troca, dados);
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(MensagemFalhaTroca + e.texto() +
                                 QStringLiteral("\rCancele o pedido e refaça-o."));
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(MensagemFalhaTroca + QString::fromUtf8(e.what()) +
                                 QStringLiteral("\rCancele o pedido e refaça-o."));
    }
}

} // namespace pdv
