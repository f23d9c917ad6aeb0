#include "products/GradesProduto.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList textos(const std::vector<ItemGrade> &itens)
{
    QStringList r;
    for (const ItemGrade &i : itens)
        r << i.texto();
    return r;
}

// Products: 000007 common grades of group 001 / subgroup 002; 000008 special; 000009 composite;
// 000010 without grades.
class GradesProdutoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODGRUPO, CODSUBGRUPO) "
            "VALUES ('000007', 'CAMISA', 1, '001', '002')");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000008', 'TINTA', 2)");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000009', 'CALCA', 3)");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000010', 'OLEO', 0)");
        // Grades: one for everybody (blank group), one of the group, one of the group and
        // subgroup, one of another group, one of another subgroup, one with a null group.
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'TODOS')");
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO, CODGRUPO) VALUES ('0002', 'DO GRUPO', '001')");
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO, CODGRUPO, CODSUBGRUPO) VALUES ('0003', 'AZUL', '001', "
            "'002')");
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO, CODGRUPO) VALUES ('0004', 'OUTRO GRUPO', '005')");
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO, CODGRUPO, CODSUBGRUPO) VALUES ('0005', 'OUTRO SUB', "
            "'001', '009')");
        sql("INSERT INTO GRADE (CODGRADE, DESCRICAO, CODGRUPO) VALUES ('0006', 'NULO', NULL)");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 1)");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'G', 1)");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'CURTA', 2)");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('11', 'LONGA', 2)");
        sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('12', 'M', 2)");
    }
    shell::Sessao sessao; // integration off unless a test turns it on
    void sql(const char *texto) { cx->executarDireto(QString::fromUtf8(texto)); }
    QString grades(const char *codProd)
    {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(QStringLiteral("SELECT CODGRADE, CODGRADEBAIXAR FROM PRODGRADE WHERE CODPROD = :P "
                                          "ORDER BY CODGRADE"),
                           {{QStringLiteral("P"), QString::fromLatin1(codProd)}}))
            r << l.texto(u"CODGRADE") + u':' +
                     (l.nulo(u"CODGRADEBAIXAR") ? u"-"_s : l.texto(u"CODGRADEBAIXAR"));
        return r.join(u' ');
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(GradesProdutoTest, ProdutoDigitado)
{
    const struct
    {
        const char *digitado, *codigo;
        int grade;
    } casos[] = {{"7", "000007", 1},  {"000008", "000008", 2}, {"9", "000009", 3},
                 {"10", "000010", 0}, {"77", "", 0},           {"", "", 0}};
    for (const auto &c : casos) {
        const std::optional<ProdutoGrade> p = FLeProdutoGrade(*cx, QString::fromLatin1(c.digitado));
        EXPECT_EQ(p ? p->CodProd : QString(), QString::fromLatin1(c.codigo)) << c.digitado;
        if (p) {
            EXPECT_EQ(p->Grade, c.grade) << c.digitado;
        }
    }
    const struct
    {
        const char *digitado, *recusa;
    } compostos[] = {{"", "Código não pode ficar em branco!"},
                     {"99", "Código não cadastrado!"},
                     {"7", "As relações só podem ser feitas para produtos com grade composta!"},
                     {"9", ""}};
    for (const auto &c : compostos)
        EXPECT_EQ(FLeProdutoComposto(*cx, QString::fromLatin1(c.digitado)).recusa, S(c.recusa)) << c.digitado;
}

TEST_F(GradesProdutoTest, GradesOferecidas)
{
    // Standalone: without a group, of the group, of the group and subgroup.
    EXPECT_EQ(textos(FGradesOferecidas(*cx, QStringLiteral("001"), QStringLiteral("002"), false, false)),
              QStringList({u"0001 - TODOS"_s, u"0002 - DO GRUPO"_s, u"0003 - AZUL"_s}));
    // From the product form also a null group; by description.
    EXPECT_EQ(textos(FGradesOferecidas(*cx, QStringLiteral("001"), QStringLiteral("002"), true, true)),
              QStringList({u"0003 - AZUL"_s, u"0002 - DO GRUPO"_s, u"0006 - NULO"_s, u"0001 - TODOS"_s}));
    // A product without subgroup: the group's grades without one.
    EXPECT_EQ(textos(FGradesOferecidas(*cx, QStringLiteral("005"), QString(), false, false)),
              QStringList({u"0001 - TODOS"_s, u"0004 - OUTRO GRUPO"_s}));
    EXPECT_EQ(textos(FSubgrades(*cx, 1, true)), QStringList({u"03 - G"_s, u"02 - M"_s, u"01 - P"_s}));
    EXPECT_EQ(textos(FSubgrades(*cx, 2, false)),
              QStringList({u"10 - CURTA"_s, u"11 - LONGA"_s, u"12 - M"_s}));
}

