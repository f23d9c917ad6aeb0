#include "purchases/entrada/ui/LivrosIpi.h"

#include "shell/texto/Funcoes.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace compras {

BlocoIpiLivros::BlocoIpiLivros(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("BlocoIpiLivros"));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    g->addWidget(new QLabel(QStringLiteral("** IPI **")), 0, 0, 1, 3, Qt::AlignHCenter);
    const auto campo = [this](const char *nome, bool leitura = false) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14 + 12);
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        } else {
            connect(e, &QLineEdit::textEdited, this, [this] { totaliza(); });
        }
        return e;
    };
    ValorContabilIPI = campo("ValorContabilIPI");
    BaseIPIFichaLivros = campo("BaseIPIFichaLivros");
    IPIFichaLivros = campo("IPIFichaLivros");
    IsentoIPI = campo("IsentoIPI");
    OutrasIPI = campo("OutrasIPI");
    ValorFinalIPI = campo("ValorFinalIPI", true);
    const std::pair<const char *, QLineEdit *> linhas[] = {{"Valor Contábil", ValorContabilIPI},
                                                           {"Base Imposto", BaseIPIFichaLivros},
                                                           {"IPI", IPIFichaLivros},
                                                           {"Isentas", IsentoIPI},
                                                           {"Outras", OutrasIPI}};
    int l = 1;
    for (const auto &[legenda, e] : linhas) {
        g->addWidget(new QLabel(l == 1 ? QStringLiteral("(+)") : QStringLiteral("(--)")), l, 0);
        g->addWidget(new QLabel(QString::fromUtf8(legenda)), l, 1);
        g->addWidget(e, l, 2);
        ++l;
    }
    auto *traco = new QFrame(this);
    traco->setFrameShape(QFrame::HLine);
    g->addWidget(traco, l++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("(=)")), l, 0);
    g->addWidget(ValorFinalIPI, l++, 2);
    auto *aviso = new QLabel(QStringLiteral("Este valor deve ser zero !"), this);
    aviso->setObjectName(QStringLiteral("LbAvisoIPI"));
    g->addWidget(aviso, l, 1, 1, 2);
    totaliza();
}

bool BlocoIpiLivros::FCampoIPIVisiveis(bool visivel)
{
    setVisible(visivel);
    return true;
}

void BlocoIpiLivros::totaliza()
{
    const auto v = [](QLineEdit *e) { return shell::FValorDigitado(e->text()); };
    const Decimal final =
        v(ValorContabilIPI) - v(BaseIPIFichaLivros) - v(IPIFichaLivros) - v(IsentoIPI) - v(OutrasIPI);
    ValorFinalIPI->setText(shell::FArredonda(2, final).texto(2, QLatin1Char(',')));
}

} // namespace compras
