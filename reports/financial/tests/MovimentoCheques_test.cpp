// The cheque movement on a small fixture: the page as it prints, the filters that decide which
// cheques it reads, the previous balance and the pre-liquidation mark.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "reports/financial/MovimentoCheques.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QDate Dt(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

Decimal V(const char *t)
{
    return Decimal::doTexto(S(t));
}

// clang-format off
const char *const kPagina =
    "Data do relatório...: 01/03/2026\n"
    "Saldo anterior......:        85,00\n"
    "\n"
    "01   S   C10        001    02/03/26  02/03/26  05/03/26                       150,00  JOAO PEREIRA DE SOUZA E F  PAGAMENTO DO FRETE DA CARGA DE DIESEL DO DIA \n"
    "02   N   C11        237    03/03/26  20/03/26                 200,50                  MARIA                      DEPOSITO                                     *\n"
    "03   N   C12        341    05/03/26  05/04/26  10/04/26     1.234,56                  ANA                                                                     \n"
    "                                                          ------------------------------\n"
    "                                                                1.435,06          150,00\n"
    "\n"
    "Saldo atual.........:     1.370,06\n";

const char *const kPaginaHistorico =
    "Data do relatório...: 01/03/2026\n"
    "Saldo anterior......:        85,00\n"
    "\n"
    "01   S   C10        001    02/03/26  02/03/26  05/03/26                       150,00  JOAO PEREIRA DE SOUZA E F                                               \n"
    "                                                                                      Histórico: PAGAMENTO DO FRETE DA CARGA DE DIESEL DO DIA 02\n"
    "02   N   C11        237    03/03/26  20/03/26                 200,50                  MARIA                                                                   \n"
    "                                                                                      Histórico: DEPOSITO\n"
    "03   N   C12        341    05/03/26  05/04/26  10/04/26     1.234,56                  ANA                                                                     \n"
    "                                                                                      Histórico: \n"
    "                                                          ------------------------------\n"
    "                                                                1.435,06          150,00\n"
    "\n"
    "Saldo atual.........:     1.370,06\n";
// clang-format on

