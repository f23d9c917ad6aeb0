#include "billing/digitacao/SeriaisEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"

#include <functional>

using faturamento::ItemSerial;
using faturamento::SeriaisEscolhidos;
using faturamento::TipoItemSerial;

namespace {

// Product 000700 under serial control, its serials in branch 01:
//   S1, S2 in stock (entry "01" of NF1), S3 in stock reserved by the order 00000099,
//   S4 sold by the order 00000123, S5 sold by 00000123, returned by 00000200 and sold again by 00000300.
void fixtureSeriais(db::Conexao &c)
{
    const auto serie = [&](const char *numero, const char *tipo, const char *documento) {
        c.executar(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                     "DT_MOVIMENTO) VALUES (:S, '000700', '01', :T, :D, '0000000000', '2026-03-01')"),
                   {{S("S"), QString::fromLatin1(numero)},
                    {S("T"), QString::fromLatin1(tipo)},
                    {S("D"), QString::fromLatin1(documento)}});
    };
    c.executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE, ATIVO) VALUES ('000700', 'CELULAR', 'S', "
          "'S')"));
    for (const char *s : {"S1", "S2", "S3", "S4", "S5"})
        serie(s, "01", "NF1");
    c.executar(
        S("UPDATE CONTSER SET DOCTORESERVA = '00000099', TIPODOCRESERVA = '51' WHERE NUMSERIE = 'S3'"));
    serie("S4", "51", "00000123");
    serie("S5", "51", "00000123");
    serie("S5", "06", "00000200");
    serie("S5", "51", "00000300");
}

class Seriais : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::BancoEntrada::SetUp();
        fixtureSeriais(*cx);
    }
    static ItemSerial item(TipoItemSerial tipo, int quantidade = 1)
    {
        ItemSerial i;
        i.codEmpresa = S("01");
        i.codPedido = S("00000001");
        i.codProd = S("000700");
        i.codCliente = S("00000007");
        i.controleSerie = true;
        i.tipo = tipo;
        i.quantidade = quantidade;
        i.precoNf = 900;
        i.dataMov = QDate(2026, 3, 10);
        return i;
    }
    static SeriaisEscolhidos series(std::initializer_list<const char *> numeros)
    {
        std::vector<estoque::SerialGarantia> v;
        for (const char *n : numeros)
            v.push_back({QString::fromLatin1(n), QString()});
        return v;
    }
    QStringList contser(const char *where)
    {
        return teste::linhasTexto(*cx, S("SELECT NUMSERIE, TIPOMOV, DOCUMENTO, ULTIMOMOV, MOVATUAL, "
                                         "COALESCE(DOCTORESERVA, '') FROM CONTSER WHERE ") +
                                           QString::fromLatin1(where) + S(" ORDER BY NUMSERIE, ULTIMOMOV"));
    }
};

TEST_F(Seriais, TipoDoItem)
{
    EXPECT_EQ(faturamento::FTipoItemSerial(true, true, true, S("2"), false), TipoItemSerial::Venda);
    EXPECT_EQ(faturamento::FTipoItemSerial(true, true, true, S("A"), false), TipoItemSerial::Entrada);
    EXPECT_EQ(faturamento::FTipoItemSerial(true, true, true, S("B"), true), TipoItemSerial::Entrada);
    EXPECT_EQ(faturamento::FTipoItemSerial(false, true, true, S("2"), false), TipoItemSerial::Nenhum);
    EXPECT_EQ(faturamento::FTipoItemSerial(true, false, true, S("2"), false), TipoItemSerial::Nenhum);
    EXPECT_EQ(faturamento::FTipoItemSerial(true, true, false, S("2"), false), TipoItemSerial::Nenhum);
}

struct CasoSerial
{
    const char *nome;
    TipoItemSerial tipo;
    bool devVenda;
    const char *tpOperacao;
    int quantidade;
    std::initializer_list<const char *> escolhidos;
    const char *texto; // empty: accepted
};

