// Orders rebuilt from the fiscal coupons of a period: what is written, what a second run adds
// (nothing), the coupons left out, the number another register's coupon holds, a failure undoing
// the whole run, and the ledger shared with other workstations.
#include "BasePosto.h"
#include "shell/estoque/MvGeral.h"
#include "shell/estoque/PedidoCupom.h"
#include "shell/nucleo/Mensagens.h"
#include "station/ReprocessaEcf.h"
#include "station/tests/support/EntradaFornecedor.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/ProcessosFilhos.h"

#include <thread>

using testeposto::BasePosto;

namespace {

const QDate k14(2011, 3, 14), k15(2011, 3, 15), k16(2011, 3, 16);

// The station's products plus a second shop product (000098, group 001), all sold in "UN" or "LT".
void preparaProdutos(db::Conexao &c)
{
    c.executarDireto(S("UPDATE PRODUTO SET UNIDADESAIDA = 'LT' WHERE CODGRUPO = '007'"));
    c.executarDireto(S("UPDATE PRODUTO SET UNIDADESAIDA = 'UN' WHERE CODGRUPO = '001'"));
    c.executarDireto(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, UNIDADESAIDA) VALUES "
                       "('000098', 'FILTRO', '001', 0, 'UN')"));
    c.executarDireto(S("INSERT INTO PARAMECF (CODEMPRESA, CDOPERECF) VALUES ('02', '777')"));
    c.executarDireto(S("INSERT INTO PARAMECF (CODEMPRESA, CDOPERECF) VALUES ('01', '501')"));
}

struct Cupom
{
    const char *pdv, *cupom;
    QDate data;
    const char *cliente = "00000123";
    const char *cancelado = "N"; // nullptr: NULL
    const char *empresa = "01";
};

void insereCupom(db::Conexao &c, const Cupom &k)
{
    c.executar(
        S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODCLIENTE, CODVENDEDOR, CODPRAZO, "
          "VLRACRESCIMO, CONTROLE, CODTURNO, CANCELADO) VALUES (:E, :P, :C, :D, :CLI, '0007', '030', "
          "1.5, '000000000000042', '02', :CANC)"),
        {{S("E"), S(k.empresa)},
         {S("P"), S(k.pdv)},
         {S("C"), S(k.cupom)},
         {S("D"), k.data},
         {S("CLI"), S(k.cliente)},
         {S("CANC"), k.cancelado ? db::Valor(S(k.cancelado)) : db::Valor()}});
}

struct Item
{
    const char *pdv, *cupom;
    int item;
    const char *produto, *quantidade, *unitario, *desconto;
    const char *cancelado = "N";
    const char *empresa = "01";
};

void insereItem(db::Conexao &c, const Item &k)
{
    c.executar(S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
                 "VLRDESC, CANCELADO) VALUES (:E, :P, :C, :I, :PR, '0000', :Q, :U, :DS, :CANC)"),
               {{S("E"), S(k.empresa)},
                {S("P"), S(k.pdv)},
                {S("C"), S(k.cupom)},
                {S("I"), std::int64_t(k.item)},
                {S("PR"), S(k.produto)},
                {S("Q"), D(k.quantidade)},
                {S("U"), D(k.unitario)},
                {S("DS"), D(k.desconto)},
                {S("CANC"), S(k.cancelado)}});
}

posto::PedidoReprocessaEcf pedido(const QDate &inicio, const QDate &fim, bool geraEstoque)
{
    posto::PedidoReprocessaEcf p;
    p.codEmpresa = S("01");
    p.inicio = inicio;
    p.fim = fim;
    p.geraEstoque = geraEstoque;
    p.grupoCombustivel = S("007");
    p.hora = [] { return S("10:20:30"); };
    return p;
}

