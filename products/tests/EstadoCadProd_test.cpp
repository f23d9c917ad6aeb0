#include "products/CadProd.h"
#include "products/EstadoCadProd.h"
#include "products/NumeracaoProduto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;
using B = BotaoProduto;

namespace {

TEstadoCadProd estado(const char *nivel, int esquema = CodigoGeral)
{
    TEstadoCadProd e;
    e.config.nivel = QString::fromLatin1(nivel);
    e.config.esquemaCodigo = esquema;
    e.HabilitaOpcao();
    return e;
}

} // namespace

TEST(EstadoCadProd, BotoesEEscPorNivel)
{
    const struct
    {
        const char *nivel;
        bool inc, alt, exc, cons, pesq, lista;
        const char *foco;
        bool escFecha;
    } casos[] = {
        {"3", true, true, true, true, true, true, "BtInc", true},
        {"2", true, true, false, true, true, true, "BtInc", true},
        {"1", false, false, false, true, true, false, "BtCons", true},
        {"0", false, false, false, false, false, false, "", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        const TEstadoCadProd e = estado(c.nivel);
        EXPECT_EQ(e.habilitado(B::Inc), c.inc);
        EXPECT_EQ(e.habilitado(B::Alt), c.alt);
        EXPECT_EQ(e.habilitado(B::Exc), c.exc);
        EXPECT_EQ(e.habilitado(B::Cons), c.cons);
        EXPECT_EQ(e.habilitado(B::Pesq), c.pesq);
        EXPECT_EQ(e.habilitado(B::Lista), c.lista);
        EXPECT_FALSE(e.habilitado(B::Ok));
        EXPECT_FALSE(e.habilitado(B::Cancelar));
        EXPECT_EQ(e.foco, QLatin1String(c.foco));
        EXPECT_FALSE(e.camposHabilitados);
        EXPECT_EQ(e.esc(ListaAberta::Nenhuma).fecha, c.escFecha);
        // No function key acts where its button is off.
        BotaoProduto b{};
        for (int f = 2; f <= 8; ++f)
            if (e.teclaFuncao(f, false, b)) {
                EXPECT_TRUE(e.habilitado(b)) << f;
            }
    }
}

TEST(EstadoCadProd, InclusaoPeloModoDeNumeracao)
{
    // -1 refuses with its message and goes back to the idle state.
    TEstadoCadProd invalido = estado("3", CodigoInvalido);
    invalido.clica(B::Inc);
    EXPECT_EQ(invalido.mensagem, FMensagemEsquemaInvalido());
    EXPECT_EQ(invalido.Opcao, shell::ModoTela::Nenhum);
    EXPECT_TRUE(invalido.habilitado(B::Inc));
    EXPECT_FALSE(invalido.habilitado(B::Ok));
    EXPECT_FALSE(invalido.camposHabilitados);

    // Typed codes start on the code; the others leave the code to the save.
    const struct
    {
        int esquema;
        const char *foco;
        bool codigo;
    } casos[] = {{CodigoDigitado, "CodProd", true},
                 {CodigoGeral, "TipoProd", false},
                 {CodigoFilial, "TipoProd", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esquema);
        TEstadoCadProd e = estado("3", c.esquema);
        e.config.controlaFracionado = true;
        e.clica(B::Inc);
        EXPECT_EQ(e.Opcao, shell::ModoTela::Inclusao);
        EXPECT_EQ(e.statusModo, S("Inclusão"));
        EXPECT_EQ(e.foco, QLatin1String(c.foco));
        EXPECT_EQ(e.codigoHabilitado, c.codigo);
        EXPECT_TRUE(e.camposHabilitados);
        EXPECT_FALSE(e.desativadoHabilitado);
        EXPECT_TRUE(e.fracionadoMarcado);
        EXPECT_TRUE(e.habilitado(B::Ok));
        EXPECT_TRUE(e.habilitado(B::Repetir));
        EXPECT_FALSE(e.habilitado(B::Alt));
        // A save starts the next inclusion.
        e.aposGravacao();
        EXPECT_EQ(e.Opcao, shell::ModoTela::Inclusao);
        EXPECT_TRUE(e.limpaCampos);
    }
}

TEST(EstadoCadProd, EscNaOrdemDasListas)
{
    const struct
    {
        ListaAberta lista;
        const char *limpa, *foco;
    } casos[] = {
        {ListaAberta::Local, "CodLocal", "EstMaximo"},
        {ListaAberta::ClasFisc, "CodClasFis", "AliqIPI"},
        {ListaAberta::SubGrupo, "CodSubGrupo", ""},
        {ListaAberta::Segmento, "Segmento", ""},
        {ListaAberta::Mensagem00, "Mensagem00", "AliqIcmsReg01"},
        {ListaAberta::Mensagem02, "Mensagem02", "AliqIcmsReg03"},
        {ListaAberta::Mensagem03, "Mensagem03", "CodFabric"},
    };
    TEstadoCadProd e = estado("3");
    e.clica(B::Inc);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.limpa);
        const RespostaEsc r = e.esc(c.lista);
        EXPECT_EQ(r.limpa, QLatin1String(c.limpa));
        EXPECT_EQ(r.foco.value(0), QLatin1String(c.foco));
        // An open list only closes: the operation goes on.
        EXPECT_FALSE(r.encerra);
        EXPECT_FALSE(r.pergunta);
        EXPECT_FALSE(r.fecha);
    }
    // A second Esc (no list open) asks in "I" and "A", ends "E" and "C" at once.
    EXPECT_TRUE(e.esc(ListaAberta::Nenhuma).pergunta);
    EXPECT_TRUE(e.esc(ListaAberta::Nenhuma).encerra);
    // The production indicator's list is cleared and the Esc goes on.
    const RespostaEsc tipo = e.esc(ListaAberta::TipoProd);
    EXPECT_EQ(tipo.limpa, QStringLiteral("TipoProd"));
    EXPECT_TRUE(tipo.encerra);

    TEstadoCadProd c = estado("3");
    c.clica(B::Cons);
    const RespostaEsc cons = c.esc(ListaAberta::Nenhuma);
    EXPECT_TRUE(cons.encerra);
    EXPECT_FALSE(cons.pergunta);
    c.PCancelaOperacao();
    EXPECT_EQ(c.Opcao, shell::ModoTela::Nenhum);
    EXPECT_TRUE(c.esc(ListaAberta::Nenhuma).fecha);

    // With the search grid up, Esc goes back from it.
    TEstadoCadProd p = estado("3");
    p.clica(B::Pesq);
    EXPECT_TRUE(p.esc(ListaAberta::Nenhuma).voltaPesquisa);
    p.PVoltarDaPesquisa();
    EXPECT_FALSE(p.ProdutoNaTela);
    EXPECT_TRUE(p.habilitado(B::Inc));
}

