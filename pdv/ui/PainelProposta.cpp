#include "PainelProposta.h"

#include "pdv/ui/GradeCampos.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

namespace {

QLabel *texto(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

} // namespace

PainelProposta::PainelProposta(db::Conexao &conexao, EstadoEncerramento &estado,
                               LiberacoesFechamento &liberacoes, QWidget *parent)
    : QWidget(parent), m_conexao(conexao), m_estado(estado), m_liberacoes(liberacoes)
{
    setObjectName(QStringLiteral("PainelProposta"));
    VlrPedido = mostradorValor(this, "VlrPedido");
    VlrProposta = digitavelValor(this, "VlrProposta", true);
    VlrDiferencaP = mostradorValor(this, "VlrDiferencaP");
    PercDescontoP = mostradorValor(this, "PercDescontoP");
    LDesconto = texto(this, "LDesconto");
    LDesconto->setText(kLegendaDescontoProposta);
    LucroPedido = texto(this, "LucroPedido");
    LucroP = texto(this, "LucroP");
    lbSenhaProposta = texto(this, "lbSenhaProposta");
    lbSenhaProposta->setText(QStringLiteral("Senha de liberação"));
    SenhaProposta = new QLineEdit(this);
    SenhaProposta->setObjectName(QStringLiteral("SenhaProposta"));
    SenhaProposta->setEchoMode(QLineEdit::Password);
    lbSenhaProposta->setBuddy(SenhaProposta);
    BtLibProposta = botaoPainel(this, "BtLibProposta", QStringLiteral("L&iberação"));
    LbSenhaProp = texto(this, "LbSenhaProp");
    brPropotaOk = botaoPainel(this, "brPropotaOk", QStringLiteral("OK"));
    btCancelarProposta = botaoPainel(this, "btCancelarProposta", QStringLiteral("Cancelar"));

    auto *raiz = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    const auto linha = [&](int r, QLabel *rotulo, QLineEdit *e, QLabel *lucro = nullptr) {
        rotulo->setBuddy(e);
        g->addWidget(rotulo, r, 0);
        g->addWidget(e, r, 1);
        if (lucro)
            g->addWidget(lucro, r, 2);
    };
    linha(0, new QLabel(QStringLiteral("Valor Pedido"), this), VlrPedido, LucroPedido);
    linha(1, new QLabel(QStringLiteral("Valor Proposta"), this), VlrProposta, LucroP);
    linha(2, new QLabel(QStringLiteral("Valor Diferença"), this), VlrDiferencaP);
    linha(3, LDesconto, PercDescontoP);
    g->addWidget(lbSenhaProposta, 4, 0);
    g->addWidget(SenhaProposta, 4, 1);
    g->addWidget(BtLibProposta, 4, 2);
    g->addWidget(LbSenhaProp, 5, 1, 1, 2);
    g->setColumnStretch(3, 1);
    raiz->addLayout(g);
    auto *nota = new QLabel(
        QStringLiteral("OK aceita a proposta e volta ao encerramento; Cancelar recusa a proposta."), this);
    nota->setWordWrap(true);
    raiz->addWidget(nota);
    raiz->addStretch();
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(brPropotaOk);
    botoes->addWidget(btCancelarProposta);
    raiz->addLayout(botoes);

    connect(brPropotaOk, &QPushButton::clicked, this, &PainelProposta::brPropotaOkClick);
    connect(btCancelarProposta, &QPushButton::clicked, this, &PainelProposta::btCancelarPropostaClick);
    connect(BtLibProposta, &QPushButton::clicked, this, &PainelProposta::BtLibPropostaClick);
    m_param = FLeParametrosProposta(conexao);
    mostraSenha(false);
}

void PainelProposta::ligaTeclas(shell::TecladoDialogo &teclado)
{
    teclado.confere(VlrProposta, [this] { return VlrPropostaExit(); });
    // SenhaPropostaExit: a typed password goes to OK, none to the remote release.
    teclado.tecla(SenhaProposta, Qt::Key_Return, [this] {
        if (!SenhaProposta->text().isEmpty())
            brPropotaOk->setFocus();
        else if (BtLibProposta->isVisible() && BtLibProposta->isEnabled())
            BtLibProposta->setFocus();
        else
            brPropotaOk->setFocus();
        return true;
    });
}

void PainelProposta::mostraSenha(bool visivel)
{
    for (QWidget *w : std::initializer_list<QWidget *>{lbSenhaProposta, SenhaProposta, BtLibProposta})
        w->setVisible(visivel);
    if (!visivel)
        LbSenhaProp->clear();
}

void PainelProposta::mostraValores()
{
    VlrPedido->setText(textoValor(m_proposta.VlrPedido));
    VlrDiferencaP->setText(textoValor(m_proposta.VlrDiferencaP));
    PercDescontoP->setText(textoValor(m_proposta.PercDescontoP));
    LDesconto->setText(m_proposta.legenda());
    LucroPedido->setText(m_proposta.LucroPedido);
    LucroP->setText(m_proposta.LucroP);
}

bool PainelProposta::mostra(const shell::Recusa &r, QWidget *foco)
{
    if (shell::mostraRecusa(window(), r))
        return true;
    if (foco)
        foco->setFocus();
    return false;
}

void PainelProposta::abre()
{
    SenhaProposta->clear();
    mostraSenha(false);
    PAbreProposta(m_proposta, m_estado);
    VlrProposta->clear();
    mostraValores();
    VlrDiferencaP->clear();
    PercDescontoP->clear();
    VlrProposta->setFocus();
}

bool PainelProposta::VlrPropostaExit()
{
    SenhaProposta->clear();
    const GeracaoProposta g =
        PGeraProposta(m_proposta, m_estado, m_param, shell::FValorDigitado(VlrProposta->text(), 2));
    if (!mostra(g, VlrProposta))
        return false;
    VlrProposta->setText(textoValor(m_proposta.VlrProposta));
    mostraValores();
    if (g.avisoLucro) {
        shell::mostraMensagem(shell::TipoMensagem::Exclamacao, QStringLiteral("Atenção"),
                              kMsgLucroPropostaMinimo);
        mostraSenha(true);
        SenhaProposta->clear();
        SenhaProposta->setFocus();
        return false; // the focus stays where the message put it
    }
    mostraSenha(false);
    return true;
}

void PainelProposta::brPropotaOkClick()
{
    const Decimal vlr = shell::FValorDigitado(VlrProposta->text(), 2);
    const bool remota =
        vlr > Decimal() && FPropostaLiberadaRemota(m_conexao, m_liberacoes, SenhaProposta->text());
    const shell::Recusa r =
        pdv::brPropotaOkClick(m_proposta, m_estado, m_param, vlr, SenhaProposta->text(), remota);
    mostraValores();
    if (m_proposta.pedeSenha)
        mostraSenha(true);
    if (!mostra(r, nullptr))
        return;
    const QString lucro = m_proposta.LucroP;
    mostraSenha(false);
    SenhaProposta->clear();
    if (volta)
        volta(lucro);
}

void PainelProposta::btCancelarPropostaClick()
{
    const QString lucro = pdv::btCancelarPropostaClick(m_proposta, m_estado);
    for (QLineEdit *e : {VlrProposta, VlrPedido, VlrDiferencaP, PercDescontoP, SenhaProposta})
        e->clear();
    LucroP->clear();
    mostraSenha(false);
    if (volta)
        volta(lucro);
}

void PainelProposta::BtLibPropostaClick()
{
    const PedidoLiberacao p = pdv::BtLiberacaoClick(
        m_conexao, m_liberacoes, AbaLiberacao::Proposta, SenhaProposta->text(),
        [this](int codigo) { return montaDados ? montaDados(codigo, m_proposta) : QString(); });
    if (!mostra(p, SenhaProposta))
        return;
    LbSenhaProp->setText(QString(p.rotulo).replace(u'\r', u'\n'));
    if (!p.consulta.mensagem.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              p.consulta.mensagem);
    if (m_liberacoes.proposta.aprovada)
        brPropotaOk->setFocus();
}

void PainelProposta::PLimpaProposta()
{
    pdv::PLimpaProposta(m_proposta, m_estado);
    for (QLineEdit *e : {VlrProposta, VlrDiferencaP, PercDescontoP})
        e->clear();
}

} // namespace pdv
