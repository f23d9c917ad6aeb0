#include "pdv/encerramento/IncluiCheques.h"
#include "pdv/encerramento/LeitoraCheques.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

DadosTabCheque tab()
{
    DadosTabCheque t;
    t.codCliente = S("00000007");
    t.cgccpf = S("12.345.678/0001-95");
    t.sacado = S("ANA");
    t.dtEmissao = S("10/03/2026");
    t.codBanco = S("0341");
    t.nomeBanco = S("ITAU");
    t.codAgen = S("00123");
    t.conta = S("4567");
    return t;
}

QStringList colunas(const std::vector<LinhaIncCheq> &linhas, QString LinhaIncCheq::*campo)
{
    QStringList r;
    for (const LinhaIncCheq &l : linhas)
        r << l.*campo;
    return r;
}

TEST(GeraCheques, ParcelamentoAutomaticoRestoNaPrimeira)
{
    const GeracaoCheques g =
        FGeraCheques(S("101"), S("106"), QDate(2026, 3, 10), Decimal(), D("100.00"), tab(), 100);
    ASSERT_TRUE(g.aceita()) << g.texto.toStdString();
    EXPECT_EQ(colunas(g.linhas, &LinhaIncCheq::numero),
              QStringList({"101", "102", "103", "104", "105", "106"}));
    EXPECT_EQ(colunas(g.linhas, &LinhaIncCheq::valor),
              QStringList({"16,65", "16,67", "16,67", "16,67", "16,67", "16,67"}));
    EXPECT_EQ(
        colunas(g.linhas, &LinhaIncCheq::data),
        QStringList({"10/03/2026", "10/04/2026", "10/05/2026", "10/06/2026", "10/07/2026", "10/08/2026"}));
    EXPECT_EQ(PTotalizaCheques(g.linhas, D("100.00")).restante, D("0"));
    EXPECT_EQ(g.linhas.front().codAgen, S("00123"));
    EXPECT_EQ(g.linhas.back().conta, S("4567"));
}

TEST(GeraCheques, DiaQueOMesNaoTemViraOUltimo)
{
    const GeracaoCheques g = FGeraCheques(S("7"), S("10"), QDate(2026, 1, 31), D("50"), D("0"), tab(), 100);
    EXPECT_EQ(colunas(g.linhas, &LinhaIncCheq::data),
              QStringList({"31/01/2026", "28/02/2026", "31/03/2026", "30/04/2026"}));
    EXPECT_EQ(colunas(g.linhas, &LinhaIncCheq::valor), QStringList({"50,00", "50,00", "50,00", "50,00"}));
    EXPECT_EQ(colunas(g.linhas, &LinhaIncCheq::numero), QStringList({"7", "8", "9", "10"}));
}

