#include "ConsignacaoFatura.h"

#include "shell/db/Transacoes.h"
#include "shell/estoque/Consignacao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <vector>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString quant(const Decimal &v)
{
    return v.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
}

struct Agente
{
    QString tipo, codigo;
};

int FInsereConsignacao(db::Conexao &c, const ItemConsignacaoFatura &item, const Agente &agente)
{
    return int(shell::FGravaConsignacao(c, {item.codEmpresa, agente.tipo, agente.codigo, item.codPedido,
                                            item.codProd, item.codGrade, item.quantidade}));
}

int FInsereMvConsignacao(db::Conexao &c, const shell::Sessao &sessao, int idConsignacao,
                         const QString &tipoMov, const QString &documento, const Agente &agente,
                         const Decimal &quantidade)
{
    return int(shell::FGravaMvConsignacao(c, {idConsignacao, tipoMov, documento, agente.tipo, agente.codigo,
                                              sessao.dataMovimento(), quantidade}));
}

// The item's lots in the order (MVLOTES), one per lot code, of one origin document when given.
struct LoteItem
{
    QString codLote;
    Decimal quantidade;
};
std::vector<LoteItem> lotesDoItem(db::Conexao &c, const ItemConsignacaoFatura &item, const QString *origem)
{
    QString sql =
        S("SELECT CODLOTE, SUM(QUANTIDADE) AS Q FROM MVLOTES WHERE CODEMPRESA = :E AND DOCUMENTO = :D "
          "AND CODPROD = :P");
    if (origem)
        sql += S(" AND DOCTOORIG = :O");
    sql += S(" GROUP BY CODLOTE ORDER BY CODLOTE");
    db::Comando cmd = c.preparar(sql);
    cmd.bind(u"E", item.codEmpresa).bind(u"D", item.codPedido).bind(u"P", item.codProd);
    if (origem)
        cmd.bind(u"O", *origem);
    std::vector<LoteItem> lotes;
    for (const db::Linha &l : cmd.executar())
        lotes.push_back({l.texto(u"CODLOTE").trimmed(), l.decimal(u"Q")});
    return lotes;
}

// COMPPROD's consignment column of the item moved by `delta`; the row locked from here to the commit,
// so two invoicings of one product settle its consignments one after the other.
void moveSaldoCompProd(db::Conexao &c, const ItemConsignacaoFatura &item, const QString &coluna,
                       const Decimal &delta, bool criaAusente)
{
    const int n = c.executar(
        S("UPDATE COMPPROD SET %1 = COALESCE(%1, 0) + :Q WHERE CODEMPRESA = :E AND CODPROD = :P "
          "AND CODGRADE = :G")
            .arg(coluna),
        {{S("Q"), delta}, {S("E"), item.codEmpresa}, {S("P"), item.codProd}, {S("G"), item.codGrade}});
    if (n > 0) {
        const Decimal saldo =
            c.consultar(S("SELECT %1 AS SALDO FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P "
                          "AND CODGRADE = :G")
                            .arg(coluna),
                        {{S("E"), item.codEmpresa}, {S("P"), item.codProd}, {S("G"), item.codGrade}})
                .primeira()
                .decimal(u"SALDO");
        if (saldo.negativo())
            throw shell::ErroNegocio(
                S("O saldo em consignação do produto \"%1\" no arquivo CompProd é de %2, menor "
                  "que a quantidade %3.")
                    .arg(item.codProd, quant(saldo - delta), quant(delta.abs())));
        return;
    }
    if (!criaAusente)
        throw shell::ErroNegocio(
            S("Atenção! Não localizou o registro do produto \"%1\" no arquivo CompProd.").arg(item.codProd));
    c.executar(S("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUECONSIG, ESTOQUEEMCONSIG, "
                 "QUANTBLOQUEADA, "
                 "PRECOMEDIO) VALUES (:E, :P, :G, 0, :Q, 0, 0)"),
               {{S("E"), item.codEmpresa}, {S("P"), item.codProd}, {S("G"), item.codGrade}, {S("Q"), delta}});
}

struct Consignacao
{
    int id = 0;
    Agente agente;
};

std::vector<Consignacao> consignacoes(db::Conexao &c, const ItemConsignacaoFatura &item, const Agente &agente,
                                      const QString *documento)
{
    QString sql =
        S("SELECT IDCONSIGNACAO, TIPOAGENTE, CODIGOAGENTE FROM CONSIGNACAO WHERE CODEMPRESA = :E AND "
          "TIPOAGENTE = :TA AND CODIGOAGENTE = :A AND CODPROD = :P AND CODGRADE = :G");
    if (documento)
        sql += S(" AND DOCUMENTO = :D");
    sql += S(" ORDER BY IDCONSIGNACAO");
    db::Comando cmd = c.preparar(sql);
    cmd.bind(u"E", item.codEmpresa)
        .bind(u"TA", agente.tipo)
        .bind(u"A", agente.codigo)
        .bind(u"P", item.codProd)
        .bind(u"G", item.codGrade);
    if (documento)
        cmd.bind(u"D", *documento);
    std::vector<Consignacao> r;
    for (const db::Linha &l : cmd.executar())
        r.push_back({int(l.inteiro(u"IDCONSIGNACAO")),
                     {l.texto(u"TIPOAGENTE").trimmed(), l.texto(u"CODIGOAGENTE").trimmed()}});
    return r;
}

