#include "shell/nucleo/Sessao.h"
#include "stock/ImpEntSai.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class ImpEntSaiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sessao.NomeFilialAtual = QStringLiteral("POSTO MATRIZ");
        sessao.TituloSistema = QStringLiteral("CORVANE POSTO");
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADEENT, GRADE) VALUES ('000001', "
                 "'OLEO MOTOR 1L', 'OL-1', 'CX', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADEENT, GRADE) VALUES ('000002', "
                 "'CAMISA POLO', 'CP-9', 'UN', 1)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADEENT, GRADE) VALUES ('000003', "
                 "'BONE', 'BN-2', 'UN', 3)",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'PEQUENA')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'MEDIA')",
                 "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)",
                 "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'GG', 2)",
             })
            cx->executar(QString::fromUtf8(s));
        // Entry D1 (three items, two grades of one product), exit D2 of the last product of D1 on
        // the same day, purchase D3 the next day (a value of a thousand); one row of another
        // branch and one after the period.
        item("01", "2025-03-01", "E", "D1", "000001", "0000", "2", "10.5");
        item("01", "2025-03-01", "E", "D1", "000002", "0001", "1", "30");
        item("01", "2025-03-01", "E", "D1", "000002", "0002", "3", "30");
        item("01", "2025-03-01", "S", "D2", "000002", "0002", "1", "30");
        item("01", "2025-03-02", "C", "D3", "000003", "0102", "1", "1000");
        item("01", "2025-03-02", "C", "D3", "000001", "0000", "2.5", "4");
        item("02", "2025-03-01", "E", "D1", "000001", "0000", "9", "9");
        item("01", "2025-04-10", "E", "D9", "000001", "0000", "9", "9");
    }

    void item(const char *empresa, const char *data, const char *tipo, const char *doc, const char *prod,
              const char *grade, const char *qtde, const char *valor)
    {
        cx->executar(
            QStringLiteral("INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
                           "CODGRADE, QUANTIDADE, VALORUNIT) VALUES (:E, :D, :T, :DOC, :P, :G, :Q, :V)"),
            {{QStringLiteral("E"), S(empresa)},
             {QStringLiteral("D"), QDate::fromString(S(data), Qt::ISODate)},
             {QStringLiteral("T"), S(tipo)},
             {QStringLiteral("DOC"), S(doc)},
             {QStringLiteral("P"), S(prod)},
             {QStringLiteral("G"), S(grade)},
             {QStringLiteral("Q"), D(qtde)},
             {QStringLiteral("V"), D(valor)}});
    }

    static FiltroImpEntSai marco()
    {
        FiltroImpEntSai f;
        f.codEmpresa = QStringLiteral("01");
        f.dataIni = QDate(2025, 3, 1);
        f.dataFim = QDate(2025, 3, 31);
        return f;
    }

    // The pages as the preview gets them, one line each.
    QByteArray imprime(const FiltroImpEntSai &f, bool controleGrade,
                       const std::function<bool(int)> &continua = {})
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.QtLines = 40;
        pf.relogio = [] { return QDateTime(QDate(2025, 3, 31), QTime(18, 0)); };
        PPreparaImpEntSai(pf, sessao, controleGrade);
        EXPECT_TRUE(pf.FIniciaImpressao());
        PEscreveImpEntSai(pf, FAbreMovimentosImpEntSai(*cx, f), f, controleGrade, continua);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

// The two layouts, and the grade layout totalled by product: a document whose first product is the
// last of the one before still closes that product's subtotal before its "Documento: " line.
TEST_F(ImpEntSaiTest, LayoutsComoPaginas)
{
    const struct
    {
        const char *arquivo;
        bool controleGrade;
        bool porProduto;
    } casos[] = {
        {"impentsai_sem_grade.txt", false, false},
        {"impentsai_grade_por_documento.txt", true, false},
        {"impentsai_grade_por_produto.txt", true, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        FiltroImpEntSai f = marco();
        f.totalizarPorProduto = c.porProduto;
        comparaComDados(QString::fromLatin1(c.arquivo), imprime(f, c.controleGrade));
    }
}

// What the query takes: the branch, the period, the kind and the document given, in the order asked.
TEST_F(ImpEntSaiTest, FiltrosEOrdem)
{
    const struct
    {
        const char *tipo, *documento;
        bool porDescricao, gradePorDescricao;
        QDate fim;
        QStringList esperado; // document/product/grade
    } casos[] = {
        {"",
         "",
         false,
         false,
         QDate(2025, 3, 31),
         {"D1/000001/0000", "D1/000002/0001", "D1/000002/0002", "D2/000002/0002", "D3/000001/0000",
          "D3/000003/0102"}},
        {"S", "", false, false, QDate(2025, 3, 31), {"D2/000002/0002"}},
        {"", "D3", true, false, QDate(2025, 3, 31), {"D3/000003/0102", "D3/000001/0000"}},
        {"E", "", false, true, QDate(2025, 3, 31), {"D1/000001/0000", "D1/000002/0002", "D1/000002/0001"}},
        {"", "", false, false, QDate(2025, 2, 28), {}},
    };
    for (const auto &c : casos) {
        FiltroImpEntSai f = marco();
        f.dataIni = QDate(2025, 2, 1);
        f.dataFim = c.fim;
        f.tipoMov = S(c.tipo);
        f.documento = S(c.documento);
        f.produtoPorDescricao = c.porDescricao;
        f.gradePorDescricao = c.gradePorDescricao;
        QStringList obtido;
        for (const LinhaImpEntSai &l : FAbreMovimentosImpEntSai(*cx, f))
            obtido << l.documento + QLatin1Char('/') + l.codProd + QLatin1Char('/') + l.codGrade;
        EXPECT_EQ(obtido, c.esperado) << c.tipo << "/" << c.documento;
    }
    const std::vector<LinhaImpEntSai> d3 = [&] {
        FiltroImpEntSai f = marco();
        f.documento = QStringLiteral("D3");
        return FAbreMovimentosImpEntSai(*cx, f);
    }();
    ASSERT_EQ(d3.size(), 2u);
    EXPECT_EQ(d3[1].descricaoGrade, S("AZUL - GG")) << "grade kind 3: the sub-grades of both halves";
}

// An abort asked while printing ends the listing with its line and no totals.
TEST_F(ImpEntSaiTest, AbortoSemTotais)
{
    for (bool grade : {false, true}) {
        const QByteArray texto = imprime(marco(), grade, [](int linha) { return linha < 2; });
        EXPECT_TRUE(texto.contains("*****RELATÓRIO ABORTADO PELO USUÁRIO*****")) << grade;
        EXPECT_FALSE(texto.contains("Total")) << grade;
        EXPECT_FALSE(texto.contains("D2")) << grade;
    }
}

} // namespace
