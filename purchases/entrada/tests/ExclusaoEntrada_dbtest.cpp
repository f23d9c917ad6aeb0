#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/ExclusaoEntrada.h"

#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

#include "shell/db/Transacoes.h"

#include <map>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

// The payables and the returns as their areas will answer them.
class PagarFalso : public compras::IPagarEntrada
{
public:
    void PGeraContasPagarEntrada(db::Conexao &, const shell::Sessao &, const EntradaProdutos &,
                                 const compras::ChaveEntrada &, const shell::Respostas &) override
    {
    }
    bool FPagarLiquidado(db::Conexao &, const compras::ChaveEntrada &) override { return liquidado; }
    void PExcluiPagarEntrada(db::Conexao &c, const shell::Sessao &, const compras::ChaveEntrada &k) override
    {
        if (!falha.isEmpty())
            throw shell::ErroNegocio(falha);
        c.executar(S("DELETE FROM DOCUPAG WHERE NUMORD = :O"), {{S("O"), k.numOrd}});
    }
    bool liquidado = false;
    QString falha;
};

// The imported NF-e's record and the transfer's mark belong to other areas: what the deletion asks is kept.
class VinculosFalsos : public compras::IVinculosEntrada
{
public:
    void PExcluiNfeImportada(db::Conexao &, const compras::ChaveEntrada &chave) override
    {
        excluidas << chave.numeroNf;
    }
    void PLiberaNotaTransferencia(db::Conexao &, const QString &nota) override { liberadas << nota; }
    QStringList excluidas, liberadas;
};

class DevolucoesFalsas : public compras::IConsignacaoEntrada
{
public:
    std::optional<Decimal> PGravaConsignacaoItem(db::Conexao &, const shell::Sessao &,
                                                 const EntradaProdutos &, const compras::ChaveEntrada &,
                                                 const QString &, const QString &, const Decimal &) override
    {
        return std::nullopt;
    }
    std::vector<shell::Aviso> PDesfazConsignacaoItem(db::Conexao &, const shell::Sessao &,
                                                     const compras::OperacaoEntrada &,
                                                     const compras::ChaveEntrada &, const QString &,
                                                     const QString &, const Decimal &, bool) override
    {
        return {};
    }
    bool FDevolucaoLiquidada(db::Conexao &, const compras::ChaveEntrada &, const QString &) override
    {
        return false;
    }
    void PEstornaDevolucao(db::Conexao &, const shell::Sessao &, const compras::ChaveEntrada &,
                           const QString &) override
    {
    }
    void PGravaDevolucao(db::Conexao &, const shell::Sessao &, const EntradaProdutos &,
                         const compras::ChaveEntrada &) override
    {
    }
    bool FNotaComDevolucao(db::Conexao &, const compras::ChaveEntrada &) override { return devolvida; }
    bool FProdutoNoPedidoDevolucao(db::Conexao &, const compras::ChaveEntrada &, const QString &) override
    {
        return devolvida;
    }
    bool devolvida = false;
};

