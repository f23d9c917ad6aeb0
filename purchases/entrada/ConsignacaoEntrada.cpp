#include "ConsignacaoEntrada.h"

#include "shell/db/Transacoes.h"
#include "shell/estoque/Consignacao.h"
#include "shell/nucleo/ErroNegocio.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString quant(const Decimal &v)
{
    return v.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
}

db::Valor dataOuNulo(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

enum class FaltaCompProd
{
    Cria,   // the row is made with the move
    Ignora, // nothing to take from
};

// COMPPROD's consignment column of the line moved by `delta`; a missing row is made with it (or, for
// `Ignora`, left missing). The update also holds the row until the commit, so two workstations settling
// the same product's consignments in the branch do it one after the other and the second reads the
// balances the first left. True when the row was missing.
bool moveCompProd(db::Conexao &c, const ItemConsignacaoEntrada &i, bool estoqueConsig, const Decimal &delta,
                  FaltaCompProd falta = FaltaCompProd::Cria)
{
    const QString coluna = estoqueConsig ? S("ESTOQUECONSIG") : S("ESTOQUEEMCONSIG");
    const int n =
        c.executar(S("UPDATE COMPPROD SET %1 = COALESCE(%1, 0) + :Q WHERE CODEMPRESA = :E AND "
                     "CODPROD = :P AND CODGRADE = :G")
                       .arg(coluna),
                   {{S("Q"), delta}, {S("E"), i.codEmpresa}, {S("P"), i.codProd}, {S("G"), i.codGrade}});
    if (n > 0)
        return false;
    if (falta == FaltaCompProd::Ignora)
        return true;
    c.executar(S("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUECONSIG, ESTOQUEEMCONSIG, "
                 "QUANTBLOQUEADA, PRECOMEDIO) VALUES (:E, :P, :G, :C, :EC, 0, 0)"),
               {{S("E"), i.codEmpresa},
                {S("P"), i.codProd},
                {S("G"), i.codGrade},
                {S("C"), estoqueConsig ? delta : Decimal()},
                {S("EC"), estoqueConsig ? Decimal() : delta}});
    return true;
}

struct Consignacao
{
    std::int64_t id = 0;
    Decimal quantidade;
};

std::vector<Consignacao> consignacoes(db::Conexao &c, const ItemConsignacaoEntrada &i,
                                      const AgenteConsignacao &agente, const QString &documento)
{
    QString sql =
        S("SELECT IDCONSIGNACAO, QUANTIDADE FROM CONSIGNACAO WHERE CODEMPRESA = :E AND TIPOAGENTE = "
          ":TA AND CODIGOAGENTE = :A AND CODPROD = :P AND CODGRADE = :G");
    if (!documento.isEmpty())
        sql += S(" AND DOCUMENTO = :D");
    sql += S(" ORDER BY IDCONSIGNACAO");
    db::Comando cmd = c.preparar(sql);
    cmd.bind(u"E", i.codEmpresa)
        .bind(u"TA", agente.tipo)
        .bind(u"A", agente.codigo)
        .bind(u"P", i.codProd)
        .bind(u"G", i.codGrade);
    if (!documento.isEmpty())
        cmd.bind(u"D", documento);
    std::vector<Consignacao> r;
    for (const db::Linha &l : cmd.executar())
        r.push_back({l.inteiro(u"IDCONSIGNACAO"), l.decimal(u"QUANTIDADE")});
    return r;
}

QString situacaoPeloSaldo(const Decimal &saldo)
{
    return saldo.sinal() > 0 ? S("1") : S("2");
}

QString semConsignacao(const AgenteConsignacao &agente)
{
    return agente.tipo == u"C"
               ? S("Não foram encontrados movimentos de consignação para o cliente informado.")
               : S("Não foram encontrados movimentos de consignação para o fornecedor "
                   "informado.");
}

// The settlement of the agent's consignments by `tipoMov`: with lots by the origin documents the lots
// chosen name, else the oldest open consignments first. Only open balances are taken, no movement of 0 is
// written, and a quantity the consignments cannot cover refuses the line.
void baixa(db::Conexao &c, const ItemConsignacaoEntrada &i, const AgenteConsignacao &agente,
           const QString &tipoMov)
{
    const auto movimento = [&](std::int64_t id, const Decimal &q) {
        return shell::FGravaMvConsignacao(c, {id, tipoMov, i.numeroNf, S("F"), i.codFornec, i.data, q});
    };
    if (i.controlaLote) {
        const db::Resultado origens = c.consultar(
            S("SELECT DOCTOORIG, SUM(QUANTIDADE) AS Q FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' "
              "AND DOCUMENTO = :D AND CODPROD = :P GROUP BY DOCTOORIG ORDER BY DOCTOORIG"),
            {{S("E"), i.codEmpresa}, {S("D"), i.numeroNf}, {S("P"), i.codProd}});
        for (const db::Linha &l : origens) {
            const QString origem = l.texto(u"DOCTOORIG").trimmed();
            const Decimal q = l.decimal(u"Q");
            if (q.sinal() <= 0)
                continue;
            const std::vector<Consignacao> achadas = consignacoes(c, i, agente, origem);
            if (achadas.empty())
                throw shell::ErroNegocio(semConsignacao(agente) + S(" Documento: ") + origem + u'.');
            const std::int64_t id = achadas.front().id;
            const Decimal saldo = shell::FSaldoIdConsignacao(c, id);
            if (q > saldo)
                throw shell::ErroNegocio(S("A quantidade %1 dos lotes do documento %2 excede o saldo em "
                                           "consignação (%3).")
                                             .arg(quant(q), origem, quant(saldo)));
            const std::int64_t mv = movimento(id, q);
            shell::PSituacaoConsignacao(c, id, situacaoPeloSaldo(saldo - q));
            const db::Resultado lotes = c.consultar(
                S("SELECT CODLOTE, SUM(QUANTIDADE) AS Q FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = "
                  "'01' "
                  "AND DOCUMENTO = :D AND CODPROD = :P AND DOCTOORIG = :O GROUP BY CODLOTE ORDER BY CODLOTE"),
                {{S("E"), i.codEmpresa}, {S("D"), i.numeroNf}, {S("P"), i.codProd}, {S("O"), origem}});
            for (const db::Linha &lote : lotes)
                shell::PGravaMvConsignacaoLote(c, mv, lote.texto(u"CODLOTE").trimmed(), lote.decimal(u"Q"));
        }
        return;
    }
    const std::vector<Consignacao> todas = consignacoes(c, i, agente, i.docOrigem);
    if (todas.empty())
        throw shell::ErroNegocio(semConsignacao(agente));
    Decimal restante = i.quantidade;
    Decimal emAberto;
    for (const Consignacao &k : todas) {
        if (restante.sinal() <= 0)
            break;
        const Decimal saldo = shell::FSaldoIdConsignacao(c, k.id);
        if (saldo.sinal() <= 0)
            continue;
        emAberto += saldo;
        const Decimal parte = restante >= saldo ? saldo : restante;
        restante -= parte;
        movimento(k.id, parte);
        shell::PSituacaoConsignacao(c, k.id, situacaoPeloSaldo(saldo - parte));
    }
    if (restante.sinal() > 0)
        throw shell::ErroNegocio(S("A quantidade %1 do produto %2 excede o saldo em consignação (%3).")
                                     .arg(quant(i.quantidade), i.codProd, quant(emAberto)));
}

} // namespace

