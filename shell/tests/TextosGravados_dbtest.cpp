#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

// A described register's row is written by the one rule, whoever calls the repository: a one-line
// text with a control character is refused naming its field and nothing is written; a remark keeps
// its line breaks and loses the rest.
TEST(TextosGravados, RepositorioDoCadastro)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    shell::CampoCadastro observacao{
        .campo = QStringLiteral("OBSERVACAO"), .rotulo = QStringLiteral("Observação"), .linhas = 4};
    const shell::DescricaoCadastro d =
        teste::sobreProdutos({.nomeForm = QStringLiteral("FCadTextos"),
                              .titulo = QStringLiteral("Cadastro de Textos"),
                              .campos = {teste::campoDescricao(), teste::campoReferencia(), observacao}});
    shell::RepositorioCadastro repo(*cx, d);
    const auto registro = [](const QString &descricao, const QString &referencia) {
        return shell::RegistroCadastro{{QStringLiteral("CODPROD"), QStringLiteral("000001")},
                                       {QStringLiteral("DESCRICAO"), descricao},
                                       {QStringLiteral("REFERENCIA"), referencia}};
    };
    const struct
    {
        QString descricao, referencia;
        const char *recusa;
    } casos[] = {
        {QStringLiteral("CAIXA") + QChar(u'\0'), QStringLiteral("R1"),
         "Descrição não pode conter caracteres de controle!"},
        {QStringLiteral("CAIXA\r\n"), QStringLiteral("R1"),
         "Descrição não pode conter caracteres de controle!"},
        {QStringLiteral("\x1b[5mCAIXA"), QStringLiteral("R1"),
         "Descrição não pode conter caracteres de controle!"},
        {QStringLiteral("CAIXA"), QStringLiteral("R\t1"),
         "Referência não pode conter caracteres de controle!"},
    };
    for (const auto &c : casos) {
        try {
            repo.insere(registro(c.descricao, c.referencia));
            ADD_FAILURE() << "gravou " << c.descricao.toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.recusa));
        }
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM PRODUTO")).vazio());

    shell::RegistroCadastro r = registro(QStringLiteral("CAIXA"), QStringLiteral("R1"));
    r[QStringLiteral("OBSERVACAO")] = QStringLiteral("A\r\nB\x1b") + QChar(u'\0');
    repo.insere(r);
    r[QStringLiteral("DESCRICAO")] = QStringLiteral("CAIXA\x1b");
    EXPECT_THROW(repo.altera(r), shell::ErroNegocio);
    r[QStringLiteral("DESCRICAO")] = QStringLiteral("CAIXA 2");
    r[QStringLiteral("OBSERVACAO")] = QStringLiteral("C\nD\a");
    repo.altera(r);
    const db::Linha l = cx->consultar(QStringLiteral("SELECT DESCRICAO, OBSERVACAO FROM PRODUTO")).primeira();
    EXPECT_EQ(l.texto(u"DESCRICAO"), QStringLiteral("CAIXA 2"));
    EXPECT_EQ(l.texto(u"OBSERVACAO"), QStringLiteral("C\nD"));
}

} // namespace

namespace {

// A described register's amounts are held to their columns by the repository, whoever calls it:
// named by the field's caption, before anything is written; the largest that fits is kept whole.
TEST(TextosGravados, NumerosDoRepositorio)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    shell::CampoCadastro garantia{.campo = QStringLiteral("GARANTIA"),
                                  .tipo = shell::TipoCampo::Inteiro,
                                  .rotulo = QStringLiteral("Garantia:")};
    const shell::DescricaoCadastro d =
        teste::sobreProdutos({.nomeForm = QStringLiteral("FCadNumeros"),
                              .titulo = QStringLiteral("Cadastro de Números"),
                              .campos = {teste::campoDescricao(), teste::campoPreco(), garantia}});
    shell::RepositorioCadastro repo(*cx, d);
    const auto registro = [](const db::Valor &preco, const db::Valor &garantia) {
        return shell::RegistroCadastro{{QStringLiteral("CODPROD"), QStringLiteral("000001")},
                                       {QStringLiteral("DESCRICAO"), QStringLiteral("CAIXA")},
                                       {QStringLiteral("PRECO"), preco},
                                       {QStringLiteral("GARANTIA"), garantia}};
    };
    const struct
    {
        db::Valor preco, garantia;
        const char *recusa;
    } casos[] = {
        {D("100000000000000"), std::int64_t(1), "Preço maior que o campo permite (99.999.999.999.999,9999)!"},
        {D("-1000000000000000000"), std::int64_t(1),
         "Preço maior que o campo permite (99.999.999.999.999,9999)!"},
        {QStringLiteral("123456789012345"), std::int64_t(1),
         "Preço maior que o campo permite (99.999.999.999.999,9999)!"},
        {D("1"), std::int64_t(2147483648LL), "Garantia maior que o campo permite (2.147.483.647)!"},
        {D("1"), D("-2147483648.4"), "Garantia maior que o campo permite (2.147.483.647)!"},
    };
    for (const auto &c : casos) {
        try {
            repo.insere(registro(c.preco, c.garantia));
            ADD_FAILURE() << "gravou " << c.recusa;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.recusa));
        }
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM PRODUTO")).vazio());

    shell::RegistroCadastro r = registro(D("99999999999999.9999"), std::int64_t(2147483647));
    repo.insere(r);
    r[QStringLiteral("PRECO")] = D("100000000000000");
    EXPECT_THROW(repo.altera(r), shell::ErroNegocio);
    const db::Linha l = cx->consultar(QStringLiteral("SELECT PRECO, GARANTIA FROM PRODUTO")).primeira();
    EXPECT_EQ(l.decimal(u"PRECO"), D("99999999999999.9999"));
    EXPECT_EQ(l.inteiro(u"GARANTIA"), 2147483647);
}

} // namespace
