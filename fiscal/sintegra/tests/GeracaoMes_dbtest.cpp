// A month of a station through the whole run: the gatherers, the writer and the independent layout
// checker; and the same month generated while other workstations keep selling in its last day.
#include "fiscal/sintegra/ColetoresSaidas.h"
#include "fiscal/sintegra/ConsultasSintegra.h"
#include "fiscal/sintegra/Geracao.h"
#include "fiscal/sintegra/Gravador.h"
#include "fiscal/sintegra/tests/Conferidor.h"
#include "fiscal/sintegra/tests/MesPosto.h"
#include "shell/db/Erros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace sintegra;

namespace {

#define S QStringLiteral

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    return s;
}

OpcoesGeracao opcoesMes()
{
    OpcoesGeracao o;
    o.DataInicial = S("01/03/2010");
    o.DataFinal = S("31/03/2010");
    o.GeraECF = o.GeraSaidas = o.GeraReg60D = o.GeraReg60I = true;
    o.GeraInventario = true;
    o.Gera88SME = o.Gera88SMS = o.Gera88EAN = o.Gera88DV = true;
    o.AjustarCentavos = o.MostrarMensagens = true;
    o.ConverterUnidadeNF = false;
    return o;
}

// The month's file as the form writes it, from the data the connection reads now.
QByteArray geraArquivo(db::Conexao &cx, QStringList *mensagens = nullptr)
{
    Coletores c;
    PInstalaColetoresSaidas(c);
    TDMSintegra dm;
    ConsultaTipo75Banco consulta(cx);
    dm.Consulta75 = &consulta;
    const OpcoesGeracao o = opcoesMes();
    PGeraDados(cx, sessao(), dm, o, c);
    if (mensagens) {
        *mensagens = dm.Mensagens();
    }
    CabecalhoArquivo cab;
    cab.DataIni = QDate(2010, 3, 1);
    cab.DataFim = QDate(2010, 3, 31);
    cab.Numero = S("00120");
    cab.Contato = S("MARIA");
    cab.Telefone = S("1332221100");
    OpcoesGravacao og;
    og.Gera60D = og.Gera60I = true;
    GravadorSintegra g(dm, cab, og);
    return g.gera();
}

TEST(GeracaoMes, ArquivoDoMesConfereComOLayout)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste_sintegra::geraMesPosto(*cx, {40, 12, 3, 2});
    QStringList mensagens;
    const QByteArray arquivo = geraArquivo(*cx, &mensagens);
    const QStringList erros = conferidor::confereArquivo(arquivo, 3);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    for (const char *tipo : {"\r\n50", "\r\n54", "\r\n60M", "\r\n60A", "\r\n60D", "\r\n60I", "\r\n60R",
                             "\r\n74", "\r\n75", "\r\n88EAN"}) {
        EXPECT_TRUE(arquivo.contains(tipo)) << tipo;
    }
    EXPECT_TRUE(mensagens.contains(S("A Redução Z não foi lançada em: 03/03/2010 para o maquina 0001")));
    EXPECT_FALSE(mensagens.contains(S("A Redução Z não foi lançada em: 02/03/2010 para o maquina 0001")))
        << "the printer's day data of 02/03";
    const QString nome = S(CORVANE_DADOS_SINTEGRA "/mes_posto.txt");
    if (qEnvironmentVariableIntValue("CORVANE_REGRAVA_DOURADOS") == 1) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(arquivo);
    }
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo, f.readAll()) << "golden file mes_posto.txt";
}

TEST(GeracaoMes, CnpjDaFilialComPontuacaoSaiSoComDigitos)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste_sintegra::geraMesPosto(*cx, {2, 1, 1, 1});
    cx->executar(S("UPDATE FILIAIS SET CGC = '11.222.333/0001-81' WHERE CODEMPRESA = '01'"));
    const QByteArray arquivo = geraArquivo(*cx);
    EXPECT_TRUE(arquivo.startsWith("1011222333000181")) << arquivo.left(30).toStdString();
    const QStringList erros = conferidor::confereArquivo(arquivo, 3);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

constexpr int kCaixas = 3;
constexpr int kVendas = 25;

// A workstation selling on the month's last day: each coupon and each invoice in a transaction of
// its own, with numbers no other child uses.
TEST(GeracaoMesConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VendasNoUltimoDiaNaoMudamOArquivo");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        c->iniciarTransacao();
        teste_sintegra::cuponsMes(*c, 1 + filho % 2, 1000 + filho * 1000 + i, 1, 31);
        if (i % 5 == 0) {
            teste_sintegra::notasSaidaMes(*c, 5000 + filho * 1000 + i, 1, 31);
        }
        c->confirmarTransacao();
    }
}

// While three workstations keep selling and invoicing on 31/03, the month generated twice inside one
// run reads one snapshot: the two files are byte for byte the same, though the sales go on.
TEST(GeracaoMesConcorrente, VendasNoUltimoDiaNaoMudamOArquivo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste_sintegra::geraMesPosto(*cx, {40, 12, 3, 2});
    const QByteArray antes = geraArquivo(*cx);
    std::atomic<bool> terminou = false;
    std::thread caixas([&] {
        teste::rodaFilhos(S("GeracaoMesConcorrente.ProcessoFilho"), banco.parametros().banco, kCaixas,
                          kVendas);
        terminou = true;
    });
    int rodadas = 0;
    while (!terminou || rodadas == 0) {
        LeituraInstantanea leitura(*cx);
        const QByteArray primeiro = geraArquivo(*cx);
        const QByteArray segundo = geraArquivo(*cx);
        EXPECT_EQ(primeiro, segundo) << "round " << rodadas;
        ++rodadas;
    }
    caixas.join();
    const QByteArray depois = geraArquivo(*cx);
    EXPECT_NE(antes, depois) << "the sales of the last day are in the file generated after them";
    EXPECT_TRUE(conferidor::confereArquivo(depois, 3).isEmpty());
    std::cout << rodadas << " rounds while the workstations sold\n";
}

} // namespace
