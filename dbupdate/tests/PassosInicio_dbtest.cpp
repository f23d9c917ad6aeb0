#include "dbupdate/AtualizadorBanco.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

std::map<QString, QString> camposDe(db::Conexao &cx, const QString &tabela)
{
    std::map<QString, QString> campos;
    for (const db::Linha &l : cx.consultar(
             QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO, TRIM(RDB$FIELD_SOURCE) AS DOMINIO "
                            "FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :PTABELA"),
             {{QStringLiteral("PTABELA"), tabela}}))
        campos[l.texto(u"CAMPO")] = l.texto(u"DOMINIO");
    return campos;
}

QStringList nomesDosPassos()
{
    QStringList nomes;
    for (const dbupdate::Passo &p : dbupdate::passosDoSistema())
        nomes << p.nome;
    return nomes;
}

int linhas(db::Conexao &cx, const QString &tabela)
{
    return int(
        cx.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(tabela)).primeira().inteiro(u"N"));
}

// Everything a run could change: the schema, the row count of every table and the register with
// its times.
QStringList retrato(db::Conexao &cx)
{
    QStringList r = teste::descricaoEsquema(cx);
    for (const db::Linha &l : cx.consultar(QStringLiteral(
             "SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
             "AND RDB$VIEW_BLR IS NULL ORDER BY 1")))
        r << QStringLiteral("%1=%2").arg(l.texto(u"T")).arg(linhas(cx, l.texto(u"T")));
    for (const db::Linha &l : cx.consultar(QStringLiteral(
             "SELECT NOME || '@' || CAST(EXECUTADO AS VARCHAR(30)) AS X FROM ATUALIZACAOBD ORDER BY NOME")))
        r << l.texto(u"X");
    return r;
}

// The schema itself is checked against its description (Esquema_dbtest.cpp).
TEST(PassosInicio, BancoVazioRecebeTodosOsPassosEOEsquemaDeUmBancoNovo)
{
    BancoTeste banco(BancoTeste::Conteudo::Vazio);
    auto cx = banco.conectar();
    const auto r = AtualizadorBanco(*cx, dbupdate::passosDoSistema()).executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.executados, nomesDosPassos());

    // Built here (through the server when the tests use one) as the template was built.
    BancoTeste modelo;
    auto cm = modelo.conectar();
    const QStringList esperado = teste::descricaoEsquema(*cm), atual = teste::descricaoEsquema(*cx);
    EXPECT_TRUE(atual == esperado) << teste::diferencaDescricoes(esperado, atual).toStdString();
}

TEST(PassosInicio, SegundaExecucaoNaoFazNadaENaoMudaNada)
{
    BancoTeste banco; // the schema model, built by every step
    auto cx = banco.conectar();
    const QStringList antes = retrato(*cx);
    AtualizadorBanco atualizador(*cx, dbupdate::passosDoSistema());
    EXPECT_TRUE(atualizador.pendentes().isEmpty());
    const auto r = atualizador.executar();
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.executados.isEmpty());
    EXPECT_EQ(retrato(*cx), antes);
}

TEST(PassosInicio, SementesDeUmBancoNovoUmaVez)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    // Run the steps once more as if none was recorded: the seeds must not double, nor the schema
    // change.
    const QStringList esquema = teste::descricaoEsquema(*cx);
    cx->executar(QStringLiteral("DELETE FROM ATUALIZACAOBD"));
    ASSERT_TRUE(AtualizadorBanco(*cx, dbupdate::passosDoSistema()).executar().ok());
    const QStringList depois = teste::descricaoEsquema(*cx);
    EXPECT_TRUE(depois == esquema) << teste::diferencaDescricoes(esquema, depois).toStdString();

    struct Semente
    {
        const char *tabela;
        const char *consulta; // one row expected
    };
    const Semente sementes[] = {
        {"EMPRESA", "SELECT 1 FROM EMPRESA WHERE EMPRESA = 'CorvanePosto'"},
        {"FILIAIS",
         "SELECT 1 FROM FILIAIS WHERE CODEMPRESA = '01' AND NOMEEMPRESA = 'Matriz' AND FILIALATIVA = 'S'"},
        {"PARACAD", "SELECT 1 FROM PARACAD WHERE ANOBASE = 50 AND USARINTEG = 'N' AND LOGOTIPO IS NULL"},
        {"PARAFAT", "SELECT 1 FROM PARAFAT"},
        {"PARAPESQ", "SELECT 1 FROM PARAPESQ WHERE CHAVE1 = 'Código Produto' AND CHAVE2 = 'Referência' "
                     "AND CHAVE3 = 'Referência Fabricante'"},
        {"PARAPOSTO",
         "SELECT 1 FROM PARAPOSTO WHERE TOLERANCIATURNOPROG = '00:00' AND TIPOARREDONDAMENTO = 0"},
    };
    for (const Semente &s : sementes) {
        EXPECT_EQ(linhas(*cx, QLatin1String(s.tabela)), 1) << s.tabela;
        EXPECT_EQ(cx->consultar(QString::fromUtf8(s.consulta)).quantidade(), 1) << s.tabela;
    }
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CHAVE1 FROM PARAPESQ")).primeira().texto(u"CHAVE1"),
              QStringLiteral("Código Produto"));
    // No users and no passwords come with a new database.
    for (const char *vazia :
         {"CADUSUA", "ACESSOS", "IMAGEMFUNDO", "RELATORP", "RLPADRAO", "PARAMECF", "CDOPERC"})
        EXPECT_EQ(linhas(*cx, QLatin1String(vazia)), 0) << vazia;
}

TEST(PassosInicio, BancoAntigoGanhaOQueFaltaESemSementes)
{
    BancoTeste banco(BancoTeste::Conteudo::Vazio);
    auto cx = banco.conectar();
    // Start tables of an older database: fewer columns, rows of their own.
    cx->executarDireto(QStringLiteral("CREATE TABLE FILIAIS (CODEMPRESA VARCHAR(2) NOT NULL PRIMARY KEY)"));
    cx->executarDireto(QStringLiteral("CREATE TABLE EMPRESA (EMPRESA VARCHAR(60))"));
    cx->executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA) VALUES ('03')"));
    cx->executar(QStringLiteral("INSERT INTO EMPRESA (EMPRESA) VALUES (:PNOME)"),
                 {{QStringLiteral("PNOME"), QStringLiteral("Posto Antigo")}});

    const auto r = AtualizadorBanco(*cx, dbupdate::passosDoSistema()).executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();

    const std::map<QString, QString> filiais = camposDe(*cx, QStringLiteral("FILIAIS"));
    for (const char *campo : {"NOMEEMPRESA", "ESTADO", "FILIALATIVA"})
        EXPECT_EQ(filiais.count(QLatin1String(campo)), 1u) << campo;
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODEMPRESA FROM FILIAIS")).primeira().texto(u"CODEMPRESA"),
              QStringLiteral("03"));
    EXPECT_EQ(linhas(*cx, QStringLiteral("FILIAIS")), 1);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT EMPRESA FROM EMPRESA")).primeira().texto(u"EMPRESA"),
              QStringLiteral("Posto Antigo"));
    EXPECT_EQ(linhas(*cx, QStringLiteral("EMPRESA")), 1);
}

} // namespace
