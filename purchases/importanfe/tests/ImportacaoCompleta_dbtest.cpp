// A supplier's processed NF-e as the clerk imports it: a real signed file, validated and checked against the
// branch, read by the 2.00 reader, mapped row by row and saved by the mapping's "&OK" into an entry, which is
// then read back from the database.
#include "purchases/importanfe/GravacaoImportacao.h"

#include "purchases/entrada/FinalizacaoEntrada.h"
#include "purchases/entrada/PagarEntrada.h"
#include "purchases/entrada/tests/BancoGravacao.h"
#include "purchases/importanfe/CadastrosMapeamentoBanco.h"
#include "purchases/importanfe/ConfereArquivo.h"
#include "purchases/importanfe/FornecedorNota.h"
#include "purchases/importanfe/ImportacaoItens.h"
#include "purchases/importanfe/LeitorNFe.h"
#include "purchases/importanfe/tests/Fixturas.h"
#include "purchases/importanfe/tests/NFeAssinada.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/FotografiaBanco.h"
#include "tests/support/LinhasTexto.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The n-th (from 1) occurrence of `de` replaced by `para`.
void troca(QByteArray &x, const QByteArray &de, const QByteArray &para, int n)
{
    qsizetype i = -1;
    for (int k = 0; k < n; ++k)
        i = x.indexOf(de, i + 1);
    ASSERT_GE(i, 0) << de.toStdString();
    const qsizetype fim = x.indexOf("</" + de.mid(1), i);
    x.replace(i, fim + de.size() + 1 - i, para);
}

// Items 2, 3, 4 and 5 in ICMS 30 (ST base 225,00), 20 (33,33 % reduction), 40 and CSOSN 101.
void outrosGrupos(QByteArray &x)
{
    troca(x, "<ICMS60>",
          "<ICMS30><orig>0</orig><CST>30</CST><modBCST>4</modBCST><vBCST>225.00</vBCST><pICMSST>18.00"
          "</pICMSST><vICMSST>13.50</vICMSST></ICMS30>",
          1);
    troca(x, "<ICMS00>",
          "<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>33.33</pRedBC><vBC>100.01</vBC>"
          "<pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS20>",
          2);
    troca(x, "<ICMS60>", "<ICMS40><orig>0</orig><CST>40</CST></ICMS40>", 1);
    // A supplier's item under the Simples Nacional: its CSOSN gives the item no tax code.
    troca(x, "<ICMS00>",
          "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.25</pCredSN><vCredICMSSN>1.88"
          "</vCredICMSSN></ICMSSN101>",
          2);
}

// Five items of 2 × 75,00, IPI 10 % each (in layout 2.00 in ICMS 00, 30, 20, 40 and CSOSN 101); three
// duplicatas of 110,00; a FOB carrier with a CNPJ.
QByteArray notaDoFornecedor(teste::Leiaute leiaute = teste::Leiaute::v200)
{
    QByteArray x = teste::nfeProcGerada(leiaute, 5);
    if (leiaute == teste::Leiaute::v200)
        outrosGrupos(x);
    x.replace("<modFrete>0</modFrete>", "<modFrete>1</modFrete>");
    // State registrations that pass São Paulo's check digits.
    x.replace("<IE>111222333444</IE>", "<IE>110042490114</IE>");
    x.replace("<IE>333444555666</IE>", "<IE>110042490114</IE>");
    x.replace("<vDup>165.00</vDup>", "<vDup>110.00</vDup>");
    x.replace("</cobr>", "<dup><nDup>123/3</nDup><dVenc>2011-04-10</dVenc><vDup>110.00</vDup></dup></cobr>");
    return x;
}

