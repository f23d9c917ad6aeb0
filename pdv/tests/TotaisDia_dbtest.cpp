#include "pdv/relatorios/TotaisDia.h"

#include "pdv/relatorios/OpcoesTotaisDia.h"
#include "pdv/relatorios/SequenciaTotaisDia.h"
#include "pdv/tests/support/DiaTotais.h"
#include "shell/db/Transacoes.h"

#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_PDV
#include "tests/support/Golden.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class TotaisDiaTest : public teste::DiaTotais
{
protected:
    // The lines of the printout between its first line holding `de` and the next one holding
    // `ate` (excluded; the rest when not found).
    static QStringList trecho(const QStringList &t, const QString &de, const QString &ate = {})
    {
        qsizetype i = 0;
        while (i < t.size() && !t[i].contains(de))
            ++i;
        QStringList r;
        for (; i < t.size(); ++i) {
            if (!r.isEmpty() && !ate.isEmpty() && t[i].contains(ate))
                break;
            r << t[i];
        }
        return r;
    }
    // The order numbers of the main listing's lines, up to its totals.
    static QStringList pedidos(const QStringList &t)
    {
        QStringList r;
        bool dentro = false;
        for (const QString &l : t) {
            if (l.startsWith(S("TOTAIS --->")))
                break;
            bool numero = false;
            l.left(8).toLongLong(&numero);
            if (dentro && numero && l.size() > 8 && l[8] == u' ')
                r << l.left(8);
            if (l.startsWith(QString(20, u'-')))
                dentro = true;
        }
        return r;
    }
    static QString resumo(const QStringList &t, const char *rotulo)
    {
        for (const QString &l : t)
            if (l.startsWith(S(rotulo)))
                return l.mid(int(qstrlen(rotulo))).trimmed();
        return S("<ausente>");
    }
    static QByteArray pagina(const QStringList &t) { return t.join(u'\n').toUtf8() + '\n'; }
};

// The whole printout of the day with the sequence check, the returns and the coupon sales, against
// its stored page.
TEST_F(TotaisDiaTest, PaginaDoDia)
{
    ContextoTotaisDia c = contexto();
    c.filtros.checaAusentes = true;
    c.filtros.impDevVenda = true;
    c.filtros.vendasEcf = true;
    // Up to the coupon sales' box: the summaries after it are their own tests'.
    QStringList t = imprime(c);
    const qsizetype fim = t.indexOf(S("| TOTAL GERAL....:            45,00|"));
    ASSERT_GT(fim, 0);
    t = t.mid(0, fim + 2);
    comparaComDados(S("totais-dia.txt"), pagina(t));
}

TEST_F(TotaisDiaTest, OrdensDeTotaisComESemFreteNoPedido)
{
    struct Caso
    {
        const char *naoInsereFrete, *linha102, *totais, *totalGeral;
    };
    for (const Caso &k : {Caso{"N", "260,00", "430,00", "435,00"}, Caso{"S", "250,00", "430,00", "425,00"}}) {
        SCOPED_TRACE(k.naoInsereFrete);
        parametro("PARAFAT", "NAOINSEREFRETE", k.naoInsereFrete);
        ContextoTotaisDia c = contexto();
        const QStringList t = imprime(c);
        EXPECT_EQ(trecho(t, S("00000102")).value(0).mid(21, 10).trimmed(), S(k.linha102));
        EXPECT_EQ(resumo(t, "TOTAIS.................................: "), S(k.totais));
        EXPECT_EQ(resumo(t, "FRETE..................................: "), S("10,00"));
        EXPECT_EQ(resumo(t, "TOTAL GERAL............................: "), S(k.totalGeral));
    }
}

