#include "PesquisaMedicos.h"

#include "prescriptions/MensagensReceitas.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace receitas {

namespace {
const QString kTitulo = QStringLiteral("Pesquisa Médicos");
}

TFormPesquisaMedicos::TFormPesquisaMedicos(db::Conexao &conexao, QWidget *pai)
    : QDialog(pai), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FormPesquisaMedicos"));
    setWindowTitle(kTitulo);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(
        new QLabel(QStringLiteral("Digite parte ou todo o nome do médico a ser pesquisado"), this));
    EditNome = new QLineEdit(this);
    EditNome->setObjectName(QStringLiteral("EditNome"));
    EditNome->setMaxLength(60);
    connect(EditNome, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t == t.toUpper())
            return;
        const int pos = EditNome->cursorPosition();
        EditNome->setText(t.toUpper());
        EditNome->setCursorPosition(pos);
    });
    raiz->addWidget(EditNome);
    Grid = new QTableWidget(0, 4, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("CRM"),
                                     QStringLiteral("Médico"), QStringLiteral("Endereco")});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->setColumnWidth(0, 80);
    Grid->setColumnWidth(1, 70);
    Grid->setColumnWidth(2, 300);
    Grid->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(Grid, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    const auto botao = [&](const char *texto, const char *nome) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtOk = botao("&Ok", "BtOk");
    BtLimpar = botao("&Limpar", "BtLimpar");
    BtSair = botao("&Sair", "BtSair");
    BtOk->setEnabled(false);
    BtLimpar->setEnabled(false);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFormPesquisaMedicos::escolhe);
    connect(BtLimpar, &QPushButton::clicked, this, &TFormPesquisaMedicos::limpa);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TFormPesquisaMedicos::escolhe);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .tecla(EditNome, Qt::Key_Return,
               [this] {
                   pesquisa();
                   return true;
               })
        .tecla(Grid, Qt::Key_Return, [this] {
            escolhe();
            return true;
        });
    resize(760, 420);
    EditNome->setFocus();
}

void TFormPesquisaMedicos::pesquisa()
{
    m_linhas = FPesquisaMedicos(m_conexao, EditNome->text());
    Grid->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const auto &m = m_linhas[std::size_t(i)];
        const QString celulas[] = {m.codigo, m.crm, m.nome, m.endereco};
        for (int c = 0; c < 4; ++c)
            Grid->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    if (m_linhas.empty()) {
        BtOk->setEnabled(false);
        BtLimpar->setEnabled(false);
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kTitulo,
                              receitas::kMsgNenhumRegistroEncontrado);
        EditNome->setFocus();
        return;
    }
    Grid->setCurrentCell(0, 0);
    Grid->setFocus();
    BtOk->setEnabled(true);
    BtLimpar->setEnabled(true);
}

void TFormPesquisaMedicos::escolhe()
{
    const int l = Grid->currentRow();
    if (l >= 0 && l < int(m_linhas.size())) {
        m_escolhido = m_linhas[std::size_t(l)].codigo;
        accept();
        return;
    }
    reject();
}

void TFormPesquisaMedicos::limpa()
{
    EditNome->clear();
    m_linhas.clear();
    Grid->setRowCount(0);
    BtOk->setEnabled(false);
    BtLimpar->setEnabled(false);
    EditNome->setFocus();
}

QString TFormPesquisaMedicos::FPesquisaMedico(db::Conexao &conexao, QWidget *pai)
{
    TFormPesquisaMedicos dlg(conexao, pai);
    return dlg.exec() == QDialog::Accepted ? dlg.escolhido() : QString();
}

} // namespace receitas
