#include "ImportaListaEscolar.h"

#include "products/ui/PesqProduto.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

enum Coluna
{
    ColCod = 0,
    ColDesc,
    ColGrade,
    ColQtd,
    ColUnid,
    ColPreco,
    ColTotal
};

QPushButton *botao(QWidget *pai, const char *nome, const char *legenda)
{
    auto *b = new QPushButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QLineEdit *campoCodigo(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(8);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), e));
    return e;
}

QLineEdit *somenteLeitura(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QString celula(const QTableWidget *g, int r, int c)
{
    const QTableWidgetItem *i = g->item(r, c);
    return i ? i->text() : QString();
}

bool ehEnter(QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent *>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// Only digits and "," in a quantity cell.
class DelegadoLista : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(pai, o, i);
        if (auto *e = qobject_cast<QLineEdit *>(w); e && i.column() == ColQtd)
            e->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
        return w;
    }
};

} // namespace

TFImportaListaEscolar::TFImportaListaEscolar(db::Conexao &conexao, const shell::Sessao &sessao,
                                             int opcaoPreco, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_param(FCarregaParametrosListaEscolar(conexao, sessao)),
      m_opcaoPreco(opcaoPreco)
{
    setObjectName(QStringLiteral("FImportaListaEscolar"));
    setWindowTitle(S("Importação de Lista de Vendas"));
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(S("Código da Lista"), this));
    CodLista = campoCodigo(this, "CodLista");
    CodLista->setMaximumWidth(110);
    topo->addWidget(CodLista);
    BtPesquisar = botao(this, "BtPesquisar", "&Pesquisar");
    topo->addWidget(BtPesquisar);
    topo->addStretch(1);
    raiz->addLayout(topo);

    Grid = new QTableWidget(1, 7, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({S("Código"), S("Descrição"), S("Grade"), S("Quantidade"), S("Unid."),
                                     S("Preço Unit."), S("Total Item")});
    QFont negrito = Grid->horizontalHeader()->font();
    negrito.setBold(true);
    Grid->horizontalHeader()->setFont(negrito);
    Grid->verticalHeader()->hide();
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    Grid->setItemDelegate(new DelegadoLista(Grid));
    Grid->setColumnHidden(ColGrade, !m_param.controleGrade);
    Grid->installEventFilter(this);
    // Enter that ends a cell's editing moves on as Enter on the grid does.
    connect(Grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this, [this] { enterNaGrade(); });
            });
    connect(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        if (i->column() == ColQtd)
            totais();
    });
    raiz->addWidget(Grid, 1);

    auto *baixo = new QHBoxLayout;
    baixo->addWidget(new QLabel(S("[Delete] - Exclui item da lista"), this));
    baixo->addWidget(new QLabel(S("[Insert] - Inclui linha no grid"), this));
    baixo->addStretch(1);
    baixo->addWidget(new QLabel(S("Número de Itens"), this));
    NumeroItens = somenteLeitura(this, "NumeroItens");
    NumeroItens->setAlignment(Qt::AlignRight);
    NumeroItens->setMaximumWidth(110);
    baixo->addWidget(NumeroItens);
    baixo->addWidget(new QLabel(S("Total do Orçamento"), this));
    TotalOrcamento = somenteLeitura(this, "TotalOrcamento");
    TotalOrcamento->setAlignment(Qt::AlignRight);
    TotalOrcamento->setMaximumWidth(130);
    baixo->addWidget(TotalOrcamento);
    raiz->addLayout(baixo);

    auto *botoes = new QHBoxLayout;
    BtRestaurar = botao(this, "BtRestaurar", "&Restaurar Lista");
    BtImportar = botao(this, "BtImportar", "&Importar");
    BtLimpar = botao(this, "BtLimpar", "Li&mpar");
    BtSair = botao(this, "BtSair", "&Sair");
    botoes->addStretch(1);
    for (QPushButton *b : {BtRestaurar, BtImportar, BtLimpar, BtSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(BtPesquisar, &QPushButton::clicked, this, &TFImportaListaEscolar::pesquisar);
    connect(BtRestaurar, &QPushButton::clicked, this, [this] {
        if (codigoListaEnter())
            Grid->setFocus();
    });
    connect(BtImportar, &QPushButton::clicked, this, &TFImportaListaEscolar::importar);
    connect(BtLimpar, &QPushButton::clicked, this, &TFImportaListaEscolar::limpar);
    connect(BtSair, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    connect(CodLista, &QLineEdit::textEdited, this, [this] { esvazia(); });
    CodLista->installEventFilter(this);
    auto *teclado = new shell::TecladoDialogo(this);
    (void)teclado;
    pesquisaLista = [this] { return TFPesqListaEscolar::FPesquisaLista(m_conexao, this); };
    escolheGrade = [this](const QString &cod) { return TFRetornaGrade::FRetornaGrade(m_conexao, cod, this); };
    resize(900, 520);
    esvazia();
}

std::optional<TListaEscolar> TFImportaListaEscolar::FImportaLista(db::Conexao &conexao,
                                                                  const shell::Sessao &sessao, int opcaoPreco,
                                                                  QWidget *parent)
{
    TFImportaListaEscolar d(conexao, sessao, opcaoPreco, parent);
    d.exec();
    return d.resultado();
}

std::vector<LinhaListaEscolar> TFImportaListaEscolar::linhas() const
{
    std::vector<LinhaListaEscolar> v;
    for (int r = 0; r < Grid->rowCount(); ++r)
        v.push_back({celula(Grid, r, ColCod), celula(Grid, r, ColDesc), celula(Grid, r, ColGrade),
                     celula(Grid, r, ColQtd), celula(Grid, r, ColUnid), celula(Grid, r, ColPreco),
                     celula(Grid, r, ColTotal)});
    return v;
}

void TFImportaListaEscolar::poeLinha(int r, const LinhaListaEscolar &l)
{
    const QSignalBlocker b(Grid);
    const QString textos[] = {l.codigo, l.descricao, l.grade, l.quantidade, l.unidade, l.precoUnit, l.total};
    for (int c = 0; c < 7; ++c) {
        auto *i = new QTableWidgetItem(textos[c]);
        const bool editavel = c == ColCod || c == ColQtd || (c == ColGrade && m_param.controleGrade);
        if (!editavel)
            i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        if (c == ColQtd || c == ColPreco || c == ColTotal)
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(r, c, i);
    }
}

void TFImportaListaEscolar::esvazia()
{
    Grid->setRowCount(1);
    poeLinha(0, {});
    NumeroItens->setText(S("0,00"));
    TotalOrcamento->setText(S("0,00"));
}

void TFImportaListaEscolar::carrega()
{
    QStringList avisos;
    const auto v = FCarregaListaEscolar(m_conexao, m_param, CodLista->text().toInt(), m_opcaoPreco, &avisos);
    Grid->setRowCount(std::max<int>(1, int(v.size())));
    poeLinha(0, {});
    for (int r = 0; r < int(v.size()); ++r)
        poeLinha(r, v[std::size_t(r)]);
    for (const QString &a : avisos)
        shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"), a);
    totais();
}

bool TFImportaListaEscolar::codigoListaEnter()
{
    if (CodLista->text().trimmed().isEmpty()) {
        pesquisar();
        return false;
    }
    if (!FExisteListaEscolar(m_conexao, CodLista->text().toInt())) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), kMsgListaNaoEncontrada);
        CodLista->clear();
        esvazia();
        CodLista->setFocus();
        return false;
    }
    carrega();
    return true;
}

