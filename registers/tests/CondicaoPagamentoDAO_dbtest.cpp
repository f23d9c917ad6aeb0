#include "registers/CondicaoPagamentoDAO.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace cadastros;

namespace {

QDate Dt(const char *s)
{
    return QDate::fromString(QString::fromLatin1(s), QStringLiteral("dd/MM/yyyy"));
}

struct Titulo
{
    QString codDocto;
    Decimal valor;
    QDate vencimento;
    QString situacao;
};

class CondicaoPagamentoDAOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executarDireto(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = 'N', "
                                          "LIQUIDARDOCAVISTAPAGAR = 'N', USARLOG = 'N'"));
        cx->executarDireto(QStringLiteral("DELETE FROM PARAREC"));
        cx->executarDireto(QStringLiteral("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')"));
        cx->executarDireto(QStringLiteral("UPDATE PARAPAG SET OPENTDOCPAGAR = '060'"));
        cx->executarDireto(
            QStringLiteral("INSERT INTO CDOPERC (CODOPER, GERAREC, GERAPAGAR) VALUES ('001', 'S', 'S')"));
        cx->executarDireto(
            QStringLiteral("INSERT INTO CDOPERC (CODOPER, GERAREC, GERAPAGAR) VALUES ('002', 'N', 'N')"));
    }

    // A term by its offsets and percentages, or by a number of monthly instalments.
    void prazo(const QString &cod, std::vector<int> prazos, std::vector<const char *> percent = {},
               int numParcelas = 0, int vencerNoDia = 0)
    {
        QString cols = QStringLiteral("CODPRAZO, DESCRICAO, NUMPARCELAS, VENCERNODIA");
        QString vals = QStringLiteral("'%1', 'TESTE', %2, %3").arg(cod).arg(numParcelas).arg(vencerNoDia);
        for (std::size_t i = 0; i < prazos.size(); ++i) {
            cols += QStringLiteral(", PRAZO%1").arg(i + 1);
            vals += QStringLiteral(", %1").arg(prazos[i]);
        }
        for (std::size_t i = 0; i < percent.size(); ++i) {
            cols += QStringLiteral(", PERCENT%1").arg(i + 1);
            vals += QStringLiteral(", ") + QLatin1String(percent[i]);
        }
        cx->executarDireto(QStringLiteral("INSERT INTO CONDPAG (%1) VALUES (%2)").arg(cols, vals));
    }

    TCondicaoPagamento venda(const char *valor, const QString &codPrazo)
    {
        TCondicaoPagamento c;
        c.PAtribuiCodEmpresa(QStringLiteral("01"));
        c.PAtribuiCodCliente(QStringLiteral("00000001"));
        c.PAtribuiCodOper(QStringLiteral("001"));
        c.PAtribuiCodPrazo(codPrazo);
        c.PAtribuiTipoPedido(QStringLiteral("55"));
        c.PAtribuiCodPedido(QStringLiteral("00001234"));
        c.PAtribuiCodDocto(QStringLiteral("5500001234"));
        c.PAtribuiValor(D(valor));
        c.PAtribuiDtEmissao(Dt("10/01/2025"));
        c.PAtribuiDtMovimento(Dt("10/01/2025"));
        c.PAtribuiUsuario(QStringLiteral("ANA"));
        c.PAtribuiSistema(QStringLiteral("PST"));
        c.PAtribuiHistorico(QStringLiteral("Ref. a PDV 00001234 do dia 10/01/2025"));
        return c;
    }

    std::vector<Titulo> titulosReceber()
    {
        std::vector<Titulo> v;
        for (const db::Linha &l : cx->consultar(QStringLiteral(
                 "SELECT CODDOCTO, VALORDOCTO, DT_VENCIMENTO, SITUACAO FROM DOCUREC ORDER BY CODDOCTO")))
            v.push_back({l.texto(u"CODDOCTO"), l.decimal(u"VALORDOCTO"), l.data(u"DT_VENCIMENTO"),
                         l.texto(u"SITUACAO")});
        return v;
    }

    QStringList movimentos(const char *tabela)
    {
        QStringList s;
        for (const db::Linha &l :
             cx->consultar(QStringLiteral("SELECT CODDOCTO, TIPOMOV FROM %1 ORDER BY CODDOCTO, TIPOMOV")
                               .arg(QLatin1String(tabela))))
            s << l.texto(u"CODDOCTO") + QLatin1Char('/') + l.texto(u"TIPOMOV");
        return s;
    }

    int conta(const QString &sql) { return int(cx->consultar(sql).primeira().inteiro(u"N")); }

    // The receivables as their callers generate them: inside the save's transaction, committed here.
    void gera(TCondicaoPagamentoDAO &dao, TCondicaoPagamento &c)
    {
        db::TransacaoDona t(*cx, QStringLiteral("CondicaoPagamentoDAOTest"));
        dao.PGeraContasReceber(c);
        t.confirmar();
    }
    void gera(TCondicaoPagamento &c)
    {
        TCondicaoPagamentoDAO dao(*cx);
        gera(dao, c);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST(CondicaoPagamento, NovaCondicaoETotais)
{
    TCondicaoPagamento c;
    EXPECT_EQ(c.CodEmpresa(), QStringLiteral("00"));
    EXPECT_EQ(c.CodMoeda(), QStringLiteral("01"));
    EXPECT_EQ(c.Parcelas().Count(), 0);
    EXPECT_TRUE(c.FSemCodPrazo());
    c.PAtribuiCodPrazo(QStringLiteral("   "));
    EXPECT_TRUE(c.FSemCodPrazo());
    EXPECT_EQ(c.FTotalAVista(), Decimal(0));
    EXPECT_EQ(c.FTotalAPrazo(), Decimal(0));
    c.PAtribuiDtEmissao(Dt("10/01/2025"));
    c.Parcelas().Add({{}, {}, Dt("10/01/2025"), D("40.00"), {}});
    c.Parcelas().Add({{}, {}, Dt("10/02/2025"), D("60.50"), {}});
    EXPECT_EQ(c.FTotalAVista(), D("40"));
    EXPECT_EQ(c.FTotalAPrazo(), D("60.5"));
}

TEST(CondicaoPagamento, LetrasEVencimentoNoDia)
{
    const std::pair<int, const char *> letras[] = {{1, "A"},   {3, "C"},   {26, "Z"},
                                                   {27, "AA"}, {52, "AZ"}, {53, "BA"}};
    for (const auto &[n, l] : letras)
        EXPECT_EQ(TCondicaoPagamentoDAO::FLetraSequencia(n), QLatin1String(l)) << n;

    const struct
    {
        int dia, dias;
        const char *data, *esperado;
    } casos[] = {
        {31, 0, "15/01/2025", "31/01/2025"},
        {31, 0, "31/01/2025", "28/02/2025"}, // already on the day: next month, pulled back
        {31, 0, "31/01/2024", "29/02/2024"},
        {10, 0, "10/03/2025", "10/04/2025"},
        {10, 8, "03/03/2025", "10/04/2025"}, // grace days count before the rule
        {5, 0, "20/12/2025", "05/01/2026"},
        {30, 0, "15/04/2025", "30/04/2025"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TCondicaoPagamentoDAO::FVencimentoNoDia(c.dia, c.dias, Dt(c.data)), Dt(c.esperado))
            << c.data;
}

TEST_F(CondicaoPagamentoDAOTest, TresParcelasIguaisComLetrasEPrazosDeTrintaDias)
{
    prazo(QStringLiteral("003"), {}, {}, 3);
    TCondicaoPagamento c = venda("100.00", QStringLiteral("003"));
    TCondicaoPagamentoDAO dao(*cx);
    gera(dao, c);
    EXPECT_TRUE(dao.Ok());
    const std::vector<Titulo> t = titulosReceber();
    ASSERT_EQ(t.size(), 3u);
    const char *codigos[] = {"5500001234-A", "5500001234-B", "5500001234-C"};
    const char *valores[] = {"33.33", "33.33", "33.34"};
    const char *vencimentos[] = {"09/02/2025", "11/03/2025", "10/04/2025"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].codDocto, QLatin1String(codigos[i]));
        EXPECT_EQ(t[i].valor, D(valores[i]));
        EXPECT_EQ(t[i].vencimento, Dt(vencimentos[i]));
        EXPECT_EQ(t[i].situacao, QStringLiteral("1"));
    }
    EXPECT_EQ(movimentos("MOVIREC"), (QStringList{"5500001234-A/01", "5500001234-B/01", "5500001234-C/01"}));
    const db::Linha l =
        cx
            ->consultar(QStringLiteral(
                "SELECT MIN(NUMORD) AS A, MAX(NUMORD) AS B, MIN(TIPODOCTO) AS TD, MIN(CODBANCO) AS BC, "
                "MIN(CODCART) AS CC, MIN(CODOPER) AS OP, MIN(NUMDOCORIG) AS ORIG, MIN(VALORVENDA) AS VV, "
                "MIN(TIPOVINCULO) AS TV FROM DOCUREC"))
            .primeira();
    EXPECT_EQ(l.texto(u"A"), l.texto(u"B")); // one operation number for every title
    EXPECT_EQ(l.texto(u"A").size(), 12);
    EXPECT_EQ(l.texto(u"A"), c.NumOrd());
    EXPECT_EQ(l.texto(u"TD"), QStringLiteral("AV"));
    EXPECT_EQ(l.texto(u"BC"), QStringLiteral("9999"));
    EXPECT_EQ(l.texto(u"CC"), QStringLiteral("999"));
    EXPECT_EQ(l.texto(u"OP"), QStringLiteral("050"));
    EXPECT_EQ(l.texto(u"ORIG"), QStringLiteral("5500001234"));
    EXPECT_EQ(l.decimal(u"VV"), D("100"));
    EXPECT_EQ(l.texto(u"TV"), QStringLiteral("N"));
}

