#include "AtividadesNFSe.h"

#include "shell/ui/TecladoDialogo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace produtos {

TFCadAtividadeNFSe::TFCadAtividadeNFSe(db::Conexao &conexao, int prefeitura, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FCadAtividadeNFSe"));
    setWindowTitle(QStringLiteral("Pesquisa de Atividade de NFS-e"));
    m_atividades.carrega(conexao);

    const QStringList colunas = TAtividadesNFSe::colunas(prefeitura);
    DBGAtividadeNFSe = new QTableWidget(int(m_atividades.linhas().size()), int(colunas.size()), this);
    DBGAtividadeNFSe->setObjectName(QStringLiteral("DBGAtividadeNFSe"));
    DBGAtividadeNFSe->setHorizontalHeaderLabels(colunas);
    DBGAtividadeNFSe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGAtividadeNFSe->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGAtividadeNFSe->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGAtividadeNFSe->verticalHeader()->hide();
    int i = 0;
    for (const AtividadeNFSe &a : m_atividades.linhas()) {
        const QString valores[] = {a.CodigoAtividade, a.DescricaoAtividade, a.AliquotaIss.texto(2, u','),
                                   a.CodigoListaServico, a.DescricaoListaServico};
        for (int c = 0; c < int(colunas.size()); ++c)
            DBGAtividadeNFSe->setItem(i, c, new QTableWidgetItem(valores[c]));
        ++i;
    }
    DBGAtividadeNFSe->resizeColumnsToContents();
    DBGAtividadeNFSe->horizontalHeader()->setStretchLastSection(true);
    if (i > 0)
        DBGAtividadeNFSe->selectRow(0);
    connect(DBGAtividadeNFSe, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });

    PesquisaDescricao = new QLineEdit(this);
    PesquisaDescricao->setObjectName(QStringLiteral("PesquisaDescricao"));
    connect(PesquisaDescricao, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int cursor = PesquisaDescricao->cursorPosition();
        PesquisaDescricao->setText(t.toUpper());
        PesquisaDescricao->setCursorPosition(cursor);
    });
    PesqPorCodigo = new QRadioButton(QStringLiteral("Código Atividade"), this);
    PesqPorCodigo->setChecked(true);
    PesqPorDescricao = new QRadioButton(QStringLiteral("Descrição Atividade"), this);
    auto *pesqPor = new QGroupBox(QStringLiteral("Pesquisar por:"), this);
    auto *radios = new QHBoxLayout(pesqPor);
    radios->addWidget(PesqPorCodigo);
    radios->addWidget(PesqPorDescricao);

    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    auto *limpar = new QPushButton(QStringLiteral("&Limpar"), this);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TFCadAtividadeNFSe::BtOkClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(limpar, &QPushButton::clicked, this, [this] {
        PesquisaDescricao->clear();
        PesquisaDescricao->setFocus();
    });

    auto *pesquisa = new QHBoxLayout;
    pesquisa->addWidget(PesquisaDescricao, 1);
    pesquisa->addWidget(pesqPor);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(limpar);
    botoes->addWidget(sair);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(DBGAtividadeNFSe, 1);
    raiz->addWidget(new QLabel(QStringLiteral("Digite parte ou todo o conteúdo a ser pesquisada."), this));
    raiz->addLayout(pesquisa);
    raiz->addLayout(botoes);
    resize(900, 480);

    auto *teclado = new shell::TecladoDialogo(this);
    // Enter on the grid takes the row; in the search it searches.
    teclado->tecla(DBGAtividadeNFSe, Qt::Key_Return, [this] {
        accept();
        return true;
    });
    teclado->tecla(PesquisaDescricao, Qt::Key_Return, [this] {
        BtOkClick();
        return true;
    });
    PesquisaDescricao->setFocus();
}

void TFCadAtividadeNFSe::BtOkClick()
{
    const QString texto = PesquisaDescricao->text().trimmed();
    if (texto.isEmpty())
        return;
    // Nothing found: the position stays and the focus with the text.
    const int achada = m_atividades.localiza(texto, PesqPorDescricao->isChecked(), -1);
    if (achada < 0)
        return;
    DBGAtividadeNFSe->selectRow(achada);
    DBGAtividadeNFSe->setFocus();
}

std::optional<AtividadeNFSe> TFCadAtividadeNFSe::escolhida() const
{
    const int r = DBGAtividadeNFSe->currentRow();
    if (r < 0 || r >= int(m_atividades.linhas().size()))
        return std::nullopt;
    return m_atividades.linhas()[std::size_t(r)];
}

void TFCadAtividadeNFSe::PSelecionaAtividade(QString &codigoAtividade, QString &codigoListaServico)
{
    if (exec() == QDialog::Accepted)
        produtos::PSelecionaAtividade(escolhida(), codigoAtividade, codigoListaServico);
}

} // namespace produtos
