#include "orders/Pedidos.h"

#include "shell/db/Erros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace pedidos;

namespace {

const ChavePedido kPedido{S("01"), S("55"), S("00000010")};
const ChavePedido kOutro{S("01"), S("55"), S("00000011")};

class PedidosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->iniciarTransacao();
        escopo.emplace(*cx, S("PedidosTest"));
    }

    void cabecalho(const ChavePedido &k, const char *desconto = "0")
    {
        PInclui(*escopo, Tabela::Cabecalho,
                {{S("CODEMPRESA"), k.codEmpresa},
                 {S("TIPOPEDIDO"), k.tipoPedido},
                 {S("CODPEDIDO"), k.codPedido},
                 {S("CODCLIENTE"), S("00000007")},
                 {S("DESCONTOVLR"), D(desconto)}});
    }
    Colunas item(const ChavePedido &k, const char *produto, const char *qtd, const char *preco)
    {
        return {{S("CODEMPRESA"), k.codEmpresa},
                {S("TIPOPEDIDO"), k.tipoPedido},
                {S("CODPEDIDO"), k.codPedido},
                {S("CODCLIENTE"), S("00000007")},
                {S("CODPROD"), QString::fromLatin1(produto)},
                {S("CODGRADE"), S("0000")},
                {S("QUANTIDADE"), D(qtd)},
                {S("PRECOUNIT"), D(preco)}};
    }
    QStringList linhas(const char *sql) { return teste::linhasTexto(*cx, QString::fromUtf8(sql)); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::optional<db::EscopoTransacao> escopo;
};

TEST_F(PedidosTest, PedidoLidoComSeusItensENadaSemCabecalho)
{
    cabecalho(kPedido);
    cabecalho(kOutro);
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000001", "2", "10"));
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000002", "1", "5"));
    PInclui(*escopo, Tabela::Itens, item(kOutro, "000003", "1", "1"));

    const db::Resultado cab = FLe(*cx, Tabela::Cabecalho, kPedido);
    ASSERT_FALSE(cab.vazio());
    EXPECT_EQ(cab.primeira().texto(u"CODPEDIDO"), S("00000010"));
    // The items' triggers total the order as each one is written.
    EXPECT_EQ(cab.primeira().decimal(u"TOTALPEDIDO"), D("25"));
    QStringList produtos;
    for (const db::Linha &l : FLe(*cx, Tabela::Itens, kPedido))
        produtos << l.texto(u"CODPROD");
    produtos.sort();
    EXPECT_EQ(produtos, (QStringList{S("000001"), S("000002")}));
    EXPECT_TRUE(FLe(*cx, Tabela::Cabecalho, ChavePedido{S("01"), S("55"), S("00000099")}).vazio());
    EXPECT_TRUE(FLe(*cx, Tabela::Cabecalho, ChavePedido{S("02"), S("55"), S("00000010")}).vazio());
}

