#pragma once
// Stand-ins for the sending's ports: the builder makes a small NF-e whose key carries its tpEmis,
// the signer marks what it signed, the transmission answers from queues set by the test (an empty
// queue answers "no connection"), and the window records the steps and messages and answers the
// contingency as told.

#include "nfe/envio/EnvioNFe.h"
#include "nfe/envio/tests/NFeTeste.h"
#include "shell/nucleo/ErroNegocio.h"

#include <deque>
#include <functional>

namespace teste {

// The key of the fixture's document issued with tpEmis (its 35th digit).
inline QString chaveTeste(const QString &tpEmis)
{
    QString chave = kChaveNormalTeste;
    chave[34] = tpEmis.at(0);
    return chave;
}

class MontaXmlFalso : public nfe::IMontaXmlNFe
{
public:
    QString erro;
    std::vector<nfe::EmissaoNFe> emissoes;
    nfe::XmlNFe monta(const nfe::NotaNFe &, const nfe::EmissaoNFe &emissao, bool) override
    {
        emissoes.push_back(emissao);
        if (!erro.isEmpty())
            throw shell::ErroNegocio(erro);
        const QString chave = chaveTeste(emissao.tpEmis);
        OpcoesNFeTeste o;
        o.chave = chave.toUtf8();
        o.tpEmis = emissao.tpEmis.toUtf8();
        if (emissao.tpEmis != nfe::kTpEmisNormal) {
            o.dhCont = emissao.dhCont.toString(Qt::ISODate).toUtf8();
            o.xJust = emissao.xJust.toUtf8();
        }
        const QByteArray xml = nfeTeste(o);
        return {xml, chave};
    }
};

class AssinaFalso : public nfe::IAssinaNFe
{
public:
    QString erro;
    QStringList tags;
    QByteArray assina(const QString &, const QByteArray &xml, const QString &tag) override
    {
        tags << tag;
        if (!erro.isEmpty())
            throw shell::ErroNegocio(erro);
        return xml + "<!--assinado " + tag.toUtf8() + "-->";
    }
};

inline nfe::RespostaSefaz semConexao(const QString &erro = QStringLiteral("Falha na conexão com a SEFAZ."))
{
    nfe::RespostaSefaz r;
    r.erro = erro;
    return r;
}

inline nfe::RespostaSefaz resposta(const QString &cStat, const QString &xMotivo = QStringLiteral("motivo"))
{
    nfe::RespostaSefaz r;
    r.comunicou = true;
    r.cStat = cStat;
    r.xMotivo = xMotivo;
    r.xml = "<ret><cStat>" + cStat.toUtf8() + "</cStat></ret>";
    return r;
}

inline nfe::RespostaSefaz recebido(const QString &nRec = QStringLiteral("351000000012345"))
{
    nfe::RespostaSefaz r = resposta(QStringLiteral("103"), QStringLiteral("Lote recebido com sucesso"));
    r.nRec = nRec;
    return r;
}

// A reply carrying the document's protocol (a processed receipt "104", or a consultation's cStat).
inline nfe::RespostaSefaz comProtocolo(const QString &cStatRaiz, const QString &chave, const QString &cStat,
                                       const QString &xMotivo = QStringLiteral("Autorizado o uso da NF-e"))
{
    nfe::RespostaSefaz r =
        resposta(cStatRaiz, cStatRaiz == u"104" ? QStringLiteral("Lote processado") : xMotivo);
    r.temProtocolo = true;
    r.protocolo.chNFe = chave;
    r.protocolo.cStat = cStat;
    r.protocolo.xMotivo = xMotivo;
    r.protocolo.nProt = cStat == u"100" ? QStringLiteral("135110000123456") : QString();
    r.protocolo.dhRecbto = QDateTime(QDate(2011, 2, 15), QTime(10, 30, 5));
    r.protocolo.xml =
        "<protNFe versao=\"2.00\"><infProt><chNFe>" + chave.toUtf8() + "</chNFe></infProt></protNFe>";
    return r;
}

inline nfe::RespostaSefaz autorizadaNaConsulta(const QString &chave)
{
    return comProtocolo(QStringLiteral("100"), chave, QStringLiteral("100"));
}

class TransmissaoFalsa : public nfe::ITransmissaoNFe
{
public:
    bool internet = true;
    std::deque<nfe::RespostaSefaz> lotes, recibos, consultas, dpecs, consultasDpec;
    QStringList chamadas;
    QByteArrayList enviados;
    std::function<void(const QString &)> aoChamar; // run at each call, with its name