void TFImportaListaEscolar::pesquisar()
{
    const int id = pesquisaLista ? pesquisaLista() : 0;
    if (id <= 0)
        return;
    CodLista->setText(QString::number(id));
    carrega();
    Grid->setFocus();
    Grid->setCurrentCell(0, ColCod);
}

void TFImportaListaEscolar::totais()
{
    auto v = linhas();
    NumeroItens->setText(shell::FFormataNumero(S("###,##0.00"), FNumeroItens(v)).trimmed());
    const Decimal total = FTotalOrcamento(m_param, v);
    const QSignalBlocker b(Grid);
    for (int r = 0; r < int(v.size()); ++r)
        if (QTableWidgetItem *i = Grid->item(r, ColTotal))
            i->setText(v[std::size_t(r)].total);
    TotalOrcamento->setText(shell::FFormataNumero(S("###,##0.00"), total).trimmed());
}

bool TFImportaListaEscolar::mostra(const shell::Recusa &r, int linha, int coluna)
{
    if (r.aceita())
        return true;
    shell::mostraMensagem(r.tipo, r.tipo == shell::TipoMensagem::Informacao ? S("Informação") : S("Atenção"),
                          r.texto);
    Grid->setCurrentCell(linha, coluna);
    Grid->setFocus();
    return false;
}