TEST_F(GradesProdutoTest, PrecoEBarra)
{
    const struct
    {
        const char *digitado;
        bool valido;
        const char *texto, *mensagem;
    } casos[] = {
        {"", true, "", ""},
        {"0", true, "0,00", ""}, // zero is a price
        {"12,5", true, "12,50", ""},
        {"1.234,567", true, "1234,57", ""},
        {"12.50", true, "12,50", ""}, // the keypad dot (1250 before)
        {"1.500", true, "1500,00", ""},
        {"1,2,3", false, "", "Valor inválido!"},
        {"-1", false, "", "O Preço da grade 0003 deve ser maior que 0(Zero)!"},
        {"abc", false, "", "Valor inválido!"},
    };
    for (const auto &c : casos) {
        const PrecoConferido p = FConferePrecoGrade(QString::fromLatin1(c.digitado), QStringLiteral("0003"));
        EXPECT_EQ(p.valido, c.valido) << c.digitado;
        EXPECT_EQ(p.texto, S(c.texto)) << c.digitado;
        EXPECT_EQ(p.mensagem, S(c.mensagem)) << c.digitado;
    }
    EXPECT_EQ(
        FConferePrecoGrade(QStringLiteral("-2"), QStringLiteral("0110"), QStringLiteral("Grade")).mensagem,
        S("O Preço da Grade 0110 deve ser maior que 0(Zero)!"));
    bool cortado = false;
    EXPECT_EQ(FCodBarraGrade(QStringLiteral(" 123456789012345678901 "), &cortado),
              QStringLiteral("12345678901234567890"));
    EXPECT_TRUE(cortado);
    EXPECT_EQ(FCodBarraGrade(QStringLiteral(" 12345678901234567890"), &cortado),
              QStringLiteral("12345678901234567890"));
    EXPECT_FALSE(cortado);
}

// The menu's rewrite: one transaction, E and I integration rows, every kept link kept; an error
// undoes it all.
TEST_F(GradesProdutoTest, RegravacaoAvulsa)
{
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES ('000007', '0001', '0110')");
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES ('000007', '0002', '0111')");
    sessao.UsarIntegracao = true;
    ConjuntoGrades c;
    c.carrega(*cx, QStringLiteral("000007"));
    c.GradesSelecionadas = {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")};
    c.PrecoGrades[QStringLiteral("0003")] = Decimal(0);
    PGravaGradesAvulso(*cx, sessao, QStringLiteral("000007"), c);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(grades("000007"), QStringLiteral("0001:0110 0002:0111 0003:-"));
    const db::Resultado mv = cx->consultar(QStringLiteral(
        "SELECT ACAO, COUNT(*) AS N FROM MVINTEG WHERE TABELA = 'PRODGRADE' GROUP BY ACAO ORDER BY ACAO"));
    ASSERT_EQ(mv.quantidade(), 2);
    EXPECT_EQ(mv[0].texto(u"ACAO") + mv[0].texto(u"N"), QStringLiteral("E2"));
    EXPECT_EQ(mv[1].texto(u"ACAO") + mv[1].texto(u"N"), QStringLiteral("I3"));

    // A grade moved in another branch cannot leave: nothing of the rewrite stays.
    sql("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, DOCUMENTO) VALUES ('09', '000007', '0001', '2026-01-02', 'C', '00000001', 'S', '1')");
    c.GradesSelecionadas = {QStringLiteral("0003")};
    EXPECT_THROW(PGravaGradesAvulso(*cx, sessao, QStringLiteral("000007"), c), shell::ErroNegocio);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(grades("000007"), QStringLiteral("0001:0110 0002:0111 0003:-"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG")).primeira().inteiro(u"N"), 5);
}

TEST_F(GradesProdutoTest, CombinacaoDeSubgrades)
{
    const std::vector<ItemGrade> iniciais = {{"01", "P"}, {"02", "M"}, {"03", "G"}};
    const std::vector<ItemGrade> finais = {{"10", "CURTA"}, {"11", "LONGA"}};
    QStringList avisos;
    std::vector<LinhaComposta> linhas = FCombinaSubgrades(iniciais, finais, {}, &avisos);
    QStringList codigos;
    for (const LinhaComposta &l : linhas)
        codigos << l.codigo + u' ' + l.descricao;
    EXPECT_EQ(codigos, QStringList({u"0110 P - CURTA"_s, u"0111 P - LONGA"_s, u"0210 M - CURTA"_s,
                                    u"0211 M - LONGA"_s, u"0310 G - CURTA"_s, u"0311 G - LONGA"_s}));
    EXPECT_TRUE(avisos.isEmpty());
    // A stored pair is skipped with the warning naming the final sub-grade.
    linhas = FCombinaSubgrades({{"02", "M"}}, finais, {QStringLiteral("0211")}, &avisos);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].codigo, QStringLiteral("0210"));
    EXPECT_EQ(avisos, QStringList({S("Grade 11 - LONGA já cadastrada para o produto.")}));

    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE) VALUES ('000009', '0211', '77', "
        "3.5)");
    const std::vector<LinhaComposta> gravadas = FGradesCompostasGravadas(*cx, QStringLiteral("000009"));
    ASSERT_EQ(gravadas.size(), 1u);
    EXPECT_EQ(gravadas[0].descricao, QStringLiteral("M - LONGA"));
    EXPECT_EQ(gravadas[0].codBarra, QStringLiteral("77"));
    EXPECT_EQ(gravadas[0].preco, QStringLiteral("3,50"));
}

