#include "nfse/ui/StatusNFSe.h"

#include "nfse/ConsultaLoteNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nfse {

namespace {

enum Coluna
{
    ColLote,
    ColCriacao,
    ColRps,
    ColSituacao,
    ColProtocolo,
    ColResultado,
    NumColunas
};

void celula(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(texto);
    g->setItem(linha, coluna, item);
}

} // namespace

TFStatusNFSe::TFStatusNFSe(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent)
    : TFrmChildBasico(parent), m_conexao(conexao), m_sessao(sessao)
{
    setObjectName(QStringLiteral("FStatusNFSe"));
    setWindowTitle(kTituloStatusNFSe);
    defineConexao(&conexao);
    GradeLotes = new QTableWidget(0, NumColunas, this);
    GradeLotes->setObjectName(QStringLiteral("GradeLotes"));
    GradeLotes->setHorizontalHeaderLabels(
        {QStringLiteral("Lote"), QStringLiteral("Criação"), QStringLiteral("RPS"), QStringLiteral("Situação"),
         QStringLiteral("Protocolo"), QStringLiteral("Resultado da consulta")});
    GradeLotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeLotes->setSelectionMode(QAbstractItemView::SingleSelection);
    GradeLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeLotes->verticalHeader()->hide();
    GradeLotes->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics fm = GradeLotes->fontMetrics();
    GradeLotes->setColumnWidth(ColLote, fm.horizontalAdvance(QStringLiteral("000000000")) + 24);
    GradeLotes->setColumnWidth(ColCriacao, fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 24);
    GradeLotes->setColumnWidth(ColRps, fm.horizontalAdvance(QStringLiteral("RPS")) + 24);
    GradeLotes->setColumnWidth(
        ColSituacao, fm.horizontalAdvance(QStringLiteral("Gravado, sem resposta da prefeitura")) + 24);
    GradeLotes->setColumnWidth(ColProtocolo, fm.horizontalAdvance(QString(20, QLatin1Char('0'))) + 24);
    LbSituacao = new QLabel(this);
    LbSituacao->setObjectName(QStringLiteral("LbSituacao"));
    LbSituacao->setWordWrap(true);
    BtConsultar = new QPushButton(QStringLiteral("F5 &Consultar"), this);
    BtConsultar->setObjectName(QStringLiteral("BtConsultar"));
    BtAtualizar = new QPushButton(QStringLiteral("F6 &Atualizar"), this);
    BtAtualizar->setObjectName(QStringLiteral("BtAtualizar"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(LbSituacao, 1);
    botoes->addWidget(BtConsultar);
    botoes->addWidget(BtAtualizar);
    botoes->addWidget(BtSair);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(GradeLotes, 1);
    raiz->addLayout(botoes);
    connect(BtConsultar, &QPushButton::clicked, this, [this] { PConsultaLote(); });
    connect(BtAtualizar, &QPushButton::clicked, this, [this] { PCarregaLotes(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    // Enter on a batch consults it, as F5 does.
    connect(GradeLotes, &QTableWidget::cellActivated, this, [this](int, int) { PConsultaLote(); });
    defineTeclasF({{5, BtConsultar}, {6, BtAtualizar}});
    resize(900, 400);
    PCarregaLotes();
}

void TFStatusNFSe::PCarregaLotes()
{
    const int selecionado =
        GradeLotes->currentRow() >= 0 && GradeLotes->item(GradeLotes->currentRow(), ColLote)
            ? GradeLotes->item(GradeLotes->currentRow(), ColLote)->text().toInt()
            : 0;
    const std::vector<LotePendenteNFSe> lotes = FLotesPendentesNFSe(m_conexao, m_sessao.CodEmpresaAtual);
    GradeLotes->setRowCount(int(lotes.size()));
    int linhaSelecionada = 0;
    for (int i = 0; i < int(lotes.size()); ++i) {
        const LotePendenteNFSe &l = lotes[std::size_t(i)];
        celula(GradeLotes, i, ColLote, QString::number(l.lote));
        celula(GradeLotes, i, ColCriacao,
               l.criacao.isValid() ? l.criacao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        celula(GradeLotes, i, ColRps, QString::number(l.quantidadeRPS));
        celula(GradeLotes, i, ColSituacao, FDescricaoStatusNFSe(l.status));
        celula(GradeLotes, i, ColProtocolo, l.protocolo);
        celula(GradeLotes, i, ColResultado, m_resultados.value(l.lote));
        if (l.lote == selecionado)
            linhaSelecionada = i;
    }
    LbSituacao->setText(lotes.empty() ? kMsgSemLotesPendentesNFSe
                                      : QStringLiteral("%1 lote(s) de NFS-e pendente(s). F5 consulta o lote "
                                                       "selecionado; sem protocolo, ele é enviado novamente.")
                                            .arg(lotes.size()));
    BtConsultar->setEnabled(!lotes.empty());
    if (!lotes.empty()) {
        GradeLotes->selectRow(linhaSelecionada);
        GradeLotes->setFocus();
    }
}

void TFStatusNFSe::PConsultaLote()
{
    const int linha = GradeLotes->currentRow();
    if (linha < 0 || !GradeLotes->item(linha, ColLote)) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kTituloStatusNFSe, kMsgSemLotesPendentesNFSe);
        return;
    }
    const int lote = GradeLotes->item(linha, ColLote)->text().toInt();
    LbSituacao->setText(GradeLotes->item(linha, ColProtocolo)->text().isEmpty()
                            ? QStringLiteral("Enviando o lote %1 novamente...").arg(lote)
                            : QStringLiteral("Consultando o lote %1...").arg(lote));
    BtConsultar->setEnabled(false);
    QString texto;
    bool falhou = false;
    try {
        texto = FConsultaLotePendenteNFSe(m_conexao, m_sessao, lote);
    } catch (const std::exception &e) {
        texto = FTextoDoErro(e);
        falhou = true;
    }
    m_resultados.insert(lote, QString(texto).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    PCarregaLotes();
    shell::mostraMensagem(falhou ? shell::TipoMensagem::Erro : shell::TipoMensagem::Informacao,
                          kTituloStatusNFSe, texto);
}

void TFStatusNFSe::instala()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("StatNFSe")] = {[](shell::TMenuPrin &menu) -> QWidget * {
        return new TFStatusNFSe(menu.dados().CnCorvane(), shell::sessaoAtual());
    }};
}

} // namespace nfse
