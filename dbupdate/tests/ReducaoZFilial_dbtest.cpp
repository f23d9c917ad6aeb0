// The Reduction Z day data of an older installation (ECFGERAL without a branch) upgraded: its rows
// are kept as branch "00", the branch joins the key and the schema ends as a new database's.
#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

struct TabelaAntiga
{
    const char *nome;
    const char *passo; // the first step the older installation lacks
    const char *ddl;   // how it made the table; null: as that step's predecessors left it
};

void PrintTo(const TabelaAntiga &t, std::ostream *os)
{
    *os << t.nome;
}

class ReducaoZFilial : public ::testing::TestWithParam<TabelaAntiga>
{
};

TEST_P(ReducaoZFilial, LinhasFicamComoFilialZeroZeroEAChaveGanhaAFilial)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto corte = std::find_if(todos.begin(), todos.end(), [](const dbupdate::Passo &p) {
        return p.nome == QLatin1String(GetParam().passo);
    });
    ASSERT_NE(corte, todos.end());
    BancoTeste antigo(BancoTeste::Conteudo::Vazio);
    {
        auto cx = antigo.conectar();
        ASSERT_TRUE(AtualizadorBanco(*cx, {todos.begin(), corte}).executar().ok());
        if (GetParam().ddl)
            cx->executarDireto(QString::fromUtf8(GetParam().ddl));
        for (const char *pdv : {"0007", "0012"})
            cx->executar(S("INSERT INTO ECFGERAL (PDV, DTULTRED, NUMULTRED, GRADTOTAL, TOTVENDLIQ) "
                           "VALUES (:P, '2024-05-02', '0120', 123456.78, 1500.5)"),
                         {{S("P"), QString::fromLatin1(pdv)}});
    }
    // On a connection that has not used the table, as the program starts.
    auto cx = antigo.conectar();
    const auto r = AtualizadorBanco(*cx, todos).executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();

    QStringList linhas;
    for (const db::Linha &l : cx->consultar(S("SELECT * FROM ECFGERAL ORDER BY PDV")))
        linhas << QStringList{l.texto(u"CODEMPRESA"),
                              l.texto(u"PDV"),
                              l.data(u"DTULTRED").toString(Qt::ISODate),
                              l.texto(u"NUMULTRED"),
                              l.decimal(u"GRADTOTAL").texto(2),
                              l.decimal(u"TOTVENDLIQ").texto(2),
                              l.decimal(u"TOTALFINANCIAMENTO").texto(2),
                              l.decimal(u"TOTALTROCO").texto(2)}
                      .join(QLatin1Char(' '));
    EXPECT_EQ(linhas, (QStringList{"00 0007 2024-05-02 0120 123456.78 1500.50 0.00 0.00",
                                   "00 0012 2024-05-02 0120 123456.78 1500.50 0.00 0.00"}));

    // Another branch may keep the same printer and date; the same branch may not.
    cx->executar(S("INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED) VALUES ('02', '0007', '2024-05-02')"));
    EXPECT_THROW(cx->executar(S("INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED) VALUES ('02', '0007', "
                                "'2024-05-02')")),
                 db::ErroChaveDuplicada);
    EXPECT_THROW(cx->executar(S("INSERT INTO ECFGERAL (PDV, DTULTRED) VALUES ('0007', '2024-05-02')")),
                 db::ErroChaveDuplicada);

    BancoTeste novo;
    auto cn = novo.conectar();
    const QStringList esperado = teste::descricaoEsquema(*cn), atual = teste::descricaoEsquema(*cx);
    EXPECT_EQ(atual, esperado) << teste::diferencaDescricoes(esperado, atual).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tabelas, ReducaoZFilial,
    ::testing::Values(
        TabelaAntiga{"ComoOPassoAnterior", "PostoEcf_ReducaoZFilial", nullptr},
        // Made by an earlier program: printer and date without NOT NULL and no key, or a key of its own.
        TabelaAntiga{
            "SemChaveEComNulos", "PostoEcf_ReducaoZ",
            "CREATE TABLE ECFGERAL (PDV VARCHAR4, DTULTRED DATA, NUMULTRED VARCHAR4, GRADTOTAL NUMERICO, "
            "TOTVENDLIQ NUMERICO, CANCELAMENTO NUMERICO, DESCONTOS NUMERICO, SANGRIA NUMERICO, "
            "SUPRIMENTO NUMERICO, ACRESCIMOS NUMERICO, ACRESFINAN NUMERICO)"},
        TabelaAntiga{"ComChaveDeImpressoraEData", "PostoEcf_ReducaoZ",
                     "CREATE TABLE ECFGERAL (PDV VARCHAR4 NOT NULL, DTULTRED DATA NOT NULL, NUMULTRED "
                     "VARCHAR4, GRADTOTAL NUMERICO, TOTVENDLIQ NUMERICO, CANCELAMENTO NUMERICO, DESCONTOS "
                     "NUMERICO, SANGRIA NUMERICO, SUPRIMENTO NUMERICO, ACRESCIMOS NUMERICO, ACRESFINAN "
                     "NUMERICO, PRIMARY KEY (PDV, DTULTRED))"},
        TabelaAntiga{"ComChaveDeMesmoNomeSemFilial", "PostoEcf_ReducaoZ",
                     "CREATE TABLE ECFGERAL (PDV VARCHAR4 NOT NULL, DTULTRED DATA NOT NULL, NUMULTRED "
                     "VARCHAR4, GRADTOTAL NUMERICO, TOTVENDLIQ NUMERICO, CANCELAMENTO NUMERICO, DESCONTOS "
                     "NUMERICO, SANGRIA NUMERICO, SUPRIMENTO NUMERICO, ACRESCIMOS NUMERICO, ACRESFINAN "
                     "NUMERICO, CONSTRAINT PK_ECFGERAL PRIMARY KEY (PDV, DTULTRED))"},
        // A key named by hand, quoted: the name is dropped as the catalogue holds it.
        TabelaAntiga{"ComChaveDeNomeCitado", "PostoEcf_ReducaoZ",
                     "CREATE TABLE ECFGERAL (PDV VARCHAR4 NOT NULL, DTULTRED DATA NOT NULL, NUMULTRED "
                     "VARCHAR4, GRADTOTAL NUMERICO, TOTVENDLIQ NUMERICO, CANCELAMENTO NUMERICO, DESCONTOS "
                     "NUMERICO, SANGRIA NUMERICO, SUPRIMENTO NUMERICO, ACRESCIMOS NUMERICO, ACRESFINAN "
                     "NUMERICO, CONSTRAINT \"chave \"\"ecf\"\"\" PRIMARY KEY (PDV, DTULTRED))"}),
    [](const ::testing::TestParamInfo<TabelaAntiga> &info) { return std::string(info.param.nome); });

} // namespace
