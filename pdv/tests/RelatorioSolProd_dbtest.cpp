#include "pdv/solicitacoes/RelatorioSolProd.h"

#include "pdv/tests/support/BaseSolicitacoes.h"
#include "printing/PrintFast.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Request 1: branch 01, 01/03/2026, ANA, seller 0001 PEDRO: CANETA 1 and CAMISA AZUL 5.
// Request 2: branch 02, 05/03/2026, the unregistered JOAO DA SILVA, no seller: CANETA 3 and BERMUDA
// of the composed grade 0102 2.
class RelatorioSolProdTest : public teste::BaseSolicitacoes
{
protected:
    void SetUp() override
    {
        BaseSolicitacoes::SetUp();
        sessao.NomeFilialAtual = S("CENTRO");
        sessao.TituloSistema = S("CORVANE POSTO");
        inclui("01", QDate(2026, 3, 1),
               {teste::itemSolicitado("000010", "0000", "1", "CANETA"),
                teste::itemSolicitado("000020", "0001", "5", "CAMISA")});
        inclui("02", QDate(2026, 3, 5),
               {teste::itemSolicitado("000010", "0000", "3", "CANETA"),
                teste::itemSolicitado("000030", "0102", "2", "BERMUDA")},
               "00000000", "0000");
    }

    // The page as the preview receives it.
    QStringList pagina(CriteriosSolProd c, int *progresso = nullptr)
    {
        EXPECT_TRUE(FValidaCriteriosSolProd(*cx, c, QDate(2026, 3, 10), 50).aceita());
        const db::Resultado linhas = FConsultaSolProd(*cx, c);
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(8, 0)); };
        PPreparaSolProd(pf, sessao, c);
        EXPECT_TRUE(pf.FIniciaImpressao());
        PEscreveSolProd(*cx, pf, c, linhas, [&](int n) {
            if (progresso)
                *progresso = n;
        });
        QStringList t = pf.textoPreview();
        pf.PFinaliza();
        while (!t.isEmpty() && t.last().trimmed().isEmpty())
            t.removeLast();
        return t;
    }

    // The lines after the column line's rule.
    static QStringList corpo(const QStringList &t) { return t.mid(int(t.indexOf(QString(159, u'='))) + 1); }

    static QString linha(std::initializer_list<std::pair<int, const char *>> celulas)
    {
        QString l;
        for (const auto &[coluna, texto] : celulas)
            l = l.leftJustified(coluna, u' ') + QString::fromUtf8(texto);
        return l;
    }
};

TEST_F(RelatorioSolProdTest, CabecalhoComDatasEmBranco)
{
    const QStringList t = pagina({});
    const QString topo = t.mid(0, 6).join(u'\n');
    EXPECT_TRUE(topo.contains(S("RELATORIO DE SOLICITACAO DE PRODUTOS NAO DISPONIVEIS")));
    EXPECT_TRUE(topo.contains(S("Período: 01/01/1950 à 01/01/2999"))) << topo.toStdString();
    EXPECT_TRUE(topo.contains(S("USUÁRIO: JOAO")));
    EXPECT_TRUE(topo.contains(S("CENTRO")));
    EXPECT_TRUE(topo.contains(S("CORVANE POSTO")));
}

TEST_F(RelatorioSolProdTest, MaisSolicitadosSemGradesPorQuantidadeDeCadaItem)
{
    CriteriosSolProd c;
    c.ordem = CriteriosSolProd::MaisSolicitados;
    int progresso = 0;
    const QStringList t = pagina(c, &progresso);
    // By each request's item (CANETA 3 before BERMUDA 2), never a product's total (CANETA 4 first).
    const QStringList esperado = {
        linha({{0, "000020"}, {10, "CAMISA"}, {70, "            5,00"}}),
        linha({{0, "000010"}, {10, "CANETA"}, {70, "            3,00"}}),
        linha({{0, "000030"}, {10, "BERMUDA"}, {70, "            2,00"}}),
        linha({{0, "000010"}, {10, "CANETA"}, {70, "            1,00"}}),
    };
    EXPECT_EQ(corpo(t), esperado);
    EXPECT_TRUE(t.contains(linha({{0, "PRODUTO "}, {10, "DESCRICAO "}, {70, "QTDE. SOLICITADA "}})));
    EXPECT_EQ(progresso, 4);
}

