#include "station/AberturaTurno.h"

#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "station/tests/support/TurnoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

using posto::AberturaGravada;
using posto::AberturaTurno;

namespace {

const QDate d14(2011, 3, 14), d15(2011, 3, 15), d16(2011, 3, 16);

AberturaTurno abertura(const char *empresa, QDate dIni, QTime hIni, QDate dFim, QTime hFim,
                       const char *turno = "01", QStringList vendedores = {QStringLiteral("0001")})
{
    return {QString::fromLatin1(empresa), dIni, hIni, dFim, hFim, QString::fromLatin1(turno), vendedores};
}

class AberturaTurnoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        turnos = std::make_unique<teste::ConstrutorTurno>(*cx);
        turnos->cadastraTurno(QStringLiteral("01"), QStringLiteral("MANHA"));
        turnos->cadastraTurno(QStringLiteral("02"), QStringLiteral("TARDE"));
        turnos->cadastraVendedor(QStringLiteral("0001"), QStringLiteral("ANA"));
        turnos->cadastraVendedor(QStringLiteral("0002"), QStringLiteral("BETO"));
        turnos->cadastraVendedor(QStringLiteral("0003"), QStringLiteral("CIDA"));
    }
    void TearDown() override
    {
        if (cx->emTransacao())
            cx->desfazerTransacao();
    }
    void sql(const char *texto) { cx->executarDireto(QString::fromUtf8(texto)); }
    int conta(const char *resto)
    {
        return int(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM ") + QString::fromUtf8(resto))
                       .primeira()
                       .inteiro(u"N"));
    }
    // The rows of an opening as stored: seller, control, status, period, shift.
    QStringList linhas(const QString &numOrd)
    {
        QStringList l;
        for (const db::Linha &r :
             cx->consultar(QStringLiteral("SELECT * FROM MVTURNO WHERE NUMORD = :P ORDER BY CONTROLE"),
                           {{QStringLiteral("P"), numOrd}}))
            l << QStringList{r.texto(u"CODEMPRESA"),
                             r.data(u"DTMOVIMENTO").toString(QStringLiteral("dd/MM/yyyy")),
                             r.hora(u"HRABERTURA").toString(QStringLiteral("hh:mm:ss")),
                             r.data(u"DTTERMINO").toString(QStringLiteral("dd/MM/yyyy")),
                             r.hora(u"HRTERMINO").toString(QStringLiteral("hh:mm:ss")),
                             r.texto(u"CODTURNO"),
                             r.texto(u"CODVENDEDOR"),
                             r.texto(u"STATUS")}
                     .join(QLatin1Char(' '));
        return l;
    }
    QString grava(const AberturaTurno &a, const AberturaGravada *anterior = nullptr)
    {
        try {
            ultima = posto::PGravaAbertura(*cx, a, anterior);
            return {};
        } catch (const shell::ErroNegocio &e) {
            return e.texto();
        }
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<teste::ConstrutorTurno> turnos;
    AberturaGravada ultima;
};

TEST_F(AberturaTurnoTest, TresFrentistasUmNumeroTresControlesNaOrdemDaLista)
{
    ASSERT_EQ(grava(abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "1",
                             {QStringLiteral("0003"), QStringLiteral("0001"), QStringLiteral("0002")})),
              QString());
    ASSERT_EQ(ultima.numOrd.size(), 15);
    EXPECT_TRUE(ultima.numOrd.toLongLong() > 0);
    ASSERT_EQ(ultima.controles.size(), 3);
    EXPECT_EQ(std::set<QString>(ultima.controles.begin(), ultima.controles.end()).size(), 3u);
    for (const QString &c : ultima.controles)
        EXPECT_EQ(c.size(), 15);
    // Ordered by control, the rows follow the list: the controls were drawn in its order.
    EXPECT_EQ(linhas(ultima.numOrd),
              (QStringList{
                  QStringLiteral("01 15/03/2011 06:00:00 15/03/2011 14:00:00 01 0003 N"),
                  QStringLiteral("01 15/03/2011 06:00:00 15/03/2011 14:00:00 01 0001 N"),
                  QStringLiteral("01 15/03/2011 06:00:00 15/03/2011 14:00:00 01 0002 N"),
              }));
    EXPECT_EQ(conta("MVTURNO WHERE DTFECHAMENTO IS NOT NULL OR HRFECHAMENTO IS NOT NULL"), 0);

    const AberturaGravada lida =
        posto::FAberturaDoPeriodo(*cx, QStringLiteral("01"), d15, QTime(6, 0), d15, QTime(14, 0));
    EXPECT_EQ(lida.numOrd, ultima.numOrd);
    EXPECT_EQ(lida.codTurno, QStringLiteral("01"));
    EXPECT_EQ(lida.controles, ultima.controles);

    EXPECT_EQ(
        grava(abertura("01", d16, QTime(6, 0), d16, QTime(14, 0), "01", {})),
        QStringLiteral("Erro ao gravar a abertura do turno\rMotivo: Nenhum frentista foi selecionado!"));
}

