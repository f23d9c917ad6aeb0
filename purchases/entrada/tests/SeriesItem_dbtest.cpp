#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/MensagensSeries.h"
#include "purchases/entrada/SeriesItem.h"

#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

using compras::ControleSerieEntrada;
using compras::SerieEntrada;

namespace {

const compras::ChaveEntrada kChave{S("01"), S("000012"), S("500"), {}};

compras::ItemSeriesEntrada item(const char *quantidade, int tamanho = 20)
{
    compras::ItemSeriesEntrada i;
    i.codEmpresa = S("01");
    i.codFornec = S("000012");
    i.numeroNf = S("500");
    i.codProd = S("000100");
    i.quantidade = D(quantidade);
    i.precoNf = D("7.5");
    i.dataMovimento = QDate(2026, 3, 15);
    i.tamanhoSerial = tamanho;
    return i;
}

SerieEntrada serie(const char *numero, bool bloqueada = false)
{
    SerieEntrada s;
    s.numSerie = S(numero);
    s.codProd = S("000100");
    s.bloqueado = bloqueada;
    return s;
}

class SeriesDoItem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
    }
    // A CONTSER row of the serial as another document left it.
    void contser(const char *numero, const char *tipoMov, const char *documento)
    {
        cx->executar(
            S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
              "VALUES (:S, '000100', '01', :T, :D, '000013')"),
            {{S("S"), S(numero)}, {S("T"), S(tipoMov)}, {S("D"), S(documento)}});
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST(SeriesDoItemRegras, LinhasDaGradePelaQuantidadeESeriesCarregadas)
{
    struct Caso
    {
        const char *quantidade;
        int carregadas;
        qsizetype linhas;
    } casos[] = {{"3", 0, 3}, {"2.5", 0, 3}, {"2", 5, 5}, {"0", 0, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quantidade);
        std::vector<SerieEntrada> daEntrada;
        for (int i = 0; i < c.carregadas; ++i)
            daEntrada.push_back(serie(QByteArray::number(i + 1).constData()));
        const ControleSerieEntrada d(item(c.quantidade), daEntrada);
        EXPECT_EQ(d.linhas().size(), c.linhas);
        EXPECT_EQ(d.seriesCarregadas(), c.carregadas > 0);
        EXPECT_EQ(d.numeracaoHabilitada(), c.carregadas == 0);
    }
}

TEST(SeriesDoItemRegras, NumeracaoAutomatica)
{
    struct Caso
    {
        const char *quantidade, *inicio, *fim;
        int cursor;
        QStringList esperado;
        QString recusa;
    } casos[] = {
        {"5", "98", "102", 0, {S("098"), S("099"), S("100"), S("101"), S("102")}, {}},
        {"4", "1", "", 0, {S("1"), S("2"), S("3"), S("4")}, {}},
        {"4", "1", "10", 0, {S("01"), S("02"), S("03"), S("04")}, {}},
        // From row 3 the numbers stop at the last row: nothing is written over it.
        {"5", "1", "5", 2, {{}, {}, S("1"), S("2"), S("3")}, {}},
        {"3", "5", "3", 0, {{}, {}, {}}, S(compras::kMsgNumeroInicialMaior)},
        {"3", "1A", "3", 0, {{}, {}, {}}, S(compras::kMsgNumeracaoSoNumeros)},
        {"3",
         "12345678901",
         "",
         0,
         {{}, {}, {}},
         S(compras::kMsgNumeroExcedeTamanho) + S("10 caracteres permitidos.")},
        {"0", "1", "3", 0, {{}}, S(compras::kMsgSemQuantidadeNumeracao)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + ".." + c.fim);
        ControleSerieEntrada d(item(c.quantidade, 10), {});
        d.cursor = c.cursor;
        const shell::Recusa r = d.BtNumSerieClick(S(c.inicio), S(c.fim));
        EXPECT_EQ(r.texto, c.recusa);
        EXPECT_EQ(d.linhas(), c.esperado);
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(d.foco, S("BtOk"));
            EXPECT_FALSE(d.numeracaoHabilitada());
        }
    }
}

