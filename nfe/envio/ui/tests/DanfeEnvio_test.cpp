#include "nfe/envio/ui/DanfeEnvio.h"

#include "nfe/envio/tests/NFeTeste.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace teste;

const nfe::NotaNFe kNota{S("01"), S("00004567"), S("2")};

QByteArray le(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DanfeEnvio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        aplicacao();
        cx = banco.conectar();
        cx->executar(
            S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE) VALUES ('01', '00004567', '2', "
              "'00000001')"));
        cx->executar(
            S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, EMAIL) VALUES ('01', '00000077', "
              "'00004567', '2', 'compras@cliente.com.br')"));
        cx->executar(S("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00004567', '2')"));
        danfe = std::make_unique<nfe::DanfePrograma>(*cx, pasta.path());
        danfe->imprime = [this](nfe::TXMLTNFe &, const nfe::ProtocoloDanfe &p) {
            impressos << (p.nProt + QLatin1Char(' ') + p.dhRecbto).trimmed();
        };
        danfe->enviaEmail = [this](const nfe::EmailNFe &e) {
            emails.push_back(e);
            return true;
        };
    }

    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pasta;
    std::unique_ptr<nfe::DanfePrograma> danfe;
    QStringList impressos;
    std::vector<nfe::EmailNFe> emails;
};

// Authorised: printed with its protocol, the PDF and the processed NF-e e-mailed to the invoice's
// recipient; in contingency the signed document goes instead, and no protocol is printed.
TEST_F(DanfeEnvio, ImprimeEEnviaOPdfEOXml)
{
    nfe::ProtocoloNFe p;
    p.nProt = S("135110000123456");
    p.dhRecbto = QDateTime(QDate(2011, 2, 15), QTime(10, 30, 5));
    p.xml = "<protNFe versao=\"2.00\"><infProt><chNFe>" + kChaveNormalTeste.toUtf8() +
            "</chNFe><nProt>135110000123456</nProt><cStat>100</cStat></infProt></protNFe>";
    danfe->imprimeEEnvia(kNota, nfeTeste(), &p);
    danfe->imprimeEEnvia(
        kNota, nfeTeste({kChaveNormalTeste.toUtf8(), "4", "2011-02-15T10:00:00", "SEFAZ fora"}), nullptr);

    EXPECT_EQ(impressos, (QStringList{S("135110000123456 2011-02-15T10:30:05"), QString()}));
    ASSERT_EQ(emails.size(), 2u);
    for (const nfe::EmailNFe &e : emails) {
        EXPECT_TRUE(e.ok()) << e.recusa.toStdString();
        EXPECT_EQ(e.mensagem.para, S("compras@cliente.com.br"));
        ASSERT_EQ(e.mensagem.anexos.size(), 2);
        EXPECT_TRUE(le(e.mensagem.anexos[0]).startsWith("%PDF"));
        EXPECT_TRUE(QFileInfo(e.mensagem.anexos[0]).absolutePath() ==
                    QFileInfo(pasta.path()).absoluteFilePath());
    }
    const QByteArray proc = le(emails[0].mensagem.anexos[1]);
    EXPECT_TRUE(proc.contains("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe"));
    EXPECT_TRUE(
        proc.contains("<nProt>135110000123456</nProt><cStat>100</cStat></infProt></protNFe></nfeProc>"));
    const QByteArray contingencia = le(emails[1].mensagem.anexos[1]);
    EXPECT_TRUE(contingencia.contains("<tpEmis>4</tpEmis>"));
    EXPECT_FALSE(contingencia.contains("nfeProc"));
}

// No printer: the e-mail still goes, then the failure is told.
TEST_F(DanfeEnvio, SemImpressoraOEmailVaiMesmoAssim)
{
    danfe->imprime = [](nfe::TXMLTNFe &, const nfe::ProtocoloDanfe &) {
        throw shell::ErroNegocio(S("Nenhuma impressora disponível para o DANFE."));
    };
    try {
        danfe->imprimeEEnvia(kNota, nfeTeste(), nullptr);
        ADD_FAILURE() << "the printer's failure was not told";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Nenhuma impressora disponível para o DANFE."));
    }
    EXPECT_EQ(emails.size(), 1u);
}

// The program's own printing on a machine without a printer says so, not that the DANFE failed.
TEST_F(DanfeEnvio, SemImpressoraNoSistemaDizQueNaoHaImpressora)
{
    if (!QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    danfe->imprime = {};
    try {
        danfe->imprimeEEnvia(kNota, nfeTeste(), nullptr);
        ADD_FAILURE() << "the printer's failure was not told";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Nenhuma impressora disponível para o DANFE."));
    }
    EXPECT_EQ(emails.size(), 1u);
}

TEST_F(DanfeEnvio, DocumentoSemChaveRecusado)
{
    EXPECT_THROW(danfe->imprimeEEnvia(kNota, "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>", nullptr),
                 shell::ErroNegocio);
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(emails.empty());
}

// An authorised NF-e queued for the publication and the thread woken.
TEST_F(DanfeEnvio, PublicaAAutorizada)
{
    int despertas = 0;
    danfe->desperta = [&] { ++despertas; };
    danfe->publica(kNota);
    EXPECT_EQ(despertas, 1);
    EXPECT_EQ(cx->consultar(S("SELECT SINCEMISSAO FROM COMPLNFE WHERE NUMNF = '00004567'"))
                  .primeira()
                  .texto(u"SINCEMISSAO")
                  .trimmed(),
              "S");
}

} // namespace