// A sale of several titles writes them in one statement, a sale of one title by itself: every
// column but the title's own code, value, due date and time stamps comes out the same, the paid
// title's settlement and the log rows included.
TEST_F(CondicaoPagamentoDAOTest, VariosTitulosGravamAsMesmasColunasQueUmSo)
{
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = 'S', USARLOG = 'S'"));
    prazo(QStringLiteral("011"), {0}, {"100"});
    prazo(QStringLiteral("012"), {0, 30}, {"40", "60"});
    TCondicaoPagamento um = venda("100.00", QStringLiteral("011"));
    gera(um);
    TCondicaoPagamento dois = venda("100.00", QStringLiteral("012"));
    dois.PAtribuiCodPedido(QStringLiteral("00001235"));
    dois.PAtribuiCodDocto(QStringLiteral("5500001235"));
    gera(dois);

    const auto colunas = [&](const QString &sql, const QStringList &fora) {
        QStringList linhas;
        for (const db::Linha &l : cx->consultar(sql)) {
            QStringList v;
            for (const QString &nome : l.colunas().nomes())
                if (!fora.contains(nome))
                    v << nome + u'=' + (l.nulo(nome) ? QStringLiteral("<nulo>") : l.texto(nome));
            linhas << v.join(u'|');
        }
        return linhas;
    };
    const QStringList foraTitulo{S("CODDOCTO"), S("NUMORD"),        S("NUMDOCORIG"), S("VALORDOCTO"),
                                 S("VALORMOV"), S("DT_VENCIMENTO"), S("VALORPAGO")};
    for (const char *tabela : {"DOCUREC", "MOVIREC"}) {
        SCOPED_TRACE(tabela);
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE CODDOCTO = '%2-A' ORDER BY 1, 2, 3, 4, 5")
                                .arg(QLatin1String(tabela));
        const QStringList doUm = colunas(sql.arg(S("5500001234")), foraTitulo);
        ASSERT_EQ(doUm.size(), QLatin1String(tabela) == u"DOCUREC" ? 1 : 2);
        EXPECT_EQ(colunas(sql.arg(S("5500001235")), foraTitulo), doUm);
    }
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM DOCUREC WHERE CODDOCTO = '5500001235-A' AND VALORPAGO = "
                      "VALORDOCTO AND SITUACAO = '2'")),
              1);
    const QString log = S("SELECT * FROM MOVLOG WHERE CHAVE CONTAINING '%1' ORDER BY NOMETAB, CHAVE");
    const QStringList foraLog{S("CHAVE"), S("DATA"), S("HORA")};
    const QStringList logUm = colunas(log.arg(S("5500001234")), foraLog);
    ASSERT_EQ(logUm.size(), 3); // the title, its entry and its settlement
    const QStringList logDois = colunas(log.arg(S("5500001235")), foraLog);
    ASSERT_EQ(logDois.size(), 5); // and the second title with its entry
    EXPECT_EQ(QSet<QString>(logDois.begin(), logDois.end()), QSet<QString>(logUm.begin(), logUm.end()));
}

