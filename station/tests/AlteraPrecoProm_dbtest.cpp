// The bulk change of the contract clients' promotional prices: by price or by an exact
// percentage, inserting only on "Inclusão e Alteração" and never from a percentage, the lists'
// checks, and a failure midway leaving every price as it was.
#include "station/AlteraPrecoProm.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;

namespace {

// Fuel group 01 (diesel 000001, petrol 000002), oil 000003 of group 02; contract clients 00000001
// (diesel at 2.500) and 00000002 (no price yet), 00000003 inactive with a contract, 00000004 without
// contract.
class AlteraPrecoPromTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO PARAPESQ (CHAVE1) VALUES ('Código Produto')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000001', 'DIESEL', "
                 "'01', "
                 "'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000002', 'GASOLINA', "
                 "'01', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000003', 'OLEO', '02', "
                 "'S')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000002', 'BETA FRETES', 'S')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000003', 'GAMA', 'N')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000004', 'DELTA')",
                 "INSERT INTO CLIENTEAUT (CODCLIENTE) VALUES ('00000001')",
                 "INSERT INTO CLIENTEAUT (CODCLIENTE) VALUES ('00000002')",
                 "INSERT INTO CLIENTEAUT (CODCLIENTE) VALUES ('00000003')",
                 "INSERT INTO CLIENTEPROM (CODCLIENTE, CODPROD, CODGRADE, PRECOPROM) VALUES ('00000001', "
                 "'000001', '0000', 2.5)",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    QStringList precos()
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT CODCLIENTE, CODPROD, CODGRADE, PRECOPROM FROM CLIENTEPROM ORDER "
                                    "BY CODCLIENTE, CODPROD"));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(AlteraPrecoPromTest, PorPrecoOuPorcentagemSomenteAlteracaoOuInclusao)
{
    struct Caso
    {
        const char *valor;
        TipoAtualizacaoPreco tipo;
        FormaAtualizacaoPreco forma;
        QStringList esperado;
        int alterados, incluidos;
    } casos[] = {
        {"10",
         TipoAtualizacaoPreco::PorPorcentagem,
         FormaAtualizacaoPreco::SomenteAlteracao,
         {S("00000001|000001|0000|2.7500")},
         1,
         0},
        {"-10",
         TipoAtualizacaoPreco::PorPorcentagem,
         FormaAtualizacaoPreco::SomenteAlteracao,
         {S("00000001|000001|0000|2.2500")},
         1,
         0},
        // A percentage inserts nothing priced from nothing.
        {"10",
         TipoAtualizacaoPreco::PorPorcentagem,
         FormaAtualizacaoPreco::InclusaoEAlteracao,
         {S("00000001|000001|0000|2.7500")},
         1,
         0},
        {"5,899",
         TipoAtualizacaoPreco::PorPreco,
         FormaAtualizacaoPreco::SomenteAlteracao,
         {S("00000001|000001|0000|5.8990")},
         1,
         0},
        {"5,899",
         TipoAtualizacaoPreco::PorPreco,
         FormaAtualizacaoPreco::InclusaoEAlteracao,
         {S("00000001|000001|0000|5.8990"), S("00000002|000001|0000|5.8990")},
         1,
         1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.valor);
        cx->executar(S("DELETE FROM CLIENTEPROM WHERE CODCLIENTE <> '00000001'"));
        cx->executar(S("UPDATE CLIENTEPROM SET PRECOPROM = 2.5"));
        const ResultadoPrecoProm r = PAlteraDados(*cx, {{S("000001"), FValorCelula(S(k.valor))}, {S(""), {}}},
                                                  {S("00000001"), S(""), S("00000002")}, k.tipo, k.forma);
        EXPECT_EQ(precos(), k.esperado);
        EXPECT_EQ(r.alterados, k.alterados);
        EXPECT_EQ(r.incluidos, k.incluidos);
    }
}

