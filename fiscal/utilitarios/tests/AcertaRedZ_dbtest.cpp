#include "fiscal/utilitarios/AcertaRedZ.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"

#include <gtest/gtest.h>

#include <thread>

using namespace fiscal;

namespace {

#define S QStringLiteral

const QDate kAntiga(2005, 4, 1);
const QDate kNova(2005, 4, 3);

class AcertaRedZBanco : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    shell::Sessao sessao;

    void SetUp() override
    {
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("SUPERV");
        // Branch 01: PDV 0003 coupons 14 to 21 and PDV 0004 coupon 15; branch 02: PDV 0003 coupon 15.
        const auto cupom = [this](const char *empresa, const char *pdv, int cupom) {
            const QString numero = QString::number(cupom).rightJustified(6, QLatin1Char('0'));
            cx->executar(
                S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO) VALUES (:E, :P, :C, :D)"),
                {{S("E"), QLatin1String(empresa)},
                 {S("P"), QLatin1String(pdv)},
                 {S("C"), numero},
                 {S("D"), kAntiga}});
            for (const char *tipo : {"56", "51"}) {
                cx->executar(
                    S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO) "
                      "VALUES (:E, :T, :C, '', :D)"),
                    {{S("E"), QLatin1String(empresa)},
                     {S("T"), QLatin1String(tipo)},
                     {S("C"), QString::fromLatin1(pdv).mid(2, 2) + numero},
                     {S("D"), kAntiga}});
            }
        };
        for (int c = 14; c <= 21; ++c)
            cupom("01", "0003", c);
        cupom("01", "0004", 15);
        cupom("02", "0003", 15);
    }
    QStringList acertados()
    {
        QStringList l;
        for (const db::Linha &r :
             cx->consultar(S("SELECT CODEMPRESA, PDV, CUPOM FROM ENCERRA WHERE DT_MOVIMENTO "
                             "= :D ORDER BY CODEMPRESA, PDV, CUPOM"),
                           {{S("D"), kNova}}))
            l << r.texto(u"CODEMPRESA") + QLatin1Char(' ') + r.texto(u"PDV") + QLatin1Char(' ') +
                     r.texto(u"CUPOM");
        return l;
    }
    QStringList pedidosAcertados()
    {
        QStringList l;
        for (const db::Linha &r :
             cx->consultar(S("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO FROM PEDIDOC WHERE "
                             "DATAPEDIDO = :D ORDER BY CODEMPRESA, TIPOPEDIDO, CODPEDIDO"),
                           {{S("D"), kNova}}))
            l << r.texto(u"CODEMPRESA") + QLatin1Char(' ') + r.texto(u"TIPOPEDIDO") + QLatin1Char(' ') +
                     r.texto(u"CODPEDIDO");
        return l;
    }
    int linhasMovLog()
    {
        return int(cx->consultar(S("SELECT COUNT(*) AS N FROM MOVLOG WHERE NOMETAB = 'ENCERRA'"))
                       .primeira()
                       .inteiro(u"N"));
    }
};

TEST_F(AcertaRedZBanco, SoOsCuponsEPedidosDaFaixaDaFilial)
{
    int passos = 0;
    const ResultadoAcerto r =
        PAplicaAcertos(*cx, sessao, {{S("0003"), S("000015"), S("000020"), kNova}}, [&passos] { ++passos; });
    EXPECT_EQ(passos, 1);
    EXPECT_EQ(r.cupons, 6);
    EXPECT_EQ(r.pedidos, 6);
    EXPECT_EQ(acertados(), (QStringList{S("01 0003 000015"), S("01 0003 000016"), S("01 0003 000017"),
                                        S("01 0003 000018"), S("01 0003 000019"), S("01 0003 000020")}))
        << "coupons 14 and 21, PDV 0004 and branch 02's equal coupon untouched";
    EXPECT_EQ(pedidosAcertados(),
              (QStringList{S("01 56 03000015"), S("01 56 03000016"), S("01 56 03000017"), S("01 56 03000018"),
                           S("01 56 03000019"), S("01 56 03000020")}))
        << "only the counter's orders of type 56";
    const db::Linha log =
        cx->consultar(S("SELECT CHAVE, ACAO, USUARIO, OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'ENCERRA'"))
            .primeira();
    EXPECT_EQ(log.texto(u"CHAVE"), S("PDV 0003 CUPONS 000015 A 000020"));
    EXPECT_EQ(log.texto(u"ACAO"), S("Alteração"));
    EXPECT_EQ(log.texto(u"USUARIO"), S("SUPERV"));
    EXPECT_TRUE(log.texto(u"OBSERVACAO").endsWith(S("03/04/2005")));
}

