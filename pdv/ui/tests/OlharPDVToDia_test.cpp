// With CORVANE_OLHAR_TELA=1 only: "Lista Totais do PDV" in the main window at 1366x768 over the day
// of the day-totals fixture, left open for a person to use it until the main window is closed.
#include "pdv/relatorios/OpcoesTotaisDia.h"
#include "pdv/tests/support/DiaTotais.h"
#include "pdv/ui/PDVToDia.h"
#include "pdv/ui/tests/support/FormsPdvInstalados.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/JanelaPrincipalTeste.h"

#include <gtest/gtest.h>

namespace {

class OlharPDVToDia : public teste::DiaTotais
{
};

TEST_F(OlharPDVToDia, NaJanelaPrincipal)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    exec("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN')");
    exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC) VALUES ('0001', '01', "
         "'0001', 3)");
    exec("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAPEDIDO) VALUES ('01', 'S')");
    cx->desconectar();
    const teste::FormsPdvInstalados formsPdv;
    teste::JanelaPrincipalTeste t(banco, {S("ADMIN"), S("01"), S("10/03/2026"), S("CENTRO")});
    pdv::caminhoOpcoesTotaisDia() = t.pasta.filePath(S("Filtros.ini"));
    ASSERT_TRUE(t.exposta);
    shell::janelaUnica<pdv::TFPDVToDia>([] { return new pdv::TFPDVToDia; })->mostra();
    EXPECT_TRUE(t.esperaFechar());
}

} // namespace
