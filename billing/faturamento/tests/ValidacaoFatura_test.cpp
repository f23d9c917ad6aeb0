// The invoicing form's checks that need no database: the NF-e's ST by CST, the client's CNPJ/CPF and
// state registration, the delivery and exit dates and times, the free date, the money fields below 0,
// the cheques' sum and the service invoice's zero values.
#include "billing/faturamento/ValidacaoFatura.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

TEST(ValidacaoFatura, STSemCorrespondenteNaNFe)
{
    const QString msg =
        S("Alguns produtos não poderão ser inclusos, porque a nota fiscal eletrônica não\rtem "
          "referência da substituição tributária com o código da situação tributária.\rPara os "
          "códigos de situação tributária 00, 20, 40, 41, 50 e 51, a NF-e não possui\r"
          "correspondente para substituição tributária.");
    struct Caso
    {
        const char *nome, *cst, *regime, *base, *valor;
        bool nfe, bloqueia;
    } casos[] = {
        {"CST 00 with ST", "000", "3", "10", "0", true, true},
        {"CST 51 with ST value only", "051", "3", "0", "1", true, true},
        {"CST 10 is not listed", "010", "3", "10", "1", true, false},
        {"CST 00 without ST", "000", "3", "0", "0", true, false},
        {"CST 41 under the Simples Nacional passes", "041", "1", "10", "1", true, false},
        {"CST 41 outside it blocks", "041", "3", "10", "1", true, true},
        {"empty CST passes", "", "3", "10", "1", true, false},
        {"not an NF-e", "000", "3", "10", "1", false, false},
    };
    for (const Caso &c : casos) {
        const shell::Recusa r = FProdutosSTIncompativeisNFe(
            {{S("090"), D("5"), D("1")}, {S(c.cst), D(c.base), D(c.valor)}}, c.nfe, S(c.regime));
        EXPECT_EQ(r.texto, c.bloqueia ? msg : QString()) << c.nome;
    }
}

TEST(ValidacaoFatura, STDosItensCalculadaItemAItem)
{
    ItemFatura comSt;
    comSt.codProd = S("10");
    comSt.quantidade = D("10");
    comSt.precoUnit = D("10");
    comSt.totalRateado = D("100");
    ProdutoSt st;
    st.substribSaida = true;
    st.regioes[0] = {true, D("140"), D("10")};
    comSt.st = st;
    ItemFatura semSt = comSt;
    semSt.st.reset();
    OperacaoFatura op;
    ParametrosFatura par;
    par.subsTribSaida = true;
    ClienteFatura cli;
    cli.tipoCliente = S("1");
    cli.pessoaFJ = S("J");
    cli.estado = S("SP");
    const std::vector<ItemFatura> itens{semSt, comSt};
    const ContextoSt c{op, par, cli, itens, Decimal(0), true, false, false};
    const std::vector<ItemStNFe> r = FItensStNFe(c, {S("000"), S("010")});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].baseSubsTrib.zero() && r[0].valorSubsTrib.zero());
    EXPECT_FALSE(r[1].baseSubsTrib.zero());
    EXPECT_EQ(r[1].codTribut, S("010"));
    // The item with ST under CST 00 blocks; under CST 10 it passes.
    EXPECT_TRUE(FProdutosSTIncompativeisNFe(FItensStNFe(c, {S("010"), S("000")}), true, S("3")).recusada());
    EXPECT_TRUE(FProdutosSTIncompativeisNFe(r, true, S("3")).aceita());
}