// Branches 01..04. Before March: 100,00 held and 40,00 passed on in 01, 25,00 without the mark in 02
// and 1.000,00 held in 04. In March one cheque per branch 01..03, the one of 02 in a pre-liquidation;
// the pre-liquidation row of the cheque of 03 differs by one cent.
class MovimentoChequesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
        for (const char *e : {"01", "02", "03", "04"})
            cx->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES (:C, :N) "
                           "MATCHING (CODEMPRESA)"),
                         {{S("C"), S(e)}, {S("N"), S("POSTO ") + S(e)}});
        cheque("01", "C1", "001", "10/02/2026", "10/02/2026", nullptr, "100.00", "N", "ANTONIO", "");
        cheque("01", "C2", "001", "11/02/2026", "11/03/2026", "12/02/2026", "40.00", "S", "BENTO", "");
        cheque("02", "C3", "237", "12/02/2026", "12/02/2026", nullptr, "25.00", nullptr, "CARLOS", "");
        cheque("04", "C4", "001", "12/02/2026", "12/02/2026", nullptr, "1000.00", "N", "DIRCEU", "");
        cheque("01", "C10", "001", "02/03/2026", "02/03/2026", "05/03/2026", "150.00", "S",
               "JOAO PEREIRA DE SOUZA E FILHOS LTDA", "PAGAMENTO DO FRETE DA CARGA DE DIESEL DO DIA 02");
        cheque("02", "C11", "237", "03/03/2026", "20/03/2026", nullptr, "200.50", nullptr, "MARIA",
               "DEPOSITO");
        cheque("03", "C12", "341", "05/03/2026", "05/04/2026", "10/04/2026", "1234.56", "N", "ANA", "");
        cheque("04", "C13", "001", "06/03/2026", "06/03/2026", nullptr, "9.99", "N", "EVA", "");
        preLiquidacao(
            {"237", "0001", "CC-C11", "C11", "MARIA", Dt("03/03/2026"), Dt("20/03/2026"), V("200.50")});
        preLiquidacao(
            {"341", "0001", "CC-C12", "C12", "ANA", Dt("05/03/2026"), Dt("05/04/2026"), V("1234.55")});
    }
    void cheque(const char *empresa, const char *numero, const char *banco, const char *emissao,
                const char *entrada, const char *baixa, const char *valor, const char *lancado,
                const char *sacado, const char *historico)
    {
        // Built apart: the optional values are nulls when not given.
        std::vector<std::pair<QString, db::Valor>> p{
            {S("E"), S(empresa)}, {S("B"), S(banco)},     {S("C"), S("CC-") + S(numero)},
            {S("N"), S(numero)},  {S("DE"), Dt(emissao)}, {S("DN"), Dt(entrada)},
            {S("V"), V(valor)},   {S("S"), S(sacado)},    {S("H"), S(historico)}};
        p.emplace_back(S("DB"), baixa ? db::Valor(Dt(baixa)) : db::Valor(std::monostate()));
        p.emplace_back(S("L"), lancado ? db::Valor(S(lancado)) : db::Valor(std::monostate()));
        cx->consultarComPresentes(
            S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, DT_EMISSAO, "
              "DT_ENTRADA, DT_BAIXA, VLRCHEQUE, LANCADO, SACADO, HISTORICO) VALUES (:E, :B, '0001', "
              ":C, :N, :DE, :DN, :DB, :V, :L, :S, :H)"),
            p);
    }
    void preLiquidacao(const ChequePreLiquidacao &c)
    {
        cx->executar(S("INSERT INTO PRELIQCHE (NUMPRELIQ, CODBANCO, AGENCIA, CONTA, NUMCHEQUE, DT_EMISSAO, "
                       "DT_ENTRADA, VALOR, SACADO) VALUES (7, :B, :A, :C, :N, :DE, :DN, :V, :S)"),
                     {{S("B"), c.codBanco},
                      {S("A"), c.codAgen},
                      {S("C"), c.conta},
                      {S("N"), c.numCheque},
                      {S("DE"), c.emissao},
                      {S("DN"), c.entrada},
                      {S("V"), c.valor},
                      {S("S"), c.sacado}});
    }
    // March, branches 01..03, every write-off date, marks asked.
    static FiltrosMvCheque marco()
    {
        FiltrosMvCheque f;
        f.empresaIni = S("01");
        f.empresaFim = S("03");
        f.emissaoIni = Dt("01/03/2026");
        f.emissaoFim = Dt("31/03/2026");
        f.textoEmissaoIni = S("01/03/2026");
        f.textoEmissaoFim = S("31/03/2026");
        f.baixaIni = Dt("01/01/1900");
        f.baixaFim = Dt("01/01/2999");
        f.marcarPreLiquidacao = true;
        return f;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(MovimentoChequesTest, PaginasDoRelatorio)
{
    const struct
    {
        bool historicoCompleto, marcar;
        const char *pagina, *colunas;
    } casos[] = {
        {false, true, kPagina,
         "Emp,000;Lanc,004;Cheque,009;Banco,020;Emissão,027;Entrada,037;Baixa,047;Crédito,061;Débito,078;"
         "Sacado,086;Histórico,113;Pre-Liq,153"},
        // The remark whole on a line of its own; no mark without the option, though C11 is in one.
        {true, false, kPaginaHistorico,
         "Emp,000;Lanc,004;Cheque,009;Banco,020;Emissão,027;Entrada,037;Baixa,047;Crédito,061;Débito,078;"
         "Sacado,086"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pagina);
        FiltrosMvCheque f = marco();
        f.historicoCompleto = c.historicoCompleto;
        f.marcarPreLiquidacao = c.marcar;
        PaginaGravada p(sessao);
        ASSERT_EQ(PImprimeMvCheque(*cx, f, p, {}), Desfecho::Impresso);
        EXPECT_EQ(p.texto().toStdString(), std::string(c.pagina));
        EXPECT_EQ(p.cabecalho(), (QStringList{S("RELATÒRIO DE MOVIMENTAÇÃO DE CHEQUES"),
                                              S("Período de 01/03/2026 até 31/03/2026"), QString(),
                                              S("POSTO CENTRAL"), S("SISTEMA DO POSTO"), S(c.colunas)}));
        EXPECT_TRUE(p.finalizada());
        for (const QString &l : p.linhas())
            EXPECT_LE(l.size(), 159) << l.toStdString();
    }
}

TEST_F(MovimentoChequesTest, FiltrosDosCheques)
{
    const struct
    {
        const char *descricao;
        const char *empresaIni, *empresaFim;
        TipoCheques tipo;
        bool somenteBaixados;
        const char *baixaIni, *baixaFim;
        const char *valorIni, *valorFim;
        QStringList cheques;
    } casos[] = {
        {"todos",
         "01",
         "03",
         TipoCheques::Todos,
         false,
         "01/01/1900",
         "01/01/2999",
         "0",
         "0",
         {"C10", "C11", "C12"}},
        {"à vista: emissão igual à entrada",
         "01",
         "03",
         TipoCheques::AVista,
         false,
         "01/01/1900",
         "01/01/2999",
         "0",
         "0",
         {"C10"}},
        {"pré-datados",
         "01",
         "03",
         TipoCheques::PreDatado,
         false,
         "01/01/1900",
         "01/01/2999",
         "0",
         "0",
         {"C11", "C12"}},
        {"sem baixa entra com a faixa de baixa",
         "01",
         "03",
         TipoCheques::Todos,
         false,
         "01/03/2026",
         "31/03/2026",
         "0",
         "0",
         {"C10", "C11"}},
        {"somente baixados na faixa",
         "01",
         "03",
         TipoCheques::Todos,
         true,
         "01/03/2026",
         "31/03/2026",
         "0",
         "0",
         {"C10"}},
        {"faixa de valores",
         "01",
         "03",
         TipoCheques::Todos,
         false,
         "01/01/1900",
         "01/01/2999",
         "150",
         "200.50",
         {"C10", "C11"}},
        {"uma filial", "02", "02", TipoCheques::Todos, false, "01/01/1900", "01/01/2999", "0", "0", {"C11"}},
        {"todas as filiais",
         "01",
         "04",
         TipoCheques::Todos,
         false,
         "01/01/1900",
         "01/01/2999",
         "0",
         "0",
         {"C10", "C11", "C12", "C13"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descricao);
        FiltrosMvCheque f = marco();
        f.empresaIni = S(c.empresaIni);
        f.empresaFim = S(c.empresaFim);
        f.tipo = c.tipo;
        f.somenteBaixados = c.somenteBaixados;
        f.baixaIni = Dt(c.baixaIni);
        f.baixaFim = Dt(c.baixaFim);
        f.valorIni = V(c.valorIni);
        f.valorFim = V(c.valorFim);
        QStringList lidos;
        for (const db::Linha &l : FLeCheques(*cx, f))
            lidos << l.texto(u"NUMCHEQUE");
        EXPECT_EQ(lidos, c.cheques);
    }
}

TEST_F(MovimentoChequesTest, SaldoAnteriorContaChequeSemMarcaComoEmMaos)
{
    const struct
    {
        const char *ini, *fim, *antes, *saldo;
    } casos[] = {
        {"01", "03", "01/03/2026", "85.00"}, // 100 held - 40 passed on + 25 without the mark
        {"01", "01", "01/03/2026", "60.00"},
        {"02", "02", "01/03/2026", "25.00"},
        {"01", "04", "01/03/2026", "1085.00"},
        {"01", "03", "10/02/2026", "0"},      // nothing before: an empty sum is 0
        {"01", "03", "04/03/2026", "135.50"}, // and C10 passed on, C11 held
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ini) + "-" + c.fim + " " + c.antes);
        EXPECT_EQ(FSaldoAnteriorCheques(*cx, S(c.ini), S(c.fim), Dt(c.antes)), V(c.saldo));
    }
}

