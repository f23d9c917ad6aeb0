#include "purchases/entrada/ui/LivrosFiscaisTela.h"

#include "purchases/entrada/ui/LivrosIpi.h"
#include "shell/texto/Funcoes.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString texto2(const Decimal &v)
{
    return shell::FArredonda(2, v).texto(2, QLatin1Char(','));
}

Decimal valor(const QLineEdit *e)
{
    return shell::FArredonda(2, shell::FValorDigitado(e->text()));
}

} // namespace

PaginaLivrosFiscais::PaginaLivrosFiscais(QWidget *pagina) : QWidget(pagina)
{
    setObjectName(S("PaginaLivrosFiscais"));
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(S("** Livro Fiscal de Entrada **"), this);
    titulo->setAlignment(Qt::AlignHCenter);
    raiz->addWidget(titulo);
    auto *lado = new QHBoxLayout;
    auto *icms = new QWidget(this);
    auto *g = new QGridLayout(icms);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    g->addWidget(new QLabel(S("** ICMS **"), icms), 0, 0, 1, 3, Qt::AlignHCenter);
    const auto campo = [&](const char *nome, bool leitura = false) {
        auto *e = new QLineEdit(icms);
        e->setObjectName(S(nome));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14 + 12);
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        } else {
            connect(e, &QLineEdit::textEdited, this, [this] { totaliza(); });
            // The form's Enter moves on; the amount is shown as kept.
            connect(e, &QLineEdit::editingFinished, this, [this, e] {
                e->setText(texto2(valor(e)));
                totaliza();
            });
        }
        return e;
    };
    ValorContabil = campo("ValorContabil");
    BaseIcmFichaLivros = campo("BaseIcmFichaLivros");
    IsentoIcm = campo("IsentoIcm");
    OutrasIcm = campo("OutrasIcm");
    ValorFinal = campo("ValorFinal", true);
    const std::pair<const char *, QLineEdit *> linhas[] = {{"Valor Contábil", ValorContabil},
                                                           {"Base Imposto", BaseIcmFichaLivros},
                                                           {"Isentas", IsentoIcm},
                                                           {"Outras", OutrasIcm}};
    int l = 1;
    for (const auto &[legenda, e] : linhas) {
        g->addWidget(new QLabel(l == 1 ? S("(+)") : S("(--)"), icms), l, 0);
        g->addWidget(new QLabel(S(legenda), icms), l, 1);
        g->addWidget(e, l, 2);
        ++l;
    }
    auto *traco = new QFrame(icms);
    traco->setFrameShape(QFrame::HLine);
    g->addWidget(traco, l++, 0, 1, 3);
    g->addWidget(new QLabel(S("(=)"), icms), l, 0);
    g->addWidget(ValorFinal, l++, 2);
    g->addWidget(new QLabel(S("Este valor deve ser zero !"), icms), l, 1, 1, 2);
    lado->addWidget(icms, 0, Qt::AlignTop);
    // The IPI block the items page put on the tab goes beside the ICMS book.
    ipi = dynamic_cast<BlocoIpiLivros *>(pagina->findChild<QWidget *>(S("BlocoIpiLivros")));
    if (ipi) {
        lado->addWidget(ipi, 0, Qt::AlignTop);
        for (QLineEdit *e : {ipi->ValorContabilIPI, ipi->BaseIPIFichaLivros, ipi->IPIFichaLivros,
                             ipi->IsentoIPI, ipi->OutrasIPI})
            connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(texto2(valor(e))); });
    }
    lado->addStretch();
    raiz->addLayout(lado);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtConfirmaLivro = new QPushButton(S("Confir&ma"), this);
    BtConfirmaLivro->setObjectName(S("BtConfirmaLivro"));
    BtCancelaLivro = new QPushButton(S("&Cancelar"), this);
    BtCancelaLivro->setObjectName(S("BtCancelaLivro"));
    botoes->addWidget(BtConfirmaLivro);
    botoes->addWidget(BtCancelaLivro);
    raiz->addLayout(botoes);
    raiz->addStretch();
    connect(BtConfirmaLivro, &QPushButton::clicked, this, [this] {
        if (aoConfirmar)
            aoConfirmar();
    });
    connect(BtCancelaLivro, &QPushButton::clicked, this, [this] {
        if (aoCancelar)
            aoCancelar();
    });
    if (auto *v = qobject_cast<QVBoxLayout *>(pagina->layout()))
        v->insertWidget(0, this);
    else
        (new QVBoxLayout(pagina))->addWidget(this);
}

void PaginaLivrosFiscais::mostra(const LivrosEntrada &l)
{
    ValorContabil->setText(texto2(l.valorContabil));
    BaseIcmFichaLivros->setText(texto2(l.baseIcm));
    IsentoIcm->setText(texto2(l.isentoIcm));
    OutrasIcm->setText(texto2(l.outrasIcm));
    m_livroIpi = l.livroIpi;
    if (ipi) {
        ipi->ValorContabilIPI->setText(texto2(l.valorContabilIpi));
        ipi->BaseIPIFichaLivros->setText(texto2(l.baseIpi));
        ipi->IPIFichaLivros->setText(texto2(l.ipi));
        ipi->IsentoIPI->setText(texto2(l.isentoIpi));
        ipi->OutrasIPI->setText(texto2(l.outrasIpi));
        ipi->FCampoIPIVisiveis(l.livroIpi);
        Q_EMIT ipi->ValorContabilIPI->textEdited(ipi->ValorContabilIPI->text());
    }
    totaliza();
    ValorContabil->setFocus();
    ValorContabil->selectAll();
}

LivrosEntrada PaginaLivrosFiscais::le() const
{
    LivrosEntrada l;
    l.valorContabil = valor(ValorContabil);
    l.baseIcm = valor(BaseIcmFichaLivros);
    l.isentoIcm = valor(IsentoIcm);
    l.outrasIcm = valor(OutrasIcm);
    l.livroIpi = m_livroIpi;
    if (ipi) {
        l.valorContabilIpi = valor(ipi->ValorContabilIPI);
        l.baseIpi = valor(ipi->BaseIPIFichaLivros);
        l.ipi = valor(ipi->IPIFichaLivros);
        l.isentoIpi = valor(ipi->IsentoIPI);
        l.outrasIpi = valor(ipi->OutrasIPI);
    }
    return l;
}

void PaginaLivrosFiscais::totaliza()
{
    ValorFinal->setText(texto2(le().valorFinal()));
}

} // namespace compras
