#include "clients/ConfCredito.h"

#include "shell/nucleo/ErroNegocio.h"

namespace clientes {

namespace {

bool contaValida(db::Conexao &conexao, const QString &conta, const QString &dc)
{
    return conta.trimmed().size() == 7 &&
           !conexao
                .consultar(QStringLiteral("SELECT 1 FROM PCONTAS WHERE CONTACX = :PC AND DC = :PDC"),
                           {{QStringLiteral("PC"), conta.trimmed()}, {QStringLiteral("PDC"), dc}})
                .vazio();
}

// The single-row table's columns, its row made when it has none.
void gravaParametro(db::Conexao &conexao, const QString &tabela, const QString &atribuicoes,
                    const QString &colunas, const QString &valores, db::ListaParametros parametros)
{
    if (conexao.executar(QStringLiteral("UPDATE %1 SET %2").arg(tabela, atribuicoes), parametros) == 0)
        conexao.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas, valores),
                         parametros);
}

} // namespace

std::vector<ContaCaixaCredito> FContasAnaliticas(db::Conexao &conexao, const QString &dc)
{
    std::vector<ContaCaixaCredito> v;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE CONTACX LIKE '_______' AND "
                            "DC = :PDC ORDER BY DESCRICAO"),
             {{QStringLiteral("PDC"), dc}}))
        v.push_back({l.texto(u"CONTACX"), l.texto(u"DESCRICAO")});
    return v;
}

bool FContaDebitoValida(db::Conexao &conexao, const QString &conta)
{
    return contaValida(conexao, conta, QStringLiteral("D"));
}

bool FContaCreditoValida(db::Conexao &conexao, const QString &conta)
{
    return contaValida(conexao, conta, QStringLiteral("C"));
}

QString FValidaContaInclusao(db::Conexao &conexao, const QString &conta)
{
    if (conta.trimmed().isEmpty() || FContaDebitoValida(conexao, conta))
        return {};
    return QStringLiteral(
        "A conta de Inclusão de baixa de credito é inválida! \rConta Caixa deve ser Analítica de Débito.");
}

QString FValidaContaExclusao(db::Conexao &conexao, const QString &conta)
{
    if (conta.trimmed().isEmpty() || FContaCreditoValida(conexao, conta))
        return {};
    return QStringLiteral(
        "A Conta Caixa para exclusão é inválida! \rConta Caixa deve ser Analítica de Crédito.");
}

void PGravaConfiguracaoCredito(db::Conexao &conexao, const ConfiguracaoCredito &c)
{
    if (const QString m = FValidaContaInclusao(conexao, c.contaInclui); !m.isEmpty())
        throw shell::ErroNegocio(m);
    if (const QString m = FValidaContaExclusao(conexao, c.contaExclui); !m.isEmpty())
        throw shell::ErroNegocio(m);
    const QString inclui = c.contaInclui.trimmed(), exclui = c.contaExclui.trimmed();
    if (inclui.isEmpty() != exclui.isEmpty())
        throw shell::ErroNegocio(QStringLiteral("Não é possivel informar apenas uma Conta Caixa"));
    db::Transacao t(conexao);
    try {
        gravaParametro(
            conexao, QStringLiteral("PARAFAT"), QStringLiteral("IMPRIMECREDITOFAT = :PIMPRIME"),
            QStringLiteral("IMPRIMECREDITOFAT"), QStringLiteral(":PIMPRIME"),
            {{QStringLiteral("PIMPRIME"), c.imprimeCredito ? QStringLiteral("S") : QStringLiteral("N")}});
        gravaParametro(
            conexao, QStringLiteral("PARACXA"),
            QStringLiteral("CONTAINCLUIBAIXACREDITO = :PCONTA1, CONTAEXCLUIBAIXACREDITO = :PCONTA2"),
            QStringLiteral("CONTAINCLUIBAIXACREDITO, CONTAEXCLUIBAIXACREDITO"),
            QStringLiteral(":PCONTA1, :PCONTA2"),
            {{QStringLiteral("PCONTA1"), inclui}, {QStringLiteral("PCONTA2"), exclui}});
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e);
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a gravação das configurações:\r") +
                                 (n ? n->texto() : QString::fromStdString(e.what())));
    }
}

} // namespace clientes
