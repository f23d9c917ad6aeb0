#include "purchases/entrada/ui/LancaGrade.h"

#include "purchases/entrada/MensagensSeries.h"
#include "purchases/entrada/ui/GradeDigitavel.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QPushButton *botao(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QLabel *rotulo(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

TFLancaGrade::TFLancaGrade(db::Conexao &conexao, const shell::Sessao &sessao, const ArgumentosGrade &args,
                           const QStringList &listaGrades, QWidget *pai)
    : QDialog(pai),
      m_l(std::make_unique<LancamentoGrades>(conexao, sessao, args, listaGrades, FParametrosGrade(conexao)))
{
    setObjectName(QStringLiteral("FLancaGrade"));
    setWindowTitle(S(kTituloLancaGradePadrao));
    lbProduto = new QLabel(this);
    lbProduto->setObjectName(QStringLiteral("lbProduto"));

    gbGrade = new QGroupBox(this);
    gbGrade->setObjectName(QStringLiteral("gbGrade"));
    GridGrade = new GradeDigitavel(0, 3, gbGrade);
    GridGrade->setObjectName(QStringLiteral("GridGrade"));
    GridGrade->setHorizontalHeaderLabels(
        {QStringLiteral("Grade"), QStringLiteral("Estoque"), QStringLiteral("Qtde")});
    GridGrade->setColumnWidth(0, 246);
    GridGrade->setColumnWidth(1, 113);
    GridGrade->setColumnWidth(2, 94);
    GridGrade->setMinimumSize(480, 220);
    GridGrade->aoEnter = [this] { enterNaGrade(); };
    GridGrade->podeEditar = [](int, int coluna) { return coluna == 2; };
    connect(GridGrade, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
        if (!m_mostrando && it->column() == 2)
            m_l->defineQtde(it->row(), it->text());
    });
    lbLancar = rotulo(gbGrade, "lbLancar");
    lbLancado = rotulo(gbGrade, "lbLancado");
    lbEstoque = rotulo(gbGrade, "lbEstoque");
    auto *totais = new QGridLayout;
    totais->addWidget(new QLabel(QStringLiteral("Total a lançar"), gbGrade), 0, 0);
    totais->addWidget(lbLancar, 0, 1);
    totais->addWidget(new QLabel(QStringLiteral("Total lançado"), gbGrade), 1, 0);
    totais->addWidget(lbLancado, 1, 1);
    totais->addWidget(new QLabel(QStringLiteral("Total estoque"), gbGrade), 2, 0);
    totais->addWidget(lbEstoque, 2, 1);
    totais->setRowStretch(3, 1);
    auto *lg = new QHBoxLayout(gbGrade);
    lg->addWidget(GridGrade, 1);
    lg->addLayout(totais);

    gbGradeSub = new QGroupBox(this);
    gbGradeSub->setObjectName(QStringLiteral("gbGradeSub"));
    Lista1 = new QListWidget(gbGradeSub);
    Lista1->setObjectName(QStringLiteral("Lista1"));
    Lista2 = new QListWidget(gbGradeSub);
    Lista2->setObjectName(QStringLiteral("Lista2"));
    ListaGP = new QListWidget(gbGradeSub);
    ListaGP->setObjectName(QStringLiteral("ListaGP"));
    Resultado = new QLineEdit(gbGradeSub);
    Resultado->setObjectName(QStringLiteral("Resultado"));
    Quantidade = new QLineEdit(gbGradeSub);
    Quantidade->setObjectName(QStringLiteral("Quantidade"));
    lbTotalSubLancado = rotulo(gbGradeSub, "lbTotalSubLancado");
    btOkSub = botao(gbGradeSub, "btOkSub", "F12");
    btCancelSub = botao(gbGradeSub, "btCancelSub", "ESC");
    auto *ls = new QGridLayout(gbGradeSub);
    ls->addWidget(new QLabel(QStringLiteral("Inicial"), gbGradeSub), 0, 0);
    ls->addWidget(new QLabel(QStringLiteral("Final"), gbGradeSub), 0, 1);
    ls->addWidget(new QLabel(QStringLiteral("Grades Selecionadas"), gbGradeSub), 0, 2);
    ls->addWidget(Lista1, 1, 0);
    ls->addWidget(Lista2, 1, 1);
    ls->addWidget(ListaGP, 1, 2);
    auto *escolha = new QHBoxLayout;
    escolha->addWidget(new QLabel(QStringLiteral("Grade (F2)"), gbGradeSub));
    escolha->addWidget(Resultado, 1);
    escolha->addWidget(new QLabel(QStringLiteral("Qtde"), gbGradeSub));
    escolha->addWidget(Quantidade);
    escolha->addWidget(new QLabel(QStringLiteral("Total lançado:"), gbGradeSub));
    escolha->addWidget(lbTotalSubLancado);
    escolha->addWidget(btOkSub);
    escolha->addWidget(btCancelSub);
    ls->addLayout(escolha, 2, 0, 1, 3);

    lbObs = new QLabel(this);
    lbObs->setObjectName(QStringLiteral("lbObs"));
    BtOk = botao(this, "BtOk", "&Ok");
    BtLimpar = botao(this, "BtLimpar", "&Limpar");
    BtSair = botao(this, "BtSair", "&Sair");
    BarraStatus = new QLabel(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(lbObs, 1);
    rodape->addWidget(BtOk);
    rodape->addWidget(BtLimpar);
    rodape->addWidget(BtSair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    layout->addWidget(lbProduto);
    layout->addWidget(gbGrade, 1);
    layout->addWidget(gbGradeSub, 1);
    layout->addLayout(rodape);
    layout->addWidget(BarraStatus);

    connect(BtOk, &QPushButton::clicked, this, &TFLancaGrade::btOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, [this] {
        m_l->btLimparClick();
        mostra();
    });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btOkSub, &QPushButton::clicked, this, &TFLancaGrade::btOkSubClick);
    connect(btCancelSub, &QPushButton::clicked, this, [this] {
        m_l->btCancelSub();
        mostra();
        Resultado->setFocus();
    });
    const auto escolheInicial = [this] {
        m_l->escolheInicial(Lista1->currentRow());
        mostra();
        focaDoModelo();
    };
    const auto escolheFinal = [this] {
        m_l->escolheFinal(Lista2->currentRow());
        mostra();
        focaDoModelo();
    };
    connect(Lista1, &QListWidget::itemDoubleClicked, this, escolheInicial);
    connect(Lista2, &QListWidget::itemDoubleClicked, this, escolheFinal);
    const auto remove = [this] {
        m_l->removeSub(ListaGP->currentRow());
        mostra();
    };
    connect(ListaGP, &QListWidget::itemDoubleClicked, this, remove);
    for (QListWidget *l : {Lista1, Lista2})
        connect(l, &QListWidget::currentRowChanged, this,
                [this] { BarraStatus->setText(S(kDicaIncluirLista)); });
    connect(ListaGP, &QListWidget::currentRowChanged, this,
            [this] { BarraStatus->setText(S(kDicaRetirarLista)); });

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->livre(GridGrade)
        .tecla(Lista1, Qt::Key_Return,
               [escolheInicial] {
                   escolheInicial();
                   return true;
               })
        .tecla(Lista2, Qt::Key_Return,
               [escolheFinal] {
                   escolheFinal();
                   return true;
               })
        .tecla(ListaGP, Qt::Key_Return,
               [remove] {
                   remove();
                   return true;
               })
        .tecla(ListaGP, Qt::Key_Delete,
               [remove] {
                   remove();
                   return true;
               })
        .tecla(Resultado, Qt::Key_Return,
               [this] {
                   m_l->resultado = Resultado->text();
                   std::vector<shell::Aviso> avisos;
                   const shell::Recusa r = m_l->resultadoExit(avisos);
                   shell::mostraAvisos(avisos);
                   mostra();
                   if (shell::mostraRecusa(this, r))
                       Quantidade->setFocus();
                   return true;
               })
        .tecla(Quantidade, Qt::Key_Return,
               [this] {
                   m_l->resultado = Resultado->text();
                   m_l->quantidadeSub = Quantidade->text();
                   std::vector<shell::Aviso> avisos;
                   const shell::Recusa r = m_l->adicionaSub(avisos);
                   shell::mostraAvisos(avisos);
                   mostra();
                   if (shell::mostraRecusa(this, r))
                       Resultado->setFocus();
                   return true;
               })
        .tecla(Qt::Key_F2,
               [this] {
                   if (m_l->modo() != LancamentoGrades::Modo::SubGrade)
                       return false;
                   Resultado->setFocus();
                   return true;
               })
        .tecla(Qt::Key_F12,
               [this] {
                   if (m_l->modo() != LancamentoGrades::Modo::SubGrade)
                       return false;
                   btOkSubClick();
                   return true;
               })
        .esc([this] {
            if (m_l->modo() != LancamentoGrades::Modo::SubGrade) {
                reject();
            } else if (!Resultado->text().trimmed().isEmpty()) {
                Resultado->clear();
                m_l->resultado.clear();
            } else if (m_l->selecionadas.isEmpty()) {
                reject();
            } else {
                m_l->btCancelSub();
                mostra();
            }
        });
    Resultado->setMaxLength(4);
    mostra();
    focaDoModelo();
    resize(760, 480);
}

