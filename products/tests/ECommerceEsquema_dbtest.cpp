#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

// The shop data's steps run again over a database that already has them (a copy restored, a
// step recorded as failed): an installation's own replication procedure is kept, and the
// agreement key the card-administrator steps could not add is added.
TEST(ECommerceEsquema, PassosDeNovoGuardamOProcedimentoDaInstalacao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executarDireto(
        QStringLiteral("CREATE OR ALTER PROCEDURE PECOM_REPLICA_FILHO_PAI (CODPROD VARCHAR(6)) AS "
                       "BEGIN UPDATE PRODUTO SET FLAG_REPLICACAO_ECOM = 'R' WHERE CODPROD = "
                       ":CODPROD; END"));
    cx->executarDireto(
        QStringLiteral("ALTER TABLE PARAECOM_CONVENIO DROP CONSTRAINT FK_PARAECOM_CONVENIO_CARTCON"));
    std::vector<dbupdate::Passo> passos = dbupdate::passosECommerce();
    for (dbupdate::Passo &p : passos)
        p.nome += QStringLiteral("_DeNovo");
    const dbupdate::RelatorioAtualizacao r = dbupdate::AtualizadorBanco(*cx, passos).executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(u'\n').toStdString();
    EXPECT_EQ(r.executados.size(), qsizetype(passos.size()));
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT RDB$PROCEDURE_SOURCE AS S FROM RDB$PROCEDURES WHERE "
                                             "RDB$PROCEDURE_NAME = 'PECOM_REPLICA_FILHO_PAI'"))
                    .primeira()
                    .texto(u"S")
                    .contains(QStringLiteral("'R'")));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM RDB$RELATION_CONSTRAINTS WHERE "
                                           "RDB$CONSTRAINT_NAME = 'FK_PARAECOM_CONVENIO_CARTCON'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
}
