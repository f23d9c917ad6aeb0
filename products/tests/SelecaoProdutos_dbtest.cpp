#include "products/SelecaoProdutos.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class SelecaoProdutosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (
            const char *s : {
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, ATIVO, UNIDADESAIDA, PRECO, DT_CADASTRO, "
                "CODGRUPO) VALUES ('000001', 'BOLA', 'R', 'S', 'UN', 1200, '2010-06-01', '001')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, ATIVO, UNIDADESAIDA, PRECO, DT_CADASTRO) "
                "VALUES ('000150', 'CA', 'V', 'S', 'UN''X', 2, '2011-01-01')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, ATIVO, PRECO) VALUES ('000200', 'CAZUL', "
                "'R', 'S', 3)",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000300', 'CB', 'S')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000400', 'CAIXA VELHA', 'N')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('S00007', 'SERVICO', 'S')",
                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'ESPORTE')",
                "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', '01', "
                "'0000', 1500)",
                "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000150', '01', "
                "'0000', 250.5)",
                "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000150', '02', "
                "'0000', 9)",
            })
            cx->executar(QString::fromUtf8(s));
    }
    QStringList codigos(const FiltroSelecaoProdutos &f)
    {
        QStringList l;
        for (const db::Linha &x : PMontaSql(f).executa(*cx))
            l << x.texto(u"CODPROD");
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(SelecaoProdutosTest, Faixas)
{
    const auto caso = [](std::function<void(FiltroSelecaoProdutos &)> ajusta) {
        FiltroSelecaoProdutos f;
        ajusta(f);
        return f;
    };
    const struct
    {
        const char *nome;
        FiltroSelecaoProdutos filtro;
        QStringList esperados;
    } casos[] = {
        {"numérica vazia: 000001..999999", caso([](auto &) {}), {"000001", "000150", "000200", "000300"}},
        {"numérica 150..2",
         caso([](auto &f) {
             f.produtoInicial = "150";
             f.produtoFinal = "200";
         }),
         {"000150", "000200"}},
        {"alfabética até CA",
         caso([](auto &f) {
             f.alfabetica = true;
             f.produtoFinal = "ca";
             f.ordem = 1;
         }),
         {"000001", "000150", "000200"}},
        {"alfabética vazia",
         caso([](auto &f) {
             f.alfabetica = true;
             f.ordem = 1;
         }),
         {"000001", "000150", "000200", "000300", "S00007"}},
        {"tipo T é R", caso([](auto &f) { f.tipo = "t"; }), {"000001", "000200"}},
        {"tipo P é V", caso([](auto &f) { f.tipo = "P"; }), {"000150"}},
        {"desativados", caso([](auto &f) { f.desativados = 1; }), {"000400"}},
        {"todos",
         caso([](auto &f) { f.desativados = 2; }),
         {"000001", "000150", "000200", "000300", "000400"}},
        {"unidade com aspa", caso([](auto &f) { f.unidadeSaida = "UN'X"; }), {"000150"}},
        {"cadastro até 31/12/2010", caso([](auto &f) { f.dataFinal = QDate(2010, 12, 31); }), {"000001"}},
        {"grupo", caso([](auto &f) { f.grupo = "001"; }), {"000001"}},
    };
    for (const auto &k : casos)
        EXPECT_EQ(codigos(k.filtro), k.esperados) << k.nome;
    QString legenda;
    PMontaSql({}, &legenda);
    EXPECT_EQ(legenda, S("Código Produto."));
}

// Descriptions beginning with an accented capital, a small letter or punctuation: an empty range
// lists them all, and a typed one compares them as Portuguese text.
TEST_F(SelecaoProdutosTest, FaixaAlfabeticaEmPortugues)
{
    for (const char *s :
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000501', 'ÁGUA MINERAL', 'S')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000502', '(BRINDE) CANETA', 'S')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000503', 'ÇAPATO', 'S')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000504', 'cálice', 'S')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000505', 'ÉGUA', 'S')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000506', 'ZZZ', 'S')"})
        cx->executar(QString::fromUtf8(s));
    const struct
    {
        const char *inicial, *final;
        QStringList esperados; // by code
    } casos[] = {
        {"",
         "",
         {"000001", "000150", "000200", "000300", "000501", "000502", "000503", "000504", "000505", "000506",
          "S00007"}},
        {"a", "B", {"000001", "000501"}},
        {"", "CA", {"000001", "000150", "000200", "000501", "000502", "000503", "000504"}},
        {"c", "C", {"000150", "000200", "000300", "000503", "000504"}},
        {"É", "", {"000505", "000506", "S00007"}},
        {"CÁ", "ÇA", {"000150", "000200", "000503", "000504"}},
    };
    for (const auto &k : casos) {
        FiltroSelecaoProdutos f;
        f.alfabetica = true;
        f.produtoInicial = QString::fromUtf8(k.inicial);
        f.produtoFinal = QString::fromUtf8(k.final);
        EXPECT_EQ(codigos(f), k.esperados) << k.inicial << ".." << k.final;
    }

    const struct
    {
        const char *inicial, *final;
        bool invertida;
    } faixas[] = {
        {"ÁGUA", "CASA", false}, {"CASA", "BOLA", true}, {"CAZUL", "CA", false},
        {"CB", "CA", true},      {"", "A", false},       {"ça", "CA", false},
    };
    for (const auto &k : faixas)
        EXPECT_EQ(FFinalAntesDoInicial(*cx, QString::fromUtf8(k.inicial), QString::fromUtf8(k.final)),
                  k.invertida)
            << k.inicial << ".." << k.final;
}

