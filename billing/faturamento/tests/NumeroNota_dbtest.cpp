#include "billing/digitacao/ConfiguracaoNF.h"
#include "billing/faturamento/CargaAbertura.h"
#include "billing/faturamento/NumeroNota.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

class NumeroNotaTest : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c = banco.conectar();
    shell::Sessao sessao;
    ContextoNumeracaoNF ctx;

    void SetUp() override
    {
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOSE");
        ctx.codEmpresa = S("01");
        for (const char *f : {"01", "02"})
            c->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES (:C, :N) MATCHING "
                          "(CODEMPRESA)"),
                        {{S("C"), S(f)}, {S("N"), S("FILIAL ") + S(f)}});
    }
    QString proximo()
    {
        db::Transacao t(*c);
        const QString n = FProximoNumeroNF(t, ctx);
        t.confirmar();
        return n;
    }
    void nota(const char *empresa, const char *numero, const char *serie)
    {
        c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES (:E, :N, :S)"),
                    {{S("E"), S(empresa)}, {S("N"), S(numero)}, {S("S"), S(serie)}});
    }
    QStringList numeracao()
    {
        return teste::linhasTexto(*c, S("SELECT CODEMPRESA, NUMNF, NUMNFD, NUMNFA FROM NUMERNF"));
    }
    int saltosNoLog()
    {
        return int(
            c->consultar(S("SELECT COUNT(*) AS N FROM MOVLOG WHERE NOMETAB = 'NFSAIDC' AND OBSERVACAO = "
                           "'Salto na numeração da nota fiscal'"))
                .primeira()
                .inteiro(u"N"));
    }
};

// A branch without a row issues number 1 and keeps 1 in all three counters; then each layout counts its
// own counter, NFS-e always the service one.
TEST_F(NumeroNotaTest, SemLinhaNumeroUmEContadoresDoLayout)
{
    EXPECT_EQ(FPrevisaoNumeroNF(*c, ctx), 1);
    EXPECT_EQ(proximo(), S("00000001"));
    EXPECT_EQ(numeracao(), QStringList{S("01|1|1|1")});
    EXPECT_EQ(proximo(), S("00000002"));
    ctx.tabelaLayout = S("TABULANFD");
    EXPECT_EQ(FPrevisaoNumeroNF(*c, ctx), 2);
    EXPECT_EQ(proximo(), S("00000002"));
    ctx.emiteNFSe = true;
    ctx.usaGerador = true;
    EXPECT_EQ(proximo(), S("00000002"));
    EXPECT_EQ(numeracao(), QStringList{S("01|2|2|2")});
    // An empty counter counts as 0.
    c->executar(S("UPDATE NUMERNF SET NUMNFA = NULL"));
    EXPECT_EQ(proximo(), S("00000001"));
}

// Generator mode: one sequence for every branch, NUMERNF untouched; a rolled-back draw is not given back.
TEST_F(NumeroNotaTest, GeradorNaoTocaNaTabela)
{
    ctx.usaGerador = true;
    c->executarDireto(S("ALTER SEQUENCE G_NUMNF RESTART WITH 41"));
    EXPECT_EQ(FPrevisaoNumeroNF(*c, ctx), 42);
    EXPECT_EQ(proximo(), S("00000042"));
    ctx.codEmpresa = S("02");
    EXPECT_EQ(proximo(), S("00000043"));
    EXPECT_TRUE(numeracao().isEmpty());
    c->executar(S("UPDATE PARATLM SET USARGENERATORNUMNF = 'S'"));
    EXPECT_TRUE(FUsaGeradorNumNF(*c));
}

// A number drawn inside a transaction that is rolled back returns with it.
TEST_F(NumeroNotaTest, DesfeitoDevolveONumero)
{
    EXPECT_EQ(proximo(), S("00000001"));
    {
        db::Transacao t(*c);
        EXPECT_EQ(FProximoNumeroNF(t, ctx), S("00000002"));
    }
    EXPECT_EQ(proximo(), S("00000002"));
}

