// The invoicing transaction on a fixture order of the entry: the invoices it writes and how they
// split, the order's status, printing off, a failure halfway (also on the remote NF database), the
// steps after the commit and a second invoicing of the same order.
#include "billing/faturamento/ExecucaoFaturamento.h"

#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/tests/support/EntradaNotaFalsa.h"
#include "billing/faturamento/ContabilFatura.h"
#include "billing/faturamento/ImportacaoFatura.h"
#include "billing/faturamento/tests/support/PassosFaturaFalsos.h"
#include "billing/regras/EstoqueEntrada.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/TextosAvisos.h"

#include <QDir>
#include <QFile>

namespace {

using namespace faturamento;

class EntradaFalsa : public teste::EntradaNotaFalsa
{
public:
    EntradaFalsa() : EntradaNotaFalsa(QStringLiteral("00000050"))
    {
        cab.vendedor.texto = QStringLiteral("0001");
        cab.data.texto = QStringLiteral("10/03/2026");
    }
};

class PerguntasFalsas : public PerguntasFatura
{
public:
    bool confirma(const QString &texto) override
    {
        perguntas << texto;
        return sim;
    }
    bool liberaSaltoNumeracao(db::Conexao &, const ContextoNumeracaoNF &, const QString &) override
    {
        return libera;
    }
    void informa(const shell::Aviso &a) override
    {
        informados << a.texto;
        if (aoInformar)
            aoInformar();
    }
    bool sim = true, libera = false;
    QStringList perguntas, informados;
    std::function<void()> aoInformar;
};

// The steps after the commit, counted; `falhaImpressao` throws from the print step that many times.
class PosFalso : public teste::PosFaturamentoFalso
{
public:
    bool imprime(const ModeloFatura &, const EstadoFaturamento &e) override
    {
        ++impressoes;
        if (falhaImpressao > 0) {
            --falhaImpressao;
            throw shell::ErroNegocio(S("Impressora desligada."));
        }
        notasImpressas = e.notas;
        return true;
    }
    // Each invoice's transfer XML, named by its number, in the folder the step gives.
    MontaXmlNota montaXml(const ModeloFatura &) override
    {
        return [this](const QString &numNf, const QString &, const QString &pasta) {
            xmls << numNf;
            QFile arquivo(QDir(pasta).filePath(FArquivoXmlNota(numNf)));
            if (arquivo.open(QIODevice::WriteOnly))
                arquivo.write(QByteArray("<NFe>") + numNf.toUtf8() + QByteArray("</NFe>"));
        };
    }
    // A step that leaves a transaction of its own open behind it.
    void boletos(ModeloFatura &f, const EstadoFaturamento &) override
    {
        if (deixaTransacao) {
            f.conexao().iniciarTransacao();
            f.conexao().executar(S("UPDATE PEDIDOC SET OBSERVACAO1 = 'SOLTA'"));
        }
    }
    void rateio(const ModeloFatura &, const QString &tipoDocto, const QString &numOrd,
                const QString &cliente) override
    {
        rateios << tipoDocto + S("|") + numOrd + S("|") + cliente;
    }
    bool deixaTransacao = false;
    QStringList rateios;
    int impressoes = 0, falhaImpressao = 0;
    QStringList notasImpressas, xmls;
};

// The order's recipient row as the NF-e's step leaves it, on its last invoice (the transfer XML of
// that invoice goes there).
class PassosComComplemento : public teste::PassosFaturaFalsos
{
public:
    void complementoDaNota(db::Conexao &cx, const ModeloFatura &f, const QString &numNf,
                           const QString &serie) override
    {
        cx.executar(
            S("UPDATE OR INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE) VALUES ('01', :P, :N, "
              ":S) MATCHING (CODEMPRESA, CODPEDIDO)"),
            {{S("P"), f.entrada().cabecalho().pedido.texto}, {S("N"), numNf}, {S("S"), serie}});
    }
};

class Faturamento : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        pedido("00000050");
        // The titles' document types a station sets (the run refuses blank ones).
        exec("UPDATE PARAFAT SET TIPODOCTONF = 'NF', TIPODOCTOPED = 'PD'");
        exec("UPDATE CLIENTE SET ENDERECO = 'RUA A', CODCIDADE = '31062', CGCCPF = '52998224725' WHERE "
             "CODCLIENTE = '00000007'");
        // A transfer between own branches: each invoice keeps its unsigned XML.
        daOperacao("001", "TRANSFENTREFILIAIS", db::Valor(std::int64_t(1)));
        exec("DELETE FROM TABULANF");
        exec("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, 'Qtd. De "
             "Itens', 10, "
             "'S')");
        itens(2);
    }
    void itens(int n, int desde = 1)
    {
        for (int i = desde; i < desde + n; ++i) {
            const QString cod = QString::number(i).rightJustified(6, QLatin1Char('0'));
            exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES (:C, 'PRODUTO', "
                   "'UN', 0)"),
                 {{S("C"), cod}});
            teste::insereItemNF(*cx, chave("00000050"), cod, D("2"), D("10"), D("0"));
        }
        exec("UPDATE PEDIDOI SET QTDEUNIDPADRAO = QUANTIDADE, UNIDADESAIDA = 'UN', CFOP = '5102'");
    }
    std::unique_ptr<ModeloFatura> fatura()
    {
        auto f = std::make_unique<ModeloFatura>(entrada, *cx, sessao, S("3"));
        f->FormCreate(QDate(2026, 3, 10));
        f->FormActivate();
        f->KbmCliente.endereco = S("RUA A");
        f->KbmCliente.estado = S("MG");
        f->KbmCliente.codCidade = S("31062");
        f->CodTranspt = S("0001");
        f->totais.OutrasDespesas = D("5");
        f->totais.Seguro = D("3");
        f->totais.DescontoVlr = D("1");
        f->QtdVolumes = D("4");
        return f;
    }
    ResultadoFaturamento fatura(ModeloFatura &f)
    {
        ExecucaoFaturamento run(perguntas, passos, pos);
        run.habilitaOk = [this](bool h) { ok << h; };
        if (aposNota)
            run.aposNota = aposNota;
        return run.fatura(f);
    }
    QStringList notas(db::Conexao &c)
    {
        return teste::linhasTexto(
            c,
            S("SELECT NUMNF, SERIE, OUTRASDESPESAS, SEGURO, DESCONTOVLR, QTDVOLUMES, CANCELADO FROM NFSAIDC "
              "ORDER BY NUMNF"));
    }
    QString faturado()
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT FATURADO, DATAFATURA FROM PEDIDOC WHERE CODPEDIDO = '00000050'"))
            .join(S(";"));
    }

    EntradaFalsa entrada;
    PerguntasFalsas perguntas;
    PassosComComplemento passos;
    PosFalso pos;
    std::function<void(db::Conexao &, int)> aposNota;
    QList<bool> ok;
};

TEST_F(Faturamento, OneInvoiceWithItsItemsTransportAndTheOrderInvoiced)
{
    auto f = fatura();
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    EXPECT_TRUE(r.gravado);
    EXPECT_TRUE(r.fecha);
    EXPECT_EQ(notas(*cx), QStringList{S("00000001|U|5.0000|3.0000|1.0000|4.0000|N")});
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT NUMNF, CODPROD, QUANTIDADE, PRECOUNIT FROM NFSAIDI ORDER BY CODPROD")),
              (QStringList{S("00000001|000001|2.0000|10.0000"), S("00000001|000002|2.0000|10.0000")}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF, CODTRANSP, QTDVOLUMES FROM TRANSPNF")),
              QStringList{S("00000001|0001|4.0000")});
    EXPECT_EQ(faturado(), S("S|10/03/2026"));
    EXPECT_EQ(f->NumNotaFiscal, S("00000001"));
    EXPECT_EQ(pos.notasImpressas, QStringList{S("00000001")});
    EXPECT_EQ(ok, (QList<bool>{false}));
}

