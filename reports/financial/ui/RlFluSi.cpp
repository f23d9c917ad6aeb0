#include "RlFluSi.h"
#include "CamposFluxo.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "registers/AcessoCadastros.h"
#include "reports/common/ui/PaginaMotor.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace relatorios {

namespace {

const QString kSegundaEmpresa = QStringLiteral("A 2ª empresa ou filial não pode ser inferior a primeira !");
const QString kEmpresaNaoCadastrada = QStringLiteral("Empresa não Cadastrada !");
const QString kDataInvalida = QStringLiteral("Data Inválida !");

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

// The gathering failed: nothing of it is printed.
struct ColetaFalhou : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace

TFRlFluSi::TFRlFluSi(db::Conexao &conexao, QWidget *parent) : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FRlFluSi"));
    setWindowTitle(QStringLiteral("Relatório de Fluxo de Caixa Sintético"));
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
    CheckDblLine = new QCheckBox(QStringLiteral("Espaçamento duplo entre linhas"), corpo);
    CheckDblLine->setObjectName(QStringLiteral("CheckDblLine"));
    ConsPreData = new GrupoSimNao(QStringLiteral("ConsPreData"),
                                  QStringLiteral("Considerar Cheques Pré-Recebidos"), true, corpo);
    ChPreData = new GrupoSimNao(QStringLiteral("ChPreData"), QStringLiteral("Considerar Cheques Pré-Datados"),
                                true, corpo);
    ConsSaldoAnt = new GrupoSimNao(QStringLiteral("ConsSaldoAnt"),
                                   QStringLiteral("Considerar Saldo Anterior?"), false, corpo);
    ConsSaldoBan = new GrupoSimNao(QStringLiteral("ConsSaldoBan"),
                                   QStringLiteral("Considerar Saldo Bancário?"), true, corpo);
    ConsSaldoCxa = new GrupoSimNao(QStringLiteral("ConsSaldoCxa"),
                                   QStringLiteral("Considerar Saldo do Caixa?"), true, corpo);
    ConsSaldoEst = new GrupoSimNao(QStringLiteral("ConsSaldoEst"),
                                   QStringLiteral("Considerar Saldo Do Estoque?"), true, corpo);
    ConsPreco = new QGroupBox(QStringLiteral("Considerar Preço de Estoque Por "), corpo);
    ConsPreco->setObjectName(QStringLiteral("ConsPreco"));
    {
        auto *h = new QHBoxLayout(ConsPreco);
        PrecoCusto = new QRadioButton(QStringLiteral("Preço de Custo"), ConsPreco);
        PrecoMedio = new QRadioButton(QStringLiteral("Preço Médio"), ConsPreco);
        PrecoVenda = new QRadioButton(QStringLiteral("Preço de Venda"), ConsPreco);
        for (QRadioButton *b : {PrecoCusto, PrecoMedio, PrecoVenda})
            h->addWidget(b);
        PrecoCusto->setChecked(true);
    }

    fluxo::adicionaLinha(grade, 3, QString(), {CheckDblLine});
    auto *opcoes = new QGridLayout;
    opcoes->addWidget(ConsPreData, 0, 0);
    opcoes->addWidget(ChPreData, 0, 1);
    opcoes->addWidget(ConsSaldoAnt, 0, 2);
    opcoes->addWidget(ConsSaldoBan, 1, 0);
    opcoes->addWidget(ConsSaldoCxa, 1, 1);
    opcoes->addWidget(ConsSaldoEst, 1, 2);
    opcoes->addWidget(ConsPreco, 2, 0, 1, 3);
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
    BtImp = botao("BtImp", QStringLiteral("&Imprimir"));
    BtLimpar = botao("BtLimpar", QStringLiteral("&Limpar"));
    BtSair = botao("BtSair", QStringLiteral("&Sair"));
    Progress = new QProgressBar(Panel1);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setTextVisible(false);
    Progress->setRange(0, 1);
    Progress->setValue(0);
    botoes->addWidget(Progress, 1);
    externo->addWidget(Panel1);
    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    BarraStatus->setSizeGripEnabled(false);
    BarraStatus->setMinimumHeight(fontMetrics().height() + 8);
    Status = new QLabel(BarraStatus);
    Status->setObjectName(QStringLiteral("Status"));
    BarraStatus->addWidget(Status, 1);
    externo->addWidget(BarraStatus);