// The gap check: N - 1 in the same branch and series. With a generator shared by the branches the
// invoice before issued by another branch is still a gap; number 1 never asks; the branch's own
// service series is not checked in NFS-e mode.
TEST_F(NumeroNotaTest, SaltoNaMesmaFilialESerie)
{
    nota("01", "00000005", "U");
    nota("02", "00000006", "U");
    nota("01", "00000006", "D");
    struct Caso
    {
        const char *numero, *serie;
        bool salto;
    } casos[] = {{"00000006", "U", false},
                 {"00000007", "U", true},
                 {"00000001", "U", false},
                 {"00000007", "D", false},
                 {"00000002", "D", true}};
    for (const Caso &k : casos)
        EXPECT_EQ(FHaSaltoNumeracaoNF(*c, ctx, S(k.numero), S(k.serie)), k.salto) << k.numero << k.serie;
    c->executar(S("UPDATE FILIAIS SET SERIEFILIAISSERVICO = 'S1' WHERE CODEMPRESA = '01'"));
    ctx.emiteNFSe = true;
    EXPECT_FALSE(FHaSaltoNumeracaoNF(*c, ctx, S("00000009"), S("S1")));
    EXPECT_TRUE(FHaSaltoNumeracaoNF(*c, ctx, S("00000009"), S("A")));
}

// Inside the invoicing: a gap not released refuses the invoice and writes nothing; a released one is
// recorded in MOVLOG.
TEST_F(NumeroNotaTest, SaltoLiberadoFicaNoLog)
{
    nota("01", "00000005", "U");
    {
        db::Transacao t(*c);
        EXPECT_TRUE(FSaltoNumeracaoNF(t, sessao, ctx, S("00000007"), S("U"), S("00000123"), false));
        t.confirmar();
    }
    EXPECT_EQ(saltosNoLog(), 0);
    {
        db::Transacao t(*c);
        EXPECT_FALSE(FSaltoNumeracaoNF(t, sessao, ctx, S("00000007"), S("U"), S("00000123"), true));
        EXPECT_FALSE(FSaltoNumeracaoNF(t, sessao, ctx, S("00000006"), S("U"), S("00000123"), true));
        t.confirmar();
    }
    EXPECT_EQ(teste::linhasTexto(*c, S("SELECT CHAVE, ACAO, USUARIO FROM MOVLOG WHERE NOMETAB = 'NFSAIDC'")),
              QStringList{S("01510000000700000123|Inclusão|JOSE")});
}

// The typed series-D number: level "3" only, a whole number not yet issued; applied inside the
// invoicing's transaction, so that 123 becomes the next series-D number (NUMNFD 122).
TEST_F(NumeroNotaTest, NumeroDigitadoSerieD)
{
    nota("01", "00000050", "D");
    QString numero;
    struct Caso
    {
        const char *texto, *nivel, *recusa;
    } casos[] = {{"123", "2", "Somente usuário com acesso total pode informar o número da nota fiscal."},
                 {"12x", "3", "Valor Inválido."},
                 {"0", "3", "Valor Inválido."},
                 {"50", "3", "Nota Fiscal já existente!"}};
    for (const Caso &k : casos) {
        EXPECT_EQ(FConfereNumeroSerieD(*c, S("01"), S("D"), S(k.texto), S(k.nivel), numero), S(k.recusa))
            << k.texto;
        EXPECT_TRUE(numero.isEmpty());
    }
    EXPECT_EQ(FConfereNumeroSerieD(*c, S("01"), S("D"), S("123"), S("3"), numero), QString());
    EXPECT_EQ(numero, S("00000123"));
    {
        // Nothing is written before the invoicing's transaction: abandoned, it leaves no trace.
        db::Transacao t(*c);
        PAplicaNumeroSerieD(t, S("01"), numero);
        EXPECT_EQ(numeracao(), QStringList{S("01|0|122|0")});
    }
    EXPECT_TRUE(numeracao().isEmpty());
    db::Transacao t(*c);
    PAplicaNumeroSerieD(t, S("01"), numero);
    ctx.tabelaLayout = S("TABULANFD");
    EXPECT_EQ(FProximoNumeroNF(t, ctx), S("00000123"));
    t.confirmar();
    EXPECT_EQ(numeracao(), QStringList{S("01|0|123|0")});
    EXPECT_EQ(FCodDoctoNF(S("NF"), S("NS"), S("2"), numero), S("NF/00000123"));
    EXPECT_EQ(FCodDoctoNF(S("NF"), S("NS"), S("1"), numero), S("NS/00000123"));
    EXPECT_EQ(FCodDoctoNF(S("NF"), S(""), S("1"), numero), S("NF/00000123"));
}

