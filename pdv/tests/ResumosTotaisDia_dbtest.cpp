#include "pdv/relatorios/ResumosTotaisDia.h"

#include "pdv/tests/support/DiaTotais.h"

#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_PDV
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The summaries of the day totals, each written alone on a job of its own.
class ResumosTotaisDiaTest : public teste::DiaTotais
{
protected:
    using Secao = void (*)(db::Conexao &, const shell::Sessao &, ContextoTotaisDia &,
                           impressao::TPrintFast &);

    // Without `cabecalho` the job starts with its automatic page header off.
    QStringList escreve(ContextoTotaisDia &c, std::initializer_list<Secao> secoes, int linhasPagina = 500,
                        bool cabecalho = false)
    {
        PPreparaContexto(c);
        c.executando = true;
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.PageHeader = cabecalho;
        pf.QtLines = linhasPagina;
        pf.PageWidth = 159;
        pf.HeaderData.Title1 = S("Totais do PDV");
        pf.relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(18, 0)); };
        EXPECT_TRUE(pf.FIniciaImpressao());
        for (Secao s : secoes)
            s(*cx, sessao, c, pf);
        cabecalhoLigado = pf.PageHeader;
        QStringList t = pf.textoPreview();
        pf.PFinaliza();
        while (!t.isEmpty() && t.last().trimmed().isEmpty())
            t.removeLast();
        return t;
    }
    QStringList escreve(std::initializer_list<Secao> secoes)
    {
        ContextoTotaisDia c = contexto();
        return escreve(c, secoes);
    }

    bool cabecalhoLigado = true;
};

TEST_F(ResumosTotaisDiaTest, PaginaDosResumos)
{
    exec("INSERT INTO LIBERAORC (CODEMPRESA, CODORC, USUARIO) VALUES ('01', '00000077', 'MARIA')");
    ContextoTotaisDia c = contexto();
    c.totais.frete = D("10");
    c.totais.cheque = D("50");
    c.totais.preDatado = D("100");
    const QStringList t = escreve(c,
                                  {PImprimeConvenios, PImprimePrazos, PImprimeCheques,
                                   PImprimeAutorizacoesDesconto, PImprimeTotaisUsuario},
                                  40);
    comparaComDados(S("ResumosTotaisDia.txt"), t.join(u'\n').toUtf8() + '\n');
}

// Sales without an agreement make one line with an empty name; 10% off 100,00 nets 90,00.
TEST_F(ResumosTotaisDiaTest, Convenios)
{
    exec("UPDATE ENCEFAT SET VLRCONVENIO = 100 WHERE CODPEDIDO = '00000101'");
    const QStringList t = escreve({PImprimeConvenios});
    EXPECT_EQ(t.mid(1),
              (QStringList{linha({{0, S("CONVENIO:")}, {34, S("     BRUTO")}, {46, S("   LIQUIDO")}}),
                           linha({{34, S("      0,00")}, {46, S("      0,00")}}),
                           linha({{0, S("CONVENIO A")}, {34, S("    100,00")}, {46, S("     90,00")}}),
                           linha({{0, S("TOTAIS -->")}, {34, S("    100,00")}, {46, S("     90,00")}})}));
}

// A sale split among agreements counts under each with its own amount.
TEST_F(ResumosTotaisDiaTest, ConvenioDividido)
{
    exec("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR) VALUES "
         "('01', "
         "'55', '00000101', '0001', '1', 30)");
    exec("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR) VALUES "
         "('01', "
         "'55', '00000101', '0002', '1', 10)");
    const QString t = escreve({PImprimeConvenios}).join(u'\n');
    EXPECT_TRUE(t.contains(linha({{0, S("CONVENIO A")}, {34, S("     30,00")}, {46, S("     27,00")}})));
    EXPECT_TRUE(t.contains(linha({{0, S("CARTAO B")}, {34, S("     10,00")}, {46, S("     10,00")}})));
    EXPECT_TRUE(t.contains(linha({{0, S("TOTAIS -->")}, {34, S("     40,00")}, {46, S("     37,00")}})));
}

