#include "SenhaGerais.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/TecladoDialogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace entregas {

TFSenhaGerais::TFSenhaGerais(db::Conexao &conexao, LiberacaoEventos &liberacao, const QString &rotulo,
                             QWidget *pai)
    : QDialog(pai), m_conexao(conexao), m_liberacao(liberacao)
{
    setWindowTitle(QStringLiteral("Autorização"));
    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    LbUsuario = new QLabel(rotulo.trimmed().isEmpty() ? QStringLiteral("Usuário") : rotulo, this);
    Usuario = new QLineEdit(this);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Usuario->setMaxLength(10);
    Senha = new QLineEdit(this);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setMaxLength(8);
    Senha->setEchoMode(QLineEdit::Password);
    campos->addRow(LbUsuario, Usuario);
    campos->addRow(QStringLiteral("Senha"), Senha);
    raiz->addLayout(campos);
    GridEventos = new QTableWidget(0, 2, this);
    GridEventos->setObjectName(QStringLiteral("GridEventos"));
    GridEventos->horizontalHeader()->hide();
    GridEventos->verticalHeader()->hide();
    GridEventos->setColumnWidth(0, 20);
    GridEventos->horizontalHeader()->setStretchLastSection(true);
    GridEventos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridEventos->setFocusPolicy(Qt::NoFocus);
    raiz->addWidget(GridEventos, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Usernames and passwords are typed in capitals.
    for (auto *campo : {Usuario, Senha})
        connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &t) {
            const int pos = campo->cursorPosition();
            campo->setText(t.toUpper());
            campo->setCursorPosition(pos);
        });
    new shell::TecladoDialogo(this);
    mostraLinhas();
    resize(520, 300);
}

void TFSenhaGerais::mostraLinhas()
{
    const auto &linhas = m_liberacao.linhas();
    GridEventos->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const auto &l = linhas[std::size_t(i)];
        GridEventos->setItem(i, 0,
                             new QTableWidgetItem(l.usuario.isEmpty() ? QString() : QStringLiteral("*")));
        auto *texto = new QTableWidgetItem(l.texto);
        texto->setToolTip(l.texto);
        GridEventos->setItem(i, 1, texto);
    }
}

void TFSenhaGerais::BtOkClick()
{
    const QString recusa = m_liberacao.FLiberaComUsuario(m_conexao, Usuario->text(), Senha->text());
    mostraLinhas();
    if (recusa.isEmpty()) {
        accept();
        return;
    }
    const bool parcial = recusa.startsWith(QStringLiteral("Atenção!"));
    shell::mostraMensagem(parcial ? shell::TipoMensagem::Aviso : shell::TipoMensagem::Informacao,
                          QStringLiteral("Autorização"), recusa);
    if (recusa == shell::kMsgSenhaInvalida) {
        Senha->clear();
        Senha->setFocus();
        return;
    }
    if (parcial)
        Senha->clear();
    Usuario->clear();
    Usuario->setFocus();
}

bool FSolicitaLiberacaoEventos(db::Conexao &conexao, std::array<QString, 26> &eventos, const QString &rotulo,
                               int eventoUnico, QWidget *pai)
{
    LiberacaoEventos liberacao(eventos, eventoUnico);
    TFSenhaGerais dialogo(conexao, liberacao, rotulo, pai);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    liberacao.preenche(eventos);
    return true;
}

} // namespace entregas