// The layout and series: the branch's own layout when it has printed rows; series D on TABULANFD, or
// back to the single series with its message when TABULANFD has no rows.
TEST_F(NumeroNotaTest, EscolhaDoTabulador)
{
    EscolhaTabuladorNF e = PSelecionaTabuladorNF(*c, S("01"), false, true, S("TABULANF"), S("X"));
    EXPECT_EQ(e.tabela, S("TABULANF"));
    EXPECT_EQ(e.serie, S("X"));
    e = PSelecionaTabuladorNF(*c, S("01"), true, true, S("TABULANF"), S("U"));
    EXPECT_EQ(e.tabela, S("TABULANF"));
    EXPECT_EQ(e.serie, S("U"));
    EXPECT_EQ(e.aviso,
              S("Não existe registro na tabela de nota fiscal série D!\rO sistema irá imprimir como nota "
                "fiscal única."));
    c->executar(S("UPDATE FILIAIS SET SERIEFILIAIS = '1' WHERE CODEMPRESA = '01'"));
    c->executar(
        S("INSERT INTO TABULANFEMP (CODEMPRESA, POSICAO, SERIE, FIXO, SELECIONADO_IMPRESSO) VALUES ('01', 1, "
          "'1', 'N', 'S')"));
    e = PSelecionaTabuladorNF(*c, S("01"), true, true, S("TABULANF"), S("U"));
    EXPECT_EQ(e.tabela, S("TABULANFEMP"));
    EXPECT_EQ(e.serie, S("1"));
    c->executar(S("INSERT INTO TABULANFD (POSICAO) VALUES (1)"));
    e = PSelecionaTabuladorNF(*c, S("01"), true, true, S("TABULANF"), S("U"));
    EXPECT_EQ(e.tabela, S("TABULANFD"));
    EXPECT_EQ(e.serie, S("D"));
    EXPECT_TRUE(e.aviso.isEmpty());
    e = PSelecionaTabuladorNF(*c, S("02"), true, false, S("TABULANFD"), S("D"));
    EXPECT_EQ(e.tabela, S("TABULANF"));
}

// " Tipo de Nota ": series D proposes the counter's next number; the single series is the branch's own or
// "U"; NFS-e changes nothing.
TEST_F(NumeroNotaTest, TipoDeNota)
{
    c->executar(S("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 7, 122, 3)"));
    std::optional<EscolhaTipoNota> e = FEscolheTipoNota(*c, S("01"), true, false);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->serie, S("D"));
    EXPECT_TRUE(e->numeroHabilitado);
    EXPECT_EQ(e->numeroProposto, S("00000123"));
    e = FEscolheTipoNota(*c, S("01"), false, false);
    EXPECT_EQ(e->serie, S("U"));
    EXPECT_FALSE(e->numeroHabilitado);
    EXPECT_TRUE(e->numeroProposto.isEmpty());
    c->executar(S("UPDATE FILIAIS SET SERIEFILIAIS = '2' WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(FEscolheTipoNota(*c, S("01"), false, false)->serie, S("2"));
    EXPECT_EQ(FEscolheTipoNota(*c, S("01"), true, true), std::nullopt);
    EXPECT_TRUE(FLocaliza_Filiais(*c, S("01")).has_value());
    EXPECT_FALSE(FLocaliza_Filiais(*c, S("99")).has_value());
}

QString arquivoResultados(const QString &banco, int filho)
{
    return QDir::temp().filePath(S("numeronf-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

} // namespace

// A child of the test below: invoices one after another, each number drawn in the invoicing's own unit
// of work, which holds it a moment before committing as an invoicing does.
TEST(NumeroNotaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("NumeroNotaConcorrente.EstacoesFaturandoAoMesmoTempo");
    auto c = teste::conexaoDoFilho();
    QFile saida(arquivoResultados(c->parametros().banco, teste::numeroDoFilho()));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&saida);
    ContextoNumeracaoNF ctx;
    ctx.codEmpresa = S("01");
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        QString numero;
        shell::PExecutaUnidade(*c, [&] {
            db::Transacao t(*c);
            numero = FProximoNumeroNF(t, ctx);
            c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', :N, 'U')"),
                        {{S("N"), numero}});
        });
        s << numero << '\n';
    }
}

