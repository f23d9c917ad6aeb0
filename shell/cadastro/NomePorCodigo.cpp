#include "shell/cadastro/NomePorCodigo.h"

#include "shell/db/Transacoes.h"

#include <QRegularExpression>

#include <algorithm>

namespace shell {

const PesquisaCampo &pesquisaClientes()
{
    static const PesquisaCampo p{QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"),
                                 QStringLiteral("NOME")};
    return p;
}

const PesquisaCampo &pesquisaProdutos()
{
    static const PesquisaCampo p{QStringLiteral("PRODUTO"), QStringLiteral("CODPROD"),
                                 QStringLiteral("DESCRICAO")};
    return p;
}

const PesquisaCampo &pesquisaFornecedores()
{
    static const PesquisaCampo p{QStringLiteral("FORNECE"), QStringLiteral("CODFORNEC"),
                                 QStringLiteral("NOME")};
    return p;
}

const PesquisaCampo &pesquisaVendedores()
{
    static const PesquisaCampo p{QStringLiteral("VENDEND"), QStringLiteral("CODVENDEDOR"),
                                 QStringLiteral("NOME")};
    return p;
}

const PesquisaCampo &pesquisaFiliais()
{
    static const PesquisaCampo p{QStringLiteral("FILIAIS"), QStringLiteral("CODEMPRESA"),
                                 QStringLiteral("NOMEEMPRESA")};
    return p;
}

const PesquisaCampo &pesquisaFabricantes()
{
    static const PesquisaCampo p{QStringLiteral("CADFABR"), QStringLiteral("CODFABRIC"),
                                 QStringLiteral("DESCRICAO")};
    return p;
}

namespace {

bool nomeSimples(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(nome).hasMatch();
}

bool emBranco(const db::Valor &v)
{
    if (db::ehNulo(v))
        return true;
    const QString *s = std::get_if<QString>(&v);
    return s && s->trimmed().isEmpty();
}

void confereNomes(const PesquisaCampo &pesquisa, const QString &coluna = {})
{
    const auto simplesSeHouver = [](const QString &nome) { return nome.isEmpty() || nomeSimples(nome); };
    for (const QString &nome : {pesquisa.tabela, pesquisa.campoChave, pesquisa.campoDescricao})
        if (!nomeSimples(nome) || !simplesSeHouver(coluna) || !simplesSeHouver(pesquisa.ordem) ||
            !simplesSeHouver(pesquisa.colunaAtivo) || !simplesSeHouver(pesquisa.colunaLista) ||
            std::any_of(pesquisa.filtroLista.begin(), pesquisa.filtroLista.end(),
                        [](const auto &f) { return !nomeSimples(f.first); }))
            throw db::ErroUso(QStringLiteral("Pesquisa não prevista: %1.%2 por %3")
                                  .arg(pesquisa.tabela, pesquisa.campoDescricao, pesquisa.campoChave));
}

} // namespace

std::optional<QString> nomeCadastrado(db::Conexao &conexao, const PesquisaCampo &pesquisa,
                                      const db::Valor &codigo)
{
    confereNomes(pesquisa);
    if (emBranco(codigo))
        return std::nullopt;
    // A text code goes in at its own width: one longer than the key column names nothing, where
    // the column's width would refuse the whole statement.
    const auto *texto = std::get_if<QString>(&codigo);
    const QString chave =
        texto ? QStringLiteral("CAST(:PCODIGO AS VARCHAR(%1))").arg(std::max<qsizetype>(1, texto->size()))
              : QStringLiteral(":PCODIGO");
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 %1 AS NOME FROM %2 WHERE %3 = %4")
                              .arg(pesquisa.campoDescricao, pesquisa.tabela, pesquisa.campoChave, chave),
                          {{QStringLiteral("PCODIGO"), codigo}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"NOME");
}

QString nomePorCodigo(db::Conexao &conexao, const PesquisaCampo &pesquisa, const db::Valor &codigo)
{
    return nomeCadastrado(conexao, pesquisa, codigo).value_or(QString());
}

std::vector<LinhaPesquisa> linhasComColuna(db::Conexao &conexao, const PesquisaCampo &pesquisa,
                                           const QString &coluna, const db::Valor &valor)
{
    confereNomes(pesquisa, coluna);
    QStringList condicoes;
    std::vector<std::pair<QString, db::Valor>> parametros;
    if (!coluna.isEmpty()) {
        condicoes << QStringLiteral("%1 = :PVALOR").arg(coluna);
        parametros.emplace_back(QStringLiteral("PVALOR"), valor);
    }
    if (!pesquisa.colunaAtivo.isEmpty() && FExisteCampo(conexao, pesquisa.tabela, pesquisa.colunaAtivo))
        condicoes << QStringLiteral("%1 = 'S'").arg(pesquisa.colunaAtivo);
    for (const auto &[nome, padroes] : pesquisa.filtroLista) {
        QStringList alternativas;
        for (const QString &padrao : padroes) {
            const QString p = QStringLiteral("PFILTRO%1").arg(parametros.size());
            alternativas << QStringLiteral("%1 LIKE :%2").arg(nome, p);
            parametros.emplace_back(p, padrao);
        }
        condicoes << QStringLiteral("(%1)").arg(alternativas.join(QStringLiteral(" OR ")));
    }
    const QString filtro =
        condicoes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    const QString extra = pesquisa.colunaLista.isEmpty()
                              ? QString()
                              : QStringLiteral(", %1 AS COLUNA").arg(pesquisa.colunaLista);
    QString ordem = pesquisa.ordem.isEmpty() ? QStringLiteral("2") : pesquisa.ordem;
    if (!pesquisa.colunaLista.isEmpty())
        ordem += QStringLiteral(", 3");
    const QString sql =
        QStringLiteral("SELECT %1 AS CODIGO, %2 AS NOME%3 FROM %4%5 ORDER BY %6")
            .arg(pesquisa.campoChave, pesquisa.campoDescricao, extra, pesquisa.tabela, filtro, ordem);
    db::Comando comando = conexao.preparar(sql);
    for (const auto &[nome, v] : parametros)
        comando.bind(nome, v);
    const db::Resultado r = comando.executar();
    std::vector<LinhaPesquisa> linhas;
    for (const db::Linha &l : r)
        linhas.push_back({l.texto(u"CODIGO").trimmed(), l.texto(u"NOME").trimmed(),
                          pesquisa.colunaLista.isEmpty() ? QString() : l.texto(u"COLUNA").trimmed()});
    return linhas;
}

std::vector<std::pair<QString, QString>> linhasDaPesquisa(db::Conexao &conexao, const PesquisaCampo &pesquisa,
                                                          const QString &coluna, const db::Valor &valor)
{
    std::vector<std::pair<QString, QString>> linhas;
    for (const LinhaPesquisa &l : linhasComColuna(conexao, pesquisa, coluna, valor))
        linhas.emplace_back(l.codigo, l.nome);
    return linhas;
}

} // namespace shell
