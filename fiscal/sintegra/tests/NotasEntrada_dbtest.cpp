#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/Geracao.h"
#include "fiscal/sintegra/Gravador.h"
#include "fiscal/sintegra/NotasEntrada.h"
#include "fiscal/sintegra/tests/Conferidor.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace sintegra;

namespace {

#define S QStringLiteral

using Colunas = std::vector<std::pair<const char *, db::Valor>>;

QString t(const char *s)
{
    return QString::fromUtf8(s);
}

void insere(db::Conexao &cx, const char *tabela, const Colunas &colunas, const char *chave = nullptr)
{
    QStringList nomes, marcas;
    for (const auto &c : colunas) {
        nomes << t(c.first);
        marcas << QLatin1Char(':') + t(c.first);
    }
    db::Comando comando(cx, (chave ? S("UPDATE OR INSERT INTO ") : S("INSERT INTO ")) + t(tabela) + S(" (") +
                                nomes.join(u',') + S(") VALUES (") + marcas.join(u',') + S(")") +
                                (chave ? S(" MATCHING (") + t(chave) + S(")") : QString()));
    for (const auto &c : colunas) {
        comando.bind(t(c.first), c.second);
    }
    comando.executar();
}

QDate marco(int dia)
{
    return QDate(2024, 3, dia);
}

// The invoice of the main register with the columns every case shares; extra ones override.
void nota(db::Conexao &cx, const char *numero, const char *fornec, const char *oper, const char *nop,
          const char *modelo, int dia, Colunas extra = {})
{
    Colunas c = {{"CODEMPRESA", S("01")},   {"NUMERONF", t(numero)},
                 {"CODFORNEC", t(fornec)},  {"CODOPER", t(oper)},
                 {"NOP", t(nop)},           {"MODELO", t(modelo)},
                 {"SERIE", S("1")},         {"DT_ENTRADA", marco(dia)},
                 {"DT_EMISSAO", marco(dia)}};
    for (auto &e : extra) {
        const auto it =
            std::find_if(c.begin(), c.end(), [&e](const auto &x) { return qstrcmp(x.first, e.first) == 0; });
        if (it != c.end()) {
            it->second = e.second;
        } else {
            c.push_back(e);
        }
    }
    insere(cx, "NFENTRC", c);
}

void item(db::Conexao &cx, const char *numero, const char *fornec, const char *prod, const char *grade,
          int qtd, int preco, Colunas extra = {})
{
    Colunas c = {{"CODEMPRESA", S("01")}, {"NUMERONF", t(numero)}, {"CODFORNEC", t(fornec)},
                 {"CODPROD", t(prod)},    {"CODGRADE", t(grade)},  {"QUANTIDADE", qtd},
                 {"PRECONF", preco},      {"SUBSTRIB", S("N")},    {"CODTRIBUT", S("00")}};
    for (auto &e : extra) {
        const auto it =
            std::find_if(c.begin(), c.end(), [&e](const auto &x) { return qstrcmp(x.first, e.first) == 0; });
        if (it != c.end()) {
            it->second = e.second;
        } else {
            c.push_back(e);
        }
    }
    insere(cx, "NFENTRI", c);
}

// One month of a branch in SP: suppliers in SP and RJ, one without city, operations of every kind, and
// the invoices and freight bills each case reads.
void fixture(db::Conexao &cx)
{
    insere(cx, "FILIAIS",
           {{"CODEMPRESA", S("01")},
            {"CGC", S("11222333000181")},
            {"INSCEST", S("110042490114")},
            {"NOMEEMPRESA", S("POSTO TESTE")},
            {"RAZAOSOCIAL", S("POSTO TESTE LTDA")},
            {"CIDADE", S("CAMPINAS")},
            {"ESTADO", S("SP")},
            {"ENDERECO", S("AV BRASIL, 120")},
            {"USARIPI", S("S")}},
           "CODEMPRESA");
    insere(cx, "CIDADES", {{"CODCIDADE", S("00001")}, {"CIDADE", S("CAMPINAS")}, {"ESTADO", S("SP")}});
    insere(cx, "CIDADES", {{"CODCIDADE", S("00002")}, {"CIDADE", S("RIO DE JANEIRO")}, {"ESTADO", S("RJ")}});
    const struct
    {
        const char *cod, *nome, *uf, *cidade, *cnpj;
    } fornecedores[] = {{"000001", "DISTRIBUIDORA SP", "SP", "00001", "12345678000195"},
                        {"000002", "ATACADO RJ", "RJ", "00002", "98765432000110"},
                        {"000003", "SEM CIDADE LTDA", "SP", nullptr, "123.456.789-09"}};
    for (const auto &f : fornecedores) {
        insere(cx, "FORNECE",
               {{"CODFORNEC", t(f.cod)},
                {"NOME", t(f.nome)},
                {"ESTADO", t(f.uf)},
                {"CODCIDADE", f.cidade ? db::Valor(t(f.cidade)) : db::Nulo},
                {"CGCCPF", t(f.cnpj)},
                {"INSCEST", S("110.042.490/114")}});
    }
    const struct
    {
        const char *cod, *geraLivros, *tp, *devVenda;
    } operacoes[] = {{"001", "1", "N", "N"}, {"002", "3", "N", "N"}, {"003", "1", "D", "N"},
                     {"004", "0", "C", "N"}, {"005", "2", "N", "N"}, {"006", "1", "N", "S"}};
    for (const auto &o : operacoes) {
        insere(cx, "CDOPERC",
               {{"CODOPER", t(o.cod)},
                {"GERALIVROS", t(o.geraLivros)},
                {"TPOPERACAO", t(o.tp)},
                {"DEVVENDA", t(o.devVenda)},
                {"GERALIVROIPI", S("1")},
                {"IPIINCIDEFRETE", S("N")}});
    }
    insere(cx, "CST", {{"CODTRIBUT", S("00")}, {"ISENTOOUTRAS", S("0")}}, "CODTRIBUT");
    insere(cx, "CST", {{"CODTRIBUT", S("60")}, {"ISENTOOUTRAS", S("1")}}, "CODTRIBUT");
    for (const char *p : {"000010", "000020", "000030"}) {
        insere(cx, "PRODUTO",
               {{"CODPROD", t(p)},
                {"DESCRICAO", S("PRODUTO ") + t(p)},
                {"UNIDADESAIDA", S("UN")},
                {"ALIQICMSREG00", 18}});
    }
    insere(cx, "PRODUTO",
           {{"CODPROD", S("000040")},
            {"DESCRICAO", S("ADITIVO")},
            {"UNIDADESAIDA", S("UN")},
            {"ALIQICMSREG00", 18},
            {"SUBSTRIB", S("S")}});
    insere(cx, "TANQUES",
           {{"CODEMPRESA", S("01")},
            {"CODTANQUE", S("01")},
            {"CODPROD", S("000030")},
            {"CODTABSEF", S("GC01")}});
    insere(cx, "MATERIAIS",
           {{"CODMAT", S("000077")}, {"DESCRICAO", S("PAPEL A4")}, {"UNIDADESAIDA", S("RESMA")}});
    insere(cx, "MATERIAIS",
           {{"CODMAT", S("000078")},
            {"DESCRICAO", S("OLEO DE SERVICO")},
            {"UNIDADESAIDA", S("LT")},
            {"SUBSTRIB", S("S")}});
    insere(cx, "TRANSPT",
           {{"CODTRANSPT", S("0001")},
            {"NOME", S("TRANSPORTES SP")},
            {"ESTADO", S("SP")},
            {"CODCIDADE", S("00001")},
            {"CGCCPF", S("22333444000105")},
            {"CODEMFORNECE", S("000001")}});
    insere(cx, "TRANSPT",
           {{"CODTRANSPT", S("0002")},
            {"NOME", S("FRETES SEM CIDADE")},
            {"ESTADO", S("SP")},
            {"CGCCPF", S("33444555000106")}});

    // Discounts: item and invoice.
    nota(cx, "NF-1234567", "000001", "001", "5102", "", 2, {{"DESCPERC", 10}, {"DESCONTOABATEICMS", S("S")}});
    item(cx, "NF-1234567", "000001", "000010", "0000", 2, 50,
         {{"DESCVLR", 5}, {"BASEICM", 100}, {"ALIQICM", 18}, {"CFOP", S("5102")}});
    item(cx, "NF-1234567", "000001", "000020", "0000", 1, 10,
         {{"BASEICM", 0}, {"ALIQICM", 18}, {"CFOP", S("5102")}, {"CODTRIBUT", S("60")}});
    nota(cx, "12", "000001", "001", "5102", "1", 5,
         {{"DESCPERC", 10},
          {"DESCONTOABATEICMS", S("N")},
          {"CODTRANSPT", S("0001")},
          {"FRETECONHEC", 100},
          {"BASEICMCONHEC", 40},
          {"ICMCONHEC", 4.8},
          {"CIFFOB", S("X")},
          {"NUMEROCONHEC", S("777")},
          {"NOPFRETECONHEC", S("1353")},
          {"ESPECIECONHEC", S("CTR")},
          {"SITFRETECONHEC", S("1")},
          {"DT_CONHECFRETE", marco(4)}});
    item(cx, "12", "000001", "000010", "0000", 2, 50,
         {{"DESCVLR", 5}, {"BASEICM", 100}, {"ALIQICM", 18}, {"CFOP", S("5102")}});
    // Expenses shared by two items; the same freight bill as "12", another issue date.
    nota(cx, "13", "000001", "001", "1102", "55", 5,
         {{"ENCARGOS", 30},
          {"ALIQICMSENCARGOS", 12},
          {"DT_EMISSAO", marco(1)},
          {"CODTRANSPT", S("0001")},
          {"FRETECONHEC", 100},
          {"BASEICMCONHEC", 40},
          {"ICMCONHEC", 4.8},
          {"CIFFOB", S("X")},
          {"NUMEROCONHEC", S("777")},
          {"NOPFRETECONHEC", S("1353")},
          {"ESPECIECONHEC", S("CTR")},
          {"SITFRETECONHEC", S("1")},
          {"DT_CONHECFRETE", marco(4)}});
    item(cx, "13", "000001", "000010", "0000", 1, 50,
         {{"BASEICM", 100}, {"ALIQICM", 18}, {"CFOP", S("1102")}});
    item(cx, "13", "000001", "000020", "0000", 1, 50,
         {{"BASEICM", 100}, {"ALIQICM", 18}, {"CFOP", S("1102")}});
    // Freight, booked and out of the books; a CTA bill paid by the buyer.
    const Colunas frete = {{"FRETENF", 50}, {"ALIQICMFRETENF", 12}, {"BASEICMFRETENF", 50}};
    Colunas n14 = frete;
    n14.insert(n14.end(), {{"TOTALNF", 100},
                           {"BASEICM", 100},
                           {"TOTALICM", 18},
                           {"CODTRANSPT", S("0001")},
                           {"FRETECONHEC", 50},
                           {"BASEICMCONHEC", 50},
                           {"ICMCONHEC", 6},
                           {"CIFFOB", S("F")},
                           {"NUMEROCONHEC", S("778")},
                           {"NOPFRETECONHEC", S("1353")},
                           {"ESPECIECONHEC", S("CTA")},
                           {"DT_CONHECFRETE", marco(6)}});
    nota(cx, "14", "000001", "001", "1102", "55", 6, n14);
    Colunas n15 = frete;
    n15.insert(n15.end(), {{"TOTALNF", 100},
                           {"OUTRASICM", 100},
                           {"CODTRANSPT", S("0001")},
                           {"FRETECONHEC", 30},
                           {"CIFFOB", S("C")},
                           {"NUMEROCONHEC", S("779")},
                           {"NOPFRETECONHEC", S("1353")}});
    nota(cx, "15", "000001", "002", "1102", "55", 7, n15);
    // Header-only totals by operation type.
    nota(cx, "16", "000001", "003", "1102", "55", 8,
         {{"TOTALNF", 150},
          {"TOTALIPI", 150},
          {"CODTRANSPT", S("0001")},
          {"FRETECONHEC", 0},
          {"NUMEROCONHEC", S("780")}});
    nota(cx, "17", "000001", "004", "1102", "55", 8,
         {{"TOTALNF", 100},
          {"BASEICM", 120},
          {"CODTRANSPT", S("0001")},
          {"FRETECONHEC", 20},
          {"CIFFOB", S("F")},
          {"NUMEROCONHEC", S("782")},
          {"NOPFRETECONHEC", S("-353")}});
    nota(cx, "18", "000001", "001", "1102", "55", 9,
         {{"TOTALNF", 115}, {"ENCARGOS", 10}, {"ENCNAOTRIBUT", 5}});
    // Substitution tax: plain, on a return of a sale, with IPI in its base.
    nota(cx, "19", "000001", "001", "1403", "55", 10, {{"ICMSUBSTIT", 20}});
    item(cx, "19", "000001", "000030", "0000", 1, 100,
         {{"BASEICM", 100}, {"ALIQICM", 18}, {"CFOP", S("1403")}, {"SUBSTRIB", S("S")}});
    nota(cx, "20", "000001", "006", "1403", "55", 10, {{"ICMSUBSTIT", 20}});
    item(cx, "20", "000001", "000030", "0000", 1, 100,
         {{"BASEICM", 100}, {"ALIQICM", 18}, {"CFOP", S("1403")}, {"SUBSTRIB", S("S")}});
    nota(cx, "21", "000001", "001", "1403", "55", 11, {{"ICMSUBSTIT", 20}});
    item(cx, "21", "000001", "000030", "0000", 1, 100,
         {{"BASEICM", 100},
          {"ALIQICM", 18},
          {"CFOP", S("1403")},
          {"SUBSTRIB", S("S")},
          {"TIPOFISC", S("3")},
          {"ALIQIPI", 10}});
    // CFOPs against the states: an outside supplier; a transport document with items.
    nota(cx, "22", "000002", "001", "5102", "55", 12);
    item(cx, "22", "000002", "000010", "0000", 1, 10,
         {{"BASEICM", 100}, {"ALIQICM", 12}, {"CFOP", S("5102")}});
    nota(cx, "23", "000002", "001", "1353", "08", 12);
    item(cx, "23", "000002", "000010", "0000", 1, 10,
         {{"BASEICM", 100}, {"ALIQICM", 12}, {"CFOP", S("1353")}});
    // Invoices without items by model.
    nota(cx, "24", "000001", "001", "1102", "07", 13, {{"TOTALNF", 10}, {"ENCARGOS", 10}});
    nota(cx, "25", "000001", "001", "1353", "10", 13, {{"TOTALNF", 80}, {"BASEICM", 80}, {"TOTALICM", 9.6}});
    nota(cx, "31", "000001", "001", "1353", "08", 13, {{"TOTALNF", 25}, {"ENCARGOS", 5}});
    // Left out: series "A", an operation outside the books.
    nota(cx, "26", "000001", "001", "1102", "55", 14, {{"SERIE", S("A")}, {"TOTALNF", 5}});
    nota(cx, "29", "000001", "005", "1102", "55", 14,
         {{"TOTALNF", 5}, {"CODTRANSPT", S("0001")}, {"FRETECONHEC", 10}, {"NUMEROCONHEC", S("781")}});
    // A supplier without city; a product the register does not hold, twice.
    nota(cx, "27", "000003", "001", "1102", "55", 15, {{"TOTALNF", 7}});
    nota(cx, "28", "000001", "001", "1102", "55", 16);
    item(cx, "28", "000001", "000404", "0001", 1, 10, {{"CODTRIBUT", S("")}, {"CFOP", S("1102")}});
    item(cx, "28", "000001", "000404", "0002", 1, 10, {{"CODTRIBUT", S("")}, {"CFOP", S("1102")}});
    // Substitution tax marked only on the product; marks without the invoice's tax.
    nota(cx, "32", "000001", "001", "1403", "55", 17, {{"ICMSUBSTIT", 10}});
    item(cx, "32", "000001", "000040", "0000", 1, 50,
         {{"BASEICM", 100}, {"ALIQICM", 18}, {"CFOP", S("1403")}});
    nota(cx, "33", "000001", "001", "1403", "55", 17);
    item(cx, "33", "000001", "000030", "0000", 1, 50,
         {{"BASEICM", 100}, {"ALIQICM", 18}, {"CFOP", S("1403")}, {"SUBSTRIB", S("S")}});
    // Outside the period.
    nota(cx, "30", "000001", "001", "1102", "55", 1, {{"DT_ENTRADA", QDate(2024, 4, 1)}, {"TOTALNF", 5}});

    // The materials register.
    insere(cx, "NFENTRCMAT",
           {{"CODEMPRESA", S("01")},
            {"NUMERONF", S("501")},
            {"CODFORNEC", S("000001")},
            {"CODOPER", S("001")},
            {"NOP", S("1556")},
            {"MODELO", S("01")},
            {"SERIE", S("1")},
            {"DT_ENTRADA", marco(3)},
            {"DT_EMISSAO", marco(3)},
            {"CODTRANSPT", S("0002")},
            {"FRETECONHEC", 15},
            {"NUMEROCONHEC", S("783")},
            {"NOPFRETECONHEC", S("2353")},
            {"CIFFOB", S("F")},
            {"BASEICMCONHEC", 15},
            {"ICMCONHEC", 1.8},
            {"DT_EMISSAOCONHEC", marco(3)}});
    insere(cx, "NFENTRIMAT",
           {{"CODEMPRESA", S("01")},
            {"NUMERONF", S("501")},
            {"CODFORNEC", S("000001")},
            {"CODMAT", S("000077")},
            {"CODGRADE", S("0000")},
            {"QUANTIDADE", 1},
            {"PRECONF", 40},
            {"BASEICM", 100},
            {"ALIQICM", 18},
            {"CFOP", S("1556")},
            {"CODTRIBUT", S("00")}});
    insere(cx, "NFENTRCMAT",
           {{"CODEMPRESA", S("01")},
            {"NUMERONF", S("503")},
            {"CODFORNEC", S("000001")},
            {"CODOPER", S("001")},
            {"NOP", S("1403")},
            {"MODELO", S("01")},
            {"SERIE", S("1")},
            {"DT_ENTRADA", marco(3)},
            {"DT_EMISSAO", marco(3)},
            {"ICMSUBSTIT", 5}});
    insere(cx, "NFENTRIMAT",
           {{"CODEMPRESA", S("01")},
            {"NUMERONF", S("503")},
            {"CODFORNEC", S("000001")},
            {"CODMAT", S("000078")},
            {"CODGRADE", S("0000")},
            {"QUANTIDADE", 1},
            {"PRECONF", 40},
            {"BASEICM", 100},
            {"ALIQICM", 18},
            {"CFOP", S("1403")},
            {"CODTRIBUT", S("00")}});
    insere(cx, "NFENTRCMAT",
           {{"CODEMPRESA", S("01")},
            {"NUMERONF", S("502")},
            {"CODFORNEC", S("000001")},
            {"CODOPER", S("001")},
            {"NOP", S("1556")},
            {"MODELO", S("01")},
            {"SERIE", S("A")},
            {"DT_ENTRADA", marco(3)},
            {"DT_EMISSAO", marco(3)}});
}

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    return s;
}

