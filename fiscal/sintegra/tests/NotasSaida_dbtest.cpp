#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/NotasSaida.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

#define S QStringLiteral

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    return s;
}

// A branch in SP issuing invoices in March 2010 to a company, a person and a foreign client.
class NotasSaidaBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        consulta = std::make_unique<ConsultaTipo75Banco>(*cx);
        dm.Consulta75 = consulta.get();
        dm.MostrarMensagens = true;
        dm.UFEmpresa = S("SP");
        dm.CNPJEmpresa = S("11222333000181");
        dm.DataInicial = o.DataInicial = S("01/03/2010");
        dm.DataFinal = o.DataFinal = S("31/03/2010");
        o.GeraSaidas = true;
        o.AjustarCentavos = true;
        o.ConverterUnidadeNF = false;
        cx->executar(S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SANTOS', 'SP')"));
        cx->executar(S("INSERT INTO CDOPERC (CODOPER, GERALIVROS, GERALIVROIPI) VALUES ('001', '1', '2')"));
        cliente("00000001", "12345678000195", "123456789", "SP", "J", "00001", "001");
        cliente("00000002", "99999999999", "", "EX", "J", "00001", "");
        cliente("00000003", "12345678909", "", "SP", "F", "", "");
        for (const char *p : {"000010", "000020", "000030"}) {
            cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, SUBSTRIB) VALUES (:P, 'PRODUTO', 'S')"),
                         {{S("P"), QLatin1String(p)}});
        }
    }
    void cliente(const char *cod, const char *cgc, const char *insc, const char *uf, const char *pessoa,
                 const char *cidade, const char *segmento)
    {
        cx->executar(
            S("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, INSCEST, ESTADO, PESSOA_FJ, CODCIDADE, "
              "CODSEGMENTO) VALUES (:C, :N, :G, :I, :U, :P, NULLIF(:CI, ''), NULLIF(:SE, ''))"),
            {{S("C"), QLatin1String(cod)},
             {S("N"), S("CLIENTE ") + QLatin1String(cod)},
             {S("G"), QLatin1String(cgc)},
             {S("I"), QLatin1String(insc)},
             {S("U"), QLatin1String(uf)},
             {S("P"), QLatin1String(pessoa)},
             {S("CI"), QLatin1String(cidade)},
             {S("SE"), QLatin1String(segmento)}});
    }
    struct Nota
    {
        const char *num, *serie, *cliente, *cancelado;
        const char *total, *frete, *tipoFrete, *seguro, *outras;
    };
    void nota(const Nota &n)
    {
        cx->executar(
            S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, CODPEDIDO, DT_EMISSAO, "
              "CANCELADO, TOTALNF, BASEICM, TOTALICM, FRETE, TIPOFRETE, SEGURO, OUTRASDESPESAS, NOP) VALUES "
              "('01', :N, :S, :C, '001', :N, '2010-03-05', :X, :T, :T, :T * 0.18, :F, :TF, :SE, :O, "
              "'5102')"),
            {{S("N"), QLatin1String(n.num)},
             {S("S"), QLatin1String(n.serie)},
             {S("C"), QLatin1String(n.cliente)},
             {S("X"), QLatin1String(n.cancelado)},
             {S("T"), d(n.total)},
             {S("F"), d(n.frete)},
             {S("TF"), QLatin1String(n.tipoFrete)},
             {S("SE"), d(n.seguro)},
             {S("O"), d(n.outras)}});
    }
    void item(const char *num, const char *serie, const char *prod, const char *qtde, const char *preco)
    {
        cx->executar(
            S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
              "QTDEUNIDPADRAO, ALIQICM, BASEICM, CFOP) VALUES ('01', :N, :S, :P, '0000', :Q, :U, :Q, 18, "
              "100, "
              "'5102')"),
            {{S("N"), QLatin1String(num)},
             {S("S"), QLatin1String(serie)},
             {S("P"), QLatin1String(prod)},
             {S("Q"), d(qtde)},
             {S("U"), d(preco)}});
    }
    std::vector<const Registro50 *> r50(const char *num) const
    {
        std::vector<const Registro50 *> v;
        for (const Registro50 &r : dm.Tipo50.linhas()) {
            if (r.numnf == QLatin1String(num)) {
                v.push_back(&r);
            }
        }
        return v;
    }
    QStringList itens54(const char *num) const
    {
        QStringList v;
        for (const Registro54 &r : dm.Tipo54.linhas()) {
            if (r.numnf == QLatin1String(num)) {
                v << r.Item;
            }
        }
        return v;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<ConsultaTipo75Banco> consulta;
    TDMSintegra dm;
    OpcoesGeracao o;
};

