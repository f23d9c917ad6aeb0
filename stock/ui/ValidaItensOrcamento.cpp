#include "stock/ui/ValidaItensOrcamento.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/DestinoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace estoque {

TFValidaItensOrcamento::TFValidaItensOrcamento(db::Conexao &conexao, const QString &codOrc,
                                               const QString &codEmpresa,
                                               std::vector<ItemOrcImportado> &itens, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_modelo(conexao, shell::sessaoAtual(), codOrc, codEmpresa, itens),
      m_itens(itens)
{
    setObjectName(QStringLiteral("FValidaItensOrcamento"));
    setWindowTitle(QStringLiteral("Validação de Ítens do Orçamento"));
    auto *v = new QVBoxLayout(this);
    Grid = new QTableWidget(0, 3, this);
    Grid->setHorizontalHeaderLabels(
        {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Quantidade ")});
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setColumnWidth(0, 80);
    Grid->setColumnWidth(1, 360);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setMinimumSize(600, 280);
    v->addWidget(Grid, 1);
    auto *f = new QFormLayout;
    CodBarra = new QLineEdit(this);
    CodBarra->setMaxLength(20);
    Quantidade = new QLineEdit(this);
    Quantidade->setFixedWidth(120);
    Quantidade->setEnabled(false);
    f->addRow(QStringLiteral("Informe o código de barra:"), CodBarra);
    f->addRow(QStringLiteral("Informe a quantidade:"), Quantidade);
    v->addLayout(f);
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    FAdicionaBotoes(b, {BtOk, BtLimpar, BtSair});
    v->addLayout(b);

    connect(CodBarra, &QLineEdit::textEdited, this, [this](const QString &t) {
        CodBarra->setText(t.toUpper());
        if (t.isEmpty()) {
            Quantidade->clear();
            Quantidade->setEnabled(false);
        }
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { limpa(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))
        ->antesDosControles()
        .esc([this] { esc(); })
        .tecla(CodBarra, Qt::Key_Return,
               [this] {
                   leReferencia();
                   return true;
               })
        .tecla(Quantidade, Qt::Key_Return,
               [this] {
                   confirmaItem();
                   return true;
               })
        .tecla(Grid, Qt::Key_Delete, [this] {
            excluiItem();
            return true;
        });
    mostraLista();
}

bool TFValidaItensOrcamento::FValidaItens()
{
    CodBarra->setFocus();
    return exec() == QDialog::Accepted;
}

void TFValidaItensOrcamento::leReferencia()
{
    if (CodBarra->text().trimmed().isEmpty())
        return;
    Decimal q = shell::FValorDigitado(Quantidade->text());
    const bool lida = m_modelo.leReferencia(CodBarra->text(), q);
    mostraMensagens();
    if (!lida) {
        CodBarra->clear();
        CodBarra->setFocus();
        return;
    }
    if (m_modelo.conferenciaAberta()) {
        CodBarra->clear();
        Quantidade->clear();
        Quantidade->setEnabled(false);
        mostraLista();
        CodBarra->setFocus();
        return;
    }
    Quantidade->setEnabled(true);
    Quantidade->setText(q.texto(m_modelo.decimais(), QLatin1Char(',')));
    Quantidade->setFocus();
    Quantidade->selectAll();
}

void TFValidaItensOrcamento::confirmaItem()
{
    const Decimal q = shell::FValorDigitado(Quantidade->text());
    const bool confirmado = m_modelo.confirmaItem(CodBarra->text(), q);
    mostraMensagens();
    if (!confirmado) {
        Quantidade->setFocus();
        return;
    }
    CodBarra->clear();
    Quantidade->clear();
    Quantidade->setEnabled(false);
    mostraLista();
    CodBarra->setFocus();
}

void TFValidaItensOrcamento::excluiItem()
{
    const int linha = Grid->currentRow();
    if (linha < 0 || std::size_t(linha) >= m_itens.size() ||
        !shell::confirma(windowTitle(), QStringLiteral("Tem certeza que deseja excluir este produto?")))
        return;
    m_itens.erase(m_itens.begin() + linha);
    mostraLista();
    Grid->setFocus();
    if (Grid->rowCount() > 0)
        Grid->setCurrentCell(std::min(linha, Grid->rowCount() - 1), 0);
}

void TFValidaItensOrcamento::ok()
{
    const bool conferido = m_modelo.confere();
    mostraMensagens();
    if (conferido) {
        accept();
        return;
    }
    // The page is printed when the operator says yes.
    if (!m_modelo.divergencias().isEmpty() &&
        shell::confirma(ModeloValidaItensOrcamento::titulo(),
                        ModeloValidaItensOrcamento::perguntaDivergencias()))
        PImprimeDivergencias();
    Grid->setFocus();
}

void TFValidaItensOrcamento::mostraMensagens()
{
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
}

void TFValidaItensOrcamento::PImprimeDivergencias()
{
    if (m_modelo.divergencias().isEmpty())
        return;
    // The printer set-up starts the job with the report's printer codes: no second start.
    impressao::FExecutaRelatorioTexto(
        m_conexao, QString::fromLatin1(OpcaoDivergenciasOrcamento),
        [this](impressao::TPrintFast &pf) {
            m_modelo.PPreparaDivergencias(pf, shell::globais().NomeFilialAtual,
                                          shell::globais().TituloSistema);
        },
        [this](impressao::TPrintFast &pf) { m_modelo.PEscreveDivergencias(pf); }, false);
}

void TFValidaItensOrcamento::esc()
{
    if (m_itens.empty()) {
        reject();
        return;
    }
    if (shell::confirma(windowTitle(),
                        QStringLiteral("Tem certeza que deseja cancelar todos os ítens confirmados?")))
        limpa();
}

void TFValidaItensOrcamento::limpa()
{
    m_modelo.limpa();
    CodBarra->clear();
    Quantidade->clear();
    Quantidade->setEnabled(false);
    mostraLista();
    CodBarra->setFocus();
}

void TFValidaItensOrcamento::mostraLista()
{
    Grid->setRowCount(int(m_itens.size()));
    for (int i = 0; i < int(m_itens.size()); ++i) {
        const auto &it = m_itens[std::size_t(i)];
        Grid->setItem(i, 0, new QTableWidgetItem(it.codProd));
        Grid->setItem(i, 1, new QTableWidgetItem(it.descricao));
        auto *q = new QTableWidgetItem(
            shell::FFormataNumero(QStringLiteral("###,##0.00"), it.quantidade).trimmed());
        q->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(i, 2, q);
    }
}

} // namespace estoque
