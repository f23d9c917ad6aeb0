#include "printing/EmissaoEtiquetasProduto.h"

#include "tests/support/ConfereRecusa.h"

#include <gtest/gtest.h>

using namespace impressao;

TEST(EmissaoEtiquetasProdutoFaixa, FinalAntesDoInicial)
{
    const char *porCodigo = "Produto final não pode ser menor que o inicial!";
    const char *porDescricao = "Descrição do produto final não pode ser menor que a inicial!";
    struct Caso
    {
        bool numerica;
        const char *ini, *fim, *esperado;
    } casos[] = {
        {true, "2", "10", ""}, // padded: 000002 before 000010, though "10" < "2" as text
        {true, "10", "2", porCodigo}, {true, "5", "5", ""},
        {true, "", "1", ""},          {false, "GAS", "ETA", porDescricao},
        {false, "ETA", "GAS", ""},    {false, "A", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim);
        teste::confereRecusa(
            FValidaFaixaProdutos(c.numerica, QString::fromLatin1(c.ini), QString::fromLatin1(c.fim)),
            {c.esperado, shell::TipoMensagem::Aviso, "Atenção", "ProdutoFim"});
    }
}

// A count not above zero goes back to the default count; a blank one stays for the user to type.
TEST(EmissaoEtiquetasProdutoGrade, Quantidade)
{
    struct Caso
    {
        const char *texto, *esperado;
        bool limpa;
    } casos[] = {{"3", "", false},
                 {"", "Quantidade não pode ficar em branco!", false},
                 {"0", "Quantidade deve ser maior que zero!", true},
                 {"-2", "Quantidade deve ser maior que zero!", true},
                 {"X", "Quantidade deve ser maior que zero!", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        teste::confereRecusa(validaQuantidadeEtiquetas(QString::fromUtf8(c.texto)),
                             {c.esperado, shell::TipoMensagem::Aviso, "Atenção", "", c.limpa});
    }
}
