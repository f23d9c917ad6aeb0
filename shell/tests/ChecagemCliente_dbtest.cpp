#include "shell/financeiro/ChecagemCliente.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <array>

using namespace shell;
using teste::BancoTeste;

namespace {

const char *const kLimite = "Atenção!\rO saldo deste cliente irá ultrapassar o limite de crédito do mesmo.\r"
                            "Esta venda será autorizada somente através da senha de liberação!";
const char *const kAtraso = "Atenção: Este cliente possui título(s) em débito(s). Crédito bloqueado.";
const char *const kValidade = "Atenção: A data de validade do cadastro deste cliente acabou.\r"
                              "Para que o mesmo possa ter crédito é necessário renovar o cadastro!";

} // namespace

class ChecagemClienteTest : public ::testing::Test
{
protected:
    static shell::Sessao sessao()
    {
        shell::Sessao s;
        s.DataMovAtual = S("15/03/2024");
        return s;
    }
    static void SetUpTestSuite()
    {
        banco = new BancoTeste();
        conexao = banco->conectar().release();
        for (const char *sql : {
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'Filial')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000001', 'NOVECENTOS', "
                 "1000)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000002', 'SEM LIMITE', 0)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO) VALUES ('00000003', 'BLOQUEADO', 'S')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000004', 'INATIVO', 'N')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000005', 'ATRASADO', "
                 "1000)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_VALCAD) VALUES ('00000006', 'VENCIDO', "
                 "'2024-03-14')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000007', 'DOLARES', 1000)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_VALCAD) VALUES ('00000008', 'EM DIA', "
                 "'2024-03-15')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00004567', 'QUATRO MIL')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, ATIVO) VALUES ('00000009', 'OS DOIS', "
                 "'S', 'N')",
                 "INSERT INTO VENDEND (CODVENDEDOR) VALUES ('0012')",
                 "INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('02', 'M')",
                 "INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '2024-01-01', 2)",
                 // 900 open over two branches; paid and cancelled titles do not count.
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) "
                 "VALUES ('01', '00000001', 'DP', '1', '1', '2024-04-01', 500, 0, 0, 0, '01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) "
                 "VALUES ('02', '00000001', 'DP', '2', '3', '2024-04-01', 650, 20, 200, 30, '01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) "
                 "VALUES ('01', '00000001', 'DP', '3', '2', '2024-01-01', 5000, 0, 5000, 0, '01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) "
                 "VALUES ('01', '00000001', 'DP', '4', '4', '2024-01-01', 5000, 0, 0, 0, '01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) "
                 "VALUES ('01', '00000002', 'DP', '1', '1', '2024-04-01', 99999, 0, 0, 0, '01')",
                 // Due the day before the movement date.
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) "
                 "VALUES ('01', '00000005', 'DP', '1', '5', '2024-03-14', 100, 0, 0, 0, '01')",
                 // 400 dollars: 800 in the base currency.
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) "
                 "VALUES ('01', '00000007', 'DP', '1', '1', '2024-04-01', 400, 0, 0, 0, '02')",
             })
            conexao->executar(QString::fromUtf8(sql));
    }
    static void TearDownTestSuite()
    {
        delete conexao;
        delete banco;
    }
    void bloqueiaDevedores(bool sim)
    {
        conexao->executar(QStringLiteral("UPDATE PARACAD SET BLOQCLIDEBITO = :B"),
                          {{QStringLiteral("B"), sim ? S("S") : S("N")}});
    }
    static inline BancoTeste *banco = nullptr;
    static inline db::Conexao *conexao = nullptr;
};

