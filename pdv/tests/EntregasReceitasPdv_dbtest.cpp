#include "pdv/ComplementoPedido.h"
#include "pdv/EntregasPedido.h"
#include "pdv/ReceitasPedido.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"

#include <map>

using namespace pdv;

namespace {

class EntregasReceitasPdvTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011"})
            cadastroProduto(p);
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', 'S', 'N')");
    }
    void TearDown() override
    {
        entregasPedido() = nullptr;
        receitasPedido() = nullptr;
        GravacaoPedidosPdv::TearDown();
    }
    static ItemPedido linha(const char *cod, const char *qtd, const char *grade = "0000")
    {
        ItemPedido i = itemPedido(cod, qtd);
        i.descricao = S("LENTE ") + QString::fromLatin1(cod);
        i.codGrade = QString::fromLatin1(grade);
        i.textoGrade = i.codGrade + S(" | GRADE PADRÃO");
        return i;
    }
};

// The prescriptions the entry screen left, as the face counts them.
struct ReceitasFalsas : IReceitasPedido
{
    std::map<QString, int> entradas; // product + grade
    QStringList obrigatorias;
    QStringList gravadas;
    bool receitaObrigatoria(db::Conexao &, const QString &codProd) override
    {
        return obrigatorias.contains(codProd);
    }
    int contaReceitas(const QString &codProd, const QString &codGrade) override
    {
        const auto it = entradas.find(codProd + codGrade);
        return it == entradas.end() ? 0 : it->second;
    }
    void removeProduto(const QString &, const QString &) override {}
    void carregaPedido(db::Conexao &, const QString &, const QString &) override {}
    std::optional<QDate> previsao; // the list's expected delivery, when it holds prescriptions
    std::optional<QDate> previsaoEntrega() override { return previsao; }
    void grava(const db::EscopoTransacao &escopo, const QString &codPedido,
               const QString &codEmpresa) override
    {
        EXPECT_TRUE(escopo.conexao().emTransacao());
        gravadas << codEmpresa + u'|' + codPedido;
    }
    void gravado() override { gravadas << S("commit"); }
};