// The progress is told row by row as the pairs are taken, rows without code among them.
TEST_F(AlteraPrecoPromTest, ProgressoLinhaALinha)
{
    std::vector<std::pair<int, int>> passos;
    PAlteraDados(*cx, {{S("000001"), FValorCelula(S("3"))}, {S(""), {}}, {S("000002"), FValorCelula(S("4"))}},
                 {S("00000001"), S(""), S("00000002")}, TipoAtualizacaoPreco::PorPreco,
                 FormaAtualizacaoPreco::SomenteAlteracao,
                 [&](int produtos, int clientes) { passos.emplace_back(produtos, clientes); });
    EXPECT_EQ(passos,
              (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 0}, {3, 1}, {3, 2}, {3, 3}}));
}

TEST_F(AlteraPrecoPromTest, FalhaNoMeioNaoMudaNenhumPreco)
{
    const QStringList antes = precos();
    // The second client's code is too long for the column: its insert fails after the first update.
    EXPECT_THROW(PAlteraDados(*cx, {{S("000001"), FValorCelula(S("3"))}}, {S("00000001"), S("000000002")},
                              TipoAtualizacaoPreco::PorPreco, FormaAtualizacaoPreco::InclusaoEAlteracao),
                 shell::ErroNegocio);
    EXPECT_EQ(precos(), antes);
    EXPECT_FALSE(cx->emTransacao());
}

TEST_F(AlteraPrecoPromTest, ConfereClientesEListas)
{
    const shell::LinhasGrade linhas = {
        {S("Código"), S("Nome")}, {S("00000001"), S("TRANSPORTES ALFA")}, {S(""), S("")}};
    struct Caso
    {
        const char *digitado, *texto, *codigo;
    } casos[] = {
        {"2", "", "00000002"},
        {"1", "O código 00000001 já exite na lista!", ""},
        {"3", "Cliente não cadastrado!", ""}, // inactive
        {"9", "Cliente não cadastrado!", ""},
        {"4", "Cliente não possui contrato de abastecimento!", ""},
    };
    for (const Caso &k : casos) {
        const ClienteDaLista c = FClienteDaLista(*cx, S(k.digitado), linhas, 2);
        EXPECT_EQ(c.texto, S(k.texto)) << k.digitado;
        EXPECT_EQ(c.codigo, S(k.codigo)) << k.digitado;
    }
    // The row itself is no repetition.
    EXPECT_TRUE(FClienteDaLista(*cx, S("1"), linhas, 1).aceita());

    std::vector<std::string> clientes, produtos;
    for (const ItemListaProm &i : FClientesComContrato(*cx))
        clientes.push_back((i.codigo + u'|' + i.descricao).toStdString());
    EXPECT_EQ(clientes, (std::vector<std::string>{"00000001|TRANSPORTES ALFA", "00000002|BETA FRETES"}));
    for (const ItemListaProm &i : FProdutosCombustivel(*cx, S("01")))
        produtos.push_back(i.codigo.toStdString());
    EXPECT_EQ(produtos, (std::vector<std::string>{"000001", "000002"}));
    EXPECT_TRUE(FProdutosCombustivel(*cx, S("")).empty());
}

} // namespace

TEST(CelulaValorProm, NumeroMaiorQueZeroNoPreco)
{
    struct Caso
    {
        const char *texto;
        TipoAtualizacaoPreco tipo;
        const char *celula, *recusa;
    } casos[] = {
        {"2,5", TipoAtualizacaoPreco::PorPreco, "2,500", ""},
        {"0", TipoAtualizacaoPreco::PorPreco, "1,000", "O Preço Promocional deve ser maior que 0!"},
        {"-1", TipoAtualizacaoPreco::PorPreco, "1,000", "O Preço Promocional deve ser maior que 0!"},
        {"abc", TipoAtualizacaoPreco::PorPreco, "1,000", "Valor Inválido!"},
        {"", TipoAtualizacaoPreco::PorPreco, "1,000", "Informe o preço promocional do produto!"},
        {"-10", TipoAtualizacaoPreco::PorPorcentagem, "-10,000", ""},
        {"  ", TipoAtualizacaoPreco::PorPorcentagem, "1,000",
         "Informe a porcentagem de alteração do produto!"},
    };
    for (const Caso &k : casos) {
        const CelulaNumero c = FCelulaValorProm(S(k.texto), k.tipo);
        EXPECT_EQ(c.celula, S(k.celula)) << k.texto;
        EXPECT_EQ(c.texto, S(k.recusa)) << k.texto;
    }
}
