#include "pdv/encerramento/ChecagensEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

EstadoEncerramento venda(const char *totalGeral, const char *acrescimo, const char *pago)
{
    EstadoEncerramento e;
    e.TotalGeral = D(totalGeral);
    e.Acrescimo = D(acrescimo);
    PValorTroco(e);
    PEntradaTecla(e, TeclaEntrada::Enter, D(pago));
    return e;
}

// F12 with a surcharge: what was paid must cover the sale and the surcharge.
TEST(ChecagensEncerramento, AcrescimoContraOPago)
{
    EstadoEncerramento e = venda("100.00", "10.00", "100.00");
    const shell::Recusa r = AcrescimoExit2(e);
    EXPECT_EQ(r.texto, S("Total da venda e acréscimo maior que valor pago!"));
    EXPECT_EQ(r.campo, S("Acrescimo"));
    EXPECT_EQ(e.TotalVenda, D("110.00"));
    EXPECT_EQ(e.TotalRestante, D("10.00"));

    PEntradaTecla(e, TeclaEntrada::Enter, D("10.00"));
    EXPECT_TRUE(AcrescimoExit2(e).aceita());
    // Compared at two decimals.
    EstadoEncerramento quase = venda("100.00", "10.004", "110.00");
    EXPECT_TRUE(AcrescimoExit2(quase).aceita());

    // Short of payment with no surcharge: the cash field is where the rest is typed.
    EstadoEncerramento curto = venda("100.00", "0", "80.00");
    const shell::Recusa rc = AcrescimoExit2(curto);
    EXPECT_EQ(rc.texto, S("Total da venda e acréscimo maior que valor pago!"));
    EXPECT_EQ(rc.campo, S("Entrada"));

    // A discount above the total: nothing to pay, never a negative amount.
    EstadoEncerramento troca = venda("100.00", "0", "0");
    troca.Desconto = D("130.00");
    EXPECT_TRUE(AcrescimoExit2(troca).aceita());
    EXPECT_EQ(troca.TotalVenda, D("0"));
    EXPECT_EQ(troca.TotalRestante, D("0"));
}

TEST(ChecagensEncerramento, SaidaDoAcrescimo)
{
    EstadoEncerramento e = venda("100.00", "0", "100.00");
    e.VlrAcrescimoPrazo = D("3.00");
    AcrescimoExit(e);
    EXPECT_TRUE(e.VlrAcrescimoPrazo.zero());
    e.VlrAcrescimoPrazo = D("3.00");
    e.Acrescimo = D("3.00");
    AcrescimoExit(e);
    EXPECT_EQ(e.VlrAcrescimoPrazo, D("3.00"));
    EXPECT_EQ(e.TotalVenda, D("103.00"));
    EXPECT_EQ(e.TotalRestante, D("3.00"));
    AcrescimoChange(e);
    EXPECT_TRUE(e.VlrAcrescimoPrazo.zero());

    e.Desconto = D("10.00");
    e.Acrescimo = D("1234.5");
    EXPECT_EQ(FTextoTotalComAcrescimo(e), S("Com Acréscimo: 1.324,50"));
    e.Acrescimo = D("0.00004");
    EXPECT_EQ(FTextoTotalComAcrescimo(e), S(""));
}

TEST(ChecagensEncerramento, Observacao)
{
    const QString longa = QString(50, QLatin1Char('a')) + QStringLiteral(" ") + QString(20, QLatin1Char('b'));
    const ObservacaoValidada quatro =
        FValidaObservacao(longa + "\n" + QStringLiteral("curta") + "\n" + "outra");
    EXPECT_EQ(quatro.texto.count(QLatin1Char('\n')), 3);
    EXPECT_EQ(quatro.recusa.texto, S("A observação não pode conter mais do que 3 linhas."));
    EXPECT_EQ(quatro.recusa.campo, S("Observacao"));

    struct Caso
    {
        QString texto, resultado;
    };
    const Caso aceitos[] = {
        {S("um\ndois\ntrês"), S("um\ndois\ntrês")},
        {S("um\r\ndois\r\ntrês  \r\n\r\n"), S("um\ndois\ntrês")}, // blank lines at the end go
        {longa + "\nfim", QString(50, QLatin1Char('a')) + "\n" + QString(20, QLatin1Char('b')) + "\nfim"},
        {S(""), S("")},
    };
    for (const Caso &c : aceitos) {
        SCOPED_TRACE(c.texto.toStdString());
        const ObservacaoValidada r = FValidaObservacao(c.texto);
        EXPECT_TRUE(r.recusa.aceita());
        EXPECT_EQ(r.texto, c.resultado);
    }
    // Its line breaks stay; ESC, NUL and TAB are refused on the field.
    for (const QString &t :
         {S("um\x1b[0m"), S("um") + QChar(0) + S("dois"), S("um\tdois"), S("um\ndo\x07is")}) {
        SCOPED_TRACE(t.toStdString());
        const ObservacaoValidada r = FValidaObservacao(t);
        EXPECT_EQ(r.recusa.texto, S("Observação não pode conter caracteres de controle!"));
        EXPECT_EQ(r.recusa.campo, S("Observacao"));
    }
}

