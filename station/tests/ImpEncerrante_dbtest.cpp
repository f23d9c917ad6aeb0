// The closing printouts on one fixture station: gasoline tank 01/02 with nozzles 01/01 and 01/02,
// diesel tank 02/03 with nozzle 02/03; shift 01 MANHA opened on 15/03/2012 for attendants 0001
// (ANA) and 0002 (BETO). Pages are compared byte for byte with the files in tests/dados.
#include "BaseEncerramento.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "station/ComparaEncerra.h"
#include "station/Encerrantes.h"
#include "station/ImpEncerrante.h"
#include "station/tests/support/TurnoTeste.h"

#include "tests/support/ConfereRecusa.h"
#include "tests/support/Golden.h"

#include <QRegularExpression>

using namespace testeposto;

namespace {

class ImpEncerranteTest : public BaseEncerramento
{
protected:
    void antesDoTurno() override
    {
        sql("UPDATE BOMBAS SET DESCRICAO = 'BICO DIESEL S10 ILHA DOIS LADO' WHERE CODBICO = '02/03'");
    }

    QByteArray pagina(const std::function<void(impressao::TPrintFast &)> &prepara,
                      const std::function<void(impressao::TPrintFast &)> &escreve)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.relogio = [] { return QDateTime(QDate(2012, 3, 15), QTime(14, 30)); };
        prepara(pf);
        EXPECT_TRUE(pf.FIniciaImpressao());
        escreve(pf);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }

    void leitura(const QString &controle, const char *bico, const char *ini, const char *fim,
                 const char *hora)
    {
        cx->executar(
            QStringLiteral("INSERT INTO MVENCERRANTES (CODEMPRESA, CODTURNO, CODBICO, ENCERRANTEINI, "
                           "ENCERRANTEFIM, SAIDA, DATALEITURA, HORALEITURA) VALUES ('01', :PT, :PB, "
                           ":PI, :PF, :PS, '2012-03-15', :PH)"),
            {{S("PT"), controle},
             {S("PB"), QString::fromLatin1(bico)},
             {S("PI"), D(ini)},
             {S("PF"), D(fim)},
             {S("PS"), D(fim) - D(ini)},
             {S("PH"), QString::fromLatin1(hora)}});
    }
};

} // namespace

// --- Automatic readings ---

TEST_F(ImpEncerranteTest, LeiturasAutomaticasDosControlesDoTurnoPorBico)
{
    leitura(controles.at(1), "02/03", "1000", "1085.5", "14:05:00");
    leitura(controles.at(0), "01/02", "1000", "12345678.125", "13:58:10");
    leitura(controles.at(0), "01/01", "1000", "1040", "13:58:00");
    leitura(controles.at(0), "09/09", "1", "2", "13:00:00"); // nozzle no longer registered
    leitura(S("\"OUTRO\""), "01/01", "5", "6", "12:00:00");  // another shift's control
    sql("INSERT INTO MVENCERRANTES (CODEMPRESA, CODTURNO, CODBICO, ENCERRANTEINI) VALUES ('02', 'X', "
        "'01/01', 1)");
    const auto lidas = posto::FLeiturasAutomaticas(*cx, S("01"), controles);
    ASSERT_EQ(lidas.size(), 3u);
    EXPECT_EQ(lidas.front().codBico, S("01/01"));
    EXPECT_EQ(lidas.back().codBico, S("02/03"));

    const QByteArray texto = pagina(
        [](impressao::TPrintFast &pf) {
            posto::PPreparaEncerrantesAutomaticos(pf, S("POSTO CENTRAL"), S("CorvanePosto"));
        },
        [&](impressao::TPrintFast &pf) {
            posto::PEscreveEncerrantesAutomaticos(pf, lidas, S("15/03/2012"), S("01"), S("MANHA"));
        });
    comparaComDados(S("encerrantes_automaticos.txt"), texto);
    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    // The heading's time is the lowest nozzle's; every row is as wide as the heading.
    EXPECT_TRUE(linhas.contains(S("DATA/HORA DE LEITURA DOS ENCERRANTES: 15/03/2012 13:58:00h")));
    const int cabecalho = int(linhas.indexOf(
        S("BICO    PRODUTO                            INICIAL          FINAL              SAIDA")));
    ASSERT_GE(cabecalho, 0);
    for (int i = cabecalho + 2; i < cabecalho + 5; ++i)
        EXPECT_EQ(linhas.at(i).size(), 84) << linhas.at(i).toStdString();
    EXPECT_TRUE(linhas.at(cabecalho + 4).startsWith(S("02/03   BICO DIESEL S10 ILHA DOIS L ")));
}

