#include "ListaTurnos.h"

#include "shell/ui/TecladoDialogo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace posto {

TFListaTurnos::TFListaTurnos(db::Conexao &conexao, const QString &codEmpresa, QWidget *parent)
    : QDialog(parent), m_turnos(FTurnosAbertos(conexao, codEmpresa))
{
    setObjectName(QStringLiteral("FListaTurnos"));
    setWindowTitle(QStringLiteral("Listagem de Turnos em Aberto..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint);

    auto *layout = new QVBoxLayout(this);
    GridTurnos = new QTableWidget(int(m_turnos.size()), 5, this);
    GridTurnos->setObjectName(QStringLiteral("GridTurnos"));
    GridTurnos->setHorizontalHeaderLabels({QStringLiteral("Dt. Início"), QStringLiteral("Hr. Início"),
                                           QStringLiteral("Dt. Término"), QStringLiteral("Hr. Término"),
                                           QStringLiteral("Turno")});
    GridTurnos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridTurnos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridTurnos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridTurnos->verticalHeader()->hide();
    const int larguras[] = {90, 82, 90, 86, 220};
    for (int i = 0; i < 5; ++i)
        GridTurnos->setColumnWidth(i, larguras[i]);
    GridTurnos->horizontalHeader()->setStretchLastSection(true);
    const auto data = [](const QDate &d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    const auto hora = [](const QTime &t) {
        return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
    };
    for (int i = 0; i < int(m_turnos.size()); ++i) {
        const TurnoAberto &t = m_turnos[std::size_t(i)];
        const QStringList textos = {data(t.dtMovimento), hora(t.hrAbertura), data(t.dtTermino),
                                    hora(t.hrTermino), t.descricao.isEmpty() ? t.codTurno : t.descricao};
        for (int j = 0; j < textos.size(); ++j)
            GridTurnos->setItem(i, j, new QTableWidgetItem(textos.at(j)));
    }
    if (!m_turnos.empty())
        GridTurnos->selectRow(0);
    layout->addWidget(GridTurnos, 1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFListaTurnos::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFListaTurnos::BtCancelarClick);
    connect(GridTurnos, &QTableWidget::cellDoubleClicked, this, [this] { BtOkClick(); });

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .executa(Qt::Key_Return, [this] { BtOkClick(); })
        .esc([this] { BtCancelarClick(); })
        .semSetaAcima();
    resize(620, 320);
    GridTurnos->setFocus();
}

void TFListaTurnos::BtOkClick()
{
    const int linha = GridTurnos->currentRow();
    if (linha >= 0 && linha < int(m_turnos.size()))
        m_escolhido = FTurnoEscolhido(m_turnos[std::size_t(linha)]);
    accept();
}

void TFListaTurnos::BtCancelarClick()
{
    m_escolhido = {};
    reject();
}

TurnoEscolhido TFListaTurnos::escolhe(db::Conexao &conexao, const QString &codEmpresa, QWidget *parent)
{
    TFListaTurnos lista(conexao, codEmpresa, parent);
    lista.exec();
    return lista.escolhido();
}

} // namespace posto
