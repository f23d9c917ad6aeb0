#include "purchases/importanfe/ImportaNFe.h"
#include "purchases/importanfe/tests/Fixturas.h"

#include <gtest/gtest.h>

#include <map>

using compras::TClassNFeImportaXML;

namespace {

// The branch "01" imports 2.00 from the published package and 1.10 from its own.
class ParametrosFalsos : public compras::IParametrosImportacaoNFe
{
public:
    std::map<QString, compras::LeiauteImportacao> leiautes{
        {QStringLiteral("2.00"), {QStringLiteral(IMPORTANFE_ESQUEMAS "/nfe-PL_006s"), 1}},
        {QStringLiteral("1.10"), {QStringLiteral(IMPORTANFE_ESQUEMAS "/nfe-PL_005f"), 2}}};
    std::map<int, QStringList> arquivos{{1, {QStringLiteral("procNFe_v2.00.xsd")}},
                                        {2, {QStringLiteral("procNFe_v1.10.xsd")}}};
    QStringList versoesPedidas;

    QString FPortalFiscal(const QString &) override { return QString::fromLatin1(nfe::kNamespaceNfe); }
    std::optional<compras::LeiauteImportacao> FLeiaute(const QString &codEmpresa,
                                                       const QString &versao) override
    {
        versoesPedidas << versao;
        const auto it = leiautes.find(versao);
        if (codEmpresa != u"01" || it == leiautes.end())
            return std::nullopt;
        return it->second;
    }
    QStringList FArquivosXsd(int codigo) override { return arquivos[codigo]; }
};

struct Resultado
{
    QString msg;
    QStringList avisos;
    int versao = -1;
};

Resultado valida(ParametrosFalsos &p, const QTemporaryDir &dir, const QString &nome)
{
    Resultado r;
    TClassNFeImportaXML leitor([&](const QString &t) { r.avisos << t; });
    leitor.FValidaArquivo(p, nome, QStringLiteral("01"), dir.path() + QLatin1Char('/'), r.msg);
    r.versao = leitor.FVersaoLayout();
    return r;
}

const QString kNaoConfigurado =
    QStringLiteral("O sistema não esta configurado para importar NF-e na versão ");

} // namespace

