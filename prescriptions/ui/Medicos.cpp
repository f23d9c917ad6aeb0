#include "Medicos.h"

#include "prescriptions/Registros.h"
#include "products/ui/GradesProduto.h"
#include "registers/ui/Parceiros.h"
#include "shell/ui/Editores.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace receitas {

namespace {

QString digitos(const QString &texto)
{
    QString d;
    for (const auto c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

QString textoDe(const QWidget *editor)
{
    return editor ? db::paraTexto(shell::valorBanco(editor)).trimmed() : QString();
}

} // namespace

TFormMedicos::TFormMedicos(QWidget *parent) : TFrmCadastroBasico(&descricaoMedicos(), parent)
{
    setObjectName(QStringLiteral("FormMedicos"));
    // The hint of Inclusão needs the whole bar.
    QLabel *dica = painelStatus(1);
    dica->setMinimumWidth(0);
    dica->setMaximumWidth(QWIDGETSIZE_MAX);
    BarraStatus()->removeWidget(dica);
    BarraStatus()->addWidget(dica, 1);
    dica->show();
    if (QWidget *e = editor(QStringLiteral("CODCIDADE")))
        (e->focusProxy() ? e->focusProxy() : e)->installEventFilter(this);
    if (QComboBox *lista = listaAoLado(QStringLiteral("CODCIDADE")))
        lista->installEventFilter(this);
    ligaBotao(QStringLiteral("btCep"), [this] { PBuscaCep(); });
    ligaBotao(QStringLiteral("BtIncluiCidade"), [this] { PIncluiCidade(); });
}

bool TFormMedicos::editando() const
{
    const QWidget *cep = editor(QStringLiteral("CEP"));
    return cep && cep->isEnabled();
}

bool TFormMedicos::eventFilter(QObject *objeto, QEvent *evento)
{
    QWidget *cidade = editor(QStringLiteral("CODCIDADE"));
    const bool naCidade = (cidade && objeto == (cidade->focusProxy() ? cidade->focusProxy() : cidade)) ||
                          objeto == listaAoLado(QStringLiteral("CODCIDADE"));
    if (naCidade && evento->type() == QEvent::FocusIn && editando() && !m_avisoEstadoPendente &&
        textoDe(editor(QStringLiteral("CODESTADO"))).isEmpty()) {
        m_avisoEstadoPendente = true;
        QTimer::singleShot(0, this, [this] { PCidadeSemEstado(); });
    }
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

bool TFormMedicos::FTeclaEnter(int &tecla)
{
    QWidget *cep = editor(QStringLiteral("CEP"));
    const bool noCep = cep && QApplication::focusWidget() == (cep->focusProxy() ? cep->focusProxy() : cep);
    if (noCep && editando() && digitos(textoDe(cep)).size() == 8)
        // Once Enter has moved the focus on, so that the city check may take it.
        QTimer::singleShot(0, this, [this] { PBuscaCep(); });
    return TFrmCadastroBasico::FTeclaEnter(tecla);
}

void TFormMedicos::PCidadeSemEstado()
{
    m_avisoEstadoPendente = false;
    if (!editando() || !textoDe(editor(QStringLiteral("CODESTADO"))).isEmpty())
        return;
    mostraRecusaDoRegistro(shell::recusaDoRegistro(
        QStringLiteral("Informe o estado antes de informar a cidade."), QStringLiteral("CODESTADO")));
}

bool TFormMedicos::FTeclaF9(int &tecla)
{
    if (Modo() == shell::ModoTela::Inclusao) {
        if (QWidget *cep = editor(QStringLiteral("CEP")))
            cep->setFocus();
        return true;
    }
    return TFrmCadastroBasico::FTeclaF9(tecla);
}

void TFormMedicos::PMostraBotoes()
{
    painelStatus(1)->setText(Modo() == shell::ModoTela::Inclusao
                                 ? QStringLiteral("*** Para procurar o endereço pelo CEP - Tecle F9 ***")
                                 : QString());
}

void TFormMedicos::PBuscaCep()
{
    db::Conexao *c = CnCorvane();
    if (!c || !editando())
        return;
    const EnderecoMedico e = FBuscaCepMedico(*c, textoDe(editor(QStringLiteral("CEP"))));
    if (e.encontrado) {
        shell::defineValorBanco(editor(QStringLiteral("ENDERECO")), e.endereco);
        shell::defineValorBanco(editor(QStringLiteral("BAIRRO")), e.bairro);
        shell::defineValorBanco(editor(QStringLiteral("CODESTADO")), e.estado);
        if (!e.codCidade.isEmpty())
            shell::defineValorBanco(editor(QStringLiteral("CODCIDADE")), e.codCidade);
    }
    mostraRecusaDoRegistro(e);
}

void TFormMedicos::PIncluiCidade()
{
    auto *cidades = new cadastros::TCadCid;
    if (db::Conexao *c = CnCorvane())
        cidades->defineConexao(c);
    produtos::PExecutaModal(cidades);
}

} // namespace receitas
