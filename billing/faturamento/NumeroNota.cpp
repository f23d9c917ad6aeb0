#include "NumeroNota.h"

#include "billing/digitacao/ConfiguracaoNF.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/nucleo/ErroNegocio.h"

namespace faturamento {

namespace {

QString colunaFilial(db::Conexao &conexao, const QString &codEmpresa, const QString &coluna)
{
    // `coluna` is one of two fixed names.
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT %1 AS VALOR FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA").arg(coluna),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? QString() : r.primeira().texto(u"VALOR").trimmed();
}

std::optional<std::int64_t> incrementa(db::Conexao &conexao, const QString &coluna, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "UPDATE NUMERNF SET %1 = COALESCE(%1, 0) + 1 WHERE CODEMPRESA = :PCODEMPRESA RETURNING %1 AS "
            "NUMERO")
            .arg(coluna),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (r.vazio() || r.primeira().nulo(u"NUMERO"))
        return std::nullopt;
    return r.primeira().inteiro(u"NUMERO");
}

} // namespace

bool FUsaGeradorNumNF(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 USARGENERATORNUMNF FROM PARATLM"));
    return !r.vazio() && r.primeira().texto(u"USARGENERATORNUMNF").trimmed() == QLatin1String("S");
}

ContadorNF FContadorDoLayout(const ContextoNumeracaoNF &contexto)
{
    if (contexto.emiteNFSe)
        return ContadorNF::Servico;
    return contexto.tabelaLayout.trimmed().toUpper() == QLatin1String("TABULANFD") ? ContadorNF::SerieD
                                                                                   : ContadorNF::Unica;
}

QString FProximoNumeroNF(db::Transacao &transacao, const ContextoNumeracaoNF &contexto)
{
    db::Conexao &c = transacao.conexao();
    try {
        shell::exigeTransacao(c, QStringLiteral("FProximoNumeroNF"));
        if (contexto.usaGerador && !contexto.emiteNFSe)
            return FNumeroNF(c.gerador(QStringLiteral("G_NUMNF"), 1));
        const QString coluna = FColunaContador(FContadorDoLayout(contexto));
        if (const std::optional<std::int64_t> n = incrementa(c, coluna, contexto.codEmpresa))
            return FNumeroNF(*n);
        try {
            c.executar(QStringLiteral(
                           "INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES (:PCODEMPRESA, "
                           "1, 1, 1)"),
                       {{QStringLiteral("PCODEMPRESA"), contexto.codEmpresa}});
            return FNumeroNF(1);
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation created the row first and committed it: count on from its counter.
        }
        if (const std::optional<std::int64_t> n = incrementa(c, coluna, contexto.codEmpresa))
            return FNumeroNF(*n);
        throw shell::ErroNegocio(
            QStringLiteral("Não achou o registro na tabela NumerNF para a empresa %1\rChamar suporte!")
                .arg(contexto.codEmpresa));
    } catch (const db::ErroDeadlock &) {
        throw;
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(kMsgErroNumeroNF + e.texto());
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(kMsgErroNumeroNF + e.mensagem());
    }
}

std::int64_t FPrevisaoNumeroNF(db::Conexao &conexao, const ContextoNumeracaoNF &contexto)
{
    if (contexto.usaGerador && !contexto.emiteNFSe)
        return FValorGeradorNumNF(conexao) + 1;
    const LinhaNumeracaoNF l = FLeNumeracaoNF(conexao, contexto.codEmpresa);
    return l.existe ? l.contador(FContadorDoLayout(contexto)) + 1 : 1;
}

