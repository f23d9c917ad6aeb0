#include "Agenda.h"

#include "Editores.h"
#include "JanelasAbertas.h"
#include "MenuPrin.h"
#include "Validacao.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shell {

std::function<bool(const std::vector<LinhaImpressaoAgenda> &, const QString &)> &impressoraAgenda()
{
    static std::function<bool(const std::vector<LinhaImpressaoAgenda> &, const QString &)> f;
    return f;
}

namespace {

// The month and year labels and the four stepping buttons of both calendars.
QWidget *barraMeses(QWidget *pai, QCalendarWidget *cal, QLabel *&mes, QLabel *&ano,
                    const QStringList &legendas)
{
    auto *w = new QWidget(pai);
    auto *l = new QHBoxLayout(w);
    mes = new QLabel(w);
    ano = new QLabel(w);
    l->addWidget(mes);
    l->addWidget(ano);
    const int passos[] = {-1, 1, -12, 12};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(legendas[i], w);
        const int p = passos[i];
        QObject::connect(b, &QPushButton::clicked, cal,
                         [cal, p] { cal->setSelectedDate(FPassoMes(cal->selectedDate(), p)); });
        l->addWidget(b);
    }
    QObject::connect(cal, &QCalendarWidget::selectionChanged, w, [cal, mes, ano] {
        mes->setText(FNomeMes(cal->selectedDate().month()));
        ano->setText(QString::number(cal->selectedDate().year()));
        cal->setCurrentPage(cal->selectedDate().year(), cal->selectedDate().month());
    });
    mes->setText(FNomeMes(cal->selectedDate().month()));
    ano->setText(QString::number(cal->selectedDate().year()));
    return w;
}

void habilitaBotaoPrincipal(const char *nome)
{
    if (TMenuPrin *m = TMenuPrin::MenuPrin())
        if (auto *w = m->findChild<QWidget *>(QLatin1String(nome)))
            w->setEnabled(true);
}

} // namespace

// ---------------------------------------------------------------- agenda calendar

