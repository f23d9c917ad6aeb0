#include "nfe/envio/ComplNFe.h"

#include "nfe/servicos/FuncoesNFe.h"
#include "shell/db/Conexao.h"
#include "shell/db/UnidadeTrabalho.h"

namespace nfe {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

db::Valor textoOuNulo(const QString &t)
{
    return t.isEmpty() ? db::Nulo : db::Valor(t);
}

db::Valor xmlOuNulo(const QByteArray &xml)
{
    return xml.isEmpty() ? db::Nulo : db::Valor(QString::fromUtf8(xml));
}

db::Valor momentoOuNulo(const QDateTime &m)
{
    return m.isValid() ? db::Valor(m.toLocalTime()) : db::Nulo;
}

// The reasons are kept to the column's size.
QString motivoGravado(const QString &motivo)
{
    return motivo.simplified().left(250);
}

// The invoice's row, made with its key when missing (the invoicing makes it only for some invoices).
void garanteLinha(db::Conexao &cx, const NotaNFe &nota)
{
    if (!cx.consultar(
               S("SELECT 1 AS X FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                 "SERIE = :PSERIE"),
               {{S("PCODEMPRESA"), nota.codEmpresa}, {S("PNUMNF"), nota.numNf}, {S("PSERIE"), nota.serie}})
             .vazio())
        return;
    cx.executar(S("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE) VALUES (:PCODEMPRESA, :PNUMNF, :PSERIE)"),
                {{S("PCODEMPRESA"), nota.codEmpresa}, {S("PNUMNF"), nota.numNf}, {S("PSERIE"), nota.serie}});
}

db::Comando atualiza(db::Conexao &cx, const NotaNFe &nota, const QString &atribuicoes)
{
    db::Comando c =
        cx.preparar(S("UPDATE COMPLNFE SET ") + atribuicoes +
                    S(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"));
    c.bind(u"PCODEMPRESA", nota.codEmpresa).bind(u"PNUMNF", nota.numNf).bind(u"PSERIE", nota.serie);
    return c;
}

} // namespace

OpcoesContingencia FContingenciasDaFilial(db::Conexao &cx, const QString &codEmpresa)
{
    OpcoesContingencia o;
    const db::Resultado r =
        cx.consultar(S("SELECT PERMITEDPEC, PERMITEFSDA FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
                     {{S("PCODEMPRESA"), codEmpresa}});
    if (r.vazio())
        return o;
    o.dpec = r.primeira().texto(u"PERMITEDPEC").trimmed().toUpper() != u"N";
    o.fsda = r.primeira().texto(u"PERMITEFSDA").trimmed().toUpper() != u"N";
    return o;
}

void PGravaEmissaoNFe(db::Conexao &cx, const NotaNFe &nota, const XmlNFe &xml, const QByteArray &assinado,
                      const QString &tpEmis)
{
    shell::PExecutaUnidade(cx, [&] {
        garanteLinha(cx, nota);
        db::Comando c = atualiza(
            cx, nota,
            S("CHAVEACESSO = :PCHAVE, TIPOEMISSAO = :PTIPO, XMLASSINADO = :PXML, STATUSPROC = NULL"));
        c.bind(u"PCHAVE", xml.chave).bind(u"PTIPO", tpEmis).bind(u"PXML", xmlOuNulo(assinado));
        c.executar();
    });
}

void PGravaAutorizacaoNFe(db::Conexao &cx, const NotaNFe &nota, const QByteArray &assinado,
                          const ProtocoloNFe &protocolo, const QByteArray &retorno, const QString &chave)
{
    shell::PExecutaUnidade(cx, [&] {
        garanteLinha(cx, nota);
        // The processed NF-e: the document signed with the authority's protocol.
        QByteArray documento = assinado;
        if (documento.isEmpty()) {
            const db::Resultado r = cx.consultar(
                S("SELECT XMLASSINADO FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                  "SERIE = :PSERIE"),
                {{S("PCODEMPRESA"), nota.codEmpresa}, {S("PNUMNF"), nota.numNf}, {S("PSERIE"), nota.serie}});
            documento = r.vazio() ? QByteArray() : r.primeira().texto(u"XMLASSINADO").toUtf8();
        }
        const QByteArray nfeProc = protocolo.xml.isEmpty() || documento.isEmpty()
                                       ? protocolo.xml
                                       : FNfeProc(documento, protocolo.xml);
        db::Comando c = atualiza(
            cx, nota,
            S("STATUS = NULL, STATUSPROC = :PSTATUSPROC, NUMPROTOCOLO = :PPROTOCOLO, DTHRPROTOCOLO = :PDTHR, "
              "XMLPROTNFE = :PPROT, XMLRETORNO = :PRETORNO, MSGTRANSMISSAO = NULL, "
              "CHAVEACESSO = COALESCE(:PCHAVE, CHAVEACESSO), XMLASSINADO = COALESCE(:PXML, XMLASSINADO)"));
        c.bind(u"PSTATUSPROC", protocolo.cStat)
            .bind(u"PPROTOCOLO", protocolo.nProt)
            .bind(u"PDTHR", momentoOuNulo(protocolo.dhRecbto))
            .bind(u"PPROT", xmlOuNulo(nfeProc))
            .bind(u"PRETORNO", xmlOuNulo(retorno))
            .bind(u"PCHAVE", textoOuNulo(chave))
            .bind(u"PXML", xmlOuNulo(assinado));
        c.executar();
    });
}

void PGravaRecusaNFe(db::Conexao &cx, const NotaNFe &nota, const QString &cStat, const QString &motivo,
                     const QByteArray &retorno)
{
    shell::PExecutaUnidade(cx, [&] {
        garanteLinha(cx, nota);
        db::Comando c = atualiza(cx, nota,
                                 S("STATUSPROC = :PSTATUSPROC, MSGTRANSMISSAO = :PMOTIVO, "
                                   "XMLRETORNO = COALESCE(:PRETORNO, XMLRETORNO)"));
        c.bind(u"PSTATUSPROC", textoOuNulo(cStat.left(3)))
            .bind(u"PMOTIVO", textoOuNulo(motivoGravado(motivo)))
            .bind(u"PRETORNO", xmlOuNulo(retorno));
        c.executar();
    });
}

void PDescartaEmissaoNFe(db::Conexao &cx, const NotaNFe &nota)
{
    shell::PExecutaUnidade(cx, [&] {
        atualiza(cx, nota, S("CHAVEACESSO = NULL, XMLASSINADO = NULL, STATUS = NULL")).executar();
    });
}

void PGravaPendenteNFe(db::Conexao &cx, const NotaNFe &nota, const QString &motivo)
{
    shell::PExecutaUnidade(cx, [&] {
        garanteLinha(cx, nota);
        db::Comando c = atualiza(cx, nota, S("STATUS = :PSTATUS, MSGTRANSMISSAO = :PMOTIVO"));
        c.bind(u"PSTATUS", kStatusPendente).bind(u"PMOTIVO", textoOuNulo(motivoGravado(motivo)));
        c.executar();
    });
}

void PGravaContingenciaNFe(db::Conexao &cx, const NotaNFe &nota, const RegistroContingencia &r)
{
    shell::PExecutaUnidade(cx, [&] {
        garanteLinha(cx, nota);
        db::Comando c = atualiza(
            cx, nota,
            S("STATUS = :PSTATUS, STATUSPROC = NULL, CHAVEACESSO = :PCHAVE, CHAVENORMAL = :PCHAVENORMAL, "
              "TIPOEMISSAO = :PTIPO, DHCONTINGENCIA = :PDHCONT, JUSTCONTINGENCIA = :PJUST, XMLASSINADO = "
              ":PXML, "
              "NUMREGDPEC = :PREGDPEC, DTHRREGDPEC = :PDTHRDPEC, XMLDPEC = :PXMLDPEC, MSGTRANSMISSAO = "
              "NULL"));
        c.bind(u"PSTATUS", kStatusContingencia)
            .bind(u"PCHAVE", r.chave)
            .bind(u"PCHAVENORMAL", textoOuNulo(r.chaveNormal))
            .bind(u"PTIPO", r.tpEmis)
            .bind(u"PDHCONT", momentoOuNulo(r.dhCont))
            .bind(u"PJUST", r.xJust)
            .bind(u"PXML", xmlOuNulo(r.assinado))
            .bind(u"PREGDPEC", textoOuNulo(r.nRegDPEC))
            .bind(u"PDTHRDPEC", momentoOuNulo(r.dhRegDPEC))
            .bind(u"PXMLDPEC", xmlOuNulo(r.xmlDpec));
        c.executar();
    });
}

const QString &FConsultaNotasPendentesNFe()
{
    static const QString sql =
        S("SELECT NUMNF, SERIE, STATUS, CHAVEACESSO, CHAVENORMAL, TIPOEMISSAO, NUMREGDPEC, MSGTRANSMISSAO, "
          "XMLASSINADO FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND STATUS IN ('T', 'P') "
          "ORDER BY SERIE, NUMNF");
    return sql;
}

std::vector<NotaPendenteNFe> FNotasPendentesNFe(db::Conexao &cx, const QString &codEmpresa)
{
    std::vector<NotaPendenteNFe> notas;
    const db::Resultado r = cx.consultar(FConsultaNotasPendentesNFe(), {{S("PCODEMPRESA"), codEmpresa}});
    for (const db::Linha &l : r) {
        NotaPendenteNFe n;
        n.nota = {codEmpresa, l.texto(u"NUMNF").trimmed(), l.texto(u"SERIE").trimmed()};
        n.status = l.texto(u"STATUS").trimmed();
        n.chave = l.texto(u"CHAVEACESSO").trimmed();
        n.chaveNormal = l.texto(u"CHAVENORMAL").trimmed();
        n.tpEmis = l.texto(u"TIPOEMISSAO").trimmed();
        n.nRegDPEC = l.texto(u"NUMREGDPEC").trimmed();
        n.motivo = l.texto(u"MSGTRANSMISSAO").trimmed();
        n.assinado = l.texto(u"XMLASSINADO").toUtf8();
        notas.push_back(std::move(n));
    }
    return notas;
}

} // namespace nfe