void TFImportaListaEscolar::enterNaGrade()
{
    const int r = Grid->currentRow(), c = Grid->currentColumn();
    if (r < 0)
        return;
    auto v = linhas();
    LinhaListaEscolar &l = v[std::size_t(r)];
    auto falha = [&](const shell::Recusa &x, int coluna) {
        poeLinha(r, l);
        totais();
        return !mostra(x, r, coluna);
    };
    if (c == ColQtd) {
        if (const shell::Recusa x = FValidaQuantidadeLinha(m_conexao, m_param, l); falha(x, ColQtd))
            return;
    } else if (c == ColGrade) {
        if (const shell::Recusa x = FValidaProdutoLinha(m_conexao, m_param, l); falha(x, ColCod))
            return;
        if (l.grade.trimmed().isEmpty() && !l.codigo.isEmpty())
            l.grade = escolheGrade ? escolheGrade(l.codigo) : QString();
        else if (const shell::Recusa x = FValidaGradeLinha(m_conexao, m_param, l); falha(x, ColGrade))
            return;
        if (const shell::Recusa x = FProdutoRepetido(m_param, v, r); x.recusada()) {
            l = {};
            falha(x, ColCod);
            return;
        }
    } else if (c == ColCod) {
        if (l.codigo.trimmed().isEmpty()) {
            const auto escolhido = produtos::FPesquisaProduto(this, &m_conexao);
            if (!escolhido)
                return;
            l.codigo = escolhido->codProd;
        }
        if (const shell::Recusa x = FValidaProdutoLinha(m_conexao, m_param, l); falha(x, ColCod))
            return;
        bool semGrade = true;
        {
            const GradesDoProduto g = FGradesDoProduto(m_conexao, l.codigo);
            semGrade = g.semDialogo && *g.semDialogo == kGradePadraoLista;
        }
        l.grade = semGrade ? kGradePadraoLista : QString();
        if (!m_param.controleGrade)
            if (const shell::Recusa x = FProdutoRepetido(m_param, v, r); x.recusada()) {
                l = {};
                falha(x, ColCod);
                return;
            }
    }
    poeLinha(r, l);
    totais();
    int proxima = c + 1;
    while (proxima < 7 &&
           (Grid->isColumnHidden(proxima) || !(Grid->item(r, proxima)->flags() & Qt::ItemIsEditable)))
        ++proxima;
    if (proxima < 7) {
        Grid->setCurrentCell(r, proxima);
        return;
    }
    if (l.vazia()) {
        Grid->setCurrentCell(r, ColCod);
        return;
    }
    if (r == Grid->rowCount() - 1) {
        Grid->setRowCount(r + 2);
        poeLinha(r + 1, {});
    }
    Grid->setCurrentCell(r + 1, ColCod);
}

