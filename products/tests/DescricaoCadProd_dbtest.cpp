#include "products/DescricaoCadProd.h"
#include "products/ProdutoModelo.h"
#include "products/VerificacoesProduto.h"
#include "shell/db/Transacoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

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
    std::vector<shell::CampoCadastro> campos{descricaoCadProd().chave};
    campos.insert(campos.end(), descricaoCadProd().campos.begin(), descricaoCadProd().campos.end());
    for (const shell::CampoCadastro &c : campos) {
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
    EXPECT_EQ(FCampoCadProd(QStringLiteral("CodProd")), &descricaoCadProd().chave);
}

// The bar places every button of the form's own once, besides the machine's, in two rows of eleven
// (the e-commerce data and the settings the last of each), and the layout check finds nothing wrong
// with it (no F-key twice, every own button placed).
TEST(DescricaoCadProd, BarraComOsBotoesDoForm)
{
    const shell::DescricaoCadastro &d = descricaoCadProd();
    ASSERT_EQ(d.barra.size(), 22u);
    EXPECT_EQ(d.botoesPorLinha, 11);
    EXPECT_EQ(d.barra[10].proprio, QStringLiteral("btDadosECommerce"));
    EXPECT_EQ(d.barra[21].proprio, QStringLiteral("BtConfig"));
    std::set<QString> proprios;
    for (const shell::BotaoBarra &b : d.barra) {
        if (!b.proprio.isEmpty()) {
            EXPECT_TRUE(proprios.insert(b.proprio).second) << b.proprio.toStdString();
        }
    }
    // Every own button in the bar, but the small ones beside their fields and those on their pages.
    std::set<QString> aoLado, naPagina;
    for (const shell::BotaoCadastro &b : d.botoes) {
        if (!b.aoLadoDe.isEmpty())
            aoLado.insert(b.nome);
        if (!b.pagina.isEmpty())
            naPagina.insert(b.nome + u'@' + b.pagina);
    }
    std::set<QString> esperados{QStringLiteral("btIncluiFamilia"), QStringLiteral("BtPesqAtividadeNFSe"),
                                QStringLiteral("btIncluiFornece")};
    for (const char *inclui :
         {"BtIncluiGrupo", "BtIncluiSubGrupo", "BtIncluiLocal", "BtIncluiClassific", "BtIncluiFabric",
          "BtIncluiMenTb1", "BtIncluiMenTb2", "BtIncluiMenTb3", "BtIncluiMenTb4", "BtIncluiMenTb5",
          "BtIncluiMenTb6", "BtIncluiSegmento1", "BtIncluiSegmento2", "BtIncluiSegmento3"})
        esperados.insert(QLatin1String(inclui));
    EXPECT_EQ(aoLado, esperados);
    const QString iniciais = PaginaIniciais, principais = PaginaTributarios + u'/' + SubpaginaPrincipais;
    EXPECT_EQ(naPagina,
              (std::set<QString>{
                  QStringLiteral("btGrade@") + iniciais, QStringLiteral("btGradeBaixar@") + iniciais,
                  QStringLiteral("CalculaReferencia@") + iniciais, QStringLiteral("BtUnidSaida@") + iniciais,
                  QStringLiteral("btProdBaixa@") + iniciais, QStringLiteral("btIcmsPorEmpresa@") + principais,
                  QStringLiteral("BtOutrasTribut@") + principais}));
    EXPECT_EQ(proprios.size() + aoLado.size() + naPagina.size(), d.botoes.size());
    // Each page one run of fields, the tax tabs inside their page and the group over the main one.
    EXPECT_EQ(shell::FVerificaDisposicao(d), QStringList());
}

} // namespace

