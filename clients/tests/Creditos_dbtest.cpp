#include "clients/Creditos.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <thread>

using namespace clientes;

namespace {

class CreditosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.UsuarioAtual = QStringLiteral("ADMIN");
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'JOSE')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'MARIA')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '55', "
                 "'00001234', '00000001')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '55', "
                 "'00000777', '00000001')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '55', "
                 "'00000888', '00000001')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '51', "
                 "'00000050', '00000002')",
                 "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)",
                 "INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', "
                 "'2026-12-31')",
             })
            cx->executar(QString::fromUtf8(sql));
    }

    void contas(const char *inclui, const char *exclui)
    {
        if (cx->consultar(QStringLiteral("SELECT 1 FROM PARACXA")).vazio())
            cx->executar(QStringLiteral("INSERT INTO PARACXA (PERLANCAUT) VALUES ('N')"));
        cx->executar(
            QStringLiteral("UPDATE PARACXA SET CONTAINCLUIBAIXACREDITO = :A, CONTAEXCLUIBAIXACREDITO = :B"),
            {{QStringLiteral("A"), QString::fromUtf8(inclui)},
             {QStringLiteral("B"), QString::fromUtf8(exclui)}});
    }

    // A checked and saved entry; the checks must pass.
    Credito grava(EntradaCredito e)
    {
        const ResultadoCheck r = FValidaEntradaCredito(*cx, sessao, e);
        EXPECT_TRUE(r.ok()) << r.recusa.texto.toStdString();
        return PGravaCredito(*cx, sessao, e);
    }

    static EntradaCredito credito(const char *valor, const char *doc = "1234")
    {
        EntradaCredito e;
        e.modo = shell::ModoTela::Inclusao;
        e.codCliente = QStringLiteral("1");
        e.tipoDocumento = QStringLiteral("55");
        e.documento = QString::fromUtf8(doc);
        e.data = QStringLiteral("10/12/2026");
        e.valor = D(valor);
        return e;
    }

    static EntradaCredito baixa(const char *valor, const char *docBaixa = "777")
    {
        EntradaCredito e = credito(valor);
        e.baixa = true;
        e.tipoDocumentoBaixa = QStringLiteral("55");
        e.documentoBaixa = QString::fromUtf8(docBaixa);
        return e;
    }

    Decimal aproveitado()
    {
        return cx
            ->consultar(QStringLiteral("SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C' AND "
                                       "DOCUMENTO = '00001234'"))
            .primeira()
            .decimal(u"VALORAPROVEITADO");
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

TEST(CreditosNumeros, NormalizadosPeloTipo)
{
    struct Caso
    {
        const char *tipo, *digitado, *guardado;
    } casos[] = {
        {"55", "1234", "00001234"}, {"51", "1234", "00001234"},   {"55", "123456789", "12345678"},
        {"98", "98", "VC00000098"}, {"98", "VC98", "VC00000098"}, {"56", " 12 a", " 12 a"},
        {"99", "NF 10", "NF 10"},   {"0", "", "00000000"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FNormalizaDocumento(QLatin1String(c.tipo), QLatin1String(c.digitado)),
                  QLatin1String(c.guardado))
            << c.tipo << " " << c.digitado;
}

TEST_F(CreditosTest, BaixaAteOSaldoEUmCentavoAMais)
{
    grava(credito("100.00"));
    grava(baixa("60.00"));
    EXPECT_EQ(aproveitado(), D("60"));

    // What is left passes, one cent more is refused.
    EntradaCredito mais = baixa("40.01", "888");
    ResultadoCheck r = FValidaEntradaCredito(*cx, sessao, mais);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.recusa.texto, S("O total do crédito aproveitado é maior que o crédito gerado!"));
    EXPECT_EQ(r.campo, CampoCredito::Valor);
    // The save checks again on its own (another workstation may have spent it meanwhile).
    try {
        PGravaCredito(*cx, sessao, mais);
        ADD_FAILURE() << "gravou além do saldo";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("O total do crédito aproveitado é maior que o crédito gerado!"));
    }
    grava(baixa("40.00", "888"));
    EXPECT_EQ(aproveitado(), D("100"));
    EXPECT_EQ(FSaldoCreditoCliente(*cx, QStringLiteral("00000001")), D("0"));
}

