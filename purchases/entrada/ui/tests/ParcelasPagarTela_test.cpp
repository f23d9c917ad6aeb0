#include "purchases/entrada/ui/DadosConhecimento.h"
#include "purchases/entrada/ui/ParcelasPagar.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/ui/MensageiroJanela.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TelaParcelas : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        exec(S(
            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, ABERTOINIFISC, ABERTOFIMFISC) VALUES ('01', "
            "'SP', '2026-03-01', '2026-03-31') MATCHING (CODEMPRESA)"));
        exec(S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, ATUALEST, GERAPAGAR, "
               "NOP) "
               "VALUES ('902', '9', 'S', 'COMPRA A PRAZO', '1', 'S', 'S', '1102/    ')"));
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, PESSOA_FJ, INSCEST, ESTADO, ATIVO) VALUES "
               "('000012', 'DISTRIBUIDORA SUL', '11222333000181', 'J', 'ISENTO', 'SP', 'S')"));
        exec(
            S("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, SITUACAO) VALUES "
              "('01', 'NF', 'JA1', '000012', 10, '1')"));
    }
    // Types into a dialog's field and leaves it with Enter.
    static void digita(QWidget *dialogo, const char *campo, const char *texto)
    {
        auto *e = dialogo->findChild<QLineEdit *>(S(campo));
        ASSERT_NE(e, nullptr) << campo;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, S(texto));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(5);
    }
    static QString focoNoDialogo()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};

} // namespace

TEST_F(TelaParcelas, DialogoConfereCadaLinhaAoSairEOkDevolveCompactadas)
{
    std::array<compras::ParcelaEntrada, 12> parcelas{};
    parcelas[0] = {S("01/01/2026"), D("1"), S("ANTES")};
    compras::TFParcelasPagar d(nullptr, *cx, parcelas);
    d.modelo().referencia = QDate(2026, 3, 10);
    d.modelo().alvo = D("150");
    d.defineFornecedor(S("000012"));
    d.show();
    QApplication::setActiveWindow(&d);
    QTest::qWait(10);
    EXPECT_EQ(d.findChild<QLineEdit *>(S("VlrParc01"))->text(), S("1,00"));

    // Typed as a clerk does, on the field just entered: the digits replace the blank mask.
    auto *venc = d.findChild<QLineEdit *>(S("VencParc01"));
    venc->setFocus();
    QTest::qWait(10);
    QTest::keyClicks(venc, S("10042026"));
    QTest::keyClick(venc, Qt::Key_Return);
    QTest::qWait(5);
    EXPECT_EQ(venc->text(), S("10/04/2026"));
    digita(&d, "VlrParc01", "100");
    digita(&d, "DoctoFornec01", "D1");
    EXPECT_EQ(focoNoDialogo(), S("VencParc02"));
    // The second due date on the first's day: refused on leaving it, cleared, the focus kept.
    mensagens.limpa();
    digita(&d, "VencParc02", "10/04/2026");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("A data de vencimento da 2º parcela deve ser maior do que a da 1ª parcela.")});
    QTest::qWait(10);
    EXPECT_EQ(focoNoDialogo(), S("VencParc02"));
    EXPECT_FALSE(d.findChild<QLineEdit *>(S("VencParc03"))->isEnabled());
    digita(&d, "VencParc02", "10/05");
    // Completed with the year of today.
    EXPECT_EQ(d.findChild<QLineEdit *>(S("VencParc02"))->text(),
              S("10/05/") + QString::number(QDate::currentDate().year()));
    digita(&d, "VlrParc02", "50");
    mensagens.limpa();
    digita(&d, "DoctoFornec02", "D1");
    EXPECT_EQ(mensagens.textos(), QStringList{compras::kMsgDocumentoJaDigitado});
    digita(&d, "DoctoFornec02", "JA1");
    EXPECT_EQ(d.TotalParcelas->text(), S("150,00"));

    // A document that is already a payable of the supplier: refused, the caller's rows untouched.
    mensagens.limpa();
    EXPECT_FALSE(d.BtOkClick());
    EXPECT_EQ(mensagens.textos(), QStringList{S("Documento da parcela 2 já cadastrado.")});
    EXPECT_EQ(parcelas[0].doctoFornec, S("ANTES"));
    digita(&d, "DoctoFornec02", "D2");
    EXPECT_TRUE(d.BtOkClick());
    EXPECT_EQ(parcelas[0].vencimento, S("10/04/2026"));
    EXPECT_EQ(parcelas[1].valor, D("50"));
    EXPECT_EQ(parcelas[1].doctoFornec, S("D2"));
}

