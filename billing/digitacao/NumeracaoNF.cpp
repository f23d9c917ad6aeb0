#include "NumeracaoNF.h"

#include "shell/financeiro/Auditoria.h"
#include "shell/nucleo/ErroNegocio.h"

namespace faturamento {

namespace {

QString serieServico(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT SERIEFILIAISSERVICO FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    const QString serie = r.vazio() ? QString() : r.primeira().texto(u"SERIEFILIAISSERVICO").trimmed();
    return serie.isEmpty() ? QStringLiteral("A") : serie;
}

// Refuses a number below the highest invoice issued in its series.
void confereMaior(db::Conexao &conexao, const QString &codEmpresa, const QString &serie, std::int64_t numero,
                  const QString &campo)
{
    const std::optional<std::int64_t> maior = FMaiorNumeroNF(conexao, codEmpresa, serie);
    if (maior && *maior > numero)
        throw shell::ErroNegocio(
            QStringLiteral("%1: a nota fiscal %2 da série %3 já foi emitida; o número não "
                           "pode ficar abaixo dela.")
                .arg(campo, FNumeroNF(*maior), serie));
}

} // namespace

QString FColunaContador(ContadorNF contador)
{
    switch (contador) {
    case ContadorNF::SerieD:
        return QStringLiteral("NUMNFD");
    case ContadorNF::Servico:
        return QStringLiteral("NUMNFA");
    case ContadorNF::Unica:
        break;
    }
    return QStringLiteral("NUMNF");
}

std::int64_t LinhaNumeracaoNF::contador(ContadorNF c) const
{
    switch (c) {
    case ContadorNF::SerieD:
        return numNfd;
    case ContadorNF::Servico:
        return numNfa;
    case ContadorNF::Unica:
        break;
    }
    return numNf;
}

LinhaNumeracaoNF FLeNumeracaoNF(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT NUMNF, NUMNFD, NUMNFA FROM NUMERNF WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    LinhaNumeracaoNF l;
    if (r.vazio())
        return l;
    const db::Linha &x = r.primeira();
    l.existe = true;
    l.numNf = x.nulo(u"NUMNF") ? 0 : x.inteiro(u"NUMNF");
    l.numNfd = x.nulo(u"NUMNFD") ? 0 : x.inteiro(u"NUMNFD");
    l.numNfa = x.nulo(u"NUMNFA") ? 0 : x.inteiro(u"NUMNFA");
    return l;
}

QString FNumeroNF(std::int64_t numero)
{
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
}

std::optional<std::int64_t> FLeNumeroNF(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 8)
        return std::nullopt;
    for (QChar ch : t)
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    return t.toLongLong();
}

QString FSerieDaFilial(db::Conexao &conexao, const QString &codEmpresa, const QString &serie)
{
    if (serie == QLatin1String("D"))
        return serie;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT SERIEFILIAIS FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    const QString propria = r.vazio() ? QString() : r.primeira().texto(u"SERIEFILIAIS").trimmed();
    return propria.isEmpty() ? serie : propria;
}

