// The invoicing model opening a fixture order of the entry: how the invoice is issued and numbered,
// the order's values, the counter sale's cash, the opening item pass and what stays unwritten.
#include "billing/faturamento/ModeloFatura.h"

#include "billing/regras/EstoqueEntrada.h"

#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/tests/support/EntradaNotaFalsa.h"
#include "security/SenhaLiberacao.h"
#include "tests/support/LinhasTexto.h"

namespace {

using namespace faturamento;

class EntradaFalsa : public teste::EntradaNotaFalsa
{
public:
    EntradaFalsa() : EntradaNotaFalsa(QStringLiteral("00000050")) {}
};

class Fatura : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        pedido("00000050");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000010', 'OLEO', 'UN', "
             "0)");
        teste::insereItemNF(*cx, chave("00000050"), S("000010"), D("2"), D("50"), D("0"));
        exec("UPDATE PEDIDOI SET QTDEUNIDPADRAO = QUANTIDADE, UNIDADESAIDA = 'UN'");
        parametro("PARAFAT", "TIPODOCTONF", "NF");
        parametro("PARAFAT", "TIPODOCTOPED", "PD");
        parametro("PARAFAT", "NUMERDP", db::Valor(D("41")));
    }
    std::unique_ptr<ModeloFatura> fatura(const char *nivel = "3")
    {
        return std::make_unique<ModeloFatura>(entrada, *cx, sessao, S(nivel));
    }
    ResultadoAbertura abre(ModeloFatura &f)
    {
        const ResultadoAbertura r = f.FormCreate(QDate(2026, 3, 10));
        if (!r.fecha && !r.pedeLiberacao)
            f.FormActivate();
        return r;
    }
    void nfseENfe()
    {
        exec("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')");
        exec("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')");
    }

    EntradaFalsa entrada;
};

TEST_F(Fatura, ServiceOperationIssuesNfseWithItsSeriesAndLabel)
{
    nfseENfe();
    exec("UPDATE FILIAIS SET SERIEFILIAISSERVICO = 'S1', SERIEFILIAIS = '7'");
    daOperacao("001", "TPOPERACAO", S("1"));
    auto f = fatura();
    abre(*f);
    EXPECT_TRUE(f->EmiteNFSe);
    EXPECT_FALSE(f->EmiteNFe);
    EXPECT_EQ(f->SerieNF, S("S1"));
    EXPECT_EQ(f->rotuloNumNota, S("Nº NF Serviço"));
    EXPECT_FALSE(f->habilita.rgTipoNota);

    daOperacao("001", "TPOPERACAO", S("2"));
    auto g = fatura();
    abre(*g);
    EXPECT_TRUE(g->EmiteNFe);
    EXPECT_FALSE(g->EmiteNFSe);
    EXPECT_EQ(g->SerieNF, S("7"));
}

// A service invoice's "A" does not reach the next order when the branch is not found.
TEST_F(Fatura, SeriesNeverSurvivesToTheNextOrder)
{
    nfseENfe();
    daOperacao("001", "TPOPERACAO", S("1"));
    auto primeira = fatura();
    abre(*primeira);
    EXPECT_EQ(primeira->SerieNF, S("A"));
    exec("DELETE FROM FILIAIS");
    daOperacao("001", "TPOPERACAO", S("2"));
    auto segunda = fatura();
    abre(*segunda);
    EXPECT_EQ(segunda->SerieNF, S("U"));
    EXPECT_EQ(segunda->SerieSintegraD, S("D"));
}

TEST_F(Fatura, DateWarningOnlyForElectronicInvoices)
{
    auto f = fatura();
    EXPECT_TRUE(f->FormCreate(QDate(2026, 3, 11)).avisos.empty());
    nfseENfe();
    auto g = fatura();
    const ResultadoAbertura r = g->FormCreate(QDate(2026, 3, 11));
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(
        r.avisos[0].texto,
        S("A data de movimento do sistema esta diferente da data do sistema operacional.\rVerifique se as "
          "datas estão corretas para emissão da nota,\rpois isso pode causar problemas na consulta de nota "
          "fiscal eletrônica."));
    auto h = fatura();
    EXPECT_TRUE(h->FormCreate(QDate(2026, 3, 10)).avisos.empty());
}

