// The invoices of an order on a real database: the three readings of the order's items, the header
// and item rows with the discount spread and the integration rows, the carrier, plate and vehicle
// checks with TRANSPNF, the serials reserved for the order moved at invoicing (also by workstations
// at once, through the server), the serial text in the item's description and the entry's costs.
#include "billing/faturamento/GravacaoNota.h"
#include "billing/faturamento/ItensPedidoNota.h"
#include "billing/faturamento/SeriesNota.h"
#include "billing/faturamento/TransporteNota.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.DataMovAtual = S("15/03/2026");
    return s;
}

void executa(db::Conexao &cx, std::initializer_list<const char *> sqls)
{
    for (const char *sql : sqls)
        cx.executar(QString::fromUtf8(sql));
}

// One order item; the product it is grouped under, when given.
void item(db::Conexao &cx, const char *pedido, const char *prod, const char *grade, const char *qtd,
          const char *preco, const char *desconto, const char *agrupado = "", const char *rateado = "0",
          const char *st = "0")
{
    cx.executar(QStringLiteral(
                    "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                    "QUANTIDADE, PRECOUNIT, DESCONTOVLR, CODPRODAGRUPADO, ALIQICM, BASEICM, CFOP, "
                    "TOTALRATEADO, VLRBASEICMSST, VLRICMSST) VALUES ('01', '51', :PED, '00000001', :PROD, "
                    ":GRADE, :Q, :P, :D, :AG, 18, 100, '5102', :TR, :ST, :ST)"),
                {{S("PED"), S(pedido)},
                 {S("PROD"), S(prod)},
                 {S("GRADE"), S(grade)},
                 {S("Q"), D(qtd)},
                 {S("P"), D(preco)},
                 {S("D"), D(desconto)},
                 {S("AG"), S(agrupado)},
                 {S("TR"), D(rateado)},
                 {S("ST"), D(st)}});
}

QStringList linhas(db::Conexao &cx, const char *sql)
{
    return teste::linhasTexto(cx, QString::fromUtf8(sql));
}

CabecalhoNota cabecalho(const QString &numNf, const Decimal &desconto)
{
    CabecalhoNota c;
    c.codEmpresa = S("01");
    c.numNf = numNf;
    c.serie = S("U");
    c.codPedido = S("00000001");
    c.dtEmissao = QDate(2026, 3, 15);
    c.horaSaida = S("  :  ");
    c.codCliente = S("00000001");
    c.codOper = S("001");
    c.descontoVlr = desconto;
    c.dadosAdic = S("dados");
    c.totalNf = D("110");
    return c;
}

ItemNota itemNota(const QString &numNf, const char *prod, const char *qtd, const char *preco)
{
    ItemNota i;
    i.codEmpresa = S("01");
    i.numNf = numNf;
    i.serie = S("U");
    i.codProd = S(prod);
    i.codGrade = S("0000");
    i.quantidade = D(qtd);
    i.precoUnit = D(preco);
    i.codPedido = S("00000001");
    i.tipoPedido = S("51");
    i.numFormulario = S("1");
    return i;
}

// A serial of product 000020 that came in and is reserved for the order.
void serialReservado(db::Conexao &cx, const QString &serie, const QString &pedido)
{
    cx.executar(QStringLiteral(
                    "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                    "ULTIMOMOV, TIPODOCRESERVA, DOCTORESERVA) VALUES (:S, '000020', '01', '01', 'NFE1', "
                    "'FORN', 3, '51', :P)"),
                {{S("S"), serie}, {S("P"), pedido}});
}

} // namespace