TEST_F(GradesProdutoTest, UnidadesDaTela)
{
    const struct
    {
        const char *operacao, *fica, *mensagem;
    } operacoes[] = {{"m", "M", ""},
                     {"D", "D", ""},
                     {" ", "", "A operação da conversão não pode ficar em branco!"},
                     {"X", "", "Digite \"M\" para multiplicação e \"D\" para divisão!"}};
    for (const auto &c : operacoes) {
        QString t = QString::fromLatin1(c.operacao);
        EXPECT_EQ(FConfereOperacao(t), S(c.mensagem)) << c.operacao;
        EXPECT_EQ(t, QString::fromLatin1(c.fica)) << c.operacao;
    }
    const struct
    {
        const char *fator, *fica, *mensagem;
    } fatores[] = {{"12", "12", ""},
                   {"0,5", "0,5", ""},
                   {"0.25", "0.25", ""},
                   {"1.000,5", "1.000,5", ""},
                   {"", "", "O fator de conversão não pode ficar em branco!"},
                   {"-2", "1", "O fator de conversão tem que ser maior que zero!"},
                   {"0", "1", "O fator de conversão tem que ser maior que zero!"},
                   {"x", "1", "Fator de convesção inválido!"}};
    for (const auto &c : fatores) {
        QString t = QString::fromLatin1(c.fator);
        EXPECT_EQ(FConfereFator(t), S(c.mensagem)) << c.fator;
        EXPECT_EQ(t, QString::fromLatin1(c.fica)) << c.fator;
    }

    EXPECT_FALSE(FUsaFatorConversaoUnid(*cx));
    sql("DELETE FROM PARATLM");
    sql("INSERT INTO PARATLM (FATORCONVERSAOUNID) VALUES ('S')");
    EXPECT_TRUE(FUsaFatorConversaoUnid(*cx));

    sql("INSERT INTO UNIDADES (UNIDADE, MULTDIVIDE, FATORCONVERSAO) VALUES ('CX', 'M', 12)");
    sql("INSERT INTO UNIDADES (UNIDADE, MULTDIVIDE, FATORCONVERSAO) VALUES ('DZ', 'D', 0.5)");
    const std::vector<UnidadeProduto> cadastradas = FUnidadesCadastradas(*cx);
    ASSERT_EQ(cadastradas.size(), 2u);
    EXPECT_EQ(*cadastradas[1].FatorConversao, D("0.5"));
    // A stored row without operation reads as the registered unit's, or "M" 1.
    const std::vector<UnidadeProduto> tela =
        FUnidadesParaTela(*cx, {{u"CX"_s, {}, {}}, {u"PC"_s, {}, {}}, {u"DZ"_s, u"M"_s, Decimal(3)}});
    ASSERT_EQ(tela.size(), 3u);
    EXPECT_EQ(tela[0].MultDivide + tela[0].FatorConversao->normalizado().texto(), QStringLiteral("M12"));
    EXPECT_EQ(tela[1].MultDivide + tela[1].FatorConversao->normalizado().texto(), QStringLiteral("M1"));
    EXPECT_EQ(tela[2].MultDivide + tela[2].FatorConversao->normalizado().texto(), QStringLiteral("M3"));
}

