#include "FuncoesEntrega.h"

#include "deliveries/MensagensEntregas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <QDate>
#include <QTime>

namespace entregas {

namespace {

db::Valor dataMov(const shell::Sessao &sessao)
{
    const QDate d = sessao.dataMovimento();
    return d.isValid() ? db::Valor(d) : db::Valor(QDate::currentDate());
}

} // namespace

std::int64_t FIdEntregaC(db::Conexao &conexao, const QString &documento, const QString &tipo,
                         const QString &codEmpresa)
{
    const auto r =
        conexao.consultar(QStringLiteral("SELECT IDENTREGAC FROM ENTREGAC WHERE DOCUMENTO = :PDOCUMENTO "
                                         "AND TIPO = :PTIPO AND CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PDOCUMENTO"), documento},
                           {QStringLiteral("PTIPO"), tipo},
                           {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? 0 : r.primeira().inteiro(u"IDENTREGAC");
}

void PLiberaEntrega(db::Conexao &conexao, shell::Sessao sessao, const QString &codEmpresa,
                    const QString &documento, const QString &tipo)
{
    try {
        const std::int64_t id = FIdEntregaC(conexao, documento, tipo, codEmpresa);
        const QString hora = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        db::Transacao t(conexao);
        conexao.executar(
            QStringLiteral("UPDATE ENTREGAC SET LIBERADOPARAENTREGA = :PLIBERADOPARAENTREGA "
                           "WHERE DOCUMENTO = :PDOCUMENTO AND CODEMPRESA = :PCODEMPRESA AND TIPO = :PTIPO"),
            {{QStringLiteral("PLIBERADOPARAENTREGA"), dataMov(sessao)},
             {QStringLiteral("PDOCUMENTO"), documento},
             {QStringLiteral("PCODEMPRESA"), codEmpresa},
             {QStringLiteral("PTIPO"), tipo}});
        const struct
        {
            const char *condicao, *status;
        } passos[] = {{"(TIPOENTREGA IS NULL OR TIPOENTREGA NOT IN ('E', 'L', 'C', 'D'))", "01"},
                      {"TIPOENTREGA = 'E'", "02"},
                      {"TIPOENTREGA = 'L'", "10"},
                      {"TIPOENTREGA = 'C'", "11"}};
        for (const auto &p : passos)
            conexao.executar(
                QStringLiteral("UPDATE ENTREGAI SET STATUS = :PSTATUS, DATAINICIOSTATUS = "
                               ":PDATAINICIOSTATUS, HORAINICIOSTATUS = :PHORAINICIOSTATUS "
                               "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA AND ") +
                    QLatin1String(p.condicao),
                {{QStringLiteral("PSTATUS"), QString::fromLatin1(p.status)},
                 {QStringLiteral("PDATAINICIOSTATUS"), dataMov(sessao)},
                 {QStringLiteral("PHORAINICIOSTATUS"), hora},
                 {QStringLiteral("PIDENTREGAC"), id},
                 {QStringLiteral("PCODEMPRESA"), codEmpresa}});
        // An "L" item picked up at the document's own branch is an ordinary pick-up.
        conexao.executar(QStringLiteral("UPDATE ENTREGAI SET TIPOENTREGA = 'R', STATUS = '01' "
                                        "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA "
                                        "AND TIPOENTREGA = 'L' AND FILIALRETIRADA = :PCODEMPRESA"),
                         {{QStringLiteral("PIDENTREGAC"), id}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
        t.confirmar();
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(QStringLiteral("Erro ao liberar a entrega!\r") +
                                 QString::fromUtf8(e.what()));
    }
}

bool FItensEmEntrega(db::Conexao &conexao, std::int64_t idEntregaC, const QString &codEmpresa)
{
    const auto r = conexao.consultar(
        QStringLiteral(
            "SELECT COUNT(*) AS EMENTREGA FROM ENTREGAI WHERE IDENTREGAC = :PIDENTREGAC "
            "AND CODEMPRESA = :PCODEMPRESA AND STATUS NOT IN ('01', '02', '10', '11', '12', '13')"),
        {{QStringLiteral("PIDENTREGAC"), idEntregaC}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.primeira().inteiro(u"EMENTREGA") > 0;
}

int FLimpaStatusEntrega(db::Conexao &conexao, std::int64_t idEntregaC, const QString &codEmpresa)
{
    try {
        db::Transacao t(conexao);
        conexao.executar(
            QStringLiteral("UPDATE ENTREGAC SET LIBERADOPARAENTREGA = NULL "
                           "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA"),
            {{QStringLiteral("PIDENTREGAC"), idEntregaC}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
        conexao.executar(
            QStringLiteral("UPDATE ENTREGAI SET STATUS = NULL, DATAINICIOSTATUS = NULL, "
                           "HORAINICIOSTATUS = NULL, DATAENTREGA = NULL "
                           "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA"),
            {{QStringLiteral("PIDENTREGAC"), idEntregaC}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
        t.confirmar();
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro ao cancelar a entrega. ") +
                                 QString::fromUtf8(e.what()));
    }
    return 1;
}

int FCancelaEntrega(db::Conexao &conexao, const QString &documento, const QString &tipo,
                    const QString &codEmpresa)
{
    const std::int64_t id = FIdEntregaC(conexao, documento, tipo, codEmpresa);
    if (FItensEmEntrega(conexao, id, codEmpresa))
        return 0;
    return FLimpaStatusEntrega(conexao, id, codEmpresa);
}

bool FNFSemItensEntrega(db::Conexao &conexao, const QString &numNf, const QString &codEmpresa)
{
    const auto r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 ENTREGAI.IDENTREGAI FROM ENTREGAI WHERE ENTREGAI.STATUS IS NOT NULL "
                       "AND ENTREGAI.STATUS NOT IN ('03', '05') AND EXISTS (SELECT 1 FROM NFEPEDI "
                       "WHERE NFEPEDI.CODEMPRESA = :PCODEMPRESA AND NFEPEDI.NUMNF = :PNUMNF "
                       "AND NFEPEDI.CODEMPRESAPEDIDO = ENTREGAI.CODEMPRESA "
                       "AND NFEPEDI.CODPEDIDO = CAST(ENTREGAI.IDENTREGAI AS VARCHAR(20)))"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PNUMNF"), numNf}});
    return r.vazio();
}

void PLimpaNFEntrega(db::Conexao &conexao, const QString &numNf, const QString &codEmpresa)
{
    try {
        conexao.executar(
            QStringLiteral(
                "UPDATE ENTREGAI SET NUMNF = NULL WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF"),
            {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PNUMNF"), numNf}});
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(
            QStringLiteral("Ocorreu um erro ao atualizar dados do cancelamento da NF na entrega. ") +
            QString::fromUtf8(e.what()));
    }
}

namespace {

shell::Recusa erro(const QString &texto)
{
    return shell::Recusa::de(texto, {}, shell::TipoMensagem::Erro).comTitulo(QStringLiteral("Erro"));
}

} // namespace

shell::Recusa FExcluiEntregaId(db::Conexao &conexao, std::int64_t idEntregaC, const QString &codEmpresa)
{
    db::Transacao t(conexao);
    try {
        for (const char *tabela : {"ENTREGAI", "ENTREGAC"})
            conexao.executar(
                QStringLiteral("DELETE FROM %1 WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = "
                               ":PCODEMPRESA")
                    .arg(QLatin1String(tabela)),
                {{QStringLiteral("PIDENTREGAC"), idEntregaC}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
        t.confirmar();
        return {};
    } catch (const db::ErroBanco &e) {
        // Items gone and header kept (or the reverse) would leave half a plan: the first failure ends it.
        if (t.dona())
            t.desfazer();
        return erro(QStringLiteral("Ocorreu um erro ao excluir os itens da entrega.") +
                    QString::fromUtf8(e.what()));
    }
}

shell::Recusa FExcluiEntrega(db::Conexao &conexao, const QString &documento, const QString &tipo,
                             const QString &codEmpresa)
{
    const std::int64_t id = FIdEntregaC(conexao, documento, tipo, codEmpresa);
    if (FItensEmEntrega(conexao, id, codEmpresa))
        return erro(entregas::kMsgItensJaEntregues);
    if (id == 0)
        return {};
    return FExcluiEntregaId(conexao, id, codEmpresa);
}

} // namespace entregas
