// The NF-e of an invoice built from the tables: one table of fixture invoices (what each changes on a
// plain sale, the groups its document must and must not carry), each document's vNF the sum of its
// parts, checked by xmllint against the published schema as well as by our validator and compared whole
// with the one kept in tests/dados (CORVANE_REGRAVA_NFE=1 writes them again after a change meant to
// alter them); the key written back; the failures that must leave no file (a product without its import
// addition, a complement whose original has no key, a document the schema refuses).

#include "dbupdate/Passos.h"
#include "nfe/emissao/ChaveAcesso.h"
#include "nfe/emissao/MontaXmlNFe.h"
#include "nfe/emissao/tests/CadastrosNFeTeste.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QString kXsd = QStringLiteral(NFE_ESQUEMAS_EMISSAO "/nfe_v2.00.xsd");
const QString kGuardados = QStringLiteral(NFE_DOCUMENTOS_EMISSAO);

using Campos = teste::CamposLinhaTeste;
using teste::insere;

void executa(db::Conexao &cx, const char *sql)
{
    cx.executar(QString::fromUtf8(sql));
}

db::Valor D(const char *v)
{
    return Decimal::doTexto(QString::fromLatin1(v));
}

db::Valor T(const char *v)
{
    return QString::fromUtf8(v);
}

// The schema demands the signature the signer adds later: the independent check runs on a copy with
// one of the right form.
QByteArray comAssinatura(QByteArray xml, const QString &chave)
{
    const QByteArray assinatura =
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#NFe" +
        chave.toLatin1() +
        "\"><Transforms><Transform "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>ZGlnZXN0</DigestValue></"
        "Reference></"
        "SignedInfo><SignatureValue>c2lnbmF0dXJl</"
        "SignatureValue><KeyInfo><X509Data><X509Certificate>Y2VydA==</"
        "X509Certificate></X509Data></KeyInfo></Signature>";
    xml.insert(xml.lastIndexOf("</NFe>"), assinatura);
    return xml;
}

struct Xmllint
{
    int codigo = -1;
    QString saida;
};

Xmllint xmllint(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                        QStringLiteral("--schema"), kXsd, arquivo});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// The document without what is drawn afresh on every build: the numeric code, hence the access keys
// (the invoice's and an original's) and the key's check digit.
QByteArray semSorteio(QByteArray xml)
{
    QString t = QString::fromUtf8(xml);
    t.replace(QRegularExpression(QStringLiteral("[0-9]{44}")), QStringLiteral("CHAVE"));
    t.replace(QRegularExpression(QStringLiteral("<cNF>[0-9]{8}</cNF>")), QStringLiteral("<cNF>CNF</cNF>"));
    t.replace(QRegularExpression(QStringLiteral("<cDV>[0-9]</cDV>")), QStringLiteral("<cDV>DV</cDV>"));
    return t.toUtf8();
}

// The whole document, byte for byte, against the one kept for the invoice; where they part is said
// with the text around it.
void confereGuardado(const QString &numNf, const QByteArray &xml)
{
    const QByteArray atual = semSorteio(xml);
    QFile f(QDir(kGuardados).filePath(QStringLiteral("NFe%1.xml").arg(numNf)));
    if (qEnvironmentVariable("CORVANE_REGRAVA_NFE") == QLatin1String("1")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.fileName().toStdString();
        f.write(atual);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray guardado = f.readAll();
    qsizetype i = 0;
    while (i < atual.size() && i < guardado.size() && atual[i] == guardado[i])
        ++i;
    EXPECT_TRUE(atual == guardado) << f.fileName().toStdString() << " differs at byte " << i << ":\n  kept: "
                                   << guardado.mid(std::max<qsizetype>(0, i - 60), 160).toStdString()
                                   << "\n  made: "
                                   << atual.mid(std::max<qsizetype>(0, i - 60), 160).toStdString();
}

struct Montagem
{
    QString chave, erro, arquivo;
    QByteArray xml;
};

Montagem monta(db::Conexao &cx, const QString &pasta, const QString &numNf, bool cobranca,
               const QString &tipoEmissao = QStringLiteral("1"), const nfe::ContingenciaNFe &cont = {})
{
    Montagem m;
    nfe::PMontaXMLNFe(cx, QStringLiteral("01"), numNf, QStringLiteral("1"), tipoEmissao, pasta, m.chave,
                      cobranca, m.erro, cont, kXsd);
    m.arquivo = QDir(pasta).filePath(QStringLiteral("XML_NFE") + numNf + QStringLiteral(".XML"));
    QFile f(m.arquivo);
    if (f.open(QIODevice::ReadOnly))
        m.xml = f.readAll();
    return m;
}

class MontaXmlNFeBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::cadastrosNFe(*cx);
        ASSERT_TRUE(pasta.isValid());
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pasta;
};

struct Fixture
{
    const char *nome;
    std::function<void(db::Conexao &)> prepara;
    bool cobranca;
    std::vector<const char *> tem;
    std::vector<const char *> naoTem;
    // What depends on the database (another invoice's key).
    std::function<void(db::Conexao &, const QString &)> confere = {};
};

QString chaveDe(db::Conexao &cx, const char *numNf)
{
    const db::Resultado r = cx.consultar(QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFE WHERE NUMNF = :N"),
                                         {{QStringLiteral("N"), QString::fromLatin1(numNf)}});
    return r.vazio() ? QString() : r.primeira().texto(u"CHAVEACESSO").trimmed();
}

