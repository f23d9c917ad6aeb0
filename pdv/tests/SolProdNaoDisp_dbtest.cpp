#include "pdv/solicitacoes/SolProdNaoDisp.h"

#include "pdv/tests/support/BaseSolicitacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class SolProdNaoDispTest : public teste::BaseSolicitacoes
{
protected:
    QStringList linhas(const char *sql) { return teste::linhasTexto(*cx, QString::fromUtf8(sql)); }
};

TEST_F(SolProdNaoDispTest, NumeracaoUnicaEntreFiliais)
{
    EXPECT_EQ(inclui("01", QDate(2026, 3, 10), {teste::itemSolicitado("000010", "0000", "1")}), 1);
    EXPECT_EQ(inclui("02", QDate(2026, 3, 10), {teste::itemSolicitado("000010", "0000", "2")}), 2);
    EXPECT_EQ(inclui("01", QDate(2026, 3, 11), {teste::itemSolicitado("000010", "0000", "3")}), 3);
    // The same product and grade in requests of two branches: each keeps its own item row.
    EXPECT_EQ(
        linhas("SELECT C.NUM_SOLICITACAO, C.CODEMPRESA, C.STATUS, I.QTDE_SOL FROM SOL_PROD_IND_C C JOIN "
               "SOL_PROD_IND_I I ON I.NUM_SOLICITACAO = C.NUM_SOLICITACAO ORDER BY 1"),
        (QStringList{S("1|01|I|1.0000"), S("2|02|I|2.0000"), S("3|01|I|3.0000")}));
}

// Another workstation's inclusion not yet committed: a number drawn meanwhile is another one.
TEST_F(SolProdNaoDispTest, NumeroComInclusaoPendenteDeOutraEstacao)
{
    auto outra = banco.conectar();
    outra->iniciarTransacao();
    TClassSolProdNaoDispDAO daoOutra(*outra);
    TClassSolicitacaoProduto s = teste::cabecalhoSolicitacao(QDate(2026, 3, 10));
    s.NumSolicitacao = daoOutra.FProximoNumero();
    s.CodEmpresa = S("02");
    s.Status = S("I");
    daoOutra.PInsereSolicitacao(s);
    const int aqui = inclui("01", QDate(2026, 3, 10), {teste::itemSolicitado("000010", "0000", "1")});
    EXPECT_NE(aqui, s.NumSolicitacao);
    outra->confirmarTransacao();
    EXPECT_EQ(linhas("SELECT COUNT(DISTINCT NUM_SOLICITACAO) FROM SOL_PROD_IND_C"), QStringList{S("2")});
}

// A number that an older database holds in two branches: each branch changes and deletes only its own.
TEST_F(SolProdNaoDispTest, AlteracaoEExclusaoSoDaFilial)
{
    for (const char *filial : {"01", "02"})
        exec(S("INSERT INTO SOL_PROD_IND_C (NUM_SOLICITACAO, DATA, CODEMPRESA, CODVENDEDOR, OBSERVACAO, "
               "COD_CLIENTE, NOME_CLIENTE, TEL_CLIENTE, STATUS) VALUES (7, '2026-03-01', :E, '0001', '', "
               "'00000001', 'ANA', '', 'I')"),
             {{S("E"), QString::fromLatin1(filial)}});
    exec("INSERT INTO SOL_PROD_IND_I (NUM_SOLICITACAO, CODPROD, DESCRICAO, CODGRADE, QTDE_SOL, PRECO_ATUAL) "
         "VALUES (7, '000010', 'CANETA', '0000', 1, 12.5)");
    TClassSolProdNaoDispDAO dao(*cx);
    TClassSolicitacaoProduto s = dao.FCarregaSolicitacao({7, S("01")});
    ASSERT_EQ(s.NumSolicitacao, 7);
    s.Observacao = S("LIGAR A TARDE");
    s.Data = QDate(2026, 3, 12);
    dao.PAlteraSolicitacao(s);
    EXPECT_EQ(linhas("SELECT CODEMPRESA, DATA, OBSERVACAO, STATUS FROM SOL_PROD_IND_C ORDER BY CODEMPRESA"),
              (QStringList{S("01|12/03/2026|LIGAR A TARDE|I"), S("02|01/03/2026||I")}));

    s.NumSolicitacao = 8;
    EXPECT_THROW(dao.PAlteraSolicitacao(s), shell::ErroNegocio);

    // Items go only with a header of the branch named.
    dao.PExcluiItens({7, S("03")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SOL_PROD_IND_I"), QStringList{S("1")});
    dao.PExcluiSolicitacao({7, S("02")});
    EXPECT_EQ(linhas("SELECT CODEMPRESA FROM SOL_PROD_IND_C"), QStringList{S("01")});
}

TEST_F(SolProdNaoDispTest, AlteracaoTrocaItensEExclusaoCompleta)
{
    const int n =
        inclui("01", QDate(2026, 3, 10),
               {teste::itemSolicitado("000010", "0000", "1"), teste::itemSolicitado("000020", "0001", "2")});
    const int outra = inclui("02", QDate(2026, 3, 10), {teste::itemSolicitado("000010", "0000", "5")});
    TClassSolProdNaoDispDAO dao(*cx);
    TClassSolicitacaoProduto s = dao.FCarregaSolicitacao({n, S("01")});
    s.CodCliente = S("00000000");
    s.NomeCliente = S("JOAO DA SILVA");
    PGravaSolicitacao(*cx, sessao, false, s, {teste::itemSolicitado("000020", "0002", "0")});
    EXPECT_EQ(dao.FCarregaSolicitacao({n, S("01")}).NomeCliente, S("JOAO DA SILVA"));
    const TColItens itens = dao.FCarregaItens({n, S("01")});
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].CodGrade, S("0002"));
    EXPECT_EQ(itens[0].QtdeSol, D("0"));
    EXPECT_EQ(itens[0].Unidade, S("PC"));
    EXPECT_EQ(linhas("SELECT STATUS FROM SOL_PROD_IND_C WHERE NUM_SOLICITACAO = 1"), QStringList{S("I")});

    PExcluiSolicitacaoCompleta(*cx, {n, S("01")});
    EXPECT_EQ(linhas("SELECT NUM_SOLICITACAO FROM SOL_PROD_IND_C"), QStringList{QString::number(outra)});
    EXPECT_EQ(linhas("SELECT NUM_SOLICITACAO FROM SOL_PROD_IND_I"), QStringList{QString::number(outra)});
}

