#include "products/DescricaoCadProd.h"
#include "products/ProdutoModelo.h"
#include "shell/db/Transacoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <set>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

// The product form's fields against a new database: a column misspelt in the description would be
// neither shown nor saved, a text wider than its column refused by the database on saving, a list
// over a missing table would fail when it drops down.
TEST(DescricaoCadProd, CamposEListasExistemNoBanco)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    std::set<QString> nomes;
    for (const shell::CampoCadastro &c : descricaoCadProd().campos) {
        const std::string nome = c.nome.toStdString();
        EXPECT_FALSE(c.nome.isEmpty()) << c.campo.toStdString();
        EXPECT_TRUE(nomes.insert(c.nome).second) << "control name twice: " << nome;
        const QString tabela = colunasProdutoModelo().contains(c.campo)   ? QStringLiteral("PRODUTO")
                               : colunasDetalheModelo().contains(c.campo) ? QStringLiteral("PRODUTODETALHE")
                                                                          : QString();
        if (!tabela.isEmpty()) {
            const std::string coluna = (tabela + u'.' + c.campo).toStdString();
            EXPECT_TRUE(shell::FExisteCampo(*cx, tabela, c.campo)) << coluna;
            // A number column (GARANTIA) has no character length.
            const int largura = shell::FLarguraCampo(*cx, tabela, c.campo);
            if (c.tipo == shell::TipoCampo::Texto && c.largura > 0 && largura > 0) {
                EXPECT_LE(c.largura, largura) << coluna;
            }
        }
        if (c.pesquisa) {
            for (const QString &coluna : {c.pesquisa->campoChave, c.pesquisa->campoDescricao}) {
                EXPECT_TRUE(shell::FExisteCampo(*cx, c.pesquisa->tabela, coluna))
                    << nome << ": " << (c.pesquisa->tabela + u'.' + coluna).toStdString();
            }
        }
    }
    EXPECT_EQ(FCampoCadProd(QStringLiteral("CodClasFis"))->pesquisa->campoDescricao, S("CODIGONCM"));
    EXPECT_EQ(FCampoCadProd(QStringLiteral("Inexistente")), nullptr);
}

// The bar places every button of the form's own once, besides the machine's, in two rows of ten,
// and the layout check finds nothing wrong with it (no F-key twice, every own button placed).
TEST(DescricaoCadProd, BarraComOsBotoesDoForm)
{
    const shell::DescricaoCadastro &d = descricaoCadProd();
    EXPECT_EQ(d.barra.size(), 20u);
    EXPECT_EQ(d.botoesPorLinha, 10);
    std::set<QString> proprios;
    for (const shell::BotaoBarra &b : d.barra) {
        if (!b.proprio.isEmpty()) {
            EXPECT_TRUE(proprios.insert(b.proprio).second) << b.proprio.toStdString();
        }
    }
    EXPECT_EQ(proprios.size(), d.botoes.size());
    // The pages are not yet one run of fields each (Enter walks every input before the marks, the
    // group over the main tax page after the substitution page), so the form lays them out itself;
    // nothing else is wrong.
    for (const QString &p : shell::FVerificaDisposicao(d)) {
        EXPECT_TRUE(p.startsWith(u"página ") && p.endsWith(u" dividida por outros campos"))
            << p.toStdString();
    }
}

} // namespace
