#include "clients/ConfCredito.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

TEST(ConfCredito, ContasEGravacao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *sql :
         {"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA', 'D')",
          "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'ESTORNO', 'C')",
          "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('101001', 'SINTETICA', 'D')"})
        cx->executar(QString::fromUtf8(sql));
    const QString inclusao =
        S("A conta de Inclusão de baixa de credito é inválida! \rConta Caixa deve ser Analítica de Débito.");
    const QString exclusao =
        S("A Conta Caixa para exclusão é inválida! \rConta Caixa deve ser Analítica de Crédito.");
    const QString uma = S("Não é possivel informar apenas uma Conta Caixa");
    struct Caso
    {
        const char *inclui, *exclui;
        QString recusa; // empty: saved
    } casos[] = {
        {"", "", {}},
        {"1010001", "2010001", {}},
        {"2010001", "2010001", inclusao}, // a credit account as the inclusion one
        {"101001", "2010001", inclusao},  // synthetic
        {"1010001", "1010001", exclusao}, // a debit account as the exclusion one
        {"1010001", "", uma},
        {"", "2010001", uma},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.inclui) + "/" + c.exclui);
        ConfiguracaoCredito conf;
        conf.contaInclui = QString::fromUtf8(c.inclui);
        conf.contaExclui = QString::fromUtf8(c.exclui);
        conf.imprimeCredito = true;
        const ConfiguracaoCredito antes = FLeConfiguracaoCredito(*cx);
        QString recusa;
        try {
            PGravaConfiguracaoCredito(*cx, conf);
        } catch (const shell::ErroNegocio &e) {
            recusa = e.texto();
        }
        EXPECT_EQ(recusa, c.recusa);
        const ConfiguracaoCredito depois = FLeConfiguracaoCredito(*cx);
        if (recusa.isEmpty()) {
            EXPECT_EQ(depois.contaInclui, conf.contaInclui);
            EXPECT_EQ(depois.contaExclui, conf.contaExclui);
            EXPECT_TRUE(depois.imprimeCredito);
        } else {
            EXPECT_EQ(depois.contaInclui, antes.contaInclui);
        }
    }
    // Unticked receipt is stored as "N".
    ConfiguracaoCredito conf;
    PGravaConfiguracaoCredito(*cx, conf);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT IMPRIMECREDITOFAT FROM PARAFAT"))
                  .primeira()
                  .texto(u"IMPRIMECREDITOFAT"),
              QStringLiteral("N"));
    ASSERT_EQ(FContasAnaliticas(*cx, QStringLiteral("D")).size(), 1u);
    EXPECT_EQ(FContasAnaliticas(*cx, QStringLiteral("D"))[0].descricao, QStringLiteral("CAIXA"));
}
