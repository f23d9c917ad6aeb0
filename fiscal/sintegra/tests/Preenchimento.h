#pragma once

// A small fixture: the branch of a run and one row in every record table.

#include "fiscal/sintegra/Gravador.h"
#include "fiscal/sintegra/Registros.h"

namespace teste_sintegra {

inline Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

inline void preencheFilial(sintegra::TDMSintegra &dm, const QDate &fim)
{
    dm.CNPJEmpresa = QStringLiteral("12345678000195");
    dm.InscEmpresa = QStringLiteral("110042490114  ");
    dm.RazaoSocial = QStringLiteral("AUTO POSTO ESTRELA LTDA").leftJustified(35);
    dm.CidadeEmpresa = QStringLiteral("CAMPINAS").leftJustified(30);
    dm.UFEmpresa = QStringLiteral("SP");
    dm.EnderecoEmpresa = QStringLiteral("AV BRASIL, 120");
    dm.BairroEmpresa = QStringLiteral("CENTRO");
    dm.CepEmpresa = QStringLiteral("13010-000");
    dm.DataInicial = QDate(fim.year(), fim.month(), 1).toString(QStringLiteral("dd/MM/yyyy"));
    dm.DataFinal = fim.toString(QStringLiteral("dd/MM/yyyy"));
    dm.VersaoLayout = sintegra::FVersaoLayout(fim);
}

inline sintegra::CabecalhoArquivo cabecalho(const QDate &fim)
{
    sintegra::CabecalhoArquivo c;
    c.Fax = QStringLiteral("(19)3232-1000");
    c.DataIni = QDate(fim.year(), fim.month(), 1);
    c.DataFim = fim;
    c.Numero = QStringLiteral("120");
    c.Contato = QStringLiteral("MARIA SILVA");
    c.Telefone = QStringLiteral("(19)3232-1001");
    return c;
}

// One row per table, written straight into the tables (the adders have their own tests).
inline void preencheTudo(sintegra::TDMSintegra &dm)
{
    using namespace sintegra;
    const QString cnpj = QStringLiteral("98765432000110");
    const QString data = QStringLiteral("20040310");
    Registro50 r50;
    r50.CGC = cnpj;
    r50.Inscricao = QStringLiteral("ISENTO");
    r50.DataEmissao = data;
    r50.uf = QStringLiteral("SP");
    r50.modelonf = QStringLiteral("01");
    r50.SerieNf = QStringLiteral("1");
    r50.numnf = QStringLiteral("000123");
    r50.cfop = QStringLiteral("5102");
    r50.emitente = QStringLiteral("P");
    r50.vlrtotal = d("1500.75");
    r50.basecalc = d("1500.75");
    r50.vlricms = d("270.14");
    r50.aliqicms = QStringLiteral("1800");
    r50.situacao = QStringLiteral("N");
    dm.Tipo50.acrescenta(r50);

    Registro51 r51;
    r51.cgc = cnpj;
    r51.Inscricao = QStringLiteral("ISENTO");
    r51.dataemissao = data;
    r51.uf = QStringLiteral("SP");
    r51.serienf = QStringLiteral("1");
    r51.numnf = QStringLiteral("000123");
    r51.cfop = QStringLiteral("5102");
    r51.vlrtotal = d("1500.75");
    r51.valoripi = d("15");
    r51.brancos = QString(20, QLatin1Char(' '));
    r51.situacao = QStringLiteral("N");
    dm.Tipo51.acrescenta(r51);

    Registro53 r53;
    r53.CGC = cnpj;
    r53.Inscricao = QStringLiteral("ISENTO");
    r53.DataEmissao = data;
    r53.uf = QStringLiteral("SP");
    r53.modelonf = QStringLiteral("01");
    r53.SerieNf = QStringLiteral("1");
    r53.numnf = QStringLiteral("000123");
    r53.cfop = QStringLiteral("5403");
    r53.emitente = QStringLiteral("P");
    r53.basecalc = d("100");
    r53.vlricms = d("18");
    r53.situacao = QStringLiteral("N");
    r53.CodAntecipacao = QStringLiteral("1");
    dm.Tipo53.acrescenta(r53);

    Registro54 r54;
    r54.cgc = cnpj;
    r54.ModeloNf = QStringLiteral("01");
    r54.serienf = QStringLiteral("1");
    r54.numnf = QStringLiteral("000123");
    r54.cfop = QStringLiteral("5102");
    r54.cst = QStringLiteral("000");
    r54.Item = QStringLiteral("001");
    r54.codprod = QStringLiteral("000010");
    r54.quantidade = d("35.5");
    r54.valortotal = d("100.00");
    r54.basecalc = d("100.00");
    r54.aliqicms = QStringLiteral("1800");
    dm.Tipo54.acrescenta(r54);

    Registro55 r55;
    r55.NUMEROGNRE = QStringLiteral("GNRE0001");
    r55.CGCCPF = QStringLiteral("98.765.432/0001-10");
    r55.INSCEST = QStringLiteral("110042490114");
    r55.DT_PAGAMENTO = QDate(2004, 3, 15);
    r55.UF_SUBS = QStringLiteral("SP");
    r55.UF_FAVOR = QStringLiteral("MG");
    r55.CODBANCO = QStringLiteral("1");
    r55.CODAGENCIA = QStringLiteral("12345");
    r55.VLRGNRE = d("88.40");
    r55.DT_VENCIMENTO = QDate(2004, 3, 20);
    r55.MESANOREF = QStringLiteral("03/2004");
    r55.CONVENIO = QStringLiteral("PROTOCOLO 10/03");
    dm.Tipo55.acrescenta(r55);

    Registro60M m;
    m.DataEmissao = data;
    m.NumSerie = QStringLiteral("BE0123456789");
    m.maquina = QStringLiteral("001");
    m.Modelo = QStringLiteral("2D");
    m.CupomInicial = QStringLiteral("000100");
    m.CupomFinal = QStringLiteral("000150");
    m.ReducaoZ = QStringLiteral("000020");
    m.ReinicioOperacao = QStringLiteral("1");
    dm.Tipo60M.acrescenta(m);
    Registro60A a;
    a.DataEmissao = data;
    a.NumSerie = m.NumSerie;
    a.AliqICMS = QStringLiteral("1800");
    a.ValorTotal = d("450.255");
    dm.Tipo60A.acrescenta(a);
    Registro60D dd;
    dd.DataEmissao = data;
    dd.NumSerie = m.NumSerie;
    dd.CodProd = QStringLiteral("000010");
    dd.Quantidade = d("12.345");
    dd.ValorTotal = d("450.26");
    dd.BaseCalc = d("450.26");
    dd.AliqICMS = QStringLiteral("1800");
    dd.ValorICMS = d("81.05");
    dm.Tipo60D.acrescenta(dd);
    Registro60I it;
    it.DataEmissao = data;
    it.NumSerie = m.NumSerie;
    it.Modelo = QStringLiteral("2D");
    it.Cupom = QStringLiteral("000101");
    it.Item = QStringLiteral("001");
    it.CodProd = QStringLiteral("000010");
    it.Quantidade = d("12.345");
    it.ValorTotal = d("450.26");
    it.BaseCalc = d("450.26");
    it.AliqICMS = QStringLiteral("1800");
    it.ValorICMS = d("81.05");
    dm.Tipo60I.acrescenta(it);
    Registro60R r;
    r.DtEmissao = QStringLiteral("032004");
    r.CodProd = QStringLiteral("000010");
    r.Quantidade = d("12.345");
    r.ValorProd = d("450.26");
    r.BaseICMS = d("450.26");
    r.AliqICMS = QStringLiteral("1800");
    dm.Tipo60R.acrescenta(r);

    Registro61 r61;
    r61.DataEmissao = data;
    r61.modelonf = QStringLiteral("02");
    r61.SerieNf = QStringLiteral("D");
    r61.NfInic = QStringLiteral("000240");
    r61.NfFim = QStringLiteral("000260");
    r61.vlrtotal = d("300");
    r61.aliqicms = QStringLiteral("0000");
    dm.Tipo61.acrescenta(r61);
    Registro61R r61r;
    r61r.MesAno = QStringLiteral("032004");
    r61r.CodProd = QStringLiteral("000010");
    r61r.Quantidade = d("2");
    r61r.ValorBruto = d("300");
    r61r.AliquotaICMS = QStringLiteral("1800");
    dm.Tipo61R.acrescenta(r61r);

    Registro70 r70;
    r70.CGC = cnpj;
    r70.Inscricao = QStringLiteral("ISENTO");
    r70.DataEmissao = data;
    r70.uf = QStringLiteral("SP");
    r70.Modelo = QStringLiteral("08");
    r70.Serie = QStringLiteral("U");
    r70.Numero = QStringLiteral("004567");
    r70.CFOP = QStringLiteral("1353");
    r70.VlrTotal = d("250");
    r70.ciffob = QStringLiteral("1");
    r70.Situacao = QStringLiteral("N");
    dm.Tipo70.acrescenta(r70);

    Registro74 r74;
    r74.DataInventario = QStringLiteral("20031231");
    r74.CodProd = QStringLiteral("000010");
    r74.Quantidade = d("1000");
    r74.VlrProduto = d("2100.5");
    r74.CodPosse = QStringLiteral("1");
    r74.cgc = QStringLiteral("00000000000000");
    dm.Tipo74.acrescenta(r74);

    Registro75 r75;
    r75.DtInic = QStringLiteral("20040301");
    r75.DtFim = QStringLiteral("20040331");
    r75.CodProd = QStringLiteral("000010");
    r75.CodNCM = QStringLiteral("27101259");
    r75.Descricao = QStringLiteral("GASOLINA COMUM");
    r75.Unidade = QStringLiteral("LT");
    r75.CST = QStringLiteral("060");
    r75.AliqIPI = QStringLiteral("0000");
    r75.AliqICMS = QStringLiteral("2500");
    r75.ReducaoBase = QStringLiteral("00000");
    r75.BaseSubst = QStringLiteral("0000000000000");
    dm.Tipo75.acrescenta(r75);

    Registro88SP02 sp02;
    sp02.DataEstoque = QStringLiteral("20031231");
    sp02.CodProd = QStringLiteral("000010");
    sp02.Descricao = QStringLiteral("GASOLINA COMUM");
    sp02.Unidade = QStringLiteral("LT");
    sp02.Quantidade = d("1000");
    sp02.Valor = d("2.1005");
    sp02.VlrTotal = d("2100.5");
    sp02.CodPosse = QStringLiteral("1");
    sp02.CNPJ = QStringLiteral("12345678000195");
    sp02.IE = QStringLiteral("110042490114");
    sp02.Estado = QStringLiteral("SP");
    dm.Tipo88SP02.acrescenta(sp02);
    Registro88SP03 sp03;
    sp03.CNPJ = cnpj;
    sp03.IE = QStringLiteral("ISENTO");
    sp03.DataEntrada = data;
    sp03.UF = QStringLiteral("SP");
    sp03.Modelo = QStringLiteral("01");
    sp03.SerieNF = QStringLiteral("1");
    sp03.NumeroNF = QStringLiteral("000777");
    sp03.CFOP = QStringLiteral("1102");
    sp03.Emitente = QStringLiteral("T");
    sp03.ValorTotal = d("500");
    sp03.Aliquota = QStringLiteral("1800");
    sp03.Situacao = QStringLiteral("N");
    sp03.Beneficio = QStringLiteral("0");
    sp03.AliqInterna = d("18");
    sp03.DataEmissao = data;
    sp03.MicroEmp = QStringLiteral("0");
    dm.Tipo88SP03.acrescenta(sp03);
    Registro88SP04 sp04;
    sp04.CNPJ = cnpj;
    sp04.IE = QStringLiteral("ISENTO");
    sp04.DataEmissao = data;
    sp04.uf = QStringLiteral("SP");
    sp04.Modelo = QStringLiteral("08");
    sp04.Serie = QStringLiteral("U");
    sp04.Numero = QStringLiteral("004567");
    sp04.CFOP = QStringLiteral("1353");
    sp04.VlrTotal = d("250");
    sp04.ciffob = QStringLiteral("1");
    sp04.Situacao = QStringLiteral("N");
    sp04.Aliquota = QStringLiteral("1200");
    sp04.AliqInterna = QStringLiteral("1800");
    sp04.DataEntrada = data;
    sp04.MicroEmp = QStringLiteral("0");
    dm.Tipo88SP04.acrescenta(sp04);
    Registro88SP05 sp05;
    sp05.CNPJ = cnpj;
    sp05.IE = QStringLiteral("ISENTO");
    sp05.DataEntrada = data;
    sp05.UF = QStringLiteral("SP");
    sp05.Modelo = QStringLiteral("01");
    sp05.SerieNF = QStringLiteral("1");
    sp05.NumeroNF = QStringLiteral("000778");
    sp05.CFOP = QStringLiteral("1603");
    sp05.Ressarcimento = QStringLiteral("0");
    sp05.DataVisto = data;
    dm.Tipo88SP05.acrescenta(sp05);

    Registro88CGam gc;
    gc.CNPJ = cnpj;
    gc.Modelo = QStringLiteral("01");
    gc.Serie = QStringLiteral("1");
    gc.Numero = QStringLiteral("000777");
    gc.CFOP = QStringLiteral("1403");
    gc.Item = QStringLiteral("001");
    gc.CodProd = QStringLiteral("000010");
    gc.Quantidade = d("5000");
    gc.BaseSubst = d("12000");
    gc.IcmsStRepassar = d("300");
    dm.Tipo88CGam.acrescenta(gc);
    Registro88DGam gd;
    gd.CNPJ = cnpj;
    gd.Modelo = QStringLiteral("01");
    gd.Serie = QStringLiteral("1");
    gd.Numero = QStringLiteral("000777");
    gd.CFOP = QStringLiteral("1403");
    gd.IE = QStringLiteral("110042490114");
    gd.UF = QStringLiteral("SP");
    gd.DataEmissao = QStringLiteral("20040308");
    gd.DataEntrada = data;
    dm.Tipo88DGam.acrescenta(gd);
    Registro88EGam ge;
    ge.CNPJ = cnpj;
    ge.IE = QStringLiteral("110042490114");
    ge.CodProd = QStringLiteral("000010");
    ge.CodSef = QStringLiteral("00000");
    dm.Tipo88EGam.acrescenta(ge);
    Registro88QGam gq;
    gq.DataEstoque = QStringLiteral("20040331");
    gq.CodProd = QStringLiteral("000010");
    gq.Quantidade = d("4500");
    gq.VlrTotal = d("9450");
    gq.CodPosse = QStringLiteral("1");
    dm.Tipo88QGam.acrescenta(gq);

    Registro88stitnf st;
    st.Cnpj = cnpj;
    st.Modelo = QStringLiteral("55");
    st.Serie = QStringLiteral("1");
    st.Numnf = QStringLiteral("000777");
    st.Cfop = QStringLiteral("1403");
    st.CST = QStringLiteral("060");
    st.Numeroitem = d("1");
    st.DataEntrada = QStringLiteral("10/03/2004");
    st.CodProd = QStringLiteral("000010");
    st.Quantidade = d("3");
    st.ValorProduto = d("2.335");
    st.AliqIcmsSt = QStringLiteral("18");
    st.AliqIcmsOp = QStringLiteral("12");
    dm.Tipo88stitnf.acrescenta(st);
    Registro88stes es;
    es.Cnpj = QStringLiteral("12345678000195");
    es.Datainventario = QStringLiteral("31/03/2004");
    es.codprod = QStringLiteral("000010");
    es.Quantidade = d("4500");
    es.ValorIcmsSt = d("120.5");
    es.ValoricmsOp = d("80");
    dm.Tipo88stes.acrescenta(es);

    Registro88EAN ean;
    ean.CNPJ = QStringLiteral("12345678000195");
    ean.Versao = QStringLiteral("13");
    ean.CodigoProd = QStringLiteral("000010");
    ean.Descricao = QStringLiteral("GASOLINA COMUM");
    ean.Unidade = QStringLiteral("LT");
    ean.CodigoBarras = QStringLiteral("7891234567895");
    dm.Tipo88EAN.acrescenta(ean);
    Registro88SemMovimento sme;
    sme.CNPJ = QStringLiteral("12345678000195");
    sme.Mensagem = QStringLiteral("SEM MOVIMENTO DE ENTRADAS");
    dm.Tipo88SME.acrescenta(sme);
    Registro88SemMovimento sms = sme;
    sms.Mensagem = QStringLiteral("SEM MOVIMENTO DE SAIDAS");
    dm.Tipo88SMS.acrescenta(sms);
    Registro88DV dv;
    dv.Dt_Emissao = QStringLiteral("10/03/2004");
    dv.Serie = QStringLiteral("1");
    dv.NumNf = QStringLiteral("779");
    dv.Cupom = QStringLiteral("101");
    dv.Dt_Movimento = QStringLiteral("09/03/2004");
    dv.Item = QStringLiteral("1");
    dv.CodProd = QStringLiteral("000010");
    dv.Quantidade = QStringLiteral("2");
    dv.COO = QStringLiteral("101");
    dv.Dt_GerencialDV = QStringLiteral("20040309");
    dv.NumSerie = QStringLiteral("BE0123456789");
    dv.CGCCPF = QStringLiteral("12345678909");
    dv.PrecoUnit = QStringLiteral("2.10");
    dv.VlrBaseICMS = QStringLiteral("4.20");
    dv.VlrICMS = QStringLiteral("0.76");
    dm.Tipo88DV.acrescenta(dv);
}

} // namespace teste_sintegra