OpcoesGeracao opcoes(bool sapi)
{
    OpcoesGeracao o;
    o.DataInicial = S("01/03/2024");
    o.DataFinal = S("31/03/2024");
    o.GeraEntradas = true;
    o.GeraSAPI = sapi;
    o.MostrarMensagens = true;
    return o;
}

class NotasEntradaBanco : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_banco = new teste::BancoTeste;
        s_cx = s_banco->conectar().release();
        fixture(*s_cx);
    }
    static void TearDownTestSuite()
    {
        delete s_cx;
        delete s_banco;
    }

    // The run with only "Notas Recebidas", as the form starts it.
    void roda(bool sapi = true)
    {
        m_consulta = std::make_unique<ConsultaTipo75Banco>(*s_cx);
        dm.Consulta75 = m_consulta.get();
        PGeraDados(*s_cx, sessao(), dm, opcoes(sapi));
    }

    std::vector<Registro50> linhas50(const char *numnf) const
    {
        std::vector<Registro50> r;
        for (const Registro50 &l : dm.Tipo50.linhas()) {
            if (l.numnf == QLatin1String(numnf)) {
                r.push_back(l);
            }
        }
        return r;
    }
    const Registro50 *linha50(const char *numnf, const char *cfop, const char *aliq) const
    {
        for (const Registro50 &l : dm.Tipo50.linhas()) {
            if (l.numnf == QLatin1String(numnf) && l.cfop == QLatin1String(cfop) &&
                l.aliqicms == QLatin1String(aliq)) {
                return &l;
            }
        }
        return nullptr;
    }
    std::vector<Registro54> linhas54(const char *numnf) const
    {
        std::vector<Registro54> r;
        for (const Registro54 &l : dm.Tipo54.linhas()) {
            if (l.numnf == QLatin1String(numnf)) {
                r.push_back(l);
            }
        }
        return r;
    }

    static teste::BancoTeste *s_banco;
    static db::Conexao *s_cx;
    TDMSintegra dm;
    std::unique_ptr<ConsultaTipo75Banco> m_consulta;
};
teste::BancoTeste *NotasEntradaBanco::s_banco = nullptr;
db::Conexao *NotasEntradaBanco::s_cx = nullptr;

