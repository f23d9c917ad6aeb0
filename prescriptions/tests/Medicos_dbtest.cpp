#include "prescriptions/Registros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace receitas;

namespace {

class MedicosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql :
             {"DELETE FROM CIDADES", "DELETE FROM ESTADOS",
              "UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP')",
              "UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('RJ')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'NITEROI', 'RJ')"})
            cx->executar(QString::fromLatin1(sql));
    }
    void medico(const char *codigo, const char *crm)
    {
        cx->executar(
            QStringLiteral(
                "INSERT INTO MEDICO (CODIGO, CRM, NOME, ENDERECO, CEP, BAIRRO, CODCIDADE, CODESTADO) "
                "VALUES (:PCOD, :PCRM, 'DR X', 'RUA A', '01001000', 'CENTRO', '00001', 'SP')"),
            {{QStringLiteral("PCOD"), QString::fromLatin1(codigo)},
             {QStringLiteral("PCRM"), QString::fromLatin1(crm)}});
    }
    void porFilial(int sim)
    {
        cx->executar(QStringLiteral("UPDATE PARACAD SET CODMEDICOEMP = :P"),
                     {{QStringLiteral("P"), std::int64_t(sim)}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

shell::RegistroCadastro bom()
{
    return {{QStringLiteral("CODIGO"), QStringLiteral("00000009")},
            {QStringLiteral("CRM"), QStringLiteral("12345")},
            {QStringLiteral("NOME"), QStringLiteral("DRA ANA")},
            {QStringLiteral("ENDERECO"), QStringLiteral("RUA B")},
            {QStringLiteral("CEP"), QStringLiteral("01001000")},
            {QStringLiteral("BAIRRO"), QStringLiteral("SE")},
            {QStringLiteral("CODESTADO"), QStringLiteral("sp")},
            {QStringLiteral("CODCIDADE"), QStringLiteral("1")},
            {QStringLiteral("TELEFONE"), QStringLiteral("(11)3333-4444")}};
}

TEST_F(MedicosTest, CodigosPorFilialOuGerais)
{
    EXPECT_EQ(FProximoCodigoMedico(*cx, QStringLiteral("02")), QStringLiteral("00000001"));
    medico("00000041", "1");
    EXPECT_EQ(FProximoCodigoMedico(*cx, QStringLiteral("02")), QStringLiteral("00000042"));
    porFilial(1);
    medico("02000007", "2");
    medico("03000099", "3"); // another branch's higher code does not count
    EXPECT_EQ(FProximoCodigoMedico(*cx, QStringLiteral("02")), QStringLiteral("02000008"));
    EXPECT_EQ(FProximoCodigoMedico(*cx, QStringLiteral("05")), QStringLiteral("05000001"));
}

TEST_F(MedicosTest, ChecagemDoRegistro)
{
    medico("00000001", "77777");
    const struct
    {
        const char *caso, *campo, *valor, *mensagem, *foco;
    } casos[] = {
        {"tudo certo", "", "", "", ""},
        {"CRM de outro", "CRM", "77777", "CRM já cadastrado no sistema.", "CRM"},
        {"CRM em branco", "CRM", "", "O campo CRM não pode ficar em branco.", "CRM"},
        {"CEP curto", "CEP", "3012", "CEP inválido.", "CEP"},
        {"CEP em branco", "CEP", "", "O campo CEP não pode ficar em branco.", "CEP"},
        {"estado com aspas", "CODESTADO", "S'", "Estado inválido.", "CODESTADO"},
        {"estado desconhecido", "CODESTADO", "XX", "Estado não cadastrado.", "CODESTADO"},
        {"cidade com aspas", "CODCIDADE", "1'", "Cidade inválida.", "CODCIDADE"},
        {"cidade de outro estado", "CODCIDADE", "2", "Cidade não cadastrada.", "CODCIDADE"},
        {"cidade em branco", "CODCIDADE", "", "O campo cidade não pode ficar em branco.", "CODCIDADE"},
        {"bairro em branco", "BAIRRO", "", "O campo bairro não pode ficar em branco.", "BAIRRO"},
    };
    for (const auto &c : casos) {
        auto r = bom();
        if (*c.campo)
            r[QLatin1String(c.campo)] = *c.valor ? db::Valor(QString::fromLatin1(c.valor)) : db::Nulo;
        const auto v = FValidaMedico(*cx, r);
        EXPECT_EQ(v.texto, S(c.mensagem)) << c.caso;
        EXPECT_EQ(v.campo, QLatin1String(c.foco)) << c.caso;
    }
    // Accepted values come back normalised.
    auto r = bom();
    ASSERT_TRUE(FValidaMedico(*cx, r).aceita());
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("CODESTADO")]), QStringLiteral("SP"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("CODCIDADE")]), QStringLiteral("00001"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("TELEFONE")]), QStringLiteral("1133334444"));
    // Alteration keeps its own CRM.
    auto proprio = bom();
    proprio[QStringLiteral("CODIGO")] = QStringLiteral("00000001");
    proprio[QStringLiteral("CRM")] = QStringLiteral("77777");
    EXPECT_TRUE(FValidaMedico(*cx, proprio).aceita());
}

TEST_F(MedicosTest, TelefoneContraAMascara)
{
    cx->executar(QStringLiteral("UPDATE PARACAD SET MASCARATELEFONE = '(99)9999-9999;0;_'"));
    const struct
    {
        const char *telefone;
        bool aceito;
    } casos[] = {{"(11)3333-4444", true},
                 {"1133334444", true},
                 {"", true},
                 {"(11)3333/4444", false},
                 {"11-3333", false}};
    for (const auto &c : casos) {
        auto r = bom();
        r[QStringLiteral("TELEFONE")] = QString::fromLatin1(c.telefone);
        const auto v = FValidaMedico(*cx, r);
        EXPECT_EQ(v.aceita(), c.aceito) << c.telefone;
        if (!c.aceito) {
            EXPECT_EQ(v.texto, S("Telefone inválido."));
        }
    }
}

} // namespace
