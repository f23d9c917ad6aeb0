#include "purchases/importanfe/ConfereArquivo.h"
#include "purchases/importanfe/ImportaNFe.h"
#include "purchases/importanfe/tests/Fixturas.h"
#include "purchases/importanfe/tests/NFeAssinada.h"

#include "nfe/validacao/ValidadorXml.h"
#include "tests/support/CertificadosTeste.h"

#include <QProcess>

#include <gtest/gtest.h>

using compras::FConfereArquivoFornecedor;
using compras::OrigemArquivo;

namespace {

const QString kFilial = QStringLiteral("98.765.432/0001-98");

class ConfereArquivo : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        pasta = new QTemporaryDir;
        certificados =
            new teste::CertificadosTeste(teste::FCriaCertificadosTeste(pasta->filePath("certificados")));
    }
    static void TearDownTestSuite()
    {
        delete certificados;
        delete pasta;
    }

    static QByteArray assina(const QByteArray &nfe, const QString &pfx = {})
    {
        const auto cert = assinador::FCarregaCertificadoA1(pfx.isEmpty() ? certificados->valido : pfx,
                                                           teste::CertificadosTeste::kSenha);
        return assinador::FAssinaXml(nfe, QStringLiteral("infNFe"), *cert);
    }
    static QByteArray nfe() { return teste::nfeSemAssinatura(teste::nfeProcGerada(teste::Leiaute::v200, 2)); }

    static inline QTemporaryDir *pasta = nullptr;
    static inline teste::CertificadosTeste *certificados = nullptr;
};

} // namespace

TEST_F(ConfereArquivo, ArquivoAssinadoEAutorizadoPassaNosDoisValidadores)
{
    struct Caso
    {
        teste::Leiaute leiaute;
        QByteArray versao;
        const char *esquema;
    } casos[] = {{teste::Leiaute::v200, "2.00", IMPORTANFE_ESQUEMAS "/nfe-PL_006s/procNFe_v2.00.xsd"},
                 {teste::Leiaute::v110, "1.10", IMPORTANFE_ESQUEMAS "/nfe-PL_005f/procNFe_v1.10.xsd"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.esquema);
        const QByteArray xml =
            teste::nfeProcDe(assina(teste::nfeSemAssinatura(teste::nfeProcGerada(c.leiaute, 2))), c.versao);
        EXPECT_EQ(FConfereArquivoFornecedor(xml, kFilial), QString());
        EXPECT_EQ(nfe::FErrosEsquema(xml, QString::fromUtf8(c.esquema)), QStringList());
        const QString arquivo = teste::gravaArquivo(*pasta, "assinada.xml", xml);
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                       QString::fromUtf8(c.esquema), arquivo});
        ASSERT_TRUE(xmllint.waitForFinished(30000));
        EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    }
}

TEST_F(ConfereArquivo, FalhasRecusadasComSeuMotivo)
{
    const QByteArray assinada = assina(nfe());
    QByteArray alterada = assinada;
    alterada.replace("<vProd>150.00</vProd>", "<vProd>15.00</vProd>");
    QByteArray outroDestinatario = nfe();
    outroDestinatario.replace("<CNPJ>98765432000198</CNPJ>", "<CNPJ>11111111000191</CNPJ>");
    QByteArray cpf = nfe();
    cpf.replace("<CNPJ>98765432000198</CNPJ>", "<CPF>12345678909</CPF>");
    QByteArray chaveErrada = nfe();
    chaveErrada.replace("1000001235\"", "1000001236\"");

    struct Caso
    {
        const char *nome;
        QByteArray xml;
        QString trecho;
    } casos[] = {
        {"vProd alterado depois de assinar", teste::nfeProcDe(alterada, "2.00"),
         QStringLiteral("A assinatura digital da NF-e não confere")},
        {"cStat 110", teste::nfeProcDe(assinada, "2.00", teste::Protocolo{"110", "", ""}),
         QStringLiteral("não está autorizada: o protocolo tem a situação 110")},
        {"protocolo de outra nota",
         teste::nfeProcDe(assinada, "2.00",
                          teste::Protocolo{"100", "35110112345678000195550010000001241000001240", ""}),
         QStringLiteral("O protocolo de autorização é de outra NF-e")},
        {"digVal de outro conteúdo",
         teste::nfeProcDe(assinada, "2.00", teste::Protocolo{"100", "", "AAAAAAAAAAAAAAAAAAAAAAAAAAA="}),
         QStringLiteral("não corresponde ao conteúdo da NF-e")},
        {"outro destinatário", teste::nfeProcDe(assina(outroDestinatario), "2.00"),
         QStringLiteral("o CNPJ do destinatário é 11111111000191")},
        {"destinatário CPF", teste::nfeProcDe(assina(cpf), "2.00"), QStringLiteral("CPF 12345678909")},
        {"dígito da chave", teste::nfeProcDe(assina(chaveErrada), "2.00"),
         QStringLiteral("A chave de acesso da NF-e")},
        {"assinada por outra empresa", teste::nfeProcDe(assina(nfe(), certificados->outraEmpresa), "2.00"),
         QStringLiteral("certificado de outra empresa (CNPJ 99888777000166)")},
        {"sem assinatura", teste::nfeProcDe(nfe(), "2.00", teste::Protocolo{"100", "", "x"}),
         QStringLiteral("não corresponde ao conteúdo")},
        {"não é nfeProc", nfe(), QStringLiteral("NF escolhida para a importação não é válida!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString motivo = FConfereArquivoFornecedor(c.xml, kFilial);
        EXPECT_TRUE(motivo.contains(c.trecho)) << motivo.toStdString();
    }
}

TEST_F(ConfereArquivo, Situacao150SoNoLeiaute200)
{
    const QByteArray assinada = assina(nfe());
    EXPECT_EQ(FConfereArquivoFornecedor(teste::nfeProcDe(assinada, "2.00", teste::Protocolo{"150", "", ""}),
                                        kFilial),
              QString());
    EXPECT_TRUE(FConfereArquivoFornecedor(teste::nfeProcDe(assinada, "1.10", teste::Protocolo{"150", "", ""}),
                                          kFilial)
                    .contains(QStringLiteral("situação 150")));
}

TEST_F(ConfereArquivo, TransferenciaSoConfereODestinatario)
{
    // The system's own XML, unsigned, wrapped with an empty protocol.
    const QByteArray propria = teste::nfeProcDe(nfe(), "2.00", teste::Protocolo{"", "", ""});
    EXPECT_EQ(FConfereArquivoFornecedor(propria, kFilial, OrigemArquivo::Transferencia), QString());
    EXPECT_FALSE(FConfereArquivoFornecedor(propria, kFilial).isEmpty());
    EXPECT_TRUE(
        FConfereArquivoFornecedor(propria, QStringLiteral("11111111000191"), OrigemArquivo::Transferencia)
            .contains(QStringLiteral("não é destinada a esta filial")));
    EXPECT_TRUE(FConfereArquivoFornecedor(propria, QString(), OrigemArquivo::Transferencia)
                    .contains(QStringLiteral("não tem CNPJ cadastrado")));
}

TEST(FChaveAcessoValida, DigitoModulo11)
{
    EXPECT_TRUE(compras::FChaveAcessoValida(QStringLiteral("35110112345678000195550010000001231000001235")));
    for (const char *chave :
         {"35110112345678000195550010000001231000001236", "3511011234567800019555001000000123100000123",
          "3511011234567800019555001000000123100000123X", ""})
        EXPECT_FALSE(compras::FChaveAcessoValida(QString::fromLatin1(chave))) << chave;
}
