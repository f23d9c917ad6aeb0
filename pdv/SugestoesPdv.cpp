#include "SugestoesPdv.h"

#include "products/ListasVenda.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

QString FMascaraSugestoes(db::Conexao &conexao)
{
    QString m;
    try {
        const db::Resultado r = conexao.consultar(QStringLiteral("SELECT MASCPRECO FROM PARATLM"));
        if (!r.vazio())
            m = r.primeira().texto(u"MASCPRECO").trimmed();
    } catch (const std::exception &) {
        m.clear();
    }
    return m.isEmpty() ? QStringLiteral("###,###,##0.000") : m;
}

std::vector<SugestaoProduto> FCarregaSugestoes(db::Conexao &conexao, const QString &codEmpresa,
                                               const QString &codProd, const QString &mascara)
{
    std::vector<SugestaoProduto> lista;
    const QString cod = codProd.trimmed().left(6);
    if (cod.isEmpty())
        return lista;
    const db::Resultado pares =
        conexao.consultar(QStringLiteral("SELECT CODPROD2 FROM SUGESTVENDAS WHERE CODPROD1 = :PCODPROD1"),
                          {{QStringLiteral("PCODPROD1"), cod}});
    for (const db::Linha &par : pares) {
        SugestaoProduto s;
        s.codProd = par.texto(u"CODPROD2").trimmed();
        if (const auto p = produtos::FProdutoNaFilial(conexao, s.codProd, codEmpresa)) {
            s.descricao = p->descricao;
            s.estoque = p->estoque;
            s.preco = p->preco;
        }
        s.textoEstoque = shell::FFormataNumero(mascara, s.estoque).trimmed();
        s.textoPreco = shell::FFormataNumero(mascara, s.preco).trimmed();
        lista.push_back(s);
    }
    return lista;
}

} // namespace pdv
