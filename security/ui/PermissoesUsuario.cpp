#include "PermissoesUsuario.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace seguranca {

namespace {

const QString Marca = QStringLiteral("✔");

QTableWidget *novaGrade(QWidget *pai, const QStringList &titulos, const QList<int> &larguras)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QStringLiteral("GridDados"));
    g->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < larguras.size(); ++i)
        g->setColumnWidth(i, larguras[i]);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(19);
    return g;
}

void celula(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    if (coluna == 0)
        item->setTextAlignment(Qt::AlignCenter);
    g->setItem(linha, coluna, item);
}

QString texto(QTableWidget *g, int linha, int coluna)
{
    const QTableWidgetItem *i = g->item(linha, coluna);
    return i ? i->text() : QString();
}

// Enter and Space toggle the current row (a double-click too), before the grid sees them.
void teclasAlternam(QDialog *d, QTableWidget *g, const std::function<void()> &alterna)
{
    auto *teclado = new shell::TecladoDialogo(d);
    teclado->livre(d)
        .executa(g, Qt::Key_Return, alterna)
        .executa(g, Qt::Key_Space, alterna)
        .antesDosControles();
}

QHBoxLayout *barraBotoes(QDialog *d, QPushButton *&ok, QPushButton *&cancela)
{
    auto *b = new QHBoxLayout;
    ok = new QPushButton(QStringLiteral("&Ok"), d);
    ok->setObjectName(QStringLiteral("btOk"));
    cancela = new QPushButton(QStringLiteral("&Cancela"), d);
    cancela->setObjectName(QStringLiteral("btCancela"));
    b->addStretch();
    b->addWidget(ok);
    b->addWidget(cancela);
    QObject::connect(cancela, &QPushButton::clicked, d, &QDialog::reject);
    return b;
}

} // namespace

// ---------------------------------------------------------------- multi-selection

TFDlgMultiSelecao::TFDlgMultiSelecao(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FDlgMultiSelecao"));
    m_grid =
        novaGrade(this, {QStringLiteral("Selec."), QStringLiteral("Código"), QStringLiteral("Descrição")},
                  {36, 38, 204});
    QPushButton *ok = nullptr, *cancela = nullptr;
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_grid);
    l->addLayout(barraBotoes(this, ok, cancela));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { alterna(linha); });
    teclasAlternam(this, m_grid, [this] { alterna(m_grid->currentRow()); });
    resize(320, 360);
}

void TFDlgMultiSelecao::carrega(const QString &sql, const QString &titulo, const QString &atual)
{
    const db::Resultado r = m_conexao.consultar(sql);
    setWindowTitle(titulo);
    m_grid->setRowCount(r.quantidade());
    for (int i = 0; i < r.quantidade(); ++i) {
        celula(m_grid, i, 0, QString());
        celula(m_grid, i, 1, r[i].texto(u"CODIGO").trimmed());
        celula(m_grid, i, 2, r[i].texto(u"DESCRICAO").trimmed());
    }
    m_selecionados = FSeparaCodigos(atual);
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, 1);
    pinta();
}

void TFDlgMultiSelecao::PExecuta(const QString &sql, const QString &titulo, QString &resultado,
                                 const QString &atual)
{
    resultado = atual;
    carrega(sql, titulo, atual);
    if (exec() == QDialog::Accepted)
        resultado = this->resultado();
}

void TFDlgMultiSelecao::alterna(int linha)
{
    if (linha < 0 || linha >= m_grid->rowCount())
        return;
    const QString codigo = texto(m_grid, linha, 1);
    if (m_selecionados.contains(codigo))
        m_selecionados.removeAll(codigo);
    else
        m_selecionados << codigo;
    pinta();
}

QString TFDlgMultiSelecao::resultado() const
{
    return FJuntaCodigos(m_selecionados);
}

void TFDlgMultiSelecao::pinta()
{
    const QColor fundo = QApplication::palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < m_grid->rowCount(); ++i) {
        const bool escolhido = m_selecionados.contains(texto(m_grid, i, 1));
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem *it = m_grid->item(i, c))
                it->setBackground(escolhido ? QBrush(fundo) : QBrush());
        m_grid->item(i, 0)->setText(escolhido ? Marca : QString());
    }
}

void PExecutaMultiSelecao(db::Conexao &conexao, const QString &sql, const QString &titulo,
                          const QString &atual, QString &resultado, QWidget *parent)
{
    TFDlgMultiSelecao d(conexao, parent);
    d.PExecuta(sql, titulo, resultado, atual);
}