TEST_F(TotaisDiaTest, DataDeFaturamentoAvisaEDeixaDeForaOsAgrupados)
{
    // Closed on the 9th, invoiced on the 10th; and one closed on the 10th but merged into 101.
    pedido({"00000090", "2026-03-09", "00000001", "15", "0001", "JOAO", "001", "fatura=2026-03-10"});
    fechamento({"00000090", "2026-03-09", "00000001", "dinheiro=15"});
    pedido({"00000107", "2026-03-10", "00000001", "12", "0001", "JOAO", "001", "venda=00000101"});
    fechamento({"00000107", "2026-03-10", "00000001", "dinheiro=12"});
    struct Caso
    {
        bool fatura;
        QStringList pedidos;
        bool aviso;
    };
    for (const Caso &k : {Caso{false, {S("00000101"), S("00000102"), S("00000105"), S("00000107")}, false},
                          Caso{true, {S("00000090"), S("00000101"), S("00000102"), S("00000105")}, true}}) {
        SCOPED_TRACE(k.fatura);
        ContextoTotaisDia c = contexto();
        c.filtros.filtraDtFatur = k.fatura;
        const QStringList t = imprime(c);
        EXPECT_EQ(pedidos(t), k.pedidos);
        EXPECT_EQ(
            t.join(u'\n').contains(S("Este relatorio esta sendo impresso com a opcao \"Filtrar por Data de "
                                     "Faturamento\" ativada.")),
            k.aviso);
    }
}

TEST_F(TotaisDiaTest, VendedorEUsuarioFiltradosPorParametro)
{
    struct Caso
    {
        const char *vendedor, *usuario;
        QStringList pedidos;
    };
    for (const Caso &k : {Caso{"0002", "", {S("00000102")}}, Caso{"", "JOAO", {S("00000101"), S("00000105")}},
                          // A typed user is a value, never part of the statement.
                          Caso{"", "X' OR 1=1", {}}}) {
        SCOPED_TRACE(k.usuario);
        ContextoTotaisDia c = contexto();
        c.filtros.codVendedor = S(k.vendedor);
        c.filtros.usuario = S(k.usuario);
        EXPECT_EQ(pedidos(imprime(c)), k.pedidos);
    }
}

TEST_F(TotaisDiaTest, DevolucoesSoComAOpcao)
{
    for (const bool devolucoes : {false, true}) {
        SCOPED_TRACE(devolucoes);
        ContextoTotaisDia c = contexto();
        c.filtros.impDevVenda = devolucoes;
        const QStringList t = imprime(c);
        EXPECT_EQ(t.join(u'\n').contains(S("DEVOLUCOES PDV")), devolucoes);
        EXPECT_EQ(resumo(t, "DEVOLUCAO..............................: "),
                  devolucoes ? S("-30,00") : S("<ausente>"));
        EXPECT_EQ(resumo(t, "TOTAL GERAL............................: "),
                  devolucoes ? S("405,00") : S("435,00"));
        EXPECT_EQ(c.totais.devolucoes, devolucoes ? D("30") : D("0"));
    }
}

TEST_F(TotaisDiaTest, ProntaEntregaDeduzidaDoTotal)
{
    parametro("PARATLM", "CODOPERPRONTAENTRE", "003");
    exec("UPDATE PEDIDOC SET CODOPER = '003' WHERE CODPEDIDO = '00000101'");
    ContextoTotaisDia c = contexto();
    const QStringList t = imprime(c);
    EXPECT_EQ(resumo(t, "TOTAL PRONTA ENTREGA...................: "), S("-100,00"));
    EXPECT_EQ(resumo(t, "TOTAL GERAL............................: "), S("335,00"));
}

TEST_F(TotaisDiaTest, DepositoBancarioDoPedido)
{
    exec("INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, NUMDOCORIG, VALORMOV) "
         "VALUES ('01', '001', '1234', '55555', '2026-03-10', '1', '5500000101', 60)");
    ContextoTotaisDia c = contexto();
    c.filtros.impBancos = true;
    const QStringList t = imprime(c);
    EXPECT_EQ(trecho(t, S("00000101")).value(1),
              linha({{116, S("VALOR DEPÓSITO BANCÁRIO -> ")}, {126, S("    60,00")}}));
    EXPECT_EQ(trecho(t, S("TOTAL DEPÓSITOS BANCÁRIOS->")).value(0),
              linha({{0, S("TOTAL DEPÓSITOS BANCÁRIOS->")}, {32, S("     60,00")}}));
}

