#include "security/HashSenha.h"
#include "security/LiberaPedido.h"
#include "security/SenhaLiberacao.h"
#include "security/tests/UsuariosAlcada.h"
#include "security/tests/support/LeitorBiometricoFalso.h"
#include "security/ui/DlgSelUsu.h"
#include "security/ui/InfSenha.h"
#include "security/ui/SenhaAlcada.h"
#include "security/ui/SenhaGerente.h"
#include "security/ui/SenhaLParam.h"
#include "security/ui/SenhaLib.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace seguranca;
using shell::MensageiroGravador;

namespace {

// Runs `passo` on the first modal dialog of type T once it is shown. Returns the poller, which
// ends itself after that dialog.
template <typename T> QTimer *quandoModal(std::function<void(T *)> passo)
{
    auto *tentativa = new QTimer(qApp);
    tentativa->setInterval(5);
    QObject::connect(tentativa, &QTimer::timeout, [tentativa, passo] {
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
            tentativa->stop();
            tentativa->deleteLater();
            passo(d);
        }
    });
    tentativa->start();
    return tentativa;
}

template <typename T> void digita(T *d, const QString &usuario, const QString &senha)
{
    d->EdUsuario->setText(usuario);
    d->EdSenha->setText(senha);
}

void mostra(QWidget &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

class Dialogos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::preparaDialogoModal();
        iteracoesHashSenha() = 1000;
        c = banco.conectar();
        teste::cadastraUsuariosAlcada(*c);
        PDefineSenhaLiberacao(*c, QStringLiteral("LIB9"));
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
    }

    int linhas(const char *tabela) const
    {
        return int(c->consultar(QStringLiteral("SELECT COUNT(*) N FROM %1").arg(QLatin1String(tabela)))
                       .primeira()
                       .inteiro(u"N"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
};

TEST_F(Dialogos, SupervisorAceitaConformeOModo)
{
    const QString naoGerente = QStringLiteral("O usuário não é um gerente!");
    struct Caso
    {
        const char *modo;
        bool somenteGerentes;
        const char *usuario;
        const char *senha;
        bool aceito;
        QString mensagem;
        const char *usuarioDepois;
        const char *senhaDepois;
    } casos[] = {
        {"", false, "GERENTE", "G1", true, {}, "GERENTE", "G1"},
        {"V", false, "TROCA", "T1", true, {}, "TROCA", "T1"},
        {"", false, "TROCA", "T1", false, naoGerente, "TROCA", "T1"},
        {"", true, "TROCA", "T1", false, naoGerente, "TROCA", "T1"},
        {"V", false, "CAIXA", "C1", false,
         QStringLiteral("O usuário não é um gerente nem possui acesso de liberação de trocas!"), "CAIXA",
         "C1"},
        {"", false, "GERENTE", "XX", false, QStringLiteral("Senha inválida!"), "GERENTE", ""},
        {"", false, "NINGUEM", "G1", false, QStringLiteral("Usuário não cadastrado!"), "", "G1"},
    };
    for (const Caso &k : casos) {
        MensageiroGravador mensagens;
        TFSenhaAlcada d(*c);
        d.Modo = QString::fromUtf8(k.modo);
        d.SomenteGerentes = k.somenteGerentes;
        d.show();
        digita(&d, QString::fromUtf8(k.usuario), QString::fromUtf8(k.senha));
        d.BtOk->click();
        const std::string caso = std::string(k.modo) + "/" + k.usuario + "/" + k.senha;
        EXPECT_EQ(d.Autorizado, k.aceito) << caso;
        EXPECT_EQ(d.Usuario, k.aceito ? QString::fromUtf8(k.usuario) : QString()) << caso;
        EXPECT_EQ(mensagens.textos(), k.mensagem.isEmpty() ? QStringList() : QStringList{k.mensagem}) << caso;
        EXPECT_EQ(d.isVisible(), !k.aceito) << caso;
        EXPECT_EQ(d.EdUsuario->text(), QString::fromUtf8(k.usuarioDepois)) << caso;
        EXPECT_EQ(d.EdSenha->text(), QString::fromUtf8(k.senhaDepois)) << caso;
    }
}

// Unknown users, wrong passwords and switched-off users count together, as in the login: the
// fifth closes the dialog refused; a user refused for its rights is no guess and does not count.
TEST_F(Dialogos, SupervisorFechaNaQuintaFalha)
{
    const QString semPermissao = QStringLiteral("Você não tem permissão para realizar esta operação!");
    const std::pair<const char *, const char *> errada{"GERENTE", "XX"}, ninguem{"NINGUEM", "G1"},
        desligado{"DESLIGADO", "D1"}, caixa{"CAIXA", "C1"}, certa{"GERENTE", "G1"};
    struct Caso
    {
        const char *nome;
        std::vector<std::pair<const char *, const char *>> tentativas;
        bool aceito;
        int mensagens;
    } casos[] = {
        {"quatro falhas e a certa", {errada, errada, errada, errada, certa}, true, 4},
        {"cinco senhas erradas", {errada, errada, errada, errada, errada}, false, 5},
        {"falhas de todo tipo", {ninguem, errada, desligado, ninguem, errada}, false, 5},
        {"sem alçada não conta", {errada, errada, caixa, caixa, errada, errada, certa}, true, 6},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        MensageiroGravador mensagens;
        TFSenhaAlcada d(*c);
        d.show();
        for (const auto &[usuario, senha] : k.tentativas) {
            ASSERT_TRUE(d.isVisible()); // no try after the fifth failure
            digita(&d, QString::fromUtf8(usuario), QString::fromUtf8(senha));
            d.BtOk->click();
        }
        EXPECT_EQ(d.Autorizado, k.aceito);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), k.aceito ? QDialog::Accepted : QDialog::Rejected);
        ASSERT_EQ(mensagens.textos().size(), k.mensagens) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(mensagens.textos().last() == semPermissao, !k.aceito);
        EXPECT_EQ(mensagens.textos().count(semPermissao), k.aceito ? 0 : 1);
    }
}

