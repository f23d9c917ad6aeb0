#include "RlKardex.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "products/PesquisaProduto.h"
#include "products/ui/PesqProduto.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"
#include "stock/Kardex.h"
#include "suppliers/AcessoFornecedor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>

namespace estoque {

namespace {

// The choice in the open list is only proposed: it holds, with its effect on the range, when the
// list closes.
class ComboGradeRelKardex : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> fechada;
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (fechada)
            fechada();
    }
};

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

} // namespace

TFRlKardex::TFRlKardex(db::Conexao &conexao, QWidget *parent) : shell::TFrmChildBasico(parent)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FRlKardex"));
    setWindowTitle(QStringLiteral("Relatório Movimentação dos Produtos"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 640);

    auto *layout = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    layout->addLayout(g);
    int linha = 0;
    const auto codigo = [&](const QString &rotulo, const char *nome, int largura, QLabel **descricao) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(largura);
        e->setFixedWidth(80);
        *descricao = new QLabel(this);
        (*descricao)->setMinimumWidth(360);
        g->addWidget(new QLabel(rotulo, this), linha, 0);
        g->addWidget(e, linha, 1);
        g->addWidget(*descricao, linha, 2, 1, 2);
        ++linha;
        return e;
    };
    CodProdInic = codigo(QStringLiteral("Produto Inicial"), "CodProdInic", 6, &MostraProdutoInic);
    LbGrade = new QLabel(QStringLiteral("Grade"), this);
    auto *comboGrade = new ComboGradeRelKardex(this);
    comboGrade->fechada = [this] { gradeEscolhida(); };
    ComboGrade = comboGrade;
    ComboGrade->setObjectName(QStringLiteral("ComboGrade"));
    ComboGrade->installEventFilter(this);
    // The open list holds the keyboard, out of the form's reach: Tab and Esc there are caught on it.
    ComboGrade->view()->installEventFilter(this);
    ComboGrade->setMinimumWidth(260);
    g->addWidget(LbGrade, linha, 0);
    g->addWidget(ComboGrade, linha, 1, 1, 2, Qt::AlignLeft);
    ++linha;
    CodProdFim = codigo(QStringLiteral("Produto Final"), "CodProdFim", 6, &MostraProdutoFim);
    DataIni = new shell::EditorData(this);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataIni->setFixedWidth(100);
    DataFim = new shell::EditorData(this);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    DataFim->setFixedWidth(100);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(DataIni);
        h->addWidget(new QLabel(QStringLiteral("a"), this));
        h->addWidget(DataFim);
        h->addStretch();
        g->addWidget(new QLabel(QStringLiteral("Período"), this), linha, 0);
        g->addLayout(h, linha, 1, 1, 3);
        ++linha;
    }
    const auto lista = [&](const QString &rotulo, const char *nome, const char *nomeLista, int largura,
                           QComboBox **descricao) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(largura);
        e->setFixedWidth(80);
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nomeLista));
        c->setMinimumWidth(360);
        *descricao = c;
        g->addWidget(new QLabel(rotulo, this), linha, 0);
        g->addWidget(e, linha, 1);
        g->addWidget(c, linha, 2, 1, 2);
        ++linha;
        // Typing a code chooses it in the list; choosing in the list writes the code.
        connect(e, &QLineEdit::textEdited, c,
                [c](const QString &t) { c->setCurrentIndex(t.isEmpty() ? -1 : c->findData(t)); });
        connect(c, &QComboBox::activated, e, [this, c, e](int i) {
            e->setText(c->itemData(i).toString());
            shell::TecladoDialogo::moveFoco(this, true);
        });
        return e;
    };
    CodFornec = lista(QStringLiteral("Fornecedor"), "CodFornec", "MostraFornec", 6, &MostraFornec);
    CodGrupo = lista(QStringLiteral("Grupo de Produtos"), "CodGrupo", "MostraGrupo", 3, &MostraGrupo);
    CodSubGrupo = lista(QStringLiteral("Subgrupo"), "CodSubGrupo", "MostraSubGrupo", 3, &MostraSubGrupo);
    db::Conexao &cx = *CnCorvane();
    for (const fornecedores::ItemFornecedor &f : fornecedores::fornecedoresPorNome(cx))
        MostraFornec->addItem(f.nome + QStringLiteral(" - ") + f.codigo, f.codigo);
    for (const db::Linha &f :
         cx.consultar(QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY DESCRICAO")))
        MostraGrupo->addItem(f.texto(u"DESCRICAO"), f.texto(u"CODGRUPO"));
    connect(CodGrupo, &QLineEdit::textChanged, this, [this] { carregaSubGrupos(); });
    g->setColumnStretch(3, 1);

    auto *tipos = new QHBoxLayout;
    layout->addLayout(tipos, 1);
    auto *colunaTipos = new QVBoxLayout;
    tipos->addLayout(colunaTipos, 1);
    colunaTipos->addWidget(new QLabel(QStringLiteral("Tipo de Mov."), this));
    ListaTipoMov = new QListWidget(this);
    ListaTipoMov->setObjectName(QStringLiteral("ListaTipoMov"));
    for (const QString &t : FItensTipoMovRelKardex()) {
        auto *item = new QListWidgetItem(t, ListaTipoMov);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    colunaTipos->addWidget(ListaTipoMov, 1);
    MarcarTodos = new QCheckBox(QStringLiteral("Marcar Todos"), this);
    MarcarTodos->setObjectName(QStringLiteral("MarcarTodos"));
    colunaTipos->addWidget(MarcarTodos);
    auto *opcoes = new QVBoxLayout;
    tipos->addLayout(opcoes);
    RgOpcaoPag = new QCheckBox(QStringLiteral("Um produto por página"), this);
    RgOpcaoPag->setObjectName(QStringLiteral("RgOpcaoPag"));
    ProdMov = new QCheckBox(QStringLiteral("Mostrar somente produtos movimentados"), this);
    ProdMov->setObjectName(QStringLiteral("ProdMov"));
    opcoes->addWidget(RgOpcaoPag);
    opcoes->addWidget(ProdMov);
    opcoes->addStretch();

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BtImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtImprimir->setObjectName(QStringLiteral("BtImprimir"));
    BtNovo = new QPushButton(QStringLiteral("&Novo Relatório"), this);
    BtNovo->setObjectName(QStringLiteral("BtNovo"));
    BtNovo->setToolTip(QStringLiteral("Limpa todos os campos"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    botoes->addWidget(BtImprimir);
    botoes->addWidget(BtNovo);
    botoes->addStretch();
    botoes->addWidget(BtSair);
    Progresso = new QProgressBar(this);
    Progresso->setObjectName(QStringLiteral("Progresso"));
    Progresso->setValue(0);
    layout->addWidget(Progresso);

    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtNovo, &QPushButton::clicked, this, [this] { PCamposLimpa(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    connect(MarcarTodos, &QCheckBox::clicked, this, [this](bool marcado) {
        for (int i = 0; i < ListaTipoMov->count(); ++i)
            ListaTipoMov->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    });
    connect(CodProdInic, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.size() <= 1) {
            MostraProdutoInic->clear();
            ComboGrade->clear();
            ComboGrade->setEnabled(false);
            LbGrade->setEnabled(false);
            habilitaFaixa(true);
        }
    });
    connect(ComboGrade, &QComboBox::currentIndexChanged, this, [this] {
        if (!ComboGrade->view()->isVisible())
            gradeEscolhida();
    });
    PCamposLimpa();
    CodProdInic->setFocus();
}

void TFRlKardex::habilitaFaixa(bool habilita)
{
    for (QWidget *w : {static_cast<QWidget *>(CodProdFim), static_cast<QWidget *>(CodFornec),
                       static_cast<QWidget *>(CodGrupo), static_cast<QWidget *>(CodSubGrupo),
                       static_cast<QWidget *>(MostraFornec), static_cast<QWidget *>(MostraGrupo),
                       static_cast<QWidget *>(MostraSubGrupo)})
        w->setEnabled(habilita);
}

void TFRlKardex::carregaSubGrupos()
{
    // Only the subgroups of the group typed.
    MostraSubGrupo->clear();
    const QString grupo = shell::FZeroEsquerda(CodGrupo->text(), 3);
    if (CodGrupo->text().trimmed().isEmpty())
        return;
    for (const db::Linha &f : CnCorvane()->consultar(
             QStringLiteral("SELECT CODSUBGRUPO, DESCRICAO FROM SUBGRUP WHERE CODGRUPO = :PCODGRUPO "
                            "ORDER BY DESCRICAO"),
             {{QStringLiteral("PCODGRUPO"), grupo}}))
        MostraSubGrupo->addItem(f.texto(u"DESCRICAO"), f.texto(u"CODSUBGRUPO"));
    MostraSubGrupo->setCurrentIndex(MostraSubGrupo->findData(CodSubGrupo->text()));
}

void TFRlKardex::gradeEscolhida()
{
    const bool escolhida = ComboGrade->currentIndex() >= 0 && !ComboGrade->currentText().isEmpty();
    if (escolhida) {
        // One product grade: the range, supplier, group and subgroup no longer apply.
        for (QLineEdit *e : {CodProdFim, CodFornec, CodGrupo, CodSubGrupo})
            e->clear();
        MostraProdutoFim->clear();
        for (QComboBox *c : {MostraFornec, MostraGrupo, MostraSubGrupo})
            c->setCurrentIndex(-1);
    }
    habilitaFaixa(!escolhida);
}

bool TFRlKardex::imprimindoFoco() const
{
    return QApplication::focusWidget() == BtImprimir;
}

void TFRlKardex::PMontaGrade()
{
    ComboGrade->blockSignals(true);
    ComboGrade->clear();
    ComboGrade->addItems(FListaGradesKardex(*CnCorvane(), CodProdInic->text()));
    ComboGrade->setCurrentIndex(-1);
    ComboGrade->blockSignals(false);
    ComboGrade->setEnabled(true);
    LbGrade->setEnabled(true);
}

bool TFRlKardex::CodProdInicExit2()
{
    db::Conexao &c = *CnCorvane();
    if (ModoValidacao == QLatin1String("S") && CodProdInic->text().trimmed().isEmpty())
        if (const auto p = FProdutoExtremoRelKardex(c, false)) {
            CodProdInic->setText(p->first);
            MostraProdutoInic->setText(p->second);
        }
    if (CodProdInic->text().trimmed().isEmpty() && !produtos::FPesqProduto()) {
        const std::optional<produtos::ProdutoPesquisado> escolhido = produtos::FPesquisaProduto(this, &c);
        if (!escolhido) {
            CodProdInic->setFocus();
            return false;
        }
        CodProdInic->setText(escolhido->codProd);
        MostraProdutoInic->setText(escolhido->descricao);
    }
    if (CodProdInic->text().trimmed().isEmpty())
        return true;
    QString codigo = CodProdInic->text();
    const auto descricao = FDescricaoProdutoRelKardex(c, codigo);
    if (!descricao) {
        aviso(shell::kMsgProdutoNaoCadastradoEspaco);
        CodProdInic->clear();
        MostraProdutoInic->clear();
        CodProdInic->setFocus();
        return false;
    }
    CodProdInic->setText(codigo);
    MostraProdutoInic->setText(*descricao);
    if (!imprimindoFoco() && ModoValidacao != QLatin1String("S")) {
        PMontaGrade();
        ComboGrade->setFocus();
    }
    return true;
}

bool TFRlKardex::CodProdFimExit2()
{
    if (!CodProdFim->isEnabled()) {
        // A chosen grade: the report covers the first product alone.
        CodProdFim->setText(CodProdInic->text());
        MostraProdutoFim->setText(MostraProdutoInic->text());
        return true;
    }
    db::Conexao &c = *CnCorvane();
    if (ModoValidacao == QLatin1String("S") && CodProdFim->text().trimmed().isEmpty())
        if (const auto p = FProdutoExtremoRelKardex(c, true)) {
            CodProdFim->setText(p->first);
            MostraProdutoFim->setText(p->second);
        }
    if (CodProdFim->text().trimmed().isEmpty() && !produtos::FPesqProduto()) {
        if (const std::optional<produtos::ProdutoPesquisado> escolhido =
                produtos::FPesquisaProduto(this, &c)) {
            CodProdFim->setText(escolhido->codProd);
            MostraProdutoFim->setText(escolhido->descricao);
        }
    }
    if (CodProdFim->text().trimmed().isEmpty())
        return true;
    QString codigo = CodProdFim->text();
    const auto descricao = FDescricaoProdutoRelKardex(c, codigo);
    if (!descricao) {
        aviso(shell::kMsgProdutoNaoCadastradoEspaco);
        CodProdFim->clear();
        MostraProdutoFim->clear();
        CodProdFim->setFocus();
        return false;
    }
    CodProdFim->setText(codigo);
    if (!CodProdInic->text().isEmpty() && CodProdInic->text() > codigo) {
        aviso(QStringLiteral("Produto inicial maior que o final !"));
        CodProdFim->clear();
        MostraProdutoFim->clear();
        CodProdFim->setFocus();
        return false;
    }
    MostraProdutoFim->setText(*descricao);
    return true;
}

bool TFRlKardex::DataExit(shell::EditorData *campo)
{
    if (campo->vazio())
        return true;
    return shell::FValidaPeriodo(DataIni, DataFim, QStringLiteral("Data Inicial"),
                                 QStringLiteral("Data Final"),
                                 campo == DataIni ? QStringLiteral("Ini") : QStringLiteral("Fim"), false);
}

bool TFRlKardex::CodFornecExit2()
{
    if (!CodFornec->isEnabled() || CodFornec->text().trimmed().isEmpty()) {
        MostraFornec->setCurrentIndex(-1);
        return true;
    }
    QString codigo = CodFornec->text();
    const auto nome = FNomeFornecedorRelKardex(*CnCorvane(), codigo);
    if (!nome) {
        aviso(shell::kMsgFornecedorNaoCadastradoEspaco);
        CodFornec->clear();
        MostraFornec->setCurrentIndex(-1);
        CodFornec->setFocus();
        return false;
    }
    CodFornec->setText(codigo);
    MostraFornec->setCurrentIndex(MostraFornec->findData(codigo));
    return true;
}

bool TFRlKardex::CodGrupoExit2()
{
    if (!CodGrupo->isEnabled() || CodGrupo->text().trimmed().isEmpty()) {
        MostraGrupo->setCurrentIndex(-1);
        return true;
    }
    QString codigo = CodGrupo->text();
    const auto descricao = FDescricaoGrupoRelKardex(*CnCorvane(), codigo);
    if (!descricao) {
        aviso(shell::kMsgCodigoGrupoNaoCadastrado);
        CodGrupo->clear();
        MostraGrupo->setCurrentIndex(-1);
        CodGrupo->setFocus();
        return false;
    }
    CodGrupo->setText(codigo);
    MostraGrupo->setCurrentIndex(MostraGrupo->findData(codigo));
    return true;
}

bool TFRlKardex::CodSubGrupoExit2()
{
    if (!CodSubGrupo->isEnabled() || CodSubGrupo->text().trimmed().isEmpty()) {
        MostraSubGrupo->setCurrentIndex(-1);
        return true;
    }
    QString codigo = CodSubGrupo->text();
    const auto descricao = FDescricaoSubGrupoRelKardex(*CnCorvane(), CodGrupo->text(), codigo);
    if (!descricao) {
        aviso(QStringLiteral("Sub-grupo não cadastrado !"));
        CodSubGrupo->clear();
        MostraSubGrupo->setCurrentIndex(-1);
        CodSubGrupo->setFocus();
        return false;
    }
    CodSubGrupo->setText(codigo);
    MostraSubGrupo->setCurrentIndex(MostraSubGrupo->findData(codigo));
    return true;
}

FiltroRelKardex TFRlKardex::filtro() const
{
    FiltroRelKardex f;
    f.codEmpresa = shell::sessaoAtual().CodEmpresaAtual;
    f.codProdInic = CodProdInic->text().trimmed();
    f.codProdFim = CodProdFim->text().trimmed();
    if (ComboGrade->currentIndex() >= 0)
        f.codGrade = ComboGrade->currentText().left(4);
    f.dataIni = DataIni->vazio() ? QStringLiteral("01/01/1950") : DataIni->text();
    f.dataFim = DataFim->vazio() ? QStringLiteral("01/01/2999") : DataFim->text();
    f.codFornec = CodFornec->text().trimmed();
    f.codGrupo = CodGrupo->text().trimmed();
    f.codSubGrupo = CodSubGrupo->text().trimmed();
    for (int i = 0; i < ListaTipoMov->count(); ++i)
        if (ListaTipoMov->item(i)->checkState() == Qt::Checked)
            f.tipos << ListaTipoMov->item(i)->text().left(2);
    f.umProdutoPorPagina = RgOpcaoPag->isChecked();
    f.somenteMovimentados = ProdMov->isChecked();
    return f;
}

void TFRlKardex::BtImprimirClick()
{
    BtImprimir->setFocus();
    ModoValidacao = QStringLiteral("S");
    if (!CodProdInic->text().trimmed().isEmpty() && CodProdFim->text().trimmed().isEmpty() &&
        CodProdFim->isEnabled()) {
        CodProdFim->setText(CodProdInic->text());
        MostraProdutoFim->setText(MostraProdutoInic->text());
    }
    if (!CodProdInicExit2() || !CodProdFimExit2() || !DataExit(DataIni) || !DataExit(DataFim) ||
        !CodFornecExit2() || !CodGrupoExit2() || !CodSubGrupoExit2())
        return;
    ModoValidacao = QStringLiteral("N");
    if (DataIni->vazio())
        DataIni->setText(QStringLiteral("01/01/1950"));
    if (DataFim->vazio())
        DataFim->setText(QStringLiteral("01/01/2999"));
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = QString::fromLatin1(OpcaoMenuRelKardex);
    tela->exec();
    if (impressao::estadoImpressao().OpcaoImpressao == QLatin1String("C"))
        return;
    for (QPushButton *b : {BtImprimir, BtNovo, BtSair})
        b->setEnabled(false);
    impressao::TPrintFast pf;
    try {
        pf.Preview = impressao::estadoImpressao().OpcaoImpressao == QLatin1String("V");
        PImprimeRelKardex(*CnCorvane(), shell::sessaoAtual(), pf, impressao::estadoImpressao(), filtro(),
                          [this](int i, int total) {
                              Progresso->setMaximum(std::max(total, 1));
                              Progresso->setValue(i);
                              QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                          });
        impressao::mostraAvisosImpressao(pf);
    } catch (const std::exception &e) {
        impressao::mostraAvisosImpressao(pf);
        aviso(QStringLiteral("Ocorreu um erro durante a impressão:\r") + QString::fromUtf8(e.what()));
    }
    for (QPushButton *b : {BtImprimir, BtNovo, BtSair})
        b->setEnabled(true);
    PCamposLimpa();
    Progresso->setValue(0);
}

void TFRlKardex::PCamposLimpa()
{
    for (QLineEdit *e : {static_cast<QLineEdit *>(CodProdInic), static_cast<QLineEdit *>(CodProdFim),
                         static_cast<QLineEdit *>(CodFornec), static_cast<QLineEdit *>(CodGrupo),
                         static_cast<QLineEdit *>(CodSubGrupo), static_cast<QLineEdit *>(DataIni),
                         static_cast<QLineEdit *>(DataFim)})
        e->clear();
    for (QLabel *l : {MostraProdutoInic, MostraProdutoFim})
        l->clear();
    for (QComboBox *c : {MostraFornec, MostraGrupo, MostraSubGrupo})
        c->setCurrentIndex(-1);
    ComboGrade->blockSignals(true);
    ComboGrade->clear();
    ComboGrade->blockSignals(false);
    ComboGrade->setEnabled(false);
    LbGrade->setEnabled(false);
    RgOpcaoPag->setChecked(false);
    ProdMov->setChecked(false);
    MarcarTodos->setChecked(false);
    for (int i = 0; i < ListaTipoMov->count(); ++i)
        ListaTipoMov->item(i)->setCheckState(Qt::Unchecked);
    ModoValidacao.clear();
    CodProdInic->setFocus();
}

bool TFRlKardex::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type first: asking for the view creates it, and that sends events of its own.
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::FocusIn && ComboGrade && objeto == ComboGrade) {
        // Entering the list from the keyboard opens it with the first grade proposed; focus coming
        // back from the list itself or from a message does not.
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(evento)->reason();
        if (ComboGrade->count() > 0 && (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason ||
                                        razao == Qt::OtherFocusReason || razao == Qt::ShortcutFocusReason)) {
            if (ComboGrade->currentIndex() < 0) {
                const QSignalBlocker bloqueio(ComboGrade);
                ComboGrade->setCurrentIndex(0);
            }
            ComboGrade->showPopup();
        }
        return false;
    }
    // Esc is taken by the list as a shortcut before it arrives as a key.
    if ((tipo == QEvent::KeyPress || tipo == QEvent::ShortcutOverride) && ComboGrade &&
        objeto == ComboGrade->view()) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Escape) {
            // No grade: the range stays as typed.
            ComboGrade->setCurrentIndex(-1);
            ComboGrade->hidePopup();
            if (tecla == Qt::Key_Escape)
                CodProdInic->setFocus();
            else
                (CodProdFim->isEnabled() ? static_cast<QWidget *>(CodProdFim) : DataIni)->setFocus();
            evento->accept();
            return true;
        }
    }
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

bool TFRlKardex::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    bool ok = true;
    if (foco == CodProdInic) {
        ok = CodProdInicExit2();
        if (ok && !ComboGrade->isEnabled() && !CodProdInic->text().isEmpty()) {
            CodProdFim->setFocus();
            return true;
        }
        if (ok && ComboGrade->isEnabled())
            return true;
    } else if (foco == ComboGrade) {
        (CodProdFim->isEnabled() ? static_cast<QWidget *>(CodProdFim) : DataIni)->setFocus();
        return true;
    } else if (foco == CodProdFim)
        ok = CodProdFimExit2();
    else if (foco == DataIni || foco == DataFim)
        ok = DataExit(static_cast<shell::EditorData *>(foco));
    else if ((foco == CodFornec || foco == CodGrupo || foco == CodSubGrupo) &&
             static_cast<QLineEdit *>(foco)->text().trimmed().isEmpty()) {
        // No code typed: the list beside it opens to choose from.
        QComboBox *lista = foco == CodFornec ? MostraFornec : foco == CodGrupo ? MostraGrupo : MostraSubGrupo;
        lista->setFocus();
        lista->showPopup();
        return true;
    } else if (foco == CodFornec)
        ok = CodFornecExit2();
    else if (foco == CodGrupo)
        ok = CodGrupoExit2();
    else if (foco == CodSubGrupo) {
        ok = CodSubGrupoExit2();
        if (ok) {
            BtImprimir->setFocus();
            return true;
        }
    }
    if (!ok)
        return true;
    if (foco == CodProdFim && CodProdFim->isEnabled()) {
        DataIni->setFocus();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFRlKardex::FTeclaEsc(int &tecla)
{
    // An open drop-down: its code and choice are dropped.
    const std::pair<QComboBox *, QLineEdit *> listas[] = {
        {MostraFornec, CodFornec}, {MostraGrupo, CodGrupo}, {MostraSubGrupo, CodSubGrupo}};
    for (const auto &[lista, codigo] : listas)
        if (lista->view()->isVisible()) {
            lista->hidePopup();
            lista->setCurrentIndex(-1);
            codigo->clear();
            codigo->setFocus();
            return true;
        }
    if (QApplication::focusWidget() == ComboGrade && ComboGrade->view()->isVisible()) {
        ComboGrade->hidePopup();
        ComboGrade->setCurrentIndex(-1);
        CodProdInic->setFocus();
        return true;
    }
    // Not while a report is being written.
    if (!BtImprimir->isEnabled())
        return true;
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

} // namespace estoque
