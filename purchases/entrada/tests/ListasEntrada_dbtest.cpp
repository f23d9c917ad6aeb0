#include "purchases/entrada/ListasEntrada.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

class ListasEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql :
             {"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'FRETES', 'D')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'COMPRAS', 'D')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'DEVOLUCOES', 'C')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('10100', 'DESPESAS', 'D')", // synthetic
              "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000002', 'LOJA')",
              "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000001', 'PISTA')"})
            cx->executar(S(sql));
    }
    QStringList linhas(const compras::EntradaProdutos &e, const char *lista)
    {
        QStringList l;
        for (const compras::ItemListaEntrada &i : compras::FItensListaEntrada(*cx, e, S(lista)))
            l << i.codigo + S(" ") + i.descricao;
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(ListasEntrada, LinhasDeCadaLista)
{
    compras::ParametrosEntradaProdutos p;
    compras::OperacaoEntrada op;
    op.colunas = {{S("CODOPER"), S("901")}, {S("DESCRICAO"), S("COMPRA")}};
    p.operacoes = {op};
    compras::EntradaProdutos e({}, p, S("3"));
    // The cash accounts of 7 characters, debits only unless the parameter opens the credits too.
    EXPECT_EQ(linhas(e, "MostraContaCxa"), (QStringList{S("1010001 COMPRAS"), S("1010002 FRETES")}));
    e.parametros().contasDebCredEntProd = true;
    EXPECT_EQ(linhas(e, "MostraContaCxa"),
              (QStringList{S("1010001 COMPRAS"), S("2010001 DEVOLUCOES"), S("1010002 FRETES")}));
    EXPECT_EQ(linhas(e, "MostraCentroCusto"), (QStringList{S("0000002 LOJA"), S("0000001 PISTA")}));
    EXPECT_EQ(linhas(e, "MostraOperacao"), QStringList{S("901 COMPRA")});
    EXPECT_EQ(linhas(e, "MostraSitFrete"), (QStringList{S("3 Outras"), S("2 Isento")}));
    EXPECT_EQ(linhas(e, "MostraTipoFrete"), (QStringList{S("C CIF"), S("F FOB")}));
    EXPECT_EQ(compras::FCampoDaLista(S("MostraPrazo")), S("CodPrazo"));
    EXPECT_EQ(compras::FCampoDaLista(S("MostraFornec")), QString()); // a name, not a list
}