TEST_F(Dialogos, GerenteDesativadoNaoLiberaEmNenhumDialogo)
{
    teste::cadastraGerenteDesativado(*c);
    const QString desativado = QStringLiteral("Usuário desativado!");
    for (const char *modo : {"", "V"}) {
        MensageiroGravador mensagens;
        TFSenhaAlcada d(*c);
        d.Modo = QString::fromUtf8(modo);
        d.show();
        digita(&d, QStringLiteral("DESLIGADO"), QStringLiteral("D1"));
        d.BtOk->click();
        EXPECT_FALSE(d.Autorizado) << modo;
        EXPECT_EQ(mensagens.textos(), QStringList{desativado}) << modo;
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.EdUsuario->text().isEmpty());
    }
    {
        MensageiroGravador mensagens;
        TFSenhaLiberacao d(*c);
        d.SomenteGerentes = true;
        d.show();
        digita(&d, QStringLiteral("DESLIGADO"), QStringLiteral("D1"));
        d.BtOk->click();
        EXPECT_FALSE(d.Autorizado);
        EXPECT_EQ(mensagens.textos(), QStringList{desativado});
    }
    {
        // The parameter forms and the manager button of the release password.
        c->executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'"));
        MensageiroGravador mensagens;
        quandoModal<TFSenhaLParam>([](TFSenhaLParam *d) {
            digita(d, QStringLiteral("DESLIGADO"), QStringLiteral("D1"));
            d->BtOk->click();
            EXPECT_TRUE(d->isVisible());
            d->BtCancelar->click();
        });
        EXPECT_FALSE(TFSenhaLParam(*c).FLiberaParametro(QStringLiteral("FFatura"), true));
        EXPECT_EQ(linhas("MOVLOG"), 0);
        quandoModal<TFSenhaGerente>([](TFSenhaGerente *d) {
            quandoModal<TFSenhaAlcada>([](TFSenhaAlcada *a) {
                digita(a, QStringLiteral("DESLIGADO"), QStringLiteral("D1"));
                a->BtOk->click();
                EXPECT_TRUE(a->isVisible());
                a->BtCancelar->click();
            });
            d->BtSenhaAlcada->click();
            EXPECT_TRUE(d->isVisible());
            d->CancelBtn->click();
        });
        TFSenhaGerente d(*c);
        EXPECT_FALSE(d.FConfirmaSenha(true));
        EXPECT_TRUE(d.UsuarioAlcada.isEmpty());
        EXPECT_EQ(mensagens.textos(), QStringList({desativado, desativado}));
    }
}