TEST_F(ImpEncerranteTest, SemLeituraAutomaticaSoAvisa)
{
    leitura(controles.at(0), "09/09", "1", "2", "13:00:00");
    shell::MensageiroGravador gravador;
    const auto lidas = posto::FLeiturasAutomaticas(*cx, S("01"), controles);
    const shell::Recusa r = posto::FHaLeiturasAutomaticas(lidas);
    EXPECT_EQ(r.texto, S("Não houve leitura automatica de encerrantes neste turno!"));
    EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(r.titulo, S("Informação"));
    EXPECT_TRUE(gravador.textos().isEmpty());
    EXPECT_TRUE(posto::FHaLeiturasAutomaticas({posto::LeituraAutomatica{}}).aceita());
    // No control: no statement error, nothing read.
    EXPECT_TRUE(posto::FLeiturasAutomaticas(*cx, S("01"), {}).empty());
}

// --- Closing report ---

namespace {

class RelatorioEncerranteTest : public ImpEncerranteTest
{
protected:
    // The fixture closing: ANA sells gasoline on both nozzles, BETO diesel and own consumption; a
    // cancelled coupon of BETO counts nowhere. Saved, its time fixed, and read back as stored.
    posto::Encerramento encerrado()
    {
        turnos->cupom(cupomDe(0, kB1, "30"));
        turnos->cupom(cupomDe(0, kB2, "10"));
        turnos->cupom(cupomDe(1, kB3, "10"));
        auto consumo = cupomDe(1, kB1, "6");
        consumo.dinheiro = D("0");
        consumo.consumoProprio = D("30.00");
        turnos->cupom(consumo);
        auto cancelado = cupomDe(1, kB3, "50");
        cancelado.cancelado = S("S");
        turnos->cupom(cancelado);
        turnos->suprimento(controles.at(0), D("50"));
        turnos->sangria(controles.at(0), D("100"));
        auto inicio = posto::FIniciaEncerramento(*cx, S("01"), S("01"), k15, k15, parametros());
        EXPECT_TRUE(inicio.aceita()) << inicio.texto.toStdString();
        posto::PGravaEncerrante(*cx, sessao, inicio.encerramento, parametros());
        sql("UPDATE FECHAMC SET HRENCERRA = '14:05:00'");
        sql("UPDATE MVTURNO SET HRFECHAMENTO = '14:05:00' WHERE STATUS = 'S'");
        auto lido = posto::FCarregaEncerramento(*cx, S("01"), S("01"), k15, parametros());
        EXPECT_TRUE(lido.aceita()) << lido.texto.toStdString();
        return lido.encerramento;
    }
    QByteArray relatorio(const posto::Encerramento &e, const posto::OpcoesImpEncerrante &o)
    {
        return pagina(
            [](impressao::TPrintFast &pf) {
                posto::PPreparaRelatorioEncerrante(pf, S("POSTO CENTRAL"), S("CorvanePosto"));
            },
            [&](impressao::TPrintFast &pf) { posto::PEscreveEncerrante(pf, *cx, e, parametros(), o); });
    }
    // The analytic part of the closing started now (not saved), as its page prints it.
    void analiticoDoInicio(QByteArray &texto)
    {
        auto inicio = posto::FIniciaEncerramento(*cx, S("01"), S("01"), k15, k15, parametros());
        ASSERT_TRUE(inicio.aceita()) << inicio.texto.toStdString();
        const posto::Encerramento e = inicio.encerramento;
        texto = pagina(
            [](impressao::TPrintFast &pf) {
                posto::PPreparaRelatorioEncerrante(pf, S("POSTO CENTRAL"), S("CorvanePosto"));
            },
            [&](impressao::TPrintFast &pf) { posto::PEscreveAnalitico(pf, *cx, e); });
    }
    static Decimal valorDe(const QStringList &linhas, const QString &rotulo, int ocorrencia = 0)
    {
        for (const QString &l : linhas)
            if (l.startsWith(rotulo) && ocorrencia-- == 0)
                return shell::FTextoParaValor(l.mid(rotulo.size()).trimmed());
        ADD_FAILURE() << "sem " << rotulo.toStdString();
        return {};
    }
};

} // namespace