// Amounts beyond cents are kept in cents: 0,004 on a used-up credit is no write-off (it had
// passed the balance rule and left -0,004), 0,755 uses 0,76, and the other areas' writers do the same.
TEST_F(CreditosTest, ValoresEmCentavos)
{
    grava(credito("1.00"));
    grava(baixa("0.995", "777")); // 1,00 used: nothing left
    EXPECT_EQ(aproveitado(), D("1.00"));
    const auto recusa = [&](EntradaCredito e) {
        const ResultadoCheck r = FValidaEntradaCredito(*cx, sessao, e);
        EXPECT_EQ(r.recusa.texto, S("Valor do crédito não pode ser zero!")) << e.valor.texto().toStdString();
        try {
            PGravaCredito(*cx, sessao, e);
            ADD_FAILURE() << "gravou " << e.valor.texto().toStdString();
        } catch (const shell::ErroNegocio &erro) {
            EXPECT_EQ(erro.texto(), S("Valor do crédito não pode ser zero!"));
        }
    };
    recusa(baixa("0.004", "888"));
    recusa(credito("0.004", "777"));
    const auto c = FLocalizaCreditos(*cx, QStringLiteral("00000001"), QStringLiteral("55"),
                                     QStringLiteral("00001234"), {}, {}, 0);
    ASSERT_FALSE(c.empty());
    {
        db::Transacao t(*cx);
        EXPECT_THROW(PAproveitaCredito(*cx, sessao, c[0], QStringLiteral("55"), QStringLiteral("888"),
                                       QDate(2026, 12, 10), D("0.004")),
                     shell::ErroNegocio);
    }
    EXPECT_EQ(aproveitado(), D("1.00"));
    EXPECT_EQ(FSaldoCreditoCliente(*cx, QStringLiteral("00000001")), D("0"));

    // A credit of 0,755 from another area holds 0,76, and 0,755 of it is 0,76 used.
    Credito gerado;
    gerado.codEmpresa = QStringLiteral("01");
    gerado.codCliente = QStringLiteral("00000002");
    gerado.tipoDocumento = QStringLiteral("51");
    gerado.documento = QStringLiteral("50");
    gerado.dataMovimento = QDate(2026, 12, 10);
    gerado.valorMovimento = D("0.755");
    {
        db::Transacao t(*cx);
        PIncluiCreditoGerado(*cx, gerado);
        const auto novo = FLocalizaCreditos(*cx, QStringLiteral("00000002"), QStringLiteral("51"),
                                            QStringLiteral("00000050"), {}, {}, 0);
        ASSERT_FALSE(novo.empty());
        PAproveitaCredito(*cx, sessao, novo[0], QStringLiteral("55"), QStringLiteral("888"),
                          QDate(2026, 12, 10), D("0.755"));
        t.confirmar();
    }
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT LIST(TIPOREGISTRO || '=' || VALORMOVIMENTO || '/' || "
                                           "VALORAPROVEITADO) AS V FROM (SELECT * FROM CREDITOS WHERE "
                                           "CODCLIENTE = '00000002' ORDER BY TIPOREGISTRO)"))
                  .primeira()
                  .texto(u"V"),
              S("C=0.7600/0.7600,M=0.7600/0.0000"));
    EXPECT_EQ(FSaldoCreditoCliente(*cx, QStringLiteral("00000002")), D("0"));
}

