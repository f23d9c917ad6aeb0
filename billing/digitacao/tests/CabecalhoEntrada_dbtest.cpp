#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "tests/support/LinhasTexto.h"
#include "tests/support/Respondendo.h"

#include <functional>

using faturamento::AcaoOpcao;
using faturamento::DigitacaoPedido;
using faturamento::SaidaCampo;
using shell::ModoTela;

namespace {

class CabecalhoEntrada : public teste::BancoEntrada
{
protected:
    // The entry in option `opcao` with its fields enabled as the option leaves them.
    std::unique_ptr<DigitacaoPedido> emOpcao(ModoTela opcao)
    {
        auto e = entrada();
        e->PEscolheOpcaoCab(opcao);
        return e;
    }
    // A new order's header filled as a clerk leaves it before "&OK".
    std::unique_ptr<DigitacaoPedido> inclusao(const char *numero = "00000001")
    {
        auto e = emOpcao(ModoTela::Inclusao);
        e->cab.operacao.texto = S("001");
        e->cab.pedido.texto = QString::fromLatin1(numero);
        e->cab.cliente.texto = S("00000007");
        e->cab.prazo.texto = S("001");
        e->cab.vendedor.texto = S("0001");
        return e;
    }
};

// The header checks, each case the state it starts from and the field checked.
struct CasoCabecalho
{
    const char *nome;
    std::function<void(CabecalhoEntrada &)> prepara;
    std::function<faturamento::ResultadoCampo(DigitacaoPedido &)> checa;
    const char *texto;
    const char *campo;
};

TEST_F(CabecalhoEntrada, ChecagensDosCampos)
{
    const std::vector<CasoCabecalho> casos = {
        {"operação inexistente",
         {},
         [](DigitacaoPedido &e) {
             e.cab.operacao.texto = S("9");
             return CodOperExit2(e, SaidaCampo::Enter);
         },
         "Operação não cadastrada ou inválida!\rVerifique o tipo de operação ou as permissões do usuário.",
         "CodOper"},
        {"operação de outro tipo", [](CabecalhoEntrada &t) { t.operacao("005", "5"); },
         [](DigitacaoPedido &e) {
             e.cab.operacao.texto = S("005");
             return CodOperExit2(e, SaidaCampo::Enter);
         },
         "Operação não cadastrada ou inválida!\rVerifique o tipo de operação ou as permissões do usuário.",
         "CodOper"},
        {"operação inativa", [](CabecalhoEntrada &t) { t.operacao("006", "2", "5102", "N"); },
         [](DigitacaoPedido &e) {
             e.cab.operacao.texto = S("006");
             return CodOperExit2(e, SaidaCampo::Enter);
         },
         "Operação não cadastrada ou inválida!\rVerifique o tipo de operação ou as permissões do usuário.",
         "CodOper"},
        {"operação sem permissão do usuário",
         [](CabecalhoEntrada &t) {
             t.operacao("002", "2");
             t.exec("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('JOAO', '001')");
         },
         [](DigitacaoPedido &e) {
             e.cab.operacao.texto = S("2");
             return CodOperExit2(e, SaidaCampo::Enter);
         },
         "Operação não cadastrada ou inválida!\rVerifique o tipo de operação ou as permissões do usuário.",
         "CodOper"},
        {"operação sem CFOP", [](CabecalhoEntrada &t) { t.operacao("003", "2", "    /    "); },
         [](DigitacaoPedido &e) {
             e.cab.operacao.texto = S("003");
             return CodOperExit2(e, SaidaCampo::Enter);
         },
         "É necessário informar o código fiscal de operação (CFOP).\rVá em cadastro -> Tipos de Operação -> "
         "campo "
         "CFOP.\rEste campo passou a ter 4 dígitos, e o mais comum é \"5102\",\rrevenda dentro do estado.",
         "CodOper"},
        {"operação aceita",
         {},
         [](DigitacaoPedido &e) {
             e.cab.operacao.texto = S("1");
             return CodOperExit2(e, SaidaCampo::Enter);
         },
         "",
         ""},
        {"operação em branco ao gravar",
         {},
         [](DigitacaoPedido &e) { return CodOperExit2(e, SaidaCampo::Gravacao); },
         "Operação não pode ficar em branco!\rVerifique o tipo de operação ou as permissões do usuário.",
         "CodOper"},
        {"cliente com renovação vencida hoje",
         [](CabecalhoEntrada &t) { t.doCliente("00000007", "DT_VALCAD", QDate(2026, 3, 10)); },
         [](DigitacaoPedido &e) {
             e.cab.cliente.texto = S("7");
             return CodClienteExit2(e, SaidaCampo::Enter);
         },
         "Data da renovação do cliente vencida em 10/03/2026.\rPara que possa fazer orçamentos desse "
         "cliente, "
         "redefina uma nova data \rde renovação e altere o campo \"Renovar em\" no \"Cadastro de Clientes\".",
         "CodCliente"},
        {"cliente com renovação amanhã",
         [](CabecalhoEntrada &t) { t.doCliente("00000007", "DT_VALCAD", QDate(2026, 3, 11)); },
         [](DigitacaoPedido &e) {
             e.cab.cliente.texto = S("7");
             return CodClienteExit2(e, SaidaCampo::Enter);
         },
         "", ""},
        {"cliente inexistente",
         {},
         [](DigitacaoPedido &e) {
             e.cab.cliente.texto = S("00000099");
             return CodClienteExit2(e, SaidaCampo::Enter);
         },
         nullptr,
         "CodCliente"},
        {"prazo inexistente",
         {},
         [](DigitacaoPedido &e) {
             e.cab.prazo.texto = S("9");
             return CodPrazoExit2(e, SaidaCampo::Enter);
         },
         "Código do prazo não cadastrado.",
         "CodPrazo"},
        {"prazo fora dos liberados do cliente",
         [](CabecalhoEntrada &t) { t.doCliente("00000007", "PRAZOPGTOLIBERADO", S("000;002")); },
         [](DigitacaoPedido &e) {
             e.cab.cliente.texto = S("00000007");
             CodClienteExit2(e, SaidaCampo::Enter);
             e.cab.prazo.texto = S("001");
             return CodPrazoExit2(e, SaidaCampo::Gravacao);
         },
         "O prazo informado não consta no cadastro deste cliente.", "CodPrazo"},
        {"vendedor em branco",
         {},
         [](DigitacaoPedido &e) { return CodVendedorExit2(e, SaidaCampo::Enter); },
         "O código do vendedor não pode ficar em branco!",
         "CodVendedor"},
        {"transportadora inexistente",
         {},
         [](DigitacaoPedido &e) {
             e.cab.transportadora.texto = S("77");
             return CodTransptExit2(e, SaidaCampo::Enter);
         },
         "Código da transportadora não cadastrada!",
         "CodTranspt"},
        {"desconto em valor negativo",
         [](CabecalhoEntrada &t) { t.parametro("PARAFAT", "DESCONTOCAB", "S"); },
         [](DigitacaoPedido &e) {
             e.cab.descontoVlr.habilitado = true;
             e.cab.descontoVlr.texto = S("-1,00");
             return FDescontoVlrValido(e);
         },
         "O desconto em valor não pode ser negativo.", "DescontoVlr"},
        {"desconto acima do máximo",
         [](CabecalhoEntrada &t) { t.parametro("PARATLM", "PERCMAXDESCNF", db::Valor(D("10"))); },
         [](DigitacaoPedido &e) {
             e.cab.descontoPerc.habilitado = true;
             e.cab.descontoPerc.texto = S("15,00");
             return DescontoPercExit2(e, SaidaCampo::Enter);
         },
         nullptr, "DescontoPerc"},
        {"tipo de venda inexistente",
         {},
         [](DigitacaoPedido &e) {
             e.cab.tipoVenda.habilitado = true;
             e.cab.tipoVenda.texto = S("77");
             return TipoVendaExit2(e, SaidaCampo::Enter);
         },
         "Tipo de venda não cadastrado!",
         "TipoVenda"},
        {"tipo de venda só à vista",
         [](CabecalhoEntrada &t) {
             t.exec(
                 "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, VENDAAVISTA) VALUES ('0001', 'VISTA', 'S')");
         },
         [](DigitacaoPedido &e) {
             e.cab.tipoVenda.habilitado = true;
             e.cab.tipoVenda.texto = S("0001");
             e.cab.prazo.texto = S("001");
             return FValidaVendaAVista(e);
         },
         "O tipo de venda do pedido só aceita pagamento à vista!", "CodPrazo"},
        {"data em branco na máscara",
         {},
         [](DigitacaoPedido &e) {
             e.cab.data.texto = S("__/__/____");
             return DataPedidoExit2(e, SaidaCampo::Enter);
         },
         "Data do pedido não pode ficar em branco.",
         "DataPedido"},
        {"data só com as barras",
         {},
         [](DigitacaoPedido &e) {
             e.cab.data.texto = S("  /  /    ");
             return DataPedidoExit2(e, SaidaCampo::Enter);
         },
         "Data do pedido não pode ficar em branco.",
         "DataPedido"},
        {"data do ano 1",
         {},
         [](DigitacaoPedido &e) {
             e.cab.data.texto = S("01/01/0001");
             return DataPedidoExit2(e, SaidaCampo::Enter);
         },
         "Data do pedido inválida.  ",
         "DataPedido"},
        {"data do ano 9999",
         {},
         [](DigitacaoPedido &e) {
             e.cab.data.texto = S("31/12/9999");
             return DataPedidoExit2(e, SaidaCampo::Enter);
         },
         "Data do pedido inválida.  ",
         "DataPedido"},
        {"data de 1900",
         {},
         [](DigitacaoPedido &e) {
             e.cab.data.texto = S("01/01/1900");
             return DataPedidoExit2(e, SaidaCampo::Enter);
         },
         "",
         ""},
        {"data de 2099",
         {},
         [](DigitacaoPedido &e) {
             e.cab.data.texto = S("31/12/2099");
             return DataPedidoExit2(e, SaidaCampo::Enter);
         },
         "",
         ""},
    };
    for (const CasoCabecalho &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (c.prepara)
            c.prepara(*this);
        auto e = emOpcao(ModoTela::Inclusao);
        const faturamento::ResultadoCampo r = c.checa(*e);
        if (c.texto)
            EXPECT_EQ(r.texto, S(c.texto));
        else
            EXPECT_TRUE(r.recusada());
        if (*c.campo)
            EXPECT_EQ(r.campo, S(c.campo));
        else
            EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    }
}

TEST_F(CabecalhoEntrada, NumeroJaCadastradoNaInclusaoPropoeOMaiorMaisUm)
{
    pedido("00000005");
    pedido("00000009");
    auto e = emOpcao(ModoTela::Inclusao);
    e->cab.pedido.texto = S("5");
    const auto r = CodPedidoExit2(*e, SaidaCampo::Enter);
    EXPECT_EQ(r.texto, S("Pedido já cadastrado!"));
    EXPECT_EQ(e->cab.pedido.texto, S("00000010"));
    // A number not stored passes in an inclusion, and is refused in a consultation.
    e->cab.pedido.texto = S("00000010");
    EXPECT_TRUE(CodPedidoExit2(*e, SaidaCampo::Enter).aceita());
    auto c = emOpcao(ModoTela::Consulta);
    c->cab.pedido.texto = S("10");
    EXPECT_EQ(CodPedidoExit2(*c, SaidaCampo::Enter).texto, S("Pedido não cadastrado para esta empresa!"));
}

// The walk-in client may take a receivables operation only on the cash term settled at once.
TEST_F(CabecalhoEntrada, ClienteAvulsoComOperacaoQueGeraReceber)
{
    struct Caso
    {
        const char *prazo, *liquida, *geraRec;
        bool aceito;
    };
    const Caso casos[] = {{"001", "2", "S", false},
                          {"000", "2", "S", true},
                          {"000", "S", "S", false},
                          {"000", "N", "S", false},
                          {"001", "S", "N", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.prazo) + "/" + c.liquida + "/" + c.geraRec);
        SetUp();
        cliente("00000099", "AVULSO");
        parametro("PARAFAT", "GERANFCLIENTEAV", "S");
        parametro("PARAFAT", "CLIENTEAV", "00000099");
        parametro("PARACAD", "LIQUIDARDOCAVISTAREC", c.liquida);
        daOperacao("001", "GERAREC", QString::fromLatin1(c.geraRec));
        auto e = emOpcao(ModoTela::Inclusao);
        e->cab.operacao.texto = S("001");
        ASSERT_TRUE(CodOperExit2(*e, SaidaCampo::Enter).aceita());
        e->cab.cliente.texto = S("00000099");
        e->cab.prazo.texto = QString::fromLatin1(c.prazo);
        const auto r = CodPrazoExit2(*e, SaidaCampo::Enter);
        EXPECT_EQ(e->cab.nomeCliente, S("CLIENTE AVULSO"));
        if (c.aceito)
            EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
        else
            EXPECT_EQ(r.texto,
                      S("Você não pode gerar pedido que gere contas \ra receber para cliente avulso!"));
    }
}