TEST_F(RelatorioEncerranteTest, GeralEDoisCaixasNumSoTrabalho)
{
    const posto::Encerramento e = encerrado();
    posto::OpcoesImpEncerrante ambos;
    ambos.ambos = true;
    const QByteArray texto = relatorio(e, ambos);
    comparaComDados(S("encerrante_geral_e_caixas.txt"), texto);
    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.filter(S("BOMBAS/BICOS")).size(), 1);
    EXPECT_EQ(linhas.filter(S("FRENTISTA/VENDEDOR: ")),
              (QStringList{S("FRENTISTA/VENDEDOR: 0001 ANA"), S("FRENTISTA/VENDEDOR: 0002 BETO")}));
    // The general sub-total is lines 13 to 20; own consumption shows as line 31.
    EXPECT_EQ(valorDe(linhas, S("   SUB-TOTAL..................: ")),
              valorDe(linhas, S("(+)TOTAL MOVIMENTO TURNO......: ")) +
                  valorDe(linhas, S("(+)SUPRIMENTO.................: ")));
    EXPECT_EQ(valorDe(linhas, S("CONSUMO PROPRIO...............: ")), D("30.00"));
    // Per cashier: M = S + 14..20 - 22..24 - own consumption, and the difference is total - M.
    const struct
    {
        Decimal s, consumo;
    } caixas[] = {{D("205.00"), D("0")}, {D("70.00"), D("30.00")}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Decimal m = valorDe(linhas, S("(+)TOTAL DO MOVIMENTO......: "), i);
        const Decimal mais = valorDe(linhas, S("(+)SUPRIMENTO..............: "), i);
        const Decimal menos = valorDe(linhas, S("(-)SANGRIA.................: "), i);
        EXPECT_EQ(valorDe(linhas, S("(+)TOTAL VENDA FRENTISTA...: "), i), caixas[i].s - caixas[i].consumo);
        EXPECT_EQ(m, caixas[i].s + mais - menos - caixas[i].consumo);
        EXPECT_EQ(valorDe(linhas, S("DIFERENCA..................: "), i),
                  valorDe(linhas, S("(-)TOTAL DO CAIXA..........: "), i) - m);
    }
    // Printing reads only: the closing is as it was loaded.
    EXPECT_EQ(
        e.totais.movimento,
        posto::FCarregaEncerramento(*cx, S("01"), S("01"), k15, parametros()).encerramento.totais.movimento);
}

TEST_F(RelatorioEncerranteTest, OpcoesEscolhemAsPartes)
{
    const posto::Encerramento e = encerrado();
    posto::OpcoesImpEncerrante porCaixa, retornar;
    porCaixa.porCaixa = true;
    const QStringList soCaixas = QString::fromUtf8(relatorio(e, porCaixa)).split(QLatin1Char('\n'));
    EXPECT_TRUE(soCaixas.filter(S("BOMBAS/BICOS")).isEmpty());
    EXPECT_EQ(soCaixas.filter(S("FRENTISTA/VENDEDOR: ")).size(), 2);
    // Each cashier section ends its page: the second starts on page 2.
    EXPECT_EQ(soCaixas.filter(S("Página: 0002")).size(), 1);
    const QStringList geral = QString::fromUtf8(relatorio(e, retornar)).split(QLatin1Char('\n'));
    EXPECT_EQ(geral.filter(S("BOMBAS/BICOS")).size(), 1);
    EXPECT_TRUE(geral.filter(S("FRENTISTA/VENDEDOR: ")).isEmpty());
}