std::optional<AgenteConsignacao> FAgenteConsignacao(const OperacaoEntrada &op, const QString &codFornec,
                                                    const QString &codCliente)
{
    if (op.sim("DEVCONSIG"))
        return AgenteConsignacao{S("C"), codCliente};
    if (op.sim("FATMERCCONSIG"))
        return AgenteConsignacao{S("F"), codFornec};
    return std::nullopt;
}

std::optional<Decimal> FSaldoConsignacao(db::Conexao &conexao, const OperacaoEntrada &op,
                                         const QString &codEmpresa, const QString &codFornec,
                                         const QString &codCliente, const QString &codProd,
                                         const QString &codGrade, const QString &docOrigem)
{
    const auto agente = FAgenteConsignacao(op, codFornec, codCliente);
    if (!agente)
        return std::nullopt;
    QString sql =
        S("SELECT COALESCE(SUM(CASE WHEN M.TIPOMOV IN ('01', '05') THEN M.QUANTIDADE ELSE "
          "-M.QUANTIDADE END), 0) AS SALDO FROM CONSIGNACAO C JOIN MVCONSIGNACAO M ON M.IDCONSIGNACAO = "
          "C.IDCONSIGNACAO WHERE C.TIPOAGENTE = :TA AND C.CODIGOAGENTE = :A AND C.CODPROD = :P");
    if (!codEmpresa.isEmpty())
        sql += S(" AND C.CODEMPRESA = :E");
    if (!codGrade.isEmpty())
        sql += S(" AND C.CODGRADE = :G");
    if (!docOrigem.isEmpty())
        sql += S(" AND C.DOCUMENTO = :D");
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"TA", agente->tipo).bind(u"A", agente->codigo).bind(u"P", codProd);
    if (!codEmpresa.isEmpty())
        cmd.bind(u"E", codEmpresa);
    if (!codGrade.isEmpty())
        cmd.bind(u"G", codGrade);
    if (!docOrigem.isEmpty())
        cmd.bind(u"D", docOrigem);
    return cmd.executar().primeira().decimal(u"SALDO");
}

