#include "purchases/entrada/PagarEntrada.h"

#include "printing/PrintFast.h"
#include "purchases/entrada/AutorizacaoPagamento.h"
#include "purchases/entrada/CustoPelaOc.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/tests/BancoGravacao.h"
#include "registers/TitulosPagar.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/EstornoCaixa.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

class PagarEntradaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        exec("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'N', TIPODOCPAGARFRETE = 'CT'");
        exec("UPDATE PARACAD SET LIQUIDARDOCAVISTAPAGAR = 'N'");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2) VALUES ('030', '30/60', "
             "0, "
             "30, 60)");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2) VALUES ('003', '0/30', "
             "0, 0, "
             "30)");
        QString zeros, colunas;
        for (int i = 1; i <= 13; ++i) {
            colunas += S(", PRAZO%1").arg(i);
            zeros += S(", 0");
        }
        cx->executar(
            S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS%1) VALUES ('AV', 'A VISTA', 1%2)")
                .arg(colunas, zeros));
        exec("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE) VALUES ('0007', 'TRANSPORTES SUL', "
             "'000013')");
        {
            db::TransacaoDona t(*cx, S("PagarEntradaTest"));
            shell::PIniciaSaldoCaixa(*cx, S("01"), QDate(2026, 3, 1));
            t.confirmar();
        }
    }
    void exec(const char *sql) { cx->executar(S(sql)); }
    QString numOrd(const char *numero)
    {
        return cx
            ->consultar(S("SELECT NUMORD FROM NFENTRC WHERE CODEMPRESA = '01' AND CODFORNEC = '000012' AND "
                          "NUMERONF = :N"),
                        {{S("N"), S(numero)}})
            .primeira()
            .texto(u"NUMORD");
    }
    // "CODDOCTO/TIPODOCTO/CODFORNEC/VALORDOCTO" of every title, by key.
    QStringList titulos()
    {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(S("SELECT CODDOCTO, TIPODOCTO, CODFORNEC, VALORDOCTO, NUMORD FROM "
                             "DOCUPAG ORDER BY CODFORNEC, TIPODOCTO, CODDOCTO")))
            r << l.texto(u"CODDOCTO").trimmed() + u'/' + l.texto(u"TIPODOCTO").trimmed() + u'/' +
                     l.texto(u"CODFORNEC").trimmed() + u'/' + l.decimal(u"VALORDOCTO").texto(2);
        return r;
    }
    int conta(const char *sql) { return int(cx->consultar(S(sql)).primeira().inteiro(u"N")); }
    shell::Recusa grava(EntradaProdutos &e, compras::RespostasGravacao &r)
    {
        r.alteracaoLiberada = true;
        return compras::FGravaCabecalhoEntrada(*cx, e, r, {.pagar = &pagar});
    }
    shell::Recusa grava(EntradaProdutos &e)
    {
        compras::RespostasGravacao r;
        return grava(e, r);
    }
    std::unique_ptr<EntradaProdutos> entrada(ModoTela modo, const char *numero, const char *codOper = "902")
    {
        auto e = teste::entradaGravacao(sessao, modo, numero, codOper);
        e->defineTexto(S("MostraFornec"), S("FORNECEDOR 12"));
        return e;
    }
    // The operation's column as the entry's list holds it.
    static void operacao(EntradaProdutos &e, const char *codOper, const char *coluna, const char *valor)
    {
        for (compras::OperacaoEntrada &op : e.parametros().operacoes)
            if (op.coluna("CODOPER") == QLatin1String(codOper))
                op.colunas[S(coluna)] = S(valor);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    compras::PagarEntrada pagar;
};

} // namespace

