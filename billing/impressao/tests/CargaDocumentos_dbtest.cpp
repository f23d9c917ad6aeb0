#include "billing/impressao/CargaDocumentos.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/Valores.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

class CargaDocumentos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = banco.conectar();
        c->executar(
            S("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADECOB) VALUES ('00000001', 'POSTO BOA VIAGEM', "
              "'00001')"));
        c->executar(S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'RECIFE', 'PE')"));
        pedido(S("00000077"), S("2026-01-05"));
        pedido(S("00000078"), S("2026-01-06"));
        c->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000010', 'GASOLINA', 'N')"));
    }

    void pedido(const QString &cod, const QString &data)
    {
        c->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, TOTALPEDIDO) "
              "VALUES ('01', '51', :P, '00000001', :D, 50)"),
            {{S("P"), cod}, {S("D"), QDate::fromString(data, S("yyyy-MM-dd"))}});
        c->executar(
            S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
              "QUANTIDADE, "
              "PRECOUNIT, DESCONTOVLR) VALUES ('01', '51', :P, '00000001', '000010', '0000', 1, 50, 0)"),
            {{S("P"), cod}});
    }

    void titulo(const QString &doc, const QString &tipo, const QString &origem, const QString &venc,
                const QString &cliente = S("00000001"))
    {
        c->executar(
            S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_VENCIMENTO, "
              "VALORDOCTO, VALORDESC) VALUES ('01', :C, :T, :D, :O, :V, 100, 0)"),
            {{S("C"), cliente},
             {S("T"), tipo},
             {S("D"), doc},
             {S("O"), origem},
             {S("V"), QDate::fromString(venc, S("yyyy-MM-dd"))}});
    }

    void nota(const QString &numero, const QString &pedido)
    {
        c->executar(
            S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TOTALNF, "
              "DT_EMISSAO) VALUES ('01', :N, 'U', '51', :P, '00000001', 100, '2026-01-10')"),
            {{S("N"), numero}, {S("P"), pedido}});
    }

    void layoutPedido(int copias)
    {
        c->executar(S("DELETE FROM TABULAPD")); // a new database's own layout
        int pos = 0;
        for (const auto &[nome, tipo, tabela, campo, dp, fixo, tamanho] :
             std::vector<std::tuple<const char *, const char *, const char *, const char *, const char *,
                                    const char *, int>>{{"Pedido", "A", "PEDIDOC", "CODPEDIDO", "N", "N", 0},
                                                        {"Codigo", "A", "PEDIDOI", "CODPROD", "S", "N", 0},
                                                        {"Qtd. De Itens", "M", "", "", "N", "S", 5},
                                                        {"Numero de Copias", "M", "", "", "N", "S", copias}})
            c->executar(
                S("INSERT INTO TABULAPD (POSICAO, NOME, LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, "
                  "CAMPO, DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO) VALUES (:POS, :N, 0, 2, :T, 0, :TIPO, "
                  ":TAB, "
                  ":C, :DP, 'S', :F)"),
                {{S("POS"), ++pos},
                 {S("N"), QString::fromUtf8(nome)},
                 {S("T"), tamanho},
                 {S("TIPO"), QString::fromUtf8(tipo)},
                 {S("TAB"), QString::fromUtf8(tabela)},
                 {S("C"), QString::fromUtf8(campo)},
                 {S("DP"), QString::fromUtf8(dp)},
                 {S("F"), QString::fromUtf8(fixo)}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
};

} // namespace

TEST_F(CargaDocumentos, TresTitulosTresDuplicatasPorVencimento)
{
    nota(S("00000010"), S("00000077"));
    titulo(S("00000010-C"), S("NF"), S("5100000077"), S("2026-04-10"));
    titulo(S("00000010-A"), S("NF"), S("5100000077"), S("2026-02-10"));
    titulo(S("00000010-B"), S("NF"), S("5100000077"), S("2026-03-10"));
    const DadosDuplicatas d = FCarregaDuplicatas(*c, S("01"), S("00000077"), QDate(2026, 1, 10));
    ASSERT_EQ(d.duplicatas.size(), 3u);
    EXPECT_TRUE(d.avisos.empty());
    EXPECT_EQ(d.duplicatas[0].parcelas.front().first, S("10/02/2026"));
    EXPECT_EQ(d.duplicatas[2].parcelas.front().first, S("10/04/2026"));
    EXPECT_EQ(d.duplicatas[1].numeroNf, S("00000010"));
    EXPECT_EQ(d.duplicatas[1].cidadeCobranca, S("RECIFE"));
    EXPECT_EQ(d.duplicatas[1].documentos.front().documento, S("00000010-B"));
}

TEST_F(CargaDocumentos, PedidoSemNotaEClienteInexistente)
{
    titulo(S("00000077-A"), S("NF"), S("5100000077"), S("2026-02-10"));
    titulo(S("00000077-B"), S("NF"), S("5100000077"), S("2026-03-10"), S("00000099"));
    const DadosDuplicatas d = FCarregaDuplicatas(*c, S("01"), S("00000077"), QDate(2026, 1, 10));
    // The order stands for its missing invoice; the unknown client's title is warned of, not printed.
    ASSERT_EQ(d.duplicatas.size(), 1u);
    EXPECT_EQ(d.duplicatas[0].numeroNf, S("00000077"));
    EXPECT_EQ(d.duplicatas[0].totalNf, D("50"));
    EXPECT_EQ(d.duplicatas[0].dataNf, S("05/01/2026"));
    EXPECT_EQ(d.avisos, std::vector<QString>{S("Não achou o cliente ao imprimir !")});
    std::vector<QString> avisos;
    EXPECT_FALSE(FCarregaDuplicata(*c, S("01"), S("00000001"), S("NF"), S("99999999-A"), avisos));
    EXPECT_EQ(avisos, std::vector<QString>{S("Não achou o documento ao imprimir !")});
}

TEST_F(CargaDocumentos, FaturaDeDoisPedidosListaAsNotasDeAmbos)
{
    nota(S("00000020"), S("00000077"));
    nota(S("00000021"), S("00000078"));
    for (const auto &[doc, origem] :
         {std::pair(S("00000020-A"), S("5100000077")), std::pair(S("00000021-A"), S("5100000078"))})
        c->executar(
            S("INSERT INTO DOCURECFATURA (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, FATURA, NUMDOCORIG, "
              "VALORDOCTO) VALUES ('01', '00000001', 'NF', :D, '00000500', :O, 100)"),
            {{S("D"), doc}, {S("O"), origem}});
    titulo(S("00000500-A"), S("FT"), QString(), S("2026-02-10"));
    const std::vector<DocumentoOrigem> docs = PCarregaDocumentosFatura(*c, S("01"), S("00000500-A"));
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].documento, S("00000020"));
    EXPECT_EQ(docs[1].documento, S("00000021"));
    EXPECT_EQ(docs[1].data, S("10/01/2026"));
}