// 25 lines at 10 a form make 3 invoices, 20 make 2: consecutive numbers, each with its own NUMORD,
// the header values of the form on the first only.
TEST_F(Faturamento, LinesSplitIntoConsecutiveInvoices)
{
    struct Caso
    {
        int itens;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {25,
         {S("00000001|U|5.0000|3.0000|1.0000|4.0000|N"), S("00000002|U|0.0000|0.0000|0.0000|0.0000|N"),
          S("00000003|U|0.0000|0.0000|0.0000|0.0000|N")}},
        {20, {S("00000001|U|5.0000|3.0000|1.0000|4.0000|N"), S("00000002|U|0.0000|0.0000|0.0000|0.0000|N")}},
    };
    for (const Caso &c : casos) {
        SetUp();
        itens(c.itens - 2, 3);
        auto f = fatura();
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
        EXPECT_EQ(notas(*cx), c.esperadas) << c.itens;
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDI")),
                  QStringList{QString::number(c.itens)});
        QStringList numOrds = r.estado.numOrds;
        numOrds.removeDuplicates();
        EXPECT_EQ(numOrds.size(), c.esperadas.size()) << "each invoice its own NUMORD";
        EXPECT_EQ(pos.xmls, r.estado.notas) << "each invoice's transfer step with its own number";
        const QString ultima = r.estado.notas.last();
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF, XMLNAOASSINADO FROM COMPLNF")),
                  QStringList{ultima + S("|<NFe>") + ultima + S("</NFe>")})
            << "the file of that invoice's own number";
        pos.xmls.clear();
    }
}

// What a layout or setting adds to the items' lines changes how many invoices the order makes: the
// ANVISA line of each product with ANVISA data, the free description cut to its width.
TEST_F(Faturamento, LinesBelowTheItemsSplitTheOrder)
{
    struct Caso
    {
        const char *nome;
        std::function<void(Faturamento &)> prepara;
        int notas;
    };
    const Caso casos[] = {
        {"sem linhas extras", [](Faturamento &) {}, 1},
        {"anvisa",
         [](Faturamento &t) {
             t.parametro("PARAFAT", "USAANVISA", "S");
             t.exec("UPDATE PRODUTO SET CAMPOLIVRE1 = 'MS 123'");
         },
         2},
        {"anvisa desligada", [](Faturamento &t) { t.exec("UPDATE PRODUTO SET CAMPOLIVRE1 = 'MS 123'"); }, 1},
        {"descricao avulsa",
         [](Faturamento &t) {
             t.exec(
                 "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (2, 'DESCRICAO "
                 "AVULSA', 4, 'S')");
             t.exec("UPDATE PRODUTO SET DESCRICAO = 'PRODUTO LONGO'");
         },
         3},
    };
    for (const Caso &c : casos) {
        SetUp();
        itens(4, 3); // six items at 10 lines a form
        c.prepara(*this);
        auto f = fatura();
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.recusa.aceita()) << c.nome << ": " << r.recusa.texto.toStdString();
        EXPECT_EQ(r.estado.notas.size(), c.notas) << c.nome;
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDI")), QStringList{S("6")}) << c.nome;
    }
}

// "Gera Nota Unica": one invoice over as many forms as its items fill, each item on its form's page
// and number, the running form number moved on; with "SubTotalizar ICMS" the items by tax and rate,
// a subtotal line before each.
TEST_F(Faturamento, SingleInvoiceRunsOverItsForms)
{
    struct Caso
    {
        bool subtotal;
        QStringList paginas;
    };
    const Caso casos[] = {
        {false, {S("1|7|10"), S("2|8|10"), S("3|9|5")}},
        {true, {S("1|7|8"), S("2|8|10"), S("3|9|7")}},
    };
    for (const Caso &c : casos) {
        SetUp();
        itens(23, 3);
        exec("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (2, 'Gera Nota "
             "Unica', "
             "0, 'S')");
        if (c.subtotal) {
            exec("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (3, "
                 "'SubTotalizar "
                 "ICMS', 0, 'S')");
            exec("UPDATE PEDIDOI SET CODTRIBUT = '00', ALIQICM = 18");
            exec("UPDATE PEDIDOI SET CODTRIBUT = '00', ALIQICM = 12 WHERE CODPROD > '000020'");
        }
        parametro("PARATLM", "NUMFORMULARIO", db::Valor(std::int64_t(7)));
        auto f = fatura();
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
        EXPECT_EQ(r.estado.notas, QStringList{S("00000001")}) << c.subtotal;
        EXPECT_EQ(
            teste::linhasTexto(*cx, S("SELECT PAGINA, NUMFORMULARIO, COUNT(*) FROM NFSAIDI GROUP BY PAGINA, "
                                      "NUMFORMULARIO ORDER BY PAGINA")),
            c.paginas)
            << c.subtotal;
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMFORMULARIO FROM PARATLM")), QStringList{S("10")})
            << c.subtotal;
    }
}

// The services layout: the goods fill the item lines, the services their own lines side by side,
// an invoice taking the services while their lines fit.
TEST_F(Faturamento, ServicesLayoutWritesTheServicesOnTheirOwnLines)
{
    itens(3, 3); // five items
    exec("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD >= '000003'");
    exec(
        "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (2, 'Serviços', 0, 'S')");
    exec("INSERT INTO TABULASERVICO (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, "
         "'QuantidadeItens', 2, 'S')");
    exec(
        "INSERT INTO TABULASERVICO (POSICAO, NOME, LINHA, TAMANHO, SELECIONADO_IMPRESSO, DADOPRODUTO) VALUES "
        "(2, 'Codigo', 0, 6, 'S', 'S')");
    auto f = fatura();
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF, CODPROD FROM NFSAIDI ORDER BY NUMNF, CODPROD")),
              (QStringList{S("00000001|000001"), S("00000001|000002"), S("00000001|000003"),
                           S("00000001|000004"), S("00000002|000005")}));

    // Without the services' own count the layout cannot be used.
    SetUp();
    exec(
        "INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (2, 'Serviços', 0, 'S')");
    auto g = fatura();
    EXPECT_EQ(
        fatura(*g).recusa.texto,
        S("A operação será cancelada.\rMotivo: Não localizou o campo \"QuantidadeItens\" do tabulador de "
          "Serviços de NF.\rNão será possível gerar esta Nota Fiscal."));
}

// An order from a quote printed with its proposal: each invoice takes the quote's descriptions up to
// 33 lines, and the quote is marked with the invoice; a quote without descriptions is refused.
TEST_F(Faturamento, ProposalOrderSplitsByTheQuotesDescriptions)
{
    parametro("PARATLM", "ORCCOMPROPOSTA", "S");
    exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC) VALUES ('01', '00000009')");
    exec("UPDATE PEDIDOC SET CODORC = '00000009', CODEMPRESAORC = '01'");
    {
        auto f = fatura();
        const ResultadoFaturamento r = fatura(*f);
        EXPECT_EQ(
            r.recusa.texto,
            S("A operação será cancelada.\rMotivo: Sua Nota Fiscal não poderá ser impressa. O orçamento "
              "00000009 não possui descrição correta para seus ítens. Favor verificar."));
        EXPECT_TRUE(notas(*cx).isEmpty());
    }
    // Twenty lines each before "UNITARIO": two descriptions do not fit one form.
    QStringList vinte;
    for (int i = 0; i < 20; ++i)
        vinte << S("LINHA %1").arg(i);
    for (const char *prod : {"000001", "000002"})
        exec(S("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, DESCLIVRE) VALUES ('01', "
               "'99', "
               "'00000009', :C, :D)"),
             {{S("C"), S(prod)}, {S("D"), vinte.join(QLatin1Char('\n')) + S("\nUNITARIO 10,00")}});
    auto f = fatura();
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    EXPECT_EQ(r.estado.notas, (QStringList{S("00000001"), S("00000002")}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT TIPOPEDIDOEXP, CODPEDIDOEXP FROM ORCCABE")),
              QStringList{S("NF|00000002")});
}

TEST_F(Faturamento, PrintingOffInvoicesTheOrderWithoutInvoice)
{
    auto f = fatura();
    f->Imprimir = false;
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    EXPECT_TRUE(notas(*cx).isEmpty());
    EXPECT_EQ(faturado(), S("S|10/03/2026"));
    EXPECT_FALSE(r.estado.numOrd.isEmpty());
}

