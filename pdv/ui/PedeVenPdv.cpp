#include "PedeVenPdv.h"

#include "pdv/PedeVendedor.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

TFPedeVenPdv::TFPedeVenPdv(db::Conexao &conexao, const QString &codEmpresa, bool codigoDeBarras,
                           QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_codEmpresa(codEmpresa), m_codigoDeBarras(codigoDeBarras)
{
    setObjectName(QStringLiteral("FPedeVenPdv"));
    setWindowTitle(QStringLiteral("Informe o Vendedor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Vendedor"), this));
    CodVendedor = new QLineEdit(this);
    CodVendedor->setObjectName(QStringLiteral("CodVendedor"));
    CodVendedor->setMaxLength(13);
    CodVendedor->setFixedWidth(
        CodVendedor->fontMetrics().horizontalAdvance(QStringLiteral("99999999999999")) + 12);
    linha->addWidget(CodVendedor);
    MostraVendedor = new QComboBox(this);
    MostraVendedor->setObjectName(QStringLiteral("MostraVendedor"));
    MostraVendedor->setMinimumWidth(280);
    MostraVendedor->addItem(QString(), QString());
    for (const VendedorPdv &v : FVendedoresDaFilial(m_conexao, m_codEmpresa))
        MostraVendedor->addItem(v.nome + QStringLiteral(" - ") + v.codigo, v.codigo);
    linha->addWidget(MostraVendedor, 1);
    layout->addLayout(linha);

    LbObs = new QLabel(
        QStringLiteral("Deixando o vendedor em branco, o sistema o solicitará na próxima tela."), this);
    LbObs->setObjectName(QStringLiteral("LbObs"));
    layout->addWidget(LbObs);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {BtOk, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFPedeVenPdv::BtOkClick);
    connect(BtSair, &QPushButton::clicked, this, &TFPedeVenPdv::BtSairClick);

    // Typing moves the list to the code; choosing in the list writes its code back.
    connect(CodVendedor, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int i = MostraVendedor->findData(t.trimmed());
        if (i >= 0)
            MostraVendedor->setCurrentIndex(i);
    });
    connect(MostraVendedor, &QComboBox::activated, this,
            [this](int i) { CodVendedor->setText(MostraVendedor->itemData(i).toString()); });

    // Outside badge mode the list and the note; in it the badge only.
    MostraVendedor->setEnabled(!m_codigoDeBarras);
    LbObs->setVisible(!m_codigoDeBarras);

    setTabOrder(CodVendedor, MostraVendedor);
    setTabOrder(MostraVendedor, BtOk);
    setTabOrder(BtOk, BtSair);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .esc([this] { reject(); })
        // A code that passes sends the focus to OK, past the list.
        .tecla(CodVendedor, Qt::Key_Return,
               [this] {
                   // Empty: Enter moves on to the list as anywhere else.
                   if (CodVendedor->text().trimmed().isEmpty())
                       return false;
                   CodVendedorExit();
                   return true;
               })
        .confere(MostraVendedor, [this] {
            if (MostraVendedor->currentIndex() > 0)
                CodVendedor->setText(MostraVendedor->currentData().toString());
            return CodVendedorExit();
        });
    CodVendedor->setFocus();
}

void TFPedeVenPdv::escolhe(const QString &codigo)
{
    m_resultado.codigo = codigo;
    m_resultado.escolhido = true;
}

bool TFPedeVenPdv::CodVendedorExit()
{
    if (!CodVendedor->isEnabled())
        return true;
    const VendedorDigitado v =
        FValidaVendedorDigitado(m_conexao, m_codEmpresa, CodVendedor->text(), m_codigoDeBarras);
    if (v.recusada()) {
        if (v.limpaCampo)
            CodVendedor->clear();
        shell::mostraRecusa(this, v);
        CodVendedor->setFocus();
        return false;
    }
    if (CodVendedor->text().trimmed().isEmpty())
        return true;
    CodVendedor->setText(v.codigo);
    const int i = MostraVendedor->findData(v.codigo);
    if (i >= 0)
        MostraVendedor->setCurrentIndex(i);
    if (v.fecha) {
        escolhe(v.codigo);
        accept();
        return true;
    }
    if (!m_codigoDeBarras)
        BtOk->setFocus();
    return true;
}

void TFPedeVenPdv::BtOkClick()
{
    if (!CodVendedorExit())
        return;
    if (result() == QDialog::Accepted)
        return;
    const QString codigo = CodVendedor->text().trimmed();
    if (!codigo.isEmpty()) {
        escolhe(codigo);
        accept();
        return;
    }
    shell::mostraRecusa(this, shell::Recusa::de(kMsgVendedorEmBranco));
    if (m_codigoDeBarras) {
        CodVendedor->setFocus();
        return;
    }
    m_resultado.perguntaDeNovo = true;
    reject();
}

void TFPedeVenPdv::BtSairClick()
{
    m_resultado = {};
    m_resultado.sair = true;
    reject();
}

VendedorEscolhido TFPedeVenPdv::FEscolhe(db::Conexao &conexao, const QString &codEmpresa, bool codigoDeBarras,
                                         QWidget *parent)
{
    TFPedeVenPdv d(conexao, codEmpresa, codigoDeBarras, parent);
    d.exec();
    return d.resultado();
}

} // namespace pdv
