#include "stock/ImportaPDV.h"

#include "shell/nucleo/Mensagens.h"
#include "stock/tests/ImportacoesTeste.h"
#include "stock/tests/support/ContextoPedidoMemoria.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>

using estoque::ContextoPedidoMemoria;
using estoque::ModeloImpCupom;
using estoque::ModeloImpPDV;

namespace {

class ImportacaoPDV : public ::testing::Test, public teste::LojaImportacoes
{
public:
    ImportacaoPDV()
    {
        sql("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('001', 'VENDA', 'S')");
        sql("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('002', 'REMESSA', 'N')");
        pedido("01", "55", "00000010");
    }

    void pedido(const char *empresa, const char *tipo, const char *numero, const char *faturado = "S")
    {
        conexao->executar(
            QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                           "DATAPEDIDO, TOTALPEDIDO, FATURADO, MAQUINA, NUMCUPOM) VALUES (:E, :T, :N, "
                           "'00000015', '001', '2026-06-15', 50, :F, '0001', '000099')"),
            {{QStringLiteral("E"), QLatin1String(empresa)},
             {QStringLiteral("T"), QLatin1String(tipo)},
             {QStringLiteral("N"), QLatin1String(numero)},
             {QStringLiteral("F"), QLatin1String(faturado)}});
    }

    void notaFiscal(const char *tipo, const char *numero, const char *cancelada)
    {
        conexao->executar(
            QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', "
                           "'00000001', '1', :C)"),
            {{QStringLiteral("C"), QLatin1String(cancelada)}});
        conexao->executar(
            QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                           "CODPEDIDO) VALUES ('01', '00000001', '1', '01', :T, :N)"),
            {{QStringLiteral("T"), QLatin1String(tipo)}, {QStringLiteral("N"), QLatin1String(numero)}});
    }

    ContextoPedidoMemoria contexto;
};

