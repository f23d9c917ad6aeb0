#include "billing/digitacao/ui/CadTipoVenda.h"

#include "billing/digitacao/TiposVenda.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace faturamento {

TFCadTipoVenda::TFCadTipoVenda(QWidget *parent) : TFrmCadastroBasico(&descricaoTipoVenda(), parent)
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("TabPrazos"));
    auto *v = new QVBoxLayout(pagina);
    PanelTipoVenda = new QLabel(pagina);
    PanelTipoVenda->setObjectName(QStringLiteral("PanelTipoVenda"));
    PanelTipoVenda->setFrameShape(QFrame::Panel);
    PanelTipoVenda->setFrameShadow(QFrame::Sunken);
    PanelTipoVenda->setMinimumHeight(PanelTipoVenda->fontMetrics().height() + 10);
    ListaPrazos = new QListWidget(pagina);
    ListaPrazos->setObjectName(QStringLiteral("ListaPrazos"));
    // Two columns of terms, filled top to bottom.
    ListaPrazos->setFlow(QListView::TopToBottom);
    ListaPrazos->setWrapping(true);
    ListaPrazos->setResizeMode(QListView::Adjust);
    ListaPrazos->setUniformItemSizes(true);
    ListaPrazos->setSelectionMode(QAbstractItemView::NoSelection);
    v->addWidget(PanelTipoVenda);
    v->addWidget(ListaPrazos, 1);
    adicionaPagina(QStringLiteral("Prazos"), pagina);
    ListaPrazos->setEnabled(false);
}

QWidget *TFCadTipoVenda::alvo(const char *campo) const
{
    QWidget *w = editor(QLatin1String(campo));
    return w && w->focusProxy() ? w->focusProxy() : w;
}

QString TFCadTipoVenda::codigoNaTela() const
{
    return db::paraTexto(shell::valorBanco(CampoChave())).trimmed();
}

void TFCadTipoVenda::showEvent(QShowEvent *evento)
{
    carregaPrazos();
    TFrmCadastroBasico::showEvent(evento);
}

void TFCadTipoVenda::carregaPrazos()
{
    if (m_prazosCarregados || !CnCorvane())
        return;
    m_prazosCarregados = true;
    for (const auto &[codigo, descricao] : FPrazosParaTipoVenda(*CnCorvane())) {
        auto *item = new QListWidgetItem(codigo + QStringLiteral(" - ") + descricao, ListaPrazos);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    // Two columns: each as wide as half the list.
    ListaPrazos->setGridSize(
        QSize(std::max(200, ListaPrazos->width() / 2 - 8), ListaPrazos->fontMetrics().height() + 8));
}

QStringList TFCadTipoVenda::prazosMarcados() const
{
    QStringList r;
    for (int i = 0; i < ListaPrazos->count(); ++i)
        if (ListaPrazos->item(i)->checkState() == Qt::Checked)
            r << ListaPrazos->item(i)->text().left(3);
    return r;
}

void TFCadTipoVenda::marcaPrazos(const QStringList &codigos)
{
    for (int i = 0; i < ListaPrazos->count(); ++i) {
        QListWidgetItem *item = ListaPrazos->item(i);
        item->setCheckState(codigos.contains(item->text().left(3)) ? Qt::Checked : Qt::Unchecked);
    }
}

bool TFCadTipoVenda::eventFilter(QObject *objeto, QEvent *evento)
{
    // Two columns of terms whatever the window's width.
    if (objeto == ListaPrazos && evento->type() == QEvent::Resize)
        ListaPrazos->setGridSize(QSize(std::max(160, ListaPrazos->viewport()->width() / 2 - 4),
                                       ListaPrazos->fontMetrics().height() + 8));
    // Discount and surcharge exclude each other, decided as the field is left with Enter (the base
    // form sees every control's events).
    if (evento->type() == QEvent::FocusOut && FUltimaTeclaEnter() && shell::FModoGrava(Modo()) &&
        (objeto == alvo("DESCPERC") || objeto == alvo("ACRESCIMOPERC"))) {
        QWidget *desc = editor(QStringLiteral("DESCPERC")), *acr = editor(QStringLiteral("ACRESCIMOPERC"));
        const Decimal d = db::paraDecimal(shell::valorBanco(desc)),
                      a = db::paraDecimal(shell::valorBanco(acr));
        const bool doDesconto = objeto == alvo("DESCPERC");
        const DescontoAcrescimo r = doDesconto ? FSaidaDesconto(d, a) : FSaidaAcrescimo(d, a);
        if (!r.recusa.isEmpty()) {
            // The discount keeps the focus and nothing else changes.
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), r.recusa);
            QTimer::singleShot(0, desc, [desc] { desc->setFocus(); });
            return false;
        }
        if (!r.aviso.isEmpty()) {
            shell::defineValorBanco(doDesconto ? acr : desc, Decimal());
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), r.aviso);
        }
    }
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

void TFCadTipoVenda::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente == this) {
        marcaPrazos({});
        PanelTipoVenda->clear();
        // A cleared form chooses "Nenhum".
        if (QWidget *preco = editor(QStringLiteral("USARPRECO")))
            shell::defineValorBanco(preco, std::int64_t(4));
    }
}

void TFCadTipoVenda::PHabilitaCampos(QObject *componente, bool habilita)
{
    TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente == this)
        ListaPrazos->setEnabled(habilita);
}

void TFCadTipoVenda::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    if (!CnCorvane())
        return;
    carregaPrazos();
    const QString codigo = codigoNaTela();
    marcaPrazos(FPrazosDoTipoVenda(*CnCorvane(), codigo));
    PanelTipoVenda->setText(QStringLiteral(" ") + codigo + QStringLiteral(" - ") +
                            db::paraTexto(shell::valorBanco(editor(QStringLiteral("DESCRICAO")))).trimmed());
}

void TFCadTipoVenda::PGravaDados()
{
    const QStringList prazos = prazosMarcados();
    TFrmCadastroBasico::PGravaDados();
    // In the save's transaction, under the code the row took.
    if (CnCorvane() && !codigoNaTela().isEmpty())
        PGravaPrazosTipoVenda(*CnCorvane(), codigoNaTela(), prazos);
}

void TFCadTipoVenda::PExcluiRegistroAtual()
{
    const QString codigo = codigoNaTela();
    TFrmCadastroBasico::PExcluiRegistroAtual();
    if (CnCorvane() && !codigo.isEmpty())
        PExcluiPrazosTipoVenda(*CnCorvane(), codigo);
}

} // namespace faturamento
