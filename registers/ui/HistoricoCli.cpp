#include "HistoricoCli.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/ui/MenuPrin.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cadastros {

namespace {

QLineEdit *campo(QWidget *pai, QFormLayout *f, const char *nome, const char *rotulo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    f->addRow(QString::fromUtf8(rotulo), e);
    return e;
}

QString textoData(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

TFHistoricoCli::TFHistoricoCli(QWidget *parent, db::Conexao *conexao) : QWidget(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FHistoricoCli"));
    Paginas = new QTabWidget(this);
    PaginaHistorico = new QWidget(Paginas);
    PaginaObservacoes = new QWidget(Paginas);
    Paginas->addTab(PaginaHistorico, QStringLiteral("Histórico"));
    Paginas->addTab(PaginaObservacoes, QStringLiteral("Observações"));

    auto *f = new QFormLayout;
    QWidget *h = PaginaHistorico;
    NomeCliente = campo(h, f, "NomeCliente", "Cliente");
    Dt_PriCompra = campo(h, f, "Dt_PriCompra", "Primeira compra");
    PedidoPriCompra = campo(h, f, "PedidoPriCompra", "Pedido");
    ValorPriCompra = campo(h, f, "ValorPriCompra", "Valor");
    Dt_UltCompra = campo(h, f, "Dt_UltCompra", "Última compra");
    PedidoUltCompra = campo(h, f, "PedidoUltCompra", "Pedido");
    ValorUltCompra = campo(h, f, "ValorUltCompra", "Valor");
    Dt_MaiorCompra = campo(h, f, "Dt_MaiorCompra", "Maior compra");
    PedidoMaiorCompra = campo(h, f, "PedidoMaiorCompra", "Pedido");
    ValorMaiorCompra = campo(h, f, "ValorMaiorCompra", "Valor");
    TotalGeralCompras = campo(h, f, "TotalGeralCompras", "Total de compras");
    TotalDePedidos = campo(h, f, "TotalDePedidos", "Pedidos");
    MediaDeCompra = campo(h, f, "MediaDeCompra", "Média por compra");
    MaiorAtraso = campo(h, f, "MaiorAtraso", "Maior atraso (dias)");
    DocMaiorAtraso = campo(h, f, "DocMaiorAtraso", "Documento");
    MediaDeAtrasos = campo(h, f, "MediaDeAtrasos", "Média de atrasos (dias)");
    Protestado = campo(h, f, "Protestado", "Protestado");
    PagouEmCartorio = campo(h, f, "PagouEmCartorio", "Pagou em cartório");
    LabelTotalGeral = new QLabel(QStringLiteral("0.00"), h);
    LabelTotalGeral->setObjectName(QStringLiteral("LabelTotalGeral"));
    LbTotVendido = new QLabel(QStringLiteral("0.00"), h);
    LbTotVendido->setObjectName(QStringLiteral("LbTotVendido"));
    LbTotVendidoFat = new QLabel(QStringLiteral("0.00"), h);
    LbTotVendidoFat->setObjectName(QStringLiteral("LbTotVendidoFat"));
    f->addRow(QStringLiteral("Total geral"), LabelTotalGeral);
    f->addRow(QStringLiteral("Total vendido"), LbTotVendido);
    f->addRow(QStringLiteral("Total faturado"), LbTotVendidoFat);
    atrasos = new QPushButton(QStringLiteral("Atrasos"), h);
    atrasos->setObjectName(QStringLiteral("atrasos"));
    GridVencCli = new QTableWidget(h);
    GridVencCli->setObjectName(QStringLiteral("GridVencCli"));
    GridVencCli->setColumnCount(5);
    GridVencCli->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Documento"),
                                            QStringLiteral("Vencimento"), QStringLiteral("Saldo"),
                                            QStringLiteral("Dias")});
    GridVencCli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMovCliente = new QTableWidget(h);
    GridMovCliente->setObjectName(QStringLiteral("GridMovCliente"));
    GridMovCliente->setColumnCount(3);
    GridMovCliente->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Pedido"), QStringLiteral("Valor")});
    GridMovCliente->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *lh = new QVBoxLayout(h);
    lh->addLayout(f);
    lh->addWidget(atrasos);
    lh->addWidget(GridVencCli, 1);
    lh->addWidget(GridMovCliente, 1);

