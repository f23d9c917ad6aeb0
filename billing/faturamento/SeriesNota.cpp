#include "billing/faturamento/SeriesNota.h"

#include "billing/faturamento/ItensPedidoNota.h"
#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/SeriesLotes.h"

#include <QDate>

#include <optional>

namespace faturamento {

namespace {

QStringList series(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoMov,
                   const QString &codPedido, const QString &codProd)
{
    QStringList s;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :PCODEMPRESA AND "
                                          "TIPOMOV = :PTIPOPEDIDO AND DOCUMENTO = :PCODPEDIDO AND CODPROD = "
                                          ":PCODPROD ORDER BY NUMSERIE"),
                           {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                            {QStringLiteral("PTIPOPEDIDO"), tipoMov},
                            {QStringLiteral("PCODPEDIDO"), codPedido},
                            {QStringLiteral("PCODPROD"), codProd}}))
        s << l.texto(u"NUMSERIE");
    return s;
}

} // namespace

QString FTipoMovSeriesNota(const QString &tpOperacao, bool devVenda)
{
    return tpOperacao == QLatin1String("A") || devVenda ? QStringLiteral("06") : QStringLiteral("51");
}

QStringList FSeriesDoItem(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoMov,
                          const QString &codPedido, const QString &codProd)
{
    QStringList s = series(conexao, codEmpresa, tipoMov, codPedido, codProd);
    if (!s.isEmpty())
        return s;
    const std::optional<db::Linha> r =
        pedidos::FLeCabecalho(conexao, {codEmpresa, tipoMov, codPedido},
                              {QStringLiteral("CODPEDIDOIMPORTADO"), QStringLiteral("TIPOPEDIDOIMPORTADO")});
    if (!r || r->texto(u"CODPEDIDOIMPORTADO").trimmed().isEmpty())
        return s;
    return series(conexao, codEmpresa, r->texto(u"TIPOPEDIDOIMPORTADO"), r->texto(u"CODPEDIDOIMPORTADO"),
                  codProd);
}

QString FRetSeries(db::Conexao &conexao, const ContextoSeries &c, const QString &codProd)
{
    if (!c.imprimeSeries || !c.controleSerie)
        return {};
    return FJuntaSeries(FSeriesDoItem(conexao, c.codEmpresa, FTipoMovSeriesNota(c.tpOperacao, c.devVenda),
                                      c.codPedido, codProd));
}

void PBaixaSeriesReservadas(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codPedido,
                            const QString &codCliente)
{
    shell::exigeTransacao(conexao, QStringLiteral("PBaixaSeriesReservadas"));
    const QString &empresa = sessao.CodEmpresaAtual;
    const QString sql = QStringLiteral(
        "SELECT NUMSERIE, CODPROD FROM CONTSER WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV < '50' "
        "AND MOVATUAL = 'S' AND TIPODOCRESERVA = :PTIPOPEDIDO AND DOCTORESERVA = :PCODPEDIDO "
        "ORDER BY CODPROD, NUMSERIE");
    const db::ListaParametros parametros = {{QStringLiteral("PCODEMPRESA"), empresa},
                                            {QStringLiteral("PTIPOPEDIDO"), QStringLiteral("51")},
                                            {QStringLiteral("PCODPEDIDO"), codPedido}};
    // The reservations are locked first, waiting for a station that is moving them; read again
    // then, those it moved meanwhile are no longer reserved, so no serial is moved twice.
    conexao.consultar(sql + QStringLiteral(" WITH LOCK"), parametros);
    const db::Resultado reservadas = conexao.consultar(sql, parametros);
    // The price of each product's first item of the order, read once.
    std::optional<std::vector<ItemPedidoNota>> itens;
    const auto preco = [&](const QString &codProd) {
        if (!itens)
            itens = FItensPedidoNota(conexao, empresa, QStringLiteral("51"), codPedido);
        for (const ItemPedidoNota &i : *itens)
            if (i.codProd == codProd.trimmed())
                return i.precoUnit;
        return Decimal();
    };
    for (const db::Linha &l : reservadas) {
        const QString numSerie = l.texto(u"NUMSERIE");
        const QString codProd = l.texto(u"CODPROD");
        const int ultimo = shell::FUltimoMovSerie(conexao, sessao, numSerie, codProd);
        conexao.executar(
            QStringLiteral(
                "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                "DT_MOVIMENTO, VALOR, ULTIMOMOV) VALUES (:PNUMSERIE, :PCODPROD, :PCODEMPRESA, :PTIPOMOV, "
                ":PDOCUMENTO, :PCODCLIENTE, :PDTMOV, :PVALOR, :PULTIMO)"),
            {{QStringLiteral("PNUMSERIE"), numSerie},
             {QStringLiteral("PCODPROD"), codProd},
             {QStringLiteral("PCODEMPRESA"), empresa},
             {QStringLiteral("PTIPOMOV"), QStringLiteral("51")},
             {QStringLiteral("PDOCUMENTO"), codPedido},
             {QStringLiteral("PCODCLIENTE"), codCliente},
             {QStringLiteral("PDTMOV"), sessao.dataMovimento()},
             {QStringLiteral("PVALOR"), preco(codProd).arredondado(4)},
             {QStringLiteral("PULTIMO"), std::int64_t(ultimo + 1)}});
    }
}

