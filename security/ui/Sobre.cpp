#include "Sobre.h"

#include "shell/nucleo/Globais.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace seguranca {

namespace {

constexpr int kLarguraInicial = 9;
constexpr int kLarguraFinal = 518;

QPlainTextEdit *areaTexto(QWidget *parent, const QString &texto)
{
    auto *t = new QPlainTextEdit(texto, parent);
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setFocusPolicy(Qt::NoFocus);
    t->setMaximumHeight(70);
    return t;
}

} // namespace

TFInformacaoZorez::TFInformacaoZorez(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FInformacaoZorez"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    Titulo = new QLabel(QStringLiteral("CorvanePosto"), this);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    QFont f = Titulo->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    Titulo->setFont(f);
    Imagem = new QLabel(this);
    Imagem->setObjectName(QStringLiteral("Imagem"));
    Imagem->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));

    const shell::Globais &g = shell::globais();
    const QString versao =
        g.VersaoSistema.isEmpty() ? QString::fromUtf8(shell::TextoVersao) : g.VersaoSistema;
    Texto1 =
        areaTexto(this, QStringLiteral("Sistema de gestão para postos de combustíveis.\nVersão:") + versao);
    Texto1->setObjectName(QStringLiteral("Texto1"));
    Texto2 = areaTexto(this, QStringLiteral("Usuário: %1\nFilial: %2 - %3\nData do Movimento: %4")
                                 .arg(g.UsuarioAtual, g.CodEmpresaAtual, g.NomeFilialAtual, g.DataMovAtual));
    Texto2->setObjectName(QStringLiteral("Texto2"));

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    QPalette p = Panel2->palette();
    p.setColor(QPalette::Window, Qt::blue);
    Panel2->setPalette(p);
    Panel2->setFixedSize(kLarguraInicial, 4);

    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setDefault(true);
    BtOk->setEnabled(false);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *topo = new QHBoxLayout;
    topo->addWidget(Imagem);
    topo->addWidget(Titulo, 1);
    auto *barra = new QHBoxLayout;
    barra->addWidget(Panel2);
    barra->addStretch();
    auto *botao = new QHBoxLayout;
    botao->addStretch();
    botao->addWidget(BtOk);
    auto *tudo = new QVBoxLayout(this);
    tudo->addLayout(topo);
    tudo->addWidget(Texto1);
    tudo->addWidget(Texto2);
    tudo->addLayout(barra);
    tudo->addLayout(botao);
    setFixedWidth(kLarguraFinal + 30);
}

void TFInformacaoZorez::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (!m_animada) {
        m_animada = true;
        QTimer::singleShot(0, this, &TFInformacaoZorez::PAnimaBarra);
    }
}

void TFInformacaoZorez::PAnimaBarra()
{
    QPointer<TFInformacaoZorez> eu(this);
    for (int largura = kLarguraInicial + 1; largura <= kLarguraFinal; ++largura) {
        Panel2->setFixedWidth(largura);
        QCoreApplication::processEvents();
        if (!eu)
            return; // closed while the bar ran
    }
    BtOk->setEnabled(true);
    BtOk->setFocus();
}

void PMostraSobre(QWidget *parent)
{
    auto *sobre = new TFInformacaoZorez(parent);
    sobre->exec();
}

} // namespace seguranca