TEST_F(SolProdNaoDispTest, LeiturasPorCodigo)
{
    TClassSolProdNaoDispDAO dao(*cx);
    const TDadosCliente ana = dao.FCarregaCliente(S("00000001"));
    EXPECT_EQ(ana.Nome, S("ANA"));
    EXPECT_EQ(ana.Fone, S("3222-1000"));
    EXPECT_EQ(ana.PrefixCelular + ana.Celular, S("1199999-0000"));
    EXPECT_EQ(ana.Email, S("ana@exemplo.com"));
    EXPECT_TRUE(dao.FCarregaCliente(S("00000099")).Nome.isEmpty());

    const TDadosProduto caneta = dao.FCarregaProduto(S("000010"));
    EXPECT_EQ(caneta.CodProd, S("000010"));
    EXPECT_EQ(caneta.Descricao, S("CANETA"));
    EXPECT_EQ(caneta.Grade, 0);
    EXPECT_EQ(caneta.Preco, D("12.5"));
    EXPECT_EQ(caneta.UnidadeSaida, S("UN"));
    EXPECT_TRUE(dao.FCarregaProduto(S("000099")).CodProd.isEmpty());
    EXPECT_EQ(dao.FUnidadeSaida(S("000020")), S("PC"));
    EXPECT_TRUE(dao.FUnidadeSaida(S("000099")).isEmpty());

    const TColVendedores vendedores = dao.FCarregaVendedores();
    ASSERT_EQ(vendedores.size(), 1u);
    EXPECT_EQ(vendedores[0].Codigo + vendedores[0].Nome, S("0001PEDRO"));

    const TColGrade camisa = dao.FCarregaGrades(S("000020"));
    ASSERT_EQ(camisa.size(), 2u);
    EXPECT_EQ(camisa[0].CodGrade + S(" ") + camisa[0].Grade, S("0001 AZUL"));
    EXPECT_EQ(camisa[1].CodGrade + S(" ") + camisa[1].Grade, S("0002 VERDE"));
    const TColGrade bermuda = dao.FCarregaGrades(S("000030"));
    ASSERT_EQ(bermuda.size(), 1u);
    EXPECT_EQ(bermuda[0].Grade, S("P AZUL"));
    EXPECT_TRUE(dao.FCarregaGrades(S("000010")).empty());
    EXPECT_EQ(FDescricaoSubGrade(*cx, S("0102")), S("P AZUL"));
    EXPECT_EQ(FDescricaoSubGrade(*cx, S("0901")), QString());
}

TEST_F(SolProdNaoDispTest, SolicitacaoSoNaSuaFilial)
{
    const int n = inclui("02", QDate(2026, 3, 10), {teste::itemSolicitado("000010", "0000", "1")});
    TClassSolProdNaoDispDAO dao(*cx);
    EXPECT_EQ(dao.FCarregaSolicitacao({n, S("01")}).NumSolicitacao, 0);
    EXPECT_TRUE(dao.FCarregaItens({n, S("01")}).empty());
    const TClassSolicitacaoProduto s = dao.FCarregaSolicitacao({n, S("02")});
    EXPECT_EQ(s.NumSolicitacao, n);
    EXPECT_EQ(s.Data, QDate(2026, 3, 10));
    EXPECT_EQ(s.CodEmpresa, S("02"));
}