TEST_F(AberturaTurnoTest, ConferenciaDaInclusao)
{
    const QString periodoIgual = QStringLiteral("Já existe um turno aberto no período digitado!");
    const QString apos = QStringLiteral("Já existe um turno aberto após ou no período digitado!");
    const QString encerramento = QStringLiteral("Já existe encerramento de turno na data digitada!");
    struct Existente
    {
        const char *empresa;
        QDate dIni;
        QTime hIni;
        QDate dFim;
        QTime hFim;
        const char *status;
    };
    const struct
    {
        const char *nome;
        std::vector<Existente> existentes;
        const char *bloqCaixaDia; // nullptr: no parameter row
        bool fechamento;          // FECHAMC of branch 01, 15/03, shift 01
        AberturaTurno nova;
        QString esperado;
        QString campo;
    } casos[] = {
        {"período igual, mesmo fechado",
         {{"01", d15, QTime(6, 0), d15, QTime(14, 0), "S"}},
         nullptr,
         false,
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "02"),
         periodoIgual,
         posto::CampoAbertura::DataInicio},
        {"aberto terminando no início",
         {{"01", d15, QTime(6, 0), d15, QTime(14, 0), "N"}},
         nullptr,
         false,
         abertura("01", d15, QTime(14, 0), d15, QTime(22, 0), "02"),
         apos,
         posto::CampoAbertura::DataInicio},
        {"aberto terminando um minuto antes",
         {{"01", d15, QTime(6, 0), d15, QTime(14, 0), "N"}},
         nullptr,
         false,
         abertura("01", d15, QTime(14, 1), d15, QTime(22, 0), "02"),
         {},
         posto::CampoAbertura::Nenhum},
        {"aberto terminando no dia seguinte, status vazio",
         {{"01", d15, QTime(14, 0), d16, QTime(6, 0), ""}},
         nullptr,
         false,
         abertura("01", d15, QTime(22, 0), d16, QTime(6, 0), "02"),
         apos,
         posto::CampoAbertura::DataInicio},
        {"fechado terminando depois",
         {{"01", d15, QTime(14, 0), d16, QTime(6, 0), "S"}},
         nullptr,
         false,
         abertura("01", d15, QTime(22, 0), d16, QTime(6, 0), "02"),
         {},
         posto::CampoAbertura::Nenhum},
        {"aberto de outra filial",
         {{"02", d15, QTime(6, 0), d16, QTime(6, 0), "N"}},
         nullptr,
         false,
         abertura("01", d15, QTime(6, 0), d16, QTime(6, 0)),
         {},
         posto::CampoAbertura::Nenhum},
        {"encerramento do turno digitado",
         {},
         "S",
         true,
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "01"),
         encerramento,
         posto::CampoAbertura::Turno},
        {"encerramento de outro turno",
         {},
         "S",
         true,
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "02"),
         {},
         posto::CampoAbertura::Nenhum},
        {"encerramento, turno ainda em branco",
         {},
         "S",
         true,
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), ""),
         encerramento,
         posto::CampoAbertura::Turno},
        {"encerramento sem bloqueio",
         {},
         "N",
         true,
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "01"),
         {},
         posto::CampoAbertura::Nenhum},
        {"encerramento de outro dia",
         {},
         "S",
         true,
         abertura("01", d16, QTime(6, 0), d16, QTime(14, 0), "01"),
         {},
         posto::CampoAbertura::Nenhum},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        sql("DELETE FROM MVTURNO");
        sql("DELETE FROM FECHAMC");
        sql("DELETE FROM PARAPOSTO");
        for (const Existente &e : c.existentes)
            teste::ConstrutorTurno(*cx, QString::fromLatin1(e.empresa))
                .abre(QStringLiteral("01"), e.dIni, e.hIni, e.dFim, e.hFim, {QStringLiteral("0002")},
                      QString::fromLatin1(e.status));
        if (c.bloqCaixaDia)
            cx->executar(QStringLiteral("INSERT INTO PARAPOSTO (BLOQCAIXADIA) VALUES (:P)"),
                         {{QStringLiteral("P"), QString::fromLatin1(c.bloqCaixaDia)}});
        if (c.fechamento)
            sql("INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO) VALUES ('01', '2011-03-15', '01')");

        const shell::Recusa r = posto::FConfereInclusao(*cx, c.nova);
        EXPECT_EQ(r.texto, c.esperado);
        EXPECT_EQ(r.campo, c.campo);
        // The write checks again: what the form would refuse is refused there too.
        if (c.nova.codTurno.isEmpty())
            continue;
        const int antes = conta("MVTURNO");
        const QString gravou = grava(c.nova);
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(gravou, QString());
            EXPECT_EQ(conta("MVTURNO"), antes + 1);
        } else {
            EXPECT_EQ(gravou, QStringLiteral("Erro ao gravar a abertura do turno\rMotivo: ") + c.esperado);
            EXPECT_EQ(conta("MVTURNO"), antes);
        }
    }
}

