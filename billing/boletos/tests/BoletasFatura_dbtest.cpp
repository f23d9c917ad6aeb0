// The boletos of an invoiced order on a real database: when they are offered, the bank boletos
// with their stamped titles, the pre-printed forms and the bank choice's readings.
#include "billing/boletos/BoletasFatura.h"
#include "billing/boletos/EscolhaBanco.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using namespace boletos;

// What a run said and printed.
struct SaidaGravada : SaidaBoletas
{
    void avisa(const shell::Aviso &a) override { avisos << a.texto; }
    void boleto(const TFBoletaPersonal &p) override { paginas.push_back(p); }
    QStringList avisos;
    std::vector<TFBoletaPersonal> paginas;
};

db::Resultado leCliente(db::Conexao &c, const QString &cod)
{
    return c.consultar(S("SELECT * FROM CLIENTE WHERE CODCLIENTE = :C"), {{S("C"), cod}});
}

// The branch, a client with a billing address, bank 237's parameters and portfolio 09, and order
// 00000100's three titles (the middle one paid).
void preparaBase(db::Conexao &cx)
{
    for (const char *sql : {
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO CORVANE LTDA') "
             "MATCHING "
             "(CODEMPRESA)",
             "DELETE FROM PARAFAT",
             "DELETE FROM PARANF",
             "DELETE FROM PARACAD",
             "DELETE FROM PARAREC",
             "DELETE FROM CIDADES",
             "DELETE FROM CARTEIR",
             "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CAMPINAS', 'SP')",
             "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'SANTOS', 'SP')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI, PESSOA_FJ, CGCCPF, INSCEST, ENDERECO, "
             "BAIRRO, CEP, "
             "CODCIDADE, ENDERECOCOB, BAIRROCOB, CEPCOB, CODCIDADECOB) VALUES ('00000007', 'TRANSPORTES "
             "ALFA', '01', "
             "'J', '11222333000181', '123456', 'RUA A, 1', 'CENTRO', '13000000', '00001', 'AV. COBRANCA, 9', "
             "'PORTO', '11000000', '00002')",
             "INSERT INTO PARAFAT (IMPBOLETAAPOSFATURAR, TIPOIMPBOLETA, BANCOCARTBOLETANF, "
             "TIPOMENSAGEMBOLETA) "
             "VALUES ('S', 'B', '23709', 0)",
             "INSERT INTO PARANF (EMITEBOLETANFVISTA) VALUES ('N')",
             "INSERT INTO PARACAD (HABILITACAMPOSINTEGCONDPAG) VALUES ('N')",
             "INSERT INTO PARAREC (TAXAJUROS, JUROSVMDOLAR, TIPOJUROS, MENSAGEMFIXABOLETA) VALUES (3, 2, "
             "'S', "
             "'  NAO RECEBER APOS 30 DIAS  ')",
             "INSERT INTO CARTEIR (CODCART, COMREGIS, DESCRICAO) VALUES ('09', 'S', 'COBRANCA REGISTRADA')",
             "INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, NOCONVENIO, "
             "MODELO, "
             "VARIACAOCARTEIRA) VALUES ('01', '0237', '1234', '5', '0012345', '6', '', 0, '')",
             "INSERT INTO CADBOLC (CODBANCO, LOCALDEPAG, ACEITE, INST1, INST2) VALUES ('0237', 'PAGAVEL EM "
             "QUALQUER AGENCIA', 'N', 'MORA DIARIA R$ $VJD', 'MULTA R$ $VMU')",
             "ALTER SEQUENCE G_NOSSONUMERO RESTART WITH 41",
         })
        cx.executar(S(sql));
    const char *titulo =
        "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
        "DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, OBSERVACAO) "
        "VALUES ('01', '00000007', 'DP', :D, :O, :S, '2027-01-04', :V, :VL, 10, 0, 0, 'OBS')";
    struct T
    {
        const char *doc, *situacao, *vencimento, *valor;
    } titulos[] = {{"000100-1", "1", "2027-02-03", "1010.00"},
                   {"000100-2", "2", "2027-03-05", "500.00"},
                   {"000100-3", "1", "2027-04-04", "510.00"}};
    for (const T &t : titulos)
        cx.executar(S(titulo), {{S("D"), S(t.doc)},
                                {S("O"), S("5100000100")},
                                {S("S"), S(t.situacao)},
                                {S("V"), QDate::fromString(S(t.vencimento), Qt::ISODate)},
                                {S("VL"), D(t.valor)}});
}

