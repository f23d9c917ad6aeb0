#include "fiscal/utilitarios/ui/AcertaRedZ.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/FormTeste.h"

#include <QProgressBar>
#include <QPushButton>

using fiscal::TFAcertaRedZ;

namespace {

#define S QStringLiteral

class AcertaRedZTela : public teste::FormTeste<TFAcertaRedZ>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().AnoBase = 50;
        for (int c = 14; c <= 21; ++c) {
            const QString n = QString::number(c).rightJustified(6, QLatin1Char('0'));
            conexao->executar(
                S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO) VALUES ('01', '0003', "
                  ":C, '2005-04-01')"),
                {{S("C"), n}});
            conexao->executar(
                S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO) VALUES ('01', "
                  "'56', :C, '2005-04-01')"),
                {{S("C"), S("03") + n}});
        }
    }
    void abreForm() { abre(new TFAcertaRedZ); }
    // Typed key by key into whatever has the focus (the cell's editor once it opened).
    void escreve(const QString &texto)
    {
        for (const QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCoreApplication::processEvents();
    }
    void celula(const QString &texto)
    {
        escreve(texto);
        tecla(Qt::Key_Return);
    }
    int acertados()
    {
        return int(
            conexao->consultar(S("SELECT COUNT(*) AS N FROM ENCERRA WHERE DT_MOVIMENTO = '2005-04-03'"))
                .primeira()
                .inteiro(u"N"));
    }
    QStringList linha(int r)
    {
        QStringList l;
        for (int c = 0; c < 4; ++c)
            l << form->GridAcerta->celula(r, c);
        return l;
    }
};

TEST_F(AcertaRedZTela, DigitadoPeloTecladoNormalizaEAplica)
{
    abreForm();
    ASSERT_EQ(QApplication::focusWidget(), form->GridAcerta);
    celula(S("3"));
    celula(S("15"));
    celula(S("20"));
    celula(S("030405"));
    EXPECT_EQ(linha(0), (QStringList{S("0003"), S("000015"), S("000020"), S("03/04/2005")}));
    EXPECT_EQ(form->GridAcerta->rowCount(), 2) << "Enter on the last column opens a new row";
    EXPECT_EQ(form->GridAcerta->currentRow(), 1);
    EXPECT_EQ(form->GridAcerta->currentColumn(), 0);
    EXPECT_TRUE(form->BtOkClick());
    EXPECT_EQ(mensagens.textos(), QStringList{S("Operação concluída!")});
    EXPECT_EQ(acertados(), 6);
    EXPECT_EQ(conexao->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC WHERE DATAPEDIDO = '2005-04-03'"))
                  .primeira()
                  .inteiro(u"N"),
              6);
    EXPECT_EQ(form->GridAcerta->rowCount(), 1) << "cleared after the operation";
    EXPECT_TRUE(form->BtOk->isEnabled() && form->BtLimpar->isEnabled() && form->BtCancelar->isEnabled());
}

TEST_F(AcertaRedZTela, CelulaRecusadaFicaVaziaENadaSeGrava)
{
    abreForm();
    celula(S("00003"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("O Nº do PDV não pode ter mais que quatro dígitos!")});
    EXPECT_EQ(form->GridAcerta->currentColumn(), 0) << "the cursor stays";
    EXPECT_TRUE(form->GridAcerta->celula(0, 0).isEmpty());
    celula(S("3"));
    celula(S("20"));
    mensagens.limpa();
    celula(S("10"));
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O Nº do Cupom final não pode ser menor que o Cupom Inicial!")});
    // Ok checks every cell again: the empty final coupon stops it before anything is written.
    mensagens.limpa();
    EXPECT_FALSE(form->BtOkClick());
    EXPECT_EQ(mensagens.textos(), QStringList{S("O Nº do Cupom final não pode ficar em braco!")});
    EXPECT_EQ(acertados(), 0);
}

