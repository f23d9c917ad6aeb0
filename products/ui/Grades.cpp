#include "Grades.h"

#include "GradesProduto.h"

#include "products/Grades.h"
#include "products/MensagensProdutos.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace produtos {

namespace {

QString textoChaveDe(QWidget *chave)
{
    auto *e = qobject_cast<QLineEdit *>(chave);
    return e ? e->text().trimmed() : QString();
}

// The refused key takes the focus back once the message about it is closed: focused under the
// box, the box's activation would leave the key again and check it empty.
void focaQuandoLivre(QWidget *chave, int espera = 0)
{
    QTimer::singleShot(espera, chave, [chave] {
        if (QApplication::activeModalWidget())
            focaQuandoLivre(chave, 50);
        else if (chave->isEnabled() && chave->isVisible())
            chave->setFocus();
    });
}

} // namespace

// ---------------------------------------------------------------- grades

TCdGrade::TCdGrade(QWidget *parent) : TFrmCadastroBasico(&descricaoGrades(), parent)
{
    if (auto *grupo = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODGRUPO"))))
        connect(grupo->codigo(), &QLineEdit::textChanged, this, [this] { habilitaSubgrupo(); });
}

void TCdGrade::PHabilitaCampos(QObject *componente, bool habilita)
{
    TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente == this)
        habilitaSubgrupo();
}

void TCdGrade::habilitaSubgrupo()
{
    // A subgroup belongs to a group: without one there is none to type (Ok checks both).
    auto *grupo = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODGRUPO")));
    QWidget *subgrupo = editor(QStringLiteral("CODSUBGRUPO"));
    if (!grupo || !subgrupo)
        return;
    const bool temGrupo = grupo->codigo()->isEnabled() && !grupo->codigo()->text().trimmed().isEmpty();
    if (!temGrupo)
        if (auto *e = qobject_cast<QLineEdit *>(subgrupo))
            e->clear();
    subgrupo->setEnabled(temGrupo);
}

bool TCdGrade::FLocalizaChave()
{
    const bool existe = TFrmCadastroBasico::FLocalizaChave();
    const QString recusa = FRecusaCodigoGrade(textoChaveDe(CampoChave()), Modo(), existe);
    if (recusa.isEmpty())
        return existe;
    if (auto *e = qobject_cast<QLineEdit *>(CampoChave()))
        e->clear();
    focaQuandoLivre(CampoChave());
    throw shell::ErroNegocio(recusa);
}

// ---------------------------------------------------------------- sub-grades

TfcadTsubgrade::TfcadTsubgrade(QWidget *parent) : TFrmCadastroBasico(&descricaoSubgrades(), parent) {}

void TfcadTsubgrade::PExcluiRegistroAtual()
{
    if (CnCorvane()) {
        const QString motivo =
            FMotivoSubgradeEmUso(*CnCorvane(), textoChaveDe(CampoChave()), QStringLiteral("E"));
        if (!motivo.isEmpty())
            throw shell::ErroNegocio(motivo);
    }
    TFrmCadastroBasico::PExcluiRegistroAtual();
}

// ---------------------------------------------------------------- units

TFCdUnid::TFCdUnid(QWidget *parent) : TFrmCadastroBasico(&descricaoUnidades(), parent) {}

void TFCdUnid::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    m_lido.reset();
    if (Modo() == shell::ModoTela::Inclusao)
        shell::defineValorBanco(editor(QStringLiteral("MULTDIVIDE")), QStringLiteral("D"));
}

void TFCdUnid::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    // The factor as stored, not as the two decimals on screen show it: the row is matched by it.
    m_lido.reset();
    const QString unidade = textoChaveDe(CampoChave());
    if (!unidade.isEmpty() && repositorio())
        m_lido = repositorio()->localiza(unidade);
}

void TFCdUnid::PGravaDados()
{
    if (Modo() != shell::ModoTela::Alteracao || !CnCorvane()) {
        TFrmCadastroBasico::PGravaDados();
        return;
    }
    if (!m_lido)
        throw shell::ErroNegocio(produtos::kMsgUnidadeSaidaNaoCadastrada);
    PAlteraUnidade(*CnCorvane(), shell::sessaoAtual(), *m_lido, registroNaTela());
}

void TFCdUnid::PExcluiRegistroAtual()
{
    if (!CnCorvane() || !m_lido)
        return;
    PExcluiUnidade(*CnCorvane(), shell::sessaoAtual(), *m_lido);
}

void instalaFormsGrades()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Cad00007")] = cadastros::formDoMenu<TCdGrade>();
    forms[QStringLiteral("Cad00008")] = cadastros::formDoMenu<TfcadTsubgrade>();
    forms[QStringLiteral("Cad00013")] = cadastros::formDoMenu<TFCdUnid>();
    instalaFormsGradesProduto();
}

} // namespace produtos