TEST_F(Dialogos, SupervisorTeclasEnterSetaEEsc)
{
    MensageiroGravador mensagens;
    TFSenhaAlcada d(*c);
    mostra(d);
    d.EdUsuario->setFocus();
    QTest::keyClicks(d.EdUsuario, QStringLiteral("gerente"));
    EXPECT_EQ(d.EdUsuario->text(), QStringLiteral("GERENTE"));
    QTest::keyClick(d.EdUsuario, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.EdSenha);
    QTest::keyClick(d.EdSenha, Qt::Key_Up);
    EXPECT_EQ(d.focusWidget(), d.EdUsuario);
    QTest::keyClick(d.EdUsuario, Qt::Key_Return);
    QTest::keyClicks(d.EdSenha, QStringLiteral("x"));

    // Esc with text empties both edits; the next one closes, not authorised.
    QTest::keyClick(d.EdSenha, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.EdUsuario->text().isEmpty());
    EXPECT_TRUE(d.EdSenha->text().isEmpty());
    QTest::keyClick(d.EdUsuario, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Autorizado);

    // Enter through the password reaches Ok, whose Enter confirms.
    mostra(d);
    digita(&d, QStringLiteral("GERENTE"), QStringLiteral("G1"));
    d.EdSenha->setFocus();
    QTest::keyClick(d.EdSenha, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.BtOk);
    QTest::keyClick(d.BtOk, Qt::Key_Return);
    EXPECT_TRUE(d.Autorizado);
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(Dialogos, SemLeitorAAreaDeDigitalNuncaApareceEF2NadaFaz)
{
    for (const char *modelo : {"", "ZK4500"}) {
        c->executar(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = :PM"),
                    {{QStringLiteral("PM"), QString::fromUtf8(modelo)}});
        MensageiroGravador mensagens;
        TFSenhaAlcada d(*c);
        mostra(d);
        EXPECT_FALSE(d.PanelBiometria->isVisible()) << modelo;
        QTest::keyClick(d.EdUsuario, Qt::Key_F2);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << modelo;
        EXPECT_TRUE(d.isVisible());
    }
}

class Digital : public Dialogos
{
protected:
    void SetUp() override
    {
        Dialogos::SetUp();
        c->executar(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = '0'"));
        for (const auto &[u, dedo] : {std::pair{"GERENTE", "G"}, std::pair{"TROCA", "T"}})
            c->executar(QStringLiteral("UPDATE CADUSUA SET DIGITAL1 = :PD1, DIGITAL2 = :PD2, DIGITAL3 = :PD3 "
                                       "WHERE USUARIO = :PUSUARIO"),
                        {{QStringLiteral("PD1"), QByteArray(dedo)},
                         {QStringLiteral("PD2"), QByteArray(dedo) + "#2"},
                         {QStringLiteral("PD3"), QByteArray(dedo) + "#3"},
                         {QStringLiteral("PUSUARIO"), QString::fromUtf8(u)}});
        auto falso = std::make_unique<TLeitorFalso>();
        leitor = falso.get();
        defineLeitorBiometrico(std::move(falso));
    }
    void TearDown() override { defineLeitorBiometrico(nullptr); }

    TLeitorFalso *leitor = nullptr;
};

TEST_F(Digital, DedoReconhecidoPassaPelasMesmasRegras)
{
    MensageiroGravador mensagens;
    TFSenhaAlcada d(*c);
    mostra(d);
    EXPECT_TRUE(d.PanelBiometria->isVisible());
    EXPECT_EQ(d.lbMensagemSenhaBiometrica->text(), QStringLiteral("Leitor biomêtrico ativado."));
    EXPECT_EQ(leitor->Modo, TSenhaBiometrica::ModoLeitura);
    EXPECT_EQ(d.UsuariosBiometricos.size(), 2u);

    leitor->coloca("X");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Permissão não concedida.")});
    mensagens.limpa();
    leitor->coloca("T#9"); // an exchange releaser, outside a sale
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("O usuário não é um gerente!")});
    EXPECT_EQ(d.lbMensagemSenhaBiometrica->text(), QStringLiteral("Não foi possível validar usuário."));
    EXPECT_TRUE(d.isVisible());

    leitor->coloca("G");
    EXPECT_TRUE(d.Autorizado);
    EXPECT_EQ(d.Usuario, QStringLiteral("GERENTE"));
    EXPECT_TRUE(d.EdSenha->text().isEmpty()); // no password comes back from a finger
    EXPECT_FALSE(d.isVisible());
    // Closing leaves the reader idle and free for the next user.
    EXPECT_EQ(leitor->Modo, TSenhaBiometrica::ModoOcioso);
    EXPECT_FALSE(leitor->OnCapturaConcluida);
}

