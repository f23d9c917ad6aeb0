// The shared pieces of the filter-form reports: date defaults, the progress text, the code look-ups
// of the pairs and the client/product variants, and the run skeleton's ends over the recording page.
#include "reports/common/Relatorio.h"
#include "shell/db/Resultado.h"
#include "tests/support/BancoTeste.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class RelatorioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql :
             {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO A') "
              "MATCHING (CODEMPRESA)",
              "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('03', 'POSTO C') "
              "MATCHING (CODEMPRESA)",
              "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000123', 'MARIA')"})
            cx->executar(S(sql));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST(RelatorioComum, DatasPadraoPorEstilo)
{
    EXPECT_EQ(FDataInicialPadrao(EstiloDatas::Quadro), S("01/01/1950"));
    EXPECT_EQ(FDataFinalPadrao(EstiloDatas::Quadro), S("31/12/2999"));
    EXPECT_EQ(FDataInicialPadrao(EstiloDatas::A), S("01/01/1900"));
    EXPECT_EQ(FDataFinalPadrao(EstiloDatas::A), S("31/12/2050"));
    // Style A's order check speaks only when both are dates and out of order.
    EXPECT_EQ(FRecusaOrdemDatas(S("02/01/2020"), S("01/01/2020")),
              S("A data final não pode ser inferior a data inicial !"));
    EXPECT_TRUE(FRecusaOrdemDatas(kDataVazia, S("01/01/2020")).isEmpty());
    EXPECT_TRUE(FRecusaOrdemDatas(S("01/01/2020"), S("01/01/2020")).isEmpty());
}

TEST(RelatorioComum, DataDigitadaNoEstiloA)
{
    const QString seculo = QString::number(QDate::currentDate().year() / 100);
    const struct
    {
        const char *digitado;
        std::optional<QString> fica;
    } casos[] = {{"  /  /    ", QString()},
                 {"05/03/2010", S("05/03/2010")},
                 {"05/03/10  ", S("05/03/") + seculo + S("10")},
                 {"5/3/2010", S("05/03/2010")},
                 {"31/02/2010", std::nullopt},
                 {"12/13/2010", std::nullopt},
                 {"05/03/201 ", std::nullopt},
                 {"ab/03/2010", std::nullopt}};
    for (const auto &c : casos)
        EXPECT_EQ(FDataEstiloA(S(c.digitado)), c.fica) << c.digitado;
}

TEST(RelatorioComum, ProcessoCicla)
{
    const struct
    {
        QString atual, proximo;
    } casos[] = {{QString(), S(" Processando")},
                 {S(" Processando"), S(" Processando.")},
                 {S(" Processando........."), S(" Processando..........")},
                 {S(" Processando.........."), S(" Processando")},
                 {S("Pronto"), S("Pronto")}};
    for (const auto &c : casos)
        EXPECT_EQ(FProximoProcesso(c.atual), c.proximo) << c.atual.toStdString();
    // Eleven steps from empty come back to no dots.
    QString t;
    for (int i = 0; i < 12; ++i)
        t = FProximoProcesso(t);
    EXPECT_EQ(t, S(" Processando"));
}