TEST_F(CondicaoPagamentoDAOTest, ParcelaAVistaSegueLiquidarDocAvistaRec)
{
    prazo(QStringLiteral("010"), {0, 30}, {"40", "60"});
    const struct
    {
        const char *liquidar;
        std::vector<const char *> titulos; // code/situation/paid
        QStringList movimentos;
    } casos[] = {
        {"S", {"A/2/100", "B/1/0"}, {"5500001234-A/01", "5500001234-A/04", "5500001234-B/01"}},
        {"2", {"B/1/0"}, {"5500001234-B/01"}},
        {"N", {"A/1/0", "B/1/0"}, {"5500001234-A/01", "5500001234-B/01"}},
    };
    for (const auto &caso : casos) {
        cx->executarDireto(QStringLiteral("DELETE FROM DOCUREC"));
        cx->executarDireto(QStringLiteral("DELETE FROM MOVIREC"));
        cx->executar(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = :P"),
                     {{QStringLiteral("P"), QString::fromLatin1(caso.liquidar)}});
        TCondicaoPagamento c = venda("250.00", QStringLiteral("010"));
        gera(c);
        QStringList obtidos;
        for (const db::Linha &l : cx->consultar(
                 QStringLiteral("SELECT CODDOCTO, SITUACAO, VALORPAGO FROM DOCUREC ORDER BY CODDOCTO")))
            obtidos << l.texto(u"CODDOCTO").right(1) + QLatin1Char('/') + l.texto(u"SITUACAO") +
                           QLatin1Char('/') + shell::FArredonda(0, l.decimal(u"VALORPAGO")).texto(0);
        QStringList esperados;
        for (const char *t : caso.titulos)
            esperados << QLatin1String(t);
        EXPECT_EQ(obtidos, esperados) << caso.liquidar;
        EXPECT_EQ(movimentos("MOVIREC"), caso.movimentos) << caso.liquidar;
        EXPECT_EQ(c.FTotalAVista(), D("100"));
        EXPECT_EQ(c.FTotalAPrazo(), D("150"));
    }
}

TEST_F(CondicaoPagamentoDAOTest, EntradaSomaAoTotalESaiDaPrimeiraParcela)
{
    prazo(QStringLiteral("020"), {30, 60});
    TCondicaoPagamento c = venda("100.00", QStringLiteral("020"));
    c.PAtribuiValorEntrada(D("10.00"));
    gera(c);
    const std::vector<Titulo> t = titulosReceber();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].valor, D("45"));
    EXPECT_EQ(t[1].valor, D("55"));
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT MAX(VALORVENDA) AS V FROM DOCUREC")).primeira().decimal(u"V"),
        D("110"));

    // A down payment above the first instalment would leave a negative title: refused.
    cx->executarDireto(QStringLiteral("DELETE FROM DOCUREC"));
    cx->executarDireto(QStringLiteral("DELETE FROM MOVIREC"));
    TCondicaoPagamento grande = venda("100.00", QStringLiteral("020"));
    grande.PAtribuiValorEntrada(D("150.00"));
    cx->iniciarTransacao();
    EXPECT_THROW(TCondicaoPagamentoDAO(*cx).PGeraContasReceber(grande), shell::ErroNegocio);
    cx->desfazerTransacao();
    EXPECT_TRUE(titulosReceber().empty());
}

