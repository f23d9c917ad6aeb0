#include "pdv/encerramento/IncluiCheques.h"
#include "pdv/encerramento/LeitoraCheques.h"

#include "pdv/tests/support/BancoPdv.h"
#include "shell/nucleo/ErroNegocio.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class ChequesDbTest : public teste::BancoPdv
{
protected:
    void cheque(const char *empresa, const char *numero, const char *lancado, const char *emissao,
                const char *cgccpf, const char *sacado)
    {
        exec(S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, LANCADO, DT_EMISSAO, "
               "CGCCPF, SACADO, CODCLIENTE) VALUES (:E, '0341', '00123', '4567', :N, :L, :D, :C, :S, "
               "'00000009')"),
             {{S("E"), QString::fromLatin1(empresa)},
              {S("N"), QString::fromLatin1(numero)},
              {S("L"), QString::fromLatin1(lancado)},
              {S("D"), QDate::fromString(QString::fromLatin1(emissao), S("dd/MM/yyyy"))},
              {S("C"), QString::fromLatin1(cgccpf)},
              {S("S"), QString::fromLatin1(sacado)}});
    }
    static ChequeEncerramento chave(const char *numero)
    {
        ChequeEncerramento c;
        c.CodBanco = S("0341");
        c.CodAgen = S("00123");
        c.Conta = S("4567");
        c.NumCheque = QString::fromLatin1(numero);
        return c;
    }
};

TEST_F(ChequesDbTest, ChequeGravadoEAnteriorDaConta)
{
    cheque("02", "1", "N", "01/01/2026", "11222333000181", "ANTIGO");
    cheque("02", "2", "S", "01/02/2026", "52998224725", "RECENTE");
    // The branch's own cheques only, whoever the client.
    EXPECT_EQ(FLancadoPreTerc(*cx, S("02"), chave("2")), std::optional<QString>(S("S")));
    EXPECT_EQ(FLancadoPreTerc(*cx, S("01"), chave("2")), std::nullopt);
    EXPECT_EQ(FLancadoPreTerc(*cx, S("02"), chave("3")), std::nullopt);
    // Earlier cheques of every branch: the latest emission proposes its document and issuer.
    const std::optional<ChequeAnterior> a = FChequeAnterior(*cx, S("0341"), S("00123"), S("4567"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->cgccpf, S("52998224725"));
    EXPECT_EQ(a->sacado, S("RECENTE"));
    EXPECT_FALSE(FChequeAnterior(*cx, S("0341"), S("00123"), S("9999")));
    // What is typed is bound, never pasted into the statement.
    EXPECT_FALSE(FChequeAnterior(*cx, S("0341"), S("00123"), S("9' OR ''='")));
}

TEST_F(ChequesDbTest, ConfLeitorGravaELeDeNovo)
{
    EXPECT_FALSE(FLeConfLeitor(*cx, S("0341")));
    FGravaConfLeitor(*cx, S("0341"), 13, 22);
    FGravaConfLeitor(*cx, S("0341"), 10, 23);
    const std::optional<ConfLeitor> c = FLeConfLeitor(*cx, S("0341"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->numDigConta, 10);
    EXPECT_EQ(c->inicioConta, 23);
    EXPECT_FALSE(cx->emTransacao());
    const QString linha = S("<34101238<018654321>50123456789012Ç");
    EXPECT_EQ(FJanelaCmc7(linha, c->inicioConta, c->numDigConta), S("1234567890"));
}

TEST_F(ChequesDbTest, ConfLeitorQueFalhaDesfazEAvisa)
{
    FGravaConfLeitor(*cx, S("0341"), 13, 22);
    // A bank code wider than the column fails in the database.
    try {
        FGravaConfLeitor(*cx, S("034100"), 10, 23);
        FAIL() << "gravou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(
            S("Ocorreu o seguinte erro ao tentar gravar o registro na tabela \"ConfLeitor\"\r")))
            << e.texto().toStdString();
        EXPECT_GT(e.texto().size(), 80);
    }
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(FLeConfLeitor(*cx, S("0341"))->inicioConta, 22);
}

TEST_F(ChequesDbTest, LimiteDeCreditoNaoConfirmaATransacao)
{
    cliente("00000007", "ANA");
    doCliente("00000007", "LIMITECREDITO", D("100"));
    const QString base = S("O valor deste cheque ultrapassou o limite de crédito do cliente \"00000007 - "
                           "ANA\".\rSeu limite total é "
                           "de R$ 100,00\rSeu limite disponivel é de R$ 100,00\r");
    cx->iniciarTransacao();
    exec("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0999', 'PROVISORIO')");
    EXPECT_TRUE(FVerificaLimiteCredito(*cx, sessao, S("S"), S("00000007"), D("60"), D("40"), false).aceita());
    const LimiteCheque s =
        FVerificaLimiteCredito(*cx, sessao, S("S"), S("00000007"), D("60"), D("41"), false);
    EXPECT_EQ(s.texto, base + S("Informe a senha de liberação ou utilize a forma de pagamento à vista."));
    EXPECT_TRUE(s.pedeSenha);
    EXPECT_TRUE(FVerificaLimiteCredito(*cx, sessao, S("S"), S("00000007"), D("60"), D("41"), true).aceita());
    const LimiteCheque p = FVerificaLimiteCredito(*cx, sessao, S("P"), S("00000007"), D("60"), D("41"), true);
    EXPECT_EQ(p.texto, base + S("O sistema não irá gerar este cheque."));
    EXPECT_FALSE(p.pedeSenha);
    // Not checked: nothing pre-dated, or the rule off.
    EXPECT_TRUE(FVerificaLimiteCredito(*cx, sessao, S("S"), S("00000007"), D("0"), D("500"), false).aceita());
    EXPECT_TRUE(FVerificaLimiteCredito(*cx, sessao, S("N"), S("00000007"), D("600"), D("0"), false).aceita());
    // The caller's transaction is still its own: rolled back, the row goes.
    ASSERT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_TRUE(FNomeBanco(*cx, S("0999")) == std::nullopt);
}

TEST_F(ChequesDbTest, NomeDoBancoEDadosAdicionais)
{
    exec("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0341', 'ITAU')");
    EXPECT_EQ(FNomeBanco(*cx, S("0341")), std::optional<QString>(S("ITAU")));
    EXPECT_EQ(FNomeBanco(*cx, QString()), std::optional<QString>(QString()));
    EXPECT_EQ(FNomeBanco(*cx, S("0001")), std::nullopt);
    EXPECT_FALSE(FInfDadosAdicionais(*cx));
    parametro("PARABAN", "INFDADOSADIC", "S");
    EXPECT_TRUE(FInfDadosAdicionais(*cx));
}

} // namespace
