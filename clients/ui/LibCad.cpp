#include "clients/ui/LibCad.h"

#include "clients/LiberaCadastro.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace clientes {

TFLiBCad::TFLiBCad(QWidget *parent, db::Conexao *conexao) : TFrmChildBasico(parent)
{
    if (conexao)
        defineConexao(conexao);
    setObjectName(QStringLiteral("FLibCad"));
    setWindowTitle(QStringLiteral("Liberação do Cadastro do Cliente"));
    CodCliente = new QLineEdit(this);
    CodCliente->setMaxLength(8);
    CodCliente->setFixedWidth(90);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    CliBloqueado = new QCheckBox(QStringLiteral("Bloqueado"), this);
    RefBancarias = new QPlainTextEdit(this);
    RefComerciais = new QPlainTextEdit(this);
    Usuario = new QLineEdit(this);
    Data = new QLineEdit(this);
    for (QLineEdit *e : {Usuario, Data}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    BtOK = new QPushButton(QStringLiteral("&OK"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Cliente"), this), 0, 0);
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(CodCliente);
    cliente->addWidget(MostraCliente, 1);
    cliente->addWidget(CliBloqueado);
    g->addLayout(cliente, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Referências\nBancárias"), this), 1, 0);
    g->addWidget(RefBancarias, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Referências\nComerciais"), this), 2, 0);
    g->addWidget(RefComerciais, 2, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Usuário"), this));
    rodape->addWidget(Usuario);
    rodape->addWidget(new QLabel(QStringLiteral("Data"), this));
    rodape->addWidget(Data);
    rodape->addStretch();
    for (QPushButton *b : {BtOK, BtCancelar, BtSair})
        rodape->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(rodape);
    // The child window opens at least this size (it fits a 1366x768 screen under the tool bar).
    setMinimumSize(640, 380);

    connect(BtOK, &QPushButton::clicked, this, &TFLiBCad::BtOKClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFLiBCad::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &TFLiBCad::fecha);
    connect(CodCliente, &QLineEdit::textEdited, this, [this] { MostraCliente->clear(); });
    shell::FNivelAcesso(this, m_nivel);
    // Writing needs "2" or more; "1" only looks.
    BtOK->setEnabled(m_nivel == u"2" || m_nivel == u"3");
}

void TFLiBCad::showEvent(QShowEvent *evento)
{
    Usuario->setText(shell::globais().UsuarioAtual);
    Data->setText(shell::globais().DataMovAtual);
    TFrmChildBasico::showEvent(evento);
}

bool TFLiBCad::CodClienteExit2(bool carrega)
{
    db::Conexao &c = *CnCorvane();
    if (CodCliente->text().trimmed().isEmpty()) {
        const auto escolhido = cadastros::TFPesqCliente::FEscolhe(this, &c);
        if (!escolhido || escolhido->codigo.isEmpty()) {
            CodCliente->setFocus();
            return false;
        }
        CodCliente->setText(escolhido->codigo);
    }
    const auto cliente = FLeClienteLiberacao(c, CodCliente->text());
    if (!cliente) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              shell::kMsgClienteNaoCadastradoEspaco);
        CodCliente->setFocus();
        return false;
    }
    CodCliente->setText(cliente->codCliente);
    MostraCliente->setText(cliente->nome);
    if (carrega) {
        CliBloqueado->setChecked(cliente->bloqueado);
        RefBancarias->setPlainText(cliente->refBancarias);
        RefComerciais->setPlainText(cliente->refComerciais);
        RefBancarias->setFocus();
    }
    return true;
}

bool TFLiBCad::FTeclaEnter(int &tecla)
{
    if (QApplication::focusWidget() == CodCliente) {
        CodClienteExit2(true);
        return true;
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

void TFLiBCad::BtOKClick()
{
    if (!CodClienteExit2(false))
        return;
    ClienteLiberacao l;
    l.codCliente = CodCliente->text();
    l.bloqueado = CliBloqueado->isChecked();
    l.refBancarias = RefBancarias->toPlainText();
    l.refComerciais = RefComerciais->toPlainText();
    try {
        PGravaLiberacao(*CnCorvane(), shell::sessaoAtual(), l);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
        return;
    }
    BtCancelarClick();
}

void TFLiBCad::BtCancelarClick()
{
    for (QLineEdit *e : {CodCliente, MostraCliente})
        e->clear();
    RefBancarias->clear();
    RefComerciais->clear();
    CliBloqueado->setChecked(false);
    CodCliente->setFocus();
}

} // namespace clientes
