// The credit limit and the overdue titles of the client of an order before it is invoiced, and the
// request a remote release of the invoicing writes.
#include "billing/faturamento/LimiteCreditoFatura.h"

#include "security/HashSenha.h"
#include "security/LiberaPedido.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using shell::TipoMensagem;

namespace {

void executa(db::Conexao &cx, std::initializer_list<const char *> sqls)
{
    for (const char *sql : sqls)
        cx.executar(QString::fromUtf8(sql));
}

// Client 00000001 with a limit of 1000.00 and 800.00 open (200.00 free), 300.00 of it from the counter
// order 00000055 that order 00000100 was imported from; term 030 on credit, 000 cash, 002 two monthly.
void prepara(db::Conexao &cx)
{
    executa(
        cx,
        {"INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000001', 'MARIA DA SILVA', 1000)",
         "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000002', 'SEM LIMITE', 0)",
         "DELETE FROM CONDPAG",
         "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', 0, 30)",
         "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('000', 'A VISTA', 0, 0)",
         "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('002', '2 MESES', 2, 0)",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, SITUACAO, "
         "NUMDOCORIG, "
         "DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', '00000001-A', 500, '1', '5100000009', '2026-04-10')",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, SITUACAO, "
         "NUMDOCORIG, "
         "DT_VENCIMENTO) VALUES ('01', '00000001', 'AV', '00000055-A', 300, '1', '5500000055', '2026-04-10')",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPOPEDIDOIMPORTADO, "
         "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000100', '00000001', '55', '00000055')",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '51', "
         "'00000101', "
         "'00000001')"});
}

EntradaLimiteCredito entrada(const char *valor, const char *checa = "S")
{
    EntradaLimiteCredito e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000100");
    e.codCliente = S("00000001");
    e.nomeCliente = S("MARIA DA SILVA");
    e.codPrazo = S("030");
    e.geraRec = true;
    e.valorNotaFiscal = D(valor);
    e.dataMovimento = QDate(2026, 3, 10);
    e.parametros.checaLimiteCliente = S(checa);
    return e;
}

QString mensagem(const char *ultima)
{
    return S("O valor deste documento ultrapassou o limite de crédito do cliente\r\"00000001 - MARIA DA "
             "SILVA\".\rSeu limite total é de R$ 1000,00\rSeu limite disponível é de R$ 200,00\r") +
           S(ultima);
}

} // namespace

TEST(LimiteCreditoFatura, LimiteDoCliente)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    // 500.00 against 200.00 free plus the 300.00 of the imported order's titles it replaces.
    EXPECT_TRUE(FChecaLimiteCredito(*cx, entrada("500.00"), {}).aceita());

    VerificacaoLimite v = FChecaLimiteCredito(*cx, entrada("500.01"), {});
    EXPECT_EQ(v.recusa.texto,
              mensagem("Informe a senha de liberação ou utilize a forma de pagamento à vista."));
    EXPECT_EQ(v.recusa.tipo, TipoMensagem::Informacao);
    EXPECT_EQ(v.liberacao, S("08"));
    EXPECT_FALSE(v.cancelaForm);
    EXPECT_TRUE(FChecaLimiteCredito(*cx, entrada("500.01"), {.limiteLiberado = true}).aceita());

    v = FChecaLimiteCredito(*cx, entrada("500.01", "P"), {});
    EXPECT_EQ(v.recusa.texto, mensagem("O sistema não irá gerar este documento."));
    EXPECT_TRUE(v.cancelaForm);
    EXPECT_TRUE(v.liberacao.isEmpty());

    // An order not imported has only the free 200.00.
    EntradaLimiteCredito e = entrada("200.01");
    e.codPedido = S("00000101");
    EXPECT_EQ(FChecaLimiteCredito(*cx, e, {}).liberacao, S("08"));
    EXPECT_EQ(FValorDocsPedidoImportado(*cx, S("01"), S("51"), S("00000001"), S("00000100")), D("300.00"));
    EXPECT_EQ(FValorDocsPedidoImportado(*cx, S("01"), S("51"), S("00000001"), S("00000101")), D("0"));

    // No check: limit 0, the setting off, no receivables, or a cash sale.
    const struct
    {
        void (*muda)(EntradaLimiteCredito &);
        const char *porque;
    } semCheque[] = {
        {[](EntradaLimiteCredito &x) { x.codCliente = S("00000002"); }, "PLIMITE 0"},
        {[](EntradaLimiteCredito &x) { x.parametros.checaLimiteCliente = S("N"); }, "setting off"},
        {[](EntradaLimiteCredito &x) { x.geraRec = false; }, "no receivables"},
        {[](EntradaLimiteCredito &x) { x.codPrazo = S("000"); }, "cash term"},
        {[](EntradaLimiteCredito &x) { x.codPrazo.clear(); }, "no term, nothing typed"},
    };
    for (const auto &c : semCheque) {
        EntradaLimiteCredito x = entrada("9000.00");
        c.muda(x);
        EXPECT_TRUE(FChecaLimiteCredito(*cx, x, {}).aceita()) << c.porque;
    }
    // On credit: monthly instalments, or a typed first instalment.
    e = entrada("9000.00");
    e.codPrazo = S("002");
    EXPECT_FALSE(FChecaLimiteCredito(*cx, e, {}).aceita());
    e.codPrazo.clear();
    e.parcelaDigitada = true;
    EXPECT_FALSE(FChecaLimiteCredito(*cx, e, {}).aceita());
}

