#include "fiscal/sintegra/Gravador.h"
#include "fiscal/sintegra/tests/Conferidor.h"
#include "fiscal/sintegra/tests/Preenchimento.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sintegra;
using teste_sintegra::d;

namespace {

QByteArray lerDourado(const QString &nome)
{
    QFile f(QStringLiteral(CORVANE_DADOS_SINTEGRA "/") + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// CORVANE_REGRAVA_DOURADOS=1 writes the golden file from the writer, for a reviewed diff.
void comparaDourado(const QByteArray &obtido, const QString &nome)
{
    if (qEnvironmentVariableIntValue("CORVANE_REGRAVA_DOURADOS") == 1) {
        QFile f(QStringLiteral(CORVANE_DADOS_SINTEGRA "/") + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obtido);
    }
    const QByteArray esperado = lerDourado(nome);
    ASSERT_FALSE(esperado.isEmpty()) << nome.toStdString();
    EXPECT_EQ(obtido, esperado) << nome.toStdString();
}

QStringList linhas(const QByteArray &arquivo)
{
    QStringList l;
    for (const QByteArray &b : arquivo.split('\n')) {
        l << QString::fromLatin1(b.endsWith('\r') ? b.chopped(1) : b);
    }
    return l;
}

QStringList linhasDoTipo(const QByteArray &arquivo, const QString &tipo)
{
    QStringList l;
    for (const QString &s : linhas(arquivo)) {
        if (conferidor::tipoDaLinha(s) == tipo) {
            l << s;
        }
    }
    return l;
}

struct Execucao
{
    QByteArray arquivo;
    Contadores contadores;
    QStringList avisos;
    QStringList passos;
};

Execucao grava(TDMSintegra &dm, const QDate &fim, OpcoesGravacao opcoes = {})
{
    Execucao e;
    GravadorSintegra g(dm, teste_sintegra::cabecalho(fim), std::move(opcoes),
                       [&e](const QString &passo, int, int) {
                           if (!passo.isEmpty()) {
                               e.passos << passo;
                           }
                       });
    e.arquivo = g.gera();
    e.contadores = g.contadores();
    e.avisos = g.avisos();
    const int versao = dm.VersaoLayout;
    const QStringList erros = conferidor::confereArquivo(e.arquivo, versao);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    return e;
}

TEST(GravadorSintegra, ArquivoVazioTemCabecalhoETotaisZerados)
{
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
    const Execucao e = grava(dm, QDate(2010, 3, 31));
    comparaDourado(e.arquivo, QStringLiteral("vazio.txt"));
    ASSERT_EQ(linhas(e.arquivo).size(), 4);
    EXPECT_EQ(e.arquivo.back(), '2') << "no line end after the second record 90";
    EXPECT_EQ(e.arquivo.count("\r\n"), 3);
    const QString segunda90 = linhas(e.arquivo)[3];
    EXPECT_EQ(segunda90.mid(30, 30), QStringLiteral("7500000000880000000099") + QStringLiteral("00000004"));
    EXPECT_EQ(e.passos, (QStringList{"Gravando Cabecalho", "Gravando Registro 50", "Gravando Registro 51",
                                     "Gravando Registro 53", "Gravando Registro 54", "Gravando Registro 55",
                                     "Gravando Registro 60", "Gravando Registro 61", "Gravando Registro 61R",
                                     "Gravando Registro 70", "Gravando Registro 74", "Gravando Registro 75",
                                     "Gravando Registro 88 (SAPI)", "Gravando Registro 88 (GAM)",
                                     "Gravando Registro 88 STITNF", "Gravando Registro 88 STES"}))
        << "an empty 88SME, 88SMS, 88EAN or 88DV table shows no step";
}

struct CasoVersao
{
    QDate fim;
    int versao;
    const char *dourado;
};

class GravadorVersoes : public testing::TestWithParam<CasoVersao>
{
};

TEST_P(GravadorVersoes, UmaLinhaDeCadaTabelaConfereComODourado)
{
    const CasoVersao c = GetParam();
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, c.fim);
    ASSERT_EQ(dm.VersaoLayout, c.versao);
    teste_sintegra::preencheTudo(dm);
    OpcoesGravacao op;
    op.Gera60D = true;
    op.Gera60I = true;
    const Execucao e = grava(dm, c.fim, op);
    comparaDourado(e.arquivo, QString::fromLatin1(c.dourado));
    const Contadores &k = e.contadores;
    EXPECT_EQ(k.Qtde60, 5) << "60M, 60A, 60D, 60I and 60R";
    EXPECT_EQ(k.Qtde61, 2);
    EXPECT_EQ(k.Qtde88, 14);
    EXPECT_EQ(k.total(), 4 + 1 + 1 + 1 + 1 + 1 + 5 + 2 + 1 + 1 + 1 + 14);
    const QString l50 = linhasDoTipo(e.arquivo, QStringLiteral("50")).value(0);
    if (c.versao == 1) {
        EXPECT_EQ(l50.mid(42, 5 + 6 + 3), QStringLiteral("1    000123512")) << "series 5 wide, CFOP 512";
        EXPECT_EQ(linhasDoTipo(e.arquivo, QStringLiteral("53")).value(0).size(), 126);
    } else {
        EXPECT_EQ(l50.mid(42, 3 + 6 + 4 + 1), QStringLiteral("1  0001235102P"));
    }
}

INSTANTIATE_TEST_SUITE_P(Versoes, GravadorVersoes,
                         testing::Values(CasoVersao{QDate(2002, 12, 31), 1, "completo_v1.txt"},
                                         CasoVersao{QDate(2003, 12, 31), 2, "completo_v2.txt"},
                                         CasoVersao{QDate(2004, 1, 31), 3, "completo_v3.txt"}));

TEST(GravadorSintegra, NomeAcentuadoSaiEmCp1252EUmCaractereForaViraInterrogacao)
{
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
    dm.RazaoSocial = QStringLiteral("POSTO ÇÃÉ LTDA").leftJustified(35);
    dm.BairroEmpresa = QStringLiteral("JARDIM \u4E2D\u4E2D"); // held by the UTF8 database, not by the file
    const Execucao e = grava(dm, QDate(2010, 3, 31));
    comparaDourado(e.arquivo, QStringLiteral("acentos.txt"));
    EXPECT_TRUE(e.arquivo.contains("POSTO \xC7\xC3\xC9 LTDA"));
    EXPECT_TRUE(e.arquivo.contains("JARDIM ??"));
    EXPECT_EQ(e.avisos.size(), 1) << e.avisos.join(QLatin1Char('|')).toStdString();
}

TEST(FormatoSintegra, CamposNumericosETextos)
{
    struct Caso
    {
        const char *valor;
        int largura, escala;
        const char *esperado;
        bool negativo;
    } casos[] = {
        {"12.50", 13, 100, "0000000001250", false},
        {"-12.50", 13, 100, "0000000000000", true}, // no "-" in a field of digits
        {"0.005", 13, 100, "0000000000001", false}, // halves away from zero
        {"-0.004", 13, 100, "0000000000000", false},
        {"123456789012.34", 12, 100, "345678901234", false}, // the last digits are kept
        {"35.5", 11, 1000, "00000035500", false},
        {"0", 4, 100, "0000", false},
        {"18", 4, 100, "1800", false},
    };
    for (const Caso &c : casos) {
        bool negativo = false;
        EXPECT_EQ(formato::numero(d(c.valor), c.largura, c.escala, &negativo), QLatin1String(c.esperado))
            << c.valor;
        EXPECT_EQ(negativo, c.negativo) << c.valor;
    }
    EXPECT_EQ(formato::texto(QStringLiteral("\t AB C \r"), 6), QStringLiteral("AB C  "));
    EXPECT_EQ(formato::texto(QStringLiteral("ABCDEFGH"), 4), QStringLiteral("ABCD"));
    EXPECT_EQ(formato::texto(QString(), 3), QStringLiteral("   "));
    EXPECT_EQ(formato::textoDireita(QStringLiteral("12345"), 3), QStringLiteral("345"));
    EXPECT_EQ(formato::textoDireita(QStringLiteral("1"), 3), QStringLiteral("  1"));
    EXPECT_EQ(formato::zeros(QStringLiteral(" 12A "), 6), QStringLiteral("00012A"));
    EXPECT_EQ(formato::zeros(QStringLiteral("1234567"), 5), QStringLiteral("34567"));
    EXPECT_EQ(formato::zeros(QString(), 4), QStringLiteral("0000"));
    EXPECT_EQ(formato::cfopVersao1(QStringLiteral("5102")), QStringLiteral("512"));
}

TEST(GravadorSintegra, ValorNegativoSaiZeradoComAviso)
{
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
    teste_sintegra::preencheTudo(dm);
    dm.Tipo50[0].outras = d("-12.50");
    const Execucao e = grava(dm, QDate(2010, 3, 31));
    EXPECT_EQ(linhasDoTipo(e.arquivo, QStringLiteral("50")).value(0).mid(108, 13),
              QStringLiteral("0000000000000"));
    EXPECT_EQ(e.avisos, QStringList{"Registro 50: valor negativo -12,50 gravado como zeros."});
}

TEST(GravadorSintegra, NumerosInutilizadosViramLinhas50ContadasNoTotal)
{
    for (const bool considerar : {true, false}) {
        TDMSintegra dm;
        teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
        OpcoesGravacao op;
        op.ConsiderarInutilizadas = considerar;
        op.Inutilizadas = {{QDate(2010, 3, 5), QStringLiteral("1"), 10, 12},
                           {QDate(2010, 3, 6), QStringLiteral("1"), 20, 19}}; // a final below the first: none
        const Execucao e = grava(dm, QDate(2010, 3, 31), op);
        const QStringList l50 = linhasDoTipo(e.arquivo, QStringLiteral("50"));
        ASSERT_EQ(l50.size(), considerar ? 3 : 0);
        if (considerar) {
            EXPECT_EQ(l50[0], QStringLiteral("50") + QString(28, QLatin1Char('0')) + "20100305" + "  55" +
                                  "1  " + "000010" + "0000P" + QString(65, QLatin1Char('0')) + "0000" + "4");
            EXPECT_EQ(l50[1].mid(45, 6), QStringLiteral("000011"));
            EXPECT_EQ(l50[2].mid(45, 6), QStringLiteral("000012"));
        }
        const QString primeira90 = linhasDoTipo(e.arquivo, QStringLiteral("90")).value(0);
        EXPECT_EQ(primeira90.mid(30, 10),
                  considerar ? QStringLiteral("5000000003") : QStringLiteral("5000000000"));
    }
}

TEST(GravadorSintegra, ItemAcimaDe990LevaOValorParaDespesas)
{
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
    teste_sintegra::preencheTudo(dm);
    dm.Tipo54[0].Item = QStringLiteral("991");
    dm.Tipo54[0].valortotal = d("35.00");
    const Execucao e = grava(dm, QDate(2010, 3, 31));
    const QString l = linhasDoTipo(e.arquivo, QStringLiteral("54")).value(0);
    EXPECT_EQ(l.mid(51, 11), QStringLiteral("00000000000"));
    EXPECT_EQ(l.mid(62, 12), QStringLiteral("000000000000"));
    EXPECT_EQ(l.mid(74, 12), QStringLiteral("000000003500"));

    dm.Tipo54[0].Item = QStringLiteral("9X1");
    GravadorSintegra g(dm, teste_sintegra::cabecalho(QDate(2010, 3, 31)), {});
    EXPECT_THROW(g.gera(), shell::ErroConversao) << "an item that is no number ends the run";
}

TEST(GravadorSintegra, Registros60DeI60SoQuandoMarcados)
{
    struct Caso
    {
        bool d, i;
        int qtde60;
    } casos[] = {{false, false, 3}, {true, false, 4}, {false, true, 4}, {true, true, 5}};
    for (const Caso &c : casos) {
        TDMSintegra dm;
        teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
        teste_sintegra::preencheTudo(dm);
        OpcoesGravacao op;
        op.Gera60D = c.d;
        op.Gera60I = c.i;
        const Execucao e = grava(dm, QDate(2010, 3, 31), op);
        EXPECT_EQ(linhasDoTipo(e.arquivo, QStringLiteral("60D")).size(), c.d ? 1 : 0);
        EXPECT_EQ(linhasDoTipo(e.arquivo, QStringLiteral("60I")).size(), c.i ? 1 : 0);
        EXPECT_EQ(e.contadores.Qtde60, c.qtde60);
    }
}

TEST(GravadorSintegra, TotalizadorGeralCorrePorEcf)
{
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
    const auto dia = [&dm](const char *data, const char *serie, const char *valor, bool geral = false) {
        Registro60M m;
        m.DataEmissao = QLatin1String(data);
        m.NumSerie = QLatin1String(serie);
        m.ECFGeral = geral;
        m.TotalizadorGeral = d("999999");
        dm.Tipo60M.acrescenta(m);
        Registro60A a;
        a.DataEmissao = m.DataEmissao;
        a.NumSerie = m.NumSerie;
        a.AliqICMS = QStringLiteral("1800");
        a.ValorTotal = d(valor);
        dm.Tipo60A.acrescenta(a);
    };
    dia("20100302", "ECF-B", "50");
    dia("20100301", "ECF-A", "100.004");
    dia("20100302", "ECF-A", "200");
    dia("20100301", "ECF-B", "10");
    dia("20100303", "ECF-C", "7", true);
    Registro60A orfa; // no 60M of its day and printer: neither written nor counted
    orfa.DataEmissao = QStringLiteral("20100304");
    orfa.NumSerie = QStringLiteral("ECF-A");
    dm.Tipo60A.acrescenta(orfa);
    const Execucao e = grava(dm, QDate(2010, 3, 31));
    const QStringList m = linhasDoTipo(e.arquivo, QStringLiteral("60M"));
    ASSERT_EQ(m.size(), 5);
    struct Esperado
    {
        const char *serie, *venda, *total;
    } esperados[] = {{"ECF-A", "0000000000010000", "0000000000010000"},
                     {"ECF-B", "0000000000001000", "0000000000001000"},
                     {"ECF-A", "0000000000020000", "0000000000030000"},
                     {"ECF-B", "0000000000005000", "0000000000006000"},
                     {"ECF-C", "0000000000000700", "0000000099999900"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m[i].mid(11, 5), QLatin1String(esperados[i].serie)) << i;
        EXPECT_EQ(m[i].mid(57, 16), QLatin1String(esperados[i].venda)) << i;
        EXPECT_EQ(m[i].mid(73, 16), QLatin1String(esperados[i].total)) << i;
    }
    EXPECT_EQ(e.contadores.Qtde60, 10);
    EXPECT_EQ(dm.Tipo60M[1].VendaBruta, d("100")) << "the day's sum is kept in the row";
}

TEST(GravadorSintegra, Registros88SemMovimentoUmaLinhaCada)
{
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
    Registro88SemMovimento s;
    s.CNPJ = dm.CNPJEmpresa;
    s.Mensagem = QStringLiteral("SEM MOVIMENTO");
    dm.Tipo88SME.acrescenta(s);
    dm.Tipo88SME.acrescenta(s);
    dm.Tipo88SMS.acrescenta(s);
    const Execucao e = grava(dm, QDate(2010, 3, 31));
    EXPECT_EQ(linhasDoTipo(e.arquivo, QStringLiteral("88SME")).size(), 1);
    EXPECT_EQ(linhasDoTipo(e.arquivo, QStringLiteral("88SMS")).size(), 1);
    EXPECT_EQ(e.contadores.Qtde88, 2) << "the lines written are counted";
    EXPECT_TRUE(e.passos.contains(QStringLiteral("Gravando Registro 88 (SME)")));
    EXPECT_FALSE(e.passos.contains(QStringLiteral("Gravando Registro 88 (EAN)")));
}

TEST(GravadorSintegra, Registro11NumeroDoEndereco)
{
    struct Caso
    {
        const char *numero, *campo, *complemento;
    } casos[] = {
        {"120", "00120", ""},        {"S/N", "00000", "SEM NUMERO"}, // never "00S/N"
        {"", "00000", "SEM NUMERO"}, {"0", "00000", "SEM NUMERO"},   {"12B", "00000", "SEM NUMERO"},
    };
    for (const Caso &c : casos) {
        TDMSintegra dm;
        teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
        CabecalhoArquivo cab = teste_sintegra::cabecalho(QDate(2010, 3, 31));
        cab.Numero = QLatin1String(c.numero);
        const QString l = GravadorSintegra(dm, cab, {}).linha11();
        EXPECT_EQ(l.mid(36, 5), QLatin1String(c.campo)) << c.numero;
        EXPECT_EQ(l.mid(41, 22), QString::fromLatin1(c.complemento).leftJustified(22)) << c.numero;
        EXPECT_TRUE(conferidor::confereLinha(l, 3).isEmpty()) << c.numero;
    }
}

TEST(GravadorSintegra, Registro75SegueAVersaoDoLeiaute)
{
    const QString v2 = QStringLiteral("060") + "0000" + "2500" + "0000" + QString(12, QLatin1Char('0'));
    const QString v3 = QStringLiteral("0") + "0000" + "2500" + "00000" + QString(13, QLatin1Char('0'));
    for (const auto &[fim, esperado] :
         {std::pair{QDate(2003, 12, 31), v2}, std::pair{QDate(2004, 1, 31), v3}}) {
        TDMSintegra dm;
        teste_sintegra::preencheFilial(dm, fim);
        teste_sintegra::preencheTudo(dm);
        dm.Tipo75[0].ReducaoBase = QStringLiteral("0000");
        dm.Tipo75[0].BaseSubst = QStringLiteral("000000000000");
        if (dm.VersaoLayout == 3) {
            dm.Tipo75[0].ReducaoBase = QStringLiteral("00000");
            dm.Tipo75[0].BaseSubst = QStringLiteral("0000000000000");
        }
        const Execucao e = grava(dm, fim);
        EXPECT_EQ(linhasDoTipo(e.arquivo, QStringLiteral("75")).value(0).mid(99), esperado)
            << dm.VersaoLayout;
    }
}

TEST(GravadorSintegra, LinhasSaemNaOrdemDoIndiceComparadaComoTexto)
{
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
    for (const char *cod : {"M10", "000200", "000030", "M09"}) {
        Registro75 r;
        r.CodProd = QLatin1String(cod);
        r.DtInic = QStringLiteral("20100301");
        r.DtFim = QStringLiteral("20100331");
        dm.Tipo75.acrescenta(r);
    }
    const Execucao e = grava(dm, QDate(2010, 3, 31));
    QStringList codigos;
    for (const QString &l : linhasDoTipo(e.arquivo, QStringLiteral("75"))) {
        codigos << l.mid(18, 14).trimmed();
    }
    EXPECT_EQ(codigos, (QStringList{"000030", "000200", "M09", "M10"}));
}

TEST(GravadorSintegra, DataOuNumeroIlegivelEncerraAGravacao)
{
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, QDate(2010, 3, 31));
    teste_sintegra::preencheTudo(dm);
    dm.Tipo88DV[0].Dt_Emissao = QStringLiteral("31/02/2010");
    EXPECT_THROW(GravadorSintegra(dm, teste_sintegra::cabecalho(QDate(2010, 3, 31)), {}).gera(),
                 shell::ErroConversao);
    dm.Tipo88DV[0].Dt_Emissao = QStringLiteral("10/03/2010");
    dm.Tipo88EAN[0].CodigoProd = QStringLiteral("P00001");
    EXPECT_THROW(GravadorSintegra(dm, teste_sintegra::cabecalho(QDate(2010, 3, 31)), {}).gera(),
                 shell::ErroConversao);
}

TEST(GravaArquivoSintegra, SubstituiSoNoFimENadaFicaQuandoFalha)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("SINTEGRA.TXT"));
    {
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    const QDate fim(2010, 3, 31);
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, fim);
    GravadorSintegra gravador(dm, teste_sintegra::cabecalho(fim), {});
    const QByteArray esperado = GravadorSintegra(dm, teste_sintegra::cabecalho(fim), {}).gera();
    PGravaArquivoSintegra(caminho, gravador);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), esperado);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"SINTEGRA.TXT"}) << "no temporary left";

    const QString semPasta = pasta.filePath(QStringLiteral("nao/existe/SINTEGRA.TXT"));
    try {
        PGravaArquivoSintegra(semPasta, gravador);
        FAIL() << "a folder that does not exist must fail";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().contains(semPasta)) << e.texto().toStdString();
    }
    EXPECT_FALSE(QFile::exists(semPasta));

    // A text the layout cannot read as a number stops the file: the old one stays as it was.
    teste_sintegra::preencheTudo(dm);
    dm.Tipo88DV[0].Dt_Emissao = QStringLiteral("31/02/2010");
    EXPECT_THROW(PGravaArquivoSintegra(caminho, gravador), shell::ErroConversao);
    ASSERT_TRUE(f.seek(0));
    EXPECT_EQ(f.readAll(), esperado);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"SINTEGRA.TXT"});
}

