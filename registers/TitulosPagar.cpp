#include "registers/TitulosPagar.h"

#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"

namespace cadastros {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

std::vector<TituloPagar> FTitulosDoNumOrd(db::Conexao &conexao, const QString &numOrd)
{
    std::vector<TituloPagar> titulos;
    if (numOrd.trimmed().isEmpty())
        return titulos;
    const db::Resultado r = conexao.consultar(S("SELECT CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, CODPROJ, "
                                                "VALORDOCTO, DT_EMISSAO, DT_VENCIMENTO, "
                                                "CENTROCUSTO, CONTACXA, HISTORICO FROM DOCUPAG WHERE NUMORD "
                                                "= :N ORDER BY CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC"),
                                              {{S("N"), numOrd.trimmed()}});
    for (const db::Linha &l : r)
        titulos.push_back({l.texto(u"CODEMPRESA").trimmed(), l.texto(u"TIPODOCTO").trimmed(),
                           l.texto(u"CODDOCTO").trimmed(), l.texto(u"CODFORNEC").trimmed(),
                           l.nulo(u"CODPROJ") ? 0 : l.inteiro(u"CODPROJ"), l.decimal(u"VALORDOCTO"),
                           l.data(u"DT_EMISSAO"), l.data(u"DT_VENCIMENTO"), l.texto(u"CENTROCUSTO").trimmed(),
                           l.texto(u"CONTACXA").trimmed(), l.texto(u"HISTORICO").trimmed()});
    return titulos;
}

bool FTituloLiquidadoNumOrd(db::Conexao &conexao, const QString &numOrd)
{
    if (numOrd.trimmed().isEmpty())
        return false;
    return !conexao
                .consultar(
                    S("SELECT FIRST 1 1 AS N FROM DOCUPAG WHERE NUMORD = :N AND SITUACAO IN ('2', '3')"),
                    {{S("N"), numOrd.trimmed()}})
                .vazio();
}

bool FExisteTituloPagar(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                        const QString &codDocto, const QString &codFornec)
{
    return !conexao
                .consultar(
                    S("SELECT FIRST 1 1 AS N FROM DOCUPAG WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND "
                      "CODDOCTO = :D AND CODFORNEC = :F"),
                    {{S("E"), codEmpresa}, {S("T"), tipoDocto}, {S("D"), codDocto}, {S("F"), codFornec}})
                .vazio();
}

QStringList FTitulosPagarExistentes(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                                    const QString &codFornec, const QStringList &documentos)
{
    QStringList achados;
    for (const QString &d : documentos)
        if (FExisteTituloPagar(conexao, codEmpresa, tipoDocto, d, codFornec))
            achados << d;
    return achados;
}

Decimal FTotalPagarAVista(db::Conexao &conexao, const QString &numOrd)
{
    if (numOrd.trimmed().isEmpty())
        return {};
    const db::Resultado r =
        conexao.consultar(S("SELECT COALESCE(SUM(VALORDOCTO), 0) AS TOTAL FROM DOCUPAG WHERE NUMORD = :N AND "
                            "DT_EMISSAO = DT_VENCIMENTO"),
                          {{S("N"), numOrd.trimmed()}});
    return r.primeira().decimal(u"TOTAL");
}

void PExcluiTitulosNumOrd(db::Conexao &conexao, const shell::Sessao &sessao, const QString &numOrd,
                          const std::function<bool(const TituloPagar &)> &manter)
{
    shell::exigeTransacao(conexao, S("PExcluiTitulosNumOrd"));
    if (numOrd.trimmed().isEmpty())
        return;
    if (FTituloLiquidadoNumOrd(conexao, numOrd))
        throw shell::ErroNegocio(kMsgTitulosLiquidados);
    const bool log = shell::FUsarLog(conexao);
    const bool integra = sessao.UsarIntegracao && shell::FParametroSim(conexao, "PARAINT", "IMPCONTASPAGAR");
    for (const TituloPagar &t : FTitulosDoNumOrd(conexao, numOrd)) {
        if (manter && manter(t))
            continue;
        if (log)
            shell::PGravaMovLog(conexao, sessao, S("DOCUPAG"),
                                t.codEmpresa + t.tipoDocto + t.codDocto + t.codFornec, S("E"));
        if (integra)
            shell::PGravaMvInteg(conexao, S("DOCUPAG"),
                                 sessao.CodEmpresaAtual + u';' + t.tipoDocto + u';' + t.codDocto + u';' +
                                     t.codFornec,
                                 S("E"), {}, S("DOCUPAG"));
        const std::initializer_list<std::pair<QString, db::Valor>> chave = {
            {S("E"), t.codEmpresa}, {S("T"), t.tipoDocto}, {S("D"), t.codDocto}, {S("F"), t.codFornec}};
        conexao.executar(
            S("DELETE FROM MOVIPAG WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D AND "
              "CODFORNEC = :F"),
            chave);
        conexao.executar(
            S("DELETE FROM DOCUPAG WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D AND "
              "CODFORNEC = :F"),
            chave);
    }
}

std::optional<bool> FPrazoAVista(db::Conexao &conexao, const QString &codPrazo)
{
    if (codPrazo.trimmed().isEmpty())
        return std::nullopt;
    QString colunas;
    for (int i = 1; i <= 13; ++i)
        colunas += (i > 1 ? S(", ") : QString()) + S("COALESCE(PRAZO%1, 0)").arg(i);
    const db::Resultado r =
        conexao.consultar(S("SELECT MAXVALUE(%1) AS MAIOR FROM CONDPAG WHERE CODPRAZO = :P").arg(colunas),
                          {{S("P"), codPrazo.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().inteiro(u"MAIOR") <= 0;
}

} // namespace cadastros
