#include "pdv/tests/support/BancoPdv.h"
#include "pdv/ui/CapturaChRec.h"
#include "pdv/ui/ConfgLeitora.h"
#include "pdv/ui/PDVIncCheq.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace pdv;

namespace {

// bank 341, agency 0123, number 654321, account window from 22.
const QString kLinha = S("<34101238<018654321>50123456789012Ç");

class ChequesTela : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        teste::aplicacao();
        exec("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0341', 'ITAU')");
    }
    shell::MensageiroGravador msgs{false};
};

TEST_F(ChequesTela, CapturaLeASo34CaracteresEReleCadaUm)
{
    exec("INSERT INTO CONFLEITOR (BANCO, NUMDIGCONTA, INICIOCONTA) VALUES ('0341', 10, 23)");
    TFCapturaChRec f(*cx, sessao);
    f.show();
    QTest::keyClicks(f.CodBarra, kLinha.left(33));
    EXPECT_TRUE(f.CodBanco->text().isEmpty());
    EXPECT_FALSE(f.VlrCheque->isEnabled());
    QTest::keyClicks(f.CodBarra, kLinha.mid(33, 1));
    EXPECT_EQ(f.CodBanco->text(), S("0341"));
    EXPECT_EQ(f.MostraBanco->text(), S("ITAU"));
    EXPECT_EQ(f.CodAgen->text(), S("00123"));
    EXPECT_EQ(f.NumCheque->text(), S("654321"));
    EXPECT_EQ(f.Conta->text(), S("1234567890"));
    EXPECT_TRUE(f.VlrCheque->isEnabled());
    // A later character reads the line again: a shorter configuration shows at once.
    exec("UPDATE CONFLEITOR SET NUMDIGCONTA = 4");
    QTest::keyClicks(f.CodBarra, kLinha.mid(34));
    EXPECT_EQ(f.Conta->text(), S("1234"));
    EXPECT_TRUE(msgs.mensagens().empty());
}

TEST_F(ChequesTela, BancoSemConfiguracaoRecusadoNoOk)
{
    TFCapturaChRec f(*cx, sessao);
    f.show();
    QTest::keyClicks(f.CodBarra, kLinha);
    ASSERT_EQ(msgs.mensagens().size(), 1u); // asked once for the line, not for each character
    EXPECT_EQ(msgs.mensagens()[0].titulo, S("Configuração"));
    EXPECT_EQ(msgs.mensagens()[0].texto,
              S("Atenção! O Banco 0341 não está configurado para a leitora. Deseja configurar agora?"));
    EXPECT_TRUE(f.Conta->text().isEmpty());
    f.VlrCheque->setText(S("50,00"));
    f.Dt_Entrada->setText(S("10/03/2026"));
    f.BtOk->click();
    EXPECT_EQ(msgs.textos().last(),
              S("Favor passar o cheque novamente na leitora pois o campo Conta está em branco!"));
    EXPECT_TRUE(f.CodBarra->text().isEmpty());
    EXPECT_NE(f.result(), QDialog::Accepted);
}