// An invoiced order is consulted and printed, never changed or deleted.
TEST_F(CabecalhoEntrada, PedidoFaturadoSoConsultaEImprime)
{
    pedido("00000003", "S");
    auto e = emOpcao(ModoTela::Consulta);
    e->cab.pedido.texto = S("3");
    ASSERT_TRUE(CodPedidoExit2(*e, SaidaCampo::Enter).aceita());
    EXPECT_TRUE(e->PedidoSelecionado);
    EXPECT_EQ(e->cab.faturado, std::optional<bool>(true));
    EXPECT_FALSE(e->botoes.faturar);
    EXPECT_EQ(e->PEscolheOpcaoCab(ModoTela::Alteracao).recusa.texto,
              S("Não é permitida a alteração de um pedido faturado!"));
    EXPECT_EQ(e->PEscolheOpcaoCab(ModoTela::Exclusao).recusa.texto,
              S("Não é permitida a exclusão de um pedido faturado!"));
    EXPECT_EQ(e->PEscolheOpcaoCab(ModoTela::Lista).acao, AcaoOpcao::ImprimeNota);
    // Typed in an alteration, the number is refused.
    auto a = emOpcao(ModoTela::Alteracao);
    a->cab.pedido.texto = S("3");
    EXPECT_EQ(CodPedidoExit2(*a, SaidaCampo::Enter).texto, S("Pedido já faturado!"));
    EXPECT_TRUE(a->cab.pedido.vazio());
}

