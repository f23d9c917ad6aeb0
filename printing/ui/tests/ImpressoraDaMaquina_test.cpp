#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

// A register listing printed through the hook the forms call, on a database where no report was
// ever configured, with the printers of the workstation given by the test.
class ImpressoraDaMaquinaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        anterior = conexaoImpressao();
        conexaoImpressao() = [this] { return cx.get(); };
        instalaRelatoriosShell();
        estadoImpressao() = EstadoImpressao();
    }
    void TearDown() override
    {
        conexaoImpressao() = anterior;
        shell::impressoraListaCadastro() = {};
        limpaFilasConhecidas();
        estadoImpressao() = EstadoImpressao();
    }
    static shell::PedidoLista listaDeEstados()
    {
        shell::PedidoLista p;
        p.titulo1 = QStringLiteral("CADASTRO DE ESTADOS");
        p.opcaoMenu = QStringLiteral("CadEstados");
        p.largura = 80;
        p.linhas.push_back({{{0, QStringLiteral("GO")}, {5, QStringLiteral("GOIÁS")}}});
        p.linhas.push_back({{{0, QStringLiteral("TO")}, {5, QStringLiteral("TOCANTINS")}}});
        return p;
    }

    shell::MensageiroGravador mensagens;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::function<db::Conexao *()> anterior;
    QTemporaryDir pasta;
};

// Nobody configured the listing: the prompt says so, and Imprimir prints with the defaults on
// this workstation's printer (a queue, and no default set in the print system).
TEST_F(ImpressoraDaMaquinaTest, ListaNuncaConfiguradaImprimeComOPadrao)
{
    defineFilasConhecidas({QStringLiteral("balcao")}, QString());
    QStringList chamada;
    QByteArray enviado;
    const Executor anteriorExecutor = defineExecutor([&](const QString &programa, const QStringList &args) {
        chamada = QStringList{programa} + args;
        QFile f(args.last());
        enviado = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return true;
    });
    QTimer::singleShot(0, [this] {
        // Answered once on screen, as the clerk does: the prompt tells first what it lacks.
        EXPECT_TRUE(QTest::qWaitForWindowActive(TelaImp()));
        QTRY_VERIFY(!mensagens.mensagens().empty());
        TelaImp()->BtImprimir->click();
    });
    const bool imprimiu = shell::impressoraListaCadastro()(listaDeEstados());
    defineExecutor(anteriorExecutor);

    EXPECT_TRUE(imprimiu);
    EXPECT_EQ(chamada.mid(0, 6),
              (QStringList{QStringLiteral("lp"), QStringLiteral("-d"), QStringLiteral("balcao"),
                           QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("--")}));
    EXPECT_TRUE(enviado.contains("CADASTRO DE ESTADOS"));
    EXPECT_TRUE(enviado.contains("TOCANTINS"));
    ASSERT_EQ(mensagens.mensagens().size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              QStringLiteral("Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo."));
}

// "Salvar Arquivo p/ imprimir posteriormente" with a name typed: the file is written at that
// path, also where no printer answers.
TEST_F(ImpressoraDaMaquinaTest, ArquivoDigitadoNoPromptEGravado)
{
    defineFilasConhecidas({}, QString());
    const QString salvo = pasta.filePath(QStringLiteral("estados.txt"));
    QTimer::singleShot(0, [salvo] {
        TTelaImp *t = TelaImp();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t));
        t->BtArqPag->click();
        t->cbSalvarArq->click();
        t->edSalvarArq->setText(salvo);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(t->edSalvarArq, &enter);
        t->BtImprimir->click();
    });
    const bool imprimiu = shell::impressoraListaCadastro()(listaDeEstados());

    EXPECT_TRUE(imprimiu);
    EXPECT_EQ(estadoImpressao().ArquivoImpressao, salvo);
    QFile f(salvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray paginas = f.readAll();
    EXPECT_TRUE(paginas.contains("CADASTRO DE ESTADOS"));
    EXPECT_TRUE(paginas.contains("TOCANTINS"));
    // The engine's warning reaches the user once, in its box, after the prompt's own.
    ASSERT_FALSE(mensagens.mensagens().empty());
    const auto &ultima = mensagens.mensagens().back();
    EXPECT_EQ(ultima.texto, QStringLiteral("Impressora sendo utilizada ou não pronta."));
    EXPECT_EQ(ultima.tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(ultima.titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(mensagens.textos().count(QStringLiteral("Impressora sendo utilizada ou não pronta.")), 1);
}

} // namespace

namespace {

// No printer answers and no file was asked for: nothing printed, and the user is told why once,
// in the printer set-up's words (not also in the engine's).
TEST_F(ImpressoraDaMaquinaTest, SemImpressoraOAvisoChegaAoUsuario)
{
    defineFilasConhecidas({}, QString());
    QTimer::singleShot(0, [this] {
        // Answered once on screen, as the clerk does: the prompt tells first what it lacks.
        EXPECT_TRUE(QTest::qWaitForWindowActive(TelaImp()));
        QTRY_VERIFY(!mensagens.mensagens().empty());
        TelaImp()->BtImprimir->click();
    });
    const bool imprimiu = shell::impressoraListaCadastro()(listaDeEstados());

    EXPECT_FALSE(imprimiu);
    ASSERT_EQ(mensagens.mensagens().size(), 2u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(QStringLiteral("Relatório não configurado.")));
    EXPECT_EQ(mensagens.mensagens()[1].texto, QStringLiteral("Não conseguiu acessar a impressora!"));
    EXPECT_EQ(mensagens.mensagens()[1].tipo, shell::TipoMensagem::Aviso);
}

} // namespace
