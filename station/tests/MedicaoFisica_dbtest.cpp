// Physical measurements of one fixture tank (01/02, gasoline, 15000 L, 2,5 x 6,12 m): the
// adjustment each one posts, the order rules, alteration and deletion, and failures that must
// leave the measurement and its adjustment matching.
#include "BasePosto.h"
#include "ListaImpressa.h"
#include "printing/ListaCadastroTexto.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/Mensagens.h"
#include "station/MedicaoFisica.h"
#include "station/tests/support/EntradaFornecedor.h"
#include "station/tests/support/TurnoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/Golden.h"
#include "tests/support/ProcessosFilhos.h"

#include <thread>

using testeposto::BasePosto;

namespace {

const QString kEmpresa = QStringLiteral("01");
const QString kTanque = QStringLiteral("01/02");
const QDate k14(2011, 3, 14), k15(2011, 3, 15), k16(2011, 3, 16);

posto::ModosMedicao modos(bool diario, bool geraEstoque = true, bool porTabela = false)
{
    return {diario, porTabela, geraEstoque};
}

posto::Medicao medicao(const QDate &data, const char *turno, const char *hora, const char *litros)
{
    posto::Medicao m;
    m.codEmpresa = kEmpresa;
    m.codTanque = kTanque;
    m.data = data;
    m.codTurno = QString::fromLatin1(turno);
    m.hora = QString::fromLatin1(hora);
    m.litros = D(litros);
    return m;
}

// The ledger rows of the tank's grade, as "type quantity document agent prices".
QStringList acertosEm(db::Conexao &c)
{
    QStringList r;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT * FROM MVGERAL WHERE CODPROD = '000045' AND "
                                                         "CODGRADE = '0102' AND TIPOMOV IN ('45', '95') "
                                                         "ORDER BY DT_MOVIMENTO, SEQUENCIA")))
        r << QStringLiteral("%1 %2 %3 %4/%5 %6 %7 %8")
                 .arg(l.texto(u"TIPOMOV"), l.decimal(u"QUANTIDADE").texto(3), l.texto(u"DOCUMENTO").trimmed(),
                      l.texto(u"TIPOAGENTE"), l.texto(u"CODIGOAGENTE").trimmed(),
                      l.decimal(u"PRECOCUSTO").texto(2), l.decimal(u"PRECOVENDA").texto(2),
                      l.decimal(u"PRECOENTRADA").texto(2));
    return r;
}

// A ledger entry of the grade, written as another document would.
void entradaEm(db::Conexao &c, const QDate &data, const char *quantidade, const char *documento = "NF1")
{
    ASSERT_NO_THROW(teste::FEntradaFornecedor(c, QStringLiteral("000045"), QStringLiteral("0102"), data,
                                              D(quantidade), QString::fromLatin1(documento), kEmpresa));
}

// The measurements' branch, date and user.
void preparaSessao(shell::Sessao &sessao)
{
    sessao.CodEmpresaAtual = kEmpresa;
    sessao.DataMovAtual = QStringLiteral("15/03/2011");
    sessao.UsuarioAtual = QStringLiteral("TESTE");
}

class MedicaoFisicaTest : public BasePosto
{
protected:
    void SetUp() override
    {
        BasePosto::SetUp();
        preparaSessao(sessao);
        auto t = tanque("01", "01/02", "45");
        t[QStringLiteral("DIAMETRO")] = D("2.5");
        t[QStringLiteral("COMPRIMENTO")] = D("6.12");
        ASSERT_EQ(gravaTanque(t), QString());
        teste::ConstrutorTurno turnos(*cx);
        turnos.cadastraTurno(QStringLiteral("01"), QStringLiteral("MANHA"));
        turnos.cadastraTurno(QStringLiteral("02"), QStringLiteral("TARDE"));
    }