TEST_F(Digital, DedoDeGerenteDesativadoNaoLibera)
{
    c->executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = 'GERENTE'"));
    {
        MensageiroGravador mensagens;
        TFSenhaAlcada d(*c);
        mostra(d);
        EXPECT_EQ(d.UsuariosBiometricos.size(), 1u); // no candidate while switched off
        leitor->coloca("G");
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Permissão não concedida.")});
        EXPECT_FALSE(d.Autorizado);
    }
    // Switched off while the dialog is open: the finger is still known, the user refused.
    c->executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'S' WHERE USUARIO = 'GERENTE'"));
    MensageiroGravador mensagens;
    TFSenhaLiberacao d(*c);
    mostra(d);
    ASSERT_EQ(d.UsuariosBiometricos.size(), 2u);
    c->executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = 'GERENTE'"));
    leitor->coloca("G");
    EXPECT_FALSE(d.Autorizado);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Usuário desativado!")});
}

TEST_F(Digital, SoGerentesNaListaQuandoPedido)
{
    MensageiroGravador mensagens;
    TFSenhaLiberacao d(*c);
    d.SomenteGerentes = true;
    mostra(d);
    ASSERT_EQ(d.UsuariosBiometricos.size(), 1u);
    leitor->coloca("T");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Permissão não concedida.")});
    EXPECT_TRUE(d.isVisible());
    leitor->coloca("G#3");
    EXPECT_TRUE(d.Autorizado);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Digital, AtivacaoQueFalhaDeixaF2TentarDeNovo)
{
    MensageiroGravador mensagens;
    leitor->ativacaoFalha = true;
    TFSenhaAlcada d(*c);
    mostra(d);
    EXPECT_TRUE(d.PanelBiometria->isVisible());
    EXPECT_EQ(d.lbMensagemSenhaBiometrica->text(),
              QStringLiteral("Não foi possível ativar o leitor(Tecle F2 para tentar novamente.)"));
    leitor->coloca("G"); // not armed: nothing happens
    EXPECT_FALSE(d.Autorizado);

    QTest::keyClick(d.EdUsuario, Qt::Key_F2);
    EXPECT_EQ(
        mensagens.textos().value(0),
        QStringLiteral("Reativação não realizada.\rVerifique se o leitor esta instalado corretamente."));
    mensagens.limpa();
    leitor->ativacaoFalha = false;
    QTest::keyClick(d.EdUsuario, Qt::Key_F2);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Reativação feita com sucesso.")});
    EXPECT_EQ(d.lbMensagemSenhaBiometrica->text(), QStringLiteral("Leitor biomêtrico ativado."));
    EXPECT_FALSE(d.LbAguardaLeitor->isVisible());
    EXPECT_TRUE(d.BtReativarLeitor->isEnabled());
    leitor->coloca("G");
    EXPECT_TRUE(d.Autorizado);
}

TEST_F(Digital, ErroNaAtivacaoEscondeAArea)
{
    MensageiroGravador mensagens;
    leitor->erroAtivacao = QStringLiteral("sensor ausente");
    TFSenhaAlcada d(*c);
    mostra(d);
    EXPECT_FALSE(d.PanelBiometria->isVisible());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().first().startsWith(
        QStringLiteral("Problemas ao iniciar leitor biomêtrico.\rMotivo: ")));
}

TEST_F(Dialogos, LiberacaoDeUmaTentativaFechaNaRecusa)
{
    struct Caso
    {
        const char *usuario;
        const char *senha;
        bool aceito;
        const char *mensagem;
    } casos[] = {
        {"GERENTE", "G1", true, nullptr},
        {"TROCA", "T1", false, "O usuário não é um gerente!"},
        {"GERENTE", "X", false, "Senha inválida!"},
        {"NINGUEM", "X", false, "Usuário não cadastrado!"},
    };
    TFSenhaLiberacao d(*c); // reusable: every showing starts clean
    d.SomenteGerentes = true;
    for (const Caso &k : casos) {
        MensageiroGravador mensagens;
        d.show();
        EXPECT_FALSE(d.Autorizado);
        EXPECT_TRUE(d.EdUsuario->text().isEmpty());
        digita(&d, QString::fromUtf8(k.usuario), QString::fromUtf8(k.senha));
        d.BtOk->click();
        EXPECT_EQ(d.Autorizado, k.aceito) << k.usuario;
        EXPECT_FALSE(d.isVisible()) << k.usuario;
        EXPECT_EQ(mensagens.textos(), k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList())
            << k.usuario;
    }
}