TEST_F(ImportacaoPDV, OkChecksInTheirOrder)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ImportacaoPDV &)> prepara;
        const char *empresa;
        const char *tipo;
        const char *numero;
        QStringList mensagens; // empty: handed over
    };
    const std::vector<Caso> casos = {
        {"faturado", nullptr, "01", "55", "10", {}},
        {"em nota válida",
         [](auto &t) { t.notaFiscal("55", "00000010", "N"); },
         "01",
         "55",
         "10",
         {S("Pedido não localizado!")}},
        {"nota cancelada", [](auto &t) { t.notaFiscal("55", "00000010", "S"); }, "01", "55", "10", {}},
        {"não faturado",
         [](auto &t) { t.sql("UPDATE PEDIDOC SET FATURADO = 'N'"); },
         "01",
         "55",
         "10",
         {S("Atenção: Pedido não está faturado!")}},
        {"não faturado recusado",
         [](auto &t) {
             t.sql("UPDATE PEDIDOC SET FATURADO = 'N'");
             t.parametro("PARATLM", "IMPORTAPDVNF", S("1"));
         },
         "01",
         "55",
         "10",
         {S("Atenção: Pedido não está faturado!"), S("(recusado)")}},
        {"cupom de pé",
         [](auto &t) {
             t.sql("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, CANCELADO) VALUES "
                   "('01', "
                   "'0001', '000099', 1, '000001', '0000', 'N')");
         },
         "01",
         "55",
         "10",
         {S("Este Pedido já gerou um ECF e não pode ser importado para NF!")}},
        {"cupom cancelado",
         [](auto &t) {
             t.sql("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, CANCELADO) VALUES "
                   "('01', "
                   "'0001', '000099', 1, '000001', '0000', 'S')");
         },
         "01",
         "55",
         "10",
         {}},
        {"já importado",
         [](auto &t) {
             t.sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, "
                   "TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000500', '01', '55', '00000010')");
         },
         "01",
         "55",
         "10",
         {S("Pedido já importado! Número do pedido gerado: 00000500")}},
        {"tipo inválido", nullptr, "01", "52", "10", {S("Tipo pedido inválido.")}},
        {"sem conferência",
         [](auto &t) { t.parametro("PARATLM", "EXIGECONTROLEENTREGA", S("S")); },
         "01",
         "55",
         "10",
         {S("Pedido não pode ser importado pois o mesmo não passou pela conferência.")}},
        {"sem baixa dos dois lados",
         [](auto &t) { t.sql("UPDATE PEDIDOC SET CODOPER = '002'"); },
         "01",
         "55",
         "10",
         {S("Atenção!\rPara importar um pedido para NF sem baixar estoque, certifique-se\rde que o pedido em "
            "questão "
            "esteja faturado e que o mesmo\rtenha baixado estoque.")}},
        {"checagem dispensada",
         [](auto &t) {
             t.sql("UPDATE PEDIDOC SET CODOPER = '002'");
             t.parametro("PARATLM", "DISPENSACHECAGEMESTOQUEIMPPDV", S("S"));
         },
         "01",
         "55",
         "10",
         {}},
        {"DAV entre filiais",
         [](auto &t) {
             t.pedido("02", "55", "00000010");
             t.sql("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAORCAMENTO) VALUES ('02', 'S')");
         },
         "02",
         "55",
         "10",
         {S("Não é permitida a importação de pedidos filiais que utilizam DAV.")}},
        {"pedido da entrada impresso",
         [](auto &t) {
             t.pedido("01", "51", "00000020");
             t.sql("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO) VALUES ('01', '00000020')");
         },
         "01",
         "51",
         "20",
         {S("Pedido não pode ser importado pois o mesmo já foi impresso")}},
        {"pedido da entrada", [](auto &t) { t.pedido("01", "51", "00000020"); }, "01", "51", "20", {}},
        {"vazio", nullptr, "01", "55", "", {S("Pedido não pode ficar em branco!")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        conexao->iniciarTransacao();
        if (caso.prepara)
            caso.prepara(*this);
        ContextoPedidoMemoria ctx;
        ModeloImpPDV modelo(*conexao, sessao(), ctx, false);
        QString empresa = S(caso.empresa), tipo = S(caso.tipo), numero = S(caso.numero);
        const bool ok = modelo.confirma(empresa, tipo, numero, false);
        QStringList vistas = ditos(modelo.mensagens);
        if (!ok && !caso.mensagens.isEmpty() && caso.mensagens.constLast() == S("(recusado)"))
            vistas << S("(recusado)");
        if (caso.mensagens.isEmpty() ||
            caso.mensagens == QStringList(S("Atenção: Pedido não está faturado!"))) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(ctx.CodPedidoImpPDV(), S(caso.numero).rightJustified(8, QLatin1Char('0')));
            EXPECT_EQ(ctx.TipoPedidoImpPDV(), S(caso.tipo));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(ctx.CodPedidoImpPDV().isEmpty());
        }
        EXPECT_EQ(vistas, caso.mensagens);
        conexao->desfazerTransacao();
    }
}

TEST_F(ImportacaoPDV, ListAndQuickLookUpFollowTheTypedBranchAndType)
{
    pedido("02", "55", "00000030");
    pedido("01", "51", "00000040");
    pedido("01", "55", "00000011", "X");
    pedido("01", "55", "00000012");
    notaFiscal("55", "00000012", "N");
    ModeloImpPDV modelo(*conexao, sessao(), contexto, false);
    QStringList numeros;
    for (const auto &p : modelo.FListaPedidos(S("01"), S("55"), false))
        numeros << p.codPedido;
    EXPECT_EQ(numeros, QStringList(S("00000010")));
    const auto outra = modelo.FLocalizaPedido(S("02"), S("55"), S("30"), false);
    ASSERT_TRUE(outra);
    EXPECT_EQ(outra->nomeCliente, S("JOAO"));
    EXPECT_EQ(outra->totalPedido, D("50"));
    EXPECT_TRUE(modelo.FLocalizaPedido(S("01"), S("51"), S("40"), false));
    EXPECT_FALSE(modelo.FLocalizaPedido(S("01"), S("55"), S("12"), false));
    EXPECT_EQ(ditos(modelo.mensagens), QStringList(S("Pedido não localizado!")));
    // The last two days of the movement date only.
    sql("UPDATE PEDIDOC SET DATAPEDIDO = '2026-06-13' WHERE CODPEDIDO = '00000010'");
    EXPECT_TRUE(modelo.FListaPedidos(S("01"), S("55"), true).empty());
}

