#include "purchases/entrada/ChecagensCabecalho.h"

#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/ProjetoEntrada.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

QString msg(const char *s)
{
    return QString::fromUtf8(s);
}

// Branch 01; supplier 000012 (the client 00000077) with its entry 555 of branch 01; supplier 000013 with
// an entry of the same number.
class ChecagensCabecalho : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.DataMovAtual = S("15/03/2026");
        sessao.UsuarioAtual = S("JOANA");
        exec("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('000012', 'ENERGIA', '00000077')");
        exec("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('000013', 'OUTRO', '00000088')");
        exec("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMORD, DT_ENTRADA) VALUES ('01', "
             "'000012', "
             "'555', '000000000901', '2026-03-10')");
        exec("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMORD, DT_ENTRADA) VALUES ('01', "
             "'000013', "
             "'555', '000000000902', '2026-03-10')");
    }
    void exec(const char *sql) { cx->executar(S(sql)); }
    void parametro(const char *tabela, const char *coluna, const char *valor)
    {
        const QString t = S(tabela);
        if (cx->consultar(S("SELECT COUNT(*) AS N FROM ") + t).primeira().texto(u"N") == QLatin1String("0"))
            cx->executar(S("INSERT INTO ") + t + S(" (") + S(coluna) + S(") VALUES (:V)"),
                         {{S("V"), S(valor)}});
        else
            cx->executar(S("UPDATE ") + t + S(" SET ") + S(coluna) + S(" = :V"), {{S("V"), S(valor)}});
    }
    std::unique_ptr<EntradaProdutos> entrada(ModoTela modo, const char *numero = "555",
                                             const char *fornec = "12")
    {
        compras::ParametrosEntradaProdutos p;
        compras::OperacaoEntrada op;
        op.colunas = {{S("CODOPER"), S("901")}, {S("INTCXA"), S("2")}, {S("GERALIVROS"), S("2")}};
        compras::OperacaoEntrada dev = op;
        dev.colunas.insert(S("CODOPER"), S("903"));
        dev.colunas.insert(S("DEVVENDA"), S("S"));
        p.operacoes = {op, dev};
        auto e = std::make_unique<EntradaProdutos>(sessao, p, S("3"));
        e->PHabilitaOpcao();
        e->modoCab = modo;
        e->PCamposEnabled(compras::ParteCampos::Cabecalho);
        e->defineTexto(S("CodOper"), S("901"));
        e->defineTexto(S("NumeroNf"), S(numero));
        e->defineTexto(S("CodFornec"), S(fornec));
        return e;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

// A return counts for the branch, the supplier and the number together: a billed return order of
// another branch, or of another supplier's client, does not make this invoice returned.
TEST_F(ChecagensCabecalho, NotaDevolvidaPorFilialFornecedorENumero)
{
    const auto devolvida = [this](const char *fornec) {
        return compras::FNotaDevolvida(*cx, S("01"), S(fornec), S("555"));
    };
    EXPECT_FALSE(devolvida("000012"));
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, CODPEDIDODEVOLUCAO) "
         "VALUES ('02', '51', '00000001', '00000077', 'S', '555')");
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, CODPEDIDODEVOLUCAO) "
         "VALUES ('01', '51', '00000002', '00000088', 'S', '555')");
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, CODPEDIDODEVOLUCAO) "
         "VALUES ('01', '51', '00000003', '00000077', 'N', '555')");
    EXPECT_FALSE(devolvida("000012")) << "another branch's, another client's, an unbilled order";
    EXPECT_TRUE(devolvida("000013"));
    exec("UPDATE PEDIDOC SET FATURADO = 'S' WHERE CODPEDIDO = '00000003'");
    EXPECT_TRUE(devolvida("000012"));
    exec("DELETE FROM PEDIDOC");
    exec("UPDATE NFENTRC SET NUMNFSAIDA = '000321' WHERE CODFORNEC = '000012'");
    EXPECT_TRUE(devolvida("000012"));
    EXPECT_FALSE(devolvida("000013"));
}

