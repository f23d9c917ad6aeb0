#include "purchases/importanfe/LeitorNFe.h"
#include "purchases/importanfe/NotasReceber.h"
#include "purchases/importanfe/tests/Fixturas.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using compras::NotaSaidaTransf;

namespace {

// Branch 01 (CNPJ 98.765.432/0001-98) receives from branch 02: client 000050 is branch 01 (linked to supplier
// 000077), client 000051 another company. Operation 951 is a transfer. Each invoice's order is its number.
class NotasReceber : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        exec(S("UPDATE FILIAIS SET CGC = '98.765.432/0001-98' WHERE CODEMPRESA = '01'"));
        exec(S("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC) VALUES ('02', 'FILIAL NORTE', "
               "'12345678000195')"));
        exec(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TRANSFENTREFILIAIS, GERAREC, GERACTB, GERAPAGAR) "
               "VALUES ('951', 'TRANSFERENCIA', 1, 'N', 'N', 'N')"));
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO) VALUES ('000077', 'FILIAL NORTE', 'SP')"));
        exec(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CODFORNEC) VALUES ('000050', 'FILIAL CENTRO', "
               "'98765432000198', '000077')"));
        exec(
            S("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('000051', 'OUTRA', '11222333000181')"));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'OLEO 20W50')"));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'FILTRO')"));
    }
    void exec(const QString &sql, db::ListaParametros p = {}) { cx->executar(sql, std::move(p)); }
    struct Nota
    {
        const char *numero, *emissao = "2026-03-10", *cliente = "000050", *empresa = "02";
        const char *recebida = "N", *xml = "<NFe/>";
    };
    void nota(const Nota &n)
    {
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO, CODCLIENTE, CODPEDIDO, "
               "DT_EMISSAO, TOTALNF, NFTRANSF) VALUES (:E, :N, '1', '951', '51', :C, :N2, :D, 123.45, :R)"),
             {{S("E"), S(n.empresa)},
              {S("N"), S(n.numero)},
              {S("C"), S(n.cliente)},
              {S("N2"), S(n.numero)},
              {S("D"), QDate::fromString(S(n.emissao), Qt::ISODate)},
              {S("R"), S(n.recebida)}});
        exec(S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, XMLNAOASSINADO) VALUES (:E, :N, "
               ":N2, "
               "'1', :X)"),
             {{S("E"), S(n.empresa)}, {S("N"), S(n.numero)}, {S("N2"), S(n.numero)}, {S("X"), S(n.xml)}});
    }
    void item(const char *numero, const char *produto, const char *quantidade, const char *grade = "0000")
    {
        exec(S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
               "UNIDADESAIDA, CFOP) VALUES ('02', :N, '1', :P, :G, :Q, 10, 'UN', '5152')"),
             {{S("N"), S(numero)}, {S("P"), S(produto)}, {S("G"), S(grade)}, {S("Q"), S(quantidade)}});
    }
    void serie(const char *numSerie, const char *produto, const char *pedido, const char *atual = "S")
    {
        exec(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
               "SEQUENCIA, "
               "MOVATUAL, VALOR, PRECOCUSTO, ULTIMOMOV) VALUES (:S, :P, '02', '51', :D, '000050', 2, :A, 50, "
               "31.5, "
               "1)"),
             {{S("S"), S(numSerie)}, {S("P"), S(produto)}, {S("D"), S(pedido)}, {S("A"), S(atual)}});
    }
    std::vector<compras::NotaReceber> pesquisa(const compras::FiltroNotasReceber &f = {})
    {
        std::vector<compras::NotaReceber> notas;
        compras::FPesquisaNotasReceber(*cx, sessao, f, notas);
        return notas;
    }
    int conta(const QString &sql) { return static_cast<int>(cx->consultar(sql).primeira().inteiro(u"N")); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = [] {
        shell::Sessao s;
        s.CodEmpresaAtual = QStringLiteral("01");
        s.DataMovAtual = QStringLiteral("15/03/2026");
        return s;
    }();
};

} // namespace

