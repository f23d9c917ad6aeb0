// The invoicing's small dialogs driven as a clerk uses them, offscreen, on a real database.
#include "billing/parcelas/tests/support/AbastecimentosTeste.h"
#include "billing/parcelas/ui/ConfObserv.h"
#include "billing/parcelas/ui/DadosClienteAv.h"
#include "billing/parcelas/ui/MVAbast.h"
#include "billing/parcelas/ui/ParcelasRec.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/SenhaLib.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace faturamento;

// The step on the modal window of that class once it shows.
template <typename T> void quandoModalDe(std::function<void(T *)> passo)
{
    teste::quandoModal([passo](QWidget *w) {
        if (auto *t = qobject_cast<T *>(w))
            passo(t);
    });
}

class DialogosFatura : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        teste::aplicacao();
        banco = new teste::BancoTeste();
        cx = banco->conectar().release();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000001', 'COM LIMITE', "
                 "500)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'CONSUMIDOR')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) VALUES ('01', '00000001', 'DP', "
                 "'1', "
                 "'1', '2026-04-01', 300, 0, 0, 0, '01')",
                 "UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('03550', 'SAO PAULO', "
                 "'SP') "
                 "MATCHING (CODCIDADE)",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', 'VENDA', '2', "
                 "'S')",
                 "UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000099'",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    static void TearDownTestSuite()
    {
        delete cx;
        delete banco;
    }
    void SetUp() override
    {
        shell::globais().CodEmpresaAtual = S("01");
        cx->executar(S("UPDATE PARAFAT SET CHECALIMITECLIENTE = 'N'"));
    }

    // The dialog of a stand-in invoicing form, 330.00 less 30.00 withheld, for the client.
    TFParcelasRec *parcelas(QWidget &fatura, ParcelasDaFatura &dados, const char *cliente = "00000001")
    {
        TFParcelasRec *d = TFParcelasRec::doForm(&fatura, *cx, dados);
        d->defineCliente(S(cliente), S("COM LIMITE"));
        d->defineEmissao(QDate(2026, 3, 10));
        BaseAlvoParcelas base;
        base.totalNota = D("330.00");
        base.deducoes = D("30.00");
        d->PRecalculaTotal(base);
        d->abre();
        return d;
    }
    static void digitaTres(TFParcelasRec *d)
    {
        for (int i = 0; i < 3; ++i) {
            d->VencParc[std::size_t(i)]->setText(QStringLiteral("10/0%1/2026").arg(i + 4));
            d->VlrParc[std::size_t(i)]->setText(S("100,00"));
        }
    }

    static inline teste::BancoTeste *banco = nullptr;
    static inline db::Conexao *cx = nullptr;
    shell::MensageiroGravador mensagens{true};
};

