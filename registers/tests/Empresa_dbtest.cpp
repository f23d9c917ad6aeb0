#include "dbupdate/Passos.h"
#include "registers/CadastrosEmpresa.h"
#include "registers/GenPDV.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TiragemDupla.h"

#include <QSet>

#include <memory>

#include <gtest/gtest.h>

using namespace cadastros;

namespace {

// The order table belongs to the order screen; the generator reads only these columns.
void criaPedidoc(db::Conexao &c)
{
    // An update step makes it in a full schema.
    if (c.consultar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PEDIDOC'"))
            .vazio())
        c.executarDireto(QStringLiteral(
            "CREATE TABLE PEDIDOC (CODEMPRESA VARCHAR(2), TIPOPEDIDO VARCHAR(2), CODPEDIDO VARCHAR(8))"));
}

void pedido(db::Conexao &c, const char *filial, const char *tipo, int numero)
{
    c.executar(
        QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES (:PE, :PT, :PC)"),
        {{QStringLiteral("PE"), QString::fromLatin1(filial)},
         {QStringLiteral("PT"), QString::fromLatin1(tipo)},
         {QStringLiteral("PC"), QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))}});
}

bool existeGerador(db::Conexao &c, const QString &nome)
{
    return !c.consultar(QStringLiteral("SELECT 1 AS X FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :PN"),
                        {{QStringLiteral("PN"), nome}})
                .vazio();
}

} // namespace

// The tables, columns and indexes are in the schema's description (dbupdate/tests/esquema.txt).
TEST(EmpresaEsquema, FilialInicialESemTabelaDeOutraArea)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    dbupdate::Esquema e(*c);
    // The first branch of a new database is still there, active.
    auto r = c->consultar(QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA, FILIALATIVA FROM FILIAIS"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"CODEMPRESA"), QStringLiteral("01"));
    EXPECT_EQ(r.primeira().texto(u"NOMEEMPRESA"), QStringLiteral("Matriz"));
    EXPECT_EQ(r.primeira().texto(u"FILIALATIVA"), QStringLiteral("S"));
}

TEST(EmpresaEsquema, PassoRepetidoNaoAlteraNada)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("INSERT INTO CAUSINV (CODCAUSA, DESCRICAO) VALUES ('001', 'QUEBRA')"));
    for (const dbupdate::Passo &p : dbupdate::passosEmpresa()) {
        c->iniciarTransacao();
        dbupdate::Esquema e(*c);
        p.esquema(e);
        c->confirmarTransacao();
    }
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT DESCRICAO FROM CAUSINV")).primeira().texto(u"DESCRICAO"),
              QStringLiteral("QUEBRA"));
}

TEST(GenPDV, SemTabelaDePedidosNumeraPorFilial)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TGenPDV g(*c);
    EXPECT_EQ(g.FProximoCodPedido(QStringLiteral("01")), 1);
    EXPECT_EQ(g.FProximoCodPedido(QStringLiteral("01")), 2);
    EXPECT_EQ(g.FProximoCodPedido(QStringLiteral("2")), 1); // "02", a sequence of its own
    EXPECT_TRUE(existeGerador(*c, QStringLiteral("GENPDV02")));
    EXPECT_EQ(g.FProximoCodPedido(QStringLiteral("01")), 3);
}

TEST(GenPDV, PulaNumerosUsadosPorPedidosDoBalcaoDaFilial)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    criaPedidoc(*c);
    pedido(*c, "01", "55", 1);
    pedido(*c, "01", "55", 2);
    pedido(*c, "01", "55", 4);
    pedido(*c, "01", "50", 3); // another order type does not count
    pedido(*c, "02", "55", 3); // nor another branch
    TGenPDV g(*c);
    EXPECT_EQ(g.FProximoCodPedido(QStringLiteral("01")), 3);
    EXPECT_EQ(g.FProximoCodPedido(QStringLiteral("01")), 5);
    // The generator stands past the skipped numbers.
    EXPECT_EQ(c->gerador(QStringLiteral("GENPDV01"), 0), 5);
}

