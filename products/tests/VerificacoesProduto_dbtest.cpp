#include "products/AtividadesNFSe.h"
#include "products/VerificacoesProduto.h"
#include "shell/db/Transacoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace produtos;
using shell::TipoMensagem;

// A small fixture: one group and subgroup, a message, a segment, tax codes, CFOPs, families,
// NFS-e activities, a volume, a service class and two products.
class VerificacoesProduto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        for (const char *s : {
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'GERAL')",
                 "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '002', 'SUB')",
                 "INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO) VALUES ('007', 'ISENTO')",
                 "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('012', 'BEBIDAS')",
                 "UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)",
                 "UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('060') MATCHING (CODTRIBUT)",
                 "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('6102', 'VENDA FORA')",
                 "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5405', 'VENDA ST')",
                 "INSERT INTO FAMILIA (CODIGO, DESCRICAO) VALUES ('07', 'LENTES')",
                 "INSERT INTO FAMILIA (CODIGO, DESCRICAO) VALUES ('23', 'ARMACOES')",
                 "INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, DESCRICAOATIVIDADE, CODIGOLISTASERVICO, "
                 "DESCRICAOLISTASERVICO) VALUES ('4520001', 'LAVAGEM', '14.01', 'LUBRIFICACAO')",
                 "INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, DESCRICAOATIVIDADE, CODIGOLISTASERVICO, "
                 "DESCRICAOLISTASERVICO) VALUES ('4520001', 'LAVAGEM', '14.02', 'LIMPEZA')",
                 "INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, DESCRICAOATIVIDADE, CODIGOLISTASERVICO, "
                 "DESCRICAOLISTASERVICO) VALUES ('4930202', 'FRETE', '16.01', 'TRANSPORTE')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('030012', 'OLEO')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000012', 'FILTRO')",
             })
            cx->executar(QString::fromUtf8(s));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

