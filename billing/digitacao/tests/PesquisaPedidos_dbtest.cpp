#include "billing/digitacao/PesquisaPedidos.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

using namespace faturamento;

namespace {

// Orders of branch 01 in March: 00000001 invoiced with its invoice cancelled, 00000002 invoiced by
// invoice 123, 00000003 not invoiced, 00000004 of an unregistered client; 00000005 in April and an
// order of branch 02.
class PesquisaPedidos : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02') MATCHING (CODEMPRESA)");
        const struct
        {
            const char *filial, *numero, *cliente, *data, *faturado;
        } pedidos[] = {{"01", "00000001", "00000007", "2026-03-02", "S"},
                       {"01", "00000002", "00000007", "2026-03-05", "S"},
                       {"01", "00000003", "00000007", "2026-03-10", "N"},
                       {"01", "00000004", "00000099", "2026-03-10", "N"},
                       {"01", "00000005", "00000007", "2026-04-01", "N"},
                       {"02", "00000006", "00000007", "2026-03-10", "N"}};
        for (const auto &p : pedidos)
            exec(
                S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, FATURADO) "
                  "VALUES (:F, '51', :P, :C, :D, :FAT)"),
                {{S("F"), S(p.filial)},
                 {S("P"), S(p.numero)},
                 {S("C"), S(p.cliente)},
                 {S("D"), QDate::fromString(S(p.data), Qt::ISODate)},
                 {S("FAT"), S(p.faturado)}});
        exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) VALUES ('01', "
             "'00000122', '1', '51', '00000001', 'S')");
        exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) VALUES ('01', "
             "'00000123', '1', '51', '00000002', 'N')");
    }
    QStringList pesquisa(QDate ini, QDate fim, FiltroFaturamento f)
    {
        QStringList r;
        for (const PedidoPesquisado &p :
             FPesquisaPedidos(*cx, S("01"), FInicioPesquisa(ini), FFimPesquisa(fim), f))
            r << p.codPedido + S("|") + p.nome + S("|") + p.numNF;
        return r;
    }
};

TEST_F(PesquisaPedidos, PeriodoEFaturamento)
{
    EXPECT_EQ(FInicioPesquisa({}), QDate(1950, 1, 1));
    EXPECT_EQ(FFimPesquisa({}), QDate(2999, 1, 1));
    const QDate ini(2026, 3, 1), fim(2026, 3, 31);
    const struct
    {
        QDate ini, fim;
        FiltroFaturamento filtro;
        QStringList esperado;
    } casos[] = {
        {ini,
         fim,
         FiltroFaturamento::Ambos,
         {S("00000001|ANA|"), S("00000002|ANA|00000123"), S("00000003|ANA|")}},
        // The cancelled invoice shows no number; the order stays invoiced while FATURADO says so.
        {ini, fim, FiltroFaturamento::Faturados, {S("00000001|ANA|"), S("00000002|ANA|00000123")}},
        {ini, fim, FiltroFaturamento::NaoFaturados, {S("00000003|ANA|")}},
        {{}, {}, FiltroFaturamento::NaoFaturados, {S("00000003|ANA|"), S("00000005|ANA|")}},
        {QDate(2026, 3, 6), QDate(2026, 3, 9), FiltroFaturamento::Ambos, {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(pesquisa(c.ini, c.fim, c.filtro), c.esperado)
            << c.ini.toString().toStdString() << int(c.filtro);

    exec("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODPEDIDO = '00000001'");
    EXPECT_EQ(pesquisa(ini, fim, FiltroFaturamento::Faturados), QStringList{S("00000002|ANA|00000123")});
}

} // namespace
