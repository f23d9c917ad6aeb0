// Shift codes: the proposal, the stored code, and what keeps a shift from being deleted.
#include "shell/cadastro/ListaCadastro.h"
#include "station/Turnos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

class TurnosTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    void sql(const QString &texto) { cx->executarDireto(texto); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(TurnosTest, CodigoProposto)
{
    const struct
    {
        QStringList existentes;
        const char *proposto;
    } casos[] = {
        {{}, "01"},
        {{"01", "07"}, "08"},
        {{"3"}, "04"},        // stored as typed by hand elsewhere: still a number
        {{"01", "99"}, "02"}, // past 99 the first free code, never the measurement's 00
        {{"00"}, "01"},       // the measurement's shift, when an old database has it
        {{"01", "AB"}, "02"}, // a letter code is not counted
        {{"01", "02", "99"}, "03"},
    };
    for (const auto &c : casos) {
        sql(QStringLiteral("DELETE FROM TURNOS"));
        for (const QString &t : c.existentes)
            cx->executar(QStringLiteral("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES (:P, 'T')"),
                         {{QStringLiteral("P"), t}});
        EXPECT_EQ(posto::FProximoTurno(*cx), QString::fromLatin1(c.proposto))
            << c.existentes.join(u',').toStdString();
    }
    EXPECT_EQ(posto::FNormalizaCodigoTurno(QStringLiteral("3")), QStringLiteral("03"));
    EXPECT_EQ(posto::FNormalizaCodigoTurno(QStringLiteral(" 12 ")), QStringLiteral("12"));
}

// "00" is refused on saving, whatever way it was typed.
TEST_F(TurnosTest, TurnoDaMedicaoRecusado)
{
    const auto &d = posto::descricaoTurnos();
    for (const char *codigo : {"00", "0"}) {
        shell::RegistroCadastro r{{QStringLiteral("CODTURNO"), QString::fromLatin1(codigo)},
                                  {QStringLiteral("DESCRICAO"), QStringLiteral("MEDICAO")}};
        EXPECT_FALSE(d.validaRegistro(*cx, d, r).aceita()) << codigo;
    }
    shell::RegistroCadastro r{{QStringLiteral("CODTURNO"), QStringLiteral("01")}};
    EXPECT_TRUE(d.validaRegistro(*cx, d, r).aceita());
}

// A coupon of any branch, or an opening not yet closed, keeps the shift; closed openings and
// another shift's rows do not.
TEST_F(TurnosTest, ExclusaoRecusada)
{
    sql(QStringLiteral("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')"));
    const QString cupom =
        QStringLiteral("O Turno não poder ser excluído porque já existem movimentos referentes a ele!");
    const struct
    {
        const char *movimento;
        bool bloqueia;
    } casos[] = {
        {"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CODTURNO) VALUES ('02', '0001', '000001', '01')",
         true},
        {"INSERT INTO MVTURNO (CODEMPRESA, CODTURNO, STATUS) VALUES ('01', '01', 'N')", true},
        {"INSERT INTO MVTURNO (CODEMPRESA, CODTURNO, STATUS) VALUES ('01', '01', NULL)", true},
        {"INSERT INTO MVTURNO (CODEMPRESA, CODTURNO, STATUS) VALUES ('01', '01', 'S')", false},
        {"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CODTURNO) VALUES ('01', '0001', '000002', '02')",
         false},
        {"INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO) VALUES ('01', '01/01', "
         "'2026-12-01', '01')",
         false},
    };
    for (const auto &c : casos) {
        cx->iniciarTransacao();
        cx->executar(QString::fromUtf8(c.movimento));
        const QString motivo = posto::FMotivoTurnoNaoExclui(*cx, QStringLiteral("01"));
        EXPECT_EQ(!motivo.isEmpty(), c.bloqueia) << c.movimento;
        cx->desfazerTransacao();
    }
    sql(QStringLiteral(
        "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CODTURNO) VALUES ('02', '0001', '000001', '01')"));
    EXPECT_EQ(posto::FMotivoTurnoNaoExclui(*cx, QStringLiteral("01")), cupom);
    EXPECT_EQ(shell::FMotivoBloqueioExclusao(*cx, posto::descricaoTurnos(), QStringLiteral("01")), cupom);
}
