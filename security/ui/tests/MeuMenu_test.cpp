#include "security/ui/ConfiguraMeuMenu.h"
#include "security/ui/MeuMenu.h"

#include "security/MeuMenuDados.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

// A small main menu: a submenu inside a submenu, a separator, a hidden and a disabled leaf.
struct ComAplicacao
{
    ComAplicacao() { teste::aplicacao(); }
};

struct Menu : ComAplicacao
{
    QMainWindow janela;
    QMenuBar *barra = janela.menuBar();
    int gruposClicados = 0;
    int agendaClicada = 0;

    Menu()
    {
        QMenu *cad = barra->addMenu(QStringLiteral("C&adastros"));
        cad->menuAction()->setObjectName(QStringLiteral("Cadastros1"));
        QMenu *prod = cad->addMenu(QStringLiteral("Produtos / Serviços"));
        prod->menuAction()->setObjectName(QStringLiteral("ProdServ"));
        folha(prod, "Cad00002", "&Produtos", "FCdProd");
        QObject::connect(folha(prod, "Cad00003", "&Grupos", "FCdGrupo"), &QAction::triggered,
                         [this] { ++gruposClicados; });
        cad->addSeparator();
        folha(cad, "Oculto", "Escondido", "FX")->setVisible(false);
        folha(cad, "Cad00018", "&Clientes", "FCdClie")->setEnabled(false);
        QMenu *util = barra->addMenu(QStringLiteral("&Utilitários"));
        util->menuAction()->setObjectName(QStringLiteral("Utilitrios2"));
        QObject::connect(folha(util, "Agenda", "&Agenda", "FCalendAgenda"), &QAction::triggered,
                         [this] { ++agendaClicada; });
    }

    static QAction *folha(QMenu *m, const char *nome, const char *legenda, const char *dica)
    {
        QAction *a = m->addAction(QString::fromUtf8(legenda));
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(QLatin1String(dica));
        a->setStatusTip(QLatin1String(dica));
        return a;
    }

    QMenu *meuMenu() const
    {
        const QList<QAction *> topo = barra->actions();
        return topo.isEmpty() ? nullptr : topo.first()->menu();
    }
    QStringList legendas(QMenu *m) const
    {
        QStringList r;
        for (QAction *a : m->actions())
            r << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return r;
    }
};

void favorito(db::Conexao &c, const QString &opcao, const QString &extenso, const QString &usuario = "ANA",
              const QString &sistema = "PST")
{
    c.executar(
        QStringLiteral("INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES (:U, :S, :O, :E)"),
        {{QStringLiteral("U"), usuario},
         {QStringLiteral("S"), sistema},
         {QStringLiteral("O"), opcao},
         {QStringLiteral("E"), extenso}});
}

QStringList gravados(db::Conexao &c)
{
    QStringList r;
    for (const TFavorito &f : FAbreMeuMenu(c, "ANA", "PST"))
        r << f.OpcaoMenu + "=" + f.Extenso;
    return r;
}

} // namespace

TEST(MeuMenu, OpcoesSaoAsFolhasVisiveisComOCaminho)
{
    Menu m;
    QStringList caminhos;
    for (const TOpcaoMenu &o : FListaOpcoes(m.barra))
        caminhos << o.Caminho;
    EXPECT_EQ(caminhos, QStringList({"Cadastros->Produtos / Serviços->Produtos",
                                     "Cadastros->Produtos / Serviços->Grupos", "Cadastros->Clientes",
                                     "Utilitários->Agenda"}));
    EXPECT_EQ(FLegendaSemAtalho("P&&D &Sair"), "P&D Sair");
}

TEST(MeuMenu, MontaOsFavoritosDoUsuarioNaOrdemDoExtenso)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    Menu m;
    favorito(*c, "AGENDA", "Agenda do dia");
    favorito(*c, "CAD00003", "Agenda do dia"); // same caption: both appear, each with its action
    favorito(*c, "CAD00018", "Clientes");
    favorito(*c, "SUMIU", "Item que não existe mais");
    favorito(*c, "CAD00002", "Produtos", "BETO");
    favorito(*c, "CAD00002", "Produtos", "ANA", "PDV");

    PMontaMeuMenu(*c, "ana", m.barra, "PST");
    QMenu *meu = m.meuMenu();
    ASSERT_NE(meu, nullptr);
    EXPECT_EQ(meu->title(), "M&eu Menu");
    EXPECT_EQ(meu->menuAction()->toolTip(), "MeuMeu");
    EXPECT_EQ(m.legendas(meu),
              QStringList({"Configuração", "-", "Agenda do dia", "Agenda do dia", "Clientes"}));
    const QList<QAction *> itens = meu->actions();
    for (QAction *a : itens)
        EXPECT_EQ(a->data().toInt(), -1) << a->text().toStdString();
    EXPECT_EQ(itens[0]->toolTip(), "Configuracao");
    EXPECT_FALSE(itens[4]->isEnabled()); // its source is disabled
    EXPECT_EQ(itens[4]->toolTip(), "FCdClie");

    // Each favourite runs its own source item.
    for (int i : {2, 3})
        itens[i]->trigger();
    EXPECT_EQ(m.agendaClicada + m.gruposClicados, 2);
    EXPECT_EQ(m.agendaClicada, 1);

    // A rebuild replaces the favourite menu instead of adding a second one.
    c->executar(QStringLiteral("DELETE FROM MEUMENU WHERE OPCAOMENU <> 'CAD00018'"));
    PMontaMeuMenu(*c, "ANA", m.barra, "PST");
    int meus = 0;
    for (QAction *a : m.barra->actions())
        meus += a->text() == "M&eu Menu";
    EXPECT_EQ(meus, 1);
    EXPECT_EQ(m.legendas(m.meuMenu()), QStringList({"Configuração", "-", "Clientes"}));
    // The favourite menu is not an option of itself.
    EXPECT_EQ(FListaOpcoes(m.barra).size(), 4u);
}