void saida(db::Conexao &c, const shell::Sessao &sessao, const ItemConsignacaoFatura &item)
{
    moveSaldoCompProd(c, item, S("ESTOQUEEMCONSIG"), item.quantidade, true);
    const Agente cliente{S("C"), item.codCliente};
    const int id = FInsereConsignacao(c, item, cliente);
    const int mv = FInsereMvConsignacao(c, sessao, id, S("01"), item.codPedido, cliente, item.quantidade);
    for (const LoteItem &l : lotesDoItem(c, item, nullptr)) {
        shell::PGravaConsignacaoLote(c, id, l.codLote, l.quantidade);
        shell::PGravaMvConsignacaoLote(c, mv, l.codLote, l.quantidade);
    }
}

void baixa(db::Conexao &c, const shell::Sessao &sessao, const OperacaoConsignacaoFatura &op,
           const ItemConsignacaoFatura &item)
{
    QString tipoMov, coluna;
    Agente agente;
    if (op.devConsig) {
        tipoMov = S("03");
        coluna = S("ESTOQUEEMCONSIG");
        agente = {S("C"), item.codCliente};
    }
    if (op.faturamentoConsignacao) {
        tipoMov = S("04");
        coluna = S("ESTOQUEEMCONSIG");
        agente = {S("C"), item.codCliente};
    }
    if (op.devConsigNaoVend) {
        tipoMov = op.imprimir ? S("06") : S("07");
        coluna = S("ESTOQUECONSIG");
        agente = {S("F"), item.codFornecCliente};
    }
    moveSaldoCompProd(c, item, coluna, -item.quantidade, false);

    if (op.controleLote && item.produtoControlaLote) {
        const db::Resultado origens =
            c.consultar(S("SELECT DOCTOORIG, SUM(QUANTIDADE) AS Q FROM MVLOTES WHERE CODEMPRESA = :E AND "
                          "DOCUMENTO = :D AND "
                          "CODPROD = :P GROUP BY DOCTOORIG ORDER BY DOCTOORIG"),
                        {{S("E"), item.codEmpresa}, {S("D"), item.codPedido}, {S("P"), item.codProd}});
        for (const db::Linha &l : origens) {
            const QString origem = l.texto(u"DOCTOORIG").trimmed();
            const Decimal q = l.decimal(u"Q");
            if (!q.sinal())
                continue;
            const std::vector<Consignacao> achadas = consignacoes(c, item, agente, &origem);
            if (achadas.empty())
                throw shell::ErroNegocio(
                    S("Não há consignação do documento %1 para os lotes do produto.").arg(origem));
            const Consignacao &k = achadas.front();
            const Decimal saldo = FSaldoConsignacao(c, k.id);
            if (q > saldo)
                throw shell::ErroNegocio(
                    S("A quantidade %1 dos lotes do documento %2 excede o saldo em consignação "
                      "(%3).")
                        .arg(quant(q), origem, quant(saldo)));
            const int mv = FInsereMvConsignacao(c, sessao, k.id, tipoMov, item.codPedido, k.agente, q);
            shell::PSituacaoConsignacao(c, k.id, saldo - q > Decimal() ? S("1") : S("2"));
            for (const LoteItem &lote : lotesDoItem(c, item, &origem))
                shell::PGravaMvConsignacaoLote(c, mv, lote.codLote, lote.quantidade);
        }
        return;
    }

    // The oldest consignments first; those already settled take nothing.
    Decimal restante = item.quantidade;
    Decimal emAberto;
    for (const Consignacao &k : consignacoes(c, item, agente, nullptr)) {
        if (restante <= Decimal())
            break;
        const Decimal saldo = FSaldoConsignacao(c, k.id);
        if (saldo <= Decimal())
            continue;
        emAberto += saldo;
        const Decimal movido = restante >= saldo ? saldo : restante;
        restante -= movido;
        FInsereMvConsignacao(c, sessao, k.id, tipoMov, item.codPedido, k.agente, movido);
        shell::PSituacaoConsignacao(c, k.id, movido == saldo ? S("2") : S("1"));
    }
    if (restante > Decimal())
        throw shell::ErroNegocio(S("A quantidade %1 excede o saldo em consignação (%2).")
                                     .arg(quant(item.quantidade), quant(emAberto)));
}

} // namespace

Decimal FSaldoConsignacao(db::Conexao &conexao, int idConsignacao)
{
    return shell::FSaldoIdConsignacao(conexao, idConsignacao);
}

void PGravaConsignacao(db::Conexao &conexao, const shell::Sessao &sessao, const OperacaoConsignacaoFatura &op,
                       const ItemConsignacaoFatura &item)
{
    shell::exigeTransacao(conexao, S("PGravaConsignacao"));
    if (!op.saidConsig && !op.devConsig && !op.faturamentoConsignacao && !op.devConsigNaoVend)
        return;
    try {
        if (op.saidConsig)
            saida(conexao, sessao, item);
        else
            baixa(conexao, sessao, op, item);
    } catch (const shell::ErroNegocio &erro) {
        throw shell::ErroNegocio(
            S("Não foi possível gravar a Consignação do Produto \"%1\" devido ao seguinte erro:\r%2")
                .arg(item.codProd, erro.texto()));
    }
}

} // namespace faturamento
