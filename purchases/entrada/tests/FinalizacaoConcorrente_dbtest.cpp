// Several workstations finalising entries of the same products at once through the Firebird server.
#include "purchases/entrada/FinalizacaoEntrada.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "purchases/entrada/tests/BancoFinalizacao.h"
#include "purchases/entrada/tests/EstacaoInterrompida.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Four workstations finalise entries of five products while two counters sell them.
constexpr int kFinalizadoras = 4, kCaixas = 2, kVendas = 40, kItensVenda = 3, kCincoProdutos = 5;

QString produtoCinco(int p)
{
    return QStringLiteral("%1").arg(100 + p, 6, 10, QLatin1Char('0'));
}

// Entry `numero` on day `dia` of March, the five products in an order of its own: `quantidade(p)` of product
// p at `preco(p)`; operation 901 with the book step (GERALIVROS "1") and accounting.
template <class Q, class P>
std::unique_ptr<EntradaProdutos> entradaCincoProdutos(db::Conexao &c, compras::PortasGravacao &portas,
                                                      const QString &numero, int dia, int giro, Q quantidade,
                                                      P preco)
{
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, qPrintable(numero));
    for (compras::OperacaoEntrada &op : e->parametros().operacoes) {
        op.colunas[S("GERALIVROS")] = S("1");
        op.colunas[S("GERACTB")] = S("S");
    }
    e->parametros().formulaPC = S("MF_PRECONF - MF_DESCVLR");
    e->parametros().formulaPV = S("MF_PRECOCUSTO * (1 + MF_LUCRO / 100)");
    e->parametros().atualizarPV = S("1");
    e->defineTexto(S("Dt_Entrada"), QStringLiteral("%1/03/2026").arg(dia, 2, 10, QLatin1Char('0')));
    compras::RespostasGravacao r;
    r.alteracaoLiberada = true;
    const shell::Recusa g = compras::FGravaCabecalhoEntrada(c, *e, r, portas);
    EXPECT_TRUE(g.aceita()) << g.texto.toStdString();
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    for (int k = 0; k < kCincoProdutos; ++k) {
        const int p = (k + giro) % kCincoProdutos;
        e->modoItem = shell::ModoTela::Inclusao;
        teste::digitaItem(*e, qPrintable(produtoCinco(p)), qPrintable(QString::number(quantidade(p))),
                          qPrintable(QString::number(preco(p))));
        const shell::Recusa i = compras::BtOkItensClick(c, *e, conf, r, portas);
        EXPECT_TRUE(i.aceita()) << i.texto.toStdString();
    }
    e->modoItem = shell::ModoTela::Nenhum;
    e->campo(S("BtOkItens")).habilitado = false;
    return e;
}

// The finalisation as the form runs it: the books proposed, then confirmed as proposed.
shell::Recusa finalizaComLivros(db::Conexao &c, EntradaProdutos &e, const compras::PortasGravacao &portas)
{
    compras::ResultadoFinalizacao r = compras::FFinalizaEntrada(c, e, {}, portas);
    if (r.recusa || r.destino != compras::DestinoFinalizacao::LivrosFiscais)
        return r.recusa ? r.recusa : shell::Recusa::de(QStringLiteral("sem livros"));
    return compras::FConfirmaLivrosFiscais(c, e, r.livros, {}, portas).recusa;
}

// Finaliser i's entry: invoice 800 + i on day 11 + i, 10 + p of product p at 10 + i + p.
int quantidadeEntrada(int p)
{
    return 10 + p;
}
int precoEntrada(int filho, int p)
{
    return 10 + filho + p;
}

// Counter c's sale n: three lines of 1 to 3 of the products in turn, at 10.00.
int produtoVendido(int caixa, int venda, int item)
{
    return (caixa + venda + item) % kCincoProdutos;
}
int quantidadeVendida(int venda, int item)
{
    return (venda + item) % 3 + 1;
}

void preparaCincoProdutos(db::Conexao &c)
{
    prepara(c);
    for (int p = 1; p < kCincoProdutos; ++p) {
        c.executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES (:P, 'ITEM', 'UN', 0)"),
            {{S("P"), produtoCinco(p)}});
        c.executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES (:P, '01', "
              "'0000', 0, 0)"),
            {{S("P"), produtoCinco(p)}});
    }
    c.executar(
        S("UPDATE PRODUTO SET LUCRO = 50, PRECO = 10, UNIDADEENT = 'UN', MULTDIVIDE = 'M', FATORCONVERSAO = "
          "1, ATIVO = 'S', TIPOPROD = 'P' WHERE CODPROD <> '000200'"));
    // The counter: its user, client and seller, a cash sale moving stock, the cash of March.
    teste::preparaBalcao(c);
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
          "('001', 'VENDA', '2', 'S', 'S', 'N', '2')"));
    teste::preparaPrazoAVista(c);
    teste::preparaCaixa(c);
    for (const auto &[tabela, coluna, valor] : {std::tuple{"PARATLM", "BAIXAESTGRVPDV", "S"},
                                                {"PARAFAT", "NUMERARPDVAUTO", "S"},
                                                {"PARAFAT", "CTACXAVDVISTA", "1001"},
                                                {"PARAFAT", "TPDOCPDVN", "PD"}})
        teste::parametro(c, tabela, coluna, valor);
    pdv::PGaranteNPDV(c, S("01"));
}

