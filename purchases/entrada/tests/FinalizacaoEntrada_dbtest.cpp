#include "purchases/entrada/FinalizacaoEntrada.h"
#include "purchases/entrada/GravacaoCompleta.h"
#include "purchases/entrada/IntegracaoContabil.h"

#include "purchases/entrada/tests/BancoFinalizacao.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <iostream>

using compras::DestinoFinalizacao;
using compras::EntradaProdutos;

namespace {

class FinalizacaoEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoFinalizacao(*cx);
        portas.custo = &custo;
        portas.pagar = &pagar;
        cx->executar(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'S'"));
    }
    compras::ResultadoFinalizacao finaliza(EntradaProdutos &e, shell::Respostas r = {})
    {
        return compras::FFinalizaEntrada(*cx, e, r, portas);
    }
    QString texto(const char *sql)
    {
        QStringList l;
        for (const db::Linha &r : cx->consultar(S(sql)))
            for (int i = 0; i < r.quantidade(); ++i)
                l << db::paraTexto(r.valor(i)).trimmed();
        return l.join(u' ');
    }
    int conta(const char *sql) { return texto(sql).toInt(); }
    // What a failed finalisation must leave as it was.
    QString estado()
    {
        return texto("SELECT FINALIZADO FROM NFENTRC") + u'|' +
               texto("SELECT PRECO, PRECO2, SUGESTAO FROM PRODUTO ORDER BY CODPROD") + u'|' +
               texto("SELECT COUNT(*) FROM DOCUPAG") + u'|' + texto("SELECT COUNT(*) FROM LANCCTB") + u'|' +
               texto("SELECT CODEMPRESA, ANOMES, CONTAANAL, SALDO FROM SALDOSCB ORDER BY 1, 2, 3") + u'|' +
               texto("SELECT ISENTOICM, OUTRASICM, BASEICM FROM NFENTRC");
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    compras::CustoPelaFormula custo;
    teste::PagarFalso pagar;
    compras::PortasGravacao portas;
};

} // namespace

TEST_F(FinalizacaoEntrada, UmaUnidadeGravaTudo)
{
    teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF");
    teste::linhaContabil(*cx, "10");
    teste::linhaContabil(*cx, "0"); // amount 0: no rows
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    const compras::ResultadoFinalizacao r = finaliza(*e);
    ASSERT_FALSE(r.recusa) << r.recusa.texto.toStdString();
    EXPECT_EQ(r.destino, DestinoFinalizacao::Cabecalho);
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("S"));
    EXPECT_EQ(pagar.chamadas, 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DOCUPAG"), 1);
    // The cost of the net price, the prices from it: price 2 has no margin and stays.
    EXPECT_EQ(texto("SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '000100'"), S("19.0000"));
    EXPECT_EQ(texto("SELECT PRECO, PRECO2, PRECO3, PRECO4, SUGESTAO FROM PRODUTO WHERE CODPROD = '000100'"),
              S("28.5000 2.0000 22.8000 20.9000 28.5000"));
    // Two lines, two entry numbers, each a credit 0 and a debit 1.
    EXPECT_EQ(texto("SELECT COUNT(DISTINCT NUMEROLANC), COUNT(*) FROM LANCCTB"), S("2 4"));
    EXPECT_EQ(texto("SELECT SEQUENCIA, NATUREZA, CONTAREDU, VALORLANC FROM LANCCTB ORDER BY VALORLANC DESC, "
                    "SEQUENCIA"),
              S("0 C 20 250.0000 1 D 10 250.0000 0 C 20 10.0000 1 D 10 10.0000"));
    EXPECT_EQ(texto("SELECT DISTINCT HISTORICO FROM LANCCTB"), S("NF 500 DE FORNECEDOR 12."));
    EXPECT_EQ(texto("SELECT DISTINCT CHAR_LENGTH(DATAHORA) FROM LANCCTB"), S("12"));
    EXPECT_EQ(texto("SELECT DISTINCT NUMORD FROM LANCCTB"), texto("SELECT NUMORD FROM NFENTRC"));
    // The balances follow: stock debited, supplier credited.
    EXPECT_EQ(texto("SELECT CONTAANAL, SALDO FROM SALDOSCB WHERE ANOMES = '202603' ORDER BY CONTAANAL"),
              S("1.1.03.001 260.0000 2.1.01.001 260.0000"));
}