// What each way of setting a column leaves, from an empty column and from a filled one.
TEST_F(PedidosTest, ModosDeAlterarUmaColuna)
{
    struct Caso
    {
        const char *nome;
        Coluna::Modo modo;
        const char *antes; // the OBSERVACAO1 or DESCONTOVLR the row starts with; nullptr: NULL
        const char *valor;
        const char *depois;
    };
    const Caso casos[] = {
        {"valor sobre nulo", Coluna::Modo::Valor, nullptr, "B", "B"},
        {"valor sobre valor", Coluna::Modo::Valor, "A", "B", "B"},
        {"se vazia sobre nulo", Coluna::Modo::SeVazia, nullptr, "B", "B"},
        {"se vazia sobre texto vazio", Coluna::Modo::SeVazia, "", "B", "B"},
        {"se vazia mantém o que há", Coluna::Modo::SeVazia, "A", "B", "A"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        PExclui(*escopo, Tabela::Cabecalho, kPedido);
        cabecalho(kPedido);
        PAltera(*escopo, Tabela::Cabecalho, kPedido,
                {{S("OBSERVACAO1"), c.antes ? db::Valor(QString::fromUtf8(c.antes)) : db::Valor()}});
        PAltera(*escopo, Tabela::Cabecalho, kPedido,
                {{S("OBSERVACAO1"), QString::fromUtf8(c.valor), c.modo}});
        EXPECT_EQ(FLe(*cx, Tabela::Cabecalho, kPedido).primeira().texto(u"OBSERVACAO1"),
                  QString::fromUtf8(c.depois));
    }
    // A sum starts from nothing as from zero, and the header's trigger totals the order again.
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000001", "1", "100"));
    PAltera(*escopo, Tabela::Cabecalho, kPedido, {{S("DESCONTOVLR"), db::Valor()}});
    PAltera(*escopo, Tabela::Cabecalho, kPedido, {{S("DESCONTOVLR"), D("3"), Coluna::Modo::Soma}});
    PAltera(*escopo, Tabela::Cabecalho, kPedido, {{S("DESCONTOVLR"), D("4.5"), Coluna::Modo::Soma}});
    const db::Linha l = FLe(*cx, Tabela::Cabecalho, kPedido).primeira();
    EXPECT_EQ(l.decimal(u"DESCONTOVLR"), D("7.5"));
    EXPECT_EQ(l.decimal(u"TOTALPEDIDO"), D("92.5"));
}

TEST_F(PedidosTest, CondicoesEstreitamAlteracaoEExclusao)
{
    cabecalho(kPedido);
    cabecalho(kOutro);
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000001", "1", "10"));
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000002", "1", "10"));
    PInclui(*escopo, Tabela::Itens, item(kOutro, "000001", "1", "10"));

    // Another client's row is not the order's.
    EXPECT_EQ(FAltera(*escopo, Tabela::Cabecalho, kPedido, {{S("FATURADO"), S("X")}},
                      {{S("CODCLIENTE"), S("00000008")}}),
              0);
    EXPECT_EQ(FAltera(*escopo, Tabela::Cabecalho, kPedido, {{S("FATURADO"), S("X")}},
                      {{S("CODCLIENTE"), S("00000007")}}),
              1);
    // A column set and narrowed by the same name takes both values.
    EXPECT_EQ(FAltera(*escopo, Tabela::Itens, kPedido, {{S("CODPROD"), S("000009")}},
                      {{S("CODPROD"), S("000002")}}),
              1);
    EXPECT_EQ(FExclui(*escopo, Tabela::Itens, kPedido, {{S("CODPROD"), S("000001")}}), 1);
    EXPECT_EQ(linhas("SELECT CODPEDIDO, CODPROD FROM PEDIDOI ORDER BY CODPEDIDO, CODPROD"),
              (QStringList{S("00000010|000009"), S("00000011|000001")}));
    EXPECT_EQ(FExclui(*escopo, Tabela::Itens, kPedido), 1);
    PExclui(*escopo, Tabela::Cabecalho, kPedido);
    EXPECT_EQ(linhas("SELECT CODPEDIDO, FATURADO FROM PEDIDOC"), (QStringList{S("00000011|")}));
}

TEST_F(PedidosTest, InclusaoOuAlteracaoPelaChaveDada)
{
    const QStringList chave{S("CODEMPRESA"), S("TIPOPEDIDO"), S("CODPEDIDO")};
    for (const char *pontos : {"3", "5"})
        PIncluiOuAltera(*escopo, Tabela::Complemento,
                        {{S("CODEMPRESA"), kPedido.codEmpresa},
                         {S("TIPOPEDIDO"), kPedido.tipoPedido},
                         {S("CODPEDIDO"), kPedido.codPedido},
                         {S("CODCLIENTE"), S("00000007")},
                         {S("PONTOBONUS"), D(pontos)}},
                        chave);
    EXPECT_EQ(linhas("SELECT CODPEDIDO, PONTOBONUS FROM COMPPEDIDOC"), (QStringList{S("00000010|5.0000")}));
}

// The writes of a lote in one statement leave what they leave one by one, the totals once at the end.
TEST_F(PedidosTest, LoteNumaSoIdaComTotaisAdiados)
{
    Lote lote;
    lote.adiaTotais();
    lote.junta(FInclusao(Tabela::Cabecalho, {{S("CODEMPRESA"), kPedido.codEmpresa},
                                             {S("TIPOPEDIDO"), kPedido.tipoPedido},
                                             {S("CODPEDIDO"), kPedido.codPedido},
                                             {S("CODCLIENTE"), S("00000007")}}));
    lote.junta(FAlteracao(Tabela::Cabecalho, kPedido, {{S("DESCONTOVLR"), D("1")}, {S("HORA"), S("10:00")}}));
    lote.junta(FInclusao(Tabela::Itens, item(kPedido, "000001", "2", "10")));
    lote.junta(FInclusao(Tabela::Itens, item(kPedido, "000002", "1", "5")));
    lote.juntaTrecho(S("UPDATE PEDIDOC SET OBSERVACAO2 = :OBS WHERE CODEMPRESA = :PCODEMPRESA"),
                     {{S("OBS"), S("TRECHO")}, {S("PCODEMPRESA"), S("01")}},
                     {{S("OBS"), S("PEDIDOC.OBSERVACAO2")}, {S("PCODEMPRESA"), S("PEDIDOC.CODEMPRESA")}});
    lote.totalizaAdiados(kPedido, S("00000007"));
    lote.envia(*escopo);
    EXPECT_TRUE(lote.vazio());
    EXPECT_EQ(linhas("SELECT CODPEDIDO, DESCONTOVLR, HORA, OBSERVACAO2, TOTALPEDIDO FROM PEDIDOC"),
              (QStringList{S("00000010|1.0000|10:00|TRECHO|24.0000")}));
    EXPECT_EQ(linhas("SELECT CODPROD, TOTALITEM FROM PEDIDOI ORDER BY CODPROD"),
              (QStringList{S("000001|20.0000"), S("000002|5.0000")}));

    // Without totalizaAdiados the items' triggers leave the order's total for later.
    Lote adiado;
    adiado.adiaTotais();
    adiado.junta(FInclusao(Tabela::Itens, item(kPedido, "000003", "1", "100")));
    adiado.envia(*escopo);
    EXPECT_EQ(FLe(*cx, Tabela::Cabecalho, kPedido).primeira().decimal(u"TOTALPEDIDO"), D("24"));
}

// A value too long for its column fails alone and inside a lote (the lote's inputs are typed by the
// columns), and a name that is no identifier never reaches the database.
TEST_F(PedidosTest, RecusasDaEscrita)
{
    const Colunas longo{
        {S("CODEMPRESA"), S("01")}, {S("TIPOPEDIDO"), S("55")}, {S("CODPEDIDO"), S("000000123")}};
    EXPECT_THROW(PInclui(*escopo, Tabela::Cabecalho, longo), db::ErroBanco);
    Lote lote;
    lote.junta(FInclusao(Tabela::Cabecalho, longo));
    lote.junta(FInclusao(Tabela::NaoCadastrados, {{S("CODEMPRESA"), S("01")}}));
    EXPECT_THROW(lote.envia(*escopo), db::ErroBanco);

    EXPECT_THROW(FInclusao(Tabela::Cabecalho, {{S("CODPEDIDO) VALUES ('1'); --"), S("x")}}), db::ErroUso);
    EXPECT_THROW(
        FAlteracao(Tabela::Itens, kPedido, {{S("QUANTIDADE"), D("1")}}, {{S("1=1 OR CODPROD"), S("x")}}),
        db::ErroUso);
    EXPECT_THROW(FAlteracao(Tabela::Itens, kPedido, {}), db::ErroUso);
    EXPECT_THROW(FLe(*cx, Tabela::Itens, kPedido, {}, {S("CODPROD; DROP")}), db::ErroUso);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), (QStringList{S("0")}));
}

