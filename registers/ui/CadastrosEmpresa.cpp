#include "CadastrosEmpresa.h"

#include "registers/CadastrosEmpresa.h"
#include "shell/Globais.h"
#include "shell/Mensagens.h"
#include "shell/ui/Editores.h"

#include <QLineEdit>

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
    Registro r;
    r[descricao()->chave.campo] = shell::valorBanco(editor(descricao()->chave.campo));
    for (const shell::CampoCadastro &c : descricao()->campos)
        r[c.campo] = shell::valorBanco(editor(c.campo));
    return r;
}

void TCadastroEmpresa::avisa(const QString &texto, QWidget *foco)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
    if (foco && foco->isEnabled())
        foco->setFocus();
}

bool TCadastroEmpresa::FValidaDados()
{
    if (!TFrmCadastroBasico::FValidaDados())
        return false;
    for (const shell::CampoCadastro &c : descricao()->campos) {
        QWidget *e = editor(c.campo);
        const QString erro = FValidaValor(descricao()->tabela, c.campo, db::paraTexto(shell::valorBanco(e)));
        if (!erro.isEmpty()) {
            avisa(erro, e);
            return false;
        }
    }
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
