#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DescricaoEsquema.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

shell::MovimentoEstoque movimento(const char *data, const char *tipoAgente, const char *agente,
                                  const char *tipo, const char *documento, const char *quantidade,
                                  const char *custo, const char *operacao = "I")
{
    shell::MovimentoEstoque m;
    m.codEmpresa = QStringLiteral("01");
    m.codProd = QStringLiteral("000001");
    m.codGrade = QStringLiteral("0000");
    m.dtMovimento = QString::fromLatin1(data);
    m.tipoAgente = QString::fromLatin1(tipoAgente);
    m.codigoAgente = QString::fromLatin1(agente);
    m.tipoMov = QString::fromLatin1(tipo);
    m.documento = QString::fromLatin1(documento);
    m.quantidade = D(quantidade);
    m.precoCusto = D(custo);
    m.turno = QStringLiteral("1");
    m.operacao = QString::fromLatin1(operacao);
    return m;
}

// The ledger rows in their order, as "date type document sequence quantity stock-before
// average-before average", and apart from them their agents.
QStringList saldos(db::Conexao &cx)
{
    QStringList s;
    for (const db::Linha &l : cx.consultar(QStringLiteral(
             "SELECT * FROM MVGERAL ORDER BY CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA")))
        s << QStringList{l.texto(u"DT_MOVIMENTO"),
                         l.texto(u"TIPOMOV"),
                         l.texto(u"DOCUMENTO"),
                         l.texto(u"SEQUENCIA"),
                         l.decimal(u"QUANTIDADE").texto(3),
                         l.decimal(u"ESTOQANT").texto(3),
                         l.decimal(u"PRECMEDANT").texto(4),
                         l.decimal(u"PRECOMEDIO").texto(4)}
                 .join(QLatin1Char(' '));
    return s;
}

QStringList agentes(db::Conexao &cx)
{
    QStringList s;
    for (const db::Linha &l :
         cx.consultar(QStringLiteral("SELECT TIPOAGENTE || '/' || CODIGOAGENTE AS A FROM MVGERAL "
                                     "ORDER BY CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA")))
        s << l.texto(u"A");
    return s;
}

db::Linha saldoDoProduto(db::Conexao &cx)
{
    return cx
        .consultar(
            QStringLiteral("SELECT C.ESTOQUE, C.PRECOMEDIO, C.ESPELHOESTOQUE, P.DESCRICAO FROM COMPPROD C "
                           "JOIN PRODUTO P ON P.CODPROD = C.CODPROD WHERE C.CODPROD = '000001'"))
        .primeira();
}

QString espelhoEsperado(const db::Linha &saldo)
{
    return shell::FMD5Espelho(shell::textoEspelhoEstoque(QStringLiteral("000001"), saldo.texto(u"DESCRICAO"),
                                                         saldo.decimal(u"ESTOQUE"),
                                                         QStringLiteral("10/03/2025")));
}

} // namespace

