#include "products/ProdGrade.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <thread>

using namespace produtos;

namespace {

// Products: 000001 common grades (0001 AZUL, 0002 VERDE; 0003 VERMELHO registered but not its),
// 000002 without grades, 000003 composite (01 P / 02 M of division 1, 10 CURTA of division 2).
class ProdGradeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'CAMISA', 1)");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'OLEO', 0)");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000003', 'CALCA', 3)");
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')");
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')");
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0003', 'VERMELHO')");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 1)");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'CURTA', 2)");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE, CODGRADEBAIXAR) "
            "VALUES ('000001', '0001', '789001', 10.5, '0101')");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE, CODGRADEBAIXAR) "
            "VALUES ('000001', '0002', NULL, NULL, '')");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0110')");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000003', '0299')");
    }
    shell::Sessao sessao; // integration off unless a test turns it on

    void sql(const char *texto) { cx->executarDireto(QString::fromUtf8(texto)); }
    // "grade:barra:preco:baixar" per row of the product, by grade; "-" for NULL.
    QString linhas(db::Conexao &c, const char *codProd)
    {
        QStringList r;
        for (const db::Linha &l :
             c.consultar(QStringLiteral("SELECT * FROM PRODGRADE WHERE CODPROD = :P ORDER BY CODGRADE"),
                         {{QStringLiteral("P"), QString::fromLatin1(codProd)}})) {
            auto t = [&l](const char16_t *campo) {
                return l.nulo(campo) ? QStringLiteral("-") : l.texto(campo);
            };
            r << t(u"CODGRADE") + u':' + t(u"CODBARRA") + u':' +
                     (l.nulo(u"PRECOGRADE") ? QStringLiteral("-")
                                            : l.decimal(u"PRECOGRADE").normalizado().texto()) +
                     u':' + t(u"CODGRADEBAIXAR");
        }
        return r.join(u' ');
    }
    QString linhas(const char *codProd) { return linhas(*cx, codProd); }
    QString unidades(db::Conexao &c, const char *codProd)
    {
        QStringList r;
        for (const UnidadeProduto &u : FUnidadesProduto(c, QString::fromLatin1(codProd)))
            r << u.Unidade + u':' + u.MultDivide + u':' +
                     (u.FatorConversao ? u.FatorConversao->normalizado().texto() : QStringLiteral("-"));
        return r.join(u' ');
    }
    void grava(const ConjuntoGrades &conjunto, const char *codProd = "000001")
    {
        cx->iniciarTransacao();
        try {
            PGravaConjuntoGrades(*cx, sessao, QString::fromLatin1(codProd), conjunto);
        } catch (...) {
            cx->desfazerTransacao();
            throw;
        }
        cx->confirmarTransacao();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ProdGradeTest, CarregaAcrescentaALista)
{
    TColProdGrade lista;
    lista.FAdiciona(FParGradeBaixar(QStringLiteral("999999"), QStringLiteral("9999"), {}));
    lista.PCarrega(*cx, QStringLiteral("000001"), false);
    ASSERT_EQ(lista.quantidade(), 3); // the item already there is kept
    EXPECT_EQ(lista[0].CodGrade, QStringLiteral("9999"));
    EXPECT_EQ(lista[1].CodGrade, QStringLiteral("0001"));
    EXPECT_EQ(lista[1].CodBarra, QStringLiteral("789001"));
    EXPECT_EQ(lista[1].PrecoGrade, D("10.5"));
    EXPECT_EQ(lista[1].CodGradeBaixar, QStringLiteral("0101"));

    // Only linked rows: a NULL link is left out, an empty text kept.
    sql("UPDATE PRODGRADE SET CODGRADEBAIXAR = NULL WHERE CODPROD = '000003'");
    const struct
    {
        const char *codProd;
        QStringList grades;
    } casos[] = {{"000001", {"0001", "0002"}}, {"000003", {}}, {"000002", {}}};
    for (const auto &c : casos) {
        TColProdGrade l;
        l.PCarrega(*cx, QString::fromLatin1(c.codProd), true);
        QStringList grades;
        for (const TProdGrade &item : l)
            grades << item.CodGrade;
        EXPECT_EQ(grades, c.grades) << c.codProd;
    }
}

