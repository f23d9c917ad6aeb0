#include "EditorGrade.h"

#include "shell/cadastro/CelulasGrade.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Decimal.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace shell {

// Cells drawn and edited by the column's type: a yes/no cell as a check box, a value-list cell
// with an editable drop-down, and no editor where the manager allows none.
class DelegadoStringGrid : public QStyledItemDelegate
{
public:
    explicit DelegadoStringGrid(TGerenciadorStringGrid *g) : QStyledItemDelegate(g), m_g(g) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const override
    {
        const int col = indice.column() + m_g->base(), row = indice.row() + m_g->base();
        if (!m_g->FPodeEditarCelula(col, row))
            return nullptr;
        m_g->PIniciaEdicaoLinha(row);
        if (m_g->FTipoColuna(col) != TTipoColunaStringGrid::cgdCombo)
            return QStyledItemDelegate::createEditor(parent, opcao, indice);
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(8);
        QStringList itens;
        m_g->PCarregaItensCombo(col, row, itens);
        combo->addItems(itens);
        combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
        combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &indice) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            combo->setCurrentIndex(-1);
            combo->setEditText(indice.data().toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, indice);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override
    {
        const QString antes = indice.data().toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // A value of the list completed from a few typed letters is written as the list has it.
            const int i = combo->findText(combo->currentText().trimmed(), Qt::MatchFixedString);
            modelo->setData(indice, i >= 0 ? combo->itemText(i) : combo->currentText());
        } else
            QStyledItemDelegate::setModelData(editor, modelo, indice);
        // The edited row is the one undo puts back.
        if (indice.data().toString() != antes && m_g->LinhaAtual != indice.row() + m_g->base())
            m_g->LinhaAtual = indice.row() + m_g->base();
        Q_EMIT m_g->estadoMudou();
    }

    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const int col = indice.column() + m_g->base();
        opcao->displayAlignment =
            Qt::AlignVCenter | (m_g->FColunaAlinhadaDireita(col) ? Qt::AlignRight : Qt::AlignLeft);
        if (!m_g->FLinhaEditavel(indice.row() + m_g->base()))
            opcao->backgroundBrush = opcao->palette.button();
    }

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        const int col = indice.column() + m_g->base();
        if (m_g->FTipoColuna(col) != TTipoColunaStringGrid::cgdCheck) {
            QStyledItemDelegate::paint(pintor, opcao, indice);
            return;
        }
        QStyleOptionViewItem fundo = opcao;
        initStyleOption(&fundo, indice);
        fundo.text.clear();
        QStyle *estilo = fundo.widget ? fundo.widget->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &fundo, pintor, fundo.widget);
        QStyleOptionButton caixa;
        const QRect r = estilo->subElementRect(QStyle::SE_CheckBoxIndicator, &caixa, fundo.widget);
        caixa.rect = QRect(opcao.rect.center() - QPoint(r.width() / 2, r.height() / 2), r.size());
        caixa.state = QStyle::State_Enabled |
                      (FTextoMarcado(indice.data().toString()) ? QStyle::State_On : QStyle::State_Off);
        estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, pintor, fundo.widget);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *editor = qobject_cast<QWidget *>(objeto);
        if (editor && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            auto *combo = qobject_cast<QComboBox *>(editor);
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) &&
                !(combo && combo->view()->isVisible())) {
                // Enter in a cell acts as Enter in the grid: the cell is taken, checked and left (also
                // where the grid takes its keys itself: the editor's Enter never reaches it).
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
                QPointer<TGerenciadorStringGrid> g(m_g);
                QTimer::singleShot(0, m_g, [g] {
                    if (g)
                        g->FConfirmaCelula();
                });
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    TGerenciadorStringGrid *m_g;
};

TGerenciadorStringGrid::TGerenciadorStringGrid(QTableWidget *grid, OpcoesEditorGrade opcoes)
    : QObject(grid), m_grid(grid), m_opcoes(std::move(opcoes))
{
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_delegado = new DelegadoStringGrid(this);
    m_grid->setItemDelegate(m_delegado);
    Habilitado = m_opcoes.habilitadoAoIniciar;
    if (m_opcoes.maiusculas)
        connect(m_grid, &QTableWidget::itemChanged, this, [](QTableWidgetItem *item) {
            // Numbers are left as typed: the keypad dot and thousands dots are the reader's.
            const QString t = item->text().toUpper();
            if (t != item->text())
                item->setText(t);
        });
}

