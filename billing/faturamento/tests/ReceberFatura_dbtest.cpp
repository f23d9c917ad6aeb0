// The receivables of an invoiced order: the three paths through the payment-condition model, the
// typed instalments, the imported order's titles with the journal that brings them back, the
// document counter, the items without receivables, and two invoicings at once through the server.
#include "billing/faturamento/DiarioFatura.h"
#include "billing/faturamento/ReceberFatura.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/SessaoFatura.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::linhasTexto;

namespace {

shell::Sessao sessao()
{
    return teste::sessaoFatura();
}

void executa(db::Conexao &cx, std::initializer_list<const char *> sqls)
{
    for (const char *sql : sqls)
        cx.executar(QString::fromUtf8(sql));
}

// Operation 001 makes receivables, 002 none; term 003 is three equal instalments, 30/60/90 days.
void prepara(db::Conexao &cx)
{
    executa(
        cx,
        {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, GERAREC) VALUES ('001', 'VENDA', "
         "'2', 'S', 'S')",
         "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, GERAREC) VALUES ('002', 'REMESSA', "
         "'2', 'S', 'N')",
         "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2, PRAZO3) VALUES ('003', "
         "'30/60/90', 0, 30, 60, 90)",
         "DELETE FROM PARACAD", "INSERT INTO PARACAD (LIQUIDARDOCAVISTAREC, USARLOG) VALUES ('S', 'N')",
         "DELETE FROM PARAFAT", "INSERT INTO PARAFAT (NUMERDP, TIPONUMREC) VALUES (52316, 'D')",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER) VALUES ('01', '51', "
         "'00000100', '00000001', '001')"});
}

EntradaReceberFatura entrada()
{
    EntradaReceberFatura e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000100");
    e.codCliente = S("00000001");
    e.codOper = S("001");
    e.codVendedor = S("0001");
    e.numOrd = S("000000000777");
    e.codDocto = S("DP/00052317");
    e.dtEmissao = QDate(2026, 3, 10);
    e.dataEntrega = QDate(2026, 3, 20);
    e.geraRec = true;
    e.imprimir = true;
    e.valorNotaFiscal = D("330.00");
    return e;
}

QStringList titulos(db::Conexao &cx)
{
    return linhasTexto(cx, S("SELECT TIPODOCTO, CODDOCTO, CAST(VALORDOCTO AS NUMERIC(15,2)), NUMDOCORIG FROM "
                             "DOCUREC ORDER BY CODDOCTO"));
}

void naUnidade(db::Conexao &cx, const std::function<void()> &f)
{
    shell::PExecutaUnidade(cx, f);
}

void parcela(ParcelasDaFatura &p, int i, const char *vencimento, const char *valor)
{
    p.parcelas[std::size_t(i)].vencimento = S(vencimento);
    p.parcelas[std::size_t(i)].valor = D(valor);
}

} // namespace

TEST(ReceberFatura, CaminhoPelaNotaPeloPedidoOuSemNota)
{
    struct Caso
    {
        bool geraRec, imprimir, porNota, devolucao;
        const char *cheque;
        CaminhoReceber esperado;
    };
    const Caso casos[] = {
        {false, true, false, false, "0", CaminhoReceber::Nenhum},
        {true, true, false, true, "0", CaminhoReceber::Nenhum},
        {true, false, true, false, "50", CaminhoReceber::SemNota},
        {true, true, false, false, "50", CaminhoReceber::PorPedido},
        {true, true, true, false, "0", CaminhoReceber::PorNota},
        {true, true, true, false, "50", CaminhoReceber::Nenhum},
    };
    for (const Caso &c : casos) {
        EntradaReceberFatura e = entrada();
        e.geraRec = c.geraRec;
        e.imprimir = c.imprimir;
        e.parametros.umReceberPorNota = c.porNota;
        e.receberDaDevolucao = c.devolucao;
        e.vlrCheque = D(c.cheque);
        EXPECT_EQ(FCaminhoReceber(e), c.esperado) << c.geraRec << c.imprimir << c.porNota << c.cheque;
    }
}

