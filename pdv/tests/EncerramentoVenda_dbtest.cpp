#include "pdv/encerramento/ServicoEncerramento.h"

#include "pdv/MensagensPdv.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/encerramento/PassosEncerramento.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/ChaveProvisoria.h"
#include "shell/db/Medidas.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Respondendo.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace pdv;

namespace {

// The closing service's database (BaseEncerramento), the change booked to account 1002 and the
// blind cash count in use; the service's clock at 10/03/2026 14:05.
class ServicoEncerramentoTest : public teste::BaseEncerramento
{
protected:
    void SetUp() override
    {
        BaseEncerramento::SetUp();
        parametro("PARAFAT", "CONTACXTROCO", "1002");
        parametro("PARAPDV", "USACONFCEGAPDV", "S");
        servico = std::make_unique<ServicoEncerramento>(*cx, sessao);
        servico->defineRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(14, 5)); });
    }

    // Paid in cash: `dinheiro` against the 60.00.
    static PagamentoEncerramento emDinheiro(const char *dinheiro = "100")
    {
        PagamentoEncerramento p;
        p.totalGeral = p.totalVenda = D("60");
        p.totalDinheiro = p.valorPago = D(dinheiro);
        p.troco = p.totalDinheiro - p.totalGeral;
        p.pagamentoAVista = true;
        p.codCliente = S("00000007");
        return p;
    }

    ResultadoFechamento fecha(const PagamentoEncerramento &pg, PedidoAEncerrar &p,
                              RespostasEncerramento r = {})
    {
        return servico->encerra(pg, p, r);
    }

    // Rows of every table the closing writes.
    QStringList gravado()
    {
        QStringList r;
        for (const char *t :
             {"PEDIDOC", "PEDIDOI", "MVGERAL", "ENCEFAT", "MOVIMEN", "MVINTEG", "LOGPEDIDOENTREGA"})
            r << QString::fromLatin1(t) + u'=' +
                     linhas((std::string("SELECT COUNT(*) FROM ") + t).c_str()).value(0);
        return r;
    }
    static QStringList nadaGravado()
    {
        return {S("PEDIDOC=0"), S("PEDIDOI=0"), S("MVGERAL=0"),         S("ENCEFAT=0"),
                S("MOVIMEN=0"), S("MVINTEG=0"), S("LOGPEDIDOENTREGA=0")};
    }

    std::unique_ptr<ServicoEncerramento> servico;
};

// The cash sale with change: one closing record and one cash entry of cash less change; the order
// billed, its stock taken, the delivery log row written.
TEST_F(ServicoEncerramentoTest, VendaEmDinheiroComTroco)
{
    PagamentoEncerramento pg = emDinheiro("100");
    pg.observacao = {S("PRIMEIRA LINHA DA OBSERVACAO"), S("SEGUNDA LINHA DA OBSERVACAO"), S("TERCEIRA")};
    PedidoAEncerrar p = pedido();
    std::vector<ChavePedido> impressos, reiniciados;
    servico->registraImpressao([&](const ChavePedido &k) { impressos.push_back(k); });
    servico->registraReinicio([&](const ChavePedido &k) { reiniciados.push_back(k); });
    const ResultadoFechamento r = fecha(pg, p);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_TRUE(r.gravado);
    EXPECT_EQ(r.numero, S("00000001"));
    EXPECT_EQ(
        linhas("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DT_MOVIMENTO, CODVENDEDOR, "
               "VLRDINHEIRO, VLRTROCO, VLRCARTAO, VLRRECEBER, CODPRAZO, OBSERVACAO, TURNO FROM ENCEFAT"),
        QStringList{S("01|55|00000001|00000007|10/03/2026|0001|100.0000|40.0000|0.0000|0.0000|000|"
                      "PRIMEIRA LINHA DA OBSERVACAO SEGUNDA LINHA DA OBSERVACAO TER|02")});
    EXPECT_EQ(linhas("SELECT DC, VALORMOV, CONTACX, NUMDOCORIG FROM MOVIMEN"),
              QStringList{S("C|60.0000|1001|5500000001")});
    EXPECT_EQ(linhas("SELECT FATURADO, DATAFATURA, CODPRAZO FROM PEDIDOC"),
              QStringList{S("S|10/03/2026|000")});
    // The shift's stamp on the order and on its closing record.
    EXPECT_EQ(linhas("SELECT P.CONTROLE, P.TURNO, E.CONTROLE FROM PEDIDOC P JOIN ENCEFAT E ON E.CODPEDIDO = "
                     "P.CODPEDIDO"),
              QStringList{S("000123|02|000123")});
    EXPECT_EQ(linhas("SELECT CODPROD, ESTOQUE FROM COMPPROD ORDER BY CODPROD"),
              (QStringList{S("000010|-2.0000"), S("000011|-4.0000")}));
    EXPECT_EQ(
        linhas("SELECT CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, DESCSTATUS, HISTORICO, DATA, HORA, "
               "USUARIO FROM LOGPEDIDOENTREGA"),
        QStringList{S("01|00000001|55|00000007|Em separação|Pedido faturado|10.03.2026|14:05|JOAO")});
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos[0].codPedido, S("00000001"));
    EXPECT_EQ(reiniciados.size(), 1u);
}