TEST_F(NotasSaidaBanco, CasosDasNotasEmitidas)
{
    const Nota notas[] = {
        {"000001", "D", "00000001", "S", "10", "0", "0", "0", "0"},  // cancelled series D
        {"000002", "1", "00000001", "S", "10", "5", "0", "3", "2"},  // cancelled: zero 50, 992 and 999
        {"000003", "1", "00000001", "N", "30", "0", "0", "0", "0"},  // made from a coupon sale
        {"000004", "1", "00000002", "N", "50", "0", "0", "0", "0"},  // no items, a foreign client
        {"000005", "1", "00000001", "N", "100", "0", "0", "0", "0"}, // items of 100.01
        {"000006", "1", "00000003", "N", "40", "10", "1", "0", "0"}, // FOB freight not in the total
        {"000007", "1", "00000001", "N", "20", "0", "0", "0", "0"},  // denied NF-e
        {"000008", "D1", "00000003", "N", "12", "0", "0", "0", "0"}, // consumer invoice
    };
    for (const Nota &n : notas) {
        nota(n);
    }
    item("000003", "1", "000010", "1", "30");
    for (const char *p : {"000010", "000020"}) {
        item("000005", "1", p, "1", "33.335");
    }
    item("000005", "1", "000030", "1", "33.34");
    item("000006", "1", "000010", "2", "20");
    item("000007", "1", "000010", "1", "20");
    item("000008", "D1", "000020", "3", "4");
    item("000001", "D", "000010", "1", "10");
    cx->executar(S("INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '000003', '51', '00000001', '56', '01000123')"));
    cx->executar(
        S("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUSPROC) VALUES ('01', '000007', '1', '205')"));

    PVerificaNotasSaida(*cx, sessao(), o, dm);

    EXPECT_TRUE(r50("000001").empty() && itens54("000001").empty()) << "a cancelled series D leaves nothing";

    ASSERT_EQ(r50("000002").size(), 1u);
    EXPECT_EQ(r50("000002")[0]->situacao, S("S"));
    EXPECT_TRUE(r50("000002")[0]->vlrtotal.zero());
    EXPECT_EQ(itens54("000002"), (QStringList{"992", "999"})) << "no freight line for a cancelled invoice";

    ASSERT_EQ(r50("000003").size(), 1u);
    EXPECT_EQ(r50("000003")[0]->cfop, S("5929"));
    EXPECT_EQ(r50("000003")[0]->SerieNf, S("   "));
    EXPECT_TRUE(r50("000003")[0]->vlrtotal.zero());
    EXPECT_TRUE(itens54("000003").empty());

    ASSERT_EQ(r50("000004").size(), 1u);
    EXPECT_EQ(r50("000004")[0]->vlrtotal, d("50"));
    EXPECT_EQ(r50("000004")[0]->CGC, S("00000000000000"));
    EXPECT_EQ(r50("000004")[0]->Inscricao.trimmed(), S("ISENTO"));
    ASSERT_EQ(itens54("000004"), QStringList{"997"});

    Decimal soma;
    for (const Registro50 *r : r50("000005")) {
        soma += r->vlrtotal;
    }
    EXPECT_EQ(soma, d("100")) << "the last item takes the cent off";

    ASSERT_EQ(r50("000006").size(), 1u);
    EXPECT_EQ(r50("000006")[0]->vlrtotal, d("40")) << "no freight allocated";
    EXPECT_EQ(itens54("000006"), QStringList{"001"}) << "and no 991 line";
    EXPECT_EQ(r50("000006")[0]->Inscricao.trimmed(), S("ISENTO")) << "a natural person without PR";
    EXPECT_TRUE(dm.Mensagens().contains(S("Cidade do cliente CLIENTE 00000003 não foi encontrada!!!")));

    ASSERT_EQ(r50("000007").size(), 1u);
    EXPECT_EQ(r50("000007")[0]->situacao, S("2"));

    EXPECT_TRUE(r50("000008").empty());
    ASSERT_EQ(dm.Tipo61.tamanho(), 1);
    EXPECT_EQ(dm.Tipo61[0].SerieNf, S("D"));
    EXPECT_EQ(dm.Tipo61[0].SubSerie, S("1"));
    ASSERT_EQ(dm.Tipo61R.tamanho(), 1);
    EXPECT_EQ(dm.Tipo61R[0].CodProd, S("000020"));
    EXPECT_EQ(dm.Tipo61R[0].ValorBruto, d("12"));
    bool com75 = false;
    for (const Registro75 &r : dm.Tipo75.linhas()) {
        com75 = com75 || r.CodProd == S("000020");
    }
    EXPECT_TRUE(com75) << "a 61R code has its 75";
}