TEST_F(AberturaTurnoTest, TurnoDoPeriodoSoDestaFilialSemAsLinhasDaPropriaAbertura)
{
    const QStringList proprios =
        turnos->abre(QStringLiteral("01"), d15, QTime(6, 0), d15, QTime(14, 0), {QStringLiteral("0001")});
    const QString numOrd =
        posto::FAberturaDoPeriodo(*cx, QStringLiteral("01"), d15, QTime(6, 0), d15, QTime(14, 0)).numOrd;
    ASSERT_FALSE(numOrd.isEmpty());
    const QString jaCadastrado = QStringLiteral("Turno já está cadastrado para a data informada!");
    const struct
    {
        const char *nome;
        AberturaTurno a;
        QString numOrdProprio;
        QString esperado;
    } casos[] = {
        {"mesmo turno no dia", abertura("01", d15, QTime(15, 0), d15, QTime(22, 0), "01"), {}, jaCadastrado},
        {"código completado com zero",
         abertura("01", d14, QTime(15, 0), d16, QTime(22, 0), "1"),
         {},
         jaCadastrado},
        {"dia fora do período", abertura("01", d16, QTime(6, 0), d16, QTime(14, 0), "01"), {}, {}},
        {"outro turno", abertura("01", d15, QTime(15, 0), d15, QTime(22, 0), "02"), {}, {}},
        {"filial 02 no mesmo dia", abertura("02", d15, QTime(6, 0), d15, QTime(14, 0), "01"), {}, {}},
        {"a própria abertura alterada",
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "01"),
         numOrd,
         {}},
        {"turno em branco",
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), " "),
         {},
         QStringLiteral("O turno do movimento não pode ficar em branco!")},
        {"turno não cadastrado",
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "9"),
         {},
         QStringLiteral("Turno não cadastrado!")},
        {"aspas são só um valor",
         abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "'"),
         {},
         QStringLiteral("Turno não cadastrado!")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const shell::Recusa r = posto::FConfereTurno(*cx, c.a, c.numOrdProprio);
        EXPECT_EQ(r.texto, c.esperado);
        EXPECT_EQ(r.campo, c.esperado.isEmpty() ? posto::CampoAbertura::Nenhum : posto::CampoAbertura::Turno);
        if (c.esperado.isEmpty())
            continue;
        // The code is typed again; a taken shift is a warning, the others are information.
        EXPECT_TRUE(r.limpaCampo);
        EXPECT_EQ(r.tipo,
                  c.esperado == jaCadastrado ? shell::TipoMensagem::Aviso : shell::TipoMensagem::Informacao);
        EXPECT_EQ(r.titulo,
                  c.esperado == jaCadastrado ? QStringLiteral("Atenção") : QStringLiteral("Informação"));
    }
    // The write checks the code again; branch 02 opens shift 01 on the same day.
    EXPECT_EQ(grava(abertura("01", d15, QTime(15, 0), d15, QTime(22, 0), "01")),
              QStringLiteral("Erro ao gravar a abertura do turno\rMotivo: ") + jaCadastrado);
    EXPECT_EQ(grava(abertura("02", d15, QTime(6, 0), d15, QTime(14, 0), "01")), QString());
}

