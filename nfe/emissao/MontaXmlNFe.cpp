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
    Decimal aliqIpi, vIpi, aliqPis, vPis, aliqCofins, vCofins;
};

std::vector<Item> leItens(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                          const QString &serie)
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
        i.vDesc = shell::FArredonda(2, l.decimal(u"TOTDESCITEM") + l.decimal(u"DESCRATEADO"));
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
        const auto st = [&](xmlNodePtr g) {
            E::texto(g, "modBCST", QStringLiteral("4"));
            if (!i.pMvaST.zero())
                E::texto(g, "pMVAST", v2(i.pMvaST));
            E::texto(g, "vBCST", v2(i.vBCST));
            E::texto(g, "pICMSST", v2(i.pIcmsST));
            E::texto(g, "vICMSST", v2(i.vIcmsST));
        };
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
    const auto st = [&](xmlNodePtr g) {
        E::texto(g, "modBCST", QStringLiteral("4"));
        if (!i.pMvaST.zero())
            E::texto(g, "pMVAST", v2(i.pMvaST));
        E::texto(g, "vBCST", v2(i.vBCST));
        E::texto(g, "pICMSST", v2(i.pIcmsST));
        E::texto(g, "vICMSST", v2(i.vIcmsST));
    };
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

// Builds the document; throws Falha.
QByteArray montaDocumento(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                          const QString &serie, const QString &tipoEmissao, bool incluiCobranca,
                          const ContingenciaNFe &contingencia, QString &chave)
{
    const db::Resultado cabecalhos = faturamento::FMontaSqlNfSaidC(codEmpresa, numNf, serie).roda(conexao);
    if (cabecalhos.vazio())
        throw Falha{QStringLiteral("Nota fiscal %1 série %2 não encontrada.").arg(numNf, serie)};
    const db::Linha &nf = cabecalhos.primeira();
    const auto c = [&](QStringView col) { return nf.texto(col).trimmed(); };
    const auto filial = FFilialNFe(conexao, codEmpresa);
    if (!filial)
        throw Falha{QStringLiteral("Filial %1 não cadastrada.").arg(codEmpresa)};
    const auto dest = FDestinatarioDaNota(conexao, codEmpresa, numNf, serie);
    if (!dest)
        throw Falha{QStringLiteral("Destinatário da nota fiscal %1 não encontrado.").arg(numNf)};
    const ParametrosNFe par = FParametrosNFe(conexao, codEmpresa);
    const auto operacao = cadastros::FOperacaoNFe(conexao, c(u"CODOPER"));
    const auto complemento = FComplementoNFe(conexao, codEmpresa, numNf, serie);
    std::vector<Item> itens = leItens(conexao, codEmpresa, numNf, serie);
    rateia(itens, nf.decimal(u"FRETE"), &Item::vFrete);
    rateia(itens, nf.decimal(u"SEGURO"), &Item::vSeg);
    rateia(itens, nf.decimal(u"OUTRASDESPESAS"), &Item::vOutro);
    if (itens.empty())
        throw Falha{QStringLiteral("A nota fiscal %1 não tem itens.").arg(numNf)};
    const bool simples = par.regimeTributario == QLatin1String("1");
    const bool ipiNaoDestacado = operacao && operacao->ipiNaoDestacado;
    const QString nop = c(u"NOP");
    const QString nop2 = c(u"NOP2");
    const QString codCliente = c(u"CODCLIENTE");
    const QString codPedido = c(u"CODPEDIDO");
    const QString tipoPedido = c(u"TIPOPEDIDO");

    // The import declaration of an operation "A" with an import CFOP, when one is stored.
    std::unique_ptr<TInfoImportacaoNFE> importacao;
    const bool cfopImportacao = nop.startsWith(QLatin1Char('3')) || nop2.startsWith(QLatin1Char('3'));
    if (operacao && operacao->tipo == QLatin1String("A") && cfopImportacao && complemento &&
        !digitos(complemento->nroDocImp).isEmpty()) {
        importacao = std::make_unique<TInfoImportacaoNFE>(codCliente);
        importacao->nDI = digitos(complemento->nroDocImp).toInt();
        importacao->dDI = complemento->dtRegDi;
        importacao->dDesemb = complemento->dtDesembaraco;
        importacao->xLocDesemb = complemento->nomeLocEmbarque;
        importacao->UFDesemb = complemento->ufLocEmbarque;
        for (const AdicaoNFe &a : FAdicoesNFe(conexao, codEmpresa, numNf, serie)) {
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
    }

    const QString uf = filial->estado.toUpper();
    const QString cUF = FCodigoUF(uf);
    if (cUF.isEmpty())
        throw Falha{QStringLiteral("Estado da filial (%1) inválido.").arg(uf)};
    const QDate emissao = nf.data(u"DT_EMISSAO");
    if (!emissao.isValid())
        throw Falha{QStringLiteral("Data de emissão da nota fiscal %1 não informada.").arg(numNf)};
    const QString tpEmis = tipoEmissao.trimmed().isEmpty() ? QStringLiteral("1") : tipoEmissao.trimmed();
    const QString cNF = FCodigoNumericoNFe();
    chave = FMontaChaveAcesso({cUF, emissao.toString(QStringLiteral("yyMM")), digitos(filial->cnpj),
                               QString::number(digitos(serie).toInt()),
                               QString::number(digitos(numNf).toLongLong()), tpEmis, cNF});
    if (chave.isEmpty())
        throw Falha{
            QStringLiteral("Não foi possível montar a chave de acesso: confira o CNPJ da filial, a série "
                           "e o número da nota.")};

    Escritor doc;
    xmlNodePtr inf = E::grupo(doc.raiz(), "infNFe");
    E::atributo(inf, "versao", QStringLiteral("2.00"));
    E::atributo(inf, "Id", QStringLiteral("NFe") + chave);

    // ide
    xmlNodePtr ide = E::grupo(inf, "ide");
    E::texto(ide, "cUF", cUF);
    E::texto(ide, "cNF", cNF);
    QString natOp;
    for (const auto &[cfop, descricao] : cadastros::FCfops(conexao))
        if (cfop == nop)
            natOp = descricao;
    if (natOp.trimmed().isEmpty() && operacao)
        natOp = operacao->descricao;
    E::texto(ide, "natOp", FTextoNFe(natOp.trimmed().isEmpty() ? QStringLiteral("VENDA") : natOp, 60));
    E::texto(ide, "indPag",
             nf.decimal(u"TOTALAPRAZO") > Decimal(0) ? QStringLiteral("1") : QStringLiteral("0"));
    E::texto(ide, "mod", QStringLiteral("55"));
    E::texto(ide, "serie", QString::number(digitos(serie).toInt()));
    E::texto(ide, "nNF", QString::number(digitos(numNf).toLongLong()));
    E::texto(ide, "dEmi", data(emissao));
    if (const QDate saida = nf.data(u"DATASAIDA"); saida.isValid()) {
        E::texto(ide, "dSaiEnt", data(saida));
        static const QRegularExpression hora(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9](:[0-5][0-9])?$"));
        QString h = c(u"HORASAIDA");
        if (hora.match(h).hasMatch())
            E::texto(ide, "hSaiEnt", h.size() == 5 ? h + QStringLiteral(":00") : h);
    }
    // An import CFOP (1, 2 or 3 first) makes it an entry.
    const bool entrada = !nop.isEmpty() && nop[0] >= QLatin1Char('1') && nop[0] <= QLatin1Char('3');
    E::texto(ide, "tpNF", entrada ? QStringLiteral("0") : QStringLiteral("1"));
    const auto municipioFilial = cadastros::FMunicipioDaCidade(conexao, filial->codCidade);
    E::texto(ide, "cMunFG", municipioFilial ? municipioFilial->codMunicipio : QString());
    QString finNFe = QStringLiteral("1");
    if (complemento && !complemento->numNfOrigCompl.isEmpty()) {
        const QString original = FChaveAcessoNota(conexao, codEmpresa, complemento->numNfOrigCompl, serie);
        if (original.size() != 44)
            throw Falha{QStringLiteral("A nota fiscal original %1 do complemento não tem chave de acesso.")
                            .arg(complemento->numNfOrigCompl)};
        xmlNodePtr ref = E::grupo(ide, "NFref");
        E::texto(ref, "refNFe", original);
        finNFe = QStringLiteral("2");
    } else if (operacao && !operacao->nfeAjuste.isEmpty() && operacao->nfeAjuste != QLatin1String("0")) {
        finNFe = QStringLiteral("3");
    }
    E::texto(ide, "tpImp", QStringLiteral("1"));
    E::texto(ide, "tpEmis", tpEmis);
    E::texto(ide, "cDV", chave.right(1));
    E::texto(ide, "tpAmb", par.tipoAmbiente);
    E::texto(ide, "finNFe", finNFe);
    E::texto(ide, "procEmi", QStringLiteral("0"));
    E::texto(ide, "verProc",
             FTextoNFe(par.versaoProc.isEmpty() ? QStringLiteral("2.00") : par.versaoProc, 20));
    if (tpEmis != QLatin1String("1")) {
        if (!contingencia.dhCont.isValid() || FTextoNFe(contingencia.xJust, 256).size() < 15)
            throw Falha{
                QStringLiteral("A emissão em contingência exige a data e hora de entrada e uma justificativa "
                               "de 15 a 256 caracteres.")};
        E::texto(ide, "dhCont", contingencia.dhCont.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        E::texto(ide, "xJust", FTextoNFe(contingencia.xJust, 256));
    }

    // emit
    xmlNodePtr emit = E::grupo(inf, "emit");
    E::texto(emit, "CNPJ", digitos(filial->cnpj));
    E::texto(emit, "xNome", FTextoNFe(filial->razaoSocial, 60));
    E::opcional(emit, "xFant", FTextoNFe(filial->fantasia, 60));
    endereco(conexao, emit, "enderEmit",
             {filial->endereco,
              filial->numero,
              {},
              filial->bairro,
              filial->codCidade,
              uf,
              filial->cep,
              {},
              filial->telefone},
             true);
    const QString ie = filial->inscEst.toUpper() == QLatin1String("ISENTO") ? QStringLiteral("ISENTO")
                                                                            : digitos(filial->inscEst);
    E::texto(emit, "IE", ie);
    if (!filial->inscMunicipal.isEmpty()) {
        E::texto(emit, "IM", FTextoNFe(filial->inscMunicipal, 15));
        E::opcional(emit, "CNAE", digitos(filial->cnae));
    }
    E::texto(emit, "CRT", par.regimeTributario);

    // dest
    xmlNodePtr de = E::grupo(inf, "dest");
    const bool exterior = dest->estado.toUpper() == QLatin1String("EX");
    const QString documento = digitos(dest->cgcCpf);
    if (exterior)
        E::texto(de, "CNPJ", QString());
    else if (dest->pessoa.toUpper() == QLatin1String("F") || documento.size() == 11)
        E::texto(de, "CPF", documento);
    else
        E::texto(de, "CNPJ", documento);
    E::texto(de, "xNome", FTextoNFe(dest->nome, 60));
    endereco(conexao, de, "enderDest",
             {dest->endereco, dest->numero, dest->complemento, dest->bairro, dest->codCidade,
              dest->estado.toUpper(), dest->cep, dest->codPais, dest->fone},
             false);
    const QString ieDest = dest->inscEst.toUpper() == QLatin1String("ISENTO") ? QStringLiteral("ISENTO")
                                                                              : digitos(dest->inscEst);
    E::texto(de, "IE",
             documento.size() == 14 ? ieDest : (ieDest == QLatin1String("ISENTO") ? ieDest : QString()));
    E::opcional(de, "email", FTextoNFe(dest->email, 60));

    // entrega: only a delivery address of the client's that is not the recipient's own.
    if (const db::Resultado ent = clientes::enderecoCliente(conexao, codCliente, true);
        !ent.vazio() && !exterior) {
        const db::Linha &l = ent.primeira();
        const QString rua = l.texto(u"ENDERECO").trimmed();
        const QString cidade = l.texto(u"CODCIDADE").trimmed();
        const auto municipio = cadastros::FMunicipioDaCidade(conexao, cidade);
        const bool outro = rua.compare(dest->endereco, Qt::CaseInsensitive) != 0 || cidade != dest->codCidade;
        if (!rua.isEmpty() && outro && municipio) {
            xmlNodePtr g = E::grupo(inf, "entrega");
            if (dest->pessoa.toUpper() == QLatin1String("F") || documento.size() == 11)
                E::texto(g, "CPF", documento);
            else
                E::texto(g, "CNPJ", documento);
            E::texto(g, "xLgr", FTextoNFe(rua, 60));
            E::texto(g, "nro", QStringLiteral("S/N"));
            E::texto(g, "xBairro", FTextoNFe(l.texto(u"BAIRRO"), 60));
            E::texto(g, "cMun", municipio->codMunicipio);
            E::texto(g, "xMun", FTextoNFe(municipio->cidade, 60));
            const QString ufEntrega = l.texto(u"ESTADO").trimmed().toUpper();
            E::texto(g, "UF", ufEntrega.isEmpty() ? cadastros::FEstadoDaCidade(conexao, cidade) : ufEntrega);
        }
    }

    // det
    Decimal totProd, totDesc, totII, totPis, totCofins, baseCredito;
    int nItem = 0;
    int seqAdicao = 0;
    for (const Item &i : itens) {
        xmlNodePtr det = E::grupo(inf, "det");
        E::atributo(det, "nItem", QString::number(++nItem));
        xmlNodePtr prod = E::grupo(det, "prod");
        const auto produto = produtos::FLeProduto(conexao, i.codProd);
        const auto livre = FDescricaoLivre(conexao, codEmpresa, tipoPedido, codPedido, i.codProd);
        QString descricao = produto ? produto->descricao : QString();
        if (descricao.trimmed().isEmpty() && livre)
            descricao = livre->linhas.isEmpty() ? livre->descricao : livre->linhas;
        E::texto(prod, "cProd", FTextoNFe(i.codProd, 60));
        QString ean = digitos(FCodBarraGrade(conexao, i.codProd, i.codGrade));
        if (!(ean.size() == 8 || (ean.size() >= 12 && ean.size() <= 14)))
            ean.clear();
        E::texto(prod, "cEAN", ean);
        E::texto(prod, "xProd", FTextoNFe(descricao, 120));
        const auto classe = produtos::FClassificacaoProduto(conexao, i.codProd);
        QString ncm = digitos(FNcmDaClasse(conexao, classe ? classe->codClasFis : QString()));
        if (ncm.size() != 8)
            ncm = QStringLiteral("00");
        E::texto(prod, "NCM", ncm);
        E::texto(prod, "CFOP", i.cfop.isEmpty() ? nop : i.cfop);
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
        TProdutoAdicao *adicao = nullptr;
        if (importacao) {
            adicao = importacao->FLocalizaProduto(i.codProd);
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
            // Each item of the declaration is its own sequence within the addition.
            E::texto(adi, "nSeqAdic", QString::number(++seqAdicao));
            E::texto(
                adi, "cFabricante",
                FTextoNFe(adicao->cFabricante.isEmpty() ? importacao->cExportador : adicao->cFabricante, 60));
        }
        xmlNodePtr imposto = E::grupo(det, "imposto");
        icms(imposto, i, simples, par.aliqCredito);
        if (!ipiNaoDestacado && i.aliqIpi > Decimal(0)) {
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
            totII += adicao->vII;
            basePisCofins = adicao->VlrBCPisCofins;
        }
        contribuicao(imposto, "PIS", i.cstPis, basePisCofins, i.aliqPis, i.vPis, i.quantidade);
        contribuicao(imposto, "COFINS", i.cstCofins, basePisCofins, i.aliqCofins, i.vCofins, i.quantidade);
        if (livre && !livre->descricao.isEmpty())
            E::opcional(det, "infAdProd", FTextoNFe(livre->descricao, 500));
        totProd += i.vProd;
        totDesc += i.vDesc;
        totPis += i.vPis;
        totCofins += i.vCofins;
        const QString csosn = digitos(i.csosn).right(3);
        if (csosn == QLatin1String("101") || csosn == QLatin1String("201") || csosn == QLatin1String("900"))
            baseCredito += i.vProd - i.vDesc;
    }

    // total
    xmlNodePtr tot = E::grupo(E::grupo(inf, "total"), "ICMSTot");
    E::texto(tot, "vBC", v2(nf.decimal(u"BASEICM")));
    E::texto(tot, "vICMS", v2(nf.decimal(u"TOTALICM")));
    E::texto(tot, "vBCST", v2(nf.decimal(u"BASESUBSTRIB")));
    E::texto(tot, "vST", v2(nf.decimal(u"TOTALICMSSUBSTRIB")));
    E::texto(tot, "vProd", v2(totProd));
    E::texto(tot, "vFrete", v2(nf.decimal(u"FRETE")));
    E::texto(tot, "vSeg", v2(nf.decimal(u"SEGURO")));
    E::texto(tot, "vDesc", v2(totDesc));
    E::texto(tot, "vII", v2(totII));
    E::texto(tot, "vIPI", v2(ipiNaoDestacado ? Decimal(0) : nf.decimal(u"TOTALIPI")));
    E::texto(tot, "vPIS", v2(totPis));
    E::texto(tot, "vCOFINS", v2(totCofins));
    E::texto(tot, "vOutro", v2(nf.decimal(u"OUTRASDESPESAS")));
    E::texto(tot, "vNF", v2(nf.decimal(u"TOTALNF")));

    // transp
    xmlNodePtr transp = E::grupo(inf, "transp");
    const QString porConta = c(u"FRETEPORCONTA");
    const auto transporte = FTransporteNota(conexao, codEmpresa, numNf, serie);
    const QString codTransp =
        transporte && !transporte->codTransp.isEmpty() ? transporte->codTransp : c(u"CODTRANSPT");
    QString modFrete = QStringLiteral("9");
    if (porConta == QLatin1String("1"))
        modFrete = QStringLiteral("0");
    else if (porConta == QLatin1String("2"))
        modFrete = QStringLiteral("1");
    else if (!porConta.isEmpty())
        modFrete = QStringLiteral("2");
    E::texto(transp, "modFrete", modFrete);
    if (const auto t =
            codTransp.isEmpty() ? std::nullopt : cadastros::FTransportadoraNFe(conexao, codTransp)) {
        xmlNodePtr g = E::grupo(transp, "transporta");
        const QString doc = digitos(t->cgcCpf);
        if (doc.size() == 14)
            E::texto(g, "CNPJ", doc);
        else if (doc.size() == 11)
            E::texto(g, "CPF", doc);
        E::opcional(g, "xNome", FTextoNFe(t->nome, 60));
        const QString ieT =
            t->inscEst.toUpper() == QLatin1String("ISENTO") ? QStringLiteral("ISENTO") : digitos(t->inscEst);
        E::opcional(g, "IE", ieT);
        E::opcional(g, "xEnder", FTextoNFe(t->endereco, 60));
        const auto m = cadastros::FMunicipioDaCidade(conexao, t->codCidade);
        E::opcional(g, "xMun", FTextoNFe(m ? m->cidade : QString(), 60));
        E::opcional(g, "UF", t->estado.toUpper());
    }
    if (transporte) {
        static const QRegularExpression placa(QStringLiteral("^([A-Z]{2,3}[0-9]{4}|[A-Z]{3,4}[0-9]{3})$"));
        const QString p = transporte->placa.toUpper().remove(QLatin1Char('-')).remove(QLatin1Char(' '));
        if (placa.match(p).hasMatch() && FCodigoUF(transporte->ufPlaca).size() == 2) {
            xmlNodePtr v = E::grupo(transp, "veicTransp");
            E::texto(v, "placa", p);
            E::texto(v, "UF", transporte->ufPlaca.toUpper());
        }
        if (!transporte->qtdVolumes.zero() || !transporte->especie.isEmpty() ||
            !transporte->pesoBruto.zero()) {
            xmlNodePtr vol = E::grupo(transp, "vol");
            if (!transporte->qtdVolumes.zero())
                E::texto(vol, "qVol", QString::number(transporte->qtdVolumes.parteInteira()));
            E::opcional(vol, "esp", FTextoNFe(transporte->especie, 60));
            E::opcional(vol, "marca", FTextoNFe(transporte->marca, 60));
            E::opcional(vol, "nVol", FTextoNFe(transporte->numeracao, 60));
            if (!transporte->pesoLiq.zero())
                E::texto(vol, "pesoL", FValorNFe(transporte->pesoLiq, 3));
            if (!transporte->pesoBruto.zero())
                E::texto(vol, "pesoB", FValorNFe(transporte->pesoBruto, 3));
            if (!transporte->lacre.isEmpty())
                E::texto(E::grupo(vol, "lacres"), "nLacre", FTextoNFe(transporte->lacre, 60));
        }
    }

    // cobr
    if (incluiCobranca) {
        const auto duplicatas = FDuplicatasNota(conexao, codEmpresa, codCliente, numNf);
        if (!duplicatas.empty()) {
            xmlNodePtr cobr = E::grupo(inf, "cobr");
            Decimal soma;
            for (const auto &d : duplicatas)
                soma += d.valor;
            xmlNodePtr fat = E::grupo(cobr, "fat");
            E::texto(fat, "nFat", numNf);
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
    }

    // infAdic: the invoice's additional data with the lines the NF-e always carries, each once.
    QStringList linhas;
    const QString dadosAdic = nf.texto(u"DADOSADIC");
    if (!dadosAdic.trimmed().isEmpty())
        linhas << dadosAdic;
    const auto junto = [&] { return FTextoNFe(linhas.join(QLatin1Char(' ')), 100000); };
    const auto acrescenta = [&](const QString &linha) {
        if (!junto().contains(FTextoNFe(linha, 100000)))
            linhas << linha;
    };
    if (par.imprimeDav)
        if (const QString dav = FPedidoImportado(conexao, codEmpresa, tipoPedido, codPedido); !dav.isEmpty())
            acrescenta(QStringLiteral("DAV: ") + dav);
    if (par.pedidoNosDadosAdic && !codPedido.isEmpty())
        acrescenta(QStringLiteral("Pedido: ") + codPedido);
    if (!(operacao && operacao->nfeAjuste == QLatin1String("1"))) {
        if (par.regimeTributario == QLatin1String("1")) {
            QString texto =
                QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rNÃO GERA "
                               "DIREITO A CRÉDITO FISCAL DE IPI.");
            const Decimal credito = shell::FArredonda(2, par.aliqCredito * baseCredito / Decimal(100));
            if (par.permiteCredito && credito > Decimal(0))
                texto += QStringLiteral(
                             "\rPERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ %1 "
                             "\rCORRESPONDENTE À ALÍQUOTA DE %2 %, NOS TERMOS DO ART. 23 DA LC 123/2006.")
                             .arg(shell::FFormataNumero(QStringLiteral("#,##0.00"), credito),
                                  shell::FFormataNumero(QStringLiteral("#,##0.00"), par.aliqCredito));
            acrescenta(texto);
        } else if (par.regimeTributario == QLatin1String("2")) {
            acrescenta(QStringLiteral(
                "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rESTABELECIMENTO "
                "IMPEDIDO DE RECOLHER O ICMS/ISS PELO SIMPLES  \rNACIONAL, NOS TERMOS DO § 1º DO "
                "ART. 20 DA LC 123/2006.       \rNÃO GERA DIREITO A CRÉDITO FISCAL DE IPI."));
        }
    }
    if (const QString infCpl = FTextoNFe(linhas.join(QLatin1Char(' ')), 5000); !infCpl.isEmpty())
        E::texto(E::grupo(inf, "infAdic"), "infCpl", infCpl);

    // exporta
    const bool cfopExterior = nop.startsWith(QLatin1Char('7')) || nop2.startsWith(QLatin1Char('7'));
    if (cfopExterior && complemento && !complemento->ufLocEmbarque.isEmpty()) {
        xmlNodePtr exporta = E::grupo(inf, "exporta");
        E::texto(exporta, "UFEmbarq", complemento->ufLocEmbarque.toUpper());
        E::texto(exporta, "xLocEmbarq", FTextoNFe(complemento->nomeLocEmbarque, 60));
    }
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
