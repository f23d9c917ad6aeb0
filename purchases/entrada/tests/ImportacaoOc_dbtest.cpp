#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/ImportacaoOc.h"

#include "purchases/entrada/CustoPelaOc.h"
#include "purchases/entrada/GravacaoItem.h"
#include "purchases/entrada/SelecaoItensOc.h"
#include "purchases/entrada/TotaisEntrada.h"
#include "purchases/entrada/tests/BancoOrdemCompra.h"
#include "registers/TitulosPagar.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Moeda.h"
#include "shell/texto/Funcoes.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

class ImportacaoOc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaOrdemCompra(*cx);
        portas.custo = &custo;
    }
    void exec(const char *sql) { cx->executar(S(sql)); }
    Decimal entregue(const char *empresa, const char *prod, const char *grade)
    {
        return cx
            ->consultar(
                S("SELECT QUANTENTREGUE FROM OCITENS WHERE NUMEROOC = '000001' AND CODEMPRESA = :E AND "
                  "CODITEM = :P AND CODGRADE = :G"),
                {{S("E"), S(empresa)}, {S("P"), S(prod)}, {S("G"), S(grade)}})
            .primeira()
            .decimal(u"QUANTENTREGUE");
    }
    QString fechado()
    {
        return cx->consultar(S("SELECT FECHADO FROM OCCABEC WHERE NUMEROOC = '000001'"))
            .primeira()
            .texto(u"FECHADO");
    }
    int conta(const char *tabela)
    {
        return int(cx->consultar(S("SELECT COUNT(*) AS N FROM ") + S(tabela)).primeira().inteiro(u"N"));
    }
    std::unique_ptr<EntradaProdutos> entradaComOc(const char *numero = "500")
    {
        auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, numero);
        e->campo(S("NumeroOc")).habilitado = true;
        e->defineTexto(S("NumeroOc"), S("1"));
        return e;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
};

} // namespace

// The open balance of each line of the branch becomes an item; the delivered line is skipped; the
// database raises the deliveries; the order stays open while branch 02 has its line to receive.
TEST_F(ImportacaoOc, CompletaTomaOSaldoAbertoDeCadaLinhaDaFilial)
{
    auto e = entradaComOc();
    e->defineTexto(S("NumeroOc"), S("000001"));
    const shell::Recusa r = compras::FImportaOcCompleta(*cx, *e, portas);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();

    const db::Resultado itens = cx->consultar(S(
        "SELECT CODPROD, CODGRADE, QUANTIDADE, PRECONF FROM NFENTRI WHERE NUMERONF = '500' ORDER BY CODPROD, "
        "CODGRADE"));
    ASSERT_EQ(itens.quantidade(), 2);
    EXPECT_EQ(itens[0].texto(u"CODPROD"), S("000100"));
    EXPECT_EQ(itens[0].decimal(u"QUANTIDADE"), D("6"));
    EXPECT_EQ(itens[0].decimal(u"PRECONF"), D("5"));
    EXPECT_EQ(itens[1].texto(u"CODGRADE"), S("0001"));
    EXPECT_EQ(itens[1].decimal(u"QUANTIDADE"), D("6"));
    EXPECT_EQ(entregue("01", "000100", "0000"), D("10"));
    EXPECT_EQ(entregue("01", "000200", "0001"), D("6"));
    EXPECT_EQ(entregue("01", "000200", "0002"), D("3"));
    EXPECT_EQ(entregue("02", "000100", "0000"), D("0"));
    EXPECT_EQ(fechado(), S("N"));
    EXPECT_EQ(
        cx->consultar(S("SELECT NUMEROOC FROM NFENTRC WHERE NUMERONF = '500'")).primeira().texto(u"NUMEROOC"),
        S("000001"));
}

TEST_F(ImportacaoOc, CompletaFechaAOrdemQuandoTodasAsFiliaisRecebem)
{
    exec("DELETE FROM OCITENS WHERE CODEMPRESA = '02'");
    auto e = entradaComOc();
    e->defineTexto(S("NumeroOc"), S("000001"));
    ASSERT_TRUE(compras::FImportaOcCompleta(*cx, *e, portas).aceita());
    EXPECT_EQ(fechado(), S("S"));
}

