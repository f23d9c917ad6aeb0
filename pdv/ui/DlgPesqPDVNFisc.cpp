#include "DlgPesqPDVNFisc.h"

#include "pdv/FiltroPesquisa.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

namespace {

// The date as typed, by its positions (the mask's blanks as blanks), for the completion.
QString textoData(const shell::EditorData *e)
{
    return e->vazio() ? QString() : e->displayText();
}

} // namespace

TFDlgPesqPDVNFisc::TFDlgPesqPDVNFisc(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_sessao(sessao)
{
    setObjectName(QStringLiteral("FDlgPesqPDVNFisc"));
    setWindowTitle(QStringLiteral("Informar filtros"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    layout->addLayout(grade);

    const QDate hoje = m_sessao.dataMovimento();
    grade->addWidget(new QLabel(QStringLiteral("Período p/ pesquisa"), this), 0, 0);
    auto *periodo = new QHBoxLayout;
    DataIni = new shell::EditorData(this);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataIni->defineValor(hoje);
    DataFim = new shell::EditorData(this);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    DataFim->defineValor(hoje);
    for (shell::EditorData *d : {DataIni, DataFim})
        d->setFixedWidth(d->fontMetrics().horizontalAdvance(QStringLiteral(" 99/99/9999 ")) + 12);
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(DataFim);
    periodo->addStretch();
    grade->addLayout(periodo, 0, 1);

    ckSomenteNaoFaturados = new QCheckBox(QStringLiteral("Somente não faturados"), this);
    ckSomenteNaoFaturados->setObjectName(QStringLiteral("ckSomenteNaoFaturados"));
    grade->addWidget(ckSomenteNaoFaturados, 1, 1);

    grade->addWidget(new QLabel(QStringLiteral("Cliente"), this), 2, 0);
    auto *cliente = new QHBoxLayout;
    CodCliente = new QLineEdit(this);
    CodCliente->setObjectName(QStringLiteral("CodCliente"));
    CodCliente->setMaxLength(8);
    CodCliente->setFixedWidth(CodCliente->fontMetrics().horizontalAdvance(QStringLiteral("999999999")) + 12);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setObjectName(QStringLiteral("MostraCliente"));
    MostraCliente->setReadOnly(true);
    MostraCliente->setEnabled(false);
    MostraCliente->setMinimumWidth(260);
    cliente->addWidget(CodCliente);
    cliente->addWidget(MostraCliente, 1);
    grade->addLayout(cliente, 2, 1);

    LblSegNum = new QLabel(QStringLiteral("2º Nº Venda"), this);
    LblSegNum->setObjectName(QStringLiteral("LblSegNum"));
    grade->addWidget(LblSegNum, 3, 0);
    PedidoCliente = new QLineEdit(this);
    PedidoCliente->setObjectName(QStringLiteral("PedidoCliente"));
    PedidoCliente->setMaxLength(8);
    PedidoCliente->setFixedWidth(CodCliente->width());
    grade->addWidget(PedidoCliente, 3, 1, Qt::AlignLeft);
    const bool segundoNumero = FPedeSegundoNumero(m_conexao);
    LblSegNum->setVisible(segundoNumero);
    PedidoCliente->setVisible(segundoNumero);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *b : {BtOk, BtCancelar})
        b->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFDlgPesqPDVNFisc::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFDlgPesqPDVNFisc::BtCancelarClick);

    setTabOrder(DataIni, DataFim);
    setTabOrder(DataFim, ckSomenteNaoFaturados);
    setTabOrder(ckSomenteNaoFaturados, CodCliente);
    setTabOrder(CodCliente, PedidoCliente);
    setTabOrder(PedidoCliente, BtOk);
    setTabOrder(BtOk, BtCancelar);

    // The keys are the dialog's before the controls'; a field's check runs when Enter leaves it.
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .esc([this] { BtCancelarClick(); })
        .confere(DataIni, [this] { return DataIniExit(); })
        .confere(DataFim, [this] { return DataFimExit(); })
        .confere(CodCliente, [this] { return CodClienteExit(true); })
        .confere(PedidoCliente, [this] {
            PedidoClienteExit();
            return true;
        });
    DataIni->setFocus();
}

bool TFDlgPesqPDVNFisc::aplicaDatas(const DatasFiltro &d)
{
    DataIni->setText(d.dataIni);
    DataFim->setText(d.dataFim);
    return shell::mostraRecusa(this, d.recusa);
}

bool TFDlgPesqPDVNFisc::DataIniExit()
{
    return aplicaDatas(FVerificaDataInicial(textoData(DataIni), textoData(DataFim), m_sessao.dataMovimento(),
                                            m_sessao.AnoBase));
}

bool TFDlgPesqPDVNFisc::DataFimExit()
{
    return aplicaDatas(FVerificaDataFinal(textoData(DataIni), textoData(DataFim), m_sessao.dataMovimento(),
                                          m_sessao.AnoBase));
}

bool TFDlgPesqPDVNFisc::CodClienteExit(bool comEnter)
{
    // Only Enter on an empty code opens the client search; Ok never does.
    if (comEnter && CodCliente->text().trimmed().isEmpty()) {
        if (const std::optional<shell::ItemPesquisa> c = cadastros::TFPesqCliente::FEscolhe(this, &m_conexao))
            CodCliente->setText(c->codigo);
    }
    const ClienteFiltro c = FVerificaClienteFiltro(m_conexao, CodCliente->text());
    if (c.recusada()) {
        MostraCliente->clear();
        return shell::mostraRecusa(this, c);
    }
    CodCliente->setText(c.codigo);
    MostraCliente->setText(c.nome);
    return true;
}

void TFDlgPesqPDVNFisc::PedidoClienteExit()
{
    PedidoCliente->setText(FSegundoNumeroFiltro(PedidoCliente->text()));
}

void TFDlgPesqPDVNFisc::BtOkClick()
{
    if (!DataIniExit() || !DataFimExit() || !CodClienteExit(false))
        return;
    accept();
}

void TFDlgPesqPDVNFisc::BtCancelarClick()
{
    reject();
}

FiltroPedidos TFDlgPesqPDVNFisc::filtro() const
{
    return FFiltroDoDialogo(DataIni->text(), DataFim->text(), CodCliente->text(),
                            PedidoCliente->isHidden() ? QString() : PedidoCliente->text(),
                            ckSomenteNaoFaturados->isChecked());
}

std::optional<FiltroPedidos> TFDlgPesqPDVNFisc::FEscolhe(db::Conexao &conexao, const shell::Sessao &sessao,
                                                         QWidget *parent)
{
    TFDlgPesqPDVNFisc d(conexao, sessao, parent);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.filtro();
}

} // namespace pdv