TEST_F(Fatura, ReceivablesDocumentByPrintingAndNumbering)
{
    struct Caso
    {
        const char *tipoNumRec, *imprimeNf, *esperado;
    };
    const Caso casos[] = {{"N", "S", "NF/"}, {"S", "S", "NF/00000042"}, {"N", "N", "PD/00000050"}};
    for (const Caso &c : casos) {
        parametro("PARAFAT", "TIPONUMREC", c.tipoNumRec);
        daOperacao("001", "IMPRIMENF", S(c.imprimeNf));
        auto f = fatura();
        abre(*f);
        EXPECT_EQ(f->CodDocto, S(c.esperado)) << c.tipoNumRec << c.imprimeNf;
        EXPECT_EQ(f->Imprimir, S(c.imprimeNf) == u"S");
    }
    // Unticking and ticking again switch the document.
    parametro("PARAFAT", "TIPONUMREC", "N");
    daOperacao("001", "IMPRIMENF", S("S"));
    auto f = fatura();
    abre(*f);
    f->CheckImprimirClick(false);
    EXPECT_EQ(f->CodDocto, S("PD/00000050"));
    EXPECT_FALSE(f->habilita.numNotaFiscal);
    EXPECT_EQ(f->NoCopias, 1);
    f->NumNotaFiscal = S("00000456");
    f->CheckImprimirClick(true);
    EXPECT_EQ(f->CodDocto, S("NF/00000456"));
}

TEST_F(Fatura, CounterSaleCashAndOrderValues)
{
    exec("UPDATE PEDIDOC SET CODPEDIDOIMPORTADO = '00000900', TIPOPEDIDOIMPORTADO = '55', "
         "CODEMPRESAIMPORTADO = "
         "'01', FRETE = 10, TIPOFRETE = '2', SEGURO = 3");
    exec("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRDINHEIRO, VLRTROCO, "
         "VLRRECEBER) "
         "VALUES ('01', '55', '00000900', '00000007', 120, 20, 15)");
    auto f = fatura();
    abre(*f);
    EXPECT_EQ(f->VlrDinheiro, D("100"));
    EXPECT_EQ(f->ValorReceberImportado, D("15"));
    EXPECT_EQ(f->totais.TipoFrete, TipoFreteNota::APagar);
    EXPECT_EQ(f->TotalPedidoNF, D("100"));
    EXPECT_EQ(f->totais.ValorNotaFiscal, D("113")); // items, freight to pay and insurance
    EXPECT_EQ(f->NumOrdem, S("00000050"));
    EXPECT_EQ(f->Dt_Emissao, S("10/03/2026"));
    EXPECT_EQ(f->CodMoeda, S("01"));
    // With a payment term the cash fields are locked.
    EXPECT_FALSE(f->habilita.pagamentos);
    EXPECT_TRUE(f->habilita.btOk);
}

// The header's discounts changed on the form stay in the model: the order is written only by OK.
TEST_F(Fatura, DiscountsKeptUntilOk)
{
    auto f = fatura();
    abre(*f);
    f->totais.DescontoPerc = D("10");
    const ResultadoTotais r = f->recalcula();
    EXPECT_TRUE(r.descontoAlterado);
    EXPECT_TRUE(f->descontosAlterados());
    EXPECT_EQ(f->totais.ValorNotaFiscal, D("90"));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CAST(COALESCE(DESCONTOPERC, 0) AS INTEGER) FROM PEDIDOC")),
              QStringList{S("0")});
    f.reset(); // Cancel
    auto g = fatura();
    abre(*g);
    EXPECT_TRUE(g->totais.DescontoPerc.zero());
    EXPECT_FALSE(g->descontosAlterados());
}

