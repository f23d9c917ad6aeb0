#include "shell/cadastro/VarCorel.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

class VarCorelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = banco.conectar();
        const char *linhas[][6] = {
            {"0", "FORNECE", "CODFORNEC", "Código", "S", ""},
            {"1", "FORNECE", "NOME", "Nome", "S", ""},
            {"999", "FORNECE", "LIMITE", "Limite", "N", "###,##0.00"},
            {"999", "FORNECE", "FONE", "Fone", "N", ""},
        };
        for (auto &l : linhas)
            c->executar(
                QStringLiteral("INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, ORDEM, "
                               "PADRAO, SELECIONADO, TAMANHO, MASCARA, TOTALCOL) VALUES (:PORDPAD, "
                               ":PTABELA, :PCAMPO, 'FFILTROFO', :PDESCRICAO, 999, :PPADRAO, 'N', 10, "
                               ":PMASCARA, 'S')"),
                {{QStringLiteral("PORDPAD"), std::int64_t(QByteArray(l[0]).toInt())},
                 {QStringLiteral("PTABELA"), QString::fromUtf8(l[1])},
                 {QStringLiteral("PCAMPO"), QString::fromUtf8(l[2])},
                 {QStringLiteral("PDESCRICAO"), QString::fromUtf8(l[3])},
                 {QStringLiteral("PPADRAO"), QString::fromUtf8(l[4])},
                 {QStringLiteral("PMASCARA"), QString::fromUtf8(l[5])}});
    }
    QStringList titulos(const TListagemConfigurada &l, bool selecionados)
    {
        ColunasRelatorio col;
        l.FMontaColunasRelatorio(selecionados, col);
        return col.titulos;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
    MensageiroGravador mensagens{true};
};

} // namespace

