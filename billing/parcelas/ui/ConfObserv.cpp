#include "billing/parcelas/ui/ConfObserv.h"

#include "billing/parcelas/ui/BotoesDialogo.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/texto/Validacao.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace faturamento {

TFConfObserv &TFConfObserv::instancia(db::Conexao &conexao)
{
    // Kept for the program's life, as the invoicing expects it.
    static QPointer<TFConfObserv> unica;
    if (!unica)
        unica = new TFConfObserv(conexao);
    unica->m_conexao = &conexao;
    return *unica;
}

TFConfObserv::TFConfObserv(db::Conexao &conexao) : QDialog(nullptr), m_conexao(&conexao)
{
    setObjectName(QStringLiteral("FConfObserv"));
    setWindowTitle(QStringLiteral("Configurar campos de observação da NF."));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    const auto memo = [this, layout](const QString &rotulo, const QString &nome) {
        auto *l = new QLabel(rotulo, this);
        auto *m = new QPlainTextEdit(this);
        m->setObjectName(nome);
        m->setTabChangesFocus(true);
        m->setMinimumSize(560, 110);
        l->setBuddy(m);
        layout->addWidget(l);
        layout->addWidget(m);
        return m;
    };
    Observacao = memo(QStringLiteral("&Observação da NF"), QStringLiteral("Observacao"));
    DadosAdic = memo(QStringLiteral("&Dados adicionais da NF"), QStringLiteral("DadosAdic"));

    const BotoesOkCancelar botoes = FBotoesOkCancelar(this, layout);
    BtOk = botoes.ok;
    BtCancelar = botoes.cancelar;
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles().esc([this] { reject(); }).tecla(Qt::Key_F10, BtOk);
}

int TFConfObserv::executa()
{
    const ObservacoesNota o = FLeObservacoesNota(*m_conexao);
    Observacao->setPlainText(QString(o.observacao).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    DadosAdic->setPlainText(QString(o.dadosAdicionais).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Observacao->setFocus();
    return exec();
}

bool TFConfObserv::BtOkClick()
{
    // Kept with the CR LF line breaks the invoice's texts are joined by.
    const auto gravado = [](const QPlainTextEdit *m) {
        return shell::FTextoMemoGravado(m->toPlainText()).replace(u'\n', QStringLiteral("\r\n"));
    };
    const ObservacoesNota o{gravado(Observacao), gravado(DadosAdic)};
    if (!shell::mostraRecusa(this, FConfereObservacoesNota(o)))
        return false;
    shell::PExecutaUnidade(*m_conexao, [&] { PGravaObservacoesNota(*m_conexao, o); });
    accept();
    return true;
}

} // namespace faturamento
