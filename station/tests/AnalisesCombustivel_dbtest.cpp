// The fuel quality analyses: the receipt's numbering across workstations, its save and alteration
// (items removed deleted), the branch's own receipts only, the entry rules of an item, and the two
// printouts of a receipt of three products.
#include "station/AnalisesCombustivel.h"

#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;

namespace {

ItemAnalise item(const char *prod, const char *placa = "ABC-1234")
{
    ItemAnalise i;
    i.codProd = S(prod);
    i.nfProd = S("00000123");
    i.volProd = D("5000");
    i.coleta = S("C1");
    i.lacre = S("LACRE-") + S(prod);
    i.codFornec = S("000010");
    i.codTransp = S("0007");
    i.placa = S(placa);
    i.motorista = S("joao da silva");
    i.rgMotorista = S("12.345.678-9");
    i.analista = S("maria");
    i.aspecto = S("LIMPIDO");
    i.corProduto = S("AMARELA");
    i.densidade = S("0,7420");
    i.massa = S("742,0");
    i.teorGasol = S("25");
    i.teorAEHC = S("-");
    return i;
}

class AnalisesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, RAZAOSOCIAL, CGC, ENDERECO, "
                 "BAIRRO, "
                 "CIDADE, ESTADO) VALUES ('01', 'CENTRAL', 'POSTO CENTRAL LTDA', '11222333000181', 'AV. "
                 "BRASIL, "
                 "100', 'CENTRO', 'CAMPINAS', 'SP') MATCHING (CODEMPRESA)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'GASOLINA COMUM')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'ETANOL HIDRATADO')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000003', 'OLEO DIESEL S10')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000010', 'DISTRIBUIDORA NORTE', "
                 "'99888777000166')",
                 "INSERT INTO TRANSPT (CODTRANSPT, NOME, CGCCPF) VALUES ('0007', 'TRANSPORTES RAPIDO', "
                 "'55444333000122')",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    QByteArray imprime(int modelo, const QString &numero, const char *empresa = "01")
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        PPreparaModelo(pf, modelo);
        EXPECT_TRUE(pf.FIniciaImpressao());
        if (modelo == 5)
            PImprimeModelo5(*cx, pf, S(empresa), numero);
        else
            PImprimeModelo6(*cx, pf, S(empresa), numero);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(AnalisesTest, NumeraGravaAlteraEExclui)
{
    EXPECT_EQ(FProximoRecibo(*cx), S("00000001"));
    const QString n = PGravaRecibo(
        *cx, S("01"), {{}, QDate(2026, 3, 15), {item("000001"), item("000002"), item("000003")}});
    EXPECT_EQ(n, S("00000001"));
    EXPECT_EQ(FProximoRecibo(*cx), S("00000002"));
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPROD, PLACA, MOTORISTA FROM ANALISI ORDER BY CODPROD")).value(0),
        S("000001|ABC1234|JOAO DA SILVA"));
    // An alteration that drops the first and the last item deletes both.
    ItemAnalise alterado = item("000002", "");
    alterado.nfProd = S("00000456");
    PGravaRecibo(*cx, S("01"), {n, QDate(2026, 3, 16), {alterado}});
    const std::optional<ReciboAnalise> lido = FLeRecibo(*cx, S("01"), n);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->emissao, QDate(2026, 3, 16));
    ASSERT_EQ(lido->itens.size(), 1u);
    EXPECT_EQ(lido->itens[0].nfProd, S("00000456"));
    EXPECT_EQ(FPlacaImpressa(lido->itens[0].placa), S("-"));
    // Another branch neither reads, alters nor deletes it.
    EXPECT_FALSE(FLeRecibo(*cx, S("02"), n));
    EXPECT_THROW(PGravaRecibo(*cx, S("02"), {n, QDate(2026, 3, 16), {item("000001")}}), shell::ErroNegocio);
    try {
        PExcluiRecibo(*cx, S("02"), n);
        ADD_FAILURE() << "another branch's receipt deleted";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Registro com o código referente não cadastrado!"));
    }
    EXPECT_TRUE(FPesquisaRecibos(*cx, S("02"), QDate(2026, 3, 1), QDate(2026, 3, 31)).empty());
    EXPECT_EQ(FPesquisaRecibos(*cx, S("01"), QDate(2026, 3, 16), QDate(2026, 3, 16)).size(),
              1u); // ends included
    PExcluiRecibo(*cx, S("01"), n);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ANALISI")), QStringList{S("0")});
    EXPECT_FALSE(cx->emTransacao());
}

TEST_F(AnalisesTest, RecusasDoRecibo)
{
    const struct
    {
        ReciboAnalise recibo;
        const char *texto;
    } casos[] = {
        {{{}, QDate(2026, 3, 15), {}}, "Nenhum Ítem informado !"},
        {{{}, QDate(2026, 3, 15), {item("000001"), item("000001")}}, "Produto já cadastrado em um Ítem ! "},
        {{{}, QDate(2026, 3, 15), {item("")}}, "Produto deve ser informado!!"},
    };
    for (const auto &k : casos) {
        try {
            PGravaRecibo(*cx, S("01"), k.recibo);
            ADD_FAILURE() << k.texto;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S(k.texto));
        }
    }
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ANALISC")), QStringList{S("0")});
}

TEST(ItemAnalise, NotaEPlaca)
{
    const struct
    {
        const char *digitado, *numero, *recusa;
    } notas[] = {{"123", "00000123", ""},
                 {"12A", "", "O número da nota deve ser números!!"},
                 {"", "", "Número da Nota Fiscal deve ser preenchido! "},
                 {"-5", "", "O número da nota deve ser números!!"}};
    for (const auto &k : notas) {
        const NotaDoItem n = FNotaDoItem(S(k.digitado));
        EXPECT_EQ(n.numero, S(k.numero)) << k.digitado;
        EXPECT_EQ(n.texto, S(k.recusa)) << k.digitado;
    }
    EXPECT_EQ(FPlacaGravada(S("abc-1234")), S("ABC1234"));
    EXPECT_EQ(FPlacaImpressa(S("ABC1234")), S("ABC-1234"));
    EXPECT_EQ(FPlacaImpressa(S("")), S("-"));
    EXPECT_EQ(FNumeroRecibo(S("42")), S("00000042"));
}

TEST_F(AnalisesTest, ModelosImpressos)
{
    const QString n = PGravaRecibo(
        *cx, S("01"), {{}, QDate(2026, 3, 15), {item("000001"), item("000002"), item("000003")}});
    comparaComDados(S("analise_modelo5.txt"), imprime(5, n));
    comparaComDados(S("analise_modelo6.txt"), imprime(6, n));
    // Another branch's receipt prints no page.
    EXPECT_FALSE(imprime(5, n, "02").contains("PRODUTO"));
}

} // namespace

// One workstation of the race below: three receipts, each under the next free number.
TEST(AnalisesConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("NumerosDistintos");
    auto c = teste::conexaoDoFilho();
    for (int i = 0; i < 3; ++i)
        PGravaRecibo(*c, S("01"), {{}, QDate(2026, 3, 15), {item("000001")}});
}

TEST(AnalisesConcorrentes, NumerosDistintos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::rodaFilhos(QStringLiteral("AnalisesConcorrentes.ProcessoFilho"), banco.parametros().banco, 3, 1);
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT COUNT(*), COUNT(DISTINCT NFRECBE), MAX(NFRECBE) FROM ANALISC")),
        QStringList{S("9|9|00000009")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ANALISI")), QStringList{S("9")});
}