TEST_F(CondicaoPagamentoDAOTest, DiaFixoTrintaEUmPuxaFevereiroSemRepetirMes)
{
    prazo(QStringLiteral("031"), {}, {}, 3, 31);
    for (const auto &[emissao, fevereiro] :
         {std::pair{"15/01/2025", "28/02/2025"}, {"15/01/2024", "29/02/2024"}}) {
        TCondicaoPagamento c = venda("90.00", QStringLiteral("031"));
        c.PAtribuiDtEmissao(Dt(emissao));
        ASSERT_TRUE(TCondicaoPagamentoDAO(*cx).FPreparaCondicao(c));
        ASSERT_EQ(c.Parcelas().Count(), 3);
        const QString ano = QString::fromLatin1(emissao).right(4);
        EXPECT_EQ(c.Parcelas().FRetornaParcela(0).Dt_Vencimento, Dt(("31/01/" + ano.toStdString()).c_str()));
        EXPECT_EQ(c.Parcelas().FRetornaParcela(1).Dt_Vencimento, Dt(fevereiro));
        EXPECT_EQ(c.Parcelas().FRetornaParcela(2).Dt_Vencimento, Dt(("31/03/" + ano.toStdString()).c_str()));
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC")), 0); // a preview writes nothing
}

TEST_F(CondicaoPagamentoDAOTest, PercentuaisQueNaoFechamERestoNaUltima)
{
    prazo(QStringLiteral("040"), {30, 60}, {"100", "50"});
    TCondicaoPagamento c = venda("100.00", QStringLiteral("040"));
    ASSERT_TRUE(TCondicaoPagamentoDAO(*cx).FPreparaCondicao(c));
    // 50 plus the remainder -50 comes to 0: that instalment is left out.
    ASSERT_EQ(c.Parcelas().Count(), 1);
    EXPECT_EQ(c.Parcelas().FRetornaParcela(0).Valor, D("100"));

    prazo(QStringLiteral("041"), {30, 60, 90}, {"30", "30", "30"});
    TCondicaoPagamento d = venda("100.00", QStringLiteral("041"));
    ASSERT_TRUE(TCondicaoPagamentoDAO(*cx).FPreparaCondicao(d));
    ASSERT_EQ(d.Parcelas().Count(), 3);
    EXPECT_EQ(d.Parcelas().FRetornaParcela(2).Valor, D("40"));
}

TEST_F(CondicaoPagamentoDAOTest, RecusasNaoGeramNadaEFazemFalharATransacao)
{
    // Nothing due: no error, nothing written, the number untouched.
    for (const auto &[oper, valor] : {std::pair{"002", "100"}, {"001", "0"}}) {
        TCondicaoPagamento c = venda(valor, QStringLiteral("000"));
        c.PAtribuiCodOper(QString::fromLatin1(oper));
        TCondicaoPagamentoDAO dao(*cx);
        dao.PGeraContasReceber(c);
        EXPECT_FALSE(dao.Ok());
        EXPECT_TRUE(c.NumOrd().isEmpty());
    }

    struct Caso
    {
        const char *nome;
        std::function<void(TCondicaoPagamento &)> prepara;
        const char *texto;
    };
    const Caso casos[] = {
        {"cliente em branco", [](TCondicaoPagamento &c) { c.PAtribuiCodCliente(QStringLiteral("  ")); },
         "Cliente esta em branco. Não será possível gerar contas a receber."},
        {"prazo inexistente", [](TCondicaoPagamento &c) { c.PAtribuiCodPrazo(QStringLiteral("777")); },
         nullptr},
        {"sem prazo e sem parcelas", [](TCondicaoPagamento &c) { c.PAtribuiCodPrazo(QString()); }, nullptr},
        {"mais parcelas do que o pedido comporta",
         [](TCondicaoPagamento &c) {
             c.PAtribuiCodPrazo(QString());
             for (int i = 1; i <= 25; ++i)
                 c.Parcelas().Add({{}, {}, Dt("10/01/2025").addDays(30 * i), D("4"), {}});
         },
         nullptr},
    };
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    for (const Caso &caso : casos) {
        TCondicaoPagamento c = venda("100.00", QStringLiteral("000"));
        caso.prepara(c);
        cx->iniciarTransacao();
        try {
            TCondicaoPagamentoDAO(*cx).PGeraContasReceber(c);
            ADD_FAILURE() << caso.nome;
        } catch (const shell::ErroNegocio &e) {
            if (caso.texto) {
                EXPECT_EQ(e.texto(), QString::fromUtf8(caso.texto));
            }
        }
        cx->desfazerTransacao();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PARCPEDC")), 0);

    // A preview on a fresh object takes the blank client.
    TCondicaoPagamento previa = venda("100.00", QStringLiteral("000"));
    previa.PAtribuiCodCliente(QString());
    ASSERT_TRUE(TCondicaoPagamentoDAO(*cx).FPreparaCondicao(previa));
    EXPECT_EQ(previa.Parcelas().Count(), 1);
}

TEST_F(CondicaoPagamentoDAOTest, TransacaoDesfeitaPeloChamadorNaoDeixaLinhas)
{
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    prazo(QStringLiteral("003"), {}, {}, 3);
    const int logAntes = conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG"));
    cx->iniciarTransacao();
    TCondicaoPagamento c = venda("100.00", QStringLiteral("003"));
    TCondicaoPagamentoDAO(*cx).PGeraContasReceber(c);
    EXPECT_TRUE(cx->emTransacao()); // the writer leaves the transaction to its owner
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG")), logAntes + 6);
    cx->desfazerTransacao();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVIREC")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG")), logAntes);

    // Without a transaction each title would commit on its own: refused before any is written.
    TCondicaoPagamento solta = venda("100.00", QStringLiteral("003"));
    EXPECT_THROW(TCondicaoPagamentoDAO(*cx).PGeraContasReceber(solta), db::ErroUso);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVIREC")), 0);
}