PedidoBoletas pedido100()
{
    PedidoBoletas p;
    p.codEmpresa = S("01");
    p.numOrdem = S("00000100");
    p.codPrazo = S("030");
    p.codCliente = S("00000007");
    p.geraBoleto = true;
    return p;
}

BancoEscolhido banco237()
{
    BancoEscolhido b;
    b.codBanco = S("0237");
    b.agencia = S("1234");
    b.conta = S("0012345");
    b.carteira = S("09");
    return b;
}

QStringList carimbos(db::Conexao &cx)
{
    return teste::linhasTexto(cx, S("SELECT CODDOCTO, CODBANCO, CODCART, NOSSONUMERO FROM DOCUREC WHERE "
                                    "CODEMPRESA = '01' ORDER BY CODDOCTO"));
}

class BoletasFaturaDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<teste::BancoTeste>();
        cx = banco->conectar();
        preparaBase(*cx);
    }
    void imprime(const PedidoBoletas &pedido, const BancoEscolhido &b)
    {
        PImprimeBoletaBancaria(*cx, sessao, FCarregaParametrosBoletas(*cx), pedido, b, leCliente, saida,
                               gerando);
    }
    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    SaidaGravada saida;
    bool gerando = false;
};

TEST_F(BoletasFaturaDb, OfferFollowsTheTermTheSettingsAndTheReceivables)
{
    cx->executar(S("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES ('045')"));
    using A = OfertaBoletas::Acao;
    struct Caso
    {
        const char *nome, *sql;
        const char *prazo;
        bool geraBoleto;
        A acao;
        int modo;
    } casos[] = {
        {"bank boletos", "", "030", true, A::EscolheBanco, 0},
        {"no receivables", "", "030", false, A::Nenhuma, 0},
        {"term listed, even without receivables", "", "045", false, A::Aviso, 0},
        {"cash sale", "", "000", true, A::Nenhuma, 0},
        {"cash sale allowed", "UPDATE PARANF SET EMITEBOLETANFVISTA = 'S'", "000", true, A::EscolheBanco, 0},
        {"pre-printed", "UPDATE PARAFAT SET TIPOIMPBOLETA = 'M'", "030", true, A::EscolheBanco, 1},
        {"not after invoicing", "UPDATE PARAFAT SET IMPBOLETAAPOSFATURAR = 'N'", "030", true, A::Nenhuma, 0},
        // bank boletos without a default portfolio: the order entry turned them off
        {"no default portfolio", "UPDATE PARAFAT SET BANCOCARTBOLETANF = '237'", "045", true, A::Nenhuma, 0},
    };
    for (const Caso &c : casos) {
        cx->iniciarTransacao();
        if (*c.sql)
            cx->executar(S(c.sql));
        PedidoBoletas p = pedido100();
        p.codPrazo = S(c.prazo);
        p.geraBoleto = c.geraBoleto;
        const OfertaBoletas o = FOfertaBoletas(*cx, FCarregaParametrosBoletas(*cx), p);
        cx->desfazerTransacao();
        EXPECT_EQ(o.acao, c.acao) << c.nome;
        if (o.acao == A::EscolheBanco) {
            EXPECT_EQ(o.modo, c.modo) << c.nome;
        }
        if (o.acao == A::Aviso) {
            EXPECT_EQ(o.aviso, S("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: prazo de "
                                 "pagamento configurado para não emissão de boleto."));
        }
    }
}