// A lot product under lot control, or an order with nothing left to deliver, leaves no header, item,
// delivery or ledger row.
TEST_F(ImportacaoOc, CompletaRecusadaNaoDeixaNada)
{
    struct Caso
    {
        const char *nome;
        std::vector<const char *> preparo;
        QString motivo;
    };
    const Caso casos[] = {
        {"lote",
         {"UPDATE PARAFAT SET CONTROLELOTE = 'S'",
          "UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000200'"},
         compras::kMsgOcLoteImportacaoCompleta},
        {"sem saldo", {"UPDATE OCITENS SET QUANTENTREGUE = QUANTIDADE"}, compras::kMsgOcSemSaldoEmpresa},
        // The order's forecast payables go with its first delivery: one already paid is never lost.
        {"provisão liquidada",
         {"UPDATE OCCABEC SET TEMPREVPAG = 'S'",
          "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, SITUACAO, VALORDOCTO) "
          "VALUES ('01', 'PV', 'OC1-A', '000012', 'OC0000000001', '2', 50)"},
         cadastros::kMsgTitulosLiquidados},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("UPDATE PARAFAT SET CONTROLELOTE = 'N'");
        exec("UPDATE PRODUTO SET CONTROLELOTE = 'N'");
        exec("UPDATE OCITENS SET QUANTENTREGUE = 0");
        for (const char *sql : c.preparo)
            exec(sql);
        const db::Resultado antes = cx->consultar(S("SELECT SUM(QUANTENTREGUE) AS Q FROM OCITENS"));
        auto e = entradaComOc();
        e->defineTexto(S("NumeroOc"), S("000001"));
        const shell::Recusa r = compras::FImportaOcCompleta(*cx, *e, portas);
        EXPECT_EQ(r.texto, compras::kMsgFalhaImportarOc + c.motivo);
        EXPECT_EQ(conta("NFENTRC"), 0);
        EXPECT_EQ(conta("NFENTRI"), 0);
        EXPECT_EQ(conta("MVGERAL"), 0);
        EXPECT_EQ(cx->consultar(S("SELECT SUM(QUANTENTREGUE) AS Q FROM OCITENS")).primeira().decimal(u"Q"),
                  antes.primeira().decimal(u"Q"));
    }
    EXPECT_EQ(conta("DOCUPAG WHERE NUMORD = 'OC0000000001' AND SITUACAO = '2'"), 1);
}

// Under PARACMP.PAGARESTOQUEPELAOC the stock moves by what the order holds of each grade (000100 ordered 10,
// invoiced its balance 6; grade 0001 of 000200 its own 6, not the product's 9), and removing the entry gives
// back exactly that. The items page's differences are those of what was imported.
TEST_F(ImportacaoOc, CompletaPeloEstoqueDaOrdem)
{
    const auto estoque = [this](const char *prod, const char *grade) {
        const db::Resultado r = cx->consultar(
            S("SELECT ESTOQUE FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = :P AND CODGRADE = :G"),
            {{S("P"), S(prod)}, {S("G"), S(grade)}});
        return r.vazio() ? Decimal() : r.primeira().decimal(u"ESTOQUE");
    };
    const auto razao = [this](const char *prod, const char *grade) {
        const db::Resultado r = cx->consultar(
            S("SELECT QUANTIDADE FROM MVGERAL WHERE DOCUMENTO = '500' AND CODPROD = :P AND CODGRADE = :G"),
            {{S("P"), S(prod)}, {S("G"), S(grade)}});
        return r.vazio() ? S("nenhum") : r.primeira().decimal(u"QUANTIDADE").texto(0);
    };
    for (const auto &[ajuste, q100, q200] : {std::tuple{"S", "10", "6"}, std::tuple{"N", "6", "6"}}) {
        SCOPED_TRACE(ajuste);
        cx->executar(S("UPDATE PARACMP SET PAGARESTOQUEPELAOC = :A"), {{S("A"), S(ajuste)}});
        const Decimal antes100 = estoque("000100", "0000"), antes200 = estoque("000200", "0001");
        auto e = entradaComOc();
        e->defineTexto(S("NumeroOc"), S("000001"));
        const shell::Recusa r = compras::FImportaOcCompleta(*cx, *e, portas);
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        EXPECT_EQ(razao("000100", "0000"), S(q100));
        EXPECT_EQ(razao("000200", "0001"), S(q200));
        // The invoice keeps its quantity, and the order is delivered what the invoice brought.
        EXPECT_EQ(
            cx->consultar(S("SELECT QUANTIDADE FROM NFENTRI WHERE NUMERONF = '500' AND CODPROD = '000100'"))
                .primeira()
                .decimal(u"QUANTIDADE"),
            D("6"));
        EXPECT_EQ(entregue("01", "000100", "0000"), D("10"));
        EXPECT_EQ(estoque("000100", "0000") - antes100, D(q100));
        EXPECT_EQ(estoque("000200", "0001") - antes200, D(q200));
        // The differences shown are those of the rows imported.
        EXPECT_FALSE(e->texto(S("TotalItensCalculado")).isEmpty());
        const QString mostrada = e->texto(S("DifItens"));
        compras::PImprimeDiferencas(*cx, *e);
        EXPECT_EQ(e->texto(S("DifItens")), mostrada);

        // Each item reversed gives back what it moved.
        shell::PExecutaUnidade(*cx, [&] {
            compras::EstadoGravacaoItem estado;
            const db::Resultado itens = cx->consultar(S("SELECT * FROM NFENTRI WHERE NUMERONF = '500'"));
            for (const db::Linha &l : itens) {
                compras::PDesfazItem(*cx, *e, l, false, estado, portas);
            }
            EXPECT_TRUE(estado.avisos.empty());
            // Reversed again, the ledger row is gone: a warning, and the stock is left alone.
            compras::EstadoGravacaoItem outra;
            compras::PDesfazItem(*cx, *e, itens[0], false, outra, portas);
            ASSERT_EQ(outra.avisos.size(), 1u);
            EXPECT_EQ(outra.avisos[0].texto,
                      S("Atenção: Ao excluir, não foi encontrado o registro na MvGeral \rpara a NF. 500, "
                        "Fornecedor 000012.\rDúvidas, chamar suporte!."));
            cx->executar(S("DELETE FROM NFENTRC WHERE NUMERONF = '500'"));
        });
        EXPECT_EQ(razao("000100", "0000"), S("nenhum"));
        EXPECT_EQ(estoque("000100", "0000"), antes100);
        EXPECT_EQ(estoque("000200", "0001"), antes200);
        // The order as it was, for the next case.
        exec("UPDATE OCITENS SET QUANTENTREGUE = 4 WHERE CODEMPRESA = '01' AND CODITEM = '000100'");
        exec("UPDATE OCITENS SET QUANTENTREGUE = 0 WHERE CODEMPRESA = '01' AND CODGRADE = '0001'");
    }
}

