#include "pdv/encerramento/FinanciamentoEncerramento.h"

#include "pdv/tests/support/BaseEncerramento.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Respondendo.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <memory>

using namespace pdv;

namespace {

// The closing's database (BaseEncerramento) with a 1,000.00 sale; finance company 01 (client
// 00000008, cash on account 1005) and its carnê plan 0001: a down payment and 10 payments, TAC
// 20.00, shop TAC 10.00, coefficient 0.1200 on time and 0.1300 at +45 days, 2 % a month both based
// on and charged; rate spreads go to account 1009.
class FinanciamentoEncerramentoTest : public teste::BaseEncerramento
{
protected:
    void SetUp() override
    {
        BaseEncerramento::SetUp();
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000008', 'FINANCEIRA X')");
        exec("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE, CONTACXFINANC, GERACXA, GERAREC, "
             "DIASCOMPENSACAO) VALUES ('01', 'FINANCEIRA X', '00000008', '1005', 'S', 'N', 0)");
        exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC, ENTRADA, TAC, "
             "TACLOJA, "
             "TAXARETENCAO, RETENCAOLIMITEALEMMAXIMO, TAXAAM, TAXACOBRADA, COEFICIENTE00, COEFICIENTEMAIS45) "
             "VALUES ('01', '01', '0001', 10, 'S', 20, 10, 5, 30, 2, 2, 0.12, 0.13)");
        parametro("PARAFAT", "CONTACXASPREAD", "1009");
        estado.TotalGeral = estado.TotalVenda = estado.TotalRestante = D("1000");
        servico = std::make_unique<ServicoEncerramento>(*cx, sessao);
        servico->defineRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(14, 5)); });
        registraFinanciamento(*servico);
    }

    // The tab opened, company 01 and plan 0001 typed, OK.
    shell::Recusa aceita(int coeficiente = kCoeficienteEmDia)
    {
        AbaFinanciamento t;
        if (shell::Recusa r = BtFinanciamentoClick(*cx, estado, t))
            return r;
        t.codFinanc = S("1");
        t.codPlano = S("1");
        t.coeficiente = coeficiente;
        return BtOkFinancClick(*cx, sessao, estado, t);
    }

    ResultadoFechamento fecha()
    {
        PedidoAEncerrar p = teste::pedidoAEncerrar("001");
        p.pedido.itens = {itemPedido("000010", "2", "100"), itemPedido("000011", "4", "200")};
        p.pedido.totalGeral = D("1000");
        p.turno = {S("000123"), S("02")};
        CamposEncerramento campos;
        campos.codCliente = S("00000007");
        campos.vlrFinanciamentoLiquido = FValorFinanciamentoLiquido(*cx, estado, false);
        RespostasEncerramento r;
        return teste::respondendo(
            r.respostas,
            [this](const QString &q) {
                perguntas << q;
                return substitui;
            },
            [&] { return servico->encerra(estado, campos, p, r); });
    }

    EstadoEncerramento estado;
    std::unique_ptr<ServicoEncerramento> servico;
    QStringList perguntas;
    bool substitui = false;
};