TEST_F(SelecaoProdutosTest, Datas)
{
    constexpr auto A = shell::TipoMensagem::Aviso;
    const QDate hoje(2026, 12, 28);
    const struct
    {
        const char *digitado;
        bool inicial;
        QDate outra;
        const char *texto;
        teste::RecusaEsperada recusa;
    } casos[] = {
        {"", true, {}, "01/01/1950", {}},
        {"  /  /    ", false, {}, "01/01/2099", {}},
        {"31/12/2010", false, {}, "31/12/2010", {}},
        {"32/13/2010", true, {}, "", {"Data inválida!", A, "Aviso", "edtIni", true}},
        {"01/01/2011",
         true,
         QDate(2010, 12, 31),
         "",
         {"A data inicial não pode ser maior que a final!", A, "Aviso", "edtIni", true}},
        {"01/01/2010",
         false,
         QDate(2010, 12, 31),
         "",
         {"Data final não pode ser menor que a inicial!", A, "Aviso", "edtFim", true}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.digitado);
        const DataSelecao d = FValidaDataSelecao(S(k.digitado), k.inicial, k.outra, 0, hoje);
        EXPECT_EQ(d.texto, S(k.texto));
        teste::confereRecusa(d.recusa, k.recusa);
        EXPECT_TRUE(d.recusa.avisos.empty());
    }
}

// The default columns (code, description, unit, price, stock totalled), a total over 1,000 and
// the report's end lines.
TEST_F(SelecaoProdutosTest, ListagemComTotais)
{
    shell::TListagemConfigurada listagem(*cx, QString::fromLatin1(NomeFormSelecaoProdutos));
    FiltroSelecaoProdutos f;
    f.produtoFinal = QStringLiteral("000150");
    QString legenda;
    const ListagemProdutos l = PMontaGrid(*cx, QStringLiteral("01"), listagem, false, PMontaSql(f, &legenda));
    ASSERT_EQ(l.quantidade, 2);
    EXPECT_EQ(l.colunas.titulos.mid(0, 5),
              (QStringList{S("Código"), S("Descrição"), S("Unid"), S("Preço"), S("Estoque")}));
    EXPECT_EQ(l.linhas[0].mid(0, 5), (QStringList{"000001", "BOLA", "UN", "1.200,00", "1.500,00"}));
    EXPECT_EQ(l.colunas.totais.value(4), S("1.750,50"));
    EXPECT_TRUE(l.colunas.totais.value(3).isEmpty());

    impressao::TPrintFast pf;
    pf.Preview = true;
    PPreparaCabecalho(pf, shell::Sessao{}, l, legenda);
    ASSERT_TRUE(pf.FIniciaImpressao());
    PImprime(pf, l);
    pf.PNovaPagina();
    pf.PFinaliza();
    const QString texto = pf.textoPreview().join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QLatin1String("LISTAGEM DE PRODUTOS")));
    EXPECT_TRUE(texto.contains(S("Ordenado por  Código Produto.")));
    EXPECT_TRUE(texto.contains(QLatin1String("Totalizacao")));
    EXPECT_TRUE(texto.contains(QLatin1String("1.750,50")));
    EXPECT_TRUE(texto.contains(QLatin1String("Total de Registros ..: 2")));

    // A column of a table the listing does not read stops it.
    cx->executar(QStringLiteral("INSERT INTO VARCOREL (NOMEFORM, ORDPAD, TABELA, CAMPO, DESCRICAO, PADRAO) "
                                "VALUES ('FPROPRODU', 99, 'FORNECE', 'NOME', 'Fornecedor', 'S')"));
    shell::TListagemConfigurada outra(*cx, QString::fromLatin1(NomeFormSelecaoProdutos));
    try {
        PMontaGrid(*cx, QStringLiteral("01"), outra, false, PMontaSql(f));
        ADD_FAILURE() << "listed";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Tabela \"FORNECE\" não encontrada!"));
    }
}

} // namespace
