#include "station/ParaPosto.h"

#include "registers/Parametros.h"
#include "security/LiberaParametro.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;

namespace {

// The form's save: the described columns that changed and this workstation's lists, in one
// transaction after the release; false when the release was refused.
bool gravaComoOForm(db::Conexao &conexao, const shell::Sessao &sessao,
                    const cadastros::ValoresParametros &valores, const QString &estacao,
                    const ListasPosto &listas)
{
    cadastros::ServicoParametros servico(conexao, descricaoParaPosto());
    return servico.grava(sessao, valores, QString(),
                         [&](db::Conexao &c) { PGravaListasPosto(c, estacao, listas); });
}

struct LiberacaoFalsa
{
    explicit LiberacaoFalsa(bool resposta)
    {
        antigo = seguranca::liberaParametroInstalado();
        seguranca::liberaParametroInstalado() = [this, resposta](const QString &chave, bool) {
            chaves << chave;
            return resposta;
        };
    }
    ~LiberacaoFalsa() { seguranca::liberaParametroInstalado() = antigo; }
    std::function<bool(const QString &, bool)> antigo;
    QStringList chaves;
};

class ParaPostoBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = banco.conectar();
        c->executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('101001', 'CAIXAS')"));
        c->executar(
            QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010001', 'CAIXA PISTA')"));
        c->executar(QStringLiteral("INSERT INTO CAUSINV (CODCAUSA, DESCRICAO) VALUES ('007', 'EVAPORACAO')"));
    }
    db::Linha linha(const char *colunas)
    {
        return c->consultar(QStringLiteral("SELECT %1 FROM PARAPOSTO").arg(QLatin1String(colunas)))
            .primeira();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
    const shell::Sessao sessao;
};

} // namespace

TEST_F(ParaPostoBanco, ChecagensDosCampos)
{
    struct Caso
    {
        const char *conta, *mensagem;
    };
    const Caso contas[] = {
        {"", ""},
        {"1010001", ""},
        {"101001", "Conta Caixa deve ser analítica !"},
        {"9999999", "Conta Caixa não cadastrada ou inválida!"},
        {"1' OR 1", "Conta Caixa não cadastrada ou inválida!"},
        {"1' OR '1'='1", "Conta Caixa não cadastrada ou inválida!"},
    };
    for (const Caso &k : contas)
        EXPECT_EQ(FVerificaContaCaixa(*c, S(k.conta)), S(k.mensagem)) << k.conta;

    EXPECT_EQ(FCausaInventario(*c, QStringLiteral("7")), QStringLiteral("007"));
    EXPECT_EQ(FCausaInventario(*c, QString()), QString());
    EXPECT_FALSE(FCausaInventario(*c, QStringLiteral("8")));
    EXPECT_FALSE(FCausaInventario(*c, QStringLiteral("0007")));
}

