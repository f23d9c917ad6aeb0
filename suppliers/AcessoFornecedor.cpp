#include "suppliers/AcessoFornecedor.h"

namespace fornecedores {

std::optional<DadosFornecedor> leFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    if (codFornec.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT CODFORNEC, NOME, ATIVO, CGCCPF, CODCLIENTE, CODTIPO, "
            "CAMPOLIVRE1, ESTADO, PESSOA_FJ, INSCEST, CONTACX FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
        {{QStringLiteral("PCODFORNEC"), codFornec}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return DadosFornecedor{l.texto(u"CODFORNEC"),   l.texto(u"NOME"),       l.texto(u"ATIVO"),
                           l.texto(u"CGCCPF"),      l.texto(u"CODCLIENTE"), l.texto(u"CODTIPO"),
                           l.texto(u"CAMPOLIVRE1"), l.texto(u"ESTADO"),     l.texto(u"PESSOA_FJ"),
                           l.texto(u"INSCEST"),     l.texto(u"CONTACX")};
}

QString FContaContabilFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CTCTBRED FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
                          {{QStringLiteral("PCODFORNEC"), codFornec.trimmed()}});
    if (r.vazio() || r.primeira().nulo(u"CTCTBRED") || r.primeira().inteiro(u"CTCTBRED") == 0)
        return {};
    return QString::number(r.primeira().inteiro(u"CTCTBRED"));
}

QString FCodigoPorDocumento(db::Conexao &conexao, const QString &documento)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODFORNEC FROM FORNECE WHERE FORNECE.CGCCPF = :PCGCCPF"),
                          {{QStringLiteral("PCGCCPF"), documento.trimmed()}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODFORNEC");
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
