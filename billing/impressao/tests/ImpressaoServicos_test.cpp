#include "billing/impressao/ImpressaoNota.h"

#include "billing/impressao/tests/LayoutTeste.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::arquivo;
using teste::coluna;
using teste::memoria;
using teste::parametro;

namespace {

ItemImpressao servico(const QString &cod, const char *total, int pagina = 1, const QString &descricao = {})
{
    ItemImpressao i;
    i.item = FLinhaDe({{QStringLiteral("CODPROD"), cod},
                       {QStringLiteral("QUANTIDADE"), D("1")},
                       {QStringLiteral("PRECOUNIT"), D(total)},
                       {QStringLiteral("TOTALRATEADO"), D(total)},
                       {QStringLiteral("DESCRATEADO"), D("0")},
                       {QStringLiteral("ALIQISS"), D("5")},
                       {QStringLiteral("PAGINA"), std::int64_t(pagina)}});
    i.produto = FLinhaDe(
        {{QStringLiteral("CODPROD"), cod},
         {QStringLiteral("DESCRICAO"), descricao.isEmpty() ? QStringLiteral("SERVICO ") + cod : descricao},
         {QStringLiteral("TIPOPROD"), QStringLiteral("S")}});
    return i;
}

teste::Campo memoriaServico(const QString &nome, int linha, int coluna, int tamanho = 0, int decimais = 0,
                            bool item = false)
{
    teste::Campo c = memoria(nome, linha, coluna, tamanho, decimais);
    c.tipo = QStringLiteral("M");
    c.item = item;
    return c;
}

DadosImpressaoNota dados(std::vector<teste::Campo> campos, std::vector<ItemImpressao> itens)
{
    DadosImpressaoNota d;
    campos.push_back(parametro(QStringLiteral("LinhaInicialItens"), 2));
    d.layoutServicos = teste::layout(campos);
    d.notas = {{FLinhaDe({{QStringLiteral("NUMNF"), QStringLiteral("00000001")}}), std::move(itens)}};
    return d;
}

QStringList retangulo(const DadosImpressaoNota &d, int tamanho = 10, int pagina = 1, int paginas = 1,
                      bool paginado = false)
{
    SaidaGravada s;
    Decimal total;
    PImprimeServicos(s, d, d.notas.front(), 0, 5, tamanho, pagina, paginas, paginado, -1, total);
    return s.linhas();
}

} // namespace

TEST(ImpressaoServicos, ServicosNasLinhasDoRetangulo)
{
    teste::Campo codigo =
        coluna(arquivo(QStringLiteral("Codigo"), QStringLiteral("NFSAIDI"), QStringLiteral("CODPROD"), 0, 0));
    const DadosImpressaoNota d =
        dados({codigo, memoriaServico(QStringLiteral("TOTAL ITEM"), 0, 10, 10, 2, true),
               memoriaServico(QStringLiteral("TOTAL SERVICOS"), 9, 10, 10, 2),
               memoriaServico(QStringLiteral("TOTAL ISS"), 9, 22, 6, 2)},
              {servico(QStringLiteral("S00001"), "1234.5"), servico(QStringLiteral("S00002"), "10"),
               servico(QStringLiteral("S00003"), "5")});
    const QStringList l = retangulo(d);
    ASSERT_EQ(l.size(), 10);
    EXPECT_TRUE(l[0].trimmed().isEmpty());
    EXPECT_EQ(l[2], QStringLiteral("     S00001      1.234,50"));
    EXPECT_EQ(l[3], QStringLiteral("     S00002         10,00"));
    EXPECT_EQ(l[4], QStringLiteral("     S00003          5,00"));
    EXPECT_EQ(l[9], QStringLiteral("                 1.249,50   62,48"));
}

TEST(ImpressaoServicos, NumeroLargoDemaisEDescricaoEmVariasLinhas)
{
    const DadosImpressaoNota d =
        dados({memoriaServico(QStringLiteral("DESCRICAO AVULSA"), 0, 0, 10, 0, true),
               memoriaServico(QStringLiteral("TOTAL ITEM"), 0, 12, 6, 2, true)},
              {servico(QStringLiteral("S00001"), "1234.5", 1, QStringLiteral("TROCA DE OLEO E FILTRO")),
               servico(QStringLiteral("S00002"), "10")});
    const QStringList l = retangulo(d);
    EXPECT_EQ(l[2], QStringLiteral("     TROCA DE O  ******"));
    EXPECT_EQ(l[3], QStringLiteral("     LEO E FILT"));
    EXPECT_EQ(l[4], QStringLiteral("     RO"));
    // The next service starts after the three lines of the first.
    EXPECT_EQ(l[5], QStringLiteral("     SERVICO S0   10,00"));
}

TEST(ImpressaoServicos, LinhaAlemDoRetanguloParaAImpressao)
{
    const DadosImpressaoNota d =
        dados({memoriaServico(QStringLiteral("TOTAL ITEM"), 0, 0, 8, 2, true)},
              {servico(QStringLiteral("S1"), "1"), servico(QStringLiteral("S2"), "2"),
               servico(QStringLiteral("S3"), "3")});
    try {
        retangulo(d, 4);
        FAIL() << "passou do retângulo";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  QStringLiteral("Foi ultrapassado o número de linhas reservadas ao serviço.\rTentou-se "
                                 "imprimir o texto \"    3,00\" na linha 4.\rVerifique a sua tabulação!"));
    }
}

TEST(ImpressaoServicos, AsteriscosForaDaUltimaPaginaEErrosDaTabulacao)
{
    DadosImpressaoNota d = dados({memoriaServico(QStringLiteral("TOTAL SERVICOS"), 0, 0, 8, 2)},
                                 {servico(QStringLiteral("S1"), "7", 1)});
    // Only "N" keeps the value on a page before the last; an empty mark prints asterisks.
    d.layoutServicos[0].asteriscosSeNaoUltPagina.clear();
    EXPECT_EQ(retangulo(d, 3, 1, 2, true)[0], QStringLiteral("     ********"));
    d.layoutServicos[0].asteriscosSeNaoUltPagina = QStringLiteral("N");
    EXPECT_EQ(retangulo(d, 3, 1, 2, true)[0], QStringLiteral("         7,00"));

    struct Caso
    {
        teste::Campo campo;
        const char *mensagem;
    } casos[] = {
        {memoriaServico(QStringLiteral("TOTAL GERAL"), 0, 0),
         "O campo de memória \"TOTAL GERAL\" não existe.\rFavor, verificar a tabulação de serviços."},
        {arquivo(QStringLiteral("X"), QStringLiteral("USUARIOS"), QStringLiteral("SENHA"), 0, 0),
         "Não foi possível localizar a tabela \"USUARIOS\".\rVerifique a tabulação de serviços."},
    };
    for (const Caso &c : casos) {
        const DadosImpressaoNota e = dados({c.campo}, {servico(QStringLiteral("S1"), "7")});
        try {
            retangulo(e);
            ADD_FAILURE() << c.mensagem;
        } catch (const shell::ErroNegocio &x) {
            EXPECT_EQ(x.texto(), QString::fromUtf8(c.mensagem));
        }
    }
    DadosImpressaoNota semInicial = d;
    semInicial.layoutServicos.pop_back();
    EXPECT_THROW(retangulo(semInicial), shell::ErroNegocio);
}
