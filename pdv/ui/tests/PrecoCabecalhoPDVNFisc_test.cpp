#include "pdv/ui/DescFretePDV.h"
#include "pdv/ui/ExibeObservacoes.h"
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/tests/support/TelaPedido.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace pdv;

namespace {

// The price of a keyed line follows the header: the client's, its class's or the sale type's special
// price, the sale type's and the term's surcharges, and a kit priced by its components.
class PrecoCabecalhoPDVNFiscTest : public teste::TelaPedidoPdv
{
protected:
    void SetUp() override
    {
        TelaPedidoPdv::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE, TIPOPROD) "
             "VALUES ('000007', 'CANETA', 'S', 'UN', 3, 0, 'P')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE, TIPOPROD) "
             "VALUES ('000008', 'CARGA', 'S', 'UN', 1.25, 0, 'P')");
        cliente("00000007", "ANA");
        tipoVenda("0001", 1);
        prazo("001", 0, "10");
    }
    void especial(const char *para, const char *preco)
    {
        exec(S("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, CODGRADE, DATAINICIAL, DATAFINAL, "
               "PRECO) VALUES ('000007', :C, '0000', '2026-03-01', '2026-03-31', :P)"),
             {{S("C"), QString::fromLatin1(para)}, {S("P"), D(preco)}});
    }
    void abreInclusao() { TelaPedidoPdv::abreInclusao(true); }
    void digitaNaGrade(int r, const char *texto)
    {
        form->GridPDV->setFocus();
        form->GridPDV->setCurrentCell(r, ColCodigo);
        QTest::keyClicks(form->GridPDV, QString::fromLatin1(texto));
        QTest::keyClick(form->GridPDV, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(PrecoCabecalhoPDVNFiscTest, PrecoDaLinhaPeloCabecalho)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        const char *cliente, *tipoVenda, *prazo;
        const char *preco, *tipo;
    };
    const Caso casos[] = {
        {"sem nada", [] {}, "", "", "", "3,00", "1"},
        {"especial do cliente", [&] { especial("00000007", "2.2"); }, "00000007", "", "", "2,20", "5"},
        {"especial da classe",
         [&] {
             doCliente("00000007", "CODCLASCLI", S("VIP"));
             especial("CLCLIVIP", "2.4");
         },
         "00000007", "", "", "2,40", "5"},
        {"especial do tipo de venda", [&] { especial("TVEN0001", "2.6"); }, "00000007", "0001", "", "2,60",
         "5"},
        {"cliente antes do tipo de venda",
         [&] {
             especial("TVEN0001", "2.6");
             especial("00000007", "2.2");
         },
         "00000007", "0001", "", "2,20", "5"},
        {"acréscimo do tipo de venda",
         [&] {
             parametro("PARAFAT", "INFTVENDA", "S");
             parametro("PARAFAT", "ALTERAPRECOPDV", "N");
             exec("UPDATE TIPOVENDA SET ACRESCIMOPERC = 10 WHERE CODTVENDA = '0001'");
         },
         "", "0001", "", "3,30", "1"},
        {"acréscimo do prazo",
         [&] {
             parametro("PARAFAT", "INFPRAZ", "S");
             parametro("PARAFAT", "ALTERAPRECOPDV", "N");
         },
         "", "", "001", "3,30", "1"},
        {"prazo sem o parâmetro", [] {}, "", "", "001", "3,00", "1"},
        {"kit pelos componentes",
         [&] {
             parametro("PARAPDV", "PRECOKIT", "1");
             exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000007', '000008', 2)");
         },
         "", "", "", "2,50", "1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM PRECOSESPECIAIS");
        exec("DELETE FROM KITPADRAO");
        exec("UPDATE CLIENTE SET CODCLASCLI = NULL");
        exec("UPDATE TIPOVENDA SET ACRESCIMOPERC = 0");
        for (const char *p : {"INFTVENDA", "INFPRAZ", "ALTERAPRECOPDV"})
            parametro("PARAFAT", p, "");
        parametro("PARAPDV", "PRECOKIT", "0");
        c.prepara();
        abreInclusao();
        form->CodCliente2->setText(QString::fromLatin1(c.cliente));
        form->CodTVenda->setText(QString::fromLatin1(c.tipoVenda));
        form->CodPrazo->setText(QString::fromLatin1(c.prazo));
        digitaNaGrade(0, "7");
        EXPECT_EQ(celula(0, ColPreco), S(c.preco));
        EXPECT_EQ(celula(0, ColTipoPreco), S(c.tipo));
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        delete form.data();
    }
}