TEST_F(FinalizacaoEntrada, FalhaNaContabilidadeDeixaTudoComoEstava)
{
    teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF");
    teste::linhaContabil(*cx, "tab_nfentrc.naoexiste * 2");
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    const QString antes = estado();
    const compras::ResultadoFinalizacao r = finaliza(*e);
    ASSERT_TRUE(r.recusa);
    EXPECT_TRUE(r.recusa.texto.startsWith(compras::kMsgErroFinalizacao + compras::kMsgFormulaContabilEntrada))
        << r.recusa.texto.toStdString();
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(r.destino, DestinoFinalizacao::Nenhum);
}

TEST_F(FinalizacaoEntrada, FalhasQueDesfazemAUnidade)
{
    struct Caso
    {
        const char *nome;
        std::function<void(db::Conexao &)> prepara;
        QString inicio;
    } casos[] = {
        {"período contábil fechado",
         [](db::Conexao &c) {
             c.executar(S("UPDATE FILIAIS SET LANCFIM = '2026-03-10' WHERE CODEMPRESA = '01'"));
         },
         compras::kMsgForaPeriodoContabilEntrada},
        {"conta de débito ausente",
         [](db::Conexao &c) { c.executar(S("UPDATE INTCONTABILI SET DEBITO = 'NENHUMA'")); }, QString()},
        {"frete FOB sem conta",
         [](db::Conexao &c) {
             c.executar(
                 S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE) VALUES ('0001', 'T', '000013')"));
             c.executar(S("UPDATE NFENTRC SET CIFFOB = 'F', CODTRANSPT = '0001', NUMEROCONHEC = '77', "
                          "FRETECONHEC = 30"));
         },
         compras::kMsgFreteContabil + S("77")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        cx->executar(S("DELETE FROM INTCONTABILI"));
        cx->executar(S("DELETE FROM NFENTRI"));
        cx->executar(S("DELETE FROM MVGERAL"));
        cx->executar(S("DELETE FROM NFENTRC"));
        cx->executar(S("UPDATE FILIAIS SET LANCFIM = '2026-03-31'"));
        teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF");
        auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
        k.prepara(*cx);
        const QString antes = estado();
        shell::Respostas respostas;
        const compras::ResultadoFinalizacao r = finaliza(*e, respostas);
        EXPECT_TRUE(r.recusa || r.pedidoConta);
        if (!k.inicio.isEmpty()) {
            EXPECT_TRUE(r.recusa.texto.contains(k.inicio)) << r.recusa.texto.toStdString();
        }
        EXPECT_EQ(estado(), antes);
    }
}

TEST_F(FinalizacaoEntrada, ContaAusentePedeEscolhaEUsaAResposta)
{
    teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF", "", "NENHUMA");
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    shell::Respostas respostas;
    compras::ResultadoFinalizacao r = finaliza(*e, respostas);
    ASSERT_TRUE(r.pedidoConta.has_value());
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("N"));
    respostas.escolhe(r.pedidoConta->chave(), S("30"));
    r = finaliza(*e, respostas);
    ASSERT_FALSE(r.recusa) << r.recusa.texto.toStdString();
    EXPECT_EQ(texto("SELECT CONTAREDU FROM LANCCTB WHERE NATUREZA = 'D'"), S("30"));
}

