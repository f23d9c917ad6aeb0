#pragma once

#include "pdv/relatorios/TotaisDia.h"
#include "pdv/tests/support/BancoPdv.h"
#include "printing/PrintFast.h"
#include "tests/support/Valores.h"

#include <QDateTime>

#include <gtest/gtest.h>

// One day of counter sales for the day totals' tests, on BancoPdv (branch "01" CENTRO, user JOAO):
//
// - operations 001 VENDA (MAPAVENDA "S"), 002 DEVOLUCAO (DEVVENDA "S", MAPAVENDA "N"), 003 ENTREGA
//   (MAPAVENDA "S", for the ready-for-delivery total); payment forms 01 DINHEIRO, 02 CHEQUE, 03 CARTAO;
//   clients 00000001 ANA, 00000002 BRUNO, 00000009 ADM CARTAO (the card administrator of agreement
//   0002); agreements 0001 CONVENIO A (10% discount) and 0002 CARTAO B; sellers 0001 PEDRO, 0002 LUCIA;
//   users JOAO and MARIA.
// - "55" orders, each with its closing (ENCEFAT) on 10/03/2026 unless said:
//   00000100  09/03  ANA    50,00 cash                              (the day before: the range's start)
//   00000101  10/03  ANA   100,00 = 60,00 cash + 40,00 agreement 0001   seller 0001, user JOAO
//   00000102  10/03  BRUNO 250,00 + freight 10,00 = cheque 50,00 + pre-dated 100,00 + receivable 110,00,
//                           credit used 20,00 (of an older credit), term 002; seller 0002, user MARIA;
//                           its title 5500000102 (110,00) settled 30,00 partially the same day
//   00000104  10/03  ANA    70,00 not invoiced, no closing
//   00000105  10/03  ANA    80,00 = cash 100,00, change 20,00 of which 10,00 became a credit,
//                           exchange discount 5,00; seller 0001, user JOAO, quote 00000077
//   00000106  11/03  ANA    30,00 cash                              (the day after: the range's end)
//   (00000103 does not exist.)
// - "56" order 01000123 (fiscal PDV 01, coupon 000123) 10/03, BRUNO: cash 50,00, change 5,00; its
//   coupon ENCERRA 0001/000123 with ticket 0,00.
// - return: "51" order 00000201 10/03 ANA 30,00, operation 002, returning a "55" order.
// - an older title of ANA (5500000090, issued 01/03) settled 40,00 in full on 10/03 by form 01, and
//   the cheques of order 102 in PRETERC (50,00 issued and entered 10/03, 100,00 entered 10/04).
namespace teste {

class DiaTotais : public BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        sessao.NomeFilialAtual = S("CENTRO");
        sessao.TituloSistema = S("CORVANE POSTO");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRO') MATCHING "
                 "(CODEMPRESA)",
                 "INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, MAPAVENDA, DEVVENDA) VALUES "
                 "('001', 'VENDA', '2', 'S', 'S', 'N')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, MAPAVENDA, DEVVENDA) VALUES "
                 "('002', 'DEVOLUCAO', '1', 'S', 'N', 'S')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, MAPAVENDA, DEVVENDA) VALUES "
                 "('003', 'ENTREGA', '2', 'S', 'S', 'N')",
                 "INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')",
                 "INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('02', 'CHEQUE')",
                 "INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('03', 'CARTAO')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BRUNO')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000009', 'ADM CARTAO')",
                 "INSERT INTO CARTCON (CODIGO, NOME, PERCDESC) VALUES ('0001', 'CONVENIO A', 10)",
                 "INSERT INTO CARTCON (CODIGO, NOME, PERCDESC, CODCLIENTE) VALUES ('0002', 'CARTAO B', 0, "
                 "'00000009')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'PEDRO')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'LUCIA')",
             })
            exec(sql);
        prazo("001");
        prazo("002", 30);

        pedido({"00000100", "2026-03-09", "00000001", "50"});
        fechamento({"00000100", "2026-03-09", "00000001", "dinheiro=50"});
        pedido({"00000101", "2026-03-10", "00000001", "100"});
        fechamento({"00000101", "2026-03-10", "00000001", "dinheiro=60 convenio=40", "0001"});
        pedido({"00000102", "2026-03-10", "00000002", "250", "0002", "MARIA", "002", "frete=10"});
        fechamento({"00000102", "2026-03-10", "00000002", "cheque=50 chpre=100 receber=110", "", "0002"});
        pedido({"00000104", "2026-03-10", "00000001", "70", "0001", "JOAO", "001", "", "N"});
        pedido({"00000105", "2026-03-10", "00000001", "80", "0001", "JOAO", "001", "troca=5 orc=00000077"});
        fechamento({"00000105", "2026-03-10", "00000001", "dinheiro=100 troco=20"});
        pedido({"00000106", "2026-03-11", "00000001", "30"});
        fechamento({"00000106", "2026-03-11", "00000001", "dinheiro=30"});

        credito("C", "55", "00000105", "00000001", "", "", "10", "2026-03-10");
        credito("M", "99", "00000001", "00000002", "55", "00000102", "20", "2026-03-10");

        pedido({"01000123", "2026-03-10", "00000002", "50", "0001", "JOAO", "001", "tipo=56"});
        fechamento({"01000123", "2026-03-10", "00000002", "dinheiro=50 troco=5", "", "0001", "56"});
        exec("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, VLRTICKET) VALUES ('01', '0001', '000123', 0)");

        pedido(
            {"00000201", "2026-03-10", "00000001", "30", "0001", "JOAO", "001", "tipo=51 oper=002 dev=55"});

        titulo("5500000102", "00000002", "110", "2026-03-10", "5500000102");
        liquidacao("5500000102", "00000002", "05", "30", "2026-03-10", "01", "1");
        titulo("5500000090", "00000001", "40", "2026-03-01", "5500000090");
        liquidacao("5500000090", "00000001", "04", "40", "2026-03-10", "01", "2");

        cheque("000001", "50", "2026-03-10", "2026-03-10", "5500000102");
        cheque("000002", "100", "2026-03-10", "2026-04-10", "5500000102");
    }

    // An order header: number, date, client, total, then seller ("0001"), user ("JOAO"), term
    // ("001"), extras ("frete=", "troca=", "orc=", "tipo=", "oper=", "dev=", "fatura=" invoicing date,
    // "venda=" the order it was merged into) and FATURADO ("S").
    struct Pedido
    {
        const char *numero, *data, *cliente, *total;
        const char *vendedor = "0001", *usuario = "JOAO", *prazo = "001", *extras = "", *faturado = "S";
    };
    void pedido(const Pedido &p)
    {
        const auto extra = [&](const char *nome) { return valorExtra(p.extras, nome); };
        const QString tipo = extra("tipo").isEmpty() ? S("55") : extra("tipo");
        const QString fatura = extra("fatura").isEmpty() && QString::fromLatin1(p.faturado) == u"S"
                                   ? QString::fromLatin1(p.data)
                                   : extra("fatura");
        exec(S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, DATAFATURA, FATURADO, "
               "CODOPER, "
               "CODCLIENTE, CODVENDEDOR, USUARIO, CODPRAZO, TOTALPEDIDO, DESCONTOTROCA, DESCONTOVLR, FRETE, "
               "CODORC, "
               "CODPEDIDOVENDA, TIPOPEDIDODEVOLUCAO) VALUES ('01', :T, :P, :D, :DF, :FAT, :OP, :C, :V, :U, "
               ":PR, :TOT, "
               ":TR, 0, :FR, :ORC, :PV, :DEV)"),
             {{S("T"), tipo},
              {S("P"), QString::fromLatin1(p.numero)},
              {S("D"), data(p.data)},
              {S("DF"), dataOuNulo(fatura)},
              {S("FAT"), QString::fromLatin1(p.faturado)},
              {S("OP"), extra("oper").isEmpty() ? S("001") : extra("oper")},
              {S("C"), QString::fromLatin1(p.cliente)},
              {S("V"), QString::fromLatin1(p.vendedor)},
              {S("U"), QString::fromLatin1(p.usuario)},
              {S("PR"), QString::fromLatin1(p.prazo)},
              {S("TOT"), D(p.total)},
              {S("TR"), D(extra("troca").isEmpty() ? "0" : extra("troca").toLatin1().constData())},
              {S("FR"), D(extra("frete").isEmpty() ? "0" : extra("frete").toLatin1().constData())},
              {S("ORC"), nulo(extra("orc"))},
              {S("PV"), nulo(extra("venda"))},
              {S("DEV"), nulo(extra("dev"))}});
    }

    // A closing: number, date, client, amounts ("dinheiro=", "cheque=", "chpre=", "convenio=",
    // "receber=", "cartao=", "financ=", "troco=", "acrescimo=", "desconto="), agreement, seller, type.
    struct Fechamento
    {
        const char *numero, *data, *cliente, *valores;
        const char *convenio = "", *vendedor = "0001", *tipo = "55";
    };
    void fechamento(const Fechamento &f)
    {
        const auto v = [&](const char *nome) {
            const QString t = valorExtra(f.valores, nome);
            return t.isEmpty() ? Decimal() : D(t.toLatin1().constData());
        };
        exec(S("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DT_MOVIMENTO, "
               "CODVENDEDOR, "
               "CONVENIO, VLRDINHEIRO, VLRCHEQUE, VLRCHPREDATADO, VLRCONVENIO, VLRRECEBER, VLRCARTAO, "
               "VLRFINANC, "
               "VLRTROCO, VLRACRESCIMO, VLRDESCONTO) VALUES ('01', :T, :P, :C, :D, :V, :CONV, :DIN, :CH, "
               ":CHP, "
               ":CV, :REC, :CAR, :FIN, :TRO, :ACR, :DES)"),
             {{S("T"), QString::fromLatin1(f.tipo)},
              {S("P"), QString::fromLatin1(f.numero)},
              {S("C"), QString::fromLatin1(f.cliente)},
              {S("D"), data(f.data)},
              {S("V"), QString::fromLatin1(f.vendedor)},
              {S("CONV"), nulo(QString::fromLatin1(f.convenio))},
              {S("DIN"), v("dinheiro")},
              {S("CH"), v("cheque")},
              {S("CHP"), v("chpre")},
              {S("CV"), v("convenio")},
              {S("REC"), v("receber")},
              {S("CAR"), v("cartao")},
              {S("FIN"), v("financ")},
              {S("TRO"), v("troco")},
              {S("ACR"), v("acrescimo")},
              {S("DES"), v("desconto")}});
    }

    // A credit row: "C" generated by (tipo, documento), "M" used by (tipoBaixa, documentoBaixa).
    void credito(const char *registro, const char *tipo, const char *documento, const char *cliente,
                 const char *tipoBaixa, const char *documentoBaixa, const char *valor, const char *dia)
    {
        exec(S("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
               "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, DATAMOVIMENTO) VALUES ('01', :T, :D, :C, "
               ":R, "
               ":TB, :DB, :V, :DIA)"),
             {{S("T"), QString::fromLatin1(tipo)},
              {S("D"), QString::fromLatin1(documento)},
              {S("C"), QString::fromLatin1(cliente)},
              {S("R"), QString::fromLatin1(registro)},
              {S("TB"), QString::fromLatin1(tipoBaixa)},
              {S("DB"), QString::fromLatin1(documentoBaixa)},
              {S("V"), D(valor)},
              {S("DIA"), data(dia)}});
    }

    // A receivable title of the branch (type "01").
    void titulo(const char *codDocto, const char *cliente, const char *valor, const char *emissao,
                const char *numDocOrig)
    {
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, DT_EMISSAO, "
               "DT_VENCIMENTO, NUMDOCORIG, SITUACAO) VALUES ('01', :C, '01', :D, :V, :E, :E, :O, 'A')"),
             {{S("C"), QString::fromLatin1(cliente)},
              {S("D"), QString::fromLatin1(codDocto)},
              {S("V"), D(valor)},
              {S("E"), data(emissao)},
              {S("O"), QString::fromLatin1(numDocOrig)}});
    }
    // A settlement of a title: "04" full, "05" partial; `ordemLiq` 0 for a single one; `empresaMov`
    // the branch where it was taken (empty: none).
    void liquidacao(const char *codDocto, const char *cliente, const char *tipoMov, const char *valor,
                    const char *dia, const char *forma, const char *numOrd, const char *usuario = "JOAO",
                    int ordemLiq = 0, const char *empresaMov = "", const char *empresa = "01")
    {
        exec(S("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, "
               "DT_MOVIMENTO, ESTORNADO, CODFORMAPGTO, USUARIO, ORDEMLIQRECEBER, CODEMPRESAMOV, SIST_MANU) "
               "VALUES "
               "(:EMP, '01', :D, :C, :T, :N, :V, :DIA, 'N', :F, :U, :O, :EM, 'M')"),
             {{S("EMP"), QString::fromLatin1(empresa)},
              {S("D"), QString::fromLatin1(codDocto)},
              {S("C"), QString::fromLatin1(cliente)},
              {S("T"), QString::fromLatin1(tipoMov)},
              {S("N"), QString::fromLatin1(numOrd)},
              {S("V"), D(valor)},
              {S("DIA"), data(dia)},
              {S("F"), QString::fromLatin1(forma)},
              {S("U"), QString::fromLatin1(usuario)},
              {S("O"), std::int64_t(ordemLiq)},
              {S("EM"), nulo(QString::fromLatin1(empresaMov))}});
    }
    // A cheque taken by a sale (NUMDOCORIG type + order).
    void cheque(const char *numero, const char *valor, const char *emissao, const char *entrada,
                const char *numDocOrig)
    {
        exec(S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, NOMEBANCO, CODAGEN, CONTA, NUMCHEQUE, DT_EMISSAO, "
               "DT_ENTRADA, SACADO, CODCLIENTE, VLRCHEQUE, NUMDOCORIG) VALUES ('01', '001', 'BANCO DO "
               "BRASIL', "
               "'1234', '55555', :N, :E, :EN, 'BRUNO', '00000002', :V, :O)"),
             {{S("N"), QString::fromLatin1(numero)},
              {S("E"), data(emissao)},
              {S("EN"), data(entrada)},
              {S("V"), D(valor)},
              {S("O"), QString::fromLatin1(numDocOrig)}});
    }

    // The filters of a printout of 10/03/2026 with every option off.
    pdv::ContextoTotaisDia contexto(const char *ini = "10/03/2026", const char *fim = "10/03/2026")
    {
        pdv::ContextoTotaisDia c;
        c.filtros.dataIni = QString::fromLatin1(ini);
        c.filtros.dataFim = QString::fromLatin1(fim);
        c.parametros = pdv::FCarregaParametrosTotaisDia(*cx);
        return c;
    }

    // The printout's lines as the preview receives them, trailing blank lines dropped.
    QStringList imprime(pdv::ContextoTotaisDia &c)
    {
        pdv::RelatorioTotaisDia relatorio(*cx, sessao, c);
        relatorio.PCalculaFaixa();
        const db::Resultado linhas = relatorio.FConsultaPrincipal();
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(18, 0)); };
        relatorio.PPreparaCabecalho(pf);
        EXPECT_TRUE(pf.FIniciaImpressao());
        relatorio.PImprimeTotais(pf, linhas);
        QStringList t = pf.textoPreview();
        while (!t.isEmpty() && t.last().trimmed().isEmpty())
            t.removeLast();
        return t;
    }

    // A line of cells at their columns, as the report writes them.
    static QString linha(std::initializer_list<std::pair<int, QString>> celulas)
    {
        QString l;
        for (const auto &[coluna, texto] : celulas)
            l = l.leftJustified(coluna, u' ') + texto;
        return l;
    }

    static QDate data(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }
    static QDate data(const QString &iso) { return QDate::fromString(iso, Qt::ISODate); }
    static db::Valor nulo(const QString &t)
    {
        db::Valor v;
        if (!t.isEmpty())
            v = t;
        return v;
    }
    static db::Valor dataOuNulo(const QString &iso)
    {
        db::Valor v;
        if (!iso.isEmpty())
            v = data(iso);
        return v;
    }
    static QString valorExtra(const char *extras, const char *nome)
    {
        for (const QString &par : QString::fromLatin1(extras).split(u' ', Qt::SkipEmptyParts))
            if (par.section(u'=', 0, 0) == QLatin1String(nome))
                return par.section(u'=', 1);
        return {};
    }
};

} // namespace teste
