#include "pdv/encerramento/DepositoEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/ChaveProvisoria.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "shell/db/Medidas.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pdv;

namespace {

// A 100.00 sale of branch 01; bank 0341, agency 00123 with an account of the branch (1001), one of
// every branch (2002, "ZZ") and one of branch 02 (3003); deposits of movement type 010 (credit).
class DepositoEncerramentoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        produto("000010");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC) VALUES "
             "('002', 'VENDA', '2', 'S', 'N', 'N')");
        exec("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0341', 'BANCO A')");
        exec("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0341', '00123', 'CENTRO')");
        exec("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00123', 'OUTRO BANCO')");
        exec("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) VALUES "
             "('0341', '00123', '1001', '01', 11)");
        exec("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) VALUES "
             "('0341', '00123', '2002', 'ZZ', 22)");
        exec("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) VALUES "
             "('0341', '00123', '3003', '02', 33)");
        exec("INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('010', 'DEPOSITO PDV', 'C')");
        parametro("PARAFAT", "TIPOLANDEPOSITOPDV", "010");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        parametro("PARACAD", "USARLOG", "N");
        PGaranteNPDV(*cx, S("01"));
        estado.TotalGeral = D("100");
        PValorTroco(estado);
    }
    void dinheiro(const char *valor)
    {
        estado.TotalDinheiro += D(valor);
        estado.ValorPago += D(valor);
        PValorTroco(estado);
    }

    EstadoEncerramento estado;
};

// The tab opens with the open amount; confirmed, what was paid is the sale; opened again it proposes
// the open amount and the deposit; a sale paid in full refuses it.
TEST_F(DepositoEncerramentoTest, AberturaPropoeORestanteEConfirmarCompletaOPago)
{
    dinheiro("30");
    AberturaDeposito a = BtDepositoClick(*cx, estado, {});
    ASSERT_TRUE(a.aceita()) << a.texto.toStdString();
    EXPECT_EQ(a.valor, D("70"));
    PConfirmaDeposito(estado, a.valor);
    EXPECT_TRUE(estado.DepositoInformado);
    EXPECT_EQ(estado.ValorPago, D("100"));
    EXPECT_EQ(estado.TotalDeposito, D("70"));
    EXPECT_EQ(estado.TotalRestante, Decimal());
    a = BtDepositoClick(*cx, estado, {});
    ASSERT_TRUE(a.aceita());
    EXPECT_EQ(a.valor, D("70"));
    // Confirming again replaces the earlier amount.
    PConfirmaDeposito(estado, D("50"));
    EXPECT_EQ(estado.ValorPago, D("80"));
    EXPECT_EQ(estado.TotalRestante, D("20"));
    PCancelaDeposito(estado);
    EXPECT_EQ(estado.ValorPago, D("30"));
    EXPECT_EQ(estado.TotalRestante, D("70"));
    EXPECT_FALSE(estado.DepositoInformado);
    EXPECT_EQ(estado.TotalDeposito, Decimal());

    dinheiro("70");
    EXPECT_EQ(BtDepositoClick(*cx, estado, {}).texto, S("Valor pago maior ou igual ao total da venda!"));
}