// The item pass under each stock rule: "A" opens, "B" closes; "S" stops for the release, with the
// shortage list, and goes on only with the password typed, releasing the quantity for the entry; a
// quantity released earlier in the entry asks nothing.
TEST_F(Fatura, ItemPassStockActions)
{
    daOperacao("001", "ATUALEST", S("S"));
    exec("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000010', '01', '0000', 1)");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
    struct Caso
    {
        const char *acao;
        bool pede;
        std::optional<const char *> senha; // typed at the prompt; null: cancelled
        bool fecha;
    };
    const Caso casos[] = {{"A", false, std::nullopt, false},
                          {"B", false, std::nullopt, true},
                          {"S", true, "LIB1", false},
                          {"S", true, "ERRADA", true},
                          {"S", true, nullptr, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " " + (c.senha && *c.senha ? *c.senha : "-"));
        entrada.semEst = {};
        parametro("PARATLM", "ACAONFSEMESTOQUE", c.acao);
        auto f = fatura();
        ResultadoAbertura r = abre(*f);
        EXPECT_EQ(r.pedeLiberacao, c.pede);
        EXPECT_EQ(r.mensagemEstoque,
                  S("O(s) produto(s) abaixo não possui(em) estoque suficiente!\r000010/Grade 0000  "));
        EXPECT_TRUE(entrada.semEst.vazia());
        if (c.pede)
            r = f->liberaAbertura(*c.senha ? std::optional(QString::fromLatin1(*c.senha)) : std::nullopt);
        EXPECT_EQ(r.fecha, c.fecha);
        if (c.pede) {
            EXPECT_EQ(entrada.semEst.quantidade(S("000010"), S("0000")),
                      c.fecha ? std::nullopt : std::optional(D("2")));
        }
    }
    // Released earlier in the entry: not asked again.
    parametro("PARATLM", "ACAONFSEMESTOQUE", "S");
    entrada.semEst.PLogaQuantProd(S("000010"), D("2"), S("0000"));
    auto g = fatura();
    const ResultadoAbertura r = abre(*g);
    EXPECT_FALSE(r.pedeLiberacao);
    EXPECT_FALSE(r.fecha);
    exec("UPDATE COMPPROD SET ESTOQUE = 2");
    parametro("PARATLM", "ACAONFSEMESTOQUE", "B");
    auto f = fatura();
    EXPECT_FALSE(abre(*f).fecha);
}

