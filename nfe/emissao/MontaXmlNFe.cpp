#include "nfe/emissao/MontaXmlNFe.h"

#include "billing/digitacao/SqlPedido.h"
#include "clients/AcessoCliente.h"
#include "nfe/emissao/ChaveAcesso.h"
#include "nfe/emissao/LeiturasNFe.h"
#include "nfe/ligacao/InfoImportacaoNFE.h"
#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/validacao/ValidadorXml.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <libxml/tree.h>

#include <algorithm>
#include <memory>

namespace nfe {

namespace {

const char *const kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

// The signer adds the signature later; the schema demands one, so the check runs on a copy that
// carries a placeholder of the right form.
const QByteArray kAssinaturaProvisoria =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#%1\"><Transforms><Transform "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</"
    "DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><"
    "X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature>";

QString digitos(const QString &s)
{
    QString r;
    for (QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

QString data(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A failure that stops the build, with the text for MsgErro.
struct Falha
{
    QString texto;
};

// The document under construction: elements in the NF-e namespace, texts escaped by libxml2.
class Escritor
{
public:
    Escritor() : m_doc(xmlNewDoc(BAD_CAST "1.0"), xmlFreeDoc)
    {
        m_raiz = xmlNewNode(nullptr, BAD_CAST "NFe");
        xmlSetNs(m_raiz, xmlNewNs(m_raiz, BAD_CAST kNamespaceNFe, nullptr));
        xmlDocSetRootElement(m_doc.get(), m_raiz);
    }
    xmlNodePtr raiz() const { return m_raiz; }
    static xmlNodePtr grupo(xmlNodePtr pai, const char *nome)
    {
        return xmlNewChild(pai, nullptr, BAD_CAST nome, nullptr);
    }
    static void texto(xmlNodePtr pai, const char *nome, const QString &valor)
    {
        xmlNewTextChild(pai, nullptr, BAD_CAST nome, BAD_CAST valor.toUtf8().constData());
    }
    // An optional element: left out when empty.
    static void opcional(xmlNodePtr pai, const char *nome, const QString &valor)
    {
        if (!valor.isEmpty())
            texto(pai, nome, valor);
    }
    static void atributo(xmlNodePtr no, const char *nome, const QString &valor)
    {
        xmlSetProp(no, BAD_CAST nome, BAD_CAST valor.toUtf8().constData());
    }
    QByteArray bytes() const
    {
        xmlChar *mem = nullptr;
        int tamanho = 0;
        xmlDocDumpMemoryEnc(m_doc.get(), &mem, &tamanho, "UTF-8");
        QByteArray r(reinterpret_cast<const char *>(mem), tamanho);
        xmlFree(mem);
        return r;
    }

private:
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> m_doc;
    xmlNodePtr m_raiz = nullptr;
};

using E = Escritor;

QString v2(const Decimal &v)
{
    return FValorNFe(v, 2);
}

struct Item
{
    QString codProd, codGrade, cfop, unidade, codTribut, csosn, cstPis, cstCofins;
    Decimal vFrete, vSeg, vOutro; // the invoice's, shared out by the items' value
    Decimal quantidade, precoUnit, vProd, vDesc, aliqIcm, baseIcmPerc, vBC, vIcms, vBCST, vIcmsST, pIcmsST,
        pMvaST;
    Decimal aliqIpi, vIpi, vIpiNaoDestacado, aliqPis, vPis, aliqCofins, vCofins;
};

std::vector<Item> leItens(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                          const QString &serie, const Decimal &descontoCabecalho)
{
    std::vector<Item> itens;
    for (const db::Linha &l : faturamento::FMontaSqlNfSaidI(codEmpresa, numNf, serie).roda(conexao)) {
        Item i;
        const auto t = [&](QStringView c) { return l.texto(c).trimmed(); };
        i.codProd = t(u"CODPROD");
        i.codGrade = t(u"CODGRADE");
        i.cfop = t(u"CFOP");
        i.unidade = t(u"UNIDADESAIDA");
        i.codTribut = t(u"CODTRIBUT");
        i.csosn = t(u"CODCSOSN");
        i.cstPis = t(u"CSTPIS");
        i.cstCofins = t(u"CSTCOFINS");
        i.quantidade = l.decimal(u"QUANTIDADE");
        i.precoUnit = l.decimal(u"PRECOUNIT");
        i.vProd = shell::FArredonda(2, i.quantidade * i.precoUnit);
        // TOTDESCITEM holds the item's share of the header's discount too, and DESCRATEADO is that share
        // in cents (the shares add up to the header's): counting both would take it off twice.
        const Decimal parteCabecalho = descontoCabecalho * l.decimal(u"PERCRATEIOITEM") / Decimal(100);
        i.vDesc =
            shell::FArredonda(2, l.decimal(u"TOTDESCITEM") - parteCabecalho) + l.decimal(u"DESCRATEADO");
        i.aliqIcm = l.decimal(u"ALIQICM");
        i.baseIcmPerc = l.decimal(u"BASEICM");
        i.vBC = l.decimal(u"VLRBASEICMS");
        i.vIcms = l.decimal(u"VLRICMS");
        i.vBCST = l.decimal(u"VLRBASEICMSST");
        i.vIcmsST = l.decimal(u"VLRICMSST");
        i.pIcmsST = l.decimal(u"PERCICMSSUBSTRIBSAIDA");
        i.pMvaST = l.decimal(u"PERCBASESUBSTRIBSAIDA");
        i.aliqIpi = l.decimal(u"ALIQIPI");
        i.vIpi = l.decimal(u"VALORIPI");
        i.vIpiNaoDestacado = l.decimal(u"VLRIPINDEST");
        i.aliqPis = l.decimal(u"ALIQPIS");
        i.vPis = l.decimal(u"VLRPIS");
        i.aliqCofins = l.decimal(u"ALIQCOFINS");
        i.vCofins = l.decimal(u"VLRCOFINS");
        itens.push_back(i);
    }
    std::sort(itens.begin(), itens.end(), [](const Item &a, const Item &b) {
        return a.codProd != b.codProd ? a.codProd < b.codProd : a.codGrade < b.codGrade;
    });
    return itens;
}

// Shares an invoice amount out over the items by their value, in cents; the last item takes what the
// rounding left, so the items always add up to the invoice.
void rateia(std::vector<Item> &itens, const Decimal &total, Decimal Item::*campo)
{
    Decimal soma, dado;
    for (const Item &i : itens)
        soma += i.vProd;
    if (total.zero() || itens.empty())
        return;
    for (std::size_t k = 0; k < itens.size(); ++k) {
        Decimal parte = k + 1 == itens.size() || soma.zero()
                            ? total - dado
                            : shell::FArredonda(2, total * itens[k].vProd / soma);
        if (k + 1 < itens.size() && soma.zero())
            parte = Decimal(0);
        itens[k].*campo = parte;
        dado += parte;
    }
}

// The ICMS withheld by substitution of an item, the same under both regimes.
void substituicao(xmlNodePtr g, const Item &i)
{
    E::texto(g, "modBCST", QStringLiteral("4"));
    if (!i.pMvaST.zero())
        E::texto(g, "pMVAST", v2(i.pMvaST));
    E::texto(g, "vBCST", v2(i.vBCST));
    E::texto(g, "pICMSST", v2(i.pIcmsST));
    E::texto(g, "vICMSST", v2(i.vIcmsST));
}

// The ICMS group of an item: the CST (last two digits of its tax code) under the normal regime, the
// CSOSN under the Simples Nacional.
void icms(xmlNodePtr imposto, const Item &i, bool simples, const Decimal &aliqCredito)
{
    xmlNodePtr icms = E::grupo(imposto, "ICMS");
    const QString trib = digitos(i.codTribut);
    const QString orig = trib.size() >= 3 ? trib.left(1) : QStringLiteral("0");
    if (simples) {
        QString csosn = digitos(i.csosn);
        QString origem = orig;
        if (csosn.size() == 4) {
            origem = csosn.left(1);
            csosn = csosn.mid(1);
        }
        if (csosn.isEmpty())
            csosn = QStringLiteral("102");
        const auto credito = [&](xmlNodePtr g) {
            E::texto(g, "pCredSN", v2(aliqCredito));
            E::texto(g, "vCredICMSSN",
                     v2(shell::FArredonda(2, (i.vProd - i.vDesc) * aliqCredito / Decimal(100))));
        };
        const auto st = [&](xmlNodePtr g) { substituicao(g, i); };
        xmlNodePtr g = nullptr;
        if (csosn == QLatin1String("101")) {
            g = E::grupo(icms, "ICMSSN101");
            E::texto(g, "orig", origem);
            E::texto(g, "CSOSN", csosn);
            credito(g);
        } else if (csosn == QLatin1String("201")) {
            g = E::grupo(icms, "ICMSSN201");
            E::texto(g, "orig", origem);
            E::texto(g, "CSOSN", csosn);
            st(g);
            credito(g);
        } else if (csosn == QLatin1String("202") || csosn == QLatin1String("203")) {
            g = E::grupo(icms, "ICMSSN202");
            E::texto(g, "orig", origem);
            E::texto(g, "CSOSN", csosn);
            st(g);
        } else if (csosn == QLatin1String("500")) {
            g = E::grupo(icms, "ICMSSN500");
            E::texto(g, "orig", origem);
            E::texto(g, "CSOSN", csosn);
            E::texto(g, "vBCSTRet", v2(i.vBCST));
            E::texto(g, "vICMSSTRet", v2(i.vIcmsST));
        } else if (csosn == QLatin1String("900")) {
            g = E::grupo(icms, "ICMSSN900");
            E::texto(g, "orig", origem);
            E::texto(g, "CSOSN", csosn);
            credito(g);
        } else {
            g = E::grupo(icms, "ICMSSN102");
            E::texto(g, "orig", origem);
            E::texto(g, "CSOSN", csosn);
        }
        return;
    }
    const QString cst = trib.size() >= 2 ? trib.right(2) : QStringLiteral("00");
    const auto proprio = [&](xmlNodePtr g, bool reducao) {
        E::texto(g, "modBC", QStringLiteral("3"));
        if (reducao)
            E::texto(g, "pRedBC", v2(Decimal(100) - i.baseIcmPerc));
        E::texto(g, "vBC", v2(i.vBC));
        E::texto(g, "pICMS", v2(i.aliqIcm));
        E::texto(g, "vICMS", v2(i.vIcms));
    };
    const auto st = [&](xmlNodePtr g) { substituicao(g, i); };
    const bool reduzida = !i.baseIcmPerc.zero() && i.baseIcmPerc < Decimal(100);
    const auto cabeca = [&](const char *nome) {
        xmlNodePtr g = E::grupo(icms, nome);
        E::texto(g, "orig", orig);
        E::texto(g, "CST", cst);
        return g;
    };
    if (cst == QLatin1String("00")) {
        proprio(cabeca("ICMS00"), false);
    } else if (cst == QLatin1String("10")) {
        xmlNodePtr g = cabeca("ICMS10");
        proprio(g, false);
        st(g);
    } else if (cst == QLatin1String("20")) {
        proprio(cabeca("ICMS20"), true);
    } else if (cst == QLatin1String("30")) {
        st(cabeca("ICMS30"));
    } else if (cst == QLatin1String("40") || cst == QLatin1String("41") || cst == QLatin1String("50")) {
        cabeca("ICMS40");
    } else if (cst == QLatin1String("51")) {
        xmlNodePtr g = cabeca("ICMS51");
        if (!i.vBC.zero())
            proprio(g, reduzida);
    } else if (cst == QLatin1String("60")) {
        xmlNodePtr g = cabeca("ICMS60");
        E::texto(g, "vBCSTRet", v2(i.vBCST));
        E::texto(g, "vICMSSTRet", v2(i.vIcmsST));
    } else if (cst == QLatin1String("70")) {
        xmlNodePtr g = cabeca("ICMS70");
        proprio(g, true);
        st(g);
    } else {
        xmlNodePtr g = cabeca("ICMS90");
        proprio(g, reduzida);
    }
}

// PIS or COFINS of an item by its CST.
void contribuicao(xmlNodePtr imposto, const char *tributo, QString cst, const Decimal &base,
                  const Decimal &aliquota, const Decimal &valor, const Decimal &quantidade)
{
    const QByteArray nome(tributo);
    xmlNodePtr g = E::grupo(imposto, tributo);
    cst = digitos(cst).rightJustified(2, QLatin1Char('0'));
    if (cst == QLatin1String("00"))
        cst = QStringLiteral("07");
    const int n = cst.toInt();
    if (n == 1 || n == 2) {
        xmlNodePtr a = E::grupo(g, (nome + "Aliq").constData());
        E::texto(a, "CST", cst);
        E::texto(a, "vBC", v2(base));
        E::texto(a, ("p" + nome).constData(), v2(aliquota));
        E::texto(a, ("v" + nome).constData(), v2(valor));
    } else if (n == 3) {
        xmlNodePtr a = E::grupo(g, (nome + "Qtde").constData());
        E::texto(a, "CST", cst);
        E::texto(a, "qBCProd", FValorNFe(quantidade, 4));
        E::texto(a, "vAliqProd", FValorNFe(aliquota, 4));
        E::texto(a, ("v" + nome).constData(), v2(valor));
    } else if (n >= 4 && n <= 9) {
        xmlNodePtr a = E::grupo(g, (nome + "NT").constData());
        E::texto(a, "CST", cst);
    } else {
        xmlNodePtr a = E::grupo(g, (nome + "Outr").constData());
        E::texto(a, "CST", cst);
        E::texto(a, "vBC", v2(base));
        E::texto(a, ("p" + nome).constData(), v2(aliquota));
        E::texto(a, ("v" + nome).constData(), v2(valor));
    }
}

struct Endereco
{
    QString xLgr, nro, xCpl, xBairro, codCidade, uf, cep, codPais, fone;
};

void endereco(db::Conexao &conexao, xmlNodePtr pai, const char *nome, const Endereco &e, bool emitente)
{
    xmlNodePtr g = E::grupo(pai, nome);
    E::texto(g, "xLgr", FTextoNFe(e.xLgr, 60));
    E::texto(g, "nro", FTextoNFe(e.nro.isEmpty() ? QStringLiteral("S/N") : e.nro, 60));
    E::opcional(g, "xCpl", FTextoNFe(e.xCpl, 60));
    E::texto(g, "xBairro", FTextoNFe(e.xBairro, 60));
    const bool exterior = !emitente && e.uf == QLatin1String("EX");
    if (exterior) {
        E::texto(g, "cMun", QStringLiteral("9999999"));
        E::texto(g, "xMun", QStringLiteral("EXTERIOR"));
    } else {
        const auto municipio = cadastros::FMunicipioDaCidade(conexao, e.codCidade);
        E::texto(g, "cMun", municipio ? municipio->codMunicipio : QString());
        E::texto(g, "xMun", FTextoNFe(municipio ? municipio->cidade : QString(), 60));
    }
    E::texto(g, "UF", e.uf);
    const QString cep = digitos(e.cep);
    if (cep.size() == 8 && !exterior)
        E::texto(g, "CEP", cep);
    const QString pais = digitos(e.codPais).isEmpty() ? QStringLiteral("1058") : digitos(e.codPais);
    E::texto(g, "cPais", pais);
    const QString nomePais =
        pais == QLatin1String("1058") ? QStringLiteral("BRASIL") : FNomePais(conexao, e.codPais);
    E::texto(g, "xPais", FTextoNFe(nomePais.isEmpty() ? QStringLiteral("EXTERIOR") : nomePais, 60));
    const QString fone = digitos(e.fone);
    if (fone.size() >= 6 && fone.size() <= 14)
        E::texto(g, "fone", fone);
}

// The invoice as the document's groups read it: its header row, the registers it names and its items.
struct Nota
{
    Nota(db::Conexao &cx, const QString &empresa, const QString &numero, const QString &serieNf,
         db::Linha linha)
        : conexao(cx), codEmpresa(empresa), numNf(numero), serie(serieNf), nf(std::move(linha))
    {
    }

    db::Conexao &conexao;
    QString codEmpresa, numNf, serie;
    db::Linha nf;
    FilialNFe filial;
    DestinatarioNota dest;
    ParametrosNFe par;
    std::optional<cadastros::OperacaoNFe> operacao;
    std::optional<ComplementoNFe> complemento;
    std::vector<Item> itens;
    Decimal frete; // the freight the invoice's value carries
    bool simples = false, ipiNaoDestacado = false;
    QString nop, nop2, codCliente, codPedido, tipoPedido, uf;
    std::unique_ptr<TInfoImportacaoNFE> importacao;

    QString c(QStringView coluna) const { return nf.texto(coluna).trimmed(); }
};

// The import declaration of an operation "A" with an import CFOP, when one is stored.
std::unique_ptr<TInfoImportacaoNFE> declaracaoImportacao(const Nota &n)
{
    const bool cfopImportacao = n.nop.startsWith(QLatin1Char('3')) || n.nop2.startsWith(QLatin1Char('3'));
    if (!(n.operacao && n.operacao->tipo == QLatin1String("A") && cfopImportacao && n.complemento &&
          !digitos(n.complemento->nroDocImp).isEmpty()))
        return nullptr;
    auto importacao = std::make_unique<TInfoImportacaoNFE>(n.codCliente);
    importacao->nDI = digitos(n.complemento->nroDocImp).toInt();
    importacao->dDI = n.complemento->dtRegDi;
    importacao->dDesemb = n.complemento->dtDesembaraco;
    importacao->xLocDesemb = n.complemento->nomeLocEmbarque;
    importacao->UFDesemb = n.complemento->ufLocEmbarque;
    for (const AdicaoNFe &a : FAdicoesNFe(n.conexao, n.codEmpresa, n.numNf, n.serie)) {
        auto p = std::make_unique<TProdutoAdicao>();
        p->CodProd = a.codProd;
        p->cFabricante = a.codFabric;
        p->vBC = a.vBC;
        p->vDespAdu = a.vDespAdu;
        p->vII = a.vII;
        p->vIOF = a.vIOF;
        p->VlrBCPisCofins = a.vBCPisCofins;
        importacao->FAdicionaProduto(std::move(p));
    }
    return importacao;
}

// The invoice and what it names, read; throws Falha for what is missing.
Nota leNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf, const QString &serie)
{
    const db::Resultado cabecalhos = faturamento::FMontaSqlNfSaidC(codEmpresa, numNf, serie).roda(conexao);
    if (cabecalhos.vazio())
        throw Falha{QStringLiteral("Nota fiscal %1 série %2 não encontrada.").arg(numNf, serie)};
    const auto filial = FFilialNFe(conexao, codEmpresa);
    if (!filial)
        throw Falha{QStringLiteral("Filial %1 não cadastrada.").arg(codEmpresa)};
    const auto dest = FDestinatarioDaNota(conexao, codEmpresa, numNf, serie);
    if (!dest)
        throw Falha{QStringLiteral("Destinatário da nota fiscal %1 não encontrado.").arg(numNf)};
    Nota n(conexao, codEmpresa, numNf, serie, cabecalhos.primeira());
    n.filial = *filial;
    n.dest = *dest;
    n.par = FParametrosNFe(conexao, codEmpresa);
    n.operacao = cadastros::FOperacaoNFe(conexao, n.c(u"CODOPER"));
    n.complemento = FComplementoNFe(conexao, codEmpresa, numNf, serie);
    n.itens = leItens(conexao, codEmpresa, numNf, serie, n.nf.decimal(u"DESCONTOVLR"));
    // a freight the value leaves out (the sender's "Pago", an autonomous carrier's) is not the NF-e's
    n.frete =
        shell::FFreteNoTotalNota(n.c(u"TIPOFRETE").toInt(), n.nf.decimal(u"FRETE"), n.par.somaFreteCifTotal);
    rateia(n.itens, n.frete, &Item::vFrete);
    rateia(n.itens, n.nf.decimal(u"SEGURO"), &Item::vSeg);
    rateia(n.itens, n.nf.decimal(u"OUTRASDESPESAS"), &Item::vOutro);
    if (n.itens.empty())
        throw Falha{QStringLiteral("A nota fiscal %1 não tem itens.").arg(numNf)};
    n.simples = n.par.regimeTributario == QLatin1String("1");
    n.ipiNaoDestacado = n.operacao && n.operacao->ipiNaoDestacado;
    // An IPI the document does not show still is in the invoice's value: it goes as the item's other
    // charges, or vNF would not be the sum of its parts.
    if (n.ipiNaoDestacado)
        for (Item &i : n.itens)
            i.vOutro += shell::FArredonda(2, i.vIpi + i.vIpiNaoDestacado);
    n.nop = n.c(u"NOP");
    n.nop2 = n.c(u"NOP2");
    // An import whose ICMS the invoicing adds to the value (PARANF.CalcBaseICMSImportacao 1): the layout
    // has no total of its own for it, so each item's ICMS goes as its other charges; the last item takes
    // the cents the rounding leaves, so vNF stays the sum of its parts.
    if (n.par.icmsNoValorImportacao &&
        (n.nop.startsWith(QLatin1Char('3')) || n.nop2.startsWith(QLatin1Char('3')))) {
        const Decimal icms = shell::FArredonda(2, n.nf.decimal(u"TOTALICM"));
        Decimal dado;
        for (std::size_t k = 0; k < n.itens.size(); ++k) {
            const Decimal parte =
                k + 1 == n.itens.size() ? icms - dado : shell::FArredonda(2, n.itens[k].vIcms);
            n.itens[k].vOutro += parte;
            dado += parte;
        }
    }
    n.codCliente = n.c(u"CODCLIENTE");
    n.codPedido = n.c(u"CODPEDIDO");
    n.tipoPedido = n.c(u"TIPOPEDIDO");
    n.importacao = declaracaoImportacao(n);
    n.uf = n.filial.estado.toUpper();
    return n;
}

// The access key's parts drawn for this build, and the key.
struct Chave
{
    QString cUF, tpEmis, cNF, chave;
    QDate emissao;
};

Chave chaveDaNota(const Nota &n, const QString &tipoEmissao)
{
    Chave k;
    k.cUF = FCodigoUF(n.uf);
    if (k.cUF.isEmpty())
        throw Falha{QStringLiteral("Estado da filial (%1) inválido.").arg(n.uf)};
    k.emissao = n.nf.data(u"DT_EMISSAO");
    if (!k.emissao.isValid())
        throw Falha{QStringLiteral("Data de emissão da nota fiscal %1 não informada.").arg(n.numNf)};
    k.tpEmis = tipoEmissao.trimmed().isEmpty() ? QStringLiteral("1") : tipoEmissao.trimmed();
    k.cNF = FCodigoNumericoNFe();
    k.chave = FMontaChaveAcesso({k.cUF, k.emissao.toString(QStringLiteral("yyMM")), digitos(n.filial.cnpj),
                                 QString::number(digitos(n.serie).toInt()),
                                 QString::number(digitos(n.numNf).toLongLong()), k.tpEmis, k.cNF});
    if (k.chave.isEmpty())
        throw Falha{
            QStringLiteral("Não foi possível montar a chave de acesso: confira o CNPJ da filial, a série "
                           "e o número da nota.")};
    return k;
}

// The operation's nature: the CFOP's description, else the operation's, else a sale.
QString naturezaOperacao(const Nota &n)
{
    QString natOp;
    for (const auto &[cfop, descricao] : cadastros::FCfops(n.conexao))
        if (cfop == n.nop)
            natOp = descricao;
    if (natOp.trimmed().isEmpty() && n.operacao)
        natOp = n.operacao->descricao;
    return FTextoNFe(natOp.trimmed().isEmpty() ? QStringLiteral("VENDA") : natOp, 60);
}

// The purpose: "2" a complement (with the original's key referenced), "3" an adjustment, else "1".
QString finalidade(xmlNodePtr ide, const Nota &n)
{
    if (n.complemento && !n.complemento->numNfOrigCompl.isEmpty()) {
        const QString original =
            FChaveAcessoNota(n.conexao, n.codEmpresa, n.complemento->numNfOrigCompl, n.serie);
        if (original.size() != 44)
            throw Falha{QStringLiteral("A nota fiscal original %1 do complemento não tem chave de acesso.")
                            .arg(n.complemento->numNfOrigCompl)};
        xmlNodePtr ref = E::grupo(ide, "NFref");
        E::texto(ref, "refNFe", original);
        return QStringLiteral("2");
    }
    if (n.operacao && !n.operacao->nfeAjuste.isEmpty() && n.operacao->nfeAjuste != QLatin1String("0"))
        return QStringLiteral("3");
    return QStringLiteral("1");
}

void identificacao(xmlNodePtr inf, const Nota &n, const Chave &k, const ContingenciaNFe &contingencia)
{
    xmlNodePtr ide = E::grupo(inf, "ide");
    E::texto(ide, "cUF", k.cUF);
    E::texto(ide, "cNF", k.cNF);
    E::texto(ide, "natOp", naturezaOperacao(n));
    E::texto(ide, "indPag",
             n.nf.decimal(u"TOTALAPRAZO") > Decimal(0) ? QStringLiteral("1") : QStringLiteral("0"));
    E::texto(ide, "mod", QStringLiteral("55"));
    E::texto(ide, "serie", QString::number(digitos(n.serie).toInt()));
    E::texto(ide, "nNF", QString::number(digitos(n.numNf).toLongLong()));
    E::texto(ide, "dEmi", data(k.emissao));
    if (const QDate saida = n.nf.data(u"DATASAIDA"); saida.isValid()) {
        E::texto(ide, "dSaiEnt", data(saida));
        static const QRegularExpression hora(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9](:[0-5][0-9])?$"));
        QString h = n.c(u"HORASAIDA");
        if (hora.match(h).hasMatch())
            E::texto(ide, "hSaiEnt", h.size() == 5 ? h + QStringLiteral(":00") : h);
    }
    // An import CFOP (1, 2 or 3 first) makes it an entry.
    const bool entrada = !n.nop.isEmpty() && n.nop[0] >= QLatin1Char('1') && n.nop[0] <= QLatin1Char('3');
    E::texto(ide, "tpNF", entrada ? QStringLiteral("0") : QStringLiteral("1"));
    const auto municipioFilial = cadastros::FMunicipioDaCidade(n.conexao, n.filial.codCidade);
    E::texto(ide, "cMunFG", municipioFilial ? municipioFilial->codMunicipio : QString());
    const QString finNFe = finalidade(ide, n);
    E::texto(ide, "tpImp", QStringLiteral("1"));
    E::texto(ide, "tpEmis", k.tpEmis);
    E::texto(ide, "cDV", k.chave.right(1));
    E::texto(ide, "tpAmb", n.par.tipoAmbiente);
    E::texto(ide, "finNFe", finNFe);
    E::texto(ide, "procEmi", QStringLiteral("0"));
    E::texto(ide, "verProc",
             FTextoNFe(n.par.versaoProc.isEmpty() ? QStringLiteral("2.00") : n.par.versaoProc, 20));
    if (k.tpEmis != QLatin1String("1")) {
        if (!contingencia.dhCont.isValid() || FTextoNFe(contingencia.xJust, 256).size() < 15)
            throw Falha{
                QStringLiteral("A emissão em contingência exige a data e hora de entrada e uma justificativa "
                               "de 15 a 256 caracteres.")};
        E::texto(ide, "dhCont", contingencia.dhCont.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        E::texto(ide, "xJust", FTextoNFe(contingencia.xJust, 256));
    }
}

// A state registration as the layout takes it: "ISENTO", else its digits.
QString inscricaoEstadual(const QString &ie)
{
    return ie.toUpper() == QLatin1String("ISENTO") ? QStringLiteral("ISENTO") : digitos(ie);
}

void emitente(xmlNodePtr inf, const Nota &n)
{
    const FilialNFe &filial = n.filial;
    xmlNodePtr emit = E::grupo(inf, "emit");
    E::texto(emit, "CNPJ", digitos(filial.cnpj));
    E::texto(emit, "xNome", FTextoNFe(filial.razaoSocial, 60));
    E::opcional(emit, "xFant", FTextoNFe(filial.fantasia, 60));
    endereco(n.conexao, emit, "enderEmit",
             {filial.endereco,
              filial.numero,
              {},
              filial.bairro,
              filial.codCidade,
              n.uf,
              filial.cep,
              {},
              filial.telefone},
             true);
    E::texto(emit, "IE", inscricaoEstadual(filial.inscEst));
    if (!filial.inscMunicipal.isEmpty()) {
        E::texto(emit, "IM", FTextoNFe(filial.inscMunicipal, 15));
        E::opcional(emit, "CNAE", digitos(filial.cnae));
    }
    E::texto(emit, "CRT", n.par.regimeTributario);
}

bool exterior(const Nota &n)
{
    return n.dest.estado.toUpper() == QLatin1String("EX");
}

// The recipient's CPF for a person (or an 11-digit document), else its CNPJ.
void documentoDestinatario(xmlNodePtr g, const Nota &n)
{
    const QString documento = digitos(n.dest.cgcCpf);
    if (n.dest.pessoa.toUpper() == QLatin1String("F") || documento.size() == 11)
        E::texto(g, "CPF", documento);
    else
        E::texto(g, "CNPJ", documento);
}

void destinatario(xmlNodePtr inf, const Nota &n)
{
    const DestinatarioNota &dest = n.dest;
    xmlNodePtr de = E::grupo(inf, "dest");
    const QString documento = digitos(dest.cgcCpf);
    if (exterior(n))
        E::texto(de, "CNPJ", QString());
    else
        documentoDestinatario(de, n);
    E::texto(de, "xNome", FTextoNFe(dest.nome, 60));
    endereco(n.conexao, de, "enderDest",
             {dest.endereco, dest.numero, dest.complemento, dest.bairro, dest.codCidade,
              dest.estado.toUpper(), dest.cep, dest.codPais, dest.fone},
             false);
    const QString ieDest = inscricaoEstadual(dest.inscEst);
    E::texto(de, "IE",
             documento.size() == 14 ? ieDest : (ieDest == QLatin1String("ISENTO") ? ieDest : QString()));
    E::opcional(de, "email", FTextoNFe(dest.email, 60));
}

// Only a delivery address of the client's that is not the recipient's own.
void entrega(xmlNodePtr inf, const Nota &n)
{
    const db::Resultado ent = clientes::enderecoCliente(n.conexao, n.codCliente, true);
    if (ent.vazio() || exterior(n))
        return;
    const db::Linha &l = ent.primeira();
    const QString rua = l.texto(u"ENDERECO").trimmed();
    const QString cidade = l.texto(u"CODCIDADE").trimmed();
    const auto municipio = cadastros::FMunicipioDaCidade(n.conexao, cidade);
    const bool outro = rua.compare(n.dest.endereco, Qt::CaseInsensitive) != 0 || cidade != n.dest.codCidade;
    if (rua.isEmpty() || !outro || !municipio)
        return;
    xmlNodePtr g = E::grupo(inf, "entrega");
    documentoDestinatario(g, n);
    E::texto(g, "xLgr", FTextoNFe(rua, 60));
    E::texto(g, "nro", QStringLiteral("S/N"));
    E::texto(g, "xBairro", FTextoNFe(l.texto(u"BAIRRO"), 60));
    E::texto(g, "cMun", municipio->codMunicipio);
    E::texto(g, "xMun", FTextoNFe(municipio->cidade, 60));
    const QString ufEntrega = l.texto(u"ESTADO").trimmed().toUpper();
    E::texto(g, "UF", ufEntrega.isEmpty() ? cadastros::FEstadoDaCidade(n.conexao, cidade) : ufEntrega);
}

// What the items add up to for the totals and the Simples Nacional's credit.
struct Totais
{
    Decimal prod, desc, outro, ii, pis, cofins, baseCredito;
    int seqAdicao = 0; // each item of the declaration is its own sequence within the addition
};

// The item's product group; its description, for the messages.
QString produtoDoItem(xmlNodePtr prod, const Nota &n, const Item &i,
                      const std::optional<DescricaoLivre> &livre)
{
    const auto produto = produtos::FLeProduto(n.conexao, i.codProd);
    QString descricao = produto ? produto->descricao : QString();
    if (descricao.trimmed().isEmpty() && livre)
        descricao = livre->linhas.isEmpty() ? livre->descricao : livre->linhas;
    E::texto(prod, "cProd", FTextoNFe(i.codProd, 60));
    QString ean = digitos(FCodBarraGrade(n.conexao, i.codProd, i.codGrade));
    if (!(ean.size() == 8 || (ean.size() >= 12 && ean.size() <= 14)))
        ean.clear();
    E::texto(prod, "cEAN", ean);
    E::texto(prod, "xProd", FTextoNFe(descricao, 120));
    const auto classe = produtos::FClassificacaoProduto(n.conexao, i.codProd);
    QString ncm = digitos(FNcmDaClasse(n.conexao, classe ? classe->codClasFis : QString()));
    if (ncm.size() != 8)
        ncm = QStringLiteral("00");
    E::texto(prod, "NCM", ncm);
    E::texto(prod, "CFOP", i.cfop.isEmpty() ? n.nop : i.cfop);
    const QString unidade = FTextoNFe(i.unidade.isEmpty() ? QStringLiteral("UN") : i.unidade, 6);
    E::texto(prod, "uCom", unidade);
    E::texto(prod, "qCom", FValorNFe(i.quantidade, 4));
    E::texto(prod, "vUnCom", FValorNFe(i.precoUnit, 4));
    E::texto(prod, "vProd", v2(i.vProd));
    E::texto(prod, "cEANTrib", ean);
    E::texto(prod, "uTrib", unidade);
    E::texto(prod, "qTrib", FValorNFe(i.quantidade, 4));
    E::texto(prod, "vUnTrib", FValorNFe(i.precoUnit, 4));
    if (i.vFrete > Decimal(0))
        E::texto(prod, "vFrete", v2(i.vFrete));
    if (i.vSeg > Decimal(0))
        E::texto(prod, "vSeg", v2(i.vSeg));
    if (i.vDesc > Decimal(0))
        E::texto(prod, "vDesc", v2(i.vDesc));
    if (i.vOutro > Decimal(0))
        E::texto(prod, "vOutro", v2(i.vOutro));
    E::texto(prod, "indTot", QStringLiteral("1"));
    return descricao;
}

// The item's addition in the import declaration, under its product group; none without a declaration.
TProdutoAdicao *adicaoDoItem(xmlNodePtr prod, const Nota &n, const Item &i, const QString &descricao,
                             Totais &t)
{
    TInfoImportacaoNFE *importacao = n.importacao.get();
    if (!importacao)
        return nullptr;
    TProdutoAdicao *adicao = importacao->FLocalizaProduto(i.codProd);
    if (!adicao)
        throw Falha{QStringLiteral("O produto %1 (%2) não tem adição na declaração de importação.")
                        .arg(i.codProd, FTextoNFe(descricao, 60))};
    xmlNodePtr di = E::grupo(prod, "DI");
    E::texto(di, "nDI", QString::number(importacao->nDI));
    E::texto(di, "dDI", data(importacao->dDI));
    E::texto(di, "xLocDesemb", FTextoNFe(importacao->xLocDesemb, 60));
    E::texto(di, "UFDesemb", importacao->UFDesemb.toUpper());
    E::texto(di, "dDesemb", data(importacao->dDesemb));
    E::texto(di, "cExportador", FTextoNFe(importacao->cExportador, 60));
    xmlNodePtr adi = E::grupo(di, "adi");
    E::texto(adi, "nAdicao", QString::number(adicao->nAdicao));
    E::texto(adi, "nSeqAdic", QString::number(++t.seqAdicao));
    E::texto(adi, "cFabricante",
             FTextoNFe(adicao->cFabricante.isEmpty() ? importacao->cExportador : adicao->cFabricante, 60));
    return adicao;
}

void impostosDoItem(xmlNodePtr det, const Nota &n, const Item &i, const TProdutoAdicao *adicao, Totais &t)
{
    xmlNodePtr imposto = E::grupo(det, "imposto");
    icms(imposto, i, n.simples, n.par.aliqCredito);
    if (!n.ipiNaoDestacado && i.aliqIpi > Decimal(0)) {
        xmlNodePtr ipi = E::grupo(imposto, "IPI");
        E::texto(ipi, "cEnq", QStringLiteral("999"));
        xmlNodePtr trib = E::grupo(ipi, "IPITrib");
        E::texto(trib, "CST", QStringLiteral("50"));
        E::texto(trib, "vBC", v2(i.vProd));
        E::texto(trib, "pIPI", v2(i.aliqIpi));
        E::texto(trib, "vIPI", v2(i.vIpi));
    }
    Decimal basePisCofins = i.vProd - i.vDesc;
    if (adicao) {
        xmlNodePtr ii = E::grupo(imposto, "II");
        E::texto(ii, "vBC", v2(adicao->vBC));
        E::texto(ii, "vDespAdu", v2(adicao->vDespAdu));
        E::texto(ii, "vII", v2(adicao->vII));
        E::texto(ii, "vIOF", v2(adicao->vIOF));
        t.ii += adicao->vII;
        basePisCofins = adicao->VlrBCPisCofins;
    }
    contribuicao(imposto, "PIS", i.cstPis, basePisCofins, i.aliqPis, i.vPis, i.quantidade);
    contribuicao(imposto, "COFINS", i.cstCofins, basePisCofins, i.aliqCofins, i.vCofins, i.quantidade);
}

Totais itens(xmlNodePtr inf, const Nota &n)
{
    Totais t;
    int nItem = 0;
    for (const Item &i : n.itens) {
        xmlNodePtr det = E::grupo(inf, "det");
        E::atributo(det, "nItem", QString::number(++nItem));
        xmlNodePtr prod = E::grupo(det, "prod");
        const auto livre = FDescricaoLivre(n.conexao, n.codEmpresa, n.tipoPedido, n.codPedido, i.codProd);
        const QString descricao = produtoDoItem(prod, n, i, livre);
        const TProdutoAdicao *adicao = adicaoDoItem(prod, n, i, descricao, t);
        impostosDoItem(det, n, i, adicao, t);
        if (livre && !livre->descricao.isEmpty())
            E::opcional(det, "infAdProd", FTextoNFe(livre->descricao, 500));
        t.prod += i.vProd;
        t.desc += i.vDesc;
        t.outro += i.vOutro;
        t.pis += i.vPis;
        t.cofins += i.vCofins;
        const QString csosn = digitos(i.csosn).right(3);
        if (csosn == QLatin1String("101") || csosn == QLatin1String("201") || csosn == QLatin1String("900"))
            t.baseCredito += i.vProd - i.vDesc;
    }
    return t;
}

void total(xmlNodePtr inf, const Nota &n, const Totais &t)
{
    const db::Linha &nf = n.nf;
    xmlNodePtr tot = E::grupo(E::grupo(inf, "total"), "ICMSTot");
    E::texto(tot, "vBC", v2(nf.decimal(u"BASEICM")));
    E::texto(tot, "vICMS", v2(nf.decimal(u"TOTALICM")));
    E::texto(tot, "vBCST", v2(nf.decimal(u"BASESUBSTRIB")));
    E::texto(tot, "vST", v2(nf.decimal(u"TOTALICMSSUBSTRIB")));
    E::texto(tot, "vProd", v2(t.prod));
    E::texto(tot, "vFrete", v2(n.frete));
    E::texto(tot, "vSeg", v2(nf.decimal(u"SEGURO")));
    E::texto(tot, "vDesc", v2(t.desc));
    E::texto(tot, "vII", v2(t.ii));
    E::texto(tot, "vIPI", v2(n.ipiNaoDestacado ? Decimal(0) : nf.decimal(u"TOTALIPI")));
    E::texto(tot, "vPIS", v2(t.pis));
    E::texto(tot, "vCOFINS", v2(t.cofins));
    E::texto(tot, "vOutro", v2(t.outro));
    E::texto(tot, "vNF", v2(nf.decimal(u"TOTALNF")));
}

// Who carries, from the invoice's transport or its header.
void transportadora(xmlNodePtr transp, const Nota &n, const std::optional<TransporteNota> &transporte)
{
    const QString codTransp =
        transporte && !transporte->codTransp.isEmpty() ? transporte->codTransp : n.c(u"CODTRANSPT");
    const auto t = codTransp.isEmpty() ? std::nullopt : cadastros::FTransportadoraNFe(n.conexao, codTransp);
    if (!t)
        return;
    xmlNodePtr g = E::grupo(transp, "transporta");
    const QString doc = digitos(t->cgcCpf);
    if (doc.size() == 14)
        E::texto(g, "CNPJ", doc);
    else if (doc.size() == 11)
        E::texto(g, "CPF", doc);
    E::opcional(g, "xNome", FTextoNFe(t->nome, 60));
    E::opcional(g, "IE", inscricaoEstadual(t->inscEst));
    E::opcional(g, "xEnder", FTextoNFe(t->endereco, 60));
    const auto m = cadastros::FMunicipioDaCidade(n.conexao, t->codCidade);
    E::opcional(g, "xMun", FTextoNFe(m ? m->cidade : QString(), 60));
    E::opcional(g, "UF", t->estado.toUpper());
}

// The vehicle and the volumes of the invoice's transport.
void veiculoEVolumes(xmlNodePtr transp, const TransporteNota &transporte)
{
    static const QRegularExpression placa(QStringLiteral("^([A-Z]{2,3}[0-9]{4}|[A-Z]{3,4}[0-9]{3})$"));
    const QString p = transporte.placa.toUpper().remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (placa.match(p).hasMatch() && FCodigoUF(transporte.ufPlaca).size() == 2) {
        xmlNodePtr v = E::grupo(transp, "veicTransp");
        E::texto(v, "placa", p);
        E::texto(v, "UF", transporte.ufPlaca.toUpper());
    }
    if (transporte.qtdVolumes.zero() && transporte.especie.isEmpty() && transporte.pesoBruto.zero())
        return;
    xmlNodePtr vol = E::grupo(transp, "vol");
    if (!transporte.qtdVolumes.zero())
        E::texto(vol, "qVol", QString::number(transporte.qtdVolumes.parteInteira()));
    E::opcional(vol, "esp", FTextoNFe(transporte.especie, 60));
    E::opcional(vol, "marca", FTextoNFe(transporte.marca, 60));
    E::opcional(vol, "nVol", FTextoNFe(transporte.numeracao, 60));
    if (!transporte.pesoLiq.zero())
        E::texto(vol, "pesoL", FValorNFe(transporte.pesoLiq, 3));
    if (!transporte.pesoBruto.zero())
        E::texto(vol, "pesoB", FValorNFe(transporte.pesoBruto, 3));
    if (!transporte.lacre.isEmpty())
        E::texto(E::grupo(vol, "lacres"), "nLacre", FTextoNFe(transporte.lacre, 60));
}

void transporte(xmlNodePtr inf, const Nota &n)
{
    xmlNodePtr transp = E::grupo(inf, "transp");
    const QString porConta = n.c(u"FRETEPORCONTA");
    const auto transporte = FTransporteNota(n.conexao, n.codEmpresa, n.numNf, n.serie);
    QString modFrete = QStringLiteral("9");
    if (porConta == QLatin1String("1"))
        modFrete = QStringLiteral("0");
    else if (porConta == QLatin1String("2"))
        modFrete = QStringLiteral("1");
    else if (!porConta.isEmpty())
        modFrete = QStringLiteral("2");
    E::texto(transp, "modFrete", modFrete);
    transportadora(transp, n, transporte);
    if (transporte)
        veiculoEVolumes(transp, *transporte);
}

// The invoice's receivables as its bill.
void cobranca(xmlNodePtr inf, const Nota &n)
{
    const auto duplicatas = FDuplicatasNota(n.conexao, n.codEmpresa, n.codCliente, n.numNf);
    if (duplicatas.empty())
        return;
    xmlNodePtr cobr = E::grupo(inf, "cobr");
    Decimal soma;
    for (const auto &d : duplicatas)
        soma += d.valor;
    xmlNodePtr fat = E::grupo(cobr, "fat");
    E::texto(fat, "nFat", n.numNf);
    E::texto(fat, "vOrig", v2(soma));
    E::texto(fat, "vLiq", v2(soma));
    for (const auto &d : duplicatas) {
        xmlNodePtr dup = E::grupo(cobr, "dup");
        E::texto(dup, "nDup", FTextoNFe(d.numero, 60));
        if (d.vencimento.isValid())
            E::texto(dup, "dVenc", data(d.vencimento));
        E::texto(dup, "vDup", v2(d.valor));
    }
}

// The Simples Nacional's line for the tax regime, with the ICMS credit the items allow; none under
// the normal regime.
QString linhaDoRegime(const ParametrosNFe &par, const Decimal &baseCredito)
{
    if (par.regimeTributario == QLatin1String("1")) {
        QString texto =
            QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rNÃO GERA "
                           "DIREITO A CRÉDITO FISCAL DE IPI.");
        const Decimal credito = shell::FArredonda(2, par.aliqCredito * baseCredito / Decimal(100));
        if (par.permiteCredito && credito > Decimal(0))
            texto +=
                QStringLiteral("\rPERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ %1 "
                               "\rCORRESPONDENTE À ALÍQUOTA DE %2 %, NOS TERMOS DO ART. 23 DA LC 123/2006.")
                    .arg(shell::FFormataNumero(QStringLiteral("#,##0.00"), credito),
                         shell::FFormataNumero(QStringLiteral("#,##0.00"), par.aliqCredito));
        return texto;
    }
    if (par.regimeTributario == QLatin1String("2"))
        return QStringLiteral(
            "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rESTABELECIMENTO "
            "IMPEDIDO DE RECOLHER O ICMS/ISS PELO SIMPLES  \rNACIONAL, NOS TERMOS DO § 1º DO "
            "ART. 20 DA LC 123/2006.       \rNÃO GERA DIREITO A CRÉDITO FISCAL DE IPI.");
    return {};
}

// The invoice's additional data with the lines the NF-e always carries, each once.
void informacoesAdicionais(xmlNodePtr inf, const Nota &n, const Decimal &baseCredito)
{
    QStringList linhas;
    const QString dadosAdic = n.nf.texto(u"DADOSADIC");
    if (!dadosAdic.trimmed().isEmpty())
        linhas << dadosAdic;
    const auto junto = [&] { return FTextoNFe(linhas.join(QLatin1Char(' ')), 100000); };
    const auto acrescenta = [&](const QString &linha) {
        if (!junto().contains(FTextoNFe(linha, 100000)))
            linhas << linha;
    };
    if (n.par.imprimeDav)
        if (const QString dav = FPedidoImportado(n.conexao, n.codEmpresa, n.tipoPedido, n.codPedido);
            !dav.isEmpty())
            acrescenta(QStringLiteral("DAV: ") + dav);
    if (n.par.pedidoNosDadosAdic && !n.codPedido.isEmpty())
        acrescenta(QStringLiteral("Pedido: ") + n.codPedido);
    if (!(n.operacao && n.operacao->nfeAjuste == QLatin1String("1")))
        if (const QString regime = linhaDoRegime(n.par, baseCredito); !regime.isEmpty())
            acrescenta(regime);
    if (const QString infCpl = FTextoNFe(linhas.join(QLatin1Char(' ')), 5000); !infCpl.isEmpty())
        E::texto(E::grupo(inf, "infAdic"), "infCpl", infCpl);
}

void exportacao(xmlNodePtr inf, const Nota &n)
{
    const bool cfopExterior = n.nop.startsWith(QLatin1Char('7')) || n.nop2.startsWith(QLatin1Char('7'));
    if (!cfopExterior || !n.complemento || n.complemento->ufLocEmbarque.isEmpty())
        return;
    xmlNodePtr exporta = E::grupo(inf, "exporta");
    E::texto(exporta, "UFEmbarq", n.complemento->ufLocEmbarque.toUpper());
    E::texto(exporta, "xLocEmbarq", FTextoNFe(n.complemento->nomeLocEmbarque, 60));
}

// Builds the document; throws Falha.
QByteArray montaDocumento(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                          const QString &serie, const QString &tipoEmissao, bool incluiCobranca,
                          const ContingenciaNFe &contingencia, QString &chave)
{
    const Nota n = leNota(conexao, codEmpresa, numNf, serie);
    const Chave k = chaveDaNota(n, tipoEmissao);
    chave = k.chave;
    Escritor doc;
    xmlNodePtr inf = E::grupo(doc.raiz(), "infNFe");
    E::atributo(inf, "versao", QStringLiteral("2.00"));
    E::atributo(inf, "Id", QStringLiteral("NFe") + chave);
    identificacao(inf, n, k, contingencia);
    emitente(inf, n);
    destinatario(inf, n);
    entrega(inf, n);
    const Totais t = itens(inf, n);
    total(inf, n, t);
    transporte(inf, n);
    if (incluiCobranca)
        cobranca(inf, n);
    informacoesAdicionais(inf, n, t.baseCredito);
    exportacao(inf, n);
    return doc.bytes();
}

} // namespace

QString FValorNFe(const Decimal &valor, int casas)
{
    return shell::FArredonda(casas, valor).texto(casas, QLatin1Char('.'));
}

QString FTextoNFe(const QString &texto, int maximo)
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    // The layout takes Latin-1 only: the punctuation word processors put in becomes its plain form, any
    // other character outside it and any control character goes.
    QString limpo;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u'\u2013' || u == u'\u2014')
            limpo += QLatin1Char('-');
        else if (u == u'\u2018' || u == u'\u2019')
            limpo += QLatin1Char('\'');
        else if (u == u'\u201C' || u == u'\u201D')
            limpo += QLatin1Char('"');
        else if (c.isSpace())
            limpo += QLatin1Char(' ');
        else if (u >= 0x20 && u <= 0xFF && !(u >= 0x7F && u < 0xA0))
            limpo += c;
    }
    QString r = limpo.replace(brancos, QStringLiteral(" ")).trimmed();
    if (r.size() > maximo)
        r = r.left(maximo).trimmed();
    return r;
}

void PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf, const QString &serie,
                  const QString &tipoEmissao, const QString &diretorioXml, QString &chaveAcesso,
                  bool incluiCobranca, QString &msgErro, const ContingenciaNFe &contingencia)
{
    PMontaXMLNFe(conexao, codEmpresa, numNf, serie, tipoEmissao, diretorioXml, chaveAcesso, incluiCobranca,
                 msgErro, contingencia, QDir(FPastaEsquemasNFe()).filePath(QStringLiteral("nfe_v2.00.xsd")));
}

void PMontaXMLNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf, const QString &serie,
                  const QString &tipoEmissao, const QString &diretorioXml, QString &chaveAcesso,
                  bool incluiCobranca, QString &msgErro, const ContingenciaNFe &contingencia,
                  const QString &xsdNFe)
{
    msgErro.clear();
    chaveAcesso.clear();
    QString chave;
    QString arquivo;
    try {
        arquivo = FArquivoDoNumeroNFe(diretorioXml, QStringLiteral("XML_NFE"), numNf, QStringLiteral(".XML"));
        const QByteArray documento = montaDocumento(conexao, codEmpresa, numNf, serie, tipoEmissao,
                                                    incluiCobranca, contingencia, chave);
        QByteArray assinado = documento;
        const int fim = assinado.lastIndexOf("</NFe>");
        assinado.insert(fim, QByteArray(kAssinaturaProvisoria).replace("%1", ("NFe" + chave).toLatin1()));
        const QStringList erros = FErrosEsquema(assinado, xsdNFe);
        if (!erros.isEmpty())
            throw Falha{erros.join(QStringLiteral("\r\n"))};
        // Written whole under a temporary name and renamed: a reader never sees half a file.
        QSaveFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(documento) != documento.size() ||
            !saida.commit())
            throw Falha{QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo)};
        PGravaChaveAcesso(conexao, codEmpresa, numNf, serie, chave);
        chaveAcesso = chave;
    } catch (const Falha &f) {
        msgErro = f.texto;
    } catch (const shell::ErroNegocio &e) {
        msgErro = e.texto();
    }
    if (!msgErro.isEmpty() && !arquivo.isEmpty())
        QFile::remove(arquivo);
}

} // namespace nfe