TEST(ReceberFatura, PedidoComRetencaoTiraDaPrimeiraParcelaEGuardaOContador)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EntradaReceberFatura e = entrada();
    e.codPrazo = S("003");
    e.vlrRetPisCofins = D("30.00");
    e.parametros.tipoNumRec = S("D");
    ResultadoReceber r;
    naUnidade(*cx, [&] { r = PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
    EXPECT_TRUE(r.gerou);
    EXPECT_EQ(titulos(*cx),
              (QStringList{S("DP|00052317-A|80.00|5100000100"), S("DP|00052317-B|110.00|5100000100"),
                           S("DP|00052317-C|110.00|5100000100")}));
    EXPECT_EQ(r.totalAPrazo, D("300"));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERDP FROM PARAFAT")), QStringList{S("52317")});

    // The cancellation puts the counter back as it was.
    naUnidade(*cx, [&] { EXPECT_EQ(PRestauraDiario(*cx, {S("01"), S("51"), S("00000100")}), 1); });
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERDP FROM PARAFAT")), QStringList{S("52316")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM DIARIOFATURA")), QStringList{S("0")});
}

TEST(ReceberFatura, NumeroJaUsadoPorOutraEstacaoCedeAoSeguinte)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx, {"UPDATE PARAFAT SET NUMERDP = 52320"});
    EntradaReceberFatura e = entrada();
    e.codPrazo = S("003");
    e.parametros.tipoNumRec = S("D");
    ResultadoReceber r;
    naUnidade(*cx, [&] { r = PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
    EXPECT_EQ(r.codDocto, S("00052321"));
    EXPECT_EQ(titulos(*cx).first(), S("DP|00052321-A|110.00|5100000100"));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERDP FROM PARAFAT")), QStringList{S("52321")});
}

// A new database leaves PARAFAT.TipoNumRec blank and the form proposes the counter's next number for
// every order: the counter moves on, so the second order's titles do not take the first's number
// (refused by the titles' key before).
TEST(ReceberFatura, TipoNumRecEmBrancoAvancaOContador)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx,
            {"UPDATE PARAFAT SET TIPONUMREC = NULL",
             "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', 1, "
             "30)"});
    for (const char *pedido : {"00000100", "00000101"}) {
        EntradaReceberFatura e = entrada();
        e.codPedido = S(pedido);
        e.codPrazo = S("030");
        e.parametros = FCarregaParametrosReceber(*cx, sessao());
        ResultadoReceber r;
        naUnidade(*cx, [&] { r = PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
        EXPECT_TRUE(r.gerou) << pedido;
    }
    EXPECT_EQ(titulos(*cx),
              (QStringList{S("DP|00052317-A|330.00|5100000100"), S("DP|00052318-A|330.00|5100000101")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERDP FROM PARAFAT")), QStringList{S("52318")});
}

TEST(ReceberFatura, SerieDPrefixaONumeroEConvenioTemSeuConjunto)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx,
            {"INSERT INTO CARTCON (CODIGO, CODCLIENTE, CODPRAZO, PERCDESC) VALUES ('0005', '00000900', NULL, "
             "0)"});
    EntradaReceberFatura e = entrada();
    e.codPrazo = S("003");
    e.serieD = true;
    e.parametros = FCarregaParametrosReceber(*cx, sessao());
    e.parametros.tipoNumRec.clear();
    e.vlrConvenio = D("30.00");
    e.codigoConvenio = S("0005");
    naUnidade(*cx, [&] { PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
    EXPECT_EQ(e.parametros.serieSintegraD, S("D")) << "no branch row: D";
    const QStringList t = linhasTexto(*cx, S("SELECT CODCLIENTE, TIPODOCTO, CODDOCTO, CAST(VALORDOCTO AS "
                                             "NUMERIC(15,2)), TIPOVINCULO FROM DOCUREC "
                                             "ORDER BY CODCLIENTE, CODDOCTO"));
    EXPECT_EQ(t, (QStringList{S("00000001|DP|D00052317-A|100.00|N"), S("00000001|DP|D00052317-B|100.00|N"),
                              S("00000001|DP|D00052317-C|100.00|N"), S("00000900|AV|D00052317-A|30.00|A")}));
}

TEST(ReceberFatura, PorNotaCadaNotaComSuasParcelas)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EntradaReceberFatura e = entrada();
    e.parametros.umReceberPorNota = true;
    NotaReceber a{S("000123"), S("1"), S("000000000801"), D("100.00"), {}, {}, {}, {}};
    parcela(a.parcelas, 0, "10/04/2026", "100.00");
    NotaReceber b{S("000124"), S("1"), S("000000000802"), D("230.00"), {}, {}, {}, {}};
    parcela(b.parcelas, 0, "10/04/2026", "115.00");
    parcela(b.parcelas, 1, "10/05/2026", "115.00");
    executa(*cx, {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '000123', '1')",
                  "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '000124', '1')"});
    naUnidade(*cx, [&] {
        PGeraReceberNota(*cx, sessao(), e, a);
        PGeraReceberNota(*cx, sessao(), e, b);
    });
    EXPECT_EQ(linhasTexto(
                  *cx, S("SELECT TIPODOCTO, CODDOCTO, CAST(VALORDOCTO AS NUMERIC(15,2)), NUMORD FROM DOCUREC "
                         "ORDER BY CODDOCTO")),
              (QStringList{S("NF|000123-A|100.00|000000000801"), S("NF|000124-A|115.00|000000000802"),
                           S("NF|000124-B|115.00|000000000802")}));
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT NUMNF, CAST(TOTALAPRAZO AS NUMERIC(15,2)) FROM NFSAIDC ORDER BY NUMNF")),
        (QStringList{S("000123|100.00"), S("000124|230.00")}));
}

TEST(ReceberFatura, ParcelasDigitadasPulamAEmBrancoEFicamNoPedidoComoDigitadas)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EntradaReceberFatura e = entrada();
    e.imprimir = false;
    e.valorNotaFiscal = D("300.00");
    parcela(e.parcelas, 0, "10/04/2026", "100.00");
    parcela(e.parcelas, 1, "10/05/2026", "100.00");
    parcela(e.parcelas, 3, "10/07/2026", "100.00");
    naUnidade(*cx, [&] { PGeraReceberSemNota(*cx, sessao(), e); });
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CODDOCTO, DT_VENCIMENTO FROM DOCUREC ORDER BY CODDOCTO")),
        (QStringList{S("00052317-A|10/04/2026"), S("00052317-B|10/05/2026"), S("00052317-C|10/07/2026")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT CAST(VLRPARC03 AS NUMERIC(15,2)), VENCPARC03, CAST(VLRPARC04 AS "
                                 "NUMERIC(15,2)), VENCPARC04 FROM PARCPEDC")),
              QStringList{S("0.00||100.00|10/07/2026")});
}