TEST_F(MovimentoChequesTest, MarcaSomenteComOsOitoValoresIguais)
{
    const ChequePreLiquidacao exato{"237",   "0001",           "CC-C11",         "C11",
                                    "MARIA", Dt("03/03/2026"), Dt("20/03/2026"), V("200.50")};
    EXPECT_TRUE(FVerificaChqPreLiq(*cx, exato));
    const struct
    {
        const char *descricao;
        void (*muda)(ChequePreLiquidacao &);
    } casos[] = {
        {"valor", [](ChequePreLiquidacao &c) { c.valor = V("200.51"); }},
        {"banco", [](ChequePreLiquidacao &c) { c.codBanco = S("238"); }},
        {"agência", [](ChequePreLiquidacao &c) { c.codAgen = S("0002"); }},
        {"conta", [](ChequePreLiquidacao &c) { c.conta = S("CC-X"); }},
        {"número", [](ChequePreLiquidacao &c) { c.numCheque = S("C12"); }},
        {"sacado", [](ChequePreLiquidacao &c) { c.sacado = S("MARIAS"); }},
        {"emissão", [](ChequePreLiquidacao &c) { c.emissao = Dt("04/03/2026"); }},
        {"entrada", [](ChequePreLiquidacao &c) { c.entrada = Dt("21/03/2026"); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descricao);
        ChequePreLiquidacao outro = exato;
        c.muda(outro);
        EXPECT_FALSE(FVerificaChqPreLiq(*cx, outro));
    }
}

TEST_F(MovimentoChequesTest, SemChequesNaoAbreOJob)
{
    FiltrosMvCheque f = marco();
    f.emissaoIni = Dt("01/01/2027");
    f.emissaoFim = Dt("31/01/2027");
    PaginaGravada p(sessao);
    EXPECT_EQ(PImprimeMvCheque(*cx, f, p, {}), Desfecho::SemDados);
    EXPECT_FALSE(p.iniciada());
    EXPECT_TRUE(p.linhas().isEmpty());

    PaginaGravada semImpressora(sessao, false);
    EXPECT_EQ(PImprimeMvCheque(*cx, marco(), semImpressora, {}), Desfecho::SemImpressora);
    EXPECT_TRUE(semImpressora.linhas().isEmpty());
}

TEST_F(MovimentoChequesTest, ReimpressaoDeArquivoNaoEscreve)
{
    // A reprint needs no cheque: the saved pages are printed instead of a new run.
    FiltrosMvCheque f = marco();
    f.emissaoIni = Dt("01/01/2027");
    f.emissaoFim = Dt("31/01/2027");
    PaginaGravada p(sessao);
    p.pedeReimpressao();
    EXPECT_EQ(PImprimeMvCheque(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_FALSE(p.iniciada());
    EXPECT_TRUE(p.linhas().isEmpty());
}

// Through the engine: a run saves its pages in a file; a later reprint of pages 1 and 3 of that file
// prints them and no new run, whatever the filters now select.
TEST_F(MovimentoChequesTest, ArquivoDePaginasReimprimePaginas1E3)
{
    shell::MensageiroGravador mensagens;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cheques.txt"));
    auto estado = [&](const QString &porta) {
        impressao::EstadoImpressao e;
        e.VetorImpressao = {S("14"),    S("0"),     S("0"), porta,      {},        S("False"),
                            S("False"), S("False"), {},     S("False"), S("False")};
        e.ArquivoImpressao = arquivo;
        return e;
    };
    const QString primeira = dir.filePath(QStringLiteral("primeira.prn"));
    {
        impressao::EstadoImpressao e = estado(primeira);
        impressao::TPrintFast pf;
        PaginaPrintFast pagina(pf, *cx, sessao, S("FRelMvCheque"), e);
        ASSERT_EQ(PImprimeMvCheque(*cx, marco(), pagina, {}), Desfecho::Impresso);
        ASSERT_GE(pf.PageNumber, 3);
    }
    QFile salvo(arquivo);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    // The lines of the saved file by page; a line found on one page only tells the pages apart.
    QMap<QString, QSet<int>> paginasDaLinha;
    const QRegularExpression marca(S("^\\[Pag(\\d+),Lin\\d+\\]=(.*)$"));
    for (const QByteArray &l : salvo.readAll().split('\n')) {
        const auto m = marca.match(QString::fromLatin1(l).trimmed());
        if (m.hasMatch() && !m.captured(2).trimmed().isEmpty())
            paginasDaLinha[m.captured(2).trimmed()].insert(m.captured(1).toInt());
    }

    const QString reimpressa = dir.filePath(QStringLiteral("reimpressa.prn"));
    impressao::EstadoImpressao e = estado(reimpressa);
    e.ReimprimeArquivoImpressao = true;
    e.PaginasImpressao = S("1;3");
    e.TodasPaginasImpressao = false;
    FiltrosMvCheque nada = marco();
    nada.emissaoIni = Dt("01/01/2027");
    nada.emissaoFim = Dt("31/01/2027");
    {
        impressao::TPrintFast pf;
        PaginaPrintFast pagina(pf, *cx, sessao, S("FRelMvCheque"), e);
        EXPECT_EQ(PImprimeMvCheque(*cx, nada, pagina, {}), Desfecho::Impresso);
    }
    QFile saida(reimpressa);
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    const QString impresso = QString::fromLatin1(saida.readAll());
    int vistas = 0;
    for (auto it = paginasDaLinha.cbegin(); it != paginasDaLinha.cend(); ++it) {
        // Accented letters reach the printer translated.
        const bool ascii =
            std::all_of(it.key().cbegin(), it.key().cend(), [](QChar c) { return c.unicode() < 128; });
        if (it.value().size() != 1 || !ascii)
            continue;
        const int pagina = *it.value().cbegin();
        EXPECT_EQ(impresso.contains(it.key()), pagina == 1 || pagina == 3)
            << pagina << " " << it.key().toStdString();
        ++vistas;
    }
    EXPECT_GT(vistas, 3);
    EXPECT_TRUE(mensagens.mensagens().empty());
}

TEST_F(MovimentoChequesTest, InterrompidoSemTotais)
{
    int passos = 0;
    const Andamento andamento{[&] { return passos == 2; }, [&] { ++passos; }};
    PaginaGravada p(sessao);
    EXPECT_EQ(PImprimeMvCheque(*cx, marco(), p, andamento), Desfecho::Interrompido);
    EXPECT_EQ(p.linhas().size(), 4); // the opening lines and the first cheque
    EXPECT_FALSE(p.finalizada());
}

TEST(MovimentoChequesValores, FaixaDeValores)
{
    const struct
    {
        const char *ini, *fim;
        bool recusa;
    } casos[] = {
        {"0", "0", false}, {"10", "0", true}, {"10", "9.99", true}, {"10", "10", false}, {"0", "5", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ini) + ".." + c.fim);
        const QString r = FRecusaValores(V(c.ini), V(c.fim));
        EXPECT_EQ(r, c.recusa ? S("Valor final não pode ser menor que o inicial.") : QString());
    }
}