TEST_F(RelatorioEncerranteTest, SemCaixasDoEncerramentoNaoHaSecoes)
{
    posto::Encerramento e = encerrado();
    // The openings no longer carry the closing's time: no control, no cashier section, no error.
    sql("UPDATE MVTURNO SET HRFECHAMENTO = '23:59:59'");
    EXPECT_TRUE(posto::FCaixasEncerramento(*cx, e).empty());
    posto::OpcoesImpEncerrante ambos;
    ambos.ambos = true;
    const QStringList linhas = QString::fromUtf8(relatorio(e, ambos)).split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.filter(S("BOMBAS/BICOS")).size(), 1);
    EXPECT_TRUE(linhas.filter(S("FRENTISTA/VENDEDOR: ")).isEmpty());
}

TEST(VendaCaixa, PrecoUnitarioSemLitrosEZero)
{
    const struct
    {
        const char *litros, *desconto, *total, *unitario;
    } casos[] = {{"10", "1", "49", "5"}, {"0", "0", "0", "0"}, {"0", "2", "10", "0"}};
    for (const auto &c : casos) {
        posto::VendaCaixa v{S("000045"), S("GASOLINA"), D(c.litros), D(c.desconto), D(c.total)};
        EXPECT_EQ(v.vlrUnit(), D(c.unitario)) << c.litros;
    }
}

// --- Comparison of sales and the closing ---

namespace {

QStringList diferencasBicos(const posto::ComparacaoEncerrante &c)
{
    QStringList r;
    for (int i = 0; i < int(c.vendaBicos.size()); ++i) {
        const auto d = posto::FDiferencaBico(c, i);
        r << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(c.vendaBicos[std::size_t(i)].codBico, d.inicial.texto(3), d.final.texto(3),
                      d.afericao.texto(3), d.saida.texto(3));
    }
    return r;
}

} // namespace

TEST_F(RelatorioEncerranteTest, ComparacaoDeUmEncerramentoLimpoNaoTemDiferencas)
{
    const posto::Encerramento e = encerrado();
    EXPECT_EQ(posto::FTituloCompara(k15),
              S("Comparação entre os dados da Venda e o Encerrante de : 15/03/2012"));
    // Another branch's coupon under the same PDV and control counts nowhere.
    teste::CupomTurno outra = cupomDe(0, kB1, "50");
    teste::ConstrutorTurno(*cx, S("02")).cupom(outra);
    // A later closing moved the readings on: this one still shows its own Inicial.
    sql("UPDATE BOMBAS SET ENCERRANTEINI = 5000");
    const auto c = posto::FComparaEncerramento(*cx, e, parametros());
    ASSERT_EQ(c.vendaBicos.size(), 3u);
    EXPECT_EQ(c.vendaBicos[0].inicial, D("1000"));
    EXPECT_EQ(c.vendaBicos[0].final, D("1036")); // the cancelled coupon's 50 L count nowhere
    EXPECT_EQ(diferencasBicos(c),
              (QStringList{S("01/01 0.000 0.000 0.000 0.000"), S("01/02 0.000 0.000 0.000 0.000"),
                           S("02/03 0.000 0.000 0.000 0.000")}));
    ASSERT_EQ(c.vendaProdutos.size(), 2u);
    ASSERT_EQ(c.encProdutos.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.vendaProdutos[std::size_t(i)].codGrade, c.encProdutos[std::size_t(i)].codGrade);
        const auto d = posto::FDiferencaProduto(c, i);
        EXPECT_EQ(d.quantidade, D("0"));
    }
    EXPECT_EQ(c.encProdutos[0].tanque, S("01/02"));
    // The agreement total is on both sides of the cash page.
    EXPECT_EQ(c.venda.notinhas, c.encerrante.notinhas);
}

