#include "FormModos.h"

#include "shell/ui/NiveisAcesso.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace posto {

MoldeModos FMontaMolde(QWidget *form)
{
    MoldeModos m;
    m.externo = new QVBoxLayout(form);
    m.corpo = new QWidget(form);
    m.externo->addWidget(m.corpo, 1);
    return m;
}

QTableWidget *FPainelPesquisa(QWidget *form, QVBoxLayout *externo, QWidget *&painel, const QString &nomeGrade,
                              const QStringList &titulos, const QString &titulo, QLabel **rotulo)
{
    painel = new QWidget(form);
    auto *v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    if (!titulo.isEmpty() || rotulo) {
        auto *r = new QLabel(titulo, painel);
        v->addWidget(r);
        if (rotulo)
            *rotulo = r;
    }
    auto *grade = new QTableWidget(0, int(titulos.size()), painel);
    grade->setObjectName(nomeGrade);
    grade->setHorizontalHeaderLabels(titulos);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(grade, 1);
    externo->addWidget(painel, 1);
    return grade;
}

void FCamposTurno(QWidget *corpo, QLineEdit *&codigo, QComboBox *&lista, int larguraLista)
{
    codigo = new QLineEdit(corpo);
    codigo->setObjectName(QStringLiteral("CodTurno"));
    codigo->setMaxLength(2);
    codigo->setMaximumWidth(50);
    lista = new QComboBox(corpo);
    lista->setObjectName(QStringLiteral("MostraTurno"));
    lista->setMinimumWidth(larguraLista);
}

QLabel *FRotuloStatus(QWidget *form, QVBoxLayout *externo)
{
    auto *r = new QLabel(form);
    r->setObjectName(QStringLiteral("LbStatus"));
    r->setFrameShape(QFrame::StyledPanel);
    externo->addWidget(r);
    return r;
}

LinhaBotoes::LinhaBotoes(QWidget *form, QVBoxLayout *externo) : m_form(form), m_linha(new QHBoxLayout)
{
    externo->addLayout(m_linha);
}

QPushButton *LinhaBotoes::operator()(const char *nome, const char *legenda, const char *dica)
{
    auto *b = new QPushButton(QString::fromUtf8(legenda), m_form);
    b->setObjectName(QString::fromLatin1(nome));
    if (dica)
        b->setToolTip(QString::fromUtf8(dica));
    m_linha->addWidget(b);
    return b;
}

bool FNivelPermite(const QString &nivel, const QPushButton *botao, const QPushButton *incluir,
                   const QPushButton *alterar, const QPushButton *excluir)
{
    if (nivel == QLatin1String("0"))
        return false;
    if (nivel == QLatin1String("1"))
        return botao != incluir && botao != alterar && botao != excluir;
    if (nivel == QLatin1String("2"))
        return botao != excluir;
    return true;
}

void TFrmModos::leNivelAcesso()
{
    shell::FNivelAcesso(this, m_nivelAcesso);
}

void TFrmModos::habilita(QPushButton *botao, bool sim)
{
    botao->setEnabled(sim && FNivelPermite(m_nivelAcesso, botao, m_incluir, m_alterar, m_excluir));
}

} // namespace posto
