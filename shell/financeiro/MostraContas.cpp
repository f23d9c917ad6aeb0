#include "shell/financeiro/MostraContas.h"

namespace shell {

QString FTextoNatureza(const QString &natureza)
{
    const QString l = natureza.left(1);
    if (l == QLatin1String("C"))
        return QStringLiteral("Crédito");
    if (l == QLatin1String("D"))
        return QStringLiteral("Débito");
    if (l == QLatin1String("I"))
        return QStringLiteral("Indiferente");
    return {};
}

QString FSqlContas(const FiltroContas &f, bool contasPorFilial)
{
    QStringList linhas{QStringLiteral("Select * From ContaCt")};
    auto condicao = [&](const QString &c) {
        linhas << (linhas.size() == 1 ? QStringLiteral("Where") : QStringLiteral("And")) + c;
    };
    if (contasPorFilial)
        condicao(QStringLiteral(" (CodEmpresa = :PCODEMPRESA)"));
    auto natureza = [&](const QString &coluna, const QString &n) {
        if (n == QLatin1String("C") || n == QLatin1String("D"))
            condicao(QStringLiteral(" (%1 In ('%2','I'))").arg(coluna, n));
        else if (n == QLatin1String("I"))
            condicao(QStringLiteral(" (%1 = 'I')").arg(coluna));
    };
    natureza(QStringLiteral("NatLancamentos"), f.NatLancamentos);
    natureza(QStringLiteral("NatSaldo"), f.NatSaldo);
    if (!f.MostraSinteticas)
        condicao(QStringLiteral(" (AnalSint = 'A')"));
    if (f.Ordem == 0)
        linhas << QStringLiteral("Order By ContaAnal");
    else if (f.Ordem == 1)
        linhas << QStringLiteral("Order By ContaRedu");
    else if (f.Ordem == 2)
        linhas << (contasPorFilial ? QStringLiteral("Order By Descricao")
                                   : QStringLiteral("Order By Descricao, CodEmpresa"));
    return linhas.join(QLatin1Char('\n'));
}

QString FTituloContas(const QString &n)
{
    if (n == QLatin1String("C"))
        return QStringLiteral("Mostra Contas Crédito");
    if (n == QLatin1String("D"))
        return QStringLiteral("Mostra Contas Débito");
    if (n == QLatin1String("I"))
        return QStringLiteral("Mostra Contas Indiferentes");
    return QStringLiteral("Mostra Contas");
}

QString FMensagemSemContas(const QString &n, bool porFilial)
{
    if (porFilial) {
        if (n == QLatin1String("C"))
            return QStringLiteral("Não localizou nenhuma Conta de Crédito na Empresa atual !");
        if (n == QLatin1String("D"))
            return QStringLiteral("Não localizou nenhuma Conta de Débito na Empresa atual !");
        return QStringLiteral("Não localizou nenhuma Conta foi na Empresa atual !");
    }
    if (n == QLatin1String("C"))
        return QStringLiteral("Não localizou nenhuma Conta de Crédito !");
    if (n == QLatin1String("D"))
        return QStringLiteral("Não localizou nenhuma Conta de Débito !");
    return QStringLiteral("Não localizou nenhuma Conta !");
}

std::vector<ContaContabil> FListaContas(db::Conexao &conexao, const Sessao &sessao, const FiltroContas &f,
                                        bool contasPorFilial)
{
    auto cmd = conexao.preparar(FSqlContas(f, contasPorFilial));
    if (contasPorFilial)
        cmd.bind(u"PCODEMPRESA", f.CodEmpresa.isEmpty() ? sessao.CodEmpresaAtual : f.CodEmpresa.left(2));
    std::vector<ContaContabil> r;
    for (const db::Linha &l : cmd.executar())
        r.push_back({l.texto(u"CONTAANAL").trimmed(), int(l.inteiro(u"CONTAREDU")),
                     l.texto(u"DESCRICAO").trimmed(), FTextoNatureza(l.texto(u"NATLANCAMENTOS")),
                     FTextoNatureza(l.texto(u"NATSALDO")), int(l.inteiro(u"GRAU")),
                     l.texto(u"CODEMPRESA").trimmed()});
    return r;
}

} // namespace shell