TEST_F(Dialogos, ParametroSemExigenciaLiberaSemMostrarNada)
{
    MensageiroGravador mensagens;
    bool mostrou = false;
    const QPointer<QTimer> poller = quandoModal<TFSenhaLParam>([&](TFSenhaLParam *d) {
        mostrou = true;
        d->reject();
    });
    TFSenhaLParam d(*c);
    EXPECT_TRUE(d.FLiberaParametro(QStringLiteral("FCoPDVNF"), true));
    // One more look of the poller after the return: it would find a dialog left open.
    if (!mostrou && poller) {
        QSignalSpy olhou(poller.data(), &QTimer::timeout);
        EXPECT_TRUE(olhou.wait(30000));
    }
    EXPECT_FALSE(mostrou);
    EXPECT_EQ(linhas("MOVLOG"), 0);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    if (!mostrou) // the poller is still waiting: give it a dialog to close
        TFSenhaLParam(*c).FLiberaParametro(QStringLiteral("X"), false);
}

TEST_F(Dialogos, ParametroExigeGerenteEGravaUmaLinhaDeAuditoria)
{
    c->executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'"));
    shell::globais().CodSistema = QStringLiteral("PST");
    const QString chave = QStringLiteral("FCadastroDeParametrosGerais");

    // Not a manager: refused with the dialog open; Esc empties, the second Esc cancels.
    MensageiroGravador mensagens;
    quandoModal<TFSenhaLParam>([](TFSenhaLParam *d) {
        digita(d, QStringLiteral("CAIXA"), QStringLiteral("C1"));
        d->BtOk->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->EdUsuario->text(), QStringLiteral("CAIXA"));
        QTest::keyClick(d->EdSenha, Qt::Key_Escape);
        EXPECT_TRUE(d->EdUsuario->text().isEmpty());
        QTest::keyClick(d->EdUsuario, Qt::Key_Escape);
    });
    EXPECT_FALSE(TFSenhaLParam(*c).FLiberaParametro(chave, true));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Usuário não é gerente!")});
    EXPECT_EQ(linhas("MOVLOG"), 0);

    quandoModal<TFSenhaLParam>([](TFSenhaLParam *d) {
        digita(d, QStringLiteral("GERENTE"), QStringLiteral("G1"));
        d->BtOk->click();
    });
    EXPECT_TRUE(TFSenhaLParam(*c).FLiberaParametro(chave, true));
    const db::Resultado log = c->consultar(QStringLiteral("SELECT * FROM MOVLOG"));
    ASSERT_EQ(log.quantidade(), 1);
    EXPECT_EQ(log.primeira().texto(u"NOMETAB"), QStringLiteral("PARAMETRO"));
    EXPECT_EQ(log.primeira().texto(u"CHAVE"), chave.left(20));
    EXPECT_EQ(log.primeira().texto(u"USUARIO"), QStringLiteral("GERENTE"));

    // Without the check it always asks and writes nothing.
    c->executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'N'"));
    quandoModal<TFSenhaLParam>([](TFSenhaLParam *d) {
        digita(d, QStringLiteral("GERENTE"), QStringLiteral("G1"));
        d->BtOk->click();
    });
    EXPECT_TRUE(TFSenhaLParam(*c).FLiberaParametro(QStringLiteral("FFatura"), false));
    EXPECT_EQ(linhas("MOVLOG"), 1);
}

TEST_F(Dialogos, ParametroIlegivelPedeOGerenteEmVezDeLiberar)
{
    c->executarDireto(QStringLiteral("ALTER TABLE PARACAD DROP SOLICITASENHAALCADAPARAMETROS"));
    MensageiroGravador mensagens;
    quandoModal<TFSenhaLParam>([](TFSenhaLParam *d) { d->BtCancelar->click(); });
    EXPECT_FALSE(TFSenhaLParam(*c).FLiberaParametro(QStringLiteral("FCoPDVNF"), true));
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().first().startsWith(
        QStringLiteral("Ocorreu um erro ao buscar o parametro \"solicitasenhaalcadaparametros,\"\r")));
}