void TFImportaListaEscolar::insere()
{
    const int u = Grid->rowCount() - 1;
    if (!celula(Grid, u, ColCod).trimmed().isEmpty() || !celula(Grid, u, ColDesc).trimmed().isEmpty()) {
        Grid->setRowCount(u + 2);
        poeLinha(u + 1, {});
        Grid->setCurrentCell(u + 1, ColCod);
    }
}

void TFImportaListaEscolar::exclui()
{
    if (Grid->rowCount() == 1 && linhas().front().vazia())
        return;
    if (!shell::confirma(S("Confirmação"), S("Confirma exclusão do item?")))
        return;
    if (Grid->rowCount() == 1)
        poeLinha(0, {});
    else
        Grid->removeRow(Grid->currentRow());
    Grid->setCurrentCell(Grid->rowCount() - 1, ColCod);
    totais();
}

void TFImportaListaEscolar::limpar()
{
    if (!shell::confirma(S("Atenção"), S("Deseja limpar a lista atual?")))
        return;
    CodLista->clear();
    esvazia();
    CodLista->setFocus();
}

void TFImportaListaEscolar::importar()
{
    auto v = linhas();
    ResultadoImportacao r = FImportaLinhas(m_conexao, m_param, v);
    for (int i = 0; i < int(v.size()); ++i)
        poeLinha(i, v[std::size_t(i)]);
    if (!mostra(r, std::max(0, r.linha), ColCod))
        return;
    m_resultado = std::move(r.lista);
    accept();
}

void TFImportaListaEscolar::reject()
{
    if (!CodLista->text().trimmed().isEmpty()) {
        limpar();
        return;
    }
    QDialog::reject();
}

void TFImportaListaEscolar::larguras()
{
    // The description (and grade) take what the fixed columns leave; set before the first show, a
    // width read off the viewport is the unlaid one and clipped every code and description.
    QHeaderView *h = Grid->horizontalHeader();
    h->setSectionResizeMode(ColDesc, QHeaderView::Stretch);
    h->setSectionResizeMode(ColGrade,
                            m_param.controleGrade ? QHeaderView::Stretch : QHeaderView::Interactive);
    Grid->setColumnWidth(ColCod, 80);
    Grid->setColumnWidth(ColQtd, 90);
    Grid->setColumnWidth(ColUnid, 50);
    Grid->setColumnWidth(ColPreco, 100);
    Grid->setColumnWidth(ColTotal, 110);
}

void TFImportaListaEscolar::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    larguras();
}

