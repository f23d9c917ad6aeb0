#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GradesItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/MensagensSeries.h"

#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

using compras::LancamentoGrades;

namespace {

class GradesDoItem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        for (const char *g : {"0001", "0002", "0003"})
            cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000200', :G)"),
                         {{S("G"), S(g)}});
        cx->executar(S("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')"));
        cx->executar(S("UPDATE COMPPROD SET ESTOQUE = 5 WHERE CODPROD = '000200' AND CODGRADE = '0001'"));
        cx->executar(S("UPDATE COMPPROD SET ESTOQUE = -2 WHERE CODPROD = '000200' AND CODGRADE = '0002'"));
    }
    LancamentoGrades lancamento(const char *quantidade = "0", const char *numeroOc = "",
                                compras::ParametrosGrade p = {}, const QStringList &lista = {})
    {
        return LancamentoGrades(*cx, teste::sessaoGravacao(),
                                {S("200"), S(numeroOc), S("500"), S("000012"), D(quantidade), false}, lista,
                                p);
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST(GradesDoItemRegras, ToleranciaDaOrdem)
{
    compras::ParametrosGrade p;
    p.percTolerancia = D("10");
    struct Caso
    {
        const char *q;
        bool bloqueia;
        QString recusa;
        bool substitui;
    } casos[] = {
        {"110", false, {}, false},
        {"110.5", false, S(compras::kMsgGradeMaiorTolerancia), true},
        {"90", false, {}, false},
        {"89", false, S(compras::kMsgNfMenorTolerancia), true},
        {"101", true, S(compras::kMsgNfMaiorOC), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.q);
        p.bloqueiaMaior = c.bloqueia;
        std::optional<Decimal> substituto;
        EXPECT_EQ(compras::FConfereQuantidadeOC(D(c.q), D("100"), p, substituto).texto, c.recusa);
        EXPECT_EQ(substituto.has_value(), c.substitui);
        EXPECT_EQ(substituto.value_or(D("100")), D("100"));
    }
    // No tolerance: at or below the order always passes, above only the block refuses.
    p = {};
    std::optional<Decimal> s;
    EXPECT_TRUE(compras::FConfereQuantidadeOC(D("1"), D("100"), p, s).aceita());
    EXPECT_TRUE(compras::FConfereQuantidadeOC(D("500"), D("100"), p, s).aceita());
}

TEST_F(GradesDoItem, GradeComEstoqueETotais)
{
    compras::ParametrosGrade p;
    p.decimais = 0; // fewer than two count as two
    LancamentoGrades g = lancamento("10", "", p);
    ASSERT_EQ(g.modo(), LancamentoGrades::Modo::Grade);
    ASSERT_EQ(g.linhas().size(), 3u);
    EXPECT_EQ(g.linhas()[0].descricao, S("0001 - P"));
    EXPECT_EQ(g.linhas()[0].estoque, S("5,00"));
    EXPECT_EQ(g.totalEstoque(), S("3,00"));
    EXPECT_EQ(g.totalLancar(), S("10,00"));
    std::vector<shell::Aviso> avisos;
    g.defineQtde(0, S("x"));
    EXPECT_EQ(g.enterQtde(0, avisos).texto, S(compras::kMsgValorInvalido));
    g.defineQtde(0, S("-1"));
    EXPECT_EQ(g.enterQtde(0, avisos).texto, S(compras::kMsgQtdeNegativa));
    EXPECT_EQ(g.linhas()[0].qtde, S("0,00"));
    g.defineQtde(0, S("4"));
    g.defineQtde(1, S("5"));
    QStringList lista{S("antes")};
    EXPECT_EQ(g.btOkClick(lista).texto, S(compras::kMsgTotalLancadoDifere));
    EXPECT_EQ(lista, QStringList{S("antes")});
    g.defineQtde(2, S("1"));
    ASSERT_TRUE(g.btOkClick(lista).aceita());
    EXPECT_EQ(lista, (QStringList{S("0001#4,00"), S("0002#5,00"), S("0003#1,00")}));
    // A product without grades only lets the clerk leave.
    const LancamentoGrades semGrade(*cx, teste::sessaoGravacao(),
                                    {S("100"), {}, S("500"), S("000012"), {}, false}, {}, {});
    EXPECT_EQ(semGrade.modo(), LancamentoGrades::Modo::SemGrade);
}

TEST_F(GradesDoItem, OrdemPreencheEConfere)
{
    cx->executar(S("INSERT INTO OCCABEC (NUMEROOC) VALUES ('000777')"));
    cx->executar(
        S("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE) VALUES ('000777', '01', "
          "'000200', '0001', 100)"));
    compras::ParametrosGrade p;
    p.percTolerancia = D("10");
    p.prodNaoCadOC = 1;
    LancamentoGrades g = lancamento("0", "000777", p);
    ASSERT_EQ(g.linhas().size(), 3u);
    EXPECT_EQ(g.linhas()[0].qtde, S("100,00"));
    std::vector<shell::Aviso> avisos;
    g.defineQtde(0, S("110,5"));
    EXPECT_EQ(g.enterQtde(0, avisos).texto, S(compras::kMsgGradeMaiorTolerancia));
    EXPECT_EQ(g.linhas()[0].qtde, S("100,00"));
    g.defineQtde(1, S("3"));
    EXPECT_TRUE(g.enterQtde(1, avisos).aceita());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].texto, S(compras::kMsgGradeForaOC));
    // PRODNAOCADOC 2: the grades off the order are not offered.
    p.prodNaoCadOC = 2;
    EXPECT_EQ(lancamento("0", "000777", p).linhas().size(), 1u);
}