// Workstations invoicing at once on a branch without its row: the first creates it, every invoice gets
// its own number, none is skipped.
TEST(NumeroNotaConcorrente, EstacoesFaturandoAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    constexpr int filhos = 4, notas = 15;
    teste::rodaFilhos(S("NumeroNotaConcorrente.ProcessoFilho"), banco.parametros().banco, filhos, notas);
    QSet<QString> numeros;
    for (int f = 0; f < filhos; ++f) {
        QFile arquivo(arquivoResultados(banco.parametros().banco, f));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        for (const QString &l : QString::fromUtf8(arquivo.readAll()).split(u'\n'))
            if (!l.trimmed().isEmpty())
                numeros.insert(l);
        arquivo.remove();
    }
    EXPECT_EQ(numeros.size(), filhos * notas);
    const db::Resultado r =
        c->consultar(S("SELECT NUMNF, (SELECT COUNT(*) FROM NFSAIDC) AS N, (SELECT MAX(NUMNF) FROM "
                       "NFSAIDC) AS MAIOR FROM NUMERNF WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(r.primeira().inteiro(u"NUMNF"), filhos * notas);
    EXPECT_EQ(r.primeira().inteiro(u"N"), filhos * notas);
    EXPECT_EQ(r.primeira().texto(u"MAIOR"), FNumeroNF(filhos * notas));
}

namespace {

QString arquivoConfiguracao(const QString &banco, int filho)
{
    return QDir::temp().filePath(
        S("numeronf-cfg-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

} // namespace

// A child of the test below. Child 0 is the settings dialog of another workstation: it loads the numbers,
// lets the others invoice a while and saves what it loaded (stale by then), again and again; the others
// invoice as above.
TEST(NumeroNotaConcorrente, ConfiguracaoEntreFaturamentos)
{
    TESTE_SO_COMO_FILHO_DE("NumeroNotaConcorrente.ConfiguracaoNaoVoltaONumero");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    sessao.UsuarioAtual = S("JOSE");
    QFile saida(arquivoConfiguracao(c->parametros().banco, teste::numeroDoFilho()));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&saida);
    ContextoNumeracaoNF ctx;
    ctx.codEmpresa = S("01");
    if (teste::numeroDoFilho() == 0) {
        // The saves start once the others invoice, so that what they load goes stale.
        QDeadlineTimer prazo(30000);
        while (c->consultar(S("SELECT COUNT(*) AS N FROM NFSAIDC")).primeira().inteiro(u"N") == 0 &&
               !prazo.hasExpired())
            QThread::msleep(5);
    }
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        if (teste::numeroDoFilho() == 0) {
            const ConfiguracaoNF x = FCarregaConfiguracaoNF(*c, *c, sessao);
            QThread::msleep(20);
            try {
                PGravaConfiguracaoNF(*c, *c, sessao, x);
                s << "gravou " << x.numNf << '\n';
            } catch (const shell::ErroNegocio &) {
                s << "recusou " << x.numNf << '\n';
            }
            continue;
        }
        QString numero;
        shell::PExecutaUnidade(*c, [&] {
            db::Transacao t(*c);
            numero = FProximoNumeroNF(t, ctx);
            c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', :N, 'U')"),
                        {{S("N"), numero}});
        });
        s << numero << '\n';
        QThread::msleep(5);
    }
}

// A settings save that comes after invoices issued meanwhile never sets the counter back under them: every
// invoice of the workstations gets its own number (a number drawn twice would break NFSAIDC's key and its
// child).
TEST(NumeroNotaConcorrente, ConfiguracaoNaoVoltaONumero)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(S("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 0, 0, 0)"));
    constexpr int filhos = 4, vezes = 20;
    teste::rodaFilhos(S("NumeroNotaConcorrente.ConfiguracaoEntreFaturamentos"), banco.parametros().banco,
                      filhos, vezes);
    QSet<QString> numeros;
    int recusas = 0;
    for (int f = 0; f < filhos; ++f) {
        QFile arquivo(arquivoConfiguracao(banco.parametros().banco, f));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        for (const QString &l : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
            if (l.startsWith(S("recusou")))
                ++recusas;
            else if (f > 0 && !l.trimmed().isEmpty())
                numeros.insert(l);
        }
        arquivo.remove();
    }
    EXPECT_EQ(numeros.size(), (filhos - 1) * vezes);
    EXPECT_GT(recusas, 0) << "the stale saves were all before any invoice";
    const db::Resultado r =
        c->consultar(S("SELECT NUMNF, (SELECT MAX(NUMNF) FROM NFSAIDC) AS MAIOR FROM NUMERNF"));
    EXPECT_GE(r.primeira().inteiro(u"NUMNF"), FLeNumeroNF(r.primeira().texto(u"MAIOR")).value_or(0));
}
