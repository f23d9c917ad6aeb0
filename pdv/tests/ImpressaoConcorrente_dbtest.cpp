#include "pdv/impressao/RotasImpressao.h"

#include "pdv/tests/support/CaixasConcorrentes.h"
#include "printing/ConfiguracaoImpressao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Where a child leaves the warnings it got, named after the database's folder.
QString arquivoResultados(const QString &banco, int filho)
{
    return QDir::temp().filePath(S("impressao-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

// Answers nothing and keeps the boxes.
class DialogosMudos : public IDialogosImpressao
{
public:
    QString destino(const QString &, const QString &) override { return S("C"); }
    impressao::EstadoImpressao &estado() override { return m_estado; }
    std::optional<QString> pergunta(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> senha(const QString &, const QString &) override { return {}; }
    std::optional<EscolhaImpressao> escolhe(const QDate &, const QDate &) override { return {}; }
    bool liberaSupervisor() override { return false; }
    void mensagem(shell::TipoMensagem, const QString &texto) override { mensagens << texto; }
    QStringList mensagens;

private:
    impressao::EstadoImpressao m_estado;
};

} // namespace

// A child of the test below: the same order's two print counters, again and again.
TEST(ImpressaoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ImpressaoConcorrente.ContadoresDoMesmoPedido");
    auto c = teste::conexaoDoFilho();
    DialogosMudos dialogos;
    RotasImpressao rotas(*c, teste::sessaoDoFilho(), dialogos);
    const PedidoNaTela pedido{S("00000123"), S("00000007"), S("A"), QDate(2026, 3, 10), {}, {}};
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        rotas.PIncrementaQtdeImpressao(pedido);
        rotas.PIncrementaContagemImpressao(pedido);
    }
    QFile saida(arquivoResultados(c->parametros().banco, teste::numeroDoFilho()));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saida.write(dialogos.mensagens.join(u'\n').toUtf8());
}

// Four stations reprint one order at once: no count is lost and none of them is told of a failure.
TEST(ImpressaoConcorrente, ContadoresDoMesmoPedido)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::preparaBalcao(*c);
    c->executar(S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR) VALUES "
                  "('01', '55', '00000123', '00000007', '0001')"));
    constexpr int filhos = 4, gravacoes = 25;
    teste::rodaFilhos(S("ImpressaoConcorrente.ProcessoFilho"), banco.parametros().banco, filhos, gravacoes);
    for (int f = 0; f < filhos; ++f) {
        QFile arquivo(arquivoResultados(banco.parametros().banco, f));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), QString()) << f;
        arquivo.remove();
    }
    EXPECT_EQ(teste::linhasTexto(*c, S("SELECT QTDEIMPRESSAO, VEZESIMPRESSO FROM PEDIDOC")),
              QStringList{S("%1|%1").arg(filhos * gravacoes)});
}