// The refusals of the opening, in their order.
TEST_F(DepositoEncerramentoTest, AberturaRecusada)
{
    struct Caso
    {
        const char *tipoLan, *forma, *mensagem;
    } casos[] = {
        {"", "",
         "O Tipo de Lançamento não está configurado para depósito, favor configurar na opção de "
         "configuração do PDV."},
        {"099", "",
         "O Tipo de Lançamento que está configurado para depósito não foi encontrado, favor "
         "configurar novamente."},
        {"010", "07",
         "Este orçamento foi feito para pagamento com cheque pré.\rVocê não poderá usar "
         "\"Depósito em conta\"!"},
        {"010", "08",
         "Este orçamento foi feito para gerar contas a receber.\rVocê não poderá usar "
         "\"Depósito em conta\"!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        parametro("PARAFAT", "TIPOLANDEPOSITOPDV", c.tipoLan);
        estado.pedido.deOrcamento = true;
        estado.pedido.codFormaOrcamento = S(c.forma);
        EXPECT_EQ(BtDepositoClick(*cx, estado, {S("07"), S("09"), S("08")}).texto, S(c.mensagem));
    }
}

// Bank and agency padded and looked up; empty only refused on OK.
TEST_F(DepositoEncerramentoTest, BancoEAgencia)
{
    EXPECT_EQ(CodBancoDepExit2(*cx, S("341"), false).codigo, S("0341"));
    EXPECT_EQ(CodBancoDepExit2(*cx, S("341"), false).nome, S("BANCO A"));
    EXPECT_EQ(CodBancoDepExit2(*cx, S("999"), false).texto, S("Código não cadastrado!"));
    EXPECT_TRUE(CodBancoDepExit2(*cx, S(""), false).aceita());
    EXPECT_EQ(CodBancoDepExit2(*cx, S(""), true).texto, S("Banco não pode ficar em branco!"));
    EXPECT_EQ(CodAgenDepExit2(*cx, S("0341"), S("123"), false).codigo, S("00123"));
    EXPECT_EQ(CodAgenDepExit2(*cx, S("0237"), S("123"), false).texto,
              S("Agência não cadastrada para este banco!"));
    EXPECT_EQ(CodAgenDepExit2(*cx, S("0341"), S(""), true).texto, S("Agência não pode ficar em branco!"));
    // What is typed is a value, never part of the query.
    EXPECT_EQ(CodAgenDepExit2(*cx, S("0341"), S("1' OR '1'='1"), false).texto,
              S("Agência não cadastrada para este banco!"));
}

// The accounts of the branch and of every branch; another branch's is neither offered nor accepted.
TEST_F(DepositoEncerramentoTest, ContasDaFilialEDeTodas)
{
    QStringList oferecidas;
    for (const ContaDeposito &c : FContasDeposito(*cx, S("01"), S("0341"), S("00123")))
        oferecidas << c.conta + u';' + c.codEmpresa;
    EXPECT_EQ(oferecidas, (QStringList{S("1001;01"), S("2002;ZZ")}));
    struct Caso
    {
        const char *conta, *mensagem, *empresa;
    } casos[] = {
        {"2002", "", "ZZ"},
        {"1001", "", "01"},
        {"3003", "Conta não cadastrada!", ""},
        {"3003' OR CONTA = '1001", "Conta não cadastrada!", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.conta);
        const ContaDepositoVerificada v =
            ContaDepExit2(*cx, S("01"), S("0341"), S("00123"), S(c.conta), false);
        EXPECT_EQ(v.texto, S(c.mensagem));
        EXPECT_EQ(v.conta.codEmpresa, S(c.empresa));
    }
    EXPECT_EQ(ContaDepExit2(*cx, S("01"), S("0341"), S("00123"), S(""), true).texto,
              S("Conta não pode ficar em branco!"));
    EXPECT_EQ(ValorDepositoExit2(Decimal()).texto, S("Valor do depósito deve ser maior que zero"));
    EXPECT_EQ(NumDocExit2(S(" ")).texto, S("O Número do Documento não pode ficar em branco."));
}

// The closing writes one bank movement of the deposit, in the account's company, with the order in
// its history and origin. The sale takes its number at its end, after the movement was written
// under the provisional key: the movement holds the number, and nothing the key.
TEST_F(DepositoEncerramentoTest, EncerramentoGravaUmMovimentoBancario)
{
    dinheiro("30");
    PConfirmaDeposito(estado, D("70"));
    DadosDeposito d;
    d.codBanco = S("0341");
    d.codAgen = S("00123");
    d.conta = S("2002");
    d.codEmpresaConta = S("ZZ");
    d.ctContab = 22;
    d.numDoc = S("778899");
    ServicoEncerramento servico(*cx, sessao);
    servico.registraPasso(PassoEncerramento::Deposito, FPassoDeposito(d));
    exec("UPDATE NPDV SET NUMEROPDV = 5677 WHERE CODEMPRESA = '01'");
    PedidoAEncerrar p;
    CabecalhoPedido &h = p.pedido.cabecalho;
    h.codCliente = S("00000000");
    h.codOper = S("002");
    h.codVendedor = S("0001");
    h.dataPedido = QDate(2026, 3, 10);
    h.observacoes = {{}, {}, {}};
    p.pedido.itens = {itemPedido("000010", "10")};
    p.pedido.totalGeral = D("100");
    const QString provisoria = teste::chaveProvisoriaSeguinte(*cx);
    std::vector<db::PassoGravado> passos;
    db::gravaPassos(*cx, &passos);
    const ResultadoFechamento r = servico.encerra(estado, CamposEncerramento{}, p, RespostasEncerramento{});
    db::gravaPassos(*cx, nullptr);
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(r.numero, S("00005678"));
    const auto deposito = std::find_if(passos.begin(), passos.end(), [](const db::PassoGravado &k) {
        return k.sql.startsWith("INSERT INTO MOVIBAN");
    });
    const auto numero = std::find_if(passos.begin(), passos.end(), [](const db::PassoGravado &k) {
        return k.sql.contains("UPDATE NPDV SET NUMEROPDV = :NUMERO");
    });
    ASSERT_NE(deposito, passos.end());
    ASSERT_NE(numero, passos.end());
    EXPECT_GT(numero - passos.begin(), deposito - passos.begin());
    EXPECT_EQ(teste::colunasCom(*cx, provisoria), QStringList{});
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, TIPOLANC, NUMDOC, "
                                  "DC, VALORMOV, CONCILIADO, LANCAVULSO, CODMOEDA, CTCONTAB, HISTORICO, "
                                  "NUMDOCORIG, CHAR_LENGTH(NUMORD) FROM MOVIBAN")),
        QStringList{S("ZZ|0341|00123|2002|10/03/2026|010|778899|C|70.0000|N|S|01|22|REF. PAGAMENTO VIA "
                      "BANCO (PDV ") +
                    r.numero + S(")|55") + r.numero + S("|12")});
}

} // namespace
