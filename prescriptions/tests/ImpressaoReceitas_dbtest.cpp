#include "prescriptions/ImpressaoReceitas.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_RECEITAS
#include "printing/tests/Golden.h"

#include <gtest/gtest.h>

using namespace receitas;

namespace {

ReceitaImpressa receitaExemplo()
{
    ReceitaImpressa r;
    r.Codigo = QStringLiteral("00000001");
    r.CodPedido = QStringLiteral("00000123");
    r.TipoPedido = QStringLiteral("55");
    r.CodEmpresa = QStringLiteral("01");
    r.NomeEmpresa = QStringLiteral("OTICA MATRIZ");
    r.CodVendedor = QStringLiteral("000007");
    r.NomeVendedor = QStringLiteral("MARIA SOUZA");
    r.NumReceita = 15;
    r.DataReceita = QDate(2025, 3, 8);
    r.DataProgLaboratorio = QDate(2025, 3, 14);
    r.CodStatusReceita = QStringLiteral("01");
    r.StatusReceita = QStringLiteral("STAND BY");
    r.CodCliente = QStringLiteral("00000042");
    r.NomePaciente = QStringLiteral("JOAO DA SILVA");
    r.CodMedico = QStringLiteral("00000003");
    r.NomeMedico = QStringLiteral("DRA. ANA PAULA CARVALHO DE MELO");
    r.Tratamento = QStringLiteral("ANTIRREFLEXO");
    r.Cor = QStringLiteral("INCOLOR");
    r.Observacao = QStringLiteral("ENTREGAR COM ESTOJO");
    GrupoImpresso &lod = r.grupos[0];
    lod.produto = QStringLiteral("000101 - LENTE MONOFOCAL 1.56 -- 0000 | GRADE PADRÃO");
    lod.esferico = D("2");
    lod.cilindrico = D("-1.25");
    lod.eixo = D("90");
    lod.dp = D("31.5");
    lod.adicao = D("2.5");
    lod.lenteEquilibrio = 1;
    GrupoImpresso &loe = r.grupos[1];
    loe.produto = lod.produto;
    loe.esferico = D("-0.75");
    loe.eixo = D("0");
    GrupoImpresso &pod = r.grupos[2];
    pod.produto = QStringLiteral("000102 - LENTE PERTO -- 0102 | 1.50 INCOLOR");
    pod.esferico = D("3");
    pod.adicao = D("1"); // a near group has no addition column value
    return r;
}

} // namespace

TEST(MedidaTexto, SeisColunasComVirgula)
{
    const struct
    {
        const char *valor;
        bool eixo;
        const char *esperado;
    } casos[] = {
        {"2", false, " 02,00"},        {"-1.25", false, "-01,25"}, {"0", false, " 00,00"},
        {"99999", false, "      "},    {"90", true, "   090"},     {"0", true, "   000"},
        {"180", true, "   180"},       {"99999", true, "      "},  {"-12.5", false, "-12,50"},
        {"1234.5", false, "1.234,50"}, // a longer text is not cut
    };
    for (const auto &c : casos)
        EXPECT_EQ(FMedidaTexto(D(c.valor), c.eixo), S(c.esperado)) << c.valor;
}

class ImpressaoReceitasTest : public ::testing::Test
{
protected:
    QByteArray imprime(const std::function<void(impressao::TPrintFast &)> &escreve)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.PageHeader = false;
        pf.QtLines = 200;
        EXPECT_TRUE(pf.FIniciaImpressao());
        escreve(pf);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }
};

// The sheet of a numbered prescription and one without number, cancelled and without lenses.
TEST_F(ImpressaoReceitasTest, FolhaTextoDasReceitas)
{
    ReceitaImpressa sem = receitaExemplo();
    sem.NumReceita = 0;
    sem.Cancelada = true;
    sem.DataProgLaboratorio = QDate();
    sem.grupos = {};
    const QByteArray texto = imprime([&](impressao::TPrintFast &pf) {
        PEscreveReceitasTexto(pf, {receitaExemplo(), sem});
    });
    comparaComDados(QStringLiteral("folha_receitas.txt"), texto);

    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.filter(QStringLiteral("N. Receita: ")).size(), 1);
    EXPECT_EQ(linhas.filter(QStringLiteral("Medico: 00000003 - DRA. ANA PAULA CARVAL ")).size(), 2);
    // The near groups print six blanks as addition, whatever the record holds.
    EXPECT_TRUE(linhas.contains(
        S("| Perto  |OD| 03,00|         |        |         |         |          |         |  Nao    |")));
}

TEST_F(ImpressaoReceitasTest, ListaVaziaAvisaENaoImprime)
{
    shell::MensageiroGravador gravador;
    EXPECT_FALSE(FHaReceitasParaImprimir({}));
    ASSERT_EQ(gravador.mensagens().size(), 1u);
    EXPECT_EQ(gravador.mensagens()[0].texto, QStringLiteral("Nenhuma receita para imprimir."));
    EXPECT_TRUE(FHaReceitasParaImprimir({receitaExemplo()}));
}