// A failure in the second invoice rolls back the first and the order's writes; OK comes back.
TEST_F(Faturamento, FailureInTheSecondInvoiceLeavesNothing)
{
    itens(13, 3);
    aposNota = [](db::Conexao &, int k) {
        if (k == 2)
            throw shell::ErroNegocio(S("Falha simulada."));
    };
    auto f = fatura();
    const ResultadoFaturamento r = fatura(*f);
    EXPECT_EQ(r.recusa.texto, S("A operação será cancelada.\rMotivo: Falha simulada."));
    EXPECT_FALSE(r.gravado);
    EXPECT_TRUE(notas(*cx).isEmpty());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT * FROM NFSAIDI")).isEmpty());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT * FROM TRANSPNF")).isEmpty());
    EXPECT_EQ(faturado(), S("N|"));
    EXPECT_EQ(ok, (QList<bool>{false, true}));
    EXPECT_EQ(pos.impressoes, 0);

    // Nothing of the failed run is kept: the next one starts from number 1 again.
    aposNota = {};
    const ResultadoFaturamento outra = fatura(*f);
    ASSERT_TRUE(outra.recusa.aceita()) << outra.recusa.texto.toStdString();
    EXPECT_EQ(outra.estado.notas, (QStringList{S("00000001"), S("00000002")}));
}

// With the remote NF database the invoices and their numbers go there, the order stays here, and
// both commit together or neither does.
TEST_F(Faturamento, RemoteNfDatabaseCommitsWithTheMainOne)
{
    teste::BancoTeste bancoRemoto;
    auto remota = bancoRemoto.conectar();
    entrada.remota = remota.get();
    itens(13, 3);
    aposNota = [](db::Conexao &nf, int k) {
        if (k == 2) {
            // The remote database refuses the second invoice's header a second time.
            nf.executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000002', 'U')"));
        }
    };
    auto f = fatura();
    const ResultadoFaturamento r = fatura(*f);
    EXPECT_TRUE(r.recusa.texto.startsWith(S("A operação será cancelada.\rMotivo: ")))
        << r.recusa.texto.toStdString();
    EXPECT_TRUE(notas(*remota).isEmpty());
    EXPECT_TRUE(teste::linhasTexto(*remota, S("SELECT * FROM NUMERNF")).isEmpty());
    EXPECT_EQ(faturado(), S("N|"));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_FALSE(remota->emTransacao());

    aposNota = {};
    const ResultadoFaturamento outra = fatura(*f);
    ASSERT_TRUE(outra.recusa.aceita()) << outra.recusa.texto.toStdString();
    EXPECT_EQ(notas(*remota).size(), 2);
    EXPECT_TRUE(notas(*cx).isEmpty()) << "no invoice on the main database";
    EXPECT_EQ(faturado(), S("S|10/03/2026"));
}

// Printing off writes no invoice: a failed step after the commit names the order, not a number no
// invoice has.
TEST_F(Faturamento, FailedStepWithoutInvoiceNamesTheOrder)
{
    pos.falhaImpressao = 1;
    auto f = fatura();
    f->Imprimir = false;
    const ResultadoFaturamento r = fatura(*f);
    EXPECT_TRUE(r.gravado);
    EXPECT_TRUE(r.pendente);
    EXPECT_EQ(r.recusa.texto,
              S("O faturamento do pedido 00000050 foi gravado sem nota fiscal, mas não foi possível concluir "
                "a emissão dos documentos.\rMotivo: Impressora desligada.\rPressione OK para executar "
                "novamente o que falta."));
    EXPECT_TRUE(notas(*cx).isEmpty());
    EXPECT_EQ(faturado(), S("S|10/03/2026"));
}

// After the commit a failed step says the invoicing is kept; OK runs what is left, never again the
// transaction.
TEST_F(Faturamento, FailedStepAfterTheCommitRunsAgainFromTheForm)
{
    pos.falhaImpressao = 1;
    auto f = fatura();
    PerguntasFalsas perguntas2;
    ExecucaoFaturamento run(perguntas2, passos, pos);
    const ResultadoFaturamento r = run.fatura(*f);
    EXPECT_TRUE(r.gravado);
    EXPECT_TRUE(r.pendente);
    EXPECT_FALSE(r.fecha);
    EXPECT_FALSE(r.recusa.texto.contains(S("A operação será cancelada")));
    EXPECT_EQ(
        r.recusa.texto,
        S("O faturamento foi gravado (nota(s) 00000001), mas não foi possível concluir a emissão dos "
          "documentos.\rMotivo: Impressora desligada.\rPressione OK para executar novamente o que falta."));
    EXPECT_EQ(notas(*cx).size(), 1);

    const ResultadoFaturamento de_novo = run.fatura(*f);
    EXPECT_TRUE(de_novo.recusa.aceita()) << de_novo.recusa.texto.toStdString();
    EXPECT_TRUE(de_novo.fecha);
    EXPECT_EQ(pos.impressoes, 2);
    EXPECT_EQ(notas(*cx).size(), 1) << "the invoice is not written again";
    EXPECT_EQ(pos.xmls, QStringList{S("00000001")}) << "the steps before the failed one are not run again";
}

// The apportionment opens after the commit only when the receivables were made and the installation
// apportions them by cost centre.
TEST_F(Faturamento, ApportionmentOnlyForTheReceivablesWhenAsked)
{
    for (const bool rateia : {false, true}) {
        SetUp();
        pos.rateios.clear();
        daOperacao("001", "GERAREC", S("S"));
        parametro("PARAFAT", "TIPODOCTONF", "NF");
        parametro("PARAFAT", "TIPONUMREC", "N");
        parametro("PARANF", "USARATEIOCXACENTROCUSTO", rateia ? "S" : "N");
        // A sale on credit: one typed instalment of the whole invoice.
        exec("UPDATE PEDIDOC SET CODPRAZO = NULL");
        entrada.cab.prazo.texto.clear();
        auto f = fatura();
        f->recalcula();
        f->parcelasInformadas.parcelas[0] = {S("10/04/2026"), f->totais.ValorNotaFiscal};
        f->parcelasInformadas.valorParcelasInformadas = f->totais.ValorNotaFiscal;
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
        ASSERT_FALSE(teste::linhasTexto(*cx, S("SELECT CODDOCTO FROM DOCUREC")).isEmpty());
        EXPECT_EQ(pos.rateios,
                  rateia ? QStringList{S("NF|") + r.estado.numOrd + S("|00000007")} : QStringList())
            << rateia;
    }
}

// The ICMS on profit of the items is in each invoice's total and is paid by the order's receivables:
// 2 items of 20 at a 10 % margin, an internal rate of 10 %: 2.20 each.
TEST_F(Faturamento, IcmsOnProfitIsPaidWithTheOrder)
{
    daOperacao("001", "GERAREC", S("S"));
    parametro("PARAFAT", "USARICMLUCROPRODUTO", "S");
    exec("UPDATE CLIENTE SET CODSEGMENTO = '01' WHERE CODCLIENTE = '00000007'");
    exec("UPDATE PRODUTO SET SEGMENTOICMLUCRO = '01', PERCICMMARGEMLUCRO = 10, ALIQINTERNAICMLUCRO = 10");
    sessao.UFFilialAtual = S("MG");
    // One instalment in 30 days.
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '30 DIAS', 1, 30)");
    exec("UPDATE PEDIDOC SET CODPRAZO = '003'");
    entrada.cab.prazo.texto = S("003");
    auto f = fatura();
    f->recalcula();
    const Decimal valorForm = f->totais.ValorNotaFiscal;
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
    const db::Linha nota = cx->consultar(S("SELECT TOTALICMLUCRO, TOTALNF FROM NFSAIDC")).primeira();
    EXPECT_EQ(nota.decimal(u"TOTALICMLUCRO"), D("4.4"));
    EXPECT_EQ(nota.decimal(u"TOTALNF"), valorForm + D("4.4"));
    EXPECT_EQ(cx->consultar(S("SELECT SUM(VALORDOCTO) AS V FROM DOCUREC")).primeira().decimal(u"V"),
              valorForm + D("4.4"));
}

// The portfolio and bank chosen on the form stamp the receivables (their codes, not the combo's dash);
// none chosen keeps the titles' defaults.
TEST_F(Faturamento, CarteiraEBancoEscolhidosNosTitulos)
{
    struct Caso
    {
        const char *carteira, *banco, *esperado;
    } casos[] = {{"01-COBRANCA SIMPLES", "001-BANCO DO BRASIL", "001|01"},
                 {"123-DESCONTADA", "0237-BANCO", "0237|123"},
                 {"", "", "9999|999"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.esperado);
        SetUp();
        daOperacao("001", "GERAREC", S("S"));
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '30 DIAS', 1, "
             "30)");
        exec("UPDATE PEDIDOC SET CODPRAZO = '003'");
        entrada.cab.prazo.texto = S("003");
        auto f = fatura();
        f->Carteira = QString::fromUtf8(c.carteira);
        f->Banco = QString::fromUtf8(c.banco);
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODBANCO, CODCART FROM DOCUREC")),
                  QStringList{QString::fromUtf8(c.esperado)});
    }
}

