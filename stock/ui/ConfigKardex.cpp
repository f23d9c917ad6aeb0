#include "ConfigKardex.h"

#include "shell/nucleo/Globais.h"
#include "stock/Kardex.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace estoque {

TFConfigKardex::TFConfigKardex(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FConfigKardex"));
    setWindowTitle(QStringLiteral("Configuração do Kardex"));
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    layout->addLayout(campos);
    NumeroDias = new shell::EditorInteiro(6, this, false);
    NumeroDias->setObjectName(QStringLiteral("NumeroDias"));
    NumeroDias->setFixedWidth(90);
    NumeroDias->setAlignment(Qt::AlignRight);
    campos->addRow(QStringLiteral("Número de dias exibidos:"), NumeroDias);
    CkOrdemAlfabetica = new QCheckBox(QStringLiteral("Navegação dos produtos pela descrição."), this);
    CkOrdemAlfabetica->setObjectName(QStringLiteral("CkOrdemAlfabetica"));
    campos->addRow(CkOrdemAlfabetica);
    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtSair = new QPushButton(QStringLiteral("Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))->antesDosControles().esc([this] {
        if (shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja Salvar as alterações?")))
            BtOkClick();
    });
    PMostraConfiguracao();
}

void TFConfigKardex::PMostraConfiguracao()
{
    const LeituraConfigKardex l = FMostraConfiguracaoKardex(m_conexao);
    NumeroDias->setText(QString::number(l.config.numeroDias));
    if (l.lido)
        CkOrdemAlfabetica->setChecked(l.config.ordemAlfabetica);
    else
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), l.aviso);
}

void TFConfigKardex::PGravaConfiguracao()
{
    ConfigKardex c;
    c.numeroDias = NumeroDias->text().remove(QLatin1Char('.')).toInt();
    c.ordemAlfabetica = CkOrdemAlfabetica->isChecked();
    const QString aviso = PGravaConfiguracaoKardex(
        m_conexao, c, shell::FNivelAcessoForm(shell::globais().UsuarioAtual, QStringLiteral("FCoKardex")));
    if (!aviso.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), aviso);
}

void TFConfigKardex::BtOkClick()
{
    PGravaConfiguracao();
    accept();
}

} // namespace estoque