    void entrada(const QDate &data, const char *quantidade)
    {
        cx->iniciarTransacao();
        entradaEm(*cx, data, quantidade);
        cx->confirmarTransacao();
    }
    // Saves as the form does: the stock shown goes with an inclusion. The refusal's text.
    QString grava(posto::Medicao m, bool inclusao, const posto::ModosMedicao &md,
                  posto::AcertoMedicao *acerto = nullptr)
    {
        if (inclusao)
            m.estoqueAnterior =
                posto::FEstoqueLivro(*cx, kEmpresa, QStringLiteral("000045"), QStringLiteral("0102"), m.data)
                    .estoque;
        try {
            const auto a = posto::PGravaMedicao(*cx, sessao, m, inclusao, md);
            if (acerto)
                *acerto = a;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_FALSE(cx->emTransacao());
            return e.texto();
        }
        return {};
    }
    QString exclui(const QDate &data, const char *turno, const posto::ModosMedicao &md)
    {
        try {
            posto::PExcluiMedicao(*cx, sessao, kEmpresa, kTanque, data, QString::fromLatin1(turno), md);
        } catch (const shell::ErroNegocio &e) {
            EXPECT_FALSE(cx->emTransacao());
            return e.texto();
        }
        return {};
    }
    QStringList acertos() { return acertosEm(*cx); }
    // The stored measurements as "date shift litres type stock-before document".
    QStringList medicoes()
    {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(QStringLiteral("SELECT * FROM MEDFISICA ORDER BY DTMEDICAO, HRMEDICAO")))
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(l.data(u"DTMEDICAO").toString(QStringLiteral("dd/MM")), l.texto(u"CODTURNO"),
                          l.decimal(u"LTMEDICAO").texto(3), l.texto(u"TIPOMOV").trimmed(),
                          l.decimal(u"ESTOQUEANT").texto(3), l.texto(u"DOCUMENTO").trimmed());
        return r;
    }
    Decimal livro(const QDate &d)
    {
        return posto::FEstoqueLivro(*cx, kEmpresa, QStringLiteral("000045"), QStringLiteral("0102"), d)
            .estoque;
    }
    void limpa()
    {
        sql("DELETE FROM MEDFISICA");
        sql("DELETE FROM MVGERAL");
    }
};

} // namespace

TEST_F(MedicaoFisicaTest, AcertoDoEstoque)
{
    const struct
    {
        const char *nome;
        bool diario;
        const char *estoque; // entry on 14/03, nullptr for none
        const char *turno;
        const char *litros;
        const char *acerto;
        const char *medicao;
    } casos[] = {
        {"menos do que o livro", true, "10000", "", "9850",
         "95 150.000 2011031500 A/0000000000 0.00 0.00 0.00", "15/03 00 9850.000 95 10000.000 2011031500"},
        {"mais do que o livro, por turno", false, "4000", "02", "4120",
         "45 120.000 2011031502 A/0000000000 0.00 0.00 0.00", "15/03 02 4120.000 45 4000.000 2011031502"},
        {"livro sem movimento", true, nullptr, "", "9850",
         "45 9850.000 2011031500 A/0000000000 0.00 0.00 0.00", "15/03 00 9850.000 45 0.000 2011031500"},
        {"igual ao livro", true, "10000", "", "10000", "95 0.000 2011031500 A/0000000000 0.00 0.00 0.00",
         "15/03 00 10000.000 95 10000.000 2011031500"},
    };
    for (const auto &c : casos) {
        limpa();
        if (c.estoque)
            entrada(k14, c.estoque);
        posto::AcertoMedicao a;
        ASSERT_EQ(grava(medicao(k15, c.turno, "07:30", c.litros), true, modos(c.diario), &a), QString())
            << c.nome;
        EXPECT_TRUE(a.postado) << c.nome;
        EXPECT_EQ(acertos(), QStringList{S(c.acerto)}) << c.nome;
        EXPECT_EQ(medicoes(), QStringList{S(c.medicao)}) << c.nome;
        // The book now holds what was found.
        EXPECT_EQ(livro(k15), D(c.litros)) << c.nome;
    }
}

