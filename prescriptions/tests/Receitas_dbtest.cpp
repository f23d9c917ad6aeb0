#include "prescriptions/Receitas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TiragemDupla.h"
#include "tests/support/Valores.h"

#include <QSet>

#include <memory>

#include <gtest/gtest.h>

using namespace receitas;

namespace {

class ReceitasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000010', 'MARIA DA SILVA')",
                 "INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) VALUES ('01', 'LENTES', 1)",
                 "INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) VALUES ('02', 'ARMACOES', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODFAMILIA) VALUES ('000100', 'LENTE CR39 "
                 "', 0, "
                 "'01')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODFAMILIA) VALUES ('000200', 'ARMACAO', "
                 "0, '02')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000300', 'LENTE MULTI', 1)",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0101', 'ANTIRREFLEXO')",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000300', '0101')",
             })
            cx->executar(QString::fromUtf8(sql));
    }

    ReceitaPtr nova(const QString &codigo)
    {
        auto r = std::make_shared<TReceita>();
        r->Codigo = codigo;
        r->CodEmpresa = QStringLiteral("01");
        r->CodPedido = QStringLiteral("00000123");
        r->TipoPedido = QStringLiteral("55");
        r->CodCliente = QStringLiteral("00000010");
        r->DataReceita = QDate(2026, 3, 2);
        r->NumReceita = 7;
        r->Itens.LOD.codProd = QStringLiteral("000100");
        r->Itens.LOD.codGrade = kGradePadrao;
        r->Itens.LOD.esferico = D("-1.25");
        return r;
    }

    void grava(const TColReceitas &lista, const QString &pedido = QStringLiteral("00000123"))
    {
        db::Transacao t(*cx);
        PGravaReceitas(*cx, lista, pedido, QStringLiteral("01"), QStringLiteral("55"));
        t.confirmar();
    }

    TColReceitas carrega(const QString &pedido = QStringLiteral("00000123"))
    {
        TColReceitas l;
        l.PCarregaReceitasPedido(*cx, pedido, QStringLiteral("55"), QStringLiteral("01"));
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ReceitasTest, ProvisoriaInseridaComCabecalhoELenteNumeradosEMedidasEmBranco)
{
    TColReceitas lista;
    lista.PAdiciona(nova(QStringLiteral("-1")));
    grava(lista);

    const auto cab =
        cx->consultar(QStringLiteral("SELECT CODIGO, NUMRECEITA, DATAPROGLABORATORIO, DATASAIDALABORATORIO, "
                                     "CODMEDICO FROM CAB_RECEITAOFTALMOLOGICA"));
    ASSERT_EQ(cab.quantidade(), 1);
    EXPECT_EQ(cab.primeira().texto(u"CODIGO"), QStringLiteral("00000001"));
    EXPECT_EQ(cab.primeira().inteiro(u"NUMRECEITA"), 7);
    // No date given is no date, never 30/12/1899.
    EXPECT_TRUE(cab.primeira().nulo(u"DATAPROGLABORATORIO"));
    EXPECT_TRUE(cab.primeira().nulo(u"DATASAIDALABORATORIO"));
    EXPECT_TRUE(cab.primeira().nulo(u"CODMEDICO"));
    const auto lente = cx->consultar(QStringLiteral("SELECT CODIGO, CODCABRECEITAOFT, LOD_ESFERICO, "
                                                    "LOD_CILINDRICO, LOE_CODPROD, LOE_ESFERICO, POE_PRISMA "
                                                    "FROM RECEITAOFTALMOLOGICA"));
    ASSERT_EQ(lente.quantidade(), 1);
    const auto &l = lente.primeira();
    EXPECT_EQ(l.texto(u"CODIGO"), QStringLiteral("00000001"));
    EXPECT_EQ(l.texto(u"CODCABRECEITAOFT"), QStringLiteral("00000001"));
    EXPECT_EQ(l.decimal(u"LOD_ESFERICO"), D("-1.25"));
    EXPECT_EQ(l.decimal(u"LOD_CILINDRICO"), D("99999"));
    EXPECT_EQ(l.texto(u"LOE_CODPROD"), QString());
    EXPECT_EQ(l.decimal(u"LOE_ESFERICO"), D("99999"));
    EXPECT_EQ(l.decimal(u"POE_PRISMA"), D("99999"));

    const auto lida = carrega();
    ASSERT_EQ(lida.quantidade(), 1);
    const auto &r = *lida.FReceita(0);
    EXPECT_EQ(r.Codigo, QStringLiteral("00000001"));
    EXPECT_EQ(r.TipoPedido, QStringLiteral("55")); // CHAR(8) read back trimmed
    EXPECT_EQ(r.NomeClientePaciente, QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(r.StatusReceita, QStringLiteral("STAND BY"));
    EXPECT_FALSE(r.DataProgLaboratorio.isValid());
    EXPECT_EQ(r.DataReceita, QDate(2026, 3, 2));
    EXPECT_EQ(r.Itens.LOD.produto, S("000100 - LENTE CR39 -- 0000 | GRADE PADRÃO"));
    EXPECT_EQ(r.Itens.LOD.cilindrico, D("99999"));
    EXPECT_EQ(r.Itens.LOE.produto, QString());
}

TEST_F(ReceitasTest, GravadaAtualizadaEApagadaAlhuresGanhaCodigoNovo)
{
    TColReceitas lista;
    lista.PAdiciona(nova(QStringLiteral("-1")));
    lista.PAdiciona(nova(QStringLiteral("-2")));
    grava(lista);
    auto lida = carrega();
    ASSERT_EQ(lida.quantidade(), 2);
    EXPECT_EQ(lida.FReceita(1)->Codigo, QStringLiteral("00000002"));

    // Update keeps the code and the number.
    lida.FReceita(0)->Cor = QStringLiteral("MARROM");
    lida.FReceita(0)->Itens.LOD.esferico = D("2");
    lida.FReceita(0)->PAtribuiCodStatusReceita(QStringLiteral("02"));
    grava(lida);
    auto relida = carrega();
    ASSERT_EQ(relida.quantidade(), 2);
    EXPECT_EQ(relida.FReceita(0)->Cor, QStringLiteral("MARROM"));
    EXPECT_EQ(relida.FReceita(0)->Itens.LOD.esferico, D("2"));
    EXPECT_EQ(relida.FReceita(0)->StatusReceita, QStringLiteral("NO LABORATORIO"));

    // Deleted by another workstation: saved again under a new code.
    cx->executar(QStringLiteral("DELETE FROM RECEITAOFTALMOLOGICA WHERE CODIGO = '00000001'"));
    cx->executar(QStringLiteral("DELETE FROM CAB_RECEITAOFTALMOLOGICA WHERE CODIGO = '00000001'"));
    grava(relida);
    const auto codigos =
        cx->consultar(QStringLiteral("SELECT CODIGO FROM CAB_RECEITAOFTALMOLOGICA ORDER BY CODIGO"));
    ASSERT_EQ(codigos.quantidade(), 2);
    EXPECT_EQ(codigos[0].texto(u"CODIGO"), QStringLiteral("00000002"));
    EXPECT_EQ(codigos[1].texto(u"CODIGO"), QStringLiteral("00000003"));
}

TEST_F(ReceitasTest, GravacaoUsaSempreOPedidoDosArgumentos)
{
    TColReceitas lista;
    auto r = nova(QStringLiteral("-1"));
    r->CodPedido = QStringLiteral("00000999"); // a stale order in memory
    lista.PAdiciona(r);
    grava(lista, QStringLiteral("00000123"));
    EXPECT_EQ(carrega(QStringLiteral("00000123")).quantidade(), 1);
    EXPECT_EQ(carrega(QStringLiteral("00000999")).quantidade(), 0);
}

TEST_F(ReceitasTest, ListaVaziaNadaFazEExclusaoApagaLenteECabecalho)
{
    TColReceitas vazia;
    grava(vazia);
    {
        db::Transacao t(*cx);
        vazia.PExcluiReceitas(*cx);
        t.confirmar();
    }
    TColReceitas lista;
    lista.PAdiciona(nova(QStringLiteral("-1")));
    grava(lista);
    auto lida = carrega();
    {
        db::Transacao t(*cx);
        lida.PExcluiReceitas(*cx);
        t.confirmar();
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 AS X FROM RECEITAOFTALMOLOGICA")).vazio());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 AS X FROM CAB_RECEITAOFTALMOLOGICA")).vazio());
}

