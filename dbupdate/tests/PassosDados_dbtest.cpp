// Steps that do more than create: sequences started from the numbers in use, a key rebuilt under
// its name, a reference of an older installation taken off before its column goes, and names read
// from the catalogue written into DDL only checked and quoted.
#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

// A database built by the steps before `passo`, as an installation that has not run it yet.
std::unique_ptr<db::Conexao> ateAntesDe(const BancoTeste &banco, const char *passo)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto corte = std::find_if(todos.begin(), todos.end(),
                                    [&](const dbupdate::Passo &p) { return p.nome == QLatin1String(passo); });
    EXPECT_NE(corte, todos.end()) << passo;
    auto cx = banco.conectar();
    const auto r = AtualizadorBanco(*cx, {todos.begin(), corte}).executar();
    EXPECT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    return cx;
}

void atualizaTudo(db::Conexao &cx)
{
    const auto r = AtualizadorBanco(cx, dbupdate::passosDoSistema()).executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
}

bool existeRestricao(db::Conexao &cx, const char *nome)
{
    return !cx.consultar(S("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = :N"),
                         {{S("N"), QString::fromUtf8(nome)}})
                .vazio();
}

void esquemaComoONovo(db::Conexao &cx)
{
    BancoTeste novo;
    auto cn = novo.conectar();
    const QStringList esperado = teste::descricaoEsquema(*cn), atual = teste::descricaoEsquema(cx);
    EXPECT_EQ(atual, esperado) << teste::diferencaDescricoes(esperado, atual).toStdString();
}

} // namespace

TEST(IdentificadorCitado, NomesDoCatalogoViramUmSoNome)
{
    const struct
    {
        const char *nome, *citado;
    } bons[] = {
        {"PK_ECFGERAL", "\"PK_ECFGERAL\""},
        {"PK_ECFGERAL      ", "\"PK_ECFGERAL\""}, // the catalogue pads its names
        {"Obs", "\"Obs\""},
        {"chave \"ecf\"", "\"chave \"\"ecf\"\"\""},
        {"X; DROP TABLE CLIENTE", "\"X; DROP TABLE CLIENTE\""},
        {"A234567890123456789012345678901", "\"A234567890123456789012345678901\""}, // 31: the longest
    };
    for (const auto &c : bons)
        EXPECT_EQ(dbupdate::identificadorCitado(QString::fromUtf8(c.nome)), QString::fromUtf8(c.citado))
            << c.nome;
    for (const char *ruim : {"", "   ", "A2345678901234567890123456789012", "PK\nX"})
        EXPECT_THROW(dbupdate::identificadorCitado(QString::fromUtf8(ruim)), db::ErroUso) << ruim;
}

// Each branch's prescription sequence is made with the update and starts past the branch's highest
// number; a sequence the numbering made before keeps a value already past it.
TEST(PassosDados, GeradoresDeReceitaPartemDoMaiorNumeroDaFilial)
{
    BancoTeste banco(BancoTeste::Conteudo::Vazio);
    auto cx = ateAntesDe(banco, "Receitas_GeradoresPorFilial");
    const struct
    {
        const char *filial;
        int maiorReceita; // 0: none
        int geradorAntes; // -1: the numbering had not made it
        qint64 esperado;
    } casos[] = {
        {"01", 41, -1, 41},
        {"02", 0, -1, 0},
        {"03", 41, 50, 50},
        {"04", 9, 5, 9},
    };
    for (const auto &c : casos) {
        const QString f = QString::fromLatin1(c.filial);
        cx->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES (:F, :F) "
                       "MATCHING (CODEMPRESA)"),
                     {{S("F"), f}});
        for (int n : {1, c.maiorReceita})
            if (n > 0 && c.maiorReceita > 0)
                cx->executar(
                    S("INSERT INTO CAB_RECEITAOFTALMOLOGICA (CODIGO, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, "
                      "CODCLIENTE, NUMRECEITA) VALUES (:C, :F, '00000001', '55', '00000001', :N)"),
                    {{S("C"), QString::number(n)}, {S("F"), f}, {S("N"), n}});
        if (c.geradorAntes >= 0) {
            cx->executarDireto(S("CREATE SEQUENCE GEN_RECEITA") + f);
            cx->gerador(S("GEN_RECEITA") + f, c.geradorAntes);
        }
    }
    // A code that cannot name a sequence is left to the numbering, which refuses it.
    cx->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('X;', 'X') "
                   "MATCHING (CODEMPRESA)"));

    atualizaTudo(*cx);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.filial);
        EXPECT_EQ(cx->gerador(S("GEN_RECEITA") + QLatin1String(c.filial), 0), c.esperado);
    }
    EXPECT_TRUE(cx->consultar(S("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME STARTING WITH "
                                "'GEN_RECEITAX'"))
                    .vazio());
}

