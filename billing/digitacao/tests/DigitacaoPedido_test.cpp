#include "billing/digitacao/DigitacaoPedido.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using faturamento::AcaoMudanca;
using faturamento::AcaoOpcao;
using faturamento::DigitacaoPedido;
using faturamento::NivelEntrada;
using faturamento::OperacaoNf;
using faturamento::ParametrosEntrada;
using shell::ModoTela;

namespace {

OperacaoNf operacao(const char *codigo, const char *tipo, const char *nop = "5102")
{
    OperacaoNf op;
    op.colunas.insert(S("CODOPER"), QString::fromLatin1(codigo));
    op.colunas.insert(S("TPOPERACAO"), QString::fromLatin1(tipo));
    op.colunas.insert(S("NOP"), QString::fromLatin1(nop));
    op.colunas.insert(S("ICMSBASEREDUZIDA"), S("N"));
    return op;
}

struct Entrada
{
    explicit Entrada(NivelEntrada nivel, ParametrosEntrada p = {})
        : e(conexao, shell::Sessao{}, std::move(p), nivel)
    {
    }
    db::Conexao conexao; // never used by what these tests call
    DigitacaoPedido e;
};

TEST(DigitacaoPedido, OciosoPeloNivel)
{
    struct Caso
    {
        const char *nivel;
        bool inc, alt, exc, cons, fat, pesq, imp, pedVend;
        const char *foco;
    };
    const Caso casos[] = {
        {"3", true, true, true, true, true, true, true, true, "BtInc"},
        {"2", true, true, false, true, true, true, true, true, "BtInc"},
        {"1", false, false, false, true, false, true, true, true, "BtCons"},
        {"0", false, false, false, false, false, false, false, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nivel);
        Entrada x(faturamento::FNivelEntradaDoTexto(QString::fromLatin1(c.nivel)));
        const faturamento::BotoesCabecalho b = x.e.HabilitaOpcaoCab();
        EXPECT_EQ(b.inclusao, c.inc);
        EXPECT_EQ(b.alteracao, c.alt);
        EXPECT_EQ(b.exclusao, c.exc);
        EXPECT_EQ(b.consulta, c.cons);
        EXPECT_EQ(b.faturar, c.fat);
        EXPECT_EQ(b.pesquisa, c.pesq);
        EXPECT_EQ(b.imprimir, c.imp);
        EXPECT_EQ(b.pedidosVendedor, c.pedVend);
        EXPECT_FALSE(b.ok || b.cancelar || b.importaPdv || b.importaOrc || b.importaEcf);
        EXPECT_EQ(b.foco, S(c.foco));
        EXPECT_EQ(x.e.OpcaoCab(), QString());
    }
}

TEST(DigitacaoPedido, OpcoesDoCabecalho)
{
    struct Caso
    {
        ModoTela opcao;
        const char *letra, *status, *foco;
        bool ok;
    };
    const Caso casos[] = {
        {ModoTela::Inclusao, "I", "Inclusão", "CodOper", true},
        {ModoTela::Alteracao, "A", "Alteração", "CodPedido", true},
        {ModoTela::Exclusao, "E", "Exclusão", "CodPedido", false},
        {ModoTela::Consulta, "C", "Consulta", "CodPedido", true},
        {ModoTela::Lista, "L", "Listagem", "CodPedido", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.letra);
        ParametrosEntrada p;
        p.numerarPedAuto = S("S");
        Entrada x(NivelEntrada::Total, p);
        x.e.cab.cliente.texto = S("00000007");
        const faturamento::ResultadoOpcao r = x.e.PEscolheOpcaoCab(c.opcao);
        EXPECT_TRUE(r.recusa.aceita());
        EXPECT_EQ(r.acao, AcaoOpcao::Nenhuma);
        EXPECT_EQ(x.e.OpcaoCab(), S(c.letra));
        EXPECT_EQ(x.e.status1, S(c.status));
        EXPECT_EQ(r.foco, S(c.foco));
        EXPECT_EQ(x.e.botoes.ok, c.ok);
        EXPECT_TRUE(x.e.botoes.cancelar);
        EXPECT_FALSE(x.e.botoes.inclusao || x.e.botoes.consulta || x.e.botoes.faturar);
        // Every option starts from an empty header; only an inclusion keys the operation.
        EXPECT_TRUE(x.e.cab.cliente.vazio());
        EXPECT_EQ(x.e.cab.operacao.habilitado, c.opcao == ModoTela::Inclusao);
        // Automatic numbering: the inclusion's number is not typed.
        EXPECT_EQ(x.e.cab.pedido.habilitado, c.opcao != ModoTela::Inclusao);
        EXPECT_EQ(x.e.botoes.importaPdv, c.opcao == ModoTela::Inclusao);
    }
}

TEST(DigitacaoPedido, CancelarVoltaAoOcioso)
{
    Entrada x(NivelEntrada::SemExclusao);
    x.e.PEscolheOpcaoCab(ModoTela::Inclusao);
    x.e.cab.cliente.texto = S("00000007");
    x.e.plano[0].valor = D("10");
    x.e.defineImportacaoPDV(S("01"), S("00000003"), S("55"));
    x.e.PCancelaCab();
    EXPECT_EQ(x.e.OpcaoCab(), QString());
    EXPECT_TRUE(x.e.cab.cliente.vazio());
    EXPECT_EQ(x.e.plano[0].valor, Decimal());
    EXPECT_EQ(x.e.plano[0].vencimento, S("  /  /    "));
    EXPECT_TRUE(x.e.CodPedidoImpPDV().isEmpty());
    EXPECT_TRUE(x.e.botoes.inclusao);
    EXPECT_FALSE(x.e.botoes.exclusao);
    EXPECT_FALSE(x.e.cab.operacao.habilitado);
}

TEST(DigitacaoPedido, OperacaoPosicionadaDaOsCfopsEOTipoDeMovimento)
{
    ParametrosEntrada p;
    p.operacoes = {operacao("001", "2", "5102"), operacao("002", "A", "1202/2202")};
    Entrada x(NivelEntrada::Total, p);
    x.e.PPosicionaOperacao(S("001"));
    EXPECT_EQ(x.e.TpOperacaoAtual(), S("2"));
    EXPECT_EQ(x.e.TipoMovDocumento, S("51"));
    EXPECT_FALSE(x.e.CFOPItemObrigatorio);
    EXPECT_EQ(x.e.cab.cfopItem, S("5102"));
    x.e.PPosicionaOperacao(S("002"));
    EXPECT_EQ(x.e.TipoMovDocumento, S("06"));
    EXPECT_TRUE(x.e.CFOPItemObrigatorio);
    EXPECT_TRUE(x.e.cab.cfopItem.isEmpty());
    EXPECT_EQ(x.e.TpOperacao(), S("A")); // the stock dialogs' view of it
    x.e.PPosicionaOperacao(S("999"));
    EXPECT_TRUE(x.e.TpOperacaoAtual().isEmpty());
    EXPECT_FALSE(x.e.operacao.has_value());
}

// The halves: complement notes have no items; level "1" sees the items read-only at once.
TEST(DigitacaoPedido, MudaDeOpcaoSemIrAoBanco)
{
    ParametrosEntrada p;
    p.operacoes = {operacao("003", "C"), operacao("004", "A")};
    p.operacoes[1].colunas.insert(S("NFEAJUSTE"), S("3"));
    {
        Entrada x(NivelEntrada::Total, p);
        x.e.PPosicionaOperacao(S("003"));
        const faturamento::MudancaOpcao m = x.e.FMudaDeOpcao();
        EXPECT_FALSE(m.mudou);
        EXPECT_FALSE(x.e.ModoItens);
        x.e.PPosicionaOperacao(S("004"));
        EXPECT_FALSE(x.e.FMudaDeOpcao().mudou);
        EXPECT_FALSE(x.e.ModoItens);
    }
    {
        Entrada x(NivelEntrada::Consulta, p);
        const faturamento::MudancaOpcao m = x.e.FMudaDeOpcao();
        EXPECT_FALSE(m.mudou);
        EXPECT_EQ(m.acao, AcaoMudanca::ItensSomenteLeitura);
        EXPECT_TRUE(x.e.ModoItens);
        // Back from the items: the header in consultation, the level's buttons.
        const faturamento::MudancaOpcao volta = x.e.FMudaDeOpcao();
        EXPECT_TRUE(volta.mudou);
        EXPECT_FALSE(x.e.ModoItens);
        EXPECT_EQ(x.e.OpcaoCab(), S("C"));
        EXPECT_EQ(x.e.status1, S("Consulta"));
        EXPECT_TRUE(x.e.botoes.consulta);
    }
    {
        Entrada x(NivelEntrada::Total, p);
        EXPECT_EQ(x.e.FMudaDeOpcao().recusa.texto,
                  S("Nenhum pedido selecionado!\rNão é possível incluir ou alterar itens."));
    }
}

TEST(DigitacaoPedido, LotesDoContextoNaOrdemDaEntrada)
{
    Entrada x(NivelEntrada::Total);
    estoque::LinhaLoteTmp a, b, c;
    a.codLote = S("B");
    a.dtValidade = QDate(2026, 5, 1);
    b.codLote = S("A");
    b.dtValidade = QDate(2026, 5, 1);
    c.codLote = S("Z");
    c.dtValidade = QDate(2026, 4, 1);
    estoque::ContextoPedido &contexto = x.e;
    contexto.defineMvLotesTmp({a, b, c});
    const auto lotes = contexto.MvLotesTmp();
    ASSERT_EQ(lotes.size(), 3u);
    EXPECT_EQ(lotes[0].codLote, S("Z"));
    EXPECT_EQ(lotes[1].codLote, S("A"));
    EXPECT_EQ(lotes[2].codLote, S("B"));
}

} // namespace