TEST_F(PagarEntradaTest, PrazoGeraTitulosDoNumOrdELiquidadoRecusaRegerar)
{
    auto e = entrada(ModoTela::Inclusao, "500");
    e->defineTexto(S("CodPrazo"), S("030"));
    const shell::Recusa r = grava(*e);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(titulos(), (QStringList{"500-A/NF/000012/500.00", "500-B/NF/000012/500.00"}));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG WHERE NUMORD <> (SELECT NUMORD FROM NFENTRC)"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MOVIPAG WHERE NUMORD = (SELECT NUMORD FROM NFENTRC)"), 2);

    // A full-access user who keeps the financial side leaves the titles as they were.
    exec("UPDATE DOCUPAG SET HISTORICO = 'ANTIGO'");
    auto alt = entrada(ModoTela::Alteracao, "500");
    alt->defineTexto(S("CodPrazo"), S("030"));
    alt->defineTexto(S("TotalNf"), S("800,00"));
    compras::RespostasGravacao nao;
    nao.respostas.responde(compras::kMsgAlterarFinanceiro, false);
    ASSERT_TRUE(grava(*alt, nao).aceita());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG WHERE HISTORICO = 'ANTIGO'"), 2);

    // Unanswered, the question comes back to the form.
    compras::RespostasGravacao semResposta;
    const shell::Recusa p = grava(*alt, semResposta);
    EXPECT_TRUE(p.perguntaSimNao);
    EXPECT_EQ(p.texto, compras::kMsgAlterarFinanceiro);

    compras::RespostasGravacao sim;
    sim.respostas.responde(compras::kMsgAlterarFinanceiro, true);
    ASSERT_TRUE(grava(*alt, sim).aceita());
    EXPECT_EQ(titulos(), (QStringList{"500-A/NF/000012/400.00", "500-B/NF/000012/400.00"}));

    exec("UPDATE DOCUPAG SET SITUACAO = '3' WHERE CODDOCTO = '500-B'");
    compras::RespostasGravacao outraVez;
    outraVez.respostas.responde(compras::kMsgAlterarFinanceiro, true);
    const shell::Recusa liq = grava(*alt, outraVez);
    EXPECT_TRUE(liq.texto.endsWith(cadastros::kMsgTitulosLiquidados)) << liq.texto.toStdString();
    EXPECT_EQ(titulos(), (QStringList{"500-A/NF/000012/400.00", "500-B/NF/000012/400.00"}));
}

TEST_F(PagarEntradaTest, ParcelasDigitadasComDocumentoJaExistenteSaoListadas)
{
    auto e = entrada(ModoTela::Inclusao, "501");
    QStringList docs;
    for (int i = 0; i < 8; ++i) {
        const QString d = S("D%1").arg(i + 1);
        docs << d;
        e->parcelas[std::size_t(i)] = {QDate(2026, 4, 1 + i).toString(S("dd/MM/yyyy")), D("125"), d};
    }
    ASSERT_TRUE(grava(*e).aceita());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG WHERE DOCTOFORNEC STARTING WITH 'D'"), 8);

    // Another invoice of the supplier with the same documents: every one is listed.
    auto outra = entrada(ModoTela::Inclusao, "502");
    outra->parcelas = e->parcelas;
    const shell::Recusa r = grava(*outra);
    EXPECT_TRUE(r.texto.endsWith(compras::FMensagemDocumentosExistentes(docs))) << r.texto.toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM NFENTRC WHERE NUMERONF = '502'"), 0);

    // With a term the typed documents are not the titles' and are not looked up.
    outra->defineTexto(S("CodPrazo"), S("030"));
    EXPECT_TRUE(grava(*outra).aceita());
}

