#include "purchases/importanfe/DmImportaNfe.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A reader answering what a test sets, as the layout readers answer a file's texts.
class LeitorFixo : public compras::TClassNFeImportaXML
{
public:
    struct Item
    {
        QString cfop, vUnCom, qCom, vIPI, vST10, vST60;
    };
    std::vector<Item> itens;
    QString vNF, vST, vIPI, vFrete, vSeg, vDesc, vOutro;

    int FDetCount() override { return static_cast<int>(itens.size()); }
    QString FDetCFOP(int i) override { return itens.at(i).cfop; }
    QString FDetVUnCom(int i) override { return itens.at(i).vUnCom; }
    QString FDetQCom(int i) override { return itens.at(i).qCom; }
    QString FDetIPIVIPI(int i) override { return itens.at(i).vIPI; }
    QString FDetIcms(int i, GrupoIcms g, CampoIcms c) override
    {
        if (c != CampoIcms::vICMSST)
            return {};
        return g == GrupoIcms::g10 ? itens.at(i).vST10 : g == GrupoIcms::g60 ? itens.at(i).vST60 : QString();
    }
    QString FTotalVNF() override { return vNF; }
    QString FTotalVST() override { return vST; }
    QString FTotalVIPI() override { return vIPI; }
    QString FTotalVFrete() override { return vFrete; }
    QString FTotalVSeg() override { return vSeg; }
    QString FTotalVDesc() override { return vDesc; }
    QString FTotalVOutro() override { return vOutro; }
};

} // namespace

TEST(DmImportaNfe, CfopsDeEntradaDosItens)
{
    const struct
    {
        std::vector<const char *> cfops;
        const char *esperado;
    } casos[] = {
        {{"5102"}, "1102"},
        {{"6403"}, "2403"},
        {{"7101"}, "3101"},
        {{"5102", "6102", "5102"}, "1102/2102"},
        {{"5405", "", "6102"}, "1405/2102"},
        {{}, ""},
    };
    for (const auto &c : casos) {
        LeitorFixo l;
        for (const char *cfop : c.cfops)
            l.itens.push_back({S(cfop), {}, {}, {}, {}, {}});
        EXPECT_EQ(compras::TDmImpNfe::FCFOPsEntrada(l), S(c.esperado)) << c.esperado;
    }
}

// Two items (2 x 10.00 with IPI 1.50 and ST 0.80; 3.00 without quantity with ST 0.20 of group 60).
TEST(DmImportaNfe, TotaisConferidosComOsItens)
{
    const struct
    {
        const char *nome, *vNF, *vST, *vIPI, *vFrete, *vSeg, *vDesc;
        bool confere;
    } casos[] = {
        {"exatos", "25.50", "1.00", "1.50", "", "", "", true},
        {"IPI a 0,01", "25.51", "1.00", "1.51", "", "", "", true},
        {"IPI a 0,02", "25.52", "1.00", "1.52", "", "", "", false},
        {"ST a 0,01", "25.49", "0.99", "1.50", "", "", "", true},
        {"ST a 0,02", "25.50", "1.02", "1.50", "", "", "", false},
        {"nota a 0,01", "25.51", "1.00", "1.50", "", "", "", true},
        {"nota a 0,02", "25.48", "1.00", "1.50", "", "", "", false},
        {"frete e seguro", "28.00", "1.00", "1.50", "2.00", "0.50", "", true},
        {"desconto que fecha", "24.50", "1.00", "1.50", "", "", "1.00", true},
        {"desconto esquecido", "25.50", "1.00", "1.50", "", "", "1.00", false},
        {"totais ausentes", "", "", "", "", "", "", true},
    };
    for (const auto &c : casos) {
        LeitorFixo l;
        l.itens = {{S("5102"), S("10.00"), S("2.0000"), S("1.50"), S("0.80"), {}},
                   {S("5405"), S("3.00"), {}, {}, {}, S("0.20")}};
        l.vNF = S(c.vNF);
        l.vST = S(c.vST);
        l.vIPI = S(c.vIPI);
        l.vFrete = S(c.vFrete);
        l.vSeg = S(c.vSeg);
        l.vDesc = S(c.vDesc);
        EXPECT_EQ(compras::TDmImpNfe::FConfereTotais(l), c.confere) << c.nome;
    }
    LeitorFixo torto;
    torto.itens = {{S("5102"), S("1O.00"), S("1"), {}, {}, {}}};
    EXPECT_THROW(compras::TDmImpNfe::FConfereTotais(torto), shell::ErroNegocio);
}

class NfeImportadas : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    QList<QByteArray> arquivos() const
    {
        QList<QByteArray> r;
        for (const db::Linha &l :
             cx->consultar(S("SELECT XMLIMPORTADO FROM NFEIMPORTADAS ORDER BY NUMERONF")))
            r << l.bytes(u"XMLIMPORTADO");
        return r;
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// The record of the imported file: inside the caller's transaction only; a re-import of the same key keeps
// one row with the second file's bytes; the deletion removes only its own invoice's row.
TEST_F(NfeImportadas, ReimportacaoGuardaOSegundoArquivoEExclusaoSoOSeu)
{
    compras::TDmImpNfe dm(*cx);
    const QByteArray primeiro("<nfeProc>\xc3\xa7\x00\x01</nfeProc>", 22);
    const QByteArray segundo("<nfeProc versao=\"2.00\">segundo\r\n</nfeProc>");
    EXPECT_THROW(dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Inclusao,
                                       primeiro, S("1234567")),
                 std::exception);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(S("nota.xml"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(primeiro);
    }
    shell::PIniciaTransacao(*cx);
    dm.PGravaNfeImportadaArquivo(S("01"), S("000012"), caminho, S("1234567"));
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Inclusao,
                          S("<outra/>").toUtf8(), S("7654321"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(arquivos(), (QList<QByteArray>{primeiro, QByteArray("<outra/>")}));

    shell::PIniciaTransacao(*cx);
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Inclusao, segundo,
                          S("1234567"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(arquivos(), (QList<QByteArray>{segundo, QByteArray("<outra/>")}));

    // The caller's rollback undoes the write.
    shell::PIniciaTransacao(*cx);
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Exclusao, {}, S("1234567"));
    shell::PDesfazTransacao(*cx);
    EXPECT_EQ(arquivos().size(), 2);
    shell::PIniciaTransacao(*cx);
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Exclusao, {}, S("1234567"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(arquivos(), (QList<QByteArray>{QByteArray("<outra/>")}));

    shell::PIniciaTransacao(*cx);
    EXPECT_THROW(dm.PGravaNfeImportadaArquivo(S("01"), S("000012"), pasta.filePath(S("falta.xml")), S("1")),
                 shell::ErroNegocio);
    shell::PDesfazTransacao(*cx);
}

TEST(DmImportaNfe, DadosDoItemMapeado)
{
    const std::vector<compras::ItemMapeado> mapa{{S("000123"), S("ABC-1"), S("00")},
                                                 {S("000124"), S("XYZ"), S("10")}};
    const struct
    {
        const char *produto;
        char tipo;
        const char *esperado;
    } casos[] = {{"000124", 'P', "000124"}, {"000124", 'R', "XYZ"}, {"000123", 'T', "00"},
                 {"000123", 'X', ""},       {"000999", 'R', ""},    {"123", 'R', ""}};
    for (const auto &c : casos)
        EXPECT_EQ(compras::TDmImpNfe::PBuscaDadosProduto(mapa, S(c.produto), QLatin1Char(c.tipo)),
                  S(c.esperado))
            << c.produto << ' ' << c.tipo;
}