// A file of several blocks handed to the device as it is written is the file written whole, and a
// device that refuses a block stops the writer.
TEST(GravaArquivoSintegra, EmBlocosIgualAoArquivoInteiro)
{
    const QDate fim(2010, 3, 31);
    TDMSintegra dm;
    teste_sintegra::preencheFilial(dm, fim);
    for (int i = 0; i < 20000; ++i) {
        Registro75 r;
        r.CodProd = QString::number(i).rightJustified(14, QLatin1Char('0'));
        r.Descricao = QStringLiteral("GASOLINA COMUM");
        dm.Tipo75.acrescenta(r);
    }
    const QByteArray inteiro = GravadorSintegra(dm, teste_sintegra::cabecalho(fim), {}).gera();
    ASSERT_GT(inteiro.size(), 2 << 20);
    QByteArray blocos;
    QBuffer b(&blocos);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    GravadorSintegra(dm, teste_sintegra::cabecalho(fim), {}).gera(b);
    EXPECT_EQ(blocos.size(), inteiro.size());
    EXPECT_TRUE(blocos == inteiro);

    QBuffer fechado;
    EXPECT_THROW(GravadorSintegra(dm, teste_sintegra::cabecalho(fim), {}).gera(fechado), shell::ErroNegocio);
}

} // namespace
