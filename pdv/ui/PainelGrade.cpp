#include "PainelGrade.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QPushButton *botao(QWidget *pai, const char *texto, const char *nome)
{
    auto *b = new QPushButton(S(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

bool ehEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

TFPainelGrade::TFPainelGrade(db::Conexao &conexao, QWidget *parent)
    : QGroupBox(S("Grade"), parent), m_cx(conexao)
{
    setObjectName(S("gbGrade"));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    ComboGrade = new QComboBox(this);
    ComboGrade->setObjectName(S("ComboGrade"));
    // Editable so that a composed grade or a scanned grade bar code can stand in it.
    ComboGrade->setEditable(true);
    ComboGrade->setInsertPolicy(QComboBox::NoInsert);
    ComboGrade->setMinimumWidth(ComboGrade->fontMetrics().horizontalAdvance(QString(44, u'0')));
    ComboGrade->setMaxVisibleItems(12);
    QFont fixa(S("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    ComboGrade->setFont(fixa);
    layout->addWidget(ComboGrade);
    auto *botoes = new QHBoxLayout;
    btOkGrade = botao(this, "&Ok", "btOkGrade");
    btCancelGrade = botao(this, "&Cancelar", "btCancelGrade");
    btGradeSub = botao(this, "F7", "btGradeSub");
    btGradeSub->setToolTip(S("Grade Sub-Dividida"));
    btPesquisaGrade = botao(this, "F9", "btPesquisaGrade");
    btPesquisaGrade->setToolTip(S("Localiza grade"));
    for (QPushButton *b : {btOkGrade, btCancelGrade, btGradeSub, btPesquisaGrade})
        botoes->addWidget(b);
    botoes->addStretch();
    layout->addLayout(botoes);

    gbGradeSub = new QGroupBox(S("Grade Sub-Dividida"), this);
    gbGradeSub->setObjectName(S("gbGradeSub"));
    auto *sub = new QGridLayout(gbGradeSub);
    Lista1 = new QListWidget(gbGradeSub);
    Lista1->setObjectName(S("Lista1"));
    Lista2 = new QListWidget(gbGradeSub);
    Lista2->setObjectName(S("Lista2"));
    auto *inicial = new QLabel(S("Inicial"), gbGradeSub);
    inicial->setBuddy(Lista1);
    auto *final = new QLabel(S("Final"), gbGradeSub);
    final->setBuddy(Lista2);
    sub->addWidget(inicial, 0, 0);
    sub->addWidget(final, 0, 1);
    sub->addWidget(Lista1, 1, 0);
    sub->addWidget(Lista2, 1, 1);
    layout->addWidget(gbGradeSub);

    PnPesquisaGrade = new QGroupBox(S("Localiza grade"), this);
    PnPesquisaGrade->setObjectName(S("PnPesquisaGrade"));
    auto *pesquisa = new QGridLayout(PnPesquisaGrade);
    PesquisaGrade = new QLineEdit(PnPesquisaGrade);
    PesquisaGrade->setObjectName(S("PesquisaGrade"));
    btConsultaGrade = botao(PnPesquisaGrade, "&Localizar", "btConsultaGrade");
    ListBoxGrades = new QListWidget(PnPesquisaGrade);
    ListBoxGrades->setObjectName(S("ListBoxGrades"));
    ListBoxGrades->setFont(fixa);
    pesquisa->addWidget(PesquisaGrade, 0, 0);
    pesquisa->addWidget(btConsultaGrade, 0, 1);
    pesquisa->addWidget(ListBoxGrades, 1, 0, 1, 2);
    layout->addWidget(PnPesquisaGrade);

    auto *botoesSub = new QHBoxLayout;
    botoesSub->addStretch();
    btOkSub = botao(this, "Confirmar", "btOkSub");
    btCancelSub = botao(this, "Voltar", "btCancelSub");
    botoesSub->addWidget(btOkSub);
    botoesSub->addWidget(btCancelSub);
    layout->addLayout(botoesSub);

    connect(btOkGrade, &QPushButton::clicked, this, &TFPainelGrade::btOkGradeClick);
    connect(btCancelGrade, &QPushButton::clicked, this, &TFPainelGrade::btCancelGradeClick);
    connect(btGradeSub, &QPushButton::clicked, this, &TFPainelGrade::btGradeSubClick);
    connect(btPesquisaGrade, &QPushButton::clicked, this, &TFPainelGrade::btPesquisaGradeClick);
    connect(btConsultaGrade, &QPushButton::clicked, this, &TFPainelGrade::btConsultaGradeClick);
    connect(btOkSub, &QPushButton::clicked, this, &TFPainelGrade::btOkSubClick);
    connect(btCancelSub, &QPushButton::clicked, this, &TFPainelGrade::btCancelSubClick);
    connect(Lista1, &QListWidget::itemClicked, this, &TFPainelGrade::PEscolheSubGrade1);
    connect(Lista2, &QListWidget::itemClicked, this, &TFPainelGrade::PEscolheSubGrade2);
    connect(ListBoxGrades, &QListWidget::itemDoubleClicked, this, [this] {
        if (btOkSub->isEnabled())
            btOkSubClick();
    });
    for (QWidget *w :
         std::initializer_list<QWidget *>{ComboGrade, Lista1, Lista2, PesquisaGrade, ListBoxGrades})
        w->installEventFilter(this);
    ComboGrade->lineEdit()->installEventFilter(this);
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton *b :
         {btOkGrade, btCancelGrade, btGradeSub, btPesquisaGrade, btConsultaGrade, btOkSub, btCancelSub})
        b->installEventFilter(this);
    mostraModo(false, false);
    hide();
}

void TFPainelGrade::abre(const QString &filial, const QString &codProd, int tipoGrade,
                         const pdv::ComboGrade &combo, const QString &mascQuant)
{
    m_filial = filial;
    m_codProd = codProd;
    m_tipoGrade = tipoGrade;
    m_mascQuant = mascQuant;
    ComboGrade->clear();
    ComboGrade->addItems(combo.itens);
    if (ComboGrade->count() > 0)
        ComboGrade->setCurrentIndex(0);
    btGradeSub->setEnabled(combo.gradeSubHabilitado);
    mostraModo(false, false);
    ajustaTamanho();
    show();
    raise();
    ComboGrade->setFocus();
    ComboGrade->lineEdit()->selectAll();
}

void TFPainelGrade::fecha()
{
    mostraModo(false, false);
    hide();
}

QString TFPainelGrade::textoCombo() const
{
    return ComboGrade->currentText();
}

void TFPainelGrade::recusaGrade()
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"),
                          S("Grade não cadastrada para este produto."));
    ComboGrade->setFocus();
    ComboGrade->lineEdit()->selectAll(); // the next grade typed replaces it
}

void TFPainelGrade::mostraModo(bool sub, bool pesquisa)
{
    gbGradeSub->setVisible(sub);
    Lista1->setEnabled(sub);
    Lista2->setEnabled(sub);
    PnPesquisaGrade->setVisible(pesquisa);
    btOkSub->setVisible(sub || pesquisa);
    btCancelSub->setVisible(sub || pesquisa);
    if (isVisible())
        ajustaTamanho();
}

void TFPainelGrade::ajustaTamanho()
{
    // The place the grid leaves for it, grown to what it holds.
    const QSize s = sizeHint().expandedTo(QSize(417, 187));
    setGeometry(332, 116, s.width(), s.height());
}

void TFPainelGrade::selecionaGrade(const QString &codGrade)
{
    for (int i = 0; i < ComboGrade->count(); ++i)
        if (ComboGrade->itemText(i).left(4) == codGrade) {
            ComboGrade->setCurrentIndex(i);
            return;
        }
}

bool TFPainelGrade::selecionaPorCodBarra(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || ComboGrade->findText(t) >= 0)
        return false;
    QString codProd, codGrade;
    if (!FLocalizaCodBarraGrade(m_cx, t, codProd, codGrade) || codProd != m_codProd)
        return false;
    selecionaGrade(codGrade);
    return true;
}

void TFPainelGrade::btOkGradeClick()
{
    selecionaPorCodBarra(ComboGrade->currentText());
    if (confirma)
        confirma(textoCombo());
}

void TFPainelGrade::btCancelGradeClick()
{
    fecha();
    if (cancela)
        cancela();
}

void TFPainelGrade::btGradeSubClick()
{
    if (!btGradeSub->isEnabled())
        return;
    m_textoInicial = ComboGrade->currentText();
    m_cod1.clear();
    m_desc1.clear();
    m_cod2.clear();
    m_desc2.clear();
    const ListasSubGrade l = PMontaSub(m_cx, m_codProd);
    Lista1->clear();
    Lista1->addItems(l.lista1);
    Lista2->clear();
    Lista2->addItems(l.lista2);
    // Enter takes the first division unless an arrow moved on.
    if (Lista1->count() > 0)
        Lista1->setCurrentRow(0);
    if (Lista2->count() > 0)
        Lista2->setCurrentRow(0);
    mostraModo(true, false);
    Lista1->setFocus();
}

void TFPainelGrade::btPesquisaGradeClick()
{
    PesquisaGrade->clear();
    PesquisaGrade->setMaxLength(m_tipoGrade >= 3 ? 20 : 15);
    ListBoxGrades->clear();
    mostraModo(false, true);
    PesquisaGrade->setFocus();
}

void TFPainelGrade::btConsultaGradeClick()
{
    ListBoxGrades->clear();
    ItemPedido linha; // searched only while the line has no grade
    const pdv::PesquisaGrade p =
        PPesquisaGrade(m_cx, m_filial, m_codProd, m_tipoGrade, PesquisaGrade->text(), linha, m_mascQuant);
    btGradeSub->setEnabled(p.gradeSubHabilitado);
    ListBoxGrades->addItems(p.linhas);
    if (p.recusa.recusada() || p.linhas.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"),
                              p.recusa.recusada() ? p.recusa.texto : S("Nenhuma grade encontrada."));
        PesquisaGrade->setFocus();
        return;
    }
    ListBoxGrades->setCurrentRow(0);
    ListBoxGrades->setFocus();
}

