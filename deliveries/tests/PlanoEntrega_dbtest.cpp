#include "deliveries/FuncoesEntrega.h"
#include "deliveries/PlanoEntrega.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class GravaPlanoTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    std::int64_t grava(const std::vector<LinhaPlano> &plano, const std::vector<LogPlano> &log = {})
    {
        db::Transacao t(*cx);
        const auto id = PGravaPlanoEntrega(*cx, cab, plano, log);
        t.confirmar();
        return id;
    }
    QStringList linhas(const QString &sql) { return teste::linhasTexto(*cx, sql); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    CabecalhoPlano cab{QStringLiteral("01"),
                       QStringLiteral("123"),
                       QStringLiteral("55"),
                       QStringLiteral("00000007"),
                       QStringLiteral("00012"),
                       QStringLiteral("RUA A, 1"),
                       QStringLiteral("CENTRO"),
                       QStringLiteral("00001"),
                       QStringLiteral("SP"),
                       QStringLiteral("01001000"),
                       QStringLiteral("comprar na fábrica"),
                       Decimal::doTexto(u"15.50")};
    const QDate data{2025, 3, 10};
};

TEST_F(GravaPlanoTest, LinhasExatasDeUmaGravacao)
{
    const std::vector<LinhaPlano> plano{
        {QStringLiteral("000001"),
         QStringLiteral("A"),
         QStringLiteral("C"),
         Decimal::doTexto(u"2.5"),
         data,
         QStringLiteral("obs"),
         {},
         {}},
        {QStringLiteral("000002"),
         QStringLiteral("B"),
         QStringLiteral("L"),
         Decimal(1),
         data,
         {},
         QStringLiteral("02"),
         {}},
        {QStringLiteral("000003"), QStringLiteral("C"), QString(), Decimal(3), data, {}, {}, {}},
        {QString(), QStringLiteral("vazia"), QStringLiteral("R"), Decimal(1), data, {}, {}, {}}};
    const std::vector<LogPlano> log{{data, QStringLiteral("10:15"), QStringLiteral("JOAO"),
                                     QStringLiteral("DEFINE ENTREGA"), QStringLiteral("00000123"),
                                     QStringLiteral("000002"), QStringLiteral("liberado")}};
    const auto id = grava(plano, log);
    EXPECT_GT(id, 0);
    EXPECT_EQ(
        linhas(QStringLiteral(
            "SELECT CODEMPRESA, DOCUMENTO, TIPO, CODCLIENTE, CODROTA, ENDERECO, BAIRRO, CODCIDADE, "
            "ESTADO, CEP, OBSCOMPRA, FRETETOTAL, LIBERADOPARAENTREGA FROM ENTREGAC")),
        QStringList{
            "01|00000123|55|00000007|00012|RUA A, 1|CENTRO|00001|SP|01001000|comprar na fábrica|15.5000|"});
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT CODPROD, TIPOENTREGA, QUANTIDADE, DATAPENTREGA, OBSERVACAO, FILIALRETIRADA, "
                  "AUTORIZATIPOL, STATUS, CODEMPRESA FROM ENTREGAI ORDER BY IDENTREGAI")),
              (QStringList{"000001|C|2.5000|10/03/2025|obs||||01", "000002|L|1.0000|10/03/2025||02|*||01",
                           "000003|R|3.0000|10/03/2025|||||01"}));
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT DATA, HORA, USUARIO, ROTINA, DOCUMENTO, PRODUTO, HISTORICO FROM LOGCE")),
              QStringList{"10/03/2025|10:15|JOAO|DEFINE ENTREGA|00000123|000002|liberado"});
}

TEST_F(GravaPlanoTest, RegravarMantemTrocaERecusaItemEmEntrega)
{
    const auto id =
        grava({{QStringLiteral("000001"), {}, QStringLiteral("C"), Decimal(2), data, {}, {}, {}}});
    cx->executar(
        QStringLiteral(
            "INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI, IDENTREGAC, CODPROD, TIPOENTREGA, QUANTIDADE, "
            "STATUS) VALUES ('01', 9999, :C, '000009', 'D', 1, '13')"),
        {{QStringLiteral("C"), id}});
    // Without a purchase item the observation goes.
    EXPECT_EQ(grava({{QStringLiteral("000001"), {}, QStringLiteral("R"), Decimal(2), data, {}, {}, {}}}), id);
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODPROD, TIPOENTREGA FROM ENTREGAI ORDER BY CODPROD")),
              (QStringList{"000001|R", "000009|D"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ENTREGAC WHERE OBSCOMPRA IS NULL")),
              QStringList{"1"});

    cx->executar(QStringLiteral("UPDATE ENTREGAI SET STATUS = '05' WHERE CODPROD = '000001'"));
    db::Transacao t(*cx);
    try {
        PGravaPlanoEntrega(
            *cx, cab, {{QStringLiteral("000001"), {}, QStringLiteral("E"), Decimal(1), data, {}, {}, {}}},
            {});
        FAIL() << "no refusal";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Existem itens entregues neste documento."));
    }
    t.desfazer();
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODPROD, TIPOENTREGA, STATUS FROM ENTREGAI ORDER BY CODPROD")),
              (QStringList{"000001|R|05", "000009|D|13"}));
}

TEST_F(GravaPlanoTest, GravaDentroDaTransacaoDoChamador)
{
    EXPECT_THROW(PGravaPlanoEntrega(*cx, cab, {}, {}), db::ErroUso);
    cx->iniciarTransacao();
    PGravaPlanoEntrega(
        *cx, cab, {{QStringLiteral("000001"), {}, QStringLiteral("R"), Decimal(1), data, {}, {}, {}}}, {});
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ENTREGAC")), QStringList{"0"});
}

TEST_F(GravaPlanoTest, OutraEstacaoRegravaOCabecalhoExistente)
{
    grava({{QStringLiteral("000001"), {}, QStringLiteral("R"), Decimal(1), data, {}, {}, {}}});
    auto outra = banco.conectar();
    outra->iniciarTransacao();
    PGravaPlanoEntrega(
        *outra, cab, {{QStringLiteral("000001"), {}, QStringLiteral("R"), Decimal(2), data, {}, {}, {}}}, {});
    outra->confirmarTransacao();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ENTREGAC")), QStringList{"1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT QUANTIDADE FROM ENTREGAI")), QStringList{"2.0000"});
}

} // namespace