TEST(ConfiguraMeuMenu, SairPerguntaAntesDeGuardarOkGuardaDireto)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    Menu m;
    favorito(*c, "CAD00002", "Produtos");
    struct Caso
    {
        const char *nome;
        bool ok;
        bool resposta;
        bool guarda;
    };
    for (const Caso caso : {Caso{"sair e não", false, false, false}, Caso{"sair e sim", false, true, true},
                            Caso{"ok", true, false, true}}) {
        SCOPED_TRACE(caso.nome);
        c->executar(QStringLiteral("DELETE FROM MEUMENU WHERE OPCAOMENU <> 'CAD00002'"));
        shell::MensageiroGravador gravador(caso.resposta);
        TfrmConfiguraMeuMenu form(*c, "ANA", m.barra, "PST");
        QListWidget *lista = form.OpcaoMenu();
        ASSERT_EQ(lista->count(), 4);
        EXPECT_EQ(lista->item(0)->checkState(), Qt::Checked);
        lista->item(3)->setCheckState(Qt::Checked); // Agenda
        EXPECT_EQ(form.PGravaMeuMenu(caso.ok), caso.guarda);
        EXPECT_TRUE(form.Alterado);
        EXPECT_EQ(gravador.textos(), caso.ok ? QStringList() : QStringList{"Deseja salvar as alterações?"});
        const QStringList esperado = caso.guarda ? QStringList({"AGENDA=Agenda", "CAD00002=Produtos"})
                                                 : QStringList({"CAD00002=Produtos"});
        EXPECT_EQ(gravados(*c), esperado);
        if (caso.guarda) {
            EXPECT_EQ(m.legendas(m.meuMenu()), QStringList({"Configuração", "-", "Agenda", "Produtos"}));
        }
    }
}

TEST(ConfiguraMeuMenu, CancelarDesfazAsMarcasDaVezEDesmarcarTodasTiraTudo)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    Menu m;
    favorito(*c, "CAD00003", "Grupos");
    shell::MensageiroGravador gravador(true);
    TfrmConfiguraMeuMenu form(*c, "ANA", m.barra, "PST");
    QListWidget *lista = form.OpcaoMenu();
    lista->item(0)->setCheckState(Qt::Checked);
    lista->item(1)->setCheckState(Qt::Unchecked);
    form.botao("BtCancelar")->click();
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(form.PGravaMeuMenu(true));
    EXPECT_FALSE(form.Alterado);
    EXPECT_EQ(gravados(*c), QStringList{"CAD00003=Grupos"});

    form.botao("BtDesmarcar")->click();
    for (int i = 0; i < lista->count(); ++i)
        EXPECT_EQ(lista->item(i)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(form.PGravaMeuMenu(true));
    EXPECT_TRUE(gravados(*c).isEmpty());
}

TEST(ConfiguraMeuMenu, NaoMexeNaTransacaoAbertaDoChamador)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    Menu m;
    c->iniciarTransacao();
    favorito(*c, "CAD00018", "Clientes", "BETO");
    {
        TfrmConfiguraMeuMenu form(*c, "ana", m.barra, "PST");
        form.OpcaoMenu()->item(1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(form.PGravaMeuMenu(true));
        // Ticked again under another case of the same user: found, not inserted twice.
        TfrmConfiguraMeuMenu outra(*c, "ANA", m.barra, "PST");
        EXPECT_EQ(outra.OpcaoMenu()->item(1)->checkState(), Qt::Checked);
        EXPECT_TRUE(outra.PGravaMeuMenu(true));
        EXPECT_FALSE(outra.Alterado);
    }
    EXPECT_TRUE(c->emTransacao());
    c->desfazerTransacao();
    // The caller's own row went with its rollback; the form's row was committed on its own.
    auto r = c->consultar(QStringLiteral("SELECT USUARIO, OPCAOMENU FROM MEUMENU"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r[0].texto(u"USUARIO"), "ANA");
    EXPECT_EQ(r[0].texto(u"OPCAOMENU"), "CAD00003");
}
