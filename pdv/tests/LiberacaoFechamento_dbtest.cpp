#include "pdv/encerramento/FormasPagamentoEncerramento.h"
#include "pdv/encerramento/LiberacaoFechamento.h"

#include "security/HashSenha.h"
#include "security/LiberaPedido.h"
#include "security/SenhaLiberacao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <set>

using namespace pdv;

namespace {

const QString kSenha = S("LIB123");

class LiberacaoFechamento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seguranca::iteracoesHashSenha() = 1000;
        c = banco.conectar();
        seguranca::PDefineSenhaLiberacao(*c, kSenha);
        c->executar(S("INSERT INTO CADUSUA (USUARIO, NOME, SENHAHASH, GERENTE) VALUES ('GERENTE', 'G', :H, "
                      "'S')"),
                    {{S("H"), seguranca::FGeraHashSenha(S("G1"))}});
        estado.codEmpresa = S("01");
    }

    int pedidos() const
    {
        return int(c->consultar(S("SELECT COUNT(*) AS N FROM LIBERAPEDIDO")).primeira().inteiro(u"N"));
    }
    // The manager approves from another workstation.
    void aprova(const RequisicaoAba &r)
    {
        auto outra = banco.conectar();
        seguranca::PDecideLiberacao(*outra, *r.pedido.chave, S("GERENTE"), S("G1"), true);
    }
    PedidoLiberacao pede(AbaLiberacao aba, const QString &senha = {})
    {
        return BtLiberacaoClick(*c, estado, aba, senha, [](int k) { return S("pedido %1").arg(k); });
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
    LiberacoesFechamento estado;
};

// Each tab asks once: its reason and code, then "already asked" without a row; the first request of an
// empty table is number 1 in eight digits.
TEST_F(LiberacaoFechamento, CadaAbaPedeUmaVezSo)
{
    struct Caso
    {
        AbaLiberacao aba;
        const char *motivo;
        const char *repetido;
    } casos[] = {{AbaLiberacao::Encerramento, "04", "Já foi solicitado pedido de liberação"},
                 {AbaLiberacao::Receber, "06", "Já foi solicitado pedido de liberação"},
                 {AbaLiberacao::Proposta, "07", "Já foi solicitado pedido de liberação."}};
    int numero = 0;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.motivo);
        ++numero;
        const PedidoLiberacao p = pede(k.aba);
        ASSERT_TRUE(p.aceita()) << p.texto.toStdString();
        EXPECT_EQ(p.rotulo,
                  S("Código de liberação : %1\rInforme ao gerente").arg(numero, 8, 10, QLatin1Char('0')));
        EXPECT_EQ(estado.NumeroLiberacao, numero);
        EXPECT_EQ(estado.CodSenhaRequisicao, QString::fromLatin1(k.motivo));
        const db::Linha l = c->consultar(S("SELECT * FROM LIBERAPEDIDO WHERE CODLIBERACAO = :C"),
                                         {{S("C"), S("%1").arg(numero, 8, 10, QLatin1Char('0'))}})
                                .primeira();
        EXPECT_EQ(l.texto(u"CODSENHA"), QString::fromLatin1(k.motivo));
        EXPECT_EQ(l.texto(u"TIPOPEDIDO"), S("55"));
        EXPECT_EQ(l.texto(u"CODEMPRESA"), S("01"));
        EXPECT_EQ(l.texto(u"STATUS"), S("R"));
        EXPECT_EQ(l.texto(u"DADOS"), S("pedido %1").arg(numero));
        EXPECT_EQ(FCodSenhaRequisicao(*c, estado), QString::fromLatin1(k.motivo));

        const PedidoLiberacao segundo = pede(k.aba);
        EXPECT_EQ(segundo.texto, QString::fromUtf8(k.repetido));
        EXPECT_EQ(segundo.tipo, shell::TipoMensagem::Informacao);
        EXPECT_EQ(pedidos(), numero);
    }
}

// The receivables tab's "06" once approved passes the credit check and presses OK without a password;
// before the approval the check still asks for it.
TEST_F(LiberacaoFechamento, Aprovado06PassaOLimiteDeCredito)
{
    ASSERT_TRUE(pede(AbaLiberacao::Receber).aceita());
    EXPECT_FALSE(FLimiteCreditoLiberado(*c, estado, {}));
    const SaidaSenhaLiberacao antes = PSenhaLibRec(*c, estado, {});
    EXPECT_EQ(antes.texto, S("Senha inválida!"));
    EXPECT_TRUE(antes.limpaCampo);

    aprova(estado.receber);
    EXPECT_TRUE(FLimiteCreditoLiberado(*c, estado, {}));
    const SaidaSenhaLiberacao depois = PSenhaLibRec(*c, estado, {});
    EXPECT_TRUE(depois.aceita());
    EXPECT_TRUE(depois.liberada);
}

