#include "MeuMenu.h"

#include "ConfiguraMeuMenu.h"

#include "security/MeuMenuDados.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace seguranca {

namespace {

// Items built here carry Tag -1: they are never access options of their own.
void marcaConstruido(QAction *a, const QString &dica)
{
    a->setData(-1);
    a->setToolTip(dica);
    a->setStatusTip(dica);
}

} // namespace

void PMontaMeuMenu(db::Conexao &conexao, const QString &usuario, QMenuBar *menu, const QString &sistema)
{
    if (!menu)
        return;
    const std::vector<TFavorito> favoritos = FAbreMeuMenu(conexao, usuario, sistema);

    const QList<QAction *> topo = menu->actions();
    if (!topo.isEmpty() && topo.first()->text() == QLatin1String("M&eu Menu")) {
        QAction *antigo = topo.first();
        menu->removeAction(antigo);
        // Later: the rebuild may run from a click on one of its own items.
        if (QMenu *m = antigo->menu())
            m->deleteLater();
    }
    const std::vector<TOpcaoMenu> opcoes = FListaOpcoes(menu);

    auto *meu = new QMenu(QStringLiteral("M&eu Menu"), menu);
    meu->setObjectName(QStringLiteral("MeuMenu"));
    marcaConstruido(meu->menuAction(), QStringLiteral("MeuMeu"));
    const QList<QAction *> atuais = menu->actions();
    menu->insertMenu(atuais.isEmpty() ? nullptr : atuais.first(), meu);

    QAction *configura = meu->addAction(QStringLiteral("Configuração"));
    configura->setObjectName(QStringLiteral("MeuMenuConfiguracao"));
    marcaConstruido(configura, QStringLiteral("Configuracao"));
    QPointer<db::Conexao> cx(&conexao);
    QPointer<QMenuBar> barra(menu);
    QObject::connect(configura, &QAction::triggered, meu, [cx, barra, usuario, sistema] {
        if (cx && barra)
            TfrmConfiguraMeuMenu::PConfiguraMeuMenu(*cx, usuario, barra, sistema);
    });
    marcaConstruido(meu->addSeparator(), QStringLiteral("-"));

    for (const TFavorito &f : favoritos) {
        for (const TOpcaoMenu &o : opcoes) {
            if (o.Acao->objectName().toUpper() != f.OpcaoMenu.toUpper())
                continue;
            QAction *item = meu->addAction(f.Extenso);
            marcaConstruido(item, o.Acao->toolTip());
            item->setStatusTip(o.Acao->statusTip());
            item->setEnabled(o.Acao->isEnabled());
            QPointer<QAction> origem(o.Acao);
            QObject::connect(item, &QAction::triggered, meu, [origem] {
                if (origem)
                    origem->trigger();
            });
        }
    }
}

} // namespace seguranca