TEST_F(CondicaoPagamentoDAOTest, ParcelasDigitadasRecebemLetrasEGravamParcPedcUmaVez)
{
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = 'S'"));
    TCondicaoPagamento c = venda("100.00", QString());
    c.Parcelas().Add({{}, QStringLiteral("XX"), Dt("10/01/2025"), D("30"), {}});
    c.Parcelas().Add({{}, {}, Dt("10/02/2025"), D("70"), {}});
    gera(c);
    const std::vector<Titulo> t = titulosReceber();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].codDocto, QStringLiteral("5500001234-A"));
    EXPECT_EQ(t[0].situacao, QStringLiteral("2")); // due on the issue date: cash
    EXPECT_EQ(t[1].codDocto, QStringLiteral("5500001234-B"));
    EXPECT_EQ(t[1].situacao, QStringLiteral("1"));
    const db::Linha p = cx->consultar(QStringLiteral("SELECT * FROM PARCPEDC")).primeira();
    EXPECT_EQ(p.decimal(u"VLRPARC01"), D("30"));
    EXPECT_EQ(p.data(u"VENCPARC02"), Dt("10/02/2025"));
    EXPECT_TRUE(p.nulo(u"VLRPARC03"));

    TColParcelas outras;
    outras.Add({{}, {}, Dt("10/03/2025"), D("99"), {}});
    TCondicaoPagamentoDAO dao(*cx);
    dao.PGravaParcelasPedido(QStringLiteral("01"), QStringLiteral("55"), outras, QStringLiteral("00001234"));
    EXPECT_FALSE(dao.Ok());
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT VLRPARC01 FROM PARCPEDC")).primeira().decimal(u"VLRPARC01"),
        D("30"));
}

TEST_F(CondicaoPagamentoDAOTest, CartaoRetemTaxaTambemNoDiaFixo)
{
    cx->executarDireto(QStringLiteral("INSERT INTO CARTCON (CODIGO, CODCLIENTE, CODPRAZO, PERCDESC) VALUES "
                                      "('0001', '00000900', '110', 3)"));
    prazo(QStringLiteral("110"), {}, {}, 2, 10);
    TCondicaoPagamento c = venda("200.00", QString());
    c.PAtribuiTipoVinculo(VinculoCartao);
    c.PAtribuiCodVinculo(QStringLiteral("0001"));
    gera(c);
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT CODCLIENTE, VALORDOCTO, VALORDESC, DT_VENCIMENTO, TAXARETENCAO, "
                                     "TIPOVINCULO FROM DOCUREC ORDER BY "
                                     "CODDOCTO"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[0].texto(u"CODCLIENTE"), QStringLiteral("00000900"));
    EXPECT_EQ(r[0].decimal(u"VALORDESC"), D("3"));
    EXPECT_EQ(r[1].decimal(u"VALORDESC"), D("3"));
    EXPECT_EQ(r[0].data(u"DT_VENCIMENTO"), Dt("10/02/2025"));
    EXPECT_EQ(r[1].data(u"DT_VENCIMENTO"), Dt("10/03/2025"));
    EXPECT_EQ(r[0].decimal(u"TAXARETENCAO"), D("3"));
    EXPECT_EQ(r[0].texto(u"TIPOVINCULO"), QStringLiteral("A"));

    // An administrator without a row leaves the client blank.
    TCondicaoPagamento semCadastro = venda("200.00", QString());
    semCadastro.PAtribuiTipoVinculo(VinculoCartao);
    semCadastro.PAtribuiCodVinculo(QStringLiteral("0099"));
    EXPECT_THROW(TCondicaoPagamentoDAO(*cx).PGeraContasReceber(semCadastro), shell::ErroNegocio);
}

