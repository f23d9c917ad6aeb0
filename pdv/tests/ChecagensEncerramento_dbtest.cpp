#include "pdv/encerramento/ChecagensEncerramento.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class ChecagensEncerramentoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, CODPRAZO) VALUES "
                 "('00000007', 'ANA', 'S', 'N', '030')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000008', 'BIA', 'N')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO) VALUES ('00000009', 'CAIO', "
                 "'S', 'S')",
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'VENDAS', 'C')",
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'DESPESAS', 'D')",
                 "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')",
             })
            cx->executar(QString::fromLatin1(sql));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// The receivables client: padded, looked up; blocked and inactive dropped with their warning.
TEST_F(ChecagensEncerramentoTest, ClienteDoReceber)
{
    struct Caso
    {
        const char *codigo;
        bool habilitado;
        const char *recusa, *aviso, *resultado, *nome, *prazo;
    };
    const Caso casos[] = {
        {"7", true, "", "", "00000007", "ANA", "030"},
        {"", true, "Cliente não pode ficar em branco.", "", "", "", ""},
        {"12", true, "Cliente não cadastrado.", "", "00000012", "", ""},
        {"9", true, "", "Cliente Bloqueado.", "", "", ""},
        {"8", true, "", "Cliente Inativo.", "", "", ""},
        {"12", false, "", "", "12", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        const ClienteReceber r = CodClienteExit2(*cx, QString::fromLatin1(c.codigo), c.habilitado);
        EXPECT_EQ(r.texto, S(c.recusa));
        if (*c.recusa) {
            EXPECT_EQ(r.campo, S("CodCliente"));
        }
        ASSERT_EQ(r.avisos.size(), *c.aviso ? 1u : 0u);
        if (*c.aviso) {
            EXPECT_EQ(r.avisos.front().texto, S(c.aviso));
        }
        EXPECT_EQ(r.codigo, S(c.resultado));
        EXPECT_EQ(r.nome, S(c.nome));
        EXPECT_EQ(r.codPrazo, S(c.prazo));
    }
}

TEST_F(ChecagensEncerramentoTest, ContaCaixaETipoDocumento)
{
    EXPECT_TRUE(CtaCxaVdVistaExit2(*cx, S("10.10.001"), true).aceita());
    EXPECT_TRUE(CtaCxaVdVistaExit2(*cx, S("1010001"), true).aceita());
    EXPECT_TRUE(CtaCxaVdVistaExit2(*cx, S("  .  .   "), true).aceita());
    EXPECT_TRUE(CtaCxaVdVistaExit2(*cx, S("9999999"), false).aceita());
    for (const char *conta : {"9999999", "2010001"}) { // unknown, or a debit account
        SCOPED_TRACE(conta);
        const shell::Recusa r = CtaCxaVdVistaExit2(*cx, QString::fromLatin1(conta), true);
        EXPECT_EQ(r.texto, S("Conta caixa não cadastrada ou inválida!"));
        EXPECT_EQ(r.campo, S("ContaCxa"));
        EXPECT_TRUE(r.limpaCampo);
    }

    EXPECT_TRUE(TipoDoctoExit2(*cx, S("DP"), true, false).aceita());
    EXPECT_TRUE(TipoDoctoExit2(*cx, S("XX"), false, false).aceita());
    EXPECT_TRUE(TipoDoctoExit2(*cx, S(""), true, true).aceita());
    EXPECT_EQ(TipoDoctoExit2(*cx, S(""), true, false).texto,
              S("Tipo de documento não pode ficar em branco!"));
    const shell::Recusa r = TipoDoctoExit2(*cx, S("XX"), true, false);
    EXPECT_EQ(r.texto, S("Tipo de documento não encontrado!"));
    EXPECT_EQ(r.campo, S("TipoDocto"));
    EXPECT_TRUE(r.limpaCampo);
}

TEST_F(ChecagensEncerramentoTest, ClienteBloqueadoNaFormaDePagamento)
{
    const shell::Recusa r = FClienteBloqueado(*cx, S("9"));
    EXPECT_EQ(r.texto, S("Esta forma de pagamento não pode ser usada para cliente bloqueado!"));
    EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
    EXPECT_TRUE(FClienteBloqueado(*cx, S("00000007")).aceita());
    EXPECT_TRUE(FClienteBloqueado(*cx, S("")).aceita());
    EXPECT_TRUE(FClienteBloqueado(*cx, S("55")).aceita());
}

// The cost behind the profit text: the branch's cost rows only.
TEST_F(ChecagensEncerramentoTest, CustoTotalPedido)
{
    for (const char *sql :
         {"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('01', '000001', "
          "'0000', 2.5)",
          "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('01', '000001', "
          "'0001', 9)",
          "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('02', '000002', "
          "'0000', 7)"})
        cx->executar(QString::fromLatin1(sql));
    const std::vector<ItemCusto> itens = {
        {S("000001"), D("3")}, {S("000002"), D("1")}, {S("000001"), D("0.5")}, {S("P00001"), D("9")}};
    EXPECT_EQ(FCustoTotalPedido(*cx, S("01"), itens), D("8.75"));
    EXPECT_EQ(FCustoTotalPedido(*cx, S("01"), {}), D("0"));
}

} // namespace
