#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "security/HashSenha.h"
#include "security/ui/CadUsuarios.h"
#include "security/ui/InstalaSeguranca.h"
#include "shell/inicio/InicioSistema.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/BancoTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

const QString Marca = QStringLiteral("          *");

class CadUsuariosForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        iteracoesHashSenha() = 10;
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::globais().CodSistema = QStringLiteral("PST");
        cx = banco.conectar();
        form = std::make_unique<TCadUsuarios>(cx.get());
        form->FormCreate();
    }
    void TearDown() override { shell::globais().UsuarioAtual.clear(); }
    // A closed form frees itself: the fixture lets go of it.
    void soltaSeFechado(QPointer<TCadUsuarios> &aberto)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (aberto.isNull())
            (void)form.release();
    }

    // The user left with Enter, as the key is checked: true when it was taken (no refusal shown).
    bool saiDoUsuario(TCadUsuarios *f = nullptr)
    {
        const auto antes = msgs.textos().size();
        (f ? f : form.get())->maquina().PSaidaCampoChave(true);
        return msgs.textos().size() == antes;
    }
    // The search grid's current row chosen, as a double click does.
    void escolheNaPesquisa()
    {
        QTableWidget *g = form->GridPesq();
        Q_EMIT g->cellDoubleClicked(g->currentRow(), 0);
    }

    int conta(const QString &sql) { return int(cx->consultar(sql).primeira().inteiro(u"N")); }
    QString hash(const QString &u)
    {
        return cx->consultar("SELECT SENHAHASH FROM CADUSUA WHERE USUARIO = :U", {{"U", u}})
            .primeira()
            .texto(u"SENHAHASH")
            .trimmed();
    }
    int linhaDaOpcao(const QString &opcao, const TCadUsuarios *f = nullptr)
    {
        const QTableWidget *g = (f ? f : form.get())->GridAcessos;
        for (int i = 1; i < g->rowCount(); ++i)
            if (g->item(i, 5)->text() == opcao)
                return i;
        return -1;
    }
    // A new user typed in and confirmed.
    void inclui(const QString &u, const QString &senha, int tipo)
    {
        form->BtInc->click();
        form->Usuario->setText(u);
        ASSERT_TRUE(saiDoUsuario());
        form->defineTipoAcesso(tipo);
        form->chHabilitado->setChecked(true); // new users start inactive
        form->Senha->setText(senha);
        form->ReSenha->setText(senha);
        form->BtOk->click();
    }

    // The main window of a 1366x768 screen (less the window manager's title bar) on the test's
    // database, the users register in its menu and the windows' state kept in `pasta`; shown.
    std::unique_ptr<shell::TMenuPrin> janelaDe1366(const QTemporaryDir &pasta,
                                                   shell::AmbienteInicio &ambiente)
    {
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath("Brisolt.ini");
        ambiente.pastaAtual = pasta.path();
        ambiente.pastaExecutavel = pasta.path();
        instalaUsuarios();
        auto janela = std::make_unique<shell::TMenuPrin>(ambiente);
        janela->dados().CnCorvane().conectar(banco.parametros());
        janela->resize(1366, 740);
        janela->show();
        return janela;
    }

    shell::MensageiroGravador msgs{true};
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<TCadUsuarios> form;
};

} // namespace

