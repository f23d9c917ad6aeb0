#include "fiscal/utilitarios/ui/AcertaRedZ.h"

#include "fiscal/utilitarios/AcertaRedZ.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace fiscal {

namespace {

// Enter in a cell's editor is the grid's Enter: the text is kept, checked and the cursor moves, with no
// second commit queued by the default editor behind it.
class DelegadoAcerto : public QStyledItemDelegate
{
public:
    explicit DelegadoAcerto(GradeAcerto *grade) : QStyledItemDelegate(grade), m_grade(grade) {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_grade->teclaEnter();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    GradeAcerto *m_grade;
};

} // namespace

GradeAcerto::GradeAcerto(QWidget *parent) : QTableWidget(1, 4, parent)
{
    setItemDelegate(new DelegadoAcerto(this));
    setHorizontalHeaderLabels({QStringLiteral("Nº do Pdv"), QStringLiteral("Cupom Inicial"),
                               QStringLiteral("Cupom Final"), QStringLiteral("Dt. Movimento")});
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    limpa();
}

QString GradeAcerto::celula(int linha, int coluna) const
{
    const QTableWidgetItem *i = item(linha, coluna);
    return i ? i->text() : QString();
}

void GradeAcerto::defineCelula(int linha, int coluna, const QString &texto)
{
    QTableWidgetItem *i = item(linha, coluna);
    if (!i) {
        i = new QTableWidgetItem;
        setItem(linha, coluna, i);
    }
    i->setText(texto);
}

void GradeAcerto::limpa()
{
    setRowCount(1);
    for (int c = 0; c < columnCount(); ++c)
        defineCelula(0, c, QString());
    setCurrentCell(0, 0);
}

void GradeAcerto::novaLinha()
{
    const int ultima = rowCount() - 1;
    if (!celula(ultima, 0).trimmed().isEmpty()) {
        setRowCount(ultima + 2);
        for (int c = 0; c < columnCount(); ++c)
            defineCelula(ultima + 1, c, QString());
        setCurrentCell(ultima + 1, 0);
    } else {
        setCurrentCell(ultima, 0);
    }
}

void GradeAcerto::excluiLinha()
{
    const int linha = currentRow();
    if (linha < 0 || celula(linha, 0).trimmed().isEmpty())
        return;
    if (rowCount() == 1) {
        limpa();
        return;
    }
    removeRow(linha);
    setCurrentCell(std::min(linha, rowCount() - 1), 0);
}

void GradeAcerto::confirmaEdicao()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget *editor = QApplication::focusWidget();
    if (!editor || editor == this || !isAncestorOf(editor))
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    setFocus();
}

void GradeAcerto::cancelaEdicao()
{
    QWidget *editor = QApplication::focusWidget();
    if (state() != QAbstractItemView::EditingState || !editor || editor == this || !isAncestorOf(editor))
        return;
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    setFocus();
}

void GradeAcerto::teclaEnter()
{
    confirmaEdicao();
    const int linha = currentRow(), coluna = currentColumn();
    if (linha < 0 || coluna < 0)
        return;
    if (validaCelula && !validaCelula(linha, coluna))
        return;
    if (coluna + 1 < columnCount())
        setCurrentCell(linha, coluna + 1);
    else
        novaLinha();
}

void GradeAcerto::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        teclaEnter();
        return;
    case Qt::Key_Insert:
        novaLinha();
        return;
    case Qt::Key_Delete:
        if (state() != QAbstractItemView::EditingState) {
            excluiLinha();
            return;
        }
        break;
    default:
        break;
    }
    QTableWidget::keyPressEvent(evento);
}

TFAcertaRedZ::TFAcertaRedZ(QWidget *parent, db::Conexao *conexao) : shell::TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("FAcertaRedZ"));
    setWindowTitle(QStringLiteral("Acerta Relatório Gerencial"));
    defineConexao(conexao);
    auto *raiz = new QVBoxLayout(this);
    auto *meio = new QHBoxLayout;
    GridAcerta = new GradeAcerto(this);
    GridAcerta->setObjectName(QStringLiteral("GridAcerta"));
    GridAcerta->setMinimumSize(520, 300);
    GridAcerta->validaCelula = [this](int linha, int coluna) { return FFormataGrid(coluna, linha); };
    Aviso = new QLabel(this);
    Aviso->setObjectName(QStringLiteral("Aviso"));
    Aviso->setWordWrap(true);
    Aviso->setFixedWidth(260);
    Aviso->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Aviso->setText(QStringLiteral(
        "<b>Atenção</b><br><br>Antes de executar esta operação, faça uma cópia de segurança (backup) da base "
        "de dados.<br><br>Você precisará dos dados da(s) Redução(ões) Z: data do movimento, cupom inicial e "
        "cupom final.<br><br>Em caso de dúvida, entre em contato com o suporte."));
    meio->addWidget(GridAcerta, 1);
    meio->addWidget(Aviso);
    raiz->addLayout(meio, 1);
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setValue(0);
    raiz->addWidget(PB);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *b : {BtOk, BtLimpar, BtCancelar})
        botoes->addWidget(b);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, &TFAcertaRedZ::BtLimparClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFAcertaRedZ::fecha);
}

