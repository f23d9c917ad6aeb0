#include "registers/FinanceiroPrazos.h"
#include "registers/ui/CadCdPra.h"
#include "registers/ui/InstalaCadastros.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/inicio/InicioSistema.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cadastros;
using shell::Botao;

namespace {

class CadCdPraTest : public teste::FormTeste<TCadCdPra>
{
protected:
    void SetUp() override
    {
        inicia(banco, "Brisolt.ini");
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
    }
    void abre() { FormTeste::abre(new TCadCdPra); }
    // Types into a field and leaves it with Enter, as the checks expect.
    void preenche(const char *nome, const QString &texto)
    {
        QLineEdit *e = form->campo(QLatin1String(nome));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
    void codigo(const QString &texto)
    {
        preenche("CodPrazo", texto);
        tecla(Qt::Key_Return);
    }
    void ok()
    {
        form->botao(Botao::Ok)->click();
        QCoreApplication::processEvents();
    }
    // Clicks a control where it shows on the form, as the mouse reaches it.
    void clicaNaTela(QWidget *w)
    {
        const QPoint centro = w->mapTo(form, w->rect().center());
        QWidget *alvo = form->childAt(centro);
        ASSERT_EQ(alvo, w) << "onde fica " << w->objectName().toStdString() << " está "
                           << (alvo ? alvo->objectName().toStdString() : std::string("nada"));
        QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(form, centro));
        QCoreApplication::processEvents();
    }
    // Clicks the field on screen, types and leaves it with Enter.
    void digitaNaTela(const char *nome, const QString &texto)
    {
        QLineEdit *e = form->campo(QLatin1String(nome));
        ASSERT_NE(e, nullptr) << nome;
        clicaNaTela(e);
        ASSERT_TRUE(e->hasFocus()) << nome;
        QTest::keyClicks(e, texto);
        tecla(Qt::Key_Return);
    }
};

} // namespace

TEST_F(CadCdPraTest, AbreComAVistaEEscondeCamposDeOutroSistema)
{
    conexao->executarDireto(QStringLiteral("DELETE FROM CONDPAG"));
    abre();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastro de Prazos de Pagamento"));
    EXPECT_EQ(form->objectName(), QStringLiteral("CadCdPra"));
    const auto avista = TCadastroPrazos(*conexao).localiza(QStringLiteral("000"));
    ASSERT_TRUE(avista);
    EXPECT_EQ(avista->descricao, QStringLiteral("À VISTA"));
    EXPECT_FALSE(form->campo(QStringLiteral("PercPerda"))->isVisible());
    EXPECT_FALSE(form->campo(QStringLiteral("Descricao"))->isEnabled());
}

TEST_F(CadCdPraTest, InclusaoRecusaPercentuaisEGravaComProximoCodigo)
{
    abre();
    tecla(Qt::Key_F2);
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("001"));
    codigo(QStringLiteral("1"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(form->campo(QStringLiteral("Descricao"))->isEnabled());
    preenche("Descricao", QStringLiteral("30/60"));
    preenche("Prazo1", QStringLiteral("30"));
    preenche("Prazo2", QStringLiteral("60"));
    preenche("Percent1", QStringLiteral("30"));
    preenche("Percent2", QStringLiteral("30"));
    ok();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Percentuais não totalizam 100%!")});
    EXPECT_FALSE(TCadastroPrazos(*conexao).localiza(QStringLiteral("001")));

    mensagens.limpa();
    preenche("Percent1", QStringLiteral("40"));
    preenche("Percent2", QStringLiteral("60"));
    ok();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const auto gravado = TCadastroPrazos(*conexao).localiza(QStringLiteral("001"));
    ASSERT_TRUE(gravado);
    EXPECT_EQ(gravado->descricao, QStringLiteral("30/60"));
    EXPECT_EQ(gravado->prazo[1], 60);
    EXPECT_EQ(gravado->percent[1], Decimal(60));
    // Still including, with the next code proposed.
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("002"));

    mensagens.limpa();
    codigo(QStringLiteral("0"));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código já cadastrado!")});
    mensagens.limpa();
    codigo(QStringLiteral("x"));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Este campo deve ser numérico!")});
}