TEST_F(CargaDocumentos, PedidosDoPeriodoNasViasDaTabulacao)
{
    layoutPedido(2);
    SaidaGravada s;
    QString atual;
    int avancos = 0;
    PImprimePedidosPeriodo(
        s, *c, S("01"), QDate(2026, 1, 10), {S("00000077"), S("00000078")}, true, [&] { ++avancos; }, &atual);
    const QString t = s.texto();
    EXPECT_EQ(t.count(S("00000077")), 2);
    EXPECT_EQ(t.count(S("00000078")), 2);
    EXPECT_EQ(t.count(S("\f")), 2);
    EXPECT_EQ(avancos, 2);
    EXPECT_EQ(atual, S("00000078"));
}

// A new database's own layout prints the order at once, in one copy: number, client, the item with
// its description, quantity, prices and the total.
TEST_F(CargaDocumentos, TabulacaoDeUmBancoNovo)
{
    EXPECT_EQ(FCopiasTabulacaoPedido(*c), 1);
    SaidaGravada s;
    PImprimePedidosPeriodo(
        s, *c, S("01"), QDate(2026, 1, 10), {S("00000077")}, false, [] {}, nullptr);
    const QString t = s.texto();
    EXPECT_EQ(t.count(S("PEDIDO Nº 00000077")), 1) << t.toStdString();
    EXPECT_TRUE(t.contains(S("Cliente:  POSTO BOA VIAGEM"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(S("000010 GASOLINA +1,000 +50,00 +50,00")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(S("Total do pedido: +50,00")))) << t.toStdString();
}

TEST_F(CargaDocumentos, PedidoQueFalhaFicaNomeado)
{
    layoutPedido(1);
    SaidaGravada s;
    QString atual;
    EXPECT_THROW(PImprimePedidosPeriodo(s, *c, S("01"), QDate(2026, 1, 10), {S("00000077"), S("00000099")},
                                        false, {}, &atual),
                 shell::ErroNegocio);
    EXPECT_EQ(atual, S("00000099"));
    EXPECT_TRUE(s.texto().contains(S("00000077")));
}

TEST_F(CargaDocumentos, PropostaSoComAsNotasDoPedido)
{
    nota(S("00000030"), S("00000077"));
    nota(S("00000031"), S("00000078"));
    const DadosProposta d = FCarregaProposta(*c, S("01"), S("00000077"), QDate(2026, 1, 10));
    ASSERT_EQ(d.notas.size(), 1u);
    EXPECT_EQ(FTextoColuna(d.notas[0].nfsaidc, u"NUMNF"), S("00000030"));
    EXPECT_EQ(FTextoColuna(d.cliente, u"NOME").trimmed(), S("POSTO BOA VIAGEM"));
}

// A kit item lists the components the order sold (BAIXANF of this order and kit only) under its line,
// each with the register's description and unit; an item that is no kit lists none.
TEST_F(CargaDocumentos, ComponentesDoKitSobOItem)
{
    c->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA) VALUES "
                  "('000030', 'KIT TROCA DE OLEO', 'N', 'KIT')"));
    c->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA) VALUES "
                  "('000031', 'OLEO MOTOR 20W50 LUBRIFICANTE MINERAL PARA MOTOR A GASOL', 'N', 'LT')"));
    c->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA) VALUES ('000032', 'FILTRO', 'N', "
          "'UNID')"));
    c->executar(S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '51', '00000077', '00000001', '000030', "
                  "'0000', 2, 80, 0)"));
    for (const auto &[pedido, kit, prod, q] :
         {std::tuple("00000077", "000030", "000031", "8"), std::tuple("00000077", "000030", "000032", "1250"),
          std::tuple("00000078", "000030", "000032", "5"), std::tuple("00000077", "000099", "000032", "7")})
        c->executar(S("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
                      "PRECOVENDA) VALUES ('01', '51', :P, :K, :C, :Q, 10)"),
                    {{S("P"), S(pedido)}, {S("K"), S(kit)}, {S("C"), S(prod)}, {S("Q"), D(q)}});
    c->executar(S("DELETE FROM TABULAPD"));
    int pos = 0;
    for (const auto &[nome, linha, coluna, tipo, tabela, campo, dp, fixo, tamanho] :
         std::vector<std::tuple<const char *, int, int, const char *, const char *, const char *,
                                const char *, const char *, int>>{
             {"Pedido", 0, 2, "A", "PEDIDOC", "CODPEDIDO", "N", "N", 0},
             {"Codigo", 1, 2, "A", "PEDIDOI", "CODPROD", "S", "N", 0},
             {"componentes kit", 1, 4, "M", "", "", "S", "N", 0},
             {"CAMPOLIVRE1", 1, 2, "M", "", "", "N", "N", 0},
             {"Qtd. De Itens", 0, 0, "M", "", "", "N", "S", 5}})
        c->executar(
            S("INSERT INTO TABULAPD (POSICAO, NOME, LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, CAMPO, "
              "DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO, ROTULO) VALUES (:POS, :N, :L, :COL, :T, 0, :TIPO, "
              ":TAB, "
              ":C, :DP, 'S', :F, 'FIM')"),
            {{S("POS"), ++pos},
             {S("N"), S(nome)},
             {S("L"), linha},
             {S("COL"), coluna},
             {S("T"), tamanho},
             {S("TIPO"), S(tipo)},
             {S("TAB"), S(tabela)},
             {S("C"), S(campo)},
             {S("DP"), S(dp)},
             {S("F"), S(fixo)}});
    c->executar(S("UPDATE TABULAPD SET ROTULO = NULL WHERE NOME <> 'CAMPOLIVRE1'"));
    PedidoParaListar p;
    p.codEmpresa = S("01");
    p.codPedido = S("00000077");
    p.dataMovimento = QDate(2026, 1, 10);
    const DadosImpressaoPedido d = FCarregaImpressaoPedido(*c, p);
    ASSERT_EQ(d.itens.size(), 2u);
    SaidaGravada s;
    ImprimePedido(s, d);
    comparaComDados(QStringLiteral("pedido_componentes_kit.txt"), s.texto().toUtf8());
}
