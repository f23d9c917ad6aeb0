#include "station/ui/GradeTexto.h"
#include "station/ui/PrecoPromSegmento.h"
#include "station/ui/Registros.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace posto;
using shell::Botao;

namespace {

// Fuel group 01 with diesel 000001 (R$ 5,899); the oil 000003 of group 02; segment 001.
class PrecoSegmentoFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().GrupoCombustivelEcf = S("01");
        for (const char *sql :
             {"INSERT INTO PARAPESQ (CHAVE1) VALUES ('Código Produto')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) VALUES ('000001', 'DIESEL', "
              "'01', 5.899, 'S')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) VALUES ('000003', 'OLEO', "
              "'02', 30, 'S')",
              "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('001', 'TRANSPORTADORAS')"})
            conexao->executar(QString::fromUtf8(sql));
    }
    TFPrecoPromSegm *tela() { return qobject_cast<TFPrecoPromSegm *>(form.data()); }
    void celula(int linha, int coluna, const char *texto)
    {
        tela()->GridProd->setCurrentCell(linha, coluna);
        tela()->GridProd->defineCelula(linha, coluna, QString::fromUtf8(texto));
        tela()->GridProd->teclaEnter();
    }
    // The cell's text committed as its editor does (the grid sees the change), then Enter.
    void edita(int linha, int coluna, const char *texto)
    {
        tela()->GridProd->setCurrentCell(linha, coluna);
        tela()->GridProd->item(linha, coluna)->setText(QString::fromUtf8(texto));
        tela()->GridProd->teclaEnter();
    }
};

TEST_F(PrecoSegmentoFormTest, IncluiLeDeVoltaEAcusaOsErros)
{
    abre(new TFPrecoPromSegm);
    EXPECT_TRUE(form->botao(Botao::Excluir)->isEnabled()); // ADMIN
    tecla(Qt::Key_F2);
    chave("1");
    EXPECT_EQ(mensagens.textos(), QStringList());
    // One empty row.
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há nenhum produto na lista!")});
    mensagens.limpa();
    celula(0, 0, "3");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Nesta operação só serão aceitos produtos do grupo 01 !")});
    EXPECT_EQ(tela()->GridProd->celula(0, 0), QString());
    mensagens.limpa();
    // The product's price replaces the one typed before.
    tela()->GridProd->defineCelula(0, 2, S("9,999"));
    celula(0, 0, "1");
    EXPECT_EQ(tela()->GridProd->celula(0, 1), S("DIESEL"));
    EXPECT_EQ(tela()->GridProd->celula(0, 2), S("5,899"));
    celula(0, 2, "1.250,000");
    EXPECT_EQ(tela()->GridProd->celula(0, 2), S("1.250,000"));
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(conexao->consultar(S("SELECT PRECOPROM AS P FROM SEGMPROM")).primeira().decimal(u"P"),
              D("1250"));
    EXPECT_FALSE(conexao->emTransacao());

    // The same segment again in Inclusão; in Consulta it reads back unchanged.
    chave("1");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Já existem preços promocionais cadastrados para este segmento!")});
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    chave("1");
    EXPECT_EQ(tela()->GridProd->celula(0, 2), S("1.250,000"));
    EXPECT_EQ(tela()->MostraSegmento->text(), S("TRANSPORTADORAS"));
}

// A price edited in the grid keeps what was typed: thousands dots (reset to 1,000 as no number
// before) and the keypad dot.
TEST_F(PrecoSegmentoFormTest, PrecoEditadoNaGrade)
{
    abre(new TFPrecoPromSegm);
    tecla(Qt::Key_F2);
    chave("1");
    celula(0, 0, "1");
    const struct
    {
        const char *digitado, *mostrado;
    } casos[] = {{"1.250,500", "1.250,500"}, {"2.5", "2,500"}, {"5.899", "5,899"}, {"1250,5", "1.250,500"}};
    for (const auto &c : casos) {
        edita(0, 2, c.digitado);
        EXPECT_EQ(tela()->GridProd->celula(0, 2), S(c.mostrado)) << c.digitado;
        EXPECT_EQ(mensagens.textos(), QStringList()) << c.digitado;
    }
    form->botao(Botao::Ok)->click();
    EXPECT_EQ(conexao->consultar(S("SELECT PRECOPROM AS P FROM SEGMPROM")).primeira().decimal(u"P"),
              D("1250.5"));
}

// Cancelar leaves the list as stored, whether it was being altered or first typed.
TEST_F(PrecoSegmentoFormTest, CancelarNaoGrava)
{
    conexao->executar(S("INSERT INTO SEGMPROM (CODSEGMENTO, CODPROD, CODGRADE, PRECOPROM) "
                        "VALUES ('001', '000001', '0000', 1250)"));
    conexao->executar(S("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('002', 'TAXIS')"));
    const auto gravado = [this] {
        QStringList l;
        for (const db::Linha &r : conexao->consultar(
                 S("SELECT CODSEGMENTO, CODPROD, PRECOPROM FROM SEGMPROM ORDER BY CODSEGMENTO, CODPROD")))
            l << r.texto(u"CODSEGMENTO") + u'|' + r.texto(u"CODPROD") + u'|' +
                     r.decimal(u"PRECOPROM").texto(3, QLatin1Char(','));
        return l;
    };
    const QStringList antes = gravado();
    abre(new TFPrecoPromSegm);
    for (const auto &[modo, segmento] : {std::pair{Qt::Key_F3, "1"}, std::pair{Qt::Key_F2, "2"}}) {
        SCOPED_TRACE(segmento);
        tecla(modo);
        chave(segmento);
        celula(0, 0, "1");
        celula(0, 2, "2,000");
        ASSERT_EQ(tela()->GridProd->celula(0, 2), S("2,000"));
        form->botao(Botao::Cancelar)->click();
        EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
        EXPECT_EQ(gravado(), antes);
        EXPECT_FALSE(conexao->emTransacao());
    }
    // Read again, the list is the stored one.
    tecla(Qt::Key_F5);
    chave("1");
    EXPECT_EQ(tela()->GridProd->celula(0, 2), S("1.250,000"));
    EXPECT_EQ(tela()->GridProd->rowCount(), 1);
}

// The screen is reached from the main window's market-segment submenu, which is shown.
TEST_F(PrecoSegmentoFormTest, AbertaPeloSubmenuDeSegmentos)
{
    instalaFormsPosto();
    auto janela = abreComTamanhoSalvo(banco, "FPrecoPromSegm", 1366, 740, "Cad00031");
    for (const char *item : {"Cad00029", "Cad00031"}) {
        QAction *a = janela->acao(QLatin1String(item));
        ASSERT_NE(a, nullptr) << item;
        EXPECT_TRUE(a->isVisible()) << item;
        EXPECT_TRUE(a->isEnabled()) << item;
    }
    auto *aberto = qobject_cast<TFPrecoPromSegm *>(janela->formAberto(S("FPrecoPromSegm")));
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto->windowTitle(), S("Preços Promocionais por Segmento de Mercado"));
    aberto->close();
    shell::TMenuPrin::formsDoMenu().erase(S("Cad00031"));
}

} // namespace
