#include "RlFluAn.h"
#include "CamposFluxo.h"
#include "RlFluSi.h"
#include "RlFluxoCai.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "registers/AcessoCadastros.h"
#include "registers/ui/FormDoMenu.h"
#include "reports/common/ui/PaginaMotor.h"
#include "reports/financial/PlanilhaFluxo.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace relatorios {

namespace {

const QString kSegundaEmpresa =
    QStringLiteral("A segunda empresa ou filial não pode ser inferior a primeira!");

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

QDate dataDe(const shell::EditorData *e)
{
    return e->valor();
}

} // namespace

GrupoSimNao::GrupoSimNao(const QString &nome, const QString &titulo, bool sim, QWidget *parent)
    : QGroupBox(titulo, parent)
{
    setObjectName(nome);
    auto *h = new QHBoxLayout(this);
    Sim = new QRadioButton(QStringLiteral("Sim"), this);
    Nao = new QRadioButton(QStringLiteral("Não"), this);
    h->addWidget(Sim);
    h->addWidget(Nao);
    defineSim(sim);
    for (QRadioButton *b : {Sim, Nao})
        connect(b, &QRadioButton::clicked, this, &GrupoSimNao::clicado);
}

bool GrupoSimNao::sim() const
{
    return Sim->isChecked();
}

void GrupoSimNao::defineSim(bool sim)
{
    (sim ? Sim : Nao)->setChecked(true);
}

