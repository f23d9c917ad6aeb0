// The import declaration: kept with the order between openings of the invoicing form, the dialog's
// checks and save, the check before the invoicing and the invoice's NF-e complement rows.
#include "billing/faturamento/ImportacaoFatura.h"

#include "billing/faturamento/ModeloFatura.h"

#include "billing/regras/EstoqueEntrada.h"

#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/tests/support/EntradaNotaFalsa.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"

namespace {

using namespace faturamento;
using teste::linhasTexto;

class EntradaImportacao : public teste::EntradaNotaFalsa
{
public:
    EntradaImportacao() : EntradaNotaFalsa(QStringLiteral("00000060"))
    {
        cab.operacao.texto = QStringLiteral("002");
        cab.prazo.texto.clear();
        cab.cfopCabec = QStringLiteral("3102");
        tpOperacao = QStringLiteral("A");
    }
};

class Importacao : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        operacao("002", "A", "3102");
        pedido("00000060");
        exec("UPDATE PEDIDOC SET CODOPER = '002' WHERE CODPEDIDO = '00000060'");
        exec("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', 'ACME IND')");
        exec("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00007', 'OUTRA')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, CODFABRIC) VALUES ('000010', "
             "'MOTOR', 'UN', 0, '00012')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000011', 'BOMBA', 'UN', "
             "0)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000020', 'KIT', 'UN', "
             "0)");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000020', '000011', 1)");
        for (const char *p : {"000010", "000011", "000020"})
            teste::insereItemNF(*cx, chave("00000060"), QString::fromLatin1(p), D("1"), D("100"), D("0"));
        exec("UPDATE PEDIDOI SET QTDEUNIDPADRAO = QUANTIDADE, UNIDADESAIDA = 'UN'");
    }
    TInfoImportacaoNFE declaracao() const
    {
        return TInfoImportacaoNFE::CreateNF(S("00000007"), S("01"), S("51"), S("00000060"));
    }
    std::unique_ptr<ModeloFatura> abre()
    {
        auto f = std::make_unique<ModeloFatura>(entrada, *cx, sessao, S("3"));
        avisos = f->FormCreate(QDate(2026, 3, 10)).avisos;
        f->FormActivate();
        return f;
    }
    static TProdutoAdicao produto(const char *cod, const char *fabr, const char *base, const char *imposto)
    {
        TProdutoAdicao p;
        p.CodProd = QString::fromLatin1(cod);
        p.cFabricante = QString::fromLatin1(fabr);
        p.vBC = D(base);
        p.vII = D(imposto);
        return p;
    }

    EntradaImportacao entrada;
    std::vector<shell::Aviso> avisos;
};