TEST_F(CadUsuariosForm, InclusaoPersonalizadaGravaAsMarcasDaGrade)
{
    EXPECT_TRUE(form->BtInc->isEnabled());
    EXPECT_FALSE(form->BtOk->isEnabled());
    EXPECT_FALSE(form->Usuario->isEnabled());
    form->BtInc->click();
    EXPECT_TRUE(form->Usuario->isEnabled());
    EXPECT_TRUE(form->BtOk->isEnabled());
    EXPECT_FALSE(form->BtInc->isEnabled());
    EXPECT_TRUE(form->ckAlteraDescProd->isChecked());
    EXPECT_TRUE(form->MudarDataNao->isChecked());
    form->Usuario->setText("ana");
    ASSERT_TRUE(saiDoUsuario());
    form->TipoAcesso2->setChecked(true);
    EXPECT_TRUE(form->GridAcessos->isVisibleTo(form.get()));
    const int usu = linhaDaOpcao("CDUSU");
    ASSERT_GT(usu, 0);
    EXPECT_EQ(form->GridAcessos->item(usu, 0)->text(), QStringLiteral("Cadastros ->Usuários"));
    EXPECT_EQ(form->GridAcessos->item(usu, 1)->text(), Marca); // no row yet: "Sem Acesso"
    form->GridAcessosDblClick(usu, 3);
    EXPECT_TRUE(form->GridAcessos->item(usu, 1)->text().isEmpty()); // one mark per row
    const int prod = linhaDaOpcao("CAD00002");
    form->GridAcessosDblClick(prod, 4);
    form->GridAcessosDblClick(prod, 4); // twice: no mark at all
    form->Senha->setText("SEGREDO");
    form->ReSenha->setText("SEGREDO");
    form->ckGerente->setChecked(true);
    form->BtOk->click();

    EXPECT_TRUE(msgs.textos().isEmpty()) << msgs.textos().join(" | ").toStdString();
    EXPECT_TRUE(FConfereSenha("SEGREDO", hash("ANA")));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ACESSOS WHERE USUARIO = 'ANA'"), 1);
    EXPECT_EQ(
        cx->consultar("SELECT NIVELACESS FROM ACESSOS WHERE USUARIO = 'ANA'").primeira().texto(u"NIVELACESS"),
        QStringLiteral("2"));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CADUSUA WHERE USUARIO = 'ANA' AND GERENTE = 'S'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ACESSOMODULO WHERE USUARIO = 'ANA' AND TIPOACESSO = 2"), 1);
    // Back to idle.
    EXPECT_TRUE(shell::FLetraModo(form->Modo()).isEmpty());
    EXPECT_FALSE(form->BtOk->isEnabled());
    EXPECT_TRUE(form->Usuario->text().isEmpty());
}

TEST_F(CadUsuariosForm, UsuarioMostradoNuncaTrazASenhaEAlteracaoSemSenhaAMantem)
{
    inclui("BETO", "SEGREDO", AcessoTotal);
    const QString antes = hash("BETO");
    form->BtPesq->click();
    ASSERT_TRUE(form->GridPesq()->isVisibleTo(form.get()));
    form->GridPesq()->setCurrentCell(0, 0);
    escolheNaPesquisa();
    EXPECT_EQ(form->Usuario->text(), QStringLiteral("BETO"));
    EXPECT_TRUE(form->Senha->text().isEmpty());
    EXPECT_TRUE(form->TipoAcesso0->isChecked());
    EXPECT_TRUE(form->BtAlt->isEnabled());
    form->BtAlt->click();
    EXPECT_FALSE(form->Usuario->isEnabled());
    form->Cargo->setText("Frentista");
    form->BtOk->click();
    EXPECT_TRUE(msgs.textos().isEmpty()) << msgs.textos().join(" | ").toStdString();
    EXPECT_EQ(hash("BETO"), antes);
    EXPECT_EQ(cx->consultar("SELECT CARGO FROM CADUSUA WHERE USUARIO = 'BETO'").primeira().texto(u"CARGO"),
              QStringLiteral("Frentista"));
}

TEST_F(CadUsuariosForm, RedigitacaoTresVezesNoLugarEAQuartaVoltaASenha)
{
    form->BtInc->click();
    form->Usuario->setText("CAIO");
    ASSERT_TRUE(saiDoUsuario());
    form->Senha->setText("ABC");
    ASSERT_TRUE(form->SenhaExit2());
    EXPECT_TRUE(form->ReSenha->isVisibleTo(form.get()));
    for (int i = 0; i < 3; ++i) {
        form->ReSenha->setText("XYZ");
        EXPECT_FALSE(form->ReSenhaExit2());
        EXPECT_TRUE(form->ReSenha->text().isEmpty());
    }
    form->ReSenha->setText("XYZ");
    EXPECT_FALSE(form->ReSenhaExit2());
    EXPECT_EQ(msgs.textos().last(), QStringLiteral("Senhas incompatíveis! Por favor tente de novo!"));
    EXPECT_EQ(msgs.textos().count(QStringLiteral("Senhas incompatíveis!")), 3);
    EXPECT_FALSE(form->ReSenha->isVisibleTo(form.get()));
    // The next correct sequence passes.
    ASSERT_TRUE(form->SenhaExit2());
    EXPECT_EQ(form->TentativasSenha(), 0);
    form->ReSenha->setText("ABC");
    EXPECT_TRUE(form->ReSenhaExit2());
}