TEST(ChecagensEncerramento, DataEntrega)
{
    const QDate movimento(2026, 12, 30);
    struct Caso
    {
        const char *texto;
        bool habilitado, comEnter;
        const char *resultado, *recusa;
    };
    const Caso casos[] = {
        {"31/12/2026", true, true, "31/12/2026", ""},
        {"30/12/26", true, false, "30/12/2026", ""},
        {"  /  /    ", true, true, "30/12/2026", ""},  // blank left with Enter: the movement date
        {"  /  /    ", true, false, "  /  /    ", ""}, // with Tab it stays blank
        {"29/12/2026", true, true, "", "Data de entrega não pode ser menor que a data de movimento!"},
        {"31/02/2027", true, true, "", "Data inválida!"},
        {"3a/01/2027", true, true, "", "Data inválida!"},
        {"29/12/2026", false, true, "29/12/2026", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const DataEntregaVerificada r = DataEntregaExit2(QString::fromLatin1(c.texto), c.habilitado,
                                                         c.comEnter, movimento, movimento, 50);
        EXPECT_EQ(r.texto, S(c.resultado));
        EXPECT_EQ(r.recusa.texto, S(c.recusa));
        EXPECT_EQ(r.recusa.limpaCampo, *c.recusa != 0);
        if (*c.recusa) {
            EXPECT_EQ(r.recusa.campo, S("DataEntrega"));
        }
    }
}

TEST(ChecagensEncerramento, HoraEntrega)
{
    const QTime agora(14, 5);
    struct Caso
    {
        const char *hora;
        bool dataEmBranco, habilitado, comEnter, prioridade;
        const char *resultado, *foco, *recusa;
    };
    const Caso casos[] = {
        {"09:30", false, true, false, false, "09:30", "BtOkEncerra", ""},
        {"  :  ", false, true, false, true, "14:05", "CbPrioridade", ""}, // F12 fills a blank hour
        {" 9:30", false, true, false, false, " 9:30", "BtOkEncerra", ""},
        {"25:00", false, true, true, false, "", "", "Hora inválida!"},
        {"09:61", false, true, true, false, "", "", "Hora inválida!"},
        {"09:  ", false, true, true, false, "", "", "Hora inválida!"},
        {"09:30", true, true, false, false, "", "", ""}, // no date: the hour goes
        {"  :  ", true, true, true, false, "14:05", "BtOkEncerra", ""},
        {"  :  ", true, true, false, false, "", "", ""},
        {"09:30", false, false, true, false, "", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.hora << c.dataEmBranco << c.habilitado << c.comEnter);
        const HoraEntregaVerificada r = HoraEntregaExit2(QString::fromLatin1(c.hora), c.dataEmBranco,
                                                         c.habilitado, c.comEnter, agora, c.prioridade);
        EXPECT_EQ(r.texto, S(c.resultado));
        EXPECT_EQ(r.foco, S(c.foco));
        EXPECT_EQ(r.recusa.texto, S(c.recusa));
    }
}

TEST(ChecagensEncerramento, CamposDaTelaSemBanco)
{
    EXPECT_TRUE(FClienteNaoIdentificado(S("00000000")));
    EXPECT_FALSE(FClienteNaoIdentificado(S("00000001")));
    EXPECT_EQ(FVerificaTipoOperacaoTroca(S("  ")).texto,
              S("Não foi cadastrado um tipo de operação para troca!\rVerifique a sua configuração."));
    EXPECT_TRUE(FVerificaTipoOperacaoTroca(S("102")).aceita());
}

TEST(ChecagensEncerramento, Rentabilidade)
{
    EstadoEncerramento e = venda("100.00", "0", "0");
    EXPECT_EQ(FVerificaRentabilidade(e).texto,
              S("Não é possível calcular a rentabilidade.\rFavor informar as formas de pagto."));
    PEntradaTecla(e, TeclaEntrada::Enter, D("50"));
    EXPECT_TRUE(FVerificaRentabilidade(e).aceita());
    e.Desconto = D("120.00");
    PValorTroco(e);
    EXPECT_EQ(FVerificaRentabilidade(e).texto,
              S("Não e possível calcular a rentabilidade, pois o valor da troca\r é "
                "maior que o pedido de origem."));
}

} // namespace