void TFPainelGrade::PEscolheSubGrade1()
{
    const QListWidgetItem *i = Lista1->currentItem();
    if (!i) {
        Lista1->setFocus();
        return;
    }
    const QStringList partes = i->text().split(S(" | "));
    m_desc1 = partes.value(0).trimmed();
    m_cod1 = partes.value(1).trimmed();
    ComboGrade->setEditText(FTextoComboSub(m_cod1, m_desc1, m_cod2, m_desc2));
}

void TFPainelGrade::PEscolheSubGrade2()
{
    const QListWidgetItem *i = Lista2->currentItem();
    if (!i) {
        Lista2->setFocus();
        return;
    }
    const QStringList partes = i->text().split(S(" - "));
    m_desc2 = partes.value(0).trimmed();
    m_cod2 = partes.value(1).trimmed();
    ComboGrade->setEditText(FTextoComboSub(m_cod1, m_desc1, m_cod2, m_desc2));
}

void TFPainelGrade::btOkSubClick()
{
    if (PnPesquisaGrade->isVisible()) {
        const int sel = ListBoxGrades->currentItem() ? ListBoxGrades->currentRow() : -1;
        if (const shell::Recusa r = FConfereEscolhaPesquisa(sel); r.recusada()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), r.texto);
            ListBoxGrades->setFocus();
            return;
        }
        const QString escolhida = ListBoxGrades->currentItem()->text();
        const int i = ComboGrade->findText(escolhida);
        if (i >= 0)
            ComboGrade->setCurrentIndex(i);
        else
            selecionaGrade(escolhida.left(4));
    } else {
        const QString texto = ComboGrade->currentText();
        const QString composto = FTextoComboSub(m_cod1, m_desc1, m_cod2, m_desc2);
        if (const shell::Recusa r = FConfereComposicaoGrade(m_cx, m_codProd, texto); r.recusada()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), r.texto);
            Lista1->setFocus();
            return;
        }
        // The combo's item of the composed grade, with its stock, when it lists it.
        selecionaGrade(texto.left(4));
        if (ComboGrade->currentText().left(4) != texto.left(4))
            ComboGrade->setEditText(composto);
    }
    mostraModo(false, false);
    btOkGrade->setFocus();
    btOkGradeClick();
}

