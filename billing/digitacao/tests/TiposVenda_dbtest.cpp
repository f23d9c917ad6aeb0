#include "billing/digitacao/TiposVenda.h"

#include "shell/db/Transacoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

TEST(TiposVendaBanco, ProximoCodigoEPrazosReescritosInteiros)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    EXPECT_EQ(FProximoTipoVenda(*cx), S("0001"));
    cx->executar(S("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, VENDAAVISTA) VALUES ('0009', 'NOVE', 'N')"));
    cx->executar(S("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, VENDAAVISTA) VALUES ('0002', 'DOIS', 'S')"));
    EXPECT_EQ(FProximoTipoVenda(*cx), S("0010"));
    for (const char *p : {"001", "000", "030"})
        cx->executar(
            S("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES (:C, :D) MATCHING (CODPRAZO)"),
            {{S("C"), S(p)}, {S("D"), S("PRAZO ") + S(p)}});
    const auto prazos = FPrazosParaTipoVenda(*cx);
    ASSERT_EQ(prazos.size(), 3u);
    EXPECT_EQ(prazos[0].first, S("000")); // by code

    db::Transacao t(*cx);
    PGravaPrazosTipoVenda(*cx, S("0009"), {S("001"), S("030")});
    PGravaPrazosTipoVenda(*cx, S("0002"), {S("000")});
    PGravaPrazosTipoVenda(*cx, S("0009"), {S("030 - PRAZO 030")});
    t.confirmar();
    EXPECT_EQ(FPrazosDoTipoVenda(*cx, S("0009")), QStringList{S("030")});
    EXPECT_EQ(FPrazosDoTipoVenda(*cx, S("0002")), QStringList{S("000")});
    // An unchecked cash sale is kept empty, a checked one stays.
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODTVENDA, COALESCE(VENDAAVISTA, '-') FROM TIPOVENDA ORDER BY 1")),
        (QStringList{S("0002|S"), S("0009|-")}));

    db::Transacao t2(*cx);
    PExcluiPrazosTipoVenda(*cx, S("0009"));
    t2.confirmar();
    EXPECT_TRUE(FPrazosDoTipoVenda(*cx, S("0009")).isEmpty());
    EXPECT_EQ(FPrazosDoTipoVenda(*cx, S("0002")), QStringList{S("000")});
}

// Ok: the discount gives way with a notice and the save goes on; above 100 it stops.
TEST(TiposVendaBanco, OkResolveDescontoEAcrescimoEDepoisOLimite)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const auto valida = [&](const char *desconto, const char *acrescimo) {
        shell::RegistroCadastro r{{S("DESCPERC"), D(desconto)}, {S("ACRESCIMOPERC"), D(acrescimo)}};
        const shell::Recusa recusa = FValidaTipoVenda(*cx, descricaoTipoVenda(), r);
        return std::pair{recusa, db::paraDecimal(r.at(S("DESCPERC")))};
    };
    auto [r, desconto] = valida("10", "5");
    EXPECT_TRUE(r.aceita());
    EXPECT_EQ(desconto, D("0"));
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto, S("Não é possível cadastrar acréscimo e desconto no mesmo tipo de venda.\rO "
                                   "desconto será desconsiderado."));
    std::tie(r, desconto) = valida("100", "0");
    EXPECT_TRUE(r.aceita());
    EXPECT_TRUE(r.avisos.empty());
    std::tie(r, desconto) = valida("100.01", "0");
    EXPECT_EQ(r.texto, S("Valor do desconto não pode ser maior que 100%."));
    EXPECT_EQ(r.campo, S("DESCPERC"));
}

// A typed code must be a whole number; the machine pads it to four.
TEST(TiposVendaBanco, CodigoDigitado)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const auto &confere = descricaoTipoVenda().confereChave;
    const shell::Recusa r = confere(*cx, S("A1"), shell::ModoTela::Consulta);
    EXPECT_EQ(r.texto, S("Código inválido."));
    EXPECT_TRUE(r.limpaCampo);
    EXPECT_TRUE(confere(*cx, S("7"), shell::ModoTela::Consulta).aceita());
    EXPECT_EQ(descricaoTipoVenda().mensagens.chaveEmBranco,
              S("Código do tipo de venda não pode ficar em branco."));
}

} // namespace