TEST_F(BoletasFaturaDb, BankBoletosStampEveryOpenTitleAndSayThePaidOne)
{
    imprime(pedido100(), banco237());
    EXPECT_FALSE(gerando);
    EXPECT_EQ(saida.avisos, QStringList{S("O Documento 5100000100 já está pago e não irá gerar boleta.")});
    // bank padded to 4, portfolio to 3 with blanks, the number with its check digit
    EXPECT_EQ(carimbos(*cx), (QStringList{S("000100-1|0237|09 |000000000429"), S("000100-2|||"),
                                          S("000100-3|0237|09 |000000000437")}));
    ASSERT_EQ(saida.paginas.size(), 2u);
    const TFBoletaPersonal &p = saida.paginas[0];
    EXPECT_EQ(p.txtNossoNumero, S("00000000042-9"));
    EXPECT_EQ(p.txtValorDocumento, S("1.000,00")); // the open amount
    EXPECT_EQ(p.txtSacadoNome, S("00000007 - TRANSPORTES ALFA"));
    EXPECT_EQ(p.txtAgenciaCodigoCedente, S("1234-5 / 0012345-6"));
    EXPECT_EQ(p.txtNumeroDocumento, S("000100-1"));
    EXPECT_EQ(p.txtCedente, S("POSTO CORVANE LTDA"));
    EXPECT_EQ(p.txtLocalPagamento, S("PAGAVEL EM QUALQUER AGENCIA"));
    EXPECT_EQ(p.txtInstrucoes,
              (QStringList{S("MORA DIARIA R$ 1,00"), S("MULTA R$ 20,00"), S("NAO RECEBER APOS 30 DIAS")}));
    // the billing address and its city
    EXPECT_EQ(p.txtSacadoEndereco.join(S("|")), S("AV. COBRANCA, 9 - PORTO|11000000 SANTOS - SP"));
    EXPECT_EQ(p.codigoBarras.size(), 44);
    EXPECT_EQ(p.codigoBarras.mid(19, 25), S("1234") + S("09") + S("00000000042") + S("0012345") + S("0"));
}

TEST_F(BoletasFaturaDb, MessageLineFollowsTheSettingAndThePayerItsClass)
{
    sessao.VariantesInstalacao << S("VarianteSacadoComClasse");
    cx->executar(S("UPDATE PARAFAT SET TIPOMENSAGEMBOLETA = 1"));
    cx->executar(S("DELETE FROM CADBOLC"));
    imprime(pedido100(), banco237());
    ASSERT_EQ(saida.paginas.size(), 2u);
    EXPECT_EQ(saida.paginas[0].txtInstrucoes, QStringList{S("OBS")});
    EXPECT_EQ(saida.paginas[0].txtSacadoNome, S("00000007/01 - TRANSPORTES ALFA"));
    // without a layout row the component's own place of payment
    EXPECT_EQ(saida.paginas[0].txtLocalPagamento, S("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO."));
    cx->executar(S("UPDATE PARAFAT SET TIPOMENSAGEMBOLETA = 2"));
    saida.paginas.clear();
    imprime(pedido100(), banco237());
    EXPECT_TRUE(saida.paginas[0].txtInstrucoes.isEmpty());
}