TEST_F(NotasSaidaBanco, RestituicaoDeSubstituicaoTributaria)
{
    o.GeraRestituicaoST = true;
    cx->executar(S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000001', 'DISTRIBUIDORA', "
                   "'55666777000100')"));
    cx->executar(S("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('01', '000010', '0000')"));
    const auto compra = [&](const char *num, const char *dia, const char *qtde) {
        cx->executar(
            S("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, SERIE, MODELO, DT_ENTRADA, CODOPER) "
              "VALUES ('01', :N, '000001', '1', '01', :D, '001')"),
            {{S("N"), QLatin1String(num)}, {S("D"), QDate::fromString(QLatin1String(dia), Qt::ISODate)}});
        cx->executar(
            S("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
              "DESCVLR, ALIQICM, CFOP, CODTRIBUT) VALUES ('01', :N, '000001', '000010', '0000', :Q, 2, 0, "
              "12, '1403', '060')"),
            {{S("N"), QLatin1String(num)}, {S("Q"), d(qtde)}});
    };
    compra("000101", "2010-01-10", "8");
    compra("000102", "2010-02-10", "6"); // the newest before the period
    compra("000103", "2010-03-02", "5"); // a purchase of the period
    cx->executar(
        S("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
          "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'F', '1', '1', '000010', '0000', '2010-02-20', "
          "'01', 10)"));
    for (const char *num : {"000011", "000012"}) {
        nota({num, "1", "00000001", "N", "20", "0", "0", "0", "0"});
        item(num, "1", "000010", "1", "20");
    }
    nota({"000013", "1", "00000003", "N", "20", "0", "0", "0", "0"}); // a client without segment
    item("000013", "1", "000020", "1", "20");
    // Product 30: stock before the period but no purchase up to then, one purchase inside it; sold twice.
    cx->executar(S("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('01', '000030', '0000')"));
    cx->executar(
        S("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
          "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'F', '1', '2', '000030', '0000', '2010-02-20', "
          "'01', 4)"));
    cx->executar(
        S("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, SERIE, MODELO, DT_ENTRADA, CODOPER) "
          "VALUES ('01', '000201', '000001', '1', '01', '2010-03-03', '001')"));
    cx->executar(
        S("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
          "DESCVLR, ALIQICM, CFOP, CODTRIBUT) VALUES ('01', '000201', '000001', '000030', '0000', 3, 5, 0, "
          "12, '1403', '060')"));
    for (const char *num : {"000014", "000015"}) {
        nota({num, "1", "00000001", "N", "20", "0", "0", "0", "0"});
        item(num, "1", "000030", "1", "20");
    }

    PVerificaNotasSaida(*cx, sessao(), o, dm);

    ASSERT_EQ(dm.Tipo88stes.tamanho(), 1) << "one row per product however often it is sold";
    const Registro88stes &e = dm.Tipo88stes[0];
    EXPECT_EQ(e.Datainventario, S("28/02/2010"));
    EXPECT_EQ(e.Quantidade, d("10"));
    // Both purchases count whole: OP 12 % of 12 + 16; ST at the branch's rate (0 here) minus OP.
    EXPECT_EQ(e.ValoricmsOp, d("3.36"));
    QStringList notas;
    for (const Registro88stitnf &r : dm.Tipo88stitnf.linhas()) {
        notas << r.Numnf.trimmed();
        EXPECT_EQ(r.Cnpj, S("55666777000100"));
        EXPECT_EQ(r.Numeroitem, Decimal(1));
    }
    EXPECT_EQ(notas, (QStringList{"000103", "000102", "000101", "000201"}))
        << "the period's, then the stock's newest first; product 30's period purchase once, though it got no "
           "88STES row and was sold again";
    EXPECT_TRUE(dm.Mensagens().contains(S("Produto 000030, sem nota fiscal de entrada ")));
}

} // namespace
