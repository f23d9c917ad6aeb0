#include "billing/digitacao/ui/CadTipoVenda.h"

#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using faturamento::TFCadTipoVenda;
using shell::Botao;

namespace {

// Terms 000, 001 and 030 on a database without sale types.
class CadTipoVendaTest : public teste::FormTeste<TFCadTipoVenda>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *p : {"000", "001", "030"})
            conexao->executar(
                S("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES (:C, :D) MATCHING "
                  "(CODPRAZO)"),
                {{S("C"), S(p)}, {S("D"), S("PRAZO ") + S(p)}});
        abre(new TFCadTipoVenda);
    }
    void foca(const char *coluna) { form->editor(QLatin1String(coluna))->setFocus(); }
    void preenche(const char *coluna, const char *texto)
    {
        foca(coluna);
        campo(coluna)->selectAll();
        chave(texto);
    }
    void escolhePreco(const char *legenda)
    {
        for (QRadioButton *r : form->findChildren<QRadioButton *>())
            if (r->text() == QString::fromUtf8(legenda))
                r->setChecked(true);
    }
    void marcaPrazo(const char *codigo)
    {
        for (int i = 0; i < form->ListaPrazos->count(); ++i)
            if (form->ListaPrazos->item(i)->text().startsWith(QLatin1String(codigo)))
                form->ListaPrazos->item(i)->setCheckState(Qt::Checked);
    }
    void ok()
    {
        QTest::mouseClick(form->botao(Botao::Ok), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QStringList linhas()
    {
        return teste::linhasTexto(*conexao,
                                  S("SELECT CODTVENDA, DESCRICAO, USARPRECO, COALESCE(DESCPERC, 0), "
                                    "COALESCE(ACRESCIMOPERC, 0), COALESCE(VENDAAVISTA, '-') FROM "
                                    "TIPOVENDA ORDER BY CODTVENDA"));
    }
    QStringList prazos()
    {
        return teste::linhasTexto(
            *conexao, S("SELECT CODTVENDA, CODPRAZO FROM PRAZOSTIPOVENDA ORDER BY CODTVENDA, CODPRAZO"));
    }
};

// Each mode that needs a sale type says so in its own words on an empty table.
TEST_F(CadTipoVendaTest, TabelaVaziaPorModo)
{
    const struct
    {
        Qt::Key tecla;
        const char *texto;
    } casos[] = {{Qt::Key_F5, "Não existe nenhum Tipo de Venda  cadastrado."},
                 {Qt::Key_F3, "Não existe nenhum Tipo de venda  cadastrado."},
                 {Qt::Key_F4, "Não existe nenhum tipo de venda cadastrado."},
                 {Qt::Key_F8, "Não existe nenhum tipo de venda  cadastrado."}};
    for (const auto &c : casos) {
        mensagens.limpa();
        tecla(c.tecla);
        EXPECT_EQ(mensagens.textos(), QStringList{S(c.texto)}) << int(c.tecla);
    }
}

// Inclusão proposes the next code, stores "Preço 4" as 5, an unchecked cash sale as nothing and the
// checked terms with the row; it stays in Inclusão with the code after.
TEST_F(CadTipoVendaTest, InclusaoGravaTipoEPrazos)
{
    tecla(Qt::Key_F2);
    ASSERT_EQ(status(), S("Inclusão"));
    EXPECT_EQ(campoChave()->text(), S("0001"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->editor(S("DESCPERC")));
    preenche("DESCRICAO", "atacado");
    escolhePreco("Preço 4");
    marcaPrazo("001");
    marcaPrazo("030");
    ok();
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas(), QStringList{S("0001|ATACADO|5|0.0000|0.0000|-")});
    EXPECT_EQ(prazos(), (QStringList{S("0001|001"), S("0001|030")}));
    EXPECT_EQ(status(), S("Inclusão"));
    EXPECT_EQ(campoChave()->text(), S("0002"));
    EXPECT_EQ(form->prazosMarcados(), QStringList{});
    tecla(Qt::Key_Return);

    // The next one: "Nenhum" by default, a cash sale, no terms.
    preenche("DESCRICAO", "balcao");
    qobject_cast<QCheckBox *>(form->editor(S("VENDAAVISTA")))->setChecked(true);
    ok();
    EXPECT_EQ(linhas().value(1), S("0002|BALCAO|4|0.0000|0.0000|S"));
    EXPECT_EQ(prazos().size(), 2);
}

// Leaving the discount zeroes the surcharge; at Ok the discount gives way; above 100 stops the save.
TEST_F(CadTipoVendaTest, DescontoEAcrescimo)
{
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Return);
    preenche("DESCRICAO", "promo");
    preenche("ACRESCIMOPERC", "5");
    preenche("DESCPERC", "10");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Não é possível cadastrar acréscimo e desconto no mesmo tipo de "
                            "venda.\rO acréscimo será desconsiderado.")});
    EXPECT_EQ(db::paraDecimal(shell::valorBanco(form->editor(S("ACRESCIMOPERC")))), D("0"));

    mensagens.limpa();
    preenche("ACRESCIMOPERC", "5");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Não é possível cadastrar acréscimo e desconto no mesmo tipo de "
                            "venda.\rO desconto será desconsiderado.")});
    EXPECT_EQ(db::paraDecimal(shell::valorBanco(form->editor(S("DESCPERC")))), D("0"));

    mensagens.limpa();
    preenche("ACRESCIMOPERC", "0");
    preenche("DESCPERC", "100,01");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor do desconto não pode ser maior que 100%.")});
    mensagens.limpa();
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor do desconto não pode ser maior que 100%.")});
    EXPECT_TRUE(linhas().isEmpty());
    preenche("DESCPERC", "100");
    mensagens.limpa();
    ok();
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas(), QStringList{S("0001|PROMO|4|100.0000|0.0000|-")});
}

// Alteração rewrites the terms whole; a deletion takes them with the row.
TEST_F(CadTipoVendaTest, AlteracaoEExclusaoLevamOsPrazos)
{
    conexao->executar(
        S("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0003', 'VAREJO', 6)"));
    conexao->executar(S("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0003', '000')"));
    tecla(Qt::Key_F3);
    chave("3");
    EXPECT_EQ(campoChave()->text(), S("0003"));
    EXPECT_EQ(form->prazosMarcados(), QStringList{S("000")});
    EXPECT_EQ(form->PanelTipoVenda->text(), S(" 0003 - VAREJO"));
    bool custo = false;
    for (QRadioButton *r : form->findChildren<QRadioButton *>())
        custo = custo || (r->text() == S("Custo") && r->isChecked());
    EXPECT_TRUE(custo);
    form->marcaPrazos({S("001"), S("030")});
    ok();
    EXPECT_EQ(prazos(), (QStringList{S("0003|001"), S("0003|030")}));

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    chave("3");
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_TRUE(prazos().isEmpty());
}

// Not a check: the register in a real window, for a person to look at. Only with CORVANE_OLHAR_TELA=1.
TEST_F(CadTipoVendaTest, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    for (int i = 1; i <= 24; ++i)
        conexao->executar(
            S("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES (:C, :D) MATCHING (CODPRAZO)"),
            {{S("C"), QString::number(100 + i)}, {S("D"), S("%1 DIAS").arg(i * 7)}});
    conexao->executar(S("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, DESCPERC) VALUES ('0001', "
                        "'ATACADO', 2, 5)"));
    delete form.data();
    abre(new TFCadTipoVenda);
    form->resize(1000, 560);
    while (form && form->isVisible())
        QTest::qWait(200);
}

} // namespace