TEST_F(TelaParcelas, SimAoVencimentoQueFaltaELimparZeramAMarcaDeItensAlterados)
{
    std::array<compras::ParcelaEntrada, 12> parcelas{};
    compras::EntradaProdutos e(shell::globais(), {}, S("3"));
    compras::TFParcelasPagar d(nullptr, *cx, parcelas);
    d.modelo().alvo = D("150");
    d.defineEntrada(&e);
    d.show();
    QApplication::setActiveWindow(&d);
    QTest::qWait(10);
    d.findChild<QLineEdit *>(S("VencParc01"))->setText(S("10/04/2026"));
    d.findChild<QLineEdit *>(S("VlrParc01"))->setText(S("100,00"));
    d.modelo().habilitada[1] = true;
    d.findChild<QLineEdit *>(S("VlrParc02"))->setText(S("50,00"));

    // Another refusal of the Ok keeps the mark.
    e.ItensAlterados = true;
    d.modelo().alvo = D("160");
    EXPECT_FALSE(d.BtOkClick());
    EXPECT_TRUE(e.ItensAlterados);

    // Yes to typing the second instalment's due date: the Ok stops there and the mark is cleared.
    d.modelo().alvo = D("150");
    mensagens.limpa();
    mensagens.resposta = true;
    EXPECT_FALSE(d.BtOkClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("A 2ª parcela não poderá ser gravada")));
    EXPECT_FALSE(e.ItensAlterados);
    QTest::qWait(10);
    EXPECT_EQ(focoNoDialogo(), S("VencParc02"));
    EXPECT_TRUE(parcelas[0].valor.zero());

    e.ItensAlterados = true;
    d.BtLimpar->click();
    EXPECT_FALSE(e.ItensAlterados);
    EXPECT_EQ(d.TotalParcelas->text(), S("0,00"));
}

