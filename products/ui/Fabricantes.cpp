#include "Fabricantes.h"

#include "products/Fabricantes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/Editores.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace produtos {

void TFCdFabri::PLimpaCampos(QObject *componente)
{
    if (componente == this)
        m_pesquisaCnpj = false; // every mode starts without it
    TFrmCadastroBasico::PLimpaCampos(componente);
}

bool TFCdFabri::FTeclaF5(int &tecla)
{
    const bool pedeCodigo = (Modo() == shell::ModoTela::Alteracao || Modo() == shell::ModoTela::Exclusao ||
                             Modo() == shell::ModoTela::Consulta) &&
                            !RegistroSelecionado() && CampoChave()->isEnabled();
    QWidget *cnpj = editor(QStringLiteral("CGCCPF"));
    if (!pedeCodigo || !cnpj)
        return TFrmCadastroBasico::FTeclaF5(tecla);
    m_pesquisaCnpj = true;
    cnpj->setEnabled(true);
    cnpj->setFocus();
    return true;
}

void TFCdFabri::recusa(QWidget *campo, const QString &mensagem, bool limpa)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), mensagem);
    if (limpa)
        shell::defineValorBanco(campo, db::Valor());
    campo->setFocus();
    // Asked while the focus is leaving the field: put it back once that ends.
    QTimer::singleShot(0, campo, [campo] {
        if (campo->isEnabled() && campo->isVisible() && !campo->hasFocus())
            campo->setFocus();
    });
}

bool TFCdFabri::CGCCPFExit2()
{
    QWidget *cnpj = editor(QStringLiteral("CGCCPF"));
    if (!cnpj || !cnpj->isEnabled() || !CnCorvane())
        return true;
    const db::Valor valor = shell::valorBanco(cnpj);
    const auto campo =
        std::find_if(descricao()->campos.begin(), descricao()->campos.end(),
                     [](const shell::CampoCadastro &c) { return c.campo == QLatin1String("CGCCPF"); });
    const QString erro = shell::FValidaCampo(*campo, valor);
    if (!erro.isEmpty()) {
        recusa(cnpj, erro, erro != shell::kMsgCnpjIncompleto);
        return false;
    }
    if (!m_pesquisaCnpj) {
        if (db::ehNulo(valor))
            return true;
        shell::RegistroCadastro r = registroNaTela();
        const QString motivo = descricao()->validaRegistro(*CnCorvane(), *descricao(), r).texto;
        if (!motivo.isEmpty())
            recusa(cnpj, motivo, true);
        return motivo.isEmpty();
    }
    if (db::ehNulo(valor))
        return true; // nothing typed: the code is asked for
    const QString codigo = FFabricanteDoCnpj(*CnCorvane(), db::paraTexto(valor));
    if (codigo.isEmpty()) {
        recusa(cnpj, QStringLiteral("Forncecedor não cadastrado !"), true);
        return false;
    }
    // The manufacturer found goes on as if its code had been typed.
    m_pesquisaCnpj = false;
    shell::defineValorBanco(CampoChave(), codigo);
    executa([this] {
        if (maquina().FValidaChave())
            PMostraDados(); // also when Ok ran the search
    });
    return false;
}

bool TFCdFabri::FValidaDados()
{
    // Armed, Ok takes the typed CNPJ's manufacturer and saves nothing yet.
    if (m_pesquisaCnpj && !db::ehNulo(shell::valorBanco(editor(QStringLiteral("CGCCPF"))))) {
        CGCCPFExit2();
        return false;
    }
    return TFrmCadastroBasico::FValidaDados();
}

bool TFCdFabri::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut && objeto == editor(QStringLiteral("CGCCPF")) &&
        FUltimaTeclaEnter())
        executa([this] { CGCCPFExit2(); });
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

} // namespace produtos