TEST_F(CreditosTest, ExclusoesRecalculamEProtegemOCreditoUsado)
{
    shell::MensageiroGravador mensagens(true);
    grava(credito("100.00"));
    const Credito b = grava(baixa("0.01"));
    EXPECT_EQ(b.documentoBaixa, QStringLiteral("00000777"));

    const auto c = FLocalizaCreditos(*cx, QStringLiteral("00000001"), QStringLiteral("55"),
                                     QStringLiteral("00001234"), {}, {}, 0);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(
        FRecusaExclusaoCredito(c[0]).texto,
        S("Não será possível excluir este crédito, pois ele já foi total ou parcialmente aproveitado!"));
    // A credit read before its use and deleted after it is refused under its lock.
    Credito lidoAntes = c[0];
    lidoAntes.valorAproveitado = Decimal();
    EXPECT_THROW(PExcluiCredito(*cx, sessao, lidoAntes), shell::ErroNegocio);

    EXPECT_TRUE(FRecusaExclusaoCredito(b).aceita());
    EXPECT_EQ(PerguntaExclusaoCredito, S("Confirma exclusão desta baixa de crédito?"));
    PExcluiCredito(*cx, sessao, b);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(aproveitado(), D("0"));

    const auto c2 = FLocalizaCreditos(*cx, QStringLiteral("00000001"), QStringLiteral("55"),
                                      QStringLiteral("00001234"), {}, {}, 0);
    ASSERT_EQ(c2.size(), 1u);
    EXPECT_TRUE(FRecusaExclusaoCredito(c2[0]).aceita());
    PExcluiCredito(*cx, sessao, c2[0]);
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM CREDITOS")).vazio());
}

TEST_F(CreditosTest, BaixaComContaLancaNoCaixaEASuaExclusaoEstorna)
{
    shell::MensageiroGravador mensagens(true);
    sessao.UsarIntegracao = true;
    contas("1010001", "2010001");
    grava(credito("100.00"));
    const Credito b = grava(baixa("25.50"));
    PExcluiCredito(*cx, sessao, b);

    const db::Resultado m = cx->consultar(
        QStringLiteral("SELECT NUMORD, CONTACX, DC, HISTORICO, VALORMOV, LANCAVULSO, SIMULADO, DT_MOVIMENTO "
                       "FROM MOVIMEN ORDER BY NUMORD"));
    ASSERT_EQ(m.quantidade(), 2);
    EXPECT_EQ(m[0].texto(u"HISTORICO"), S("Baixa de Crédito"));
    EXPECT_EQ(m[0].texto(u"DC"), QStringLiteral("D"));
    EXPECT_EQ(m[0].texto(u"CONTACX"), QStringLiteral("1010001"));
    EXPECT_EQ(m[1].texto(u"HISTORICO"), S("Exclusão de Baixa de Crédito"));
    EXPECT_EQ(m[1].texto(u"DC"), QStringLiteral("C"));
    EXPECT_EQ(m[1].texto(u"CONTACX"), QStringLiteral("2010001"));
    for (const db::Linha &l : m) {
        EXPECT_EQ(l.texto(u"NUMORD").size(), 12);
        EXPECT_EQ(l.decimal(u"VALORMOV"), D("25.50"));
        EXPECT_EQ(l.data(u"DT_MOVIMENTO"), QDate(2026, 12, 10));
        EXPECT_EQ(l.texto(u"LANCAVULSO"), QStringLiteral("S"));
    }
    // The write-off's integration rows: its inclusion and its deletion, under the seven-part key.
    const db::Resultado integ = cx->consultar(
        QStringLiteral("SELECT ACAO FROM MVINTEG WHERE TABELA = 'CREDITOS' AND CHAVE = :C ORDER BY ACAO"),
        {{QStringLiteral("C"), QStringLiteral("01;55;00001234;00000001;M;55;00000777;")}});
    ASSERT_EQ(integ.quantidade(), 2);
    EXPECT_EQ(integ[0].texto(u"ACAO"), QStringLiteral("E"));
    EXPECT_EQ(integ[1].texto(u"ACAO"), QStringLiteral("I"));
}

