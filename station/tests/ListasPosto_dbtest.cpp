// The printed lists of tanks, nozzles and shifts, page by page as the preview gets them, in both
// orders the clerk can ask; a quote typed into a description prints as typed.
#include "BasePosto.h"
#include "ListaImpressa.h"
#include "printing/ListaCadastroTexto.h"
#include "station/ListasPosto.h"
#include "station/Turnos.h"
#include "tests/support/Golden.h"

using testeposto::BasePosto;

namespace {

class ListasPostoTest : public BasePosto
{
protected:
    void SetUp() override
    {
        BasePosto::SetUp();
        auto t = tanque("01", "01/01", "45", 2);
        t[QStringLiteral("DESCRICAO")] = QStringLiteral("GASOLINA COMUM");
        t[QStringLiteral("CODTABSEF")] = QStringLiteral("GC01");
        t[QStringLiteral("LTMAXIMO")] = D("14500.5");
        t[QStringLiteral("LTMINIMO")] = D("300");
        ASSERT_EQ(gravaTanque(t), QString());
        t = tanque("01", "01/02", "46", 2);
        t[QStringLiteral("DESCRICAO")] = QStringLiteral("DIESEL D'AGUA");
        t[QStringLiteral("ATIVO")] = QStringLiteral("N");
        ASSERT_EQ(gravaTanque(t), QString());
        t = tanque("02", "01/01", "45", 1);
        t[QStringLiteral("DESCRICAO")] = QStringLiteral("ALCOOL");
        ASSERT_EQ(gravaTanque(t), QString());
        // A product removed later: its tank still prints, without the product's name.
        sql("UPDATE TANQUES SET CODPROD = '000077' WHERE CODEMPRESA = '02'");

        ASSERT_EQ(gravaBico(bico("01/01", "01/01", "1")), QString());
        auto b = bico("02/02", "01/02", "2");
        b.bico[QStringLiteral("DESCRICAO")] = QStringLiteral("BICO D'AGUA");
        b.bico[QStringLiteral("ATIVO")] = QStringLiteral("N");
        ASSERT_EQ(gravaBico(b), QString());
        sql("UPDATE BOMBAS SET PRECODIFERENCIADO = 'S', PRECOPISTA = 5.75 WHERE CODBICO = '01/01'");

        sql("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')");
        sql("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('02', 'NOITE D''AGUA')");
        sql("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('03', 'AVULSO')");
    }

    QByteArray imprime(const shell::DescricaoCadastro &d, bool alfabetica)
    {
        shell::PedidoLista p;
        p.titulo1 = d.titulo.toUpper();
        p.esquerda2 = QStringLiteral("POSTO CENTRAL");
        p.esquerda3 = QStringLiteral("CorvanePosto");
        p.opcaoMenu = d.nomeForm;
        posto::PMontaListaPosto(*cx, shell::Sessao(), d, p, alfabetica);
        testeposto::OpcoesListaImpressa o;
        o.linhasPorPagina = 30;
        o.quebraNoFim = false;
        return testeposto::FListaImpressa(p, QDateTime(QDate(2026, 12, 28), QTime(9, 30)), o);
    }
};

} // namespace

TEST_F(ListasPostoTest, Paginas)
{
    const struct
    {
        const shell::DescricaoCadastro &d;
        bool alfabetica;
        const char *arquivo;
    } casos[] = {
        {posto::descricaoTanques(), false, "tanques_por_codigo.txt"},
        {posto::descricaoTanques(), true, "tanques_por_descricao.txt"},
        {posto::descricaoBombas(), false, "bombas_por_codigo.txt"},
        {posto::descricaoBombas(), true, "bombas_por_descricao.txt"},
        {posto::descricaoTurnos(), false, "turnos_por_codigo.txt"},
        {posto::descricaoTurnos(), true, "turnos_por_descricao.txt"},
    };
    for (const auto &c : casos) {
        const QByteArray texto = imprime(c.d, c.alfabetica);
        EXPECT_TRUE(texto.contains("D'AGUA")) << c.arquivo;
        comparaComDados(QString::fromLatin1(c.arquivo), texto);
    }
}
