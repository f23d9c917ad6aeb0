#include "ControlesCadastro.h"

#include "shell/nucleo/Globais.h"

namespace cadastros {

QComboBox *comboFiliais(db::Conexao &conexao, QWidget *parent)
{
    auto *filial = new QComboBox(parent);
    filial->setObjectName(QStringLiteral("Filial"));
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA")))
        filial->addItem(l.texto(u"CODEMPRESA") + QStringLiteral(" - ") + l.texto(u"NOMEEMPRESA"),
                        l.texto(u"CODEMPRESA"));
    if (const int i = filial->findData(shell::globais().CodEmpresaAtual); i >= 0)
        filial->setCurrentIndex(i);
    return filial;
}

} // namespace cadastros