TEST_F(ParaPostoBanco, GravaSoOQueMudouEAsListasDaEstacao)
{
    LiberacaoFalsa libera(true);
    // An empty table: the save makes the row.
    c->executar(QStringLiteral("DELETE FROM PARAPOSTO"));
    cadastros::ValoresParametros v;
    v[QStringLiteral("PARAPOSTO")] = {{QStringLiteral("CTACXENCDINHEIRO"), QStringLiteral("1010001")},
                                      {QStringLiteral("PERMITEDIFENC"), db::Nulo},
                                      {QStringLiteral("SUPENCERRANTE"), QStringLiteral("I")},
                                      {QStringLiteral("SENHAREDUCAOZVENDAABERTA"), QStringLiteral("N")}};
    ListasPosto l;
    l.listaEncerrante = FCodificaItensMarcados({false, true, false, false, false, false, false, false, false,
                                                false, true, false, false, false, false});
    ASSERT_TRUE(gravaComoOForm(*c, sessao, v, QStringLiteral("CAIXA3"), l));
    EXPECT_EQ(libera.chaves, QStringList{QStringLiteral("FCdParaPosto")});
    db::Linha p = linha("COUNT(*) AS N, MAX(CTACXENCDINHEIRO) AS CONTA, MAX(LISTAENCERRANTE) AS LISTA");
    EXPECT_EQ(p.inteiro(u"N"), 1);
    EXPECT_EQ(p.texto(u"CONTA"), QStringLiteral("1010001"));
    EXPECT_EQ(p.texto(u"LISTA"), QStringLiteral("&1#&10#"));

    // What this workstation does not show stays; EstoqueOnLine is emptied by every save.
    c->executar(QStringLiteral("UPDATE PARAPOSTO SET ACERTADATACONC = 'S', ESTOQUEONLINE = 'S', "
                               "CODCLIENTEPORESTACAO = 'CAIXA1:00000235;CAIXA2:00000467;', "
                               "VENDASCOMCONCENTRADOR = 'CAIXA1;'"));
    l = {};
    l.codClienteEstacao = QStringLiteral("00000589");
    ASSERT_TRUE(gravaComoOForm(*c, sessao, {}, QStringLiteral("CAIXA2"), l));
    p = linha("ACERTADATACONC, ESTOQUEONLINE, CODCLIENTEPORESTACAO, VENDASCOMCONCENTRADOR, LISTAENCERRANTE");
    EXPECT_EQ(p.texto(u"ACERTADATACONC"), QStringLiteral("S"));
    EXPECT_TRUE(p.nulo(u"ESTOQUEONLINE"));
    EXPECT_EQ(p.texto(u"CODCLIENTEPORESTACAO"), QStringLiteral("CAIXA1:00000235;CAIXA2:00000589;"));
    EXPECT_EQ(p.texto(u"VENDASCOMCONCENTRADOR"), QStringLiteral("CAIXA1;"));
    EXPECT_EQ(p.texto(u"LISTAENCERRANTE"), QStringLiteral("&1#&10#"));

    const ListasLidas lidas = FLeListasPosto(*c, QStringLiteral("CAIXA1"));
    EXPECT_TRUE(lidas.vendasComConcentrador);
    EXPECT_EQ(lidas.codClienteEstacao, QStringLiteral("00000235"));
}

TEST_F(ParaPostoBanco, ReleaseRecusadaOuListaCheiaNaoGravamNada)
{
    c->executar(QStringLiteral("UPDATE PARAPOSTO SET CTACXENCCHEQUE = '1010001', "
                               "CODCLIENTEPORESTACAO = :PLISTA"),
                {{QStringLiteral("PLISTA"), QString(QStringLiteral("PISTA01:00000001;")).repeated(11)}});
    cadastros::ValoresParametros v;
    v[QStringLiteral("PARAPOSTO")] = {{QStringLiteral("CTACXENCCHEQUE"), db::Nulo}};
    ListasPosto l;
    l.codClienteEstacao = QStringLiteral("00000002");
    {
        LiberacaoFalsa recusa(false);
        EXPECT_FALSE(gravaComoOForm(*c, sessao, v, QStringLiteral("PISTA02"), l));
    }
    LiberacaoFalsa libera(true);
    // 187 characters and one entry more would pass the column's 200: refused, all rolled back.
    try {
        gravaComoOForm(*c, sessao, v, QStringLiteral("PISTA02"), l);
        ADD_FAILURE() << "a lista cheia foi aceita";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("200"))) << e.texto().toStdString();
    }
    const db::Linha p = linha("CTACXENCCHEQUE, CODCLIENTEPORESTACAO");
    EXPECT_EQ(p.texto(u"CTACXENCCHEQUE"), QStringLiteral("1010001"));
    EXPECT_FALSE(p.texto(u"CODCLIENTEPORESTACAO").contains(QStringLiteral("PISTA02")));
    // A workstation already in the list only replaces its entry.
    l.codClienteEstacao = QStringLiteral("00000009");
    EXPECT_TRUE(gravaComoOForm(*c, sessao, v, QStringLiteral("PISTA01"), l));
}

// A workstation that read the row before another one saved still keeps the other's entry.
TEST_F(ParaPostoBanco, DuasEstacoesNaoPerdemAEntradaUmaDaOutra)
{
    LiberacaoFalsa libera(true);
    auto outra = banco.conectar();
    const ListasLidas antes = FLeListasPosto(*outra, QStringLiteral("PISTA2"));
    EXPECT_FALSE(antes.codClienteEstacao);
    ListasPosto l1;
    l1.codClienteEstacao = QStringLiteral("00000001");
    l1.vendasComConcentrador = true;
    ASSERT_TRUE(gravaComoOForm(*c, sessao, {}, QStringLiteral("CAIXA1"), l1));
    ListasPosto l2;
    l2.codClienteEstacao = QStringLiteral("00000002");
    l2.vendasComConcentrador = true;
    ASSERT_TRUE(gravaComoOForm(*outra, sessao, {}, QStringLiteral("PISTA2"), l2));
    const db::Linha p = linha("CODCLIENTEPORESTACAO, VENDASCOMCONCENTRADOR");
    EXPECT_EQ(p.texto(u"CODCLIENTEPORESTACAO"), QStringLiteral("CAIXA1:00000001;PISTA2:00000002;"));
    EXPECT_EQ(p.texto(u"VENDASCOMCONCENTRADOR"), QStringLiteral("CAIXA1;PISTA2;"));
}

