#include "stock/ComponentesKit.h"

#include "products/Produto.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace estoque {

QString FLinhaComponenteKit(const QString &descricao, const Decimal &quantidade, const QString &unidade,
                            const std::optional<Decimal> &preco, const QString &mascaraPreco)
{
    QString l = QStringLiteral("- ") + shell::FAlinhaEsquerda(descricao, 50) + QStringLiteral(" ") +
                shell::formataMascara(QStringLiteral("#,#00.00"), quantidade).rightJustified(7) +
                QStringLiteral(" ") + shell::FAlinhaEsquerda(unidade, 3);
    if (preco)
        l += QStringLiteral(" R$") + shell::formataMascara(mascaraPreco, *preco);
    return l;
}

QStringList FLinhasComponentesKit(db::Conexao &conexao, const std::vector<ComponenteKitImpresso> &componentes,
                                  const QString &mascaraPreco)
{
    QStringList linhas;
    for (const ComponenteKitImpresso &c : componentes) {
        const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, c.codProd);
        linhas << FLinhaComponenteKit(p ? p->descricao : QString(), c.quantidade,
                                      p ? p->unidadeSaida : QString(), c.preco, mascaraPreco);
    }
    return linhas;
}

} // namespace estoque