TEST_F(AberturaTurnoTest, AlteracaoSubstituiAsLinhasEmUmaTransacao)
{
    ASSERT_EQ(grava(abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "01",
                             {QStringLiteral("0001"), QStringLiteral("0003")})),
              QString());
    const AberturaGravada velha = ultima;

    // A failure on the second row (a database refusal) keeps the old opening.
    sql("CREATE EXCEPTION E_TESTE_TURNO 'falha injetada'");
    sql("CREATE TRIGGER T_TESTE_TURNO FOR MVTURNO BEFORE INSERT AS BEGIN IF (NEW.CODVENDEDOR = '0002') "
        "THEN EXCEPTION E_TESTE_TURNO; END");
    const QString erro = grava(abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "02",
                                        {QStringLiteral("0001"), QStringLiteral("0002")}),
                               &velha);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao gravar a abertura do turno\rMotivo: ")))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("falha injetada"))) << erro.toStdString();
    EXPECT_EQ(linhas(velha.numOrd),
              (QStringList{QStringLiteral("01 15/03/2011 06:00:00 15/03/2011 14:00:00 01 0001 N"),
                           QStringLiteral("01 15/03/2011 06:00:00 15/03/2011 14:00:00 01 0003 N")}));
    EXPECT_EQ(conta("MVTURNO"), 2);
    EXPECT_FALSE(cx->emTransacao());
    sql("DROP TRIGGER T_TESTE_TURNO");

    // Now it goes through: new number, new controls, the old rows gone.
    ASSERT_EQ(grava(abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "02",
                             {QStringLiteral("0001"), QStringLiteral("0002")}),
                    &velha),
              QString());
    EXPECT_NE(ultima.numOrd, velha.numOrd);
    for (const QString &c : ultima.controles)
        EXPECT_FALSE(velha.controles.contains(c));
    EXPECT_TRUE(linhas(velha.numOrd).isEmpty());
    EXPECT_EQ(linhas(ultima.numOrd),
              (QStringList{QStringLiteral("01 15/03/2011 06:00:00 15/03/2011 14:00:00 02 0001 N"),
                           QStringLiteral("01 15/03/2011 06:00:00 15/03/2011 14:00:00 02 0002 N")}));
}

TEST_F(AberturaTurnoTest, CupomDeUmControleImpedeAlterarEExcluir)
{
    ASSERT_EQ(grava(abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "01",
                             {QStringLiteral("0001"), QStringLiteral("0002")})),
              QString());
    const AberturaGravada a = ultima;
    const AberturaGravada outra = [&] {
        grava(abertura("01", d16, QTime(6, 0), d16, QTime(14, 0), "01"));
        return ultima;
    }();
    EXPECT_FALSE(posto::FExistemMovimentos(*cx, QStringLiteral("01"), a.controles));
    teste::BicoTurno bico{QStringLiteral("01/01"), QStringLiteral("000045"), QStringLiteral("0101"),
                          D("5.5")};
    turnos->cupom(a.controles[1], QStringLiteral("0002"), QStringLiteral("01"), d15, bico, D("10"));
    EXPECT_TRUE(posto::FExistemMovimentos(*cx, QStringLiteral("01"), a.controles));
    EXPECT_TRUE(posto::FExistemMovimentos(*cx, QStringLiteral("01"), {a.controles[1]}));
    EXPECT_FALSE(posto::FExistemMovimentos(*cx, QStringLiteral("01"), outra.controles));
    EXPECT_FALSE(posto::FExistemMovimentos(*cx, QStringLiteral("02"), a.controles));
    EXPECT_FALSE(posto::FExistemMovimentos(*cx, QStringLiteral("01"), {}));

    const QString recusa = QStringLiteral("Esta abertura de turno não pode ser alterada ou excluída porque "
                                          "existem movimentos nela!");
    EXPECT_TRUE(grava(abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "02"), &a).endsWith(recusa));
    try {
        posto::PExcluiAbertura(*cx, QStringLiteral("01"), a);
        ADD_FAILURE() << "excluiu uma abertura com cupom";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().endsWith(recusa));
    }
    EXPECT_EQ(linhas(a.numOrd).size(), 2);

    // Without coupons the deletion takes all its rows and nothing else.
    posto::PExcluiAbertura(*cx, QStringLiteral("01"), outra);
    EXPECT_TRUE(linhas(outra.numOrd).isEmpty());
    EXPECT_EQ(conta("MVTURNO"), 2);
}

