#include "nfe/danfe/EmailNFe.h"

#include "clients/Cliente.h"
#include "nfe/danfe/Danfe.h"
#include "nfe/servicos/FuncoesNFe.h"
#include "shell/db/Conexao.h"

namespace nfe {

namespace {

QString numeroSemZeros(const QString &nNF)
{
    QString n = nNF.trimmed();
    while (n.size() > 1 && n.startsWith(u'0'))
        n.remove(0, 1);
    return n;
}

} // namespace

bool FEmailSeguroNFe(const QString &endereco)
{
    if (endereco.isEmpty() || !shell::FEmailValido(endereco))
        return false;
    for (const QChar c : endereco)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    return true;
}

DestinatariosNFe FDestinatariosEmailNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNF,
                                        const QString &serie, const QString &codCliente)
{
    QStringList candidatos;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT EMAIL FROM COMPLNF WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                       "SERIE = :PSERIE"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PNUMNF"), numNF},
         {QStringLiteral("PSERIE"), serie}});
    for (const db::Linha &l : r)
        candidatos << l.texto(u"EMAIL");
    if (!codCliente.trimmed().isEmpty())
        for (const clientes::ContatoCliente &c : clientes::FCarregaContatosCliente(conexao, codCliente, true))
            if (c.enviaNfe)
                candidatos << c.email;

    DestinatariosNFe d;
    for (const QString &bruto : candidatos) {
        const QString e = bruto.trimmed();
        if (e.isEmpty())
            continue;
        if (!FEmailSeguroNFe(e)) {
            d.avisos << FMsgEmailInvalidoNFe(e.simplified());
            continue;
        }
        if (!d.enderecos.contains(e, Qt::CaseInsensitive))
            d.enderecos << e;
    }
    return d;
}

EmailNFe FMontaEmailNFe(TXMLTNFe &nota, const DestinatariosNFe &destinatarios, const QString &arquivoPdf,
                        const QString &arquivoXml)
{
    EmailNFe e;
    e.avisos = destinatarios.avisos;
    if (destinatarios.enderecos.isEmpty()) {
        e.recusa = kMsgSemEmailNFe;
        return e;
    }
    TXMLInfNFe *inf = nota.infNFe();
    const QString emitente = inf->emit()->xNome();
    const QString numero = numeroSemZeros(inf->ide()->nNF());
    const QString serie = inf->ide()->serie();
    e.mensagem.para = destinatarios.enderecos.join(u',');
    e.mensagem.assunto = QStringLiteral("NF-e nº %1 série %2 - %3").arg(numero, serie, emitente);
    e.mensagem.corpo =
        QStringLiteral(
            "Prezado(a) cliente,\r\n\r\nSeguem anexos o DANFE (PDF) e o arquivo XML da Nota Fiscal "
            "Eletrônica nº %1, série %2, emitida por %3.\r\nChave de acesso: %4\r\n\r\n"
            "Atenciosamente,\r\n%3")
            .arg(numero, serie, emitente, FChaveEmGrupos(FChaveAcessoDanfe(nota)));
    e.mensagem.anexos = {arquivoPdf, arquivoXml};
    return e;
}

} // namespace nfe
