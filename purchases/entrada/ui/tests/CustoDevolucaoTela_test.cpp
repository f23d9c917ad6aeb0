#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/DevolucaoEntrada.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/FinalizacaoTela.h"
#include "purchases/entrada/ui/GravacaoTela.h"
#include "purchases/entrada/ui/PaginaItens.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/nucleo/Globais.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using compras::TFEntProd;

namespace {

// The entry form with its save and the program's cost port (the cost formula is the unit price) on a
// database where supplier 000012 (SP, like the branch) is client 00000077's, who bought 10 of 000001 on
// invoice 00000123; operation 901 buys, 905 takes a sales return.
class CustoDevolucaoTela : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, ABERTOINIFISC, ABERTOFIMFISC) VALUES "
                 "('01', 'SP', '2026-03-01', '2026-03-31') MATCHING (CODEMPRESA)",
                 "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, ATUALEST, "
                 "GERAPAGAR, "
                 "NOP) VALUES ('901', '9', 'S', 'COMPRA', '2', 'S', 'N', '1102/    ')",
                 "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, ATUALEST, "
                 "GERAPAGAR, "
                 "DEVVENDA, NOP) VALUES ('905', '9', 'S', 'DEVOLUCAO DE VENDA', '2', 'S', 'N', 'S', "
                 "'1202/    ')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000077', 'MERCADO DO POSTO')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE, CGCCPF, PESSOA_FJ, INSCEST, ESTADO, "
                 "ATIVO) "
                 "VALUES ('000012', 'MERCADO DO POSTO', '00000077', '11222333000181', 'J', 'ISENTO', 'SP', "
                 "'S')",
                 "UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA') MATCHING (CFOP)",
                 "UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1202', 'DEVOLUCAO') MATCHING (CFOP)",
                 "INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('01', 'NOTA FISCAL')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO, CODTRIBUT00, "
                 "GRADE) "
                 "VALUES ('000001', 'PARAFUSO', 'UN', 'UN', 'S', '000', 0)",
                 "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES "
                 "('000001', "
                 "'01', '0000', 0, 6)",
                 "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TOTALNF, "
                 "DT_EMISSAO) VALUES ('01', '00000123', '1', '00000077', '51', '000123', 100, '2026-03-02')",
                 "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) "
                 "VALUES ('01', '00000123', '1', '000001', '0000', 10, 10)",
                 "UPDATE PARAFAT SET FORMULAPC = 'MF_PRECONF'",
             })
            exec(S(sql));
        guardada = TFEntProd::gravaCabecalho();
        guardadaItem = compras::PaginaItens::gravaItem();
        compras::instalaGravacaoEntrada();
        portas = compras::portasGravacao();
        compras::portasGravacao().custo = &custo;
        consignacao = compras::FNovaConsignacaoEntrada(std::make_unique<SemCreditos>());
        compras::portasGravacao().consignacao = consignacao.get();
    }
    void TearDown() override
    {
        delete form.data();
        TFEntProd::gravaCabecalho() = guardada;
        compras::PaginaItens::gravaItem() = guardadaItem;
        compras::portasGravacao() = portas;
        TelaEntradaTeste::TearDown();
    }
    void digita(const char *campo, const char *texto)
    {
        QLineEdit *e = c<QLineEdit>(campo);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, S(texto));
        teste::teclaNoForm(form, Qt::Key_Return);
    }
    // Inclusão of invoice `numero` under `codOper`, with the origin invoice typed when given, confirmed with
    // "&Ok": the items page follows in Inclusão.
    void incluiNota(const char *codOper, const char *numero, const char *origem)
    {
        teste::teclaNoForm(form, Qt::Key_F2);
        digita("CodOper", codOper);
        digita("NumeroNf", numero);
        digita("CodFornec", "12");
        if (*origem)
            digita("NFOrigem", origem);
        digita("ModeloNF", "1");
        digita("Dt_Emissao", "10/03/2026");
        digita("TotalNf", "100,00");
        mensagens.limpa();
        c<QPushButton>("BtOk")->click();
    }
    // Two of 000001 at 10.00 keyed and confirmed with the items' "&Ok", "Pr. Custo" typed when open.
    void incluiItem(const char *cfop, const char *custo)
    {
        digita("CodProd", "1");
        digita("Quantidade", "2");
        for (const auto &[campo, v] : {std::pair{"PrecoNf", "10"},
                                       {"AliqIcm", "18"},
                                       {"BaseIcm", "100"},
                                       {"CFOP", cfop},
                                       {"TipoFisc", "1"}})
            c<QLineEdit>(campo)->setText(S(v));
        if (c<QLineEdit>("PrecoCusto")->isEnabled())
            c<QLineEdit>("PrecoCusto")->setText(S(custo));
        mensagens.limpa();
        c<QPushButton>("BtOkItens")->click();
    }
    QString custoNoRazao(const char *numero)
    {
        return cx
            ->consultar(S("SELECT PRECOCUSTO FROM MVGERAL WHERE DOCUMENTO = :N AND TIPOMOV = '01'"),
                        {{S("N"), S(numero)}})
            .primeira()
            .texto(u"PRECOCUSTO");
    }

    std::function<shell::Recusa(TFEntProd &)> guardada, guardadaItem;
    compras::PortasGravacao portas;
    compras::CustoPelaFormula custo;
    struct SemCreditos : compras::CreditosDevolucao
    {
        void PGravaCreditoDevolucao(db::Conexao &, const shell::Sessao &,
                                    const compras::CreditoDevolucao &) override
        {
        }
        void PExcluiCreditoDevolucao(db::Conexao &, const shell::Sessao &,
                                     const compras::CreditoDevolucao &) override
        {
        }
    };
    std::unique_ptr<compras::IConsignacaoEntrada> consignacao;
};

} // namespace

