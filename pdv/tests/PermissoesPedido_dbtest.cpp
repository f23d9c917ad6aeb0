#include "pdv/PermissoesPedido.h"

#include "pdv/tests/support/BancoPdv.h"
#include "security/SenhaLiberacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

using namespace pdv;

namespace {

class PermissoesPedidoTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        cliente("00000007", "ANA");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, OBSERVACAO1, OBSERVACAO2, "
             "OBSERVACAO3) VALUES ('01', '55', '00000123', '00000007', 'A', 'B', 'C')");
    }
    // Every insert or update of the table fails from here on.
    void falhaEm(const char *tabela)
    {
        exec("CREATE EXCEPTION E_TESTE 'gravação recusada pelo teste'");
        exec(S("CREATE TRIGGER T_FALHA FOR %1 BEFORE INSERT OR UPDATE AS BEGIN EXCEPTION E_TESTE; END")
                 .arg(QString::fromLatin1(tabela)));
    }
    QStringList observacoes()
    {
        return teste::linhasTexto(*cx, S("SELECT OBSERVACAO1, OBSERVACAO2, OBSERVACAO3 FROM PEDIDOC"));
    }
};

TEST_F(PermissoesPedidoTest, ObservacaoGravadaEmTransacaoPropria)
{
    PGravaObservacaoPedido(*cx, S("01"), S("0000000123"), S("00000007"),
                           FLinhasObservacao(S("um\ndois\ntres\nquatro")));
    EXPECT_EQ(observacoes(), QStringList{S("um|dois|tres")});
    EXPECT_FALSE(cx->emTransacao());
    PGravaObservacaoPedido(*cx, S("01"), S("123"), S("00000007"), FLinhasObservacao(S("so uma")));
    EXPECT_EQ(observacoes(), QStringList{S("so uma||")});
}

TEST_F(PermissoesPedidoTest, ObservacaoRecusadaDizOMotivoENadaMuda)
{
    falhaEm("PEDIDOC");
    try {
        PGravaObservacaoPedido(*cx, S("01"), S("123"), S("00000007"), {S("X")});
        FAIL() << "no error";
    } catch (const shell::ErroNegocio &e) {
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.startsWith(S("Ocorreu um erro ao salvar a alteração na observação.\rMotivo : ")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(S("gravação recusada pelo teste"))) << texto.toStdString();
    }
    EXPECT_EQ(observacoes(), QStringList{S("A|B|C")});
    EXPECT_FALSE(cx->emTransacao());
}

// Its own transaction: another routine's open one is neither joined nor ended.
TEST_F(PermissoesPedidoTest, ObservacaoNaoEntraNaTransacaoDeOutraRotina)
{
    cx->iniciarTransacao();
    const std::uint64_t outra = cx->numeroTransacao();
    EXPECT_THROW(PGravaObservacaoPedido(*cx, S("01"), S("123"), S("00000007"), {S("X")}), shell::ErroNegocio);
    EXPECT_TRUE(cx->emTransacao());
    EXPECT_EQ(cx->numeroTransacao(), outra);
    cx->desfazerTransacao();
    EXPECT_EQ(observacoes(), QStringList{S("A|B|C")});
}

TEST_F(PermissoesPedidoTest, LiberacaoDoSupervisorAuditada)
{
    CamposCabecalho cab;
    cab.tipoVenda.texto = S("0001");
    cab.vendedor.texto = S("0007");
    cab.cliente.texto = S("00000007");
    PRegistraLiberacaoCancelamento(*cx, sessao, S("GERENTE"), cab);
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT NOMETAB, CHAVE, ACAO, USUARIO, SISTEMA, OBSERVACAO FROM MOVLOG")),
        QStringList{
            S("PEDIDOC||Liberacao|GERENTE|PST|Cancelamento de pedido - Usuario Logado: JOAO Tp.Venda: "
              "0001 Vend: 0007 Cliente: 00000007")});
}

