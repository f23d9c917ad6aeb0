#include "dbupdate/AtualizadorBanco.h"
#include "shell/inicio/InicioSistema.h"
#include "tests/support/DescricaoEsquema.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QStringList esquemaDoRepositorio()
{
    QFile f(QStringLiteral(CORVANE_ESQUEMA_GOLDEN));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return teste::linhasDescricao(QString::fromUtf8(f.readAll()));
}

// A backup of a database built by the steps before the last `faltam`.
void fazCopia(const QString &pasta, int faltam, const QString &copia)
{
    db::Conexao::Parametros p;
    p.banco = pasta + QStringLiteral("/origem.fdb");
    p.escritaForcada = false;
    db::Conexao::criarBanco(p);
    {
        db::Conexao c;
        c.conectar(p);
        std::vector<dbupdate::Passo> passos = dbupdate::passosDoSistema();
        passos.resize(passos.size() - std::size_t(faltam));
        ASSERT_TRUE(dbupdate::AtualizadorBanco(c, passos).executar().ok());
    }
    db::Conexao::copiarBanco(p, copia);
}

enum class Copia
{
    DoBuild,    // the one the build ships
    SemUltimos, // made before the last steps
    Danificada, // not a backup
    Ausente,    // no file
};

struct Caso
{
    const char *nome;
    Copia copia;
    int passosRodados; // steps the first start runs; -1: every one
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

class PrimeiroInicio : public ::testing::TestWithParam<Caso>
{
};

// The first start on a new database restores the shipped backup and runs only the steps it does
// not hold; a damaged or missing backup leaves the steps to build it all. Either way the schema
// is the repository's and every step is recorded.
TEST_P(PrimeiroInicio, CopiaDoEsquemaOuPassosDaoOMesmoBanco)
{
    const Caso &caso = GetParam();
    QTemporaryDir pasta;
    QString copia = pasta.filePath(QStringLiteral("esquema.fbk"));
    switch (caso.copia) {
    case Copia::DoBuild:
        copia = QStringLiteral(CORVANE_COPIA_ESQUEMA);
        ASSERT_TRUE(QFile::exists(copia)) << copia.toStdString();
        break;
    case Copia::SemUltimos:
        ASSERT_NO_FATAL_FAILURE(fazCopia(pasta.path(), 3, copia));
        break;
    case Copia::Danificada: {
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        break;
    }
    case Copia::Ausente:
        break;
    }
    db::Conexao::Parametros p;
    p.banco = pasta.filePath(QStringLiteral("dados/Corvane.gdb"));
    p.escritaForcada = false;
    QStringList rodados;
    ASSERT_TRUE(shell::criaBancoAusente(
        p,
        [&](db::Conexao &c) {
            const dbupdate::RelatorioAtualizacao r =
                dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).executar();
            rodados = r.executados;
            return r.linhasFalhas();
        },
        copia));
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const int esperados = caso.passosRodados < 0 ? int(todos.size()) : caso.passosRodados;
    ASSERT_EQ(rodados.size(), esperados);
    for (int i = 0; i < esperados; ++i)
        EXPECT_EQ(rodados[i], todos[todos.size() - std::size_t(esperados) + std::size_t(i)].nome);

    db::Conexao c;
    c.conectar(p);
    const QStringList esperado = esquemaDoRepositorio();
    ASSERT_FALSE(esperado.isEmpty());
    const QStringList atual = teste::descricaoEsquema(c);
    EXPECT_EQ(atual, esperado) << teste::diferencaDescricoes(esperado, atual).toStdString();
    EXPECT_EQ(c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM ATUALIZACAOBD WHERE NOME NOT STARTING "
                                         "WITH 'Rotinas_'"))
                  .primeira()
                  .inteiro(u"N"),
              std::int64_t(todos.size()));
}

INSTANTIATE_TEST_SUITE_P(Casos, PrimeiroInicio,
                         ::testing::Values(Caso{"copia do build", Copia::DoBuild, 0},
                                           Caso{"copia sem os tres ultimos passos", Copia::SemUltimos, 3},
                                           Caso{"copia danificada", Copia::Danificada, -1},
                                           Caso{"sem copia", Copia::Ausente, -1}),
                         [](const ::testing::TestParamInfo<Caso> &i) {
                             return std::string(i.param.copia == Copia::DoBuild      ? "CopiaDoBuild"
                                                : i.param.copia == Copia::SemUltimos ? "CopiaSemUltimosPassos"
                                                : i.param.copia == Copia::Danificada ? "CopiaDanificada"
                                                                                     : "SemCopia");
                         });

} // namespace