// A weighed label of 1.250 kg at 45.90 (57.375) and 2 × 43.90 with 5 % off: every line is taken in
// cents before the discount, so the screen's total, the stored order, its closing record and the cash
// book hold the same 137.92 (145.18 less 7.26), and the post-save check finds nothing to tolerate.
TEST_F(ServicoEncerramentoTest, EtiquetaComDescontoNoMesmoTotal)
{
    parametro("PARACAD", "CHECATOTAISFINALPDV", "S");
    PedidoAEncerrar p = pedido();
    p.pedido.itens = {itemPedido("000010", "1.250", "45.90"), itemPedido("000011", "2", "43.90")};
    p.pedido.percDescontoVenda = D("5");
    p.pedido.totalGeral = p.pedido.FTotalGeral();
    ASSERT_EQ(p.pedido.totalGeral, D("137.92"));
    PagamentoEncerramento pg = emDinheiro("137.92");
    pg.totalGeral = pg.totalVenda = p.pedido.totalGeral;
    pg.troco = Decimal();
    const ResultadoFechamento r = fecha(pg, p);
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT P.TOTALPEDIDO, E.VLRDINHEIRO, M.VALORMOV FROM PEDIDOC P JOIN ENCEFAT E ON "
                     "E.CODPEDIDO = P.CODPEDIDO JOIN MOVIMEN M ON M.NUMDOCORIG = '55' || P.CODPEDIDO"),
              QStringList{S("137.9200|137.9200|137.9200")});
    EXPECT_EQ(linhas("SELECT TOTALITEM FROM PEDIDOI ORDER BY CODPROD"),
              (QStringList{S("57.3800"), S("87.8000")}));
    EXPECT_EQ(FCarregaPedidoBalcao(*cx, S("01"), r.numero).FTotalGeral(), D("137.92"));
}

// The change paid from the cash book: a debit of the change before the cash of the sale.
TEST_F(ServicoEncerramentoTest, TrocoParaCaixaLancaDebito)
{
    PagamentoEncerramento pg = emDinheiro("100");
    pg.trocoParaCaixa = true;
    PedidoAEncerrar p = pedido();
    const ResultadoFechamento r = fecha(pg, p);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT DC, VALORMOV, CONTACX FROM MOVIMEN ORDER BY NUMORD"),
              (QStringList{S("D|40.0000|1002"), S("C|60.0000|1001")}));
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto, S("Foi gerado um lançamento no caixa no valor do troco."));
}

// The refusals before anything is written, each in its place among the checks.
TEST_F(ServicoEncerramentoTest, RecusasAntesDeGravar)
{
    struct Caso
    {
        const char *nome;
        std::function<void(PagamentoEncerramento &, ServicoEncerramento &)> prepara;
        const char *texto;
        AcaoEncerramento acao;
    };
    const std::vector<Caso> casos = {
        {"pago abaixo do total",
         [](PagamentoEncerramento &pg, ServicoEncerramento &) { pg.valorPago = D("59.99"); },
         "Valor pago é inferior ao valor da venda.", AcaoEncerramento::FocaEntrada},
        {"o desconto completa o pago",
         [](PagamentoEncerramento &pg, ServicoEncerramento &s) {
             pg.valorPago = D("50");
             pg.desconto = D("10");
             s.registraVerificacao(VerificacaoEncerramento::FormasPagamento,
                                   [](db::Conexao &, const PagamentoEncerramento &, const PedidoAEncerrar &) {
                                       return shell::Recusa::de(S("forma recusada"));
                                   });
         },
         "forma recusada", AcaoEncerramento::Nenhuma},
        {"venda à vista antes do total",
         [](PagamentoEncerramento &pg, ServicoEncerramento &s) {
             pg.valorPago = D("1");
             s.registraVerificacao(VerificacaoEncerramento::VendaAVista,
                                   [](db::Conexao &, const PagamentoEncerramento &, const PedidoAEncerrar &) {
                                       return shell::Recusa::de(S("a vista"));
                                   });
         },
         "a vista", AcaoEncerramento::Nenhuma},
        {"limite só com pré-datado ou receber",
         [](PagamentoEncerramento &pg, ServicoEncerramento &s) {
             s.registraVerificacao(VerificacaoEncerramento::LimiteValor,
                                   [](db::Conexao &, const PagamentoEncerramento &, const PedidoAEncerrar &) {
                                       return shell::Recusa::de(S("limite"));
                                   });
             s.registraVerificacao(VerificacaoEncerramento::ValorMinimoParcela,
                                   [](db::Conexao &, const PagamentoEncerramento &, const PedidoAEncerrar &) {
                                       return shell::Recusa::de(S("parcela mínima"));
                                   });
         },
         "parcela mínima", AcaoEncerramento::Nenhuma},
        {"pagamento depois de gravado",
         [](PagamentoEncerramento &pg, ServicoEncerramento &) {
             pg.pedidoGravado = true;
             pg.pagamentoAposGravar = true;
         },
         "Este pedido já foi faturado. \rPara mudar a forma de pagamento do pedido \"500\", o seu "
         "faturamento "
         "tem que ser cancelado!",
         AcaoEncerramento::FicaDesabilitado},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ServicoEncerramento s(*cx, sessao);
        PagamentoEncerramento pg = emDinheiro("100");
        c.prepara(pg, s);
        PedidoAEncerrar p = pedido();
        p.codPedidoCampo = S("500");
        const ResultadoFechamento r = s.encerra(pg, p, {});
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.acao, c.acao);
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(gravado(), nadaGravado());
    }
}

// A sale whose operation is blank or not registered is refused before anything is written: closed, it
// would take the sale with a cash warning the clerk reads as a failure, and be keyed again.
TEST_F(ServicoEncerramentoTest, SemOperacaoRecusadaAntesDeGravar)
{
    for (const char *oper : {"", "009"}) {
        SCOPED_TRACE(oper);
        PedidoAEncerrar p = pedido(oper);
        const ResultadoFechamento r = fecha(emDinheiro(), p);
        EXPECT_EQ(r.texto, kMsgOperacaoVendaNaoCadastrada);
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(gravado(), nadaGravado());
    }
}