// The order's excess over the invoice is owed on the invoice's due dates, in its proportion, the cents'
// remainder on the last; the titles the payables write are exactly the order rule's instalments (one rule for
// both). An order worth the invoice to the cent owes nothing more.
TEST_F(PagarEntradaTest, DiferencaDaOrdemDeCompraGeraTitulosProporcionais)
{
    exec("UPDATE PARACMP SET PAGARESTOQUEPELAOC = 'S', TIPODOCUMENTO2 = 'OC'");
    for (const auto &[numero, preco, titulosOc] :
         {std::tuple{"503", "100", 3}, std::tuple{"504", "90.0004", 0}}) {
        const QString oc = S("000") + S(numero);
        cx->executar(S("INSERT INTO OCITENS (CODEMPRESA, NUMEROOC, CODITEM, CODGRADE, TIPOITEM, QUANTIDADE, "
                       "PRECOUNIT, "
                       "ALIQIPI, CODMOEDA) VALUES ('01', :O, '000100', '0000', 'A', 10, :P, 0, '01')"),
                     {{S("O"), oc}, {S("P"), D(preco)}});
        auto e = entrada(ModoTela::Inclusao, numero);
        e->defineTexto(S("TotalNf"), S("900,00"));
        e->defineTexto(S("NumeroOc"), oc);
        for (int i = 0; i < 3; ++i)
            e->parcelas[std::size_t(i)] = {S("10/0%1/2026").arg(4 + i), D("300"), {}};
        const std::optional<compras::DiferencaOC> regra = compras::FParcelasDiferencaOC(*cx, *e, S("NF"));
        const shell::Recusa r = grava(*e);
        ASSERT_TRUE(r.aceita()) << numero << r.texto.toStdString();
        std::vector<cadastros::TituloPagar> titulos;
        for (const cadastros::TituloPagar &t : cadastros::FTitulosDoNumOrd(*cx, numOrd(numero)))
            if (t.tipoDocto.trimmed() == QLatin1String("OC"))
                titulos.push_back(t);
        ASSERT_EQ(int(titulos.size()), titulosOc) << numero;
        ASSERT_EQ(regra.has_value(), titulosOc > 0) << numero;
        if (!regra)
            continue;
        for (std::size_t i = 0; i < titulos.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(titulos[i].valorDocto, regra->parcelas[i].valor);
            EXPECT_EQ(titulos[i].dtVencimento.toString(S("dd/MM/yyyy")), regra->parcelas[i].vencimento);
        }
        // 100 over 300/300/300 of 900: 33.33, 33.33 and the remainder.
        EXPECT_EQ(titulos[2].valorDocto, D("33.34"));
    }
}

// A cash purchase whose operation makes no payables is paid by the order's value under the setting (in the
// local currency), by the invoice's without it.
TEST_F(PagarEntradaTest, CaixaPeloValorDaOrdem)
{
    exec("INSERT INTO OCITENS (CODEMPRESA, NUMEROOC, CODITEM, CODGRADE, TIPOITEM, QUANTIDADE, PRECOUNIT, "
         "ALIQIPI, "
         "CODMOEDA) VALUES ('01', '000520', '000100', '0000', 'A', 10, 110, 10, '01')");
    for (const auto &[numero, ajuste, valor] :
         {std::tuple{"520", "S", "1210"}, std::tuple{"521", "N", "1000"}}) {
        cx->executar(S("UPDATE PARACMP SET PAGARESTOQUEPELAOC = :A"), {{S("A"), S(ajuste)}});
        auto e = entrada(ModoTela::Inclusao, numero, "901");
        operacao(*e, "901", "INTCXA", "2");
        e->defineTexto(S("CodPrazo"), S("AV"));
        e->defineTexto(S("ContaCxa"), S("1010001"));
        e->defineTexto(S("NumeroOc"), S("000520"));
        ASSERT_TRUE(grava(*e).aceita()) << numero;
        const db::Resultado m =
            cx->consultar(S("SELECT VALORMOV FROM MOVIMEN WHERE NUMORD = :O"), {{S("O"), numOrd(numero)}});
        ASSERT_EQ(m.quantidade(), 1) << numero;
        EXPECT_EQ(m.primeira().decimal(u"VALORMOV"), D(valor)) << numero;
    }
}

