#include "clients/LiberaCadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class LiberaCadastroTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.UsuarioAtual = QStringLiteral("GERENTE");
        sessao.DataMovAtual = QStringLiteral("15/12/2026");
        sessao.UsarIntegracao = true;
        cx->executar(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO) VALUES ('00000042', "
                           "'JOSE', 'S')"));
        if (cx->consultar(QStringLiteral("SELECT 1 FROM PARACAD")).vazio())
            cx->executar(QStringLiteral("INSERT INTO PARACAD (USARLOG) VALUES ('S')"));
        else
            cx->executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    }

    QString bloqueio()
    {
        return cx->consultar(QStringLiteral("SELECT CLIBLOQUEADO FROM CLIENTE WHERE CODCLIENTE = '00000042'"))
            .primeira()
            .texto(u"CLIBLOQUEADO");
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

TEST_F(LiberaCadastroTest, ClienteSemComplementoGanhaOComAsReferencias)
{
    auto l = FLeClienteLiberacao(*cx, QStringLiteral("42"));
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->bloqueado);
    l->bloqueado = false;
    l->refBancarias = QStringLiteral("BANCO X");
    l->refComerciais = QStringLiteral("LOJA Y");
    PGravaLiberacao(*cx, sessao, *l);

    EXPECT_EQ(bloqueio(), QStringLiteral("N"));
    const db::Linha comp =
        cx->consultar(QStringLiteral("SELECT * FROM COMPCLIE WHERE CODCLIENTE = '00000042'")).primeira();
    EXPECT_EQ(comp.texto(u"REFBANCARIAS"), QStringLiteral("BANCO X"));
    EXPECT_EQ(comp.texto(u"REFCOMERCIAIS"), QStringLiteral("LOJA Y"));
    EXPECT_EQ(comp.texto(u"USUARIO"), QStringLiteral("GERENTE"));
    EXPECT_EQ(comp.data(u"DATA_LIB"), QDate(2026, 12, 15));

    const db::Resultado log = cx->consultar(QStringLiteral("SELECT NOMETAB, CHAVE, ACAO FROM MOVLOG"));
    ASSERT_EQ(log.quantidade(), 1);
    EXPECT_EQ(log[0].texto(u"NOMETAB"), QStringLiteral("LIBERCAD"));
    EXPECT_EQ(log[0].texto(u"CHAVE"), QStringLiteral("00000042"));
    EXPECT_EQ(log[0].texto(u"ACAO"), QStringLiteral("Liberacao"));

    const db::Resultado integ = cx->consultar(
        QStringLiteral("SELECT TABELA, ACAO, COUNT(*) AS N FROM MVINTEG WHERE CHAVE = '00000042' "
                       "GROUP BY TABELA, ACAO ORDER BY TABELA"));
    ASSERT_EQ(integ.quantidade(), 2);
    EXPECT_EQ(integ[0].texto(u"TABELA"), QStringLiteral("CLIENTE"));
    EXPECT_EQ(integ[0].texto(u"ACAO"), QStringLiteral("A"));
    EXPECT_EQ(integ[1].texto(u"TABELA"), QStringLiteral("COMPCLIE"));
    EXPECT_EQ(integ[1].texto(u"ACAO"), QStringLiteral("I"));
    EXPECT_EQ(integ[1].inteiro(u"N"), 2); // the new row and the written one

    // Blocking goes the same way; the references are read back.
    l = FLeClienteLiberacao(*cx, QStringLiteral("00000042"));
    EXPECT_EQ(l->refBancarias, QStringLiteral("BANCO X"));
    l->bloqueado = true;
    PGravaLiberacao(*cx, sessao, *l);
    EXPECT_EQ(bloqueio(), QStringLiteral("S"));
}

TEST_F(LiberaCadastroTest, ClienteEmBrancoOuDesconhecidoEFalhaDesfazem)
{
    for (const char *codigo : {"", "  ", "99"}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(FLeClienteLiberacao(*cx, QString::fromUtf8(codigo)));
        ClienteLiberacao l;
        l.codCliente = QString::fromUtf8(codigo);
        try {
            PGravaLiberacao(*cx, sessao, l);
            ADD_FAILURE() << "liberou sem cliente";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Cliente não cadastrado !"));
        }
    }
    // A failure half-way leaves the block as it was and writes no row.
    cx->executarDireto(QStringLiteral("CREATE TRIGGER COMPCLIE_TESTE FOR COMPCLIE BEFORE UPDATE AS BEGIN "
                                      "NEW.USUARIO = 'UM NOME LONGO DEMAIS PARA A COLUNA'; END"));
    auto l = FLeClienteLiberacao(*cx, QStringLiteral("42"));
    l->bloqueado = false;
    try {
        PGravaLiberacao(*cx, sessao, *l);
        ADD_FAILURE() << "a falha não chegou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Ocorreu um erro durante a liberação do cliente:\r")));
    }
    EXPECT_EQ(bloqueio(), QStringLiteral("S"));
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM COMPCLIE")).vazio());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM MVINTEG")).vazio());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM MOVLOG")).vazio());
}

} // namespace
