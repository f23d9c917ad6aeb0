#include "shell/financeiro/EstadoRateio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/BaseRateio.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <thread>

using namespace shell;

namespace {

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

DocumentoRateio documento(const char *numero, const char *valor, const char *juros,
                          std::vector<TContaRateio> contas = {})
{
    DocumentoRateio doc;
    doc.dados.Documento = QString::fromLatin1(numero);
    doc.dados.TipoDocto = QStringLiteral("NF");
    doc.dados.CodEmpresa = QStringLiteral("01");
    doc.dados.CodAgente = QStringLiteral("000010");
    doc.dados.TipoOrigem = 1;
    doc.dados.Valor = d(valor);
    doc.dados.Juros = d(juros);
    doc.Situacao = QStringLiteral("1");
    doc.dados.Contas = std::move(contas);
    return doc;
}

TContaRateio linha(const char *cc, const char *conta, const char *valor)
{
    return {QString::fromLatin1(cc), QString::fromLatin1(conta), d(valor)};
}

TEST(EstadoRateio, LinhaRepetidaForaDaLinhaEditada)
{
    EstadoRateio e;
    e.documentos = {documento("000001", "100", "0",
                              {linha("0101001", "1010001", "60"), linha("0101001", "1010002", "40")})};
    const QString repetida =
        QStringLiteral("Já foi feito um lançamento para este centro de custo e conta caixa.");
    EXPECT_EQ(e.FValidaLinha(QStringLiteral("I"), QStringLiteral("0101001"), QStringLiteral("1010001")),
              repetida);
    EXPECT_TRUE(
        e.FValidaLinha(QStringLiteral("I"), QStringLiteral("0101002"), QStringLiteral("1010001")).isEmpty());
    EXPECT_TRUE(e.FValidaLinha(QStringLiteral("A"), QStringLiteral("0101001"), QStringLiteral("1010001"), 0)
                    .isEmpty());
    EXPECT_EQ(e.FValidaLinha(QStringLiteral("A"), QStringLiteral("0101001"), QStringLiteral("1010002"), 0),
              repetida);
}

TEST(EstadoRateio, Confirmacao)
{
    const struct
    {
        const char *nome;
        std::vector<DocumentoRateio> docs;
        bool obrigatorio;
        const char *mensagem;
        int atual;
    } casos[] = {
        {"sem linhas no documento da tela",
         {documento("1", "100", "0")},
         false,
         "O Rateio não foi informado.",
         0},
        {"um centavo a menos",
         {documento("1", "100", "0", {linha("A", "1", "100")}),
          documento("2", "50", "0,50", {linha("A", "1", "50,49")})},
         false,
         "Valor do documento selecionado difere do valor rateado.\rFavor verificar.",
         1},
        {"valor com juros ao centavo",
         {documento("1", "100", "0", {linha("A", "1", "100")}),
          documento("2", "50", "0,50", {linha("A", "1", "50,50")})},
         false,
         "",
         0},
        {"documento sem linhas passa",
         {documento("1", "100", "0", {linha("A", "1", "100")}), documento("2", "50", "0")},
         false,
         "",
         0},
        {"liquidado obriga o rateio",
         {documento("1", "100", "0", {linha("A", "1", "100")}), documento("2", "50", "0")},
         true,
         "Título liquidado. O rateio é obrigatório.",
         0},
    };
    for (const auto &c : casos) {
        EstadoRateio e;
        e.documentos = c.docs;
        e.rateioObrigatorio = c.obrigatorio;
        EXPECT_EQ(e.FValidaConfirmacao(), QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(e.atual, c.atual) << c.nome;
    }
}

class ConfirmaRateioTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    int linhas()
    {
        return int(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM RATEIOCXACENTROCUSTO"))
                       .primeira()
                       .inteiro(u"N"));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ConfirmaRateioTest, GravaTudoOuNada)
{
    EstadoRateio e;
    e.documentos = {documento("000001", "100", "0",
                              {linha("0101001", "1010001", "60"), linha("0101002", "1010001", "40")}),
                    documento("000002", "50", "0", {linha("0101001", "1010001", "50")})};
    const auto ok = PConfirmaRateio(*cx, e);
    EXPECT_TRUE(ok.gravado);
    ASSERT_EQ(ok.recusa.avisos.size(), 1u);
    EXPECT_EQ(ok.recusa.avisos[0].texto, QStringLiteral("Dados gravados com sucesso."));
    EXPECT_EQ(linhas(), 3);
    EXPECT_FALSE(cx->emTransacao());

    // A failure on the last insert: the earlier deletes and inserts are undone.
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_RATEIO 'linha recusada'"));
    cx->executarDireto(
        QStringLiteral("CREATE TRIGGER T_TESTE_RATEIO FOR RATEIOCXACENTROCUSTO BEFORE INSERT AS "
                       "BEGIN IF (NEW.DOCUMENTO = '000002') THEN EXCEPTION E_TESTE_RATEIO; END"));
    e.documentos[0].dados.Contas = {linha("0101001", "1010001", "100")};
    const auto falha = PConfirmaRateio(*cx, e);
    EXPECT_FALSE(falha.gravado);
    EXPECT_TRUE(falha.recusa.texto.startsWith(QStringLiteral("Erro na gravação dos dados.\rMotivo: ")))
        << falha.recusa.texto.toStdString();
    EXPECT_EQ(falha.recusa.tipo, shell::TipoMensagem::Erro);
    EXPECT_EQ(linhas(), 3);
    EXPECT_FALSE(cx->emTransacao());
}

class CargaRateioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaRateio(*cx);
    }
    static QStringList documentos(const EstadoRateio &e)
    {
        QStringList v;
        for (const auto &doc : e.documentos)
            v << doc.dados.CodEmpresa + u' ' + doc.dados.Documento + u' ' + doc.valorComJuros().texto(2) +
                     u' ' + QString::number(doc.dados.Contas.size());
        return v;
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// What each entry point's arguments bring: the operation, the supplier's whole branch, one document;
// receivables without an operation are filtered by the document code even when it is empty.
TEST_F(CargaRateioTest, EntradasPorArgumentos)
{
    const struct
    {
        const char *nome;
        bool pagar;
        const char *tipo, *docto, *agente, *numOrd;
        QStringList esperados;
    } casos[] = {
        {"operação",
         true,
         "NF",
         "",
         "000010",
         "000000000077",
         {"01 000123/1 100.00 1", "01 000123/2 50.50 0"}},
        {"todo o fornecedor",
         true,
         "",
         "",
         "000010",
         "",
         {"01 000123/1 100.00 1", "01 000123/2 50.50 0", "01 000999/1 30.00 0"}},
        {"um documento", true, "NF", "000999/1", "000010", "", {"01 000999/1 30.00 0"}},
        {"outro fornecedor", true, "NF", "", "000011", "000000000077", {}},
        {"receber pela operação", false, "NF", "", "00000020", "000000000055", {"01 000456/1 190.00 0"}},
        {"receber sem operação nem documento", false, "NF", "", "00000020", "", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoRateio e;
        const QString aviso =
            c.pagar
                ? e.PCarregaDocumentoPagar(*cx, S("01"), S(c.tipo), S(c.docto), S(c.agente), S(c.numOrd))
                : e.PCarregaDocumentoReceber(*cx, S("01"), S(c.tipo), S(c.docto), S(c.agente), S(c.numOrd));
        EXPECT_EQ(documentos(e), c.esperados);
        EXPECT_EQ(aviso, c.esperados.isEmpty() ? S("Documento não localizado.") : QString());
        EXPECT_EQ(e.confirmaHabilitado, !c.esperados.isEmpty());
        EXPECT_EQ(e.tipoOrigem, c.pagar ? 1 : 2);
    }
    EstadoRateio e;
    e.PCarregaDocumentoReceber(*cx, S("01"), S("NF"), {}, S("00000020"), S("000000000055"));
    EXPECT_EQ(e.NomeAgente, S("JOAO DA SILVA"));
    EXPECT_EQ(e.DescTipoDoc, S("NOTA FISCAL"));
    EXPECT_EQ(e.documentos[0].dados.DataVencimento, QDate(2025, 3, 15));
    // Receivables offer credit accounts, payables debit ones.
    ASSERT_EQ(e.contas.size(), 1u);
    EXPECT_EQ(e.contas[0].Codigo, S("2010001"));
}

// A settled title in the set: the set is shown but cannot be confirmed.
TEST_F(CargaRateioTest, TituloLiquidadoSoConsulta)
{
    cx->executar(S("UPDATE DOCUPAG SET SITUACAO = '2' WHERE CODDOCTO = '000123/2'"));
    EstadoRateio e;
    EXPECT_TRUE(
        e.PCarregaDocumentoPagar(*cx, S("01"), S("NF"), {}, S("000010"), S("000000000077")).isEmpty());
    EXPECT_EQ(e.documentos.size(), 2u);
    EXPECT_FALSE(e.confirmaHabilitado);
    EXPECT_TRUE(e.somenteLeitura());
}

// The checks of a line in their order, each sending the focus to its field.
TEST_F(CargaRateioTest, ValidacaoDaLinha)
{
    EstadoRateio e;
    e.PCarregaDocumentoPagar(*cx, S("01"), S("NF"), {}, S("000010"), S("000000000077"));
    const struct
    {
        const char *modo, *centro, *conta, *valor;
        int linha;
        const char *mensagem;
        RecusaLinha::Campo campo;
    } casos[] = {
        {"I", "0101000", "1010001", "10", -1, "Centro de custo inválido.", RecusaLinha::CentroCusto},
        {"I", "", "1010001", "10", -1, "Centro de custo inválido.", RecusaLinha::CentroCusto},
        {"I", "0101001", "10100", "10", -1, "Conta caixa inválida.", RecusaLinha::ContaCaixa},
        {"I", "0101001", "2010001", "10", -1, "Conta caixa inválida.", RecusaLinha::ContaCaixa},
        {"I", "0101001", "1010002", "0", -1, "Valor deve ser maior que zero.", RecusaLinha::Valor},
        {"I", "0101001", "1010002", "-5", -1, "Valor deve ser maior que zero.", RecusaLinha::Valor},
        {"I", "101001", "1010001", "10", -1,
         "Já foi feito um lançamento para este centro de custo e conta caixa.", RecusaLinha::Nenhum},
        {"A", "0101001", "1010001", "10", 0, "", RecusaLinha::Nenhum},
        {"I", "101001", "1010002", "40", -1, "", RecusaLinha::Nenhum},
        {"I", "0101002", "1010001", "40", -1, "", RecusaLinha::Nenhum},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.centro) + " " + c.conta + " " + c.valor);
        const RecusaLinha r = e.FValidaLancamento(S(c.modo), S(c.centro), S(c.conta), D(c.valor), c.linha);
        EXPECT_EQ(r.texto, S(c.mensagem));
        EXPECT_EQ(r.foco, c.campo);
    }
}

// Lines added, changed and deleted reach the database only through Confirmar, and each document with
// lines must reach its value to the cent.
TEST_F(CargaRateioTest, LinhasEditadasEGravadas)
{
    EstadoRateio e;
    e.PCarregaDocumentoPagar(*cx, S("01"), S("NF"), {}, S("000010"), S("000000000077"));
    e.PAplicaLinha(S("A"), 0, {S("0101001"), S("1010001"), D("70")});
    e.PAplicaLinha(S("I"), -1, {S("0101002"), S("1010001"), D("30")});
    EXPECT_TRUE(e.rateioAlterado);
    e.atual = 1;
    e.PAplicaLinha(S("I"), -1, {S("0101001"), S("1010002"), D("50.49")});
    e.PAplicaLinha(S("I"), -1, {S("0101002"), S("1010002"), D("1")});
    e.PAplicaLinha(S("E"), 1, {});
    const auto errado = PConfirmaRateio(*cx, e);
    EXPECT_EQ(errado.recusa.texto,
              S("Valor do documento selecionado difere do valor rateado.\rFavor verificar."));
    EXPECT_FALSE(errado.concluido);
    EXPECT_EQ(e.atual, 1);
    e.PAplicaLinha(S("A"), 0, {S("0101001"), S("1010002"), D("50.50")});
    const auto ok = PConfirmaRateio(*cx, e);
    EXPECT_TRUE(ok.gravado);
    EXPECT_TRUE(ok.concluido);
    EstadoRateio relido;
    relido.PCarregaDocumentoPagar(*cx, S("01"), S("NF"), {}, S("000010"), S("000000000077"));
    ASSERT_EQ(relido.documentos.size(), 2u);
    ASSERT_EQ(relido.documentos[0].dados.Contas.size(), 2u);
    EXPECT_EQ(relido.documentos[0].dados.Contas[0].Valor, D("70"));
    EXPECT_EQ(relido.documentos[1].totalRateado(), D("50.50"));
    // The same document of branch 02 kept nothing.
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM RATEIOCXACENTROCUSTO WHERE CODEMPRESA = '02'"))
                  .primeira()
                  .inteiro(u"N"),
              0);
}