// The counter sale's open-shift lookup over an opening written here.
TEST_F(AberturaTurnoTest, TurnoAbertoDentroDoPeriodoNaoUmSegundoDepois)
{
    ASSERT_EQ(grava(abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "01")), QString());
    const AberturaGravada dia = ultima;
    ASSERT_EQ(grava(abertura("01", d15, QTime(22, 0), d16, QTime(6, 0), "02", {QStringLiteral("0002")})),
              QString());
    const AberturaGravada noite = ultima;
    const struct
    {
        const char *vendedor;
        QDate d;
        QTime h;
        QString controle; // empty: none found
    } casos[] = {
        {"0001", d15, QTime(6, 0), dia.controles[0]},
        {"0001", d15, QTime(14, 0), dia.controles[0]},
        {"0001", d15, QTime(14, 0, 0, 400), dia.controles[0]},
        {"0001", d15, QTime(14, 0, 1), {}},
        {"0001", d15, QTime(5, 59, 59, 999), {}},
        {"0002", d15, QTime(23, 59, 59, 600), noite.controles[0]},
        {"0002", d16, QTime(0, 0), noite.controles[0]},
        {"0002", d16, QTime(6, 0, 0, 900), noite.controles[0]},
        {"0002", d16, QTime(6, 0, 1), {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2")
                         .arg(QLatin1String(c.vendedor), c.h.toString(u"hh:mm:ss.zzz"))
                         .toStdString());
        const shell::TurnoAberto turno =
            shell::FVerificaTurnoAberto(*cx, QStringLiteral("01"), QLatin1String(c.vendedor), c.d, c.h);
        EXPECT_EQ(turno.aberto(), !c.controle.isEmpty());
        EXPECT_EQ(turno.Controle, c.controle);
        EXPECT_EQ(turno.recusa.texto.isEmpty(), !c.controle.isEmpty());
    }
}

TEST(AberturaTurnoTexto, HoraDigitadaEPeriodo)
{
    const struct
    {
        const char *texto;
        QTime esperada; // invalid: refused
    } horas[] = {
        {"14:00:00", QTime(14, 0)},      {"14:05:  ", QTime(14, 5)}, {"7", QTime(7, 0)},
        {"23:59:59", QTime(23, 59, 59)}, {"24:00:00", QTime()},      {"12:60:00", QTime()},
        {"  :  :  ", QTime()},           {"ab:cd:ef", QTime()},
    };
    for (const auto &h : horas) {
        SCOPED_TRACE(h.texto);
        const auto t = posto::FHoraDigitada(QString::fromLatin1(h.texto));
        EXPECT_EQ(t.has_value(), h.esperada.isValid());
        EXPECT_EQ(t.value_or(QTime()), h.esperada);
    }
    EXPECT_EQ(posto::FConferePeriodo(abertura("01", d15, QTime(6, 0), d14, QTime(14, 0))).texto,
              QStringLiteral("A data final não pode ser menor que a data inicial!"));
    EXPECT_EQ(posto::FConferePeriodo(abertura("01", d15, QTime(14, 0, 1), d15, QTime(14, 0))).campo,
              posto::CampoAbertura::HoraFim);
    EXPECT_TRUE(posto::FConferePeriodo(abertura("01", d15, QTime(22, 0), d16, QTime(6, 0))).aceita());
    EXPECT_TRUE(posto::FConferePeriodo(abertura("01", d15, QTime(14, 0), d15, QTime(14, 0))).aceita());
}