// "Pr. Custo" opens for a return whose operation PARAFAT.GravaCusto does not list, and the cost typed there
// is the item's cost in the ledger, also after the entry's costs are rewritten by the next item's save; a
// purchase keeps the field closed and takes the formula's cost, a return under a listed operation the
// branch's cost (6).
TEST_F(CustoDevolucaoTela, PrecoCustoDigitadoNaDevolucao)
{
    struct Caso
    {
        const char *oper, *numero, *origem, *gravaCusto, *cfop;
        bool aberto;
        const char *custo;
    };
    const Caso casos[] = {{"905", "601", "123", "", "1202", true, "3.5000"},
                          {"901", "603", "", "", "1102", false, "10.0000"},
                          {"905", "604", "123", "905", "1202", false, "6.0000"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.numero);
        exec(S("UPDATE PARAFAT SET GRAVACUSTO = '") + S(k.gravaCusto) + u'\'');
        delete form.data();
        abre();
        incluiNota(k.oper, k.numero, k.origem);
        ASSERT_EQ(form->PageEntProd->currentIndex(), 1) << mensagens.textos().join(S(" | ")).toStdString();
        EXPECT_EQ(c("PrecoCusto")->isEnabled(), k.aberto);
        incluiItem(k.cfop, "3,50");
        ASSERT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
        EXPECT_EQ(custoNoRazao(k.numero), S(k.custo));
        // The next item of the entry rewrites the entry's ledger costs: a typed one stays.
        c<QPushButton>("BtIncItens")->click();
        EXPECT_EQ(c("PrecoCusto")->isEnabled(), k.aberto);
        teste::teclaNoForm(form, Qt::Key_Escape);
        EXPECT_EQ(custoNoRazao(k.numero), S(k.custo));
    }
}

// An item of a return opened for alteration shows the cost typed, so saving it again keeps it.
TEST_F(CustoDevolucaoTela, AlteracaoMostraOCustoDigitado)
{
    abre();
    incluiNota("905", "611", "123");
    ASSERT_EQ(form->PageEntProd->currentIndex(), 1) << mensagens.textos().join(S(" | ")).toStdString();
    incluiItem("1202", "4,25");
    ASSERT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    c<QPushButton>("BtAltItens")->click();
    ASSERT_TRUE(c("PrecoCusto")->isEnabled());
    EXPECT_EQ(shell::FValorDigitado(c<QLineEdit>("PrecoCusto")->text()), D("4.25"));
    mensagens.limpa();
    c<QPushButton>("BtOkItens")->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    EXPECT_EQ(custoNoRazao("611"), S("4.2500"));
}

// The form in a real window to key a return and finalise it: CORVANE_OLHAR_TELA=1.
TEST_F(CustoDevolucaoTela, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    const auto finalizaAntes = compras::PaginaItens::finalizaEntrada();
    compras::instalaFinalizacaoEntrada();
    compras::portasGravacao().custo = &custo;
    compras::portasGravacao().consignacao = consignacao.get();
    compras::portasGravacao().pagar = nullptr;
    shell::globais().UFFilialAtual = S("SP");
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    abre();
    form->showMaximized();
    while (form && form->isVisible())
        QTest::qWait(100);
    shell::defineMensageiro(antes);
    compras::PaginaItens::finalizaEntrada() = finalizaAntes;
}