TEST_F(RelatorioEncerranteTest, ComparacaoCasosDeBordaDoLadoDaVenda)
{
    const posto::Encerramento e = encerrado();
    // Diesel recorded by the closing but without coupons: a sales row of zeros on the same row.
    sql("UPDATE ENCERRA SET CANCELADO = 'S' WHERE CONTROLE = (SELECT FIRST 1 ENCERRA.CONTROLE FROM ENCERRA "
        "JOIN VENDPDV ON VENDPDV.PDV = ENCERRA.PDV AND VENDPDV.CUPOM = ENCERRA.CUPOM WHERE VENDPDV.CODBICO = "
        "'02/03') AND CUPOM IN (SELECT CUPOM FROM VENDPDV WHERE CODBICO = '02/03')");
    // A rollover past VIRABOMBA, and a nozzle registered after the closing.
    sql("UPDATE BOMBAS SET VIRABOMBA = 1020 WHERE CODBICO = '01/01'");
    ASSERT_EQ(gravaBico(bico("03/04", "02/03", "004")), QString());
    sql("UPDATE BOMBAS SET ENCERRANTEINI = 777 WHERE CODBICO = '03/04'");
    const auto c = posto::FComparaEncerramento(*cx, e, parametros());
    ASSERT_EQ(c.vendaBicos.size(), 4u);
    EXPECT_EQ(c.vendaBicos[0].final, D("16"));
    EXPECT_EQ(c.vendaBicos[3].inicial, D("777"));
    EXPECT_EQ(c.encBicos[3].inicial, D("0"));
    EXPECT_EQ(c.encBicos[3].saida, D("0"));
    ASSERT_EQ(c.vendaProdutos.size(), 2u);
    EXPECT_EQ(c.vendaProdutos[1].codProd, S("000046"));
    EXPECT_EQ(c.vendaProdutos[1].quantidade, D("0"));
    EXPECT_EQ(c.encProdutos[1].codProd, S("000046"));
    EXPECT_EQ(posto::FDiferencaProduto(c, 1).quantidade, D("10"));
}

// Litres with fractions of a cent: each item's total is cut to cents on both sides, so a clean
// closing shows no difference in the product totals either.
TEST_F(RelatorioEncerranteTest, ComparacaoCortaCadaItemNosCentavosComoOEncerramento)
{
    for (const char *litros : {"12.345", "1.111", "1.111"})
        turnos->cupom(cupomDe(0, kB2, litros)); // 5.500 a litre: 67.8975, 6.1105, 6.1105
    turnos->cupom(cupomDe(1, kB3, "0.333"));    // 4.000: 1.332
    auto inicio = posto::FIniciaEncerramento(*cx, S("01"), S("01"), k15, k15, parametros());
    ASSERT_TRUE(inicio.aceita());
    posto::PGravaEncerrante(*cx, sessao, inicio.encerramento, parametros());
    const auto lido = posto::FCarregaEncerramento(*cx, S("01"), S("01"), k15, parametros()).encerramento;
    const auto c = posto::FComparaEncerramento(*cx, lido, parametros());
    ASSERT_EQ(c.vendaProdutos.size(), 2u);
    EXPECT_EQ(c.vendaProdutos[0].vlrTotal, D("80.11"));
    EXPECT_EQ(c.vendaProdutos[1].vlrTotal, D("1.33"));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(posto::FDiferencaProduto(c, i).total, D("0"));
        EXPECT_EQ(posto::FDiferencaProduto(c, i).quantidade, D("0"));
    }
}

TEST_F(RelatorioEncerranteTest, ComparacaoComUmSoProdutoESemBombas)
{
    turnos->cupom(cupomDe(0, kB1, "30"));
    auto inicio = posto::FIniciaEncerramento(*cx, S("01"), S("01"), k15, k15, parametros());
    ASSERT_TRUE(inicio.aceita());
    posto::PGravaEncerrante(*cx, sessao, inicio.encerramento, parametros());
    auto lido = posto::FCarregaEncerramento(*cx, S("01"), S("01"), k15, parametros()).encerramento;
    sql("UPDATE FECHAMP SET QUANTIDADE = 99");
    const auto c = posto::FComparaEncerramento(*cx, lido, parametros());
    ASSERT_EQ(c.vendaProdutos.size(), 1u);
    EXPECT_EQ(posto::FDiferencaProduto(c, 0).quantidade, D("0"));
    sql("DELETE FROM BOMBAS");
    const auto semBombas = posto::FComparaEncerramento(*cx, lido, parametros());
    teste::confereRecusa(semBombas,
                         {"Não há bombas cadastradas!", shell::TipoMensagem::Informacao, "Informação"});
    EXPECT_TRUE(semBombas.vendaBicos.empty());
}

// --- Analytic sections ---