// Listed: sent to this branch (its CNPJ matched by digits), newest first and within a day the highest number
// first. Not listed: received, sent to another company, without XML, this branch's own.
TEST_F(NotasReceber, ListaAsDestinadasAFilialEAindaNaoRecebidas)
{
    nota({"00000010", "2026-03-10"});
    nota({"00000011", "2026-03-10"});
    nota({"00000009", "2026-03-12"});
    nota({.numero = "00000012", .recebida = "S"});
    nota({.numero = "00000013", .cliente = "000051"});
    nota({.numero = "00000014", .xml = ""});
    nota({.numero = "00000015", .empresa = "01"});
    std::vector<compras::NotaReceber> n = pesquisa();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].nota.numNf, S("00000009"));
    EXPECT_EQ(n[1].nota.numNf, S("00000011"));
    EXPECT_EQ(n[2].nota.numNf, S("00000010"));
    EXPECT_EQ(n[0].operacao, S("951-TRANSFERENCIA"));
    EXPECT_EQ(n[0].total, Decimal::doTexto(u"123.45"));
    // The filters: period, branch, operation.
    EXPECT_EQ(pesquisa({.inicio = QDate(2026, 3, 11), .fim = QDate(2026, 3, 31)}).size(), 1u);
    EXPECT_TRUE(pesquisa({.codEmpresa = S("3")}).empty());
    EXPECT_EQ(pesquisa({.codEmpresa = S("2"), .codOper = S("951")}).size(), 3u);

    std::vector<compras::NotaReceber> vazio;
    shell::Recusa r = compras::FPesquisaNotasReceber(*cx, sessao, {.codOper = S("952")}, vazio);
    EXPECT_EQ(r.texto, S("Não há notas a serem importadas com os filtros informados."));
    // Without its CNPJ the branch could not tell which invoices are its own: refused, not every one listed.
    exec(S("UPDATE FILIAIS SET CGC = NULL WHERE CODEMPRESA = '01'"));
    r = compras::FPesquisaNotasReceber(*cx, sessao, {}, vazio);
    EXPECT_TRUE(r.recusada());
    EXPECT_TRUE(r.texto.contains(S("CNPJ"))) << r.texto.toStdString();
    EXPECT_TRUE(vazio.empty());
}

TEST_F(NotasReceber, FornecedorItensEXmlDaNota)
{
    nota({"00000010"});
    nota({.numero = "00000013", .cliente = "000051"});
    item("00000010", "000001", "2");
    item("00000010", "000002", "3.5");
    const NotaSaidaTransf n10{S("02"), S("00000010"), S("1")};
    const auto f = compras::FFornecedorNotaReceber(*cx, n10);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->codigo, S("000077"));
    EXPECT_EQ(f->estado, S("SP"));
    EXPECT_FALSE(compras::FFornecedorNotaReceber(*cx, {S("02"), S("00000013"), S("1")}));
    const auto itens = compras::FItensNotaReceber(*cx, n10);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[1].descricao, S("FILTRO"));
    EXPECT_EQ(itens[1].total, Decimal(35));
    EXPECT_TRUE(
        compras::FXmlNotaReceber(*cx, n10).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><nfeProc"));
    EXPECT_TRUE(compras::FXmlNotaReceber(*cx, {S("02"), S("00000099"), S("1")}).isEmpty());
}