TEST(EstadoCadProd, TeclasDeFuncao)
{
    // F12 (other suppliers) only on the prices page and never during an inclusion.
    const struct
    {
        const char *modo;
        bool precos, age;
    } casos[] = {{"I", true, false}, {"A", true, true}, {"A", false, false}, {"C", true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.precos ? " precos" : ""));
        TEstadoCadProd e = estado("3");
        e.clica(c.modo[0] == 'I' ? B::Inc : c.modo[0] == 'A' ? B::Alt : B::Cons);
        BotaoProduto b{};
        EXPECT_EQ(e.teclaFuncao(12, c.precos, b), c.age);
    }
    // F9 statistics and F2 are off during an inclusion.
    TEstadoCadProd e = estado("3");
    e.clica(B::Inc);
    BotaoProduto b{};
    EXPECT_FALSE(e.teclaFuncao(9, false, b));
    EXPECT_FALSE(e.teclaFuncao(2, false, b));
    EXPECT_TRUE(e.teclaFuncao(11, false, b));
    EXPECT_EQ(b, B::CalculaCusto);
}

TEST(EstadoCadProd, ConsultaPesquisaEAlteracao)
{
    // Level 2: a product found in consultation may be altered, not deleted.
    TEstadoCadProd e = estado("2");
    e.clica(B::Cons);
    EXPECT_EQ(e.campoPesquisado, S("Código"));
    EXPECT_TRUE(e.codigoHabilitado);
    e.produtoEncontrado();
    EXPECT_TRUE(e.ProdutoNaTela);
    EXPECT_FALSE(e.camposHabilitados);
    EXPECT_TRUE(e.habilitado(B::Alt));
    EXPECT_FALSE(e.habilitado(B::Exc));
    EXPECT_TRUE(e.habilitado(B::Anterior));
    EXPECT_TRUE(e.habilitado(B::IncluirFoto));

    e.clica(B::Alt);
    EXPECT_EQ(e.Opcao, shell::ModoTela::Alteracao);
    EXPECT_TRUE(e.mostraProduto);
    EXPECT_TRUE(e.camposHabilitados);
    EXPECT_FALSE(e.codigoHabilitado);
    EXPECT_FALSE(e.habilitado(B::Anterior));
    EXPECT_EQ(e.foco, QStringLiteral("TipoProd"));
    EXPECT_TRUE(e.habilitado(B::IncluirFoto));
    // Saved: back to the product, shown as after a search.
    e.aposGravacao();
    EXPECT_EQ(e.Opcao, shell::ModoTela::Pesquisa);
    EXPECT_TRUE(e.ProdutoNaTela);
    EXPECT_FALSE(e.habilitado(B::Ok));

    // Alteração without a product waits for a code, and after a save waits again.
    TEstadoCadProd a = estado("3");
    a.clica(B::Alt);
    EXPECT_TRUE(a.limpaCampos);
    EXPECT_TRUE(a.codigoHabilitado);
    EXPECT_EQ(a.statusDica, S("Tecle Tab para Localizar Pela Referência"));
    EXPECT_FALSE(a.habilitado(B::IncluirFoto));
    a.produtoEncontrado();
    EXPECT_TRUE(a.camposHabilitados);
    EXPECT_TRUE(a.habilitado(B::IncluirFoto));
    a.aposGravacao();
    EXPECT_EQ(a.Opcao, shell::ModoTela::Alteracao);
    EXPECT_FALSE(a.ProdutoNaTela);
    EXPECT_TRUE(a.codigoHabilitado);

    // Search: a row taken is mode "P"; Exclusão on it deletes at once.
    TEstadoCadProd p = estado("3");
    p.clica(B::Pesq);
    EXPECT_EQ(p.statusModo, QStringLiteral("Pesquisa"));
    EXPECT_EQ(p.campoPesquisado, S("Descrição"));
    p.VoltaCons();
    EXPECT_EQ(p.Opcao, shell::ModoTela::Pesquisa);
    EXPECT_EQ(p.statusModo, QStringLiteral("Consulta"));
    EXPECT_FALSE(p.habilitado(B::Inc));
    EXPECT_TRUE(p.habilitado(B::Exc));
    p.clica(B::Exc);
    EXPECT_TRUE(p.excluiAgora);
    EXPECT_FALSE(p.ProdutoNaTela);
}