void PSelecionaCodigos(db::Conexao &conexao, const QString &tabela, const QString &campoCodigo,
                       const QString &campoDescricao, QString &resultado, const QString &filtro,
                       const QString &atual, const QString &titulo, QWidget *parent)
{
    PExecutaMultiSelecao(conexao, FSqlSelecaoCodigos(tabela, campoCodigo, campoDescricao, filtro), titulo,
                         atual, resultado, parent);
}

// ---------------------------------------------------------------- prices

TFSelecaoAvulso::TFSelecaoAvulso(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSelecaoAvulso"));
    setWindowTitle(QStringLiteral("Seleção de Preços (PDV)"));
    m_itens = new QListWidget(this);
    m_itens->setObjectName(QStringLiteral("ListItens"));
    for (const char *t : {"Preço 1", "Preço 2", "Preço 3", "Preço 4", "Preço Custo"}) {
        auto *i = new QListWidgetItem(QString::fromUtf8(t), m_itens);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    QPushButton *ok = nullptr, *cancela = nullptr;
    auto *marca = new QPushButton(QStringLiteral("&Marca Todos"), this);
    auto *desmarca = new QPushButton(QStringLiteral("&Desmarca Todos"), this);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Preços"), this));
    l->addWidget(m_itens);
    auto *extra = new QHBoxLayout;
    extra->addWidget(marca);
    extra->addWidget(desmarca);
    l->addLayout(extra);
    l->addLayout(barraBotoes(this, ok, cancela));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(marca, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(desmarca, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    (new shell::TecladoDialogo(this))->livre(this).executa(Qt::Key_Return, [this] { accept(); });
}

void TFSelecaoAvulso::PMarcaPrecos(const QString &atual)
{
    const std::array<bool, 5> m = FLePrecos(atual);
    for (int i = 0; i < 5; ++i)
        m_itens->item(i)->setCheckState(m[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

void TFSelecaoAvulso::PMontaResultado(QString &resultado) const
{
    std::array<bool, 5> m{};
    for (int i = 0; i < 5; ++i)
        m[std::size_t(i)] = m_itens->item(i)->checkState() == Qt::Checked;
    resultado = FMontaPrecos(m);
}

void TFSelecaoAvulso::marcaTodos(bool marca)
{
    for (int i = 0; i < m_itens->count(); ++i)
        m_itens->item(i)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
}

void TFSelecaoAvulso::PExecuta(const QString &atual, QString &resultado)
{
    PMarcaPrecos(atual);
    PMontaResultado(resultado);
    if (exec() == QDialog::Accepted)
        PMontaResultado(resultado);
}

// ---------------------------------------------------------------- operation types per user

TFDlgTpOperUsua::TFDlgTpOperUsua(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDlgTpOperUsua"));
    setWindowTitle(QStringLiteral("Tipo de Operação por Usuário"));
    m_grid =
        novaGrade(this, {QStringLiteral("Selec."), QStringLiteral("Código"), QStringLiteral("Descrição")},
                  {38, 51, 176});
    QPushButton *ok = nullptr, *cancela = nullptr;
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_grid);
    l->addLayout(barraBotoes(this, ok, cancela));
    connect(ok, &QPushButton::clicked, this, &TFDlgTpOperUsua::confirma);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { alterna(linha); });
    teclasAlternam(this, m_grid, [this] { alterna(m_grid->currentRow()); });
    resize(320, 360);
}

void TFDlgTpOperUsua::PCarregaOperacoes(const CadastroUsuarios &cadastro, const QString &usuario)
{
    m_temOperacoes = false;
    m_usuario = usuario.trimmed().toUpper();
    const std::vector<OperacaoUsuario> ops = cadastro.operacoesDoUsuario(m_usuario);
    m_grid->setRowCount(int(ops.size()));
    for (int i = 0; i < int(ops.size()); ++i) {
        celula(m_grid, i, 0, ops[std::size_t(i)].marcada ? Marca : QString());
        celula(m_grid, i, 1, ops[std::size_t(i)].codigo);
        celula(m_grid, i, 2, ops[std::size_t(i)].descricao);
    }
    m_temOperacoes = !ops.empty();
    // A choice made earlier in the same edit wins over the stored rows.
    if (!m_selecionadas.isEmpty())
        for (int i = 0; i < m_grid->rowCount(); ++i)
            m_grid->item(i, 0)->setText(m_selecionadas.contains(texto(m_grid, i, 1)) ? Marca : QString());
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, 1);
}

void TFDlgTpOperUsua::alterna(int linha)
{
    if (!m_temOperacoes || linha < 0 || linha >= m_grid->rowCount())
        return;
    m_alterada = false;
    QTableWidgetItem *it = m_grid->item(linha, 0);
    it->setText(it->text().isEmpty() ? Marca : QString());
    for (int i = 0; i < m_grid->rowCount(); ++i)
        if (!texto(m_grid, i, 0).isEmpty())
            m_alterada = true;
    if (!m_alterada)
        m_selecionadas = QStringList{QStringLiteral("XXX")};
}

void TFDlgTpOperUsua::confirma()
{
    if (m_alterada) {
        m_selecionadas.clear();
        for (int i = 0; i < m_grid->rowCount(); ++i)
            if (!texto(m_grid, i, 0).isEmpty())
                m_selecionadas << texto(m_grid, i, 1).trimmed();
    }
    accept();
}

std::optional<QStringList> TFDlgTpOperUsua::escolha() const
{
    if (m_selecionadas.isEmpty())
        return std::nullopt;
    if (m_selecionadas.first() == QLatin1String("XXX"))
        return QStringList{};
    return m_selecionadas;
}

// ---------------------------------------------------------------- replication list

TFrmPermUsua::TFrmPermUsua(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPermUsua"));
    setWindowTitle(QStringLiteral("Replicar Permissões aos Usuários"));
    m_grid = novaGrade(this, {QStringLiteral("X"), QStringLiteral("Usuário")}, {25, 150});
    m_grid->setObjectName(QStringLiteral("DBGPermissao"));
    m_grid->installEventFilter(this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *todos = new QPushButton(QStringLiteral("☑"), this);
    todos->setObjectName(QStringLiteral("BtMarcaTodos"));
    todos->setToolTip(QStringLiteral("Marca todos"));
    auto *nenhum = new QPushButton(QStringLiteral("☐"), this);
    nenhum->setObjectName(QStringLiteral("BtDesmarcaTodos"));
    nenhum->setToolTip(QStringLiteral("Desmarca todos"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_grid);
    auto *b = new QHBoxLayout;
    b->addWidget(todos);
    b->addWidget(nenhum);
    b->addStretch();
    b->addWidget(ok);
    l->addLayout(b);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(todos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(nenhum, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 0)
            alterna(linha);
    });
    resize(240, 360);
}

void TFrmPermUsua::mostra(std::vector<LinhaPermissao> &dados)
{
    m_dados = &dados;
    m_grid->setRowCount(int(dados.size()));
    for (int i = 0; i < int(dados.size()); ++i) {
        celula(m_grid, i, 0, QString());
        celula(m_grid, i, 1, dados[std::size_t(i)].usuario);
    }
    pinta();
    if (!dados.empty())
        m_grid->setCurrentCell(0, 0);
}

void TFrmPermUsua::PExecuta(std::vector<LinhaPermissao> &dados)
{
    mostra(dados);
    exec();
}

void TFrmPermUsua::alterna(int linha)
{
    if (!m_dados || linha < 0 || linha >= int(m_dados->size()))
        return;
    LinhaPermissao &l = (*m_dados)[std::size_t(linha)];
    l.marcador = l.marcador == QLatin1String("M") ? QStringLiteral("D") : QStringLiteral("M");
    pinta();
}

void TFrmPermUsua::marcaTodos(bool marca)
{
    if (!m_dados)
        return;
    for (LinhaPermissao &l : *m_dados)
        l.marcador = marca ? QStringLiteral("M") : QStringLiteral("D");
    pinta();
    if (!m_dados->empty())
        m_grid->setCurrentCell(0, 0);
}

void TFrmPermUsua::pinta()
{
    if (!m_dados)
        return;
    for (int i = 0; i < int(m_dados->size()); ++i)
        m_grid->item(i, 0)->setText((*m_dados)[std::size_t(i)].marcador == QLatin1String("M")
                                        ? QStringLiteral("☑")
                                        : QStringLiteral("☐"));
}

bool TFrmPermUsua::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grid && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if (k == Qt::Key_Space && m_grid->currentColumn() == 0) {
            alterna(m_grid->currentRow());
            return true;
        }
        // The list never grows: no new row past the last one.
        if (k == Qt::Key_Insert)
            return true;
        if ((k == Qt::Key_Down || k == Qt::Key_Tab) && m_grid->currentRow() == m_grid->rowCount() - 1)
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

QStringList FMarcados(const std::vector<LinhaPermissao> &dados)
{
    QStringList r;
    for (const LinhaPermissao &l : dados)
        if (l.marcador == QLatin1String("M"))
            r << l.usuario;
    return r;
}

} // namespace seguranca
