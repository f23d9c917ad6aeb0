#include "pdv/Balanca.h"
#include "pdv/BibliotecasBalanca.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <map>

using namespace pdv;

namespace {

// The maker's library as the test sets it up, with the calls it received.
class LeitorFalso : public ILeitorPcScale
{
public:
    bool inicia = true, finaliza = true, parametros = true, falhaCarga = false;
    QString nome;
    std::map<int, Decimal> informacoes;
    int cargas = 0, finalizacoes = 0, perguntasModelo = 0, errosExibidos = 0;

    bool InicializaLeitura(int) override { return inicia; }
    Decimal ObtemInformacao(int, int i) override { return informacoes[i]; }
    bool FinalizaLeitura(int) override
    {
        ++finalizacoes;
        return finaliza;
    }
    bool ObtemParametrosBalanca(int, int &modelo, int &, int &) override
    {
        ++perguntasModelo;
        modelo = 7;
        return parametros;
    }
    QString ObtemNomeBalanca(int) override { return nome; }
    void ExibeMsgErro() override { ++errosExibidos; }
    bool ConfiguraBalanca(int) override { return true; }
    void espera(int) override {}

protected:
    void carregaBiblioteca() override
    {
        ++cargas;
        if (falhaCarga)
            throw shell::ErroNegocio(kErroCargaPcScale);
    }
};

// A model name whose characters 12 and 13 are the family.
QString nomeModelo(const char *familia)
{
    return S("BALANCA XX ") + S(familia) + S(" 15");
}

TEST(BalancaPcScale, FamilyDecidesWhichInformationAndUnit)
{
    const struct
    {
        const char *familia;
        const char *info1, *info3, *peso;
    } casos[] = {{"MF", "1.5", "0", "1.5"},
                 {"BP", "1500", "0", "1.5"},
                 {"CS", "0", "2250", "2.25"},
                 {"ZZ", "1500", "2250", "0"}};
    for (const auto &c : casos) {
        LeitorFalso l;
        l.nome = nomeModelo(c.familia);
        l.informacoes = {{0, D("1")}, {1, D(c.info1)}, {3, D(c.info3)}};
        TBalancaPcScale b(l);
        EXPECT_EQ(b.FLePeso(), D(c.peso)) << c.familia;
        EXPECT_EQ(l.finalizacoes, 1);
    }
}

TEST(BalancaPcScale, StatusWithoutWeightSkipsTheModelButFinishesTheReading)
{
    for (int status : {0, 3, 4}) {
        LeitorFalso l;
        l.nome = nomeModelo("MF");
        l.informacoes = {{0, Decimal(status)}, {1, D("1.5")}};
        TBalancaPcScale b(l);
        EXPECT_EQ(b.FLePeso(), D("0")) << status;
        EXPECT_EQ(l.perguntasModelo, 0);
        EXPECT_EQ(l.finalizacoes, 1);
    }
}

TEST(BalancaPcScale, FailedStartCallsNothingElseAndFailedFinishShowsTheLibrarysError)
{
    LeitorFalso l;
    l.inicia = false;
    TBalancaPcScale b(l);
    EXPECT_EQ(b.FLePeso(), D("0"));
    EXPECT_EQ(l.finalizacoes, 0);

    LeitorFalso m;
    m.nome = nomeModelo("MF");
    m.informacoes = {{0, D("1")}, {1, D("2")}};
    m.finaliza = false;
    TBalancaPcScale c(m);
    EXPECT_EQ(c.FLePeso(), D("2"));
    EXPECT_EQ(m.errosExibidos, 1);
}

TEST(BalancaPcScale, LoadingTwiceLoadsOnce)
{
    LeitorFalso l;
    l.nome = nomeModelo("MF");
    l.informacoes = {{0, D("1")}, {1, D("2")}};
    TBalancaPcScale b(l);
    b.FLePeso();
    b.FLePeso();
    EXPECT_TRUE(b.FConfiguraBalanca());
    EXPECT_EQ(l.cargas, 1);
}

TEST(PesoDaLinha, AScaleThatCannotBeReadRefusesTheLine)
{
    LeitorFalso semPeso;
    semPeso.informacoes = {{0, D("3")}};
    LeitorFalso falhaCarga;
    falhaCarga.falhaCarga = true;
    LeitorFalso mf;
    mf.nome = nomeModelo("MF");
    mf.informacoes = {{0, D("1")}, {1, D("0.750")}};
    // Scales whose own messages are shown as they are.
    struct SemResposta : TBalanca
    {
        Decimal FLePeso() override { throw ErroConexaoBalanca(); }
    } semResposta;
    TBalancaToledo toledo(S("/nao/existe/libp05.so"), 0);
    TBalancaPcScale b1(semPeso), b2(falhaCarga), b3(mf);
    LeitorPcScaleBiblioteca ausente(S("/nao/existe/libpcscale.so"), 0);
    TBalancaPcScale b4(ausente);
    const struct
    {
        TBalanca *balanca;
        const char *recusa; // nullptr: weighed
        const char *peso;
    } casos[] = {
        {&b1,
         "Balança não se encontra configurada corretamente.\rNão foi possível ler o peso. Informe a "
         "quantidade.",
         "0"},
        {&b2,
         "Balança não se encontra configurada corretamente.\rNão foi possível carregar a biblioteca "
         "PCSCALE.DLL!\rA "
         "Balança pode não funcionar corretamente.",
         "0"},
        {&b4,
         "Balança não se encontra configurada corretamente.\rNão foi possível carregar a biblioteca "
         "PCSCALE.DLL!\rA "
         "Balança pode não funcionar corretamente.\rArquivo: /nao/existe/libpcscale.so (arquivo não "
         "encontrado)",
         "0"},
        {&semResposta, "Não foi possivel conectar-se à balança.", "0"},
        {&toledo,
         "Não foi possivel carregar a DLL da balanca Toledo 9094!\rArquivo: /nao/existe/libp05.so (arquivo "
         "não "
         "encontrado)",
         "0"},
        {&b3, nullptr, "0.75"},
    };
    for (const auto &c : casos) {
        const PesoLinha p = PLePesoBalanca(*c.balanca);
        EXPECT_EQ(p.recusa.texto, c.recusa ? S(c.recusa) : QString());
        EXPECT_EQ(p.peso, D(c.peso));
    }
}

TEST(PesoDaLinha, OnlyKgProductsOutsideLabelsAreWeighed)
{
    EXPECT_TRUE(FPesaNaBalanca(true, false, S("KG")));
    EXPECT_FALSE(FPesaNaBalanca(true, true, S("KG")));
    EXPECT_FALSE(FPesaNaBalanca(true, false, S("UN")));
    EXPECT_FALSE(FPesaNaBalanca(false, false, S("KG")));
}

// The weighing after the code step: the weight read is the quantity to confirm; no weight refuses
// with the quantity to type, never a silent 1.
TEST(PesoDaLinha, TheWeightIsTheLinesQuantityConfirmedOnTheQuantityColumn)
{
    struct BalancaFixa : TBalanca
    {
        Decimal peso;
        Decimal FLePeso() override { return peso; }
    };
    const struct
    {
        const char *peso;
        int colunaAntes;
        bool concluidaAntes;
        int coluna;
        bool recusada;
    } casos[] = {
        {"0.75", ColQuantidade, false, ColQuantidade, false},
        {"1.2", ColQuantidade, true, ColQuantidade, false}, // one Enter including waits for the weight
        {"2", ColGrade, false, ColGrade, false},
        {"0", ColQuantidade, true, ColQuantidade, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.peso);
        BalancaFixa b;
        b.peso = D(c.peso);
        ItemPedido item;
        item.codProd = S("000007");
        item.quantidade = D("1");
        PassoGrade passo;
        passo.coluna = c.colunaAntes;
        passo.concluida = c.concluidaAntes;
        PPesaLinha(item, passo, b);
        EXPECT_EQ(item.quantidade, c.recusada ? D("0") : D(c.peso));
        EXPECT_EQ(passo.coluna, c.coluna);
        EXPECT_FALSE(passo.concluida);
        EXPECT_EQ(passo.recusa.recusada(), c.recusada);
    }
}

} // namespace