bool TFImportaListaEscolar::eventFilter(QObject *o, QEvent *e)
{
    if (o == CodLista && ehEnter(e)) {
        if (codigoListaEnter()) {
            Grid->setFocus();
            Grid->setCurrentCell(0, ColCod);
        }
        return true;
    }
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter in an open cell comes on here from the editor; the delegate's closing moves on with
            // the typed text (above). Taken here too, the row was checked with the old value and the
            // next, empty one opened the product search.
            if (Grid->indexWidget(Grid->currentIndex()))
                return true;
            enterNaGrade();
            return true;
        }
        if (k == Qt::Key_Insert) {
            insere();
            return true;
        }
        if (k == Qt::Key_Delete) {
            exclui();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- searches ----

TFPesqCadastroLista::TFPesqCadastroLista(db::Conexao &conexao, Tipo tipo, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_tipo(tipo)
{
    const bool escola = tipo == Tipo::Escola;
    setWindowTitle(escola                ? S("Pesquisa Escola")
                   : tipo == Tipo::Turma ? S("Pesquisa Turma")
                                         : S("Pesquisa Tipo de Lista Escolar"));
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(escola ? S("Digite Parte do Nome a Ser Pesquisado")
                                      : S("Digite Parte da Descrição a Ser Pesquisada"),
                               this));
    auto *linha = new QHBoxLayout;
    Texto = new QLineEdit(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    connect(Texto, &QLineEdit::textEdited, Texto, [this](const QString &t) {
        const int pos = Texto->cursorPosition();
        Texto->setText(t.toUpper());
        Texto->setCursorPosition(pos);
    });
    linha->addWidget(Texto, 1);
    auto *busca = botao(this, "BtPesquisar", "&Pesquisar");
    linha->addWidget(busca);
    raiz->addLayout(linha);
    if (escola) {
        auto *grupo = new QGroupBox(S("Buscar Por"), this);
        auto *g = new QHBoxLayout(grupo);
        PorFantasia = new QRadioButton(S("Nome Fantasia"), grupo);
        PorRazao = new QRadioButton(S("Razão Social"), grupo);
        PorBairro = new QRadioButton(S("Bairro"), grupo);
        PorFantasia->setChecked(true);
        for (QRadioButton *b : {PorFantasia, PorRazao, PorBairro})
            g->addWidget(b);
        raiz->addWidget(grupo);
    }
    Grid = new QTableWidget(0, escola ? 6 : 2, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels(escola ? QStringList{S("Razão Social"), S("Nome Fantasia"), S("Endereço"),
                                                         S("Bairro"), S("Cidade"), S("UF")}
                                    : tipo == Tipo::Turma ? QStringList{S("Código"), S("Turma")}
                                                          : QStringList{S("Código"), S("Tipo Lista")});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The names take the room; a school's two-letter state needs little.
    if (escola) {
        const int larguras[] = {0, 160, 160, 110, 110, 40};
        for (int c = 1; c < 6; ++c)
            Grid->setColumnWidth(c, larguras[c]);
        Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    } else {
        Grid->setColumnWidth(0, 80);
        Grid->horizontalHeader()->setStretchLastSection(true);
    }
    Grid->verticalHeader()->hide();
    Grid->installEventFilter(this);
    raiz->addWidget(Grid, 1);
    auto *botoes = new QDialogButtonBox(this);
    auto *ok = botoes->addButton(S("OK"), QDialogButtonBox::AcceptRole);
    auto *cancela = botoes->addButton(S("Cancelar"), QDialogButtonBox::RejectRole);
    ok->setAutoDefault(false);
    cancela->setAutoDefault(false);
    raiz->addWidget(botoes);
    connect(busca, &QPushButton::clicked, this, &TFPesqCadastroLista::pesquisar);
    connect(ok, &QPushButton::clicked, this, &TFPesqCadastroLista::escolhe);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TFPesqCadastroLista::escolhe);
    Texto->installEventFilter(this);
    new shell::TecladoDialogo(this);
    resize(escola ? 760 : 480, 420);
}

int TFPesqCadastroLista::FPesquisa(db::Conexao &conexao, Tipo tipo, QWidget *parent)
{
    TFPesqCadastroLista d(conexao, tipo, parent);
    d.exec();
    return d.escolhido();
}

void TFPesqCadastroLista::pesquisar()
{
    const QString t = Texto->text();
    if (m_tipo == Tipo::Escola)
        m_linhas = FPesquisaEscolas(m_conexao,
                                    PorRazao->isChecked()    ? BuscaEscola::RazaoSocial
                                    : PorBairro->isChecked() ? BuscaEscola::Bairro
                                                             : BuscaEscola::NomeFantasia,
                                    t);
    else if (m_tipo == Tipo::Turma)
        m_linhas = FPesquisaTurmas(m_conexao, t);
    else
        m_linhas = FPesquisaTiposLista(m_conexao, t);
    Grid->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < int(m_linhas.size()); ++r)
        for (int c = 0; c < m_linhas[std::size_t(r)].colunas.size(); ++c)
            Grid->setItem(r, c, new QTableWidgetItem(m_linhas[std::size_t(r)].colunas[c]));
    if (!m_linhas.empty()) {
        Grid->setFocus();
        Grid->setCurrentCell(0, 0);
    }
}

void TFPesqCadastroLista::escolhe()
{
    const int r = Grid->currentRow();
    if (r < 0 || r >= int(m_linhas.size())) {
        reject();
        return;
    }
    m_escolhido = m_linhas[std::size_t(r)].id;
    accept();
}

bool TFPesqCadastroLista::eventFilter(QObject *o, QEvent *e)
{
    if (o == Texto && ehEnter(e)) {
        pesquisar();
        return true;
    }
    if (o == Grid && ehEnter(e)) {
        escolhe();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

TFPesqListaEscolar::TFPesqListaEscolar(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao)
{
    setWindowTitle(S("Pesquisar Lista de Vendas"));
    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QGridLayout;
    int linha = 0;
    for (auto [rotulo, campo, nome] :
         {std::tuple{"Escola", &Escola, &NomeEscola}, std::tuple{"Turma", &Turma, &NomeTurma},
          std::tuple{"Tipo", &Tipo, &NomeTipo}}) {
        campos->addWidget(new QLabel(QString::fromUtf8(rotulo), this), linha, 0);
        *campo = campoCodigo(this, rotulo);
        (*campo)->setMaximumWidth(100);
        campos->addWidget(*campo, linha, 1);
        *nome = somenteLeitura(this, "Nome");
        campos->addWidget(*nome, linha, 2);
        QLineEdit *n = *nome;
        connect(*campo, &QLineEdit::textChanged, n, [n] { n->clear(); });
        (*campo)->installEventFilter(this);
        ++linha;
    }
    auto *busca = botao(this, "BtPesquisar", "&Pesquisar");
    campos->addWidget(busca, 2, 3);
    raiz->addLayout(campos);
    Grid = new QTableWidget(0, 4, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({S("Código"), S("Escola"), S("Turma"), S("Tipo Lista")});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setColumnWidth(0, 70);
    Grid->setColumnWidth(2, 150);
    Grid->setColumnWidth(3, 170);
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Grid->verticalHeader()->hide();
    Grid->installEventFilter(this);
    raiz->addWidget(Grid, 1);
    auto *botoes = new QDialogButtonBox(this);
    auto *ok = botoes->addButton(S("OK"), QDialogButtonBox::AcceptRole);
    auto *cancela = botoes->addButton(S("Cancelar"), QDialogButtonBox::RejectRole);
    ok->setAutoDefault(false);
    cancela->setAutoDefault(false);
    raiz->addWidget(botoes);
    connect(busca, &QPushButton::clicked, this, &TFPesqListaEscolar::pesquisar);
    connect(ok, &QPushButton::clicked, this, &TFPesqListaEscolar::escolhe);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TFPesqListaEscolar::escolhe);
    new shell::TecladoDialogo(this);
    pesquisaCadastro = [this](TFPesqCadastroLista::Tipo t) {
        return TFPesqCadastroLista::FPesquisa(m_conexao, t, this);
    };
    resize(720, 420);
}

int TFPesqListaEscolar::FPesquisaLista(db::Conexao &conexao, QWidget *parent)
{
    TFPesqListaEscolar d(conexao, parent);
    d.exec();
    return d.escolhido();
}

bool TFPesqListaEscolar::validaCampo(QLineEdit *campo, bool vazioPesquisa)
{
    const TFPesqCadastroLista::Tipo tipo = campo == Escola  ? TFPesqCadastroLista::Tipo::Escola
                                           : campo == Turma ? TFPesqCadastroLista::Tipo::Turma
                                                            : TFPesqCadastroLista::Tipo::TipoLista;
    QLineEdit *nome = campo == Escola ? NomeEscola : campo == Turma ? NomeTurma : NomeTipo;
    int id = 0;
    if (campo->text().trimmed().isEmpty()) {
        if (!vazioPesquisa)
            return true;
        id = pesquisaCadastro ? pesquisaCadastro(tipo) : 0;
        if (id <= 0)
            return true;
    } else {
        id = campo->text().toInt();
        if (id <= 0)
            return false;
    }
    const QString n = tipo == TFPesqCadastroLista::Tipo::Escola  ? FNomeEscola(m_conexao, id)
                      : tipo == TFPesqCadastroLista::Tipo::Turma ? FNomeTurma(m_conexao, id)
                                                                 : FNomeTipoLista(m_conexao, id);
    if (n.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), S("Código não encontrado."));
        campo->setFocus();
        return false;
    }
    campo->setText(QString::number(id));
    nome->setText(n);
    return true;
}

void TFPesqListaEscolar::pesquisar()
{
    for (QLineEdit *c : {Escola, Turma, Tipo})
        if (!validaCampo(c, false))
            return;
    m_linhas =
        FPesquisaListas(m_conexao, Escola->text().toInt(), Turma->text().toInt(), Tipo->text().toInt());
    Grid->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < int(m_linhas.size()); ++r)
        for (int c = 0; c < 4; ++c)
            Grid->setItem(r, c, new QTableWidgetItem(m_linhas[std::size_t(r)].colunas[c]));
    if (m_linhas.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"),
                              S("Nenhuma lista de vendas foi encontrada."));
        return;
    }
    Grid->setFocus();
    Grid->setCurrentCell(0, 0);
}