TEST(ValidacaoFatura, DocumentosDoCliente)
{
    const QString cnpj =
        QString(47, QLatin1Char(' ')) +
        S("ATENÇÃO!!!\r\rNão será possível emitir uma NF para esse cliente, pois, o CNPJ do mesmo "
          "não é válido.");
    QString cpf = cnpj;
    cpf.replace(S("o CNPJ"), S("o CPF"));
    const QString ie = S("Não será possível emitir uma NF para esse cliente, \rpois a INSCRIÇÃO ESTADUAL do "
                         "mesmo não é válida.");
    struct Caso
    {
        const char *nome, *doc, *pessoa, *estado, *inscEst;
        bool imprimir, avulso;
        QString textoDoc, textoIe;
    } casos[] = {
        {"valid company", "11.222.333/0001-81", "J", "SP", "P-01100424.3/002", true, false, {}, {}},
        {"invalid CNPJ", "11222333000182", "J", "SP", "P-01100424.3/002", true, false, cnpj, {}},
        {"invalid CPF names the CPF", "11144477736", "F", "SP", "", true, false, cpf, {}},
        {"foreign client: no document check", "", "J", "EX", "123", true, false, {}, {}},
        {"walk-in client", "", "J", "SP", "9", true, true, {}, {}},
        {"printing off", "", "J", "SP", "9", false, false, {}, {}},
        {"invalid registration", "11222333000181", "J", "SP", "123", true, false, {}, ie},
        {"exempt", "11222333000181", "J", "SP", "isento", true, false, {}, {}},
        {"not registered, mixed case", "11222333000181", "J", "SP", "Não Inscrito", true, false, {}, {}},
        {"not registered without accent", "11222333000181", "J", "SP", "nao inscrito", true, false, {}, {}},
        {"a person has no registration", "11144477735", "F", "SP", "123", true, false, {}, {}},
    };
    for (const Caso &c : casos) {
        const DocumentosCliente d{S("00000001"), S(c.doc), S(c.pessoa), S(c.estado), S(c.inscEst)};
        const shell::Recusa rd = FCnpjCpfInvalido(d, c.imprimir, c.avulso);
        EXPECT_EQ(rd.texto, c.textoDoc) << c.nome;
        if (rd) {
            EXPECT_EQ(rd.tipo, shell::TipoMensagem::Informacao) << c.nome;
        }
        EXPECT_EQ(FInscricaoEstadualInvalida(d, c.imprimir, c.avulso).texto, c.textoIe) << c.nome;
    }
    EXPECT_TRUE(FClienteAvulsoNF(true, S("00000009"), S("00000009")));
    EXPECT_FALSE(FClienteAvulsoNF(false, S("00000009"), S("00000009")));
    EXPECT_FALSE(FClienteAvulsoNF(true, S(""), S("")));
}

TEST(ValidacaoFatura, DatasDeEntregaESaida)
{
    const QDate mov(2026, 3, 15), hoje(2026, 3, 16);
    struct Caso
    {
        const char *nome, *texto;
        bool habilitado, enter;
        const char *fica, *msgEntrega, *msgSaida;
    } casos[] = {
        {"day and month completed with the year", "20/03/    ", true, true, "20/03/2026", "", ""},
        {"the movement date itself", "15/03/2026", true, true, "15/03/2026", "", ""},
        {"before the movement date, cleared", "14/03/2026", true, true, "  /  /    ",
         "Data de entrega não pode ser menor que a data de movimento.",
         "Data de saída não pode ser menor que a data de movimento!"},
        {"unreadable", "31/02/2026", true, true, "  /  /    ", "Data inválida!", "Data inválida!"},
        {"blank with Enter takes the movement date", "  /  /    ", true, true, "15/03/2026", "", ""},
        {"blank with Tab stays blank", "  /  /    ", true, false, "  /  /    ", "", ""},
        {"disabled", "01/01/2000", false, true, "01/01/2000", "", ""},
    };
    for (const Caso &c : casos) {
        const CampoDataHora campo{S(c.texto), c.habilitado, c.enter};
        const ResultadoCampoFatura e = DataEntregaExit2(campo, mov, hoje, 50);
        EXPECT_EQ(e.texto, S(c.fica)) << c.nome;
        EXPECT_EQ(e.recusa.texto, S(c.msgEntrega)) << c.nome;
        const ResultadoCampoFatura s = FValidaDataSaida(campo, mov, hoje, 50);
        EXPECT_EQ(s.recusa.texto, S(c.msgSaida)) << c.nome;
        if (s.recusa) {
            EXPECT_EQ(s.recusa.campo, S("DataSaida")) << c.nome;
        }
    }
    EXPECT_EQ(DataEntregaExit2({S("14/03/2026"), true, true}, mov, hoje, 50).recusa.tipo,
              shell::TipoMensagem::Informacao);
}

