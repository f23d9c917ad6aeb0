#include "billing/digitacao/EtiquetasVolume.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "printing/PrintFast.h"

#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_ENTRADA
#include "tests/support/Golden.h"

using namespace faturamento;

namespace {

class EtiquetasVolumeTest : public teste::BancoEntrada
{
public:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'UBERLANDIA', 'MG')");
        exec("UPDATE CLIENTE SET ENDERECO = 'RUA DAS FLORES, 10', BAIRRO = 'CENTRO', CODCIDADE = '00001' "
             "WHERE CODCLIENTE = '00000007'");
    }
    void nota(const char *numero, const char *emissao, int volumes, const char *empresa = "01",
              const char *cliente = "00000007")
    {
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, QTDVOLUMES) VALUES "
               "(:E, :N, 'U', :D, :C, :V)"),
             {{S("E"), QString::fromLatin1(empresa)},
              {S("N"), QString::fromLatin1(numero)},
              {S("D"), QDate::fromString(QString::fromLatin1(emissao), S("dd/MM/yyyy"))},
              {S("C"), QString::fromLatin1(cliente)},
              {S("V"), volumes}});
    }
    QByteArray imprime(const EtiquetasVolume &e, bool doze)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.PageHeader = false;
        pf.PageWidth = 77;
        EXPECT_TRUE(pf.FIniciaImpressao());
        PEscreveEtiquetasVolume(pf, *cx, sessao, e.linhas, doze);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }
    EtiquetasVolume busca(const QString &cliente = S("00000007"), const QString &numNf = {})
    {
        EtiquetasVolume e;
        const QDate ini = QDate::fromString(DatainiExit2(S("  /  /    "), S("  /  /    "), hoje, 50).texto,
                                            S("dd/MM/yyyy"));
        const QDate fim = QDate::fromString(DataFimExit2(S("  /  /    "), S("  /  /    "), hoje, 50).texto,
                                            S("dd/MM/yyyy"));
        e.FBusca(*cx, sessao, ini, fim, cliente, numNf);
        return e;
    }
    const QDate hoje{2026, 3, 10};
};

// Blank dates reach every invoice from 01/01/1901 to 01/01/2999; another branch's never.
TEST_F(EtiquetasVolumeTest, DatasEmBrancoBuscamTudoDaFilial)
{
    EXPECT_EQ(DatainiExit2(S("  /  /    "), S("  /  /    "), hoje, 50).texto, S("01/01/1901"));
    EXPECT_EQ(DataFimExit2(S("  /  /    "), S("  /  /    "), hoje, 50).texto, S("01/01/2999"));
    nota("00000001", "02/01/1901", 1);
    nota("00000002", "31/12/2998", 2);
    nota("00000003", "05/03/2026", 1, "02");
    const EtiquetasVolume e = busca();
    ASSERT_EQ(e.linhas.size(), 2u);
    EXPECT_EQ(e.linhas[0].numNf, S("00000001"));
    EXPECT_EQ(e.linhas[1].emissao, S("31/12/2998"));
    EXPECT_TRUE(e.linhas[0].marca.isEmpty());
    // A number typed short is looked up zero-padded.
    const EtiquetasVolume so2 = busca(S("00000007"), S("2"));
    ASSERT_EQ(so2.linhas.size(), 1u);
    EXPECT_EQ(so2.linhas[0].volume, S("2"));
    EXPECT_FALSE(busca(S("00000008")).FConfereMarcadas().aceita());
}

// The date checks: the order of the period, an impossible date, completion.
TEST_F(EtiquetasVolumeTest, ChecagemDasDatas)
{
    struct Caso
    {
        bool inicio;
        const char *ini, *fim, *texto, *msg;
    } casos[] = {
        {true, "10/03/2026", "09/03/2026", "", "A data inicial não pode ser maior que a final!"},
        {false, "10/03/2026", "09/03/2026", "", "Data final não pode ser menor que a inicial!"},
        {true, "32/13/2026", "  /  /    ", "", "Data inválida!"},
        {false, "  /  /    ", "31/02/2026", "", "Data inválida!"},
        {true, "05/03/26", "  /  /    ", "05/03/2026", ""},
        {false, "05/03/2026", "05/03/2026", "05/03/2026", ""},
    };
    for (const Caso &c : casos) {
        const DataEtiqueta d = c.inicio ? DatainiExit2(S(c.ini), S(c.fim), hoje, 50)
                                        : DataFimExit2(S(c.ini), S(c.fim), hoje, 50);
        EXPECT_EQ(d.texto, S(c.texto)) << c.ini << " " << c.fim;
        EXPECT_EQ(d.recusa.texto, S(c.msg)) << c.ini << " " << c.fim;
        if (d.recusa.recusada()) {
            EXPECT_TRUE(d.recusa.limpaCampo);
            EXPECT_EQ(d.recusa.campo, c.inicio ? S("Dataini") : S("DataFim"));
        }
    }
}

