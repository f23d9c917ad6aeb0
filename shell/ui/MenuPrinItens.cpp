// The main menu, the tool bar and their handlers of TMenuPrin.
#include "MenuPrin.h"

#include "FormEmConstrucao.h"
#include "JanelaFilha.h"
#include "JanelasAbertas.h"
#include "MostraRecusa.h"
#include "platform/Lancador.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/inicio/ProgramasIrmaos.h"
#include "shell/inicio/Sondas.h"
#include "shell/inicio/TrocaEmpresa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>

namespace shell {

namespace {

// The panel buttons of the status bar and the items whose handlers they run.
const struct
{
    const char *botao;
    const char *item;
} kBotoesPainel[] = {
    {"BtCalendario", "Agenda"},
    {"BtSenhaIni", "User"},
    {"BtCalculadora", "Calc"},
    {"BtAgenda", "Calend"},
};

// Items whose forms open without the hourglass.
const QSet<QString> kSemAmpulheta{"VdPrePra", "InclCre", "EntSaid", "RelCFret",
                                  "RelBrind", "Agenda",  "Calend"};

// Items whose forms are modal dialogs, kept alive once created.
const QSet<QString> kModais{"PesqCh", "FChTroco"};

// The name an item's form is kept under: the first form its hint names, else the item itself.
QString chaveDoForm(const ItemMenu &i)
{
    const QStringList forms = FFormsDaDica(QString::fromUtf8(i.dica));
    return forms.isEmpty() ? QString::fromUtf8(i.nome) : forms.first();
}

} // namespace

std::map<QString, TMenuPrin::FormDoMenu> &TMenuPrin::formsDoMenu()
{
    static std::map<QString, FormDoMenu> m;
    return m;
}

void TMenuPrin::montaMenu()
{
    std::map<QString, QMenu *> submenus;
    QSet<QString> atalhos;
    for (const ItemMenu &i : FArvoreMenu()) {
        const QString nome = QString::fromUtf8(i.nome);
        QAction *a = nullptr;
        if (FEhSubmenu(nome)) {
            QMenu *m = *i.pai ? submenus.at(QString::fromUtf8(i.pai))->addMenu(QString::fromUtf8(i.legenda))
                              : menuBar()->addMenu(QString::fromUtf8(i.legenda));
            m->setObjectName(nome);
            submenus[nome] = m;
            a = m->menuAction();
        } else {
            a = submenus.at(QString::fromUtf8(i.pai))->addAction(QString::fromUtf8(i.legenda));
            a->setStatusTip(QString::fromUtf8(i.dica));
            a->setToolTip(QString::fromUtf8(i.dica));
            if (*i.atalho) {
                a->setShortcut(QKeySequence(QString::fromLatin1(i.atalho)));
                // A key two items share (Ctrl+P) opens the first in menu order; the other still
                // shows it. Left ambiguous, the key would open neither.
                if (atalhos.contains(QString::fromLatin1(i.atalho)))
                    a->setShortcutContext(Qt::WidgetShortcut);
                atalhos.insert(QString::fromLatin1(i.atalho));
            }
            connect(a, &QAction::triggered, this, [this, nome] { executaItem(nome); });
            // Qt disables a hidden action with its key; a hidden item's key (the PDV's Ctrl+F4) still
            // opens it while the access enables it, and passes on while it does not.
            if (*i.atalho && !i.visivel) {
                a->setShortcutContext(Qt::WidgetShortcut); // the action's key is shown only
                auto *tecla = new QShortcut(QKeySequence(QString::fromLatin1(i.atalho)), this);
                tecla->setObjectName(nome + QStringLiteral("Atalho"));
                tecla->setEnabled(i.habilitado);
                connect(tecla, &QShortcut::activated, this, [this, nome] {
                    if (itemHabilitado(nome))
                        executaItem(nome);
                });
            }
        }
        a->setObjectName(nome);
        a->setData(i.tag);
        a->setVisible(i.visivel);
        a->setEnabled(i.habilitado);
        m_habilitado[nome] = i.habilitado;
        m_acoes[nome] = a;
    }

    for (const BotaoMenu &b : FBotoesMenu()) {
        const QString nome = QString::fromUtf8(b.nome);
        if (nome == QLatin1String("BtAgenda"))
            continue;
        QAction *a = m_toolBar->addAction(QString::fromUtf8(b.legenda));
        a->setObjectName(nome);
        a->setToolTip(QString::fromUtf8(b.dica));
        a->setVisible(b.visivel);
        const QString item = QString::fromUtf8(b.executa);
        connect(a, &QAction::triggered, this, [this, item] { executaItem(item); });
        m_botoes[nome] = a;
    }
    for (const auto &p : kBotoesPainel) {
        auto *b = m_panel1->findChild<QToolButton *>(QLatin1String(p.botao));
        const QString item = QString::fromLatin1(p.item);
        connect(b, &QToolButton::clicked, this, [this, item] { executaItem(item); });
    }
}

QAction *TMenuPrin::acao(const QString &nome) const
{
    const auto it = m_acoes.find(nome);
    return it == m_acoes.end() ? nullptr : it->second;
}

QAction *TMenuPrin::botao(const QString &nome) const
{
    const auto it = m_botoes.find(nome);
    return it == m_botoes.end() ? nullptr : it->second;
}

bool TMenuPrin::itemHabilitado(const QString &nome) const
{
    const auto it = m_habilitado.find(nome);
    return it != m_habilitado.end() && it->second;
}

QWidget *TMenuPrin::formAberto(const QString &nomeForm) const
{
    return janelaAberta(nomeForm);
}

int TMenuPrin::janelasAbertas() const
{
    // A frame whose form has just closed itself goes away with the next events: it does not count.
    int n = 0;
    for (QMdiSubWindow *s : m_area->subWindowList())
        if (s->widget())
            ++n;
    return n;
}

void TMenuPrin::PHabilitaMenu(const ResultadoAcesso &acesso)
{
    for (const auto &[nome, a] : m_acoes) {
        m_habilitado[nome] = acesso.habilitadoItem(nome);
        a->setEnabled(m_habilitado[nome]);
        if (!a->isVisible())
            if (auto *tecla =
                    findChild<QShortcut *>(nome + QStringLiteral("Atalho"), Qt::FindDirectChildrenOnly))
                tecla->setEnabled(m_habilitado[nome]);
    }
    PGravaNiveisAcesso(acesso);
    PHabilitaBotoes();
}

void TMenuPrin::PHabilitaBotoes()
{
    for (const BotaoMenu &b : FBotoesMenu()) {
        if (!*b.habilitaCom)
            continue;
        const bool ligado = itemHabilitado(QString::fromUtf8(b.habilitaCom));
        if (QLatin1String(b.nome) == "BtAgenda")
            m_panel1->findChild<QToolButton *>(QStringLiteral("BtAgenda"))->setEnabled(ligado);
        else
            botao(QString::fromUtf8(b.nome))->setEnabled(ligado);
    }
}

void TMenuPrin::PTrocaEmpresa(const QString &legenda)
{
    // A branch registered after the start has its name only in a fresh read.
    recarregaFiliais();
    const TrocaFilial troca =
        shell::PTrocaEmpresa(legenda, janelasAbertas(), m_dados->Filiais(), sessaoAtual());
    if (troca.resultado == ResultadoTrocaEmpresa::Recusada) {
        mostraRecusa(this, troca.recusa);
        return;
    }
    static_cast<Sessao &>(globais()) = troca.sessao;
    if (troca.resultado == ResultadoTrocaEmpresa::Trocada)
        defineTextoPainel(0, m_dados->paineisStatus(troca.sessao).at(0));
}

void TMenuPrin::PFilialGravada()
{
    if (!m_dados->pronto())
        return;
    recarregaFiliais();
    Sessao &sessao = globais();
    for (const db::Linha &f : m_dados->Filiais())
        if (f.texto(u"CODEMPRESA") == sessao.CodEmpresaAtual) {
            sessao.NomeFilialAtual = f.texto(u"NOMEEMPRESA");
            sessao.UFFilialAtual = f.texto(u"ESTADO");
            break;
        }
    defineTextoPainel(0, m_dados->paineisStatus(sessao).at(0));
}

void TMenuPrin::UserClick()
{
    const int abertas = janelasAbertas();
    if (telaLogin())
        telaLogin()(*this);
    recarregaFiliais();
    if (m_dados->usuarioPresoAFilial(globais().UsuarioAtual)) {
        m_btSenhaIni->setMenu(nullptr);
    } else {
        m_btSenhaIni->setMenu(m_popEmpresa);
        m_btSenhaIni->setPopupMode(QToolButton::MenuButtonPopup);
    }
    atualizaPaineis();
    if (abertas == 0) {
        carregaImagemFundo();
        return;
    }
    mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"),
                   QStringLiteral("O programa detectou formulários abertos!\rO programa será fechado."));
    close();
    QCoreApplication::exit(0);
}