Decimal d(const char *v)
{
    return Decimal::doTexto(t(v));
}

TEST_F(NotasEntradaBanco, Registros50DoCabecalhoDosEncargosEDoFrete)
{
    roda();
    struct Caso
    {
        const char *numnf, *cfop, *aliq, *total, *base, *icms, *isenta, *outras, *st;
        const char *porque;
    } casos[] = {
        {"234567", "1102", "1800", "81", "81", "14.58", "0", "0", "0", "discount reduces the ICMS base"},
        {"234567", "1102", "0000", "9", "0", "0", "0", "9", "0", "no base: CST 60 sends it to others"},
        {"000012", "1102", "1800", "81", "100", "18", "0", "0", "0", "discount does not reduce the base"},
        {"000013", "1102", "1200", "30", "30", "3.6", "0", "0", "0", "two expense shares summed in one row"},
        {"000013", "1102", "1800", "100", "100", "18", "0", "0", "0", "the items' own row"},
        {"000014", "1102", "0000", "100", "100", "18", "0", "0", "0",
         "model 55 without items from the header"},
        {"000014", "1102", "1200", "50", "50", "6", "0", "0", "0", "freight at 12 %, GeraLivros 1"},
        {"000015", "1102", "0000", "150", "0", "0", "0", "150", "0",
         "freight out of the books with GeraLivros 3"},
        {"000016", "1102", "0000", "0", "0", "0", "0", "0", "0", "an invoice of IPI alone"},
        {"000017", "1102", "0000", "100", "120", "0", "0", "0", "0",
         "negative exempt difference counts as 0"},
        {"000018", "1102", "0000", "115", "0", "0", "0", "0", "0",
         "header totals; expenses go to the 999 line"},
        {"000019", "1403", "0000", "120", "0", "0", "0", "120", "20", "substitution tax: no own ICMS"},
        {"000020", "1403", "1800", "120", "100", "18", "0", "20", "20",
         "return of a sale keeps its own ICMS"},
        {"000022", "2102", "1200", "10", "10", "1.2", "0", "0", "0", "supplier of another state"},
        {"000024", "1102", "0000", "10", "0", "0", "0", "10", "0", "expenses of an invoice without items"},
        {"000031", "1353", "0000", "5", "0", "0", "0", "5", "0", "expenses of a transport document"},
        {"000027", "1102", "0000", "7", "0", "0", "0", "0", "0", "supplier without city still gathered"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.numnf) + " " + c.porque);
        const Registro50 *l = linha50(c.numnf, c.cfop, c.aliq);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->vlrtotal, d(c.total));
        EXPECT_EQ(l->basecalc, d(c.base));
        EXPECT_EQ(l->vlricms, d(c.icms));
        EXPECT_EQ(l->isenta, d(c.isenta));
        EXPECT_EQ(l->outras, d(c.outras));
        EXPECT_EQ(l->VlrSubstTribut, d(c.st));
    }
    EXPECT_EQ(linhas50("000014").size(), 2u);
    EXPECT_EQ(linhas50("000015").size(), 1u) << "no 1200 row when the operation keeps ICMS out of the books";
    EXPECT_TRUE(linhas50("000025").empty()) << "a transport document without items is record 70";
    EXPECT_TRUE(linhas50("000026").empty()) << "series A";
    EXPECT_TRUE(linhas50("000029").empty()) << "operation outside the books";
    EXPECT_TRUE(linhas50("000030").empty()) << "outside the period";
    EXPECT_EQ(linhas50("000019").front().modelonf, S("55"));
    EXPECT_EQ(linhas50("234567").front().modelonf, S("01")) << "blank model";
    EXPECT_EQ(linhas50("234567").front().CGC, S("12345678000195"));
    EXPECT_EQ(linhas50("234567").front().DataEmissao, S("20240302")) << "the entry date";
}

