#include "InfSenha.h"
#include "shell/ui/TecladoDialogo.h"

#include "SenhaAlcada.h"

#include "security/Alcada.h"
#include "security/MensagensSeguranca.h"
#include "security/SenhaLiberacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

using shell::TipoMensagem;

namespace {

const QString CodSenhaDesconto = QStringLiteral("03");

} // namespace

TFLiberacaoVenda::TFLiberacaoVenda(db::Conexao &conexao, QWidget *parent)
    : DialogoSenha(parent), m_conexao(conexao)
{
    LbSenha = new QLabel(this);
    LbSenha->setObjectName(QStringLiteral("LbSenha"));
}

void TFLiberacaoVenda::informa(const QString &texto)
{
    shell::mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

void TFLiberacaoVenda::avisa(const QString &texto)
{
    shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

void TFLiberacaoVenda::PValidaSenha(const QString &codSenha, const QString &jaSolicitada)
{
    if (m_solicitada) {
        informa(jaSolicitada);
        return;
    }
    try {
        CodLiberacao = FGravaRequisicaoLiberacao(m_conexao, TipoPedido, shell::globais().CodEmpresaAtual,
                                                 codSenha, MontaDados);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
        return;
    }
    m_solicitada = true;
    LbSenha->setText(QStringLiteral("Código de liberação : ") + FCodigoLiberacaoTexto(CodLiberacao) +
                     QStringLiteral("\n") + QStringLiteral("Informe ao gerente"));
}

StatusLiberacao TFLiberacaoVenda::statusRemoto(const QString &codSenha)
{
    try {
        return FStatusLiberacao(m_conexao, {CodLiberacao, TipoPedido, shell::globais().CodEmpresaAtual},
                                codSenha);
    } catch (const db::ErroBanco &e) {
        shell::mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.mensagem());
        return StatusLiberacao::Inexistente;
    }
}

bool TFLiberacaoVenda::FValidaSenhaAlcada(const QString &naoGerente)
{
    for (;;) {
        TFSenhaAlcada alcada(m_conexao, this);
        alcada.Modo = QStringLiteral("V");
        alcada.exec();
        if (!alcada.Autorizado)
            return false;
        // Mode "V" admits exchange releasers; this release needs a manager.
        CredenciaisUsuario c;
        try {
            c = FCredenciaisDoUsuario(m_conexao, alcada.Usuario);
        } catch (const db::ErroBanco &e) {
            shell::mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.mensagem());
            return false;
        }
        if (c.ehGerente())
            return true;
        informa(naoGerente);
    }
}

TFInfSenha::TFInfSenha(db::Conexao &conexao, QWidget *parent) : TFLiberacaoVenda(conexao, parent)
{
    setObjectName(QStringLiteral("FInfSenha"));
    setWindowTitle(QStringLiteral("Informa a senha"));
    auto *layout = new QVBoxLayout(this);
    Senha = editSenha(this, QStringLiteral("Senha"));
    layout->addWidget(Senha);
    layout->addWidget(LbSenha);
    auto *botoes = new QHBoxLayout;
    BtOk = botao(this, QStringLiteral("&Ok"), QStringLiteral("BtOk"));
    BtLiberacao = botao(this, QStringLiteral("Soli&cita liberação"), QStringLiteral("BtLiberacao"));
    BtSair = botao(this, QStringLiteral("&Sair"), QStringLiteral("BtSair"));
    BtSenhaAlcada = botao(this, QStringLiteral("Senha Alçada"), QStringLiteral("BtSenhaAlcada"));
    BtSenhaAlcada->hide();
    for (QPushButton *b : {BtOk, BtLiberacao, BtSenhaAlcada, BtSair})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFInfSenha::BtOkClick);
    connect(BtLiberacao, &QPushButton::clicked, this, &TFInfSenha::BtLiberacaoClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtSenhaAlcada, &QPushButton::clicked, this, &TFInfSenha::BtSenhaAlcadaClick);
    Senha->setFocus();
    ativaPreviewTeclas();
}

bool TFInfSenha::FSolicitaSenha()
{
    exec();
    return SemAlcada;
}

bool TFInfSenha::ChecaLibRemota()
{
    if (!m_verificaLiberacao)
        return false;
    m_verificaLiberacao = false;
    if (FConfereSenhaLiberacao(m_conexao, Senha->text()))
        return false; // the password path decides
    if (statusRemoto(CodSenha) != StatusLiberacao::Aprovada)
        return false;
    if (CodSenha == QLatin1String("01"))
        informa(QStringLiteral("Desconto liberado."));
    else if (CodSenha == QLatin1String("06") || CodSenha == QLatin1String("11"))
        informa(QStringLiteral("Operação liberada."));
    LiberacaoConcedida = true;
    accept();
    return true;
}

