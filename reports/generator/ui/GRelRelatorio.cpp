#include "reports/generator/ui/GRelRelatorio.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "reports/generator/expr/FuncoesBanco.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/NiveisAcesso.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace relatorios {

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

// The engine's job: no automatic page header, the report's stored printer settings, every line
// written whole from column 0; the job's warnings shown as they come.
class SaidaMotor : public execucao::SaidaLayout
{
public:
    SaidaMotor(db::Conexao &cx, const QString &chave, bool previa) : m_cx(cx), m_chave(chave)
    {
        m_pf.PageHeader = false;
        m_pf.PrinterName = impressao::pfEpson9pinos;
        m_pf.Preview = previa;
        m_pf.Windows.Font = QStringLiteral("Courier New");
    }
    ~SaidaMotor() override { impressao::mostraAvisosImpressao(m_pf); }
    bool inicia(int colunas, Pagina &pagina) override
    {
        impressao::EstadoImpressao &estado = impressao::estadoImpressao();
        const bool ok = impressao::PConfiguraImpressora(m_pf, m_chave, m_cx, shell::sessaoAtual(), estado);
        impressao::mostraAvisosImpressao(m_pf);
        m_pf.PageWidth = colunas;
        pagina.linhas = m_pf.QtLines;
        pagina.margemSuperior = estado.LinhasCabecalhoImpressao;
        pagina.margemInferior = estado.LinhasRodapeImpressao;
        return ok;
    }
    void escreve(const QString &linha) override { m_pf.PEscreve(linha, 0, true); }
    void finaliza() override { m_pf.PFinaliza(); }

private:
    db::Conexao &m_cx;
    QString m_chave;
    impressao::TPrintFast m_pf;
};