void TFPesqListaEscolar::escolhe()
{
    const int r = Grid->currentRow();
    if (r < 0 || r >= int(m_linhas.size())) {
        reject();
        return;
    }
    m_escolhido = m_linhas[std::size_t(r)].id;
    accept();
}

bool TFPesqListaEscolar::eventFilter(QObject *o, QEvent *e)
{
    if (ehEnter(e)) {
        if (o == Grid) {
            escolhe();
            return true;
        }
        if (auto *c = qobject_cast<QLineEdit *>(o); c == Escola || c == Turma || c == Tipo) {
            if (validaCampo(c, true))
                focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TFRetornaGrade::TFRetornaGrade(db::Conexao &conexao, const QString &codProd, const GradesDoProduto &grades,
                               QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_codProd(codProd)
{
    setWindowTitle(S("Grade do produto"));
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(S("Grade"), this));
    auto *linha = new QHBoxLayout;
    Grade = new QComboBox(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setMaxVisibleItems(7);
    Grade->addItems(grades.itens);
    // The text put together in the panel need not be an item's own wording.
    Grade->setEditable(true);
    Grade->lineEdit()->setReadOnly(true);
    Grade->setCurrentIndex(grades.itens.isEmpty() ? -1 : 0);
    linha->addWidget(Grade, 1);
    BtSubGrade = botao(this, "BtSubGrade", "F7");
    BtSubGrade->setToolTip(S("Formata a grade composta"));
    BtSubGrade->setEnabled(grades.composta);
    BtSubGrade->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(BtSubGrade);
    raiz->addLayout(linha);

    auto *painel = new QGroupBox(S("Grade Sub-Dividida"), this);
    PainelSubGrade = painel;
    auto *p = new QGridLayout(painel);
    p->addWidget(new QLabel(S("Inicial"), painel), 0, 0);
    p->addWidget(new QLabel(S("Final"), painel), 0, 1);
    const SubGradesDoProduto sub =
        grades.composta ? FSubGradesDoProduto(conexao, codProd) : SubGradesDoProduto{};
    Inicial = new QListWidget(painel);
    Inicial->setObjectName(QStringLiteral("Inicial"));
    Inicial->addItems(sub.inicial);
    Final = new QListWidget(painel);
    Final->setObjectName(QStringLiteral("Final"));
    Final->addItems(sub.final);
    p->addWidget(Inicial, 1, 0);
    p->addWidget(Final, 1, 1);
    auto *bp = new QHBoxLayout;
    bp->addStretch(1);
    BtOkSubGrade = botao(painel, "BtOkSubGrade", "OK");
    BtCancelaSubGrade = botao(painel, "BtCancelaSubGrade", "Cancelar");
    bp->addWidget(BtOkSubGrade);
    bp->addWidget(BtCancelaSubGrade);
    p->addLayout(bp, 2, 0, 1, 2);
    painel->hide();
    raiz->addWidget(painel, 1);

    auto *botoes = new QDialogButtonBox(this);
    BtOk = botoes->addButton(S("OK"), QDialogButtonBox::AcceptRole);
    auto *cancela = botoes->addButton(S("Cancelar"), QDialogButtonBox::RejectRole);
    BtOk->setAutoDefault(false);
    cancela->setAutoDefault(false);
    raiz->addWidget(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtSubGrade, &QPushButton::clicked, this, &TFRetornaGrade::abreSubGrade);
    connect(BtOkSubGrade, &QPushButton::clicked, this, &TFRetornaGrade::confirmaSubGrade);
    connect(BtCancelaSubGrade, &QPushButton::clicked, this, &TFRetornaGrade::cancelaSubGrade);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->tecla(Qt::Key_F7, BtSubGrade);
    teclado->tecla(Inicial, Qt::Key_Return, [this] { return saiLista(Inicial); });
    teclado->tecla(Final, Qt::Key_Return, [this] { return saiLista(Final); });
    // Esc with the panel open drops what it put together, then leaves.
    teclado->esc([this] {
        if (PainelSubGrade->isVisible())
            cancelaSubGrade();
        reject();
    });
    resize(420, 130);
}

void TFRetornaGrade::abreSubGrade()
{
    if (!BtSubGrade->isEnabled())
        return;
    m_textoAnterior = Grade->currentText();
    PainelSubGrade->show();
    resize(width(), std::max(height(), 330));
    Inicial->setFocus();
    if (!Inicial->currentItem() && Inicial->count() > 0)
        Inicial->setCurrentRow(0);
}

bool TFRetornaGrade::saiLista(QListWidget *lista)
{
    // Leaving a list asks for its choice; both choices make the grade's text.
    if (!lista->currentItem())
        return true;
    if (Inicial->currentItem() && Final->currentItem())
        Grade->setEditText(FTextoSubGrades(Inicial->currentItem()->text(), Final->currentItem()->text()));
    if (lista == Inicial) {
        Final->setFocus();
        if (!Final->currentItem() && Final->count() > 0)
            Final->setCurrentRow(0);
    } else {
        BtOkSubGrade->setFocus();
    }
    return true;
}

void TFRetornaGrade::confirmaSubGrade()
{
    if (!FExisteComposicaoGrade(m_conexao, m_codProd, Grade->currentText())) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação!"), kMsgComposicaoInexistente);
        Inicial->setFocus();
        return;
    }
    // The item of the grade chosen, so the list shows it as its own.
    const int i = Grade->findText(Grade->currentText().left(4), Qt::MatchStartsWith);
    const QString texto = Grade->currentText();
    if (i >= 0)
        Grade->setCurrentIndex(i);
    Grade->setEditText(texto);
    fechaSubGrade();
    BtOk->setFocus();
}

void TFRetornaGrade::fechaSubGrade()
{
    // The dialog goes back to its own height, the list and the buttons together again.
    PainelSubGrade->hide();
    layout()->activate();
    resize(width(), minimumSizeHint().height());
}

void TFRetornaGrade::cancelaSubGrade()
{
    Grade->setEditText(m_textoAnterior);
    fechaSubGrade();
    Grade->setFocus();
}

QString TFRetornaGrade::FRetornaGrade(db::Conexao &conexao, const QString &codProd, QWidget *parent)
{
    const GradesDoProduto g = FGradesDoProduto(conexao, codProd);
    if (g.recusa.recusada())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"), g.recusa.texto);
    if (g.semDialogo)
        return *g.semDialogo;
    TFRetornaGrade d(conexao, codProd, g, parent);
    return d.exec() == QDialog::Accepted ? d.Grade->currentText() : QString();
}

} // namespace pdv