TEST_F(ChequesTela, ChequeJaCadastradoEAnteriorProposto)
{
    exec("INSERT INTO CONFLEITOR (BANCO, NUMDIGCONTA, INICIOCONTA) VALUES ('0341', 13, 22)");
    // Another client's cheque of this account, at this branch.
    exec("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, CGCCPF, SACADO, "
         "DT_EMISSAO, LANCADO) VALUES ('01', '0341', '00123', '0123456789012', '654321', '00000099', "
         "'52998224725', 'JOSE', '2026-01-05', 'N')");
    TFCapturaChRec f(*cx, sessao);
    f.show();
    QTest::keyClicks(f.CodBarra, kLinha);
    EXPECT_EQ(f.edtCnpjCpf->text(), S("52998224725"));
    EXPECT_EQ(f.Sacado->text(), S("JOSE"));
    EXPECT_EQ(f.Dt_Emissao->text(), S("10/03/2026"));
    f.Dt_Entrada->setText(S("10/04/2026"));
    f.VlrCheque->setText(S("80,00"));
    f.BtOk->click();
    EXPECT_EQ(msgs.textos().last(), S("Atenção!!! Este cheque já está cadastrado para a empresa 01."));
    EXPECT_TRUE(f.CodBarra->text().isEmpty());

    // Another number goes through and hands its fields back.
    msgs.limpa();
    QString outra = kLinha;
    outra.replace(13, 6, S("654322"));
    QTest::keyClicks(f.CodBarra, outra);
    f.Dt_Entrada->setText(S("10/04/2026"));
    f.VlrCheque->setText(S("80,00"));
    f.BtOk->click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << msgs.textos().join(u'|').toStdString();
    const ChequeCapturado c = f.capturado();
    EXPECT_EQ(c.numCheque, S("654322"));
    EXPECT_EQ(c.conta, S("0123456789012"));
    EXPECT_EQ(c.valor, D("80"));
    EXPECT_EQ(c.nomeBanco, S("ITAU"));
}

TEST_F(ChequesTela, ConfiguracaoMoveAJanelaEGrava)
{
    TConfgLeitora f(*cx);
    f.show();
    f.BtMenosE->click();
    EXPECT_EQ(msgs.textos().last(), S("Favor passar o cheque no leitor para iniciar a configuração."));
    QTest::keyClicks(f.CodBarra, kLinha);
    EXPECT_EQ(f.CodAgen->text(), S("00123")); // the same width as the capture's
    EXPECT_EQ(f.Conta->text(), S("0123456789012"));
    f.BtMenosE->click();
    f.BtMenosD->click();
    f.BtMenosD->click();
    EXPECT_EQ(f.Conta->text(), S("1234567890"));
    f.BtOk->click();
    const db::Resultado r =
        cx->consultar(S("SELECT NUMDIGCONTA, INICIOCONTA FROM CONFLEITOR WHERE BANCO = '0341'"));
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().inteiro(u"NUMDIGCONTA"), 10);
    EXPECT_EQ(r.primeira().inteiro(u"INICIOCONTA"), 23);
    EXPECT_TRUE(f.CodBarra->text().isEmpty());
}

EntradaIncCheq entradaRun()
{
    EntradaIncCheq e;
    e.tab.codCliente = S("00000007");
    e.tab.cgccpf = S("529.982.247-25");
    e.tab.sacado = S("ANA");
    e.tab.dtEmissao = S("10/03/2026");
    e.tab.codBanco = S("0341");
    e.tab.nomeBanco = S("ITAU");
    e.tab.codAgen = S("00123");
    e.tab.conta = S("4567");
    e.valorCh = D("100");
    e.dtEntrada = QDate(2026, 3, 10);
    e.checaLimiteClienteCheque = S("P");
    return e;
}

