#include "pdv/EntregasPedido.h"
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/tests/support/TelaPedido.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace pdv;

namespace {

struct EntregasEmUso : IEntregasPedido
{
    bool usaControleEntrega(db::Conexao &) override { return true; }
    shell::Recusa excluiEntrega(const db::EscopoTransacao &, const QString &, const QString &,
                                const QString &) override
    {
        return {};
    }
};

// The delivery button of a new order: its refusals, then the plan's data handed to the definition
// screen.
class EntregaTelaTest : public teste::TelaPedidoPdv
{
protected:
    void SetUp() override
    {
        TelaPedidoPdv::SetUp();
        parametro("PARAFAT", "INFCLIENTE", "S");
        entregasPedido() = &face;
    }
    void TearDown() override
    {
        entregasPedido() = nullptr;
        TelaPedidoPdv::TearDown();
    }
    void poeLinha(int r, const char *cod, const char *desc, const char *qtd)
    {
        form->GridPDV->setItem(r, 1, new QTableWidgetItem(S(cod)));
        form->GridPDV->setItem(r, 2, new QTableWidgetItem(S(desc)));
        form->GridPDV->setItem(r, 5, new QTableWidgetItem(S(qtd)));
    }
    EntregasEmUso face;
};

TEST_F(EntregaTelaTest, RecusasEDadosDaEntrega)
{
    std::vector<DadosEntregaPdv> abertos;
    servicosPdv().defineEntrega = [&](QWidget *, db::Conexao &, const DadosEntregaPdv &d, const QString &,
                                      const QString &) { abertos.push_back(d); };
    abre({1366, 700});
    tecla(Qt::Key_F2);
    ASSERT_TRUE(form->BtEntrega->isVisible());
    ASSERT_TRUE(form->BtEntrega->isEnabled());
    mensagens.limpa();

    form->CodCliente2->clear();
    form->BtEntrega->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Cliente não informado."));
    mensagens.limpa();

    form->CodCliente2->setText(S("00000007"));
    form->BtEntrega->click();
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Não existem produtos para a entrega."));
    mensagens.limpa();
    EXPECT_TRUE(abertos.empty());

    poeLinha(0, "000010", "CANETA", "2,000");
    form->BtEntrega->click();
    semMensagens();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].documento, S("________"));
    EXPECT_EQ(abertos[0].tipo, S("55"));
    EXPECT_EQ(abertos[0].codCliente, S("00000007"));
    EXPECT_EQ(abertos[0].modoPedido, S("I"));
    ASSERT_EQ(abertos[0].produtos.size(), 1u);
    EXPECT_EQ(abertos[0].produtos[0].codProd, S("000010"));
    EXPECT_EQ(abertos[0].produtos[0].quantidade, D("2"));
}

// "Receitas" asks for a client that passes the client's check, then for the items, before the
// prescriptions open.
TEST_F(EntregaTelaTest, ReceitasConfereOCliente)
{
    cliente("00000031");
    cliente("00000032", "BIA", "N");
    int abertas = 0;
    servicosPdv().digitaReceitas = [&](QWidget *, db::Conexao &, const EntradaReceitasPdv &) { ++abertas; };
    abre({1366, 700});
    tecla(Qt::Key_F2);
    mensagens.limpa();
    struct Caso
    {
        const char *cliente;
        bool comItem;
        const char *recusa;
    };
    const Caso casos[] = {
        {"", true, "Informe o cliente antes de informar as receitas."},
        {"00000099", true, "Cliente não cadastrado."},
        {"32", true, "Cliente não cadastrado."},
        {"00000031", false, "Informe os itens do pedido antes de informar as receitas."},
        {"31", true, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cliente);
        form->CodCliente2->setText(S(c.cliente));
        if (c.comItem)
            poeLinha(0, "000010", "CANETA", "2,000");
        else
            form->GridPDV->setItem(0, 1, new QTableWidgetItem(QString()));
        const int antes = abertas;
        form->BtReceitasClick();
        if (*c.recusa) {
            ASSERT_EQ(mensagens.mensagens().size(), 1u);
            EXPECT_EQ(mensagens.mensagens()[0].texto, S(c.recusa));
            EXPECT_EQ(abertas, antes);
        } else {
            semMensagens();
            EXPECT_EQ(abertas, antes + 1);
            EXPECT_EQ(form->CodCliente2->text(), S("00000031"));
        }
        mensagens.limpa();
    }
}

// Without the delivery control the button is not shown.
TEST_F(EntregaTelaTest, SemControleDeEntregaSemBotao)
{
    entregasPedido() = nullptr;
    servicosPdv().defineEntrega = [](QWidget *, db::Conexao &, const DadosEntregaPdv &, const QString &,
                                     const QString &) {};
    abre({1366, 700});
    tecla(Qt::Key_F2);
    EXPECT_FALSE(form->BtEntrega->isVisible());
}

} // namespace

namespace {

// The school list's items keyed through the grid's own Enter: a product the grid refuses leaves no
// line and the next items still come.
class ListaEscolarTelaTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
              "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000007', 'CANETA', 'S', 'UN', 'UN', 'M', "
              "1, 3, 0, 'P')"));
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
              "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000008', 'LAPIS', 'S', 'UN', 'UN', 'M', "
              "1, 2, 0, 'P')"));
    }
};

TEST_F(ListaEscolarTelaTest, ItemRecusadoFicaDeFora)
{
    int opcao = 0;
    servicosPdv().listaEscolar = [&](QWidget *, db::Conexao &, int o) {
        opcao = o;
        TListaEscolar l;
        l.PAdiciona({S("000007"), S("0000"), D("2"), D("3")});
        l.PAdiciona({S("000099"), S("0000"), D("1"), D("1")});
        l.PAdiciona({S("000008"), S("0000"), D("3"), D("2")});
        return std::optional<TListaEscolar>(l);
    };
    abreInclusao(true);
    form->BtImportaListaEscolarClick();
    mensagens.limpa();
    EXPECT_EQ(opcao, 1);
    QStringList linhas;
    for (int r = 0; r < form->GridPDV->rowCount(); ++r)
        linhas << celula(r, 1) + u'|' + celula(r, 5);
    EXPECT_EQ(linhas, QStringList({S("000007|2,000"), S("000008|3,000")}));
}

} // namespace

namespace {

TEST_F(ListaEscolarTelaTest, SugestaoComLinhaPelaMetade)
{
    abreInclusao(true);
    form->GridPDV->setItem(0, 1, new QTableWidgetItem(S("000007")));
    form->GridPDV->setCurrentCell(0, 5);
    form->PSugestaoEscolhida(S("000008"));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].texto, S("Favor finalizar a inclusão do item no PDV."));
    mensagens.limpa();
    EXPECT_EQ(celula(0, 1), S("000007"));
    EXPECT_EQ(form->GridPDV->currentColumn(), 4);

    form->GridPDV->setItem(0, 1, new QTableWidgetItem(QString()));
    form->PSugestaoEscolhida(S("000008"));
    semMensagens();
    EXPECT_EQ(celula(0, 1), S("000008"));
    EXPECT_EQ(form->GridPDV->currentColumn(), 1);
}

} // namespace
