#include "nfe/envio/ui/TransmContNFe.h"

#include "nfe/envio/ComplNFe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nfe {

namespace {

enum Coluna
{
    ColNota,
    ColSerie,
    ColSituacao,
    ColEmissao,
    ColChave,
    ColMotivo,
    NumColunas
};

QString situacaoDa(const NotaPendenteNFe &n)
{
    return n.status == kStatusContingencia ? QStringLiteral("Contingência") : QStringLiteral("Pendente");
}

QString emissaoDa(const QString &tpEmis)
{
    if (tpEmis == kTpEmisDpec)
        return QStringLiteral("DPEC");
    if (tpEmis == kTpEmisFsda)
        return QStringLiteral("FS-DA");
    return QStringLiteral("Normal");
}

void celula(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(texto);
    g->setItem(linha, coluna, item);
}

} // namespace

TFTransmContNFe::TFTransmContNFe(db::Conexao &conexao, const QString &codEmpresa,
                                 ITransmissaoNFe *transmissao, IDanfeNFe *publicacao, QWidget *parent)
    : TFrmChildBasico(parent), m_conexao(conexao), m_codEmpresa(codEmpresa), m_transmissao(transmissao),
      m_publicacao(publicacao)
{
    setObjectName(QStringLiteral("FTransmContNFe"));
    setWindowTitle(kTituloTransmContNFe);
    defineConexao(&conexao);
    GradeNotas = new QTableWidget(0, NumColunas, this);
    GradeNotas->setObjectName(QStringLiteral("GradeNotas"));
    GradeNotas->setHorizontalHeaderLabels(
        {QStringLiteral("Nota Fiscal"), QStringLiteral("Série"), QStringLiteral("Situação"),
         QStringLiteral("Emissão"), QStringLiteral("Chave de Acesso"), QStringLiteral("Motivo / Resultado")});
    GradeNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeNotas->verticalHeader()->hide();
    GradeNotas->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics fm = GradeNotas->fontMetrics();
    GradeNotas->setColumnWidth(ColNota, fm.horizontalAdvance(QStringLiteral("Nota Fiscal")) + 24);
    GradeNotas->setColumnWidth(ColSerie, fm.horizontalAdvance(QStringLiteral("Série")) + 24);
    GradeNotas->setColumnWidth(ColSituacao, fm.horizontalAdvance(QStringLiteral("Contingência")) + 24);
    GradeNotas->setColumnWidth(ColEmissao, fm.horizontalAdvance(QStringLiteral("Emissão")) + 24);
    GradeNotas->setColumnWidth(ColChave, fm.horizontalAdvance(QString(44, QLatin1Char('0'))) + 24);
    LbSituacao = new QLabel(this);
    LbSituacao->setObjectName(QStringLiteral("LbSituacao"));
    BtTransmitir = new QPushButton(QStringLiteral("F10 &Transmitir"), this);
    BtTransmitir->setObjectName(QStringLiteral("BtTransmitir"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(LbSituacao, 1);
    botoes->addWidget(BtTransmitir);
    botoes->addWidget(BtSair);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(GradeNotas, 1);
    raiz->addLayout(botoes);
    connect(BtTransmitir, &QPushButton::clicked, this, [this] { PTransmite(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    defineTeclaF(10, BtTransmitir);
    resize(1000, 420);
    PCarregaNotas();
}

void TFTransmContNFe::PCarregaNotas()
{
    const std::vector<NotaPendenteNFe> notas = FNotasPendentesNFe(m_conexao, m_codEmpresa);
    GradeNotas->setRowCount(int(notas.size()));
    for (int i = 0; i < int(notas.size()); ++i) {
        const NotaPendenteNFe &n = notas[std::size_t(i)];
        celula(GradeNotas, i, ColNota, n.nota.numNf);
        celula(GradeNotas, i, ColSerie, n.nota.serie);
        celula(GradeNotas, i, ColSituacao, situacaoDa(n));
        celula(GradeNotas, i, ColEmissao, emissaoDa(n.tpEmis));
        celula(GradeNotas, i, ColChave, n.chave);
        celula(GradeNotas, i, ColMotivo, n.motivo);
    }
    LbSituacao->setText(notas.empty() ? kMsgSemNotasContingencia
                                      : QStringLiteral("%1 NF-e a transmitir.").arg(notas.size()));
    BtTransmitir->setEnabled(!notas.empty());
    if (!notas.empty())
        GradeNotas->selectRow(0);
}

void TFTransmContNFe::PTransmite()
{
    ITransmissaoNFe *t = m_transmissao ? m_transmissao : PortasProgramaNFe::programa().portas().transmissao;
    if (!t) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, kTituloTransmContNFe, kMsgEnvioIndisponivel);
        return;
    }
    if (GradeNotas->rowCount() == 0) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kTituloTransmContNFe,
                              kMsgSemNotasContingencia);
        return;
    }
    BtTransmitir->setEnabled(false);
    std::vector<ResultadoTransmissaoNFe> resultados;
    try {
        resultados = PTransmiteContingenciaNFe(m_conexao, m_codEmpresa, *t, [this](const QString &passo) {
            LbSituacao->setText(passo);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception &erro) {
        const QString texto = dynamic_cast<const shell::ErroNegocio *>(&erro)
                                  ? static_cast<const shell::ErroNegocio &>(erro).texto()
                                  : QString::fromUtf8(erro.what());
        PCarregaNotas();
        shell::mostraMensagem(shell::TipoMensagem::Erro, kTituloTransmContNFe,
                              QStringLiteral("A transmissão foi interrompida.\rMotivo: ") + texto);
        return;
    }
    // Each invoice with what happened; the authorised ones leave the list the next time it is read,
    // and go to the publication (its failure said on the row: the authorisation stands).
    IDanfeNFe *publicacao = m_transmissao ? m_publicacao : PortasProgramaNFe::programa().portas().danfe;
    int autorizadas = 0;
    for (const ResultadoTransmissaoNFe &r : resultados) {
        autorizadas += r.autorizada ? 1 : 0;
        QString texto = r.texto;
        if (r.autorizada && publicacao) {
            try {
                publicacao->publica(r.nota);
            } catch (const shell::ErroNegocio &erro) {
                texto += QStringLiteral(" (não entrou na fila de publicação: %1)").arg(erro.texto());
            } catch (const std::exception &erro) {
                texto += QStringLiteral(" (não entrou na fila de publicação: %1)")
                             .arg(QString::fromUtf8(erro.what()));
            }
        }
        for (int i = 0; i < GradeNotas->rowCount(); ++i) {
            if (GradeNotas->item(i, ColNota)->text() != r.nota.numNf ||
                GradeNotas->item(i, ColSerie)->text() != r.nota.serie)
                continue;
            if (r.autorizada)
                celula(GradeNotas, i, ColSituacao, QStringLiteral("Autorizada"));
            celula(GradeNotas, i, ColMotivo, texto);
        }
    }
    const int recusadas = int(resultados.size()) - autorizadas;
    const QString resumo =
        QStringLiteral("NF-e autorizadas: %1. NF-e não autorizadas: %2.").arg(autorizadas).arg(recusadas);
    LbSituacao->setText(resumo);
    BtTransmitir->setEnabled(recusadas > 0);
    shell::mostraMensagem(recusadas > 0 ? shell::TipoMensagem::Aviso : shell::TipoMensagem::Informacao,
                          kTituloTransmContNFe, resumo);
}

void TFTransmContNFe::instala()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("TrCtNFe")] = {[](shell::TMenuPrin &menu) -> QWidget * {
        return new TFTransmContNFe(menu.dados().CnCorvane(), shell::sessaoAtual().CodEmpresaAtual);
    }};
}

} // namespace nfe
