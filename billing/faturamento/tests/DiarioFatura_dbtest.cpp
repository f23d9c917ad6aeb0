// The invoicing's journal: values of every kind put back as they were, and a journal row that names
// a table or column outside the journalled ones never reaches a statement.
#include "billing/faturamento/DiarioFatura.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::linhasTexto;

namespace {

const PedidoDiario kPedido{S("01"), S("51"), S("00000100")};

void unidade(db::Conexao &cx, const std::function<void()> &f)
{
    shell::PExecutaUnidade(cx, f);
}

} // namespace

TEST(DiarioFatura, ValoresEDatasVoltamComoEram)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(
        S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DESCONTOVLR, DATAENTREGA, "
          "HORAENTREGA) VALUES ('01', '51', '00000100', '00000001', 12.3456, '2026-03-15', NULL)"));
    const QString sql = S("SELECT DESCONTOVLR, DATAENTREGA, HORAENTREGA FROM PEDIDOC");
    const QStringList antes = linhasTexto(*cx, sql);
    const ChaveDiario chave{
        {S("CODEMPRESA"), S("01")}, {S("TIPOPEDIDO"), S("51")}, {S("CODPEDIDO"), S("00000100")}};
    unidade(*cx, [&] {
        const db::Linha l = cx->consultar(sql).primeira();
        shell::Sessao s;
        for (const char *coluna : {"DESCONTOVLR", "DATAENTREGA", "HORAENTREGA"})
            PRegistraValorAnterior(*cx, s, kPedido, S("PEDIDOC"), chave, S(coluna),
                                   l.valor(QString::fromLatin1(coluna)));
        cx->executar(
            S("UPDATE PEDIDOC SET DESCONTOVLR = 0, DATAENTREGA = '2026-04-01', HORAENTREGA = '10:00'"));
    });
    EXPECT_NE(linhasTexto(*cx, sql), antes);
    unidade(*cx, [&] { EXPECT_EQ(PRestauraDiario(*cx, kPedido), 3); });
    EXPECT_EQ(linhasTexto(*cx, sql), antes);
}

TEST(DiarioFatura, TabelaOuColunaForaDoDiarioRecusada)
{
    struct Caso
    {
        const char *tabela, *coluna;
    };
    for (const Caso &c : {Caso{"CLIENTE", "NOME"}, Caso{"PARAFAT", "NUMERDP = 0, TIPONUMREC"},
                          Caso{"PARAFAT", "NAOEXISTE"}}) {
        SCOPED_TRACE(c.coluna);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        cx->executar(
            S("INSERT INTO DIARIOFATURA (IDDIARIOFATURA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ACAO, TABELA, "
              "COLUNA, CHAVE, VALORANTERIOR) VALUES (1, '01', '51', '00000100', 'A', :T, :C, '[]', "
              "'[\"S\",\"X\"]')"),
            {{S("T"), S(c.tabela)}, {S("C"), S(c.coluna)}});
        EXPECT_THROW(unidade(*cx, [&] { PRestauraDiario(*cx, kPedido); }), shell::ErroNegocio);
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM DIARIOFATURA")), QStringList{S("1")});
    }
}

TEST(DiarioFatura, CabecalhoDoPedidoGuardadoAntesDeFaturar)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S(
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, DESCONTOPERC, FRETE) "
        "VALUES ('01', '51', '00000100', '00000001', 'N', 5, NULL)"));
    const QString sql = S("SELECT FATURADO, DESCONTOPERC, FRETE, DATAFATURA FROM PEDIDOC");
    const QStringList antes = linhasTexto(*cx, sql);
    const ChaveDiario chave{
        {S("CODEMPRESA"), S("01")}, {S("TIPOPEDIDO"), S("51")}, {S("CODPEDIDO"), S("00000100")}};
    unidade(*cx, [&] {
        PRegistraValoresAnteriores(*cx, shell::Sessao{}, kPedido, S("PEDIDOC"), chave,
                                   {S("FATURADO"), S("DESCONTOPERC"), S("FRETE"), S("DATAFATURA")});
        cx->executar(
            S("UPDATE PEDIDOC SET FATURADO = 'S', DESCONTOPERC = 0, FRETE = 12, DATAFATURA = '2026-03-10'"));
    });
    EXPECT_THROW(unidade(*cx,
                         [&] {
                             PRegistraValoresAnteriores(*cx, shell::Sessao{}, kPedido, S("PEDIDOC"), chave,
                                                        {S("FATURADO FROM PEDIDOC; --")});
                         }),
                 shell::ErroNegocio);
    unidade(*cx, [&] { EXPECT_EQ(PRestauraDiario(*cx, kPedido), 4); });
    EXPECT_EQ(linhasTexto(*cx, sql), antes);
}