TFRlFluAn::TFRlFluAn(db::Conexao &conexao, QWidget *parent) : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FRlFluAn"));
    setWindowTitle(QStringLiteral("Relatório de Fluxo de Caixa Analítico"));
    fluxo::carregaListas(conexao, m_filiais, m_classes);

    auto *externo = new QVBoxLayout(this);
    auto *corpo = new QWidget(this);
    auto *grade = new QGridLayout(corpo);
    grade->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(corpo);

    const fluxo::Campos campos = fluxo::criaCampos(corpo, grade, m_filiais, m_classes);
    CodEmpresa1 = campos.codEmpresa1;
    CodEmpresa2 = campos.codEmpresa2;
    CodClasCli = campos.codClasCli;
    MostraEmpresa1 = campos.mostraEmpresa1;
    MostraEmpresa2 = campos.mostraEmpresa2;
    MostraStatus = campos.mostraStatus;
    EditMatriz = campos.editMatriz;
    DataIni = campos.dataIni;
    DataFim = campos.dataFim;
    ChkNaoListarReceber = new QCheckBox(QStringLiteral("Não mostrar contas a receber"), corpo);
    ChkNaoListarReceber->setObjectName(QStringLiteral("ChkNaoListarReceber"));
    ConsSaldoAnt = new GrupoSimNao(QStringLiteral("ConsSaldoAnt"),
                                   QStringLiteral("Considerar Saldo Anterior?"), false, corpo);
    ConsSaldoCxa = new GrupoSimNao(QStringLiteral("ConsSaldoCxa"),
                                   QStringLiteral("Considerar Saldo do Caixa?"), true, corpo);
    ConsSaldoBan = new GrupoSimNao(QStringLiteral("ConsSaldoBan"),
                                   QStringLiteral("Considerar Saldo Bancário?"), true, corpo);
    ConsPreData = new GrupoSimNao(QStringLiteral("ConsPreData"),
                                  QStringLiteral("Considerar Cheques Pré-Recebidos"), true, corpo);
    ChPreData = new GrupoSimNao(QStringLiteral("ChPreData"), QStringLiteral("Considerar Cheques Pré-Datados"),
                                true, corpo);
    VisuCheques =
        new GrupoSimNao(QStringLiteral("VisuCheques"), QStringLiteral("Visualizar Cheques"), false, corpo);

    fluxo::adicionaLinha(grade, 3, QString(), {ChkNaoListarReceber});
    auto *opcoes = new QGridLayout;
    opcoes->addWidget(ConsSaldoAnt, 0, 0);
    opcoes->addWidget(ConsSaldoCxa, 0, 1);
    opcoes->addWidget(ConsSaldoBan, 0, 2);
    opcoes->addWidget(ConsPreData, 1, 0);
    opcoes->addWidget(ChPreData, 1, 1);
    opcoes->addWidget(VisuCheques, 1, 2);
    grade->addLayout(opcoes, 4, 0, 1, 2);

    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *botoes = new QHBoxLayout(Panel1);
    const auto botao = [&](const char *nome, const QString &legenda) {
        auto *b = new QPushButton(legenda, Panel1);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    SBExcel = new QToolButton(Panel1);
    SBExcel->setObjectName(QStringLiteral("SBExcel"));
    SBExcel->setAutoRaise(true);
    SBExcel->setText(QStringLiteral("Planilha"));
    SBExcel->setToolTip(QStringLiteral("Exportar o Relatório para o Excel"));
    botoes->addWidget(SBExcel);
    BtImp = botao("BtImp", QStringLiteral("&Imprimir"));
    BtLimpar = botao("BtLimpar", QStringLiteral("Li&mpar"));
    BtSair = botao("BtSair", QStringLiteral("&Sair"));
    Barra = new QProgressBar(Panel1);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setTextVisible(false);
    Barra->hide();
    botoes->addWidget(Barra, 1);
    externo->addWidget(Panel1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setMinimumHeight(fontMetrics().height() + 8);
    auto *painel0 = new QLabel(StatusBar1);
    painel0->setMinimumWidth(120);
    Status = new QLabel(StatusBar1);
    Status->setObjectName(QStringLiteral("Status"));
    StatusBar1->addWidget(painel0);
    StatusBar1->addWidget(Status, 1);
    externo->addWidget(StatusBar1);

    // One branch: its name in place of the range, which then covers it alone.
    const bool listas = fluxo::listasFiliaisAbertas(conexao);
    MostraEmpresa1->setEnabled(listas);
    MostraEmpresa2->setEnabled(listas);

    connect(CodEmpresa1, &QLineEdit::textEdited, this,
            [this](const QString &t) { mostraChave(MostraEmpresa1, t); });
    connect(CodEmpresa2, &QLineEdit::textEdited, this,
            [this](const QString &t) { mostraChave(MostraEmpresa2, t); });
    connect(CodClasCli, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = CodClasCli->cursorPosition();
        CodClasCli->setText(t.toUpper());
        CodClasCli->setCursorPosition(pos);
        mostraChave(MostraStatus, t.toUpper());
    });
    for (GrupoSimNao *g : {ConsPreData, ChPreData, VisuCheques})
        connect(g, &GrupoSimNao::clicado, this, [this] { PAjustaVisuCheques(); });
    for (QComboBox *c : {MostraEmpresa1, MostraEmpresa2, MostraStatus})
        c->installEventFilter(this);
    connect(BtImp, &QPushButton::clicked, this, [this] { BtImpClick(); });
    connect(SBExcel, &QToolButton::clicked, this, [this] { SBExcelClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] {
        if (EmProcessamento) {
            PararRelatorio = true;
            EmProcessamento = false;
            return;
        }
        fecha();
    });
    resize(760, sizeHint().height());
}

void TFRlFluAn::mostraChave(QComboBox *lista, const QString &codigo)
{
    fluxo::mostraChave(lista, codigo);
}

void TFRlFluAn::moveAdiante(QWidget *de)
{
    de->setFocus();
    focusNextChild();
    // The two items of an option group are one stop.
    auto *radio = qobject_cast<QRadioButton *>(QApplication::focusWidget());
    if (radio && radio->parentWidget() == de->parentWidget() && qobject_cast<QRadioButton *>(de))
        focusNextChild();
}