struct CursorEspera
{
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TFGRelRelatorio::FabricaSaida &TFGRelRelatorio::fabricaSaida()
{
    static FabricaSaida fabrica;
    return fabrica;
}

TFGRelRelatorio::FabricaCampos &TFGRelRelatorio::fabricaCampos()
{
    static FabricaCampos fabrica;
    return fabrica;
}

TFGRelRelatorio::TFGRelRelatorio(db::Conexao &conexao, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FGRelRelatorio"));
    setWindowTitle(QStringLiteral("Relatórios"));
    m_funcoes = std::make_unique<expr::FuncoesUsuarioBanco>(conexao);
    if (fabricaCampos())
        m_campos = fabricaCampos()(conexao, this);

    auto *externo = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    const int largura0 = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    Usuario = new QLineEdit(this);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Usuario->setMaxLength(10);
    Usuario->setFixedWidth(largura0 * 11 + 8);
    CodLayout = new QLineEdit(this);
    CodLayout->setObjectName(QStringLiteral("CodLayout"));
    CodLayout->setMaxLength(4);
    CodLayout->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
    MostraLayout = new QComboBox(this);
    MostraLayout->setObjectName(QStringLiteral("MostraLayout"));
    MostraLayout->setMinimumWidth(320);
    MostraLayout->installEventFilter(this);
    grade->addWidget(new QLabel(QStringLiteral("Usuário"), this), 0, 0);
    grade->addWidget(Usuario, 0, 1, Qt::AlignLeft);
    grade->addWidget(new QLabel(QStringLiteral("Relatório"), this), 1, 0);
    auto *linha = new QHBoxLayout;
    linha->addWidget(CodLayout);
    linha->addWidget(MostraLayout, 1);
    grade->addLayout(linha, 1, 1);
    externo->addLayout(grade);
    PnlFiltros = new QWidget(this);
    PnlFiltros->setObjectName(QStringLiteral("PnlFiltros"));
    PnlFiltros->setFixedSize(401, 188);
    externo->addWidget(PnlFiltros, 0, Qt::AlignLeft);
    auto *bisel = new QFrame(this);
    bisel->setFrameShape(QFrame::HLine);
    bisel->setFrameShadow(QFrame::Sunken);
    externo->addWidget(bisel);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    const auto botao = [&](const char *nome, const QString &legenda) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btImprimir = botao("btImprimir", QStringLiteral("&Imprimir"));
    btLimpar = botao("btLimpar", QStringLiteral("&Limpar"));
    btSair = botao("btSair", QStringLiteral("&Sair"));
    externo->addLayout(botoes);
    setTabOrder(Usuario, CodLayout);
    setTabOrder(CodLayout, MostraLayout);
    setTabOrder(MostraLayout, PnlFiltros);

    connect(CodLayout, &QLineEdit::textChanged, this, [this] { CodLayoutChange(); });
    connect(Usuario, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = Usuario->cursorPosition();
        Usuario->setText(t.toUpper());
        Usuario->setCursorPosition(pos);
    });
    connect(MostraLayout, qOverload<int>(&QComboBox::activated), this, [this] {
        // Browsing the closed list with the arrows shows the layout's code; a choice takes it.
        if (!MostraLayout->view()->isVisible() && (UltimaTecla == 40 || UltimaTecla == 38)) {
            const QSignalBlocker bloqueio(MostraLayout);
            CodLayout->setText(shell::FZeroEsquerda(MostraLayout->currentData().toString(), 4));
            return;
        }
        MostraLayoutClick();
    });
    connect(btImprimir, &QPushButton::clicked, this, [this] { btImprimirClick(); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { btLimparClick(); });
    connect(btSair, &QPushButton::clicked, this, [this] { fecha(); });

    // The logged-in user's layouts and those without owner; only level 3 may list another user's.
    Usuario->setText(shell::sessaoAtual().UsuarioAtual);
    shell::FNivelAcesso(this, m_nivel);
    if (m_nivel != QLatin1String("3")) {
        Usuario->setReadOnly(true);
        Usuario->setFocusPolicy(Qt::NoFocus);
    }
    btImprimir->setEnabled(false);
    FFiltraLayoutsUsuario();
    UltimaTecla = 0;
}

TFGRelRelatorio::~TFGRelRelatorio()
{
    if (m_campos)
        m_campos->libera();
}

void TFGRelRelatorio::preencheLista()
{
    const QSignalBlocker bloqueio(MostraLayout);
    MostraLayout->clear();
    for (const execucao::Layout &l : m_layouts)
        MostraLayout->addItem(l.descricao, QString::number(l.codigo));
    MostraLayout->setCurrentIndex(-1);
}

bool TFGRelRelatorio::FFiltraLayoutsUsuario()
{
    Usuario->setText(Usuario->text().trimmed());
    m_layouts = execucao::FLayoutsDoUsuario(m_cx, Usuario->text());
    preencheLista();
    CodLayoutChange();
    return true;
}

const execucao::Layout *TFGRelRelatorio::layoutDoCodigo(int codigo) const
{
    for (const execucao::Layout &l : m_layouts)
        if (l.codigo == codigo)
            return &l;
    return nullptr;
}

void TFGRelRelatorio::CodLayoutChange()
{
    btImprimir->setEnabled(false);
    const QSignalBlocker bloqueio(MostraLayout);
    const QString codigo = CodLayout->text().trimmed();
    int indice = -1;
    if (expr::FSomenteDigitos(codigo))
        indice = MostraLayout->findData(QString::number(codigo.toInt()));
    MostraLayout->setCurrentIndex(indice);
}

void TFGRelRelatorio::recusaCodigo(const QString &mensagem)
{
    aviso(mensagem);
    CodLayout->clear();
    CodLayout->setFocus();
}

bool TFGRelRelatorio::FSelecionaLayout()
{
    btImprimir->setEnabled(false);
    const QString codigo = CodLayout->text().trimmed();
    if (codigo.isEmpty())
        return true;
    if (!expr::FSomenteDigitos(codigo)) {
        recusaCodigo(QStringLiteral("Código de Layout inválido!"));
        return false;
    }
    {
        const QSignalBlocker bloqueio(CodLayout);
        CodLayout->setText(shell::FZeroEsquerda(codigo, 4));
    }
    const execucao::Layout *layout = layoutDoCodigo(codigo.toInt());
    if (!layout) {
        recusaCodigo(QStringLiteral("Layout não encontrado!"));
        return false;
    }
    {
        const QSignalBlocker bloqueio(MostraLayout);
        MostraLayout->setCurrentIndex(MostraLayout->findData(QString::number(layout->codigo)));
    }
    try {
        PMontaParametros(layout->codigo);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        CodLayout->setFocus();
        return false;
    }
    m_escolhido = layout->codigo;
    // Without access to the form nothing is printed.
    btImprimir->setEnabled(m_nivel != QLatin1String("0"));
    // On to the first parameter field, or Imprimir when the layout has none.
    QWidget *seguinte = btImprimir->isEnabled() ? static_cast<QWidget *>(btImprimir) : btLimpar;
    if (m_temParametros)
        for (QWidget *w = MostraLayout->nextInFocusChain(); w && w != MostraLayout; w = w->nextInFocusChain())
            if (PnlFiltros->isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
                (w->focusPolicy() & Qt::TabFocus)) {
                seguinte = w;
                break;
            }
    seguinte->setFocus();
    return true;
}

void TFGRelRelatorio::PMontaParametros(int codigo)
{
    const std::vector<execucao::LinhaParametroLayout> linhas = execucao::FParametrosLayout(m_cx, codigo);
    if (m_campos)
        m_campos->libera();
    m_temParametros = false;
    if (linhas.empty())
        return;
    if (!m_campos)
        throw std::runtime_error("Os parâmetros deste layout não podem ser montados nesta instalação.");
    m_campos->monta(linhas, PnlFiltros);
    m_temParametros = true;
    ordenaTabulacao();
}

void TFGRelRelatorio::ordenaTabulacao()
{
    // The fields are made after the buttons: they go between the list and Imprimir, so that Enter on
    // the last one reaches Imprimir and not the start of the form.
    std::vector<QWidget *> campos;
    for (QWidget *w = btSair->nextInFocusChain(); w && w != btSair; w = w->nextInFocusChain())
        if (PnlFiltros->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabBar *>(w) &&
            std::find(campos.begin(), campos.end(), w) == campos.end())
            campos.push_back(w);
    QWidget *anterior = MostraLayout;
    for (QWidget *w : campos) {
        setTabOrder(anterior, w);
        anterior = w;
    }
    setTabOrder(anterior, btImprimir);
    setTabOrder(btImprimir, btLimpar);
    setTabOrder(btLimpar, btSair);
}

void TFGRelRelatorio::MostraLayoutClick()
{
    if (MostraLayout->currentIndex() < 0) {
        CodLayout->clear();
        return;
    }
    {
        const QSignalBlocker bloqueio(CodLayout);
        CodLayout->setText(shell::FZeroEsquerda(MostraLayout->currentData().toString(), 4));
    }
    FSelecionaLayout();
}

void TFGRelRelatorio::btLimparClick()
{
    if (m_campos)
        m_campos->libera();
    m_temParametros = false;
    m_escolhido = -1;
    CodLayout->clear();
    CodLayoutChange();
    CodLayout->setFocus();
}

void TFGRelRelatorio::btImprimirClick()
{
    const execucao::Layout *layout = layoutDoCodigo(m_escolhido);
    if (!layout || !btImprimir->isEnabled())
        return;
    if (m_temParametros && !m_campos->valida())
        return;
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = objectName();
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao == QLatin1String("C")) {
        raise();
        activateWindow();
        return;
    }
    const consultas::ValoresParametros valores =
        m_temParametros ? m_campos->valores() : consultas::ValoresParametros();
    try {
        std::unique_ptr<execucao::SaidaLayout> saida =
            fabricaSaida() ? fabricaSaida()(opcao)
                           : std::make_unique<SaidaMotor>(m_cx, objectName(), opcao == QLatin1String("V"));
        CursorEspera espera;
        m_desfecho = execucao::PExecutaRelatorio(m_cx, *layout, valores, m_funcoes.get(), *saida);
    } catch (const std::exception &e) {
        m_desfecho = execucao::DesfechoLayout::SemDados;
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return;
    }
    if (m_desfecho == execucao::DesfechoLayout::SemDados)
        aviso(QString::fromUtf8(execucao::kMsgSemDadosLayout));
}