TEST_F(Seriais, SeriaisEscolhidos)
{
    const auto V = TipoItemSerial::Venda;
    const auto E = TipoItemSerial::Entrada;
    const CasoSerial casos[] = {
        {"venda de 2 com 3",
         V,
         false,
         "2",
         2,
         {"S1", "S2", "S3"},
         "Existe mais seriais reservados que a quantidade do item!"},
        {"venda de 2 com um reservado por outro pedido",
         V,
         false,
         "2",
         2,
         {"S1", "S3"},
         "O Serial S3 foi reservado para esse produto, mas não está mais disponível!"},
        {"venda de um vendido",
         V,
         false,
         "2",
         1,
         {"S4"},
         "O Serial S4 foi reservado para esse produto, mas não está mais disponível!"},
        {"venda de 2 livres", V, false, "2", 2, {"S1", "S2"}, ""},
        {"devolução do que saiu pelo pedido devolvido", E, true, "B", 1, {"S4"}, ""},
        {"devolução do vendido de novo",
         E,
         true,
         "B",
         1,
         {"S5"},
         "O Serial S5 já foi vendido novamente pelo documento 00000300!"},
        {"entrada própria de um que saiu",
         E,
         false,
         "A",
         1,
         {"S4"},
         "O Serial S4 foi vendido pelo documento 00000123\rpara entrar com ele novamente use NF de "
         "devolução!"},
        {"devolução de um em estoque",
         E,
         true,
         "B",
         1,
         {"S1"},
         "O Serial S1 já deu entrada pelo documento NF1!"},
        {"entrada de um serial novo", E, false, "A", 1, {"NOVO"}, ""},
        {"entrada com menos seriais",
         E,
         false,
         "A",
         2,
         {"NOVO"},
         "O número de seriais está diferente da quantidade de itens do produto!"},
    };
    for (const CasoSerial &c : casos) {
        SCOPED_TRACE(c.nome);
        ItemSerial i = item(c.tipo, c.quantidade);
        i.devVenda = c.devVenda;
        i.tpOperacao = QString::fromLatin1(c.tpOperacao);
        i.codPedidoDevol = S("00000123");
        const SeriaisEscolhidos e = series(c.escolhidos);
        const shell::Recusa r = c.tipo == V ? faturamento::FConfereSeriaisReservados(*cx, i, e)
                                            : faturamento::FConfereSeriaisDevolucao(*cx, i, e);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
    }
}

TEST_F(Seriais, EntradaGravaMovimentos06DoPedidoUmaVezSo)
{
    ItemSerial i = item(TipoItemSerial::Entrada, 2);
    i.tpOperacao = S("A");
    auto e = series({"S4", "NOVO"});
    (*e)[1].garantia = S("10/03/2027");
    faturamento::PGravaSeriaisItem(*cx, i, e);
    faturamento::PGravaSeriaisItem(*cx, i, e);
    EXPECT_EQ(contser("TIPOMOV = '06' AND DOCUMENTO = '00000001'"),
              (QStringList{S("NOVO|06|00000001|1|S|"), S("S4|06|00000001|3|S|")}));
    EXPECT_EQ(faturamento::PCarregaSeriaisItem(*cx, i).at(0).garantia, S("10/03/2027"));
    // The rows recorded are checked again at the next confirmation.
    EXPECT_TRUE(faturamento::FConfereSeriaisDevolucao(*cx, i, e).aceita());
    faturamento::PExcluiSeriaisDocumento(*cx, true, S("01"), S("00000001"), S("000700"), S("06"));
    EXPECT_TRUE(contser("DOCUMENTO = '00000001'").isEmpty());
    // S4 is back at its sale.
    EXPECT_EQ(contser("NUMSERIE = 'S4' AND MOVATUAL = 'S'"), QStringList{S("S4|51|00000123|2|S|")});
}

TEST_F(Seriais, VendaReservaELiberaSoOsDoPedido)
{
    ItemSerial i = item(TipoItemSerial::Venda, 2);
    faturamento::PGravaSeriaisItem(*cx, i, series({"S1", "S2"}));
    EXPECT_EQ(contser("DOCTORESERVA = '00000001'").size(), 2);
    // Confirmed again with one serial: the other is free again.
    faturamento::PGravaSeriaisItem(*cx, i, series({"S2"}));
    EXPECT_EQ(contser("DOCTORESERVA = '00000001'"), QStringList{S("S2|01|NF1|1|S|00000001")});
    EXPECT_EQ(faturamento::PCarregaSeriaisItem(*cx, i).size(), 1u);
    try {
        faturamento::PGravaSeriaisItem(*cx, i, series({"S3"}));
        FAIL();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("O Serial S3 foi reservado para esse produto, mas não está mais disponível!"));
    }
    EXPECT_EQ(contser("NUMSERIE = 'S3'").value(0), S("S3|01|NF1|1|S|00000099"));
    faturamento::PLiberaReservasSeriais(*cx, false, S("01"), S("51"), S("000700"), S("00000099"));
    EXPECT_EQ(contser("DOCTORESERVA = '00000099'").size(), 1);
    faturamento::PLiberaReservasSeriais(*cx, true, S("01"), S("51"), S("000700"), S("00000099"));
    EXPECT_TRUE(contser("DOCTORESERVA = '00000099'").isEmpty());
}

TEST_F(Seriais, ReservasConferidasAntesDeFaturar)
{
    pedido("00000001");
    teste::insereItemNF(*cx, chave("00000001"), S("000700"), 3, 900);
    faturamento::PReservaSeriais(*cx, item(TipoItemSerial::Venda), S("51"), series({"S1"}));
    faturamento::PedidoSerial p{S("01"), S("00000001"), S("00000007"), S("2"), false, true, true};
    EXPECT_EQ(faturamento::FConfereReservasSeriais(*cx, p).texto,
              S("Faltam 2 reserva(s) de seriais, para o produto 000700 - CELULAR!"));
    p.devVenda = true;
    EXPECT_TRUE(faturamento::FConfereReservasSeriais(*cx, p).aceita());
    p.devVenda = false;
    p.controleSerie = false;
    EXPECT_TRUE(faturamento::FConfereReservasSeriais(*cx, p).aceita());
}

