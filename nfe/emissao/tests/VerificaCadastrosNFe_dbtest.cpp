// The register check before an NF-e: a complete fixture passes; each missing piece gives its line, the
// recipient's before the branch's; the invoice's copy of the recipient counts when an invoice is given.

#include "nfe/emissao/VerificaCadastrosNFe.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

void prepara(db::Conexao &cx)
{
    for (const char *t : {"FILIAIS", "CIDADES", "ESTADOS", "CLIENTE", "COMPCLIE", "COMPLNF"})
        cx.executar(S("DELETE FROM ") + S(t));
    cx.executar(S("INSERT INTO FILIAIS (CODEMPRESA, CODCIDADE, NUMERO, CNAE) VALUES ('01', '00001', '1000', "
                  "'4731800')"));
    cx.executar(
        S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00001', 'SAO PAULO', 'SP', "
          "'3550308')"));
    cx.executar(
        S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00002', 'CAMPINAS', 'SP', "
          "'3509502')"));
    cx.executar(
        S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00003', 'RIO DE JANEIRO', "
          "'RJ', '3304557')"));
    cx.executar(S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00004', 'SANTOS', 'SP')"));
    cx.executar(S("INSERT INTO ESTADOS (ESTADO) VALUES ('SP')"));
    cx.executar(S("INSERT INTO ESTADOS (ESTADO) VALUES ('RJ')"));
    cx.executar(
        S("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, CODCIDADE, CODPAIS, EMAIL) VALUES ('00000001', "
          "'CLIENTE', 'SP', '00002', '1058', 'compras@cliente.com.br')"));
    cx.executar(
        S("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA DAS FLORES', "
          "'55')"));
}

QString verifica(db::Conexao &cx, const QString &numNf = {})
{
    QString mensagem = S("não chamado");
    nfe::PVerificaCadastrosNFe(cx, S("01"), S("00000001"), numNf, S("1"), mensagem);
    return mensagem;
}

} // namespace

TEST(VerificaCadastrosNFe, CadaFaltaUmaLinhaNaOrdem)
{
    struct Caso
    {
        const char *nome;
        const char *sql; // what the case breaks on the complete fixture
        QString esperado;
    };
    const Caso casos[] = {
        {"completo", nullptr, QString()},
        {"cidade sem código de município e filial sem CNAE",
         "UPDATE CLIENTE SET CODCIDADE = '00004'; UPDATE FILIAIS SET CNAE = NULL",
         S(" - Cidade do cliente sem código de município.\r\n - CNAE da filial não informado.")},
        {"cidade de outro estado", "UPDATE CLIENTE SET CODCIDADE = '00003'",
         S(" - Cidade do cliente não pertence ao estado SP.")},
        {"estado não cadastrado", "UPDATE CLIENTE SET ESTADO = 'MG'",
         S(" - Estado do cliente (MG) não cadastrado.\r\n - Cidade do cliente não pertence ao estado MG.")},
        {"sem país, e-mail inválido", "UPDATE CLIENTE SET CODPAIS = NULL, EMAIL = 'compras@'",
         S(" - País do cliente não informado.\r\n - E-mail do cliente inválido.")},
        {"entrega sem município", "UPDATE CLIENTE SET ENDERECOENT = 'RUA B', CODCIDADEENT = '00004'",
         S(" - Cidade de entrega do cliente sem código de município.")},
        {"sem endereço NF-e", "DELETE FROM COMPCLIE",
         S(" - Endereço NF-e do cliente não informado.\r\n - Número do endereço NF-e do cliente não "
           "informado.")},
        {"filial sem cidade e número", "UPDATE FILIAIS SET CODCIDADE = NULL, NUMERO = ''",
         S(" - Cidade da filial sem código de município.\r\n - Número do endereço da filial não informado.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        prepara(*cx);
        if (c.sql)
            for (const QString &sql : S(c.sql).split(QLatin1Char(';')))
                cx->executar(sql.trimmed());
        EXPECT_EQ(verifica(*cx), c.esperado);
    }
}

// With an invoice the recipient is the invoice's copy (COMPLNF), not the register.
TEST(VerificaCadastrosNFe, DestinatarioDaNota)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    cx->executar(
        S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, ESTADO, CODCIDADE, CODPAIS, ENDERECO, "
          "NUMERONFE) VALUES ('01', '00000077', '00000101', '1', 'SP', '00004', '1058', 'RUA A', '')"));
    EXPECT_EQ(verifica(*cx), QString());
    EXPECT_EQ(verifica(*cx, S("00000101")), S(" - Cidade do cliente sem código de município.\r\n - Número do "
                                              "endereço NF-e do cliente não informado."));
}