void finalizaNoFilho(db::Conexao &c, int filho)
{
    compras::CustoPelaFormula custo;
    teste::PagarFalso pagar;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    portas.pagar = &pagar;
    auto e = entradaCincoProdutos(c, portas, QString::number(800 + filho), 11 + filho, filho,
                                  quantidadeEntrada, [filho](int p) { return precoEntrada(filho, p); });
    const shell::Recusa r = finalizaComLivros(c, *e, portas);
    EXPECT_FALSE(r) << r.texto.toStdString();
}

void vendeNoFilho(db::Conexao &c, int caixa)
{
    const shell::Sessao sessao = teste::sessaoDoFilho();
    pdv::ServicoEncerramento servico(c, sessao);
    for (int n = 0; n < kVendas; ++n) {
        pdv::PedidoAEncerrar p;
        pdv::CabecalhoPedido &h = p.pedido.cabecalho;
        h.codCliente = S("00000007");
        h.nomeCliente = S("ANA");
        h.codOper = S("001");
        h.codVendedor = S("0001");
        h.codPrazo = S("000");
        h.dataPedido = QDate(2026, 3, 10);
        h.observacoes = {S("CAIXA %1").arg(caixa), {}, {}};
        for (int k = 0; k < kItensVenda; ++k) {
            pdv::ItemPedido i;
            i.codProd = produtoCinco(produtoVendido(caixa, n, k));
            i.codGrade = S("0000");
            i.descricao = S("ITEM");
            i.unidade = S("UN");
            i.quantidade = Decimal(quantidadeVendida(n, k));
            i.precoUnit = Decimal(10);
            i.tipoPreco = S("1");
            p.pedido.itens.push_back(i);
            p.pedido.totalGeral += i.total();
        }
        pdv::EstadoEncerramento estado;
        estado.TotalGeral = p.pedido.totalGeral;
        estado.TotalDinheiro = Decimal(100);
        estado.ValorPago = estado.TotalDinheiro;
        pdv::PValorTroco(estado);
        const pdv::ResultadoFechamento r = servico.encerra(estado, pdv::CamposEncerramento{}, p, {});
        if (!r.gravado)
            ADD_FAILURE() << "venda " << n << ": " << r.texto.toStdString();
    }
}

// The stored average after a ledger row, as the ledger's procedure works it: in double, kept to 4 decimals.
qint64 medioEmDecimosMilesimos(double estoqAnt, double medioAnt, bool saida, double quantidade, double custo)
{
    double m = medioAnt;
    if (!saida && custo > 0 && quantidade > 0)
        m = estoqAnt <= 0 ? custo : (estoqAnt * medioAnt + quantidade * custo) / (estoqAnt + quantidade);
    return std::llround(m * 10000);
}

qint64 emDecimosMilesimos(const Decimal &d)
{
    return std::llround(d.paraDouble() * 10000);
}

} // namespace

TEST(FinalizacaoConcorrente, FilhoFinalizaOuVende)
{
    TESTE_SO_COMO_FILHO_DE("QuatroEstacoesFinalizamEnquantoDuasVendem");
    auto cx = teste::conexaoDoFilho();
    const int n = teste::numeroDoFilho();
    if (n < kFinalizadoras)
        finalizaNoFilho(*cx, n);
    else
        vendeNoFilho(*cx, n - kFinalizadoras);
}

