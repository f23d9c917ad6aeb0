#include "dbupdate/AtualizadorBanco.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

using dbupdate::AtualizadorBanco;
using dbupdate::Esquema;
using dbupdate::Passo;
using dbupdate::Rotina;
using teste::BancoTeste;

namespace {

// Names recorded in the register table, in name order.
QStringList registrados(db::Conexao &cx)
{
    QStringList nomes;
    for (const db::Linha &l : cx.consultar(QStringLiteral("SELECT NOME FROM ATUALIZACAOBD ORDER BY NOME")))
        nomes << l.texto(u"NOME");
    return nomes;
}

int linhas(db::Conexao &cx, const QString &tabela)
{
    return int(
        cx.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(tabela)).primeira().inteiro(u"N"));
}

// A step that creates its own table and writes one row into it.
Passo passoSimples(const QString &nome, const QString &tabela)
{
    return {nome,
            [tabela](Esquema &e) { e.tabela(tabela, QStringLiteral("ID INTEGER NOT NULL PRIMARY KEY")); },
            [tabela](db::Conexao &c) {
                c.executar(QStringLiteral("INSERT INTO %1 (ID) VALUES (1)").arg(tabela));
            }};
}

class AtualizadorBancoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(BancoTeste::Conteudo::Vazio);
        cx = banco->conectar();
    }

    // What another connection sees: only committed work.
    std::unique_ptr<db::Conexao> outra() const { return banco->conectar(); }

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(AtualizadorBancoTest, ExecutaNaOrdemRegistraECadaPassoSoUmaVez)
{
    const std::vector<Passo> passos = {passoSimples(QStringLiteral("Primeiro"), QStringLiteral("T_UM")),
                                       passoSimples(QStringLiteral("Segundo"), QStringLiteral("T_DOIS"))};
    AtualizadorBanco atualizador(*cx, passos);
    EXPECT_EQ(atualizador.pendentes(), (QStringList{QStringLiteral("Primeiro"), QStringLiteral("Segundo")}));

    QStringList vistos;
    const auto r = atualizador.executar([&](const QString &nome) { vistos << nome; });
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.executados, (QStringList{QStringLiteral("Primeiro"), QStringLiteral("Segundo")}));
    EXPECT_EQ(vistos, r.executados);
    EXPECT_FALSE(cx->emTransacao());

    auto c2 = outra();
    EXPECT_EQ(registrados(*c2), (QStringList{QStringLiteral("Primeiro"), QStringLiteral("Segundo")}));
    EXPECT_EQ(linhas(*c2, QStringLiteral("T_UM")), 1);

    // Again: nothing to do, the data part does not run twice.
    const auto r2 = AtualizadorBanco(*cx, passos).executar();
    EXPECT_TRUE(r2.ok());
    EXPECT_TRUE(r2.executados.isEmpty());
    EXPECT_EQ(linhas(*cx, QStringLiteral("T_UM")), 1);
    EXPECT_TRUE(AtualizadorBanco(*cx, passos).pendentes().isEmpty());
}

// The start asks before it copies the database: on one that has never had a step the question
// reads and makes nothing, so a kill while it asks cannot leave a damaged file without a copy.
TEST_F(AtualizadorBancoTest, PerguntaDosPendentesNaoCriaORegistro)
{
    const std::vector<Passo> passos = {passoSimples(QStringLiteral("Um"), QStringLiteral("T_UM"))};
    EXPECT_TRUE(AtualizadorBanco(*cx, passos, {}).temPendencias());
    EXPECT_FALSE(AtualizadorBanco(*cx, {}, {}).temPendencias());
    EXPECT_FALSE(Esquema(*cx).existeTabela(QLatin1String(AtualizadorBanco::TabelaRegistro)));

    ASSERT_TRUE(AtualizadorBanco(*cx, passos, {}).executar().ok());
    EXPECT_FALSE(AtualizadorBanco(*cx, passos, {}).temPendencias());
    EXPECT_TRUE(
        AtualizadorBanco(*cx, {passos[0], passoSimples(QStringLiteral("Dois"), QStringLiteral("T_DOIS"))}, {})
            .temPendencias());
}

// How the data part of the middle step fails, and what its error must tell.
struct CasoFalhaDados
{
    const char *descricao;
    std::function<void(db::Conexao &)> falha;
    const char *trechoErro;
};

void PrintTo(const CasoFalhaDados &c, std::ostream *os)
{
    *os << c.descricao;
}