// The profitability gate: below the desired percentage the closing goes on only with the release.
TEST_F(ServicoEncerramentoTest, RentabilidadeAbaixoPedeLiberacao)
{
    exec("UPDATE PARARENTABILIDADE SET CUSTOOPERACIONAL = 1, CUSTOSVENDA = 2, CUSTOSFINANCEIROS = 3, "
         "PERCRENTDESEJADO = 20");
    PagamentoEncerramento pg = emDinheiro("60");
    pg.rentabilidadeAtiva = true;
    QStringList perguntas, motivos;
    Decimal custos;
    RespostasEncerramento r;
    r.rentabilidade = [&](const Decimal &a, const Decimal &b, const Decimal &c) {
        custos = a + b + c;
        return D("15");
    };
    const auto sim = [&](const QString &q) {
        perguntas << q;
        return true;
    };
    bool libera = false;
    r.liberacao = [&](const QString &m) {
        motivos << m;
        return libera;
    };
    PedidoAEncerrar p = pedido();
    ResultadoFechamento f = teste::respondendo(r.respostas, sim, [&] { return servico->encerra(pg, p, r); });
    EXPECT_TRUE(f.silenciosa);
    EXPECT_EQ(custos, D("6"));
    EXPECT_EQ(perguntas,
              QStringList{S("O percentual op. é inferior ao estipulado pelo sistema.\rDeseja digitar "
                            "a senha de liberação?")});
    EXPECT_EQ(motivos, QStringList{S("11")});
    EXPECT_EQ(gravado(), nadaGravado());
    libera = true;
    r.respostas = {};
    f = teste::respondendo(r.respostas, sim, [&] { return servico->encerra(pg, p, r); });
    EXPECT_TRUE(f.gravado) << f.texto.toStdString();
    EXPECT_TRUE(f.liberacaoRentabilidade);
}

// Mend: a sale on receivables above PARAFAT.VlrMaximoPDV (the amount to pay) asks whether to type the
// release password and goes on only with the release of reason "10"; the closing let it through before.
TEST_F(ServicoEncerramentoTest, VendaAcimaDoValorMaximoPedeLiberacao)
{
    struct Caso
    {
        const char *nome, *maximo;
        bool sim, libera;
        int perguntas, liberacoes;
        bool gravado;
    };
    // The refused ones first: nothing of theirs is written before the others commit.
    const Caso casos[] = {
        {"acima, não", "59.99", false, false, 1, 0, false},
        {"acima, liberação negada", "59.99", true, false, 1, 1, false},
        {"sem limite", "0", false, false, 0, 0, true},
        {"no limite", "60", false, false, 0, 0, true},
        {"acima, liberada", "59.99", true, true, 1, 1, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        parametro("PARAFAT", "VLRMAXIMOPDV", c.maximo);
        QStringList perguntas, motivos;
        RespostasEncerramento r;
        const auto responde = [&](const QString &q) {
            perguntas << q;
            return c.sim;
        };
        r.liberacao = [&](const QString &m) {
            motivos << m;
            return c.libera;
        };
        ServicoEncerramento s(*cx, sessao);
        s.registraVerificacao(VerificacaoEncerramento::LimiteValor, FVerificacaoLimiteValor(r));
        s.registraPasso(PassoEncerramento::Receber, [](const ContextoPassoEncerramento &) {});
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = pg.totalReceber = D("60");
        pg.receberInformado = true;
        pg.codCliente = S("00000007");
        pg.codPrazo = S("030");
        PedidoAEncerrar p = pedido("003");
        const ResultadoFechamento f =
            teste::respondendo(r.respostas, responde, [&] { return s.encerra(pg, p, r); });
        EXPECT_EQ(f.gravado, c.gravado) << f.texto.toStdString();
        EXPECT_EQ(perguntas.size(), c.perguntas);
        if (c.perguntas) {
            EXPECT_EQ(perguntas.value(0),
                      S("O valor desta venda ultrapassou o limite máximo de 59,99.\rDeseja "
                        "informar a Senha de Liberação?"));
        }
        EXPECT_EQ(motivos, c.liberacoes ? QStringList{S("10")} : QStringList{});
        if (!c.gravado) {
            EXPECT_TRUE(f.texto.isEmpty());
            EXPECT_EQ(gravado(), nadaGravado());
        }
    }
}

// Mend: a transaction found open is another routine's; the closing raises and neither uses nor
// ends it.
TEST_F(ServicoEncerramentoTest, TransacaoAbertaNaoEReaproveitada)
{
    cx->iniciarTransacao();
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'OUTRA')");
    PedidoAEncerrar p = pedido();
    EXPECT_THROW(fecha(emDinheiro(), p), db::ErroUso);
    ASSERT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000099'"), QStringList{S("0")});
    EXPECT_EQ(gravado(), nadaGravado());
}

// Mend: a payment writer that ends the closing's transaction is caught, so that nothing after it
// commits statement by statement.
TEST_F(ServicoEncerramentoTest, PassoQueConfirmaEDetectado)
{
    servico->registraPasso(PassoEncerramento::ConfereEstoque, [](const ContextoPassoEncerramento &k) {
        k.escopo.conexao().confirmarTransacao();
    });
    PedidoAEncerrar p = pedido();
    EXPECT_THROW(fecha(emDinheiro(), p), db::ErroUso);
    EXPECT_FALSE(cx->emTransacao());
}

