#include "billing/parcelas/ui/BAbast.h"

#include "billing/parcelas/BaixaAbastecimentos.h"
#include "billing/parcelas/ui/BotoesDialogo.h"
#include "billing/parcelas/ui/MVAbast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"
#include "shell/ui/TecladoDialogo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace faturamento {

TFBAbast::TFBAbast(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FBAbast"));
    setWindowTitle(QStringLiteral("Baixar Abastecimentos"));
    setModal(true);
    // Wide enough for its caption.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
    auto *layout = new QVBoxLayout(this);

    auto *tipo = new QGroupBox(QStringLiteral(" Tipo de Nota "), this);
    tipo->setObjectName(QStringLiteral("rgTipoNota"));
    auto *tipoLayout = new QHBoxLayout(tipo);
    RbUnica = new QRadioButton(QStringLiteral("Única"), tipo);
    RbUnica->setObjectName(QStringLiteral("RbUnica"));
    RbSerieD = new QRadioButton(QStringLiteral("Série D"), tipo);
    RbSerieD->setObjectName(QStringLiteral("RbSerieD"));
    RbUnica->setChecked(true);
    tipoLayout->addWidget(RbUnica);
    tipoLayout->addWidget(RbSerieD);
    layout->addWidget(tipo);

    auto *campos = new QFormLayout;
    NumNF = new QLineEdit(this);
    NumNF->setObjectName(QStringLiteral("NumNF"));
    NumNF->setMaxLength(8);
    NumNF->setAlignment(Qt::AlignRight);
    NumNF->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,8}")), NumNF));
    NumNF->setFixedWidth(NumNF->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
    campos->addRow(QStringLiteral("Número da nota"), NumNF);
    layout->addLayout(campos);

    const BotoesOkCancelar b = FBotoesOkCancelar(this, layout);
    BtOk = b.ok;
    BtCancelar = b.cancelar;
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (FValidaNota())
            accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles();
    // Enter leaving the number checks the invoice; the focus goes on either way.
    m_teclado->confere(NumNF, [this] {
        FValidaNota();
        return true;
    });
    NumNF->setFocus();
}

bool TFBAbast::FValidaNota()
{
    const NotaDaBaixa nota = FValidaNotaBaixa(*m_conexao, m_empresa, NumNF->text(), RbSerieD->isChecked());
    if (!nota.numNf.isEmpty())
        NumNF->setText(nota.numNf);
    if (!shell::mostraRecusa(this, nota))
        return false;
    m_numNf = nota.numNf;
    m_serie = nota.serie;
    return true;
}

bool TFBAbast::FExecuta(db::Conexao &conexao, const QString &empresa)
{
    m_conexao = &conexao;
    m_empresa = empresa;
    // Marking writes: a user who may only look gets no OK.
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    BtOk->setEnabled(nivel >= QStringLiteral("2"));
    if (exec() != QDialog::Accepted)
        return true;
    return FBaixaAbastecimentos(m_numNf, m_serie);
}

bool TFBAbast::FBaixaAbastecimentos(const QString &numNf, const QString &serie)
{
    TFrmMVAbast picker(this, *m_conexao, m_empresa);
    const std::unique_ptr<TColMvAbastecimento> fills = picker.FSelecionaAbastecimentos();
    if (!fills || fills->count() == 0)
        return true;
    try {
        PBaixaAbastecimentos(*m_conexao, m_empresa, numNf, serie, *fills);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), e.texto());
        return false;
    }
    return true;
}

void instalaBaixaAbastecimentos()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("BAbast")].executa = [](shell::TMenuPrin &menu) {
        TFBAbast dialogo(&menu);
        dialogo.FExecuta(menu.dados().CnCorvane(), shell::sessaoAtual().CodEmpresaAtual);
    };
}

} // namespace faturamento
