#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

#include <stdexcept>

using shell::ModoTela;

namespace {

// Order 00000050 with two items and everything that belongs to it, beside order 00000051 whose
// rows the deletion must leave.
class ExclusaoPedido : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        parametro("PARACAD", "USARLOG", "S");
        parametro("PARAFAT", "CONTROLESERIE", "S");
        parametro("PARAFAT", "USAKIT", "S");
        for (const char *numero : {"00000050", "00000051"}) {
            pedido(numero);
            const teste::ChavePedidoNF k = chave(numero);
            teste::insereItemNF(*cx, k, S("000010"), D("1"), D("10"));
            teste::insereItemNF(*cx, k, S("000011"), D("2"), D("5"));
            const QString n = QString::fromLatin1(numero);
            exec(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                   "DT_MOVIMENTO) VALUES (:S, '000010', '01', '51', :P, '00000007', '2026-03-10')"),
                 {{S("S"), S("SAI") + n}, {S("P"), n}});
            exec(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                   "DT_MOVIMENTO, TIPODOCRESERVA, DOCTORESERVA) VALUES (:S, '000010', '01', '01', 'NF1', "
                   "'0000000000', '2026-03-01', '51', :P)"),
                 {{S("S"), S("RES") + n}, {S("P"), n}});
            exec(S("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                   "VALUES ('01', "
                   "'51', :P, '000011', 'L1', 2)"),
                 {{S("P"), n}});
            exec(S("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                   "NUMRECEITUARIO) VALUES ('01', '51', :P, '000010', '0000', '123')"),
                 {{S("P"), n}});
            exec(S("INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VENCPARC01, VLRPARC01) VALUES "
                   "('01', "
                   "'51', :P, '2026-04-10', 20)"),
                 {{S("P"), n}});
            exec(S("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) "
                   "VALUES ('01', "
                   "'51', :P, '000011', '000099', 4)"),
                 {{S("P"), n}});
            exec(
                S("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, DESCLIVRE) VALUES ('01', "
                  "'51', :P, '000011', 'PINTURA')"),
                {{S("P"), n}});
            exec(S("INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', "
                   "'51', :P, '00000007')"),
                 {{S("P"), n}});
        }
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODIGOFEED) VALUES ('01', '00000300', 'X')");
        exec("UPDATE PEDIDOC SET CODORC = '00000300', CODEMPRESAORC = '01' WHERE CODPEDIDO = '00000050'");
    }

    // What belongs to each order, table by table.
    QStringList estado()
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT 'C', CODPEDIDO FROM PEDIDOC UNION ALL "
                                    "SELECT 'I', CODPEDIDO || CODPROD FROM PEDIDOI UNION ALL "
                                    "SELECT 'S', TRIM(NUMSERIE) || COALESCE(DOCTORESERVA, '-') FROM CONTSER "
                                    "UNION ALL SELECT 'L', DOCUMENTO FROM MVLOTES UNION ALL "
                                    "SELECT 'R', CODPEDIDO FROM PEDIDOIRECEITUARIO UNION ALL "
                                    "SELECT 'P', CODPEDIDO FROM PARCPEDC UNION ALL "
                                    "SELECT 'K', CODPEDIDO FROM BAIXANF UNION ALL "
                                    "SELECT 'D', CODPEDIDO FROM PRDNCAD UNION ALL "
                                    "SELECT 'M', CODPEDIDO FROM COMPPEDIDOC UNION ALL "
                                    "SELECT 'O', COALESCE(CODIGOFEED, '-') FROM ORCCABE"));
    }

    std::unique_ptr<faturamento::DigitacaoPedido> carregado(const char *numero)
    {
        auto e = entrada();
        e->PEscolheOpcaoCab(ModoTela::Exclusao);
        e->cab.pedido.texto = QString::fromLatin1(numero);
        const auto r = faturamento::CodPedidoExit2(*e, faturamento::SaidaCampo::Enter);
        EXPECT_EQ(r.acao, faturamento::AcaoOpcao::Exclui);
        return e;
    }
};