// Two workstations at once: the second waits for the first and then sees its opening.
TEST_F(AberturaTurnoTest, DuasConexoesAoMesmoTempo)
{
    auto outra = banco.conectar();
    cx->iniciarTransacao();
    ASSERT_EQ(grava(abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "01",
                             {QStringLiteral("0001"), QStringLiteral("0002")})),
              QString());
    const AberturaGravada primeira = ultima;
    QString erroIgual, erroOutra;
    AberturaGravada segunda;
    std::thread t([&] {
        try {
            posto::PGravaAbertura(*outra, abertura("01", d15, QTime(6, 0), d15, QTime(14, 0), "02"));
        } catch (const shell::ErroNegocio &e) {
            erroIgual = e.texto();
        }
        try {
            segunda =
                posto::PGravaAbertura(*outra, abertura("01", d16, QTime(6, 0), d16, QTime(14, 0), "02",
                                                       {QStringLiteral("0003"), QStringLiteral("0001")}));
        } catch (const shell::ErroNegocio &e) {
            erroOutra = e.texto();
        }
    });
    const bool esperando = teste::FOutraConexaoEspera(banco, S("TURNOS WITH LOCK"));
    EXPECT_TRUE(esperando);
    cx->confirmarTransacao();
    t.join();
    EXPECT_EQ(
        erroIgual,
        QStringLiteral("Erro ao gravar a abertura do turno\rMotivo: Já existe um turno aberto no período "
                       "digitado!"));
    EXPECT_EQ(erroOutra, QString());
    EXPECT_NE(segunda.numOrd, primeira.numOrd);
    QStringList todos = primeira.controles + segunda.controles;
    EXPECT_EQ(std::set<QString>(todos.begin(), todos.end()).size(), 4u);
    EXPECT_EQ(conta("MVTURNO"), 4);
}

// Each child opens its own periods in its own branch, in order, and all of them try the same
// periods of branch 99: every number drawn once, every contested period taken once.
TEST(AberturaTurnoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const QByteArray filial = QByteArray::number(10 + filho);
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        const QDate dia(2011, 1 + i, 1);
        try {
            posto::PGravaAbertura(*c, abertura(filial.constData(), dia, QTime(6, 0), dia, QTime(14, 0), "01",
                                               {QStringLiteral("0001"), QStringLiteral("0002")}));
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
        try {
            const QDate disputado(2012, 1 + i, 1);
            posto::PGravaAbertura(*c, abertura("99", disputado, QTime(6, 0), disputado, QTime(14, 0), "02",
                                               {QStringLiteral("0003")}));
        } catch (const shell::ErroNegocio &) {
            // taken by another workstation first
        }
    }
}

TEST(AberturaTurnoConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::ConstrutorTurno t(*c);
    t.cadastraTurno(QStringLiteral("01"), QStringLiteral("MANHA"));
    t.cadastraTurno(QStringLiteral("02"), QStringLiteral("TARDE"));
    const int processos = 4, gravacoes = 3;
    teste::rodaFilhos(QStringLiteral("AberturaTurnoConcorrente.ProcessoFilho"), banco.parametros().banco,
                      processos, gravacoes);
    const auto n = [&c](const char *sql) {
        return c->consultar(QString::fromLatin1(sql)).primeira().inteiro(u"N");
    };
    EXPECT_EQ(n("SELECT COUNT(*) AS N FROM MVTURNO WHERE CODEMPRESA <> '99'"), processos * gravacoes * 2);
    EXPECT_EQ(n("SELECT COUNT(DISTINCT CONTROLE) AS N FROM MVTURNO"), n("SELECT COUNT(*) AS N FROM MVTURNO"));
    EXPECT_EQ(n("SELECT COUNT(DISTINCT NUMORD) AS N FROM MVTURNO WHERE CODEMPRESA <> '99'"),
              processos * gravacoes);
    EXPECT_EQ(n("SELECT COUNT(*) AS N FROM (SELECT NUMORD FROM MVTURNO GROUP BY NUMORD HAVING "
                "COUNT(DISTINCT CODEMPRESA || DTMOVIMENTO) > 1)"),
              0);
    // Branch 99: at least one taken, none twice.
    const auto disputadas = n("SELECT COUNT(*) AS N FROM MVTURNO WHERE CODEMPRESA = '99'");
    EXPECT_GE(disputadas, 1);
    EXPECT_EQ(n("SELECT COUNT(DISTINCT DTMOVIMENTO) AS N FROM MVTURNO WHERE CODEMPRESA = '99'"), disputadas);
}

} // namespace