TEST(ReceberFatura, OperacaoSemReceberNaoGeraNada)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EntradaReceberFatura e = entrada();
    e.codOper = S("002");
    e.codPrazo = S("003");
    naUnidade(*cx, [&] { EXPECT_FALSE(PGeraReceberPedido(*cx, sessao(), e, std::nullopt).gerou); });
    EXPECT_TRUE(titulos(*cx).isEmpty());
}

// The order was imported from counter order 55/00000050, whose only title is a cash title stored
// liquidated.
TEST(ReceberFatura, TituloDoPedidoImportado)
{
    for (const char *liquida : {"S", "N"}) {
        SCOPED_TRACE(liquida);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        prepara(*cx);
        cx->executar(S("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = :L"), {{S("L"), S(liquida)}});
        executa(
            *cx,
            {"UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '55', CODPEDIDOIMPORTADO = '00000050'",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO, DT_VENCIMENTO, "
             "VALORDOCTO, VALORPAGO, SITUACAO, NUMDOCORIG, OBSERVACAO) VALUES ('01', '00000001', 'AV', "
             "'00000050-A', '2026-03-01', '2026-03-01', 50, 50, '2', '5500000050', 'PDV')",
             "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, VALORMOV) "
             "VALUES ('01', '00000001', 'AV', '00000050-A', '01', '000000000010', 50)",
             "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, VALORMOV) "
             "VALUES ('01', '00000001', 'AV', '00000050-A', '04', '000000000010', 50)"});
        const QStringList antes = linhasTexto(*cx, S("SELECT * FROM DOCUREC"));
        const QStringList movimentosAntes = linhasTexto(*cx, S("SELECT * FROM MOVIREC ORDER BY TIPOMOV"));
        EntradaReceberFatura e = entrada();
        e.codPrazo = S("003");
        if (QLatin1String(liquida) == QLatin1String("N")) {
            try {
                naUnidade(*cx, [&] { PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
                FAIL() << "recusado";
            } catch (const shell::ErroNegocio &erro) {
                EXPECT_EQ(erro.texto(),
                          S("Um ou mais dos documentos de contas a receber do pedido importado já "
                            "foi total ou parcialmente liquidado.\rNão será possível gerar contas a "
                            "receber."));
            }
            EXPECT_EQ(linhasTexto(*cx, S("SELECT * FROM DOCUREC")), antes) << "nothing written";
            continue;
        }
        naUnidade(*cx, [&] { PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM DOCUREC WHERE NUMDOCORIG = '5500000050'")),
                  QStringList{S("0")});
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM MOVIREC WHERE CODDOCTO = '00000050-A'")),
                  QStringList{S("0")});
        EXPECT_EQ(titulos(*cx).size(), 3);
        // An undo brings the deleted title and its two movements back as they were (and the counter).
        naUnidade(*cx, [&] { EXPECT_EQ(PRestauraDiario(*cx, {S("01"), S("51"), S("00000100")}), 4); });
        EXPECT_EQ(linhasTexto(*cx, S("SELECT * FROM DOCUREC WHERE NUMDOCORIG = '5500000050'")), antes);
        EXPECT_EQ(linhasTexto(*cx, S("SELECT * FROM MOVIREC WHERE CODDOCTO = '00000050-A' ORDER BY TIPOMOV")),
                  movimentosAntes);
    }
}

TEST(ReceberFatura, ItensDeCfopSemReceberFicamForaDoValor)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx,
            {"DELETE FROM PARANF", "INSERT INTO PARANF (GERARECEBERBASECFOP) VALUES ('S')",
             "INSERT INTO CFOP (CFOP, DESCRICAO, GERARRECEBERCFOP) VALUES ('5910', 'BONIFICACAO', 'N')",
             "INSERT INTO CFOP (CFOP, DESCRICAO, GERARRECEBERCFOP) VALUES ('5102', 'VENDA', 'S')",
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, CFOP, "
             "QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI) VALUES ('01', '51', '00000100', '00000001', "
             "'000001', '0000', '5910', 2, "
             "10, 1, 10)",
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, CFOP, "
             "QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI) VALUES ('01', '51', '00000100', '00000001', "
             "'000002', '0000', '5102', 3, "
             "100, 0, 0)"});
    naUnidade(*cx, [&] { PSeparaItensSemReceber(*cx, S("01"), S("51"), S("00000100")); });
    EXPECT_EQ(linhasTexto(
                  *cx, S("SELECT CODPROD, CAST(QUANTIDADE AS INTEGER), CAST(QTAUXRECPORCFOP AS INTEGER) FROM "
                         "PEDIDOI ORDER BY CODPROD")),
              (QStringList{S("000001|0|2"), S("000002|3|")}));
    // (10 - 1) x 2 + 10 x 2 x 10 % = 20.00, read back from QTAUXRECPORCFOP.
    EXPECT_EQ(FValorSemReceberPedido(*cx, S("01"), S("51"), S("00000100")), D("20"));
    EntradaReceberFatura e = entrada();
    e.codPrazo = S("003");
    e.valorNotaFiscal = D("320.00");
    e.parametros.geraReceberBaseCfop = true;
    naUnidade(*cx, [&] { PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
    EXPECT_EQ(titulos(*cx).first(), S("DP|00052317-A|100.00|5100000100"));
}

TEST(ReceberFatura, IntegracaoDosTitulosEMovimentos)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EntradaReceberFatura e = entrada();
    e.codPrazo = S("003");
    e.parametros.impReceber = true;
    shell::Sessao s = sessao();
    s.UsarIntegracao = true;
    naUnidade(*cx, [&] { PGeraReceberPedido(*cx, s, e, std::nullopt); });
    EXPECT_EQ(linhasTexto(*cx, S("SELECT TABELA, ACAO, CHAVE FROM MVINTEG ORDER BY CHAVE")).size(), 6);
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT TABELA, ACAO, CHAVE FROM MVINTEG WHERE TABELA = 'DOCUREC' ORDER BY CHAVE"))
            .first(),
        S("DOCUREC|I|01;00000001;DP;00052317-A;"));
}