TEST(FValidaArquivo, RecusasComSuaMensagemEAvisoUmaVez)
{
    QTemporaryDir dir;
    const QByteArray v200 = teste::nfeProcGerada(teste::Leiaute::v200, 2);
    teste::gravaArquivo(dir, "nota.bak", v200);
    teste::gravaArquivo(dir, "ml", v200);
    QByteArray soNfe = v200;
    soNfe = soNfe.mid(soNfe.indexOf("<NFe>"));
    soNfe = soNfe.left(soNfe.indexOf("</NFe>") + 6);
    soNfe.replace("<NFe>", "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
    teste::gravaArquivo(dir, "nfe.xml", soNfe);
    QByteArray semVersao = v200;
    semVersao.replace("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">",
                      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
    teste::gravaArquivo(dir, "semversao.xml", semVersao);
    QByteArray v300 = v200;
    v300.replace("versao=\"2.00\">", "versao=\"3.00\">");
    teste::gravaArquivo(dir, "v300.xml", v300);

    struct Caso
    {
        const char *nome;
        QString msg;
        QString aviso;
    } casos[] = {
        {"", QStringLiteral("Nenhum arquivo informado para importação!"),
         QStringLiteral("Nenhum arquivo informado para importação!")},
        {"nota.bak",
         QStringLiteral(
             "Arquivo inválido para importação!\rFavor selecionar um arquivo válido (Extensão XML)."),
         QStringLiteral(
             "Arquivo inválido para importação!\rFavor selecionar um arquivo válido (Extensão XML).")},
        {"ml",
         QStringLiteral(
             "Arquivo inválido para importação!\rFavor selecionar um arquivo válido (Extensão XML)."),
         QStringLiteral(
             "Arquivo inválido para importação!\rFavor selecionar um arquivo válido (Extensão XML).")},
        {"ausente.xml", QStringLiteral("NF escolhida para a importação não é válida!"),
         QStringLiteral("NF escolhida para a importação não é válida!")},
        {"nfe.xml", QStringLiteral("NF escolhida para a importação não é válida!"),
         QStringLiteral("NF escolhida para a importação não é válida!")},
        // An empty version shows as empty in both texts.
        {"semversao.xml", kNaoConfigurado,
         kNaoConfigurado + QStringLiteral(". Favor realizar a configuração!")},
        {"v300.xml", kNaoConfigurado + QStringLiteral("3.00"),
         kNaoConfigurado + QStringLiteral("3.00. Favor realizar a configuração!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosFalsos p;
        const Resultado r = valida(p, dir, QString::fromUtf8(c.nome));
        EXPECT_EQ(r.msg, c.msg);
        EXPECT_EQ(r.avisos, QStringList{c.aviso});
    }
}

TEST(FValidaArquivo, XmlEmQualquerCaixaPassaEDizOLeiaute)
{
    QTemporaryDir dir;
    teste::gravaArquivo(dir, "NOTA.XML", teste::nfeProcGerada(teste::Leiaute::v200, 3));
    teste::gravaArquivo(dir, "nota110.xml", teste::nfeProcGerada(teste::Leiaute::v110, 3));
    teste::gravaArquivo(dir, "semponto_xml", teste::nfeProcGerada(teste::Leiaute::v200, 1));
    ParametrosFalsos p;
    for (const auto &[nome, versao] : {std::pair{"NOTA.XML", 1}, {"nota110.xml", 0}, {"semponto_xml", 1}}) {
        SCOPED_TRACE(nome);
        const Resultado r = valida(p, dir, QString::fromLatin1(nome));
        EXPECT_EQ(r.msg, QString());
        EXPECT_TRUE(r.avisos.isEmpty());
        EXPECT_EQ(r.versao, versao);
    }
}

TEST(FValidaArquivo, EsquemasAusentesOuForaDaPastaNaoSaoSucesso)
{
    QTemporaryDir dir;
    teste::gravaArquivo(dir, "nota.xml", teste::nfeProcGerada(teste::Leiaute::v200, 1));
    struct Caso
    {
        const char *nome;
        QStringList arquivos;
        QString inicio;
        bool aviso;
    } casos[] = {
        {"sem linhas de esquema", {}, kNaoConfigurado + QStringLiteral("2.00"), true},
        {"arquivo ausente",
         {QStringLiteral("procNFe_v9.99.xsd")},
         QStringLiteral("Erro ao carregar os XSD's: "),
         false},
        {"subindo de pasta",
         {QStringLiteral("../nfe-PL_005f/procNFe_v1.10.xsd")},
         QStringLiteral("Erro ao carregar os XSD's: "),
         false},
        {"outra pasta",
         {QStringLiteral("/etc/passwd")},
         QStringLiteral("Erro ao carregar os XSD's: "),
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosFalsos p;
        p.arquivos[1] = c.arquivos;
        const Resultado r = valida(p, dir, QStringLiteral("nota.xml"));
        EXPECT_TRUE(r.msg.startsWith(c.inicio)) << r.msg.toStdString();
        EXPECT_EQ(r.avisos.size(), c.aviso ? 1 : 0);
    }
}

TEST(FValidaArquivo, EsquemaQueNaoCompilaDizPorque)
{
    QTemporaryDir dir;
    teste::gravaArquivo(dir, "nota.xml", teste::nfeProcGerada(teste::Leiaute::v200, 1));
    teste::gravaArquivo(dir, "quebrado.xsd",
                        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/>");
    ParametrosFalsos p;
    p.leiautes[QStringLiteral("2.00")] = {dir.path(), 1};
    p.arquivos[1] = {QStringLiteral("quebrado.xsd")};
    const Resultado r = valida(p, dir, QStringLiteral("nota.xml"));
    EXPECT_TRUE(r.msg.startsWith(QStringLiteral("Erro ao carregar os XSD's: "))) << r.msg.toStdString();
    EXPECT_GT(r.msg.size(), 30);
}

TEST(FValidaArquivo, ViolacaoDoEsquemaDizLinhaColunaETextoDaLinha)
{
    QTemporaryDir dir;
    QByteArray xml = teste::nfeProcGerada(teste::Leiaute::v200, 1);
    xml.replace("<cUF>35</cUF>", "<cUF>XX</cUF>");
    teste::gravaArquivo(dir, "nota.xml", xml);
    ParametrosFalsos p;
    const Resultado r = valida(p, dir, QStringLiteral("nota.xml"));
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("NF escolhida para importação não é válida.")});
    EXPECT_TRUE(r.msg.startsWith(QStringLiteral("Erro na linha 2, coluna "))) << r.msg.toStdString();
    EXPECT_TRUE(r.msg.contains(QStringLiteral("cUF")));
    const qsizetype quebra = r.msg.indexOf(QStringLiteral("\r\n"));
    ASSERT_GT(quebra, 0);
    EXPECT_TRUE(r.msg.mid(quebra + 2).startsWith(QStringLiteral("<nfeProc")));
}

TEST(FValidaArquivo, VersaoLidaDoArquivoVaiComoValorEOutroRamoNaoImporta)
{
    QTemporaryDir dir;
    QByteArray xml = teste::nfeProcGerada(teste::Leiaute::v200, 1);
    xml.replace("versao=\"2.00\">", "versao=\"2.00' OR '1'='1\">");
    teste::gravaArquivo(dir, "nota.xml", xml);
    ParametrosFalsos p;
    const Resultado r = valida(p, dir, QStringLiteral("nota.xml"));
    EXPECT_EQ(p.versoesPedidas, QStringList{QStringLiteral("2.00' OR '1'='1")});
    EXPECT_TRUE(r.msg.startsWith(kNaoConfigurado));

    Resultado outro;
    TClassNFeImportaXML leitor([&](const QString &t) { outro.avisos << t; });
    teste::gravaArquivo(dir, "boa.xml", teste::nfeProcGerada(teste::Leiaute::v200, 1));
    leitor.FValidaArquivo(p, QStringLiteral("boa.xml"), QStringLiteral("02"), dir.path() + QLatin1Char('/'),
                          outro.msg);
    EXPECT_EQ(outro.msg, kNaoConfigurado + QStringLiteral("2.00"));
}

TEST(PCarregaXML, CarregaOuRecusaComAviso)
{
    QTemporaryDir dir;
    const QString boa =
        teste::gravaArquivo(dir, "NotaTransf.XML", teste::nfeProcGerada(teste::Leiaute::v200, 1));
    const QString ruim = teste::gravaArquivo(dir, "ruim.XML", "<nfeProc");
    QStringList avisos;
    TClassNFeImportaXML leitor([&](const QString &t) { avisos << t; });
    QString msg = QStringLiteral("antes");
    leitor.PCarregaXML(boa, msg);
    EXPECT_EQ(msg, QString());
    EXPECT_EQ(leitor.FVersaoLayout(), 1);
    leitor.PCarregaXML(ruim, msg);
    EXPECT_EQ(msg, QStringLiteral("NF escolhida para a importação não é válida!"));
    EXPECT_EQ(avisos, QStringList{msg});
    EXPECT_EQ(leitor.FVersaoLayout(), -1);
}

TEST(TClassNFeImportaXML, BaseDaAsRespostasPadrao)
{
    TClassNFeImportaXML base;
    EXPECT_EQ(base.FVersaoLayout(), -1);
    EXPECT_EQ(base.FDetCount(), 0);
    EXPECT_EQ(base.FDupCount(), 0);
    for (int i : {0, 5, -1}) {
        EXPECT_EQ(base.FDetIndTot(i), QStringLiteral("1"));
        EXPECT_EQ(base.FDetCProd(i), QString());
        EXPECT_EQ(base.FDetICMS60VBCST(i), QString());
        EXPECT_EQ(base.FDetICMSOrigCST(i), QString());
        EXPECT_EQ(base.FDupVDup(i), QString());
        base.PSetDetCProd(i, QStringLiteral("X"));
        EXPECT_EQ(base.FDetCProd(i), QString());
    }
    EXPECT_EQ(base.FEmitCNPJ(), QString());
    EXPECT_EQ(base.FTranspXEnder(), QString());
    EXPECT_EQ(base.FIdeHSaiEnt(), QString());
}