TEST_F(EntregasReceitasPdvTest, DocumentoEClienteEProdutosDaEntrega)
{
    EXPECT_EQ(FDocumentoEntrega(S("")), S("________"));
    EXPECT_EQ(FDocumentoEntrega(S("  ")), S("________"));
    EXPECT_EQ(FDocumentoEntrega(S("512")), S("00000512"));

    struct Caso
    {
        const char *nome, *cliente;
        std::vector<ItemPedido> itens;
        const char *recusa;
    };
    const Caso casos[] = {
        {"sem cliente", " ", {linha("000010", "1")}, "Cliente não informado."},
        {"sem itens", "00000007", {}, "Não existem produtos para a entrega."},
        {"só linhas vazias", "00000007", {ItemPedido{}}, "Não existem produtos para a entrega."},
        {"cliente e item", "00000007", {ItemPedido{}, linha("000010", "1")}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(FPodeDefinirEntrega(S(c.cliente), c.itens).texto, S(c.recusa));
    }

    const DadosEntregaPdv d =
        FMontaDadosEntrega(FDocumentoEntrega({}), S("01"), S("00000007"), S("55"), S("I"), S("##0.000"),
                           S("05/01/2027"), {}, {linha("000010", "2"), ItemPedido{}, linha("000011", "1.5")});
    EXPECT_EQ(d.documento, S("________"));
    ASSERT_EQ(d.produtos.size(), 2u);
    EXPECT_EQ(d.produtos[0].codProd, S("000010"));
    EXPECT_EQ(d.produtos[0].descricao, S("LENTE 000010"));
    EXPECT_EQ(d.produtos[0].quantidade, D("2"));
    EXPECT_EQ(d.produtos[1].quantidade, D("1.5"));
    EXPECT_EQ(d.dataEntrega, S("05/01/2027"));
}

TEST_F(EntregasReceitasPdvTest, ControleDeEntregaDoPedido)
{
    EXPECT_FALSE(FTemControleEntrega(*cx, S("01"), S("55"), S("00000500")));
    exec("INSERT INTO CONTROLEENTREGA (CODCONTENTREGA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES (1, '01', "
         "'55', "
         "'00000500')");
    EXPECT_TRUE(FTemControleEntrega(*cx, S("01"), S("55"), S("00000500")));
    EXPECT_FALSE(FTemControleEntrega(*cx, S("02"), S("55"), S("00000500")));
}

// Lens lines against their lens entries: short of the quantity is listed as missing when the family
// demands prescriptions; more entries than the quantity is refused for any product.
TEST_F(EntregasReceitasPdvTest, ValidaReceitasDasLinhas)
{
    struct Caso
    {
        const char *nome;
        bool usa;
        int entradas;
        bool obrigatoria;
        const char *recusa;
    };
    const Caso casos[] = {
        {"sem receitas em uso", false, 3, true, ""},
        {"quantidade 2 com uma receita", true, 1, true,
         "Pedido não pode ser gravado porque não foi informada receita para o(s) seguinte(s) produto(s): "
         "\r000010 - LENTE 000010 - 0001 | GRADE PADRÃO\r\r"},
        {"quantidade 2 com duas", true, 2, true, ""},
        {"quantidade 2 com três", true, 3, true,
         "A quantidade do produto 000010 - LENTE 000010 - 0001 | GRADE PADRÃO\ré inferior à quantidade de "
         "receitas."},
        {"sem exigência da família e três", true, 3, false,
         "A quantidade do produto 000010 - LENTE 000010 - 0001 | GRADE PADRÃO\ré inferior à quantidade de "
         "receitas."},
        {"sem exigência e nenhuma", true, 0, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ReceitasFalsas r;
        r.entradas[S("0000100001")] = c.entradas;
        if (c.obrigatoria)
            r.obrigatorias << S("000010");
        EXPECT_EQ(FValidaReceitas(*cx, r, c.usa, {linha("000010", "2", "0001"), ItemPedido{}}).texto,
                  S(c.recusa));
    }
}

// The record list before the dialog: the controlled products once each, the stored number on
// alteration, a product gone from the grid left out.
TEST_F(EntregasReceitasPdvTest, ListaDeReceituarios)
{
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000010', 'S')");
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000011', 'N')");
    exec("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
         "NUMRECEITUARIO) "
         "VALUES ('01', '55', '00000500', '000010', '0001', 'R-9')");
    ChavePedido chave;
    chave.codEmpresa = S("01");
    chave.codPedido = S("00000500");
    const std::vector<ItemPedido> itens = {linha("000010", "1", "0001"), linha("000010", "1", "0002"),
                                           linha("000011", "1")};
    auto texto = [](const std::vector<ReceituarioItem> &l) {
        QStringList t;
        for (const ReceituarioItem &r : l)
            t << r.codProd + u'|' + r.numReceituario;
        return t;
    };
    EXPECT_EQ(texto(FListaReceituarios(*cx, {}, itens, false, chave)), QStringList({S("000010|")}));
    EXPECT_EQ(texto(FListaReceituarios(*cx, {}, itens, true, chave)), QStringList({S("000010|R-9")}));
    EXPECT_EQ(texto(FListaReceituarios(*cx, {{S("000010"), S("0001"), S("R-1")}, {S("000099"), {}, S("R-2")}},
                                       itens, false, chave)),
              QStringList({S("000010|R-1")}));
}

// The prescriptions and the record rows go with the save, inside its transaction; an item removed on
// alteration leaves no record row.
TEST_F(EntregasReceitasPdvTest, ReceitasEReceituariosGravadosComOPedido)
{
    ReceitasFalsas r;
    receitasPedido() = &r;
    PedidoBalcao p = novo();
    p.itens = {linha("000010", "1", "0001"), linha("000011", "1")};
    p.receituarios = {{S("000010"), S("0001"), S("R-1")}, {S("000011"), S("0000"), S("R-2")}};
    const QString numero = grava(p);
    EXPECT_EQ(r.gravadas, QStringList({S("01|") + numero, S("commit")}));
    EXPECT_EQ(linhas("SELECT CODPROD, NUMRECEITUARIO FROM PEDIDOIRECEITUARIO ORDER BY CODPROD"),
              QStringList({S("000010|R-1"), S("000011|R-2")}));

    p.cabecalho.codPedido = numero;
    p.itens = {linha("000011", "1")};
    grava(p, GravacaoPedido{S("A")});
    EXPECT_EQ(linhas("SELECT CODPROD, NUMRECEITUARIO FROM PEDIDOIRECEITUARIO"),
              QStringList({S("000011|R-2")}));
}

// The prescriptions' expected delivery goes into the order; a list without prescriptions leaves the
// order's date as it was.
TEST_F(EntregasReceitasPdvTest, PrevisaoDasReceitasNoPedido)
{
    ReceitasFalsas r;
    receitasPedido() = &r;
    PedidoBalcao p = novo();
    p.itens = {linha("000010", "1")};
    const QString semReceitas = grava(p);
    p.cabecalho.codPedido = S("501");
    r.previsao = QDate(2026, 3, 20);
    const QString comReceitas = grava(p);
    auto prevista = [&](const QString &numero) {
        const db::Resultado x = cx->consultar(
            S("SELECT DATAPREVISTAENTREGA AS D FROM PEDIDOC WHERE CODPEDIDO = :P"), {{S("P"), numero}});
        return x.primeira().nulo(u"D") ? QDate() : x.primeira().data(u"D");
    };
    EXPECT_EQ(prevista(semReceitas), QDate());
    EXPECT_EQ(prevista(comReceitas), QDate(2026, 3, 20));

    p.cabecalho.codPedido = comReceitas;
    r.previsao = QDate(2026, 3, 25);
    grava(p, GravacaoPedido{S("A")});
    EXPECT_EQ(prevista(comReceitas), QDate(2026, 3, 25));
    r.previsao.reset();
    grava(p, GravacaoPedido{S("A")});
    EXPECT_EQ(prevista(comReceitas), QDate(2026, 3, 25));
}

// The record dialog keeps the rows with a number; it is complete only when none was left empty.
TEST_F(EntregasReceitasPdvTest, ReceituariosCompletos)
{
    struct Caso
    {
        const char *nome;
        std::vector<ReceituarioItem> lista;
        bool completo;
        QStringList ficam;
    };
    const Caso casos[] = {
        {"todos",
         {{S("000010"), {}, S("R-1")}, {S("000011"), {}, S("R-2")}},
         true,
         {S("000010"), S("000011")}},
        {"um sem número", {{S("000010"), {}, S("R-1")}, {S("000011"), {}, S("  ")}}, false, {S("000010")}},
        {"nenhum", {}, true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<ReceituarioItem> l = c.lista;
        EXPECT_EQ(FReceituariosCompletos(l), c.completo);
        QStringList ficam;
        for (const ReceituarioItem &x : l)
            ficam << x.codProd;
        EXPECT_EQ(ficam, c.ficam);
    }
}

// The plan the deliveries face keeps is written inside the save with the number drawn, released when
// the order is billed at once.
TEST_F(EntregasReceitasPdvTest, PlanoGravadoComOPedido)
{
    struct EntregasFalsas : IEntregasPedido
    {
        bool usa = true;
        QStringList gravados;
        bool usaControleEntrega(db::Conexao &) override { return usa; }
        shell::Recusa excluiEntrega(const db::EscopoTransacao &, const QString &, const QString &,
                                    const QString &) override
        {
            return {};
        }
        void gravaPlano(const db::EscopoTransacao &escopo, const shell::Sessao &,
                        const GravacaoEntregaPdv &g) override
        {
            EXPECT_TRUE(escopo.conexao().emTransacao());
            QStringList produtos;
            for (const ProdutoEntregaPdv &x : g.dados.produtos)
                produtos << x.codProd + u'=' + x.quantidade.texto();
            gravados << g.dados.documento + u'|' + g.dados.tipo + u'|' + g.dados.codCliente + u'|' +
                            produtos.join(u',') + u'|' + (g.faturado ? u'S' : u'N');
        }
    } falsas;
    entregasPedido() = &falsas;
    PedidoBalcao p = novo();
    p.itens = {linha("000010", "2"), linha("000011", "1")};
    const QString numero = grava(p);
    EXPECT_EQ(falsas.gravados, QStringList({numero + S("|55|00000007|000010=2,000011=1|N")}));

    falsas.usa = false;
    p.cabecalho.codPedido = numero;
    grava(p, GravacaoPedido{S("A")});
    EXPECT_EQ(falsas.gravados.size(), 1);
}

TEST_F(EntregasReceitasPdvTest, TextoDoProdutoNaoCadastrado)
{
    EXPECT_EQ(FTextoProdutoNaoCadastrado(*cx, S("01"), S("55"), S("P00001"), S("00000500")), QString());
    exec("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2, DESCLIVRE) VALUES "
         "('01', '55', '00000500', 'P00001', 'CANETA', 'AZUL', 'TINTA PRETA')");
    // The three lines, then the free description.
    EXPECT_EQ(FTextoProdutoNaoCadastrado(*cx, S("01"), S("55"), S("P00001"), S("00000500")),
              S("CANETA\r\nAZUL\r\n\r\nTINTA PRETA"));
    EXPECT_EQ(FTextoProdutoNaoCadastrado(*cx, S("02"), S("55"), S("P00001"), S("00000500")), QString());
}

} // namespace