TEST_F(CabecalhoEntrada, TipoDevolucao55MostraPdvNaoFiscal)
{
    pedido("00000004");
    exec("UPDATE PEDIDOC SET TIPOPEDIDODEVOLUCAO = '55', CODPEDIDODEVOLUCAO = '00000012' WHERE CODPEDIDO = "
         "'00000004'");
    auto e = emOpcao(ModoTela::Consulta);
    e->cab.pedido.texto = S("4");
    ASSERT_TRUE(CodPedidoExit2(*e, SaidaCampo::Enter).aceita());
    EXPECT_EQ(e->cab.tipoPedidoDevol.texto, S("55 - PDV Não Fiscal"));
    EXPECT_EQ(e->cab.codPedidoDevol.texto, S("00000012"));
}

TEST_F(CabecalhoEntrada, GravaInclusaoComAuditoriaComplementoEIntegracao)
{
    parametro("PARACAD", "USARLOG", "S");
    parametro("PARAINT", "IMPPDVNAOFISCAL", "S");
    sessao.UsarIntegracao = true;
    daOperacao("001", "TPOPERACAO", S("A"));
    auto e = inclusao("00000021");
    e->cab.observacao.texto = S("ENTREGAR CEDO");
    e->ObsPedido1 = S("ENTREGAR CEDO");
    const auto g = BtOkCabClick(*e, {});
    ASSERT_TRUE(g.aceita()) << g.texto.toStdString();
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODOPER, CODCLIENTE, CODPRAZO, CODVENDEDOR, FATURADO, OBSERVACAO1, "
                                  "USUARIO FROM PEDIDOC WHERE CODPEDIDO = '00000021'")),
        QStringList{S("001|00000007|001|0001|N|ENTREGAR CEDO|JOAO")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NOMETAB, CHAVE, ACAO FROM MOVLOG")),
              QStringList{S("PEDIDOC|01510000002100000007|Inclusão")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT TABELA, CHAVE, ACAO FROM MVINTEG")),
              QStringList{S("PEDIDOC|01;51;00000021;00000007|I")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODCLIENTE FROM COMPPEDIDOC WHERE CODPEDIDO = '00000021'")),
              QStringList{S("00000007")});
    EXPECT_EQ(g.depois, faturamento::AposGravar::Itens);
    EXPECT_TRUE(e->PedidoSelecionado);
    EXPECT_EQ(e->opcaoCab, ModoTela::Nenhum);
}

// A new return order without its returned order: "&OK" asks whether to give it before writing anything;
// Yes goes back to the field, No saves the order without it.
TEST_F(CabecalhoEntrada, DevolucaoSemPedidoDevolvidoPergunta)
{
    const QString pergunta = S("Tipo de pedido de devolução ou o código do pedido de devolução não foram "
                               "informados.\rDeseja informá-los?");
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim);
        SetUp();
        daOperacao("001", "DEVVENDA", S("S"));
        auto e = inclusao("00000022");
        const shell::Recusa semResposta = BtOkCabClick(*e);
        EXPECT_TRUE(semResposta.perguntaSimNao);
        EXPECT_EQ(semResposta.texto, pergunta);
        EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOC")).isEmpty());
        shell::Respostas respostas;
        QStringList perguntas;
        const auto g = teste::respondendo(
            respostas,
            [&](const QString &q) {
                perguntas << q;
                return sim;
            },
            [&] { return BtOkCabClick(*e, respostas); });
        EXPECT_EQ(perguntas, QStringList{pergunta});
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOC")),
                  sim ? QStringList{} : QStringList{S("00000022")});
        if (sim) {
            EXPECT_TRUE(g.silenciosa);
            EXPECT_EQ(g.campo, S("TipoPedidoDevol"));
        } else {
            EXPECT_TRUE(g.aceita()) << g.texto.toStdString();
        }
    }
}