// The renaming re-keys the order's cash documents of the branch, not of "00".
TEST(ReceberFatura, RenumeraDocumentosDaFilial)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx,
            {"UPDATE PEDIDOC SET TIPOINTEGRACAOVDA = '01', CODINTEGRACAOVDA = 'X9'",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODBANCO, VALORDOCTO) VALUES "
             "('01', '00000001', 'AV', '00000100-A', '9999', 10)",
             "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, VALORMOV) "
             "VALUES ('01', '00000001', 'AV', '00000100-A', '01', '000000000001', 10)",
             "INSERT INTO DOCUPAGPLU (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', '00000001', "
             "'AV', '00000100-A')"});
    shell::Sessao s = sessao();
    EXPECT_TRUE(
        PRenumeraDocumentosNF(*cx, s, S("01"), S("00000001"), S("00000100"), S("00000123")).isEmpty());
    EXPECT_EQ(linhasTexto(*cx, S("SELECT TIPODOCTO, CODDOCTO FROM DOCUREC")), QStringList{S("AV|00000100-A")})
        << "the setting off: nothing";
    s.VariantesInstalacao = {S("VarianteRenomeiaDocumentosNF")};
    EXPECT_TRUE(
        PRenumeraDocumentosNF(*cx, s, S("01"), S("00000001"), S("00000100"), S("00000123")).isEmpty());
    for (const char *t : {"DOCUREC", "MOVIREC", "DOCUPAGPLU"})
        EXPECT_EQ(linhasTexto(*cx, S("SELECT TIPODOCTO, CODDOCTO FROM %1").arg(QString::fromLatin1(t))),
                  QStringList{S("NF|00000123-A")})
            << t;
}

