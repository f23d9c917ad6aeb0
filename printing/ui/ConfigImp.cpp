#include "printing/ui/ConfigImp.h"
#include "printing/ui/TelaImp.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace impressao {

namespace {

QSpinBox *numero()
{
    auto *s = new QSpinBox;
    s->setRange(0, 999);
    return s;
}

int indiceDe(const std::vector<ItemLista> &l, const QString &valor)
{
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].valor == valor)
            return int(i);
    return -1;
}

// The caption of the window being printed from: the main window's active child.
QString tituloJanelaAtiva()
{
    shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin();
    if (!m)
        return QString();
    if (auto *area = m->findChild<QMdiArea *>())
        if (QMdiSubWindow *s = area->activeSubWindow())
            return s->widget() ? s->widget()->windowTitle() : s->windowTitle();
    return QString();
}

} // namespace

TConfigImp::TConfigImp(db::Conexao &conexao, const QString &relatorio, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_relatorio(FChaveRelatorio(relatorio)), m_portas(listaPortas())
{
    setWindowTitle(QStringLiteral("Configurar Impressão"));
    auto *v = new QVBoxLayout(this);
    Panel1 = new QLabel;
    v->addWidget(Panel1);
    auto *f = new QFormLayout;
    v->addLayout(f);
    MostraImpressoras = new QComboBox;
    for (const ItemLista &i : listaModelos())
        MostraImpressoras->addItem(i.texto);
    MostraPorta = new QComboBox;
    MostraPorta->setEditable(true);
    for (const ItemLista &i : m_portas)
        MostraPorta->addItem(i.texto);
    Linhas = numero();
    Cabecalho = numero();
    Rodape = numero();
    Cabecalho->setToolTip(QStringLiteral("Em número de linhas"));
    Rodape->setToolTip(QStringLiteral("Em número de linhas"));
    f->addRow(QStringLiteral("Impressora"), MostraImpressoras);
    f->addRow(QStringLiteral("Porta"), MostraPorta);
    f->addRow(QStringLiteral("Número de Linhas"), Linhas);
    f->addRow(QStringLiteral("Margem Superior"), Cabecalho);
    f->addRow(QStringLiteral("Margem Inferior"), Rodape);
    auto *grupo = new QGroupBox(QStringLiteral("Compressão"));
    auto *gl = new QVBoxLayout(grupo);
    RGCompressao = new QButtonGroup(this);
    int id = 0;
    for (const ItemLista &i : listaCompressoes()) {
        auto *r = new QRadioButton(i.texto);
        RGCompressao->addButton(r, id++);
        gl->addWidget(r);
    }
    v->addWidget(grupo);
    CheckNegrito = new QCheckBox(QStringLiteral("Negrito"));
    CheckExpandido = new QCheckBox(QStringLiteral("Expandido"));
    Check8Linhas = new QCheckBox(QStringLiteral("8 Linhas Por Polegada"));
    ChkImpWindows = new QCheckBox(QStringLiteral("Impressão Windows"));
    ckImprimePaisagem = new QCheckBox(QStringLiteral("Impressão em Paisagem"));
    CheckPadrao = new QCheckBox(QStringLiteral("Salva Alterações Como Padrão"));
    CheckLocal = new QCheckBox(QStringLiteral("Configuração Local"));
    for (QCheckBox *c : {CheckNegrito, CheckExpandido, Check8Linhas, ChkImpWindows, ckImprimePaisagem,
                         CheckPadrao, CheckLocal})
        v->addWidget(c);
    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    auto *padrao = new QPushButton(QStringLiteral("&Restaura Padrão"));
    for (QPushButton *b : {ok, cancelar, padrao})
        botoes->addWidget(b);
    v->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &TConfigImp::BtOKClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(padrao, &QPushButton::clicked, this, &TConfigImp::BtPadraoClick);
    for (QSpinBox *s : {Linhas, Cabecalho, Rodape})
        connect(s, &QSpinBox::valueChanged, this, [this] { CheckLocal->setEnabled(true); });
    PCarregaDados();
}

void TConfigImp::mostra(const ValoresConfigImp &v)
{
    Linhas->setValue(v.linhas);
    Cabecalho->setValue(v.cabecalho);
    Rodape->setValue(v.rodape);
    const int porta = indiceDe(m_portas, v.porta);
    if (porta >= 0)
        MostraPorta->setCurrentIndex(porta);
    else
        MostraPorta->setEditText(v.porta);
    if (const int m = indiceDe(listaModelos(), v.impressora); m >= 0)
        MostraImpressoras->setCurrentIndex(m);
    if (const int c = indiceDe(listaCompressoes(), v.compressao); c >= 0)
        RGCompressao->button(c)->setChecked(true);
    CheckNegrito->setChecked(v.negrito);
    CheckExpandido->setChecked(v.expandido);
    Check8Linhas->setChecked(v.oitoLinhas);
    ChkImpWindows->setChecked(v.impWindows);
    ckImprimePaisagem->setChecked(v.paisagem);
}

ValoresConfigImp TConfigImp::valores() const
{
    ValoresConfigImp v;
    v.linhas = Linhas->value();
    v.cabecalho = Cabecalho->value();
    v.rodape = Rodape->value();
    // A listed item stores its value; a typed text is stored as typed.
    const int i = MostraPorta->currentIndex();
    if (i >= 0 && i < int(m_portas.size()) && MostraPorta->currentText() == m_portas[size_t(i)].texto)
        v.porta = m_portas[size_t(i)].valor;
    else
        v.porta = MostraPorta->currentText();
    const int m = MostraImpressoras->currentIndex();
    v.impressora = m >= 0 ? listaModelos()[size_t(m)].valor : QString();
    const int c = RGCompressao->checkedId();
    v.compressao = c >= 0 ? listaCompressoes()[size_t(c)].valor : QString();
    v.negrito = CheckNegrito->isChecked();
    v.expandido = CheckExpandido->isChecked();
    v.oitoLinhas = Check8Linhas->isChecked();
    v.impWindows = ChkImpWindows->isChecked();
    v.paisagem = ckImprimePaisagem->isChecked();
    return v;
}

void TConfigImp::PCarregaDados()
{
    const CargaConfigImp c = impressao::PCarregaDados(m_conexao, shell::sessaoAtual(), m_relatorio);
    m_paisagemDaLinha = c.paisagemDaLinha;
    RGCompressao->button(0)->setChecked(true);
    mostra(c.valores);
    CheckLocal->setChecked(c.linhaLocal);
    CheckLocal->setEnabled(!c.linhaLocal);
    QString titulo = QStringLiteral("Opcões de Impressão para o : ") + tituloJanelaAtiva();
    if (c.linhaLocal)
        titulo += QStringLiteral(" (") + c.configLocal + QLatin1Char(')');
    Panel1->setText(titulo);
}

void TConfigImp::BtPadraoClick()
{
    ValoresConfigImp v = valores();
    BtPadrao(m_conexao, shell::sessaoAtual(), m_relatorio, v);
    mostra(v);
}

void TConfigImp::BtOKClick()
{
    if (!CheckPadrao->isChecked() && !CheckLocal->isChecked()) {
        PGravaVetor(estadoImpressao(), valores(), m_paisagemDaLinha);
        accept();
        return;
    }
    try {
        PGravaDados(m_conexao, shell::sessaoAtual(), m_relatorio, valores(), CheckLocal->isChecked());
        PLimpaVetor(estadoImpressao());
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("Ocorreu um erro durante a gravação dos dados:\r") +
                                  QString::fromUtf8(e.what()));
    }
    accept();
}

} // namespace impressao
