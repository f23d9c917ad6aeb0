#include "products/ui/PaginasProduto.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace produtos;

// The applications shown, ticked where the product has them, and read back as they are named
// (spaces of their own kept); an application the register no longer has is not brought back.
TEST(PaginasProduto, AplicacoesMarcadasComoSaoChamadas)
{
    teste::aplicacao();
    const QStringList todas = {QStringLiteral("MOTOR"), QStringLiteral(" CAMBIO"),
                               QStringLiteral("FREIO DE MAO")};
    const struct
    {
        QStringList doProduto, marcadas;
    } casos[] = {
        {{}, {}},
        {{QStringLiteral("FREIO DE MAO")}, {QStringLiteral("FREIO DE MAO")}},
        {{QStringLiteral(" CAMBIO"), QStringLiteral("MOTOR")},
         {QStringLiteral("MOTOR"), QStringLiteral(" CAMBIO")}},
        {{QStringLiteral("RODA")}, {}},
    };
    TPaginaAplicacoes pagina;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.doProduto.join(u'|').toStdString());
        pagina.mostra(todas, c.doProduto);
        ASSERT_EQ(pagina.count(), todas.size());
        EXPECT_EQ(pagina.marcadas(), c.marcadas);
    }
    // A tick given by the clerk is read too.
    pagina.mostra(todas);
    pagina.item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(pagina.marcadas(), QStringList{QStringLiteral(" CAMBIO")});

    // Enter walks the rows, the last one hands on.
    pagina.setCurrentRow(-1);
    std::vector<int> linhas;
    while (pagina.avanca())
        linhas.push_back(pagina.currentRow());
    EXPECT_EQ(linhas, (std::vector<int>{0, 1, 2}));
    pagina.mostra({});
    EXPECT_FALSE(pagina.avanca());
}

// The list kind shown and read back; one the list has not is read as "Não utiliza".
TEST(PaginasProduto, TipoDeLista)
{
    teste::aplicacao();
    TPaginaComplementos pagina;
    const struct
    {
        int gravado;
        const char *mostrado;
        int lido;
    } casos[] = {{0, "Não utiliza", 0}, {2, "Negativa", 2}, {3, "Neutra", 3}, {7, "", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.gravado);
        pagina.defineTipoLista(c.gravado);
        QString marcado;
        for (const QRadioButton *b : pagina.TipoLista->findChildren<QRadioButton *>())
            if (b->isChecked())
                marcado = b->text();
        EXPECT_EQ(marcado, S(c.mostrado));
        EXPECT_EQ(pagina.tipoLista(), c.lido);
    }
}
