#include "dbupdate/ui/AtualizaBD.h"

#include "dbupdate/RelatorioFalhas.h"
#include "printing/ListaCadastroTexto.h"
#include "printing/ui/RelatoriosTexto.h"
#include "shell/inicio/InicioSistema.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/NiveisAcesso.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace dbupdate {

namespace {

enum Coluna
{
    ColNumero,
    ColPasso,
    ColSituacao,
    ColData
};

QString textoSituacao(SituacaoPasso s)
{
    switch (s) {
    case SituacaoPasso::Aplicado:
        return QStringLiteral("Aplicado");
    case SituacaoPasso::Falhou:
        return QStringLiteral("Falhou");
    case SituacaoPasso::Pendente:
        break;
    }
    return QStringLiteral("Pendente");
}

QString mensagemDe(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    if (const auto *b = dynamic_cast<const db::ErroBanco *>(&e))
        return b->mensagem();
    return QString::fromUtf8(e.what());
}

QTableWidgetItem *celula(const QString &texto, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *i = new QTableWidgetItem(texto);
    i->setTextAlignment(alinhamento);
    return i;
}

} // namespace

TFrmAtualizaBD::TFrmAtualizaBD(db::Conexao *conexao, std::vector<Passo> passos, std::vector<Rotina> rotinas,
                               QWidget *parent)
    : shell::TFrmChildBasico(parent), m_passos(std::move(passos)), m_rotinas(std::move(rotinas))
{
    setObjectName(QStringLiteral("FrmAtualizaBD"));
    setWindowTitle(QStringLiteral("Atualiza base de dados"));
    defineConexao(conexao);

    auto *raiz = new QVBoxLayout(this);
    LbResumo = new QLabel(this);
    LbResumo->setObjectName(QStringLiteral("LbResumo"));
    LbResumo->setWordWrap(true);
    QFont negrito = LbResumo->font();
    negrito.setBold(true);
    LbResumo->setFont(negrito);
    raiz->addWidget(LbResumo);

    CkSoPendentes = new QCheckBox(QStringLiteral("&Somente os passos pendentes e os que falharam"), this);
    CkSoPendentes->setObjectName(QStringLiteral("CkSoPendentes"));
    raiz->addWidget(CkSoPendentes);

    GridPassos = new QTableWidget(0, 4, this);
    GridPassos->setObjectName(QStringLiteral("GridPassos"));
    GridPassos->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Passo"),
                                           QStringLiteral("Situação"), QStringLiteral("Data/Hora")});
    GridPassos->verticalHeader()->hide();
    GridPassos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPassos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPassos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPassos->setWordWrap(false);
    QHeaderView *cab = GridPassos->horizontalHeader();
    cab->setSectionResizeMode(ColNumero, QHeaderView::ResizeToContents);
    cab->setSectionResizeMode(ColPasso, QHeaderView::Stretch);
    cab->setSectionResizeMode(ColSituacao, QHeaderView::ResizeToContents);
    cab->setSectionResizeMode(ColData, QHeaderView::ResizeToContents);
    // One line a row: the grid shows as many steps as fit.
    GridPassos->verticalHeader()->setDefaultSectionSize(GridPassos->fontMetrics().height() + 6);
    GridPassos->setMinimumSize(720, 260);
    raiz->addWidget(GridPassos, 3);

    auto *rotulo = new QLabel(QStringLiteral("Relatório de &falhas:"), this);
    MemoFalhas = new QPlainTextEdit(this);
    MemoFalhas->setObjectName(QStringLiteral("MemoFalhas"));
    MemoFalhas->setReadOnly(true);
    MemoFalhas->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoFalhas->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoFalhas->setMinimumHeight(130);
    MemoFalhas->setTabChangesFocus(true);
    rotulo->setBuddy(MemoFalhas);
    raiz->addWidget(rotulo);
    raiz->addWidget(MemoFalhas, 1);

    LbPasso = new QLabel(this);
    LbPasso->setObjectName(QStringLiteral("LbPasso"));
    raiz->addWidget(LbPasso);
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setRange(0, 1);
    PB->setValue(0);
    raiz->addWidget(PB);

    auto *botoes = new QHBoxLayout;
    auto *teclas = new QLabel(
        QStringLiteral("F9 executa os passos pendentes   F6 imprime o relatório   Esc fecha"), this);
    botoes->addWidget(teclas);
    botoes->addStretch();
    BtExecutar = new QPushButton(QStringLiteral("&Executar"), this);
    BtExecutar->setObjectName(QStringLiteral("BtExecutar"));
    BtImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtImprimir->setObjectName(QStringLiteral("BtImprimir"));
    BtFechar = new QPushButton(QStringLiteral("F&echar"), this);
    BtFechar->setObjectName(QStringLiteral("BtFechar"));
    for (QPushButton *b : {BtExecutar, BtImprimir, BtFechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    connect(BtExecutar, &QPushButton::clicked, this, [this] { BtExecutarClick(); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtFechar, &QPushButton::clicked, this, [this] {
        int tecla = 0;
        if (FPodeFechar(tecla))
            fecha();
    });
    connect(CkSoPendentes, &QCheckBox::toggled, this, [this] { filtraLinhas(); });
    defineTeclasF({{9, BtExecutar}, {6, BtImprimir}});
    habilitaBotoes();
}

void TFrmAtualizaBD::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    shell::FNivelAcesso(this, m_nivel);
    PCarregaPassos();
    habilitaBotoes();
    GridPassos->setFocus();
}

bool TFrmAtualizaBD::FPodeFechar(int &)
{
    // A step half-way must end (and be recorded) before the window goes.
    return !m_executando;
}

void TFrmAtualizaBD::closeEvent(QCloseEvent *evento)
{
    if (m_executando) {
        evento->ignore();
        return;
    }
    shell::TFrmChildBasico::closeEvent(evento);
}

void TFrmAtualizaBD::habilitaBotoes()
{
    // Level "0" has no button at all, as the menu's child windows.
    const bool pode = !m_executando && m_nivel != QLatin1String("0");
    BtExecutar->setEnabled(pode);
    BtImprimir->setEnabled(pode);
    BtFechar->setEnabled(pode);
    CkSoPendentes->setEnabled(!m_executando);
}

void TFrmAtualizaBD::PCarregaPassos()
{
    GridPassos->setRowCount(0);
    m_falhas.clear();
    m_pendentes = 0;
    db::Conexao *cx = CnCorvane();
    if (!cx || !cx->conectado()) {
        LbResumo->setText(QStringLiteral("Conexão com o banco de dados não está aberta."));
        mostraFalhas();
        return;
    }
    std::vector<EstadoPasso> estados;
    bool rotinasPendentes = false;
    try {
        AtualizadorBanco a(*cx, m_passos, m_rotinas);
        estados = a.estados();
        m_falhas = a.falhasGuardadas();
        rotinasPendentes = a.temPendencias();
    } catch (const std::exception &e) {
        LbResumo->setText(QStringLiteral("O registro da atualização não pôde ser lido: ") + mensagemDe(e));
        mostraFalhas();
        return;
    }
    int aplicados = 0, falhos = 0, primeiro = -1;
    GridPassos->setRowCount(int(estados.size()));
    for (int r = 0; r < int(estados.size()); ++r) {
        const EstadoPasso &e = estados[size_t(r)];
        GridPassos->setItem(r, ColNumero, celula(QString::number(r + 1), Qt::AlignRight | Qt::AlignVCenter));
        GridPassos->setItem(r, ColPasso, celula(e.nome));
        QTableWidgetItem *situacao = celula(textoSituacao(e.situacao));
        if (e.situacao == SituacaoPasso::Falhou)
            situacao->setForeground(QColor(0xB0, 0x00, 0x00));
        else if (e.situacao == SituacaoPasso::Pendente)
            situacao->setForeground(QColor(0x00, 0x40, 0xA0));
        GridPassos->setItem(r, ColSituacao, situacao);
        GridPassos->setItem(r, ColData,
                            celula(e.executado.isValid()
                                       ? e.executado.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                       : QString()));
        if (e.situacao == SituacaoPasso::Aplicado)
            ++aplicados;
        else if (primeiro < 0)
            primeiro = r;
        if (e.situacao == SituacaoPasso::Falhou)
            ++falhos;
    }
    m_pendentes = int(estados.size()) - aplicados;
    QString resumo = QStringLiteral("%1 passos: %2 aplicados, %3 pendentes, %4 com falha.")
                         .arg(estados.size())
                         .arg(aplicados)
                         .arg(m_pendentes - falhos)
                         .arg(falhos);
    if (m_pendentes == 0)
        resumo += rotinasPendentes
                      ? QStringLiteral(" Os procedimentos e gatilhos do banco serão aplicados de novo.")
                      : QStringLiteral(" A base de dados está atualizada.");
    LbResumo->setText(resumo);
    filtraLinhas();
    GridPassos->setCurrentCell(primeiro >= 0 ? primeiro : int(estados.size()) - 1, ColPasso);
    if (QTableWidgetItem *atual = GridPassos->currentItem())
        GridPassos->scrollToItem(atual, QAbstractItemView::PositionAtCenter);
    mostraFalhas();
}

void TFrmAtualizaBD::filtraLinhas()
{
    const bool so = CkSoPendentes->isChecked();
    for (int r = 0; r < GridPassos->rowCount(); ++r) {
        const QTableWidgetItem *s = GridPassos->item(r, ColSituacao);
        GridPassos->setRowHidden(r, so && s && s->text() == textoSituacao(SituacaoPasso::Aplicado));
    }
    // The step the clerk was on stays in sight whichever rows show.
    if (QTableWidgetItem *atual = GridPassos->currentItem())
        GridPassos->scrollToItem(atual, QAbstractItemView::PositionAtCenter);
}

void TFrmAtualizaBD::mostraFalhas()
{
    MemoFalhas->setPlainText(linhasRelatorioFalhas(m_falhas, LarguraRelatorio).join(QLatin1Char('\n')));
}

bool TFrmAtualizaBD::BtExecutarClick()
{
    if (m_executando || m_nivel == QLatin1String("0"))
        return false;
    db::Conexao *cx = CnCorvane();
    if (!cx || !cx->conectado()) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Conexão com o banco de dados não está aberta."));
        return false;
    }
    int pendentes = 0;
    try {
        AtualizadorBanco a(*cx, m_passos, m_rotinas);
        if (!a.temPendencias()) {
            PCarregaPassos();
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  QStringLiteral("A base de dados já está atualizada."));
            return false;
        }
        pendentes = int(a.pendentes().size());
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("O registro da atualização não pôde ser lido: ") +
                                  mensagemDe(e));
        return false;
    }
    shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin();
    // The copy before the steps detaches every connection of the program from the file, and the
    // steps change tables other windows may hold statements on.
    if (menu && menu->janelasAbertas() > 1) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              QStringLiteral("Feche as outras janelas antes de atualizar a base de dados."));
        return false;
    }
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Executar a atualização da base de dados (%1 passo(s) pendente(s))?\r"
                                        "Nenhum outro terminal deve usar o sistema enquanto ela é executada.")
                             .arg(pendentes)))
        return false;

    m_executando = true;
    habilitaBotoes();
    PB->setRange(0, std::max(1, pendentes));
    PB->setValue(0);
    LbPasso->setText(QStringLiteral("Preparando a atualização..."));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::optional<RelatorioAtualizacao> relatorio;
    QString erro;
    try {
        std::vector<db::Conexao *> outras;
        if (menu && cx == &menu->dados().CnCorvane())
            outras = {&menu->dados().CnCorvaneLocal(), &menu->dados().cnCorvaneFinanceiro()};
        shell::atualizaComCopia(
            *cx, outras,
            [this](db::Conexao &c) { return AtualizadorBanco(c, m_passos, m_rotinas).temPendencias(); },
            [&](db::Conexao &c) {
                relatorio =
                    AtualizadorBanco(c, m_passos, m_rotinas)
                        .executar([this](const QString &passo, int numero, int total) {
                            PB->setRange(0, total);
                            PB->setValue(numero - 1);
                            LbPasso->setText(
                                QStringLiteral("Passo %1 de %2: %3").arg(numero).arg(total).arg(passo));
                            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                        });
                return relatorio->linhasFalhas();
            },
            [](const shell::Aviso &a) { shell::mostraMensagem(a.tipo, a.titulo, a.texto); });
    } catch (const std::exception &e) {
        erro = mensagemDe(e);
    }
    m_executando = false;
    PB->setValue(PB->maximum());
    PCarregaPassos();
    // A register without the failure's columns keeps nothing: the run's own report is shown.
    if (relatorio && !relatorio->ok() && m_falhas.empty()) {
        m_falhas = relatorio->falhas;
        mostraFalhas();
    }
    habilitaBotoes();
    GridPassos->setFocus();
    if (!erro.isEmpty() || !relatorio) {
        LbPasso->setText(QStringLiteral("A atualização não foi executada."));
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("A atualização da base de dados não pôde ser executada.\r") +
                                  erro);
        return false;
    }
    if (relatorio->ok()) {
        LbPasso->setText(QStringLiteral("Atualização concluída."));
        shell::mostraMensagem(
            shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
            QStringLiteral("Atualização da base de dados concluída: %1 passo(s) executado(s).")
                .arg(relatorio->executados.size()));
    } else {
        LbPasso->setText(QStringLiteral("Atualização concluída com falhas."));
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
            QStringLiteral(
                "A atualização da base de dados não concluiu %1 passo(s); eles serão tentados de novo "
                "na próxima atualização. Veja o relatório de falhas.")
                .arg(relatorio->falhas.size()));
        MemoFalhas->setFocus();
    }
    return true;
}

