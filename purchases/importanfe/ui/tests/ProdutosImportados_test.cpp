#include "purchases/importanfe/ui/ProdutosImportados.h"

#include "purchases/entrada/ui/ParcelasPagar.h"
#include "purchases/importanfe/ui/DadosGerais.h"
#include "registers/ui/Parceiros.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Two items of supplier 12345678000195: "A-1", one box at 30.00 (linked to our 000020), and "B-2", two
// pieces at 5.00 (not linked).
class DuasLinhas : public compras::TClassNFeImportaXML
{
public:
    struct Item
    {
        QString cProd, uCom, xProd, vUnCom, qCom, vProd;
    };
    std::vector<Item> itens{{S("A-1"), S("CX"), S("CAIXA DE OLEO"), S("30.00"), S("1.0000"), S("30.00")},
                            {S("B-2"), S("PC"), S("FILTRO"), S("5.00"), S("2"), S("10.00")}};
    QString cnpj = S("12345678000195");
    int FDetCount() override { return static_cast<int>(itens.size()); }
    QString FDetCProd(int i) override { return itens.at(i).cProd; }
    QString FDetUCom(int i) override { return itens.at(i).uCom; }
    QString FDetXProd(int i) override { return itens.at(i).xProd; }
    QString FDetCFOP(int) override { return S("5102"); }
    QString FDetVUnCom(int i) override { return itens.at(i).vUnCom; }
    QString FDetQCom(int i) override { return itens.at(i).qCom; }
    QString FDetVProd(int i) override { return itens.at(i).vProd; }
    void PSetDetCProd(int i, const QString &v) override { itens.at(i).cProd = v; }
    void PSetDetVUnCom(int i, const QString &v) override { itens.at(i).vUnCom = v; }
    void PSetDetQCom(int i, const QString &v) override { itens.at(i).qCom = v; }
    QString FEmitCNPJ() override { return cnpj; }
    QString FEmitXNome() override { return S("SUL DISTRIBUIDORA LTDA"); }
    QString FEmitUF() override { return S("SP"); }
    QString FIdeNNF() override { return S("4512"); }
    QString FIdeDEmi() override { return S("2027-01-02"); }
    QString FTotalVNF() override { return S("40.00"); }
};

class ProdutosImportados : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        for (const char *c : {"1102", "2102"})
            cx->executar(S("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES (:C, 'COMPRA')"), {{S("C"), S(c)}});
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT) VALUES ('000010', 'FILTRO', 'UN')"));
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT) VALUES ('000020', 'OLEO', 'CX')"));
        p.codOper = S("901");
        p.descOper = S("COMPRA");
        p.ufFilial = S("SP");
        p.hoje = QDate(2027, 1, 5);
    }
    void fornecedorComVinculo()
    {
        cx->executar(S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, ESTADO) VALUES ('000012', 'SUL', "
                       "'12345678000195', 'SP')"));
        cx->executar(S("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000020', "
                       "'000012', 'S', 'A-1')"));
    }
    std::unique_ptr<compras::TFProdutosImportadosNFe>
    abre(compras::TFProdutosImportadosNFe::Gravacao grava = {})
    {
        auto f = std::make_unique<compras::TFProdutosImportadosNFe>(*cx, shell::Sessao{}, leitor, p, grava);
        f->show();
        QApplication::setActiveWindow(f.get());
        QTest::qWait(150); // the start-up runs once the window has painted
        return f;
    }
    static QString celula(compras::TFProdutosImportadosNFe &f, int r, int c)
    {
        return f.gridProdutos->item(r, c) ? f.gridProdutos->item(r, c)->text() : QString();
    }
    // Typed key by key into whatever has the focus (the grid, then the cell's editor it opens).
    static void digita(const char *texto)
    {
        for (const QChar ch : S(texto)) {
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
            QTest::qWait(5);
        }
    }
    static void tecla(QWidget *w, int k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w,
                        static_cast<Qt::Key>(k));
        QTest::qWait(5);
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    DuasLinhas leitor;
    compras::ParametrosMapeamento p;
    shell::MensageiroGravador mensagens{true};
};

} // namespace