TEST_F(NotasEntradaBanco, LinhasDeItensDespesasEFrete)
{
    roda();
    struct Caso
    {
        const char *numnf, *item, *cfop, *cst, *codprod, *qtd, *valor, *desconto, *base, *baseSubst, *ipi,
            *aliq;
    } casos[] = {
        {"234567", "001", "1102", "000", "000010", "2", "100", "19", "81", "0", "0", "1800"},
        {"234567", "002", "1102", "060", "000020", "1", "10", "1", "0", "0", "0", "0000"},
        {"000012", "001", "1102", "000", "000010", "2", "100", "19", "100", "0", "0", "1800"},
        {"000013", "999", "1102", " ", "              ", "1", "30", "0", "0", "0", "0", "0000"},
        {"000014", "991", "1102", " ", "              ", "1", "50", "0", "50", "0", "0", "1200"},
        {"000015", "991", "1102", " ", "              ", "1", "50", "0", "0", "0", "0", "0000"},
        {"000018", "999", "1102", " ", "              ", "1", "15", "0", "0", "0", "0", "0000"},
        {"000019", "001", "1403", "000", "000030", "1", "100", "0", "0", "130", "0", "0000"},
        {"000021", "001", "1403", "000", "000030", "1", "100", "0", "0", "143", "10", "0000"},
        {"000023", "001", "2353", "000", "000010", "1", "10", "0", "10", "0", "0", "1200"},
        {"000028", "001", "1102", "000", "P00001", "1", "10", "0", "0", "0", "0", "0000"},
        {"000028", "002", "1102", "000", "P00001", "1", "10", "0", "0", "0", "0", "0000"},
        {"000501", "001", "1556", "000", "M000077", "1", "40", "0", "40", "0", "0", "1800"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.numnf) + " item " + c.item);
        const auto linhas = linhas54(c.numnf);
        const auto it = std::find_if(linhas.begin(), linhas.end(),
                                     [&c](const Registro54 &l) { return l.Item == QLatin1String(c.item); });
        ASSERT_NE(it, linhas.end());
        EXPECT_EQ(it->cfop, QLatin1String(c.cfop));
        EXPECT_EQ(it->cst, QLatin1String(c.cst));
        EXPECT_EQ(it->codprod, QLatin1String(c.codprod));
        EXPECT_EQ(it->quantidade, d(c.qtd));
        EXPECT_EQ(it->valortotal, d(c.valor));
        EXPECT_EQ(it->desconto, d(c.desconto));
        EXPECT_EQ(it->basecalc, d(c.base));
        EXPECT_EQ(it->basesubst, d(c.baseSubst));
        EXPECT_EQ(it->valoripi, d(c.ipi));
        EXPECT_EQ(it->aliqicms, QLatin1String(c.aliq));
    }
    // Every line belongs to a record 50 of the same invoice and CFOP.
    for (const Registro54 &l : dm.Tipo54.linhas()) {
        const auto dono =
            std::find_if(dm.Tipo50.linhas().begin(), dm.Tipo50.linhas().end(), [&l](const Registro50 &r) {
                return r.numnf == l.numnf && r.cfop == l.cfop && r.SerieNf == l.serienf;
            });
        EXPECT_NE(dono, dm.Tipo50.linhas().end()) << l.numnf.toStdString() << " " << l.Item.toStdString();
    }
    EXPECT_TRUE(linhas54("000025").empty());
}

