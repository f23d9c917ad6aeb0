// The cash closing, the cash differences and the day's fuel movement on one small station: each
// report's pages against their golden text, then the cases that decide what a section lists.
#include "reports/station/FechamentoCaixa.h"
#include "reports/station/MovimentoCaixa.h"
#include "reports/station/tests/PaginaGolden.h"
#include "tests/support/BancoTeste.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace relatorios;
using teste::comparaGolden;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

// One station, branch 01, and its neighbour 02 with the same nozzle, tank and coupon numbers.
// Fuel group "001": gasoline 000001 and diesel 000002; the shop's group "007" (oil 000050 of
// subgroup 01, filters 000055 with a NULL and 000060 with an empty subgroup, additive 000070
// closed with the fuels' "*"), group "009" without sales. Shifts 01 and 02 closed with nozzle rows
// on 15/03/2012; shift 03 closed without any; branch 02's shift 01 beside them.
class FechamentoCaixaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO UM') MATCHING "
                 "(CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('02', 'POSTO DOIS') "
                 "MATCHING (CODEMPRESA)",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('009', 'SERVICOS')",
                 "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('007', '01', 'OLEOS')",
                 "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('007', '02', 'GRAXAS')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA "
                 "COMUM', '001', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000002', 'DIESEL S10', "
                 "'001', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, CODSUBGRUPO, GRADE) "
                 "VALUES ('000050', 'OLEO MOTOR 20W50', '007', '01', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000055', 'FILTRO AR', "
                 "'007', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, CODSUBGRUPO, GRADE) "
                 "VALUES ('000060', 'FILTRO OLEO', '007', '', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000070', 'ADITIVO', "
                 "'007', 0)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000123', 'MARIA DA SILVA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000200', 'TRANSPORTES ZETA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('99999999', 'CONSUMIDOR')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('02', 'TARDE')",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('03', 'NOITE')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'BRUNO')",
                 // four nozzles on three tanks; branch 02 has a nozzle 01 of its own
                 "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('01', '01', '000001')",
                 "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('01', '02', '000001')",
                 "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('01', '03', '000002')",
                 "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('02', '01', '000002')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('01', '01', '01')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('01', '02', '02')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('01', '03', '02')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('01', '04', '03')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES ('02', '01', '01')",
             })
            cx->executar(S(sql));
    }

    void exec(std::initializer_list<const char *> sqls)
    {
        for (const char *sql : sqls)
            cx->executar(S(sql));
    }

    void fechamentos()
    {
        exec({
            "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
            "VLRDESC, PRECOBOMBA) VALUES ('01', '2012-03-15', '01', '01', 1000, 1100, 0, 100, 1.5, 5.199)",
            "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
            "VLRDESC, PRECOBOMBA) VALUES ('01', '2012-03-15', '01', '02', 2000, 2205, 5, 200, 0, 5.199)",
            "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
            "VLRDESC, PRECOBOMBA) VALUES ('01', '2012-03-15', '01', '03', 500, 500, 0, 0, 0, 5.199)",
            "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
            "VLRDESC, PRECOBOMBA) VALUES ('01', '2012-03-15', '01', '04', 3000, 3100, 0, 100, 0, 4.5)",
            "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
            "VLRDESC, PRECOBOMBA) VALUES ('01', '2012-03-15', '02', '04', 3100, 3150, 0, 50, 0, 4.5)",
            "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
            "VLRDESC, PRECOBOMBA) VALUES ('02', '2012-03-15', '01', '01', 9000, 9900, 0, 900, 0, 4.6)",
            "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
            "VLRDESC, "
            "TOTALITEM, FLAG) VALUES ('01', '2012-03-15', '01', '000001', '0000', 300, 5.199, 1.5, 1558.2, "
            "'*')",
            "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
            "VLRDESC, "
            "TOTALITEM, FLAG) VALUES ('01', '2012-03-15', '01', '000002', '0000', 100, 4.5, 0, 450, '*')",
            "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
            "VLRDESC, "
            "TOTALITEM, FLAG) VALUES ('01', '2012-03-15', '01', '000070', '0000', 2, 12, 0, 24, '*')",
            "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
            "VLRDESC, "
            "TOTALITEM, FLAG) VALUES ('01', '2012-03-15', '01', '000050', '0000', 3, 25, 1, 74, 'N')",
            "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
            "VLRDESC, "
            "TOTALITEM, FLAG) VALUES ('01', '2012-03-15', '01', '000055', '0000', 1, 30, 0, 30, 'N')",
            "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
            "VLRDESC, "
            "TOTALITEM, FLAG) VALUES ('01', '2012-03-15', '01', '000060', '0000', 2, 20, 0, 40, 'N')",
            // shift 02 sold diesel whose litres sum to zero (a reversal)
            "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
            "VLRDESC, "
            "TOTALITEM, FLAG) VALUES ('01', '2012-03-15', '02', '000002', '0000', 0, 4.5, 0, 0, '*')",
            "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, "
            "VLRDESC, "
            "TOTALITEM, FLAG) VALUES ('02', '2012-03-15', '01', '000050', '0000', 9, 25, 0, 225, 'N')",
            "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, CHEQUEPRE, CHEQUE, CARTAO, "
            "CONVENIO, "
            "TICKETS, PRAZO, CARTAFRETE, CTF, CHEQUETROCO, TOTCAIXA, TOTMOVIMENTO, DINHEIROSERV, "
            "TOTCAIXASERV, "
            "TOTMOVIMENTOSERV, SUPRIMENTO, SANGRIA) VALUES ('01', '2012-03-15', '01', 1000, 300, 100, 250, "
            "80, "
            "50, 200, 120, 60, 30, 2190, 2156.7, 40, 40, 30, 100, 500)",
            "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, TOTCAIXA, TOTMOVIMENTO, "
            "SUPRIMENTO, "
            "SANGRIA) VALUES ('01', '2012-03-15', '02', 225, 225, 225, 0, 0)",
            "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, TOTCAIXA, TOTMOVIMENTO, "
            "SUPRIMENTO, "
            "SANGRIA) VALUES ('01', '2012-03-16', '03', 10, 8, 10, 0, 0)",
            "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DINHEIRO, TOTCAIXA, TOTMOVIMENTO) "
            "VALUES ('02', '2012-03-15', '01', 4140, 4140, 4140)",
        });
    }

    // The openings of shift 01 (seller 0001 twice), their coupons and what paid them; branch 02's
    // coupon 000001 under its own opening.
    void vendas()
    {
        exec({
            "INSERT INTO MVTURNO (CODEMPRESA, NUMORD, DTMOVIMENTO, CODTURNO, CODVENDEDOR, CONTROLE) "
            "VALUES ('01', '0000000001', '2012-03-15', '01', '0001', '0000000011')",
            "INSERT INTO MVTURNO (CODEMPRESA, NUMORD, DTMOVIMENTO, CODTURNO, CODVENDEDOR, CONTROLE) "
            "VALUES ('01', '0000000001', '2012-03-15', '01', '0002', '0000000011')",
            "INSERT INTO MVTURNO (CODEMPRESA, NUMORD, DTMOVIMENTO, CODTURNO, CODVENDEDOR, CONTROLE) "
            "VALUES ('01', '0000000002', '2012-03-15', '01', '0001', '0000000012')",
            "INSERT INTO MVTURNO (CODEMPRESA, NUMORD, DTMOVIMENTO, CODTURNO, CODVENDEDOR, CONTROLE) "
            "VALUES ('02', '0000000001', '2012-03-15', '01', '0001', '0000000021')",
            // card with its receivable; card without; two pre-dated cheques; a cheque at sight;
            // ticket; freight letter; CTF; agreement (a term sale)
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, KM, VLRCARTAO) "
            "VALUES ('01', '0001', '000001', '0000000011', '00000123', 'ABC1234', '1500', 150)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, VLRCARTAO) "
            "VALUES ('01', '0001', '000002', '0000000011', '99999999', 'DEF5678', 100)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, VLRCHPREDATADO) "
            "VALUES ('01', '0001', '000003', '0000000011', '00000123', 'GHI9012', 300)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, VLRCHEQUE) "
            "VALUES ('01', '0001', '000004', '0000000012', '00000123', 'JKL3456', 100)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, VLRTICKET) "
            "VALUES ('01', '0001', '000005', '0000000012', '00000200', 'MNO7890', 50)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, VLRCARTAFRETE) "
            "VALUES ('01', '0001', '000006', '0000000012', '00000200', 'PQR1234', 120)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, VLRCTF) "
            "VALUES ('01', '0001', '000007', '0000000012', '00000200', 'STU5678', 60)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, KM, VLRCONVENIO) "
            "VALUES ('01', '0001', '000008', '0000000012', '00000200', 'VWX9012', '88000', 80)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, KM, VLRRECEBER) "
            "VALUES ('01', '0001', '000009', '0000000012', '00000000', 'YZA3456', '12', 200)",
            // paid in cash: an order of the pumps, but no term sale
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, VLRDINHEIRO) "
            "VALUES ('01', '0001', '000010', '0000000012', '99999999', 30)",
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, PLACA, VLRCARTAO, "
            "VLRCONVENIO) "
            "VALUES ('02', '0001', '000001', '0000000021', '00000123', 'OUTRA01', 999, 999)",
            "INSERT INTO PARAMECF (CODEMPRESA, TPDOCCARTAO, TPDOCCONVENIO, TPDOCCTF) VALUES ('01', 'CC', "
            "'CV', 'CT')",
            "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, NUMDOCORIG, CODCLIENTE, VALORDOCTO) "
            "VALUES ('01', 'CC', '000101', '5601000001', '00000123', 150)",
            "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, NUMDOCORIG, CODCLIENTE, VALORDOCTO) "
            "VALUES ('01', 'CC', '000102', '5601000001', '00000123', 150)",
            "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, NUMDOCORIG, CODCLIENTE, VALORDOCTO) "
            "VALUES ('02', 'CC', '000901', '5601000002', '00000200', 100)",
            "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, NUMDOCORIG, CODCLIENTE, VALORDOCTO) "
            "VALUES ('01', 'CT', '000301', '5601000007', '00000200', 60)",
            "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, NUMDOCORIG, CODCLIENTE, VALORDOCTO) "
            "VALUES ('01', 'CV', '000401', '0000000031', '00000200', 70)",
            "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, NUMDOCORIG, CODCLIENTE, VALORDOCTO) "
            "VALUES ('01', 'DP', '000501', '', '00000123', 45)",
            "INSERT INTO PRETERC (CODBANCO, CODAGEN, CONTA, CODEMPRESA, NUMDOCORIG, SACADO, NUMCHEQUE, "
            "NOMEBANCO, VLRCHEQUE, DT_EMISSAO, "
            "DT_ENTRADA) VALUES ('001', '0001', '1', '01', '56010000031', 'MARIA DA SILVA', '000111', 'BANCO "
            "DO BRASIL', 150, "
            "'2012-03-15', '2012-04-15')",
            "INSERT INTO PRETERC (CODBANCO, CODAGEN, CONTA, CODEMPRESA, NUMDOCORIG, SACADO, NUMCHEQUE, "
            "NOMEBANCO, VLRCHEQUE, DT_EMISSAO, "
            "DT_ENTRADA) VALUES ('001', '0001', '1', '01', '56010000032', 'MARIA DA SILVA', '000112', 'BANCO "
            "DO BRASIL', 150, "
            "'2012-03-15', '2012-05-15')",
            "INSERT INTO PRETERC (CODBANCO, CODAGEN, CONTA, CODEMPRESA, NUMDOCORIG, SACADO, NUMCHEQUE, "
            "NOMEBANCO, VLRCHEQUE, DT_EMISSAO, "
            "DT_ENTRADA) VALUES ('001', '0001', '1', '01', '56010000041', 'JOAO PEREIRA', '000777', 'CAIXA', "
            "100, "
            "'2012-03-15', '2012-03-15')",
            "INSERT INTO PRETERC (CODBANCO, CODAGEN, CONTA, CODEMPRESA, NUMDOCORIG, SACADO, NUMCHEQUE, "
            "NOMEBANCO, VLRCHEQUE, DT_EMISSAO, "
            "DT_ENTRADA) VALUES ('001', '0001', '1', '02', '56010000031', 'DE OUTRA FILIAL', '000999', "
            "'ITAU', 999, "
            "'2012-03-15', '2012-04-15')",
            "INSERT INTO PRETERC (CODBANCO, CODAGEN, CONTA, CODEMPRESA, NUMDOCORIG, SACADO, NUMCHEQUE, "
            "NOMEBANCO, VLRCHEQUE, DT_EMISSAO, "
            "DT_ENTRADA) VALUES ('001', '0001', '1', '01', '00000000321', 'PEDRO TROCA', '000333', "
            "'SANTANDER', 40, "
            "'2012-03-15', '2012-03-15')",
            "INSERT INTO PRETERC (CODBANCO, CODAGEN, CONTA, CODEMPRESA, NUMDOCORIG, SACADO, NUMCHEQUE, "
            "NOMEBANCO, VLRCHEQUE, DT_EMISSAO, "
            "DT_ENTRADA) VALUES ('001', '0001', '1', '01', 'DP0005011', 'MARIA DA SILVA', '000444', "
            "'BRADESCO', 45, "
            "'2012-03-15', '2012-06-15')",
            "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCORIG, NUMDOCUMENTO, CODCLIENTE, VLRCARTAFRETE) "
            "VALUES ('01', '0001000006', 'CF-7788', '00000200', 120)",
            "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCORIG, NUMDOCUMENTO, CODCLIENTE, VLRCARTAFRETE) "
            "VALUES ('02', '0001000006', 'CF-OUTRA', '00000123', 777)",
            "INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, VLRCARTAO, VLRCHEQUE) "
            "VALUES ('01', '0000000012', '0000000031', 70, 0)",
            "INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, VLRCARTAO, VLRCHEQUE) "
            "VALUES ('01', '0000000012', '0000000032', 0, 40)",
            "INSERT INTO MVLANCREC (CODVENDEDOR, CODEMPRESA, CONTROLE, TIPODOCTO, CODDOCTO, VLRCARTAO, "
            "VLRCHEQUEPREDATADO) "
            "VALUES ('0001', '01', '0000000011', 'DP', '000501', 0, 45)",
            "INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, CONTROLE, "
            "VENCIMENTO, "
            "VLRCHEQUE) VALUES ('01', '001', '1234', '99887', '000901', '0000000011', '2012-03-20', 30)",
            "INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, CONTROLE, "
            "VENCIMENTO, "
            "VLRCHEQUE) VALUES ('01', '001', '1234', '99887', '000902', '0000000011', NULL, 20)",
            "INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, CONTROLE, "
            "VENCIMENTO, "
            "VLRCHEQUE) VALUES ('01', '001', '1234', '99887', '000903', '0000000011', NULL, 0)",
            // the fiscal-printer orders of the coupons: fuel and shop items
            "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE) "
            "VALUES ('01', '56', '01000008', '2012-03-15', '01', '00000200')",
            "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE) "
            "VALUES ('01', '56', '01000009', '2012-03-15', '01', '00000000')",
            "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE) "
            "VALUES ('01', '56', '01000010', '2012-03-15', '01', '99999999')",
            "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE) "
            "VALUES ('02', '56', '01000001', '2012-03-15', '01', '00000123')",
            "INSERT INTO PEDIDOI (CODCLIENTE, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
            "QUANTIDADE, PRECOUNIT, "
            "TOTALRATEADO) VALUES ('00000001', '01', '56', '01000008', '000002', '0000', 17.778, 4.5, 80)",
            "INSERT INTO PEDIDOI (CODCLIENTE, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
            "QUANTIDADE, PRECOUNIT, "
            "TOTALRATEADO) VALUES ('00000001', '01', '56', '01000009', '000001', '0000', 30, 5.199, 155.97)",
            "INSERT INTO PEDIDOI (CODCLIENTE, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
            "QUANTIDADE, PRECOUNIT, "
            "TOTALRATEADO) VALUES ('00000001', '01', '56', '01000009', '000050', '0000', 1, 44.03, 44.03)",
            "INSERT INTO PEDIDOI (CODCLIENTE, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
            "QUANTIDADE, PRECOUNIT, "
            "TOTALRATEADO) VALUES ('00000001', '01', '56', '01000010', '000055', '0000', 1, 30, 30)",
            "INSERT INTO PEDIDOI (CODCLIENTE, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
            "QUANTIDADE, PRECOUNIT, "
            "TOTALRATEADO) VALUES ('00000001', '02', '56', '01000001', '000002', '0000', 100, 4.6, 460)",
        });
    }

    FiltrosFechamentoCaixa filtros(const char *turno = "")
    {
        FiltrosFechamentoCaixa f;
        f.empresa = S("01");
        f.dataIni = D("01/03/2012");
        f.dataFim = D("31/03/2012");
        f.textoIni = S("01/03/2012");
        f.textoFim = S("31/03/2012");
        f.codTurno = S(turno);
        f.grupoCombustivel = S("001");
        return f;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

TEST_F(FechamentoCaixaTest, TodosOsTurnosUmBlocoPorPaginaSemOsTurnosSemBicos)
{
    fechamentos();
    vendas();
    PaginaGravada p;
    FiltrosFechamentoCaixa f = filtros();
    f.vendas = true;
    ASSERT_EQ(PImprimeFechamentoCaixa(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_TRUE(p.finalizada());
    comparaGolden(p, "fechamento_todos.txt");
    EXPECT_EQ(p.titulosPaginas(),
              QStringList({S("ENCERRANTES - TURNO: 01  MANHA"), S("ENCERRANTES - TURNO: 02  TARDE")}));
    EXPECT_EQ(p.linhas().count(S("\f")), 2);
}

TEST_F(FechamentoCaixaTest, TodasAsSecoes)
{
    fechamentos();
    vendas();
    PaginaGravada p;
    FiltrosFechamentoCaixa f = filtros("01");
    f.vendas = f.detalharPagamentos = f.vendedores = f.grupos = f.vendaPrazos = f.acrescimos = true;
    f.analitico = true;
    ASSERT_EQ(PImprimeFechamentoCaixa(*cx, f, p, {}), Desfecho::Impresso);
    comparaGolden(p, "fechamento_secoes.txt");
    f.analitico = false;
    f.vendas = f.detalharPagamentos = f.vendedores = f.vendaPrazos = f.acrescimos = false;
    PaginaGravada s;
    ASSERT_EQ(PImprimeFechamentoCaixa(*cx, f, s, {}), Desfecho::Impresso);
    comparaGolden(s, "fechamento_sintetico.txt");
}

TEST_F(FechamentoCaixaTest, DiferencasDoCaixa)
{
    fechamentos();
    exec({"INSERT INTO FECHAMF (CODEMPRESA, DTENCERRA, CODTURNO, CODVENDEDOR, TIPOMOV, DINHEIRO, CARTAO, "
          "CHEQUE, "
          "PREDATADO, TICKETS, PRAZO, TOTAL) VALUES ('01', '2012-03-15', '01', '0001', 'V', 1000, 250, 100, "
          "300, "
          "50, 200, 1900)",
          "INSERT INTO FECHAMF (CODEMPRESA, DTENCERRA, CODTURNO, CODVENDEDOR, TIPOMOV, DINHEIRO, TOTAL) "
          "VALUES ('01', '2012-03-15', '01', '0002', 'V', 99999.99, 99999.99)",
          "UPDATE TURNOS SET DESCRICAO = 'MADRUGADA DE DOMINGO E FERIADO' WHERE CODTURNO = '03'"});
    FiltrosDiferencasCaixa f;
    f.empresa = S("01");
    f.dataIni = D("01/03/2012");
    f.dataFim = D("31/03/2012");
    f.textoIni = S("01/03/2012");
    f.textoFim = S("31/03/2012");
    f.frentistas = true;
    PaginaGravada p;
    ASSERT_EQ(PImprimeDiferencasCaixa(*cx, f, p, {}), Desfecho::Impresso);
    comparaGolden(p, "diferencas.txt");
    EXPECT_EQ(p.cabecalho().back(),
              S("DATA,000;TURNO,015;MOVIMENTO,053;CAIXA,072;SUPRIMENTO,085;SANGRIA,105;DIFERENCA,118"));
}

TEST_F(FechamentoCaixaTest, MovimentoDiario)
{
    fechamentos();
    // Four fuel entries of the day (besides one of an operation that moves no stock, one of the shop
    // and one of the day before), the gasoline's three movements in two of its three tanks, the
    // diesel's none, the day's cash: the initial stock is each tank's stock before the day.
    exec(
        {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('101', 'COMPRA', 'S')",
         "INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('102', 'REMESSA', 'N')",
         "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'DISTRIBUIDORA')",
         "INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER, DT_ENTRADA) "
         "VALUES ('01', '0001234', '000001', '101', '2012-03-15')",
         "INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER, DT_ENTRADA) "
         "VALUES ('01', '0001235', '000001', '101', '2012-03-15')",
         "INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER, DT_ENTRADA) "
         "VALUES ('01', '0001236', '000001', '102', '2012-03-15')",
         "INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER, DT_ENTRADA) "
         "VALUES ('01', '0001237', '000001', '101', '2012-03-15')",
         "INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER, DT_ENTRADA) "
         "VALUES ('01', '0001238', '000001', '101', '2012-03-14')",
         "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE) "
         "VALUES ('01', '0001234', '000001', '000001', '0101', 5000)",
         "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE) "
         "VALUES ('01', '0001234', '000001', '000002', '0103', 3000)",
         "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE) "
         "VALUES ('01', '0001235', '000001', '000001', '0102', 2500.5)",
         "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE) "
         "VALUES ('01', '0001236', '000001', '000001', '0101', 999)",
         "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE) "
         "VALUES ('01', '0001237', '000001', '000002', '0103', 1000)",
         "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE) "
         "VALUES ('01', '0001237', '000001', '000050', '0000', 12)",
         "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE) "
         "VALUES ('01', '0001238', '000001', '000001', '0101', 777)",
         // tank 01: 800 before the day, then +5000 in, -100 out; tank 02: 300 the day before, -200
         "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
         "DT_MOVIMENTO, SEQUENCIA, TIPOMOV, ESTOQANT, "
         "QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0101', '2012-03-14', 1, '01', 0, 800)",
         "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
         "DT_MOVIMENTO, SEQUENCIA, TIPOMOV, ESTOQANT, "
         "QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0102', '2012-03-14', 2, '50', 0, 300)",
         "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
         "DT_MOVIMENTO, SEQUENCIA, TIPOMOV, ESTOQANT, "
         "QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0101', '2012-03-15', 3, '01', 800, 5000)",
         "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
         "DT_MOVIMENTO, SEQUENCIA, TIPOMOV, ESTOQANT, "
         "QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0101', '2012-03-15', 4, '51', 5800, 100)",
         "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
         "DT_MOVIMENTO, SEQUENCIA, TIPOMOV, ESTOQANT, "
         "QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0102', '2012-03-15', 5, '99', 300, 200)",
         "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
         "DT_MOVIMENTO, SEQUENCIA, TIPOMOV, ESTOQANT, "
         "QUANTIDADE) VALUES ('F', '000001', 'X', '02', '000001', '0101', '2012-03-15', 6, '01', 7777, 7777)",
         // tank 09: 50 the day before and nothing on the day
         "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
         "DT_MOVIMENTO, "
         "SEQUENCIA, TIPOMOV, ESTOQANT, QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0109', "
         "'2012-03-13', 1, '01', 0, 50)",
         "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('001', 'CAIXA GERAL', 'D')",
         "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('002', 'DEPOSITOS', 'C')",
         "INSERT INTO MOVIMEN (CODEMPRESA, NUMORD, DT_MOVIMENTO, CONTACX, DC, VALORMOV) "
         "VALUES ('01', '1', '2012-03-15', '001', 'C', 2190)",
         "INSERT INTO MOVIMEN (CODEMPRESA, NUMORD, DT_MOVIMENTO, CONTACX, DC, VALORMOV) "
         "VALUES ('01', '2', '2012-03-15', '001', 'D', 500)",
         "INSERT INTO MOVIMEN (CODEMPRESA, NUMORD, DT_MOVIMENTO, CONTACX, DC, VALORMOV) "
         "VALUES ('01', '3', '2012-03-15', '002', 'X', 100)"});
    PaginaGravada p;
    FiltrosMovimentoDiario f;
    f.empresa = S("01");
    f.dia = D("15/03/2012");
    f.textoDia = S("15/03/2012");
    f.grupoCombustivel = S("001");
    ASSERT_EQ(PImprimeMovimentoDiario(*cx, f, p, {}), Desfecho::Impresso);
    comparaGolden(p, "movimento_diario.txt");
}

} // namespace

namespace {

TEST(PadraoInicio, EscapaOsCuringas)
{
    const struct
    {
        const char *valor, *padrao;
    } casos[] = {
        {"5601000001", "5601000001%"},
        {"00_0000031", "00\\_0000031%"},
        {"50%", "50\\%%"},
        {"a\\b", "a\\\\b%"},
        {"", "%"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FPadraoInicio(S(c.valor)), S(c.padrao)) << c.valor;
}

TEST_F(FechamentoCaixaTest, ComoTerminaUmaExecucao)
{
    fechamentos();
    int passos = 0;
    const struct
    {
        const char *caso, *turno;
        bool semTurnos, impressora;
        int paraNoPasso;
        Desfecho desfecho;
    } casos[] = {
        {"a typed shift without nozzle rows", "03", false, true, 0, Desfecho::SemDados},
        {"the job does not open", "", false, false, 0, Desfecho::SemImpressora},
        {"Esc at the second nozzle", "", false, true, 2, Desfecho::Interrompido},
        {"Esc at the first nozzle of the second shift", "", false, true, 8, Desfecho::Interrompido},
        {"no shift registered", "", true, true, 0, Desfecho::SemDados}, // last: the shifts go
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.semTurnos)
            cx->executar(S("DELETE FROM TURNOS"));
        PaginaGravada p({}, c.impressora);
        passos = 0;
        Andamento a;
        a.passo = [&] { ++passos; };
        a.parar = [&] { return c.paraNoPasso && passos >= c.paraNoPasso; };
        EXPECT_EQ(PImprimeFechamentoCaixa(*cx, filtros(c.turno), p, a), c.desfecho);
        EXPECT_FALSE(p.finalizada());
        if (c.desfecho != Desfecho::Interrompido) {
            EXPECT_TRUE(p.linhas().isEmpty());
        }
    }
}

TEST_F(FechamentoCaixaTest, TotaisDeVendasSemLerVendas)
{
    fechamentos();
    PaginaGravada p;
    ASSERT_EQ(PImprimeFechamentoCaixa(*cx, filtros("01"), p, {}), Desfecho::Impresso);
    // Without the shop products their total is 0 and the general total is the fuels' net; each value
    // ends at column 149.
    const struct
    {
        const char *rotulo, *valor;
    } casos[] = {
        {"DESCONTOS..........R$:", "1,50"},
        {"VENDAS.PRODUTOS....R$:", "0,00"},
        {"VENDAS.COMBUSTIVEL.R$:", "2.033,70"},
        {"VENDAS.GERAL.......R$:", "2.032,20"},
    };
    for (const auto &c : casos) {
        const auto linha = std::find_if(p.linhas().begin(), p.linhas().end(),
                                        [&](const QString &l) { return l.contains(S(c.rotulo)); });
        ASSERT_NE(linha, p.linhas().end()) << c.rotulo;
        EXPECT_EQ(linha->size(), 149) << c.rotulo;
        EXPECT_TRUE(linha->endsWith(QLatin1Char(' ') + S(c.valor))) << linha->toStdString();
    }
    EXPECT_FALSE(p.texto().contains(S("VENDA - GRUPO NAO COMBUSTIVEL")));
    // The fuel section lists a product closed as fuel even outside the fuel group.
    EXPECT_TRUE(p.texto().contains(S("\nADITIVO ")));
}

TEST_F(FechamentoCaixaTest, SecoesQueNaoTemComoLer)
{
    fechamentos();
    vendas();
    const struct
    {
        const char *caso, *sql;
        QStringList presentes, ausentes;
    } casos[] = {
        {"no card document type",
         "UPDATE PARAMECF SET TPDOCCARTAO = ''",
         {S("CHEQUE(s) RECEBIDO(s)"), S("\nCTF\n")},
         {S("\nCARTAO\n")}},
        {"no CTF document type",
         "UPDATE PARAMECF SET TPDOCCTF = NULL",
         {S("\nCARTAO\n"), S("CHEQUE TROCO EMITIDO(s)"), S("000901")},
         {S("\nCTF\n"), S("000301")}},
        {"no opening of the shift in the report's branch",
         "DELETE FROM MVTURNO WHERE CODEMPRESA = '01'",
         {S("RECEBIMENTO ")},
         {S("\nCARTAO\n"), S("CHEQUE(s) RECEBIDO(s)"), S("CHEQUE TROCO EMITIDO(s)"), S("FRENTITAS")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        cx->iniciarTransacao();
        cx->executar(S(c.sql));
        PaginaGravada p;
        FiltrosFechamentoCaixa f = filtros("01");
        f.detalharPagamentos = f.vendedores = true;
        ASSERT_EQ(PImprimeFechamentoCaixa(*cx, f, p, {}), Desfecho::Impresso);
        for (const QString &t : c.presentes)
            EXPECT_TRUE(p.texto().contains(t)) << t.toStdString();
        for (const QString &t : c.ausentes)
            EXPECT_FALSE(p.texto().contains(t)) << t.toStdString();
        cx->desfazerTransacao();
    }
}

TEST_F(FechamentoCaixaTest, VendaAPrazoPeloCupomDaPropriaFilial)
{
    fechamentos();
    vendas();
    // Branch 02's coupons 000008 (an agreement) and 000010 (a receivable) under the same numbers as
    // branch 01's: 01000008 stays one line and the cash sale 01000010 is no term sale.
    exec({"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, VLRCONVENIO) "
          "VALUES ('02', '0001', '000008', '0000000021', '00000123', 999)",
          "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CONTROLE, CODCLIENTE, VLRRECEBER) "
          "VALUES ('02', '0001', '000010', '0000000021', '00000123', 5)"});
    PaginaGravada p;
    FiltrosFechamentoCaixa f = filtros("01");
    f.vendaPrazos = true;
    ASSERT_EQ(PImprimeFechamentoCaixa(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.texto().count(S("\n01000008 ")), 1);
    EXPECT_FALSE(p.texto().contains(S("\n01000010 ")));
    EXPECT_TRUE(
        p.texto().contains(S("TOTAL GERAL  ........................................:          280,000")));
}

TEST_F(FechamentoCaixaTest, DocumentoComCuringaSoAchaOSeu)
{
    fechamentos();
    vendas();
    // An exchange whose order number holds "_": a cheque whose origin differs only there is not its.
    exec({"INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, VLRCHEQUE) "
          "VALUES ('01', '0000000012', '00_0000033', 10)",
          "INSERT INTO PRETERC (CODBANCO, CODAGEN, CONTA, CODEMPRESA, NUMDOCORIG, SACADO, NUMCHEQUE, "
          "NOMEBANCO, "
          "VLRCHEQUE, DT_EMISSAO, DT_ENTRADA) VALUES ('001', '0001', '1', '01', '00_00000331', 'CERTO', "
          "'000551', "
          "'CAIXA', 10, '2012-03-15', '2012-03-15')",
          "INSERT INTO PRETERC (CODBANCO, CODAGEN, CONTA, CODEMPRESA, NUMDOCORIG, SACADO, NUMCHEQUE, "
          "NOMEBANCO, "
          "VLRCHEQUE, DT_EMISSAO, DT_ENTRADA) VALUES ('001', '0001', '1', '01', '00X00000331', 'ERRADO', "
          "'000552', "
          "'CAIXA', 10, '2012-03-15', '2012-03-15')"});
    PaginaGravada p;
    FiltrosFechamentoCaixa f = filtros("01");
    f.detalharPagamentos = true;
    ASSERT_EQ(PImprimeFechamentoCaixa(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_TRUE(p.texto().contains(S("CERTO")));
    EXPECT_FALSE(p.texto().contains(S("ERRADO")));
    EXPECT_TRUE(p.texto().contains(S("TOTAL (R$) ..............:          150,000")));
}

TEST_F(FechamentoCaixaTest, GrupoSoComSubgrupos)
{
    fechamentos();
    // Every product of the shop group in a subgroup: the analytic heading of the group with no line
    // and a subtotal of 0,00; the synthetic line the sum of its subgroups.
    exec({"UPDATE PRODUTO SET CODSUBGRUPO = '02' WHERE CODPROD IN ('000055', '000060', '000070')"});
    FiltrosFechamentoCaixa f = filtros("01");
    f.grupos = f.analitico = true;
    PaginaGravada a;
    ASSERT_EQ(PImprimeFechamentoCaixa(*cx, f, a, {}), Desfecho::Impresso);
    const QStringList &l = a.linhas();
    const qsizetype i = l.indexOf(S("LUBRIFICANTES"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(l[i + 1], FTracos(150));
    EXPECT_EQ(l[i + 2], FTracos(150));
    EXPECT_EQ(l[i + 3].toStdString(),
              (FBrancos(114) + S("SUBTOTAL..........:             0,00")).toStdString());
    EXPECT_TRUE(l.contains(S("LUBRIFICANTES - GRAXAS")));
    f.analitico = false;
    PaginaGravada s;
    ASSERT_EQ(PImprimeFechamentoCaixa(*cx, f, s, {}), Desfecho::Impresso);
    EXPECT_TRUE(s.linhas().contains(S("GRUPO LUBRIFICANTES                                168,00")));
}

TEST_F(FechamentoCaixaTest, DiferencasSemDadosEInterrompidas)
{
    fechamentos();
    const auto diferencas = [&](const char *ini, const char *fim, const char *turno, const Andamento &a,
                                PaginaGravada &p) {
        FiltrosDiferencasCaixa f;
        f.empresa = S("01");
        f.dataIni = D(ini);
        f.dataFim = D(fim);
        f.codTurno = S(turno);
        f.frentistas = true;
        return PImprimeDiferencasCaixa(*cx, f, p, a);
    };
    PaginaGravada p1, p2, p3;
    // An end before the start is an empty period.
    EXPECT_EQ(diferencas("31/03/2012", "01/03/2012", "", {}, p1), Desfecho::SemDados);
    EXPECT_EQ(diferencas("01/03/2012", "31/03/2012", "04", {}, p2), Desfecho::SemDados);
    int passos = 0;
    Andamento a;
    a.passo = [&] { ++passos; };
    a.parar = [&] { return passos >= 2; };
    EXPECT_EQ(diferencas("01/03/2012", "31/03/2012", "", a, p3), Desfecho::Interrompido);
    EXPECT_FALSE(p3.finalizada());
    EXPECT_FALSE(p3.texto().contains(S("TOTALIZACAO")));
}

TEST_F(FechamentoCaixaTest, MovimentoDiarioCasos)
{
    fechamentos();
    exec({"INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, SAIDA, "
          "PRECOBOMBA) VALUES ('01', '2012-03-16', '01', '03', 500, 500, 0, 0, 5.199)"});
    const auto movimento = [&](const char *dia, const char *grupo, PaginaGravada &p) {
        FiltrosMovimentoDiario f;
        f.empresa = S("01");
        f.dia = D(dia);
        f.textoDia = S(dia);
        f.grupoCombustivel = S(grupo);
        return PImprimeMovimentoDiario(*cx, f, p, {});
    };
    // The next day: the ledger's "50" adds, its "99" takes away; the initial stock is what each tank
    // held at the end of the 15th.
    exec({"INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
          "DT_MOVIMENTO, "
          "SEQUENCIA, TIPOMOV, ESTOQANT, QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0101', "
          "'2012-03-16', 7, '50', 5700, 30)",
          "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
          "DT_MOVIMENTO, "
          "SEQUENCIA, TIPOMOV, ESTOQANT, QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0101', "
          "'2012-03-16', 8, '99', 5730, 10)",
          "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
          "DT_MOVIMENTO, "
          "SEQUENCIA, TIPOMOV, ESTOQANT, QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0101', "
          "'2012-03-14', 1, '01', 0, 5700)",
          "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
          "DT_MOVIMENTO, "
          "SEQUENCIA, TIPOMOV, ESTOQANT, QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0102', "
          "'2012-03-14', 2, '01', 0, 100)",
          "INSERT INTO MVGERAL (TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODEMPRESA, CODPROD, CODGRADE, "
          "DT_MOVIMENTO, "
          "SEQUENCIA, TIPOMOV, ESTOQANT, QUANTIDADE) VALUES ('F', '000001', 'X', '01', '000001', '0109', "
          "'2012-03-13', 3, '01', 0, 50)"});
    PaginaGravada vazio, zero, semGrupo;
    EXPECT_EQ(movimento("20/03/2012", "001", vazio), Desfecho::SemDados);
    EXPECT_FALSE(vazio.iniciada());
    // A fuel that sold no litre: price 0.000.
    ASSERT_EQ(movimento("16/03/2012", "001", zero), Desfecho::Impresso);
    EXPECT_TRUE(zero.texto().contains(
        S("   | GASOLINA COMUM                  |          0,000 |          0,000 |          0,000 |\n")));
    EXPECT_TRUE(zero.texto().contains(
        S("   | GASOLINA COMUM                  |       5850,000 |         30,000 |         "
          "10,000 |          0,000 |       5870,000 |          0,000 |          0,000 |")));
    // No fuel group: the entries' frame without a line; the rest as the day has it.
    ASSERT_EQ(movimento("15/03/2012", "", semGrupo), Desfecho::Impresso);
    const QStringList &l = semGrupo.linhas();
    ASSERT_GE(l.size(), 6);
    EXPECT_EQ(l[3], l[1]);
    EXPECT_EQ(l[4], l[1]);
    EXPECT_TRUE(l[5].isEmpty());
    EXPECT_EQ(semGrupo.cabecalho().mid(0, 2),
              QStringList({S("RESUMO DAS VENDAS DE COMBUSTIVEIS"), S("DATA: 15/03/2012")}));
    EXPECT_TRUE(semGrupo.finalizada());
    EXPECT_EQ(semGrupo.linhas().count(S("\f")), 0);
}

} // namespace