TEST_F(PagarEntradaTest, CaixaDoPrazoAVista)
{
    struct Caso
    {
        const char *numero, *prazo, *intCxa;
        bool responde, resposta;
        int linhas;
    };
    for (const Caso &c : {Caso{"510", "003", "2", false, false, 0}, Caso{"511", "AV", "2", false, false, 1},
                          Caso{"512", "AV", "3", true, false, 0}, Caso{"513", "AV", "3", true, true, 1},
                          Caso{"514", "AV", "1", false, false, 0}}) {
        auto e = entrada(ModoTela::Inclusao, c.numero, "901");
        operacao(*e, "901", "INTCXA", c.intCxa);
        e->defineTexto(S("CodPrazo"), S(c.prazo));
        e->defineTexto(S("ContaCxa"), S("1010001"));
        e->defineTexto(S("HistPagar"), S("COMPRA A VISTA"));
        compras::RespostasGravacao r;
        if (c.responde)
            r.respostas.responde(compras::kMsgGerarCaixaEntrada, c.resposta);
        const shell::Recusa g = grava(*e, r);
        ASSERT_TRUE(g.aceita()) << c.numero << g.texto.toStdString();
        const db::Resultado m =
            cx->consultar(S("SELECT * FROM MOVIMEN WHERE NUMORD = :O"), {{S("O"), numOrd(c.numero)}});
        ASSERT_EQ(m.quantidade(), c.linhas) << c.numero;
        if (c.linhas) {
            const db::Linha &l = m.primeira();
            EXPECT_EQ(l.texto(u"DC"), u"D");
            EXPECT_EQ(l.decimal(u"VALORMOV"), D("1000"));
            EXPECT_EQ(l.texto(u"NUMDOCORIG").trimmed(), (S("01000012") + S(c.numero)).left(12));
            EXPECT_EQ(l.texto(u"CONTACX").trimmed(), u"1010001");
        }
    }
    // Asked, not answered: the question comes back to the form.
    auto e = entrada(ModoTela::Inclusao, "515", "901");
    operacao(*e, "901", "INTCXA", "3");
    e->defineTexto(S("CodPrazo"), S("AV"));
    compras::RespostasGravacao r;
    EXPECT_EQ(grava(*e, r).texto, compras::kMsgGerarCaixaEntrada);
    // Without a cash account the cash purchase is refused.
    auto semConta = entrada(ModoTela::Inclusao, "516", "901");
    operacao(*semConta, "901", "INTCXA", "2");
    semConta->defineTexto(S("CodPrazo"), S("AV"));
    EXPECT_TRUE(
        grava(*semConta).texto.endsWith(compras::kMsgFalhaGravacaoCaixa + compras::kMsgCaixaSemConta));
}

TEST_F(PagarEntradaTest, EstornoDoCaixaEmPeriodoFechadoRecusadoAntesDeApagar)
{
    exec("UPDATE OR INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', "
         "'2026-03-31') "
         "MATCHING (CODEMPRESA)");
    auto e = entrada(ModoTela::Inclusao, "520", "901");
    operacao(*e, "901", "INTCXA", "2");
    e->defineTexto(S("CodPrazo"), S("AV"));
    e->defineTexto(S("ContaCxa"), S("1010001"));
    ASSERT_TRUE(grava(*e).aceita());
    ASSERT_EQ(conta("SELECT COUNT(*) AS N FROM MOVIMEN"), 1);

    // The period moved on: altering the entry would take back a closed day's booking.
    exec("UPDATE PERICXA SET DATAINI = '2026-04-01', DATAFIM = '2026-04-30'");
    auto alt = entrada(ModoTela::Alteracao, "520", "901");
    operacao(*alt, "901", "INTCXA", "2");
    alt->defineTexto(S("CodPrazo"), S("AV"));
    alt->defineTexto(S("ContaCxa"), S("1010001"));
    compras::RespostasGravacao r;
    r.respostas.responde(compras::kMsgAlterarFinanceiro, true);
    const shell::Recusa g = grava(*alt, r);
    EXPECT_TRUE(g.texto.endsWith(shell::kMsgEstornoCaixaPeriodoFechado)) << g.texto.toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MOVIMEN"), 1);

    // In the open period it is booked again, once.
    exec("UPDATE PERICXA SET DATAINI = '2026-03-01', DATAFIM = '2026-03-31'");
    compras::RespostasGravacao r2;
    r2.respostas.responde(compras::kMsgAlterarFinanceiro, true);
    ASSERT_TRUE(grava(*alt, r2).aceita());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MOVIMEN"), 1);
}