// The change cheques' key takes the register's name, whatever name it had; the rows stay and the key
// still refuses a cheque registered twice.
TEST(PassosDados, ChaveDosChequesTrocoGanhaONomeDoCadastro)
{
    for (const char *chaveAntiga : {"PK_CHEQUETROCO", "chave \"do\" cheque"}) {
        SCOPED_TRACE(chaveAntiga);
        BancoTeste banco(BancoTeste::Conteudo::Vazio);
        auto cx = ateAntesDe(banco, "PostoMovimento_ChaveChequeTroco");
        if (QLatin1String(chaveAntiga) != QLatin1String("PK_CHEQUETROCO")) {
            cx->executarDireto(S("ALTER TABLE CHEQUETROCO DROP CONSTRAINT PK_CHEQUETROCO"));
            cx->executarDireto(S("ALTER TABLE CHEQUETROCO ADD CONSTRAINT ") +
                               dbupdate::identificadorCitado(QString::fromUtf8(chaveAntiga)) +
                               S(" PRIMARY KEY (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE)"));
        }
        const QString cheque =
            S("INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, "
              "EMITIDO) VALUES ('01', '0001', '00001', '123', :N, 'N')");
        for (const char *n : {"000010", "000011"})
            cx->executar(cheque, {{S("N"), QString::fromLatin1(n)}});

        atualizaTudo(*cx);
        EXPECT_TRUE(existeRestricao(*cx, "PK_CHTROCO001"));
        EXPECT_FALSE(existeRestricao(*cx, chaveAntiga));
        EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM CHEQUETROCO")).primeira().inteiro(u"N"), 2);
        EXPECT_THROW(cx->executar(cheque, {{S("N"), S("000010")}}), db::ErroChaveDuplicada);
        esquemaComoONovo(*cx);
    }
}

// An older installation made the loyalty code unique and the pump dispensings referred to it: the
// update takes the reference off and the column goes in the same run, the dispensings keeping their
// codes.
TEST(PassosDados, ReferenciaAoCartaoFidelidadeSaiAntesDaColuna)
{
    BancoTeste banco(BancoTeste::Conteudo::Vazio);
    auto cx = ateAntesDe(banco, "Fornecedores_SemReferenciaCartaoFidelidade");
    cx->executarDireto(S("DROP INDEX VENDEND_CODFID"));
    cx->executarDireto(S("ALTER TABLE VENDEND ADD CONSTRAINT UNQ_VENDEND_CODFID UNIQUE (CODFID)"));
    cx->executarDireto(S("CREATE TABLE MVABAST (DATA DATA, CODFID VARCHAR(16), CONSTRAINT FK_CODFID FOREIGN "
                         "KEY (CODFID) REFERENCES VENDEND (CODFID))"));
    cx->executar(S("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODFID) VALUES ('0001', 'ANA', 'F0000001')"));
    cx->executar(S("INSERT INTO MVABAST (DATA, CODFID) VALUES ('2024-05-02', 'F0000001')"));

    atualizaTudo(*cx);
    EXPECT_FALSE(existeRestricao(*cx, "FK_CODFID"));
    EXPECT_TRUE(cx->consultar(S("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'VENDEND' AND "
                                "RDB$FIELD_NAME = 'CODFID'"))
                    .vazio());
    EXPECT_EQ(cx->consultar(S("SELECT CODFID FROM MVABAST")).primeira().texto(u"CODFID"), S("F0000001"));
    cx->executar(S("INSERT INTO MVABAST (DATA, CODFID) VALUES ('2024-05-03', 'SEM VENDEDOR')"));
    esquemaComoONovo(*cx);
}

// A column an installation added to the receivable movements under a quoted name is compared as
// the others when rows written twice over are told apart.
TEST(PassosDados, ColunaDeNomeCitadoEntraNaComparacaoDosMovimentos)
{
    BancoTeste banco(BancoTeste::Conteudo::Vazio);
    auto cx = ateAntesDe(banco, "Financeiro_MoviRecSemDuplicados");
    cx->executarDireto(S("ALTER TABLE MOVIREC ADD \"Obs\" VARCHAR(10)"));
    const QString mov =
        S("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
          "VALORMOV, \"Obs\") VALUES ('01', 'AV', :D, '00000001', '01', '000000000001', 10, :O)");
    cx->executar(mov, {{S("D"), S("1-A")}, {S("O"), S("x")}});
    cx->executar(mov, {{S("D"), S("1-A")}, {S("O"), S("x")}}); // the same movement twice

    atualizaTudo(*cx);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM MOVIREC")).primeira().inteiro(u"N"), 1);
}

// Each branch's pre-sale sequence is made with the update and starts past the branch's highest
// pre-sale order (type "55"); other order types do not count.
TEST(PassosDados, GeradoresDePreVendaPartemDoMaiorPedidoDaFilial)
{
    BancoTeste banco(BancoTeste::Conteudo::Vazio);
    auto cx = ateAntesDe(banco, "Pdv_GeradoresPreVenda");
    for (const char *f : {"01", "02"})
        cx->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES (:F, :F) "
                       "MATCHING (CODEMPRESA)"),
                     {{S("F"), QLatin1String(f)}});
    const struct
    {
        const char *filial, *tipo, *pedido;
    } pedidos[] = {{"01", "55", "00000007"},
                   {"01", "55", "00000012"},
                   {"01", "51", "00000099"},
                   {"02", "51", "00000050"}};
    for (const auto &p : pedidos)
        cx->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES (:F, :T, :P, "
              "'00000001')"),
            {{S("F"), QLatin1String(p.filial)},
             {S("T"), QLatin1String(p.tipo)},
             {S("P"), QLatin1String(p.pedido)}});

    atualizaTudo(*cx);
    EXPECT_EQ(cx->gerador(S("GENPDV01"), 0), 12);
    EXPECT_EQ(cx->gerador(S("GENPDV02"), 0), 0);
}