class ImportacaoCompleta : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        pasta = new QTemporaryDir;
        certificados =
            new teste::CertificadosTeste(teste::FCriaCertificadosTeste(pasta->filePath("certificados")));
        const auto cert =
            assinador::FCarregaCertificadoA1(certificados->valido, teste::CertificadosTeste::kSenha);
        const auto assinada = [&](teste::Leiaute l, const QByteArray &versao) {
            return new QByteArray(
                teste::nfeProcDe(assinador::FAssinaXml(teste::nfeSemAssinatura(notaDoFornecedor(l)),
                                                       QStringLiteral("infNFe"), *cert),
                                 versao));
        };
        xml = assinada(teste::Leiaute::v200, "2.00");
        xml110 = assinada(teste::Leiaute::v110, "1.10");
    }
    static void TearDownTestSuite()
    {
        delete xml;
        delete xml110;
        delete certificados;
        delete pasta;
    }
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        for (const char *sql : {"UPDATE FILIAIS SET CGC = '98765432000198' WHERE CODEMPRESA = '01'",
                                "UPDATE PARANFEIMP SET DIRETORIOXSD = '" IMPORTANFE_ESQUEMAS
                                "/nfe-PL_006s' WHERE VERSAOLAYOUT = "
                                "'2.00'",
                                "UPDATE PARANFEIMP SET DIRETORIOXSD = '" IMPORTANFE_ESQUEMAS
                                "/nfe-PL_005f' WHERE VERSAOLAYOUT = '1.10'",
                                "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA')",
                                "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA FISCAL')",
                                "INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('55', 'NF-E')"})
            cx->executar(S(sql));
        for (int i = 1; i <= 5; ++i) {
            const QString cod = QStringLiteral("00030%1").arg(i);
            cx->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, UNIDADEENT, GRADE) VALUES "
                           "(:C, :D, 'UN', 'UN', 0)"),
                         {{S("C"), cod}, {S("D"), QStringLiteral("PRODUTO %1").arg(i)}});
            cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES "
                           "(:C, '01', '0000', 0, 0)"),
                         {{S("C"), cod}});
        }
        cx->executar(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'N'"));
        portas.custo = &custo;
        portas.pagar = &pagar;
        arquivo = teste::gravaArquivo(*pasta, "nota.xml", *xml);
        arquivo110 = teste::gravaArquivo(*pasta, "nota110.xml", *xml110);
    }
    db::Resultado consulta(const char *sql) const { return cx->consultar(S(sql)); }
    int conta(const char *tabela) const
    {
        return static_cast<int>(
            consulta(QByteArray("SELECT COUNT(*) AS N FROM ") + tabela).primeira().inteiro(u"N"));
    }
    db::Resultado consulta(const QByteArray &sql) const { return cx->consultar(QString::fromUtf8(sql)); }

    // The mapping as the clerk leaves it before "&OK": the file validated and checked, the supplier question
    // answered Yes, each row mapped to 000301..000305 and confirmed.
    struct Importacao
    {
        QString arquivo;
        QString versao;
        std::unique_ptr<compras::TClassNFeImportaXML> leitor;
        std::unique_ptr<compras::MapeamentoNFe> m;
    };
    Importacao prepara(bool v110 = false)
    {
        Importacao r;
        r.arquivo = v110 ? arquivo110 : arquivo;
        r.versao = compras::FVersaoImportacao(v110 ? 0 : 1);
        QString erro;
        compras::TClassNFeImportaXML base;
        base.FValidaArquivo(*cx, QFileInfo(r.arquivo).fileName(), S("01"), pasta->path() + u'/', erro);
        EXPECT_EQ(erro.toStdString(), "");
        EXPECT_EQ(base.FVersaoLayout(), v110 ? 0 : 1);
        EXPECT_EQ(compras::FConfereArquivoFornecedor(*cx, r.arquivo, S("01")), QString());
        if (v110)
            r.leitor = std::make_unique<compras::TClassNFeImportaXMLv110>(r.arquivo);
        else
            r.leitor = std::make_unique<compras::TClassNFeImportaXMLv200>(r.arquivo);
        compras::ParametrosMapeamento p;
        p.codOper = S("902");
        p.descOper = S("COMPRA A PRAZO");
        p.geraPagar = true;
        p.ufFilial = S("SP");
        p.hoje = QDate(2026, 3, 15);
        r.m = std::make_unique<compras::MapeamentoNFe>(*r.leitor, p);
        compras::MapeamentoNFe &m = *r.m;
        shell::Respostas respostas;
        respostas.responde(compras::FPerguntaCadastraFornecedor(), true);
        const compras::FornecedorDaNota f = compras::FFornecedorDaNota(*cx, *r.leitor, respostas);
        EXPECT_FALSE(f.recusada()) << f.texto.toStdString();
        m.codFornec = f.codigo;
        m.mostraFornec = f.nome;
        m.ufFornecedor = f.estado;
        compras::CadastrosMapeamentoBanco cadastros(*cx);
        EXPECT_FALSE(m.FIniciaCfops(cadastros).recusada());
        m.PAlteraConsulta();
        for (int i = 0; i < 5; ++i) {
            m.linhas[std::size_t(i)].codigo = QStringLiteral("00030%1").arg(i + 1);
            const shell::Recusa r = m.FCodigoDigitado(i, cadastros);
            EXPECT_FALSE(r.recusada()) << r.texto.toStdString();
        }
        const compras::RecusaGrade g = m.PConfirmaConsulta(cadastros);
        EXPECT_FALSE(g.recusada()) << g.texto.toStdString();
        return r;
    }
    // The mapping's "&OK". Answers the save's refusal (empty: saved).
    QString grava(compras::EntradaProdutos &e, Importacao &i)
    {
        return compras::FGravaImportacaoNFe(*cx, e, *i.m, i.arquivo, i.versao, QDate(2026, 3, 15), portas);
    }
    QString importa(compras::EntradaProdutos &e, bool v110 = false)
    {
        Importacao i = prepara(v110);
        return grava(e, i);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    teste::CustoFalso custo;
    compras::PagarEntrada pagar;
    compras::PortasGravacao portas;
    QString arquivo, arquivo110;
    static inline QTemporaryDir *pasta = nullptr;
    static inline teste::CertificadosTeste *certificados = nullptr;
    static inline QByteArray *xml = nullptr, *xml110 = nullptr;
};

} // namespace