QStringList linhas(db::Conexao &c, const char *sql)
{
    QStringList r;
    for (const db::Linha &l : c.consultar(S(sql))) {
        QStringList campos;
        for (int i = 0; i < l.quantidade(); ++i)
            campos << db::paraTexto(l.valor(i)).trimmed();
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

QStringList pedidos(db::Conexao &c)
{
    return linhas(c, "SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODOPER, CODPRAZO, "
                     "DESCONTOPERC, DESCONTOVLR, VLRACRESCIMO, FRETE, DATAPEDIDO, FATURADO, CONTROLE, TURNO, "
                     "MAQUINA, NUMCUPOM, TOTALPEDIDO FROM PEDIDOC ORDER BY CODEMPRESA, CODPEDIDO");
}
QStringList itens(db::Conexao &c)
{
    return linhas(c, "SELECT CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
                     "UNIDADESAIDA, HORAMOV FROM PEDIDOI ORDER BY CODPEDIDO, CODPROD");
}
QStringList saidas(db::Conexao &c)
{
    return linhas(c,
                  "SELECT CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, TIPOMOV, "
                  "DOCUMENTO, QUANTIDADE, PRECOCUSTO FROM MVGERAL WHERE TIPOMOV = '56' ORDER BY DOCUMENTO, "
                  "CODPROD");
}

class ReprocessaEcfTest : public BasePosto
{
protected:
    void SetUp() override
    {
        BasePosto::SetUp();
        sessao.DataMovAtual = S("15/03/2011");
        sessao.UsuarioAtual = S("TESTE");
        preparaProdutos(*cx);
    }

    // Coupon 0012/000123 of 15/03: the shop product in two rows (1 x 3.00 and 2 x 5.00, discounts
    // 0.30 and 0.60), a cancelled row of it, and 10 L of gasoline; coupon 0012/000124 of 16/03 with
    // a filter.
    void cuponsDoDia()
    {
        insereCupom(*cx, {"0012", "000123", k15});
        insereItem(*cx, {"0012", "000123", 1, "000099", "1", "3", "0.30"});
        insereItem(*cx, {"0012", "000123", 2, "000099", "2", "5", "0.60"});
        insereItem(*cx, {"0012", "000123", 3, "000099", "7", "5", "0", "S"});
        insereItem(*cx, {"0012", "000123", 4, "000045", "10", "5.899", "0"});
        insereCupom(*cx, {"0012", "000124", k16, "00000200"});
        insereItem(*cx, {"0012", "000124", 1, "000098", "4", "12.5", "1"});
    }

    posto::ResultadoReprocessaEcf roda(const QDate &inicio, const QDate &fim, bool geraEstoque)
    {
        return posto::PReprocessaEcf(*cx, sessao, pedido(inicio, fim, geraEstoque));
    }

    shell::MensageiroGravador mensagens{true};
};

TEST_F(ReprocessaEcfTest, PedidosItensESaidasDoPeriodo)
{
    cuponsDoDia();
    // Left out: a cancelled coupon, another branch's coupon, a coupon after the period.
    insereCupom(*cx, {"0012", "000125", k15, "00000123", "S"});
    insereItem(*cx, {"0012", "000125", 1, "000099", "9", "3", "0"});
    insereCupom(*cx, {"0012", "000126", k15, "00000123", "N", "02"});
    insereItem(*cx, {"0012", "000126", 1, "000099", "9", "3", "0", "N", "02"});
    insereCupom(*cx, {"0012", "000127", QDate(2011, 3, 17)});
    insereItem(*cx, {"0012", "000127", 1, "000099", "9", "3", "0"});
    // The branch's cancelled flag may be left NULL by the front end: still a valid coupon.
    insereCupom(*cx, {"0034", "000001", k14, "00000300", nullptr});
    insereItem(*cx, {"0034", "000001", 1, "000098", "1", "2", "0"});

    std::vector<std::pair<int, int>> progresso;
    auto p = pedido(k14, k16, true);
    p.progresso = [&](int feitos, int total) { progresso.emplace_back(feitos, total); };
    const auto r = posto::PReprocessaEcf(*cx, sessao, p);

    EXPECT_EQ(r.cupons, 3);
    EXPECT_EQ(r.pedidos, 3);
    EXPECT_EQ(r.itens, 4);
    EXPECT_EQ(r.saidas, 3);
    EXPECT_TRUE(r.semPedido.empty());
    EXPECT_EQ(progresso, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(pedidos(*cx), (QStringList{"01|56|12000123|00000123|0007|501|030|0.0000|0.0000|1.5000|0.0000|"
                                         "15/03/2011|S|000000000000042|02|0012|"
                                         "000123|72.5900",
                                         "01|56|12000124|00000200|0007|501|030|0.0000|0.0000|1.5000|0.0000|"
                                         "16/03/2011|S|000000000000042|02|0012|"
                                         "000124|50.5000",
                                         "01|56|34000001|00000300|0007|501|030|0.0000|0.0000|1.5000|0.0000|"
                                         "14/03/2011|S|000000000000042|02|0034|"
                                         "000001|3.5000"}));
    // The database keeps the totals from the items, each in cents (58.99 + 12.10, 49.00 and 2.00),
    // and the surcharge.
    // 1 x 3.00 + 2 x 5.00 is 13.00 for 3 units; the discounts 0.90 over 3 units.
    EXPECT_EQ(itens(*cx), (QStringList{"12000123|00000123|000045|0000|10.0000|5.8990|0.0000|LT|10:20:30",
                                       "12000123|00000123|000099|0000|3.0000|4.3333|0.3000|UN|10:20:30",
                                       "12000124|00000200|000098|0000|4.0000|12.5000|0.2500|UN|10:20:30",
                                       "34000001|00000300|000098|0000|1.0000|2.0000|0.0000|UN|10:20:30"}));
    // The fuel writes no exit; the shop products one each, to the coupon's client.
    EXPECT_EQ(saidas(*cx), (QStringList{"01|000099|0000|15/03/2011|C|00000123|56|12000123|3.0000|0.0000",
                                        "01|000098|0000|16/03/2011|C|00000200|56|12000124|4.0000|0.0000",
                                        "01|000098|0000|14/03/2011|C|00000300|56|34000001|1.0000|0.0000"}));
}

TEST_F(ReprocessaEcfTest, SegundaRodadaNaoAcrescentaNada)
{
    cuponsDoDia();
    struct Caso
    {
        const char *nome;
        bool primeiraComEstoque;
        int saidasDaPrimeira;
    };
    for (const Caso &c : {Caso{"as duas com estoque", true, 2}, Caso{"a primeira sem estoque", false, 0}}) {
        SCOPED_TRACE(c.nome);
        sql("DELETE FROM PEDIDOI");
        sql("DELETE FROM PEDIDOC");
        sql("DELETE FROM MVGERAL");
        const auto primeira = roda(k15, k16, c.primeiraComEstoque);
        EXPECT_EQ(primeira.saidas, c.saidasDaPrimeira);
        const QStringList p = pedidos(*cx), i = itens(*cx), s = saidas(*cx);
        ASSERT_EQ(p.size(), 2);
        ASSERT_EQ(i.size(), 3);

        const auto segunda = roda(k15, k16, true);
        EXPECT_EQ(segunda.cupons, 2);
        EXPECT_EQ(segunda.pedidos + segunda.itens + segunda.saidas, 0);
        EXPECT_EQ(pedidos(*cx), p);
        EXPECT_EQ(itens(*cx), i);
        EXPECT_EQ(saidas(*cx), s);
    }
    // An item missing from an order of the coupon is added, with its exit.
    sql("DELETE FROM PEDIDOI WHERE CODPROD = '000098'");
    const auto r = roda(k15, k16, true);
    EXPECT_EQ(r.pedidos, 0);
    EXPECT_EQ(r.itens, 1);
    EXPECT_EQ(r.saidas, 1);
}

TEST_F(ReprocessaEcfTest, PeriodoSemVendasNaoFazNada)
{
    insereCupom(*cx, {"0012", "000125", k15, "00000123", "S"});
    insereItem(*cx, {"0012", "000125", 1, "000099", "9", "3", "0"});
    insereCupom(*cx, {"0012", "000126", k15, "00000123", "N", "02"});
    for (const auto &[inicio, fim] : {std::pair{k15, k15}, std::pair{k16, QDate(2011, 3, 31)}}) {
        bool chamado = false;
        auto p = pedido(inicio, fim, true);
        p.progresso = [&](int, int) { chamado = true; };
        EXPECT_EQ(posto::PReprocessaEcf(*cx, sessao, p).cupons, 0);
        EXPECT_FALSE(chamado);
    }
    EXPECT_EQ(conta(S("PEDIDOC")), 0);
    EXPECT_EQ(posto::mensagemSemVendasEcf(), S("Não há vendas no período digitado!"));
}

// Registers 0012 and 0112 give the same number to their coupons 000123: the first keeps the
// order, the second is reported at the end of every run instead of being mixed into it.
TEST_F(ReprocessaEcfTest, NumeroDeOutroEcfRelatado)
{
    insereCupom(*cx, {"0012", "000123", k15});
    insereItem(*cx, {"0012", "000123", 1, "000099", "1", "3", "0"});
    insereCupom(*cx, {"0112", "000123", k15, "00000999"});
    insereItem(*cx, {"0112", "000123", 1, "000098", "5", "2", "0"});
    // The numbering the coupon import's query uses is the same.
    EXPECT_EQ(linhas(*cx, qPrintable(S("SELECT ") + shell::FSqlNumeroPedidoCupom(S("PDV"), S("CUPOM")) +
                                     S(" FROM ENCERRA ORDER BY PDV"))),
              (QStringList{shell::FNumeroPedidoCupom(S("0012"), S("000123")),
                           shell::FNumeroPedidoCupom(S("0112"), S("000123"))}));

    const QString relato =
        S("Os cupons abaixo ficaram sem pedido: o número do pedido já é de um cupom de outro "
          "ECF.\rECF 0112 cupom 000123: pedido 12000123 do ECF 0012");
    for (int rodada = 1; rodada <= 2; ++rodada) {
        SCOPED_TRACE(rodada);
        const auto r = roda(k15, k15, true);
        ASSERT_EQ(r.semPedido.size(), 1u);
        EXPECT_EQ(posto::FMensagemCuponsSemPedido(r.semPedido), relato);
        EXPECT_EQ(linhas(*cx, "SELECT CODPEDIDO, MAQUINA, CODCLIENTE FROM PEDIDOC"),
                  QStringList{"12000123|0012|00000123"});
        EXPECT_EQ(linhas(*cx, "SELECT CODPROD FROM PEDIDOI"), QStringList{"000099"});
        EXPECT_EQ(linhas(*cx, "SELECT CODPROD FROM MVGERAL"), QStringList{"000099"});
    }
    EXPECT_EQ(posto::FMensagemCuponsSemPedido({}), QString());
}

// A refused exit, a failed exit and a failed insert each undo every order, item and exit of the run.
TEST_F(ReprocessaEcfTest, FalhaDesfazARodadaInteira)
{
    cuponsDoDia();
    sql("CREATE EXCEPTION E_TESTE_ECF 'falha injetada'");
    struct Caso
    {
        const char *nome;
        const char *gatilho;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"o livro recusa a saída do filtro",
         "CREATE TRIGGER T_TESTE_ECF FOR MVGERAL BEFORE INSERT AS BEGIN IF (NEW.CODPROD = '000098') THEN "
         "EXCEPTION E_TESTE_ECF; END",
         "Não gravou o item \"000098\" no arquivo MvGeral, devido a ocorrência de um erro !"},
        {"o item do filtro não entra",
         "CREATE TRIGGER T_TESTE_ECF FOR PEDIDOI BEFORE INSERT AS BEGIN IF (NEW.CODPROD = '000098') THEN "
         "EXCEPTION E_TESTE_ECF; END",
         "Não gravou o item \"000098\" do pedido 12000124, devido a ocorrência do seguinte erro:"},
        {"o segundo pedido não entra",
         "CREATE TRIGGER T_TESTE_ECF FOR PEDIDOC BEFORE INSERT AS BEGIN IF (NEW.CODPEDIDO = '12000124') THEN "
         "EXCEPTION E_TESTE_ECF; END",
         "Não gravou o pedido 12000124, devido a ocorrência do seguinte erro:"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        sql(c.gatilho);
        int progresso = 0;
        auto p = pedido(k15, k16, true);
        p.progresso = [&](int feitos, int) { progresso = feitos; };
        try {
            posto::PReprocessaEcf(*cx, sessao, p);
            ADD_FAILURE() << "a rodada passou";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().startsWith(S(c.mensagem))) << e.texto().toStdString();
        }
        // The first coupon was done before the failure, and is undone with the rest.
        EXPECT_EQ(progresso, 1);
        EXPECT_FALSE(cx->emTransacao());
        EXPECT_EQ(conta(S("PEDIDOC")), 0);
        EXPECT_EQ(conta(S("PEDIDOI")), 0);
        EXPECT_EQ(conta(S("MVGERAL")), 0);
        sql("DROP TRIGGER T_TESTE_ECF");
    }
    // Nothing is left behind that stops the next run.
    EXPECT_EQ(roda(k15, k16, true).saidas, 2);
}

// Another workstation's uncommitted entry of the filter: the run's exit waits for it and follows
// it in the ledger, so neither movement is lost and the stock counts both.
TEST_F(ReprocessaEcfTest, DuasConexoesNoLivroDoMesmoProduto)
{
    cuponsDoDia();
    auto outra = banco.conectar();
    outra->iniciarTransacao();
    ASSERT_NO_THROW(teste::FEntradaFornecedor(*outra, S("000098"), S("0000"), k16, Decimal(50)));

    QString erro;
    std::thread rodando([&] {
        try {
            roda(k15, k16, true);
        } catch (const std::exception &e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    const bool esperando = teste::FOutraConexaoEspera(banco, S("PGRAVA_MVGERAL"));
    outra->confirmarTransacao();
    rodando.join();
    EXPECT_TRUE(esperando);
    EXPECT_EQ(erro, QString());
    EXPECT_EQ(linhas(*cx,
                     "SELECT TIPOMOV, QUANTIDADE, ESTOQANT FROM MVGERAL WHERE CODPROD = '000098' ORDER BY "
                     "SEQUENCIA"),
              (QStringList{"05|50.0000|0.0000", "56|4.0000|50.0000"}));
    shell::EstoqueAnterior e;
    shell::PEstoqueAnterior(*cx, S("01"), S("000098"), S("0000"), S("16/03/2011"), e);
    EXPECT_EQ(e.estoque, Decimal(46));
}

// Workstations rebuilding the same period at once: a run that meets another's orders either
// waits and skips them or is undone whole, so each coupon ends with one order and each shop item
// with one exit.
TEST(ReprocessaEcfConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    sessao.DataMovAtual = S("15/03/2011");
    shell::MensageiroGravador mensagens{true};
    auto c = teste::conexaoDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        try {
            posto::PReprocessaEcf(*c, sessao, pedido(k14, k16, true));
        } catch (const shell::ErroNegocio &) {
            // another workstation wrote the same orders first: this run is undone
        }
        EXPECT_FALSE(c->emTransacao());
    }
}

TEST(ReprocessaEcfConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const char *s : {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, UNIDADESAIDA) VALUES "
                          "('000099', 'OLEO', '001', 0, 'UN')",
                          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, UNIDADESAIDA) VALUES "
                          "('000045', 'GASOLINA', '007', 0, 'LT')"})
        c->executarDireto(S(s));
    for (int n = 1; n <= 12; ++n) {
        const QByteArray cupom = QByteArray::number(n).rightJustified(6, '0');
        insereCupom(*c, {"0012", cupom.constData(), n % 2 ? k15 : k16});
        insereItem(*c, {"0012", cupom.constData(), 1, "000099", "2", "3", "0"});
        insereItem(*c, {"0012", cupom.constData(), 2, "000045", "20", "5.899", "0"});
    }
    teste::rodaFilhos(S("ReprocessaEcfConcorrente.ProcessoFilho"), banco.parametros().banco, 4, 2);
    EXPECT_EQ(linhas(*c, "SELECT COUNT(*), COUNT(DISTINCT CODPEDIDO) FROM PEDIDOC"), QStringList{"12|12"});
    EXPECT_EQ(linhas(*c, "SELECT COUNT(*) FROM PEDIDOI"), QStringList{"24"});
    EXPECT_EQ(linhas(*c, "SELECT COUNT(*), COUNT(DISTINCT DOCUMENTO), SUM(QUANTIDADE) FROM MVGERAL"),
              QStringList{"12|12|24.0000"});
}

} // namespace
