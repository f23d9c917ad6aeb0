#include "nfse/impressao/EmailNFSe.h"

#include "clients/AcessoCliente.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/impressao/ImprimeNFSe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>

namespace nfse {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The HTML template's lines are padded with blanks; the padding means nothing to a reader.
QString preenchida(const QString &linha)
{
    return linha.leftJustified(124, QLatin1Char(' '));
}

} // namespace

QString FCorpoEmailTexto(const QString &nome, const QString &numeroNfse, const QString &portalFiscal,
                         const QString &cnpj, const QString &codigoVerificacao)
{
    const QString branca = S(" ");
    const QStringList linhas{
        S("Esta mensagem foi gerada automaticamente pelo Corvane e-Faturamento."),
        branca,
        S("Sr(a) ") + nome + S(","),
        branca,
        S("Estamos lhe enviando a Nota Fiscal de Serviço Eletrônica."),
        S("Além do anexo, a mesma se encontra disponível para consulta no Portal Fiscal da Prefeitura "
          "Municipal."),
        S("Para isso, efetue os procedimentos abaixo:"),
        branca,
        S("1) Acesse o Portal Fiscal da Prefeitura Municipal em ") + portalFiscal,
        branca,
        S("2) Informe os seguintes dados:"),
        S("      CPF/CNPJ: ") + cnpj,
        S("      Número:   ") + numeroNfse,
        S("      Código de Verificação: ") + codigoVerificacao,
        branca,
        S("3) Clique em consultar"),
        branca,
        branca,
        S("Atenciosamente,"),
    };
    return linhas.join(S("\r\n"));
}

QString FCorpoEmailHTML(const QString &nome, const QString &numeroNfse, const QString &portalFiscal,
                        const QString &cnpj, const QString &codigoVerificacao)
{
    const QStringList linhas{
        S("<html>"),
        S("  <head>"),
        S("    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>"),
        S("  </head>"),
        S("  <body>"),
        S("    <font Face=\"Verdana\" Size=\"2\" Color=\"Black\">"),
        S("    Esta mensagem foi gerada automaticamente pelo Corvane e-Faturamento.<br>"),
        S("    <br>"),
        S("    <strong>Sr(a) ") + nome + S(",</strong><br>"),
        S("    <br>"),
        S("    Estamos lhe enviando a Nota Fiscal de Servi&ccedil;o Eletr&ocirc;nica.<br>"),
        S("    <br>"),
        S("    Al&eacute;m do anexo, a mesma se encontra dispon&iacute;vel para consulta no Portal Fiscal da "
          "Prefeitura Municipal.<br>"),
        S("    Para isso, efetue os procedimentos abaixo:<br>"),
        S("    <br>"),
        S("    1) Acesse o Portal Fiscal da Prefeitura Municipal, clicando <a href=\"") + portalFiscal +
            S("\">AQUI</a><br>"),
        S("    2) Informe os seguintes dados:<br><br>"),
        S("    &nbsp;&nbsp;&nbsp;&nbsp;<strong>CPF/CNPJ:</strong> ") + cnpj + S("<br>"),
        S("    &nbsp;&nbsp;&nbsp;&nbsp;<strong>N&uacute;mero:</strong> ") + numeroNfse + S("<br>"),
        S("    &nbsp;&nbsp;&nbsp;&nbsp;<strong>C&oacute;digo de Verifica&ccedil;&atilde;o:</strong> ") +
            codigoVerificacao + S("<br><br>"),
        S("    3) Clique em Consultar<br>"),
        S("    <br>"),
        S("    <strong>Atenciosamente,</strong><br>"),
        S("    </font>"),
        S("  </body>"),
        S("</html>"),
    };
    QStringList preenchidas;
    for (const QString &l : linhas)
        preenchidas << preenchida(l);
    return preenchidas.join(QLatin1Char('\r'));
}