TEST_F(CadCdPraTest, AlteracaoEExclusao)
{
    TCadastroPrazos prazos(*conexao);
    TDadosPrazo d;
    d.codPrazo = QStringLiteral("005");
    d.descricao = QStringLiteral("TRINTA");
    d.prazo = {30};
    d.tipoIntegracao = 1;
    prazos.grava(d, true, false);
    abre();

    tecla(Qt::Key_F3);
    codigo(QStringLiteral("5"));
    ASSERT_TRUE(form->campo(QStringLiteral("Descricao"))->isEnabled());
    EXPECT_EQ(form->campo(QStringLiteral("Prazo1"))->text(), QStringLiteral("30"));
    EXPECT_TRUE(form->campo(QStringLiteral("Prazo1"))->isEnabled());
    preenche("Descricao", QStringLiteral("TRINTA DIAS"));
    ok();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prazos.localiza(QStringLiteral("005"))->descricao, QStringLiteral("TRINTA DIAS"));

    form->botao(Botao::Cancelar)->click();
    tecla(Qt::Key_F4);
    codigo(QStringLiteral("0"));
    EXPECT_TRUE(prazos.localiza(QStringLiteral("000")));
    EXPECT_TRUE(mensagens.textos().contains(QStringLiteral("O Cadastro \"À VISTA\" não pode ser excluído !")))
        << mensagens.textos().join(QLatin1Char('|')).toStdString();

    mensagens.limpa();
    codigo(QStringLiteral("5"));
    EXPECT_FALSE(prazos.localiza(QStringLiteral("005")));
}

TEST_F(CadCdPraTest, PrazoComMovimentoNaoMudaPrazosNemSai)
{
    TCadastroPrazos prazos(*conexao);
    TDadosPrazo d;
    d.codPrazo = QStringLiteral("007");
    d.descricao = QStringLiteral("SETE");
    d.prazo = {7};
    prazos.grava(d, true, false);
    // An update step makes the order table; the payment term is this test's column.
    if (conexao->consultar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PEDIDOC'"))
            .vazio())
        conexao->executarDireto(
            QStringLiteral("CREATE TABLE PEDIDOC (CODEMPRESA VARCHAR(2), TIPOPEDIDO VARCHAR(2), "
                           "CODPEDIDO VARCHAR(8))"));
    if (conexao
            ->consultar(
                QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PEDIDOC' AND "
                               "RDB$FIELD_NAME = 'CODPRAZO'"))
            .vazio())
        conexao->executarDireto(QStringLiteral("ALTER TABLE PEDIDOC ADD CODPRAZO VARCHAR(3)"));
    conexao->executarDireto(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                                           "CODPRAZO) VALUES ('01', '55', '00000001', '007')"));
    abre();

    tecla(Qt::Key_F3);
    codigo(QStringLiteral("7"));
    ASSERT_TRUE(form->campo(QStringLiteral("Descricao"))->isEnabled());
    EXPECT_FALSE(form->campo(QStringLiteral("Prazo1"))->isEnabled());
    EXPECT_FALSE(form->campo(QStringLiteral("NumDiaVencer"))->isEnabled());
    EXPECT_EQ(form->campo(QStringLiteral("Prazo1"))->text(), QStringLiteral("7"));

    form->botao(Botao::Cancelar)->click();
    tecla(Qt::Key_F4);
    codigo(QStringLiteral("7"));
    EXPECT_TRUE(mensagens.textos().contains(textoPrazoComMovimento()))
        << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prazos.localiza(QStringLiteral("007")));
}

TEST_F(CadCdPraTest, ItemDoMenuAbreOCadastro)
{
    instalaFinanceiro();
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    janela.executaItem(QStringLiteral("Cad00032"));
    QWidget *aberto = janela.formAberto(QStringLiteral("CadCdPra"));
    ASSERT_NE(aberto, nullptr);
    EXPECT_STREQ(aberto->metaObject()->className(), "cadastros::TCadCdPra");
    janela.executaItem(QStringLiteral("Cad00032")); // the open one again, not another
    EXPECT_EQ(janela.formAberto(QStringLiteral("CadCdPra")), aberto);
    EXPECT_EQ(janela.janelasAbertas(), 1);
}