// With a remote NF database an operation that moves stock checks that database's stock.
TEST_F(Fatura, ItemPassReadsTheRemoteStockWhenTheOperationMovesIt)
{
    parametro("PARATLM", "ACAONFSEMESTOQUE", "B");
    exec("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000010', '01', '0000', 1)");
    teste::BancoTeste nf;
    auto remota = nf.conectar();
    remota->executar(S(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000010', '01', '0000', 5)"));
    entrada.remota = remota.get();
    daOperacao("001", "ATUALEST", S("S"));
    {
        auto f = fatura();
        EXPECT_FALSE(abre(*f).fecha);
    }
    entrada.remota = nullptr;
    {
        auto f = fatura();
        EXPECT_TRUE(abre(*f).fecha);
    }
}

TEST_F(Fatura, DefaultPrintStateNeedsLevelThree)
{
    auto f = fatura("2");
    abre(*f);
    EXPECT_EQ(f->gravaDefaultImprimir(false).texto, kMsgDefaultImprimirSemNivel);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COALESCE(DEFAULTIMPRDIGNF, '') FROM PARAFAT")),
              QStringList{S("")});
    auto g = fatura("3");
    abre(*g);
    EXPECT_TRUE(g->gravaDefaultImprimir(false).aceita());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT DEFAULTIMPRDIGNF FROM PARAFAT")), QStringList{S("N")});
    auto h = fatura();
    abre(*h);
    EXPECT_FALSE(h->Imprimir);
}

TEST_F(Fatura, OkChecksThenHandsOverAndClosingWaitsForBoletosAndNfe)
{
    struct Execucao : IExecutaFaturamento
    {
        int vezes = 0;
        shell::Recusa executa(ModeloFatura &) override
        {
            ++vezes;
            return {};
        }
    } execucao;
    auto f = fatura();
    abre(*f);
    f->totais.Seguro = D("-1");
    const shell::Recusa r = f->confirma(execucao);
    EXPECT_EQ(r.texto, S("O campo seguro não pode ser menor que zero."));
    EXPECT_EQ(r.campo, S("Seguro"));
    EXPECT_EQ(execucao.vezes, 0);
    f->totais.Seguro = D("0");
    EXPECT_TRUE(f->confirma(execucao).aceita());
    EXPECT_EQ(execucao.vezes, 1);

    EXPECT_TRUE(f->podeFechar());
    f->GerandoBoletos = true;
    EXPECT_FALSE(f->podeFechar());
    f->GerandoBoletos = false;
    f->AguardandoEnvioNFe = true;
    EXPECT_FALSE(f->podeFechar());
}

TEST_F(Fatura, PrintModeSkipsTheStockCheck)
{
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARATLM", "ACAONFSEMESTOQUE", "B");
    entrada.opcao = S("L");
    auto f = fatura();
    const ResultadoAbertura r = abre(*f);
    EXPECT_FALSE(r.fecha);
    EXPECT_EQ(f->caption, S("Impressão do pedido "));
    EXPECT_FALSE(f->Imprimir);
}

// The additional data opened with the coupon's ICMS, the ICMS summary by base and rate, and the
// order's prescriptions.
TEST_F(Fatura, AdditionalDataFromTheCouponTheSummaryAndPrescriptions)
{
    exec("UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '56', CODPEDIDOIMPORTADO = '03000123'");
    exec("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, VLRACRESCIMO, VLRDESCONTO) VALUES ('01', '0003', "
         "'000123', 0, "
         "0)");
    exec("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
         "ALIQICMS) "
         "VALUES ('01', '0003', '000123', '001', '000010', '0000', 2, 50, 18)");
    exec("UPDATE PEDIDOI SET ALIQICM = 18, BASEICM = 100, TOTALRATEADO = 100");
    teste::insereItemNF(*cx, chave("00000050"), S("000011"), D("1"), D("20"), D("0"));
    exec("UPDATE PEDIDOI SET ALIQICM = 12, BASEICM = 100, TOTALRATEADO = 20 WHERE CODPROD = '000011'");
    parametro("PARAFAT", "RESUMOICMDIGEMNF", "S");
    parametro("PARAFAT", "CONTROLERECEITUARIO", "S");
    for (const char *sql :
         {"INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
          "NUMRECEITUARIO) VALUES ('01', '51', '00000050', '000010', '0000', '12')",
          "INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
          "NUMRECEITUARIO) VALUES ('01', '51', '00000050', '000011', '0000', '34')"})
        exec(sql);
    auto f = fatura();
    abre(*f);
    const QString dados = f->textos.DadosAdic.join(QLatin1Char('\n'));
    EXPECT_TRUE(dados.contains(S("ICMS recolhido através do cupom: 000123\nValor do ICMS: R$ 18")))
        << dados.toStdString();
    EXPECT_TRUE(
        dados.contains(S("Aliq % | Base % |     VLR | VLR ICM\n 12,00 | 100,00 |   20,00 |    2,40\n 18,00 | "
                         "100,00 |  100,00 |   18,00")))
        << dados.toStdString();
    EXPECT_TRUE(dados.contains(S("NUM. DO RECEITUÁRIO: 12, 34"))) << dados.toStdString();
}

// A product lowering another without a conversion factor is told while the items are passed: the
// opening stops for the release with it among its warnings, so the clerk reads it before being asked;
// the rest of the opening does not tell it again.
TEST_F(Fatura, MissingFactorToldBeforeTheReleaseIsAsked)
{
    daOperacao("001", "ATUALEST", S("S"));
    parametro("PARATLM", "ACAONFSEMESTOQUE", "S");
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
    exec("UPDATE PRODUTO SET CODPRODBAIXA = '000020', FATORCONVBAIXA = 0 WHERE CODPROD = '000010'");
    auto f = fatura();
    const ResultadoAbertura r = f->FormCreate(QDate(2026, 3, 10));
    ASSERT_TRUE(r.pedeLiberacao);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_TRUE(r.avisos[0].texto.startsWith(S("ATENÇÃO: você colocou um produto para dar baixa em outro")));
    const ResultadoAbertura depois = f->liberaAbertura(S("LIB1"));
    EXPECT_FALSE(depois.fecha);
    for (const shell::Aviso &a : depois.avisos)
        EXPECT_FALSE(a.texto.startsWith(S("ATENÇÃO: você colocou"))) << a.texto.toStdString();
}

class FaturaSt : public Fatura
{
protected:
    void SetUp() override
    {
        Fatura::SetUp();
        sessao.UFFilialAtual = S("MG");
        exec("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('MG', 18) MATCHING (ESTADO)");
        exec("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 12) MATCHING (ESTADO)");
        exec("INSERT INTO FORNECE (CODFORNEC, ESTADO) VALUES ('000001', 'SP')");
        exec("INSERT INTO FORNECE (CODFORNEC, ESTADO) VALUES ('000002', 'MG')");
        exec("UPDATE PRODUTO SET SUBSTRIB = 'S', LUCROSUBSTRIB = 40, PRINCIPALFORNEC = '000001', "
             "PR_ULT_ENT1 = 15, CAMPOLIVRE2 = '12', CAMPOLIVRE3 = 'x', DVV = 10");
        exec("UPDATE PEDIDOI SET ALIQIPI = 0");
    }
    void entrada(const char *fornec, const char *nf, const char *data, const char *qtd)
    {
        exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA, NUMORD) VALUES ('01', :F, "
               ":N, "
               ":D, :N)"),
             {{S("F"), S(fornec)}, {S("N"), S(nf)}, {S("D"), QDate::fromString(S(data), Qt::ISODate)}});
        exec(
            S("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
              "VALUES ('01', :F, :N, '000010', '0000', :Q, 20)"),
            {{S("F"), S(fornec)}, {S("N"), S(nf)}, {S("Q"), D(qtd)}});
    }
};

