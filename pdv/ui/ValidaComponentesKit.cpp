#include "ValidaComponentesKit.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdv {

TFValidaComponentesKit::TFValidaComponentesKit(ValidacaoComponentesKit &validacao, const Decimal &quantidade,
                                               PedeSenha senha, QWidget *parent)
    : QDialog(parent), m_validacao(validacao), m_senha(std::move(senha))
{
    setObjectName(QStringLiteral("FValidaComponentesKit"));
    setWindowTitle(QStringLiteral("Validação de Componentes do Kit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Informe os componentes para:"), this));
    auto *cabecalho = new QHBoxLayout;
    // The unit and the quantity are short; the kit's description takes the rest of the line.
    const std::pair<QString, int> campos[] = {
        {validacao.unidade, 5}, {validacao.descricao, 0}, {quantidade.texto(0), 8}};
    for (const auto &[t, caracteres] : campos) {
        auto *campo = new QLineEdit(t, this);
        campo->setReadOnly(true);
        campo->setFocusPolicy(Qt::NoFocus);
        if (caracteres > 0)
            campo->setFixedWidth(campo->fontMetrics().horizontalAdvance(QString(caracteres, u'0')) + 12);
        else
            campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(QString(50, u'M')) / 2);
        if (caracteres == 8)
            campo->setAlignment(Qt::AlignRight);
        cabecalho->addWidget(campo, caracteres > 0 ? 0 : 1);
    }
    layout->addLayout(cabecalho);
    grid = new QTableWidget(0, 3, this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Quantidade")});
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->verticalHeader()->setVisible(false);
    grid->installEventFilter(this);
    layout->addWidget(grid, 1);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("INFORME O PRODUTO:"), this));
    edtProduto = new QLineEdit(this);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->setMaxLength(20);
    linha->addWidget(edtProduto, 1);
    layout->addLayout(linha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *b : {btOk, btLimpar, btSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(edtProduto, &QLineEdit::returnPressed, this, &TFValidaComponentesKit::produtoEnter);
    connect(btOk, &QPushButton::clicked, this, &TFValidaComponentesKit::btOkClick);
    connect(btLimpar, &QPushButton::clicked, this, &TFValidaComponentesKit::btLimparClick);
    connect(btSair, &QPushButton::clicked, this, &TFValidaComponentesKit::btSairClick);
    mostraLinhas();
    edtProduto->setFocus();
}

bool TFValidaComponentesKit::FValidaKit(db::Conexao &conexao, std::vector<ComponenteEscaneado> &escaneados,
                                        const QString &codKit, const Decimal &quantidade, PedeSenha senha,
                                        QWidget *parent)
{
    ValidacaoComponentesKit validacao(conexao, escaneados, codKit, quantidade);
    if (!validacao.precisaValidar())
        return true;
    TFValidaComponentesKit dlg(validacao, quantidade, std::move(senha), parent);
    return dlg.exec() == QDialog::Accepted;
}

void TFValidaComponentesKit::mostraLinhas()
{
    const std::vector<ComponenteEscaneado> linhas = m_validacao.linhas();
    grid->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const ComponenteEscaneado &c = linhas[size_t(i)];
        grid->setItem(i, 0, new QTableWidgetItem(c.codigo));
        grid->setItem(i, 1, new QTableWidgetItem(c.descricao));
        auto *q = new QTableWidgetItem(c.quantidade.texto(0));
        q->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(i, 2, q);
    }
}

void TFValidaComponentesKit::produtoEnter()
{
    const shell::Recusa r = m_validacao.informaProduto(edtProduto->text(), m_senha);
    if (r.recusada() || !r.avisos.empty())
        shell::mostraRecusa(this, r);
    edtProduto->clear();
    mostraLinhas();
    edtProduto->setFocus();
}

void TFValidaComponentesKit::btOkClick()
{
    const shell::Recusa r = m_validacao.ok();
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        edtProduto->setFocus();
        return;
    }
    accept();
}

void TFValidaComponentesKit::btLimparClick()
{
    if (shell::confirma(windowTitle(), kPerguntaLimparComponentes)) {
        m_validacao.limpa();
        mostraLinhas();
    }
    edtProduto->setFocus();
}

void TFValidaComponentesKit::btSairClick()
{
    if (!shell::confirma(windowTitle(), kPerguntaSairKit))
        return;
    m_validacao.sair();
    reject();
}

void TFValidaComponentesKit::removeSelecionado()
{
    const int linha = grid->currentRow();
    if (linha < 0 || !grid->item(linha, 0))
        return;
    if (shell::confirma(windowTitle(), kPerguntaRemoverComponente)) {
        m_validacao.removeComponente(grid->item(linha, 0)->text());
        mostraLinhas();
    }
}

void TFValidaComponentesKit::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        btSairClick();
        return;
    }
    if (evento->key() == Qt::Key_Up) {
        focusNextPrevChild(false);
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool TFValidaComponentesKit::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == grid && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete) {
        removeSelecionado();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace pdv