TEST(GeraCheques, Recusas)
{
    struct Caso
    {
        const char *ini, *fim;
        int livres;
        const char *texto, *campo;
        bool limpa;
    } casos[] = {
        {"", "5", 100, "Número do cheque inicial e final devem ser preenchidos.", "EdtNumCheqIni", false},
        {"5", "", 100, "Número do cheque inicial e final devem ser preenchidos.", "EdtNumCheqFim", false},
        {"9", "5", 100, "Número do cheque inicial não pode ser maior que final.", "EdtNumCheqIni", true},
        // A run longer than the list's free entries.
        {"1", "4", 3,
         "A lista de cheques deste encerramento comporta no máximo 100 cheques.\rEntradas livres: 3.",
         "EdtNumCheqFim", false},
    };
    for (const Caso &c : casos) {
        const GeracaoCheques g = FGeraCheques(QString::fromLatin1(c.ini), QString::fromLatin1(c.fim),
                                              QDate(2026, 3, 10), Decimal(), D("10"), tab(), c.livres);
        EXPECT_EQ(g.texto, QString::fromUtf8(c.texto)) << c.ini << ".." << c.fim;
        EXPECT_EQ(g.campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(g.limpaCampo, c.limpa);
        EXPECT_TRUE(g.linhas.empty());
    }
    EXPECT_TRUE(FGeraCheques(S("1"), S("3"), QDate(2026, 3, 10), Decimal(), D("10"), tab(), 3).aceita());
}

TEST(TotalizaCheques, MaiorQueAVendaAvisa)
{
    std::vector<LinhaIncCheq> l(2);
    l[0].valor = S("1.000,50");
    l[1].valor = S("10,00");
    const TotaisIncCheq t = PTotalizaCheques(l, D("1000"));
    EXPECT_EQ(t.totalCheques, D("1010.50"));
    EXPECT_EQ(t.restante, D("-10.50"));
    EXPECT_EQ(t.aviso, S("Valor total dos cheques maior que total da venda."));
    EXPECT_TRUE(PTotalizaCheques(l, D("1010.50")).aviso.isEmpty());
}

TEST(ValidaDatas, CasosDaGrade)
{
    const QDate mov(2026, 3, 10);
    struct Caso
    {
        const char *data, *texto, *normalizada;
    } casos[] = {
        {"10/03/2026", "", "10/03/2026"},
        {"15/04/26", "", "15/04/2026"},
        {"09/03/2026", "A data de entrada não pode ser inferior à data do movimento.", nullptr},
        {"31/02/2026", "A data do cheque de N.º: \"101\", é inválida.", nullptr},
    };
    for (const Caso &c : casos) {
        std::vector<LinhaIncCheq> l(1);
        l[0].numero = S("101");
        l[0].data = QString::fromLatin1(c.data);
        const ValidacaoDatasIncCheq v = FValidaDatas(l, mov, 50);
        EXPECT_EQ(v.texto, QString::fromUtf8(c.texto)) << c.data;
        if (c.normalizada)
            EXPECT_EQ(l[0].data, QString::fromLatin1(c.normalizada));
        else
            EXPECT_EQ(v.linha, 0);
    }
    std::vector<LinhaIncCheq> vazia(1);
    const ValidacaoDatasIncCheq v = FValidaDatas(vazia, mov, 50);
    EXPECT_EQ(v.texto, S("Nenhum cheque informado."));
    EXPECT_TRUE(v.vazia);
}

TEST(PreDatados, TudoNoDiaEhAVista)
{
    const QDate mov(2026, 3, 10);
    std::vector<LinhaIncCheq> l(2);
    l[0] = {S("1"), S("10/03/2026"), S("10,00")};
    l[1] = {S("2"), S("10/03/2026"), S("5,00")};
    EXPECT_TRUE(FPreDatados(l, mov, true).aceita());
    EXPECT_EQ(FPreDatados(l, mov, true).soma, D("0"));
    l[1].data = S("10/04/2026");
    EXPECT_EQ(FPreDatados(l, mov, false).soma, D("5"));
    EXPECT_EQ(FPreDatados(l, mov, true).texto, S("O tipo de venda usado só permite vendas à vista."));
}

class GravaChequesTest : public ::testing::Test
{
protected:
    EstadoEncerramento e;
    std::vector<QString> perguntas;
    std::map<QString, QString> gravados; // number -> LANCADO
    bool resposta = true;

    void SetUp() override
    {
        e.TotalVenda = D("100");
        e.TotalGeral = D("100");
    }
    shell::Recusa grava(const std::vector<LinhaIncCheq> &l, DadosTabCheque t = tab())
    {
        return FGravaCheques(
            e, l, t,
            [this](const ChequeEncerramento &c) -> std::optional<QString> {
                const auto it = gravados.find(c.NumCheque);
                if (it == gravados.end())
                    return std::nullopt;
                return it->second;
            },
            [this](const QString &p) {
                perguntas.push_back(p);
                return resposta;
            });
    }
    static std::vector<LinhaIncCheq> run(const char *ini, const char *fim, const char *valor = "0")
    {
        return FGeraCheques(QString::fromLatin1(ini), QString::fromLatin1(fim), QDate(2026, 3, 10), D(valor),
                            D("100"), tab(), 100)
            .linhas;
    }
};

TEST_F(GravaChequesTest, EntradasETotaisPorTipo)
{
    ASSERT_TRUE(grava(run("101", "106")).aceita());
    ASSERT_EQ(e.ArrayCh.tamanho(), 6);
    EXPECT_EQ(e.TotalChVista, D("16.65")); // the first is due on the emission date
    EXPECT_EQ(e.TotalChPreDatado, D("83.35"));
    EXPECT_EQ(e.ValorPago, D("100"));
    EXPECT_EQ(e.TotalRestante, D("0"));
    const ChequeEncerramento &c = e.ArrayCh[5];
    EXPECT_EQ(c.NumCheque, S("106"));
    EXPECT_EQ(c.Dt_Entrada, S("10/08/2026"));
    EXPECT_EQ(c.CGCCPF, S("12345678000195"));
    EXPECT_EQ(c.CodCliente, S("00000007"));
    EXPECT_EQ(c.NomeBanco, S("ITAU"));
    EXPECT_TRUE(perguntas.empty());
}

TEST_F(GravaChequesTest, DuplicadoNaListaSobregravaOuPula)
{
    ASSERT_TRUE(grava(run("1", "2", "30")).aceita());
    EXPECT_EQ(e.ValorPago, D("60"));
    // Yes: the entry is overwritten in place and the totals move by the difference.
    ASSERT_TRUE(grava(run("2", "3", "20")).aceita());
    ASSERT_EQ(perguntas.size(), 1u);
    EXPECT_EQ(perguntas[0],
              S("Existe um Pré-Datado já informado para este encerramento com estes dados.\rDeseja "
                "sobregravar o anterior?"));
    ASSERT_EQ(e.ArrayCh.tamanho(), 3);
    EXPECT_EQ(e.ArrayCh[1].VlrCheque, D("20"));
    EXPECT_EQ(e.ValorPago, D("70"));
    EXPECT_EQ(e.TotalChVista + e.TotalChPreDatado, D("70"));
    // No skips only that row.
    resposta = false;
    ASSERT_TRUE(grava(run("3", "4", "5")).aceita());
    ASSERT_EQ(e.ArrayCh.tamanho(), 4);
    EXPECT_EQ(e.ArrayCh[2].VlrCheque, D("20"));
    EXPECT_EQ(e.ValorPago, D("75"));
}

TEST_F(GravaChequesTest, GravadoPerguntaEBaixadoRecusa)
{
    gravados[S("2")] = S("N");
    ASSERT_TRUE(grava(run("1", "2", "10")).aceita());
    EXPECT_EQ(perguntas.at(0),
              S("Existe um Pré-Datado cadastrado com estes dados.\rDeseja excluir o anterior e "
                "cadastrar este novo cheque ?"));
    EXPECT_FALSE(e.ArrayCh[0].ExcluiGravado);
    EXPECT_TRUE(e.ArrayCh[1].ExcluiGravado);

    // A settled cheque is refused whatever is answered, and nothing of the run is taken.
    gravados[S("8")] = S("S");
    const EstadoEncerramento antes = e;
    const shell::Recusa r = grava(run("7", "9", "10"));
    EXPECT_EQ(r.texto, S("Não é possível utilizar este cheque, pois o mesmo já está baixado."));
    EXPECT_EQ(e, antes);
}

TEST_F(GravaChequesTest, ListaCheiaNadaMuda)
{
    ChequeEncerramento c;
    c.Dt_Emissao = S("10/03/2026");
    c.Dt_Entrada = S("10/03/2026");
    for (int i = 0; i < kMaxCheques - 1; ++i) {
        c.NumCheque = QString::number(1000 + i);
        ASSERT_TRUE(e.ArrayCh.adiciona(c));
    }
    EXPECT_EQ(FChequesLivres(e), 1);
    const EstadoEncerramento antes = e;
    // Two rows, one free entry: the grid may have been built before, the list still refuses.
    const shell::Recusa r = grava(run("1", "2", "10"));
    EXPECT_EQ(
        r.texto,
        S("A lista de cheques deste encerramento comporta no máximo 100 cheques.\rEntradas livres: 0."));
    EXPECT_EQ(e, antes);
}

// CMC7 line: bank 341 at 2-4, agency 0123 at 5-8, number 654321 at 14-19, account from 22.
const QString kLinha = S("<34101238<018654321>50123456789012Ç");

TEST(Cmc7, SoComTrintaEQuatroCaracteres)
{
    ASSERT_EQ(kLinha.size(), 35);
    EXPECT_FALSE(FLeCmc7(kLinha.left(33)));
    const std::optional<LinhaCmc7> l = FLeCmc7(kLinha.left(34));
    ASSERT_TRUE(l);
    EXPECT_EQ(*l, (LinhaCmc7{S("0341"), S("00123"), S("654321")}));
    EXPECT_EQ(FLeCmc7(kLinha), l);
}

TEST(Cmc7, JanelaDaConta)
{
    JanelaConta j;
    EXPECT_EQ(j.conta(kLinha), kLinha.mid(21, 13));
    // Start 23, length 10.
    j.menosEsquerda();
    j.maisEsquerda();
    j.menosEsquerda();
    for (int i = 0; i < 2; ++i)
        j.menosDireita();
    EXPECT_EQ(j.inicio, 23);
    EXPECT_EQ(j.tamanho, 10);
    EXPECT_EQ(j.conta(kLinha), S("1234567890"));
    EXPECT_EQ(FInicioConta(kLinha, j.conta(kLinha)), 23);
    EXPECT_EQ(FJanelaCmc7(kLinha, 23, 10), S("1234567890"));
    // Not past the end mark.
    JanelaConta k{30, 6};
    const QString mostrada = k.conta(kLinha);
    ASSERT_TRUE(mostrada.contains(QChar(u'Ç')));
    k.maisDireita(mostrada);
    EXPECT_EQ(k.tamanho, 6);
    // Length 0 shows 15 characters from the start.
    JanelaConta z{22, 1};
    z.menosEsquerda();
    EXPECT_EQ(z.conta(kLinha), kLinha.mid(22, 15));
    EXPECT_EQ(FInicioConta(kLinha, S("XYZ")), 0);
}

TEST(Cmc7, CamposECnpjCpf)
{
    EXPECT_EQ(FValidaCampos(QString(), S("Conta")).texto,
              S("Favor passar o cheque novamente na leitora pois o campo Conta está em branco!"));
    EXPECT_TRUE(FValidaCampos(S("012345"), S("Conta")).aceita());
    EXPECT_TRUE(FValidaCampos(S("012345"), S("Conta")).pergunta.isEmpty());
    EXPECT_EQ(FValidaCampos(S("12:45"), S("Conta")).pergunta,
              S("Deseja confirmar este cheque contendo o campo Conta : 12:45?"));

    EXPECT_TRUE(FValidaCnpjCpfCheque(QString()).aceita());
    EXPECT_TRUE(FValidaCnpjCpfCheque(S("11222333000181")).aceita());
    EXPECT_TRUE(FValidaCnpjCpfCheque(S("52998224725")).aceita());
    for (const char *ruim : {"5299822472", "52998224726", "529.982.247-25"}) {
        const shell::Recusa r = FValidaCnpjCpfCheque(QString::fromLatin1(ruim));
        EXPECT_EQ(r.texto, S("Este número não é válido como CPF/CNPJ.")) << ruim;
        EXPECT_EQ(r.titulo, S("Informação"));
        EXPECT_TRUE(r.limpaCampo);
    }
}

} // namespace
