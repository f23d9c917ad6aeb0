#include "ConfigVendas.h"

#include "MenuPrin.h"
#include "MostraRecusa.h"
#include "TecladoDialogo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

TFConfigVendas::TFConfigVendas(TListagemConfigurada &listagem, QWidget *parent)
    : QDialog(parent), m_listagem(listagem), m_listas(listagem), m_visiveis(new QListWidget(this)),
      m_selecionados(new QListWidget(this)),
      m_ckPadrao(new QCheckBox(QStringLiteral("Definir como Padrão"), this)), m_lbFiltro(new QLabel(this)),
      m_btOk(new QPushButton(QStringLiteral("&OK"), this))
{
    setObjectName(QStringLiteral("FConfigVendas"));
    setWindowTitle(QStringLiteral("Configuração de Consultas e Relatórios"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *g = new QGridLayout(this);
    g->addWidget(m_lbFiltro, 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Campos p/ Visualização"), this), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Campos Selecionados"), this), 1, 2);
    g->addWidget(m_visiveis, 2, 0);
    auto *botoes = new QVBoxLayout;
    auto *adic = new QPushButton(QStringLiteral(">"), this);
    auto *rem = new QPushButton(QStringLiteral("<"), this);
    auto *sobe = new QPushButton(QStringLiteral("Sobe"), this);
    auto *desce = new QPushButton(QStringLiteral("Desce"), this);
    for (QPushButton *b : {adic, rem, sobe, desce})
        botoes->addWidget(b);
    g->addLayout(botoes, 2, 1);
    g->addWidget(m_selecionados, 2, 2);
    g->addWidget(m_ckPadrao, 3, 0);
    g->addWidget(m_btOk, 3, 2, Qt::AlignRight);
    connect(adic, &QPushButton::clicked, this, &TFConfigVendas::adiciona);
    connect(rem, &QPushButton::clicked, this, &TFConfigVendas::remove);
    connect(sobe, &QPushButton::clicked, this,
            [this] { mostra(m_listas.sobe(m_selecionados->currentRow())); });
    connect(desce, &QPushButton::clicked, this,
            [this] { mostra(m_listas.desce(m_selecionados->currentRow())); });
    connect(m_visiveis, &QListWidget::itemDoubleClicked, this, &TFConfigVendas::adiciona);
    connect(m_selecionados, &QListWidget::itemDoubleClicked, this, &TFConfigVendas::remove);
    connect(m_btOk, &QPushButton::clicked, this, &TFConfigVendas::BtOkClick);
    // Esc confirms, as OK does.
    (new TecladoDialogo(this))
        ->livre(this)
        .esc([this] { BtOkClick(); })
        .executa(m_visiveis, Qt::Key_Delete, [this] { adiciona(); })
        .executa(m_selecionados, Qt::Key_Insert, [this] { remove(); })
        .antesDosControles();
    m_visiveis->addItems(m_listas.visiveis);
    if (m_visiveis->count() > 0)
        m_visiveis->setCurrentRow(0);
    mostra(m_listas.selecionados.isEmpty() ? -1 : 0);
    if (TMenuPrin *m = TMenuPrin::MenuPrin()) {
        adjustSize();
        move(m->mapToGlobal(posicao(m->size(), size())));
    }
}

QPoint TFConfigVendas::posicao(const QSize &principal, const QSize &propria)
{
    return {principal.width() / 2 - propria.width() / 2,
            (principal.height() - 45) / 2 - propria.height() / 2 - 21};
}

void TFConfigVendas::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (!mostraRecusa(this, m_listas.ativa())) {
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    m_lbFiltro->setText(m_listas.filtro);
    m_btOk->setFocus();
}

void TFConfigVendas::mostra(int selecao)
{
    mostraAvisos(m_listas.mensagens);
    m_listas.mensagens.clear();
    m_ckPadrao->setChecked(m_listas.definirPadrao);
    m_selecionados->clear();
    m_selecionados->addItems(m_listas.selecionados);
    m_selecionados->setCurrentRow(std::min(selecao, m_selecionados->count() - 1));
}

void TFConfigVendas::adiciona()
{
    m_listas.definirPadrao = m_ckPadrao->isChecked();
    m_listas.adiciona(m_visiveis->currentRow());
    mostra(m_selecionados->currentRow());
}

void TFConfigVendas::remove()
{
    m_listas.definirPadrao = m_ckPadrao->isChecked();
    const int i = m_selecionados->currentRow();
    m_listas.remove(i);
    mostra(i);
}

void TFConfigVendas::BtOkClick()
{
    m_listas.definirPadrao = m_ckPadrao->isChecked();
    const bool sai =
        !m_listas.selecionados.isEmpty() || confirma(QStringLiteral("Informação"), PerguntaSaiSemCampos);
    if (m_listas.ok(m_listagem, sai))
        accept();
}

} // namespace shell