// ST paid in advance goes to the observation: by the branch's cost against the main supplier's state,
// or by the last purchase entered up to the movement date, else the product's last entry price with
// the rates kept in its free fields (one that cannot be read counts as 0).
TEST_F(FaturaSt, PaidInAdvanceByCostOrLastEntry)
{
    exec("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES ('000010', '01', "
         "'0000', 9, 10)");
    struct Caso
    {
        const char *calc, *dataEntrada, *linha;
    };
    const Caso casos[] = {
        {"S", nullptr, "BASE S.T.: R$ 28,00   VALOR S.T.: R$ 2,64"},
        {"T", "2026-03-01", "BASE S.T.: R$ 56,00   VALOR S.T.: R$ 10,08"},
        {"T", "2026-03-20", "BASE S.T.: R$ 42,00   VALOR S.T.: R$ 3,96"},
        {"N", nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM NFENTRI");
        exec("DELETE FROM NFENTRC");
        if (c.dataEntrada)
            entrada("000001", "123", c.dataEntrada, "5");
        parametro("PARATLM", "CALCSUBSTCUSTO", c.calc);
        auto f = fatura();
        abre(*f);
        const QStringList &obs = f->textos.Observacao;
        if (!c.linha) {
            EXPECT_FALSE(obs.join(S("\n")).contains(S("S.T."))) << c.calc;
            continue;
        }
        const qsizetype i = obs.indexOf(S(c.linha));
        ASSERT_GE(i, 1) << c.calc << " " << obs.join(S(" | ")).toStdString();
        EXPECT_EQ(obs[i - 1], S("ICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43708/03 DO RICMS.")) << c.calc;
    }
}

// The ST of the open purchase lines the order's quantity takes, oldest first: a supplier of the
// branch's own state is listed but adds nothing; "V" also shows the invoices used.
TEST_F(FaturaSt, NoteOfTheEntryInvoicesUsed)
{
    entrada("000001", "100", "2026-03-01", "1");
    entrada("000002", "200", "2026-03-02", "5");
    entrada("000001", "300", "2026-03-03", "5"); // not reached: the order takes 2
    for (const char *v : {"V", "N"}) {
        parametro("PARATLM", "CALCSUBSTENTRADANASAIDA", v);
        auto f = fatura();
        const ResultadoAbertura r = abre(*f);
        const QString dados = f->textos.DadosAdic.join(S("\n"));
        EXPECT_TRUE(dados.contains(S("BASE ICMS S.T.: R$ 22,00 ICMS: R$ 3,96"))) << v << dados.toStdString();
        QStringList informados;
        for (const shell::Aviso &a : r.avisos)
            informados << a.texto;
        const QString notas = S("Notas Utilizadas para o calculo da Substituição\r\nNF.:100   FORN.:000001   "
                                "QUANT:1,00\r\nNF.:200   FORN.:000002   QUANT:1,00\r\n");
        EXPECT_EQ(informados.contains(notas), QString::fromLatin1(v) == S("V"))
            << v << informados.join(S(" | ")).toStdString();
    }
}

// The look-up lists: cash accounts of seven digits on the operation's side (debit for an entry by own
// document or a purchase return), agreements by name.
TEST_F(Fatura, LookupListsFollowTheOperation)
{
    for (const char *sql :
         {"INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('1010001', 'C', 'CAIXA LOJA')",
          "INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('1010002', 'C', 'BANCO')",
          "INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('10100', 'C', 'GRUPO')",
          "INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('2010001', 'D', 'DESPESAS')",
          "INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'ZETA')",
          "INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0002', 'ALFA')"})
        exec(sql);
    const auto codigos = [](const CodigosDescricoes &l) {
        QStringList c;
        for (const auto &[codigo, descricao] : l)
            c << codigo;
        return c;
    };
    struct Caso
    {
        const char *tp, *devCmp;
        QStringList contas;
    };
    const Caso casos[] = {
        {"2", "N", {S("1010002"), S("1010001")}}, {"A", "N", {S("2010001")}}, {"2", "S", {S("2010001")}}};
    for (const Caso &c : casos) {
        daOperacao("001", "TPOPERACAO", S(c.tp));
        daOperacao("001", "DEVCMP", S(c.devCmp));
        auto f = fatura();
        abre(*f);
        EXPECT_EQ(codigos(f->contasCaixa()), c.contas) << c.tp << c.devCmp;
        EXPECT_EQ(codigos(f->convenios()), QStringList({S("0002"), S("0001")}));
    }
}

} // namespace