// Every field the form checks when it is left with Enter carries its check in the description; one
// without would be left unchecked, and Ok would let its value through.
TEST(DescricaoCadProd, CamposVerificadosTemSuaChecagem)
{
    const char *verificados[] = {"CodProd",
                                 "Referencia",
                                 "TipoProd",
                                 "CodGrupo",
                                 "CodSubGrupo",
                                 "Descricao",
                                 "Descricao2",
                                 "Descricao3",
                                 "UnidadeEnt",
                                 "UnidadeSaida",
                                 "FatorConversao",
                                 "MultDivide",
                                 "FatorConvBaixa",
                                 "MultDivBaixa",
                                 "Fracionado",
                                 "LimFimLoteEntrega",
                                 "CodProdBaixa",
                                 "CodLocal",
                                 "ControleSerie",
                                 "ControleLote",
                                 "ControleReceituario",
                                 "CodClasFis",
                                 "CodGeneroItem",
                                 "SubsTrib",
                                 "CodTribut00",
                                 "Mensagem00",
                                 "Mensagem01",
                                 "Mensagem02",
                                 "Mensagem03",
                                 "MensagemDiversos",
                                 "MensagemDiversos2",
                                 "SegmSubTrib",
                                 "SegmentoIcmDiversos",
                                 "SegmentoIcmLucro",
                                 "PercIVA",
                                 "CFOPDentroUF",
                                 "CFOPForaUF",
                                 "CodFamilia",
                                 "CodCsosn",
                                 "PrecoMaxVenda",
                                 "CstPis",
                                 "AliqPis",
                                 "CstCofins",
                                 "AliqCofins",
                                 "CodFabric",
                                 "CodVolume",
                                 "CodTipoServico",
                                 "CodigoAtividadeNFSe",
                                 "CodigoListaServicoNFSe",
                                 "Preco",
                                 "Preco2",
                                 "Preco3",
                                 "Preco4",
                                 "RefFabricante",
                                 "Garantia",
                                 "edCodFornec",
                                 "ContaCxa"};
    for (const char *nome : verificados) {
        const shell::CampoCadastro *c = FCampoCadProd(QLatin1String(nome));
        ASSERT_NE(c, nullptr) << nome;
        EXPECT_TRUE(static_cast<bool>(c->verificaNoContexto)) << nome;
    }
}

// A check the form runs hands back what the field and the list beside it show: a kind not listed is
// emptied in the field and its list, and the warranty keeps what was typed while refusing letters.
TEST(DescricaoCadProd, ChecagemDizOQueOCampoMostra)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    ParametrosProduto p;
    ProdutoModelo m;
    EstadoProduto e;
    ContextoCampoProduto contexto(*cx, p, m, e);
    std::map<QString, QString> aoLado;
    contexto.mostra = [&](const QString &controle, const QString &texto) { aoLado[controle] = texto; };

    // The kind typed, accepted, and the one shown by the field and its list.
    const struct
    {
        const char *digitado;
        bool aceito;
        const char *mostrado;
    } tipos[] = {{"P", true, "P"}, {"S", true, "S"}, {"X", false, ""}};
    for (const auto &t : tipos) {
        m.TipoProd = QLatin1String(t.digitado);
        aoLado.clear();
        const shell::VerificacaoNoContexto v = FCampoCadProd(QStringLiteral("TipoProd"))
                                                   ->verificaNoContexto(contexto, QLatin1String(t.digitado));
        EXPECT_EQ(v.recusa.aceita(), t.aceito) << t.digitado;
        EXPECT_EQ(v.valor, std::optional<QString>(QLatin1String(t.mostrado))) << t.digitado;
        EXPECT_EQ(aoLado[S("MostraTipoProd")], QLatin1String(t.mostrado)) << t.digitado;
    }

    const shell::VerificacaoNoContexto garantia =
        FCampoCadProd(QStringLiteral("Garantia"))->verificaNoContexto(contexto, QStringLiteral("AB"));
    EXPECT_TRUE(garantia.recusa.recusada());
    EXPECT_EQ(garantia.valor, std::optional<QString>(S("AB")));
}
