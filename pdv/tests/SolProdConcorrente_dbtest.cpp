#include "pdv/solicitacoes/SolProdNaoDisp.h"

#include "pdv/tests/support/BaseSolicitacoes.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Where a child leaves "branch|number" of each request it saved, named after the database's folder.
QString arquivoResultados(const QString &banco, int filho)
{
    return QDir::temp().filePath(S("solprod-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

QString filialDoFilho(int filho)
{
    return filho % 2 == 0 ? S("01") : S("02");
}

} // namespace

// A child of the test below: requests of its branch, each saved and then changed with its mark.
TEST(SolProdConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("SolProdConcorrente.QuatroEstacoesDuasFiliais");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao = teste::sessaoDoFilho();
    sessao.CodEmpresaAtual = filialDoFilho(teste::numeroDoFilho());
    QFile saida(arquivoResultados(c->parametros().banco, teste::numeroDoFilho()));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&saida);
    const TColItens itens = {teste::itemSolicitado("000010", "0000", "1"),
                             teste::itemSolicitado("000020", "0001", "2")};
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        TClassSolicitacaoProduto cab = teste::cabecalhoSolicitacao(QDate(2026, 3, 10));
        const int numero = PGravaSolicitacao(*c, sessao, true, cab, itens).NumSolicitacao;
        cab.NumSolicitacao = numero;
        cab.Status = S("I");
        cab.Observacao = S("F%1").arg(teste::numeroDoFilho());
        PGravaSolicitacao(*c, sessao, false, cab, {itens[1]});
        s << sessao.CodEmpresaAtual << '|' << numero << '\n';
    }
}

// Four workstations of two branches save and change requests at once: every number is distinct,
// nothing is lost, and each change reached only its own branch's row.
TEST(SolProdConcorrente, QuatroEstacoesDuasFiliais)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::preparaSolicitacoes(*c);
    constexpr int filhos = 4, gravacoes = 25;
    teste::rodaFilhos(S("SolProdConcorrente.ProcessoFilho"), banco.parametros().banco, filhos, gravacoes);
    QSet<QString> esperados;
    for (int f = 0; f < filhos; ++f) {
        QFile arquivo(arquivoResultados(banco.parametros().banco, f));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        for (const QString &l : QString::fromUtf8(arquivo.readAll()).split(u'\n'))
            if (!l.trimmed().isEmpty())
                esperados.insert(l + S("|F%1|1").arg(f));
        arquivo.remove();
    }
    EXPECT_EQ(esperados.size(), filhos * gravacoes);
    const QStringList gravados = teste::linhasTexto(
        *c, S("SELECT C.CODEMPRESA, C.NUM_SOLICITACAO, C.OBSERVACAO, COUNT(I.CODPROD) FROM SOL_PROD_IND_C C "
              "LEFT JOIN SOL_PROD_IND_I I ON I.NUM_SOLICITACAO = C.NUM_SOLICITACAO GROUP BY 1, 2, 3"));
    EXPECT_EQ(QSet<QString>(gravados.begin(), gravados.end()), esperados);
    EXPECT_EQ(gravados.size(), filhos * gravacoes);
    EXPECT_EQ(teste::linhasTexto(*c, S("SELECT COUNT(DISTINCT NUM_SOLICITACAO) FROM SOL_PROD_IND_C")),
              QStringList{QString::number(filhos * gravacoes)});
}
