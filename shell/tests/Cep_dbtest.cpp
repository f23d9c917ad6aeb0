#include "shell/servicos/Cep.h"

#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;
using teste::BancoTeste;

class CepTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        banco = new BancoTeste();
        conexao = banco->conectar().release();
        for (const char *sql : {
                 "INSERT INTO CEPLOC (CODLOCAL, NOME, UF, CEP, SITLOCAL) VALUES (1, 'Belo Horizonte', 'MG', "
                 "NULL, '1')",
                 "INSERT INTO CEPLOC (CODLOCAL, NOME, UF, CEP, SITLOCAL) VALUES (2, 'Serra Azul', 'MG', "
                 "'35490000', '0')",
                 "INSERT INTO CEPLOC (CODLOCAL, NOME, UF, CEP, SITLOCAL) VALUES (3, 'Vila Nova', 'GO', "
                 "'75999000', '0')",
                 "INSERT INTO CEPBAI (CODBAIRRO, CODLOCAL, NOME) VALUES (10, 1, 'Centro')",
                 "INSERT INTO CEPBAI (CODBAIRRO, CODLOCAL, NOME) VALUES (11, 1, 'Funcionários')",
                 "INSERT INTO CEPLOGR (CEP, NOME, CODBAIRROINI, CODLOCAL, UF) VALUES ('30110000', 'Rua da "
                 "Bahia', 10, 1, 'MG')",
                 "INSERT INTO CEPLOGR (CEP, NOME, CODBAIRROINI, CODLOCAL, UF) VALUES ('30120000', 'Rua 1, "
                 "Quadra 2', 11, 1, 'MG')",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'Belo Horizonte', 'MG')",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'Serra Azul', 'MG')",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00003', 'Serra Azul', 'SP')",
             })
            conexao->executar(QString::fromUtf8(sql));
    }
    static void TearDownTestSuite()
    {
        delete conexao;
        delete banco;
    }
    static inline BancoTeste *banco = nullptr;
    static inline db::Conexao *conexao = nullptr;
};

TEST_F(CepTest, AddressFromTheCep)
{
    struct Caso
    {
        const char *nome;
        const char *cep;
        EnderecoCep esperado;
        const char *encontrado;
    };
    const EnderecoCep antes{S("Rua Velha, 10"), S("Bairro Velho"), S("XX"), S("99999"), S("Cidade Velha")};
    const Caso casos[] = {
        {"street",
         "30110000",
         {S("Rua da Bahia"), S("Centro"), S("MG"), S("00001"), S("Belo Horizonte")},
         "30110000"},
        {"single-CEP locality fills only city and state",
         "35490000",
         {S("Rua Velha, 10"), S("Bairro Velho"), S("MG"), S("00002"), S("Serra Azul")},
         "35490000"},
        {"city outside the register keeps the city code",
         "75999000",
         {S("Rua Velha, 10"), S("Bairro Velho"), S("GO"), S("99999"), S("Vila Nova")},
         "75999000"},
        {"CEP found nowhere", "01000000", antes, ""},
    };
    MensageiroGravador gravador;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EnderecoCep e = antes;
        QString encontrado = S("lixo");
        EXPECT_TRUE(PPesquisaCep(*conexao, e, S(c.cep), encontrado).aceita());
        EXPECT_EQ(e.Endereco, c.esperado.Endereco);
        EXPECT_EQ(e.Bairro, c.esperado.Bairro);
        EXPECT_EQ(e.UF, c.esperado.UF);
        EXPECT_EQ(e.CodCidade, c.esperado.CodCidade);
        EXPECT_EQ(e.Cidade, c.esperado.Cidade);
        EXPECT_EQ(encontrado, S(c.encontrado));
    }
    EXPECT_TRUE(gravador.mensagens().empty());
}

TEST_F(CepTest, CepFromTheAddress)
{
    struct Caso
    {
        const char *nome;
        EnderecoCep endereco;
        const char *encontrado;
        const char *aviso;
    };
    const Caso casos[] = {
        {"street with number",
         {S("Rua da Bahia, 1200"), S("Centro"), S("MG"), {}, S("Belo Horizonte")},
         "30110000",
         nullptr},
        {"street without comma",
         {S("Rua da Bahia"), S("Centro"), S("MG"), {}, S("Belo Horizonte")},
         "30110000",
         nullptr},
        {"only the text from the last comma is dropped",
         {S("Rua 1, Quadra 2, 45"), S("Funcionários"), S("MG"), {}, S("Belo Horizonte")},
         "30120000",
         nullptr},
        {"single-CEP locality",
         {S("Qualquer"), S("Nenhum"), S("MG"), {}, S("Serra Azul")},
         "35490000",
         nullptr},
        {"city missing",
         {S("Rua da Bahia"), S("Centro"), S("SP"), {}, S("Belo Horizonte")},
         "",
         "Cidade não encontrada nos arquivos dos correios!"},
        {"neighbourhood missing",
         {S("Rua da Bahia"), S("Savassi"), S("MG"), {}, S("Belo Horizonte")},
         "",
         "Bairro não encontrado nos arquivos dos correios!"},
        {"street missing",
         {S("Rua da Bahia"), S("Funcionários"), S("MG"), {}, S("Belo Horizonte")},
         "",
         "Cep não encontrado para este endereço nos arquivos dos correios!"},
        {"names compared exactly",
         {S("rua da bahia"), S("Centro"), S("MG"), {}, S("Belo Horizonte")},
         "",
         "Cep não encontrado para este endereço nos arquivos dos correios!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        MensageiroGravador gravador;
        EnderecoCep e = c.endereco;
        QString encontrado = S("lixo");
        const Recusa aviso = PPesquisaCep(*conexao, e, QString(), encontrado);
        EXPECT_EQ(encontrado, S(c.encontrado));
        EXPECT_EQ(aviso.texto, c.aviso ? S(c.aviso) : QString());
        if (c.aviso) {
            EXPECT_EQ(aviso.tipo, TipoMensagem::Aviso);
            EXPECT_EQ(aviso.titulo, S("Atenção!"));
        }
        // The lookup itself shows nothing.
        EXPECT_TRUE(gravador.mensagens().empty());
    }
}
