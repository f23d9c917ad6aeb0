#include "dbupdate/AtualizadorBanco.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

struct TabelaEsperada
{
    QString nome;
    QStringList chave;                 // primary key columns in order; empty: no key
    std::map<QString, QString> campos; // column -> domain, key columns included
};

// What the start of the program opens, as it must be in a new database.
const std::vector<TabelaEsperada> &tabelasInicio()
{
    static const std::vector<TabelaEsperada> t = {
        {"EMPRESA", {}, {{"EMPRESA", "VARCHAR60"}}},
        {"FILIAIS",
         {"CODEMPRESA"},
         {{"CODEMPRESA", "VARCHAR2"},
          {"NOMEEMPRESA", "VARCHAR50"},
          {"ESTADO", "VARCHAR2"},
          {"FILIALATIVA", "VARCHAR1"}}},
        {"PARACAD",
         {},
         {{"ANOBASE", "INTEIRO"},
          {"USARINTEG", "VARCHAR1"},
          {"LOGOTIPO", "VARCHAR250"},
          {"CONFIGIMPRESSORAPORFILIAL", "VARCHAR1"},
          {"ACESSACADUSUARIOSOMENTESERVIDOR", "VARCHAR1"}}},
        {"PARAFAT", {}, {{"UTILIZACONTROLEENTREGA", "VARCHAR1"}}},
        {"PARAPESQ", {}, {{"CHAVE1", "VARCHAR30"}, {"CHAVE2", "VARCHAR30"}, {"CHAVE3", "VARCHAR30"}}},
        {"PARAPOSTO", {}, {{"TOLERANCIATURNOPROG", "VARCHAR8"}, {"TIPOARREDONDAMENTO", "INTEIRO"}}},
        {"PARAMECF", {"CODEMPRESA"}, {{"CODEMPRESA", "VARCHAR2"},         {"GRUPOCOMBUSTIVEL", "VARCHAR3"},
                                      {"VALIDAREST", "VARCHAR1"},         {"IMPDADOSCLIENTE", "VARCHAR1"},
                                      {"ATUALIZAEST", "VARCHAR1"},        {"TPDOCRECPAD", "VARCHAR2"},
                                      {"CONTACXSAN", "VARCHAR7"},         {"CONTACXSUP", "VARCHAR7"},
                                      {"QUANTMAXIMP", "NUMERICO"},        {"TPDOCDINHEIRO", "VARCHAR2"},
                                      {"TPDOCCARTAO", "VARCHAR2"},        {"TPDOCCONVENIO", "VARCHAR2"},
                                      {"TPDOCRECEBER", "VARCHAR2"},       {"TPDOCCHEQUE", "VARCHAR2"},
                                      {"TPDOCPREDATADO", "VARCHAR2"},     {"TPDOCTICKET", "VARCHAR2"},
                                      {"NUMITENSSALAESPERA", "NUMERICO"}, {"TPDOCCARTAFRETE", "VARCHAR2"},
                                      {"TPDOCCTF", "VARCHAR2"},           {"CDOPERECF", "VARCHAR3"},
                                      {"CDOPERIMP", "VARCHAR3"}}},
        {"CDOPERC",
         {"CODOPER"},
         {{"CODOPER", "VARCHAR3"},
          {"DESCRICAO", "VARCHAR50"},
          {"TPOPERACAO", "VARCHAR1"},
          {"ATIVO", "VARCHAR1"}}},
        {"CADUSUA",
         {"USUARIO"},
         {{"USUARIO", "VARCHAR10"},
          {"SENHA", "VARCHAR25"},
          {"NOME", "VARCHAR40"},
          {"LOTACAO", "VARCHAR30"},
          {"RE", "VARCHAR20"},
          {"CARGO", "VARCHAR30"},
          {"RAMAL", "VARCHAR20"},
          {"DEPARTAMENTO", "VARCHAR20"},
          {"EQUIPAMENTO", "VARCHAR20"},
          {"IMPRESSORA", "VARCHAR20"},
          {"CODVENDEDOR", "VARCHAR4"},
          {"CODEMPRESA", "VARCHAR2"},
          {"CODCOMPRADOR", "VARCHAR3"},
          {"PODEMEXERDATA", "VARCHAR1"},
          {"ALFA", "VARCHAR5"}}},
        {"ACESSOS",
         {"USUARIO", "SISTEMAC", "OPCAOMENU"},
         {{"USUARIO", "VARCHAR10"},
          {"SISTEMAC", "VARCHAR3"},
          {"OPCAOMENU", "VARCHAR8"},
          {"NIVELACESS", "VARCHAR1"},
          {"EXTENSO", "VARCHAR100"}}},
        {"IMAGEMFUNDO", {"USUARIO"}, {{"USUARIO", "VARCHAR10"}, {"IMAGEM", "BLOBBINARIO"}}},
        {"RELATORP",
         {"SISTEMA", "OPCAOMENU", "CONFIGLOCAL"},
         {{"SISTEMA", "VARCHAR3"},
          {"OPCAOMENU", "VARCHAR50"},
          {"CONFIGLOCAL", "VARCHAR50"},
          {"NUMERORELATORIO", "INTEIRO"},
          {"TAMANHOFORM", "INTEIRO"},
          {"LINHASCABECALHO", "INTEIRO"},
          {"LINHASRODAPE", "INTEIRO"},
          {"PORTA", "VARCHAR100"},
          {"IMPRESSORA", "VARCHAR20"},
          {"COMPRESSAO", "VARCHAR10"},
          {"NEGRITO", "VARCHAR1"},
          {"EXPANDIDO", "VARCHAR1"},
          {"XL_P", "VARCHAR1"},
          {"ESTILOWINDOWS", "VARCHAR1"},
          {"PAISAGEM", "VARCHAR1"},
          {"TAMFONTEWIN", "INTEIRO"},
          {"ZOOM", "INTEIRO"}}},
        {"RLPADRAO",
         {"SISTEMA", "OPCAOMENU"},
         {{"SISTEMA", "VARCHAR3"},
          {"OPCAOMENU", "VARCHAR50"},
          {"TAMANHOFORM", "INTEIRO"},
          {"LINHASCABECALHO", "INTEIRO"},
          {"LINHASRODAPE", "INTEIRO"},
          {"PORTA", "VARCHAR100"},
          {"IMPRESSORA", "VARCHAR20"},
          {"COMPRESSAO", "VARCHAR10"},
          {"NEGRITO", "VARCHAR1"},
          {"EXPANDIDO", "VARCHAR1"},
          {"XL_P", "VARCHAR1"}}},
    };
    return t;
}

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

