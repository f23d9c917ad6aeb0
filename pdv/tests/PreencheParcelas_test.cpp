#include "pdv/encerramento/PreencheParcelas.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

const QDate kMovimento(2027, 1, 31);

EstadoPreencheParcelas aberto(const char *total, const QDate &movimento = kMovimento)
{
    return PCarregaParcelas({}, D(total), movimento, true, 50);
}

// The plan typed: rate, down payment and number, then the number left with Enter.
EstadoPreencheParcelas plano(const char *total, const char *entrada, int quant, const char *taxa,
                             const QDate &movimento = kMovimento)
{
    EstadoPreencheParcelas e = aberto(total, movimento);
    e.TxJuros = D(taxa);
    e.Entrada = D(entrada);
    e.QuantParc = quant;
    EXPECT_TRUE(QuantParcExit(e).aceita());
    return e;
}

std::vector<QString> valores(const EstadoPreencheParcelas &e)
{
    std::vector<QString> v;
    for (const ParParcela &p : e.parcelas)
        if (!p.vencimento.isEmpty() || !p.valor.zero())
            v.push_back(p.vencimento + QStringLiteral(" ") + p.valor.texto(2));
    return v;
}

TEST(PreencheParcelas, PlanosGerados)
{
    struct Caso
    {
        const char *total, *entrada;
        int quant;
        const char *taxa;
        std::vector<QString> parcelas;
        const char *parJuros, *totalParcelas, *totalJuros;
    };
    const Caso casos[] = {
        // Without interest the cent the division leaves goes to the last instalment.
        {"100.00",
         "0",
         3,
         "0",
         {S("28/02/2027 33.33"), S("31/03/2027 33.33"), S("30/04/2027 33.34")},
         "33.33",
         "0",
         "100.00"},
        // With interest no correction: the down payment first, then the annuity payments.
        {"1000.00",
         "100.00",
         3,
         "2",
         {S("31/01/2027 100.00"), S("28/02/2027 312.08"), S("31/03/2027 312.08"), S("30/04/2027 312.08")},
         "312.08",
         "36.24",
         "1036.24"},
        {"10.00", "0", 1, "0", {S("28/02/2027 10.00")}, "10.00", "0", "10.00"},
        // A down payment without interest: the rest split, the last taking the difference.
        {"100.00",
         "10.00",
         7,
         "0",
         {S("31/01/2027 10.00"), S("28/02/2027 12.86"), S("31/03/2027 12.86"), S("30/04/2027 12.86"),
          S("31/05/2027 12.86"), S("30/06/2027 12.86"), S("31/07/2027 12.86"), S("31/08/2027 12.84")},
         "12.86",
         "0",
         "100.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.total) + " " + c.entrada + " " + std::to_string(c.quant) + " " + c.taxa);
        const EstadoPreencheParcelas e = plano(c.total, c.entrada, c.quant, c.taxa);
        EXPECT_EQ(valores(e), c.parcelas);
        EXPECT_EQ(e.ParJuros, D(c.parJuros));
        EXPECT_EQ(e.TotalParcelas, D(c.totalParcelas));
        EXPECT_EQ(e.TotalJuros, D(c.totalJuros));
        if (D(c.taxa) > Decimal()) {
            EXPECT_EQ(e.TotalJuros, D(c.entrada) + D(c.parJuros) * Decimal(c.quant));
        }
    }
}

TEST(PreencheParcelas, AnuidadeEVencimentos)
{
    EXPECT_EQ(FParcelaAnuidade(D("900.00"), 3, D("2")), D("312.08"));
    EXPECT_EQ(FParcelaAnuidade(D("1000.00"), 12, D("1.5")), D("91.68"));
    EXPECT_EQ(FParcelaAnuidade(D("100.00"), 0, D("2")), D("0"));
    // A movement on the 31st: shorter months end on their last day, longer ones on the 31st again.
    const std::vector<std::pair<int, QDate>> casos = {
        {1, {2027, 2, 28}}, {2, {2027, 3, 31}}, {3, {2027, 4, 30}}, {4, {2027, 5, 31}}, {13, {2028, 2, 29}}};
    for (const auto &[meses, data] : casos)
        EXPECT_EQ(FVencimentoMensal(kMovimento, meses), data) << meses;
    EXPECT_EQ(FVencimentoMensal(QDate(2027, 1, 30), 1), QDate(2027, 2, 28));
}

TEST(PreencheParcelas, NumeroEEntradaRecusados)
{
    struct Caso
    {
        const char *entrada;
        int quant;
        const char *texto; // nullptr: accepted
        int quantDepois;
        const char *entradaDepois;
    };
    const Caso casos[] = {
        {"10.00", 24, "Número de parcelas tem que ser menor que 24 (vinte e quatro).", 0, "10.00"},
        {"10.00", 23, nullptr, 23, "10.00"},
        {"0", 24, nullptr, 24, "0"},
        {"0", 25, "Número de parcelas tem que ser menor que 25 (vinte e cinco).", 0, "0"},
        {"100.00", 3, "Valor da entrada tem que ser inferior ao valor total.", 3, "0"},
        {"150.00", 3, "Valor da entrada tem que ser inferior ao valor total.", 3, "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.entrada) + " " + std::to_string(c.quant));
        EstadoPreencheParcelas e = aberto("100.00");
        e.Entrada = D(c.entrada);
        e.QuantParc = c.quant;
        const shell::Recusa r = QuantParcExit(e);
        EXPECT_EQ(r.texto, c.texto ? S(c.texto) : QString());
        if (c.texto) {
            EXPECT_EQ(r.campo, S("QuantParc"));
        }
        EXPECT_EQ(e.QuantParc, c.quantDepois);
        EXPECT_EQ(e.Entrada, D(c.entradaDepois));
        if (!c.texto) {
            const int k = c.quant + (e.Entrada.zero() ? 0 : 1);
            EXPECT_FALSE(e.parcelas[static_cast<std::size_t>(k - 1)].vencimento.isEmpty());
            EXPECT_EQ(FUltimaParcela(e), k - 1);
        }
    }
}

TEST(PreencheParcelas, PlanoMenorNaoDeixaParcelasDoMaior)
{
    EstadoPreencheParcelas e = plano("100.00", "10.00", 3, "0");
    e.Entrada = 0; // the down payment taken away: three instalments, not four
    ASSERT_TRUE(QuantParcExit(e).aceita());
    EXPECT_EQ(valores(e),
              (std::vector<QString>{S("28/02/2027 33.33"), S("31/03/2027 33.33"), S("30/04/2027 33.34")}));
    EXPECT_FALSE(e.parcelas[3].dataHabilitada);
}

TEST(PreencheParcelas, AberturaSobreALista)
{
    // A list that adds up to the total keeps what was typed; another total generates it again.
    ListaEncerramento<ParcelaEncerramento, kMaxParcelas> lista;
    lista.adiciona({.Vencimento = S("05/02/2027"), .Valor = D("60.00")});
    lista.adiciona({.Vencimento = S("10/03/2027"), .Valor = D("40.00")});
    EstadoPreencheParcelas e = PCarregaParcelas(lista, D("100.00"), kMovimento, true, 50);
    EXPECT_EQ(valores(e), (std::vector<QString>{S("05/02/2027 60.00"), S("10/03/2027 40.00")}));
    EXPECT_EQ(e.QuantParc, 2);
    EXPECT_TRUE(e.parcelas[1].valorHabilitado);
    EXPECT_FALSE(e.parcelas[2].dataHabilitada);

    e = PCarregaParcelas(lista, D("90.00"), kMovimento, true, 50);
    EXPECT_EQ(valores(e), (std::vector<QString>{S("28/02/2027 45.00"), S("31/03/2027 45.00")}));

    // A plan with a down payment: the first entry holds it and is not counted.
    ListaEncerramento<ParcelaEncerramento, kMaxParcelas> comEntrada;
    comEntrada.adiciona(
        {.Vencimento = S("31/01/2027"), .Valor = D("100.00"), .TaxaJuros = D("2"), .ComEntrada = true});
    for (int i = 0; i < 3; ++i)
        comEntrada.adiciona({.Vencimento = S("28/02/2027"), .Valor = D("300.00"), .TaxaJuros = D("2")});
    e = PCarregaParcelas(comEntrada, D("1000.00"), kMovimento, true, 50);
    EXPECT_EQ(e.Entrada, D("100.00"));
    EXPECT_EQ(e.QuantParc, 3);
    EXPECT_EQ(e.TxJuros, D("2"));
    EXPECT_FALSE(e.parcelas[1].valorHabilitado); // values are computed under interest
    EXPECT_EQ(e.ParJuros, D("312.08"));
}

TEST(PreencheParcelas, GravaSoNoOk)
{
    ListaEncerramento<ParcelaEncerramento, kMaxParcelas> lista;
    const EstadoPreencheParcelas e = plano("1000.00", "100.00", 3, "2");
    PGravaParcelas(e, lista);
    ASSERT_EQ(lista.tamanho(), kParcelasFormulario);
    EXPECT_EQ(lista[0], (ParcelaEncerramento{S("31/01/2027"), D("100.00"), D("2"), true}));
    EXPECT_EQ(lista[3], (ParcelaEncerramento{S("30/04/2027"), D("312.08"), D("2"), true}));
    EXPECT_TRUE(lista[4].vazia());
    EstadoEncerramento estado;
    estado.ArrayParcelas = lista;
    EXPECT_EQ(FTotalParcelas(estado), D("1036.24"));
}

TEST(PreencheParcelas, Confirmacao)
{
    struct Caso
    {
        const char *taxa, *entrada;
        int quant;
        std::vector<std::pair<int, const char *>> datas;            // typed over the generated ones
        std::vector<std::pair<const char *, const char *>> recusas; // field, text
    };
    const char *anterior = "A data da parcela 02 não pode ser menor que a data do movimento ou menor / igual "
                           "a data de uma parcela "
                           "anterior.";
    const Caso casos[] = {
        {"0", "0", 3, {}, {}},
        {"-1", "0", 3, {}, {{"TxJuros", "A taxa de juros não pode ser menor que zero."}}},
        {"0", "-1", 3, {}, {{"Entrada", "O valor de entrada não pode ser menor que zero."}}},
        {"0", "0", 0, {}, {{"QuantParc", "Número de parcelas tem que ser maior que zero."}}},
        {"0",
         "0",
         3,
         {{0, "30/01/2027"}},
         {{"VencParc01", "A data da parcela 01 não pode ser menor que a data do movimento."}}},
        {"0", "0", 3, {{0, "31/01/2027"}}, {}}, // the first may fall on the movement date
        {"0", "0", 3, {{1, "28/02/2027"}}, {{"VencParc02", anterior}}},
        // Each wrong date is said, the scan going on from it.
        {"0",
         "0",
         3,
         {{0, "30/01/2027"}, {1, "  /  /    "}},
         {{"VencParc01", "A data da parcela 01 não pode ser menor que a data do movimento."},
          {"VencParc02", "Data inválida."}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.taxa) + " " + c.entrada + " " + std::to_string(c.quant));
        EstadoPreencheParcelas e = plano("100.00", "0", 3, "0");
        e.TxJuros = D(c.taxa);
        e.Entrada = D(c.entrada);
        e.QuantParc = c.quant;
        for (const auto &[i, d] : c.datas)
            e.parcelas[static_cast<std::size_t>(i)].vencimento = S(d);
        const ConfirmacaoParcelas r = BtOkClick(e);
        std::vector<std::pair<QString, QString>> obtidas, esperadas;
        for (const shell::Recusa &x : r.recusas)
            obtidas.emplace_back(x.campo, x.texto);
        for (const auto &[campo, texto] : c.recusas)
            esperadas.emplace_back(S(campo), S(texto));
        EXPECT_EQ(obtidas, esperadas);
    }
}

TEST(PreencheParcelas, AvisoDeParcelaAVista)
{
    for (const bool geraAVista : {true, false}) {
        EstadoPreencheParcelas e = plano("100.00", "0", 2, "0");
        e.geraReceberAVista = geraAVista;
        e.parcelas[0].vencimento = S("31/01/2027");
        const ConfirmacaoParcelas r = BtOkClick(e);
        EXPECT_TRUE(r.aceita());
        if (geraAVista) {
            EXPECT_TRUE(r.avisos.empty());
        } else {
            ASSERT_EQ(r.avisos.size(), 1u);
            EXPECT_EQ(
                r.avisos[0].texto,
                S("Atenção: O sistema está configurado para não gerar contas a receber de parcelas a vista. "
                  "\rSó irá gerar contas a receber de vencimentos posteriores a 31/01/2027.\rForam "
                  "informados vencimentos igual a 31/01/2027."));
        }
    }
}

TEST(PreencheParcelas, DatasDigitadas)
{
    EstadoPreencheParcelas e = plano("100.00", "0", 3, "0");
    struct Caso
    {
        const char *digitado, *depois, *recusa;
    };
    const Caso casos[] = {
        {"15/03/27", "15/03/2027", ""},
        {"15/03", "15/03/2027", ""},
        {"31/02/2027", "", "Data inválida."},
        {"  /  /    ", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        e.parcelas[1].vencimento = S(c.digitado);
        const shell::Recusa r = PValidaData(e, 1);
        EXPECT_EQ(r.texto, S(c.recusa));
        EXPECT_EQ(e.parcelas[1].vencimento, S(c.depois));
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S("VencParc02"));
            EXPECT_TRUE(r.limpaCampo);
        }
    }
    // The down payment's date: blank is the movement date; impossible is refused.
    e.Entrada = D("10.00");
    e.DtEntrada = S("  /  /    ");
    EXPECT_TRUE(DtEntradaExit(e).aceita());
    EXPECT_EQ(e.DtEntrada, S("31/01/2027"));
    EXPECT_EQ(e.parcelas[0].vencimento, S("31/01/2027"));
    e.DtEntrada = S("32/01/2027");
    EXPECT_EQ(DtEntradaExit(e).texto, S("Data inválida."));
    // A negative rate is refused with its own spelling.
    e.TxJuros = D("-1");
    const shell::Recusa r = TxJurosExit(e);
    EXPECT_EQ(r.texto, S("A taxa de júros não pode ser menor que zero."));
    EXPECT_TRUE(r.limpaCampo);
}

TEST(PreencheParcelas, LimparEDigitarONumero)
{
    EstadoPreencheParcelas e = plano("1000.00", "100.00", 3, "2");
    QuantParcChange(e);
    EXPECT_TRUE(valores(e).empty());
    EXPECT_EQ(e.ParJuros, D("0"));
    EXPECT_EQ(e.QuantParc, 3); // the number stays, being typed
    e = plano("1000.00", "100.00", 3, "2");
    BtLimparClick(e);
    EXPECT_TRUE(valores(e).empty());
    EXPECT_EQ(e.TxJuros, D("0"));
    EXPECT_EQ(e.QuantParc, 0);
    EXPECT_EQ(e.Entrada, D("0"));
    EXPECT_EQ(e.TotalJuros, D("0"));
    EXPECT_EQ(e.DtEntrada, S("31/01/2027"));
}

} // namespace