TEST(EstadoCadProd, EstoquePorLocal)
{
    TEstadoCadProd e = estado("3");
    EXPECT_FALSE(e.estoqueLocalHabilitado(true));
    e.config.estoqueLocal = true;
    EXPECT_FALSE(e.estoqueLocalHabilitado(false));
    e.clica(B::Inc);
    EXPECT_TRUE(e.estoqueLocalHabilitado(false));
    EXPECT_FALSE(e.habilitado(B::IncluirFoto));

    // Alteração: by the typed code while it waits for one, then for the product on screen.
    TEstadoCadProd a = estado("3");
    a.config.estoqueLocal = true;
    a.clica(B::Alt);
    EXPECT_FALSE(a.estoqueLocalHabilitado(false));
    EXPECT_TRUE(a.estoqueLocalHabilitado(true));
    a.produtoEncontrado();
    EXPECT_FALSE(a.codigoHabilitado);
    EXPECT_TRUE(a.estoqueLocalHabilitado(true));
}

TEST(CadProdAuxiliares, HabilitacaoPorTipoUnidadesEPrecos)
{
    EntradaHabilitacao base;
    base.edita = true;
    base.opcao = QStringLiteral("A");
    base.nivel = QStringLiteral("3");
    base.unidadesDiferem = true;
    base.usaNfse = true;
    // The kind decides IPI, ISS, the product to deduct and what services show.
    const struct
    {
        const char *tipo;
        bool ipi, iss, baixa, servicoVisivel, aceitaZero;
    } tipos[] = {{"P", true, false, true, false, false},
                 {"T", false, false, true, false, false},
                 {"I", false, false, true, false, false},
                 {"s", false, true, false, true, true},
                 {"", false, false, true, false, false}};
    for (const auto &c : tipos) {
        EntradaHabilitacao e = base;
        e.tipoProd = QLatin1String(c.tipo);
        const HabilitacaoCadProd h = FHabilitacaoCadProd(e);
        EXPECT_EQ(h.ipi, c.ipi) << c.tipo;
        EXPECT_EQ(h.iss, c.iss) << c.tipo;
        EXPECT_EQ(h.produtoBaixa, c.baixa) << c.tipo;
        EXPECT_EQ(h.tipoServicoVisivel, c.servicoVisivel) << c.tipo;
        EXPECT_EQ(h.grupoNfseVisivel, c.servicoVisivel) << c.tipo;
        EXPECT_EQ(h.aceitaPrecoZero, c.aceitaZero) << c.tipo;
    }

    // Units and their conversion: movement locks both; the factor needs differing units and level 2 or 3.
    const struct
    {
        bool movimento, diferem;
        const char *nivel;
        bool unidades, fator;
    } unidades[] = {{false, true, "3", true, true},
                    {false, true, "2", true, true},
                    {false, true, "1", true, false},
                    {false, false, "3", true, false},
                    {true, true, "3", false, false}};
    for (const auto &c : unidades) {
        EntradaHabilitacao e = base;
        e.tipoProd = QStringLiteral("T");
        e.comMovimento = c.movimento;
        e.unidadesDiferem = c.diferem;
        e.nivel = QLatin1String(c.nivel);
        const HabilitacaoCadProd h = FHabilitacaoCadProd(e);
        EXPECT_EQ(h.unidades, c.unidades) << c.movimento << c.diferem << c.nivel;
        EXPECT_EQ(h.fatorConversao, c.fator) << c.movimento << c.diferem << c.nivel;
    }

    EntradaHabilitacao e = base;
    e.tipoProd = QStringLiteral("T");
    EXPECT_FALSE(FHabilitacaoCadProd(e).fatorBaixa);
    e.produtoBaixa = true;
    EXPECT_TRUE(FHabilitacaoCadProd(e).fatorBaixa);
    // Several sale units: no product to deduct.
    e.variasUnidades = true;
    EXPECT_FALSE(FHabilitacaoCadProd(e).produtoBaixa);
    EXPECT_FALSE(FHabilitacaoCadProd(e).fatorBaixa);

    // The service list needs an activity, and only in Alteração.
    e = base;
    e.tipoProd = QStringLiteral("S");
    EXPECT_FALSE(FHabilitacaoCadProd(e).listaServicoNfse);
    e.atividadeNfse = true;
    EXPECT_TRUE(FHabilitacaoCadProd(e).listaServicoNfse);
    e.opcao = QStringLiteral("I");
    EXPECT_FALSE(FHabilitacaoCadProd(e).listaServicoNfse);
    // Without service invoices the NFS-e group stays hidden.
    e.usaNfse = false;
    EXPECT_FALSE(FHabilitacaoCadProd(e).grupoNfseVisivel);

    // Sugestão and the second currency follow the price settings.
    e = base;
    e.sugestaoDigitada = false;
    EXPECT_FALSE(FHabilitacaoCadProd(e).sugestao);
    EXPECT_FALSE(FHabilitacaoCadProd(e).segundaMoeda);
    e.sugestaoDigitada = e.segundaMoeda = true;
    EXPECT_TRUE(FHabilitacaoCadProd(e).sugestao);
    EXPECT_TRUE(FHabilitacaoCadProd(e).segundaMoeda);

    // Outside Inclusão and Alteração nothing is enabled (nor cleared), services still show.
    e.tipoProd = QStringLiteral("P");
    e.edita = false;
    const HabilitacaoCadProd h = FHabilitacaoCadProd(e);
    EXPECT_FALSE(h.ipi || h.unidades || h.produtoBaixa || h.sugestao || h.segundaMoeda);
}

