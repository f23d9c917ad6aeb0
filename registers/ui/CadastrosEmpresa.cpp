#include "CadastrosEmpresa.h"

#include "registers/CadastrosEmpresa.h"
#include "registers/ui/ControlesCadastro.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace cadastros {

QPointer<TCadEst> CadEst;
QPointer<TFrmCadBairro> FrmCadBairro;
QPointer<TCadTipoOP> CadTipoOP;
QPointer<TCadForma> CadForma;
QPointer<TFCdCausa> FCdCausa;
QPointer<TCadFili> CadFili;

TCadastroEmpresa::TCadastroEmpresa(const shell::DescricaoCadastro &descricao, QWidget *parent)
    : TFrmCadastroBasico(&descricao, parent)
{
}

Registro TCadastroEmpresa::registroNaTela() const
{
    return registroDosEditores(*this, *descricao());
}

void TCadastroEmpresa::avisa(const QString &texto, QWidget *foco)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
    if (foco && foco->isEnabled())
        foco->setFocus();
}

bool TCadastroEmpresa::FValidaDados()
{
    // The field rules are the description's, checked by the base.
    if (!TFrmCadastroBasico::FValidaDados())
        return false;
    const QString erro = FValidaRegistro(registroNaTela());
    if (!erro.isEmpty()) {
        avisa(erro);
        return false;
    }
    return true;
}

void TCadastroEmpresa::PGravaDados()
{
    const QString acao = Modo();
    TFrmCadastroBasico::PGravaDados(); // a generated key is on screen once this returns
    if (CnCorvane())
        PRegistraMudanca(*CnCorvane(), *descricao(), registroNaTela(), acao, shell::globais().UsarIntegracao);
}

void TCadastroEmpresa::PExcluiRegistroAtual()
{
    const Registro r = registroNaTela();
    TFrmCadastroBasico::PExcluiRegistroAtual();
    if (CnCorvane())
        PRegistraMudanca(*CnCorvane(), *descricao(), r, QStringLiteral("E"), shell::globais().UsarIntegracao);
}

TCadEst::TCadEst(QWidget *parent) : TCadastroEmpresa(descricaoEstados(), parent) {}

bool TCadEst::FLocalizaChave()
{
    // States are kept in capitals ("SP", "EX"), whatever was typed.
    if (auto *e = qobject_cast<QLineEdit *>(CampoChave()))
        e->setText(e->text().trimmed().toUpper());
    return TCadastroEmpresa::FLocalizaChave();
}

bool TCadEst::FValidaDados()
{
    static const QRegularExpression sigla(QStringLiteral("^[A-Z]{2}$"));
    auto *e = qobject_cast<QLineEdit *>(CampoChave());
    if (!TCadastroEmpresa::FValidaDados())
        return false;
    if (Modo() == QLatin1String("I") && e && !sigla.match(e->text().trimmed()).hasMatch()) {
        avisa(QStringLiteral("Informe a sigla do estado com duas letras!"), e);
        return false;
    }
    return true;
}

TFrmCadBairro::TFrmCadBairro(QWidget *parent) : TCadastroEmpresa(descricaoBairros(), parent) {}

QString TFrmCadBairro::FValidaRegistro(const Registro &r)
{
    return CnCorvane() ? FValidaBairro(*CnCorvane(), r) : QString();
}

TCadTipoOP::TCadTipoOP(QWidget *parent) : TCadastroEmpresa(descricaoTiposOperacao(), parent) {}

TCadForma::TCadForma(QWidget *parent) : TCadastroEmpresa(descricaoFormasPgto(), parent) {}

TFCdCausa::TFCdCausa(QWidget *parent) : TCadastroEmpresa(descricaoCausas(), parent) {}

TCadFili::TCadFili(QWidget *parent) : TCadastroEmpresa(descricaoFiliais(), parent) {}

QString TCadFili::FValidaRegistro(const Registro &r)
{
    return CnCorvane() ? FValidaFilial(*CnCorvane(), r) : QString();
}

} // namespace cadastros