TEST_F(RelatorioEncerranteTest, ChequesAVistaEPreDatadosECtfDosCupons)
{
    const QString cheques = turnos->cupom(cupomDe(0, kB1, "26"));
    const QString ctf = turnos->cupom(cupomDe(1, kB3, "10"));
    auto cancelado = cupomDe(1, kB3, "5");
    cancelado.cancelado = S("S");
    const QString anulado = turnos->cupom(cancelado);
    cx->executar(
        S("UPDATE ENCERRA SET VLRDINHEIRO = 0, VLRCHEQUE = 50, VLRCHPREDATADO = 80 WHERE CUPOM = :PC"),
        {{S("PC"), cheques}});
    cx->executar(S("UPDATE ENCERRA SET VLRDINHEIRO = 0, VLRCTF = 40, PLACA = 'ABC1234' WHERE CUPOM = :PC"),
                 {{S("PC"), ctf}});
    // The cancelled coupon's cheque is listed nowhere.
    cx->executar(S("UPDATE ENCERRA SET VLRCHEQUE = 20 WHERE CUPOM = :PC"), {{S("PC"), anulado}});
    const struct
    {
        const char *numero, *cupom;
        QDate entrada;
        const char *valor;
    } chs[] = {{"000101", "", k15, "50"}, {"000102", "", k15.addDays(30), "80"}, {"000103", "X", k15, "20"}};
    for (const auto &c : chs)
        cx->executar(
            S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NOMEBANCO, SACADO, "
              "DT_EMISSAO, DT_ENTRADA, VLRCHEQUE, NUMDOCORIG) VALUES ('01', '001', '0001', '12345', :PN, "
              "'BANCO DO BRASIL SA', 'JOSE DA SILVA', :PE, :PD, :PV, :PO)"),
            {{S("PN"), QString::fromLatin1(c.numero)},
             {S("PE"), k15},
             {S("PD"), c.entrada},
             {S("PV"), D(c.valor)},
             {S("PO"), S("5601") + (*c.cupom ? anulado : cheques)}});
    for (const char *doc : {"CTF-0001", "CTF-0002"})
        cx->executar(
            S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, NUMDOCORIG) "
              "VALUES ('01', '00000001', '01', :PD, 20, :PO)"),
            {{S("PD"), QString::fromLatin1(doc)}, {S("PO"), S("5601") + ctf}});
    QByteArray texto;
    ASSERT_NO_FATAL_FAILURE(analiticoDoInicio(texto));
    comparaComDados(S("encerrante_analitico.txt"), texto);
    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    const int pre = int(linhas.indexOf(S("RECEBIMENTOS EM CHEQUES PRE-DATADOS")));
    const int vista = int(linhas.indexOf(S("RECEBIMENTOS EM CHEQUES")));
    ASSERT_GE(pre, 0);
    ASSERT_GT(vista, pre);
    EXPECT_TRUE(linhas.at(pre + 4).startsWith(S("000102     BANCO DO BRASIL")));
    EXPECT_TRUE(linhas.at(pre + 6).endsWith(S("80,00")));
    EXPECT_TRUE(linhas.at(vista + 4).startsWith(S("000101     BANCO DO BRASIL")));
    EXPECT_TRUE(linhas.at(vista + 6).endsWith(S("50,00")));
    EXPECT_TRUE(linhas.filter(S("000103")).isEmpty());
    EXPECT_EQ(linhas.filter(S("ABC1234")).size(), 2);
    EXPECT_EQ(linhas.filter(QRegularExpression(S("^CTF$"))).size(), 1);
    EXPECT_TRUE(linhas.contains(S("Total (R$) ==>                      40,00")));
}