void PGravaMvLotesConsignacao(db::Conexao &conexao, const OperacaoEntrada &op,
                              const ItemConsignacaoEntrada &i)
{
    if (!op.sim("DEVCONSIG") && !op.sim("FATMERCCONSIG"))
        return;
    shell::exigeTransacao(conexao, S("PGravaMvLotesConsignacao"));
    conexao.executar(S("DELETE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' AND CODPROD = :P AND "
                       "DOCUMENTO = :D"),
                     {{S("E"), i.codEmpresa}, {S("P"), i.codProd}, {S("D"), i.numeroNf}});
    for (const LinhaLoteEntrada &l : i.mvLotes)
        conexao.executar(
            S("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
              "DT_FABRICACAO, "
              "DT_VALIDADE, CODFORNEC, DOCTOORIG) VALUES (:E, :T, :D, :P, :L, :Q, :DF, :DV, :F, :O)"),
            {{S("E"), l.codEmpresa.isEmpty() ? i.codEmpresa : l.codEmpresa},
             {S("T"), l.tipoMov.isEmpty() ? S("01") : l.tipoMov},
             {S("D"), l.documento.isEmpty() ? i.numeroNf : l.documento},
             {S("P"), l.codProd.isEmpty() ? i.codProd : l.codProd},
             {S("L"), l.codLote},
             {S("Q"), l.quantidade},
             {S("DF"), dataOuNulo(l.dtFabricacao)},
             {S("DV"), dataOuNulo(l.dtValidade)},
             {S("F"), l.codFornec.isEmpty() ? i.codFornec : l.codFornec},
             {S("O"), l.doctoOrig.isEmpty() ? i.numeroNf : l.doctoOrig}});
}

void PGravaEntradaConsignacao(db::Conexao &conexao, const ItemConsignacaoEntrada &i)
{
    shell::exigeTransacao(conexao, S("PGravaEntradaConsignacao"));
    moveCompProd(conexao, i, true, i.quantidade);
    const std::int64_t id = shell::FGravaConsignacao(
        conexao, {i.codEmpresa, S("F"), i.codFornec, i.numeroNf, i.codProd, i.codGrade, i.quantidade});
    const std::int64_t mv = shell::FGravaMvConsignacao(
        conexao, {id, S("05"), i.numeroNf, S("F"), i.codFornec, i.data, i.quantidade});
    for (const LinhaLoteEntrada &l : i.lotes) {
        shell::PGravaConsignacaoLote(conexao, id, l.codLote, l.quantidade);
        shell::PGravaMvConsignacaoLote(conexao, mv, l.codLote, l.quantidade);
    }
}

void PGravaFaturamentoConsignacao(db::Conexao &conexao, const ItemConsignacaoEntrada &i)
{
    shell::exigeTransacao(conexao, S("PGravaFaturamentoConsignacao"));
    moveCompProd(conexao, i, true, -i.quantidade);
    baixa(conexao, i, {S("F"), i.codFornec}, S("08"));
}