// An insertion's text follows its table and columns, made again or not: a list seen before gives
// the same text, another list or table its own, and the values are always the call's.
TEST_F(PedidosTest, InclusaoPelaTabelaEColunasDaChamada)
{
    struct Caso
    {
        Tabela tabela;
        Colunas colunas;
        const char *sql;
    };
    const Caso casos[] = {
        {Tabela::Itens,
         {{S("CODPROD"), S("1")}, {S("QUANTIDADE"), D("2")}},
         "INSERT INTO PEDIDOI (CODPROD, QUANTIDADE) VALUES (:CODPROD, :QUANTIDADE)"},
        {Tabela::Itens,
         {{S("CODPROD"), S("3")}, {S("PRECO"), D("4")}},
         "INSERT INTO PEDIDOI (CODPROD, PRECO) VALUES (:CODPROD, :PRECO)"},
        {Tabela::NaoCadastrados,
         {{S("CODPROD"), S("5")}, {S("QUANTIDADE"), D("6")}},
         "INSERT INTO PRDNCAD (CODPROD, QUANTIDADE) VALUES (:CODPROD, :QUANTIDADE)"},
        {Tabela::Itens, {{S("CODPROD"), S("7")}}, "INSERT INTO PEDIDOI (CODPROD) VALUES (:CODPROD)"},
        {Tabela::Itens,
         {{S("CODPROD"), S("8")}, {S("QUANTIDADE"), D("9")}},
         "INSERT INTO PEDIDOI (CODPROD, QUANTIDADE) VALUES (:CODPROD, :QUANTIDADE)"},
    };
    for (const Caso &c : casos) {
        const Escrita e = FInclusao(c.tabela, c.colunas);
        EXPECT_EQ(e.sql, QString::fromLatin1(c.sql));
        ASSERT_EQ(e.valores.size(), c.colunas.size()) << c.sql;
        ASSERT_EQ(e.tipos.size(), c.colunas.size()) << c.sql;
        for (std::size_t i = 0; i < c.colunas.size(); ++i) {
            EXPECT_EQ(e.valores[i].first, c.colunas[i].nome);
            EXPECT_EQ(db::paraTexto(e.valores[i].second), db::paraTexto(c.colunas[i].valor));
            EXPECT_EQ(e.tipos[i].second, FNomeTabela(c.tabela) + u'.' + c.colunas[i].nome) << c.sql;
        }
    }
}

