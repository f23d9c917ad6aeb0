#include "pdv/TrocaPdv.h"

#include "pdv/GravaPedido.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class TrocaPdvTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011"})
            produto(p);
    }

    void movimento(const EscopoTransacao &e, const char *cod, const char *qtd, const char *documento,
                   const char *cliente, bool troca)
    {
        LinhaMvGeral l;
        l.codEmpresa = S("01");
        l.codProd = QString::fromLatin1(cod);
        l.codGrade = S("0000");
        l.documento = QString::fromLatin1(documento);
        l.codCliente = QString::fromLatin1(cliente);
        l.dataMovimento = QDate(2026, 3, 10);
        l.quantidade = D(qtd);
        l.preco = D("10");
        l.troca = troca;
        PGravaMvGeral(e, sessao, PedidoBalcao{}, l);
    }
};

// Re-saving a sale with an exchange first takes back the old exchange's entries: only the "09"
// rows of that document, and the stock they put in.
TEST_F(TrocaPdvTest, ExcluiMvGeralTrocaSoDoDocumentoDaTroca)
{
    TransacaoPdv t(*cx, S("teste"));
    const EscopoTransacao e = t.escopo();
    movimento(e, "000010", "2", "00000600", "00000007", true);
    movimento(e, "000011", "3", "00000600", "00000007", true);
    movimento(e, "000010", "4", "00000600", "00000007", false); // the sale's own "55"
    movimento(e, "000011", "5", "00000601", "00000007", true);  // another exchange order

    PExcluiMvGeralTroca(e, sessao, PedidoBalcao{}, S("1"), S("00000007"), S("00000600"));
    t.confirmar();

    EXPECT_EQ(
        linhas("SELECT CODPROD, CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE FROM MVGERAL "
               "ORDER BY DOCUMENTO, CODIGOAGENTE, TIPOMOV"),
        QStringList({S("000010|00000007|55|00000600|4.0000"), S("000011|00000007|09|00000601|5.0000")}));
    EXPECT_EQ(linhas("SELECT CODPROD, ESTOQUE FROM COMPPROD ORDER BY CODPROD"),
              QStringList({S("000010|-4.0000"), S("000011|5.0000")}));
}

} // namespace
