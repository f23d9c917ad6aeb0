#include "ControlesCadastro.h"

#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"

namespace cadastros {

shell::RepositorioCadastro::Registro registroDosEditores(const shell::TFrmCadastroBasico &form,
                                                         const shell::DescricaoCadastro &descricao)
{
    shell::RepositorioCadastro::Registro r;
    r[descricao.chave.campo] = shell::valorBanco(form.editor(descricao.chave.campo));
    for (const shell::CampoCadastro &c : descricao.campos)
        r[c.campo] = shell::valorBanco(form.editor(c.campo));
    return r;
}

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
