#include "DocumentosNFSeSP.h"

#include "shell/texto/Funcoes.h"

#include <libxml/tree.h>

#include <memory>

namespace nfse {

namespace {

const xmlChar *x(const QByteArray &b)
{
    return reinterpret_cast<const xmlChar *>(b.constData());
}

// One document under construction; values go in as content, escaped by the library.
class Documento
{
public:
    explicit Documento(const QString &raiz)
        : m_doc(xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0")), xmlFreeDoc)
    {
        m_raiz = xmlNewDocNode(m_doc.get(), nullptr, x(raiz.toUtf8()), nullptr);
        xmlDocSetRootElement(m_doc.get(), m_raiz);
    }
    xmlNode *raiz() const { return m_raiz; }
    xmlNode *filho(xmlNode *pai, const char *nome) const
    {
        return xmlNewChild(pai, nullptr, reinterpret_cast<const xmlChar *>(nome), nullptr);
    }
    xmlNode *valor(xmlNode *pai, const char *nome, const QString &texto) const
    {
        xmlNode *e = filho(pai, nome);
        xmlNodeAddContent(e, x(texto.toUtf8()));
        return e;
    }
    void valorSePreenchido(xmlNode *pai, const char *nome, const QString &texto) const
    {
        if (!texto.isEmpty())
            valor(pai, nome, texto);
    }
    static void atributo(xmlNode *no, const char *nome, const QString &valor)
    {
        xmlSetProp(no, reinterpret_cast<const xmlChar *>(nome), x(valor.toUtf8()));
    }
    QByteArray texto() const
    {
        std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> b(xmlBufferCreate(), xmlBufferFree);
        xmlNodeDump(b.get(), m_doc.get(), m_raiz, 0, 0);
        return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
               QByteArray(reinterpret_cast<const char *>(xmlBufferContent(b.get())),
                          xmlBufferLength(b.get()));
    }

private:
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> m_doc;
    xmlNode *m_raiz = nullptr;

public:
    Documento(const Documento &) = delete;
    Documento &operator=(const Documento &) = delete;
};

void namespacesSP(xmlNode *raiz)
{
    Documento::atributo(raiz, "xmlns", QString::fromLatin1(kNamespaceNFeSP));
    Documento::atributo(raiz, "xmlns:tipos", QString::fromLatin1(kNamespaceTiposSP));
    Documento::atributo(raiz, "xmlns:xs", QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    Documento::atributo(raiz, "xmlns:ds", QStringLiteral("http://www.w3.org/2000/09/xmldsig#"));
}

xmlNode *cabecalhoSP(const Documento &d, const PrestadorNFSe &prestador)
{
    xmlNode *c = d.filho(d.raiz(), "Cabecalho");
    Documento::atributo(c, "Versao", QStringLiteral("1"));
    Documento::atributo(c, "xmlns", QString());
    d.valor(d.filho(c, "CPFCNPJRemetente"), "CNPJ", prestador.cnpj);
    return c;
}

void rpsSP(const Documento &d, const PrestadorNFSe &prestador, const faturamento::TObjRPS &r)
{
    xmlNode *rps = d.filho(d.raiz(), "RPS");
    Documento::atributo(rps, "xmlns", QString());
    xmlNode *chave = d.filho(rps, "ChaveRPS");
    d.valor(chave, "InscricaoPrestador", prestador.inscricaoMunicipal);
    d.valor(chave, "SerieRPS", r.SerieRPS());
    d.valor(chave, "NumeroRPS", r.NumeroRPS());
    d.valor(rps, "TipoRPS", QStringLiteral("RPS-M"));
    d.valor(rps, "DataEmissao", r.DataEmissao().left(10));
    d.valor(rps, "StatusRPS", QStringLiteral("N"));
    d.valor(rps, "TributacaoRPS", QStringLiteral("T"));
    d.valor(rps, "ValorServicos", r.ValorServicos());
    d.valor(rps, "ValorDeducoes", r.ValorDeducoes().isEmpty() ? QStringLiteral("0") : r.ValorDeducoes());
    d.valorSePreenchido(rps, "ValorPIS", r.ValorPis());
    d.valorSePreenchido(rps, "ValorCOFINS", r.ValorCofins());
    d.valor(rps, "ValorINSS", r.ValorInss().isEmpty() ? QStringLiteral("0.00") : r.ValorInss());
    d.valor(rps, "ValorIR", r.ValorIr().isEmpty() ? QStringLiteral("0.00") : r.ValorIr());
    d.valor(rps, "CodigoServico", r.CodigoTributacaoMunicipio());
    d.valor(rps, "AliquotaServicos", r.Aliquota());
    d.valor(rps, "ISSRetido", r.IssRetido() == u"1" ? QStringLiteral("true") : QStringLiteral("false"));
    // The taker.
    xmlNode *doc = d.filho(rps, "CPFCNPJTomador");
    if (!r.CNPJTomador().isEmpty())
        d.valor(doc, "CNPJ", r.CNPJTomador());
    else
        d.valor(doc, "CPF", r.CPFTomador());
    d.valor(rps, "RazaoSocialTomador", r.RazaoSocialTomador());
    xmlNode *end = d.filho(rps, "EnderecoTomador");
    d.valor(end, "Logradouro", r.EnderecoTomador());
    d.valor(end, "NumeroEndereco", r.NumeroTomador());
    d.valorSePreenchido(end, "ComplementoEndereco", r.ComplementoTomador());
    d.valor(end, "Bairro", r.BairroTomador());
    d.valor(end, "Cidade", r.CodigoMunicipioTomador());
    d.valor(end, "UF", r.UFTomador());
    d.valor(end, "CEP", r.CEPTomador());
    d.valor(rps, "Discriminacao", r.Discriminacao());
}

QString ouZeros(const QString &valor)
{
    return valor.isEmpty() ? QStringLiteral("0.00") : valor;
}

void rpsCMP(const Documento &d, const PrestadorNFSe &prestador, xmlNode *lote, const faturamento::TObjRPS &r)
{
    xmlNode *rps = d.filho(lote, "RPS");
    Documento::atributo(rps, "Id", QStringLiteral("rps:") + r.NumeroRPS() + r.SerieRPS() + r.TipoRPS());
    d.valor(rps, "InscricaoMunicipalPrestador", prestador.inscricaoMunicipal);
    d.valor(rps, "RazaoSocialPrestador", prestador.razaoSocial);
    // The RPS's own type and series, as LOTENFSE keeps them: the city's answer is matched by them.
    d.valor(rps, "TipoRPS", r.TipoRPS());
    d.valor(rps, "SerieRPS", r.SerieRPS());
    d.valor(rps, "NumeroRPS", r.NumeroRPS());
    d.valor(rps, "DataEmissaoRPS", r.DataEmissao());
    d.valor(rps, "SituacaoRPS", QStringLiteral("N"));
    d.valor(rps, "SeriePrestacao", QStringLiteral("99"));
    d.valor(rps, "InscricaoMunicipalTomador", shell::FZeroEsquerda(r.InscricaoMunicipalTomador(), 9));
    d.valor(rps, "CPFCNPJTomador", r.CNPJTomador().isEmpty() ? r.CPFTomador() : r.CNPJTomador());
    d.valor(rps, "RazaoSocialTomador", r.RazaoSocialTomador());
    d.valor(rps, "TipoLogradouroTomador", QString());
    d.valor(rps, "LogradouroTomador", r.EnderecoTomador());
    d.valor(rps, "NumeroEnderecoTomador", r.NumeroTomador());
    d.valorSePreenchido(rps, "ComplementoEnderecoTomador", r.ComplementoTomador());
    d.valor(rps, "TipoBairroTomador", QStringLiteral("Bairro"));
    d.valor(rps, "BairroTomador", r.BairroTomador());
    d.valor(rps, "CidadeTomador", r.CodigoSIAFICliente());
    d.valor(rps, "CidadeTomadorDescricao", r.NomeMunicipioCliente());
    d.valor(rps, "CEPTomador", r.CEPTomador());
    d.valor(rps, "EmailTomador", QStringLiteral("-"));
    d.valor(rps, "CodigoAtividade", r.CodigoTributacaoMunicipio());
    d.valor(rps, "AliquotaAtividade", r.Aliquota());
    d.valor(rps, "TipoRecolhimento", r.IssRetido() == u"1" ? QStringLiteral("R") : QStringLiteral("A"));
    d.valor(rps, "MunicipioPrestacao", r.CodigoSIAFIFilial());
    d.valor(rps, "MunicipioPrestacaoDescricao", r.NomeMunicipioFilial());
    d.valor(rps, "Operacao", QStringLiteral("A"));
    d.valor(rps, "Tributacao", QStringLiteral("T"));
    // The amounts the RPS withholds; the document has no rates of them.
    d.valor(rps, "ValorPIS", ouZeros(r.ValorPis()));
    d.valor(rps, "ValorCOFINS", ouZeros(r.ValorCofins()));
    d.valor(rps, "ValorINSS", ouZeros(r.ValorInss()));
    d.valor(rps, "ValorIR", ouZeros(r.ValorIr()));
    d.valor(rps, "ValorCSLL", ouZeros(r.ValorCsll()));
    for (const char *aliquota :
         {"AliquotaPIS", "AliquotaCOFINS", "AliquotaINSS", "AliquotaIR", "AliquotaCSLL"})
        d.valor(rps, aliquota, QStringLiteral("0.00"));
    d.valor(rps, "DescricaoRPS", r.Discriminacao());
    d.valor(rps, "Deducoes", QString());
    xmlNode *item = d.filho(d.filho(rps, "Itens"), "Item");
    d.valor(item, "DiscriminacaoServico", r.Discriminacao());
    d.valor(item, "Quantidade", QStringLiteral("1"));
    d.valor(item, "ValorUnitario", r.ValorServicos());
    d.valor(item, "ValorTotal", r.ValorServicos());
}

} // namespace

QString FValorTotalServicos(const TObjLoteRPS &lote)
{
    Decimal total;
    for (int i = 0; i < lote.FQuantidadeRPS(); ++i)
        total += Decimal::deTexto(lote.FRetornaRPS(i).ValorServicos()).value_or(Decimal());
    return faturamento::TObjRPS::FFormataValor(total);
}

QString FRaizEnvioSP(const TObjLoteRPS &lote)
{
    return lote.FQuantidadeRPS() == 1 ? QStringLiteral("PedidoEnvioRPS")
                                      : QStringLiteral("PedidoEnvioLoteRPS");
}

QByteArray FXmlEnvioSP(const PrestadorNFSe &prestador, const TObjLoteRPS &lote, const TotaisLoteNFSe &totais)
{
    Documento d(FRaizEnvioSP(lote));
    namespacesSP(d.raiz());
    xmlNode *c = cabecalhoSP(d, prestador);
    if (lote.FQuantidadeRPS() > 1) {
        d.valor(c, "transacao", QStringLiteral("true"));
        d.valor(c, "dtInicio", totais.dtInicio);
        d.valor(c, "dtFim", totais.dtFim);
        d.valor(c, "QtdRPS", QString::number(lote.FQuantidadeRPS()));
        d.valor(c, "ValorTotalServicos", FValorTotalServicos(lote));
        d.valor(c, "ValorTotalDeducoes", QStringLiteral("0"));
    }
    for (int i = 0; i < lote.FQuantidadeRPS(); ++i)
        rpsSP(d, prestador, lote.FRetornaRPS(i));
    return d.texto();
}

QByteArray FXmlCancelamentoSP(const PrestadorNFSe &prestador, const QString &numeroNFSe)
{
    Documento d(QStringLiteral("PedidoCancelamentoNFe"));
    namespacesSP(d.raiz());
    xmlNode *c = cabecalhoSP(d, prestador);
    d.valor(c, "transacao", QStringLiteral("true"));
    xmlNode *detalhe = d.filho(d.raiz(), "Detalhe");
    Documento::atributo(detalhe, "xmlns", QString());
    xmlNode *chave = d.filho(detalhe, "ChaveNFe");
    d.valor(chave, "InscricaoPrestador", prestador.inscricaoMunicipal);
    d.valor(chave, "NumeroNFe", numeroNFSe);
    return d.texto();
}

QByteArray FXmlConsultaNFSe(const QString &raiz, const PrestadorNFSe &prestador, const QString &protocolo)
{
    Documento d(raiz);
    const QString ns = QString::fromLatin1(kNamespaceABRASF);
    Documento::atributo(d.raiz(), "xmlns", ns);
    xmlNode *p = d.filho(d.raiz(), "Prestador");
    d.valor(p, "Cnpj", prestador.cnpj);
    d.valor(p, "InscricaoMunicipal", prestador.inscricaoMunicipal);
    Documento::atributo(d.valor(d.raiz(), "Protocolo", protocolo), "xmlns", ns);
    return d.texto();
}

QByteArray FXmlEnvioCMP(const PrestadorNFSe &prestador, const QString &codigoSIAFICidade,
                        const TObjLoteRPS &lote, const TotaisLoteNFSe &totais)
{
    Documento d(QStringLiteral("ns1:ReqEnvioLoteRPS"));
    Documento::atributo(d.raiz(), "xmlns:ns1", QString::fromLatin1(kNamespaceLoteCMP));
    Documento::atributo(d.raiz(), "xmlns:tipos", QString::fromLatin1(kNamespaceTiposCMP));
    Documento::atributo(d.raiz(), "xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    Documento::atributo(d.raiz(), "xsi:schemaLocation",
                        QString::fromLatin1(kNamespaceLoteCMP) + u' ' + QString::fromLatin1(kEsquemaLoteCMP));
    xmlNode *c = d.filho(d.raiz(), "Cabecalho");
    d.valor(c, "CodCidade", codigoSIAFICidade);
    d.valor(c, "CPFCNPJRemetente", prestador.cnpj);
    d.valor(c, "RazaoSocialRemetente", prestador.razaoSocial);
    d.valor(c, "transacao", QStringLiteral("true"));
    d.valor(c, "dtInicio", totais.dtInicio);
    d.valor(c, "dtFim", totais.dtFim);
    d.valor(c, "QtdRPS", QString::number(lote.FQuantidadeRPS()));
    d.valor(c, "ValorTotalServicos", FValorTotalServicos(lote));
    d.valor(c, "ValorTotalDeducoes", QStringLiteral("0"));
    d.valor(c, "Versao", QStringLiteral("1"));
    d.valor(c, "MetodoEnvio", QStringLiteral("WS"));
    // One "Lote" holding every RPS: its Id is what the signer signs, and an Id may appear only once.
    xmlNode *elementoLote = d.filho(d.raiz(), "Lote");
    Documento::atributo(elementoLote, "Id", QStringLiteral("lote:") + lote.FRetornaNumeroLote());
    for (int i = 0; i < lote.FQuantidadeRPS(); ++i)
        rpsCMP(d, prestador, elementoLote, lote.FRetornaRPS(i));
    return d.texto();
}

} // namespace nfse