bool TFRlFluAn::FValidaEmpresa1()
{
    if (CodEmpresa1->isHidden() || CodEmpresa1->text().trimmed().isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(CodEmpresa1->text().trimmed(), 2);
    CodEmpresa1->setText(codigo);
    const int i = FLocalizaCodigo(m_filiais, codigo);
    if (i < 0) {
        aviso(QStringLiteral("Empresa não cadastrada!"));
        CodEmpresa1->clear();
        mostraChave(MostraEmpresa1, QString());
        CodEmpresa1->setFocus();
        return false;
    }
    mostraChave(MostraEmpresa1, codigo);
    const QString segunda = CodEmpresa2->text().trimmed();
    if (!segunda.isEmpty() && segunda < codigo) {
        aviso(kSegundaEmpresa);
        CodEmpresa1->clear();
        CodEmpresa2->clear();
        mostraChave(MostraEmpresa1, QString());
        mostraChave(MostraEmpresa2, QString());
        CodEmpresa1->setFocus();
        return false;
    }
    CodEmpresa1->setText(m_filiais[std::size_t(i)].codigo);
    return true;
}

bool TFRlFluAn::FValidaEmpresa2()
{
    if (CodEmpresa2->isHidden() || CodEmpresa2->text().trimmed().isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(CodEmpresa2->text().trimmed(), 2);
    CodEmpresa2->setText(codigo);
    const auto recusa = [this](const QString &texto) {
        aviso(texto);
        CodEmpresa2->clear();
        mostraChave(MostraEmpresa2, QString());
        CodEmpresa2->setFocus();
        return false;
    };
    if (codigo < CodEmpresa1->text().trimmed())
        return recusa(kSegundaEmpresa);
    if (FLocalizaCodigo(m_filiais, codigo) < 0)
        return recusa(QStringLiteral("Empresa não cadastrada!"));
    mostraChave(MostraEmpresa2, codigo);
    return true;
}

bool TFRlFluAn::FValidaDataIni()
{
    if (!DataIni->isEnabled())
        return true;
    const QString texto = shell::completaDataNaTela(shell::textoDigitado(DataIni));
    if (texto.trimmed().isEmpty()) {
        DataIni->setText(QStringLiteral("01/01/1901"));
    } else if (!QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(QStringLiteral("Data inválida!"));
        DataIni->setText(kDataVazia);
        DataIni->setFocus();
        return false;
    } else {
        DataIni->setText(texto);
    }
    if (dataDe(DataFim).isValid() && dataDe(DataIni) > dataDe(DataFim)) {
        aviso(QStringLiteral("A data inicial não pode ser maior que a final!"));
        DataIni->clear();
        DataIni->setFocus();
        return false;
    }
    return true;
}

bool TFRlFluAn::FValidaDataFim()
{
    if (!DataFim->isEnabled())
        return true;
    const QString texto = shell::completaDataNaTela(shell::textoDigitado(DataFim));
    if (texto.trimmed().isEmpty()) {
        DataFim->setText(QStringLiteral("01/01/2999"));
    } else if (!QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(QStringLiteral("Data inválida!"));
        DataFim->setText(kDataVazia);
        DataFim->setFocus();
        return false;
    } else {
        DataFim->setText(texto);
    }
    if (dataDe(DataIni).isValid() && dataDe(DataFim) < dataDe(DataIni)) {
        aviso(QStringLiteral("Data final não pode ser menor que a inicial!"));
        DataFim->setFocus();
        DataFim->clear();
        return false;
    }
    return true;
}

bool TFRlFluAn::FValidaClasCli()
{
    if (!CodClasCli->isEnabled() || CodClasCli->text().trimmed().isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(CodClasCli->text().trimmed(), 3);
    CodClasCli->setText(codigo);
    if (FLocalizaCodigo(m_classes, codigo) < 0) {
        aviso(QStringLiteral("Status não cadastrado!"));
        CodClasCli->clear();
        mostraChave(MostraStatus, QString());
        CodClasCli->setFocus();
        return false;
    }
    mostraChave(MostraStatus, codigo);
    if (!BtImp->hasFocus())
        DataIni->setFocus();
    return true;
}

void TFRlFluAn::PAjustaVisuCheques()
{
    if (!ConsPreData->sim() && !ChPreData->sim())
        VisuCheques->defineSim(false);
}

FiltrosFluxoAnalitico TFRlFluAn::filtros() const
{
    FiltrosFluxoAnalitico f;
    f.empresaIni = CodEmpresa1->text().trimmed();
    f.empresaFim = CodEmpresa2->text().trimmed();
    f.dataIni = dataDe(DataIni);
    f.dataFim = dataDe(DataFim);
    f.clasCli = CodClasCli->text().trimmed();
    f.naoListarReceber = ChkNaoListarReceber->isChecked();
    f.saldoAnterior = ConsSaldoAnt->sim();
    f.saldoBancario = ConsSaldoBan->sim();
    f.saldoCaixa = ConsSaldoCxa->sim();
    f.chequesRecebidos = ConsPreData->sim();
    f.chequesEmitidos = ChPreData->sim();
    f.visualizarCheques = VisuCheques->sim();
    return f;
}

void TFRlFluAn::habilitaBotoes(bool sim)
{
    BtImp->setEnabled(sim);
    BtLimpar->setEnabled(sim);
    SBExcel->setEnabled(sim);
}

Andamento TFRlFluAn::andamento()
{
    return {[this] { return PararRelatorio; },
            [this] {
                Barra->setValue(std::min(Barra->value() + 1, Barra->maximum()));
                QApplication::processEvents();
            }};
}

void TFRlFluAn::BtImpClick()
{
    executa(&TFRlFluAn::PImprimeRelatorio);
}

void TFRlFluAn::SBExcelClick()
{
    executa(&TFRlFluAn::PExportaExcel);
}

void TFRlFluAn::executa(void (TFRlFluAn::*saida)())
{
    if (EmProcessamento)
        return;
    if (!FValidaEmpresa1() || !FValidaEmpresa2() || !FValidaDataIni() || !FValidaDataFim())
        return;
    PararRelatorio = false;
    EmProcessamento = true;
    habilitaBotoes(false);
    try {
        (this->*saida)();
    } catch (const std::exception &e) {
        // The filters stay as they were, for the run to be asked again.
        habilitaBotoes(true);
        EmProcessamento = false;
        Barra->hide();
        Status->clear();
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return;
    }
    habilitaBotoes(true);
    EmProcessamento = false;
    BtLimparClick();
}

std::function<void(const QString &)> &TFRlFluAn::abrePlanilha()
{
    static std::function<void(const QString &)> abre = [](const QString &arquivo) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    };
    return abre;
}

void TFRlFluAn::PExportaExcel()
{
    auto linhas = PMontaFluxoCaixa();
    if (!linhas || !EmProcessamento || PararRelatorio)
        return;
    Status->setText(QStringLiteral("Exportando relatório ..."));
    const FiltrosFluxoAnalitico f = filtros();
    const auto saldos = FSaldosFluxo(m_cx, shell::sessaoAtual(), f, andamento());
    if (!saldos) {
        Barra->hide();
        return;
    }
    Barra->setRange(0, int(linhas->size()));
    Barra->setValue(0);
    const QDateTime agora = QDateTime::currentDateTime();
    const QString arquivo = QDir::temp().filePath(
        QStringLiteral("FluxoCaixaAnalitico_%1.xlsx").arg(agora.toString(QStringLiteral("yyyyMMdd_hhmmss"))));
    PlanilhaXlsx planilha(arquivo);
    m_desfecho =
        PExportaFluxoAnalitico(*linhas, f, *saldos, shell::sessaoAtual(), agora, planilha, andamento());
    // The rows written so far are kept also after a stop.
    planilha.grava();
    Barra->hide();
    Status->clear();
    abrePlanilha()(arquivo);
}

std::optional<std::vector<LinhaFluxo>> TFRlFluAn::PMontaFluxoCaixa()
{
    if (!FValidaEmpresa1() || !FValidaEmpresa2() || !FValidaDataIni() || !FValidaDataFim())
        return std::nullopt;
    Status->setText(QStringLiteral("Processando registros..."));
    QString ini = CodEmpresa1->text().trimmed(), fim = CodEmpresa2->text().trimmed();
    PCompletaFiliais(m_cx, ini, fim);
    CodEmpresa1->setText(ini);
    CodEmpresa2->setText(fim);
    Barra->setRange(0, 0);
    Barra->setValue(0);
    Barra->show();
    QApplication::processEvents();
    auto linhas = relatorios::PMontaFluxoCaixa(m_cx, shell::sessaoAtual(), filtros(), andamento());
    Status->clear();
    if (!linhas)
        Barra->hide();
    return linhas;
}

void TFRlFluAn::PImprimeRelatorio()
{
    auto linhas = PMontaFluxoCaixa();
    if (!linhas || !EmProcessamento || PararRelatorio)
        return;
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = objectName();
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao == QLatin1String("C")) {
        Barra->hide();
        raise();
        activateWindow();
        return;
    }
    Status->setText(QStringLiteral("Gerando relatório ..."));
    const FiltrosFluxoAnalitico f = filtros();
    const auto saldos = FSaldosFluxo(m_cx, shell::sessaoAtual(), f, andamento());
    if (!saldos) {
        Barra->hide();
        return;
    }
    Barra->setRange(0, int(linhas->size()));
    Barra->setValue(0);
    std::unique_ptr<Pagina> pagina = fabricaPagina()
                                         ? fabricaPagina()(opcao)
                                         : std::make_unique<PaginaMotor>(m_cx, objectName(), opcao == u"V");
    m_desfecho = PImprimeFluxoAnalitico(*linhas, f, *saldos, *pagina, andamento());
    Barra->hide();
    if (m_desfecho == Desfecho::Impresso)
        Status->clear();
}

TFRlFluAn::FabricaPagina &TFRlFluAn::fabricaPagina()
{
    static FabricaPagina fabrica;
    return fabrica;
}

void TFRlFluAn::BtLimparClick()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{CodEmpresa1, MostraEmpresa1, CodEmpresa2, MostraEmpresa2, DataIni,
                                          DataFim, ConsSaldoAnt, ConsSaldoBan, ConsSaldoCxa})
        w->setEnabled(true);
    const bool listas = fluxo::listasFiliaisAbertas(m_cx);
    MostraEmpresa1->setEnabled(listas);
    MostraEmpresa2->setEnabled(listas);
    for (QLineEdit *e : {CodEmpresa1, CodEmpresa2, CodClasCli})
        e->clear();
    DataIni->clear();
    DataFim->clear();
    for (QComboBox *c : {MostraEmpresa1, MostraEmpresa2, MostraStatus})
        c->setCurrentIndex(-1);
    ConsSaldoAnt->defineSim(false);
    ConsSaldoBan->defineSim(true);
    ConsSaldoCxa->defineSim(true);
    ChkNaoListarReceber->setChecked(false);
    BtImp->setEnabled(true);
    Status->clear();
    PararRelatorio = false;
    EmProcessamento = false;
    (umaFilial() ? static_cast<QWidget *>(DataIni) : CodEmpresa1)->setFocus();
}