// A failure at any step after the rows were written leaves no row anywhere, the delivery log
// included, and comes with the closing's prefix; the order on screen is as it was.
TEST_F(ServicoEncerramentoTest, FalhaDesfazTudo)
{
    struct Caso
    {
        const char *nome;
        PassoEncerramento passo;
        std::function<void(db::Conexao &)> falha;
        const char *texto;
    };
    const std::vector<Caso> casos = {
        // The commit itself fails, after the delivery log row was written.
        {"confirmação", PassoEncerramento::Contabilidade,
         [](db::Conexao &c) {
             c.antesDeConfirmar([] { throw shell::ErroNegocio(S("Falha ao confirmar.")); });
         },
         "Não conformidade durante a gravação/faturamento do PDV:\rFalha ao confirmar."},
        {"contabilidade", PassoEncerramento::Contabilidade,
         [](db::Conexao &) { throw shell::ErroNegocio(S("Conta contábil não encontrada.")); },
         "Não conformidade durante a gravação/faturamento do PDV:\rConta contábil não encontrada."},
        {"operação abortada", PassoEncerramento::Troca,
         [](db::Conexao &) { throw shell::ErroNegocio(S("Operation aborted")); },
         "Ocorreu um erro durante a gravação/faturamento do PDV:\rOperação foi abortada."},
    };
    sessao.UsarIntegracao = true;
    parametro("PARAINT", "IMPPDVNAOFISCAL", "S");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ServicoEncerramento s(*cx, sessao);
        s.registraPasso(c.passo, [&](const ContextoPassoEncerramento &k) { c.falha(k.escopo.conexao()); });
        bool impresso = false;
        s.registraImpressao([&](const ChavePedido &) { impresso = true; });
        PedidoAEncerrar p = pedido();
        const PedidoAEncerrar antes = p;
        const ResultadoFechamento r = s.encerra(emDinheiro(), p, {});
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_FALSE(r.gravado);
        EXPECT_FALSE(impresso);
        EXPECT_EQ(gravado(), nadaGravado());
        EXPECT_EQ(p.pedido.cabecalho.codPrazo, antes.pedido.cabecalho.codPrazo);
        EXPECT_EQ(linhas("SELECT CODPROD, ESTOQUE FROM COMPPROD ORDER BY CODPROD"),
                  (QStringList{S("000010|0.0000"), S("000011|0.0000")}));
    }
}

// A cash sale numbered at the end locks its grades in the number's own round trip, up to the most a
// block takes; a sale of more products takes them right after it: both close with the number on
// every ledger row and the stock of each product moved once.
TEST_F(ServicoEncerramentoTest, NumeroNoFimComAsGradesNoMesmoBlocoOuDepois)
{
    for (const int produtos : {int(shell::kGradesNoBloco), int(shell::kGradesNoBloco) + 1}) {
        SCOPED_TRACE(produtos);
        exec(S("DELETE FROM MVGERAL"));
        exec(S("UPDATE COMPPROD SET ESTOQUE = 0"));
        PedidoAEncerrar p = teste::pedidoAEncerrar("001");
        for (int k = 0; k < produtos; ++k) {
            const QByteArray cod = QStringLiteral("%1").arg(200 + k, 6, 10, QLatin1Char('0')).toLatin1();
            if (linhas(("SELECT 1 FROM PRODUTO WHERE CODPROD = '" + cod + "'").constData()).isEmpty())
                produto(cod.constData());
            p.pedido.itens.push_back(itemPedido(cod.constData(), "1"));
        }
        p.pedido.totalGeral = Decimal(10) * Decimal(produtos);
        p.turno = {S("000123"), S("02")};
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.totalDinheiro = pg.valorPago = p.pedido.totalGeral;
        pg.pagamentoAVista = true;
        pg.codCliente = S("00000007");
        std::vector<db::PassoGravado> passos;
        db::gravaPassos(*cx, &passos);
        const ResultadoFechamento r = fecha(pg, p);
        db::gravaPassos(*cx, nullptr);
        ASSERT_TRUE(r.gravado) << r.texto.toStdString();
        const auto bloco = std::find_if(passos.begin(), passos.end(), [](const db::PassoGravado &k) {
            return k.sql.contains("UPDATE NPDV SET NUMEROPDV = :NUMERO");
        });
        ASSERT_NE(bloco, passos.end());
        EXPECT_EQ(bloco->sql.contains("PTRAVA_COMPPROD"), produtos <= int(shell::kGradesNoBloco));
        EXPECT_EQ(std::next(bloco)->sql.contains("PTRAVA_COMPPROD"), produtos > int(shell::kGradesNoBloco));
        EXPECT_EQ(linhas("SELECT DISTINCT DOCUMENTO FROM MVGERAL"), QStringList{r.numero});
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM MVGERAL"), QStringList{QString::number(produtos)});
        EXPECT_EQ(linhas("SELECT DISTINCT ESTOQUE FROM COMPPROD WHERE CODPROD >= '000200'"),
                  QStringList{S("-1.0000")});
    }
}