// Mostrar Documentos Relacionados widens one document to its operation, once, not over typed lines;
// Cance&lar goes back to the first load.
TEST_F(CargaRateioTest, RelacionadosECancelamento)
{
    EstadoRateio e;
    e.PCarregaDocumentoPagar(*cx, S("01"), S("NF"), S("000123/1"), S("000010"), {});
    ASSERT_EQ(e.documentos.size(), 1u);
    e.PAplicaLinha(S("I"), -1, {S("0101002"), S("1010001"), D("40")});
    EXPECT_EQ(e.FMostrarRelacionados(*cx), S("Cancele ou grave as alterações antes de executar esta opção."));
    EXPECT_EQ(e.documentos.size(), 1u);
    e.PCancelaTudo(*cx);
    EXPECT_EQ(documentos(e), QStringList{"01 000123/1 100.00 1"});
    EXPECT_FALSE(e.rateioAlterado);
    EXPECT_TRUE(e.FMostrarRelacionados(*cx).isEmpty());
    EXPECT_EQ(documentos(e), (QStringList{"01 000123/1 100.00 1", "01 000123/2 50.50 0"}));
    EXPECT_FALSE(e.relacionadosHabilitado);
    EXPECT_EQ(e.origem.CodDocto, S("000123/1"));
    e.PCancelaTudo(*cx);
    EXPECT_EQ(documentos(e), QStringList{"01 000123/1 100.00 1"});
    EXPECT_TRUE(e.relacionadosHabilitado);
}