// An approval counts for the request of that tab only: its number, this branch and its reason; and not
// for the next order.
TEST_F(LiberacaoFechamento, AprovacaoSoDestePedidoFilialEMotivo)
{
    // Another branch's approved row of the receivables request's number does not count.
    ASSERT_TRUE(pede(AbaLiberacao::Receber).aceita());
    c->executar(S("INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, CODSENHA, STATUS) VALUES "
                  "(:C, '55', '02', '06', 'A')"),
                {{S("C"), seguranca::FCodigoLiberacaoTexto(estado.receber.pedido.chave->codigo)}});
    EXPECT_FALSE(FLimiteCreditoLiberado(*c, estado, {}));

    // The closing tab's later "04", approved, releases that tab and not the receivables tab's credit.
    ASSERT_TRUE(pede(AbaLiberacao::Encerramento).aceita());
    aprova(estado.encerramento);
    EXPECT_FALSE(FLimiteCreditoLiberado(*c, estado, {}));
    EXPECT_TRUE(SenhaLibExit2(*c, estado, {}, true).liberada);

    // The next order starts without the requests of the last one.
    aprova(estado.receber);
    EXPECT_TRUE(FLimiteCreditoLiberado(*c, estado, {}));
    estado.PLimpa();
    EXPECT_EQ(estado.codEmpresa, S("01"));
    EXPECT_FALSE(FLimiteCreditoLiberado(*c, estado, {}));
    EXPECT_FALSE(SenhaLibExit2(*c, estado, {}, true).liberada);
    EXPECT_TRUE(pede(AbaLiberacao::Receber).aceita());
}

// The closing tab's password: right asks whether to close now, wrong is refused and cleared, empty or
// hidden puts the controls away; the approval's message comes with the release.
TEST_F(LiberacaoFechamento, SenhaDaAbaEncerramento)
{
    struct Caso
    {
        const char *senha;
        bool visivel;
        bool liberada, guarda;
        const char *recusa;
    } casos[] = {{"LIB123", true, true, false, ""},
                 {"lib123", true, false, false, "Senha inválida!"},
                 {"", true, false, true, ""},
                 {"LIB123", false, false, true, ""}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.senha);
        const SaidaSenhaLiberacao s = SenhaLibExit2(*c, estado, QString::fromLatin1(k.senha), k.visivel);
        EXPECT_EQ(s.liberada, k.liberada);
        EXPECT_EQ(s.guarda, k.guarda);
        EXPECT_EQ(s.texto, QString::fromUtf8(k.recusa));
        EXPECT_EQ(s.limpaCampo, *k.recusa != 0);
    }
    ASSERT_TRUE(pede(AbaLiberacao::Encerramento).aceita());
    aprova(estado.encerramento);
    const SaidaSenhaLiberacao s = SenhaLibExit2(*c, estado, {}, true);
    EXPECT_TRUE(s.liberada);
    EXPECT_EQ(s.mensagemRemota, S("Venda liberada."));
    EXPECT_TRUE(estado.CodSenhaRequisicao.isEmpty());
}

// Only CADUSUA.GERENTE "S" is a manager for the supervisor's release.
TEST_F(LiberacaoFechamento, SupervisorSoGerenteComS)
{
    struct Caso
    {
        const char *usuario;
        const char *gerente; // nullptr: NULL
        bool aceita;
    } casos[] = {{"ANA", "S", true}, {"BETO", "N", false}, {"CIDA", nullptr, false}, {"DIRCE", "", false}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.usuario);
        c->executar(S("INSERT INTO CADUSUA (USUARIO, NOME, GERENTE) VALUES (:U, :U, :G)"),
                    {{S("U"), QString::fromLatin1(k.usuario)},
                     {S("G"), k.gerente ? db::Valor(QString::fromLatin1(k.gerente)) : db::Valor()}});
        const shell::Recusa r = FConfereGerenteAlcada(*c, QString::fromLatin1(k.usuario));
        EXPECT_EQ(r.aceita(), k.aceita);
        if (!k.aceita) {
            EXPECT_EQ(r.texto, S("Este usuário não é gerente!"));
            EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
        }
    }
    LiberacoesFechamento e;
    PLiberaPorSupervisor(e);
    EXPECT_TRUE(FLimiteCreditoLiberado(*c, e, {}));
}