TEST(NotaSaida, TresLeiturasDosItens)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    // A and B under the grouping product G, C alone.
    item(*cx, "00000001", "000001", "0000", "1", "10", "0", "000009", "10", "1");
    item(*cx, "00000001", "000002", "0000", "2", "13", "1", "000009", "24", "2");
    item(*cx, "00000001", "000003", "0000", "1", "8", "0.5", "", "7.5", "0");

    const std::vector<ItemPedidoNota> agrupado = PMontaSqlPedidoAgrupado(*cx, S("1"), S("51"), S("1"));
    ASSERT_EQ(agrupado.size(), 2u);
    EXPECT_EQ(agrupado[0].codProd, S("000003"));
    EXPECT_EQ(agrupado[0].precoUnit, D("7.5")) << "the price net of its discount";
    EXPECT_FALSE(agrupado[0].grupo());
    EXPECT_EQ(agrupado[1].codProd, S("000009"));
    EXPECT_TRUE(agrupado[1].grupo());
    EXPECT_EQ(agrupado[1].quantidade, D("3"));
    EXPECT_EQ(agrupado[1].precoUnit.arredondado(6), D("11.333333")) << "(1 x 10 + 2 x 12) / 3";
    EXPECT_EQ(agrupado[1].totalRateado, D("34")) << "the group carries its items' TotalRateado";
    EXPECT_EQ(agrupado[1].vlrIcmsSt, D("3"));
    EXPECT_EQ(agrupado[1].vlrBaseIcmsSt, D("3"));

    // The movements go by the group's items, read plainly, not by G.
    EXPECT_EQ(FItensPedidoNota(*cx, S("01"), S("51"), S("00000001")).size(), 3u);

    // Two grades of one product collapse into grade "0000"; quantities adding up to 0 divide nothing.
    item(*cx, "00000002", "000005", "0001", "1", "10", "0");
    item(*cx, "00000002", "000005", "0002", "3", "14", "2");
    item(*cx, "00000002", "000006", "0001", "0", "6", "0");
    item(*cx, "00000002", "000006", "0002", "0", "8", "0");
    const std::vector<ItemPedidoNota> grades = FItensGradesAgrupadas(*cx, S("01"), S("51"), S("00000002"));
    ASSERT_EQ(grades.size(), 2u);
    EXPECT_EQ(grades[0].codGrade, S("0000"));
    EXPECT_EQ(grades[0].quantidade, D("4"));
    EXPECT_EQ(grades[0].precoUnit, D("13"));
    EXPECT_EQ(grades[0].descontoVlr, D("1.5"));
    EXPECT_EQ(grades[1].quantidade, D("0"));
    EXPECT_EQ(grades[1].precoUnit, D("7"));
}

TEST(NotaSaida, CabecalhoItensDescontoRateadoEIntegracao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    db::Transacao t(*cx);
    PGravaNotaSaida(
        *cx, cabecalho(S("00000010"), D("10")),
        {itemNota(S("00000010"), "000001", "1", "10"), itemNota(S("00000010"), "000002", "2", "10")}, true);
    // Without a discount the shares are 0.
    PGravaNotaSaida(*cx, cabecalho(S("00000011"), D("0")), {itemNota(S("00000011"), "000001", "1", "7")},
                    false);
    t.confirmar();

    EXPECT_EQ(linhas(*cx,
                     "SELECT NUMNF, CODPEDIDO, TIPOPEDIDO, CANCELADO, HORASAIDA, DATASAIDA, DESCONTOVLR, "
                     "TOTALNF FROM NFSAIDC ORDER BY NUMNF"),
              (QStringList{S("00000010|00000001|51|N|||10.0000|110.0000"),
                           S("00000011|00000001|51|N|||0.0000|110.0000")}));
    EXPECT_EQ(
        linhas(*cx, "SELECT NUMNF, CODPROD, DESCRATEADO, TOTALRATEADO FROM NFSAIDI ORDER BY NUMNF, CODPROD"),
        (QStringList{S("00000010|000001|3.3300|6.6700"), S("00000010|000002|6.6700|13.3300"),
                     S("00000011|000001|0.0000|7.0000")}));
    EXPECT_EQ(linhas(*cx, "SELECT TABELA, ACAO FROM MVINTEG ORDER BY TABELA"),
              (QStringList{S("NFSAIDC|I"), S("NFSAIDI|I"), S("NFSAIDI|I")}));

    // An invoice written twice fails inside the caller's transaction, naming the next free number.
    db::Transacao t2(*cx);
    try {
        PGravaNotaSaida(*cx, cabecalho(S("00000010"), D("0")), {}, false);
        ADD_FAILURE() << "a nota repetida entrou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("O Nº de NF \"00000010\" já foi cadastrado!\rFavor, informar corretamente o nº "
                    "de NF nas configurações.\rO próximo nº de NF disponível é 00000012."));
    }
    t2.desfazer();

    db::Transacao t3(*cx);
    CabecalhoNota c = cabecalho(S("00000011"), D("0"));
    c.totalIcm = D("1.8");
    c.totalNf = D("7");
    c.baseSubsTrib = D("5");
    PAtualizaTotaisNota(*cx, c);
    PZeraSTNota(*cx, S("01"), S("00000011"), S("U"));
    t3.confirmar();
    EXPECT_EQ(linhas(*cx, "SELECT TOTALICM, TOTALNF, BASESUBSTRIB FROM NFSAIDC WHERE NUMNF = '00000011'"),
              (QStringList{S("1.8000|7.0000|0.0000")}));
}