// Automatic numbering, and a blank number under a setting left empty: the generator's next number,
// never an order without one.
TEST_F(CabecalhoEntrada, GravacaoNumeraPeloGerador)
{
    for (const char *numerar : {"S", ""}) {
        SCOPED_TRACE(numerar);
        SetUp();
        parametro("PARAFAT", "NUMERARPEDAUTO", numerar);
        pedido("00000150");
        auto e = inclusao("");
        EXPECT_EQ(e->cab.pedido.habilitado, !*numerar);
        EXPECT_TRUE(CodPedidoExit2(*e, SaidaCampo::Gravacao).aceita());
        const auto g = BtOkCabClick(*e, {});
        ASSERT_TRUE(g.aceita()) << g.texto.toStdString();
        EXPECT_EQ(e->cab.pedido.texto, S("00000151"));
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOC ORDER BY CODPEDIDO")),
                  (QStringList{S("00000150"), S("00000151")}));
    }
}

// "&OK" stops at the first check that fails, in the save's order, writing nothing.
TEST_F(CabecalhoEntrada, GravacaoParaNaPrimeiraChecagem)
{
    struct Caso
    {
        const char *nome;
        std::function<void(DigitacaoPedido &)> muda;
        const char *texto;
    };
    const Caso casos[] = {
        {"operação antes do cliente",
         [](DigitacaoPedido &e) {
             e.cab.operacao.texto = S("999");
             e.cab.cliente.texto.clear();
         },
         "Operação não cadastrada ou inválida!\rVerifique o tipo de operação ou as permissões do usuário."},
        {"cliente em branco", [](DigitacaoPedido &e) { e.cab.cliente.texto.clear(); },
         "Código do cliente não pode ficar em branco!"},
        {"vendedor depois do prazo",
         [](DigitacaoPedido &e) {
             e.cab.prazo.texto = S("9");
             e.cab.vendedor.texto.clear();
         },
         "Código do prazo não cadastrado."},
        {"vendedor", [](DigitacaoPedido &e) { e.cab.vendedor.texto.clear(); },
         "O código do vendedor não pode ficar em branco!"},
        {"ESC na observação", [](DigitacaoPedido &e) { e.cab.observacao.texto = S("ENTREGAR\x1b CEDO"); },
         "Observação não pode conter caracteres de controle!"},
        {"TAB na segunda linha da observação",
         [](DigitacaoPedido &e) {
             e.cab.observacao.texto = S("ENTREGAR CEDO");
             e.ObsPedido2 = S("PORTAO\tAZUL");
         },
         "Observação não pode conter caracteres de controle!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto e = inclusao("00000030");
        c.muda(*e);
        EXPECT_EQ(BtOkCabClick(*e, {}).texto, S(c.texto));
        EXPECT_EQ(e->opcaoCab, ModoTela::Inclusao);
    }
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOC")).isEmpty());
}

TEST_F(CabecalhoEntrada, AlteracaoLevaONovoClienteAosItens)
{
    parametro("PARANF", "PERMITEALTERARCLIENTE", "S");
    cliente("00000008", "BIA");
    pedido("00000040");
    teste::insereItemNF(*cx, chave("00000040"), S("000010"), D("2"), D("5"));
    auto e = emOpcao(ModoTela::Alteracao);
    e->cab.pedido.texto = S("40");
    ASSERT_TRUE(CodPedidoExit2(*e, SaidaCampo::Enter).aceita());
    EXPECT_TRUE(e->cab.cliente.habilitado);
    EXPECT_FALSE(e->cab.operacao.habilitado);
    e->cab.cliente.texto = S("00000008");
    const auto g = BtOkCabClick(*e, {});
    ASSERT_TRUE(g.aceita()) << g.texto.toStdString();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODCLIENTE FROM PEDIDOI")), QStringList{S("00000008")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODCLIENTE FROM PEDIDOC")), QStringList{S("00000008")});
}

} // namespace

