#include "GradeTexto.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace posto {

namespace {

// The editor reads the list's own read-only columns, cell rule and row position after a deletion.
class EditorLista : public shell::TGerenciadorStringGrid
{
public:
    EditorLista(TGradeTexto *grade, const QStringList &titulos)
        : shell::TGerenciadorStringGrid(grade, opcoesLista(grade)), m_grade(grade), m_titulos(titulos)
    {
        PInicia();
    }

protected:
    static shell::OpcoesEditorGrade opcoesLista(TGradeTexto *grade)
    {
        shell::OpcoesEditorGrade o;
        o.numeraAposTitulos = false;
        o.maiusculas = true;
        o.habilitadoAoIniciar = true;
        o.teclasPelaGrade = true;
        o.insertIncluiLinha = true;
        o.enterConfereLinha = false;
        o.colunaChave = 0;
        o.colunaAposChave = 1;
        o.linhaEmBrancoNoFim = true;
        o.desfazLinha = false;
        o.perguntaExclusao = [grade](int linha) {
            return grade->perguntaExclusao ? grade->perguntaExclusao(linha) : QString();
        };
        return o;
    }
    void PConfiguraGrid() override
    {
        Titulos = m_titulos;
        PermiteIncluirLinhas = true;
        PermiteExcluirLinhas = true;
    }
    bool FColunaEditavel(int col) const override
    {
        return shell::TGerenciadorStringGrid::FColunaEditavel(col) && !m_grade->somenteLeitura.count(col);
    }
    bool FValidaCelula(int col, int row) override
    {
        if (!m_grade->validaCelula || m_grade->validaCelula(row, col))
            return true;
        m_grade->setCurrentCell(row, col);
        return false;
    }
    void PExcluiLinha(int row) override
    {
        shell::TGerenciadorStringGrid::PExcluiLinha(row);
        m_grade->setCurrentCell(std::min(row, m_grade->rowCount() - 1), 0);
    }

private:
    TGradeTexto *m_grade;
    QStringList m_titulos;
};

} // namespace

TGradeTexto::TGradeTexto(const QStringList &titulos, QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(int(titulos.size()));
    setHorizontalHeaderLabels(titulos);
    horizontalHeader()->setStretchLastSection(true);
    m_editor = new EditorLista(this, titulos);
    limpa();
}

TGradeTexto::~TGradeTexto() = default;

shell::OpcoesEditorGrade &TGradeTexto::opcoes()
{
    return m_editor->opcoes();
}

QString TGradeTexto::celula(int linha, int coluna) const
{
    const QTableWidgetItem *i = item(linha, coluna);
    return i ? i->text() : QString();
}

void TGradeTexto::defineCelula(int linha, int coluna, const QString &texto)
{
    QTableWidgetItem *i = item(linha, coluna);
    if (!i) {
        i = new QTableWidgetItem;
        if (somenteLeitura.count(coluna))
            i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        setItem(linha, coluna, i);
    }
    const QSignalBlocker bloqueio(this);
    i->setText(texto);
}

shell::LinhasGrade TGradeTexto::linhas() const
{
    shell::LinhasGrade l;
    QStringList titulos;
    for (int c = 0; c < columnCount(); ++c)
        titulos << (horizontalHeaderItem(c) ? horizontalHeaderItem(c)->text() : QString());
    l.push_back(titulos);
    for (int r = 0; r < rowCount(); ++r) {
        QStringList linha;
        for (int c = 0; c < columnCount(); ++c)
            linha << celula(r, c);
        l.push_back(linha);
    }
    return l;
}

void TGradeTexto::defineLinhas(const shell::LinhasGrade &linhas)
{
    setRowCount(std::max(1, int(linhas.size()) - 1));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            defineCelula(r, c,
                         r + 1 < int(linhas.size()) && c < linhas[std::size_t(r + 1)].size()
                             ? linhas[std::size_t(r + 1)][c]
                             : QString());
    setCurrentCell(0, 0);
}

void TGradeTexto::limpa()
{
    defineLinhas({});
}

void TGradeTexto::limpaLinha(int linha)
{
    for (int c = 0; c < columnCount(); ++c)
        defineCelula(linha, c, QString());
}

bool TGradeTexto::linhaEmBranco(int linha) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!celula(linha, c).trimmed().isEmpty())
            return false;
    return true;
}

void TGradeTexto::teclaEnter()
{
    if (state() == QAbstractItemView::EditingState)
        commitData(indexWidget(currentIndex()) ? indexWidget(currentIndex()) : QApplication::focusWidget());
    closePersistentEditor(currentItem());
    m_editor->FConfirmaCelula();
}

void TGradeTexto::teclaInsert()
{
    m_editor->PTeclaInsert();
}

void TGradeTexto::teclaDelete()
{
    m_editor->PExcluir();
}

void TGradeTexto::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        teclaEnter();
        return;
    case Qt::Key_Insert:
        teclaInsert();
        return;
    case Qt::Key_Delete:
        if (state() != QAbstractItemView::EditingState) {
            teclaDelete();
            return;
        }
        break;
    default:
        break;
    }
    QTableWidget::keyPressEvent(evento);
}

void TGradeTexto::focusInEvent(QFocusEvent *evento)
{
    QTableWidget::focusInEvent(evento);
    // A product row with its code goes to the price; a new one to the code. The focus a closing
    // editor gives back is no entry: Enter checks that cell first.
    if (!m_fechandoEditor)
        m_editor->PEntrou();
}

void TGradeTexto::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    m_fechandoEditor = true;
    QTableWidget::closeEditor(editor, hint);
    m_fechandoEditor = false;
}

void TGradeTexto::focusOutEvent(QFocusEvent *evento)
{
    QTableWidget::focusOutEvent(evento);
    if (state() == QAbstractItemView::EditingState)
        return; // the cell's own editor took the focus
    m_editor->PSaiu();
}

} // namespace posto