TEST_F(PedidosTest, LeituraEstreitadaEOrdenada)
{
    cabecalho(kPedido);
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000002", "1", "10"));
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000001", "3", "10"));
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000003", "3", "10"));
    QStringList produtos;
    for (const db::Linha &l : FLe(*cx, Tabela::Itens, kPedido, {{S("QUANTIDADE"), D("3")}}, {S("CODPROD")}))
        produtos << l.texto(u"CODPROD");
    EXPECT_EQ(produtos, (QStringList{S("000001"), S("000003")}));
}

TEST_F(PedidosTest, CopiaDeUmPedidoParaOutro)
{
    PInclui(*escopo, Tabela::Parcelas,
            {{S("CODEMPRESA"), S("01")},
             {S("TIPOPEDIDO"), S("99")},
             {S("CODPEDIDO"), S("00000010")},
             {S("VLRPARC01"), D("10")},
             {S("VLRPARC02"), D("20")}});
    PCopia(*escopo, Tabela::Parcelas, {S("01"), S("99"), S("00000010")}, {S("01"), S("51"), S("00000077")},
           {S("VLRPARC01"), S("VLRPARC02")});
    // Nothing to copy: nothing written.
    PCopia(*escopo, Tabela::Parcelas, {S("01"), S("99"), S("00000011")}, {S("01"), S("51"), S("00000078")},
           {S("VLRPARC01")});
    EXPECT_EQ(linhas("SELECT TIPOPEDIDO, CODPEDIDO, VLRPARC01, VLRPARC02 FROM PARCPEDC ORDER BY TIPOPEDIDO"),
              (QStringList{S("51|00000077|10.0000|20.0000"), S("99|00000010|10.0000|20.0000")}));
}