class FalhaNosDados : public AtualizadorBancoTest, public ::testing::WithParamInterface<CasoFalhaDados>
{
};

TEST_P(FalhaNosDados, DesfazSoOPassoRelataENaProximaVezTentaDeNovo)
{
    bool falhar = true;
    int execucoesEsquema = 0;
    const std::vector<Passo> passos = {
        passoSimples(QStringLiteral("Bom1"), QStringLiteral("T_BOM1")),
        {QStringLiteral("Falho"),
         [&](Esquema &e) {
             ++execucoesEsquema;
             e.tabela(QStringLiteral("T_FALHO"), QStringLiteral("ID INTEGER NOT NULL PRIMARY KEY"));
             e.campo(QStringLiteral("T_FALHO"), QStringLiteral("NOME"), QStringLiteral("VARCHAR(10)"));
             e.indice(QStringLiteral("T_FALHO_NOME"), QStringLiteral("T_FALHO"), QStringLiteral("NOME"));
         },
         [&](db::Conexao &c) {
             c.executar(QStringLiteral("INSERT INTO T_FALHO (ID, NOME) VALUES (1, 'a')"));
             c.executar(QStringLiteral("INSERT INTO T_BOM1 (ID) VALUES (2)"));
             if (falhar)
                 GetParam().falha(c);
         }},
        passoSimples(QStringLiteral("Bom2"), QStringLiteral("T_BOM2")),
    };

    const auto r = AtualizadorBanco(*cx, passos).executar();
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.executados, (QStringList{QStringLiteral("Bom1"), QStringLiteral("Bom2")}));
    ASSERT_EQ(r.falhas.size(), 1u);
    EXPECT_EQ(r.falhas[0].passo, QStringLiteral("Falho"));
    EXPECT_TRUE(r.falhas[0].erro.contains(QLatin1String(GetParam().trechoErro), Qt::CaseInsensitive))
        << r.falhas[0].erro.toStdString();
    ASSERT_EQ(r.linhasFalhas().size(), 1);
    EXPECT_TRUE(r.linhasFalhas()[0].startsWith(QStringLiteral("Passo Falho: ")));
    EXPECT_FALSE(cx->emTransacao());

    {
        auto c2 = outra();
        EXPECT_EQ(registrados(*c2), (QStringList{QStringLiteral("Bom1"), QStringLiteral("Bom2")}));
        // The committed schema part stays; none of the step's data does.
        EXPECT_EQ(linhas(*c2, QStringLiteral("T_FALHO")), 0);
        EXPECT_EQ(linhas(*c2, QStringLiteral("T_BOM1")), 1);
        EXPECT_EQ(linhas(*c2, QStringLiteral("T_BOM2")), 1);
    }

    // Still failing: tried again, reported again, nothing recorded.
    AtualizadorBanco segunda(*cx, passos);
    EXPECT_EQ(segunda.pendentes(), QStringList{QStringLiteral("Falho")});
    const auto r2 = segunda.executar();
    EXPECT_TRUE(r2.executados.isEmpty());
    ASSERT_EQ(r2.falhas.size(), 1u);
    EXPECT_EQ(r2.falhas[0].passo, QStringLiteral("Falho"));
    EXPECT_EQ(execucoesEsquema, 2);

    // Fixed: the rerun skips the schema already there and completes.
    falhar = false;
    const auto r3 = AtualizadorBanco(*cx, passos).executar();
    EXPECT_TRUE(r3.ok()) << r3.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r3.executados, QStringList{QStringLiteral("Falho")});
    auto c3 = outra();
    EXPECT_EQ(registrados(*c3),
              (QStringList{QStringLiteral("Bom1"), QStringLiteral("Bom2"), QStringLiteral("Falho")}));
    EXPECT_EQ(linhas(*c3, QStringLiteral("T_FALHO")), 1);
    EXPECT_EQ(linhas(*c3, QStringLiteral("T_BOM1")), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaNosDados,
    ::testing::Values(CasoFalhaDados{"ErroDoBanco",
                                     [](db::Conexao &c) {
                                         c.executar(QStringLiteral("INSERT INTO NAOEXISTE (ID) VALUES (1)"));
                                     },
                                     "NAOEXISTE"},
                      CasoFalhaDados{"ChaveDuplicada",
                                     [](db::Conexao &c) {
                                         c.executar(QStringLiteral("INSERT INTO T_FALHO (ID) VALUES (1)"));
                                     },
                                     "T_FALHO"},
                      CasoFalhaDados{
                          "ExcecaoComum",
                          [](db::Conexao &) { throw std::runtime_error("regra de teste violada"); },
                          "regra de teste violada"}),
    [](const ::testing::TestParamInfo<CasoFalhaDados> &info) { return std::string(info.param.descricao); });

