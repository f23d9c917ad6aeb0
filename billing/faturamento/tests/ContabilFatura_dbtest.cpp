// The accounting of an invoicing: the operation's lines written at once (two LANCCTB rows) or
// deferred (CONTABILIZACAOFUTURA), their values and histories from the invoicing's rows, and the
// whole integration refused when one line cannot be written.
#include "billing/faturamento/ContabilFatura.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/SessaoFatura.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::linhasTexto;

namespace {

shell::Sessao sessao()
{
    return teste::sessaoFatura();
}

void executa(db::Conexao &cx, std::initializer_list<const char *> sqls)
{
    for (const char *sql : sqls)
        cx.executar(QString::fromUtf8(sql));
}

// Invoice 00000123 of order 00000100 for client 00000001 (MARIA), 150.00; accounts 10 (client) and
// 20 (sales); history 1 with two placeholders.
void prepara(db::Conexao &cx, const char *tipo)
{
    executa(
        cx,
        {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, GERACTB) VALUES ('001', 'VENDA', '2', "
         "'S', 'S')",
         "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, TOTALPEDIDO) VALUES "
         "('01', '51', '00000100', '00000001', '001', 150)",
         "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TOTALNF) VALUES ('01', '00000123', 'U', "
         "'00000100', 150)",
         "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('01', '2026-03-01', "
         "'2026-03-31') MATCHING (CODEMPRESA)",
         "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (10, "
         "'1.1.02.001', 'A', 'D', 'I')",
         "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (20, "
         "'3.1.01.001', 'A', 'C', 'I')",
         "INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('CLI', '01', 'CR', "
         "10)",
         "INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('VENDAS', '01', "
         "'CR', 20)",
         "INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO) VALUES ('00001', 'NF *NOTA DE *CLIENTE')"});
    cx.executar(
        S("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) VALUES ('01', '001', "
          "'TFFatura', :T)"),
        {{S("T"), QString::fromUtf8(tipo)}});
}

void linha(db::Conexao &cx, const char *formula, const char *debito = "CLI", const char *credito = "VENDAS")
{
    cx.executar(S("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, FORM, DEBITO, CREDITO, CODIGOHIS, FORMULA, "
                  "FORMULAHISTPD1, FORMULAHISTPD2) VALUES ('01', '001', 'TFFatura', :D, :C, '1', :F, "
                  "'TAB_NFSAIDC.NUMNF', 'Tab_Cliente.Nome')"),
                {{S("D"), QString::fromUtf8(debito)},
                 {S("C"), QString::fromUtf8(credito)},
                 {S("F"), QString::fromUtf8(formula)}});
}

EntradaContabilFatura entrada()
{
    EntradaContabilFatura e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000100");
    e.codCliente = S("00000001");
    e.codOper = S("001");
    e.geraCtb = true;
    e.dtEmissao = QDate(2026, 3, 10);
    e.numNF = S("00000123");
    e.serie = S("U");
    return e;
}

ResultadoContabilFatura gera(db::Conexao &cx, const EntradaContabilFatura &e = entrada())
{
    ResultadoContabilFatura r;
    shell::PExecutaUnidade(cx, [&] { r = FGerarContabil(cx, sessao(), e); });
    return r;
}

} // namespace