TEST_F(MedicaoFisicaTest, AlterarEExcluirMantemUmSoAcerto)
{
    entrada(k14, "10000");
    ASSERT_EQ(grava(medicao(k15, "", "07:30", "9850"), true, modos(true)), QString());
    ASSERT_EQ(grava(medicao(k15, "", "", "9900"), false, modos(true)), QString());
    EXPECT_EQ(acertos(), QStringList{"95 100.000 2011031500 A/0000000000 0.00 0.00 0.00"});
    EXPECT_EQ(medicoes(), QStringList{"15/03 00 9900.000 95 10000.000 2011031500"});
    // Above the book now: the exit becomes an entry.
    ASSERT_EQ(grava(medicao(k15, "", "", "10020"), false, modos(true)), QString());
    EXPECT_EQ(acertos(), QStringList{"45 20.000 2011031500 A/0000000000 0.00 0.00 0.00"});
    EXPECT_EQ(exclui(k15, "", modos(true)), QString());
    EXPECT_EQ(acertos(), QStringList());
    EXPECT_EQ(medicoes(), QStringList());
    EXPECT_EQ(livro(k15), D("10000"));
    EXPECT_EQ(exclui(k15, "", modos(true)), S("Não há nenhuma medição física cadastrada !"));

    // Without the adjustment switch nothing reaches the ledger.
    ASSERT_EQ(grava(medicao(k15, "", "07:30", "9850"), true, modos(true, false)), QString());
    ASSERT_EQ(grava(medicao(k15, "", "", "9700"), false, modos(true, false)), QString());
    EXPECT_EQ(medicoes(), QStringList{"15/03 00 9700.000  10000.000 2011031500"});
    EXPECT_EQ(acertos(), QStringList());
    EXPECT_EQ(exclui(k15, "", modos(true, false)), QString());
    EXPECT_EQ(medicoes(), QStringList());
    EXPECT_EQ(livro(k15), D("10000"));

    // Saved with the switch off, deleted with it on: another document's row of the same number
    // and agent is not taken for its adjustment.
    ASSERT_EQ(grava(medicao(k15, "", "07:30", "9850"), true, modos(true, false)), QString());
    shell::MovimentoEstoque outro;
    outro.codEmpresa = kEmpresa;
    outro.codProd = QStringLiteral("000045");
    outro.codGrade = QStringLiteral("0102");
    outro.dtMovimento = QStringLiteral("15/03/2011");
    outro.tipoAgente = QStringLiteral("A");
    outro.codigoAgente = QStringLiteral("0000000000");
    outro.tipoMov = QStringLiteral("05");
    outro.documento = QStringLiteral("2011031500");
    outro.quantidade = Decimal(30);
    outro.operacao = QStringLiteral("I");
    cx->iniciarTransacao();
    ASSERT_NO_THROW(shell::FGrava_MvGeral(*cx, sessao, outro));
    cx->confirmarTransacao();
    EXPECT_EQ(exclui(k15, "", modos(true)), QString());
    EXPECT_EQ(conta(QStringLiteral("MVGERAL WHERE TIPOMOV = '05' AND DOCUMENTO = '2011031500'")), 1);
}

TEST_F(MedicaoFisicaTest, OrdemDasMedicoes)
{
    entrada(k14, "10000");
    ASSERT_EQ(grava(medicao(k15, "", "07:30", "9850"), true, modos(true)), QString());
    ASSERT_EQ(grava(medicao(k16, "", "06:00", "9800"), true, modos(true)), QString());
    const QStringList antes = acertos();
    const QString posterior = posto::mensagemMedicaoPosterior();
    EXPECT_EQ(grava(medicao(k15, "", "", "9900"), false, modos(true)), posterior);
    EXPECT_EQ(exclui(k15, "", modos(true)), posterior);
    EXPECT_EQ(grava(medicao(k14, "", "23:59", "9900"), true, modos(true)), posterior);
    EXPECT_EQ(grava(medicao(k16, "", "09:00", "9900"), true, modos(true)),
              S("Medição Física já cadastrada nesta data!"));
    EXPECT_EQ(grava(medicao(k14, "", "", "9900"), false, modos(true)),
              S("Medição Física não cadastrada nesta data!"));
    EXPECT_EQ(acertos(), antes);
    EXPECT_EQ(medicoes(), (QStringList{"15/03 00 9850.000 95 10000.000 2011031500",
                                       "16/03 00 9800.000 95 9850.000 2011031600"}));

    // Shift mode: another shift of the same day, after the first one's hour.
    limpa();
    ASSERT_EQ(grava(medicao(k15, "01", "06:00", "100"), true, modos(false)), QString());
    ASSERT_EQ(grava(medicao(k15, "2", "14:00", "90"), true, modos(false)), QString());
    EXPECT_EQ(grava(medicao(k15, "02", "15:00", "80"), true, modos(false)),
              S("Medição Física já cadastrada neste turno!"));
    EXPECT_EQ(grava(medicao(k15, "01", "", "95"), false, modos(false)), posterior);
    EXPECT_EQ(acertos().size(), 2);
}