bool TFGRelRelatorio::FTeclaEnter(int &tecla)
{
    QWidget *ativo = QApplication::focusWidget();
    // The parameter fields move on by themselves (their check runs as each is left).
    if (ativo && PnlFiltros->isAncestorOf(ativo))
        return false;
    if (ativo == Usuario) {
        FFiltraLayoutsUsuario();
        CodLayout->setFocus();
        return true;
    }
    if (ativo == CodLayout || (ativo == MostraLayout && !MostraLayout->view()->isVisible())) {
        if (CodLayout->text().trimmed().isEmpty() && ativo == CodLayout) {
            MostraLayout->setFocus();
            return true;
        }
        if (CodLayout->text().trimmed().isEmpty())
            return shell::TFrmChildBasico::FTeclaEnter(tecla);
        FSelecionaLayout();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFGRelRelatorio::eventFilter(QObject *objeto, QEvent *evento)
{
    // Entering the list with Enter while no code is typed drops it down on its first row.
    if (objeto == MostraLayout && evento->type() == QEvent::FocusIn && FUltimaTeclaEnter() &&
        CodLayout->text().trimmed().isEmpty() && MostraLayout->count() > 0)
        QTimer::singleShot(0, MostraLayout, [this] {
            if (MostraLayout->hasFocus()) {
                MostraLayout->setCurrentIndex(0);
                MostraLayout->showPopup();
            }
        });
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

void instalaFormsGerador()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("Rel00024")] = {
        [](shell::TMenuPrin &menu) -> QWidget * { return new TFGRelRelatorio(menu.dados().CnCorvane()); }};
}

} // namespace relatorios
