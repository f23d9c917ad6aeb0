#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/DialogosEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/regras/RegrasItem.h"

using namespace faturamento;

namespace {

class DialogosEntradaTest : public teste::BancoEntrada
{
public:
    void projeto(int cod, const char *nome, const char *cliente, const char *inicio, const char *fim,
                 const char *empresa = "01", const char *vendedor = nullptr, const char *conclusao = nullptr)
    {
        auto data = [](const char *t) {
            return t ? db::Valor(QDate::fromString(QString::fromLatin1(t), S("dd/MM/yyyy"))) : db::Valor();
        };
        exec(S("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE, CODVENDEDOR, DATAINICIO, "
               "DATAFIM, "
               "DATACONCLUSAO) VALUES (:E, :P, :N, :C, :V, :I, :F, :D)"),
             {{S("E"), QString::fromLatin1(empresa)},
              {S("P"), cod},
              {S("N"), QString::fromLatin1(nome)},
              {S("C"), QString::fromLatin1(cliente)},
              {S("V"), vendedor ? db::Valor(QString::fromLatin1(vendedor)) : db::Valor()},
              {S("I"), data(inicio)},
              {S("F"), data(fim)},
              {S("D"), data(conclusao)}});
    }
    static QStringList codigos(const std::vector<ProjetoPesquisado> &v)
    {
        QStringList r;
        for (const auto &p : v)
            r << QString::number(p.codProj);
        return r;
    }
};

// Only a client: that client's projects of the branch from 01/01/1950 to 01/01/2999, by number.
TEST_F(DialogosEntradaTest, ProjetosDoCliente)
{
    cliente("00000008", "BIA");
    projeto(3, "OBRA C", "00000007", "02/01/2026", "31/12/2026", "01", "0001");
    projeto(1, "Obra A", "00000007", "01/01/1950", "01/01/2999");
    projeto(2, "OBRA B", "00000008", "01/01/2026", "31/12/2026");
    projeto(4, "OBRA D", "00000007", "01/01/2026", "31/12/2026", "02");
    projeto(5, "OBRA E", "00000007", "31/12/1949", "31/12/2026");
    FiltroProjetos f;
    f.codCliente = S("00000007");
    f.inicio = QDate(1950, 1, 1);
    f.fim = QDate(2999, 1, 1);
    const auto v = FPesquisaProjetos(*cx, S("01"), f);
    EXPECT_EQ(codigos(v), (QStringList{S("1"), S("3")}));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].nomeCliente, S("ANA"));
    EXPECT_EQ(v[1].nomeVendedor, S("PEDRO"));
    // The name is matched whole, upper-cased; the seller filters too.
    f.nome = S("obra a");
    EXPECT_EQ(codigos(FPesquisaProjetos(*cx, S("01"), f)), QStringList{S("1")});
    f.nome.clear();
    f.codVendedor = S("0001");
    EXPECT_EQ(codigos(FPesquisaProjetos(*cx, S("01"), f)), QStringList{S("3")});
}