TEST_F(CreditosTest, ComContaDeBaixaOPeriodoEOSaldoDoCaixaSaoExigidos)
{
    contas("1010001", "2010001");
    grava(credito("100.00"));

    // Outside the branch's cash period: refused before anything is written.
    EntradaCredito fora = baixa("10.00");
    fora.data = QStringLiteral("30/11/2026");
    ASSERT_TRUE(FValidaEntradaCredito(*cx, sessao, fora).ok());
    EXPECT_THROW(PGravaCredito(*cx, sessao, fora), shell::ErroNegocio);

    // A branch whose cash balance was never opened refuses the cash row: nothing stays.
    cx->executar(QStringLiteral("DELETE FROM SALDOST"));
    EntradaCredito e = baixa("10.00");
    ASSERT_TRUE(FValidaEntradaCredito(*cx, sessao, e).ok());
    try {
        PGravaCredito(*cx, sessao, e);
        ADD_FAILURE() << "gravou sem saldo de caixa";
    } catch (const shell::ErroNegocio &erro) {
        EXPECT_TRUE(erro.texto().startsWith(S("Ocorreu um erro durante a inclusão do crédito:\r")));
        EXPECT_TRUE(erro.texto().contains(S("Saldo desta empresa não foi inicializado!")));
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM CREDITOS WHERE TIPOREGISTRO = 'M'")).vazio());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM MOVIMEN")).vazio());
    EXPECT_EQ(aproveitado(), D("0"));

    // With the account set a write-off cannot be changed.
    cx->executar(
        QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)"));
    const Credito b = grava(baixa("10.00"));
    EntradaCredito alt = baixa("5.00");
    alt.modo = shell::ModoTela::Alteracao;
    alt.selecionado = b;
    EXPECT_THROW(PGravaCredito(*cx, sessao, alt), shell::ErroNegocio);
}

TEST_F(CreditosTest, AlteracaoDeBaixaContaOValorNovo)
{
    grava(credito("100.00"));
    const Credito b = grava(baixa("60.00"));
    EntradaCredito alt = baixa("100.00");
    alt.modo = shell::ModoTela::Alteracao;
    alt.codCliente = b.codCliente;
    alt.documento = b.documento;
    alt.documentoBaixa = b.documentoBaixa;
    alt.selecionado = b;
    alt.valorAproveitado = b.valorAproveitado;
    EXPECT_TRUE(FValidaSaldoCredito(*cx, sessao, alt).ok());
    PGravaCredito(*cx, sessao, alt);
    EXPECT_EQ(aproveitado(), D("100"));
    alt.valor = D("100.01");
    alt.selecionado->valorMovimento = D("100");
    EXPECT_FALSE(FValidaSaldoCredito(*cx, sessao, alt).ok());
    EXPECT_THROW(PGravaCredito(*cx, sessao, alt), shell::ErroNegocio);
    EXPECT_EQ(aproveitado(), D("100"));

    // The credit itself cannot go below what was used, even when the screen showed less used.
    EntradaCredito menor = credito("99.99");
    menor.modo = shell::ModoTela::Alteracao;
    menor.codCliente = QStringLiteral("00000001");
    menor.documento = QStringLiteral("00001234");
    menor.selecionado = FLocalizaCreditos(*cx, QStringLiteral("00000001"), QStringLiteral("55"),
                                          QStringLiteral("00001234"), {}, {}, 0)
                            .front();
    menor.selecionado->valorAproveitado = Decimal(); // read before the write-offs
    EXPECT_TRUE(FCheckValor(menor).ok());
    try {
        PGravaCredito(*cx, sessao, menor);
        ADD_FAILURE() << "o crédito ficou menor que o usado";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Valor do crédito não pode ser inferior ao valor aproveitado!"));
    }
}