TEST_F(CondicaoPagamentoDAOTest, FinanceiraQueNaoGeraReceberNaoGravaNada)
{
    cx->executarDireto(QStringLiteral(
        "INSERT INTO FINANCEIRA (CODFINANCEIRA, CODCLIENTE, GERAREC) VALUES ('0001', '00000800', 'N')"));
    TCondicaoPagamento c = venda("300.00", QString());
    c.PAtribuiTipoVinculo(VinculoFinanceira);
    c.PAtribuiCodVinculo(QStringLiteral("0001"));
    TCondicaoPagamentoDAO dao(*cx);
    dao.PGeraContasReceber(c);
    EXPECT_FALSE(dao.Ok());
    EXPECT_EQ(c.TipoDocto(), QStringLiteral("FI"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC")), 0);
}

// ---------------------------------------------------------------- payables

namespace {

TCondicaoPagamento compra(const char *valor, const QString &codPrazo)
{
    TCondicaoPagamento c;
    c.PAtribuiCodEmpresa(QStringLiteral("01"));
    c.PAtribuiCodCliente(QStringLiteral("000123"));
    c.PAtribuiCodOper(QStringLiteral("001"));
    c.PAtribuiCodPrazo(codPrazo);
    c.PAtribuiCodDocto(QStringLiteral("778899"));
    c.PAtribuiTipoDocto(QStringLiteral("NF"));
    c.PAtribuiValor(D(valor));
    c.PAtribuiDtEmissao(Dt("10/01/2025"));
    c.PAtribuiDtMovimento(Dt("12/01/2025"));
    c.PAtribuiUsuario(QStringLiteral("ANA"));
    c.PAtribuiSistema(QStringLiteral("PST"));
    c.PAtribuiHistorico(QStringLiteral("Entrada NF 778899"));
    return c;
}

} // namespace

TEST_F(CondicaoPagamentoDAOTest, PagarNadaQuandoAOperacaoNaoGeraOuValorZero)
{
    for (const auto &[oper, valor] : {std::pair{"002", "100"}, {"001", "0"}}) {
        TCondicaoPagamento c = compra(valor, QStringLiteral("000"));
        c.PAtribuiCodOper(QString::fromLatin1(oper));
        TCondicaoPagamentoDAO dao(*cx);
        dao.PGeraContasPagar(c);
        EXPECT_FALSE(dao.Ok());
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUPAG")), 0);
}

TEST_F(CondicaoPagamentoDAOTest, PagarParcelasDigitadasMantemCodigosENumeramAsEmBranco)
{
    TCondicaoPagamento c = compra("300.00", QString());
    c.Parcelas().Add({{}, QStringLiteral("NF1/1"), Dt("10/02/2025"), D("100"), {}});
    c.Parcelas().Add({{}, {}, Dt("10/03/2025"), D("100"), {}});
    c.Parcelas().Add({{}, QStringLiteral("NF1/3"), Dt("10/04/2025"), D("100"), {}});
    TCondicaoPagamentoDAO dao(*cx);
    dao.PGeraContasPagar(c);
    EXPECT_TRUE(dao.Ok());
    QStringList obtidos;
    for (const db::Linha &l : cx->consultar(
             QStringLiteral("SELECT CODDOCTO, DOCTOFORNEC, CODOPER, TIPODOCTO, DT_ENTRADA FROM DOCUPAG "
                            "ORDER BY DT_VENCIMENTO"))) {
        obtidos << l.texto(u"CODDOCTO") + QLatin1Char('|') + l.texto(u"DOCTOFORNEC");
        EXPECT_EQ(l.texto(u"CODOPER"), QStringLiteral("060"));
        EXPECT_EQ(l.texto(u"TIPODOCTO"), QStringLiteral("NF"));
        EXPECT_TRUE(l.nulo(u"DT_ENTRADA"));
    }
    EXPECT_EQ(obtidos, (QStringList{"NF1/1|NF1/1", "778899-A|", "NF1/3|NF1/3"}));
    EXPECT_EQ(movimentos("MOVIPAG"), (QStringList{"778899-A/1", "NF1/1/1", "NF1/3/1"}));
}

TEST_F(CondicaoPagamentoDAOTest, PagarAVistaSegueLiquidarDocAVistaPagar)
{
    for (const auto &[liquidar, situacao] : {std::pair{"S", "2"}, {"N", "1"}, {"", "1"}}) {
        cx->executarDireto(QStringLiteral("DELETE FROM DOCUPAG"));
        cx->executarDireto(QStringLiteral("DELETE FROM MOVIPAG"));
        cx->executar(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAPAGAR = :P"),
                     {{QStringLiteral("P"), QString::fromLatin1(liquidar)}});
        TCondicaoPagamento c = compra("50.00", QString());
        c.PAtribuiDtEntrada(Dt("11/01/2025"));
        c.Parcelas().Add({{}, {}, Dt("10/01/2025"), D("50"), {}});
        TCondicaoPagamentoDAO(*cx).PGeraContasPagar(c);
        const db::Linha l =
            cx->consultar(QStringLiteral("SELECT SITUACAO, VALORPAGO, DT_ENTRADA FROM DOCUPAG")).primeira();
        EXPECT_EQ(l.texto(u"SITUACAO"), QLatin1String(situacao)) << liquidar;
        EXPECT_EQ(l.decimal(u"VALORPAGO"), QLatin1String(situacao) == QLatin1String("2") ? D("50") : D("0"));
        EXPECT_EQ(l.data(u"DT_ENTRADA"), Dt("11/01/2025"));
        EXPECT_EQ(movimentos("MOVIPAG"), QLatin1String(situacao) == QLatin1String("2")
                                             ? (QStringList{"778899-A/1", "778899-A/4"})
                                             : (QStringList{"778899-A/1"}))
            << liquidar;
    }
}

TEST_F(CondicaoPagamentoDAOTest, PagarDescontoUmaVezEAuditoriaComAMesmaChave)
{
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    prazo(QStringLiteral("020"), {30, 60});
    TCondicaoPagamento c = compra("220.00", QStringLiteral("020"));
    c.PAtribuiValorDesc(D("20.00"));
    const int logAntes = conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG"));
    TCondicaoPagamentoDAO(*cx).PGeraContasPagar(c);
    const db::Resultado r = cx->consultar(QStringLiteral(
        "SELECT CODDOCTO, VALORDOCTO, VALORDESC, DT_VENCIMENTO FROM DOCUPAG ORDER BY CODDOCTO"));
    ASSERT_EQ(r.quantidade(), 2);
    // The discount is the document's: granted once, as the VALORDESC settlement takes off, and
    // not also out of the split.
    EXPECT_EQ(r[0].decimal(u"VALORDOCTO"), D("110"));
    EXPECT_EQ(r[1].decimal(u"VALORDOCTO"), D("110"));
    EXPECT_EQ(r[0].decimal(u"VALORDESC"), D("20"));
    EXPECT_EQ(r[1].decimal(u"VALORDESC"), D("0"));
    EXPECT_EQ(r[1].data(u"DT_VENCIMENTO"), Dt("11/03/2025"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG")), logAntes + 4);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(DISTINCT CHAVE) AS N FROM MOVLOG WHERE NOMETAB IN ('DOCUPAG', "
                             "'MOVIPAG')")),
        1);

    TCondicaoPagamento desconhecido = compra("100.00", QStringLiteral("555"));
    EXPECT_THROW(TCondicaoPagamentoDAO(*cx).PGeraContasPagar(desconhecido), shell::ErroNegocio);
}

TEST_F(CondicaoPagamentoDAOTest, CodigosDoTipoDePedido56)
{
    prazo(QStringLiteral("121"), {30, 60});
    cx->executarDireto(QStringLiteral("INSERT INTO CARTCON (CODIGO, CODCLIENTE, CODPRAZO, PERCDESC) VALUES "
                                      "('0003', '00000900', '121', 0)"));
    const struct
    {
        int vinculo;
        const char *empresa2;
        const char *primeiro, *segundo;
    } casos[] = {
        {VinculoNenhum, "02", "02/00001234-A", "02/00001234-B"},
        {VinculoNenhum, "01", "00001234-A", "00001234-B"},
        {VinculoCartaoPrazos, "02", "02/00001234-A", "02/200001234-B"},
    };
    for (const auto &caso : casos) {
        TCondicaoPagamento c = venda("100.00", QStringLiteral("121"));
        c.PAtribuiTipoPedido(QStringLiteral("56"));
        c.PAtribuiCodDocto(QStringLiteral("00001234"));
        c.PAtribuiCodEmpresa2(QLatin1String(caso.empresa2));
        c.PAtribuiTipoVinculo(caso.vinculo);
        c.PAtribuiCodVinculo(QStringLiteral("0003"));
        ASSERT_TRUE(TCondicaoPagamentoDAO(*cx).FPreparaCondicao(c));
        ASSERT_EQ(c.Parcelas().Count(), 2);
        EXPECT_EQ(c.Parcelas().FRetornaParcela(0).CodDocto, QLatin1String(caso.primeiro));
        EXPECT_EQ(c.Parcelas().FRetornaParcela(1).CodDocto, QLatin1String(caso.segundo));
    }
}

TEST_F(CondicaoPagamentoDAOTest, FinanceiraComPlanoDeFinanciamentoLoja)
{
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET HABILITACAMPOSINTEGCONDPAG = 'S'"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO FINANCEIRA (CODFINANCEIRA, CODCLIENTE, GERAREC, CODEMPRESAREC, "
                       "CONTACXFINANC, DIASCOMPENSACAO, "
                       "CODPRAZO) VALUES ('0002', '00000800', 'S', '03', '1010101', 10, '120')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, TAXARETENCAO, "
                       "NUMPARC, ENTRADA) VALUES ('0002', '05', '0001', 2.5, 3, 'S')"));
    prazo(QStringLiteral("120"), {}, {});
    cx->executarDireto(QStringLiteral(
        "UPDATE CONDPAG SET TIPOVENDA = 2, TIPOINTEGRACAO = 3, DIASCOMPENSACAO = 5 WHERE CODPRAZO = '120'"));
    TCondicaoPagamento c = venda("300.00", QString());
    c.PAtribuiTipoVinculo(VinculoFinanceira);
    c.PAtribuiCodVinculo(QStringLiteral("0002"));
    c.PAtribuiCodFormaVinculo(QStringLiteral("05"));
    c.PAtribuiCodPlanoVinculo(QStringLiteral("0001"));
    c.PAtribuiSeguro(D("10"));
    c.PAtribuiTac(D("20"));
    gera(c);
    EXPECT_EQ(c.CodEmpresa(), QStringLiteral("01")); // the finance company's branch only on its titles
    EXPECT_EQ(c.Valor(), D("330"));
    const db::Resultado r =
        cx->consultar(QStringLiteral("SELECT CODEMPRESA, CODCLIENTE, TIPODOCTO, VALORDOCTO, VALORDESC, "
                                     "DT_VENCIMENTO, CONTACXA, TIPOVINCULO, "
                                     "TAXARETENCAO FROM DOCUREC ORDER BY CODDOCTO"));
    ASSERT_EQ(r.quantidade(), 3);
    const char *vencimentos[] = {"15/01/2025", "14/02/2025", "16/03/2025"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].texto(u"CODEMPRESA"), QStringLiteral("03"));
        EXPECT_EQ(r[i].texto(u"CODCLIENTE"), QStringLiteral("00000800"));
        EXPECT_EQ(r[i].texto(u"TIPODOCTO"), QStringLiteral("FI"));
        EXPECT_EQ(r[i].decimal(u"VALORDOCTO"), D("110"));
        EXPECT_EQ(r[i].decimal(u"VALORDESC"), D("2.75"));
        EXPECT_EQ(r[i].data(u"DT_VENCIMENTO"), Dt(vencimentos[i]));
        EXPECT_EQ(r[i].texto(u"CONTACXA"), QStringLiteral("1010101"));
        EXPECT_EQ(r[i].texto(u"TIPOVINCULO"), QStringLiteral("F"));
        EXPECT_EQ(r[i].decimal(u"TAXARETENCAO"), D("2.5"));
    }
}