// The delegate and the event filters go with the manager; the grid (its parent) stays as it is.
TGerenciadorStringGrid::~TGerenciadorStringGrid() = default;

void TGerenciadorStringGrid::PInicia()
{
    if (m_iniciado)
        return;
    m_iniciado = true;
    PConfiguraGrid();
    PAjustaColunas();
    if (!m_opcoes.teclasPelaGrade) {
        m_grid->installEventFilter(this);
        m_grid->viewport()->installEventFilter(this);
    }
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { GridSelectCell(row + base(), col + base()); });
    PLimpaGrid();
}

void TGerenciadorStringGrid::PAjustaColunas()
{
    const int visiveis = std::max(0, FNumeroColunas() - base());
    m_grid->setColumnCount(visiveis + ColunasOcultas);
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnHidden(c, c >= visiveis);
    PMostraTitulos();
}

void TGerenciadorStringGrid::PMostraTitulos()
{
    for (int c = base(); c < FNumeroColunas(); ++c) {
        auto *titulo = m_grid->horizontalHeaderItem(colunaQt(c));
        if (!titulo)
            m_grid->setHorizontalHeaderItem(colunaQt(c), titulo = new QTableWidgetItem);
        titulo->setText(Titulos.value(c));
    }
}

namespace {

template <typename T> T lido(const std::vector<T> &v, int col, T padrao)
{
    return col >= 0 && col < int(v.size()) ? v[std::size_t(col)] : padrao;
}

template <typename T> void escrito(std::vector<T> &v, int col, T valor, T padrao, int tamanho)
{
    if (col < 0)
        return;
    if (int(v.size()) < std::max(tamanho, col + 1))
        v.resize(std::size_t(std::max(tamanho, col + 1)), padrao);
    v[std::size_t(col)] = valor;
}

} // namespace

void TGerenciadorStringGrid::PAtribuiColunaEditavel(int col, bool valor)
{
    escrito(ColunasEditaveis, col, valor, true, FNumeroColunas());
}

void TGerenciadorStringGrid::PAtribuiTipoColuna(int col, TTipoColunaStringGrid tipo)
{
    escrito(TiposColunas, col, tipo, TTipoColunaStringGrid::cgdTexto, FNumeroColunas());
}

void TGerenciadorStringGrid::PAtribuiAlinhamentoDireita(int col, bool valor)
{
    escrito(ColunasAlinhadasDireita, col, valor, false, FNumeroColunas());
}

bool TGerenciadorStringGrid::FColunaEditavel(int col) const
{
    return col >= base() && col < FNumeroColunas() && lido(ColunasEditaveis, col, true);
}

TTipoColunaStringGrid TGerenciadorStringGrid::FTipoColuna(int col) const
{
    return lido(TiposColunas, col, TTipoColunaStringGrid::cgdTexto);
}

bool TGerenciadorStringGrid::FColunaAlinhadaDireita(int col) const
{
    return lido(ColunasAlinhadasDireita, col, false);
}

QTableWidgetItem *TGerenciadorStringGrid::item(int col, int row, bool cria) const
{
    const int r = linhaQt(row), c = colunaQt(col);
    if (r < 0 || r >= m_grid->rowCount() || c < 0 || c >= m_grid->columnCount())
        return nullptr;
    QTableWidgetItem *i = m_grid->item(r, c);
    if (!i && cria) {
        i = new QTableWidgetItem;
        m_grid->setItem(r, c, i);
    }
    return i;
}

QString TGerenciadorStringGrid::FCelula(int col, int row) const
{
    const QTableWidgetItem *i = item(col, row, false);
    return i ? i->text() : QString();
}

void TGerenciadorStringGrid::PAtribuiCelula(int col, int row, const QString &texto)
{
    if (QTableWidgetItem *i = item(col, row, true))
        i->setText(texto);
}