void PGravaDevolucaoConsignacao(db::Conexao &conexao, const ItemConsignacaoEntrada &i)
{
    shell::exigeTransacao(conexao, S("PGravaDevolucaoConsignacao"));
    if (i.codCliente.trimmed().isEmpty())
        throw shell::ErroNegocio(
            S("Nenhum Cliente foi associado ao Fornecedor \"%1\". Por isso, não será possível "
              "fazer \"Devolução de Consignação\" para o Produto \"%2\".")
                .arg(i.nomeFornec.isEmpty() ? i.codFornec : i.nomeFornec,
                     i.descricaoProduto.isEmpty() ? i.codProd : i.descricaoProduto));
    moveCompProd(conexao, i, false, -i.quantidade);
    baixa(conexao, i, {S("C"), i.codCliente}, S("02"));
}

void PGravaLotesConsignacao(db::Conexao &conexao, const ItemConsignacaoEntrada &i)
{
    shell::exigeTransacao(conexao, S("PGravaLotesConsignacao"));
    conexao.executar(
        S("DELETE FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' AND CODFORNEC = :F AND "
          "CODPROD = :P AND DOCUMENTO = :D"),
        {{S("E"), i.codEmpresa}, {S("F"), i.codFornec}, {S("P"), i.codProd}, {S("D"), i.numeroNf}});
    for (const LinhaLoteEntrada &l : i.mvLotes)
        conexao.executar(
            S("UPDATE OR INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
              "DT_FABRICACAO, DT_VALIDADE, DT_ENTRADA, QUANTIDADE, PRECO, QTDEBAIXADA) VALUES (:E, '01', :F, "
              ":D, "
              ":P, :L, :DF, :DV, :DE, :Q, :PR, 0) MATCHING (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, "
              "CODPROD, "
              "CODLOTE)"),
            {{S("E"), i.codEmpresa},
             {S("F"), i.codFornec},
             {S("D"), i.numeroNf},
             {S("P"), i.codProd},
             {S("L"), l.codLote},
             {S("DF"), dataOuNulo(l.dtFabricacao)},
             {S("DV"), dataOuNulo(l.dtValidade)},
             {S("DE"), dataOuNulo(i.data)},
             {S("Q"), l.quantidade},
             {S("PR"), i.precoUnit}});
}

bool PGravaConsignacaoLinha(db::Conexao &conexao, const OperacaoEntrada &op, const ItemConsignacaoEntrada &i)
{
    shell::exigeTransacao(conexao, S("PGravaConsignacaoLinha"));
    PGravaMvLotesConsignacao(conexao, op, i);
    if (op.sim("FATMERCCONSIG"))
        PGravaFaturamentoConsignacao(conexao, i);
    if (!op.sim("ATUALEST"))
        return false;
    if (op.sim("ENTCONSIG"))
        PGravaEntradaConsignacao(conexao, i);
    if (!op.sim("DEVCONSIG"))
        return false;
    PGravaDevolucaoConsignacao(conexao, i);
    if (i.controlaLote)
        PGravaLotesConsignacao(conexao, i);
    return true;
}