// The plan's example: 1,030.00 financed in a down payment and 9 payments of 123.60; the row, the
// down payment on the day and the amount due from the finance company on the next day (the 9
// payments at 2 % less both fees); equal rates give no spread entry.
TEST_F(FinanciamentoEncerramentoTest, EntradaEFinanciamentoEmDoisLancamentos)
{
    ASSERT_TRUE(aceita().aceita());
    EXPECT_EQ(estado.DadosFinanc.NumParc, 9);
    EXPECT_EQ(estado.DadosFinanc.Mensalidade, D("123.60"));
    EXPECT_EQ(estado.DadosFinanc.Coeficiente, S("COEFICIENTE00"));
    EXPECT_EQ(estado.ValorPago, D("1000"));
    EXPECT_EQ(estado.TotalRestante, Decimal());
    const ResultadoFechamento r = fecha();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, CODPLANO, VALORFINANCIADO, "
                     "VALORENTRADA, VALORMENSALIDADE, DATAFINANCIAMENTO, SEGUROFINANCIAMENTO, DESCFORMAPGTO, "
                     "NUMPRESTACOES, VALORRETENCAO, VALORRECEBER, TAC, TACLOJA FROM FINANCIAMENTO"),
              QStringList{S("01|00000001|55|01|0001|1030.0000|123.6000|123.6000|10/03/2026|0.0000|Carnet|10|"
                            "50.0000|960.0000|20.0000|10.0000")});
    // PV(2 %, 9, 123.60) = 1008.85.
    EXPECT_EQ(linhas("SELECT DT_MOVIMENTO, CONTACX, VALORMOV, DC, NUMDOCORIG, HISTORICO FROM MOVIMEN "
                     "WHERE CONTACX <> '1001' ORDER BY NUMORD"),
              (QStringList{S("10/03/2026|1005|123.6000|C|5500000001|Ref. Entrada Financ. PDV 00000001"),
                           S("11/03/2026|1005|978.8500|C|5500000001|Ref. Financ. PDV 00000001")}));
    EXPECT_EQ(linhas("SELECT VLRFINLIQ FROM ENCEFAT"), QStringList{S("928.8500")});
    EXPECT_TRUE(perguntas.isEmpty());
}

// A plan based on a lower rate than the one charged: the spread of the 9 payments on its own account,
// dated as the financing entry.
TEST_F(FinanciamentoEncerramentoTest, TaxaMenorQueACobradaLancaOSpread)
{
    exec("UPDATE PLANOSFINANC SET TAXAAM = 1");
    ASSERT_TRUE(aceita().aceita());
    ASSERT_TRUE(fecha().aceita());
    // PV(1 %, 9, 123.60) = 1058.76, less 1,030.00.
    EXPECT_EQ(linhas("SELECT DT_MOVIMENTO, CONTACX, VALORMOV FROM MOVIMEN WHERE CONTACX <> '1001' ORDER BY "
                     "NUMORD"),
              (QStringList{S("10/03/2026|1005|123.6000"), S("11/03/2026|1005|978.8500"),
                           S("11/03/2026|1009|28.7600")}));
}

// What stops the closing: a finance company without a client for its receivables, and declining to
// replace the financing already written for the order; answering Yes replaces it.
TEST_F(FinanciamentoEncerramentoTest, RecusasDoGravador)
{
    exec("UPDATE FINANCEIRA SET GERAREC = 'S', CODCLIENTE = ''");
    ASSERT_TRUE(aceita().aceita());
    ResultadoFechamento r = fecha();
    EXPECT_TRUE(r.texto.contains(S("Não é possível gerar contas a receber para financeira, pois a mesma está "
                                   "sem cliente definido.")))
        << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FINANCIAMENTO"), QStringList{S("0")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM MOVIMEN"), QStringList{S("0")});

    // The accepted financing keeps what OK found: it no longer makes receivables.
    estado.DadosFinanc.GeraRec = false;
    exec("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, CODPLANO, "
         "VALORFINANCIADO) VALUES ('01', '00000001', '55', '01', '0001', 1)");
    r = fecha();
    EXPECT_TRUE(r.texto.contains(kFinanciamentoNaoGerado)) << r.texto.toStdString();
    EXPECT_EQ(perguntas, QStringList{kPerguntaSubstituiFinanciamento});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
    EXPECT_EQ(linhas("SELECT VALORFINANCIADO FROM FINANCIAMENTO"), QStringList{S("1.0000")});

    substitui = true;
    r = fecha();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT VALORFINANCIADO, NUMPRESTACOES FROM FINANCIAMENTO"),
              QStringList{S("1030.0000|10")});
}

