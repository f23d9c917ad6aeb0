#include "pdv/BibliotecasBalanca.h"

#include "pdv/tests/support/BalancaFalsa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

constexpr std::uintptr_t kJanela = 4242;

using teste::BalancaFalsa;
const QString kPcScale = QStringLiteral(CORVANE_BALANCA_PCSCALE);
const QString kToledo = QStringLiteral(CORVANE_BALANCA_TOLEDO);
const QString kIncompleta = QStringLiteral(CORVANE_BALANCA_INCOMPLETA);

QString erroDeCarga(const QString &caminho)
{
    try {
        PCarregaPcScale(caminho);
    } catch (const shell::ErroNegocio &e) {
        return e.texto();
    }
    return {};
}

} // namespace

TEST(BibliotecasBalanca, ArquivoDaConfiguracaoNaPastaDoExecutavel)
{
    const struct
    {
        const char *configurado, *pasta, *caminho;
    } casos[] = {
        {"", "/opt/corvane/", "/opt/corvane/libpcscale.so"},
        {"  drivers/balanca.so ", "/opt/corvane/", "/opt/corvane/drivers/balanca.so"},
        {"../balanca.so", "/opt/corvane", "/opt/balanca.so"},
        {"/usr/lib/balanca.so", "/opt/corvane/", "/usr/lib/balanca.so"},
        // No folder known: the name stays relative, and loading refuses it (below).
        {"", "", "libpcscale.so"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FCaminhoBiblioteca(S(c.configurado), kBibliotecaPcScalePadrao, S(c.pasta)), S(c.caminho))
            << c.configurado;
}

// Each step of the reading through the library itself: the calls in order, with their arguments.
TEST(BibliotecasBalanca, LeituraPassoAPassoPelaBiblioteca)
{
    const QString inicio = S("InicializaLeitura(0);espera(1000);ObtemInformacao(0,0)");
    const QString modelo = S(";ObtemParametrosBalanca(0);ObtemNomeBalanca(7)");
    const QString fim = S(";FinalizaLeitura(0)");
    const struct
    {
        std::vector<std::pair<const char *, const char *>> respostas;
        const char *peso;
        QString chamadas;
    } casos[] = {
        {{{"nome", "BALANCA XX MF 15"}, {"info1", "1.5"}},
         "1.5",
         inicio + modelo + S(";ObtemInformacao(0,1)") + fim},
        {{{"nome", "BALANCA XX BP 15"}, {"info1", "1500"}},
         "1.5",
         inicio + modelo + S(";ObtemInformacao(0,1)") + fim},
        {{{"nome", "BALANCA XX CS 15"}, {"info3", "2250"}},
         "2.25",
         inicio + modelo + S(";ObtemInformacao(0,3)") + fim},
        {{{"status", "2"}, {"nome", "BALANCA XX CS 15"}, {"info3", "750"}},
         "0.75",
         inicio + modelo + S(";ObtemInformacao(0,3)") + fim},
        // A family not known, or a model not given: no weight, the reading still ended.
        {{{"nome", "BALANCA XX ZZ 15"}, {"info1", "1500"}}, "0", inicio + modelo + fim},
        {{{"nome", "BALANCA"}, {"info1", "1500"}}, "0", inicio + modelo + fim},
        {{{"parametros", "0"}, {"nome", "BALANCA XX MF 15"}},
         "0",
         inicio + S(";ObtemParametrosBalanca(0)") + fim},
        // No weight to read: the model is not asked, the reading ends.
        {{{"status", "0"}, {"nome", "BALANCA XX MF 15"}, {"info1", "1.5"}}, "0", inicio + fim},
        {{{"status", "3"}, {"nome", "BALANCA XX MF 15"}, {"info1", "1.5"}}, "0", inicio + fim},
        {{{"status", "4"}, {"nome", "BALANCA XX MF 15"}, {"info1", "1.5"}}, "0", inicio + fim},
        // A reading that cannot start calls nothing else.
        {{{"inicia", "0"}}, "0", S("InicializaLeitura(0)")},
        // A reading that ends badly shows the library's own message over the program's window.
        {{{"finaliza", "0"}, {"nome", "BALANCA XX MF 15"}, {"info1", "2"}},
         "2",
         inicio + modelo + S(";ObtemInformacao(0,1)") + fim + S(";ExibeMsgErro(4242)")},
    };
    for (const auto &c : casos) {
        BalancaFalsa falsa(kPcScale);
        for (const auto &[chave, valor] : c.respostas)
            falsa.define(chave, valor);
        LeitorPcScaleBiblioteca leitor(kPcScale, kJanela, falsa.espera());
        TBalancaPcScale balanca(leitor);
        EXPECT_EQ(balanca.FLePeso(), D(c.peso)) << c.chamadas.toStdString();
        EXPECT_EQ(falsa.chamadas(), c.chamadas);
    }
}

TEST(BibliotecasBalanca, ConfiguracaoPelaBiblioteca)
{
    for (const char *resposta : {"1", "0"}) {
        BalancaFalsa falsa(kPcScale);
        falsa.define("configura", resposta);
        LeitorPcScaleBiblioteca leitor(kPcScale, kJanela, falsa.espera());
        EXPECT_EQ(TBalancaPcScale(leitor).FConfiguraBalanca(), *resposta == '1');
        EXPECT_EQ(falsa.chamadas(), S("ConfiguraBalanca(0,4242)"));
    }
    LeitorPcScaleBiblioteca ausente(S("/nao/existe/libpcscale.so"), kJanela);
    EXPECT_FALSE(TBalancaPcScale(ausente).FConfiguraBalanca());
}

// The file that failed is named with why; nothing is looked for anywhere else.
TEST(BibliotecasBalanca, CargaQueFalhaDizOArquivo)
{
    QTemporaryDir pasta;
    const QString texto = pasta.filePath(S("libpcscale.so"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nao sou uma biblioteca");
    f.close();

    EXPECT_EQ(erroDeCarga(S("/nao/existe/libpcscale.so")),
              kErroCargaPcScale + S("\rArquivo: /nao/existe/libpcscale.so (arquivo não encontrado)"));
    EXPECT_EQ(erroDeCarga(S("libpcscale.so")),
              kErroCargaPcScale + S("\rArquivo: libpcscale.so (o caminho não é absoluto)"));
    EXPECT_EQ(erroDeCarga(pasta.path()),
              kErroCargaPcScale + S("\rArquivo: ") + pasta.path() + S(" (arquivo não encontrado)"));
    EXPECT_TRUE(erroDeCarga(texto).startsWith(kErroCargaPcScale + S("\rArquivo: ") + texto + S(" (")));

    // The reading raises it; the line is refused with it (PLePesoBalanca).
    LeitorPcScaleBiblioteca leitor(S("/nao/existe/libpcscale.so"), kJanela);
    TBalancaPcScale balanca(leitor);
    EXPECT_THROW(balanca.FLePeso(), shell::ErroNegocio);
}

TEST(BibliotecasBalanca, CarregadaUmaVezPorProcesso)
{
    QTemporaryDir pasta;
    const QString copia = pasta.filePath(S("libpcscale.so"));
    ASSERT_TRUE(QFile::copy(kPcScale, copia));
    const EntradasPcScale *primeira = &PCarregaPcScale(copia);
    EXPECT_NE(primeira->ObtemInformacao, nullptr);
    // Gone from the disk: a second load would fail, the loaded one answers.
    ASSERT_TRUE(QFile::remove(copia));
    EXPECT_EQ(&PCarregaPcScale(copia), primeira);
    LeitorPcScaleBiblioteca leitor(copia, kJanela, [](int) {});
    TBalancaPcScale balanca(leitor);
    EXPECT_EQ(balanca.FLePeso(), D("0")); // the copy's default answers: a family not known
    EXPECT_TRUE(balanca.FConfiguraBalanca());
}

// Entry points the library lacks stay unbound and answer as failures, never a call through null.
TEST(BibliotecasBalanca, EntradasQueFaltamFicamSemLigar)
{
    const EntradasPcScale &e = PCarregaPcScale(kIncompleta);
    EXPECT_NE(e.InicializaLeitura, nullptr);
    EXPECT_EQ(e.ObtemInformacao, nullptr);
    EXPECT_EQ(e.EnviaPrecoCS, nullptr);
    BalancaFalsa falsa(kIncompleta);
    LeitorPcScaleBiblioteca leitor(kIncompleta, kJanela, falsa.espera());
    TBalancaPcScale balanca(leitor);
    EXPECT_EQ(balanca.FLePeso(), D("0"));
    EXPECT_FALSE(balanca.FConfiguraBalanca());
    EXPECT_EQ(falsa.chamadas(), S("InicializaLeitura(0);espera(1000)"));

    const EntradasPcScale &completa = PCarregaPcScale(kPcScale);
    EXPECT_NE(completa.EnviaPrecoCS, nullptr);
    EXPECT_NE(completa.ExibeMsgErro, nullptr);
}

TEST(BibliotecasBalanca, BalancaToledo)
{
    const QString abre = S("AbrePorta(2,2,0,2)");
    const struct
    {
        std::vector<std::pair<const char *, const char *>> respostas;
        const char *peso; // weighed
        QString recusa;   // or refused with
        QString chamadas;
    } casos[] = {
        {{{"peso", "01250"}}, "1.25", {}, abre + S(";PegaPeso(0,/);FechaPorta")},
        // Only -2 is a scale that did not answer.
        {{{"abre", "-1"}, {"peso", "500"}}, "0.5", {}, abre + S(";PegaPeso(0,/);FechaPorta")},
        {{{"abre", "-2"}, {"peso", "500"}}, "0", kErroConexaoBalanca, abre + S(";FechaPorta")},
        {{{"pega", "0"}, {"peso", "500"}}, "0", kErroPesoToledo, abre + S(";PegaPeso(0,/);FechaPorta")},
        {{{"pega", "2"}, {"peso", "500"}}, "0", kErroPesoToledo, abre + S(";PegaPeso(0,/);FechaPorta")},
        {{{"peso", "PESO"}}, "0", kErroPesoToledo, abre + S(";PegaPeso(0,/);FechaPorta")},
    };
    for (const auto &c : casos) {
        BalancaFalsa falsa(kToledo);
        for (const auto &[chave, valor] : c.respostas)
            falsa.define(chave, valor);
        TBalancaToledo balanca(kToledo, 2);
        const PesoLinha p = PLePesoBalanca(balanca);
        EXPECT_EQ(p.peso, D(c.peso)) << c.chamadas.toStdString();
        EXPECT_EQ(p.recusa.texto, c.recusa);
        EXPECT_EQ(falsa.chamadas(), c.chamadas);
    }
}

TEST(BibliotecasBalanca, ToledoSemBibliotecaAvisaENaoPesa)
{
    const struct
    {
        QString caminho, motivo;
    } casos[] = {
        {S("/nao/existe/libp05.so"), S("arquivo não encontrado")},
        {kIncompleta, S("a biblioteca não tem FechaPorta, PegaPeso")},
    };
    for (const auto &c : casos) {
        const CargaToledo carga = FCarregaToledo9094(c.caminho);
        EXPECT_FALSE(carga.carregada());
        const QString aviso = kErroCargaToledo + S("\rArquivo: ") + c.caminho + S(" (") + c.motivo + S(")");
        EXPECT_EQ(carga.aviso, aviso);
        TBalancaToledo balanca(c.caminho, 0);
        const PesoLinha p = PLePesoBalanca(balanca);
        EXPECT_EQ(p.recusa.texto, aviso);
        EXPECT_EQ(p.peso, D("0"));
    }
    BalancaFalsa incompleta(kIncompleta);
    FCarregaToledo9094(kIncompleta);
    EXPECT_EQ(incompleta.chamadas(), QString()); // the port is never opened
    EXPECT_TRUE(FCarregaToledo9094(kToledo).carregada());
    EXPECT_TRUE(FCarregaToledo9094(kToledo).carregada());
}