// Blank seller and dates: every order "51" of the branch from 01/01/1900 to 01/01/2999, by seller and
// date; a typed seller keeps only his.
TEST_F(DialogosEntradaTest, PedidosDoPeriodoPorVendedor)
{
    exec("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0002', 'ANDRE', 'S', 'V')");
    pedido("00000001");
    pedido("00000002");
    pedido("00000003");
    exec("UPDATE PEDIDOC SET CODVENDEDOR = '0002', DATAPEDIDO = '1900-01-01' WHERE CODPEDIDO = '00000001'");
    exec("UPDATE PEDIDOC SET DATAPEDIDO = '2999-01-01' WHERE CODPEDIDO = '00000002'");
    exec("UPDATE PEDIDOC SET DATAPEDIDO = '2026-03-01' WHERE CODPEDIDO = '00000003'");
    exec("UPDATE PEDIDOC SET CODEMPRESA = '02' WHERE CODPEDIDO = '00000003'");
    pedido("00000004");
    exec("UPDATE PEDIDOC SET DATAPEDIDO = '2026-03-01' WHERE CODPEDIDO = '00000004'");
    QString vendedor;
    EXPECT_TRUE(FConfereVendedorPedidos(*cx, vendedor).aceita());
    const auto todos = FPedidosDoPeriodo(*cx, S("01"), QDate(1900, 1, 1), QDate(2999, 1, 1), vendedor);
    QStringList ordem;
    for (const auto &p : todos)
        ordem << p.codPedido;
    EXPECT_EQ(ordem, (QStringList{S("00000004"), S("00000002"), S("00000001")}));
    vendedor = S("2");
    EXPECT_TRUE(FConfereVendedorPedidos(*cx, vendedor).aceita());
    EXPECT_EQ(vendedor, S("0002"));
    const auto dele = FPedidosDoPeriodo(*cx, S("01"), QDate(1900, 1, 1), QDate(2999, 1, 1), vendedor);
    ASSERT_EQ(dele.size(), 1u);
    EXPECT_EQ(dele[0].codPedido, S("00000001"));
}

// The printout's sellers are the active ones of type "V": another is not registered for it.
TEST_F(DialogosEntradaTest, VendedorDosPedidos)
{
    exec("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0003', 'REPRES', 'S', 'R')");
    exec("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0004', 'PARADO', 'N', 'V')");
    for (const char *c : {"3", "4", "99"}) {
        QString v = S(c);
        const shell::Recusa r = FConfereVendedorPedidos(*cx, v);
        EXPECT_EQ(r.texto, S("Vendedor não Cadastrado !")) << c;
        EXPECT_TRUE(v.isEmpty()) << c;
    }
    EXPECT_EQ(FVendedoresPedidos(*cx, true).size(), 2u); // the project search lists the representative
}

// The order's project: of the branch, open and of the order's client; a refused one becomes 0.
TEST_F(DialogosEntradaTest, ProjetoDoPedido)
{
    parametro("PARAFAT", "USACONTROLEPROJETOS", "S");
    cliente("00000008", "BIA");
    projeto(10, "OBRA", "00000007", "01/01/2026", "31/12/2026");
    projeto(11, "FEITA", "00000007", "01/01/2026", "31/12/2026", "01", nullptr, "01/02/2026");
    projeto(12, "OUTRO", "00000008", "01/01/2026", "31/12/2026");
    projeto(13, "FILIAL", "00000007", "01/01/2026", "31/12/2026", "02");
    auto e = entrada();
    struct Caso
    {
        const char *projeto, *msg;
    } casos[] = {
        {"10", ""},
        {"11", "O projeto informado já foi concluido!"},
        {"12", "O cliente do projeto informado não é o mesmo do pedido!"},
        {"13", "Não existe o número de projeto informado!"},
        {"99", "Não existe o número de projeto informado!"},
        {"0", ""},
    };
    for (const Caso &c : casos) {
        e->cab.projeto = {S(c.projeto), true};
        e->cab.cliente.texto = S("00000007");
        const ResultadoCampo r = CodProjExit2(*e, SaidaCampo::Enter);
        EXPECT_EQ(r.texto, S(c.msg)) << c.projeto;
        if (r.recusada()) {
            EXPECT_EQ(e->cab.projeto.texto, S("0")) << c.projeto;
            EXPECT_EQ(r.campo, S("CodProj"));
        }
    }
    e->cab.projeto = {S("10"), true};
    CodProjExit2(*e, SaidaCampo::Enter);
    EXPECT_EQ(e->cab.dicaProjeto, S("Identificação: OBRA"));
}

