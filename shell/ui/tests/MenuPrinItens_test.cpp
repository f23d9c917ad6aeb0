#include "dbupdate/AtualizadorBanco.h"
#include "platform/Lancador.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace shell;

namespace {

class LancadorFalso : public platform::Lancador
{
public:
    bool existe(const QString &arquivo) const override
    {
        return arquivo.endsWith(QLatin1String("CorvaneECF.exe"));
    }
    bool inicia(const QString &arquivo, const QStringList &argumentos, bool) override
    {
        iniciados << arquivo + QLatin1Char(' ') + argumentos.join(QLatin1Char('|'));
        return true;
    }
    bool emExecucao(const QString &nome) const override { return rodando.contains(nome); }
    QString procuraNoPath(const QStringList &) const override { return {}; }
    QSet<QString> rodando;
    QStringList iniciados;
};

void fechaEApaga(QWidget *w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the frame follows its form
}

// The login screen answered by ANA in branch 01.
void entraAnaNaFilial01()
{
    TMenuPrin::telaLogin() = [](TMenuPrin &) {
        globais().UsuarioAtual = QStringLiteral("ANA");
        globais().CodEmpresaAtual = QStringLiteral("01");
        return true;
    };
}

} // namespace

class MenuPrincipalTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        globais() = Globais();
        ambiente.pastaAtual = pastaAtual.path();
        ambiente.pastaExecutavel = pastaExe.path();
        anterior = platform::defineLancador(&lancador);
    }
    void TearDown() override
    {
        platform::defineLancador(anterior);
        TMenuPrin::telaLogin() = {};
    }

    QTemporaryDir pastaAtual, pastaExe;
    AmbienteInicio ambiente;
    MensageiroGravador mensagens;
    LancadorFalso lancador;
    platform::Lancador *anterior = nullptr;
};

TEST_F(MenuPrincipalTest, MenuEBarraMontadosDasTabelas)
{
    TMenuPrin janela(ambiente);
    for (const ItemMenu &i : FArvoreMenu()) {
        SCOPED_TRACE(i.nome);
        QAction *a = janela.acao(QString::fromUtf8(i.nome));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(i.legenda));
        EXPECT_EQ(a->isVisible(), i.visivel);
        EXPECT_EQ(janela.itemHabilitado(QString::fromUtf8(i.nome)), i.habilitado);
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(i.atalho)));
        if (!FEhSubmenu(QString::fromUtf8(i.nome))) {
            EXPECT_EQ(a->statusTip(), QString::fromUtf8(i.dica));
        }
    }
    QStringList topo;
    for (QAction *a : janela.menuBar()->actions())
        topo << a->objectName();
    EXPECT_EQ(topo, (QStringList{"Consultas1", "Cadastros1", "Movimento1", "Movimento2", "MenuNFe",
                                 "MenuNFSe", "Utilitrios2"}));
    QStringList barra;
    for (QAction *a : janela.ToolBar1()->actions())
        barra << a->objectName();
    EXPECT_EQ(barra, (QStringList{"SBSintegra", "SpKardex", "SpCadProd", "SpCliente", "SPTurnos",
                                  "SPMedicaoFisica", "SPVendasFiscal", "SPVendasNaoFiscal", "SpEntProd",
                                  "SPEncerrantes", "SPLmc", "SPSair"}));
    EXPECT_FALSE(janela.botao(QStringLiteral("SPVendasNaoFiscal"))->isVisible());
    // Ctrl+P belongs to both the cheque query and the products register.
    EXPECT_EQ(janela.acao(QStringLiteral("PesqCh"))->shortcut(),
              janela.acao(QStringLiteral("Cad00002"))->shortcut());
}

// Ctrl+P, shared by the cheque query and the products register, opens one of them: the first in
// menu order.
TEST_F(MenuPrincipalTest, AtalhoRepetidoAbreUmItem)
{
    TMenuPrin janela(ambiente);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    int cheques = 0, produtos = 0;
    QObject::connect(janela.acao(QStringLiteral("PesqCh")), &QAction::triggered, [&] { ++cheques; });
    QObject::connect(janela.acao(QStringLiteral("Cad00002")), &QAction::triggered, [&] { ++produtos; });
    // The cheque query is modal: closed as it opens.
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    fecha.start(20);
    QTest::keyClick(&janela, Qt::Key_P, Qt::ControlModifier);
    // The query may be shown without a loop of its own: left open, it would take the next test's keys.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(cheques, 1);
    EXPECT_EQ(produtos, 0);
}

