#include "fiscal/sintegra/ConsultasSintegra.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

#define S QStringLiteral

shell::Sessao sessao(const char *empresa)
{
    shell::Sessao s;
    s.CodEmpresaAtual = QLatin1String(empresa);
    return s;
}

TEST(ConsultasSintegraBanco, InutilizadasSoDaFilialEDoPeriodo)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    struct Linha
    {
        int id;
        const char *empresa, *status, *data;
        int ini, fim;
    } linhas[] = {{1, "01", "A", "2010-03-05", 10, 12},
                  {2, "02", "A", "2010-03-05", 30, 31},
                  {3, "01", "R", "2010-03-06", 40, 41},
                  {4, "01", "A", "2010-04-01", 50, 50},
                  {5, "01", "A", "2010-03-02", 5, 6}};
    for (const Linha &l : linhas) {
        cx->executar(S("INSERT INTO INUTILIZACAONFE (IDINUTILIZACAONFE, CODEMPRESA, STATUS, DATA, SERIE, "
                       "LIMITEINICIAL, LIMITEFINAL) VALUES (:ID, :E, :S, :D, '1', :I, :F)"),
                     {{S("ID"), l.id},
                      {S("E"), QLatin1String(l.empresa)},
                      {S("S"), QLatin1String(l.status)},
                      {S("D"), QDate::fromString(QLatin1String(l.data), Qt::ISODate)},
                      {S("I"), l.ini},
                      {S("F"), l.fim}});
    }
    const auto faixas = FNumerosInutilizados(*cx, sessao("01"), QDate(2010, 3, 1), QDate(2010, 3, 31));
    ASSERT_EQ(faixas.size(), 2u) << "another branch's, a refused one and one of April are left out";
    EXPECT_EQ(faixas[0].LimiteInicial, 5);
    EXPECT_EQ(faixas[1].Data, QDate(2010, 3, 5));
    EXPECT_EQ(faixas[1].LimiteFinal, 12);
}

TEST(ConsultasSintegraBanco, ImpressorasFiscaisDoPeriodo)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'GASOLINA')"));
    cx->executar(S("INSERT INTO PDVFISC (CODEMPRESA, MAQUINA, NUMSERIE) VALUES ('01', '001', '057055')"));
    cx->executar(S("INSERT INTO PDVFISC (CODEMPRESA, MAQUINA, NUMSERIE) VALUES ('01', '002', '')"));
    cx->executar(S("INSERT INTO PDVFISC (CODEMPRESA, MAQUINA) VALUES ('02', '003')"));
    const auto cupom = [&cx](const char *empresa, const char *pdv, const char *maquina, const char *data) {
        cx->executar(S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, DT_MOVIMENTO) VALUES (:E, :P, "
                       "'000001', :M, :D)"),
                     {{S("E"), QLatin1String(empresa)},
                      {S("P"), QLatin1String(pdv)},
                      {S("M"), QLatin1String(maquina)},
                      {S("D"), QDate::fromString(QLatin1String(data), Qt::ISODate)}});
        cx->executar(S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE) VALUES (:E, "
                       ":P, '000001', '001', "
                       "'000010', '0000')"),
                     {{S("E"), QLatin1String(empresa)}, {S("P"), QLatin1String(pdv)}});
    };
    cupom("01", "0001", "0001", "2010-03-10");
    cupom("01", "0003", "0003", "2010-03-11"); // a printer this branch does not have
    cupom("02", "0004", "0003", "2010-03-11");

    const ResultadoVerificaEncerra r =
        PVerificaEncerra(*cx, sessao("01"), QDate(2010, 3, 1), QDate(2010, 3, 31));
    EXPECT_TRUE(r.PdvFiscMultiEmpresa);
    EXPECT_TRUE(r.EncerraTemCancelado);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto,
              S("Número de série da máquina 0003 não encontrado.\rVerifique as configurações do ECF."));

    EXPECT_TRUE(FVerificaSerieECF(*cx, sessao("01"), QDate(2010, 3, 1), QDate(2010, 3, 31)).aceita());
    cupom("01", "0002", "0002", "2010-03-12"); // the printer without serial sold in the period
    const shell::Recusa semSerie =
        FVerificaSerieECF(*cx, sessao("01"), QDate(2010, 3, 1), QDate(2010, 3, 31));
    EXPECT_TRUE(semSerie.texto.startsWith(S("Atenção: O número de série da impressora (na tabela PdvFisc)")));
    EXPECT_TRUE(FVerificaSerieECF(*cx, sessao("01"), QDate(2010, 4, 1), QDate(2010, 4, 30)).aceita());
}

TEST(ConsultasSintegraBanco, ConsultasDosColetores)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ALIQICMSREG00) VALUES ('000010', 'GASOLINA', 25)"));
    cx->executar(
        S("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD, CODTABSEF) VALUES ('01', '01', '000010', "
          "'GC01')"));
    TDMSintegra dm;
    dm.MostrarMensagens = true;
    EXPECT_EQ(PVerificaProduto(*cx, dm, S("000010")), S("000010"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(PVerificaProduto(*cx, dm, S("000404")), S("P00001"));
    }
    EXPECT_EQ(dm.Mensagens(),
              QStringList{"Produto 000404 Não Encontrado !!!\rSera gerado como PRODUTO AVULSO"});
    EXPECT_EQ(PCodTabSefTanque(*cx, S("000010")), S("GC01"));
    EXPECT_EQ(PCodTabSefTanque(*cx, S("0'OR'1")), QString()) << "the code is a value, never SQL";
    EXPECT_EQ(FAliqICMSProduto(*cx, S("000010")), Decimal(25));
    EXPECT_EQ(FAliqICMSProduto(*cx, S("000404")), Decimal(0));
    cx->executar(
        S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'XX') MATCHING (CODEMPRESA)"));
    EXPECT_EQ(FAliqICMSFilial(*cx, sessao("01")), Decimal(0)) << "a state without its row";
    EXPECT_FALSE(FAbreComplNf(*cx, S("01"), S("000123"), S("1")).has_value());
    EXPECT_TRUE(PAbreItensNotaSaida(*cx, sessao("01"), S("000123"), S("1")).empty());
    EXPECT_EQ(FTotalItensNotaSaida({}), Decimal(0));
    ConsultaTipo75Banco c75(*cx);
    ASSERT_TRUE(c75.produto(S("000010")).has_value());
    EXPECT_EQ(c75.produto(S("000010"))->AliqICMSReg00, Decimal(25));
    EXPECT_FALSE(c75.produto(S("000404")).has_value());
}

} // namespace