TEST_F(MedicaoFisicaTest, MedicaoAnterior)
{
    ASSERT_EQ(grava(medicao(k14, "", "08:00", "100"), true, modos(true, false)), QString());
    const struct
    {
        const char *nome;
        bool diario;
        const char *hora;
        const char *esperada; // date of the previous one, empty for none
    } casos[] = {
        {"diária de 15/03 07:30 vê a de 14/03 08:00", true, "07:30", "14/03"},
        {"por turno vê a do mesmo dia mais cedo", false, "12:00", "15/03"},
        {"por turno, antes da do dia", false, "05:00", "14/03"},
    };
    ASSERT_EQ(grava(medicao(k15, "01", "06:00", "90"), true, modos(false, false)), QString());
    for (const auto &c : casos) {
        const auto a =
            posto::FMedicaoAnterior(*cx, kEmpresa, kTanque, k15, QString::fromLatin1(c.hora), c.diario);
        ASSERT_TRUE(a.has_value()) << c.nome;
        EXPECT_EQ(a->data.toString(QStringLiteral("dd/MM")), QString::fromLatin1(c.esperada)) << c.nome;
    }
    EXPECT_FALSE(
        posto::FMedicaoAnterior(*cx, kEmpresa, kTanque, k14, QStringLiteral("09:00"), true).has_value());
}

TEST_F(MedicaoFisicaTest, LitrosPelaTabelaOuDigitados)
{
    std::vector<posto::AlturaTabela> tabela;
    for (int i = 1; i <= 90; ++i)
        tabela.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), Decimal(i * 100)});
    posto::PGravaTabelaMedicao(*cx, {Decimal(15000), D("2.5"), D("6.12")}, tabela);
    const auto tanque = *posto::FLeTanqueMedicao(*cx, kEmpresa, kTanque);
    auto semDiametro = tanque;
    semDiametro.dimensoes.diametro = Decimal();
    const struct
    {
        const posto::TanqueMedicao &t;
        const char *altura;
        const char *litros;   // expected, or nullptr
        const char *mensagem; // expected refusal
    } casos[] = {
        {tanque, "85", "8500", ""},
        {tanque, "091", nullptr, "Tabela não cadastrada!"},
        {tanque, " ", nullptr, "A altura não pode ficar em branco!"},
        {semDiametro, "85", nullptr,
         "O tanque está cadastrado sem os dados necessários para a consulta na tabela de medição física!"},
    };
    for (const auto &c : casos) {
        QString altura = QString::fromLatin1(c.altura);
        try {
            const Decimal litros = posto::FLitrosDaAltura(*cx, c.t, altura);
            ASSERT_NE(c.litros, nullptr) << c.altura;
            EXPECT_EQ(litros, D(c.litros)) << c.altura;
            EXPECT_EQ(altura, QStringLiteral("085"));
            EXPECT_EQ(S(c.mensagem), QString());
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S(c.mensagem)) << c.altura;
        }
    }
    // Typed litres: above zero and within the capacity; the table's litres are not compared.
    EXPECT_EQ(grava(medicao(k15, "", "07:00", "15000.001"), true, modos(true)),
              S("O litragem da medição não pode ser maior que a capacidade do tanque!"));
    EXPECT_EQ(grava(medicao(k15, "", "07:00", "0"), true, modos(true)),
              S("O litragem da medição tem que ser maior que zero!"));
    auto porTabela = medicao(k15, "", "07:00", "16000");
    porTabela.altura = QStringLiteral("85");
    ASSERT_EQ(grava(porTabela, true, modos(true, false, true)), QString());
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ALTURA FROM MEDFISICA")).primeira().texto(u"ALTURA"),
              QStringLiteral("085"));
    EXPECT_EQ(medicoes().size(), 1);
}

