#include "CompanhiasProduto.h"

#include "CadProd.h"
#include "products/CadProd.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"

#include <QPointer>

namespace produtos {

void instalaCompanhiasProduto()
{
    TFCdProd::abreCompanhia() = [](TFCdProd &form, const QString &nome) {
        db::Conexao &conexao = *form.CnCorvane();
        // The windows left open follow the form while it lives.
        const QPointer<TFCdProd> origem(&form);
        const FonteProdutoEmFoco fonte = [origem] {
            return origem ? origem->produtoEmFoco() : ProdutoEmFoco{};
        };
        if (nome == u"OutrosFornecedores")
            abreFornecedoresProduto(&form, conexao, form.produtoEmFoco(), fonte);
        else if (nome == u"IncluirFoto")
            abreFotoProduto(&form, conexao, form.produtoEmFoco(), fonte);
        else if (nome == u"EstLocal")
            abreEstoqueLocal(&form, conexao, form.produtoEmFoco());
        else if (nome == u"Config" && abreConfiguracoesProduto(&form, conexao)) {
            // The new settings take effect at once.
            form.configuracao = FCarregaConfiguracaoCadProd(
                conexao, shell::globais().UsuarioAtual,
                [](const QString &f) { return shell::FNivelAcessoNome(f); },
                QString::number(form.configuracao.ordenar), shell::globais().DiretorioExecutavel);
            form.PReleConfiguracoes();
        }
    };
}

} // namespace produtos
