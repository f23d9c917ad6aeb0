#include "shell/nucleo/Mensagens.h"
#include "suppliers/Fornecedores.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

using namespace fornecedores;

namespace {

// Each child saves its suppliers with the numbering the parent chose (CORVANE_FILHO_NUMERACAO).
TEST(FornecedoresConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.UsuarioAtual = QStringLiteral("ADMIN");
    shell::MensageiroGravador mensagens;
    ParametrosFornecedor p;
    p.codFornecEmp = qEnvironmentVariable("CORVANE_FILHO_NUMERACAO");
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        FornecedorModelo f;
        f.valores = {{QStringLiteral("NOME"), QStringLiteral("FORNECEDOR %1-%2").arg(filho).arg(i)},
                     {QStringLiteral("CTCTBRED"), std::int64_t(123)}};
        EXPECT_NO_THROW(PGravaFornecedor(*c, sessao, p, f, QStringLiteral("I")))
            << mensagens.textos().join(u'|').toStdString();
    }
}

// Workstations saving suppliers at once all succeed, with distinct consecutive codes, sequential
// or per branch (whose counter ends at the last number given).
TEST(FornecedoresConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    for (const char *numeracao : {"", "S"}) {
        SCOPED_TRACE(numeracao);
        teste::BancoTeste banco;
        auto c = banco.conectar();
        qputenv("CORVANE_FILHO_NUMERACAO", numeracao);
        constexpr int kProcessos = 4, kFornecedores = 10;
        teste::rodaFilhos(QStringLiteral("FornecedoresConcorrentes.ProcessoFilho"), banco.parametros().banco,
                          kProcessos, kFornecedores);
        const db::Linha r =
            c->consultar(QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT CODFORNEC) AS D, "
                                        "MIN(CODFORNEC) AS PRIMEIRO, MAX(CODFORNEC) AS ULTIMO "
                                        "FROM FORNECE"))
                .primeira();
        EXPECT_EQ(r.inteiro(u"N"), kProcessos * kFornecedores);
        EXPECT_EQ(r.inteiro(u"D"), kProcessos * kFornecedores);
        EXPECT_EQ(r.texto(u"ULTIMO").toLongLong() - r.texto(u"PRIMEIRO").toLongLong() + 1,
                  kProcessos * kFornecedores);
        if (QLatin1String(numeracao) == QLatin1String("S")) {
            EXPECT_EQ(r.texto(u"PRIMEIRO"), QStringLiteral("010001"));
            EXPECT_EQ(c->consultar(QStringLiteral("SELECT CODFORNEC FROM NFORNECE WHERE CODEMPRESA = '01'"))
                          .primeira()
                          .inteiro(u"CODFORNEC"),
                      kProcessos * kFornecedores);
        }
    }
    qunsetenv("CORVANE_FILHO_NUMERACAO");
}

} // namespace
