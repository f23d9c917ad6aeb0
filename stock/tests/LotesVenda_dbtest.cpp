// The lots of sales: the launch of one item's lots through the entry's context, and the lot
// choice of an imported quote's items.
#include "shell/nucleo/Mensagens.h"
#include "stock/InfLoteImpOrc.h"
#include "stock/LancaLote.h"
#include "stock/tests/SeriaisLotesTeste.h"
#include "stock/tests/support/ContextoPedidoMemoria.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <utility>

using namespace estoque;

namespace {

class LotesVendaTest : public teste::TesteSeriaisLotes
{
protected:
    // The launch of 000003 with the given total (two decimals).
    ModeloLancaLote &lanca(const char *total, const char *produto = "000003 - VACINA X")
    {
        modelo = std::make_unique<ModeloLancaLote>(cx(), sessao(), ctx);
        modelo->prepara(S("I"), S("00"), S(produto), S(total));
        return *modelo;
    }
    // Types the row's cells as the grid would, Enter on each.
    ModeloLancaLote::Passo digita(int linha, const char *lote, const char *quantidade)
    {
        auto &l = modelo->linhas();
        l[std::size_t(linha)].lote = S(lote);
        auto p = modelo->enter(linha, ModeloLancaLote::ColLote);
        if (!p.aceito)
            return p;
        l[std::size_t(linha)].quantidade = S(quantidade);
        p = modelo->enter(linha, ModeloLancaLote::ColQuantidade);
        for (int c = ModeloLancaLote::ColFabricacao; p.aceito && c <= ModeloLancaLote::ColValidade; ++c)
            p = modelo->enter(linha, c);
        return p;
    }
    static LinhaLoteTmp oferta(const char *lote)
    {
        LinhaLoteTmp t;
        t.codProd = S("000003");
        t.codLote = S(lote);
        return t;
    }
    static QStringList textos(const std::vector<shell::Aviso> &mensagens)
    {
        QStringList r;
        for (const shell::Aviso &a : mensagens)
            r << a.texto;
        return r;
    }
    // What the launch said, taken.
    QStringList ditos() { return textos(std::exchange(modelo->mensagens, {})); }
    static QStringList lotes(const std::vector<LinhaLoteTmp> &v)
    {
        QStringList r;
        for (const LinhaLoteTmp &t : v)
            r << t.codLote + QLatin1Char('=') + t.quantidade.normalizado().texto();
        return r;
    }

    void TearDown() override { EXPECT_EQ(caixas.textos(), QStringList()) << "the models open no box"; }