// The client is zero-padded and checked; unknown or inactive clients are refused and cleared.
TEST_F(EtiquetasVolumeTest, ClienteDaBusca)
{
    const ClienteEtiqueta ok = CodClienteEtqExit2(*cx, S("7"));
    EXPECT_TRUE(ok.recusa.aceita());
    EXPECT_EQ(ok.codigo, S("00000007"));
    EXPECT_EQ(ok.nome, S("ANA"));
    EXPECT_TRUE(CodClienteEtqExit2(*cx, S("99")).recusa.recusada());
    cliente("00000009", "BIA");
    doCliente("00000009", "ATIVO", S("N"));
    const ClienteEtiqueta inativo = CodClienteEtqExit2(*cx, S("9"));
    EXPECT_EQ(inativo.recusa.texto, S("Cliente inativo!"));
    EXPECT_TRUE(inativo.codigo.isEmpty());
}

// Marks: toggled one by one, all at once with the caption following; none marked refuses printing.
TEST_F(EtiquetasVolumeTest, MarcasEVolumes)
{
    nota("00000001", "05/03/2026", 1);
    nota("00000002", "06/03/2026", 1);
    EtiquetasVolume e = busca();
    EXPECT_EQ(e.FConfereMarcadas().texto, S("Nenhuma NF foi selecionada para a impressão da etiqueta!"));
    e.PAlternaMarca(1);
    EXPECT_TRUE(e.linhas[1].marcada());
    EXPECT_TRUE(e.FConfereMarcadas().aceita());
    e.PMarcaTodos();
    EXPECT_EQ(e.legendaMarcar(), S("&Desmarcar Todos"));
    EXPECT_TRUE(e.linhas[0].marcada() && e.linhas[1].marcada());
    e.PMarcaTodos();
    EXPECT_EQ(e.legendaMarcar(), S("&Marcar Todos"));
    EXPECT_FALSE(e.linhas[0].marcada() || e.linhas[1].marcada());
    EXPECT_EQ(e.FConfereMarcadas().texto, S("Nenhuma NF foi selecionada para a impressão da etiqueta!"));

    for (const char *zero : {"0", "", "  "}) {
        EXPECT_EQ(e.FConfirmaVolume(0, S(zero)).texto,
                  S("O valor do volume não pode ser menor ou igual a zero."));
        EXPECT_EQ(e.linhas[0].volume, S("1"));
    }
    EXPECT_TRUE(e.FConfirmaVolume(0, S("1200")).aceita());
    EXPECT_EQ(e.linhas[0].volume, S("1.200"));
    EXPECT_EQ(FVolumesDaLinha(S("1.200")), 1200);
    e.PLimpa();
    EXPECT_TRUE(e.linhas.empty());
    e.PMarcaTodos(); // nothing happens with an empty grid
    EXPECT_EQ(e.legendaMarcar(), S("&Marcar Todos"));
}

// Three volumes: three 12-line labels ending 1/3, 2/3 and 3/3; an unmarked invoice prints nothing.
TEST_F(EtiquetasVolumeTest, TresVolumesEmEtiquetasDeDozeLinhas)
{
    nota("00000123", "05/03/2026", 3);
    nota("00000124", "05/03/2026", 2);
    EtiquetasVolume e = busca();
    e.PAlternaMarca(0);
    comparaComDados(S("etiquetas_volume.txt"), imprime(e, false));
}

// On sheets of 12 labels each label is 6 lines, the city and state on one.
TEST_F(EtiquetasVolumeTest, FolhaDeDozeEtiquetas)
{
    nota("00000123", "05/03/2026", 2);
    EtiquetasVolume e = busca();
    e.PMarcaTodos();
    comparaComDados(S("etiquetas_volume_12.txt"), imprime(e, true));
}

// 1200 stored volumes are shown as 1.200 and print 1200 labels.
TEST_F(EtiquetasVolumeTest, MilEDuzentosVolumes)
{
    nota("00000125", "05/03/2026", 1200);
    EtiquetasVolume e = busca();
    ASSERT_EQ(e.linhas.size(), 1u);
    EXPECT_EQ(e.linhas[0].volume, S("1.200"));
    e.PAlternaMarca(0);
    const QList<QByteArray> linhas = imprime(e, true).split('\n');
    int etiquetas = 0;
    for (const QByteArray &l : linhas)
        etiquetas += l.startsWith("NF: 00000125");
    EXPECT_EQ(etiquetas, 1200);
    EXPECT_TRUE(linhas.contains("NF: 00000125Filial 01  1200/1200"));
}

} // namespace