TFLancaGrade::~TFLancaGrade() = default;

std::optional<QStringList> TFLancaGrade::FLancaGrades(QWidget *pai, db::Conexao &conexao,
                                                      const shell::Sessao &sessao,
                                                      const ArgumentosGrade &args,
                                                      const QStringList &listaGrades)
{
    TFLancaGrade d(conexao, sessao, args, listaGrades, pai);
    d.setWindowTitle(S(kTituloLancaGrade));
    d.exec();
    return d.m_lista;
}

void TFLancaGrade::mostra()
{
    m_mostrando = true;
    const LancamentoGrades &l = *m_l;
    lbProduto->setText(l.produtoLinha());
    const bool grade = l.modo() == LancamentoGrades::Modo::Grade;
    const bool sub = l.modo() == LancamentoGrades::Modo::SubGrade;
    gbGrade->setVisible(grade);
    gbGradeSub->setVisible(sub);
    BtOk->setEnabled(grade);
    BtLimpar->setEnabled(grade);
    if (l.modo() == LancamentoGrades::Modo::SemGrade) {
        lbObs->setText(S(kMsgProdutoSemGrade));
        lbObs->setStyleSheet(QStringLiteral("color: red"));
    } else if (sub) {
        lbObs->setText(S(kMsgSelecionarGrades));
        lbObs->setStyleSheet(QStringLiteral("color: blue"));
    } else {
        lbObs->clear();
    }
    GridGrade->setRowCount(int(l.linhas().size()));
    for (int i = 0; i < int(l.linhas().size()); ++i) {
        const LinhaGrade &g = l.linhas()[std::size_t(i)];
        auto *d = new QTableWidgetItem(g.descricao);
        d->setFlags(d->flags() & ~Qt::ItemIsEditable);
        auto *e = new QTableWidgetItem(g.estoque);
        e->setFlags(e->flags() & ~Qt::ItemIsEditable);
        e->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setForeground(g.valorEstoque < Decimal() ? Qt::red : Qt::blue);
        auto *q = new QTableWidgetItem(g.qtde);
        q->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridGrade->setItem(i, 0, d);
        GridGrade->setItem(i, 1, e);
        GridGrade->setItem(i, 2, q);
    }
    lbLancar->setText(l.totalLancar());
    lbLancar->setVisible(!l.totalLancar().isEmpty());
    lbLancado->setText(l.totalLancado());
    lbEstoque->setText(l.totalEstoque());
    lbEstoque->setStyleSheet(l.estoqueNegativo() ? QStringLiteral("color: red")
                                                 : QStringLiteral("color: blue"));
    if (sub) {
        if (Lista1->count() != l.inicial.size()) {
            Lista1->clear();
            Lista1->addItems(l.inicial);
            Lista2->clear();
            Lista2->addItems(l.final_);
            if (Lista1->count())
                Lista1->setCurrentRow(0);
            if (Lista2->count())
                Lista2->setCurrentRow(0);
        }
        ListaGP->clear();
        ListaGP->addItems(l.selecionadas);
        Resultado->setText(l.resultado);
        Quantidade->setText(l.quantidadeSub);
        lbTotalSubLancado->setText(l.totalSubLancado());
    }
    m_mostrando = false;
}