TEST_F(FinalizacaoEntrada, RefinalizarTrocaOsLancamentosEmTodasAsFiliais)
{
    teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF");
    teste::linhaContabil(*cx, "5", "02");
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    ASSERT_FALSE(finaliza(*e).recusa);
    EXPECT_EQ(texto("SELECT CODEMPRESA, COUNT(*) FROM LANCCTB GROUP BY CODEMPRESA ORDER BY 1"),
              S("01 2 02 2"));
    const QString saldos = texto("SELECT CODEMPRESA, CONTAANAL, SALDO FROM SALDOSCB ORDER BY 1, 2");
    cx->executar(S("DELETE FROM DOCUPAG"));
    ASSERT_FALSE(finaliza(*e).recusa);
    EXPECT_EQ(texto("SELECT CODEMPRESA, COUNT(*) FROM LANCCTB GROUP BY CODEMPRESA ORDER BY 1"),
              S("01 2 02 2"));
    EXPECT_EQ(texto("SELECT CODEMPRESA, CONTAANAL, SALDO FROM SALDOSCB ORDER BY 1, 2"), saldos);
}

TEST_F(FinalizacaoEntrada, ContabilizacaoFuturaSemDebitoGravaZero)
{
    cx->executar(S("UPDATE INTCONTABILC SET TPCONTABPOSTERIOR = '2'"));
    teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF", "", "NENHUMA");
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    const compras::ResultadoFinalizacao r = finaliza(*e);
    ASSERT_FALSE(r.recusa) << r.recusa.texto.toStdString();
    EXPECT_EQ(texto("SELECT CONTAREDUDEB, CONTAREDUCRED, VALORLANCAMENTO, ORIGEMLANCAMENTO, CHAVE FROM "
                    "CONTABILIZACAOFUTURA"),
              S("0 20 250.0000 01 01$%$000012$%$500$%$"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LANCCTB"), 0);
}

TEST_F(FinalizacaoEntrada, FreteFobGeraOParECifNao)
{
    teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF");
    cx->executar(S("UPDATE PARACTB SET CONTADEBITOFRETE = '30'"));
    cx->executar(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE) VALUES ('0001', 'T', '000012')"));
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    cx->executar(
        S("UPDATE NFENTRC SET CIFFOB = 'C', CODTRANSPT = '0001', NUMEROCONHEC = '77', FRETECONHEC = 30"));
    ASSERT_FALSE(finaliza(*e).recusa);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LANCCTB WHERE HISTORICO STARTING 'Ref. Conhecimento'"), 0);
    cx->executar(S("UPDATE NFENTRC SET CIFFOB = 'F'"));
    cx->executar(S("DELETE FROM DOCUPAG"));
    const compras::ResultadoFinalizacao r = finaliza(*e);
    ASSERT_FALSE(r.recusa) << r.recusa.texto.toStdString();
    EXPECT_EQ(texto("SELECT SEQUENCIA, NATUREZA, CONTAREDU, VALORLANC FROM LANCCTB WHERE HISTORICO = 'Ref. "
                    "Conhecimento 77' ORDER BY SEQUENCIA"),
              S("0 C 20 30.0000 1 D 30 30.0000"));
}

TEST_F(FinalizacaoEntrada, SemItensPerguntaAntes)
{
    auto e = teste::entradaGravacao(sessao, shell::ModoTela::Inclusao, "600");
    compras::RespostasGravacao g;
    ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *e, g, portas).aceita());
    e->modoItem = shell::ModoTela::Nenhum;
    shell::Respostas respostas;
    compras::ResultadoFinalizacao r = finaliza(*e, respostas);
    EXPECT_TRUE(r.recusa.perguntaSimNao);
    EXPECT_EQ(r.recusa.texto, compras::kMsgNotaSemItens);
    respostas.responde(compras::kMsgNotaSemItens, false);
    r = finaliza(*e, respostas);
    EXPECT_EQ(r.destino, DestinoFinalizacao::Nenhum);
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("N"));
    shell::Respostas sim;
    sim.responde(compras::kMsgNotaSemItens, true);
    // GERALIVROS "1" of the save's operations: the books come first, then their confirmation finalises.
    r = finaliza(*e, sim);
    ASSERT_EQ(r.destino, DestinoFinalizacao::LivrosFiscais);
    r = compras::FConfirmaLivrosFiscais(*cx, *e, r.livros, sim, portas);
    ASSERT_FALSE(r.recusa) << r.recusa.texto.toStdString();
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("S"));
}