class ExclusaoNota : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        portas.custo = &custo;
        portas.pagar = &pagar;
        portas.consignacao = &devolucoes;
        portas.vinculos = &vinculos;
    }
    // Invoice `numero` of 000012 saved with 000100 (4 at `preco`) and 000200 in three grades.
    std::unique_ptr<EntradaProdutos> nota(const char *numero, const char *preco, const char *codOper = "902")
    {
        auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, numero, codOper);
        compras::RespostasGravacao r;
        EXPECT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *e, r, portas).aceita());
        const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
        teste::digitaItem(*e, "100", "4", preco);
        EXPECT_TRUE(compras::BtOkItensClick(*cx, *e, conf, r, portas).aceita());
        e->modoItem = ModoTela::Inclusao;
        teste::digitaItem(*e, "200", "6", preco, {S("0001#1"), S("0002#2"), S("0003#3")});
        EXPECT_TRUE(compras::BtOkItensClick(*cx, *e, conf, r, portas).aceita());
        cx->executar(
            S("INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, VALORSTFORANF) VALUES "
              "('01', :N, '000012', '000100', 3)"),
            {{S("N"), S(numero)}});
        return e;
    }
    // The entry on screen in Exclusão.
    std::unique_ptr<EntradaProdutos> exclusao(const char *numero, const char *codOper = "902")
    {
        auto e = teste::entradaGravacao(sessao, ModoTela::Exclusao, numero, codOper);
        e->EntradaMostrada = true;
        return e;
    }
    // Runs the deletion as the form does: each question it stops at answered by `responde`.
    shell::Recusa exclui(EntradaProdutos &e, const std::function<bool(const QString &)> &responde,
                         QStringList *perguntas = nullptr)
    {
        compras::RespostasGravacao r;
        r.alteracaoLiberada = true;
        for (;;) {
            const shell::Recusa x = compras::FGravaCabecalhoEntrada(*cx, e, r, portas);
            if (!x.perguntaSimNao)
                return x;
            if (perguntas)
                *perguntas << x.texto;
            r.respostas.responde(x.texto, responde(x.texto));
        }
    }
    // Every user table's row count, but the audit's, which only grows; the stock and cost of each grade.
    std::map<QString, QString> retrato()
    {
        std::map<QString, QString> r;
        for (const auto &t : cx->consultar(S("SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE "
                                             "RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL"))) {
            const QString nome = t.texto(u"T");
            if (nome == u"MOVLOG" || nome == u"MVINTEG")
                continue;
            r[nome] = cx->consultar(S("SELECT COUNT(*) AS N FROM ") + nome).primeira().texto(u"N");
        }
        for (const auto &c : cx->consultar(S("SELECT CODPROD, CODGRADE, ESTOQUE, PRECOCUSTO FROM COMPPROD")))
            r[S("COMPPROD ") + c.texto(u"CODPROD") + c.texto(u"CODGRADE")] =
                c.decimal(u"ESTOQUE").arredondado(3).texto() + u'/' +
                c.decimal(u"PRECOCUSTO").arredondado(2).texto();
        return r;
    }
    int conta(const QString &sql)
    {
        return int(cx->consultar(S("SELECT COUNT(*) AS N FROM ") + sql).primeira().inteiro(u"N"));
    }
    void titulo(const char *numero)
    {
        cx->executar(
            S("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, SITUACAO) SELECT "
              "CODEMPRESA, 'NF', NUMERONF || '01', CODFORNEC, NUMORD, '1' FROM NFENTRC WHERE NUMERONF = :N"),
            {{S("N"), S(numero)}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    teste::CustoFalso custo;
    PagarFalso pagar;
    DevolucoesFalsas devolucoes;
    VinculosFalsos vinculos;
    compras::PortasGravacao portas;
};

} // namespace

TEST_F(ExclusaoNota, ExcluirDeixaAsTabelasComoAntesDaNota)
{
    const auto antes = retrato();
    nota("500", "10,00");
    titulo("500");
    cx->executar(
        S("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CODDOCTO, NUMORD) SELECT '01', 1, 1, "
          "NUMERONF, NUMORD FROM NFENTRC"));
    ASSERT_EQ(conta(S("NFENTRI")), 4);
    ASSERT_NE(retrato(), antes);

    auto e = exclusao("500");
    QStringList perguntas;
    const shell::Recusa r = exclui(
        *e, [](const QString &) { return true; }, &perguntas);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(perguntas, QStringList{compras::kPerguntaExclusaoNota});
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(vinculos.excluidas.size(), 1); // the imported file's record goes with the entry
    EXPECT_EQ(conta(S("MOVLOG WHERE NOMETAB = 'NFENTRC' AND ACAO = 'Exclusão'")), 0) << "USARLOG off";
    EXPECT_EQ(e->modoCab, ModoTela::Nenhum);
}

TEST_F(ExclusaoNota, RecusasNaoRemovemNada)
{
    nota("500", "10,00");
    titulo("500");
    const auto depois = retrato();
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {"partly paid title", [&] { pagar.liquidado = true; }, compras::kMsgPagarLiquidado},
        {"closed cash period",
         [&] {
             pagar.falha =
                 S("Atenção: não será possível realizar o estorno!\rExistem lançamentos integrados");
         },
         compras::kMsgFalhaGravacaoNota +
             S("Atenção: não será possível realizar o estorno!\rExistem lançamentos "
               "integrados")},
        {"returned goods", [&] { devolucoes.devolvida = true; },
         S("A nota fiscal 500 não poderá ser excluída pois possui produtos devolvidos.")},
        {"blocked serial",
         [&] {
             cx->executar(S("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
             cx->executar(
                 S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                   "MOVATUAL) VALUES ('S1', '000100', '01', '01', '500', '000012', 'N')"));
             cx->executar(
                 S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                   "MOVATUAL) VALUES ('S1', '000100', '01', '51', '900', '000001', 'S')"));
         },
         compras::kMsgSerieBloqueadaNota},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        pagar = PagarFalso{};
        devolucoes.devolvida = false;
        c.prepara();
        auto e = exclusao("500");
        e->parametros().controleSerie = shell::FParametroSim(*cx, "PARAFAT", "CONTROLESERIE");
        EXPECT_EQ(exclui(*e, [](const QString &) { return true; }).texto, c.mensagem);
        auto r = retrato();
        r.erase(S("CONTSER"));
        auto d = depois;
        d.erase(S("CONTSER"));
        EXPECT_EQ(r, d);
    }
    // Answering No removes nothing either.
    cx->executar(S("DELETE FROM CONTSER"));
    pagar = PagarFalso{};
    auto e = exclusao("500");
    EXPECT_FALSE(exclui(*e, [](const QString &) { return false; }).texto.size());
    EXPECT_EQ(conta(S("NFENTRI")), 4);
}

