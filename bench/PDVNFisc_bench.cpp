// The counter order screen from its creation to the first line the clerk can key: the screen
// shown idle on a branch with 100,000 counter orders, then F2 with the header's first field
// focused. Offscreen, on the embedded database generated once beside the benchmark program.
#include "bench/BancoGerado.h"
#include "pdv/ui/PDVNFisc.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

const char *kGeraPedidos =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
    "INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, FATURADO, DATAPEDIDO) "
    "VALUES ('01', LPAD(:I, 8, '0'), '55', '00000001', 'S', DATEADD(MOD(:I, 700) DAY TO DATE '2025-01-01')); "
    "I = I + 1; END END";

db::Conexao::Parametros &banco()
{
    static db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("pdv-tela.fdb"), [](db::Conexao &c) {
            c.executarDireto(QStringLiteral(
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)"));
            c.executarDireto(QString::fromLatin1(kGeraPedidos));
        });
    return p;
}

void BM_TelaPdvAtePrimeiraLinha(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    shell::MensageiroGravador mensagens;
    shell::Sessao &s = shell::globais();
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("JOSE");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    shell::PEsvaziaNiveisAcesso();
    shell::PAdicionaNivelAcesso(QStringLiteral("FPDVNFisc"), QStringLiteral("3"));
    for (auto _ : state) {
        auto *tela = new pdv::TFPDVNFisc(c);
        tela->resize(1340, 640);
        tela->show();
        QApplication::setActiveWindow(tela);
        QApplication::processEvents();
        QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : tela;
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(foco, &f2);
        QApplication::processEvents();
        if (tela->modelo().estado() != pdv::EstadoPedido::Inclusao || !tela->CodPedido->hasFocus())
            state.SkipWithError("a inclusão não chegou ao primeiro campo");
        state.PauseTiming();
        delete tela;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TelaPdvAtePrimeiraLinha)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
