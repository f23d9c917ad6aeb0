#include "FiltroCep.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/TecladoDialogo.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace clientes {

namespace {

QLineEdit *criterio(QWidget *pai, const char *nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(largura);
    // Typed in capitals, as the table holds them.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &texto) {
        if (texto != texto.toUpper()) {
            const int cursor = e->cursorPosition();
            e->setText(texto.toUpper());
            e->setCursorPosition(cursor);
        }
    });
    return e;
}

} // namespace

TFFiltroCep::TFFiltroCep(QWidget *parent, db::Conexao *conexao) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FFiltroCep"));
    setWindowTitle(QStringLiteral("Filtro de CEP"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setModal(true);

    EdtRua = criterio(this, "EdtRua", CriteriosCep::LarguraRua);
    EdtBairro = criterio(this, "EdtBairro", CriteriosCep::LarguraBairro);
    EdtCidade = criterio(this, "EdtCidade", CriteriosCep::LarguraCidade);
    EdtEstado = criterio(this, "EdtEstado", CriteriosCep::LarguraEstado);
    EdtEstado->setText(QStringLiteral("MG"));
    EdtCep = criterio(this, "EdtCep", CriteriosCep::LarguraCep);
    LCep = new QLabel(QStringLiteral("(Sem Dígito). Ex.: 32210161"), this);
    LCep->setObjectName(QStringLiteral("LCep"));
    LCep->setVisible(false);
    EdtCep->installEventFilter(this);

    auto *criterios = new QGroupBox(this);
    auto *g = new QGridLayout(criterios);
    g->addWidget(new QLabel(QStringLiteral("Rua:"), criterios), 0, 0);
    g->addWidget(EdtRua, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Bairro:"), criterios), 1, 0);
    g->addWidget(EdtBairro, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cidade:"), criterios), 2, 0);
    g->addWidget(EdtCidade, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Estado:"), criterios), 3, 0);
    g->addWidget(EdtEstado, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Cep:"), criterios), 4, 0);
    g->addWidget(EdtCep, 4, 1);
    g->addWidget(LCep, 4, 2, 1, 2);
    EdtEstado->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 16);
    EdtCep->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);

    auto *caixaOrdem = new QGroupBox(QStringLiteral("Ordenar por"), this);
    auto *o = new QVBoxLayout(caixaOrdem);
    Ordem = new QButtonGroup(this);
    const char *legendas[] = {"Rua", "Bairro", "Cidade", "Estado", "CEP"};
    for (int i = 0; i < 5; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(legendas[i]), caixaOrdem);
        r->setObjectName(QStringLiteral("Ordem%1").arg(i));
        Ordem->addButton(r, i);
        o->addWidget(r);
    }
    Ordem->button(0)->setChecked(true);

    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtVoltar = new QPushButton(QStringLiteral("&Sair"), this);
    BtVoltar->setObjectName(QStringLiteral("BtVoltar"));
    BtVoltar->setVisible(false);

    DBGradeCEP = new QTableWidget(this);
    DBGradeCEP->setObjectName(QStringLiteral("DBGradeCEP"));
    DBGradeCEP->setColumnCount(5);
    DBGradeCEP->setHorizontalHeaderLabels({QStringLiteral("RUA"), QStringLiteral("BAIRRO"),
                                           QStringLiteral("CIDADE"), QStringLiteral("UF"),
                                           QStringLiteral("CEP")});
    DBGradeCEP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGradeCEP->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGradeCEP->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGradeCEP->verticalHeader()->hide();
    DBGradeCEP->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DBGradeCEP->setColumnWidth(1, 170);
    DBGradeCEP->setColumnWidth(2, 150);
    DBGradeCEP->setColumnWidth(3, 40);
    DBGradeCEP->setColumnWidth(4, 80);

    auto *botoes = new QVBoxLayout;
    botoes->addWidget(BtOk);
    botoes->addWidget(BtLimpar);
    botoes->addWidget(BtVoltar);
    botoes->addStretch();
    auto *topo = new QHBoxLayout;
    topo->addWidget(criterios, 1);
    topo->addWidget(caixaOrdem);
    topo->addLayout(botoes);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(DBGradeCEP, 1);
    resize(760, 520);

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Ordem, &QButtonGroup::idClicked, this, [this] {
        if (m_aberto)
            BtOkClick();
    });
    connect(DBGradeCEP, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });

    // Enter moves on (in the grid it chooses); Esc cancels only with the criteria empty, the
    // state apart, and otherwise clears them.
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles();
    teclado->executa(DBGradeCEP, Qt::Key_Return, [this] { escolhe(); });
    teclado->esc([this] {
        if (EdtRua->text().isEmpty() && EdtBairro->text().isEmpty() && EdtCidade->text().isEmpty() &&
            EdtCep->text().isEmpty())
            reject();
        else
            BtLimparClick();
    });
    EdtRua->setFocus();
}

