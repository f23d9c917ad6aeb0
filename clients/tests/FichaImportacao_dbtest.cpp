#include "clients/FichaCliente.h"
#include "clients/ImportaFornecedor.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class FichaImportacaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executarDireto(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000005', 'ZE')"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador mensagens{true};
};

// The supplier's fifteen columns as the client form takes them; an unknown or empty code gives
// nothing to write.
TEST_F(FichaImportacaoTest, ImportacaoDoFornecedor)
{
    // The columns the import reads, where the supplier register has not added them yet.
    const std::pair<const char *, const char *> colunas[] = {
        {"NOMEFANTASIA", "VARCHAR(40)"}, {"ENDERECO", "VARCHAR(50)"}, {"BAIRRO", "VARCHAR(30)"},
        {"CEP", "VARCHAR(8)"},           {"ESTADO", "VARCHAR(2)"},    {"CODCIDADE", "VARCHAR(5)"},
        {"FONE", "VARCHAR(20)"},         {"FAX", "VARCHAR(20)"},      {"PESSOA_FJ", "VARCHAR(1)"},
        {"INSCEST", "VARCHAR(15)"},      {"HOMEPAGE", "VARCHAR(30)"}, {"EMAIL", "VARCHAR(100)"}};
    for (const auto &[coluna, tipo] : colunas)
        if (!shell::FExisteCampo(*cx, QStringLiteral("FORNECE"), QLatin1String(coluna)))
            cx->executarDireto(QStringLiteral("ALTER TABLE FORNECE ADD %1 %2")
                                   .arg(QLatin1String(coluna), QLatin1String(tipo)));
    auto c = banco.conectar();
    c->executarDireto(QStringLiteral(
        "INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, ENDERECO, BAIRRO, CEP, ESTADO, FONE, FAX, "
        "CGCCPF, "
        "PESSOA_FJ, INSCEST, HOMEPAGE, EMAIL) VALUES ('000012', 'DISTRIBUIDORA', 'DIST', 'RUA X', 'CENTRO', "
        "'32210161', 'MG', '3133334444', '3133335555', '1.222.333/0001', 'J', '123', 'www.d.com', "
        "'d@d.com')"));
    EXPECT_EQ(FNomeFornecedor(*c, QStringLiteral("12")), QStringLiteral("DISTRIBUIDORA"));
    const auto i = FImportaFornecedor(*c, QStringLiteral("12"));
    ASSERT_TRUE(i);
    const std::pair<const char *, const char *> esperados[] = {{"CodFornec", "000012"},
                                                               {"MostraFornecedor", "DISTRIBUIDORA"},
                                                               {"Nome", "DISTRIBUIDORA"},
                                                               {"NomeFantasia", "DIST"},
                                                               {"Endereco", "RUA X"},
                                                               {"Bairro", "CENTRO"},
                                                               {"Cep", "32210161"},
                                                               {"Estado", "MG"},
                                                               {"CodCidade", ""},
                                                               {"Fone", "3133334444"},
                                                               {"Fax", "3133335555"},
                                                               {"CodTipoPes", "J"},
                                                               {"MostraTipoPes", "JURÍDICA"},
                                                               {"CGCCPF", "12223330001"},
                                                               {"InscEst", "123"},
                                                               {"HomePage", "www.d.com"},
                                                               {"EMail", "d@d.com"}};
    for (const auto &[campo, valor] : esperados)
        EXPECT_EQ(i->campos.at(QLatin1String(campo)), S(valor)) << campo;
    EXPECT_EQ(i->mascaraCgcCpf, QLatin1String(MascaraCnpj));
    EXPECT_FALSE(FImportaFornecedor(*c, QStringLiteral("99")));
    EXPECT_FALSE(FImportaFornecedor(*c, QString()));
    EXPECT_FALSE(FImportaFornecedor(*c, QStringLiteral("1' OR '1'='1")));
}

// The sheet's lines: what is empty is left out, the addresses with their city names.
TEST_F(FichaImportacaoTest, FichaDoCliente)
{
    cx->executarDireto(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')"));
    cx->executarDireto(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('007', 'OURO')"));
    cx->executarDireto(QStringLiteral(
        "UPDATE CLIENTE SET ENDERECO = 'RUA A', BAIRRO = 'CENTRO', CODCIDADE = '00001', ESTADO = 'MG', CEP = "
        "'32210161', FONE = '3133334444', PESSOA_FJ = 'F', CGCCPF = '11144477735', CODCLASCLI = '007', "
        "ENDERECOENT = 'RUA B', BAIRROENT = 'BAIRRO B', CODCIDADEENT = '00001', ESTADOENT = 'MG', "
        "DT_CADASTRO = "
        "'2024-01-10', LIMITECREDITO = 150 WHERE CODCLIENTE = '00000005'"));
    const auto v = FMostraDados(*cx, shell::Sessao{}, QStringLiteral("5"));
    ASSERT_TRUE(v);
    const FichaCliente f = FMontaFichaCliente(*cx, *v, false);
    impressao::TPrintFast pf;
    pf.Preview = true;
    PPreparaFichaCliente(pf, shell::Sessao{});
    ASSERT_TRUE(pf.FIniciaImpressao());
    PImprimeCliente(pf, f);
    pf.PFinaliza();
    const QString texto = pf.textoPreview().join(u'\n');
    for (const char *linha :
         {"Relatório de Cliente", "  Código.....: 00000005", "  Nome.......: ZE", "  Tipo Pessoa: FÍSICA",
          "  CNPJ/CPF.: 11144477735     Insc. Est.: ", "  Cliente desde....: 10/01/2024",
          "Renovar em: ", "  Limite de Crédito: 150,00", "  Endereço: RUA A         CEP: 32210161",
          "            CENTRO - BH - MG", "  Fone....: 3133334444           Fax: ", "  Status........: OURO",
          "  Endereco de Entrega: RUA B     CEP: ", "                       BAIRRO B - BH - MG"})
        EXPECT_TRUE(texto.contains(S(linha))) << linha << "\n" << texto.toStdString();
    for (const char *ausente : {"Data Nascimento", "Nome Fantasia", "Segmento", "E-mail", "Fornecedor",
                                "Endereco de Cobrança", "Dependentes"})
        EXPECT_FALSE(texto.contains(S(ausente))) << ausente;
}

} // namespace