// The stored header: Inclusão refuses an existing one and clears only the number; Alteração refuses a
// returned entry and one with paid payables; another supplier's entry of the same number is another entry.
TEST_F(ChecagensCabecalho, CabecalhoGravado)
{
    struct Caso
    {
        const char *nome;
        ModoTela modo;
        const char *numero, *fornec, *preparo, *mensagem;
    };
    const Caso casos[] = {
        {"new entry", ModoTela::Inclusao, "556", "12", "", ""},
        {"existing", ModoTela::Inclusao, "555", "12", "", compras::kMsgCabecalhoJaCadastrado},
        {"altered", ModoTela::Alteracao, "555", "12", "", ""},
        {"returned", ModoTela::Alteracao, "555", "12",
         "UPDATE NFENTRC SET NUMNFSAIDA = '000321' WHERE CODFORNEC = '000012'", compras::kMsgNotaDevolvida},
        {"other supplier not returned", ModoTela::Alteracao, "555", "13", "", ""},
        {"paid", ModoTela::Alteracao, "555", "13",
         "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, SITUACAO) VALUES ('01', "
         "'NF', "
         "'555', '000013', '000000000902', '3')",
         compras::kMsgNotaLiquidada},
        {"open payables of another entry", ModoTela::Alteracao, "555", "12",
         "UPDATE NFENTRC SET NUMNFSAIDA = '' WHERE CODFORNEC = '000012'", ""},
    };
    for (const Caso &c : casos) {
        if (*c.preparo)
            exec(c.preparo);
        auto e = entrada(c.modo, c.numero, c.fornec);
        const shell::Recusa r = compras::FConfereCabecalhoGravado(*cx, *e);
        EXPECT_EQ(r.texto, *c.mensagem ? msg(c.mensagem) : QString()) << c.nome;
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S("NumeroNf")) << c.nome;
        }
        EXPECT_EQ(r.limpaCampo, c.modo == ModoTela::Inclusao && r.recusada()) << c.nome;
    }
}

// The cash period, both ends inclusive; only with a cash account and an operation that feeds the cash.
TEST_F(ChecagensCabecalho, PeriodoDeCaixa)
{
    exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
    const struct
    {
        const char *data, *conta;
        bool aceita;
    } casos[] = {
        {"01/03/2026", "1010101", true},  {"31/03/2026", "1010101", true}, {"28/02/2026", "1010101", false},
        {"01/04/2026", "1010101", false}, {"01/04/2026", "", true},
    };
    for (const auto &c : casos) {
        auto e = entrada(ModoTela::Inclusao);
        e->defineTexto(S("Dt_Entrada"), S(c.data));
        e->defineTexto(S("ContaCxa"), S(c.conta));
        const shell::Recusa r = compras::FValidaPeriodoCaixa(*cx, *e);
        EXPECT_EQ(r.aceita(), c.aceita) << c.data << " " << c.conta;
        if (!c.aceita) {
            EXPECT_EQ(r.texto, msg(compras::kMsgForaPeriodoCaixa));
            EXPECT_EQ(r.campo, S("Dt_Entrada"));
        }
    }
    // An operation that keeps no cash is not checked.
    auto e = entrada(ModoTela::Inclusao);
    e->parametros().operacoes[0].colunas.insert(S("INTCXA"), S("1"));
    e->defineTexto(S("Dt_Entrada"), S("01/04/2026"));
    e->defineTexto(S("ContaCxa"), S("1010101"));
    EXPECT_TRUE(compras::FValidaPeriodoCaixa(*cx, *e).aceita());
}

// The header ST in Alteração is refused only while the ST is apportioned and an item has ST outside the
// invoice.
TEST_F(ChecagensCabecalho, STDoCabecalhoComSTForaDaNota)
{
    const auto valida = [this](ModoTela modo, const char *st) {
        auto e = entrada(modo);
        e->defineTexto(S("IcmSubstit"), S(st));
        return compras::FValidaSTCabecalho(*cx, *e).texto;
    };
    parametro("PARAFAT", "TIPOCONTROLESUBST", "2");
    EXPECT_EQ(valida(ModoTela::Alteracao, "10"), QString()) << "no item with ST outside";
    exec("INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODPROD, CODFORNEC, VALORSTFORANF) VALUES ('01', "
         "'555', '000123', '000012', 5)");
    EXPECT_EQ(valida(ModoTela::Alteracao, "10"), msg(compras::kMsgSTCabecalhoRateio));
    EXPECT_EQ(valida(ModoTela::Alteracao, "0"), QString());
    EXPECT_EQ(valida(ModoTela::Inclusao, "10"), QString());
    parametro("PARAFAT", "TIPOCONTROLESUBST", "1");
    EXPECT_EQ(valida(ModoTela::Alteracao, "10"), QString());
}