TEST(LimiteCreditoFatura, ClienteComDocumentosEmAtraso)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EXPECT_FALSE(FClienteComAtraso(*cx, S("01"), S("00000001"), QDate(2026, 4, 10))) << "due on the day";
    EXPECT_TRUE(FClienteComAtraso(*cx, S("01"), S("00000001"), QDate(2026, 4, 11)));
    EXPECT_FALSE(FClienteComAtraso(*cx, S("02"), S("00000001"), QDate(2026, 4, 11)))
        << "the branch's titles only";
    executa(*cx, {"UPDATE DOCUREC SET SITUACAO = '2'"});
    EXPECT_FALSE(FClienteComAtraso(*cx, S("01"), S("00000001"), QDate(2026, 4, 11))) << "paid";
    executa(*cx, {"UPDATE DOCUREC SET SITUACAO = '5'"});

    const auto atrasado = [](int regra) {
        EntradaLimiteCredito e = entrada("10.00");
        e.dataMovimento = QDate(2026, 5, 1);
        e.parametros.clienteAtrasoNF = regra;
        return e;
    };
    VerificacaoLimite v = FChecaLimiteCredito(*cx, atrasado(1), {});
    EXPECT_TRUE(v.aceita());
    ASSERT_EQ(v.recusa.avisos.size(), 1u);
    EXPECT_EQ(v.recusa.avisos[0].texto, S("Atenção: cliente possui documento(s) em atraso!"));

    v = FChecaLimiteCredito(*cx, atrasado(2), {});
    EXPECT_EQ(v.recusa.texto,
              S("Contas a receber não podem ser geradas para clientes com documento(s) em atraso!"));
    EXPECT_TRUE(v.cancelaForm);

    v = FChecaLimiteCredito(*cx, atrasado(3), {});
    EXPECT_EQ(v.pergunta, S("Contas a receber não podem ser geradas para clientes com documento(s) em "
                            "atraso!\rDeseja informar a Senha de Liberação?"));
    EXPECT_TRUE(FChecaLimiteCredito(*cx, atrasado(3), {.informaSenhaAtraso = false}).cancelaForm);
    v = FChecaLimiteCredito(*cx, atrasado(3), {.informaSenhaAtraso = true});
    EXPECT_EQ(v.liberacao, S("05"));
    EXPECT_TRUE(v.recusa.texto.isEmpty());
    EXPECT_TRUE(
        FChecaLimiteCredito(*cx, atrasado(3), {.informaSenhaAtraso = true, .atrasoLiberado = true}).aceita());

    for (int regra : {0, 4})
        EXPECT_TRUE(FChecaLimiteCredito(*cx, atrasado(regra), {}).aceita()) << regra;
    // A cash sale only with TRATACLIENTEATRASONFAVISTA.
    EntradaLimiteCredito e = atrasado(2);
    e.codPrazo = S("000");
    EXPECT_TRUE(FChecaLimiteCredito(*cx, e, {}).aceita());
    e.parametros.atrasoAVista = true;
    EXPECT_TRUE(FChecaLimiteCredito(*cx, e, {}).cancelaForm);
}

TEST(LimiteCreditoFatura, ParametrosLidos)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    executa(*cx, {"UPDATE PARAFAT SET CHECALIMITECLIENTE = 's', CLIENTEATRASONF = 3",
                  "UPDATE PARANF SET TRATACLIENTEATRASONFAVISTA = 'S'"});
    const ParametrosLimiteCredito p = FCarregaParametrosLimiteCredito(*cx);
    EXPECT_EQ(p.checaLimiteCliente, S("S"));
    EXPECT_EQ(p.clienteAtrasoNF, 3);
    EXPECT_TRUE(p.atrasoAVista);

    shell::Sessao s;
    EXPECT_TRUE(FLimiteCreditoNoOk(s));
    s.VariantesInstalacao = {S("VarianteLimiteCreditoNaImpressao")};
    EXPECT_FALSE(FLimiteCreditoNoOk(s)) << "the order's printout checks it instead";
}

