#include "printing/EmissaoEtiquetasProduto.h"

#include <gtest/gtest.h>

using namespace impressao;

TEST(EmissaoEtiquetasProdutoFaixa, FinalAntesDoInicial)
{
    const QString porCodigo = QStringLiteral("Produto final não pode ser menor que o inicial!");
    const QString porDescricao =
        QStringLiteral("Descrição do produto final não pode ser menor que a inicial!");
    struct Caso
    {
        bool numerica;
        const char *ini, *fim;
        QString esperado;
    } casos[] = {
        {true, "2", "10", {}}, // padded: 000002 before 000010, though "10" < "2" as text
        {true, "10", "2", porCodigo}, {true, "5", "5", {}},
        {true, "", "1", {}},          {false, "GAS", "ETA", porDescricao},
        {false, "ETA", "GAS", {}},    {false, "A", "", {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FValidaFaixaProdutos(c.numerica, QString::fromLatin1(c.ini), QString::fromLatin1(c.fim)),
                  c.esperado)
            << c.ini << " " << c.fim;
}
