#include "SenhaLParam.h"
#include "shell/ui/TecladoDialogo.h"

#include "security/Alcada.h"
#include "security/MensagensSeguranca.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

using shell::TipoMensagem;

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

void erro(const QString &texto)
{
    shell::mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), texto);
}

} // namespace

TFSenhaLParam::TFSenhaLParam(db::Conexao &conexao, QWidget *parent) : DialogoSenha(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FSenhaLParam"));
    setWindowTitle(QStringLiteral("Senha de Alçada"));
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(this);
    auto *campos = new QFormLayout(grupo);
    EdUsuario = editMaiusculas(grupo, QStringLiteral("EdUsuario"), 10);
    EdSenha = editSenha(grupo, QStringLiteral("EdSenha"), 8);
    campos->addRow(QStringLiteral("Usuário:"), EdUsuario);
    campos->addRow(QStringLiteral("Senha:"), EdSenha);
    layout->addWidget(grupo);
    BtOk = botao(this, QStringLiteral("&Ok"), QStringLiteral("BtOk"));
    BtCancelar = botao(this, QStringLiteral("&Cancelar"), QStringLiteral("BtCancelar"));
    layout->addLayout(linhaBotoes(BtOk, BtCancelar));
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (FValidaUsuario())
            accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    EdUsuario->setFocus();
    // Esc first clears what was typed, then gives up.
    teclado().esc([this] {
        if (!EdUsuario->text().isEmpty() || !EdSenha->text().isEmpty()) {
            EdUsuario->clear();
            EdSenha->clear();
            EdUsuario->setFocus();
        } else {
            BtCancelar->click();
        }
    });
    ativaPreviewTeclas();
}

bool TFSenhaLParam::FLiberaParametro(const QString &chave, bool verificar)
{
    if (verificar && !FSolicitaSenhaParametros())
        return true;
    EdUsuario->setFocus();
    const bool liberado = exec() == QDialog::Accepted;
    if (liberado && verificar)
        PRegistraLiberacao(chave);
    return liberado;
}

bool TFSenhaLParam::FSolicitaSenhaParametros()
{
    try {
        return seguranca::FSolicitaSenhaParametros(m_conexao);
    } catch (const db::ErroBanco &e) {
        erro(QStringLiteral("Ocorreu um erro ao buscar o parametro \"solicitasenhaalcadaparametros,\"\r") +
             e.mensagem() + QStringLiteral("\r") +
             QStringLiteral("Verifique se a Tabela \"paracad\" está gravada corretamente,") +
             QStringLiteral("\r") +
             QStringLiteral("Caso contrario, entre em contato com o suporte Técnico!"));
        // An unreadable setting must not let the form save unchecked: a manager is asked.
        return true;
    }
}

bool TFSenhaLParam::FValidaUsuario()
{
    CredenciaisUsuario c;
    try {
        c = FConfereCredenciais(m_conexao, EdUsuario->text(), EdSenha->text());
    } catch (const db::ErroBanco &e) {
        erro(QStringLiteral("Ocorreu um erro ao abrir a Tabela \"cadusua\",\r") + e.mensagem());
        return false;
    }
    if (c.situacao == SituacaoCredenciais::UsuarioInexistente) {
        informa(shell::kMsgUsuarioNaoCadastrado);
        EdUsuario->clear();
        EdSenha->clear();
        EdUsuario->setFocus();
        return false;
    }
    if (c.situacao == SituacaoCredenciais::SenhaInvalida) {
        informa(shell::kMsgSenhaInvalida);
        EdSenha->clear();
        EdSenha->setFocus();
        return false;
    }
    if (c.situacao == SituacaoCredenciais::UsuarioInativo) {
        informa(FMensagemCredenciais(c.situacao));
        EdUsuario->clear();
        EdSenha->clear();
        EdUsuario->setFocus();
        return false;
    }
    if (!c.ehGerente()) {
        informa(seguranca::kMsgUsuarioNaoGerente);
        EdUsuario->setFocus();
        return false;
    }
    return true;
}

void TFSenhaLParam::PRegistraLiberacao(const QString &chave)
{
    try {
        seguranca::PRegistraLiberacao(m_conexao, shell::sessaoAtual(), chave, EdUsuario->text());
    } catch (const db::ErroBanco &e) {
        // The release still counts.
        erro(QStringLiteral("Ocorreu um erro ao Gravar MovLog \r") + e.mensagem());
    }
}

} // namespace seguranca