// The file becomes one entry: the header marked as imported with the file's number, emission and total, the
// three duplicatas as its instalments; every item with the taxes of its ICMS group; the emitter registered as
// a supplier and linked to each product under its own code; the carrier registered; the file kept byte for
// byte. The entry is then on its items page with a new item open. A second import is refused, nothing
// doubled.
TEST_F(ImportacaoCompleta, ArquivoRealViraEntradaLidaDeVolta)
{
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "", "902");
    e->defineTexto(S("CodFornec"), {});
    ASSERT_EQ(importa(*e).toStdString(), "");

    const db::Resultado cab = consulta("SELECT C.*, F.CGCCPF FROM NFENTRC C JOIN FORNECE F ON F.CODFORNEC = "
                                       "C.CODFORNEC");
    ASSERT_EQ(cab.quantidade(), 1);
    const db::Linha &c = cab.primeira();
    const QString fornecedor = c.texto(u"CODFORNEC");
    EXPECT_EQ(c.texto(u"CGCCPF").trimmed(), S("12345678000195"));
    EXPECT_EQ(c.texto(u"NUMERONF").trimmed(), S("123"));
    EXPECT_EQ(c.texto(u"NFEIMP"), S("1"));
    EXPECT_EQ(c.texto(u"VERSAOIMP"), S("v200"));
    EXPECT_EQ(c.data(u"DT_EMISSAO"), QDate(2011, 1, 10));
    EXPECT_EQ(c.decimal(u"TOTALNF"), Decimal(330));
    const struct
    {
        const char16_t *venc, *valor, *docto;
        QDate data;
        Decimal quanto;
        const char *numero;
    } parcelas[] = {
        {u"VENCPARC01", u"VLRPARC01", u"DOCTOFORNEC01", QDate(2011, 2, 10), Decimal(110), "123/1"},
        {u"VENCPARC02", u"VLRPARC02", u"DOCTOFORNEC02", QDate(2011, 3, 10), Decimal(110), "123/2"},
        {u"VENCPARC03", u"VLRPARC03", u"DOCTOFORNEC03", QDate(2011, 4, 10), Decimal(110), "123/3"}};
    for (const auto &p : parcelas) {
        EXPECT_EQ(c.data(p.venc), p.data) << p.numero;
        EXPECT_EQ(c.decimal(p.valor), p.quanto) << p.numero;
        EXPECT_EQ(c.texto(p.docto).trimmed(), S(p.numero));
    }
    EXPECT_EQ(c.decimal(u"VLRPARC04"), Decimal(0));
    // The payables made at once (not at finalisation), one title of each duplicata.
    const db::Resultado titulos = consulta("SELECT VALORDOCTO FROM DOCUPAG");
    ASSERT_EQ(titulos.quantidade(), 3);
    for (const db::Linha &l : titulos)
        EXPECT_EQ(l.decimal(u"VALORDOCTO"), Decimal(110));

    const db::Resultado itens = consulta("SELECT CODPROD, QUANTIDADE, PRECONF, ALIQIPI, ALIQICM, BASEICM, "
                                         "LUCROSUBSTRIB, CODTRIBUT FROM NFENTRI ORDER BY CODPROD");
    ASSERT_EQ(itens.quantidade(), 5);
    const struct
    {
        const char *cst;
        Decimal aliqIcm, baseIcm, lucroSt;
    } esperados[] = {{"000", Decimal(18), Decimal(100), Decimal(0)},
                     {"030", Decimal(0), Decimal(0), Decimal(50)},
                     {"020", Decimal(18), Decimal::doTexto(u"66.67"), Decimal(0)},
                     {"040", Decimal(0), Decimal(0), Decimal(0)},
                     {"", Decimal(0), Decimal(0), Decimal(0)}};
    for (int i = 0; i < 5; ++i) {
        const db::Linha &l = itens[i];
        SCOPED_TRACE(l.texto(u"CODPROD").toStdString());
        EXPECT_EQ(l.decimal(u"QUANTIDADE"), Decimal(2));
        EXPECT_EQ(l.decimal(u"PRECONF"), Decimal(75));
        EXPECT_EQ(l.decimal(u"ALIQIPI"), Decimal(10));
        EXPECT_EQ(l.texto(u"CODTRIBUT").trimmed(), S(esperados[i].cst));
        EXPECT_EQ(l.decimal(u"ALIQICM"), esperados[i].aliqIcm);
        EXPECT_EQ(l.decimal(u"BASEICM"), esperados[i].baseIcm);
        EXPECT_EQ(l.decimal(u"LUCROSUBSTRIB"), esperados[i].lucroSt);
    }

    const db::Resultado vinculos =
        cx->consultar(S("SELECT CODPROD, CODPRODFORNEC FROM RELPRFO WHERE CODFORNEC = :F ORDER BY CODPROD"),
                      {{S("F"), fornecedor}});
    ASSERT_EQ(vinculos.quantidade(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(vinculos[i].texto(u"CODPRODFORNEC").trimmed(), QString::number(1000 + i));
    EXPECT_EQ(consulta("SELECT COUNT(*) AS N FROM TRANSPT WHERE CGCCPF = '11222333000181'")
                  .primeira()
                  .inteiro(u"N"),
              1);
    const db::Resultado arquivoGuardado = consulta("SELECT XMLIMPORTADO FROM NFEIMPORTADAS");
    ASSERT_EQ(arquivoGuardado.quantidade(), 1);
    EXPECT_EQ(arquivoGuardado.primeira().bytes(u"XMLIMPORTADO"), *xml);

    compras::PDepoisDaImportacao(*cx, *e);
    EXPECT_EQ(e->pagina, compras::PaginaEntrada::Itens);
    EXPECT_EQ(e->modoItem, shell::ModoTela::Inclusao);
    for (const char *b : {"BtParcelas", "BtAlt", "BtExc"})
        EXPECT_FALSE(e->campo(S(b)).habilitado) << b;

    auto outra = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "", "902");
    EXPECT_NE(importa(*outra), QString());
    EXPECT_EQ(conta("NFENTRC"), 1);
    EXPECT_EQ(conta("NFENTRI"), 5);
    EXPECT_EQ(conta("DOCUPAG"), 3);
    EXPECT_EQ(conta("NFEIMPORTADAS"), 1);
}

