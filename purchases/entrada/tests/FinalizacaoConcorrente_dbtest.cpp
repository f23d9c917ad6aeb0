// Several workstations finalising entries of the same products at once through the Firebird server.
#include "purchases/entrada/FinalizacaoEntrada.h"

#include "purchases/entrada/tests/BancoFinalizacao.h"
#include "purchases/entrada/tests/EstacaoInterrompida.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

#include <iostream>

using compras::EntradaProdutos;

namespace {

constexpr int kEstacoes = 4;

// Child i's entry: invoice 700 + i entered on day 10 + i of March, 10 of 000100 at 20 + i less 1 and 000200
// in three grades; its cost is 19 + i, so the latest entry's is 19 + 3.
std::unique_ptr<EntradaProdutos> entradaDoFilho(db::Conexao &c, compras::PortasGravacao &portas, int filho)
{
    shell::Sessao s = teste::sessaoGravacao();
    auto e = teste::entradaGravacao(s, shell::ModoTela::Inclusao, qPrintable(QString::number(700 + filho)));
    for (compras::OperacaoEntrada &op : e->parametros().operacoes) {
        op.colunas[S("GERALIVROS")] = S("2");
        op.colunas[S("GERACTB")] = S("S");
    }
    e->parametros().formulaPC = S("MF_PRECONF - MF_DESCVLR");
    e->parametros().formulaPV = S("MF_PRECOCUSTO * (1 + MF_LUCRO / 100)");
    e->parametros().atualizarPV = S("1");
    e->defineTexto(S("Dt_Entrada"), QStringLiteral("%1/03/2026").arg(10 + filho));
    compras::RespostasGravacao r;
    r.alteracaoLiberada = true;
    const shell::Recusa g = compras::FGravaCabecalhoEntrada(c, *e, r, portas);
    EXPECT_TRUE(g.aceita()) << g.texto.toStdString();
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    teste::digitaItem(*e, "000100", "10", qPrintable(QString::number(20 + filho)), {}, "1");
    EXPECT_TRUE(compras::BtOkItensClick(c, *e, conf, r, portas).aceita());
    e->modoItem = shell::ModoTela::Inclusao;
    teste::digitaItem(*e, "000200", "3", "8", {S("0001#1"), S("0002#1"), S("0003#1")});
    EXPECT_TRUE(compras::BtOkItensClick(c, *e, conf, r, portas).aceita());
    e->modoItem = shell::ModoTela::Nenhum;
    e->campo(S("BtOkItens")).habilitado = false;
    return e;
}

void prepara(db::Conexao &c)
{
    teste::preparaBancoFinalizacao(c);
    teste::linhaContabil(c, "TAB_NFENTRC.TOTALNF");
    c.executar(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'S'"));
}

QString texto(db::Conexao &c, const char *sql)
{
    QStringList l;
    for (const db::Linha &r : c.consultar(S(sql)))
        for (int i = 0; i < r.quantidade(); ++i)
            l << db::paraTexto(r.valor(i)).trimmed();
    return l.join(u' ');
}

} // namespace

TEST(FinalizacaoConcorrente, FilhoFinaliza)
{
    TESTE_SO_COMO_FILHO_DE("QuatroEstacoesFinalizamOsMesmosProdutos");
    auto cx = teste::conexaoDoFilho();
    compras::CustoPelaFormula custo;
    teste::PagarFalso pagar;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    portas.pagar = &pagar;
    auto e = entradaDoFilho(*cx, portas, teste::numeroDoFilho());
    const compras::ResultadoFinalizacao r = compras::FFinalizaEntrada(*cx, *e, {}, portas);
    EXPECT_FALSE(r.recusa) << r.recusa.texto.toStdString();
}

// Four workstations save and finalise entries of the same products at once: stock, average and ledger chain
// exact, the cost and the prices of the latest entry, every entry's payables and accounting there.
TEST(FinalizacaoConcorrente, QuatroEstacoesFinalizamOsMesmosProdutos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    teste::rodaFilhos(S("FinalizacaoConcorrente.FilhoFinaliza"), banco.parametros().banco, kEstacoes, 1);
    EXPECT_EQ(texto(*cx, "SELECT COUNT(*) FROM NFENTRC WHERE FINALIZADO = 'S'"), S("4"));
    EXPECT_EQ(texto(*cx, "SELECT COUNT(*) FROM DOCUPAG"), S("4"));
    EXPECT_EQ(texto(*cx, "SELECT COUNT(*), COUNT(DISTINCT NUMEROLANC) FROM LANCCTB"), S("8 4"));
    // Stock 40 of 000100; the average of 19, 20, 21 and 22 over equal quantities; the latest entry's cost.
    EXPECT_EQ(texto(*cx, "SELECT ESTOQUE, PRECOMEDIO, PRECOCUSTO FROM COMPPROD WHERE CODPROD = '000100'"),
              S("40.0000 20.5000 22.0000"));
    // The ledger chain, recomputed from the rows in date order.
    Decimal antes;
    for (const db::Linha &l : cx->consultar(
             S("SELECT ESTOQANT, QUANTIDADE FROM MVGERAL WHERE CODPROD = '000100' ORDER BY DT_MOVIMENTO"))) {
        EXPECT_EQ(l.decimal(u"ESTOQANT"), antes);
        antes += l.decimal(u"QUANTIDADE");
    }
    for (const char *g : {"0001", "0002", "0003"})
        EXPECT_EQ(
            texto(*cx, qPrintable(QStringLiteral("SELECT ESTOQUE, PRECOCUSTO FROM COMPPROD WHERE CODPROD = "
                                                 "'000200' AND CODGRADE = '%1'")
                                      .arg(QLatin1String(g)))),
            S("4.0000 8.0000"));
    // The price of the latest cost: 22 + 50 %.
    EXPECT_EQ(texto(*cx, "SELECT PRECO FROM PRODUTO WHERE CODPROD = '000100'"), S("33.0000"));
    // Each entry's total of 1,000.00 credited to the supplier.
    EXPECT_EQ(texto(*cx, "SELECT SALDO FROM SALDOSCB WHERE CONTAANAL = '2.1.01.001'"), S("4000.0000"));
}

namespace {

// The payables of the child that is killed: written, then it says so and waits to be killed.
class PagarQueEspera : public teste::PagarFalso
{
public:
    void PGeraContasPagarEntrada(db::Conexao &c, const shell::Sessao &s, const EntradaProdutos &e,
                                 const compras::ChaveEntrada &k, const shell::Respostas &r) override
    {
        PagarFalso::PGeraContasPagarEntrada(c, s, e, k, r);
        teste::marcaEEspera();
    }
};

} // namespace

TEST(FinalizacaoConcorrente, FilhoInterrompido)
{
    TESTE_SO_COMO_FILHO_DE("EstacaoInterrompidaNaoFinalizaNada");
    auto cx = teste::conexaoDoFilho();
    compras::CustoPelaFormula custo;
    PagarQueEspera pagar;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    auto e = entradaDoFilho(*cx, portas, 0);
    portas.pagar = &pagar;
    compras::FFinalizaEntrada(*cx, *e, {}, portas);
    ADD_FAILURE() << "should have been killed";
}

// A workstation killed during the finalisation leaves the entry wholly unfinalised: no payables, prices,
// books, costs or accounting of it.
TEST(FinalizacaoConcorrente, EstacaoInterrompidaNaoFinalizaNada)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    const QString falha =
        teste::interrompeFilho(S("FinalizacaoConcorrente.FilhoInterrompido"), banco.parametros().banco);
    ASSERT_TRUE(falha.isEmpty()) << falha.toStdString();
    auto outra = banco.conectarComoPrograma();
    EXPECT_EQ(texto(*outra, "SELECT FINALIZADO FROM NFENTRC"), S("N"));
    EXPECT_EQ(texto(*outra, "SELECT COUNT(*) FROM DOCUPAG"), S("0"));
    EXPECT_EQ(texto(*outra, "SELECT COUNT(*) FROM LANCCTB"), S("0"));
    EXPECT_EQ(texto(*outra, "SELECT PRECO, COALESCE(SUGESTAO, 0) FROM PRODUTO WHERE CODPROD = '000100'"),
              S("1.0000 0.0000"));
    EXPECT_EQ(texto(*outra, "SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '000100'"), S("0.0000"));
}
