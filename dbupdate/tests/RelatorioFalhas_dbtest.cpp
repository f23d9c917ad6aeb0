#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using dbupdate::AtualizadorBanco;
using dbupdate::Esquema;
using dbupdate::FalhaPasso;
using dbupdate::Passo;
using dbupdate::Rotina;
using dbupdate::SituacaoPasso;
using teste::BancoTeste;

namespace {

#define S QStringLiteral

Passo passoSimples(const QString &nome, const QString &tabela)
{
    return {nome, [tabela](Esquema &e) { e.tabela(tabela, S("ID INTEGER NOT NULL PRIMARY KEY")); },
            [tabela](db::Conexao &c) { c.executar(S("INSERT INTO %1 (ID) VALUES (1)").arg(tabela)); }};
}

int linhas(db::Conexao &cx, const QString &sql)
{
    return int(cx.consultar(sql).primeira().inteiro(u"N"));
}

// How the injected step fails: the table and column the report must name, a piece of the error.
struct CasoFalha
{
    const char *descricao;
    std::function<void(Esquema &)> esquema;
    std::function<void(db::Conexao &)> dados;
    const char *tabela;
    const char *campo;
    const char *trechoErro;
};

void PrintTo(const CasoFalha &c, std::ostream *os)
{
    *os << c.descricao;
}

class FalhaGuardada : public ::testing::TestWithParam<CasoFalha>
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(BancoTeste::Conteudo::Vazio);
        cx = banco->conectar();
    }
    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_P(FalhaGuardada, DesfazSoOPassoGuardaONaProximaETiraAoCompletar)
{
    bool falhar = true;
    // T_BASE gets one row and a trigger that refuses its updates while `falhar`: a column added
    // with a default fails in filling the existing rows.
    std::vector<Passo> passos = dbupdate::passosAtualizacaoBD();
    passos.push_back(
        {S("Teste_Base"),
         [](Esquema &e) {
             e.tabela(S("T_BASE"), S("ID INTEGER NOT NULL PRIMARY KEY, RECUSA INTEGER DEFAULT 0"));
             e.excecao(S("E_TESTE_RECUSA"), S("linha recusada pelo teste"));
             e.psql(S("CREATE OR ALTER TRIGGER T_BASE_BU FOR T_BASE ACTIVE BEFORE UPDATE AS "
                      "BEGIN IF (NEW.RECUSA = 1) THEN EXCEPTION E_TESTE_RECUSA; END"));
         },
         [](db::Conexao &c) { c.executar(S("INSERT INTO T_BASE (ID, RECUSA) VALUES (1, 1)")); }});
    const CasoFalha &caso = GetParam();
    passos.push_back({S("Teste_Falho"),
                      [&](Esquema &e) {
                          e.tabela(S("T_FALHO"), S("ID INTEGER NOT NULL PRIMARY KEY"));
                          if (falhar && caso.esquema)
                              caso.esquema(e);
                      },
                      [&](db::Conexao &c) {
                          c.executar(S("INSERT INTO T_FALHO (ID) VALUES (1)"));
                          if (falhar && caso.dados)
                              caso.dados(c);
                      }});
    // Needs nothing of the failing step: it still runs.
    passos.push_back(passoSimples(S("Teste_Depois"), S("T_DEPOIS")));

    const auto r = AtualizadorBanco(*cx, passos).executar();
    EXPECT_EQ(r.executados,
              (QStringList{S("AtualizacaoBD_RelatorioFalhas"), S("Teste_Base"), S("Teste_Depois")}));
    ASSERT_EQ(r.falhas.size(), 1u);
    const FalhaPasso &f = r.falhas[0];
    EXPECT_EQ(f.passo, S("Teste_Falho"));
    EXPECT_EQ(f.tabela, QLatin1String(caso.tabela));
    EXPECT_EQ(f.campo, QLatin1String(caso.campo));
    EXPECT_TRUE(f.erro.contains(QLatin1String(caso.trechoErro), Qt::CaseInsensitive)) << f.erro.toStdString();
    EXPECT_EQ(f.cabecalho(), (S("Teste_Falho TAB: %1 CAMP: %2").arg(caso.tabela, caso.campo)).trimmed());
    // The start's message keeps its words.
    EXPECT_EQ(r.linhasFalhas(), QStringList{S("Passo Teste_Falho: ") + f.erro});
    EXPECT_FALSE(cx->emTransacao());

    // Another workstation, as the next start: the step's data undone, its failure kept.
    {
        auto c2 = banco->conectar();
        // A failed schema part takes the step's table along; a failed data part its rows.
        if (Esquema(*c2).existeTabela(S("T_FALHO"))) {
            EXPECT_EQ(linhas(*c2, S("SELECT COUNT(*) AS N FROM T_FALHO")), 0);
        }
        EXPECT_EQ(linhas(*c2, S("SELECT COUNT(*) AS N FROM T_DEPOIS")), 1);
        AtualizadorBanco proximo(*c2, passos);
        EXPECT_TRUE(proximo.temPendencias());
        EXPECT_EQ(proximo.pendentes(), QStringList{S("Teste_Falho")});
        const auto guardadas = proximo.falhasGuardadas();
        ASSERT_EQ(guardadas.size(), 1u);
        EXPECT_EQ(guardadas[0].passo, f.passo);
        EXPECT_EQ(guardadas[0].tabela, f.tabela);
        EXPECT_EQ(guardadas[0].campo, f.campo);
        EXPECT_EQ(guardadas[0].erro, f.erro);
        EXPECT_TRUE(guardadas[0].quando.isValid());
        const auto estados = proximo.estados();
        ASSERT_EQ(estados.size(), passos.size());
        EXPECT_EQ(estados[1].situacao, SituacaoPasso::Aplicado);
        EXPECT_TRUE(estados[1].executado.isValid());
        EXPECT_EQ(estados[2].situacao, SituacaoPasso::Falhou);
        ASSERT_TRUE(estados[2].falha.has_value());
        EXPECT_EQ(estados[2].falha->erro, f.erro);
        EXPECT_EQ(estados[3].situacao, SituacaoPasso::Aplicado);
    }

    // Still failing: tried again, one row kept for it.
    const auto r2 = AtualizadorBanco(*cx, passos).executar();
    EXPECT_TRUE(r2.executados.isEmpty());
    ASSERT_EQ(r2.falhas.size(), 1u);
    EXPECT_EQ(linhas(*cx, S("SELECT COUNT(*) AS N FROM ATUALIZACAOBD WHERE NOME = 'Teste_Falho'")), 1);

    // Mended: the retry completes it and the kept report goes.
    falhar = false;
    cx->executar(S("UPDATE T_BASE SET RECUSA = 0"));
    const auto r3 = AtualizadorBanco(*cx, passos).executar();
    EXPECT_TRUE(r3.ok()) << r3.linhasFalhas().join(u'\n').toStdString();
    EXPECT_EQ(r3.executados, QStringList{S("Teste_Falho")});
    auto c3 = banco->conectar();
    AtualizadorBanco depois(*c3, passos);
    EXPECT_TRUE(depois.falhasGuardadas().empty());
    EXPECT_FALSE(depois.temPendencias());
    for (const auto &e : depois.estados())
        EXPECT_EQ(e.situacao, SituacaoPasso::Aplicado) << e.nome.toStdString();
    EXPECT_EQ(linhas(*c3, S("SELECT COUNT(*) AS N FROM ATUALIZACAOBD WHERE NOME = 'Teste_Falho' AND "
                            "FALHA IS NULL")),
              1);
    EXPECT_EQ(linhas(*c3, S("SELECT COUNT(*) AS N FROM T_FALHO")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaGuardada,
    ::testing::Values(
        CasoFalha{"ColunaDeTipoInexistente",
                  [](Esquema &e) { e.campo(S("T_FALHO"), S("VALOR"), S("DOMINIO_INEXISTENTE")); },
                  {},
                  "T_FALHO",
                  "VALOR",
                  "DOMINIO_INEXISTENTE"},
        CasoFalha{"PadraoNasLinhasExistentes",
                  [](Esquema &e) { e.campo(S("T_BASE"), S("QTD"), S("INTEGER"), S("0")); },
                  {},
                  "T_BASE",
                  "QTD",
                  "linha recusada pelo teste"},
        CasoFalha{"IndiceSobreColunaInexistente",
                  [](Esquema &e) { e.indice(S("T_FALHO_X"), S("T_FALHO"), S("NAOEXISTE")); },
                  {},
                  "T_FALHO",
                  "",
                  "T_FALHO_X"},
        CasoFalha{"DDLPropria",
                  [](Esquema &e) { e.executar(S("ALTER TABLE T_FALHO ADD OUTRO DOMINIO_INEXISTENTE")); },
                  {},
                  "T_FALHO",
                  "OUTRO",
                  "DOMINIO_INEXISTENTE"},
        CasoFalha{"NosDados",
                  {},
                  [](db::Conexao &c) { c.executar(S("INSERT INTO NAOEXISTE (ID) VALUES (1)")); },
                  "",
                  "",
                  "NAOEXISTE"}),
    [](const ::testing::TestParamInfo<CasoFalha> &info) { return std::string(info.param.descricao); });

class RelatorioFalhasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(BancoTeste::Conteudo::Vazio);
        cx = banco->conectar();
    }
    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
};