bool TGerenciadorStringGrid::FCelulaMarcada(int col, int row) const
{
    return FTextoMarcado(FCelula(col, row));
}

void TGerenciadorStringGrid::PAtribuiMarcada(int col, int row, bool valor)
{
    PAtribuiCelula(col, row, FTextoMarcacao(valor));
}

QString TGerenciadorStringGrid::FCelulaOculta(int k, int row) const
{
    return FCelula(FNumeroColunas() + k, row);
}

void TGerenciadorStringGrid::PAtribuiCelulaOculta(int k, int row, const QString &valor)
{
    PAtribuiCelula(FNumeroColunas() + k, row, valor);
}

int TGerenciadorStringGrid::FUltimaLinha() const
{
    return m_grid->rowCount() - 1 + base();
}

int TGerenciadorStringGrid::FLinhaCorrente() const
{
    return m_grid->currentRow() + base();
}

int TGerenciadorStringGrid::FColunaCorrente() const
{
    return m_grid->currentColumn() + base();
}

void TGerenciadorStringGrid::PSelecionaCelula(int col, int row)
{
    if (row >= base() && row <= FUltimaLinha() && col >= base() && col < FNumeroColunas())
        m_grid->setCurrentCell(linhaQt(row), colunaQt(col));
}

bool TGerenciadorStringGrid::FEditorAberto() const
{
    return m_grid->indexWidget(m_grid->currentIndex()) != nullptr;
}

bool TGerenciadorStringGrid::FPodeEditar() const
{
    return m_grid->isEnabled() && Habilitado;
}

bool TGerenciadorStringGrid::FPodeEditarCelula(int col, int row) const
{
    return FColunaEditavel(col) && FLinhaEditavel(row) && FPodeEditar() &&
           FTipoColuna(col) != TTipoColunaStringGrid::cgdCheck;
}

void TGerenciadorStringGrid::PHabilita(bool valor)
{
    Habilitado = valor;
    if (valor)
        m_grid->setEnabled(true);
    else
        PFechaEditor();
    Q_EMIT estadoMudou();
}

