#include "PesquisaParceiros.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace cadastros {

namespace {

struct Origem
{
    QString tabela, codigo;
    int largura;
};

Origem origem(TipoPesquisa t)
{
    return t == TipoPesquisa::Cliente ? Origem{QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"), 8}
                                      : Origem{QStringLiteral("FORNECE"), QStringLiteral("CODFORNEC"), 6};
}

} // namespace

TPesquisaParceiro::TPesquisaParceiro(db::Conexao &conexao, TipoPesquisa tipo)
    : m_conexao(conexao), m_tipo(tipo)
{
}

bool TPesquisaParceiro::disponivel() const
{
    const Origem o = origem(m_tipo);
    return shell::FExisteCampo(m_conexao, o.tabela, o.codigo) &&
           shell::FExisteCampo(m_conexao, o.tabela, QStringLiteral("NOME"));
}

std::vector<ItemPesquisa> TPesquisaParceiro::FPesquisa(const QString &texto, bool contido) const
{
    return abre(texto, contido).proximas(Limite);
}

shell::PesquisaPorNome TPesquisaParceiro::abre(const QString &texto, bool contido) const
{
    if (!disponivel())
        return {};
    const Origem o = origem(m_tipo);
    if (m_larguraNome == 0)
        m_larguraNome = shell::FLarguraCampo(m_conexao, o.tabela, QStringLiteral("NOME"));
    QString t = texto.trimmed();
    if (m_larguraNome > 0) {
        if (t.size() > m_larguraNome)
            return {};
        // The pattern bound for the name: the text with its wildcards escaped, between '%'s.
        const auto tamanhoPadrao = [&](const QString &s) {
            return s.size() + s.count(QLatin1Char('%')) + s.count(QLatin1Char('_')) +
                   s.count(QLatin1Char('\\')) + (contido ? 2 : 1);
        };
        while (!t.isEmpty() && tamanhoPadrao(t) > m_larguraNome)
            t.chop(1);
    }
    return shell::PesquisaPorNome(m_conexao, {o.tabela, o.codigo, QStringLiteral("NOME"), o.largura}, t,
                                  contido, Limite);
}

bool FValidaFornecedor(db::Conexao &conexao, QString &codigo, QString &nome, QString &mensagem)
{
    mensagem.clear();
    nome.clear();
    if (codigo.trimmed().isEmpty()) {
        codigo.clear();
        return true;
    }
    codigo = shell::FZeroEsquerda(codigo.trimmed(), 6);
    if (shell::FExisteTabela(conexao, QStringLiteral("FORNECE"))) {
        if (const auto achado = shell::nomeCadastrado(conexao, shell::pesquisaFornecedores(), codigo)) {
            nome = achado->trimmed();
            return true;
        }
    }
    mensagem = QStringLiteral("Código do Fornecedor Não Cadastrado!");
    return false;
}

} // namespace cadastros
