#include "ConfPesq.h"
#include "JanelasAbertas.h"
#include "TecladoDialogo.h"

#include "shell/nucleo/Mensagens.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {

const QString textoIncluir = QStringLiteral("P/ Incluir o campo tecle <ENTER> ou dê um duplo Click c/ mouse");
const QString textoRetirar = QStringLiteral("P/ Retirar o campo tecle <ENTER> ou dê um duplo Click c/ mouse");

} // namespace

TFConfPesq::TFConfPesq(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_esquerda(new QListWidget(this)),
      m_direita(new QListWidget(this)),
      m_ckFilial(new QCheckBox(QStringLiteral("Mostrar Produtos Somente da Filial Ativa"), this)),
      m_decimais(new QSpinBox(this)), m_criacao(new QRadioButton(QStringLiteral("de criação"))),
      m_alfabetica(new QRadioButton(QStringLiteral("alfabetica"))),
      m_btInclui(new QPushButton(QStringLiteral(">"), this)),
      m_btIncluiTodos(new QPushButton(QStringLiteral(">>"), this)),
      m_btRetira(new QPushButton(QStringLiteral("<"), this)),
      m_btRetiraTodos(new QPushButton(QStringLiteral("<<"), this)),
      m_btSobe(new QPushButton(QStringLiteral("Sobe"), this)),
      m_btDesce(new QPushButton(QStringLiteral("Desce"), this)),
      m_btOk(new QPushButton(QStringLiteral("&Ok"), this)),
      m_btSair(new QPushButton(QStringLiteral("&Sair"), this)), m_letreiro(new QLabel(this)),
      m_lbTabela(new QLabel(this)), m_status(new QStatusBar(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("FConfPesq"));
    setWindowTitle(QStringLiteral("Configuração de Pesquisa"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString chave = TabelaPesquisa().toUpper();
    TConfPesquisaDao dao(m_conexao);
    m_conf = dao.garante(chave);

    bool porFilial = false;
    if (chave == QLatin1String("COMBOPRODUTO")) {
        try {
            auto r = m_conexao.consultar(QStringLiteral("SELECT CODEMPRESAPROD FROM PARACAD"));
            porFilial = !r.vazio() && r.primeira().texto(u"CODEMPRESAPROD").trimmed() == QLatin1String("S");
        } catch (const std::exception &) {
        }
    }
    m_ckFilial->setObjectName(QStringLiteral("CkFilialAtiva"));
    m_ckFilial->setVisible(porFilial);
    m_ckFilial->setChecked(porFilial && m_conf.somenteFilialAtiva);

    m_listas.emplace(FCamposFontePesquisa(m_conexao, chave), m_conf.campos);
    m_decimais->setRange(0, 10);
    m_decimais->setValue(m_conf.decimais);
    m_criacao->setChecked(true);

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Tabela........:"), this));
    m_lbTabela->setText(chave);
    topo->addWidget(m_lbTabela, 1);
    raiz->addLayout(topo);
    auto *meio = new QGridLayout;
    meio->addWidget(new QLabel(QStringLiteral("Campos da Tabela"), this), 0, 0);
    meio->addWidget(new QLabel(QStringLiteral("Campos Selecionados"), this), 0, 2);
    meio->addWidget(m_esquerda, 1, 0);
    auto *botoes = new QVBoxLayout;
    for (QPushButton *b : {m_btInclui, m_btIncluiTodos, m_btRetira, m_btRetiraTodos, m_btSobe, m_btDesce})
        botoes->addWidget(b);
    meio->addLayout(botoes, 1, 1);
    meio->addWidget(m_direita, 1, 2);
    raiz->addLayout(meio, 1);
    auto *ordem = new QGroupBox(QStringLiteral("Campos em ordem"), this);
    auto *lo = new QHBoxLayout(ordem);
    lo->addWidget(m_criacao);
    lo->addWidget(m_alfabetica);
    raiz->addWidget(ordem);
    auto *dec = new QHBoxLayout;
    dec->addWidget(new QLabel(QStringLiteral("Decimais nos campos de valor"), this));
    dec->addWidget(m_decimais);
    dec->addStretch();
    raiz->addLayout(dec);
    raiz->addWidget(m_ckFilial);
    m_letreiro->setText(
        QStringLiteral("Atenção: Ao incluir campos que fazem integração com outras tabelas (Ex: Código "
                       "do Grupo) o sistema irá mostrar o código e a descrição ou nome do registro "
                       "da outra tabela.                    "));
    m_letreiro->setVisible(chave.contains(QLatin1String("PRODUTO")));
    raiz->addWidget(m_letreiro);
    auto *baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(m_btOk);
    baixo->addWidget(m_btSair);
    raiz->addLayout(baixo);
    raiz->addWidget(m_status);
    m_status->showMessage(textoIncluir);
    resize(520, porFilial ? 340 : 321);

    connect(m_timer, &QTimer::timeout, this, [this] {
        QString t = m_letreiro->text();
        if (!t.isEmpty())
            m_letreiro->setText(t.mid(1) + t.left(1));
    });
    if (m_letreiro->isVisibleTo(this))
        m_timer->start(150);
    connect(m_esquerda, &QListWidget::itemDoubleClicked, this, &TFConfPesq::inclui);
    connect(m_direita, &QListWidget::itemDoubleClicked, this, &TFConfPesq::retira);
    connect(m_btInclui, &QPushButton::clicked, this, &TFConfPesq::inclui);
    connect(m_btRetira, &QPushButton::clicked, this, &TFConfPesq::retira);
    connect(m_btIncluiTodos, &QPushButton::clicked, this, [this] {
        m_listas->incluiTodos();
        mostraListas(-1, m_direita->currentRow());
    });
    connect(m_btRetiraTodos, &QPushButton::clicked, this, [this] {
        m_listas->retiraTodos();
        mostraListas(0, -1);
    });
    connect(m_btSobe, &QPushButton::clicked, this,
            [this] { mostraListas(m_esquerda->currentRow(), m_listas->sobe(m_direita->currentRow())); });
    connect(m_btDesce, &QPushButton::clicked, this,
            [this] { mostraListas(m_esquerda->currentRow(), m_listas->desce(m_direita->currentRow())); });
    connect(m_alfabetica, &QRadioButton::toggled, this, [this](bool a) {
        m_listas->alfabetica = a;
        mostraListas(m_esquerda->currentRow(), m_direita->currentRow());
    });
    connect(m_btOk, &QPushButton::clicked, this, &TFConfPesq::BtOkClick);
    connect(m_btSair, &QPushButton::clicked, this, &QDialog::close);
    m_esquerda->installEventFilter(this);
    m_direita->installEventFilter(this);
    // The lists' keys come before the lists' own; elsewhere Enter is the dialog's.
    (new TecladoDialogo(this))
        ->livre(this)
        .esc([this] { close(); })
        .executa(m_esquerda, Qt::Key_Return, [this] { inclui(); })
        .executa(m_esquerda, Qt::Key_Right, [this] { m_direita->setFocus(); })
        .executa(m_direita, Qt::Key_Return, [this] { retira(); })
        .executa(m_direita, Qt::Key_Delete, [this] { retira(); })
        .executa(m_direita, Qt::Key_Left, [this] { m_esquerda->setFocus(); })
        .antesDosControles();
    mostraListas(0, 0);
    focoLista(true);
}

void TFConfPesq::executa(db::Conexao &conexao, QWidget *pai)
{
    janelaUnica<TFConfPesq>([&] { return new TFConfPesq(conexao, pai); })->exec();
}

void TFConfPesq::mostraListas(int selecaoEsquerda, int selecaoDireita)
{
    m_esquerda->clear();
    m_esquerda->addItems(m_listas->disponiveis());
    m_direita->clear();
    m_direita->addItems(m_listas->selecionados());
    m_esquerda->setCurrentRow(std::min(selecaoEsquerda, m_esquerda->count() - 1));
    m_direita->setCurrentRow(std::min(selecaoDireita, m_direita->count() - 1));
}

void TFConfPesq::focoLista(bool esquerda)
{
    m_status->showMessage(esquerda ? textoIncluir : textoRetirar);
    m_btInclui->setEnabled(esquerda);
    m_btIncluiTodos->setEnabled(esquerda);
    m_btRetira->setEnabled(!esquerda);
    m_btRetiraTodos->setEnabled(!esquerda);
    m_btSobe->setEnabled(!esquerda);
    m_btDesce->setEnabled(!esquerda);
}

void TFConfPesq::inclui()
{
    const int i = m_listas->inclui(m_esquerda->currentRow());
    mostraListas(i, m_direita->count());
}

void TFConfPesq::retira()
{
    const int i = m_listas->retira(m_direita->currentRow());
    mostraListas(m_esquerda->currentRow(), i);
}

void TFConfPesq::BtOkClick()
{
    m_conf.campos = m_listas->selecionados();
    m_conf.somenteFilialAtiva = m_ckFilial->isChecked();
    m_conf.decimais = m_decimais->value();
    try {
        TConfPesquisaDao(m_conexao).grava(m_conf);
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return;
    }
    m_btSair->setFocus();
}

bool TFConfPesq::eventFilter(QObject *objeto, QEvent *evento)
{
    const bool esquerda = objeto == m_esquerda;
    if (evento->type() == QEvent::FocusIn)
        focoLista(esquerda);
    else if (evento->type() == QEvent::FocusOut)
        m_status->clearMessage();
    return QDialog::eventFilter(objeto, evento);
}

} // namespace shell
