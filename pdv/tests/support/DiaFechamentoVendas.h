#pragma once

#include "pdv/tests/support/BancoPdv.h"

namespace teste {

// The day of the sales closing report, 10/03/2026, branches 01 CENTRO and 02 BAIRRO:
// - 55/00000001 (01, ANA, JOAO): 90,00 paid with 100,00 cash and 10,00 change; 2 CANETA at 20,00
//   and 1 CELULAR at 50,00 with the serials SN001, SN002 and SN003;
// - 55/00000002 (01, BRUNO, MARIA): 150,00, agreement 0001 UNIMED 100,00 and 50,00 receivable;
//   the service INSTALACAO;
// - 55/00000003 (01, ANA, JOAO): 300,00 financed by 0001 BANCO X, plan 0003 of 3 x 100,00 plus
//   5,00 insurance; the exchange 00000004 with 20,00 off;
// - 55/00000004 (01, ANA): the goods taken back in that exchange, 20,00 (tied to 00000003);
// - 55/00000005 (01, BRUNO, MARIA): 35,00 not closed;
// - 51/00000006 (02, ANA, JOAO): 10,00 closed without payment rows, a CANETA with the serial SN900
//   of branch 02;
// - purchases of branch 01: 10 x 2,50.
class DiaFechamentoVendas : public BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        sessao.NomeFilialAtual = S("CENTRO");
        sessao.TituloSistema = S("CORVANE POSTO");
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRO') MATCHING "
             "(CODEMPRESA)");
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'BAIRRO') MATCHING "
             "(CODEMPRESA)");
        cliente("00000001", "ANA");
        cliente("00000002", "BRUNO");
        exec("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'PAPELARIA')");
        exec("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'ELETRONICOS')");
        produto("000010", "CANETA", "001", "P");
        produto("000020", "CELULAR", "002", "P");
        produto("000030", "INSTALACAO", nullptr, "S");
        exec("INSERT INTO CARTCON (CODIGO, NOME, PERCDESC) VALUES ('0001', 'UNIMED', 10)");
        exec("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO) VALUES ('0001', 'BANCO X')");
        exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC, ENTRADA) VALUES "
             "('0001', '01', '0003', 3, 'N')");

        pedido("01", "55", "00000001", "00000001", "90", "S", "JOAO");
        item("01", "55", "00000001", "00000001", "000010", "2", "20", "40");
        item("01", "55", "00000001", "00000001", "000020", "1", "50", "50");
        for (const char *s : {"SN002", "SN001", "SN003"})
            serie("01", "000020", "55", "00000001", s);
        encerra("01", "55", "00000001", "00000001", {{"VLRDINHEIRO", "100"}, {"VLRTROCO", "10"}});

        pedido("01", "55", "00000002", "00000002", "150", "S", "MARIA");
        item("01", "55", "00000002", "00000002", "000030", "1", "150", "150");
        encerra("01", "55", "00000002", "00000002", {{"VLRCONVENIO", "100"}, {"VLRRECEBER", "50"}}, "0001");

        pedido("01", "55", "00000003", "00000001", "300", "S", "JOAO");
        item("01", "55", "00000003", "00000001", "000010", "15", "20", "300");
        exec("UPDATE PEDIDOC SET CODPEDIDOTROCA = '00000004', DESCONTOTROCA = 20 WHERE CODPEDIDO = "
             "'00000003'");
        encerra("01", "55", "00000003", "00000001", {{"VLRFINANC", "300"}});
        exec("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, CODPLANO, "
             "VALORMENSALIDADE, SEGUROFINANCIAMENTO, VALORRECEBER) VALUES ('01', '00000003', '55', '0001', "
             "'0003', 100, 5, 305)");

        pedido("01", "55", "00000004", "00000001", "20", "S", "JOAO");
        item("01", "55", "00000004", "00000001", "000010", "1", "20", "20");
        serie("01", "000010", "09", "00000004", "TR01");
        exec("UPDATE PEDIDOC SET CODPEDIDOVENDA = '00000003' WHERE CODPEDIDO = '00000004'");

        pedido("01", "55", "00000005", "00000002", "35", "N", "MARIA");
        item("01", "55", "00000005", "00000002", "000010", "1", "35", "35");

        pedido("02", "51", "00000006", "00000001", "10", "S", "JOAO");
        item("02", "51", "00000006", "00000001", "000010", "1", "10", "10");
        serie("02", "000010", "51", "00000006", "SN900");

        exec("INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, CODGRADE, "
             "QUANTIDADE, "
             "VALORUNIT) VALUES ('01', '2026-03-10', 'C', 'NF1', '000010', '0000', 10, 2.5)");
    }

    void produto(const char *codigo, const char *descricao, const char *grupo, const char *tipo)
    {
        db::Valor g;
        if (grupo)
            g = QString::fromLatin1(grupo);
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, TIPOPROD) VALUES (:C, :D, :G, :T)"),
             {{S("C"), QString::fromLatin1(codigo)},
              {S("D"), QString::fromUtf8(descricao)},
              {S("G"), g},
              {S("T"), QString::fromLatin1(tipo)}});
    }
    void pedido(const char *empresa, const char *tipo, const char *codigo, const char *cliente,
                const char *total, const char *faturado, const char *usuario)
    {
        exec(S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, TOTALPEDIDO, "
               "FATURADO, USUARIO) VALUES (:E, :T, :P, :C, '2026-03-10', :V, :F, :U)"),
             {{S("E"), QString::fromLatin1(empresa)},
              {S("T"), QString::fromLatin1(tipo)},
              {S("P"), QString::fromLatin1(codigo)},
              {S("C"), QString::fromLatin1(cliente)},
              {S("V"), D(total)},
              {S("F"), QString::fromLatin1(faturado)},
              {S("U"), QString::fromLatin1(usuario)}});
    }
    void item(const char *empresa, const char *tipo, const char *pedido, const char *cliente,
              const char *produto, const char *qtde, const char *preco, const char *rateado)
    {
        exec(S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
               "QTDEUNIDPADRAO, QUANTIDADE, PRECOUNIT, TOTALRATEADO) VALUES (:E, :T, :P, :C, :PR, '0000', "
               ":Q, :Q, "
               ":U, :R)"),
             {{S("E"), QString::fromLatin1(empresa)},
              {S("T"), QString::fromLatin1(tipo)},
              {S("P"), QString::fromLatin1(pedido)},
              {S("C"), QString::fromLatin1(cliente)},
              {S("PR"), QString::fromLatin1(produto)},
              {S("Q"), D(qtde)},
              {S("U"), D(preco)},
              {S("R"), D(rateado)}});
    }
    void serie(const char *empresa, const char *produto, const char *tipoMov, const char *documento,
               const char *numero)
    {
        exec(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
               "DOCTORESERVA, DT_MOVIMENTO) VALUES (:N, :PR, :E, :T, :D, '0000000000', :D, '2026-03-10')"),
             {{S("N"), QString::fromLatin1(numero)},
              {S("PR"), QString::fromLatin1(produto)},
              {S("E"), QString::fromLatin1(empresa)},
              {S("T"), QString::fromLatin1(tipoMov)},
              {S("D"), QString::fromLatin1(documento)}});
    }
    // The closing row with the amounts named (the others 0).
    void encerra(const char *empresa, const char *tipo, const char *pedido, const char *cliente,
                 std::initializer_list<std::pair<const char *, const char *>> valores,
                 const char *convenio = "")
    {
        QString colunas, marcas;
        for (const auto &[coluna, valor] : valores) {
            colunas += S(", ") + QString::fromLatin1(coluna);
            marcas += S(", ") + QString::fromLatin1(valor);
        }
        exec(S("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DT_MOVIMENTO, CONVENIO, "
               "VLRDESCONTO, VLRACRESCIMO%1) VALUES (:E, :T, :P, :C, '2026-03-10', :CV, 0, 0%2)")
                 .arg(colunas, marcas),
             {{S("E"), QString::fromLatin1(empresa)},
              {S("T"), QString::fromLatin1(tipo)},
              {S("P"), QString::fromLatin1(pedido)},
              {S("C"), QString::fromLatin1(cliente)},
              {S("CV"), QString::fromLatin1(convenio)}});
    }
};

} // namespace teste
