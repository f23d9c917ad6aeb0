#include "PainelConvenio.h"

#include "pdv/ui/GradeCampos.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace pdv {

namespace {

} // namespace

PainelConvenio::PainelConvenio(db::Conexao &conexao, EstadoEncerramento &estado, QWidget *parent)
    : PainelPagamento(conexao, estado, parent)
{
    setObjectName(QStringLiteral("PainelConvenio"));
    Codigo = new QLineEdit(this);
    Codigo->setObjectName(QStringLiteral("Codigo"));
    Codigo->setMaxLength(4);
    Codigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Codigo));
    Codigo->setMaximumWidth(QFontMetrics(Codigo->font()).horizontalAdvance(QStringLiteral("00000")) + 16);
    MostraConvenio = new QComboBox(this);
    MostraConvenio->setObjectName(QStringLiteral("MostraConvenio"));
    MostraConvenio->setMinimumWidth(320);
    Matricula = new QLineEdit(this);
    Matricula->setObjectName(QStringLiteral("Matricula"));
    Matricula->setMaxLength(12);
    Conveniado = new QLineEdit(this);
    Conveniado->setObjectName(QStringLiteral("Conveniado"));
    Conveniado->setMaxLength(50);
    ValorConv = new QLineEdit(this);
    ValorConv->setObjectName(QStringLiteral("ValorConv"));
    ValorConv->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ValorConv->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), ValorConv));
    BtOkConv = new QPushButton(QStringLiteral("OK"), this);
    BtOkConv->setObjectName(QStringLiteral("BtOkConv"));
    BtCancConv = new QPushButton(QStringLiteral("Cancelar"), this);
    BtCancConv->setObjectName(QStringLiteral("BtCancConv"));
    for (QPushButton *b : {BtOkConv, BtCancConv})
        b->setAutoDefault(false);
    auto *nota = new QLabel(
        QStringLiteral("Caso a venda tenha acréscimo, favor informá-lo antes de gerar o convênio."), this);
    nota->setObjectName(QStringLiteral("LbNotaConvenio"));
    nota->setWordWrap(true);

    GradeCampos g(this, 4);
    g.campo(QStringLiteral("Convênio"), Codigo).junto(MostraConvenio, 2, 2).proxima();
    g.campo(QStringLiteral("Matrícula"), Matricula, 0, 2).proxima();
    g.campo(QStringLiteral("Conveniado"), Conveniado, 0, 3).proxima();
    g.campo(QStringLiteral("Valor"), ValorConv, 0, 2).proxima();
    g.linhaInteira(nota);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtOkConv);
    botoes->addWidget(BtCancConv);
    g.linhaInteira(botoes);
    g.fecha();

    setTabOrder(Codigo, MostraConvenio);
    setTabOrder(MostraConvenio, Matricula);
    setTabOrder(Matricula, Conveniado);
    setTabOrder(Conveniado, ValorConv);
    setTabOrder(ValorConv, BtOkConv);
    setTabOrder(BtOkConv, BtCancConv);

    connect(BtOkConv, &QPushButton::clicked, this, &PainelConvenio::BtOkConvClick);
    connect(BtCancConv, &QPushButton::clicked, this, &PainelConvenio::BtCancConvClick);
    // Emptying the code empties the look-up; a row chosen in it gives the code.
    connect(Codigo, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.trimmed().isEmpty()) {
            const QSignalBlocker b(MostraConvenio);
            MostraConvenio->setCurrentIndex(-1);
        }
    });
    connect(MostraConvenio, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < int(m_cartoes.size()))
            Codigo->setText(m_cartoes[std::size_t(i)].codigo);
    });
    PCarregaConvenios();
}

