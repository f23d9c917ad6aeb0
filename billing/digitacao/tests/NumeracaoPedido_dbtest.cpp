#include "billing/digitacao/NumeracaoPedido.h"
#include "billing/digitacao/tests/support/PedidoNF.h"

#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

class NumeracaoPedido : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c = banco.conectar();

    void gerador(int valor) { PReiniciaGeradorPedido(*c, valor); }
    std::int64_t valorGerador() { return c->gerador(S("G_CODPEDIDO"), 0); }
    void pedido(const char *empresa, const char *tipo, const char *numero)
    {
        teste::ChavePedidoNF k;
        k.codEmpresa = S(empresa);
        k.tipoPedido = S(tipo);
        k.codPedido = S(numero);
        teste::inserePedidoNF(*c, k);
    }
    // The save of the entry, reduced to its header: its own transaction, rolled back on failure.
    std::function<void(const QString &)> gravaCabecalho(int *vezes = nullptr)
    {
        return [this, vezes](const QString &numero) {
            if (vezes)
                ++*vezes;
            db::Transacao t(*c);
            teste::ChavePedidoNF k;
            k.codPedido = numero;
            teste::inserePedidoNF(*c, k);
            t.confirmar();
        };
    }
};

} // namespace

// The generator against the highest stored number of the branch's type "51": behind it (120 against
// 150), it is moved to it and the order is the next one; ahead, its value as it comes; other branches
// and types do not count; with NumeracaoPedidoSemConferencia the value as it comes, even behind.
TEST_F(NumeracaoPedido, ConfereComOMaiorGravado)
{
    struct Caso
    {
        const char *nome;
        int gerador;
        bool conferir;
        const char *esperado;
        std::int64_t geradorDepois;
    };
    pedido("01", "51", "00000150");
    pedido("01", "55", "00000900");
    pedido("02", "51", "00000800");
    const Caso casos[] = {
        {"atrás do gravado", 120, true, "00000151", 151},
        {"à frente", 200, true, "00000201", 201},
        {"igual ao gravado", 150, true, "00000151", 151},
        {"sem conferência, atrás", 120, false, "00000121", 121},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        gerador(caso.gerador);
        EXPECT_EQ(FNumeraPedido(*c, *c, S("1"), caso.conferir), S(caso.esperado));
        EXPECT_EQ(valorGerador(), caso.geradorDepois);
    }
    // A branch without orders of its own takes the generator's value.
    gerador(10);
    EXPECT_EQ(FNumeraPedido(*c, *c, S("03"), true), S("00000011"));
}

// The highest number is read where the invoices live (a remote NF database), the generator stays on
// the main one.
TEST_F(NumeracaoPedido, MaiorLidoNoBancoDasNotas)
{
    teste::BancoTeste bancoNf;
    auto nf = bancoNf.conectar();
    teste::ChavePedidoNF k;
    k.codPedido = S("00000300");
    teste::inserePedidoNF(*nf, k);
    pedido("01", "51", "00000150");
    gerador(120);
    EXPECT_EQ(FNumeraPedido(*c, *nf, S("01"), true), S("00000301"));
    EXPECT_EQ(valorGerador(), 301);
    EXPECT_EQ(nf->gerador(S("G_CODPEDIDO"), 0), 0);
}

// A number taken meanwhile: drawn again, checked against the stored ones, so a generator left behind
// is moved past them once and the next orders follow without colliding again.
TEST_F(NumeracaoPedido, NumeroTomadoSorteiaDeNovo)
{
    pedido("01", "51", "00000121");
    pedido("01", "51", "00000150");
    gerador(120);
    int vezes = 0;
    EXPECT_EQ(FGravaPedidoNumerado(*c, *c, S("01"), false, gravaCabecalho(&vezes)), S("00000151"));
    EXPECT_EQ(vezes, 2);
    vezes = 0;
    EXPECT_EQ(FGravaPedidoNumerado(*c, *c, S("01"), false, gravaCabecalho(&vezes)), S("00000152"));
    EXPECT_EQ(vezes, 1);
    EXPECT_FALSE(c->emTransacao());
}