// The second seller: an inactive one is refused as unknown; Enter takes his commission.
TEST_F(DialogosEntradaTest, SegundoVendedorEComissoes)
{
    exec("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0005', 'INATIVO', 'N', 1)");
    auto e = entrada();
    e->cab.vendedor2 = {S("5"), true};
    const ResultadoCampo r = CodVendedor2Exit2(*e, SaidaCampo::Enter);
    EXPECT_EQ(r.texto, S("Vendedor não cadastrado!"));
    EXPECT_TRUE(e->cab.vendedor2.texto.isEmpty());
    e->cab.vendedor2 = {S("1"), true};
    const ResultadoCampo ok = CodVendedor2Exit2(*e, SaidaCampo::Enter);
    EXPECT_TRUE(ok.aceita());
    EXPECT_EQ(e->cab.vendedor2.texto, S("0001"));
    EXPECT_EQ(e->cab.comissao2.texto, S("2,50"));
    EXPECT_EQ(ok.proximo, S("Comissao2"));

    e->cab.comissao = {S("-1"), true};
    const ResultadoCampo neg = ComissaoExit2(*e, false);
    EXPECT_EQ(neg.texto, S("A comissão não pode ser negativa!"));
    EXPECT_EQ(neg.campo, S("Comissao"));
    EXPECT_TRUE(e->cab.comissao.texto.isEmpty());
    e->cab.comissao2 = {S("-0,01"), false};
    EXPECT_EQ(ComissaoExit2(*e, true).campo, S("TipoVenda")); // disabled: the focus goes on
    e->cab.comissao = {S("0"), true};
    EXPECT_TRUE(ComissaoExit2(*e, false).aceita());
}

TEST_F(DialogosEntradaTest, PrazoAoFinalLimpo)
{
    auto e = entrada();
    e->plano[0].vencimento = S("10/04/2026");
    e->plano[23].valor = D("5");
    e->PLimpaPrazoAoFinal();
    EXPECT_EQ(e->plano[0].vencimento, S("  /  /    "));
    EXPECT_EQ(e->plano[23].valor, D("0"));
}

TEST(DialogosEntrada, RegrasDosDialogos)
{
    EXPECT_TRUE(FExisteGrupo(S("001;002;010"), S("010")));
    EXPECT_FALSE(FExisteGrupo(S("001;002;010"), S("01")));

    EXPECT_EQ(FLinhasObservacaoMemo({S("A"), S(""), S("C")}), (QStringList{S("A"), S("C")}));
    const auto tres = FLinhasDoMemo(S("UM\nDOIS\nTRES"));
    EXPECT_EQ(tres[2], S("TRES"));
    const auto vazio = FLinhasDoMemo(S(""));
    EXPECT_TRUE(vazio[0].isEmpty() && vazio[1].isEmpty() && vazio[2].isEmpty());
    EXPECT_TRUE(FLinhasDoMemo(S("SO UMA"))[1].isEmpty());

    EXPECT_EQ(FLegendasSeriais(5, false).reserva, S("&Reserva Série (5)"));
    EXPECT_EQ(FLegendasSeriais(5, false).serie, S("Sé&rie"));
    EXPECT_EQ(FLegendasSeriais(5, true).serie, S("Sé&rie (5)"));
    EXPECT_EQ(FLegendasSeriais(0, false).reserva, S("&Reserva Série"));

    // Two lines of observation: the first, " / ", the line feed and the second.
    const ObservacaoImportada com = FImportaObservacaoProduto(S("PARAFUSO"), S("LINHA 1\r\nLINHA 2"), true);
    EXPECT_EQ(com.descLivre, S("LINHA 1\r\nLINHA 2"));
    EXPECT_EQ(com.mostra, S("LINHA 1 / \nLINHA 2"));
    EXPECT_EQ(FImportaObservacaoProduto(S("PARAFUSO"), S("ACO"), false).mostra, S("PARAFUSO ACO"));

    EXPECT_EQ(
        FMensagemFalhaImpressaoPedido(S("00000012"), S("sem layout")),
        S("O sistema não conseguiu gerar a impressão do pedido: 00000012 por causa do seguinte erro: sem "
          "layout"));
}

} // namespace