QStringList chaveDe(db::Conexao &cx, const QString &tabela)
{
    QStringList campos;
    for (const db::Linha &l :
         cx.consultar(QStringLiteral(
                          "SELECT TRIM(S.RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_CONSTRAINTS RC "
                          "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                          "WHERE RC.RDB$RELATION_NAME = :PTABELA AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                          "ORDER BY S.RDB$FIELD_POSITION"),
                      {{QStringLiteral("PTABELA"), tabela}}))
        campos << l.texto(u"CAMPO");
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

// Everything a run could change: user columns and their domains, indexes, generators, row
// counts of the start tables and the register with its times.
QStringList retrato(db::Conexao &cx)
{
    QStringList r;
    for (const db::Linha &l : cx.consultar(QStringLiteral(
             "SELECT TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) || ':' || TRIM(RDB$FIELD_SOURCE) "
             "|| ':' || COALESCE(RDB$NULL_FLAG, 0) AS X FROM RDB$RELATION_FIELDS "
             "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1")))
        r << l.texto(u"X");
    for (const db::Linha &l : cx.consultar(QStringLiteral(
             "SELECT TRIM(RDB$INDEX_NAME) || ':' || TRIM(RDB$RELATION_NAME) AS X FROM RDB$INDICES "
             "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1")))
        r << l.texto(u"X");
    for (const db::Linha &l : cx.consultar(QStringLiteral(
             "SELECT TRIM(RDB$FIELD_NAME) AS X FROM RDB$FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
             "AND RDB$FIELD_NAME NOT STARTING WITH 'RDB$' ORDER BY 1")))
        r << l.texto(u"X");
    for (const TabelaEsperada &t : tabelasInicio())
        r << QStringLiteral("%1=%2").arg(t.nome).arg(linhas(cx, t.nome));
    for (const db::Linha &l : cx.consultar(QStringLiteral(
             "SELECT NOME || '@' || CAST(EXECUTADO AS VARCHAR(30)) AS X FROM ATUALIZACAOBD ORDER BY NOME")))
        r << l.texto(u"X");
    return r;
}

TEST(PassosInicio, BancoVazioRecebeDominiosETabelasDoInicio)
{
    BancoTeste banco(BancoTeste::Conteudo::Vazio);
    auto cx = banco.conectar();
    const auto r = AtualizadorBanco(*cx, dbupdate::passosDoSistema()).executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.executados, nomesDosPassos());

    // Domain -> type code, length in characters, scale, blob subtype (RDB$FIELDS).
    struct Dominio
    {
        const char *nome;
        int tipo, tamanho, escala, subtipo;
    };
    const Dominio dominios[] = {
        {"CHAR2", 14, 2, 0, 0},        {"VARCHAR1", 37, 1, 0, 0}, {"VARCHAR250", 37, 250, 0, 0},
        {"NUMERICO", 16, 0, -4, 1},    {"INTEIRO", 8, 0, 0, 0},   {"DATA", 12, 0, 0, 0},
        {"HORA", 13, 0, 0, 0},         {"DATAHORA", 35, 0, 0, 0}, {"BLOB50", 261, 0, 0, 1},
        {"BLOBBINARIO", 261, 0, 0, 0},
    };
    for (const Dominio &d : dominios) {
        const db::Resultado f = cx->consultar(
            QStringLiteral(
                "SELECT RDB$FIELD_TYPE AS TIPO, COALESCE(RDB$CHARACTER_LENGTH, 0) AS TAMANHO, "
                "COALESCE(RDB$FIELD_SCALE, 0) AS ESCALA, COALESCE(RDB$FIELD_SUB_TYPE, 0) AS SUBTIPO, "
                "COALESCE(RDB$FIELD_PRECISION, 0) AS PRECISAO FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :PNOME"),
            {{QStringLiteral("PNOME"), QString::fromLatin1(d.nome)}});
        ASSERT_EQ(f.quantidade(), 1) << d.nome;
        const db::Linha &l = f.primeira();
        EXPECT_EQ(l.inteiro(u"TIPO"), d.tipo) << d.nome;
        EXPECT_EQ(l.inteiro(u"TAMANHO"), d.tamanho) << d.nome;
        EXPECT_EQ(l.inteiro(u"ESCALA"), d.escala) << d.nome;
        EXPECT_EQ(l.inteiro(u"SUBTIPO"), d.subtipo) << d.nome;
        if (QLatin1String(d.nome) == QLatin1String("NUMERICO")) {
            EXPECT_EQ(l.inteiro(u"PRECISAO"), 18);
        }
    }

    for (const TabelaEsperada &t : tabelasInicio()) {
        // Later areas add their own columns to these tables: each expected one must be there.
        const std::map<QString, QString> campos = camposDe(*cx, t.nome);
        for (const auto &[campo, dominio] : t.campos) {
            const auto it = campos.find(campo);
            EXPECT_TRUE(it != campos.end() && it->second == dominio)
                << t.nome.toStdString() << "." << campo.toStdString();
        }
        EXPECT_EQ(chaveDe(*cx, t.nome), t.chave) << t.nome.toStdString();
    }
    EXPECT_TRUE(dbupdate::Esquema(*cx).existeIndice(QStringLiteral("FILIAIS2")));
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
    // Run the steps once more as if none was recorded: the seeds must not double.
    cx->executar(QStringLiteral("DELETE FROM ATUALIZACAOBD"));
    ASSERT_TRUE(AtualizadorBanco(*cx, dbupdate::passosDoSistema()).executar().ok());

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
