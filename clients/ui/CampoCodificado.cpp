#include "CampoCodificado.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace clientes {

TCampoCodificado::TCampoCodificado(const CampoCodificado &campo, QWidget *parent)
    : QWidget(parent), m_campo(campo)
{
    setObjectName(QString::fromUtf16(campo.campo) + QStringLiteral("Campo"));
    Codigo = new QLineEdit(this);
    Codigo->setObjectName(QString::fromUtf16(campo.campo));
    Codigo->setMaxLength(campo.largura > 0 ? campo.largura : 9);
    Codigo->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * std::max(campo.largura, 6) +
                          14);
    Caixa = new QComboBox(this);
    Caixa->setObjectName(QString::fromUtf16(campo.caixa));
    Caixa->setMinimumWidth(180);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Codigo);
    l->addWidget(Caixa, 1);
    if (*campo.cadastro) {
        Botao = new QToolButton(this);
        Botao->setText(QStringLiteral("..."));
        Botao->setToolTip(QString::fromUtf16(campo.cadastro));
        Botao->setFocusPolicy(Qt::NoFocus);
        l->addWidget(Botao);
        connect(Botao, &QToolButton::clicked, this, &TCampoCodificado::abreCadastro);
    }
    if (*campo.dica)
        Codigo->setStatusTip(QString::fromUtf16(campo.dica));
    Codigo->installEventFilter(this);
    // Typing moves the box to the row of the code; choosing a row writes its code.
    connect(Codigo, &QLineEdit::textEdited, this,
            [this](const QString &t) { selecionaChave(FCodigoLookup(m_campo, t)); });
    connect(Caixa, &QComboBox::activated, this, [this](int i) {
        m_sincronizando = true;
        Codigo->setText(Caixa->itemData(i).toString());
        m_sincronizando = false;
    });
}

void TCampoCodificado::carrega(db::Conexao &conexao)
{
    const QString atual = codigo();
    Caixa->clear();
    for (const ItemLookup &i : FListaLookup(conexao, m_campo))
        Caixa->addItem(i.descricao, i.codigo);
    selecionaChave(FCodigoLookup(m_campo, atual));
}

QString TCampoCodificado::codigo() const
{
    return Codigo->text().trimmed();
}

void TCampoCodificado::selecionaChave(const QString &chave)
{
    Caixa->setCurrentIndex(chave.isEmpty() || chave == u"-1" ? -1 : Caixa->findData(chave));
}

void TCampoCodificado::defineCodigo(const QString &codigo)
{
    const QString c = codigo == u"-1" ? QString() : codigo;
    Codigo->setText(c);
    selecionaChave(FCodigoLookup(m_campo, c));
}

void TCampoCodificado::habilita(bool habilita)
{
    Codigo->setEnabled(habilita);
    Caixa->setEnabled(habilita);
    if (Botao)
        Botao->setEnabled(habilita);
}

bool TCampoCodificado::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Codigo && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F2 && Botao) {
        Q_EMIT abreCadastro();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace clientes
