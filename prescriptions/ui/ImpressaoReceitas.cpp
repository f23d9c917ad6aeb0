#include "ImpressaoReceitas.h"

#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace receitas {

namespace {

QButtonGroup *grupoOpcoes(QWidget *pai, QVBoxLayout *layout, const QString &titulo, const QString &a,
                          const QString &b, QGroupBox **caixa = nullptr)
{
    auto *gb = new QGroupBox(titulo, pai);
    auto *g = new QButtonGroup(gb);
    auto *l = new QGridLayout(gb);
    int i = 0;
    for (const QString &t : {a, b}) {
        auto *r = new QRadioButton(t, gb);
        g->addButton(r, i);
        l->addWidget(r, 0, i++);
    }
    g->button(0)->setChecked(true);
    layout->addWidget(gb);
    if (caixa)
        *caixa = gb;
    return g;
}

// The graphic reports open in the print preview, maximised.
void previa(const QString &titulo, QWidget *pai, const std::function<void(QPrinter &)> &desenha)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(titulo);
    QPrintPreviewDialog dlg(&impressora, pai);
    dlg.setWindowTitle(titulo);
    dlg.setWindowState(Qt::WindowMaximized);
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter *p) { desenha(*p); });
    dlg.exec();
}

} // namespace

TFormConfigImpressaoReceita::TFormConfigImpressaoReceita(QWidget *pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Configuração de Impressão"));
    setMinimumWidth(380); // the whole title shows in the window frame
    auto *layout = new QVBoxLayout(this);
    rgParcialTotal = grupoOpcoes(this, layout, QStringLiteral("Impressão da(s) receita(s) de forma "),
                                 QStringLiteral("Parcial"), QStringLiteral("Total"));
    rgMatricialGrafica = grupoOpcoes(this, layout, QStringLiteral("Opção de impressão"),
                                     QStringLiteral("Matricial "), QStringLiteral("Gráfica"));
    RgNumCopias = grupoOpcoes(this, layout, QStringLiteral("Número de cópias"), QStringLiteral("Uma cópia"),
                              QStringLiteral("Duas cópias"), &gbNumCopias);
    auto *botoes = new QHBoxLayout;
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btOk->setToolTip(QStringLiteral("Ok <Alt + O>"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setToolTip(QStringLiteral("Sair <Alt + S>"));
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(BtSair);
    layout->addLayout(botoes);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    // Total prints whole orders once: the copies go back to one.
    connect(rgParcialTotal, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (id != 1 || !marcado) {
            gbNumCopias->setEnabled(true);
            return;
        }
        RgNumCopias->button(0)->setChecked(true);
        gbNumCopias->setEnabled(false);
    });
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles();
    teclado->esc([this] {
        if (BtSair->isEnabled())
            reject();
    });
    // Enter goes from group to group (to the chosen option of the next one, a locked group skipped), then
    // to Ok.
    const std::vector<QButtonGroup *> grupos{rgParcialTotal, rgMatricialGrafica, RgNumCopias};
    for (std::size_t i = 0; i < grupos.size(); ++i)
        teclado->tecla(grupos[i]->button(0)->parentWidget(), Qt::Key_Return, [this, grupos, i] {
            for (std::size_t j = i + 1; j < grupos.size(); ++j)
                if (grupos[j]->checkedButton()->isEnabled()) {
                    grupos[j]->checkedButton()->setFocus();
                    return true;
                }
            btOk->setFocus();
            return true;
        });
    rgParcialTotal->button(0)->setFocus();
}

bool TFormConfigImpressaoReceita::total() const
{
    return rgParcialTotal->checkedId() == 1;
}
bool TFormConfigImpressaoReceita::grafica() const
{
    return rgMatricialGrafica->checkedId() == 1;
}
bool TFormConfigImpressaoReceita::duasCopias() const
{
    return RgNumCopias->checkedId() == 1;
}

void TFormConfigImpressaoReceita::PImprimeParcialTexto(db::Conexao &conexao,
                                                       const std::vector<ReceitaImpressa> &receitas)
{
    if (!shell::mostraRecusa(nullptr, recusaSemReceitas(receitas)))
        return;
    impressao::FExecutaRelatorioTexto(
        conexao, QString::fromLatin1(OpcaoMenuReceitas),
        [](impressao::TPrintFast &pf) { pf.PageHeader = true; },
        [&](impressao::TPrintFast &pf) {
            pf.LineNumber = pf.LinesHeader;
            PEscreveReceitasTexto(pf, receitas);
        });
}

void TFormConfigImpressaoReceita::PImprimeParcialGrafico(const std::vector<ReceitaImpressa> &receitas,
                                                         QWidget *pai)
{
    if (!shell::mostraRecusa(pai, recusaSemReceitas(receitas)))
        return;
    previa(QStringLiteral("Impressão de receitas"), pai, [&](QPrinter &p) { PDesenhaReceitas(p, receitas); });
}

void TFormConfigImpressaoReceita::PImprimeTotalTexto(db::Conexao &conexao,
                                                     const std::vector<PedidoCompleto> &pedidos,
                                                     bool comReceitas)
{
    impressao::FExecutaRelatorioTexto(
        conexao, QString::fromLatin1(OpcaoMenuReceitaTotal),
        [](impressao::TPrintFast &pf) { pf.PageHeader = true; },
        [&](impressao::TPrintFast &pf) { PEscrevePedidosTexto(pf, pedidos, comReceitas); });
}

void TFormConfigImpressaoReceita::PImprimeTotalGrafico(const std::vector<PedidoCompleto> &pedidos,
                                                       QWidget *pai)
{
    const QByteArray rodape = FImagemRodapePedido(shell::sessaoAtual());
    previa(QStringLiteral("Impressão de receitas"), pai,
           [&](QPrinter &p) { PDesenhaPedidos(p, pedidos, rodape); });
}

void TFormConfigImpressaoReceita::PImprimeReceitas(db::Conexao &conexao, const TColReceitas &lista,
                                                   const QString &codPedido, const QString &tipoPedido,
                                                   const QString &codEmpresa, const QString &codCliente,
                                                   const std::vector<MarcaReceita> &marcas, QWidget *pai,
                                                   bool soParcial)
{
    Q_UNUSED(codCliente);
    TFormConfigImpressaoReceita dlg(pai);
    if (soParcial) {
        dlg.rgParcialTotal->button(0)->setChecked(true);
        dlg.rgParcialTotal->button(0)->parentWidget()->setEnabled(false);
        dlg.rgMatricialGrafica->checkedButton()->setFocus();
    }
    if (dlg.exec() != QDialog::Accepted)
        return;
    try {
        if (!dlg.total()) {
            const auto receitas =
                FReceitasImpressas(conexao, FReceitasMarcadas(lista, marcas, dlg.duasCopias()));
            if (dlg.grafica())
                PImprimeParcialGrafico(receitas, pai);
            else
                PImprimeParcialTexto(conexao, receitas);
            return;
        }
        const auto receitas = FReceitasImpressas(
            conexao, FReceitasPedidosMarcados(conexao, lista, marcas, codPedido, codEmpresa));
        const auto pedidos = FCarregaPedidos(conexao, receitas, codPedido, tipoPedido, codEmpresa);
        if (dlg.grafica())
            PImprimeTotalGrafico(pedidos, pai);
        else
            PImprimeTotalTexto(conexao, pedidos, !receitas.empty());
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

} // namespace receitas