TEST_F(CadUsuariosForm, AdminEMestreProtegidos)
{
    cx->executar("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ADMIN', 'S')");
    inclui("MESTRE", "M1", AcessoTotal);
    msgs.limpa();
    // ADMIN is not altered by name...
    form->BtAlt->click();
    form->Usuario->setText("ADMIN");
    EXPECT_FALSE(saiDoUsuario());
    EXPECT_EQ(msgs.textos().last(), QStringLiteral("Usuário ADMIN não pode ser alterado/excluido!"));
    form->BtCancelar->click();
    // ...nor from the browse grid.
    form->BtPesq->click();
    form->GridPesq()->setCurrentCell(0, 0);
    escolheNaPesquisa();
    ASSERT_EQ(form->Usuario->text(), QStringLiteral("ADMIN"));
    form->BtAlt->click();
    EXPECT_EQ(msgs.textos().last(), QStringLiteral("Usuário ADMIN não pode ser alterado nem excluído!"));
    form->BtExc->click();
    EXPECT_EQ(msgs.textos().last(), QStringLiteral("Usuário ADMIN não pode ser alterado/excluído!"));
    form->BtCancelar->click();
    // MESTRE is altered but not deleted.
    form->BtExc->click();
    form->Usuario->setText("MESTRE");
    saiDoUsuario();
    EXPECT_EQ(msgs.textos().last(), QStringLiteral("Este usuário não pode ser apagado!"));
    EXPECT_EQ(msgs.mensagens().back().titulo, QStringLiteral("Cadastro de Usuários"));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CADUSUA"), 2);
    form->BtAlt->click();
    form->Usuario->setText("MESTRE");
    EXPECT_TRUE(saiDoUsuario());
    EXPECT_TRUE(form->Senha->isEnabled());
}