TEST_F(ReceitasTest, GravacaoForaDeTransacaoERecusada)
{
    TColReceitas lista;
    lista.PAdiciona(nova(QStringLiteral("-1")));
    EXPECT_ANY_THROW(
        PGravaReceitas(*cx, lista, QStringLiteral("00000123"), QStringLiteral("01"), QStringLiteral("55")));
}

TEST_F(ReceitasTest, NumerosDaFilialPeloGeradorCriadoSoQuandoFalta)
{
    cx->executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('07', 'LOJA 7')"));
    EXPECT_EQ(FProximoNumeroReceita(*cx, QStringLiteral("07")), 1);
    EXPECT_EQ(FProximoNumeroReceita(*cx, QStringLiteral("07")), 2);
    // A branch code that could change the statement is refused before any DDL.
    for (const auto &ruim :
         {QStringLiteral("0'"), QStringLiteral("1"), QStringLiteral("01; DROP"), QString()})
        EXPECT_THROW(FProximoNumeroReceita(*cx, ruim), shell::ErroNegocio) << ruim.toStdString();
}

TEST(NumeroReceita, DuasConexoesAoMesmoTempoNuncaRecebemOMesmoNumero)
{
    teste::BancoTeste banco;
    // A branch without its generator yet: both connections find it missing at once.
    banco.conectar()->executar(
        QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('07', 'LOJA 7')"));
    constexpr int porConexao = 40;
    const teste::TiragemDupla t = teste::tiraAoMesmoTempo(
        banco, porConexao, [](db::Conexao &c) { return FProximoNumeroReceita(c, QStringLiteral("07")); });
    ASSERT_EQ(t.erros[0], "");
    ASSERT_EQ(t.erros[1], "");
    QSet<qint64> todos;
    for (const auto &lista : t.numeros)
        for (qint64 n : lista) {
            EXPECT_FALSE(todos.contains(n)) << n;
            todos.insert(n);
        }
    EXPECT_EQ(todos.size(), 2 * porConexao);
}

TEST_F(ReceitasTest, ContagemESuficienciaDeLentes)
{
    TColReceitas lista;
    auto r = nova(QStringLiteral("-1"));
    r->Itens.LOE.codProd = QStringLiteral("000100");
    r->Itens.LOE.codGrade = kGradePadrao;
    lista.PAdiciona(r);
    const struct
    {
        const char *produto, *grade;
        int conta;
    } casos[] = {
        {"000100", "0000", 2},
        {"000100", "0101", 0},
        {"000300", "0000", 0},
        {"", "", 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FContaReceitasProduto(lista, QLatin1String(c.produto), QLatin1String(c.grade)), c.conta)
            << c.produto << "/" << c.grade;
    EXPECT_TRUE(FReceitaObrigatoria(*cx, QStringLiteral("000100")));
    EXPECT_FALSE(FReceitaObrigatoria(*cx, QStringLiteral("000200")));
    EXPECT_FALSE(FReceitaObrigatoria(*cx, QStringLiteral("000300"))); // no family
}

TEST_F(ReceitasTest, RemoverProdutoLimpaGruposETiraReceitasSemLente)
{
    TColReceitas lista, remocao;
    auto fica = nova(QStringLiteral("1"));
    fica->Itens.POD.codProd = QStringLiteral("000300");
    fica->Itens.POD.codGrade = QStringLiteral("0101");
    auto sai = nova(QStringLiteral("2"));
    auto vazia = nova(QStringLiteral("3"));
    vazia->Itens.LOD.limpa();
    lista.PAdiciona(fica);
    lista.PAdiciona(sai);
    lista.PAdiciona(vazia);
    PRemoveProdutoReceitas(lista, QStringLiteral("000100"), kGradePadrao, remocao);
    ASSERT_EQ(lista.quantidade(), 1);
    EXPECT_EQ(lista.FReceita(0), fica);
    EXPECT_FALSE(fica->Itens.LOD.temProduto());
    EXPECT_EQ(fica->Itens.LOD.esferico, D("99999"));
    EXPECT_EQ(fica->Itens.POD.codProd, QStringLiteral("000300"));
    ASSERT_EQ(remocao.quantidade(), 2);
    EXPECT_TRUE(remocao.FLocaliza(QStringLiteral("2"), QStringLiteral("01")));
    EXPECT_TRUE(remocao.FLocaliza(QStringLiteral("3"), QStringLiteral("01")));
    // Again: nothing doubles in the removal list.
    lista.PAdiciona(sai);
    PRemoveProdutoReceitas(lista, QStringLiteral("000100"), kGradePadrao, remocao);
    EXPECT_EQ(remocao.quantidade(), 2);
}

TEST_F(ReceitasTest, DescricaoDaGradeEStatusForaDaLista)
{
    EXPECT_EQ(TReceita::FDescricaoGrade(*cx, QStringLiteral("000300"), QStringLiteral("0101")),
              QStringLiteral("ANTIRREFLEXO"));
    EXPECT_EQ(TReceita::FDescricaoGrade(*cx, QStringLiteral("000300"), QStringLiteral("0202")), QString());
    EXPECT_EQ(TReceita::FDescricaoGrade(*cx, QStringLiteral("000100"), QStringLiteral("0101")),
              S("GRADE PADRÃO"));
    TReceita r;
    r.PAtribuiCodStatusReceita(QStringLiteral("03"));
    EXPECT_EQ(r.StatusReceita, QStringLiteral("SERVICO PRONTO"));
    r.PAtribuiCodStatusReceita(QStringLiteral("09"));
    EXPECT_EQ(r.CodStatusReceita, QStringLiteral("09"));
    EXPECT_EQ(r.StatusReceita, QStringLiteral("SERVICO PRONTO"));
}

TEST_F(ReceitasTest, PesquisaPorCampoSoDaListaFixaEValorLigado)
{
    TColReceitas lista;
    lista.PAdiciona(nova(QStringLiteral("-1")));
    grava(lista);
    TColReceitas achadas;
    achadas.PLocalizaReceitas(*cx, {QStringLiteral("CodCliente")}, {QStringLiteral("00000010")});
    EXPECT_EQ(achadas.quantidade(), 1);
    achadas.PLocalizaReceitas(*cx, {QStringLiteral("CodCliente")}, {QStringLiteral("'OR''='")});
    EXPECT_EQ(achadas.quantidade(), 1);
    EXPECT_THROW(achadas.PLocalizaReceitas(*cx, {QStringLiteral("1=1 OR CODCLIENTE")}, {QStringLiteral("x")}),
                 shell::ErroNegocio);
    achadas.PLocalizaReceitas(*cx, {QStringLiteral("DataReceita")}, {QStringLiteral("02/03/2026")});
    EXPECT_EQ(achadas.quantidade(), 2);
}

TEST(PassosReceitas, StatusEGeradoresDasFiliaisExistentes)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const auto s =
        cx->consultar(QStringLiteral("SELECT CODIGO, DESCRICAO FROM STATUSRECEITA ORDER BY CODIGO"));
    ASSERT_EQ(s.quantidade(), 5);
    EXPECT_EQ(s[2].texto(u"DESCRICAO"), S("SERVIÇO PRONTO"));
    EXPECT_EQ(s[4].texto(u"CODIGO"), QStringLiteral("05"));
    // The first number of the branch the database was created with comes from a generator made then.
    EXPECT_EQ(FProximoNumeroReceita(*cx, QStringLiteral("01")), 1);
}

} // namespace