TEST_F(CreditosTest, ChecksDaInclusao)
{
    grava(credito("100.00"));
    // The same credit in another branch already counts.
    cx->executar(QStringLiteral(
        "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
        "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO) VALUES ('02', '99', "
        "'X1', '00000001', 'C', '0', '00000000', 5)"));
    cx->executar(
        QStringLiteral("INSERT INTO LIQRECEBERCHEQUEPRE (CODEMPRESA, ORDEMLIQRECEBER) VALUES ('01', 98)"));
    struct Caso
    {
        const char *nome;
        std::function<void(EntradaCredito &)> muda;
        const char *mensagem;
        CampoCredito campo;
    } casos[] = {
        {"cliente desconhecido", [](EntradaCredito &e) { e.codCliente = QStringLiteral("9"); },
         "Cliente não Cadastrado !", CampoCredito::Cliente},
        {"cliente em branco", [](EntradaCredito &e) { e.codCliente.clear(); }, "Cliente não Cadastrado !",
         CampoCredito::Cliente},
        {"tipo em branco", [](EntradaCredito &e) { e.tipoDocumento.clear(); },
         "Tipo de Documento não pode ficar em branco!", CampoCredito::TipoDocumento},
        {"tipo inválido", [](EntradaCredito &e) { e.tipoDocumento = QStringLiteral("57"); },
         "Tipo de Documento inválido!", CampoCredito::TipoDocumento},
        {"documento em branco", [](EntradaCredito &e) { e.documento.clear(); },
         "Documento não pode ficar em branco!", CampoCredito::Documento},
        {"pedido de outro cliente",
         [](EntradaCredito &e) {
             e.tipoDocumento = QStringLiteral("51");
             e.documento = QStringLiteral("50");
         },
         "Documento inexistente!", CampoCredito::TipoDocumento},
        {"pedido inexistente", [](EntradaCredito &e) { e.documento = QStringLiteral("4321"); },
         "Documento inexistente!", CampoCredito::TipoDocumento},
        {"liquidação já existente",
         [](EntradaCredito &e) {
             e.tipoDocumento = QStringLiteral("98");
             e.documento = QStringLiteral("VC98");
         },
         "O Documento já Existe !", CampoCredito::TipoDocumento},
        {"crédito já cadastrado", [](EntradaCredito &) {}, "Crédito já cadastrado!",
         CampoCredito::TipoDocumento},
        {"crédito já cadastrado em outra filial",
         [](EntradaCredito &e) {
             e.tipoDocumento = QStringLiteral("99");
             e.documento = QStringLiteral("X1");
         },
         "Crédito já cadastrado!", CampoCredito::TipoDocumento},
        {"baixa de crédito inexistente",
         [](EntradaCredito &e) {
             e.baixa = true;
             e.tipoDocumento = QStringLiteral("99");
             e.documento = QStringLiteral("NADA");
             e.tipoDocumentoBaixa = QStringLiteral("55");
             e.documentoBaixa = QStringLiteral("777");
         },
         "Crédito a ser baixado não foi localizado!", CampoCredito::TipoDocumento},
        {"baixa por pedido inexistente",
         [](EntradaCredito &e) {
             e.baixa = true;
             e.tipoDocumentoBaixa = QStringLiteral("55");
             e.documentoBaixa = QStringLiteral("999");
         },
         "Documento Baixa inexistente!", CampoCredito::TipoDocumentoBaixa},
        {"baixa com tipo 0",
         [](EntradaCredito &e) {
             e.baixa = true;
             e.tipoDocumentoBaixa = QStringLiteral("00");
             e.documentoBaixa = QStringLiteral("1");
         },
         "Tipo de Documento Baixa inválido para movimentos de baixa!", CampoCredito::TipoDocumentoBaixa},
        {"baixa sem documento",
         [](EntradaCredito &e) {
             e.baixa = true;
             e.tipoDocumentoBaixa = QStringLiteral("55");
         },
         "Documento Baixa não pode ficar em branco!", CampoCredito::DocumentoBaixa},
        {"valor zero",
         [](EntradaCredito &e) {
             e.documento = QStringLiteral("777");
             e.valor = Decimal();
         },
         "Valor do crédito não pode ser zero!", CampoCredito::Valor},
        {"data em branco",
         [](EntradaCredito &e) {
             e.documento = QStringLiteral("777");
             e.data = QStringLiteral("  /  /    ");
         },
         "Data do lançamento não pode ficar em branco!", CampoCredito::Data},
        {"data impossível",
         [](EntradaCredito &e) {
             e.documento = QStringLiteral("777");
             e.data = QStringLiteral("31/02/2026");
         },
         "Data do Lançamento inválida.  ", CampoCredito::Data},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaCredito e = credito("10.00");
        c.muda(e);
        const ResultadoCheck r = FValidaEntradaCredito(*cx, sessao, e);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.recusa.texto, S(c.mensagem));
        EXPECT_EQ(r.campo, c.campo);
    }
    // A "98" credit keyed with or without "VC" is the same number; "VC" + 8 digits.
    EntradaCredito e98 = credito("10.00");
    e98.tipoDocumento = QStringLiteral("98");
    e98.documento = QStringLiteral("97");
    EXPECT_EQ(grava(e98).documento, QStringLiteral("VC00000097"));
    e98 = credito("10.00");
    e98.tipoDocumento = QStringLiteral("98");
    e98.documento = QStringLiteral("VC97");
    EXPECT_EQ(FValidaEntradaCredito(*cx, sessao, e98).recusa.texto, S("Crédito já cadastrado!"));
}