// Two workstations invoice two orders at once with the same proposed document number: the counter
// hands each its own, and the titles never share a number.
TEST(ReceberFaturaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ReceberFaturaConcorrente.DuasEstacoesPeloServidor");
    auto cx = teste::conexaoDoFilho();
    const int n = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        EntradaReceberFatura e = entrada();
        e.codPrazo = S("003");
        e.parametros.tipoNumRec = S("D");
        e.codPedido = QStringLiteral("%1").arg(n * 1000 + i, 8, 10, QLatin1Char('0'));
        e.codDocto = S("DP/00052317");
        shell::PExecutaUnidade(*cx, [&] { PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
    }
}

TEST(ReceberFaturaConcorrente, DuasEstacoesPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    constexpr int kProcessos = 2, kPedidos = 15;
    teste::rodaFilhos(S("ReceberFaturaConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kPedidos);
    const db::Linha l =
        cx->consultar(S("SELECT COUNT(*) AS N, COUNT(DISTINCT SUBSTRING(CODDOCTO FROM 1 FOR 8)) AS D, "
                        "COUNT(DISTINCT NUMDOCORIG) AS P FROM DOCUREC"))
            .primeira();
    EXPECT_EQ(l.inteiro(u"N"), 3 * kProcessos * kPedidos);
    EXPECT_EQ(l.inteiro(u"D"), kProcessos * kPedidos) << "one number per invoicing";
    EXPECT_EQ(l.inteiro(u"P"), kProcessos * kPedidos);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERDP FROM PARAFAT")),
              QStringList{QString::number(52316 + kProcessos * kPedidos)});
}

TEST(ReceberFatura, ParcelasDoPedidoImportadoEDoOrcamento)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx,
            {"UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '55', CODPEDIDOIMPORTADO = '00000050'",
             "INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01, VENCPARC01, VLRPARC02, "
             "VENCPARC02) VALUES ('01', '55', '00000050', 40, '2026-04-10', 60, '2026-05-10')"});
    const auto importadas = FCarregaParcelasImportado(*cx, S("01"), S("00000100"));
    ASSERT_TRUE(importadas);
    EXPECT_EQ(importadas->parcelas[1].vencimento, S("10/05/2026"));
    EXPECT_EQ(importadas->parcelas[1].valor, D("60"));
    EXPECT_TRUE(importadas->parcelas[2].emBranco());
    EXPECT_EQ(importadas->valorParcelasInformadas, D("100"));
    executa(*cx, {"UPDATE PEDIDOC SET CODPRAZO = '003'"});
    EXPECT_FALSE(FCarregaParcelasImportado(*cx, S("01"), S("00000100"))) << "an order with a term types none";

    // The dialog opens with the quote's six under the priority term, else with the typed ones.
    executa(*cx, {"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODPRAZO, VLRPARC01, VENCPARC01) VALUES ('02', "
                  "'00000007', '010', 25, '2026-03-25')",
                  "DELETE FROM PARAORC"});
    ParcelasInformadas digitadas{};
    digitadas[0].vencimento = S("01/04/2026");
    digitadas[0].valor = D("9");
    EXPECT_EQ(FParcelasDoDialogo(*cx, S("02"), S("00000007"), digitadas)[0].valor, D("9"));
    executa(*cx, {"INSERT INTO PARAORC (PRAZOPRIORIDADEPARCAVULSA) VALUES ('010')"});
    const ParcelasInformadas doOrcamento = FParcelasDoDialogo(*cx, S("02"), S("00000007"), digitadas);
    EXPECT_EQ(doOrcamento[0].vencimento, S("25/03/2026"));
    EXPECT_EQ(doOrcamento[0].valor, D("25"));
    EXPECT_TRUE(doOrcamento[1].emBranco());
}

