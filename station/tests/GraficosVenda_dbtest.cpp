// The sales charts' coupon query and printout on a real database (branch 01, two attendants, two
// fuels, a shop product).
#include "station/GraficosVenda.h"
#include "station/tests/support/CuponsGrafico.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

using namespace posto;
using Item = teste::CuponsGrafico::Item;

namespace {

const QDate k10(2012, 3, 10);
const QDate k11(2012, 3, 11);

class GraficosVendaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cupons = std::make_unique<teste::CuponsGrafico>(*cx);
    }

    FiltroGrafico filtro(QStringList chaves = {}, QStringList produtos = {}) const
    {
        return {QStringLiteral("01"), QDate(1950, 1, 1), QDate(2999, 12, 31), chaves, produtos};
    }

    // Each item as "key|fuel|date|time|quantity".
    QStringList itens(TipoGrafico tipo, const FiltroGrafico &f)
    {
        QStringList r;
        for (const ItemGrafico &i : FItensGrafico(*cx, tipo, f))
            r << QStringList{i.chave, i.produto, i.data.toString(QStringLiteral("dd")), i.horaMov,
                             i.quantidade.normalizado().texto()}
                     .join(QLatin1Char('|'));
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<teste::CuponsGrafico> cupons;
};

} // namespace

TEST_F(GraficosVendaTest, SoItensValidosDeCombustivelDaFilial)
{
    cupons->item({.data = k10, .hora = "08:10:00", .quantidade = "10"});
    cupons->item({.data = k10, .hora = "08:11:00", .quantidade = "99", .empresa = "02"});
    cupons->item({.data = k10, .hora = "08:12:00", .quantidade = "98", .cupomCancelado = "S"});
    cupons->item({.data = k10, .hora = "08:13:00", .quantidade = "97", .itemCancelado = "S"});
    cupons->item({.data = k10, .hora = "08:14:00", .quantidade = "96", .produto = "000099"});
    const QString cupom =
        cupons->item({.data = k10, .hora = "08:20:00", .quantidade = "3", .cupomCancelado = ""});
    // A second item on the same coupon counts as a sale of its own.
    cupons->segundoItem(cupom, {.data = k10, .hora = "08:21:00", .quantidade = "4", .produto = "000046"}, 2);
    EXPECT_EQ(itens(TipoGrafico::Frentista, filtro()),
              (QStringList{S("0001 - ANA|000045 - GASOLINA|10|08:10:00|10"),
                           S("0001 - ANA|000045 - GASOLINA|10|08:20:00|3"),
                           S("0001 - ANA|000046 - DIESEL|10|08:21:00|4")}));
}