TEST(SeriesDoItemRegras, ChecagemDaLinhaEDeTodasAsLinhas)
{
    ControleSerieEntrada d(item("3", 10), {});
    // Letters, digits and hyphens pass; a blank, a slash or an accent does not.
    EXPECT_TRUE(compras::FValidaCaracteresSerie(S("Ab-09")));
    for (const char *ruim : {"A B", "A/B", "Ação"})
        EXPECT_FALSE(compras::FValidaCaracteresSerie(S(ruim))) << ruim;
    d.defineTexto(0, S("A/1"));
    EXPECT_EQ(d.enter(0).texto, S(compras::kMsgSerieCaracteres));
    EXPECT_EQ(d.linhas()[0], QString());
    // 11 characters with TamanhoSerial 10.
    d.defineTexto(0, S("12345678901"));
    EXPECT_EQ(d.FValidaNumSer(0).texto,
              S("Número de série inválido.\rO tamanho máximo deste campo é 10 caracteres."));
    EXPECT_EQ(d.linhas()[0], QString());
    // A repeat is caught whichever row was typed first; another case is another serial.
    d.defineTexto(2, S("X1"));
    d.defineTexto(0, S("X1"));
    EXPECT_EQ(d.enter(0).texto, S(compras::kMsgSerieJaNaLista) + S("\"000100\"."));
    d.defineTexto(0, S("x1"));
    EXPECT_TRUE(d.enter(0).aceita());
    EXPECT_EQ(d.cursor, 1);
}

TEST(SeriesDoItemRegras, InsertDeleteELimparNaCopia)
{
    const std::vector<SerieEntrada> daEntrada{serie("A1", true), serie("A2")};
    ControleSerieEntrada d(item("2"), daEntrada);
    EXPECT_TRUE(d.insere()); // the last row holds a serial: one more row and one more unit
    EXPECT_EQ(d.quantidade(), D("3"));
    EXPECT_FALSE(d.insere()); // not below an empty row
    EXPECT_EQ(d.linhas().size(), 3);

    EXPECT_EQ(d.podeExcluir(0).texto, S(compras::kMsgSerieNaoDeletar));
    EXPECT_TRUE(d.podeExcluir(1).perguntaSimNao);
    d.exclui(1);
    EXPECT_EQ(d.linhas(), (QStringList{S("A1"), QString()}));
    EXPECT_EQ(d.quantidade(), D("2"));
    d.defineTexto(1, S("B7"));
    d.BtLimparClick();
    EXPECT_EQ(d.linhas(), (QStringList{S("A1"), QString()})); // the locked serial stays
    ControleSerieEntrada umaVazia(item("1"), {});
    EXPECT_EQ(umaVazia.podeExcluir(0).texto, S(compras::kMsgSerieQuantidadeZero));
}

TEST_F(SeriesDoItem, OkConfereTudoEDevolveAsSeriesComSeusValores)
{
    SerieEntrada gravada = serie("G1");
    gravada.tipoMov = S("01");
    gravada.sequencia = 4;
    gravada.ultimoMov = 3;
    gravada.doctoReserva = S("R9");
    gravada.precoCusto = D("3");
    ControleSerieEntrada d(item("3", 10), {gravada});
    // An empty row.
    EXPECT_EQ(d.BtOkClick(*cx, kChave).texto, S(compras::kMsgPreenchaSeriais));
    EXPECT_EQ(d.cursor, 1);
    // 21 characters, whatever TamanhoSerial says first.
    d.defineTexto(1, S("123456789012345678901"));
    EXPECT_EQ(d.BtOkClick(*cx, kChave).texto, S(compras::kMsgSerieMais20));
    // A repeat that escaped the row check.
    d.defineTexto(1, S("N1"));
    d.defineTexto(2, S("N1"));
    EXPECT_EQ(d.BtOkClick(*cx, kChave).texto, S("O nº de série N1 já foi informado!"));
    // A serial in stock through another entry.
    contser("N2", "01", "77");
    d.defineTexto(2, S("N2"));
    EXPECT_EQ(d.BtOkClick(*cx, kChave).texto, S(compras::kMsgSerieEmEstoque) + S("\rNº Série: N2"));
    // One whose current movement is an exit may come in again.
    contser("N3", "51", "88");
    d.defineTexto(2, S("N3"));
    ASSERT_TRUE(d.BtOkClick(*cx, kChave).aceita());
    const compras::SeriesConfirmadas c = d.PSalvaNumSer();
    ASSERT_EQ(c.series.size(), 3u);
    EXPECT_EQ(c.series[0].sequencia, 4);
    EXPECT_EQ(c.series[0].ultimoMov, 3);
    EXPECT_EQ(c.series[0].doctoReserva, S("R9"));
    const SerieEntrada &nova = c.series[1];
    EXPECT_EQ(nova.numSerie, S("N1"));
    EXPECT_EQ(nova.tipoMov, S("01"));
    EXPECT_EQ(nova.sequencia, 1);
    EXPECT_EQ(nova.movAtual, S("S"));
    EXPECT_EQ(nova.dtMovimento, QDate(2026, 3, 15));
    EXPECT_EQ(nova.precoCusto, D("7.5"));
    EXPECT_FALSE(nova.ultimoMov);
    EXPECT_EQ(nova.documento, S("500"));
    EXPECT_EQ(nova.codigoAgente, S("000012"));
}

