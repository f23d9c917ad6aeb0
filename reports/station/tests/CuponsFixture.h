#pragma once

// The coupon reports' fixture: two branches numbering their coupons alike, a cancelled coupon, a
// coupon without a cancel mark, a cancelled item; March for the sales, April for the services,
// contracts and gifts that March has not.
#include "reports/station/Cupons.h"
#include "reports/station/VendasEcf.h"
#include "shell/db/Resultado.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

namespace cupons_teste {

inline QString S(const char *t)
{
    return QString::fromUtf8(t);
}

inline QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

using relatorios::FiltroCupons;
using relatorios::FiltrosVendasEcf;

class CuponsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
        for (const char *sql : {
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, TIPOPROD) VALUES ('000001', "
                 "'GASOLINA COMUM', '001', 0, 'P')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, TIPOPROD) VALUES ('000050', "
                 "'OLEO MOTOR 20W50 SINTETICO PREMIUM', '007', 1, 'P')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, TIPOPROD) VALUES ('000090', "
                 "'TROCA DE OLEO', NULL, 0, 'S')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', '1 LITRO PLASTIC')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, CELULAR) VALUES ('00000010', 'TRANSPORTES "
                 "ALFA', '12 3456 7890', '11999990000')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000020', 'BETA LOGISTICA')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('02', 'TARDE')",
             })
            cx->executar(S(sql));
        const struct
        {
            const char *empresa, *pdv, *cupom, *dia, *turno, *vendedor, *cliente, *cancelado;
        } cupons[] = {
            {"01", "0001", "000001", "01/03/2012", "01", "0001", "00000010", nullptr}, // no mark
            {"01", "0001", "000002", "01/03/2012", "02", "0002", "00000020", "N"},
            {"01", "0001", "000003", "02/03/2012", "01", "0001", "00000010", "S"}, // cancelled
            {"01", "0002", "000004", "02/03/2012", "01", "0002", "00000010", "N"},
            {"01", "0001", "000005", "03/03/2012", "02", "0001", "00000020", "N"},
            {"02", "0001", "000001", "01/03/2012", "01", "0001", "00000010", "N"}, // equal number
            {"01", "0001", "000006", "05/04/2012", "01", "0001", "00000010", "N"},
            {"01", "0001", "000007", "05/04/2012", "01", "0001", "00000010", "N"},
            {"01", "0001", "000008", "06/04/2012", "02", "0002", "00000020", "N"},
        };
        for (const auto &c : cupons)
            cx->executar(
                S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, CODVENDEDOR, "
                  "CODCLIENTE, CANCELADO) VALUES (:E, :P, :C, :D, :T, :V, :L, :X)"),
                {{S("E"), S(c.empresa)},
                 {S("P"), S(c.pdv)},
                 {S("C"), S(c.cupom)},
                 {S("D"), D(c.dia)},
                 {S("T"), S(c.turno)},
                 {S("V"), S(c.vendedor)},
                 {S("L"), S(c.cliente)},
                 {S("X"), c.cancelado ? db::Valor(S(c.cancelado)) : db::Nulo}});
        const struct
        {
            const char *empresa, *pdv, *cupom;
            int item;
            const char *prod, *grade, *qtde, *unit, *desc, *hora, *cancelado;
        } itens[] = {
            {"01", "0001", "000001", 1, "000001", "0000", "3", "1.333", "0", "07:30:00", nullptr},
            {"01", "0001", "000001", 2, "000050", "0001", "1", "20", "1", "07:31:00", nullptr},
            {"01", "0001", "000002", 1, "000090", "0000", "2", "15", "0", "09:00:00", "N"},
            {"01", "0001", "000002", 2, "000050", "0000", "1", "20", "0", "09:01:00", "S"}, // cancelled
            {"01", "0001", "000003", 1, "000001", "0000", "10", "3", "0", "10:00:00", nullptr},
            {"01", "0002", "000004", 1, "000001", "0000", "5", "2", "0", "23:00:00", nullptr},
            {"01", "0001", "000005", 1, "000050", "0000", "1", "20", "0", "11:00:00", nullptr},
            {"01", "0001", "000005", 2, "000001", "0000", "2", "3", "0", "13:00:00", nullptr},
            {"02", "0001", "000001", 1, "000001", "0000", "100", "3", "0", "10:00:00", nullptr},
            {"01", "0001", "000006", 1, "000090", "0000", "1", "50", "0", "08:00:00", nullptr},
            {"01", "0001", "000006", 2, "000090", "0000", "2", "15", "0", "08:01:00", nullptr},
            {"01", "0001", "000007", 1, "000001", "0000", "0", "3", "0", "09:00:00", nullptr},
            {"01", "0001", "000008", 1, "000001", "0000", "1", "2", "0", "09:00:00", nullptr},
        };
        for (const auto &i : itens)
            cx->executar(S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, "
                           "CODCLIENTE, QUANTIDADE, "
                           "VLRUNIT, VLRDESC, HORAMOV, CANCELADO) SELECT :E, :P, :C, :I, :R, :G, CODCLIENTE, "
                           ":Q, :U, :D, "
                           ":H, :X FROM ENCERRA WHERE CODEMPRESA = :E AND PDV = :P AND CUPOM = :C"),
                         {{S("E"), S(i.empresa)},
                          {S("P"), S(i.pdv)},
                          {S("C"), S(i.cupom)},
                          {S("I"), std::int64_t(i.item)},
                          {S("R"), S(i.prod)},
                          {S("G"), S(i.grade)},
                          {S("Q"), Decimal::doTexto(S(i.qtde))},
                          {S("U"), Decimal::doTexto(S(i.unit))},
                          {S("D"), Decimal::doTexto(S(i.desc))},
                          {S("H"), S(i.hora)},
                          {S("X"), i.cancelado ? db::Valor(S(i.cancelado)) : db::Nulo}});
        // What the contract, the services and the gifts read of the coupons and their items.
        const struct
        {
            const char *empresa, *cupom, *placa;
            int km;
            const char *autorizacao, *convenio;
        } contratos[] = {
            {"01", "000001", "AAA1111", 1000, "AUT-1", "50"},
            {"01", "000002", "BBB2222", 500, "AUT-0", "20"},
            {"01", "000003", nullptr, 0, nullptr, "70"},
            {"01", "000004", "AAA1111", 1200, "AUT-2", "40"},
            {"01", "000006", "ABC1234", 12345, "AUT-3", "25.5"},
            {"01", "000007", "XYZ9876", 12400, "AUT-4", "30"},
            {"02", "000001", "ZZZ9999", 1, "OUTRA", "999"},
            {"01", "000008", nullptr, 0, nullptr, "0"}, // no agreement value
        };
        for (const auto &c : contratos)
            cx->executar(S("UPDATE ENCERRA SET PLACA = :P, KM = :K, AUTORIZACAO = :A, VLRCONVENIO = :V "
                           "WHERE CODEMPRESA = :E AND CUPOM = :C"),
                         {{S("P"), c.placa ? db::Valor(S(c.placa)) : db::Nulo},
                          {S("K"), std::int64_t(c.km)},
                          {S("A"), c.autorizacao ? db::Valor(S(c.autorizacao)) : db::Nulo},
                          {S("V"), Decimal::doTexto(S(c.convenio))},
                          {S("E"), S(c.empresa)},
                          {S("C"), S(c.cupom)}});
        const struct
        {
            const char *empresa, *cupom;
            int item, vales;
        } brindes[] = {
            {"01", "000001", 1, 1}, {"01", "000004", 1, 2}, {"01", "000005", 2, 1}, {"01", "000007", 1, 1},
            {"01", "000008", 1, 1}, {"01", "000003", 1, 5}, {"02", "000001", 1, 9},
        };
        for (const auto &b : brindes)
            cx->executar(S("UPDATE VENDPDV SET QTDEVALEBRINDE = :V WHERE CODEMPRESA = :E AND CUPOM = :C AND "
                           "ITEM = :I"),
                         {{S("V"), std::int64_t(b.vales)},
                          {S("E"), S(b.empresa)},
                          {S("C"), S(b.cupom)},
                          {S("I"), std::int64_t(b.item)}});
    }
    FiltroCupons filtro() const
    {
        FiltroCupons f;
        f.empresaIni = f.empresaFim = S("01");
        f.dataIni = D("01/03/2012");
        f.dataFim = D("31/03/2012");
        return f;
    }
    FiltrosVendasEcf vendas() const
    {
        FiltrosVendasEcf f;
        f.cupons = filtro();
        f.textoIni = S("01/03/2012");
        f.textoFim = S("31/03/2012");
        return f;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace cupons_teste