TEST_F(PagarEntradaTest, FreteFobGeraTitulosDaTransportadora)
{
    const auto fob = [&](const char *numero, const char *conhec) {
        auto e = entrada(ModoTela::Inclusao, numero);
        e->defineTexto(S("CodPrazo"), S("030"));
        e->defineTexto(S("CodTranspt"), S("0007"));
        e->defineTexto(S("NumeroConhec"), S(conhec));
        e->defineTexto(S("CifFob"), S("F"));
        e->defineTexto(S("FreteConhec"), S("90,00"));
        return e;
    };
    // One due date: one title "<bill>-A".
    auto um = fob("530", "C1");
    um->defineTexto(S("VencFreteConh"), S("20/04/2026"));
    ASSERT_TRUE(grava(*um).aceita());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG WHERE CODFORNEC = '000013' AND CODDOCTO = 'C1-A' AND "
                    "TIPODOCTO = 'CT' AND VALORDOCTO = 90"),
              1);

    // Three instalments: "-A" to "-C".
    auto tres = fob("531", "C2");
    tres->defineTexto(S("VencFreteConh"), S("  /  /    "));
    tres->parcelasFrete = {compras::ParcelaEntrada{S("20/04/2026"), D("30"), {}},
                           {S("20/05/2026"), D("30"), {}},
                           {S("20/06/2026"), D("30"), {}},
                           {}};
    ASSERT_TRUE(grava(*tres).aceita());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG WHERE CODFORNEC = '000013' AND CODDOCTO STARTING WITH "
                    "'C2-' AND VALORDOCTO = 30"),
              3);

    // "-A" already a title of the carrier's supplier: refused.
    exec("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, SITUACAO) VALUES "
         "('01', "
         "'CT', 'C3-A', '000013', 10, '1')");
    auto existe = fob("532", "C3");
    existe->defineTexto(S("VencFreteConh"), S("20/04/2026"));
    const shell::Recusa r = grava(*existe);
    EXPECT_TRUE(r.texto.endsWith(compras::kMsgFalhaGerarPagarFrete + compras::kMsgPagarFreteExistente))
        << r.texto.toStdString();

    // CIF freight owes the carrier nothing.
    auto cif = fob("533", "C4");
    cif->defineTexto(S("CifFob"), S("C"));
    cif->defineTexto(S("VencFreteConh"), S("20/04/2026"));
    ASSERT_TRUE(grava(*cif).aceita());
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG WHERE CODDOCTO STARTING WITH 'C4'"), 0);
}

TEST_F(PagarEntradaTest, FreteCompartilhadoMantemSeusTitulosAoRegerar)
{
    const auto fob = [&](ModoTela modo, const char *numero) {
        auto e = entrada(modo, numero);
        e->defineTexto(S("CodPrazo"), S("030"));
        e->defineTexto(S("CodTranspt"), S("0007"));
        e->defineTexto(S("NumeroConhec"), S("C9"));
        e->defineTexto(S("CifFob"), S("F"));
        e->defineTexto(S("FreteConhec"), S("90,00"));
        e->defineTexto(S("VencFreteConh"), S("20/04/2026"));
        return e;
    };
    auto primeira = fob(ModoTela::Inclusao, "540");
    ASSERT_TRUE(grava(*primeira).aceita());
    auto segunda = fob(ModoTela::Inclusao, "541");
    ASSERT_TRUE(grava(*segunda).aceita());
    const char *freteDaPrimeira =
        "SELECT COUNT(*) AS N FROM DOCUPAG WHERE CODDOCTO = 'C9-A' AND NUMORD = (SELECT "
        "NUMORD FROM NFENTRC WHERE NUMERONF = '540')";
    EXPECT_EQ(conta(freteDaPrimeira), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG WHERE CODFORNEC = '000013'"), 1);

    // The first entry's payables again: its own titles are rewritten, the bill's title stays.
    auto alt = fob(ModoTela::Alteracao, "540");
    alt->defineTexto(S("TotalNf"), S("600,00"));
    compras::RespostasGravacao r;
    r.respostas.responde(compras::kMsgAlterarFinanceiro, true);
    ASSERT_TRUE(grava(*alt, r).aceita());
    EXPECT_EQ(conta(freteDaPrimeira), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG WHERE CODFORNEC = '000012' AND VALORDOCTO = 300"), 2);
}

TEST_F(PagarEntradaTest, ExclusaoRemoveTitulosECaixaDoNumOrd)
{
    exec("UPDATE PARACAD SET USARLOG = 'S'");
    auto e = entrada(ModoTela::Inclusao, "550");
    e->defineTexto(S("CodPrazo"), S("030"));
    ASSERT_TRUE(grava(*e).aceita());
    compras::ChaveEntrada k{S("01"), S("000012"), S("550"), numOrd("550")};
    EXPECT_FALSE(pagar.FPagarLiquidado(*cx, k));
    {
        db::TransacaoDona t(*cx, S("PagarEntradaTest"));
        pagar.PExcluiPagarEntrada(*cx, sessao, k);
        t.confirmar();
    }
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUPAG"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MOVIPAG"), 0);
    QStringList logs;
    for (const db::Linha &l :
         cx->consultar(S("SELECT CHAVE FROM MOVLOG WHERE NOMETAB = 'DOCUPAG' AND ACAO STARTING WITH 'Exclus' "
                         "ORDER BY CHAVE")))
        logs << l.texto(u"CHAVE").trimmed();
    EXPECT_EQ(logs, (QStringList{"01NF550-A000012", "01NF550-B000012"}));
}

