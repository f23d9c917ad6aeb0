#include "billing/digitacao/ui/DataPesq.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace faturamento {

TDataPesq::TDataPesq(db::Conexao &conexao, QString codEmpresa, QDate dataMovimento, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_codEmpresa(std::move(codEmpresa)), m_dataMovimento(dataMovimento)
{
    setObjectName(QStringLiteral("DataPesq"));
    setWindowTitle(QStringLiteral("Pesquisa de Pedidos"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Período para pesquisa:"), this));
    auto *datas = new QHBoxLayout;
    DataIni = new shell::EditorData(this);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataIni->setToolTip(QStringLiteral("Data inicial para pesquisa"));
    DataFim = new shell::EditorData(this);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    DataFim->setToolTip(QStringLiteral("Data final para pesquisa"));
    datas->addWidget(DataIni);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(DataFim);
    datas->addStretch(1);
    v->addLayout(datas);
    auto *grupo = new QGroupBox(QStringLiteral("Pedidos"), this);
    grupo->setObjectName(QStringLiteral("rgPedidos"));
    auto *g = new QHBoxLayout(grupo);
    rbFaturados = new QRadioButton(QStringLiteral("Faturados"), grupo);
    rbNaoFaturados = new QRadioButton(QStringLiteral("Não Faturados"), grupo);
    rbAmbos = new QRadioButton(QStringLiteral("Ambos"), grupo);
    for (QRadioButton *r : {rbFaturados, rbNaoFaturados, rbAmbos})
        g->addWidget(r);
    v->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    auto botao = [this, botoes](const QString &legenda, const char *nome, const QString &dica) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    botoes->addStretch(1);
    BtOk = botao(QStringLiteral("&Ok"), "BtOk", QStringLiteral("Confirmar"));
    BtLimpar = botao(QStringLiteral("&Limpar"), "BtLimpar", QStringLiteral("Limpar"));
    BtCancelar = botao(QStringLiteral("&Cancelar"), "BtCancelar", QStringLiteral("Cancelar"));
    v->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TDataPesq::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TDataPesq::BtLimparClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TDataPesq::BtCancelarClick);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->confere(DataIni, [this] { return confereData(true); })
        .confere(DataFim, [this] { return confereData(false); })
        .esc([this] {
            // Esc clears a typed period first; on an empty one it cancels.
            if (DataIni->vazio() && DataFim->vazio())
                BtCancelar->click();
            else
                BtLimpar->click();
        })
        .antesDosControles();
}

bool TDataPesq::confereData(bool inicial)
{
    shell::EditorData *e = inicial ? DataIni : DataFim;
    if (e->vazio()) {
        e->defineValor(inicial ? FInicioPesquisa({}) : FFimPesquisa({}));
        return true;
    }
    return shell::FValidaPeriodo(DataIni, DataFim, QStringLiteral("Data Inicial"),
                                 QStringLiteral("Data Final"),
                                 inicial ? QStringLiteral("Ini") : QStringLiteral("Fim"), true);
}

FiltroFaturamento TDataPesq::filtro() const
{
    if (rbFaturados->isChecked())
        return FiltroFaturamento::Faturados;
    if (rbNaoFaturados->isChecked())
        return FiltroFaturamento::NaoFaturados;
    return FiltroFaturamento::Ambos;
}

std::vector<PedidoPesquisado> TDataPesq::FPesquisa()
{
    m_cancelado = false;
    m_pedidos.clear();
    DataIni->defineValor(m_dataMovimento);
    DataFim->defineValor(m_dataMovimento);
    rbAmbos->setChecked(true);
    DataIni->setFocus();
    exec();
    return m_cancelado ? std::vector<PedidoPesquisado>{} : m_pedidos;
}

void TDataPesq::BtOkClick()
{
    if (!confereData(true) || !confereData(false)) {
        DataIni->setFocus();
        return;
    }
    m_pedidos = FPesquisaPedidos(m_conexao, m_codEmpresa, FInicioPesquisa(DataIni->valor()),
                                 FFimPesquisa(DataFim->valor()), filtro());
    if (m_pedidos.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              kMsgSemPedidosNoPeriodo);
        DataIni->setFocus();
        return;
    }
    BtLimparClick();
    accept();
}

void TDataPesq::BtLimparClick()
{
    DataIni->clear();
    DataFim->clear();
    rbAmbos->setChecked(true);
    DataIni->setFocus();
}

void TDataPesq::BtCancelarClick()
{
    m_cancelado = true;
    BtLimparClick();
    reject();
}

} // namespace faturamento