db::Conexao *TFFiltroCep::conexao() const
{
    if (m_conexao)
        return m_conexao;
    if (shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
        return &m->dados().CnCorvane();
    return nullptr;
}

bool TFFiltroCep::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EdtCep && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
        LCep->setVisible(evento->type() == QEvent::FocusIn);
    return QDialog::eventFilter(objeto, evento);
}

void TFFiltroCep::BtOkClick()
{
    db::Conexao *c = conexao();
    if (!c)
        return;
    CriteriosCep criterios{EdtRua->text(),    EdtBairro->text(), EdtCidade->text(),
                           EdtEstado->text(), EdtCep->text(),    OrdemCep(std::max(0, Ordem->checkedId()))};
    try {
        mostra(FPesquisaCep(*c, criterios));
        if (m_linhas.empty()) {
            // Said, not left as an empty grid; the criteria stay for another try.
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  FMensagemCepNaoEncontrado(*c));
            EdtRua->setFocus();
            return;
        }
    } catch (const std::exception &e) {
        // The dialog stays open over the criteria.
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), shell::textoDaExcecao(e));
        return;
    }
    DBGradeCEP->setFocus();
}

void TFFiltroCep::mostra(const std::vector<LinhaCep> &linhas)
{
    m_linhas = linhas;
    m_aberto = true;
    DBGradeCEP->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const LinhaCep &l = linhas[std::size_t(i)];
        const QString textos[] = {l.rua, l.bairro, l.cidade, l.uf, l.cep};
        for (int col = 0; col < 5; ++col)
            DBGradeCEP->setItem(i, col, new QTableWidgetItem(textos[col]));
    }
    if (!linhas.empty())
        DBGradeCEP->selectRow(0);
}

void TFFiltroCep::BtLimparClick()
{
    EdtRua->clear();
    EdtBairro->clear();
    EdtCidade->clear();
    EdtCep->clear();
    m_linhas.clear();
    m_aberto = false;
    DBGradeCEP->setRowCount(0);
    EdtRua->setFocus();
}

void TFFiltroCep::escolhe()
{
    if (m_linhas.empty())
        return;
    accept();
}

QString TFFiltroCep::PBuscaCodCidade()
{
    const int linha = DBGradeCEP->currentRow();
    db::Conexao *c = conexao();
    if (!c || linha < 0 || linha >= int(m_linhas.size()))
        return {};
    return clientes::PBuscaCodCidade(*c, m_linhas[std::size_t(linha)]);
}

void TFFiltroCep::PPesquisaCep(REndereco &endereco)
{
    endereco = REndereco();
    if (exec() != QDialog::Accepted)
        return;
    const int linha = DBGradeCEP->currentRow();
    db::Conexao *c = conexao();
    if (c && linha >= 0 && linha < int(m_linhas.size()))
        endereco = FEnderecoDaLinha(*c, m_linhas[std::size_t(linha)]);
}

REndereco TFFiltroCep::pesquisa(QWidget *parent, db::Conexao *conexao)
{
    REndereco endereco;
    auto *dialogo = new TFFiltroCep(parent, conexao);
    dialogo->PPesquisaCep(endereco);
    delete dialogo;
    return endereco;
}

} // namespace clientes