TEST_F(DialogosFatura, ParcelasConfirmadasVoltamParaAFaturaEReabremComoDigitadas)
{
    QWidget fatura;
    ParcelasDaFatura dados;
    TFParcelasRec *d = parcelas(fatura, dados);
    EXPECT_EQ(d->windowTitle(), S("Vencimento de Parcelas"));
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->LbTotal->text(), S("Total a receber: 300,00"));
    digitaTres(d);
    EXPECT_EQ(d->LbSoma->text(), S("Soma das parcelas: 300,00"));
    ASSERT_TRUE(d->BtOkClick()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(dados.valorParcelasInformadas, D("300.00"));
    EXPECT_EQ(dados.parcelas[2].vencimento, S("10/06/2026"));
    EXPECT_EQ(dados.parcelas[2].valor, D("100"));
    EXPECT_TRUE(dados.parcelas[3].emBranco());

    // The same dialog again, with what was confirmed.
    EXPECT_EQ(TFParcelasRec::doForm(&fatura, *cx, dados), d);
    d->VlrParc[0]->setText(S("999,00")); // typed and abandoned
    d->BtCancelar->click();
    d->abre();
    EXPECT_EQ(d->VencParc[1]->text(), S("10/05/2026"));
    EXPECT_EQ(d->VlrParc[0]->text(), S("100,00"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(DialogosFatura, ParcelasDaFaturaAparecemAoAbrir)
{
    // The invoicing's rows as it loaded them (an imported order's), shown whole on the first opening.
    QWidget fatura;
    ParcelasDaFatura dados;
    dados.parcelas[0] = {S("10/04/2026"), D("100")};
    dados.parcelas[1] = {S("10/05/2026"), D("120.5")};
    dados.parcelas[3] = {S("10/07/2026"), D("79.5")};
    TFParcelasRec *d = parcelas(fatura, dados);
    const QStringList esperado{S("10/04/2026|100,00"), S("10/05/2026|120,50"), S("//|"),
                               S("10/07/2026|79,50"), S("//|")};
    QStringList tela;
    for (int i = 0; i < 5; ++i)
        tela << d->VencParc[std::size_t(i)]->text() + u'|' + d->VlrParc[std::size_t(i)]->text();
    EXPECT_EQ(tela, esperado);
    EXPECT_EQ(d->LbSoma->text(), S("Soma das parcelas: 300,00"));
    // The blank third row stays where it is.
    ASSERT_TRUE(d->BtOkClick()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(dados.parcelas[2].emBranco());
    EXPECT_EQ(dados.parcelas[3].valor, D("79.5"));
}

TEST_F(DialogosFatura, ParcelasRecusadasNaoMudamAFatura)
{
    QWidget fatura;
    ParcelasDaFatura dados;
    TFParcelasRec *d = parcelas(fatura, dados);
    d->VencParc[0]->setText(S("10/04/2026"));
    d->VlrParc[0]->setText(S("250,00"));
    EXPECT_FALSE(d->BtOkClick());
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("A soma das parcelas (250,00) difere do total a receber (300,00).")});
    EXPECT_EQ(dados.valorParcelasInformadas, Decimal());
    EXPECT_TRUE(dados.parcelas[0].emBranco());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(DialogosFatura, LimiteDeCreditoRecusaOuPedeASenhaDeLiberacao)
{
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB123"));
    struct Caso
    {
        const char *regra, *senha; // nullptr: the password dialog cancelled
        bool pedeSenha, confirma;
    } casos[] = {
        {"P", "", false, false},     {"S", "lib123", true, true}, {"S", "errada", true, false},
        {"S", nullptr, true, false}, {"N", "", false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.regra) + " " + (c.senha ? c.senha : "cancelada"));
        cx->executar(S("UPDATE PARAFAT SET CHECALIMITECLIENTE = :P"), {{S("P"), S(c.regra)}});
        mensagens.limpa();
        QWidget fatura;
        ParcelasDaFatura dados;
        TFParcelasRec *d = parcelas(fatura, dados);
        digitaTres(d);
        bool pediu = false;
        if (c.pedeSenha)
            quandoModalDe<seguranca::TFSenhaLib>([&](seguranca::TFSenhaLib *s) {
                pediu = true;
                if (!c.senha) {
                    s->btCancReceber->click();
                    return;
                }
                QTest::keyClicks(s->EdtSenha, S(c.senha));
                s->btOkReceber->click();
            });
        EXPECT_EQ(d->BtOkClick(), c.confirma);
        EXPECT_EQ(pediu, c.pedeSenha);
        EXPECT_EQ(dados.valorParcelasInformadas, c.confirma ? D("300") : Decimal());
        if (QLatin1String(c.regra) == u"P") {
            EXPECT_EQ(mensagens.textos(),
                      QStringList{S("Limite de crédito do cliente excedido.\rCrédito disponível: "
                                    "200,00\rValor a receber: 300,00")});
        }
        if (c.senha && QLatin1String(c.senha) == u"errada") {
            EXPECT_TRUE(mensagens.textos().contains(S("Senha de liberação inválida.")));
        }
    }
    seguranca::PDefineSenhaLiberacao(*cx, QString());
}

TEST_F(DialogosFatura, FecharAFaturaLiberaODialogo)
{
    ParcelasDaFatura dados;
    auto *fatura = new QWidget;
    QPointer<TFParcelasRec> d = parcelas(*fatura, dados);
    ASSERT_FALSE(d.isNull());
    delete fatura;
    EXPECT_TRUE(d.isNull());
}

TEST_F(DialogosFatura, DadosDoConsumidorAbremUmaVezEChegamSoAoDestinatario)
{
    QWidget fatura;
    DestinatarioNota destinatario;
    int abertos = 0;
    bool aninhado = true;
    quandoModalDe<TFDadosClienteAv>([&](TFDadosClienteAv *d) {
        ++abertos;
        // Asked again while it is open (the OK of the invoicing): not a second one.
        aninhado = PLancaDadosClienteAv(&fatura, *cx, S("001"), S("00000099"), destinatario, false);
        d->campo(kCampoNome)->setText(S("MARIA SOUZA"));
        d->campo(kCampoEstado)->setText(S("SP"));
        d->campo(kCampoCodCidade)->setText(S("3550"));
        d->campo(kCampoCgcCpf)->setText(S("111.444.777-35"));
        d->campo(kCampoFone)->setText(S("(11) 3333-4444"));
        EXPECT_TRUE(d->BtOkClick());
    });
    EXPECT_TRUE(PLancaDadosClienteAv(&fatura, *cx, S("001"), S("00000099"), destinatario, false));
    EXPECT_EQ(abertos, 1);
    EXPECT_FALSE(aninhado);
    EXPECT_EQ(destinatario.nome, S("MARIA SOUZA"));
    EXPECT_EQ(destinatario.codCidade, S("03550"));
    EXPECT_EQ(destinatario.cgcCpf, S("11144477735"));
    EXPECT_EQ(destinatario.pessoaFJ, S("F"));
    EXPECT_EQ(destinatario.fone, S("(11) 3333-4444"));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NOME, FONE FROM CLIENTE WHERE CODCLIENTE = '00000099'")),
              QStringList{S("CONSUMIDOR|")});

    // Another client: not by itself.
    EXPECT_FALSE(PLancaDadosClienteAv(&fatura, *cx, S("001"), S("00000001"), destinatario, false));
}

TEST_F(DialogosFatura, DadosDoConsumidorRecusadosOuAbandonadosNaoMudamNada)
{
    QWidget fatura;
    DestinatarioNota destinatario;
    destinatario.nome = S("ANTES");
    quandoModalDe<TFDadosClienteAv>([&](TFDadosClienteAv *d) {
        EXPECT_EQ(d->campo(kCampoNome)->text(), S("ANTES"));
        d->campo(kCampoNome)->setText(S("DEPOIS"));
        d->campo(kCampoEstado)->setText(S("SP"));
        d->campo(kCampoCodCidade)->setText(S("9999"));
        EXPECT_FALSE(d->BtOkClick());
        EXPECT_EQ(mensagens.textos().last(), S("Código da cidade não cadastrada."));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(PLancaDadosClienteAv(&fatura, *cx, S("001"), S("00000099"), destinatario, true));
    EXPECT_EQ(destinatario.nome, S("ANTES"));
}

TEST_F(DialogosFatura, ObservacoesGravadasPeloDialogoUnico)
{
    TFConfObserv &d = TFConfObserv::instancia(*cx);
    EXPECT_EQ(&TFConfObserv::instancia(*cx), &d);
    EXPECT_EQ(d.windowTitle(), S("Configurar campos de observação da NF."));
    quandoModalDe<TFConfObserv>([](TFConfObserv *t) {
        t->Observacao->setPlainText(S("PRIMEIRA\nSEGUNDA"));
        t->DadosAdic->setPlainText(S("DADOS"));
        EXPECT_TRUE(t->BtOkClick());
    });
    EXPECT_EQ(d.executa(), int(QDialog::Accepted));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT OBSERVACAONF, DADOSADICNF FROM PARAFAT")),
              QStringList{S("PRIMEIRA\r\nSEGUNDA|DADOS")});
    // Shown again: the stored texts; a text too long is refused and nothing is written.
    quandoModalDe<TFConfObserv>([&](TFConfObserv *t) {
        EXPECT_EQ(t->Observacao->toPlainText(), S("PRIMEIRA\nSEGUNDA"));
        t->DadosAdic->setPlainText(QString(251, u'X'));
        EXPECT_FALSE(t->BtOkClick());
        t->BtCancelar->click();
    });
    EXPECT_EQ(d.executa(), int(QDialog::Rejected));
    EXPECT_EQ(mensagens.textos().last(),
              S("O texto dos dados adicionais pode ter no máximo 250 caracteres."));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT DADOSADICNF FROM PARAFAT")), QStringList{S("DADOS")});
}

TEST_F(DialogosFatura, SeletorDeAbastecimentosDevolveOsMarcados)
{
    teste::BancoTeste proprio;
    auto c = proprio.conectar();
    teste::insereAbastecimentos(*c);
    QWidget dono;
    TFrmMVAbast picker(&dono, *c);
    EXPECT_EQ(picker.windowTitle(), S("Seleciona Abastecimentos"));
    ASSERT_EQ(picker.LstAbastecimentos->count(), 3);
    EXPECT_EQ(picker.LstAbastecimentos->item(0)->text(), S("15/03/2012 - 08:30:00 - 00012 - 40,000"));

    quandoModalDe<TFrmMVAbast>([](TFrmMVAbast *p) { p->BtGravar->click(); });
    EXPECT_EQ(picker.FSelecionaAbastecimentos()->count(), 0);

    quandoModalDe<TFrmMVAbast>([](TFrmMVAbast *p) {
        // Down to the second line, ticked with the space bar as a clerk does.
        p->LstAbastecimentos->setFocus();
        QTest::keyClick(p->LstAbastecimentos, Qt::Key_Down);
        QTest::keyClick(p->LstAbastecimentos, Qt::Key_Space);
        QTest::keyClick(p, Qt::Key_F10);
    });
    const std::unique_ptr<TColMvAbastecimento> escolhidos = picker.FSelecionaAbastecimentos();
    ASSERT_EQ(escolhidos->count(), 1);
    EXPECT_EQ(escolhidos->FRetornaItem(0).FRetornaData(), QDate(2012, 3, 15));
    EXPECT_EQ(escolhidos->FRetornaItem(0).FRetornaHora(), S("09:05:10"));
    EXPECT_EQ(escolhidos->FRetornaItem(0).FRetornaCodBico(), S("7"));

    // Esc: no fills, whatever was ticked.
    quandoModalDe<TFrmMVAbast>([](TFrmMVAbast *p) { QTest::keyClick(p, Qt::Key_Escape); });
    EXPECT_EQ(picker.FSelecionaAbastecimentos()->count(), 0);
}

} // namespace
