#include "FinanciamentoEncerramentoTela.h"

#include "pdv/ui/GradeCampos.h"
#include "shell/nucleo/Globais.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pdv {

namespace {

QLineEdit *campo(QWidget *pai, const QString &nome, int largura, int caracteres, bool digitavel = true)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (largura > 0)
        e->setMaxLength(largura);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(caracteres, u'9')) + 16);
    if (!digitavel) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QLineEdit *valor(QWidget *pai, const char *nome, bool digitavel = true)
{
    QLineEdit *e = campo(pai, QString::fromLatin1(nome), 0, 12, digitavel);
    e->setAlignment(Qt::AlignRight);
    if (digitavel)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]*")), e));
    return e;
}

Decimal lido(const QLineEdit *e)
{
    return shell::FValorDigitado(e->text(), 2);
}

} // namespace

FinanciamentoEncerramentoTela::FinanciamentoEncerramentoTela(db::Conexao &conexao, EstadoEncerramento &estado,
                                                             QWidget *parent)
    : QWidget(parent), m_conexao(conexao), m_estado(estado)
{
    setObjectName(QStringLiteral("PanelFinanciamento"));
    m_aba.alteraTaxaRetencao = FAlteraTaxaRetencao(m_conexao);
    CodFinanc = campo(this, QStringLiteral("CodFinanc"), 2, 3);
    MostraFinanc = new QComboBox(this);
    MostraFinanc->setObjectName(QStringLiteral("MostraFinanc"));
    MostraFinanc->setFocusPolicy(Qt::ClickFocus);
    MostraFinanc->setMinimumWidth(MostraFinanc->fontMetrics().horizontalAdvance(QString(30, u'M')));
    CodPlano = campo(this, QStringLiteral("CodPlano"), 4, 5);
    auto *formas = new QGroupBox(QStringLiteral("Forma de Pagamento"), this);
    formas->setObjectName(QStringLiteral("rgFormaPgto"));
    rgFormaPgto = new QButtonGroup(this);
    auto *lf = new QHBoxLayout(formas);
    int k = 0;
    for (const QString &t : {QStringLiteral("Carnet"), QStringLiteral("Cheque"), QStringLiteral("Cartao")}) {
        auto *r = new QRadioButton(t, formas);
        r->setObjectName(QStringLiteral("rgFormaPgto%1").arg(k));
        rgFormaPgto->addButton(r, k++);
        lf->addWidget(r);
    }
    VlrFinanciar = valor(this, "VlrFinanciar");
    Tac = valor(this, "Tac");
    TacLoja = valor(this, "TacLoja");
    ChSeguro = new QCheckBox(QStringLiteral("Seguro"), this);
    ChSeguro->setObjectName(QStringLiteral("ChSeguro"));
    VlrSeguro = valor(this, "VlrSeguro");
    TotalFinanc = valor(this, "TotalFinanc", false);
    Retencao = valor(this, "Retencao", m_aba.alteraTaxaRetencao);
    EntradaF = valor(this, "EntradaF", false);
    NumParc = valor(this, "NumParc", false);
    Mensalidade = valor(this, "Mensalidade", false);
    TotalParc = valor(this, "TotalParc", false);

    PageCoeficientes = new QTabWidget(this);
    PageCoeficientes->setObjectName(QStringLiteral("PageCoeficientes"));
    rgCoeficientes = new QButtonGroup(this);
    const struct
    {
        const char *nome;
        QString pagina;
        int de, quantos;
    } grupos[] = {
        {"rgCoeficientesX", QStringLiteral("De (-15) a (+40)"), 0, kCoeficientesGrupoX},
        {"rgCoeficientesY", QStringLiteral("De (+45) a (+100)"), kCoeficientesGrupoX, kCoeficientesGrupoY},
        {"rgCoeficientesZ", QStringLiteral("De (+105) a (+150)"), kCoeficientesGrupoX + kCoeficientesGrupoY,
         kCoeficientesGrupoZ}};
    for (const auto &g : grupos) {
        auto *pagina = new QWidget;
        auto *caixa =
            new QGroupBox(QStringLiteral("Coeficientes  usados para cálculo do financiamento"), pagina);
        caixa->setObjectName(QString::fromLatin1(g.nome));
        auto *grade = new QGridLayout(caixa);
        // Six rows tight enough that the closing form fits the main window's area at 1366x768.
        grade->setVerticalSpacing(2);
        for (int i = 0; i < g.quantos; ++i) {
            const int indice = g.de + i;
            auto *r = new QRadioButton(FItemCoeficiente(indice), caixa);
            r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(g.nome)).arg(i));
            rgCoeficientes->addButton(r, indice);
            const int dias = FDiasCoeficiente(indice);
            const QString nome = dias < 0    ? QStringLiteral("CoeficienteMenos%1").arg(-dias)
                                 : dias == 0 ? QStringLiteral("Coeficiente00")
                                             : QStringLiteral("CoeficienteMais%1").arg(dias);
            Coeficientes[indice] = campo(caixa, nome, 0, 10, false);
            Coeficientes[indice]->setAlignment(Qt::AlignRight);
            // Two columns of radio item and coefficient.
            const int linha = i % 6, coluna = (i / 6) * 2;
            grade->addWidget(r, linha, coluna);
            grade->addWidget(Coeficientes[indice], linha, coluna + 1);
        }
        auto *lp = new QVBoxLayout(pagina);
        lp->setContentsMargins(2, 2, 2, 2);
        lp->addWidget(caixa);
        PageCoeficientes->addTab(pagina, g.pagina);
    }

    btOkFinanc = new QPushButton(QStringLiteral("OK"), this);
    btOkFinanc->setObjectName(QStringLiteral("btOkFinanc"));
    btCancelFinanc = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelFinanc->setObjectName(QStringLiteral("btCancelFinanc"));
    for (QPushButton *b : {btOkFinanc, btCancelFinanc})
        b->setAutoDefault(false);

    GradeCampos g(this, 6);
    g.campo(QStringLiteral("&Financeira"), CodFinanc).junto(MostraFinanc, 2, 2);
    g.campo(QStringLiteral("&Plano"), CodPlano, 4).proxima();
    g.junto(formas, 0, 6);
    g.proxima();
    g.campo(QStringLiteral("&Valor Financ."), VlrFinanciar).campo(QStringLiteral("Tac"), Tac, 2);
    g.campo(QStringLiteral("Tac Loja"), TacLoja, 4).proxima();
    auto *seguro = new QWidget(this);
    auto *ls = new QHBoxLayout(seguro);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(ChSeguro);
    LabelSeguro = rotulo(seguro, QStringLiteral("...Valor"), VlrSeguro, "LabelSeguro");
    ls->addWidget(LabelSeguro);
    g.junto(seguro, 0);
    g.junto(VlrSeguro, 1);
    g.campo(QStringLiteral("Total a Financiar"), TotalFinanc, 2)
        .campo(QStringLiteral("Retenção:"), Retencao, 4);
    g.proxima();
    auto *mensal = new QGroupBox(QStringLiteral("Mensalidade"), this);
    mensal->setObjectName(QStringLiteral("gbMensalidade"));
    auto *lm = new QHBoxLayout(mensal);
    for (QLineEdit *e : {EntradaF, NumParc, Mensalidade, TotalParc})
        lm->addWidget(e);
    lm->insertWidget(1, new QLabel(QStringLiteral("+"), mensal));
    lm->insertWidget(3, new QLabel(QStringLiteral("x"), mensal));
    lm->insertWidget(5, new QLabel(QStringLiteral("="), mensal));
    g.junto(mensal, 0, 6);
    g.proxima();
    g.linhaInteira(PageCoeficientes);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btOkFinanc);
    botoes->addWidget(btCancelFinanc);
    g.linhaInteira(botoes);
    g.fecha();
    // The company, then the payment form its plans are kept by, then the plan.
    setTabOrder(CodFinanc, rgFormaPgto->button(0));
    setTabOrder(rgFormaPgto->button(0), CodPlano);
    setTabOrder(CodPlano, VlrFinanciar);
    setTabOrder(VlrFinanciar, ChSeguro);
    setTabOrder(ChSeguro, VlrSeguro);
    setTabOrder(VlrSeguro, Retencao);
    setTabOrder(Retencao, rgCoeficientes->button(0));
    setTabOrder(rgCoeficientes->button(0), btOkFinanc);
    setTabOrder(btOkFinanc, btCancelFinanc);

    MostraFinanc->addItem(QString(), QString());
    for (const FinanceiraCadastrada &f : FFinanceiras(m_conexao))
        MostraFinanc->addItem(f.descricao + QStringLiteral(" - ") + f.codigo, f.codigo);
    connect(MostraFinanc, &QComboBox::activated, this, [this](int i) {
        CodFinanc->setText(MostraFinanc->itemData(i).toString());
        if (CodFinancExit2(false))
            CodPlanoExit();
    });
    connect(CodFinanc, &QLineEdit::textEdited, this, [this](const QString &t) {
        MostraFinanc->setCurrentIndex(
            std::max(0, MostraFinanc->findData(shell::FZeroEsquerda(t.trimmed(), 2))));
    });
    connect(rgFormaPgto, &QButtonGroup::idClicked, this, [this] { CodPlanoExit(); });
    connect(rgCoeficientes, &QButtonGroup::idClicked, this, [this] { recalcula(); });
    connect(ChSeguro, &QCheckBox::toggled, this, [this](bool marcado) {
        VlrSeguro->setEnabled(marcado);
        LabelSeguro->setEnabled(marcado);
        if (marcado)
            VlrSeguro->setFocus();
        else
            VlrSeguro->clear();
        recalcula();
    });
    for (QLineEdit *e : {VlrFinanciar, Tac, TacLoja, VlrSeguro})
        connect(e, &QLineEdit::textEdited, this, [this] { recalcula(); });
    connect(btOkFinanc, &QPushButton::clicked, this, &FinanciamentoEncerramentoTela::btOkFinancClick);
    connect(btCancelFinanc, &QPushButton::clicked, this, [this] {
        BtCancelFinancClick(m_aba);
        mostraCampos();
        if (aoCancelar)
            aoCancelar();
    });
    mostraCampos();
}