// The order's payables become the entry's instalments in due-date order; none leaves them; a thirteenth
// is refused instead of dropped.
TEST_F(ImportacaoOc, ParcelasDaOrdem)
{
    const auto titulo = [&](int i, const char *venc, const char *valor) {
        cx->executar(
            S("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, "
              "DT_VENCIMENTO, VALORMOV) VALUES ('01', 'DP', :C, '000012', 'OC0000000001', 'D', :V, :X)"),
            {{S("C"), QString::number(i)}, {S("V"), S(venc)}, {S("X"), D(valor)}});
    };
    auto e = entradaComOc();
    e->parcelas[0] = {S("01/01/2026"), D("1"), {}};
    ASSERT_TRUE(compras::PCarregaParcelasOC(*cx, *e, S("OC0000000001"), S("000012")).aceita());
    EXPECT_EQ(e->parcelas[0].valor, D("1")) << "no title: the instalments stay";

    titulo(1, "2026-05-10", "40");
    titulo(2, "2026-04-10", "60");
    ASSERT_TRUE(compras::PCarregaParcelasOC(*cx, *e, S("OC0000000001"), S("000012")).aceita());
    EXPECT_EQ(e->parcelas[0].vencimento, S("10/04/2026"));
    EXPECT_EQ(e->parcelas[0].valor, D("60"));
    EXPECT_EQ(e->parcelas[1].vencimento, S("10/05/2026"));
    EXPECT_EQ(e->parcelas[2].valor, D("0"));

    for (int i = 3; i <= 13; ++i)
        titulo(i, "2026-06-10", "1");
    const shell::Recusa r = compras::PCarregaParcelasOC(*cx, *e, S("OC0000000001"), S("000012"));
    EXPECT_EQ(r.texto, compras::kMsgOcParcelasDemais);
    EXPECT_EQ(e->parcelas[0].valor, D("60")) << "a refused load changes nothing";
}

TEST_F(ImportacaoOc, QuantidadeNegativaZeradaSoNaFilial)
{
    exec("UPDATE OCITENS SET QUANTENTREGUE = -2");
    compras::PZeraQuantEntregueNegativa(*cx, S("1"), S("01"));
    EXPECT_EQ(entregue("01", "000100", "0000"), D("0"));
    EXPECT_EQ(entregue("02", "000100", "0000"), D("-2"));
}

