// The fuel book on a small station: branch 01 "POSTO CENTRAL" with gasoline 000045 and diesel
// 000046 in the fuel group 001, the shop product 000099 outside it; the book of 15/03/2012.
// Pages are compared byte for byte with the files in tests/dados.
#include "BasePosto.h"
#include "shell/nucleo/Mensagens.h"
#include "station/LivroLmc.h"

#include "tests/support/ConfereRecusa.h"
#include "tests/support/Golden.h"
#include "tests/support/PlanoConsulta.h"

using posto::DiaLmc;
using testeposto::BasePosto;

namespace {

const QDate k15(2012, 3, 15);

class LivroLmcTest : public BasePosto
{
protected:
    void SetUp() override
    {
        BasePosto::SetUp();
        sql("UPDATE PRODUTO SET CODGRUPO = '001' WHERE CODPROD IN ('000045', '000046')");
        sql("UPDATE PRODUTO SET CODGRUPO = '007' WHERE CODPROD = '000099'");
        sql("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('100', 'COMPRA', 'S')");
        sql("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('200', 'REMESSA', 'N')");
        opcoes.codEmpresa = S("01");
        opcoes.nomeFilial = S("POSTO CENTRAL");
        opcoes.dia = k15;
        opcoes.folhaInicial = 1;
    }

