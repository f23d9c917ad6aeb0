#include "FrameComboBox.h"

#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pdv {

TFreComboBox::TFreComboBox(const QString &rotulo, const QString &tabela, const QString &campoChave,
                           const QString &campoLista, int tamanhoCodigo, bool feminino, QWidget *parent)
    : QWidget(parent), m_tabela(tabela), m_campoChave(campoChave), m_campoLista(campoLista)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lbCodigo = new QLabel(rotulo, this);
    edCodigo = new QLineEdit(this);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->setMaxLength(tamanhoCodigo);
    edCodigo->setFixedWidth(edCodigo->fontMetrics().horizontalAdvance(QString(tamanhoCodigo + 2, u'9')) + 12);
    cbMostraCodigo = new QComboBox(this);
    cbMostraCodigo->setObjectName(QStringLiteral("cbMostraCodigo"));
    cbMostraCodigo->setMinimumWidth(240);
    layout->addWidget(lbCodigo);
    layout->addWidget(edCodigo);
    layout->addWidget(cbMostraCodigo, 1);
    m_entidade = QString(rotulo).remove(u':');
    m_artigo = feminino ? QStringLiteral("A ") : QStringLiteral("O ");
    setFocusProxy(edCodigo);

    connect(edCodigo, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int i = indiceDe(t.trimmed());
        cbMostraCodigo->setCurrentIndex(i < 0 ? 0 : i);
    });
    connect(cbMostraCodigo, &QComboBox::activated, this, [this](int i) {
        if (i > 0)
            edCodigo->setText(cbMostraCodigo->itemData(i).toString());
        FValidaCodigo();
    });
}

void TFreComboBox::PConfigura(db::Conexao &conexao, QAbstractButton *botaoConfirma, bool obrigatorio,
                              bool abreLista, bool preencheZeros, const QString &sqlExtra)
{
    m_obrigatorio = obrigatorio;
    m_botao = botaoConfirma;
    if (!m_botao) {
        auto *oculto = new QPushButton(this);
        oculto->hide();
        m_botao = oculto;
    }
    m_preencheZeros = preencheZeros;
    cbMostraCodigo->clear();
    cbMostraCodigo->addItem(QString(), QString());
    m_linhas.clear();
    m_aberta = abreLista;
    if (!abreLista)
        return;
    QString sql = QStringLiteral("Select * From ") + m_tabela;
    if (!sqlExtra.trimmed().isEmpty())
        sql += u' ' + sqlExtra;
    sql += QStringLiteral(" Order By ") + m_campoLista;
    for (const db::Linha &l : conexao.consultar(sql)) {
        m_linhas.push_back(l);
        cbMostraCodigo->addItem(l.texto(m_campoLista), l.texto(m_campoChave));
    }
}

int TFreComboBox::indiceDe(const QString &codigo) const
{
    return codigo.isEmpty() ? -1 : cbMostraCodigo->findData(codigo);
}

bool TFreComboBox::FValidaCodigo()
{
    if (!edCodigo->isEnabled())
        return true;
    const QString codigo = edCodigo->text().trimmed();
    if (m_obrigatorio && codigo.isEmpty() && m_botao && m_botao->hasFocus()) {
        shell::mostraRecusa(
            window(), shell::Recusa::de(m_artigo + m_entidade + QStringLiteral(" não pode ficar em branco!"),
                                        {}, shell::TipoMensagem::Informacao));
        edCodigo->setFocus();
        return false;
    }
    if (codigo.isEmpty())
        return true;
    const QString padded = m_preencheZeros ? shell::FZeroEsquerda(codigo, edCodigo->maxLength()) : codigo;
    edCodigo->setText(padded);
    if (!m_aberta)
        return true;
    const int i = indiceDe(padded);
    if (i > 0) {
        cbMostraCodigo->setCurrentIndex(i);
        return true;
    }
    cbMostraCodigo->setCurrentIndex(0);
    shell::mostraRecusa(window(), shell::Recusa::de(m_entidade + QStringLiteral(" não cadastrad") +
                                                        m_artigo.trimmed().toLower() + u'!',
                                                    {}, shell::TipoMensagem::Informacao));
    edCodigo->clear();
    edCodigo->setFocus();
    return false;
}

QString TFreComboBox::codigo() const
{
    return edCodigo->text().trimmed();
}

void TFreComboBox::defineCodigo(const QString &codigo)
{
    edCodigo->setText(codigo);
    const int i = indiceDe(codigo.trimmed());
    cbMostraCodigo->setCurrentIndex(i < 0 ? 0 : i);
}

const db::Linha *TFreComboBox::linhaAtual() const
{
    const int i = cbMostraCodigo->currentIndex();
    if (i <= 0 || static_cast<std::size_t>(i) > m_linhas.size())
        return nullptr;
    return &m_linhas[static_cast<std::size_t>(i - 1)];
}

} // namespace pdv