namespace {

// What the supplier is still owed for a document: what settlement pays.
Decimal devidoAoFornecedor(db::Conexao &cx)
{
    return cx
        .consultar(QStringLiteral("SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORDESC, 0) - "
                                  "COALESCE(VALORPAGO, 0)) AS V FROM DOCUPAG"))
        .primeira()
        .decimal(u"V");
}

} // namespace

TEST_F(CondicaoPagamentoDAOTest, PagarDescontoChegaUmaVezAoQueSeDeveAoFornecedor)
{
    prazo(QStringLiteral("020"), {30, 60});
    prazo(QStringLiteral("030"), {30, 60, 90});
    const struct
    {
        const char *nome;
        const char *prazo;
        std::vector<const char *> digitadas; // typed amounts, without a term
        const char *valor, *desconto, *devido;
        std::vector<const char *> descontos; // VALORDESC of each title
    } casos[] = {
        {"prazo de duas", "020", {}, "220.00", "20.00", "200", {"20", "0"}},
        {"sem desconto", "030", {}, "90.00", "0", "90", {"0", "0", "0"}},
        {"desconto maior que a primeira", "030", {}, "90.00", "45.00", "45", {"30", "15", "0"}},
        {"parcelas digitadas", "", {"150", "70"}, "220.00", "20.00", "200", {"20", "0"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        cx->executarDireto(QStringLiteral("DELETE FROM DOCUPAG"));
        cx->executarDireto(QStringLiteral("DELETE FROM MOVIPAG"));
        TCondicaoPagamento c = compra(caso.valor, QLatin1String(caso.prazo));
        c.PAtribuiValorDesc(D(caso.desconto));
        for (std::size_t i = 0; i < caso.digitadas.size(); ++i)
            c.Parcelas().Add({{}, {}, Dt("10/02/2025").addMonths(int(i)), D(caso.digitadas[i]), {}});
        TCondicaoPagamentoDAO(*cx).PGeraContasPagar(c);
        EXPECT_EQ(devidoAoFornecedor(*cx), D(caso.devido));
        std::vector<Decimal> obtidos, esperados;
        for (const db::Linha &l :
             cx->consultar(QStringLiteral("SELECT VALORDESC FROM DOCUPAG ORDER BY DT_VENCIMENTO")))
            obtidos.push_back(l.decimal(u"VALORDESC"));
        for (const char *d : caso.descontos)
            esperados.push_back(D(d));
        EXPECT_EQ(obtidos, esperados);
    }

    // A discount above the whole document is refused, nothing written.
    cx->executarDireto(QStringLiteral("DELETE FROM DOCUPAG"));
    TCondicaoPagamento c = compra("50.00", QStringLiteral("020"));
    c.PAtribuiValorDesc(D("60"));
    cx->iniciarTransacao();
    EXPECT_THROW(TCondicaoPagamentoDAO(*cx).PGeraContasPagar(c), shell::ErroNegocio);
    cx->desfazerTransacao();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUPAG")), 0);
}

// Instalments the caller typed beside a card, finance or term link: the link covers only what
// they leave, so the titles of the sale never add up to more than the sale.
TEST_F(CondicaoPagamentoDAOTest, ParcelasDigitadasComVinculoNaoPassamDoValorDaVenda)
{
    cx->executarDireto(QStringLiteral("INSERT INTO CARTCON (CODIGO, CODCLIENTE, CODPRAZO, PERCDESC) VALUES "
                                      "('0001', '00000900', NULL, 2)"));
    cx->executarDireto(QStringLiteral("INSERT INTO CARTCON (CODIGO, CODCLIENTE, CODPRAZO, PERCDESC) VALUES "
                                      "('0002', '00000900', '020', 0)"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO FINANCEIRA (CODFINANCEIRA, CODCLIENTE, GERAREC, DIASCOMPENSACAO) VALUES "
                       "('0001', '00000800', 'S', 30)"));
    prazo(QStringLiteral("020"), {30, 60});
    const struct
    {
        const char *nome;
        int vinculo;
        const char *codVinculo, *prazo;
        std::vector<const char *> digitadas;
        std::vector<const char *> titulos; // code suffix/amount, in code order
    } casos[] = {
        {"cartão, digitadas cobrem a venda", VinculoCartao, "0001", "", {"50", "50"}, {"A/50.00", "B/50.00"}},
        {"cartão cobre o resto", VinculoCartao, "0001", "", {"40"}, {"A/40.00", "B/60.00"}},
        {"cartão com prazo", VinculoCartao, "0002", "", {"40"}, {"A/40.00", "B/30.00", "C/30.00"}},
        {"financeira", VinculoFinanceira, "0001", "", {"25"}, {"A/25.00", "B/75.00"}},
        {"prazo da condição", VinculoNenhum, "", "020", {"20"}, {"A/20.00", "B/40.00", "C/40.00"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        cx->executarDireto(QStringLiteral("DELETE FROM DOCUREC"));
        cx->executarDireto(QStringLiteral("DELETE FROM MOVIREC"));
        TCondicaoPagamento c = venda("100.00", QLatin1String(caso.prazo));
        c.PAtribuiTipoVinculo(caso.vinculo);
        c.PAtribuiCodVinculo(QLatin1String(caso.codVinculo));
        for (std::size_t i = 0; i < caso.digitadas.size(); ++i)
            c.Parcelas().Add({{}, {}, Dt("10/02/2025").addMonths(int(i)), D(caso.digitadas[i]), {}});
        gera(c);
        QStringList obtidos, esperados;
        for (const Titulo &t : titulosReceber())
            obtidos << t.codDocto.section(QLatin1Char('-'), -1) + QLatin1Char('/') + t.valor.texto(2);
        for (const char *t : caso.titulos)
            esperados << QLatin1String(t);
        EXPECT_EQ(obtidos, esperados);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVIREC")), esperados.size());
    }

    // Typed instalments above the sale: refused, nothing written.
    cx->executarDireto(QStringLiteral("DELETE FROM DOCUREC"));
    cx->executarDireto(QStringLiteral("DELETE FROM MOVIREC"));
    for (int vinculo : {VinculoNenhum, VinculoCartao}) {
        TCondicaoPagamento c = venda("100.00", QString());
        c.PAtribuiTipoVinculo(vinculo);
        c.PAtribuiCodVinculo(QStringLiteral("0001"));
        for (int i = 0; i < 3; ++i)
            c.Parcelas().Add({{}, {}, Dt("10/02/2025").addMonths(i), D("50"), {}});
        cx->iniciarTransacao();
        try {
            TCondicaoPagamentoDAO(*cx).PGeraContasReceber(c);
            ADD_FAILURE() << vinculo;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(),
                      QStringLiteral("As parcelas somam 150,00, mais que o valor da venda (100,00). "
                                     "Não será possível gerar contas a receber."));
        }
        cx->desfazerTransacao();
    }
    EXPECT_TRUE(titulosReceber().empty());
}