    shell::MensageiroGravador caixas{true};
    ContextoPedidoMemoria ctx;
    std::unique_ptr<ModeloLancaLote> modelo;
};

TEST_F(LotesVendaTest, AberturaSemLotesPedeAPesquisa)
{
    auto &m = lanca("5,00");
    const auto p = m.abre();
    EXPECT_TRUE(p.abrePesquisa);
    const auto lista = m.pesquisa();
    ASSERT_TRUE(lista);
    QStringList r;
    for (const auto &i : *lista)
        r << i.lote + QLatin1Char('=') + i.quantidade.normalizado().texto();
    // Balances of this branch only, none taken to zero, first to expire first.
    EXPECT_EQ(r, (QStringList{S("LS=5"), S("L1=3"), S("L2=4")}));
    EXPECT_EQ(m.escolhe(0, lista->at(2)).coluna, int(ModeloLancaLote::ColQuantidade));
    EXPECT_EQ(m.linhas()[0].dtValidade, S("01/02/2027"));
    EXPECT_EQ(ditos(), QStringList());

    auto &semLote = lanca("1,00", "000004 - VACINA Y");
    EXPECT_TRUE(semLote.abre().abrePesquisa);
    EXPECT_FALSE(semLote.pesquisa());
    EXPECT_EQ(ditos(), QStringList{S("Não há entrada de lotes!")});
}

// The offered lots get their balance until the item is covered, nothing after.
TEST_F(LotesVendaTest, PropostaDosLotesOferecidos)
{
    ctx.lotesPesquisa = {oferta("L1"), oferta("L2"), oferta("L0")};
    auto &m = lanca("5,00");
    m.abre();
    ASSERT_EQ(m.linhas().size(), 2u);
    EXPECT_EQ(m.linhas()[0].quantidade, S("3,00"));
    EXPECT_EQ(m.linhas()[1].quantidade, S("2,00"));
    EXPECT_EQ(m.totalLoteTexto(), S("5,00"));
    ASSERT_TRUE(m.ok().aceito);
    EXPECT_EQ(lotes(ctx.lotes), (QStringList{S("L1=3"), S("L2=2")}));
    EXPECT_EQ(ctx.lotes[0].tipoMov, S("51"));
    EXPECT_EQ(ctx.lotes[0].doctoOrig, S("00000001"));
    // With proposals off nothing is listed.
    ctx.lotes.clear();
    ctx.confLoteSaida = 1;
    auto &semProposta = lanca("5,00");
    EXPECT_TRUE(semProposta.abre().abrePesquisa);
}

TEST_F(LotesVendaTest, DigitacaoSaida)
{
    struct Caso
    {
        int aviso;
        const char *lote, *quantidade;
        bool aceito;
        const char *mensagem;
    } casos[] = {
        {0, "NAOEXISTE", "1", false, "Lote não cadastrado!"},
        {1, "NAOEXISTE", "9", true, "Atenção! Lote não cadastrado!"},
        {2, "NAOEXISTE", "9", true, nullptr},
        {0, "L1", "4", false, "Quantidade não disponível para venda."},
        {1, "L1", "4", true, nullptr},
        {0, "L2", "11", false, "Quantidade não disponível para venda."},
        {1, "L2", "11", false, "Quantidade do lote maior que quantidade total do item."},
        {0, "L2", "x", false, "A Quantidade informada é inválida."},
        {0, "L2", "2", true, nullptr},
    };
    for (const Caso &c : casos) {
        ctx.avisaNaoExisteLote = c.aviso;
        lanca("10,00").abre();
        const auto p = digita(0, c.lote, c.quantidade);
        EXPECT_EQ(p.aceito, c.aceito) << c.aviso << " " << c.lote << " " << c.quantidade;
        EXPECT_EQ(ditos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList())
            << c.aviso << " " << c.lote << " " << c.quantidade;
    }
}

TEST_F(LotesVendaTest, OkConfereOsLotes)
{
    auto &m = lanca("5,00");
    m.abre();
    ASSERT_TRUE(digita(0, "L1", "3").aceito);
    ASSERT_EQ(m.linhas().size(), 2u);
    // The same lot again is refused on Enter...
    ditos();
    m.linhas()[1].lote = S("L1");
    EXPECT_FALSE(m.enter(1, ModeloLancaLote::ColLote).aceito);
    EXPECT_EQ(ditos(), QStringList{S("Lote (L1) já foi digitado.")});
    // ...and, when two rows still hold it, on Ok.
    m.linhas()[1] = m.linhas()[0];
    ditos();
    EXPECT_FALSE(m.ok().aceito);
    EXPECT_EQ(
        ditos(),
        QStringList{S("O lote L1 foi digitado mais de uma vez.\rNão será possível lançar estes lotes.")});
    // Less than the total.
    m.linhas().pop_back();
    ditos();
    EXPECT_FALSE(m.ok().aceito);
    EXPECT_EQ(
        ditos(),
        QStringList{S("A quantidade lançada em lotes está diferente da quantidade lançada no produto.")});
    EXPECT_TRUE(ctx.lotes.empty());
    m.insere();
    ASSERT_TRUE(digita(1, "L2", "2").focoOk);
    ASSERT_TRUE(m.ok().aceito);
    EXPECT_EQ(lotes(ctx.lotes), (QStringList{S("L1=3"), S("L2=2")}));
    EXPECT_EQ(ctx.lotes[0].dtValidade, QDate(2027, 1, 1));
}

TEST_F(LotesVendaTest, ReaberturaMostraOsLancados)
{
    LinhaLoteTmp t = oferta("L2");
    t.quantidade = D("2");
    ctx.lotes = {t};
    auto &m = lanca("2,00");
    EXPECT_FALSE(m.abre().abrePesquisa);
    EXPECT_EQ(m.linhas()[0].quantidade, S("2,00"));
    EXPECT_EQ(m.totalLoteTexto(), S("2,00"));
    m.linhas().push_back({});
    EXPECT_EQ(m.perguntaExclusao(0), S("Deseja excluir o lançamento do lote 'L2'do produto '000003'?"));
    EXPECT_EQ(m.exclui(0), 0);
    // The empty last row stays without a question.
    const int ultima = int(m.linhas().size()) - 1;
    EXPECT_EQ(m.perguntaExclusao(ultima), QString());
    EXPECT_EQ(m.exclui(ultima), ultima);
    EXPECT_EQ(int(m.linhas().size()), ultima + 1);
    m.limpa();
    EXPECT_EQ(m.linhas().size(), 1u);
    // Leaving without Ok changes nothing of the entry's table.
    EXPECT_EQ(lotes(ctx.lotes), QStringList{S("L2=2")});
}

// Incoming: new lots of this document, dates typed, equal lots merged, type "06".
TEST_F(LotesVendaTest, Entrada)
{
    ctx.tpOperacao = S("A");
    auto &m = lanca("3,00");
    m.abre();
    auto &l = m.linhas();
    struct Caso
    {
        int coluna;
        const char *texto;
        const char *mensagem;
    } casos[] = {
        {ModeloLancaLote::ColQuantidade, "0", "Quantidade do lote tem que ser maior 0(zero)."},
        {ModeloLancaLote::ColQuantidade, "0,00", "Quantidade não pode ficar em branco."},
        {ModeloLancaLote::ColQuantidade, "5", "Quantidade do lote maior que quantidade total do item."},
        {ModeloLancaLote::ColFabricacao, "31022026", "Data inválida para a data de fabricação."},
        {ModeloLancaLote::ColFabricacao, "01032026", nullptr},
        {ModeloLancaLote::ColValidade, "010226",
         "A data da fabricação não pode ser maior que a data da validade."},
        {ModeloLancaLote::ColValidade, "01032027", nullptr},
    };
    l[0].lote = S("N1");
    for (const Caso &c : casos) {
        ditos();
        QString &cel =
            c.coluna == ModeloLancaLote::ColQuantidade
                ? l[0].quantidade
                : (c.coluna == ModeloLancaLote::ColFabricacao ? l[0].dtFabricacao : l[0].dtValidade);
        cel = S(c.texto);
        EXPECT_EQ(m.enter(0, c.coluna).aceito, c.mensagem == nullptr) << c.texto;
        EXPECT_EQ(ditos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList()) << c.texto;
    }
    EXPECT_EQ(l[0].dtFabricacao, S("01/03/2026"));
    // A year closing up to three digits warns first, then the date is refused and cleared.
    l[0].dtFabricacao = S("15/03/2 24");
    EXPECT_FALSE(m.enter(0, ModeloLancaLote::ColFabricacao).aceito);
    ASSERT_EQ(m.mensagens.size(), 2u);
    EXPECT_EQ(m.mensagens[0].tipo, shell::TipoMensagem::Exclamacao);
    EXPECT_EQ(m.mensagens[0].titulo, S("Alerta"));
    EXPECT_EQ(ditos(), (QStringList{S("Atenção data suspeita:\r15/03/224"),
                                    S("Data inválida para a data de fabricação.")}));
    EXPECT_TRUE(l[0].dtFabricacao.isEmpty());
    // An empty manufacture date is the movement date.
    l[0].quantidade = S("1");
    l[0].dtFabricacao.clear();
    EXPECT_TRUE(m.enter(0, ModeloLancaLote::ColFabricacao).aceito);
    EXPECT_EQ(l[0].dtFabricacao, S("15/06/2026"));
    l.push_back(l[0]);
    l[1].quantidade = S("2,00");
    ASSERT_TRUE(m.ok().aceito) << textos(m.mensagens).join(u'|').toStdString();
    ASSERT_EQ(ctx.lotes.size(), 1u);
    EXPECT_EQ(ctx.lotes[0].quantidade, D("3"));
    EXPECT_EQ(ctx.lotes[0].tipoMov, S("06"));
    // The same lot with other dates is two rows of one lot.
    ctx.lotes.clear();
    auto &outra = lanca("3,00");
    outra.abre();
    outra.linhas() = {{S("N1"), S("1,00"), S("01/03/2026"), S("01/03/2027"), {}},
                      {S("N1"), S("2,00"), S("02/03/2026"), S("01/03/2027"), {}}};
    ditos();
    EXPECT_FALSE(outra.ok().aceito);
    EXPECT_EQ(
        ditos(),
        QStringList{S("O lote N1 foi digitado mais de uma vez.\rNão será possível lançar estes lotes.")});
}

TEST_F(LotesVendaTest, DevolucaoDeVenda)
{
    ctx.tpOperacao = S("A");
    ctx.devVenda = S("S");
    ctx.tipoPedidoDevol = S("51");
    ctx.codPedidoDevol = S("00000009");
    auto &m = lanca("2,00");
    m.abre();
    const auto lista = m.pesquisa();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 1u);
    EXPECT_EQ(lista->at(0).lote, S("L0"));
    ditos();
    m.linhas()[0].lote = S("L1");
    EXPECT_FALSE(m.enter(0, ModeloLancaLote::ColLote).aceito);
    EXPECT_EQ(ditos(),
              QStringList{S("Não é possível devolver esse lote, pois não faz parte do pedido que esta "
                            "sendo devolvido.\r(Pedido: 00000009);\r(Tipo do Pedido: 51);")});
    m.linhas()[0].lote = S("L0");
    EXPECT_TRUE(m.enter(0, ModeloLancaLote::ColLote).aceito);
    EXPECT_EQ(m.linhas()[0].dtValidade, S("01/12/2026"));
    ditos();
    m.linhas()[0].quantidade = S("3");
    EXPECT_FALSE(m.enter(0, ModeloLancaLote::ColQuantidade).aceito);
    EXPECT_EQ(ditos(), QStringList{S("Quantidade do lote maior que quantidade total do item.")});
    // No more than left with the returned order.
    auto &maior = lanca("3,00");
    maior.abre();
    maior.linhas()[0].lote = S("L0");
    ASSERT_TRUE(maior.enter(0, ModeloLancaLote::ColLote).aceito);
    ditos();
    maior.linhas()[0].quantidade = S("3");
    EXPECT_FALSE(maior.enter(0, ModeloLancaLote::ColQuantidade).aceito);
    EXPECT_EQ(ditos(), QStringList{S("Quantidade digitada para este lote (3) é maior que a quantidade (2,00) "
                                     "lançada para este lote no pedido a ser devolvido.")});
    maior.linhas()[0].quantidade = S("2");
    EXPECT_TRUE(maior.enter(0, ModeloLancaLote::ColQuantidade).aceito);
}