TEST_F(Dialogos, SenhaGerenteTresTentativas)
{
    struct Caso
    {
        QStringList tentativas;
        bool liberado;
        int avisos;
    } casos[] = {
        {{QStringLiteral("LIB9")}, true, 0},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("LIB9")}, true, 2},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, false, 4},
        {{QStringLiteral("lib9")}, true, 0}, // the edit turns it into upper case
    };
    for (const Caso &k : casos) {
        MensageiroGravador mensagens;
        quandoModal<TFSenhaGerente>([k](TFSenhaGerente *d) {
            EXPECT_FALSE(d->BtSenhaAlcada->isVisible());
            for (const QString &t : k.tentativas) {
                d->Password->clear();
                d->Password->setFocus();
                QTest::keyClicks(d->Password, t);
                QTest::keyClick(d->Password, Qt::Key_Return); // Enter is the default button
            }
            EXPECT_FALSE(d->isVisible()); // a fourth try is impossible
        });
        TFSenhaGerente d(*c);
        EXPECT_EQ(d.FConfirmaSenha(false), k.liberado) << k.tentativas.join(u',').toStdString();
        EXPECT_EQ(mensagens.textos().size(), k.avisos);
        if (!k.liberado) {
            EXPECT_EQ(mensagens.textos().last(),
                      QStringLiteral("Você não tem permissão para realizar esta operação!"));
        }
    }
}

TEST_F(Dialogos, SenhaGerentePeloSupervisor)
{
    quandoModal<TFSenhaGerente>([](TFSenhaGerente *d) {
        EXPECT_TRUE(d->BtSenhaAlcada->isVisible());
        quandoModal<TFSenhaAlcada>([](TFSenhaAlcada *a) {
            EXPECT_TRUE(a->SomenteGerentes);
            digita(a, QStringLiteral("GERENTE"), QStringLiteral("G1"));
            a->BtOk->click();
        });
        d->BtSenhaAlcada->click();
    });
    TFSenhaGerente d(*c);
    EXPECT_TRUE(d.FConfirmaSenha(true));
    EXPECT_EQ(d.UsuarioAlcada, QStringLiteral("GERENTE"));
}

TEST_F(Dialogos, SenhaLibDizQuandoFoiCancelada)
{
    TFSenhaLib d;
    quandoModal<TFSenhaLib>([](TFSenhaLib *s) {
        QTest::keyClicks(s->EdtSenha, QStringLiteral("584797612e"));
        s->btCancReceber->click();
    });
    EXPECT_EQ(d.FDigitaSenha(), std::nullopt); // whatever was typed

    quandoModal<TFSenhaLib>([](TFSenhaLib *s) {
        QTest::keyClicks(s->EdtSenha, QStringLiteral("abc"));
        QTest::keyClick(s->EdtSenha, Qt::Key_Escape);
    });
    EXPECT_EQ(d.FDigitaSenha(), std::optional<QString>(QStringLiteral("ABC")));

    // Reset on every showing; the close box right away gives an empty text.
    quandoModal<TFSenhaLib>([](TFSenhaLib *s) {
        EXPECT_TRUE(s->EdtSenha->text().isEmpty());
        s->close();
    });
    EXPECT_EQ(d.FDigitaSenha(), std::optional<QString>(QString()));
}

TEST_F(Dialogos, SelecaoDeUsuariosMarcaSoONomeInteiro)
{
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('ANA')"));
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('ANAMARIA')"));
    auto marcados = [](TFDlgSelUsu *d) {
        QStringList m;
        for (int i = 0; i < d->Lista->count(); ++i)
            if (d->Lista->item(i)->checkState() == Qt::Checked)
                m << d->Lista->item(i)->text();
        return m;
    };
    auto marca = [](TFDlgSelUsu *d, const QString &nome, Qt::CheckState estado) {
        for (int i = 0; i < d->Lista->count(); ++i)
            if (d->Lista->item(i)->text() == nome)
                d->Lista->item(i)->setCheckState(estado);
    };

    QString lista;
    quandoModal<TFDlgSelUsu>([&](TFDlgSelUsu *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Permissões F11"));
        EXPECT_EQ(marcados(d), QStringList{QStringLiteral("ANA")});
        marca(d, QStringLiteral("TROCA"), Qt::Checked);
        QTest::keyClick(d->Lista, Qt::Key_Return); // Enter does not confirm while Cancelar shows
        EXPECT_TRUE(d->isVisible());
        d->btOk->click();
    });
    TFDlgSelUsu::PSelecionaUsuarios(*c, QStringLiteral("Permissões F11"), lista, QStringLiteral("/ANA/"));
    EXPECT_EQ(lista, QStringLiteral("/ANA/TROCA/"));

    quandoModal<TFDlgSelUsu>([&](TFDlgSelUsu *d) {
        marca(d, QStringLiteral("CAIXA"), Qt::Checked);
        QTest::keyClick(d->Lista, Qt::Key_Escape);
    });
    TFDlgSelUsu::PSelecionaUsuarios(*c, QStringLiteral("Permissões F12"), lista, QStringLiteral("/ANA/"));
    EXPECT_EQ(lista, QStringLiteral("/ANA/"));

    quandoModal<TFDlgSelUsu>([&](TFDlgSelUsu *d) {
        marca(d, QStringLiteral("ANA"), Qt::Unchecked);
        d->btOk->click();
    });
    TFDlgSelUsu::PSelecionaUsuarios(*c, QStringLiteral("T"), lista, QStringLiteral("/ANA/"));
    EXPECT_EQ(lista, QStringLiteral("/"));
}