    // One branch: its name in place of the range, which the run then fills.
    habilitaListasFiliais();

    connect(CodEmpresa1, &QLineEdit::textEdited, this,
            [this](const QString &t) { mostraChave(MostraEmpresa1, shell::FZeroEsquerda(t.trimmed(), 2)); });
    connect(CodEmpresa2, &QLineEdit::textEdited, this,
            [this](const QString &t) { mostraChave(MostraEmpresa2, shell::FZeroEsquerda(t.trimmed(), 2)); });
    connect(CodClasCli, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = CodClasCli->cursorPosition();
        CodClasCli->setText(t.toUpper());
        CodClasCli->setCursorPosition(pos);
        mostraChave(MostraStatus, t.toUpper());
    });
    for (QComboBox *c : {MostraEmpresa1, MostraEmpresa2, MostraStatus})
        c->installEventFilter(this);
    connect(ConsSaldoEst, &GrupoSimNao::clicado, this, [this] { ConsSaldoEstClick(); });
    connect(BtImp, &QPushButton::clicked, this, [this] { BtImpClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    resize(760, sizeHint().height());
}

void TFRlFluSi::habilitaListasFiliais()
{
    const bool listas = fluxo::listasFiliaisAbertas(m_cx);
    MostraEmpresa1->setEnabled(listas);
    MostraEmpresa2->setEnabled(listas);
}

void TFRlFluSi::mostraChave(QComboBox *lista, const QString &codigo)
{
    fluxo::mostraChave(lista, codigo);
}

void TFRlFluSi::moveAdiante(QWidget *de)
{
    de->setFocus();
    focusNextChild();
    // The items of an option group are one stop.
    auto *radio = qobject_cast<QRadioButton *>(QApplication::focusWidget());
    while (radio && radio->parentWidget() == de->parentWidget() && qobject_cast<QRadioButton *>(de)) {
        focusNextChild();
        radio = qobject_cast<QRadioButton *>(QApplication::focusWidget());
    }
}

bool TFRlFluSi::FValidaEmpresa1()
{
    if (CodEmpresa1->isHidden() || CodEmpresa1->text().trimmed().isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(CodEmpresa1->text().trimmed(), 2);
    CodEmpresa1->setText(codigo);
    if (FLocalizaCodigo(m_filiais, codigo) < 0) {
        aviso(kEmpresaNaoCadastrada);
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
    return true;
}

bool TFRlFluSi::FValidaEmpresa2()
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
        return recusa(kEmpresaNaoCadastrada);
    mostraChave(MostraEmpresa2, codigo);
    return true;
}

bool TFRlFluSi::FValidaClasCli()
{
    if (CodClasCli->text().trimmed().isEmpty())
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

bool TFRlFluSi::FValidaDataIni()
{
    if (!DataIni->isEnabled())
        return true;
    const QString texto = shell::completaDataNaTela(shell::textoDigitado(DataIni));
    if (texto.trimmed().isEmpty()) {
        DataIni->setText(QStringLiteral("01/01/1901"));
    } else if (!QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(kDataInvalida);
        DataIni->setText(kDataVazia);
        DataIni->setFocus();
        return false;
    } else {
        DataIni->setText(texto);
    }
    if (DataFim->valor().isValid() && DataIni->valor() > DataFim->valor()) {
        aviso(QStringLiteral("A Data Inicial não pode ser maior que a final !"));
        DataIni->clear();
        DataIni->setFocus();
        return false;
    }
    return true;
}

bool TFRlFluSi::FValidaDataFim()
{
    if (!DataFim->isEnabled())
        return true;
    const QString texto = shell::completaDataNaTela(shell::textoDigitado(DataFim));
    if (texto.trimmed().isEmpty()) {
        DataFim->setText(QStringLiteral("01/01/2999"));
    } else if (!QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(kDataInvalida);
        DataFim->setText(kDataVazia);
        DataFim->setFocus();
        return false;
    } else {
        DataFim->setText(texto);
    }
    if (DataIni->valor().isValid() && DataFim->valor() < DataIni->valor()) {
        aviso(QStringLiteral("Data Final não pode ser menor que a inicial !"));
        DataFim->setFocus();
        DataFim->clear();
        return false;
    }
    return true;
}

void TFRlFluSi::ConsSaldoEstClick()
{
    ConsPreco->setEnabled(ConsSaldoEst->sim());
}

FiltrosFluxoSintetico TFRlFluSi::filtros() const
{
    FiltrosFluxoSintetico f;
    f.empresaIni = CodEmpresa1->text().trimmed();
    f.empresaFim = CodEmpresa2->text().trimmed();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.clasCli = CodClasCli->text().trimmed();
    f.espacamentoDuplo = CheckDblLine->isChecked();
    f.chequesRecebidos = ConsPreData->sim();
    f.chequesEmitidos = ChPreData->sim();
    f.saldoAnterior = ConsSaldoAnt->sim();
    f.saldoBancario = ConsSaldoBan->sim();
    f.saldoCaixa = ConsSaldoCxa->sim();
    f.saldoEstoque = ConsSaldoEst->sim();
    f.preco = PrecoMedio->isChecked()   ? PrecoEstoque::Medio
              : PrecoVenda->isChecked() ? PrecoEstoque::Venda
                                        : PrecoEstoque::Custo;
    return f;
}

void TFRlFluSi::BtImpClick()
{
    if (EmProcessamento)
        return;
    if (!FValidaEmpresa1() || !FValidaEmpresa2() || !FValidaClasCli() || !FValidaDataIni() ||
        !FValidaDataFim())
        return;
    PararRelatorio = false;
    EmProcessamento = false;
    BtImp->setEnabled(false);
    PImprime();
    // After a run, or a cancelled prompt, the form is back as it opened.
    BtLimparClick();
}

void TFRlFluSi::PImprime()
{
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = objectName();
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao == QLatin1String("C")) {
        raise();
        activateWindow();
        return;
    }
    EmProcessamento = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        PGeraRelatorio(opcao);
    } catch (const ColetaFalhou &) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              QStringLiteral("Relatório não processado."));
        return;
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TFRlFluSi::PGeraRelatorio(const QString &opcao)
{
    QString ini = CodEmpresa1->text().trimmed(), fim = CodEmpresa2->text().trimmed();
    PCompletaFiliaisSintetico(m_cx, ini, fim);
    CodEmpresa1->setText(ini);
    CodEmpresa2->setText(fim);
    const FiltrosFluxoSintetico f = filtros();
    const auto etapa = [this](const QString &texto) {
        Status->setText(texto);
        QApplication::processEvents();
    };
    // The gathering and the balances go on to their end: the stop is seen before each day line.
    Andamento progresso{{},
                        [this] {
                            Progress->setValue(std::min(Progress->value() + 1, Progress->maximum()));
                            QApplication::processEvents();
                        },
                        [this](int total) {
                            Progress->setRange(0, std::max(total, 1));
                            Progress->setValue(0);
                        }};
    std::optional<std::vector<DiaFluxo>> dias;
    try {
        dias = PMontaFluxoSintetico(m_cx, shell::sessaoAtual(), f, progresso, etapa);
    } catch (const std::exception &e) {
        throw ColetaFalhou(e.what());
    }
    const auto saldos = FSaldosSintetico(m_cx, shell::sessaoAtual(), f, progresso, etapa);
    Status->setText(QStringLiteral("Gerando a impressão, aguarde!"));
    Andamento impressao = progresso;
    impressao.parar = [this] { return PararRelatorio; };
    std::unique_ptr<Pagina> pagina = fabricaPagina()
                                         ? fabricaPagina()(opcao)
                                         : std::make_unique<PaginaMotor>(m_cx, objectName(), opcao == u"V");
    m_desfecho = PImprimeFluxoSintetico(dias.value_or(std::vector<DiaFluxo>{}), f,
                                        saldos.value_or(SaldosSintetico{}), *pagina, impressao);
}

TFRlFluSi::FabricaPagina &TFRlFluSi::fabricaPagina()
{
    static FabricaPagina fabrica;
    return fabrica;
}

void TFRlFluSi::BtLimparClick()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{CodEmpresa1, CodEmpresa2, DataIni, DataFim, ConsSaldoAnt,
                                          ConsSaldoBan, ConsSaldoCxa, ConsSaldoEst})
        w->setEnabled(true);
    habilitaListasFiliais();
    for (QLineEdit *e : {CodEmpresa1, CodEmpresa2, CodClasCli})
        e->clear();
    DataIni->clear();
    DataFim->clear();
    ConsSaldoAnt->defineSim(false);
    ConsSaldoBan->defineSim(true);
    ConsSaldoCxa->defineSim(true);
    ConsSaldoEst->defineSim(true);
    PrecoCusto->setChecked(true);
    ConsSaldoEstClick();
    for (QComboBox *c : {MostraEmpresa1, MostraEmpresa2, MostraStatus})
        c->setCurrentIndex(-1);
    Progress->setRange(0, 1);
    Progress->setValue(0);
    Status->clear();
    BtImp->setEnabled(true);
    PararRelatorio = false;
    EmProcessamento = false;
    CheckDblLine->setChecked(false);
    (umaFilial() ? static_cast<QWidget *>(DataIni) : CodEmpresa1)->setFocus();
}