// A save the register refuses (the user taken by another workstation meanwhile) shows under the
// form's caption and keeps the mode.
TEST_F(CadUsuariosForm, GravacaoRecusadaComOTituloDoCadastro)
{
    form->BtInc->click();
    form->Usuario->setText("NINA");
    ASSERT_TRUE(saiDoUsuario());
    form->Senha->setText("N1");
    form->ReSenha->setText("N1");
    cx->executar("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('NINA', 'S')");
    msgs.limpa();
    form->BtOk->click();
    ASSERT_EQ(msgs.mensagens().size(), 1u);
    EXPECT_EQ(msgs.mensagens()[0].texto, QStringLiteral("Usuário já cadastrado!"));
    EXPECT_EQ(msgs.mensagens()[0].titulo, QStringLiteral("Cadastro de Usuários"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
}

TEST_F(CadUsuariosForm, ExclusaoPerguntaEApaga)
{
    inclui("DORA", "X", AcessoTotalModulo);
    ASSERT_GT(conta("SELECT COUNT(*) AS N FROM ACESSOS WHERE USUARIO = 'DORA'"), 0);
    msgs.resposta = false;
    form->BtExc->click();
    form->Usuario->setText("DORA");
    saiDoUsuario();
    EXPECT_EQ(msgs.textos().last(), QStringLiteral("Confirma exclusão deste usuário?"));
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CADUSUA WHERE USUARIO = 'DORA'"), 1);
    EXPECT_FALSE(form->Usuario->isEnabled()); // whatever the answer, back to idle
    msgs.resposta = true;
    form->BtExc->click();
    form->Usuario->setText("DORA");
    form->BtOk->click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CADUSUA WHERE USUARIO = 'DORA'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ACESSOS WHERE USUARIO = 'DORA'"), 0);
}

TEST_F(CadUsuariosForm, ImportacaoEReplicacao)
{
    inclui("ORIGEM", "X", AcessoPersonalizado);
    cx->executar(
        "INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) VALUES ('MODELO', 'PST', "
        "'CDUSU', '3', 'x')");
    inclui("ALVO", "X", AcessoTotal);
    msgs.limpa();

    form->BtPesq->click();
    form->GridPesq()->setCurrentCell(form->GridPesq()->findItems("ORIGEM", Qt::MatchExactly).first()->row(),
                                     0);
    escolheNaPesquisa();
    form->BtAlt->click();
    EXPECT_TRUE(form->TipoAcesso2->isChecked());
    struct Caso
    {
        std::optional<QString> resposta;
        const char *mensagem;
    };
    for (const Caso &c :
         {Caso{std::nullopt, "Usuário inválido!\rNenhuma configuração importada."},
          Caso{QString("ninguem"), "Usuário não encontrado!\rNenhuma configuração importada."}}) {
        form->perguntaUsuarioImportacao = [&](QWidget *) { return c.resposta; };
        form->BtImportarClick();
        EXPECT_EQ(msgs.textos().last(), QString::fromUtf8(c.mensagem));
    }
    form->perguntaUsuarioImportacao = [](QWidget *) { return std::optional<QString>("modelo"); };
    form->BtImportarClick();
    EXPECT_TRUE(msgs.textos().last().endsWith("Confirma importação?"));
    EXPECT_EQ(form->GridAcessos->item(linhaDaOpcao("CDUSU"), 4)->text(), Marca);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ACESSOS WHERE USUARIO = 'ORIGEM'"), 0); // not yet written

    form->mostraReplicacao = [](std::vector<LinhaPermissao> &lista) {
        for (LinhaPermissao &l : lista) {
            EXPECT_NE(l.usuario, QStringLiteral("ORIGEM")); // not its own target
            if (l.usuario == QLatin1String("ALVO"))
                l.marcador = "M";
        }
    };
    form->BtAcessoClick();
    msgs.limpa();
    form->BtOk->click();
    EXPECT_TRUE(msgs.textos().isEmpty()) << msgs.textos().join(" | ").toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ACESSOS WHERE USUARIO = 'ORIGEM' AND OPCAOMENU = 'CDUSU' AND "
                    "NIVELACESS = '3'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ACESSOS WHERE USUARIO = 'ALVO' AND OPCAOMENU = 'CDUSU'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM ACESSOMODULO WHERE USUARIO = 'ALVO' AND TIPOACESSO = 2"), 1);
}

TEST_F(CadUsuariosForm, NivelDoUsuarioNosBotoes)
{
    struct Caso
    {
        const char *nivel;
        bool inc, exc, pesq;
    };
    for (const Caso &c : {Caso{"3", true, true, true}, Caso{"2", true, false, true},
                          Caso{"1", false, false, true}, Caso{"0", false, false, false}}) {
        SCOPED_TRACE(c.nivel);
        shell::globais().UsuarioAtual = QStringLiteral("ZE");
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso("CadUsuarios", c.nivel);
        TCadUsuarios f(cx.get());
        f.FormCreate();
        EXPECT_EQ(f.BtInc->isEnabled(), c.inc);
        EXPECT_EQ(f.BtAlt->isEnabled(), c.inc);
        EXPECT_EQ(f.BtExc->isEnabled(), c.exc);
        EXPECT_EQ(f.BtPesq->isEnabled(), c.pesq);
        EXPECT_FALSE(f.BtOk->isEnabled());
        // Only ADMIN and MESTRE set a user's branch.
        f.maquina().clica(shell::Botao::Incluir);
        EXPECT_FALSE(f.CodEmpresa->isEnabled());
    }
    shell::PEsvaziaNiveisAcesso();
}