// The client's listed forms allow by their kind, each code compared whole.
TEST_F(LiberacaoFechamento, FormasDoClienteComCodigosInteiros)
{
    for (const char *sql :
         {"INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('1', 'DINHEIRO', 1)",
          "INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('2', 'CONVENIO', 2)",
          "INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('12', 'CHEQUE', 4)",
          "INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('05', 'RECEBER', 5)",
          "INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('10', 'TODAS', 0)"})
        c->executar(QString::fromLatin1(sql));
    struct Caso
    {
        const char *lista;
        FormasLiberadas esperadas;
    } casos[] = {
        {"", {}},
        {"12/", {false, false, false, true, false, false}},
        {"05/1/", {true, false, false, false, true, false}},
        {"0512", {false, false, false, true, true, false}},
        {"10/", {}},
        {"105/", {false, false, false, false, false, false}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.lista);
        c->executar(
            S("UPDATE OR INSERT INTO CLIENTE (CODCLIENTE, NOME, FORMAPGTOLIBERADO) VALUES ('00000007', "
              "'ANA', :F) MATCHING (CODCLIENTE)"),
            {{S("F"), QString::fromLatin1(k.lista)}});
        const FormasLiberadas f = PCarregaFormasLiberadas(*c, S("00000007"));
        EXPECT_EQ(f.dinheiro, k.esperadas.dinheiro);
        EXPECT_EQ(f.convenio, k.esperadas.convenio);
        EXPECT_EQ(f.financiamento, k.esperadas.financiamento);
        EXPECT_EQ(f.cheque, k.esperadas.cheque);
        EXPECT_EQ(f.receber, k.esperadas.receber);
        EXPECT_EQ(f.deposito, k.esperadas.deposito);
    }
    const FormasLiberadas semCliente = PCarregaFormasLiberadas(*c, {});
    EXPECT_TRUE(semCliente.dinheiro && semCliente.deposito);
}

// The request text: the order's lines, the term and receivables, the client's open and overdue
// amounts against its limit, and the proposal.
TEST_F(LiberacaoFechamento, TextoDaRequisicaoDoEncerramento)
{
    c->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000007', 'ANA', 1000)"));
    for (const char *sql :
         {"INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, DT_VENCIMENTO, "
          "VALORDOCTO, VALORPAGO) VALUES ('01', '01', 'A1', '00000007', '1', '2026-03-01', 100, 20)",
          "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, DT_VENCIMENTO, "
          "VALORDOCTO) VALUES ('01', '01', 'A2', '00000007', '3', '2026-04-01', 50.5)",
          "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, DT_VENCIMENTO, "
          "VALORDOCTO) VALUES ('01', '01', 'A3', '00000007', '2', '2026-01-01', 900)"})
        c->executar(QString::fromLatin1(sql));
    const AbertoCliente a = FAbertoCliente(*c, S("00000007"), QDate(2026, 3, 10));
    EXPECT_EQ(a.valorAberto, D("130.5"));
    EXPECT_EQ(a.totalAtraso, D("80"));

    DadosRequisicaoFechamento d;
    d.pedido.codigo = 12;
    d.pedido.usuario = S("JOAO");
    d.pedido.codVendedor = S("0001");
    d.pedido.nomeVendedor = S("BETO");
    d.pedido.dataPedido = S("10/03/26");
    d.pedido.codCliente = S("00000007");
    d.pedido.nomeCliente = S("ANA");
    d.pedido.itens.push_back({S("000010"), S("PARAFUSO"), S("UN"), S("0000"), S("2"), S("10,00"), S("20,00"),
                              S("REF"), Decimal()});
    d.valorDesconto = D("2.5");
    d.percDesconto = D("12.5");
    d.codPrazo = S("030");
    d.descricaoPrazo = S("30 DIAS");
    d.valorRec = S("17,50");
    d.limiteCredito = D("1000");
    d.valorAberto = a.valorAberto;
    d.totalAtraso = a.totalAtraso;
    d.vlrProposta = S("15,00");
    d.vlrPedido = S("17,50");
    d.vlrDiferenca = S("2,50");
    d.percDescontoProposta = S("14,29");
    const QStringList l = FMontaDadosRequis(d).split(S("\r\n"));
    EXPECT_EQ(l.value(0), S("Pedido......: 00000012"));
    EXPECT_EQ(l.value(1), S("Usuário.....: JOAO"));
    EXPECT_TRUE(l.value(2).isEmpty());
    EXPECT_TRUE(l.value(3).startsWith(S("Vendedor....: 0001     BETO")));
    EXPECT_TRUE(l.contains(S("Itens do Pedido:")));
    EXPECT_TRUE(l.contains(S("Desconto Vlr...:            2,50")));
    EXPECT_TRUE(l.contains(S("% Desconto.....:           12,50")));
    EXPECT_TRUE(l.contains(S("Prazo.......:           030 30 DIAS                       ")));
    EXPECT_TRUE(l.contains(S("Vlr. receber.......:    17,50     ")));
    EXPECT_TRUE(l.contains(S("Limite de Crédito .:    1000      ")));
    EXPECT_TRUE(l.contains(S("Valor em Aberto....:    130,5     ")));
    EXPECT_TRUE(l.contains(S("Disponível.........:    869,5     ")));
    EXPECT_TRUE(l.contains(S("Total em Atraso....:    80        ")));
    EXPECT_TRUE(l.contains(S("Vlr. Diferença.....:       2,50 ")));
    EXPECT_EQ(l.value(l.size() - 2), S("Desconto ..........:      14,29 "));
    EXPECT_TRUE(l.last().isEmpty());

    // Without the client open on the order screen there is no limit line.
    d.limiteCredito.reset();
    EXPECT_FALSE(FMontaDadosRequis(d).contains(S("Limite de Crédito")));
}