// A file of layout 1.10 enters as "v110"; with the payables made at finalisation (GERACONTASPAGARFINAL "S")
// the import leaves none, its duplicatas kept as the entry's instalments.
TEST_F(ImportacaoCompleta, Leiaute110EPagarNaFinalizacao)
{
    cx->executar(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'S'"));
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "", "902");
    e->defineTexto(S("CodFornec"), {});
    ASSERT_EQ(importa(*e, true).toStdString(), "");
    const db::Linha c = consulta("SELECT VERSAOIMP, VLRPARC03 FROM NFENTRC").primeira();
    EXPECT_EQ(c.texto(u"VERSAOIMP"), S("v110"));
    EXPECT_EQ(c.decimal(u"VLRPARC03"), Decimal(110));
    EXPECT_EQ(conta("NFENTRI"), 5);
    EXPECT_EQ(conta("DOCUPAG"), 0);
}

// A failure injected into the database at the last write of each unit. At the last item, or at the mark
// that the entry was imported, nothing of the import stays: no entry, supplier, product link, carrier or
// kept file, and the entry on screen is as it was. At the finalisation's mark (after the books were
// confirmed), nothing the finalisation wrote stays, the payables deferred to it among them, and the entry is
// as the import left it. Every user table is compared row by row, not a chosen few.
TEST_F(ImportacaoCompleta, FalhaInjetadaDeixaTodasAsTabelasComoAntes)
{
    cx->executar(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'S'"));
    cx->executarDireto(S("CREATE EXCEPTION E_TESTE_IMPORTACAO 'falha injetada'"));
    const struct
    {
        const char *ponto, *gatilho;
        bool naFinalizacao;
    } casos[] = {
        {"último item", "FOR NFENTRI BEFORE INSERT AS BEGIN IF (NEW.CODPROD = '000305') THEN", false},
        {"marca de importada", "FOR NFENTRC BEFORE UPDATE AS BEGIN IF (NEW.NFEIMP = '1') THEN", false},
        {"finalização", "FOR NFENTRC BEFORE UPDATE AS BEGIN IF (NEW.FINALIZADO = 'S') THEN", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ponto);
        auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "", "902");
        e->defineTexto(S("CodFornec"), {});
        compras::LivrosEntrada livros;
        if (c.naFinalizacao) {
            ASSERT_EQ(importa(*e).toStdString(), "");
            const compras::ResultadoFinalizacao r = compras::FFinalizaEntrada(*cx, *e, {}, portas);
            ASSERT_EQ(r.destino, compras::DestinoFinalizacao::LivrosFiscais) << r.recusa.texto.toStdString();
            livros = r.livros;
        }
        const auto antes = teste::fotografiaBanco(*cx);
        const compras::EntradaProdutos tela = *e;
        cx->executarDireto(S("CREATE TRIGGER T_TESTE_IMPORTACAO ") + S(c.gatilho) +
                           S(" EXCEPTION E_TESTE_IMPORTACAO; END"));
        QString recusa;
        if (c.naFinalizacao) {
            const compras::ResultadoFinalizacao r =
                compras::FConfirmaLivrosFiscais(*cx, *e, livros, {}, portas);
            recusa = r.recusa.texto;
            EXPECT_EQ(r.destino, compras::DestinoFinalizacao::Nenhum);
        } else {
            recusa = importa(*e);
            for (const char *campo : {"NumeroNf", "CodFornec", "TotalNf"})
                EXPECT_EQ(e->texto(S(campo)), tela.texto(S(campo))) << campo;
            EXPECT_EQ(e->modoCab, tela.modoCab);
        }
        EXPECT_TRUE(recusa.contains(S("falha injetada"))) << recusa.toStdString();
        cx->executarDireto(S("DROP TRIGGER T_TESTE_IMPORTACAO"));
        EXPECT_EQ(teste::diferencasBanco(antes, teste::fotografiaBanco(*cx)).join(u'\n').toStdString(), "");
    }
}