TEST(ValidacaoFatura, HorasDeEntregaESaida)
{
    const QTime agora(9, 5);
    struct Caso
    {
        const char *nome, *texto;
        bool habilitado, enter;
        const char *fica, *msg;
    } casos[] = {
        {"a time", "14:30", true, true, "14:30", ""},
        {"hour 24 refused", "24:00", true, true, "24:00", "Hora inválida!"},
        {"minutes 60 refused", "10:60", true, false, "10:60", "Hora inválida!"},
        {"half typed refused", "1 :  ", true, false, "1 :  ", "Hora inválida!"},
        {"blank with Enter takes the current time", "  :  ", true, true, "09:05", ""},
        {"blank with Tab stays blank", "  :  ", true, false, "  :  ", ""},
        {"disabled is cleared", "10:00", false, true, "", ""},
    };
    for (const Caso &c : casos) {
        const CampoDataHora campo{S(c.texto), c.habilitado, c.enter};
        const ResultadoCampoFatura e = FValidaHoraEntrega(campo, agora);
        EXPECT_EQ(e.texto, S(c.fica)) << c.nome;
        EXPECT_EQ(e.recusa.texto, S(c.msg)) << c.nome;
        EXPECT_EQ(FValidaHoraSaida(campo, agora).recusa.texto, S(c.msg)) << c.nome;
    }
}

TEST(ValidacaoFatura, CampoLivre9)
{
    const QDate hoje(2026, 3, 16);
    EXPECT_EQ(FValidaCampoLivre9({S("05/04/    "), true, false}, hoje, 50).texto, S("05/04/2026"));
    const shell::Recusa r = FValidaCampoLivre9({S("45/04/2026"), true, false}, hoje, 50).recusa;
    EXPECT_EQ(r.texto, S("Data inválida!"));
    EXPECT_EQ(r.campo, S("ECampoLivre9"));
    EXPECT_EQ(r.pagina, S("Campos Livres"));
    EXPECT_TRUE(FValidaCampoLivre9({S("  /  /    "), true, true}, hoje, 50).recusa.aceita());
    EXPECT_TRUE(FValidaCampoLivre9({S("45/04/2026"), false, true}, hoje, 50).recusa.aceita());
}

TEST(ValidacaoFatura, ValoresNaoNegativosNaOrdem)
{
    ValoresNaoNegativos v;
    EXPECT_TRUE(FValoresNaoNegativos(v).aceita());
    // The cheque and the insurance below 0: the cheque comes first.
    v.vlrCheque.valor = D("-1");
    v.seguro.valor = D("-2");
    shell::Recusa r = FValoresNaoNegativos(v);
    EXPECT_EQ(r.texto, S("O campo cheque não pode ser menor que zero."));
    EXPECT_EQ(r.campo, S("VlrCheque"));
    EXPECT_TRUE(r.limpaCampo);
    // A disabled field is not checked.
    v.vlrCheque.habilitado = false;
    EXPECT_EQ(FValoresNaoNegativos(v).texto, S("O campo seguro não pode ser menor que zero."));
    v.seguro.valor = D("0");
    v.vlrConvenio.valor = D("-0.01");
    EXPECT_EQ(FValoresNaoNegativos(v).texto, S("O campo convênio não pode ser menor que zero."));
}

TEST(ValidacaoFatura, SomaDosChequesEValoresDoServico)
{
    SomaCheques s;
    s.vlrCheque = D("100.004");
    s.cheques = {D("50.001"), D("50.001"), D("0"), D("0"), D("0")};
    EXPECT_TRUE(FConfereSomaCheques(s).aceita()) << "each value rounded to two places first";
    s.cheques[1] = D("49.99");
    const shell::Recusa r = FConfereSomaCheques(s);
    EXPECT_EQ(r.texto, S("O somatório dos cheques informados difere do valor informado no campo cheque."));
    EXPECT_EQ(r.campo, S("VlrCheque"));
    s.paginaChequesVisivel = false;
    EXPECT_TRUE(FConfereSomaCheques(s).aceita());

    EXPECT_EQ(FValidaValoresServico({D("10"), D("0")}, D("10"), true, S("1")).texto,
              S("O pedido possui item(ns) valor zerado."));
    EXPECT_EQ(FValidaValoresServico({D("10")}, D("0"), true, S("1")).texto,
              S("O pedido está com valor zerado."));
    EXPECT_TRUE(FValidaValoresServico({D("0")}, D("0"), true, S("2")).aceita());
    EXPECT_TRUE(FValidaValoresServico({D("0")}, D("0"), false, S("1")).aceita());
}