bool TFrmAtualizaBD::BtImprimirClick()
{
    if (m_executando || m_nivel == QLatin1String("0"))
        return false;
    db::Conexao *cx = CnCorvane();
    if (!cx) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Conexão com o banco de dados não está aberta."));
        return false;
    }
    const QStringList linhas = linhasRelatorioFalhas(m_falhas, LarguraRelatorio);
    const shell::Sessao &s = shell::sessaoAtual();
    try {
        return impressao::FExecutaRelatorioTexto(
            *cx, objectName(),
            [&](impressao::TPrintFast &pf) {
                impressao::PCabecalhoLista(pf, LarguraRelatorio,
                                           QStringLiteral("FALHAS DA ATUALIZAÇÃO DA BASE DE DADOS"),
                                           s.NomeFilialAtual, s.TituloSistema);
                pf.relogio = relogio;
            },
            [&](impressao::TPrintFast &pf) {
                for (const QString &l : linhas)
                    pf.PEscreve(l, 0, true);
            });
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), mensagemDe(e));
        return false;
    }
}

void instalaFormAtualizaBD()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("AtualzBD")] = {
        [](shell::TMenuPrin &menu) -> QWidget * { return new TFrmAtualizaBD(&menu.dados().CnCorvane()); }};
}

} // namespace dbupdate
