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

// The layout a description declares: pages and groups in one run of fields each, its own buttons
// named apart from the machine's, on F-keys the machine leaves free, on pages that exist; a bar of
// its own with each machine button once, on keys of F1..F12 apart, Ok, Cancelar and Sair in it, its
// own buttons that exist and sit nowhere else, transitions only through the buttons it has, and
// search columns that are fields.
TEST(Cadastros, AVerificacaoApontaOsDefeitosDaDisposicao)
{
    const auto campo = [](const char *nome, const char *grupo, const char *pagina) {
        return CampoCadastro{.campo = QLatin1String(nome),
                             .largura = 10,
                             .rotulo = QLatin1String(nome),
                             .grupo = QLatin1String(grupo),
                             .pagina = QLatin1String(pagina)};
    };
    const auto sub = [&campo](const char *nome, const char *grupo, const char *pagina,
                              const char *subpagina) {
        CampoCadastro c = campo(nome, grupo, pagina);
        c.subpagina = QLatin1String(subpagina);
        return c;
    };
    const auto botao = [](const char *nome, int tecla, const char *pagina = "") {
        return BotaoCadastro{.nome = QLatin1String(nome),
                             .legenda = QStringLiteral("&Botão"),
                             .tecla = tecla,
                             .pagina = QLatin1String(pagina)};
    };
    struct Caso
    {
        const char *nome;
        std::vector<CampoCadastro> campos;
        std::vector<BotaoCadastro> botoes;
        QStringList problemas;
        std::vector<BotaoBarra> barra = {};
        std::vector<TransicaoCadastro> transicoes = {};
        QStringList colunasPesquisa = {};
        std::vector<GrupoSobreposto> sobrepostos = {};
    };
    using B = Botao;
    using E = EstadoCadastro;
    const std::vector<Caso> casos = {
        {"pages, groups and buttons in order",
         {campo("A", "G1", "P1"), campo("B", "G1", "P1"), campo("C", "", "P1"), campo("D", "G1", "P2")},
         {botao("BtUm", 7, "P1"), botao("BtDois", 0), botao("BtTres", 0, "P2"), botao("BtQuatro", 12)},
         {}},
        {"a group split by a field outside it",
         {campo("A", "G1", ""), campo("B", "", ""), campo("C", "G1", "")},
         {},
         {QStringLiteral("grupo G1 dividido por outros campos")}},
        {"a page split by another page",
         {campo("A", "", "P1"), campo("B", "", "P2"), campo("C", "", "P1")},
         {},
         {QStringLiteral("página P1 dividida por outros campos")}},
        {"pages within a page, each in one run, a group again on the next one, a button at the foot of one",
         {campo("A", "", "P1"), sub("B", "G1", "P1", "S1"), sub("C", "", "P1", "S2"),
          sub("D", "G1", "P1", "S2"), sub("E", "", "P2", "S1")},
         {botao("BtUm", 0, "P1/S2")},
         {}},
        {"a page within a page split by another, and one outside any page",
         {sub("A", "", "P1", "S1"), sub("B", "", "P1", "S2"), sub("C", "G1", "P1", "S1"),
          sub("D", "", "", "S3")},
         {botao("BtUm", 0, "P1/S9")},
         {QStringLiteral("página P1/S1 dividida por outros campos"),
          QStringLiteral("página S3 fora de uma página"),
          QStringLiteral("botão BtUm: página P1/S9 inexistente")}},
        {"groups over their page: one of fields going back to a field outside it, one of none, one going "
         "back to its own field",
         {campo("A", "", "P1"), campo("B", "G1", "P1"), campo("C", "G2", "P1")},
         {},
         {QStringLiteral("grupo sobreposto G9 sem campos"),
          QStringLiteral("grupo sobreposto G2: volta a C, campo fora dele inexistente")},
         {},
         {},
         {},
         {{.grupo = QStringLiteral("G1"), .volta = QStringLiteral("A")},
          {.grupo = QStringLiteral("G9")},
          {.grupo = QStringLiteral("G2"), .volta = QStringLiteral("C")}}},
        {"buttons that clash",
         {campo("A", "", "P1")},
         {botao("BtOk", 0), botao("", 0), botao("BtUm", 3), botao("BtUm", 7), botao("BtDois", 7),
          botao("BtTres", 13), botao("BtQuatro", 10, "P9")},
         {QStringLiteral("botão BtOk: nome repetido"), QStringLiteral("botão &Botão sem nome"),
          QStringLiteral("botão BtUm: tecla F3 já usada"), QStringLiteral("botão BtUm: nome repetido"),
          QStringLiteral("botão BtDois: tecla F7 já usada"),
          QStringLiteral("botão BtTres: tecla F13 inexistente"),
          QStringLiteral("botão BtQuatro: página P9 inexistente")}},
        {"a bar of its own: no Consulta, a button of the register's on the F9 Ok does not take",
         {campo("A", "", "")},
         {botao("BtCopiar", 9)},
         {},
         {{B::Incluir, QStringLiteral("&Inclusão"), QStringLiteral("BtInc")},
          {B::Alterar},
          {B::Pesquisa, QStringLiteral("&Pesquisar"), QStringLiteral("BtPesq")},
          {.proprio = QStringLiteral("BtCopiar")},
          {B::Ok, {}, {}, {}, 0},
          {B::Cancelar},
          {B::Sair}},
         {{E::Ocioso, B::Incluir, ModoTela::Inclusao},
          {E::PesquisaEscolhida, B::Alterar, ModoTela::Alteracao}},
         {QStringLiteral("CODIGO"), QStringLiteral("A")}},
        {"a bar that clashes",
         {campo("A", "", "P1")},
         {botao("BtUm", 3, "P1")},
         {QStringLiteral("botão BtInc: nome repetido"), QStringLiteral("barra: botão BtInc repetido"),
          QStringLiteral("botão BtLista: tecla F13 inexistente"),
          QStringLiteral("barra: botão BtNada inexistente"),
          QStringLiteral("botão BtUm: na barra e na página P1"),
          QStringLiteral("botão BtAlterar: tecla F2 já usada"), QStringLiteral("barra sem BtOk"),
          QStringLiteral("barra sem BtCancelar"), QStringLiteral("barra sem BtSair"),
          QStringLiteral("transição pelo botão BtConsulta, que a barra não tem"),
          QStringLiteral("coluna de pesquisa Z não é campo do cadastro")},
         {{B::Incluir, {}, QStringLiteral("BtInc")},
          {B::Incluir},
          {B::Alterar, {}, {}, {}, 2},
          {B::Excluir, {}, QStringLiteral("BtInc")},
          {B::Lista, {}, {}, {}, 13},
          {.proprio = QStringLiteral("BtNada")},
          {.proprio = QStringLiteral("BtUm")}},
         {{E::Ocioso, B::Consulta, ModoTela::Consulta}},
         {QStringLiteral("Z")}},
    };
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const Caso &caso : casos) {
        const DescricaoCadastro d{
            .nomeForm = QStringLiteral("FDisposicao"),
            .tabela = QStringLiteral("TABELANOVA"),
            .chave = {.campo = QStringLiteral("CODIGO"), .tipo = TipoCampo::Codigo, .largura = 3},
            .campos = caso.campos,
            .botoes = caso.botoes,
            .barra = caso.barra,
            .transicoes = caso.transicoes,
            .colunasPesquisa = caso.colunasPesquisa,
            .sobrepostos = caso.sobrepostos,
        };
        EXPECT_EQ(FVerificaDisposicao(d), caso.problemas) << caso.nome;
        // The structural check reports them with the schema's.
        EXPECT_EQ(FVerificaCadastro(*c, d),
                  caso.problemas + QStringList{QStringLiteral("TABELANOVA: tabela inexistente")})
            << caso.nome;
    }
}
