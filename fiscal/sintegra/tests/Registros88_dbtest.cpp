#include "fiscal/sintegra/Registros88.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Senhas.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

#define S QStringLiteral

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    return s;
}

class Registros88Banco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        dm.MostrarMensagens = true;
        dm.CNPJEmpresa = S("11222333000181");
        o.DataInicial = S("01/03/2010");
        o.DataFinal = S("31/03/2010");
        cx->executar(S("INSERT INTO CDOPERC (CODOPER, GERALIVROS) VALUES ('001', '1')"));
        cx->executar(S("INSERT INTO CDOPERC (CODOPER, GERALIVROS) VALUES ('002', '2')"));
    }
    void entrada(const char *num, const char *serie, const char *oper, const char *dia)
    {
        cx->executar(
            S("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, SERIE, CODOPER, DT_ENTRADA) VALUES "
              "('01', :N, '000001', :S, :O, :D)"),
            {{S("N"), QLatin1String(num)},
             {S("S"), QLatin1String(serie)},
             {S("O"), QLatin1String(oper)},
             {S("D"), QDate::fromString(QLatin1String(dia), Qt::ISODate)}});
    }
    void saida(const char *num, const char *serie, const char *dia, const char *cancelado = "N")
    {
        cx->executar(
            S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, DT_EMISSAO, CANCELADO) VALUES "
              "('01', :N, :S, '001', :D, :C)"),
            {{S("N"), QLatin1String(num)},
             {S("S"), QLatin1String(serie)},
             {S("D"), QDate::fromString(QLatin1String(dia), Qt::ISODate)},
             {S("C"), QLatin1String(cancelado)}});
    }
    bool semEntradas()
    {
        dm.PPreparaTabelas();
        PGeraSemMovimentoEntradas(*cx, sessao(), o, dm);
        return dm.Tipo88SME.tamanho() == 1;
    }
    bool semSaidas()
    {
        dm.PPreparaTabelas();
        PGeraSemMovimentoSaidas(*cx, sessao(), o, dm);
        return dm.Tipo88SMS.tamanho() == 1;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    TDMSintegra dm;
    OpcoesGeracao o;
};

TEST_F(Registros88Banco, MesSemMovimento)
{
    EXPECT_TRUE(semEntradas());
    EXPECT_EQ(dm.Tipo88SME[0].Mensagem, S("Sem Movimentos de Entradas"));
    EXPECT_EQ(dm.Tipo88SME[0].CNPJ, dm.CNPJEmpresa);
    EXPECT_EQ(dm.Tipo88SME[0].Brancos.size(), 73);
    entrada("1", "A", "001", "2010-03-05");
    entrada("2", "1", "002", "2010-03-06"); // an operation kept out of the books
    entrada("3", "1", "001", "2010-04-01");
    EXPECT_TRUE(semEntradas()) << "series A, GeraLivros 2 and another month do not count";
    entrada("4", "1", "001", "2010-03-31");
    EXPECT_FALSE(semEntradas());

    EXPECT_TRUE(semSaidas());
    EXPECT_EQ(dm.Tipo88SMS[0].Mensagem, S("Sem Movimentos de Saídas"));
    saida("000001", "A", "2010-03-02");
    EXPECT_TRUE(semSaidas());
    saida("000002", "1", "2010-03-03", "S");
    EXPECT_FALSE(semSaidas()) << "a cancelled invoice is movement";
}

TEST_F(Registros88Banco, CodigosDeBarrasUmaVezPorProduto)
{
    const auto produto = [&](const char *cod, const char *ref, int estoque) {
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA) VALUES (:C, 'X', :R, "
              "'UN')"),
            {{S("C"), QLatin1String(cod)}, {S("R"), QLatin1String(ref)}});
        cx->executar(
            S("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', :C, '0000', "
              ":E)"),
            {{S("C"), QLatin1String(cod)}, {S("E"), estoque}});
    };
    const auto movimento = [&](const char *cod, const char *dia) {
        cx->executar(
            S("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
              "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'F', '1', :D, :C, '0000', :D, '01', 1)"),
            {{S("C"), QLatin1String(cod)}, {S("D"), QDate::fromString(QLatin1String(dia), Qt::ISODate)}});
    };
    produto("000001", "7891234567895", 0); // moved in the period
    movimento("000001", "2010-03-10");
    produto("000002", "", 5); // in stock, moved before and in the period
    movimento("000002", "2010-02-10");
    movimento("000002", "2010-03-10");
    produto("000003", "123", 5); // in stock, moved before the period only
    movimento("000003", "2010-01-10");
    produto("000004", "9", 5); // in stock, first moved after the period
    movimento("000004", "2010-04-10");
    produto("00000A", "5", 5); // a code the numeric field cannot hold
    movimento("00000A", "2010-03-12");

    PGeraTipo88EAN(*cx, sessao(), o, dm);
    QStringList codigos, versoes;
    for (const Registro88EAN &r : dm.Tipo88EAN.linhas()) {
        codigos << r.CodigoProd;
        versoes << r.Versao;
    }
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"000001", "000002", "000003"}));
    EXPECT_TRUE(versoes.contains(S("13")) && versoes.contains(S("00")) && versoes.contains(S("03")));
    ASSERT_EQ(dm.Mensagens().size(), 1);
    EXPECT_TRUE(dm.Mensagens()[0].startsWith(S("Produto 00000A"))) << dm.Mensagens()[0].toStdString();
}