QWidget *TMenuPrin::abreForm(const QString &item, const QString &chaveForm)
{
    const ItemMenu *i = FItemMenu(item);
    FormDoMenu f;
    const auto it = formsDoMenu().find(item);
    if (it != formsDoMenu().end())
        f = it->second;
    if (!f.cria) {
        f.ampulheta = !kSemAmpulheta.contains(item);
        f.modal = kModais.contains(item);
        const QString titulo = i ? QString::fromUtf8(i->legenda) : chaveForm;
        f.cria = [chaveForm, titulo](TMenuPrin &) -> QWidget * {
            return new FormEmConstrucao(chaveForm, titulo);
        };
    }
    QPointer<QWidget> &aberto = vagaJanela(chaveForm);
    if (f.modal) {
        if (!aberto)
            aberto = f.cria(*this);
        if (f.antesDeMostrar)
            f.antesDeMostrar(aberto);
        if (auto *d = qobject_cast<QDialog *>(aberto.data())) {
            d->exec();
        } else {
            // A window of the main window's, over it, not one of its own beside it.
            if (!aberto->parentWidget())
                aberto->setParent(this, Qt::Dialog);
            aberto->setWindowModality(Qt::ApplicationModal);
            aberto->show();
        }
        return aberto;
    }
    QWidget *form = PAbreJanelaFilha(
        m_area, aberto, [&] { return f.cria(*this); }, f.ampulheta);
    if (f.antesDeMostrar)
        f.antesDeMostrar(form);
    return form;
}

