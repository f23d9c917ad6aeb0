#include "billing/digitacao/ItensEspeciaisEntrada.h"
#include "billing/digitacao/MensagensItens.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

using faturamento::ItensEntrada;
using faturamento::ItensEspeciaisEntrada;
using shell::ModoTela;

namespace {

// Order 00000012 under the sale operation 001 (moving stock), with serial control and kits on: the
// phone 000700 by serial (S1, S2 in stock), the kit 000500 of two 000501 per kit.
class ItensEspeciais : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        daOperacao("001", "ATUALEST", db::Valor(S("S")));
        parametro("PARAFAT", "CONTROLESERIE", "S");
        parametro("PARAFAT", "USAKIT", "S");
        parametro("PARANF", "ALTERACOMPONENTESKIT", "S");
        produto("000700", "CELULAR", "900");
        produto("000500", "KIT", "100");
        produto("000501", "CHAVE", "10");
        for (const char *sql :
             {"UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000700'",
              "INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000501', 2)",
              "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) VALUES "
              "('S1', "
              "'000700', '01', '01', 'NF1', '0000000000')",
              "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) VALUES "
              "('S2', "
              "'000700', '01', '01', 'NF1', '0000000000')"})
            exec(sql);
        pedido("00000012");
    }
    void itens()
    {
        e = entradaNosItens("00000012");
        it = std::make_unique<ItensEntrada>(*e);
        especiais = std::make_unique<ItensEspeciaisEntrada>(*it);
        it->especiais = especiais.get();
        it->PAbreItens();
        it->HabilitaOpcaoItem(true);
    }
    // The stored item of `codProd` opened for alteration.
    void altera(const char *codProd)
    {
        it->PAbreItens(QString::fromLatin1(codProd));
        it->VoltaConsItem();
        ASSERT_TRUE(it->BtAltItemClick().aceita());
    }
    QStringList reservas()
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT NUMSERIE FROM CONTSER WHERE DOCTORESERVA = '00000012' ORDER BY "
                                    "NUMSERIE"));
    }
    std::unique_ptr<faturamento::DigitacaoPedido> e;
    std::unique_ptr<ItensEntrada> it;
    std::unique_ptr<ItensEspeciaisEntrada> especiais;
};

TEST_F(ItensEspeciais, AlteracaoSemAbrirASerieMantemAsReservas)
{
    teste::insereItemNF(*cx, chave("00000012"), S("000700"), D("2"), D("900"));
    exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102', UNIDADESAIDA = 'UN'");
    exec("UPDATE CONTSER SET DOCTORESERVA = '00000012', TIPODOCRESERVA = '51'");
    itens();
    altera("000700");
    it->item.precoNf.texto = S("950");
    const auto r = it->PGravaItem();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(reservas(), (QStringList{S("S1"), S("S2")}));
    // The serials chosen in the dialog replace them at the next save.
    especiais->defineSeriais(S("000700"), {{S("S2"), QString()}});
    altera("000700");
    ASSERT_TRUE(it->PGravaItem().aceita());
    EXPECT_EQ(reservas(), QStringList{S("S2")});
}

TEST_F(ItensEspeciais, BotaoSerieDeUmaVendaSemSerieNoProduto)
{
    itens();
    ASSERT_TRUE(it->BtIncItemClick().aceita());
    it->item.codProd.texto = S("000501");
    it->CodProdExit2(false, true);
    EXPECT_EQ(especiais->FAberturaSerie().texto, S("O produto atual não possui controle de série!"));
}

TEST_F(ItensEspeciais, KitAlteradoNaoDobraOsComponentes)
{
    teste::insereItemNF(*cx, chave("00000012"), S("000500"), D("3"), D("100"));
    exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102', UNIDADESAIDA = 'UN'");
    exec("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOVENDA) "
         "VALUES "
         "('01', '51', '00000012', '000500', '000501', 6, 10)");
    itens();
    altera("000500");
    it->item.precoNf.texto = S("110");
    const auto r = it->PGravaItem();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, QUANTIDADE FROM BAIXANF")),
              QStringList{S("000501|6.0000")});
    // The kit button on the stored item shows one kit's quantity.
    altera("000500");
    std::vector<Decimal> vistas;
    ASSERT_TRUE(especiais->PMontaKit([&](estoque::TKit &kit, bool) {
        vistas.push_back(kit.FRetornaComponentes()->item(0)->FRetornaQuantidade());
        return true;
    }));
    EXPECT_EQ(vistas, std::vector<Decimal>{Decimal(2)});
}

// Deleting an item releases its serials only under serial control.
TEST_F(ItensEspeciais, ExclusaoDoItemSoSoltaSeriaisComControle)
{
    for (const char *controle : {"N", "S"}) {
        SCOPED_TRACE(controle);
        SetUp();
        parametro("PARAFAT", "CONTROLESERIE", controle);
        teste::insereItemNF(*cx, chave("00000012"), S("000700"), D("2"), D("900"));
        exec("UPDATE CONTSER SET DOCTORESERVA = '00000012', TIPODOCRESERVA = '51'");
        itens();
        it->PAbreItens(S("000700"));
        it->VoltaConsItem();
        it->FExcluiItem();
        EXPECT_EQ(reservas().size(), QString::fromLatin1(controle) == S("S") ? 0 : 2);
    }
}

// The used phone U1 taken in exchange for the item goes with it, with its "07" movement; once sold
// again the item stays, with everything of it.
TEST_F(ItensEspeciais, ExclusaoLevaAPermutaSalvoSeJaVendida)
{
    for (bool vendida : {false, true}) {
        SCOPED_TRACE(vendida);
        SetUp();
        produto("000701", "CELULAR USADO", "150");
        exec("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000701'");
        teste::insereItemNF(*cx, chave("00000012"), S("000700"), D("1"), D("900"));
        exec(
            "INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
            "DATAPEDIDO, VALORUSADO) VALUES ('01', '51', '00000012', '000700', '000701', 'U1', '2026-03-10', "
            "150)");
        exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
             "CODPEDIDO) "
             "VALUES ('U1', '000701', '01', '07', '00000012', '00000007', '00000012')");
        if (vendida)
            exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
                 "VALUES "
                 "('U1', '000701', '01', '51', '00000050', '0000000000')");
        itens();
        it->PAbreItens(S("000700"));
        it->VoltaConsItem();
        const QString permutas = S("SELECT NUMSERIE FROM CTPERMU");
        const QString usados = S("SELECT TIPOMOV FROM CONTSER WHERE NUMSERIE = 'U1' ORDER BY TIPOMOV");
        if (vendida) {
            try {
                it->FExcluiItem();
                ADD_FAILURE() << "a permuta vendida devia impedir";
            } catch (const shell::ErroNegocio &x) {
                EXPECT_EQ(x.texto(), faturamento::kMsgPermutaVendida);
            }
            EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PEDIDOI")), QStringList{S("000700")});
            EXPECT_EQ(teste::linhasTexto(*cx, permutas), QStringList{S("U1")});
            EXPECT_EQ(teste::linhasTexto(*cx, usados), (QStringList{S("07"), S("51")}));
        } else {
            it->FExcluiItem();
            EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PEDIDOI")).isEmpty());
            EXPECT_TRUE(teste::linhasTexto(*cx, permutas).isEmpty());
            EXPECT_TRUE(teste::linhasTexto(*cx, usados).isEmpty());
        }
    }
}

} // namespace
