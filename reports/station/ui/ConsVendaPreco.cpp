#include "ConsVendaPreco.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelaFilha.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace relatorios {

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

void preencheLista(QComboBox *lista, const std::vector<ItemLista> &itens)
{
    lista->clear();
    for (const ItemLista &i : itens)
        lista->addItem(i.codigo + QStringLiteral(" - ") + i.descricao, i.codigo);
    lista->setCurrentIndex(-1);
}

// The list's row of the typed code, none when it is not there.
void mostraCodigo(QComboBox *lista, const std::vector<ItemLista> &itens, const QString &codigo)
{
    lista->setCurrentIndex(FLocalizaCodigo(itens, codigo));
}

} // namespace

TFConsVendaPreco::TFConsVendaPreco(db::Conexao &conexao, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    // Kept under its menu item's form name (access level and printer settings).
    setObjectName(QStringLiteral("Vendas por preço praticado"));
    setWindowTitle(QStringLiteral("Consulta de Vendas por preço praticado"));
    auto *externo = new QVBoxLayout(this);
    auto *filtros = new QGridLayout;
    externo->addLayout(filtros);

    const auto par = [this](QLineEdit *&codigo, QComboBox *&lista, const char *nc, const char *nl) {
        codigo = new QLineEdit(this);
        codigo->setObjectName(QString::fromLatin1(nc));
        codigo->setMaxLength(2);
        codigo->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 4 + 12);
        lista = new QComboBox(this);
        lista->setObjectName(QString::fromLatin1(nl));
        lista->setMinimumWidth(300);
        codigo->installEventFilter(this);
        lista->installEventFilter(this);
    };
    par(CodEmpresa, MostraEmpresa, "CodEmpresa", "MostraEmpresa");
    DateIni = new shell::EditorData(this);
    DateIni->setObjectName(QStringLiteral("DateIni"));
    DateIni->setFixedWidth(100);
    DateEnd = new shell::EditorData(this);
    DateEnd->setObjectName(QStringLiteral("DateEnd"));
    DateEnd->setFixedWidth(100);
    par(CodTurno, MostraTurno, "CodTurno", "MostraTurno");
    for (QComboBox *lista : {MostraEmpresa, MostraTurno})
        m_vistasListas.push_back(lista->view()->window());
    const auto linha = [&](int l, const QString &rotulo, std::initializer_list<QWidget *> campos) {
        filtros->addWidget(new QLabel(rotulo, this), l, 0);
        auto *h = new QHBoxLayout;
        for (QWidget *c : campos)
            h->addWidget(c);
        h->addStretch();
        filtros->addLayout(h, l, 1);
    };
    linha(0, QStringLiteral("Empresa"), {CodEmpresa, MostraEmpresa});
    linha(1, QStringLiteral("Período"), {DateIni, new QLabel(QStringLiteral("a"), this), DateEnd});
    linha(2, QStringLiteral("Turno"), {CodTurno, MostraTurno});

    GridPesquisa = new QTableWidget(2, 4, this);
    GridPesquisa->setObjectName(QStringLiteral("GridPesquisa"));
    GridPesquisa->verticalHeader()->hide();
    GridPesquisa->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int larguras[] = {265, 91, 84, 90};
    for (int c = 0; c < 4; ++c)
        GridPesquisa->setColumnWidth(c, larguras[c]);
    GridPesquisa->verticalHeader()->setDefaultSectionSize(17);
    GridPesquisa->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    GridPesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesquisa->setMinimumSize(265 + 91 + 84 + 90 + 24, 17 * 16);
    externo->addWidget(GridPesquisa);

    auto *totais = new QHBoxLayout;
    const auto total = [this, totais](QLineEdit *&campo, const char *nome, const QString &rotulo) {
        totais->addWidget(new QLabel(rotulo, this));
        campo = new QLineEdit(this);
        campo->setObjectName(QString::fromLatin1(nome));
        campo->setReadOnly(true);
        campo->setFocusPolicy(Qt::NoFocus);
        campo->setAlignment(Qt::AlignRight);
        campo->setFixedWidth(130);
        totais->addWidget(campo);
    };
    totais->addStretch();
    total(NeQuantidadeTotal, "NeQuantidadeTotal", QStringLiteral("Quantidade Total :"));
    total(NeValorTotal, "NeValorTotal", QStringLiteral("Valor Total :"));
    externo->addLayout(totais);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    const auto botao = [&](const char *objeto, const QString &legenda) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(objeto));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtConsultar = botao("BtConsultar", QStringLiteral("&Consultar"));
    // Alt+C consults (it only reads), though the menu bar's "&Consultas" has the letter too.
    shell::PLetraSobreOMenu(BtConsultar);
    BtImprimir = botao("BtImprimir", QStringLiteral("&Imprimir"));
    BtNovaConsulta = botao("BtNovaConsulta", QStringLiteral("Nova Consulta"));
    BtSair = botao("BtSair", QStringLiteral("&Sair"));
    externo->addLayout(botoes);
    Processo = new QLabel(this);
    Processo->setObjectName(QStringLiteral("Processo"));
    Processo->setFrameShape(QFrame::Panel);
    Processo->setFrameShadow(QFrame::Sunken);
    Processo->setMinimumHeight(18);
    externo->addWidget(Processo);

    connect(BtConsultar, &QPushButton::clicked, this, [this] { BtConsultarClick(); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtNovaConsulta, &QPushButton::clicked, this, [this] { BtNovaConsultaClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    // A row chosen in a list fills its code; chosen with the mouse, the focus goes on (with Enter
    // it stays, and the next Enter checks and goes on).
    connect(MostraEmpresa, &QComboBox::activated, this, [this](int i) {
        CodEmpresa->setText(MostraEmpresa->itemData(i).toString());
        if (std::exchange(m_listaPeloMouse, false))
            focusNextChild();
    });
    connect(MostraTurno, &QComboBox::activated, this, [this](int i) {
        CodTurno->setText(MostraTurno->itemData(i).toString());
        if (std::exchange(m_listaPeloMouse, false))
            focusNextChild();
    });
    connect(CodEmpresa, &QLineEdit::textEdited, this,
            [this](const QString &t) { mostraCodigo(MostraEmpresa, m_empresas, t); });
    connect(CodTurno, &QLineEdit::textEdited, this,
            [this](const QString &t) { mostraCodigo(MostraTurno, m_turnos, t); });

    // The branches by code with their short names ("01 - MATRIZ").
    for (const auto &[codigo, nome] : shell::linhasDaPesquisa(conexao, shell::pesquisaFiliais()))
        m_empresas.push_back({codigo, nome});
    std::sort(m_empresas.begin(), m_empresas.end(),
              [](const ItemLista &a, const ItemLista &b) { return a.codigo < b.codigo; });
    m_turnos = FLeLista(conexao, Par::Turno);
    preencheLista(MostraEmpresa, m_empresas);
    preencheLista(MostraTurno, m_turnos);
    PLimpaGrade();
    PHabilitaFiltros(true);
    NeQuantidadeTotal->setText(FNumero(QStringLiteral("###,###,##0.000"), {}).trimmed());
    NeValorTotal->setText(FNumero(QStringLiteral("###,###,##0.00"), {}).trimmed());
}

void TFConsVendaPreco::PLimpaGrade()
{
    GridPesquisa->clearContents();
    GridPesquisa->setRowCount(2);
    GridPesquisa->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Quantidade"),
                                             QStringLiteral("Preço Unit."), QStringLiteral("Valor Total")});
    GridPesquisa->setEnabled(false);
}