// How the schema part of a step fails: while running a statement, or only when Firebird applies
// the DDL at commit.
struct CasoFalhaEsquema
{
    const char *descricao;
    const char *ddlQueFalha;
};

void PrintTo(const CasoFalhaEsquema &c, std::ostream *os)
{
    *os << c.descricao;
}

class FalhaNoEsquema : public AtualizadorBancoTest, public ::testing::WithParamInterface<CasoFalhaEsquema>
{
};

TEST_P(FalhaNoEsquema, NadaDaMetadeFicaEOsPassosSeguintesCorrem)
{
    bool dadosExecutados = false;
    const std::vector<Passo> passos = {
        // Two equal names, so that a unique index over them can only fail.
        {QStringLiteral("Base"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("T_BASE"),
                      QStringLiteral("ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10)"));
         },
         [](db::Conexao &c) {
             c.executar(QStringLiteral("INSERT INTO T_BASE (ID, NOME) VALUES (1, 'x')"));
             c.executar(QStringLiteral("INSERT INTO T_BASE (ID, NOME) VALUES (2, 'x')"));
         }},
        {QStringLiteral("Quebrado"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("T_NOVA"), QStringLiteral("ID INTEGER NOT NULL PRIMARY KEY"));
             e.campo(QStringLiteral("T_BASE"), QStringLiteral("EXTRA"), QStringLiteral("VARCHAR(5)"),
                     QStringLiteral("'e'"));
             e.gerador(QStringLiteral("G_NOVO"));
             e.executar(QLatin1String(GetParam().ddlQueFalha));
         },
         [&](db::Conexao &) { dadosExecutados = true; }},
        passoSimples(QStringLiteral("Depois"), QStringLiteral("T_DEPOIS")),
    };

    const auto r = AtualizadorBanco(*cx, passos).executar();
    EXPECT_EQ(r.executados, (QStringList{QStringLiteral("Base"), QStringLiteral("Depois")}))
        << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(r.falhas.size(), 1u);
    EXPECT_EQ(r.falhas[0].passo, QStringLiteral("Quebrado"));
    EXPECT_FALSE(r.falhas[0].erro.isEmpty());
    EXPECT_FALSE(dadosExecutados);
    EXPECT_FALSE(cx->emTransacao());

    auto c2 = outra();
    Esquema visto(*c2);
    EXPECT_FALSE(visto.existeTabela(QStringLiteral("T_NOVA")));
    EXPECT_FALSE(visto.existeCampo(QStringLiteral("T_BASE"), QStringLiteral("EXTRA")));
    EXPECT_FALSE(visto.existeGerador(QStringLiteral("G_NOVO")));
    EXPECT_FALSE(visto.existeIndice(QStringLiteral("T_BASE_UNICO")));
    EXPECT_TRUE(visto.existeTabela(QStringLiteral("T_DEPOIS")));
    EXPECT_EQ(registrados(*c2), (QStringList{QStringLiteral("Base"), QStringLiteral("Depois")}));
    EXPECT_EQ(linhas(*c2, QStringLiteral("T_DEPOIS")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaNoEsquema,
    ::testing::Values(CasoFalhaEsquema{"AoExecutar", "CREATE TABLE T_RUIM (X DOMINIO_QUE_NAO_EXISTE)"},
                      CasoFalhaEsquema{"AoConfirmar", "CREATE UNIQUE INDEX T_BASE_UNICO ON T_BASE (NOME)"}),
    [](const ::testing::TestParamInfo<CasoFalhaEsquema> &info) { return std::string(info.param.descricao); });

TEST_F(AtualizadorBancoTest, CampoComPadraoPreencheLinhasExistentesTambemAoRepetir)
{
    bool falhar = true;
    const std::vector<Passo> passos = {
        {QStringLiteral("Tabela"),
         [](Esquema &e) {
             e.tabela(QStringLiteral("T_P"), QStringLiteral("ID INTEGER NOT NULL PRIMARY KEY"));
         },
         [](db::Conexao &c) {
             c.executar(QStringLiteral("INSERT INTO T_P (ID) VALUES (1)"));
             c.executar(QStringLiteral("INSERT INTO T_P (ID) VALUES (2)"));
         }},
        {QStringLiteral("Campos"),
         [](Esquema &e) {
             e.campo(QStringLiteral("T_P"), QStringLiteral("ATIVO"), QStringLiteral("VARCHAR(1)"),
                     QStringLiteral("'S'"));
             e.campo(QStringLiteral("T_P"), QStringLiteral("QTD"), QStringLiteral("INTEGER"),
                     QStringLiteral("0"), true);
             e.campo(QStringLiteral("T_P"), QStringLiteral("OBS"), QStringLiteral("VARCHAR(10)"));
         },
         [&](db::Conexao &) {
             if (falhar)
                 throw std::runtime_error("ainda não");
         }},
    };
    // The first run adds the columns but its data part fails: the fill is undone with it.
    EXPECT_EQ(AtualizadorBanco(*cx, passos).executar().falhas.size(), 1u);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM T_P WHERE ATIVO IS NULL"))
                  .primeira()
                  .inteiro(u"N"),
              2);

    falhar = false;
    EXPECT_TRUE(AtualizadorBanco(*cx, passos).executar().ok());
    const db::Resultado r = cx->consultar(QStringLiteral("SELECT ID, ATIVO, QTD, OBS FROM T_P ORDER BY ID"));
    ASSERT_EQ(r.quantidade(), 2);
    for (const db::Linha &l : r) {
        EXPECT_EQ(l.texto(u"ATIVO"), QStringLiteral("S")) << l.inteiro(u"ID");
        EXPECT_FALSE(l.nulo(u"QTD"));
        EXPECT_EQ(l.inteiro(u"QTD"), 0);
        EXPECT_TRUE(l.nulo(u"OBS"));
    }
    // New rows get the default from the column itself.
    cx->executar(QStringLiteral("INSERT INTO T_P (ID) VALUES (3)"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ATIVO FROM T_P WHERE ID = 3")).primeira().texto(u"ATIVO"),
              QStringLiteral("S"));
}

TEST_F(AtualizadorBancoTest, RecusaUsoIndevido)
{
    const Passo a = passoSimples(QStringLiteral("Repetido"), QStringLiteral("T_A"));
    for (const QString &outroNome : {QStringLiteral("Repetido"), QStringLiteral("REPETIDO")}) {
        Passo b = passoSimples(outroNome, QStringLiteral("T_B"));
        EXPECT_THROW(AtualizadorBanco(*cx, {a, b}), db::ErroUso) << outroNome.toStdString();
    }
    // The routines' record shares the table with the steps.
    EXPECT_THROW(AtualizadorBanco(*cx, {passoSimples(QStringLiteral("rotinas_X"), QStringLiteral("T_C"))}),
                 db::ErroUso);

    // Each step needs transactions of its own.
    AtualizadorBanco atualizador(*cx, {a});
    cx->iniciarTransacao();
    EXPECT_THROW(atualizador.executar(), db::ErroUso);
    cx->desfazerTransacao();
    EXPECT_FALSE(Esquema(*cx).existeTabela(QStringLiteral("T_A")));
}

// A procedure over a step's table; `soma` is added to the count.
Rotina contaDois(int soma)
{
    return {"T_CONTA", "Dois",
            QStringLiteral("CREATE OR ALTER PROCEDURE T_CONTA RETURNS (N INTEGER) AS BEGIN "
                           "SELECT COUNT(*) + %1 FROM T_DOIS INTO N; SUSPEND; END")
                .arg(soma)};
}

// A trigger that marks the rows written while it exists.
Rotina marcaUm(int marca)
{
    return {"T_UM_BI", "Um",
            QStringLiteral("CREATE OR ALTER TRIGGER T_UM_BI FOR T_UM ACTIVE BEFORE INSERT POSITION 0 AS "
                           "BEGIN NEW.ID = NEW.ID + %1; END")
                .arg(marca)};
}

int contaRotina(db::Conexao &cx)
{
    return int(cx.consultar(QStringLiteral("SELECT N FROM T_CONTA")).primeira().inteiro(u"N"));
}

int registrosRotinas(db::Conexao &cx)
{
    return int(cx.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM ATUALIZACAOBD WHERE NOME STARTING WITH "
                                           "'Rotinas_'"))
                   .primeira()
                   .inteiro(u"N"));
}