TEST_F(BoletasFaturaDb, AFailedStampNamesTheDocumentAndTheRunGoesOn)
{
    cx->executarDireto(S("CREATE EXCEPTION E_TITULO_PRESO 'titulo em uso'"));
    cx->executarDireto(S("CREATE TRIGGER DOCUREC_TESTE FOR DOCUREC BEFORE UPDATE AS BEGIN IF (NEW.CODDOCTO = "
                         "'000100-1') THEN EXCEPTION E_TITULO_PRESO; END"));
    imprime(pedido100(), banco237());
    ASSERT_EQ(saida.avisos.size(), 2);
    EXPECT_TRUE(saida.avisos[0].startsWith(
        S("Atenção! Não foi possível efetuar a gravação de banco, carteira e nosso número\rpara o documento "
          "000100-1.\rUtilize a rotina de Emissão de boletos do contas a receber para imprimir este "
          "boleto.\rAnote "
          "o motivo abaixo e caso ele se repita, informar ao suporte Kvz.\rMotivo: ")))
        << saida.avisos[0].toStdString();
    EXPECT_TRUE(saida.avisos[0].contains(S("titulo em uso")));
    // no boleto for it, and its drawn number is not used again
    ASSERT_EQ(saida.paginas.size(), 1u);
    EXPECT_EQ(saida.paginas[0].txtNumeroDocumento, S("000100-3"));
    EXPECT_EQ(carimbos(*cx),
              (QStringList{S("000100-1|||"), S("000100-2|||"), S("000100-3|0237|09 |000000000437")}));
}

TEST_F(BoletasFaturaDb, ABankWithoutNumberRuleEndsTheRunAndClearsTheFlag)
{
    cx->executar(
        S("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, NOCONVENIO, "
          "MODELO) VALUES ('01', '0399', '3001', '1', '777', '2', '', 0)"));
    BancoEscolhido b = banco237();
    b.codBanco = S("0399");
    b.agencia = S("3001");
    b.conta = S("777");
    try {
        imprime(pedido100(), b);
        FAIL() << "refused";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(
            e.texto().startsWith(S("Cálculo do dígito do Nosso Número não disponível para o banco 399")))
            << e.texto().toStdString();
    }
    EXPECT_FALSE(gerando);
    EXPECT_EQ(carimbos(*cx), (QStringList{S("000100-1|||"), S("000100-2|||"), S("000100-3|||")}));
    // no number drawn for it
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT GEN_ID(G_NOSSONUMERO, 0) FROM RDB$DATABASE")),
              QStringList{S("41")});
}

TEST_F(BoletasFaturaDb, CefModel11StoresItsPrefixedNumberWithoutDigit)
{
    cx->executar(
        S("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, NOCONVENIO, "
          "MODELO, TIPOCARTEIRA) VALUES ('01', '0104', '1234', '0', '123456', '7', '', 11, 1)"));
    cx->executar(S("INSERT INTO CARTEIR (CODCART, COMREGIS) VALUES ('24', 'N')"));
    BancoEscolhido b{S("0104"), S("1234"), S("123456"), S("09"), QString(), QString(), 11};
    imprime(pedido100(), b);
    b.carteira = S("24");
    imprime(pedido100(), b);
    const QStringList c = carimbos(*cx);
    // registered "14", not registered "24", then the number padded to 15
    EXPECT_EQ(c, (QStringList{S("000100-1|0104|24 |24000000000000044"), S("000100-2|||"),
                              S("000100-3|0104|24 |24000000000000045")}));
    ASSERT_EQ(saida.paginas.size(), 4u);
    EXPECT_TRUE(saida.paginas[0].txtNossoNumero.startsWith(S("14000000000000042")))
        << saida.paginas[0].txtNossoNumero.toStdString();
}