// The request text of the invoicing's releases, line by line, and the request written with it: a
// remote approval counts only for its own request and reason, and records who approved.
TEST(LimiteCreditoFatura, RequisicaoDeLiberacao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(
        *cx,
        {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA) VALUES ('000010', 'OLEO LUBRIFICANTE "
         "SINTETICO 5W30 1 LITRO', 'REF-10')",
         "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')",
         "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO) VALUES ('0002', 'ATACADO')",
         "UPDATE PEDIDOC SET CODVENDEDOR = '0001', DATAPEDIDO = '2026-03-09', CODTVENDA = '0002' WHERE "
         "CODPEDIDO = '00000100'",
         "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
         "UNIDADESAIDA, "
         "QUANTIDADE, PRECOUNIT) VALUES ('01', '51', '00000100', '00000001', '000010', '0000', 'UN', 2, "
         "35.5)",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, VALORPAGO, SITUACAO, "
         "DT_VENCIMENTO) VALUES ('02', '00000001', 'DP', '00000077-A', 100, 25.5, '3', '2026-03-01')"});
    EntradaRequisicaoFatura e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000100");
    e.codCliente = S("00000001");
    e.codPrazo = S("030");
    e.usuario = S("JOSE");
    e.descontoVlr = S("0,00");
    e.descontoPerc = S("0,00");
    e.valorNotaFiscal = S("71,00");
    e.dataMovimento = QDate(2026, 3, 10);
    const DadosRequisicaoFatura d = FDadosRequisicaoFatura(*cx, e, 12);
    const QString texto = FMontaDadosRequis(d);
    EXPECT_TRUE(texto.endsWith(S("\r\n")));
    const QStringList l = texto.split(S("\r\n"));
    const QStringList esperado{
        S("Nº. Liberação: 00000012"),
        S("Usuário......: JOSE"),
        S("Tipo Venda...: 0002 - ATACADO"),
        S(""),
        S("Vendedor.....: 0001     JOAO                                              "),
        S("Data Pedido..: 09/03/2026 "),
        S("Cliente......: 00000001 MARIA DA SILVA                                    "),
        S(""),
        S("Itens do Pedido:"),
        S(""),
        S("Código  Descrição                       Und  Grade   Qtde  Preço  Tot.Prod. Ref.                "),
        QString(S("Código  Descrição                       Und  Grade   Qtde  Preço  Tot.Prod. Ref.          "
                  "      ")
                    .size(),
                QLatin1Char('-')),
        S("000010  OLEO LUBRIFICANTE SINTETICO 5W  UN   0000      2   35,5          71 REF-10              "),
        S(""),
        S("Desconto Vlr...:           0,00"),
        S("% Desconto.....:           0,00"),
        S(""),
        S("Prazo.......:           030 30 DIAS                       "),
        S("Limite de crédito .:           1000"),
        S("Valor em aberto....:          874,5"), // both branches' titles
        S("Disponível.........:          125,5"),
        S("Total em atraso....:           74,5"),
        S(""),
        S("Total da nota......:          71,00"),
        S(""),
    };
    EXPECT_EQ(l, esperado);

    // Without a sale type the third line is the empty one.
    executa(*cx, {"UPDATE PEDIDOC SET CODTVENDA = NULL"});
    EXPECT_EQ(FMontaDadosRequis(FDadosRequisicaoFatura(*cx, e, 12)).split(S("\r\n")).value(2), S(""));

    // The request: written at once and approved elsewhere; another reason's or another request's
    // approval is not this one's.
    seguranca::iteracoesHashSenha() = 1000;
    cx->executar(
        S("INSERT INTO CADUSUA (USUARIO, NOME, SENHAHASH, GERENTE) VALUES ('GERENTE', 'G', :H, 'S')"),
        {{S("H"), seguranca::FGeraHashSenha(S("G1"))}});
    const int codigo =
        seguranca::FGravaRequisicaoLiberacao(*cx, S("51"), S("01"), kCodSenhaLimiteCredito, [&](int k) {
            return FMontaDadosRequis(FDadosRequisicaoFatura(*cx, e, k));
        });
    const seguranca::ChaveLiberacao chave{codigo, S("51"), S("01")};
    EXPECT_EQ(seguranca::FStatusLiberacao(*cx, chave, S("08")), seguranca::StatusLiberacao::Solicitada);
    seguranca::PDecideLiberacao(*banco.conectar(), chave, S("GERENTE"), S("G1"), true);
    EXPECT_EQ(seguranca::FStatusLiberacao(*cx, chave, S("08")), seguranca::StatusLiberacao::Aprovada);
    EXPECT_NE(seguranca::FStatusLiberacao(*cx, chave, S("05")), seguranca::StatusLiberacao::Aprovada);
    EXPECT_NE(seguranca::FStatusLiberacao(*cx, {codigo, S("55"), S("01")}, S("08")),
              seguranca::StatusLiberacao::Aprovada);
    const db::Linha r = cx->consultar(S("SELECT APROVADOR, DADOS, STATUS FROM LIBERAPEDIDO")).primeira();
    EXPECT_EQ(r.texto(u"APROVADOR"), S("GERENTE"));
    EXPECT_EQ(r.texto(u"STATUS"), S("A"));
    EXPECT_TRUE(
        r.texto(u"DADOS").startsWith(S("Nº. Liberação: ") + seguranca::FCodigoLiberacaoTexto(codigo)));
}