TEST_F(ImportacaoOc, ConferenciaEControlesDoProduto)
{
    EXPECT_FALSE(compras::FOCConferida(*cx, S("000001")));
    exec("INSERT INTO CONFERENCIAOC (NUMEROOC, CODSTATUSCONF) VALUES ('000001', 1)");
    EXPECT_FALSE(compras::FOCConferida(*cx, S("000001")));
    exec("UPDATE CONFERENCIAOC SET CODSTATUSCONF = 2");
    EXPECT_TRUE(compras::FOCConferida(*cx, S("1")));

    exec("UPDATE PRODUTO SET CONTROLELOTE = 'S', CONTROLESERIE = 'S' WHERE CODPROD = '000100'");
    EXPECT_TRUE(compras::FProdutoControlaSerie(*cx, S("000100")));
    EXPECT_FALSE(compras::FProdutoControlaSerie(*cx, S("000200")));
    exec("UPDATE PARAFAT SET CONTROLELOTE = 'N'");
    EXPECT_FALSE(compras::FProdutoControlaLote(*cx, S("000100"))) << "lots not controlled";
    exec("UPDATE PARAFAT SET CONTROLELOTE = 'S'");
    EXPECT_TRUE(compras::FProdutoControlaLote(*cx, S("000100")));
    EXPECT_FALSE(compras::FProdutoControlaLote(*cx, S("000200")));
}

// The order fills the header: a different supplier is replaced with the information, a different term
// asks, the ST and discount come over, the totals from the branch's lines; the partial mode takes the
// freight value and carrier as well and shows "OC".
TEST_F(ImportacaoOc, NumeroAceitoPreencheOCabecalho)
{
    exec("UPDATE OCCABEC SET CODPRAZO = '002', ICMSUBSTIT = 3, DESCONTOVLR = 2, VLRFRETE = 7");
    exec("UPDATE PARAFAT SET IMPORTAROC = 'P'");
    auto e = entradaComOc();
    e->defineTexto(S("CodFornec"), S("000013"));
    e->defineTexto(S("CodPrazo"), S("001"));
    shell::Respostas respostas;
    compras::ResultadoNumeroOc r = compras::NumeroOcExit2(*cx, *e, respostas);
    ASSERT_TRUE(r.recusa.perguntaSimNao) << r.recusa.texto.toStdString();
    EXPECT_EQ(r.recusa.texto, compras::kMsgOcPrazoDiferente);
    ASSERT_EQ(r.avisos.size(), 1u) << "the information comes before the question";
    EXPECT_EQ(r.avisos[0].texto, compras::kMsgOcFornecedorDiferente);
    respostas.responde(compras::kMsgOcPrazoDiferente, false);
    r = compras::NumeroOcExit2(*cx, *e, respostas);

    EXPECT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    EXPECT_EQ(e->texto(S("CodFornec")), S("000012"));
    EXPECT_EQ(e->texto(S("CodPrazo")), S("001")) << "No keeps the typed term";
    EXPECT_EQ(e->texto(S("IcmSubstit")), S("3,00"));
    EXPECT_EQ(e->texto(S("DescVlrNf")), S("2,00"));
    EXPECT_EQ(e->texto(S("Dt_Emissao")), S("15/03/2026"));
    // Lines of branch 01: 10 × 4,50 + 6 × 20 + 3 × 20 = 225; + ST 3 − discount 2.
    EXPECT_EQ(e->texto(S("TotalNf")), S("226,00"));
    EXPECT_EQ(e->texto(S("FreteConhec")), S("7,00"));
    EXPECT_FALSE(r.importacaoCompleta);
    EXPECT_TRUE(e->campo(S("BtMostraOC")).visivel && e->campo(S("BtMostraOC")).habilitado);
}

TEST_F(ImportacaoOc, NumeroDeOrdemRecusadoOuCompleto)
{
    auto e = entradaComOc();
    e->defineTexto(S("NumeroOc"), S("9"));
    shell::Respostas respostas;
    EXPECT_TRUE(compras::NumeroOcExit2(*cx, *e, respostas).recusa.recusada());

    exec("UPDATE PARAFAT SET IMPORTAROC = 'C'");
    e->defineTexto(S("NumeroOc"), S("1"));
    e->defineTexto(S("CodPrazo"), QString());
    const compras::ResultadoNumeroOc r = compras::NumeroOcExit2(*cx, *e, respostas);
    EXPECT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    EXPECT_TRUE(r.importacaoCompleta);
    EXPECT_EQ(e->texto(S("NumeroOc")), S("000001"));
}

