#include "pdv/GradesPdv.h"

#include "pdv/tests/support/BancoPdv.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// 000001 kind 1 in AZUL (0001, stock 4) and VERDE (0002, no stock row); 000002 kind 3 with grades
// 0103 (P + AZUL) and 0199 (P + a division missing); 000003 without grades.
class GradesPdvTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, ATIVO, PRODBLOQUEADO) VALUES ('000001', "
             "'CAMISA', 1, "
             "'S', 'N')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'CALCA', 3)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, ATIVO) VALUES ('000003', 'CANETA', 0, 'N')");
        exec("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')");
        exec("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')");
        exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, CODGRADEBAIXAR) VALUES ('000001', '0001', "
             "'789001', '0002')");
        exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0002')");
        exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0103')");
        exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0199')");
        exec("INSERT INTO SUBGRADE (TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE) VALUES (1, '01', 'P')");
        exec("INSERT INTO SUBGRADE (TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE) VALUES (2, '02', 'VERDE')");
        exec("INSERT INTO SUBGRADE (TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE) VALUES (2, '03', 'AZUL')");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000001', '0001', "
             "4)");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('02', '000001', '0002', "
             "8)");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000002', '0103', "
             "2)");
    }

    ItemPedido linha(const char *cod, const char *texto = "")
    {
        ItemPedido i;
        i.codProd = S(cod);
        i.textoGrade = S(texto);
        return i;
    }
};