TEST_F(NotasEntradaBanco, SubstituicaoIpiEDocumentosDeTransporte)
{
    roda();
    const struct
    {
        const char *numnf, *base, *icms;
    } st[] = {{"000503", "52", "5"},
              {"000019", "130", "20"},
              {"000020", "130", "20"},
              {"000021", "143", "20"},
              {"000032", "65", "10"}};
    ASSERT_EQ(dm.Tipo53.tamanho(), 5)
        << "a material marked in its register and a product marked on its register "
           "count; an invoice without the tax does not";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(st[i].numnf);
        EXPECT_EQ(dm.Tipo53[i].numnf, QLatin1String(st[i].numnf));
        EXPECT_EQ(dm.Tipo53[i].basecalc, d(st[i].base));
        EXPECT_EQ(dm.Tipo53[i].vlricms, d(st[i].icms));
        EXPECT_EQ(dm.Tipo53[i].CodAntecipacao, S("4"));
    }
    const Registro50 *semImposto = linha50("000033", "1403", "1800");
    ASSERT_NE(semImposto, nullptr) << "marked items of an invoice without the tax keep their own ICMS";
    EXPECT_EQ(semImposto->basecalc, Decimal(50));
    const auto ipi = std::find_if(dm.Tipo51.linhas().begin(), dm.Tipo51.linhas().end(),
                                  [](const Registro51 &l) { return l.numnf == QLatin1String("000016"); });
    ASSERT_NE(ipi, dm.Tipo51.linhas().end());
    EXPECT_EQ(ipi->vlrtotal, Decimal(0));
    EXPECT_EQ(ipi->BaseIPI, Decimal(0));
    EXPECT_EQ(ipi->valoripi, Decimal(150));

    struct Caso
    {
        const char *numero, *modelo, *cfop, *ciffob, *total, *base, *icms, *outras, *serie;
    } casos[] = {
        {"000025", "10", "1353", "1", "80", "80", "9.6", "0", "1"},
        {"000031", "08", "1353", "1", "25", "0", "0", "0", "1"},
        {"000777", "08", "1353", "0", "100", "0", "0", "60", ""},
        {"000778", "10", "1353", "2", "50", "50", "6", "0", ""},
        {"000783", "08", "1353", "2", "15", "15", "1.8", "0", ""},
    };
    ASSERT_EQ(dm.Tipo70.tamanho(), 5) << "CIF, zero freight, GeraLivros 2 and a non-digit CFOP give none; "
                                         "two invoices on one bill give one";
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        const auto it =
            std::find_if(dm.Tipo70.linhas().begin(), dm.Tipo70.linhas().end(),
                         [&c](const Registro70 &l) { return l.Numero == QLatin1String(c.numero); });
        ASSERT_NE(it, dm.Tipo70.linhas().end());
        EXPECT_EQ(it->Modelo, QLatin1String(c.modelo));
        EXPECT_EQ(it->CFOP, QLatin1String(c.cfop));
        EXPECT_EQ(it->ciffob, QLatin1String(c.ciffob));
        EXPECT_EQ(it->VlrTotal, d(c.total));
        EXPECT_EQ(it->BaseCalc, d(c.base));
        EXPECT_EQ(it->VlrIcms, d(c.icms));
        EXPECT_EQ(it->outras, d(c.outras));
        EXPECT_EQ(it->Serie, QLatin1String(c.serie));
        const auto sapi =
            std::find_if(dm.Tipo88SP04.linhas().begin(), dm.Tipo88SP04.linhas().end(),
                         [&c](const Registro88SP04 &l) { return l.Numero == QLatin1String(c.numero); });
        ASSERT_NE(sapi, dm.Tipo88SP04.linhas().end());
        EXPECT_EQ(sapi->ciffob, QLatin1String(c.ciffob));
    }

    TDMSintegra semSapi;
    m_consulta = std::make_unique<ConsultaTipo75Banco>(*s_cx);
    semSapi.Consulta75 = m_consulta.get();
    PGeraDados(*s_cx, sessao(), semSapi, opcoes(false));
    EXPECT_EQ(semSapi.Tipo70.tamanho(), 5);
    EXPECT_TRUE(semSapi.Tipo88SP04.vazia());
    EXPECT_TRUE(semSapi.Tipo88SP03.vazia());
}

