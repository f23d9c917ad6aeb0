#include "pdv/impressao/ArquivoAuxiliarEcf.h"
#include "pdv/tests/support/BasePedidosPdv.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pdv;

namespace {

class ArquivoAuxiliarEcfBanco : public teste::BasePedidosPdv
{
protected:
    void filial(const char *gera, const QString &caminho)
    {
        exec(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, GERAARQECF, CAMINHOTXTECF) VALUES ('01', :G, :C) "
               "MATCHING (CODEMPRESA)"),
             {{S("G"), teste::ouNulo(S(gera))}, {S("C"), teste::ouNulo(caminho)}});
    }
    QString gera(const QString &padrao)
    {
        return PGeraArquivoAuxiliarEcf(*cx, S("01"), S("00000007"), S("00000123"), S("55"),
                                       QDate(2026, 3, 10), padrao);
    }
    static QByteArray le(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir configurada, padrao;
};

} // namespace

TEST_F(ArquivoAuxiliarEcfBanco, SoQuandoAFilialPede)
{
    pedido("00000123", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000123", "000010", "1", "5");
    for (const char *valor : {"N", ""}) {
        filial(valor, configurada.path());
        EXPECT_EQ(gera(padrao.path()), QString()) << valor;
        EXPECT_TRUE(QDir(configurada.path()).isEmpty(QDir::Files)) << valor;
        EXPECT_TRUE(QDir(padrao.path()).isEmpty(QDir::Files)) << valor;
    }
}

TEST_F(ArquivoAuxiliarEcfBanco, LinhasDoPedidoEReescritaNaSegundaImpressao)
{
    // Seller 0001, 10% on the net items (2 x 4.50 + 1 x 1.999 = 10.999), value 1.00 and exchange 0.50.
    pedido("00000123", "N", QString(), QString(), "2026-03-10", S("00000007"));
    exec("UPDATE PEDIDOC SET DESCONTOVLR = 1, DESCONTOTROCA = 0.5, CODPRAZO = '002', OBSERVACAO1 = 'Balcao' "
         "WHERE CODPEDIDO = '00000123'");
    item("00000123", "000020", "1", "1.999");
    item("00000123", "000010", "2", "5");
    exec("UPDATE PEDIDOI SET DESCONTOVLR = 0.5 WHERE CODPROD = '000010'");
    filial("S", configurada.path());

    const QString caminho = gera(padrao.path());
    EXPECT_EQ(caminho, QDir(configurada.path()).filePath(S("01_00000123.txt")));
    const QByteArray linha1 = QByteArray("1") + "0001" + "000000260" + "000000000" + "Balcao" +
                              QByteArray(44, ' ') + "00000007" + "002\r\n";
    const QByteArray esperado =
        "0KVZ INFORMATICAARQUIVO DE IMPORTACAO DE VENDAS AUXILIAR (CORVANE)10032026\r\n" + linha1 +
        "2000010000002000000004500\r\n" + "2000020000001000000001999\r\n";
    EXPECT_EQ(le(caminho), esperado);

    exec("DELETE FROM PEDIDOI WHERE CODPROD = '000020'");
    EXPECT_EQ(gera(padrao.path()), caminho);
    EXPECT_EQ(le(caminho).split('\n').size(), 4); // three lines and the final line end
}

TEST_F(ArquivoAuxiliarEcfBanco, SemPastaConfiguradaVaiParaAPastaDeExportacao)
{
    pedido("00000123", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000123", "000010", "1", "5");
    for (const QString &caminho : {QString(), configurada.filePath(S("nao_existe"))}) {
        filial("S", caminho);
        const QString destino = padrao.filePath(S("exportacao"));
        EXPECT_EQ(gera(destino), QDir(destino).filePath(S("01_00000123.txt"))) << caminho.toStdString();
        EXPECT_TRUE(QFile::exists(QDir(destino).filePath(S("01_00000123.txt"))));
        EXPECT_FALSE(QFile::exists(QDir(caminho).filePath(S("01_00000123.txt"))));
    }
}

TEST_F(ArquivoAuxiliarEcfBanco, NumeroQueNaoEDigitoNaoViraCaminho)
{
    filial("S", configurada.path());
    EXPECT_THROW(PGeraArquivoAuxiliarEcf(*cx, S("01"), S("00000007"), S("../../x"), S("55"),
                                         QDate(2026, 3, 10), padrao.path()),
                 shell::ErroNegocio);
    EXPECT_TRUE(QDir(configurada.path()).isEmpty(QDir::Files));
}