TEST_F(CadUsuariosForm, TiposDeOperacaoGravadosComOUsuario)
{
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('001', 'Venda', 'S')");
    cx->executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('002', 'Revenda', 'S')");
    form->BtInc->click();
    form->Usuario->setText("EVA");
    ASSERT_TRUE(saiDoUsuario());
    EXPECT_TRUE(form->CodEmpresa->isEnabled());
    form->Senha->setText("X");
    form->ReSenha->setText("X");
    teste::preparaDialogoModal();
    QTimer::singleShot(0, form.get(), [this] {
        form->dialogoOperacoes()->alterna(1);
        form->dialogoOperacoes()->confirma();
    });
    form->BtTiposOperacaoClick();
    form->BtOk->click();
    const auto r = cx->consultar("SELECT CODOPER FROM CDOPERC_CADUSUA WHERE USUARIO = 'EVA'");
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r[0].texto(u"CODOPER").trimmed(), QStringLiteral("002"));
    EXPECT_EQ(form->dialogoOperacoes(), nullptr); // dropped with the edit
}

TEST_F(CadUsuariosForm, SenhaUnicaLigadaNoArquivoDoExecutavel)
{
    inclui("FABIO", "IGUAL", AcessoTotal);
    QTemporaryDir pasta;
    QFile ini(pasta.filePath("Corvane.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Usuarios]\r\nSenhaUnicaPorUsuario=S\r\n");
    ini.close();
    const QString antes = shell::globais().DiretorioExecutavel;
    shell::globais().DiretorioExecutavel = pasta.path() + QLatin1Char('/');
    TCadUsuarios f(cx.get());
    f.FormCreate();
    shell::globais().DiretorioExecutavel = antes;
    f.maquina().clica(shell::Botao::Incluir);
    f.Usuario->setText("GIL");
    ASSERT_TRUE(saiDoUsuario(&f));
    f.Senha->setText("IGUAL");
    EXPECT_FALSE(f.SenhaExit2());
    EXPECT_EQ(msgs.textos().last(),
              QStringLiteral("A senha informada já está sendo utilizada por outro usuário!"));
    EXPECT_TRUE(f.Senha->text().isEmpty());
    f.Senha->setText("OUTRA");
    EXPECT_TRUE(f.SenhaExit2());
    // Without the setting the same password is accepted.
    form->BtInc->click();
    form->Usuario->setText("GIL");
    ASSERT_TRUE(saiDoUsuario());
    form->Senha->setText("IGUAL");
    EXPECT_TRUE(form->SenhaExit2());
}

TEST_F(CadUsuariosForm, TeclasDoFormulario)
{
    QTemporaryDir pasta;
    shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath("Brisolt.ini");
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Keys go to the focused control, as the user types them.
    auto tecla = [&](Qt::Key k) {
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(alvo, k);
        QCoreApplication::processEvents();
    };
    // F2 includes; Esc during the inclusion only leaves it.
    tecla(Qt::Key_F2);
    EXPECT_EQ(shell::FLetraModo(form->Modo()), QStringLiteral("I"));
    form->Usuario->setText("ZE");
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(shell::FLetraModo(form->Modo()).isEmpty());
    EXPECT_TRUE(form->Usuario->text().isEmpty());
    EXPECT_TRUE(form->isVisible());
    // A function key whose button is disabled does nothing.
    form->BtAlt->setEnabled(false);
    tecla(Qt::Key_F3);
    EXPECT_TRUE(shell::FLetraModo(form->Modo()).isEmpty());
    // The browse grid: Esc hides it and the form stays open.
    inclui("ZE", "X", AcessoTotal);
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->GridPesq()->isVisible());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->BtInc->isEnabled());
    // Idle: Esc closes, and the form frees itself.
    QPointer<TCadUsuarios> aberto = form.get();
    tecla(Qt::Key_Escape);
    soltaSeFechado(aberto);
    EXPECT_TRUE(aberto.isNull());
}