// Four workstations finalise entries of the same five products while two counters sell them: every entry
// finalised with its payables, books and accounting, every sale there; each product's stock what came in less
// what was sold, and its ledger chain (stock before each row and the average cost) as worked again from the
// rows in their order; the cost of the latest entry.
TEST(FinalizacaoConcorrente, QuatroEstacoesFinalizamEnquantoDuasVendem)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaCincoProdutos(*cx);
    {
        // The opening stock: 200 of each at 8.00, finalised before the race.
        compras::CustoPelaFormula custo;
        teste::PagarFalso pagar;
        compras::PortasGravacao portas;
        portas.custo = &custo;
        portas.pagar = &pagar;
        auto e = entradaCincoProdutos(
            *cx, portas, S("799"), 5, 0, [](int) { return 200; }, [](int) { return 8; });
        const shell::Recusa r = finalizaComLivros(*cx, *e, portas);
        ASSERT_FALSE(r) << r.texto.toStdString();
    }
    teste::rodaFilhos(S("FinalizacaoConcorrente.FilhoFinalizaOuVende"), banco.parametros().banco,
                      kFinalizadoras + kCaixas, 1);

    const int entradas = kFinalizadoras + 1, vendas = kCaixas * kVendas;
    const QString n = QString::number(entradas);
    for (const auto &[sql, esperado] :
         {std::pair{
              "SELECT COUNT(*) FROM NFENTRC WHERE FINALIZADO = 'S' AND BASEICM IS NOT NULL AND OUTRASICM IS "
              "NOT NULL AND ISENTOICM IS NOT NULL",
              n},
          {"SELECT COUNT(*) FROM NFENTRC N WHERE EXISTS (SELECT 1 FROM DOCUPAG D WHERE D.CODFORNEC = "
           "N.CODFORNEC "
           "AND D.CODDOCTO = N.NUMERONF)",
           n},
          {"SELECT COUNT(*), COUNT(DISTINCT NUMEROLANC) FROM LANCCTB",
           QStringLiteral("%1 %2").arg(2 * entradas).arg(entradas)},
          {"SELECT COUNT(*) FROM PEDIDOC WHERE FATURADO = 'S'", QString::number(vendas)},
          {"SELECT COUNT(*) FROM MVGERAL",
           QString::number(entradas * kCincoProdutos + vendas * kItensVenda)}}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(texto(*cx, sql), esperado);
    }
    for (int p = 0; p < kCincoProdutos; ++p) {
        SCOPED_TRACE(produtoCinco(p).toStdString());
        Decimal planejado(200);
        for (int f = 0; f < kFinalizadoras; ++f)
            planejado += Decimal(quantidadeEntrada(p));
        for (int c = 0; c < kCaixas; ++c)
            for (int v = 0; v < kVendas; ++v)
                for (int k = 0; k < kItensVenda; ++k)
                    if (produtoVendido(c, v, k) == p)
                        planejado -= Decimal(quantidadeVendida(v, k));
        Decimal estoque;
        qint64 medio = 0;
        for (const db::Linha &l : cx->consultar(
                 S("SELECT ESTOQANT, PRECMEDANT, PRECOMEDIO, QUANTIDADE, PRECOCUSTO, TIPOMOV FROM MVGERAL "
                   "WHERE CODEMPRESA = '01' AND CODPROD = :P AND CODGRADE = '0000' ORDER BY DT_MOVIMENTO, "
                   "SEQUENCIA"),
                 {{S("P"), produtoCinco(p)}})) {
            const bool saida = l.texto(u"TIPOMOV").trimmed().toInt() > 50;
            EXPECT_EQ(l.decimal(u"ESTOQANT"), estoque);
            EXPECT_EQ(emDecimosMilesimos(l.decimal(u"PRECMEDANT")), medio);
            medio = medioEmDecimosMilesimos(estoque.paraDouble(), double(medio) / 10000, saida,
                                            l.decimal(u"QUANTIDADE").paraDouble(),
                                            l.decimal(u"PRECOCUSTO").paraDouble());
            EXPECT_EQ(emDecimosMilesimos(l.decimal(u"PRECOMEDIO")), medio);
            estoque += saida ? Decimal() - l.decimal(u"QUANTIDADE") : l.decimal(u"QUANTIDADE");
        }
        EXPECT_EQ(estoque, planejado);
        const db::Linha c =
            cx->consultar(
                  S("SELECT ESTOQUE, PRECOMEDIO, PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = '01' AND "
                    "CODPROD = :P AND CODGRADE = '0000'"),
                  {{S("P"), produtoCinco(p)}})
                .primeira();
        EXPECT_EQ(c.decimal(u"ESTOQUE"), planejado);
        EXPECT_EQ(emDecimosMilesimos(c.decimal(u"PRECOMEDIO")), medio);
        // The latest entry is finaliser 3's, on the 14th.
        EXPECT_EQ(c.decimal(u"PRECOCUSTO"), Decimal(precoEntrada(kFinalizadoras - 1, p)));
    }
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
    // The stock the save moved stays, with the ledger's cost and average as the save left them (the net price
    // 19); no account balance.
    EXPECT_EQ(texto(*outra, "SELECT ESTOQUE, PRECOMEDIO FROM COMPPROD WHERE CODPROD = '000100'"),
              S("10.0000 19.0000"));
    EXPECT_EQ(texto(*outra, "SELECT PRECOCUSTO, PRECOMEDIO FROM MVGERAL WHERE CODPROD = '000100'"),
              S("19.0000 19.0000"));
    EXPECT_EQ(texto(*outra, "SELECT COUNT(*) FROM SALDOSCB"), S("0"));
}