TEST_F(TotaisDiaTest, ColunasDeFinanciamentoComPlanos)
{
    exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC) VALUES ('0001', '01', "
         "'0001', 3)");
    exec("INSERT INTO FINANCIAMENTO (CODEMPRESA, TIPOVENDA, CODVENDA, VALORRECEBER) VALUES ('01', '55', "
         "'00000102', 123.45)");
    exec("UPDATE ENCEFAT SET VLRFINANC = 99 WHERE CODPEDIDO = '00000102'");
    for (const bool creditos : {false, true}) {
        SCOPED_TRACE(creditos);
        ContextoTotaisDia c = contexto();
        c.filtros.impCreditos = creditos;
        const QStringList t = imprime(c);
        EXPECT_EQ(t.join(u'\n').contains(S("FINANC.   FIN. LIQ")), !creditos);
        const QString l = trecho(t, S("00000102")).value(0);
        EXPECT_EQ(l.mid(105, 9).trimmed(), creditos ? S("20,00") : S("99,00"));
        EXPECT_EQ(l.mid(116, 9).trimmed(), creditos ? S("0,00") : S("123,45"));
    }
}

TEST_F(TotaisDiaTest, SequenciaAusenteENaoFaturado)
{
    ContextoTotaisDia c = contexto();
    c.filtros.checaAusentes = true;
    const QStringList t = imprime(c);
    const QStringList entre = trecho(t, S("00000102 BRUNO"), S("00000105 ANA"));
    ASSERT_EQ(entre.size(), 3);
    EXPECT_EQ(entre[1], linha({{0, S("00000103")}, {42, S("* * * * * AUSENTE * * * * *")}}));
    EXPECT_EQ(entre[2], linha({{0, S("00000104")},
                               {9, S("ANA")},
                               {21, S("     70,00")},
                               {40, S("* * * * * NAO FATURADO * * * * *")},
                               {136, S("0001 PEDRO")},
                               {150, S("")}}));
}

TEST_F(TotaisDiaTest, SequenciaForaDeOrdemEProblemaDesconhecido)
{
    // 103 invoiced but dated before the period; 104 invoiced in the period without a closing.
    pedido({"00000103", "2026-03-05", "00000002", "33"});
    exec("UPDATE PEDIDOC SET FATURADO = 'S' WHERE CODPEDIDO = '00000104'");
    ContextoTotaisDia c = contexto();
    c.filtros.checaAusentes = true;
    const QStringList entre = trecho(imprime(c), S("00000102 BRUNO"), S("00000105 ANA"));
    ASSERT_EQ(entre.size(), 3);
    EXPECT_EQ(entre[1].mid(40, 33), S("* * * * * FORA DE ORDEM * * * * *"));
    EXPECT_EQ(entre[2].mid(36, 41), S("* * * * * PROBLEMA DESCONHECIDO * * * * *"));
}