void FinanciamentoEncerramentoTela::ligaTeclas(shell::TecladoDialogo &teclado)
{
    teclado.tecla(CodFinanc, Qt::Key_Return, [this] {
        if (!CodFinanc->text().trimmed().isEmpty() || MostraFinanc->count() < 2)
            return false;
        MostraFinanc->setFocus();
        MostraFinanc->showPopup();
        return true;
    });
    teclado.confere(CodFinanc, [this] {
        return CodFinancExit2(false) && (CodPlano->text().trimmed().isEmpty() || CodPlanoExit());
    });
    teclado.confere(CodPlano, [this] { return CodPlanoExit(); });
    teclado.confere(VlrFinanciar, [this] {
        leCampos();
        const bool ok = mostra(
            FValidaValorFinanciar(m_aba, m_estado.TotalRestante + (m_estado.FinanciamentoInformado
                                                                       ? m_estado.DadosFinanc.VlrFinanciar
                                                                       : Decimal())),
            VlrFinanciar);
        recalcula();
        return ok;
    });
    teclado.confere(VlrSeguro, [this] {
        leCampos();
        const bool ok = mostra(VlrSeguroExit(m_aba), VlrSeguro);
        recalcula();
        return ok;
    });
    teclado.confere(Retencao, [this] {
        leCampos();
        const bool ok = mostra(RetencaoExit(m_aba, m_estado), Retencao);
        mostraCampos();
        return ok;
    });
    // The coefficients reached or left with Enter: the page shown without a chosen item takes its
    // first one, and the clerk sees the new figures there before going on to OK.
    const auto verifica = [this] {
        leCampos();
        if (!PVerificaCoeficiente(m_aba, m_estado, PageCoeficientes->currentIndex()))
            return false;
        mostraCampos();
        rgCoeficientes->button(m_aba.coeficiente)->setFocus();
        return true;
    };
    teclado.tecla(PageCoeficientes, Qt::Key_Return, [this, verifica] {
        if (!verifica())
            btOkFinanc->setFocus();
        return true;
    });
    // Back from OK to the coefficients of the page shown.
    teclado.tecla(btOkFinanc, Qt::Key_Up, [this] {
        QAbstractButton *b = rgCoeficientes->checkedButton();
        if (!b || !b->isVisible())
            b = rgCoeficientes->button(FPrimeiroCoeficiente(PageCoeficientes->currentIndex()));
        b->setFocus();
        return true;
    });
    // Enter from the fields before (the chain may pass the hidden pages' items on to OK) lands on
    // the chosen item of the page shown.
    const auto chega = [this, verifica] {
        if (!verifica() && rgCoeficientes->checkedButton() && rgCoeficientes->checkedButton()->isVisible())
            rgCoeficientes->checkedButton()->setFocus();
    };
    teclado.chegada(btOkFinanc, chega);
    for (QAbstractButton *b : rgCoeficientes->buttons())
        teclado.chegada(b, chega);
}