void TFConsVendaPreco::PHabilitaFiltros(bool sim)
{
    for (QWidget *w : std::initializer_list<QWidget *>{CodEmpresa, MostraEmpresa, DateIni, DateEnd, CodTurno,
                                                       MostraTurno, BtConsultar})
        w->setEnabled(sim);
    BtImprimir->setEnabled(!sim);
    BtNovaConsulta->setEnabled(!sim);
}

void TFConsVendaPreco::PLimpaCampos()
{
    CodEmpresa->clear();
    CodTurno->clear();
    DateIni->clear();
    DateEnd->clear();
    MostraEmpresa->setCurrentIndex(-1);
    MostraTurno->setCurrentIndex(-1);
    PLimpaGrade();
    PHabilitaFiltros(true);
    Processo->clear();
    OperacaoConsulta.clear();
    // (The two totals keep the last consult's values.)
    CodEmpresa->setFocus();
}

bool TFConsVendaPreco::FValidaEmpresa(const QString &origem)
{
    if (CodEmpresa->text().trimmed().isEmpty()) {
        if (origem == QLatin1String("EDIT")) {
            MostraEmpresa->setFocus();
            MostraEmpresa->showPopup();
            return true;
        }
        if (origem == QLatin1String("LOOKUP") && MostraEmpresa->currentIndex() >= 0) {
            CodEmpresa->setText(MostraEmpresa->currentData().toString());
            return true;
        }
        informa(QStringLiteral("O código da Empresa não pode ficar vazio."));
        CodEmpresa->setFocus();
        return false;
    }
    const QString codigo = shell::FZeroEsquerda(CodEmpresa->text().trimmed(), 2);
    CodEmpresa->setText(codigo);
    const int i = FLocalizaCodigo(m_empresas, codigo);
    if (i < 0) {
        informa(QStringLiteral("A Empresa digitada não está cadastrada."));
        CodEmpresa->clear();
        MostraEmpresa->setCurrentIndex(-1);
        CodEmpresa->setFocus();
        return false;
    }
    MostraEmpresa->setCurrentIndex(i);
    return true;
}