TEST(ReceberFatura, VencimentosImpressosSemContasAReceber)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EntradaReceberFatura e = entrada();
    e.codPrazo = S("003");
    EXPECT_TRUE(FVencimentosSemReceber(*cx, sessao(), e).empty()) << "the setting off";
    e.parametros.impVenctoNfSemCR = true;
    const std::vector<shell::Parcela> p = FVencimentosSemReceber(*cx, sessao(), e);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].codDocto, S("00052317-A"));
    EXPECT_EQ(p[2].vencimento, QDate(2026, 6, 8));
    EXPECT_EQ(p[0].valor + p[1].valor + p[2].valor, D("330"));
    EXPECT_TRUE(titulos(*cx).isEmpty());
    e.codPrazo.clear();
    EXPECT_TRUE(FVencimentosSemReceber(*cx, sessao(), e).empty()) << "no term, nothing typed";
}

// An order paid entirely by the agreement: no main set, the agreement's all the same.
TEST(ReceberFatura, PedidoTodoNoConvenio)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx,
            {"INSERT INTO CARTCON (CODIGO, CODCLIENTE, CODPRAZO, PERCDESC) VALUES ('0005', '00000900', NULL, "
             "0)"});
    EntradaReceberFatura e = entrada();
    e.codPrazo = S("003");
    e.valorNotaFiscal = D("30.00");
    e.vlrConvenio = D("30.00");
    e.codigoConvenio = S("0005");
    ResultadoReceber r;
    naUnidade(*cx, [&] { r = PGeraReceberPedido(*cx, sessao(), e, std::nullopt); });
    EXPECT_TRUE(r.gerou);
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CODCLIENTE, TIPODOCTO, CAST(VALORDOCTO AS NUMERIC(15,2)) FROM DOCUREC")),
        QStringList{S("00000900|AV|30.00")});
    EXPECT_TRUE(FExisteReceberNumOrd(*cx, S("01"), S("AV"), S("000000000777"), S("00000900")));
    EXPECT_FALSE(FExisteReceberNumOrd(*cx, S("01"), S("DP"), S("000000000777"), S("00000001")));
}
