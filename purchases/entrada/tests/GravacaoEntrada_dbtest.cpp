#include "purchases/entrada/GravacaoEntrada.h"

#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

// Counts the payables it was asked for, as the payables' writer would be.
class PagarFalso : public compras::IPagarEntrada
{
public:
    void PGeraContasPagarEntrada(db::Conexao &, const shell::Sessao &, const EntradaProdutos &,
                                 const compras::ChaveEntrada &chave, const shell::Respostas &) override
    {
        numOrds.push_back(chave.numOrd);
        if (falha)
            throw shell::ErroNegocio(S("Fornecedor sem conta."));
    }
    bool FPagarLiquidado(db::Conexao &, const compras::ChaveEntrada &) override { return false; }
    void PExcluiPagarEntrada(db::Conexao &, const shell::Sessao &, const compras::ChaveEntrada &) override {}
    QStringList numOrds;
    bool falha = false;
};

class GravacaoCabecalho : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
    }
    void exec(const QString &sql) { cx->executar(sql); }
    db::Linha cabecalho(const char *numero)
    {
        return cx
            ->consultar(S("SELECT * FROM NFENTRC WHERE CODEMPRESA = '01' AND CODFORNEC = '000012' AND "
                          "NUMERONF = :N"),
                        {{S("N"), S(numero)}})
            .primeira();
    }
    int conta(const char *tabela)
    {
        return int(cx->consultar(S("SELECT COUNT(*) AS N FROM ") + S(tabela)).primeira().inteiro(u"N"));
    }
    shell::Recusa grava(EntradaProdutos &e, compras::PortasGravacao portas = {})
    {
        compras::RespostasGravacao r;
        r.alteracaoLiberada = true;
        return compras::FGravaCabecalhoEntrada(*cx, e, r, portas);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
};

} // namespace

TEST_F(GravacaoCabecalho, InclusaoGravaCabecalhoComNumOrdAuditoriaEIntegracao)
{
    exec(S("UPDATE PARACAD SET USARLOG = 'S'"));
    sessao.UsarIntegracao = true;
    auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "123");
    e->defineTexto(S("IcmSubstit"), S("12,50"));
    e->defineTexto(S("HoraEntr"), S("  :  "));
    e->campo(S("DescAbateICMS")).marcado = true;
    e->campo(S("DescParteBaseICMSST")).marcado = false;
    e->parcelas[0] = {S("15/04/2026"), D("500"), S("DUP1")};
    e->parcelas[1] = {S("15/05/2026"), D("500"), S("DUP2")};

    const shell::Recusa r = grava(*e);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    const db::Linha c = cabecalho("123");
    EXPECT_EQ(c.texto(u"NUMORD").size(), 12);
    EXPECT_TRUE(c.texto(u"NUMORD").startsWith(u'0'));
    EXPECT_EQ(c.texto(u"FINALIZADO"), S("N"));
    EXPECT_EQ(c.texto(u"CODOPER"), S("901"));
    EXPECT_EQ(c.decimal(u"TOTALNF"), D("1000"));
    EXPECT_EQ(c.decimal(u"ICMSUBSTIT"), D("12.5"));
    EXPECT_EQ(c.data(u"DT_ENTRADA"), QDate(2026, 3, 15));
    EXPECT_EQ(c.texto(u"DESCONTOABATEICMS"), S("S"));
    EXPECT_EQ(c.texto(u"DESCBASEICMSST"), S("N"));
    EXPECT_EQ(c.texto(u"GERALIVRO"), S("1"));
    EXPECT_EQ(c.texto(u"GERALIVROIPI"), S("2"));
    EXPECT_TRUE(c.nulo(u"HORAENTR")); // only its mask
    EXPECT_EQ(c.data(u"VENCPARC02"), QDate(2026, 5, 15));
    EXPECT_EQ(c.decimal(u"VLRPARC01"), D("500"));
    EXPECT_TRUE(c.nulo(u"VENCPARC03"));

    const db::Linha log = cx->consultar(S("SELECT NOMETAB, CHAVE, ACAO FROM MOVLOG")).primeira();
    EXPECT_EQ(log.texto(u"NOMETAB"), S("NFENTRC"));
    EXPECT_EQ(log.texto(u"CHAVE"), S("01000012123"));
    EXPECT_EQ(log.texto(u"ACAO"), S("Inclusão"));
    const db::Linha integ = cx->consultar(S("SELECT TABELA, ACAO, CAMPO1 FROM MVINTEG")).primeira();
    EXPECT_EQ(integ.texto(u"TABELA"), S("NFENTRC"));
    EXPECT_EQ(integ.texto(u"ACAO"), S("I"));

    // The form is on the items page, the header read-only, the first item being keyed.
    EXPECT_EQ(e->pagina, compras::PaginaEntrada::Itens);
    EXPECT_EQ(e->modoItem, ModoTela::Inclusao);
    EXPECT_FALSE(e->campo(S("NumeroNf")).habilitado);
    EXPECT_FALSE(e->campo(S("BtOk")).habilitado);
    EXPECT_EQ(e->foco, S("CodProd"));
}