TEST_F(SolProdNaoDispTest, ConfereItem)
{
    const TColItens grade = {teste::itemSolicitado("000020", "0001", "1"),
                             teste::itemSolicitado("000010", "0000", "1")};
    struct Caso
    {
        const char *nome, *codProd, *codGrade, *qtde;
        int ignorar;
        const char *texto;
    } casos[] = {
        {"quantidade zero", "000030", "0102", "0", -1, ""},
        {"quantidade negativa", "000030", "0102", "-1", -1, "Quantidade deve ser maior ou igual a 0."},
        {"mesmo produto, outra grade", "000020", "0002", "1", -1, ""},
        {"mesmo produto e grade", "20", "0001", "1", -1, "Produto já solicitado."},
        {"a própria linha alterada", "000020", "0001", "4", 0, ""},
        {"alterada para a de outra linha", "000010", "0000", "4", 0, "Produto já solicitado."},
    };
    for (const Caso &c : casos) {
        const shell::Recusa r =
            FConfereItem(grade, teste::itemSolicitado(c.codProd, c.codGrade, c.qtde), c.ignorar);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.nome;
    }
}

// A failed look-up stops the save: nothing stored with an empty or unknown code.
TEST_F(SolProdNaoDispTest, GravacaoRecusada)
{
    const TColItens um = {teste::itemSolicitado("000010", "0000", "1")};
    struct Caso
    {
        const char *nome, *cliente;
        TColItens itens;
        const char *texto, *campo;
    } casos[] = {
        {"sem cliente", "", um, "Cliente é obrigatório.", "CodCliente"},
        {"sem itens", "00000001", {}, "Informe um produto antes de salvar.", "BtIncItem"},
        {"cliente desconhecido", "00000099", um, "Cliente não cadastrado.", "CodCliente"},
        {"produto desconhecido",
         "00000001",
         {teste::itemSolicitado("000099", "0000", "1")},
         "Código do produto inválido.",
         "GridItens"},
        {"produto vazio",
         "00000001",
         {teste::itemSolicitado("", "0000", "1")},
         "Código do produto inválido.",
         "GridItens"},
    };
    for (const Caso &c : casos) {
        TClassSolicitacaoProduto s = teste::cabecalhoSolicitacao(QDate(2026, 3, 10));
        s.CodCliente = QString::fromLatin1(c.cliente);
        const shell::Recusa r = FValidaSolicitacao(*cx, s, c.itens);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.nome;
        EXPECT_EQ(r.campo, QString::fromLatin1(c.campo)) << c.nome;
        EXPECT_THROW(PGravaSolicitacao(*cx, sessao, true, s, c.itens), shell::ErroNegocio) << c.nome;
    }
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SOL_PROD_IND_C"), QStringList{S("0")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SOL_PROD_IND_I"), QStringList{S("0")});
}

TEST_F(SolProdNaoDispTest, Pesquisa)
{
    const int a =
        inclui("01", QDate(2026, 3, 1),
               {teste::itemSolicitado("000010", "0000", "1"), teste::itemSolicitado("000020", "0001", "1")});
    const int b =
        inclui("01", QDate(2026, 3, 20), {teste::itemSolicitado("000020", "0002", "1")}, "00000000");
    inclui("02", QDate(2026, 3, 1), {teste::itemSolicitado("000010", "0000", "1")});
    // A header without items.
    TClassSolProdNaoDispDAO dao(*cx);
    TClassSolicitacaoProduto vazia = teste::cabecalhoSolicitacao(QDate(2026, 3, 1));
    vazia.NumSolicitacao = dao.FProximoNumero();
    vazia.CodEmpresa = S("01");
    dao.PInsereSolicitacao(vazia);

    const auto numeros = [&](const FiltroSolicitacoes &f) {
        QList<int> v;
        for (const SolicitacaoPesquisada &p : FPesquisaSolicitacoes(*cx, S("01"), f))
            v << p.NumSolicitacao;
        return v;
    };
    const QDate ini(1950, 1, 1), fim(2999, 1, 1);
    EXPECT_EQ(numeros({{}, {}, {}, ini, fim}), (QList<int>{a, b}));
    EXPECT_EQ(numeros({}), (QList<int>{a, b}));
    EXPECT_EQ(numeros({S("0001"), S("00000000"), {}, ini, fim}), QList<int>{b});
    EXPECT_EQ(numeros({{}, {}, S("000020"), ini, fim}), (QList<int>{a, b}));
    EXPECT_EQ(numeros({{}, {}, S("000010"), ini, fim}), QList<int>{a});
    EXPECT_EQ(numeros({{}, {}, {}, QDate(2026, 3, 20), QDate(2026, 3, 20)}), QList<int>{b});
    EXPECT_EQ(numeros({S("0002"), {}, {}, ini, fim}), QList<int>{});
    const auto linha = FPesquisaSolicitacoes(*cx, S("01"), {{}, S("00000001"), {}, ini, fim});
    ASSERT_EQ(linha.size(), 1u);
    EXPECT_EQ(linha[0].NomeCliente + S("|") + linha[0].TelCliente, S("ANA|3222-1000"));
}

} // namespace
