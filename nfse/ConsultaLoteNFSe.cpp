#include "nfse/ConsultaLoteNFSe.h"

#include "nfse/ProcessaNFSe.h"
#include "nfse/ReservaEnvioNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/EsperaTransmissao.h"

namespace nfse {

namespace {

// The lowest status of the batch's RPS (a batch the city settled in part is still pending), its
// errors; empty status when the batch has no RPS of the branch.
struct SituacaoLote
{
    QString status;
    QString listaErros;
    QString protocolo;
};

SituacaoLote situacao(db::Conexao &conexao, const QString &codEmpresa, int lote)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT MIN(L.STATUS) AS STATUS, (SELECT FIRST 1 C.LISTAERROS FROM COMPLNFSE C WHERE "
            "C.CODEMPRESA = :PCODEMPRESA AND C.LOTE = :PLOTE) AS LISTAERROS, (SELECT FIRST 1 "
            "C.PROTOCOLO FROM COMPLNFSE C WHERE C.CODEMPRESA = :PCODEMPRESA AND C.LOTE = :PLOTE) AS "
            "PROTOCOLO FROM LOTENFSE L WHERE L.CODEMPRESA = :PCODEMPRESA AND L.LOTE = :PLOTE"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    SituacaoLote s;
    if (r.vazio())
        return s;
    const db::Linha &l = r.primeira();
    if (!l.nulo(u"STATUS"))
        s.status = l.texto(u"STATUS").trimmed();
    if (!l.nulo(u"LISTAERROS"))
        s.listaErros = l.texto(u"LISTAERROS");
    if (!l.nulo(u"PROTOCOLO"))
        s.protocolo = l.texto(u"PROTOCOLO").trimmed();
    return s;
}

// Recorded (perhaps sent), not received yet, in processing, processed and not yet recorded: the city
// may hold the batch. One with errors is settled (the city refused it).
bool pendente(const QString &status)
{
    return status == u"0" || status == u"1" || status == u"2" || status == u"4";
}

// Recorded and not confirmed, or not received: the send may be made again (the transmitters take
// these).
bool enviavel(const QString &status)
{
    return status == u"0" || status == u"1";
}

// Why the batch cannot be consulted nor sent again as it stands; nothing when it can.
void confere(const SituacaoLote &s, int lote)
{
    if (s.status.isEmpty())
        throw shell::ErroNegocio(QStringLiteral("Lote %1 não encontrado nesta filial.").arg(lote));
    if (!pendente(s.status))
        throw shell::ErroNegocio(QStringLiteral("O lote %1 não está pendente (%2).")
                                     .arg(lote)
                                     .arg(FDescricaoStatusNFSe(s.status)));
    if (s.protocolo.isEmpty() && !enviavel(s.status))
        throw shell::ErroNegocio(
            QStringLiteral(
                "O lote %1 não tem o protocolo da prefeitura e não pode ser consultado nem enviado "
                "novamente.")
                .arg(lote));
}

} // namespace

const shell::DescricaoListaConsulta &descricaoStatusNFSe()
{
    static const shell::DescricaoListaConsulta d = [] {
        shell::DescricaoListaConsulta d;
        d.nomeForm = QStringLiteral("FStatusNFSe");
        d.titulo = kTituloStatusNFSe;
        d.consulta = QStringLiteral(
            "SELECT L.LOTE, MIN(L.STATUS) AS STATUS, COUNT(*) AS QUANTIDADE, MAX(C.DT_CRIACAO) AS CRIACAO, "
            "MAX(C.PROTOCOLO) AS PROTOCOLO FROM LOTENFSE L LEFT JOIN COMPLNFSE C ON C.CODEMPRESA = "
            "L.CODEMPRESA AND C.LOTE = L.LOTE WHERE L.CODEMPRESA = :PCODEMPRESA GROUP BY L.LOTE HAVING "
            "MIN(L.STATUS) IN ('0', '1', '2', '4') ORDER BY L.LOTE DESC");
        d.chave = {QStringLiteral("LOTE")};
        d.colunas = {
            {QStringLiteral("Lote"), QStringLiteral("LOTE"), QStringLiteral("000000000")},
            {QStringLiteral("Criação"), QStringLiteral("CRIACAO"), QStringLiteral("00/00/0000"),
             [](const db::Linha &l) {
                 return l.nulo(u"CRIACAO") ? QString()
                                           : l.data(u"CRIACAO").toString(QStringLiteral("dd/MM/yyyy"));
             }},
            {QStringLiteral("RPS"), QStringLiteral("QUANTIDADE")},
            {QStringLiteral("Situação"), QStringLiteral("STATUS"),
             QStringLiteral("Gravado, sem resposta da prefeitura"),
             [](const db::Linha &l) { return FDescricaoStatusNFSe(l.texto(u"STATUS")); }},
            {QStringLiteral("Protocolo"), QStringLiteral("PROTOCOLO"), QString(20, QLatin1Char('0'))},
            {QStringLiteral("Resultado da consulta")},
        };
        d.acoes = {{QStringLiteral("BtConsultar"), QStringLiteral("&Consultar"), 5}};
        d.acaoEnter = QStringLiteral("BtConsultar");
        d.teclaAtualizar = 6;
        d.textoVazio = kMsgSemLotesPendentesNFSe;
        d.textoQuantidade = [](int n) {
            return QStringLiteral("%1 lote(s) de NFS-e pendente(s). F5 consulta o lote selecionado; sem "
                                  "protocolo, ele é enviado novamente.")
                .arg(n);
        };
        d.largura = 900;
        d.altura = 400;
        return d;
    }();
    return d;
}

QString FDescricaoStatusNFSe(const QString &status)
{
    static const char *const textos[] = {
        "Gravado, sem resposta da prefeitura",
        "Não recebido pela prefeitura",
        "Em processamento na prefeitura",
        "Com erros da prefeitura",
        "Processado, NFS-e a gravar",
        "NFS-e gravada",
        "Cancelado",
        "Removido",
    };
    const int i = status.trimmed().toInt();
    if (status.trimmed().size() != 1 || !status.trimmed().at(0).isDigit() || i > 7)
        return QStringLiteral("Situação %1").arg(status.trimmed());
    return QString::fromUtf8(textos[i]);
}

QString FConsultaLotePendenteNFSe(db::Conexao &conexao, const shell::Sessao &sessao, int lote)
{
    const QString codEmpresa = sessao.CodEmpresaAtual;
    const SituacaoLote lida = situacao(conexao, codEmpresa, lote);
    confere(lida, lote);
    const ReservaEnvioNFSe reserva(conexao, codEmpresa, lote, lida.protocolo.isEmpty());
    // Read again under the claim: another station may have settled the batch since the list was read.
    const SituacaoLote antes = situacao(conexao, codEmpresa, lote);
    confere(antes, lote);
    const shell::EscopoOperacaoEspera operacao;
    std::unique_ptr<TClassGeraXMLNFSe> g = FRetornaClasseGeraXMLNFSe(conexao, codEmpresa);
    g->defineSessao(sessao);
    // The consultations name the batch by the protocol the city gave on receiving it. Without one the
    // city never confirmed it (the send failed on the way or was stopped): it goes again under its
    // number, with the document recorded for it.
    if (!antes.protocolo.isEmpty()) {
        g->PConsultaSituacaoLoteRPS(lote);
        g->PConsultaLoteRPS(lote);
    } else {
        g->PReenviaLote(lote);
    }
    const SituacaoLote depois = situacao(conexao, codEmpresa, lote);
    QString texto = QStringLiteral("Lote %1: %2.").arg(lote).arg(FDescricaoStatusNFSe(depois.status));
    if (depois.status == QLatin1String("3") && !depois.listaErros.isEmpty())
        texto += QLatin1Char('\r') + depois.listaErros;
    else if (!g->avisos().isEmpty())
        texto += QLatin1Char('\r') + g->avisos().join(QLatin1Char('\r'));
    else if (pendente(depois.status))
        texto += QStringLiteral("\rConsulte o lote novamente dentro de alguns minutos.");
    return texto;
}

} // namespace nfse