// The clerk's way through the window by the keyboard: the linked item shown, the second item's code typed
// with Enter, its value and quantity in our unit, "Gravar consulta", then "&OK" hands the mapping to the
// caller's save and closes the window.
TEST_F(ProdutosImportados, MapeamentoPeloTecladoAteOOk)
{
    fornecedorComVinculo();
    compras::MapeamentoNFe *gravado = nullptr;
    auto f = abre([&](compras::MapeamentoNFe &m) {
        gravado = &m;
        return QString();
    });
    EXPECT_EQ(f->findChild<QLineEdit *>(S("CodFornec"))->text(), S("000012"));
    EXPECT_EQ(f->CCFOP->text().trimmed(), S("1102/"));
    ASSERT_EQ(f->gridProdutos->rowCount(), 2);
    EXPECT_EQ(celula(*f, 0, 0), S("000020"));
    EXPECT_EQ(celula(*f, 0, 6), S("30,00"));
    EXPECT_EQ(celula(*f, 1, 0), QString());
    EXPECT_EQ(celula(*f, 1, 5), S("PC"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();

    f->btAlt->click();
    EXPECT_FALSE(f->BtOK->isEnabled());
    EXPECT_EQ(f->status->text(), S("Alteração"));
    EXPECT_FALSE(f->gridProdutos->item(0, 0)->flags() & Qt::ItemIsEditable) << "a linked item keeps its code";
    f->gridProdutos->setFocus();
    f->gridProdutos->setCurrentCell(1, 0);
    digita("10");
    tecla(f->gridProdutos, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(celula(*f, 1, 0), S("000010"));
    EXPECT_EQ(celula(*f, 1, 5), S("UN"));
    EXPECT_EQ(f->gridProdutos->currentColumn(), 6) << "another unit: the value is typed first";
    digita("0,5");
    tecla(f->gridProdutos, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(f->gridProdutos->currentColumn(), 7);
    digita("20");
    tecla(f->gridProdutos, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), f->btConf) << "past the last row";
    f->btConf->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(f->BtOK->isEnabled());
    EXPECT_EQ(celula(*f, 1, 6), S("0,50"));
    EXPECT_EQ(leitor.itens[1].cProd, S("000010"));

    f->BtOK->click();
    ASSERT_NE(gravado, nullptr);
    EXPECT_EQ(gravado->mapa.size(), 2u);
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

// A refused row puts the cursor on it; Esc leaves alteration with the rows as they were, then closes.
TEST_F(ProdutosImportados, RecusaDaGradeEEsc)
{
    fornecedorComVinculo();
    bool gravou = false;
    auto f = abre([&](compras::MapeamentoNFe &) {
        gravou = true;
        return QString();
    });
    f->BtOK->click();
    EXPECT_FALSE(gravou);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código do produto não pode ficar em branco!")});
    EXPECT_EQ(f->gridProdutos->currentRow(), 1);
    EXPECT_EQ(f->status->text(), S("Alteração")) << "the refusal goes back to alteration";
    f->gridProdutos->setCurrentCell(1, 0);
    digita("10");
    tecla(f->gridProdutos, Qt::Key_Return);
    tecla(f->gridProdutos, Qt::Key_Escape);
    EXPECT_EQ(celula(*f, 1, 0), QString()) << "Esc drops what alteration typed";
    EXPECT_TRUE(f->BtOK->isEnabled());
    EXPECT_TRUE(f->isVisible());
    tecla(f->gridProdutos, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// An unregistered emitter: the question first, and nothing registered whatever the answer. Declined, the
// window closes by itself; agreed, it shows the emitter by the file's name without a code (the save
// registers it) and its rows to map.
TEST_F(ProdutosImportados, FornecedorNaoCadastradoPerguntaENaoGrava)
{
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        mensagens.limpa();
        mensagens.resposta = sim;
        auto f = abre();
        QTest::qWait(200);
        EXPECT_EQ(mensagens.textos(),
                  QStringList{S("Fornecedor da NF-e não está cadastrado no sistema. Deseja cadastrá-lo?")});
        EXPECT_EQ(f->cancelada(), !sim);
        EXPECT_EQ(f->isVisible(), sim);
        if (sim) {
            EXPECT_EQ(f->findChild<QLineEdit *>(S("CodFornec"))->text(), QString());
            EXPECT_EQ(f->findChild<QLineEdit *>(S("MostraFornec"))->text(), S("SUL DISTRIBUIDORA LTDA"));
            EXPECT_EQ(f->gridProdutos->rowCount(), 2);
        }
        EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM FORNECE")).primeira().inteiro(u"N"), 0);
    }
}

// "Dados Gerais" by the keyboard: the carrier found by its code (name and plate filled), a FOB bill without
// freight refused at "&OK" with the window kept, then accepted with its freight and due date; Esc keeps
// nothing.
TEST_F(ProdutosImportados, DadosGeraisDoConhecimento)
{
    cx->executar(
        S("INSERT INTO TRANSPT (CODTRANSPT, NOME, PLACA, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES ('0007', "
          "'FRETES DO SUL', 'ABC1D23', 'SP', '11222333000181', 'J', '110042490114')"));
    compras::DadosGeraisNFe inicial;
    compras::TFDadosGeraisNFe d(*cx, inicial, Decimal(40), QDate(2027, 1, 2));
    d.show();
    QApplication::setActiveWindow(&d);
    d.campo("CodTranspt")->setFocus();
    digita("7");
    tecla(&d, Qt::Key_Return);
    EXPECT_EQ(d.campo("CodTranspt")->text(), S("0007"));
    EXPECT_EQ(d.campo("MostraTransportadora")->text(), S("FRETES DO SUL"));
    EXPECT_EQ(d.campo("PlacaVeiculo")->text(), S("ABC1D23"));
    EXPECT_EQ(d.campo("Especie")->text(), S("CTR"));
    d.campo("NumeroConhec")->setText(S("555"));
    d.campo("CifFob")->setText(S("F"));
    d.campo("FreteConhec")->setText(S("0,00"));
    d.BtOKImp->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{
                  S("O Valor do frete de conhecimento não pode ser zero pois o \rtipo do seu frete é FOB.")});
    EXPECT_TRUE(d.isVisible());
    auto *rotuloSituacao =
        qobject_cast<QLabel *>(d.findChild<QFormLayout *>()->labelForField(d.campo("SitFreteConhec")));
    ASSERT_NE(rotuloSituacao, nullptr);
    EXPECT_EQ(rotuloSituacao->text(), S("Sit. Frete (1, 2, 3)"));
    d.campo("FreteConhec")->setText(S("25,00"));
    d.campo("BaseIcmConhec")->setText(S("25,00"));
    EXPECT_EQ(rotuloSituacao->text(), S("Sit. Tributária")) << "the freight equal to its base";
    d.campo("AliqIcmConhec")->setText(S("12"));
    d.campo("SitFreteConhec")->setText(S("1"));
    d.campo("VencFreteConh")->setText(S("10/02/2027"));
    d.campo("STConhec")->setText(S("2,50"));
    d.BtOKImp->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.dados().icmConhec, S("3,00"));
    EXPECT_EQ(d.dados().stConhec, S("2,50"));
    EXPECT_EQ(d.dados().codTranspt, S("0007"));
}

// "Inclui Transportadoras" (F2) opens the carriers' register over the dialog; Enter walks past it.
TEST_F(ProdutosImportados, IncluiTransportadoras)
{
    compras::TFDadosGeraisNFe d(*cx, {}, Decimal(40), QDate(2027, 1, 2));
    d.show();
    ASSERT_TRUE(d.BtincluiTransp->isEnabled());
    QApplication::setActiveWindow(&d);
    d.campo("CodTranspt")->setFocus();
    tecla(&d, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.campo("PlacaVeiculo"))
        << "Enter walks past the register's button";
    tecla(&d, Qt::Key_F2);
    QWidget *transp = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<cadastros::TFCadTrans *>(w) && w->isVisible())
            transp = w;
    ASSERT_NE(transp, nullptr);
    EXPECT_EQ(transp->windowModality(), Qt::ApplicationModal);
    delete transp;
}

// The term by the keyboard and F12: a typed "1" is term 001, an unknown one is refused and cleared; F12 with
// a term is refused; without one it opens "Parcelas avulsas" with the seven instalments of the entry this
// invoice already has, and its Ok hands them to the mapping.
TEST_F(ProdutosImportados, PrazoEParcelasAvulsas)
{
    fornecedorComVinculo();
    cx->executar(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('001', '30 DIAS', 1, "
          "30)"));
    QString colunas, valores;
    for (int i = 1; i <= 7; ++i) {
        colunas += QStringLiteral(", VLRPARC0%1, VENCPARC0%1").arg(i);
        valores += QStringLiteral(", %1, '2027-0%2-10'").arg(i == 7 ? 10 : 5).arg(i + 1);
    }
    cx->executar(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF") + colunas +
                 S(") VALUES ('01', '000012', "
                   "'4512'") +
                 valores + u')');
    p.geraPagar = true;
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    compras::TFProdutosImportadosNFe f(*cx, sessao, leitor, p, {});
    f.show();
    QApplication::setActiveWindow(&f);
    QTest::qWait(150);
    ASSERT_TRUE(f.CodPrazo->isEnabled());
    const struct
    {
        const char *digitado, *fica, *mensagem;
    } casos[] = {{"1", "001", nullptr}, {"9", "", "Prazo não encontrado."}};
    for (const auto &c : casos) {
        mensagens.limpa();
        f.CodPrazo->clear();
        f.CodPrazo->setFocus();
        digita(c.digitado);
        tecla(&f, Qt::Key_Return);
        EXPECT_EQ(f.CodPrazo->text(), S(c.fica)) << c.digitado;
        EXPECT_EQ(mensagens.textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList()) << c.digitado;
    }
    f.CodPrazo->setText(S("001"));
    EXPECT_EQ(f.MostraPrazo->currentText(), S("30 DIAS"));
    mensagens.limpa();
    tecla(&f, Qt::Key_F12);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Código do prazo informado!\rVocê não pode informar parcelas avulsas.")});

    f.CodPrazo->clear();
    mensagens.limpa();
    QString statusNoDialogo;
    int linhasPreenchidas = -1;
    bool aceito = false;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<compras::TFParcelasPagarNFe *>(w);
        ASSERT_NE(d, nullptr);
        statusNoDialogo = f.status->text();
        linhasPreenchidas = 0;
        for (QLineEdit *v : d->vencimentos)
            linhasPreenchidas += v->text().remove(u'/').trimmed().isEmpty() ? 0 : 1;
        d->BtOk->click();
        aceito = d->result() == QDialog::Accepted && !d->isVisible();
        if (d->isVisible()) // a refused Ok must not leave the test waiting on the dialog
            d->reject();
    });
    f.BtParcelas->click();
    EXPECT_EQ(statusNoDialogo, S("Parcelas avulsas"));
    EXPECT_EQ(linhasPreenchidas, 7);
    EXPECT_TRUE(aceito) << mensagens.textos().join(u'|').toStdString()
                        << ": they add up to the invoice's 40,00";
    EXPECT_EQ(f.mapeamento().parcelas[6].valor, Decimal(10));
    EXPECT_EQ(f.mapeamento().parcelas[0].valor, Decimal(5));
    EXPECT_EQ(f.mapeamento().parcelas[6].vencimento, S("10/08/2027"));
    EXPECT_EQ(f.status->text(), QString());
}

