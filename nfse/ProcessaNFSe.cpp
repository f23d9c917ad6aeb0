#include "ProcessaNFSe.h"

#include "nfe/publicacao/TransmissaoNFe.h"
#include "nfe/servicos/LogNFe.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace nfse {

namespace {

DespertaPublicacaoNFSe &despertaInstalado()
{
    static DespertaPublicacaoNFSe d;
    return d;
}

// The statuses each status may be reached from (see FTransicaoPermitida).
QString origensSql(int para)
{
    QStringList de;
    for (int s = status::kGravado; s <= status::kRemovido; ++s)
        if (FTransicaoPermitida(s, para))
            de << QStringLiteral("'%1'").arg(s);
    return de.isEmpty() ? QStringLiteral("''") : de.join(QLatin1Char(','));
}

// EmTransacao: the operation in a transaction of its own (joining an open one); its failure rolled back
// and thrown with the operation's prefix. Without it the statements join the caller's and the failure is
// thrown with the prefix alone.
template <class F> void emQuadro(db::Conexao &cx, bool emTransacao, const QString &prefixo, F &&f)
{
    try {
        if (emTransacao) {
            db::Transacao t(cx);
            f();
            t.confirmar();
        } else {
            f();
        }
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(prefixo + FTextoDoErro(e));
    }
}

} // namespace

bool FTransicaoPermitida(int de, int para)
{
    using namespace status;
    if (de < kGravado || de > kRemovido || para < kGravado || para > kRemovido)
        return false;
    if (de == kCancelada || de == kRemovido)
        return de == para;
    switch (para) {
    case kGravado:
        return false;
    case kNaoRecebido:
    case kEmProcesso:
    case kComErros:
    case kProcessado:
        return de != kNFSeGravada;
    case kNFSeGravada:
        return true;
    case kCancelada:
        return de == kProcessado || de == kNFSeGravada;
    case kRemovido:
        return true;
    }
    return false;
}

QString FTextoDoErro(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    if (const auto *b = dynamic_cast<const db::ErroBanco *>(&e))
        return b->mensagem();
    return QString::fromUtf8(e.what());
}

void instalaDespertaPublicacaoNFSe(DespertaPublicacaoNFSe desperta)
{
    despertaInstalado() = std::move(desperta);
}

TClassProcessaNFSe::TClassProcessaNFSe(db::Conexao &conexao, const QString &codEmpresa)
    : m_conexao(conexao), m_codEmpresa(codEmpresa)
{
    m_log = FParametroLog();
}

QString TClassProcessaNFSe::FParametroLog()
{
    return nfe::PParamLogNFe(m_conexao, m_codEmpresa);
}

void TClassProcessaNFSe::atualizaStatus(int lote, qint64 numeroRPS, const QString &serieRPS,
                                        const QString &tipoRPS, int novo)
{
    QString sql = QStringLiteral("UPDATE LOTENFSE SET STATUS = :PSTATUS WHERE CODEMPRESA = :PCODEMPRESA AND "
                                 "LOTE = :PLOTE AND STATUS IN (%1)")
                      .arg(origensSql(novo));
    const bool umRps = numeroRPS != 0 && !serieRPS.isEmpty() && !tipoRPS.isEmpty();
    if (umRps)
        sql +=
            QStringLiteral(" AND NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS");
    db::Comando c = m_conexao.preparar(sql);
    c.bind(u"PSTATUS", QString::number(novo));
    c.bind(u"PCODEMPRESA", m_codEmpresa);
    c.bind(u"PLOTE", std::int64_t(lote));
    if (umRps) {
        c.bind(u"PNUMERORPS", QString::number(numeroRPS));
        c.bind(u"PSERIERPS", serieRPS);
        c.bind(u"PTIPORPS", tipoRPS);
    }
    c.executar();
}

void TClassProcessaNFSe::PAtualizaStatus(int lote, qint64 numeroRPS, const QString &serieRPS,
                                         const QString &tipoRPS, int novo, bool emTransacao)
{
    emQuadro(m_conexao, emTransacao, QStringLiteral("Erro ao mudar o status: "),
             [&] { atualizaStatus(lote, numeroRPS, serieRPS, tipoRPS, novo); });
}