// Deleting is refused while a serial of the entry moved on or batches it brought in were consumed.
TEST_F(ChecagensCabecalho, ExclusaoComSeriesOuLotesMovidos)
{
    auto e = entrada(ModoTela::Exclusao);
    parametro("PARAFAT", "CONTROLESERIE", "S");
    exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) "
         "VALUES "
         "('A1', '000123', '01', '01', '555', '000012', 'S')");
    EXPECT_TRUE(compras::FPodeExcluirSeriesNF(*cx, *e).aceita());
    exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) "
         "VALUES "
         "('A2', '000123', '01', '01', '555', '000012', 'N')");
    EXPECT_EQ(compras::FPodeExcluirSeriesNF(*cx, *e).texto, msg(compras::kMsgSeriesMovimentadas));
    EXPECT_TRUE(compras::FPodeExcluirSeriesNF(*cx, *entrada(ModoTela::Exclusao, "555", "13")).aceita());
    parametro("PARAFAT", "CONTROLESERIE", "N");
    EXPECT_TRUE(compras::FPodeExcluirSeriesNF(*cx, *e).aceita());

    EXPECT_TRUE(compras::FValidaLotesBaixados(*cx, *e).aceita());
    exec("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
         "QTDEBAIXADA) "
         "VALUES ('01', '01', '000012', '555', '000124', 'L1', 10, 0)");
    EXPECT_TRUE(compras::FValidaLotesBaixados(*cx, *e).aceita());
    exec("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
         "QTDEBAIXADA) "
         "VALUES ('01', '01', '000012', '555', '000125', 'L2', 10, 2)");
    exec("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
         "QTDEBAIXADA) "
         "VALUES ('01', '01', '000012', '555', '000123', 'L3', 10, 1)");
    const shell::Recusa r = compras::FValidaLotesBaixados(*cx, *e);
    EXPECT_EQ(r.texto, msg(compras::kMsgLotesBaixados) + S(", 000123, 000125"));
    EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
    EXPECT_TRUE(compras::FValidaLotesBaixados(*cx, *entrada(ModoTela::Alteracao)).aceita());
}