void TFAcertaRedZ::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    shell::FNivelAcesso(this, m_nivel);
    habilitaBotoes(true);
    GridAcerta->setFocus();
}

bool TFAcertaRedZ::FFormataGrid(int coluna, int linha)
{
    const CelulaAcerto c = FFormataCelulaAcerto(ColunaAcerto(coluna), GridAcerta->celula(linha, coluna),
                                                GridAcerta->celula(linha, int(ColunaAcerto::CupomInicial)),
                                                QDate::currentDate(), shell::sessaoAtual().AnoBase);
    if (c.recusa.recusada()) {
        shell::mostraAvisos(c.recusa.avisos);
        shell::mostraMensagem(c.recusa.tipo, {}, c.recusa.texto);
        GridAcerta->defineCelula(linha, coluna, QString());
        GridAcerta->setCurrentCell(linha, coluna);
        GridAcerta->setFocus();
        return false;
    }
    shell::mostraAvisos(c.recusa.avisos);
    GridAcerta->defineCelula(linha, coluna, c.texto);
    return true;
}

void TFAcertaRedZ::habilitaBotoes(bool sim)
{
    // Level "0" has no button at all, as the menu's child windows; "1" may look but not apply.
    const bool algum = sim && m_nivel != QLatin1String("0");
    BtOk->setEnabled(algum && FConfereNivelAcerto(m_nivel).aceita());
    BtLimpar->setEnabled(algum);
    BtCancelar->setEnabled(algum);
}

bool TFAcertaRedZ::BtOkClick()
{
    if (const shell::Recusa nivel = FConfereNivelAcerto(m_nivel); nivel.recusada()) {
        shell::mostraRecusa(this, nivel);
        return false;
    }
    GridAcerta->confirmaEdicao();
    std::vector<LinhaAcerto> linhas;
    for (int r = 0; r < GridAcerta->rowCount(); ++r) {
        if (GridAcerta->celula(r, 0).trimmed().isEmpty())
            continue;
        for (int c = 0; c < GridAcerta->columnCount(); ++c)
            if (!FFormataGrid(c, r))
                return false;
        linhas.push_back({GridAcerta->celula(r, 0), GridAcerta->celula(r, 1), GridAcerta->celula(r, 2),
                          QDate::fromString(GridAcerta->celula(r, 3), QStringLiteral("dd/MM/yyyy"))});
    }
    if (linhas.empty())
        return false;
    habilitaBotoes(false);
    PB->setRange(0, int(linhas.size()));
    PB->setValue(0);
    bool feito = false;
    try {
        int n = 0;
        PAplicaAcertos(*CnCorvane(), shell::sessaoAtual(), linhas, [&] {
            PB->setValue(++n);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        feito = true;
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, {},
                              QStringLiteral("As datas não foram acertadas; nada foi gravado.\r") +
                                  e.texto());
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, {},
                              QStringLiteral("As datas não foram acertadas; nada foi gravado.\r") +
                                  QString::fromUtf8(e.what()));
    }
    PB->setValue(0);
    habilitaBotoes(true);
    if (!feito) {
        GridAcerta->setFocus();
        return false;
    }
    shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, QStringLiteral("Operação concluída!"));
    BtLimparClick();
    return true;
}

void TFAcertaRedZ::BtLimparClick()
{
    GridAcerta->limpa();
    GridAcerta->setFocus();
}

bool TFAcertaRedZ::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco && (foco == GridAcerta || GridAcerta->isAncestorOf(foco)))
        return true; // the grid's own Enter
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFAcertaRedZ::FTeclaEsc(int &tecla)
{
    if (GridAcerta->editando()) {
        GridAcerta->cancelaEdicao();
        return true;
    }
    if (GridAcerta->rowCount() == 1 && GridAcerta->celula(0, 0).trimmed().isEmpty())
        return shell::TFrmChildBasico::FTeclaEsc(tecla);
    BtLimparClick();
    return true;
}

} // namespace fiscal
