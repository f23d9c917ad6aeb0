#include "products/Grades.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class GradesTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    void sql(const char *texto) { cx->executarDireto(QString::fromUtf8(texto)); }
    QString motivoSubgrade(const char *codigo, const char *acao)
    {
        return FMotivoSubgradeEmUso(*cx, QString::fromLatin1(codigo), QString::fromLatin1(acao));
    }
    int unidades(const char *condicao)
    {
        return int(cx->consultar(QStringLiteral("SELECT UNIDADE FROM UNIDADES WHERE ") +
                                 QString::fromLatin1(condicao))
                       .quantidade());
    }

    shell::Sessao sessao;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// The next code of each register: the last plus one in its width, keeping the rightmost digits.
TEST_F(GradesTest, CodigoProposto)
{
    const struct
    {
        const char *tabela, *coluna;
        QStringList existentes;
        std::function<QString()> proximo;
        const char *proposto;
    } casos[] = {
        {"GRADE", "CODGRADE", {}, [this] { return descricaoGrades().proximoCodigo(*cx, sessao); }, "0001"},
        {"GRADE",
         "CODGRADE",
         {"0001", "0041"},
         [this] { return descricaoGrades().proximoCodigo(*cx, sessao); },
         "0042"},
        // The standard grade, which saving refuses.
        {"GRADE",
         "CODGRADE",
         {"9999"},
         [this] { return descricaoGrades().proximoCodigo(*cx, sessao); },
         "0000"},
        {"SUBGRADE", "CODSUBGRADE", {}, [this] { return FProximoSubgrade(*cx); }, "01"},
        {"SUBGRADE", "CODSUBGRADE", {"01", "07"}, [this] { return FProximoSubgrade(*cx); }, "08"},
        {"SUBGRADE", "CODSUBGRADE", {"98", "99"}, [this] { return FProximoSubgrade(*cx); }, "00"},
        {"SUBGRADE", "CODSUBGRADE", {"05", "AB"}, [this] { return FProximoSubgrade(*cx); }, ""},
    };
    for (const auto &c : casos) {
        cx->executarDireto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.tabela)));
        for (const QString &codigo : c.existentes)
            cx->executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (:PCOD)")
                             .arg(QLatin1String(c.tabela), QLatin1String(c.coluna)),
                         {{QStringLiteral("PCOD"), codigo}});
        EXPECT_EQ(c.proximo(), QString::fromLatin1(c.proposto))
            << c.tabela << " " << c.existentes.join(u',').toStdString();
    }
    // A typed sub-grade code is padded, digits or not.
    EXPECT_EQ(descricaoSubgrades().normalizaChave(QStringLiteral("5")), QStringLiteral("05"));
    EXPECT_EQ(descricaoSubgrades().normalizaChave(QStringLiteral("01")), QStringLiteral("01"));
    EXPECT_EQ(descricaoSubgrades().normalizaChave(QStringLiteral("A")), QStringLiteral("0A"));
}

