// The order/NF entry: an order of 200 items opened in the form (its number typed in a consultation,
// the header and the items grid shown), and the save of a new order's header ("&OK": the checks and
// the one transaction), and "&OK" of an item of that order. Offscreen, on the embedded database generated
// once beside the benchmark.
#include "bench/BancoGerado.h"
#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ui/DigEmNf.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

const char *kGeraPedidoNf =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
    "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, CODPRAZO, CODVENDEDOR, "
    "DATAPEDIDO, FATURADO) VALUES ('01', '51', '00000001', '00000007', '001', '001', '0001', '2026-03-10', "
    "'N'); "
    "WHILE (I <= 200) DO BEGIN "
    "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO) VALUES (LPAD(:I, 6, '0'), "
    "'PRODUTO ' || :I, 'UN', 10, 'S'); "
    "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
    "PRECOUNIT, DESCONTOVLR, UNIDADESAIDA) VALUES ('01', '51', '00000001', '00000007', LPAD(:I, 6, '0'), "
    "'0000', MOD(:I, 7) + 1, 10.5, 0, 'UN'); "
    "I = I + 1; END END";

db::Conexao::Parametros &banco()
{
    static db::Conexao::Parametros p = bancada::FBancoGerado(QStringLiteral("digemnf-200.fdb"), [](db::Conexao
                                                                                                       &c) {
        c.executarDireto(
            QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)"));
        if (c.executar(QStringLiteral("UPDATE PARAFAT SET NUMERARPEDAUTO = 'S'")) == 0)
            c.executarDireto(QStringLiteral("INSERT INTO PARAFAT (NUMERARPEDAUTO) VALUES ('S')"));
        c.executarDireto(
            QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, NOP, GERALIVROS) "
                           "VALUES ('001', 'VENDA', '2', 'S', '5102', '1')"));
        c.executarDireto(QStringLiteral(
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ) VALUES ('00000007', 'ANA', 'S', 'F')"));
        c.executarDireto(
            QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A PRAZO')"));
        c.executarDireto(QStringLiteral(
            "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0001', 'PEDRO', 'S', 2)"));
        c.executarDireto(QString::fromLatin1(kGeraPedidoNf));
    });
    return p;
}

shell::Sessao sessaoBancada()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("JOSE");
    s.DataMovAtual = QStringLiteral("10/03/2026");
    s.AnoBase = 50;
    return s;
}

void tecla(QWidget *alvo, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(alvo, &press);
    QKeyEvent solta(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(alvo, &solta);
    QApplication::processEvents();
}

void BM_DigEmNfAbrePedido200Itens(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    shell::MensageiroGravador mensagens;
    static_cast<shell::Sessao &>(shell::globais()) = sessaoBancada();
    shell::PEsvaziaNiveisAcesso();
    shell::PAdicionaNivelAcesso(QStringLiteral("FDigEmNf"), QStringLiteral("3"));
    auto *tela = new faturamento::TFDigEmNf(c);
    tela->show();
    QApplication::setActiveWindow(tela);
    QApplication::processEvents();
    for (auto _ : state) {
        tela->BtConsCabClick();
        tela->CodPedido->setFocus();
        tela->CodPedido->setText(QStringLiteral("1"));
        tecla(tela->CodPedido, Qt::Key_Return);
        if (tela->GridPedidoI->rowCount() != 200 || !mensagens.mensagens().empty()) {
            state.SkipWithError("o pedido não abriu com os 200 itens");
            break;
        }
        state.PauseTiming();
        tela->BtCancCabClick();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    delete tela;
}
BENCHMARK(BM_DigEmNfAbrePedido200Itens)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DigEmNfGravaCabecalho(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    const shell::Sessao s = sessaoBancada();
    faturamento::ParametrosEntrada p = faturamento::FCriaEntrada(c, s, QString());
    faturamento::DigitacaoPedido e(c, s, std::move(p), faturamento::NivelEntrada::Total);
    for (auto _ : state) {
        state.PauseTiming();
        e.PEscolheOpcaoCab(shell::ModoTela::Inclusao);
        e.cab.operacao.texto = QStringLiteral("001");
        e.cab.cliente.texto = QStringLiteral("00000007");
        e.cab.prazo.texto = QStringLiteral("001");
        e.cab.vendedor.texto = QStringLiteral("0001");
        state.ResumeTiming();
        const faturamento::ResultadoGravacao g = faturamento::BtOkCabClick(e, {});
        if (g.recusada()) {
            state.SkipWithError(g.texto.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_DigEmNfGravaCabecalho)->Unit(benchmark::kMillisecond)->Iterations(50);

// "&OK" of an item altered on the 200-item order: the item's checks, its one transaction, the total
// and the item list shown again.
void BM_DigEmNfConfirmaItem200Itens(benchmark::State &state)
{
    db::Conexao c;
    c.conectar(banco());
    c.executarDireto(
        QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)"));
    c.executarDireto(QStringLiteral("UPDATE PEDIDOI SET CODTRIBUT = '000' WHERE CODTRIBUT IS NULL"));
    shell::MensageiroGravador mensagens;
    static_cast<shell::Sessao &>(shell::globais()) = sessaoBancada();
    shell::PEsvaziaNiveisAcesso();
    shell::PAdicionaNivelAcesso(QStringLiteral("FDigEmNf"), QStringLiteral("3"));
    auto *tela = new faturamento::TFDigEmNf(c);
    tela->show();
    QApplication::setActiveWindow(tela);
    QApplication::processEvents();
    tela->BtConsCabClick();
    tela->CodPedido->setFocus();
    tela->CodPedido->setText(QStringLiteral("1"));
    tecla(tela->CodPedido, Qt::Key_Return);
    tela->BtItensClick();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        faturamento::ItensEntrada &itens = *tela->itens();
        itens.PAbreItens();
        for (int k = 0; k < i % 200; ++k)
            itens.FItemVizinho(true);
        itens.VoltaConsItem();
        tela->BtAltItemClick();
        tela->Quantidade->setText(QString::number(i % 5 + 1));
        ++i;
        state.ResumeTiming();
        tela->BtOkItemClick();
        if (!mensagens.mensagens().empty() || tela->entrada()->opcaoItem != shell::ModoTela::Nenhum) {
            state.SkipWithError(mensagens.mensagens().empty()
                                    ? "o item não foi gravado"
                                    : mensagens.mensagens().front().texto.toStdString().c_str());
            break;
        }
    }
    delete tela;
}
BENCHMARK(BM_DigEmNfConfirmaItem200Itens)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