TEST_F(AcertaRedZBanco, UmaLinhaDeMovLogPorLinhaAplicada)
{
    PAplicaAcertos(
        *cx, sessao,
        {{S("0003"), S("000014"), S("000014"), kNova}, {S("0004"), S("000015"), S("000015"), kNova}});
    EXPECT_EQ(linhasMovLog(), 2);
    EXPECT_EQ(acertados(), (QStringList{S("01 0003 000014"), S("01 0004 000015")}));
    EXPECT_EQ(pedidosAcertados(), (QStringList{S("01 56 03000014"), S("01 56 04000015")}));
}

TEST_F(AcertaRedZBanco, LinhaNaoNormalizadaRecusadaAntesDeGravar)
{
    const std::vector<LinhaAcerto> linhas[] = {
        {{S("0003"), S("000015"), S("000016"), kNova}, {S("00003"), S("000015"), S("000016"), kNova}},
        {{S("0003"), S("000020"), S("000010"), kNova}},
        {{S("0003"), S("15"), S("000020"), kNova}},
        {{S("0003"), S("000015"), S("000020"), QDate()}},
    };
    for (const auto &l : linhas) {
        EXPECT_THROW(PAplicaAcertos(*cx, sessao, l), shell::ErroNegocio);
    }
    EXPECT_TRUE(acertados().isEmpty());
    EXPECT_EQ(linhasMovLog(), 0);
}

TEST_F(AcertaRedZBanco, FalhaNoMeioDesfazTudo)
{
    // The second line's order update fails in the database: the first line goes back too.
    cx->executarDireto(S("CREATE EXCEPTION E_TESTE_ACERTO 'falha de teste'"));
    cx->executarDireto(
        S("CREATE TRIGGER T_TESTE_ACERTO FOR PEDIDOC BEFORE UPDATE AS BEGIN IF (NEW.CODPEDIDO = "
          "'04000015') THEN EXCEPTION E_TESTE_ACERTO; END"));
    EXPECT_ANY_THROW(PAplicaAcertos(
        *cx, sessao,
        {{S("0003"), S("000015"), S("000020"), kNova}, {S("0004"), S("000015"), S("000015"), kNova}}));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_TRUE(acertados().isEmpty());
    EXPECT_TRUE(pedidosAcertados().isEmpty());
    EXPECT_EQ(linhasMovLog(), 0);
}

// Another workstation closing coupon 17 holds its row: the correction waits, runs again once that one
// committed, and both the other's amount and the new date stay.
TEST_F(AcertaRedZBanco, EsperaOutraEstacaoENadaSePerde)
{
    auto outra = banco.conectar();
    outra->iniciarTransacao();
    outra->executar(
        S("UPDATE ENCERRA SET VLRDINHEIRO = 12.5 WHERE CODEMPRESA = '01' AND PDV = '0003' AND CUPOM = "
          "'000017'"));
    QString erro;
    std::thread t([&] {
        try {
            auto propria = banco.conectar();
            PAplicaAcertos(*propria, sessao, {{S("0003"), S("000015"), S("000020"), kNova}});
        } catch (const std::exception &e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    EXPECT_TRUE(teste::FOutraConexaoEspera(banco, S("UPDATE ENCERRA SET DT_MOVIMENTO")));
    outra->confirmarTransacao();
    t.join();
    EXPECT_EQ(erro, QString());
    EXPECT_EQ(acertados().size(), 6);
    EXPECT_EQ(cx->consultar(
                    S("SELECT VLRDINHEIRO FROM ENCERRA WHERE CODEMPRESA = '01' AND PDV = '0003' AND CUPOM = "
                      "'000017'"))
                  .primeira()
                  .decimal(u"VLRDINHEIRO"),
              Decimal::doTexto(u"12.5"));
    EXPECT_EQ(linhasMovLog(), 1) << "the unit ran again whole: one row, not two";
}

} // namespace