bool FHaSaltoNumeracaoNF(db::Conexao &conexao, const ContextoNumeracaoNF &contexto, const QString &numero,
                         const QString &serie)
{
    if (contexto.emiteNFSe) {
        const QString servico =
            colunaFilial(conexao, contexto.codEmpresa, QStringLiteral("SERIEFILIAISSERVICO"));
        if (!servico.isEmpty() && servico == serie)
            return false;
    }
    const std::optional<std::int64_t> n = FLeNumeroNF(numero);
    if (!n || *n <= 1)
        return false;
    // With a generator shared by the branches the invoice before may be another branch's: only the same
    // branch and series count.
    return conexao
        .consultar(
            QStringLiteral("SELECT 1 FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                           "SERIE = :PSERIE"),
            {{QStringLiteral("PCODEMPRESA"), contexto.codEmpresa},
             {QStringLiteral("PNUMNF"), FNumeroNF(*n - 1)},
             {QStringLiteral("PSERIE"), serie}})
        .vazio();
}

bool FSaltoNumeracaoNF(db::Transacao &transacao, const shell::Sessao &sessao,
                       const ContextoNumeracaoNF &contexto, const QString &numero, const QString &serie,
                       const QString &codCliente, bool saltoLiberado)
{
    db::Conexao &c = transacao.conexao();
    if (!FHaSaltoNumeracaoNF(c, contexto, numero, serie))
        return false;
    if (!saltoLiberado)
        return true;
    shell::PGravaMovLog(c, sessao, QStringLiteral("NFSAIDC"),
                        contexto.codEmpresa + QStringLiteral("51") + numero + codCliente, QStringLiteral("I"),
                        kObsSaltoNumeracao);
    return false;
}

QString FConfereNumeroSerieD(db::Conexao &conexao, const QString &codEmpresa, const QString &serie,
                             const QString &texto, const QString &nivelAcesso, QString &numero)
{
    numero.clear();
    if (nivelAcesso.trimmed() != QLatin1String("3"))
        return kMsgSemPermissaoNumeroNF;
    const std::optional<std::int64_t> n = FLeNumeroNF(texto);
    if (!n || *n < 1)
        return kMsgValorInvalidoPonto;
    if (!conexao
             .consultar(QStringLiteral(
                            "SELECT 1 FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                            "SERIE = :PSERIE"),
                        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                         {QStringLiteral("PNUMNF"), FNumeroNF(*n)},
                         {QStringLiteral("PSERIE"), serie}})
             .vazio())
        return kMsgNotaFiscalJaExistente;
    numero = FNumeroNF(*n);
    return {};
}

void PAplicaNumeroSerieD(db::Transacao &transacao, const QString &codEmpresa, const QString &numero)
{
    db::Conexao &c = transacao.conexao();
    const std::optional<std::int64_t> n = FLeNumeroNF(numero);
    if (!n || *n < 1)
        throw shell::ErroNegocio(kMsgErroNumeroNF + kMsgValorInvalidoPonto);
    const QString atualiza =
        QStringLiteral("UPDATE NUMERNF SET NUMNFD = :PNUMNFD WHERE CODEMPRESA = :PCODEMPRESA");
    const std::int64_t anterior = *n - 1;
    if (c.executar(atualiza,
                   {{QStringLiteral("PNUMNFD"), anterior}, {QStringLiteral("PCODEMPRESA"), codEmpresa}}) > 0)
        return;
    try {
        c.executar(
            QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES (:PCODEMPRESA, 0, "
                           ":PNUMNFD, 0)"),
            {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PNUMNFD"), anterior}});
    } catch (const db::ErroChaveDuplicada &) {
        c.executar(atualiza,
                   {{QStringLiteral("PNUMNFD"), anterior}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    }
}

QString FCodDoctoNF(const QString &tipoDoctoNf, const QString &tipoDoctoNfS, const QString &tpOperacao,
                    const QString &numero)
{
    const QString tipo = tpOperacao.trimmed() == QLatin1String("1") && !tipoDoctoNfS.trimmed().isEmpty()
                             ? tipoDoctoNfS.trimmed()
                             : tipoDoctoNf.trimmed();
    return tipo + u'/' + numero;
}

std::optional<EscolhaTipoNota> FEscolheTipoNota(db::Conexao &conexao, const QString &codEmpresa, bool serieD,
                                                bool emiteNFSe)
{
    if (emiteNFSe)
        return std::nullopt;
    EscolhaTipoNota e;
    if (serieD) {
        e.serie = QStringLiteral("D");
        e.numeroHabilitado = true;
        e.numeroProposto = FNumeroNF(FLeNumeracaoNF(conexao, codEmpresa).numNfd + 1);
        return e;
    }
    const QString propria = colunaFilial(conexao, codEmpresa, QStringLiteral("SERIEFILIAIS"));
    e.serie = propria.isEmpty() ? QStringLiteral("U") : propria;
    return e;
}

EscolhaTabuladorNF PSelecionaTabuladorNF(db::Conexao &conexao, const QString &codEmpresa,
                                         bool tipoNotaHabilitado, bool serieD, const QString &tabelaAtual,
                                         const QString &serieAtual)
{
    EscolhaTabuladorNF e{tabelaAtual, serieAtual, {}};
    if (!tipoNotaHabilitado)
        return e;
    const db::Resultado proprias = conexao.consultar(
        QStringLiteral(
            "SELECT COUNT(*) AS N FROM TABULANFEMP WHERE CODEMPRESA = :PCODEMPRESA AND FIXO = 'N' AND "
            "SELECIONADO_IMPRESSO = 'S'"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    const QString unica =
        proprias.primeira().inteiro(u"N") > 0 ? QStringLiteral("TABULANFEMP") : QStringLiteral("TABULANF");
    e.tabela = unica;
    if (!serieD)
        return e;
    const QString fimAviso = QStringLiteral("O Sistema irá imprimir como Nota Fiscal Única.");
    try {
        if (!conexao.consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM TABULANFD")).vazio()) {
            e.tabela = QStringLiteral("TABULANFD");
            e.serie = QStringLiteral("D");
            return e;
        }
        e.aviso = QStringLiteral(
            "Não existe registro na tabela de nota fiscal série D!\rO sistema irá imprimir como "
            "nota fiscal única.");
    } catch (const db::ErroObjetoInexistente &) {
        e.aviso = QStringLiteral(
            "Atenção: A tabela 'TabulaNFD' não existe!\rO Sistema irá imprimir como Nota Fiscal "
            "Única.");
    } catch (const db::ErroBanco &x) {
        e.aviso = QStringLiteral("Atenção: Ocorreu o seguinte erro ao abrir a tabela 'TabulaNFD':\r") +
                  x.mensagem() + u'\r' + fimAviso;
    }
    const QString propria = colunaFilial(conexao, codEmpresa, QStringLiteral("SERIEFILIAIS"));
    e.serie = propria.isEmpty() ? QStringLiteral("U") : propria;
    return e;
}

} // namespace faturamento