TEST_F(RelatorioTest, CodigosDosPares)
{
    const std::vector<ItemLista> filiais = FLeLista(*cx, Par::Empresa);
    ASSERT_GE(filiais.size(), 2u);
    const std::vector<ItemLista> turnos = FLeLista(*cx, Par::Turno);
    const struct
    {
        const std::vector<ItemLista> *lista;
        const char *digitado;
        int zeros;
        bool achou;
    } casos[] = {
        {&filiais, "1", 2, true},                               // the form zero-fills
        {&filiais, "1", 0, false},                              // it does not: "1" is no branch
        {&filiais, "01", 0, true},  {&filiais, "001", 2, true}, // the rightmost characters
        {&filiais, "02", 2, false}, {&turnos, "1", 2, true},    {&turnos, "9", 2, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(FLocalizaCodigo(*c.lista, FCodigoProcurado(S(c.digitado), c.zeros)) >= 0, c.achou);
    }
    EXPECT_EQ(S(FDefinicaoPar(Par::Empresa).mensagem), S("Empresa não cadastrada !"));
    EXPECT_EQ(S(FDefinicaoPar(Par::Turno).mensagem), S("Turno não cadastrado !"));
    EXPECT_EQ(S(FDefinicaoPar(Par::Vendedor).mensagem), S("Vendedor não cadastrado !"));
    EXPECT_EQ(S(FDefinicaoPar(Par::Grupo).mensagem), S("Grupo não cadastrado !"));
    EXPECT_EQ(FDefinicaoPar(Par::Vendedor).zeros, 0);
}

TEST_F(RelatorioTest, VariantesDoCodigoDeCliente)
{
    const ConferenciaCodigo achado = FConfereCliente(*cx, S("123"), VarianteCodigo::B);
    EXPECT_TRUE(achado.achou);
    EXPECT_EQ(achado.codigo, S("00000123")); // three digits become eight
    EXPECT_EQ(achado.descricao, S("MARIA"));
    const struct
    {
        VarianteCodigo v;
        const char *mensagem;
        shell::TipoMensagem tipo;
    } casos[] = {{VarianteCodigo::A, "Cliente não Encontrado !", shell::TipoMensagem::Aviso},
                 {VarianteCodigo::B, "Cliente não cadastrado", shell::TipoMensagem::Informacao},
                 {VarianteCodigo::C, "Cliente não localizado!!!", shell::TipoMensagem::Informacao},
                 {VarianteCodigo::D, "Cliente não Cadastrado !", shell::TipoMensagem::Aviso}};
    for (const auto &c : casos) {
        const ConferenciaCodigo r = FConfereCliente(*cx, S("777"), c.v);
        EXPECT_FALSE(r.achou);
        EXPECT_EQ(r.mensagem, S(c.mensagem));
        EXPECT_EQ(r.tipo, c.tipo);
    }
    const ConferenciaCodigo p = FConfereProduto(*cx, S("45"));
    EXPECT_FALSE(p.achou);
    EXPECT_EQ(p.codigo, S("000045"));
    EXPECT_EQ(p.mensagem, S("Produto não cadastrado !"));
}

TEST_F(RelatorioTest, PercorreNosTresFins)
{
    const db::Resultado tres = cx->consultar(S("SELECT CODEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"));
    const db::Resultado nada = cx->consultar(S("SELECT CODEMPRESA FROM FILIAIS WHERE 1 = 0"));
    const Cabecalho cab{40, S("TITULO"), S("PERIODO"), {}};
    const auto detalhe = [](Pagina &p) {
        return [&p](const db::Linha &l) { p.linha(l.texto(u"CODEMPRESA")); };
    };
    shell::Sessao sessao;
    sessao.NomeFilialAtual = S("POSTO DO LOGIN");
    {
        PaginaGravada p(sessao);
        EXPECT_EQ(FPercorre(nada, p, cab, {S("COL")}, {}, detalhe(p), [&] { p.linha(S("TOTAL")); }),
                  Desfecho::SemDados);
        EXPECT_FALSE(p.iniciada()); // no job for an empty result
    }
    {
        // The job did not open: nothing written, no totals.
        PaginaGravada p(sessao, false);
        EXPECT_EQ(FPercorre(tres, p, cab, {S("COL")}, {}, detalhe(p), [&] { p.linha(S("TOTAL")); }),
                  Desfecho::SemImpressora);
        EXPECT_TRUE(p.linhas().isEmpty());
    }
    {
        // Stopped after the first row: no totals, the job not finished.
        PaginaGravada p(sessao);
        int passos = 0;
        const Andamento a{[&] { return passos == 2; }, [&] { ++passos; }};
        EXPECT_EQ(FPercorre(tres, p, cab, {S("COL")}, a, detalhe(p), [&] { p.linha(S("TOTAL")); }),
                  Desfecho::Interrompido);
        EXPECT_EQ(p.linhas(), (QStringList{S("COL"), S("01")}));
        EXPECT_FALSE(p.finalizada());
    }
    {
        PaginaGravada p(sessao);
        EXPECT_EQ(FPercorre(tres, p, cab, {S("COL")}, {}, detalhe(p), [&] { p.linha(S("TOTAL")); }),
                  Desfecho::Impresso);
        EXPECT_EQ(p.linhas().last(), S("TOTAL"));
        EXPECT_TRUE(p.finalizada());
        EXPECT_EQ(p.cabecalho().at(3), S("POSTO DO LOGIN"));
    }
}

TEST(RelatorioComum, PaginaGravadaPoeNasColunas)
{
    PaginaGravada p;
    p.escreve(S("01/01/2020  "), 0, false);
    p.escreve(S("X"), 12, true);
    p.escreve(S("Y"), 12, true);
    p.escreve(S("ABC"), 1, false);
    p.escreve(S("D"), 2, true); // a column already passed: the text follows
    EXPECT_EQ(p.texto(), S("01/01/2020  X\n            Y\n ABCD\n"));
}
