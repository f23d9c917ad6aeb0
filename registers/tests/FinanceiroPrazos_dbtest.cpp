#include "registers/FinanceiroPrazos.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace cadastros;

namespace {

class FinanceiroPrazosTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    TDadosPrazo novo(const QString &codigo)
    {
        TDadosPrazo d;
        d.codPrazo = codigo;
        d.descricao = QStringLiteral("trinta dias");
        d.prazo = {30};
        d.tipoIntegracao = 1;
        return d;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(FinanceiroPrazosTest, AVistaExisteEChavesSeguemAUltima)
{
    TCadastroPrazos p(*cx);
    const auto avista = p.localiza(QStringLiteral("000"));
    ASSERT_TRUE(avista);
    EXPECT_EQ(avista->descricao, QStringLiteral("À VISTA"));
    EXPECT_EQ(p.FGeraChave(), QStringLiteral("001"));

    // Removed behind the register's back: opening it puts the row back.
    cx->executarDireto(QStringLiteral("DELETE FROM CONDPAG"));
    p.PGaranteAVista();
    ASSERT_TRUE(p.localiza(QStringLiteral("000")));

    p.grava(novo(QStringLiteral("999")), true, false);
    EXPECT_EQ(p.FGeraChave(), QStringLiteral("000")); // then refused as taken
}

TEST_F(FinanceiroPrazosTest, GravacaoNaFormaArmazenada)
{
    TCadastroPrazos p(*cx);
    TDadosPrazo d = novo(QStringLiteral("010"));
    d.prazo = {30, 60};
    d.percent = {Decimal(50), Decimal(50)};
    d.vencerNoDia = 10;
    d.diasCompensacao = 5; // only for the receivable integration kinds
    d.contaCx = QStringLiteral("1010001");
    d.codBanco = QStringLiteral("0001");
    d.codAgen = QStringLiteral("00001");
    d.conta = QStringLiteral("123");
    p.grava(d, true, false);
    db::Linha l = cx->consultar(QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = '010'")).primeira();
    EXPECT_EQ(l.inteiro(u"PRAZO1"), 0); // a fixed due day drops the offsets
    EXPECT_EQ(l.decimal(u"PERCENT1"), Decimal(0));
    EXPECT_EQ(l.inteiro(u"DIASCOMPENSACAO"), 0);
    EXPECT_EQ(l.texto(u"DESCRICAO"), QStringLiteral("TRINTA DIAS"));
    EXPECT_EQ(l.texto(u"CODBANCO"), QStringLiteral("0001"));
    EXPECT_TRUE(l.nulo(u"CONTACX"));
    EXPECT_EQ(l.inteiro(u"PRAZO13"), 0);

    d.tipoIntegracao = 2; // "Caixa": the bank account goes
    d.descricao = QStringLiteral("caixa");
    p.grava(d, false, false);
    l = cx->consultar(QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = '010'")).primeira();
    EXPECT_TRUE(l.nulo(u"CODBANCO"));
    EXPECT_TRUE(l.nulo(u"CONTA"));
    EXPECT_EQ(l.texto(u"CONTACX"), QStringLiteral("1010001"));

    d.tipoIntegracao = 3;
    p.grava(d, false, false);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT DIASCOMPENSACAO FROM CONDPAG WHERE CODPRAZO = '010'"))
                  .primeira()
                  .inteiro(u"DIASCOMPENSACAO"),
              5);
}

TEST_F(FinanceiroPrazosTest, PrazoComMovimentoEAVistaNaoSaem)
{
    TCadastroPrazos p(*cx);
    EXPECT_THROW(p.exclui(QStringLiteral("000"), false), shell::ErroNegocio);
    p.grava(novo(QStringLiteral("020")), true, false);
    p.grava(novo(QStringLiteral("021")), true, false);
    // The purchase header may already exist, made by the stock steps without the payment term.
    if (!shell::FExisteTabela(*cx, QStringLiteral("NFENTRC")))
        cx->executarDireto(
            QStringLiteral("CREATE TABLE NFENTRC (CODEMPRESA VARCHAR(2), CODFORNEC VARCHAR(6), "
                           "NUMERONF VARCHAR(10), CODPRAZO VARCHAR(3))"));
    else if (!shell::FExisteCampo(*cx, QStringLiteral("NFENTRC"), QStringLiteral("CODPRAZO")))
        cx->executarDireto(QStringLiteral("ALTER TABLE NFENTRC ADD CODPRAZO VARCHAR(3)"));
    cx->executarDireto(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODPRAZO) "
                                      "VALUES ('01', '000001', '123', '020')"));
    EXPECT_TRUE(p.FExisteMovimento(QStringLiteral("020")));
    EXPECT_FALSE(p.FExisteMovimento(QStringLiteral("021")));

    try {
        p.exclui(QStringLiteral("020"), false);
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), textoPrazoComMovimento());
    }
    TDadosPrazo d = novo(QStringLiteral("020"));
    d.descricao = QStringLiteral("novo nome");
    p.grava(d, false, false); // what documents do not depend on may change
    d.prazo = {45};
    EXPECT_THROW(p.grava(d, false, false), shell::ErroNegocio);
    EXPECT_EQ(p.localiza(QStringLiteral("020"))->prazo[0], 30);
    EXPECT_EQ(p.localiza(QStringLiteral("020"))->descricao, QStringLiteral("NOVO NOME"));

    p.exclui(QStringLiteral("021"), true);
    EXPECT_FALSE(p.localiza(QStringLiteral("021")));
    const db::Linha integ =
        cx->consultar(QStringLiteral("SELECT ACAO, TABELA FROM MVINTEG WHERE TABELA = 'CONDPAG'")).primeira();
    EXPECT_EQ(integ.texto(u"ACAO"), QStringLiteral("E"));
}

TEST_F(FinanceiroPrazosTest, ReferenciasDeFormaCaixaEConta)
{
    cx->executarDireto(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')"));
    cx->executarDireto(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00010', 'AG')"));
    cx->executarDireto(QStringLiteral(
        "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0001', '00010', '1', '')"));
    cx->executarDireto(QStringLiteral(
        "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0001', '00010', '2', '02')"));
    cx->executarDireto(QStringLiteral(
        "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0001', '00010', '3', 'ZZ')"));
    TCadastroPrazos p(*cx);
    const struct
    {
        const char *forma, *banco, *agencia, *conta, *mensagem;
    } casos[] = {
        {"1", "1", "10", "3", nullptr},
        {"", "", "", "", nullptr},
        {"9", "", "", "", "Código não cadastrado"},
        {"", "2", "", "", "Banco Inválido !"},
        {"", "1", "20", "", "Agência Inválida !"},
        {"", "1", "10", "9", "Conta Inválida !"},
        {"", "1", "10", "1", "A Empresa desta Conta não foi inicializada !"},
        {"", "1", "10", "2", "A Empresa desta Conta é diferente da Empresa atual !"},
    };
    for (const auto &c : casos) {
        TDadosPrazo d = novo(QStringLiteral("030"));
        d.codForma = QString::fromLatin1(c.forma);
        d.codBanco = QString::fromLatin1(c.banco);
        d.codAgen = QString::fromLatin1(c.agencia);
        d.conta = QString::fromLatin1(c.conta);
        const auto r = p.FValidaReferencias(d, QStringLiteral("01"));
        if (c.mensagem) {
            ASSERT_TRUE(r) << c.mensagem;
            EXPECT_EQ(r->texto, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_FALSE(r) << (r ? r->texto.toStdString() : "");
        }
    }
}