// "&OK" pressed again after a refusal, once another workstation registered a supplier under the code the
// refused unit had given the emitter: the entry and its kept file go to the emitter, registered now under
// the next code, not to the other supplier.
TEST_F(ImportacaoCompleta, SegundoOkDepoisDaRecusaFicaComOEmitente)
{
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "", "902");
    e->defineTexto(S("CodFornec"), {});
    Importacao imp = prepara();
    cx->executarDireto(S("CREATE EXCEPTION E_TESTE_IMPORTACAO 'falha injetada'"));
    cx->executarDireto(S("CREATE TRIGGER T_TESTE_IMPORTACAO FOR NFENTRI BEFORE INSERT AS BEGIN EXCEPTION "
                         "E_TESTE_IMPORTACAO; END"));
    ASSERT_TRUE(grava(*e, imp).contains(S("falha injetada")));
    cx->executarDireto(S("DROP TRIGGER T_TESTE_IMPORTACAO"));
    cx->executar(
        S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) SELECT LPAD(MAX(CAST(CODFORNEC AS INTEGER)) + "
          "1, 6, '0'), 'OUTRO FORNECEDOR', '11444777000161' FROM FORNECE"));

    ASSERT_EQ(grava(*e, imp).toStdString(), "");
    for (const char *sql :
         {"SELECT F.CGCCPF FROM NFENTRC C JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC",
          "SELECT F.CGCCPF FROM NFEIMPORTADAS C JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC"}) {
        const db::Resultado r = consulta(sql);
        ASSERT_EQ(r.quantidade(), 1) << sql;
        EXPECT_EQ(r.primeira().texto(u"CGCCPF").trimmed(), S("12345678000195")) << sql;
    }
    EXPECT_EQ(e->texto(S("CodFornec")),
              consulta("SELECT CODFORNEC FROM NFENTRC").primeira().texto(u"CODFORNEC"));
}