// A cash sale takes its number from the branch's row in its last step: written under a
// provisional key, every row that carried it (order, items, closing record, delivery log, ledger,
// audit, the cash entries of the change and of the cash) holds the number once committed, and none
// the key.
TEST_F(ServicoEncerramentoTest, NumeroTomadoNoFimChegaATodasAsLinhas)
{
    parametro("PARACAD", "USARLOG", "S");
    exec(S("UPDATE NPDV SET NUMEROPDV = 41 WHERE CODEMPRESA = '01'"));
    PagamentoEncerramento pg = emDinheiro("100");
    pg.trocoParaCaixa = true;
    PedidoAEncerrar p = pedido();
    std::vector<ChavePedido> impressos;
    servico->registraImpressao([&](const ChavePedido &k) { impressos.push_back(k); });
    const QString provisoria = teste::chaveProvisoriaSeguinte(*cx);
    std::vector<db::PassoGravado> passos;
    db::gravaPassos(*cx, &passos);
    const ResultadoFechamento r = fecha(pg, p);
    db::gravaPassos(*cx, nullptr);
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(r.numero, S("00000042"));
    EXPECT_TRUE(std::any_of(passos.begin(), passos.end(), [&](const db::PassoGravado &k) {
        return k.sql.startsWith("INSERT INTO MOVIMEN") &&
               std::find(k.valores.begin(), k.valores.end(), db::Valor(S("55") + provisoria)) !=
                   k.valores.end();
    }));
    EXPECT_EQ(teste::colunasCom(*cx, provisoria), QStringList{});
    EXPECT_TRUE(teste::colunasCom(*cx, S("00000042")).contains(S("MOVIMEN.HISTORICO")));
    // The row is taken once, after every write of the sale but its ledger rows, and the grades are
    // locked in the same round trip, after it.
    const auto commit = std::find_if(passos.begin(), passos.end(), [](const db::PassoGravado &k) {
        return k.tipo == db::PassoGravado::Tipo::Confirmacao;
    });
    ASSERT_GE(commit - passos.begin(), 2);
    const QByteArray &bloco = std::prev(commit, 2)->sql;
    EXPECT_TRUE(bloco.contains("UPDATE NPDV SET NUMEROPDV = :NUMERO"));
    EXPECT_GT(bloco.indexOf("EXECUTE PROCEDURE PTRAVA_COMPPROD"),
              bloco.indexOf("UPDATE NPDV SET NUMEROPDV = :NUMERO"));
    EXPECT_TRUE(std::prev(commit)->sql.contains("PGRAVA_MVGERAL_ESPELHO"));
    EXPECT_EQ(std::count_if(passos.begin(), passos.end(),
                            [](const db::PassoGravado &k) { return k.sql.contains("FROM NPDV"); }),
              1);
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos[0].codPedido, S("00000042"));
    EXPECT_EQ(linhas("SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = '01'"), QStringList{S("42")});
    for (const char *sql :
         {"SELECT DISTINCT CODPEDIDO FROM PEDIDOC", "SELECT DISTINCT CODPEDIDO FROM PEDIDOI",
          "SELECT DISTINCT CODPEDIDO FROM ENCEFAT", "SELECT DISTINCT CODPEDIDO FROM LOGPEDIDOENTREGA",
          "SELECT DISTINCT DOCUMENTO FROM MVGERAL"}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(linhas(sql), QStringList{S("00000042")});
    }
    EXPECT_EQ(linhas("SELECT DC, NUMDOCORIG, HISTORICO FROM MOVIMEN ORDER BY DC"),
              (QStringList{S("C|5500000042|Ref.PDV: 0000000042 de 10/03/26 ANA               "),
                           S("D|5500000042|Ref. Troco PDV: 0000000042 de 10/03/26 ANA        ")}));
    EXPECT_EQ(linhas("SELECT NOMETAB, CHAVE FROM MOVLOG ORDER BY NOMETAB, CHAVE"),
              (QStringList{S("MVGERAL|01000010000010/03/202600000007C5500000042"),
                           S("MVGERAL|01000011000010/03/202600000007C5500000042"),
                           S("PEDIDOC|01550000004200000007"), S("PEDIDOI|015500000042000000070000100000"),
                           S("PEDIDOI|015500000042000000070000110000")}));
}

// A sale that fails after its rows went under the provisional key, or at its commit after the number
// was taken, leaves nothing behind and gives the number back: the next sale takes it.
TEST_F(ServicoEncerramentoTest, FalhaDoNumeroNoFimNaoDeixaChaveNemBuraco)
{
    parametro("PARACAD", "USARLOG", "S");
    const std::vector<std::pair<const char *, std::function<void(db::Conexao &)>>> falhas = {
        {"passo", [](db::Conexao &) { throw shell::ErroNegocio(S("Conta contábil não encontrada.")); }},
        {"confirmação, com o número tomado",
         [](db::Conexao &c) {
             c.antesDeConfirmar([] { throw shell::ErroNegocio(S("Falha ao confirmar.")); });
         }},
    };
    for (const auto &[nome, falha] : falhas) {
        SCOPED_TRACE(nome);
        ServicoEncerramento s(*cx, sessao);
        s.registraPasso(PassoEncerramento::Contabilidade,
                        [&falha = falha](const ContextoPassoEncerramento &k) { falha(k.escopo.conexao()); });
        PedidoAEncerrar p = pedido();
        const ResultadoFechamento r = s.encerra(emDinheiro(), p, {});
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(gravado(), nadaGravado());
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM MOVLOG"), QStringList{S("0")});
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PRDNCAD"), QStringList{S("0")});
        EXPECT_EQ(linhas("SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = '01'"), QStringList{S("0")});
    }
    PedidoAEncerrar p = pedido();
    const ResultadoFechamento r = fecha(emDinheiro(), p);
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(r.numero, S("00000001"));
    EXPECT_EQ(linhas("SELECT DISTINCT CODPEDIDO FROM PEDIDOI"), QStringList{S("00000001")});
}

// With ChecaTotaisFinalPDV the paid total is compared with the order's: 0.10 apart passes, 0.11
// rolls everything back.
TEST_F(ServicoEncerramentoTest, ChecagemDoTotalPago)
{
    parametro("PARACAD", "CHECATOTAISFINALPDV", "S");
    for (const auto &[dinheiro, passa] : {std::pair{"60.11", false}, {"60.10", true}}) {
        SCOPED_TRACE(dinheiro);
        PagamentoEncerramento pg = emDinheiro(dinheiro);
        pg.troco = Decimal();
        PedidoAEncerrar p = pedido();
        const ResultadoFechamento r = fecha(pg, p);
        if (passa) {
            EXPECT_TRUE(r.gravado) << r.texto.toStdString();
        } else {
            EXPECT_EQ(r.texto, S("Não conformidade durante a gravação/faturamento do PDV:\rTotal do pedido "
                                 "(60,00) não confere com o total pago (60,11)!"));
            EXPECT_EQ(gravado(), nadaGravado());
        }
    }
}