TEST_F(CadCdPraTest, PesquisaPorDescricaoEListagem)
{
    TCadastroPrazos prazos(*conexao);
    TDadosPrazo d;
    d.codPrazo = QStringLiteral("005");
    d.descricao = QStringLiteral("AAA TRINTA");
    d.prazo = {30};
    d.percent = {Decimal(100)};
    prazos.grava(d, true, false);
    abre();

    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    EXPECT_EQ(form->GridPesq()->item(0, 1)->text(), QStringLiteral("005")); // by description
    EXPECT_EQ(form->GridPesq()->item(0, 2)->text(), QStringLiteral("30"));
    EXPECT_EQ(form->GridPesq()->item(0, 9)->text(), QStringLiteral("100,00")); // as the form shows it
    EXPECT_EQ(form->GridPesq()->item(0, 10)->text(), QStringLiteral("0,00"));
    form->GridPesq()->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("005"));
    EXPECT_EQ(form->campo(QStringLiteral("Percent1"))->text(), QStringLiteral("100,00"));
    form->botao(Botao::Proximo)->click();
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(),
              QStringLiteral("000")); // after the last, the first

    form->botao(Botao::Cancelar)->click();
    const std::optional<shell::PedidoLista> impresso = listaDoF6();
    ASSERT_TRUE(impresso);
    EXPECT_EQ(impresso->titulo1, QStringLiteral("Relatorio Prazo de Pagamento"));
    EXPECT_EQ(impresso->largura, 160);
    ASSERT_EQ(impresso->linhas.size(), 3u); // column header, "000", "005"
    EXPECT_EQ(impresso->linhas[0].textos.front(), (std::pair<int, QString>{0, QStringLiteral("Codigo")}));
    EXPECT_EQ(impresso->linhas[0].textos.back(), (std::pair<int, QString>{141, QStringLiteral("Encargos")}));
    const auto &linha = impresso->linhas[2].textos;
    EXPECT_EQ(linha[1], (std::pair<int, QString>{7, QStringLiteral("AAA TRINTA")}));
    EXPECT_EQ(linha[2], (std::pair<int, QString>{30, QStringLiteral("30")}));
    EXPECT_EQ(linha[3], (std::pair<int, QString>{38, QStringLiteral("100,00")}));
}

TEST_F(CadCdPraTest, ConsultaNavegaComAnteriorEProximo)
{
    TCadastroPrazos prazos(*conexao);
    for (const char *c : {"001", "002"}) {
        TDadosPrazo d;
        d.codPrazo = QLatin1String(c);
        d.descricao = QStringLiteral("PRAZO ") + QLatin1String(c);
        d.prazo = {30};
        d.percent = {Decimal(100)};
        prazos.grava(d, true, false);
    }
    abre();

    tecla(Qt::Key_F5);
    codigo(QStringLiteral("1"));
    ASSERT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("001"));
    QPushButton *anterior = form->botao(Botao::Anterior), *proximo = form->botao(Botao::Proximo);
    ASSERT_TRUE(proximo->isVisible() && proximo->isEnabled());
    ASSERT_TRUE(anterior->isVisible() && anterior->isEnabled());
    EXPECT_TRUE(proximo->hasFocus());
    proximo->click();
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("002"));
    EXPECT_EQ(form->campo(QStringLiteral("Descricao"))->text(), QStringLiteral("PRAZO 002"));
    EXPECT_FALSE(form->campo(QStringLiteral("Descricao"))->isEnabled());
    anterior->click();
    anterior->click();
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("000")); // "À VISTA"
    anterior->click();
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(),
              QStringLiteral("002")); // before the first, the last
}

TEST_F(CadCdPraTest, SaidaComEnterConfereOCampo)
{
    abre();
    tecla(Qt::Key_F2);
    codigo(QStringLiteral("3"));
    preenche("Descricao", QStringLiteral("TESTE"));
    preenche("Prazo1", QStringLiteral("45"));
    tecla(Qt::Key_Return);
    preenche("Prazo2", QStringLiteral("30"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Este Prazo deve ser maior que todos os prazos anteriores !")});
    EXPECT_TRUE(form->campo(QStringLiteral("Prazo2"))->text().isEmpty());

    // A fixed due day leaves no offsets to type.
    preenche("NumDiaVencer", QStringLiteral("10"));
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->campo(QStringLiteral("Prazo1"))->isEnabled());
    EXPECT_TRUE(form->campo(QStringLiteral("Prazo1"))->text().isEmpty());
}

// Enter from the last mark reaches Ok: on Sair, the next Enter left the form and lost the term.
TEST_F(CadCdPraTest, EnterDoUltimoCampoChegaAoOk)
{
    abre();
    tecla(Qt::Key_F2);
    codigo(QStringLiteral("3"));
    preenche("Descricao", QStringLiteral("30 DIAS"));
    QWidget *ultima = form->findChild<QWidget *>(QStringLiteral("LibCredito"));
    ASSERT_NE(ultima, nullptr);
    ultima->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->botao(Botao::Ok));
}

TEST_F(CadCdPraTest, GradeDePesquisaProcuraPeloTextoDigitadoEExclui)
{
    TCadastroPrazos prazos(*conexao);
    for (const auto &[codigo, descricao] : {std::pair{"005", "AAA TRINTA"}, {"006", "MENSAL"}}) {
        TDadosPrazo d;
        d.codPrazo = QLatin1String(codigo);
        d.descricao = QLatin1String(descricao);
        prazos.grava(d, true, false);
    }
    abre();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    form->GridPesq()->setFocus();
    tecla(Qt::Key_M);
    EXPECT_EQ(form->GridPesq()->item(form->GridPesq()->currentRow(), 1)->text(), QStringLiteral("006"));
    tecla(Qt::Key_Delete);
    EXPECT_FALSE(prazos.localiza(QStringLiteral("006")));
    EXPECT_EQ(form->GridPesq()->rowCount(), 2);
}

