#include "Familias.h"

#include "products/Familias.h"
#include "shell/ui/Editores.h"

#include <QLabel>

namespace produtos {

namespace {

const QString kReceitas = QStringLiteral("RECEITASOBRIGATORIAS");

} // namespace

TFormFamiliasProdutos::TFormFamiliasProdutos(QWidget *parent)
    : TFrmCadastroBasico(&descricaoFamilias(), parent)
{
}

void TFormFamiliasProdutos::showEvent(QShowEvent *evento)
{
    // Once, before the first mode: the connection is known by then.
    if (!m_parametrosLidos && CnCorvane()) {
        m_parametrosLidos = true;
        m_receitas = FReceitasNaFamilia(*CnCorvane());
        QWidget *receitas = editor(kReceitas);
        receitas->setVisible(m_receitas);
        for (QLabel *l : findChildren<QLabel *>())
            if (l->buddy() == receitas)
                l->setVisible(m_receitas);
    }
    TFrmCadastroBasico::showEvent(evento);
}

void TFormFamiliasProdutos::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    // A flag the clerk cannot see is not kept: the change stores 0.
    if (!m_receitas)
        shell::defineValorBanco(editor(kReceitas), std::int64_t(0));
}

} // namespace produtos