// Each bank and model through the whole run: the stamps of the two open titles (numbers 42 and 43
// with their digits) and the first title's bar code and line (due 03/02/2027, 1000.00), worked out
// apart from the component by the collection standard over each bank's free field.
TEST_F(BoletasFaturaDb, EachBankStampsItsNumberAndPrintsItsLine)
{
    cx->executar(S("INSERT INTO CARTEIR (CODCART, COMREGIS) VALUES ('24', 'N')"));
    const struct
    {
        const char *nome;
        const char *banco;
        int modelo;
        int tipoCarteira;
        const char *convenio;
        const char *carteira;
        const char *carimbo1, *carimbo3;
        const char *usoBanco;
        const char *codigoBarras, *linha;
    } casos[] = {
        {"001 agreement of 7", "0001", 0, 0, "1234567", "09", "12345670000000042", "12345670000000043", "",
         "00194171100001000000000001234567000000004209",
         "00190.00009 01234.567004 00000.042093 4 17110000100000"},
        {"104 model 2, kind 2", "0104", 2, 2, "87000012345", "09", "90000000421", "90000000430", "",
         "10499171100001000009000000042123487000012345",
         "10499.00002 00042.123489 70000.123458 9 17110000100000"},
        {"104 model 8, kind 4", "0104", 8, 4, "87000012346", "09", "85000000425", "85000000433", "",
         "10498171100001000008500000042123487000012346",
         "10498.50009 00042.123489 70000.123466 8 17110000100000"},
        {"104 model 9", "0104", 9, 1, "123456", "09", "0000000000000000426", "0000000000000000434", "",
         "10492171100001000001123456000000000000000042",
         "10491.12343 56000.000002 00000.000422 2 17110000100000"},
        {"356", "0356", 0, 0, "", "09", "00000421", "00000430", "",
         "35692171100001000001234001234510000000000042",
         "35691.23403 01234.510004 00000.000422 2 17110000100000"},
        {"409 registered", "0409", 0, 0, "", "09", "00000000426", "00000000434", "CVT 5539-5",
         "40994171100001000000427020312345000000004265",
         "40990.42709 20312.345000 00000.042655 4 17110000100000"},
        {"409 not registered", "0409", 0, 0, "1234567", "24", "000000000000426", "000000000000434",
         "CVT 7744-5", "40991171100001000005123456700000000000000426",
         "40995.12347 56700.000005 00000.004267 1 17110000100000"},
        {"756", "0756", 0, 0, "19", "1", "00000424", "00000431", "",
         "75696171100001000001123401000001900000424001",
         "75691.12340 01000.001907 00004.240016 6 17110000100000"},
    };
    for (const auto &c : casos) {
        cx->executar(S("DELETE FROM PARAMREM"));
        cx->executar(S("UPDATE DOCUREC SET CODBANCO = NULL, CODCART = NULL, NOSSONUMERO = NULL"));
        cx->executar(S("ALTER SEQUENCE G_NOSSONUMERO RESTART WITH 41"));
        cx->executar(
            S("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, "
              "NOCONVENIO, MODELO, TIPOCARTEIRA) VALUES ('01', :B, '1234', '5', '0012345', '6', :N, "
              ":M, :T)"),
            {{S("B"), S(c.banco)}, {S("N"), S(c.convenio)}, {S("M"), c.modelo}, {S("T"), c.tipoCarteira}});
        BancoEscolhido b = banco237();
        b.codBanco = S(c.banco);
        b.noConvenio = S(c.convenio);
        b.carteira = S(c.carteira);
        b.modelo = c.modelo;
        saida = SaidaGravada();
        imprime(pedido100(), b);
        const QString cart = S(c.carteira).leftJustified(3, QLatin1Char(' '));
        EXPECT_EQ(carimbos(*cx),
                  (QStringList{S("000100-1|") + S(c.banco) + S("|") + cart + S("|") + S(c.carimbo1),
                               S("000100-2|||"),
                               S("000100-3|") + S(c.banco) + S("|") + cart + S("|") + S(c.carimbo3)}))
            << c.nome;
        ASSERT_EQ(saida.paginas.size(), 2u) << c.nome;
        const TFBoletaPersonal &p = saida.paginas[0];
        EXPECT_EQ(p.codigoBarras, S(c.codigoBarras)) << c.nome;
        EXPECT_EQ(p.linhaDigitavel, S(c.linha)) << c.nome;
        EXPECT_EQ(p.txtUsoBanco, S(c.usoBanco)) << c.nome;
        EXPECT_FALSE(gerando);
    }
}