// The freight bill's fields: tax situation, CFOP, FOB instalments against the freight, the other
// invoices of the same bill as a warning.
TEST_F(ChecagensCabecalho, CamposDoConhecimento)
{
    const std::pair<const char *, const char *> situacoes[] = {
        {"2", ""}, {"3", ""}, {"", compras::kMsgSitTribEmBranco}, {"1", compras::kMsgSitTribInvalida}};
    for (const auto &[sit, mensagem] : situacoes) {
        auto e = entrada(ModoTela::Inclusao);
        e->campo(S("SitFreteConhec")).habilitado = true;
        e->defineTexto(S("SitFreteConhec"), S(sit));
        EXPECT_EQ(compras::SitFreteConhecExit2(*e).texto, *mensagem ? msg(mensagem) : QString()) << sit;
    }

    exec("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1353', 'FRETE')");
    exec("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5353', 'FRETE SAIDA')");
    const std::pair<const char *, const char *> cfops[] = {{"1353", ""},
                                                           {"", compras::kMsgCfopConhecEmBranco},
                                                           {"2353", compras::kMsgCfopConhecInvalido},
                                                           {"5353", compras::kMsgCfopConhecInvalido}};
    for (const auto &[cfop, mensagem] : cfops) {
        auto e = entrada(ModoTela::Inclusao);
        e->campo(S("NOPConh")).habilitado = true;
        e->defineTexto(S("NumeroConhec"), S("9001"));
        e->defineTexto(S("NOPConh"), S(cfop));
        EXPECT_EQ(compras::NOPConhExit2(*cx, *e).texto, *mensagem ? msg(mensagem) : QString()) << cfop;
    }

    auto e = entrada(ModoTela::Inclusao);
    e->campo(S("FreteConhec")).habilitado = true;
    e->campo(S("VencFreteConh")).habilitado = false;
    e->defineTexto(S("CifFob"), S("F"));
    e->parcelasFrete[0] = {S("10/04/2026"), D("60"), {}};
    e->parcelasFrete[1] = {S("10/05/2026"), D("40"), {}};
    e->defineTexto(S("FreteConhec"), S("100,00"));
    EXPECT_TRUE(compras::FreteConhecExit2(*e).aceita());
    e->defineTexto(S("FreteConhec"), S("100,01"));
    EXPECT_EQ(compras::FreteConhecExit2(*e).texto, msg(compras::kMsgFreteDivergeParcelas));
    EXPECT_EQ(e->texto(S("FreteConhec")), S("0"));

    // A bill another entry of the carrier holds (any branch): listed, copied and locked.
    exec("INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES ('0009', "
         "'RAPIDO', "
         "'SP', '11222333000181', 'J', 'ISENTO')");
    exec("UPDATE NFENTRC SET NUMEROCONHEC = '9001', CODTRANSPT = '0009', TOTALNF = 1234.5, FRETECONHEC = 80, "
         "CIFFOB = 'F', CODEMPRESA = '02' WHERE CODFORNEC = '000013'");
    auto c = entrada(ModoTela::Inclusao, "556");
    c->campo(S("NumeroConhec")).habilitado = true;
    c->defineTexto(S("NumeroConhec"), S("9001"));
    c->defineTexto(S("CodTranspt"), S("9"));
    const shell::Recusa r = compras::NumeroConhecExit2(*cx, *c);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto,
              msg(compras::kMsgNfsDoConhecimento) +
                  S("Nº. NF.: 555      Cód. Fornecedor: 000013       Valor da NF..:    1.234,50\r"));
    EXPECT_EQ(c->texto(S("FreteConhec")), S("80,00"));
    EXPECT_EQ(c->texto(S("CifFob")), S("F"));
    EXPECT_FALSE(c->campo(S("FreteConhec")).habilitado);
    // The same number with another carrier is a new bill: its fields open.
    auto outra = entrada(ModoTela::Inclusao, "557");
    outra->campo(S("NumeroConhec")).habilitado = true;
    outra->defineTexto(S("NumeroConhec"), S("9001"));
    exec(
        "INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES ('0010', 'LENTO', "
        "'SP', '11222333000181', 'J', 'ISENTO')");
    outra->defineTexto(S("CodTranspt"), S("10"));
    EXPECT_TRUE(compras::NumeroConhecExit2(*cx, *outra).avisos.empty());
    EXPECT_TRUE(outra->campo(S("FreteConhec")).habilitado);
    auto propria = entrada(ModoTela::Inclusao, "555", "13");
    propria->campo(S("NumeroConhec")).habilitado = true;
    propria->defineTexto(S("NumeroConhec"), S("9001"));
    propria->defineTexto(S("CodTranspt"), S("9"));
    EXPECT_TRUE(compras::NumeroConhecExit2(*cx, *propria).avisos.empty()) << "its own entry is not listed";
}

// A return operation needs its origin document.
TEST_F(ChecagensCabecalho, DocumentoDeOrigemDaDevolucao)
{
    auto e = entrada(ModoTela::Inclusao);
    e->campo(S("NFOrigem")).habilitado = true;
    EXPECT_TRUE(compras::FValidaDocumentoOrigem(*e).aceita());
    e->defineTexto(S("CodOper"), S("903"));
    EXPECT_EQ(compras::FValidaDocumentoOrigem(*e).texto, msg(compras::kMsgDocOrigemEmBranco));
    e->defineTexto(S("NFOrigem"), S("000321"));
    EXPECT_TRUE(compras::FValidaDocumentoOrigem(*e).aceita());
}