TEST_F(GraficosVendaTest, OrdemEFiltrosPorChave)
{
    cupons->item({.data = k11, .hora = "07:00:00", .vendedor = "0001", .produto = "000045", .turno = "02"});
    cupons->item({.data = k10, .hora = "09:00:00", .vendedor = "0002", .produto = "000045", .turno = "01"});
    cupons->item({.data = k10, .hora = "08:00:00", .vendedor = "0002", .produto = "000046", .turno = "01"});
    cupons->item({.data = k10, .hora = "10:00:00", .vendedor = "0001", .produto = "000045", .turno = "01"});
    cupons->item({.data = k10, .hora = "06:00:00", .vendedor = "0009", .produto = "000045", .turno = "09"});

    struct Caso
    {
        const char *nome;
        TipoGrafico tipo;
        FiltroGrafico f;
        QStringList esperado;
    } casos[] = {
        {"frentistas: chave, combustível, data, hora; chave sem cadastro fica com o código",
         TipoGrafico::Frentista,
         filtro(),
         {S("0001 - ANA|000045 - GASOLINA|10|10:00:00|10"), S("0001 - ANA|000045 - GASOLINA|11|07:00:00|10"),
          S("0002 - BETO|000045 - GASOLINA|10|09:00:00|10"), S("0002 - BETO|000046 - DIESEL|10|08:00:00|10"),
          S("0009|000045 - GASOLINA|10|06:00:00|10")}},
        {"só os frentistas marcados",
         TipoGrafico::Frentista,
         filtro({S("0002")}),
         {S("0002 - BETO|000045 - GASOLINA|10|09:00:00|10"),
          S("0002 - BETO|000046 - DIESEL|10|08:00:00|10")}},
        {"só os combustíveis da lista",
         TipoGrafico::Frentista,
         filtro({}, {S("000046")}),
         {S("0002 - BETO|000046 - DIESEL|10|08:00:00|10")}},
        {"horário de pico: por combustível, sem chave",
         TipoGrafico::HorarioPico,
         filtro({S("0002")}),
         {S("000045|000045 - GASOLINA|10|06:00:00|10"), S("000045|000045 - GASOLINA|10|09:00:00|10"),
          S("000045|000045 - GASOLINA|10|10:00:00|10"), S("000045|000045 - GASOLINA|11|07:00:00|10"),
          S("000046|000046 - DIESEL|10|08:00:00|10")}},
        {"turnos marcados",
         TipoGrafico::Turno,
         filtro({S("02"), S("09")}),
         {S("02 - TARDE|000045 - GASOLINA|11|07:00:00|10"), S("09|000045 - GASOLINA|10|06:00:00|10")}},
        {"período",
         TipoGrafico::Turno,
         {QStringLiteral("01"), k11, k11, {}, {}},
         {S("02 - TARDE|000045 - GASOLINA|11|07:00:00|10")}},
        {"um código com aspas não muda a consulta", TipoGrafico::Frentista, filtro({S("'OR'")}), {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(itens(c.tipo, c.f), c.esperado) << c.nome;
}

TEST_F(GraficosVendaTest, CombustivelDigitadoNaLista)
{
    cx->executarDireto(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, ATIVO) VALUES ('000047', "
                         "'ETANOL', '001', 0, 'N')"));
    struct Caso
    {
        const char *digitado;
        QStringList codigos;
        int linha;
        const char *codigo, *mensagem;
    } casos[] = {
        {"45", {S("45")}, 0, "000045", ""},
        {"000046", {S("000045"), S("000046")}, 1, "000046", ""},
        {"000045", {S("000045"), S("000045")}, 1, "", "Produto já existe na lista !"},
        {"000099", {S("000099")}, 0, "", "Horário de pico é só para produtos do grupo de combustíveis !"},
        {"000047", {S("000047")}, 0, "", "Código não cadastrado !"}, // inactive
        {"123456", {S("123456")}, 0, "", "Código não cadastrado !"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        const CombustivelDigitado r = FCombustivelDigitado(*cx, S(c.digitado), c.codigos, c.linha);
        EXPECT_EQ(r.codigo, QString::fromLatin1(c.codigo));
        teste::confereRecusa(r, {c.mensagem, shell::TipoMensagem::Aviso, "Atenção"});
    }
}

namespace {

QByteArray impresso(TipoGrafico tipo, EixoXGrafico eixo, const std::vector<LinhaGrafico> &linhas)
{
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.relogio = [] { return QDateTime(QDate(2012, 3, 15), QTime(14, 30)); };
    PPreparaImpressaoGrafico(pf, tipo, FTituloGrafico(S("10/03/2012"), S("11/03/2012")), S("POSTO CENTRAL"),
                             S("CORVANE POSTO"));
    EXPECT_TRUE(pf.FIniciaImpressao());
    PEscreveResultadoGrafico(pf, tipo, eixo, linhas);
    pf.PFinaliza();
    return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
}

} // namespace

TEST_F(GraficosVendaTest, ResultadoImpresso)
{
    cupons->item({.data = k10, .hora = "08:10:00", .quantidade = "10.5"});
    cupons->item({.data = k10, .hora = "08:35:00", .quantidade = "5"});
    cupons->item({.data = k10, .hora = "08:41:00", .quantidade = "1234.25"});
    cupons->item({.data = k10, .hora = "09:00:00", .produto = "000046"});
    cupons->item({.data = k11, .hora = "07:30:00", .vendedor = "0002"});
    const auto linhas = [&](TipoGrafico tipo) {
        return FAgregaIntervalos(FItensGrafico(*cx, tipo, filtro()), 1800);
    };
    comparaComDados(S("grafico_frentistas.txt"),
                    impresso(TipoGrafico::Frentista, EixoXGrafico::Horario, linhas(TipoGrafico::Frentista)));
    comparaComDados(S("grafico_pico_data.txt"),
                    impresso(TipoGrafico::HorarioPico, EixoXGrafico::Data, linhas(TipoGrafico::HorarioPico)));
}