TEST(GenPDV, DentroDaTransacaoDoChamador)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    criaPedidoc(*c);
    c->iniciarTransacao();
    pedido(*c, "03", "55", 1); // not yet committed, but seen by its own transaction
    TGenPDV g(*c);
    EXPECT_EQ(g.FProximoCodPedido(QStringLiteral("03")), 2);
    c->desfazerTransacao();
    EXPECT_TRUE(existeGerador(*c, QStringLiteral("GENPDV03")));
}

TEST(GenPDV, CodigoDeFilialInvalidoNaoViraObjeto)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    TGenPDV g(*c);
    // The update made the sequences of the branches the database had; no other may appear.
    const auto geradores = [&] {
        QStringList nomes;
        for (const db::Linha &l : c->consultar(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) AS N FROM "
                                                              "RDB$GENERATORS WHERE RDB$GENERATOR_NAME "
                                                              "STARTING WITH 'GENPDV' ORDER BY 1")))
            nomes << l.texto(u"N");
        return nomes;
    };
    const QStringList antes = geradores();
    for (const char *codigo : {"", "001", "0;", "1 OR 1", "é"}) {
        SCOPED_TRACE(codigo);
        EXPECT_THROW(g.FProximoCodPedido(QString::fromUtf8(codigo)), shell::ErroNegocio);
    }
    EXPECT_EQ(geradores(), antes);
}

TEST(GenPDV, DuasConexoesAoMesmoTempoNuncaRecebemOMesmoNumero)
{
    teste::BancoTeste banco;
    {
        auto c = banco.conectar();
        criaPedidoc(*c);
        for (int n : {3, 4, 5, 10, 11, 20, 31, 32, 33})
            pedido(*c, "01", "55", n);
    }
    constexpr int porConexao = 40;
    const teste::TiragemDupla t = teste::tiraAoMesmoTempo(banco, porConexao, [](db::Conexao &c) {
        return qint64(TGenPDV(c).FProximoCodPedido(QStringLiteral("01")));
    });
    ASSERT_EQ(t.erros[0], "");
    ASSERT_EQ(t.erros[1], "");
    QSet<qint64> todos;
    for (const auto &lista : t.numeros)
        for (qint64 n : lista) {
            EXPECT_FALSE(todos.contains(n)) << n;
            todos.insert(n);
        }
    EXPECT_EQ(todos.size(), 2 * porConexao);
    for (int usado : {3, 4, 5, 10, 11, 20, 31, 32, 33})
        EXPECT_FALSE(todos.contains(usado)) << usado;
}

TEST(ValidacoesEmpresa, FilialComEstadoEPeriodos)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"));
    const QDate d1(2026, 1, 1), d2(2026, 12, 31);
    struct Caso
    {
        const char *nome;
        Registro r;
        QString esperado;
        QString campo{}; // the field the refusal sends the focus to
    };
    const QString periodo = QStringLiteral("A data inicial do período não pode ser maior que a data final!");
    const std::vector<Caso> casos{
        {"estado cadastrado", {{QStringLiteral("ESTADO"), QStringLiteral("SP")}}, QString()},
        {"estado em minúsculas", {{QStringLiteral("ESTADO"), QStringLiteral("sp")}}, QString()},
        {"estado em branco", {{QStringLiteral("ESTADO"), QString()}}, QString()},
        {"estado desconhecido",
         {{QStringLiteral("ESTADO"), QStringLiteral("ZZ")}},
         QStringLiteral("Estado não cadastrado!"),
         QStringLiteral("ESTADO")},
        {"contábil em ordem",
         {{QStringLiteral("LANCINICIO"), d1}, {QStringLiteral("LANCFIM"), d2}},
         QString()},
        {"contábil invertido",
         {{QStringLiteral("LANCINICIO"), d2}, {QStringLiteral("LANCFIM"), d1}},
         periodo,
         QStringLiteral("LANCINICIO")},
        {"fiscal invertido",
         {{QStringLiteral("ABERTOINIFISC"), d2}, {QStringLiteral("ABERTOFIMFISC"), d1}},
         periodo,
         QStringLiteral("ABERTOINIFISC")},
        {"só o início",
         {{QStringLiteral("ABERTOINIFISC"), d2}, {QStringLiteral("ABERTOFIMFISC"), db::Nulo}},
         QString()},
    };
    for (Caso k : casos) {
        const shell::Recusa r = FValidaFilial(*c, k.r);
        EXPECT_EQ(r.texto, k.esperado) << k.nome;
        EXPECT_EQ(r.campo, k.campo) << k.nome;
    }
    // The state typed in small letters is stored as the seeded one.
    Registro minusculas{{QStringLiteral("ESTADO"), QStringLiteral("sp")}};
    EXPECT_TRUE(FValidaFilial(*c, minusculas).aceita());
    EXPECT_EQ(db::paraTexto(minusculas[QStringLiteral("ESTADO")]), QStringLiteral("SP"));
}