void TClassProcessaNFSe::PGravaProtocolo(int lote, const QString &protocolo, bool emTransacao)
{
    emQuadro(m_conexao, emTransacao, QStringLiteral("Erro ao gravar protocolo do retorno: "), [&] {
        m_conexao.executar(QStringLiteral("UPDATE COMPLNFSE SET PROTOCOLO = :PPROTOCOLO WHERE CODEMPRESA = "
                                          ":PCODEMPRESA AND LOTE = :PLOTE"),
                           {{QStringLiteral("PPROTOCOLO"), protocolo},
                            {QStringLiteral("PCODEMPRESA"), m_codEmpresa},
                            {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    });
}

void TClassProcessaNFSe::PGravaListaErros(int lote, const QString &erros, bool emTransacao)
{
    emQuadro(m_conexao, emTransacao, QStringLiteral("Erro ao gravar lista de erros do retorno: "), [&] {
        m_conexao.executar(QStringLiteral("UPDATE COMPLNFSE SET LISTAERROS = :PLISTAERROS WHERE CODEMPRESA = "
                                          ":PCODEMPRESA AND LOTE = :PLOTE"),
                           {{QStringLiteral("PLISTAERROS"), erros},
                            {QStringLiteral("PCODEMPRESA"), m_codEmpresa},
                            {QStringLiteral("PLOTE"), std::int64_t(lote)}});
        atualizaStatus(lote, 0, {}, {}, status::kComErros);
    });
}

void TClassProcessaNFSe::PAtualizaRPS(const QString &numeroRPS, const QString &serieRPS,
                                      const QString &tipoRPS, const QString &codCliente,
                                      const QString &tipoDocto, const QString &codDocto,
                                      const QString &tipoPedido, const QString &codPedido,
                                      const QString &numNF, const QString &serieNF, const QString &numeroNFSe,
                                      const QString &codigoVerificacao, const QString &nfseGerada,
                                      const QString &cancelXML)
{
    const std::pair<const char *, const QString *> colunas[] = {
        {"CODCLIENTE", &codCliente}, {"TIPODOCTO", &tipoDocto},   {"CODDOCTO", &codDocto},
        {"TIPOPEDIDO", &tipoPedido}, {"CODPEDIDO", &codPedido},   {"NUMNF", &numNF},
        {"SERIENF", &serieNF},       {"NUMERONFSE", &numeroNFSe}, {"CODIGOVERIFICACAO", &codigoVerificacao},
        {"NFSEGERADA", &nfseGerada}, {"CANCELXML", &cancelXML},
    };
    QStringList sets;
    for (const auto &[coluna, valor] : colunas)
        if (!valor->isEmpty())
            sets << QString::fromLatin1(coluna) + QStringLiteral(" = :P") + QString::fromLatin1(coluna);
    if (sets.isEmpty())
        return;
    db::Comando c = m_conexao.preparar(
        QStringLiteral("UPDATE LOTENFSE SET ") + sets.join(QStringLiteral(", ")) +
        QStringLiteral(
            " WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND "
            "TIPORPS = :PTIPORPS"));
    for (const auto &[coluna, valor] : colunas)
        if (!valor->isEmpty())
            c.bind(QStringLiteral("P") + QString::fromLatin1(coluna), *valor);
    c.bind(u"PCODEMPRESA", m_codEmpresa);
    c.bind(u"PNUMERORPS", numeroRPS);
    c.bind(u"PSERIERPS", serieRPS);
    c.bind(u"PTIPORPS", tipoRPS);
    c.executar();
}

QString TClassProcessaNFSe::FProximoNumeroNFServico()
{
    // Raised first, read back from the same statement: a second workstation waits on the row.
    const QString atualiza = QStringLiteral("UPDATE NUMERNF SET NUMNFA = COALESCE(NUMNFA, 0) + 1 WHERE "
                                            "CODEMPRESA = :PCODEMPRESA RETURNING NUMNFA");
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const db::Resultado r =
            m_conexao.consultar(atualiza, {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}});
        if (!r.vazio() && !r.primeira().nulo(u"NUMNFA"))
            return shell::FZerosEsquerdaNFe(QString::number(r.primeira().inteiro(u"NUMNFA")), 8);
        try {
            m_conexao.executar(
                QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES "
                               "(:PCODEMPRESA, 0, 0, 0)"),
                {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}});
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation made the row first: count on from it.
        }
    }
    throw shell::ErroNegocio(
        QStringLiteral("Não achou o registro na tabela NumerNF para a empresa %1").arg(m_codEmpresa));
}