// The financial discount typed on the form ("Desconto") is taken off what the order's receivables
// come to and kept on the order, with the invoice printed or not; without PARAFAT.DescFinancNF the
// receivables are the invoice's whole value.
TEST_F(Faturamento, DescontoFinanceiroSaiDosTitulos)
{
    struct Caso
    {
        const char *descFinancNF;
        bool imprimir;
        const char *desconto, *descontado;
    } casos[] = {{"S", true, "7.5", "7.5"}, {"S", false, "7.5", "7.5"}, {"N", true, "7.5", "0"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.descFinancNF) + (c.imprimir ? " impressa" : " sem nota"));
        SetUp();
        daOperacao("001", "GERAREC", S("S"));
        parametro("PARAFAT", "DESCFINANCNF", c.descFinancNF);
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '30 DIAS', 1, "
             "30)");
        exec("UPDATE PEDIDOC SET CODPRAZO = '003'");
        entrada.cab.prazo.texto = S("003");
        auto f = fatura();
        f->Imprimir = c.imprimir;
        f->recalcula();
        const Decimal valor = f->totais.ValorNotaFiscal;
        f->DescRec = D(c.desconto);
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
        EXPECT_EQ(cx->consultar(S("SELECT SUM(VALORDOCTO) AS V FROM DOCUREC")).primeira().decimal(u"V"),
                  valor - D(c.descontado));
        EXPECT_EQ(cx->consultar(S("SELECT DESCFINANCEIRO FROM PEDIDOC WHERE CODPEDIDO = '00000050'"))
                      .primeira()
                      .decimal(u"DESCFINANCEIRO"),
                  D(c.desconto));
    }
}

// An import operation over a header CFOP that is not an import one: the IPI typed on the form over the
// duty, the items' value, the freight and the insurance is the invoice's IPI, and the duty is kept.
TEST_F(Faturamento, TypedImportIpiOverTheDutyAndTheItems)
{
    exec("UPDATE CDOPERC SET TPOPERACAO = 'A', NOP = '3102' WHERE CODOPER = '001'");
    auto f = fatura();
    f->recalcula();
    // The rate the opening proposes is in the value the form shows: 40 of items, 5 of other expenses,
    // 3 of insurance and 8 % of IPI over 43.
    EXPECT_EQ(f->IPIImport, D("8"));
    EXPECT_EQ(f->totais.ValorNotaFiscal, D("51.44"));
    f->IPIImport = D("10");
    f->ImpostoImport = D("100");
    f->totais.Frete = D("20");
    f->recalcula();
    const Decimal valorForm = f->totais.ValorNotaFiscal;
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
    const db::Linha nota =
        cx->consultar(S("SELECT ENCFORANF, BASEIPI, TOTALIPI, TOTALNF FROM NFSAIDC")).primeira();
    // The form showed what the invoice totals: 40 of items, 20 of freight, 5 + 3 and 16.3 of IPI.
    EXPECT_EQ(valorForm, nota.decimal(u"TOTALNF"));
    EXPECT_EQ(valorForm, D("84.3"));
    EXPECT_EQ(nota.decimal(u"ENCFORANF"), D("100"));
    // 100 + 40 of items + 20 + 3
    EXPECT_EQ(nota.decimal(u"BASEIPI"), D("163"));
    EXPECT_EQ(nota.decimal(u"TOTALIPI"), D("16.3"));
}

// An import NF-e declares each item's import duty and counts it in vNF: each invoice of the order takes
// the declaration of its own items and counts their duty in its value; an invoice that is no NF-e none;
// the order's receivables are the invoices' value. Items of 2 x 10.00; duty 10.00 on 000001 and 5.00 on
// 000015.
TEST_F(Faturamento, ImpostoDeImportacaoNoValorDaNota)
{
    struct Caso
    {
        const char *nome;
        bool nfe;
        int itens;
        QStringList ii; // per invoice
    };
    const Caso casos[] = {{"NF-e", true, 2, {S("10")}},
                          {"sem NF-e", false, 2, {S("0")}},
                          {"duas notas", true, 15, {S("10"), S("5")}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        itens(c.itens - 2, 3);
        daOperacao("001", "GERAREC", S("S"));
        exec("UPDATE CDOPERC SET TPOPERACAO = 'A', NOP = '3102' WHERE CODOPER = '001'");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2) VALUES ('002', "
             "'30/60', 2, 30, 60)");
        exec("UPDATE PEDIDOC SET CODPRAZO = '002'");
        entrada.cab.prazo.texto = S("002");
        auto f = fatura();
        f->recalcula();
        f->EmiteNFe = c.nfe;
        TInfoImportacaoNFE di = TInfoImportacaoNFE::CreateNF(S("00000007"), S("01"), S("51"), S("00000050"));
        di.nDI = S("1234567890");
        di.dDI = di.dDesemb = QDate(2026, 3, 2);
        di.xLocDesemb = S("PORTO DE SANTOS");
        di.UFDesemb = S("SP");
        for (const auto &[cod, ii] : {std::pair{"000001", "10"}, std::pair{"000015", "5"}}) {
            TProdutoAdicao p;
            p.CodProd = S(cod);
            p.cFabricante = S("FAB01");
            p.vBC = D("20");
            p.vII = D(ii);
            di.FAdicionaProduto(p);
        }
        f->InfoImportacao = di;
        f->recalcula();
        const Decimal valorForm = f->totais.ValorNotaFiscal;
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
        ASSERT_EQ(r.estado.notas.size(), c.ii.size());
        // The form showed what the invoices total (the duty, the import's IPI).
        EXPECT_EQ(valorForm,
                  cx->consultar(S("SELECT SUM(TOTALNF) AS V FROM NFSAIDC")).primeira().decimal(u"V"));
        for (qsizetype k = 0; k < c.ii.size(); ++k) {
            const QString numNf = r.estado.notas[k];
            SCOPED_TRACE(numNf.toStdString());
            const db::Linha n =
                cx->consultar(S("SELECT TOTALNF, TOTALIPI, FRETE, OUTRASDESPESAS, SEGURO FROM "
                                "NFSAIDC WHERE NUMNF = :N"),
                              {{S("N"), numNf}})
                    .primeira();
            const Decimal itensNota =
                cx->consultar(S("SELECT SUM(QUANTIDADE * PRECOUNIT) AS V FROM NFSAIDI WHERE NUMNF = :N"),
                              {{S("N"), numNf}})
                    .primeira()
                    .decimal(u"V");
            EXPECT_EQ(n.decimal(u"TOTALNF"), n.decimal(u"TOTALIPI") + n.decimal(u"FRETE") +
                                                 n.decimal(u"OUTRASDESPESAS") + n.decimal(u"SEGURO") +
                                                 itensNota + D(c.ii[k].toLatin1().constData()));
        }
        // The order's receivables follow the invoices' value (the duty, the import's IPI, the items before
        // the header discount).
        const Decimal receber =
            cx->consultar(S("SELECT SUM(VALORDOCTO) AS V FROM DOCUREC")).primeira().decimal(u"V");
        EXPECT_FALSE(receber.zero());
        EXPECT_EQ(receber,
                  cx->consultar(S("SELECT SUM(TOTALNF) AS V FROM NFSAIDC")).primeira().decimal(u"V"));
    }
}