TEST_F(ProdGradeTest, DescricaoDaGrade)
{
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0001')");
    const struct
    {
        const char *codProd, *codGrade, *descricao;
    } casos[] = {
        {"000001", "0001", "AZUL"},
        {"000001", "0000", "GRADE PADRÃO"}, // even though the product has grades
        {"000002", "0001", "GRADE PADRÃO"}, // a product without grades, whatever it holds
        {"000001", "0003", ""},             // registered, but not the product's
        {"000003", "0110", "P CURTA"},
        {"000003", "0299", "M M"}, // second half missing: the one row found gives both
        {"000003", "0210", ""},    // not the product's
        {"999999", "0001", "GRADE PADRÃO"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TColProdGrade::PMontaDescricaoGrade(*cx, QString::fromLatin1(c.codProd),
                                                      QString::fromLatin1(c.codGrade)),
                  S(c.descricao))
            << c.codProd << " " << c.codGrade;

    const struct
    {
        const char *codGrade;
        int tipo;
        const char *descricao;
    } sub[] = {
        {"0110", 3, "P CURTA"}, {"0299", 3, "M "},    {"9910", 3, " CURTA"},
        {"0002", 1, "VERDE"},   {"0002", 2, "VERDE"}, {"0009", 1, ""},
    };
    for (const auto &c : sub)
        EXPECT_EQ(TColProdGrade::PMontaDescricaoSubGrade(*cx, QString::fromLatin1(c.codGrade), c.tipo),
                  S(c.descricao))
            << c.codGrade << " " << c.tipo;
}

TEST_F(ProdGradeTest, GravaGradeBaixar)
{
    TColProdGrade pares;
    pares.FAdiciona(FParGradeBaixar({}, QStringLiteral("0001"), QStringLiteral("0000")));
    pares.FAdiciona(FParGradeBaixar({}, QStringLiteral("0002"), QStringLiteral("0110")));
    pares.PAtribuiCodProd(QStringLiteral("000001"));
    const auto grava = [&] {
        for (const TProdGrade &par : pares)
            TColProdGrade::PGravaGradeBaixar(*cx, par);
    };
    cx->iniciarTransacao();
    grava();
    cx->desfazerTransacao(); // the caller's transaction decides
    EXPECT_EQ(linhas("000001"), QStringLiteral("0001:789001:10.5:0101 0002:-:-:"));
    cx->iniciarTransacao();
    grava();
    cx->confirmarTransacao();
    EXPECT_EQ(linhas("000001"), QStringLiteral("0001:789001:10.5:0000 0002:-:-:0110"));
}

TEST_F(ProdGradeTest, ConjuntoCarregado)
{
    ConjuntoGrades c;
    c.UnidadesPendentes = std::vector<UnidadeProduto>{{QStringLiteral("CX"), {}, {}}};
    c.carrega(*cx, QStringLiteral("000001"));
    EXPECT_EQ(c.GradesSelecionadas, QStringList({QStringLiteral("0001"), QStringLiteral("0002")}));
    EXPECT_EQ(c.CodBarraGrades, (QMap<QString, QString>{{QStringLiteral("0001"), QStringLiteral("789001")}}));
    EXPECT_EQ(c.PrecoGrades, (QMap<QString, Decimal>{{QStringLiteral("0001"), D("10.5")}}));
    EXPECT_EQ(c.GradesBaixar.gradeBaixar(QStringLiteral("0001")), QStringLiteral("0101"));
    EXPECT_FALSE(c.UnidadesPendentes.has_value()); // a shown product has nothing pending
    c.carrega(*cx, QStringLiteral("000002"));
    EXPECT_FALSE(c.temGrades());
    EXPECT_TRUE(c.GradesBaixar.vazia());
}

// The writer leaves PRODGRADE holding the set: kept grades in place with their link, removed ones
// deleted, new ones inserted without one; the set's own links written over.
TEST_F(ProdGradeTest, GravaConjunto)
{
    const struct
    {
        const char *caso;
        std::function<void(ConjuntoGrades &)> muda;
        const char *depois;
    } casos[] = {
        {"nada mudado", [](ConjuntoGrades &) {}, "0001:789001:10.5:0101 0002:-:-:"},
        {"preço e barra trocados, grade nova",
         [](ConjuntoGrades &c) {
             c.PrecoGrades[QStringLiteral("0001")] = D("0");
             c.CodBarraGrades[QStringLiteral("0002")] = QStringLiteral(" 555 ");
             c.GradesSelecionadas << QStringLiteral("0003");
             c.PrecoGrades[QStringLiteral("0003")] = D("7.25");
         },
         "0001:789001:0:0101 0002:555:-: 0003:-:7.25:-"},
        {"uma retirada",
         [](ConjuntoGrades &c) {
             c.GradesSelecionadas.removeAll(QStringLiteral("0001"));
             c.CodBarraGrades.remove(QStringLiteral("0001"));
         },
         "0002:-:-:"},
        {"todas retiradas", [](ConjuntoGrades &c) { c.limpa(); }, ""},
        {"pares refeitos",
         [](ConjuntoGrades &c) {
             c.GradesBaixar.PLimpa();
             c.GradesBaixar.FAdiciona(FParGradeBaixar({}, QStringLiteral("0002"), QStringLiteral("0210")));
             // a pair of a grade the set no longer has is not written anywhere
             c.GradesBaixar.FAdiciona(FParGradeBaixar({}, QStringLiteral("0009"), QStringLiteral("0110")));
         },
         "0001:789001:10.5:0101 0002:-:-:0210"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        sql("DELETE FROM PRODGRADE WHERE CODPROD = '000001'");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE, CODGRADEBAIXAR) "
            "VALUES ('000001', '0001', '789001', 10.5, '0101')");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE, CODGRADEBAIXAR) "
            "VALUES ('000001', '0002', NULL, NULL, '')");
        ConjuntoGrades c;
        c.carrega(*cx, QStringLiteral("000001"));
        caso.muda(c);
        grava(c);
        EXPECT_EQ(linhas("000001"), QString::fromLatin1(caso.depois));
        EXPECT_EQ(linhas("000003"), QStringLiteral("0110:-:-:- 0299:-:-:-")); // another product's untouched
    }
}