// The release of an altered entry is asked only where the parameter says so, and names who gave it.
TEST_F(ChecagensCabecalho, LiberacaoDaAlteracao)
{
    EXPECT_FALSE(compras::FSolicitaSenhaAlteraNf(*cx));
    parametro("PARAFAT", "SOLICITASENHAALTERANF", "S");
    EXPECT_TRUE(compras::FSolicitaSenhaAlteraNf(*cx));
    auto e = entrada(ModoTela::Alteracao);
    compras::PRegistraLiberacaoAlteraNf(*cx, sessao, S("gerente"), *e);
    const db::Resultado r = cx->consultar(S("SELECT * FROM MOVLOG WHERE NOMETAB = 'NFENTRC'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_TRUE(r.primeira().texto(u"OBSERVACAO").contains(S("liberada por GERENTE")))
        << r.primeira().texto(u"OBSERVACAO").toStdString();
}

// The order's products: one grade product left without its grade stops the order; the serial products
// are counted for the branch the entry is for.
TEST_F(ChecagensCabecalho, GradeESerieDaOrdemDeCompra)
{
    exec(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CONTROLESERIE) VALUES ('000123', 'CAMISA', 1, 'N')");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CONTROLESERIE) VALUES ('000124', 'TV', 0, 'S')");
    exec("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, FECHADO) VALUES ('000042', '000012', 'N')");
    exec("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, QUANTENTREGUE) VALUES "
         "('000042', '01', '000123', '0001', 5, 0)");
    exec("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, QUANTENTREGUE) VALUES "
         "('000042', '02', '000124', '0000', 5, 0)");
    EXPECT_TRUE(compras::FOCGradeFinalizada(*cx, S("000042")));
    EXPECT_FALSE(compras::FOCTemProdutoSerie(*cx, S("000042"), S("01")));
    EXPECT_TRUE(compras::FOCTemProdutoSerie(*cx, S("000042"), S("02")));
    exec("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, QUANTENTREGUE) VALUES "
         "('000042', '01', '000123', '0000', 5, 0)");
    EXPECT_FALSE(compras::FOCGradeFinalizada(*cx, S("000042")));

    // Through the order's check: the grade rule refuses while PARAFAT.CONTROLEGRADE is "S"; the complete
    // import of serial products is refused in Inclusão.
    parametro("PARAFAT", "CONTROLEGRADE", "S");
    auto e = entrada(ModoTela::Inclusao);
    e->campo(S("NumeroOc")).habilitado = true;
    e->defineTexto(S("NumeroOc"), S("42"));
    const shell::Recusa grade = compras::FValidaNumeroOC(*cx, *e);
    EXPECT_EQ(grade.texto, msg(compras::kMsgOcGradeNaoFinalizada));
    EXPECT_FALSE(compras::FRecusaAbandonaEntrada(grade)); // only the whole import abandons the entry
    parametro("PARAFAT", "CONTROLEGRADE", "N");
    parametro("PARAFAT", "CONTROLESERIE", "S");
    parametro("PARAFAT", "IMPORTAROC", "C");
    sessao.CodEmpresaAtual = S("02");
    auto f = entrada(ModoTela::Inclusao);
    f->campo(S("NumeroOc")).habilitado = false;
    f->defineTexto(S("NumeroOc"), S("000042"));
    const shell::Recusa r = compras::FValidaNumeroOC(*cx, *f);
    EXPECT_EQ(r.texto, msg(compras::kMsgOcSerieImportacaoCompleta));
    EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
    EXPECT_TRUE(compras::FRecusaAbandonaEntrada(r));
    parametro("PARAFAT", "IMPORTAROC", "P");
    EXPECT_TRUE(compras::FValidaNumeroOC(*cx, *f).aceita());
}

// Until the projects' reader is installed, a project to check is refused, never taken unchecked.
TEST_F(ChecagensCabecalho, ProjetoSemLeituraInstaladaRecusa)
{
    compras::instalaLeituraProjeto(nullptr);
    auto e = entrada(ModoTela::Inclusao);
    e->parametros().usaControleProjetos = true;
    e->campo(S("CodProj")).habilitado = true;
    e->defineTexto(S("CodProj"), S("7"));
    EXPECT_EQ(compras::CodProjExit2(*cx, *e).texto, msg(compras::kMsgProjetoSemLeitura));
    e->parametros().usaControleProjetos = false;
    EXPECT_TRUE(compras::CodProjExit2(*cx, *e).aceita());
}

// FOB freight needs the carrier's supplier with a ledger account; CIF does not ask.
TEST_F(ChecagensCabecalho, FreteFOBPedeContaDoFornecedorDaTransportadora)
{
    exec("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE) VALUES ('0007', 'TRANSPORTES SUL', '000012')");
    exec("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0008', 'SEM FORNECEDOR')");
    const auto valida = [this](const char *tipo, const char *transp) {
        auto e = entrada(ModoTela::Inclusao);
        e->defineTexto(S("CifFob"), S(tipo));
        e->defineTexto(S("CodTranspt"), S(transp));
        return compras::FValidaContaTransportadora(*cx, *e).texto;
    };
    const QString falta = msg(compras::kMsgContaFornecedorTransportadora);
    EXPECT_EQ(valida("F", "7"), falta) << "its supplier has no account";
    EXPECT_EQ(valida("F", "8"), falta) << "no supplier";
    EXPECT_EQ(valida("C", "7"), QString());
    exec("UPDATE FORNECE SET CTCTBRED = 2101 WHERE CODFORNEC = '000012'");
    EXPECT_EQ(valida("F", "7"), QString());
}