void TGerenciadorStringGrid::PFechaEditor()
{
    // The open editor's text goes into the cell, as leaving it would do.
    if (QWidget *editor = FEditorAberto() ? m_grid->indexWidget(m_grid->currentIndex()) : nullptr) {
        Q_EMIT m_delegado->commitData(editor);
        Q_EMIT m_delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TGerenciadorStringGrid::GridSelectCell(int row, int /*col*/)
{
    if (row >= base() && row != LinhaAtual)
        PSalvaLinha(row);
    Q_EMIT estadoMudou();
}

void TGerenciadorStringGrid::PSalvaLinha(int row)
{
    PLimpaLinhaSalva();
    for (int c = 0; c < m_grid->columnCount(); ++c)
        ValoresSalvos << FCelula(c + base(), row);
    LinhaSalva = row;
}

void TGerenciadorStringGrid::PRestauraLinha()
{
    if (!m_opcoes.desfazLinha || !FLinhaEmEdicao())
        return;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        if (c < ValoresSalvos.size() || !FCelula(c + base(), LinhaSalva).isEmpty())
            PAtribuiCelula(c + base(), LinhaSalva, ValoresSalvos.value(c));
    PLimpaLinhaSalva();
}

void TGerenciadorStringGrid::PLimpaLinhaSalva()
{
    LinhaAtual = -1;
    LinhaSalva = -1;
    ValoresSalvos.clear();
}

void TGerenciadorStringGrid::PIniciaEdicaoLinha(int row)
{
    if (LinhaAtual != -1 && LinhaAtual == LinhaSalva && LinhaSalva == row)
        return;
    PSalvaLinha(row);
    LinhaAtual = row;
}

void TGerenciadorStringGrid::PCarregaItensCombo(int, int, QStringList &itens)
{
    itens.clear();
}

void TGerenciadorStringGrid::PMostraCombo(int col, int row, bool esvazia, const QKeyEvent *digitado)
{
    QTableWidgetItem *i = item(col, row, true);
    if (!i)
        return;
    PSelecionaCelula(col, row);
    if (esvazia) {
        PIniciaEdicaoLinha(row);
        i->setText(QString());
    }
    m_grid->editItem(i);
    if (auto *combo = qobject_cast<QComboBox *>(m_grid->indexWidget(m_grid->indexFromItem(i)))) {
        combo->setFocus();
        if (digitado) {
            // The key goes on to the list's text, which completes it from the values.
            combo->clearEditText();
            QKeyEvent copia(QEvent::KeyPress, digitado->key(), digitado->modifiers(), digitado->text());
            QCoreApplication::sendEvent(combo->lineEdit(), &copia);
        } else if (combo->currentText().trimmed().isEmpty())
            combo->showPopup();
    }
}

void TGerenciadorStringGrid::PAlternaMarcada(int col, int row)
{
    PIniciaEdicaoLinha(row);
    PAtribuiMarcada(col, row, !FCelulaMarcada(col, row));
    m_grid->viewport()->update();
    Q_EMIT estadoMudou();
}

void TGerenciadorStringGrid::PLimpaGrid()
{
    PFechaEditor();
    PLimpaLinhaSalva();
    PMostraTitulos();
    QSignalBlocker bloqueio(m_grid);
    m_grid->clearContents();
    m_grid->setRowCount(1);
    m_grid->setCurrentCell(0, 0);
    bloqueio.unblock();
    PSalvaLinha(base());
    Q_EMIT estadoMudou();
}

bool TGerenciadorStringGrid::FPrimeiraColunaEditavel()
{
    if (FColunaEditavel(base())) {
        PSelecionaCelula(base(), std::max(base(), FLinhaCorrente()));
        return true;
    }
    return FProximaColunaEditavel(base());
}

bool TGerenciadorStringGrid::FProximaColunaEditavel(int col)
{
    if (col < 0)
        col = FColunaCorrente();
    for (int c = col + 1; c < FNumeroColunas(); ++c)
        if (FColunaEditavel(c)) {
            PSelecionaCelula(c, FLinhaCorrente());
            return true;
        }
    return false;
}

bool TGerenciadorStringGrid::PProximaLinha(int row)
{
    if (row < 0)
        row = FLinhaCorrente();
    if (m_opcoes.colunaChave >= 0 && FCelula(m_opcoes.colunaChave, row).trimmed().isEmpty())
        return false;
    if (row + 1 <= FUltimaLinha()) {
        PSelecionaCelula(std::max(base(), FColunaCorrente()), row + 1);
        FPrimeiraColunaEditavel();
    } else if (PermiteIncluirLinhas) {
        PIncluiLinha();
    }
    return true;
}

bool TGerenciadorStringGrid::FValidaCelula(int, int)
{
    return true;
}

bool TGerenciadorStringGrid::FValidaLinha(int row)
{
    if (row < 0)
        row = FLinhaCorrente();
    for (int c = base(); c < FNumeroColunas(); ++c)
        if (!FValidaCelula(c, row))
            return false;
    return true;
}

bool TGerenciadorStringGrid::FValidaGrid()
{
    for (int r = FPrimeiraLinha(); r <= FUltimaLinha(); ++r)
        if (!FLinhaVazia(r) && !FValidaLinha(r))
            return false;
    return true;
}

bool TGerenciadorStringGrid::FLinhaVazia(int row) const
{
    for (int c = 0; c < m_grid->columnCount(); ++c)
        if (!FCelula(c + base(), row).trimmed().isEmpty())
            return false;
    return true;
}

void TGerenciadorStringGrid::PIncluiLinha()
{
    if (!FLinhaVazia(FUltimaLinha()))
        m_grid->setRowCount(m_grid->rowCount() + 1);
    PSelecionaCelula(std::max(base(), FColunaCorrente()), FUltimaLinha());
    FPrimeiraColunaEditavel();
    PLimpaLinhaSalva();
    Q_EMIT estadoMudou();
}

void TGerenciadorStringGrid::PExcluiLinha(int row)
{
    if (FUltimaLinha() > base())
        m_grid->removeRow(linhaQt(row));
    else
        for (int c = 0; c < m_grid->columnCount(); ++c)
            PAtribuiCelula(c + base(), row, QString());
    PLimpaLinhaSalva();
    Q_EMIT estadoMudou();
}

bool TGerenciadorStringGrid::FPodeExcluirLinha(int)
{
    return PermiteExcluirLinhas;
}

bool TGerenciadorStringGrid::FLinhaEditavel(int) const
{
    return true;
}

void TGerenciadorStringGrid::PAviso(const QString &texto, int col, int row)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
    PSelecionaCelula(col, row);
}

bool TGerenciadorStringGrid::FValidaPreenchido(int col, int row)
{
    if (!FCelula(col, row).trimmed().isEmpty())
        return true;
    PAviso(QStringLiteral("%1 não pode ficar em branco.").arg(Titulos.value(col)), col, row);
    return false;
}

bool TGerenciadorStringGrid::FValidaTamanho(int col, int row, int maximo)
{
    if (FCelula(col, row).trimmed().size() <= maximo)
        return true;
    PAviso(QStringLiteral("%1 não pode ter mais de %2 caracteres.").arg(Titulos.value(col)).arg(maximo), col,
           row);
    return false;
}

bool TGerenciadorStringGrid::FValidaNumero(int col, int row, const QString &formato)
{
    const QString texto = FCelula(col, row).trimmed();
    PAtribuiCelula(col, row, texto);
    const std::optional<QString> normal = FNormalizaNumeroGrade(texto, formato);
    if (!normal) {
        PAviso(kMsgNaoNumerico.arg(texto), col, row);
        return false;
    }
    PAtribuiCelula(col, row, *normal);
    return true;
}

bool TGerenciadorStringGrid::FValidaNaoNegativo(int col, int row)
{
    if (!FValorDigitado(FCelula(col, row)).negativo())
        return true;
    PAviso(QStringLiteral("%1 não pode ser inferior a zero.").arg(Titulos.value(col)), col, row);
    return false;
}

bool TGerenciadorStringGrid::FConfirmaCelula()
{
    PFechaEditor();
    const int row = FLinhaCorrente(), col = FColunaCorrente();
    if (row < base() || col < base())
        return false;
    if (!FValidaCelula(col, row))
        return false;
    const int aposChave = m_opcoes.colunaAposChave;
    if (FProximaColunaEditavel(col == m_opcoes.colunaChave && aposChave > col ? aposChave - 1 : col))
        return true;
    if (m_opcoes.enterConfereLinha && !FValidaLinha(row))
        return false;
    return PProximaLinha(row);
}

void TGerenciadorStringGrid::PEntrou()
{
    // A row with its key goes on where the key leads; a new one starts at the key.
    const int chave = m_opcoes.colunaChave, apos = m_opcoes.colunaAposChave;
    const int row = std::max(base(), FLinhaCorrente());
    if (chave >= 0 && apos > chave + 1 && FColunaCorrente() == chave &&
        !FCelula(chave, row).trimmed().isEmpty())
        PSelecionaCelula(apos, row);
}

void TGerenciadorStringGrid::PSaiu()
{
    if (m_opcoes.linhaEmBrancoNoFim && FUltimaLinha() > base() && FLinhaVazia(FUltimaLinha()))
        m_grid->removeRow(linhaQt(FUltimaLinha()));
}

void TGerenciadorStringGrid::PTeclaInsert()
{
    if (!m_opcoes.insertIncluiLinha)
        return;
    const int chave = m_opcoes.colunaChave;
    if (FUltimaLinha() >= base() && chave >= 0 && FCelula(chave, FUltimaLinha()).trimmed().isEmpty())
        return;
    PIncluiLinha();
}

void TGerenciadorStringGrid::PIncluir()
{
    PIncluiLinha();
    m_grid->setFocus();
}

void TGerenciadorStringGrid::PAlterar(int row)
{
    if (row < 0)
        row = FLinhaCorrente();
    PSelecionaCelula(std::max(base(), FColunaCorrente()), row);
    FPrimeiraColunaEditavel();
    m_grid->setFocus();
    if (FPodeEditarCelula(FColunaCorrente(), FLinhaCorrente()))
        m_grid->editItem(item(FColunaCorrente(), FLinhaCorrente(), true));
    Q_EMIT estadoMudou();
}

void TGerenciadorStringGrid::PExcluir(int row)
{
    PFechaEditor();
    if (row < 0)
        row = FLinhaCorrente();
    if (!PermiteExcluirLinhas || row < base() || (FUltimaLinha() == base() && FLinhaVazia(base())))
        return;
    if (m_opcoes.linhaEmBrancoNoFim && row == FUltimaLinha() && FLinhaVazia(row))
        return;
    const QString pergunta = m_opcoes.perguntaExclusao ? m_opcoes.perguntaExclusao(row)
                                                       : QStringLiteral("Confirma a exclusão desta linha?");
    if (FPodeExcluirLinha(row) && shell::confirma(QStringLiteral("Confirmação"), pergunta))
        PExcluiLinha(row);
}

void TGerenciadorStringGrid::PCancelar()
{
    if (QWidget *editor = FEditorAberto() ? m_grid->indexWidget(m_grid->currentIndex()) : nullptr)
        Q_EMIT m_delegado->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    PRestauraLinha();
    m_grid->setFocus();
    Q_EMIT estadoMudou();
}

void TGerenciadorStringGrid::POk()
{
    PFechaEditor();
    if (FValidaLinha(FLinhaCorrente())) {
        PLimpaLinhaSalva();
        PProximaLinha();
    }
    m_grid->setFocus();
    Q_EMIT estadoMudou();
}

bool TGerenciadorStringGrid::GridKeyDown(const QKeyEvent *evento)
{
    const int tecla = evento->key();
    const QString texto = evento->text();
    if (!FPodeEditar() || FLinhaCorrente() < base())
        return false;
    const int col = FColunaCorrente(), row = FLinhaCorrente();
    const bool editavel = FColunaEditavel(col) && FLinhaEditavel(row);
    const TTipoColunaStringGrid tipo = FTipoColuna(col);
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FConfirmaCelula();
        return true;
    case Qt::Key_Space:
        if (editavel && tipo == TTipoColunaStringGrid::cgdCheck) {
            PAlternaMarcada(col, row);
            return true;
        }
        if (editavel && tipo == TTipoColunaStringGrid::cgdCombo) {
            PMostraCombo(col, row);
            return true;
        }
        return false;
    case Qt::Key_Backspace:
        if (editavel && tipo == TTipoColunaStringGrid::cgdCombo) {
            PMostraCombo(col, row, true);
            return true;
        }
        return false;
    case Qt::Key_Delete:
        PExcluir(row);
        return true;
    case Qt::Key_Insert:
        if (!m_opcoes.insertIncluiLinha)
            return false;
        PTeclaInsert();
        return true;
    default:
        break;
    }
    // A letter or digit in a value-list column opens the list with it typed.
    if (editavel && tipo == TTipoColunaStringGrid::cgdCombo && texto.size() == 1 &&
        texto.at(0).isLetterOrNumber()) {
        PMostraCombo(col, row, false, evento);
        return true;
    }
    return false;
}