void TFConsVendaPreco::PValidaTurno(const QString &origem)
{
    if (origem == QLatin1String("LOOKUP")) {
        if (MostraTurno->currentIndex() >= 0)
            CodTurno->setText(MostraTurno->currentData().toString());
        return;
    }
    if (CodTurno->text().trimmed().isEmpty()) {
        MostraTurno->setCurrentIndex(-1);
        return;
    }
    const QString codigo = shell::FZeroEsquerda(CodTurno->text().trimmed(), 2);
    CodTurno->setText(codigo);
    const int i = FLocalizaCodigo(m_turnos, codigo);
    if (i < 0) {
        informa(QStringLiteral("O Turno digitado não está cadastrado."));
        CodTurno->clear();
        MostraTurno->setCurrentIndex(-1);
        CodTurno->setFocus();
        return;
    }
    MostraTurno->setCurrentIndex(i);
}

bool TFConsVendaPreco::FValidaDataFiltro(shell::EditorData *data)
{
    if (data == DateIni)
        return shell::FValidaData(DateIni, QStringLiteral("Data Inicial"));
    if (!shell::FValidaData(DateEnd, QStringLiteral("Data Final")))
        return false;
    if (DateIni->valor().isValid() && DateEnd->valor() < DateIni->valor()) {
        informa(QStringLiteral("A Data Final não pode ser menor que a Data Inicial."));
        DateEnd->clear();
        DateEnd->setFocus();
        return false;
    }
    return true;
}

bool TFConsVendaPreco::FValidaFiltros()
{
    return FValidaEmpresa(QString()) && FValidaDataFiltro(DateIni) && FValidaDataFiltro(DateEnd);
}

void TFConsVendaPreco::BtConsultarClick()
{
    if (!FValidaFiltros())
        return;
    OperacaoConsulta = QStringLiteral("C");
    PExecutaOperacao();
    if (BtImprimir->isEnabled())
        BtImprimir->setFocus();
}

void TFConsVendaPreco::BtImprimirClick()
{
    OperacaoConsulta = QStringLiteral("L");
    PExecutaOperacao();
    PHabilitaFiltros(true);
    PLimpaCampos();
}

void TFConsVendaPreco::BtNovaConsultaClick()
{
    OperacaoConsulta = QStringLiteral("N");
    PExecutaOperacao();
}

void TFConsVendaPreco::PExecutaOperacao()
{
    if (OperacaoConsulta == QLatin1String("C"))
        PConsulta();
    else if (OperacaoConsulta == QLatin1String("L"))
        PImprime();
    else if (OperacaoConsulta == QLatin1String("N"))
        PLimpaCampos();
}

void TFConsVendaPreco::PProcesso()
{
    Processo->setText(FProximoProcesso(Processo->text()));
    QCoreApplication::processEvents();
}

void TFConsVendaPreco::PConsulta()
{
    setEnabled(false);
    FiltrosVendaPreco f{CodEmpresa->text(), DateIni->valor(), DateEnd->valor(), CodTurno->text().trimmed(),
                        shell::sessaoAtual().GrupoCombustivelEcf};
    std::vector<LinhaVendaPreco> linhas;
    try {
        linhas = FConsultaVendaPreco(m_cx, f);
    } catch (const std::exception &e) {
        setEnabled(true);
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QString::fromUtf8(e.what()));
        return;
    }
    if (linhas.empty()) {
        setEnabled(true);
        informa(QStringLiteral("Não existem registros para os filtros informados."));
        PLimpaCampos();
        return;
    }
    GridPesquisa->setEnabled(false);
    int r = 1;
    GridPesquisa->setRowCount(1);
    for (const LinhaVendaPreco &l : linhas) {
        PProcesso();
        GridPesquisa->setRowCount(r + 1);
        GridPesquisa->setItem(r - 1, 0, new QTableWidgetItem(l.descricao));
        const QStringList celulas = FCelulasVendaPreco(l);
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(celulas.at(c));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridPesquisa->setItem(r - 1, c + 1, item);
        }
        ++r;
    }
    m_linhas = std::move(linhas);
    m_totais = FTotaisVendaPreco(m_linhas);
    NeQuantidadeTotal->setText(FNumero(QStringLiteral("###,###,##0.000"), m_totais.quantidade).trimmed());
    NeValorTotal->setText(FNumero(QStringLiteral("###,###,##0.00"), m_totais.valor).trimmed());
    Processo->clear();
    GridPesquisa->setEnabled(true);
    PHabilitaFiltros(false);
    setEnabled(true);
    GridPesquisa->setFocus();
    GridPesquisa->setCurrentCell(0, 0);
}