TEST_F(ImportacaoPDV, AnEmptyBranchHandsOverTheCurrentOne)
{
    ModeloImpPDV modelo(*conexao, sessao(), contexto, false);
    QString empresa, tipo = S("55"), numero = S("10");
    ASSERT_TRUE(modelo.confirma(empresa, tipo, numero, false));
    EXPECT_EQ(empresa, S("01"));
    EXPECT_EQ(contexto.CodEmpresaImpPDV(), S("01"));
    EXPECT_EQ(contexto.CodPedidoImpPDV(), S("00000010"));
}

class ImportacaoCupom : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    ImportacaoCupom()
    {
        cupom("0001", "000023", nullptr);
        cupom("0001", "000024", "S");
        cupom("0002", "000030", "N");
        sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, "
            "TIPOPEDIDOIMPORTADO, "
            "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000700', '01', '56', '02000030')");
        cupom("0003", "000040", "N");
        sql("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '00000001', '1', 'N')");
        sql("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) VALUES "
            "('01', "
            "'00000001', '1', '01', '56', '03000040')");
        contexto.encerraTemCodEmpresa = true;
    }

    void cupom(const char *pdv, const char *numero, const char *cancelado)
    {
        conexao->executar(
            QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CANCELADO, DT_MOVIMENTO) VALUES "
                           "('01', :P, :C, :X, '2026-06-15')"),
            {{QStringLiteral("P"), QLatin1String(pdv)},
             {QStringLiteral("C"), QLatin1String(numero)},
             {QStringLiteral("X"), cancelado ? db::Valor(QString::fromLatin1(cancelado)) : db::Nulo}});
    }

    QStringList ids()
    {
        ModeloImpCupom modelo(*conexao, sessao(), contexto);
        QStringList r;
        for (const auto &c : modelo.cupons())
            r << c.id();
        return r;
    }

    ContextoPedidoMemoria contexto;
};

TEST_F(ImportacaoCupom, ImportedInvoicedAndCancelledCouponsAreNotListedUntilTheInvoiceIsCancelled)
{
    EXPECT_EQ(ids(), QStringList(S("0001 - 000023")));
    sql("UPDATE NFSAIDC SET CANCELADO = 'S'");
    EXPECT_EQ(ids(), QStringList({S("0001 - 000023"), S("0003 - 000040")}));
}

TEST_F(ImportacaoCupom, TypedCodesArePaddedAndJoinedAndUnknownRegistersRefused)
{
    ModeloImpCupom modelo(*conexao, sessao(), contexto);
    QString caixa = S("1"), cupom = S("23");
    ASSERT_TRUE(modelo.confirma(caixa, cupom));
    EXPECT_EQ(contexto.CaixaCupomImportado(), S("0001|000023"));

    struct Caso
    {
        const char *caixa;
        const char *cupom;
        QString mensagem;
    };
    const Caso casos[] = {
        {"", "23", S("Código de caixa não pode ficar em branco!")},
        {"9", "23", S("Código de caixa não cadastrado!")},
        {"2", "30", S("Código de caixa não cadastrado!")}, // its only coupon was imported
        {"A", "23", S("Código de caixa inválido!")},
        {"1", "X", S("Código de cupom inválido!")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa);
        modelo.mensagens.clear();
        contexto.caixaCupomImportado.clear();
        QString cx = S(c.caixa), cp = S(c.cupom);
        EXPECT_FALSE(modelo.confirma(cx, cp));
        EXPECT_EQ(ditos(modelo.mensagens), QStringList(c.mensagem));
        EXPECT_TRUE(contexto.CaixaCupomImportado().isEmpty());
    }
    // An empty coupon hands over the register alone.
    QString cx = S("1"), cp;
    ASSERT_TRUE(modelo.confirma(cx, cp));
    EXPECT_EQ(contexto.CaixaCupomImportado(), S("0001|"));
}

} // namespace