// The receivables check at 3 decimals: the titles of the order against ENCEFAT.VlrReceber.
TEST_F(ServicoEncerramentoTest, ChecagemDoTotalAReceber)
{
    parametro("PARACAD", "CHECATOTAISFINALPDV", "S");
    parametro("PARAFAT", "TPDOCPDVN", "PD");
    struct Caso
    {
        const char *titulo; // the value of the one title the receivables writer leaves
        const char *texto;
    };
    for (const Caso &c :
         {Caso{"60.0004", ""},
          Caso{"60.001", "Não conformidade durante a gravação/faturamento do PDV:\rTotal Receber "
                         "(60,00) não confere com o total de conta a receber gerado (60,00)!"}}) {
        SCOPED_TRACE(c.titulo);
        ServicoEncerramento s(*cx, sessao);
        s.registraPasso(PassoEncerramento::Receber, [&](const ContextoPassoEncerramento &k) {
            k.escopo.conexao().executar(
                S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
                  "DT_EMISSAO, DT_VENCIMENTO) VALUES ('01', :C, 'PD', :D, :N, :V, '2026-03-10', "
                  "'2026-04-09')"),
                {{S("C"), k.chave.codCliente},
                 {S("D"), k.chave.codPedido},
                 {S("N"), S("55") + k.chave.codPedido},
                 {S("V"), D(c.titulo)}});
        });
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = pg.totalReceber = D("60");
        pg.receberInformado = true;
        pg.codCliente = S("00000007");
        pg.codPrazo = S("030");
        PedidoAEncerrar p = pedido("003");
        const ResultadoFechamento r = s.encerra(pg, p, {});
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.gravado, !*c.texto);
        exec("DELETE FROM DOCUREC");
    }
}

// Mend: receivables for the walk-in client answered No stop the closing; Yes writes them.
TEST_F(ServicoEncerramentoTest, ClienteBalcaoRecusaContasAReceber)
{
    int receber = 0;
    servico->registraPasso(PassoEncerramento::Receber, [&](const ContextoPassoEncerramento &) { ++receber; });
    PagamentoEncerramento pg;
    pg.totalGeral = pg.totalVenda = pg.valorPago = pg.totalReceber = D("60");
    pg.receberInformado = true;
    pg.codPrazo = S("030");
    QStringList perguntas;
    bool resposta = false;
    RespostasEncerramento r;
    const auto responde = [&](const QString &q) {
        perguntas << q;
        return resposta;
    };
    PedidoAEncerrar p = pedido("003");
    p.pedido.cabecalho.codCliente.clear();
    ResultadoFechamento f =
        teste::respondendo(r.respostas, responde, [&] { return servico->encerra(pg, p, r); });
    EXPECT_EQ(perguntas,
              QStringList{S("Você está gerando 'Contas a Receber' para o cliente ''.\rConfirmar esta "
                            "ação?")});
    EXPECT_EQ(f.texto,
              S("O sistema não gerou contas a receber para o pedido '00000001'.\rO encerramento não foi "
                "gravado."));
    EXPECT_EQ(receber, 0);
    EXPECT_EQ(gravado(), nadaGravado());
    resposta = true;
    r.respostas = {};
    f = teste::respondendo(r.respostas, responde, [&] { return servico->encerra(pg, p, r); });
    EXPECT_TRUE(f.gravado) << f.texto.toStdString();
    EXPECT_EQ(receber, 1);
    EXPECT_EQ(linhas("SELECT VLRRECEBER, CODCLIENTE, CODPRAZO FROM ENCEFAT"),
              QStringList{S("60.0000|00000000|030")});
}

// The cancellation of an earlier billing a re-closing runs: inside the closing's transaction.
class CancelamentoFalso : public ICancelamentoFaturamento
{
public:
    shell::Recusa FVerificaCancelamento(const db::EscopoTransacao &, const ChavePedido &) override
    {
        return {};
    }
    void FCancelaFaturamento(const db::EscopoTransacao &escopo, const ChavePedido &p) override
    {
        ++chamadas;
        escopo.conexao().executar(S("DELETE FROM MOVIMEN WHERE NUMDOCORIG = :N"),
                                  {{S("N"), S("55") + p.codPedido}});
        escopo.conexao().executar(S("DELETE FROM ENCEFAT WHERE CODEMPRESA = :F AND CODPEDIDO = :P"),
                                  {{S("F"), p.codEmpresa}, {S("P"), p.codPedido}});
        escopo.conexao().executar(
            S("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODEMPRESA = :F AND CODPEDIDO = :P"),
            {{S("F"), p.codEmpresa}, {S("P"), p.codPedido}});
    }
    int chamadas = 0;
};