TEST_F(BoletasFaturaDb, CefWithoutPortfolioKindIsWarned)
{
    cx->executar(
        S("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, NOCONVENIO, MODELO) VALUES ('01', "
          "'0104', '0001', '99', '', 2)"));
    BancoEscolhido b{S("0104"), S("0001"), S("99"), S("1"), QString(), QString(), 2};
    EXPECT_EQ(FConfereParamRem(*cx, S("01"), b).texto,
              S("O tipo de carteira a ser utilizada na boleta ainda não foi configurado, verifique as "
                "configurações "
                "nos parâmetros de cobrança eletrônica: Pimreth > Menu > Cobrança Eletrônica > Parâmetros de "
                "Cobrança"));
    cx->executar(S("UPDATE PARAMREM SET TIPOCARTEIRA = 2 WHERE CODBANCO = '0104'"));
    EXPECT_TRUE(FConfereParamRem(*cx, S("01"), b).aceita());
    EXPECT_TRUE(FConfereParamRem(*cx, S("01"), banco237()).aceita());
}

TEST_F(BoletasFaturaDb, TheStampNeverCommitsTheCallersTransaction)
{
    auto outra = banco->conectar();
    // alone: its own transaction, committed
    PAtualizaDocuRecBoleta(*cx, S("1"), S("12345"), S("99"), S("000100-1"), S("DP"), S("00000007"), S("01"));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(carimbos(*outra).first(), S("000100-1|0001|123|99"));
    // an empty number leaves the stored one
    PAtualizaDocuRecBoleta(*cx, S("237"), S("9"), QString(), S("000100-1"), S("DP"), S("00000007"), S("01"));
    EXPECT_EQ(carimbos(*outra).first(), S("000100-1|0237|9  |99"));
    // inside the caller's: joined, left open, undone with it
    cx->iniciarTransacao();
    PAtualizaDocuRecBoleta(*cx, S("341"), S("1"), S("5"), S("000100-1"), S("DP"), S("00000007"), S("01"));
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_EQ(carimbos(*cx).first(), S("000100-1|0237|9  |99"));
}

TEST_F(BoletasFaturaDb, PrePrintedFormsFollowTheLayout)
{
    cx->executar(
        S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRACRESCIMO, CODORC) "
          "VALUES ('01', '51', '00000100', '00000007', 1234.5, '')"));
    // venc on line 2, col 50; doc on the same line, col 5; emission not printed; the surcharge twice;
    // the payer's city line; 3 lines between boletos
    cx->executar(
        S("UPDATE CADBOLC SET LINLOCPAG = 1, COL1LOCPAG = 2, LINVENC = 1, COL1VENC = 50, LINDOC = 0, "
          "COL1DOC = 5, LINEMISSAO = 0, COL1EMISSAO = 0, LININST1 = 2, COL1INST1 = 3, LINACRES = 1, "
          "COL1ACRES = 10, COL2ACRES = 70, NUMBOLLINHAS = 2, LINSACNOME = 1, COL1SACNOME = 4, "
          "LINSACEND = 1, COL1SACEND = 4, LINSACCIDCPFCGC = 1, COL1SACCIDCPFCGC = 4, LINENTREBOL = 3"));
    const ParametrosBoletas p = FCarregaParametrosBoletas(*cx);
    const std::vector<TituloBoleta> titulos = FTitulosPreImpresso(*cx, p, pedido100());
    ASSERT_EQ(titulos.size(), 3u);
    const std::vector<PassoPreImpresso> passos =
        FMontaBoletasPreImpressas(*cx, p, pedido100(), titulos, S("9"), S("0237"), leCliente, saida);
    const std::vector<PassoPreImpresso> umBoleto = {
        {1, 2, S("PAGAVEL EM QUALQUER AGENCIA")},
        {1, 50, S("03/02/2027")},
        {0, 5, S("000100-1")},
        {2, 3, S("MORA DIARIA R$ 1,00")},
        {1, 10, S("1.234,50")},
        {0, 70, S("1.234,50")},
        {1, 4, S("TRANSPORTES ALFA")},
        {1, 4, S("AV. COBRANCA, 9 PORTO CEP: 11000000")},
        {1, 4, S("SANTOS CGC/CPF:11222333000181 INSC.EST: 123456")},
        {3, 0, QString()},
    };
    // the paid title is skipped silently
    ASSERT_EQ(passos.size(), 2 * umBoleto.size());
    EXPECT_TRUE(std::equal(umBoleto.begin(), umBoleto.end(), passos.begin()));
    EXPECT_EQ(passos[umBoleto.size() + 2].texto, S("000100-3"));
    EXPECT_TRUE(saida.avisos.isEmpty());
    // bank and portfolio, no nosso número
    EXPECT_EQ(carimbos(*cx),
              (QStringList{S("000100-1|0237|9  |"), S("000100-2|||"), S("000100-3|0237|9  |")}));
    EXPECT_TRUE(FExisteCadBolC(*cx, S("0237")));
    EXPECT_FALSE(FExisteCadBolC(*cx, S("0001")));
}