TEST_F(ResumosTotaisDiaTest, PrazoSemCadastroEOutrosPrazos)
{
    exec("UPDATE PEDIDOC SET CODPRAZO = '099' WHERE CODPEDIDO = '00000102'");
    ContextoTotaisDia c = contexto();
    c.totais.frete = D("10");
    const QStringList t = escreve(c, {PImprimePrazos});
    EXPECT_EQ(t.value(1), linha({{0, S("** TOTAL  DO FRETE **:")}, {22, S("     10,00")}}));
    EXPECT_TRUE(t.contains(linha({{0, S("          2")}, {15, S("001")}, {65, S("    180,00")}})))
        << t.join(u'\n').toStdString();
    EXPECT_TRUE(t.contains(linha({{0, S("          1")}, {15, S("OUTROS PRAZOS")}, {65, S("    250,00")}})));
}

// Entered on another day than its issue, a cheque is pre-dated; the counter's cheques that differ
// from the closed orders' by more than 0,02 raise the warning, unless a seller or user is typed.
TEST_F(ResumosTotaisDiaTest, ChequesPreDatadosEAviso)
{
    struct Caso
    {
        const char *cheque, *preDatado, *usuario;
        bool aviso;
    } casos[] = {{"50", "100", "", false},
                 {"50", "99.99", "", false},
                 {"50", "99.97", "", true},
                 {"50", "0", "", true},
                 {"50", "0", "JOAO", false}};
    for (const Caso &k : casos) {
        ContextoTotaisDia c = contexto();
        c.totais.cheque = D(k.cheque);
        c.totais.preDatado = D(k.preDatado);
        c.filtros.usuario = S(k.usuario);
        const QStringList t = escreve(c, {PImprimeCheques});
        SCOPED_TRACE(std::string(k.preDatado) + k.usuario);
        EXPECT_EQ(t.filter(S("CHEQUES (GERAL)")).size(), 1);
        EXPECT_EQ(t.filter(S("CHEQUES (SOMENTE PDV)")).size(), 1);
        EXPECT_EQ(t.filter(linha({{98, S("TOTAL CH. A VISTA -->")}, {120, S("       50,00")}})).size(), 2);
        EXPECT_EQ(t.filter(linha({{102, S("TOTAL CH. PRE -->")}, {120, S("      100,00")}})).size(), 2);
        EXPECT_EQ(t.filter(S("ATENCAO: O total dos cheques de PDV")).size(), k.aviso ? 1 : 0);
    }
}

// The discounts page turns the automatic header off for good.
TEST_F(ResumosTotaisDiaTest, AutorizacoesSemCabecalhoDepois)
{
    exec("INSERT INTO LIBERAORC (CODEMPRESA, CODORC, USUARIO) VALUES ('01', '00000077', 'MARIA')");
    ContextoTotaisDia c = contexto();
    const QStringList t =
        escreve(c, {PImprimeConvenios, PImprimeAutorizacoesDesconto, PImprimeTotaisUsuario}, 14, true);
    EXPECT_FALSE(cabecalhoLigado);
    EXPECT_EQ(t.filter(S("Totais do PDV")).size(), 1) << t.join(u'\n').toStdString();
    EXPECT_TRUE(t.contains(linha({{0, S("01")},
                                  {5, S("00000105")},
                                  {21, S("     75,00")},
                                  {33, S("      0,00")},
                                  {45, S("      5,00")},
                                  {58, S("     75,00")},
                                  {80, S("MARIA")}})));
    EXPECT_TRUE(t.contains(linha({{0, S("JOAO")}, {18, S("2")}})));
    EXPECT_TRUE(t.contains(linha({{0, S("MARIA")}, {18, S("1")}})));
}

} // namespace