// An import split over two invoices (200.00 of goods on the first, 360.00 on the second): each takes its
// share of the expenses, rounded, the last what the order's share leaves, so that the shares add up to
// the form's (0.07 of insurance was 0.03 + 0.05); each declares its own product's duty (10.00 and 5.00,
// where the first counted none), so the form's value, the invoices' and the receivables are one.
// With "IPI Import (%):" at 10 each invoice's IPI base counts its own goods' share of the 28.00 typed
// as "Imposto Import.:" (10.00 and 18.00), where each counted all of it: 22.81 + 38.80 of IPI, 2.80
// above the form's 58.81. The form's insurance (0.10) is in the first invoice's base.
TEST_F(Faturamento, ImportacaoEmDuasNotasSomaOValorDoForm)
{
    struct Caso
    {
        const char *nome, *ipiImport, *impostoImport, *seguro, *valorForm;
        // SEGURO, OUTRASDESPESAS, ENCFORANF, BASEIPI, TOTALIPI, TOTALNF of each invoice
        const char *nota1, *nota2;
    } casos[] = {{"sem IPI de importação", "0", "0", "0.07", "580.07",
                  "|0.0300|1.7900|0.0000|0.0000|0.0000|211.8200",
                  "|0.0400|3.2100|0.0000|0.0000|0.0000|368.2500"},
                 {"IPI de 10 % sobre o imposto", "10", "28", "0.10", "638.91",
                  "|0.0400|1.7900|10.0000|210.1000|21.0100|232.8400",
                  "|0.0600|3.2100|18.0000|378.0000|37.8000|406.0700"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        itens(13, 3);
        exec("UPDATE PEDIDOI SET PRECOUNIT = 140 WHERE CODPROD = '000015'");
        daOperacao("001", "GERAREC", S("S"));
        exec("UPDATE CDOPERC SET TPOPERACAO = 'A', NOP = '3102' WHERE CODOPER = '001'");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '30 DIAS', 1, "
             "30)");
        exec("UPDATE PEDIDOC SET CODPRAZO = '003'");
        entrada.cab.prazo.texto = S("003");
        auto f = fatura();
        f->EmiteNFe = true;
        TInfoImportacaoNFE di = TInfoImportacaoNFE::CreateNF(S("00000007"), S("01"), S("51"), S("00000050"));
        di.nDI = S("1234567890");
        di.dDI = di.dDesemb = QDate(2026, 3, 2);
        di.xLocDesemb = S("PORTO DE SANTOS");
        di.UFDesemb = S("SP");
        for (const auto &[cod, ii] : {std::pair{"000001", "10"}, std::pair{"000015", "5"}}) {
            TProdutoAdicao p;
            p.CodProd = S(cod);
            p.cFabricante = S("FAB01");
            p.vBC = D("20");
            p.vII = D(ii);
            di.FAdicionaProduto(p);
        }
        f->InfoImportacao = di;
        f->IPIImport = D(c.ipiImport);
        f->ImpostoImport = D(c.impostoImport);
        f->totais.Seguro = D(c.seguro);
        f->totais.OutrasDespesas = D("5");
        f->recalcula();
        const Decimal valorForm = f->totais.ValorNotaFiscal;
        // 560.00 of goods, the expenses, the import's IPI and the declared duty.
        EXPECT_EQ(valorForm, D(c.valorForm));
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
        ASSERT_EQ(r.estado.notas.size(), 2);
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF, SEGURO, OUTRASDESPESAS, ENCFORANF, BASEIPI, "
                                            "TOTALIPI, TOTALNF FROM NFSAIDC ORDER BY NUMNF")),
                  (QStringList{r.estado.notas[0] + S(c.nota1), r.estado.notas[1] + S(c.nota2)}));
        EXPECT_EQ(cx->consultar(S("SELECT SUM(TOTALNF) AS V FROM NFSAIDC")).primeira().decimal(u"V"),
                  valorForm);
        EXPECT_EQ(cx->consultar(S("SELECT SUM(VALORDOCTO) AS V FROM DOCUREC")).primeira().decimal(u"V"),
                  valorForm);
        // Each NF-e's declaration holds its own items' product.
        EXPECT_EQ(
            teste::linhasTexto(*cx, S("SELECT C.NUMNF, C.NRODOCIMP, I.CODPROD, I.VLRII FROM COMPLNFE C JOIN "
                                      "COMPLNFEI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF AND "
                                      "I.SERIE = C.SERIE ORDER BY C.NUMNF")),
            (QStringList{r.estado.notas[0] + S("|1234567890|000001|10.0000"),
                         r.estado.notas[1] + S("|1234567890|000015|5.0000")}));
    }
}

// The invoice value is one for the form, each invoice written and the receivables: 500.00 of goods
// (1 x 100.00 of a product under ST at a base of 140 % and 18 %, 4 x 100.00 of another at 2.5 % of IPI)
// and 0.10 of other expenses, in 3 instalments; the ST and the IPI each on or off, printing off, one
// receivable per invoice over two invoices (one item a form).
TEST_F(Faturamento, ValorDaNotaComStEIpi)
{
    struct Caso
    {
        const char *nome;
        bool st, ipi, imprime, porNota;
        const char *valor;
        QStringList notas, itens; // NFSAIDC and NFSAIDI ST columns, per invoice and item
    };
    const QString semSt = S("0.0000|0.0000|0.0000|0.0000");
    const Caso casos[] = {
        {"ST",
         true,
         false,
         true,
         false,
         "525.3",
         {S("00000001|140.0000|25.2000|0.0000|525.3000")},
         {S("000001|140.0000|18.0000|140.0000|25.2000"), S("000002|") + semSt}},
        {"IPI",
         false,
         true,
         true,
         false,
         "510.1",
         {S("00000001|0.0000|0.0000|10.0000|510.1000")},
         {S("000001|") + semSt, S("000002|") + semSt}},
        {"ST e IPI",
         true,
         true,
         true,
         false,
         "535.3",
         {S("00000001|140.0000|25.2000|10.0000|535.3000")},
         {S("000001|140.0000|18.0000|140.0000|25.2000"), S("000002|") + semSt}},
        // Without an invoice the ST is not charged; the IPI is.
        {"sem imprimir", true, true, false, false, "510.1", {}, {}},
        {"uma por nota",
         true,
         true,
         true,
         true,
         "535.3",
         {S("00000001|140.0000|25.2000|0.0000|125.3000"), S("00000002|0.0000|0.0000|10.0000|410.0000")},
         {S("000001|140.0000|18.0000|140.0000|25.2000"), S("000002|") + semSt}},
    };
    for (const Caso &c : casos) {
        SetUp();
        daOperacao("001", "GERAREC", S("S"));
        parametro("PARACAD", "SUBSTRIBSAIDA", c.st ? "S" : "N");
        parametro("PARAFAT", "UMRECEBERPORNOTA", c.porNota ? "S" : "N");
        if (c.porNota)
            exec("UPDATE TABULANF SET TAMANHO = 1 WHERE NOME = 'Qtd. De Itens'");
        exec("UPDATE CLIENTE SET PESSOA_FJ = 'J', CGCCPF = '11222333000181', INSCEST = 'ISENTO', TIPOCLIENTE "
             "= '1' WHERE CODCLIENTE = '00000007'");
        exec(
            "UPDATE PRODUTO SET SUBSTRIBSAIDA = 'S', PERCBASESUBSTRIBSAIDA = 140, PERCICMSSUBSTRIBSAIDA = 18 "
            "WHERE CODPROD = '000001'");
        exec("UPDATE PEDIDOI SET QUANTIDADE = 1, QTDEUNIDPADRAO = 1, PRECOUNIT = 100, TOTALRATEADO = 100 "
             "WHERE CODPROD = '000001'");
        exec(S("UPDATE PEDIDOI SET QUANTIDADE = 4, QTDEUNIDPADRAO = 4, PRECOUNIT = 100, TOTALRATEADO = 400, "
               "ALIQIPI = :I WHERE CODPROD = '000002'"),
             {{S("I"), c.ipi ? D("2.5") : D("0")}});
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2, PRAZO3) VALUES ('003', "
             "'30/60/90', 3, 30, 60, 90)");
        exec("UPDATE PEDIDOC SET CODPRAZO = '003'");
        entrada.cab.prazo.texto = S("003");
        auto f = fatura();
        f->Imprimir = c.imprime;
        f->totais.OutrasDespesas = D("0.1");
        f->totais.Seguro = Decimal();
        f->totais.DescontoVlr = Decimal();
        f->recalcula();
        EXPECT_EQ(f->totais.ValorNotaFiscal, D(c.valor)) << c.nome;
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.gravado) << c.nome << ": " << r.recusa.texto.toStdString();
        EXPECT_EQ(teste::linhasTexto(
                      *cx, S("SELECT NUMNF, BASESUBSTRIB, TOTALICMSSUBSTRIB, TOTALIPI, TOTALNF FROM NFSAIDC "
                             "ORDER BY NUMNF")),
                  c.notas)
            << c.nome;
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, PERCBASESUBSTRIBSAIDA, PERCICMSSUBSTRIBSAIDA, "
                                            "VLRBASEICMSST, VLRICMSST FROM NFSAIDI ORDER BY CODPROD")),
                  c.itens)
            << c.nome;
        // What the NF-e totals: each invoice's value is the sum of its parts.
        for (const db::Linha &n : cx->consultar(
                 S("SELECT C.TOTALNF, C.TOTALICMSSUBSTRIB + C.TOTALIPI + C.SEGURO + C.OUTRASDESPESAS + "
                   "(SELECT SUM(I.QUANTIDADE * I.PRECOUNIT - I.TOTDESCITEM) FROM NFSAIDI I WHERE "
                   "I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF AND I.SERIE = C.SERIE) AS PARTES "
                   "FROM NFSAIDC C")))
            EXPECT_EQ(n.decimal(u"TOTALNF"), n.decimal(u"PARTES")) << c.nome;
        const db::Linha rec =
            cx->consultar(S("SELECT COUNT(*) AS N, SUM(VALORDOCTO) AS V FROM DOCUREC")).primeira();
        EXPECT_EQ(rec.decimal(u"V"), D(c.valor)) << c.nome;
        EXPECT_EQ(rec.inteiro(u"N"), c.porNota ? 6 : 3) << c.nome;
    }
}