// A child of the test below: its closings ask each tab's release.
TEST(LiberacaoFechamentoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("PedidosDeVariosCaixasTemCodigosProprios");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        LiberacoesFechamento e;
        e.codEmpresa = S("01");
        for (AbaLiberacao aba : {AbaLiberacao::Encerramento, AbaLiberacao::Receber, AbaLiberacao::Proposta}) {
            const PedidoLiberacao p = BtLiberacaoClick(*c, e, aba, {}, [&](int k) {
                return S("filho %1 fechamento %2 codigo %3").arg(filho).arg(n).arg(k);
            });
            if (p.recusada())
                ADD_FAILURE() << p.texto.toStdString();
        }
    }
}

// Four counters ask releases at once: every request its own code, its text naming that code, none lost.
TEST(LiberacaoFechamentoConcorrente, PedidosDeVariosCaixasTemCodigosProprios)
{
    TESTE_SO_PELO_SERVIDOR();
    constexpr int kProcessos = 4, kFechamentos = 40;
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::rodaFilhos(S("LiberacaoFechamentoConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kFechamentos);
    std::set<QString> codigos;
    int n = 0;
    for (const db::Linha &l : c->consultar(S("SELECT CODLIBERACAO, CODSENHA, DADOS FROM LIBERAPEDIDO"))) {
        ++n;
        codigos.insert(l.texto(u"CODLIBERACAO"));
        EXPECT_TRUE(l.texto(u"DADOS").endsWith(S(" codigo %1").arg(l.texto(u"CODLIBERACAO").toInt())));
    }
    EXPECT_EQ(n, kProcessos * kFechamentos * 3);
    EXPECT_EQ(int(codigos.size()), n);
    for (const char *motivo : {"04", "06", "07"})
        EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM LIBERAPEDIDO WHERE CODSENHA = :M"),
                               {{S("M"), QString::fromLatin1(motivo)}})
                      .primeira()
                      .inteiro(u"N"),
                  kProcessos * kFechamentos);
}

} // namespace

namespace {

// The closing service's payment-form check: a refused form asks the release with reason "11"; granted
// goes on, refused stops without a box of its own; a supervisor's grant leaves the limit unchecked.
TEST_F(LiberacaoFechamento, VerificacaoDasFormasNoEncerramento)
{
    c->executar(S("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('05', 'RECEBER', 5)"));
    c->executar(
        S("INSERT INTO CLIENTE (CODCLIENTE, NOME, FORMAPGTOLIBERADO) VALUES ('00000007', 'ANA', '05/')"));
    PagamentoEncerramento p;
    p.totalDinheiro = D("10");
    p.totalReceber = D("90");
    PedidoAEncerrar pedido;
    pedido.pedido.cabecalho.codCliente = S("00000007");
    struct Caso
    {
        RespostaLiberacao resposta;
        bool aceita;
        bool verificaLimite;
    } casos[] = {{{false, true}, false, true}, {{true, true}, true, true}, {{true, false}, true, false}};
    for (const Caso &k : casos) {
        QStringList pedidos;
        LiberacoesFechamento e;
        const VerificacaoPagamento v = FVerificacaoFormasPagamento(
            [&](const QString &aviso, const QString &motivo) {
                pedidos << aviso << motivo;
                return k.resposta;
            },
            &e);
        const shell::Recusa r = v(*c, p, pedido);
        EXPECT_EQ(pedidos,
                  (QStringList{S("O cliente não tem autorização para pagar com Dinheiro."), S("11")}));
        EXPECT_EQ(r.aceita(), k.aceita);
        EXPECT_TRUE(r.texto.isEmpty());
        EXPECT_EQ(e.VerificaLimite, k.verificaLimite);
    }
    // Only receivables: nothing asked.
    p.totalDinheiro = Decimal();
    bool perguntou = false;
    EXPECT_TRUE(FVerificacaoFormasPagamento([&](const QString &, const QString &) {
                    perguntou = true;
                    return RespostaLiberacao{};
                })(*c, p, pedido)
                    .aceita());
    EXPECT_FALSE(perguntou);
}

} // namespace
