#include "billing/impressao/ImpressaoDuplicata.h"

#include "billing/impressao/tests/LayoutTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::arquivo;
using teste::memoria;
using teste::parametro;

namespace {

DuplicataImpressao duplicata(const QString &doc, const QDate &venc, const char *valor)
{
    DuplicataImpressao d;
    d.docurec = FLinhaDe({{QStringLiteral("CODDOCTO"), doc}, {QStringLiteral("VALORDOCTO"), D(valor)}});
    d.cliente = FLinhaDe({{QStringLiteral("NOME"), QStringLiteral("POSTO BOA VIAGEM")}});
    d.numeroNf = QStringLiteral("00000010");
    d.totalNf = D("300");
    d.dataNf = QStringLiteral("10/01/2026");
    d.cidadeCobranca = QStringLiteral("RECIFE");
    d.valor = D(valor);
    d.parcelas = {{venc.toString(QStringLiteral("dd/MM/yyyy")), D(valor)}};
    d.documentos = {{doc, D(valor), QStringLiteral("10/01/2026")}};
    d.comOrigem = true;
    d.naturezaOperacao = QStringLiteral("VENDA DE MERCADORIAS");
    return d;
}

} // namespace

TEST(ImpressaoDuplicata, UmaDuplicataPorTitulo)
{
    DadosDuplicatas d;
    d.layout = teste::layout({
        memoria(QStringLiteral("Número da Nf"), 0, 2),
        memoria(QStringLiteral("Total da Nf"), 0, 14),
        memoria(QStringLiteral("Data Emissao NF"), 0, 30),
        arquivo(QStringLiteral("Documento"), QStringLiteral("DOCUREC"), QStringLiteral("CODDOCTO"), 1, 2),
        memoria(QStringLiteral("Valor Menos Desconto"), 0, 20),
        memoria(QStringLiteral("Vencimento"), 0, 40),
        memoria(QStringLiteral("Valor 1"), 0, 52),
        arquivo(QStringLiteral("Sacado"), QStringLiteral("CLIENTE"), QStringLiteral("NOME"), 1, 2),
        memoria(QStringLiteral("Cidade de Cobrança"), 0, 30),
        memoria(QStringLiteral("Natureza da Operação"), 0, 40, 5),
        memoria(QStringLiteral("Extenso 2"), 1, 2, 0),
        memoria(QStringLiteral("DOC ORIGINAL01"), 1, 2),
        memoria(QStringLiteral("VALOR ORIGINAL01"), 0, 14),
        memoria(QStringLiteral("DATA ORIGINAL01"), 0, 30),
        memoria(QStringLiteral("Dia do Movimento"), 1, 2),
        memoria(QStringLiteral("Mês do Movimento"), 0, 5),
        memoria(QStringLiteral("Ano do Movimento"), 0, 8),
        parametro(QStringLiteral("Salto Duplicatas"), 2),
        parametro(QStringLiteral("Extenso 1"), 0),
    });
    d.dataMovimento = QDate(2026, 1, 10);
    d.duplicatas = {duplicata(QStringLiteral("00000010-A"), QDate(2026, 2, 10), "100"),
                    duplicata(QStringLiteral("00000010-B"), QDate(2026, 3, 10), "100"),
                    duplicata(QStringLiteral("00000010-C"), QDate(2026, 4, 10), "100")};
    SaidaGravada s;
    PImprimeDuplicatas(s, d);
    const QString t = s.texto();
    EXPECT_EQ(t.count(QStringLiteral("00000010    300,00")), 3);
    EXPECT_TRUE(t.contains(QStringLiteral("00000010-B")));
    EXPECT_TRUE(t.contains(QStringLiteral("10/04/2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("VENDA")));
    EXPECT_FALSE(t.contains(QStringLiteral("VENDA DE")));
    comparaComDados(QStringLiteral("duplicatas_tres_titulos.txt"), t.toUtf8());
}

TEST(ImpressaoDuplicata, ExtensoComLargura113QuandoTamanhoZero)
{
    const Decimal valor = D("987654321.99");
    const auto l = PExtensoDuplicata(valor, 0);
    EXPECT_LE(l[0].size(), 113);
    EXPECT_GT(l[0].size(), 100);
    EXPECT_EQ(PExtensoDuplicata(valor, 113), l);
    EXPECT_NE(PExtensoDuplicata(valor, 35)[0], l[0]);
}