// Mend: re-closing undoes the earlier billing in its own transaction, so a re-closing that fails
// leaves the order billed as it was; one that succeeds rewrites the same closing record.
TEST_F(ServicoEncerramentoTest, RefaturamentoDentroDaTransacao)
{
    PedidoAEncerrar p = pedido();
    ASSERT_TRUE(fecha(emDinheiro("100"), p).gravado);
    const QStringList faturado =
        linhas("SELECT P.FATURADO, E.VLRDINHEIRO, M.VALORMOV FROM PEDIDOC P JOIN ENCEFAT E "
               "ON E.CODPEDIDO = P.CODPEDIDO JOIN MOVIMEN M ON M.NUMDOCORIG = '55' || "
               "P.CODPEDIDO");
    ASSERT_EQ(faturado, QStringList{S("S|100.0000|60.0000")});

    CancelamentoFalso cancela;
    PedidoAEncerrar de_novo = pedido();
    de_novo.refatura = true;
    de_novo.gravacao.opcao = S("A");
    de_novo.modoPedido = S("A");
    de_novo.pedido.cabecalho.codPedido = S("00000001");
    {
        ServicoEncerramento s(*cx, sessao);
        s.defineCancelamento(&cancela);
        s.registraPasso(PassoEncerramento::Contabilidade,
                        [](const ContextoPassoEncerramento &) { throw shell::ErroNegocio(S("falhou")); });
        PedidoAEncerrar tentativa = de_novo;
        EXPECT_FALSE(s.encerra(emDinheiro("80"), tentativa, {}).gravado);
    }
    EXPECT_EQ(cancela.chamadas, 1);
    EXPECT_EQ(
        linhas("SELECT P.FATURADO, E.VLRDINHEIRO, M.VALORMOV FROM PEDIDOC P JOIN ENCEFAT E ON E.CODPEDIDO "
               "= P.CODPEDIDO JOIN MOVIMEN M ON M.NUMDOCORIG = '55' || P.CODPEDIDO"),
        faturado);

    // The program's installed cancellation is the one a closing starts with.
    cancelamentoInstalado() = &cancela;
    ServicoEncerramento s(*cx, sessao);
    cancelamentoInstalado() = nullptr;
    const ResultadoFechamento r = s.encerra(emDinheiro("80"), de_novo, {});
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(cancela.chamadas, 2);
    EXPECT_EQ(
        linhas("SELECT P.FATURADO, E.VLRDINHEIRO, M.VALORMOV FROM PEDIDOC P JOIN ENCEFAT E ON E.CODPEDIDO "
               "= P.CODPEDIDO JOIN MOVIMEN M ON M.NUMDOCORIG = '55' || P.CODPEDIDO"),
        QStringList{S("S|80.0000|60.0000")});
}

// Mend: a branch whose cash balance was never started fails the closing instead of closing the
// sale without its cash entry.
TEST_F(ServicoEncerramentoTest, SemSaldoInicialFalha)
{
    exec("DELETE FROM SALDOST");
    PedidoAEncerrar p = pedido();
    const ResultadoFechamento r = fecha(emDinheiro(), p);
    EXPECT_EQ(r.texto,
              S("Não conformidade durante a gravação/faturamento do PDV:\rSaldo desta empresa não foi "
                "inicializado!\rO movimento de caixa não será realizado!"));
    EXPECT_EQ(gravado(), nadaGravado());
}

// The integration rows of the closed order: none with ImpPdvNaoFiscal "N"; with "S" its order,
// closing record and items.
TEST_F(ServicoEncerramentoTest, IntegracaoPorImpPdvNaoFiscal)
{
    sessao.UsarIntegracao = true;
    for (const char *imp : {"N", "S"}) {
        SCOPED_TRACE(imp);
        exec("DELETE FROM MVINTEG");
        parametro("PARAINT", "IMPPDVNAOFISCAL", imp);
        ServicoEncerramento s(*cx, sessao);
        PedidoAEncerrar p = pedido();
        ASSERT_TRUE(s.encerra(emDinheiro(), p, {}).gravado);
        const QStringList rows = linhas("SELECT TABELA, CHAVE, ACAO FROM MVINTEG");
        if (*imp == 'N') {
            EXPECT_EQ(linhas("SELECT COUNT(*) FROM MVINTEG"), QStringList{S("0")});
        } else {
            EXPECT_TRUE(rows.contains(S("PEDIDOC|01;55;00000002;00000007|I")))
                << rows.join(u'\n').toStdString();
            EXPECT_TRUE(rows.contains(S("ENCEFAT|01;55;00000002|I")));
            EXPECT_TRUE(rows.contains(S("PEDIDOI|01;55;00000002;00000007;000011;0000|I")));
        }
    }
}

} // namespace

namespace {

// A closing state paid with 100.00 in cash against the 60.00.
EstadoEncerramento estadoEmDinheiro()
{
    EstadoEncerramento e;
    e.TotalGeral = D("60");
    e.TotalDinheiro = e.ValorPago = D("100");
    e.PagamentoAVista = true;
    e.TotalDeposito = D("0");
    PValorTroco(e);
    return e;
}

// Mend: a closing that fails puts the state back as OK found it, its totals and marks included;
// one that commits zeroes the totals it wrote and keeps PedidoGravado.
TEST_F(ServicoEncerramentoTest, EstadoRestauradoNaFalha)
{
    CamposEncerramento campos;
    campos.codCliente = S("00000007");
    campos.observacao = S("LINHA 1\nLINHA 2");
    {
        ServicoEncerramento s(*cx, sessao);
        s.registraPasso(PassoEncerramento::Contabilidade,
                        [](const ContextoPassoEncerramento &) { throw shell::ErroNegocio(S("falhou")); });
        EstadoEncerramento e = estadoEmDinheiro();
        const EstadoEncerramento antes = e;
        PedidoAEncerrar p = pedido();
        const ResultadoFechamento r = s.encerra(e, campos, p, {});
        EXPECT_EQ(r.texto, S("Não conformidade durante a gravação/faturamento do PDV:\rfalhou"));
        EXPECT_TRUE(e == antes);
        EXPECT_EQ(gravado(), nadaGravado());
    }
    EstadoEncerramento e = estadoEmDinheiro();
    PedidoAEncerrar p = pedido();
    const ResultadoFechamento r = servico->encerra(e, campos, p, {});
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_TRUE(e.PedidoGravado);
    EXPECT_EQ(e.TotalDinheiro, Decimal());
    EXPECT_EQ(e.Troco, D("40"));
    EXPECT_EQ(linhas("SELECT VLRDINHEIRO, VLRTROCO, OBSERVACAO FROM ENCEFAT"),
              QStringList{S("100.0000|40.0000|LINHA 1 LINHA 2")});
    // The surcharge not paid is refused before anything is written, the state as it was.
    EstadoEncerramento outro = estadoEmDinheiro();
    outro.Acrescimo = D("50");
    const EstadoEncerramento antes = outro;
    PedidoAEncerrar q = pedido();
    EXPECT_EQ(servico->encerra(outro, campos, q, {}).texto,
              S("Total da venda e acréscimo maior que valor pago!"));
    EXPECT_TRUE(outro == antes);
}

} // namespace