// The first opening records the order's rows (the kit left out), the dialog's save keeps them, and the
// next opening shows what was saved, the number's leading zeros included.
TEST_F(Importacao, OpeningRecordsTheOrderOnceAndTheNextOpeningShowsTheSavedDeclaration)
{
    auto f = abre();
    EXPECT_TRUE(avisos.empty());
    ASSERT_TRUE(f->InfoImportacao);
    EXPECT_TRUE(f->habilita.btItensImportacao);
    const TInfoImportacaoNFE &i = *f->InfoImportacao;
    EXPECT_EQ(i.exportador, S("00000007"));
    EXPECT_TRUE(i.nDI.isEmpty());
    ASSERT_EQ(i.FQuantidade(), 2);
    EXPECT_EQ(i.produtos[0].CodProd, S("000010"));
    EXPECT_EQ(i.produtos[0].Descricao, S("MOTOR"));
    EXPECT_EQ(i.produtos[0].cFabricante, S("00012"));
    EXPECT_EQ(i.produtos[0].DescricaoFabricante, S("ACME IND"));
    EXPECT_EQ(i.produtos[1].CodProd, S("000011"));
    EXPECT_TRUE(i.produtos[1].cFabricante.isEmpty());
    EXPECT_EQ(linhasTexto(*cx, S("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, NRODOCIMP FROM "
                                 "PEDIDOCCOMPL")),
              QStringList{S("01|51|00000060|00000007|")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT CODPROD, CODGRADE, CODFABRIC FROM PEDIDOICOMPL ORDER BY CODPROD")),
              (QStringList{S("000010|0000|"), S("000011|0000|")}));

    TInfoImportacaoNFE d = i;
    d.nDI = S("0012345678");
    d.dDI = QDate(2026, 3, 2);
    d.dDesemb = QDate(2026, 3, 5);
    d.xLocDesemb = S("PORTO DE SANTOS");
    d.UFDesemb = S("SP");
    d.produtos[1].cFabricante = S("00007");
    d.produtos[1].vBC = D("1000");
    d.produtos[1].vII = D("140");
    d.produtos[1].vIOF = D("3.8");
    FGravaDeclaracao(*cx, d);

    auto g = abre();
    EXPECT_TRUE(avisos.empty());
    ASSERT_TRUE(g->InfoImportacao);
    const TInfoImportacaoNFE &s = *g->InfoImportacao;
    EXPECT_EQ(s.nDI, S("0012345678"));
    EXPECT_EQ(s.dDI, QDate(2026, 3, 2));
    EXPECT_EQ(s.dDesemb, QDate(2026, 3, 5));
    EXPECT_EQ(s.xLocDesemb, S("PORTO DE SANTOS"));
    EXPECT_EQ(s.UFDesemb, S("SP"));
    ASSERT_EQ(s.FQuantidade(), 2);
    EXPECT_EQ(s.produtos[1].cFabricante, S("00007"));
    EXPECT_EQ(s.produtos[1].DescricaoFabricante, S("OUTRA"));
    EXPECT_EQ(s.produtos[1].vBC, D("1000"));
    EXPECT_EQ(s.produtos[1].vII, D("140"));
    EXPECT_EQ(s.produtos[1].vIOF, D("3.8"));
    // A row recorded before any manufacturer was typed keeps the product's.
    EXPECT_EQ(s.produtos[0].cFabricante, S("00012"));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOCCOMPL")), QStringList{S("1")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOICOMPL")), QStringList{S("2")});
}

TEST_F(Importacao, OnlyAnEntryWithAnImportCfopHasADeclaration)
{
    struct Caso
    {
        const char *tipo, *cfop;
        bool temDeclaracao;
    };
    for (const Caso c : {Caso{"A", "3102", true}, Caso{"A", "1102", false}, Caso{"2", "3102", false}}) {
        SCOPED_TRACE(std::string(c.tipo) + c.cfop);
        daOperacao("002", "TPOPERACAO", QString::fromLatin1(c.tipo));
        entrada.cab.cfopCabec = QString::fromLatin1(c.cfop);
        auto f = abre();
        EXPECT_EQ(f->InfoImportacao.has_value(), c.temDeclaracao);
        EXPECT_EQ(f->habilita.btItensImportacao, c.temDeclaracao);
    }
}

TEST_F(Importacao, StoredDatesWithoutANumberAreNoDeclaration)
{
    exec("INSERT INTO PEDIDOCCOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DTREGDI, NOMELOCEMB) "
         "VALUES "
         "('01', '51', '00000060', '00000007', '2026-03-02', 'SANTOS')");
    TInfoImportacaoNFE i = declaracao();
    EXPECT_TRUE(PCarregaDeclaracaoPedido(*cx, i).isEmpty());
    EXPECT_TRUE(i.nDI.isEmpty());
    EXPECT_FALSE(i.dDI.isValid());
    EXPECT_TRUE(i.xLocDesemb.isEmpty());
}