// A refused set writes nothing: everything is checked before the first change.
TEST_F(ProdGradeTest, ConjuntoRecusado)
{
    sql("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, DOCUMENTO) VALUES ('07', '000001', '0002', '2026-01-02', 'C', '00000001', 'S', '1')");
    const struct
    {
        const char *caso;
        std::function<void(ConjuntoGrades &)> muda;
        const char *mensagem;
    } casos[] = {
        {"preço negativo",
         [](ConjuntoGrades &c) {
             c.GradesSelecionadas << QStringLiteral("0003");
             c.PrecoGrades[QStringLiteral("0003")] = D("-1");
         },
         "O Preço da grade 0003 deve ser maior que 0(Zero)!"},
        {"barra de 21",
         [](ConjuntoGrades &c) { c.CodBarraGrades[QStringLiteral("0001")] = QString(21, u'7'); },
         "Atenção: O código de barra informado possui mais de 20 caracteres."},
        // moved in another branch than the current one
        {"grade com movimento retirada",
         [](ConjuntoGrades &c) {
             c.GradesSelecionadas = {QStringLiteral("0001"), QStringLiteral("0003")};
         },
         "Atenção!\rExite movimentação para a grade 0002\rdo produto 000001.\r"
         "Esta grade não pode ser excluida da lista de grades deste produto."},
        {"grade repetida", [](ConjuntoGrades &c) { c.GradesSelecionadas << QStringLiteral("0001"); },
         "Grade já selecionada!"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        ConjuntoGrades c;
        c.carrega(*cx, QStringLiteral("000001"));
        caso.muda(c);
        try {
            grava(c);
            ADD_FAILURE() << "gravou";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S(caso.mensagem));
        }
        EXPECT_EQ(linhas("000001"), QStringLiteral("0001:789001:10.5:0101 0002:-:-:"));
    }
    ConjuntoGrades c;
    EXPECT_THROW(PGravaConjuntoGrades(*cx, sessao, QStringLiteral("000001"), c),
                 db::ErroUso); // no transaction
}

TEST_F(ProdGradeTest, IntegracaoDaRegravacao)
{
    sessao.UsarIntegracao = true;
    ConjuntoGrades c;
    c.carrega(*cx, QStringLiteral("000001"));
    c.GradesSelecionadas = {QStringLiteral("0002"), QStringLiteral("0003")};
    grava(c);
    QStringList mvinteg;
    for (const db::Linha &l : cx->consultar(
             QStringLiteral("SELECT ACAO, TABELA, CHAVE, CAMPO1 FROM MVINTEG ORDER BY ACAO, CHAVE")))
        mvinteg << l.texto(u"ACAO") + u' ' + l.texto(u"TABELA") + u' ' + l.texto(u"CHAVE");
    EXPECT_EQ(mvinteg, QStringList({"E PRODGRADE 000001;0001", "E PRODGRADE 000001;0002",
                                    "I PRODGRADE 000001;0002", "I PRODGRADE 000001;0003"}));
    // The inserted row as stored, its kept link included.
    const db::Resultado i = cx->consultar(
        QStringLiteral("SELECT CAMPO1 FROM MVINTEG WHERE ACAO = 'I' AND CHAVE = '000001;0002'"));
    EXPECT_TRUE(i.primeira().texto(u"CAMPO1").contains(QStringLiteral("\"0002\"")));
}

