#include "purchases/entrada/ConhecimentoOC.h"

#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

using shell::ModoTela;

namespace {

class ConhecimentoOCTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        cx->executar(S(
            "INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) VALUES "
            "('0007', 'TRANSPORTES SUL', '000012', 'SP', '11222333000181', 'J', 'ISENTO')"));
        cx->executar(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CGCCPF, PESSOA_FJ, CODEMFORNECE) VALUES "
                       "('0008', 'SEM ESTADO', "
                       "'11222333000181', 'J', '000012')"));
        cx->executar(
            S("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1352', 'FRETE') MATCHING (CFOP)"));
        e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "700", "902");
    }
    // A new FOB bill of carrier 0007 filled as the clerk would.
    compras::PainelConhecimentoOC painel()
    {
        compras::PainelConhecimentoOC p;
        for (const auto &[campo, texto] : {std::pair{"CodTransptOC", "7"},
                                           {"NumeroConhecOC", "C9"},
                                           {"CifFobOC", "F"},
                                           {"FreteConhecOC", "100,00"},
                                           {"BaseIcmConhecOC", "100,00"},
                                           {"AliqIcmConhecOC", "12,00"},
                                           {"NOPConhOC", "1352"},
                                           {"TotalNfConhecOC", "1.000,00"},
                                           {"VencFreteConhOC", "10/04/2026"},
                                           {"PlacaVeiculoOc", "ABC1D23"}})
            p.defineTexto(S(campo), S(texto));
        p.campo(S("VencFreteConhOC")).habilitado = true;
        p.campo(S("SitFreteConhecOC")).habilitado = false;
        return p;
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    std::unique_ptr<compras::EntradaProdutos> e;
    const QDate hoje{2026, 3, 15};
};

} // namespace

TEST_F(ConhecimentoOCTest, OkConfereNaOrdemEParaNaPrimeiraRecusa)
{
    auto p = painel();
    ASSERT_TRUE(compras::BtOKImpOCClick(*cx, p, *e, hoje).aceita());
    EXPECT_EQ(p.texto(S("CodTransptOC")), S("0007"));
    EXPECT_EQ(p.texto(S("IcmConhecOC")), S("12,00"));

    struct Caso
    {
        std::vector<std::pair<const char *, const char *>> campos;
        const char *texto, *campo;
    };
    const std::vector<Caso> casos = {
        {{{"CodTransptOC", "8"}},
         "O estado da transportadora não está cadastrado. Por favor, verifique o cadastro.",
         "CodTransptOC"},
        {{{"CifFobOC", "X"}}, "Código inválido.", "CifFobOC"},
        {{{"FreteConhecOC", "-1"}},
         "Valor inválido. Não é permitido valor negativo para o campo Frete Conhecimento.",
         "FreteConhecOC"},
        {{{"NOPConhOC", "1999"}},
         "A Natureza de Operação \"1999\" não está cadastrada, por isso não pode ser utilizada. Favor "
         "utilizar uma "
         "natureza de operação que já esteja cadastrada.",
         "NOPConhOC"},
        {{{"BaseIcmConhecOC", "100,01"}},
         "A base de ICMS do conhecimento não pode ser maior que o valor do frete.",
         "BaseIcmConhecOC"},
        {{{"AliqIcmConhecOC", "100,01"}},
         "A alíquota de ICMS do conhecimento não pode ser maior que 100%.",
         "AliqIcmConhecOC"},
        {{{"TotalNfConhecOC", "999,99"}},
         "Valor total das notas do conhecimento não pode ser inferior ao valor total da nota",
         "TotalNfConhecOC"},
        {{{"TotalNfConhecOC", "0"}},
         "Informe o valor total das notas fiscais do conhecimento",
         "TotalNfConhecOC"},
        {{{"EncargosOC", "1.000,01"}},
         "O valor de encargos não pode ser maior que o Total da NF.",
         "EncargosOC"},
        {{{"DescontoOC", "1.000,01"}},
         "O desconto informado não pode ser maior que o total da NF.",
         "DescontoOC"},
        {{{"VencFreteConhOC", "09/03/2026"}},
         "Vencimento do frete não pode ser menor que a data de emissão.",
         "VencFreteConhOC"},
        {{{"ContaCxaOC", "9999999"}}, "Conta caixa inexistente.", "ContaCxaOC"},
        {{{"PlacaVeiculoOc", "ABC123"}}, "Placa do veículo inválida.", "PlacaVeiculoOc"},
        // The first of two refusals is the one said.
        {{{"FreteConhecOC", "-1"}, {"PlacaVeiculoOc", "X"}},
         "Valor inválido. Não é permitido valor negativo para o campo Frete Conhecimento.",
         "FreteConhecOC"},
        {{{"FreteConhecOC", "0"}, {"BaseIcmConhecOC", "0"}},
         "O Valor do Frete de Conhecimento não pode ser Zero pois o \rtipo do seu Frete é FOB.",
         "FreteConhecOC"},
    };
    for (const Caso &c : casos) {
        auto x = painel();
        for (const auto &[campo, texto] : c.campos)
            x.defineTexto(S(campo), S(texto));
        const shell::Recusa r = compras::BtOKImpOCClick(*cx, x, *e, hoje);
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.campo, S(c.campo)) << c.texto;
    }
    // A CIF bill without freight closes.
    auto cif = painel();
    for (const auto &[campo, texto] :
         {std::pair{"CifFobOC", "C"}, {"FreteConhecOC", "0"}, {"BaseIcmConhecOC", "0"}})
        cif.defineTexto(S(campo), S(texto));
    EXPECT_TRUE(compras::BtOKImpOCClick(*cx, cif, *e, hoje).aceita());
}

TEST_F(ConhecimentoOCTest, ConhecimentoDeOutraEntradaCopiadoETravado)
{
    cx->executar(
        S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMORD, CODTRANSPT, NUMEROCONHEC, "
          "FRETECONHEC, CIFFOB, TOTALNF) VALUES ('01', '000013', '555', '000000000077', '0007', 'C9', 80, "
          "'F', 500)"));
    auto p = painel();
    const shell::Recusa r = compras::NumeroConhecOCExit2(*cx, p, *e, false);
    EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
    EXPECT_TRUE(r.texto.contains(S("Nº. NF.: 555"))) << r.texto.toStdString();
    EXPECT_EQ(p.texto(S("FreteConhecOC")), S("80,00"));
    EXPECT_FALSE(p.campo(S("FreteConhecOC")).habilitado);
    // Run by Ok the same bill passes.
    EXPECT_TRUE(compras::NumeroConhecOCExit2(*cx, p, *e, true).aceita());

    auto semTransp = painel();
    semTransp.defineTexto(S("CodTransptOC"), QString());
    EXPECT_EQ(compras::NumeroConhecOCExit(semTransp).texto, compras::kMsgTransportadoraDoConhecimentoOC);
    semTransp.defineTexto(S("NumeroConhecOC"), QString());
    EXPECT_EQ(compras::NumeroConhecOCExit(semTransp).campo, S("STConhec"));
    EXPECT_EQ(semTransp.texto(S("CifFobOC")), S("C"));
}