// The blocked serial of another supplier's invoice of the same number blocks nothing here.
TEST_F(ExclusaoNota, SerieBloqueadaSoDestaNotaDesteFornecedor)
{
    nota("500", "10,00", "901");
    auto e = exclusao("500", "901");
    e->parametros().controleSerie = true;
    cx->executar(
        S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL, "
          "DATABLOQUEIO) VALUES ('S9', '000100', '01', '01', '500', '000013', 'S', '2026-03-16')"));
    EXPECT_FALSE(compras::FSerieBloqueada(*cx, *e, {}));
    cx->executar(
        S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL, "
          "DATABLOQUEIO) VALUES ('S9', '000100', '01', '01', '500', '000012', 'S', '2026-03-16')"));
    EXPECT_TRUE(compras::FSerieBloqueada(*cx, *e, {}));
    EXPECT_TRUE(compras::FSerieBloqueada(*cx, *e, S("100")));
    EXPECT_FALSE(compras::FSerieBloqueada(*cx, *e, S("200")));
}

// RETCUSTOANTNF 2: one plural question for the entry; the previous purchase's cost comes back, a product
// bought for the first time is listed, and the margins follow the cost returned (0 without one).
TEST_F(ExclusaoNota, RetornoDoCustoAnterior)
{
    cx->executar(S("UPDATE PARACAD SET RETCUSTOANTNF = 2"));
    cx->executar(S("UPDATE PARAFAT SET CALCTXLUCRO = 'S'"));
    cx->executar(
        S("UPDATE PRODUTO SET PRECO = 12, PRECO2 = 16, PRECO3 = 0, PRECO4 = 8, LUCRO = 99, LUCRO2 = 99"));
    // An earlier purchase of 000200 only, at 8.
    auto antiga = teste::entradaGravacao(sessao, ModoTela::Inclusao, "400", "901");
    antiga->defineTexto(S("Dt_Entrada"), S("10/03/2026"));
    compras::RespostasGravacao r;
    ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *antiga, r, portas).aceita());
    teste::digitaItem(*antiga, "200", "6", "8,00", {S("0001#1"), S("0002#2"), S("0003#3")});
    ASSERT_TRUE(
        compras::BtOkItensClick(*cx, *antiga, {[] { return shell::Recusa{}; }, {}, {}}, r, portas).aceita());
    nota("500", "10,00", "901");

    auto e = exclusao("500", "901");
    QStringList perguntas;
    const shell::Recusa x = exclui(
        *e, [](const QString &) { return true; }, &perguntas);
    ASSERT_TRUE(x.aceita()) << x.texto.toStdString();
    EXPECT_EQ(perguntas, (QStringList{compras::kPerguntaExclusaoNota,
                                      S("Você deseja retornar o preço de custo anterior dos produtos?")}));
    ASSERT_EQ(x.avisos.size(), 1u);
    EXPECT_EQ(x.avisos[0].texto,
              S("Não foi possível retornar o custo para o(s) produto(s): \r Cód.: 000100 | "
                "Grade.: 0000; \rProvavelmente pela inexistência de outra nf de entrada anterior "
                "a esta."));
    for (const auto &l :
         cx->consultar(S("SELECT CODGRADE, PRECOCUSTO FROM COMPPROD WHERE CODPROD = '000200'")))
        EXPECT_EQ(l.decimal(u"PRECOCUSTO"), D("8")) << l.texto(u"CODGRADE").toStdString();
    const db::Linha p = cx->consultar(S("SELECT LUCRO, LUCRO2, LUCRO3, LUCRO4 FROM PRODUTO WHERE CODPROD = "
                                        "'000200'"))
                            .primeira();
    EXPECT_EQ(p.decimal(u"LUCRO"), D("50"));
    EXPECT_EQ(p.decimal(u"LUCRO2"), D("100"));
    EXPECT_EQ(p.decimal(u"LUCRO3"), D("-100"));
    EXPECT_EQ(p.decimal(u"LUCRO4"), D("0"));
    const db::Linha semAnterior =
        cx->consultar(S("SELECT LUCRO, LUCRO2 FROM PRODUTO WHERE CODPROD = '000100'")).primeira();
    EXPECT_EQ(semAnterior.decimal(u"LUCRO"), D("0"));
    EXPECT_EQ(semAnterior.decimal(u"LUCRO2"), D("0"));
}