// The PDV item is hidden by design: its Ctrl+F4 opens it exactly while the access enables it.
TEST_F(MenuPrincipalTest, AtalhoDoItemOcultoSoComOItemHabilitado)
{
    int abertos = 0;
    TMenuPrin::formsDoMenu()[QStringLiteral("NFiscal")] = {
        {}, false, true, {}, [&](TMenuPrin &) { ++abertos; }};
    TMenuPrin janela(ambiente);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // Every right (ADMIN, MESTRE), a level on the item itself, or neither.
    struct Caso
    {
        bool total;
        const char *nivel;
        bool abre;
    };
    for (const Caso c : {Caso{false, "", false}, Caso{true, "", true}, Caso{false, "0", false},
                         Caso{false, "2", true}, Caso{false, "", false}}) {
        SCOPED_TRACE(testing::Message() << c.total << c.nivel);
        const QString nivel = QString::fromLatin1(c.nivel);
        janela.PHabilitaMenu(FPassoAcesso(
            [&](const QString &n) { return n == QLatin1String("NFiscal") ? nivel : QString(); }, c.total));
        abertos = 0;
        QTest::keyClick(&janela, Qt::Key_F4, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(abertos, c.abre ? 1 : 0);
        EXPECT_EQ(janela.itemHabilitado(QStringLiteral("NFiscal")), c.abre);
        EXPECT_FALSE(janela.acao(QStringLiteral("NFiscal"))->isVisible());
    }
    TMenuPrin::formsDoMenu().erase(QStringLiteral("NFiscal"));
}

TEST_F(MenuPrincipalTest, FormAbertoUmaVezEDepoisDeFechadoDeNovo)
{
    TMenuPrin janela(ambiente);
    janela.acao(QStringLiteral("Cad00002"))->trigger();
    janela.botao(QStringLiteral("SpCadProd"))->trigger(); // the button runs the same handler
    ASSERT_EQ(janela.janelasAbertas(), 1);
    QWidget *form = janela.formAberto(QStringLiteral("FCdProd"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("FCdProd"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Produtos"));
    EXPECT_EQ(janela.area()->activeSubWindow()->widget(), form);

    janela.executaItem(QStringLiteral("Cad00018"));
    EXPECT_EQ(janela.janelasAbertas(), 2);
    janela.executaItem(QStringLiteral("Cad00002")); // brought forward, not created again
    EXPECT_EQ(janela.janelasAbertas(), 2);
    EXPECT_EQ(janela.area()->activeSubWindow()->widget(), form);

    fechaEApaga(form);
    EXPECT_EQ(janela.formAberto(QStringLiteral("FCdProd")), nullptr);
    EXPECT_EQ(janela.janelasAbertas(), 1);
    janela.executaItem(QStringLiteral("Cad00002"));
    EXPECT_NE(janela.formAberto(QStringLiteral("FCdProd")), nullptr);
    EXPECT_EQ(janela.janelasAbertas(), 2);

    // Closing the frame frees the form too.
    janela.area()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(janela.formAberto(QStringLiteral("FCdProd")), nullptr);
    EXPECT_EQ(janela.janelasAbertas(), 1);

    // The Sintegra button and menu item share one form.
    janela.executaItem(QStringLiteral("Sintegra"));
    janela.executaItem(QStringLiteral("SBSintegra"));
    EXPECT_EQ(janela.janelasAbertas(), 2);
}

TEST_F(MenuPrincipalTest, FormRegistradoSubstituiOProvisorio)
{
    int criados = 0;
    TMenuPrin::formsDoMenu()[QStringLiteral("Cad00003")] = {[&](TMenuPrin &) {
        ++criados;
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("FCdGrupo"));
        return w;
    }};
    TMenuPrin janela(ambiente);
    janela.executaItem(QStringLiteral("Cad00003"));
    janela.executaItem(QStringLiteral("Cad00003"));
    TMenuPrin::formsDoMenu().erase(QStringLiteral("Cad00003"));
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(janela.formAberto(QStringLiteral("FCdGrupo"))->metaObject()->className(),
              QByteArray("QWidget"));
}

TEST_F(MenuPrincipalTest, AcessoHabilitaItensEBotoes)
{
    TMenuPrin janela(ambiente);
    const std::map<QString, QString> niveis{{"Cad00018", "1"}, {"Agenda", "3"}, {"MvProd", "0"}};
    janela.PHabilitaMenu(FPassoAcesso(
        [&](const QString &n) {
            const auto it = niveis.find(n);
            return it == niveis.end() ? QString() : it->second;
        },
        false));
    EXPECT_TRUE(janela.acao(QStringLiteral("Cadastros1"))->isEnabled());
    EXPECT_TRUE(janela.acao(QStringLiteral("CadClie"))->isEnabled());
    EXPECT_FALSE(janela.acao(QStringLiteral("ProdServ"))->isEnabled());
    EXPECT_TRUE(janela.botao(QStringLiteral("SpCliente"))->isEnabled());
    EXPECT_FALSE(janela.botao(QStringLiteral("SpCadProd"))->isEnabled());
    EXPECT_FALSE(janela.botao(QStringLiteral("SpKardex"))->isEnabled());
    EXPECT_FALSE(janela.botao(QStringLiteral("SPSair"))->isEnabled()); // Sair2 has no level
    // No button outlives the rights of its item, the Sintegra one included.
    EXPECT_FALSE(janela.botao(QStringLiteral("SBSintegra"))->isEnabled());
    for (const BotaoMenu &b : FBotoesMenu()) {
        const QWidget *painel = janela.Panel1()->findChild<QWidget *>(QString::fromUtf8(b.nome));
        const bool ligado =
            painel ? painel->isEnabled() : janela.botao(QString::fromUtf8(b.nome))->isEnabled();
        EXPECT_EQ(ligado, janela.itemHabilitado(QString::fromUtf8(b.habilitaCom))) << b.nome;
    }
    EXPECT_TRUE(janela.Panel1()->findChild<QWidget *>(QStringLiteral("BtAgenda"))->isEnabled());
    EXPECT_TRUE(janela.Panel1()->findChild<QWidget *>(QStringLiteral("BtCalculadora"))->isEnabled());

    // Hidden items may be enabled by the pass and stay hidden.
    janela.PHabilitaMenu(FPassoAcesso([](const QString &) { return QString(); }, true));
    EXPECT_TRUE(janela.itemHabilitado(QStringLiteral("NFiscal")));
    EXPECT_FALSE(janela.acao(QStringLiteral("NFiscal"))->isVisible());
    EXPECT_TRUE(janela.botao(QStringLiteral("SPSair"))->isEnabled());
    EXPECT_TRUE(janela.botao(QStringLiteral("SBSintegra"))->isEnabled());
}

TEST_F(MenuPrincipalTest, ProgramasIrmaosEMarcasDaJanela)
{
    globais().DiretorioExecutavel = QStringLiteral("/opt/corvane/");
    globais().UsuarioAtual = QStringLiteral("ANA");
    globais().CodEmpresaAtual = QStringLiteral("01");
    globais().DataMovAtual = QStringLiteral("27/12/2026");
    TMenuPrin janela(ambiente);
    janela.botao(QStringLiteral("SPVendasFiscal"))->trigger();
    EXPECT_EQ(lancador.iniciados,
              QStringList{"/opt/corvane/CorvaneECF.exe -Abre=ECF|-User=ANA|-Filial=01|-DataMov=27/12/2026"});
    lancador.rodando << QStringLiteral("CorvaneECF");
    janela.executaItem(QStringLiteral("Fiscal"));
    EXPECT_EQ(lancador.iniciados.size(), 1);
    janela.executaItem(QStringLiteral("Config"));
    EXPECT_EQ(
        mensagens.textos(),
        (QStringList{"O sistema CorvaneECF já foi inicializado!",
                     "O sistema Trelmo não foi localizado!\rReinstale-o no mesmo diretório do Vextora."}));
    EXPECT_EQ(janela.janelasAbertas(), 0);

    janela.executaItem(QStringLiteral("Agenda"));
    EXPECT_EQ(janela.Tag, 1);
    janela.executaItem(QStringLiteral("Calc"));
    EXPECT_EQ(janela.Tag, 2);
    janela.executaItem(QStringLiteral("Calend"));
    EXPECT_EQ(janela.Tag, 3);
    EXPECT_EQ(janela.janelasAbertas(), 2);
}

class TrocaEmpresaJanelaTest : public MenuPrincipalTest
{
protected:
    void SetUp() override
    {
        MenuPrincipalTest::SetUp();
        ambiente.bancoPadrao = banco.parametros().banco;
        ambiente.atualizaBanco = [](db::Conexao &c) {
            dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
            return a.executar().linhasFalhas();
        };
        qputenv("CORVANE_USUARIO_BANCO", banco.parametros().usuario.toUtf8());
        qputenv("CORVANE_SENHA_BANCO", banco.parametros().senha.toUtf8());
        banco.conectar()->executar(QStringLiteral(
            "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('02', 'Norte', 'MG')"));
    }
    teste::BancoTeste banco;
};

TEST_F(TrocaEmpresaJanelaTest, RecusadaComJanelaAbertaEFeitaSemElas)
{
    entraAnaNaFilial01();
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();
    ASSERT_EQ(janela.PopEmpresa()->actions().size(), 2);
    QAction *norte = janela.PopEmpresa()->actions()[1];

    janela.PopEmpresa()->actions()[0]->trigger(); // the current branch: nothing
    EXPECT_TRUE(mensagens.mensagens().empty());

    janela.executaItem(QStringLiteral("CdFili"));
    norte->trigger();
    EXPECT_EQ(globais().CodEmpresaAtual, QStringLiteral("01"));
    EXPECT_EQ(mensagens.textos(),
              QStringList{"Para trocar de empresa você tem que fechar todas as janelas abertas no sistema!"});

    fechaEApaga(janela.formAberto(QStringLiteral("CadFili")));
    norte->trigger();
    EXPECT_EQ(globais().CodEmpresaAtual, QStringLiteral("02"));
    EXPECT_EQ(globais().UFFilialAtual, QStringLiteral("MG"));
    EXPECT_TRUE(janela.painel(0)->text().endsWith(QStringLiteral("/Norte")));
    EXPECT_EQ(janela.painel(1)->text(), QStringLiteral("ANA"));
}

TEST_F(TrocaEmpresaJanelaTest, FilialCadastradaNaSessaoEntraNaTrocaComSeuNome)
{
    int logins = 0;
    TMenuPrin::telaLogin() = [&](TMenuPrin &) {
        globais().UsuarioAtual = QStringLiteral("ANA");
        globais().CodEmpresaAtual = ++logins == 1 ? QStringLiteral("01") : QStringLiteral("04");
        return true;
    };
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();
    // Registered by the branch form after the start, on its own transaction.
    banco.conectar()->executar(
        QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('03', 'Sul', 'RS')"));

    // The pop-up is built anew each time it opens.
    Q_EMIT janela.PopEmpresa()->aboutToShow();
    QStringList itens;
    for (QAction *a : janela.PopEmpresa()->actions())
        itens << a->text();
    ASSERT_EQ(itens, (QStringList{"01 -  Matriz", "02 -  Norte", "03 -  Sul"}));
    janela.PopEmpresa()->actions().at(2)->trigger();
    EXPECT_EQ(globais().CodEmpresaAtual, QStringLiteral("03"));
    EXPECT_EQ(globais().NomeFilialAtual, QStringLiteral("Sul"));
    EXPECT_EQ(globais().UFFilialAtual, QStringLiteral("RS"));
    EXPECT_EQ(janela.painel(0)->text(), QStringLiteral("CorvanePosto/Sul"));

    // And through the login of "Troca Usuário/Empresa".
    banco.conectar()->executar(
        QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('04', 'Leste', 'BA')"));
    janela.executaItem(QStringLiteral("User"));
    EXPECT_EQ(janela.painel(0)->text(), QStringLiteral("CorvanePosto/Leste"));
}

TEST_F(TrocaEmpresaJanelaTest, PdvPedeVendedorETurnoAberto)
{
    {
        auto c = banco.conectar();
        c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('ANA')"));
        c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODVENDEDOR) VALUES ('BETO', '0007')"));
        c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODVENDEDOR) VALUES ('CARLA', '0009')"));
        c->executar(QStringLiteral("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')"));
        c->executar(
            QStringLiteral("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, "
                           "CODTURNO, CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', :PINICIO, '00:00', "
                           ":PFIM, '23:59:59', '01', '0007', 'N', 9)"),
            {{QStringLiteral("PINICIO"), QDate::currentDate().addDays(-1)},
             {QStringLiteral("PFIM"), QDate::currentDate().addDays(1)}});
    }
    entraAnaNaFilial01();
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();
    mensagens.limpa();

    janela.executaItem(QStringLiteral("NFiscal"));
    globais().UsuarioAtual = QStringLiteral("CARLA");
    janela.executaItem(QStringLiteral("NFiscal"));
    EXPECT_EQ(mensagens.textos(), (QStringList{"Usuário não autorizado a realizar vendas!",
                                               "Não há turno aberto para este usuário!"}));
    EXPECT_EQ(janela.janelasAbertas(), 0);

    mensagens.limpa();
    globais().UsuarioAtual = QStringLiteral("BETO");
    janela.executaItem(QStringLiteral("NFiscal"));
    janela.executaItem(QStringLiteral("NFiscal"));
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_EQ(janela.janelasAbertas(), 1);
    EXPECT_EQ(globais().ControleTurnoAtual, QStringLiteral("9"));
    EXPECT_EQ(janela.formAberto(QStringLiteral("FPDVNFisc"))->windowTitle(),
              QStringLiteral("Vendas Pdv não Fiscal - ( TURNO: 01 - MANHA   ") +
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" )"));
}

// The PDV item reads the user's row when it is clicked: a user registered after the start sells at
// once. ADMIN and MESTRE without a seller are offered the PDV's settings; a clerk is only refused.
TEST_F(TrocaEmpresaJanelaTest, PdvLeOUsuarioNaHoraEOfereceAsConfiguracoes)
{
    auto c = banco.conectar();
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('ANA')"));
    c->executar(QStringLiteral("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')"));
    c->executar(
        QStringLiteral("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, "
                       "CODTURNO, CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', :PINICIO, '00:00', "
                       ":PFIM, '23:59:59', '01', '0007', 'N', 9)"),
        {{QStringLiteral("PINICIO"), QDate::currentDate().addDays(-1)},
         {QStringLiteral("PFIM"), QDate::currentDate().addDays(1)}});
    int configuracoes = 0;
    TMenuPrin::formsDoMenu()[QLatin1String(TMenuPrin::kConfiguracaoPdv)].executa = [&](TMenuPrin &) {
        ++configuracoes;
    };
    entraAnaNaFilial01();
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();

    const QString recusa = QStringLiteral("Usuário não autorizado a realizar vendas!");
    struct Caso
    {
        const char *usuario;
        bool sim;
        QStringList mensagens;
        int configuracoes;
    } casos[] = {
        {"ANA", true, {recusa}, 0},
        {"ADMIN", false, {recusa, TMenuPrin::kPerguntaConfiguracaoPdv}, 0},
        {"ADMIN", true, {recusa, TMenuPrin::kPerguntaConfiguracaoPdv}, 1},
        {"MESTRE", true, {recusa, TMenuPrin::kPerguntaConfiguracaoPdv}, 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(testing::Message() << k.usuario << k.sim);
        globais().UsuarioAtual = QString::fromLatin1(k.usuario);
        mensagens.limpa();
        mensagens.resposta = k.sim;
        configuracoes = 0;
        janela.executaItem(QStringLiteral("NFiscal"));
        EXPECT_EQ(mensagens.textos(), k.mensagens);
        EXPECT_EQ(configuracoes, k.configuracoes);
        EXPECT_EQ(janela.janelasAbertas(), 0);
    }

    // Registered by the users form while the program runs.
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODVENDEDOR) VALUES ('DORA', '0007')"));
    globais().UsuarioAtual = QStringLiteral("DORA");
    mensagens.limpa();
    janela.executaItem(QStringLiteral("NFiscal"));
    EXPECT_TRUE(mensagens.mensagens().empty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(janela.janelasAbertas(), 1);
    TMenuPrin::formsDoMenu().erase(QLatin1String(TMenuPrin::kConfiguracaoPdv));
}

TEST_F(TrocaEmpresaJanelaTest, ParametrosDoEcfACadaAtivacao)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("CONFIGTRELMO.ini"));
    qputenv("CORVANE_CONFIGTRELMO", arquivo.toUtf8());
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "[DIVERSOS]\nMascPreco=#,##0.000\n[ALIQUOTAS]\nAliquota0=T18\nPercAliquota0=18\nServico0=N\n");
    }
    banco.conectar()->executar(
        QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL) VALUES ('01', '001')"));
    entraAnaNaFilial01();
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();
    EXPECT_EQ(janela.ParamsTrelmo().MascPreco, QStringLiteral("#,##0.000"));
    EXPECT_EQ(janela.ParamsTrelmo().GrupoCombustivel, QStringLiteral("001"));
    EXPECT_EQ(janela.ColAliquotas().size(), 1u);

    // A branch switch shows on the next activation.
    janela.PTrocaEmpresa(QStringLiteral("02 -  Norte"));
    EXPECT_EQ(janela.ParamsTrelmo().CodEmpresa, QStringLiteral("01"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[DIVERSOS]\nMascPreco=0.00\nModoVendaECF=x\n");
    }
    mensagens.limpa();
    janela.FormActivate();
    qunsetenv("CORVANE_CONFIGTRELMO");
    EXPECT_EQ(janela.ParamsTrelmo().CodEmpresa, QStringLiteral("02"));
    EXPECT_TRUE(janela.ParamsTrelmo().GrupoCombustivel.isEmpty());
    EXPECT_EQ(janela.ParamsTrelmo().MascPreco, QStringLiteral("0.00"));
    EXPECT_TRUE(janela.ColAliquotas().empty());
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].tipo, TipoMensagem::Erro);
}