// A line with a fraction of a cent: the form, the invoice written and its receivables take one value,
// lines rounded to the invoice's decimals and the percentage's value rounded off. 2 lines of 1.5 x
// 0.75 (1.125 each), the product decimals at 5, the invoice's at 2 (none set) or 3.
TEST_F(Faturamento, ValorDaNotaComFracaoDeCentavo)
{
    const struct
    {
        const char *precoDigNf, *desconto, *valor;
    } casos[] = {
        {"0", "0", "2.26"},  // 1.13 + 1.13, not 2.25
        {"0", "25", "1.69"}, // 2.26 - 0.57 (0.565 rounded), not 1.70
        {"3", "0", "2.25"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.precoDigNf + std::string(" / ") + c.desconto);
        SetUp();
        daOperacao("001", "GERAREC", S("S"));
        parametro("PARAFAT", "DECIMAISPRECOSPRODUTO", "0");
        parametro("PARAFAT", "DECIMAISPRECODIGNF", c.precoDigNf);
        exec("UPDATE PEDIDOI SET QUANTIDADE = 1.5, QTDEUNIDPADRAO = 1.5, PRECOUNIT = 0.75, TOTALRATEADO = "
             "1.125");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '30 DIAS', 1, "
             "30)");
        exec("UPDATE PEDIDOC SET CODPRAZO = '003'");
        entrada.cab.prazo.texto = S("003");
        auto f = fatura();
        f->totais.OutrasDespesas = Decimal();
        f->totais.Seguro = Decimal();
        f->totais.DescontoVlr = Decimal();
        f->totais.DescontoPerc = D(c.desconto);
        f->recalcula();
        EXPECT_EQ(f->totais.ValorNotaFiscal, D(c.valor)) << "the form";
        const ResultadoFaturamento r = fatura(*f);
        ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
        EXPECT_EQ(cx->consultar(S("SELECT SUM(TOTALNF) AS V FROM NFSAIDC")).primeira().decimal(u"V"),
                  D(c.valor))
            << "the invoice";
        EXPECT_EQ(cx->consultar(S("SELECT SUM(VALORDOCTO) AS V FROM DOCUREC")).primeira().decimal(u"V"),
                  D(c.valor))
            << "the receivables";
    }
}

// A purchase return whose taxes are typed: the invoice carries the typed IPI and ST, not its items'
// IPI, and its value (40.00 of goods, 7.00 of expenses less discount, 3.00 of IPI, 4.00 of ST) is the
// form's and the receivables'.
TEST_F(Faturamento, DevolucaoComImpostosDigitadosNoValorDaNota)
{
    daOperacao("001", "GERAREC", S("S"));
    daOperacao("001", "DEVCMP", S("S"));
    parametro("PARANF", "INFORMAIMPOSTOSDEVOLUCAO", "S");
    exec("UPDATE PEDIDOI SET ALIQIPI = 10 WHERE CODPROD = '000001'");
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '30 DIAS', 1, 30)");
    exec("UPDATE PEDIDOC SET CODPRAZO = '003'");
    entrada.cab.prazo.texto = S("003");
    auto f = fatura();
    f->totais.ValorIpi = D("3");
    f->totais.IcmsSubsTrib = D("4");
    f->totais.BaseCalcSubsTrib = D("20");
    f->recalcula();
    EXPECT_EQ(f->totais.ValorNotaFiscal, D("54"));
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT TOTALIPI, BASESUBSTRIB, TOTALICMSSUBSTRIB, TOTALNF FROM NFSAIDC")),
        QStringList{S("3.0000|20.0000|4.0000|54.0000")});
    EXPECT_EQ(cx->consultar(S("SELECT SUM(VALORDOCTO) AS V FROM DOCUREC")).primeira().decimal(u"V"), D("54"));
}

// Accounting that cannot be made does not stop the invoicing: the second line's company has its
// period closed, so the first line's entries are dropped too; the invoice is committed without
// entries, the clerk told why, and the invoice is listed among those without entries. A branch whose
// cash was never started commits without its cash row, with the warning.
TEST_F(Faturamento, ContabilidadeOuCaixaQueFalhamNaoImpedemANota)
{
    daOperacao("001", "GERACTB", S("S"));
    daOperacao("001", "INTCXA", S("2"));
    parametro("PARAFAT", "CTACXAVDVISTA", "1101001");
    exec("UPDATE PEDIDOC SET CODPRAZO = '000'");
    entrada.cab.prazo.texto = S("000");
    exec("UPDATE FILIAIS SET LANCINICIO = '2026-03-01', LANCFIM = '2026-03-31' WHERE CODEMPRESA = '01'");
    exec("INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('02', '2026-01-01', '2026-01-31')");
    exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (10, "
         "'1.1.02.001', 'A', 'D', 'I')");
    exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES (20, "
         "'3.1.01.001', 'A', 'C', 'I')");
    exec("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('CLI', '01', 'CR', "
         "10)");
    exec("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('VENDAS', '01', "
         "'CR', 20)");
    exec("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) VALUES ('01', '001', "
         "'TFFatura', '1')");
    for (const char *empresa : {"", "02"})
        exec(S("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, FORM, DEBITO, CREDITO, CODIGOHIS, FORMULA, "
               "CODEMPRESAINTCTB) VALUES ('01', '001', 'TFFatura', 'CLI', 'VENDAS', '1', "
               "'TAB_NFSAIDC.TOTALNF', :E)"),
             {{S("E"), QString::fromLatin1(empresa)}});
    auto f = fatura();
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
    EXPECT_EQ(faturado(), S("S|10/03/2026"));
    EXPECT_EQ(notas(*cx).size(), 1);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM LANCCTB")), QStringList{S("0")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COALESCE(NUMORDCTB, '') FROM NFSAIDC")), QStringList{S("")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM MOVIMEN")), QStringList{S("0")});
    const QStringList avisos = teste::textosAvisos(r.recusa.avisos);
    EXPECT_TRUE(avisos.contains(S("Não foi possível gerar a integração contábil \rData de Emissão fora do "
                                  "período de lançamentos!\rNão será realizada a integração contábil "
                                  "dessa(s) nota(s).")))
        << avisos.join(S(" / ")).toStdString();
    EXPECT_TRUE(avisos.contains(
        S("Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!")))
        << avisos.join(S(" / ")).toStdString();
    // An invoicing whose accounting was made (of a kind that posts no line) keeps its entries' number.
    SetUp();
    daOperacao("001", "GERACTB", S("S"));
    parametro("PARAFAT", "CTACXAVDVISTA", "1101001");
    exec("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) VALUES ('01', '001', "
         "'TFFatura', '3')");
    auto g = fatura();
    const ResultadoFaturamento rg = fatura(*g);
    ASSERT_TRUE(rg.gravado) << rg.recusa.texto.toStdString();
    EXPECT_NE(teste::linhasTexto(*cx, S("SELECT COALESCE(NUMORDCTB, '') FROM NFSAIDC")), QStringList{S("")});
}

