// The completion steps' decisions: what the print prompt's answer prints, when an invoice's items end
// under the services layout, when a transfer's XML and the delivery log are written.
#include "billing/faturamento/ConclusaoFatura.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

TEST(ConclusaoFatura, RespostaDaTelaDeImpressao)
{
    struct Caso
    {
        const char *nome, *resposta;
        bool imprimir, proposta, noItem;
        DocumentoImpresso documento;
        bool visualiza, saiDoItem;
    } casos[] = {
        {"printer", "I", true, false, false, DocumentoImpresso::Nota, false, false},
        {"preview", "V", true, false, false, DocumentoImpresso::Nota, true, false},
        {"with the proposal", "I", true, true, false, DocumentoImpresso::NotaComProposta, false, false},
        {"printing off: the order", "V", false, true, false, DocumentoImpresso::Pedido, true, false},
        {"cancelled in the item mode", "C", true, false, true, DocumentoImpresso::Nenhum, false, true},
        {"cancelled", "C", false, false, false, DocumentoImpresso::Nenhum, false, false},
    };
    for (const Caso &c : casos) {
        const EscolhaImpressao e = FImprimeDocumento(S(c.resposta), c.imprimir, c.proposta, c.noItem);
        EXPECT_EQ(e.documento, c.documento) << c.nome;
        EXPECT_EQ(e.visualiza, c.visualiza) << c.nome;
        EXPECT_EQ(e.saiDoItem, c.saiDoItem) << c.nome;
        EXPECT_EQ(e.imprimiu(), c.documento != DocumentoImpresso::Nenhum) << c.nome;
    }
}

TEST(ConclusaoFatura, XmlELogDeEntrega)
{
    EXPECT_TRUE(FGeraXmlTransferencia(S("1"), false, false, false));
    EXPECT_FALSE(FGeraXmlTransferencia(S("1"), true, false, false));
    EXPECT_FALSE(FGeraXmlTransferencia(S("1"), false, true, false));
    EXPECT_FALSE(FGeraXmlTransferencia(S("1"), false, false, true));
    EXPECT_FALSE(FGeraXmlTransferencia(S("0"), false, false, false));

    EXPECT_TRUE(FGravaLogEntregaNF(true, S("00000040"), S("55")));
    EXPECT_FALSE(FGravaLogEntregaNF(true, S("00000040"), S("51")));
    EXPECT_FALSE(FGravaLogEntregaNF(true, S(""), S("55")));
    EXPECT_FALSE(FGravaLogEntregaNF(false, S("00000040"), S("55")));
}