TEST_F(AcertaRedZTela, FalhaDoBancoAvisaDevolveOsBotoesEGuardaAGrade)
{
    conexao->executarDireto(S("CREATE EXCEPTION E_TESTE_ACERTO 'falha de teste'"));
    conexao->executarDireto(
        S("CREATE TRIGGER T_TESTE_ACERTO FOR PEDIDOC BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_ACERTO; END"));
    abreForm();
    for (const char *t : {"3", "15", "20", "030405"})
        celula(QLatin1String(t));
    EXPECT_FALSE(form->BtOkClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("As datas não foram acertadas; nada foi gravado.")));
    EXPECT_EQ(acertados(), 0) << "ENCERRA rolled back with the failing order";
    EXPECT_TRUE(form->BtOk->isEnabled() && form->BtLimpar->isEnabled() && form->BtCancelar->isEnabled());
    EXPECT_EQ(linha(0), (QStringList{S("0003"), S("000015"), S("000020"), S("03/04/2005")}))
        << "what was typed stays to try again";
}

TEST_F(AcertaRedZTela, NivelAbaixoDeDoisNaoAcerta)
{
    shell::globais().UsuarioAtual = S("CAIXA");
    struct Caso
    {
        const char *nivel;
        bool ok, outros;
    } casos[] = {{"1", false, true}, {"0", false, false}, {"2", true, true}};
    for (const Caso &c : casos) {
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FAcertaRedZ"), QLatin1String(c.nivel));
        abreForm();
        EXPECT_EQ(form->BtOk->isEnabled(), c.ok) << c.nivel;
        EXPECT_EQ(form->BtLimpar->isEnabled(), c.outros) << c.nivel;
        if (!c.ok) {
            const char *linha[] = {"3", "15", "20", "030405"};
            for (int col = 0; col < 4; ++col)
                form->GridAcerta->defineCelula(0, col, QLatin1String(linha[col]));
            EXPECT_FALSE(form->BtOkClick()) << c.nivel;
            EXPECT_EQ(acertados(), 0);
        }
        delete form.data();
    }
}

TEST_F(AcertaRedZTela, TeclasDaGradeEEsc)
{
    abreForm();
    for (const char *t : {"3", "15", "20", "030405", "4", "1", "2", "030405"})
        celula(QLatin1String(t));
    ASSERT_EQ(form->GridAcerta->rowCount(), 3);
    tecla(Qt::Key_Insert);
    EXPECT_EQ(form->GridAcerta->rowCount(), 3) << "no row after a blank last row";
    form->GridAcerta->setCurrentCell(0, 1);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(form->GridAcerta->rowCount(), 2);
    EXPECT_EQ(form->GridAcerta->celula(0, 0), S("0004")) << "the rows below move up";
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->GridAcerta->rowCount(), 1) << "Esc with data clears the grid";
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!form || !form->isVisible()) << "Esc on the empty grid closes the form";
}

} // namespace

namespace {

// CORVANE_OLHAR_TELA=1: the form in a real window with its boxes, on coupons 14 to 21 of PDV 0003, until
// it is closed (the menu item stays hidden until a level on it is given).
TEST(AcertaRedZOlhar, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (int c = 14; c <= 21; ++c)
        cx->executar(S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO) VALUES ('01', '0003', :C, "
                       "'2005-04-01')"),
                     {{S("C"), QString::number(c).rightJustified(6, QLatin1Char('0'))}});
    shell::globais() = shell::Globais();
    shell::globais().UsuarioAtual = S("ADMIN");
    shell::globais().CodEmpresaAtual = S("01");
    shell::globais().AnoBase = 50;
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    QPointer<TFAcertaRedZ> form = new TFAcertaRedZ(nullptr, cx.get());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->resize(900, 420);
    form->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form || !form->isVisible(); }, 180000));
    shell::defineMensageiro(antes);
    delete form.data();
}

} // namespace
