#include "ConfiguraMeuMenu.h"

#include "MeuMenu.h"

#include "security/MeuMenuDados.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace seguranca {

namespace {

bool foraDasOpcoes(const QAction *a)
{
    const QString t = a->text();
    return a->isSeparator() || !a->isVisible() || t == QLatin1String("-") || t == QLatin1String("Meu Menu") ||
           t == QLatin1String("M&eu Menu");
}

void listaOpcoes(const QList<QAction *> &acoes, const QString &caminho, std::vector<TOpcaoMenu> &lista)
{
    for (QAction *a : acoes) {
        if (foraDasOpcoes(a))
            continue;
        const QString legenda = FLegendaSemAtalho(a->text());
        if (QMenu *sub = a->menu())
            listaOpcoes(sub->actions(), caminho + legenda + QStringLiteral("->"), lista);
        else
            lista.push_back({a, caminho + legenda});
    }
}

} // namespace

std::vector<TOpcaoMenu> FListaOpcoes(QMenuBar *menu)
{
    std::vector<TOpcaoMenu> lista;
    if (menu)
        listaOpcoes(menu->actions(), {}, lista);
    return lista;
}

TfrmConfiguraMeuMenu::TfrmConfiguraMeuMenu(db::Conexao &conexao, const QString &usuario, QMenuBar *menu,
                                           const QString &sistema, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_usuario(usuario), m_sistema(sistema), m_menu(menu)
{
    setObjectName(QStringLiteral("frmConfiguraMeuMenu"));
    setWindowTitle(QStringLiteral("Opção de Menu"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *topo = new QLabel(QStringLiteral("Marque as Opções para 'Meu Menu'"), this);
    topo->setAlignment(Qt::AlignCenter);
    layout->addWidget(topo);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("OpcaoMenu"));
    layout->addWidget(m_lista, 1);
    auto *botoes = new QHBoxLayout;
    auto cria = [&](const char *nome, const QString &legenda) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    QPushButton *desmarca = cria("BtDesmarcar", QStringLiteral("Desmarcar Todas"));
    botoes->addStretch();
    QPushButton *ok = cria("BtOk", QStringLiteral("&Ok"));
    QPushButton *cancela = cria("BtCancelar", QStringLiteral("&Cancelar"));
    QPushButton *sai = cria("BtSair", QStringLiteral("&Sair"));
    layout->addLayout(botoes);
    connect(desmarca, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_lista->count(); ++i)
            m_lista->item(i)->setCheckState(Qt::Unchecked);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Undoes this run's ticks: the list as MEUMENU has it.
    connect(cancela, &QPushButton::clicked, this, [this] { PPreencheOpcoes(); });
    connect(sai, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 420);

    m_opcoes = FListaOpcoes(menu);
    PPreencheOpcoes();
}

QPushButton *TfrmConfiguraMeuMenu::botao(const QString &nome) const
{
    return findChild<QPushButton *>(nome);
}

void TfrmConfiguraMeuMenu::PPreencheOpcoes()
{
    m_lista->clear();
    QSet<QString> favoritos;
    for (const TFavorito &f : FAbreMeuMenu(m_conexao, m_usuario, m_sistema))
        favoritos.insert(f.OpcaoMenu.toUpper());
    for (const TOpcaoMenu &o : m_opcoes) {
        auto *item = new QListWidgetItem(o.Caminho, m_lista);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool marcado = favoritos.contains(o.Acao->objectName().left(8).toUpper());
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

bool TfrmConfiguraMeuMenu::PGravaMeuMenu(bool terminouComOk)
{
    Alterado = false;
    std::vector<TMarcaOpcao> marcas;
    for (std::size_t i = 0; i < m_opcoes.size(); ++i)
        marcas.push_back({m_opcoes[i].Acao->objectName(), m_opcoes[i].Acao->text(),
                          m_lista->item(int(i))->checkState() == Qt::Checked});
    // A transaction on an attachment of the form's own: whatever the caller has open on its
    // connection is neither committed nor rolled back here.
    db::Conexao propria;
    propria.conectar(m_conexao.parametros());
    propria.iniciarTransacao();
    try {
        Alterado = FGravaMarcasMeuMenu(propria, m_usuario, m_sistema, marcas);
        if (!terminouComOk && Alterado &&
            !shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja salvar as alterações?"))) {
            propria.desfazerTransacao();
            return false;
        }
        propria.confirmarTransacao();
    } catch (...) {
        propria.desfazerTransacao();
        throw;
    }
    PMontaMeuMenu(m_conexao, m_usuario, m_menu, m_sistema);
    return true;
}

void TfrmConfiguraMeuMenu::PConfiguraMeuMenu(db::Conexao &conexao, const QString &usuario, QMenuBar *menu,
                                             const QString &sistema)
{
    try {
        TfrmConfiguraMeuMenu form(conexao, usuario, menu, sistema, menu ? menu->window() : nullptr);
        const bool ok = form.exec() == QDialog::Accepted;
        form.PGravaMeuMenu(ok);
    } catch (const db::ErroBanco &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.mensagem());
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    }
}

} // namespace seguranca
