#include "pdv/ListaEscolar.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"

using namespace pdv;

namespace {

// Three products on list 1 of school 1, class 1, type 1; the movement date 10/03/2026.
class ListaEscolarTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011", "000012"})
            cadastroProduto(p);
        exec("UPDATE PRODUTO SET PRECO = 10, PRECO2 = 12, PRECO3 = 13, PRECO4 = 14, DESCRICAO = 'CADERNO' "
             "WHERE "
             "CODPROD = '000010'");
        exec("UPDATE PRODUTO SET PRECO = 5, PRECO4 = 6, DESCRICAO = 'LAPIS', REFERENCIA = 'LP-1' WHERE "
             "CODPROD = "
             "'000011'");
        exec("UPDATE PRODUTO SET PRECO = 3, DESCRICAO = 'BORRACHA' WHERE CODPROD = '000012'");
        exec(
            "INSERT INTO ESCOLA (IDESCOLA, RAZAOSOCIAL, NOMEFANTASIA, BAIRRO) VALUES (1, 'COLEGIO SOL LTDA', "
            "'COLEGIO SOL', 'CENTRO')");
        exec(
            "INSERT INTO ESCOLA (IDESCOLA, RAZAOSOCIAL, NOMEFANTASIA, BAIRRO) VALUES (2, 'ESCOLA 100% LTDA', "
            "'ESCOLA CEM', 'NORTE')");
        exec("INSERT INTO TURMA (IDTURMA, NOMETURMA) VALUES (1, '1o ANO A')");
        exec("INSERT INTO TIPOLISTAESC (IDTIPOLISTA, TIPOLISTA) VALUES (1, 'MATERIAL')");
        exec("INSERT INTO LISTAESCOLARC (IDLISTA, IDESCOLA, IDTURMA, IDTIPOLISTA) VALUES (1, 1, 1, 1)");
        item("000010", "0000", "2");
        item("000011", "0000", "3");
        parametro("PARAPESQ", "CHAVE1", "Código Produto");
        parametro("PARAPESQ", "CHAVE2", "Referência");
        parametro("PARAFAT", "MASCQUANT", "###,##0.000");
        parametro("PARAFAT", "MASCPRECO", "###,##0.00");
    }
    void item(const char *cod, const char *grade, const char *qtd, int lista = 1)
    {
        exec(S("INSERT INTO LISTAESCOLARI (IDLISTA, CODPRODUTO, CODGRADE, QUANTIDADE) VALUES (:L, :P, :G, "
               ":Q)"),
             {{S("L"), std::int64_t(lista)},
              {S("P"), QString::fromLatin1(cod)},
              {S("G"), QString::fromLatin1(grade)},
              {S("Q"), D(qtd)}});
    }
    ParametrosListaEscolar param() { return FCarregaParametrosListaEscolar(*cx, sessao); }
    static QStringList textos(const std::vector<LinhaListaEscolar> &linhas)
    {
        QStringList t;
        for (const LinhaListaEscolar &l : linhas)
            t << QStringList{l.codigo, l.descricao, l.grade, l.quantidade, l.precoUnit, l.total}.join(u'|');
        return t;
    }
};

TEST_F(ListaEscolarTest, NivelDePrecoDaTelaNaCodificacaoDoDialogo)
{
    const std::pair<int, int> casos[] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 1}, {10, 6}};
    for (const auto &[tela, dialogo] : casos) {
        SCOPED_TRACE(tela);
        EXPECT_EQ(FOpcaoPrecoListaEscolar(tela), dialogo);
    }
}

// Grade "0000" everywhere shows the standard grade and comes back as "0000"; the quantities add up.
TEST_F(ListaEscolarTest, CarregaEImportaComGradePadrao)
{
    ParametrosListaEscolar p = param();
    EXPECT_TRUE(FExisteListaEscolar(*cx, 1));
    EXPECT_FALSE(FExisteListaEscolar(*cx, 9));
    std::vector<LinhaListaEscolar> linhas = FCarregaListaEscolar(*cx, p, 1, 1);
    EXPECT_EQ(textos(linhas), QStringList({S("000010|CADERNO|0000 - GRADE PADRÃO|2,000|10,00|20,00"),
                                           S("000011|LAPIS|0000 - GRADE PADRÃO|3,000|5,00|15,00")}));
    EXPECT_EQ(FNumeroItens(linhas), D("5"));
    EXPECT_EQ(FTotalOrcamento(p, linhas), D("35"));
    const ResultadoImportacao r = FImportaLinhas(*cx, p, linhas);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    ASSERT_EQ(r.lista.quantidade(), 2);
    EXPECT_EQ(r.lista.FRetornaItem(0).FRetornaCodProd(), S("000010"));
    EXPECT_EQ(r.lista.FRetornaItem(0).FRetornaCodGrade(), S("0000"));
    EXPECT_EQ(r.lista.FRetornaItem(1).FRetornaQuantidade(), D("3"));
}