// A new term on the header prices the lines again with its surcharge, and the total follows.
TEST_F(PrecoCabecalhoPDVNFiscTest, PrazoNovoRecalculaOsPrecos)
{
    parametro("PARAFAT", "INFPRAZ", "S");
    parametro("PARAFAT", "ALTERAPRECOPDV", "N");
    abreInclusao();
    digitaNaGrade(0, "7");
    QTest::keyClicks(form->GridPDV, S("2"));
    QTest::keyClick(form->GridPDV, Qt::Key_Return);
    ASSERT_EQ(celula(0, ColPreco), S("3,00"));
    ASSERT_EQ(form->TotalGeral->text(), S("6,00"));
    form->CodPrazo->setFocus();
    form->CodPrazo->setText(S("1"));
    QTest::keyClick(form->CodPrazo, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->CodPrazo->text(), S("001"));
    EXPECT_EQ(celula(0, ColPreco), S("3,30"));
    EXPECT_EQ(celula(0, ColTotal), S("6,60"));
    EXPECT_EQ(form->TotalGeral->text(), S("6,60"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// The client's remarks open after its check under PARAPDV.MOSTRAOBSCLIENTE, and only then.
TEST_F(PrecoCabecalhoPDVNFiscTest, ObservacoesDoClienteAoConfirmaloNoCabecalho)
{
    parametro("PARAFAT", "INFCLIENTE", "S");
    doCliente("00000007", "OBSERVACAO", S("PAGA SÓ EM DINHEIRO"));
    for (const bool mostra : {true, false}) {
        SCOPED_TRACE(mostra);
        parametro("PARAPDV", "MOSTRAOBSCLIENTE", mostra ? "S" : "N");
        abreInclusao();
        auto visto = std::make_shared<QStringList>();
        teste::quandoModal(
            [visto](QWidget *w) {
                if (auto *d = qobject_cast<TFExibeObservacoes *>(w)) {
                    *visto << d->windowTitle() << d->Observacoes->toPlainText();
                    d->BtOk->click();
                } else if (auto *q = qobject_cast<QDialog *>(w))
                    q->reject();
            },
            mostra ? 200 : 0);
        form->CodCliente2->setFocus();
        form->CodCliente2->setText(S("7"));
        QTest::keyClick(form->CodCliente2, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->CodCliente2->text(), S("00000007"));
        EXPECT_EQ(*visto, mostra ? (QStringList{S("Observações Sobre o Cliente"), S("PAGA SÓ EM DINHEIRO")})
                                 : QStringList{});
        delete form.data();
    }
}

// F9 proposes the freight of the client's neighbourhood to an order without freight; a freight the
// clerk typed stays when F9 is opened again and left with Esc.
TEST_F(PrecoCabecalhoPDVNFiscTest, FreteDoBairroDoClienteNoF9)
{
    parametro("PARAFAT", "INFCLIENTE", "S");
    doCliente("00000007", "CODCIDADE", S("00001"));
    doCliente("00000007", "BAIRRO", S("CENTRO"));
    exec("INSERT INTO BAIRROS (CODBAIRRO, CODCIDADE, NOMEBAIRRO, FRETE) VALUES ('000001', '00001', 'CENTRO', "
         "5)");
    abreInclusao();
    form->CodCliente2->setText(S("00000007"));
    digitaNaGrade(0, "7");
    QTest::keyClicks(form->GridPDV, S("1"));
    QTest::keyClick(form->GridPDV, Qt::Key_Return);
    ASSERT_EQ(form->TotalGeral->text(), S("3,00"));
    auto abreF9 = [&](const char *frete, std::function<void(TFDescFretePDV *)> responde) {
        QString mostrado;
        bool aberto = false;
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<TFDescFretePDV *>(w);
            ASSERT_NE(d, nullptr);
            aberto = true;
            mostrado = d->Frete->text();
            responde(d);
        });
        form->GridPDV->setFocus();
        QTest::keyClick(form->GridPDV, Qt::Key_F9);
        ASSERT_TRUE(QTest::qWaitFor([&] { return aberto && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(mostrado, S(frete));
    };
    abreF9("5,00", [](TFDescFretePDV *d) {
        d->Frete->setFocus();
        d->Frete->selectAll();
        QTest::keyClicks(d->Frete, S("2"));
        d->BtOkDesc->click();
    });
    EXPECT_EQ(form->TotalGeral->text(), S("5,00"));
    abreF9("2,00", [](TFDescFretePDV *d) { d->reject(); });
    EXPECT_EQ(form->TotalGeral->text(), S("5,00"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

} // namespace