void PainelConvenio::ligaTeclas(shell::TecladoDialogo &teclado)
{
    // Enter on an empty code goes to the look-up with its list dropped down on the first row.
    teclado.tecla(Codigo, Qt::Key_Return, [this] {
        if (CodigoExit(true) && Codigo->text().trimmed().isEmpty()) {
            MostraConvenio->setFocus();
            if (MostraConvenio->count() > 0) {
                MostraConvenio->setCurrentIndex(0);
                MostraConvenio->showPopup();
            }
        }
        return true;
    });
    teclado.tecla(MostraConvenio, Qt::Key_Return, [this] {
        const int i = MostraConvenio->currentIndex();
        if (i >= 0 && i < int(m_cartoes.size()))
            Codigo->setText(m_cartoes[std::size_t(i)].codigo);
        CodigoExit(true);
        return true;
    });
    teclado.confere(ValorConv, [this] { return ValorConvExit(); });
}

void PainelConvenio::PCarregaConvenios()
{
    m_cartoes = FCarregaCartCon(m_conexao);
    const QSignalBlocker b(MostraConvenio);
    MostraConvenio->clear();
    for (const CartaoConvenio &c : m_cartoes)
        MostraConvenio->addItem(c.nome);
    MostraConvenio->setCurrentIndex(-1);
}

void PainelConvenio::PMostraCodigo(const QString &codigo)
{
    const QSignalBlocker b(MostraConvenio);
    int achado = -1;
    for (std::size_t i = 0; i < m_cartoes.size(); ++i)
        if (m_cartoes[i].codigo == codigo)
            achado = int(i);
    MostraConvenio->setCurrentIndex(achado);
}

bool PainelConvenio::CodigoExit(bool listaFocada)
{
    if (!Codigo->isEnabled())
        return true;
    const CodigoConvenioVerificado v = pdv::CodigoExit2(m_cartoes, Codigo->text(), listaFocada);
    if (!v.codigo.isEmpty())
        Codigo->setText(v.codigo);
    PMostraCodigo(v.codigo);
    if (!shell::mostraRecusa(this, v))
        return false;
    if (!v.codigo.isEmpty())
        Matricula->setFocus();
    return true;
}

Decimal PainelConvenio::valorConv() const
{
    return FValorEntrada(QString(ValorConv->text()).remove(u'.'));
}

void PainelConvenio::defineValor(const Decimal &v)
{
    ValorConv->setText(textoValor(v));
}

bool PainelConvenio::ValorConvExit()
{
    const ValorConvenioVerificado v = FValidaValorConvenio(m_estado, valorConv());
    if (v.recusada())
        defineValor(v.valorConv);
    return shell::mostraRecusa(this, v);
}

bool PainelConvenio::BtConvenioClick()
{
    const AberturaConvenio a = pdv::BtConvenioClick(m_estado);
    if (!shell::mostraRecusa(this, a))
        return false;
    defineValor(a.valorConv);
    if (Codigo->text().trimmed().isEmpty()) {
        PCarregaConvenios();
        Codigo->clear();
    }
    return true;
}

void PainelConvenio::BtOkConvClick()
{
    const OkConvenio ok = pdv::BtOkConvClick(
        m_estado, m_cartoes, {Codigo->text(), Matricula->text(), Conveniado->text(), valorConv()},
        [this](const QString &texto) { return pergunte(texto); });
    Codigo->setText(ok.codigo);
    PMostraCodigo(ok.codigo);
    if (ok.campo == u"ValorConv")
        defineValor(ok.valorConv);
    if (!shell::mostraRecusa(this, ok) || !ok.tomado)
        return;
    tomado();
}

void PainelConvenio::BtCancConvClick()
{
    Codigo->clear();
    PMostraCodigo({});
    defineValor({});
    if (volta)
        volta();
}

void PainelConvenio::PLimpaCampos()
{
    m_aposGravar = false;
    Codigo->clear();
    PMostraCodigo({});
    Matricula->clear();
    Conveniado->clear();
    defineValor({});
}

ConvenioEncerramento PainelConvenio::digitado() const
{
    return {Codigo->text().trimmed(), Matricula->text(), Conveniado->text()};
}

} // namespace pdv