TEST_F(NotasEntradaBanco, AvisosUmaVezCadaENenhumParaOQueConfere)
{
    roda();
    const QStringList &m = dm.Mensagens();
    for (const char *esperado : {"Nota Fiscal 000022, Serie 1 com natureza de operação dentro do estado para "
                                 "fornecedor fora do estado",
                                 "Nota Fiscal de Entrada 000022, Serie 1 com natureza de operação dentro do "
                                 "estado para fornecedor fora "
                                 "do estado",
                                 "Nota Fiscal de Entrada 000023, Serie 1 com natureza de operação dentro do "
                                 "estado para fornecedor fora "
                                 "do estado",
                                 "Cidade do fornecedor SEM CIDADE LTDA não foi encontrada!!!",
                                 "Produto 000404 Não Encontrado !!!\rSera gerado como PRODUTO AVULSO",
                                 "Cidade do cliente FRETES SEM CIDADE não foi encontrada!!!",
                                 "Conhecimento 000783, Serie  com natureza de operação fora do estado para "
                                 "fornecedor dentro do estado"}) {
        EXPECT_EQ(m.count(QString::fromUtf8(esperado)), 1) << esperado;
    }
    EXPECT_FALSE(m.contains(S("Nota Fiscal 000023, Serie 1 com natureza de operação dentro do estado para "
                              "fornecedor fora do estado")))
        << "a transport document's header is not checked";
    EXPECT_EQ(std::count_if(m.begin(), m.end(), [](const QString &t) { return t.contains(S("234567")); }), 0)
        << "5102 from the branch's state becomes 1102 without warning";
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const QString &t) {
        return t.startsWith(S("Conhecimento 000782")) && t.contains(S("-353"));
    })) << "a CFOP that is no number is warned about and its bill left out, the run goes on";
}