void complementoNFe(db::Conexao &cx, const char *numNf, const Campos &campos)
{
    Campos c{{QStringLiteral("CODEMPRESA"), T("01")},
             {QStringLiteral("NUMNF"), T(numNf)},
             {QStringLiteral("SERIE"), T("1")}};
    c.insert(c.end(), campos.begin(), campos.end());
    insere(cx, QStringLiteral("COMPLNFE"), c);
}

void adicao(db::Conexao &cx, const char *numNf, const char *codProd, const char *fabricante, const char *base)
{
    insere(cx, QStringLiteral("COMPLNFEI"),
           {{QStringLiteral("CODEMPRESA"), T("01")},
            {QStringLiteral("NUMNF"), T(numNf)},
            {QStringLiteral("SERIE"), T("1")},
            {QStringLiteral("CODPROD"), T(codProd)},
            {QStringLiteral("CODFABRIC"), T(fabricante)},
            {QStringLiteral("VLRBCII"), D(base)},
            {QStringLiteral("VLRDESPADU"), D("12.34")},
            {QStringLiteral("VLRII"), D("10.00")},
            {QStringLiteral("VLRIOF"), D("0.50")},
            {QStringLiteral("VLRBCPISCOFINS"), D("123.45")}});
}

// The recipient abroad.
void destinatarioExterior(db::Conexao &cx, const char *numNf)
{
    cx.executar(
        QStringLiteral("UPDATE COMPLNF SET ESTADO = 'EX', CODCIDADE = NULL, CEP = NULL, CGCCPF = NULL, "
                       "INSCEST = NULL, CODPAIS = '2496', NOME = 'GLOBAL TRADING INC', ENDERECO = "
                       "'5TH AVENUE', BAIRRO = 'MANHATTAN' WHERE NUMNF = :N"),
        {{QStringLiteral("N"), QString::fromLatin1(numNf)}});
}

// Empty when the document's vNF is the sum the authority checks (products less discount, plus ST, freight,
// insurance, other charges, II and IPI); else the values.
QString totaisNaoSomam(const QString &xml)
{
    const auto valor = [&](const char *tag) {
        static const QString tot = QStringLiteral("<ICMSTot>");
        const qsizetype inicio = xml.indexOf(tot);
        const QString abre = QStringLiteral("<%1>").arg(QLatin1String(tag));
        const qsizetype i = xml.indexOf(abre, inicio);
        const qsizetype f = xml.indexOf(QLatin1Char('<'), i + abre.size());
        return Decimal::doTexto(xml.mid(i + abre.size(), f - i - abre.size()));
    };
    const Decimal soma = valor("vProd") - valor("vDesc") + valor("vST") + valor("vFrete") + valor("vSeg") +
                         valor("vOutro") + valor("vII") + valor("vIPI");
    if (soma == valor("vNF"))
        return {};
    return QStringLiteral("vNF %1, soma %2").arg(valor("vNF").texto(2), soma.texto(2));
}

} // namespace