// The grade-to-deduct pairing of product 000007 (common) with product 000008 (special) or
// 000009 (composite).
TEST_F(GradesProdutoTest, RelacaoGradesBaixar)
{
    for (const char *g : {"0001", "0002", "0003"})
        cx->executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000007', :G)"),
                     {{QStringLiteral("G"), QString::fromLatin1(g)}});
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000008', '0004')");
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000009', '0110')");
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000009', '0212')"); // M M: not offered
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000009', '0311')"); // no stock row here
    sql("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('01', '000009', '0110')");
    sql("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('01', '000009', '0212')");
    sql("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('02', '000009', '0311')");
    EXPECT_EQ(textos(FListaGradesProduto(*cx, QStringLiteral("01"), QStringLiteral("000009"), 3)),
              QStringList({u"0110 - P CURTA"_s}));
    EXPECT_EQ(textos(FListaGradesProduto(*cx, QStringLiteral("01"), QStringLiteral("000007"), 2)),
              QStringList({u"0003 - AZUL"_s, u"0002 - DO GRUPO"_s, u"0001 - TODOS"_s}));
    EXPECT_TRUE(
        FListaGradesProduto(*cx, QStringLiteral("01"), QStringLiteral("000007"), 1).empty()); // no stock rows

    // Special target: "0000" whatever is ticked; three ticked grades give three pairs.
    RelacaoGradesBaixar r;
    r.carrega(*cx, QStringLiteral("01"), QStringLiteral("000007"), QStringLiteral("000008"),
              {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}, 1);
    EXPECT_EQ(r.gradesProduto, QStringList({u"0001 - TODOS"_s, u"0002 - DO GRUPO"_s, u"0003 - AZUL"_s}));
    EXPECT_EQ(r.incluiRelacao({}, 0), S("Informe a grade do produto."));
    EXPECT_EQ(r.incluiRelacao({0}, -1), S("Informe a grade a baixar."));
    EXPECT_EQ(r.incluiRelacao({0, 2}, 0), QString());
    EXPECT_EQ(r.confere(), S("Existem grades não relacionadas com as grades a baixar.\r"
                             "Conclua a relação entre as grades."));
    EXPECT_EQ(r.incluiRelacao({0}, 0), QString());
    EXPECT_EQ(r.confere(), QString());
    TColProdGrade lista = r.montaLista();
    ASSERT_EQ(lista.quantidade(), 3);
    for (const TProdGrade &p : lista)
        EXPECT_EQ(p.CodProd + u' ' + p.CodGradeBaixar, QStringLiteral("000007 0000"))
            << p.CodGrade.toStdString();

    // Composite target: the ticked grade; undoing two marked pairs gives their grades back at the end.
    r.carrega(*cx, QStringLiteral("01"), QStringLiteral("000007"), QStringLiteral("000009"),
              {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}, 1);
    ASSERT_EQ(r.gradesBaixar, QStringList({u"0110 - P CURTA"_s}));
    EXPECT_EQ(r.incluiRelacao({0, 1, 2}, 0), QString());
    lista = r.montaLista();
    ASSERT_EQ(lista.quantidade(), 3);
    EXPECT_EQ(lista[2].CodGrade + u':' + lista[2].CodGradeBaixar, QStringLiteral("0003:0110"));
    EXPECT_EQ(r.retiraMarcados(), S("Nenhum item selecionado."));
    r.pares[0].marcado = r.pares[2].marcado = true;
    EXPECT_EQ(r.retiraMarcados(), QString());
    EXPECT_EQ(r.gradesProduto, QStringList({u"0001 - TODOS"_s, u"0003 - AZUL"_s}));
    ASSERT_EQ(r.pares.size(), 1u);

    // The pairs of the list given are shown again, their grades out of those to pair.
    r.carrega(*cx, QStringLiteral("01"), QStringLiteral("000007"), QStringLiteral("000009"),
              {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}, 1);
    r.mostraRelacoes(*cx, lista);
    EXPECT_TRUE(r.gradesProduto.isEmpty());
    ASSERT_EQ(r.pares.size(), 3u);
    EXPECT_EQ(r.pares[1].gradeBaixar, QStringLiteral("0110 - P CURTA"));
}

// The dialog shows the descriptions through the products' lookup.
TEST_F(GradesProdutoTest, DescricaoPelaPesquisaDeProdutos)
{
    EXPECT_EQ(shell::nomePorCodigo(*cx, shell::pesquisaProdutos(), QStringLiteral("000007")),
              QStringLiteral("CAMISA"));
    // A quote in the value is just a value.
    EXPECT_EQ(shell::nomePorCodigo(*cx, shell::pesquisaProdutos(), QStringLiteral("'OR'1")), QString());
}

} // namespace