TEST(NotaSaida, TransportadoraPlacaEstadoETranspNF)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    executa(*cx, {"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP')",
                  "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')",
                  "INSERT INTO TRANSPT (CODTRANSPT, NOME, TRANSPORTEPROPRIO) VALUES ('0007', 'RAPIDO', 'N')",
                  "INSERT INTO TRANSPT (CODTRANSPT, NOME, TRANSPORTEPROPRIO) VALUES ('0008', 'PROPRIA', 'S')",
                  "INSERT INTO VEICULOS (PLACA, CHASSI, CODCIDADE) VALUES ('ABC1234', 'CH1', '00001')"});

    const ResultadoTransportadora sete = FValidaTransportadora(*cx, S("7"));
    EXPECT_TRUE(sete.aceita());
    EXPECT_EQ(sete.codigo, S("0007"));
    EXPECT_TRUE(FValidaTransportadora(*cx, S("")).aceita());
    const ResultadoTransportadora desconhecida = FValidaTransportadora(*cx, S("99"));
    EXPECT_EQ(desconhecida.texto, S("Código da tranportadora não encontrado."));
    EXPECT_EQ(desconhecida.campo, S("CodTranspt"));
    EXPECT_TRUE(desconhecida.limpaCampo);

    struct CasoPlaca
    {
        const char *placa, *transp, *texto;
    };
    const CasoPlaca placas[] = {
        {"ABC123", "0007", "Placa inválida!"},
        {"ABC1234", "0008", ""},
        {"", "0007", ""},
        {"", "", ""},
        {"", "0008", "A placa não pode ficar em branco quando a transportadora é de transporte próprio!"},
    };
    for (const CasoPlaca &c : placas)
        EXPECT_EQ(FValidaPlaca(*cx, S(c.placa), S(c.transp)).texto, S(c.texto)) << c.placa << "/" << c.transp;

    EXPECT_EQ(FEstadoVeiculo(*cx, S("ABC1234")), S("SP"));
    EXPECT_EQ(FEstadoVeiculo(*cx, S("XYZ9876")), S(""));
    EXPECT_TRUE(FValidaEstadoVeiculo(*cx, S("ABC1234"), S("SP"), false).aceita()) << "locked by the register";
    EXPECT_EQ(FValidaEstadoVeiculo(*cx, S("XYZ9876"), S(""), true).texto,
              S("Ao informar a placa é necessário informar também o estado do veículo."));
    EXPECT_EQ(FValidaEstadoVeiculo(*cx, S("XYZ9876"), S("ZZ"), true).texto,
              S("Estado do veículo não cadastrado."));
    EXPECT_TRUE(FValidaEstadoVeiculo(*cx, S("XYZ9876"), S("SP"), true).aceita());
    EXPECT_TRUE(FValidaEstadoVeiculo(*cx, S(""), S(""), true).aceita());

    TransporteNota d;
    d.codTransp = S("0007");
    d.qtdVolumes = D("3");
    d.pesoBruto = D("12.5");
    d.especie = S("CAIXA");
    d.placa = S("ABC1234");
    d.ufPlaca = S("SP");
    db::Transacao t(*cx);
    PGravaTranspNF(*cx, S("01"), S("00000010"), S("U"), d);
    PGravaTranspNF(*cx, S("01"), S("00000011"), S("U"), TransporteNota{}); // no carrier: no row
    EXPECT_ANY_THROW(PGravaTranspNF(*cx, S("01"), S("00000010"), S("U"), d));
    t.confirmar();
    EXPECT_EQ(
        linhas(*cx, "SELECT NUMNF, CODTRANSP, QTDVOLUMES, PESOBRUTO, ESPECIE, PLACA, UFPLACA FROM TRANSPNF"),
        (QStringList{S("00000010|0007|3.0000|12.5000|CAIXA|ABC1234|SP")}));
}

