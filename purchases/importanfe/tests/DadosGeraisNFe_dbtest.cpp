// The checks of "Dados Gerais" that read the registers: the freight bill's carrier, its plate, the cost
// centre, and the invoice's carrier registered when the dialog opens.
#include "purchases/importanfe/DadosGeraisNFe.h"

#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class DadosGerais : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, CGCCPF, PESSOA_FJ, INSCEST, PLACA) VALUES "
                 "('0001', 'BOA', 'SP', '11222333000181', 'J', '110042490114', 'ABC1D23')",
                 "INSERT INTO TRANSPT (CODTRANSPT, NOME, CGCCPF, PESSOA_FJ, INSCEST) VALUES ('0002', 'SEM "
                 "UF', "
                 "'11222333000181', 'J', '110042490114')",
                 "INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES ('0003', "
                 "'CNPJ RUIM', 'SP', '11222333000100', 'J', '110042490114')",
                 "INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES ('0004', "
                 "'IE RUIM', 'SP', '11222333000181', 'J', '111222333444')",
                 "INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES ('0005', "
                 "'ISENTA', 'SP', '11222333000181', 'J', 'ISENTO')",
                 "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000001', 'ADMINISTRACAO')",
             })
            cx->executar(S(sql));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// A carrier typed by its code: padded and accepted with its name and plate, or refused (code and name
// cleared) when unknown, without a state, with a bad CNPJ or a bad state registration ("ISENTO" is one).
TEST_F(DadosGerais, TransportadoraDoConhecimento)
{
    const struct
    {
        const char *digitado, *codigo, *nome, *mensagem;
    } casos[] = {
        {"1", "0001", "BOA", ""},
        {"9", "", "", "Transportadora não encontrada!"},
        {"2", "", "", "O estado da transportadora não está cadastrado. Por favor, verifique o cadastro."},
        {"3", "", "", "CNPJ ou CPF inválido para esta transportadora!"},
        {"4", "", "", "Inscrição Estadual inválida para esta transportadora!"},
        {"5", "0005", "ISENTA", ""},
        {"", "", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        compras::DadosGeraisNFe d;
        d.codTranspt = S(c.digitado);
        d.nomeTranspt = S("ANTERIOR");
        const shell::Recusa r = compras::FValidaTransportadoraNFe(*cx, d);
        EXPECT_EQ(r.texto, S(c.mensagem));
        EXPECT_EQ(d.codTranspt, S(c.codigo));
        EXPECT_EQ(d.nomeTranspt, S(c.nome));
    }
    compras::DadosGeraisNFe d;
    d.codTranspt = S("1");
    compras::FValidaTransportadoraNFe(*cx, d);
    EXPECT_EQ(d.placa, S("ABC1D23"));
}

// Old and Mercosul plates pass, upper-cased; anything else is refused and cleared. The cost centre is padded,
// looked up, and required only when the parameter says so.
TEST_F(DadosGerais, PlacaECentroDeCusto)
{
    const struct
    {
        const char *placa, *fica, *mensagem;
    } placas[] = {{"abc1234", "ABC1234", ""},
                  {"ABC1D23", "ABC1D23", ""},
                  {"", "", ""},
                  {"AB12345", "", "Placa do veículo inválida!"},
                  {"ABC123", "", "Placa do veículo inválida!"}};
    for (const auto &p : placas) {
        compras::DadosGeraisNFe d;
        d.placa = S(p.placa);
        EXPECT_EQ(compras::FValidaPlaca(d).texto, S(p.mensagem)) << p.placa;
        EXPECT_EQ(d.placa, S(p.fica)) << p.placa;
    }
    EXPECT_FALSE(compras::FCentroCustoObrigatorio(*cx));
    cx->executar(S("UPDATE PARAPAG SET INFCENTROCUSTO = 'S'"));
    EXPECT_TRUE(compras::FCentroCustoObrigatorio(*cx)) << "the import asks for it as the parameter says";
    const struct
    {
        const char *centro;
        bool obrigatorio;
        const char *fica, *mensagem;
    } centros[] = {{"1", false, "0000001", ""},
                   {"9", false, "", "Centro de custo não cadastrado!"},
                   {"", false, "", ""},
                   {"", true, "", "Centro de custo não pode ficar em branco!"}};
    for (const auto &c : centros) {
        compras::DadosGeraisNFe d;
        d.centroCusto = S(c.centro);
        EXPECT_EQ(compras::FValidaCentroCusto(*cx, d, c.obrigatorio).texto, S(c.mensagem)) << c.centro;
        EXPECT_EQ(d.centroCusto, S(c.fica)) << c.centro;
    }
}

class ComTransportadora : public compras::TClassNFeImportaXML
{
public:
    QString FTranspCNPJ() override { return S("11.222.333/0001-81"); }
    QString FTranspXNome() override { return S("FRETES RAPIDOS LTDA"); }
    QString FTranspIE() override { return S("110042490114"); }
    QString FTranspUF() override { return S("SP"); }
    QString FTranspXMun() override { return S("SANTOS"); }
};

// The invoice's carrier becomes the freight bill's carrier when none is chosen; a chosen one stays.
TEST_F(DadosGerais, TransportadoraDaNotaProposta)
{
    cx->executar(S("DELETE FROM TRANSPT"));
    ComTransportadora leitor;
    compras::DadosGeraisNFe d;
    shell::PExecutaUnidade(*cx, [&] { compras::PAtualizaTransportadora(*cx, leitor, d); });
    EXPECT_FALSE(d.codTranspt.isEmpty());
    EXPECT_EQ(d.nomeTranspt, S("FRETES RAPIDOS LTDA"));
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM TRANSPT WHERE CGCCPF = '11222333000181'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
    compras::DadosGeraisNFe escolhida;
    escolhida.codTranspt = S("0099");
    shell::PExecutaUnidade(*cx, [&] { compras::PAtualizaTransportadora(*cx, leitor, escolhida); });
    EXPECT_EQ(escolhida.codTranspt, S("0099"));
}

} // namespace