TEST_F(VerificacoesProduto, CodigoPorNumeracao)
{
    const struct
    {
        const char *digitado;
        int esquema;
        const char *filial, *codigo;
    } casos[] = {
        {"12", 1, "03", "030012"}, {"12", 3, "07", "700012"},      {"12", 0, "03", "000012"},
        {"12", 2, "03", "000012"}, {"1234567", 2, "01", "234567"}, {"991234", 1, "05", "051234"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(
            FCodigoProdutoDigitado(QString::fromLatin1(c.digitado), c.esquema, QString::fromLatin1(c.filial)),
            QString::fromLatin1(c.codigo))
            << c.digitado << " " << c.esquema;

    ParametrosProduto p;
    p.codEmpresa = QStringLiteral("03");
    const struct
    {
        const char *modo;
        int esquema;
        const char *digitado, *mensagem, *fica;
        bool encontrado;
    } chk[] = {
        {"I", 1, "12", "", "030012", true},
        {"I", 2, "12", "Código já cadastrado.", "", true},
        {"I", 2, "13", "", "000013", false},
        {"A", 1, "12", "", "030012", true},
        {"A", 1, "13", "Código não cadastrado.", "", false},
        {"C", 0, "12", "", "000012", true},
        {"A", 0, " ", "Código não pode ficar em branco.", " ", false},
    };
    for (const auto &c : chk) {
        p.esquemaCodigo = c.esquema;
        QString codigo = QString::fromLatin1(c.digitado);
        const ResultadoCodigo r = CodProdExit2(*cx, p, QString::fromLatin1(c.modo), codigo);
        EXPECT_EQ(r.resultado.texto, S(c.mensagem)) << c.modo << c.esquema << c.digitado;
        EXPECT_EQ(r.resultado.aceita(), S(c.mensagem).isEmpty());
        EXPECT_EQ(r.encontrado, c.encontrado) << c.modo << c.esquema << c.digitado;
        EXPECT_EQ(codigo, QString::fromLatin1(c.fica));
    }
}

TEST_F(VerificacoesProduto, CodigosConsultados)
{
    ParametrosProduto p;
    const struct
    {
        const char *qual, *digitado, *mensagem, *fica;
    } casos[] = {
        {"grupo", "1", "", "001"},
        {"grupo", "9", "Grupo não cadastrado.", ""},
        {"grupo", "", "", ""},
        {"subgrupo", "2", "", "002"},
        {"subgrupo", "3", "Subgrupo não cadastrado para grupo.", ""},
        {"mensagem", "7", "", "007"},
        {"mensagem", "8", "Mensagem não cadastrada.", "008"},
        {"mensagem", "", "", ""},
        {"segmento", "12", "", "012"},
        {"segmento", "13", "Segmento não cadastrado.", "013"},
        {"cst", "0", "", "000"},
        {"cst", "60", "", "060"},
        {"cst", "", "Código tributário não pode ficar em branco.", ""},
        {"cst", "999", "Código tributário não cadastrado.", ""},
        // A quote is only a character of the value.
        {"grupo", "1'", "Grupo não cadastrado.", ""},
        {"mensagem", "'", "Mensagem não cadastrada.", "00'"},
    };
    for (const auto &c : casos) {
        QString v = S(c.digitado);
        const QString qual = QString::fromLatin1(c.qual);
        shell::Recusa r;
        if (qual == u"grupo")
            r = CodGrupoExit2(*cx, p, v);
        else if (qual == u"subgrupo")
            r = CodSubGrupoExit2(*cx, QStringLiteral("001"), v);
        else if (qual == u"mensagem")
            r = FValidaMensagem(*cx, v, QStringLiteral("Mensagem00"));
        else if (qual == u"segmento")
            r = FValidaSegmento(*cx, v, QStringLiteral("SegmSubTrib"), SubpaginaSubstituicao);
        else
            r = CTExit2(*cx, v);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.qual << " " << c.digitado;
        EXPECT_EQ(v, S(c.fica)) << c.qual << " " << c.digitado;
    }
    p.usaECommerce = true;
    QString vazio;
    EXPECT_EQ(CodGrupoExit2(*cx, p, vazio).texto, S("Código de grupo não pode ficar em branco."));
    QString seg = QStringLiteral("13");
    EXPECT_EQ(FValidaSegmento(*cx, seg, QStringLiteral("SegmentoIcmDiversos"), SubpaginaPrincipais).pagina,
              S("Dados &Tributários/Dados Principais"));
}

TEST_F(VerificacoesProduto, CfopPadrao)
{
    const QString naoCadastrada =
        S("\" não está cadastrada, por isso não pode ser utilizada. \rFavor utilizar uma "
          "natureza de operação que já esteja cadastrada.");
    const struct
    {
        const char *cfop;
        bool dentro;
        QString mensagem;
    } casos[] = {
        {"6102", true, S("CFOP para dentro do estado, o campo deve começar com 5.")},
        {"5405", false, S("CFOP para fora do estado, o campo deve começar com 6.")},
        {"5405", true, {}},
        {" 6102 ", false, {}},
        {"5102", true, S("A Natureza de Operação \"5102") + naoCadastrada},
        {"", true, S("A Natureza de Operação \"") + naoCadastrada},
        {"5'05", true, S("A Natureza de Operação \"5'05") + naoCadastrada},
    };
    for (const auto &c : casos) {
        const auto r = FValidaCFOP(*cx, QString::fromLatin1(c.cfop), c.dentro);
        EXPECT_EQ(r.texto, c.mensagem) << c.cfop << c.dentro;
        if (r.recusada()) {
            EXPECT_EQ(r.campo, c.dentro ? S("CFOPDentroUF") : S("CFOPForaUF"));
            EXPECT_EQ(r.pagina, S("Dados &Tributários/Outros"));
        }
    }
}

TEST_F(VerificacoesProduto, Csosn)
{
    ParametrosProduto p;
    const struct
    {
        const char *digitado;
        bool exige;
        const char *mensagem, *fica;
    } casos[] = {
        {"102", false, "", "0102"},
        {"0102", true, "", "0102"},
        {"104", false, "Código de CSOSN não cadastrado.", ""},
        {"", false, "", ""},
        {" ", true, "O campo CSOSN não pode ficar em branco.", " "},
    };
    for (const auto &c : casos) {
        p.exigeCsosn = c.exige;
        QString v = QString::fromLatin1(c.digitado);
        EXPECT_EQ(FValidaCsosn(*cx, p, v).texto, S(c.mensagem)) << c.digitado;
        EXPECT_EQ(v, QString::fromLatin1(c.fica));
    }

    // Required only with NF-e in the branch and regime "1".
    const struct
    {
        const char *ambiente, *regime;
        bool exige;
    } regimes[] = {{"1", "1", true}, {"2", "1", true}, {"1", "3", false}, {"", "1", false}};
    for (const auto &c : regimes) {
        cx->executar(QStringLiteral("DELETE FROM PARANFE"));
        cx->executar(
            QStringLiteral(
                "INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) VALUES ('01', :A, :R)"),
            {{"A", QString::fromLatin1(c.ambiente)}, {"R", QString::fromLatin1(c.regime)}});
        EXPECT_EQ(FExigeCsosn(*cx, QStringLiteral("01")), c.exige) << c.ambiente << c.regime;
        EXPECT_FALSE(FExigeCsosn(*cx, QStringLiteral("02")));
        EXPECT_EQ(FCarregaParametrosProduto(*cx, sessao).exigeCsosn, c.exige);
    }
}

TEST_F(VerificacoesProduto, AtividadeNFSeEFamilia)
{
    const struct
    {
        int prefeitura;
        bool lista;
        const char *rotulo;
    } layouts[] = {{0, true, "CNAE"}, {1, false, "Código Serviço"}, {2, true, "CNAE"}, {3, false, "CNAE"}};
    for (const auto &c : layouts) {
        EXPECT_EQ(FListaServicoVisivel(c.prefeitura), c.lista) << c.prefeitura;
        EXPECT_EQ(FRotuloAtividade(c.prefeitura), S(c.rotulo));
    }

    const struct
    {
        const char *atividade, *lista, *mensagem, *atividadeFica, *listaFica;
        bool listaVisivel;
    } casos[] = {
        {"4520001", "14.02", "", "4520001", "14.02", true},
        {"", "14.02", "Informe o código de atividade para o serviço.", "", "14.02", true},
        {"9999999", "", "Código de atividade não cadastrado.", "", "", true},
        {"4520001", "", "Informe o código da lista de serviços.", "4520001", "", true},
        // an item that belongs to another activity
        {"4520001", "16.01", "Código de lista de serviços não cadastrado para a atividade informada.",
         "4520001", "", true},
        // layouts 1 and 3: only the activity is asked for
        {"4520001", "", "", "4520001", "", false},
        {"4520001'", "", "Código de atividade não cadastrado.", "", "", false},
    };
    for (const auto &c : casos) {
        QString a = QString::fromLatin1(c.atividade), l = QString::fromLatin1(c.lista);
        shell::Recusa r = FValidaAtividadeNFSe(*cx, true, a);
        if (r.aceita())
            r = FValidaListaServicoNFSe(*cx, c.listaVisivel, a, l);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.atividade << " " << c.lista;
        EXPECT_EQ(a, QString::fromLatin1(c.atividadeFica));
        EXPECT_EQ(l, QString::fromLatin1(c.listaFica));
    }
    QString vazia, item = QStringLiteral("14.01");
    EXPECT_EQ(FValidaListaServicoNFSe(*cx, true, vazia, item).texto,
              S("Informe o CNAE antes de informar o código da lista de serviços."));
    const auto silenciosa = FValidaAtividadeNFSe(*cx, true, vazia, true);
    EXPECT_FALSE(silenciosa.aceita());
    EXPECT_TRUE(silenciosa.texto.isEmpty());
    EXPECT_TRUE(FValidaAtividadeNFSe(*cx, false, vazia).aceita());
    const auto itens = PCarregaListaServicos(*cx, QStringLiteral("4520001"));
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[1].first, QStringLiteral("14.02"));

    ParametrosProduto p;
    EXPECT_EQ(FValidaAtividadeServico(p, "", "").texto, S("Atividade NFS-e não pode ficar em branco."));
    EXPECT_EQ(FValidaAtividadeServico(p, "4520001", "0").texto,
              S("Na lista de serviço, em Atividade NFS-e, não pode ter valor zero."));
    p.prefeitura = 1;
    EXPECT_TRUE(FValidaAtividadeServico(p, "4520001", "0").aceita());

    const struct
    {
        const char *familia;
        bool otica, habilitado;
        const char *mensagem, *fica;
    } familias[] = {
        {"7", false, true, "", "07"},
        {"123", false, true, "", "23"},
        {"99", false, true, "Família não cadastrada.", ""},
        {"", false, true, "", ""},
        {"", true, true, "O campo família não pode ficar em branco.", ""},
        {"7", true, false, "O campo família não pode ficar em branco.", ""},
        {"7'", false, true, "Família não cadastrada.", ""},
    };
    for (const auto &c : familias) {
        p.modoOtica = c.otica;
        QString f = QString::fromLatin1(c.familia);
        EXPECT_EQ(FValidaFamilia(*cx, p, c.habilitado, f).texto, S(c.mensagem)) << c.familia << c.otica;
        EXPECT_EQ(f, QString::fromLatin1(c.fica));
    }
    p.modoOtica = true;
    QString f;
    EXPECT_TRUE(FValidaFamilia(*cx, p, true, f, true).texto.isEmpty());
}

TEST_F(VerificacoesProduto, ParametrosLidos)
{
    cx->executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1')"));
    const ParametrosProduto p = FCarregaParametrosProduto(*cx, sessao);
    EXPECT_TRUE(p.usaNFSe);
    EXPECT_FALSE(p.usaNFe);
    EXPECT_EQ(p.codEmpresa, QStringLiteral("01"));
    EXPECT_FALSE(p.geraProdutoDoServico);
    // The related-product offer is one installation variant.
    sessao.VariantesInstalacao = QStringList{VarianteProdutoRelacionado};
    EXPECT_TRUE(FCarregaParametrosProduto(*cx, sessao).geraProdutoDoServico);
}

} // namespace