// A ledger written while its agent column held eight characters: the upgrade keeps every row with
// its balances, sequence and stock digest, the key still refuses a repeated movement, a ten-character
// agent is written whole, and the internal agent's old rows are found under the ten zeros their
// documents use now (the walk-in client's "00000000" stays a client's code).
TEST(MvGeralAgente, LedgerDeOitoCaracteresPassaADez)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto corte = std::find_if(todos.begin(), todos.end(), [](const dbupdate::Passo &p) {
        return p.nome == QLatin1String("Saldos_AgenteComDezCaracteres");
    });
    ASSERT_NE(corte, todos.end());
    BancoTeste antigo(BancoTeste::Conteudo::Vazio);
    auto cx = antigo.conectar();
    ASSERT_TRUE(AtualizadorBanco(*cx, {todos.begin(), corte}).executar().ok());

    shell::MensageiroGravador msg;
    shell::Sessao sessao;
    sessao.DataMovAtual = QStringLiteral("10/03/2025");
    cx->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'Gasolina C', 'LT')"));
    const auto grava = [&](const shell::MovimentoEstoque &m) {
        cx->iniciarTransacao();
        shell::FGrava_MvGeral(*cx, sessao, m);
        cx->confirmarTransacao();
    };
    // Written out of date order so the sequences and the stock-before chain were reworked.
    ASSERT_NO_THROW(grava(movimento("10/03/2025", "A", "00000000", "05", "D1", "4", "6")));
    ASSERT_NO_THROW(grava(movimento("10/03/2025", "C", "00000000", "55", "P1", "3", "0")));
    ASSERT_NO_THROW(grava(movimento("10/03/2025", "E", "00000000", "96", "T1", "2", "0")));
    ASSERT_NO_THROW(grava(movimento("01/03/2025", "F", "00000001", "01", "NF1", "10", "5")));
    const QStringList saldosAntes = saldos(*cx);
    const db::Linha produtoAntes = saldoDoProduto(*cx);
    ASSERT_EQ(produtoAntes.texto(u"ESPELHOESTOQUE"), espelhoEsperado(produtoAntes));

    // The update runs as the program starts, on a connection that has not used the ledger yet:
    // the key is dropped and made again, which the server refuses while it is in use.
    cx = antigo.conectar();
    const auto r = AtualizadorBanco(*cx, todos).executar();
    ASSERT_TRUE(r.ok()) << r.falhas[0].erro.toStdString();
    EXPECT_TRUE(r.executados.contains(QStringLiteral("Saldos_AgenteComDezCaracteres")));
    EXPECT_EQ(saldos(*cx), saldosAntes);
    EXPECT_EQ(agentes(*cx), (QStringList{"F/00000001", "A/0000000000", "C/00000000", "E/0000000000"}));
    const db::Linha produtoDepois = saldoDoProduto(*cx);
    EXPECT_EQ(produtoDepois.decimal(u"ESTOQUE"), D("9"));
    EXPECT_EQ(produtoDepois.decimal(u"ESTOQUE"), produtoAntes.decimal(u"ESTOQUE"));
    EXPECT_EQ(produtoDepois.decimal(u"PRECOMEDIO"), produtoAntes.decimal(u"PRECOMEDIO"));
    EXPECT_EQ(produtoDepois.texto(u"ESPELHOESTOQUE"), produtoAntes.texto(u"ESPELHOESTOQUE"));

    // The key came back whole.
    EXPECT_THROW(cx->executar(QStringLiteral(
                     "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                     "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', '000001', '0000', "
                     "'2025-03-01', 'F', '00000001', '01', 'NF1', 1)")),
                 db::ErroBanco);

    // Ten characters written whole, at the end of the chain, with the digest of the new stock.
    ASSERT_NO_THROW(grava(movimento("10/03/2025", "C", "1234567890", "55", "P2", "1", "0")))
        << msg.textos().join(QLatin1Char('|')).toStdString();
    const db::Linha novo =
        cx->consultar(
              QStringLiteral("SELECT CODIGOAGENTE, SEQUENCIA, ESTOQANT FROM MVGERAL WHERE DOCUMENTO = 'P2'"))
            .primeira();
    EXPECT_EQ(novo.texto(u"CODIGOAGENTE"), QStringLiteral("1234567890"));
    EXPECT_EQ(novo.texto(u"SEQUENCIA"), QStringLiteral("4"));
    EXPECT_EQ(novo.decimal(u"ESTOQANT"), D("9"));
    const db::Linha comNovo = saldoDoProduto(*cx);
    EXPECT_EQ(comNovo.decimal(u"ESTOQUE"), D("8"));
    EXPECT_EQ(comNovo.texto(u"ESPELHOESTOQUE"), espelhoEsperado(comNovo));

    // A stock document written before the upgrade is deleted by the code it uses now.
    ASSERT_NO_THROW(grava(movimento("10/03/2025", "A", "0000000000", "05", "D1", "4", "6", "E")))
        << msg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(agentes(*cx), (QStringList{"F/00000001", "C/00000000", "E/0000000000", "C/1234567890"}));
    const db::Linha semDocumento = saldoDoProduto(*cx);
    EXPECT_EQ(semDocumento.decimal(u"ESTOQUE"), D("4"));
    EXPECT_EQ(semDocumento.texto(u"ESPELHOESTOQUE"), espelhoEsperado(semDocumento));

    BancoTeste novoBanco;
    auto cn = novoBanco.conectar();
    EXPECT_EQ(teste::descricaoEsquema(*cx), teste::descricaoEsquema(*cn));
}