TEST_F(RelatorioEncerranteTest, CartaoConvenioPrazoETicketDosCupons)
{
    sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TRANSPORTES PEREIRA LTDA')");
    const struct
    {
        const char *coluna;
        const char *documento; // empty: no receivable
    } casos[] = {{"VLRCARTAO", "TEF-77"},
                 {"VLRCARTAO", ""},
                 {"VLRCONVENIO", "CONV-1"},
                 {"VLRRECEBER", "PRZ-1"},
                 {"VLRTICKET", ""}};
    for (const auto &c : casos) {
        const QString cupom = turnos->cupom(cupomDe(0, kB1, "10"));
        cx->executar(
            S("UPDATE ENCERRA SET VLRDINHEIRO = 0, %1 = 50, PLACA = 'XYZ9876', CODCLIENTE = '00000007' "
              "WHERE CUPOM = :PC")
                .arg(QLatin1String(c.coluna)),
            {{S("PC"), cupom}});
        if (*c.documento)
            cx->executar(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, "
                           "DT_EMISSAO, DT_VENCIMENTO, NUMDOCORIG) VALUES ('01', '00000007', '01', :PD, 50, "
                           "'2012-03-15', '2012-04-15', :PO)"),
                         {{S("PD"), QString::fromLatin1(c.documento)}, {S("PO"), S("5601") + cupom}});
    }
    QByteArray texto;
    ASSERT_NO_FATAL_FAILURE(analiticoDoInicio(texto));
    comparaComDados(S("encerrante_analitico_receber.txt"), texto);
    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    for (const char *titulo : {"RECEBIMENTOS EM CARTAO(TEF)", "RECEBIMENTOS EM CONVENIOS",
                               "RECEBIMENTOS A PRAZO", "RECEBIMENTOS EM TICKET"})
        EXPECT_EQ(linhas.filter(QString::fromLatin1(titulo)).size(), 1) << titulo;
    EXPECT_EQ(linhas.filter(S("TOTAL R$          100,00")).size(), 1); // the two card coupons
}

TEST_F(RelatorioEncerranteTest, MovimentosDoTurnoChequesTrocoECartaFrete)
{
    const QString frete = turnos->cupom(cupomDe(0, kB1, "10"));
    cx->executar(
        S("UPDATE ENCERRA SET VLRDINHEIRO = 0, VLRCARTAFRETE = 50, VLRCHTROCO = 10, PLACA = 'FRT1A23' "
          "WHERE CUPOM = :PC"),
        {{S("PC"), frete}});
    sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000009', 'TRANSPORTADORA SUL')");
    cx->executar(
        S("INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCUMENTO, CODCLIENTE, NUMDOCORIG, VLRCARTAFRETE) "
          "VALUES ('01', 'CF-778', '00000009', :PO, 50)"),
        {{S("PO"), S("5601") + frete}});
    // One with its date and one without, which prints its blank date and the shorter mask.
    for (const char *venc : {"'2012-03-15'", "NULL"})
        cx->executar(
            S("INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, VENCIMENTO, "
              "VLRCHEQUE, CONTROLE) VALUES ('01', '237', '1234', '998877', :PN, %1, 5, :PC)")
                .arg(QLatin1String(venc)),
            {{S("PN"), S(*venc == 'N' ? "000502" : "000501")}, {S("PC"), controles.at(0)}});
    sql("INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('3010', 'LIMPEZA')");
    turnos->vale(controles.at(0), S("0001"), S("01"), k15, D("30"));
    turnos->despesa(controles.at(1), S("0002"), S("01"), k15, D("15"), D("5"));
    turnos->recebimento(controles.at(0), S("0001"), S("01"), k15, D("40"));
    turnos->troca(controles.at(1), k15, D("25"), D("25"));
    sql("UPDATE MVLANCDESP SET CONTACX = '3010', HISTORICO = 'PRODUTOS DE LIMPEZA'");
    QByteArray texto;
    ASSERT_NO_FATAL_FAILURE(analiticoDoInicio(texto));
    comparaComDados(S("encerrante_analitico_turno.txt"), texto);
    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    for (const char *titulo :
         {"RECEBIMENTOS EM CARTAS FRETE", "CHEQUES TROCO EMITIDOS", "RECEBIMENTO DE TITULO(s) NA PISTA",
          "REGISTRO DE TROCA DE PAGAMENTO(s)", "LANCAMENTO DE VALE(s)", "LANCAMENTO DE DESPESA(s)"})
        EXPECT_EQ(linhas.filter(QString::fromLatin1(titulo)).size(), 1) << titulo;
    EXPECT_EQ(linhas.filter(S("CF-778")).size(), 1);
    EXPECT_EQ(linhas.filter(S("3010-LIMPEZA")).size(), 1);
    EXPECT_EQ(linhas.filter(S("998877")).size(), 2); // once for the section, not per coupon
}
