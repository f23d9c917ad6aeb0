#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/OpcoesEntrada.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

// An entry of branch 01 from supplier 000012 with product 000123 in three grades and product 000200;
// its operation 901 feeds the books of March 2026.
class LeituraEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOANA");
        sessao.DataMovAtual = S("15/03/2026");
        exec(S(
            "INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('000012', 'DISTRIBUIDORA SUL', '')"));
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000013', 'ATACADO NORTE')"));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, REFERENCIA, REFFABRICANTE, GRADE, "
               "SUBSTRIB) "
               "VALUES ('000123', 'OLEO 20W50', 'LUBRIFICANTE', 'REF-OLEO-1', 'FAB9', 1, 'N')"));
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, GRADE) VALUES ('000200', 'FILTRO', "
               "'123', 0)"));
        cabecalho("123456789", "10/03/2026", "5102/1102");
        for (const auto &[grade, quant] :
             {std::pair{"0101", "2"}, std::pair{"0102", "3"}, std::pair{"0103", "5"}})
            item("123456789", "000123", grade, quant, "1102");
        item("123456789", "000200", "0000", "1", "1102");
    }
    void exec(const QString &sql, db::ListaParametros p = {}) { cx->executar(sql, std::move(p)); }
    void cabecalho(const char *nf, const char *entrada, const char *nop, const char *fornec = "000012")
    {
        exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, DT_EMISSAO, "
               "TOTALNF, "
               "NOP, NUMORD, ICMSUBSTIT) VALUES ('01', :F, :N, '901', :D, :D, 150.5, :NOP, '000000000077', "
               "0)"),
             {{S("F"), S(fornec)},
              {S("N"), S(nf)},
              {S("D"), QDate::fromString(S(entrada), S("dd/MM/yyyy"))},
              {S("NOP"), S(nop)}});
    }
    void item(const char *nf, const char *prod, const char *grade, const char *quant, const char *cfop)
    {
        exec(
            S("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
              "DESCVLR, ALIQIPI, CFOP) VALUES ('01', :N, '000012', :P, :G, :Q, 10, 1, 10, :C)"),
            {{S("N"), S(nf)}, {S("P"), S(prod)}, {S("G"), S(grade)}, {S("Q"), D(quant)}, {S("C"), S(cfop)}});
    }
    compras::ParametrosEntradaProdutos parametros()
    {
        compras::ParametrosEntradaProdutos p;
        compras::OperacaoEntrada op;
        op.colunas = {{S("CODOPER"), S("901")},
                      {S("GERALIVROS"), S("1")},
                      {S("ATUALEST"), S("S")},
                      {S("DESCRICAO"), S("COMPRA")}};
        p.operacoes = {op};
        p.periodoFiscal = {true, QDate(2026, 3, 1), QDate(2026, 3, 31)};
        return p;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(LeituraEntrada, CodigosPreenchidosEValoresLigados)
{
    EXPECT_EQ(compras::FCodigoPreenchido(S(" 12 "), 6), S("000012"));
    EXPECT_EQ(compras::FCodigoPreenchido(S("1234567"), 6), S("234567"));
    EXPECT_EQ(compras::FMontaSqlNfEntrC(*cx, S("1"), S("12"), S("123456789")).quantidade(), 1);
    EXPECT_TRUE(compras::FMontaSqlNfEntrC(*cx, S("01"), S("13"), S("123456789")).vazio());
    EXPECT_EQ(compras::FMontaSqlNfEntrI(*cx, S("01"), S("123456789"), true, {}, {}, S("12")).quantidade(), 4);
    EXPECT_EQ(compras::FMontaSqlNfEntrI(*cx, S("01"), S("123456789"), true, S("0102"), S("000123"), S("12"))
                  .quantidade(),
              1);
    // A quote in product or grade is a value like any other.
    EXPECT_TRUE(compras::FMontaSqlNfEntrI(*cx, S("01"), S("123456789"), true, S("0'1"), S("000123"), S("12"))
                    .vazio());
    EXPECT_TRUE(
        compras::FMontaSqlNfEntrI(*cx, S("01"), S("123456789"), true, {}, S("1')--"), S("12")).vazio());
}

TEST_F(LeituraEntrada, ProdutoPorCodigoOuReferenciaPeloArgumento)
{
    struct Caso
    {
        const char *digitado, *achado; // "" none
    };
    const Caso casos[] = {
        {"123", "000123"},        // three digits: the code padded
        {"200", "000200"},        // not the product whose reference is "123"
        {"REF-OLEO-1", "000123"}, // seven or more: the reference
        {"0000123", ""},          // seven characters are a reference, none has it
        {"FAB9", ""},             // the plain reading does not try the manufacturer's
        {"", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        const std::optional<db::Linha> l = compras::FMontaSqlProd(*cx, S(c.digitado));
        EXPECT_EQ(l ? l->texto(u"CODPROD") : QString(), S(c.achado));
    }
    const std::optional<db::Linha> fab = compras::FMontaSqlProdNOVO(*cx, S("01"), S("N"), S("FAB9"));
    ASSERT_TRUE(fab);
    EXPECT_EQ(fab->texto(u"CODPROD"), S("000123"));
}

TEST_F(LeituraEntrada, ItemDeTresGradesSomadoEListado)
{
    EntradaProdutos e(sessao, parametros(), S("3"));
    e.PHabilitaOpcao();
    const db::Resultado itens =
        compras::FMontaSqlNfEntrI(*cx, S("01"), S("123456789"), true, {}, {}, S("000012"));
    compras::PMostraItem(e, *cx, itens, 1);
    EXPECT_EQ(e.texto(S("CodProd")), S("000123"));
    EXPECT_EQ(e.texto(S("MostraProduto")), S("OLEO 20W50"));
    EXPECT_EQ(e.texto(S("Descricao2")), S("LUBRIFICANTE"));
    EXPECT_EQ(e.texto(S("Quantidade")), S("10,000"));
    EXPECT_EQ(e.ListaGrades, (QStringList{S("0101#2,000"), S("0102#3,000"), S("0103#5,000")}));
    EXPECT_EQ(e.texto(S("PrecoTotal")), S("90,00")); // 10 x (10 - 1)
    EXPECT_EQ(e.texto(S("PercDesc")), S("10,00"));
    // The IPI over the discounted value with the unit discount back in: (90 + 10) x 10%.
    EXPECT_EQ(e.texto(S("VlrAliqIPI")), S("10,00"));
    EXPECT_EQ(e.texto(S("CFOP")), S("1102"));
    EXPECT_EQ(e.texto(S("MostraTipoFisc")), QString()); // no tax type keyed
    EXPECT_EQ(compras::FTextoTipoFisc(S("2")), S("ICMS NÃO INCIDE SOBRE IPI"));
    EXPECT_TRUE(e.ItemMostrado);
    ASSERT_TRUE(e.produtoItem);
    EXPECT_EQ(e.produtoItem->grade, 1);

    // The other product: one grade, and the second code by the search key.
    if (cx->executar(S("UPDATE PARAPESQ SET CHAVE1 = 'Código Produto', CHAVE2 = 'Referência'")) == 0)
        exec(S("INSERT INTO PARAPESQ (CHAVE1, CHAVE2) VALUES ('Código Produto', 'Referência')"));
    compras::PMostraItem(e, *cx, itens, 3);
    EXPECT_EQ(e.texto(S("Quantidade")), S("1,000"));
    EXPECT_EQ(e.ListaGrades, QStringList{S("0000#1,000")});
    EXPECT_EQ(e.texto(S("SegundoCod")), S("123"));
}

TEST_F(LeituraEntrada, CabecalhoMostradoEPeriodoFiscalNaAlteracao)
{
    exec(
        S("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, HISTORICO) VALUES ('01', "
          "'DP', '123456789/1', '000012', '000000000077', 'COMPRA DE OLEO')"));
    EntradaProdutos e(sessao, parametros(), S("3"));
    e.PHabilitaOpcao();
    const db::Linha c = compras::FMontaSqlNfEntrC(*cx, S("01"), S("000012"), S("123456789")).primeira();
    ASSERT_TRUE(compras::PMOstraDados(e, *cx, c).aceita());
    EXPECT_EQ(e.texto(S("NumeroNf")), S("123456789"));
    EXPECT_EQ(e.texto(S("MostraFornec")), S("DISTRIBUIDORA SUL"));
    EXPECT_EQ(e.texto(S("TotalNf")), S("150,50"));
    EXPECT_EQ(e.texto(S("Dt_Entrada")), S("10/03/2026"));
    EXPECT_EQ(e.texto(S("HistPagar")), S("COMPRA DE OLEO"));
    EXPECT_EQ(e.lidos.totalNf, D("150.5"));
    EXPECT_EQ(e.texto(S("TipoDocto")), S("DP")); // the first title's
    const std::optional<compras::TituloEntrada> t = compras::FLocalizaDocuPag(*cx, S("000000000077"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tipoDocto, S("DP"));
    EXPECT_FALSE(compras::FLocalizaDocuPag(*cx, S("000000000078")));

    // In Alteração an entry of February is outside the books' open period: nothing is shown.
    cabecalho("555", "20/02/2026", "1102");
    e.PHabilitaOpcao();
    e.modoCab = ModoTela::Alteracao;
    const shell::Recusa r = compras::PMOstraDados(
        e, *cx, compras::FMontaSqlNfEntrC(*cx, S("01"), S("000012"), S("555")).primeira());
    EXPECT_EQ(r.texto,
              S("Atenção! Não será possível alterar esta Nota Fiscal com esta data, pois a mesma está fora "
                "do período de lançamentos do Livro Fiscal.\rPeríodo de Lançamentos atual: 01/03/2026 a "
                "31/03/2026"));
    EXPECT_EQ(e.texto(S("NumeroNf")), QString());
}

TEST_F(LeituraEntrada, EstoqueDaFilialPorGradeOuTodas)
{
    for (const char *g : {"0101", "0102"})
        exec(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000123', '01', :G, 1)"),
            {{S("G"), S(g)}});
    EXPECT_EQ(compras::FLocalizaCompProd(*cx, S("123"), S("1"), S("101"), false).quantidade(), 1);
    EXPECT_EQ(compras::FLocalizaCompProd(*cx, S("123"), S("1"), S("0999"), false).quantidade(), 0);
    EXPECT_EQ(compras::FLocalizaCompProd(*cx, S("123"), S("1"), S("0999"), true).quantidade(), 2);
}

TEST_F(LeituraEntrada, BotoesSemEntradasNaFilialVoltamAoOcioso)
{
    sessao.CodEmpresaAtual = S("02");
    EntradaProdutos e(sessao, parametros(), S("3"));
    e.PHabilitaOpcao();
    const char *msg = "Não existem notas de entradas cadastradas para a empresa \"02\".";
    for (auto botao :
         {&compras::BtAltClick, &compras::BtExcClick, &compras::BtConsClick, &compras::BtListaClick}) {
        const compras::ResultadoOpcaoEntrada r = botao(e, *cx);
        EXPECT_EQ(r.recusa.texto, S(msg));
        EXPECT_EQ(e.modoCab, ModoTela::Nenhum);
        EXPECT_TRUE(e.campo(S("BtInc")).habilitado);
    }
    // Branch 01 has entries: Consulta opens for the key, Lista opens the listing.
    sessao.CodEmpresaAtual = S("01");
    EntradaProdutos e1(sessao, parametros(), S("3"));
    e1.PHabilitaOpcao();
    EXPECT_EQ(compras::BtListaClick(e1, *cx).acao, compras::AcaoOpcaoEntrada::AbreListagem);
    EXPECT_TRUE(compras::BtConsClick(e1, *cx).recusa.aceita());
    EXPECT_EQ(e1.modoCab, ModoTela::Consulta);
    EXPECT_TRUE(e1.campo(S("NumeroNf")).habilitado);
}

TEST_F(LeituraEntrada, CancelarRecusadoComCfopForaDoCabecalho)
{
    item("123456789", "000300", "0000", "1", "1403");
    EntradaProdutos e(sessao, parametros(), S("3"));
    e.PHabilitaOpcao();
    compras::PMOstraDados(e, *cx,
                          compras::FMontaSqlNfEntrC(*cx, S("01"), S("000012"), S("123456789")).primeira());
    e.PVoltaCons();
    const shell::Recusa r = compras::BtCancelarClick(e, *cx);
    EXPECT_EQ(r.texto,
              S("O CFOP dos produtos abaixo não confere com o(s) CFOP(s) informado(s) no cabeçalho da "
                "nota:\r000300"));
    EXPECT_EQ(e.modoCab, ModoTela::Consulta); // kept as it is

    exec(S("UPDATE NFENTRI SET CFOP = '1102' WHERE CODPROD = '000300'"));
    EXPECT_TRUE(compras::BtCancelarClick(e, *cx).aceita());
    EXPECT_EQ(e.modoCab, ModoTela::Nenhum);
}

TEST_F(LeituraEntrada, PesquisaDeEntradasPorPeriodoEFornecedor)
{
    exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', '000013', '9', "
           "'2026-03-15')")); // no issue date
    cabecalho("777", "15/03/2026", "1102");
    struct Caso
    {
        const char *fornec, *ini, *fim;
        bool emissao;
        QStringList numeros;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"", "15/03/2026", "15/03/2026", false, {S("9"), S("777")}, ""},
        {"12", "01/03/2026", "31/03/2026", false, {S("123456789"), S("777")}, ""},
        {"", "15/03/2026", "15/03/2026", true, {S("777")}, ""}, // an entry without issue date is never listed
        {"99", "01/03/2026", "31/03/2026", false, {}, "Fornecedor não cadastrado!"},
        {"",
         "01/04/2026",
         "30/04/2026",
         false,
         {},
         "Não existem notas de entradas para este fornecedor neste período!"},
        {"", "  /  /    ", "31/03/2026", false, {}, "A Data inicial não pode ficar em branco."},
        {"", "01/03/2026", "", false, {}, "A Data final não pode ficar em branco."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.fornec) + " " + c.ini + " " + c.fim);
        const compras::ResultadoPesquisaEntradas r =
            compras::FPesquisaEntradas(*cx, sessao, {S(c.fornec), S(c.ini), S(c.fim), c.emissao});
        EXPECT_EQ(r.texto, S(c.mensagem));
        QStringList numeros;
        for (const db::Linha &l : r.entradas)
            numeros << l.texto(u"NUMERONF").trimmed();
        EXPECT_EQ(numeros, c.numeros);
    }
    // A period backwards is refused by the period check, naming the final date.
    const compras::ResultadoPesquisaEntradas invertido =
        compras::FPesquisaEntradas(*cx, sessao, {{}, S("31/03/2026"), S("01/03/2026"), false});
    EXPECT_TRUE(invertido.recusada());
    EXPECT_TRUE(invertido.entradas.vazio());

    // Entries found: mode "P", the list shown in place of the fields.
    EntradaProdutos e(sessao, parametros(), S("3"));
    e.PHabilitaOpcao();
    compras::PMostraEntradasPesquisadas(
        e,
        compras::FPesquisaEntradas(*cx, sessao, {S("12"), S("01/03/2026"), S("31/03/2026"), false}).entradas);
    EXPECT_EQ(e.modoCab, ModoTela::Pesquisa);
    EXPECT_EQ(e.entradasPesquisadas.quantidade(), 2);
    // A row of the list shows as the entry's own reading does.
    compras::PMOstraDados(e, *cx, e.entradasPesquisadas[0]);
    EXPECT_EQ(e.texto(S("TotalNf")), S("150,50"));
    EXPECT_FALSE(e.campo(S("BtInc")).visivel);
    compras::PVoltaDaPesquisa(e);
    EXPECT_EQ(e.modoCab, ModoTela::Nenhum);
    EXPECT_TRUE(e.campo(S("BtInc")).visivel);
}