TEST_F(GradesPdvTest, DescricaoPorTipo)
{
    const struct
    {
        const char *prod, *grade, *descricao;
    } casos[] = {
        {"000003", "0000", "GRADE PADRÃO"}, {"000001", "0001", "AZUL"}, {"000001", "0003", ""},
        {"000002", "0103", "P AZUL"},       {"000002", "0102", ""},     {"000002", "0199", "P "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(FDescricaoGrade(*cx, S(c.prod), S(c.grade)), S(c.descricao));
    }
}

TEST_F(GradesPdvTest, ComboDaFilialComEstoqueZeroSemLinha)
{
    ItemPedido l = linha("000001");
    ComboGrade c = PFormataComboGrade(*cx, S("01"), S("000001"), 1, l, S("0.00"));
    EXPECT_TRUE(c.mostra);
    EXPECT_FALSE(c.gradeSubHabilitado);
    EXPECT_EQ(c.itens, QStringList({S("0001 | AZUL                      | 4,00"),
                                    S("0002 | VERDE                     | 0,00")}));

    c = PFormataComboGrade(*cx, S("01"), S("000001"), 2, l, S("0.00"));
    EXPECT_EQ(c.itens.first(), S("0001 | AZUL                     "));

    c = PFormataComboGrade(*cx, S("01"), S("000002"), 3, l, S("0.00"));
    EXPECT_TRUE(c.gradeSubHabilitado);
    EXPECT_EQ(c.itens, QStringList({S("0199 | P                       | 0,00"),
                                    S("0103 | P AZUL                  | 2,00")}));

    ItemPedido feita = linha("000001", "0001 | AZUL");
    EXPECT_FALSE(PFormataComboGrade(*cx, S("01"), S("000001"), 1, feita, S("0.00")).mostra);
    EXPECT_EQ(feita.textoGrade, S("0001 | AZUL"));
    ItemPedido sem = linha("000003");
    EXPECT_FALSE(PFormataComboGrade(*cx, S("01"), S("000003"), 0, sem, S("0.00")).mostra);
    EXPECT_EQ(sem.textoGrade, kGradePadrao);
}

TEST_F(GradesPdvTest, SubGradesEComposicao)
{
    const ListasSubGrade l = PMontaSub(*cx, S("000002"));
    EXPECT_EQ(l.lista1, QStringList({S("P | 01")}));
    EXPECT_EQ(l.lista2, QStringList({S("AZUL - 03")}));
    EXPECT_EQ(FTextoComboSub(S("01"), S("P"), S("02"), S("VERDE")), S("0102 | P VERDE"));
    EXPECT_EQ(FConfereComposicaoGrade(*cx, S("000002"), S("0102 | P VERDE")).texto,
              S("Esta composição de grade não existe."));
    EXPECT_TRUE(FConfereComposicaoGrade(*cx, S("000002"), S("0103 | P AZUL")).aceita());
}

TEST_F(GradesPdvTest, PesquisaPelaDescricao)
{
    ItemPedido l = linha("000001");
    PesquisaGrade p = PPesquisaGrade(*cx, S("01"), S("000001"), 1, S("VER"), l, S("0.00"));
    EXPECT_EQ(p.linhas, QStringList({S("0002 | VERDE                     | 0,00")}));
    EXPECT_EQ(PPesquisaGrade(*cx, S("01"), S("000001"), 1, S(""), l, S("0.00")).linhas.size(), 2);
    p = PPesquisaGrade(*cx, S("01"), S("000001"), 1, S("%X"), l, S("0.00"));
    EXPECT_EQ(p.recusa.texto, S("Nenhuma grade encontrada."));

    exec("INSERT INTO SUBGRADE (TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE) VALUES (1, '04', 'M')");
    exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0403')");
    p = PPesquisaGrade(*cx, S("01"), S("000002"), 3, S("M"), l, S("0.00"));
    EXPECT_EQ(p.linhas, QStringList({S("0403 | M AZUL                  | 0,00")}));
    EXPECT_TRUE(p.gradeSubHabilitado);
    EXPECT_EQ(PPesquisaGrade(*cx, S("01"), S("000002"), 3, S(""), l, S("0.00")).linhas.size(), 2);

    ItemPedido sem = linha("000003");
    EXPECT_TRUE(PPesquisaGrade(*cx, S("01"), S("000003"), 0, S(""), sem, S("0.00")).linhas.isEmpty());
    EXPECT_EQ(sem.textoGrade, kGradePadrao);
    EXPECT_EQ(FConfereEscolhaPesquisa(-1).texto, S("Selecione uma grade."));
    EXPECT_TRUE(FConfereEscolhaPesquisa(0).aceita());
}

TEST_F(GradesPdvTest, CelulaDeGradeDaLinha)
{
    struct Caso
    {
        const char *nome, *prod, *texto;
        bool gravando;
        const char *recusa, *resultado;
        int coluna;
        bool abre;
    };
    const Caso casos[] = {
        {"grade valida reescrita", "000001", "1", false, "", "0001 | AZUL", -1, false},
        {"grade inexistente", "000001", "0009 | X", false, "Grade não cadastrada para este produto.", "", 4,
         false},
        {"em branco abre o painel", "000001", "", false, "Grade não pode ficar em branco.", "", 4, true},
        {"sem grades", "000003", "", false, "", "0000 | GRADE PADRÃO", -1, false},
        {"desativado ao gravar", "000003", "", true, "Produto (000003) desativado.", "0000 | GRADE PADRÃO", 1,
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ItemPedido l = linha(c.prod, c.texto);
        const ResultadoGradeGrid r = FValidaGradeGrid(*cx, l, false, c.gravando);
        EXPECT_EQ(r.recusa.texto, S(c.recusa));
        EXPECT_EQ(l.textoGrade, S(c.resultado));
        EXPECT_EQ(r.coluna, c.coluna);
        EXPECT_EQ(r.abreGrade, c.abre);
    }
    exec("UPDATE PRODUTO SET PRODBLOQUEADO = 'S' WHERE CODPROD = '000001'");
    ItemPedido l = linha("000001", "0001");
    EXPECT_EQ(FValidaGradeGrid(*cx, l, true, false).recusa.texto,
              S("Produto (000001) bloqueado para venda."));
}

TEST_F(GradesPdvTest, CodigoDeBarrasGradeABaixarETemGrade)
{
    QString prod = S("x"), grade = S("y");
    EXPECT_TRUE(FLocalizaCodBarraGrade(*cx, S("789001"), prod, grade));
    EXPECT_EQ(prod, S("000001"));
    EXPECT_EQ(grade, S("0001"));
    EXPECT_FALSE(FLocalizaCodBarraGrade(*cx, S("' OR ''='"), prod, grade));
    EXPECT_TRUE(prod.isEmpty() && grade.isEmpty());
    EXPECT_EQ(FGradeBaixar(*cx, S("000001"), S("0001")), S("0002"));
    EXPECT_EQ(FGradeBaixar(*cx, S("000001"), S("0002")), QString());
    EXPECT_TRUE(FProdutoTemGrade(*cx, S("000002")));
    EXPECT_FALSE(FProdutoTemGrade(*cx, S("000003")));
}

TEST_F(GradesPdvTest, PrecoDaGradeConfirmada)
{
    exec("UPDATE PRODUTO SET PRECOPROMO = 8, DATAINIPROMO = '2026-03-01', DATAFIMPROMO = '2026-03-31' WHERE "
         "CODPROD "
         "= '000001'");
    DadosPrecoGrade d;
    PLeDadosPrecoGrade(*cx, S("000001"), S("0001"), d);
    d.dataMov = QDate(2026, 3, 10);
    d.precoSemGrade = D("10");
    d.tipoPrecoAtual = S("1");
    d.comAcrescimo = [](const Decimal &v) { return v * D("1.1"); };
    PrecoGrade p = FPrecoGradeConfirmada(d);
    EXPECT_EQ(p.preco, D("8.8"));
    EXPECT_EQ(p.tipoPreco, S("5"));
    EXPECT_TRUE(p.rotuloPromocional);

    d.precoEspecial = D("7");
    p = FPrecoGradeConfirmada(d);
    EXPECT_EQ(p.preco, D("7.7"));
    EXPECT_TRUE(p.rotuloPromocional);
    d.precoEspecial = D("0.00001");
    EXPECT_EQ(FPrecoGradeConfirmada(d).preco, D("8.8"));

    d.precoEspecial = {};
    d.dataMov = QDate(2026, 4, 1);
    p = FPrecoGradeConfirmada(d);
    EXPECT_EQ(p.preco, D("10"));
    EXPECT_FALSE(p.rotuloPromocional);

    exec("UPDATE PRODGRADE SET PRECOGRADE = 12 WHERE CODPROD = '000001' AND CODGRADE = '0001'");
    PLeDadosPrecoGrade(*cx, S("000001"), S("0001"), d);
    EXPECT_EQ(FPrecoGradeConfirmada(d).preco, D("12"));
}

} // namespace