void TMenuPrin::executaItem(const QString &nome)
{
    // Nothing may escape into the event loop.
    try {
        executaItemSemProtecao(nome);
    } catch (const ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

void TMenuPrin::executaItemSemProtecao(const QString &nome)
{
    Globais &g = globais();
    if (const auto it = formsDoMenu().find(nome); it != formsDoMenu().end() && it->second.executa) {
        it->second.executa(*this);
    } else if (nome == QLatin1String("Fiscal")) {
        mostraRecusa(this, PIniciaProgramaIrmao(ProgramaIrmao::Ecf, platform::lancador(), g));
    } else if (nome == QLatin1String("Config")) {
        mostraRecusa(this, PIniciaProgramaIrmao(ProgramaIrmao::Configuracao, platform::lancador(), g));
    } else if (nome == QLatin1String("Calc")) {
        Tag = 2;
        mostraRecusa(this, PIniciaCalculadora(platform::lancador()));
    } else if (nome == QLatin1String("Sair2")) {
        close();
    } else if (nome == QLatin1String("User")) {
        UserClick();
    } else if (nome == QLatin1String("NFiscal")) {
        NFiscalClick();
    } else if (nome == QLatin1String("SBSintegra")) {
        // The same Sintegra form as the menu item, without its caption and GAM-57 settings.
        abreForm(nome, QStringLiteral("FGeraSintegra"));
    } else if (const ItemMenu *i = FItemMenu(nome)) {
        if (i->tag != 0)
            Tag = i->tag;
        abreForm(nome, chaveDoForm(*i));
    }
}

void TMenuPrin::NFiscalClick()
{
    Globais &g = globais();
    // The user's row as it is now: a user registered or given a seller since the start sells at once.
    const db::Resultado usuario = m_dados->CnCorvane().consultar(
        QStringLiteral("SELECT CODVENDEDOR FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
        {{QStringLiteral("PUSUARIO"), g.UsuarioAtual}});
    const QString vendedor = usuario.vazio() ? QString() : usuario.primeira().texto(u"CODVENDEDOR").trimmed();
    if (vendedor.isEmpty()) {
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                       QStringLiteral("Usuário não autorizado a realizar vendas!"));
        // ADMIN and MESTRE set the PDV up; ADMIN never gets a seller, so the way is offered here.
        const auto config = formsDoMenu().find(QLatin1String(kConfiguracaoPdv));
        if (FUsuarioAcessoTotal(g.UsuarioAtual) && config != formsDoMenu().end() && config->second.executa &&
            confirma(QStringLiteral("Confirmação"), kPerguntaConfiguracaoPdv))
            config->second.executa(*this);
        return;
    }
    const TurnoAberto turno = FVerificaTurnoAberto(m_dados->CnCorvane(), g.CodEmpresaAtual, vendedor,
                                                   QDate::currentDate(), QTime::currentTime());
    g.CodTurnoAtual = turno.CodTurno;
    g.ControleTurnoAtual = turno.Controle;
    g.DescricaoTurnoAtual = turno.Descricao;
    if (!mostraRecusa(this, turno.recusa))
        return;
    QWidget *pdv = abreForm(QStringLiteral("NFiscal"), QStringLiteral("FPDVNFisc"));
    // The shift text follows the form's own caption once, however often the item is clicked.
    if (!pdv->property("legendaBase").isValid())
        pdv->setProperty("legendaBase", pdv->windowTitle());
    pdv->setWindowTitle(pdv->property("legendaBase").toString() + QStringLiteral(" - ") +
                        g.DescricaoTurnoAtual);
}

} // namespace shell