TEST_F(ChequesTela, IncluiSeisChequesParcelados)
{
    cliente("00000007", "ANA");
    EstadoEncerramento e;
    e.TotalVenda = D("100");
    TFPDVIncCheq f(e, *cx, sessao, entradaRun());
    f.PInicializa(false, Decimal());
    f.show();
    QTest::keyClicks(f.EdtNumCheqIni, S("106"));
    QTest::keyClicks(f.EdtNumCheqFim, S("101"));
    f.BtIncCheq->click();
    EXPECT_EQ(msgs.textos().last(), S("Número do cheque inicial não pode ser maior que final."));
    EXPECT_TRUE(f.EdtNumCheqIni->text().isEmpty());
    EXPECT_FALSE(f.GridIncCheq->isEnabled());

    QTest::keyClicks(f.EdtNumCheqIni, S("101"));
    QTest::keyClicks(f.EdtNumCheqFim, S("106"));
    f.BtIncCheq->click();
    ASSERT_EQ(f.GridIncCheq->rowCount(), 6);
    EXPECT_EQ(f.GridIncCheq->item(0, 2)->text(), S("16,65"));
    EXPECT_EQ(f.GridIncCheq->item(5, 2)->text(), S("16,67"));
    EXPECT_EQ(f.GridIncCheq->item(5, 1)->text(), S("10/08/2026"));
    EXPECT_EQ(f.NumRest->text(), S("0,00"));
    EXPECT_FALSE(f.EdtNumCheqIni->isEnabled());
    // Client without a credit limit: the pre-dated cheques pass.
    f.BtOk->click();
    EXPECT_TRUE(f.confirmado()) << msgs.textos().join(u'|').toStdString();
    EXPECT_EQ(e.ArrayCh.tamanho(), 6);
    EXPECT_TRUE(e.ChequeInformado);
    EXPECT_EQ(e.ValorPago, D("100"));
    EXPECT_EQ(e.ArrayCh[0].CGCCPF, S("52998224725"));
}

TEST_F(ChequesTela, TudoNoDiaEhAVistaSemChecarCredito)
{
    cliente("00000007", "ANA");
    doCliente("00000007", "LIMITECREDITO", D("1"));
    EstadoEncerramento e;
    e.TotalVenda = D("100");
    TFPDVIncCheq f(e, *cx, sessao, entradaRun());
    f.PInicializa(true, Decimal());
    f.show();
    QTest::keyClicks(f.EdtNumCheqIni, S("1"));
    QTest::keyClicks(f.EdtNumCheqFim, S("2"));
    f.BtIncCheq->click();
    f.GridIncCheq->item(1, 1)->setText(S("10/03/2026"));
    f.BtOk->click();
    EXPECT_TRUE(f.confirmado()) << msgs.textos().join(u'|').toStdString();
    EXPECT_EQ(e.TotalChVista, D("100"));
    EXPECT_EQ(e.TotalChPreDatado, D("0"));

    // A pre-dated row under "P" over the limit is refused with the credit message.
    EstadoEncerramento outro;
    TFPDVIncCheq g(outro, *cx, sessao, entradaRun());
    g.PInicializa(false, Decimal());
    g.show();
    QTest::keyClicks(g.EdtNumCheqIni, S("1"));
    QTest::keyClicks(g.EdtNumCheqFim, S("2"));
    g.BtIncCheq->click();
    g.BtOk->click();
    EXPECT_FALSE(g.confirmado());
    EXPECT_TRUE(msgs.textos().last().endsWith(S("O sistema não irá gerar este cheque.")))
        << msgs.textos().last().toStdString();
    EXPECT_TRUE(outro.ArrayCh.vazia());
}

// Not a check: both forms in a real window for a person to use. CORVANE_OLHAR_TELA=1 only.
TEST_F(ChequesTela, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela caixas;
    shell::Mensageiro *anterior = shell::defineMensageiro(&caixas);
    exec("INSERT INTO CONFLEITOR (BANCO, NUMDIGCONTA, INICIOCONTA) VALUES ('0341', 13, 22)");
    exec("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, CGCCPF, SACADO, "
         "DT_EMISSAO, LANCADO) VALUES ('01', '0341', '00123', '0123456789012', '654321', '00000099', "
         "'52998224725', 'JOSE DA SILVA', '2026-01-05', 'N')");
    parametro("PARABAN", "INFDADOSADIC", "S");
    exec("UPDATE CADUSUA SET GERENTE = 'S' WHERE USUARIO = 'JOAO'");
    cliente("00000007", "ANA");
    EstadoEncerramento e;
    e.TotalVenda = D("100");
    TFPDVIncCheq::FIncluiCheques(e, *cx, sessao, entradaRun(), false, Decimal());
    ChequeCapturado c;
    TFCapturaChRec::FCaptura(*cx, sessao, c);
    shell::defineMensageiro(anterior);
}

} // namespace