TEST_F(RelatorioSolProdTest, ComGradesPorProduto)
{
    parametro("PARAFAT", "CONTROLEGRADE", "S");
    CriteriosSolProd c;
    c.ordem = CriteriosSolProd::Produto;
    c.empresa1 = S("1");
    c.empresa2 = S("1");
    const QStringList esperado = {
        linha({{0, "000010"}, {10, "CANETA"}, {70, "0000"}, {80, "GRADE PADRÃO"}, {120, "            1,00"}}),
        linha({{0, "000020"}, {10, "CAMISA"}, {70, "0001"}, {80, "AZUL"}, {120, "            5,00"}}),
    };
    EXPECT_EQ(corpo(pagina(c)), esperado);
}

TEST_F(RelatorioSolProdTest, ComDadosDoCliente)
{
    parametro("PARAFAT", "CONTROLEGRADE", "S");
    CriteriosSolProd c;
    c.dadosCliente = true;
    c.ordem = CriteriosSolProd::DescricaoProduto;
    const QString regua(159, u'=');
    const QString tracos = QString(10, u' ') + QString(106, u'-');
    const QString colunasItens = linha(
        {{10, "PRODUTO "}, {20, "DESCRICAO "}, {75, "QTDE. SOL. "}, {95, "GRADE "}, {101, "DESCRICAO "}});
    const QStringList esperado = {
        linha({{0, "00000001"},
               {10, "00000001"},
               {20, "ANA"},
               {70, "01/03/2026"},
               {95, "0001"},
               {99, "-"},
               {100, "PEDRO"},
               {153, "01"}}),
        QString(),
        colunasItens,
        tracos,
        linha({{10, "000020"}, {20, "CAMISA"}, {68, "            5,00"}, {95, "0001"}, {101, "AZUL"}}),
        linha(
            {{10, "000010"}, {20, "CANETA"}, {68, "            1,00"}, {95, "0000"}, {101, "GRADE PADRÃO"}}),
        QString(),
        regua,
        // Seller "0000": no seller on the line.
        linha({{0, "00000002"}, {10, "00000000"}, {20, "JOAO DA SILVA"}, {70, "05/03/2026"}, {153, "02"}}),
        QString(),
        colunasItens,
        tracos,
        linha({{10, "000030"}, {20, "BERMUDA"}, {68, "            2,00"}, {95, "0102"}, {101, "P AZUL"}}),
        linha(
            {{10, "000010"}, {20, "CANETA"}, {68, "            3,00"}, {95, "0000"}, {101, "GRADE PADRÃO"}}),
    };
    const QStringList t = pagina(c);
    EXPECT_EQ(corpo(t), esperado);
    EXPECT_TRUE(t.contains(linha({{0, "COD. SOL. "},
                                  {10, "CLIENTE "},
                                  {20, "NOME "},
                                  {70, "DATA "},
                                  {95, "VENDEDOR "},
                                  {148, "COD. FILIAL "}})));
}

