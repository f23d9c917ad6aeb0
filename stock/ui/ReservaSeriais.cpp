#include "stock/ui/ReservaSeriais.h"

#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

#include <utility>

namespace estoque {

namespace {

enum
{
    ColSel,
    ColSerial,
    ColData
};

} // namespace

TFReservaSeriais::TFReservaSeriais(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_modelo(conexao)
{
    setObjectName(QStringLiteral("FReservaSeriais"));
    setWindowTitle(QStringLiteral("Reserva de Seriais"));
    auto *v = new QVBoxLayout(this);
    v->addLayout(FCabecalhoPedido(this, EPedido, EProduto, EQuant));

    auto *grupo = new QGroupBox(QStringLiteral("Selecionar"), this);
    auto *g = new QHBoxLayout(grupo);
    RdManual = new QRadioButton(QStringLiteral("Manual"), grupo);
    RdAutomatico = new QRadioButton(QStringLiteral("Automático"), grupo);
    RdLeitor = new QRadioButton(QStringLiteral("Leitor óptico"), grupo);
    auto *botoes = new QButtonGroup(grupo);
    for (QRadioButton *r : {RdManual, RdAutomatico, RdLeitor}) {
        g->addWidget(r);
        botoes->addButton(r);
    }
    RdManual->setChecked(true);
    v->addWidget(grupo);

    SgSeriais = new QTableWidget(0, 3, this);
    SgSeriais->setHorizontalHeaderLabels(
        {QStringLiteral("Sel."), QStringLiteral("Número Serial"), QStringLiteral("Dt Entrada")});
    SgSeriais->setColumnWidth(ColSel, 42);
    SgSeriais->setColumnWidth(ColSerial, 160);
    SgSeriais->horizontalHeader()->setStretchLastSection(true);
    SgSeriais->verticalHeader()->hide();
    SgSeriais->verticalHeader()->setDefaultSectionSize(20);
    SgSeriais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SgSeriais->setItemDelegateForColumn(ColSerial, new EditorCelula(SgSeriais, 20));
    SgSeriais->setMinimumSize(340, 260);
    v->addWidget(SgSeriais, 1);

    auto *b = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtDesmarcar = new QPushButton(QStringLiteral("Desmarcar"), this);
    BtProcessar = new QPushButton(QStringLiteral("Processar"), this);
    BtProcessar->setEnabled(false);
    FAdicionaBotoes(b, {BtProcessar, BtDesmarcar, BtOk, BtCancelar});
    v->addLayout(b);

    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtDesmarcar, &QPushButton::clicked, this, [this] {
        m_modelo.desmarcar();
        mostra();
    });
    connect(BtProcessar, &QPushButton::clicked, this, [this] {
        m_modelo.processar();
        mostra();
    });
    connect(RdManual, &QRadioButton::clicked, this, [this] { modo(ModeloReservaSeriais::Modo::Manual); });
    connect(RdAutomatico, &QRadioButton::clicked, this,
            [this] { modo(ModeloReservaSeriais::Modo::Automatico); });
    connect(RdLeitor, &QRadioButton::clicked, this, [this] { modo(ModeloReservaSeriais::Modo::Leitor); });
    connect(SgSeriais, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (m_modelo.modo() != ModeloReservaSeriais::Modo::Leitor)
            alterna(l);
    });
    new TeclasGrade(SgSeriais, [this](int k) { return tecla(k); });
    (new shell::TecladoDialogo(this))->antesDosControles();
}

bool TFReservaSeriais::prepara(const QStringList &dados, const QString &codEmpresa, const QString &tipoPedido,
                               const QString &codPedido, const QString &codProd, int quantidade)
{
    const bool aberto = m_modelo.abre(codEmpresa, tipoPedido, codPedido, codProd, quantidade, dados);
    mostraMensagens();
    if (!aberto)
        return false;
    EProduto->setText(m_modelo.produto());
    EPedido->setText(codPedido);
    EQuant->setText(QString::number(quantidade));
    RdManual->setChecked(true);
    BtProcessar->setEnabled(false);
    mostra();
    return true;
}

bool TFReservaSeriais::FReservaSeriais(QStringList &dados, const QString &codEmpresa,
                                       const QString &tipoPedido, const QString &codPedido,
                                       const QString &codProd, int quantidade)
{
    if (!prepara(dados, codEmpresa, tipoPedido, codPedido, codProd, quantidade))
        return false;
    if (exec() != QDialog::Accepted)
        return false;
    const auto r = resultado();
    if (!r)
        return false;
    dados = *r;
    return true;
}

std::optional<QStringList> TFReservaSeriais::resultado()
{
    auto r = m_modelo.confirma();
    mostraMensagens();
    return r;
}

void TFReservaSeriais::mostraMensagens()
{
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
}

void TFReservaSeriais::mostra()
{
    mostraMensagens();
    const auto &linhas = m_modelo.linhas();
    SgSeriais->setRowCount(int(linhas.size()));
    const bool leitor = m_modelo.modo() == ModeloReservaSeriais::Modo::Leitor;
    for (int i = 0; i < int(linhas.size()); ++i) {
        const auto &l = linhas[std::size_t(i)];
        auto *sel = new QTableWidgetItem(l.marcada ? QStringLiteral("*") : QString());
        sel->setTextAlignment(Qt::AlignCenter);
        if (l.marcada)
            sel->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        sel->setFlags(sel->flags() & ~Qt::ItemIsEditable);
        SgSeriais->setItem(i, ColSel, sel);
        defineCelula(SgSeriais, i, ColSerial, l.serie, leitor && !l.marcada);
        defineCelula(SgSeriais, i, ColData,
                     l.data.isValid() ? l.data.toString(QStringLiteral("dd/MM/yyyy")) : QString(), false);
    }
}

void TFReservaSeriais::modo(ModeloReservaSeriais::Modo m)
{
    m_modelo.defineModo(m);
    BtProcessar->setEnabled(m == ModeloReservaSeriais::Modo::Automatico);
    mostra();
    if (m == ModeloReservaSeriais::Modo::Leitor)
        editaSerie(0);
}

void TFReservaSeriais::editaSerie(int linha)
{
    SgSeriais->setFocus();
    SgSeriais->setCurrentCell(linha, ColSerial);
    SgSeriais->editItem(SgSeriais->item(linha, ColSerial));
}

void TFReservaSeriais::alterna(int linha)
{
    m_modelo.alterna(linha);
    mostra();
    SgSeriais->setCurrentCell(linha, ColSel);
}

bool TFReservaSeriais::tecla(int k)
{
    const int linha = SgSeriais->currentRow();
    const bool leitor = m_modelo.modo() == ModeloReservaSeriais::Modo::Leitor;
    if (k == Qt::Key_Space && !leitor) {
        alterna(linha);
        return true;
    }
    if (k != Qt::Key_Return || !leitor || linha < 0)
        return false;
    using L = ModeloReservaSeriais::Leitura;
    const L r = m_modelo.leitura(linha, textoCelula(SgSeriais, linha, ColSerial));
    mostra();
    if (r == L::Completo)
        BtOk->setFocus();
    else if (r == L::Aceito)
        editaSerie(linha + 1);
    else
        editaSerie(std::min(linha, SgSeriais->rowCount() - 1));
    return true;
}

} // namespace estoque