void TFConsVendaPreco::PImprime()
{
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = objectName();
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    raise();
    activateWindow();
    if (opcao == QLatin1String("C"))
        return; // (the caller clears and enables the filters)
    setEnabled(false);
    const TitulosVendaPreco titulos{MostraEmpresa->currentText(), DateIni->text(), DateEnd->text(),
                                    CodTurno->text().trimmed().isEmpty() ? QString()
                                                                         : MostraTurno->currentText()};
    try {
        impressao::TPrintFast pf;
        pf.Preview = opcao == QLatin1String("V");
        PaginaPrintFast pagina(pf, m_cx, shell::sessaoAtual(), objectName(), impressao::estadoImpressao());
        // The kept rows, not the grid's formatted texts.
        PImprimeVendaPreco(m_linhas, m_totais, titulos, pagina);
        impressao::mostraAvisosImpressao(pf);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Ocorreu um erro durante a impressão:\r") +
                                  QString::fromUtf8(e.what()));
    }
    setEnabled(true);
}

bool TFConsVendaPreco::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == CodEmpresa) {
        if (FValidaEmpresa(QStringLiteral("EDIT")) && QApplication::focusWidget() == CodEmpresa)
            focusNextChild(); // (a typed code passes over its list)
        if (QApplication::focusWidget() == MostraEmpresa && !CodEmpresa->text().isEmpty())
            focusNextChild();
        return true;
    }
    if (foco == MostraEmpresa && !MostraEmpresa->view()->isVisible()) {
        if (FValidaEmpresa(QStringLiteral("LOOKUP")))
            focusNextChild();
        return true;
    }
    if ((foco == DateIni || foco == DateEnd) && !FValidaDataFiltro(static_cast<shell::EditorData *>(foco)))
        return true;
    if (foco == CodTurno && !CodTurno->text().trimmed().isEmpty()) {
        // The typed shift passes over its list.
        PValidaTurno(QStringLiteral("EDIT"));
        if (QApplication::focusWidget() == CodTurno) {
            focusNextChild();
            focusNextChild();
        }
        return true;
    }
    if (foco == MostraTurno && !MostraTurno->view()->isVisible()) {
        PValidaTurno(QStringLiteral("LOOKUP"));
        BtConsultar->setFocus();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFConsVendaPreco::FTeclaEsc(int &tecla)
{
    if (auto *c = qobject_cast<QComboBox *>(QApplication::focusWidget()); c && c->view()->isVisible())
        return false;
    if (!OperacaoConsulta.isEmpty() || !CodEmpresa->text().isEmpty() || !CodTurno->text().isEmpty() ||
        !DateIni->vazio() || !DateEnd->vazio()) {
        PLimpaCampos();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFConsVendaPreco::eventFilter(QObject *objeto, QEvent *evento)
{
    // The shift is checked on every exit; an empty shift's list drops down when it is entered.
    if (evento->type() == QEvent::FocusOut && objeto == CodTurno && UltimaTecla != 13 && UltimaTecla != 27)
        PValidaTurno(QStringLiteral("EDIT"));
    // (Whatever key brought the focus; not when it comes back from the closing list.)
    if (evento->type() == QEvent::FocusIn && MostraTurno && objeto == MostraTurno &&
        CodTurno->text().trimmed().isEmpty()) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason)
            QTimer::singleShot(0, MostraTurno, [this] {
                if (MostraTurno->hasFocus() && !MostraTurno->view()->isVisible())
                    MostraTurno->showPopup();
            });
    }
    // (The form's filter is on the application: it sees the open lists' events too. Only pointers
    // are compared: a list being destroyed must not be asked for its view.)
    // (A list picks its row on Enter's shortcut check, before the key press itself.)
    const auto *w = objeto->isWidgetType() ? static_cast<QWidget *>(objeto)->window() : nullptr;
    if (w && std::find(m_vistasListas.begin(), m_vistasListas.end(), w) != m_vistasListas.end()) {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::Show || tipo == QEvent::ShortcutOverride || tipo == QEvent::KeyPress)
            m_listaPeloMouse = false;
        else if (tipo == QEvent::MouseButtonRelease)
            m_listaPeloMouse = true;
    }
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

} // namespace relatorios