// The price of the option; a promotion in date wins whatever the option.
TEST_F(ListaEscolarTest, PrecoDaOpcaoEPromocao)
{
    const ParametrosListaEscolar p = param();
    auto preco = [&](int opcao) { return FCarregaListaEscolar(*cx, p, 1, opcao).front().precoUnit; };
    EXPECT_EQ(preco(1), S("10,00"));
    EXPECT_EQ(preco(4), S("10,00"));
    EXPECT_EQ(preco(2), S("12,00"));
    EXPECT_EQ(preco(5), S("14,00"));
    EXPECT_EQ(preco(9), S("10,00"));
    exec("UPDATE PRODUTO SET PRECOPROMO = 8, DATAINIPROMO = '2026-03-01', DATAFIMPROMO = '2026-03-10' WHERE "
         "CODPROD = '000010'");
    EXPECT_EQ(preco(5), S("8,00"));
    exec("UPDATE PRODUTO SET DATAFIMPROMO = '2026-03-09' WHERE CODPROD = '000010'");
    EXPECT_EQ(preco(5), S("14,00"));
}

// The cost and average price are the current branch's: another branch's row neither shows nor doubles
// the item.
TEST_F(ListaEscolarTest, CustoDaFilialAtual)
{
    exec("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO, PRECOMEDIO) VALUES ('000010', "
         "'01', "
         "'0000', 7, 7.5)");
    exec("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO, PRECOMEDIO) VALUES ('000010', "
         "'02', "
         "'0000', 9, 9.5)");
    const ParametrosListaEscolar p = param();
    const auto linhas = FCarregaListaEscolar(*cx, p, 1, 6);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].precoUnit, S("7,00"));
    EXPECT_EQ(FCarregaListaEscolar(*cx, p, 1, 7).front().precoUnit, S("7,50"));
}

// An inactive product is not found: its row keeps no code and the import leaves it out.
TEST_F(ListaEscolarTest, ProdutoInativoFicaDeFora)
{
    exec("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = '000011'");
    const ParametrosListaEscolar p = param();
    QStringList avisos;
    std::vector<LinhaListaEscolar> linhas = FCarregaListaEscolar(*cx, p, 1, 1, &avisos);
    EXPECT_EQ(avisos, QStringList({S("Atenção! Produto não encontrado.")}));
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1].codigo, QString());
    // Left out of the import, it counts in neither total.
    EXPECT_EQ(FNumeroItens(linhas), D("2"));
    EXPECT_EQ(FTotalOrcamento(p, linhas), D("20"));
    EXPECT_EQ(linhas[1].total, QString());
    const ResultadoImportacao r = FImportaLinhas(*cx, p, linhas);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    ASSERT_EQ(r.lista.quantidade(), 1);
    EXPECT_EQ(r.lista.FRetornaItem(0).FRetornaCodProd(), S("000010"));
}

