#include "pdv/LotesPdv.h"

#include "clients/AcessoCliente.h"
#include "products/Produto.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

#include <algorithm>

namespace pdv {

namespace {

db::Valor ouNulo(const QString &t)
{
    db::Valor v;
    if (!t.isEmpty())
        v = t;
    return v;
}

db::Valor ouNulo(const QDate &d)
{
    db::Valor v;
    if (d.isValid())
        v = d;
    return v;
}

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A product's lines all count: FItemAlterado sees its first line only.
Decimal totalDe(const std::vector<ItemPedido> &itens, const QString &codProd)
{
    Decimal total;
    for (const ItemPedido &i : itens)
        if (i.codProd.trimmed() == codProd)
            total += i.quantidade;
    return total;
}

bool naOrdem(const PedidoBalcao &p, const QString &codProd)
{
    return std::any_of(p.itens.begin(), p.itens.end(),
                       [&](const ItemPedido &i) { return i.codProd.trimmed() == codProd; });
}

void gravaLinha(db::Conexao &cx, const DestinoLotes &d, const QString &codProd, const QString &codLote,
                const Decimal &quantidade, const QDate &fabricacao, const QDate &validade,
                const QString &doctoOrig)
{
    cx.executar(
        S("UPDATE OR INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
          "DT_FABRICACAO, DT_VALIDADE, CODFORNEC, DOCTOORIG) VALUES (:E, :T, :D, :P, :L, :Q, :F, :V, :C, :O) "
          "MATCHING (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE)"),
        {{S("E"), d.codEmpresa},
         {S("T"), d.tipoMov},
         {S("D"), d.codPedido},
         {S("P"), codProd},
         {S("L"), codLote},
         {S("Q"), quantidade},
         {S("F"), ouNulo(fabricacao)},
         {S("V"), ouNulo(validade)},
         {S("C"), ouNulo(d.codFornec)},
         {S("O"), doctoOrig}});
    if (d.gravaBaixa)
        cx.executar(
            S("UPDATE OR INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
              "CODCLIENTE, QUANTIDADE, DT_MOVIMENTO) VALUES (:E, :T, :D, :P, :L, :C, :Q, :M) MATCHING "
              "(CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE)"),
            {{S("E"), d.codEmpresa},
             {S("T"), d.tipoMov},
             {S("D"), d.codPedido},
             {S("P"), codProd},
             {S("L"), codLote},
             {S("C"), ouNulo(d.codCliente)},
             {S("Q"), quantidade},
             {S("M"), ouNulo(d.dataPedido)}});
}

} // namespace

Decimal PPreencheLote(db::Conexao &cx, const QString &filial, PedidoBalcao &pedido, const QString &codProd,
                      const QString &codFornec)
{
    Decimal total;
    for (const ItemPedido &i : pedido.itens)
        if (i.codProd.trimmed() == codProd)
            total += i.quantidade;
    // The stored order's rows of the product go too: they are what this allocation replaces.
    std::erase_if(pedido.mvLotesTmp, [&](const estoque::LinhaLoteTmp &l) { return l.codProd == codProd; });
    const db::Resultado lotes = cx.consultar(
        S("SELECT CODLOTE, MIN(DT_FABRICACAO) AS DT_FABRICACAO, MIN(DT_VALIDADE) AS DT_VALIDADE, "
          "SUM(QUANTIDADE - COALESCE(QTDEBAIXADA, 0)) AS SALDO FROM LOTES WHERE CODEMPRESA = :F AND CODPROD "
          "= :P "
          "GROUP BY CODLOTE HAVING SUM(QUANTIDADE - COALESCE(QTDEBAIXADA, 0)) > 0 ORDER BY 3 NULLS LAST, 1"),
        {{S("F"), filial}, {S("P"), codProd}});
    Decimal alocado;
    for (const db::Linha &l : lotes) {
        if (alocado >= total)
            break;
        const Decimal saldo = l.decimal(u"SALDO");
        const Decimal toma = alocado + saldo > total ? total - alocado : saldo;
        estoque::LinhaLoteTmp t;
        t.codEmpresa = filial;
        t.tipoMov = kTipoMovLoteTmp;
        t.documento = kDocumentoLoteTmp;
        t.codProd = codProd;
        t.codLote = l.texto(u"CODLOTE");
        t.quantidade = toma;
        t.dtFabricacao = l.data(u"DT_FABRICACAO");
        t.dtValidade = l.data(u"DT_VALIDADE");
        t.codFornec = codFornec;
        t.doctoOrig = kDocumentoLoteTmp;
        pedido.mvLotesTmp.push_back(t);
        alocado += toma;
    }
    return total - alocado;
}

void PDeletaLotes(const db::EscopoTransacao &escopo, const DestinoLotes &d, const QString &codProd)
{
    for (const char *tabela : {"MVLOTES", "LOTEMOVBAIXA"})
        escopo.conexao().executar(
            S("DELETE FROM %1 WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :D AND CODPROD = :P")
                .arg(QString::fromLatin1(tabela)),
            {{S("E"), d.codEmpresa}, {S("T"), d.tipoMov}, {S("D"), d.codPedido}, {S("P"), codProd}});
}

void PGravaLotes(const db::EscopoTransacao &escopo, const DestinoLotes &d, const PedidoBalcao &pedido,
                 const QString &codProd)
{
    for (const estoque::LinhaLoteTmp &l : pedido.mvLotesTmp)
        if (l.codProd == codProd && !l.quantidade.zero())
            gravaLinha(escopo.conexao(), d, codProd, l.codLote, l.quantidade, l.dtFabricacao, l.dtValidade,
                       l.doctoOrig == kDocumentoLoteTmp ? d.codPedido : l.doctoOrig);
}

void PExcluiLotesRemovidos(const db::EscopoTransacao &escopo, const DestinoLotes &d,
                           const PedidoBalcao &pedido)
{
    for (const ItemPedido &o : pedido.itensOriginais) {
        const QString cod = o.codProd.trimmed();
        if (!cod.isEmpty() && !naOrdem(pedido, cod))
            PDeletaLotes(escopo, d, cod);
    }
}

void PGravaLotesAlterados(const db::EscopoTransacao &escopo, const DestinoLotes &d,
                          const PedidoBalcao &pedido)
{
    if (pedido.lotesModTmp.empty())
        return;
    for (const char *tabela : {"MVLOTES", "LOTEMOVBAIXA"})
        escopo.conexao().executar(
            S("DELETE FROM %1 WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :D")
                .arg(QString::fromLatin1(tabela)),
            {{S("E"), d.codEmpresa}, {S("T"), d.tipoMov}, {S("D"), d.codPedido}});
    for (const LinhaLoteMod &l : pedido.lotesModTmp)
        if (naOrdem(pedido, l.codProd.trimmed()) && !l.quantidade.zero())
            gravaLinha(escopo.conexao(), d, l.codProd.trimmed(), l.codLote, l.quantidade, l.dtFabricacao,
                       l.dtValidade, d.codPedido);
}

void PGravaMovLotes(const db::EscopoTransacao &escopo, const PedidoBalcao &pedido, const LotesDaGravacao &g)
{
    db::Conexao &cx = escopo.conexao();
    DestinoLotes d;
    d.codEmpresa = g.filial;
    d.codPedido = g.numero;
    d.codCliente = g.cliente;
    d.dataPedido = g.dataPedido;
    // Read only where lots are written: a sale's save runs this under its stock locks.
    const bool porLote = shell::FParametroSim(cx, "PARAFAT", "CONTROLELOTE") &&
                         shell::FParametroSim(cx, "PARAFAT", "BAIXARLOTENAVENDA");
    if (porLote || !pedido.lotesModTmp.empty()) {
        const db::Resultado cliente = clientes::registroCliente(cx, g.cliente);
        d.codFornec = cliente.vazio() ? QString() : cliente.primeira().texto(u"CODFORNEC").trimmed();
    }
    if (porLote) {
        PedidoBalcao alocacao = pedido;
        std::vector<QString> feitos;
        QStringList faltas;
        for (const ItemPedido &i : pedido.itens) {
            const QString cod = i.codProd.trimmed();
            if (cod.isEmpty() || std::find(feitos.begin(), feitos.end(), cod) != feitos.end())
                continue;
            feitos.push_back(cod);
            const auto p = produtos::FLeProduto(cx, cod);
            if (!p || p->controleLote.trimmed().toUpper() != u"S")
                continue;
            if (!g.faturaNaGravacao && (p->tipoProd.trimmed().toUpper() == u"S" ||
                                        (!pedido.FItemAlterado(i.codProd) &&
                                         totalDe(pedido.itens, cod) == totalDe(pedido.itensOriginais, cod))))
                continue;
            DestinoLotes item = d;
            item.gravaBaixa = g.faturaNaGravacao || g.baixaNaGravacao;
            // The order's own rows go first, so their lots count with the balance they gave back.
            PDeletaLotes(escopo, item, cod);
            const Decimal falta = PPreencheLote(cx, g.filial, alocacao, cod, d.codFornec);
            if (falta > Decimal())
                faltas << S("%1 (faltam %2)").arg(cod, falta.normalizado().texto());
            PGravaLotes(escopo, item, alocacao, cod);
        }
        if (!faltas.isEmpty())
            throw shell::ErroNegocio(S("Saldo de lotes insuficiente para o(s) produto(s):\r") +
                                     faltas.join(u'\r'));
    }
    d.gravaBaixa = g.baixaNaGravacao;
    PExcluiLotesRemovidos(escopo, d, pedido);
    PGravaLotesAlterados(escopo, d, pedido);
}

} // namespace pdv
