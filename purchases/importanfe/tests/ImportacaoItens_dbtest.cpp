#include "purchases/importanfe/ImportacaoItens.h"

#include "purchases/entrada/tests/BancoGravacao.h"
#include "purchases/importanfe/DmImportaNfe.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

#include <gtest/gtest.h>

namespace {

using G = compras::TClassNFeImportaXML::GrupoIcms;
using C = compras::TClassNFeImportaXML::CampoIcms;

// Two items as the mapping left them: 10 of 000100 at 10,00 in ICMS 20 (33.33 % reduction), 2 of `segundo`
// (000300) at 5,00 in ICMS 30 (ST base 15,00).
class DoisItens : public compras::TClassNFeImportaXML
{
public:
    QString segundo = S("000300");
    int FDetCount() override { return 2; }
    QString FDetCProd(int i) override { return i == 0 ? S("000100") : segundo; }
    QString FDetQCom(int i) override { return i == 0 ? S("10") : S("2"); }
    QString FDetVUnCom(int i) override { return i == 0 ? S("10,00") : S("5,00"); }
    QString FDetVProd(int i) override { return i == 0 ? S("100.00") : S("10.00"); }
    QString FDetIPIPIPI(int i) override { return i == 0 ? S("12.50") : QString(); }
    QString FDetICMSOrigCST(int i) override { return i == 0 ? S("020") : S("030"); }
    QString FDetIcms(int i, G g, C c) override
    {
        if (i == 0 && g == G::g20)
            return c == C::vBC      ? S("66.67")
                   : c == C::pICMS  ? S("18.00")
                   : c == C::pRedBC ? S("33.33")
                                    : QString();
        if (i == 1 && g == G::g30)
            return c == C::vBCST ? S("15.00") : c == C::vICMSST ? S("1.00") : QString();
        return {};
    }
};

class ImportacaoItens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000300', 'OLEO', "
              "'UN', 0)"));
        cx->executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES ('000300', "
              "'01', '0000', 0, 0)"));
        portas.custo = &custo;
    }
    int conta(const char *tabela) const
    {
        return static_cast<int>(cx->consultar(S("SELECT COUNT(*) AS N FROM ") + QString::fromLatin1(tabela))
                                    .primeira()
                                    .inteiro(u"N"));
    }
    // The import's unit as the mapping's "&OK" runs it: the imported file's record, then the entry.
    QString importa(compras::EntradaProdutos &e, DoisItens &leitor)
    {
        try {
            shell::PExecutaUnidade(*cx, [&] {
                compras::TDmImpNfe(*cx).PGravaNfeImportada(S("01"), S("000012"),
                                                           compras::OperacaoNfeImportada::Inclusao,
                                                           "<nfeProc/>", e.texto(S("NumeroNf")));
                compras::FImportaNFe(*cx, e, leitor, S("v200"), portas);
            });
        } catch (const shell::ErroNegocio &x) {
            return x.texto();
        }
        return {};
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
};

} // namespace

// The entry written whole from the file: marked as imported with its layout, each item with the taxes of its
// ICMS group (66,67 % base for the 33,33 % reduction, the ST margin of 50 over 2 × 5,00) and the mapped
// fiscal type.
TEST_F(ImportacaoItens, EntradaComItensEImpostosDoArquivo)
{
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "7001");
    e->mapaImportado = {{S("000100"), S("A-1"), S("1 - ICMS INCIDE SOBRE IPI")}};
    DoisItens leitor;
    ASSERT_EQ(importa(*e, leitor), QString());
    const db::Linha c =
        cx->consultar(S("SELECT NFEIMP, VERSAOIMP FROM NFENTRC WHERE NUMERONF = '7001'")).primeira();
    EXPECT_EQ(c.texto(u"NFEIMP"), S("1"));
    EXPECT_EQ(c.texto(u"VERSAOIMP"), S("v200"));
    const db::Resultado itens = cx->consultar(S("SELECT QUANTIDADE, PRECONF, ALIQIPI, ALIQICM, BASEICM, "
                                                "LUCROSUBSTRIB, CODTRIBUT, TIPOFISC FROM NFENTRI "
                                                "WHERE NUMERONF = '7001' ORDER BY QUANTIDADE DESC"));
    ASSERT_EQ(itens.quantidade(), 2);
    EXPECT_EQ(itens[0].decimal(u"QUANTIDADE"), Decimal(10));
    EXPECT_EQ(itens[0].decimal(u"PRECONF"), Decimal(10));
    EXPECT_EQ(itens[0].decimal(u"ALIQIPI"), Decimal::doTexto(u"12.5"));
    EXPECT_EQ(itens[0].decimal(u"ALIQICM"), Decimal(18));
    EXPECT_EQ(itens[0].decimal(u"BASEICM"), Decimal::doTexto(u"66.67"));
    EXPECT_EQ(itens[0].texto(u"CODTRIBUT").trimmed(), S("020"));
    EXPECT_EQ(itens[0].texto(u"TIPOFISC").trimmed(), S("1"));
    EXPECT_EQ(itens[1].decimal(u"LUCROSUBSTRIB"), Decimal(50));
    EXPECT_EQ(conta("NFEIMPORTADAS"), 1);
}

// A product the import cannot take, on the last item, refuses the whole import: no header, no item, no record
// of the file, nothing of the first item's stock.
TEST_F(ImportacaoItens, FalhaNoUltimoItemNaoDeixaNada)
{
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "7002");
    DoisItens leitor;
    leitor.segundo = S("000999");
    const int movimentos = conta("MVGERAL");
    EXPECT_EQ(
        importa(*e, leitor),
        S("Não foi possível importar a NF-e. \rMotivo: o produto 000999 do item 2 não está cadastrado."));
    EXPECT_EQ(conta("NFENTRC"), 0);
    EXPECT_EQ(conta("NFENTRI"), 0);
    EXPECT_EQ(conta("NFEIMPORTADAS"), 0);
    EXPECT_EQ(conta("MVGERAL"), movimentos);

    // The same with the failure in the save itself (no cost formula installed).
    portas.custo = nullptr;
    leitor.segundo = S("000300");
    const QString falha = importa(*e, leitor);
    EXPECT_TRUE(falha.startsWith(S("Não foi possível importar a NF-e. \rMotivo: "))) << falha.toStdString();
    EXPECT_FALSE(falha.contains(S("gravar a nota fiscal"))) << "one heading, then the reason";
    EXPECT_EQ(conta("NFENTRC"), 0);
    EXPECT_EQ(conta("NFEIMPORTADAS"), 0);
}
