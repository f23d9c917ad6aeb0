#include "billing/cancelamento/ui/CancFat.h"

#include "billing/cancelamento/EntradaCancelamento.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QLineEdit *campo(QWidget *pai, const char *nome, int largura, int maximo, bool digitos)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(S(nome));
    e->setMaxLength(maximo);
    e->setFixedWidth(largura);
    if (digitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), e));
    return e;
}

} // namespace

TFCancFat::TFCancFat(db::Conexao &conexao, db::Conexao *financeiro, QWidget *parent) : TFrmChildBasico(parent)
{
    setObjectName(S("FCancFat"));
    setWindowTitle(S("Cancela Faturamento"));
    defineConexao(&conexao);
    m_dm.principal = &conexao;
    m_dm.financeiro = financeiro;
    const shell::Sessao sessao = shell::sessaoAtual();

    EdFilial = campo(this, "EdFilial", 40, 2, true);
    EdFilial->setText(sessao.CodEmpresaAtual);
    CbTipoPedido = new QComboBox(this);
    CbTipoPedido->setObjectName(S("CbTipoPedido"));
    const QStringList nomes = {S("51- NF"), S("55- PDV"), S("56- ECF")};
    for (const QString &t : FTiposPedidoCancela(conexao, sessao.UsuarioAtual))
        for (const QString &n : nomes)
            if (n.startsWith(t))
                CbTipoPedido->addItem(n, t);
    CbTipoPedido->setFixedWidth(160);
    EdPedido = campo(this, "EdPedido", 110, 8, true);
    EdNota = campo(this, "EdNota", 110, 8, true);
    EdSerie = campo(this, "EdSerie", 50, 3, false);
    EdMotivo = new QLineEdit(this);
    EdMotivo->setObjectName(S("EdMotivo"));
    EdMotivo->setMaxLength(255);
    EdMotivo->setMinimumWidth(420);

    auto *form = new QFormLayout;
    form->addRow(S("&Filial:"), EdFilial);
    form->addRow(S("&Tipo do pedido:"), CbTipoPedido);
    form->addRow(S("&Pedido:"), EdPedido);
    auto *nota = new QHBoxLayout;
    nota->addWidget(EdNota);
    nota->addWidget(new QLabel(S("Sé&rie:"), this));
    nota->addWidget(EdSerie);
    nota->addStretch();
    auto *rotuloNota = new QLabel(S("&Nota fiscal:"), this);
    rotuloNota->setBuddy(EdNota);
    form->addRow(rotuloNota, nota);
    form->addRow(S("&Motivo:"), EdMotivo);
    for (QLabel *l : findChildren<QLabel *>())
        if (l->text() == u"Sé&rie:")
            l->setBuddy(EdSerie);

    BtConfirmar = new QPushButton(S("&Confirmar"), this);
    BtConfirmar->setObjectName(S("BtConfirmar"));
    BtSair = new QPushButton(S("&Sair"), this);
    BtSair->setObjectName(S("BtSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtConfirmar);
    botoes->addWidget(BtSair);
    auto *dica = new QLabel(S("F10 confirma, Esc sai. Informe o pedido, ou a nota fiscal e a série."), this);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(form);
    raiz->addWidget(dica);
    raiz->addLayout(botoes);
    setTabOrder(EdFilial, CbTipoPedido);
    setTabOrder(CbTipoPedido, EdPedido);
    setTabOrder(EdPedido, EdNota);
    setTabOrder(EdNota, EdSerie);
    setTabOrder(EdSerie, EdMotivo);
    setTabOrder(EdMotivo, BtConfirmar);
    connect(BtConfirmar, &QPushButton::clicked, this, [this] { PCancela(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    defineTeclaF(10, BtConfirmar);
    resize(560, 260);
}

bool TFCancFat::PCancela()
{
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    db::Conexao &cx = *m_dm.principal;
    const shell::Sessao sessao = shell::sessaoAtual();
    EntradaCancelamento e{EdFilial->text().trimmed().rightJustified(2, QLatin1Char('0')),
                          CbTipoPedido->currentData().toString(),
                          EdPedido->text().trimmed(),
                          EdNota->text().trimmed(),
                          EdSerie->text().trimmed().toUpper(),
                          EdMotivo->text().trimmed()};
    if (!e.numNf.isEmpty())
        e.numNf = e.numNf.rightJustified(8, QLatin1Char('0'));
    if (!e.codPedido.isEmpty())
        e.codPedido = e.codPedido.rightJustified(8, QLatin1Char('0'));
    if (!shell::mostraRecusa(this,
                             FConfereEntradaCancelamento(e, FTiposPedidoCancela(cx, sessao.UsuarioAtual))))
        return false;
    TCancelaFatur engine(true, cx, sessao, {}, m_dm.financeiro, true);
    if (!shell::mostraRecusa(
            this, engine.FVerificaCancelamento(e.codEmpresa, e.tipoPedido, e.serie, e.numNf, e.codPedido)))
        return false;
    if (!shell::confirma(S("Confirmação"), kMsgConfirmaCancelamento))
        return false;
    try {
        // The invoice issued stays as its record, marked cancelled; its number is not given back.
        engine.FCancelaFaturamento(e.codEmpresa, e.tipoPedido, false, true, true, false, true, e.motivo,
                                   e.serie, e.numNf, e.codPedido);
    } catch (const shell::ErroNegocio &erro) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, S("Erro"), erro.texto());
        return false;
    }
    for (const QString &i : engine.informacoes())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"), i);
    shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"), kMsgCancelamentoConcluido);
    EdPedido->clear();
    EdNota->clear();
    EdSerie->clear();
    EdMotivo->clear();
    EdPedido->setFocus();
    return true;
}

void TFCancFat::instala()
{
    shell::TMenuPrin::formsDoMenu()[S("MCancFat")] = {[](shell::TMenuPrin &menu) -> QWidget * {
        // The financial connection joins only when the main window connected it.
        db::Conexao &financeiro = menu.dados().cnCorvaneFinanceiro();
        return new TFCancFat(menu.dados().CnCorvane(), financeiro.conectado() ? &financeiro : nullptr);
    }};
}

} // namespace faturamento
