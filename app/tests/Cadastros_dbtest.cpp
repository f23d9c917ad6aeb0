#include "app/Areas.h"
#include "registers/CadastrosEmpresa.h"
#include "registers/Parceiros.h"
#include "shell/cadastro/Cadastro.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace shell;

namespace {

bool naLista(const std::vector<const DescricaoCadastro *> &lista, const DescricaoCadastro &d)
{
    return std::find(lista.begin(), lista.end(), &d) != lista.end();
}

QString juntas(const QStringList &linhas)
{
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

// The one structural test: every register of every area, as the program registers them, against
// the schema the update steps build.
TEST(Cadastros, TodosOsCadastrosDoProgramaCombinamComOEsquema)
{
    app::registraAreas();
    const auto lista = todosCadastros();
    // Each area's registration reached the list, once however often it runs.
    EXPECT_TRUE(naLista(lista, cadastros::descricaoFiliais()));
    EXPECT_TRUE(naLista(lista, cadastros::descricaoCidades()));
    app::registraAreas();
    EXPECT_EQ(todosCadastros().size(), lista.size());

    teste::BancoTeste banco;
    auto c = banco.conectar();
    const QStringList problemas = FVerificaCadastros(*c, lista);
    EXPECT_TRUE(problemas.isEmpty()) << juntas(problemas).toStdString();
}

// A register whose table or column the steps do not create, or that reuses another's form name,
// fails the structural test, and the others still pass.
TEST(Cadastros, CadastroSemTabelaOuCampoReprovaOTesteEstrutural)
{
    app::registraAreas();
    static const DescricaoCadastro semTabela{
        .nomeForm = QStringLiteral("FSemTabela"),
        .tabela = QStringLiteral("TABELANOVA"),
        .chave = {.campo = QStringLiteral("CODIGO"), .tipo = TipoCampo::Codigo, .largura = 3},
    };
    static const DescricaoCadastro semCampo{
        .nomeForm = QStringLiteral("FSemCampo"),
        .tabela = QStringLiteral("CAUSINV"),
        .chave = {.campo = QStringLiteral("CODCAUSA"), .tipo = TipoCampo::Codigo, .largura = 3},
        .campos = {{.campo = QStringLiteral("CAMPONOVO"), .rotulo = QStringLiteral("Novo")}},
    };
    DescricaoCadastro mesmoNome = semCampo;
    mesmoNome.nomeForm = cadastros::descricaoFiliais().nomeForm.toLower();
    mesmoNome.campos.clear();

    auto lista = todosCadastros();
    lista.insert(lista.end(), {&semTabela, &semCampo, &mesmoNome});
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const QStringList problemas = FVerificaCadastros(*c, lista);
    EXPECT_EQ(problemas, (QStringList{QStringLiteral("FSemTabela: TABELANOVA: tabela inexistente"),
                                      QStringLiteral("FSemCampo: CAUSINV.CAMPONOVO: campo inexistente"),
                                      mesmoNome.nomeForm + QStringLiteral(": nome de formulário repetido")}))
        << juntas(problemas).toStdString();
}

// The checks of one description.
TEST(Cadastros, AVerificacaoApontaOsDefeitos)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    static const PesquisaCampo semTabela{QStringLiteral("NADA"), QStringLiteral("COD"),
                                         QStringLiteral("DESCR")};
    DescricaoCadastro d{
        .nomeForm = QStringLiteral("FErrado"),
        .tabela = QStringLiteral("PRODGRADE"),
        .chave = {.campo = QStringLiteral("CODPROD"), .tipo = TipoCampo::Codigo, .largura = 8},
        .campos = {{.campo = QStringLiteral("INEXISTENTE")},
                   {.campo = QStringLiteral("CODGRADE"),
                    .tipo = TipoCampo::Pesquisa,
                    .largura = 4,
                    .pesquisa = &semTabela}},
    };
    const QStringList p = FVerificaCadastro(*c, d);
    EXPECT_EQ(p.size(), 4) << juntas(p).toStdString();
    EXPECT_TRUE(p.filter(QStringLiteral("INEXISTENTE")).size() == 1);
    EXPECT_TRUE(p.filter(QStringLiteral("deveria ser 6")).size() == 1);
    EXPECT_TRUE(p.filter(QStringLiteral("coluna de 6")).size() == 1);
    EXPECT_TRUE(p.filter(QStringLiteral("NADA")).size() == 1);
    d.tabela = QStringLiteral("SEMTABELA");
    EXPECT_EQ(FVerificaCadastro(*c, d).size(), 1);
}
