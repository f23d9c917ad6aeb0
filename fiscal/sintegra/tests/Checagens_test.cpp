#include "fiscal/sintegra/Checagens.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

TEST(VerificaCFOPEstado, CorrigeOPrimeiroDigitoPeloEstadoDoCliente)
{
    struct Caso
    {
        const char *ufEmpresa, *ufCliente, *avisar, *cfop, *esperado;
        bool avisa;
    } casos[] = {
        {"MG", "SP", "S", "5102", "6102", true},  {"MG", "SP", "", "1102", "2102", true},
        {"MG", "SP", "S", "6102", "6102", false}, {"SP", "SP", "S", "6102", "5102", true},
        {"SP", "SP", "S", "2102", "1102", true},  {"SP", "SP", "S", "5102", "5102", false},
        {"MG", "SP", "N", "5102", "5102", false}, // the check is off
    };
    for (const Caso &c : casos) {
        TDMSintegra dm;
        dm.MostrarMensagens = true;
        dm.UFEmpresa = QLatin1String(c.ufEmpresa);
        QString cfop = QLatin1String(c.cfop);
        PVerificaCFOPEstado(dm, QLatin1String(c.avisar), {QLatin1String(c.ufCliente), "000123", "1"}, cfop);
        EXPECT_EQ(cfop, QLatin1String(c.esperado)) << c.cfop << " " << c.ufEmpresa << c.ufCliente;
        EXPECT_EQ(dm.Mensagens().size(), c.avisa ? 1 : 0) << c.cfop;
    }
    TDMSintegra dm;
    dm.MostrarMensagens = true;
    dm.UFEmpresa = QStringLiteral("MG");
    QString cfop = QStringLiteral("5102");
    PVerificaCFOPEstado(dm, QString(), {QStringLiteral("SP"), QStringLiteral("000123"), QStringLiteral("1")},
                        cfop);
    EXPECT_EQ(dm.Mensagens(),
              QStringList{"Nota Fiscal 000123, Serie 1 com natureza de operação dentro do estado "
                          "para cliente fora do estado"});
    dm.MostrarMensagens = false;
    cfop = QStringLiteral("5405");
    PVerificaCFOPEstado(dm, QString(), {QStringLiteral("SP"), QString(), QString()}, cfop);
    EXPECT_EQ(cfop, QStringLiteral("6405")) << "corrected whether or not warnings are collected";
}

void nota(TDMSintegra &dm, const char *numero, const char *serie, const char *emitente = "P")
{
    Registro50 r;
    r.numnf = QLatin1String(numero);
    r.SerieNf = QLatin1String(serie);
    r.emitente = QLatin1String(emitente);
    dm.Tipo50.acrescenta(r);
}

TEST(VerificaSequenciaNotas, ListaOsNumerosQueFaltamPorSerie)
{
    TDMSintegra dm;
    dm.MostrarMensagens = true;
    nota(dm, "000234", "1");
    nota(dm, "000231", "1");
    nota(dm, "000230", "1");
    nota(dm, "000231", "1"); // a second rate of the same invoice
    nota(dm, "000010", "D");
    nota(dm, "000015", "D");      // series D is never checked
    nota(dm, "000500", "1", "T"); // received, not issued
    nota(dm, "000100", "2");
    nota(dm, "000102", "2");
    QString passo;
    PVerificaSequenciaNotas(dm, [&passo](const QString &p) { passo = p; });
    EXPECT_EQ(passo, QStringLiteral("Verificando Sequencia das Notas Fiscais"));
    const QString tracos(120, QLatin1Char('-'));
    EXPECT_EQ(dm.Mensagens(),
              (QStringList{tracos, QString(), "As seguintes NFs não foram localizadas no arquivo ",
                           "000232 1, 000233 1, 000101 2"}))
        << "the closing dashes are the opening ones: each text is listed once";
}

TEST(VerificaSequenciaNotas, NumeroQueNaoESeisDigitosNaoPrendeAVerificacao)
{
    TDMSintegra dm;
    dm.MostrarMensagens = true;
    for (const char *n : {"000001", "00003A", "000005", "12", "999999"}) {
        nota(dm, n, "1");
    }
    PVerificaSequenciaNotas(dm); // the unguarded walk never reaches "00003A" nor "12"
    EXPECT_EQ(dm.Mensagens().value(3), QStringLiteral("000002 1, 000003 1, 000004 1"));
}

TEST(ListaNotasFaltantes, CortaEm120CaracteresSemBrancosNaFrente)
{
    TDMSintegra dm;
    dm.MostrarMensagens = true;
    const QString texto = QString(119, QLatin1Char('a')) + QStringLiteral(" ") + QStringLiteral("  b") +
                          QString(117, QLatin1Char('c')) + QString(10, QLatin1Char('d'));
    ASSERT_EQ(texto.size(), 250);
    PListaNotasFaltantes(dm, texto);
    EXPECT_EQ(dm.Mensagens(), (QStringList{QString(119, QLatin1Char('a')) + " ",
                                           QStringLiteral("b") + QString(117, QLatin1Char('c')),
                                           QString(10, QLatin1Char('d')), QString(120, QLatin1Char('-'))}));
}

} // namespace

#include "fiscal/sintegra/ConsultasSintegra.h"

namespace {

TEST(ItemNotaSaida, PrecoNaUnidadePadraoEDesconto)
{
    sintegra::ItemNotaSaida i;
    i.Quantidade = Decimal(2);
    i.PrecoUnit = Decimal(5);
    i.QtdeUnidPadrao = Decimal(12);
    sintegra::PCalculaItemNotaSaida(i, Decimal(0), Decimal::doTexto(u"0.5"), Decimal(1));
    EXPECT_EQ(i.PrecoUnidPadrao.arredondado(4), Decimal::doTexto(u"0.8333"));
    EXPECT_EQ(i.TotDesc, Decimal(2)) << "0.50 x 2 + 1";
    EXPECT_EQ(i.Total, Decimal(10));
    i.QtdeUnidPadrao = Decimal(0);
    sintegra::PCalculaItemNotaSaida(i, Decimal(3), Decimal(9), Decimal(9));
    EXPECT_EQ(i.PrecoUnidPadrao, Decimal(5));
    EXPECT_EQ(i.TotDesc, Decimal(3));
}

} // namespace