// RETCUSTOANTNF 1 returns the previous cost unasked: into every branch's row of the grade when the cost is
// the same in all branches (PARAFAT.PRECOCUSTOINT "S"), else into the entry's branch only.
TEST_F(ExclusaoNota, CustoAnteriorNasFiliais)
{
    cx->executar(S("UPDATE PARACAD SET RETCUSTOANTNF = 1"));
    struct Caso
    {
        const char *todas, *antiga, *nova, *custoOutraFilial;
    };
    const Caso casos[] = {{"S", "401", "501", "8.0000"}, {"N", "402", "502", "5.0000"}};
    for (const Caso &c : casos) {
        cx->executar(S("UPDATE PARAFAT SET PRECOCUSTOINT = :T"), {{S("T"), S(c.todas)}});
        auto antiga = teste::entradaGravacao(sessao, ModoTela::Inclusao, c.antiga, "901");
        antiga->defineTexto(S("Dt_Entrada"), S("10/03/2026"));
        compras::RespostasGravacao r;
        ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *antiga, r, portas).aceita());
        teste::digitaItem(*antiga, "200", "1", "8,00", {S("0001#1")});
        ASSERT_TRUE(compras::BtOkItensClick(*cx, *antiga, {[] { return shell::Recusa{}; }, {}, {}}, r, portas)
                        .aceita());
        nota(c.nova, "10,00", "901");
        cx->executar(S("UPDATE OR INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES "
                       "('02', '000200', '0001', 5) MATCHING (CODEMPRESA, CODPROD, CODGRADE)"));
        auto e = exclusao(c.nova, "901");
        const shell::Recusa x = exclui(*e, [](const QString &) { return true; });
        ASSERT_TRUE(x.aceita()) << x.texto.toStdString();
        const auto custo = [&](const char *empresa) {
            return cx
                ->consultar(S("SELECT PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = '000200' "
                              "AND CODGRADE = '0001'"),
                            {{S("E"), S(empresa)}})
                .primeira()
                .texto(u"PRECOCUSTO");
        };
        EXPECT_EQ(custo("01"), S("8.0000")) << c.todas;
        EXPECT_EQ(custo("02"), S(c.custoOutraFilial)) << c.todas;
    }
}

TEST_F(ExclusaoNota, ExcluirUmItemTodasAsGrades)
{
    auto e = nota("500", "10,00", "901");
    cx->executar(S("UPDATE NFENTRC SET FINALIZADO = 'S'"));
    e->modoItem = ModoTela::Exclusao;
    e->defineTexto(S("CodProd"), S("000200"));
    compras::RespostasGravacao r;
    r.alteracaoLiberada = true;
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    shell::Recusa x = compras::BtOkItensClick(*cx, *e, conf, r, portas);
    ASSERT_TRUE(x.perguntaSimNao);
    EXPECT_EQ(x.texto, compras::kPerguntaExclusaoItem);
    // With serials of the product typed and not saved, the question says they go too.
    compras::RespostasGravacao comSeries = r;
    comSeries.seriesNaoSalvas = true;
    EXPECT_EQ(compras::BtOkItensClick(*cx, *e, conf, comSeries, portas).texto,
              S("Como os Nºs de Série do Produto \"000200\" não foram salvos,\rele será excluído da nota "
                "fiscal.\rConfirma a exclusão deste Produto?"));
    r.respostas.responde(x.texto, true);
    x = compras::BtOkItensClick(*cx, *e, conf, r, portas);
    ASSERT_TRUE(x.aceita()) << x.texto.toStdString();
    EXPECT_EQ(conta(S("NFENTRI WHERE CODPROD = '000200'")), 0);
    EXPECT_EQ(conta(S("NFENTRI WHERE CODPROD = '000100'")), 1);
    EXPECT_EQ(conta(S("MVGERAL WHERE CODPROD = '000200'")), 0);
    EXPECT_EQ(cx->consultar(S("SELECT FINALIZADO FROM NFENTRC")).primeira().texto(u"FINALIZADO"), S("N"));
    EXPECT_EQ(e->modoCab, ModoTela::Alteracao);
    EXPECT_EQ(e->modoItem, ModoTela::Consulta);
}