// The quantities a receivable leaves out go aside by CFOP and come back whole; an item with none is
// left as it is both ways.
TEST_F(PedidosTest, QuantidadesSeparadasEDevolvidas)
{
    cabecalho(kPedido);
    for (const auto &[produto, cfop, qtd] :
         {std::tuple{"000001", "5102", "2"}, std::tuple{"000002", "5949", "3"},
          std::tuple{"000003", "5949", "0"}}) {
        Colunas c = item(kPedido, produto, qtd, "10");
        c.emplace_back(S("CFOP"), QString::fromLatin1(cfop));
        c.emplace_back(S("QTAUXRECPORCFOP"), std::int64_t(0));
        PInclui(*escopo, Tabela::Itens, c);
    }
    const char *sql = "SELECT CODPROD, QUANTIDADE, QTAUXRECPORCFOP FROM PEDIDOI ORDER BY CODPROD";
    PSeparaQuantidades(*escopo, kPedido, {{S("CFOP"), S("5949")}});
    EXPECT_EQ(linhas(sql),
              (QStringList{S("000001|2.0000|0.0000"), S("000002|0.0000|3.0000"), S("000003|0.0000|0.0000")}));
    PDevolveQuantidades(*escopo, kPedido);
    EXPECT_EQ(linhas(sql),
              (QStringList{S("000001|2.0000|0.0000"), S("000002|3.0000|0.0000"), S("000003|0.0000|0.0000")}));
}

// A header read to be changed stays this transaction's: another workstation's write waits and is refused.
TEST_F(PedidosTest, LeituraTravadaSeguraOCabecalho)
{
    cabecalho(kPedido);
    cx->confirmarTransacao();
    cx->iniciarTransacao();
    EXPECT_EQ(FLeTravando(*cx, Tabela::Cabecalho, kPedido).quantidade(), 1);
    const auto outra = banco.conectar();
    EXPECT_THROW(outra->executar(S("UPDATE PEDIDOC SET FATURADO = 'S' WHERE CODPEDIDO = '00000010'")),
                 db::ErroDeadlock);
}

} // namespace