TEST_F(FinalizacaoEntrada, ItemEmEdicaoOuConsultaNaoFinaliza)
{
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    e->modoItem = shell::ModoTela::Inclusao;
    e->campo(S("BtOkItens")).habilitado = true;
    EXPECT_EQ(finaliza(*e).recusa.texto, compras::kMsgItemEmEdicao);
    e->modoItem = shell::ModoTela::Nenhum;
    e->modoCab = shell::ModoTela::Consulta;
    EXPECT_EQ(finaliza(*e).destino, DestinoFinalizacao::Cabecalho);
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("N"));
}

TEST_F(FinalizacaoEntrada, LivrosConferidosEGravados)
{
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    for (compras::OperacaoEntrada &op : e->parametros().operacoes)
        op.colunas[S("GERALIVROS")] = S("1");
    cx->executar(S("UPDATE NFENTRC SET BASEICM = 200"));
    compras::ResultadoFinalizacao r = finaliza(*e);
    ASSERT_EQ(r.destino, DestinoFinalizacao::LivrosFiscais);
    EXPECT_EQ(r.livros.outrasIcm, D("50"));
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("N"));
    compras::LivrosEntrada errado = r.livros;
    errado.baseIcm = D("200.01");
    const compras::ResultadoFinalizacao recusa = compras::FConfirmaLivrosFiscais(*cx, *e, errado, {}, portas);
    EXPECT_EQ(recusa.recusa.texto, compras::kMsgLivroIcmsIncoerente);
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("N"));
    r = compras::FConfirmaLivrosFiscais(*cx, *e, r.livros, {}, portas);
    ASSERT_FALSE(r.recusa) << r.recusa.texto.toStdString();
    EXPECT_EQ(texto("SELECT FINALIZADO, OUTRASICM, BASEICM FROM NFENTRC"), S("S 50.0000 200.0000"));
}

TEST_F(FinalizacaoEntrada, RevisaoDosPrecosNaoGravaPrecos)
{
    auto e = teste::entradaParaFinalizar(*cx, sessao, portas);
    e->parametros().atualizarPV = S("2");
    const compras::ResultadoFinalizacao r = finaliza(*e);
    ASSERT_FALSE(r.recusa) << r.recusa.texto.toStdString();
    ASSERT_EQ(r.destino, DestinoFinalizacao::RevisaoPrecos);
    ASSERT_EQ(r.precos.size(), 2u);
    EXPECT_EQ(r.precos[0].codProd, S("000100"));
    EXPECT_EQ(r.precos[0].custo, D("19"));
    EXPECT_EQ(r.precos[0].sugestao[0], D("28.5"));
    EXPECT_EQ(texto("SELECT PRECO, SUGESTAO FROM PRODUTO WHERE CODPROD = '000100'"), S("1.0000 28.5000"));
    EXPECT_EQ(texto("SELECT FINALIZADO FROM NFENTRC"), S("S"));
    // The grid's accepted rows written afterwards in their own unit.
    cx->iniciarTransacao();
    compras::PGravaPrecosRevisados(*cx, sessao, r.precos);
    cx->confirmarTransacao();
    EXPECT_EQ(texto("SELECT PRECO, LUCRO FROM PRODUTO WHERE CODPROD = '000100'"), S("28.5000 50.0000"));
}