    auto *fo = new QFormLayout(PaginaObservacoes);
    Observacoes = campo(PaginaObservacoes, fo, "Observacoes", "Observações");

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Paginas);
    connect(atrasos, &QPushButton::clicked, this, [this] { atrasosClick(); });
    PLimpaFrame();
}

db::Conexao *TFHistoricoCli::conexao() const
{
    if (m_conexao)
        return m_conexao;
    if (shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
        return &m->dados().CnCorvane();
    return nullptr;
}

void TFHistoricoCli::PPreparaFrame()
{
    m_preparado = true;
}

void TFHistoricoCli::PCarregaCabecalho()
{
    NomeCliente->clear();
    Observacoes->clear();
    db::Conexao *c = conexao();
    if (!c || !shell::FExisteCampo(*c, QStringLiteral("CLIENTE"), QStringLiteral("NOME")))
        return;
    if (const auto nome = shell::nomeCadastrado(*c, shell::pesquisaClientes(), CodCliente))
        NomeCliente->setText(nome->trimmed());
    if (shell::FExisteCampo(*c, QStringLiteral("CLIENTE"), QStringLiteral("OBSERVACAO"))) {
        const auto o =
            c->consultar(QStringLiteral("SELECT OBSERVACAO FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
                         {{QStringLiteral("PCODCLIENTE"), CodCliente}});
        if (!o.vazio())
            Observacoes->setText(o.primeira().texto(u"OBSERVACAO").trimmed());
    }
}

void TFHistoricoCli::PCalculaResumo()
{
    db::Conexao *c = conexao();
    if (!m_preparado)
        PPreparaFrame();
    if (!c)
        return;
    m_resumo = FResumoHistoricoCliente(*c, CodCliente, QDate::currentDate());
    const ResumoHistoricoCliente &r = m_resumo;
    Dt_PriCompra->setText(textoData(r.primeira.data));
    PedidoPriCompra->setText(r.primeira.pedido);
    ValorPriCompra->setText(r.totalPedidos ? r.primeira.valor.texto(2) : QString());
    Dt_UltCompra->setText(textoData(r.ultima.data));
    PedidoUltCompra->setText(r.ultima.pedido);
    ValorUltCompra->setText(r.totalPedidos ? r.ultima.valor.texto(2) : QString());
    Dt_MaiorCompra->setText(textoData(r.maior.data));
    PedidoMaiorCompra->setText(r.maior.pedido);
    ValorMaiorCompra->setText(r.totalPedidos ? r.maior.valor.texto(2) : QString());
    TotalGeralCompras->setText(r.totalGeral.texto(2));
    TotalDePedidos->setText(QString::number(r.totalPedidos));
    MediaDeCompra->setText(r.media.texto(2));
    MaiorAtraso->setText(QString::number(r.maiorAtraso));
    DocMaiorAtraso->setText(r.docMaiorAtraso);
    MediaDeAtrasos->setText(r.mediaAtrasos.texto(2));
    Protestado->setText(r.protestado);
    LabelTotalGeral->setText(r.totalGeral.texto(2));
    LbTotVendido->setText(r.totalGeral.texto(2));
}

void TFHistoricoCli::atrasosClick()
{
    const auto &v = m_resumo.vencidos;
    GridVencCli->setRowCount(int(v.size()));
    for (int i = 0; i < int(v.size()); ++i) {
        const TituloVencido &t = v[std::size_t(i)];
        const QString celulas[] = {t.tipoDocto, t.codDocto, textoData(t.vencimento), t.saldo.texto(2),
                                   QString::number(t.diasAtraso)};
        for (int c = 0; c < 5; ++c)
            GridVencCli->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    GridMovCliente->hide();
    GridVencCli->show();
}

void TFHistoricoCli::PLimpaFrame()
{
    for (QLineEdit *e :
         {Dt_PriCompra, Dt_UltCompra, Dt_MaiorCompra, PedidoPriCompra, PedidoUltCompra, PedidoMaiorCompra,
          DocMaiorAtraso, Protestado, PagouEmCartorio, ValorPriCompra, ValorUltCompra, ValorMaiorCompra,
          TotalGeralCompras, TotalDePedidos, MediaDeCompra, MediaDeAtrasos, MaiorAtraso})
        e->clear();
    GridVencCli->hide();
    GridMovCliente->hide();
    for (QLabel *l : {LabelTotalGeral, LbTotVendido, LbTotVendidoFat})
        l->setText(QStringLiteral("0.00"));
    m_resumo = {};
}

} // namespace cadastros