// "1": each line two rows of one entry number (credit 0, debit 1), the invoice number as document,
// the history's placeholders filled by the invoice number and the client's name; a line worth 0
// writes nothing; the invoice keeps the entries' operation number.
TEST(ContabilFatura, ImediatoDuasLinhasPorLancamentoEHistoricoPreenchido)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx, "1");
    linha(*cx, "TAB_NFSAIDC.TOTALNF");
    linha(*cx, "TAB_PEDIDOC.TOTALPEDIDO - 150");
    const ResultadoContabilFatura r = gera(*cx);
    EXPECT_EQ(r.lancamentos, 2);
    EXPECT_EQ(r.numOrd.size(), 12);
    EXPECT_EQ(
        linhasTexto(*cx,
                    S("SELECT SEQUENCIA, NATUREZA, CONTAREDU, CONTAANAL, TIPOLANC, "
                      "CAST(VALORLANC AS NUMERIC(15,2)), CODIGOHIS, HISTORICO, DT_LANC, CODDOCTO, USUARIO "
                      "FROM LANCCTB ORDER BY SEQUENCIA")),
        (QStringList{S("0|C|20|3.1.01.001|D|150.00|00001|NF 00000123 DE MARIA|10/03/2026|00000123|JOSE"),
                     S("1|D|10|1.1.02.001|D|150.00|00001|NF 00000123 DE MARIA|10/03/2026|00000123|JOSE")}));
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT COUNT(DISTINCT NUMEROLANC), MIN(NUMORD), MIN(CHAR_LENGTH(DATAHORA)) FROM "
                           "LANCCTB")),
        QStringList{S("1|") + r.numOrd + S("|12")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMORDCTB FROM NFSAIDC")), QStringList{r.numOrd});
}

// "2": one deferred row per line, origin "07", the key branch, type, order and client; no LANCCTB.
TEST(ContabilFatura, PosteriorGravaContabilizacaoFutura)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx, "2");
    linha(*cx, "TAB_NFSAIDC.TOTALNF * 0.1");
    const ResultadoContabilFatura r = gera(*cx);
    EXPECT_EQ(r.futuros, 1);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM LANCCTB")), QStringList{S("0")});
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, CONTAREDUDEB, CONTAREDUCRED, "
                           "HISTORICO, DATALANCAMENTO, CAST(VALORLANCAMENTO AS NUMERIC(15,2)), USUARIO, "
                           "NUMORD, COALESCE(SITUACAO, '') FROM CONTABILIZACAOFUTURA")),
        QStringList{S("01|07|01$%$51$%$00000100$%$00000001$%$|10|20|NF 00000123 DE MARIA|10/03/2026|15.00|"
                      "JOSE|") +
                    r.numOrd + S("|")});
}

// A line of another company posts there and is held to that company's accounting period.
TEST(ContabilFatura, EmpresaDaLinhaEOSeuPeriodo)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx, "1");
    linha(*cx, "TAB_NFSAIDC.TOTALNF");
    cx->executar(S("UPDATE INTCONTABILI SET CODEMPRESAINTCTB = '02'"));
    gera(*cx);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT CODEMPRESA FROM LANCCTB")), QStringList{S("02")});
    executa(
        *cx,
        {"DELETE FROM LANCCTB", "UPDATE NFSAIDC SET NUMORDCTB = NULL",
         "INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('02', '2026-01-01', '2026-01-31')"});
    EXPECT_THROW(gera(*cx), shell::ErroNegocio);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM LANCCTB")), QStringList{S("0")});
}

// Another kind writes no entry, its lines not computed (a broken one refuses nothing), but the invoice
// keeps the number; an operation without accounting writes nothing at all.
TEST(ContabilFatura, SemContabilizacaoNaoGravaNada)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx, "3");
    linha(*cx, "TAB_NFSAIDC.TOTALNF", "NENHUMA");
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMORDCTB FROM NFSAIDC")), QStringList{gera(*cx).numOrd});
    executa(*cx, {"UPDATE NFSAIDC SET NUMORDCTB = NULL"});
    EntradaContabilFatura semCtb = entrada();
    semCtb.geraCtb = false;
    EXPECT_TRUE(gera(*cx, semCtb).numOrd.isEmpty());
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COALESCE(NUMORDCTB, '') FROM NFSAIDC")), QStringList{S("")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT (SELECT COUNT(*) FROM LANCCTB) + (SELECT COUNT(*) FROM "
                                 "CONTABILIZACAOFUTURA) FROM RDB$DATABASE")),
              QStringList{S("0")});
}