TEST_F(BoletasFaturaDb, PrePrintedFormsOfAQuoteTakeItsTitles)
{
    cx->executar(
        S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODORC) VALUES ('01', "
          "'51', '00000100', '00000007', '4455')"));
    for (
        const char *sql :
        {"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODBANCO, CODCART, "
         "DT_VENCIMENTO) "
         "VALUES ('01', '00000007', 'OR', '4455/2', '9999', '999', '2027-06-01')",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODBANCO, CODCART, "
         "DT_VENCIMENTO) "
         "VALUES ('01', '00000007', 'RL', '4455/1', '9999', '999', '2027-05-01')",
         // another quote's, another kind, another bank
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODBANCO, CODCART) VALUES ('01', "
         "'00000007', 'OR', '5455/1', '9999', '999')",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODBANCO, CODCART) VALUES ('01', "
         "'00000007', 'DP', '4455/3', '9999', '999')",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, CODBANCO, CODCART) VALUES ('01', "
         "'00000007', 'OR', '4455/4', '0237', '999')"})
        cx->executar(S(sql));
    const auto docs = [&] {
        QStringList r;
        for (const TituloBoleta &t : FTitulosPreImpresso(*cx, FCarregaParametrosBoletas(*cx), pedido100()))
            r << t.codDocto;
        return r;
    };
    EXPECT_EQ(docs(), (QStringList{S("000100-1"), S("000100-2"), S("000100-3")}));
    cx->executar(S("UPDATE PARACAD SET HABILITACAMPOSINTEGCONDPAG = 'S'"));
    EXPECT_EQ(docs(), (QStringList{S("4455/1"), S("4455/2")}));
}

TEST_F(BoletasFaturaDb, BankChoiceReadsTheParametersByTheirTexts)
{
    cx->executar(
        S("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, NOCONVENIO, "
          "MODELO, VARIACAOCARTEIRA) VALUES ('01', '0237', '1234', '5', '0099', '1', '77', 3, '019')"));
    cx->executar(
        S("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, NOCONVENIO) VALUES ('01', '0341', "
          "'4321', '55', '')"));
    cx->executar(
        S("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, NOCONVENIO) VALUES ('02', '0001', "
          "'1', '1', '')"));
    EXPECT_EQ(FBancosBoleta(*cx, S("01"), 0), (QStringList{S("0237"), S("0341")}));
    EXPECT_EQ(FBancosBoleta(*cx, S("01"), 1), QStringList{S("0237")});
    EXPECT_EQ(FAgenciasBanco(*cx, S("01"), S("0237")), QStringList{S("1234-5")});
    EXPECT_EQ(FAgenciasBanco(*cx, S("01"), S("0341")), QStringList{S("4321-")});
    EXPECT_EQ(FContasAgencia(*cx, S("01"), S("0237"), S("1234-5")),
              (QStringList{S("0012345-6"), S("0099-1")}));

    const auto conv = [&](TDadosBanco d) {
        const std::optional<ParametroBanco> p = FAbreParamRem(*cx, S("01"), d);
        return p ? p->NoConvenio + S("|") + QString::number(p->Modelo) + S("|") + p->VariacaoCarteira
                 : S("-");
    };
    EXPECT_EQ(conv({S("0237"), {}, S("1234-5"), S("0099-1")}), S("77|3|019"));
    EXPECT_EQ(conv({S("0237"), {}, S("1234-5"), S("0012345-6")}), S("|0|"));
    EXPECT_EQ(conv({S("0237"), {}, S("1234-6"), {}}), S("-"));
    EXPECT_EQ(conv({S("0001"), {}, {}, {}}), S("-")); // another branch's
    EXPECT_NE(conv({}), S("-"));                      // no condition: the branch's first

    const std::optional<ParametroBanco> cad = FAbreCadBolC(*cx, S("0237"));
    ASSERT_TRUE(cad);
    EXPECT_EQ(cad->CodBanco, S("0237"));
    EXPECT_EQ(cad->Modelo, 0);
    EXPECT_FALSE(FAbreCadBolC(*cx, S("0341")));
    EXPECT_TRUE(FAbreCadBolC(*cx, QString()));

    EXPECT_EQ(FPadraoBanco(*cx).CodBanco, S("0237"));
    EXPECT_EQ(FPadraoBanco(*cx).Carteira, S("09"));
}