// GAM-57 waits for its inventory gatherer on the form; the entries' part of it, called as the run will.
TEST_F(NotasEntradaBanco, RegistrosGamDosItensEmTanque)
{
    m_consulta = std::make_unique<ConsultaTipo75Banco>(*s_cx);
    dm.Consulta75 = m_consulta.get();
    dm.MostrarMensagens = true;
    dm.DataInicial = S("01/03/2024");
    dm.UFEmpresa = S("SP");
    dm.CNPJEmpresa = S("11222333000181");
    OpcoesGeracao o = opcoes(false);
    o.GeraGAM = true;
    QStringList passos;
    std::pair<int, int> ultimaContagem;
    dm.Progresso = [&](const QString &passo, int feito, int total) {
        passos << passo;
        if (total > 0) {
            ultimaContagem = {feito, total};
        }
    };
    PColetaNotasEntrada(*s_cx, sessao(), o, dm);
    const QStringList esperados = {S("Verificando Notas de Entrada (Banco Local)"),
                                   S("Verificando Notas de Entrada 000501"),
                                   S("Verificando Notas de Entrada"),
                                   S("Verificando Notas de Entrada 234567"),
                                   S("Verificando Conhecimento de Transporte"),
                                   S("Verificando Conhecimento de Transporte 000783")};
    for (const QString &p : esperados) {
        EXPECT_TRUE(passos.contains(p)) << p.toStdString();
    }
    EXPECT_LT(passos.indexOf(esperados[1]), passos.indexOf(esperados[2])) << "the local register first";
    EXPECT_EQ(ultimaContagem.first, ultimaContagem.second) << "the gauge ends full";
    ASSERT_EQ(dm.Tipo88CGam.tamanho(), 3) << "the tank's product on the three substitution-tax invoices";
    const struct
    {
        const char *numero, *base;
    } gam[] = {{"000019", "130"}, {"000020", "130"}, {"000021", "143"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dm.Tipo88CGam[i].Numero, QLatin1String(gam[i].numero));
        EXPECT_EQ(dm.Tipo88CGam[i].Item, S("001"));
        EXPECT_EQ(dm.Tipo88CGam[i].BaseSubst, d(gam[i].base));
        EXPECT_EQ(dm.Tipo88DGam[i].Numero, QLatin1String(gam[i].numero));
    }
    EXPECT_EQ(dm.Tipo88DGam.tamanho(), 3);
    ASSERT_EQ(dm.Tipo88EGam.tamanho(), 7) << "one per product, a tank's or not";
    for (const Registro88EGam &l : dm.Tipo88EGam.linhas()) {
        EXPECT_EQ(l.CodSef, l.CodProd == QLatin1String("000030") ? S("GC01") : S("00000"))
            << l.CodProd.toStdString();
    }
}