TEST_F(SeriesDoItem, TrocaSerieConfereOrigemEDestino)
{
    std::vector<SerieEntrada> series{serie("A1"), serie("B1", true), serie("C1")};
    contser("E51", "51", "90");
    contser("E01", "01", "91");
    contser("E50", "50", "92");
    struct Caso
    {
        const char *origem, *destino;
        QString recusa;
    } casos[] = {
        {"", "X", S(compras::kMsgOrigemBranco)},
        {"Z9", "X", S(compras::kMsgOrigemNaoEncontrada)},
        {"B1", "X", S(compras::kMsgSerieNaoAlterar)},
        {"A1", "", S(compras::kMsgDestinoBranco)},
        {"A1", "12345678901", S("Número de Série Inválido!\rO tamanho máximo deste campo é 10 caracteres!")},
        {"A1", "C1", S(compras::kMsgSerieJaNaLista) + S("\"000100\".")},
        {"A1", "E01", S(compras::kMsgSerieEmEstoque)},
        {"A1", "E50", S(compras::kMsgSerieEmEstoque)},
        {"A1", "1234567890", {}},
        {"C1", "E51", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.origem) + " -> " + c.destino);
        QString origem = S(c.origem), destino = S(c.destino);
        const QString antes = series[0].numSerie + series[2].numSerie;
        const shell::Recusa r = compras::FTrocaSerie(*cx, kChave, series, S("000100"), origem, destino, 10);
        EXPECT_EQ(r.texto, c.recusa);
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(series[0].numSerie + series[2].numSerie, antes);
        }
    }
    EXPECT_EQ(series[0].numSerie, S("1234567890"));
    EXPECT_EQ(series[2].numSerie, S("E51"));
}

TEST(SeriesDoItemRegras, FaltamSeriesPelaQuantidadeArredondada)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::preparaBancoGravacao(*cx);
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "500");
    e->seriesItem = {serie("A1"), serie("A2")};
    e->defineTexto(S("Quantidade"), S("2,4"));
    EXPECT_FALSE(compras::FFaltaInformarNumSer(*e, S("100")));
    e->defineTexto(S("Quantidade"), S("2,5"));
    EXPECT_TRUE(compras::FFaltaInformarNumSer(*e, S("100")));
    EXPECT_EQ(compras::FJuntaProdutos({S("A")}), S("\"A\""));
    EXPECT_EQ(compras::FJuntaProdutos({S("A"), S("B")}), S("\"A\" e \"B\""));
    EXPECT_EQ(compras::FJuntaProdutos({S("A"), S("B"), S("C")}), S("\"A\", \"B\" e \"C\""));
}