TFCalendAgenda::TFCalendAgenda(QWidget *parent) : TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("FCalendAgenda"));
    setWindowTitle(QStringLiteral("Agenda "));
    auto *raiz = new QVBoxLayout(this);
    m_vistaCalendario = new QWidget(this);
    auto *v = new QVBoxLayout(m_vistaCalendario);
    m_calendario = new QCalendarWidget(m_vistaCalendario);
    m_calendario->setFirstDayOfWeek(Qt::Sunday);
    m_calendario->setSelectedDate(QDate::currentDate());
    v->addWidget(
        barraMeses(m_vistaCalendario, m_calendario, m_lbMes, m_lbAno,
                   {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<<"), QStringLiteral(">>")}));
    v->addWidget(m_calendario);
    auto *botoes = new QHBoxLayout;
    m_btImprimeAgenda = new QPushButton(QStringLiteral(" &Imprimir Agenda- F6"), m_vistaCalendario);
    defineTeclaF(6, m_btImprimeAgenda, Pressiona::Visivel);
    auto *sair = new QPushButton(QStringLiteral("&Sair"), m_vistaCalendario);
    botoes->addWidget(m_btImprimeAgenda);
    botoes->addWidget(sair);
    v->addLayout(botoes);
    raiz->addWidget(m_vistaCalendario);

    m_painel = new QWidget(this);
    m_painel->setObjectName(QStringLiteral("PainelImpressao"));
    auto *p = new QGridLayout(m_painel);
    p->addWidget(new QLabel(QStringLiteral("Impressão da agenda"), m_painel), 0, 0, 1, 5);
    p->addWidget(new QLabel(QStringLiteral("&Período"), m_painel), 1, 0);
    m_dataIni = new EditorData(m_painel);
    m_dataFim = new EditorData(m_painel);
    p->addWidget(m_dataIni, 1, 1);
    p->addWidget(m_dataFim, 1, 2);
    for (int h = PrimeiraHoraAgenda; h <= UltimaHoraAgenda; ++h) {
        auto *c = new QCheckBox(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')), m_painel);
        c->setChecked(true);
        m_horas[std::size_t(h - PrimeiraHoraAgenda)] = c;
        const int i = h - PrimeiraHoraAgenda;
        p->addWidget(c, 2 + i / 5, i % 5);
    }
    m_marcarTodos = new QCheckBox(QStringLiteral("&Marcar todos"), m_painel);
    m_marcarTodos->setChecked(true);
    m_umDia = new QCheckBox(QStringLiteral("&Um dia por página"), m_painel);
    p->addWidget(m_marcarTodos, 5, 0, 1, 2);
    p->addWidget(m_umDia, 5, 2, 1, 2);
    auto *imprimir = new QPushButton(QStringLiteral("&Imprimir"), m_painel);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), m_painel);
    p->addWidget(imprimir, 6, 3);
    p->addWidget(cancelar, 6, 4);
    m_painel->hide();
    raiz->addWidget(m_painel);
    auto *status = new QStatusBar(this);
    status->showMessage(QStringLiteral("Para consultar o calendário de um duplo click no dia desejado."));
    raiz->addWidget(status);

    connect(m_calendario, &QCalendarWidget::activated, this, &TFCalendAgenda::abreDia);
    connect(m_btImprimeAgenda, &QPushButton::clicked, this, [this] { mostraPainel(true); });
    connect(sair, &QPushButton::clicked, this, &TFrmBasico::fecha);
    connect(cancelar, &QPushButton::clicked, this, [this] { mostraPainel(false); });
    connect(imprimir, &QPushButton::clicked, this, &TFCalendAgenda::BtImprimirClick);
    connect(m_marcarTodos, &QCheckBox::toggled, this, [this](bool m) {
        for (QCheckBox *c : m_horas)
            c->setChecked(m);
    });
}

void TFCalendAgenda::passo(int meses)
{
    m_calendario->setSelectedDate(FPassoMes(m_calendario->selectedDate(), meses));
}

void TFCalendAgenda::abreDia()
{
    const QDate d = m_calendario->selectedDate();
    diaAgenda().DiaAgenda = d.day();
    diaAgenda().MesAgenda = d.month();
    diaAgenda().AnoAgenda = d.year();
    if (TFAgenda *aberta = janelaAberta<TFAgenda>()) {
        aberta->carregaDia();
        aberta->show();
        aberta->raise();
        return;
    }
    janelaUnica<TFAgenda>([this] {
        auto *dia = new TFAgenda;
        dia->defineConexao(CnCorvane());
        return dia;
    })->mostra();
}

void TFCalendAgenda::mostraPainel(bool mostra)
{
    m_vistaCalendario->setVisible(!mostra);
    m_painel->setVisible(mostra);
    if (mostra) {
        m_dataIni->setText(globais().DataMovAtual);
        m_dataFim->setText(globais().DataMovAtual);
        m_dataIni->setFocus();
    } else {
        m_calendario->setFocus();
    }
}

void TFCalendAgenda::BtImprimirClick()
{
    for (QLineEdit *e : {m_dataIni, m_dataFim})
        if (static_cast<EditorData *>(e)->vazio())
            e->setText(globais().DataMovAtual);
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    std::vector<int> horas;
    for (int h = PrimeiraHoraAgenda; h <= UltimaHoraAgenda; ++h)
        if (hora(h)->isChecked())
            horas.push_back(h);
    try {
        const auto linhas =
            TAgendaDao(*c).periodo(globais().UsuarioAtual, static_cast<EditorData *>(m_dataIni)->valor(),
                                   static_cast<EditorData *>(m_dataFim)->valor(), horas);
        if (linhas.empty()) {
            mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"),
                           QStringLiteral("Não existe dado para este relatório"));
            mostraPainel(false);
            return;
        }
        // The printing engine asks for the destination; a cancelled prompt leaves the panel.
        if (impressoraAgenda() &&
            !impressoraAgenda()(FLinhasImpressaoAgenda(globais().UsuarioAtual, linhas, m_umDia->isChecked()),
                                objectName()))
            mostraPainel(false);
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

bool TFCalendAgenda::FTeclaEsc(int &tecla)
{
    if (m_painel->isVisible()) {
        mostraPainel(false);
        return true;
    }
    return TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFCalendAgenda::FTeclaEnter(int &tecla)
{
    if (m_calendario->isAncestorOf(QApplication::focusWidget()) ||
        QApplication::focusWidget() == m_calendario) {
        abreDia();
        return true;
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFCalendAgenda::eventFilter(QObject *objeto, QEvent *evento)
{
    // A date left with Enter: an untouched one takes the movement date, else the period is checked.
    if (evento->type() == QEvent::FocusOut && (objeto == m_dataIni || objeto == m_dataFim) &&
        FUltimaTeclaEnter()) {
        auto *e = static_cast<EditorData *>(objeto);
        if (e->vazio())
            e->setText(globais().DataMovAtual);
        else
            FValidaPeriodo(m_dataIni, m_dataFim, QStringLiteral("Data Inicial"), QStringLiteral("Data Final"),
                           objeto == m_dataIni ? QStringLiteral("Ini") : QStringLiteral("Fim"), true);
    }
    return TFrmChildBasico::eventFilter(objeto, evento);
}

void TFCalendAgenda::closeEvent(QCloseEvent *evento)
{
    habilitaBotaoPrincipal("BtAgenda");
    if (TFAgenda *dia = janelaAberta<TFAgenda>())
        dia->fecha();
    TFrmChildBasico::closeEvent(evento);
}

// ---------------------------------------------------------------- day page

TFAgenda::TFAgenda(QWidget *parent) : TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("FAgenda"));
    setWindowTitle(QStringLiteral("Agenda - Cadastro de Compromissos"));
    auto *raiz = new QVBoxLayout(this);
    m_titulo = new QLabel(this);
    raiz->addWidget(m_titulo);
    m_grade = new QTableWidget(UltimaHoraAgenda - PrimeiraHoraAgenda + 1, 2, this);
    m_grade->setObjectName(QStringLiteral("GradeAgenda"));
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Horários"), QStringLiteral("Descrição")});
    m_grade->verticalHeader()->hide();
    m_grade->setColumnWidth(0, 64);
    m_grade->setColumnWidth(1, 656);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    for (int h = PrimeiraHoraAgenda; h <= UltimaHoraAgenda; ++h) {
        auto *i = new QTableWidgetItem(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        m_grade->setItem(h - PrimeiraHoraAgenda, 0, i);
        m_grade->setItem(h - PrimeiraHoraAgenda, 1, new QTableWidgetItem);
    }
    raiz->addWidget(m_grade, 1);
    auto *l = new QHBoxLayout;
    l->addWidget(new QLabel(QStringLiteral("Lembretes:"), this));
    m_lembrete = new QLineEdit(this);
    m_lembrete->setMaxLength(TamanhoLembrete);
    l->addWidget(m_lembrete, 1);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    l->addWidget(ok);
    l->addWidget(sair);
    raiz->addLayout(l);
    connect(ok, &QPushButton::clicked, this, &TFAgenda::BtOkClick);
    connect(sair, &QPushButton::clicked, this, &TFrmBasico::fecha);
    // Both columns whole and every hour of the day in sight (the page fits the 1366x768 screen).
    m_grade->setMinimumWidth(64 + 656 + m_grade->verticalScrollBar()->sizeHint().width() +
                             2 * m_grade->frameWidth());
    m_grade->setMinimumHeight(m_grade->horizontalHeader()->sizeHint().height() + 2 * m_grade->frameWidth() +
                              m_grade->rowCount() * m_grade->verticalHeader()->defaultSectionSize());
}

void TFAgenda::carregaDia()
{
    DiaEscolhidoAgenda &d = diaAgenda();
    d.DataAgenda = QDate(d.AnoAgenda, d.MesAgenda, d.DiaAgenda);
    m_titulo->setText(FTituloAgenda(d.DataAgenda, globais().UsuarioAtual));
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    try {
        const PaginaAgenda p = TAgendaDao(*c).carrega(globais().UsuarioAtual, d.DataAgenda);
        // Slots without a row keep what they show.
        for (int h = PrimeiraHoraAgenda; h <= UltimaHoraAgenda; ++h)
            if (!p.hora(h).isEmpty())
                m_grade->item(h - PrimeiraHoraAgenda, 1)->setText(p.hora(h));
        if (!p.lembrete.isEmpty())
            m_lembrete->setText(p.lembrete);
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

void TFAgenda::BtOkClick()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    PaginaAgenda p;
    for (int h = PrimeiraHoraAgenda; h <= UltimaHoraAgenda; ++h)
        p.hora(h) = m_grade->item(h - PrimeiraHoraAgenda, 1)->text();
    p.lembrete = m_lembrete->text();
    try {
        TAgendaDao(*c).grava(globais().UsuarioAtual, diaAgenda().DataAgenda, p);
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return;
    }
    fecha();
}

bool TFAgenda::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate || evento->type() == QEvent::Show)
        carregaDia();
    return TFrmChildBasico::event(evento);
}

void TFAgenda::closeEvent(QCloseEvent *evento)
{
    if (TFCalendAgenda *calendario = janelaAberta<TFCalendAgenda>())
        calendario->show();
    TFrmChildBasico::closeEvent(evento);
}

// ---------------------------------------------------------------- plain calendar

TFCalendario::TFCalendario(QWidget *parent) : TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("FCalendario"));
    setWindowTitle(QStringLiteral("Calendário"));
    auto *raiz = new QVBoxLayout(this);
    m_calendario = new QCalendarWidget(this);
    m_calendario->setSelectedDate(QDate::currentDate());
    QLabel *mes = nullptr, *ano = nullptr;
    raiz->addWidget(barraMeses(this, m_calendario, mes, ano,
                               {QStringLiteral("&Retorna Mês"), QStringLiteral("&Avança Mês"),
                                QStringLiteral("R&etorna Ano"), QStringLiteral("A&vança Ano")}));
    raiz->addWidget(m_calendario);
}

void TFCalendario::closeEvent(QCloseEvent *evento)
{
    habilitaBotaoPrincipal("BtCalendario");
    TFrmChildBasico::closeEvent(evento);
}

void instalaAgenda()
{
    TMenuPrin::formsDoMenu()[QStringLiteral("Agenda")] = {[](TMenuPrin &) { return new TFCalendAgenda; }};
    TMenuPrin::formsDoMenu()[QStringLiteral("Calend")] = {[](TMenuPrin &) { return new TFCalendario; }};
}

} // namespace shell
