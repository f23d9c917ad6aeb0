#include "suppliers/AcessoFornecedor.h"

namespace fornecedores {

std::optional<DadosFornecedor> leFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    if (codFornec.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODFORNEC, NOME, ATIVO, CGCCPF, CODCLIENTE, CODTIPO, "
                                         "CAMPOLIVRE1 FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
                          {{QStringLiteral("PCODFORNEC"), codFornec}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return DadosFornecedor{l.texto(u"CODFORNEC"),  l.texto(u"NOME"),       l.texto(u"ATIVO"),
                           l.texto(u"CGCCPF"),     l.texto(u"CODCLIENTE"), l.texto(u"CODTIPO"),
                           l.texto(u"CAMPOLIVRE1")};
}

std::vector<ItemFornecedor> fornecedoresPorNome(db::Conexao &conexao)
{
    std::vector<ItemFornecedor> itens;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODFORNEC, NOME FROM FORNECE ORDER BY NOME")))
        itens.push_back({l.texto(u"CODFORNEC"), l.texto(u"NOME")});
    return itens;
}

} // namespace fornecedores