bool TGerenciadorStringGrid::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grid && evento->type() == QEvent::KeyPress && !FEditorAberto()) {
        return GridKeyDown(static_cast<QKeyEvent *>(evento));
    }
    if (objeto == m_grid->viewport() && FPodeEditar() &&
        (evento->type() == QEvent::MouseButtonDblClick || evento->type() == QEvent::MouseButtonRelease)) {
        const QModelIndex indice = m_grid->indexAt(static_cast<QMouseEvent *>(evento)->position().toPoint());
        const int col = indice.column() + base(), row = indice.row() + base();
        if (!indice.isValid() || !FColunaEditavel(col) || !FLinhaEditavel(row))
            return false;
        if (evento->type() == QEvent::MouseButtonDblClick &&
            FTipoColuna(col) == TTipoColunaStringGrid::cgdCheck) {
            PSelecionaCelula(col, row);
            PAlternaMarcada(col, row);
            FValidaCelula(col, row);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease &&
            FTipoColuna(col) == TTipoColunaStringGrid::cgdCombo && !FEditorAberto()) {
            PMostraCombo(col, row);
            if (auto *combo = qobject_cast<QComboBox *>(m_grid->indexWidget(indice)))
                combo->showPopup();
        }
    }
    return false;
}

} // namespace shell