    void tanque(const QString &codigo, const char *produto = "000045", const char *empresa = "01",
                const char *ativo = "S")
    {
        cx->executar(
            S("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD, ATIVO) VALUES (:PE, :PT, :PP, :PA)"),
            {{S("PE"), QString::fromLatin1(empresa)},
             {S("PT"), codigo},
             {S("PP"), QString::fromLatin1(produto)},
             {S("PA"), QString::fromLatin1(ativo)}});
    }
    void bico(const QString &codigo, const QString &tanque, const char *empresa = "01")
    {
        cx->executar(S("INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE) VALUES (:PE, :PB, :PT)"),
                     {{S("PE"), QString::fromLatin1(empresa)}, {S("PB"), codigo}, {S("PT"), tanque}});
    }
    void medicao(const QString &tanque, const QDate &dia, const char *litros, const char *hora = "22:00",
                 const char *turno = "01", const char *empresa = "01")
    {
        cx->executar(
            S("INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO, HRMEDICAO, LTMEDICAO) "
              "VALUES (:PE, :PT, :PD, :PTU, :PH, :PL)"),
            {{S("PE"), QString::fromLatin1(empresa)},
             {S("PT"), tanque},
             {S("PD"), dia},
             {S("PTU"), QString::fromLatin1(turno)},
             {S("PH"), QString::fromLatin1(hora)},
             {S("PL"), D(litros)}});
    }
    void entrada(const char *nf, const QDate &dia, const char *litros, const char *oper = "100",
                 const char *produto = "000045", const char *grade = "0102", const char *empresa = "01")
    {
        const QString fornec = S("000001");
        cx->executar(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA) VALUES "
                       "(:PE, :PF, :PN, :PO, :PD)"),
                     {{S("PE"), QString::fromLatin1(empresa)},
                      {S("PF"), fornec},
                      {S("PN"), QString::fromLatin1(nf)},
                      {S("PO"), QString::fromLatin1(oper)},
                      {S("PD"), dia}});
        cx->executar(S("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE) "
                       "VALUES (:PE, :PF, :PN, :PP, :PG, :PQ)"),
                     {{S("PE"), QString::fromLatin1(empresa)},
                      {S("PF"), fornec},
                      {S("PN"), QString::fromLatin1(nf)},
                      {S("PP"), QString::fromLatin1(produto)},
                      {S("PG"), QString::fromLatin1(grade)},
                      {S("PQ"), D(litros)}});
    }
    // A shift's closing header, once per branch, day and shift.
    void fechamento(const QDate &dia, const char *turno, const char *numOrd, const char *empresa = "01")
    {
        cx->executar(
            S("INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, NUMORD) VALUES (:PE, :PD, :PT, :PN)"),
            {{S("PE"), QString::fromLatin1(empresa)},
             {S("PD"), dia},
             {S("PT"), QString::fromLatin1(turno)},
             {S("PN"), QString::fromLatin1(numOrd)}});
    }
    void fechaBico(const QDate &dia, const char *turno, const QString &bico, const char *inicial,
                   const char *final, const char *saida, const char *afericao = "0",
                   const char *preco = "5.899", const char *desconto = "0", const char *empresa = "01")
    {
        cx->executar(
            S("INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, AFERICAO, "
              "SAIDA, PRECOBOMBA, VLRDESC) VALUES (:PE, :PD, :PT, :PB, :PI, :PF, :PA, :PS, :PP, :PV)"),
            {{S("PE"), QString::fromLatin1(empresa)},
             {S("PD"), dia},
             {S("PT"), QString::fromLatin1(turno)},
             {S("PB"), bico},
             {S("PI"), D(inicial)},
             {S("PF"), D(final)},
             {S("PA"), D(afericao)},
             {S("PS"), D(saida)},
             {S("PP"), D(preco)},
             {S("PV"), D(desconto)}});
    }

    // The day of the balance example: 100 measured the day before, 50 received, 60 sold, 89.5
    // measured at the end of the day.
    void preparaDiaExemplo()
    {
        tanque(S("01/02"));
        bico(S("01/01"), S("01/02"));
        medicao(S("01/02"), k15.addDays(-3), "300");
        medicao(S("01/02"), k15.addDays(-1), "120", "06:00", "02");
        medicao(S("01/02"), k15.addDays(-1), "100", "22:00");
        medicao(S("01/02"), k15, "89.5");
        entrada("4711", k15, "50");
        entrada("4712", k15, "999", "200");           // the operation moves no stock
        entrada("4713", k15.addDays(1), "999");       // another day
        entrada("4714", k15, "999", "100", "000046"); // another fuel
        fechamento(k15, "01", "0000000001");
        fechaBico(k15, "01", S("01/01"), "1000", "1060", "60", "0", "5.899", "1.50");
    }

    DiaLmc dia(const char *produto = "000045")
    {
        const auto d = posto::FCarregaDiaLmc(*cx, opcoes, {QString::fromLatin1(produto), S("GASOLINA")});
        EXPECT_TRUE(d.has_value());
        return d.value_or(DiaLmc{});
    }

    // The book through the engine's preview, as the pages' lines; `texto` gets the whole output.
    std::vector<QStringList> imprime(const std::vector<posto::ProdutoLmc> &produtos,
                                     QByteArray *texto = nullptr)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        posto::PPreparaLmc(pf);
        EXPECT_TRUE(pf.FIniciaImpressao());
        posto::PEscreveLmc(pf, *cx, opcoes, produtos);
        pf.PFinaliza();
        if (texto)
            *texto = pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
        // A page starts at the rule with the branch name; a long page runs past the engine's
        // page length without the blank lines a short one is filled with.
        std::vector<QStringList> paginas;
        for (const QString &l : pf.textoPreview()) {
            if (l.startsWith(QLatin1Char('.')) && l.contains(opcoes.nomeFilial))
                paginas.emplace_back();
            if (!l.isEmpty() && !paginas.empty())
                paginas.back() << l;
        }
        return paginas;
    }

    // The first line of a page holding `contem`.
    static QString linha(const QStringList &pagina, const QString &contem)
    {
        for (const QString &l : pagina)
            if (l.contains(contem))
                return l;
        return {};
    }

    posto::OpcoesLmc opcoes;
};

} // namespace

TEST_F(LivroLmcTest, DiaDoExemploFechaOsEstoques)
{
    preparaDiaExemplo();
    shell::MensageiroGravador gravador;
    const DiaLmc d = dia();
    EXPECT_TRUE(gravador.textos().isEmpty());
    ASSERT_EQ(d.tanques.size(), 1u);
    EXPECT_EQ(d.tanques[0].abertura, D("100")); // the latest time of the latest earlier day
    EXPECT_EQ(d.recebido, D("50"));
    EXPECT_EQ(d.disponivel(), D("150"));
    EXPECT_EQ(d.vendido, D("60"));
    EXPECT_EQ(d.estoqueEscritural(), D("90"));
    EXPECT_EQ(d.fechamentoTotal, D("89.5"));
    EXPECT_EQ(d.perdasSobras(), D("-0.5"));
    EXPECT_EQ(d.valorDia, D("353.94"));
    EXPECT_EQ(d.descontosDia, D("1.50"));
    ASSERT_EQ(d.entradas.size(), 1u);
    EXPECT_EQ(d.entradas[0].numeroNf, S("4711"));
}

