#include "deliveries/EstadoRateio.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace entregas;

namespace {

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

DocumentoRateio documento(const char *numero, const char *valor, const char *juros,
                          std::vector<TContaRateio> contas = {})
{
    DocumentoRateio doc;
    doc.dados.Documento = QString::fromLatin1(numero);
    doc.dados.TipoDocto = QStringLiteral("NF");
    doc.dados.CodEmpresa = QStringLiteral("01");
    doc.dados.CodAgente = QStringLiteral("000010");
    doc.dados.TipoOrigem = 1;
    doc.dados.Valor = d(valor);
    doc.Juros = d(juros);
    doc.Situacao = QStringLiteral("1");
    doc.dados.Contas = std::move(contas);
    return doc;
}

TContaRateio linha(const char *cc, const char *conta, const char *valor)
{
    return {QString::fromLatin1(cc), QString::fromLatin1(conta), d(valor)};
}

TEST(EstadoRateio, LinhaRepetidaForaDaLinhaEditada)
{
    EstadoRateio e;
    e.documentos = {documento("000001", "100", "0",
                              {linha("0101001", "1010001", "60"), linha("0101001", "1010002", "40")})};
    const QString repetida =
        QStringLiteral("Já foi feito um lançamento para este centro de custo e conta caixa.");
    EXPECT_EQ(e.FValidaLinha(QStringLiteral("I"), QStringLiteral("0101001"), QStringLiteral("1010001")),
              repetida);
    EXPECT_TRUE(
        e.FValidaLinha(QStringLiteral("I"), QStringLiteral("0101002"), QStringLiteral("1010001")).isEmpty());
    EXPECT_TRUE(e.FValidaLinha(QStringLiteral("A"), QStringLiteral("0101001"), QStringLiteral("1010001"), 0)
                    .isEmpty());
    EXPECT_EQ(e.FValidaLinha(QStringLiteral("A"), QStringLiteral("0101001"), QStringLiteral("1010002"), 0),
              repetida);
}

TEST(EstadoRateio, Confirmacao)
{
    const struct
    {
        const char *nome;
        std::vector<DocumentoRateio> docs;
        bool obrigatorio;
        const char *mensagem;
        int atual;
    } casos[] = {
        {"sem linhas no documento da tela",
         {documento("1", "100", "0")},
         false,
         "O Rateio não foi informado.",
         0},
        {"um centavo a menos",
         {documento("1", "100", "0", {linha("A", "1", "100")}),
          documento("2", "50", "0,50", {linha("A", "1", "50,49")})},
         false,
         "Valor do documento selecionado difere do valor rateado.\rFavor verificar.",
         1},
        {"valor com juros ao centavo",
         {documento("1", "100", "0", {linha("A", "1", "100")}),
          documento("2", "50", "0,50", {linha("A", "1", "50,50")})},
         false,
         "",
         0},
        {"documento sem linhas passa",
         {documento("1", "100", "0", {linha("A", "1", "100")}), documento("2", "50", "0")},
         false,
         "",
         0},
        {"liquidado obriga o rateio",
         {documento("1", "100", "0", {linha("A", "1", "100")}), documento("2", "50", "0")},
         true,
         "Título liquidado. O rateio é obrigatório.",
         0},
    };
    for (const auto &c : casos) {
        EstadoRateio e;
        e.documentos = c.docs;
        e.rateioObrigatorio = c.obrigatorio;
        EXPECT_EQ(e.FValidaConfirmacao(), QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(e.atual, c.atual) << c.nome;
    }
}

class ConfirmaRateioTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    int linhas()
    {
        return int(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM RATEIOCXACENTROCUSTO"))
                       .primeira()
                       .inteiro(u"N"));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(ConfirmaRateioTest, GravaTudoOuNada)
{
    EstadoRateio e;
    e.documentos = {documento("000001", "100", "0",
                              {linha("0101001", "1010001", "60"), linha("0101002", "1010001", "40")}),
                    documento("000002", "50", "0", {linha("0101001", "1010001", "50")})};
    const auto ok = PConfirmaRateio(*cx, e);
    EXPECT_TRUE(ok.gravado);
    EXPECT_EQ(ok.mensagem, QStringLiteral("Dados gravados com sucesso."));
    EXPECT_EQ(linhas(), 3);
    EXPECT_FALSE(cx->emTransacao());

    // A failure on the last insert: the earlier deletes and inserts are undone.
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_RATEIO 'linha recusada'"));
    cx->executarDireto(
        QStringLiteral("CREATE TRIGGER T_TESTE_RATEIO FOR RATEIOCXACENTROCUSTO BEFORE INSERT AS "
                       "BEGIN IF (NEW.DOCUMENTO = '000002') THEN EXCEPTION E_TESTE_RATEIO; END"));
    e.documentos[0].dados.Contas = {linha("0101001", "1010001", "100")};
    const auto falha = PConfirmaRateio(*cx, e);
    EXPECT_FALSE(falha.gravado);
    EXPECT_TRUE(falha.mensagem.startsWith(QStringLiteral("Erro na gravação dos dados.\rMotivo: ")))
        << falha.mensagem.toStdString();
    EXPECT_EQ(linhas(), 3);
    EXPECT_FALSE(cx->emTransacao());
}

} // namespace