TEST(ParaPostoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const QString estacao = QStringLiteral("EST%1").arg(filho);
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        db::Transacao tr(*c);
        ListasPosto l;
        l.vendasComConcentrador = i % 2 == 0;
        l.codClienteEstacao = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        EXPECT_NO_THROW(PGravaListasPosto(*c, estacao, l));
        tr.confirmar();
    }
}

// Workstations saving at the same moment through the server: each ends with its own last entry.
TEST(ParaPostoConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    constexpr int kProcessos = 4, kGravacoes = 9;
    teste::rodaFilhos(QStringLiteral("ParaPostoConcorrente.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kGravacoes);
    const db::Linha p =
        c->consultar(QStringLiteral("SELECT VENDASCOMCONCENTRADOR, CODCLIENTEPORESTACAO FROM PARAPOSTO"))
            .primeira();
    for (int f = 0; f < kProcessos; ++f) {
        const QString estacao = QStringLiteral("EST%1").arg(f);
        EXPECT_TRUE(FEstacaoNaLista(p.texto(u"VENDASCOMCONCENTRADOR"), estacao)) << f;
        EXPECT_EQ(FValorDaEstacao(p.texto(u"CODCLIENTEPORESTACAO"), estacao), QStringLiteral("00000008"))
            << f;
    }
}

// The concentrator's grid: every branch's nozzles by code, the price under the front end's mask.
TEST_F(ParaPostoBanco, GradeDoConcentradorUsaAMascaraDePreco)
{
    // A database without the pumps' update steps gets the columns the grid reads.
    if (c->consultar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'BOMBAS'"))
            .vazio())
        c->executar(QStringLiteral("CREATE TABLE BOMBAS (CODEMPRESA VARCHAR(2) NOT NULL, CODBICO VARCHAR(5) "
                                   "NOT NULL, CODTANQUE VARCHAR(5), DESCRICAO VARCHAR(30), "
                                   "PRECOVENDA NUMERIC(15, 4), CODCONCENTRADOR VARCHAR(3))"));
    const auto insere = [this](const char *empresa, const char *bico, const db::Valor &preco) {
        c->executar(
            QStringLiteral("INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE, DESCRICAO, PRECOVENDA, "
                           "CODCONCENTRADOR) VALUES (:E, :B, '01/01', 'GASOLINA', :P, '007')"),
            {{QStringLiteral("E"), S(empresa)},
             {QStringLiteral("B"), S(bico)},
             {QStringLiteral("P"), preco}});
    };
    insere("02", "03/01", D("1234.5"));
    insere("01", "01/01", D("5.899"));
    insere("01", "02/01", db::Nulo);
    struct Caso
    {
        const char *mascara;
        QStringList precos;
    };
    const Caso casos[] = {
        {"#,##0.000", {S("5,899"), QString(), S("1.234,500")}},
        {"0.00", {S("5,90"), QString(), S("1234,50")}},
        {"", {S("5,899"), QString(), S("1234,5")}},
    };
    for (const Caso &caso : casos) {
        const std::vector<PrecoBicoGrade> g = FPrecosGradeConcentrador(*c, S(caso.mascara));
        ASSERT_EQ(g.size(), 3u) << caso.mascara;
        QStringList bicos, precos;
        for (const PrecoBicoGrade &p : g) {
            bicos << p.bico;
            precos << p.preco.trimmed();
        }
        EXPECT_EQ(bicos, (QStringList{S("01/01"), S("02/01"), S("03/01")})) << caso.mascara;
        EXPECT_EQ(precos, caso.precos) << caso.mascara;
        EXPECT_EQ(g.front().concentrador, S("007"));
        EXPECT_EQ(g.front().tanque, S("01/01"));
    }
}
