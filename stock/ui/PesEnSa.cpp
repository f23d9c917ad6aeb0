#include "stock/ui/PesEnSa.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/Editores.h"
#include "shell/ui/Validacao.h"
#include "stock/ui/GradeTeclado.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace estoque {

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

const QString kDataIniPadrao = QStringLiteral("01/01/1950");
const QString kDataFimPadrao = QStringLiteral("01/01/2999");

QString letraDoTexto(const QString &t)
{
    if (t == u"Entrada")
        return QStringLiteral("E");
    if (t == u"Saída")
        return QStringLiteral("S");
    if (t == u"Compra")
        return QStringLiteral("C");
    if (t == u"Todos")
        return QStringLiteral("T");
    return {};
}

QString textoDaLetra(const QString &l)
{
    if (l == u"E")
        return QStringLiteral("Entrada");
    if (l == u"S")
        return QStringLiteral("Saída");
    if (l == u"C")
        return QStringLiteral("Compra");
    if (l == u"T")
        return QStringLiteral("Todos");
    return {};
}

} // namespace

TFPesEnSa::TFPesEnSa(bool controleSerie, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Pesquisa Entradas/Saídas"));
    setMinimumWidth(520); // the whole title shows
    auto *g = new QGridLayout(this);
    DataIni = new shell::EditorData(this);
    DataFim = new shell::EditorData(this);
    TipoMov = new QLineEdit(this);
    TipoMov->setMaxLength(1);
    TipoMov->setFixedWidth(30);
    MostraMovimento = new QComboBox(this);
    MostraMovimento->setMaxVisibleItems(3);
    MostraMovimento->addItem(QStringLiteral("Entrada"));
    MostraMovimento->addItem(QStringLiteral("Saída"));
    if (controleSerie)
        MostraMovimento->addItem(QStringLiteral("Compra"));
    MostraMovimento->addItem(QStringLiteral("Todos"));
    MostraMovimento->setCurrentIndex(-1);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    g->addWidget(DataIni, 0, 1);
    g->addWidget(new QLabel(QStringLiteral(" a "), this), 0, 2);
    g->addWidget(DataFim, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Movimento"), this), 1, 0);
    g->addWidget(TipoMov, 1, 1);
    g->addWidget(MostraMovimento, 1, 2, 1, 2);
    auto *b = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    FAdicionaBotoes(b, {BtOk, BtLimpar, BtSair});
    g->addLayout(b, 2, 0, 1, 4);
    connect(BtOk, &QPushButton::clicked, this, &TFPesEnSa::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFPesEnSa::BtLimparClick);
    connect(BtSair, &QPushButton::clicked, this, &TFPesEnSa::BtSairClick);
    connect(TipoMov, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString u = t.toUpper();
        if (u != t)
            TipoMov->setText(u);
        tipoMudou(u.trimmed());
    });
    connect(MostraMovimento, &QComboBox::activated, this,
            [this](int i) { TipoMov->setText(letraDoTexto(MostraMovimento->itemText(i))); });
}

void TFPesEnSa::tipoMudou(const QString &t)
{
    const int i = MostraMovimento->findText(textoDaLetra(t));
    MostraMovimento->setCurrentIndex(i);
    if (i < 0)
        MostraMovimento->hidePopup();
}

void TFPesEnSa::showEvent(QShowEvent *e)
{
    BtLimparClick();
    QDialog::showEvent(e);
}

bool TFPesEnSa::DataIniExit2()
{
    if (DataIni->vazio()) {
        DataIni->setText(kDataIniPadrao);
        return true;
    }
    return shell::FValidaPeriodo(DataIni, DataFim, QStringLiteral("Data Inicial"),
                                 QStringLiteral("Data Final"), QStringLiteral("Ini"), true);
}

bool TFPesEnSa::DataFimExit2()
{
    if (DataFim->vazio()) {
        DataFim->setText(kDataFimPadrao);
        return true;
    }
    return shell::FValidaPeriodo(DataIni, DataFim, QStringLiteral("Data Inicial"),
                                 QStringLiteral("Data Final"), QStringLiteral("Fim"), true);
}

bool TFPesEnSa::TipoMovExit2()
{
    const QString t = TipoMov->text().trimmed().toUpper();
    TipoMov->setText(t);
    if (!t.isEmpty() && letraDoTexto(textoDaLetra(t)).isEmpty()) {
        aviso(shell::kMsgTipoInvalido);
        TipoMov->clear();
        MostraMovimento->setCurrentIndex(-1);
        TipoMov->setFocus();
        return false;
    }
    // "C" without serial control has no line in the list and is refused the same way.
    if (!t.isEmpty() && MostraMovimento->findText(textoDaLetra(t)) < 0) {
        aviso(shell::kMsgTipoInvalido);
        TipoMov->clear();
        TipoMov->setFocus();
        return false;
    }
    tipoMudou(t);
    return true;
}

void TFPesEnSa::BtOkClick()
{
    if (!DataIniExit2() || !DataFimExit2() || !TipoMovExit2())
        return;
    m_filtro = {DataIni->text(), DataFim->text(), TipoMov->text(), false};
    accept();
}

void TFPesEnSa::BtSairClick()
{
    m_filtro = {};
    reject();
}

void TFPesEnSa::BtLimparClick()
{
    DataIni->defineValor({});
    DataFim->defineValor({});
    TipoMov->clear();
    MostraMovimento->setCurrentIndex(-1);
    DataIni->setFocus();
}

void TFPesEnSa::keyPressEvent(QKeyEvent *e)
{
    QWidget *foco = focusWidget();
    const bool listaAberta = MostraMovimento->view() && MostraMovimento->view()->isVisible();
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (foco == DataIni && !DataIniExit2())
            return;
        if (foco == DataFim && !DataFimExit2())
            return;
        if (foco == TipoMov && !TipoMovExit2())
            return;
        if (foco == BtOk || foco == BtLimpar || foco == BtSair) {
            static_cast<QPushButton *>(foco)->click();
            return;
        }
        if (foco == TipoMov && TipoMov->text().isEmpty()) {
            MostraMovimento->setFocus();
            MostraMovimento->showPopup();
            return;
        }
        focusNextChild();
        return;
    case Qt::Key_Escape:
        if (listaAberta) {
            MostraMovimento->hidePopup();
            TipoMov->clear();
            focusNextChild();
            return;
        }
        BtSairClick();
        return;
    case Qt::Key_Up:
        if (!listaAberta) {
            focusPreviousChild();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

} // namespace estoque