// Each function key presses its own button, only while that button is enabled and shown.
TEST_F(CadUsuariosForm, TeclasDosBotoes)
{
    QTemporaryDir pasta;
    shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath("Brisolt.ini");
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const struct
    {
        Qt::Key tecla;
        QPushButton *botao;
    } casos[] = {{Qt::Key_F2, form->BtInc},
                 {Qt::Key_F3, form->BtAlt},
                 {Qt::Key_F4, form->BtExc},
                 {Qt::Key_F6, form->BtLista},
                 {Qt::Key_F8, form->BtPesq}};
    std::vector<std::unique_ptr<QSignalSpy>> cliques;
    for (const auto &c : casos) {
        // Only the press is counted: what the button does has its own tests.
        QObject::disconnect(c.botao, &QPushButton::clicked, form.get(), nullptr);
        cliques.push_back(std::make_unique<QSignalSpy>(c.botao, &QPushButton::clicked));
    }
    auto tecla = [&](Qt::Key k) {
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(alvo, k);
        QCoreApplication::processEvents();
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(QTest::toString(casos[i].tecla));
        QPushButton *b = casos[i].botao;
        b->setEnabled(false);
        tecla(casos[i].tecla);
        b->setEnabled(true);
        b->hide();
        tecla(casos[i].tecla);
        EXPECT_EQ(cliques[i]->count(), 0);
        b->show();
        tecla(casos[i].tecla);
        EXPECT_EQ(cliques[i]->count(), 1);
        for (std::size_t j = 0; j < cliques.size(); ++j) {
            if (j != i) {
                EXPECT_EQ(cliques[j]->count(), j < i ? 1 : 0);
            }
        }
    }
}

TEST_F(CadUsuariosForm, FechaQuandoOParametroDoServidorFalta)
{
    cx->executarDireto("ALTER TABLE PARACAD DROP ACESSACADUSUARIOSOMENTESERVIDOR");
    QTemporaryDir pasta;
    shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath("Brisolt.ini");
    form->show();
    QPointer<TCadUsuarios> aberto = form.get();
    QApplication::processEvents();
    soltaSeFechado(aberto);
    ASSERT_FALSE(msgs.textos().isEmpty());
    EXPECT_TRUE(msgs.textos().last().startsWith(QStringLiteral("Parametro não encontrado!")));
    EXPECT_TRUE(aberto.isNull());
}

TEST_F(CadUsuariosForm, ListaDeAcessosImpressa)
{
    cx->executar(
        "INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) VALUES ('ANA', 'PST', "
        "'CDUSU', '3', 'Cadastros ->Usuários')");
    cx->executar(
        "INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) VALUES ('BIA', 'XYZ', "
        "'OUTRA', '1', 'Outro sistema')");
    const auto anterior = impressao::conexaoImpressao();
    impressao::conexaoImpressao() = [this] { return cx.get(); };
    QTemporaryDir pasta;
    const QString saida = pasta.filePath("saida.prn");
    // The next printout goes to a file: 60 lines, no margins, plain text model.
    impressao::estadoImpressao().VetorImpressao = {"60",    "0",     "0",       saida,   QString(), "False",
                                                   "False", "False", QString(), "False", "False"};
    teste::preparaDialogoModal();
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtImprimir->click(); });
    form->BtLista->click();
    impressao::conexaoImpressao() = anterior;
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QRegularExpression("[\r\n]+"));
    // The page is written in the printer code page: the accented title is checked by its plain part.
    EXPECT_TRUE(linhas.join(QLatin1Char('\n')).contains(QStringLiteral("rio Usuarios")));
    EXPECT_TRUE(linhas.join(QLatin1Char('\n')).contains(QStringLiteral("Usuario    Sistema    ")));
    // Every row while no user has been shown: user, system, option, level and path at their columns.
    const auto ana =
        std::find_if(linhas.begin(), linhas.end(), [](const QString &l) { return l.startsWith("ANA"); });
    ASSERT_NE(ana, linhas.end());
    EXPECT_EQ(ana->mid(13, 3), QStringLiteral("PST"));
    EXPECT_EQ(ana->mid(23, 5), QStringLiteral("CDUSU"));
    EXPECT_EQ(ana->mid(38, 1), QStringLiteral("3"));
    EXPECT_TRUE(
        std::any_of(linhas.begin(), linhas.end(), [](const QString &l) { return l.startsWith("BIA"); }));
}

