#include "stock/ui/DevEntSeriais.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace estoque {

TFDevEntSeriais::TFDevEntSeriais(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_modelo(conexao, shell::sessaoAtual().AnoBase)
{
    setObjectName(QStringLiteral("FDevEntSeriais"));
    setWindowTitle(QStringLiteral("Devolução / Entrada de Seriais"));
    auto *v = new QVBoxLayout(this);
    v->addLayout(FCabecalhoPedido(this, EPedido, EProduto, EQuant));
    SgSeriais = new QTableWidget(0, 3, this);
    SgSeriais->setHorizontalHeaderLabels(
        {QStringLiteral("Número Serial"), QStringLiteral("Dt Garantia"), QString()});
    SgSeriais->setColumnWidth(0, 248);
    SgSeriais->setColumnWidth(1, 114);
    SgSeriais->setColumnHidden(2, true);
    SgSeriais->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    SgSeriais->verticalHeader()->hide();
    SgSeriais->verticalHeader()->setDefaultSectionSize(20);
    SgSeriais->setItemDelegateForColumn(0, new EditorCelula(SgSeriais, 40));
    SgSeriais->setItemDelegateForColumn(1, new EditorCelula(SgSeriais, 10, QStringLiteral("[0-9/]")));
    SgSeriais->setMinimumSize(390, 240);
    v->addWidget(SgSeriais, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    FAdicionaBotoes(b, {BtOk, BtCancelar});
    v->addLayout(b);
    connect(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    new TeclasGrade(SgSeriais, [this](int k) { return tecla(k); });
    (new shell::TecladoDialogo(this))->antesDosControles();
}

bool TFDevEntSeriais::prepara(const std::vector<SerialGarantia> &dados, const QString &codEmpresa,
                              const QString &codPedido, const QString &codProd, const QString &tipo,
                              int quantidade, const QString &codPedidoDevol)
{
    const bool aberto =
        m_modelo.abre(dados, codEmpresa, codPedido, codProd, tipo, quantidade, codPedidoDevol);
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
    if (!aberto)
        return false;
    setWindowTitle(m_modelo.titulo());
    EProduto->setText(m_modelo.produto());
    EPedido->setText(codPedido);
    EQuant->setText(QString::number(quantidade));
    mostra();
    SgSeriais->setCurrentCell(0, 0);
    return true;
}

bool TFDevEntSeriais::FInformaSeriais(std::vector<SerialGarantia> &dados, const QString &codEmpresa,
                                      const QString &, const QString &codPedido, const QString &codProd,
                                      const QString &tipo, int quantidade, const QString &codPedidoDevol)
{
    if (!prepara(dados, codEmpresa, codPedido, codProd, tipo, quantidade, codPedidoDevol))
        return false;
    if (exec() != QDialog::Accepted)
        return false;
    dados = resultado();
    return true;
}

void TFDevEntSeriais::mostra()
{
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
    auto &l = m_modelo.linhas();
    SgSeriais->setRowCount(int(l.size()));
    for (int i = 0; i < int(l.size()); ++i) {
        defineCelula(SgSeriais, i, 0, l[std::size_t(i)].serial);
        defineCelula(SgSeriais, i, 1, l[std::size_t(i)].garantia);
    }
}

void TFDevEntSeriais::recolhe()
{
    auto &l = m_modelo.linhas();
    for (int i = 0; i < int(l.size()); ++i)
        l[std::size_t(i)] = {textoCelula(SgSeriais, i, 0), textoCelula(SgSeriais, i, 1)};
}

bool TFDevEntSeriais::tecla(int k)
{
    const int linha = SgSeriais->currentRow();
    if (linha < 0)
        return false;
    recolhe();
    if (k == Qt::Key_Return) {
        if (SgSeriais->currentColumn() == 0) {
            SgSeriais->setCurrentCell(linha, 1);
            return true;
        }
        const bool valida = m_modelo.validaData(linha);
        mostra();
        if (!valida)
            SgSeriais->setCurrentCell(linha, 1);
        else if (linha + 1 < SgSeriais->rowCount())
            SgSeriais->setCurrentCell(linha + 1, 0);
        return true;
    }
    if (k == Qt::Key_Delete) {
        if (!shell::confirma(windowTitle(), QStringLiteral("Confirma Exclusão do Serial ?")))
            return true;
        const int cursor = m_modelo.excluiLinha(linha);
        mostra();
        SgSeriais->setCurrentCell(cursor, 0);
        return true;
    }
    return false;
}

void TFDevEntSeriais::ok()
{
    recolhe();
    const auto recusada = m_modelo.confere();
    mostra();
    if (!recusada) {
        accept();
        return;
    }
    SgSeriais->setFocus();
    SgSeriais->setCurrentCell(*recusada, m_modelo.colunaRecusada());
}

} // namespace estoque
