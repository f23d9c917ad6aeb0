#include "billing/regras/OperacaoRegras.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/db/TextosLinha.h"

namespace faturamento {

OperacaoRegras FOperacaoRegras(const QHash<QString, QString> &colunas)
{
    const auto col = [&](const char *nome) { return colunas.value(QString::fromLatin1(nome)).trimmed(); };
    const auto sim = [&](const char *nome) { return col(nome) == QLatin1String("S"); };
    OperacaoRegras o;
    o.codOper = col("CODOPER");
    o.tpOperacao = col("TPOPERACAO");
    o.icms = col("ICMS");
    o.nop = colunas.value(QStringLiteral("NOP"));
    o.nop2 = colunas.value(QStringLiteral("NOP2"));
    o.nfeAjuste = col("NFEAJUSTE");
    o.ipi = sim("IPI");
    o.devCmp = sim("DEVCMP");
    o.devVenda = sim("DEVVENDA");
    o.isencaoIss = sim("ISENCAOISS");
    o.faturamentoConsignacao = sim("FATURAMENTOCONSIGNACAO");
    o.devConsig = sim("DEVCONSIG");
    o.devConsigNaoVend = sim("DEVCONSIGNAOVEND");
    o.atualizaEstoque = sim("ATUALEST");
    if (colunas.contains(QStringLiteral("USASUSNF")))
        o.usaSusNf = col("USASUSNF");
    return o;
}

std::optional<db::Linha> FLinhaOperacao(db::Conexao &conexao, const QString &codOper)
{
    const QString codigo = codOper.trimmed();
    if (codigo.isEmpty())
        return std::nullopt;
    const db::Resultado r = cadastros::FOperacoesEntradaNf(conexao, {codigo});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

} // namespace faturamento