TEST_F(Dialogos, InfSenhaPelaSenhaDeLiberacao)
{
    MensageiroGravador mensagens;
    TFInfSenha d(*c);
    d.CodSenha = QStringLiteral("01");
    d.show();
    d.BtOk->click(); // empty, before any request
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Senha inválida")});
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.LiberacaoConcedida);
    d.Senha->setText(QStringLiteral("LIB9"));
    d.BtOk->click();
    EXPECT_TRUE(d.LiberacaoConcedida);
    EXPECT_TRUE(d.SemAlcada);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(linhas("LIBERAPEDIDO"), 0);
}

TEST_F(Dialogos, InfSenhaPorRequisicaoAprovadaPeloGerente)
{
    MensageiroGravador mensagens;
    TFInfSenha d(*c);
    d.CodSenha = QStringLiteral("01");
    d.MontaDados = [](int codigo) { return QStringLiteral("pedido %1").arg(codigo); };
    d.show();
    d.BtLiberacao->click();
    d.BtLiberacao->click();
    EXPECT_EQ(linhas("LIBERAPEDIDO"), 1);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Já foi solicitado uma senha de liberação")});
    EXPECT_EQ(d.LbSenha->text(), QStringLiteral("Código de liberação : 00000001\nInforme ao gerente"));
    mensagens.limpa();

    d.BtOk->click(); // still only requested
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Senha inválida")});
    mensagens.limpa();

    auto gerente = banco.conectar();
    PDecideLiberacao(*gerente, {d.CodLiberacao, QStringLiteral("55"), QStringLiteral("01")},
                     QStringLiteral("GERENTE"), QStringLiteral("G1"), true);
    d.BtLiberacao->click(); // the same button completes it after the approval
    EXPECT_TRUE(d.LiberacaoConcedida);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(mensagens.textos(), (QStringList{QStringLiteral("Já foi solicitado uma senha de liberação"),
                                               QStringLiteral("Desconto liberado.")}));
}

TEST_F(Dialogos, InfSenhaNaoAceitaAprovacaoDeOutroPedido)
{
    MensageiroGravador mensagens;
    // An approved invoicing request does not release a counter sale of the same code.
    const int codigo =
        FGravaRequisicaoLiberacao(*c, QStringLiteral("51"), QStringLiteral("01"), QStringLiteral("05"), {});
    PDecideLiberacao(*c, {codigo, QStringLiteral("51"), QStringLiteral("01")}, QStringLiteral("GERENTE"),
                     QStringLiteral("G1"), true);
    TFInfSenha d(*c);
    d.CodSenha = QStringLiteral("05");
    d.show();
    d.BtLiberacao->click();
    EXPECT_NE(d.CodLiberacao, codigo);
    d.CodLiberacao = codigo;
    d.BtOk->click();
    EXPECT_FALSE(d.LiberacaoConcedida);
}