bool TFRlFluSi::FTeclaEnter(int &tecla)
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
        if (!FValidaClasCli() || !CodClasCli->text().trimmed().isEmpty())
            return true;
    }
    if (!aceita)
        return true;
    if (qobject_cast<QPushButton *>(foco))
        return shell::TFrmChildBasico::FTeclaEnter(tecla);
    moveAdiante(foco);
    return true;
}

bool TFRlFluSi::FTeclaEsc(int &tecla)
{
    PararRelatorio = true;
    if (!EmProcessamento)
        fecha();
    return true;
}

void TFRlFluSi::closeEvent(QCloseEvent *evento)
{
    if (EmProcessamento) {
        evento->ignore();
        return;
    }
    shell::TFrmChildBasico::closeEvent(evento);
}

bool TFRlFluSi::eventFilter(QObject *objeto, QEvent *evento)
{
    fluxo::abreListaVazia(
        objeto, evento, FUltimaTeclaEnter(),
        {{MostraEmpresa1, CodEmpresa1}, {MostraEmpresa2, CodEmpresa2}, {MostraStatus, CodClasCli}});
    // Esc reaches the open list's window, not the form: a branch list closes, its code is emptied and the
    // focus moves on; the class list just closes.
    const QEvent::Type tipo = evento->type();
    auto *w = qobject_cast<QWidget *>(objeto);
    if ((tipo == QEvent::ShortcutOverride || tipo == QEvent::KeyPress) && w &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape)
        for (auto [l, campo] : {std::pair{MostraEmpresa1, CodEmpresa1},
                                std::pair{MostraEmpresa2, CodEmpresa2}, std::pair{MostraStatus, CodClasCli}})
            if (l->view()->isVisible() && w->window() == l->view()->window()) {
                evento->accept();
                if (tipo == QEvent::ShortcutOverride)
                    return true;
                l->hidePopup();
                if (l == MostraStatus) {
                    // Nothing was chosen: the list shows the code's class again.
                    mostraChave(l, campo->text());
                    return true;
                }
                PararRelatorio = true;
                campo->clear();
                mostraChave(l, QString());
                moveAdiante(l);
                return true;
            }
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

} // namespace relatorios