// Documents handed over in memory: a settled one takes the amounts received and makes the apportionment
// obligatory; the answer carries the lines; only payables and receivables are stored.
TEST_F(CargaRateioTest, ListaDeDocumentos)
{
    cx->executar(
        S("INSERT INTO MOVIREC (CODEMPRESA, TIPOMOV, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMORD, VALORMOV, "
          "JUROSMULTA) VALUES ('01', '04', '00000020', 'NF', '000456/1', '000000000055', 195, 5)"));
    // Documents of other origins are looked up among the payments, which keep no interest.
    cx->executar(
        S("INSERT INTO MOVIPAG (CODEMPRESA, TIPOMOV, CODFORNEC, TIPODOCTO, CODDOCTO, NUMORD, VALORMOV) "
          "VALUES ('01', '4', '00000020', 'NF', '000456/1', '000000000055', 195)"));
    const auto lista = [](int origem) {
        TDadosDocRateio a;
        a.CodEmpresa = S("01");
        a.TipoDocto = S("NF");
        a.Documento = S("000456/1");
        a.CodAgente = S("00000020");
        a.Situacao = S("Liquidado");
        a.TipoOrigem = origem;
        a.Valor = D("190");
        TDadosDocRateio b = a;
        b.Documento = S("000456/2");
        b.Situacao = S("Aberto");
        b.Valor = D("80");
        return std::vector<TDadosDocRateio>{a, b};
    };
    for (const int origem : {2, 4}) {
        SCOPED_TRACE(origem);
        cx->executar(S("DELETE FROM RATEIOCXACENTROCUSTO WHERE TIPOORIGEM <> 'P'"));
        EstadoRateio e;
        e.PCarregaListaDocumentos(*cx, lista(origem));
        EXPECT_TRUE(e.rateioObrigatorio);
        EXPECT_EQ(e.NomeAgente, S("Documento Bancário"));
        EXPECT_EQ(documentos(e), (QStringList{"01 000456/1 195.00 0", "01 000456/2 80.00 0"}));
        EXPECT_EQ(e.documentos[0].dados.Juros, origem == 2 ? D("5") : D("0"));
        EXPECT_FALSE(e.somenteLeitura());
        e.PAplicaLinha(S("I"), -1, {S("0101001"), S("2010001"), D("195")});
        e.atual = 1;
        // The last document has no lines and a settled title is in the set.
        e.PAplicaLinha(S("I"), -1, {S("0101001"), S("2010001"), D("80")});
        e.PAplicaLinha(S("E"), 0, {});
        EXPECT_EQ(PConfirmaRateio(*cx, e).recusa.texto, S("O Rateio não foi informado."));
        e.atual = 0;
        EXPECT_EQ(PConfirmaRateio(*cx, e).recusa.texto, S("Título liquidado. O rateio é obrigatório."));
        e.atual = 1;
        e.PAplicaLinha(S("I"), -1, {S("0101001"), S("2010001"), D("80")});
        const auto r = PConfirmaRateio(*cx, e);
        EXPECT_TRUE(r.concluido);
        EXPECT_EQ(r.gravado, origem == 2);
        const auto volta = e.FListaConfirmada();
        ASSERT_EQ(volta.size(), 2u);
        EXPECT_EQ(volta[0].Contas.size(), 1u);
        EXPECT_EQ(volta[1].Contas.size(), 1u);
        EXPECT_EQ(volta[1].Contas[0].Valor, D("80"));
        EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM RATEIOCXACENTROCUSTO WHERE TIPOORIGEM = 'R'"))
                      .primeira()
                      .inteiro(u"N"),
                  origem == 2 ? 2 : 0);
    }
}

