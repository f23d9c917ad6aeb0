#include "nfe/danfe/EmailNFe.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

TEST(EmailNFe, AddressesFitForTheHeaders)
{
    struct Caso
    {
        const char *endereco;
        bool aceito;
    };
    for (const Caso &c :
         {Caso{"fiscal@cliente.com.br", true}, Caso{"", false}, Caso{"sem-arroba.com.br", false},
          Caso{"a@b.com.br\r\nBcc: c@d.com", false}, Caso{"a@b.com.br\nX", false},
          Caso{"a b@c.com.br", false}, Caso{"a@b.com.br\t", false}, Caso{"a@b.com.br,c@d.com", false}}) {
        SCOPED_TRACE(c.endereco);
        EXPECT_EQ(nfe::FEmailSeguroNFe(QString::fromUtf8(c.endereco)), c.aceito);
    }
}

TEST(EmailNFe, ProcessedDocumentWrapsBothWithoutTheirDeclarations)
{
    const QByteArray proc =
        nfe::FNfeProc("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NFe xmlns=\"x\"/>\n",
                      "<?xml version=\"1.0\"?><protNFe versao=\"2.00\"/>");
    EXPECT_EQ(proc,
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><nfeProc "
                         "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><NFe xmlns=\"x\"/>"
                         "<protNFe versao=\"2.00\"/></nfeProc>"));
    QXmlStreamReader r(proc);
    while (!r.atEnd())
        r.readNext();
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
}

} // namespace
