#include "SelecionaFilial.h"

#include "deliveries/ChecagensEntrega.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace entregas {

TFSelecionaFilial::TFSelecionaFilial(db::Conexao &conexao, QWidget *pai) : QDialog(pai), m_conexao(conexao)
{
    setWindowTitle(QStringLiteral("Selecione Filial"));
    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    CodEmpresa = new QLineEdit(this);
    CodEmpresa->setObjectName(QStringLiteral("CodEmpresa"));
    CodEmpresa->setMaxLength(2);
    CodEmpresa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this));
    MostraEmpresa = new QComboBox(this);
    MostraEmpresa->setObjectName(QStringLiteral("MostraEmpresa"));
    MostraEmpresa->setMinimumWidth(260);
    auto *linha = new QHBoxLayout;
    linha->addWidget(CodEmpresa);
    linha->addWidget(MostraEmpresa, 1);
    campos->addRow(QStringLiteral("Filial"), linha);
    raiz->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (FValidaFilial(true))
            accept();
    });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    // The code and the list follow each other.
    connect(CodEmpresa, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int i = MostraEmpresa->findData(t.rightJustified(2, QLatin1Char('0')));
        MostraEmpresa->setCurrentIndex(t.isEmpty() ? -1 : i);
    });
    connect(MostraEmpresa, &QComboBox::activated, this,
            [this](int i) { CodEmpresa->setText(MostraEmpresa->itemData(i).toString()); });
    (new shell::TecladoDialogo(this))->confere(CodEmpresa, [this] { return FValidaFilial(false); });
}

void TFSelecionaFilial::carregaFiliais()
{
    MostraEmpresa->clear();
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY NOMEEMPRESA")))
        MostraEmpresa->addItem(l.texto(u"NOMEEMPRESA").trimmed(), l.texto(u"CODEMPRESA").trimmed());
    MostraEmpresa->setCurrentIndex(-1);
}

bool TFSelecionaFilial::FValidaFilial(bool noOk)
{
    QString codigo = CodEmpresa->text();
    if (codigo.trimmed().isEmpty()) {
        if (!noOk)
            MostraEmpresa->showPopup();
        return true;
    }
    const QString recusa = entregas::FValidaFilial(m_conexao, codigo);
    CodEmpresa->setText(codigo);
    if (recusa.isEmpty()) {
        MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(codigo));
        return true;
    }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), recusa);
    MostraEmpresa->setCurrentIndex(-1);
    CodEmpresa->setFocus();
    return false;
}

QString TFSelecionaFilial::PSelecionaFilial(QString &codEmpresa)
{
    carregaFiliais();
    CodEmpresa->clear();
    CodEmpresa->setFocus();
    codEmpresa = exec() == QDialog::Accepted ? CodEmpresa->text() : QString();
    return codEmpresa;
}

} // namespace entregas