void TFInfSenha::BtOkClick()
{
    m_verificaLiberacao = true;
    if (ChecaLibRemota())
        return;
    if (FConfereSenhaLiberacao(m_conexao, Senha->text())) {
        LiberacaoConcedida = true;
        accept();
        return;
    }
    informa(QStringLiteral("Senha inválida"));
    Senha->clear();
    Senha->setFocus();
}

void TFInfSenha::BtLiberacaoClick()
{
    m_verificaLiberacao = true;
    PValidaSenha(CodSenha, QStringLiteral("Já foi solicitado uma senha de liberação"));
    if (!ChecaLibRemota() && Senha->isEnabled())
        Senha->setFocus();
}

void TFInfSenha::BtSenhaAlcadaClick()
{
    if (!FValidaSenhaAlcada(QStringLiteral("Este usuário não é gerente!")))
        return;
    SemAlcada = false;
    LiberacaoConcedida = true;
    accept();
}

TFSenhasDesc::TFSenhasDesc(db::Conexao &conexao, QWidget *parent) : TFLiberacaoVenda(conexao, parent)
{
    setObjectName(QStringLiteral("FSenhasDesc"));
    setWindowTitle(QStringLiteral("Senha"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Entre com a Senha"), this));
    Password = editSenha(this, QStringLiteral("Password"));
    layout->addWidget(Password);
    layout->addWidget(LbSenha);
    auto *botoes = new QHBoxLayout;
    BtSenhaAlcada = botao(this, QStringLiteral("&Senha Alçada"), QStringLiteral("BtSenhaAlcada"));
    BtLiberacao = botao(this, QStringLiteral("Solicita &Liberação"), QStringLiteral("BtLiberacao"));
    OKBtn = botao(this, QStringLiteral("&Ok"), QStringLiteral("OKBtn"));
    CancelBtn = botao(this, QStringLiteral("&Cancelar"), QStringLiteral("CancelBtn"));
    for (QPushButton *b : {BtSenhaAlcada, BtLiberacao, OKBtn, CancelBtn})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    connect(OKBtn, &QPushButton::clicked, this, &TFSenhasDesc::OKBtnClick);
    connect(BtLiberacao, &QPushButton::clicked, this, &TFSenhasDesc::BitBtn1Click);
    connect(BtSenhaAlcada, &QPushButton::clicked, this, &TFSenhasDesc::BtSenhaAlcadaClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TFSenhasDesc::CancelBtnClick);
    Password->setFocus();
    teclado().esc([this] { CancelBtnClick(); });
    ativaPreviewTeclas();
}

void TFSenhasDesc::ChecaLibRemota()
{
    if (!m_verificaLiberacaoDesc)
        return;
    m_verificaLiberacaoDesc = false;
    m_descontoRecusado = false;
    const StatusLiberacao status = statusRemoto(CodSenhaDesconto);
    if (status == StatusLiberacao::Aprovada) {
        informa(QStringLiteral("Desconto liberado."));
        DescontoLiberado = true;
        accept();
    } else if (status == StatusLiberacao::Recusada) {
        m_descontoRecusado = true;
    }
}

void TFSenhasDesc::OKBtnClick()
{
    if (Tentativas >= 3) {
        avisa(seguranca::kMsgSemPermissaoOperacao);
        DescontoLiberado = false;
        reject();
        return;
    }
    m_verificaLiberacaoDesc = true;
    ChecaLibRemota();
    if (DescontoLiberado)
        return;
    // A refused request outweighs even the right password.
    if (!m_descontoRecusado && FConfereSenhaLiberacao(m_conexao, Password->text())) {
        DescontoLiberado = true;
        accept();
        return;
    }
    avisa(m_descontoRecusado ? QStringLiteral("Desconto recusado!") : shell::kMsgSenhaInvalida);
    Tentativas += 1;
    Password->clear();
    Password->setFocus();
    DescontoLiberado = false;
}

void TFSenhasDesc::BitBtn1Click()
{
    m_verificaLiberacaoDesc = true;
    PValidaSenha(CodSenhaDesconto, QStringLiteral("Já foi solicitado uma senha de liberação."));
    ChecaLibRemota();
    if (!DescontoLiberado)
        Password->setFocus();
}

void TFSenhasDesc::BtSenhaAlcadaClick()
{
    if (FValidaSenhaAlcada(QStringLiteral("Este usuário não é Gerente!"))) {
        DescontoLiberado = true;
        accept();
    } else {
        Password->setFocus();
    }
}

void TFSenhasDesc::CancelBtnClick()
{
    DescontoLiberado = false;
    reject();
}

} // namespace seguranca