bool FinanciamentoEncerramentoTela::abre()
{
    const shell::Recusa r = BtFinanciamentoClick(m_conexao, m_estado, m_aba);
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        return false;
    }
    mostraCampos();
    CodFinanc->setFocus();
    return true;
}

void FinanciamentoEncerramentoTela::leCampos()
{
    m_aba.codFinanc = CodFinanc->text();
    m_aba.codPlano = CodPlano->text();
    m_aba.formaPgto = std::max(0, rgFormaPgto->checkedId());
    m_aba.vlrFinanciar = lido(VlrFinanciar);
    m_aba.tac = lido(Tac);
    m_aba.tacLoja = lido(TacLoja);
    m_aba.comSeguro = ChSeguro->isChecked();
    m_aba.seguro = lido(VlrSeguro);
    m_aba.coeficiente = rgCoeficientes->checkedId();
    if (m_aba.alteraTaxaRetencao && Retencao->text() != textoValor(m_aba.retencao)) {
        m_aba.retencao = lido(Retencao);
        m_aba.retencaoDigitada = true;
    }
}

void FinanciamentoEncerramentoTela::mostraCampos()
{
    CodFinanc->setText(m_aba.codFinanc);
    MostraFinanc->setCurrentIndex(std::max(0, MostraFinanc->findData(m_aba.codFinanc)));
    CodPlano->setText(m_aba.codPlano);
    rgFormaPgto->button(m_aba.formaPgto)->setChecked(true);
    VlrFinanciar->setText(textoValor(m_aba.vlrFinanciar));
    Tac->setText(textoValor(m_aba.tac));
    TacLoja->setText(textoValor(m_aba.tacLoja));
    {
        const QSignalBlocker b(ChSeguro);
        ChSeguro->setChecked(m_aba.comSeguro);
    }
    VlrSeguro->setEnabled(m_aba.comSeguro);
    LabelSeguro->setEnabled(m_aba.comSeguro);
    VlrSeguro->setText(m_aba.comSeguro ? textoValor(m_aba.seguro) : QString());
    TotalFinanc->setText(textoValor(m_aba.calculo.totalFinanc));
    Retencao->setText(textoValor(m_aba.retencao));
    EntradaF->setText(QString::number(m_aba.calculo.entradaF));
    NumParc->setText(QString::number(m_aba.calculo.numParc));
    Mensalidade->setText(textoValor(m_aba.calculo.mensalidade));
    TotalParc->setText(textoValor(m_aba.calculo.totalParc));
    rgCoeficientes->setExclusive(false);
    for (QAbstractButton *b : rgCoeficientes->buttons())
        b->setChecked(rgCoeficientes->id(b) == m_aba.coeficiente);
    rgCoeficientes->setExclusive(true);
    if (m_aba.coeficiente >= 0)
        PageCoeficientes->setCurrentIndex(m_aba.coeficiente < kCoeficientesGrupoX ? 0
                                          : m_aba.coeficiente < kCoeficientesGrupoX + kCoeficientesGrupoY
                                              ? 1
                                              : 2);
    mostraCoeficientes();
}

