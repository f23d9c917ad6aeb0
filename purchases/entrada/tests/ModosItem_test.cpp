#include "purchases/entrada/ModosItem.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using compras::OperacaoEntrada;
using shell::ModoTela;

namespace {

EntradaProdutos entrada()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("CAIXA");
    s.DataMovAtual = QStringLiteral("15/03/2026");
    compras::ParametrosEntradaProdutos p;
    p.periodoFiscal = {true, QDate(2026, 3, 1), QDate(2026, 3, 31)};
    EntradaProdutos e(s, p, QStringLiteral("3"));
    e.PHabilitaOpcao();
    return e;
}

void cabecalho(EntradaProdutos &e)
{
    e.defineTexto(QStringLiteral("NumeroNf"), QStringLiteral("123456789"));
    e.defineTexto(QStringLiteral("CodFornec"), QStringLiteral("000012"));
}

OperacaoEntrada operacao(const char *coluna = nullptr)
{
    OperacaoEntrada o;
    if (coluna)
        o.colunas.insert(QString::fromLatin1(coluna), QStringLiteral("S"));
    return o;
}

} // namespace

TEST(ModosItem, InclusaoPedeOCabecalhoPrimeiro)
{
    for (const char *faltando : {"NumeroNf", "CodFornec"}) {
        auto e = entrada();
        cabecalho(e);
        e.defineTexto(QString::fromLatin1(faltando), QString());
        e.pagina = compras::PaginaEntrada::Itens;
        const auto r = compras::BtIncItensClick(e);
        EXPECT_EQ(r.recusa.texto, QStringLiteral("Informar primeiro os dados do cabeçalho.")) << faltando;
        EXPECT_EQ(e.pagina, compras::PaginaEntrada::Cabecalho);
        EXPECT_EQ(e.modoItem, ModoTela::Nenhum);
    }
    auto e = entrada();
    cabecalho(e);
    e.defineTexto(QStringLiteral("ValorStFora"), QStringLiteral("7,20"));
    EXPECT_TRUE(compras::BtIncItensClick(e).recusa.aceita());
    EXPECT_EQ(e.modoItem, ModoTela::Inclusao);
    EXPECT_TRUE(e.campo(QStringLiteral("BtFinalizaNf")).habilitado);
    EXPECT_EQ(e.texto(QStringLiteral("ValorStFora")), QStringLiteral("0"));
}

TEST(ModosItem, AlteracaoEExclusaoSoComItensDaEntrada)
{
    for (const char *coluna : {"DEVCONSIG", "ENTCONSIG"}) {
        auto e = entrada();
        cabecalho(e);
        EXPECT_EQ(compras::BtAltItensClick(e, operacao(coluna), true).recusa.texto,
                  QStringLiteral("Esta nota não pode ser alterada, pois ela utiliza consignação."));
        EXPECT_EQ(e.modoItem, ModoTela::Nenhum);
    }
    auto e = entrada();
    cabecalho(e);
    EXPECT_EQ(compras::BtAltItensClick(e, operacao(), false).recusa.texto,
              QStringLiteral("Não existem itens cadastrados."));
    EXPECT_EQ(compras::BtExcItensClick(e, false).recusa.texto,
              QStringLiteral("Não existem itens cadastrados."));
    EXPECT_EQ(e.modoItem, ModoTela::Nenhum);
    EXPECT_TRUE(compras::BtAltItensClick(e, operacao(), true).recusa.aceita());
    EXPECT_EQ(e.modoItem, ModoTela::Alteracao);
    // A product typed is looked up by the item check itself.
    e = entrada();
    cabecalho(e);
    e.defineTexto(QStringLiteral("CodProd"), QStringLiteral("000123"));
    EXPECT_TRUE(compras::BtExcItensClick(e, false).recusa.aceita());
    EXPECT_EQ(e.modoItem, ModoTela::Exclusao);
}

TEST(ModosItem, LimparOItem)
{
    auto e = entrada();
    for (const char *n : {"CodProd", "Quantidade", "PrecoNf", "CT", "LucroST", "AcrescimoCusto", "CFOP"})
        e.defineTexto(QString::fromLatin1(n), QStringLiteral("1"));
    e.campo(QStringLiteral("Substrib")).marcado = true;
    e.campo(QStringLiteral("chbStFora")).marcado = true;
    e.campo(QStringLiteral("chbStFora")).habilitado = true;
    e.campo(QStringLiteral("VlrAliqSt")).texto = QStringLiteral("18");
    e.campo(QStringLiteral("VlrAliqSt")).habilitado = true;
    e.campo(QStringLiteral("lbGradeEspecial")).visivel = true;
    e.campo(QStringLiteral("CT")).visivel = false;
    compras::PLimpaItens(e);
    for (const char *n : {"CodProd", "Quantidade", "PrecoNf", "CT", "LucroST", "AcrescimoCusto"})
        EXPECT_TRUE(e.texto(QString::fromLatin1(n)).isEmpty()) << n;
    EXPECT_EQ(e.texto(QStringLiteral("CFOP")), QStringLiteral("1")); // disabled: kept
    EXPECT_FALSE(e.campo(QStringLiteral("Substrib")).marcado);
    EXPECT_FALSE(e.campo(QStringLiteral("chbStFora")).marcado);
    EXPECT_FALSE(e.campo(QStringLiteral("chbStFora")).habilitado);
    EXPECT_EQ(e.texto(QStringLiteral("VlrAliqSt")), QStringLiteral("0"));
    EXPECT_FALSE(e.campo(QStringLiteral("VlrAliqSt")).habilitado);
    EXPECT_FALSE(e.campo(QStringLiteral("lbGradeEspecial")).visivel);
    EXPECT_TRUE(e.campo(QStringLiteral("CT")).visivel);
}