// A clerk's 30/60/90: every field clicked where it shows, typed and left with Enter, then Ok; the
// stored term gives its three instalments 30, 60 and 90 days after the issue.
TEST_F(CadCdPraTest, TrintaSessentaNoventaDigitadoNaTelaGravaEParcela)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')"));
    abre();
    form->resize(form->sizeHint());
    QCoreApplication::processEvents();
    tecla(Qt::Key_F2);
    ASSERT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("001"));
    tecla(Qt::Key_Return); // the proposed code
    EXPECT_TRUE(form->campo(QStringLiteral("Descricao"))->hasFocus());
    digitaNaTela("Descricao", QStringLiteral("trinta/60/90"));
    const std::pair<const char *, const char *> campos[] = {
        {"Prazo1", "30"}, {"Percent1", "33,33"}, {"Prazo2", "60"},  {"Percent2", "33,33"},
        {"Prazo3", "90"}, {"Percent3", "33,34"}, {"CodForma", "1"}, {"AumentoPreco1", "1,5"},
    };
    for (const auto &[nome, texto] : campos) {
        SCOPED_TRACE(nome);
        digitaNaTela(nome, QLatin1String(texto));
    }
    // The payment form's lookup pads the code and names it.
    EXPECT_EQ(form->campo(QStringLiteral("CodForma"))->text(), QStringLiteral("01"));
    auto *forma = form->findChild<shell::EditorPesquisa *>(QStringLiteral("MostraForma"));
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(forma->descricao(), QStringLiteral("DINHEIRO"));
    clicaNaTela(form->botao(Botao::Ok));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();

    const db::Resultado r = conexao->consultar(QStringLiteral(
        "SELECT DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2, PRAZO3, PRAZO4, PERCENT1, PERCENT2, PERCENT3, "
        "PERCENT4, AUMENTOPRECO1, CODFORMA FROM CONDPAG WHERE CODPRAZO = '001'"));
    ASSERT_FALSE(r.vazio());
    const db::Linha &l = r.primeira();
    EXPECT_EQ(l.texto(u"DESCRICAO").trimmed(), QStringLiteral("TRINTA/60/90"));
    EXPECT_EQ(l.inteiro(u"NUMPARCELAS"), 0);
    EXPECT_EQ(l.inteiro(u"PRAZO1"), 30);
    EXPECT_EQ(l.inteiro(u"PRAZO2"), 60);
    EXPECT_EQ(l.inteiro(u"PRAZO3"), 90);
    EXPECT_EQ(l.inteiro(u"PRAZO4"), 0);
    EXPECT_EQ(db::paraDecimal(l.valor(u"PERCENT1")), D("33.33"));
    EXPECT_EQ(db::paraDecimal(l.valor(u"PERCENT3")), D("33.34"));
    EXPECT_EQ(db::paraDecimal(l.valor(u"PERCENT4")), Decimal());
    EXPECT_EQ(db::paraDecimal(l.valor(u"AUMENTOPRECO1")), D("1.5"));
    EXPECT_EQ(l.texto(u"CODFORMA").trimmed(), QStringLiteral("01"));

    const std::vector<shell::Parcela> p =
        shell::PGeraParcelas(*conexao, shell::sessaoAtual(), QStringLiteral("001"), QStringLiteral("NF1"),
                             D("300"), QStringLiteral("02/01/2026"), Decimal(), {});
    ASSERT_EQ(p.size(), 3u);
    const std::pair<QDate, const char *> esperadas[] = {
        {QDate(2026, 2, 1), "99.99"}, {QDate(2026, 3, 3), "99.99"}, {QDate(2026, 4, 2), "100.02"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p[i].vencimento, esperadas[i].first) << i;
        EXPECT_EQ(p[i].valor, D(esperadas[i].second)) << i;
    }
    // Still including, the next code proposed.
    EXPECT_EQ(form->campo(QStringLiteral("CodPrazo"))->text(), QStringLiteral("002"));
}

