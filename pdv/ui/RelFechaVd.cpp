#include "pdv/ui/RelFechaVd.h"

#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QLineEdit *campo(QWidget *pai, const char *nome, int maximo, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(maximo);
    e->setFixedWidth(largura);
    return e;
}

// The cursor waits while the report reads and writes.
struct CursorEspera
{
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TFRelFechaVd::TFRelFechaVd(db::Conexao &conexao, QWidget *parent) : shell::TFrmChildBasico(parent)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FRelFechaVd"));
    setWindowTitle(S("Relatório de Fechamento de Vendas"));
    setAttribute(Qt::WA_DeleteOnClose);

    const auto seguinte = [this] { shell::TecladoDialogo::moveFoco(this, true); };
    const auto filiais = shell::linhasDaPesquisa(conexao, shell::pesquisaFiliais());
    CodEmpresa1 = campo(this, "CodEmpresa1", 2, 40);
    MostraEmpresa1 = shell::FListaAoLadoDoCodigo(CodEmpresa1, seguinte, true);
    MostraEmpresa1->setObjectName(S("MostraEmpresa1"));
    CodEmpresa2 = campo(this, "CodEmpresa2", 2, 40);
    MostraEmpresa2 = shell::FListaAoLadoDoCodigo(CodEmpresa2, seguinte, true);
    MostraEmpresa2->setObjectName(S("MostraEmpresa2"));
    for (QComboBox *c : {MostraEmpresa1, MostraEmpresa2}) {
        shell::PPreencheListaCodigos(c, filiais, QString());
        c->setMinimumWidth(220);
    }
    Dataini = campo(this, "Dataini", 10, 100);
    DataFim = campo(this, "DataFim", 10, 100);
    for (QLineEdit *d : {Dataini, DataFim})
        d->setInputMask(S("99/99/9999;_"));
    Usuario = campo(this, "Usuario", 10, 120);

    auto *g = new QGridLayout;
    LbEmpresa = new QLabel(S("Empresa"), this);
    LbEmpresa->setObjectName(S("LbEmpresa"));
    LbEmpresa->setBuddy(CodEmpresa1);
    auto *lbA = new QLabel(S("a"), this);
    lbA->setObjectName(S("LbEmpresaA"));
    auto *empresas = new QHBoxLayout;
    empresas->addWidget(CodEmpresa1);
    empresas->addWidget(MostraEmpresa1, 1);
    empresas->addWidget(lbA);
    empresas->addWidget(CodEmpresa2);
    empresas->addWidget(MostraEmpresa2, 1);
    LbEmpresaUnica = new QLabel(this);
    LbEmpresaUnica->setObjectName(S("LbEmpresaUnica"));
    LbEmpresaUnica->setVisible(false);
    g->addWidget(LbEmpresaUnica, 0, 0, 1, 2);
    g->addWidget(LbEmpresa, 1, 0);
    g->addLayout(empresas, 1, 1);
    auto *lbPeriodo = new QLabel(S("Período"), this);
    lbPeriodo->setBuddy(Dataini);
    auto *datas = new QHBoxLayout;
    datas->addWidget(Dataini);
    datas->addWidget(new QLabel(S("a"), this));
    datas->addWidget(DataFim);
    datas->addStretch(1);
    g->addWidget(lbPeriodo, 2, 0);
    g->addLayout(datas, 2, 1);
    auto *lbUsuario = new QLabel(S("Usuário"), this);
    lbUsuario->setBuddy(Usuario);
    auto *usuario = new QHBoxLayout;
    usuario->addWidget(Usuario);
    usuario->addStretch(1);
    g->addWidget(lbUsuario, 3, 0);
    g->addLayout(usuario, 3, 1);