    bool internetDisponivel(const QString &, QString &) override { return internet; }
    nfe::RespostaSefaz enviaLote(const QString &, const QByteArray &xml) override
    {
        enviados << xml;
        return proxima(QStringLiteral("lote"), lotes);
    }
    nfe::RespostaSefaz consultaRecibo(const QString &, const QString &nRec) override
    {
        return proxima(QStringLiteral("recibo ") + nRec, recibos);
    }
    nfe::RespostaSefaz consultaNFe(const QString &, const QString &chave) override
    {
        return proxima(QStringLiteral("consulta ") + chave, consultas);
    }
    nfe::RespostaSefaz enviaDpec(const QString &, const QByteArray &xml) override
    {
        enviados << xml;
        return proxima(QStringLiteral("dpec"), dpecs);
    }
    nfe::RespostaSefaz consultaDpec(const QString &, const QString &chave) override
    {
        return proxima(QStringLiteral("consultaDpec ") + chave, consultasDpec);
    }

private:
    nfe::RespostaSefaz proxima(const QString &chamada, std::deque<nfe::RespostaSefaz> &fila)
    {
        chamadas << chamada;
        if (aoChamar)
            aoChamar(chamada);
        if (fila.empty())
            return semConexao();
        nfe::RespostaSefaz r = fila.front();
        fila.pop_front();
        return r;
    }
};

class DanfeFalso : public nfe::IDanfeNFe
{
public:
    QString erro, erroPublicacao;
    QStringList impressos; // "protocolo" or "contingencia", with the document's tpEmis
    QStringList publicadas;
    void publica(const nfe::NotaNFe &nota) override
    {
        publicadas << nota.numNf;
        if (!erroPublicacao.isEmpty())
            throw shell::ErroNegocio(erroPublicacao);
    }
    void imprimeEEnvia(const nfe::NotaNFe &nota, const QByteArray &xml,
                       const nfe::ProtocoloNFe *protocolo) override
    {
        const int i = xml.indexOf("<tpEmis>");
        impressos << QStringLiteral("%1 %2 %3")
                         .arg(nota.numNf,
                              protocolo ? QStringLiteral("protocolo") : QStringLiteral("contingencia"),
                              QString::fromUtf8(xml.mid(i + 8, 1)));
        if (!erro.isEmpty())
            throw shell::ErroNegocio(erro);
    }
};

class InteracaoFalsa : public nfe::IInteracaoEnvio
{
public:
    QStringList passos, mensagens;
    std::deque<nfe::EscolhaContingencia> escolhas; // empty: the window is cancelled
    std::vector<nfe::OpcoesContingencia> ofertas;
    bool interrompido = false; // the clerk's Cancel, set by the test (at a call: aoChamar)

    bool envioInterrompido() override { return interrompido; }

    void passo(const QString &texto) override { passos << texto; }
    void mensagem(const QString &texto) override { mensagens << texto; }
    nfe::EscolhaContingencia escolheContingencia(const nfe::OpcoesContingencia &opcoes) override
    {
        ofertas.push_back(opcoes);
        if (escolhas.empty())
            return {};
        nfe::EscolhaContingencia e = escolhas.front();
        escolhas.pop_front();
        return e;
    }
};

// The four stand-ins together, as the service takes them.
struct PortasFalsas
{
    MontaXmlFalso xml;
    AssinaFalso assinatura;
    TransmissaoFalsa transmissao;
    DanfeFalso danfe;
    nfe::PortasEnvioNFe portas() { return {&xml, &assinatura, &transmissao, &danfe}; }
};

} // namespace teste