// Opened from the menu in the main window of a 1366x768 screen: the buttons and the access grid
// whole in view, every field reachable by scrolling the fields; a clerk's level on an option
// chosen in the grid from the keyboard is saved.
TEST_F(CadUsuariosForm, NaJanelaDe1366x768BotoesEGradeVisiveisENivelGravado)
{
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    const auto principal = janelaDe1366(pasta, ambiente);
    shell::TMenuPrin &janela = *principal;
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.executaItem(QStringLiteral("CdUsu"));
    QCoreApplication::processEvents();
    QPointer<TCadUsuarios> f = qobject_cast<TCadUsuarios *>(janela.formAberto("CadUsuarios"));
    ASSERT_FALSE(f.isNull());
    QWidget *topo = janela.area()->viewport();

    f->BtInc->click();
    f->Usuario->setText("CAIXA1");
    ASSERT_TRUE(saiDoUsuario(f));
    f->TipoAcesso2->setChecked(true); // personalised: the grid is shown
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->GridAcessos->isVisible());
    const auto inteiro = [topo](const QWidget *w) {
        return teste::parteVisivel(w, topo) == QRect(w->mapTo(topo, QPoint(0, 0)), w->size());
    };
    for (QPushButton *b :
         {f->BtInc, f->BtAlt, f->BtExc, f->BtLista, f->BtPesq, f->BtOk, f->BtCancelar, f->BtSair})
        EXPECT_TRUE(inteiro(b)) << b->objectName().toStdString();
    EXPECT_TRUE(inteiro(f->GridAcessos));
    const QFontMetrics fm(f->GridAcessos->horizontalHeader()->font());
    for (int c = 1; c <= 4; ++c) {
        const QString t = f->GridAcessos->horizontalHeaderItem(c)->text();
        EXPECT_GE(f->GridAcessos->columnWidth(c), fm.horizontalAdvance(t)) << t.toStdString();
    }
    EXPECT_GE(f->GridAcessos->viewport()->height(), 6 * 16);
    // Every field and dialog button comes whole into view when the cursor reaches it (the
    // disabled ones when scrolled to).
    auto *rolagem = f->findChild<QScrollArea *>(QStringLiteral("RolagemCampos"));
    ASSERT_NE(rolagem, nullptr);
    for (QWidget *w : rolagem->widget()->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(topo) || !teste::ehControle(w, topo))
            continue;
        if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            EXPECT_TRUE(w->hasFocus()) << teste::nomeDe(w).toStdString();
        } else {
            const QRect r(w->mapTo(rolagem->widget(), QPoint(0, 0)), w->size());
            rolagem->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(inteiro(w)) << teste::nomeDe(w).toStdString();
    }

    // "Acessa/Consulta" on the users register, chosen with the arrows and Enter.
    const int usu = linhaDaOpcao("CDUSU", f);
    ASSERT_GT(usu, 0);
    f->GridAcessos->setFocus();
    f->GridAcessos->setCurrentCell(usu, 1);
    QTest::keyClick(f->GridAcessos, Qt::Key_Right);
    QTest::keyClick(f->GridAcessos, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->GridAcessos->item(usu, 2)->text(), Marca);
    f->chHabilitado->setChecked(true);
    f->PercDescMax->clear();
    QTest::keyClicks(f->PercDescMax, "12,5-"); // the minus is not taken
    f->Senha->setText("CX1");
    f->ReSenha->setText("CX1");
    f->BtOk->click();
    EXPECT_TRUE(msgs.textos().isEmpty()) << msgs.textos().join(" | ").toStdString();
    EXPECT_EQ(cx->consultar("SELECT NIVELACESS FROM ACESSOS WHERE USUARIO = 'CAIXA1' AND OPCAOMENU = 'CDUSU'")
                  .primeira()
                  .texto(u"NIVELACESS"),
              QStringLiteral("1"));
    EXPECT_EQ(cx->consultar("SELECT PERCDESCMAX FROM CADUSUA WHERE USUARIO = 'CAIXA1'")
                  .primeira()
                  .decimal(u"PERCDESCMAX"),
              Decimal::doTexto(QStringLiteral("12.5")));
}

