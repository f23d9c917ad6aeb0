#include "DlgSelUsu.h"
#include "shell/ui/TecladoDialogo.h"

#include "security/Alcada.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

TFDlgSelUsu::TFDlgSelUsu(QWidget *parent) : DialogoSenha(parent)
{
    setObjectName(QStringLiteral("FDlgSelUsu"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    auto *layout = new QHBoxLayout(this);
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    layout->addWidget(Lista);
    auto *lado = new QVBoxLayout;
    for (const char *linha :
         {"ATENÇÃO!", "As  permissões de faturamento  definidas aqui",
          "são   independentes   dos   níveis de  acesso", "definidos  no  cadastro  de  usuários, ou seja,",
          "mesmo usuários com permissões apenas para", "acesso/consulta  poderão  faturar pedidos se",
          "seu nome for marcado nesta tela."})
        lado->addWidget(new QLabel(QString::fromUtf8(linha), this));
    lado->addStretch();
    auto *botoes = new QHBoxLayout;
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setAutoDefault(false);
    btCancela = new QPushButton(QStringLiteral("&Cancelar"), this);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    btCancela->setAutoDefault(false);
    botoes->addWidget(btOk);
    botoes->addWidget(btCancela);
    lado->addLayout(botoes);
    layout->addLayout(lado);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancela, &QPushButton::clicked, this, &QDialog::reject);
    // The arrows stay with the list; Enter confirms only when Ok is the one button.
    teclado().semSetaAcima().tecla(Qt::Key_Return, [this] {
        if (btCancela->isHidden())
            btOk->click();
        return true;
    });
    ativaPreviewTeclas();
}

void TFDlgSelUsu::PSelecionaUsuarios(db::Conexao &conexao, const QString &titulo, QString &lista,
                                     const QString &listaAtual)
{
    lista = listaAtual;
    TFDlgSelUsu dlg;
    dlg.setWindowTitle(titulo);
    for (const QString &usuario : FUsuariosCadastrados(conexao)) {
        auto *item = new QListWidgetItem(usuario.trimmed(), dlg.Lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(FUsuarioNaLista(usuario, listaAtual) ? Qt::Checked : Qt::Unchecked);
    }
    if (dlg.exec() != QDialog::Accepted)
        return;
    QStringList marcados;
    for (int i = 0; i < dlg.Lista->count(); ++i)
        if (dlg.Lista->item(i)->checkState() == Qt::Checked)
            marcados << dlg.Lista->item(i)->text();
    lista = FMontaListaUsuarios(marcados);
}

} // namespace seguranca