// All or nothing: a line that cannot be written (a formula naming what the invoicing does not
// offer, an account not mapped, a date outside the period) refuses the integration with its reason,
// and the lines before it are rolled back with the rest.
TEST(ContabilFatura, LinhaQueFalhaDesfazTudo)
{
    struct Caso
    {
        const char *formula, *debito, *motivo;
        bool foraDoPeriodo;
    };
    const Caso casos[] = {
        {"TAB_CONTAS.SALDO", "CLI", "Não irá realizar integração contábil para esta NF!", false},
        {"TAB_NFSAIDC.TOTALNF", "NENHUMA", "Conta Contábil de Crédito ou a de Débito não foi encontrada",
         false},
        {"TAB_NFSAIDC.TOTALNF", "CLI", "Data de Emissão fora do período de lançamentos!", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.formula);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        prepara(*cx, "1");
        linha(*cx, "TAB_PEDIDOC.TOTALPEDIDO");
        linha(*cx, c.formula, c.debito);
        EntradaContabilFatura e = entrada();
        if (c.foraDoPeriodo)
            e.dtEmissao = QDate(2026, 4, 2);
        try {
            gera(*cx, e);
            ADD_FAILURE() << "accepted";
        } catch (const shell::ErroNegocio &erro) {
            EXPECT_TRUE(erro.texto().startsWith(S("Não foi possível gerar a integração contábil \r")))
                << qPrintable(erro.texto());
            EXPECT_TRUE(erro.texto().contains(QString::fromUtf8(c.motivo))) << qPrintable(erro.texto());
        }
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM LANCCTB")), QStringList{S("0")});
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COALESCE(NUMORDCTB, '') FROM NFSAIDC")), QStringList{S("")});
    }
}

// An entry number that cannot be drawn refuses the invoicing instead of posting entry 0.
TEST(ContabilFatura, SemNumeroDeLancamentoFalha)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx, "1");
    linha(*cx, "TAB_NFSAIDC.TOTALNF");
    executa(*cx, {"DROP SEQUENCE G_NLANCCTB"});
    try {
        gera(*cx);
        ADD_FAILURE() << "accepted";
    } catch (const shell::ErroNegocio &erro) {
        EXPECT_TRUE(erro.texto().contains(S("número do lançamento contábil"))) << qPrintable(erro.texto());
    }
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM LANCCTB")), QStringList{S("0")});
}

// A formula reads only the invoicing's rows: another table's name is unknown to it.
TEST(ContabilFatura, FormulaSoLeOsDadosDoFaturamento)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx, "1");
    const DadosFormulaFatura dados = PAbreDadosFormulaFatura(*cx, entrada());
    EXPECT_EQ(shell::FCalculaFormula(S("TAB_CLIENTE.NOME + ' ' + TAB_PEDIDOC.NOME"), dados.identificador()),
              S("MARIA MARIA"));
    EXPECT_EQ(shell::FCalculaFormula(S("TAB_CDOPERC.CODOPER"), dados.identificador()), S("001"));
    for (const char *f : {"TAB_CADUSUA.SENHA", "TAB_LANCCTB.VALORLANC", "RDB$DATABASE.RDB$RELATION_ID"})
        EXPECT_THROW(shell::FCalculaFormula(QString::fromUtf8(f), dados.identificador()), shell::ErroNegocio)
            << f;
}

TEST(ContabilFatura, MarcadoresDoHistorico)
{
    const shell::IdentificadorFormula id =
        [](const QString &nome,
           const std::vector<shell::ValorFormula> &) -> std::optional<shell::ValorFormula> {
        if (nome == u"A")
            return shell::ValorFormula{S("um")};
        return std::nullopt;
    };
    struct Caso
    {
        const char *texto;
        QStringList formulas;
        const char *resultado;
    };
    const Caso casos[] = {
        {"X *P e *Q.", {S("A"), S("A")}, "X um e um."},
        {"X *P e *Q.", {S("A"), S("B")}, "X um e *Q."}, // B is unknown: its placeholder stays
        {"X *P*Q fim", {S("A")}, "X *Pum fim"},         // a new "*" starts the placeholder again
        {"sem marcador", {S("A")}, "sem marcador"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FPreencheHistoricoFatura(QString::fromUtf8(c.texto), c.formulas, id),
                  QString::fromUtf8(c.resultado))
            << c.texto;
}
