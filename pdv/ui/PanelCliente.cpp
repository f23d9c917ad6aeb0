#include "PanelCliente.h"

#include "pdv/PainelClientePdv.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

TFPanelCliente::TFPanelCliente(db::Conexao &conexao, bool permitirVendaCliBloq, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_permitirVendaCliBloq(permitirVendaCliBloq)
{
    setObjectName(QStringLiteral("PanelCliente"));
    setWindowTitle(QStringLiteral("Cliente"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Cliente:"), this);
    linha->addWidget(rotulo);
    CodCliente = new QLineEdit(this);
    CodCliente->setObjectName(QStringLiteral("CodCliente"));
    CodCliente->setMaxLength(8);
    CodCliente->setFixedWidth(CodCliente->fontMetrics().horizontalAdvance(QStringLiteral("999999999")) + 12);
    rotulo->setBuddy(CodCliente);
    linha->addWidget(CodCliente);
    MostraCliente4 = new QLineEdit(this);
    MostraCliente4->setObjectName(QStringLiteral("MostraCliente4"));
    MostraCliente4->setReadOnly(true);
    MostraCliente4->setFocusPolicy(Qt::NoFocus);
    MostraCliente4->setMinimumWidth(MostraCliente4->fontMetrics().horizontalAdvance(QString(40, u'M')));
    linha->addWidget(MostraCliente4, 1);
    layout->addLayout(linha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOkNome = new QPushButton(QStringLiteral("&Ok"), this);
    BtOkNome->setObjectName(QStringLiteral("BtOkNome"));
    BtOkNome->setAutoDefault(false);
    botoes->addWidget(BtOkNome);
    layout->addLayout(botoes);
    connect(BtOkNome, &QPushButton::clicked, this, &TFPanelCliente::BtOkNomeClick);
    // A code typed again is another client: the name shown goes with it.
    connect(CodCliente, &QLineEdit::textEdited, this, [this] { MostraCliente4->clear(); });

    setTabOrder(CodCliente, BtOkNome);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles().esc([this] { reject(); }).confere(CodCliente, [this] {
        return CodClienteExit();
    });
    CodCliente->setFocus();
}

bool TFPanelCliente::CodClienteExit()
{
    ClienteDoPainel c = pdv::CodClienteExit(m_conexao, CodCliente->text(), m_permitirVendaCliBloq);
    if (c.abrePesquisa) {
        const std::optional<shell::ItemPesquisa> escolhido =
            cadastros::TFPesqCliente::FEscolhe(this, &m_conexao);
        if (!escolhido)
            return false;
        c = pdv::CodClienteExit(m_conexao, escolhido->codigo, m_permitirVendaCliBloq);
        CodCliente->setText(c.codigo);
    }
    if (!c.recusada())
        CodCliente->setText(c.codigo);
    MostraCliente4->setText(c.nome);
    if (!shell::mostraRecusa(this, c)) {
        MostraCliente4->clear();
        return false;
    }
    m_codPrazo = c.codPrazo;
    return true;
}

void TFPanelCliente::BtOkNomeClick()
{
    const ClienteDoPainel c = pdv::BtOkNomeClick(m_conexao, CodCliente->text());
    if (!c.recusada())
        CodCliente->setText(c.codigo);
    MostraCliente4->setText(c.nome);
    if (!shell::mostraRecusa(this, c)) {
        MostraCliente4->clear();
        return;
    }
    m_escolha = Escolha{c.codigo, c.nome, c.codPrazo};
    accept();
}

std::optional<TFPanelCliente::Escolha> TFPanelCliente::FEscolhe(db::Conexao &conexao,
                                                                bool permitirVendaCliBloq, QWidget *parent)
{
    TFPanelCliente dlg(conexao, permitirVendaCliBloq, parent);
    dlg.exec();
    return dlg.escolha();
}

} // namespace pdv