std::vector<DestinoEmailNFSe> FDestinosEmailNFSe(db::Conexao &conexao, const QString &codEmpresa,
                                                 const QString &lote, const QString &numeroNfse,
                                                 const QString &numNf, const QString &serieNf)
{
    QString sql =
        S("SELECT L.CODEMPRESA, L.NUMERONFSE, L.SERIENF, L.CODIGOVERIFICACAO, L.NUMNF, L.CODCLIENTE "
          "FROM LOTENFSE L WHERE L.CODEMPRESA = :PCODEMPRESA AND L.STATUS = '5'");
    std::vector<std::pair<QString, db::Valor>> parametros{{S("PCODEMPRESA"), codEmpresa}};
    if (!lote.trimmed().isEmpty()) {
        bool ok = false;
        const qint64 numero = lote.trimmed().toLongLong(&ok);
        if (!ok)
            throw shell::ErroNegocio(S("Lote de NFS-e inválido: %1").arg(lote.trimmed()));
        sql += S(" AND L.LOTE = :PLOTE");
        parametros.push_back({S("PLOTE"), std::int64_t(numero)});
    } else {
        if (numeroNfse.trimmed().isEmpty() || numNf.trimmed().isEmpty() || serieNf.trimmed().isEmpty())
            throw shell::ErroNegocio(kMsgInformeNFSeEmail);
        sql += S(" AND L.NUMERONFSE = :PNUMERONFSE AND L.NUMNF = :PNUMNF AND L.SERIENF = :PSERIENF");
        parametros.push_back({S("PNUMERONFSE"), numeroNfse});
        parametros.push_back({S("PNUMNF"), numNf});
        parametros.push_back({S("PSERIENF"), serieNf});
    }
    sql += S(" ORDER BY L.LOTE, L.NUMERORPS");
    std::vector<DestinoEmailNFSe> destinos;
    for (const db::Linha &l : conexao.consultarComPresentes(sql, parametros)) {
        DestinoEmailNFSe d;
        d.numeroNfse = l.texto(u"NUMERONFSE").trimmed();
        d.serieNf = l.texto(u"SERIENF").trimmed();
        d.codigoVerificacao = l.texto(u"CODIGOVERIFICACAO").trimmed();
        d.numNf = l.texto(u"NUMNF").trimmed();
        // The invoice's complement names the taker; without one, the client's master data does.
        const db::Resultado nota = conexao.consultar(S("SELECT FIRST 1 NOME, EMAIL FROM COMPLNF WHERE "
                                                       "CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                                                       "SERIE = :PSERIE"),
                                                     {{S("PCODEMPRESA"), l.texto(u"CODEMPRESA")},
                                                      {S("PNUMNF"), l.texto(u"NUMNF")},
                                                      {S("PSERIE"), l.texto(u"SERIENF")}});
        const db::Resultado quem =
            nota.vazio() ? clientes::registroCliente(conexao, l.texto(u"CODCLIENTE").trimmed()) : nota;
        if (!quem.vazio()) {
            d.nome = quem.primeira().texto(u"NOME").trimmed();
            d.email = quem.primeira().texto(u"EMAIL").trimmed();
        }
        destinos.push_back(d);
    }
    return destinos;
}

EmailNFSe FMontaEmailNFSe(const DestinoEmailNFSe &destino, const QString &portalFiscal, const QString &cnpj,
                          const QString &arquivoPdf)
{
    EmailNFSe e;
    e.nome = destino.nome;
    e.mensagem.para = destino.email.trimmed();
    e.mensagem.assunto = (S("NFS-e: ") + destino.numeroNfse).trimmed();
    e.mensagem.corpo =
        FCorpoEmailTexto(destino.nome, destino.numeroNfse, portalFiscal, cnpj, destino.codigoVerificacao);
    // What the database holds is text, never markup of the message.
    const QString html = FCorpoEmailHTML(destino.nome.toHtmlEscaped(), destino.numeroNfse.toHtmlEscaped(),
                                         portalFiscal.toHtmlEscaped(), cnpj.toHtmlEscaped(),
                                         destino.codigoVerificacao.toHtmlEscaped());
    e.mensagem.partes = {{S("text/plain"), kTextoPlanoEmailNFSe}, {S("text/html"), html}};
    e.mensagem.anexos = {arquivoPdf};
    return e;
}

void PEnviaEmailNFSe(db::Conexao &conexao, const QString &codEmpresa, const QString &lote,
                     const QString &numeroNfse, const QString &numNf, const QString &serieNf,
                     ITelasEmailNFSe &telas)
{
    if (!telas.configuracaoPronta())
        return;
    PMostraProgresso();
    QString erro;
    try {
        PMensagemProgresso(kMsgBuscandoClientesNFSe);
        const std::vector<DestinoEmailNFSe> destinos =
            FDestinosEmailNFSe(conexao, codEmpresa, lote, numeroNfse, numNf, serieNf);
        QString portal, cnpj;
        if (!destinos.empty()) {
            const db::Resultado p =
                conexao.consultar(S("SELECT PORTALFISCAL FROM PARANFSE WHERE CODEMPRESA = :PCODEMPRESA"),
                                  {{S("PCODEMPRESA"), codEmpresa}});
            portal = p.vazio() ? QString() : p.primeira().texto(u"PORTALFISCAL").trimmed();
            const db::Resultado f =
                conexao.consultar(S("SELECT CGC FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                                  {{S("PCODEMPRESA"), codEmpresa}});
            cnpj = f.vazio() ? QString() : f.primeira().texto(u"CGC").trimmed();
        }
        const QString pasta = FDiretorioXSDNFSe();
        QDir().mkpath(pasta);
        for (const DestinoEmailNFSe &d : destinos) {
            if (d.email.isEmpty())
                continue;
            const QString pdf = FArquivoPdfNFSe(pasta, d.numeroNfse);
            // The PDF lives only while its message is sent, whatever becomes of the sending.
            struct Apaga
            {
                QString arquivo;
                ~Apaga() { QFile::remove(arquivo); }
            } apaga{pdf};
            TDmImprimeNFSe(conexao).PGeraPDFNFSe(codEmpresa, d.numeroNfse, d.numNf, d.serieNf, pdf);
            const EmailNFSe email = FMontaEmailNFSe(d, portal, cnpj, pdf);
            PMensagemProgresso(S("Enviando e-mail para ") + d.nome);
            telas.envia(email);
        }
    } catch (const shell::ErroNegocio &e) {
        erro = e.texto();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    PFechaProgresso();
    if (!erro.isEmpty())
        telas.informa(erro);
}

} // namespace nfse