TEST_F(MontaXmlNFeBanco, NotasDeExemploValidamNosDoisValidadores)
{
    const std::vector<Fixture> fixtures = {
        {"venda normal",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000101"), "001", "5102", "150.00",
                            {{QStringLiteral("BASEICM"), D("150")},
                             {QStringLiteral("TOTALICM"), D("27")},
                             {QStringLiteral("FRETEPORCONTA"), T("1")}});
             teste::itemNFe(c, QStringLiteral("00000101"), QStringLiteral("000010"), "2", "25.50");
             teste::itemNFe(c, QStringLiteral("00000101"), QStringLiteral("000011"), "1.5", "66.00",
                            {{QStringLiteral("CODTRIBUT"), T("060")},
                             {QStringLiteral("CSTPIS"), T("04")},
                             {QStringLiteral("CSTCOFINS"), T("04")}});
         },
         false,
         {"<natOp>VENDA DE MERCADORIA ADQUIRIDA</natOp>", "<finNFe>1</finNFe>",
          "<ICMS00><orig>0</orig><CST>00</CST>", "<ICMS60>", "<PISAliq>", "<PISNT><CST>04</CST>",
          "<xProd>PRODUTO DE TESTE 10</xProd>",
          "<qCom>1.5000</qCom><vUnCom>66.0000</vUnCom><vProd>99.00</vProd>", "<NCM>27101932</NCM>",
          "<dest><CNPJ>98765432000198</CNPJ>", "<IE>244555666777</IE>", "<modFrete>0</modFrete>",
          "<vProd>150.00</vProd>", "<vNF>150.00</vNF>", "<CNAE>4731800</CNAE>",
          "<hSaiEnt>14:30:00</hSaiEnt>"},
         {"<cobr>", "<DI>", "<II>", "<exporta>", "<NFref>", "<infCpl>", "<entrega>"}},
        // As the invoicing writes a header discount of 1.00: each item's TOTDESCITEM holds its own
        // discount and its share of the header's, DESCRATEADO that share in cents; the header's discount
        // comes off once (1.00 of the item's own + 0.43 + 0.57).
        {"desconto do cabeçalho rateado nos itens",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000116"), "001", "5102", "115.00",
                            {{QStringLiteral("DESCONTOVLR"), D("1.00")}});
             teste::itemNFe(c, QStringLiteral("00000116"), QStringLiteral("000010"), "2", "25.50",
                            {{QStringLiteral("DESCONTOVLR"), D("0.50")},
                             {QStringLiteral("PERCRATEIOITEM"), D("43.1034")},
                             {QStringLiteral("TOTDESCITEM"), D("1.4310")}});
             teste::itemNFe(c, QStringLiteral("00000116"), QStringLiteral("000011"), "1", "66.00",
                            {{QStringLiteral("PERCRATEIOITEM"), D("56.8966")},
                             {QStringLiteral("TOTDESCITEM"), D("0.5690")}});
             executa(c, "EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI('01', '00000116', '1')");
         },
         false,
         {"<vUnTrib>25.5000</vUnTrib><vDesc>1.43</vDesc>", "<vUnTrib>66.0000</vUnTrib><vDesc>0.57</vDesc>",
          "<vProd>117.00</vProd>", "<vDesc>2.00</vDesc>", "<vNF>115.00</vNF>"},
         {}},
        {"IPI não destacado",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000103"), "002", "5102", "110.00",
                            {{QStringLiteral("TOTALIPI"), D("10")}});
             teste::itemNFe(c, QStringLiteral("00000103"), QStringLiteral("000010"), "1", "100.00",
                            {{QStringLiteral("ALIQIPI"), D("10")}, {QStringLiteral("VALORIPI"), D("10")}});
         },
         false,
         {"<vIPI>0.00</vIPI>", "</vUnTrib><vOutro>10.00</vOutro>", "<vOutro>10.00</vOutro><vNF>110.00</vNF>"},
         {"<IPI>", "<IPITrib>"}},
        // As the invoicing writes it: the IPI only in the item's VLRIPINDEST, beside other charges.
        {"IPI não destacado com outras despesas",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000114"), "002", "5102", "170.00",
                            {{QStringLiteral("OUTRASDESPESAS"), D("5")}});
             teste::itemNFe(c, QStringLiteral("00000114"), QStringLiteral("000010"), "1", "100.00",
                            {{QStringLiteral("VLRIPINDEST"), D("10")}});
             teste::itemNFe(c, QStringLiteral("00000114"), QStringLiteral("000011"), "1", "50.00",
                            {{QStringLiteral("VLRIPINDEST"), D("5")}});
         },
         false,
         {"<vUnTrib>100.0000</vUnTrib><vOutro>13.33</vOutro>",
          "<vUnTrib>50.0000</vUnTrib><vOutro>6.67</vOutro>", "<vIPI>0.00</vIPI>",
          "<vOutro>20.00</vOutro><vNF>170.00</vNF>"},
         {"<IPI>"}},
        {"IPI destacado",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000104"), "001", "5102", "110.00",
                            {{QStringLiteral("TOTALIPI"), D("10")}});
             teste::itemNFe(c, QStringLiteral("00000104"), QStringLiteral("000010"), "1", "100.00",
                            {{QStringLiteral("ALIQIPI"), D("10")}, {QStringLiteral("VALORIPI"), D("10")}});
         },
         false,
         {"<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI>",
          "<vIPI>10.00</vIPI>"},
         {}},
        {"exportação com embarque",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000105"), "004", "7101", "500.00");
             destinatarioExterior(c, "00000105");
             teste::itemNFe(c, QStringLiteral("00000105"), QStringLiteral("000010"), "10", "50.00",
                            {{QStringLiteral("CFOP"), T("7101")},
                             {QStringLiteral("CODTRIBUT"), T("041")},
                             {QStringLiteral("CSTPIS"), T("08")},
                             {QStringLiteral("CSTCOFINS"), T("08")}});
             complementoNFe(c, "00000105",
                            {{QStringLiteral("UFLOCEMBARQUE"), T("SP")},
                             {QStringLiteral("NOMELOCEMBARQUE"), T("PORTO DE SANTOS")}});
         },
         false,
         {"<exporta><UFEmbarq>SP</UFEmbarq><xLocEmbarq>PORTO DE SANTOS</xLocEmbarq></exporta>",
          "<dest><CNPJ></CNPJ>",
          "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><cPais>2496</cPais><xPais>ESTADOS "
          "UNIDOS</xPais>",
          "<ICMS40><orig>0</orig><CST>41</CST></ICMS40>", "<IE></IE>", "<tpNF>1</tpNF>"},
         {"<DI>", "<CEP>13000000</CEP>"}},
        {"importação com dois produtos",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000106"), "003", "3102", "420.00");
             destinatarioExterior(c, "00000106");
             teste::itemNFe(c, QStringLiteral("00000106"), QStringLiteral("000010"), "2", "100.00",
                            {{QStringLiteral("CFOP"), T("3102")}});
             teste::itemNFe(c, QStringLiteral("00000106"), QStringLiteral("000011"), "1", "200.00",
                            {{QStringLiteral("CFOP"), T("3102")}});
             complementoNFe(c, "00000106",
                            {{QStringLiteral("NRODOCIMP"), T("1234567890")},
                             {QStringLiteral("DTREGDI"), db::Valor(QDate(2013, 5, 2))},
                             {QStringLiteral("DTDESEMBARACO"), db::Valor(QDate(2013, 5, 10))},
                             {QStringLiteral("UFLOCEMBARQUE"), T("SP")},
                             {QStringLiteral("NOMELOCEMBARQUE"), T("PORTO DE SANTOS")}});
             adicao(c, "00000106", "000010", "FAB01", "200.00");
             adicao(c, "00000106", "000011", "FAB02", "200.00");
         },
         false,
         {"<DI><nDI>1234567890</nDI><dDI>2013-05-02</dDI><xLocDesemb>PORTO DE "
          "SANTOS</xLocDesemb><UFDesemb>SP</"
          "UFDesemb><dDesemb>2013-05-10</dDesemb><cExportador>00000001</cExportador><adi><nAdicao>1</"
          "nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>FAB01</cFabricante></adi></DI>",
          "<adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic><cFabricante>FAB02</cFabricante></adi>",
          "<II><vBC>200.00</vBC><vDespAdu>12.34</vDespAdu><vII>10.00</vII><vIOF>0.50</vIOF></II>",
          "<PISAliq><CST>01</CST><vBC>123.45</vBC>", "<vII>20.00</vII>", "<tpNF>0</tpNF>"},
         {"<exporta>"},
         [](db::Conexao &, const QString &xml) { EXPECT_EQ(xml.count(QLatin1String("<DI>")), 2); }},
        // PARANF.CalcBaseICMSImportacao 1: the invoicing adds the ICMS to TOTALNF; each item carries its
        // ICMS as other charges, the last one the cent its rounding leaves (21.96 + 43.90 = 65.86).
        {"importação com o ICMS no valor da nota",
         [](db::Conexao &c) {
             executa(c, "DELETE FROM PARANF");
             executa(c, "INSERT INTO PARANF (CALCBASEICMSIMPORTACAO) VALUES (1)");
             teste::notaNFe(
                 c, QStringLiteral("00000115"), "003", "3102", "385.86",
                 {{QStringLiteral("BASEICM"), D("365.86")}, {QStringLiteral("TOTALICM"), D("65.86")}});
             destinatarioExterior(c, "00000115");
             teste::itemNFe(c, QStringLiteral("00000115"), QStringLiteral("000010"), "1", "100.00",
                            {{QStringLiteral("CFOP"), T("3102")}, {QStringLiteral("VLRICMS"), D("21.955")}});
             teste::itemNFe(c, QStringLiteral("00000115"), QStringLiteral("000011"), "1", "200.00",
                            {{QStringLiteral("CFOP"), T("3102")}, {QStringLiteral("VLRICMS"), D("43.905")}});
             complementoNFe(c, "00000115",
                            {{QStringLiteral("NRODOCIMP"), T("1234567891")},
                             {QStringLiteral("DTREGDI"), db::Valor(QDate(2013, 5, 2))},
                             {QStringLiteral("DTDESEMBARACO"), db::Valor(QDate(2013, 5, 10))},
                             {QStringLiteral("UFLOCEMBARQUE"), T("SP")},
                             {QStringLiteral("NOMELOCEMBARQUE"), T("PORTO DE SANTOS")}});
             adicao(c, "00000115", "000010", "FAB01", "100.00");
             adicao(c, "00000115", "000011", "FAB02", "200.00");
         },
         false,
         {"<vUnTrib>100.0000</vUnTrib><vOutro>21.96</vOutro>",
          "<vUnTrib>200.0000</vUnTrib><vOutro>43.90</vOutro>", "<vICMS>65.86</vICMS>", "<vII>20.00</vII>",
          "<vOutro>65.86</vOutro><vNF>385.86</vNF>"},
         {},
         [](db::Conexao &c, const QString &) { executa(c, "DELETE FROM PARANF"); }},
        {"complemento de NF-e",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000107"), "001", "5102", "15.00");
             teste::itemNFe(c, QStringLiteral("00000107"), QStringLiteral("000010"), "1", "15.00");
             complementoNFe(c, "00000107", {{QStringLiteral("NUMNFORIGCOMPL"), T("00000101")}});
         },
         false,
         {"<finNFe>2</finNFe>", "<NFref><refNFe>"},
         {},
         [](db::Conexao &c, const QString &xml) {
             const QString original = chaveDe(c, "00000101");
             ASSERT_EQ(original.size(), 44);
             EXPECT_TRUE(xml.contains(QStringLiteral("<NFref><refNFe>%1</refNFe></NFref>").arg(original)));
         }},
        {"transferência entre filiais",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000108"), "005", "6152", "210.82");
             c.executar(
                 QStringLiteral("UPDATE COMPLNF SET NOME = 'POSTO EXEMPLO LTDA FILIAL RIO', CGCCPF = "
                                "'12345678000276', CODCIDADE = '00003', ESTADO = 'RJ', CEP = '20000000', "
                                "INSCEST = '77888999' WHERE NUMNF = '00000108'"));
             teste::itemNFe(c, QStringLiteral("00000108"), QStringLiteral("000010"), "4", "20.00",
                            {{QStringLiteral("CFOP"), T("6152")}, {QStringLiteral("CODTRIBUT"), T("090")}});
             teste::itemNFe(c, QStringLiteral("00000108"), QStringLiteral("000011"), "45.123", "2.89912",
                            {{QStringLiteral("CFOP"), T("6152")},
                             {QStringLiteral("CODTRIBUT"), T("090")},
                             {QStringLiteral("UNIDADESAIDA"), T("LITRO")}});
         },
         true,
         {"<CFOP>6152</CFOP>", "<dest><CNPJ>12345678000276</CNPJ>", "<UF>RJ</UF>", "<cMun>3304557</cMun>",
          "<ICMS90><orig>0</orig><CST>90</CST>",
          "<uCom>LITRO</uCom><qCom>45.1230</qCom><vUnCom>2.8991</vUnCom><vProd>130.82</vProd>",
          "<qCom>4.0000</qCom><vUnCom>20.0000</vUnCom><vProd>80.00</vProd>"},
         {"<cobr>"}},
        {"50 itens com duplicatas e transporte",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000109"), "001", "5102", "1285.00",
                            {{QStringLiteral("TOTALAPRAZO"), D("1285.00")},
                             {QStringLiteral("TIPOFRETE"), T("2")},
                             {QStringLiteral("FRETEPORCONTA"), T("2")},
                             {QStringLiteral("FRETE"), D("10.00")},
                             {QStringLiteral("DADOSADIC"), T("Entrega na portaria.\r\nConferir volumes.")}});
             c.executar(
                 QStringLiteral("UPDATE CLIENTE SET ENDERECOENT = 'RUA DA ENTREGA 99', BAIRROENT = "
                                "'DISTRITO', CODCIDADEENT = '00001', ESTADOENT = 'SP' WHERE CODCLIENTE = "
                                "'00000001'"));
             for (int p = 10; p < 60; ++p)
                 teste::itemNFe(c, QStringLiteral("00000109"), QStringLiteral("0000%1").arg(p), "1", "25.50");
             for (const auto &[doc, venc, valor] : std::vector<std::tuple<const char *, QDate, const char *>>{
                      {"00000109A", QDate(2013, 6, 20), "428.33"},
                      {"00000109B", QDate(2013, 7, 20), "428.33"},
                      {"00000109C", QDate(2013, 8, 20), "428.34"}})
                 insere(c, QStringLiteral("DOCUREC"),
                        {{QStringLiteral("CODEMPRESA"), T("01")},
                         {QStringLiteral("CODCLIENTE"), T("00000001")},
                         {QStringLiteral("TIPODOCTO"), T("NF")},
                         {QStringLiteral("CODDOCTO"), T(doc)},
                         {QStringLiteral("DT_VENCIMENTO"), db::Valor(venc)},
                         {QStringLiteral("VALORDOCTO"), D(valor)}});
             insere(c, QStringLiteral("TRANSPT"),
                    {{QStringLiteral("CODTRANSPT"), T("0001")},
                     {QStringLiteral("NOME"), T("FRETES RAPIDOS LTDA")},
                     {QStringLiteral("CGCCPF"), T("11222333000181")},
                     {QStringLiteral("INSCEST"), T("333444555666")},
                     {QStringLiteral("ENDERECO"), T("RUA DO PORTO 10")},
                     {QStringLiteral("CODCIDADE"), T("00004")},
                     {QStringLiteral("ESTADO"), T("SP")}});
             insere(c, QStringLiteral("TRANSPNF"),
                    {{QStringLiteral("CODEMPRESA"), T("01")},
                     {QStringLiteral("NUMNF"), T("00000109")},
                     {QStringLiteral("SERIE"), T("1")},
                     {QStringLiteral("CODTRANSP"), T("0001")},
                     {QStringLiteral("QTDVOLUMES"), D("3")},
                     {QStringLiteral("ESPECIE"), T("CAIXA")},
                     {QStringLiteral("PESOLIQ"), D("12.5")},
                     {QStringLiteral("PESOBRUTO"), D("13")},
                     {QStringLiteral("PLACA"), T("ABC1234")},
                     {QStringLiteral("UFPLACA"), T("SP")}});
         },
         true,
         {"<det nItem=\"50\">", "<indPag>1</indPag>", "<vProd>1275.00</vProd>",
          "<cobr><fat><nFat>00000109</nFat><vOrig>1285.00</vOrig><vLiq>1285.00</vLiq></"
          "fat><dup><nDup>00000109A</"
          "nDup><dVenc>2013-06-20</dVenc><vDup>428.33</vDup></dup>",
          "<modFrete>1</modFrete><transporta><CNPJ>11222333000181</CNPJ><xNome>FRETES RAPIDOS LTDA</xNome>",
          "<veicTransp><placa>ABC1234</placa><UF>SP</UF></veicTransp>",
          "<vol><qVol>3</qVol><esp>CAIXA</esp><pesoL>12.500</pesoL><pesoB>13.000</pesoB></vol>",
          "<infCpl>Entrega na portaria. Conferir volumes.</infCpl>",
          "</dest><entrega><CNPJ>98765432000198</CNPJ><xLgr>RUA DA ENTREGA "
          "99</xLgr><nro>S/N</nro><xBairro>DISTRITO</"
          "xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF></entrega><det"},
         {"<det nItem=\"51\">"},
         [](db::Conexao &, const QString &xml) {
             EXPECT_EQ(xml.count(QLatin1String("<dup>")), 3);
             // The freight shared out over the 50 items adds up to the invoice's.
             Decimal soma;
             static const QRegularExpression frete(
                 QStringLiteral("<vUnTrib>[0-9.]+</vUnTrib><vFrete>([0-9.]+)</vFrete>"));
             for (auto m = frete.globalMatch(xml); m.hasNext();)
                 soma += Decimal::doTexto(m.next().captured(1));
             EXPECT_EQ(soma, Decimal::doTexto(u"10.00"));
             EXPECT_EQ(xml.count(QLatin1String("</vUnTrib><vFrete>0.20</vFrete>")), 50);
             EXPECT_TRUE(xml.contains(QLatin1String("<vFrete>10.00</vFrete><vSeg>0.00</vSeg>")));
         }},
        // The freight the invoice's value leaves out is not declared: the sender's "Pago" (unless the
        // setting adds it) and the autonomous carrier's.
        {"frete pago fora do valor da nota",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000111"), "001", "5102", "40.00",
                            {{QStringLiteral("TIPOFRETE"), T("1")},
                             {QStringLiteral("FRETEPORCONTA"), T("1")},
                             {QStringLiteral("FRETE"), D("10.00")}});
             teste::itemNFe(c, QStringLiteral("00000111"), QStringLiteral("000010"), "1", "40.00");
         },
         false,
         {"<modFrete>0</modFrete>", "<vProd>40.00</vProd><vFrete>0.00</vFrete>", "<vNF>40.00</vNF>"},
         {"</vUnTrib><vFrete>"}},
        {"frete autônomo fora do valor da nota",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000112"), "001", "5102", "40.00",
                            {{QStringLiteral("TIPOFRETE"), T("3")},
                             {QStringLiteral("FRETEPORCONTA"), T("2")},
                             {QStringLiteral("FRETE"), D("10.00")}});
             teste::itemNFe(c, QStringLiteral("00000112"), QStringLiteral("000010"), "1", "40.00");
         },
         false,
         {"<modFrete>1</modFrete>", "<vProd>40.00</vProd><vFrete>0.00</vFrete>", "<vNF>40.00</vNF>"},
         {"</vUnTrib><vFrete>"}},
        {"frete pago somado ao valor da nota",
         [](db::Conexao &c) {
             executa(c, "DELETE FROM PARANF");
             executa(c, "INSERT INTO PARANF (SOMARFRETECIFTOTALNF) VALUES ('S')");
             teste::notaNFe(c, QStringLiteral("00000113"), "001", "5102", "50.00",
                            {{QStringLiteral("TIPOFRETE"), T("1")},
                             {QStringLiteral("FRETEPORCONTA"), T("1")},
                             {QStringLiteral("FRETE"), D("10.00")}});
             teste::itemNFe(c, QStringLiteral("00000113"), QStringLiteral("000010"), "1", "40.00");
         },
         false,
         {"<modFrete>0</modFrete>", "</vUnTrib><vFrete>10.00</vFrete>",
          "<vProd>40.00</vProd><vFrete>10.00</vFrete>", "<vNF>50.00</vNF>"},
         {},
         [](db::Conexao &c, const QString &xml) { executa(c, "DELETE FROM PARANF"); }},
        // The last two change the branch's tax regime: the Simples Nacional, then its sublimit.
        {"Simples Nacional com CSOSN 102 e 101",
         [](db::Conexao &c) {
             executa(c, "UPDATE PARANFE SET CODREGTRIBUT = '1', PERMCREDITO = 'S', ALIQCREDITO = 2.56");
             teste::notaNFe(c, QStringLiteral("00000102"), "001", "5102", "300.00");
             teste::itemNFe(c, QStringLiteral("00000102"), QStringLiteral("000010"), "2", "50.00",
                            {{QStringLiteral("CODCSOSN"), T("102")},
                             {QStringLiteral("CSTPIS"), T("99")},
                             {QStringLiteral("CSTCOFINS"), T("99")}});
             teste::itemNFe(c, QStringLiteral("00000102"), QStringLiteral("000011"), "1", "200.00",
                            {{QStringLiteral("CODCSOSN"), T("101")},
                             {QStringLiteral("CSTPIS"), T("99")},
                             {QStringLiteral("CSTCOFINS"), T("99")}});
         },
         false,
         {"<CRT>1</CRT>", "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>",
          "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.56</pCredSN><vCredICMSSN>5.12</vCredICMSSN>",
          "<PISOutr><CST>99</CST>",
          "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL. NÃO GERA DIREITO A CRÉDITO FISCAL "
          "DE IPI. "
          "PERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ 5,12 CORRESPONDENTE À ALÍQUOTA DE 2,56 "
          "%, NOS "
          "TERMOS DO ART. 23 DA LC 123/2006."},
         {"<ICMS00>"}},
        {"regime 2, pessoa física, pedido nos dados e lacre",
         [](db::Conexao &c) {
             executa(c, "UPDATE PARANFE SET CODREGTRIBUT = '2', IMPPEDDADOSADIC = 'S'");
             teste::notaNFe(c, QStringLiteral("00000110"), "001", "5102", "40.00");
             c.executar(
                 QStringLiteral("UPDATE COMPLNF SET PESSOA_FJ = 'F', CGCCPF = '123.456.789-09', INSCEST = "
                                "'ISENTO', NOME = 'JOAO DA SILVA' WHERE NUMNF = '00000110'"));
             teste::itemNFe(c, QStringLiteral("00000110"), QStringLiteral("000010"), "1", "40.00");
             insere(c, QStringLiteral("TRANSPNF"),
                    {{QStringLiteral("CODEMPRESA"), T("01")},
                     {QStringLiteral("NUMNF"), T("00000110")},
                     {QStringLiteral("SERIE"), T("1")},
                     {QStringLiteral("QTDVOLUMES"), D("1")},
                     {QStringLiteral("MARCAVOLUME"), T("PROPRIA")},
                     {QStringLiteral("NUMEROLACRE"), T("L-0042")}});
         },
         false,
         {"<CRT>2</CRT>", "<dest><CPF>12345678909</CPF><xNome>JOAO DA SILVA</xNome>", "<IE>ISENTO</IE>",
          "<vol><qVol>1</qVol><marca>PROPRIA</marca><lacres><nLacre>L-0042</nLacre></lacres></vol>",
          "<infCpl>Pedido: 00000077 DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL. "
          "ESTABELECIMENTO IMPEDIDO"},
         {"<ICMSSN", "<transporta>", "<veicTransp>"}},
    };
    for (const Fixture &f : fixtures) {
        SCOPED_TRACE(f.nome);
        f.prepara(*cx);
        // The invoice the fixture added: the one without a key yet.
        const QString numNf =
            cx->consultar(QStringLiteral("SELECT NUMNF FROM NFSAIDC N WHERE NOT EXISTS (SELECT 1 FROM "
                                         "COMPLNFE C WHERE C.NUMNF = N.NUMNF AND C.CHAVEACESSO IS "
                                         "NOT NULL)"))
                .primeira()
                .texto(u"NUMNF");
        const Montagem m = monta(*cx, pasta.path(), numNf, f.cobranca);
        ASSERT_EQ(m.erro, QString());
        ASSERT_FALSE(m.xml.isEmpty());
        const QString texto = QString::fromUtf8(m.xml);
        EXPECT_TRUE(texto.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Id=\"NFe%1\"").arg(m.chave)));
        EXPECT_EQ(m.chave.size(), 44);
        EXPECT_EQ(nfe::FDigitoChaveAcesso(m.chave.left(43)), m.chave.right(1).toInt());
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFE WHERE NUMNF = :N"),
                                {{QStringLiteral("N"), numNf}})
                      .primeira()
                      .texto(u"CHAVEACESSO"),
                  m.chave);
        for (const char *t : f.tem)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
        for (const char *t : f.naoTem)
            EXPECT_FALSE(texto.contains(QString::fromUtf8(t))) << t;
        if (f.confere)
            f.confere(*cx, texto);
        // The authority refuses a document whose vNF is not the sum of its parts.
        EXPECT_EQ(totaisNaoSomam(texto), QString());
        confereGuardado(numNf, m.xml);

        const QByteArray assinado = comAssinatura(m.xml, m.chave);
        EXPECT_EQ(nfe::FErrosEsquema(assinado, kXsd), QStringList());
        const QString copia = QDir(pasta.path()).filePath(QStringLiteral("assinado.xml"));
        QFile f2(copia);
        ASSERT_TRUE(f2.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f2.write(assinado);
        f2.close();
        const Xmllint x = xmllint(copia);
        EXPECT_EQ(x.codigo, 0) << x.saida.toStdString();
    }
}

