#include "pdv/ui/PDVNFisc.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "security/SenhaLiberacao.h"
#include "security/ui/InfSenha.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// A line completed on the order screen: the price checks, the release dialogs and the clerk's
// confirmation, keyed as a clerk does.
class TerminoPDVNFiscTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
              "FATORCONVERSAO, PRECO, PRECO2, GRADE, TIPOPROD) "
              "VALUES ('000007', 'CANETA', 'S', 'UN', 'UN', 'M', 1, 3, 4, 0, 'P')"));
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
              "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) "
              "VALUES ('000009', 'BRINDE', 'S', 'UN', 'UN', 'M', 1, 0, 0, 'P')"));
        cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) "
                       "VALUES ('000007', '01', '0000', 2.5)"));
        seguranca::PDefineSenhaLiberacao(*cx, S("LIB"));
    }
    // The price may be typed by JOSE under that ALTERAPRECOPDV.
    void precoDigitavel(const char *alteraPrecoPdv)
    {
        parametro("PARAFAT", "ALTERAPRECOPDV", alteraPrecoPdv);
        parametro("PARAFAT", "USUARIOALTPRECO", "JOSE");
    }
    // The messages of the opening are the test's own to ignore.
    void abreInclusao() { TelaPedido::abreInclusao(true); }
    void digita(const QString &texto)
    {
        QTest::keyClicks(form->GridPDV, texto);
        QTest::keyClick(form->GridPDV, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The next release dialog: its reason and supervisor button, then the password typed or Sair.
    void respondeLiberacao(bool libera, QString *motivo, bool *alcada)
    {
        teste::quandoModal([=](QWidget *w) {
            auto *d = qobject_cast<seguranca::TFInfSenha *>(w);
            if (!d) {
                ADD_FAILURE() << "no release dialog";
                if (auto *dlg = qobject_cast<QDialog *>(w))
                    dlg->reject();
                return;
            }
            *motivo = d->CodSenha;
            *alcada = d->BtSenhaAlcada->isVisibleTo(d);
            if (libera) {
                QTest::keyClicks(d->Senha, S("LIB"));
                d->BtOk->click();
            } else
                d->BtSair->click();
        });
    }
};

TEST_F(TerminoPDVNFiscTest, PrecoAbaixoDoCustoPedeLiberacaoMotivo01)
{
    const QString informacao = S("O preço está inferior ao preço de custo!\rO preço de custo é R$ 2,50\r"
                                 "Favor informar a senha de liberação para aceitar a venda com este preço.");
    struct Caso
    {
        const char *nome;
        bool libera;
        const char *preco;
        int linhaCursor;
    };
    for (const Caso &c : {Caso{"liberado", true, "2,00", 1}, Caso{"não liberado", false, "0,00", 0}}) {
        SCOPED_TRACE(c.nome);
        parametro("PARAFAT", "BLVDPRCUS", "S");
        precoDigitavel("S");
        abreInclusao();
        digita(S("7"));
        digita(S("1"));
        ASSERT_EQ(form->GridPDV->currentColumn(), int(ColPreco));
        QString motivo;
        bool alcada = false;
        respondeLiberacao(c.libera, &motivo, &alcada);
        digita(S("2"));
        EXPECT_EQ(motivo, S("01"));
        EXPECT_TRUE(alcada);
        ASSERT_FALSE(mensagens.textos().isEmpty());
        EXPECT_EQ(mensagens.textos().first(), informacao);
        EXPECT_EQ(celula(0, ColPreco), S(c.preco));
        EXPECT_EQ(form->GridPDV->currentRow(), c.linhaCursor);
        EXPECT_EQ(form->GridPDV->currentColumn(), int(ColCodigo));
        delete form.data();
    }
}

// A zero price asks; No leaves the line to be priced, Yes runs the release of reason "09", and the
// save knows which zero prices were released.
TEST_F(TerminoPDVNFiscTest, PrecoZeroPerguntaELiberaMotivo09)
{
    abreInclusao();
    mensagens.resposta = false;
    digita(S("9"));
    digita(S("1"));
    EXPECT_EQ(mensagens.textos(),
              (QStringList{S("Confirma venda com preço zero?"), S("Preço deverá ser superior a zero.")}));
    EXPECT_EQ(form->GridPDV->currentRow(), 0);
    mensagens.limpa();
    EXPECT_FALSE(form->executa(ComandoPedido::Gravar));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Preço inválido para o Produto: 000009.")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC")), QStringList{S("0")});
    delete form.data();

    abreInclusao();
    mensagens.resposta = true;
    QString motivo;
    bool alcada = true;
    respondeLiberacao(true, &motivo, &alcada);
    digita(S("9"));
    digita(S("1"));
    EXPECT_EQ(motivo, S("09"));
    EXPECT_FALSE(alcada);
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
    mensagens.limpa();
    EXPECT_TRUE(form->executa(ComandoPedido::Gravar));
    for (const QString &t : mensagens.textos())
        ADD_FAILURE() << t.toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, PRECOUNIT FROM PEDIDOI")),
              QStringList{S("000009|0.0000")});
}

TEST_F(TerminoPDVNFiscTest, ConfirmaItemNaoDesfazALinha)
{
    parametro("PARAFAT", "CONFITEMPDV", "S");
    parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S"); // the product keyed twice
    abreInclusao();
    mensagens.resposta = true;
    digita(S("7"));
    digita(S("2"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma item?")});
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
    EXPECT_EQ(form->TotalGeral->text(), S("6,00"));
    mensagens.limpa();
    mensagens.resposta = false;
    digita(S("7"));
    digita(S("1"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma item?")});
    EXPECT_EQ(form->GridPDV->currentRow(), 1);
    EXPECT_EQ(form->GridPDV->currentColumn(), int(ColCodigo));
    EXPECT_TRUE(celula(1, ColCodigo).isEmpty());
    EXPECT_EQ(form->TotalGeral->text(), S("6,00"));
}

// "M": the price is chosen with Down only; "X" and "S" let it be typed; a clerk without the right
// cannot type it at all.
TEST_F(TerminoPDVNFiscTest, DigitacaoDoPrecoPorAlteraPrecoPdv)
{
    struct Caso
    {
        const char *altera;
        bool usuario;
        const char *depoisDoNove;
    };
    for (const Caso &c :
         {Caso{"M", true, "3,00"}, Caso{"X", true, "9"}, Caso{"S", true, "9"}, Caso{"S", false, "3,00"}}) {
        SCOPED_TRACE(std::string(c.altera) + (c.usuario ? " usuário" : " sem direito"));
        parametro("PARAFAT", "ALTERAPRECOPDV", c.altera);
        parametro("PARAFAT", "USUARIOALTPRECO", c.usuario ? "JOSE" : "MARIA");
        abreInclusao();
        digita(S("7"));
        if (c.usuario) {
            digita(S("1"));
            ASSERT_EQ(form->GridPDV->currentColumn(), int(ColPreco));
        } else {
            digita(S("1"));
            ASSERT_EQ(form->GridPDV->currentRow(), 1); // completed without the price
            form->GridPDV->setCurrentCell(0, ColPreco);
        }
        QTest::keyClicks(form->GridPDV, S("9"));
        EXPECT_EQ(celula(0, ColPreco), S(c.depoisDoNove));
        if (QStringView(u"M") == QString::fromLatin1(c.altera)) {
            QTest::keyClick(form->GridPDV, Qt::Key_Down);
            EXPECT_EQ(celula(0, ColPreco), S("4,00"));
        }
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        delete form.data();
    }
}

} // namespace
