#include "pdv/encerramento/CreditosEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "pdv/tests/support/VendaDigitada.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace pdv;

namespace {

// Where a child leaves each closing's outcome: "1" committed or "0" refused, when its closing
// started and ended (ms since the epoch) and the refusal. Named after the database's folder: every
// test database is teste.fdb, and the two tests below may run at once.
QString arquivoResultados(const QString &banco, int filho)
{
    return QDir::temp().filePath(S("credito-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

// Client ANA (00000007) holds one credit of 100.00; product 000010 costs 10.00.
void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    teste::preparaPrazoAVista(c);
    c.executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, FATORCONVERSAO, "
          "GRADE, ATIVO, TIPOPROD, PRECO) VALUES ('000010', 'P', 'UN', 'UN', 'M', 1, 0, 'S', 'P', 10)"));
    c.executar(S(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000010', '01', '0000', 0)"));
    teste::creditoCliente(c, "01", "00000001", QDate(2026, 3, 1), D("100"));
    teste::preparaCreditos(c);
}

std::vector<QStringList> resultados(const QString &banco, int filhos)
{
    std::vector<QStringList> v;
    for (int f = 0; f < filhos; ++f) {
        QFile arquivo(arquivoResultados(banco, f));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        for (const QString &l : QString::fromUtf8(arquivo.readAll()).split(u'\n'))
            if (!l.trimmed().isEmpty())
                v.push_back(l.split(u'|'));
        arquivo.remove();
    }
    return v;
}

QStringList linhas(db::Conexao &c, const char *sql)
{
    return teste::linhasTexto(c, QString::fromUtf8(sql));
}

} // namespace

// A child of the tests below: sales of 10.00 paid whole by the client's credit, offered as the
// form offers it and then closed.
TEST(CreditoConcorrente, ProcessoFilho)
{
    if (!teste::ehFilho())
        GTEST_SKIP();
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    teste::DigitacaoVenda digitacao(*c, S("01"));
    QFile saida(arquivoResultados(c->parametros().banco, teste::numeroDoFilho()));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&saida);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAEncerrar p = teste::pedidoAEncerrar("001");
        digitacao.digita(p.pedido, {{S("000010"), D("1")}});
        EstadoEncerramento estado;
        estado.TotalGeral = estado.TotalVenda = p.pedido.totalGeral;
        PValorTroco(estado);
        const std::optional<OfertaCredito> oferta =
            PGeraCredito(*c, sessao, FCarregaParametrosCredito(*c), estado, S("00000007"));
        ASSERT_TRUE(oferta && oferta->oferece());
        PAplicaCredito(estado, *oferta);
        const qint64 inicio = QDateTime::currentMSecsSinceEpoch();
        ServicoEncerramento servico(*c, sessao);
        registraCreditos(servico, estado.CreditoUtilizado, false);
        CamposEncerramento campos;
        campos.codCliente = S("00000007");
        const ResultadoFechamento r = servico.encerra(estado, campos, p, {});
        s << (r.gravado ? "1" : "0") << '|' << inicio << '|' << QDateTime::currentMSecsSinceEpoch() << '|'
          << QString(r.texto).replace(u'\r', u' ') << '\n';
    }
}

// Two counters spend one credit at once: every closing commits and the credit gave exactly what
// the sales took.
TEST(CreditoConcorrente, DuasCaixasGastamUmCredito)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("CreditoConcorrente.ProcessoFilho"), banco.parametros().banco, 2, 4);
    for (const QStringList &r : resultados(banco.parametros().banco, 2))
        EXPECT_EQ(r.value(0), S("1")) << r.join(u'|').toStdString();
    EXPECT_EQ(linhas(*c, "SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"), QStringList{S("8")});
    EXPECT_EQ(linhas(*c, "SELECT SUM(VALORMOVIMENTO) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"),
              QStringList{S("80.0000")});
    EXPECT_EQ(linhas(*c, "SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"),
              QStringList{S("80.0000")});
    EXPECT_EQ(linhas(*c, "SELECT SUM(DESCCREDITO) FROM PEDIDOC"), QStringList{S("80.0000")});
}

// Another closing holds the credit: the second waits for it and, once it committed, sees the
// balance it left (5.00, less than its 10.00) and is refused without writing.
TEST(CreditoConcorrente, SegundaEsperaEVeOSaldoReduzido)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    auto primeira = banco.conectar();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    qint64 commit = 0;
    {
        db::TransacaoDona t(*primeira, S("teste"));
        clientes::Credito cr;
        cr.codEmpresa = S("01");
        cr.tipoDocumento = S("99");
        cr.documento = S("00000001");
        cr.codCliente = S("00000007");
        clientes::PAproveitaCredito(*primeira, sessao, cr, S("55"), S("00000099"), QDate(2026, 3, 10),
                                    D("95"));
        std::thread filho([&] {
            teste::rodaFilhos(S("CreditoConcorrente.ProcessoFilho"), banco.parametros().banco, 1, 1);
        });
        QThread::msleep(4000);
        commit = QDateTime::currentMSecsSinceEpoch();
        t.confirmar();
        filho.join();
    }
    const auto r = resultados(banco.parametros().banco, 1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0), S("0"));
    ASSERT_LT(r[0].value(1).toLongLong(), commit) << "the second closing started after the first committed";
    EXPECT_GE(r[0].value(2).toLongLong(), commit) << "the second closing did not wait";
    EXPECT_TRUE(r[0].value(3).contains(S("5,00"))) << r[0].value(3).toStdString();
    EXPECT_EQ(linhas(*c, "SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"),
              QStringList{S("95.0000")});
    EXPECT_EQ(linhas(*c, "SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
}
