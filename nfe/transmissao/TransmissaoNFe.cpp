#include "nfe/transmissao/TransmissaoNFe.h"

#include "nfe/ligacao/Respostas.h"
#include "nfe/servicos/FuncoesNFe.h"
#include "nfe/transmissao/RequisicoesNFe.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/db/Conexao.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/EsperaTransmissao.h"
#include "signer/Assinatura.h"
#include "signer/transporte/DicasTransporte.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

namespace nfe {

namespace {

const QString kStatus = QStringLiteral("NfeStatusServico2");
const QString kRecepcao = QStringLiteral("NfeRecepcao2");
const QString kRetRecepcao = QStringLiteral("NfeRetRecepcao2");
const QString kConsulta = QStringLiteral("NfeConsulta2");
const QString kCancelamento = QStringLiteral("NfeCancelamento2");
const QString kInutilizacao = QStringLiteral("NfeInutilizacao2");
const QString kRecepcaoDpec = QStringLiteral("SCERecepcaoRFB");
const QString kConsultaDpec = QStringLiteral("SCEConsultaRFB");

// The authority's codes of a denied NF-e; the fiscal files know a denial by STATUSPROC "205".
bool denegada(const QString &cStat)
{
    return cStat == QLatin1String("110") || cStat == QLatin1String("205") || cStat == QLatin1String("301") ||
           cStat == QLatin1String("302");
}

struct Chamada
{
    bool respondeu = false;
    QString mensagem;     // the failure with its hint
    QByteArray documento; // the reply document as received
    QString arquivo;      // where it was written for the loaders
};

QString caminhoResposta(const ContextoNFe &c, const QString &servico)
{
    static QAtomicInt seq;
    return QDir(c.pastaTrabalho)
        .filePath(QStringLiteral("%1-%2.xml").arg(servico).arg(seq.fetchAndAddOrdered(1)));
}

QString gravaArquivo(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
    return caminho;
}

// The request is checked against its schema first: one that fails is never sent.
void confereEsquema(const ContextoNFe &c, const transporte::ServicoSoap &servico, const QByteArray &documento)
{
    const QStringList erros =
        FErrosEsquema(documento, QDir(c.pastaEsquemas).filePath(QString::fromLatin1(servico.esquema)));
    if (!erros.isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral("O XML do pedido %1 não passou na validação do esquema:\r%2")
                .arg(QString::fromLatin1(servico.raizDocumento), erros.join(QLatin1Char('\r'))));
}

// What the exchange waits for, as the window that follows it tells.
QString passoDoServico(const QString &nome)
{
    static const std::pair<const char *, const char *> kPassos[] = {
        {"NfeStatusServico2", "Consultando o status do serviço da NF-e."},
        {"NfeRecepcao2", "Transmitindo o lote da NF-e."},
        {"NfeRetRecepcao2", "Consultando o recibo do lote."},
        {"NfeConsulta2", "Consultando a situação da NF-e."},
        {"NfeCancelamento2", "Cancelando a NF-e."},
        {"NfeInutilizacao2", "Inutilizando a numeração."},
        {"SCERecepcaoRFB", "Registrando o DPEC."},
        {"SCEConsultaRFB", "Consultando o DPEC."},
    };
    for (const auto &[servico, passo] : kPassos)
        if (nome == QLatin1String(servico))
            return QString::fromUtf8(passo);
    return QStringLiteral("Aguardando o WebService.");
}

// The exchange alone goes off the program's thread, with the stop request of the window that
// follows it; the database was read before and is written after, here.
transporte::RespostaSoap trocaSoap(const ContextoNFe &c, const QString &nome, const QString &url,
                                   const transporte::ServicoSoap &servico, const QString &cUF,
                                   const QByteArray &documento)
{
    return shell::FExecutaEsperando<transporte::RespostaSoap>(
        passoDoServico(nome), [&](const shell::SinalInterrupcao &sinal) {
            transporte::ConfiguracaoTransporte t = c.transporte;
            t.interrompida = [sinal] { return sinal.pedido(); };
            return transporte::FEnviaSoap(t, url, servico, cUF, documento);
        });
}

Chamada chama(db::Conexao &conexao, const ContextoNFe &c, const QString &nome, const QByteArray &documento)
{
    const transporte::ServicoSoap *servico = transporte::FServicoSoap(nome);
    const QString url = FUrlServicoNFe(conexao, c, nome);
    confereEsquema(c, *servico, documento);
    // The national DPEC service's header names no state.
    const QString cUF = QByteArray(servico->elementoCabecalho) == "sceCabecMsg" ? QString() : c.cUF;
    const transporte::RespostaSoap r = trocaSoap(c, nome, url, *servico, cUF, documento);
    Chamada ch;
    if (!r.ok()) {
        ch.mensagem = r.mensagem();
        return ch;
    }
    ch.respondeu = true;
    ch.documento = r.documento;
    ch.arquivo = gravaArquivo(caminhoResposta(c, nome), r.documento);
    return ch;
}

} // namespace

QByteArray FAssinaDocumentoNFe(const ContextoNFe &c, const QByteArray &documento, const QString &tag)
{
    try {
        const auto certificado =
            assinador::FCarregaCertificadoA1(c.transporte.certificadoPkcs12, c.transporte.senhaCertificado);
        return assinador::FAssinaXml(documento, tag, *certificado);
    } catch (const assinador::ErroAssinatura &e) {
        throw shell::ErroNegocio(QStringLiteral("Falha ao assinar o XML: %1").arg(e.texto()));
    }
}

namespace {

// What an invoice status query that recovers the protocol records.
struct ResultadoTransmissao
{
    SituacaoNFe situacao = SituacaoNFe::Desconhecida;
    QString mensagem; // the denial's xMotivo; "" when authorised
    QString nProt;
    QDateTime dhProtocolo;
    QByteArray nfeProc; // the signed NF-e with its protocol
};

using Colunas = std::vector<std::pair<QString, db::Valor>>;

// One transaction per step: the invoice's COMPLNFE row made when it has none yet.
void gravaComplNFe(db::Conexao &conexao, const ContextoNFe &c, const QString &numNf, const QString &serie,
                   const Colunas &colunas)
{
    QStringList nomes{QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")};
    for (const auto &col : colunas)
        nomes << col.first;
    QStringList marcas;
    for (const QString &n : nomes)
        marcas << QLatin1Char(':') + n;
    const QString sql =
        QStringLiteral("UPDATE OR INSERT INTO COMPLNFE (%1) VALUES (%2) MATCHING (CODEMPRESA, NUMNF, SERIE)")
            .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    shell::PExecutaUnidade(conexao, [&] {
        db::Comando cmd = conexao.preparar(sql);
        cmd.bind(u"CODEMPRESA", c.codEmpresa).bind(u"NUMNF", numNf).bind(u"SERIE", serie);
        for (const auto &col : colunas)
            cmd.bind(col.first, col.second);
        cmd.executar();
    });
}

QByteArray elemento(const char *nome, const QString &valor)
{
    return "<" + QByteArray(nome) + ">" + valor.toHtmlEscaped().toUtf8() + "</" + nome + ">";
}

// The protocol kept with the invoice, rebuilt in this order; the optional texts a reply lacks are
// left out rather than written empty.
QByteArray protNFe(const QString &versao, TXMLInfProt *p)
{
    QByteArray t = "<protNFe versao=\"" +
                   (versao.isEmpty() ? QStringLiteral("2.00") : versao).toHtmlEscaped().toUtf8() +
                   "\"><infProt>" + elemento("tpAmb", p->tpAmb()) + elemento("verAplic", p->verAplic()) +
                   elemento("chNFe", p->chNFe()) + elemento("dhRecbto", p->dhRecbto());
    if (!p->nProt().isEmpty())
        t += elemento("nProt", p->nProt());
    if (!p->digVal().isEmpty())
        t += elemento("digVal", p->digVal());
    return t + elemento("cStat", p->cStat()) + elemento("xMotivo", p->xMotivo()) + "</infProt></protNFe>";
}

ProtocoloLidoNFe lido(const QString &versao, TXMLInfProt *inf)
{
    ProtocoloLidoNFe p;
    p.encontrado = true;
    p.chNFe = inf->chNFe();
    p.cStat = inf->cStat();
    p.xMotivo = inf->xMotivo();
    p.nProt = inf->nProt();
    p.dhRecbto = inf->dhRecbto();
    p.protNFe = protNFe(versao, inf);
    return p;
}

void registraProtocolo(db::Conexao &conexao, const ContextoNFe &c, const QString &numNf, const QString &serie,
                       const ProtocoloLidoNFe &p, const QByteArray &nfeAssinada, ResultadoTransmissao &r,
                       Colunas extra = {})
{
    r.nProt = p.nProt;
    r.dhProtocolo = FDataHoraRecebimento(p.dhRecbto);
    r.nfeProc = FNfeProc(nfeAssinada, p.protNFe);
    const bool autorizada = p.cStat == QLatin1String("100");
    r.situacao = autorizada ? SituacaoNFe::Autorizada : SituacaoNFe::Denegada;
    r.mensagem = autorizada ? QString() : p.xMotivo;
    extra.emplace_back(QStringLiteral("NUMPROTOCOLO"), p.nProt);
    extra.emplace_back(QStringLiteral("DTHRPROTOCOLO"),
                       r.dhProtocolo.isValid() ? db::Valor(r.dhProtocolo) : db::Valor(std::monostate()));
    extra.emplace_back(QStringLiteral("XMLPROTNFE"), r.nfeProc);
    extra.emplace_back(QStringLiteral("STATUSPROC"),
                       autorizada ? QStringLiteral("100") : QStringLiteral("205"));
    gravaComplNFe(conexao, c, numNf, serie, extra);
}

// A reply the loaders cannot read is no answer.
template <class F> bool le(F &&leitura, QString &mensagem)
{
    try {
        leitura();
        return true;
    } catch (const ErroXml &e) {
        mensagem = QStringLiteral("A resposta do WebService não pôde ser lida: %1").arg(e.mensagem());
        return false;
    }
}

// The invoice status query: "100" records the protocol, a denial its state (when the signed document
// is given).
RetornoConsultaNFe consulta(db::Conexao &conexao, const ContextoNFe &c, const QString &numNf,
                            const QString &serie, const QString &chave, const QByteArray &nfeAssinada,
                            ResultadoTransmissao &r)
{
    const RetornoConsultaNFe q = FConsultaChaveNFe(conexao, c, chave);
    if (q.protocolo.encontrado && !nfeAssinada.isEmpty())
        registraProtocolo(conexao, c, numNf, serie, q.protocolo, nfeAssinada, r,
                          {{QStringLiteral("XMLRETORNO"), q.recibo}});
    return q;
}

// The first text of each of these elements in a DPEC reply (the root's cStat before a nested one's).
RetornoDpecNFe leDpec(const Chamada &ch)
{
    RetornoDpecNFe r;
    r.mensagem = ch.mensagem;
    r.documento = ch.documento;
    if (!ch.respondeu)
        return r;
    QString dh;
    QXmlStreamReader xml(ch.documento);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView nome = xml.name();
        QString *destino = nome == u"cStat"       ? &r.cStat
                           : nome == u"xMotivo"   ? &r.xMotivo
                           : nome == u"nRegDPEC"  ? &r.nRegDPEC
                           : nome == u"dhRegDPEC" ? &dh
                                                  : nullptr;
        if (destino && destino->isEmpty())
            *destino = xml.readElementText().trimmed();
    }
    if (xml.hasError() || r.cStat.isEmpty()) {
        r.mensagem = QStringLiteral("A resposta do WebService não pôde ser lida: %1")
                         .arg(xml.hasError() ? xml.errorString() : QStringLiteral("sem cStat"));
        return r;
    }
    r.respondeu = true;
    r.dhRegDPEC = FDataHoraRecebimento(dh);
    return r;
}

ContextoNFe contextoDpec(const ContextoNFe &c)
{
    ContextoNFe d = c;
    d.tpEmis = QStringLiteral("4");
    return d;
}

QString falhaDaResposta(const QString &xMotivo, const QString &cStat)
{
    return xMotivo.isEmpty() ? QStringLiteral("A SEFAZ respondeu %1 sem motivo.").arg(cStat) : xMotivo;
}

} // namespace

QDateTime FDataHoraRecebimento(const QString &dh)
{
    if (dh.size() < 19)
        return {};
    const QDate data(dh.mid(0, 4).toInt(), dh.mid(5, 2).toInt(), dh.mid(8, 2).toInt());
    const QTime hora = QTime::fromString(dh.mid(11, 8), QStringLiteral("HH:mm:ss"));
    return data.isValid() && hora.isValid() ? QDateTime(data, hora) : QDateTime();
}

QString FStatusServicoNFe(db::Conexao &conexao, const ContextoNFe &c, bool *falhaTransmissao)
{
    if (falhaTransmissao)
        *falhaTransmissao = true;
    const Chamada ch = chama(conexao, c, kStatus, FConsStatServ(c.tpAmb, c.cUF));
    if (!ch.respondeu)
        return ch.mensagem;
    QString mensagem;
    std::shared_ptr<TXMLTRetConsStatServ> ret;
    if (!le([&] { ret = LoadretConsStatServ(ch.arquivo); }, mensagem))
        return mensagem;
    if (falhaTransmissao)
        *falhaTransmissao = false;
    return ret->cStat() == QLatin1String("107") ? QString() : ret->xMotivo();
}

AvisoStatusServicoNFe FAvisoStatusServicoNFe(db::Conexao &conexao, const ContextoNFe &c)
{
    AvisoStatusServicoNFe a;
    const QString motivo = FStatusServicoNFe(conexao, c, &a.falhaTransmissao);
    a.emOperacao = !a.falhaTransmissao && motivo.isEmpty();
    if (a.emOperacao)
        a.texto = QStringLiteral("O serviço da NF-e está em operação.");
    else if (a.falhaTransmissao)
        a.texto = QStringLiteral("Não foi possível consultar o serviço da NF-e.\r%1").arg(motivo);
    else
        a.texto = QStringLiteral("O serviço da NF-e não está em operação: %1").arg(motivo);
    return a;
}

QString FVerificaInternetNFe(db::Conexao &conexao, const ContextoNFe &c)
{
    QString detalhe;
    const QString url = FUrlServicoNFe(conexao, c, kStatus);
    const transporte::FalhaTransporte f = shell::FExecutaEsperando<transporte::FalhaTransporte>(
        QStringLiteral("Verificando a conexão com a internet."), [&](const shell::SinalInterrupcao &sinal) {
            transporte::ConfiguracaoTransporte t = c.transporte;
            t.interrompida = [sinal] { return sinal.pedido(); };
            return transporte::FVerificaConexao(t, url, c.tempoInternetMs, &detalhe);
        });
    if (f == transporte::FalhaTransporte::Nenhuma)
        return {};
    return QStringLiteral("Sem conexão com a INTERNET: %1\r(%2)\r%3")
        .arg(transporte::FDescricaoFalha(f), detalhe, transporte::FDicaFalha(f));
}

QByteArray FLoteNFe(db::Conexao &conexao, const ContextoNFe &c, const QByteArray &nfeAssinada)
{
    const QByteArray lote = FEnviNFe(conexao.gerador(QStringLiteral("G_LOTENFE")), nfeAssinada);
    confereEsquema(c, *transporte::FServicoSoap(kRecepcao), lote);
    return lote;
}

RetornoLoteNFe FEnviaLoteNFe(db::Conexao &conexao, const ContextoNFe &c, const QByteArray &lote)
{
    RetornoLoteNFe r;
    const Chamada ch = chama(conexao, c, kRecepcao, lote);
    r.mensagem = ch.mensagem;
    r.documento = ch.documento;
    if (!ch.respondeu)
        return r;
    std::shared_ptr<TXMLTRetEnviNFe> ret;
    if (!le([&] { ret = LoadretEnviNFe(ch.arquivo); }, r.mensagem))
        return r;
    r.respondeu = true;
    r.cStat = ret->cStat();
    r.xMotivo = ret->xMotivo();
    r.nRec = ret->infRec()->nRec();
    return r;
}

RetornoReciboNFe FConsultaReciboNFe(db::Conexao &conexao, const ContextoNFe &c, const QString &nRec,
                                    const QString &chave)
{
    RetornoReciboNFe r;
    const Chamada ch = chama(conexao, c, kRetRecepcao, FConsReciNFe(c.tpAmb, nRec));
    r.mensagem = ch.mensagem;
    r.documento = ch.documento;
    if (!ch.respondeu)
        return r;
    std::shared_ptr<TXMLTRetConsReciNFe> reci;
    if (!le([&] { reci = LoadretConsReciNFe(ch.arquivo); }, r.mensagem))
        return r;
    r.respondeu = true;
    r.cStat = reci->cStat();
    r.xMotivo = reci->xMotivo();
    if (r.cStat != QLatin1String("104"))
        return r;
    TXMLTProtNFeList *lista = reci->protNFe();
    r.protocolos = lista->Count();
    if (r.protocolos > 0 && lista->item(0)->infProt()->cStat() == QLatin1String("999")) {
        r.loteRecusado = true;
        r.protocolo = lido(lista->item(0)->versao(), lista->item(0)->infProt());
        return r;
    }
    for (int i = 0; i < lista->Count(); ++i) {
        TXMLInfProt *inf = lista->item(i)->infProt();
        if (inf->chNFe() != chave)
            continue;
        // Every protocol of the key is read; an authorisation is not undone by another one.
        if (r.protocolo.cStat == QLatin1String("100"))
            continue;
        r.protocolo = lido(lista->item(i)->versao(), inf);
    }
    if (!r.protocolo.encontrado && r.protocolos > 0)
        r.outro = lido(lista->item(0)->versao(), lista->item(0)->infProt());
    return r;
}

RetornoConsultaNFe FConsultaChaveNFe(db::Conexao &conexao, const ContextoNFe &c, const QString &chave)
{
    RetornoConsultaNFe q;
    const Chamada ch = chama(conexao, c, kConsulta, FConsSitNFe(c.tpAmb, chave));
    q.mensagem = ch.mensagem;
    q.documento = ch.documento;
    if (!ch.respondeu)
        return q;
    std::shared_ptr<TXMLTRetConsSitNFe> ret;
    if (!le([&] { ret = LoadretConsSitNFe(ch.arquivo); }, q.mensagem))
        return q;
    q.respondeu = true;
    q.cStat = ret->cStat();
    q.xMotivo = ret->xMotivo();
    if (q.cStat != QLatin1String("100") && !denegada(q.cStat))
        return q;
    TXMLTProtNFe *prot = ret->protNFe();
    TXMLInfProt *inf = prot->infProt();
    q.protocolo = lido(prot->versao(), inf);
    q.protocolo.cStat = q.cStat;
    if (q.protocolo.xMotivo.isEmpty())
        q.protocolo.xMotivo = q.xMotivo;
    if (q.protocolo.chNFe.isEmpty())
        q.protocolo.chNFe = chave;
    // Kept as a batch receipt would have it, so that what reads the receipts reads this one too.
    q.recibo = "<retConsReciNFe xmlns=\"" + QByteArray(kNamespaceNFe) + "\" versao=\"2.00\">" +
               elemento("tpAmb", ret->tpAmb()) + elemento("cStat", QStringLiteral("104")) +
               elemento("xMotivo", ret->xMotivo()) + elemento("cUF", ret->cUF()) +
               "<protNFe versao=\"2.00\"><infProt>" + elemento("tpAmb", inf->tpAmb()) +
               elemento("chNFe", chave) + elemento("dhRecbto", inf->dhRecbto()) +
               elemento("nProt", inf->nProt()) + elemento("digVal", inf->digVal()) +
               elemento("cStat", inf->cStat()) + elemento("xMotivo", inf->xMotivo()) +
               "</infProt></protNFe></retConsReciNFe>";
    return q;
}

RetornoDpecNFe FEnviaDpecNFe(db::Conexao &conexao, const ContextoNFe &c, const QByteArray &envDpec)
{
    return leDpec(chama(conexao, contextoDpec(c), kRecepcaoDpec, envDpec));
}

RetornoDpecNFe FConsultaDpecNFe(db::Conexao &conexao, const ContextoNFe &c, const QString &chave)
{
    return leDpec(chama(conexao, contextoDpec(c), kConsultaDpec, FConsDPEC(c.tpAmb, chave)));
}

SituacaoNFe FConsultaSituacaoNFe(db::Conexao &conexao, const ContextoNFe &c, const QString &numNf,
                                 const QString &serie, QString *mensagem)
{
    const db::Resultado linha = conexao.consultar(
        QStringLiteral(
            "SELECT CHAVEACESSO, NUMPROTOCOLO, XMLASSINADO FROM COMPLNFE WHERE CODEMPRESA = :CODEMPRESA "
            "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), c.codEmpresa},
         {QStringLiteral("NUMNF"), numNf},
         {QStringLiteral("SERIE"), serie}});
    const QString chave = linha.vazio() ? QString() : linha.primeira().texto(u"CHAVEACESSO").trimmed();
    if (chave.isEmpty()) {
        if (mensagem)
            *mensagem = QStringLiteral("A nota fiscal informada não é uma nota eletrônica.");
        return SituacaoNFe::NaoEncontrada;
    }
    // The protocol is recorded only when the invoice has none yet.
    const QByteArray assinada = linha.primeira().texto(u"NUMPROTOCOLO").trimmed().isEmpty()
                                    ? linha.primeira().bytes(u"XMLASSINADO")
                                    : QByteArray();
    ResultadoTransmissao r;
    const RetornoConsultaNFe q = consulta(conexao, c, numNf, serie, chave, assinada, r);
    if (mensagem)
        *mensagem = q.respondeu ? q.xMotivo : q.mensagem;
    if (!q.respondeu)
        return SituacaoNFe::Desconhecida;
    if (q.cStat == QLatin1String("100"))
        return SituacaoNFe::Autorizada;
    if (q.cStat == QLatin1String("101"))
        return SituacaoNFe::Cancelada;
    if (denegada(q.cStat)) {
        if (assinada.isEmpty())
            gravaComplNFe(conexao, c, numNf, serie, {{QStringLiteral("STATUSPROC"), QStringLiteral("205")}});
        return SituacaoNFe::Denegada;
    }
    if (q.cStat == QLatin1String("217"))
        return SituacaoNFe::NaoEncontrada;
    return SituacaoNFe::Desconhecida;
}

QString FResumoCancelamentoNFe(const QByteArray &retCancNFe, const QString &pastaTrabalho)
{
    ContextoNFe c;
    c.pastaTrabalho = pastaTrabalho;
    std::shared_ptr<TXMLTRetCancNFe> ret;
    QString falha;
    const QString arquivo = gravaArquivo(caminhoResposta(c, kCancelamento), retCancNFe);
    if (!le([&] { ret = LoadretCancNFe(arquivo); }, falha))
        return falha;
    TXMLInfCanc *inf = ret->infCanc();
    const QDateTime quando = FDataHoraRecebimento(inf->dhRecbto());
    return QStringLiteral("Cancelamento em %1\rProtocolo: %2\r%3\rChave de acesso: %4")
        .arg(quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : inf->dhRecbto(),
             inf->nProt(), inf->xMotivo(), inf->chNFe());
}

ResultadoCancelamento PCancelaNFe(db::Conexao &conexao, const ContextoNFe &c, const QString &numNf,
                                  const QString &serie, const QString &justificativa)
{
    ResultadoCancelamento r;
    const db::Resultado linha = conexao.consultar(
        QStringLiteral(
            "SELECT CHAVEACESSO, NUMPROTOCOLO, NUMPROTCANCELAMENTO FROM COMPLNFE WHERE CODEMPRESA = "
            ":CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), c.codEmpresa},
         {QStringLiteral("NUMNF"), numNf},
         {QStringLiteral("SERIE"), serie}});
    const QString chave = linha.vazio() ? QString() : linha.primeira().texto(u"CHAVEACESSO").trimmed();
    r.nadaACancelar = true;
    if (chave.isEmpty()) {
        r.mensagem = QStringLiteral("A nota fiscal informada não é uma nota eletrônica.");
        return r;
    }
    if (!linha.primeira().texto(u"NUMPROTCANCELAMENTO").trimmed().isEmpty()) {
        r.mensagem = QStringLiteral("A nota fiscal já foi cancelada.");
        return r;
    }
    const QString nProt = linha.primeira().texto(u"NUMPROTOCOLO").trimmed();
    if (nProt.isEmpty()) {
        r.mensagem = QStringLiteral("A NF-e não tem protocolo de autorização para ser cancelada.");
        return r;
    }
    r.nadaACancelar = false;
    // Refused before anything is signed or sent.
    r.mensagem = FConfereJustificativaNFe(justificativa);
    if (!r.mensagem.isEmpty())
        return r;
    const QByteArray pedido =
        FAssinaDocumentoNFe(c, FCancNFe(c.tpAmb, chave, nProt, justificativa), QStringLiteral("infCanc"));
    const Chamada ch = chama(conexao, c, kCancelamento, pedido);
    if (!ch.respondeu) {
        r.mensagem = ch.mensagem;
        return r;
    }
    std::shared_ptr<TXMLTRetCancNFe> ret;
    if (!le([&] { ret = LoadretCancNFe(ch.arquivo); }, r.mensagem))
        return r;
    TXMLInfCanc *inf = ret->infCanc();
    if (inf->cStat() != QLatin1String("101")) {
        r.mensagem = falhaDaResposta(inf->xMotivo(), inf->cStat());
        return r;
    }
    gravaComplNFe(conexao, c, numNf, serie,
                  {{QStringLiteral("XMLCANCELAMENTO"), ch.documento},
                   {QStringLiteral("NUMPROTCANCELAMENTO"), inf->nProt()},
                   {QStringLiteral("STATUSPROC"), QStringLiteral("101")}});
    r.aceito = true;
    r.resumo = FResumoCancelamentoNFe(ch.documento, c.pastaTrabalho);
    return r;
}

ResultadoInutilizacao PInutilizaNFe(db::Conexao &conexao, const ContextoNFe &c, int serie, qint64 inicial,
                                    qint64 final, const QString &justificativa)
{
    ResultadoInutilizacao r;
    if (serie < 0 || serie > 999)
        r.mensagem = QStringLiteral("A série deve estar entre 0 e 999.");
    else if (inicial < 1 || final > 999999999)
        r.mensagem = QStringLiteral("Os números devem estar entre 1 e 999999999.");
    else if (final < inicial)
        r.mensagem = QStringLiteral("O número final não pode ser menor que o inicial.");
    else
        r.mensagem = FConfereJustificativaNFe(justificativa);
    if (!r.mensagem.isEmpty())
        return r;

    PedidoInutilizacao p;
    p.tpAmb = c.tpAmb;
    p.cUF = c.cUF;
    p.cnpj = c.cnpj;
    p.ano = QDate::currentDate().year() % 100;
    p.serie = serie;
    p.inicial = inicial;
    p.final = final;
    p.justificativa = justificativa;
    const QByteArray pedido = FAssinaDocumentoNFe(c, FInutNFe(p), QStringLiteral("infInut"));
    const Chamada ch = chama(conexao, c, kInutilizacao, pedido);
    if (!ch.respondeu) {
        r.mensagem = ch.mensagem;
        return r;
    }
    // No loader for this reply: its infInut read as plain XML.
    QString cStat, xMotivo, dhRecbto;
    QXmlStreamReader xml(ch.documento);
    bool emInf = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("infInut"))
            emInf = true;
        else if (emInf && xml.isStartElement()) {
            const QString nome = xml.name().toString();
            const QString texto = xml.readElementText();
            if (nome == QLatin1String("cStat"))
                cStat = texto;
            else if (nome == QLatin1String("xMotivo"))
                xMotivo = texto;
            else if (nome == QLatin1String("dhRecbto"))
                dhRecbto = texto;
        }
    }
    if (xml.hasError() || !emInf) {
        r.mensagem = QStringLiteral("A resposta do WebService não pôde ser lida: %1").arg(xml.errorString());
        return r;
    }
    if (cStat != QLatin1String("102")) {
        r.mensagem = falhaDaResposta(xMotivo, cStat);
        return r;
    }
    const QDateTime quando = FDataHoraRecebimento(dhRecbto);
    shell::PExecutaUnidade(conexao, [&] {
        r.id = conexao.gerador(QStringLiteral("G_INUTILIZACAONFE"));
        conexao.executar(QStringLiteral("INSERT INTO INUTILIZACAONFE (IDINUTILIZACAONFE, CODEMPRESA, STATUS, "
                                        "DATA, SERIE, LIMITEINICIAL, "
                                        "LIMITEFINAL, XMLPEDIDO, XMLRETORNO) VALUES (:ID, :EMPRESA, 'A', "
                                        ":DATA, :SERIE, :INICIAL, :FINAL, "
                                        ":PEDIDO, :RETORNO)"),
                         {{QStringLiteral("ID"), qint64(r.id)},
                          {QStringLiteral("EMPRESA"), c.codEmpresa},
                          {QStringLiteral("DATA"), quando.isValid() ? quando.date() : QDate::currentDate()},
                          {QStringLiteral("SERIE"), QString::number(serie)},
                          {QStringLiteral("INICIAL"), qint64(inicial)},
                          {QStringLiteral("FINAL"), qint64(final)},
                          {QStringLiteral("PEDIDO"), pedido},
                          {QStringLiteral("RETORNO"), ch.documento}});
    });
    r.aceito = true;
    return r;
}

} // namespace nfe