TEST(NotaSaida, SeriesReservadasDescricaoECusto)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    executa(*cx, {"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000020', 'TELEVISOR')"});
    item(*cx, "00000001", "000020", "0000", "2", "900", "0");
    serialReservado(*cx, S(" SN1 "), S("00000001"));
    serialReservado(*cx, S("SN2"), S("00000001"));
    serialReservado(*cx, S("SN9"), S("00000002"));

    db::Transacao t(*cx);
    PBaixaSeriesReservadas(*cx, sessao(), S("00000001"), S("00000001"));
    t.confirmar();
    EXPECT_EQ(
        linhas(*cx,
               "SELECT TRIM(NUMSERIE), TIPOMOV, DOCUMENTO, CODIGOAGENTE, DT_MOVIMENTO, VALOR, ULTIMOMOV, "
               "MOVATUAL FROM CONTSER WHERE TIPOMOV = '51' ORDER BY NUMSERIE"),
        (QStringList{S("SN1|51|00000001|00000001|15/03/2026|900.0000|4|S"),
                     S("SN2|51|00000001|00000001|15/03/2026|900.0000|4|S")}));
    EXPECT_EQ(
        linhas(*cx,
               "SELECT TRIM(NUMSERIE), MOVATUAL, DOCTORESERVA FROM CONTSER WHERE TIPOMOV = '01' ORDER BY "
               "NUMSERIE"),
        (QStringList{S("SN1|N|00000001"), S("SN2|N|00000001"), S("SN9|S|00000002")}))
        << "the reservations stay, the other order's untouched";

    ContextoSeries ctx{S("01"), S("00000001"), S("2"), false, true, true};
    EXPECT_EQ(FRetSeries(*cx, ctx, S("000020")), S("SN1 / SN2"));
    ctx.imprimeSeries = false;
    EXPECT_EQ(FRetSeries(*cx, ctx, S("000020")), S("")) << "the layout does not print serials";
    // An order imported from another reads the serials of that one.
    executa(*cx, {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOIMPORTADO, "
                  "TIPOPEDIDOIMPORTADO) VALUES ('01', '51', '00000005', '00000001', '00000001', '51')"});
    EXPECT_EQ(FSeriesDoItem(*cx, S("01"), S("51"), S("00000005"), S("000020")).size(), 2);

    // The serial text after the description kept whole, the row's other columns kept.
    executa(*cx,
            {"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2, LINHA3, "
             "REFERENCIANOVA) VALUES ('01', '51', '00000001', '000020', 'TV 50', 'POLEGADAS', '', 'REF9')"});
    db::Transacao t2(*cx);
    PGravaSeriesDescricao(*cx, S("01"), S("51"), S("00000001"), S("000020"), S("No.Serie(s) -> SN1 / SN2"));
    PGravaSeriesDescricao(*cx, S("01"), S("51"), S("00000003"), S("000020"), S("No.Serie(s) -> SN7"));
    t2.confirmar();
    EXPECT_EQ(
        linhas(*cx,
               "SELECT CODPEDIDO, LINHA1, LINHA2, DESCLIVRE, REFERENCIANOVA FROM PRDNCAD ORDER BY CODPEDIDO"),
        (QStringList{
            S("00000001|TV 50 POLEGADAS No.Serie(s) -> SN1 / SN2||TV 50 POLEGADAS No.Serie(s) -> SN1 / "
              "SN2|REF9"),
            S("00000003|TELEVISOR No.Serie(s) -> SN7||TELEVISOR No.Serie(s) -> SN7|")}));

    // The entry's cost: Q 2, P 10, import value 100, expenses 50 -> 15; a missing row is made.
    executa(
        *cx,
        {"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('01', '000020', '0000', "
         "1)"});
    CustosNota custos;
    custos.dimensiona(3);
    custos.registra(1, S("000020"), S("0000"), D("2"), D("10"));
    custos.registra(2, S("000021"), S("0000"), D("8"), D("10"));
    db::Transacao t3(*cx);
    const PedidoDiario diario{S("01"), S("51"), S("00000001")};
    PGravaCusto(*cx, sessao(), custos, D("20"), D("10"), D("5"), D("100"), D("15"), diario);
    t3.confirmar();
    const char *custosSql =
        "SELECT CODPROD, PRECOCUSTO, DATACUSTOCALC FROM COMPPROD WHERE CODEMPRESA = '01' ORDER BY CODPROD";
    EXPECT_EQ(linhas(*cx, custosSql),
              (QStringList{S("000020|15.0000|15/03/2026"), S("000021|15.0000|15/03/2026")}));
    // The cost the invoicing overwrote comes back with its undo.
    db::Transacao t4(*cx);
    PRestauraDiario(*cx, diario);
    t4.confirmar();
    EXPECT_EQ(linhas(*cx, custosSql).value(0), S("000020|1.0000|"));
}