TEST_F(ProdGradeTest, UnidadesPendentes)
{
    sql("INSERT INTO PRODUNID (CODPROD, UNIDADE, MULTDIVIDE, FATORCONVERSAO) VALUES ('000001', 'CX', 'M', "
        "12)");
    ConjuntoGrades c;
    c.carrega(*cx, QStringLiteral("000001"));
    grava(c); // nothing chosen: the stored units stay
    EXPECT_EQ(unidades(*cx, "000001"), QStringLiteral("CX:M:12"));
    c.UnidadesPendentes = std::vector<UnidadeProduto>{
        {.Unidade = QStringLiteral("DZ"), .MultDivide = QStringLiteral("D"), .FatorConversao = D("0.5")},
        {QStringLiteral("PC"), {}, {}}, // added with every unit: no operation or factor
        {.Unidade = QStringLiteral("DZ"), .MultDivide = QStringLiteral("M"), .FatorConversao = D("3")},
    };
    grava(c);
    EXPECT_EQ(unidades(*cx, "000001"), QStringLiteral("DZ:D:0.5 PC::-"));
    c.UnidadesPendentes = std::vector<UnidadeProduto>{};
    grava(c);
    EXPECT_EQ(unidades(*cx, "000001"), QString());
}

// Two workstations including products at once: each product gets its own pending units and
// nothing is ever stored under the empty code.
TEST_F(ProdGradeTest, DuasEstacoesIncluindoProdutos)
{
    auto outra = banco.conectar();
    ConjuntoGrades primeira, segunda;
    primeira.UnidadesPendentes = std::vector<UnidadeProduto>{{QStringLiteral("CX"), {}, {}}};
    segunda.UnidadesPendentes =
        std::vector<UnidadeProduto>{{QStringLiteral("FD"), {}, {}}, {QStringLiteral("PC"), {}, {}}};
    primeira.GradesSelecionadas = {QStringLiteral("0001")};
    segunda.GradesSelecionadas = {QStringLiteral("0002")};
    cx->iniciarTransacao();
    outra->iniciarTransacao();
    cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000010', 'A', 1)"));
    outra->executar(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000011', 'B', 1)"));
    PGravaConjuntoGrades(*outra, sessao, QStringLiteral("000011"), segunda);
    PGravaConjuntoGrades(*cx, sessao, QStringLiteral("000010"), primeira);
    outra->confirmarTransacao();
    cx->confirmarTransacao();
    EXPECT_EQ(unidades(*cx, "000010"), QStringLiteral("CX::-"));
    EXPECT_EQ(unidades(*cx, "000011"), QStringLiteral("FD::- PC::-"));
    EXPECT_EQ(unidades(*cx, ""), QString());
    EXPECT_EQ(linhas("000010"), QStringLiteral("0001:-:-:-"));
    EXPECT_EQ(linhas("000011"), QStringLiteral("0002:-:-:-"));
}

// Two saves of one product's grades at once: the second waits for the first and then stores its
// whole set over it; the sets never mix (they share no grade, so no row would conflict).
TEST_F(ProdGradeTest, DuasEstacoesGravandoOMesmoProduto)
{
    auto outra = banco.conectar();
    ConjuntoGrades primeira, segunda;
    primeira.GradesSelecionadas = {QStringLiteral("0001"), QStringLiteral("0002")};
    segunda.GradesSelecionadas = {QStringLiteral("0003")};
    sql("DELETE FROM PRODGRADE WHERE CODPROD = '000001'");

    cx->iniciarTransacao();
    PGravaConjuntoGrades(*cx, sessao, QStringLiteral("000001"), primeira);
    QString erro;
    std::thread t([&] {
        try {
            outra->iniciarTransacao();
            PGravaConjuntoGrades(*outra, sessao, QStringLiteral("000001"), segunda);
            outra->confirmarTransacao();
        } catch (const std::exception &e) {
            erro = QString::fromStdString(e.what());
            outra->desfazerTransacao();
        }
    });
    EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("WITH LOCK")));
    cx->confirmarTransacao();
    t.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(linhas("000001"), QStringLiteral("0003:-:-:-"));
}

} // namespace
