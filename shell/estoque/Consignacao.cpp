#include "Consignacao.h"

#include "shell/db/Transacoes.h"

namespace shell {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

std::int64_t novoId(db::Conexao &c, const char *gerador)
{
    return c.consultar(S("SELECT GEN_ID(%1, 1) AS ID FROM RDB$DATABASE").arg(QString::fromLatin1(gerador)))
        .primeira()
        .inteiro(u"ID");
}

} // namespace

Decimal FSaldoIdConsignacao(db::Conexao &conexao, std::int64_t idConsignacao)
{
    return conexao
        .consultar(S("SELECT COALESCE(SUM(CASE WHEN TIPOMOV IN ('01', '05') THEN QUANTIDADE ELSE -QUANTIDADE "
                     "END), 0) AS SALDO FROM MVCONSIGNACAO WHERE IDCONSIGNACAO = :ID"),
                   {{S("ID"), idConsignacao}})
        .primeira()
        .decimal(u"SALDO");
}

Decimal FSaldoLoteConsignacao(db::Conexao &conexao, std::int64_t idConsignacao, const QString &codLote)
{
    return conexao
        .consultar(S("SELECT COALESCE(SUM(CASE WHEN M.TIPOMOV IN ('01', '05') THEN L.QUANTIDADE ELSE "
                     "-L.QUANTIDADE END), 0) AS SALDO FROM MVCONSIGNACAOLOTE L JOIN MVCONSIGNACAO M ON "
                     "M.IDMVCONSIGNACAO = L.IDMVCONSIGNACAO WHERE M.IDCONSIGNACAO = :ID AND L.CODLOTE = :L"),
                   {{S("ID"), idConsignacao}, {S("L"), codLote}})
        .primeira()
        .decimal(u"SALDO");
}

std::int64_t FGravaConsignacao(db::Conexao &conexao, const NovaConsignacao &c)
{
    exigeTransacao(conexao, S("FGravaConsignacao"));
    const std::int64_t id = novoId(conexao, "GEN_IDCONSIGNACAO");
    conexao.executar(
        S("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
          "CODGRADE, QUANTIDADE, SITUACAO) VALUES (:ID, :E, :TA, :A, :D, :P, :G, :Q, :S)"),
        {{S("ID"), id},
         {S("E"), c.codEmpresa},
         {S("TA"), c.tipoAgente},
         {S("A"), c.codigoAgente},
         {S("D"), c.documento},
         {S("P"), c.codProd},
         {S("G"), c.codGrade},
         {S("Q"), c.quantidade},
         {S("S"), c.situacao}});
    return id;
}

std::int64_t FGravaMvConsignacao(db::Conexao &conexao, const MovimentoConsignacao &m)
{
    exigeTransacao(conexao, S("FGravaMvConsignacao"));
    const std::int64_t id = novoId(conexao, "GEN_IDMVCONSIGNACAO");
    conexao.executar(
        S("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, DATAMOVIMENTO, DOCUMENTO, "
          "TIPOAGENTE, CODIGOAGENTE, QUANTIDADE) VALUES (:ID, :C, :T, :DT, :D, :TA, :A, :Q)"),
        {{S("ID"), id},
         {S("C"), m.idConsignacao},
         {S("T"), m.tipoMov},
         {S("DT"), m.data.isValid() ? db::Valor(m.data) : db::Nulo},
         {S("D"), m.documento},
         {S("TA"), m.tipoAgente},
         {S("A"), m.codigoAgente},
         {S("Q"), m.quantidade}});
    return id;
}

void PGravaConsignacaoLote(db::Conexao &conexao, std::int64_t idConsignacao, const QString &codLote,
                           const Decimal &quantidade)
{
    exigeTransacao(conexao, S("PGravaConsignacaoLote"));
    conexao.executar(S("INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAOLOTE, IDCONSIGNACAO, CODLOTE, QUANTIDADE) "
                       "VALUES (GEN_ID(GEN_IDCONSIGNACAOLOTE, 1), :C, :L, :Q)"),
                     {{S("C"), idConsignacao}, {S("L"), codLote}, {S("Q"), quantidade}});
}

void PGravaMvConsignacaoLote(db::Conexao &conexao, std::int64_t idMvConsignacao, const QString &codLote,
                             const Decimal &quantidade)
{
    exigeTransacao(conexao, S("PGravaMvConsignacaoLote"));
    conexao.executar(
        S("INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAOLOTE, IDMVCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES "
          "(GEN_ID(GEN_IDMVCONSIGNACAOLOTE, 1), :M, :L, :Q)"),
        {{S("M"), idMvConsignacao}, {S("L"), codLote}, {S("Q"), quantidade}});
}

void PSituacaoConsignacao(db::Conexao &conexao, std::int64_t idConsignacao, const QString &situacao)
{
    conexao.executar(S("UPDATE CONSIGNACAO SET SITUACAO = :S WHERE IDCONSIGNACAO = :ID"),
                     {{S("S"), situacao}, {S("ID"), idConsignacao}});
}

} // namespace shell
