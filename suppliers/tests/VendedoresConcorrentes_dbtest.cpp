// Workstations saving new sellers at the same moment: the code proposed is the largest plus one,
// and a code another workstation took first is followed by the next, never a key violation.
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "suppliers/Vendedores.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

#include <thread>

using namespace fornecedores;

namespace {

shell::RegistroCadastro novoVendedor(const QString &nome)
{
    return {{QStringLiteral("CODVENDEDOR"), db::Nulo},
            {QStringLiteral("NOME"), nome},
            {QStringLiteral("TIPOVENDEDOR"), QStringLiteral("V")}};
}

QString grava(db::Conexao &c, const QString &nome)
{
    shell::PIniciaTransacao(c);
    try {
        const QString codigo = PGravaVendedor(c, shell::Sessao{}, ParametrosVendedor{}, novoVendedor(nome),
                                              QStringLiteral("I"), std::nullopt);
        shell::PConfirmaTransacao(c);
        return codigo;
    } catch (...) {
        shell::PDesfazTransacao(c);
        throw;
    }
}

// The second workstation proposes the code the first has written but not committed; its insert
// waits on that key, and once the first commits it takes the next code.
TEST(VendedoresConcorrentes, DuasEstacoesNaMesmaHora)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    auto outra = banco.conectar();

    shell::PIniciaTransacao(*cx);
    const QString primeiro =
        PGravaVendedor(*cx, shell::Sessao{}, ParametrosVendedor{}, novoVendedor(QStringLiteral("PRIMEIRA")),
                       QStringLiteral("I"), std::nullopt);
    QString segundo, erro;
    std::thread t([&] {
        try {
            segundo = grava(*outra, QStringLiteral("SEGUNDA"));
        } catch (const std::exception &e) {
            erro = QString::fromStdString(e.what());
        }
    });
    EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("VENDEND")));
    shell::PConfirmaTransacao(*cx);
    t.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(primeiro, QStringLiteral("0001"));
    EXPECT_EQ(segundo, QStringLiteral("0002"));
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY CODVENDEDOR"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[1].texto(u"NOME").trimmed(), QStringLiteral("SEGUNDA"));
}

// What each child process of the test below does; skipped when run on its own.
TEST(VendedoresConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    shell::MensageiroGravador mensagens;
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i)
        EXPECT_NO_THROW(grava(*c, QStringLiteral("VENDEDOR %1-%2").arg(filho).arg(i)))
            << mensagens.textos().join(u'|').toStdString();
}

// Every seller saved by four workstations at once is kept, under consecutive distinct codes.
TEST(VendedoresConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    constexpr int kProcessos = 4, kVendedores = 15;
    teste::rodaFilhos(QStringLiteral("VendedoresConcorrentes.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kVendedores);
    const db::Linha r =
        c->consultar(QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT CODVENDEDOR) AS D, "
                                    "MIN(CODVENDEDOR) AS PRIMEIRO, MAX(CODVENDEDOR) AS ULTIMO "
                                    "FROM VENDEND"))
            .primeira();
    EXPECT_EQ(r.inteiro(u"N"), kProcessos * kVendedores);
    EXPECT_EQ(r.inteiro(u"D"), kProcessos * kVendedores);
    EXPECT_EQ(r.texto(u"PRIMEIRO"), QStringLiteral("0001"));
    EXPECT_EQ(r.texto(u"ULTIMO").toLongLong(), kProcessos * kVendedores);
}

} // namespace