TEST_F(CreditosTest, ConsultaPorClienteEDocumento)
{
    grava(credito("100.00"));
    grava(baixa("10.00", "777"));
    grava(baixa("10.00", "888"));
    // With only client, type and number and "Baixa": every write-off of the credit.
    EntradaCredito e;
    e.modo = shell::ModoTela::Consulta;
    e.codCliente = QStringLiteral("00000001");
    e.tipoDocumento = QStringLiteral("55");
    e.documento = QStringLiteral("1234");
    e.baixa = true;
    ResultadoCheck r = FValidaEntradaCredito(*cx, sessao, e);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.paraOk);
    EXPECT_EQ(r.encontrados.size(), 2u);
    // No filter at all, or nothing found.
    e.tipoDocumento.clear();
    e.documento.clear();
    EXPECT_EQ(FValidaEntradaCredito(*cx, sessao, e).recusa.texto, S("Deve-se informar algum filtro!"));
    e.tipoDocumento = QStringLiteral("99");
    e.documento = QStringLiteral("Z");
    EXPECT_EQ(FValidaEntradaCredito(*cx, sessao, e).recusa.texto, S("Documento não cadastrado!"));
}

// Two workstations writing off the same credit at once: the second waits for the first and then
// sees what the first used.
TEST_F(CreditosTest, DuasEstacoesNaoGastamOMesmoCredito)
{
    grava(credito("100.00"));
    auto outra = banco.conectar();

    cx->iniciarTransacao();
    const auto c = FLocalizaCreditos(*cx, QStringLiteral("00000001"), QStringLiteral("55"),
                                     QStringLiteral("00001234"), {}, {}, 0);
    PAproveitaCredito(*cx, sessao, c[0], QStringLiteral("55"), QStringLiteral("777"), QDate(2026, 12, 10),
                      D("60"));

    QString erro;
    std::thread t([&] {
        EntradaCredito e = baixa("60.00", "888");
        try {
            // The check reads what is committed, so it passes; the save waits for the credit.
            if (!FValidaEntradaCredito(*outra, sessao, e).ok())
                erro = QStringLiteral("check");
            else
                PGravaCredito(*outra, sessao, e);
        } catch (const shell::ErroNegocio &ex) {
            erro = ex.texto();
        }
    });
    EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("WITH LOCK")));
    cx->confirmarTransacao();
    t.join();
    EXPECT_EQ(erro, S("O total do crédito aproveitado é maior que o crédito gerado!"));
    EXPECT_EQ(aproveitado(), D("60"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CREDITOS WHERE TIPOREGISTRO = 'M'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
}

} // namespace