TEST_F(TotaisDiaTest, SequenciaExaminaNoMaximo48Numeros)
{
    struct Caso
    {
        qint64 anterior;
        const char *pedido;
        qint64 primeiro, ultimo; // the numbers examined (0, 0 for none)
    };
    for (const Caso &k :
         {Caso{-1, "00000030", 0, 0}, Caso{-1, "00000100", 52, 99}, Caso{105, "00000305", 257, 304},
          Caso{100, "00000103", 101, 102}, Caso{102, "00000103", 0, 0}}) {
        SCOPED_TRACE(k.pedido);
        ContextoTotaisDia c = contexto();
        c.filtros.checaAusentes = true;
        c.faixa.anterior = k.anterior;
        c.executando = true;
        PPreparaContexto(c);
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.PageHeader = false;
        pf.PageWidth = 159;
        ASSERT_TRUE(pf.FIniciaImpressao());
        SequenciaPedidos s(*cx, sessao, c);
        s.PAntesDoPedido(pf, S("01"), S("55"), S(k.pedido));
        QStringList numeros;
        for (const QString &l : pf.textoPreview())
            if (!l.trimmed().isEmpty())
                numeros << l.left(8);
        pf.PFinaliza();
        if (k.primeiro == 0) {
            EXPECT_TRUE(numeros.isEmpty()) << numeros.join(u',').toStdString();
            continue;
        }
        ASSERT_EQ(numeros.size(), k.ultimo - k.primeiro + 1);
        EXPECT_EQ(numeros.first(), QString::number(k.primeiro).rightJustified(8, u'0'));
        EXPECT_EQ(numeros.last(), QString::number(k.ultimo).rightJustified(8, u'0'));
    }
}

TEST_F(TotaisDiaTest, FaixaPelosTresModosDeNumeracao)
{
    // Without an order on the day after the period.
    exec("DELETE FROM ENCEFAT WHERE CODPEDIDO = '00000106'");
    exec("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000106'");
    exec("UPDATE OR INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 108) MATCHING (CODEMPRESA)");
    cx->executarDireto(S("ALTER SEQUENCE G_CODPEDIDO_PDV RESTART WITH 111"));
    struct Caso
    {
        const char *numerar, *gerador;
        qint64 proximo;
    };
    for (const Caso &k : {Caso{"N", "N", 105}, Caso{"S", "N", 109}, Caso{"S", "S", 111}}) {
        SCOPED_TRACE(std::string(k.numerar) + k.gerador);
        parametro("PARAFAT", "NUMERARPDVAUTO", k.numerar);
        parametro("PARACAD", "USARGENPDV", k.gerador);
        ContextoTotaisDia c = contexto();
        const FaixaPedidos f = FCalculaFaixaPedidos(*cx, sessao, c);
        EXPECT_EQ(f.anterior, 100);
        EXPECT_EQ(f.proximo, k.proximo);
    }
    // With the order of the day after, it is the range's end whatever the mode.
    ContextoTotaisDia c = contexto("09/03/2026", "09/03/2026");
    EXPECT_EQ(FCalculaFaixaPedidos(*cx, sessao, c).proximo, 101);
    EXPECT_EQ(FCalculaFaixaPedidos(*cx, sessao, c).anterior, -1);
}

TEST_F(TotaisDiaTest, SequenciaAteOFimDaFaixa)
{
    exec("DELETE FROM ENCEFAT WHERE CODPEDIDO = '00000106'");
    exec("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000106'");
    exec("UPDATE OR INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 107) MATCHING (CODEMPRESA)");
    parametro("PARAFAT", "NUMERARPDVAUTO", "S");
    ContextoTotaisDia c = contexto();
    c.filtros.checaAusentes = true;
    const QStringList t = imprime(c);
    const QStringList depois = trecho(t, S("00000105 ANA"), S("TOTAIS --->"));
    EXPECT_EQ(depois.mid(1, 2),
              (QStringList{linha({{0, S("00000106")}, {42, S("* * * * * AUSENTE * * * * *")}}),
                           linha({{0, S("00000107")}, {42, S("* * * * * AUSENTE * * * * *")}})}));
}

TEST_F(TotaisDiaTest, PedidosExcluidosDaImportacao)
{
    exec("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAPEDIDO) VALUES ('01', 'S')");
    for (int i = 0; i < 16; ++i) {
        const QByteArray n = QByteArray::number(300 + i).rightJustified(8, '0');
        pedido({n.constData(), "2026-03-10", "00000001", "1", "0001", "JOAO", "001", "", "X"});
    }
    const QString excluidos = FPedidosExcluidos(*cx, sessao, contexto());
    EXPECT_TRUE(excluidos.startsWith(S("00000300, 00000301, ")));
    EXPECT_TRUE(excluidos.contains(S("00000314\r, 00000315")));
    for (const bool listar : {false, true}) {
        ContextoTotaisDia c = contexto();
        c.filtros.impPdvExcluidos = listar;
        EXPECT_EQ(imprime(c).join(u'\n').contains(S("PEDIDOS EXCLUÍDOS :  00000300")), listar);
    }
}