TEST_F(Dialogos, InfSenhaPeloSupervisorExigeGerente)
{
    MensageiroGravador mensagens;
    TFInfSenha d(*c);
    d.CodSenha = QStringLiteral("05");
    d.BtSenhaAlcada->show();
    d.show();
    // An exchange releaser passes the supervisor dialog but is no manager: asked again.
    quandoModal<TFSenhaAlcada>([&](TFSenhaAlcada *a) {
        EXPECT_EQ(a->Modo, QStringLiteral("V"));
        digita(a, QStringLiteral("TROCA"), QStringLiteral("T1"));
        a->BtOk->click();
        quandoModal<TFSenhaAlcada>([](TFSenhaAlcada *b) { b->BtCancelar->click(); });
    });
    d.BtSenhaAlcada->click();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Este usuário não é gerente!")});
    EXPECT_FALSE(d.LiberacaoConcedida);
    EXPECT_TRUE(d.SemAlcada);
    EXPECT_TRUE(d.Senha->text().isEmpty()); // the release password never goes into the edit

    quandoModal<TFSenhaAlcada>([](TFSenhaAlcada *a) {
        digita(a, QStringLiteral("GERENTE"), QStringLiteral("G1"));
        a->BtOk->click();
    });
    d.BtSenhaAlcada->click();
    EXPECT_TRUE(d.LiberacaoConcedida);
    EXPECT_FALSE(d.SemAlcada);
    EXPECT_TRUE(d.Senha->text().isEmpty());
}

TEST_F(Dialogos, DescontoRecusadoValeComoTentativaAteMesmoComASenhaCerta)
{
    MensageiroGravador mensagens;
    TFSenhasDesc d(*c);
    d.show();
    d.BtLiberacao->click();
    const ChaveLiberacao chave{d.CodLiberacao, QStringLiteral("55"), QStringLiteral("01")};
    EXPECT_EQ(FStatusLiberacao(*c, chave, QStringLiteral("03")), StatusLiberacao::Solicitada);
    d.BtLiberacao->click();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Já foi solicitado uma senha de liberação.")});
    mensagens.limpa();

    PDecideLiberacao(*banco.conectar(), chave, QStringLiteral("GERENTE"), QStringLiteral("G1"), false);
    for (int i = 0; i < 3; ++i) {
        d.Password->setText(QStringLiteral("LIB9"));
        d.OKBtn->click();
    }
    EXPECT_EQ(mensagens.textos(), QStringList(3, QStringLiteral("Desconto recusado!")));
    EXPECT_EQ(d.Tentativas, 3);
    EXPECT_TRUE(d.isVisible());
    d.OKBtn->click();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Você não tem permissão para realizar esta operação!"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.DescontoLiberado);
}

TEST_F(Dialogos, DescontoPelaSenhaOuPelaAprovacao)
{
    {
        MensageiroGravador mensagens;
        TFSenhasDesc d(*c);
        d.show();
        d.Password->setText(QStringLiteral("X"));
        d.OKBtn->click();
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Senha inválida!")});
        d.Password->setText(QStringLiteral("LIB9"));
        d.OKBtn->click();
        EXPECT_TRUE(d.DescontoLiberado);
        EXPECT_FALSE(d.isVisible());
    }
    {
        MensageiroGravador mensagens;
        TFSenhasDesc d(*c);
        d.show();
        d.BtLiberacao->click();
        PDecideLiberacao(*c, {d.CodLiberacao, QStringLiteral("55"), QStringLiteral("01")},
                         QStringLiteral("GERENTE"), QStringLiteral("G1"), true);
        d.OKBtn->click();
        EXPECT_TRUE(d.DescontoLiberado);
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Desconto liberado.")});
    }
    {
        TFSenhasDesc d(*c);
        mostra(d);
        d.Password->setFocus();
        QTest::keyClick(d.Password, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.DescontoLiberado);
    }
}

} // namespace

TEST_F(Dialogos, SenhaComAcentoDigitadaEmMinusculasConfereComADoCadastro)
{
    // The users register and the login keep "ç" as "Ç"; the supervisor dialogs must type it the same.
    c->executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'"));
    c->executar(QStringLiteral("UPDATE CADUSUA SET SENHAHASH = :PHash WHERE USUARIO = 'GERENTE'"),
                {{QStringLiteral("PHash"), FGeraHashSenha(QStringLiteral("AÇÃO1"))}});
    quandoModal<TFSenhaLParam>([](TFSenhaLParam *d) {
        QTest::keyClicks(d->EdUsuario, QStringLiteral("gerente"));
        // Typed key by key: QTest only knows ASCII keys.
        for (const QChar ch : QStringLiteral("ação1")) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(d->EdSenha, &tecla);
        }
        EXPECT_EQ(d->EdSenha->text(), QStringLiteral("AÇÃO1"));
        d->BtOk->click();
    });
    EXPECT_TRUE(TFSenhaLParam(*c).FLiberaParametro(QStringLiteral("FCdPaFa"), true));
}