TEST(CupomDevolvido, PdvECupomDoPedido)
{
    struct Caso
    {
        const char *codigo;
        bool valido;
        const char *pdv, *cupom;
    } casos[] = {{"12345678", true, "0012", "345678"},
                 {"0001000123", true, "0001", "000123"},
                 {"123456", false, "", ""},   // no PDV before the coupon
                 {"AB123456", false, "", ""}, // letters where the PDV goes
                 {"1212345X", false, "", ""}, // letters in the coupon
                 {"", false, "", ""}};
    for (const Caso &c : casos) {
        QString pdv, cupom;
        ASSERT_EQ(FCupomDevolvido(QLatin1String(c.codigo), pdv, cupom), c.valido) << c.codigo;
        if (c.valido) {
            EXPECT_EQ(pdv, QLatin1String(c.pdv));
            EXPECT_EQ(cupom, QLatin1String(c.cupom));
        }
    }
}

TEST_F(Registros88Banco, DevolucoesDeCupom)
{
    cx->executar(
        S("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'ANA', '123.456.789-09')"));
    cx->executar(
        S("INSERT INTO PDVFISC (CODEMPRESA, MAQUINA, NUMSERIE, NUMEROMAQUINA) VALUES ('01', '012', :S, "
          "'0012')"),
        {{S("S"), shell::FCodificaSenha(S("BE0912"), 6)}});
    cx->executar(
        S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, DT_MOVIMENTO) VALUES ('01', '0012', "
          "'345678', '0012', '2010-02-27')"));
    // The sold coupon holds the returned product in two items.
    for (const char *item : {"1", "3"}) {
        cx->executar(S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE) VALUES ('01', "
                       "'0012', '345678', :I, '000010', '0000')"),
                     {{S("I"), QLatin1String(item)}});
    }
    const auto devolucao = [&](const char *pedido, const char *nf, const char *codDevolvido) {
        cx->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPEDIDODEVOLUCAO, "
              "TIPOPEDIDODEVOLUCAO, DATAPEDIDO, FATURADO) VALUES ('01', :P, '51', '00000001', :D, '56', "
              "'2010-03-04', 'S')"),
            {{S("P"), QLatin1String(pedido)}, {S("D"), QLatin1String(codDevolvido)}});
        cx->executar(
            S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
              "DT_EMISSAO) VALUES ('01', :N, '1', '001', :P, '51', '00000001', '2010-03-04')"),
            {{S("N"), QLatin1String(nf)}, {S("P"), QLatin1String(pedido)}});
        cx->executar(
            S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
              "VLRBASEICMS, VLRICMS) VALUES ('01', :N, '1', '000010', '0000', 2.5, 4.1, 10.25, 1.85)"),
            {{S("N"), QLatin1String(nf)}});
    };
    devolucao("00000100", "000201", "12345678");
    devolucao("00000101", "000202", "345678"); // no PDV before the coupon: skipped, the run goes on

    PGeraTipo88DV(*cx, sessao(), o, dm);
    ASSERT_EQ(dm.Tipo88DV.tamanho(), 2) << "one row per coupon item of the returned product";
    const Registro88DV &r = dm.Tipo88DV[0];
    EXPECT_EQ(r.Dt_Emissao, S("04/03/2010"));
    EXPECT_EQ(r.NumNf, S("000201"));
    EXPECT_EQ(r.Cupom, S("345678"));
    EXPECT_EQ(r.Item, S("1"));
    EXPECT_EQ(dm.Tipo88DV[1].Item, S("3"));
    EXPECT_EQ(r.Dt_Movimento, S("27/02/2010"));
    EXPECT_EQ(r.NumSerie, S("BE0912"));
    EXPECT_EQ(r.CGCCPF, S("12345678909")) << "digits only";
    EXPECT_EQ(r.Quantidade, S("2.5"));
    EXPECT_EQ(r.PrecoUnit, S("4.1"));
    EXPECT_EQ(r.COO, S("000000"));
    EXPECT_EQ(dm.Tipo88DV[1].Quantidade, S("2.5")) << "each with the whole returned quantity";
    ASSERT_EQ(dm.Mensagens().size(), 1);
    EXPECT_TRUE(dm.Mensagens()[0].startsWith(S("Pedido de devolução 00000101")));
}

} // namespace