TEST_F(VarCorelTest, ColunasDoConjuntoPadrao)
{
    TListagemConfigurada l(*c, QStringLiteral("ffiltrofo"));
    ColunasRelatorio col;
    ASSERT_TRUE(l.FMontaColunasRelatorio(false, col));
    EXPECT_EQ(col.titulos, (QStringList{QStringLiteral("Código"), QStringLiteral("Nome")}));
    EXPECT_EQ(col.larguras, (std::vector<int>{80, 80}));
    EXPECT_EQ(col.totais, (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(col.atributos[1],
              (QStringList{"FORNECE", "NOME", "1", "80", "N", "", "S", "0", "", "Nome", "10"}));
    TListagemConfigurada vazia(*c, QStringLiteral("FOUTRO"));
    EXPECT_FALSE(vazia.FMontaColunasRelatorio(false, col));
}

TEST_F(VarCorelTest, ConfiguraListaEFechaPorEstacao)
{
    TListagemConfigurada estacao1(*c, QStringLiteral("FFILTROFO"));
    auto c2 = banco.conectar();
    TListagemConfigurada estacao2(*c2, QStringLiteral("FFILTROFO"));

    TConfigVendasListas dialogo(estacao1);
    ASSERT_TRUE(dialogo.ativa().aceita());
    EXPECT_EQ(dialogo.visiveis, (QStringList{"Código", "Fone", "Limite", "Nome"}));
    EXPECT_EQ(dialogo.selecionados, (QStringList{"Código", "Nome"}));
    dialogo.adiciona(2);
    EXPECT_EQ(dialogo.sobe(2), 1);
    ASSERT_TRUE(dialogo.ok(estacao1));

    EXPECT_EQ(titulos(estacao1, true), (QStringList{"Código", "Limite", "Nome"}));
    // The other workstation keeps its own set, and so does the table.
    EXPECT_EQ(titulos(estacao2, true), (QStringList{"Código", "Nome"}));
    EXPECT_EQ(c->consultar(QStringLiteral(
                               "SELECT COUNT(*) AS N FROM VARCOREL WHERE SELECIONADO = 'S' OR ORDEM <> 999"))
                  .primeira()
                  .inteiro(u"N"),
              0);
    estacao1.PRestauraOrdemColunas();
    EXPECT_FALSE(estacao1.configurou());
    EXPECT_EQ(titulos(estacao1, true), (QStringList{"Código", "Nome"}));
}

TEST_F(VarCorelTest, DefinirComoPadrao)
{
    TListagemConfigurada l(*c, QStringLiteral("FFILTROFO"));
    TConfigVendasListas dialogo(l);
    dialogo.adiciona(1); // Fone
    dialogo.remove(0);   // Código out
    dialogo.definirPadrao = true;
    ASSERT_TRUE(dialogo.ok(l));
    TListagemConfigurada depois(*c, QStringLiteral("FFILTROFO"));
    EXPECT_EQ(titulos(depois, false), (QStringList{"Nome", "Fone"}));
}

TEST_F(VarCorelTest, AvisosDoDialogo)
{
    TListagemConfigurada l(*c, QStringLiteral("FFILTROFO"));
    TConfigVendasListas d(l);
    struct Caso
    {
        std::function<void()> acao;
        const char *aviso;
    };
    const Caso casos[] = {
        {[&] { d.adiciona(-1); }, "Não hã nenhum item selecionado !"},
        {[&] { d.remove(-1); }, "Não hã nenhum item selecionado !"},
        {[&] { d.sobe(0); }, "Este é o primeiro campo !"},
        {[&] { d.desce(1); }, "Este é o último campo !"},
        {[&] { d.sobe(-1); }, "Não há itens selecionados"},
        {[&] { d.adiciona(0); }, nullptr}, // Código is there already
        {[&] { d.remove(0); }, nullptr},
        {[&] { d.remove(0); }, "Atenção, pelo menos um campo deverá estar selecionado."},
    };
    for (const Caso &caso : casos) {
        d.mensagens.clear();
        d.definirPadrao = true;
        caso.acao();
        EXPECT_FALSE(d.definirPadrao);
        QStringList avisos;
        for (const Aviso &a : d.mensagens) {
            avisos << a.texto;
            EXPECT_EQ(a.titulo, QStringLiteral("Aviso"));
        }
        EXPECT_EQ(avisos, caso.aviso ? QStringList{QString::fromUtf8(caso.aviso)} : QStringList());
    }
    EXPECT_EQ(d.selecionados, QStringList{"Nome"});

    TListagemConfigurada vazia(*c, QStringLiteral("FNADA"));
    TConfigVendasListas semLinhas(vazia);
    const Recusa r = semLinhas.ativa();
    EXPECT_TRUE(r.recusada());
    EXPECT_TRUE(r.texto.contains(QStringLiteral("(VarCoRel) para a opção NOMEFORM = 'FNADA'.")));
    EXPECT_TRUE(TConfigVendasListas(l).ativa().aceita());
    // Nothing selected: the dialog asks whether to leave; the answer decides, nothing is written.
    EXPECT_FALSE(semLinhas.ok(vazia, false));
    EXPECT_TRUE(semLinhas.ok(vazia, true));
    EXPECT_FALSE(vazia.configurou());
    // The lists show nothing themselves.
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST(FormataGradeRelatorio, MascarasETotais)
{
    LinhasGrade atributos{{"T", "A", "0", "80", "N", "", "N", "0", "", "Nome", "10"},
                          {"T", "B", "1", "80", "N", "", "S", "0", "###,##0.00", "Valor", "10"},
                          {"T", "C", "2", "80", "N", "", "S", "0", "###,##0.00", "Outro", "10"}};
    LinhasGrade listagem{{"ANA", "1.234,5", "0"}, {"BIA", "10", "0"}};
    QStringList totais{"0", "1.244,5", "0"};
    PFormataGradeRelatorio(listagem, totais, atributos);
    EXPECT_EQ(listagem[0][1], QStringLiteral("1.234,50"));
    EXPECT_EQ(listagem[1][1], QStringLiteral("10,00"));
    EXPECT_EQ(totais, (QStringList{"", "1.244,50", ""}));

    LinhasGrade ruim{{"ANA", "abc", "0"}};
    QStringList t{"0", "0", "0"};
    EXPECT_ANY_THROW(PFormataGradeRelatorio(ruim, t, atributos));
}