namespace {

QByteArray imprime(const compras::DadosAutorizacao &d)
{
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.PageHeader = false;
    pf.PageWidth = 78;
    EXPECT_TRUE(pf.FIniciaImpressao());
    compras::PEscreveAutorizacao(pf, d);
    pf.PFinaliza();
    return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
}

} // namespace

TEST_F(PagarEntradaTest, AutorizacaoDePagamentoOriginalEVias)
{
    exec("INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000001', 'ADMINISTRACAO')");
    exec("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA GERAL', 'D')");
    auto e = entrada(ModoTela::Inclusao, "560");
    operacao(*e, "902", "DESCRICAO", "COMPRA A PRAZO");
    e->defineTexto(S("CodPrazo"), S("030"));
    e->defineTexto(S("CentroCusto"), S("0000001"));
    e->defineTexto(S("ContaCxa"), S("1010001"));
    e->defineTexto(S("CodTranspt"), S("0007"));
    e->defineTexto(S("NumeroConhec"), S("C55"));
    e->defineTexto(S("CifFob"), S("F"));
    e->defineTexto(S("FreteConhec"), S("90,00"));
    e->defineTexto(S("VencFreteConh"), S("20/04/2026"));
    ASSERT_TRUE(grava(*e).aceita());

    auto d = compras::FDadosAutorizacao(*cx, *e, false);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->titulos.size(), 2u);
    comparaComDados(S("autorizacao_entrada.txt"), imprime(*d));
    const compras::ChaveEntrada k{S("01"), S("000012"), S("560"), numOrd("560")};
    compras::PIncrementaViasAutorizacao(*cx, k, false);
    d = compras::FDadosAutorizacao(*cx, *e, false);
    EXPECT_TRUE(imprime(*d).contains("(2a  V i a - Parcela: 01/02)"));

    auto f = compras::FDadosAutorizacao(*cx, *e, true);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->titulos.size(), 1u);
    comparaComDados(S("autorizacao_frete.txt"), imprime(*f));
    // The freight's counter is its own.
    compras::PIncrementaViasAutorizacao(*cx, k, true);
    EXPECT_EQ(compras::FDadosAutorizacao(*cx, *e, true)->vias, 1);
    EXPECT_EQ(compras::FDadosAutorizacao(*cx, *e, false)->vias, 1);

    // An entry without titles has nothing to authorise.
    auto semTitulos = entrada(ModoTela::Inclusao, "561", "901");
    ASSERT_TRUE(grava(*semTitulos).aceita());
    EXPECT_FALSE(compras::FDadosAutorizacao(*cx, *semTitulos, false));
}