// A lot this very document already brought in is not brought again.
TEST_F(LotesVendaTest, EntradaDeLoteJaCadastrado)
{
    fixture->lote("LD", "06", "5100000001", 0, "2027-05-01", "01", "000004");
    ctx.tpOperacao = S("A");
    auto &m = lanca("1,00", "000004 - VACINA Y");
    m.abre();
    ditos();
    m.linhas()[0].lote = S("LD");
    EXPECT_FALSE(m.enter(0, ModeloLancaLote::ColLote).aceito);
    EXPECT_EQ(ditos(), QStringList{S("Lote já cadastrado!")});
    EXPECT_TRUE(m.linhas()[0].lote.isEmpty());
}

// The lot choice of an imported quote: each item row keeps its own lots.
TEST_F(LotesVendaTest, EscolhaDoOrcamento)
{
    auto item = [](const char *prod, const char *q) {
        LinhaLoteTmp t;
        t.codProd = S(prod);
        t.quantidade = D(q);
        return t;
    };
    auto texto = [](const TColLotes *l) {
        QStringList r;
        for (int i = 0; l && i < l->FQuantidade(); ++i)
            r << l->FRetornaLote(i)->FRetornaCodLote() + QLatin1Char('=') +
                     l->FRetornaLote(i)->FRetornaQuantidade().normalizado().texto();
        return r;
    };
    struct Caso
    {
        std::vector<const char *> quantidades;
        int modo;
        std::vector<QStringList> esperado;
        int recusado;
    } casos[] = {
        {{"5"}, 0, {{S("L1=3"), S("L2=2")}}, -1},
        {{"3"}, 0, {{S("L1=3")}}, -1},
        {{"8"}, 0, {{S("L1=3"), S("L2=4")}}, 0},
        // A second item of the product takes what the first left.
        {{"2", "4"}, 0, {{S("L1=2")}, {S("L1=1"), S("L2=3")}}, -1},
        {{"2"}, 1, {{}}, 0},
    };
    for (const Caso &c : casos) {
        ctx.lotes.clear();
        for (const char *q : c.quantidades)
            ctx.lotes.push_back(item("000003", q));
        ModeloInfLoteImpOrc m(cx(), sessao(), ctx);
        m.propoe(c.modo);
        for (std::size_t i = 0; i < c.esperado.size(); ++i)
            EXPECT_EQ(texto(m.lotes(int(i))), c.esperado[i]) << c.quantidades.size() << " " << i;
        const auto conferencia = m.confere();
        EXPECT_EQ(conferencia.item, c.recusado);
        EXPECT_EQ(conferencia.recusa.texto,
                  c.recusado >= 0 ? S("A quantidade total do Lote do Produto 000003 - VACINA X\r"
                                      "não confere com a quantidade do Pedido.")
                                  : QString());
    }
}

TEST_F(LotesVendaTest, EscolhaDoOrcamentoLancadaAMao)
{
    LinhaLoteTmp t;
    t.codProd = S("000003");
    t.quantidade = D("2");
    ctx.lotes = {t};
    ModeloInfLoteImpOrc m(cx(), sessao(), ctx);
    m.propoe(1);
    EXPECT_EQ(m.formata(D("2")), S("2,00"));
    m.iniciaLancamento();
    EXPECT_TRUE(ctx.lotes.empty());
    m.recebeLancamento(0); // left without Ok: nothing
    EXPECT_EQ(m.lotes(0), nullptr);
    LinhaLoteTmp l = t;
    l.codLote = S("L2");
    ctx.lotes = {l};
    m.recebeLancamento(0);
    EXPECT_EQ(m.confere().item, -1);
    const auto r = m.resultado();
    ASSERT_EQ(r->FQuantidade(), 1);
    EXPECT_EQ(r->FRetornaItem(0)->FRetornaLotes()->FRetornaLote(0)->FRetornaCodLote(), S("L2"));
}

} // namespace
