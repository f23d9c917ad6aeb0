#include "billing/boletos/ui/PrazosNaoGerarBoletos.h"

#include "billing/boletos/PrazosSemBoleto.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace boletos {

TFPrazosnaogerarboletos &TFPrazosnaogerarboletos::instancia(db::Conexao &conexao)
{
    static QPointer<TFPrazosnaogerarboletos> unica;
    if (!unica)
        unica = new TFPrazosnaogerarboletos(conexao);
    unica->m_conexao = &conexao;
    return *unica;
}

TFPrazosnaogerarboletos::TFPrazosnaogerarboletos(db::Conexao &conexao) : QDialog(nullptr), m_conexao(&conexao)
{
    setObjectName(QStringLiteral("FPrazosnaogerarboletos"));
    setWindowTitle(QStringLiteral("Não gerar boletos para"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *rotulo = new QLabel(QStringLiteral("&Prazos de pagamento (espaço marca ou desmarca)"), this);
    ListaPrazos = new QListWidget(this);
    ListaPrazos->setObjectName(QStringLiteral("ListaPrazos"));
    ListaPrazos->setMinimumSize(420, 320);
    rotulo->setBuddy(ListaPrazos);
    layout->addWidget(rotulo);
    layout->addWidget(ListaPrazos);
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *b : {BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        linha->addWidget(b);
    }
    layout->addLayout(linha);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles().esc([this] { reject(); }).tecla(Qt::Key_F10, BtOk);
}

int TFPrazosnaogerarboletos::executa()
{
    ListaPrazos->clear();
    try {
        for (const PrazoSemBoleto &p : FLePrazosSemBoleto(*m_conexao)) {
            auto *item =
                new QListWidgetItem(p.codPrazo + QStringLiteral(" - ") + p.descricao.trimmed(), ListaPrazos);
            item->setData(Qt::UserRole, p.codPrazo);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(p.marcado ? Qt::Checked : Qt::Unchecked);
        }
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return QDialog::Rejected;
    }
    ListaPrazos->setCurrentRow(0);
    ListaPrazos->setFocus();
    return exec();
}

bool TFPrazosnaogerarboletos::BtOkClick()
{
    QStringList marcados;
    for (int i = 0; i < ListaPrazos->count(); ++i)
        if (ListaPrazos->item(i)->checkState() == Qt::Checked)
            marcados << ListaPrazos->item(i)->data(Qt::UserRole).toString();
    try {
        PGravaPrazosSemBoleto(*m_conexao, marcados);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Não foi possível gravar os prazos:\r") +
                                  QString::fromUtf8(e.what()));
        return false;
    }
    accept();
    return true;
}

} // namespace boletos