TEST_F(TotaisDiaTest, InterrupcaoParaNaPrimeiraLinha)
{
    ContextoTotaisDia c = contexto();
    bool primeira = true;
    c.acompanhamento.processaEventos = [&] {
        if (!primeira)
            c.executando = false;
        primeira = false;
    };
    const QStringList t = imprime(c);
    EXPECT_TRUE(t.join(u'\n').contains(S("********* RELATÓRIO INTERROMPIDO PELO USUÁRIO *********")));
    EXPECT_FALSE(t.join(u'\n').contains(S("TOTAIS --->")));
}

TEST_F(TotaisDiaTest, VendasEcf)
{
    // A coupon without its ENCERRA row, with more than two decimals.
    pedido({"01000124", "2026-03-10", "00000001", "20", "0001", "JOAO", "001", "tipo=56"});
    fechamento({"01000124", "2026-03-10", "00000001", "cartao=20.005", "", "0001", "56"});
    for (const bool devolucoes : {false, true}) {
        SCOPED_TRACE(devolucoes);
        ContextoTotaisDia c = contexto();
        c.filtros.vendasEcf = true;
        c.filtros.impDevVenda = devolucoes;
        const QStringList t = trecho(imprime(c), S("SOMATORIO DE VENDAS ECF"));
        const QStringList cupons = trecho(t, S("00000002 BRUNO"), S("-----"));
        ASSERT_EQ(cupons.size(), 2);
        EXPECT_EQ(cupons[0].mid(47, 10), S("10/03/2026"));
        EXPECT_EQ(cupons[1].left(8), S("        "));
        EXPECT_EQ(cupons[1].mid(124, 10), S("      0,00"));
        EXPECT_EQ(resumo(t, "| SUB-TOTAL......:   "), S("70,01|"));
        EXPECT_EQ(resumo(t, "| TOTAL TROCO....:(-)"), S("5,00|"));
        EXPECT_EQ(resumo(t, "| TOTAL DEVOLUCAO:(-)"), S("0,00|"));
        EXPECT_EQ(resumo(t, "| TOTAL GERAL....:   "), S("65,01|"));
    }
}