TEST_F(SeriesDoItem, ApagaSerieGuardaAsQueSeguiramAdiante)
{
    cx->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000300', 'B', 'UN', 0)"));
    cx->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000400', 'C', 'UN', 0)"));
    const auto entra = [&](const char *numero, const char *prod) {
        cx->executar(
            S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
              "VALUES (:S, :P, '01', '01', '500', '000012')"),
            {{S("S"), S(numero)}, {S("P"), S(prod)}});
    };
    const auto vende = [&](const char *numero, const char *prod) {
        cx->executar(
            S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
              "VALUES (:S, :P, '01', '51', 'P1', '000001')"),
            {{S("S"), S(numero)}, {S("P"), S(prod)}});
    };
    entra("S1", "000100");
    entra("S2", "000300");
    entra("S3", "000400");
    vende("S1", "000100");
    vende("S2", "000300");
    const auto restam = [&] {
        QStringList l;
        for (const auto &r :
             cx->consultar(S("SELECT NUMSERIE FROM CONTSER WHERE DOCUMENTO = '500' ORDER BY 1")))
            l << r.texto(u"NUMSERIE").trimmed();
        return l.join(u',');
    };
    cx->iniciarTransacao();
    // One item whose serial was sold: none removed, the product named.
    EXPECT_EQ(compras::FApagaSerie(*cx, teste::sessaoGravacao(), kChave, S("000100")), S("\"000100\""));
    EXPECT_EQ(restam(), S("S1,S2,S3"));
    // The whole entry: the two sold products named, the third's serial removed.
    EXPECT_EQ(compras::FApagaSerie(*cx, teste::sessaoGravacao(), kChave, S("*")),
              S("\"000100\" e \"000300\""));
    EXPECT_EQ(restam(), S("S1,S2"));
    cx->confirmarTransacao();
}

TEST_F(SeriesDoItem, ItemGravaTodasAsColunasDaSerieERecusaSerieEmEstoque)
{
    compras::PortasGravacao portas;
    teste::CustoFalso custo;
    portas.custo = &custo;
    cx->executar(S("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
    cx->executar(S("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000100'"));
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "500");
    e->parametros().controleSerie = true;
    compras::RespostasGravacao resp;
    ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *e, resp, portas).aceita());
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    const auto confirma = [&] {
        compras::RespostasGravacao r;
        r.alteracaoLiberada = true;
        return compras::BtOkItensClick(*cx, *e, conf, r, portas);
    };
    teste::digitaItem(*e, "100", "2", "7,50");
    ControleSerieEntrada d(item("2"), {});
    d.defineTexto(0, S("K1"));
    d.defineTexto(1, S("K2"));
    ASSERT_TRUE(d.BtOkClick(*cx, kChave).aceita());
    e->seriesItem = d.PSalvaNumSer().series;
    e->seriesItem[1].dataGarantia = QDate(2027, 3, 15);
    const shell::Recusa r = confirma();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    const db::Linha k2 = cx->consultar(S("SELECT * FROM CONTSER WHERE NUMSERIE = 'K2'")).primeira();
    EXPECT_EQ(k2.texto(u"TIPOMOV"), S("01"));
    EXPECT_EQ(k2.inteiro(u"SEQUENCIA"), 1);
    EXPECT_EQ(k2.texto(u"MOVATUAL"), S("S"));
    EXPECT_EQ(k2.inteiro(u"ULTIMOMOV"), 1);
    EXPECT_EQ(k2.data(u"DT_MOVIMENTO"), QDate(2026, 3, 15));
    EXPECT_EQ(k2.data(u"DATAGARANTIA"), QDate(2027, 3, 15));
    EXPECT_EQ(k2.decimal(u"PRECOCUSTO"), D("7.5"));

    // Another entry cannot bring K1 in while it is in stock.
    auto outra = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "501");
    outra->parametros().controleSerie = true;
    ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *outra, resp, portas).aceita());
    teste::digitaItem(*outra, "100", "1", "7,50");
    outra->seriesItem = {serie("K1")};
    compras::RespostasGravacao r2;
    r2.alteracaoLiberada = true;
    const shell::Recusa recusa = compras::BtOkItensClick(*cx, *outra, conf, r2, portas);
    EXPECT_NE(recusa.texto.indexOf(S(compras::kMsgSerieEmEstoque)), -1) << recusa.texto.toStdString();
    EXPECT_EQ(
        cx->consultar(S("SELECT COUNT(*) AS N FROM CONTSER WHERE NUMSERIE = 'K1'")).primeira().inteiro(u"N"),
        1);
}
