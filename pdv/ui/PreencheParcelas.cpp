#include "PreencheParcelas.h"

#include "pdv/ui/GradeCampos.h"
#include "shell/nucleo/Globais.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

namespace {

QLineEdit *mostrador(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16);
    return e;
}

QString textoData(const shell::EditorData *d)
{
    return d->vazio() ? QString() : d->text();
}

} // namespace

TFPreencheParcelas::TFPreencheParcelas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FPreencheParcelas"));
    setWindowTitle(QStringLiteral("Financiamento"));
    auto *layout = new QVBoxLayout(this);

    const int largura = fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16;
    const int larguraData = fontMetrics().horizontalAdvance(QStringLiteral(" 99/99/9999 ")) + 12;
    auto *plano = new QGroupBox(this);
    auto *g = new QGridLayout(plano);
    auto rotulo = [&](const QString &texto, QWidget *campo, int linha, int coluna) {
        auto *l = new QLabel(texto, plano);
        l->setBuddy(campo);
        g->addWidget(l, linha, coluna);
        g->addWidget(campo, linha, coluna + 1);
        return l;
    };
    TotalDoPedido = mostrador(plano, QStringLiteral("TotalDoPedido"));
    TxJuros = new shell::EditorValor(2, plano);
    TxJuros->setObjectName(QStringLiteral("TxJuros"));
    QuantParc = new shell::EditorInteiro(2, plano, false);
    QuantParc->setObjectName(QStringLiteral("QuantParc"));
    Entrada = new shell::EditorValor(2, plano, false);
    Entrada->setObjectName(QStringLiteral("Entrada"));
    DtEntrada = new shell::EditorData(plano);
    DtEntrada->setObjectName(QStringLiteral("DtEntrada"));
    for (QLineEdit *e : {static_cast<QLineEdit *>(TxJuros), static_cast<QLineEdit *>(QuantParc),
                         static_cast<QLineEdit *>(Entrada)})
        e->setFixedWidth(largura);
    DtEntrada->setFixedWidth(larguraData);
    ParcelaFix = mostrador(plano, QStringLiteral("ParcelaFix"));
    ParJuros = mostrador(plano, QStringLiteral("ParJuros"));
    TotalParcelas = mostrador(plano, QStringLiteral("TotalParcelas"));
    TotalJuros = mostrador(plano, QStringLiteral("TotalJuros"));

    rotulo(QStringLiteral("Total da Venda:"), TotalDoPedido, 0, 0);
    QLabel *lTaxa = rotulo(QStringLiteral("Taxa de Juros (%):"), TxJuros, 1, 0);
    rotulo(QStringLiteral("Número de Parcelas:"), QuantParc, 2, 0);
    rotulo(QStringLiteral("Entrada"), Entrada, 3, 0);
    g->addWidget(DtEntrada, 3, 2);
    rotulo(QStringLiteral("Parcelas Fixas sem Juros"), ParcelaFix, 0, 3);
    QLabel *lParJuros = rotulo(QStringLiteral("Parcela c/ Juros"), ParJuros, 1, 3);
    QLabel *lValorJuros = rotulo(QStringLiteral("Valor do Juros"), TotalParcelas, 2, 3);
    QLabel *lTotalJuros = rotulo(QStringLiteral("Total com Juros:"), TotalJuros, 3, 3);
    g->setColumnStretch(2, 1);
    m_juros = {lTaxa, lParJuros, lValorJuros, lTotalJuros, TxJuros, TotalParcelas, ParJuros, TotalJuros};
    layout->addWidget(plano);

    auto *titulo = new QLabel(QStringLiteral("Entre com o valor e os vencimentos das parcelas"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    layout->addWidget(titulo);
    auto *pares = new QGroupBox(this);
    auto *gp = new QGridLayout(pares);
    constexpr int kLinhas = 8;
    for (int i = 0; i < kParcelasFormulario; ++i) {
        const int linha = i % kLinhas, coluna = (i / kLinhas) * 4;
        auto *n = new QLabel(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), pares);
        VencParc[static_cast<std::size_t>(i)] = new shell::EditorData(pares);
        VencParc[static_cast<std::size_t>(i)]->setObjectName(FNomeVencimento(i));
        VencParc[static_cast<std::size_t>(i)]->setFixedWidth(larguraData);
        VlrParc[static_cast<std::size_t>(i)] = new shell::EditorValor(2, pares, false);
        VlrParc[static_cast<std::size_t>(i)]->setObjectName(FNomeValor(i));
        VlrParc[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight);
        VlrParc[static_cast<std::size_t>(i)]->setFixedWidth(largura);
        gp->addWidget(n, linha, coluna);
        gp->addWidget(VencParc[static_cast<std::size_t>(i)], linha, coluna + 1);
        gp->addWidget(VlrParc[static_cast<std::size_t>(i)], linha, coluna + 2);
        if (coluna < 8)
            gp->setColumnMinimumWidth(coluna + 3, 24);
    }
    layout->addWidget(pares);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    for (QPushButton *b : {BtOk, BtCancelar, BtLimpar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFPreencheParcelas::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtLimpar, &QPushButton::clicked, this, &TFPreencheParcelas::BtLimparClick);
    // Typing a new number: the plan on screen no longer holds.
    connect(QuantParc, &QLineEdit::textEdited, this, [this] {
        leTela();
        pdv::QuantParcChange(m_e);
        mostraTela();
    });

    // Tab order: the plan, the pairs by columns as numbered, the buttons.
    QWidget *anterior = TxJuros;
    for (QWidget *w : std::initializer_list<QWidget *>{QuantParc, Entrada, DtEntrada}) {
        setTabOrder(anterior, w);
        anterior = w;
    }
    for (int i = 0; i < kParcelasFormulario; ++i) {
        setTabOrder(anterior, VencParc[static_cast<std::size_t>(i)]);
        setTabOrder(VencParc[static_cast<std::size_t>(i)], VlrParc[static_cast<std::size_t>(i)]);
        anterior = VlrParc[static_cast<std::size_t>(i)];
    }
    for (QWidget *w : std::initializer_list<QWidget *>{BtOk, BtCancelar, BtLimpar}) {
        setTabOrder(anterior, w);
        anterior = w;
    }

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .esc([this] { BtCancelar->click(); })
        .confere(TxJuros, [this] { return TxJurosExit(); })
        .confere(QuantParc, [this] { return QuantParcExit(); })
        .confere(Entrada, [this] { return QuantParcExit(); })
        .confere(DtEntrada, [this] { return DtEntradaExit(); });
    for (int i = 0; i < kParcelasFormulario; ++i) {
        m_teclado->confere(VencParc[static_cast<std::size_t>(i)], [this, i] { return PValidaData(i); });
        // A value typed counts at once in what Ok writes.
        m_teclado->confere(VlrParc[static_cast<std::size_t>(i)], [this] {
            leTela();
            return true;
        });
    }
    // FormCreate: the movement date in DtEntrada, the rate first.
    const shell::Sessao sessao = shell::sessaoAtual();
    m_e.movimento = sessao.dataMovimento();
    m_e.anoBase = sessao.AnoBase;
    BtLimparClick();
}

void TFPreencheParcelas::PCarregaParcelas(const ListaEncerramento<ParcelaEncerramento, kMaxParcelas> &lista,
                                          const Decimal &total, bool mostraJuros, bool geraReceberAVista)
{
    for (QWidget *w : m_juros)
        w->setVisible(mostraJuros);
    m_e = pdv::PCarregaParcelas(lista, total, m_e.movimento, geraReceberAVista, m_e.anoBase);
    mostraTela();
    if (mostraJuros)
        TxJuros->setFocus();
    else
        QuantParc->setFocus();
}

bool TFPreencheParcelas::FPreencheParcelas(ListaEncerramento<ParcelaEncerramento, kMaxParcelas> &lista,
                                           const Decimal &total, bool mostraJuros, bool geraReceberAVista)
{
    PCarregaParcelas(lista, total, mostraJuros, geraReceberAVista);
    if (exec() != QDialog::Accepted)
        return false;
    PGravaParcelas(m_e, lista);
    return true;
}

void TFPreencheParcelas::leTela()
{
    m_e.TxJuros = TxJuros->valor();
    m_e.QuantParc = static_cast<int>(shell::FValorDigitado(QuantParc->text(), 0).parteInteira());
    m_e.Entrada = Entrada->valor();
    m_e.DtEntrada = textoData(DtEntrada);
    for (int i = 0; i < kParcelasFormulario; ++i) {
        ParParcela &p = m_e.parcelas[static_cast<std::size_t>(i)];
        p.vencimento = textoData(VencParc[static_cast<std::size_t>(i)]);
        p.valor = VlrParc[static_cast<std::size_t>(i)]->valor();
    }
}

void TFPreencheParcelas::mostraTela()
{
    TotalDoPedido->setText(textoValor(m_e.TotalDoPedido));
    TxJuros->defineValor(m_e.TxJuros);
    {
        // Shown without counting as typing.
        const QSignalBlocker b(QuantParc);
        QuantParc->setText(QString::number(m_e.QuantParc));
    }
    Entrada->defineValor(m_e.Entrada);
    DtEntrada->setText(m_e.DtEntrada);
    ParcelaFix->setText(textoValor(m_e.ParcelaFix));
    ParJuros->setText(textoValor(m_e.ParJuros));
    TotalParcelas->setText(textoValor(m_e.TotalParcelas));
    TotalJuros->setText(textoValor(m_e.TotalJuros));
    for (int i = 0; i < kParcelasFormulario; ++i) {
        const ParParcela &p = m_e.parcelas[static_cast<std::size_t>(i)];
        VencParc[static_cast<std::size_t>(i)]->setText(p.vencimento);
        VencParc[static_cast<std::size_t>(i)]->setEnabled(p.dataHabilitada);
        VlrParc[static_cast<std::size_t>(i)]->defineValor(p.valor);
        VlrParc[static_cast<std::size_t>(i)]->setEnabled(p.valorHabilitado);
    }
}

bool TFPreencheParcelas::mostra(const shell::Recusa &r)
{
    mostraTela();
    return shell::mostraRecusa(this, r);
}

bool TFPreencheParcelas::QuantParcExit()
{
    leTela();
    return mostra(pdv::QuantParcExit(m_e));
}

bool TFPreencheParcelas::TxJurosExit()
{
    leTela();
    return mostra(pdv::TxJurosExit(m_e));
}

bool TFPreencheParcelas::DtEntradaExit()
{
    if (!DtEntrada->isEnabled())
        return true;
    leTela();
    return mostra(pdv::DtEntradaExit(m_e));
}

bool TFPreencheParcelas::PValidaData(int indice)
{
    leTela();
    return mostra(pdv::PValidaData(m_e, indice));
}

void TFPreencheParcelas::BtOkClick()
{
    leTela();
    const ConfirmacaoParcelas c = pdv::BtOkClick(m_e);
    mostraTela();
    for (const shell::Recusa &r : c.recusas)
        shell::mostraRecusa(this, r);
    if (!c.aceita())
        return;
    shell::mostraAvisos(c.avisos);
    accept();
}

void TFPreencheParcelas::BtLimparClick()
{
    pdv::BtLimparClick(m_e);
    mostraTela();
    if (TxJuros->isVisibleTo(this) && TxJuros->isEnabled())
        TxJuros->setFocus();
    else
        DtEntrada->setFocus();
}

} // namespace pdv