TEST_F(ImportacaoOc, ListaDeOrdensAbertasComNomes)
{
    exec(
        "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, CODCOMPRADOR, FECHADO) VALUES ('000002', '000012', '001', "
        "'S')");
    exec("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, CODCOMPRADOR) VALUES ('000003', '000099', '001')");
    const db::Resultado r = compras::FOrdensAbertas(*cx);
    ASSERT_EQ(r.quantidade(), 1) << "closed and supplier-less orders left out";
    EXPECT_EQ(r[0].texto(u"NUMEROOC"), S("000001"));
    EXPECT_EQ(r[0].texto(u"NOMEF"), S("FORNECEDOR 12"));
    EXPECT_EQ(r[0].texto(u"NOMEC"), S("ANA"));
}

namespace {

compras::SelecaoItensOc selecao(db::Conexao &cx, const EntradaProdutos &e, const char *controleGrade = "S")
{
    cx.executar(S("UPDATE PARAFAT SET CONTROLEGRADE = :G"), {{S("G"), S(controleGrade)}});
    return compras::SelecaoItensOc::FMonta(cx, e);
}

} // namespace

// With grade control the grid has the grade column and marks only the line delivered exactly; without it
// seven columns and a line delivered beyond its quantity is marked too.
TEST_F(ImportacaoOc, SelecaoMontaAsLinhasDaFilial)
{
    exec("UPDATE OCITENS SET QUANTENTREGUE = 7 WHERE CODITEM = '000200' AND CODGRADE = '0001'");
    auto e = entradaComOc();
    compras::SelecaoItensOc s = selecao(*cx, *e);
    EXPECT_EQ(s.titulo(), S("Itens - Ordem de Compra Nº 000001"));
    ASSERT_EQ(s.linhas().size(), 3u);
    EXPECT_EQ(s.titulos().size(), 8);
    EXPECT_EQ(s.celula(0, 3), S("0000 - GRADE PADRÃO"));
    EXPECT_EQ(s.celula(1, 3), S("0001")) << "a grade the register lacks shows its code";
    EXPECT_EQ(s.celula(0, 4), S("10,000"));
    EXPECT_EQ(s.celula(0, 5), S("4,50"));
    EXPECT_EQ(s.celula(0, 7), S("45,00"));
    EXPECT_EQ(s.celula(1, 0), S("")) << "over-delivered grade line stays selectable";
    EXPECT_EQ(s.celula(2, 0), compras::kMarcaEntregue);
    EXPECT_TRUE(s.FAlternaMarca(*cx, 1).avisos.at(0).texto == compras::kMsgOcSemSaldoProdutoGrade);
    EXPECT_EQ(s.celula(1, 0), S(""));

    compras::SelecaoItensOc semGrade = selecao(*cx, *e, "N");
    EXPECT_EQ(semGrade.titulos().size(), 7);
    EXPECT_EQ(semGrade.celula(1, 0), compras::kMarcaEntregue);
    EXPECT_EQ(semGrade.celula(0, 3), S("10,000"));
}

// Balance 100 with a tolerance of 10 %: 90 to 110 accepted, 89 and 111 refused naming the range; under 1 %
// any positive number; "1.5" is one and a half as every typed number; letters are no quantity.
TEST_F(ImportacaoOc, SelecaoQuantidadeDentroDaTolerancia)
{
    exec("UPDATE OCITENS SET QUANTIDADE = 104 WHERE CODITEM = '000100' AND CODEMPRESA = '01'");
    const QString faixa =
        S("Quantidade informada inválida.\rO saldo disponível para importação está entre 90 e 110.");
    struct Caso
    {
        const char *tolerancia, *digitado;
        QString recusa;
    };
    const Caso casos[] = {
        {"10", "90", {}},
        {"10", "110", {}},
        {"10", "100,5", {}},
        {"10", "89", faixa},
        {"10", "111", faixa},
        {"0.5", "150", {}},
        {"0.5", "1.5", {}},
        {"10", "abc", S("Quantidade informada é inválida!\rO saldo disponível é : 100.")},
        {"0.5", "0", S("Quantidade informada é inválida!\rO saldo disponível é : 100.")},
    };
    auto e = entradaComOc();
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tolerancia) + " " + c.digitado);
        cx->executar(S("UPDATE PARAFAT SET PERCTOLQTDEOC = :T"), {{S("T"), D(c.tolerancia)}});
        compras::SelecaoItensOc s = selecao(*cx, *e);
        const compras::SelecaoItensOc::Marcacao m = s.FAlternaMarca(*cx, 0);
        ASSERT_TRUE(m.pedeQuantidade);
        EXPECT_EQ(m.proposta, S("100"));
        const shell::Recusa r = s.FInformaQuantidade(*cx, 0, S(c.digitado));
        EXPECT_EQ(r.texto, c.recusa);
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(shell::FValorDigitado(s.linhas()[0].quantidade, 3),
                      *shell::FLeNumeroDigitado(QString::fromUtf8(c.digitado), 3));
        }
    }
}