TEST_F(BoletasFaturaDb, PortfolioCheck)
{
    struct Caso
    {
        const char *carteira, *texto;
        bool limpa;
    } casos[] = {
        {"   ", "Código da carteira não pode ficar em branco.", false},
        {"77", "Código da carteira não cadastrado.", true},
        {"09", "", false},
        {" 09 ", "", false},
    };
    for (const Caso &c : casos) {
        const shell::Recusa r = FValidaCarteira(*cx, S(c.carteira));
        EXPECT_EQ(r.texto, S(c.texto)) << c.carteira;
        EXPECT_EQ(r.limpaCampo, c.limpa) << c.carteira;
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S("edCarteira"));
        }
    }
}

// Workstations printing boletos at once never draw the same nosso número.
constexpr int kProcessos = 3;
constexpr int kTitulos = 8;

TEST(BoletasFaturaConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto cx = teste::conexaoDoFilho();
    PedidoBoletas p = pedido100();
    p.numOrdem = S("0000020") + QString::number(teste::numeroDoFilho());
    SaidaGravada saida;
    bool gerando = false;
    shell::Sessao sessao;
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i)
        PImprimeBoletaBancaria(*cx, sessao, FCarregaParametrosBoletas(*cx), p, banco237(), leCliente, saida,
                               gerando);
    EXPECT_TRUE(saida.avisos.isEmpty()) << saida.avisos.join(S("|")).toStdString();
}

TEST(BoletasFaturaConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaBase(*cx);
    for (int f = 0; f < kProcessos; ++f)
        for (int t = 0; t < kTitulos; ++t)
            cx->executar(
                S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                  "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000007', 'DP', :D, :O, '1', '2027-05-01', "
                  "100)"),
                {{S("D"), S("F%1-%2").arg(f).arg(t)}, {S("O"), S("510000020") + QString::number(f)}});
    // each child runs its order's boletos twice: every title stamped again with a new number
    teste::rodaFilhos(S("BoletasFaturaConcorrentes.ProcessoFilho"), banco.parametros().banco, kProcessos, 2);
    const QStringList numeros =
        teste::linhasTexto(*cx, S("SELECT NOSSONUMERO FROM DOCUREC WHERE CODDOCTO STARTING WITH 'F'"));
    ASSERT_EQ(numeros.size(), kProcessos * kTitulos);
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), kProcessos * kTitulos);
    // every draw counted: 2 runs of each child's titles
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT GEN_ID(G_NOSSONUMERO, 0) FROM RDB$DATABASE")),
              QStringList{QString::number(41 + 2 * kProcessos * kTitulos)});
}

} // namespace