TEST_F(ChecagemClienteTest, ClientCode)
{
    struct Caso
    {
        const char *nome;
        const char *digitado;
        bool habilitado;
        bool verificaBloqueio;
        bool resultado;
        const char *campo;
        const char *nomeValidado;
        const char *aviso;
    };
    const Caso casos[] = {
        {"zero-padded before the lookup", "4567", true, true, true, "00004567", "QUATRO MIL", nullptr},
        {"unknown", "777", true, true, false, "00000777", "", "Cliente não cadastrado!"},
        {"blocked: cleared, still true", "3", true, true, true, "", "", "Cliente bloqueado!"},
        {"blocked, check off", "3", true, false, true, "00000003", "BLOQUEADO", nullptr},
        {"inactive", "4", true, true, true, "", "", "Cliente inativo!"},
        {"blocked and inactive, check off", "9", true, false, true, "", "", "Cliente inativo!"},
        {"disabled field", "3", false, true, true, "3", "", nullptr},
        {"empty code", " ", true, true, true, " ", "", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        MensageiroGravador gravador;
        CampoCodigo campo{S(c.digitado), c.habilitado};
        const ClienteValidado r = c.verificaBloqueio ? FValidaCliente(*conexao, campo)
                                                     : FValidaClienteBloqueio(*conexao, campo, false);
        EXPECT_EQ(r.valido, c.resultado);
        EXPECT_EQ(campo.texto, S(c.campo));
        EXPECT_EQ(r.nome, S(c.nomeValidado));
        EXPECT_EQ(r.aviso.texto, c.aviso ? S(c.aviso) : QString());
        EXPECT_TRUE(gravador.mensagens().empty());
    }
}

TEST_F(ChecagemClienteTest, SellerCode)
{
    MensageiroGravador gravador;
    CampoCodigo campo{S("12")};
    EXPECT_TRUE(FValidaVendedor(*conexao, campo).aceita());
    EXPECT_EQ(campo.texto, S("0012"));
    campo.texto = S("99");
    const Recusa r = FValidaVendedor(*conexao, campo);
    EXPECT_FALSE(r.aceita());
    EXPECT_EQ(campo.texto, S(""));
    EXPECT_EQ(r.texto, S("Vendedor não cadastrado!"));
    EXPECT_EQ(r.titulo, S("Atenção!"));
    EXPECT_TRUE(gravador.mensagens().empty());
    CampoCodigo desligado{S("99"), false};
    EXPECT_TRUE(FValidaVendedor(*conexao, desligado).aceita());
}

TEST_F(ChecagemClienteTest, CreditForASale)
{
    struct Caso
    {
        const char *nome;
        const char *cliente;
        const char *venda;
        bool bloqueiaDevedores;
        bool resultado;
        const char *aviso;
        bool limpaCampo;
    };
    const Caso casos[] = {
        {"900 open of 1000: 150 goes over", "00000001", "150", false, false, kLimite, false},
        {"900 open of 1000: 100 fits", "00000001", "100", false, true, nullptr, false},
        {"no limit: no limit test", "00000002", "5000", true, true, nullptr, false},
        {"blocked", "00000003", "1", false, false, "Este cliente está bloqueado!", true},
        {"deactivated", "00000004", "1", false, false, "Este cliente está desativado!", true},
        {"overdue title blocks within the limit", "00000005", "1", true, false, kAtraso, false},
        {"overdue title without the debtor block", "00000005", "1", false, true, nullptr, false},
        {"registration expired", "00000006", "1", false, false, kValidade, false},
        {"registration valid on its last day", "00000008", "1", false, true, nullptr, false},
        {"foreign title counts in the base currency", "00000007", "250", false, false, kLimite, false},
        {"foreign title, sale within the limit", "00000007", "200", false, true, nullptr, false},
        {"unknown client", "00000777", "1", false, false, "Cliente não cadastrado!", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        bloqueiaDevedores(c.bloqueiaDevedores);
        MensageiroGravador gravador;
        CampoCodigo campo{S(c.cliente)};
        const Recusa r = FValidaCreditoCliente(*conexao, sessao(), campo, D(c.venda));
        EXPECT_EQ(r.aceita(), c.resultado);
        EXPECT_EQ(r.texto, c.aviso ? S(c.aviso) : QString());
        EXPECT_TRUE(gravador.mensagens().empty());
        EXPECT_EQ(campo.texto, c.limpaCampo ? QString() : S(c.cliente));
    }
    CampoCodigo desligado{S("00000003"), false};
    EXPECT_TRUE(FValidaCreditoCliente(*conexao, sessao(), desligado, D("1")).aceita());
}

TEST_F(ChecagemClienteTest, DebtSumAddsToTheTotalAndStopsAtTheFirstOverdue)
{
    Decimal total = D("10");
    bool atraso = false;
    PSomaDebitosCliente(*conexao, sessao(), S("00000001"), total, atraso, true);
    EXPECT_EQ(total, D("910"));
    EXPECT_FALSE(atraso);
    total = Decimal();
    PSomaDebitosCliente(*conexao, sessao(), S("00000005"), total, atraso, true);
    EXPECT_TRUE(atraso);
    EXPECT_EQ(total, D("0"));
}

TEST(CreditoDisponivel, LimitLessOpenTitlesAndCheques)
{
    BancoTeste banco;
    auto c = banco.conectar();
    for (const char *sql : {
             "INSERT INTO PARAREC (FINANCCLIENTETODASFILIAIS) VALUES ('N')",
             "INSERT INTO CLIENTE (CODCLIENTE, LIMITECREDITO) VALUES ('00000001', 500)",
             "INSERT INTO CLIENTE (CODCLIENTE) VALUES ('00000002')",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, VALORDOCTO, "
             "VALORPAGO, "
             "VALORDESC, VALORDEVOL) VALUES ('01', '00000001', 'DP', '1', '3', 300, 50, 0, 0)",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, VALORDOCTO, "
             "VALORPAGO, "
             "VALORDESC, VALORDEVOL) VALUES ('01', '00000001', 'DP', '2', '2', 300, 300, 0, 0)",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, VALORDOCTO, "
             "VALORPAGO, "
             "VALORDESC, VALORDEVOL) VALUES ('01', '00000001', 'DP', '3', '4', 300, 0, 0, 0)",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, VALORDOCTO, "
             "VALORPAGO, "
             "VALORDESC, VALORDEVOL) VALUES ('02', '00000001', 'DP', '4', '1', 1000, 0, 0, 0)",
             "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, VLRCHEQUE, "
             "LANCADO) "
             "VALUES ('01', '001', '1', '1', '1', '00000001', 100, 'N')",
             "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, VLRCHEQUE, "
             "LANCADO) "
             "VALUES ('01', '001', '1', '1', '2', '00000001', 70, 'S')",
             "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, VLRCHEQUE, "
             "LANCADO) "
             "VALUES ('02', '001', '1', '1', '3', '00000001', 40, NULL)",
         })
        c->executar(QString::fromLatin1(sql));
    auto credito = [&](const char *empresa, const char *cliente) {
        const db::Resultado r =
            c->consultar(QStringLiteral("SELECT PLIMITE, PCREDITO, PDEBITO FROM PCREDITODISPONIVEL(:E, :C)"),
                         {{QStringLiteral("E"), S(empresa)}, {QStringLiteral("C"), S(cliente)}});
        const db::Linha &l = r.primeira();
        return std::array<double, 3>{l.real(u"PLIMITE"), l.real(u"PDEBITO"), l.real(u"PCREDITO")};
    };
    using T = std::array<double, 3>;
    EXPECT_EQ(credito("01", "00000001"), (T{500, 350, 150}));
    EXPECT_EQ(credito("02", "00000001"), (T{500, 1040, -540}));
    EXPECT_EQ(credito("01", "00000002"), (T{0, 0, 0}));
    EXPECT_EQ(credito("01", "99999999"), (T{0, 0, 0}));
    c->executar(QStringLiteral("UPDATE PARAREC SET FINANCCLIENTETODASFILIAIS = 'S'"));
    EXPECT_EQ(credito("01", "00000001"), (T{500, 1390, -890}));
}