// The writer keeps the plan's count: writing the same financing twice gives the same entry and the
// same row.
TEST_F(FinanciamentoEncerramentoTest, GravarDuasVezesNaoConsomePrestacoes)
{
    ASSERT_TRUE(aceita().aceita());
    PagamentoEncerramento pg;
    pg.financiamento = estado.DadosFinanc;
    pg.numPrestacoes = estado.NumPrestacoes;
    pg.mensalidadeCalculada = estado.MensalidadeCalculada;
    PedidoAEncerrar p = teste::pedidoAEncerrar("001");
    shell::Respostas sim;
    sim.responde(kPerguntaSubstituiFinanciamento, true);
    for (int vez = 0; vez < 2; ++vez) {
        std::vector<shell::Aviso> avisos;
        db::TransacaoDona t(*cx, S("teste"));
        const db::EscopoTransacao escopo(*cx, S("teste"));
        const ContextoPassoEncerramento k{escopo, sessao,  pg,  p, {S("01"), S("55"), S("00000001"), {}},
                                          avisos, nullptr, &sim};
        sim.recomeca();
        PGravaFinanciamento(k);
        t.confirmar();
    }
    EXPECT_EQ(linhas("SELECT VALORMOV FROM MOVIMEN WHERE DT_MOVIMENTO = '2026-03-11' ORDER BY NUMORD"),
              (QStringList{S("978.8500"), S("978.8500")}));
    EXPECT_EQ(linhas("SELECT NUMPRESTACOES FROM FINANCIAMENTO"), QStringList{S("10")});
}