// At 1366x768 every input of the users register is as wide as its column needs, never the
// window's width, and nothing of the fields is cut or covered.
TEST_F(CadUsuariosForm, NaJanelaDe1366x768CamposComALarguraDasColunas)
{
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    const auto principal = janelaDe1366(pasta, ambiente);
    shell::TMenuPrin &janela = *principal;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.executaItem(QStringLiteral("CdUsu"));
    QCoreApplication::processEvents();
    QPointer<TCadUsuarios> f = qobject_cast<TCadUsuarios *>(janela.formAberto("CadUsuarios"));
    ASSERT_FALSE(f.isNull());
    f->BtInc->click();
    QCoreApplication::processEvents();
    const QFontMetrics fm(f->Nome->font());
    struct Caso
    {
        QWidget *campo;
        shell::TipoCampo tipo;
        int tamanho;
    };
    const Caso casos[] = {
        {f->Usuario, shell::TipoCampo::Texto, 10},      {f->Senha, shell::TipoCampo::Texto, 8},
        {f->Nome, shell::TipoCampo::Texto, 40},         {f->Lotacao, shell::TipoCampo::Texto, 30},
        {f->RE, shell::TipoCampo::Texto, 20},           {f->Impressora, shell::TipoCampo::Texto, 20},
        {f->CodVendedor, shell::TipoCampo::Codigo, 4},  {f->CodEmpresa, shell::TipoCampo::Codigo, 2},
        {f->CodComprador, shell::TipoCampo::Codigo, 3}, {f->PercDescMax, shell::TipoCampo::Valor, 0},
        {f->MaxDescLiq, shell::TipoCampo::Valor, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.campo->objectName().toStdString());
        EXPECT_LE(k.campo->width(),
                  shell::larguraCampo({.campo = {}, .tipo = k.tipo, .largura = k.tamanho}, fm) + 2);
        // Whole what the column holds: its widest characters fit.
        if (k.tipo == shell::TipoCampo::Texto) {
            EXPECT_GE(k.campo->width(), fm.averageCharWidth() * k.tamanho);
        }
    }
    for (QWidget *w : {static_cast<QWidget *>(f->MostraVendedor), static_cast<QWidget *>(f->PrazoMedioMax)})
        EXPECT_LE(w->width(), 400) << w->objectName().toStdString();
    auto *rolagem = f->findChild<QScrollArea *>(QStringLiteral("RolagemCampos"));
    ASSERT_NE(rolagem, nullptr);
    const QStringList problemas = teste::problemasDeArea(rolagem->widget(), rolagem->widget());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The branch, seller and buyer codes are the shared lookup with its list: typing a code moves the
// list to its row, leaving it pads the code and refuses one not registered, choosing a row in the
// list copies its code.
TEST_F(CadUsuariosForm, CodigosProcuradosNaListaDoCadastro)
{
    form->show();
    form->BtInc->click();
    struct Caso
    {
        const char *digitado, *codigo, *lista, *mensagem;
    };
    const Caso casos[] = {
        {"1", "01", "Matriz", ""},
        {"7", "", "", "Filial não cadastrada."},
        {"", "", "", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        msgs.limpa();
        form->CodEmpresa->clear();
        QTest::keyClicks(form->CodEmpresa, QString::fromUtf8(k.digitado));
        const bool aceito = form->CodEmpresaExit();
        EXPECT_EQ(aceito, QString::fromUtf8(k.mensagem).isEmpty());
        EXPECT_EQ(form->CodEmpresa->text(), QString::fromUtf8(k.codigo));
        EXPECT_EQ(form->MostraEmpresa->currentText(), QString::fromUtf8(k.lista));
        EXPECT_EQ(msgs.textos().join(QLatin1Char('|')), QString::fromUtf8(k.mensagem));
    }
    const int matriz = form->MostraEmpresa->findText(QStringLiteral("Matriz"));
    ASSERT_GT(matriz, 0);
    form->MostraEmpresa->setCurrentIndex(matriz);
    Q_EMIT form->MostraEmpresa->activated(matriz);
    EXPECT_EQ(form->CodEmpresa->text(), QStringLiteral("01"));
}