// A product the entry holds, a lot product, blocked quantities and a cancelled box.
TEST_F(ImportacaoOc, SelecaoMarcasRecusadas)
{
    auto e = entradaComOc();
    compras::SelecaoItensOc s = selecao(*cx, *e);
    s.defineItensDaEntrada({{S("000200"), S("0001")}});
    EXPECT_EQ(s.FAlternaMarca(*cx, 1).avisos.at(0).texto, compras::kMsgProdutoJaNaNota);
    EXPECT_EQ(s.celula(1, 0), S(""));

    exec("UPDATE PARAFAT SET CONTROLELOTE = 'S'");
    exec("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000100'");
    EXPECT_EQ(s.FAlternaMarca(*cx, 0).avisos.at(0).texto, compras::kMsgProdutoControlaLoteOc);
    EXPECT_EQ(s.celula(0, 0), S(""));
    exec("UPDATE PRODUTO SET CONTROLELOTE = 'N'");

    compras::SelecaoItensOc::Marcacao m = s.FAlternaMarca(*cx, 0);
    ASSERT_TRUE(m.pedeQuantidade);
    EXPECT_EQ(s.PCancelaQuantidade(0).at(0).texto, compras::kMsgOcOperacaoCancelada);
    EXPECT_EQ(s.celula(0, 0), S(""));
    EXPECT_EQ(s.linhas()[0].quantidade, S("0"));

    s.defineRegras(true, Decimal());
    m = s.FAlternaMarca(*cx, 0);
    EXPECT_FALSE(m.pedeQuantidade);
    EXPECT_EQ(m.avisos.at(0).texto, compras::kMsgOcQuantidadeBloqueada);
    EXPECT_EQ(s.linhas()[0].quantidade, S("6"));
    s.FAlternaMarca(*cx, 0);
    EXPECT_EQ(s.celula(0, 0), S("")) << "a second double click unmarks";
}

// "Importar Todos" takes every open balance but leaves what a single mark would refuse: the delivered and
// over-delivered lines, the entry's own products and the lot products (said once).
TEST_F(ImportacaoOc, SelecaoImportarTodos)
{
    teste::linhaOc(*cx, "01", "000200", "0003", "2", "5", "20");
    cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, CONTROLELOTE) VALUES "
                   "('000300', 'TINTA', 'UN', 0, 'S')"));
    teste::linhaOc(*cx, "01", "000300", "0000", "4", "0", "3");
    teste::linhaOc(*cx, "01", "000301", "0000", "4", "0", "3");
    exec("UPDATE PARAFAT SET CONTROLELOTE = 'S'");
    auto e = entradaComOc();
    compras::SelecaoItensOc s = selecao(*cx, *e);
    s.defineItensDaEntrada({{S("000200"), S("0001")}});
    ASSERT_EQ(s.linhas().size(), 5u) << "a line without its product is not offered";
    const std::vector<shell::Aviso> avisos = s.PImportaTodos(*cx);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].texto, compras::kMsgProdutoControlaLoteOc);
    QStringList marcas, quantidades;
    for (const auto &l : s.linhas()) {
        marcas << l.marca;
        quantidades << l.quantidade;
    }
    EXPECT_EQ(marcas, (QStringList{S("*"), S(""), S("-------"), S(""), S("")}));
    EXPECT_EQ(quantidades, (QStringList{S("6"), S("0"), S("0"), S("0"), S("0")}));
    EXPECT_EQ(s.FLinhasAbertasNaoMarcadas(), 3);
}

// A chosen line into the items page, its price and discount in the local currency (as the complete import).
TEST_F(ImportacaoOc, SelecaoPreencheOItemNaMoedaLocal)
{
    exec("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('02', 'M')");
    exec("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '2026-03-01', 2)");
    exec("UPDATE OCITENS SET CODMOEDA = '02' WHERE CODITEM = '000100'");
    auto e = entradaComOc();
    compras::SelecaoItensOc s = selecao(*cx, *e);
    ASSERT_TRUE(s.FAlternaMarca(*cx, 0).pedeQuantidade);
    ASSERT_TRUE(s.FInformaQuantidade(*cx, 0, S("5")).aceita());
    compras::PPreencheItemDaOc(*cx, *e, s.linhas()[0]);
    const Decimal esperado =
        shell::FConverteMoedaValor(*cx, sessao, S("01"), S("02"), S("15/03/2026"), D("5"));
    EXPECT_NE(esperado, D("5"));
    EXPECT_EQ(shell::FValorDigitado(e->texto(S("PrecoNf"))), shell::FArredonda(2, esperado));
    EXPECT_EQ(e->texto(S("Quantidade")), S("5,000"));
    EXPECT_EQ(e->ListaGrades, (QStringList{S("0000#5,000")}));
    EXPECT_EQ(e->texto(S("TipoFisc")), S("2"));
    EXPECT_EQ(e->texto(S("CFOP")), S("1102"));
    EXPECT_EQ(e->modoItem, ModoTela::Inclusao);
}