// Each failure answers its reason, leaves no file (not even one an earlier build wrote) and writes no key.
TEST_F(MontaXmlNFeBanco, FalhasNaoDeixamArquivoNemChave)
{
    struct Caso
    {
        const char *nome;
        const char *numNf;
        std::function<void(db::Conexao &)> prepara;
        const char *motivo;
        QString tipoEmissao = QStringLiteral("1");
    };
    const std::vector<Caso> casos = {
        {"produto sem adição na declaração", "00000201",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000201"), "003", "3102", "300.00");
             teste::itemNFe(c, QStringLiteral("00000201"), QStringLiteral("000010"), "1", "100.00",
                            {{QStringLiteral("CFOP"), T("3102")}});
             teste::itemNFe(c, QStringLiteral("00000201"), QStringLiteral("000011"), "1", "200.00",
                            {{QStringLiteral("CFOP"), T("3102")}});
             complementoNFe(c, "00000201",
                            {{QStringLiteral("NRODOCIMP"), T("555")},
                             {QStringLiteral("DTREGDI"), db::Valor(QDate(2013, 5, 2))},
                             {QStringLiteral("DTDESEMBARACO"), db::Valor(QDate(2013, 5, 10))},
                             {QStringLiteral("UFLOCEMBARQUE"), T("SP")},
                             {QStringLiteral("NOMELOCEMBARQUE"), T("PORTO DE SANTOS")}});
             adicao(c, "00000201", "000010", "FAB01", "100.00");
         },
         "O produto 000011 (PRODUTO DE TESTE 11) não tem adição na declaração de importação."},
        {"documento que o esquema recusa", "00000202",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000202"), "001", "5102", "10.00");
             teste::itemNFe(c, QStringLiteral("00000202"), QStringLiteral("000010"), "1", "10.00");
             c.executar(QStringLiteral("UPDATE COMPLNF SET NOME = NULL WHERE NUMNF = '00000202'"));
         },
         "Element 'xNome': [facet 'minLength']"},
        {"complemento de nota sem chave", "00000203",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000203"), "001", "5102", "10.00");
             teste::itemNFe(c, QStringLiteral("00000203"), QStringLiteral("000010"), "1", "10.00");
             complementoNFe(c, "00000203", {{QStringLiteral("NUMNFORIGCOMPL"), T("00000999")}});
         },
         "A nota fiscal original 00000999 do complemento não tem chave de acesso."},
        {"contingência sem justificativa", "00000204",
         [](db::Conexao &c) {
             teste::notaNFe(c, QStringLiteral("00000204"), "001", "5102", "10.00");
             teste::itemNFe(c, QStringLiteral("00000204"), QStringLiteral("000010"), "1", "10.00");
         },
         "A emissão em contingência exige", QStringLiteral("2")},
        {"nota inexistente", "00000299", [](db::Conexao &) {},
         "Nota fiscal 00000299 série 1 não encontrada."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara(*cx);
        const QString arquivo =
            QDir(pasta.path()).filePath(QStringLiteral("XML_NFE%1.XML").arg(QLatin1String(c.numNf)));
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("<NFe>de uma tentativa anterior</NFe>");
        antigo.close();
        const Montagem m = monta(*cx, pasta.path(), QString::fromLatin1(c.numNf), false, c.tipoEmissao);
        EXPECT_TRUE(m.erro.contains(QString::fromUtf8(c.motivo))) << m.erro.toStdString();
        EXPECT_EQ(m.chave, QString());
        EXPECT_FALSE(QFile::exists(arquivo));
        EXPECT_EQ(chaveDe(*cx, c.numNf), QString());
    }
    // The schema's refusal carries where it is.
    const Montagem m = monta(*cx, pasta.path(), QStringLiteral("00000202"), false);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^linha 2, coluna [1-9][0-9]*: ")).match(m.erro).hasMatch())
        << m.erro.toStdString();

    // A number that is not digits never reaches a path.
    QString chave, erro;
    nfe::PMontaXMLNFe(*cx, QStringLiteral("01"), QStringLiteral("../../x"), QStringLiteral("1"),
                      QStringLiteral("1"), pasta.path(), chave, false, erro, {}, kXsd);
    EXPECT_FALSE(erro.isEmpty());
}