std::vector<shell::Aviso> PDesfazConsignacaoLinha(db::Conexao &conexao, const OperacaoEntrada &op,
                                                  const ItemConsignacaoEntrada &i)
{
    shell::exigeTransacao(conexao, S("PDesfazConsignacaoLinha"));
    const auto apagaMovimento = [&](std::int64_t mv) {
        conexao.executar(S("DELETE FROM MVCONSIGNACAOLOTE WHERE IDMVCONSIGNACAO = :M"), {{S("M"), mv}});
        conexao.executar(S("DELETE FROM MVCONSIGNACAO WHERE IDMVCONSIGNACAO = :M"), {{S("M"), mv}});
    };
    if (op.sim("ENTCONSIG") && op.sim("ATUALEST")) {
        for (const Consignacao &k : consignacoes(conexao, i, {S("F"), i.codFornec}, i.numeroNf)) {
            const db::Resultado mvs = conexao.consultar(
                S("SELECT IDMVCONSIGNACAO, TIPOMOV FROM MVCONSIGNACAO WHERE IDCONSIGNACAO = :C"),
                {{S("C"), k.id}});
            if (shell::FSaldoIdConsignacao(conexao, k.id) != k.quantidade)
                throw shell::ErroNegocio(
                    S("Impossível excluír esta entrada de Consignação pois existem Devoluções "
                      "ou Faturamentos para a mesma."));
            for (const db::Linha &m : mvs)
                apagaMovimento(m.inteiro(u"IDMVCONSIGNACAO"));
            conexao.executar(S("DELETE FROM CONSIGNACAOLOTE WHERE IDCONSIGNACAO = :C"), {{S("C"), k.id}});
            conexao.executar(S("DELETE FROM CONSIGNACAO WHERE IDCONSIGNACAO = :C"), {{S("C"), k.id}});
        }
        // Nothing is taken from a product row that is not there (or was not, before the lock made it).
        if (!i.semCompProd)
            moveCompProd(conexao, i, true, -i.quantidade, FaltaCompProd::Ignora);
        return {};
    }
    const auto agente = FAgenteConsignacao(op, i.codFornec, i.codCliente);
    if (!agente)
        return {};
    if (op.sim("DEVCONSIG") && i.codCliente.trimmed().isEmpty())
        throw shell::ErroNegocio(
            S("Nenhum Cliente foi associado ao fornecedor \"%1\". Por isso, não será possível "
              "cancelar a \"Devolução de Consignação\" do Produto \"%2\" .")
                .arg(i.codFornec, i.codProd));
    const QString tipoMov = op.sim("DEVCONSIG") ? S("02") : S("08");
    const db::Resultado mvs = conexao.consultar(
        S("SELECT M.IDMVCONSIGNACAO, M.IDCONSIGNACAO, C.QUANTIDADE FROM MVCONSIGNACAO M JOIN CONSIGNACAO C "
          "ON "
          "C.IDCONSIGNACAO = M.IDCONSIGNACAO WHERE C.CODEMPRESA = :E AND C.TIPOAGENTE = :TA AND "
          "C.CODIGOAGENTE = "
          ":A AND C.CODPROD = :P AND C.CODGRADE = :G AND M.TIPOMOV = :T AND M.DOCUMENTO = :D AND "
          "M.CODIGOAGENTE = :F ORDER BY M.IDMVCONSIGNACAO"),
        {{S("E"), i.codEmpresa},
         {S("TA"), agente->tipo},
         {S("A"), agente->codigo},
         {S("P"), i.codProd},
         {S("G"), i.codGrade},
         {S("T"), tipoMov},
         {S("D"), i.numeroNf},
         {S("F"), i.codFornec}});
    std::vector<Consignacao> tocadas;
    for (const db::Linha &m : mvs) {
        apagaMovimento(m.inteiro(u"IDMVCONSIGNACAO"));
        tocadas.push_back({m.inteiro(u"IDCONSIGNACAO"), m.decimal(u"QUANTIDADE")});
    }
    for (const Consignacao &k : tocadas) {
        const Decimal saldo = shell::FSaldoIdConsignacao(conexao, k.id);
        shell::PSituacaoConsignacao(conexao, k.id, saldo >= k.quantidade ? S("0") : situacaoPeloSaldo(saldo));
    }
    std::vector<shell::Aviso> avisos;
    if ((op.sim("ATUALEST") || op.sim("FATMERCCONSIG")) &&
        (moveCompProd(conexao, i, op.sim("FATMERCCONSIG"), i.quantidade) || i.semCompProd))
        avisos.push_back({shell::TipoMensagem::Informacao, FMensagemSemCompProd(i.codProd)});
    conexao.executar(S("DELETE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' AND CODPROD = :P AND "
                       "DOCUMENTO = :D"),
                     {{S("E"), i.codEmpresa}, {S("P"), i.codProd}, {S("D"), i.numeroNf}});
    return avisos;
}

QString FMensagemSemCompProd(const QString &codProd)
{
    return S("Atenção! Não localizou o registro do produto \"%1\" no arquivo CompProd.").arg(codProd);
}

} // namespace compras
