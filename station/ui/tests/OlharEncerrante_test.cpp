// Not a check: a stored closing of two cashiers in the main window at 1366x768, for a person to
// try its printouts (F7, "Enc. Automáticos") and the comparison (F10) in a real window. Runs only
// with CORVANE_OLHAR_TELA=1 and waits until the main window is closed.
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "station/Encerrantes.h"
#include "station/tests/BasePosto.h"
#include "station/tests/support/TurnoTeste.h"
#include "station/ui/Encerrantes.h"
#include "station/ui/Registros.h"
#include "tests/support/AplicacaoTeste.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate k15(2012, 3, 15);

class OlharEncerranteTest : public testeposto::BasePosto
{
};

TEST_F(OlharEncerranteTest, EncerramentoGravadoNaJanelaPrincipal)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    preparaPostoDoEncerramento();
    teste::ConstrutorTurno t(*cx);
    t.cadastraTurno(S("01"), S("MANHA"));
    t.cadastraVendedor(S("0001"), S("ANA MARIA DOS SANTOS"));
    t.cadastraVendedor(S("0002"), S("BETO"));
    const QStringList c = t.abre(S("01"), k15, QTime(6, 0), k15, QTime(14, 0), {S("0001"), S("0002")});
    const teste::BicoTurno b1{S("01/01"), S("000045"), S("0102"), D("5.000")};
    const teste::BicoTurno b3{S("02/03"), S("000046"), S("0203"), D("4.000")};
    for (int i = 0; i < 12; ++i) {
        teste::CupomTurno cupom;
        cupom.controle = c.at(i % 2);
        cupom.codVendedor = i % 2 ? S("0002") : S("0001");
        cupom.codTurno = S("01");
        cupom.data = k15;
        cupom.bico = i % 3 ? b1 : b3;
        cupom.litros = D("12345.678");
        t.cupom(cupom);
    }
    t.suprimento(c.at(0), D("50"));
    t.sangria(c.at(0), D("100"));
    for (const char *bico : {"01/01", "01/02", "02/03"})
        cx->executar(S("INSERT INTO MVENCERRANTES (CODEMPRESA, CODTURNO, CODBICO, ENCERRANTEINI, "
                       "ENCERRANTEFIM, SAIDA, DATALEITURA, HORALEITURA) VALUES ('01', :PT, :PB, 1000, "
                       "1234567.891, 1233567.891, '2012-03-15', '13:58:00')"),
                     {{S("PT"), c.at(0)}, {S("PB"), QString::fromLatin1(bico)}});
    const auto p = posto::FCarregaParametrosEncerrante(*cx, S("01"), S("007"));
    auto inicio = posto::FIniciaEncerramento(*cx, S("01"), S("01"), k15, k15, p);
    ASSERT_TRUE(inicio.aceita()) << inicio.texto.toStdString();
    posto::PGravaEncerrante(*cx, shell::sessaoAtual(), inicio.encerramento, p);

    posto::instalaFormsPosto();
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::globais().UsuarioAtual = S("ADMIN");
    shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
    shell::TMenuPrin janela(ambiente);
    janela.dados().CnCorvane().conectar(banco.parametros());
    janela.resize(1366, 740);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.executaItem(QStringLiteral("Encerra"));
    auto *encerrantes = qobject_cast<posto::TFEncerrantes *>(janela.formAberto(S("FEncerrantes")));
    ASSERT_TRUE(encerrantes);
    // The stored closing on show, as Consultar with shift and date typed leaves it.
    encerrantes->PAtivaModo(shell::ModoTela::Consulta);
    encerrantes->CodTurno->setText(S("01"));
    encerrantes->DtMovimento->defineValor(k15);
    encerrantes->DtMovimentoExit2();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); }, 30 * 60 * 1000));
}

} // namespace