// "&Dados gerais" of an invoice naming its carrier: the carrier registered and proposed (code, name) before
// the dialog shows; the cost centre's list drops with Alt+Down and a pick fills the code; a cost centre is
// required when the parameter asks; Cancel clears the carrier.
TEST_F(ProdutosImportados, DadosGeraisComTransportadoraDaNota)
{
    class ComTransportadora : public DuasLinhas
    {
    public:
        QString FTranspCNPJ() override { return S("11222333000181"); }
        QString FTranspXNome() override { return S("FRETES RAPIDOS LTDA"); }
        QString FTranspIE() override { return S("110042490114"); }
        QString FTranspUF() override { return S("SP"); }
    } comTransportadora;
    fornecedorComVinculo();
    cx->executar(S("INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000001', 'ADMINISTRACAO')"));
    p.centroCustoObrigatorio = true;
    compras::TFProdutosImportadosNFe f(*cx, shell::Sessao{}, comTransportadora, p, {});
    f.show();
    QApplication::setActiveWindow(&f);
    QTest::qWait(150);
    QString codigo, nome, semCentro, lista;
    teste::quandoModal([&](QWidget *w) {
        auto *d = dynamic_cast<compras::TFDadosGeraisNFe *>(w);
        ASSERT_NE(d, nullptr);
        codigo = d->campo("CodTranspt")->text();
        nome = d->campo("MostraTransportadora")->text();
        d->BtOKImp->click();
        semCentro = mensagens.textos().join(u'|');
        d->campo("CentroCusto")->setFocus();
        QTest::keyClick(d->campo("CentroCusto"), Qt::Key_Down, Qt::AltModifier);
        lista = d->MostraCentroCusto->view()->isVisible() ? S("aberta") : S("fechada");
        d->MostraCentroCusto->hidePopup();
        d->MostraCentroCusto->setCurrentIndex(1);
        Q_EMIT d->MostraCentroCusto->activated(1);
        d->BtOKImp->click();
    });
    f.BtDadosGerais->click();
    EXPECT_FALSE(codigo.isEmpty());
    EXPECT_EQ(nome, S("FRETES RAPIDOS LTDA"));
    EXPECT_EQ(semCentro, S("Centro de custo não pode ficar em branco!"));
    EXPECT_EQ(lista, S("aberta"));
    EXPECT_EQ(f.mapeamento().dados.centroCusto, S("0000001"));
    EXPECT_EQ(f.mapeamento().dados.codTranspt, codigo);

    teste::quandoModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    f.BtDadosGerais->click();
    EXPECT_TRUE(f.mapeamento().dados.codTranspt.isEmpty()) << "a cancel leaves no freight bill";
}

TEST_F(ProdutosImportados, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    class ComTransportadora : public DuasLinhas
    {
    public:
        QString FTranspCNPJ() override { return S("11222333000181"); }
        QString FTranspXNome() override { return S("FRETES RAPIDOS LTDA"); }
        QString FTranspIE() override { return S("110042490114"); }
        QString FTranspUF() override { return S("SP"); }
    } comTransportadora;
    fornecedorComVinculo();
    cx->executar(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('001', '30 DIAS', 1, "
          "30)"));
    cx->executar(S("INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000001', 'ADMINISTRACAO')"));
    cx->executar(S("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA GERAL', 'D')"));
    p.geraPagar = true;
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    shell::MensageiroJanela janela; // the clerk's message boxes
    shell::Mensageiro *gravador = shell::defineMensageiro(&janela);
    compras::TFProdutosImportadosNFe f(*cx, sessao, comTransportadora, p, {});
    f.show();
    while (f.isVisible())
        QTest::qWait(100);
    shell::defineMensageiro(gravador);
}
