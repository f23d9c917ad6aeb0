#include "nfe/envio/TransmissaoContingencia.h"

#include "nfe/envio/ComplNFe.h"
#include "nfe/envio/DpecNFe.h"
#include "shell/db/Resultado.h"

namespace nfe {

namespace {

QString resposta(const RespostaSefaz &r)
{
    return r.comunicou ? r.cStat + QStringLiteral(" - ") + r.xMotivo : r.erro;
}

bool autorizada(const RespostaSefaz &r, const QString &chave)
{
    return r.comunicou && r.temProtocolo && r.protocolo.cStat == u"100" && r.protocolo.chNFe == chave;
}

ResultadoTransmissaoNFe transmiteUma(db::Conexao &cx, const NotaPendenteNFe &n, ITransmissaoNFe &t,
                                     int tentativasRecibo)
{
    ResultadoTransmissaoNFe res{n.nota, false, {}};
    const QString &cod = n.nota.codEmpresa;
    auto mantem = [&](const QString &cStat, const QString &motivo, const QByteArray &xml) {
        PGravaRecusaNFe(cx, n.nota, cStat, motivo, xml);
        res.texto = motivo;
        return res;
    };
    auto autoriza = [&](const RespostaSefaz &r, const QString &chave, const QString &texto) {
        PGravaAutorizacaoNFe(cx, n.nota, {}, r.protocolo, r.xml, chave);
        res.autorizada = true;
        res.texto = texto + r.protocolo.nProt;
        return res;
    };

    // The normal attempt may have reached the authority after all.
    if (!n.chaveNormal.isEmpty() && n.chaveNormal != n.chave) {
        const RespostaSefaz c = t.consultaNFe(cod, n.chaveNormal);
        if (autorizada(c, n.chaveNormal))
            return autoriza(
                c, n.chaveNormal,
                QStringLiteral("NF-e da emissão normal autorizada; o documento de contingência não "
                               "foi transmitido. Protocolo: "));
        if (!c.comunicou || (c.cStat != u"217"))
            return mantem({}, QStringLiteral("Não foi possível confirmar a emissão normal: ") + resposta(c),
                          {});
    }
    QString aviso;
    if (n.tpEmis == kTpEmisDpec) {
        const RespostaSefaz d = t.consultaDpec(cod, n.chave);
        if (!d.comunicou)
            return mantem({}, QStringLiteral("Não foi possível consultar o DPEC: ") + d.erro, {});
        if (d.cStat != kCStatDpecEncontrado)
            aviso = QStringLiteral(" (DPEC não localizado: ") + resposta(d) + QLatin1Char(')');
    }
    if (n.status == kStatusPendente) {
        const RespostaSefaz c = t.consultaNFe(cod, n.chave);
        if (autorizada(c, n.chave))
            return autoriza(c, {}, QStringLiteral("Autorizada. Protocolo: "));
        if (!c.comunicou)
            return mantem({}, QStringLiteral("Não foi possível consultar a NF-e: ") + c.erro, {});
    }
    if (n.assinado.isEmpty())
        return mantem({}, QStringLiteral("O XML assinado da NF-e não está gravado."), {});

    const RespostaSefaz lote = t.enviaLote(cod, n.assinado);
    if (!lote.comunicou)
        return mantem({}, QStringLiteral("Falha na transmissão: ") + lote.erro, {});
    if (lote.cStat != u"103")
        return mantem(lote.cStat, resposta(lote) + aviso, lote.xml);
    RespostaSefaz recibo;
    for (int i = 0; i < std::max(1, tentativasRecibo); ++i) {
        recibo = t.consultaRecibo(cod, lote.nRec);
        if (!recibo.comunicou || recibo.cStat != u"105")
            break;
    }
    if (!recibo.comunicou || recibo.cStat == u"105")
        return mantem({}, QStringLiteral("Protocolo não conferido: ") + resposta(recibo), {});
    if (recibo.cStat != u"104")
        return mantem(recibo.cStat, resposta(recibo) + aviso, recibo.xml);
    if (!recibo.temProtocolo || recibo.protocolo.chNFe != n.chave)
        return mantem({}, QStringLiteral("O retorno não traz o protocolo da chave ") + n.chave, recibo.xml);
    if (autorizada(recibo, n.chave))
        return autoriza(recibo, {}, QStringLiteral("Autorizada") + aviso + QStringLiteral(". Protocolo: "));
    // A document sent by an earlier run comes back as a duplicate: the authority may hold it.
    const RespostaSefaz c = t.consultaNFe(cod, n.chave);
    if (autorizada(c, n.chave))
        return autoriza(c, {}, QStringLiteral("Autorizada") + aviso + QStringLiteral(". Protocolo: "));
    return mantem(recibo.protocolo.cStat,
                  recibo.protocolo.cStat + QStringLiteral(" - ") + recibo.protocolo.xMotivo + aviso,
                  recibo.xml);
}

} // namespace

std::vector<ResultadoTransmissaoNFe>
PTransmiteContingenciaNFe(db::Conexao &cx, const QString &codEmpresa, ITransmissaoNFe &transmissao,
                          const std::function<void(const QString &)> &passo, int tentativasRecibo)
{
    std::vector<ResultadoTransmissaoNFe> resultados;
    for (const NotaPendenteNFe &n : FNotasPendentesNFe(cx, codEmpresa)) {
        if (passo)
            passo(QStringLiteral("Transmitindo NF %1 série %2.").arg(n.nota.numNf, n.nota.serie));
        resultados.push_back(transmiteUma(cx, n, transmissao, tentativasRecibo));
    }
    return resultados;
}

const shell::DescricaoListaConsulta &descricaoTransmContNFe()
{
    static const shell::DescricaoListaConsulta d = [] {
        shell::DescricaoListaConsulta d;
        d.nomeForm = QStringLiteral("FTransmContNFe");
        d.titulo = kTituloTransmContNFe;
        d.consulta = FConsultaNotasPendentesNFe();
        d.chave = {QStringLiteral("NUMNF"), QStringLiteral("SERIE")};
        d.colunas = {
            {QStringLiteral("Nota Fiscal"), QStringLiteral("NUMNF")},
            {QStringLiteral("Série"), QStringLiteral("SERIE")},
            {QStringLiteral("Situação"), QStringLiteral("STATUS"), QStringLiteral("Contingência"),
             [](const db::Linha &l) {
                 return l.texto(u"STATUS").trimmed() == kStatusContingencia ? QStringLiteral("Contingência")
                                                                            : QStringLiteral("Pendente");
             }},
            {QStringLiteral("Emissão"), QStringLiteral("TIPOEMISSAO"), QStringLiteral("Emissão"),
             [](const db::Linha &l) {
                 const QString tpEmis = l.texto(u"TIPOEMISSAO").trimmed();
                 if (tpEmis == kTpEmisDpec)
                     return QStringLiteral("DPEC");
                 if (tpEmis == kTpEmisFsda)
                     return QStringLiteral("FS-DA");
                 return QStringLiteral("Normal");
             }},
            {QStringLiteral("Chave de Acesso"), QStringLiteral("CHAVEACESSO"), QString(44, QLatin1Char('0'))},
            {QStringLiteral("Motivo / Resultado"), QStringLiteral("MSGTRANSMISSAO")},
        };
        d.acoes = {{QStringLiteral("BtTransmitir"), QStringLiteral("&Transmitir"), 10}};
        d.teclaAtualizar = 6;
        d.textoVazio = kMsgSemNotasContingencia;
        d.textoQuantidade = [](int n) { return QStringLiteral("%1 NF-e a transmitir.").arg(n); };
        d.largura = 1000;
        d.altura = 420;
        return d;
    }();
    return d;
}

} // namespace nfe
