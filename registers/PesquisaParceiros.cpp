#include "PesquisaParceiros.h"

#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace cadastros {

QString CodClientePesquisado;
QString NomeClientePesquisado;
QString &CodClientePesquisa = CodClientePesquisado;
QString &NomeClientePesquisa = NomeClientePesquisado;
QString CodFornecPesquisado;
QString NomeFornecPesquisado;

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
    std::vector<ItemPesquisa> itens;
    if (!disponivel())
        return itens;
    const Origem o = origem(m_tipo);
    const QString t = texto.trimmed().toUpper();
    // LIKE wildcards typed by the user are escaped so that they are searched for as they are.
    QString padrao = t;
    padrao.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    padrao = (contido ? QStringLiteral("%") : QString()) + padrao + QLatin1Char('%');
    const QString sql = QStringLiteral("SELECT FIRST %1 %2 AS CODIGO, NOME FROM %3 "
                                       "WHERE UPPER(NOME) LIKE :PPADRAO ESCAPE '\\' OR %2 = :PCODIGO "
                                       "ORDER BY NOME, %2")
                            .arg(Limite)
                            .arg(o.codigo, o.tabela);
    const QString codigo = t.isEmpty() ? QString() : shell::FZeroEsquerda(t, o.largura);
    const auto r = m_conexao.consultar(
        sql, {{QStringLiteral("PPADRAO"), padrao}, {QStringLiteral("PCODIGO"), codigo.left(o.largura)}});
    for (int i = 0; i < r.quantidade(); ++i)
        itens.push_back({r[i].texto(u"CODIGO").trimmed(), r[i].texto(u"NOME").trimmed()});
    return itens;
}

void TPesquisaParceiro::PEscolhe(const ItemPesquisa *item) const
{
    QString &codigo = m_tipo == TipoPesquisa::Cliente ? CodClientePesquisado : CodFornecPesquisado;
    QString &nome = m_tipo == TipoPesquisa::Cliente ? NomeClientePesquisado : NomeFornecPesquisado;
    codigo = item ? item->codigo : QString();
    nome = item ? item->nome : QString();
}

void TPesquisaParceiro::PLimpaResultado(TipoPesquisa tipo)
{
    if (tipo == TipoPesquisa::Cliente) {
        CodClientePesquisado.clear();
        NomeClientePesquisado.clear();
    } else {
        CodFornecPesquisado.clear();
        NomeFornecPesquisado.clear();
    }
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
        const auto r =
            conexao.consultar(QStringLiteral("SELECT NOME FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
                              {{QStringLiteral("PCODFORNEC"), codigo}});
        if (!r.vazio()) {
            nome = r.primeira().texto(u"NOME").trimmed();
            return true;
        }
    }
    mensagem = QStringLiteral("Código do Fornecedor Não Cadastrado!");
    return false;
}

} // namespace cadastros
