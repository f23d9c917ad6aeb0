#include "app/Areas.h"
#include "registers/CadastrosEmpresa.h"
#include "registers/Parceiros.h"
#include "shell/cadastro/ListaCadastro.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

using Textos = std::vector<std::pair<int, QString>>;

QString juntas(const QStringList &linhas)
{
    return linhas.join(QLatin1Char('\n'));
}

// One register of each kind: the rows it gets, the title it prints under and the lines of the
// first row inserted (the second line, when the listing has two).
struct CasoListagem
{
    const DescricaoCadastro &(*descricao)();
    std::vector<const char *> insercoes;
    QString titulo;
    Textos linha;
    Textos segunda{};
};

} // namespace

// Every register of the program has a listing, and its columns are in its table.
TEST(ListasCadastros, TodoCadastroTemListagemComCamposDaTabela)
{
    app::registraAreas();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    QStringList problemas;
    for (const DescricaoCadastro *d : todosCadastros())
        for (const QString &p : FVerificaListaCadastro(*c, *d))
            problemas << d->nomeForm + QStringLiteral(": ") + p;
    EXPECT_TRUE(problemas.isEmpty()) << juntas(problemas).toStdString();
}

TEST(ListasCadastros, ListagemDeCadaCadastroImprimeSeusRegistros)
{
    const std::vector<CasoListagem> casos{
        {&cadastros::descricaoEstados,
         {"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('ZZ', 17.5)"},
         QStringLiteral("CADASTRO DE ESTADOS"),
         {{0, QStringLiteral("ZZ")}, {10, QStringLiteral("17,50")}}},
        {&cadastros::descricaoBairros,
         {"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('99001', 'GOIANIA', 'GO')",
          "INSERT INTO BAIRROS (CODBAIRRO, CODCIDADE, NOMEBAIRRO, FRETE) VALUES ('999999', '99001', "
          "'CENTRO', 5)"},
         QStringLiteral("CADASTRO DE BAIRROS"),
         {{0, QStringLiteral("999999")},
          {8, QStringLiteral("CENTRO")},
          {50, QStringLiteral("99001")},
          {57, QStringLiteral("GOIANIA")},
          {90, QStringLiteral("5,00")}}},
        {&cadastros::descricaoTiposOperacao,
         {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, ATUALEST, GERAREC, GERAPAGAR, "
          "INTCXA) "
          "VALUES ('999', 'VENDA BALCAO', '2', '5102/6102', 'S', 'S', 'S', 'N', '1')"},
         QStringLiteral("CADASTRO DE TIPOS DE OPERAÇÕES"),
         {{0, QStringLiteral("999")},
          {8, QStringLiteral("VENDA BALCAO")},
          {60, QStringLiteral("2")},
          {66, QStringLiteral("5102/6102")},
          {77, {}},
          {88, QStringLiteral("S")},
          {95, QStringLiteral("S")},
          {104, QStringLiteral("S")},
          {113, QStringLiteral("N")},
          {120, QStringLiteral("1")}}},
        {&cadastros::descricaoFormasPgto,
         {"INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('99', 'DINHEIRO', 1)"},
         QStringLiteral("CADASTRO DE FORMAS DE PAGAMENTO"),
         {{0, QStringLiteral("99")}, {8, QStringLiteral("DINHEIRO")}, {50, QStringLiteral("1")}}},
        {&cadastros::descricaoCausas,
         {"INSERT INTO CAUSINV (CODCAUSA, DESCRICAO) VALUES ('999', 'QUEBRA')"},
         QStringLiteral("MOVIMENTO -> INVENTÁRIO/CAUSA DO INVENTÁRIO"),
         {{0, QStringLiteral("999")}, {8, QStringLiteral("QUEBRA")}}},
        {&cadastros::descricaoFiliais,
         {"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, CIDADE, ESTADO, FILIALATIVA, ENDERECO, NUMERO, "
          "BAIRRO, CEP, TELEFONE) VALUES ('99', 'POSTO CENTRO', '11.222.333/0001-81', 'GOIANIA', 'GO', 'S', "
          "'AV GOIAS', '100', 'SETOR CENTRAL', '74000000', '6232000000')"},
         QStringLiteral("CADASTRO DE FILIAIS"),
         {{0, QStringLiteral("99")},
          {8, QStringLiteral("POSTO CENTRO")},
          {60, QStringLiteral("11.222.333/0001-81")},
          {82, {}},
          {104, QStringLiteral("GOIANIA")},
          {146, QStringLiteral("GO")},
          {151, QStringLiteral("S")}},
         {{8, QStringLiteral("AV GOIAS")},
          {70, QStringLiteral("100")},
          {82, QStringLiteral("SETOR CENTRAL")},
          {124, QStringLiteral("74000000")},
          {136, QStringLiteral("6232000000")}}},
        {&cadastros::descricaoCidades,
         {"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('99002', 'ANAPOLIS', 'GO', "
          "'5201108')"},
         QStringLiteral("Relação - Cidades"),
         {{0, QStringLiteral("99002")},
          {8, QStringLiteral("ANAPOLIS")},
          {40, QStringLiteral("GO")},
          {48, QStringLiteral("5201108")},
          {61, {}}}},
    };
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const CasoListagem &k : casos) {
        const DescricaoCadastro &d = k.descricao();
        SCOPED_TRACE(d.nomeForm.toStdString());
        for (const char *sql : k.insercoes)
            c->executar(QString::fromUtf8(sql));
        PedidoLista p;
        p.titulo1 = d.titulo.toUpper(); // as the form leaves it
        PMontaListaCadastro(*c, shell::Sessao(), d, p);
        EXPECT_EQ(p.titulo1, k.titulo);
        EXPECT_FALSE(p.colunas1.isEmpty());
        const auto linha = std::find_if(p.linhas.begin(), p.linhas.end(), [&](const LinhaLista &l) {
            return !l.textos.empty() && l.textos.front() == k.linha.front();
        });
        ASSERT_NE(linha, p.linhas.end());
        EXPECT_EQ(linha->textos, k.linha);
        if (!k.segunda.empty()) {
            ASSERT_LT(linha + 1, p.linhas.end());
            EXPECT_EQ((linha + 1)->textos, k.segunda);
        }
        // Only this key's record when one is given.
        PedidoLista umSo;
        PMontaListaCadastro(*c, shell::Sessao(), d, umSo, k.linha.front().second);
        ASSERT_FALSE(umSo.linhas.empty());
        EXPECT_EQ(umSo.linhas.front().textos, k.linha);
    }
}