// The readers of one order by its key: the columns asked, in their order, of that order's rows only,
// narrowed and ordered as asked.
TEST_F(PedidosTest, LeiturasPorChaveDoPedido)
{
    cabecalho(kPedido);
    cabecalho(kOutro);
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000002", "1", "10"));
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000001", "3", "10"));
    PInclui(*escopo, Tabela::Itens, item(kPedido, "000003", "3", "10"));
    PInclui(*escopo, Tabela::Itens, item(kOutro, "000009", "1", "1"));
    for (const char *produto : {"000001", "000002"})
        PInclui(*escopo, Tabela::NaoCadastrados,
                {{S("CODEMPRESA"), kPedido.codEmpresa},
                 {S("TIPOPEDIDO"), kPedido.tipoPedido},
                 {S("CODPEDIDO"), kPedido.codPedido},
                 {S("CODPROD"), QString::fromLatin1(produto)},
                 {S("LINHA1"), S("linha de ") + QString::fromLatin1(produto)}});
    const ChavePedido faltando{S("01"), S("55"), S("00000099")};

    struct Caso
    {
        const char *nome;
        Tabela tabela;
        ChavePedido chave;
        QStringList colunas;
        Condicoes onde;
        QStringList ordem;
        QStringList esperado; // each row's columns joined by "|"
    };
    const std::vector<Caso> casos{
        {"cabeçalho existente",
         Tabela::Cabecalho,
         kPedido,
         {S("CODPEDIDO"), S("CODCLIENTE")},
         {},
         {},
         {S("00000010|00000007")}},
        {"pedido que falta", Tabela::Cabecalho, faltando, {S("CODPEDIDO")}, {}, {}, {}},
        {"itens de outro pedido que falta", Tabela::Itens, faltando, {S("CODPROD")}, {}, {}, {}},
        {"vários itens em ordem",
         Tabela::Itens,
         kPedido,
         {S("CODPROD"), S("CODGRADE")},
         {},
         {S("CODPROD")},
         {S("000001|0000"), S("000002|0000"), S("000003|0000")}},
        {"ordem descendente",
         Tabela::Itens,
         kPedido,
         {S("CODPROD")},
         {},
         {S("CODPROD DESC")},
         {S("000003"), S("000002"), S("000001")}},
        {"estreitado pelo cliente e produto",
         Tabela::Itens,
         kPedido,
         {S("CODPROD")},
         {{S("CODCLIENTE"), S("00000007")}, {S("CODPROD"), S("000002")}},
         {},
         {S("000002")}},
        {"outro cliente não lê nada",
         Tabela::Itens,
         kPedido,
         {S("CODPROD")},
         {{S("CODCLIENTE"), S("00000008")}},
         {},
         {}},
        {"descrições sem cadastro",
         Tabela::NaoCadastrados,
         kPedido,
         {S("CODPROD"), S("LINHA1")},
         {},
         {S("CODPROD")},
         {S("000001|linha de 000001"), S("000002|linha de 000002")}},
        {"o outro pedido, só os seus", Tabela::Itens, kOutro, {S("CODPROD")}, {}, {}, {S("000009")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList lidas;
        for (const db::Linha &l : FLeColunas(*cx, c.tabela, c.chave, c.colunas, c.onde, c.ordem)) {
            ASSERT_EQ(l.quantidade(), c.colunas.size());
            QStringList valores;
            for (int i = 0; i < l.quantidade(); ++i)
                valores << db::paraTexto(l.valor(i)).trimmed();
            lidas << valores.join(u'|');
        }
        EXPECT_EQ(lidas, c.esperado);
        EXPECT_EQ(FExiste(*cx, c.tabela, c.chave, c.onde), !c.esperado.isEmpty());
        if (c.tabela == Tabela::Cabecalho) {
            const std::optional<db::Linha> cab = FLeCabecalho(*cx, c.chave, c.colunas, c.onde);
            ASSERT_EQ(cab.has_value(), !c.esperado.isEmpty());
        }
    }
    EXPECT_FALSE(FLeCabecalho(*cx, kPedido, {S("CODPEDIDO")}, {{S("CODCLIENTE"), S("00000008")}}));
    EXPECT_EQ(FLeCabecalho(*cx, kOutro, {S("CODPEDIDO")})->texto(u"CODPEDIDO"), S("00000011"));
}

TEST_F(PedidosTest, RecusasDaLeitura)
{
    EXPECT_THROW(FLeColunas(*cx, Tabela::Itens, kPedido, {}), db::ErroUso);
    EXPECT_THROW(FLeColunas(*cx, Tabela::Itens, kPedido, {S("CODPROD FROM PEDIDOC --")}), db::ErroUso);
    EXPECT_THROW(FLeColunas(*cx, Tabela::Itens, kPedido, {S("CODPROD")}, {}, {S("CODPROD DESC; DROP")}),
                 db::ErroUso);
    EXPECT_THROW(FLeCabecalho(*cx, kPedido, {S("*")}), db::ErroUso);
    EXPECT_THROW(FExiste(*cx, Tabela::Itens, kPedido, {{S("1=1 OR CODPROD"), S("x")}}), db::ErroUso);
}