// The stored unsigned NF-e, wrapped, is read by the 2.00 reader; the empty namespace declarations the issuing
// side leaves on inner elements are gone.
TEST(NotasReceberXml, EmbrulhadaLidaPeloLeitor)
{
    QByteArray proc = teste::nfeProcGerada(teste::Leiaute::v200, 2);
    QByteArray nfe = proc.mid(proc.indexOf("<NFe>"));
    nfe = nfe.left(nfe.indexOf("</NFe>") + 6);
    nfe.replace("<NFe>", "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
    nfe.replace("<det nItem=\"2\">", "<det xmlns=\"\" nItem=\"2\">");
    const QByteArray x = compras::FEmbrulhaXmlTransferencia("<?xml version=\"1.0\"?>" + nfe);
    EXPECT_FALSE(x.contains("xmlns=\"\""));
    EXPECT_EQ(x.count("<?xml"), 1);
    QTemporaryDir dir;
    const QString arquivo = teste::gravaArquivo(dir, S("NotaTransf.XML"), x);
    compras::TClassNFeImportaXML base;
    QString erro;
    base.PCarregaXML(arquivo, erro);
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(base.FVersaoLayout(), 1);
    compras::TClassNFeImportaXMLv200 leitor(arquivo);
    EXPECT_EQ(leitor.FDetCount(), 2);
    EXPECT_EQ(leitor.FIdeNNF(), S("123"));
}

// The receipt's own writes, in the import's unit: claimed once; the current shipped serials copied as the
// entry's (type 01, its number and supplier, the shipped cost), a serial no longer current left out; one
// product row per product of the branch, an existing one kept; a second receipt refused.
TEST_F(NotasReceber, RecebimentoMarcaCopiaSeriesECriaLinhasDaFilial)
{
    nota({"00000010"});
    item("00000010", "000001", "2");
    item("00000010", "000002", "1");
    item("00000010", "000002", "1", "0001"); // the same product in another grade: one row for the branch
    serie("S-1", "000001", "00000010");
    serie("S-2", "000001", "00000010");
    serie("S-3", "000001", "00000010", "N");
    serie("S-4", "000001", "00000099");
    exec(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000002', '01', '0000', "
           "7)"));
    const NotaSaidaTransf n{S("02"), S("00000010"), S("1")};
    EXPECT_THROW(compras::PRecebeNotaTransferencia(*cx, sessao, n, S("000077"), S("10"), true),
                 std::exception);
    {
        db::Transacao t(*cx);
        compras::PRecebeNotaTransferencia(*cx, sessao, n, S("000077"), S("10"), true);
        t.confirmar();
    }
    EXPECT_EQ(cx->consultar(S("SELECT NFTRANSF FROM NFSAIDC WHERE NUMNF = '00000010'"))
                  .primeira()
                  .texto(u"NFTRANSF"),
              S("S"));
    const db::Resultado s =
        cx->consultar(S("SELECT NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE, SEQUENCIA, MOVATUAL, "
                        "DT_MOVIMENTO, VALOR, PRECOCUSTO, "
                        "ULTIMOMOV FROM CONTSER WHERE CODEMPRESA = '01' ORDER BY NUMSERIE"));
    ASSERT_EQ(s.quantidade(), 2);
    EXPECT_EQ(s[0].texto(u"NUMSERIE"), S("S-1"));
    EXPECT_EQ(s[1].texto(u"NUMSERIE"), S("S-2"));
    EXPECT_EQ(s[0].texto(u"TIPOMOV").trimmed(), S("01"));
    EXPECT_EQ(s[0].texto(u"DOCUMENTO").trimmed(), S("10"));
    EXPECT_EQ(s[0].texto(u"CODIGOAGENTE").trimmed(), S("000077"));
    EXPECT_EQ(s[0].inteiro(u"SEQUENCIA"), 1);
    EXPECT_EQ(s[0].data(u"DT_MOVIMENTO"), QDate(2026, 3, 15));
    EXPECT_EQ(s[0].decimal(u"VALOR"), Decimal(0));
    EXPECT_EQ(s[0].decimal(u"PRECOCUSTO"), Decimal::doTexto(u"31.5"));
    EXPECT_EQ(s[0].inteiro(u"ULTIMOMOV"), 1);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM CONTSER WHERE CODEMPRESA = '02'")), 4); // shipped rows kept
    const db::Resultado c = cx->consultar(S("SELECT CODPROD, PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = "
                                            "'01' AND CODGRADE = '0000' ORDER BY CODPROD"));
    ASSERT_EQ(c.quantidade(), 2);
    EXPECT_EQ(c[0].decimal(u"PRECOCUSTO"), Decimal(0));
    EXPECT_EQ(c[1].decimal(u"PRECOCUSTO"), Decimal(7));

    db::Transacao segunda(*cx);
    try {
        compras::PRecebeNotaTransferencia(*cx, sessao, n, S("000077"), S("10"), true);
        ADD_FAILURE() << "received twice";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), compras::FMensagemTransferenciaJaRecebida());
    }
    segunda.desfazer();
}

// An operation that does not move stock copies no serial; the entry names the invoice it came from.
TEST_F(NotasReceber, SemEstoqueNenhumaSerieEEntradaVinculada)
{
    nota({"00000010"});
    item("00000010", "000001", "2");
    serie("S-1", "000001", "00000010");
    exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF) VALUES ('01', '000077', '10')"));
    const NotaSaidaTransf n{S("02"), S("00000010"), S("1")};
    db::Transacao t(*cx);
    compras::PRecebeNotaTransferencia(*cx, sessao, n, S("000077"), S("10"), false);
    compras::PVinculaEntradaTransferencia(*cx, sessao, n, S("000077"), S("10"));
    t.confirmar();
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM CONTSER WHERE CODEMPRESA = '01'")), 0);
    EXPECT_EQ(cx->consultar(S("SELECT NFSAIDATRANSF FROM NFENTRC")).primeira().texto(u"NFSAIDATRANSF"),
              S("02000000101"));
}

// A serial copy that fails stops the receipt with its text, inside the unit: the caller's rollback leaves the
// invoice waiting and no row behind (a serial of the same entry already there makes the copy fail).
TEST_F(NotasReceber, FalhaNaCopiaDasSeriesNaoDeixaNada)
{
    nota({"00000010"});
    item("00000010", "000001", "2");
    serie("S-1", "000001", "00000010");
    serie("S-2", "000001", "00000010");
    exec(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, SEQUENCIA, "
           "MOVATUAL, ULTIMOMOV) VALUES ('S-2', '000001', '01', '01', '10', '000077', 1, 'S', 1)"));
    const NotaSaidaTransf n{S("02"), S("00000010"), S("1")};
    {
        db::Transacao t(*cx);
        try {
            compras::PRecebeNotaTransferencia(*cx, sessao, n, S("000077"), S("10"), true);
            ADD_FAILURE() << "copied over an existing serial";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().startsWith(S("Erro ao gravar as séries do produto.\rErro: ")))
                << e.texto().toStdString();
        }
        t.desfazer();
    }
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM CONTSER WHERE CODEMPRESA = '01'")), 1);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM COMPPROD WHERE CODEMPRESA = '01'")), 0);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM NFSAIDC WHERE NFTRANSF = 'S'")), 0);
}