// One workstation of the race below: invoice order n's serials, or everyone the same order.
TEST(NotaSaidaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("SeriesDeUmPedidoPorVariosProcessos");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const QString pedido = QStringLiteral("%1").arg(filho % 2 + 1, 8, 10, QLatin1Char('0'));
    try {
        shell::PExecutaUnidade(*c, [&] { PBaixaSeriesReservadas(*c, sessao(), pedido, S("00000001")); });
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

TEST(NotaSaidaConcorrente, SeriesDeUmPedidoPorVariosProcessos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    item(*cx, "00000001", "000020", "0000", "5", "900", "0");
    item(*cx, "00000002", "000020", "0000", "5", "800", "0");
    for (int i = 0; i < 5; ++i) {
        serialReservado(*cx, QStringLiteral("A%1").arg(i), S("00000001"));
        serialReservado(*cx, QStringLiteral("B%1").arg(i), S("00000002"));
    }
    // Four workstations, two on each order: every serial moves once, its number the next one.
    teste::rodaFilhos(QStringLiteral("NotaSaidaConcorrente.ProcessoFilho"), banco.parametros().banco, 4, 1);
    const QStringList vendas =
        linhas(*cx, "SELECT TRIM(NUMSERIE), DOCUMENTO, ULTIMOMOV, MOVATUAL FROM CONTSER WHERE "
                    "TIPOMOV = '51' ORDER BY NUMSERIE");
    QStringList esperado;
    for (int i = 0; i < 5; ++i)
        esperado << QStringLiteral("A%1|00000001|4|S").arg(i);
    for (int i = 0; i < 5; ++i)
        esperado << QStringLiteral("B%1|00000002|4|S").arg(i);
    EXPECT_EQ(vendas, esperado);
}