// Before the register has its columns (an older database's first run, up to that step) a failure is
// only reported: nothing is written in its place.
TEST_F(RelatorioFalhasTest, RegistroSemAsColunasSoRelata)
{
    const std::vector<Passo> passos = {{S("Teste_Falho"), {}, [](db::Conexao &c) {
                                            c.executar(S("INSERT INTO NAOEXISTE (ID) VALUES (1)"));
                                        }}};
    const auto r = AtualizadorBanco(*cx, passos).executar();
    ASSERT_EQ(r.falhas.size(), 1u);
    EXPECT_EQ(linhas(*cx, S("SELECT COUNT(*) AS N FROM ATUALIZACAOBD")), 0);
    AtualizadorBanco outro(*cx, passos);
    EXPECT_TRUE(outro.falhasGuardadas().empty());
    EXPECT_EQ(outro.pendentes(), QStringList{S("Teste_Falho")});
}

// The routines' failure is kept under their name and goes when they are applied.
TEST_F(RelatorioFalhasTest, FalhaDasRotinasGuardadaAteAplicarem)
{
    std::vector<Passo> passos = dbupdate::passosAtualizacaoBD();
    passos.push_back(passoSimples(S("Teste_Um"), S("T_UM")));
    const Rotina quebrada{"T_QUEBRADA", "Teste_Um",
                          S("CREATE OR ALTER PROCEDURE T_QUEBRADA RETURNS (N INTEGER) AS "
                            "BEGIN SELECT COUNT(*) FROM T_NAOEXISTE INTO N; SUSPEND; END")};
    const auto r = AtualizadorBanco(*cx, passos, {quebrada}).executar();
    ASSERT_EQ(r.falhas.size(), 1u);
    EXPECT_EQ(r.falhas[0].passo, S("Rotinas"));
    const auto guardadas = AtualizadorBanco(*cx, passos, {quebrada}).falhasGuardadas();
    ASSERT_EQ(guardadas.size(), 1u);
    EXPECT_EQ(guardadas[0].passo, S("Rotinas"));
    EXPECT_TRUE(guardadas[0].erro.startsWith(S("T_QUEBRADA: "))) << guardadas[0].erro.toStdString();

    const Rotina boa{"T_QUEBRADA", "Teste_Um",
                     S("CREATE OR ALTER PROCEDURE T_QUEBRADA RETURNS (N INTEGER) AS "
                       "BEGIN SELECT COUNT(*) FROM T_UM INTO N; SUSPEND; END")};
    AtualizadorBanco mendado(*cx, passos, {boa});
    ASSERT_TRUE(mendado.executar().ok());
    EXPECT_TRUE(mendado.falhasGuardadas().empty());
    EXPECT_FALSE(mendado.temPendencias());
}