TEST_F(MedicaoFisicaTest, FalhaNoLivroDesfazTudo)
{
    entrada(k14, "10000");
    ASSERT_EQ(grava(medicao(k15, "", "07:30", "9850"), true, modos(true)), QString());
    const QStringList medicaoAntes = medicoes(), acertoAntes = acertos();
    ASSERT_EQ(acertoAntes, QStringList{"95 150.000 2011031500 A/0000000000 0.00 0.00 0.00"});
    shell::MensageiroGravador mensagens;

    // The new adjustment refused: the old measurement and its exit of 150 stay.
    sql("CREATE EXCEPTION E_TESTE_LIVRO 'recusado'");
    sql("CREATE TRIGGER T_TESTE_INSERE FOR MVGERAL BEFORE INSERT AS BEGIN "
        "IF (NEW.QUANTIDADE = 100) THEN EXCEPTION E_TESTE_LIVRO; END");
    // The writer's own line, then the ledger's reason.
    const auto recusadoPeloLivro = [](const QString &t, const char *linha, const char *operacao) {
        EXPECT_TRUE(t.startsWith(S(linha) + S("\rOcorreu o seguinte erro durante a ") + S(operacao) +
                                 S(" no arquivo MvGeral:\r")))
            << t.toStdString();
        EXPECT_TRUE(t.contains(S("recusado"))) << t.toStdString();
    };
    recusadoPeloLivro(grava(medicao(k15, "", "", "9900"), false, modos(true)),
                      "O acerto desta Medição Física foi Cancelada, devido a ocorrência de um erro !",
                      "inclusão ");
    EXPECT_EQ(medicoes(), medicaoAntes);
    EXPECT_EQ(acertos(), acertoAntes);
    // An inclusion refused so leaves no measurement either.
    EXPECT_NE(grava(medicao(k16, "", "07:30", "9750"), true, modos(true)), QString());
    EXPECT_EQ(medicoes(), medicaoAntes);
    sql("DROP TRIGGER T_TESTE_INSERE");

    // The old adjustment cannot be undone: neither the alteration nor the deletion happens.
    sql("CREATE TRIGGER T_TESTE_EXCLUI FOR MVGERAL BEFORE DELETE AS BEGIN EXCEPTION E_TESTE_LIVRO; END");
    const char *cancelada = "A última exclusão na MvGeral foi cancelada !";
    recusadoPeloLivro(grava(medicao(k15, "", "", "9900"), false, modos(true)), cancelada, "exclusão ");
    recusadoPeloLivro(exclui(k15, "", modos(true)), cancelada, "exclusão ");
    EXPECT_EQ(medicoes(), medicaoAntes);
    EXPECT_EQ(acertos(), acertoAntes);
    EXPECT_EQ(livro(k15), D("9850"));
}

TEST_F(MedicaoFisicaTest, RegistrosDeAuditoriaEIntegracao)
{
    entrada(k14, "10000");
    sql("DELETE FROM MVINTEG");
    sql("DELETE FROM MOVLOG");
    ASSERT_EQ(grava(medicao(k15, "", "07:30", "9850"), true, modos(true)), QString());
    ASSERT_EQ(exclui(k15, "", modos(true)), QString());
    QStringList integ;
    for (const db::Linha &l :
         cx->consultar(QStringLiteral("SELECT TABELA, ACAO, CHAVE FROM MVINTEG ORDER BY 1, 2, 3")))
        integ << l.texto(u"TABELA").trimmed() + QLatin1Char(' ') + l.texto(u"ACAO").trimmed() +
                     QLatin1Char(' ') + l.texto(u"CHAVE").trimmed();
    EXPECT_EQ(integ, (QStringList{"MEDFISICA A 01;01/02;15/03/2011;00", "MEDFISICA E 01;01/02;15/03/2011;00",
                                  "MEDFISICA I 01;01/02;15/03/2011;00",
                                  "MVGERAL E 01;000045;0102;15/03/2011;A;0000000000;95;2011031500",
                                  "MVGERAL I 01;000045;0102;15/03/2011;A;0000000000;95;2011031500;"}));
    EXPECT_EQ(conta(QStringLiteral("MOVLOG WHERE NOMETAB = 'MEDFISICA' AND CHAVE = '0101/0215/03/201100'")),
              3);
    EXPECT_EQ(conta(QStringLiteral("MOVLOG WHERE NOMETAB = 'MVGERAL'")), 2);
}

