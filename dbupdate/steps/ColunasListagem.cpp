#include "dbupdate/steps/ColunasListagem.h"

namespace dbupdate {

void PIncluiColunasListagem(db::Conexao &c, const QString &nomeForm,
                            std::initializer_list<ColunaListagem> colunas)
{
    for (const ColunaListagem &k : colunas) {
        if (!c.consultar(
                  QStringLiteral("SELECT 1 FROM VARCOREL WHERE NOMEFORM = :PFORM AND ORDPAD = :PORDPAD "
                                 "AND TABELA = :PTABELA AND CAMPO = :PCAMPO"),
                  {{QStringLiteral("PFORM"), nomeForm},
                   {QStringLiteral("PORDPAD"), std::int64_t(k.ordpad)},
                   {QStringLiteral("PTABELA"), QString::fromUtf8(k.tabela)},
                   {QStringLiteral("PCAMPO"), QString::fromUtf8(k.campo)}})
                 .vazio())
            continue;
        const QString padrao = k.padrao ? QStringLiteral("S") : QStringLiteral("N");
        const QString total = k.total ? QStringLiteral("S") : QStringLiteral("N");
        c.executar(QStringLiteral("INSERT INTO VARCOREL (NOMEFORM, ORDPAD, ORDEM, TABELA, CAMPO, DESCRICAO, "
                                  "TAMANHO, MASCARA, PADRAO, SELECIONADO, CALCULADO, FORMULA, TOTALCOL) "
                                  "VALUES (:PFORM, :PORDPAD, 999, :PTABELA, :PCAMPO, :PDESCRICAO, :PTAMANHO, "
                                  ":PMASCARA, :PPADRAO, 'N', 'N', '', :PTOTAL)"),
                   {{QStringLiteral("PFORM"), nomeForm},
                    {QStringLiteral("PORDPAD"), std::int64_t(k.ordpad)},
                    {QStringLiteral("PTABELA"), QString::fromUtf8(k.tabela)},
                    {QStringLiteral("PCAMPO"), QString::fromUtf8(k.campo)},
                    {QStringLiteral("PDESCRICAO"), QString::fromUtf8(k.descricao)},
                    {QStringLiteral("PTAMANHO"), std::int64_t(k.tamanho)},
                    {QStringLiteral("PMASCARA"), QString::fromUtf8(k.mascara)},
                    {QStringLiteral("PPADRAO"), padrao},
                    {QStringLiteral("PTOTAL"), total}});
    }
}

} // namespace dbupdate