// The write of an item of the order checks the line's balance under its lock: nothing left, or more than
// the tolerance allows, refuses; a product the order does not hold passes.
TEST_F(ImportacaoOc, SaldoConferidoNaGravacaoDoItem)
{
    exec("UPDATE PARAFAT SET PERCTOLQTDEOC = 10, DECIMAISQTDEENT = 3");
    const auto confere = [&](const char *prod, const char *grade, const char *q) -> QString {
        try {
            shell::PExecutaUnidade(
                *cx, [&] { compras::PConfereSaldoOc(*cx, S("000001"), S("01"), S(prod), S(grade), D(q)); });
        } catch (const shell::ErroNegocio &x) {
            return x.texto();
        }
        return {};
    };
    EXPECT_EQ(confere("000100", "0000", "6.6"), QString());
    EXPECT_EQ(confere("000100", "0000", "6.7"),
              S("Quantidade informada inválida.\rO saldo disponível para importação está entre 5,4 e 6,6."));
    EXPECT_EQ(confere("000200", "0002", "1"), compras::kMsgOcSemSaldoProduto);
    EXPECT_EQ(confere("000999", "0000", "50"), QString());
    EXPECT_EQ(confere("000200", "0002", "0"), QString()) << "a write that adds nothing";
}

// Only the lines of type "A" of the branch count, every grade of the product; no order gives nothing.
TEST_F(ImportacaoOc, QuantidadeEValorDaOrdem)
{
    exec("UPDATE OCITENS SET ALIQIPI = 10 WHERE CODITEM = '000100'");
    teste::linhaOc(*cx, "01", "000200", "0003", "100", "0", "1");
    exec("UPDATE OCITENS SET TIPOITEM = 'S' WHERE CODGRADE = '0003'");
    EXPECT_EQ(compras::FQuantidadeOC(*cx, S("01"), S("000001"), S("000200")), D("9"));
    EXPECT_EQ(compras::FQuantidadeOC(*cx, S("01"), S(" "), S("000200")), D("0"));
    // 10 × 5 + 10 % IPI, 6 × 20, 3 × 20, 100 × 1: the discounts left out.
    EXPECT_EQ(compras::FTotalOC(*cx, sessao, S("01"), S("000001")), D("335"));
    EXPECT_EQ(compras::FTotalOC(*cx, sessao, S("01"), S("")), D("0"));
    auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "500");
    exec("UPDATE PARACMP SET PAGARESTOQUEPELAOC = 'S'");
    EXPECT_FALSE(compras::FPagarEstoquePelaOC(*cx, *e)) << "no order on the entry";
}