void PGravaSeriesDescricao(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                           const QString &codPedido, const QString &codProd, const QString &texto)
{
    const pedidos::ChavePedido chave{codEmpresa, tipoPedido, codPedido};
    const pedidos::Condicoes doProduto{{QStringLiteral("CODPROD"), codProd}};
    const db::Resultado r = pedidos::FLe(conexao, pedidos::Tabela::NaoCadastrados, chave, doProduto);
    QString atual;
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        DescricaoPrdNCad d{l.texto(u"LINHA1"), l.texto(u"LINHA2"), l.texto(u"LINHA3"), std::nullopt};
        if (!l.nulo(u"DESCLIVRE") && !l.texto(u"DESCLIVRE").trimmed().isEmpty())
            d.descLivre = l.texto(u"DESCLIVRE");
        atual = FTextoDescricaoItem(d, {});
    } else if (const auto p = produtos::FLeProduto(conexao, codProd)) {
        atual = p->descricao.trimmed();
    }
    const QString novo = atual.isEmpty() ? texto : atual + QLatin1Char(' ') + texto;
    const LinhasDescricao d = FLinhasDescricaoSeries(novo);
    const db::EscopoTransacao escopo(conexao, QStringLiteral("PGravaSeriesDescricao"));
    pedidos::Colunas linhas{{QStringLiteral("LINHA1"), d.linha1},
                            {QStringLiteral("LINHA2"), d.linha2},
                            {QStringLiteral("LINHA3"), d.linha3},
                            {QStringLiteral("DESCLIVRE"), d.descLivre}};
    if (!r.vazio()) {
        pedidos::FAltera(escopo, pedidos::Tabela::NaoCadastrados, chave, linhas, doProduto);
        return;
    }
    linhas.insert(linhas.begin(), {{QStringLiteral("CODEMPRESA"), codEmpresa},
                                   {QStringLiteral("TIPOPEDIDO"), tipoPedido},
                                   {QStringLiteral("CODPEDIDO"), codPedido},
                                   {QStringLiteral("CODPROD"), codProd}});
    pedidos::PInclui(escopo, pedidos::Tabela::NaoCadastrados, linhas);
}

void PGravaCusto(db::Conexao &conexao, const shell::Sessao &sessao, const CustosNota &custos,
                 const Decimal &frete, const Decimal &outrasDespesas, const Decimal &seguro,
                 const Decimal &valorImportacao, const Decimal &totalIpi,
                 const std::optional<PedidoDiario> &diario)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaCusto"));
    const Decimal e = frete + outrasDespesas + seguro + totalIpi;
    for (const CustoItemNota &item : custos.entradas()) {
        const std::optional<Decimal> custo = FCustoItemNota(item, e, valorImportacao);
        if (!custo)
            continue;
        const db::ListaParametros p = {{QStringLiteral("E"), sessao.CodEmpresaAtual},
                                       {QStringLiteral("P"), item.codProd},
                                       {QStringLiteral("G"), item.codGrade},
                                       {QStringLiteral("C"), custo->arredondado(4)},
                                       {QStringLiteral("D"), sessao.dataMovimento()}};
        if (diario)
            PRegistraValoresAnteriores(conexao, sessao, *diario, QStringLiteral("COMPPROD"),
                                       {{QStringLiteral("CODEMPRESA"), sessao.CodEmpresaAtual},
                                        {QStringLiteral("CODPROD"), item.codProd},
                                        {QStringLiteral("CODGRADE"), item.codGrade}},
                                       {QStringLiteral("PRECOCUSTO"), QStringLiteral("DATACUSTOCALC")});
        const int alteradas = conexao.executar(
            QStringLiteral(
                "UPDATE COMPPROD SET PRECOCUSTO = :C, DATACUSTOCALC = :D WHERE CODEMPRESA = :E AND "
                "CODPROD = :P AND CODGRADE = :G"),
            p);
        if (alteradas == 0) {
            conexao.executar(
                QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO, "
                               "DATACUSTOCALC) VALUES (:E, :P, :G, :C, :D)"),
                p);
            if (diario)
                PRegistraLinhaIncluida(conexao, sessao, *diario, QStringLiteral("COMPPROD"),
                                       {{QStringLiteral("CODEMPRESA"), sessao.CodEmpresaAtual},
                                        {QStringLiteral("CODPROD"), item.codProd},
                                        {QStringLiteral("CODGRADE"), item.codGrade}});
        }
    }
}

} // namespace faturamento