bool FExisteNFNumero(db::Conexao &conexao, const QString &codEmpresa, const QString &serie,
                     std::int64_t numero)
{
    if (numero < 0 || numero > kMaiorNumeroNF)
        return false;
    return !conexao
                .consultar(QStringLiteral(
                               "SELECT 1 FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                               "AND SERIE = :PSERIE"),
                           {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                            {QStringLiteral("PNUMNF"), FNumeroNF(numero)},
                            {QStringLiteral("PSERIE"), FSerieDaFilial(conexao, codEmpresa, serie)}})
                .vazio();
}

std::optional<std::int64_t> FMaiorNumeroNF(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &serie)
{
    // Numbers are stored zero-padded to 8, so the text order is the numbers' order.
    const db::Resultado r =
        codEmpresa.isEmpty()
            ? conexao.consultar(
                  QStringLiteral("SELECT MAX(NUMNF) AS MAIOR FROM NFSAIDC WHERE SERIE = :PSERIE"),
                  {{QStringLiteral("PSERIE"), serie}})
            : conexao.consultar(
                  QStringLiteral("SELECT MAX(NUMNF) AS MAIOR FROM NFSAIDC WHERE CODEMPRESA = "
                                 ":PCODEMPRESA AND SERIE = :PSERIE"),
                  {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PSERIE"), serie}});
    if (r.vazio() || r.primeira().nulo(u"MAIOR"))
        return std::nullopt;
    return FLeNumeroNF(r.primeira().texto(u"MAIOR"));
}

std::int64_t FValorGeradorNumNF(db::Conexao &conexao)
{
    return conexao.gerador(QStringLiteral("G_NUMNF"), 0);
}

QString FComandoGeradorNumNF(std::int64_t valor)
{
    if (valor < 0 || valor > kMaiorNumeroNF)
        throw shell::ErroNegocio(QStringLiteral("Número de nota fiscal inválido: %1.").arg(valor));
    return QStringLiteral("ALTER SEQUENCE G_NUMNF RESTART WITH %1").arg(valor);
}

void PGravaNumeracaoNF(db::Conexao &conexao, const shell::Sessao &sessao,
                       const AlteracaoNumeracaoNF &alteracao)
{
    const QString empresa = sessao.CodEmpresaAtual;
    const QString comandoGerador = FComandoGeradorNumNF(alteracao.numNf);
    for (const std::optional<std::int64_t> &n : {alteracao.numNfa, alteracao.numNfd})
        if (n && (*n < 0 || *n > kMaiorNumeroNF))
            throw shell::ErroNegocio(QStringLiteral("Número de nota fiscal inválido: %1.").arg(*n));
    db::Transacao t(conexao);
    // The row first, so that an invoicing of the branch waits until this commits.
    const bool existe = conexao.executar(QStringLiteral("UPDATE NUMERNF SET CODEMPRESA = CODEMPRESA WHERE "
                                                        "CODEMPRESA = :PCODEMPRESA"),
                                         {{QStringLiteral("PCODEMPRESA"), empresa}}) > 0;
    const QString unica = FSerieDaFilial(conexao, empresa, QStringLiteral("U"));
    confereMaior(conexao, alteracao.usaGerador ? QString() : empresa, unica, alteracao.numNf,
                 QStringLiteral("Número NF única"));
    if (alteracao.numNfa)
        confereMaior(conexao, empresa, serieServico(conexao, empresa), *alteracao.numNfa,
                     QStringLiteral("Número NF Serviço"));
    if (alteracao.numNfd)
        confereMaior(conexao, empresa, QStringLiteral("D"), *alteracao.numNfd,
                     QStringLiteral("Número NF série D"));
    auto opcional = [](const std::optional<std::int64_t> &n) { return n ? db::Valor(*n) : db::Valor(); };
    if (existe) {
        // Only the counters shown are written; the statement's text comes from these fixed names alone.
        QString sets = QStringLiteral("NUMNF = :PNUMNF");
        if (alteracao.numNfa)
            sets += QStringLiteral(", NUMNFA = :PNUMNFA");
        if (alteracao.numNfd)
            sets += QStringLiteral(", NUMNFD = :PNUMNFD");
        db::Comando u = conexao.preparar(
            QStringLiteral("UPDATE NUMERNF SET %1 WHERE CODEMPRESA = :PCODEMPRESA").arg(sets));
        u.bind(u"PNUMNF", alteracao.numNf).bind(u"PCODEMPRESA", empresa);
        if (alteracao.numNfa)
            u.bind(u"PNUMNFA", *alteracao.numNfa);
        if (alteracao.numNfd)
            u.bind(u"PNUMNFD", *alteracao.numNfd);
        u.executar();
    } else {
        conexao.executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES "
                                        "(:PCODEMPRESA, :PNUMNF, :PNUMNFA, :PNUMNFD)"),
                         {{QStringLiteral("PCODEMPRESA"), empresa},
                          {QStringLiteral("PNUMNF"), alteracao.numNf},
                          {QStringLiteral("PNUMNFA"), opcional(alteracao.numNfa)},
                          {QStringLiteral("PNUMNFD"), opcional(alteracao.numNfd)}});
    }
    if (alteracao.geradorAoAbrir > 0 && alteracao.numNf != alteracao.geradorAoAbrir)
        shell::PGravaMovLog(conexao, sessao, QStringLiteral("G_NUMNF"),
                            QStringLiteral("Old:%1;New:%2;Dif:%3")
                                .arg(alteracao.geradorAoAbrir)
                                .arg(alteracao.numNf)
                                .arg(alteracao.numNf - alteracao.geradorAoAbrir),
                            QStringLiteral("A"));
    conexao.executarDireto(comandoGerador);
    t.confirmar();
}

} // namespace faturamento