TEST_F(MedicaoFisicaTest, ListasDoPeriodo)
{
    auto t = tanque("01", "02/01", "46");
    t[QStringLiteral("DESCRICAO")] = QStringLiteral("DIESEL S10");
    ASSERT_EQ(gravaTanque(t), QString());
    sql("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, DESCRICAO, CODPROD) VALUES ('02', '01/02', 'OUTRA', "
        "'000045')");
    const struct
    {
        const char *tanque;
        QDate data;
        const char *turno, *hora, *litros;
    } linhas[] = {
        {"01/02", k14, "01", "06:10", "9000"}, {"02/01", k14, "01", "06:20", "500.5"},
        {"01/02", k15, "01", "06:00", "8800"}, {"01/02", k15, "02", "14:00", "8700"},
        {"02/01", k16, "02", "14:30", "480"},
    };
    for (const auto &l : linhas) {
        auto m = medicao(l.data, l.turno, l.hora, l.litros);
        m.codTanque = QString::fromLatin1(l.tanque);
        ASSERT_EQ(grava(m, true, modos(false, false)), QString());
    }
    sql("INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO, HRMEDICAO, LTMEDICAO) "
        "VALUES ('02', '01/02', '2011-03-15', '01', '07:00', 1)");
    const struct
    {
        bool diario;
        QDate inicio, fim;
        const char *arquivo;
        int linhas;
    } casos[] = {
        {false, k14, k16, "medicoes_turno.txt", 5},
        {true, k15, k15, "medicoes_diario.txt", 2},
    };
    for (const auto &c : casos) {
        const auto lidas = posto::FListaMedicoes(*cx, kEmpresa, c.inicio, c.fim, c.diario);
        ASSERT_EQ(int(lidas.size()), c.linhas) << c.arquivo;
        shell::PedidoLista p;
        p.esquerda2 = QStringLiteral("POSTO CENTRAL");
        p.esquerda3 = QStringLiteral("CorvanePosto");
        posto::PMontaListaMedicoes(p, lidas, c.diario);
        testeposto::OpcoesListaImpressa o;
        o.linhasPorPagina = 30;
        o.ajusta = [&](impressao::TPrintFast &pf) {
            pf.HeaderData.Title2 = posto::FTituloPeriodo(c.inicio, c.fim);
        };
        comparaComDados(QString::fromLatin1(c.arquivo),
                        testeposto::FListaImpressa(p, QDateTime(QDate(2026, 12, 28), QTime(9, 30)), o));
    }
    EXPECT_TRUE(posto::FListaMedicoes(*cx, kEmpresa, QDate(2011, 3, 17), QDate(2011, 3, 31), true).empty());
}

// Another workstation's ledger entry of the grade, not yet committed when the measurement is
// saved: the adjustment waits for it and is computed on the stock that includes it, so the book
// ends equal to what was measured.
TEST_F(MedicaoFisicaTest, DuasConexoesLivroEmUso)
{
    entrada(k14, "10000");
    auto outra = banco.conectar();
    outra->iniciarTransacao();
    entradaEm(*outra, k15, "500", "NF2");

    QString erro;
    std::thread medindo([&] { erro = grava(medicao(k15, "", "07:30", "9850"), true, modos(true)); });
    // Wait until the measurement's connection is held by the other's lock.
    const bool esperando = teste::FOutraConexaoEspera(banco, S("PTRAVA_COMPPROD"));
    outra->confirmarTransacao();
    medindo.join();
    EXPECT_TRUE(esperando);
    EXPECT_EQ(erro, QString());
    EXPECT_EQ(acertos(), QStringList{"95 650.000 2011031500 A/0000000000 0.00 0.00 0.00"});
    EXPECT_EQ(livro(k15), D("9850"));
}

// Several workstations including and altering the one measurement of the day at once: always
// one measurement with one adjustment, and the book equal to the litres stored.
TEST(MedicaoFisicaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    shell::Sessao sessao;
    preparaSessao(sessao);
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        auto m = medicao(k15, "", "07:30", "9850");
        m.litros = Decimal(9800 + filho * 10 + i);
        for (bool inclusao : {true, false}) {
            try {
                posto::PGravaMedicao(*c, sessao, m, inclusao, modos(true));
            } catch (const shell::ErroNegocio &) {
                // the other workstation included it first
            } catch (const std::exception &e) {
                ADD_FAILURE() << e.what();
            }
            EXPECT_FALSE(c->emTransacao());
        }
    }
}

TEST(MedicaoFisicaConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    shell::Sessao sessao;
    preparaSessao(sessao);
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000045', 'GASOLINA', '007', 1)"));
    c->executarDireto(
        QStringLiteral("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, DESCRICAO, CODPROD, CAPACIDADE) "
                       "VALUES ('01', '01/02', 'GASOLINA', '000045', 15000)"));
    c->iniciarTransacao();
    entradaEm(*c, k14, "10000");
    c->confirmarTransacao();
    teste::rodaFilhos(QStringLiteral("MedicaoFisicaConcorrente.ProcessoFilho"), banco.parametros().banco, 4,
                      3);
    const db::Resultado m = c->consultar(QStringLiteral("SELECT LTMEDICAO, TIPOMOV FROM MEDFISICA"));
    ASSERT_EQ(m.quantidade(), 1);
    const QStringList acertos = acertosEm(*c);
    ASSERT_EQ(acertos.size(), 1);
    EXPECT_TRUE(acertos[0].startsWith(m.primeira().texto(u"TIPOMOV")));
    EXPECT_EQ(
        posto::FEstoqueLivro(*c, kEmpresa, QStringLiteral("000045"), QStringLiteral("0102"), k15).estoque,
        m.primeira().decimal(u"LTMEDICAO"));
}