// Routines come after the steps (the rows the steps write never meet them), only those whose step is
// among the runner's, and again only when their texts change or a step runs.
TEST_F(AtualizadorBancoTest, RotinasDepoisDosPassosSoQuandoMudam)
{
    const std::vector<Passo> passos = {passoSimples(QStringLiteral("Um"), QStringLiteral("T_UM")),
                                       passoSimples(QStringLiteral("Dois"), QStringLiteral("T_DOIS"))};
    Esquema visto(*cx);

    // An earlier version: the procedure's table does not exist yet.
    ASSERT_TRUE(AtualizadorBanco(*cx, {passos[0]}, {marcaUm(100), contaDois(0)}).executar().ok());
    EXPECT_TRUE(visto.existeGatilho(QStringLiteral("T_UM_BI")));
    EXPECT_FALSE(visto.existeProcedimento(QStringLiteral("T_CONTA")));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ID FROM T_UM")).primeira().inteiro(u"ID"), 1);

    AtualizadorBanco completo(*cx, passos, {marcaUm(100), contaDois(0)});
    EXPECT_TRUE(completo.temPendencias());
    const auto r = completo.executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.executados, QStringList{QStringLiteral("Dois")});
    EXPECT_EQ(contaRotina(*cx), 1);
    EXPECT_FALSE(completo.temPendencias());
    EXPECT_EQ(registrosRotinas(*cx), 1);

    // Nothing changed: nothing to do.
    const auto parado = AtualizadorBanco(*cx, passos, {marcaUm(100), contaDois(0)}).executar();
    EXPECT_TRUE(parado.ok());
    EXPECT_TRUE(parado.executados.isEmpty());
    EXPECT_EQ(parado.msPorArea.count(QStringLiteral("Rotinas")), 0u);

    // A routine's new text with no step pending: applied, and recorded in place of the old one.
    AtualizadorBanco mudado(*cx, passos, {marcaUm(100), contaDois(10)});
    EXPECT_TRUE(mudado.pendentes().isEmpty());
    EXPECT_TRUE(mudado.temPendencias());
    ASSERT_TRUE(mudado.executar().ok());
    EXPECT_EQ(contaRotina(*cx), 11);
    EXPECT_FALSE(mudado.temPendencias());
    EXPECT_EQ(registrosRotinas(*cx), 1);
    cx->executar(QStringLiteral("INSERT INTO T_UM (ID) VALUES (2)"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT MAX(ID) AS M FROM T_UM")).primeira().inteiro(u"M"), 102);
}

// A routine that does not compile leaves all of them as they were, is reported by name and is
// tried again; a failed step holds the routines back until it completes.
TEST_F(AtualizadorBancoTest, RotinaQueFalhaOuPassoQueFalhaNaoAplicaNenhuma)
{
    bool falhar = true;
    const std::vector<Passo> passos = {passoSimples(QStringLiteral("Um"), QStringLiteral("T_UM")),
                                       passoSimples(QStringLiteral("Dois"), QStringLiteral("T_DOIS"))};
    ASSERT_TRUE(AtualizadorBanco(*cx, passos, {marcaUm(100), contaDois(0)}).executar().ok());

    const Rotina quebrada{"T_QUEBRADA", "Dois",
                          QStringLiteral("CREATE OR ALTER PROCEDURE T_QUEBRADA RETURNS (N INTEGER) AS "
                                         "BEGIN SELECT COUNT(*) FROM T_NAOEXISTE INTO N; SUSPEND; END")};
    const auto r = AtualizadorBanco(*cx, passos, {marcaUm(100), contaDois(10), quebrada}).executar();
    ASSERT_EQ(r.falhas.size(), 1u);
    EXPECT_EQ(r.falhas[0].passo, QStringLiteral("Rotinas"));
    EXPECT_TRUE(r.falhas[0].erro.startsWith(QStringLiteral("T_QUEBRADA: ")))
        << r.falhas[0].erro.toStdString();
    EXPECT_TRUE(r.falhas[0].erro.contains(QLatin1String("T_NAOEXISTE"))) << r.falhas[0].erro.toStdString();
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(contaRotina(*cx), 1);
    EXPECT_FALSE(Esquema(*cx).existeProcedimento(QStringLiteral("T_QUEBRADA")));
    EXPECT_TRUE(AtualizadorBanco(*cx, passos, {marcaUm(100), contaDois(10), quebrada}).temPendencias());

    std::vector<Passo> comFalho = passos;
    comFalho.push_back({QStringLiteral("Falho"), nullptr, [&](db::Conexao &) {
                            if (falhar)
                                throw std::runtime_error("ainda não");
                        }});
    const auto r2 = AtualizadorBanco(*cx, comFalho, {marcaUm(100), contaDois(10)}).executar();
    ASSERT_EQ(r2.falhas.size(), 1u);
    EXPECT_EQ(r2.falhas[0].passo, QStringLiteral("Falho"));
    EXPECT_EQ(contaRotina(*cx), 1);

    falhar = false;
    const auto r3 = AtualizadorBanco(*cx, comFalho, {marcaUm(100), contaDois(10)}).executar();
    EXPECT_TRUE(r3.ok()) << r3.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contaRotina(*cx), 11);
}

} // namespace