bool TFRlFluAn::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (auto *c = qobject_cast<QComboBox *>(foco); c && c->view()->isVisible())
        return false;
    bool aceita = true;
    if (foco == CodEmpresa1 || foco == MostraEmpresa1)
        aceita = FValidaEmpresa1();
    else if (foco == CodEmpresa2 || foco == MostraEmpresa2)
        aceita = FValidaEmpresa2();
    else if (foco == DataIni)
        aceita = FValidaDataIni();
    else if (foco == DataFim)
        aceita = FValidaDataFim();
    else if (foco == CodClasCli || foco == MostraStatus) {
        // A class found moves to the start date itself.
        if (!FValidaClasCli() || CodClasCli->text().trimmed().size() == 3)
            return true;
    }
    if (!aceita)
        return true;
    if (qobject_cast<QPushButton *>(foco))
        return shell::TFrmChildBasico::FTeclaEnter(tecla);
    moveAdiante(foco);
    return true;
}

bool TFRlFluAn::FTeclaEsc(int &tecla)
{
    PararRelatorio = true;
    if (!EmProcessamento)
        fecha();
    EmProcessamento = false;
    return true;
}

void TFRlFluAn::closeEvent(QCloseEvent *evento)
{
    if (EmProcessamento) {
        PararRelatorio = true;
        evento->ignore();
        return;
    }
    shell::TFrmChildBasico::closeEvent(evento);
}

bool TFRlFluAn::eventFilter(QObject *objeto, QEvent *evento)
{
    fluxo::abreListaVazia(
        objeto, evento, FUltimaTeclaEnter(),
        {{MostraEmpresa1, CodEmpresa1}, {MostraEmpresa2, CodEmpresa2}, {MostraStatus, CodClasCli}});
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

void instalaFormsFluxoCaixa()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("RelS0003")] = cadastros::formDoMenu<TFRlFluAn>();
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("RelS0004")] = cadastros::formDoMenu<TFRlFluSi>();
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("RelS0005")] = cadastros::formDoMenu<TFRFluxoCai>();
}

} // namespace relatorios