// The tab's refusals: a sale already paid, an unknown company or plan, a plan without payments, a
// value above what is open.
TEST_F(FinanciamentoEncerramentoTest, RecusasDaAba)
{
    AbaFinanciamento t;
    ASSERT_TRUE(BtFinanciamentoClick(*cx, estado, t).aceita());
    EXPECT_EQ(t.vlrFinanciar, D("1000"));
    struct Caso
    {
        const char *nome, *financeira, *plano, *valor;
        QString texto;
    };
    const Caso casos[] = {
        {"sem_financeira", "", "1", "100", S("Código da financeira não pode ficar em branco!")},
        {"financeira_desconhecida", "7", "1", "100", S("Código de financeira não cadastrado!")},
        {"plano_desconhecido", "1", "9", "100", S("Plano não cadastrado para essa financeira.")},
        {"valor_zero", "1", "1", "0", S("Valor a financiar não pode ser menor ou igual a 0")},
        {"acima_do_restante", "1", "1", "1000.01",
         S("Valor a financiar não pode ser maior que o valor restante (1.000,00).")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        AbaFinanciamento a;
        a.codFinanc = QString::fromLatin1(c.financeira);
        a.codPlano = QString::fromLatin1(c.plano);
        a.vlrFinanciar = D(c.valor);
        EXPECT_EQ(BtOkFinancClick(*cx, sessao, estado, a).texto, c.texto);
        EXPECT_FALSE(estado.FinanciamentoInformado);
    }
    exec("UPDATE PLANOSFINANC SET NUMPARC = 0");
    EXPECT_EQ(aceita().texto, S("O plano 0001 não tem número de parcelas definido."));
    EXPECT_FALSE(estado.FinanciamentoInformado);

    estado.ValorPago = D("1000");
    EXPECT_EQ(aceita().texto, S("Valor pago maior ou igual ao total da venda!"));
}

// Opened again, the tab shows the accepted financing; accepting another value replaces the first in
// what was paid.
TEST_F(FinanciamentoEncerramentoTest, ReabrirMostraOAceito)
{
    ASSERT_TRUE(aceita(12).aceita());
    EXPECT_EQ(estado.DadosFinanc.Coeficiente, S("COEFICIENTEMAIS45"));
    AbaFinanciamento t;
    estado.ValorPago = D("600");
    ASSERT_TRUE(BtFinanciamentoClick(*cx, estado, t).aceita());
    EXPECT_EQ(t.codFinanc, S("01"));
    EXPECT_EQ(t.coeficiente, 12);
    EXPECT_EQ(t.calculo.mensalidade, D("133.90"));
    t.vlrFinanciar = D("500");
    ASSERT_TRUE(BtOkFinancClick(*cx, sessao, estado, t).aceita());
    EXPECT_EQ(estado.ValorPago, D("100"));
}

// A quote's financing is taken over with its plan's payments, its monthly value and retention, not
// what an earlier computation on this station left; without a row nothing is taken.
TEST_F(FinanciamentoEncerramentoTest, FinanciamentoDoOrcamento)
{
    estado.NumPrestacoes = 3;
    estado.MensalidadeCalculada = D("5");
    EXPECT_FALSE(FCarregaFinanciamentoOrcamento(*cx, sessao, estado, S("01"), S("42"), D("1000")).carregado);
    EXPECT_FALSE(estado.FinanciamentoInformado);
    exec("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, CODPLANO, "
         "VALORMENSALIDADE, VALORRETENCAO, SEGUROFINANCIAMENTO, DESCFORMAPGTO) VALUES ('01', '00000042', "
         "'99', '01', '0001', 123.60, 50, 0, 'Carnet')");
    const CargaFinanciamento c =
        FCarregaFinanciamentoOrcamento(*cx, sessao, estado, S("01"), S("42"), D("1000"));
    ASSERT_TRUE(c.carregado) << c.texto.toStdString();
    EXPECT_EQ(estado.NumPrestacoes, 10);
    EXPECT_EQ(estado.MensalidadeCalculada, D("123.60"));
    EXPECT_EQ(estado.DadosFinanc.TacLoja, D("10"));
    EXPECT_EQ(estado.DadosFinanc.Retencao, D("50"));
    EXPECT_EQ(estado.ValorPago, D("1000"));
    ASSERT_TRUE(fecha().aceita());
    EXPECT_EQ(linhas("SELECT NUMPRESTACOES, VALORRECEBER FROM FINANCIAMENTO WHERE TIPOVENDA = '55'"),
              QStringList{S("10|960.0000")});
    EXPECT_EQ(linhas("SELECT VALORMOV FROM MOVIMEN WHERE DT_MOVIMENTO = '2026-03-11'"),
              QStringList{S("978.8500")});
}

// The retention typed under AlteraTaxaRetencao stands over the plan's 5 % (under
// RetencaoLimiteAlemMaximo it gives the monthly value: (1,030.00 - 40.00) x 0.12) until a coefficient
// is chosen again; without the setting, or negative, the plan's stays. The row takes what was accepted.
TEST_F(FinanciamentoEncerramentoTest, RetencaoDigitada)
{
    struct Caso
    {
        const char *nome;
        bool altera, limite;
        const char *digitada; // nullptr: none typed
        int coeficiente;      // -1: the one on time kept
        const char *retencao, *mensalidade;
        QString texto = {};
    };
    const Caso casos[] = {
        {"sem_permissao", false, false, "40", -1, "50", "123.60"},
        {"digitada", true, false, "40", -1, "40", "123.60"},
        {"digitada_com_limite", true, true, "40", -1, "40", "118.80"},
        {"calculada_com_limite", true, true, nullptr, -1, "171.66", "103.00"},
        {"outro_coeficiente", true, false, "40", 12, "50", "133.90"},
        {"negativa", true, false, "-1", -1, "50", "123.60",
         S("O valor da retenção não pode ser negativo. Informe um valor válido!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        parametro("PARAPDV", "ALTERATAXARETENCAO", c.altera ? "S" : "N");
        parametro("PARAPDV", "RETENCAOLIMITEALEMMAXIMO", c.limite ? "S" : "N");
        estado = {};
        estado.TotalGeral = estado.TotalVenda = estado.TotalRestante = D("1000");
        AbaFinanciamento t;
        t.alteraTaxaRetencao = FAlteraTaxaRetencao(*cx);
        ASSERT_TRUE(BtFinanciamentoClick(*cx, estado, t).aceita());
        t.codFinanc = S("1");
        t.codPlano = S("1");
        ASSERT_TRUE(CodFinancExit2(*cx, t, false).aceita());
        ASSERT_TRUE(AdicionaCoeficientes(*cx, t).aceita());
        PCalculaVlrFinanc(t, estado);
        if (c.digitada) {
            t.retencao = D(c.digitada);
            EXPECT_EQ(RetencaoExit(t, estado).texto, c.texto);
        }
        if (c.coeficiente >= 0) {
            t.coeficiente = c.coeficiente;
            PRecalculaFinanciamento(t, estado);
        }
        EXPECT_EQ(t.retencao, D(c.retencao));
        EXPECT_EQ(t.calculo.mensalidade, D(c.mensalidade));
        ASSERT_TRUE(BtOkFinancClick(*cx, sessao, estado, t).aceita());
        EXPECT_EQ(estado.DadosFinanc.Retencao, D(c.retencao));
        EXPECT_EQ(estado.DadosFinanc.Mensalidade, D(c.mensalidade));
        EXPECT_EQ(estado.MensalidadeCalculada, D(c.mensalidade));
    }
    // 40.00 typed and accepted: shown again when the tab reopens, and written.
    parametro("PARAPDV", "ALTERATAXARETENCAO", "S");
    parametro("PARAPDV", "RETENCAOLIMITEALEMMAXIMO", "N");
    estado = {};
    estado.TotalGeral = estado.TotalVenda = estado.TotalRestante = D("1000");
    AbaFinanciamento t;
    t.alteraTaxaRetencao = true;
    ASSERT_TRUE(BtFinanciamentoClick(*cx, estado, t).aceita());
    t.codFinanc = S("1");
    t.codPlano = S("1");
    t.retencao = D("40");
    t.retencaoDigitada = true;
    ASSERT_TRUE(BtOkFinancClick(*cx, sessao, estado, t).aceita());
    AbaFinanciamento reaberta;
    reaberta.alteraTaxaRetencao = true;
    EstadoEncerramento parcial = estado;
    parcial.ValorPago = D("600");
    ASSERT_TRUE(BtFinanciamentoClick(*cx, parcial, reaberta).aceita());
    EXPECT_EQ(reaberta.retencao, D("40"));
    ASSERT_TRUE(fecha().aceita());
    EXPECT_EQ(linhas("SELECT VALORRETENCAO, VALORRECEBER FROM FINANCIAMENTO"),
              QStringList{S("40.0000|970.0000")});
}

// Reaching or leaving the coefficients with Enter: the page shown without a chosen item takes its
// first one (and the figures follow); a page holding the chosen item keeps it.
TEST_F(FinanciamentoEncerramentoTest, PrimeiroCoeficienteDaPaginaMostrada)
{
    AbaFinanciamento t;
    ASSERT_TRUE(BtFinanciamentoClick(*cx, estado, t).aceita());
    t.codFinanc = S("1");
    t.codPlano = S("1");
    ASSERT_TRUE(CodFinancExit2(*cx, t, false).aceita());
    ASSERT_TRUE(AdicionaCoeficientes(*cx, t).aceita());
    struct Caso
    {
        const char *nome;
        int antes, pagina;
        bool escolhido;
        int depois;
        const char *mensalidade;
    };
    const Caso casos[] = {
        {"pagina_do_escolhido", kCoeficienteEmDia, 0, false, kCoeficienteEmDia, "123.60"},
        {"outra_pagina", kCoeficienteEmDia, 1, true, 12, "133.90"},
        {"nenhum_escolhido", -1, 0, true, 0, "0.00"},
        {"terceira_pagina", 12, 2, true, 24, "0.00"},
        {"terceira_ja_escolhida", 30, 2, false, 30, "0.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        t.coeficiente = c.antes;
        PRecalculaFinanciamento(t, estado);
        EXPECT_EQ(PVerificaCoeficiente(t, estado, c.pagina), c.escolhido);
        EXPECT_EQ(t.coeficiente, c.depois);
        EXPECT_EQ(t.calculo.mensalidade, D(c.mensalidade));
        EXPECT_EQ(estado.MensalidadeCalculada, D(c.mensalidade));
    }
}

} // namespace