// A transaction a step after the commit left open is rolled back and said, never committed.
TEST_F(Faturamento, StrayTransactionAfterTheCommitIsRolledBack)
{
    pos.deixaTransacao = true;
    auto f = fatura();
    const ResultadoFaturamento r = fatura(*f);
    EXPECT_TRUE(r.gravado);
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_TRUE(teste::textosAvisos(r.recusa.avisos).contains(kMsgTransacaoAberta));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC WHERE OBSERVACAO1 = 'SOLTA'")),
              QStringList{S("0")});
    EXPECT_EQ(faturado(), S("S|10/03/2026"));
}

// A check that refuses before the transaction writes nothing and leaves OK as it was.
TEST_F(Faturamento, ChecksBeforeTheTransactionWriteNothing)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ModeloFatura &, Faturamento &)> prepara;
        QString texto;
    };
    const Caso casos[] = {
        {"avulso sem endereco",
         [](ModeloFatura &f, Faturamento &) {
             f.KbmCliente.nome = S("CLIENTE DO BALCAO");
             f.KbmCliente.endereco.clear();
         },
         kMsgEnderecoClienteEmBranco},
        {"cadastro sem cidade",
         [](ModeloFatura &f, Faturamento &t) {
             f.KbmCliente = {};
             t.exec("UPDATE CLIENTE SET CODCIDADE = NULL");
         },
         kMsgEnderecoClienteEmBranco},
        {"transportadora", [](ModeloFatura &f, Faturamento &) { f.CodTranspt = S("99"); },
         S("Código da tranportadora não encontrado.")},
        {"placa", [](ModeloFatura &f, Faturamento &) { f.Placa = S("ABC123"); }, S("Placa inválida!")},
        {"fechamento",
         [](ModeloFatura &, Faturamento &t) {
             t.parametro("PARAFAT", "DT_MOVBLOQUEIO", db::Valor(QDate(2026, 3, 10)));
         },
         kMsgDataFechamentoEstoque},
        {"negativo", [](ModeloFatura &f, Faturamento &) { f.totais.ValorNotaFiscal = D("-1"); },
         kMsgValorNotaNegativo},
        {"data livre",
         [](ModeloFatura &f, Faturamento &) {
             f.camposLivres.visivel[8] = true;
             f.CampoLivre[8] = S("31/02/2026");
         },
         S("Data inválida!")},
    };
    for (const Caso &c : casos) {
        SetUp();
        ok.clear();
        auto f = fatura();
        c.prepara(*f, *this);
        const ResultadoFaturamento r = fatura(*f);
        EXPECT_EQ(r.recusa.texto, c.texto) << c.nome;
        EXPECT_FALSE(r.gravado) << c.nome;
        EXPECT_TRUE(ok.isEmpty()) << c.nome;
        EXPECT_TRUE(notas(*cx).isEmpty()) << c.nome;
        EXPECT_EQ(faturado(), S("N|")) << c.nome;
    }
}

// A complement NF-e checks the original invoice typed before anything is written.
TEST_F(Faturamento, ComplementChecksItsOriginalInvoice)
{
    daOperacao("001", "TPOPERACAO", S("C"));
    auto f = fatura();
    f->EmiteNFe = true;
    f->totais.ValorIcm = D("1");
    f->NotaComplemento = S("77");
    const ResultadoFaturamento r = fatura(*f);
    EXPECT_EQ(r.recusa.texto, S("Nota Fiscal não possui itens. Verifique se a nota fiscal original informada "
                                "não é uma nota complementar."));
    EXPECT_EQ(f->NotaComplemento, S("00000077"));
    EXPECT_TRUE(notas(*cx).isEmpty());
    EXPECT_EQ(faturado(), S("N|"));
}

// A complement of a registered NF-e is invoiced and keeps the invoice it complements.
TEST_F(Faturamento, ComplementKeepsItsOriginalInvoice)
{
    daOperacao("001", "TPOPERACAO", S("C"));
    exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) VALUES ('01', '00000077', "
         "'U', "
         "'00000007', 'N')");
    exec("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE) VALUES ('01', '00000077', 'U', "
         "'000001', "
         "'0000')");
    exec("UPDATE OR INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '00000077', "
         "'U', "
         "'31260300000000000000550010000000771000000770') MATCHING (CODEMPRESA, NUMNF, SERIE)");
    exec("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 77, 0, 0)");
    auto f = fatura();
    f->EmiteNFe = true;
    f->habilita.notaComplemento = true;
    f->totais.BaseIcm = D("10");
    f->totais.ValorIcm = D("1");
    f->NotaComplemento = S("77");
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT NUMNF, NUMNFORIGCOMPL FROM COMPLNFE WHERE NUMNFORIGCOMPL IS NOT NULL")),
              QStringList{r.estado.notas.last() + S("|00000077")});
}

// What the clerk typed in the free fields, the fiscal book's observation and the notes reach every
// invoice of the order; a free field left hidden or blank is written empty.
TEST_F(Faturamento, TypedFreeFieldsAndNotesReachEveryInvoice)
{
    itens(13, 3);
    auto f = fatura();
    f->CampoLivre = {S("LIVRE UM "), S(""),  S("TRES"), S("QUATRO"),    S("12,50"),
                     S(""),          S("3"), S("0,01"), S("05/03/2026")};
    f->ObsLivroFiscal = S("OBS LIVRO");
    f->Anotacoes = S("ANOTADO");
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    const QString linha =
        S("LIVRE UM||TRES|QUATRO|12.5000|0.0000|3.0000|0.0100|05/03/2026|OBS LIVRO|ANOTADO");
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF, CAMPOLIVRE1, CAMPOLIVRE2, CAMPOLIVRE3, CAMPOLIVRE4, "
                                        "CAMPOLIVRE5, CAMPOLIVRE6, CAMPOLIVRE7, CAMPOLIVRE8, CAMPOLIVRE9, "
                                        "OBSLIVROFISCAL, ANOTACOES FROM NFSAIDC ORDER BY NUMNF")),
              (QStringList{S("00000001|") + linha, S("00000002|") + linha}));

    SetUp();
    auto g = fatura();
    g->CampoLivre[8] = S("  /  /    ");
    ASSERT_TRUE(fatura(*g).gravado);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CAMPOLIVRE9 FROM NFSAIDC")), QStringList{QString()});
}

// An order already invoiced is refused before anything is written; a cancelled invoice does not block.
TEST_F(Faturamento, SecondInvoicingOfTheOrderIsRefused)
{
    auto f = fatura();
    ASSERT_TRUE(fatura(*f).gravado);
    auto g = fatura();
    const ResultadoFaturamento r = fatura(*g);
    EXPECT_FALSE(r.gravado);
    EXPECT_TRUE(r.recusa.texto.startsWith(S("O Pedido"))) << r.recusa.texto.toStdString();
    EXPECT_TRUE(r.recusa.texto.contains(S("00000001"))) << r.recusa.texto.toStdString();
    EXPECT_EQ(notas(*cx).size(), 1);

    exec("UPDATE NFSAIDC SET CANCELADO = 'S'");
    exec("UPDATE PEDIDOC SET FATURADO = 'N'");
    auto h = fatura();
    const ResultadoFaturamento de_novo = fatura(*h);
    EXPECT_TRUE(de_novo.gravado) << de_novo.recusa.texto.toStdString();
    EXPECT_EQ(de_novo.estado.notas, QStringList{S("00000002")});
}

// A gap in the numbering is released (or not) before the transaction: unreleased, nothing is written.
TEST_F(Faturamento, NumberingGapNeedsTheManagerBeforeTheTransaction)
{
    exec("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 5, 0, 0)");
    auto f = fatura();
    const ResultadoFaturamento r = fatura(*f);
    EXPECT_EQ(
        r.recusa.texto,
        S("A operação será cancelada.\rMotivo: Houve salto na numeração da nota fiscal.\rNão será possível "
          "gerar esta nota fiscal."));
    EXPECT_TRUE(notas(*cx).isEmpty());

    perguntas.libera = true;
    const ResultadoFaturamento liberado = fatura(*f);
    ASSERT_TRUE(liberado.recusa.aceita()) << liberado.recusa.texto.toStdString();
    EXPECT_EQ(liberado.estado.notas, QStringList{S("00000006")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'NFSAIDC'")),
              QStringList{S("Salto na numeração da nota fiscal")});
}

} // namespace