namespace {

TEST_F(CabecalhoEntrada, AnteriorEProximoPelasOperacoesDoUsuario)
{
    operacao("002", "2");
    for (const char *n : {"00000003", "00000005", "00000009"})
        pedido(n);
    exec("UPDATE PEDIDOC SET CODOPER = '002' WHERE CODPEDIDO = '00000009'");
    auto e = entrada();
    e->cab.pedido.texto = S("00000005");
    ASSERT_TRUE(e->FPedidoVizinho(true));
    EXPECT_EQ(e->cab.pedido.texto, S("00000009"));
    EXPECT_TRUE(e->PedidoSelecionado);
    EXPECT_FALSE(e->FPedidoVizinho(true)); // the last one stays
    EXPECT_EQ(e->cab.pedido.texto, S("00000009"));
    ASSERT_TRUE(e->FPedidoVizinho(false));
    EXPECT_EQ(e->cab.pedido.texto, S("00000005"));
    exec("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('JOAO', '001')");
    auto restrito = entrada();
    restrito->cab.pedido.texto = S("00000005");
    EXPECT_FALSE(restrito->FPedidoVizinho(true));
    ASSERT_TRUE(restrito->FPedidoVizinho(false));
    EXPECT_EQ(restrito->cab.pedido.texto, S("00000003"));
}

} // namespace