TEST_F(PermissoesPedidoTest, LiberacaoSemAuditoriaParaOCancelamento)
{
    falhaEm("MOVLOG");
    EXPECT_THROW(PRegistraLiberacaoCancelamento(*cx, sessao, S("GERENTE"), CamposCabecalho{}),
                 shell::ErroNegocio);
    EXPECT_FALSE(cx->emTransacao());
}

TEST_F(PermissoesPedidoTest, SenhaDeLiberacaoDaTela)
{
    seguranca::PDefineSenhaLiberacao(*cx, S("SEGREDO"));
    struct Caso
    {
        const char *senha;
        bool remota;
        const char *pendente, *botao, *recusa;
    } casos[] = {
        {"SEGREDO", false, "", "BtGravar", ""}, // no button pending: the save
        {"SEGREDO", false, "BtFaturar", "BtFaturar", ""},
        {"OUTRA", true, "BtSoGrava", "BtSoGrava", ""}, // the remote request approved
        {"OUTRA", false, "BtFaturar", "", "Senha inválida."},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.senha);
        const LiberacaoDigitada r =
            SenhaLibExit2(*cx, QString::fromLatin1(k.senha), k.remota, QString::fromLatin1(k.pendente));
        EXPECT_EQ(r.texto, QString::fromUtf8(k.recusa));
        EXPECT_EQ(r.botao, QString::fromLatin1(k.botao));
        EXPECT_EQ(r.limpaCampo, r.recusada());
    }
}

TEST_F(PermissoesPedidoTest, SenhaDeLiberacaoDoCancelamento)
{
    seguranca::PDefineSenhaLiberacao(*cx, S("SEGREDO"));
    EXPECT_TRUE(FConfereSenhaCancelamento(*cx, S("SEGREDO")).aceita());
    EXPECT_EQ(FConfereSenhaCancelamento(*cx, S("OUTRA")).texto, S("Senha inválida."));
}

} // namespace

namespace {

// Who may bill an order again, case by case of its four conditions: PARAPDV.REFATURAR "1", every
// right by the security service, CADUSUA.PODEMEXERDATA "S", and an order made a coupon of.
TEST_F(PermissoesPedidoTest, RefaturarSoComTodosOsDireitosPeloServicoDeSeguranca)
{
    exec("INSERT INTO CADUSUA (USUARIO, ALFA, PODEMEXERDATA) VALUES ('LIA', '84627', 'S')");
    exec("INSERT INTO CADUSUA (USUARIO, PODEMEXERDATA) VALUES ('ADMIN', 'S')");
    exec("UPDATE CADUSUA SET PODEMEXERDATA = 'S' WHERE USUARIO = 'JOAO'");
    struct Caso
    {
        const char *refaturar, *usuario, *mexeData;
        bool ecf, mostra;
    };
    const Caso casos[] = {
        {"1", "LIA", "S", true, true},    {"1", "ADMIN", "S", true, true}, {"1", "JOAO", "S", true, false},
        {"1", "LIA", "N", true, false},   {"1", "LIA", "S", false, false}, {"0", "LIA", "S", true, false},
        {"1", "ADMIN", "N", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.refaturar << c.usuario << c.mexeData << c.ecf);
        parametro("PARAPDV", "REFATURAR", c.refaturar);
        cx->executar(S("UPDATE CADUSUA SET PODEMEXERDATA = :M WHERE USUARIO = :U"),
                     {{S("M"), QString::fromLatin1(c.mexeData)}, {S("U"), QString::fromLatin1(c.usuario)}});
        EXPECT_EQ(FMostraRefaturar(*cx, QString::fromLatin1(c.usuario), c.ecf), c.mostra);
        cx->executar(S("UPDATE CADUSUA SET PODEMEXERDATA = 'S' WHERE USUARIO = :U"),
                     {{S("U"), QString::fromLatin1(c.usuario)}});
    }
}

} // namespace
