#include "CadModeloNF.h"

#include "purchases/entrada/ModelosNF.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace compras {

TCadModeloNF::TCadModeloNF(QWidget *parent) : TFrmCadastroBasico(&descricaoModelosNF(), parent)
{
    auto *painel = new QGroupBox(QStringLiteral("Modelos Especiais (Sintegra)"));
    painel->setObjectName(QStringLiteral("PainelSintegra"));
    auto *l = new QVBoxLayout(painel);
    // For reading only, out of the Enter chain; a label, so that clearing the fields leaves it.
    ListaSintegra = new QLabel(modelosSintegra().join(QLatin1Char('\n')));
    ListaSintegra->setObjectName(QStringLiteral("ListaSintegra"));
    ListaSintegra->setTextInteractionFlags(Qt::NoTextInteraction);
    auto *rolagem = new QScrollArea;
    rolagem->setFocusPolicy(Qt::NoFocus);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(ListaSintegra);
    rolagem->setWidgetResizable(true);
    rolagem->setMinimumWidth(ListaSintegra->sizeHint().width() + 24);
    l->addWidget(rolagem);
    definePainel(painel);
}

TCadModeloNF *TCadModeloNF::PMostraDe(QWidget *dono, db::Conexao &conexao)
{
    static const char *kPropriedade = "cadModeloNF";
    QPointer<TCadModeloNF> f = dono->property(kPropriedade).value<QPointer<TCadModeloNF>>();
    if (!f) {
        f = new TCadModeloNF;
        f->defineConexao(&conexao);
        QObject::connect(dono, &QObject::destroyed, f.data(), [p = f] {
            if (p)
                p->fecha();
        });
        dono->setProperty(kPropriedade, QVariant::fromValue(f));
    }
    f->mostra();
    return f;
}

} // namespace compras