TEST_F(TotaisDiaTest, FechamentoDeCaixaSemMovimento)
{
    ContextoTotaisDia c = contexto("01/01/2020", "01/01/2020");
    c.filtros.caixaDia = true;
    const QStringList t = trecho(imprime(c), S("FECHAMENTO DE CAIXA"));
    QStringList rotulos;
    for (const QString &l : t.mid(t.indexOf(QString(153, u'-')) + 1)) {
        if (!l.trimmed().isEmpty() && !l.trimmed().startsWith(u'-'))
            rotulos << l.left(49).trimmed() + u'=' + l.mid(50).trimmed();
    }
    // The grouped settlements' lines come whenever their table is there (their sums always give a row).
    const bool agrupadas = !cx->consultar(S("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                            "'LIQRECEBERCHEQUEPRECABEC'"))
                                .vazio();
    QStringList esperados{S("LIQUIDACOES=0,00"), S("VENDAS LIQUIDAS (0,00 - 0,00)=0,00"), S("TOTAL=0,00")};
    if (agrupadas)
        esperados << S("LIQUIDACOES COM CHEQUE=0,00") << S("LIQUIDACOES COM CARTAO=0,00")
                  << S("LIQUIDACOES COM DINHEIRO=0,00") << S("TROCO GER. LIQUIDAÇÕES=0,00");
    esperados << S("DINHEIRO=0,00") << S("SUBTOTAL=0,00");
    if (agrupadas)
        esperados << S("LIQUIDACOES VIA CREDITO=0,00") << S("CREDITOS GER. LIQUIDACOES=0,00");
    esperados << S("TOTAL=0,00");
    EXPECT_EQ(rotulos, esperados);
}

TEST_F(TotaisDiaTest, FechamentoDeCaixaTrocoEmCredito)
{
    pedido({"00000110", "2026-03-12", "00000001", "90"});
    fechamento({"00000110", "2026-03-12", "00000001", "dinheiro=100 troco=10"});
    credito("C", "55", "00000110", "00000001", "", "", "10", "2026-03-12");
    ContextoTotaisDia c = contexto("12/03/2026", "12/03/2026");
    c.filtros.caixaDia = true;
    const QStringList t = trecho(imprime(c), S("FECHAMENTO DE CAIXA"));
    EXPECT_EQ(resumo(t, "DINHEIRO"), S("100,00"));
    EXPECT_EQ(resumo(t, "CRED. GERADO"), S("-10,00"));
    EXPECT_EQ(trecho(t, S("SUBTOTAL")).value(0).mid(50).trimmed(), S("100,00"));
    EXPECT_EQ(t.last().left(5), S("TOTAL"));
    EXPECT_EQ(t.last().mid(50).trimmed(), S("90,00"));
}

TEST_F(TotaisDiaTest, FechamentoDeCaixaPorDataDeFaturamentoSoMudaAsVendas)
{
    // Closed on the 9th, invoiced on the 10th, with a credit generated on its closing.
    pedido({"00000090", "2026-03-09", "00000001", "15", "0001", "JOAO", "001", "fatura=2026-03-10"});
    fechamento({"00000090", "2026-03-09", "00000001", "dinheiro=20 troco=5"});
    credito("C", "55", "00000090", "00000001", "", "", "5", "2026-03-09");
    struct Caso
    {
        bool fatura;
        const char *vendas, *gerado, *liquidacoes;
    };
    for (const Caso &k : {Caso{false, "VENDAS LIQUIDAS (440,00 - 5,00)", "-10,00", "70,00"},
                          Caso{true, "VENDAS LIQUIDAS (455,00 - 5,00)", "-10,00", "70,00"}}) {
        SCOPED_TRACE(k.fatura);
        ContextoTotaisDia c = contexto();
        c.filtros.caixaDia = true;
        c.filtros.filtraDtFatur = k.fatura;
        const QStringList t = trecho(imprime(c), S("FECHAMENTO DE CAIXA"));
        EXPECT_TRUE(trecho(t, S("VENDAS LIQUIDAS")).value(0).startsWith(S(k.vendas)));
        EXPECT_EQ(resumo(t, "CRED. GERADO"), S(k.gerado));
        EXPECT_EQ(resumo(t, "LIQUIDACOES"), S(k.liquidacoes));
    }
}

TEST_F(TotaisDiaTest, FechamentoDeCaixaFiliaisDaLiquidacao)
{
    // Taken here for branch 02's title, and elsewhere for one of this branch's.
    liquidacao("5500000777", "00000001", "04", "7", "2026-03-10", "01", "3", "JOAO", 0, "01", "02");
    liquidacao("5500000090", "00000001", "05", "9", "2026-03-10", "01", "4", "JOAO", 0, "02");
    struct Caso
    {
        const char *usaFiliais, *liquidacoes;
    };
    for (const Caso &k : {Caso{"N", "79,00"}, Caso{"S", "77,00"}}) {
        SCOPED_TRACE(k.usaFiliais);
        parametro("PARAREC", "USAFILIAISLIQCHEQUE", k.usaFiliais);
        ContextoTotaisDia c = contexto();
        c.filtros.caixaDia = true;
        EXPECT_EQ(resumo(trecho(imprime(c), S("FECHAMENTO DE CAIXA")), "LIQUIDACOES"), S(k.liquidacoes));
    }
}

TEST_F(TotaisDiaTest, FechamentoDeCaixaPorFormaEUsuario)
{
    liquidacao("5500000090", "00000001", "05", "5", "2026-03-10", "", "5", "MARIA");
    liquidacao("5500000090", "00000009", "05", "3", "2026-03-10", "03", "6", "MARIA");
    exec("UPDATE MOVIREC SET CODCLIENTE = '00000009' WHERE NUMORD = '6'");
    struct Caso
    {
        QStringList formas;
        const char *usuario;
        bool semCartao;
        const char *total;
        QStringList linhas;
    };
    for (const Caso &k :
         {Caso{{}, "", false, "78,00", {S("LIQ. 01 DINHEIRO"), S("LIQ. 03 CARTAO"), S("OUTRAS LIQUIDACOES")}},
          Caso{{S("01")}, "", false, "70,00", {S("LIQ. 01 DINHEIRO")}},
          Caso{{}, "MARIA", false, "8,00", {S("LIQ. 03 CARTAO"), S("OUTRAS LIQUIDACOES")}},
          Caso{{}, "", true, "75,00", {S("LIQ. 01 DINHEIRO"), S("OUTRAS LIQUIDACOES")}}}) {
        SCOPED_TRACE(k.total);
        ContextoTotaisDia c = contexto();
        c.filtros.caixaDia = true;
        c.filtros.liquidados = !k.formas.isEmpty();
        c.filtros.formasPgto = k.formas;
        c.filtros.usuario = S(k.usuario);
        c.filtros.desconsideraLiqCartao = k.semCartao;
        // The user filter leaves no sales: only the settlements' lines are compared.
        const QStringList t = trecho(imprime(c), S("FECHAMENTO DE CAIXA"));
        EXPECT_EQ(resumo(t, "LIQUIDACOES"), S(k.total));
        QStringList linhas;
        for (const QString &l : t)
            if (l.startsWith(S("LIQ. ")) || l.startsWith(S("OUTRAS LIQUIDACOES")))
                linhas << l.left(49).trimmed();
        linhas.sort();
        QStringList esperadas = k.linhas;
        esperadas.sort();
        EXPECT_EQ(linhas, esperadas);
    }
}

TEST_F(TotaisDiaTest, OpcoesGuardadasSoComSalvarFiltros)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(S("Filtros.ini"));
    FiltrosTotaisDia f;
    f.salvarFiltros = true;
    f.cheques = true;
    f.vendasEcf = true;
    f.impPdvExcluidos = true;
    f.formasPgto = {S("01"), S("VC")};
    f.dataIni = S("10/03/2026");
    f.codVendedor = S("0001");
    PSalvaFiltros(arquivo, f, true);

    FiltrosTotaisDia sem = f;
    sem.salvarFiltros = false;
    sem.cheques = false;
    PSalvaFiltros(arquivo, sem, true);

    FiltrosTotaisDia lido;
    PCarregaFiltros(arquivo, lido, true);
    EXPECT_FALSE(lido.salvarFiltros);
    EXPECT_TRUE(lido.cheques); // kept from the last save with SalvarFiltros
    EXPECT_TRUE(lido.vendasEcf);
    EXPECT_TRUE(lido.impPdvExcluidos);
    EXPECT_FALSE(lido.caixaDia);
    EXPECT_EQ(lido.formasPgto, (QStringList{S("01"), S("VC")}));
    EXPECT_TRUE(lido.dataIni.isEmpty());
    EXPECT_TRUE(lido.codVendedor.isEmpty());

    // The cancelled-orders choice only while it is shown.
    FiltrosTotaisDia oculto;
    PCarregaFiltros(arquivo, oculto, false);
    EXPECT_FALSE(oculto.impPdvExcluidos);
    EXPECT_EQ(leArquivo(arquivo).contains("CkFormasPgto=01/VC/"), true);
}

} // namespace