// A recording that fails is told to the form, and the opening goes on.
TEST_F(Importacao, FailedRecordingIsAWarning)
{
    for (const char *tabela : {"PEDIDOCCOMPL", "PEDIDOICOMPL"})
        cx->executarDireto(
            S("CREATE TRIGGER FALHA_%1 FOR %1 BEFORE INSERT AS BEGIN NEW.CODEMPRESA = NULL; END")
                .arg(QString::fromLatin1(tabela)));
    TInfoImportacaoNFE i = declaracao();
    const QString aviso = PCarregaDeclaracaoPedido(*cx, i);
    EXPECT_TRUE(aviso.startsWith(S("Problemas ao lançar documento de importação.Motivo: ")))
        << aviso.toStdString();
    EXPECT_GT(aviso.size(), kMsgProblemaLancarImportacao.size());
    EXPECT_TRUE(PCarregaItemDeclaracao(*cx, i, S("000010"))
                    .startsWith(S("Problemas ao lançar documento de importação.Motivo: ")));
    EXPECT_EQ(i.FQuantidade(), 1);
}

TEST_F(Importacao, HeaderChecks)
{
    struct Caso
    {
        shell::Recusa recusa;
        const char *texto, *campo;
    };
    const Caso casos[] = {
        {FValidaDocumentoImportacao(S("")), "Número importação não pode ficar em branco.",
         "DocumentoImportacao"},
        {FValidaDocumentoImportacao(S("0000")), "Número importação deve ser maior que zero (0).",
         "DocumentoImportacao"},
        {FValidaDocumentoImportacao(S("0012345678")), "", ""},
        {FValidaLocalDesembaraco(S("   ")), "Local de desembaraço não pode ficar em branco.",
         "LocalDesembaraco"},
        {FValidaLocalDesembaraco(S("SANTOS")), "", ""},
        {FValidaUFDesembaraco(S("")), "UF não pode ficar em branco.", "UF"},
        {FValidaUFDesembaraco(S("SP")), "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(c.recusa.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(c.recusa.campo, QString::fromLatin1(c.campo));
    }
}

// In order, stopping at the first: manufacturer blank, not registered, base, tax; "12" is "00012".
TEST_F(Importacao, ItemChecksPadTheManufacturer)
{
    struct Caso
    {
        TProdutoAdicao item;
        const char *texto, *campo, *fabricante;
    };
    const Caso casos[] = {
        {produto("000010", " ", "0", "0"), "Fabricante não pode ficar em branco.", "CodFabricante", " "},
        {produto("000010", "99", "100", "10"), "Fabricante não cadastrado.", "CodFabricante", "00099"},
        {produto("000010", "12", "0", "10"), "Base de calculo imposto importação não pode ser zero.",
         "BaseImposto", "00012"},
        {produto("000010", "12", "100", "0"), "Imposto importação não pode ser zero.", "Imposto", "00012"},
        {produto("000010", "12", "100", "10"), "", "", "00012"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        TProdutoAdicao i = c.item;
        const shell::Recusa r = FConfereItemDeclaracao(*cx, i);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(i.cFabricante, QString::fromLatin1(c.fabricante));
    }
    TProdutoAdicao ok = produto("000010", "12", "100", "10");
    ASSERT_TRUE(FConfereItemDeclaracao(*cx, ok).aceita());
    EXPECT_EQ(ok.DescricaoFabricante, S("ACME IND"));
}

TEST_F(Importacao, DialogSaveFailureIsWorded)
{
    TInfoImportacaoNFE d = declaracao();
    d.nDI = S("123");
    d.xLocDesemb = QString(61, u'X'); // longer than the column
    try {
        FGravaDeclaracao(*cx, d);
        ADD_FAILURE() << "gravou";
    } catch (const shell::ErroNegocio &x) {
        EXPECT_TRUE(x.texto().startsWith(
            S("Foi identificado problema ao atualizar dados do documento de importação.\rMotivo: ")));
    }
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOCCOMPL")), QStringList{S("0")});
}

TEST_F(Importacao, InvoicingRefusesAnNfeWhoseDeclarationIsNotInformed)
{
    TInfoImportacaoNFE semProdutos = declaracao();
    semProdutos.nDI = S("123");
    TInfoImportacaoNFE semNumero = declaracao();
    semNumero.FAdicionaProduto(produto("000010", "00012", "100", "10"));
    TInfoImportacaoNFE completa = semNumero;
    completa.nDI = S("0000000123");
    struct Caso
    {
        bool nfe;
        std::optional<TInfoImportacaoNFE> info;
        bool recusada;
    };
    const Caso casos[] = {{true, semProdutos, true},
                          {true, semNumero, true},
                          {true, completa, false},
                          {false, semProdutos, false},
                          {true, std::nullopt, false}};
    for (const Caso &c : casos) {
        const shell::Recusa r = FValidaDeclaracaoImportacao(c.nfe, c.info);
        EXPECT_EQ(r.recusada(), c.recusada);
        if (c.recusada) {
            EXPECT_EQ(r.texto, S("Declaração de Importação de Nota Fiscal Eletrônica não foi totalmente "
                                 "informada.\rComplete a informação."));
            EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
            EXPECT_EQ(r.campo, S("btItensImportacao"));
        }
    }
}

class ComplementoNFe : public Importacao
{
protected:
    EntradaDeclaracaoNota nota(bool nfe = true) const
    {
        EntradaDeclaracaoNota e;
        e.codEmpresa = S("01");
        e.numNF = S("00000123");
        e.serie = S("1");
        e.emiteNFe = nfe;
        TInfoImportacaoNFE i = declaracao();
        i.nDI = S("0000045678");
        i.dDI = QDate(2026, 3, 2);
        i.dDesemb = QDate(2026, 3, 5);
        i.xLocDesemb = S("SANTOS");
        i.UFDesemb = S("SP");
        i.FAdicionaProduto(produto("000010", "00012", "1000", "140"));
        i.FAdicionaProduto(produto("000011", "00007", "500", "70"));
        e.info = i;
        return e;
    }
    void grava(const EntradaDeclaracaoNota &e)
    {
        shell::PExecutaUnidade(*cx, [&] { PGravaDeclaracaoImportacao(*cx, e); });
    }
    QStringList cabecalho()
    {
        return linhasTexto(*cx, S("SELECT CODEMPRESA, NUMNF, SERIE, NRODOCIMP, DTREGDI, DTDESEMBARACO, "
                                  "UFLOCEMBARQUE, NOMELOCEMBARQUE FROM COMPLNFE"));
    }
    QStringList itens()
    {
        return linhasTexto(*cx,
                           S("SELECT TRIM(NUMNF), TRIM(SERIE), CODPROD, CODFABRIC, VLRBCII, VLRII, VLRIOF "
                             "FROM COMPLNFEI ORDER BY CODPROD"));
    }
};

TEST_F(ComplementoNFe, WritesTheDeclarationAndUpdatesItWhenIssuedAgain)
{
    grava(nota());
    EXPECT_EQ(cabecalho(), QStringList{S("01|00000123|1|0000045678|02/03/2026|05/03/2026|SP|SANTOS")});
    EXPECT_EQ(itens(), (QStringList{S("00000123|1|000010|00012|1000.0000|140.0000|0.0000"),
                                    S("00000123|1|000011|00007|500.0000|70.0000|0.0000")}));
    EntradaDeclaracaoNota outra = nota();
    outra.info->nDI = S("0000099999");
    outra.info->produtos[0].vIOF = D("12.5");
    grava(outra);
    EXPECT_EQ(cabecalho(), QStringList{S("01|00000123|1|0000099999|02/03/2026|05/03/2026|SP|SANTOS")});
    EXPECT_EQ(itens(), (QStringList{S("00000123|1|000010|00012|1000.0000|140.0000|12.5000"),
                                    S("00000123|1|000011|00007|500.0000|70.0000|0.0000")}));
}

// The complement link wrote the invoice's row first: the declaration goes into it.
TEST_F(ComplementoNFe, JoinsTheRowTheInvoiceAlreadyHas)
{
    exec("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '00000123', '1', 'T')");
    grava(nota());
    EXPECT_EQ(linhasTexto(*cx, S("SELECT STATUS, NRODOCIMP FROM COMPLNFE")), QStringList{S("T|0000045678")});
}

TEST_F(ComplementoNFe, NothingForAnInvoiceThatIsNoNfeOrAnOrderWithoutDeclaration)
{
    grava(nota(false));
    EntradaDeclaracaoNota semDeclaracao = nota();
    semDeclaracao.info.reset();
    grava(semDeclaracao);
    EXPECT_TRUE(cabecalho().isEmpty());
    EXPECT_TRUE(itens().isEmpty());
}

TEST_F(ComplementoNFe, RunsOnlyInTheCallersTransactionAndGoesWithItsRollback)
{
    EXPECT_ANY_THROW(PGravaDeclaracaoImportacao(*cx, nota()));
    EntradaDeclaracaoNota e = nota();
    e.info->produtos[1].cFabricante = S("123456"); // longer than the column: the second item fails
    EXPECT_ANY_THROW(grava(e));
    EXPECT_TRUE(cabecalho().isEmpty());
    EXPECT_TRUE(itens().isEmpty());
}

TEST_F(Importacao, FiscalClassLegend)
{
    exec("INSERT INTO CLASFISC (CODCLASFIS, CODNBM) VALUES ('01', '8471.30.19')");
    exec("INSERT INTO CLASFISC (CODCLASFIS, CODNBM) VALUES ('02', '8473.30.49')");
    const auto legenda = [&] { return FProdImportado(*cx, S("01"), S("51"), S("00000060")); };
    EXPECT_TRUE(legenda().isEmpty());
    exec("UPDATE PRODUTO SET CODCLASFIS = '02' WHERE CODPROD = '000011'");
    exec("UPDATE PRODUTO SET CODCLASFIS = '01' WHERE CODPROD = '000010'");
    EXPECT_EQ(legenda(), S("C.F.: 01-8471.30.19 / 02-8473.30.49"));
    exec("UPDATE PRODUTO SET CODCLASFIS = '01' WHERE CODPROD = '000011'");
    exec("UPDATE PRODUTO SET CODCLASFIS = '09' WHERE CODPROD = '000020'"); // not registered: left out
    EXPECT_EQ(legenda(), S("C.F.: 01-8471.30.19"));

    // With PARAFAT.ClasFiscDadosAdc "S" the invoice's additional data carry it.
    parametro("PARAFAT", "CLASFISCDADOSADC", "S");
    auto f = abre();
    EXPECT_TRUE(f->textos.DadosAdic.contains(S("C.F.: 01-8471.30.19")))
        << f->textos.DadosAdic.join(u'|').toStdString();
}

// Every child opens the same import orders at once: each order's rows are recorded once, and the
// workstation that finds them recorded meanwhile is told nothing.
TEST(DeclaracaoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        TInfoImportacaoNFE d = TInfoImportacaoNFE::CreateNF(S("00000007"), S("01"), S("51"),
                                                            QString::number(i + 1).rightJustified(8, u'0'));
        EXPECT_EQ(PCarregaDeclaracaoPedido(*c, d), QString());
        for (const char *p : {"000010", "000011"})
            EXPECT_EQ(PCarregaItemDeclaracao(*c, d, QString::fromLatin1(p)), QString());
        EXPECT_EQ(d.FQuantidade(), 2);
    }
}

TEST(DeclaracaoConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const int processos = 4, pedidos = 5;
    teste::rodaFilhos(S("DeclaracaoConcorrente.ProcessoFilho"), banco.parametros().banco, processos, pedidos);
    EXPECT_EQ(linhasTexto(*c, S("SELECT COUNT(*), COUNT(DISTINCT CODPEDIDO) FROM PEDIDOCCOMPL")),
              QStringList{S("5|5")});
    EXPECT_EQ(linhasTexto(*c, S("SELECT COUNT(*) FROM PEDIDOICOMPL")), QStringList{S("10")});
}

} // namespace