TEST_F(GradesDoItem, GradeZeradaSaiDaListaEONadaMudaNoBancoAteOItemGravar)
{
    compras::PortasGravacao portas;
    teste::CustoFalso custo;
    portas.custo = &custo;
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "500");
    compras::RespostasGravacao resp;
    ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *e, resp, portas).aceita());
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    const auto confirma = [&] {
        compras::RespostasGravacao r;
        r.alteracaoLiberada = true;
        return compras::BtOkItensClick(*cx, *e, conf, r, portas);
    };
    teste::digitaItem(*e, "200", "3", "10,00", {S("0001#1"), S("0002#2")});
    ASSERT_TRUE(confirma().aceita());
    const auto linhas = [&] {
        QStringList l;
        for (const auto &r :
             cx->consultar(S("SELECT 'I' || CODGRADE AS G FROM NFENTRI UNION ALL SELECT 'M' || "
                             "CODGRADE FROM MVGERAL WHERE TIPOAGENTE = 'F' ORDER BY 1")))
            l << r.texto(u"G").trimmed();
        return l.join(u' ');
    };
    ASSERT_EQ(linhas(), S("I0001 I0002 M0001 M0002"));
    const auto estoque0002 = [&] {
        return cx->consultar(S("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = '000200' AND CODGRADE = '0002'"))
            .primeira()
            .decimal(u"ESTOQUE");
    };
    const Decimal antes = estoque0002();

    // The dialog sets grade 0002 to zero: the list leaves it out and nothing is deleted yet.
    LancamentoGrades g(*cx, teste::sessaoGravacao(), {S("200"), {}, S("500"), S("000012"), D("1"), true},
                       e->ListaGrades, {});
    g.defineQtde(1, S("0"));
    QStringList lista;
    ASSERT_TRUE(g.btOkClick(lista).aceita());
    EXPECT_EQ(lista, QStringList{S("0001#1,00")});
    EXPECT_EQ(linhas(), S("I0001 I0002 M0001 M0002")); // cancelling the item now changes nothing

    // The item saved with that list reverses grade 0002 in its own unit.
    e->modoItem = shell::ModoTela::Alteracao;
    teste::digitaItem(*e, "200", "1", "10,00", lista);
    const shell::Recusa r = confirma();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(linhas(), S("I0001 M0001"));
    EXPECT_EQ(estoque0002(), antes - D("2"));
}

TEST_F(GradesDoItem, EscolhaDasSubgrades)
{
    cx->executar(S("UPDATE PRODUTO SET GRADE = 3 WHERE CODPROD = '000200'"));
    cx->executar(S("DELETE FROM PRODGRADE"));
    cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000200', '0110')"));
    cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000200', '0210')"));
    cx->executar(S("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)"));
    cx->executar(
        S("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'VERDE', 1)"));
    cx->executar(S("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'M', 2)"));
    LancamentoGrades g = lancamento();
    ASSERT_EQ(g.modo(), LancamentoGrades::Modo::SubGrade);
    EXPECT_EQ(g.inicial, (QStringList{S("01 - AZUL"), S("02 - VERDE")}));
    EXPECT_EQ(g.final_, QStringList{S("10 - M")});
    std::vector<shell::Aviso> avisos;
    g.resultado = S("0310");
    EXPECT_EQ(g.resultadoExit(avisos).texto, S(compras::kMsgGradeInvalida));
    g.escolheInicial(0);
    g.escolheFinal(0);
    EXPECT_EQ(g.resultado, S("0110 - AZUL M"));
    g.quantidadeSub = S("2");
    ASSERT_TRUE(g.adicionaSub(avisos).aceita());
    g.resultado = S("0110");
    EXPECT_EQ(g.resultadoExit(avisos).texto, S(compras::kMsgGradeJaSelecionada));
    EXPECT_EQ(g.selecionadas, QStringList{S("0110 - AZUL M [2,00]")});
    EXPECT_EQ(g.totalSubLancado(), S("2,00"));
    ASSERT_TRUE(g.btOkSub().aceita());
    ASSERT_EQ(g.modo(), LancamentoGrades::Modo::Grade);
    ASSERT_EQ(g.linhas().size(), 1u);
    EXPECT_EQ(g.linhas()[0].qtde, S("2,00"));
    // F12 with nothing chosen clears everything.
    LancamentoGrades vazio = lancamento();
    vazio.resultado = S("0110");
    EXPECT_EQ(vazio.btOkSub().texto, S(compras::kMsgEscolhaGrade));
    EXPECT_TRUE(vazio.resultado.isEmpty());
}