TEST_F(NotasEntradaBanco, FilialEPeriodoSaoValoresNuncaSql)
{
    shell::Sessao s = sessao();
    s.CodEmpresaAtual = S("0'"); // a quote is part of the value
    for (const QString &tabela : {kTabelaProdutos, kTabelaMateriais, S("NFENTRC WHERE 1=1 --")}) {
        EXPECT_TRUE(FNotasEntradaPeriodo(*s_cx, tabela, s, marco(1), marco(31), true).empty());
    }
    EXPECT_EQ(
        FNotasEntradaPeriodo(*s_cx, S("NFENTRC; DROP TABLE NFENTRC"), sessao(), marco(1), marco(31), true)
            .size(),
        FNotasEntradaPeriodo(*s_cx, kTabelaProdutos, sessao(), marco(1), marco(31), true).size())
        << "any other register name reads the main one";
}

TEST_F(NotasEntradaBanco, VariantesDaInstalacaoPeloNomeDaEmpresa)
{
    m_consulta = std::make_unique<ConsultaTipo75Banco>(*s_cx);
    dm.Consulta75 = m_consulta.get();
    dm.DataInicial = S("01/03/2024");
    dm.UFEmpresa = S("SP");
    shell::Sessao s = sessao();
    s.NomeEmpresaPrincipal = S(" Posto Central ");
    OpcoesGeracao o = opcoes(false);
    o.VarianteCfopCabecalho = S(" Posto");
    o.VarianteFreteCodigo2 = S("POSTO CENTRAL");
    PColetaNotasEntrada(*s_cx, s, o, dm);
    EXPECT_TRUE(linhas54("000501").empty()) << "CFOP x556 written from the header alone";
    ASSERT_EQ(linhas50("000501").size(), 1u);
    EXPECT_EQ(linhas50("000501").front().aliqicms, S("0000"));
    const auto doc = std::find_if(dm.Tipo70.linhas().begin(), dm.Tipo70.linhas().end(),
                                  [](const Registro70 &l) { return l.Numero == QLatin1String("000025"); });
    ASSERT_NE(doc, dm.Tipo70.linhas().end());
    EXPECT_EQ(doc->ciffob, S("2"));
    EXPECT_FALSE(linhas54("234567").empty()) << "other CFOPs keep their items";

    TDMSintegra semVariante;
    semVariante.Consulta75 = m_consulta.get();
    semVariante.DataInicial = S("01/03/2024");
    s.NomeEmpresaPrincipal = S("OUTRA EMPRESA");
    PColetaNotasEntrada(*s_cx, s, o, semVariante);
    EXPECT_EQ(semVariante.Tipo54.linhas().size(), dm.Tipo54.linhas().size() + 1);
}

// A materials database apart from the main one: its invoices, items and freight bills are read there only
// (the main database here has no materials tables at all), and record 75 finds its materials there.
TEST(NotasEntradaBancoLocal, MateriaisSoNoBancoLocal)
{
    teste::BancoTeste principal, local;
    auto cx = principal.conectar();
    auto cxLocal = local.conectar();
    fixture(*cxLocal);
    fixture(*cx);
    cx->executarDireto(S("DROP TABLE NFENTRIMAT"));
    cx->executarDireto(S("DROP TABLE NFENTRCMAT"));
    cx->executar(S("DELETE FROM MATERIAIS"));
    TDMSintegra dm;
    ConsultaTipo75Banco c75(*cx, cxLocal.get());
    dm.Consulta75 = &c75;
    OpcoesGeracao o = opcoes(true);
    o.CnCorvaneLocal = cxLocal.get();
    PGeraDados(*cx, sessao(), dm, o);
    const auto item = std::find_if(dm.Tipo54.linhas().begin(), dm.Tipo54.linhas().end(),
                                   [](const Registro54 &l) { return l.numnf == QLatin1String("000501"); });
    ASSERT_NE(item, dm.Tipo54.linhas().end());
    EXPECT_EQ(item->codprod, S("M000077"));
    EXPECT_TRUE(std::any_of(dm.Tipo70.linhas().begin(), dm.Tipo70.linhas().end(), [](const Registro70 &l) {
        return l.Numero == QLatin1String("000783");
    })) << "the materials' freight bill";
    EXPECT_TRUE(std::any_of(dm.Tipo75.linhas().begin(), dm.Tipo75.linhas().end(),
                            [](const Registro75 &l) { return l.CodProd == QLatin1String("M000077"); }));
}

// The whole entry side of the month through the writer: the independent checker accepts every line and
// the file is the reviewed one.
TEST_F(NotasEntradaBanco, MesInteiroConfereComODourado)
{
    roda();
    CabecalhoArquivo cab;
    cab.DataIni = QDate(2024, 3, 1);
    cab.DataFim = QDate(2024, 3, 31);
    cab.Numero = S("120");
    cab.Contato = S("FULANO");
    cab.Telefone = S("1932320000");
    GravadorSintegra g(dm, cab, {}, {});
    const QByteArray arquivo = g.gera();
    const QStringList erros = conferidor::confereArquivo(arquivo, dm.VersaoLayout);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const QString caminho = QStringLiteral(CORVANE_DADOS_SINTEGRA "/entradas_mes.txt");
    if (qEnvironmentVariableIntValue("CORVANE_REGRAVA_DOURADOS") == 1) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(arquivo);
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo, f.readAll());
}

} // namespace