TEST_F(GradesTest, GradePadraoRecusada)
{
    const char *padrao = "Não é permitido cadastrar a (0000)GRADE PADRÃO do sistema.";
    const struct
    {
        const char *codigo, *modo;
        bool existe;
        const char *recusa;
    } casos[] = {
        {"0000", "I", false, padrao}, {"0000", "I", true, ""}, // "Código já cadastrado!" is the base's
        {"0000", "A", true, padrao},  {"0000", "E", true, padrao},
        {"0000", "C", true, padrao},  {"0000", "A", false, ""}, // "Código não cadastrado!"
        {"0007", "I", false, ""},     {"0007", "E", true, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FRecusaCodigoGrade(QString::fromLatin1(c.codigo),
                                     shell::FModoDaLetra(QString::fromLatin1(c.modo)), c.existe),
                  QString::fromUtf8(c.recusa))
            << c.codigo << " " << c.modo << " " << c.existe;
}

// The row check on Ok: the code, and a subgroup only under its own group.
TEST_F(GradesTest, GradeValidadaAoGravar)
{
    sql("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'ROUPAS')");
    sql("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'CALCADOS')");
    sql("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '003', 'CAMISAS')");
    const struct
    {
        const char *codigo, *grupo, *subgrupo, *recusa, *subgrupoGravado;
    } casos[] = {
        {"0007", "", "", "", ""},
        {"0000", "", "", "Não é permitido cadastrar a (0000)GRADE PADRÃO do sistema.", ""},
        {"00A1", "", "", "Código inválido!", ""},
        {"0007", "001", "3", "", "003"},
        {"0007", "001", "", "", ""},
        {"0007", "002", "003", "Sub-grupo não cadastrado!", ""}, // another group's subgroup
        {"0007", "001", "004", "Sub-grupo não cadastrado!", ""},
        {"0007", "", "003", "Sub-grupo não cadastrado!", ""}, // none without a group
    };
    const shell::DescricaoCadastro &d = descricaoGrades();
    for (const auto &c : casos) {
        auto valor = [](const char *t) { return *t ? db::Valor(QString::fromLatin1(t)) : db::Nulo; };
        shell::RegistroCadastro r{{QStringLiteral("CODGRADE"), valor(c.codigo)},
                                  {QStringLiteral("DESCRICAO"), QStringLiteral("P")},
                                  {QStringLiteral("CODGRUPO"), valor(c.grupo)},
                                  {QStringLiteral("CODSUBGRUPO"), valor(c.subgrupo)}};
        const shell::Recusa v = d.validaRegistro(*cx, d, r);
        EXPECT_EQ(v.texto, QString::fromUtf8(c.recusa)) << c.codigo << " " << c.grupo << " " << c.subgrupo;
        if (v.aceita()) {
            EXPECT_EQ(db::paraTexto(r[QStringLiteral("CODSUBGRUPO")]), QString::fromLatin1(c.subgrupoGravado))
                << c.grupo << " " << c.subgrupo;
        }
    }
}

// Stock moved under the grade in any branch, or a product that has it, keeps it.
TEST_F(GradesTest, GradeEmUsoNaoEExcluida)
{
    for (const char *codigo : {"0001", "0002", "0003"})
        cx->executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES (:PCOD, 'P')"),
                     {{QStringLiteral("PCOD"), QString::fromLatin1(codigo)}});
    sql("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
        "TIPOMOV, DOCUMENTO) VALUES ('07', '000001', '0001', '2026-01-02', 'C', '00000001', 'S', '1')");
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0002')");
    const struct
    {
        const char *codigo, *motivo;
    } casos[] = {
        {"0001", "Atenção!\rExiste movimentação para esta grade.\rA mesma não poderá ser excluída."},
        {"0002", "Atenção!\rExiste produtos relacionados com esta grade.\rA mesma não poderá ser excluída."},
        {"0003", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(shell::FMotivoBloqueioExclusao(*cx, descricaoGrades(), QString::fromLatin1(c.codigo)),
                  QString::fromUtf8(c.motivo))
            << c.codigo;
}

// A sub-grade is in use when a composite-grade product has a grade whose half of its division it
// is; other grade kinds never hold it. Used ones are neither deleted nor altered.
TEST_F(GradesTest, SubgradeEmUso)
{
    sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('05', 'AZUL', 1)");
    sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('06', 'P', 2)");
    sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('07', 'M', 2)");
    sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('08', 'VERDE', 1)");
    sql("INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000001', 3)");
    sql("INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000002', 1)");
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0506')"); // AZUL P
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0105')"); // 05 as a second half
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0807')"); // not composite
    const char *excluida =
        "Atenção!\rExiste produtos relacionados com esta grade.\rA mesma não poderá ser excluida.";
    const char *alterada =
        "Atenção!\rExiste produtos relacionados com esta grade.\rA mesma não poderá ser alterada.";
    const struct
    {
        const char *codigo, *acao, *motivo;
    } casos[] = {
        {"05", "E", excluida},                        // first half of 0506
        {"05", "A", alterada}, {"06", "E", excluida}, // second half of 0506
        {"07", "E", ""},                              // only a common-grade product's code ends with it
        {"08", "E", ""},       {"99", "E", ""},       // not registered
    };
    for (const auto &c : casos)
        EXPECT_EQ(motivoSubgrade(c.codigo, c.acao), QString::fromUtf8(c.motivo)) << c.codigo << " " << c.acao;

    // Ok on a registered, used sub-grade is its alteration; a new code passes.
    const shell::DescricaoCadastro &d = descricaoSubgrades();
    for (const auto &[codigo, recusa] :
         {std::pair{"05", alterada}, std::pair{"07", ""}, std::pair{"10", ""}}) {
        shell::RegistroCadastro r{{QStringLiteral("CODSUBGRADE"), QString::fromLatin1(codigo)},
                                  {QStringLiteral("DESCSUBGRADE"), QStringLiteral("X")},
                                  {QStringLiteral("TIPODIVISAO"), std::int64_t(1)}};
        EXPECT_EQ(d.validaRegistro(*cx, d, r).texto, QString::fromUtf8(recusa)) << codigo;
    }
}

TEST_F(GradesTest, CadastroDeUnidades)
{
    const shell::DescricaoCadastro &d = descricaoUnidades();
    for (const auto &[fator, recusa] :
         {std::pair{db::Valor(D("0")), "Fator de Conversão não pode ficar em branco !"},
          std::pair{db::Nulo, "Fator de Conversão não pode ficar em branco !"},
          std::pair{db::Valor(D("-99999")), "O fator de conversão tem que ser maior que zero!"},
          std::pair{db::Valor(D("-0.00001")), "O fator de conversão tem que ser maior que zero!"},
          std::pair{db::Valor(D("0.5")), ""}}) {
        shell::RegistroCadastro r{{QStringLiteral("UNIDADE"), QStringLiteral("CX")},
                                  {QStringLiteral("FATORCONVERSAO"), fator},
                                  {QStringLiteral("MULTDIVIDE"), QStringLiteral("M")}};
        const shell::Recusa v = d.validaRegistro(*cx, d, r);
        EXPECT_EQ(v.texto, QString::fromUtf8(recusa));
        if (!v.aceita()) {
            EXPECT_EQ(v.campo, QStringLiteral("FATORCONVERSAO"));
        }
    }
}

// Changed and deleted by the four values read: an exact factor and an empty description find the
// row; a row another workstation changed meanwhile is refused, nothing written.
TEST_F(GradesTest, UnidadeEncontradaPelasQuatroColunas)
{
    sql("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX', NULL, 12.3456, "
        "'M')");
    sql("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('PC', 'PACOTE', 0.5, "
        "'D')");
    sessao.UsarIntegracao = true;
    const auto lido = [this](const char *unidade) {
        const db::Linha l = cx->consultar(QStringLiteral("SELECT * FROM UNIDADES WHERE UNIDADE = :PU"),
                                          {{QStringLiteral("PU"), QString::fromLatin1(unidade)}})
                                .primeira();
        return shell::RegistroCadastro{{QStringLiteral("UNIDADE"), l.valor(u"UNIDADE")},
                                       {QStringLiteral("DESCRICAO"), l.valor(u"DESCRICAO")},
                                       {QStringLiteral("FATORCONVERSAO"), l.valor(u"FATORCONVERSAO")},
                                       {QStringLiteral("MULTDIVIDE"), l.valor(u"MULTDIVIDE")}};
    };

    const shell::RegistroCadastro cx12 = lido("CX");
    shell::RegistroCadastro novo = cx12;
    novo[QStringLiteral("DESCRICAO")] = QStringLiteral("CAIXA");
    novo[QStringLiteral("FATORCONVERSAO")] = D("12");
    PAlteraUnidade(*cx, sessao, cx12, novo);
    EXPECT_EQ(unidades("UNIDADE = 'CX' AND DESCRICAO = 'CAIXA' AND FATORCONVERSAO = 12"), 1);

    // The read row is stale now.
    EXPECT_THROW(PAlteraUnidade(*cx, sessao, cx12, novo), shell::ErroNegocio);
    EXPECT_THROW(PExcluiUnidade(*cx, sessao, cx12), shell::ErroNegocio);
    EXPECT_EQ(unidades("UNIDADE = 'CX'"), 1);

    PExcluiUnidade(*cx, sessao, lido("CX"));
    PExcluiUnidade(*cx, sessao, lido("PC"));
    EXPECT_EQ(unidades("1 = 1"), 0);

    QStringList integracao;
    for (const db::Linha &l : cx->consultar(QStringLiteral(
             "SELECT ACAO, CHAVE FROM MVINTEG WHERE TABELA = 'UNIDADES' ORDER BY ACAO, CHAVE")))
        integracao << l.texto(u"ACAO") + QLatin1Char(' ') + l.texto(u"CHAVE");
    EXPECT_EQ(integracao, (QStringList{S("A CX;"), S("E CX;"), S("E PC;")})); // none for the refusals
}

TEST_F(GradesTest, Listagens)
{
    sql("INSERT INTO GRADE (CODGRADE, DESCRICAO, DESCGRADECOMPLETA, CODGRUPO, CODSUBGRUPO) VALUES "
        "('0012', 'AZUL', 'AZUL MARINHO ESCURO COM DETALHES EM BRANCO E LIST', '001', '003')");
    sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, DESCSUBGRADECOMPLETA, TIPODIVISAO) VALUES "
        "('02', 'P', 'PEQUENO', 2)");
    sql("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)");
    sql("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX', 'CAIXA', 12, "
        "'M')");
    using Linha = std::vector<std::pair<int, QString>>;
    const struct
    {
        const shell::DescricaoCadastro &d;
        const char *titulo;
        int largura;
        const char *colunas;
        Linha primeira;
    } casos[] = {
        {descricaoGrades(),
         "Relatório Grade/Especificaçao",
         80,
         "Código,000;Descrição,007;Descrição Completa,025;Grupo,065;SubGrupo,072",
         {{1, S("0012")},
          {7, S("AZUL")},
          {25, S("AZUL MARINHO ESCURO COM DETALHES EM BRAN")},
          {66, S("001")},
          {75, S("003")}}},
        // In description order.
        {descricaoSubgrades(),
         "Relatorio Subgrade Cadastrada",
         80,
         "Código,000;Descrição,007;Descrição Completa,029;Tipo,075",
         {{0, S("01")}, {7, S("AZUL")}, {29, S("")}, {76, S("1")}}},
        {descricaoUnidades(),
         "Unidades de Saída",
         77,
         "Unidade,000;Descrição,013;Fator de Conversão,039;Mult/Divisão,063",
         {{0, S("CX")}, {13, S("CAIXA")}, {39, S("12,00")}, {63, S("M")}}},
    };
    for (const auto &c : casos) {
        shell::PedidoLista pedido;
        shell::PMontaListaCadastro(*cx, sessao, c.d, pedido);
        EXPECT_EQ(pedido.titulo1, QString::fromUtf8(c.titulo));
        EXPECT_EQ(pedido.largura, c.largura);
        EXPECT_EQ(pedido.colunas1, QString::fromUtf8(c.colunas));
        ASSERT_FALSE(pedido.linhas.empty()) << c.titulo;
        EXPECT_EQ(pedido.linhas[0].textos, c.primeira) << c.titulo;
    }
}

} // namespace

namespace {

// The descriptions fit the tables the update steps make.
TEST(GradesEsquemaTest, DescricoesCombinamComAsTabelas)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    EXPECT_EQ(
        shell::FVerificaCadastros(*cx, {&descricaoGrades(), &descricaoSubgrades(), &descricaoUnidades()}),
        QStringList{});
}

} // namespace