// A typed code: by the PARAPESQ keys in order, the code zero-padded, active products only.
TEST_F(ListaEscolarTest, ProdutoPelasChaves)
{
    const ParametrosListaEscolar p = param();
    struct Caso
    {
        const char *digitado, *codigo, *recusa, *preco;
    };
    const Caso casos[] = {
        {"10", "000010", "", "10,00"},
        {"LP-1", "000011", "", "5,00"},
        {"XX", "", "Atenção! Produto não encontrado.", ""},
        {"", "", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        LinhaListaEscolar l;
        l.codigo = S(c.digitado);
        EXPECT_EQ(FValidaProdutoLinha(*cx, p, l).texto, S(c.recusa));
        EXPECT_EQ(l.codigo, S(c.codigo));
        EXPECT_EQ(l.precoUnit, S(c.preco));
    }
    LinhaListaEscolar q;
    q.codigo = S("000010");
    for (const char *qtd : {"", "0", "-1"}) {
        q.quantidade = S(qtd);
        EXPECT_EQ(FValidaQuantidadeLinha(*cx, p, q).texto,
                  S("Atenção! Valor não permitido.\rA quantidade deve ser maior que zero."));
    }
    // An accepted quantity is shown in the quantity mask, as a loaded one is.
    for (auto [digitado, mostrado] : {std::pair{"10", "10,000"}, {"1,5", "1,500"}, {"2,250", "2,250"}}) {
        q.quantidade = S(digitado);
        EXPECT_TRUE(FValidaQuantidadeLinha(*cx, p, q).aceita()) << digitado;
        EXPECT_EQ(q.quantidade, S(mostrado));
    }
}

// Under grade control a product may come once per grade; without it once per list.
TEST_F(ListaEscolarTest, Repeticoes)
{
    ParametrosListaEscolar p = param();
    auto linha = [](const char *cod, const char *grade) {
        LinhaListaEscolar l;
        l.codigo = S(cod);
        l.grade = S(grade);
        l.quantidade = S("1");
        return l;
    };
    const std::vector<LinhaListaEscolar> duasGrades = {linha("000010", "0001 - AZUL"),
                                                       linha("000010", "0002 - VERDE")};
    const std::vector<LinhaListaEscolar> mesmaGrade = {linha("000010", "0001 - AZUL"),
                                                       linha("000010", "0001 - AZUL")};
    p.controleGrade = true;
    EXPECT_TRUE(FProdutoRepetido(p, duasGrades, 1).aceita());
    EXPECT_EQ(FProdutoRepetido(p, mesmaGrade, 1).texto,
              S("O produto código 000010 e grade 0001 foi informado mais de uma vez."));
    p.controleGrade = false;
    EXPECT_EQ(FProdutoRepetido(p, duasGrades, 1).texto,
              S("O produto código 000010 foi informado mais de uma vez."));
}

TEST_F(ListaEscolarTest, GradesDoProduto)
{
    const GradesDoProduto semProduto = FGradesDoProduto(*cx, S("000099"));
    EXPECT_EQ(semProduto.recusa.texto, S("Produto não encontrado."));
    EXPECT_EQ(semProduto.semDialogo, QString());
    EXPECT_EQ(FGradesDoProduto(*cx, S("000010")).semDialogo, S("0000 - GRADE PADRÃO"));
}

// A composed grade: the sub-grades of each division that the product's grades use, the text of two
// choices, and whether the pair is one of the product's grades.
TEST_F(ListaEscolarTest, GradeComposta)
{
    exec("UPDATE PRODUTO SET GRADE = 3 WHERE CODPROD = '000012'");
    for (const char *g : {"0110", "0111", "0210"})
        exec(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000012', :G)"), {{S("G"), S(g)}});
    for (auto [cod, desc, div] : {std::tuple{"01", "AZUL", 1},
                                  {"02", "VERDE", 1},
                                  {"03", "ROSA", 1},
                                  {"10", "P", 2},
                                  {"11", "M", 2},
                                  {"12", "G", 2}})
        exec(S("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES (:C, :D, :T)"),
             {{S("C"), S(cod)}, {S("D"), S(desc)}, {S("T"), std::int64_t(div)}});

    const GradesDoProduto g = FGradesDoProduto(*cx, S("000012"));
    EXPECT_TRUE(g.composta);
    EXPECT_EQ(g.itens, QStringList({S("0110 - AZUL P"), S("0111 - AZUL M"), S("0210 - VERDE P")}));

    const SubGradesDoProduto sub = FSubGradesDoProduto(*cx, S("000012"));
    EXPECT_EQ(sub.inicial, QStringList({S("AZUL - 01"), S("VERDE - 02")}));
    EXPECT_EQ(sub.final, QStringList({S("M - 11"), S("P - 10")}));

    struct Caso
    {
        const char *inicial, *final, *texto;
        bool existe;
    };
    const Caso casos[] = {
        {"AZUL - 01", "M - 11", "0111 - AZUL M", true},
        {"VERDE - 02", "P - 10", "0210 - VERDE P", true},
        {"VERDE - 02", "M - 11", "0211 - VERDE M", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const QString t = FTextoSubGrades(S(c.inicial), S(c.final));
        EXPECT_EQ(t, S(c.texto));
        EXPECT_EQ(FExisteComposicaoGrade(*cx, S("000012"), t), c.existe);
    }
    EXPECT_FALSE(FExisteComposicaoGrade(*cx, S("000010"), S("0110 - AZUL P")));
}

// The searches bind the typed text: a "%" is a character, not a wildcard; empty lists every row.
TEST_F(ListaEscolarTest, Pesquisas)
{
    auto ids = [](const std::vector<LinhaPesquisaLista> &l) {
        QList<int> r;
        for (const auto &x : l)
            r << x.id;
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(ids(FPesquisaEscolas(*cx, BuscaEscola::NomeFantasia, S(""))), QList<int>({1, 2}));
    EXPECT_EQ(ids(FPesquisaEscolas(*cx, BuscaEscola::NomeFantasia, S("sol"))), QList<int>({1}));
    EXPECT_EQ(ids(FPesquisaEscolas(*cx, BuscaEscola::RazaoSocial, S("100%"))), QList<int>({2}));
    EXPECT_EQ(ids(FPesquisaEscolas(*cx, BuscaEscola::RazaoSocial, S("%"))), QList<int>({2}));
    EXPECT_EQ(ids(FPesquisaEscolas(*cx, BuscaEscola::Bairro, S("' OR 1=1 --"))), QList<int>());
    EXPECT_EQ(ids(FPesquisaTurmas(*cx, S("ano"))), QList<int>({1}));
    EXPECT_EQ(ids(FPesquisaTiposLista(*cx, S("_"))), QList<int>());
    EXPECT_EQ(ids(FPesquisaListas(*cx, 0, 0, 0)), QList<int>({1}));
    EXPECT_EQ(ids(FPesquisaListas(*cx, 2, 0, 0)), QList<int>());
    EXPECT_EQ(FNomeEscola(*cx, 1), S("COLEGIO SOL LTDA"));
    EXPECT_EQ(FNomeTurma(*cx, 7), QString());
    EXPECT_TRUE(FExisteItemListaEscolar(*cx));
}

} // namespace