TEST(ValidacoesEmpresa, BairroUnicoPorCidade)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(
        QStringLiteral("INSERT INTO BAIRROS (CODBAIRRO, CODCIDADE, NOMEBAIRRO) VALUES ('000001', '00001', "
                       "'CENTRO')"));
    const auto bairro = [](const char *cod, const char *cidade, const char *nome) {
        Registro r{{QStringLiteral("CODCIDADE"), QString::fromLatin1(cidade)},
                   {QStringLiteral("NOMEBAIRRO"), QString::fromLatin1(nome)}};
        r[QStringLiteral("CODBAIRRO")] = *cod ? db::Valor(QString::fromLatin1(cod)) : db::Nulo;
        return r;
    };
    const QString repetido = QStringLiteral("Bairro já cadastrado nesta cidade!");
    EXPECT_EQ(FValidaBairro(*c, bairro("", "00001", "CENTRO")), repetido);        // a new one
    EXPECT_EQ(FValidaBairro(*c, bairro("000002", "00001", "CENTRO")), repetido);  // another one altered
    EXPECT_EQ(FValidaBairro(*c, bairro("000001", "00001", "CENTRO")), QString()); // itself
    EXPECT_EQ(FValidaBairro(*c, bairro("", "00002", "CENTRO")), QString());       // another city
}

TEST(ValidacoesEmpresa, MudancaVaiParaAuditoriaEIntegracaoQuandoLigadas)
{
    struct Caso
    {
        const char *usarLog;
        bool integracao;
        const char *acao;
        int movlog, mvinteg;
    };
    const Caso casos[] = {
        {"N", false, "I", 0, 0},
        {"S", false, "I", 1, 0},
        {"N", true, "A", 0, 1},
        {"S", true, "E", 1, 1},
    };
    const Registro r{{QStringLiteral("CODCAUSA"), QStringLiteral("007")},
                     {QStringLiteral("DESCRICAO"), QStringLiteral("QUEBRA")}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.usarLog) + (k.integracao ? " integra " : " ") + k.acao);
        teste::BancoTeste banco;
        auto c = banco.conectar();
        c->executar(QStringLiteral("UPDATE PARACAD SET USARLOG = :P"),
                    {{QStringLiteral("P"), QLatin1String(k.usarLog)}});
        shell::Sessao sessao;
        sessao.UsarIntegracao = k.integracao;
        PRegistraMudanca(*c, sessao, descricaoCausas(), r, QLatin1String(k.acao));
        auto log = c->consultar(QStringLiteral("SELECT NOMETAB, CHAVE, ACAO FROM MOVLOG"));
        ASSERT_EQ(log.quantidade(), k.movlog);
        if (k.movlog) {
            EXPECT_EQ(log.primeira().texto(u"NOMETAB"), QStringLiteral("CAUSINV"));
            EXPECT_EQ(log.primeira().texto(u"CHAVE"), QStringLiteral("007"));
        }
        auto integ = c->consultar(QStringLiteral("SELECT ACAO, TABELA, CHAVE, CAMPO1 FROM MVINTEG"));
        ASSERT_EQ(integ.quantidade(), k.mvinteg);
        if (k.mvinteg) {
            EXPECT_EQ(integ.primeira().texto(u"ACAO"), QLatin1String(k.acao));
            EXPECT_EQ(integ.primeira().texto(u"CHAVE"), QStringLiteral("007;"));
            // A deletion sends only the key.
            EXPECT_EQ(integ.primeira().texto(u"CAMPO1").contains(QStringLiteral("QUEBRA")),
                      QLatin1String(k.acao) != QLatin1String("E"));
        }
    }
}