TEST_F(LivroLmcTest, PaginasComESemDescontos)
{
    preparaDiaExemplo();
    opcoes.folhaInicial = 7;
    opcoes.observacoes = QStringList{S("CONFERIDO PELO GERENTE"), S("SEGUNDA LINHA")};
    const struct
    {
        bool descontos;
        const char *arquivo;
    } casos[] = {{true, "lmc_com_descontos.txt"}, {false, "lmc_sem_descontos.txt"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        opcoes.descontos = c.descontos;
        QByteArray texto;
        const auto paginas = imprime({{S("000045"), S("GASOLINA COMUM")}}, &texto);
        comparaComDados(QString::fromLatin1(c.arquivo), texto);
        ASSERT_EQ(paginas.size(), 1u);
        const QStringList &p = paginas[0];
        for (const QString &l : p)
            EXPECT_EQ(l.size(), posto::kLarguraLinhaLmc) << l.toStdString();
        // The branch name centred in the first rule: A = Trunc((128 - 13) / 2) = 57.
        EXPECT_EQ(p[0].indexOf(S("POSTO CENTRAL")), 57 + 2);
        EXPECT_TRUE(p[1].contains(S("Fl.Nr.: 007")));
        EXPECT_TRUE(linha(p, S("VOLUME DISPONIVEL")).contains(S("    150,000")));
        EXPECT_TRUE(linha(p, S("ESTQ. ESCRITUR")).contains(S("     90,000")));
        EXPECT_TRUE(linha(p, S("PERDAS/SOBRAS")).contains(S("     -0,500")));
        EXPECT_EQ(linha(p, S("TOTAL DE DESCONTOS")).isEmpty(), !c.descontos);
    }
}

TEST_F(LivroLmcTest, OnzeTanquesDuasPaginasComOsTotaisDoProduto)
{
    for (int t = 1; t <= 12; ++t) {
        const QString codigo = QStringLiteral("01/%1").arg(t, 2, 10, QLatin1Char('0'));
        tanque(codigo, "000045", "01", t == 12 ? "N" : "S"); // the twelfth is inactive
        bico(QStringLiteral("%1/01").arg(t, 2, 10, QLatin1Char('0')), codigo);
        medicao(codigo, k15.addDays(-1), "1000");
        medicao(codigo, k15, "900");
    }
    entrada("10", k15, "500");
    fechamento(k15, "01", "0000000001");
    for (int t = 1; t <= 12; ++t)
        fechaBico(k15, "01", QStringLiteral("%1/01").arg(t, 2, 10, QLatin1Char('0')), "0", "100", "100");
    opcoes.folhaInicial = 41;

    QByteArray texto;
    const auto paginas = imprime(posto::FProdutosLmc(*cx, S("45"), {}), &texto);
    comparaComDados(S("lmc_onze_tanques.txt"), texto);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_TRUE(paginas[0][1].contains(S("Fl.Nr.: 041")));
    EXPECT_TRUE(paginas[1][1].contains(S("Fl.Nr.: 042")));
    // The second page: tanks 10 and 11, then seven empty columns.
    const QString empty = S("|") + QString(11, QLatin1Char('-'));
    EXPECT_TRUE(paginas[1][5].startsWith(S("| |   01/10   |   01/11   ") + empty.repeated(7) + S("|")));
    EXPECT_TRUE(paginas[1][6].startsWith(S("| |   1000,000|   1000,000") + empty.repeated(7)));
    // Both pages carry the product's figures (eleven tanks, twelve nozzles), and they balance:
    // 11000 + 500 - 1200 = 10300 book stock against 9900 measured.
    for (const QStringList &p : paginas) {
        for (const QString &l : p)
            EXPECT_EQ(l.size(), posto::kLarguraLinhaLmc) << l.toStdString();
        EXPECT_TRUE(p[6].endsWith(S("|     11000,000     |")));
        EXPECT_TRUE(linha(p, S("VOLUME DISPONIVEL")).contains(S("  11500,000")));
        EXPECT_TRUE(linha(p, S("VENDAS NO DIA....")).contains(S("   1200,000")));
        EXPECT_TRUE(linha(p, S("ESTQ. ESCRITUR")).contains(S("  10300,000")));
        EXPECT_TRUE(linha(p, S("ESTQ. FECHAM")).contains(S("   9900,000")));
        EXPECT_TRUE(linha(p, S("PERDAS/SOBRAS")).contains(S("   -400,000")));
        EXPECT_TRUE(linha(p, S("| | FISICO")).endsWith(S("|        9900,000  |")));
        EXPECT_FALSE(p[5].contains(S("01/12"))); // the inactive tank has no column
    }
}

TEST_F(LivroLmcTest, BicoFechadoEmTresTurnos)
{
    preparaDiaExemplo();
    // The closing number orders the shifts, not their codes.
    fechamento(k15, "02", "0000000003");
    fechamento(k15, "03", "0000000002");
    fechaBico(k15, "03", S("01/01"), "1060", "1075", "14", "1");
    fechaBico(k15, "02", S("01/01"), "1075", "1100", "23", "2");
    fechaBico(k15, "02", S("01/02"), "10", "10", "0"); // no sale, no calibration: not listed
    bico(S("01/02"), S("01/02"));
    const DiaLmc d = dia();
    ASSERT_EQ(d.bicos.size(), 1u);
    EXPECT_EQ(d.bicos[0].abertura, D("1000"));
    EXPECT_EQ(d.bicos[0].fechamento, D("1100"));
    EXPECT_EQ(d.bicos[0].afericoes, D("3"));
    EXPECT_EQ(d.bicos[0].vendas, D("97"));
    EXPECT_EQ(d.vendido, D("97"));
}

TEST_F(LivroLmcTest, ListaDeVendasJuntaOsFechamentosIguais)
{
    tanque(S("01/02"));
    bico(S("01/01"), S("01/02"));
    bico(S("01/02"), S("01/02"));
    medicao(S("01/02"), k15, "10");
    for (const char *t : {"01", "02", "03"})
        fechamento(k15, t, t);
    fechaBico(k15, "01", S("01/01"), "0", "10", "10", "0", "5.899");
    fechaBico(k15, "02", S("01/01"), "10", "20", "10", "0", "5.899");
    fechaBico(k15, "03", S("01/01"), "20", "30", "10", "0", "5.999");
    fechaBico(k15, "01", S("01/02"), "0", "3.333", "3.333", "0", "3.333");
    const DiaLmc d = dia();
    ASSERT_EQ(d.vendas.size(), 3u);
    EXPECT_EQ(d.vendas[0].litros, D("20"));
    EXPECT_EQ(d.vendas[0].total, D("117.98"));
    EXPECT_EQ(d.vendas[1].preco, D("5.999"));
    EXPECT_EQ(d.vendas[2].codBico, S("01/02"));
    // 117.98 + 59.99 + 11.108889 cut to cents; the day's value the same way.
    EXPECT_EQ(d.valorTotalVendas(), D("189.07"));
    EXPECT_EQ(d.valorDia, D("189.07"));
}

TEST_F(LivroLmcTest, ValorDoMesAteODiaOuOMesTodo)
{
    tanque(S("01/02"));
    bico(S("01/01"), S("01/02"));
    medicao(S("01/02"), k15, "10");
    const struct
    {
        QDate dia;
        const char *saida;
    } fechamentos[] = {{QDate(2012, 2, 29), "1000"},
                       {QDate(2012, 3, 1), "1"},
                       {k15, "2"},
                       {QDate(2012, 3, 31), "4"},
                       {QDate(2012, 4, 1), "1000"}};
    for (const auto &f : fechamentos) {
        fechamento(f.dia, "01", "1");
        fechaBico(f.dia, "01", S("01/01"), "0", f.saida, f.saida, "0", "1");
    }
    fechaBico(QDate(2012, 3, 10), "01", S("01/01"), "0", "0", "0", "5");  // a calibration only
    fechaBico(k15, "01", S("01/01"), "0", "8", "8", "0", "1", "0", "02"); // another branch
    const struct
    {
        bool mesTodo;
        const char *valor;
    } casos[] = {{false, "3"}, {true, "7"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mesTodo);
        opcoes.mesTodo = c.mesTodo;
        EXPECT_EQ(dia().valorMes, D(c.valor));
    }
}

TEST_F(LivroLmcTest, SoOsTanquesEBicosDaFilial)
{
    preparaDiaExemplo();
    // Branch 02 has a tank of the same fuel, measured, and a nozzle of the same code on it.
    tanque(S("02/09"), "000045", "02");
    medicao(S("02/09"), k15, "5000", "22:00", "01", "02");
    bico(S("01/01"), S("02/09"), "02");
    fechamento(k15, "01", "1", "02");
    fechaBico(k15, "01", S("01/01"), "0", "700", "700", "0", "5.899", "0", "02");
    entrada("999", k15, "700", "100", "000045", "0209", "02");
    shell::MensageiroGravador gravador;
    const DiaLmc d = dia();
    ASSERT_EQ(d.tanques.size(), 1u);
    EXPECT_EQ(d.tanques[0].codTanque, S("01/02"));
    EXPECT_EQ(d.fechamentoTotal, D("89.5"));
    EXPECT_EQ(d.vendido, D("60"));
    EXPECT_EQ(d.recebido, D("50"));
    ASSERT_EQ(d.vendas.size(), 1u);
    EXPECT_TRUE(gravador.textos().isEmpty());
}

TEST_F(LivroLmcTest, TanqueSemMedicaoAvisaEContaZero)
{
    tanque(S("01/02"));
    tanque(S("01/03"));
    medicao(S("01/02"), k15.addDays(-1), "100");
    medicao(S("01/02"), k15.addDays(1), "77"); // the day after does not count
    shell::MensageiroGravador gravador;
    const DiaLmc d = dia();
    // No earlier measurement of 01/03: an opening of 0 without a message.
    QStringList avisos;
    for (const shell::Aviso &a : d.avisos) {
        avisos << a.texto;
        EXPECT_EQ(a.tipo, shell::TipoMensagem::Informacao);
        EXPECT_EQ(a.titulo, S("Informação"));
    }
    EXPECT_EQ(avisos,
              (QStringList{S("Atenção!\rNão foi encontrado a medição física do tanque 01/02 desta data."),
                           S("Atenção!\rNão foi encontrado a medição física do tanque 01/03 desta data.")}));
    // The reading shows nothing: the form shows the warnings once the book is written.
    EXPECT_TRUE(gravador.textos().isEmpty());
    impressao::TPrintFast pf;
    pf.Preview = true;
    posto::PPreparaLmc(pf);
    ASSERT_TRUE(pf.FIniciaImpressao());
    const auto r = posto::PEscreveLmc(pf, *cx, opcoes, {{S("000045"), S("GASOLINA")}});
    ASSERT_EQ(r.avisos.size(), 2u);
    EXPECT_EQ(r.avisos[1].texto, d.avisos[1].texto);
    EXPECT_TRUE(gravador.textos().isEmpty());
    ASSERT_EQ(d.tanques.size(), 2u);
    EXPECT_EQ(d.tanques[0].fechamento, D("0"));
    EXPECT_EQ(d.tanques[1].abertura, D("0"));
    EXPECT_EQ(d.aberturaTotal, D("100"));
}

TEST_F(LivroLmcTest, ProdutosDoLivro)
{
    sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000044', 'ETANOL', '001', 0)");
    const auto todos = posto::FProdutosLmc(*cx, S("  "), S("001"));
    ASSERT_EQ(todos.size(), 3u);
    EXPECT_EQ(todos[0].codProd, S("000044"));
    EXPECT_EQ(todos[2].codProd, S("000046"));
    ASSERT_EQ(posto::FProdutosLmc(*cx, S("46"), S("001")).size(), 1u);
    EXPECT_TRUE(posto::FProdutosLmc(*cx, S("777"), S("001")).empty());

    const struct
    {
        const char *digitado, *codigo, *descricao, *erro;
    } casos[] = {
        {"45", "000045", "GASOLINA", ""},
        {"000046", "000046", "DIESEL", ""},
        {"99", "000099", "", "O relatório é só para produtos do grupo de combustíveis !"},
        {"123", "000123", "", "Produto não cadastrado !"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        const auto r = posto::FConfereProdutoLmc(*cx, QString::fromLatin1(c.digitado));
        EXPECT_EQ(r.codProd, QString::fromLatin1(c.codigo));
        EXPECT_EQ(r.descricao, QString::fromLatin1(c.descricao));
        teste::confereRecusa(r, {c.erro, shell::TipoMensagem::Informacao, "Informação", "CodProd", true});
    }
    for (const int folha : {0, -3, 1}) {
        SCOPED_TRACE(folha);
        teste::confereRecusa(posto::FConfereFolhaInicialLmc(folha),
                             {folha > 0 ? "" : "O folha inicial não pode ser menor ou igual a zero.",
                              shell::TipoMensagem::Aviso, "Aviso", "FolhaInicial"});
    }
}

TEST_F(LivroLmcTest, VariosProdutosEmOrdemComFolhasSeguidas)
{
    preparaDiaExemplo();
    tanque(S("02/03"), "000046");
    medicao(S("02/03"), k15, "10");
    tanque(S("03/04"), "000099"); // not a fuel: not in the book
    const auto paginas = imprime(posto::FProdutosLmc(*cx, {}, S("001")));
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_TRUE(paginas[0][2].contains(S("GASOLINA")));
    EXPECT_TRUE(paginas[0][1].contains(S("Fl.Nr.: 001")));
    EXPECT_TRUE(paginas[1][2].contains(S("DIESEL")));
    EXPECT_TRUE(paginas[1][1].contains(S("Fl.Nr.: 002")));
}

TEST_F(LivroLmcTest, ParadaParaNaHora)
{
    preparaDiaExemplo();
    tanque(S("02/03"), "000046");
    int passos = 0;
    impressao::TPrintFast pf;
    pf.Preview = true;
    posto::PPreparaLmc(pf);
    ASSERT_TRUE(pf.FIniciaImpressao());
    const auto r = posto::PEscreveLmc(
        pf, *cx, opcoes, posto::FProdutosLmc(*cx, {}, S("001")), [&] { return passos >= 3; },
        [&] { ++passos; });
    EXPECT_TRUE(r.interrompido);
    EXPECT_EQ(passos, 3); // the tank, the entry, the nozzle row: nothing printed
    EXPECT_EQ(r.paginas, 0);
    EXPECT_TRUE(pf.textoPreview().isEmpty());
}

// With a year of closings behind the day, the day's closings and the month's value still reach
// FECHAMI by the day or by the nozzle and date range, never by every closing of the nozzle.
TEST_F(LivroLmcTest, FechamentosPorDataComHistorico)
{
    tanque(S("01/01"));
    tanque(S("02/02"), "000046");
    bico(S("01/01"), S("01/01"));
    bico(S("01/02"), S("01/01"));
    bico(S("02/03"), S("02/02"));
    sql("EXECUTE BLOCK AS DECLARE D DATE = DATE '2011-03-01'; DECLARE S INTEGER; BEGIN "
        "WHILE (D < DATE '2012-03-31') DO BEGIN S = 1; WHILE (S <= 3) DO BEGIN "
        "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, SAIDA, PRECOBOMBA, AFERICAO) "
        "SELECT '01', :D, LPAD(:S, 2, '0'), CODBICO, 100, 5, 0 FROM BOMBAS; S = S + 1; END D = D + 1; END "
        "END");
    for (const QString &sqlLido : {posto::FSqlFechamentosDiaLmc(), posto::FSqlValorMesLmc()}) {
        const QString plano = teste::planoConsulta(banco.parametros(), sqlLido);
        SCOPED_TRACE(plano.toStdString());
        EXPECT_TRUE(plano.contains(QLatin1String("I INDEX (PK_FECHAMI)")) ||
                    plano.contains(QLatin1String("I INDEX (FECHAMI_BICO_DATA)")));
        EXPECT_FALSE(plano.contains(QLatin1String("NATURAL")));
    }
}