    BtImp = new QPushButton(S("&Imprimir"), this);
    BtImp->setObjectName(S("BtImp"));
    BtLimpar = new QPushButton(S("&Limpar"), this);
    BtLimpar->setObjectName(S("BtLimpar"));
    BtSair = new QPushButton(S("&Sair"), this);
    BtSair->setObjectName(S("BtSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BtImp, BtLimpar, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(S("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->addWidget(new QLabel(S("Fechamento de Vendas"), StatusBar));
    Gauge = new QProgressBar(StatusBar);
    Gauge->setObjectName(S("Gauge"));
    Gauge->setTextVisible(false);
    Gauge->setValue(0);
    Gauge->setStyleSheet(S("QProgressBar::chunk { background-color: navy; }"));
    StatusBar->addWidget(Gauge, 1);
    PainelStatus = new QLabel(StatusBar);
    PainelStatus->setObjectName(S("PainelStatus"));
    PainelStatus->setFrameShape(QFrame::Panel);
    PainelStatus->setFrameShadow(QFrame::Raised);
    PainelStatus->setMinimumWidth(120);
    StatusBar->addWidget(PainelStatus);

    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addStretch(1);
    v->addLayout(botoes);
    v->addWidget(StatusBar);
    resize(620, 230);

    // A single-branch installation shows its branch instead of the range.
    m_unica = FFilialUnica(conexao);
    if (m_unica) {
        LbEmpresaUnica->setText(m_unica->rotulo());
        LbEmpresaUnica->setVisible(true);
        for (QWidget *w : std::initializer_list<QWidget *>{LbEmpresa, lbA, CodEmpresa1, CodEmpresa2,
                                                           MostraEmpresa1, MostraEmpresa2})
            w->setVisible(false);
    }
    // A branch field emptied empties its list.
    for (auto [codigo, lista] :
         {std::pair{CodEmpresa1, MostraEmpresa1}, std::pair{CodEmpresa2, MostraEmpresa2}})
        connect(codigo, &QLineEdit::textEdited, lista, [lista](const QString &t) {
            if (t.isEmpty())
                lista->setCurrentIndex(-1);
        });
    connect(BtImp, &QPushButton::clicked, this, &TFRelFechaVd::BtImpClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFRelFechaVd::BtLimparClick);
    connect(BtSair, &QPushButton::clicked, this, &TFRelFechaVd::fecha);
    (m_unica ? Dataini : CodEmpresa1)->setFocus();
}

TFRelFechaVd *TFRelFechaVd::abre(db::Conexao &conexao)
{
    TFRelFechaVd *f = shell::janelaUnica<TFRelFechaVd>([&conexao] { return new TFRelFechaVd(conexao); });
    f->mostra();
    return f;
}

FiltroFechaVd TFRelFechaVd::filtro() const
{
    FiltroFechaVd f;
    f.empresa1 = CodEmpresa1->text();
    f.empresa2 = CodEmpresa2->text();
    f.dataIni = Dataini->displayText();
    f.dataFim = DataFim->displayText();
    f.usuario = Usuario->text();
    return f;
}

bool TFRelFechaVd::exibe(const shell::Recusa &r)
{
    if (r.recusada() && r.limpaCampo)
        if (auto *e = findChild<QLineEdit *>(r.campo))
            e->clear();
    return shell::mostraRecusa(this, r);
}

bool TFRelFechaVd::CodEmpresaExit(int lado)
{
    QLineEdit *codigo = lado == 1 ? CodEmpresa1 : CodEmpresa2;
    QComboBox *lista = lado == 1 ? MostraEmpresa1 : MostraEmpresa2;
    if (codigo->text().trimmed().isEmpty())
        return true;
    FiltroFechaVd f = filtro();
    const shell::Recusa r = FConfereEmpresaFechaVd(*CnCorvane(), f, lado);
    if (r.recusada()) {
        lista->setCurrentIndex(-1);
        return exibe(r);
    }
    codigo->setText(lado == 1 ? f.empresa1 : f.empresa2);
    lista->setCurrentIndex(lista->findData(codigo->text()));
    return true;
}

bool TFRelFechaVd::DataExit(const QString &qual)
{
    FiltroFechaVd f = filtro();
    const shell::Recusa r =
        FConfereDataFechaVd(f, qual, shell::sessaoAtual().dataMovimento(), shell::sessaoAtual().AnoBase);
    if (r.recusada())
        return exibe(r);
    (qual == u"Ini" ? Dataini : DataFim)->setText(qual == u"Ini" ? f.dataIni : f.dataFim);
    return true;
}

void TFRelFechaVd::BtImpClick()
{
    FiltroFechaVd f = filtro();
    const shell::Sessao sessao = shell::sessaoAtual();
    if (!exibe(FConferePeriodoFechaVd(f, sessao.dataMovimento(), sessao.AnoBase)))
        return;
    Dataini->setText(f.dataIni);
    DataFim->setText(f.dataFim);
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = kRelatorioFechaVd;
    tela->exec();
    impressao::EstadoImpressao &estado = impressao::estadoImpressao();
    if (estado.OpcaoImpressao == u"C") {
        activateWindow();
        return;
    }
    db::Conexao &cx = *CnCorvane();
    const FaixaFechaVd faixa = FFaixaFechaVd(f, m_unica);
    {
        std::optional<CursorEspera> espera(std::in_place);
        const db::Resultado pedidos = FMontaSqlPedidoC(cx, faixa);
        if (pedidos.vazio()) {
            espera.reset();
            shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"),
                                  S("Não foram encontrados dados para serem exibidos!"));
            return;
        }
        BtImp->setEnabled(false);
        impressao::TPrintFast pf;
        pf.Preview = estado.OpcaoImpressao == u"V";
        Gauge->setMaximum(std::max(pedidos.quantidade(), 1));
        try {
            PExecutaFechaVd(cx, sessao, pf, estado, faixa, pedidos, [this](int n) {
                Gauge->setValue(n);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        } catch (...) {
            BtImp->setEnabled(true);
            impressao::mostraAvisosImpressao(pf);
            throw;
        }
        BtImp->setEnabled(true);
        impressao::mostraAvisosImpressao(pf);
    }
    BtLimparClick();
}

void TFRelFechaVd::BtLimparClick()
{
    for (QLineEdit *e : {CodEmpresa1, CodEmpresa2, Dataini, DataFim, Usuario})
        e->clear();
    for (QComboBox *c : {MostraEmpresa1, MostraEmpresa2})
        c->setCurrentIndex(-1);
    Gauge->setValue(0);
    PainelStatus->clear();
    (m_unica ? Dataini : CodEmpresa1)->setFocus();
}

bool TFRelFechaVd::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == CodEmpresa1 || foco == CodEmpresa2) {
        // A blank code opens its list to choose from.
        if (shell::FAbreListaDoCodigoVazio(static_cast<QLineEdit *>(foco),
                                           foco == CodEmpresa1 ? MostraEmpresa1 : MostraEmpresa2))
            return true;
        if (!CodEmpresaExit(foco == CodEmpresa1 ? 1 : 2))
            return true;
    } else if (foco == MostraEmpresa1 || foco == MostraEmpresa2) {
        if (!CodEmpresaExit(foco == MostraEmpresa1 ? 1 : 2))
            return true;
    } else if (foco == Dataini || foco == DataFim) {
        if (!DataExit(foco == Dataini ? S("Ini") : S("Fim")))
            return true;
    } else if (foco == Usuario) {
        BtImp->setFocus();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFRelFechaVd::FTeclaEsc(int &tecla)
{
    for (auto [lista, codigo] :
         {std::pair{MostraEmpresa1, CodEmpresa1}, std::pair{MostraEmpresa2, CodEmpresa2}})
        if (lista->view()->isVisible()) {
            lista->hidePopup();
            codigo->setFocus();
            return true;
        }
    // Not while the report is being written.
    if (!BtImp->isEnabled())
        return true;
    if (!CodEmpresa1->text().isEmpty()) {
        BtLimparClick();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

} // namespace pdv