TEST(CadProdAuxiliares, ReferenciaCalculada)
{
    const struct
    {
        const char *codigo, *referencia;
    } casos[] = {{"5", "7000000000058"},
                 {"999999", "7000009999995"},
                 {"234567", "7000002345676"},
                 {"000005", "7000000000058"}};
    for (const auto &c : casos)
        EXPECT_EQ(FReferencia(QLatin1String(c.codigo)), QLatin1String(c.referencia)) << c.codigo;
    EXPECT_THROW(FReferencia(QStringLiteral("S00001")), shell::ErroNegocio);

    QString referencia = QStringLiteral("antes");
    const shell::Recusa vazio = CalculaReferencia(QString(), referencia);
    EXPECT_FALSE(vazio.aceita());
    EXPECT_EQ(vazio.texto, S("Válido somente na alteração."));
    EXPECT_EQ(vazio.tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(referencia, QStringLiteral("antes"));
    EXPECT_TRUE(CalculaReferencia(QStringLiteral("5"), referencia).aceita());
    EXPECT_EQ(referencia, QStringLiteral("7000000000058"));
}

TEST(CadProdAuxiliares, OrdenarEMensagensDeCriacao)
{
    const QStringList sete = FItensOrdenar(QStringLiteral("COR do item"));
    ASSERT_EQ(sete.size(), 7);
    EXPECT_EQ(sete.last(), QStringLiteral("Cor do item"));
    EXPECT_EQ(FItensOrdenar(QStringLiteral("  ")).size(), 6);
    const struct
    {
        const char *ini;
        int itens, esperado;
    } casos[] = {{"9", 7, 0}, {"6", 7, 6}, {"6", 6, 0}, {"", 7, 0}, {"x", 7, 0}, {"-1", 7, 0}, {"3", 6, 3}};
    for (const auto &c : casos)
        EXPECT_EQ(FOrdenarInicial(QLatin1String(c.ini), c.itens), c.esperado) << c.ini << " " << c.itens;

    EXPECT_TRUE(FMensagemColunasRea(true, true).isEmpty());
    EXPECT_EQ(
        FMensagemColunasRea(false, false),
        S("O sistema não localizou os campos \"itemportaria790\" e \"enviado\" em sua tabela de produtos. "
          "Favor, chamar suporte."));
    EXPECT_EQ(FMensagemColunasRea(false, true), S("O sistema não localizou o campo \"itemportaria790\" em "
                                                  "sua tabela de produtos. Favor, chamar suporte."));
    EXPECT_EQ(
        FMensagemColunasRea(true, false),
        S("O sistema não localizou o campo \"enviado\" em sua tabela de produtos. Favor, chamar suporte."));
}

TEST(CadProdAuxiliares, BotaoECommerce)
{
    const struct
    {
        bool usa;
        const char *usuario, *nivel;
        bool visivel;
    } casos[] = {{false, "ADMIN", "3", false}, {true, "admin", "", true}, {true, "MESTRE", "0", true},
                 {true, "JOAO", "0", false},   {true, "JOAO", "1", true}, {true, "JOAO", "", false}};
    for (const auto &c : casos)
        EXPECT_EQ(FBotaoECommerceVisivel(c.usa, QLatin1String(c.usuario), QLatin1String(c.nivel)), c.visivel)
            << c.usa << c.usuario << c.nivel;
}

TEST(CadProdAuxiliares, TextosDaTela)
{
    EXPECT_EQ(FTipoProdExibido(QStringLiteral("R")), QStringLiteral("T"));
    EXPECT_EQ(FTipoProdExibido(QStringLiteral("V")), QStringLiteral("P"));
    EXPECT_EQ(FTipoProdExibido(QStringLiteral("S")), QStringLiteral("S"));
    EXPECT_EQ(FTituloCadProd({}, {}), QStringLiteral("Cadastro de Produtos"));
    EXPECT_EQ(FTituloCadProd(QStringLiteral("000001"), QStringLiteral("PARAFUSO")),
              QStringLiteral("Cadastro de Produtos - 000001 - PARAFUSO"));
    EXPECT_EQ(FTituloCadProd({}, QStringLiteral("PARAFUSO"), QStringLiteral("000007")),
              S("Cadastro de Produtos - Cópia do produto: 000007 - PARAFUSO"));
    EXPECT_TRUE(GarantiaExit(QStringLiteral(" 12 ")).aceita());
    EXPECT_TRUE(GarantiaExit(QString()).aceita());
    EXPECT_EQ(GarantiaExit(QStringLiteral("1A")).texto, S("Digite apenas números."));
    EXPECT_FALSE(FValidaFarmaciaPopular(true, true, QString()).aceita());
    EXPECT_TRUE(FValidaFarmaciaPopular(true, true, QStringLiteral("789")).aceita());
    EXPECT_TRUE(FValidaFarmaciaPopular(false, true, QString()).aceita());
}