// An entry of `n` products saved whole, then finalised: costs, prices and accounting in one unit.
TEST_F(FinalizacaoEntrada, EntradaGrandeFinalizadaEmUmaUnidade)
{
    teste::linhaContabil(*cx, "TAB_NFENTRC.TOTALNF");
    for (const int n : {200, 300}) {
        const QString numero = QString::number(900 + n);
        std::vector<compras::ItemImportado> itens;
        for (int i = 0; i < n; ++i) {
            const QString cod = QStringLiteral("%1").arg(n * 10 + i, 6, 10, QLatin1Char('0'));
            cx->executar(
                S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, LUCRO) VALUES (:P, 'ITEM', "
                  "'UN', 0, 30)"),
                {{S("P"), cod}});
            compras::ItemImportado it;
            it.codProd = cod;
            it.grades.emplace_back(S("0000"), Decimal(2));
            it.preco = Decimal(10 + i % 7);
            it.unidEnt = S("UN");
            it.tipoFisc = S("1");
            itens.push_back(it);
        }
        auto e = teste::entradaGravacao(sessao, shell::ModoTela::Inclusao, qPrintable(numero));
        for (compras::OperacaoEntrada &op : e->parametros().operacoes) {
            op.colunas[S("GERALIVROS")] = S("2");
            op.colunas[S("GERACTB")] = S("S");
        }
        e->parametros().formulaPC = S("MF_PRECONF - MF_DESCVLR");
        e->parametros().formulaPV = S("MF_PRECOCUSTO * (1 + MF_LUCRO / 100)");
        e->parametros().atualizarPV = S("1");
        const shell::Recusa g = compras::FGravaEntradaComItens(*cx, *e, itens, portas);
        ASSERT_TRUE(g.aceita()) << g.texto.toStdString();
        e->modoItem = shell::ModoTela::Nenhum;
        QElapsedTimer t;
        t.start();
        const compras::ResultadoFinalizacao r = finaliza(*e);
        const qint64 ms = t.elapsed();
        ASSERT_FALSE(r.recusa) << r.recusa.texto.toStdString();
        std::cout << n << " itens finalizados em " << ms << " ms\n";
        EXPECT_LT(ms, 10000);
        EXPECT_EQ(conta(qPrintable(
                      S("SELECT COUNT(*) FROM PRODUTO WHERE PRECO > 0 AND CODPROD BETWEEN '%1' AND '%2'")
                          .arg(n * 10, 6, 10, QLatin1Char('0'))
                          .arg(n * 10 + n - 1, 6, 10, QLatin1Char('0')))),
                  n);
    }
}

// PARATLM.GRAVAVENDA lists the operations whose entries leave sale prices alone: whole codes of a list of
// any length.
TEST_F(FinalizacaoEntrada, OperacoesQueNaoGravamPrecoDeVenda)
{
    struct Caso
    {
        const char *numero, *lista, *preco;
    };
    const Caso casos[] = {{"601", "", "28.5000"},
                          {"602", "901", "1.0000"},
                          {"603", "100;902;901", "1.0000"},
                          {"604", "90;9010;1", "28.5000"},
                          {"605", "100, 200, 300, 400, 500, 600, 700, 800, 901", "1.0000"}};
    for (const Caso &c : casos) {
        ASSERT_EQ(cx->executar(S("UPDATE PARATLM SET GRAVAVENDA = :L"), {{S("L"), S(c.lista)}}), 1);
        EXPECT_EQ(texto("SELECT GRAVAVENDA FROM PARATLM"), S(c.lista));
        cx->executar(S("UPDATE PRODUTO SET PRECO = 1, SUGESTAO = 0"));
        auto e = teste::entradaParaFinalizar(*cx, sessao, portas, c.numero);
        const compras::ResultadoFinalizacao r = finaliza(*e);
        ASSERT_FALSE(r.recusa) << c.lista << ": " << r.recusa.texto.toStdString();
        EXPECT_EQ(texto("SELECT PRECO FROM PRODUTO WHERE CODPROD = '000100'"), S(c.preco)) << c.lista;
    }
}