// The imported entry finalised with its books confirmed, its payables deferred to the finalisation: one
// title and one movement of each duplicata (number, due date, 110,00), the items' costs in the branch's
// product rows, FINALIZADO "S".
TEST_F(ImportacaoCompleta, FinalizadaComAsDuplicatasComoPagar)
{
    cx->executar(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'S'"));
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "", "902");
    e->defineTexto(S("CodFornec"), {});
    ASSERT_EQ(importa(*e).toStdString(), "");
    EXPECT_EQ(conta("DOCUPAG"), 0);
    const compras::ResultadoFinalizacao livros = compras::FFinalizaEntrada(*cx, *e, {}, portas);
    ASSERT_EQ(livros.destino, compras::DestinoFinalizacao::LivrosFiscais)
        << livros.recusa.texto.toStdString();
    const compras::ResultadoFinalizacao r =
        compras::FConfirmaLivrosFiscais(*cx, *e, livros.livros, {}, portas);
    ASSERT_FALSE(r.recusa.recusada()) << r.recusa.texto.toStdString();
    EXPECT_EQ(consulta("SELECT FINALIZADO FROM NFENTRC").primeira().texto(u"FINALIZADO"), S("S"));
    EXPECT_EQ(
        teste::linhasTexto(
            *cx, S("SELECT TRIM(D.CODDOCTO), D.DT_VENCIMENTO, D.VALORDOCTO, M.TIPOMOV, M.VALORMOV FROM "
                   "DOCUPAG D JOIN MOVIPAG M ON M.CODDOCTO = D.CODDOCTO ORDER BY 1")),
        QStringList({S("123/1|10/02/2011|110.0000|1|110.0000"), S("123/2|10/03/2011|110.0000|1|110.0000"),
                     S("123/3|10/04/2011|110.0000|1|110.0000")}));
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT DISTINCT PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD "
                         "BETWEEN '000301' AND '000305'")),
              QStringList{S("75.0000")});
}
