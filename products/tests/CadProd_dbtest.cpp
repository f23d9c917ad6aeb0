#include "products/CadProd.h"
#include "products/NumeracaoProduto.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/HistoricoPosto.h"
#include "tests/support/PlanoConsulta.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class CadProdTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    // Names are the test's own constants.
    void parametro(const char *tabela, const char *coluna, const QString &valor)
    {
        cx->executar(
            QStringLiteral("UPDATE %1 SET %2 = :PV").arg(QLatin1String(tabela), QLatin1String(coluna)),
            {{QStringLiteral("PV"), valor}});
    }
    void sql(const QString &texto, db::ListaParametros p = {}) { cx->executar(texto, std::move(p)); }
    void produto(const char *codigo, const char *descricao, const char *extra = "", const char *valores = "")
    {
        sql(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO%1) VALUES ('%2', '%3'%4)")
                .arg(QLatin1String(extra), QLatin1String(codigo), QLatin1String(descricao),
                     QLatin1String(valores)));
    }
    void fornecedor(const char *codigo, const char *nome, const char *ativo)
    {
        sql(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES (:PC, :PN, :PA)"),
            {{QStringLiteral("PC"), QLatin1String(codigo)},
             {QStringLiteral("PN"), QLatin1String(nome)},
             {QStringLiteral("PA"), QLatin1String(ativo)}});
    }
    ConfiguracaoCadProd configuracao(const QString &ordenar = {}, const QString &pasta = {})
    {
        return FCarregaConfiguracaoCadProd(
            *cx, QStringLiteral("JOAO"), [](const QString &) { return QStringLiteral("3"); }, ordenar, pasta);
    }
    ProdutoExibido mostra(const char *codigo, const char *opcao = "C")
    {
        const auto x = FCarregaProdutoExibido(*cx, FCarregaParametrosExibicao(*cx, QStringLiteral("01")),
                                              QLatin1String(codigo), QLatin1String(opcao));
        EXPECT_TRUE(x.has_value());
        return x.value_or(ProdutoExibido{});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(CadProdTest, ConfiguracaoDeCriacao)
{
    // One-digit numbering with a two-digit branch: refused, the branch named.
    sql(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('12', 'CENTRO') "
                       "MATCHING (CODEMPRESA)"));
    parametro("PARACAD", "CODEMPRESAPROD", QStringLiteral("E"));
    ConfiguracaoCadProd cfg = configuracao(QStringLiteral("9"));
    EXPECT_EQ(cfg.esquemaCodigo, CodigoInvalido);
    ASSERT_EQ(cfg.avisosEsquema.size(), 1);
    EXPECT_TRUE(cfg.avisosEsquema[0].contains(QStringLiteral("\"12 CENTRO\"")))
        << cfg.avisosEsquema[0].toStdString();
    EXPECT_EQ(cfg.ordenar, 0);
    // Nothing in APLICACOES: the applications page stays hidden.
    EXPECT_FALSE(cfg.aplicacoesVisivel);
    EXPECT_FALSE(cfg.rea);
    EXPECT_TRUE(cfg.indicadorArredondamento.isEmpty());
    EXPECT_FALSE(cfg.botaoECommerce);

    parametro("PARACAD", "CODEMPRESAPROD", QStringLiteral("M"));
    sql(QStringLiteral("INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('000001', 'MOTOR')"));
    parametro("PARACAD", "ENVIAARQFISCINTERNET", QStringLiteral("S"));
    cfg = configuracao(QStringLiteral("4"));
    EXPECT_EQ(cfg.esquemaCodigo, CodigoDigitado);
    EXPECT_EQ(cfg.ordenar, 4);
    EXPECT_TRUE(cfg.aplicacoesVisivel);
    EXPECT_TRUE(cfg.rea);
    EXPECT_TRUE(cfg.avisoRea.isEmpty());

    // "CorvaneECF.Ini" beside the program gives the rounding indicator.
    QTemporaryDir pasta;
    QFile ini(pasta.filePath(QStringLiteral("CorvaneECF.Ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[LOCALCONFIG]\r\nTRUNCARRED=A\r\n");
    ini.close();
    EXPECT_EQ(configuracao({}, pasta.path()).indicadorArredondamento, QStringLiteral("A"));
}

TEST_F(CadProdTest, SemColunaDeNumeracaoNemDeRea)
{
    parametro("PARACAD", "ENVIAARQFISCINTERNET", QStringLiteral("S"));
    cx->executarDireto(QStringLiteral("ALTER TABLE PARACAD DROP CODEMPRESAPROD"));
    cx->executarDireto(QStringLiteral("ALTER TABLE PRODUTO DROP ENVIADO"));
    cx = banco.conectar();
    const ConfiguracaoCadProd cfg = configuracao();
    EXPECT_EQ(cfg.esquemaCodigo, CodigoGeral);
    EXPECT_FALSE(cfg.rea);
    EXPECT_EQ(cfg.avisoRea, FMensagemColunasRea(true, false));
}

TEST_F(CadProdTest, InterruptoresEPrecosDaConfiguracao)
{
    // The multiples show with either of their two settings.
    const struct
    {
        const char *orcamento, *pdv;
        bool visivel;
    } multiplos[] = {
        {"", "N", false}, {"A", "N", true}, {"B", "", true}, {"C", "S", true}, {"C", "N", false}};
    for (const auto &c : multiplos) {
        parametro("PARATLM", "VALIDAMULTIPLOSORC", QLatin1String(c.orcamento));
        parametro("PARAPDV", "VALIDARMULTIPLOS", QLatin1String(c.pdv));
        EXPECT_EQ(configuracao().multiplosVisivel, c.visivel) << c.orcamento << "/" << c.pdv;
    }
    EXPECT_FALSE(configuracao().pedeContaCxa);
    parametro("PARACAD", "PEDIRCONTACXAPROD", QStringLiteral("S"));
    EXPECT_TRUE(configuracao().pedeContaCxa);

    // Second currency only as "02"; Sugestão typed only without a price formula; decimals kept
    // within 0..4, what the columns store (an empty setting is 2).
    parametro("PARACAD", "CODMOEDADOLAR", QStringLiteral("01"));
    parametro("PARAFAT", "FORMULAPV", QStringLiteral("CUSTO*2"));
    parametro("PARAFAT", "DECIMAISPRECOSPRODUTO", QStringLiteral("3"));
    parametro("PARACAD", "DECIMAISPRECOCUSTO", QStringLiteral("9"));
    ConfiguracaoCadProd cfg = configuracao();
    EXPECT_FALSE(cfg.segundaMoeda);
    EXPECT_FALSE(cfg.sugestaoDigitada);
    EXPECT_EQ(cfg.decimaisPreco, 3);
    EXPECT_EQ(cfg.decimaisCusto, 4);
    parametro("PARACAD", "DECIMAISPRECOCUSTO", QStringLiteral("5"));
    EXPECT_EQ(configuracao().decimaisCusto, 4);
    // What the settings dialog saves is read again into the open form's settings.
    parametro("PARACAD", "CODMOEDADOLAR", QStringLiteral("02"));
    parametro("PARAFAT", "FORMULAPV", QString());
    parametro("PARAFAT", "DECIMAISPRECOSPRODUTO", QStringLiteral("4"));
    sql(QStringLiteral("UPDATE PARACAD SET DECIMAISPRECOCUSTO = NULL"));
    FCarregaPrecosCadProd(*cx, cfg);
    EXPECT_TRUE(cfg.segundaMoeda);
    EXPECT_TRUE(cfg.sugestaoDigitada);
    EXPECT_EQ(cfg.decimaisPreco, 4);
    EXPECT_EQ(cfg.decimaisCusto, 2);
}

TEST_F(CadProdTest, ExibeEstoqueTipoEFornecedor)
{
    produto("000010", "PARAFUSO", ", TIPOPROD, PRINCIPALFORNEC, GRADE", ", 'R', '000099', 0");
    // Two grade rows: stock summed, cost and limits of the last one.
    sql(QStringLiteral(
        "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO, "
        "PRECOMEDIO, ESTMINIMO, ESTMAXIMO) VALUES ('01', '000010', '0001', 5, 1, 2.5, 2.4, 1, 10)"));
    sql(QStringLiteral(
        "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO, "
        "PRECOMEDIO, ESTMINIMO, ESTMAXIMO) VALUES ('01', '000010', '0002', 7, 0, 3.25, 3.1, 2, 20)"));
    // Another branch's row is not summed.
    sql(QStringLiteral(
        "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('02', '000010', "
        "'0000', 100)"));
    const ProdutoExibido x = mostra("10");
    EXPECT_EQ(x.modelo.CodProd, QStringLiteral("000010"));
    EXPECT_EQ(x.modelo.TipoProd, QStringLiteral("T"));
    EXPECT_EQ(x.estoque, D("12"));
    EXPECT_EQ(x.quantBloqueada, D("1"));
    EXPECT_EQ(x.disponivel, D("11"));
    EXPECT_EQ(x.modelo.PrecoCusto, D("3.25"));
    EXPECT_EQ(x.modelo.EstMinimo, D("2"));
    EXPECT_EQ(x.modelo.EstMaximo, D("20"));
    EXPECT_FALSE(x.temEstoqueFisico);
    // A supplier deleted since: reported and emptied, so the next save drops the link.
    ASSERT_EQ(x.avisos.size(), 1u);
    EXPECT_EQ(x.avisos[0].texto, S("Fornecedor não cadastrado."));
    EXPECT_TRUE(x.modelo.PrincipalFornec.isEmpty());
    EXPECT_EQ(x.titulo, QStringLiteral("Cadastro de Produtos - 000010 - PARAFUSO"));
    // No purchase entries: the statistics stay empty.
    for (const EntradaEstatistica &e : x.entradas) {
        EXPECT_TRUE(e.data.isEmpty());
        EXPECT_EQ(e.preco, Decimal(0));
    }
    // In Exclusão the supplier is not looked at.
    EXPECT_TRUE(mostra("000010", "E").avisos.empty());
    EXPECT_FALSE(FCarregaProdutoExibido(*cx, FCarregaParametrosExibicao(*cx, QStringLiteral("01")),
                                        QStringLiteral("000011"), QStringLiteral("C")));

    fornecedor("000099", "ACME", "N");
    const ProdutoExibido inativo = mostra("000010");
    ASSERT_EQ(inativo.avisos.size(), 1u);
    EXPECT_EQ(inativo.avisos[0].texto, S("Fornecedor desativado."));
    EXPECT_EQ(inativo.nomeFornecedor, QStringLiteral("ACME"));
    EXPECT_EQ(inativo.modelo.PrincipalFornec, QStringLiteral("000099"));
}

TEST_F(CadProdTest, EstoqueFisicoEUltimasEntradas)
{
    produto("000020", "OLEO", ", ALIQIPI", ", 10");
    sql(QStringLiteral(
        "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000020', "
        "'0000', 4)"));
    // Undelivered: a status and no delivery date; delivered, unplanned and another branch's do not count.
    const char *entregas[] = {"('01', 1, '000020', 3, 'P', NULL)",
                              "('01', 2, '000020', 2, 'P', '2026-12-01')",
                              "('01', 3, '000020', 5, NULL, NULL)", "('02', 4, '000020', 9, 'P', NULL)",
                              "('01', 5, '000020', 1.5, 'A', NULL)"};
    for (const char *e : entregas)
        sql(QStringLiteral(
                "INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI, CODPROD, QUANTIDADE, STATUS, DATAENTREGA) "
                "VALUES %1")
                .arg(QLatin1String(e)));
    parametro("PARAFAT", "UTILIZACONTROLEENTREGA", QStringLiteral("S"));
    fornecedor("000001", "DISTRIBUIDORA", "S");
    // Four entries: the three latest, latest first.
    const char *notas[][3] = {{"100", "2026-10-01", "1"},
                              {"101", "2026-11-01", "2"},
                              {"102", "2026-12-01", "3"},
                              {"103", "2026-09-01", "4"}};
    for (const auto &n : notas) {
        sql(QStringLiteral(
                "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA, TOTALNF, NUMORD) "
                "VALUES ('01', '000001', '%1', '%2', 100, '%3')")
                .arg(QLatin1String(n[0]), QLatin1String(n[1]), QLatin1String(n[2])));
        sql(QStringLiteral(
                "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, "
                "PRECONF, DESCVLR) VALUES ('01', '%1', '000001', '000020', '0000', 2, 10, 1)")
                .arg(QLatin1String(n[0])));
    }
    ProdutoExibido x = mostra("000020");
    EXPECT_TRUE(x.temEstoqueFisico);
    EXPECT_EQ(x.estoqueFisico, D("8.5"));
    EXPECT_EQ(x.entradas[0].numeroNf, QStringLiteral("102"));
    EXPECT_EQ(x.entradas[0].data, QStringLiteral("01/12/2026"));
    EXPECT_EQ(x.entradas[1].numeroNf, QStringLiteral("101"));
    EXPECT_EQ(x.entradas[2].numeroNf, QStringLiteral("100"));
    EXPECT_EQ(x.entradas[0].preco, D("9"));
    EXPECT_EQ(x.entradas[0].quantidade, D("2"));
    EXPECT_EQ(x.entradas[0].nomeFornecedor, QStringLiteral("DISTRIBUIDORA"));
    EXPECT_EQ(x.entradas[0].codEmpresa, QStringLiteral("01"));
    // With the IPI in the statistics: the product's rate is added.
    parametro("PARACAD", "DADOSESTATISTICOSIPINFENT", QStringLiteral("S"));
    x = mostra("000020");
    EXPECT_EQ(x.entradas[0].preco, D("9.9"));
}

// The last purchases read from the cut are those the whole history gives: ties on a date by the
// entry order, grades summed, items without an invoice left out, an invoice whose date comes or
// changes after its items, one without a date, one deleted.
TEST_F(CadProdTest, UltimasEntradasPeloCorteComoPelaHistoriaToda)
{
    fornecedor("000001", "DISTRIBUIDORA", "S");
    const auto nota = [&](const char *numero, const char *data, const char *ordem) {
        sql(QStringLiteral(
                "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA, TOTALNF, NUMORD) "
                "VALUES ('01', '000001', :PN, :PD, 100, :PO)"),
            {{QStringLiteral("PN"), QString::fromLatin1(numero)},
             {QStringLiteral("PD"),
              data ? db::Valor(QDate::fromString(QLatin1String(data), Qt::ISODate)) : db::Nulo},
             {QStringLiteral("PO"), QString::fromLatin1(ordem)}});
    };
    const auto item = [&](const char *numero, const char *grade, int quantidade) {
        sql(QStringLiteral(
                "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, "
                "PRECONF, DESCVLR) VALUES ('01', :PN, '000001', '000030', :PG, :PQ, 10, 0)"),
            {{QStringLiteral("PN"), QString::fromLatin1(numero)},
             {QStringLiteral("PG"), QString::fromLatin1(grade)},
             {QStringLiteral("PQ"), std::int64_t(quantidade)}});
    };
    const auto lidas = [&] {
        QStringList r;
        for (const EntradaEstatistica &e : FUltimasEntradas(*cx, QStringLiteral("000030"), false, {}, {}))
            if (!e.numeroNf.isEmpty())
                r << e.numeroNf + QLatin1Char(':') + e.quantidade.texto(0);
        return r;
    };
    const auto todas = [&] {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(FSqlUltimasEntradas(), {{QStringLiteral("PCODPROD"), QStringLiteral("000030")}}))
            r << l.texto(u"NUMERONF").trimmed() + QLatin1Char(':') + l.decimal(u"QUANTIDADE").texto(0);
        return r.mid(0, 3);
    };
    const struct
    {
        const char *caso;
        std::function<void()> faz;
        QStringList esperado;
    } passos[] = {
        {"duas notas",
         [&] {
             nota("1", "2026-10-01", "01");
             item("1", "0101", 1);
             nota("2", "2026-10-05", "02");
             item("2", "0101", 2);
         },
         {QStringLiteral("2:2"), QStringLiteral("1:1")}},
        {"uma sem data conta depois das datadas",
         [&] {
             nota("3", nullptr, "03");
             item("3", "0101", 3);
         },
         {QStringLiteral("2:2"), QStringLiteral("1:1"), QStringLiteral("3:3")}},
        {"a sem data sai quando há três datadas",
         [&] {
             nota("4", "2026-09-01", "04");
             item("4", "0101", 4);
         },
         {QStringLiteral("2:2"), QStringLiteral("1:1"), QStringLiteral("4:4")}},
        {"duas grades somadas",
         [&] {
             nota("5", "2026-11-01", "05");
             item("5", "0101", 5);
             item("5", "0102", 6);
         },
         {QStringLiteral("5:11"), QStringLiteral("2:2"), QStringLiteral("1:1")}},
        {"empate na data pela ordem de entrada",
         [&] {
             nota("6", "2026-10-01", "09");
             item("6", "0101", 7);
         },
         {QStringLiteral("5:11"), QStringLiteral("2:2"), QStringLiteral("6:7")}},
        {"itens sem nota ficam fora",
         [&] { item("7", "0101", 8); },
         {QStringLiteral("5:11"), QStringLiteral("2:2"), QStringLiteral("6:7")}},
        {"a nota dos itens chega depois, com data",
         [&] { nota("7", "2026-12-01", "10"); },
         {QStringLiteral("7:8"), QStringLiteral("5:11"), QStringLiteral("2:2")}},
        {"a data de uma nota muda",
         [&] { sql(QStringLiteral("UPDATE NFENTRC SET DT_ENTRADA = '2027-01-01' WHERE NUMERONF = '3'")); },
         {QStringLiteral("3:3"), QStringLiteral("7:8"), QStringLiteral("5:11")}},
        {"uma nota excluída",
         [&] { sql(QStringLiteral("DELETE FROM NFENTRC WHERE NUMERONF = '7'")); },
         {QStringLiteral("3:3"), QStringLiteral("5:11"), QStringLiteral("2:2")}},
    };
    produto("000030", "FILTRO");
    for (const auto &p : passos) {
        SCOPED_TRACE(p.caso);
        p.faz();
        EXPECT_EQ(lidas(), p.esperado);
        EXPECT_EQ(lidas(), todas());
    }
}

TEST_F(CadProdTest, ReferenciaDoFabricanteEFornecedorPrincipal)
{
    produto("000010", "A", ", REFFABRICANTE, REFERENCIA", ", 'XYZ-1', '789100'");
    produto("000011", "B");
    parametro("PARAFAT", "REPETIRREFFABRIC", QStringLiteral("N"));
    const struct
    {
        const char *codigo;
        bool repetir, passa;
    } casos[] = {{"000011", false, false}, {"000010", false, true}, {"000011", true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        QString ref = QStringLiteral("XYZ-1");
        const shell::Recusa r = RefFabricanteExit2(*cx, c.repetir, false, QLatin1String(c.codigo), ref);
        EXPECT_EQ(r.aceita(), c.passa);
        if (!c.passa) {
            EXPECT_EQ(r.texto, S("Referência de fabricante já informada no produto 000010"));
            EXPECT_TRUE(ref.isEmpty());
        }
    }
    QString vazia;
    EXPECT_EQ(RefFabricanteExit2(*cx, true, true, QStringLiteral("000011"), vazia).texto,
              S("Referência de Fabricante não pode ficar em branco."));

    QString codigo;
    EXPECT_TRUE(FLocalizaPorReferencia(*cx, QStringLiteral("789100"), codigo).aceita());
    EXPECT_EQ(codigo, QStringLiteral("000010"));
    const shell::Recusa nenhum = FLocalizaPorReferencia(*cx, QStringLiteral("111"), codigo);
    EXPECT_EQ(nenhum.texto, S("Código não encontrado."));
    EXPECT_EQ(codigo, QStringLiteral("000010"));

    fornecedor("000012", "INATIVA LTDA", "N");
    fornecedor("000013", "ATIVA LTDA", "S");
    QString f = QStringLiteral("12");
    const shell::Recusa r = FValidaFornecedorPrincipal(*cx, QStringLiteral("A"), f);
    EXPECT_EQ(r.texto, S("O fornecedor 000012 - INATIVA LTDA não poderá ser utilizado como \"Principal "
                         "Fornecedor\" pois o mesmo está DESATIVADO."));
    EXPECT_TRUE(f.isEmpty());
    f = QStringLiteral("13");
    EXPECT_TRUE(FValidaFornecedorPrincipal(*cx, QStringLiteral("I"), f).aceita());
    EXPECT_EQ(f, QStringLiteral("000013"));
    // A supplier code typed: padded, registered, named.
    QString nome;
    f = QStringLiteral("13");
    EXPECT_TRUE(FDescreveFornecedor(*cx, f, nome).aceita());
    EXPECT_EQ(f, QStringLiteral("000013"));
    EXPECT_EQ(nome, QStringLiteral("ATIVA LTDA"));
    f = QStringLiteral("99");
    EXPECT_EQ(FDescreveFornecedor(*cx, f, nome).texto, S("Fornecedor não cadastrado."));
    EXPECT_TRUE(f.isEmpty());
    // Outside Inclusão and Alteração nothing is checked.
    f = QStringLiteral("12");
    EXPECT_TRUE(FValidaFornecedorPrincipal(*cx, QStringLiteral("C"), f).aceita());
}

TEST_F(CadProdTest, VolumeNumericoPreenchido)
{
    sql(QStringLiteral("INSERT INTO VOLUMES (CODVOLUME, VALOR) VALUES ('007', 'CAIXA')"));
    sql(QStringLiteral("INSERT INTO VOLUMES (CODVOLUME, VALOR) VALUES ('A7', 'FARDO')"));
    const struct
    {
        const char *digitado, *fica;
        bool passa;
    } casos[] = {{"7", "007", true}, {"A7", "A7", true}, {"07", "007", true}, {"B7", "", false}};
    for (const auto &c : casos) {
        QString v = QLatin1String(c.digitado);
        EXPECT_EQ(FValidaVolume(*cx, v).aceita(), c.passa) << c.digitado;
        EXPECT_EQ(v, QLatin1String(c.fica)) << c.digitado;
    }
}

TEST_F(CadProdTest, AnteriorEProximo)
{
    produto("000001", "BOMBA");
    produto("000002", "ARRUELA");
    produto("000003", "BOMBA");
    produto("P00001", "AAA");
    produto("S00001", "BOMBA");
    produto("000005", "CORREIA");
    const auto vizinho = [this](OrdemNavegacao o, bool posterior, const char *cod, const char *desc) {
        return FProdutoVizinho(*cx, o, posterior, QLatin1String(cod), QLatin1String(desc))
            .value_or(QStringLiteral("-"));
    };
    using O = OrdemNavegacao;
    EXPECT_EQ(vizinho(O::Codigo, false, "000001", "BOMBA"), QStringLiteral("-"));
    EXPECT_EQ(vizinho(O::Codigo, true, "000003", "BOMBA"), QStringLiteral("000005"));
    EXPECT_EQ(vizinho(O::Codigo, true, "000005", "CORREIA"), QStringLiteral("-"));
    // By description: the other codes of the same description first, never "P" or "S".
    EXPECT_EQ(vizinho(O::Descricao, false, "000003", "BOMBA"), QStringLiteral("000001"));
    EXPECT_EQ(vizinho(O::Descricao, false, "000001", "BOMBA"), QStringLiteral("000002"));
    EXPECT_EQ(vizinho(O::Descricao, true, "000001", "BOMBA"), QStringLiteral("000003"));
    EXPECT_EQ(vizinho(O::Descricao, true, "000003", "BOMBA"), QStringLiteral("000005"));
    EXPECT_EQ(vizinho(O::Descricao, false, "000002", "ARRUELA"), QStringLiteral("-"));
    EXPECT_EQ(FMensagemSemVizinho(false), S("Produto anterior não encontrado."));
    EXPECT_EQ(FMensagemSemVizinho(true), S("Produto posterior não encontrado."));
}

} // namespace

// The last purchases reach the product's invoice items by its own index, not every item bought,
// on a new database and on one grown with purchases, before and after its statistics' recompute.
TEST(PlanoUltimasEntradas, ItensDoProdutoPeloIndice)
{
    for (const teste::BancoDePlano &b : teste::bancosDePlano()) {
        SCOPED_TRACE(b.nome);
        const QString plano = teste::planoConsulta(b.banco->parametros(), produtos::FSqlUltimasEntradas());
        SCOPED_TRACE(plano.toStdString());
        EXPECT_TRUE(plano.contains(QLatin1String("NFENTRI INDEX (NFENTRI_PRODUTO)")));
        EXPECT_FALSE(plano.contains(QLatin1String("NATURAL")));
        // The cut walks the product's items newest first, no sort of all of them; from it, the
        // items by their date.
        const QString corte =
            teste::planoConsulta(b.banco->parametros(), produtos::FSqlCorteUltimasEntradas());
        SCOPED_TRACE(corte.toStdString());
        EXPECT_TRUE(corte.contains(QLatin1String("NFENTRI ORDER NFENTRI_PRODUTO_ENTRADA")));
        EXPECT_FALSE(corte.contains(QLatin1String("SORT")));
        const QString desde =
            teste::planoConsulta(b.banco->parametros(), produtos::FSqlUltimasEntradas(true));
        SCOPED_TRACE(desde.toStdString());
        EXPECT_TRUE(desde.contains(QLatin1String("NFENTRI INDEX (NFENTRI_PRODUTO_ENTRADA)")));
    }
}