TEST_F(TrocaEmpresaJanelaTest, TrocaDeUsuarioComFormsAbertosEncerra)
{
    int logins = 0;
    TMenuPrin::telaLogin() = [&](TMenuPrin &) {
        ++logins;
        globais().UsuarioAtual = logins == 1 ? QStringLiteral("ANA") : QStringLiteral("BETO");
        globais().CodEmpresaAtual = QStringLiteral("01");
        return true;
    };
    TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();
    janela.executaItem(QStringLiteral("User")); // nothing open: the login, new panels
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(janela.painel(1)->text(), QStringLiteral("BETO"));
    EXPECT_TRUE(mensagens.mensagens().empty());

    janela.show();
    janela.executaItem(QStringLiteral("Cad00002"));
    janela.Panel1()->findChild<QToolButton *>(QStringLiteral("BtSenhaIni"))->click();
    EXPECT_EQ(logins, 3);
    EXPECT_EQ(mensagens.textos(),
              QStringList{"O programa detectou formulários abertos!\rO programa será fechado."});
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(MenuPrincipalTest, DialogosModaisFicamVivosUmaVezCriados)
{
    TMenuPrin janela(ambiente);
    janela.executaItem(QStringLiteral("PesqCh"));
    QWidget *cheques = janela.formAberto(QStringLiteral("FPesqCheques"));
    ASSERT_NE(cheques, nullptr);
    EXPECT_TRUE(cheques->isModal());
    EXPECT_EQ(janela.janelasAbertas(), 0);
    cheques->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    janela.executaItem(QStringLiteral("PesqCh"));
    EXPECT_EQ(janela.formAberto(QStringLiteral("FPesqCheques")), cheques);
    cheques->close();
    delete cheques;
}

TEST_F(MenuPrincipalTest, ItemQueNaoGuardaFormEErroNaCaixa)
{
    int execucoes = 0;
    TMenuPrin::FormDoMenu baixa;
    baixa.executa = [&](TMenuPrin &) { ++execucoes; };
    TMenuPrin::formsDoMenu()[QStringLiteral("BAbast")] = baixa;
    TMenuPrin::FormDoMenu falha;
    falha.cria = [](TMenuPrin &) -> QWidget * { throw std::runtime_error("sem banco"); };
    TMenuPrin::formsDoMenu()[QStringLiteral("Rel00001")] = falha;
    TMenuPrin janela(ambiente);
    janela.executaItem(QStringLiteral("BAbast"));
    janela.executaItem(QStringLiteral("BAbast"));
    janela.executaItem(QStringLiteral("Rel00001"));
    TMenuPrin::formsDoMenu().erase(QStringLiteral("BAbast"));
    TMenuPrin::formsDoMenu().erase(QStringLiteral("Rel00001"));
    EXPECT_EQ(execucoes, 2);
    EXPECT_EQ(janela.janelasAbertas(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.mensagens()[0].texto, QStringLiteral("sem banco"));
}