namespace {

// The cash part of the receivables: the whole amount under the cash term, the part due at once of
// the titles (LiquidarDocAVistaRec "S") or of the first instalment ("2"); no account refused.
TEST_F(ServicoEncerramentoTest, CaixaDaParteAVistaDoReceber)
{
    struct Caso
    {
        const char *nome, *prazo, *liquidar, *titulo, *parcela, *conta, *esperado;
    };
    const Caso casos[] = {
        {"prazo à vista", "000", "", nullptr, nullptr, "1001",
         "C|60.0000|Ref. ao total do PDV %1 do dia 10/03/2026|N|55%1"},
        {"título à vista", "030", "S", "20", nullptr, "1001",
         "C|20.0000|Ref. a parte a vista do PDV %1 10/03/2026|N|55%1"},
        {"primeira parcela hoje", "030", "2", nullptr, "15", "1001",
         "C|15.0000|Ref. a parte a vista do PDV %1 10/03/2026|N|55%1"},
        {"sem conta", "000", "", nullptr, nullptr, "",
         "Não conformidade durante a gravação/faturamento do PDV:\rVocê optou por gerar caixa e nenhuma "
         "conta caixa foi "
         "definida. \rPreencha esta conta em Parâmetros/Locais."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        parametro("PARACAD", "LIQUIDARDOCAVISTAREC", c.liquidar);
        parametro("PARAFAT", "CTACXAVDVISTA", c.conta);
        ServicoEncerramento s(*cx, sessao);
        s.registraPasso(PassoEncerramento::Receber, [&](const ContextoPassoEncerramento &k) {
            if (c.titulo)
                k.escopo.conexao().executar(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, "
                                              "CODDOCTO, NUMDOCORIG, VALORDOCTO, "
                                              "VALORDESC, DT_EMISSAO, DT_VENCIMENTO) VALUES ('01', :C, 'PD', "
                                              ":D, :N, :V, 0, '2026-03-10', "
                                              "'2026-03-10')"),
                                            {{S("C"), k.chave.codCliente},
                                             {S("D"), k.chave.codPedido},
                                             {S("N"), S("55") + k.chave.codPedido},
                                             {S("V"), D(c.titulo)}});
        });
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = pg.totalReceber = D("60");
        pg.receberInformado = true;
        pg.codCliente = S("00000007");
        pg.codPrazo = S(c.prazo);
        if (c.parcela) {
            pg.vencimentoPrimeiraParcela = QDate(2026, 3, 10);
            pg.valorPrimeiraParcela = D(c.parcela);
        }
        PedidoAEncerrar p = pedido("003");
        const ResultadoFechamento r = s.encerra(pg, p, {});
        if (r.gravado)
            EXPECT_EQ(linhas("SELECT DC, VALORMOV, HISTORICO, LANCAVULSO, NUMDOCORIG FROM MOVIMEN"),
                      QStringList{S(c.esperado).arg(r.numero)});
        else
            EXPECT_EQ(r.texto, S(c.esperado));
        for (const char *t :
             {"MOVIMEN", "DOCUREC", "LOGPEDIDOENTREGA", "ENCEFAT", "MVGERAL", "PEDIDOI", "PEDIDOC"})
            exec(S("DELETE FROM %1").arg(QLatin1String(t)));
        exec("UPDATE COMPPROD SET ESTOQUE = 0");
    }
}

} // namespace

namespace {

// Under VarianteAvisoNotaFornecedor an order with items of a type "002" main supplier is reminded
// twice of its invoice, of a type "001" one once, of another type not at all.
TEST_F(ServicoEncerramentoTest, AvisoDeNotaPorTipoDoFornecedor)
{
    sessao.VariantesInstalacao << kVarianteAvisoNotaFornecedor;
    exec("INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000001', 'UM', '001')");
    exec("INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000002', 'DOIS', '002')");
    exec("INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000003', 'TRES', '003')");
    for (const auto &[fornecedor, avisos] : {std::pair{"000001", 1u}, {"000002", 2u}, {"000003", 0u}}) {
        SCOPED_TRACE(fornecedor);
        exec(S("UPDATE PRODUTO SET PRINCIPALFORNEC = :F WHERE CODPROD = '000010'"),
             {{S("F"), QString::fromLatin1(fornecedor)}});
        ServicoEncerramento s(*cx, sessao);
        PedidoAEncerrar p = pedido();
        const ResultadoFechamento r = s.encerra(emDinheiro(), p, {});
        ASSERT_TRUE(r.gravado) << r.texto.toStdString();
        EXPECT_EQ(r.avisos.size(), avisos);
        for (const shell::Aviso &a : r.avisos)
            EXPECT_EQ(a.texto, S("Favor emitir nota fiscal para este PDV."));
    }
}

} // namespace