// Progress counts the pending steps only; times add up per area (the name before '_').
TEST_F(AtualizadorBancoTest, ProgressoContaOsPendentesETempoPorArea)
{
    const std::vector<Passo> passos = {passoSimples(QStringLiteral("A_Um"), QStringLiteral("T_UM")),
                                       passoSimples(QStringLiteral("A_Dois"), QStringLiteral("T_DOIS")),
                                       passoSimples(QStringLiteral("B_Tres"), QStringLiteral("T_TRES"))};
    ASSERT_TRUE(AtualizadorBanco(*cx, {passos[0]}).executar().ok());
    QStringList vistos;
    const auto r = AtualizadorBanco(*cx, passos).executar([&](const QString &nome, int numero, int total) {
        vistos << QStringLiteral("%1 %2/%3").arg(nome).arg(numero).arg(total);
    });
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("A_Dois 1/2"), QStringLiteral("B_Tres 2/2")}));
    ASSERT_EQ(r.msPorArea.size(), 2u);
    EXPECT_TRUE(r.msPorArea.count(QStringLiteral("A")) && r.msPorArea.count(QStringLiteral("B")));
}

// The start checks, then runs: a run on the very connection a check has just found up to date
// reads nothing again (once); any other run reads the register.
TEST_F(AtualizadorBancoTest, InicioSoReleORegistroQuandoAVerificacaoNaoBasta)
{
    const Passo conta{
        QStringLiteral("Conta"),
        [](Esquema &e) { e.tabela(QStringLiteral("T_VEZES"), QStringLiteral("ID INTEGER NOT NULL")); },
        [](db::Conexao &c) { c.executar(QStringLiteral("INSERT INTO T_VEZES (ID) VALUES (1)")); }};
    // The step forgotten by the register, as if it had never run.
    const auto esquece = [&] {
        cx->executar(QStringLiteral("DELETE FROM ATUALIZACAOBD WHERE NOME = 'Conta'"));
    };
    auto segunda = outra();
    const struct
    {
        const char *caso;
        std::function<void(const dbupdate::AtualizacaoDoInicio &)> antes;
        int vezes; // runs of the step by the start's run
    } casos[] = {
        {"verificada sem trabalho",
         [&](const auto &a) {
             EXPECT_FALSE(a.temPendencias(*cx));
             esquece();
         },
         0},
        {"verificada com trabalho",
         [&](const auto &a) {
             esquece();
             EXPECT_TRUE(a.temPendencias(*cx));
         },
         1},
        {"sem verificação", [&](const auto &) { esquece(); }, 1},
        {"outra conexão verificada",
         [&](const auto &a) {
             EXPECT_FALSE(a.temPendencias(*segunda));
             esquece();
         },
         1},
        {"verificação já usada",
         [&](const auto &a) {
             EXPECT_FALSE(a.temPendencias(*cx));
             EXPECT_TRUE(a.executar(*cx, {}).executados.isEmpty());
             esquece();
         },
         1},
    };
    ASSERT_TRUE(AtualizadorBanco(*cx, {conta}, {}).executar().ok());
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const dbupdate::AtualizacaoDoInicio inicio = dbupdate::atualizacaoDoInicio({conta}, {});
        c.antes(inicio);
        const int antes = linhas(*cx, QStringLiteral("T_VEZES"));
        const dbupdate::RelatorioAtualizacao r = inicio.executar(*cx, {});
        EXPECT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(linhas(*cx, QStringLiteral("T_VEZES")) - antes, c.vezes);
        // What a skipped run leaves is found by the next start.
        if (c.vezes == 0) {
            ASSERT_TRUE(AtualizadorBanco(*cx, {conta}, {}).executar().ok());
        }
    }
}