TEST_F(TelaParcelas, F12DaEntradaAbreEGuardaAsParcelas)
{
    abre();
    tecla(Qt::Key_F2);
    for (const auto &[campo, texto] : {std::pair{"CodOper", "902"},
                                       {"NumeroNf", "777"},
                                       {"CodFornec", "12"},
                                       {"Dt_Emissao", "10/03/2026"},
                                       {"TotalNf", "150,00"}}) {
        QLineEdit *e = c<QLineEdit>(campo);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, S(texto));
        tecla(Qt::Key_Return);
    }
    c<QLineEdit>("CodPrazo")->setText(S("030"));
    ASSERT_TRUE(c<QPushButton>("BtParcelas")->isEnabled());
    mensagens.limpa();
    c<QPushButton>("BtParcelas")->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Código do prazo informado! \rVocê não pode informar parcelas avulsas.")});

    c<QLineEdit>("CodPrazo")->clear();
    bool aberto = false;
    teste::quandoModal([&](QWidget *w) {
        aberto = w->windowTitle() == compras::kTituloParcelasPagar;
        w->findChild<QLineEdit *>(S("VencParc01"))->setText(S("10/04/2026"));
        w->findChild<QLineEdit *>(S("VlrParc01"))->setText(S("150,00"));
        w->findChild<QPushButton *>(S("BtOk"))->click();
    });
    c<QPushButton>("BtParcelas")->click();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(form->entrada().parcelas[0].vencimento, S("10/04/2026"));
    EXPECT_EQ(form->entrada().parcelas[0].valor, D("150"));

    // Esc leaves what was kept.
    teste::quandoModal([&](QWidget *w) {
        w->findChild<QLineEdit *>(S("VlrParc01"))->setText(S("99,00"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    c<QPushButton>("BtParcelas")->click();
    EXPECT_EQ(form->entrada().parcelas[0].valor, D("150"));
}

TEST_F(TelaParcelas, ParcelasDoFreteConfirmadasFechamOVencimento)
{
    std::array<compras::ParcelaEntrada, 4> parcelas{};
    compras::TFParcFrete d(nullptr, parcelas);
    d.show();
    QApplication::setActiveWindow(&d);
    QTest::qWait(10);
    EXPECT_FALSE(d.findChild<QLineEdit *>(S("Vencimento02"))->isEnabled());
    digita(&d, "Vencimento01", "10/04/2026");
    digita(&d, "Vlrparc01", "60");
    EXPECT_TRUE(d.findChild<QLineEdit *>(S("Vencimento02"))->isEnabled());
    digita(&d, "Vencimento02", "10/05/2026");
    digita(&d, "Vlrparc02", "40");
    EXPECT_EQ(d.TotalParcelas->text(), S("100,00"));
    // A value typed without its date is refused by Ok.
    d.findChild<QLineEdit *>(S("Vlrparc03"))->setText(S("5"));
    mensagens.limpa();
    EXPECT_FALSE(d.BtOkClick());
    EXPECT_EQ(mensagens.textos(), QStringList{compras::kMsgParcelaFreteSemVencimento});
    EXPECT_TRUE(parcelas[0].vencimento.isEmpty());
    d.findChild<QLineEdit *>(S("Vlrparc03"))->clear();
    EXPECT_TRUE(d.BtOkClick());
    EXPECT_EQ(parcelas[1].valor, D("40"));
}

// Looked at by a developer (CORVANE_OLHAR_TELA=1): the entry in Inclusão with its header keyed, the boxes
// real, for "Parcelas" (F12) and the freight bill's F11 to be used by hand.
TEST_F(TelaParcelas, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    exec(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES "
           "('0007', 'TRANSPORTES SUL', '000012', 'SP', '11222333000181', 'J', 'ISENTO')"));
    exec(S("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)"));
    exec(S("UPDATE PARAFAT SET FORMULAPC = 'MF_PRECONF', FORMULAPV = 'MF_PRECONF'"));
    abre();
    shell::MensageiroJanela janela;
    shell::Mensageiro *gravador = shell::defineMensageiro(&janela);
    form->showMaximized();
    tecla(Qt::Key_F2);
    for (const auto &[campo, texto] : {std::pair{"CodOper", "902"},
                                       {"NumeroNf", "777"},
                                       {"CodFornec", "12"},
                                       {"Dt_Emissao", "10/03/2026"},
                                       {"TotalNf", "150,00"}}) {
        QLineEdit *e = c<QLineEdit>(campo);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, S(texto));
        tecla(Qt::Key_Return);
    }
    while (form && form->isVisible())
        QTest::qWait(100);
    shell::defineMensageiro(gravador);
}

// The order import's freight bill: each field checked on Enter, Ok refusing a FOB bill without freight.
TEST_F(TelaParcelas, DadosDoConhecimentoDaOrdem)
{
    exec(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES "
           "('0007', 'TRANSPORTES SUL', '000012', 'SP', '11222333000181', 'J', 'ISENTO')"));
    compras::EntradaProdutos e(shell::sessaoAtual(), {}, S("3"));
    e.defineTexto(S("TotalNf"), S("500,00"));
    e.defineTexto(S("Dt_Emissao"), S("10/03/2026"));
    compras::PainelConhecimentoOC painel;
    compras::TFDadosConhecimento d(nullptr, *cx, e, painel);
    d.show();
    QApplication::setActiveWindow(&d);
    QTest::qWait(10);
    digita(&d, "CodTransptOC", "7");
    EXPECT_EQ(d.campo("MostraTransportadoraOc")->text(), S("TRANSPORTES SUL"));
    EXPECT_EQ(focoNoDialogo(), S("PlacaVeiculoOc"));
    mensagens.limpa();
    digita(&d, "PlacaVeiculoOc", "ABC123");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Placa do veículo inválida.")});
    digita(&d, "PlacaVeiculoOc", "ABC1D23");
    digita(&d, "NumeroConhecOC", "C5");
    digita(&d, "CifFobOC", "F");
    EXPECT_EQ(d.lista("MostraTipoFreteOC")->currentText(), S("FOB"));
    EXPECT_TRUE(d.campo("VencFreteConhOC")->isEnabled());
    d.campo("VencFreteConhOC")->setText(S("10/04/2026"));
    d.campo("TotalNfConhecOC")->setText(S("500,00"));
    mensagens.limpa();
    EXPECT_FALSE(d.BtOKImpOCClick());
    EXPECT_EQ(mensagens.textos(), QStringList{compras::kMsgFreteFobZeroOC});
    d.campo("FreteConhecOC")->setText(S("90,00"));
    d.campo("BaseIcmConhecOC")->setText(S("90,00"));
    mensagens.limpa();
    EXPECT_FALSE(d.BtOKImpOCClick());
    EXPECT_EQ(mensagens.textos(), QStringList{S("O campo \"CFOP Conhecimento\" não pode ficar em branco.")});
    exec(S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1352', 'FRETE') MATCHING (CFOP)"));
    d.campo("NOPConhOC")->setText(S("1352"));
    mensagens.limpa();
    EXPECT_TRUE(d.BtOKImpOCClick()) << mensagens.textos().join(u' ').toStdString();
    EXPECT_EQ(painel.texto(S("CodTransptOC")), S("0007"));
}

// Looked at by a developer (CORVANE_OLHAR_TELA=1): "Dados do Conhecimento" in a real window.
TEST_F(TelaParcelas, OlharConhecimento)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    exec(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES "
           "('0007', 'TRANSPORTES SUL', '000012', 'SP', '11222333000181', 'J', 'ISENTO')"));
    shell::MensageiroJanela janela;
    shell::Mensageiro *gravador = shell::defineMensageiro(&janela);
    compras::EntradaProdutos e(shell::sessaoAtual(), {}, S("3"));
    e.defineTexto(S("TotalNf"), S("500,00"));
    compras::PainelConhecimentoOC painel;
    compras::TFDadosConhecimento d(nullptr, *cx, e, painel);
    d.exec();
    shell::defineMensageiro(gravador);
}