namespace {

shell::Sessao sessaoDoFilho()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.UsuarioAtual = S("JOAO");
    s.DataMovAtual = S("10/03/2026");
    s.CodSistema = S("PST");
    s.AnoBase = 50;
    return s;
}

QString pedidoDoFilho(int filho, int n)
{
    return QString::number(100 + filho * 50 + n).rightJustified(8, QLatin1Char('0'));
}

constexpr int kFilhos = 2, kPedidosPorFilho = 8;

} // namespace

// A child of the test below: invoices its orders one after the other, as a workstation's OK does.
TEST(FaturamentoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("Faturamento.EstacoesFaturandoAoMesmoTempo");
    auto c = teste::conexaoDoFilho();
    PerguntasFalsas perguntas;
    teste::PassosFaturaFalsos passos;
    teste::PosFaturamentoFalso pos;
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        EntradaFalsa entrada;
        entrada.cab.pedido.texto = pedidoDoFilho(teste::numeroDoFilho(), n);
        ModeloFatura f(entrada, *c, sessaoDoFilho(), S("3"));
        f.FormCreate(QDate(2026, 3, 10));
        f.FormActivate();
        f.KbmCliente.endereco = S("RUA A");
        f.KbmCliente.estado = S("MG");
        f.KbmCliente.codCidade = S("31062");
        ExecucaoFaturamento run(perguntas, passos, pos);
        const ResultadoFaturamento r = run.fatura(f);
        ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
    }
}

// Two workstations invoicing orders of the same products at once through the server: no number is
// shared or skipped and the stock ends exact.
TEST_F(Faturamento, EstacoesFaturandoAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    daOperacao("001", "ATUALEST", S("S"));
    exec(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', '01', '0000', 500)");
    exec(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', '0000', 500)");
    for (int filho = 0; filho < kFilhos; ++filho)
        for (int n = 0; n < kPedidosPorFilho; ++n) {
            const QString p = pedidoDoFilho(filho, n);
            pedido(p.toLatin1().constData());
            // Each workstation its items in the other's reverse order.
            for (const char *prod :
                 filho == 0 ? std::vector{"000001", "000002"} : std::vector{"000002", "000001"})
                teste::insereItemNF(*cx, chave(p.toLatin1().constData()), S(prod), D("3"), D("10"), D("0"));
        }
    exec("UPDATE PEDIDOI SET QTDEUNIDPADRAO = QUANTIDADE, UNIDADESAIDA = 'UN', CFOP = '5102'");
    teste::rodaFilhos(S("FaturamentoConcorrente.ProcessoFilho"), banco->parametros().banco, kFilhos,
                      kPedidosPorFilho);
    constexpr int notasEsperadas = kFilhos * kPedidosPorFilho;
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT COUNT(*), COUNT(DISTINCT NUMNF), MIN(NUMNF), MAX(NUMNF) FROM "
                                  "NFSAIDC")),
        QStringList{S("%1|%1|00000001|%2").arg(notasEsperadas).arg(notasEsperadas, 8, 10, QLatin1Char('0'))});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '01'")),
              QStringList{QString::number(notasEsperadas)});
    // The ledger's stock counts its movements: 3 of each product per order.
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPROD, CAST(ESTOQUE AS INTEGER) FROM COMPPROD WHERE CODGRADE = "
                                  "'0000' AND CODPROD IN ('000001', '000002') ORDER BY CODPROD")),
        (QStringList{S("000001|%1").arg(-3 * notasEsperadas), S("000002|%1").arg(-3 * notasEsperadas)}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOC WHERE FATURADO = 'S'")),
              QStringList{QString::number(notasEsperadas)});
}

// The run's own step for each invoice's recipient: the walk-in client's data typed for the invoice
// reach its COMPLNF row; a registered client unchanged gets none, unless the order is a transfer
// between own branches without money.
TEST_F(Faturamento, RecipientOfEachInvoiceByTheRunsOwnStep)
{
    struct Caso
    {
        std::int64_t transferencia;
        const char *nome; // typed in the walk-in dialog; null: nothing typed
        QStringList linhas;
    } casos[] = {
        {0, nullptr, {}},
        {0, "MARIA AVULSA", {S("00000001|U|00000050|MARIA AVULSA|RUA B 20|MG")}},
        {1, nullptr, {S("00000001|U|00000050|ANA|RUA A|MG")}},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM COMPLNF");
        exec("DELETE FROM NFSAIDI");
        exec("DELETE FROM NFSAIDC");
        exec("DELETE FROM TRANSPNF");
        exec("UPDATE NUMERNF SET NUMNF = 0");
        exec("UPDATE PEDIDOC SET FATURADO = 'N'");
        daOperacao("001", "TRANSFENTREFILIAIS", db::Valor(c.transferencia));
        auto f = fatura();
        f->KbmCliente = {};
        if (c.nome) {
            f->KbmCliente.nome = S(c.nome);
            f->KbmCliente.endereco = S("RUA B 20");
            f->KbmCliente.estado = S("MG");
            f->KbmCliente.codCidade = S("31062");
        }
        teste::PassosFaturaFalsos padrao;
        ExecucaoFaturamento run(perguntas, padrao, pos);
        const ResultadoFaturamento r = run.fatura(*f);
        ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF, SERIE, CODPEDIDO, COALESCE(NOME, '-'), ENDERECO, "
                                            "COALESCE(ESTADO, '-') FROM COMPLNF")),
                  c.linhas)
            << c.transferencia << (c.nome ? c.nome : "");
    }
}

// A branch without its numbering row is told so before anything is written or printed (not after the
// invoice and its boletos), once; the numbering then creates the row and the invoice takes number 1.
TEST_F(Faturamento, SemLinhaDeNumeracaoDitoAntesDeGravar)
{
    exec("DELETE FROM NUMERNF");
    auto f = fatura();
    f->recalcula();
    int notasAoInformar = -1, impressoesAoInformar = -1;
    perguntas.aoInformar = [&] {
        notasAoInformar = int(notas(*cx).size());
        impressoesAoInformar = pos.impressoes;
    };
    const ResultadoFaturamento r = fatura(*f);
    ASSERT_TRUE(r.gravado) << r.recusa.texto.toStdString();
    EXPECT_EQ(perguntas.informados.count(kMsgSemNumerNF.arg(S("01"))), 1)
        << perguntas.informados.join(S(" / ")).toStdString();
    EXPECT_EQ(notasAoInformar, 0);
    EXPECT_EQ(impressoesAoInformar, 0);
    EXPECT_FALSE(teste::textosAvisos(r.recusa.avisos).contains(kMsgSemNumerNF.arg(S("01"))));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF FROM NFSAIDC")), QStringList{S("00000001")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '01'")),
              QStringList{S("1")});

    // With the row in place, nothing is said.
    perguntas.informados.clear();
    SetUp();
    exec("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 0, 0, 0)");
    auto g = fatura();
    g->recalcula();
    ASSERT_TRUE(fatura(*g).gravado);
    EXPECT_FALSE(perguntas.informados.contains(kMsgSemNumerNF.arg(S("01"))));
}

// An older database whose invoice document type was never filled: the run that would write titles of
// type "/0" refuses before anything is written, naming the setting.
TEST_F(Faturamento, TipoDeDocumentoEmBrancoRecusaAntesDeGravar)
{
    daOperacao("001", "GERAREC", S("S"));
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('002', '30', 1, 30)");
    exec("UPDATE PEDIDOC SET CODPRAZO = '002'");
    entrada.cab.prazo.texto = S("002");
    exec("UPDATE PARAFAT SET TIPODOCTONF = NULL, TIPONUMREC = 'D'");
    auto f = fatura();
    f->recalcula();
    const ResultadoFaturamento r = fatura(*f);
    EXPECT_FALSE(r.gravado);
    EXPECT_EQ(r.recusa.texto,
              kMsgTipoDoctoEmBranco.arg(S("Tipo de documento da NF"), S("PARAFAT.TipoDoctoNf")));
    EXPECT_TRUE(notas(*cx).isEmpty());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODDOCTO FROM DOCUREC")).isEmpty());
    EXPECT_EQ(pos.impressoes, 0);
}
