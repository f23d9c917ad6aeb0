#include "PesquisaParceiros.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

#include <map>
#include <mutex>
#include <utility>

namespace cadastros {

namespace {

struct Origem
{
    QString tabela, codigo;
    int largura;
};

Origem origem(TipoPesquisa t)
{
    switch (t) {
    case TipoPesquisa::Cliente:
        return {QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"), 8};
    case TipoPesquisa::Fornecedor:
        return {QStringLiteral("FORNECE"), QStringLiteral("CODFORNEC"), 6};
    case TipoPesquisa::Transportadora:
        break;
    }
    return {QStringLiteral("TRANSPT"), QStringLiteral("CODTRANSPT"), 4};
}

// What the search needs of the catalogue, read once per database and process: the schema only
// changes through the update steps, which run before the program opens its forms.
struct Catalogo
{
    bool disponivel = false;
    int larguraNome = 0;
};

Catalogo catalogo(db::Conexao &conexao, TipoPesquisa tipo)
{
    static std::mutex trava;
    static std::map<std::pair<QString, int>, Catalogo> lidos;
    const std::pair<QString, int> chave{conexao.parametros().banco, int(tipo)};
    {
        const std::lock_guard<std::mutex> g(trava);
        if (const auto it = lidos.find(chave); it != lidos.end())
            return it->second;
    }
    const Origem o = origem(tipo);
    Catalogo c;
    c.disponivel = shell::FExisteCampo(conexao, o.tabela, o.codigo) &&
                   shell::FExisteCampo(conexao, o.tabela, QStringLiteral("NOME"));
    if (c.disponivel)
        c.larguraNome = shell::FLarguraCampo(conexao, o.tabela, QStringLiteral("NOME"));
    // A table still missing is looked for again: its area may create it.
    if (c.disponivel) {
        const std::lock_guard<std::mutex> g(trava);
        lidos[chave] = c;
    }
    return c;
}

} // namespace

TPesquisaParceiro::TPesquisaParceiro(db::Conexao &conexao, TipoPesquisa tipo)
    : m_conexao(conexao), m_tipo(tipo)
{
}

bool TPesquisaParceiro::disponivel() const
{
    return catalogo(m_conexao, m_tipo).disponivel;
}

std::vector<ItemPesquisa> TPesquisaParceiro::FPesquisa(const QString &texto, bool contido) const
{
    return abre(texto, contido).proximas(Limite);
}

shell::PesquisaPorNome TPesquisaParceiro::abre(const QString &texto, bool contido) const
{
    const Catalogo cat = catalogo(m_conexao, m_tipo);
    if (!cat.disponivel)
        return {};
    const Origem o = origem(m_tipo);
    m_larguraNome = cat.larguraNome;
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