QString TClassProcessaNFSe::FSerieNFServico()
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT SERIEFILIAISSERVICO FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}});
    const QString s = r.vazio() ? QString() : r.primeira().texto(u"SERIEFILIAISSERVICO").trimmed();
    return s.isEmpty() ? QStringLiteral("A") : s;
}

QString TClassProcessaNFSe::FEstadoFilial()
{
    const db::Resultado r =
        m_conexao.consultar(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                            {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}});
    return r.vazio() ? QString() : r.primeira().texto(u"ESTADO").trimmed();
}

QString TClassProcessaNFSe::FNaturezaOperacao(const QString &codOper)
{
    return cadastros::FNopDaOperacao(m_conexao, codOper);
}

bool TClassProcessaNFSe::FLotePossuiDocumento(int lote)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral(
            "SELECT DISTINCT LOTE, CODDOCTO FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = "
            ":PLOTE"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    return !r.vazio() && !r.primeira().nulo(u"CODDOCTO") &&
           !r.primeira().texto(u"CODDOCTO").trimmed().isEmpty();
}

void TClassProcessaNFSe::PRemoveLoteRPS(int lote, qint64 numeroRPS, const QString &serieRPS,
                                        const QString &tipoRPS)
{
    emQuadro(m_conexao, true, QStringLiteral("Erro ao excluir Lote/RPS. Motivo: "), [&] {
        if (lote != 0) {
            atualizaStatus(lote, 0, {}, {}, status::kRemovido);
            return;
        }
        if (numeroRPS == 0 || serieRPS.isEmpty() || tipoRPS.isEmpty())
            throw shell::ErroNegocio(
                QStringLiteral("Informe ao menos um lote ou número de RPS para ser removido"));
        m_conexao.executar(
            QStringLiteral("UPDATE LOTENFSE SET STATUS = :PSTATUS WHERE CODEMPRESA = :PCODEMPRESA "
                           "AND NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = "
                           ":PTIPORPS AND STATUS IN (%1)")
                .arg(origensSql(status::kRemovido)),
            {{QStringLiteral("PSTATUS"), QString::number(status::kRemovido)},
             {QStringLiteral("PCODEMPRESA"), m_codEmpresa},
             {QStringLiteral("PNUMERORPS"), QString::number(numeroRPS)},
             {QStringLiteral("PSERIERPS"), serieRPS},
             {QStringLiteral("PTIPORPS"), tipoRPS}});
    });
}

void TClassProcessaNFSe::PForcaCancelamento(const QString &numeroNFSe, const QString &numNF,
                                            const QString &serieNF)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral(
            "SELECT LOTE, NUMERORPS, SERIERPS, TIPORPS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA "
            "AND NUMERONFSE = :PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa},
         {QStringLiteral("PNUMERONFSE"), numeroNFSe},
         {QStringLiteral("PNUMNF"), numNF},
         {QStringLiteral("PSERIENF"), serieNF}});
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral("NFS-e não encontrada ao forçar cancelamento"));
    const db::Linha &l = r.primeira();
    PAtualizaStatus(int(l.inteiro(u"LOTE")), l.texto(u"NUMERORPS").toLongLong(), l.texto(u"SERIERPS"),
                    l.texto(u"TIPORPS"), status::kCancelada, false);
    PAdicionaFilaSincronizacao(TipoSinc::tsCANCELAMENTO, m_codEmpresa, serieNF, numNF);
}

void TClassProcessaNFSe::PAdicionaFilaSincronizacao(TipoSinc tipo, const QString &codEmpresa,
                                                    const QString &serieNF, const QString &numNF)
{
    nfe::TDadosNFe dados;
    dados.PLimpa();
    dados.TipoNFe = nfe::TTipoNFe::tpNFSe;
    dados.TipoSincNFe = tipo;
    dados.SetCodEmpresa(codEmpresa);
    dados.SetNumNF(numNF);
    dados.SetSerie(serieNF);
    nfe::TClassDisponibilizaNFeWSKvz(m_conexao).PAdicionaFila(dados, false);
    PIniciaSincronizacao();
}

void TClassProcessaNFSe::PIniciaSincronizacao()
{
    if (despertaInstalado())
        despertaInstalado()(m_conexao, m_codEmpresa);
    else
        nfe::TClassTransmissaoNFeWSKvz::PIniciaTransmissao(m_conexao, m_codEmpresa, QDate::currentDate());
}

} // namespace nfse
