// The completion steps' decisions: what the print prompt's answer prints, when an invoice's items end
// under the services layout, when a transfer's XML and the delivery log are written.
#include "billing/invoicing/ConclusaoFatura.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

TEST(ConclusaoFatura, RespostaDaTelaDeImpressao)
{
    EXPECT_EQ(FRelatorioTelaImp(false), std::optional<QString>(S("PEDIDO51")));
    EXPECT_FALSE(FRelatorioTelaImp(true));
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

TEST(ConclusaoFatura, FimDosItensXmlELogDeEntrega)
{
    EXPECT_TRUE(FFimItens(true, {kCursorFim, kCursorFim}, false));
    EXPECT_FALSE(FFimItens(true, {kCursorFim, S("000001;0000")}, true)) << "services still to write";
    EXPECT_TRUE(FFimItens(false, {}, true));
    EXPECT_FALSE(FFimItens(false, {kCursorFim, kCursorFim}, false));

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

namespace {

ItemPedidoNota item(const char *codProd)
{
    ItemPedidoNota i;
    i.codProd = S(codProd);
    i.codGrade = S("0000");
    return i;
}

} // namespace

TEST(ConclusaoFatura, CursoresDosProdutosEServicos)
{
    ItensPorTipo itens;
    for (const char *p : {"000001", "000002", "000003"})
        itens.produtos.push_back(item(p));
    itens.servicos.push_back(item("S00001"));
    // Goods on invoices 1 and 2, the service on invoice 1 only.
    const std::vector<std::vector<int>> produtos{{0, 1}, {2}}, servicos{{0}};
    const CursoresNota apos1 = FCursoresAposNota(itens, produtos, servicos, 1);
    EXPECT_EQ(apos1.produtos, S("000003;0000"));
    EXPECT_EQ(apos1.servicos, kCursorFim);
    EXPECT_FALSE(FFimItens(true, apos1, false));
    const CursoresNota apos2 = FCursoresAposNota(itens, produtos, servicos, 2);
    EXPECT_TRUE(FFimItens(true, apos2, false));
    const CursoresNota antes = FCursoresAposNota(itens, produtos, servicos, 0);
    EXPECT_EQ(antes.produtos, S("000001;0000"));
    EXPECT_EQ(antes.servicos, S("S00001;0000"));
}