TEST_F(ExclusaoPedido, ApagaOPedidoETudoQueEDele)
{
    auto e = carregado("00000050");
    faturamento::PExcluiCab(*e);
    QStringList esperado = {S("C|00000051"),
                            S("I|00000051000010"),
                            S("I|00000051000011"),
                            S("S|SAI00000051-"),
                            S("S|RES00000050-"),
                            S("S|RES0000005100000051"),
                            S("L|00000051"),
                            S("R|00000051"),
                            S("P|00000051"),
                            S("K|00000051"),
                            S("D|00000051"),
                            S("M|00000051"),
                            S("O|")};
    QStringList atual = estado();
    atual.sort();
    esperado.sort();
    EXPECT_EQ(atual, esperado);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NOMETAB, CHAVE, ACAO FROM MOVLOG ORDER BY NOMETAB, CHAVE")),
              (QStringList{S("PEDIDOC|01510000005000000007|Exclusão"),
                           S("PEDIDOI|01510000005000000007000010|Exclusão"),
                           S("PEDIDOI|01510000005000000007000011|Exclusão")}));
}

// An order brought in from counter order 00000123 gives it its status back ("06" with a delivery
// control, none without), unless the counter's blind check keeps the status its own.
TEST_F(ExclusaoPedido, DevolveOStatusDoPedidoDoBalcao)
{
    const struct
    {
        bool entrega;
        const char *confCega, *status;
    } casos[] = {{true, "N", "06"}, {false, "N", "-"}, {false, "S", "02"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.entrega ? "entrega " : "") + c.confCega);
        SetUp();
        parametro("PARAPDV", "USACONFCEGAPDV", c.confCega);
        exec(
            "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, STATUSPEDIDO) VALUES ('01', "
            "'55', '00000123', '00000007', '02')");
        exec(
            "UPDATE PEDIDOC SET CODEMPRESAIMPORTADO = '01', TIPOPEDIDOIMPORTADO = '55', CODPEDIDOIMPORTADO = "
            "'00000123' WHERE CODPEDIDO = '00000050'");
        if (c.entrega)
            exec("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO) VALUES "
                 "('01', 1, '55', '00000123')");
        auto e = carregado("00000050");
        faturamento::PExcluiCab(*e);
        EXPECT_EQ(teste::linhasTexto(
                      *cx, S("SELECT COALESCE(STATUSPEDIDO, '-') FROM PEDIDOC WHERE TIPOPEDIDO = '55'")),
                  QStringList{S(c.status)});
    }
}

// The used phone U1 received in exchange for 000010 goes with the order, with its "07" movement; once
// sold again the order stays, with everything of it.
TEST_F(ExclusaoPedido, LevaAPermutaSalvoSeJaVendida)
{
    for (bool vendida : {false, true}) {
        SCOPED_TRACE(vendida);
        SetUp();
        exec(
            "INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE, "
            "DATAPEDIDO, VALORUSADO) VALUES ('01', '51', '00000050', '000010', '000701', 'U1', '2026-03-10', "
            "150)");
        exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
             "CODPEDIDO) "
             "VALUES ('U1', '000701', '01', '07', '00000050', '00000007', '00000050')");
        if (vendida)
            exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
                 "VALUES "
                 "('U1', '000701', '01', '51', '00000099', '0000000000')");
        const QStringList antes = estado();
        auto e = carregado("00000050");
        const QString usados = S("SELECT TIPOMOV FROM CONTSER WHERE NUMSERIE = 'U1' ORDER BY TIPOMOV");
        if (vendida) {
            try {
                faturamento::PExcluiCab(*e);
                ADD_FAILURE() << "a permuta vendida devia impedir";
            } catch (const shell::ErroNegocio &x) {
                EXPECT_EQ(x.texto(), S("O produto recebido como permuta pelo produto 000010 já foi vendido "
                                       "novamente. O pedido não pode ser excluído!"));
            }
            EXPECT_EQ(estado(), antes);
            EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NUMSERIE FROM CTPERMU")), QStringList{S("U1")});
        } else {
            faturamento::PExcluiCab(*e);
            EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT NUMSERIE FROM CTPERMU")).isEmpty());
            EXPECT_TRUE(teste::linhasTexto(*cx, usados).isEmpty());
        }
    }
}

TEST_F(ExclusaoPedido, UmaFalhaDeixaTudoComoEstava)
{
    const QStringList antes = estado();
    auto e = carregado("00000050");
    try {
        faturamento::PExcluiCab(*e, [] { throw std::runtime_error("disco cheio"); });
        FAIL() << "a exclusão devia falhar";
    } catch (const shell::ErroNegocio &x) {
        EXPECT_EQ(x.texto(), S("Ocorreu um erro na exclusão.\rdisco cheio"));
    }
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CHAVE FROM MOVLOG")).isEmpty());
    EXPECT_FALSE(cx->emTransacao());
}

} // namespace
