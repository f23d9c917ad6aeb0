#include "ReservaOrcamentoNF.h"

#include "billing/digitacao/DigitacaoPedido.h"
#include "orders/Pedidos.h"
#include "pdv/KitsPdv.h"
#include "pdv/ReservaOrcamento.h"
#include "products/LocalizaPorChave.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

#include <QMap>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

bool FExisteReservaOrc(db::Conexao &conexao, const QString &codEmpresa, const QString &codVendedor,
                       const QString &codOrc, const QString &codCliente)
{
    return !conexao
                .consultar(
                    S("SELECT FIRST 1 1 AS X FROM RESERVASC WHERE CODEMPRESA = :E AND CODVENDEDOR = :V "
                      "AND CODORC = :O AND CODCLIENTE = :C"),
                    {{S("E"), codEmpresa.trimmed()},
                     {S("V"), codVendedor.trimmed()},
                     {S("O"), codOrc.trimmed()},
                     {S("C"), codCliente.trimmed()}})
                .vazio();
}

void PExcluiReservaOrc(db::Conexao &conexao, const QString &codEmpresa, const QString &codOrc)
{
    if (codOrc.trimmed().isEmpty())
        return;
    pdv::PExcluiReservaOrc(db::EscopoTransacao(conexao, S("PExcluiReservaOrc")), codEmpresa.trimmed(),
                           codOrc.trimmed());
}

void PGravaReservaOrcamento(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                            const QString &codPedido, const QString &codCliente)
{
    shell::exigeTransacao(conexao, S("PGravaReservaOrcamento"));
    if (shell::FParametroSim(conexao, "PARATLM", "BAIXAESTGRVPDV"))
        return;
    const db::Resultado orc = conexao.consultar(
        S("SELECT O.CODEMPRESA, O.CODORC, O.DATAORCAMENTO, O.GERARESERVA, P.CODVENDEDOR, P.CODCLIENTE FROM "
          "ORCCABE O JOIN PEDIDOC P ON P.CODEMPRESAORC = O.CODEMPRESA AND P.CODORC = O.CODORC WHERE "
          "P.CODEMPRESA = :E AND P.TIPOPEDIDO = '51' AND P.CODPEDIDO = :P AND P.CODCLIENTE = :C"),
        {{S("E"), codEmpresa}, {S("P"), codPedido}, {S("C"), codCliente}});
    if (orc.vazio() || orc.primeira().texto(u"GERARESERVA").trimmed().toUpper() != u"S")
        return;
    const db::Linha &o = orc.primeira();
    const QString empresaOrc = o.texto(u"CODEMPRESA").trimmed(), codOrc = o.texto(u"CODORC").trimmed();
    if (FExisteReservaOrc(conexao, empresaOrc, o.texto(u"CODVENDEDOR"), codOrc, o.texto(u"CODCLIENTE")))
        return;
    const QString codigo = pdv::FNovoCodigoReserva(conexao);
    conexao.executar(S("INSERT INTO RESERVASC (CODRESERVA, DATARESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, "
                       "USUARIO, CODPEDIDO, CODORC) VALUES (:R, :D, :E, :V, :C, :U, '', :O)"),
                     {{S("R"), codigo},
                      {S("D"), o.valor(u"DATAORCAMENTO")},
                      {S("E"), empresaOrc},
                      {S("V"), o.valor(u"CODVENDEDOR")},
                      {S("C"), o.valor(u"CODCLIENTE")},
                      {S("U"), sessao.UsuarioAtual},
                      {S("O"), codOrc}});
    const QString precoKit = shell::FValorParametro(conexao, "PARAORC", "PRECOKIT");
    const QString porFilial = shell::FValorParametro(conexao, "PARAFAT", "PRECOPORFILIAL");
    auto precoComponente = [&](const QString &codProd) {
        const std::optional<db::Linha> p = produtos::FProdutoVenda(conexao, empresaOrc, porFilial, codProd);
        return p ? p->decimal(pdv::FCampoPrecoKit(precoKit.toInt())) : Decimal();
    };
    // One row per product and grade: the last occurrence wins, as a later write replaced an earlier one.
    struct Reservado
    {
        QString codProd, codGrade;
        Decimal quantidade, preco;
    };
    std::vector<Reservado> linhas;
    auto grava = [&](const QString &codProd, const QString &codGrade, const Decimal &preco,
                     const Decimal &quantidade) {
        for (Reservado &r : linhas)
            if (r.codProd == codProd && r.codGrade == codGrade) {
                r.quantidade = quantidade;
                r.preco = preco;
                return;
            }
        linhas.push_back({codProd, codGrade, quantidade, preco});
    };
    for (const db::Linha &i : conexao.consultar(
             S("SELECT CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR FROM ORCITEM WHERE "
               "CODEMPRESA = :E AND CODORC = :O ORDER BY ORDEM"),
             {{S("E"), empresaOrc}, {S("O"), codOrc}})) {
        const QString codProd = i.texto(u"CODPROD").trimmed(), codGrade = i.texto(u"CODGRADE").trimmed();
        const Decimal qtd = i.decimal(u"QUANTIDADE");
        const auto componentes = pdv::FComponentesKitPadrao(conexao, codProd);
        if (componentes.empty()) {
            grava(codProd, codGrade, i.decimal(u"PRECOUNIT") - i.decimal(u"DESCONTOVLR"), qtd);
            continue;
        }
        for (const auto &[componente, porKit] : componentes)
            grava(componente, codGrade, precoComponente(componente), porKit * qtd);
    }
    for (const Reservado &r : linhas)
        conexao.executar(
            S("INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, PRECO, BAIXADO, CODGRADE) "
              "VALUES (:R, :P, :Q, :PR, 'N', :G)"),
            {{S("R"), codigo},
             {S("P"), r.codProd},
             {S("Q"), r.quantidade},
             {S("PR"), r.preco},
             {S("G"), r.codGrade}});
}