// A save that keeps colliding stops after its tries and hands the error on; other errors are not tried
// again.
TEST_F(NumeracaoPedido, TentativasLimitadas)
{
    int vezes = 0;
    EXPECT_THROW(FGravaPedidoNumerado(*c, *c, S("01"), true,
                                      [&](const QString &) {
                                          ++vezes;
                                          throw db::ErroChaveDuplicada(
                                              S("violation of PRIMARY or UNIQUE KEY"));
                                      }),
                 db::ErroChaveDuplicada);
    EXPECT_EQ(vezes, kTentativasNumeracao);
    vezes = 0;
    EXPECT_THROW(FGravaPedidoNumerado(*c, *c, S("01"), true,
                                      [&](const QString &) {
                                          ++vezes;
                                          throw shell::ErroNegocio(
                                              S("Código do cliente não pode ficar em branco!"));
                                      }),
                 shell::ErroNegocio);
    EXPECT_EQ(vezes, 1);
}

// Only an order number reaches the statement that moves the generator.
TEST_F(NumeracaoPedido, ReinicioSoComNumeroDePedido)
{
    for (const std::int64_t invalido : {std::int64_t(-1), kMaiorCodPedido + 1})
        EXPECT_THROW(PReiniciaGeradorPedido(*c, invalido), shell::ErroNegocio) << invalido;
    PReiniciaGeradorPedido(*c, kMaiorCodPedido - 1);
    EXPECT_EQ(FNumeraPedido(*c, *c, S("01"), true), S("99999999"));
    EXPECT_THROW(FNumeraPedido(*c, *c, S("01"), true), shell::ErroNegocio);
}

namespace {

QString arquivoResultados(const QString &banco, int filho)
{
    return QDir::temp().filePath(S("numeracao51-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

} // namespace

// A child of the test below: saves its orders one after another, each in its own transaction.
TEST(NumeracaoPedidoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("NumeracaoPedidoConcorrente.EstacoesSalvandoAoMesmoTempo");
    auto c = teste::conexaoDoFilho();
    QFile saida(arquivoResultados(c->parametros().banco, teste::numeroDoFilho()));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&saida);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        const QString numero = FGravaPedidoNumerado(*c, *c, S("01"), true, [&](const QString &codPedido) {
            db::Transacao t(*c);
            teste::ChavePedidoNF k;
            k.codPedido = codPedido;
            k.codCliente = S("%1").arg(teste::numeroDoFilho(), 8, 10, QLatin1Char('0'));
            teste::inserePedidoNF(*c, k);
            t.confirmar();
        });
        s << numero << '\n';
    }
}

// Workstations saving new orders at once, the generator left behind the stored numbers: each order
// gets its own number, above the stored ones, and none is lost.
TEST(NumeracaoPedidoConcorrente, EstacoesSalvandoAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::ChavePedidoNF k;
    k.codPedido = S("00000150");
    teste::inserePedidoNF(*c, k);
    PReiniciaGeradorPedido(*c, 120);
    constexpr int filhos = 4, gravacoes = 15;
    teste::rodaFilhos(S("NumeracaoPedidoConcorrente.ProcessoFilho"), banco.parametros().banco, filhos,
                      gravacoes);
    QSet<QString> numeros;
    for (int f = 0; f < filhos; ++f) {
        QFile arquivo(arquivoResultados(banco.parametros().banco, f));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        for (const QString &l : QString::fromUtf8(arquivo.readAll()).split(u'\n'))
            if (!l.trimmed().isEmpty()) {
                EXPECT_GT(l.toInt(), 150) << l.toStdString();
                numeros.insert(l);
            }
        arquivo.remove();
    }
    EXPECT_EQ(numeros.size(), filhos * gravacoes);
    const db::Resultado r = c->consultar(
        S("SELECT COUNT(*) AS N, COUNT(DISTINCT CODPEDIDO) AS D FROM PEDIDOC WHERE CODPEDIDO > '00000150'"));
    EXPECT_EQ(r.primeira().inteiro(u"N"), filhos * gravacoes);
    EXPECT_EQ(r.primeira().inteiro(u"D"), filhos * gravacoes);
}