// A size saved under another layout (taller, wider) is not restored over the fields: the child
// window opens at the fields' own height, nothing cut, no empty band below them.
TEST_F(CadCdPraTest, TamanhoSalvoMaiorNaoDeixaFaixaVazia)
{
    instalaFinanceiro();
    const auto janela = abreComTamanhoSalvo(banco, "CadCdPra", 1300, 690, "Cad00032");
    QWidget *cadastro = janela->formAberto(QStringLiteral("CadCdPra"));
    ASSERT_NE(cadastro, nullptr);
    EXPECT_LE(cadastro->height(), cadastro->sizeHint().height() + 4);
    EXPECT_GE(cadastro->height(), cadastro->minimumSizeHint().height());
    const QStringList problemas = teste::problemasDeArea(cadastro, janela->area()->viewport());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    cadastro->close();
    QCoreApplication::processEvents();
}

// The integration kind chosen shows its own fields: the bank account for "Bancos", the cash
// account for "Caixa", the compensation days for the two receivable kinds; a field not shown is
// not walked by Enter.
TEST_F(CadCdPraTest, TipoDeIntegracaoMostraSeusCampos)
{
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET HABILITACAMPOSINTEGCONDPAG = 'S'"));
    abre();
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Return);
    struct Caso
    {
        int item;
        bool banco, caixa, dias;
    };
    const Caso casos[] = {
        {1, false, true, false}, {2, false, false, true}, {3, false, false, true}, {0, true, false, false}};
    const auto botoes = form->grupo(QStringLiteral("rgTipoIntegracao"))->findChildren<QRadioButton *>();
    ASSERT_EQ(botoes.size(), 4);
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.item);
        botoes[k.item]->click();
        QCoreApplication::processEvents();
        for (const char *n : {"CodBanco", "CodAgen", "Conta"})
            EXPECT_EQ(form->campo(QLatin1String(n))->isVisible(), k.banco) << n;
        EXPECT_EQ(form->campo(QStringLiteral("ContaCxa"))->isVisible(), k.caixa);
        EXPECT_EQ(form->campo(QStringLiteral("DiasCompensacao"))->isVisible(), k.dias);
    }
    // Cleared for the next term: "Bancos" and its page again.
    botoes[1]->click();
    form->botao(Botao::Cancelar)->click();
    tecla(Qt::Key_F2);
    EXPECT_TRUE(form->campo(QStringLiteral("CodBanco"))->isVisibleTo(form));
    EXPECT_FALSE(form->campo(QStringLiteral("ContaCxa"))->isVisibleTo(form));
}

// The cash account takes seven digits, as the cash accounts are keyed; one not registered as a
// credit account is refused in Portuguese and cleared, a registered one is saved.
TEST_F(CadCdPraTest, ContaCaixaDeSeteDigitosConferidaNoCadastro)
{
    conexao->executarDireto(QStringLiteral("UPDATE PARACAD SET HABILITACAMPOSINTEGCONDPAG = 'S'"));
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA GERAL', 'C')"));
    conexao->executarDireto(
        QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'DESPESAS', 'D')"));
    abre();
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Return);
    preenche("Descricao", QStringLiteral("CAIXA"));
    form->grupo(QStringLiteral("rgTipoIntegracao"))->findChildren<QRadioButton *>()[1]->click();
    QLineEdit *conta = form->campo(QStringLiteral("ContaCxa"));
    ASSERT_TRUE(conta->isVisible());
    preenche("ContaCxa", QStringLiteral("1a01000199"));
    EXPECT_EQ(conta->text(), QStringLiteral("1010001"));
    EXPECT_LE(conta->width(), conta->fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNNN")) + 16);

    const std::pair<const char *, bool> casos[] = {{"2010001", false}, {"1234567", false}, {"1010001", true}};
    for (const auto &[texto, aceita] : casos) {
        SCOPED_TRACE(texto);
        mensagens.limpa();
        preenche("ContaCxa", QLatin1String(texto));
        tecla(Qt::Key_Return);
        if (aceita) {
            EXPECT_TRUE(mensagens.textos().isEmpty())
                << mensagens.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(conta->text(), QLatin1String(texto));
        } else {
            EXPECT_EQ(mensagens.textos(),
                      QStringList{QStringLiteral("Conta Caixa Não Cadastrada ou Inválida!")});
            EXPECT_TRUE(conta->text().isEmpty());
        }
    }
    auto *caixa = qobject_cast<shell::EditorPesquisa *>(conta->parentWidget());
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->descricao(), QStringLiteral("CAIXA GERAL"));
    ok();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const auto gravado = TCadastroPrazos(*conexao).localiza(QStringLiteral("001"));
    ASSERT_TRUE(gravado);
    EXPECT_EQ(gravado->contaCx, QStringLiteral("1010001"));
    EXPECT_EQ(gravado->tipoIntegracao, 2);
}