// Two workstations confirm the same title at the same moment: the second waits for the first, is
// run again once the first has committed and replaces its lines, so the title never ends with both
// sets; no refusal, no engine text.
TEST_F(CargaRateioTest, DuasEstacoesAoMesmoTempoAUltimaFica)
{
    auto primeira = banco.conectarComoPrograma();
    auto segunda = banco.conectarComoPrograma();
    EstadoRateio a, b;
    a.PCarregaDocumentoPagar(*primeira, S("01"), S("NF"), S("000123/2"), S("000010"), {});
    b.PCarregaDocumentoPagar(*segunda, S("01"), S("NF"), S("000123/2"), S("000010"), {});
    a.PAplicaLinha(S("I"), -1, {S("0101001"), S("1010001"), D("50.50")});
    b.PAplicaLinha(S("I"), -1, {S("0101002"), S("1010002"), D("50.50")});
    primeira->iniciarTransacao(); // the first one's save not yet committed
    PGravaRateio(*primeira, a.FListaConfirmada());
    ResultadoRateio r;
    std::thread t([&] { r = PConfirmaRateio(*segunda, b); });
    EXPECT_TRUE(teste::FOutraConexaoEspera(banco, S("DOCUPAG")));
    primeira->confirmarTransacao();
    t.join();
    EXPECT_TRUE(r.gravado) << r.recusa.texto.toStdString();
    ASSERT_EQ(r.recusa.avisos.size(), 1u);
    EXPECT_EQ(r.recusa.avisos[0].texto, S("Dados gravados com sucesso."));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CENTROCUSTO, CONTACX FROM RATEIOCXACENTROCUSTO WHERE "
                                        "DOCUMENTO = '000123/2'")),
              QStringList{"0101002|1010002"});
}

} // namespace