TEST_F(GravacaoCabecalho, PrazoLimpaParcelasEAlteracaoMantemNumOrd)
{
    auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "124");
    e->parcelas[0] = {S("15/04/2026"), D("1000"), S("DUP1")};
    ASSERT_TRUE(grava(*e).aceita());
    const QString numOrd = cabecalho("124").texto(u"NUMORD");
    exec(S("UPDATE NFENTRC SET FINALIZADO = 'S'"));

    auto a = teste::entradaGravacao(sessao, ModoTela::Alteracao, "124");
    a->parcelas[0] = {S("15/04/2026"), D("1000"), S("DUP1")};
    a->defineTexto(S("CodPrazo"), S("030"));
    ASSERT_TRUE(grava(*a).aceita());
    const db::Linha c = cabecalho("124");
    EXPECT_EQ(c.texto(u"NUMORD"), numOrd);
    EXPECT_EQ(c.texto(u"FINALIZADO"), S("N"));
    EXPECT_EQ(c.texto(u"CODPRAZO"), S("030"));
    for (int i = 1; i <= 12; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(c.nulo(QStringLiteral("VENCPARC") + n)) << i;
        EXPECT_EQ(c.decimal(QStringLiteral("VLRPARC") + n), Decimal()) << i;
    }
    EXPECT_EQ(conta("NFENTRC"), 1);
}

TEST_F(GravacaoCabecalho, STDoCabecalhoRateadoOuRetiradoDosItens)
{
    auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "125");
    e->defineTexto(S("IcmSubstit"), S("30,00"));
    ASSERT_TRUE(grava(*e).aceita());
    // Two ST items worth 100 and 200, one without ST.
    for (const auto &[prod, grade, preco, st] :
         {std::tuple{"000100", "0000", "10", "S"}, std::tuple{"000200", "0001", "20", "S"},
          std::tuple{"000200", "0002", "50", "N"}})
        cx->executar(
            S("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, "
              "PRECONF, DESCVLR, SUBSTRIB, VALORSUBSTRIB, LUCROSUBSTRIB) VALUES ('01', '125', '000012', "
              ":P, :G, 10, :V, 0, :S, 1, 40)"),
            {{S("P"), S(prod)}, {S("G"), S(grade)}, {S("V"), D(preco)}, {S("S"), S(st)}});
    const auto st = [&] {
        QStringList l;
        for (const auto &r : cx->consultar(S("SELECT SUBSTRIB, VALORSUBSTRIB FROM NFENTRI ORDER BY CODPROD, "
                                             "CODGRADE")))
            l << r.texto(u"SUBSTRIB") + u'=' + r.decimal(u"VALORSUBSTRIB").arredondado(2).texto();
        return l.join(u' ');
    };
    struct Caso
    {
        const char *tipoControle, *icmSubstit, *esperado;
    };
    for (const Caso &c :
         {Caso{"1", "60,00", "S=1.00 S=1.00 N=1.00"}, // not apportioned under type 1
          Caso{"2", "90,00", "S=30.00 S=60.00 N=1.00"}, Caso{"2", "0,00", "N=0.00 N=0.00 N=0.00"}}) {
        SCOPED_TRACE(c.icmSubstit);
        auto a = teste::entradaGravacao(sessao, ModoTela::Alteracao, "125");
        a->parametros().tipoControleSubst = S(c.tipoControle);
        a->defineTexto(S("IcmSubstit"), S(c.icmSubstit));
        ASSERT_TRUE(grava(*a).aceita());
        EXPECT_EQ(st(), S(c.esperado));
    }
}

TEST_F(GravacaoCabecalho, RecusasNaoGravamNada)
{
    auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "126");
    ASSERT_TRUE(grava(*e).aceita());
    const int logs = conta("MOVLOG");

    // The same key again in Inclusão: the entry's own text, never the engine's.
    auto outra = teste::entradaGravacao(sessao, ModoTela::Inclusao, "126");
    EXPECT_EQ(grava(*outra).texto,
              compras::kMsgFalhaGravacaoNota + QString::fromUtf8(compras::kMsgCabecalhoJaCadastrado));

    // Payables due now without their writer: refused, not skipped.
    auto prazo = teste::entradaGravacao(sessao, ModoTela::Inclusao, "127", "902");
    EXPECT_EQ(grava(*prazo).texto, compras::kMsgFalhaGravacaoNota + compras::kMsgPagarNaoInstalado);
    PagarFalso pagar;
    pagar.falha = true;
    EXPECT_EQ(grava(*prazo, {.pagar = &pagar}).texto,
              compras::kMsgFalhaGravacaoNota + S("Fornecedor sem conta."));
    EXPECT_EQ(conta("NFENTRC"), 1);

    // An alteration the manager did not release writes nothing.
    exec(S("UPDATE PARAFAT SET SOLICITASENHAALTERANF = 'S'"));
    auto alt = teste::entradaGravacao(sessao, ModoTela::Alteracao, "126");
    alt->defineTexto(S("TotalNf"), S("5,00"));
    compras::RespostasGravacao semLiberacao;
    EXPECT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *alt, semLiberacao, {}).recusada());
    EXPECT_EQ(cabecalho("126").decimal(u"TOTALNF"), D("1000"));
    EXPECT_EQ(conta("MOVLOG"), logs);
}

TEST_F(GravacaoCabecalho, PagarGeradoComONumOrdDaNota)
{
    exec(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'N'"));
    PagarFalso pagar;
    auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "128", "902");
    ASSERT_TRUE(grava(*e, {.pagar = &pagar}).aceita());
    ASSERT_EQ(pagar.numOrds.size(), 1);
    EXPECT_EQ(pagar.numOrds[0], cabecalho("128").texto(u"NUMORD"));
    // Generated by the finalisation instead: nothing asked of it now.
    exec(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'S'"));
    auto f = teste::entradaGravacao(sessao, ModoTela::Inclusao, "129", "902");
    ASSERT_TRUE(grava(*f).aceita());
}
