#include "stock/PrecosEspeciais.h"

#include "shell/texto/Funcoes.h"

#include <array>

namespace estoque {

namespace {

QString gradeDaConsulta(const QString &codGrade)
{
    if (codGrade.isEmpty() || codGrade.size() >= 4)
        return codGrade;
    return QStringLiteral("%1").arg(shell::textoParaInteiro(codGrade), 4, 10, QLatin1Char('0'));
}

} // namespace

db::Comando FConsultaPrecoEspecial(db::Conexao &conexao)
{
    return conexao.preparar(
        QStringLiteral("SELECT * FROM PRECOSESPECIAIS WHERE CODPROD = :PCODPROD "
                       "AND CODCLIENTE_STATUS = :PCODCLIENTESTATUS "
                       "AND :PDATA BETWEEN DATAINICIAL AND DATAFINAL AND CODGRADE = :PCODGRADE"));
}

Decimal FPrecoEspecial(db::Comando &consulta, const ChavesPrecoEspecial &chaves)
{
    const std::optional<db::Linha> linha = FLinhaPrecoEspecial(consulta, chaves);
    return linha ? linha->decimal(u"PRECO") : Decimal();
}

std::optional<db::Linha> FLinhaPrecoEspecial(db::Comando &consulta, const ChavesPrecoEspecial &chaves)
{
    const QString grade = gradeDaConsulta(chaves.codGrade);
    const std::array<QString, 4> clientes{
        chaves.codCliente, QStringLiteral("CLCLI") + chaves.codClasseCliente,
        QStringLiteral("TVEN") + chaves.codTipoVenda, QStringLiteral("ZZZZZZZZ")};
    for (const QString &cliente : clientes) {
        consulta.bind(u"PCODPROD", chaves.codProd)
            .bind(u"PCODCLIENTESTATUS", cliente)
            .bind(u"PDATA", chaves.data)
            .bind(u"PCODGRADE", grade);
        const db::Resultado r = consulta.executar();
        if (!r.vazio())
            return r.primeira();
    }
    return std::nullopt;
}

Decimal FValorSubstTribUnitario(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNF,
                                const QString &codFornec, const QString &codProd,
                                const QString &tipoControleSubst)
{
    const QString valor =
        tipoControleSubst == QLatin1String("2") ? QStringLiteral("SUM") : QStringLiteral("AVG");
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT COALESCE(%1(VALORSUBSTRIB) / SUM(QUANTIDADE), 0) AS VALORSUBSTRIB FROM NFENTRI "
            "WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD AND CODFORNEC = :PCODFORNEC "
            "AND NUMERONF = :PNUMERONF")
            .arg(valor),
        {{QStringLiteral("PCODEMPRESA"), shell::FZeroEsquerda(codEmpresa, 2)},
         {QStringLiteral("PCODPROD"), shell::FZeroEsquerda(codProd, 6)},
         {QStringLiteral("PCODFORNEC"), shell::FZeroEsquerda(codFornec, 6)},
         {QStringLiteral("PNUMERONF"), numeroNF}});
    return r.primeira().decimal(u"VALORSUBSTRIB");
}

Decimal FValorSTForaNFUnitario(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNF,
                               const QString &codFornec, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT COALESCE(AVG(S.VALORSTFORANF) / SUM(I.QUANTIDADE), 0) AS VALORSTFORANF "
            "FROM NFENTRIICMSST S INNER JOIN NFENTRI I ON I.CODEMPRESA = S.CODEMPRESA "
            "AND I.CODFORNEC = S.CODFORNEC AND I.CODPROD = S.CODPROD AND I.NUMERONF = S.NUMERONF "
            "WHERE S.CODEMPRESA = :PCODEMPRESA AND S.CODPROD = :PCODPROD AND S.CODFORNEC = :PCODFORNEC "
            "AND S.NUMERONF = :PNUMERONF"),
        {{QStringLiteral("PCODEMPRESA"), shell::FZeroEsquerda(codEmpresa, 2)},
         {QStringLiteral("PCODPROD"), shell::FZeroEsquerda(codProd, 6)},
         {QStringLiteral("PCODFORNEC"), shell::FZeroEsquerda(codFornec, 6)},
         {QStringLiteral("PNUMERONF"), numeroNF}});
    return r.primeira().decimal(u"VALORSTFORANF");
}

} // namespace estoque
