// Reduction Z day data: the writers under a race between processes, and the listing compared with
// its page file (the form itself: station/ui/tests/DadosRedZ_test.cpp).
#include "ListaImpressa.h"
#include "printing/ListaCadastroTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "station/DadosRedZ.h"
#include "station/tests/LinhaRedZ.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using posto::DadosRedZ;

namespace {

const QDate k02(2024, 5, 2);

class DadosRedZTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    // A stored row of `empresa` with its grand total and net sales.
    void grava(const char *empresa, const char *pdv, const QDate &data, const char *total,
               const char *liquido = "0", db::Conexao *c = nullptr)
    {
        teste::gravaLinhaRedZ(c ? *c : *cx.get(), empresa, pdv, data, total, liquido);
    }
    // Nothing here shows a box.
    void TearDown() override
    {
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
};

} // namespace

TEST_F(DadosRedZTest, ListagemComTotais)
{
    grava("01", "0007", k02, "1234567.8", "1500.5");
    grava("01", "0012", k02, "99.99", "0.01");
    grava("00", "0007", QDate(2024, 4, 30), "0", "0");
    grava("02", "0009", k02, "5", "5"); // another branch: not listed
    cx->executar(S("UPDATE ECFGERAL SET CANCELAMENTO = 10, DESCONTOS = 2.5, SANGRIA = 300, SUPRIMENTO = 50, "
                   "ACRESCIMOS = 1000000, ACRESFINAN = 0.75 WHERE PDV = '0012'"));
    shell::PedidoLista p;
    p.esquerda2 = S("POSTO CENTRAL");
    p.esquerda3 = S("CorvanePosto");
    posto::PMontaListaRedZ(p, posto::FPesquisaDadosRedZ(*cx, S("01"), QString(), QDate()));
    const QByteArray texto = testeposto::FListaImpressa(p, QDateTime(QDate(2024, 5, 3), QTime(9, 15)));
    comparaComDados(S("dados_reducao_z.txt"), texto);

    const QStringList l = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    const auto total =
        std::find_if(l.begin(), l.end(), [](const QString &s) { return s.startsWith(S("TOTAIS")); });
    ASSERT_NE(total, l.end());
    EXPECT_EQ(total->mid(29, 16), S("    1.234.667,79"));
    EXPECT_EQ(total->mid(46, 16), S("        1.500,51"));
    EXPECT_EQ(total->mid(131, 14), S("  1.000.000,00"));
    EXPECT_EQ(total->mid(146, 14), S("          0,75"));
    EXPECT_EQ(total->size(), 160);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const QString &s) { return s.startsWith(S("00")); }), 3);
}

// Workstations including the same printer and date at once through the server: one row, every
// other try refused with the message, no other error.
TEST(DadosRedZConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("MesmaChavePorVariosProcessos");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        DadosRedZ d;
        d.codEmpresa = S("01");
        d.pdv = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        d.data = k02;
        d.numUltRed = QStringLiteral("%1").arg(filho, 4, 10, QLatin1Char('0'));
        try {
            posto::PIncluiDadosRedZ(*c, d);
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Dados da Redução já cadastrado !"));
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_FALSE(c->emTransacao());
    }
}

TEST(DadosRedZConcorrentes, MesmaChavePorVariosProcessos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::rodaFilhos(QStringLiteral("DadosRedZConcorrentes.ProcessoFilho"), banco.parametros().banco, 4, 6);
    const db::Resultado r = c->consultar(
        S("SELECT PDV, COUNT(*) AS N FROM ECFGERAL WHERE CODEMPRESA = '01' GROUP BY PDV ORDER BY PDV"));
    ASSERT_EQ(r.quantidade(), 6);
    for (const db::Linha &l : r)
        EXPECT_EQ(l.inteiro(u"N"), 1) << l.texto(u"PDV").toStdString();
}
