// The NFS-e e-mail's two bodies, written out as the takers receive them, and the printout's file name
// and per-NFS-e layout.
#include "nfse/impressao/EmailNFSe.h"
#include "nfse/impressao/ImprimeNFSe.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/Valores.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kPortal = S("https://nfse.pbh.gov.br");

TEST(CorpoEmailNFSe, PlainText)
{
    EXPECT_EQ(nfse::FCorpoEmailTexto(S("JOAO"), S("123"), kPortal, S("11222333000181"), S("AB12")),
              S("Esta mensagem foi gerada automaticamente pelo Corvane e-Faturamento.\r\n"
                " \r\n"
                "Sr(a) JOAO,\r\n"
                " \r\n"
                "Estamos lhe enviando a Nota Fiscal de Serviço Eletrônica.\r\n"
                "Além do anexo, a mesma se encontra disponível para consulta no Portal Fiscal da Prefeitura "
                "Municipal.\r\n"
                "Para isso, efetue os procedimentos abaixo:\r\n"
                " \r\n"
                "1) Acesse o Portal Fiscal da Prefeitura Municipal em https://nfse.pbh.gov.br\r\n"
                " \r\n"
                "2) Informe os seguintes dados:\r\n"
                "      CPF/CNPJ: 11222333000181\r\n"
                "      Número:   123\r\n"
                "      Código de Verificação: AB12\r\n"
                " \r\n"
                "3) Clique em consultar\r\n"
                " \r\n"
                " \r\n"
                "Atenciosamente,"));
}

TEST(CorpoEmailNFSe, HtmlLinesPaddedTo124)
{
    const QString html = nfse::FCorpoEmailHTML(S("JOAO"), S("123"), kPortal, S("11222333000181"), S("AB12"));
    EXPECT_FALSE(html.contains(u'\n'));
    const QStringList linhas = html.split(u'\r');
    QStringList semPreenchimento;
    for (const QString &l : linhas) {
        EXPECT_GE(l.size(), 124) << l.toStdString();
        // Only the long line runs past the padding.
        if (l.size() > 124) {
            EXPECT_FALSE(l.endsWith(u' ')) << l.toStdString();
        }
        semPreenchimento << QString(l).remove(QRegularExpression(S(" +$")));
    }
    EXPECT_EQ(
        semPreenchimento,
        (QStringList{
            S("<html>"),
            S("  <head>"),
            S("    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>"),
            S("  </head>"),
            S("  <body>"),
            S("    <font Face=\"Verdana\" Size=\"2\" Color=\"Black\">"),
            S("    Esta mensagem foi gerada automaticamente pelo Corvane e-Faturamento.<br>"),
            S("    <br>"),
            S("    <strong>Sr(a) JOAO,</strong><br>"),
            S("    <br>"),
            S("    Estamos lhe enviando a Nota Fiscal de Servi&ccedil;o Eletr&ocirc;nica.<br>"),
            S("    <br>"),
            S("    Al&eacute;m do anexo, a mesma se encontra dispon&iacute;vel para consulta no Portal "
              "Fiscal "
              "da Prefeitura Municipal.<br>"),
            S("    Para isso, efetue os procedimentos abaixo:<br>"),
            S("    <br>"),
            S("    1) Acesse o Portal Fiscal da Prefeitura Municipal, clicando <a "
              "href=\"https://nfse.pbh.gov.br\">AQUI</a><br>"),
            S("    2) Informe os seguintes dados:<br><br>"),
            S("    &nbsp;&nbsp;&nbsp;&nbsp;<strong>CPF/CNPJ:</strong> 11222333000181<br>"),
            S("    &nbsp;&nbsp;&nbsp;&nbsp;<strong>N&uacute;mero:</strong> 123<br>"),
            S("    &nbsp;&nbsp;&nbsp;&nbsp;<strong>C&oacute;digo de Verifica&ccedil;&atilde;o:</strong> "
              "AB12<br><br>"),
            S("    3) Clique em Consultar<br>"),
            S("    <br>"),
            S("    <strong>Atenciosamente,</strong><br>"),
            S("    </font>"),
            S("  </body>"),
            S("</html>"),
        }));
}

TEST(ArquivoPdfNFSe, OnlyTheNumbersDigitsNameTheFile)
{
    EXPECT_EQ(nfse::FArquivoPdfNFSe(S("/x/nfse_xsd"), S("201300000000123")),
              S("/x/nfse_xsd/nfse_201300000000123.pdf"));
    EXPECT_EQ(nfse::FArquivoPdfNFSe(S("/x"), S("../../etc/1 2")), S("/x/nfse_12.pdf"));
    EXPECT_THROW(nfse::FArquivoPdfNFSe(S("/x"), S("../..")), shell::ErroNegocio);
}

TEST(ModeloPorNFSe, EachSectionReadsItsOwnViews)
{
    const QByteArray modelo = R"({"elementos": [
        {"tipo": "texto", "x": 0, "y": 0, "texto": "{DvNota.NUMERONFSE} {dvcliente.NOME} {DvFilial.CGC}"},
        {"tipo": "banda", "visao": "DvProdutoDetalhe", "x": 0, "y": 5, "altura": 4,
         "elementos": [{"tipo": "texto", "x": 0, "y": 0, "texto": "{CODIGOATIVIDADE}"}]}]})";
    const QJsonObject raiz = QJsonDocument::fromJson(nfse::FModeloPorNFSe(modelo, 2)).object();
    EXPECT_FALSE(raiz.contains(S("elementos")));
    const QJsonArray secoes = raiz[S("secoes")].toArray();
    ASSERT_EQ(secoes.size(), 2);
    const QJsonArray segunda = secoes[1].toObject()[S("elementos")].toArray();
    EXPECT_EQ(segunda[0].toObject()[S("texto")].toString(),
              S("{DvNota_1.NUMERONFSE} {dvcliente_1.NOME} {DvFilial.CGC}"));
    EXPECT_EQ(segunda[1].toObject()[S("visao")].toString(), S("DvProdutoDetalhe_1"));
    EXPECT_EQ(segunda[1].toObject()[S("elementos")].toArray()[0].toObject()[S("texto")].toString(),
              S("{CODIGOATIVIDADE}"));
    // The shipped layout is a valid template.
    EXPECT_NO_THROW(
        impressao::FLeModelo(S("padrão"), nfse::FModeloPorNFSe(nfse::modeloImpressaoNFSePadrao(), 3)));
}

} // namespace