// Contingency: the emission type goes into the key and the document carries when and why.
TEST_F(MontaXmlNFeBanco, ContingenciaComDataEJustificativa)
{
    teste::notaNFe(*cx, QStringLiteral("00000301"), "001", "5102", "10.00");
    teste::itemNFe(*cx, QStringLiteral("00000301"), QStringLiteral("000010"), "1", "10.00");
    const Montagem m = monta(
        *cx, pasta.path(), QStringLiteral("00000301"), false, QStringLiteral("2"),
        {QDateTime(QDate(2013, 5, 20), QTime(14, 0)), QStringLiteral("Falha na comunicação com a SEFAZ")});
    ASSERT_EQ(m.erro, QString());
    EXPECT_EQ(m.chave.mid(34, 1), QStringLiteral("2"));
    const QString texto = QString::fromUtf8(m.xml);
    EXPECT_TRUE(texto.contains(QStringLiteral("<tpEmis>2</tpEmis>")));
    EXPECT_TRUE(texto.contains(QStringLiteral(
        "<dhCont>2013-05-20T14:00:00</dhCont><xJust>Falha na comunicação com a SEFAZ</xJust>")));
    confereGuardado(QStringLiteral("00000301"), m.xml);
}

// The recipient is the invoice's copy (COMPLNF) when the invoicing wrote one, else the client's
// register with its NF-e street; with neither, the invoice is refused.
TEST_F(MontaXmlNFeBanco, DestinatarioDaCopiaOuDoCadastro)
{
    const struct
    {
        const char *numNf, *sql, *dest, *erro;
    } casos[] = {
        {"00000401", "UPDATE COMPLNF SET NOME = 'NOME SO DA NOTA' WHERE NUMNF = '00000401'",
         "<xNome>NOME SO DA NOTA</xNome>", ""},
        {"00000402",
         "DELETE FROM COMPLNF WHERE NUMNF = '00000402'; UPDATE CLIENTE SET BAIRRO = 'JARDIM', CEP = "
         "'13000000'",
         "<xNome>TRANSPORTADORA CLIENTE SA</xNome><enderDest><xLgr>RUA DAS FLORES</xLgr><nro>55</nro>", ""},
        {"00000403",
         "UPDATE NFSAIDC SET CODCLIENTE = '00000999' WHERE NUMNF = '00000403'; DELETE FROM COMPLNF "
         "WHERE NUMNF = '00000403'",
         "", "Destinatário da nota fiscal 00000403 não encontrado."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numNf);
        teste::notaNFe(*cx, QString::fromLatin1(c.numNf), "001", "5102", "10.00");
        teste::itemNFe(*cx, QString::fromLatin1(c.numNf), QStringLiteral("000010"), "1", "10.00");
        for (const QString &sql : QString::fromLatin1(c.sql).split(QStringLiteral("; ")))
            cx->executar(sql);
        const Montagem m = monta(*cx, pasta.path(), QString::fromLatin1(c.numNf), false);
        EXPECT_TRUE(m.erro.contains(QString::fromUtf8(c.erro))) << m.erro.toStdString();
        if (*c.dest) {
            EXPECT_TRUE(QString::fromUtf8(m.xml).contains(QString::fromUtf8(c.dest)))
                << m.erro.toStdString() << m.xml.toStdString();
        }
    }
}