void FinanciamentoEncerramentoTela::mostraCoeficientes()
{
    for (int i = 0; i < kCoeficientes; ++i)
        Coeficientes[i]->setText(
            shell::formataMascara(QStringLiteral("###,###,##0.0000"),
                                  m_aba.plano ? m_aba.plano->coeficientes[std::size_t(i)] : Decimal()));
}

bool FinanciamentoEncerramentoTela::mostra(const shell::Recusa &r, QWidget *campo)
{
    if (r.aceita())
        return true;
    mostraCampos();
    shell::mostraRecusa(this, r);
    campo->setFocus();
    return false;
}

bool FinanciamentoEncerramentoTela::CodFinancExit2(bool noOk)
{
    leCampos();
    const bool ok = mostra(pdv::CodFinancExit2(m_conexao, m_aba, noOk), CodFinanc);
    if (ok)
        mostraCampos();
    return ok;
}

bool FinanciamentoEncerramentoTela::CodPlanoExit()
{
    leCampos();
    if (m_aba.codPlano.trimmed().isEmpty())
        return true;
    if (!mostra(AdicionaCoeficientes(m_conexao, m_aba), CodPlano))
        return false;
    PCalculaVlrFinanc(m_aba, m_estado);
    mostraCampos();
    return true;
}

void FinanciamentoEncerramentoTela::recalcula()
{
    leCampos();
    PRecalculaFinanciamento(m_aba, m_estado);
    TotalFinanc->setText(textoValor(m_aba.calculo.totalFinanc));
    Retencao->setText(textoValor(m_aba.retencao));
    EntradaF->setText(QString::number(m_aba.calculo.entradaF));
    NumParc->setText(QString::number(m_aba.calculo.numParc));
    Mensalidade->setText(textoValor(m_aba.calculo.mensalidade));
    TotalParc->setText(textoValor(m_aba.calculo.totalParc));
}

void FinanciamentoEncerramentoTela::btOkFinancClick()
{
    leCampos();
    const shell::Recusa r = BtOkFinancClick(m_conexao, shell::sessaoAtual(), m_estado, m_aba);
    QWidget *foco = r.campo == u"CodPlano"       ? static_cast<QWidget *>(CodPlano)
                    : r.campo == u"VlrFinanciar" ? static_cast<QWidget *>(VlrFinanciar)
                                                 : static_cast<QWidget *>(CodFinanc);
    if (!mostra(r, foco))
        return;
    mostraCampos();
    if (aoConfirmar)
        aoConfirmar();
}

} // namespace pdv
