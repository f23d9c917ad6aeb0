#include "Subgrupos.h"

#include "products/Subgrupos.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace produtos {

namespace {

// The row layout that holds `w`, searched from `l` down.
QHBoxLayout *linhaDe(QLayout *l, QWidget *w)
{
    if (!l)
        return nullptr;
    if (auto *linha = qobject_cast<QHBoxLayout *>(l); linha && linha->indexOf(w) >= 0)
        return linha;
    for (int i = 0; i < l->count(); ++i)
        if (QHBoxLayout *achada = linhaDe(l->itemAt(i)->layout(), w))
            return achada;
    return nullptr;
}

} // namespace

TFCdProSG::TFCdProSG(QWidget *parent) : TFrmCadastroBasico(&descricaoSubgrupos(), parent)
{
    m_grupo = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODGRUPO")));
    if (!m_grupo)
        return;
    // The list shows the group's description in place of the editor's own label.
    if (auto *rotulo = m_grupo->findChild<QLabel *>())
        rotulo->hide();
    m_grupo->setFixedWidth(m_grupo->codigo()->maximumWidth());
    m_mostraGrupo = new QComboBox(m_grupo->parentWidget());
    m_mostraGrupo->setObjectName(QStringLiteral("MostraGrupo"));
    m_mostraGrupo->setProperty("Tag", 99);      // follows the group code, not the other fields
    m_mostraGrupo->setProperty("Lookup", true); // clearing the form keeps its rows
    m_mostraGrupo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_mostraGrupo->setMinimumContentsLength(20);
    m_mostraGrupo->setEnabled(false);
    if (QHBoxLayout *l = linhaDe(m_grupo->parentWidget()->layout(), m_grupo))
        l->insertWidget(l->indexOf(m_grupo) + 1, m_mostraGrupo);
    setTabOrder(m_grupo->codigo(), m_mostraGrupo);
    setTabOrder(m_mostraGrupo, CampoChave());
    connect(m_grupo->codigo(), &QLineEdit::textChanged, this, [this] { mostraGrupoDoCodigo(); });
    connect(m_mostraGrupo, &QComboBox::activated, this, [this](int) {
        m_grupo->codigo()->setText(m_mostraGrupo->currentData().toString());
        if (CampoChave()->isEnabled())
            CampoChave()->setFocus();
    });
}

void TFCdProSG::preencheGrupos()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    executa([this, c] {
        m_mostraGrupo->clear();
        m_mostraGrupo->addItem(QString(), QString());
        for (const db::Linha &l : c->consultar(
                 QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY DESCRICAO, CODGRUPO")))
            m_mostraGrupo->addItem(l.texto(u"DESCRICAO").trimmed(), l.texto(u"CODGRUPO").trimmed());
        mostraGrupoDoCodigo();
    });
}

void TFCdProSG::mostraGrupoDoCodigo()
{
    const QString codigo = m_grupo->codigo()->text().trimmed();
    const int i = codigo.isEmpty() ? 0 : m_mostraGrupo->findData(m_grupo->valor());
    m_mostraGrupo->setCurrentIndex(std::max(i, 0));
}

bool TFCdProSG::eventFilter(QObject *objeto, QEvent *evento)
{
    // The list is enabled with the group code, and read again then (groups added meanwhile).
    if (m_grupo && objeto == m_grupo->codigo() && evento->type() == QEvent::EnabledChange) {
        m_mostraGrupo->setEnabled(m_grupo->codigo()->isEnabled());
        if (m_grupo->codigo()->isEnabled())
            preencheGrupos();
    }
    if (m_mostraGrupo && objeto == m_mostraGrupo && evento->type() == QEvent::FocusIn) {
        // Enter on a typed group goes on to the subgroup; on an empty one it opens the list.
        const bool porEnter = FUltimaTeclaEnter();
        QTimer::singleShot(0, this, [this, porEnter] {
            if (!m_mostraGrupo->hasFocus())
                return;
            if (m_grupo->codigo()->text().trimmed().isEmpty()) {
                if (porEnter)
                    m_mostraGrupo->showPopup();
            } else if (porEnter && CampoChave()->isEnabled())
                CampoChave()->setFocus();
        });
    }
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

void TFCdProSG::PImprimeLista(shell::PedidoLista &pedido)
{
    if (CnCorvane())
        PMontaListaSubgrupos(*CnCorvane(), shell::sessaoAtual(), pedido);
}

} // namespace produtos
