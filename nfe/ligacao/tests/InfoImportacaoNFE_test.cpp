// The import declaration holder: defaults, ownership, lookup by product code and clearing.

#include "nfe/ligacao/InfoImportacaoNFE.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nfe;

namespace {

std::unique_ptr<TProdutoAdicao> adicao(const QString &codigo, int valor = 0)
{
    auto a = std::make_unique<TProdutoAdicao>();
    a->CodProd = codigo;
    a->vBC = Decimal(valor);
    return a;
}

QString falhaIndice(const TInfoImportacaoNFE &info, int i)
{
    try {
        info.FProduto(i);
    } catch (const std::out_of_range &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

TEST(InfoImportacaoNFE, ValoresIniciais)
{
    const TProdutoAdicao a;
    EXPECT_EQ(a.nAdicao, 1);
    EXPECT_EQ(a.nSeqAdic, 1);
    for (const Decimal &v : {a.VlrBCPisCofins, a.vBC, a.vDespAdu, a.vII, a.vIOF})
        EXPECT_EQ(v, Decimal());
    for (const QString &s : {a.CodProd, a.Descricao, a.cFabricante, a.DescricaoFabricante})
        EXPECT_TRUE(s.isEmpty());

    const TInfoImportacaoNFE info(QStringLiteral("C0042"));
    EXPECT_EQ(info.cExportador, QStringLiteral("C0042"));
    EXPECT_EQ(info.nDI, 0);
    EXPECT_TRUE(info.dDI.isNull());
    EXPECT_TRUE(info.dDesemb.isNull());
    EXPECT_TRUE(info.xLocDesemb.isEmpty() && info.UFDesemb.isEmpty());
    EXPECT_TRUE(info.CodEmpresa.isEmpty() && info.TipoPedido.isEmpty() && info.CodPedido.isEmpty());
    EXPECT_EQ(info.FQuantidade(), 0);

    auto nf = TInfoImportacaoNFE::CreateNF(QStringLiteral("C1"), QStringLiteral("E2"), QStringLiteral("T3"),
                                           QStringLiteral("P4"));
    EXPECT_EQ(nf->cExportador, QStringLiteral("C1"));
    EXPECT_EQ(nf->CodEmpresa, QStringLiteral("E2"));
    EXPECT_EQ(nf->TipoPedido, QStringLiteral("T3"));
    EXPECT_EQ(nf->CodPedido, QStringLiteral("P4"));
    EXPECT_EQ(nf->nDI, 0);
}

TEST(InfoImportacaoNFE, IndicesEForaDaLista)
{
    TInfoImportacaoNFE info(QStringLiteral("C"));
    EXPECT_EQ(info.FAdicionaProduto(adicao(QStringLiteral("A"))), 0);
    EXPECT_EQ(info.FAdicionaProduto(adicao(QStringLiteral("B"))), 1);
    EXPECT_EQ(info.FQuantidade(), 2);
    EXPECT_EQ(info.FProduto(1)->CodProd, QStringLiteral("B"));
    for (int i : {2, -1})
        EXPECT_EQ(falhaIndice(info, i), QStringLiteral("List index out of bounds (%1)").arg(i));
    EXPECT_EQ(info.FQuantidade(), 2);
}

TEST(InfoImportacaoNFE, LocalizaSoOCodigoExatoEOPrimeiro)
{
    TInfoImportacaoNFE info(QStringLiteral("C"));
    EXPECT_EQ(info.FLocalizaProduto(QStringLiteral("ab")), nullptr);
    info.FAdicionaProduto(adicao(QStringLiteral("ab"), 1));
    info.FAdicionaProduto(adicao(QStringLiteral("cd"), 2));
    info.FAdicionaProduto(adicao(QStringLiteral("ab"), 3));
    info.FAdicionaProduto(adicao(QString(), 4));
    struct Caso
    {
        const char *codigo;
        int vBC; // -1: none
    };
    const Caso casos[] = {{"ab", 1}, {"cd", 2}, {"AB", -1}, {"ab ", -1}, {" ab", -1}, {"", 4}, {"x", -1}};
    for (const Caso &c : casos) {
        TProdutoAdicao *a = info.FLocalizaProduto(QString::fromLatin1(c.codigo));
        if (c.vBC < 0)
            EXPECT_EQ(a, nullptr) << '"' << c.codigo << '"';
        else {
            ASSERT_NE(a, nullptr) << '"' << c.codigo << '"';
            EXPECT_EQ(a->vBC, Decimal(c.vBC)) << '"' << c.codigo << '"';
        }
    }
}

TEST(InfoImportacaoNFE, LimpaGuardaADeclaracaoEDestruirLiberaTudo)
{
    // Run under the address sanitizer, a leak of any addition fails this test.
    auto info = TInfoImportacaoNFE::CreateNF(QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("V"),
                                             QStringLiteral("77"));
    info->nDI = 1234567890;
    info->dDI = QDate(2011, 1, 5);
    info->xLocDesemb = QStringLiteral("SANTOS");
    info->UFDesemb = QStringLiteral("SP");
    info->FAdicionaProduto(adicao(QStringLiteral("A")));
    info->FAdicionaProduto(adicao(QStringLiteral("B")));
    info->PLimpa();
    EXPECT_EQ(info->FQuantidade(), 0);
    EXPECT_EQ(info->nDI, 1234567890);
    EXPECT_EQ(info->dDI, QDate(2011, 1, 5));
    EXPECT_EQ(info->xLocDesemb, QStringLiteral("SANTOS"));
    EXPECT_EQ(info->CodPedido, QStringLiteral("77"));
    EXPECT_EQ(info->FAdicionaProduto(adicao(QStringLiteral("C"))), 0);
    info->FAdicionaProduto(adicao(QStringLiteral("D")));
    info.reset();
}

} // namespace