namespace {

TEST_F(VerificacoesProduto, PesquisaDeAtividade)
{
    cx->executar(
        S("INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, DESCRICAOATIVIDADE, CODIGOLISTASERVICO) VALUES "
          "('8121400', 'Limpeza de prédios', '7.10')"));
    TAtividadesNFSe a;
    a.carrega(*cx);
    ASSERT_EQ(a.linhas().size(), 4u);
    EXPECT_EQ(a.linhas()[0].DescricaoAtividade, S("FRETE"));
    const struct
    {
        const char *texto;
        bool porDescricao;
        int atual, esperado;
    } casos[] = {
        {"LIMP", true, 0, 3}, // any letter case
        {"lav", true, 0, 1},  {"45", false, 3, 1},   {"XYZ", true, 2, 2},
        {"", false, 2, 2},    {"LIMP", false, 0, 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(a.localiza(S(c.texto), c.porDescricao, c.atual), c.esperado) << c.texto;
    EXPECT_EQ(TAtividadesNFSe::colunas(0).size(), 5);
    EXPECT_EQ(TAtividadesNFSe::colunas(1),
              (QStringList{S("Código Atividade"), S("Descrição Atividade"), S("Alíquota ISS")}));
    EXPECT_EQ(TAtividadesNFSe::colunas(3).size(), 3);

    // Leaving without a choice keeps the product's codes; a choice gives both, the list item too
    // where its columns are hidden.
    QString atividade = QStringLiteral("4520001"), lista = QStringLiteral("14.01");
    PSelecionaAtividade(std::nullopt, atividade, lista);
    EXPECT_EQ(atividade, QStringLiteral("4520001"));
    EXPECT_EQ(lista, QStringLiteral("14.01"));
    PSelecionaAtividade(a.linhas()[0], atividade, lista);
    EXPECT_EQ(atividade, QStringLiteral("4930202"));
    EXPECT_EQ(lista, QStringLiteral("16.01"));
}

} // namespace