TEST_F(Seriais, BotaoSerie)
{
    ItemSerial i = item(TipoItemSerial::Entrada);
    i.quantidade = Decimal::doTexto(u"2.7");
    auto a = faturamento::FAberturaSerie(i, true, true, QString());
    EXPECT_TRUE(a.aceita());
    EXPECT_EQ(a.quantidade, 2);
    EXPECT_EQ(a.modo, S("E"));
    i.devVenda = true;
    a = faturamento::FAberturaSerie(i, true, true, QString());
    EXPECT_EQ(a.texto, S("Para produtos com controle de série, é necessário informar o pedido devolvido!!"));
    i.codPedidoDevol = S("00000123");
    a = faturamento::FAberturaSerie(i, true, true, S("51"));
    EXPECT_EQ(a.modo, S("D"));
    EXPECT_EQ(faturamento::FAberturaSerie(i, true, false, S("51")).texto,
              S("O produto atual não possui controle de série!"));
}

TEST_F(Seriais, ExclusaoDosMovimentosEntraNaTransacaoDeQuemChama)
{
    ItemSerial i = item(TipoItemSerial::Entrada, 2);
    i.tpOperacao = S("A");
    faturamento::PGravaSeriaisEntrada(*cx, i, series({"N1", "N2"}));
    // Serial control off: nothing goes.
    faturamento::PExcluiContSer(*cx, false, S("01"), S("00000001"), S("000700"), 5, S("06"));
    EXPECT_EQ(contser("DOCUMENTO = '00000001'").size(), 2);
    cx->iniciarTransacao();
    faturamento::PExcluiContSer(*cx, true, S("01"), S("00000001"), S("000700"), 5, S("06"));
    EXPECT_TRUE(cx->emTransacao());
    EXPECT_TRUE(contser("DOCUMENTO = '00000001'").isEmpty());
    cx->desfazerTransacao();
    EXPECT_EQ(contser("DOCUMENTO = '00000001'").size(), 2);
}

TEST_F(Seriais, PermutaComSeusMovimentos07)
{
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE, ATIVO) VALUES ('000701', 'CELULAR USADO', "
         "'S', "
         "'S')");
    exec("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
         "DATAPEDIDO, "
         "VALORUSADO) VALUES ('01', '51', '00000001', '000700', '000701', 'U1', '2026-03-10', 150)");
    exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, CODPEDIDO) "
         "VALUES "
         "('U1', '000701', '01', '07', '00000001', '00000007', '00000001')");
    ItemSerial i = item(TipoItemSerial::Venda);
    EXPECT_FALSE(faturamento::FHaPermutaVendida(*cx, i));
    exec(
        "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) VALUES ('U1', "
        "'000701', '01', '51', '00000050', '0000000000')");
    EXPECT_TRUE(faturamento::FHaPermutaVendida(*cx, i));
    exec("DELETE FROM CONTSER WHERE NUMSERIE = 'U1' AND TIPOMOV = '51'");
    faturamento::PExcluiPermuta(*cx, true, S("01"), S("00000001"), S("000700"));
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT NUMSERIE FROM CTPERMU")).isEmpty());
    EXPECT_TRUE(contser("NUMSERIE = 'U1'").isEmpty());
}

// Two workstations reserve the same free serial for their own orders at once: one gets it, the
// other is refused, and the reservation is never overwritten.
TEST(SeriaisConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ReservaPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    ItemSerial i;
    i.codEmpresa = S("01");
    i.codPedido = S("0000010%1").arg(filho);
    i.codProd = S("000700");
    i.controleSerie = true;
    i.tipo = TipoItemSerial::Venda;
    i.quantidade = 1;
    const SeriaisEscolhidos e = std::vector<estoque::SerialGarantia>{{S("S1"), QString()}};
    try {
        shell::PExecutaUnidade(*c, [&] {
            faturamento::PGravaSeriaisItem(*c, i, e);
            c->executar(S("INSERT INTO RESERVAS_TESTE (PEDIDO) VALUES (:P)"), {{S("P"), i.codPedido}});
        });
    } catch (const shell::ErroNegocio &x) {
        EXPECT_EQ(x.texto(), S("O Serial S1 foi reservado para esse produto, mas não está mais disponível!"));
    }
}

TEST(SeriaisConcorrentes, ReservaPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    fixtureSeriais(*c);
    // Which orders were told their reservation was made.
    c->executarDireto(S("CREATE TABLE RESERVAS_TESTE (PEDIDO VARCHAR(8))"));
    teste::rodaFilhos(S("SeriaisConcorrentes.ProcessoFilho"), banco.parametros().banco, 4, 1);
    const QStringList feitas = teste::linhasTexto(*c, S("SELECT PEDIDO FROM RESERVAS_TESTE"));
    ASSERT_EQ(feitas.size(), 1);
    EXPECT_EQ(teste::linhasTexto(
                  *c, S("SELECT DOCTORESERVA FROM CONTSER WHERE NUMSERIE = 'S1' AND MOVATUAL = 'S'")),
              feitas);
}

} // namespace