// Instalments 60/40 of an invoice of 100 and an order worth 150 owe 30 and 20 of PARACMP.TIPODOCUMENTO2;
// an order worth the invoice to the cent, or without the setting, owes nothing more.
TEST_F(ImportacaoOc, ParcelasDaDiferencaDaOrdem)
{
    exec("DELETE FROM OCITENS");
    teste::linhaOc(*cx, "01", "000100", "0000", "10", "0", "15");
    exec("DELETE FROM PARACMP");
    exec("INSERT INTO PARACMP (PAGARESTOQUEPELAOC, TIPODOCUMENTO2) VALUES ('S', 'DF')");
    auto e = entradaComOc();
    e->defineTexto(S("NumeroOc"), S("000001"));
    e->defineTexto(S("TotalNf"), S("100,00"));
    e->parcelas[0] = {S("10/04/2026"), D("60"), S("A")};
    e->parcelas[1] = {S("10/05/2026"), D("40"), S("B")};
    const std::optional<compras::DiferencaOC> p = compras::FParcelasDiferencaOC(*cx, *e, S("NF"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->valor, D("50"));
    EXPECT_EQ(p->tipoDocumento, S("DF"));
    EXPECT_EQ(p->parcelas[0].valor, D("30"));
    EXPECT_EQ(p->parcelas[1].valor, D("20"));
    EXPECT_EQ(p->parcelas[1].tipoDocumento, S("DF"));
    EXPECT_EQ(p->parcelas[1].vencimento, S("10/05/2026"));

    e->defineTexto(S("TotalNf"), S("150,00"));
    EXPECT_FALSE(compras::FParcelasDiferencaOC(*cx, *e, S("NF")));
    e->defineTexto(S("TotalNf"), S("100,00"));
    exec("UPDATE PARACMP SET PAGARESTOQUEPELAOC = 'N'");
    EXPECT_FALSE(compras::FParcelasDiferencaOC(*cx, *e, S("NF")));
}

// Cost by the order: the line's and the header's values, the invoice-only ones at 0 (the freight-bill type
// blank), MF_PERCRATEIO over the order's goods; a product the order lacks takes the invoice's variables.
TEST_F(ImportacaoOc, VariaveisDoCustoPelaOrdem)
{
    exec("UPDATE PARAFAT SET CUSTOPELAOC = 'S'");
    exec("UPDATE OCCABEC SET ICMSUBSTIT = 4, ENCARGOS = 6, DESCONTOVLR = 1, VLRFRETE = 2");
    exec("UPDATE OCITENS SET ALIQIPI = 10, ALIQICMS = 18 WHERE CODITEM = '000100'");
    const auto linha = [&](const char *sql) { return cx->consultar(S(sql)).primeira(); };
    // The stored rows of an entry of the order (the loader reads them as the save left them).
    exec("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMEROOC, TOTALNF, CIFFOB) VALUES ('01', "
         "'000012', '777', '000001', 999, 'F')");
    exec("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, PRECOUNIDSAIDA) VALUES "
         "('01', '000012', '777', '000100', '0000', 7)");
    exec("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, PRECOUNIDSAIDA) VALUES "
         "('01', '000012', '777', '000999', '0000', 7)");
    const db::Linha cab = linha("SELECT * FROM NFENTRC WHERE NUMERONF = '777'");
    const db::Linha item = linha("SELECT * FROM NFENTRI WHERE NUMERONF = '777' AND CODPROD = '000100'");
    const db::Linha produto = linha("SELECT * FROM PRODUTO WHERE CODPROD = '000100'");
    auto e = entradaComOc();
    const compras::VariaveisCusto v = compras::PCarregaVariaveisCusto(*cx, *e, cab, item, produto);
    const auto d = [&v](const char *n) { return std::get<Decimal>(v.at(S(n))); };
    EXPECT_EQ(d("MF_PRECONF"), D("5"));
    EXPECT_EQ(d("MF_DESCVLR"), D("0.5"));
    EXPECT_EQ(d("MF_QTDUNIDSAIDA"), D("10"));
    EXPECT_EQ(d("MF_BASEICM"), D("100"));
    // Goods 50 + 120 + 60 = 230, IPI 5, freight 2, ST 4.
    EXPECT_EQ(d("MF_TOTALNF"), D("241"));
    EXPECT_EQ(d("MF_TOTALICM"), D("9"));
    EXPECT_EQ(d("MF_ICMSTFORANF"), D("0"));
    EXPECT_EQ(std::get<QString>(v.at(S("MF_TIPOFRETECONHEC"))), S(""));
    EXPECT_EQ(std::get<QString>(v.at(S("MF_PRODUTOSTENTRADA"))), S("N"));
    // (5 − 0,5) × 10 × 1,1 over 241 − 6 − 0 − 2 − 4 + 1 = 230.
    EXPECT_EQ(shell::FArredonda(6, d("MF_PERCRATEIO")), D("0.215217"));

    const db::Linha outro = linha("SELECT * FROM NFENTRI WHERE NUMERONF = '777' AND CODPROD = '000999'");
    const compras::VariaveisCusto nf = compras::PCarregaVariaveisCusto(*cx, *e, cab, outro, produto);
    EXPECT_EQ(std::get<Decimal>(nf.at(S("MF_PRECONF"))), D("7"));
    EXPECT_EQ(std::get<QString>(nf.at(S("MF_TIPOFRETECONHEC"))), S("F"));

    // The cost port evaluates the formula over those variables: the order's net price under CUSTOPELAOC,
    // the invoice's otherwise.
    e->parametros().formulaPC = S("MF_PRECONF - MF_DESCVLR");
    for (const auto &[pelaOc, custo] : {std::pair{"S", "4.5"}, std::pair{"N", "7"}}) {
        exec((std::string("UPDATE PARAFAT SET CUSTOPELAOC = '") + pelaOc + "'").c_str());
        EXPECT_EQ(compras::FPrecoCustoItem(*cx, *e, compras::VarianteCusto::Formula, cab, item, produto),
                  D(custo))
            << pelaOc;
    }
}