// What a raw statement of a step names, for the report's "TAB:" and "CAMP:".
TEST(LocalDoSql, TabelaEColunaDoTexto)
{
    struct Caso
    {
        const char *sql, *tabela, *campo;
    } casos[] = {
        {"ALTER TABLE tabetq ADD MODELO INTEIRO NOT NULL", "TABETQ", "MODELO"},
        {"  alter table \"VENDEND\" alter column CODFID type VARCHAR(16)", "VENDEND", "CODFID"},
        {"ALTER TABLE TABETQ DROP CONSTRAINT PK_TABETQ", "TABETQ", ""},
        {"ALTER TABLE TABETQ ADD PRIMARY KEY (ARQUIVO)", "TABETQ", ""},
        {"UPDATE TABETQ SET MODELO = 1 WHERE ARQUIVO = '3'", "TABETQ", "MODELO"},
        {"CREATE TABLE META (CODMETA INTEGER)", "META", ""},
        {"CREATE UNIQUE DESCENDING INDEX VARCORE2 ON VARCOREL (ORDEM)", "VARCOREL", ""},
        {"CREATE OR ALTER TRIGGER MVGERAL_AU0 FOR MVGERAL ACTIVE AFTER UPDATE AS BEGIN END", "MVGERAL", ""},
        {"INSERT INTO CSOSN (CODIGO) VALUES ('0101')", "CSOSN", ""},
        {"DELETE FROM GREL_FUNCOES WHERE NOME = 'X'", "GREL_FUNCOES", ""},
        {"CREATE SEQUENCE G_LOTENFSE", "", ""},
        {"CREATE OR ALTER PROCEDURE P AS BEGIN UPDATE T SET C = 1; END", "", ""},
    };
    for (const Caso &c : casos) {
        const Esquema::Local l = Esquema::localDoSql(QLatin1String(c.sql));
        EXPECT_EQ(l.tabela, QLatin1String(c.tabela)) << c.sql;
        EXPECT_EQ(l.campo, QLatin1String(c.campo)) << c.sql;
    }
}

} // namespace