void TFLancaGrade::focaDoModelo()
{
    const QString f = m_l->foco;
    QWidget *alvo = GridGrade;
    if (f == QLatin1String("BtOk"))
        alvo = BtOk;
    else if (f == QLatin1String("Lista1"))
        alvo = Lista1;
    else if (f == QLatin1String("Lista2"))
        alvo = Lista2;
    else if (f == QLatin1String("Resultado"))
        alvo = Resultado;
    else if (f == QLatin1String("Quantidade"))
        alvo = Quantidade;
    if (alvo == GridGrade && GridGrade->rowCount())
        GridGrade->setCurrentCell(m_l->linha, 2);
    alvo->setFocus();
}

void TFLancaGrade::enterNaGrade()
{
    const int linha = GridGrade->currentRow();
    if (linha < 0)
        return;
    std::vector<shell::Aviso> avisos;
    const shell::Recusa r = m_l->enterQtde(linha, avisos);
    mostra();
    shell::mostraAvisos(avisos);
    if (r.recusada()) {
        GridGrade->setCurrentCell(linha, 2);
        shell::mostraRecusa(this, r);
        GridGrade->setFocus();
        return;
    }
    focaDoModelo();
}

void TFLancaGrade::btOkClick()
{
    QStringList lista;
    const shell::Recusa r = m_l->btOkClick(lista);
    mostra();
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        focaDoModelo();
        return;
    }
    m_lista = lista;
    accept();
}

void TFLancaGrade::btOkSubClick()
{
    const shell::Recusa r = m_l->btOkSub();
    mostra();
    shell::mostraRecusa(this, r);
    focaDoModelo();
}

} // namespace compras
