// The cancel form on a real database: the order types the user may cancel, the fields' refusals, the
// question and the cancellation it runs. With CORVANE_OLHAR_TELA=1 the form waits in a real window
// for a person to look at it.
#include "billing/cancelamento/ui/CancFat.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

struct Base
{
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    Base(const char *usuario, const char *tipos)
    {
        teste::aplicacao();
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = S(usuario);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("10/03/2026");
        cx->executar(S("INSERT INTO CADUSUA (USUARIO, TIPOSPEDIDOCANCELA) VALUES (:U, :T)"),
                     {{S("U"), S(usuario)}, {S("T"), S(tipos)}});
        for (const char *sql :
             {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES ('01', "
              "'51', "
              "'00000100', '00000001', 'S')",
              "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CANCELADO, "
              "DT_EMISSAO) VALUES ('01', '00000042', 'U', '00000100', '51', '00000001', 'N', '2026-03-10')"})
            cx->executar(S(sql));
    }
};

QStringList tipos(const TFCancFat &f)
{
    QStringList r;
    for (int i = 0; i < f.CbTipoPedido->count(); ++i)
        r << f.CbTipoPedido->itemText(i);
    return r;
}

} // namespace

TEST(CancFat, TiposDoUsuarioERecusasDosCampos)
{
    Base b("ANA", "51/56/");
    TFCancFat f(*b.cx);
    EXPECT_EQ(tipos(f), (QStringList{S("51- NF"), S("56- ECF")}));
    EXPECT_EQ(f.EdFilial->text(), S("01"));
    struct Caso
    {
        const char *pedido, *nota, *serie, *motivo, *esperado;
    };
    const Caso casos[] = {
        {"", "", "", "x", "Informe o número do pedido ou o número e a série da nota fiscal."},
        {"", "42", "", "x", "Informe a série da nota fiscal."},
        {"100", "", "", "", "Informe o motivo do cancelamento."},
        {"", "43", "U", "x", "Nota fiscal não encontrada para este pedido."},
    };
    for (const Caso &k : casos) {
        shell::MensageiroGravador m(true);
        f.EdPedido->setText(S(k.pedido));
        f.EdNota->setText(S(k.nota));
        f.EdSerie->setText(S(k.serie));
        f.EdMotivo->setText(S(k.motivo));
        EXPECT_FALSE(f.PCancela());
        EXPECT_EQ(m.textos(), QStringList{S(k.esperado)}) << k.esperado;
    }
}

TEST(CancFat, PerguntaECancelaComANotaMarcada)
{
    Base b("ANA", "51/");
    TFCancFat f(*b.cx);
    f.EdNota->setText(S("42"));
    f.EdSerie->setText(S("u"));
    f.EdMotivo->setText(S("Emitida por engano"));
    {
        shell::MensageiroGravador nao(false);
        EXPECT_FALSE(f.PCancela());
        EXPECT_EQ(nao.textos(), QStringList{S("Confirma o cancelamento do faturamento?")});
    }
    shell::MensageiroGravador sim(true);
    EXPECT_TRUE(f.PCancela());
    EXPECT_EQ(sim.textos(), (QStringList{S("Confirma o cancelamento do faturamento?"),
                                         S("Cancelamento de faturamento concluído.")}));
    EXPECT_EQ(teste::linhasTexto(*b.cx, S("SELECT CANCELADO FROM NFSAIDC")), QStringList{S("S")});
    EXPECT_TRUE(f.EdNota->text().isEmpty());
}

TEST(CancFat, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    Base b("ANA", "51/55/56");
    auto *f = new TFCancFat(*b.cx);
    f->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop laco;
    QObject::connect(f, &QObject::destroyed, &laco, &QEventLoop::quit);
    f->show();
    laco.exec();
}