bool FOrcamentoNoCaixa(db::Conexao &conexao, const QString &codOrc, const QString &codEmpresa)
{
    if (codOrc.trimmed().isEmpty() || !shell::FExisteTabela(conexao, S("CAIXAORC")))
        return false;
    return !conexao
                .consultar(S("SELECT FIRST 1 1 AS X FROM CAIXAORC WHERE CODEMPRESA = :E AND CODORC = :O"),
                           {{S("E"), codEmpresa.trimmed()}, {S("O"), codOrc.trimmed()}})
                .vazio();
}

shell::Recusa FLimiteDesconto(const std::vector<ItemDesconto> &itens, const Decimal &valorPedido,
                              const Decimal &descontoPerc, const Decimal &descontoVlr, const Decimal &percMax)
{
    const Decimal A = valorPedido;
    Decimal C;
    for (const ItemDesconto &i : itens)
        C += i.quantidade * i.descontoVlr;
    Decimal D;
    if (!A.zero())
        D = shell::FTruncaDecimais(2, (descontoPerc + descontoVlr * 100 / A) * (A / 100));
    if (D.zero())
        return {};
    const Decimal B = A + C;
    for (const ItemDesconto &i : itens) {
        const Decimal valor = i.precoUnit * (Decimal(1) + i.aliqIpi / 100);
        const Decimal E = valor * i.quantidade;
        if (E.zero() || B.zero())
            continue;
        const Decimal P = (i.descontoVlr * i.quantidade + D * E / B) * 100 / E;
        if (P > percMax)
            return shell::Recusa::de(kMsgDescontoAcimaMaximo + i.codProd + S("\r") +
                                     S("é superior ao máximo permitido!"));
    }
    return {};
}

shell::Recusa FValidaDescontoMaximo(DigitacaoPedido &e, const Decimal &percMax)
{
    db::Conexao &c = e.conexao();
    const Decimal perc = shell::FValorDigitado(e.cab.descontoPerc.texto, 2),
                  vlr = shell::FValorDigitado(e.cab.descontoVlr.texto, 2);
    const QString importado = e.colunaPedido("CODPEDIDOIMPORTADO"), codOrc = e.colunaPedido("CODORC");
    if (!importado.isEmpty()) {
        const db::Resultado pdv = pedidos::FLe(c, pedidos::Tabela::Cabecalho,
                                               {e.colunaPedido("CODEMPRESAIMPORTADO"), S("55"), importado});
        if (!pdv.vazio() && pdv.primeira().decimal(u"DESCONTOPERC") == perc &&
            pdv.primeira().decimal(u"DESCONTOVLR") == vlr)
            return {};
    } else if (!codOrc.isEmpty()) {
        const db::Resultado orc = c.consultar(
            S("SELECT DESCONTOPERC, DESCONTOVALOR FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"),
            {{S("E"), e.colunaPedido("CODEMPRESAORC")}, {S("O"), codOrc}});
        if (!orc.vazio() && orc.primeira().decimal(u"DESCONTOPERC") == perc &&
            orc.primeira().decimal(u"DESCONTOVALOR") == vlr)
            return {};
    }
    const estoque::PedidoEntrada p = e.PedidoC();
    shell::TotalPedidoArgs t;
    t.codEmpresa = p.codEmpresa;
    t.tipoPedido = S("51");
    t.codPedido = p.codPedido;
    t.tipoFrete = S("1");
    t.decimais = e.parametros().decimaisPreco;
    t.incluiIPI = true;
    const Decimal A = shell::FArredonda(2, shell::FTotalPedido(c, t));
    std::vector<ItemDesconto> itens;
    for (const db::Linha &l : pedidos::FLeColunas(
             c, pedidos::Tabela::Itens, {p.codEmpresa, S("51"), p.codPedido},
             {S("CODPROD"), S("QUANTIDADE"), S("PRECOUNIT"), S("DESCONTOVLR"), S("ALIQIPI")},
             {{S("CODCLIENTE"), e.colunaPedido("CODCLIENTE")}}, {S("CODPROD"), S("CODGRADE")}))
        itens.push_back({l.texto(u"CODPROD").trimmed(), l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOUNIT"),
                         l.decimal(u"DESCONTOVLR"), l.decimal(u"ALIQIPI")});
    return FLimiteDesconto(itens, A, perc, vlr, percMax);
}

} // namespace faturamento