TEST_F(RelatorioSolProdTest, Filtros)
{
    const auto produtos = [&](CriteriosSolProd c) {
        QStringList v;
        for (const db::Linha &l : FConsultaSolProd(*cx, c))
            v << l.texto(u"NUM_SOLICITACAO") + S(":") + l.texto(u"CODPROD").trimmed();
        return v;
    };
    CriteriosSolProd c;
    c.ordem = CriteriosSolProd::Produto;
    c.dadosCliente = true;
    ASSERT_TRUE(FValidaCriteriosSolProd(*cx, c, QDate(2026, 3, 10), 50).aceita());
    EXPECT_EQ(produtos(c), (QStringList{S("1:000010"), S("1:000020"), S("2:000010"), S("2:000030")}));
    CriteriosSolProd v = c;
    v.codVendedor = S("1");
    ASSERT_TRUE(FValidaCriteriosSolProd(*cx, v, QDate(2026, 3, 10), 50).aceita());
    EXPECT_EQ(produtos(v), (QStringList{S("1:000010"), S("1:000020")}));
    CriteriosSolProd d = c;
    d.dataIni = S("02/03/2026");
    ASSERT_TRUE(FValidaCriteriosSolProd(*cx, d, QDate(2026, 3, 10), 50).aceita());
    EXPECT_EQ(produtos(d), (QStringList{S("2:000010"), S("2:000030")}));
    CriteriosSolProd p = c;
    p.codProd = S("30");
    ASSERT_TRUE(FValidaCriteriosSolProd(*cx, p, QDate(2026, 3, 10), 50).aceita());
    EXPECT_EQ(produtos(p), QStringList{S("2:000030")});
    // The client as typed, without zeros in front.
    CriteriosSolProd k = c;
    k.codCli = S("1");
    ASSERT_TRUE(FValidaCriteriosSolProd(*cx, k, QDate(2026, 3, 10), 50).aceita());
    EXPECT_TRUE(produtos(k).isEmpty());
    k.codCli = S("00000001");
    EXPECT_EQ(produtos(k), (QStringList{S("1:000010"), S("1:000020")}));
}

TEST_F(RelatorioSolProdTest, Criterios)
{
    struct Caso
    {
        const char *nome, *vendedor, *ini, *fim, *emp1, *emp2, *prod;
        const char *texto, *campo, *aviso;
    } casos[] = {
        {"tudo em branco", "", "", "", "", "", "", "", "", ""},
        {"vendedor desconhecido segue", "9", "", "", "", "", "", "", "", "Vendedor não cadastrado."},
        {"filial final inferior", "", "", "", "02", "01", "",
         "A segunda empresa ou filial não pode ser inferior a primeira.", "CodEmpresa1", ""},
        {"filial final inferior sem a inicial", "", "", "", "", "01", "", "", "", ""},
        {"filial desconhecida", "", "", "", "09", "", "", "Filial não cadastrada.", "CodEmpresa1", ""},
        {"produto desconhecido", "", "", "", "", "", "99", "Código do produto inválido.", "CodProd", ""},
        {"data inicial inválida", "", "32/13/2026", "", "", "", "", "Data inicial inválida.", "DtInicio", ""},
        {"data final antes da inicial", "", "10/03/2026", "01/03/2026", "", "", "",
         "Data inicial não pode ser maior que data final.", "DtInicio", ""},
    };
    for (const Caso &k : casos) {
        CriteriosSolProd c;
        c.codVendedor = QString::fromUtf8(k.vendedor);
        c.dataIni = QString::fromUtf8(k.ini);
        c.dataFim = QString::fromUtf8(k.fim);
        c.empresa1 = QString::fromUtf8(k.emp1);
        c.empresa2 = QString::fromUtf8(k.emp2);
        c.codProd = QString::fromUtf8(k.prod);
        const shell::Recusa r = FValidaCriteriosSolProd(*cx, c, QDate(2026, 3, 10), 50);
        EXPECT_EQ(r.texto, QString::fromUtf8(k.texto)) << k.nome;
        EXPECT_EQ(r.campo, QString::fromUtf8(k.campo)) << k.nome;
        EXPECT_EQ(r.avisos.empty() ? QString() : r.avisos.front().texto, QString::fromUtf8(k.aviso))
            << k.nome;
        if (r.aceita()) {
            EXPECT_FALSE(c.dataIni.isEmpty()) << k.nome;
            EXPECT_FALSE(c.dataFim.isEmpty()) << k.nome;
            EXPECT_TRUE(c.codVendedor.isEmpty() || c.codVendedor == u"0001") << k.nome;
        }
    }
}

} // namespace
