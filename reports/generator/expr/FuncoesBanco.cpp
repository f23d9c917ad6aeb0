#include "reports/generator/expr/FuncoesBanco.h"

#include "shell/db/Conexao.h"

namespace relatorios::expr {

FuncoesUsuarioBanco::FuncoesUsuarioBanco(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("select * from GRel_Funcoes"));
    m_linhas.reserve(static_cast<std::size_t>(r.quantidade()));
    for (int i = 0; i < r.quantidade(); ++i) {
        const db::Linha &l = r[i];
        // NOMEFUNCAO is a CHAR: the engine pads it with blanks.
        QString nome = l.texto(u"NOMEFUNCAO");
        while (nome.endsWith(u' '))
            nome.chop(1);
        m_linhas.emplace_back(std::move(nome), FuncaoUsuario{l.texto(u"TIPOPARAM"), l.texto(u"FORMULA")});
    }
}

std::optional<FuncaoUsuario> FuncoesUsuarioBanco::FLocaliza(const QString &nome) const
{
    for (const auto &[n, f] : m_linhas)
        if (n == nome)
            return f;
    return std::nullopt;
}

} // namespace relatorios::expr