void TFPainelGrade::btCancelSubClick()
{
    if (gbGradeSub->isVisible())
        ComboGrade->setEditText(m_textoInicial);
    ListBoxGrades->clear();
    PesquisaGrade->clear();
    mostraModo(false, false);
    btCancelGradeClick();
}

void TFPainelGrade::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F7) {
        btGradeSubClick();
        return;
    }
    if (e->key() == Qt::Key_F9) {
        btPesquisaGradeClick();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        if (gbGradeSub->isVisible() || PnPesquisaGrade->isVisible())
            btCancelSubClick();
        else
            btCancelGradeClick();
        return;
    }
    QGroupBox::keyPressEvent(e);
}

bool TFPainelGrade::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() == Qt::Key_F7 || k->key() == Qt::Key_F9 || k->key() == Qt::Key_Escape) {
        keyPressEvent(k);
        return true;
    }
    if (!ehEnter(k) && !(k->key() == Qt::Key_Tab && o == ListBoxGrades))
        return QGroupBox::eventFilter(o, e);
    if (auto *b = qobject_cast<QPushButton *>(o); b && ehEnter(k)) {
        b->click();
    } else if (o == ComboGrade || o == ComboGrade->lineEdit()) {
        btOkGradeClick();
    } else if (o == Lista1) {
        PEscolheSubGrade1();
        if (Lista1->currentItem())
            Lista2->setFocus();
    } else if (o == Lista2) {
        PEscolheSubGrade2();
        if (Lista2->currentItem())
            btOkSub->setFocus();
    } else if (o == PesquisaGrade) {
        btConsultaGradeClick();
    } else if (o == ListBoxGrades) {
        btOkSub->show();
        btOkSub->setFocus();
    }
    return true;
}

} // namespace pdv
